// The competition groups' season change: closing a season the day before its turn, moving its
// dates on, new attendances by how each club did, and every finished competition's new season.
#include "code/game/season_rollover.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/key_nation.h"
#include "code/comp/league.h"
#include "code/comp/league_services.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/comp/group_creators.h"
#include "code/database/named_indexes.h"
#include "code/game/game.h"
#include "code/game/loop.h"
#include "code/game/modules.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"
#include "framework/utils.h"

namespace {
constexpr int32_t LEAST_ATTENDANCE = 500;
constexpr int PROGRESS_SHOWN_FROM = 10;
constexpr int MOST_ROWS = 1000;
constexpr uint8_t STATUS_DOUBLED = 3;
constexpr uint8_t LAST_SLOT_OF_DAY = 2;  // the Evening

int64_t truncated(double value) { return static_cast<int64_t>(value); }

// A random number below n (between n and 0 for a negative n).
int64_t random_below(int64_t n) {
  if (n > INT32_MAX) n = INT32_MAX;
  if (n < -INT32_MAX) n = -INT32_MAX;
  return utils_random(static_cast<int32_t>(n));
}

struct ATTENDANCE {
  CLUB* club;
  int64_t a;
  double f;
  int x;  // the division's reputation
  bool doubled;
};

void raise_to(ATTENDANCE& s, int64_t floor) {
  if (s.a >= floor) return;
  s.a = floor;
  if (s.a > s.club->maximum_attendance) s.club->maximum_attendance = static_cast<int32_t>(s.a);
}

void lower_to(ATTENDANCE& s, int64_t ceiling) {
  if (s.a <= ceiling) return;
  s.a = ceiling;
  if (s.club->minimum_attendance > ceiling) s.club->minimum_attendance = static_cast<int32_t>(ceiling);
}

// The season's home crowds weigh one part in five.
void average_in(ATTENDANCE& s, const COMP_CLUB_STATS& row) {
  if (row.home_games == 0) return;
  s.a = truncated(0.2 * (static_cast<double>(row.home_attendance) / row.home_games + 4.0 * static_cast<double>(s.a)));
}

void promoted(ATTENDANCE& s, const LEAGUE* above) {
  if (!above || !above->comp_record) return;
  const int xa = above->comp_record->reputation;
  const int g = std::max(1, xa - s.x);
  const int64_t inc = std::max<int64_t>(100, truncated(s.f * s.club->reputation * g * 0.1));
  s.a += inc + (s.doubled ? random_below(inc) : 0);
  if (xa < 5) raise_to(s, truncated(s.f * xa * 250));
  else raise_to(s, truncated(s.f * (xa - 4) * 750) + 1000);
}

void relegated(ATTENDANCE& s, const LEAGUE* below) {
  if (!below || !below->comp_record) return;
  const int xb = below->comp_record->reputation;
  const int g = std::min(-1, xb - s.x);
  int64_t inc = std::min<int64_t>(-100, truncated(s.club->reputation * g * s.f * 0.2));
  if (below->comp_below == -1 || !comp_table_get(below->comp_below)) inc = 2 * inc - 250 - random_below(750);
  s.a += inc + random_below(inc);
  lower_to(s, truncated(s.f * xb * (xb > 7 ? 3000 : 2000)));
}

void play_off_place(ATTENDANCE& s, int e, int p, const COMP_CLUB_STATS& row) {
  if (e - p > 0) {
    const int64_t k = static_cast<int64_t>(s.x) * (e - p);
    if (s.doubled) s.a += truncated(s.f * 75 * k) + random_below(truncated(s.f * 75 * k));
    else s.a += truncated(s.f * 10 * k) + random_below(truncated(s.f * 25 * k));
  } else {
    s.a += random_below(truncated(s.f * (s.doubled ? 50 : 25) * s.x));
  }
  average_in(s, row);
}

void mid_table(ATTENDANCE& s, int e, int p, const COMP_CLUB_STATS& row) {
  const int d = e - p + 1;
  const int64_t step = truncated(s.f * 5 * s.x * d);
  const bool grows = d > 0 || s.club->reputation > 500 * s.x;
  s.a += random_below(grows && s.doubled ? 2 * step : step);
  average_in(s, row);
  raise_to(s, s.x < 5 ? truncated(s.f * s.x * 250) : truncated(s.f * (s.x - 4) * 750) + 1000);
  lower_to(s, static_cast<int64_t>(s.x) * (s.x > 12 ? 5000 : s.x > 7 ? 3000 : 2000));
}

void update_club(LEAGUE* division, const COMP_CLUB_STATS& row, double f) {
  if (row.club_id < 0 || row.club_id >= db_club_count) return;
  CLUB* club = &db_clubs[row.club_id];
  ATTENDANCE s{club, club->attendance, f, division->comp_record ? division->comp_record->reputation : 0,
               club->professional_status == STATUS_DOUBLED};
  const int e = row.final_position, p = row.progress[0];
  const bool promotion = division->has_promotion();
  const int play_offs = division->playoff_up_places + division->playoff_down_places;
  if (!promotion && p <= 2) {
    const int d = std::max(0, e - p + 1);
    const int factor = p == 1 ? (s.doubled ? 200 : 100) : (s.doubled ? 125 : 65);
    s.a += truncated(f * (s.x + d) * factor);
  } else if (promotion && p <= division->promoted_places) {
    promoted(s, league_of(division->comp_above));
  } else if (play_offs > 0 && p <= division->promoted_places + division->playoff_up_places) {
    play_off_place(s, e, p, row);
  } else if (division->has_relegation() && p > division->team_count - division->relegated_places) {
    relegated(s, league_of(division->comp_below));
  } else {
    mid_table(s, e, p, row);
  }
  s.a = std::max<int64_t>(s.a, LEAST_ATTENDANCE);
  if (s.a < club->minimum_attendance) s.a = club->minimum_attendance;
  else if (s.a > club->maximum_attendance) s.a = club->maximum_attendance;
  club->attendance = static_cast<int32_t>(std::min<int64_t>(s.a, INT32_MAX));
}

// ---- The turn ----

struct PROGRESS {
  bool shown = false;
  int step = 0, total = 0;
  char text[100] = "";
  void advance() {
    if (shown) screen_manager.show_progress(text, ++step, total, -1);
  }
};

// The years a turn adds: the creator's cycle, 1 unless it sets one.
int season_step(const KEY_NATION& entry) { return entry.creator_byte ? entry.creator_byte : 1; }

void build_season_dates(KEY_NATION& entry) {
  entry.season_start = DATE::from_day_month_year(entry.start_rule.day, entry.start_rule.month, entry.start_rule.year,
                                                 entry.start_rule.weekday);
  entry.season_end =
      DATE::from_day_month_year(entry.end_rule.day, entry.end_rule.month, entry.end_rule.year, entry.end_rule.weekday);
}

// The group's rules at its turn in `year`: a group that runs (no nation, or its nation's leagues
// selected) and whose start is not in that year moves on by its step. True when they moved.
bool turn_group_rules(KEY_NATION& entry, int year) {
  const bool selected = !entry.nation || entry.nation->flags != 0;
  if (!selected || entry.start_rule.year == year) return false;
  entry.start_rule.year = static_cast<int16_t>(entry.start_rule.year + season_step(entry));
  entry.end_rule.year = static_cast<int16_t>(entry.end_rule.year + season_step(entry));
  return true;
}

void turn_group_dates(KEY_NATION& entry) {
  if (turn_group_rules(entry, current_date.year)) build_season_dates(entry);
}

// Whether the group's turn day comes in the year (a day beyond the year's end never comes).
bool turns_in(const KEY_NATION& entry, int year) {
  return entry.turn_day >= 0 && entry.turn_day < 365 + DATE::from_day_of_year(0, year).leap;
}

void start_new_seasons(KEY_NATION& entry, PROGRESS& progress) {
  static DATE last_simulation_reset;
  for (int32_t c = 0; entry.comps && c < entry.comp_count; ++c) {
    COMP* comp = entry.comps[c];
    if (!comp || !comp->all_divisions_finished() || comp->deactivate() != 0) continue;
    if (comp_is_club_division(comp->comp_id())) {
      LEAGUE* division = league_cast(comp);
      for (int steps = 0; division && steps <= comp_table_count(); ++steps) {
        update_division_attendance(division);
        division = division->comp_below != -1 ? league_of(division->comp_below) : nullptr;
      }
    }
    comp->new_season();
    if (league_services.discipline_start_season) league_services.discipline_start_season(comp->comp_record);
    if (!(current_date == last_simulation_reset)) {
      if (league_services.reset_simulated_stats) league_services.reset_simulated_stats();
      last_simulation_reset = current_date;
    }
    progress.advance();
  }
}
}  // namespace

