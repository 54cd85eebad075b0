// The weather: weather.cfg's regions and seasons read, each city's state drifting day by day, a
// fixture's weather from its city's state, and the weather's services to the match engine.
#include "code/weather/weather.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "code/comp/fixture.h"
#include "code/comp/fixture_dates.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/match/match_services.h"
#include "code/match_day/match_conditions.h"
#include "code/weather/weather_services.h"
#include "framework/date.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/utils.h"

WEATHER* weather_data = nullptr;

namespace {
constexpr size_t LINE = 512;

// Reads the next configuration line without a trailing carriage return; false at the end.
bool next_line(std::FILE* file, char* line) {
  if (!utils_read_config_line(file, line, LINE)) return false;
  line[std::strcspn(line, "\r")] = '\0';
  return true;
}

// One season line: its name token, first day and the 17 thresholds, all present.
bool parse_season(const char* line, WEATHER_SEASON& season) {
  int v[18];
  const int fields = std::sscanf(line,
                                 "%*s %d, W%d, W%d, W%d, W%d, W%d, P%d, P%d, P%d, P%d, P%d, H%d, H%d, H%d, H%d, "
                                 "H%d, H%d, H%d",
                                 &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10],
                                 &v[11], &v[12], &v[13], &v[14], &v[15], &v[16], &v[17]);
  if (fields != 18) return false;
  season.first_day = static_cast<int16_t>(v[0]);
  for (int i = 0; i < 5; ++i) season.wind[i] = static_cast<int8_t>(v[1 + i]);
  for (int i = 0; i < 5; ++i) season.precipitation[i] = static_cast<int8_t>(v[6 + i]);
  for (int i = 0; i < 7; ++i) season.temperature[i] = static_cast<int8_t>(v[11 + i]);
  return true;
}

// One region: its "id name" line and four season lines.
bool read_region(std::FILE* file, WEATHER_REGION& region) {
  char line[LINE];
  long id = 0;
  region = WEATHER_REGION{};
  if (!next_line(file, line) || std::sscanf(line, "%ld %25s", &id, region.name) != 2) return false;
  region.id = static_cast<int32_t>(id);
  for (WEATHER_SEASON& season : region.seasons)
    if (!next_line(file, line) || !parse_season(line, season)) return false;
  return true;
}

int8_t half_sum(int a, int b) { return static_cast<int8_t>(std::clamp((a + b) / 2, 0, 100)); }

// Half the sum of two draws below 100; the second is drawn first.
int8_t half_sum_of_draws() {
  const int32_t second = utils_random(100);
  return half_sum(utils_random(100), second);
}

// The index of the first threshold the value lies below; `count` when none.
int band(int value, const int8_t* thresholds, int count) {
  for (int i = 0; i < count; ++i)
    if (value < thresholds[i]) return i;
  return count;
}

int32_t region_index(const CITY* city) {
  int32_t index = -1;
  std::memcpy(&index, city->field_51, sizeof index);  // the city's weather region
  return index;
}

// Degrees of a temperature kind on a day (x = day x kind).
int degrees(int kind, int day) {
  const int x = day * kind;
  switch (kind) {
    case 0: return x % 6 + 1;
    case 1: return x % 6 - 5;
    case 2: return x % 7 + 7;
    case 3: return x % 8 + 14;
    case 4: return x % 7 + 22;
    case 5: return x % 6 + 29;
    default: return x % 6 + 35;
  }
}

// Below freezing the rain turns to sleet, hail or snow by the city's snow kind.
uint8_t frozen(uint8_t rain, int snow) {
  switch (rain) {
    case RAIN_WET: return RAIN_SLEET;
    case RAIN_DRIZZLE:
    case RAIN_SHOWER: return snow == 0 ? RAIN_SLEET : snow == 1 ? RAIN_HAIL : RAIN_LIGHT_SNOW;
    case RAIN_DOWNPOUR: return snow == 0 ? RAIN_LIGHT_SNOW : snow == 1 ? RAIN_HAIL : RAIN_HEAVY_SNOW;
    default: return rain;
  }
}
}  // namespace

WEATHER::WEATHER() {
  if (read_config(utils_make_path("KZ3_DATA", "weather.cfg"))) draw_city_states();
}

bool WEATHER::read_config(const char* path) {
  regions_.clear();
  std::FILE* file = path ? std::fopen(path, "r") : nullptr;
  char line[LINE];
  long count = 0;
  const bool counted = file && next_line(file, line) && std::sscanf(line, "%ld", &count) == 1 && count > 0 &&
                       count <= WEATHER_REGIONS_MAX;
  for (long r = 0; counted && r < count; ++r) {
    WEATHER_REGION region;
    if (!read_region(file, region)) break;
    regions_.push_back(region);
  }
  if (file) std::fclose(file);
  if (regions_.empty()) {
    // The box names the file; the new game or the load then reports its own failure.
    error_report_detail(__FILE__, __LINE__, path ? path : "weather.cfg");
    return false;
  }
  return true;
}

void WEATHER::draw_city_states() {
  cities_.assign(static_cast<size_t>(std::max(db_city_count, 0)), CITY_WEATHER{});
  for (CITY_WEATHER& c : cities_) {
    c.wind = half_sum_of_draws();
    c.precipitation = half_sum_of_draws();
    c.temperature = half_sum_of_draws();
    c.snow_kind = static_cast<uint8_t>(utils_random(3));
  }
}

