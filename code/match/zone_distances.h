// The zone distance table of the pitch's 9 x 12 grid and its two lookups, inline: the engine asks
// for distances for every player at every step.
#pragma once
#include <cstdlib>

namespace zone_distance_detail {

constexpr int ROWS = 12;
constexpr int COLUMNS = 9;
constexpr float OUTSIDE_TABLE = 1000.0f;

// Distances by row difference 0..11 (lines) and column difference 0..8, as the engine plays them:
// several entries depart from the true distance (3 and 5 give 5.56, 4 and 6 give 6.9, 3 and 8
// give 8.3), and those departures are part of how the engine plays.
inline constexpr float DISTANCES[ROWS][COLUMNS] = {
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

// The table by signed differences, row difference + 11 and column difference + 8, so that a
// distance between two zones takes no absolute values; laid out in one row of rows, so that a
// zone's base (where its own differences start) plus another zone's index gives the distance
// between the two, both on the grid.
constexpr int FLAT_WIDTH = 2 * COLUMNS - 1;
struct SIGNED_DISTANCES {
  float at[(2 * ROWS - 1) * FLAT_WIDTH];
};
constexpr SIGNED_DISTANCES make_signed_distances() {
  SIGNED_DISTANCES t{};
  for (int r = 0; r < 2 * ROWS - 1; ++r)
    for (int c = 0; c < FLAT_WIDTH; ++c)
      t.at[r * FLAT_WIDTH + c] =
          DISTANCES[r < ROWS ? ROWS - 1 - r : r - (ROWS - 1)][c < COLUMNS ? COLUMNS - 1 - c : c - (COLUMNS - 1)];
  return t;
}
inline constexpr SIGNED_DISTANCES SIGNED = make_signed_distances();

}  // namespace zone_distance_detail

// The base of a zone on the grid and the index of another, whose sum finds the distance between
// the two in zone_distance_at: the same as zone_distance_between(column, row, other column,
// other row).
constexpr int zone_distance_base(int column, int row) {
  using namespace zone_distance_detail;
  return (ROWS - 1 - row) * FLAT_WIDTH + (COLUMNS - 1 - column);
}
constexpr int zone_distance_index(int column, int row) { return row * zone_distance_detail::FLAT_WIDTH + column; }
inline float zone_distance_at(int base, int index) { return zone_distance_detail::SIGNED.at[base + index]; }
// The distances to the zone of `index` by the other zone's base: zone_distance_row(index)[base] is
// zone_distance_at(base, index).
inline const float* zone_distance_row(int index) { return zone_distance_detail::SIGNED.at + index; }

// The zone distance table at the absolute row and column differences; 1000 outside 0..11, 0..8.
inline float zone_distance_table(int row_difference, int column_difference) {
  using namespace zone_distance_detail;
  if (row_difference < 0 || row_difference >= ROWS) return OUTSIDE_TABLE;
  if (column_difference < 0 || column_difference >= COLUMNS) return OUTSIDE_TABLE;
  return DISTANCES[row_difference][column_difference];
}

// The zone distance between two zones; 1000 when they lie further apart than the table reaches.
inline float zone_distance_between(int c1, int r1, int c2, int r2) {
  using namespace zone_distance_detail;
  const unsigned r = static_cast<unsigned>(r2 - r1 + ROWS - 1);
  const unsigned c = static_cast<unsigned>(c2 - c1 + COLUMNS - 1);
  if (r >= 2 * ROWS - 1 || c >= 2 * COLUMNS - 1) return OUTSIDE_TABLE;
  return SIGNED.at[r * FLAT_WIDTH + c];
}
