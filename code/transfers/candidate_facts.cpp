// The facts a window of the market's own steps keeps of every person (reputations, nation, club,
// caps, age, whether staff searches can take him, his contract and his market state), so that a search
// passes over plain misses without reading their records; a person moved is read again.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "code/contracts/manager.h"
#include "code/contracts/staff_contract.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/nationality.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_records.h"
#include "code/transfers/market_services.h"
#include "code/transfers/planning.h"
#include "code/transfers/record_prefetch.h"
#include "code/transfers/shortlists.h"
#include "framework/date.h"
#include "framework/game_entry.h"
#include "platform/system.h"

namespace {

// in_financial_crisis' answers kept for a club.
constexpr uint8_t CRISIS_NO = 1;
constexpr uint8_t CRISIS_YES = 2;

// Days from today to a date, as time_left counts them: the days of today and of the years after
// its year are counted from year 0 once, so that a date of one of those years takes a read and a
// subtraction.
class DAYS_FROM_TODAY {
 public:
  DAYS_FROM_TODAY() : year_(current_date.year) {
    for (int k = 0; k < YEARS; ++k) before_[k] = date_days_before(year_ + k);
    today_ = before_[0] + current_date.day;
  }
  int32_t to(const DATE& date) const {
    const int k = date.year - year_;
    return (k >= 0 && k < YEARS ? before_[k] : date_days_before(date.year)) + date.day - today_;
  }