namespace {
// A city's state drifts halfway towards three draws; one day in ten its snow kind is drawn anew.
constexpr int32_t DRIFT_DRAWS = 5;  // at most, a city a day
template <typename DRAW>
void drift(CITY_WEATHER& c, DRAW& draw) {
  c.wind = half_sum(c.wind, draw(100));
  c.precipitation = half_sum(c.precipitation, draw(100));
  c.temperature = half_sum(c.temperature, draw(100));
  if (draw(10) == 0) c.snow_kind = static_cast<uint8_t>(draw(3));
}
}  // namespace

void WEATHER::daily_update() {
  // The cities draw in blocks, each block's draws taken straight from the table where they fit.
  constexpr size_t BLOCK = 512;
  for (size_t first = 0; first < cities_.size(); first += BLOCK) {
    const size_t last = std::min(cities_.size(), first + BLOCK);
    random_draws<RUN_BOUNDS::SMALL>(DRIFT_DRAWS * static_cast<int32_t>(last - first), true, [&](auto draw) {
      for (size_t i = first; i < last; ++i) drift(cities_[i], draw);
    });
  }
}

const CITY* WEATHER::fixture_city(const FIXTURE* f) {
  if (!f) return nullptr;
  if (f->stadium && f->stadium->city) return f->stadium->city;
  if (!f->home) return nullptr;
  if (f->home->stadium && f->home->stadium->city) return f->home->stadium->city;
  return f->home->nation ? f->home->nation->capital : nullptr;
}

const WEATHER_REGION& WEATHER::region_of(const CITY* city) const {
  const auto valid = [this](int32_t index) { return index >= 0 && index < region_count(); };
  if (city && valid(region_index(city))) return region(region_index(city));
  const CITY* capital = city && city->nation ? city->nation->capital : nullptr;
  if (capital && valid(region_index(capital))) return region(region_index(capital));
  return region(0);
}

int WEATHER::season_of(const WEATHER_REGION& region, int day) {
  if (day < region.seasons[0].first_day) return 3;  // the last season runs over the year's end
  for (int s = 1; s < WEATHER_SEASONS; ++s)
    if (day < region.seasons[s].first_day) return s - 1;
  return 3;
}

void WEATHER::get_match_weather(MATCH_CONDITIONS* out, const FIXTURE* fixture) const {
  if (!out || !ready()) return;
  const CITY* city = fixture_city(fixture);
  const WEATHER_REGION& region = region_of(city);
  const int day = fixture ? fixture->day : current_date.day;
  const WEATHER_SEASON& season = region.seasons[season_of(region, day)];
  int kind = 2;
  *out = MATCH_CONDITIONS{};
  if (city && city->id >= 0 && static_cast<size_t>(city->id) < cities_.size()) {
    const CITY_WEATHER& state = cities_[static_cast<size_t>(city->id)];
    static constexpr uint8_t RAIN_BANDS[] = {RAIN_DRY, RAIN_WET, RAIN_DRIZZLE, RAIN_SHOWER, RAIN_DOWNPOUR, RAIN_DRY};
    static constexpr int8_t TEMPERATURE_KINDS[] = {1, 0, 2, 3, 4, 5, 6, 3};
    out->snow_kind = state.snow_kind;
    out->wind = static_cast<uint8_t>(band(state.wind, season.wind, 5) % 5);  // at or above W5: calm
    out->precipitation = RAIN_BANDS[band(state.precipitation, season.precipitation, 5)];
    kind = TEMPERATURE_KINDS[band(state.temperature, season.temperature, 7)];
  }
  int t = degrees(kind, day);
  if (fixture && fixture->time_slot == TIME_SLOT_EVENING) t = t < 10 ? t - 2 : static_cast<int>(static_cast<float>(t) * 0.8f);
  out->temperature = static_cast<int8_t>(t);
  if (t < 0) out->precipitation = frozen(out->precipitation, out->snow_kind);
}

WEATHER_SERVICES weather_services;

namespace {
// While the weather exists the engine takes its weather, pitch and abandonment from it.
void install_engine_services() {
  match_services.match_weather = [](MATCH_CONDITIONS* out, const FIXTURE* fixture) {
    if (weather_data) weather_data->get_match_weather(out, fixture);
  };
  match_services.pitch_condition = [](const MATCH_CONDITIONS* conditions, const FIXTURE* fixture) {
    return conditions ? weather_pitch_condition(*conditions, fixture) : 0;
  };
  match_services.weather_abandonment = [](const FIXTURE* fixture) {
    return weather_data ? weather_data->postponement_test(fixture) & (WEATHER_POSTPONE | WEATHER_ABANDON) : 0;
  };
}

void remove_engine_services() {
  const MATCH_SERVICES defaults;
  match_services.match_weather = defaults.match_weather;
  match_services.pitch_condition = defaults.pitch_condition;
  match_services.weather_abandonment = defaults.weather_abandonment;
}
}  // namespace

void weather_daily_step() {
  if (weather_data) weather_data->daily_update();
}

bool weather_create(const char*) {
  weather_free();
  weather_data = new WEATHER();
  if (!weather_data->ready()) {
    weather_free();
    return false;
  }
  install_engine_services();
  return true;
}

void weather_free() {
  delete weather_data;
  weather_data = nullptr;
  remove_engine_services();
}
