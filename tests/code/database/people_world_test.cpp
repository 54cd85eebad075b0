// Positions, attributes, random names and rebalancing over the generated sample world (small
// preset): every person and every nation of a whole database, not only hand-made cases.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "code/database/attribute_lists.h"
#include "code/database/attributes.h"
#include "code/database/database_load.h"
#include "code/database/db_files.h"
#include "code/database/db_stream.h"
#include "code/database/db_tables.h"
#include "code/database/name_ranges.h"
#include "code/database/named_indexes.h"
#include "code/database/positions.h"
#include "framework/utils.h"
#include "tests/support/test_env.h"
#include "tests/support/world_fixture.h"

namespace {

// The small sample world loaded into the tables with its nation indexes and name ranges.
class SampleWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db_load_tables(*db_folder_location(test::small_world_folder())));
    named_indexes_reset();
    for (int32_t i = 0; i < db_nation_count; ++i) index_set_nation(db_nations[i].name, i);
    ASSERT_GE(named_index::ENGLAND, 0);
    database_build_name_ranges();
  }
  void TearDown() override {
    database_free_name_ranges();
    named_indexes_reset();
    database_free();
  }
};

std::vector<const NAME_ENTRY*> draw_names(int seed) {
  utils_seed_random(seed);
  std::vector<const NAME_ENTRY*> names;
  for (int32_t n = 0; n < db_nation_count; ++n) {
    names.push_back(nation_random_first_name(&db_nations[n]));
    names.push_back(nation_random_second_name(&db_nations[n]));
  }
  return names;
}

TEST_F(SampleWorld, NamesComeFromTheRightRangesAndRepeatWithTheSeed) {
  int own = 0;
  for (int32_t n = 0; n < db_nation_count; ++n) {
    const NATION_NAME_RANGES& r = db_nation_name_ranges[n];
    for (int32_t i = r.first_start; i >= 0 && i < r.first_start + r.first_count; ++i) {
      ASSERT_EQ(test::copy_of(db_first_names[i].nation), n) << "first name " << i;
    }
    for (int32_t i = r.second_start; i >= 0 && i < r.second_start + r.second_count; ++i) {
      ASSERT_EQ(test::copy_of(db_second_names[i].nation), n) << "second name " << i;
    }
    if (r.first_count > 100) ++own;
  }
  EXPECT_GT(own, 0) << "some nations draw from their own range";

  std::vector<const NAME_ENTRY*> names = draw_names(77);
  EXPECT_EQ(names, draw_names(77));
  EXPECT_NE(names, draw_names(78));
  for (int32_t n = 0; n < db_nation_count; ++n) {
    const NAME_ENTRY* first = names[2 * n];
    const NAME_ENTRY* second = names[2 * n + 1];
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    if (db_nation_name_ranges[n].first_count > 100) {
      EXPECT_EQ(test::copy_of(first->nation), n) << db_nations[n].name;
      EXPECT_GT(std::strlen(first->text), 1u);
      EXPECT_EQ(std::strchr(first->text, '.'), nullptr);
    }
  }
}

TEST_F(SampleWorld, EveryPlayerHasPositionsAndAttributes) {
  int players = 0;
  for (int32_t s = 0; s < db_staff_count; ++s) {
    STAFF* person = &db_staff[s];
    if (!person->player) continue;
    ++players;
    PLAYER before = *person->player;
    for (int style = 0; style <= 4; ++style) {
      char text[100];
      ASSERT_EQ(position_name(person->player, text, sizeof text, style), 1);
      EXPECT_NE(text[0], 0) << "staff " << s << " style " << style;
    }
    EXPECT_EQ(std::memcmp(&before, person->player, sizeof before), 0) << "staff " << s;
    POSITION_FLAGS set = player_position_code(person);
    EXPECT_NE(set, 0) << "staff " << s;
    char word[100];
    player_position_title(set, word, 1, sizeof word);
    EXPECT_NE(word[0], 0);
    player_position_description(set, word, sizeof word);
    EXPECT_NE(word[0], 0);
    for (int8_t code = 1; code <= PLAYER_ATTRIBUTE_COUNT; ++code) {
      uint8_t value = staff_player_attribute(person, code);
      EXPECT_TRUE(value >= 1 && value <= 20) << "staff " << s << " code " << int(code);
    }
  }
  EXPECT_GT(players, 100);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(SampleWorld, RebalancingKeepsEveryoneWithinLimits) {
  // The files hold 1-20 ratings; rebalancing every person twice over keeps every intrinsic value
  // within -125..125 and an outfield player's Handling at -120.
  for (int round = 0; round < 2; ++round) {
    for (int32_t s = 0; s < db_staff_count; ++s) {
      STAFF* person = &db_staff[s];
      player_fit_attributes_to_ability(person);
      player_rebalance_attributes(person);
      non_player_rebalance_attributes(person);
    }
  }
  for (int32_t s = 0; s < db_staff_count; ++s) {
    const STAFF* person = &db_staff[s];
    if (person->player) {
      ATTRIBUTE_LIST_ENTRY list[ATTRIBUTE_LIST_SIZE];
      int first_attribute, first_side, end;
      player_attribute_list(person->player, person, list, &first_attribute, &first_side, &end);
      for (int e = 14; e < end; ++e) {
        EXPECT_TRUE(list[e].value >= -125 && list[e].value <= 125) << "staff " << s << " " << e;
      }
      if (person->player->goalkeeper < 15) {
        EXPECT_EQ(person->player->handling, -120) << "staff " << s;
      }
    }
    if (person->non_player) {
      ATTRIBUTE_LIST_ENTRY list[ATTRIBUTE_LIST_SIZE];
      int start;
      non_player_attribute_list(person->non_player, person, list, &start);
      for (int e = start; e < 21; ++e) {
        EXPECT_TRUE(list[e].value >= -125 && list[e].value <= 125) << "staff " << s << " " << e;
      }
    }
  }
}

}  // namespace
