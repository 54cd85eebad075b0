// The careers manager's object: its lists, the retirement state of each person, the retirement
// list's order and operations, and the module with the services it fills.
#include "code/retirements/player_regen.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/staff_runtime.h"
#include "framework/game_entry.h"
#include "framework/utils.h"

PLAYER_REGEN* player_regen_data = nullptr;

namespace {
constexpr int SEED_NON_PLAYERS = 10;
constexpr uint8_t STATE_MASK = 0x30;
constexpr int STATE_SHIFT = 4;

// The key date of the retirement order: the announcement while it lies ahead, else the retirement.
const DATE& key_date(const RETIREMENT_ENTRY& e) { return e.announce < current_date ? e.retire : e.announce; }

bool retirement_before(const RETIREMENT_ENTRY& a, const RETIREMENT_ENTRY& b) {
  const DATE& ka = key_date(a);
  const DATE& kb = key_date(b);
  if (ka.year != kb.year) return ka.year < kb.year;
  if (ka.day != kb.day) return ka.day < kb.day;
  if (a.staff_id != b.staff_id) return a.staff_id < b.staff_id;
  // The same person listed twice: an order of their own, so that any way of sorting agrees.
  if (a.retire != b.retire) return a.retire < b.retire;
  if (a.announce != b.announce) return a.announce < b.announce;
  return a.reason != b.reason ? a.reason < b.reason : a.announced < b.announced;
}

bool same_entry(const RETIREMENT_ENTRY& a, const RETIREMENT_ENTRY& b) {
  return a.staff_id == b.staff_id && a.club_id == b.club_id && a.announce == b.announce && a.retire == b.retire &&
         a.reason == b.reason && a.announced == b.announced;
}
}  // namespace

PLAYER_REGEN::PLAYER_REGEN(const char* archive) {
  retirements_.reserve(REGEN_LIST_GROWTH);
  count_listed();
  regens_.reserve(REGEN_LIST_GROWTH);
  build_nation_club_lists();
  if (archive) {
    load_from_disk(archive);
    return;
  }
  plan_initial_retirements();
  // The ten last non-player records nobody holds start the spare pool.
  std::vector<bool> held(static_cast<size_t>(std::max(db_non_player_count, 0)), false);
  for (int32_t i = 0; i < db_staff_count; ++i) {
    const NON_PLAYER* np = db_staff[i].non_player;
    if (np && np >= db_non_players && np < db_non_players + db_non_player_count)
      held[static_cast<size_t>(np - db_non_players)] = true;
  }
  for (int32_t id = db_non_player_count - 1; id >= 0 && spare_non_players_.size() < SEED_NON_PLAYERS; --id)
    if (!held[static_cast<size_t>(id)]) spare_non_players_.push_back({id, -1, -1, -1});
}

int PLAYER_REGEN::get_retirement_state(const STAFF* s) {
  if (!s || !db_staff_runtime || s->id < 0 || s->id >= db_staff_runtime_count) return RETIREMENT_NONE;
  return (db_staff_runtime[s->id].level_flags & STATE_MASK) >> STATE_SHIFT;
}

void PLAYER_REGEN::set_retirement_state(const STAFF* s, int state) {
  if (!s || !db_staff_runtime || s->id < 0 || s->id >= db_staff_runtime_count) return;
  uint8_t& flags = db_staff_runtime[s->id].level_flags;
  const auto now = static_cast<uint8_t>((flags & ~STATE_MASK) | ((state << STATE_SHIFT) & STATE_MASK));
  if (now == flags) return;
  flags = now;
  // Whether staff searches may take him hangs on the state: the market hears of it.
  staff_club_standing_changed(s);
}

RETIREMENT_ENTRY* PLAYER_REGEN::find_retirement(const STAFF* s, bool injury) {
  if (!s) return nullptr;
  for (RETIREMENT_ENTRY& e : retirements_) {
    if (e.staff_id != s->id) continue;
    if (injury ? e.reason == RETIRE_INJURY : e.announced != 0) return &e;
    return nullptr;
  }
  return nullptr;
}

bool PLAYER_REGEN::is_listed(const STAFF* s) const {
  return s && s->id >= 0 && static_cast<size_t>(s->id) < listed_.size() && listed_[static_cast<size_t>(s->id)] != 0;
}

void PLAYER_REGEN::count_listed() {
  listed_.assign(static_cast<size_t>(std::max(db_staff_count, 0)), 0);
  for (const RETIREMENT_ENTRY& e : retirements_)
    if (e.staff_id >= 0 && static_cast<size_t>(e.staff_id) < listed_.size()) ++listed_[static_cast<size_t>(e.staff_id)];
}