 private:
  static constexpr int YEARS = 8;
  int32_t year_;
  int32_t today_;
  int32_t before_[YEARS];
};

// The tables a take reads: the people's records, the nations (for their indexes) and the run-time
// records, their places read once for a whole take, and today's day count.
struct TAKE_TABLES {
  const STAFF* staff = db_staff;
  const NATION* nations = db_nations;
  const NATION* nations_end = db_nations ? db_nations + db_nation_count : nullptr;
  const STAFF_RUNTIME* runtime = db_staff_runtime;
  int32_t runtime_count = db_staff_runtime_count;
  DAYS_FROM_TODAY days;
};

// The nation's index among the nations, -1 for none; false for one outside them.
[[gnu::always_inline]] inline bool nation_index(const TAKE_TABLES& t, const NATION* n, int16_t* out) {
  *out = -1;
  if (!n) return true;
  if (n < t.nations || n >= t.nations_end) return false;
  *out = static_cast<int16_t>(n - t.nations);
  return true;
}

// His run-time byte (his interest count and retirement state), 0 without a run-time record: read
// once for both his facts and his market facts.
[[gnu::always_inline]] inline uint8_t level_of(const TAKE_TABLES& t, const STAFF& p) {
  return t.runtime && p.id >= 0 && p.id < t.runtime_count ? t.runtime[p.id].level_flags : 0;
}

// Whether no staff search can take him (`level` his run-time byte), and what his fixed contract
// still owes (-1 none): the staff filters that read only his own records.
bool no_staff(const STAFF& p, uint8_t level) {
  return !p.non_player || p.club_job == JOB_MANAGER || p.national_job == JOB_MANAGER || staff_is_human_manager(&p) ||
         planning::retirement_announced_in_level(level);
}

// Whether his present job, his club's or else his national side's, is a manager's.
bool manages_now(const STAFF& p) {
  const int job = p.club_job ? int{p.club_job} : int{p.national_job};
  return job == JOB_MANAGER || job == JOB_PLAYER_MANAGER;
}

// `main`: his main contract (null: none).
int32_t fixed_pay_left(const STAFF_CONTRACT* main, const DAYS_FROM_TODAY& days) {
  if (!main || main->contract_type() != CONTRACT_FIXED) return -1;
  const int64_t w = static_cast<int64_t>(std::max(days.to(main->end_date), 0)) * std::max(main->wage, 0) / 7;
  return static_cast<int32_t>(std::min<int64_t>(w, INT32_MAX));
}

bool future_transfer_marked(int32_t id) {
  return current_transfer_manager && current_transfer_manager->future_transfer_marked(id);
}

// The facts of the person with the id (`level` his run-time byte), written into `out` (the window
// takes them for everyone at once, into its table). They are put together apart from the table
// and written once: a write of a byte into the table would have every field read again after it.
[[gnu::always_inline]] inline void put_facts(const TAKE_TABLES& t, const STAFF& p, int32_t id, uint8_t level,
                                             CANDIDATE_FACTS& out) {
  CANDIDATE_FACTS f{0, -1, -1, 0, static_cast<uint8_t>(std::clamp<int>(p.age, 0, 255))};
  uint8_t flags = 0;
  if (!p.player) flags |= CANDIDATE_NO_PLAYER;
  else f.world = p.player->world_reputation;
  if (p.caps > 0) flags |= CANDIDATE_CAPPED;
  if (p.national_side) flags |= CANDIDATE_NATIONAL_SIDE;
  if (p.second_nation) flags |= CANDIDATE_SECOND_NATION;
  if (candidate_obscure_youngster(p)) flags |= CANDIDATE_OBSCURE;
  if (no_staff(p, level)) flags |= CANDIDATE_NO_STAFF;
  if (manages_now(p)) flags |= CANDIDATE_MANAGES;
  const bool plain = p.id == id && nation_index(t, p.nation, &f.nation) &&
                     nation_index(t, p.club ? p.club->nation : nullptr, &f.club_nation);
  if (!plain) flags |= CANDIDATE_READ_RECORD;
  f.flags = flags;
  out = f;
}

// His market facts, written into `out` once as his facts are.
[[gnu::always_inline]] inline void put_market(const TAKE_TABLES& t, const STAFF& p, int32_t id, bool staff, uint8_t level,
                                              CANDIDATE_MARKET& out) {
  CANDIDATE_MARKET m{p.club ? p.club->id : -1, -1, 0,
                     static_cast<uint8_t>(planning::interest_in_level(level) & CANDIDATE_INTEREST), 0};
  if (future_transfer_marked(id)) m.state |= CANDIDATE_FUTURE_TRANSFER;
  if (staff) {
    const STAFF_CONTRACT* main = planning::main_contract(&p);
    m.main_club = main ? main->club_id : -1;
    m.fixed_pay_left = fixed_pay_left(main, t.days);
    m.staff_best = static_cast<int16_t>(candidate_best_reputation(&p, true));
    if (market_services.has_pending_move(&p)) m.state |= CANDIDATE_PENDING_MOVE;
  }
  out = m;
}

// The facts and market facts of the person with the id, as his records give them now.
[[gnu::always_inline]] inline void put_person(const TAKE_TABLES& t, int32_t id, CANDIDATE_FACTS& f,
                                              CANDIDATE_MARKET& m) {
  const STAFF& p = t.staff[id];
  const uint8_t level = level_of(t, p);
  put_facts(t, p, id, level, f);
  put_market(t, p, id, !(f.flags & CANDIDATE_NO_STAFF), level, m);
}

// A place's key for the staff searches' visits: below every pay bar for a person whose record is
// to be read, above every bar for one no staff search takes, else what his fixed contract owes (-1
// without one, below every bar too, as a bar is never negative).
int32_t pool_key(const CANDIDATE_FACTS& f, const CANDIDATE_MARKET& m) {
  if (f.flags & CANDIDATE_READ_RECORD) return INT32_MIN;
  if (f.flags & CANDIDATE_NO_STAFF) return INT32_MAX;
  return m.fixed_pay_left;
}

// Asks for the records of the person with the id that lead to the rest of what put_facts and
// put_market read: his own and his run-time record (which names his main contract's place).
[[gnu::always_inline]] inline void prefetch_fill_start(const TAKE_TABLES& t, int32_t id) {
  prefetch_record(t.staff[id]);
  if (!t.runtime || id >= t.runtime_count) return;
  const char* runtime = reinterpret_cast<const char*>(&t.runtime[id]);
  __builtin_prefetch(runtime);
  __builtin_prefetch(runtime + sizeof(STAFF_RUNTIME) - 1);
}

// Asks for the rest, once his record is at hand: his club's id too (his market facts hold it), and
// his main contract only for one with a non-playing record, as nobody else's facts read it.
[[gnu::always_inline]] inline void prefetch_fill_records(const STAFF& p) {
  prefetch_own_records(p);
  if (p.club) __builtin_prefetch(&p.club->id);
  if (p.non_player) prefetch_main_contract(p);
}

// Asks for what a refresh of the staff facts of the person with the id reads first: his record's
// id and non-playing record's place, and his run-time record (which names his main contract's
// place).
[[gnu::always_inline]] inline void prefetch_refresh_start(const STAFF* staff, int32_t id) {
  __builtin_prefetch(&staff[id].id);
  __builtin_prefetch(&staff[id].non_player);
  prefetch_runtime_record(id);
}

// Asks for the rest, once those are at hand: his main contract and his reputations.
[[gnu::always_inline]] inline void prefetch_refresh_records(const STAFF& p) {
  prefetch_main_contract(p);
  if (p.non_player) __builtin_prefetch(&p.non_player->home_reputation);
}

// A difference between the facts kept and those the records give ends a checking run.
[[noreturn]] void facts_differ(int32_t id, const char* what, long kept, long now) {
  std::fprintf(stderr, "candidate facts of person %d differ from his records: %s kept %ld, now %ld", id, what, kept, now);
  std::fprintf(stderr, " (day %d of %d, slot %d)\n", current_date.day, current_date.year, time_of_day);
  std::abort();
}

}  // namespace

