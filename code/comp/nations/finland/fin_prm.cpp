// Finland's premier division: twelve clubs meeting three times from late April to October. Its
// season change moves clubs between the premier division and both sections of the first
// division, between the first division and the second, and splits the first division again by
// latitude.
#include <algorithm>
#include <vector>

#include "code/comp/cup.h"
#include "code/comp/league_services.h"
#include "code/comp/nations/finland/finland.h"
#include "code/comp/nations/nation_calendar.h"
#include "code/comp/nations/nation_clubs.h"
#include "code/database/club_staff.h"
#include "code/database/named_indexes.h"
#include "framework/message_box.h"

namespace {
using namespace named_index;

const NATION_LEAGUE_PROFILE PREMIER = {
    .source = "fin_prm.cpp",
    .lines = {71, 78, 85, 94, 101, 488, 495, 501, 508, 322, 0, 0, 0},
    .team_count = 12,
    .prize_step = 35000,
    .tv = {0, 0, 0},
    .promoted = 0,
    .playoff_places = 0,
    .relegated = 1,
    .ruling_body = 10,
    .comp_flags = 0x2,
    .ground_capacity = -1,
    .ground_seats = -1,
    .above = nullptr,
    .below = &FINNISH_FIRST_DIVISION,
    .below_with_extra_leagues_only = false,
    .playoff_positions = {},
    .stage_codes_from = 3,
    .meetings = 3,
    .tie_breaks = {TIE_GOAL_DIFFERENCE, TIE_GOALS, TIE_WINS, 0},
    .relegation_playoff_places = 1,
    .subs_named = 7,
    .subs_used = 3,
    .stage_count = 0,
};

constexpr int CALENDAR_LINE = 160;
constexpr int16_t PLAYOFF_LOST_CODE = 11, RELEGATED_CODE = 12;

constexpr int8_t MON = NATION_MONDAY, WED = NATION_WEDNESDAY, SAT = NATION_SATURDAY, SUN = NATION_SUNDAY;
enum : uint8_t { JAN = NATION_JAN, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC };

constexpr NATION_DAY LEAGUE_DAYS[] = {
    fin_day(29, APR, SAT), fin_day(3, MAY, WED),  fin_day(10, MAY, WED), fin_day(15, MAY, MON), fin_day(21, MAY, SUN),
    fin_day(24, MAY, WED), fin_day(28, MAY, SUN), fin_day(31, MAY, WED), fin_day(7, JUN, WED),  fin_day(14, JUN, WED),
    fin_day(19, JUN, MON), fin_day(26, JUN, MON), fin_day(3, JUL, MON),  fin_day(9, JUL, SUN),  fin_day(12, JUL, WED),
    fin_day(16, JUL, SUN), fin_day(19, JUL, WED), fin_day(26, JUL, WED), fin_day(30, JUL, SUN), fin_day(2, AUG, WED),
    fin_day(6, AUG, SUN),  fin_day(13, AUG, SUN), fin_day(20, AUG, SUN), fin_day(27, AUG, SUN), fin_day(6, SEP, WED),
    fin_day(10, SEP, SUN), fin_day(17, SEP, SUN), fin_day(20, SEP, WED), fin_day(1, OCT, SUN),  fin_day(15, OCT, SUN),
    fin_day(22, OCT, SUN), fin_day(25, OCT, WED), fin_day(28, OCT, SAT),
};
}  // namespace

FIN_PRM::FIN_PRM(int16_t season_year, CLUB_COMP* record) : NATION_LEAGUE(PREMIER) {
  join_sections_to_first_division();
  construct(season_year, record);
}

void FIN_PRM::join_sections_to_first_division() {
  CLUB_COMP* first = record_of(&FINNISH_FIRST_DIVISION);
  CLUB_COMP* north = record_of(&FINNISH_FIRST_DIVISION_NORTH);
  CLUB_COMP* south = record_of(&FINNISH_FIRST_DIVISION_SOUTH);
  if (!first) return;
  for (CLUB* club : nation_clubs_where([north, south](const CLUB& c) {
         return c.division && (c.division == north || c.division == south) && !club_is_national_side(&c);
       })) {
    club->regional_division = club->division;
    club->division = first;
  }
}

