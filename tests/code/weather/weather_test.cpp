// The weather: reading weather.cfg (good, missing and hostile files), the seasons, a fixture's
// weather and pitch, the postponement test and its news.
#include "code/weather/weather.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code/comp/comp_table.h"
#include "code/comp/fixture.h"
#include "code/comp/key_nation.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/game/game.h"
#include "code/match_day/match_conditions.h"
#include "code/news/news.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/comp/fixture_world.h"
#include "tests/code/news/news_world.h"
#include "tests/support/test_env.h"

namespace {

using test::FixtureWorld;

// Seasons from days 79, 171, 265 and 355; W5, P5 and H7 out of the states' reach except where a
// test lowers them.
const char* const SEASONS =
    "Spring 79, W20, W40, W60, W80, W101, P20, P40, P60, P80, P101, H10, H20, H30, H40, H50, H60, H101\n"
    "Summer 171, W20, W40, W60, W80, W101, P20, P40, P60, P80, P101, H10, H20, H30, H40, H50, H60, H101\n"
    "Autumn 265, W20, W40, W60, W80, W101, P20, P40, P60, P80, P101, H10, H20, H30, H40, H50, H60, H101\n"
    "Winter 355, W20, W40, W60, W80, W101, P20, P40, P60, P80, P101, H10, H20, H30, H40, H50, H60, H101\n";

std::string region(int id, const std::string& name, const std::string& seasons = SEASONS) {
  return std::to_string(id) + " " + name + "\n" + seasons;
}

class WeatherTest : public ::testing::Test {
 protected:
  WeatherTest() : data_("KZ3_DATA", world_.folder().path().c_str()) { test::take_message_boxes(); }
  ~WeatherTest() override { test::take_message_boxes(); }

  // Reads the text as weather.cfg; whether the weather is ready.
  bool read(const std::string& text) {
    test::write_file(world_.folder().file("weather.cfg"), text);
    weather_ = std::make_unique<WEATHER>();
    return weather_->ready();
  }
  // England's city (city 0) in region 0 with the state; a league fixture of club 0 at home.
  FIXTURE fixture_with(int wind, int rain, int heat, int snow = 0) {
    CITY_WEATHER& state = weather_->city_state(0);
    state = {static_cast<int8_t>(wind), static_cast<int8_t>(rain), static_cast<int8_t>(heat), static_cast<uint8_t>(snow)};
    FIXTURE f = test::make_fixture(test::ENGLAND, FixtureWorld::club(test::ENGLAND, 0),
                                   FixtureWorld::club(test::ENGLAND, 1), 1, 0, 2001, FIXTURE_TYPE_LEAGUE);
    f.time_slot = 1;  // an afternoon
    return f;
  }
  MATCH_CONDITIONS weather_of(const FIXTURE& f) const {
    MATCH_CONDITIONS c{};
    weather_->get_match_weather(&c, &f);
    return c;
  }

