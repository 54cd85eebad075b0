// The first division's calendars and its play-offs: once both sections are over, the promotion
// play-off of their top two and the relegation play-off of their eighths against the best
// second-division clubs of each side of the country, with four more second-division clubs chosen
// to go up directly; once the premier division is over too, the premier play-off between the
// promotion play-off's runner-up and the premier division's eleventh. A play-off that cannot be
// had is left out, and the season closes without it.
#include <functional>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_util.h"
#include "code/comp/cup.h"
#include "code/comp/nations/finland/finland.h"
#include "code/comp/nations/nation_calendar.h"
#include "code/comp/nations/nation_clubs.h"
#include "code/database/club_staff.h"
#include "code/database/named_indexes.h"

namespace {
using namespace named_index;

constexpr int SECTION_CALENDAR_LINE = 180, STAGE_CALENDAR_LINE = 1040;
constexpr int PLAYOFF_CLUBS_LINE = 870, PROMOTION_LINE = 902, RELEGATION_LINE = 925, PREMIER_LINE = 980;
constexpr int MOST_SECOND_DIVISION_CLUBS = 50;
constexpr int FEWEST_SECOND_DIVISION_CLUBS = 6;
constexpr int NORTHERN_CANDIDATES = 2;
constexpr int RELEGATION_PLACE = 8;
constexpr uint8_t PLAYOFF_IMPORTANCE = 20;

constexpr uint8_t A = NATION_AFTERNOON, E = NATION_EVENING;
constexpr int8_t MON = NATION_MONDAY, WED = NATION_WEDNESDAY, THU = NATION_THURSDAY, SAT = NATION_SATURDAY,
                 SUN = NATION_SUNDAY;
enum : uint8_t { JAN = NATION_JAN, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC };

constexpr NATION_DAY SECTION_DAYS[] = {
    fin_day(29, APR, SUN), fin_day(6, MAY, SUN), fin_day(12, MAY, SAT), fin_day(20, MAY, SUN), fin_day(24, MAY, THU),
    fin_day(27, MAY, SUN), fin_day(3, JUN, SUN), fin_day(6, JUN, WED),  fin_day(10, JUN, SUN), fin_day(13, JUN, WED),
    fin_day(17, JUN, SUN), fin_day(8, JUL, SUN), fin_day(11, JUL, WED), fin_day(15, JUL, SUN), fin_day(22, JUL, SUN),
    fin_day(29, JUL, SUN), fin_day(2, AUG, THU), fin_day(6, AUG, MON),  fin_day(12, AUG, SUN), fin_day(19, AUG, SUN),
    fin_day(26, AUG, SUN), fin_day(2, SEP, SUN), fin_day(9, SEP, SUN),  fin_day(16, SEP, SUN), fin_day(23, SEP, SUN),
    fin_day(29, SEP, SAT), fin_day(6, OCT, SUN),
};

// The play-offs keep their clubs' order; each tie is two legs, the second going to extra time and
// penalties.
constexpr uint16_t LISTED = CUP_RULE_FIXED_PAIRING;
constexpr uint16_t SETTLED = 0x3;
constexpr uint8_t PLAYOFF_TYPE = 5;
constexpr NATION_CUP_ROUND PROMOTION_ROUNDS[] = {
    fin_round({130, 30, OCT, MON, 5, NOV, SUN, A, 0, {LISTED, SETTLED, 0}, PLAYOFF_TYPE, 4, 2, 4, 0, 0, 2, 3, 0, 0, 0}),
    fin_round({150, 9, NOV, THU, 12, NOV, SUN, A, 0, {LISTED, SETTLED, 0}, PLAYOFF_TYPE, 2, 1, 0, 0, 0, 2, 3, 0, 0, 0}),
};
constexpr NATION_CUP_ROUND RELEGATION_ROUNDS[] = {
    fin_round({0, 30, OCT, MON, 5, NOV, SUN, A, 0, {LISTED, SETTLED, 0}, PLAYOFF_TYPE, 4, 2, 4, 0, 0, 2, 7, 0, 0, 0}),
};
constexpr NATION_CUP_ROUND PREMIER_ROUNDS[] = {
    fin_round(
        {160, 16, NOV, THU, 19, NOV, SUN, A, 0, {LISTED, SETTLED, 0}, PLAYOFF_TYPE, 2, 1, 2, 0, 0, 2, 4, 0, 0, 0}),
};
struct STAGE_CALENDAR {
  const NATION_CUP_ROUND* rounds;
  int count;
  int16_t code;
};
constexpr STAGE_CALENDAR STAGE_CALENDARS[] = {{PROMOTION_ROUNDS, 2, FIN_FIRST::PROMOTION_CODE},
                                              {RELEGATION_ROUNDS, 1, FIN_FIRST::RELEGATION_CODE},
                                              {PREMIER_ROUNDS, 1, 0}};

bool northern(const CLUB* club) { return nation_ground_latitude(club, 0.0) > FIN_FIRST::NORTHERN_LATITUDE; }

bool second_division(const CLUB_COMP* division) {
  for (const int32_t* index : {&FINNISH_SECOND_DIVISION_NORTH, &FINNISH_SECOND_DIVISION_WEST,
                               &FINNISH_SECOND_DIVISION_SOUTH, &FINNISH_SECOND_DIVISION_EAST})
    if (division && division == NATION_LEAGUE::record_of(index)) return true;
  return false;
}

// The first club of the list that passes the test, taken out of it; null when none does.
CLUB* take_first(std::vector<CLUB*>& list, const std::function<bool(const CLUB*)>& test) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (!test(*it)) continue;
    CLUB* club = *it;
    list.erase(it);
    return club;
  }
  return nullptr;
}

