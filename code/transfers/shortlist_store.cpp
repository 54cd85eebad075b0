// The shortlists' store: the club states and their 40 entries, the needs template, the entry
// actions that follow a person's moves, and the (person, club) target tables with the interest
// count kept in each person's run-time record.
#include <algorithm>

#include "code/contracts/manager.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/staff_runtime.h"
#include "code/game/hooks.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/shortlists.h"
#include "framework/game_entry.h"
#include "framework/scrman.h"
#include "framework/stable_insertion_sort.h"

using market::club_of;
using market::human;
using market::staff_of;

namespace {

constexpr int RESTING_DAYS = 100;
constexpr int HOLD_DAYS = 120;
constexpr int LOAN_HOLD_DAYS = 14;
constexpr int DROP_DAYS = 120;
constexpr uint8_t INTEREST_BITS = 0x0F;
constexpr int MANAGER_SETTLED_DAYS = 20;
constexpr int HUMAN_SLOTS = 16;

// The 25 player positions of each formation code 1-9 (column 0 any other code).
constexpr int16_t TEMPLATE[SHORTLIST_PLAYER_ENTRIES][10] = {
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {2052, 2056, 2056, 2052, 2052, 2052, 2064, 2052, 2052, 516},
    {132, 136, 136, 132, 132, 132, 144, 132, 132, 1028},
    {1028, 1028, 1028, 1028, 1028, 1028, 1028, 1028, 1028, 260},
    {260, 2, 516, 260, 260, 260, 516, 260, 260, 2064},
    {2064, 260, 260, 2064, 528, 2080, 260, 520, 2064, 144},
    {144, 1040, 1040, 144, 144, 160, 1040, 544, 144, 1040},
    {1040, 544, 544, 1040, 2064, 1040, 520, 1040, 1040, 272},
    {272, 272, 272, 272, 320, 272, 272, 272, 272, 528},
    {1088, 1088, 1088, 1088, 1088, 1088, 1088, 320, 528, 320},
    {320, 320, 320, 320, 576, 320, 320, 1088, 576, 1088},
    {4, 8, 8, 4, 4, 4, 8, 4, 4, 4},
    {8, 528, 528, 4, 4, 4, 528, 4, 4, 4},
    {16, 144, 144, 16, 16, 16, 144, 16, 16, 16},
    {16, 2064, 2064, 16, 16, 32, 2064, 16, 16, 16},
    {32, 576, 576, 544, 320, 1088, 576, 544, 544, 544},
    {64, 544, 544, 576, 1088, 320, 544, 576, 576, 576},
    {4, 2, 516, 516, 4, 516, 516, 516, 516, 516},
    {16, 528, 528, 528, 16, 16, 8, 16, 16, 16},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {64, 64, 64, 64, 64, 64, 64, 64, 64, 64},
    {4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
    {16, 8, 8, 8, 16, 32, 16, 16, 16, 16},
    {16, 16, 16, 16, 64, 16, 16, 16, 16, 16},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
};

// The staff posts 25-39: assistant, reserve manager, five coaches, physio, seven scouts.
constexpr int8_t STAFF_KINDS[SHORTLIST_ENTRIES - SHORTLIST_PLAYER_ENTRIES] = {6, 7, 8, 8, 8, 8, 8, 10, 9, 9, 9, 9, 9, 9, 9};

bool person_first(const TARGET_PAIR& a, const TARGET_PAIR& b) {
  return a.person != b.person ? a.person < b.person : a.club < b.club;
}
bool club_first(const TARGET_PAIR& a, const TARGET_PAIR& b) {
  return a.club != b.club ? a.club < b.club : a.person < b.person;
}

// Removes the pair from a sorted table; whether it was there.
bool erase_sorted(std::vector<TARGET_PAIR>& table, const TARGET_PAIR& pair, bool (*less)(const TARGET_PAIR&, const TARGET_PAIR&)) {
  auto it = std::lower_bound(table.begin(), table.end(), pair, less);
  if (it == table.end() || !(*it == pair)) return false;
  table.erase(it);
  return true;
}

void change_interest(const STAFF* person, int step) {
  if (!person || !db_staff_runtime || person->id < 0 || person->id >= db_staff_runtime_count) return;
  uint8_t& bits = db_staff_runtime[person->id].level_flags;
  // The count stays within 0-15: a sixteenth club does not wrap it to 0.
  const int count = std::clamp((bits & INTEREST_BITS) + step, 0, static_cast<int>(INTEREST_BITS));
  bits = static_cast<uint8_t>((bits & ~INTEREST_BITS) | count);
}

bool in_scope(const SHORTLIST_ENTRY& e, int scope) {
  return scope >= 2 || (scope == 0 ? e.is_player() : !e.is_player());
}

STAFF_CONTRACT* club_contract(const STAFF* person, const CLUB* club) {
  return current_contract_manager ? current_contract_manager->get_club_contract(person, club) : nullptr;
}

}  // namespace

SHORTLIST_MANAGER::~SHORTLIST_MANAGER() = default;

bool shortlist_entry_before(const SHORTLIST_ENTRY& a, const SHORTLIST_ENTRY& b) {
  return static_cast<int8_t>(a.index) < static_cast<int8_t>(b.index);
}

// Equal indexes keep their places (a stable sort), so the order is strict and repeatable.
void shortlist_sort_entries(SHORTLIST_ENTRY* entries) {
  stable_insertion_sort(entries, entries + SHORTLIST_ENTRIES, shortlist_entry_before);
}

int position_kind_index(int positions) {
  switch (positions) {
    case 1: return 0;
    case 2: return 1;
    case 132: return 2;
    case 2052: return 3;
    case 260: case 516: case 1028: return 4;
    case 136: return 5;
    case 264: case 520: case 1032: return 6;
    case 2056: return 7;
    case 144: return 8;
    case 272: case 528: case 1040: return 9;
    case 2064: return 10;
    case 160: return 11;
    case 288: case 544: case 1056: return 12;
    case 2080: return 13;
    case 4: return 17;
    case 8: return 19;
    case 16: return 18;
    case 32: return 21;
    case 64: return 20;
    default: return 14;
  }
}

void SHORTLIST_MANAGER::build_needs_template(const SHORTLIST_CLUB_STATE& state, SHORTLIST_ENTRY* entries) {
  const int column = state.formation >= 1 && state.formation <= 9 ? state.formation : 0;
  for (int i = 0; i < SHORTLIST_PLAYER_ENTRIES; ++i) {
    entries[i].kind = 11;
    entries[i].positions = TEMPLATE[i][column];
  }
  for (int i = SHORTLIST_PLAYER_ENTRIES; i < SHORTLIST_ENTRIES; ++i) {
    entries[i].kind = STAFF_KINDS[i - SHORTLIST_PLAYER_ENTRIES];
    entries[i].positions = 0;
    entries[i].set_role(1);
  }
}

void SHORTLIST_MANAGER::allocate_club_states() {
  const size_t clubs = static_cast<size_t>(std::max(db_club_count, 0));
  open_needs_.clear();
  walk_.forget_all_needs();
  states_.assign(clubs, SHORTLIST_CLUB_STATE{});
  ++states_written_;
  entries_.assign(clubs * SHORTLIST_ENTRIES, SHORTLIST_ENTRY{});
}

void SHORTLIST_MANAGER::start_new_game() {
  allocate_club_states();
  for (int32_t c = 0; c < db_club_count; ++c) {
    states_[c].has_entries = true;
    states_[c].recorded_reputation = db_clubs[c].reputation;
  }
  by_person_.clear();
  by_club_.clear();
  update_shortlists();
}

SHORTLIST_CLUB_STATE* SHORTLIST_MANAGER::club_state(const CLUB* club) {
  if (!club || club->id < 0 || static_cast<size_t>(club->id) >= states_.size()) return nullptr;
  ++states_written_;
  return &states_[club->id];
}
const SHORTLIST_CLUB_STATE* SHORTLIST_MANAGER::club_state(const CLUB* club) const {
  if (!club || club->id < 0 || static_cast<size_t>(club->id) >= states_.size()) return nullptr;
  return &states_[club->id];
}

bool SHORTLIST_MANAGER::plans_transfers(int32_t club) const {
  if (club < 0 || static_cast<size_t>(club) >= states_.size()) return false;
  const SHORTLIST_CLUB_STATE& s = states_[static_cast<size_t>(club)];
  return s.state == 1 && s.replan_days < RESTING_DAYS && s.has_entries;
}

SHORTLIST_ENTRY* SHORTLIST_MANAGER::club_entries(const CLUB* club) {
  const SHORTLIST_CLUB_STATE* s = state_of(club);
  if (s) mark_needs_stale(club->id);
  return s && s->has_entries ? &entries_[static_cast<size_t>(club->id) * SHORTLIST_ENTRIES] : nullptr;
}
const SHORTLIST_ENTRY* SHORTLIST_MANAGER::club_entries(const CLUB* club) const {
  const SHORTLIST_CLUB_STATE* s = state_of(club);
  return s && s->has_entries ? &entries_[static_cast<size_t>(club->id) * SHORTLIST_ENTRIES] : nullptr;
}

void SHORTLIST_MANAGER::prefetch_entries(const CLUB* club) const {
  const SHORTLIST_ENTRY* e = club_entries(club);
  if (!e) return;
  const char* first = reinterpret_cast<const char*>(e);
  for (size_t at = 0; at < SHORTLIST_ENTRIES * sizeof(SHORTLIST_ENTRY); at += 64) __builtin_prefetch(first + at);
}

namespace {
// The position values of the needs template, sorted (the bit of a value is its place).
std::vector<int16_t> need_values() {
  std::vector<int16_t> v;
  for (const auto& row : TEMPLATE)
    for (int16_t p : row) v.push_back(p);
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}
const std::vector<int16_t>& template_values() {
  static const std::vector<int16_t> values = need_values();
  return values;
}
constexpr int OTHER_NEED_BIT = 63;

// The bit place of every POSITION_FLAGS value, looked up once.
const std::vector<uint8_t>& need_places() {
  static const std::vector<uint8_t> places = [] {
    std::vector<uint8_t> p(0x10000, OTHER_NEED_BIT);
    const std::vector<int16_t>& v = template_values();
    for (size_t i = 0; i < v.size() && i < OTHER_NEED_BIT; ++i) p[static_cast<uint16_t>(v[i])] = static_cast<uint8_t>(i);
    return p;
  }();
  return places;
}
}  // namespace

uint64_t need_position_bit(int positions) { return uint64_t{1} << need_places()[static_cast<uint16_t>(positions)]; }

bool open_player_need(const SHORTLIST_ENTRY& e) {
  return e.is_player() && !e.loan() && e.offer < 0 && e.positions != 0 && !(e.target == e.holder && e.target != -1);
}

uint64_t covered_needs(int positions) {
  uint64_t mask = uint64_t{1} << OTHER_NEED_BIT;
  for (int16_t v : template_values())
    if ((v & ~positions) == 0) mask |= need_position_bit(v);
  return mask;
}

SHORTLIST_MANAGER::OPEN_NEEDS SHORTLIST_MANAGER::work_out_open_needs(const SHORTLIST_ENTRY* e) {
  OPEN_NEEDS n;
  n.stale = 0;
  // A need waiting for its retry date is not workable before it; the mask holds until the first
  // waiting need's date is past.
  n.until = DATE::from_day_of_year(0, INT16_MAX);
  for (int i = 0; e && i < SHORTLIST_ENTRIES; ++i) {
    if (!open_player_need(e[i])) continue;
    const DATE retry = e[i].retry_date;
    if (retry < current_date) {
      n.places[n.count++] = static_cast<uint8_t>(i);
      n.mask |= need_position_bit(e[i].positions);
      n.budget = std::max(n.budget, e[i].budget);
      for (int j = 0; j < 4; ++j)
        if (renewal_need_below(e[i].need_value, e[i].required_rating, j)) n.shares &= static_cast<uint8_t>(~(1 << j));
    } else if (retry < n.until)
      n.until = retry;
  }
  return n;
}

const SHORTLIST_MANAGER::OPEN_NEEDS* SHORTLIST_MANAGER::open_needs_of(int32_t club) {
  const size_t clubs = states_.size();
  if (open_needs_.size() != clubs) {
    open_needs_.assign(clubs, OPEN_NEEDS{});
    walk_.forget_all_needs();
  }
  if (club < 0 || static_cast<size_t>(club) >= clubs) return nullptr;
  const size_t c = static_cast<size_t>(club);
  OPEN_NEEDS& n = open_needs_[c];
  if (!n.stale && !(n.until < current_date)) return &n;
  const SHORTLIST_ENTRY* entries = entries_of(club);
  n = work_out_open_needs(entries);
  walk_.keep_needs(club, kept_needs(n, entries));
  return &n;
}

const SHORTLIST_ENTRY* SHORTLIST_MANAGER::entries_of(int32_t club) const {
  if (club < 0 || static_cast<size_t>(club) >= states_.size() || !states_[static_cast<size_t>(club)].has_entries) return nullptr;
  return &entries_[static_cast<size_t>(club) * SHORTLIST_ENTRIES];
}

KEPT_NEEDS SHORTLIST_MANAGER::kept_needs(const OPEN_NEEDS& n, const SHORTLIST_ENTRY* e) {
  KEPT_NEEDS kept{n.mask, n.until, n.budget, n.shares, 0};
  for (int i = 0; e && i < n.count; ++i)
    if (e[n.places[i]].role() != ROLE_PROSPECT) kept.adult_mask |= need_position_bit(e[n.places[i]].positions);
  return kept;
}

const uint8_t* SHORTLIST_MANAGER::open_entries(int32_t club, int* count) {
  const OPEN_NEEDS* n = open_needs_of(club);
  *count = n ? n->count : 0;
  return n ? n->places : nullptr;
}

SHORTLIST_ENTRY* SHORTLIST_MANAGER::entries_to_weigh(const CLUB* club) {
  return const_cast<SHORTLIST_ENTRY*>(static_cast<const SHORTLIST_MANAGER*>(this)->club_entries(club));
}

void SHORTLIST_MANAGER::needs_changed(const CLUB* club) {
  if (club) mark_needs_stale(club->id);
}

void SHORTLIST_MANAGER::mark_needs_stale(int32_t club) {
  if (club >= 0 && static_cast<size_t>(club) < open_needs_.size()) open_needs_[static_cast<size_t>(club)].stale = 1;
  walk_.forget_needs(club);
}

void SHORTLIST_MANAGER::get_person_targets(const STAFF* person, std::vector<TARGET_PAIR>& out) const {
  out.clear();
  if (!person) return;
  for (auto it = std::lower_bound(by_person_.begin(), by_person_.end(), TARGET_PAIR{person->id, INT32_MIN}, person_first);
       it != by_person_.end() && it->person == person->id; ++it)
    out.push_back(*it);
}

namespace {

// The first of a club's entries naming the person (its target, or with also_holder its holder)
// among its player entries or its staff entries; null when none. The ids are compared first: an
// entry naming him is rare, and its kind is read only then.
const SHORTLIST_ENTRY* entry_naming(const SHORTLIST_ENTRY* e, const STAFF* person, bool staff, bool also_holder) {
  if (!e || !person) return nullptr;
  const int32_t id = person->id;
  for (int i = 0; i < SHORTLIST_ENTRIES; ++i)
    if ((e[i].target == id || (also_holder && e[i].holder == id)) && e[i].is_player() != staff) return &e[i];
  return nullptr;
}

}  // namespace

// A found entry may take a target or a bid, which never opens a need: the open needs stay as
// worked out.
SHORTLIST_ENTRY* SHORTLIST_MANAGER::find_entry(const CLUB* club, const STAFF* person, int staff_entries, bool also_holder) {
  const SHORTLIST_ENTRY* e = static_cast<const SHORTLIST_MANAGER*>(this)->club_entries(club);
  return const_cast<SHORTLIST_ENTRY*>(entry_naming(e, person, staff_entries != 0, also_holder));
}

bool SHORTLIST_MANAGER::targets_player(const CLUB* club, const STAFF* person) const {
  return entry_naming(club_entries(club), person, false, false) != nullptr;
}

bool SHORTLIST_MANAGER::renewal_entry(const CLUB* club, const STAFF* person) {
  entry_asked_ = {club, person, targets_player(club, person)};
  return entry_asked_.answer;
}

int SHORTLIST_MANAGER::update_entry(const STAFF* person, const CLUB* club, int action, int scope) {
  if (!person) return 0;
  if (action == ENTRY_ACTION_LEFT && (!club || club == person->club)) {
    std::vector<TARGET_PAIR> clubs;
    get_interested_clubs(person, clubs, false, 3, false);
    for (const TARGET_PAIR& p : clubs) update_entry(person, club_of(p.club), ENTRY_ACTION_SEARCH_AGAIN, 2);
  }
  if (!club) return 1;
  if (action == ENTRY_ACTION_LOANED || (action != ENTRY_ACTION_LEFT && club != person->club))
    remove_target(person->id, club->id, !human(club));
  SHORTLIST_ENTRY* entries = club_entries(club);
  if (!entries) return 1;
  const DATE today = current_date;
  for (int i = 0; i < SHORTLIST_ENTRIES; ++i) {
    SHORTLIST_ENTRY& e = entries[i];
    if (!in_scope(e, scope)) continue;
    const bool target = e.target == person->id;
    if (!target && !(action == ENTRY_ACTION_LEFT && e.holder == person->id)) continue;
    switch (action) {
      case ENTRY_ACTION_SEARCH_AGAIN:
        e.target = e.offer = -1;
        if (e.holder == person->id) e.holder = -1;
        e.flags &= static_cast<uint8_t>(~0x01);
        search_entry(const_cast<CLUB*>(club), e);
        break;
      case ENTRY_ACTION_SIGNED:
      case ENTRY_ACTION_LOANED: {
        e.retry_date = today.add_days(static_cast<int16_t>(action == ENTRY_ACTION_SIGNED ? HOLD_DAYS : LOAN_HOLD_DAYS));
        e.holder = person->id;
        e.offer = -1;
        e.need_value = e.budget = 0;
        if (STAFF_CONTRACT* c = club_contract(person, club)) c->set_squad_status(e.role());
        states_[club->id].replan_days = RESTING_DAYS;
        ++states_written_;
        break;
      }
      case ENTRY_ACTION_DROPPED:
        e.target = e.offer = -1;
        e.retry_date = today.subtract_days(DROP_DAYS);
        if (e.holder == person->id) e.holder = -1;
        break;
      case ENTRY_ACTION_LEFT:
        if (e.holder == person->id) e.holder = -1;
        if (target) {
          e.target = e.offer = -1;
          e.retry_date = today.subtract_days(DROP_DAYS);
        }
        break;
      default: break;
    }
  }
  return 1;
}

void SHORTLIST_MANAGER::remove_target(int32_t person, int32_t club, bool computer_club) {
  const TARGET_PAIR pair{person, club};
  const bool a = erase_sorted(by_person_, pair, person_first);
  const bool b = erase_sorted(by_club_, pair, club_first);
  if (a && b && computer_club) {
    change_interest(staff_of(person), -1);
    interest_changed(staff_of(person));
  }
}

void SHORTLIST_MANAGER::add_target(const STAFF* person, const CLUB* club) {
  if (!person || !club) return;
  const TARGET_PAIR pair{person->id, club->id};
  auto it = std::lower_bound(by_person_.begin(), by_person_.end(), pair, person_first);
  if (it != by_person_.end() && *it == pair) return;
  by_person_.insert(it, pair);
  by_club_.insert(std::lower_bound(by_club_.begin(), by_club_.end(), pair, club_first), pair);
  if (!human(club)) {
    change_interest(person, 1);
    interest_changed(person);
  }
}

bool SHORTLIST_MANAGER::has_target(const STAFF* person, const CLUB* club) const {
  if (!person) return false;
  auto it = std::lower_bound(by_person_.begin(), by_person_.end(), TARGET_PAIR{person->id, club ? club->id : INT32_MIN},
                             person_first);
  return it != by_person_.end() && it->person == person->id && (!club || it->club == club->id);
}

bool SHORTLIST_MANAGER::has_target_ids(int32_t person, int32_t club) const {
  auto it = std::lower_bound(by_person_.begin(), by_person_.end(), TARGET_PAIR{person, club}, person_first);
  return it != by_person_.end() && *it == TARGET_PAIR{person, club};
}

void SHORTLIST_MANAGER::get_club_targets(const CLUB* club, std::vector<TARGET_PAIR>& out) const {
  if (!club) return;
  for (auto it = std::lower_bound(by_club_.begin(), by_club_.end(), TARGET_PAIR{INT32_MIN, club->id}, club_first);
       it != by_club_.end() && it->club == club->id; ++it)
    out.push_back(*it);
}

int SHORTLIST_MANAGER::interest_count(const STAFF* person) {
  if (!person || !db_staff_runtime || person->id < 0 || person->id >= db_staff_runtime_count) return 0;
  return db_staff_runtime[person->id].level_flags & INTEREST_BITS;
}

void SHORTLIST_MANAGER::get_interested_clubs(const STAFF* person, std::vector<TARGET_PAIR>& out, bool include_resting,
                                             int mode, bool human_only) {
  out.clear();
  if (!person) return;
  if (mode != 3) {
    const auto* own = reinterpret_cast<const STAFF*>(screen_manager.entry().manager);
    for (int h = HUMAN_SLOTS - 1; h >= 0; --h) {
      const STAFF* m = human_manager_record(h);
      if (!m || m->record_state == 0 || !m->club || (mode == 2 && m == own)) continue;
      if (market_services.is_on_scout_shortlist(person, m)) out.push_back({person->id, m->club->id});
    }
  }
  if (human_only) return;
  for (auto it = std::lower_bound(by_person_.begin(), by_person_.end(), TARGET_PAIR{person->id, INT32_MIN}, person_first);
       it != by_person_.end() && it->person == person->id; ++it) {
    const CLUB* club = club_of(it->club);
    if (!club || club == person->club) continue;
    const SHORTLIST_CLUB_STATE* s = state_of(club);
    SHORTLIST_ENTRY* e = find_entry(club, person, person->player ? 0 : 1, false);
    if (!e) e = club_entries(club);
    const int32_t budget = e ? e->budget : 0;
    if ((!include_resting && s && s->replan_days >= RESTING_DAYS) || person->value >= budget) continue;
    out.push_back(*it);
  }
}

void SHORTLIST_MANAGER::refresh_person(const STAFF* person, bool clear_bids) {
  std::vector<TARGET_PAIR> clubs;
  get_interested_clubs(person, clubs, true, 3, false);
  for (const TARGET_PAIR& p : clubs) {
    states_[p.club].replan_days = RESTING_DAYS;
    ++states_written_;
    if (!clear_bids) continue;
    SHORTLIST_ENTRY* e = club_entries(club_of(p.club));
    for (int i = 0; e && i < SHORTLIST_ENTRIES; ++i)
      if (e[i].target == person->id) e[i].offer = -1;
  }
}

void SHORTLIST_MANAGER::clear_offers_for_person(const CLUB* club, const STAFF* person) {
  const SHORTLIST_CLUB_STATE* s = state_of(club);
  SHORTLIST_ENTRY* e = club_entries(club);
  if (!s || s->state != 1 || !e || !person) return;
  for (int i = 0; i < SHORTLIST_ENTRIES; ++i)
    if (e[i].target == person->id) e[i].offer = -1;
}

void SHORTLIST_MANAGER::mark_rival_interest(const STAFF* person, const CLUB* club,
                                            const std::shared_ptr<std::vector<int32_t>>& offers) {
  std::vector<TARGET_PAIR> clubs;
  get_interested_clubs(person, clubs, false, 1, false);
  TRANSFER_MANAGER* market = current_transfer_manager;
  for (const TARGET_PAIR& p : clubs) {
    const CLUB* rival = club_of(p.club);
    SHORTLIST_ENTRY* e = nullptr;
    if (offers && !offers->empty()) {
      bool own = false;
      int job = JOB_PLAYER;
      for (int32_t id : *offers) {
        const TRANSFER_OFFER* o = market ? market->get_offer_slot(id) : nullptr;
        if (!o) continue;
        own = own || o->club_id == p.club;
        job = o->job;
      }
      if (own) continue;
      e = find_entry(rival, person, job_is_playing(job) ? 0 : 1, false);
    } else {
      if (rival == club) continue;
      e = find_entry(rival, person, 0, false);
      if (!e) e = find_entry(rival, person, 1, false);
    }
    if (!e) return;
    e->flags |= 0x20;
  }
}

int SHORTLIST_MANAGER::count_open_bids(const CLUB* club, int kind) {
  // A count that clears nothing leaves the club's open needs as they were worked out.
  SHORTLIST_ENTRY* e = entries_to_weigh(club);
  const SHORTLIST_CLUB_STATE* s = state_of(club);
  if (!e) return 0;
  const STAFF* manager = club->manager;
  const bool settled_human = s->state == 2 && human_controls_club(club, 1, 0) && manager &&
                             current_date.days_since(manager->club_joined) > MANAGER_SETTLED_DAYS;
  int count = 0;
  for (int i = 0; i < SHORTLIST_ENTRIES; ++i) {
    if (e[i].target < 0 || e[i].offer < 0 || (kind != -1 && e[i].kind != kind)) continue;
    const STAFF* target = staff_of(e[i].target);
    if (settled_human && current_transfer_manager && target &&
        current_transfer_manager->get_person_offers(target->id, nullptr, false) == 0) {
      e[i].target = e[i].offer = -1;
      needs_changed(club);
      continue;
    }
    ++count;
  }
  return count;
}

void SHORTLIST_MANAGER::drop_lost_targets(const CLUB* club) {
  SHORTLIST_ENTRY* e = club_entries(club);
  for (int i = 0; e && i < SHORTLIST_ENTRIES; ++i) {
    if (e[i].target < 0) continue;
    const STAFF* target = staff_of(e[i].target);
    if (!target) {
      e[i].target = -1;
      continue;
    }
    const STAFF_CONTRACT* c = club_contract(target, club);
    const bool under_contract = c && c->contract_type() != CONTRACT_TRIAL;
    if (!under_contract && target->club != club && e[i].offer < 0)
      update_entry(target, club, ENTRY_ACTION_DROPPED, e[i].is_player() ? 0 : 1);
  }
}

void SHORTLIST_MANAGER::reset_club(CLUB* club) {
  SHORTLIST_CLUB_STATE* s = club_state(club);
  if (!s || club_is_national_side(club)) return;
  drop_lost_targets(club);
  std::vector<TARGET_PAIR> pairs;
  get_club_targets(club, pairs);
  for (const TARGET_PAIR& p : pairs) remove_target(p.person, p.club, !human(club));
  assess_club(*s, club, false, true);
  if (!human(club)) allocate_budget(club);
  if (!current_contract_manager) return;
  const bool human_club = human(club);
  STAFF* manager = club->manager;
  const int h = staff_human_index(manager);
  const bool away = human_club && h >= 0 && game_services.manager_on_holiday && game_services.manager_on_holiday(h) &&
                    game_hooks.human_get_holiday_option && game_hooks.human_get_holiday_option(0, manager);
  for (STAFF* p : club->squad) {
    if (!p) continue;
    const STAFF_CONTRACT* c = club_contract(p, club);
    if (away && !(c && (c->listing & LISTING_VALUE_REVIEW))) continue;
    p->value = current_contract_manager->get_player_value(p, club, 0, -1, human_club ? 1 : 0);
    current_contract_manager->watch(p);
  }
}

int16_t SHORTLIST_MANAGER::update_recorded_reputation(const CLUB* club) {
  SHORTLIST_CLUB_STATE* s = club_state(club);
  if (!s) return 0;
  auto narrow = [](double v) { return static_cast<int16_t>(static_cast<int32_t>(v)); };
  int16_t r = narrow(club->attendance / 10 + 4500);
  const STAFF* manager = club->manager;
  if (!human_controls_club(club, 1, 0) && manager && manager->non_player)
    r = narrow(r * (1 + (manager->ambition - manager->non_player->business_acumen) * 0.0125));
  const STAFF* chairman = club->chairman;
  if (chairman && chairman->non_player) {
    r = narrow(r * (1 + (chairman->ambition - chairman->non_player->business_acumen) / 60.0));
    r = narrow(r * (1 + (chairman->non_player->resources - 10) * 0.025));
  }
  r = std::min<int16_t>(std::max(r, club->reputation), 10000);
  // A staff rating reads the recorded reputation of the club that wants him and of his own.
  if (r != s->recorded_reputation) staff_ratings_.forget();
  s->recorded_reputation = r;
  return r;
}

int SHORTLIST_MANAGER::clear_listing_flag(const STAFF* person) {
  STAFF_CONTRACT* c = current_contract_manager ? current_contract_manager->get_contract(person) : nullptr;
  if (!c) return 0;
  c->listing &= static_cast<uint8_t>(~LISTED_BY_CLUB);
  return 1;
}

int SHORTLIST_MANAGER::set_loan_listing_flag(const STAFF* person) {
  STAFF_CONTRACT* c = current_contract_manager ? current_contract_manager->get_contract(person) : nullptr;
  if (!c) return 0;
  c->listing |= LISTED_FOR_LOAN;
  return 1;
}

int SHORTLIST_MANAGER::clear_offer_flag(const STAFF* person) {
  STAFF_CONTRACT* c = current_contract_manager ? current_contract_manager->get_contract(person) : nullptr;
  if (!c) return 0;
  c->listing &= static_cast<uint8_t>(~LISTED_FOR_LOAN);
  return 1;
}

// ---- the market's short forms ----

int SHORTLIST_MANAGER::get_interested_clubs(const STAFF* person, bool human_only, bool, bool, CLUB** out, int capacity) {
  std::vector<TARGET_PAIR> pairs;
  get_interested_clubs(person, pairs, true, 0, human_only);
  int n = 0;
  for (const TARGET_PAIR& p : pairs) {
    CLUB* club = club_of(p.club);
    if (!club || n >= capacity || std::find(out, out + n, club) != out + n) continue;
    out[n++] = club;
  }
  return n;
}

int SHORTLIST_MANAGER::entry_flags(const CLUB* club, const STAFF* person, bool non_player) {
  const SHORTLIST_ENTRY* e = find_entry(club, person, non_player ? 1 : 0, false);
  return e ? e->flags : -1;
}

void SHORTLIST_MANAGER::link_offer(const CLUB* club, const STAFF* person, int32_t offer_id) {
  if (SHORTLIST_ENTRY* e = find_entry(club, person, person && !person->player ? 1 : 0, false)) e->offer = offer_id;
}
