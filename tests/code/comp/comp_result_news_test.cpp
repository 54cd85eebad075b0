// The words of a knockout tie and a group for one club: the result rating, the choice among the
// 78 tie texts with their names, goals and links, the headline and the group texts.
#include "code/comp/comp_result_news.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "code/comp/fixture.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "framework/comp_text.h"
#include "tests/code/news/news_world.h"
#include "tests/support/test_env.h"

namespace {

using test::NewsWorld;

// Clubs 0-5 of the news world; stadium 0 ("Hampden" in "Glasgow") and stadium 1 without a city.
class ResultNewsTest : public ::testing::Test {
 protected:
  ResultNewsTest() {
    test::set_text(db_stadiums[0].name, "Hampden");
    test::set_text(db_cities[0].name, "Glasgow");
    test::set_text(db_stadiums[1].name, "Tynecastle");
    db_stadiums[1].city = nullptr;
  }
  ~ResultNewsTest() override { test::take_message_boxes(); }

  // A tie of club 0 at home to club 1 in competition 0.
  static FIXTURE tie(int16_t round_code, int home_goals, int away_goals) {
    FIXTURE f;
    f.comp_id = 0;
    f.comp = &db_club_comps[0];
    f.home_id = 0;
    f.away_id = 1;
    f.home = &db_clubs[0];
    f.away = &db_clubs[1];
    f.round_code = round_code;
    f.home_goals = static_cast<uint8_t>(home_goals);
    f.away_goals = static_cast<uint8_t>(away_goals);
    return f;
  }
  static void at_stadium(FIXTURE& f, int s) {
    f.stadium_id = s;
    f.stadium = &db_stadiums[s];
  }
  static void aggregate(FIXTURE& f, int home, int away) {
    f.home_aggregate = static_cast<uint8_t>(home);
    f.away_aggregate = static_cast<uint8_t>(away);
  }
  static std::string body(const FIXTURE& f, int32_t club, int8_t rating, uint8_t fate, int16_t next) {
    COMP_TEXT text;
    EXPECT_EQ(comp_result_news(club, &f, rating, fate, next, &text), 1);
    return text.text() ? text.text() : "<none>";
  }
  static std::vector<std::string> links_of(const COMP_TEXT& text) {
    std::vector<std::string> links;
    for (const COMP_TEXT_LINK& link : text.links()) links.push_back(link.text + (":" + std::to_string(link.number)));
    return links;
  }