void* FIN_PRM::build_calendar(int mode, int16_t* row_count, int16_t* code, int8_t* is_league) {
  *row_count = 0;
  if (code) *code = 0;
  if (mode != COMP_MAIN_OBJECT) return nullptr;
  if (is_league) *is_league = 1;
  return nation_schedule(*this, {nation_days(LEAGUE_DAYS)}, row_count, profile().source, CALENDAR_LINE);
}

void FIN_PRM::set_club_stage(CLUB* club, int stage, int16_t code1, int16_t code2, int16_t code3) {
  if (code3 == PLAYOFF_LOST_CODE) code3 = RELEGATED_CODE;
  COMP::set_club_stage(club, stage, code1, code2, code3);
}

// ---- The season change ----

void FIN_PRM::promote_and_relegate(int mode) {
  FIN_FIRST* first = FIN_FIRST::running();
  store_final_positions();
  for (int s = 0; first && s < 2; ++s)
    if (LEAGUE* section = first->section(s)) section->store_final_positions();
  for (int s = 0; first && s < 2; ++s) move_clubs_between(this, first->section(s), 1, mode, -1, -1);
}

void FIN_PRM::settle_first_division() {
  FIN_FIRST* first = FIN_FIRST::running();
  CLUB_COMP* division = record_of(&FINNISH_FIRST_DIVISION);
  CLUB_COMP* second_north = record_of(&FINNISH_SECOND_DIVISION_NORTH);
  if (!first || !division || !second_north) return;
  CUP* relegation = first->has_stage(FIN_FIRST::RELEGATION_PLAYOFF)
                        ? cup_cast(first->get_stage(FIN_FIRST::RELEGATION_PLAYOFF))
                        : nullptr;
  for (int i = 0; relegation && relegation->entries && i < relegation->team_count; ++i) {
    CLUB* club = relegation->entries[i].club;
    if (club && relegation->entries[i].fate == CUP_FATE_WINNER && club->division != division)
      move_club_in(club, division, 1);
  }
  for (int s = 0; s < 2; ++s) {
    LEAGUE* section = first->section(s);
    for (int i = 0; section && section->table && i < section->team_count; ++i)
      if (section->table[i].club && section->table[i].fate == FATE_RELEGATED)
        move_club_out(section->table[i].club, second_north);
  }
  for (int32_t& id : first->promotion_candidates) {
    if (id >= 0 && id < db_club_count && db_clubs[id].division != division) move_club_in(&db_clubs[id], division, 1);
    id = -1;
  }
}

void FIN_PRM::split_sections() {
  const CLUB_COMP* division = record_of(&FINNISH_FIRST_DIVISION);
  CLUB_COMP* north = record_of(&FINNISH_FIRST_DIVISION_NORTH);
  CLUB_COMP* south = record_of(&FINNISH_FIRST_DIVISION_SOUTH);
  if (!division || !north || !south) return;
  std::vector<CLUB*> clubs = nation_clubs_where([division](const CLUB& c) { return c.division == division; });
  if (clubs.size() > static_cast<size_t>(FIRST_DIVISION_CLUBS)) clubs.resize(FIRST_DIVISION_CLUBS);
  std::stable_sort(clubs.begin(), clubs.end(), [](const CLUB* a, const CLUB* b) {
    return nation_ground_latitude(a, 0.0) < nation_ground_latitude(b, 0.0);
  });
  for (size_t i = 0; i < clubs.size(); ++i)
    clubs[i]->regional_division = i < static_cast<size_t>(SECTION_CLUBS) ? south : north;
}

void FIN_PRM::new_season() {
  season_done = 0;
  promote_and_relegate(1);
  settle_first_division();
  split_sections();
  check_division_counts({&FINNISH_PREMIER_DIVISION});
  const CLUB_COMP* first_record = record_of(&FINNISH_FIRST_DIVISION);
  if (first_record && nation_clubs_where([first_record](const CLUB& c) { return c.division == first_record; }).size() !=
                          static_cast<size_t>(FIRST_DIVISION_CLUBS))
    ERROR_REPORT();
  if (!start_next_season()) return;
  if (FIN_FIRST* first = FIN_FIRST::running()) first->new_season();
  notify_managers();
  if (league_services.officials_new_season) league_services.officials_new_season(comp_record);
}
