// The steps a retirement and a coach's appointment share (see retirement_parts.h).
#include "code/retirements/retirement_parts.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "code/contracts/staff_contract.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

void retirement_clear_playing_terms(STAFF_CONTRACT& c) {
  c.goal_bonus = c.assist_bonus = c.clean_sheet_bonus = -1;
  std::memset(c.release_clause, 0, sizeof c.release_clause);
  c.leaving = 0;
  c.leaving_to_club = -1;
}

bool retirement_turns_to_coaching(const STAFF* s) {
  if (utils_random_margin(s->professionalism, 100) <= 0) return false;
  const int64_t caps = s->caps;
  const int32_t standing = static_cast<int32_t>(std::min<int64_t>(caps * caps * caps + s->player->current_reputation, INT32_MAX));
  if (utils_random_margin(standing, 50000) > 0) return true;
  const int64_t nation = s->nation ? int64_t{s->nation->reputation_level} * caps : 0;
  return 200000 + utils_random(200000) < nation;
}

void retirement_order_coaching(NON_PLAYER& np) {
  if (np.coaching_outfield > np.coaching_goalkeepers) std::swap(np.coaching_outfield, np.coaching_goalkeepers);
  if (utils_random(4) == 0) np.coaching_goalkeepers = static_cast<int8_t>(50 + utils_random(50));
}

void retirement_reputations_from_career(STAFF* s, bool coach) {
  const PLAYER& p = *s->player;
  NON_PLAYER& np = *s->non_player;
  const int caps2 = s->caps * s->caps;
  const auto m = [&](int x) { return std::max(caps2, x); };
  double factor;
  int home_limit, current_limit, world_limit;
  if (p.current_reputation >= 7501) {
    factor = 0.9;
    home_limit = current_limit = 7500;
    world_limit = coach ? 7500 : 5750;
  } else if (utils_random(s->ambition) != 0) {
    factor = 0.75;
    home_limit = current_limit = 6000;
    world_limit = coach ? 6000 : 3750;
  } else {
    factor = 0.5;
    home_limit = current_limit = 4500;
    world_limit = coach ? 4500 : 1;
  }
  np.current_reputation = static_cast<int16_t>(std::min<double>(current_limit, m(p.current_reputation) * factor));
  np.home_reputation = static_cast<int16_t>(std::min<double>(home_limit, m(p.home_reputation) * factor));
  np.world_reputation =
      static_cast<int16_t>(std::min<double>(world_limit, std::max<double>(caps2 * 0.75, p.world_reputation) * factor));
}
