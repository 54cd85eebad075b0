// The player comparison: the position lines' base scores, attribute terms and stars as a table of
// cases, the foot codes, masked attributes that move no line; on the small world the screen with
// two players (masked attributes " -"), the same player twice, and the menu bar's Compare with one
// player chosen.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "code/database/attributes.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/managers/fog_of_war.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/staff/compare_rules.h"
#include "code/screens/staff/profile_actions.h"
#include "code/screens/staff/profile_dialogs.h"
#include "code/screens/staff/profile_screen.h"
#include "code/scouts/scout_manager.h"
#include "framework/display.h"
#include "framework/guio.h"
#include "framework/scrman.h"
#include "tests/code/screens/staff/profile_fixture.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

PLAYER rated(int goalkeeper, int defender, int right, int left) {
  PLAYER p{};
  p.goalkeeper = static_cast<uint8_t>(goalkeeper);
  p.defender = static_cast<uint8_t>(defender);
  p.right_side = static_cast<uint8_t>(right);
  p.left_side = static_cast<uint8_t>(left);
  return p;
}

TEST(CompareRules, BaseScoresOfTheRatings) {
  struct CASE {
    const char* what;
    PLAYER a, b;
    COMPARE_LINE line;
    int score;
    bool applies;
  } cases[] = {
      {"goalkeepers 20 and 16", rated(20, 1, 1, 1), rated(16, 1, 1, 1), COMPARE_GOALKEEPER, 8, true},
      {"goalkeepers 15 and 15", rated(15, 1, 1, 1), rated(15, 1, 1, 1), COMPARE_GOALKEEPER, 35, true},
      {"goalkeepers 15 and 16", rated(15, 1, 1, 1), rated(16, 1, 1, 1), COMPARE_GOALKEEPER, -35, true},
      {"goalkeepers 14 and 10", rated(14, 1, 1, 1), rated(10, 1, 1, 1), COMPARE_GOALKEEPER, 0, false},
      {"full back against no defender", rated(1, 20, 1, 20), rated(1, 14, 10, 10), COMPARE_FULL_BACK, 35, true},
      {"full back against a defender without a side", rated(1, 20, 1, 20), rated(1, 20, 10, 10), COMPARE_FULL_BACK, 0,
       true},
      {"no full back at all", rated(1, 20, 10, 10), rated(1, 20, 10, 10), COMPARE_FULL_BACK, 0, false},
      {"centre backs 18 and 16", rated(1, 18, 1, 1), rated(1, 16, 1, 1), COMPARE_CENTRE_BACK, 4, true},
  };
  for (const CASE& c : cases) {
    const COMPARE_SCORES s = compare_base_scores(c.a, c.b);
    EXPECT_EQ(s.score[c.line], c.score) << c.what;
    EXPECT_EQ(s.applies[c.line], c.applies) << c.what;
  }
  EXPECT_TRUE(compare_base_scores(rated(20, 1, 1, 1), rated(16, 1, 1, 1)).both_goalkeepers);
  EXPECT_FALSE(compare_base_scores(rated(20, 1, 1, 1), rated(15, 1, 1, 1)).both_goalkeepers);
  // Wingers: a midfielder with a side.
  PLAYER winger = rated(1, 1, 16, 1), plain = rated(1, 1, 1, 1);
  winger.midfielder = 16;
  winger.attacking_midfielder = 12;
  EXPECT_EQ(compare_base_scores(winger, plain).score[COMPARE_WINGER], 35);
  EXPECT_EQ(compare_base_scores(plain, winger).score[COMPARE_WINGER], -35);
  EXPECT_FALSE(compare_base_scores(plain, plain).applies[COMPARE_WINGER]);
}

TEST(CompareRules, AttributeTermsAndMaskedAttributes) {
  int delta[COMPARE_ATTRIBUTES] = {};
  bool masked[COMPARE_ATTRIBUTES] = {};
  delta[14 - 1] = 3;  // Handling counts twice for a goalkeeper only
  delta[21 - 1] = 1;  // Pace: once for a goalkeeper, in both group terms, twice for a striker and winger
  COMPARE_SCORES s;
  compare_add_attributes(delta, masked, &s);
  EXPECT_EQ(s.score[COMPARE_GOALKEEPER], 7);
  EXPECT_EQ(s.score[COMPARE_CENTRE_BACK], 1);
  EXPECT_EQ(s.score[COMPARE_MIDFIELDER], 1);
  EXPECT_EQ(s.score[COMPARE_WINGER], 3);
  EXPECT_EQ(s.score[COMPARE_STRIKER], 2);
  // Masked, the same differences move no line.
  masked[14 - 1] = masked[21 - 1] = true;
  COMPARE_SCORES none;
  compare_add_attributes(delta, masked, &none);
  for (int line = 0; line < COMPARE_LINES; ++line) EXPECT_EQ(none.score[line], 0) << line;
}

