// The two static tables of the engine: the zone distances and the zone directions.
#include <cmath>
#include <cstdlib>

#include "code/match/match_eng.h"

namespace {

// Distances by row difference 0..11 (lines) and column difference 0..8, as the engine plays them:
// several entries depart from the true distance (3 and 5 give 5.56, 4 and 6 give 6.9, 3 and 8
// give 8.3), and those departures are part of how the engine plays.
constexpr float DISTANCES[PITCH_ROWS][PITCH_COLUMNS] = {
    {0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f},
    {1.0f, 1.41f, 2.23f, 3.16f, 4.12f, 5.09f, 6.08f, 7.07f, 8.06f},
    {2.0f, 2.23f, 2.82f, 3.6f, 4.47f, 5.38f, 6.32f, 7.28f, 8.24f},
    {3.0f, 3.16f, 3.6f, 4.24f, 5.0f, 5.56f, 6.7f, 7.61f, 8.3f},
    {4.0f, 4.12f, 4.47f, 5.0f, 5.65f, 6.4f, 6.9f, 8.06f, 8.94f},
    {5.0f, 5.09f, 5.38f, 5.56f, 6.4f, 7.07f, 7.81f, 8.54f, 9.4f},
    {6.0f, 6.08f, 6.32f, 6.7f, 6.9f, 7.81f, 8.48f, 9.21f, 10.0f},
    {7.0f, 7.07f, 7.28f, 7.61f, 8.06f, 8.54f, 9.21f, 9.89f, 10.6f},
    {8.0f, 8.06f, 8.24f, 8.3f, 8.94f, 9.4f, 10.0f, 10.6f, 11.3f},
    {9.0f, 9.05f, 9.21f, 9.48f, 9.84f, 10.2f, 10.7f, 11.4f, 12.1f},
    {10.0f, 10.04f, 10.1f, 10.4f, 10.7f, 11.1f, 11.6f, 12.2f, 12.8f},
    {11.0f, 11.04f, 11.1f, 11.4f, 11.7f, 12.0f, 12.5f, 13.0f, 13.6f},
};
constexpr float OUTSIDE_TABLE = 1000.0f;

// Directions by column difference -8..8 and row difference -11..11.
int16_t directions[2 * 8 + 1][2 * 11 + 1];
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

float zone_distance_table(int row_difference, int column_difference) {
  if (row_difference < 0 || row_difference >= PITCH_ROWS) return OUTSIDE_TABLE;
  if (column_difference < 0 || column_difference >= PITCH_COLUMNS) return OUTSIDE_TABLE;
  return DISTANCES[row_difference][column_difference];
}

float zone_distance_between(int c1, int r1, int c2, int r2) {
  return zone_distance_table(std::abs(r2 - r1), std::abs(c2 - c1));
}

void zone_directions_init() {
  if (directions_ready) return;
  for (int dc = -8; dc <= 8; ++dc) {
    for (int dr = -11; dr <= 11; ++dr) directions[dc + 8][dr + 11] = compute_direction(dc, dr);
  }
  directions_ready = true;
}

int16_t zone_direction(int column_difference, int row_difference) {
  if (column_difference < -8 || column_difference > 8) return 0;
  if (row_difference < -11 || row_difference > 11) return 0;
  return directions[column_difference + 8][row_difference + 11];
}
