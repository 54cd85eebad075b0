// England's creator and what its league classes share: the Football League's dates and televised
// picks, the Christmas rows by the weekday of 1 December and the play-off rows.
#include "code/comp/nations/england/england.h"

#include <cstdlib>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_classes.h"
#include "code/comp/cup.h"
#include "code/comp/group_creators.h"
#include "code/comp/nations/england/england_clubs.h"
#include "code/comp/nations/england/england_cups.h"
#include "code/comp/nations/nation_calendar.h"
#include "code/database/club_staff.h"
#include "code/database/named_indexes.h"
#include "framework/date.h"
#include "framework/message_box.h"

namespace {

constexpr uint8_t A = NATION_AFTERNOON;
constexpr uint8_t E = NATION_EVENING;
constexpr int8_t X = NATION_EXACT;
constexpr int8_t MON = NATION_MONDAY, TUE = NATION_TUESDAY, WED = NATION_WEDNESDAY, THU = NATION_THURSDAY,
                 SAT = NATION_SATURDAY, SUN = NATION_SUNDAY;
enum : uint8_t { JAN = NATION_JAN, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC };

// The first division's televised picks (kind 2).
constexpr NATION_PICKS F1 = {1, {{SUN, A}}};
constexpr NATION_PICKS F2 = {2, {{NATION_FRIDAY, E}, {SUN, A}}};
constexpr NATION_PICKS F3 = {1, {{NATION_FRIDAY, E}}};
constexpr NATION_PICKS F4 = {2, {{WED, E}, {WED, E}}};
constexpr NATION_PICKS F5 = {1, {{WED, E}}};

// The Football League's dates (the first division's, with its picks) before and after Christmas.
constexpr NATION_DAY LEAGUE_AUTUMN[] = {
    nation_day(12, AUG, SAT, A, &F1), nation_day(19, AUG, SAT, A, &F1), nation_day(26, AUG, SAT, A, &F2),
    nation_day(28, AUG, MON, E),      nation_day(2, SEP, SAT, A, &F3),  nation_day(9, SEP, SAT, A, &F2),
    nation_day(13, SEP, WED, E),      nation_day(16, SEP, SAT, A, &F2), nation_day(23, SEP, SAT, A, &F2),
    nation_day(30, SEP, SAT, A, &F2), nation_day(7, OCT, SAT, A, &F2),  nation_day(14, OCT, SAT, A, &F1),
    nation_day(17, OCT, TUE, E, &F4), nation_day(21, OCT, SAT, A, &F3), nation_day(24, OCT, TUE, E, &F4),
    nation_day(28, OCT, SAT, A, &F2), nation_day(4, NOV, SAT, A, &F1),  nation_day(11, NOV, SAT, A, &F2),
    nation_day(18, NOV, SAT, A, &F3), nation_day(25, NOV, SAT, A, &F3), nation_day(2, DEC, SAT, A, &F1),
    nation_day(9, DEC, SAT, A, &F2),  nation_day(16, DEC, SAT, A, &F1),
};
constexpr NATION_DAY LEAGUE_SPRING[] = {
    nation_day(13, JAN, SAT, A, &F2), nation_day(20, JAN, SAT, A, &F2), nation_day(3, FEB, SAT, A, &F2),
    nation_day(10, FEB, SAT, A, &F2), nation_day(17, FEB, SAT, A, &F2), nation_day(20, FEB, TUE, E, &F5),
    nation_day(24, FEB, SAT, A, &F2), nation_day(3, MAR, SAT, A, &F2),  nation_day(7, MAR, WED, E),
    nation_day(10, MAR, SAT, A),      nation_day(17, MAR, TUE, E, &F4), nation_day(24, MAR, SAT, A, &F3),
    nation_day(31, MAR, SAT, A, &F3), nation_day(7, APR, SAT, A, &F2),  nation_day(14, APR, SAT, A, &F3),
    nation_day(16, APR, MON, E),      nation_day(21, APR, SAT, A, &F3), nation_day(28, APR, SAT, A, &F3),
    nation_day(6, MAY, SUN, A),
};

// The Christmas rows (exact dates) by the weekday of 1 December, Monday first.
constexpr NATION_DAY LEAGUE_CHRISTMAS[7][4] = {
    {nation_day(20, DEC, X, A), nation_day(27, DEC, X, A), nation_day(30, DEC, X, E), nation_day(3, JAN, X, A)},
    {nation_day(21, DEC, X, A), nation_day(26, DEC, X, A), nation_day(28, DEC, X, A), nation_day(1, JAN, X, A)},
    {nation_day(22, DEC, X, A), nation_day(26, DEC, X, A), nation_day(29, DEC, X, A), nation_day(1, JAN, X, A)},
    {nation_day(23, DEC, X, A), nation_day(26, DEC, X, A), nation_day(30, DEC, X, A), nation_day(1, JAN, X, A)},
    {nation_day(21, DEC, X, E), nation_day(26, DEC, X, A), nation_day(31, DEC, X, A), nation_day(4, JAN, X, E)},
    {nation_day(22, DEC, X, E), nation_day(26, DEC, X, A), nation_day(28, DEC, X, E), nation_day(1, JAN, X, A)},
    {nation_day(26, DEC, X, A), nation_day(28, DEC, X, E), nation_day(2, JAN, X, A), nation_day(5, JAN, X, E)},
};
constexpr NATION_DAY CONFERENCE_CHRISTMAS[7][2] = {
    {nation_day(23, DEC, X, A), nation_day(26, DEC, X, A)}, {nation_day(21, DEC, X, E), nation_day(26, DEC, X, A)},
    {nation_day(26, DEC, X, A), nation_day(29, DEC, X, E)}, {nation_day(26, DEC, X, A), nation_day(28, DEC, X, E)},
    {nation_day(27, DEC, X, A), nation_day(30, DEC, X, E)}, {nation_day(26, DEC, X, A), nation_day(28, DEC, X, A)},
    {nation_day(26, DEC, X, A), nation_day(29, DEC, X, A)},
};

// The play-off rounds: two-leg semi-finals in the listed pairs, then the final at the national
// final venue.
constexpr int16_t PLAYOFF_CODE = 160;
constexpr int PLAYOFF_ROUNDS = 2;
constexpr uint16_t NO_DRAW = 0x0200;
constexpr uint16_t AWAY_GOALS_NEVER = 0x0004;
constexpr uint16_t EXTRA_TIME_AND_PENALTIES = 0x0003;
constexpr uint8_t PLAYOFF_FIXTURE_TYPE = 5;
constexpr int32_t NATIONAL_FINAL_VENUE = 4;
constexpr uint8_t SECOND_LEG_DAYS = 4;

void set_playoff_round(CUP_ROUND& row, int16_t code, int16_t index, uint16_t first_rules, uint16_t second_rules,
                       int16_t teams, int16_t entrants, uint8_t legs, uint8_t gap) {
  row.round_code = code;
  row.round_number = index;
  row.rules[0] = first_rules;
  row.rules[1] = second_rules;
  row.rules[2] = 0;
  row.fixture_type = PLAYOFF_FIXTURE_TYPE;
  row.team_count = teams;
  row.tie_count = static_cast<int16_t>(teams / 2);
  row.entering_count = entrants;
  row.first_entering = 0;
  row.replays = 0;
  row.legs = legs;
  row.leg_gap = gap;
  clear_match_slots(row.slots);
  row.gate_share = row.winner_prize = row.loser_prize = 0;
}

CUP_ROUND* playoff_rows(const NATION_LEAGUE& league, const ENGLAND_PLAYOFF_FINAL& final_day, int16_t* row_count,
                        int16_t* stage_code, int line) {
  auto* rows = static_cast<CUP_ROUND*>(std::calloc(PLAYOFF_ROUNDS, sizeof(CUP_ROUND)));
  if (!rows) {
    error_report(league.profile().source, line);
    return nullptr;
  }
  const int year = league.season;
  CUP::set_round_date(rows, 0, 7, MAY, 1, MON, year);
  CUP::set_round_row(rows, 0, 12, MAY, 1, SAT, A, year, 0);
  set_playoff_round(rows[0], CUP_CODE_SEMI_FINAL, 0, NO_DRAW | AWAY_GOALS_NEVER, EXTRA_TIME_AND_PENALTIES, 4, 4, 2,
                    SECOND_LEG_DAYS);
  CUP::set_round_date(rows, 1, 17, MAY, 1, THU, year);
  CUP::set_round_row(rows, 1, final_day.day, MAY, 1, final_day.weekday, final_day.time_slot, year, NATIONAL_FINAL_VENUE);
  set_playoff_round(rows[1], CUP_CODE_FINAL, 1, EXTRA_TIME_AND_PENALTIES, 0, 2, 0, 1, 0);
  *row_count = PLAYOFF_ROUNDS;
  if (stage_code) *stage_code = PLAYOFF_CODE;
  return rows;
}

int weekday_of_first_december(int year) { return DATE::from_day_month_year(1, DEC, year).weekday(); }

COMP* create_first(int16_t year, CLUB_COMP* record) { return new ENG_FIRST(year, record); }
COMP* create_second(int16_t year, CLUB_COMP* record) { return new ENG_SECOND(year, record); }
COMP* create_third(int16_t year, CLUB_COMP* record) { return new ENG_THIRD(year, record); }
COMP* create_conference(int16_t year, CLUB_COMP* record) { return new ENG_CONF(year, record); }
COMP* create_premier(int16_t year, CLUB_COMP* record) { return new ENG_PRM(year, record); }
COMP* create_fa_cup(int16_t year, CLUB_COMP* record) { return new ENG_FA_CUP(year, record); }
COMP* create_league_cup(int16_t year, CLUB_COMP* record) { return new ENG_CC_CUP(year, record); }
COMP* create_auto_cup(int16_t year, CLUB_COMP* record) { return new ENG_AUTO_CUP(year, record); }
COMP* create_charity(int16_t year, CLUB_COMP* record) { return new ENG_CHARITY(year, record); }
COMP* create_fa_trophy(int16_t year, CLUB_COMP* record) { return new ENG_FA_TROPHY(year, record); }

}  // namespace

