// The scout manager: the searches of the 16 human slots and their screen state, the requests to
// assess a person (sorted, searched by club and person), who may be scouted, the Evening pass
// over the requests that are due, and the searches' look at every played match.
#include "code/scouts/scout_manager.h"

#include <algorithm>
#include <cstdio>

#include "code/club/finance_manager.h"
#include "code/club/finance_record.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/game/loop.h"
#include "code/search/watched_player.h"
#include "framework/byte_list.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"
#include "framework/utils.h"

SCOUT_MANAGER* current_scout_manager = nullptr;

namespace {
constexpr int LOOK_AHEAD_DAYS = 14;
constexpr int DUE_DAYS = 30;
constexpr int EXPIRY_DAYS = 365;
constexpr int MOST_WATCHES = 3;
constexpr int MOST_SCOUTS = 3;
constexpr int ASSESS_OFFSET = -1000;
constexpr int64_t SCOUTING_ABROAD_BALANCE = 1000000;
constexpr int16_t SCOUTING_ABROAD_REPUTATION = 5000;
constexpr int SQUAD_UNDEFINED = 0, SQUAD_YOUNGSTER = 6, SQUAD_NOT_NEEDED = 7;
constexpr uint8_t ACTIVE = 1;
constexpr int EVENING = 2;

bool report_before(const SCOUT_REPORT& a, const SCOUT_REPORT& b) {
  return a.person_id != b.person_id ? a.person_id < b.person_id : a.club_id < b.club_id;
}

STAFF* staff_at(int32_t id) { return id >= 0 && id < db_staff_count ? &db_staff[id] : nullptr; }
CLUB* club_at(int32_t id) { return id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr; }

const STAFF* served_manager() { return reinterpret_cast<const STAFF*>(screen_manager.entry().manager); }

// The side of the fixture the person plays for: his club or national side, home first.
CLUB* side_for(const STAFF& p, const FIXTURE& f) {
  for (CLUB* side : {f.home, f.away})
    if (side && (side == p.club || side == p.national_side)) return side;
  return nullptr;
}
}  // namespace

DATE scout_long_past_date() { return DATE::from_day_month_year(27, 4, 1969); }

NATION* scout_target_nation(const STAFF* person) {
  if (!person) return nullptr;
  if (person->club && person->club->nation) return person->club->nation;
  return person->nation;
}

SCOUT_MANAGER::SCOUT_MANAGER(const char* archive) {
  if (archive && load_from_disk(archive)) return;
  fresh();
}

SCOUT_MANAGER::~SCOUT_MANAGER() {
  for (PLAYER_SEARCH& s : searches_) s.clear_results(true);
}

void SCOUT_MANAGER::fresh() {
  for (PLAYER_SEARCH& s : searches_) s.clear_results(true);
  searches_.assign(SCOUT_SEARCH_COUNT, PLAYER_SEARCH{});
  reports_.clear();
  for (int m = 0; m < SCOUT_SLOTS; ++m) {
    selected_[m] = 1;
    compare_first_[m] = compare_second_[m] = nullptr;
    for (int s = 0; s < SEARCHES_PER_SLOT; ++s) {
      PLAYER_SEARCH& search = searches_[static_cast<size_t>(m * SEARCHES_PER_SLOT + s)];
      search.set_owner(db_staff_count - SCOUT_SLOTS + m);
      search.set_slot(s);
      search.set_kind(s == 0 ? SEARCH_SHORT_LIST : s == 1 ? SEARCH_PLAYERS : s == 2 ? SEARCH_STAFF : SEARCH_SCOUT);
      char name[50];
      format_search_name(s, name, sizeof name);
      search.set_name(name);
    }
  }
}

int SCOUT_MANAGER::slot_of(const STAFF* manager) const {
  if (!manager) manager = served_manager();
  if (!manager) return -1;
  const int slot = manager->id - (db_staff_count - SCOUT_SLOTS);
  return slot >= 0 && slot < SCOUT_SLOTS ? slot : -1;
}

STAFF* SCOUT_MANAGER::manager_of(int slot) const { return staff_at(db_staff_count - SCOUT_SLOTS + slot); }

PLAYER_SEARCH* SCOUT_MANAGER::search_at(int slot, int index) {
  const size_t i = static_cast<size_t>(slot * SEARCHES_PER_SLOT + index);
  return slot >= 0 && index >= 0 && index < SEARCHES_PER_SLOT && i < searches_.size() ? &searches_[i] : nullptr;
}