int candidate_best_reputation(const STAFF* v, bool non_player) {
  int current = 0, home = 0, world = 0;
  if (non_player && v->non_player) {
    current = v->non_player->current_reputation, home = v->non_player->home_reputation;
    world = v->non_player->world_reputation;
  } else if (!non_player && v->player) {
    current = v->player->current_reputation, home = v->player->home_reputation, world = v->player->world_reputation;
  }
  return std::max({current, home, world, static_cast<int>(static_cast<int16_t>(world / 2 + home / 2))});
}

bool candidate_obscure_youngster(const STAFF& p) {
  return p.player && p.player->home_reputation < 3250 && (!p.club || p.club->reputation < 3250) && p.age < 20;
}

void SHORTLIST_MANAGER::open_market_window() {
  // A window opened inside another shares its facts.
  if (window_depth_++ > 0) return;
  // The facts the last window kept hold for a window of the same day, and for the next day's
  // first: the night's writers tell too.
  const bool same_day = kept_on_ == current_date;
  const bool kept = facts_kept_ && (same_day || kept_on_.add_days(1) == current_date) &&
                    facts_.size() == static_cast<size_t>(db_staff_count);
  facts_kept_ = false;
  if (kept && !same_day) {
    refresh_staff_candidates();
    forget_player_copies();
  }
  if (kept) retake_told_people();
  else forget_window_facts();
  check_facts_ = platform::env_switch_on("KZ_CHECK_CANDIDATE_FACTS");
  if (kept && check_facts_) check_kept_facts();
  if (current_contract_manager) current_contract_manager->hold_window_judges(check_facts_);
}

void SHORTLIST_MANAGER::close_market_window() {
  if (window_depth_ > 0 && --window_depth_ > 0) return;
  window_depth_ = 0;
  facts_kept_ = !facts_.empty();
  kept_on_ = current_date;
  facts_open_ = 0;
  forget_window_memos();
  if (current_contract_manager) current_contract_manager->release_window_judges();
}

void SHORTLIST_MANAGER::forget_kept_facts() {
  if (!facts_kept_ || window_depth_ > 0) return;
  facts_kept_ = false;
  forget_window_facts();
}

