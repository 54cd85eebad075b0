// The shortlists' candidate tables (every person ranked by value and by availability for each of
// the 16 kinds, rebuilt every 30th day and re-scored every Evening, an availability table when it
// is next asked for) and the new-game pass over every club.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "code/comp/comp_table.h"
#include "code/contracts/manager.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/database/sort_orders.h"
#include "code/transfers/candidate_order.h"
#include "code/transfers/lookups.h"
#include "code/transfers/record_prefetch.h"
#include "code/transfers/shortlists.h"
#include "framework/file_llist.h"
#include "framework/game_entry.h"
#include "framework/random_draw.h"
#include "framework/scrman.h"
#include "platform/system.h"

using market::club_of;
using market::human;
using market::staff_of;

namespace {

constexpr int GOOD_RATING = 15;
constexpr int HUMAN_RECORDS = 16;
constexpr int32_t NO_STANDING = 100;
constexpr int32_t UNAVAILABLE = 2000;
constexpr int32_t LOAN_LISTED = -1000;
constexpr int32_t LISTED_DISCOUNT = 1500000;
constexpr int BIG_CLUB = 5999;
constexpr int PROGRESS_STEP = 100;

bool good(uint8_t rating) { return rating >= GOOD_RATING; }

// His contract with the club he is at: the main or the loan contract whose club it is, or the
// main contract with the club linked to it (a player kept in the linked club's squad).
STAFF_CONTRACT* contract_at_club(const STAFF& person) {
  CONTRACT_MANAGER* m = current_contract_manager;
  if (!m || !person.club) return nullptr;
  STAFF_CONTRACT* main = m->get_contract(&person);
  if (main && main->club_id == person.club->id) return main;
  STAFF_CONTRACT* loan = m->get_loan_contract(&person);
  if (loan && loan->club_id == person.club->id) return loan;
  if (!main || !person.club->linked_club_flag) return nullptr;
  int main_flag = 0;
  const CLUB* linked = club_linked_club(person.club, &main_flag, false);
  return linked && linked->id == main->club_id ? main : nullptr;
}

// What the scores ask of a club, worked out once a pass: bit 0 run by a human manager, bit 1 its
// players can be had (a running league or a big club), bit 7 known.
struct CLUB_MARKS {
  std::vector<uint8_t> marks;
  uint8_t of(const CLUB* club) {
    if (!club || club->id < 0 || static_cast<size_t>(club->id) >= marks.size()) return 0;
    uint8_t& m = marks[static_cast<size_t>(club->id)];
    if (!(m & 0x80)) m = static_cast<uint8_t>(0x80 | (human(club) ? 1 : 0) | (comp_table_of(club->division) || club->reputation > BIG_CLUB ? 2 : 0));
    return m;
  }
};

// Asks for what his scores read of his own record (his playing record's place, his club and value)
// and his run-time record (his contracts' places).
[[gnu::always_inline]] inline void prefetch_score_records(int32_t id) {
  __builtin_prefetch(&db_staff[id].club);
  __builtin_prefetch(&db_staff[id].player);
  prefetch_runtime_record(id);
}

// A transfer-listed player of a human-run club is worth less to the others; one whose contract is
// due for renewal (the 182-day mark given) is worth nothing.
int32_t value_score(const STAFF& p, const STAFF_CONTRACT* c, uint8_t club, const DATE& mark_182) {
  if (!p.player) return p.value;
  if (!c || c->renewal_due(current_date, mark_182)) return 0;
  if ((club & 1) && (c->listing & LISTED_BY_CLUB)) return std::max(p.value - LISTED_DISCOUNT, p.value / 3);
  return p.value;
}

int32_t availability_score(const STAFF& p, const STAFF_CONTRACT* c, uint8_t club) {
  if (!p.player || !c || !p.club) return UNAVAILABLE;
  if (!(club & 2)) return UNAVAILABLE;
  if (c->listing & LISTED_FOR_LOAN) return LOAN_LISTED;
  if (c->listing & (LISTED_BY_CLUB | LISTED_AT_REQUEST)) return UNAVAILABLE;
  return c->playing_time;
}

// Re-scores a table from the scores of each person, marking the rows whose score changed in
// `order`; whether a score changed.
bool rescore(std::vector<CANDIDATE>& table, const std::vector<int32_t>& scores, CANDIDATE_ORDER& order) {
  // The rows, scores and marks are taken apart from their vectors first: a write to a mark (a byte)
  // would otherwise have every vector's bounds read again at each row.
  const size_t rows = table.size();
  CANDIDATE* const row_at = table.data();
  const int32_t* const score_of = scores.data();
  uint8_t* const marks = order.marks(rows);
  bool changed = false;
  for (size_t row = 0; row < rows; ++row) {
    CANDIDATE& c = row_at[row];
    const int32_t s = score_of[static_cast<size_t>(c.person)];
    const bool moved = s != c.score;
    changed |= moved;
    marks[row] |= moved ? 1 : 0;
    c.score = s;
  }
  return changed;
}

// The table's new order is counted in `orders` (a window's copy in its order is taken again); one
// put in order without a move keeps its count.
void put_in_order(std::vector<CANDIDATE>& table, bool& unordered, uint32_t& orders, CANDIDATE_ORDER& order) {
  if (!unordered) return;
  unordered = false;
  if (order.put_in_order(table)) ++orders;
}

// A wage above the mark keeps only a share of the rest.
int32_t damp(int32_t w, int32_t mark, double share) {
  return w > mark ? static_cast<int32_t>(mark + (w - mark) * share) : w;
}

// A foreigner's default wage as his club's nation pays it.
int32_t damp_for_nation(int32_t w, const CLUB& club) {
  using namespace named_index;
  const NATION* n = club.nation;
  const bool pro = club.professional_status == 1;
  if (nation_is(n, {GERMANY, FRANCE, SCOTLAND, HOLLAND})) return damp(w, 20000, 0.25);
  if (nation_is(n, {SWEDEN})) return pro ? damp(w, 500, 0.25) : damp(w, 250, 0.25);
  if (nation_is(n, {WALES, FINLAND, REPUBLIC_OF_IRELAND, NORTHERN_IRELAND}))
    return pro ? damp(w, 200, 0.15) : damp(w, 100, 0.15);
  if (nation_is(n, {DENMARK, NORWAY})) return pro ? damp(w, 350, 0.1) : damp(w, 250, 0.1);
  if (nation_is(n, {BELGIUM, PORTUGAL})) {
    const int32_t base = club.reputation / 500 + 1;
    w = std::max(w, base * base * 5);
    return pro ? damp(w, 500, 0.2) : damp(w, 250, 0.2);
  }
  if (nation_is(n, {ENGLAND, ITALY, SPAIN, JAPAN, UNITED_STATES})) return w;
  return damp(w, 25000, 0.25);
}

void show_progress(const char* text, int done, int total) {
  screen_manager.show_progress(text, done, total, -1);
}

}  // namespace