PLAYER_SEARCH* SCOUT_MANAGER::get_search(int slot, const STAFF* manager) {
  const int m = slot_of(manager);
  PLAYER_SEARCH* s = slot >= 0 && slot < SEARCHES_PER_SLOT && m >= 0 ? search_at(m, slot) : nullptr;
  if (!s) ERROR_REPORT();
  return s;
}

const WATCHED_PLAYER* SCOUT_MANAGER::get_search_result(const STAFF* person) {
  const int m = slot_of(nullptr);
  if (!person || !person->club || m < 0) return nullptr;
  for (int i = 0; i < SEARCHES_PER_SLOT; ++i) {
    const PLAYER_SEARCH* s = search_at(m, i);
    if (s && s->watched_club() == person->club->id && s->record.club_watch != 0)
      return player_search_club_watch_entry(*s, person);
  }
  return nullptr;
}

int SCOUT_MANAGER::format_search_name(int slot, char* buffer, int length) {
  if (slot < 0 || slot >= SEARCHES_PER_SLOT || !buffer || length < 50) {
    ERROR_REPORT();
    return 0;
  }
  const auto n = static_cast<size_t>(length);
  if (slot == 0) lang_format(buffer, n, "Short List");
  else if (slot == 1) lang_format(buffer, n, "Player Search");
  else if (slot == 2) lang_format(buffer, n, "Staff Search");
  else lang_format(buffer, n, "Scout #<%d - number>", slot - 2);
  return 1;
}

int SCOUT_MANAGER::get_selected_search(const STAFF* manager) {
  const int m = slot_of(manager);
  if (m < 0) {
    ERROR_REPORT();
    return 255;
  }
  return selected_[m];
}

void SCOUT_MANAGER::set_selected_search(int index, const STAFF* manager) {
  const int m = slot_of(manager);
  if (m < 0 || index < 0 || index >= SEARCHES_PER_SLOT) {
    ERROR_REPORT();
    return;
  }
  selected_[m] = static_cast<uint8_t>(index);
}

void SCOUT_MANAGER::set_compare_person(STAFF* person, int kind, const STAFF* manager) {
  const int m = slot_of(manager);
  if (m < 0) {
    ERROR_REPORT();
    return;
  }
  STAFF*& mine = kind == 1 ? compare_first_[m] : compare_second_[m];
  STAFF*& other = kind == 1 ? compare_second_[m] : compare_first_[m];
  if (person && other == person) std::swap(mine, other);
  else mine = person;
}

STAFF* SCOUT_MANAGER::get_manager_pointer(int kind) {
  const int m = slot_of(nullptr);
  if (m < 0) return nullptr;
  return kind == 1 ? compare_first_[m] : compare_second_[m];
}

bool SCOUT_MANAGER::is_on_shortlist(const STAFF* person, const STAFF* manager) {
  const int m = slot_of(manager);
  return m >= 0 && search_at(m, 0)->shortlist_contains(person);
}

int SCOUT_MANAGER::add_to_shortlist(const STAFF* person, const STAFF* manager) {
  const int m = slot_of(manager);
  if (m < 0 || !person) return 0;
  search_at(m, 0)->shortlist_add(person);
  return 1;
}

int SCOUT_MANAGER::remove_from_shortlist(const STAFF* person, const STAFF* manager) {
  const int m = slot_of(manager);
  if (m < 0 || !person) return 0;
  search_at(m, 0)->shortlist_remove(person);
  return 1;
}

int SCOUT_MANAGER::update_scouts(const STAFF* manager) {
  const int m = manager ? slot_of(manager) : -1;
  if (m < 0) {
    ERROR_REPORT();
    return 0;
  }
  const CLUB* club = manager->club;
  for (int s = 0; s < SEARCHES_PER_SLOT; ++s) {
    PLAYER_SEARCH& search = *search_at(m, s);
    const STAFF* scout = search.kind() == SEARCH_SCOUT ? search.get_scout() : nullptr;
    if (scout && (!club || scout->club != club || scout->club_job != JOB_SCOUT)) search.set_scout(nullptr);
  }
  if (!club) return 1;
  for (const STAFF* scout : club->scouts) {
    if (!scout) continue;
    PLAYER_SEARCH* free_search = nullptr;
    bool assigned = false;
    for (int s = 0; s < SEARCHES_PER_SLOT && !assigned; ++s) {
      PLAYER_SEARCH& search = *search_at(m, s);
      if (search.kind() != SEARCH_SCOUT) continue;
      const STAFF* has = search.get_scout();
      assigned = has == scout;
      if (!has && !free_search) free_search = &search;
    }
    if (!assigned && free_search) free_search->set_scout(scout);
  }
  return 1;
}