void SHORTLIST_MANAGER::refresh_staff_candidates() {
  // One told of is taken afresh in full. The rest are listed first, so that the records of each,
  // which lie far apart, are asked for a few people ahead of his refresh.
  refreshed_.clear();
  for (size_t at = 0; at < facts_.size(); ++at)
    if (!(facts_[at].flags & CANDIDATE_NO_STAFF) && !(moved_[at / 64] >> (at % 64) & 1))
      refreshed_.push_back(static_cast<int32_t>(at));
  const STAFF* const staff = db_staff;
  const DAYS_FROM_TODAY days;
  // His own and run-time records twice as far ahead as the contract and non-playing record whose
  // places they hold.
  constexpr size_t AHEAD = 8;
  const size_t count = refreshed_.size();
  for (size_t k = 0; k < count; ++k) {
    if (k + 2 * AHEAD < count) prefetch_refresh_start(staff, refreshed_[k + 2 * AHEAD]);
    if (k + AHEAD < count) prefetch_refresh_records(staff[refreshed_[k + AHEAD]]);
    const auto at = static_cast<size_t>(refreshed_[k]);
    const STAFF& p = staff[at];
    CANDIDATE_MARKET& m = market_[at];
    const int32_t owed = fixed_pay_left(planning::main_contract(&p), days);
    const auto best = static_cast<int16_t>(candidate_best_reputation(&p, true));
    if (owed == m.fixed_pay_left && best == m.staff_best) continue;
    m.fixed_pay_left = owed;
    m.staff_best = best;
    // His place in the staff table's copy takes them when a search next asks for the copy: most
    // days the table's order has moved by then, and the copy is made afresh.
    if (at < pool_place_.size() && pool_place_[at] >= 0) pool_waiting_.push_back(static_cast<int32_t>(at));
  }
  // Nights without a search between them would list people again and again: past the copy's size,
  // the copy is made afresh instead, and the list goes.
  if (pool_waiting_.size() > pool_facts_.size()) {
    pool_waiting_.clear();
    pool_table_ = nullptr;
  }
}

void SHORTLIST_MANAGER::retake_waiting_pool_places() {
  for (const int32_t person : pool_waiting_) retake_pool_place(person);
  pool_waiting_.clear();
}

void SHORTLIST_MANAGER::retake_told_people() {
  forget_window_memos();
  facts_open_ = facts_.size();
  if (!someone_moved_) return;
  const TAKE_TABLES tables;
  for (size_t word = 0; word < moved_.size(); ++word) {
    for (uint64_t bits = moved_[word]; bits != 0; bits &= bits - 1) {
      const auto id = static_cast<int32_t>(word * 64 + static_cast<size_t>(__builtin_ctzll(bits)));
      put_person(tables, id, facts_[static_cast<size_t>(id)], market_[static_cast<size_t>(id)]);
      retake_pool_place(id);
    }
    moved_[word] = 0;
  }
  someone_moved_ = false;
}

void SHORTLIST_MANAGER::retake_pool_place(int32_t person) {
  const auto at = static_cast<size_t>(person);
  if (at >= pool_place_.size() || pool_place_[at] < 0) return;
  const auto place = static_cast<size_t>(pool_place_[at]);
  pool_facts_[place].facts = facts_[at];
  pool_keys_[place] = pool_key(facts_[at], market_[at]);
  pool_market_changed(person);
}

void SHORTLIST_MANAGER::check_kept_facts() {
  const TAKE_TABLES tables;
  for (int32_t person = 0; person < static_cast<int32_t>(facts_.size()); ++person) {
    CANDIDATE_FACTS now;
    CANDIDATE_MARKET state;
    put_person(tables, person, now, state);
    // Nobody is marked to be read from his record at a window's open but by his records.
    if (now.flags != facts_[static_cast<size_t>(person)].flags)
      facts_differ(person, "flags", facts_[static_cast<size_t>(person)].flags, now.flags);
    check_facts(person);
  }
}

void SHORTLIST_MANAGER::forget_window_facts() {
  facts_.clear();
  market_.clear();
  facts_open_ = 0;
  moved_.clear();
  someone_moved_ = false;
  forget_player_copies();
  told_since_copies_.clear();
  pool_facts_.clear();
  pool_market_.clear();
  pool_place_.clear();
  pool_keys_.clear();
  pool_waiting_.clear();
  pool_table_ = nullptr;
  staff_places_.forget();
  forget_window_memos();
}

void SHORTLIST_MANAGER::forget_window_memos() {
  staff_ratings_.forget();
  staff_places_.forget_searches();
  player_ratings_.forget();
  home_appeals_.forget();
  crisis_.clear();
}