NATION_DAYS england_christmas_rows(int season_year, bool conference) {
  const int weekday = weekday_of_first_december(season_year);
  return conference ? NATION_DAYS{CONFERENCE_CHRISTMAS[weekday], 2} : NATION_DAYS{LEAGUE_CHRISTMAS[weekday], 4};
}

void* england_league_calendar(NATION_LEAGUE& league, int mode, int16_t* row_count, int16_t* stage_code,
                              int8_t* is_league, const NATION_DAYS& autumn, const NATION_DAYS& spring,
                              bool conference, bool picks, int line) {
  *row_count = 0;
  if (mode != COMP_MAIN_OBJECT) return nullptr;
  if (stage_code) *stage_code = 0;
  if (is_league) *is_league = 1;
  return nation_schedule(league, {autumn, england_christmas_rows(league.season, conference), spring}, row_count,
                         league.profile().source, line, picks);
}

void* england_football_league_calendar(NATION_LEAGUE& league, int mode, int16_t* row_count, int16_t* stage_code,
                                       int8_t* is_league, bool picks, const ENGLAND_PLAYOFF_FINAL& final_day,
                                       int line) {
  *row_count = 0;
  if (mode == 0) return playoff_rows(league, final_day, row_count, stage_code, line);
  return england_league_calendar(league, mode, row_count, stage_code, is_league, nation_days(LEAGUE_AUTUMN),
                                 nation_days(LEAGUE_SPRING), false, picks, line);
}

