// The table the engine's scans of a side's places read: the zone distances by base and index as
// zone_distance_at gives them, each with the pressure a player at that distance puts on the zone
// (3 in it, 1 within 1.5, else 0), followed by a far region where every distance is the scans'
// "nobody near" and every pressure 0. A place that a scan must not count takes the far base, so
// that a scan reads every place of the side without a test on each and gives what it would give
// counting only the others.
#pragma once
#include <cstdint>

#include "code/match/zone_distances.h"

namespace zone_scan_detail {
constexpr int TABLE_ENTRIES = (2 * zone_distance_detail::ROWS - 1) * zone_distance_detail::FLAT_WIDTH;
}  // namespace zone_scan_detail

// The least distance of a scan that counts nobody.
constexpr float SCAN_NOBODY_NEAR = 5000.0f;
// The base of a place a scan does not count: past every base on the grid plus every index.
constexpr int16_t SCAN_FAR_BASE = zone_scan_detail::TABLE_ENTRIES;

namespace zone_scan_detail {
constexpr int SCAN_ENTRIES = SCAN_FAR_BASE + zone_distance_index(zone_distance_detail::COLUMNS - 1,
                                                                 zone_distance_detail::ROWS - 1) + 1;
struct SCAN_TABLE {
  float distance[SCAN_ENTRIES];
  uint8_t pressure[SCAN_ENTRIES];
};
constexpr uint8_t pressure_at(float d) { return d < 1.5f ? (d == 0.0f ? 3 : 1) : 0; }
constexpr SCAN_TABLE make_scan_table() {
  SCAN_TABLE t{};
  for (int i = 0; i < SCAN_ENTRIES; ++i) {
    t.distance[i] = i < TABLE_ENTRIES ? zone_distance_detail::SIGNED.at[i] : SCAN_NOBODY_NEAR;
    t.pressure[i] = i < TABLE_ENTRIES ? pressure_at(t.distance[i]) : 0;
  }
  return t;
}
inline constexpr SCAN_TABLE SCAN = make_scan_table();
}  // namespace zone_scan_detail

// The distances and the pressures on the zone of `index` by a place's base (a grid zone's base or
// SCAN_FAR_BASE): zone_scan_distances(index)[base] is zone_distance_at(base, index) for a grid base.
inline const float* zone_scan_distances(int index) { return zone_scan_detail::SCAN.distance + index; }
inline const uint8_t* zone_scan_pressures(int index) { return zone_scan_detail::SCAN.pressure + index; }