bool SHORTLIST_MANAGER::in_financial_crisis(const CLUB* club) {
  const size_t at = club && db_clubs && club >= db_clubs ? static_cast<size_t>(club - db_clubs) : SIZE_MAX;
  if (window_depth_ == 0 || db_club_count <= 0 || at >= static_cast<size_t>(db_club_count))
    return market_services.financial_crisis(club);
  if (crisis_.size() != static_cast<size_t>(db_club_count)) crisis_.assign(static_cast<size_t>(db_club_count), 0);
  if (crisis_[at] == 0) crisis_[at] = market_services.financial_crisis(club) ? CRISIS_YES : CRISIS_NO;
  const bool crisis = crisis_[at] == CRISIS_YES;
  if (check_facts_ && crisis != market_services.financial_crisis(club)) {
    std::fprintf(stderr, "club %d's financial crisis kept in the window differs from its finances now\n", club->id);
    std::abort();
  }
  return crisis;
}

void SHORTLIST_MANAGER::forget_player_copies() {
  for (PLAYER_COPY& copy : player_copies_) {
    copy.places.clear();
    copy.lists.clear();
    copy.table = nullptr;
    copy.orders = 0;
    copy.count = 0;
  }
  std::fill(told_since_copies_.begin(), told_since_copies_.end(), 0);
  someone_told_since_copies_ = false;
}

void SHORTLIST_MANAGER::person_moved(const STAFF* person) {
  // A club's manager may have come or gone: the clubs' judges the values read are read again.
  if (current_contract_manager) current_contract_manager->forget_window_judges();
  asking_prices_.forget();
  if (person) contract_changed(person->id);
}

void SHORTLIST_MANAGER::contract_changed(int32_t person) {
  staff_ratings_.forget();
  asking_prices_.forget();
  forget_player_rating(person);
  const auto at = static_cast<size_t>(person);
  if (person >= 0 && at < facts_.size()) {
    facts_[at].flags |= CANDIDATE_READ_RECORD;
    moved_[at / 64] |= uint64_t{1} << (at % 64);
    told_since_copies_[at / 64] |= uint64_t{1} << (at % 64);
    someone_moved_ = someone_told_since_copies_ = true;
  }
  if (person >= 0 && at < pool_place_.size() && pool_place_[at] >= 0) {
    const auto place = static_cast<size_t>(pool_place_[at]);
    pool_facts_[place].facts.flags |= CANDIDATE_READ_RECORD;
    pool_keys_[place] = pool_key(pool_facts_[place].facts, pool_market_[place]);
    staff_places_.place_changed(pool_place_[at]);
  }
}

void SHORTLIST_MANAGER::forget_player_rating(int32_t person) {
  // A member of the staff may judge players: every rating through him is forgotten with the rest.
  const bool staff = person >= 0 && person < db_staff_count && db_staff[person].non_player;
  if (staff) player_ratings_.forget();
  else player_ratings_.forget_person(person);
}

void SHORTLIST_MANAGER::club_reputations_changed(const CLUB* club, const CLUB* other) {
  player_ratings_.forget();
  asking_prices_.forget();
  staff_ratings_.forget();
  for (const CLUB* c : {club, other}) {
    if (!c) continue;
    for (const STAFF* p : c->squad) {
      const auto at = p && p->club == c ? static_cast<size_t>(p->id) : facts_.size();
      if (at >= facts_.size() || (facts_[at].flags & CANDIDATE_READ_RECORD)) continue;
      if (candidate_obscure_youngster(*p) != ((facts_[at].flags & CANDIDATE_OBSCURE) != 0)) contract_changed(p->id);
    }
  }
}

void SHORTLIST_MANAGER::interest_changed(const STAFF* person) {
  if (person) asking_prices_.forget_person(person->id);
  if (!person || person->id < 0 || static_cast<size_t>(person->id) >= market_.size()) return;
  uint8_t& state = market_[static_cast<size_t>(person->id)].state;
  state = static_cast<uint8_t>((state & ~CANDIDATE_INTEREST) | (planning::interest(person) & CANDIDATE_INTEREST));
  pool_market_changed(person->id);
}

