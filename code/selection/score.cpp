// A player's standing at his club or national side: his Influence, weighed by how settled and
// content he is, his fame beside the club's, how long he has been there and his age.
#include <algorithm>
#include <cstdint>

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

// The most a contract adds: the highest satisfaction and the best-weighed squad status.
constexpr double MOST_CONTRACT_TERM = INT8_MAX / 75 + 0.5 + 2.5;
// The contract code's term -(a * a + 5) / 10 at its highest (code 0).
constexpr double MOST_CODE_TERM = -0.5;
// The largest factor a standing is scaled by after its sum (the age's; the rest are at most 1).
constexpr double MOST_SCALE = 1.05;

// The fame term: the player's world reputation beside the club's.
double fame_term(const PLAYER& p, const CLUB* club) {
  int club_reputation = club ? club->reputation : 0;
  return std::clamp((p.world_reputation - club_reputation) * 0.002 + 1.5, -4.0, 4.0);
}

// How long he has been at the club in days (at a national side, 75 for each cap).
int32_t tenure(const STAFF* person, const CLUB* club) {
  bool national = club && club_is_national_side(club);
  return national ? person->caps * 75 : days_at_club(person);
}

// The weight of his Influence by his tenure.
double tenure_factor(int32_t e) { return e > 1000 ? (e - 1000) * 0.000125 + 1 : 1; }

}  // namespace

double team_selection_score_bound(const STAFF* person, const CLUB* club) {
  const PLAYER& p = *person->player;
  const double sum = p.influence * tenure_factor(tenure(person, club)) + MOST_CODE_TERM + fame_term(p, club) +
                     MOST_CONTRACT_TERM + 0.5;
  // A sum at or below 0 truncates to at most 0, and every later factor is positive. The margin of
  // 1 covers the rounding of the sum taken in another order.
  return sum > 0 ? sum * MOST_SCALE + 1 : 1;
}

int16_t team_selection_score(const STAFF* person, const MATCH_PLAYER* match_player,
                             const CLUB* club) {
  if (match_player) person = match_player->staff;
  if (!person || !person->player) return RATING_MISSING;
  const PLAYER& p = *person->player;
  int a = club ? staff_contract_code(person, club) : 0;
  double b = fame_term(p, club);
  double c = 0;
  if (const STAFF_CONTRACT* contract = club_contract(person, club)) {
    c = contract->satisfaction / 75 + 0.5 + status_weight(contract->squad_status());
  }
  int32_t e = tenure(person, club);
  double f = tenure_factor(e);
  int32_t g = trunc32(p.influence * f - (a * a + 5) * 0.1 + b + c + 0.5);
  double age = age_factor(person->age);
  if (age != 1) g = trunc32(g * age);
  if (e < (50 - person->loyalty) * 10) g = trunc32(g * 0.9);
  if (person->professionalism < 10) g = trunc32((person->professionalism * 0.01 + 0.9) * g);
  return static_cast<int16_t>(g);
}