void SCOUT_MANAGER::clear_searches(const STAFF* manager) {
  const int m = slot_of(manager);
  if (m < 0) return;
  for (int s = 0; s < SEARCHES_PER_SLOT; ++s) search_at(m, s)->clear_results(true);
}

// ---- requests ----

void SCOUT_MANAGER::sort_reports() { std::sort(reports_.begin(), reports_.end(), report_before); }

int SCOUT_MANAGER::find_report(int32_t club_id, int32_t person_id) const {
  const SCOUT_REPORT key{club_id, person_id, DATE(), 0};
  const auto at = std::lower_bound(reports_.begin(), reports_.end(), key, report_before);
  return at != reports_.end() && at->club_id == club_id && at->person_id == person_id
             ? static_cast<int>(at - reports_.begin())
             : -1;
}

namespace {
const CLUB* club_or_served(const CLUB* club) {
  if (club) return club;
  const STAFF* m = served_manager();
  return m ? m->club : nullptr;
}
}  // namespace

void SCOUT_MANAGER::add_report(const STAFF* person, const CLUB* club) {
  club = club_or_served(club);
  if (!person || !club) return;
  reports_.push_back({club->id, person->id, current_date, 0});
  sort_reports();
}

void SCOUT_MANAGER::remove_report(const STAFF* person, const CLUB* club) {
  club = club_or_served(club);
  if (!person || !club) return;
  const int at = find_report(club->id, person->id);
  if (at >= 0) reports_.erase(reports_.begin() + at);
}

bool SCOUT_MANAGER::has_report(const STAFF* person, const CLUB* club, bool before_today) {
  club = club_or_served(club);
  if (!person || !club) return false;
  const int at = find_report(club->id, person->id);
  if (at < 0) return false;
  const SCOUT_REPORT& r = reports_[static_cast<size_t>(at)];
  return r.watch_count < MOST_WATCHES && (!before_today || r.date < current_date);
}

void SCOUT_MANAGER::mark_report_watched(const STAFF* person, const CLUB* club) {
  if (!person || !club) return;
  const int at = find_report(club->id, person->id);
  if (at < 0) return;
  SCOUT_REPORT& r = reports_[static_cast<size_t>(at)];
  r.date = scout_long_past_date();
  ++r.watch_count;
}

bool SCOUT_MANAGER::list_club_reports(const CLUB* club, std::vector<STAFF>* out) const {
  if (out) out->clear();
  bool any = false;
  for (const SCOUT_REPORT& r : reports_) {
    if (!club || r.club_id != club->id) continue;
    any = true;
    if (const STAFF* p = staff_at(r.person_id); p && out) out->push_back(*p);
  }
  return any;
}

bool SCOUT_MANAGER::can_scout_abroad(const NATION* nation, const CLUB* club) {
  club = club_or_served(club);
  if (!club) {
    ERROR_REPORT();
    return false;
  }
  const CLUB_FINANCE* money = current_finance_manager ? current_finance_manager->get_club_finance(club) : nullptr;
  const bool other_region = !nation || !club->nation || club->nation->national_character != nation->national_character;
  return !(money && money->balance < SCOUTING_ABROAD_BALANCE && club->reputation < SCOUTING_ABROAD_REPUTATION && other_region);
}

int SCOUT_MANAGER::scouting_status(const STAFF* person, const CLUB* club) {
  club = club_or_served(club);
  if (has_report(person, club)) return SCOUTING_ALREADY;
  const NATION* nation = scout_target_nation(person);
  if (!nation || !club) return SCOUTING_NO_SCOUTS;
  const int m = slot_of(club->manager);
  bool any_scout = false;
  for (int s = 0; m >= 0 && s < SEARCHES_PER_SLOT; ++s) {
    const PLAYER_SEARCH& search = *search_at(m, s);
    if (search.kind() != SEARCH_SCOUT || !search.get_scout()) continue;
    any_scout = true;
    if (search.covers_nation(nation)) return SCOUTING_COVERED;
  }
  if (!any_scout) return SCOUTING_NO_SCOUTS;
  return can_scout_abroad(nation, club) ? SCOUTING_WHEN_AVAILABLE : SCOUTING_TOO_DEAR;
}

// ---- the Evening ----