void SHORTLIST_MANAGER::future_transfer_changed(int32_t person, bool on) {
  if (person < 0 || static_cast<size_t>(person) >= market_.size()) return;
  uint8_t& state = market_[static_cast<size_t>(person)].state;
  state = static_cast<uint8_t>(on ? state | CANDIDATE_FUTURE_TRANSFER : state & ~CANDIDATE_FUTURE_TRANSFER);
  pool_market_changed(person);
}

void SHORTLIST_MANAGER::pool_market_changed(int32_t person) {
  const auto at = static_cast<size_t>(person);
  if (at >= pool_place_.size() || pool_place_[at] < 0) return;
  pool_market_[static_cast<size_t>(pool_place_[at])] = market_[at];
  staff_places_.place_changed(pool_place_[at]);
}

const CANDIDATE_FACTS* SHORTLIST_MANAGER::take_facts(int32_t person) {
  if (window_depth_ == 0 || person < 0 || person >= db_staff_count) return nullptr;
  if (facts_.empty()) {
    facts_.resize(static_cast<size_t>(db_staff_count));
    market_.resize(static_cast<size_t>(db_staff_count));
    moved_.assign((facts_.size() + 63) / 64, 0);
    told_since_copies_.assign(moved_.size(), 0);
    someone_moved_ = someone_told_since_copies_ = false;
    // His own records are asked for twice as far ahead as the records they lead to, whose places they hold.
    constexpr int32_t AHEAD = 8;
    // The tables' places are taken once: the takes' writes of bytes would otherwise have them read
    // again for every person.
    const TAKE_TABLES tables;
    const int32_t people = db_staff_count;
    const STAFF* const staff = tables.staff;
    CANDIDATE_FACTS* const facts = facts_.data();
    CANDIDATE_MARKET* const market = market_.data();
    for (int32_t id = 0; id < people; ++id) {
      if (id + 2 * AHEAD < people) prefetch_fill_start(tables, id + 2 * AHEAD);
      if (id + AHEAD < people) prefetch_fill_records(staff[id + AHEAD]);
      put_person(tables, id, facts[id], market[id]);
    }
    facts_open_ = facts_.size();
  }
  return static_cast<size_t>(person) < facts_.size() ? &facts_[static_cast<size_t>(person)] : nullptr;
}

const POOL_FACTS* SHORTLIST_MANAGER::staff_pool_facts(const CANDIDATE* table, int count) {
  if (window_depth_ == 0 || !table || count <= 0) return nullptr;
  const uint32_t orders = table_orders(table);
  if (table == pool_table_ && pool_orders_ == orders && pool_facts_.size() == static_cast<size_t>(count)) {
    retake_waiting_pool_places();
    return pool_facts_.data();
  }
  pool_waiting_.clear();
  ++pool_copies_;
  pool_facts_.clear();
  pool_facts_.reserve(static_cast<size_t>(count));
  pool_market_.clear();
  pool_market_.reserve(static_cast<size_t>(count));
  pool_keys_.clear();
  pool_keys_.reserve(static_cast<size_t>(count));
  pool_place_.assign(static_cast<size_t>(std::max(db_staff_count, 0)), -1);
  for (int i = 0; i < count; ++i) {
    const int32_t id = table[i].person;
    const CANDIDATE_FACTS* f = candidate_facts(id);
    POOL_FACTS place{id, f ? *f : CANDIDATE_FACTS{0, -1, -1, CANDIDATE_READ_RECORD, 0}};
    // A person kept in one place only: a second place of his is read from his record.
    int32_t* kept = f ? &pool_place_[static_cast<size_t>(id)] : nullptr;
    if (kept && *kept < 0) *kept = i;
    else place.facts.flags |= CANDIDATE_READ_RECORD;
    pool_facts_.push_back(place);
    const CANDIDATE_MARKET* m = candidate_market(id);
    pool_market_.push_back(m ? *m : CANDIDATE_MARKET{-1, -1, 0, 0, 0});
    pool_keys_.push_back(pool_key(place.facts, pool_market_.back()));
  }
  pool_table_ = table;
  pool_orders_ = orders;
  return pool_facts_.data();
}

