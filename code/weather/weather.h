#pragma once
// WEATHER: the game's weather. Every city carries a small state (wind, precipitation and
// temperature values 0-100 and a snow kind 0-2) that drifts from day to day; "weather.cfg" in the
// data folder divides the world into regions, each with four seasons whose thresholds turn a
// city's state into wind, rain or snow and a temperature. From these come the weather of a fixture
// (MATCH_CONDITIONS), the state of its pitch, and the test that postpones a league match before
// kick-off or has the engine abandon it, with their news items.
//
// One instance exists per game (`weather_data`), built by the new game and the load from
// "weather.cfg" and fresh random states; nothing of it is saved. The weather values of a fixture
// depend only on the city state, the region's table and the fixture, so within a day the match
// day, the engine, the match store and the screens agree.
#include <cstddef>
#include <cstdint>
#include <vector>

struct CITY;
struct FIXTURE;
struct MATCH_CONDITIONS;

constexpr int WEATHER_SEASONS = 4;
constexpr int WEATHER_REGION_NAME = 26;
// The most regions "weather.cfg" may list.
constexpr int32_t WEATHER_REGIONS_MAX = 1000;

// Pitch condition codes.
enum PITCH_CONDITION : uint8_t {
  PITCH_NORMAL = 0,
  PITCH_MUDDY = 1,
  PITCH_DAMP = 2,
  PITCH_DRY = 4,
  PITCH_WATER_LOGGED = 8,
  PITCH_FROZEN = 16,
  PITCH_SNOWY = 32,
  PITCH_HARD = 64,
};

// Precipitation codes of MATCH_CONDITIONS.
enum WEATHER_PRECIPITATION : uint8_t {
  RAIN_DRY = 0,
  RAIN_WET = 1,
  RAIN_DRIZZLE = 2,
  RAIN_SHOWER = 3,
  RAIN_DOWNPOUR = 5,
  RAIN_SLEET = 6,
  RAIN_HAIL = 7,
  RAIN_LIGHT_SNOW = 8,
  RAIN_HEAVY_SNOW = 9,
};
constexpr uint8_t WIND_GALE = 4;

// The weather test's result: postpone, abandon during play, and the reason flags.
constexpr uint8_t WEATHER_POSTPONE = 0x01;
constexpr uint8_t WEATHER_ABANDON = 0x02;
constexpr uint8_t WEATHER_BAD = 0x04;
constexpr uint8_t WEATHER_WATER_LOGGED = 0x08;
constexpr uint8_t WEATHER_FLOODLIGHTS = 0x10;

// News type ids.
constexpr int32_t NEWS_MATCH_POSTPONED = 2;
constexpr int32_t NEWS_MATCH_ABANDONED = 42;

#pragma pack(push, 1)
struct WEATHER_SEASON {
  int16_t first_day;  // day of the year, from 0
  int8_t wind[5];     // W1-W5
  int8_t precipitation[5];  // P1-P5
  int8_t temperature[7];    // H1-H7
};
static_assert(sizeof(WEATHER_SEASON) == 19, "a weather season is 19 bytes");

struct WEATHER_REGION {
  int32_t id;
  char name[WEATHER_REGION_NAME];
  WEATHER_SEASON seasons[WEATHER_SEASONS];  // in the order of their first days
  uint8_t spare[4];
};
static_assert(sizeof(WEATHER_REGION) == 110, "a weather region is 110 bytes");

struct CITY_WEATHER {
  int8_t wind;  // 0-100
  int8_t precipitation;
  int8_t temperature;
  uint8_t snow_kind;  // 0-2
};
#pragma pack(pop)

class WEATHER {
 public:
  // Reads "weather.cfg" from the data folder and draws every city's state; `ready()` is false
  // (after the error box) when the file is missing or bad.
  WEATHER();
  WEATHER(const WEATHER&) = delete;
  WEATHER& operator=(const WEATHER&) = delete;

  bool ready() const { return !regions_.empty(); }
  int32_t region_count() const { return static_cast<int32_t>(regions_.size()); }
  const WEATHER_REGION& region(int i) const { return regions_[static_cast<size_t>(i)]; }
  CITY_WEATHER& city_state(int city_id) { return cities_[static_cast<size_t>(city_id)]; }

  // Reads the regions of a weather file; false (error box) for a missing or unreadable file, a
  // bad region count or a first region that fails. A later region that fails ends the reading.
  bool read_config(const char* path);
  // Every city's state starts from fresh draws.
  void draw_city_states();
  // Every city's state drifts (once a day).
  void daily_update();

  // The fixture's weather (the current date's season without a fixture); nothing is written
  // when no regions were read.
  void get_match_weather(MATCH_CONDITIONS* out, const FIXTURE* fixture) const;
  // The fixture's city: the venue's, else the home ground's, else the home nation's capital.
  static const CITY* fixture_city(const FIXTURE* fixture);
  // The season 0-3 of a day of the year in the region.
  static int season_of(const WEATHER_REGION& region, int day);

  // The weather test of a fixture before kick-off: 0, or the postpone or abandon bit with its
  // reason (5, 6, 9 or 0x12).
  int postponement_test(const FIXTURE* fixture) const;
  // The news of a postponed (type 2) or abandoned (type 42) match to both clubs.
  static void post_postponement_news(const FIXTURE* fixture, int result);
  static void post_abandonment_news(const FIXTURE* fixture, int reason);

 private:
  const WEATHER_REGION& region_of(const CITY* city) const;

  std::vector<WEATHER_REGION> regions_;
  std::vector<CITY_WEATHER> cities_;
};

// The weather in words ("Breezy, Shower, 12°C").
void weather_describe(char* out, size_t size, const MATCH_CONDITIONS& conditions);
// The fixture's pitch condition: normal without a fixture or venue and under a retractable roof.
int weather_pitch_condition(const MATCH_CONDITIONS& conditions, const FIXTURE* fixture);
// A pitch condition code in words.
void weather_pitch_condition_text(char* out, size_t size, int code);
// Registers the texts of news types 2 and 42.
void weather_register_news_texts();

// The game's weather; null while no game exists.
extern WEATHER* weather_data;
// The game module: built fresh (the archive is not read: nothing is saved), freed with the game.
// While it exists it gives the match engine its weather and the day loop its drift.
bool weather_create(const char* archive);
void weather_free();
// The day loop's drift of the weather (nothing while no game has one).
void weather_daily_step();
