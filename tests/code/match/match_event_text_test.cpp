// The commentary's words: tokens, hints and parts of the events file's texts expanded against a
// stored match for the report and the live line, how players and the referee are named, and the
// live line fitted and shown.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "code/database/club_names.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/match/match_event_text.h"
#include "code/match/match_events.h"
#include "code/match_stats/match_record.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/scrman.h"
#include "tests/code/database/small_world.h"
#include "tests/code/match/event_fixture.h"
#include "tests/support/screen_harness.h"
#include "tests/support/test_env.h"

namespace {

// Report texts of the cases, one id each from 8100 on.
const char* const REPORT_TEXTS[] = {
    "<P1> passes to <P2>.",
    "<T> against <T2>",
    "<TC> and <T2C>",
    "<D> then <D1>",
    "<N> and <n>",
    "<rf> books <P1>. <Rf>!",
    "[the]<C>{s} cup: <F>",
    "A {hint}<T>[after] wins",
    "<Y>Booked<R> and <O>off",
    "<P1C> scores",
    "Odd <Q>token",
};

class EventTextTest : public ::testing::Test {
 protected:
  EventTextTest() {
    std::strcpy(world_.club(0).short_name, "Rovers");
    std::strcpy(world_.club(1).short_name, "United");
    std::strcpy(db_club_comps[0].short_name, "Shield");
    record_.home_id = 0;
    record_.away_id = 1;
    record_.referee = -1;
    record_.teams[0].kit = 1;
    record_.teams[1].kit = 2;
    const char* const home[] = {"Adams", "Baker", "Clark", "Dean"};
    const char* const away[] = {"Evans", "Ford", "Green", "Hill"};
    for (int i = 0; i < 4; ++i) {
      name(0, i, 10 + i, "Tom", home[i]);
      name(1, i, 30 + i, "Sam", away[i]);
    }
    std::map<int, std::string> reports;
    for (size_t i = 0; i < std::size(REPORT_TEXTS); ++i) reports[8100 + static_cast<int>(i)] = REPORT_TEXTS[i];
    reports[8200] = "One|Two|Three";
    test::load_events(test::events_file({}, {{8200, "A|B|C"}, {8201, "<N> at <T>, <P1> to <P2>"}}, reports));
    test::take_message_boxes();
  }
  ~EventTextTest() override {
    MATCH_EVENT_HANDLER::free_config();
    test::take_message_boxes();
  }

  // The person plays for the side's club as entry `entry` of the record.
  void name(int side, int entry, int person, const char* first, const char* second) {
    STAFF& s = world_.person(person);
    world_.make_player(s);
    world_.set_names(s, first, second, "");
    s.club = &world_.club(side);
    world_.club(side).squad[entry] = &s;
    MATCH_RECORD_PLAYER& p = record_.teams[side].players[entry];
    p.staff_id = person;
    p.first_name_id = s.first_name->id;
    p.second_name_id = s.second_name->id;
    p.common_name_id = -1;
  }

  std::string report(MATCH_EVENT e, int32_t comp = -1, int part = 0) {
    const char* text = MATCH_EVENT_HANDLER::report_text(&e, &record_, comp, part);
    return text ? text : "(null)";
  }

