// Belgium's first division: eighteen clubs in a double round robin from August to May. Its season
// change moves clubs through the whole pyramid: first and second division, second division and
// both third-division groups, the third division and the fourth divisions; the third division is
// then split again into a southern and a northern group.
#include <algorithm>
#include <limits>
#include <vector>

#include "code/comp/cup.h"
#include "code/comp/league_services.h"
#include "code/comp/nations/belgium/belgium.h"
#include "code/comp/nations/nation_calendar.h"
#include "code/comp/nations/nation_clubs.h"
#include "code/database/named_indexes.h"
#include "framework/message_box.h"

namespace {
using namespace named_index;

const NATION_LEAGUE_PROFILE FIRST = {
    .source = "bel_first.cpp",
    .lines = {75, 82, 89, 98, 105, 431, 438, 444, 451, 317, 0, 0, 0},
    .team_count = 18,
    .prize_step = 20000,
    .tv = {0, 50000, 50000},  // every club, every season, when the clubs are picked
    .promoted = 0,
    .playoff_places = 0,
    .relegated = 2,
    .ruling_body = 4,
    .comp_flags = 0x2,
    .ground_capacity = -1,
    .ground_seats = -1,
    .above = nullptr,
    .below = &BELGIAN_SECOND_DIVISION,
    .below_with_extra_leagues_only = false,
    .playoff_positions = {},
    .stage_codes_from = 3,
    .tie_breaks = {TIE_WINS, TIE_GOAL_DIFFERENCE, TIE_GOALS, 0},
    .league_flags = LEAGUE_CHAMPION | LEAGUE_PROMOTION | LEAGUE_ROUNDS_IN_ORDER,
    .subs_named = 7,
    .subs_used = 3,
    .stage_count = 0,
};

constexpr int CALENDAR_LINE = 165;
constexpr int TARGET_NONE = -3;
constexpr int THIRD_DIVISION_CLUBS = 2 * BEL_THIRD::GROUP_CLUBS;
constexpr int EXCHANGED_BOTH_WAYS = -1;  // the exchanges check no count

constexpr uint8_t E = NATION_EVENING;
constexpr int8_t WED = NATION_WEDNESDAY, SAT = NATION_SATURDAY, SUN = NATION_SUNDAY;
enum : uint8_t { JAN = NATION_JAN, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC };

// A Saturday's slot entry: a match on the Friday evening.
constexpr NATION_PICKS FRIDAY = {1, {{NATION_FRIDAY, E}}, NATION_PICK_PLAIN};

constexpr NATION_DAY LEAGUE_DAYS[] = {
    nation_day(12, AUG, SAT, E, &FRIDAY), nation_day(19, AUG, SAT, E, &FRIDAY), nation_day(26, AUG, SAT, E),
    nation_day(6, SEP, WED, E),           nation_day(9, SEP, SAT, E),           nation_day(16, SEP, SAT, E, &FRIDAY),
    nation_day(23, SEP, SAT, E, &FRIDAY), nation_day(30, SEP, SAT, E, &FRIDAY), nation_day(14, OCT, SAT, E),
    nation_day(21, OCT, SAT, E),          nation_day(28, OCT, SAT, E, &FRIDAY), nation_day(11, NOV, SAT, E, &FRIDAY),
    nation_day(18, NOV, SAT, E),          nation_day(25, NOV, SAT, E, &FRIDAY), nation_day(2, DEC, SAT, E, &FRIDAY),
    nation_day(9, DEC, SAT, E, &FRIDAY),  nation_day(16, DEC, SAT, E, &FRIDAY), nation_day(20, DEC, WED, E),
    nation_day(20, JAN, SAT, E, &FRIDAY), nation_day(27, JAN, SAT, E, &FRIDAY), nation_day(3, FEB, SAT, E, &FRIDAY),
    nation_day(10, FEB, SAT, E, &FRIDAY), nation_day(17, FEB, SAT, E, &FRIDAY), nation_day(3, MAR, SAT, E, &FRIDAY),
    nation_day(10, MAR, SAT, E, &FRIDAY), nation_day(17, MAR, SAT, E, &FRIDAY), nation_day(31, MAR, SAT, E, &FRIDAY),
    nation_day(7, APR, SAT, E, &FRIDAY),  nation_day(14, APR, SAT, E, &FRIDAY), nation_day(21, APR, SAT, E, &FRIDAY),
    nation_day(28, APR, SAT, E, &FRIDAY), nation_day(5, MAY, SAT, E),           nation_day(13, MAY, SUN, E),
    nation_day(20, MAY, SUN, E),
};

BEL_THIRD* third_division() { return dynamic_cast<BEL_THIRD*>(NATION_LEAGUE::division(&BELGIAN_THIRD_DIVISION)); }

// The latitude of a club's ground (clubs without a known ground count as northernmost).
double latitude(const CLUB* club) { return nation_ground_latitude(club, std::numeric_limits<double>::max()); }
}  // namespace

BEL_FIRST::BEL_FIRST(int16_t season_year, CLUB_COMP* record) : NATION_LEAGUE(FIRST) { construct(season_year, record); }

void* BEL_FIRST::build_calendar(int mode, int16_t* row_count, int16_t* code, int8_t* is_league) {
  *row_count = 0;
  if (code) *code = 0;
  if (mode != COMP_MAIN_OBJECT) return nullptr;
  if (is_league) *is_league = 1;
  return nation_schedule(*this, {nation_days(LEAGUE_DAYS)}, row_count, profile().source, CALENDAR_LINE);
}