void replay_group_turns(KEY_NATION& entry, const DATE& first, const DATE& last) {
  for (int year = first.year; year <= last.year; ++year) {
    if (!turns_in(entry, year)) continue;
    if (year == first.year && entry.turn_day < first.day) continue;
    if (year == last.year && entry.turn_day > last.day) continue;
    turn_group_rules(entry, year);
  }
  build_season_dates(entry);
}

void restore_group_dates() {
  // A game is made on 1 January of the year its start date (four weeks before its first
  // season) leads into, and its run-in plays every Evening from then on.
  const int16_t made_year = game_start_date.add_weeks(4).year;
  const DATE made = DATE::from_day_of_year(0, made_year);
  const DATE last_evening =
      last_processed_slot == LAST_SLOT_OF_DAY ? last_processed_date : last_processed_date.subtract_days(1);
  for (int i = 0; i < KEY_NATION_COUNT; ++i) {
    KEY_NATION& entry = key_nation_table[i];
    if (!key_nation_is_active(i) || !entry.creator || !group_creators_write_calendar(i, &entry, made_year))
      key_nation_preset_rules(i, made_year);
    replay_group_turns(entry, made, last_evening);
  }
}

double division_attendance_factor(const LEAGUE* division) {
  using namespace named_index;
  const NATION* nation = division && division->comp_record ? division->comp_record->nation : nullptr;
  if (!nation) return 1.0;
  const int32_t id = nation->id;
  for (int32_t small : {WALES, REPUBLIC_OF_IRELAND, NORTHERN_IRELAND, AUSTRALIA})
    if (small >= 0 && id == small) return 0.1;
  for (int32_t middle : {DENMARK, FINLAND, NORWAY, SWEDEN, UNITED_STATES})
    if (middle >= 0 && id == middle) return 0.25;
  if (SCOTLAND >= 0 && id == SCOTLAND) return 0.5;
  return 1.0;
}

