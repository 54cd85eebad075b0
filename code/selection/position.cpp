// Perceived ability and position suitability: the two parts of a rating that depend only on the
// player's records, the judge and the slot.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "code/database/attributes.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/nationality.h"
#include "code/screens/setup/start_menu.h"
#include "code/tactics/formation.h"
#include "code/selection/internal.h"

namespace team_selection_detail {

const STAFF* manager_of(const CLUB* club) { return club ? club_manager(club) : nullptr; }

POSITION_FLAGS player_positions(const PLAYER& player) { return formation_player_positions(&player); }

namespace {

// The non-negative remainder by a fixed divisor: the division becomes a multiplication.
template <int32_t D>
int32_t modulo_by(int64_t value) {
  const int64_t r = value % D;
  return static_cast<int32_t>(r < 0 ? r + D : r);
}

// The remainder by 2 * (21 - quality) for each quality 0..20, each by its own fixed divisor.
template <size_t... Q>
constexpr std::array<int32_t (*)(int64_t), sizeof...(Q)> error_remainders(std::index_sequence<Q...>) {
  return {&modulo_by<static_cast<int32_t>(2 * (21 - Q))>...};
}
constexpr auto ERROR_REMAINDER = error_remainders(std::make_index_sequence<21>());

}  // namespace

int32_t judging_error(int quality, int64_t h) {
  const int32_t r = quality >= 0 && quality <= 20 ? ERROR_REMAINDER[static_cast<size_t>(quality)](h)
                                                  : modulo(h, 2 * (21 - quality));
  return r + quality - 21;
}

}  // namespace team_selection_detail

using namespace team_selection_detail;

namespace {

// The judge's judging attribute from his ability and the intrinsic value. The last answer is kept:
// the same judge is asked about many players in a row (a club's manager about his squad).
int judging_attribute(const NON_PLAYER* np, int8_t value) {
  struct LAST {
    bool known = false;
    int16_t ability = 0;
    int8_t value = 0;
    uint8_t attribute = 0;
  };
  thread_local LAST last;
  if (!last.known || last.ability != np->current_ability || last.value != value) {
    last = {true, np->current_ability, value, attribute_from_intrinsic(np, value)};
  }
  return last.attribute;
}

// The judging quality 0..20 of the judge for the kind, or 1 without a judge's record.
int judging_quality(const STAFF* judge, int kind, int64_t h) {
  if (!judge || !judge->non_player) return 1;
  const NON_PLAYER* np = judge->non_player;
  int j = modulo_by<10>(h) == 0 ? 20
          : judging_attribute(np, kind == PERCEIVED_CURRENT ? np->judging_ability : np->judging_potential);
  // The fraction is held in single precision, as the judge's eye is defined.
  float x = static_cast<float>(modulo_by<101>(h) * 0.01);
  return std::min(trunc32(x * j + 0.5), 20);
}

}  // namespace

int16_t team_selection_perceived_ability(const STAFF* judge, const STAFF* person, const CLUB* club,
                                         int kind, int32_t reputation) {
  if (!person || !person->player) return 0;
  const PLAYER& pl = *person->player;
  int64_t h = int64_t{person->id} + game_seed_value + (judge ? judge->id : 0);
  if (reputation < 0) {
    const STAFF* viewer = judge ? judge : manager_of(club);
    reputation = staff_reputation_seen_by(person, viewer, false);
  }
  int32_t c = reputation / PERCEIVED_REPUTATION_STEP;
  if (kind == PERCEIVED_CURRENT && judge && judge->non_player && c > 50) {
    int ability = judging_attribute(judge->non_player, judge->non_player->judging_ability);
    if (c + 10 * (ability - 10) > modulo_by<200>(h)) return pl.current_ability;
  }
  int g = judging_quality(judge, kind, h);
  int32_t err = judging_error(g, h);
  int32_t w = g / 2 + 10;
  if (kind == PERCEIVED_CURRENT) {
    return static_cast<int16_t>(((pl.current_ability + err) * w + c * (20 - w)) / 20);
  }
  int f = person->age - (pl.goalkeeper == 20 ? 26 : 23);
  if (f > 0) c -= f * f;
  return static_cast<int16_t>(((pl.potential_ability + err) * w + c * (20 - w)) / 20);
}
