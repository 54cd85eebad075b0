// A player's standing at his club or national side: his Influence, weighed by how settled and
// content he is, his fame beside the club's, how long he has been there and his age.
#include <algorithm>

#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/match/match_pl.h"
#include "code/contracts/staff_contract.h"
#include "code/selection/internal.h"

using namespace team_selection_detail;

namespace {

// The weight of a squad status in the standing (codes 9-15 count nothing).
double status_weight(int status) {
  constexpr double weights[9] = {-10, 2.5, 2, 0, -3, -10, -15, -20, -50};
  return status < 9 ? weights[status] : 0;
}

double age_factor(int age) {
  if (age < 18) return 0.5;
  if (age < 21) return 0.75;
  if (age < 24) return 0.9;
  if (age < 26) return 1;
  return 1.05;
}

}  // namespace

int16_t team_selection_score(const STAFF* person, const MATCH_PLAYER* match_player,
                             const CLUB* club) {
  if (match_player) person = match_player->staff;
  if (!person || !person->player) return RATING_MISSING;
  const PLAYER& p = *person->player;
  int a = club ? staff_contract_code(person, club) : 0;
  int club_reputation = club ? club->reputation : 0;
  double b = std::clamp((p.world_reputation - club_reputation) * 0.002 + 1.5, -4.0, 4.0);
  double c = 0;
  if (const STAFF_CONTRACT* contract = club_contract(person, club)) {
    c = contract->satisfaction / 75 + 0.5 + status_weight(contract->squad_status());
  }
  bool national = club && club_is_national_side(club);
  int32_t e = national ? person->caps * 75 : days_at_club(person);
  double f = e > 1000 ? (e - 1000) * 0.000125 + 1 : 1;
  int32_t g = trunc32(p.influence * f - (a * a + 5) * 0.1 + b + c + 0.5);
  double age = age_factor(person->age);
  if (age != 1) g = trunc32(g * age);
  if (e < (50 - person->loyalty) * 10) g = trunc32(g * 0.9);
  if (person->professionalism < 10) g = trunc32((person->professionalism * 0.01 + 0.9) * g);
  return static_cast<int16_t>(g);
}