const POOL_FACTS* SHORTLIST_MANAGER::player_pool_facts(int kind, const CANDIDATE* table, int count, int needed) {
  if (window_depth_ == 0 || !table || count <= 0 || kind < 0 || kind >= CANDIDATE_STAFF_KIND) return nullptr;
  PLAYER_COPY& copy = player_copies_[kind];
  const uint32_t orders = table_orders(table);
  if (copy.table != table || copy.orders != orders || copy.count != count) {
    // Room for every place at once: the copy does not move while it grows.
    copy.places.clear();
    copy.places.reserve(static_cast<size_t>(count));
    copy.lists.clear();
    copy.table = table;
    copy.orders = orders;
    copy.count = count;
  }
  const int wanted = std::clamp(needed, 0, count);
  constexpr int AHEAD = 16;  // the facts are by person id, scattered in the table's order
  for (int i = static_cast<int>(copy.places.size()); i < wanted; ++i) {
    const int32_t id = table[i].person;
    if (i + AHEAD < wanted) prefetch_facts(table[i + AHEAD].person);
    const CANDIDATE_FACTS* f = candidate_facts(id);
    copy.places.push_back({id, f ? *f : CANDIDATE_FACTS{0, -1, -1, CANDIDATE_READ_RECORD, 0}});
  }
  return copy.places.data();
}

void SHORTLIST_MANAGER::check_player_copy(const POOL_FACTS& place, int32_t person) const {
  if (place.person != person) facts_differ(person, "place in a player table's order", place.person, person);
  const auto at = static_cast<size_t>(person);
  const CANDIDATE_FACTS& f = place.facts;
  if (at >= facts_.size()) {
    if (!(f.flags & CANDIDATE_READ_RECORD)) facts_differ(person, "player copy of one without facts", f.flags, 0);
    return;
  }
  const CANDIDATE_FACTS& kept = facts_[at];
  if (moved_in_window(person)) {
    // One told of in this window is read from his record; one told of before it was taken afresh.
    if ((moved_[at / 64] >> (at % 64) & 1) && !(kept.flags & CANDIDATE_READ_RECORD))
      facts_differ(person, "facts of one moved in the window", kept.flags, 0);
    return;
  }
  if (kept.flags != f.flags || kept.world != f.world || kept.nation != f.nation || kept.club_nation != f.club_nation ||
      kept.age != f.age)
    facts_differ(person, "copy in a player table's order", f.flags, kept.flags);
}

int SHORTLIST_MANAGER::staff_pool_visits(int32_t pay_bar, std::vector<int32_t>& out) const {
  const size_t places = pool_keys_.size();
  if (out.size() < places) out.resize(places);
  // Every place is written and the count moved on only for one to look at: no branch to mispredict.
  const int32_t* key = pool_keys_.data();
  int32_t* visit = out.data();
  int n = 0;
  for (size_t i = 0; i < places; ++i) {
    visit[n] = static_cast<int32_t>(i);
    n += key[i] < pay_bar ? 1 : 0;
  }
  return n;
}

int32_t SHORTLIST_MANAGER::staff_pay_bar(int32_t budget, int reputation) {
  return static_cast<int32_t>(std::clamp<int64_t>(std::min<int64_t>(budget, 10LL * reputation + 5001), 0, INT32_MAX));
}

void SHORTLIST_MANAGER::check_pool_facts(const POOL_FACTS& place, int32_t person) {
  if (place.person != person) facts_differ(person, "place in the staff table's order", place.person, person);
  const size_t at = static_cast<size_t>(&place - pool_facts_.data());
  if (at >= pool_keys_.size() || pool_keys_[at] != pool_key(place.facts, pool_market_[at]))
    facts_differ(person, "key of his place", at < pool_keys_.size() ? pool_keys_[at] : -1,
                 at < pool_keys_.size() ? pool_key(place.facts, pool_market_[at]) : -1);
  const CANDIDATE_FACTS* f = candidate_facts(place.person);
  if (!f || (place.facts.flags & CANDIDATE_READ_RECORD)) return;
  const CANDIDATE_MARKET& held = pool_market_[at];
  const CANDIDATE_MARKET& m = *candidate_market(place.person);
  if (held.club != m.club || held.main_club != m.main_club || held.staff_best != m.staff_best || held.state != m.state ||
      held.fixed_pay_left != m.fixed_pay_left)
    facts_differ(person, "market facts in the staff table's order", held.state, m.state);
  if (f->flags != place.facts.flags || f->world != place.facts.world || f->nation != place.facts.nation ||
      f->club_nation != place.facts.club_nation || f->age != place.facts.age)
    facts_differ(place.person, "copy in the staff table's order", place.facts.flags, f->flags);
}