void update_division_attendance(LEAGUE* division) {
  COMP_STATS* store = division ? comp_stats_of(division) : nullptr;
  if (!store) return;
  int32_t count = 0;
  COMP_CLUB_STATS* rows = store->sort_clubs_by(CLUB_STAT_GAMES, &count, MOST_ROWS);
  if (!rows) return;
  const double f = division_attendance_factor(division);
  for (int32_t i = 0; i < count; ++i) update_club(division, rows[i], f);
  std::free(rows);
}

void season_rollover() {
  const int today = current_date.day;
  const int tomorrow = current_date.add_days(1).day;
  PROGRESS progress;
  for (const KEY_NATION& entry : key_nation_table)
    progress.total += (entry.turn_day == today ? 2 : 0) + (entry.turn_day == tomorrow ? 4 : 0);
  if (progress.total >= PROGRESS_SHOWN_FROM && game_running) {
    lang_format(progress.text, "Updating game data");
    progress.shown = true;
    screen_manager.show_progress(progress.text, 0, progress.total, -1);
  }
  for (int i = 0; i < KEY_NATION_COUNT; ++i) {
    KEY_NATION& entry = key_nation_table[i];
    if (entry.turn_day == today) {
      turn_group_dates(entry);
      start_new_seasons(entry, progress);
    }
    if (entry.turn_day == tomorrow) {
      if (league_services.close_season) league_services.close_season(i);
      if (league_services.player_stats_close_season) league_services.player_stats_close_season(i);
      progress.advance();
    }
    if (entry.turn_day == tomorrow && league_services.finance_end_season) league_services.finance_end_season(i);
  }
}