bool candidate_kind_test(const STAFF* person, int kind) {
  if (!person) return false;
  if (kind == CANDIDATE_STAFF_KIND) {
    if (!person->non_player || staff_is_human_manager(person)) return false;
    const int job = person->club_job;
    return !((job == JOB_PLAYER || job == JOB_PLAYER_ASSISTANT_MANAGER || job == JOB_PLAYER_COACH) &&
             human(person->club));
  }
  const PLAYER* p = person->player;
  if (!p) return false;
  switch (kind) {
    case 0: return good(p->goalkeeper);
    case 1: return good(p->sweeper) && good(p->centre);
    case 2: return good(p->defender) && good(p->left_side);
    case 3: return good(p->defender) && good(p->right_side);
    case 4: return good(p->defender) && good(p->centre);
    case 5: return good(p->wing_back) && good(p->left_side);
    case 6: return good(p->defensive_midfielder) && good(p->centre);
    case 7: return good(p->wing_back) && good(p->right_side);
    case 8: return good(p->midfielder) && good(p->left_side);
    case 9: return good(p->midfielder) && good(p->centre);
    case 10: return good(p->midfielder) && good(p->right_side);
    case 11: return good(p->attacking_midfielder) && good(p->left_side);
    case 12: return good(p->attacking_midfielder) && good(p->centre);
    case 13: return good(p->attacking_midfielder) && good(p->right_side);
    case 14: return good(p->attacker);
    default: return false;
  }
}

