// Full names of competitions, stages and rounds, and the stage titles built from them.
#include "code/comp/comp_names.h"

#include <gtest/gtest.h>

#include <string>

#include "code/comp/fixture.h"
#include "code/comp/round_codes.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "framework/lang_format.h"
#include "tests/code/comp/comp_world.h"
#include "tests/support/language_fixture.h"
#include "tests/support/test_env.h"

namespace {

using test::CompWorld;

class CompNamesTest : public ::testing::Test {
 protected:
  CompNamesTest() {
    test::take_message_boxes();
    // The world trophy stands for the German regional league with its two own divisions.
    named_index::GERMAN_REGIONAL = 3;
    named_index::GERMAN_REGIONAL_DIVISION_NORTH = 0;
    named_index::GERMAN_REGIONAL_DIVISION_SOUTH = 1;
  }
  ~CompNamesTest() override { test::take_message_boxes(); }

  static std::string full(const CLUB_COMP* comp, int16_t stage, int16_t round, int form) {
    char text[200] = "untouched";
    EXPECT_EQ(comp_full_name(comp, stage, round, form, text, sizeof text), 1);
    return text;
  }
  CompWorld world;
};

TEST_F(CompNamesTest, FullNamesByForm) {
  struct CASE {
    int comp;
    int16_t stage, round;
    int form;
    const char* name;
  } const cases[] = {
      {0, 1000, 23, COMP_NAME_LONG, "Ardanian League Group 1 Second Round First Leg"},
      {0, 1000, 23, COMP_NAME_SHORT, "League Group 1 Second Round First Leg"},
      {0, 1000, 23, COMP_NAME_ABBREVIATED, "League Grp 1 2nd Rnd Leg 1"},
      {0, 1055, 0, COMP_NAME_LONG, "Ardanian League Group A"},
      {0, 0, 150, COMP_NAME_SHORT, "League Final"},
      {0, 0, 0, COMP_NAME_LONG, "Ardanian League"},
      {0, 0, 0, COMP_NAME_ABBREVIATED, "League"},
      {-1, 1000, 150, COMP_NAME_LONG, "Group 1 Final"},
      {-1, 1031, 0, COMP_NAME_ABBREVIATED, "2nd Rnd Grp 1"},
      {-1, 0, 152, COMP_NAME_ABBREVIATED, "Final Replay 1"},
      {-1, 0, 0, COMP_NAME_LONG, "untouched"},
      // The German regional league's north and south stages are divisions of their own.
      {3, 1107, 0, COMP_NAME_LONG, "Ardanian League"},
      {3, 1110, 150, COMP_NAME_LONG, "Ardanian Second Final"},
      {3, 1108, 0, COMP_NAME_LONG, "World Trophy Northeast"},
  };
  for (const CASE& c : cases)
    EXPECT_EQ(full(c.comp >= 0 ? CompWorld::comp(c.comp) : nullptr, c.stage, c.round, c.form), c.name) << c.name;
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(CompNamesTest, InNorwegianTheCompetitionTakesThePossessiveAndTheRestIsLowerCase) {
  test::ScopedLanguage norwegian(LANGUAGE_NORWEGIAN);
  EXPECT_EQ(full(CompWorld::comp(0), 1000, 150, COMP_NAME_LONG), "Ardanian Leagues group 1 final");
  EXPECT_EQ(full(CompWorld::comp(0), 0, 0, COMP_NAME_LONG), "Ardanian League");
  EXPECT_EQ(full(nullptr, 1000, 150, COMP_NAME_LONG), "Group 1 Final");
}

TEST_F(CompNamesTest, ShortBuffersAndMissingFixturesAreRefused) {
  char text[200] = "old";
  EXPECT_EQ(comp_full_name(CompWorld::comp(0), 0, 150, COMP_NAME_LONG, text, 102), 0);
  EXPECT_EQ(comp_full_name(CompWorld::comp(0), 0, 150, COMP_NAME_LONG, nullptr, 200), 0);
  EXPECT_STREQ(text, "old");
  EXPECT_EQ(comp_stage_round_name(1000, 150, text, 199, ROUND_NAME_LONG), 0);
  EXPECT_STREQ(text, "");
  FIXTURE fixture;
  EXPECT_EQ(comp_fixture_full_name(&fixture, COMP_NAME_LONG, text, sizeof text), 0);  // no competition
  EXPECT_EQ(comp_fixture_full_name(nullptr, COMP_NAME_LONG, text, sizeof text), 0);
  auto boxes = test::take_message_boxes();
  ASSERT_EQ(boxes.size(), 5u);
  EXPECT_NE(boxes[0].find("comp_util.cpp 9647"), std::string::npos);
  EXPECT_NE(boxes[2].find("comp_util.cpp 9889"), std::string::npos);

  fixture.comp = CompWorld::comp(0);
  fixture.stage_code = 1000;
  fixture.round_code = 153;
  EXPECT_EQ(comp_fixture_full_name(&fixture, COMP_NAME_ABBREVIATED, text, sizeof text), 1);
  EXPECT_STREQ(text, "League Grp 1 Final Leg 1");
}

TEST_F(CompNamesTest, StageAndRoundNamesInOneForm) {
  char text[200] = "old";
  ASSERT_EQ(comp_stage_round_name(1000, 123, text, sizeof text, ROUND_NAME_PLURAL), 1);
  EXPECT_STREQ(text, "Group 1 Quarter Final First Legs");
  ASSERT_EQ(comp_stage_round_name(0, 0, text, sizeof text, ROUND_NAME_LONG), 1);
  EXPECT_STREQ(text, "");
}

TEST_F(CompNamesTest, TheGrammarByteOfAFullName) {
  test::ScopedLanguage german(LANGUAGE_GERMAN);
  CLUB_COMP* comp = CompWorld::comp(0);
  comp->name_gender = 4;
  comp->short_name_gender = 1;
  EXPECT_EQ(comp_name_grammar(comp, 1000, 150, 1), 3);  // the final's
  EXPECT_EQ(comp_name_grammar(comp, 1000, 0, 1), 2);    // the group's
  EXPECT_EQ(comp_name_grammar(comp, 0, 0, 1), 4);
  EXPECT_EQ(comp_name_grammar(comp, 0, 0, 0), 1);
  EXPECT_EQ(comp_name_grammar(nullptr, 0, 0, 1), 1);
}

TEST_F(CompNamesTest, StageTitles) {
  test::TestComp comp(CompWorld::comp(0), COMP_KIND_CUP);
  struct CASE {
    int16_t stage, round;
    int kind;
    const char* title;
  } const cases[] = {
      {1000, 0, 0, "Qualified From Groups"}, {1003, 10, 7, "Qualified From Groups"}, {1043, 0, 2, "Group Stage"},
      {0, 150, 1, "Winners"},                {0, 0, 2, "Runners Up"},               {0, 0, 3, "Third Placed"},
      {0, 150, 2, "Final"},                  {1074, 120, 4, "First Stage Quarter Final"},
  };
  for (const CASE& c : cases) {
    char text[30];
    ASSERT_EQ(comp.stage_title(text, sizeof text, c.stage, c.round, c.kind, nullptr), 1);
    EXPECT_STREQ(text, c.title);
  }
  char small[29] = "old";
  EXPECT_EQ(comp.stage_title(small, sizeof small, 0, 150, 1, nullptr), 0);
  EXPECT_STREQ(small, "old");
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

}  // namespace