bool SCOUT_MANAGER::request_done(const SCOUT_REPORT& r, const DATE& look_ahead, std::vector<SCOUT_OBSERVATION>& seen) {
  CLUB* club = club_at(r.club_id);
  STAFF* person = staff_at(r.person_id);
  if (!club || !person || !human_controls_club(club, 1, 1)) return true;
  if (person->club == club) return true;
  if (game_services.main_contract_club && game_services.main_contract_club(person) == club->id) return true;
  const int32_t age = current_date.days_since(r.date);
  if (age > EXPIRY_DAYS || r.watch_count >= MOST_WATCHES) return true;
  if (age <= DUE_DAYS) return false;
  if (staff_injury_state(person) == 2) return true;
  const NATION* nation = scout_target_nation(person);
  if (!nation) return false;
  bool now = !person->club;
  if (!now) {
    const int last = game_services.club_contract_last_byte ? game_services.club_contract_last_byte(person, person->club) : -1;
    const int status = last < 0 ? SQUAD_UNDEFINED : last >> 4;
    now = status == SQUAD_UNDEFINED || status == SQUAD_YOUNGSTER || status == SQUAD_NOT_NEEDED;
  }
  if (!now && fixture_calendar &&
      fixture_calendar->collect_fixtures(current_date, look_ahead, person->club->id, nullptr, -1, -2, -1) > 0)
    return false;  // the scouts will see him at that match
  const int m = slot_of(club->manager);
  int scouts = 0;
  for (int s = 0; m >= 0 && s < SEARCHES_PER_SLOT && scouts < MOST_SCOUTS; ++s) {
    PLAYER_SEARCH& search = *search_at(m, s);
    if (!search.covers_nation(nation)) continue;
    ++scouts;
    SCOUT_OBSERVATION o{};
    search.evaluate_person(person, &o, ASSESS_OFFSET, OBSERVATION_REQUESTED, nullptr, nullptr, 0);
    if (o.kind >= 0) seen.push_back(o);
  }
  return true;
}

int SCOUT_MANAGER::process_day() {
  if (time_of_day != EVENING) return 0;
  const DATE look_ahead = current_date.add_days(LOOK_AHEAD_DAYS);
  std::vector<SCOUT_OBSERVATION> seen;
  for (size_t i = 0; i < reports_.size();) {
    if (!request_done(reports_[i], look_ahead, seen)) {
      ++i;
      continue;
    }
    reports_[i] = reports_.back();
    reports_.pop_back();
  }
  post_observations(seen);
  sort_reports();
  for (int m = SCOUT_SLOTS - 1; m >= 0; --m) {
    const STAFF* manager = manager_of(m);
    if (!manager || manager->record_state != ACTIVE) continue;
    for (int s = 0; s < SEARCHES_PER_SLOT; ++s) search_at(m, s)->daily_step();
  }
  return 1;
}

int SCOUT_MANAGER::process_match(const FIXTURE* fixture, const MATCH_RECORD* record) {
  std::vector<SCOUT_OBSERVATION> seen;
  for (int m = SCOUT_SLOTS - 1; m >= 0 && fixture; --m) {
    const STAFF* manager = manager_of(m);
    if (!manager || manager->record_state != ACTIVE) continue;
    // The searches watch in a random order; while they see nothing of a match, in slot order,
    // without drawing from the game's sequence.
    bool visited[SEARCHES_PER_SLOT] = {};
    for (int n = 0; n < SEARCHES_PER_SLOT; ++n) {
      int s = n;
      if (PLAYER_SEARCH::watches_matches) {
        s = utils_random(SEARCHES_PER_SLOT);
        while (visited[s]) s = utils_random(SEARCHES_PER_SLOT);
      }
      visited[s] = true;
      PLAYER_SEARCH& search = *search_at(m, s);
      const CLUB* club = manager->club;
      if (search.next_opposition() && fixture->home_first_team && fixture->away_first_team && club &&
          (club == fixture->home || club == fixture->away))
        search.setup(-1, -1, -1, 0, 1);
      search.watch_match(fixture, record, &seen);
    }
  }
  post_observations(seen);
  return 1;
}

bool SCOUT_MANAGER::fixture_interests_scouts(const FIXTURE* f) {
  if (!f || f->comp_id < 0) return false;
  if (reports_.empty() && scout_watched_clubs.empty()) return false;
  for (int32_t watched : scout_watched_clubs)
    if (watched == f->home_id || watched == f->away_id) return true;
  for (const SCOUT_REPORT& r : reports_) {
    const STAFF* p = staff_at(r.person_id);
    CLUB* side = p ? side_for(*p, *f) : nullptr;
    if (!side) continue;
    if (!club_is_national_side(side) && game_services.needs_work_permit && game_services.needs_work_permit(p, side, false))
      continue;
    if (staff_injury_state(p) == 2) continue;
    if (game_services.is_suspended && game_services.is_suspended(p, f->comp_id)) continue;
    if (game_services.away_with_national_squad && game_services.away_with_national_squad(p, current_date, side)) continue;
    if (game_services.ineligible_for_fixture && game_services.ineligible_for_fixture(p, f)) continue;
    return true;
  }
  return false;
}
