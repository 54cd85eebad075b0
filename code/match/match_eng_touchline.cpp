// The touchline reactions of a watched match at a stoppage: a side's manager under pressure, a
// remark tied to the opposing club or to the opposing club's nation, and one particular home
// manager who takes a poor score calmly. Set pieces near goal (corners, penalties, free kicks
// close to the goal attacked) get none.
#include <cstdlib>

#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "code/database/people_names.h"
#include "code/match/match_eng.h"
#include "code/match/match_named_people.h"
#include "code/match/match_services.h"
#include "framework/utils.h"

namespace {

// Clubs whose supporters or staff get a remark of their own when their side is the opposition.
struct CLUB_REMARK {
  const int32_t* club;  // a named club index
  int event;
};

// Liverpool is listed twice: once among the clubs of the first remarks, once last with another.
const CLUB_REMARK CLUB_REMARKS[] = {
    {&named_index::MIDDLESBROUGH, 8487}, {&named_index::LIVERPOOL, 8488},
    {&named_index::SUNDERLAND, 8547},    {&named_index::METZ, 8550},
    {&named_index::ASTON_VILLA, 8491},   {&named_index::MANCHESTER_UNITED, 8492},
    {&named_index::LIVERPOOL, 8493},
};

// A free kick within this zone distance of the goal attacked is too close for a reaction.
constexpr float NEAR_GOAL = 5.0f;
// The nation's main language that goes with the manager-under-pressure and club-nation remarks.
constexpr uint8_t PRESSURE_LANGUAGE = 8;

bool is_club(const CLUB* club, int32_t index) {
  return club && index >= 0 && index < db_club_count && club == &db_clubs[index];
}

// The remark about the club of side `concerned` (its manager), else one for the other side about
// its own club or nation; 0 when none applies. `event_side` receives the side the remark names.
int remark_for(KZ3_MATCH_ENGINE& e, int concerned, int* event_side) {
  const int other = other_side(concerned);
  const CLUB* own = e.side_club(concerned);
  const CLUB* opponent = e.side_club(other);
  *event_side = concerned;
  if (own && own->nation && match_services.manager_under_pressure(own) &&
      own->nation->main_language == PRESSURE_LANGUAGE)
    return 8489;
  *event_side = other;
  for (const CLUB_REMARK& r : CLUB_REMARKS)
    if (utils_random(2) == 0 && is_club(opponent, *r.club)) return r.event;
  if (!opponent || !opponent->nation) return 0;
  switch (opponent->nation->national_character) {
    case 4:
    case 12: return utils_random(2) != 0 ? 8554 : 8555;
    case 13: return utils_random(2) != 0 ? 8554 : 8551;
    case 14: return 8472;
    default: return 0;
  }
}

void raise_remark(KZ3_MATCH_ENGINE& e, int concerned) {
  int side = 0;
  if (int event = remark_for(e, concerned, &side)) e.raise_team_event(event, side);
}

bool calm_home_manager(const KZ3_MATCH_ENGINE& e) {
  return person_name_equals(e.managers[0].manager, CALM_HOME_MANAGER_NAME);
}

}  // namespace

void KZ3_MATCH_ENGINE::touchline_reaction() {
  if (restart == RESTART_CORNER || restart == RESTART_PENALTY) return;
  if (restart == RESTART_FREE_KICK) {
    const int rows = possession_side == 0 ? std::abs(ball_row - (PITCH_ROWS - 1)) : std::abs(ball_row);
    if (zone_distance_table(rows, std::abs(ball_col - 4)) < NEAR_GOAL) return;
  }
  SIDE_RESULT r;
  side_result(0, 0, &r);
  const int h = r.goals_for;
  const int a = r.goals_against;
  const bool level = h == a && !r.wins_on_away_goals;
  const bool home_behind = h < a || level;
  if (home_behind && utils_random(10) == 0 && calm_home_manager(*this)) {
    raise_team_event(8490, 1);
    return;
  }
  if ((utils_random(a - h + 1) != 0 && home_behind) || utils_random(h - a + 5) == 0) {
    raise_remark(*this, 0);
  } else if ((utils_random(h - a + 1) != 0 && (a > h || level)) || utils_random(a - h + 5) == 0) {
    raise_remark(*this, 1);
  }
}
