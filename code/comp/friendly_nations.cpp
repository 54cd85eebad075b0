// International friendlies: the 110 international dates of the continents, the nations ranked by
// reputation, the pairs that never meet, and the pairing of national sides twelve weeks before
// each date.
#include <algorithm>
#include <iterator>

#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/game/game.h"
#include "framework/byte_list.h"
#include "framework/game_entry.h"
#include "framework/utils.h"

namespace {

struct DATE_ROW {
  int8_t cycle_year;
  int8_t weekday;
  int8_t day;
  int8_t month;
};

// Per continent, by cycle year: the weekday the date moves to (0 Monday), the day and the month
// (0 January).
constexpr DATE_ROW AFRICA_DATES[] = {
    {0, 5, 10, 9}, {0, 2, 18, 10}, {0, 6, 15, 11}, {1, 6, 12, 0}, {1, 6, 24, 1}, {1, 2, 24, 2},
    {1, 2, 28, 3}, {1, 2, 9, 5},   {1, 6, 24, 6},  {1, 2, 18, 7}, {1, 5, 9, 9},  {2, 5, 1, 5},
    {2, 5, 15, 5}, {2, 6, 1, 9},   {2, 6, 10, 10}, {3, 6, 12, 0}, {3, 6, 24, 1}, {3, 5, 5, 3},
    {3, 6, 27, 3}, {3, 5, 7, 5},   {3, 6, 24, 6},  {3, 6, 17, 7}, {3, 6, 28, 8}, {3, 5, 20, 9}};
constexpr DATE_ROW SOUTH_AMERICA_DATES[] = {
    {0, 2, 16, 7}, {0, 2, 6, 8},  {0, 2, 7, 9},  {0, 2, 15, 10}, {1, 2, 29, 2}, {1, 2, 26, 3}, {1, 2, 16, 7},
    {1, 2, 6, 8},  {1, 2, 7, 9},  {2, 2, 26, 3}, {2, 6, 26, 6},  {2, 2, 6, 8},  {2, 5, 7, 9},  {2, 2, 15, 10},
    {3, 2, 26, 3}, {3, 6, 4, 5},  {3, 6, 26, 6}, {3, 2, 16, 7},  {3, 2, 6, 8},  {3, 2, 7, 9},  {3, 2, 15, 10}};
constexpr DATE_ROW OCEANIA_DATES[] = {
    {0, 5, 10, 9}, {0, 2, 18, 10}, {0, 6, 15, 11}, {1, 6, 10, 0}, {1, 2, 24, 2}, {1, 6, 25, 6},
    {1, 1, 7, 8},  {1, 5, 9, 9},   {1, 2, 17, 10}, {2, 6, 10, 11}, {3, 6, 1, 1}, {3, 5, 10, 3},
    {3, 5, 15, 3}, {3, 5, 10, 6},  {3, 5, 17, 8},  {3, 5, 29, 9},  {3, 5, 29, 10}};
// Cycle year 2 holds Saturday 7 October twice; a date's records are served together, so the
// second adds no pairings.
constexpr DATE_ROW EUROPE_DATES[] = {
    {0, 5, 24, 2}, {0, 2, 25, 3}, {0, 5, 2, 8},  {0, 2, 15, 10}, {0, 5, 7, 9}, {1, 2, 15, 10},
    {1, 5, 24, 2}, {1, 2, 25, 3}, {1, 2, 6, 5},  {1, 5, 2, 8},   {1, 2, 6, 8}, {2, 5, 24, 2},
    {2, 2, 25, 3}, {2, 5, 7, 9},  {2, 2, 15, 10}, {2, 5, 7, 9},  {3, 2, 15, 10}, {3, 5, 24, 2},
    {3, 2, 25, 3}, {3, 2, 6, 5},  {3, 5, 2, 8},  {3, 2, 6, 8},   {3, 5, 7, 9}};
constexpr DATE_ROW NORTH_AMERICA_DATES[] = {
    {0, 5, 25, 7}, {0, 2, 18, 10}, {0, 6, 15, 11}, {1, 6, 10, 0}, {1, 6, 23, 1}, {1, 2, 24, 2}, {1, 2, 28, 3},
    {1, 1, 7, 8},  {1, 5, 9, 9},   {2, 5, 25, 6},  {2, 5, 25, 7}, {2, 6, 17, 10}, {3, 6, 26, 0}, {3, 6, 23, 1},
    {3, 6, 2, 2},  {3, 5, 15, 2},  {3, 6, 20, 3},  {3, 6, 29, 5}, {3, 2, 9, 8},  {3, 2, 1, 9},  {3, 6, 16, 10}};
constexpr DATE_ROW ASIA_DATES[] = {{1, 2, 9, 5}, {1, 1, 7, 8}, {3, 2, 4, 5}, {3, 5, 13, 8}};

struct CONTINENT_DATES {
  const int32_t* continent;
  const DATE_ROW* rows;
  size_t count;
};

template <size_t N>
CONTINENT_DATES dates_of(const int32_t& continent, const DATE_ROW (&rows)[N]) {
  return {&continent, rows, N};
}

constexpr int FEBRUARY = 1;
constexpr int BUSY_DAYS = 4;
constexpr int CALENDAR_CATEGORIES = 2;
constexpr int WEEKS_AHEAD = 12;
constexpr uint16_t B_SIDE = 0x100;
constexpr uint16_t SECOND_SIDE = 0x200;

bool accepts_continent(const NATION* n, const NATIONAL_FRIENDLY_DATE* const* records, int count) {
  for (int i = 0; i < count; ++i) {
    const int32_t c = records[i]->continent;
    if (c == -1 || (n->continent && n->continent->id == c)) return true;
  }
  return false;
}

bool african_in_february(const NATION* n, int month) {
  return month == FEBRUARY && n->continent && n->continent->id == named_index::AFRICA;
}

}  // namespace