  FixtureWorld world_;
  test::ScopedEnv data_;
  std::unique_ptr<WEATHER> weather_;
};

TEST_F(WeatherTest, TheFileIsReadUntilItsFirstBadRegion) {
  struct Case {
    const char* what;
    std::string text;
    int regions;  // 0: refused with an error box
  };
  const std::string two = "2\n" + region(7, "North") + region(8, "South");
  std::string crlf;
  for (char c : two) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const Case cases[] = {
      {"a good file", "# regions\n" + two, 2},
      {"CRLF lines", crlf, 2},
      {"a broken second region", "2\n" + region(7, "North") + "8 South\nSpring 79, W1, W2\n", 1},
      {"a missing season field", "1\n" + region(7, "North", std::string(SEASONS).substr(0, std::string(SEASONS).rfind(", H"))), 0},
      {"more regions than listed", "1\n" + region(7, "North") + region(8, "South"), 1},
      {"a huge count", "2147483647\n" + region(7, "North"), 0},
      {"a negative count", "-1\n" + region(7, "North"), 0},
      {"no count", region(7, "North"), 0},
      {"an empty file", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(read(c.text), c.regions != 0);
    EXPECT_EQ(weather_->region_count(), c.regions);
    EXPECT_EQ(test::take_message_boxes().size(), c.regions ? 0u : 1u);
  }
  ASSERT_TRUE(read(crlf));
  EXPECT_EQ(test::copy_of(weather_->region(1).id), 8);
  EXPECT_STREQ(weather_->region(1).name, "South");
  EXPECT_EQ(test::copy_of(weather_->region(1).seasons[3].first_day), 355);
  EXPECT_EQ(test::copy_of(weather_->region(1).seasons[3].temperature[6]), 101);

  // A name is cut to 25 characters; a missing file is refused.
  ASSERT_TRUE(read("1\n" + region(1, std::string(40, 'N'))));
  EXPECT_EQ(std::string(weather_->region(0).name), std::string(25, 'N'));
  std::remove(world_.folder().file("weather.cfg").c_str());
  weather_ = std::make_unique<WEATHER>();
  EXPECT_FALSE(weather_->ready());
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

TEST_F(WeatherTest, ASeasonRunsFromItsFirstDayAndTheLastOneOverTheYearsEnd) {
  ASSERT_TRUE(read("1\n" + region(0, "North")));
  const std::pair<int, int> days[] = {{0, 3}, {78, 3}, {79, 0}, {170, 0}, {171, 1}, {264, 1}, {265, 2}, {354, 2}, {355, 3}, {365, 3}};
  for (auto [day, season] : days) EXPECT_EQ(WEATHER::season_of(weather_->region(0), day), season) << day;
}

// Each day every city's wind, rain and heat move halfway towards a draw below 100, and one day in
// ten its snow kind is drawn anew, city by city in the order of the draws. More cities than one
// block of the day's draws, the day begun mid-table and at two places from which the table's end
// (where the sequence wraps) falls inside the first block: near its end and in its middle.
TEST_F(WeatherTest, EachDaysDriftDrawsForTheCitiesInOrder) {
  constexpr int CITIES = 1300;
  struct KEPT_COUNT {
    int32_t count = db_city_count;
    ~KEPT_COUNT() { db_city_count = count; }
  } kept;
  db_city_count = CITIES;
  ASSERT_TRUE(read("1\n" + region(0, "North")));
  for (int32_t cursor : {1000, RANDOM_TABLE_SIZE - 2080, RANDOM_TABLE_SIZE - 1000}) {
    std::vector<CITY_WEATHER> expected;
    for (int i = 0; i < CITIES; ++i) expected.push_back(weather_->city_state(i));
    utils_seed_random(7);
    random_detail::cursor = cursor;
    for (CITY_WEATHER& c : expected) {
      for (int8_t* value : {&c.wind, &c.precipitation, &c.temperature})
        *value = static_cast<int8_t>((*value + utils_random(100)) / 2);
      if (utils_random(10) == 0) c.snow_kind = static_cast<uint8_t>(utils_random(3));
    }
    const int32_t next = utils_random(1000);
    utils_seed_random(7);
    random_detail::cursor = cursor;
    weather_->daily_update();
    for (int i = 0; i < CITIES; ++i) {
      const CITY_WEATHER& c = weather_->city_state(i);
      const CITY_WEATHER& e = expected[static_cast<size_t>(i)];
      EXPECT_EQ(c.wind, e.wind) << cursor << " city " << i;
      EXPECT_EQ(c.precipitation, e.precipitation) << cursor << " city " << i;
      EXPECT_EQ(c.temperature, e.temperature) << cursor << " city " << i;
      EXPECT_EQ(c.snow_kind, e.snow_kind) << cursor << " city " << i;
    }
    EXPECT_EQ(utils_random(1000), next) << cursor;
  }
}

TEST_F(WeatherTest, ACitysStateGivesTheFixturesWeather) {
  ASSERT_TRUE(read("1\n" + region(0, "North")));
  struct Case {
    const char* what;
    int wind, rain, heat, snow, day;
    uint8_t time_slot;
    MATCH_CONDITIONS expected;
  };
  const Case cases[] = {
      {"calm, dry, kind 2", 10, 10, 25, 1, 6, 1, {0, 0, 12, 1}},
      {"the bands", 30, 50, 25, 0, 6, 1, {1, 2, 12, 0}},
      {"gale and downpour", 90, 90, 25, 0, 6, 1, {4, 5, 12, 0}},
      {"an evening at 12 degrees", 10, 10, 25, 0, 6, 2, {0, 0, 9, 0}},
      {"an evening at 8 degrees", 10, 10, 25, 0, 4, 2, {0, 0, 6, 0}},
      {"kind 0", 10, 10, 15, 0, 100, 1, {0, 0, 1, 0}},
      {"wet at exactly 0 degrees stays wet", 10, 30, 5, 0, 5, 1, {0, 1, 0, 0}},
      {"wet below 0 is sleet", 10, 30, 5, 0, 4, 1, {0, 6, -1, 0}},
      {"shower below 0, snow kind 1", 10, 70, 5, 1, 4, 1, {0, 7, -1, 1}},
      {"downpour below 0, snow kind 2", 10, 90, 5, 2, 4, 1, {0, 9, -1, 2}},
      {"an evening below 10 can freeze", 10, 30, 15, 0, 4, 2, {0, 6, -1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FIXTURE f = fixture_with(c.wind, c.rain, c.heat, c.snow);
    f.day = static_cast<int16_t>(c.day);
    f.time_slot = c.time_slot;
    const MATCH_CONDITIONS w = weather_of(f);
    EXPECT_EQ(w.wind, c.expected.wind);
    EXPECT_EQ(w.precipitation, c.expected.precipitation);
    EXPECT_EQ(w.temperature, c.expected.temperature);
    EXPECT_EQ(w.snow_kind, c.expected.snow_kind);
  }
}

TEST_F(WeatherTest, AtOrAboveTheLastThresholdTheWeatherIsCalmAndDry) {
  // Thresholds W5 and P5 of 90 for the Spring season.
  std::string low = SEASONS;
  low.replace(low.find("W101"), 4, "W90").replace(low.find("P101"), 4, "P90");
  ASSERT_TRUE(read("1\n" + region(0, "North", low)));
  FIXTURE f = fixture_with(95, 90, 25);
  f.day = 100;
  const MATCH_CONDITIONS w = weather_of(f);
  EXPECT_EQ(w.wind, 0);
  EXPECT_EQ(w.precipitation, RAIN_DRY);
  f = fixture_with(89, 89, 25);
  f.day = 100;
  EXPECT_EQ(weather_of(f).wind, 4);
  EXPECT_EQ(weather_of(f).precipitation, RAIN_DOWNPOUR);
}

TEST_F(WeatherTest, ThePitchFollowsTheWeatherAndTheGround) {
  struct Case {
    const char* what;
    uint8_t rain;
    int8_t t;
    int32_t capacity;
    bool heated, roof;
    int v;  // (day + clubs + competition) % 20
    int pitch;
  };
  const Case cases[] = {
      {"heated downpour, big", RAIN_DOWNPOUR, 10, 27501, true, false, 0, PITCH_DAMP},
      {"heated downpour, small", RAIN_DOWNPOUR, 10, 27500, true, false, 0, PITCH_MUDDY},
      {"unheated downpour, small", RAIN_DOWNPOUR, 10, 17500, false, false, 0, PITCH_WATER_LOGGED},
      {"unheated downpour, big", RAIN_DOWNPOUR, 28, 17501, false, false, 0, PITCH_MUDDY},
      {"downpour at 29", RAIN_DOWNPOUR, 29, 10000, false, false, 0, PITCH_NORMAL},
      {"heated wet, big, v 3", RAIN_WET, 10, 30000, true, false, 3, PITCH_DAMP},
      {"heated wet, big, v 4", RAIN_WET, 10, 30000, true, false, 4, PITCH_NORMAL},
      {"heated wet, small, v 5", RAIN_WET, 10, 20000, true, false, 5, PITCH_DAMP},
      {"unheated wet", RAIN_WET, 10, 20000, false, false, 19, PITCH_DAMP},
      {"heated shower, big, v 0", RAIN_SHOWER, 10, 30000, true, false, 0, PITCH_DAMP},
      {"heated drizzle, big, v 1", RAIN_DRIZZLE, 10, 30000, true, false, 1, PITCH_NORMAL},
      {"heated drizzle, small, v 3", RAIN_DRIZZLE, 10, 20000, true, false, 3, PITCH_DAMP},
      {"unheated shower, v 2", RAIN_SHOWER, 10, 20000, false, false, 2, PITCH_DAMP},
      {"unheated shower, v 3", RAIN_SHOWER, 10, 20000, false, false, 3, PITCH_NORMAL},
      {"wet at 0, heated", RAIN_WET, 0, 5000, true, false, 0, PITCH_DAMP},
      {"wet at 0, small unheated ground", RAIN_WET, 0, 12500, false, false, 0, PITCH_FROZEN},
      {"light snow, middling unheated ground", RAIN_LIGHT_SNOW, -2, 12501, false, false, 0, PITCH_MUDDY},
      {"light snow, huge unheated ground", RAIN_LIGHT_SNOW, -2, 45001, false, false, 0, PITCH_DAMP},
      {"heavy snow, heated big", RAIN_HEAVY_SNOW, -3, 30001, true, false, 0, PITCH_DAMP},
      {"heavy snow, heated small", RAIN_HEAVY_SNOW, -3, 30000, true, false, 0, PITCH_MUDDY},
      {"heavy snow, unheated small", RAIN_HEAVY_SNOW, -3, 20000, false, false, 0, PITCH_SNOWY},
      {"heavy snow, unheated big", RAIN_HEAVY_SNOW, -3, 20001, false, false, 0, PITCH_MUDDY},
      {"dry and hot, small", RAIN_DRY, 29, 35000, false, false, 0, PITCH_HARD},
      {"dry and hot, big", RAIN_DRY, 35, 35001, true, false, 0, PITCH_DRY},
      {"dry and mild", RAIN_DRY, 20, 35000, false, false, 0, PITCH_NORMAL},
      {"sleet", RAIN_SLEET, -1, 5000, false, false, 0, PITCH_NORMAL},
      {"under a roof", RAIN_DOWNPOUR, 10, 5000, false, true, 0, PITCH_NORMAL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FIXTURE f = test::make_fixture(test::ENGLAND, FixtureWorld::club(test::ENGLAND, 0),
                                   FixtureWorld::club(test::ENGLAND, 1), 1, 0, 2001, FIXTURE_TYPE_LEAGUE);
    f.day = static_cast<int16_t>(c.v + 20 - (f.home_id + f.away_id + f.comp_id) % 20);
    ASSERT_NE(f.stadium, nullptr);
    f.stadium->capacity = c.capacity;
    f.stadium->undersoil_heating = c.heated;
    f.stadium->retractable_roof = c.roof;
    EXPECT_EQ(weather_pitch_condition(MATCH_CONDITIONS{0, c.rain, c.t, 0}, &f), c.pitch);
  }
  EXPECT_EQ(weather_pitch_condition(MATCH_CONDITIONS{0, RAIN_DOWNPOUR, 10, 0}, nullptr), PITCH_NORMAL);
}

// Whether any of 300 tests of the fixture gives the result.
bool ever(const WEATHER& weather, const FIXTURE& f, int result) {
  for (int i = 0; i < 300; ++i)
    if (weather.postponement_test(&f) == result) return true;
  return false;
}

TEST_F(WeatherTest, OnlyAnOwnDivisionsLeagueMatchAtAnOpenGroundMayBePostponed) {
  ASSERT_TRUE(read("1\n" + region(0, "North")));
  utils_seed_random(7);
  current_date = DATE::from_day_month_year(15, 0, 2001);
  key_nation_table[key_nation_of_club(FixtureWorld::club(test::ENGLAND, 0))].season_end =
      DATE::from_day_month_year(31, 4, 2001);
  // A downpour at 13 degrees (kind 2 on day 3) at a small unheated ground of a part-time club.
  FIXTURE f = fixture_with(10, 90, 25);
  f.day = 3;
  f.home->professional_status = 2;
  f.stadium->capacity = 4000;
  f.stadium->undersoil_heating = 0;
  f.stadium->retractable_roof = 0;
  ASSERT_EQ(weather_of(f).temperature, 13);
  EXPECT_TRUE(ever(*weather_, f, WEATHER_POSTPONE | WEATHER_WATER_LOGGED));

  FIXTURE warmer = fixture_with(10, 90, 35);
  warmer.day = 8;  // kind 3: 14 degrees
  ASSERT_EQ(weather_of(warmer).temperature, 14);
  EXPECT_FALSE(ever(*weather_, warmer, WEATHER_POSTPONE | WEATHER_WATER_LOGGED));
  weather_->city_state(0) = {10, 90, 25, 0};

  FIXTURE cup = f;
  cup.comp_id = test::ENGLISH_CUP;
  cup.comp = FixtureWorld::comp(test::ENGLISH_CUP);
  EXPECT_FALSE(ever(*weather_, cup, WEATHER_POSTPONE | WEATHER_WATER_LOGGED));

  f.stadium->retractable_roof = 1;
  EXPECT_FALSE(ever(*weather_, f, WEATHER_POSTPONE | WEATHER_WATER_LOGGED));
  f.stadium->retractable_roof = 0;

  current_date = DATE::from_day_month_year(2, 3, 2001);  // 59 days before the season's end
  EXPECT_FALSE(ever(*weather_, f, WEATHER_POSTPONE | WEATHER_WATER_LOGGED));
  current_date = DATE::from_day_month_year(31, 2, 2001);  // 61 days before
  EXPECT_TRUE(ever(*weather_, f, WEATHER_POSTPONE | WEATHER_WATER_LOGGED));
}

TEST_F(WeatherTest, SnowPostponesOrAbandonsAtSmallGrounds) {
  ASSERT_TRUE(read("1\n" + region(0, "North")));
  utils_seed_random(11);
  current_date = DATE::from_day_month_year(15, 0, 2001);
  // Kind 1 on day 4: -1 degrees; a downpour with snow kind 2 is heavy snow, a drizzle light snow.
  FIXTURE heavy = fixture_with(10, 90, 5, 2);
  heavy.day = 4;
  heavy.stadium->capacity = 6000;
  heavy.stadium->undersoil_heating = 0;
  ASSERT_EQ(weather_of(heavy).precipitation, RAIN_HEAVY_SNOW);
  EXPECT_TRUE(ever(*weather_, heavy, WEATHER_POSTPONE | WEATHER_BAD));
  EXPECT_TRUE(ever(*weather_, heavy, WEATHER_ABANDON | WEATHER_BAD));
  FIXTURE light = fixture_with(10, 50, 5, 2);
  light.day = 4;
  ASSERT_EQ(weather_of(light).precipitation, RAIN_LIGHT_SNOW);
  light.stadium->capacity = 15001;
  EXPECT_FALSE(ever(*weather_, light, WEATHER_POSTPONE | WEATHER_BAD));
  light.stadium->capacity = 15000;
  EXPECT_TRUE(ever(*weather_, light, WEATHER_POSTPONE | WEATHER_BAD));
}

TEST(WeatherWords, DescribeAndPitchTexts) {
  struct Case {
    MATCH_CONDITIONS weather;
    const char* words;
  };
  const Case cases[] = {
      {{0, RAIN_DRY, 12, 0}, "Dry, 12\xB0" "C"},
      {{1, RAIN_DRY, -2, 0}, "Breezy, -2\xB0" "C"},
      {{3, RAIN_SHOWER, 7, 0}, "Strong Wind, Shower, 7\xB0" "C"},
      {{0, RAIN_HEAVY_SNOW, -4, 2}, "Heavy Snow, -4\xB0" "C"},
      {{7, RAIN_DRY, 1, 0}, "Invalid Wind: 7, 1\xB0" "C"},
      {{0, 4, 1, 0}, "Invalid WeatherSeasonPrecipitation: 4, 1\xB0" "C"},
  };
  char text[200];
  for (const Case& c : cases) {
    weather_describe(text, sizeof text, c.weather);
    EXPECT_STREQ(text, c.words);
  }
  const std::pair<int, const char*> pitches[] = {{PITCH_MUDDY, "Muddy"}, {PITCH_WATER_LOGGED, "Water-logged"},
                                                 {PITCH_HARD, "Hard"},   {PITCH_NORMAL, "Normal"},
                                                 {3, "Normal"}};
  for (auto [code, words] : pitches) {
    weather_pitch_condition_text(text, sizeof text, code);
    EXPECT_STREQ(text, words);
  }
}

class WeatherNewsTest : public ::testing::Test {
 protected:
  WeatherNewsTest() {
    news_store = &news_;
    weather_register_news_texts();
    game_start_date = DATE::from_day_month_year(1, 7, 2001);
  }
  ~WeatherNewsTest() override {
    news_store = nullptr;
    news_clear_text_builders();
    test::take_message_boxes();
  }
  std::vector<NEWS_ITEM> items_of(int h) {
    std::vector<NEWS_ITEM> items;
    news_.list_items(test::NewsWorld::human(h), NEWS_ALL, items);
    return items;
  }
  static std::string text_of(const NEWS_ITEM& item, int full) {
    COMP_TEXT text;
    EXPECT_EQ(news_text(&item, test::NewsWorld::human(0), &text, full, 0), 1);
    return text.text() ? text.text() : "<none>";
  }

  test::NewsWorld world_;
  NEWS news_;
  DATE saved_date_ = current_date;
  DATE saved_start_ = game_start_date;
};

TEST_F(WeatherNewsTest, BothClubsHearOfAPostponementFromTheGamesStart) {
  FIXTURE f;
  f.home = &db_clubs[0];
  f.away = &db_clubs[1];
  f.home_id = 0;
  f.away_id = 1;
  f.comp_id = 0;
  current_date = DATE::from_day_month_year(31, 6, 2001);
  WEATHER::post_postponement_news(&f, WEATHER_POSTPONE | WEATHER_WATER_LOGGED);
  EXPECT_TRUE(items_of(0).empty());

  current_date = game_start_date;
  WEATHER::post_postponement_news(&f, WEATHER_POSTPONE | WEATHER_WATER_LOGGED);
  WEATHER::post_abandonment_news(&f, WEATHER_ABANDON);
  ASSERT_EQ(items_of(1).size(), 2u);
  const std::vector<NEWS_ITEM> items = items_of(0);
  ASSERT_EQ(items.size(), 2u);
  const std::string home = db_clubs[0].short_name, away = db_clubs[1].short_name;
  const std::string home_full = db_clubs[0].name, away_full = db_clubs[1].name;
  const std::string league = db_club_comps[0].name;
  EXPECT_EQ(text_of(items[1], 0), home + " vs " + away + " " + db_club_comps[0].short_name + " match postponed");
  EXPECT_EQ(text_of(items[1], 1), "The " + league + " match between " + home_full + " and " + away_full +
                                      " has been postponed due to a water-logged pitch.");
  EXPECT_EQ(text_of(items[0], 1), "The " + league + " match between " + home_full + " and " + away_full +
                                      " was abandoned and will be replayed at a later date.");
  current_date = saved_date_;
  game_start_date = saved_start_;
}

}  // namespace