void SHORTLIST_MANAGER::update_shortlists() {
  const int32_t people = std::max(db_staff_count - HUMAN_RECORDS, 0);
  for (int k = 0; k < CANDIDATE_KINDS; ++k) {
    value_[k].clear();
    availability_[k].clear();
    unordered_[0][k] = unordered_[1][k] = true;
  }
  tables_renewed();
  for (int32_t id = 0; id < people; ++id) {
    STAFF& p = db_staff[id];
    bool placed = false;
    int32_t standing = NO_STANDING;
    for (int k = 0; k < CANDIDATE_KINDS; ++k) {
      if (!candidate_kind_test(&p, k)) continue;
      if (!placed && !p.nation && db_nation_count > 0) p.nation = &db_nations[utils_random(db_nation_count)];
      if (!placed) {
        const STAFF_CONTRACT* c = contract_at_club(p);
        standing = c ? c->playing_time : NO_STANDING;
      }
      placed = true;
      const int32_t nation = p.nation ? p.nation->id : -1;
      value_[k].push_back({p.id, nation, p.value});
      availability_[k].push_back({p.id, nation, standing});
    }
  }
}

void SHORTLIST_MANAGER::rank_candidates() { unscored_ = true; }

void SHORTLIST_MANAGER::score_tables() const {
  if (!unscored_) return;
  unscored_ = false;
  // The value tables read the scores of their own people alone, whom the pass scores: the vector
  // keeps its room and the others' old scores. An availability table read from a saved game may
  // hold someone else, who scores 0.
  const size_t people = static_cast<size_t>(std::max(db_staff_count, 0));
  std::vector<int32_t>& value = value_scores_;
  value.resize(people);
  std::vector<int32_t>& available = available_scores_;
  available.assign(people, 0);
  CLUB_MARKS clubs{std::vector<uint8_t>(static_cast<size_t>(std::max(db_club_count, 0)), 0)};
  const DATE mark_182 = contract_mark(MARK_182);
  // Each person's scores depend on his records alone: worked out in the order of the records,
  // which reads them front to back. They are asked for ahead all the same (the reads come faster
  // than the memory streams them in): his own and run-time records twice as far ahead as the
  // contract whose place they hold.
  const std::vector<int32_t>& scored = scored_people();
  constexpr size_t AHEAD = 8;
  for (size_t at = 0; at < scored.size(); ++at) {
    if (at + 2 * AHEAD < scored.size()) prefetch_score_records(scored[at + 2 * AHEAD]);
    if (at + AHEAD < scored.size()) prefetch_main_contract_of(scored[at + AHEAD]);
    const auto id = static_cast<size_t>(scored[at]);
    const STAFF& p = db_staff[id];
    // Non-players score by value alone.
    const STAFF_CONTRACT* contract = p.player ? contract_at_club(p) : nullptr;
    const uint8_t club = p.player ? clubs.of(p.club) : 0;
    value[id] = value_score(p, contract, club, mark_182);
    available[id] = availability_score(p, contract, club);
  }
  for (int k = 0; k < CANDIDATE_KINDS; ++k) {
    unordered_[0][k] = rescore(value_[k], value, table_order_[0][k]) || unordered_[0][k];
    availability_waits_[k] = true;
  }
}

void SHORTLIST_MANAGER::rescore_availability(int kind) const {
  if (!availability_waits_[kind]) return;
  availability_waits_[kind] = false;
  unordered_[1][kind] = rescore(availability_[kind], available_scores_, table_order_[1][kind]) || unordered_[1][kind];
}

void SHORTLIST_MANAGER::order_tables() const {
  score_tables();
  for (int k = 0; k < CANDIDATE_KINDS; ++k) {
    rescore_availability(k);
    put_in_order(value_[k], unordered_[0][k], orders_[0][k], table_order_[0][k]);
    put_in_order(availability_[k], unordered_[1][k], orders_[1][k], table_order_[1][k]);
  }
}

uint32_t SHORTLIST_MANAGER::table_orders(const CANDIDATE* table) const {
  for (int k = 0; k < CANDIDATE_KINDS; ++k) {
    if (table == value_[k].data()) return orders_[0][k];
    if (table == availability_[k].data()) return orders_[1][k];
  }
  return UINT32_MAX;
}

void SHORTLIST_MANAGER::tables_renewed() {
  for (int k = 0; k < CANDIDATE_KINDS; ++k) {
    availability_waits_[k] = false;
    ++orders_[0][k], ++orders_[1][k];
    table_order_[0][k].renewed();
    table_order_[1][k].renewed();
  }
  scored_count_ = -1;
}

