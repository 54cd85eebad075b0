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

// Bits 12-13 of a fixture's match word: the weather test's postpone and abandon bits, kept when the
// match is set up. With the abandon bit the match stops during play on a pitch that may stop it.
constexpr uint16_t FIXTURE_WEATHER_BITS = 0x3000;
constexpr uint16_t FIXTURE_WEATHER_ABANDON = 0x2000;
// A muddy, water-logged, frozen, snowy or hard pitch is one on which a match may be abandoned.
constexpr bool pitch_may_abandon(int pitch) { return pitch != 0 && pitch != 2 && pitch != 4; }
