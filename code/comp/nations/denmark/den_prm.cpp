// Denmark's premier division: twelve clubs meeting three times from late July to May or June, with
// Sunday and Monday evening television slots. Its season change moves clubs between the three
// divisions and between the second division and the pool of Danish clubs below it.
#include <vector>

#include "code/comp/league_services.h"
#include "code/comp/nations/denmark/denmark.h"
#include "code/comp/nations/nation_clubs.h"
#include "code/database/club_staff.h"
#include "code/database/named_indexes.h"

namespace {
using namespace named_index;

const NATION_LEAGUE_PROFILE PREMIER = {
    .source = "den_prm.cpp",
    .lines = {74, 81, 88, 97, 104, 412, 419, 425, 432, 301, 0, 0, 0},
    .team_count = 12,
    .prize_step = 50000,
    .tv = {0, 100000, 100000},  // every club, every season, when the clubs are picked
    .promoted = 0,
    .playoff_places = 0,
    .relegated = 2,
    .ruling_body = 8,
    .comp_flags = 0x2,
    .ground_capacity = -1,
    .ground_seats = -1,
    .above = nullptr,
    .below = &DANISH_FIRST_DIVISION,
    .below_with_extra_leagues_only = false,
    .playoff_positions = {},
    .stage_codes_from = 3,
    .meetings = 3,
    .tie_breaks = {TIE_GOAL_DIFFERENCE, TIE_GOALS, 0, 0},
    .subs_named = 4,
    .subs_used = 3,
    .stage_count = 0,
};

constexpr int TARGET_NONE = -3;
constexpr uint8_t A = NATION_AFTERNOON, E = NATION_EVENING;
constexpr int8_t WED = NATION_WEDNESDAY, SUN = NATION_SUNDAY;
enum : uint8_t { JAN = NATION_JAN, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC };

// A Sunday's television slots: a match moved to the Sunday evening, another to the Monday evening.
constexpr NATION_PICKS TV = {2, {{SUN, E}, {NATION_MONDAY, E}}, NATION_PICK_PLAIN};

constexpr NATION_DAY AUTUMN[] = {
    nation_day(27, JUL, SUN, A, &TV), nation_day(3, AUG, SUN, A, &TV),  nation_day(10, AUG, SUN, A, &TV),
    nation_day(17, AUG, SUN, A, &TV), nation_day(24, AUG, SUN, A, &TV), nation_day(31, AUG, SUN, A, &TV),
    nation_day(7, SEP, SUN, A, &TV),  nation_day(14, SEP, SUN, A, &TV), nation_day(21, SEP, SUN, A, &TV),
    nation_day(28, SEP, SUN, A, &TV), nation_day(5, OCT, SUN, A, &TV),  nation_day(12, OCT, SUN, A, &TV),
    nation_day(19, OCT, SUN, A, &TV), nation_day(26, OCT, SUN, A, &TV), nation_day(2, NOV, SUN, A, &TV),
    nation_day(9, NOV, SUN, A, &TV),  nation_day(16, NOV, SUN, A, &TV), nation_day(23, NOV, SUN, A, &TV),
};
constexpr NATION_DAY ODD_SPRING[] = {
    nation_day(1, MAR, SUN, A, &TV),  nation_day(4, MAR, WED, E),       nation_day(8, MAR, SUN, A, &TV),
    nation_day(11, MAR, WED, E),      nation_day(15, MAR, SUN, A, &TV), nation_day(22, MAR, SUN, A, &TV),
    nation_day(29, MAR, SUN, A, &TV), nation_day(5, APR, SUN, A, &TV),  nation_day(12, APR, SUN, A, &TV),
    nation_day(19, APR, SUN, A, &TV), nation_day(26, APR, SUN, A, &TV), nation_day(3, MAY, SUN, A, &TV),
    nation_day(10, MAY, SUN, A, &TV), nation_day(17, MAY, SUN, A, &TV), nation_day(24, MAY, SUN, A),
};
constexpr NATION_DAY EVEN_SPRING[] = {
    nation_day(15, MAR, SUN, A, &TV), nation_day(22, MAR, SUN, A, &TV), nation_day(29, MAR, SUN, A, &TV),
    nation_day(5, APR, SUN, A, &TV),  nation_day(12, APR, SUN, A, &TV), nation_day(19, APR, SUN, A, &TV),
    nation_day(26, APR, SUN, A, &TV), nation_day(3, MAY, SUN, A, &TV),  nation_day(10, MAY, SUN, A, &TV),
    nation_day(17, MAY, SUN, A, &TV), nation_day(24, MAY, SUN, A, &TV), nation_day(28, MAY, WED, E),
    nation_day(31, MAY, SUN, A, &TV), nation_day(7, JUN, SUN, A, &TV),  nation_day(14, JUN, SUN, A),
};
constexpr DEN_CALENDAR CALENDAR = {nation_days(AUTUMN), nation_days(ODD_SPRING), nation_days(EVEN_SPRING), 165};

DEN_DIVISION* lower_division(const int32_t* index) {
  return dynamic_cast<DEN_DIVISION*>(NATION_LEAGUE::division(index));
}
}  // namespace

