// The third division's calendars and its last stages, built once both groups and their periods are
// over and the second division's league has ended: the title decider of the group winners, the
// promotion play-off of three clubs a group and the second division's sixteenth, and the play-off
// in which fourth-division clubs win places in the third division.
#include <algorithm>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_util.h"
#include "code/comp/nations/belgium/belgium.h"
#include "code/comp/nations/nation_calendar.h"
#include "code/comp/nations/nation_clubs.h"
#include "code/comp/nations/nation_cup.h"
#include "code/database/named_indexes.h"

namespace {
using namespace named_index;

constexpr int GROUP_CALENDAR_LINE = 170, STAGE_CALENDAR_LINE = 1200;
constexpr uint8_t PLAYOFF_IMPORTANCE = 20;
constexpr int PLAYOFF_PER_GROUP = 3;
constexpr int PROMOTION_ENTRIES = 7;
constexpr int MOST_FOURTH_CLUBS = 100;
constexpr int FEWEST_FOURTH_CLUBS = 16;
constexpr int FOURTH_ENTRANTS = 12;
constexpr int FOURTH_PLAYOFF_ENTRIES = FOURTH_ENTRANTS + 2;
constexpr int8_t FOURTH_SEED = 2, THIRD_SEED = 1;
constexpr int16_t PROMOTION_CODE = 1112, RELEGATION_CODE = 1106;

constexpr uint8_t A = NATION_AFTERNOON, E = NATION_EVENING;
constexpr int8_t MON = NATION_MONDAY, WED = NATION_WEDNESDAY, SUN = NATION_SUNDAY;
enum : uint8_t { JAN = NATION_JAN, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC };

constexpr NATION_DAY GROUP_DAYS[] = {
    nation_day(3, SEP, SUN, A),  nation_day(10, SEP, SUN, A), nation_day(17, SEP, SUN, A), nation_day(24, SEP, SUN, A),
    nation_day(1, OCT, SUN, A),  nation_day(8, OCT, SUN, A),  nation_day(15, OCT, SUN, A), nation_day(22, OCT, SUN, A),
    nation_day(29, OCT, SUN, A), nation_day(12, NOV, SUN, A), nation_day(19, NOV, SUN, A), nation_day(26, NOV, SUN, A),
    nation_day(3, DEC, SUN, A),  nation_day(10, DEC, SUN, A), nation_day(17, DEC, SUN, A), nation_day(7, JAN, SUN, A),
    nation_day(14, JAN, SUN, A), nation_day(21, JAN, SUN, A), nation_day(28, JAN, SUN, A), nation_day(4, FEB, SUN, A),
    nation_day(18, FEB, SUN, A), nation_day(25, FEB, SUN, A), nation_day(4, MAR, SUN, A),  nation_day(18, MAR, SUN, A),
    nation_day(25, MAR, SUN, A), nation_day(8, APR, SUN, A),  nation_day(15, APR, SUN, A), nation_day(22, APR, SUN, A),
    nation_day(29, APR, SUN, A), nation_day(6, MAY, SUN, A),
};

// Two-legged ties go to extra time and penalties in their second leg, single matches in
// themselves; the fourth-division play-off's later rounds are drawn by seeding.
constexpr uint16_t SETTLED = 0x3;
constexpr uint16_t SEEDED_SETTLED = CUP_RULE_SEEDED | SETTLED;
constexpr uint8_t PLAYOFF_TYPE = 5;
constexpr int32_t PROMOTION_FINAL_VENUE = 40;
constexpr NATION_CUP_ROUND DECIDER_ROUNDS[] = {
    {150, 7, MAY, MON, 13, MAY, SUN, E, 0, {0, SETTLED, 0}, PLAYOFF_TYPE, 2, 1, 2, 0, 0, 2, 4, 0, 0, 0},
};
constexpr NATION_CUP_ROUND PROMOTION_ROUNDS[] = {
    {120, 7, MAY, MON, 13, MAY, SUN, E, 0, {0, SETTLED, 0}, PLAYOFF_TYPE, 6, 3, 6, 0, 0, 2, 4, 0, 0, 0},
    {130, 14, MAY, MON, 20, MAY, SUN, E, 0, {0, SETTLED, 0}, PLAYOFF_TYPE, 4, 2, 1, 6, 0, 2, 4, 0, 0, 0},
    {150, 21, MAY, MON, 31, MAY, WED, E, PROMOTION_FINAL_VENUE, {SETTLED, 0, 0}, PLAYOFF_TYPE, 2, 1, 0, 0, 0, 1, 0, 0,
     0, 0},
};
constexpr NATION_CUP_ROUND FOURTH_ROUNDS[] = {
    {10, 7, MAY, MON, 13, MAY, SUN, E, 0, {SETTLED, 0, 0}, PLAYOFF_TYPE, 12, 6, 12, 0, 0, 1, 0, 0, 0, 0},
    {120, 14, MAY, MON, 20, MAY, SUN, E, 0, {SEEDED_SETTLED, 0, 0}, PLAYOFF_TYPE, 8, 4, 2, 12, 0, 1, 0, 0, 0, 0},
    {130, 21, MAY, MON, 27, MAY, SUN, E, 0, {SEEDED_SETTLED, 0, 0}, PLAYOFF_TYPE, 4, 2, 0, 0, 0, 1, 0, 0, 0, 0},
};
struct STAGE_CALENDAR {
  const NATION_CUP_ROUND* rounds;
  int count;
  int16_t code;
};
constexpr STAGE_CALENDAR STAGE_CALENDARS[] = {
    {DECIDER_ROUNDS, 1, 0}, {PROMOTION_ROUNDS, 3, PROMOTION_CODE}, {FOURTH_ROUNDS, 3, RELEGATION_CODE}};

bool fourth_division(const CLUB_COMP* division) {
  for (const int32_t* index : {&BELGIAN_FOURTH_DIVISION_A, &BELGIAN_FOURTH_DIVISION_B, &BELGIAN_FOURTH_DIVISION_C,
                               &BELGIAN_FOURTH_DIVISION_D})
    if (division && division == NATION_LEAGUE::record_of(index)) return true;
  return false;
}

// The first row of the group with the fate, or null.
CLUB* club_with_fate(LEAGUE* group, uint8_t fate) {
  for (int i = 0; group && group->table && i < group->team_count; ++i)
    if (group->table[i].fate == fate) return group->table[i].club;
  return nullptr;
}
}  // namespace

