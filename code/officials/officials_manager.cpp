// The officials manager in play: the referee each fixture gets, the marks of his matches, the
// new season of a division's referees and the figures the statistics screen reads.
#include "code/officials/officials_manager.h"

#include <algorithm>
#include <new>

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/comp/league_services.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/name_ranges.h"
#include "code/match/match_services.h"
#include "code/match_day/match_official.h"
#include "code/game/saved_entry.h"
#include "framework/date.h"
#include "framework/game_entry.h"
#include "framework/utils.h"

OFFICIALS_MANAGER* officials_manager_data = nullptr;

namespace {

constexpr int32_t SIMULATED_COMP_ID = -2;

int32_t nation_index(const NATION* nation) {
  return nation && nation->id >= 0 && nation->id < db_nation_count ? nation->id : -1;
}

const NATION* club_nation(const CLUB* club) { return club ? club->nation : nullptr; }

bool international(const COMP& comp) {
  return comp.scope == COMP_SCOPE_INTERNATIONAL || comp.scope == COMP_SCOPE_NATIONAL_TEAMS;
}

// The first nation of the record, the home club and the away club that is set; a random nation
// when none is.
int32_t fixture_nation(const NATION* first, const FIXTURE& fixture) {
  for (const NATION* n : {first, club_nation(fixture.home), club_nation(fixture.away)})
    if (nation_index(n) >= 0) return n->id;
  return utils_random(db_nation_count);
}

const CONTINENT* nation_continent(const NATION* nation) { return nation ? nation->continent : nullptr; }

// The continent of an international fixture: its competition's, else the home or away club
// nation's, else a random one.
const CONTINENT* fixture_continent(const CLUB_COMP* record, const FIXTURE& fixture) {
  const CONTINENT* record_continent = record ? record->continent : nullptr;
  for (const CONTINENT* c : {record_continent, nation_continent(club_nation(fixture.home)),
                             nation_continent(club_nation(fixture.away))})
    if (c) return c;
  const int32_t drawn = utils_random(db_continent_count);
  return db_continents && drawn >= 0 && drawn < db_continent_count ? &db_continents[drawn] : nullptr;
}

// A nation of the continent that is neither side's, walking the nations from a random start; the
// start itself when none is.
int32_t neutral_nation(const CONTINENT* continent, const FIXTURE& fixture) {
  const int32_t start = utils_random(db_nation_count);
  const NATION* home = club_nation(fixture.home);
  const NATION* away = club_nation(fixture.away);
  for (int32_t step = 0; step < db_nation_count; ++step) {
    const NATION& n = db_nations[(start + step) % db_nation_count];
    if (n.continent == continent && &n != home && &n != away) return n.id;
  }
  return start;
}

// The season figures (the grade and the last marks stay).
void clear_figures(OFFICIAL_SEASON& s) {
  s.red = 0;
  s.yellow = 0;
  s.marks_sum = 0;
  s.games = 0;
  s.average = 0.0f;
}

// His age on the date, in whole years of the full year numbers.
int age_on(const OFFICIAL& official, const DATE& date) {
  int age = date.year - official.birth_date.year;
  if (date.day < official.birth_date.day) --age;
  return age;
}

// ---- The hooks the manager fills while it exists ----
void install_services() {
  match_services.officials_available = [] { return officials_manager_data != nullptr; };
  match_services.add_match_rating = [](const REFEREE_MARKS& marks) {
    if (officials_manager_data) officials_manager_data->add_match_rating(marks);
  };
  league_services.officials_new_season = [](CLUB_COMP* division) {
    return officials_manager_data && officials_manager_data->new_season(division);
  };
}

void remove_services() {
  const MATCH_SERVICES defaults;
  match_services.officials_available = defaults.officials_available;
  match_services.add_match_rating = defaults.add_match_rating;
  league_services.officials_new_season = nullptr;
}

}  // namespace

uint8_t officials_grade(int strictness) {
  if (strictness >= 19) return 1;
  if (strictness >= 13) return 2;
  if (strictness >= 6) return 3;
  return 4;
}

OFFICIALS_MANAGER::OFFICIALS_MANAGER(const char* archive) {
  if (archive && load_from_disk(archive)) {
    ready_ = true;
    return;
  }
  if (archive) saved_entry_failed(archive, "off.dat", "officials");
  ready_ = build_ranges() && fresh_records();
}

OFFICIALS_MANAGER::~OFFICIALS_MANAGER() = default;

bool OFFICIALS_MANAGER::allocate(int32_t officials, int32_t nations) {
  release();
  seasons_.reset(new (std::nothrow) OFFICIAL_SEASON[static_cast<size_t>(officials)]());
  nations_.reset(new (std::nothrow) OFFICIALS_NATION[static_cast<size_t>(nations)]());
  day_marks_.reset(new (std::nothrow) uint8_t[static_cast<size_t>(officials)]());
  if (!seasons_ || !nations_ || !day_marks_) {
    release();
    return false;
  }
  count_ = officials;
  nation_count_ = nations;
  return true;
}