  NewsWorld world;
};

TEST_F(ResultNewsTest, RatingsFollowTheLevelsOfTheTwoClubs) {
  struct CASE {
    int home_reputation, away_reputation, home_goals, away_goals;
    bool rate_home;
    int8_t rating;
  } const cases[] = {
      {1000, 5500, 1, 0, true, RESULT_SHOCK},       // level 2 beats level 11 at home
      {5500, 1000, 0, 1, false, RESULT_EXCELLENT},  // the same win away
      {10000, 2000, 1, 1, true, RESULT_SHOCK},      // a draw of levels 20 and 4, for the stronger
      {10000, 2000, 1, 1, false, RESULT_EXCELLENT},  // and for the weaker
      {5000, 2000, 0, 1, true, RESULT_DISAPPOINTING},  // 0-1 to a club six levels below
      {5000, 1500, 0, 1, true, RESULT_VERY_DISAPPOINTING},  // seven levels below
      {5000, 1000, 0, 1, true, RESULT_SHOCK},        // eight levels below
      {3000, 3000, 5, 0, true, RESULT_BIG_WIN},
      {3000, 3000, 1, 0, true, RESULT_ORDINARY},
      {2500, 3000, 1, 0, true, RESULT_FINE},
  };
  for (const CASE& c : cases) {
    db_clubs[0].reputation = static_cast<int16_t>(c.home_reputation);
    db_clubs[1].reputation = static_cast<int16_t>(c.away_reputation);
    FIXTURE f = tie(120, c.home_goals, c.away_goals);
    EXPECT_EQ(comp_result_rating(c.rate_home ? f.home : f.away, &f), c.rating)
        << c.home_reputation << " v " << c.away_reputation << " " << c.home_goals << "-" << c.away_goals;
  }
  // The aggregate decides over the match itself, extra time over full time.
  db_clubs[0].reputation = db_clubs[1].reputation = 3000;
  FIXTURE f = tie(120, 0, 1);
  aggregate(f, 6, 1);
  EXPECT_EQ(comp_result_rating(f.home, &f), RESULT_BIG_WIN);
  f = tie(120, 1, 1);
  f.home_extra_time = 1;
  f.away_extra_time = 6;
  EXPECT_EQ(comp_result_rating(f.away, &f), RESULT_BIG_WIN);
}

TEST_F(ResultNewsTest, TheTextFollowsTheFamilyTheOutcomeAndTheRating) {
  struct CASE {
    const char* what;
    int16_t round, next;
    int home_goals, away_goals, home_aggregate, away_aggregate;
    uint8_t home_outcome, away_outcome;
    int stadium;
    int32_t club;
    uint8_t fate;
    int8_t rating;
    const char* text;
  } const cases[] = {
      {"away goals with a next round: text 1, never at a stadium", 124, 130, 1, 1, 2, 2, 6, 0, 0, 0, 0, 4,
       "Club 0 are through to the Semi Final on away goals after a 2-2 aggregate draw with Club 1."},
      {"a final won on penalties at a stadium: 36 with the clause", 150, -1, 1, 1, 255, 255, 4, 0, 0, 0, 1, 4,
       "Club 0 have won the Ardanian League on penalties after a 1-1 draw with Club 1 at Hampden, Glasgow."},
      {"a semi-final before the third-place match: 37", 130, -1, 1, 1, 255, 255, 4, 0, 0, 0, 0, 4,
       "Club 0 have won in the Ardanian League Semi Final on penalties after a 1-1 draw with Club 1 at Hampden, "
       "Glasgow."},
      {"a 2-3 shock defeat at a stadium: 78 with the winner's goals first", 120, 130, 2, 3, 255, 255, 0, 0, 1, 0,
       255, 6, "Club 0 surprisingly lost in the Ardanian League Quarter Final after a shock 3-2 defeat by Club 1 at "
               "Tynecastle."},
      {"the same without a stadium: 63", 120, 130, 2, 3, 255, 255, 0, 0, -1, 0, 255, 6,
       "Club 0 were shocked in the Ardanian League Quarter Final with a surprising 3-2 defeat at the hands of Club "
       "1."},
      {"next stage, excellent on aggregate: 'next round' (23)", 104, -2, 2, 0, 3, 1, 0, 0, 0, 0, 0, 2,
       "Club 0 are through to the next round after an excellent 3-1 aggregate win over Club 1."},
      {"the away side goes out after extra time: 61 from its side", 120, 130, 2, 2, 255, 255, 3, 0, -1, 1, 255, 4,
       "Club 1 have lost in the Ardanian League Quarter Final with a 3-2 defeat after extra time against Club 0."},
      {"the winner of a final over three matches", 150, -1, 1, 0, 255, 255, 0xFF, 0xFE, 0, 1, 0, 4,
       "Club 1 have won the Ardanian League after beating Club 0 over 3 matches."},
      {"the loser of a series level after three matches", 120, 130, 1, 1, 255, 255, 0xFE, 0xFE, 0, 1, 255, 4,
       "Club 1 have lost in the Ardanian League Quarter Final by being the lower seeded team after drawing with "
       "Club 0 over 3 matches."},
      {"an ordinary aggregate win in the final: 53 names the competition", 154, -1, 0, 1, 2, 1, 0, 0, 0, 0, 0, 4,
       "Club 0 have won the Ardanian League with a 2-1 aggregate win over Club 1."},
      {"an ordinary aggregate defeat in the last tie at a stadium: 67 with the clause", 124, -1, 0, 1, 1, 2, 0, 0,
       1, 0, 4, 4, "Club 0 have lost in the Ardanian League Quarter Final with a 2-1 aggregate defeat by Club 1 at "
                   "Tynecastle."},
  };
  for (const CASE& c : cases) {
    FIXTURE f = tie(c.round, c.home_goals, c.away_goals);
    aggregate(f, c.home_aggregate, c.away_aggregate);
    f.home_outcome = c.home_outcome;
    f.away_outcome = c.away_outcome;
    if (c.home_outcome == 3) f.home_extra_time = 3, f.away_extra_time = 2;
    if (c.stadium >= 0) at_stadium(f, c.stadium);
    EXPECT_EQ(body(f, c.club, c.rating, c.fate, c.next), c.text) << c.what;
  }
}

// Whatever the rating, a beaten club reads a losing text and a winner a winning one.
TEST_F(ResultNewsTest, ABeatenClubNeverReadsItWentThrough) {
  for (int16_t next : {130, -2, -1}) {
    for (bool two_legs : {false, true}) {
      for (int8_t rating = 1; rating <= 7; ++rating) {
        FIXTURE f = tie(120, 1, 0);
        if (two_legs) aggregate(f, 3, 2);
        const std::string lost = body(f, 1, rating, 255, next);
        const std::string won = body(f, 0, rating, 0, next);
        SCOPED_TRACE(std::to_string(next) + (two_legs ? " two legs, rating " : " one match, rating ") +
                     std::to_string(rating));
        for (const char* words : {"through", "won", "win", "excellent", "fine"})
          EXPECT_EQ(lost.find(words), std::string::npos) << lost;
        EXPECT_NE(lost.find("defeat"), std::string::npos) << lost;
        for (const char* words : {"lost", "defeat", "disappointing"}) EXPECT_EQ(won.find(words), std::string::npos) << won;
      }
    }
  }
}

TEST_F(ResultNewsTest, LinksNameTheClubsTheTieAndTheNextRound) {
  FIXTURE f = tie(124, 1, 1);
  aggregate(f, 2, 2);
  f.home_outcome = 6;
  COMP_TEXT text;
  ASSERT_EQ(comp_result_news(0, &f, 4, 0, 130, &text), 1);
  EXPECT_EQ(links_of(text), (std::vector<std::string>{"Club 0:2005", "Club 1:2005", "Ardanian League Quarter Final:2000",
                                                      "Semi Final:2000"}));
  // A final's competition text links the competition's own name.
  f = tie(150, 1, 1);
  f.home_outcome = 4;
  COMP_TEXT final_text;
  ASSERT_EQ(comp_result_news(0, &f, 4, 1, -1, &final_text), 1);
  EXPECT_EQ(links_of(final_text), (std::vector<std::string>{"Club 0:2005", "Club 1:2005", "Ardanian League:2000"}));
  // No text for a club outside the fixture or a fixture without its clubs.
  test::take_message_boxes();
  EXPECT_EQ(comp_result_news(2, &f, 4, 1, -1, &text), 0);
  f.away = nullptr;
  EXPECT_EQ(comp_final_news(0, &f, 1, &text), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
}

TEST_F(ResultNewsTest, AnIntercontinentalQualifyingTieIsTheWorldCupPlayoff) {
  named_index::WORLD_CUP_OCEANIA_QUALIFYING_SECTION = 2;
  named_index::OCEANIA = 1;
  named_index::FIFA_WORLD_CUP = 1;
  FIXTURE f = tie(10, 0, 1);
  f.comp_id = 2;
  f.comp = &db_club_comps[2];
  f.home_id = 3;  // nation 2 on continent 1
  f.home = &db_clubs[3];
  EXPECT_EQ(body(f, 3, 4, 255, -1), "Club 3 have lost in the Continental League Playoff with a 1-0 defeat by Club 1.");
  f.away_id = 5;  // both sides from the continent: the section's own round
  f.away = &db_clubs[5];
  EXPECT_EQ(body(f, 3, 4, 255, -1), "Club 3 have lost in the Open League First Round with a 1-0 defeat by Club 5.");
  named_index::WORLD_CUP_OCEANIA_QUALIFYING_SECTION = -1;
  named_index::OCEANIA = -1;
  named_index::FIFA_WORLD_CUP = -1;
}

TEST_F(ResultNewsTest, HeadlinesNameTheClubAndTheTie) {
  FIXTURE f = tie(152, 1, 0);
  test::set_text(db_club_comps[0].short_name, "Ardanian");
  COMP_TEXT text;
  ASSERT_EQ(comp_final_news(0, &f, 1, &text), 1);
  EXPECT_STREQ(text.text(), "Club 0 win in Ardanian Final");
  EXPECT_EQ(links_of(text), (std::vector<std::string>{"Club 0:2005", "Ardanian Final:2000"}));
  for (uint8_t fate : {2, 4, 255}) {
    ASSERT_EQ(comp_final_news(1, &f, fate, &text), 1);
    EXPECT_STREQ(text.text(), "Club 1 defeat in Ardanian Final");
  }
}

TEST_F(ResultNewsTest, GroupTextsTellQualifyingAndFailing) {
  const CLUB_COMP* comp = &db_club_comps[2];
  void* group_link = reinterpret_cast<void*>(static_cast<uintptr_t>(2u << 22 | 1002u << 11));
  struct CASE {
    uint8_t fate;
    int long_flag;
    const char* text;
  } const cases[] = {
      {6, 1, "Club 0 have qualified from Group 3 in the Open League."},
      {7, 0, "Club 0 qualify from Open League group"},
      {254, 1, "Club 0 have failed to qualify from Group 3 in the Open League."},
      {254, 0, "Club 0 fail to qualify from Open League group"},
  };
  for (const CASE& c : cases) {
    COMP_TEXT text;
    ASSERT_EQ(comp_group_news(0, 1002, comp, c.fate, c.long_flag, &text), 1);
    EXPECT_STREQ(text.text(), c.text);
    const auto& links = text.links();
    ASSERT_EQ(links.size(), c.long_flag ? 3u : 2u) << c.text;
    if (!c.long_flag) continue;
    EXPECT_STREQ(links[2].text, "Group 3");
    EXPECT_EQ(links[2].number, LINK_COMPETITION_ROUND);
    EXPECT_EQ(links[2].pointer, group_link);
  }
  COMP_TEXT untouched("kept");
  EXPECT_EQ(comp_group_news(0, 1002, comp, 5, 1, &untouched), 1);
  EXPECT_STREQ(untouched.text(), "kept");
  EXPECT_TRUE(untouched.links().empty());
}

}  // namespace