void* BEL_THIRD::build_calendar(int mode, int16_t* row_count, int16_t* code, int8_t* is_league) {
  *row_count = 0;
  if (code) *code = 0;
  if (mode == COMP_MAIN_OBJECT || mode == GROUP_B) {
    if (code) *code = mode == GROUP_B ? GROUP_B_CODE : GROUP_A_CODE;
    if (is_league) *is_league = 1;
    return nation_schedule(*this, {nation_days(GROUP_DAYS)}, row_count, profile().source, GROUP_CALENDAR_LINE);
  }
  if (mode < TITLE_DECIDER || mode > FOURTH_PLAYOFF) return nullptr;
  if (is_league) *is_league = 0;
  const STAGE_CALENDAR& calendar = STAGE_CALENDARS[mode - TITLE_DECIDER];
  if (code) *code = calendar.code;
  CUP_ROUND* rows = nation_cup_rows(calendar.rounds, calendar.count, season, profile().source, STAGE_CALENDAR_LINE);
  if (rows) *row_count = static_cast<int16_t>(calendar.count);
  return rows;
}

void BEL_THIRD::next_stage() {
  if (last_stage >= stage_count - 1) return fail(profile().lines.no_stage);
  // The promotion play-off needs the second division's final table.
  const BEL_SECOND* second = BEL_SECOND::running();
  if (second && !second->season_done) return;
  // A period that ended with the groups has its winner marked before the play-offs are made.
  for (int g = 0; g < 2; ++g)
    for (int p = 0; p < PERIODS; ++p)
      if (LEAGUE* table = group(g)) mark_period_winner(*table, find_period(g, p, false), g, p);
  build_title_decider();
  build_promotion_playoff();
  build_fourth_playoff();
  last_stage = FOURTH_PLAYOFF;
}

void BEL_THIRD::build_title_decider() {
  CLUB* leaders[2] = {};
  for (int g = 0; g < 2; ++g) leaders[g] = group(g) && group(g)->table ? group(g)->table[0].club : nullptr;
  build_knock_out_stage({TITLE_DECIDER, leaders, nullptr, 2, true, false, PLAYOFF_IMPORTANCE, profile().lines.stage_clubs});
}

void BEL_THIRD::build_promotion_playoff() {
  CLUB* from[2][PLAYOFF_PER_GROUP] = {};
  for (int g = 0; g < 2; ++g)
    if (!group(g) || fill_playoff_places(*group(g), PLAYOFF_PER_GROUP, from[g]) < PLAYOFF_PER_GROUP)
      return fail(profile().lines.stage_clubs);
  // Group A's three take entries 0, 2 and 4, group B's 5, 3 and 1; the second division's
  // sixteenth enters in the semi-finals.
  const BEL_SECOND* second = BEL_SECOND::running();
  CLUB* sixteenth = second && second->table && second->team_count >= 16 ? second->table[15].club : nullptr;
  CLUB* entries[PROMOTION_ENTRIES] = {from[0][0], from[1][2], from[0][1], from[1][1], from[0][2], from[1][0], sixteenth};
  build_knock_out_stage({PROMOTION_PLAYOFF, entries, nullptr, PROMOTION_ENTRIES, true, false, PLAYOFF_IMPORTANCE,
                         profile().lines.stage_clubs});
}

void BEL_THIRD::build_fourth_playoff() {
  std::vector<CLUB*> fourth = nation_clubs_where([](const CLUB& club) { return fourth_division(club.division); });
  if (fourth.size() > MOST_FOURTH_CLUBS) fourth.resize(MOST_FOURTH_CLUBS);
  // Too few clubs below: no play-off and nobody promoted from the fourth divisions.
  if (fourth.size() < static_cast<size_t>(FEWEST_FOURTH_CLUBS)) return;
  comp_shuffle_best_clubs(fourth.data(), static_cast<int>(fourth.size()), FEWEST_FOURTH_CLUBS);
  for (int k = 0; k < DIRECTLY_PROMOTED; ++k) directly_promoted[k] = fourth[static_cast<size_t>(k)]->id;
  CLUB* entries[FOURTH_PLAYOFF_ENTRIES] = {};
  int8_t seeds[FOURTH_PLAYOFF_ENTRIES] = {};
  for (int k = 0; k < FOURTH_ENTRANTS; ++k) {
    entries[k] = fourth[static_cast<size_t>(DIRECTLY_PROMOTED + k)];
    seeds[k] = FOURTH_SEED;
  }
  // Each group's club just above the relegation places defends its place.
  for (int g = 0; g < 2; ++g) {
    entries[FOURTH_ENTRANTS + g] = club_with_fate(group(g), FATE_RELEGATION_PLAY_OFF);
    seeds[FOURTH_ENTRANTS + g] = THIRD_SEED;
  }
  build_knock_out_stage({FOURTH_PLAYOFF, entries, seeds, FOURTH_PLAYOFF_ENTRIES, false, false, PLAYOFF_IMPORTANCE,
                         profile().lines.stage_clubs});
}