// ---- The pyramid's season change ----

void BEL_FIRST::promote_and_relegate(int mode) {
  BEL_SECOND* second = BEL_SECOND::running();
  BEL_THIRD* third = third_division();
  LEAGUE* group_b = third ? third->group(1) : nullptr;
  store_final_positions();
  for (LEAGUE* lower : {static_cast<LEAGUE*>(second), static_cast<LEAGUE*>(third), group_b})
    if (lower) lower->store_final_positions();
  move_clubs_between(this, second, 1, mode, EXCHANGED_BOTH_WAYS, EXCHANGED_BOTH_WAYS);
  // The second division's relegated clubs change places with the groups' promoted clubs, group A's
  // first.
  move_clubs_between(second, third, 1, mode, EXCHANGED_BOTH_WAYS, EXCHANGED_BOTH_WAYS);
  move_clubs_between(second, group_b, 1, mode, EXCHANGED_BOTH_WAYS, EXCHANGED_BOTH_WAYS);
}

void BEL_FIRST::exchange_lower_divisions() {
  BEL_THIRD* third = third_division();
  if (!third) return;
  CLUB_COMP* division = third->comp_record;
  // Up: the fourth-division clubs that won the play-off, then those promoted straight away.
  std::vector<CLUB*> up;
  CUP* playoff = third->has_stage(BEL_THIRD::FOURTH_PLAYOFF) ? cup_cast(third->get_stage(BEL_THIRD::FOURTH_PLAYOFF)) : nullptr;
  for (int i = 0; playoff && playoff->entries && i < playoff->team_count; ++i) {
    CLUB* club = playoff->entries[i].club;
    if (club && playoff->entries[i].fate == CUP_FATE_WINNER && club->division != division) up.push_back(club);
  }
  for (int32_t id : third->directly_promoted) {
    CLUB* club = id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr;
    if (club && club->division != division && std::find(up.begin(), up.end(), club) == up.end()) up.push_back(club);
  }
  // Down: each group's relegated rows to the fourth division of its side, the lowest placed of
  // both groups first.
  struct DOWN {
    CLUB* club;
    CLUB_COMP* to;
    int from_bottom;
  };
  std::vector<DOWN> down;
  for (int g = 0; g < 2; ++g) {
    LEAGUE* group = third->group(g);
    CLUB_COMP* to = record_of(g == 0 ? &BELGIAN_FOURTH_DIVISION_A : &BELGIAN_FOURTH_DIVISION_B);
    for (int i = 0; group && group->table && i < group->team_count; ++i) {
      const LEAGUE_TABLE_ROW& row = group->table[i];
      if (row.club && row.fate == FATE_RELEGATED && to) down.push_back({row.club, to, group->team_count - 1 - i});
    }
  }
  std::stable_sort(down.begin(), down.end(), [](const DOWN& a, const DOWN& b) { return a.from_bottom < b.from_bottom; });
  // As many go down as come up, so that the third division keeps its clubs.
  const size_t moves = std::min(up.size(), down.size());
  for (size_t k = 0; k < moves; ++k) move_club_out(down[k].club, down[k].to);
  for (size_t k = 0; k < moves; ++k) move_club_in(up[k], division, 1);
}

void BEL_FIRST::split_third_division() {
  const CLUB_COMP* division = record_of(&BELGIAN_THIRD_DIVISION);
  CLUB_COMP* south = record_of(&BELGIAN_THIRD_DIVISION_A);
  CLUB_COMP* north = record_of(&BELGIAN_THIRD_DIVISION_B);
  if (!division || !south || !north) return;
  std::vector<CLUB*> clubs = nation_clubs_where([division](const CLUB& club) { return club.division == division; });
  if (clubs.size() > static_cast<size_t>(THIRD_DIVISION_CLUBS)) clubs.resize(THIRD_DIVISION_CLUBS);
  std::stable_sort(clubs.begin(), clubs.end(), [](const CLUB* a, const CLUB* b) { return latitude(a) < latitude(b); });
  for (size_t i = 0; i < clubs.size(); ++i) clubs[i]->regional_division = i < static_cast<size_t>(BEL_THIRD::GROUP_CLUBS) ? south : north;
}

void BEL_FIRST::new_season() {
  season_done = 0;
  promote_and_relegate(1);
  exchange_lower_divisions();
  split_third_division();
  BEL_SECOND* second = BEL_SECOND::running();
  set_club_targets(1, FATE_RELEGATED, TARGET_NONE, 1);
  if (second) second->set_club_targets(2, TARGET_NONE, FATE_RELEGATED, 0);
  check_division_counts({&BELGIAN_FIRST_DIVISION, &BELGIAN_SECOND_DIVISION});
  const CLUB_COMP* third = record_of(&BELGIAN_THIRD_DIVISION);
  if (third && nation_clubs_where([third](const CLUB& club) { return club.division == third; }).size() != static_cast<size_t>(THIRD_DIVISION_CLUBS))
    ERROR_REPORT();
  if (!start_next_season()) return;
  if (second) second->new_season();
  if (BEL_THIRD* lower = third_division()) lower->new_season();
  notify_managers();
  if (league_services.officials_new_season) league_services.officials_new_season(comp_record);
}