TEST(CompareRules, StarsAndFootCodes) {
  struct CASE {
    int score;
    const char* stars;
    int better;
  } cases[] = {{6, "  *", 1},      {5, "  -", 0},      {-6, "  -", 0},    {-7, "  *", -1}, {12, "  **", 1},
               {-13, "  **", -1},  {36, "  *****", 1}, {35, "  ****", 1}, {-36, "  ****", -1},
               {-37, "  *****", -1}, {19, "  ***", 1}, {-20, "  ***", -1}};
  for (const CASE& c : cases) {
    int better = 9;
    EXPECT_STREQ(compare_stars(c.score, &better), c.stars) << c.score;
    EXPECT_EQ(better, c.better) << c.score;
  }
  EXPECT_STREQ(compare_foot_template(16, 14), "B<%s - COMMENT - can use both feet>");
  EXPECT_STREQ(compare_foot_template(15, 8), "L<%s - COMMENT - prefers left foot>");
  EXPECT_STREQ(compare_foot_template(15, 7), "LO<%s - COMMENT - can use left foot Only>");
  EXPECT_STREQ(compare_foot_template(14, 20), "R<%s - COMMENT - prefers right foot>");
  EXPECT_STREQ(compare_foot_template(7, 20), "RO<%s - COMMENT - can use right foot only>");
}

class CompareScreen : public test::ProfileScreenTest {
 protected:
  std::pair<STAFF*, STAFF*> two_players() {
    STAFF* a = league_player();
    STAFF* b = nullptr;
    for (STAFF* q : a->club->squad)
      if (q && q != a && q->player && q->player->goalkeeper != 20) b = q;
    return {a, b};
  }
  int count(const std::string& text) {
    int n = 0;
    DISPLAY& d = sm().display();
    for (int16_t i = 0; i < d.object_count; ++i)
      if (const char* t = guio_get_attributes(d.object_table[i]).text; t && text == t) ++n;
    return n;
  }
};

TEST_F(CompareScreen, TwoPlayersSideBySideWithMaskedAttributes) {
  auto [a, b] = two_players();
  ASSERT_NE(b, nullptr);
  current_scout_manager->set_compare_person(a, 1, manager_);
  current_scout_manager->set_compare_person(b, 2, manager_);
  const uint8_t masking = attribute_masking;
  attribute_masking = 0;
  staff_screens_open_compare(0);
  draw();
  for (const char* text : {"  Goalkeeper", "  Striker", "  Preferred Foot", "  Avg. Rating", "  Morale", "  Appearances",
                           "  Man of Match", "Both the same", "Legend:"})
    EXPECT_TRUE(shows(text)) << text;
  EXPECT_EQ(count(" -"), 0);
  // Under the fog, a player the scouts have not watched shows his attributes masked.
  attribute_masking = 1;
  FOG_OF_WAR* fog = fog_of_war_table->create_for_manager(manager_);
  ASSERT_NE(fog, nullptr);
  fog->set_knowledge(b, 1);
  draw();
  EXPECT_GT(count(" -"), 0);
  attribute_masking = masking;
  // Setting the first as second swaps them; without a second player there is no table.
  current_scout_manager->set_compare_person(a, 2, manager_);
  EXPECT_EQ(current_scout_manager->get_manager_pointer(1), b);
  current_scout_manager->set_compare_person(nullptr, 2, manager_);
  draw();
  EXPECT_TRUE(shows("Need two players to compare."));
}

TEST_F(CompareScreen, TheMenuBarsCompareWithOnePlayerOpensTheNotice) {
  auto [a, b] = two_players();
  current_scout_manager->set_compare_person(nullptr, 1, manager_);
  current_scout_manager->set_compare_person(nullptr, 2, manager_);
  current_scout_manager->set_compare_person(a, 1, manager_);
  ASSERT_TRUE(follow(2007, a));
  const int16_t compare = sm().add_button(300, 300, 400, 320, 0x30, 0, 12, 1, 0, "x", menubar_compare, 0);
  menubar_handle(compare);
  draw();
  EXPECT_TRUE(shows("Two players must be selected to compare against each other"));
  EXPECT_EQ(sm().current_screen()->handle(static_cast<int16_t>(harness_.find_object("Okay"))), screen_close_dialog);
  // With both chosen it opens the comparison.
  current_scout_manager->set_compare_person(b, 2, manager_);
  menubar_handle(sm().add_button(300, 300, 400, 320, 0x30, 0, 12, 1, 0, "x", menubar_compare, 0));
  draw();
  EXPECT_TRUE(shows("Legend:"));
}

}  // namespace
