#pragma once
// The match weather that the weather model gives a fixture, kept by the match engine and at the end
// of the match record (4 bytes).
#include <cstdint>

#pragma pack(push, 1)
struct MATCH_CONDITIONS {
  uint8_t wind;           // 0 calm, 1 breezy, 2 gusty, 3 strong wind, 4 gale
  uint8_t precipitation;  // 0 dry, 1 wet, 2 drizzle, 3 shower, 5 downpour, 6 sleet, 7 hail,
                          // 8 light snow, 9 heavy snow
  int8_t temperature;     // degrees Celsius
  uint8_t snow_kind;      // the city's snow kind, 0 when the fixture has no city
};
#pragma pack(pop)
static_assert(sizeof(MATCH_CONDITIONS) == 4, "the match weather is 4 bytes");