std::vector<int32_t> SHORTLIST_MANAGER::people_in_value_tables() const {
  const size_t people = static_cast<size_t>(std::max(db_staff_count, 0));
  std::vector<uint8_t> listed(people, 0);
  for (int k = 0; k < CANDIDATE_KINDS; ++k)
    for (const CANDIDATE& c : value_[k])
      if (static_cast<size_t>(c.person) < people) listed[static_cast<size_t>(c.person)] = 1;
  std::vector<int32_t> ids;
  for (size_t id = 0; id < people; ++id)
    if (listed[id]) ids.push_back(static_cast<int32_t>(id));
  return ids;
}

const std::vector<int32_t>& SHORTLIST_MANAGER::scored_people() const {
  static const bool checking = platform::env_switch_on("KZ_CHECK_CANDIDATE_FACTS");
  if (scored_count_ != db_staff_count) {
    scored_people_ = people_in_value_tables();
    scored_count_ = db_staff_count;
  } else if (checking && people_in_value_tables() != scored_people_) {
    std::fprintf(stderr, "the people kept as the value tables' differ from those the tables hold\n");
    std::abort();
  }
  return scored_people_;
}

int SHORTLIST_MANAGER::candidate_count(int kind) const {
  return kind >= 0 && kind < CANDIDATE_KINDS ? static_cast<int>(value_[kind].size()) : 0;
}
const CANDIDATE* SHORTLIST_MANAGER::value_table(int kind) const {
  if (kind < 0 || kind >= CANDIDATE_KINDS) return nullptr;
  score_tables();
  put_in_order(value_[kind], unordered_[0][kind], orders_[0][kind], table_order_[0][kind]);
  return value_[kind].data();
}
const CANDIDATE* SHORTLIST_MANAGER::availability_table(int kind) const {
  if (kind < 0 || kind >= CANDIDATE_KINDS) return nullptr;
  score_tables();
  rescore_availability(kind);
  put_in_order(availability_[kind], unordered_[1][kind], orders_[1][kind], table_order_[1][kind]);
  return availability_[kind].data();
}

void SHORTLIST_MANAGER::assess_squads() {
  const int clubs = static_cast<int>(db_club_order.size());
  const FILE_LLIST::KEEP_OPEN histories(staff_career_histories());  // the moves' spells, one handle
  int done = 0;
  for (int32_t id : db_club_order) {
    if (done++ % PROGRESS_STEP == 0) show_progress("Assessing Club Squads", done, clubs);
    CLUB* club = club_of(id);
    SHORTLIST_CLUB_STATE* s = club_state(club);
    if (s) assess_club(*s, club, false, true);
  }
  show_progress("Creating Shortlists", 0, 0);
  damp_new_game_wages();
  rank_candidates();
  // The clubs' searches run between the market's own steps only, as in the Morning's planning
  // pass, so they share one set of candidate facts.
  open_market_window();
  {
    // Nothing but the searches runs between one club's and the next; they walk every player
    // table's copy hundreds of times, so its lists are begun at its first walk.
    const ASKING_PRICE_STRETCH prices(*this, nullptr);
    set_scan_lists_at_once(true);
    done = 0;
    for (int32_t id : db_club_order) {
      if (done++ % PROGRESS_STEP == 0) show_progress("Creating Shortlists", done, clubs);
      if (CLUB* club = club_of(id)) allocate_budget(club);
    }
    set_scan_lists_at_once(false);
  }
  release_scan_lists();
  close_market_window();
  // The new game's steps after the set-up's searches do not tell of what they write.
  forget_kept_facts();
  show_progress("Creating Shortlists", clubs, clubs);
}

// Every contract whose wage is not fixed gets the default wage, damped for a foreigner by his
// club's nation; every player gets his value.
void SHORTLIST_MANAGER::damp_new_game_wages() {
  CONTRACT_MANAGER* contracts = current_contract_manager;
  if (!contracts) return;
  for (int32_t id = 0; id < db_staff_count; ++id) {
    STAFF& p = db_staff[id];
    CLUB* club = p.club;
    int main_flag = 1;
    CLUB* linked = club ? club_linked_club(club, &main_flag, false) : nullptr;
    if (linked && !main_flag) club = linked;
    STAFF_CONTRACT* c = club ? contracts->get_club_contract(&p, club) : nullptr;
    if (club && c && c->wage == -1) {
      int32_t w = static_cast<int32_t>(STAFF_CONTRACT::default_staff_contract(&p, club, 1, c->squad_status(), 11, 0));
      if (club->nation != p.nation) w = damp_for_nation(w, *club);
      c->wage = w;
    }
    if (p.player) p.value = contracts->get_player_value(&p, p.club, 0, -1, human(p.club) ? 1 : 0);
  }
}
