// The engine's zone directions table (the distances are inline in zone_distances.h).
#include <cmath>

#include "code/match/match_eng.h"

int16_t zone_direction_detail::directions[2 * 8 + 1][2 * 11 + 1];

namespace {

bool directions_ready = false;

// Degrees from radians, truncated toward zero.
int degrees_of(float ratio) {
  return static_cast<int>(std::atan(ratio) * 57.29577951471995f);
}

int16_t compute_direction(int dc, int dr) {
  if (dc == 0) return dr < 0 ? 180 : 0;
  if (dr == 0) return dc > 0 ? 90 : 270;
  float across = static_cast<float>(dc);
  float along = static_cast<float>(dr);
  int angle;
  if (dc > 0 && dr > 0) {
    angle = degrees_of(std::fabs(across / along));
  } else if (dc > 0) {
    angle = degrees_of(std::fabs(along / across)) + 90;
  } else if (dr < 0) {
    angle = degrees_of(std::fabs(across / along)) + 180;
  } else {
    angle = degrees_of(std::fabs(along / across)) + 270;
  }
  if (angle > 359) angle = 0;
  if (angle < 0) angle += 360;
  return static_cast<int16_t>(angle);
}

}  // namespace

void zone_directions_init() {
  if (directions_ready) return;
  for (int dc = -8; dc <= 8; ++dc) {
    for (int dr = -11; dr <= 11; ++dr)
      zone_direction_detail::directions[dc + 8][dr + 11] = compute_direction(dc, dr);
  }
  directions_ready = true;
}