void PLAYER_REGEN::erase_retirement(size_t at) {
  const int32_t id = retirements_[at].staff_id;
  if (at < sorted_count_) --sorted_count_;
  if (id >= 0 && static_cast<size_t>(id) < listed_.size() && listed_[static_cast<size_t>(id)] > 0)
    --listed_[static_cast<size_t>(id)];
  retirements_.erase(retirements_.begin() + static_cast<std::ptrdiff_t>(at));
}

void PLAYER_REGEN::add_injury_retirement(STAFF* s, int days) {
  if (!s || s->id < 0 || s->id >= db_staff_count - 16) return;
  for (size_t i = retirements_.size(); i-- > 0;)
    if (retirements_[i].staff_id == s->id) erase_retirement(i);
  const int half = static_cast<int16_t>(days) / 2;
  const DATE when = current_date.add_days(static_cast<int16_t>(1 + utils_random(half)));
  add_retirement({s->id, s->club ? s->club->id : -1, when, when, RETIRE_INJURY, 0});
}

void PLAYER_REGEN::add_retirement(const RETIREMENT_ENTRY& entry) {
  if (entry.staff_id < 0 || entry.staff_id >= db_staff_count) return;
  if (listed_.size() != static_cast<size_t>(db_staff_count)) count_listed();
  if (listed_[static_cast<size_t>(entry.staff_id)] < UINT8_MAX) ++listed_[static_cast<size_t>(entry.staff_id)];
  retirements_.push_back(entry);
  unsorted_ = true;
}

void PLAYER_REGEN::remove_retirement(const RETIREMENT_ENTRY& entry) {
  const auto at = std::find_if(retirements_.begin(), retirements_.end(),
                               [&](const RETIREMENT_ENTRY& e) { return same_entry(e, entry); });
  if (at != retirements_.end()) erase_retirement(static_cast<size_t>(at - retirements_.begin()));
}

void PLAYER_REGEN::sort_retirements() {
  std::sort(retirements_.begin(), retirements_.end(), retirement_before);
  sorted();
}

// The list is in order today: what can next change it.
void PLAYER_REGEN::sorted() {
  unsorted_ = false;
  sorted_on_ = current_date;
  sorted_count_ = retirements_.size();
  next_key_change_ = DATE::from_day_of_year(0, INT16_MAX);
  for (const RETIREMENT_ENTRY& e : retirements_)
    if (!(e.announce < current_date) && e.announce < next_key_change_) next_key_change_ = e.announce;
}

void PLAYER_REGEN::keep_sorted() {
  if (!unsorted_ && !(next_key_change_ < current_date) && sorted_count_ == retirements_.size()) return;
  if (unsorted_ && sorted_count_ == 0) {
    sort_retirements();
    return;
  }
  // The entries still in place keep their order; those appended since the last sort and those
  // whose announcement date has passed since (their key is now their retirement date) are sorted
  // apart and merged in.
  std::vector<RETIREMENT_ENTRY> kept, moved;
  kept.reserve(retirements_.size());
  for (size_t i = 0; i < retirements_.size(); ++i) {
    const RETIREMENT_ENTRY& e = retirements_[i];
    const bool key_changed = e.announce < current_date && !(e.announce < sorted_on_);
    (i >= sorted_count_ || key_changed ? moved : kept).push_back(e);
  }
  std::sort(moved.begin(), moved.end(), retirement_before);
  retirements_.clear();
  std::merge(kept.begin(), kept.end(), moved.begin(), moved.end(), std::back_inserter(retirements_), retirement_before);
  sorted();
}

void PLAYER_REGEN::sort_regens() {
  std::sort(regens_.begin(), regens_.end(), [](const REGEN_ENTRY& a, const REGEN_ENTRY& b) {
    if (a.date.year != b.date.year) return a.date.year < b.date.year;
    if (a.date.day != b.date.day) return a.date.day < b.date.day;
    return a.staff_id < b.staff_id;
  });
}

void PLAYER_REGEN::build_nation_club_lists() {
  nation_clubs_.assign(static_cast<size_t>(std::max(db_nation_count, 0)), {});
  clubs_by_nation_.assign(static_cast<size_t>(std::max(db_nation_count, 0)), {});
  const int32_t ordinary = db_club_count - db_nation_club_count;
  for (int32_t i = 0; i < ordinary; ++i) {
    CLUB& c = db_clubs[i];
    if (c.nation && c.nation->id >= 0 && c.nation->id < db_nation_count)
      clubs_by_nation_[static_cast<size_t>(c.nation->id)].push_back(&c);
    if (!c.nation || !c.nation->continent || !c.division) continue;
    if (std::strcmp(c.name, "MLS All Stars East") == 0 || std::strcmp(c.name, "MLS All Stars West") == 0) continue;
    if ((c.nation->flags & 0x03) && c.reputation > 2) continue;
    const int32_t n = c.nation->id;
    if (n >= 0 && n < db_nation_count) nation_clubs_[static_cast<size_t>(n)].push_back(&c);
  }
}