  test::SmallWorld world_{test::SmallWorld::Sizes{.staff = 60, .comps = 2}};
  MATCH_RECORD record_{};
};

MATCH_EVENT event(int id, int player, int side, int second, int second_side, int value = 3) {
  return {static_cast<int16_t>(id), 0, 10, static_cast<int8_t>(player), static_cast<int8_t>(side),
          static_cast<int8_t>(second), static_cast<int8_t>(second_side), value, -1};
}

TEST_F(EventTextTest, ReportTokensReadTheStoredMatch) {
  struct CASE {
    int id;
    int player, side, second, second_side;
    int32_t comp;
    const char* expected;
  } cases[] = {
      {8100, 1, 0, 2, 1, -1, "Baker passes to Green."},
      {8100, -1, 0, 2, 1, -1, "Green passes to Green."},  // no first player: the second
      {8100, 3, 1, -1, -1, -1, "Hill passes to ."},
      {8101, 0, 1, -1, -1, -1, "United against Rovers"},
      {8102, 0, 0, -1, -1, -1, "ROVERS and United"},
      {8103, 0, 0, -1, -1, -1, "3 then 4"},
      {8104, 0, 0, -1, -1, -1, "3rd and 3rd"},
      {8105, 2, 0, -1, -1, -1, "the referee books Clark. The referee!"},
      {8106, 0, 0, -1, -1, 0, "Shield cup: "},
      {8106, 0, 0, -1, -1, -1, " cup: "},
      {8107, 0, 1, -1, -1, -1, "A United wins"},
      {8108, 0, 0, -1, -1, -1, "Booked and off"},
      {8109, 1, 1, -1, -1, -1, "FORD scores"},
  };
  for (const CASE& c : cases) {
    const std::string text = report(event(c.id, c.player, c.side, c.second, c.second_side), c.comp);
    if (c.id == 8106 && c.comp == 0) {
      EXPECT_EQ(text.rfind(c.expected, 0), 0u) << text;  // the full name follows
    } else {
      EXPECT_EQ(text, c.expected) << c.id;
    }
  }
  EXPECT_TRUE(test::take_message_boxes().empty());
  // An unknown token letter is reported and prints nothing; the rest of the text stays.
  EXPECT_EQ(report(event(8110, 0, 0, -1, -1)), "Odd token");
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

TEST_F(EventTextTest, PartsAndVariants) {
  MATCH_EVENT e = event(8200, 0, 0, -1, -1);
  EXPECT_EQ(report(e, -1, -1), "One");
  EXPECT_EQ(report(e, -1, 0), "One");
  EXPECT_EQ(report(e, -1, 2), "Three");
  EXPECT_EQ(report(e, -1, 3), "(null)");
  EXPECT_EQ(MATCH_EVENT_HANDLER::report_text(nullptr, &record_, -1, 0), nullptr);
  EXPECT_EQ(MATCH_EVENT_HANDLER::report_text(&e, nullptr, -1, 0), nullptr);
  // A variant past the id's last is lowered to the last in the event itself.
  e.variant = 9;
  EXPECT_EQ(report(e), "One");
  const char* text = MATCH_EVENT_HANDLER::report_text(&e, &record_, -1, 0);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(e.variant, 0);
}

TEST_F(EventTextTest, TheLiveLineReadsNumbersAsNumbersAndTakesTheOtherSidesColours) {
  MATCH_EVENT e = event(8201, 1, 1, 0, 0);
  EVENT_TEXT_CONTEXT c{&e, &record_, -1, true, false};
  char line[200];
  expand_event_text(match_event_types[201].variants[0].game_text, c, line, sizeof line);
  EXPECT_STREQ(line, "3 at United, Ford to Adams");
  // <O> gives the other side's kit colours; <Y> and <R> black on yellow and on red.
  MATCH_EVENT o = event(8108, 0, 0, -1, -1);
  EVENT_TEXT_CONTEXT k{&o, &record_, -1, true, false};
  expand_event_text("<O>", k, line, sizeof line);
  uint16_t fore = 0, back = 0;
  club_kit_colours(&world_.club(1), 2, &fore, &back);
  EXPECT_EQ(k.fore, fore);
  EXPECT_EQ(k.back, back);
  expand_event_text("<Y>", k, line, sizeof line);
  EXPECT_EQ(k.back, colour_yellow);
  expand_event_text("<R>", k, line, sizeof line);
  EXPECT_EQ(k.back, colour_red);
  EXPECT_EQ(k.fore, colour_black);
  // Expansion never passes the end of its buffer.
  char small[8];
  expand_event_text("<T> and <T2> and more", c, small, sizeof small);
  EXPECT_STREQ(small, "United ");
}

TEST_F(EventTextTest, TheRefereeIsNamedInTurnByTheEventsPeople) {
  OFFICIAL* saved = db_officials;
  const int32_t saved_count = db_official_count;
  OFFICIAL referee{};
  NAME_ENTRY first{}, second{};
  std::strcpy(first.text, "Alan");
  std::strcpy(second.text, "Whistler");
  referee.first_name = &first;
  referee.second_name = &second;
  db_officials = &referee;
  db_official_count = 1;
  record_.referee = 0;
  // k = (second player + player + away club + 0) mod 5 in the report; the away club is 1.
  struct CASE {
    int player, second;
    const char* expected;
  } cases[] = {
      {2, 2, "Mr Whistler books Clark. Mr Whistler!"},          // k 0
      {3, 2, "Alan Whistler books Dean. Alan Whistler!"},       // k 1
      {1, -1, "Alan Whistler books Baker. Alan Whistler!"},     // k 1
      {1, 2, "the referee books Baker. The referee!"},          // k 4
      {-1, -1, "the referee books . The referee!"},             // k -1
  };
  for (const CASE& c : cases) EXPECT_EQ(report(event(8105, c.player, 0, c.second, c.second < 0 ? -1 : 1)), c.expected);
  db_officials = saved;
  db_official_count = saved_count;
}

TEST_F(EventTextTest, PlayersWhoShareAShortNameReadInFull) {
  // A reserve of the away club shares the home player's surname.
  STAFF& other = world_.person(40);
  world_.make_player(other);
  world_.set_names(other, "Joe", "Adams", "");
  world_.club(1).squad[20] = &other;
  char name[200];
  ASSERT_TRUE(match_events_player_name(&record_, 0, 0, name, sizeof name, false, 0, 1));
  EXPECT_STREQ(name, "Tom Adams");
  ASSERT_TRUE(match_events_player_name(&record_, 1, 0, name, sizeof name, false, 0, 1));
  EXPECT_STREQ(name, "Baker");
  // Outside the record: nothing.
  EXPECT_FALSE(match_events_player_name(&record_, 20, 0, name, sizeof name, false, 0, 1));
  EXPECT_FALSE(match_events_player_name(&record_, 0, 2, name, sizeof name, false, 0, 1));
  EXPECT_STREQ(name, "");
  // With room for it the full name comes one time in five.
  int full = 0;
  for (int i = 0; i < 500; ++i) {
    match_events_player_name(&record_, 1, 0, name, sizeof name, true, 0, 1);
    full += std::strcmp(name, "Tom Baker") == 0;
  }
  EXPECT_GT(full, 60);
  EXPECT_LT(full, 140);
}

TEST_F(EventTextTest, TheLiveLineIsFittedToItsWidth) {
  test::ScreenHarness harness(true);
  const std::string words = "Baker races down the wing, beats two men and whips in a cross that nobody reaches in time";
  char line[200];
  std::strcpy(line, words.c_str());
  fit_event_line(line, sizeof line, 610, false, 3);
  const std::string cut = line;
  ASSERT_GE(cut.size(), 4u);
  EXPECT_EQ(cut.substr(cut.size() - 4), " ...");
  EXPECT_EQ(words.rfind(cut.substr(0, cut.size() - 3), 0), 0u);  // a whole-word prefix
  EXPECT_LE(font_text_width(3, cut.substr(0, cut.size() - 3).c_str()), 610 - 16);
  std::strcpy(line, words.c_str());
  fit_event_line(line, sizeof line, 610, true, 3);
  EXPECT_NE(std::strchr(line, '\n'), nullptr);
  std::strcpy(line, "Short");
  fit_event_line(line, sizeof line, 610, false, 3);
  EXPECT_STREQ(line, "Short");
}

TEST_F(EventTextTest, ShowEventPutsTheCurrentPartIntoTheTextObject) {
  test::ScreenHarness harness;
  test::TestScreen screen;
  screen.draw = [] { screen_manager.add_text(10, 10, 700, 40, 0, 0, 1, 3, 0, "line"); };
  harness.push(screen);
  harness.begin();
  harness.turn();
  const int16_t object = harness.find_object("line");
  ASSERT_GE(object, 0);
  MATCH_EVENT_HANDLER handler(0);
  MATCH_EVENT e = event(8200, 0, 1, -1, -1);
  e.part = 1;
  handler.show_event(&e, &record_, -1, object, 690, 0, 3, 0);
  EXPECT_STREQ(harness.object(object).text, "B");
  uint16_t fore = 0, back = 0;
  club_kit_colours(&world_.club(1), 2, &fore, &back);
  EXPECT_EQ(harness.object(object).text_colour, fore);
  EXPECT_EQ(handler.display_time, 1000 * 125 / 100);
  // Past the last part nothing changes.
  e.part = 3;
  handler.display_time = 0;
  handler.show_event(&e, &record_, -1, object, 690, 0, 3, 0);
  EXPECT_STREQ(harness.object(object).text, "B");
  EXPECT_EQ(handler.display_time, 0);
  harness.end();
}

}  // namespace