// The club in the place (1 the top) of the table, or null.
CLUB* club_in_place(const LEAGUE* table, int place) {
  return table && table->table && place >= 1 && place <= table->team_count ? table->table[place - 1].club : nullptr;
}
}  // namespace

void* FIN_FIRST::build_calendar(int mode, int16_t* row_count, int16_t* code, int8_t* is_league) {
  *row_count = 0;
  if (code) *code = 0;
  if (mode == COMP_MAIN_OBJECT || mode == SOUTHERN_SECTION) {
    if (code) *code = mode == COMP_MAIN_OBJECT ? NORTHERN_CODE : SOUTHERN_CODE;
    if (is_league) *is_league = 1;
    return nation_schedule(*this, {nation_days(SECTION_DAYS)}, row_count, profile().source, SECTION_CALENDAR_LINE);
  }
  if (mode < PROMOTION_PLAYOFF || mode > PREMIER_PLAYOFF) return nullptr;
  if (is_league) *is_league = 0;
  const STAGE_CALENDAR& calendar = STAGE_CALENDARS[mode - PROMOTION_PLAYOFF];
  if (code) *code = calendar.code;
  CUP_ROUND* rows = nation_cup_rows(calendar.rounds, calendar.count, season, profile().source, STAGE_CALENDAR_LINE);
  if (rows) *row_count = static_cast<int16_t>(calendar.count);
  return rows;
}

void FIN_FIRST::next_stage() {
  if (last_stage >= stage_count - 1) return fail(profile().lines.no_stage);
  if (last_stage < PROMOTION_PLAYOFF) {
    // Without the play-offs the season closes with the sections.
    if (!build_playoffs()) {
      last_stage = PROMOTION_PLAYOFF;
      stage_count = PROMOTION_PLAYOFF + 1;
    }
    return;
  }
  // The premier play-off waits for the premier division's season to end.
  LEAGUE* top = division(&FINNISH_PREMIER_DIVISION);
  if (top && !top->is_finished(0, 0)) return;
  if (top) top->qualify_by_table();
  if (!build_premier_playoff()) stage_count = last_stage + 1;
}

bool FIN_FIRST::build_playoffs() {
  std::vector<CLUB*> list =
      nation_clubs_where([](const CLUB& c) { return second_division(c.division) && !club_is_national_side(&c); });
  if (list.size() > static_cast<size_t>(MOST_SECOND_DIVISION_CLUBS)) list.resize(MOST_SECOND_DIVISION_CLUBS);
  if (list.size() < static_cast<size_t>(FEWEST_SECOND_DIVISION_CLUBS)) return fail(PLAYOFF_CLUBS_LINE), false;
  comp_shuffle_best_clubs(list.data(), static_cast<int>(list.size()), FEWEST_SECOND_DIVISION_CLUBS);
  // The direct candidates: two northern clubs when there are two, then the best of the rest.
  const auto any = [](const CLUB*) { return true; };
  int taken = 0;
  for (int32_t& id : promotion_candidates) id = -1;
  while (taken < NORTHERN_CANDIDATES)
    if (CLUB* club = take_first(list, northern))
      promotion_candidates[taken++] = club->id;
    else
      break;
  while (taken < CANDIDATES)
    if (CLUB* club = take_first(list, any))
      promotion_candidates[taken++] = club->id;
    else
      break;
  LEAGUE* north = section(0);
  LEAGUE* south = section(1);
  CLUB* promotion[4] = {club_in_place(north, 1), club_in_place(south, 2), club_in_place(north, 2),
                        club_in_place(south, 1)};
  CLUB* relegation[4] = {club_in_place(north, RELEGATION_PLACE), take_first(list, northern),
                         club_in_place(south, RELEGATION_PLACE),
                         take_first(list, [](const CLUB* c) { return !northern(c); })};
  for (int k : {1, 3})
    if (!relegation[k]) relegation[k] = take_first(list, any);
  const bool promoted = build_knock_out_stage({PROMOTION_PLAYOFF, promotion, nullptr, 4, true, false,
                                               PLAYOFF_IMPORTANCE, PROMOTION_LINE}) != nullptr;
  const bool relegated = build_knock_out_stage({RELEGATION_PLAYOFF, relegation, nullptr, 4, true, false,
                                                PLAYOFF_IMPORTANCE, RELEGATION_LINE}) != nullptr;
  if (!promoted && !relegated) return false;
  last_stage = RELEGATION_PLAYOFF;
  return true;
}

bool FIN_FIRST::build_premier_playoff() {
  CUP* promotion = has_stage(PROMOTION_PLAYOFF) ? cup_cast(get_stage(PROMOTION_PLAYOFF)) : nullptr;
  CLUB* clubs[2] = {};
  for (int i = 0; promotion && promotion->entries && i < promotion->team_count; ++i)
    if (promotion->entries[i].fate == CUP_FATE_RUNNER_UP) clubs[0] = promotion->entries[i].club;
  const LEAGUE* top = division(&FINNISH_PREMIER_DIVISION);
  for (int i = 0; top && top->table && i < top->team_count; ++i)
    if (top->table[i].fate == FATE_RELEGATION_PLAY_OFF) clubs[1] = top->table[i].club;
  return build_knock_out_stage({PREMIER_PLAYOFF, clubs, nullptr, 2, true, false, PLAYOFF_IMPORTANCE, PREMIER_LINE}) !=
         nullptr;
}