void england_register_classes() {
  comp_class_register("eng_prm", create_premier);
  comp_class_register("eng_first", create_first);
  comp_class_register("eng_second", create_second);
  comp_class_register("eng_third", create_third);
  comp_class_register("eng_conf", create_conference);
  comp_class_register("eng_fa_cup", create_fa_cup);
  comp_class_register("eng_cc_cup", create_league_cup);
  comp_class_register("eng_auto_cup", create_auto_cup);
  comp_class_register("eng_charity", create_charity);
  comp_class_register("eng_fa_trophy", create_fa_trophy);
}

bool england_league_or_catch_all(const CLUB_COMP* division) {
  using namespace named_index;
  for (const int32_t* index : {&A_LOWER_DIVISION, &ENGLISH_PREMIER_DIVISION, &ENGLISH_FIRST_DIVISION,
                               &ENGLISH_SECOND_DIVISION, &ENGLISH_THIRD_DIVISION, &ENGLISH_CONFERENCE})
    if (division == NATION_LEAGUE::record_of(index)) return true;
  return false;
}

bool england_non_league(const CLUB& club, const NATION* nation) {
  return club.nation == nation && club.division && !club_is_national_side(&club) &&
         !england_league_or_catch_all(club.division);
}

bool england_in_division(const CLUB* club, int32_t index) {
  return club && club->division && club->division == NATION_LEAGUE::record_of(&index);
}

int create_english_comps(KEY_NATION* entry) { return group_creators_create_listed("create_english_comps", entry); }