void OFFICIALS_MANAGER::release() {
  seasons_.reset();
  nations_.reset();
  day_marks_.reset();
  count_ = nation_count_ = 0;
}

bool OFFICIALS_MANAGER::fresh_records() {
  if (!seasons_ && count_ > 0) return false;
  for (int32_t i = 0; i < count_; ++i) {
    OFFICIAL_SEASON& s = seasons_[i];
    s = OFFICIAL_SEASON{};
    s.id = i;
    s.grade = officials_grade(official_attribute(&db_officials[i], 2));
    s.last_marks = 255;
  }
  return true;
}

const OFFICIAL_SEASON* OFFICIALS_MANAGER::season(int32_t index) const {
  return seasons_ && index >= 0 && index < count_ ? &seasons_[index] : nullptr;
}

const OFFICIALS_NATION* OFFICIALS_MANAGER::nation(int32_t id) const {
  return nations_ && id >= 0 && id < nation_count_ ? &nations_[id] : nullptr;
}

uint8_t OFFICIALS_MANAGER::day_mark(int32_t index) const {
  return day_marks_ && index >= 0 && index < count_ ? day_marks_[index] : 0;
}

// ---- Ranges ----

bool OFFICIALS_MANAGER::nation_range(int32_t id, int32_t* first, int32_t* count) const {
  const OFFICIALS_NATION* n = nation(id);
  if (!n || n->count <= 0 || n->first < 0 || n->first >= count_) return false;
  // Copies of the packed record's fields: std::min would bind references to misaligned ints.
  const int32_t range_first = n->first, range_count = n->count;
  *first = range_first;
  *count = std::min(range_count, count_ - range_first);
  return true;
}

bool OFFICIALS_MANAGER::comp_range(const CLUB_COMP* comp, int32_t* first, int32_t* count) const {
  *first = OFFICIALS_UNSET;
  *count = 0;
  if (!comp) return false;
  const COMP* running = comp_table_get(comp->id);
  if (!running || international(*running) || !comp_is_club_division(comp->id)) return false;
  // A division whose record names no nation has no range (the statistics screen asks this, and a
  // screen never draws a random number).
  const OFFICIALS_NATION* n = nation(nation_index(comp->nation));
  if (!n) return false;
  for (int d = 0; d < std::min<int>(n->division_count, OFFICIALS_MAX_DIVISIONS); ++d) {
    const OFFICIALS_COMP_RANGE& r = n->divisions[d];
    if (r.comp_id != comp->id) continue;
    *first = r.first;
    *count = r.count;
    return true;
  }
  *first = n->first;
  *count = n->count;
  return true;
}

void OFFICIALS_MANAGER::appointment_range(const FIXTURE& fixture, int32_t* first, int32_t* count) const {
  *first = OFFICIALS_UNSET;
  *count = 0;
  const CLUB_COMP* record = fixture.comp;
  const COMP* running = record ? comp_table_get(fixture.comp_id) : nullptr;
  if (!record || !running || FRIENDLY::is_friendly_comp(record)) {
    const int32_t home = nation_index(club_nation(fixture.home));
    nation_range(home >= 0 ? home : utils_random(db_nation_count), first, count);
    return;
  }
  if (international(*running)) {
    const int32_t chosen = neutral_nation(fixture_continent(record, fixture), fixture);
    const OFFICIALS_NATION* n = nation(chosen);
    if (!n) return;
    // The upper quarter of the neutral nation's range: its most senior referees.
    *first = n->first + static_cast<int32_t>(0.75 * n->count);
    *count = static_cast<int32_t>(0.25 * n->count);
    return;
  }
  const int32_t id = fixture_nation(record->nation, fixture);
  const OFFICIALS_NATION* n = nation(id);
  if (!n) return;
  for (int d = 0; d < std::min<int>(n->division_count, OFFICIALS_MAX_DIVISIONS); ++d) {
    if (n->divisions[d].comp_id != record->id) continue;
    *first = n->divisions[d].first;
    *count = n->divisions[d].count;
    return;
  }
  *first = n->first;
  *count = n->count;
}

// ---- Appointing ----

bool OFFICIALS_MANAGER::appoint_referee(FIXTURE* fixture, int16_t* referee) {
  if (!fixture || !referee || fixture->comp_id == SIMULATED_COMP_ID) return false;
  int32_t first = 0, count = 0;
  appointment_range(*fixture, &first, &count);
  // An empty range or one outside the table falls back to the home nation's whole range, then to
  // every referee; without any the fixture has none.
  const bool inside = count > 0 && first >= 0 && first < count_ && count <= count_ - first;
  if (!inside) {
    const int32_t home = nation_index(club_nation(fixture->home));
    if (!nation_range(home, &first, &count)) {
      first = 0;
      count = count_;
    }
  }
  if (count <= 0) {
    *referee = -1;
    return true;
  }
  const int32_t start = count == 1 ? first : first + utils_random(count - 1);
  int32_t chosen = start;
  for (int32_t step = 0; step < count; ++step) {
    const int32_t i = first + (start - first + step) % count;
    if (!day_marks_[i]) {
      chosen = i;
      break;
    }
  }
  // A referee takes one match a day.
  day_marks_[chosen] = 1;
  *referee = static_cast<int16_t>(chosen);
  return true;
}

