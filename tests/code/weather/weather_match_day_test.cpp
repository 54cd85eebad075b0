// The weather on a match day: a postponed league match stays in the day's list as postponed, an
// abandoned one keeps its status, both clubs hear of a postponement, and each gets a fresh copy
// on a later date.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/game/game.h"
#include "code/match/match_services.h"
#include "code/match_day/match_conditions.h"
#include "code/match_day/match_day_stand_in.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/weather/weather.h"
#include "framework/byte_list.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/comp/fixture_world.h"
#include "tests/support/test_env.h"

namespace {

using test::FixtureWorld;

const char* const ONE_REGION =
    "1\n0 North\n"
    "Spring 79, W20, W40, W60, W80, W101, P20, P40, P60, P80, P101, H10, H20, H30, H40, H50, H60, H101\n"
    "Summer 171, W20, W40, W60, W80, W101, P20, P40, P60, P80, P101, H10, H20, H30, H40, H50, H60, H101\n"
    "Autumn 265, W20, W40, W60, W80, W101, P20, P40, P60, P80, P101, H10, H20, H30, H40, H50, H60, H101\n"
    "Winter 355, W20, W40, W60, W80, W101, P20, P40, P60, P80, P101, H10, H20, H30, H40, H50, H60, H101\n";

class WeatherMatchDayTest : public ::testing::Test {
 protected:
  WeatherMatchDayTest() : data_("KZ3_DATA", world_.folder().path().c_str()) {
    test::take_message_boxes();
    test::write_file(world_.folder().file("weather.cfg"), ONE_REGION);
    std::remove(world_.folder().file("fixtures_2001.tmp").c_str());
    calendar_ = std::make_unique<FIX_MAN>(2001, nullptr, true);
    fixture_calendar = calendar_.get();
    news_store = &news_;
    weather_register_news_texts();
  }
  ~WeatherMatchDayTest() override {
    weather_free();
    match_services = saved_services_;
    news_store = nullptr;
    fixture_calendar = nullptr;
    game_start_date = saved_start_;
    test::take_message_boxes();
  }

  // The stored fixtures of the competition between the dates.
  std::vector<FIXTURE> stored(int comp, const DATE& first, const DATE& last) {
    BYTE_LIST list;
    calendar_->collect_fixtures(first, last, FIX_ANY, &list, comp, FIX_ANY_STAGE, FIX_ANY);
    std::vector<FIXTURE> out;
    for (BYTE_LIST_NODE* node = list.head; node; node = node->next)
      out.push_back(*reinterpret_cast<const FIXTURE*>(node->data));
    return out;
  }

  FixtureWorld world_;
  test::ScopedEnv data_;
  std::unique_ptr<FIX_MAN> calendar_;
  NEWS news_;
  MATCH_SERVICES saved_services_ = match_services;
  DATE saved_start_ = game_start_date;
};

TEST_F(WeatherMatchDayTest, PostponedAndAbandonedLeagueMatchesArePlayedAgainLater) {
  ASSERT_TRUE(weather_create(nullptr));
  // England's city: light snow (a drizzle below freezing, snow kind 2) at a small, unheated ground
  // of a part-time club. Wales's city: a downpour at 14-28 degrees, which never postpones but
  // leaves a small unheated pitch water-logged.
  CLUB* english = FixtureWorld::club(test::ENGLAND, 0);
  CLUB* welsh = FixtureWorld::club(test::WALES, 0);
  for (CLUB* home : {english, welsh}) {
    home->professional_status = 2;
    home->stadium->capacity = 5000;
    home->stadium->undersoil_heating = 0;
    home->stadium->retractable_roof = 0;
  }
  ASSERT_NE(english->stadium->city, welsh->stadium->city);
  weather_data->city_state(english->stadium->city->id) = {10, 50, 5, 2};
  weather_data->city_state(welsh->stadium->city->id) = {10, 90, 45, 0};
  FixtureWorld::set_date(5, 0, 2001);  // a Friday evening
  game_start_date = current_date;
  FIXTURE snowed = test::make_fixture(test::ENGLAND, english, FixtureWorld::club(test::ENGLAND, 1), 5, 0, 2001,
                                      FIXTURE_TYPE_LEAGUE);
  FIXTURE flooded = test::make_fixture(test::WALES, welsh, FixtureWorld::club(test::WALES, 1), 5, 0, 2001,
                                       FIXTURE_TYPE_LEAGUE);
  MATCH_CONDITIONS w{};
  weather_data->get_match_weather(&w, &snowed);
  ASSERT_EQ(w.precipitation, RAIN_LIGHT_SNOW);
  weather_data->get_match_weather(&w, &flooded);
  ASSERT_EQ(w.precipitation, RAIN_DOWNPOUR);
  ASSERT_GE(w.temperature, 14);
  ASSERT_EQ(weather_pitch_condition(w, &flooded), PITCH_WATER_LOGGED);
  // The weather's test at the set-up draws an abandonment.
  match_services.weather_abandonment = [](const FIXTURE*) { return 2; };
  for (const FIXTURE& f : {snowed, flooded}) ASSERT_EQ(calendar_->store_fixture(f), 1);
  utils_seed_random(3);

  EXPECT_EQ(match_day_stand_in_play(current_date, snowed.time_slot, 0), 1);

  struct Case {
    int comp;
    uint8_t status;
    uint16_t weather_bits;
  };
  for (const Case& c : {Case{test::ENGLAND, FIXTURE_POSTPONED, 0}, Case{test::WALES, FIXTURE_ABANDONED, 0x2000}}) {
    SCOPED_TRACE(c.comp);
    const std::vector<FIXTURE> today = stored(c.comp, current_date, current_date);
    ASSERT_EQ(today.size(), 1u);
    EXPECT_EQ(today[0].home_goals, c.status);
    EXPECT_EQ(today[0].match_word & FIXTURE_WEATHER_BITS, c.weather_bits);
    const std::vector<FIXTURE> later = stored(c.comp, current_date.add_days(1), DATE::from_day_month_year(31, 4, 2001));
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].home_id, today[0].home_id);
    EXPECT_EQ(later[0].away_id, today[0].away_id);
    EXPECT_TRUE(fixture_unplayed(later[0]));
    EXPECT_EQ(later[0].away_goals, FIXTURE_NOT_PLAYED);
    EXPECT_EQ(later[0].match_word & FIXTURE_WEATHER_BITS, 0);
  }
  // The English club's manager hears of the postponement and why.
  std::vector<NEWS_ITEM> items;
  news_.list_items(&db_staff[0], NEWS_ALL, items);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].type_id, NEWS_MATCH_POSTPONED);
  EXPECT_EQ(items[0].get_parameter(3), WEATHER_POSTPONE | WEATHER_BAD);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(WeatherMatchDayTest, AMissingWeatherFileFailsTheModuleWithABoxNamingIt) {
  std::remove(world_.folder().file("weather.cfg").c_str());
  EXPECT_FALSE(weather_create(nullptr));
  EXPECT_EQ(weather_data, nullptr);
  const auto boxes = test::take_message_boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("weather.cfg"), std::string::npos);
}

}  // namespace