void FRIENDLY::build_national_dates() {
  using namespace named_index;
  const CONTINENT_DATES table[] = {dates_of(AFRICA, AFRICA_DATES),   dates_of(SOUTH_AMERICA, SOUTH_AMERICA_DATES),
                                   dates_of(OCEANIA, OCEANIA_DATES), dates_of(EUROPE, EUROPE_DATES),
                                   dates_of(NORTH_AMERICA, NORTH_AMERICA_DATES), dates_of(ASIA, ASIA_DATES)};
  national_dates.clear();
  for (const CONTINENT_DATES& c : table)
    for (size_t i = 0; i < c.count; ++i) {
      NATIONAL_FRIENDLY_DATE d;
      d.cycle_year = c.rows[i].cycle_year;
      d.weekday = c.rows[i].weekday;
      d.day = c.rows[i].day;
      d.month = c.rows[i].month;
      d.continent = *c.continent;
      national_dates.push_back(d);
    }
  set_national_date_years();
}

void FRIENDLY::set_national_date_years() {
  const int year = current_date.year;
  int base = year;
  while (base % 4 != 2) ++base;
  for (NATIONAL_FRIENDLY_DATE& d : national_dates) {
    int y = base + d.cycle_year;
    if (y >= year + 4) y -= 4;
    d.date = DATE::from_day_month_year(d.day, d.month, y, d.weekday);
  }
  std::stable_sort(national_dates.begin(), national_dates.end(),
                   [](const NATIONAL_FRIENDLY_DATE& a, const NATIONAL_FRIENDLY_DATE& b) { return a.date < b.date; });
}

void FRIENDLY::rank_nations() {
  ranked_nations.clear();
  for (int32_t i = 0; i < db_nation_count; ++i)
    if (db_nations[i].continent) ranked_nations.push_back(&db_nations[i]);
  std::stable_sort(ranked_nations.begin(), ranked_nations.end(),
                   [](const NATION* a, const NATION* b) { return a->reputation_level > b->reputation_level; });
}

void FRIENDLY::build_excluded_pairs() {
  using namespace named_index;
  const std::pair<int32_t, int32_t> pairs[] = {
      {IRAN, UNITED_STATES}, {IRAQ, -1}, {VIETNAM, UNITED_STATES}, {NORTH_KOREA, SOUTH_KOREA}};
  excluded_pairs.clear();
  // A nation the database lacks (-1) would turn its pair into a wildcard: such a pair is left out.
  for (const auto& p : pairs)
    if (p.first >= 0 && (p.second >= 0 || p.first == IRAQ)) excluded_pairs.push_back(p);
}

bool FRIENDLY::nations_excluded(int32_t a, int32_t b) const {
  // The pairs hold in either order: the higher ranked nation may be either of them.
  auto one_way = [this](int32_t x, int32_t y) {
    for (const auto& [first, second] : excluded_pairs)
      if ((first == x && (second == y || second == -1)) || (first == -1 && second == y)) return true;
    return false;
  };
  return one_way(a, b) || one_way(b, a);
}

int FRIENDLY::reputation_band(const CLUB* club) {
  const int r = club ? club->reputation : 0;
  if (r > 7999) return 5;
  if (r > 5999) return 4;
  if (r >= 4000) return 3;
  if (r >= 2000) return 2;
  return 1;
}

