// The pitch a fixture's weather leaves, and the weather test that postpones a league match or has
// the engine abandon it.
#include <cstdint>

#include "code/comp/fixture.h"
#include "code/comp/fixture_dates.h"
#include "code/comp/key_nation.h"
#include "code/database/db_world_records.h"
#include "code/match_day/match_conditions.h"
#include "code/weather/weather.h"
#include "code/weather/weather_services.h"
#include "framework/date.h"
#include "framework/game_entry.h"
#include "framework/utils.h"

namespace {
constexpr uint8_t POSTPONED_BAD_WEATHER = WEATHER_POSTPONE | WEATHER_BAD;            // 5
constexpr uint8_t ABANDONED_BAD_WEATHER = WEATHER_ABANDON | WEATHER_BAD;             // 6
constexpr uint8_t POSTPONED_WATER_LOGGED = WEATHER_POSTPONE | WEATHER_WATER_LOGGED;  // 9
constexpr uint8_t ABANDONED_FLOODLIGHTS = WEATHER_ABANDON | WEATHER_FLOODLIGHTS;     // 0x12

bool mild(int t) { return t >= 1 && t <= 28; }

int heated_pitch(uint8_t rain, int t, int32_t c, int v) {
  if (rain == RAIN_DOWNPOUR && mild(t)) return c > 27500 ? PITCH_DAMP : PITCH_MUDDY;
  if (rain == RAIN_WET && mild(t)) return v < (c > 27500 ? 4 : 6) ? PITCH_DAMP : PITCH_NORMAL;
  if ((rain == RAIN_DRIZZLE || rain == RAIN_SHOWER) && mild(t)) return v < (c > 27500 ? 1 : 4) ? PITCH_DAMP : PITCH_NORMAL;
  if (t < 1 && (rain == RAIN_WET || rain == RAIN_LIGHT_SNOW)) return PITCH_DAMP;
  if (rain == RAIN_HEAVY_SNOW) return c > 30000 ? PITCH_DAMP : PITCH_MUDDY;
  return PITCH_NORMAL;
}

int unheated_pitch(uint8_t rain, int t, int32_t c, int v) {
  if (rain == RAIN_DOWNPOUR && mild(t)) return c <= 17500 ? PITCH_WATER_LOGGED : PITCH_MUDDY;
  if (rain == RAIN_WET && mild(t)) return PITCH_DAMP;
  if ((rain == RAIN_DRIZZLE || rain == RAIN_SHOWER) && mild(t)) return v < 3 ? PITCH_DAMP : PITCH_NORMAL;
  if (t < 1 && (rain == RAIN_WET || rain == RAIN_LIGHT_SNOW))
    return c > 45000 ? PITCH_DAMP : c <= 12500 ? PITCH_FROZEN : PITCH_MUDDY;
  if (rain == RAIN_HEAVY_SNOW) return c <= 20000 ? PITCH_SNOWY : PITCH_MUDDY;
  return PITCH_NORMAL;
}

// rand(n) = 0.
bool one_in(int n) { return utils_random(n) == 0; }

// The league match of the home club's own division, at a roofless venue with a city and a size.
bool tested(const FIXTURE& f) {
  const STADIUM* venue = f.stadium;
  if (!venue || !venue->city || venue->capacity == 0 || !f.comp || !f.home || !f.home->division) return false;
  return f.comp == f.home->division && !venue->retractable_roof;
}

// Within the last 60 days of the home nation's season (or, for a season that ends by day 60,
// after day 340) nothing is postponed.
bool season_ending(const FIXTURE& f) {
  const int group = key_nation_of_club(f.home);
  if (group < 0 || group >= KEY_NATION_COUNT) return false;
  const DATE& end = key_nation_table[group].season_end;
  if (end.year != current_date.year) return false;
  return end.day <= 60 ? current_date.day > 340 : current_date.day > end.day - 60;
}

bool floodlights_fail(const FIXTURE& f) {
  int state = 0, last_byte = 0;
  if (f.time_slot != TIME_SLOT_EVENING || !weather_services.club_finances(f.home, &state, &last_byte)) return false;
  const int n = state == -2 ? 1000 : state == -1 ? (last_byte > 15 ? 2500 : 5000) : 5000;
  return one_in(n);
}

int downpour_test(int32_t c, bool heated, bool professional) {
  if (heated || c > 20000) return 0;
  const int n = c > 12500 ? 250 : c > 5000 ? (professional ? 150 : 30) : (professional ? 50 : 10);
  return one_in(n) ? POSTPONED_WATER_LOGGED : 0;
}

int light_snow_test(int32_t c, bool heated, bool professional) {
  if (heated || c > 15000) return 0;
  if (c > 7500 && professional) {
    if (!one_in(4)) return POSTPONED_BAD_WEATHER;
    return one_in(4) ? ABANDONED_BAD_WEATHER : 0;
  }
  if (c > 7500 || professional) {
    if (one_in(30)) return ABANDONED_BAD_WEATHER;
    return !one_in(15) ? POSTPONED_BAD_WEATHER : 0;
  }
  if (!one_in(25)) return POSTPONED_BAD_WEATHER;
  return !one_in(3) ? ABANDONED_BAD_WEATHER : 0;
}

int heavy_snow_test(int32_t c, bool heated, bool gale) {
  if (heated && !one_in(gale ? 10 : 20)) return 0;
  if (c > 10000) {
    if (!one_in(gale ? 20 : 10)) return POSTPONED_BAD_WEATHER;
    return one_in(gale ? 10 : 4) ? ABANDONED_BAD_WEATHER : 0;
  }
  if (one_in(50)) return ABANDONED_BAD_WEATHER;
  return !one_in(gale ? 8 : 4) ? POSTPONED_BAD_WEATHER : 0;
}
}  // namespace

int weather_pitch_condition(const MATCH_CONDITIONS& w, const FIXTURE* f) {
  if (!f || !f->stadium || f->stadium->retractable_roof) return PITCH_NORMAL;
  const int v = (f->day + f->away_id + f->home_id + f->comp_id) % 20;
  const int32_t c = f->stadium->capacity;
  if (w.precipitation == RAIN_DRY && w.temperature >= 29) return c <= 35000 ? PITCH_HARD : PITCH_DRY;
  return f->stadium->undersoil_heating ? heated_pitch(w.precipitation, w.temperature, c, v)
                                       : unheated_pitch(w.precipitation, w.temperature, c, v);
}

int WEATHER::postponement_test(const FIXTURE* fixture) const {
  if (!fixture || !tested(*fixture) || season_ending(*fixture)) return 0;
  if (floodlights_fail(*fixture)) return ABANDONED_FLOODLIGHTS;
  MATCH_CONDITIONS w{};
  get_match_weather(&w, fixture);
  const int32_t c = fixture->stadium->capacity;
  const bool heated = fixture->stadium->undersoil_heating != 0;
  const bool professional = fixture->home->professional_status == 1;
  switch (w.precipitation) {
    case RAIN_DOWNPOUR:
      return w.temperature >= 1 && w.temperature <= 13 ? downpour_test(c, heated, professional) : 0;
    case RAIN_LIGHT_SNOW:
      return light_snow_test(c, heated, professional);
    case RAIN_HEAVY_SNOW:
      return heavy_snow_test(c, heated, w.wind == WIND_GALE);
    default:
      return 0;
  }
}