DEN_PRM::DEN_PRM(int16_t season_year, CLUB_COMP* record) : DEN_DIVISION(PREMIER, CALENDAR) {
  // A loaded game too: the saved clubs may still name the qualification league.
  join_qualification_league_to_pool();
  construct(season_year, record);
}

void DEN_PRM::join_qualification_league_to_pool() {
  const CLUB_COMP* qualification = record_of(&DANISH_KVALIFIKATIONSRAKKEN);
  CLUB_COMP* pool = record_of(&A_LOWER_DIVISION);
  if (!qualification || !pool) return;
  for (CLUB* club : nation_clubs_where([qualification](const CLUB& c) { return c.division == qualification; }))
    club->division = pool;
}

void DEN_PRM::exchange_lower_clubs() {
  DEN_DIVISION* second = lower_division(&DANISH_SECOND_DIVISION);
  CLUB_COMP* pool = record_of(&A_LOWER_DIVISION);
  const NATION* denmark = comp_record ? comp_record->nation : nullptr;
  if (!second || !pool) return;
  std::vector<CLUB*> up = nation_clubs_where([pool, denmark](const CLUB& c) {
    return c.division == pool && c.nation == denmark && !club_is_national_side(&c);
  });
  // As many go down as come up, the lowest placed first, so that the division keeps its sixteen;
  // a relegated club with no pool club to take its place stays up.
  std::vector<CLUB*> down;
  for (int i = second->team_count - 1; second->table && i >= 0; --i)
    if (second->table[i].club && second->table[i].fate == FATE_RELEGATED) down.push_back(second->table[i].club);
  const int moves = nation_exchange_with_pool(up.data(), static_cast<int>(up.size()), POOL_PROMOTED, down.data(),
                                              static_cast<int>(down.size()), second->comp_record, pool);
  for (size_t k = static_cast<size_t>(moves); k < down.size(); ++k)
    if (LEAGUE_TABLE_ROW* row = second->find_row(down[k])) row->fate = FATE_SAFE;
}

void DEN_PRM::new_season() {
  season_done = 0;
  promote_and_relegate(1);
  exchange_lower_clubs();
  DEN_DIVISION* first = lower_division(&DANISH_FIRST_DIVISION);
  DEN_DIVISION* second = lower_division(&DANISH_SECOND_DIVISION);
  // The clubs that stay in the two upper divisions turn professional; a professional club
  // relegated from the second division becomes semi-professional.
  set_club_targets(1, FATE_RELEGATED, TARGET_NONE, 1);
  if (first) first->set_club_targets(1, FATE_RELEGATED, TARGET_NONE, 1);
  if (second) second->set_club_targets(2, TARGET_NONE, FATE_RELEGATED, 0);
  check_division_counts({&DANISH_PREMIER_DIVISION, &DANISH_FIRST_DIVISION, &DANISH_SECOND_DIVISION});
  if (!start_next_season()) return;
  if (first) first->new_season();
  if (second) second->new_season();
  notify_managers();
  if (league_services.officials_new_season) league_services.officials_new_season(comp_record);
}