void OFFICIALS_MANAGER::clear_day_marks() {
  if (day_marks_) std::fill(day_marks_.get(), day_marks_.get() + count_, uint8_t{0});
}

// ---- Marks and seasons ----

void OFFICIALS_MANAGER::add_match_rating(const REFEREE_MARKS& marks) {
  if (!seasons_ || marks.official_id < 0 || marks.official_id >= count_) return;
  OFFICIAL_SEASON& s = seasons_[marks.official_id];
  s.red = static_cast<uint8_t>(s.red + marks.red_cards);
  s.yellow = static_cast<int16_t>(s.yellow + marks.yellow_cards);
  s.marks_sum = static_cast<int16_t>(s.marks_sum + marks.mark);
  s.last_marks = marks.mark;
  ++s.games;
  s.average = static_cast<float>(s.marks_sum) / static_cast<float>(s.games);
}

void OFFICIALS_MANAGER::replace_official(OFFICIAL& official) {
  official.first_name = nation_random_first_name(official.nation);
  official.second_name = official_random_second_name(official.nation);
  int strictness = utils_random(16) + 5;
  if (utils_random(10) == 0) {
    const int32_t first = utils_random(11);
    strictness = first + utils_random(11);
  }
  official.ability = static_cast<uint8_t>(strictness);
  const int year = current_date.year - 27 + utils_random(5);
  official.birth_date = DATE::from_day_of_year(static_cast<int16_t>(utils_random(340)), year);
}

bool OFFICIALS_MANAGER::new_season(const CLUB_COMP* comp) {
  int32_t first = 0, count = 0;
  if (!comp_range(comp, &first, &count)) return false;
  if (count <= 0 || first < 0 || first >= count_) return true;
  count = std::min(count, count_ - first);
  for (int32_t i = first; i < first + count; ++i) {
    OFFICIAL& official = db_officials[i];
    const int age = age_on(official, current_date);
    if (age >= 46 || (age >= 41 && utils_random(3) == 0)) replace_official(official);
  }
  for (int32_t i = first; i < first + count; ++i) clear_figures(seasons_[i]);
  return true;
}

void OFFICIALS_MANAGER::dismiss_official(OFFICIAL& official) {
  replace_official(official);
  reset_official(&official);
}

void OFFICIALS_MANAGER::reset_official(const OFFICIAL* official) {
  if (!official || !seasons_) return;
  const int32_t i = static_cast<int32_t>(official - db_officials);
  if (i >= 0 && i < count_) clear_figures(seasons_[i]);
}

// ---- Reading ----

int16_t OFFICIALS_MANAGER::get_comp_records(const CLUB_COMP* comp, OFFICIAL_SEASON* out, int room) const {
  int32_t first = 0, count = 0;
  if (!out || !comp_range(comp, &first, &count) || count <= 0 || first < 0 || first >= count_) return 0;
  const int32_t n = std::min({count, count_ - first, static_cast<int32_t>(room)});
  std::copy(seasons_.get() + first, seasons_.get() + first + n, out);
  return static_cast<int16_t>(n);
}

int OFFICIALS_MANAGER::get_comp_official_count(const CLUB_COMP* comp) const {
  int32_t first = 0, count = 0;
  if (!comp_range(comp, &first, &count) || count <= 0 || first < 0 || first >= count_) return 0;
  return std::min({count, count_ - first, static_cast<int32_t>(OFFICIALS_LISTED)});
}

int OFFICIALS_MANAGER::get_last_rating(const OFFICIAL* official) const {
  if (!official) return 6;
  const OFFICIAL_SEASON* s = season(static_cast<int32_t>(official - db_officials));
  if (!s || s->last_marks == 255) return 7;
  return s->last_marks;
}

float OFFICIALS_MANAGER::get_average_rating(const OFFICIAL* official) const {
  if (!official) return 6.0f;
  const OFFICIAL_SEASON* s = season(static_cast<int32_t>(official - db_officials));
  return s ? s->average : 6.0f;
}

// ---- The game module ----

bool officials_manager_create(const char* archive) {
  officials_manager_free();
  officials_manager_data = new (std::nothrow) OFFICIALS_MANAGER(archive);
  if (!officials_manager_data || !officials_manager_data->ready()) {
    officials_manager_free();
    return false;
  }
  install_services();
  return true;
}

int officials_manager_save(const char* archive) {
  return officials_manager_data && officials_manager_data->save_to_disk(archive) ? 1 : 0;
}

void officials_manager_free() {
  delete officials_manager_data;
  officials_manager_data = nullptr;
  remove_services();
}

bool officials_appoint_referee(FIXTURE* fixture) {
  return officials_manager_data && fixture && officials_manager_data->appoint_referee(fixture, &fixture->referee);
}

void officials_clear_day_marks_step() {
  if (officials_manager_data) officials_manager_data->clear_day_marks();
}
