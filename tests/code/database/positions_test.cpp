// Position texts, sets, titles and descriptions.
#include "code/database/positions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "framework/lang_format.h"
#include "tests/support/language_fixture.h"
#include "tests/support/test_env.h"

namespace {

// Ratings by name; every rating not given is 1.
struct RATINGS {
  uint8_t gk = 1, sw = 1, d = 1, dm = 1, m = 1, am = 1, att = 1, wb = 1;
  uint8_t right = 1, left = 1, centre = 1, free = 1;
};

PLAYER make_player(const RATINGS& r) {
  PLAYER p;
  std::memset(&p, 0, sizeof p);
  p.goalkeeper = r.gk;
  p.sweeper = r.sw;
  p.defender = r.d;
  p.defensive_midfielder = r.dm;
  p.midfielder = r.m;
  p.attacking_midfielder = r.am;
  p.attacker = r.att;
  p.wing_back = r.wb;
  p.right_side = r.right;
  p.left_side = r.left;
  p.centre = r.centre;
  p.free_role = r.free;
  return p;
}

std::string name_of(const PLAYER& p, int style) {
  char text[100];
  EXPECT_EQ(position_name(&p, text, sizeof text, style), 1);
  return text;
}

TEST(PositionName, StylesAndThresholds) {
  struct CASE {
    const char* what;
    RATINGS ratings;
    int style;
    const char* expected;
  };
  const RATINGS defender_right = {.d = 20, .right = 20, .centre = 14};
  const RATINGS keeper = {.gk = 20, .d = 15, .right = 20};
  const RATINGS striker_wide = {.att = 18, .right = 17};
  const RATINGS striker = {.att = 18, .right = 12};
  const RATINGS all_sides = {.d = 16, .dm = 15, .right = 15, .left = 15, .centre = 20};
  const RATINGS low = {.d = 12, .m = 11};
  const RATINGS holding = {.dm = 16, .m = 16, .am = 16};
  const RATINGS playmaker = {.m = 15, .am = 15, .att = 15};
  const CASE cases[] = {
      {"natural defender, short", defender_right, 1, "D R"},
      {"natural defender, full", defender_right, 2, "Defender (Right)"},
      {"natural defender, names", defender_right, 3, "Defender"},
      {"natural defender, sort key", defender_right, 4, "C A"},
      {"natural defender, sort letter", defender_right, 0, "C"},
      {"other styles show the first letter", defender_right, 7, "C"},
      {"goalkeeper ends at once without sides", keeper, 1, "GK/D"},
      {"attacker with a wide side is a forward", striker_wide, 1, "F R"},
      {"attacker alone is a striker", striker, 1, "S"},
      {"all three sides, short", all_sides, 1, "D/DM RLC"},
      {"all three sides, full", all_sides, 2, "Defender/Defensive Midfielder (Right/Left/Centre)"},
      {"all three sides, sort key takes the first", all_sides, 4, "C A"},
      {"the threshold falls until something is found", low, 1, "D"},
      {"midfield adds one position only", holding, 1, "DM"},
      {"attacking midfield needs midfield too", playmaker, 1, "AM/F"},
      {"sort letter of a forward", playmaker, 0, "F"},
  };
  for (const CASE& c : cases) {
    PLAYER p = make_player(c.ratings);
    EXPECT_EQ(name_of(p, c.style), c.expected) << c.what;
  }
}

TEST(PositionName, NothingFoundFallsBackToAttackingMidfielderWithoutWriting) {
  PLAYER high = make_player({.m = 8, .am = 16});
  const PLAYER before = high;
  EXPECT_EQ(name_of(high, 1), "AM");
  EXPECT_EQ(name_of(high, 2), "Attacking Midfielder");
  // Read as if his midfield rating were 15, so the sort letter is the attacking midfielder's.
  EXPECT_EQ(name_of(high, 0), "F");
  EXPECT_EQ(name_of(high, 1), "AM");  // the same answer every time
  EXPECT_EQ(std::memcmp(&high, &before, sizeof high), 0) << "the record is only read";

  PLAYER low = make_player({.m = 8, .am = 12});
  EXPECT_EQ(name_of(low, 1), "AM");
  EXPECT_EQ(name_of(low, 3), "Attacking Midfielder");
  EXPECT_EQ(name_of(low, 4), "AM");  // the short code whatever the sort style
  EXPECT_EQ(low.midfielder, 8);
}

TEST(PositionName, ErrorsAndCutting) {
  test::take_message_boxes();
  PLAYER p = make_player({.gk = 20, .sw = 20, .d = 20, .dm = 20, .att = 20});
  char text[100] = "old";
  EXPECT_EQ(position_name(&p, nullptr, 100, 1), 0);
  EXPECT_EQ(position_name(nullptr, text, 100, 1), 0);
  EXPECT_STREQ(text, "") << "the output is emptied without a player";
  std::strcpy(text, "old");
  EXPECT_EQ(position_name(&p, text, 29, 1), 0);
  EXPECT_STREQ(text, "old");
  std::vector<std::string> boxes = test::take_message_boxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_NE(boxes[0].find("Database.cpp 15852"), std::string::npos) << boxes[0];
  EXPECT_NE(boxes[1].find("Database.cpp 15863"), std::string::npos) << boxes[1];
  EXPECT_NE(boxes[2].find("Database.cpp 15871"), std::string::npos) << boxes[2];

  // "Goalkeeper/Sweeper/Defender/Defensive Midfielder/Forward" is cut to the length given.
  char exact[30];
  std::memset(exact, 'x', sizeof exact);
  EXPECT_EQ(position_name(&p, exact, sizeof exact, 2), 1);
  EXPECT_STREQ(exact, "Goalkeeper/Sweeper/Defender/D");
}

TEST(PositionCode, FromNaturalPositionsAndBestRatings) {
  struct CASE {
    const char* what;
    RATINGS ratings;
    POSITION_FLAGS expected;
  };
  const CASE cases[] = {
      {"pure natural striker", {.att = 20}, 0x740},
      {"striker with natural left and centre over 10", {.att = 20, .left = 20, .centre = 11}, 0x7C0},
      {"left with centre 10 adds no left-centre", {.d = 20, .left = 20, .centre = 10}, 0x84},
      {"right with centre over 10", {.d = 20, .right = 20, .centre = 11}, 0xC04},
      {"natural centre", {.d = 20, .centre = 20}, 0x704},
      {"natural goalkeeper is that alone", {.gk = 20, .d = 20, .left = 20}, 0x1},
      {"striker behind a natural midfielder", {.m = 20, .att = 20}, 0x78},
      {"natural defensive midfielder", {.dm = 20}, 0x18},
      {"natural attacking midfielder", {.am = 20}, 0x30},
      {"sides alone are a set", {.right = 20}, 0x800},
      {"best rating: sweeper first", {.sw = 15, .d = 19}, 0x2},
      {"best rating: midfielder", {.m = 15, .am = 19}, 0x38},
      {"best rating: attacker", {.att = 15}, 0x740},
      {"nothing of 15 or more", {.gk = 14, .d = 14, .att = 14}, 0x10},
  };
  for (const CASE& c : cases) {
    PLAYER p = make_player(c.ratings);
    STAFF person{};
    person.player = &p;
    EXPECT_EQ(player_position_code(&person), c.expected) << c.what;
  }
  STAFF no_player{};
  EXPECT_EQ(player_position_code(&no_player), 0);
  EXPECT_EQ(player_position_code(nullptr), 0);
}

TEST(PositionCode, ClubCountsExactSets) {
  PLAYER back = make_player({.d = 20, .left = 20});
  PLAYER wing_back = make_player({.d = 20, .dm = 20, .left = 20});
  PLAYER keeper = make_player({.gk = 20});
  STAFF people[5]{};
  people[0].player = &back;
  people[1].player = &back;
  people[2].player = &wing_back;
  people[3].player = &keeper;  // people[4] has no playing data
  CLUB club{};
  for (int i = 0; i < 5; ++i) club.squad[i * 7] = &people[i];
  EXPECT_EQ(club_count_position(&club, 0x84), 2);
  EXPECT_EQ(club_count_position(&club, 0x1), 1);
  EXPECT_EQ(club_count_position(&club, 0x4), 0);
  EXPECT_EQ(club_count_position(nullptr, 0x4), 0);
}

TEST(PositionTitle, FirstMatchingRule) {
  struct CASE {
    POSITION_FLAGS set;
    const char* title;
  };
  const CASE cases[] = {
      {0x1, "Goalkeeper"},          {0x260, "Support Player"},     {0x740, "Striker"},
      {0x88, "Wing Back"},          {0x808, "Wing Back"},          {0x90, "Left Winger"},
      {0x820, "Right Winger"},      {0x210, "Central Midfielder"}, {0x408, "Central Midfielder"},
      {0x120, "Attacking Midfielder"}, {0x404, "Centre Back"},     {0x84, "Left Back"},
      {0x804, "Right Back"},        {0x2, "Sweeper"},             {0x0, "Substitute"},
      {0xC0, "Defender"},           {0x240, "Defender"},
  };
  for (const CASE& c : cases) {
    char text[100];
    EXPECT_EQ(player_position_title(c.set, text, 1, sizeof text), 0) << c.title;
    EXPECT_STREQ(text, c.title);
  }
  char text[100];
  player_position_title(0x84, text, 0, sizeof text);
  EXPECT_STREQ(text, "left back");
  EXPECT_EQ(player_position_title(0x84, nullptr, 1, 100), 0);
}

TEST(PositionTitle, GrammarCodesByLanguage) {
  struct CASE {
    int language;
    POSITION_FLAGS set;
    uint8_t code;
  };
  const CASE cases[] = {
      {LANGUAGE_FRENCH, 0x1, 2},   {LANGUAGE_SPANISH, 0x1, 1}, {LANGUAGE_ITALIAN, 0x1, 1},
      {LANGUAGE_FRENCH, 0x90, 5},  {LANGUAGE_ITALIAN, 0x90, 4}, {LANGUAGE_FRENCH, 0x88, 5},
      {LANGUAGE_ITALIAN, 0x88, 1}, {LANGUAGE_FRENCH, 0x0, 0},  {LANGUAGE_GERMAN, 0x90, 0},
  };
  for (const CASE& c : cases) {
    test::ScopedLanguage language(c.language);
    char text[100];
    EXPECT_EQ(player_position_title(c.set, text, 1, sizeof text), c.code)
        << "language " << c.language << " set " << c.set;
  }
}

TEST(PositionDescription, WordsAndGrammar) {
  struct CASE {
    POSITION_FLAGS set;
    const char* word;
    uint8_t italian;
  };
  const CASE cases[] = {
      {0x1, "goalkeeper", 1},
      {0x17, "utility player", 1},  // goalkeeper, sweeper, defender and midfielder
      {0x0, "player", 1},
      {0x204, "central defender", 1},
      {0x284, "defender", 1},
      {0x4, "full back", 1},
      {0xC, "full back", 1},  // a defensive midfielder beside a defender writes no word
      {0x208, "defensive midfielder", 1},
      {0x28, "attacking full back", 1},  // the attacking midfielder step is skipped
      {0x220, "attacking midfielder", 1},
      {0x8A0, "winger", 4},
      {0xA0, "left winger", 4},
      {0x20, "right winger", 4},
      {0x240, "forward", 4},
      {0x40, "player", 1},  // a forward needs the centre
      {0x214, "midfielder", 1},
  };
  test::ScopedLanguage italian(LANGUAGE_ITALIAN);
  for (const CASE& c : cases) {
    char text[100];
    EXPECT_EQ(player_position_description(c.set, text, sizeof text), c.italian) << c.word;
    EXPECT_STREQ(text, c.word);
  }
}

TEST(PositionDescription, ShortLengthIsAnError) {
  test::take_message_boxes();
  char text[29] = "";
  EXPECT_EQ(player_position_description(0x1, text, sizeof text), 0);
  std::vector<std::string> boxes = test::take_message_boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Database.cpp 21149"), std::string::npos) << boxes[0];
}

}  // namespace