const int8_t* SHORTLIST_MANAGER::permit_row(const CLUB* club) {
  TRANSFER_MANAGER* market = current_transfer_manager;
  if (!market || !club || !db_nations || club->nation < db_nations || club->nation >= db_nations + db_nation_count)
    return nullptr;
  const auto nations = static_cast<size_t>(db_nation_count);
  if (permits_.size() != nations * nations) permits_.assign(nations * nations, -1);
  int8_t* row = &permits_[static_cast<size_t>(club->nation - db_nations) * nations];
  if (row[0] < 0) {
    for (size_t n = 0; n < nations; ++n) {
      STAFF probe{};
      probe.nation = &db_nations[n];
      row[n] = market->needs_work_permit(&probe, club, true) ? 1 : 0;
    }
  }
  return row;
}

const uint8_t* SHORTLIST_MANAGER::nation_row(const CLUB* club) {
  const int8_t* permits = permit_row(club);
  if (!permits) return nullptr;
  const auto nations = static_cast<size_t>(db_nation_count);
  if (nation_rows_.size() != nations * (nations + 1)) nation_rows_.assign(nations * (nations + 1), NATION_ROW_UNSET);
  uint8_t* row = &nation_rows_[static_cast<size_t>(club->nation - db_nations) * (nations + 1)];
  if (row[0] != NATION_ROW_UNSET) return row;
  row[0] = NATION_CLUB_FAR;
  for (size_t n = 0; n < nations; ++n) {
    uint8_t bits = db_nations[n].field_117 != club->nation->field_117 ? NATION_FAR | NATION_CLUB_FAR : 0;
    if (nation_always_foreign(&db_nations[n], club->nation)) bits |= NATION_ALWAYS_FOREIGN;
    if (permits[n] > 0) bits |= NATION_PERMIT_NEEDED;
    row[n + 1] = bits;
  }
  return row;
}

void SHORTLIST_MANAGER::check_facts(int32_t person) {
  if (person < 0 || static_cast<size_t>(person) >= facts_.size()) return;
  const CANDIDATE_FACTS& kept = facts_[static_cast<size_t>(person)];
  const CANDIDATE_MARKET& held = market_[static_cast<size_t>(person)];
  CANDIDATE_FACTS now;
  CANDIDATE_MARKET state;
  put_person(TAKE_TABLES{}, person, now, state);
  // The market state is kept by its writers even for a person read from his record again.
  if ((state.state & ~CANDIDATE_PENDING_MOVE) != (held.state & ~CANDIDATE_PENDING_MOVE))
    facts_differ(person, "market state", held.state, state.state);
  if (kept.flags & CANDIDATE_READ_RECORD) return;
  if (now.flags != kept.flags) facts_differ(person, "flags", kept.flags, now.flags);
  if (now.world != kept.world) facts_differ(person, "world reputation", kept.world, now.world);
  if (now.nation != kept.nation) facts_differ(person, "nation", kept.nation, now.nation);
  if (now.club_nation != kept.club_nation) facts_differ(person, "club's nation", kept.club_nation, now.club_nation);
  if (now.age != kept.age) facts_differ(person, "age", kept.age, now.age);
  if (state.fixed_pay_left != held.fixed_pay_left) facts_differ(person, "fixed pay left", held.fixed_pay_left, state.fixed_pay_left);
  if (state.club != held.club) facts_differ(person, "club", held.club, state.club);
  if (state.state != held.state) facts_differ(person, "pending move", held.state, state.state);
  if (state.main_club != held.main_club) facts_differ(person, "main contract's club", held.main_club, state.main_club);
  if (state.staff_best != held.staff_best) facts_differ(person, "staff reputation", held.staff_best, state.staff_best);
}