void FRIENDLY::serve_national_dates() {
  if (current_date.day == 0) {
    for (auto& list : nation_opponents) list.clear();
    rank_nations();
    set_national_date_years();
  }
  const DATE target = current_date.add_weeks(WEEKS_AHEAD);
  if (target < game_start_date || national_dates_done_day == current_date.day) return;
  std::vector<const NATIONAL_FRIENDLY_DATE*> records;
  for (const NATIONAL_FRIENDLY_DATE& d : national_dates)
    if (d.date == target) records.push_back(&d);
  if (!records.empty()) arrange_national_friendlies(records.data(), static_cast<int>(records.size()));
  national_dates_done_day = current_date.day;
}

namespace {

// The nations of the fixtures between national sides around the date.
void mark_busy_nations(const DATE& date, std::vector<char>& busy, std::vector<std::vector<int32_t>>& opponents) {
  if (!fixture_calendar) return;
  for (int d = -BUSY_DAYS; d <= BUSY_DAYS; ++d) {
    const DATE day = d < 0 ? date.subtract_days(static_cast<int16_t>(-d)) : date.add_days(static_cast<int16_t>(d));
    for (int slot = 0; slot < FIX_MAN_SLOTS; ++slot)
      for (int category = 0; category < CALENDAR_CATEGORIES && category < fixture_calendar->category_count(); ++category) {
        BYTE_LIST* list = fixture_calendar->day_list(day, slot, category);
        for (BYTE_LIST_NODE* n = list ? list->head : nullptr; n; n = n->next) {
          const FIXTURE& f = *reinterpret_cast<const FIXTURE*>(n->data);
          if (!f.home || !f.away || !f.home->nation || !f.away->nation) continue;
          const int32_t a = f.home->nation->id, b = f.away->nation->id;
          busy[static_cast<size_t>(a)] = busy[static_cast<size_t>(b)] = 1;
          opponents[static_cast<size_t>(a)].push_back(b);
          opponents[static_cast<size_t>(b)].push_back(a);
        }
      }
  }
}

}  // namespace

void FRIENDLY::arrange_national_friendlies(const NATIONAL_FRIENDLY_DATE* const* records, int count) {
  if (count < 1) return;
  const DATE date = records[0]->date;
  const int month = date.month();
  nation_opponents.resize(static_cast<size_t>(std::max(db_nation_count, 0)));
  std::vector<char> busy(static_cast<size_t>(std::max(db_nation_count, 0)), 0);
  mark_busy_nations(date, busy, nation_opponents);
  auto usable = [&](const NATION* n) {
    return !busy[static_cast<size_t>(n->id)] && accepts_continent(n, records, count) && !african_in_february(n, month);
  };
  for (size_t i = 0; i < ranked_nations.size(); ++i) {
    NATION* h = ranked_nations[i];
    if (!usable(h)) continue;
    for (size_t j = i + 1; j < ranked_nations.size(); ++j) {
      NATION* t = ranked_nations[j];
      if (!usable(t)) continue;
      if ((h->player_count < 5 && t->player_count < 5) || nations_excluded(h->id, t->id)) continue;
      const bool same_continent = h->continent == t->continent;
      int score = utils_random(500);
      if (same_continent) score += utils_random(1000);
      if (score <= 400) continue;
      auto& met = nation_opponents[static_cast<size_t>(h->id)];
      if (std::find(met.begin(), met.end(), t->id) != met.end()) continue;
      CLUB* home_side = nation_national_side(h);
      CLUB* other_side = nation_national_side(t);
      const bool at_home = utils_random(2) == 1;
      FRIENDLY_MATCH* m = home_side && other_side ? add_entry(home_side, date, other_side, at_home) : nullptr;
      if (m) {
        decide_invitation(m, 1);
        busy[static_cast<size_t>(h->id)] = busy[static_cast<size_t>(t->id)] = 1;
        met.push_back(t->id);
        nation_opponents[static_cast<size_t>(t->id)].push_back(h->id);
      }
      break;
    }
  }
}

void FRIENDLY::remove_national_fixture(const FIXTURE& fixture) {
  if (!fixture_calendar) return;
  CLUB* side = nullptr;
  if (fixture.match_word & B_SIDE) side = fixture.home;
  else if ((fixture.match_word & SECOND_SIDE) && fixture.home) side = nation_second_side(fixture.home->nation);
  if (side) {
    const DATE before = fixture_date(fixture).subtract_days(1);
    BYTE_LIST list;
    fixture_calendar->collect_fixtures(before, before, side->id, &list, FIX_ANY, FIX_ANY_STAGE, FIX_ANY);
    if (list.head) fixture_calendar->remove_fixture(*reinterpret_cast<const FIXTURE*>(list.head->data));
  }
  fixture_calendar->remove_fixture(fixture);
}
