// The people module in a whole game: a new game seeds the nations' rating history, a loaded game
// keeps its own, and the recorded abilities travel with the save.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "code/game/game.h"
#include "code/game/save.h"
#include "code/people/development.h"
#include "framework/zipdir.h"
#include "tests/code/game/whole_game_fixture.h"

namespace {

class PeopleGameTest : public test::WholeGameTest {
 protected:
  test::TempFolder saves_;
};

double base_of(const NATION& nation) {
  double base;
  std::memcpy(&base, nation.field_168, sizeof base);
  return base;
}

TEST_F(PeopleGameTest, ALoadedGameKeepsItsNationRatingsAndRecordedAbilities) {
  select("England");
  ASSERT_EQ(new_game(0), 1);
  ASSERT_GT(db_nation_count, 1);
  for (int32_t i = 0; i < db_nation_count; ++i)
    for (double value : db_nations[i].ratings) ASSERT_DOUBLE_EQ(value, base_of(db_nations[i])) << i;
  db_nations[1].ratings[4] = 77.25;
  ASSERT_TRUE(development_record_abilities());
  const std::vector<int16_t> recorded = development_recorded_abilities();
  ASSERT_FALSE(recorded.empty());
  const std::string saved = saves_.file("people.sav");
  ASSERT_EQ(save_game_data(saved.c_str(), ZIP_TYPE_SAVED_GAME), 1);
  free_game(1);
  EXPECT_TRUE(development_recorded_abilities().empty());
  ASSERT_EQ(load_game_data(saved.c_str()), 1);
  EXPECT_DOUBLE_EQ(db_nations[1].ratings[4], 77.25);
  EXPECT_EQ(development_recorded_abilities(), recorded);
}

}  // namespace
