// The ban news and appeals: who gets news 2002 (a short ban the player's club, a famous player's
// long ban everyone, another long ban the clubs concerned), the texts of 2002 and 2003 (the match
// named with its competition or as a result, the score paragraph, the further ban, the appeal),
// the ban's words, and a granted appeal applied to the ban.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "code/comp/comp_table.h"
#include "code/comp/fixture.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/fitness/discipline_manager.h"
#include "code/fitness/fitness_services.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_services.h"
#include "code/news/news_text.h"
#include "code/ruling_bodies/ruling_body.h"
#include "framework/comp_text.h"
#include "framework/game_entry.h"
#include "tests/code/comp/comp_world.h"
#include "tests/code/fitness/fitness_world.h"
#include "tests/support/test_env.h"

namespace {

std::map<int32_t, int> posted_to;  // staff id of the reading manager -> items
NEWS_ITEM last_item;

BAN_RECORD ban_of(int matches, int days, int reason, int count = 1) {
  BAN_RECORD b;
  b.matches = static_cast<uint8_t>(matches);
  b.days = static_cast<int16_t>(days);
  b.start = current_date;
  b.bodies[0] = test::ENGLISH_BODY;
  b.reason = static_cast<uint8_t>(reason);
  b.count = static_cast<int16_t>(count);
  return b;
}

class BanNews : public ::testing::Test {
 protected:
  void SetUp() override {
    test::take_message_boxes();
    posted_to.clear();
    news_store = new NEWS(nullptr);
    news_added_observer = [](const NEWS_ITEM& item, STAFF* manager) {
      ++posted_to[manager->id];
      last_item = item;
    };
    for (int h = 0; h < 2; ++h) {
      STAFF& m = world_.world_.human_manager(h);
      m.record_state = 1;
      m.club = &world_.club(h);
      m.club_job = JOB_MANAGER;
      world_.club(h).manager = &m;
    }
    // Named clubs and nations, so that the texts show them.
    std::snprintf(db_clubs[0].name, sizeof db_clubs[0].name, "Hampton Rovers");
    std::snprintf(db_clubs[1].name, sizeof db_clubs[1].name, "Tarnwick");
    std::snprintf(db_nations[0].name, sizeof db_nations[0].name, "Albion");
    news_services.news_clubs = [](STAFF*, int, CLUB** out, int) {
      out[0] = &db_clubs[1];
      return 1;
    };
  }
  void TearDown() override {
    news_added_observer = nullptr;
    news_services.news_clubs = nullptr;
    delete news_store;
    news_store = nullptr;
  }
  int32_t human(int h) { return world_.world_.human_manager(h).id; }
  std::string text(const NEWS_ITEM& item, int full) {
    COMP_TEXT out;
    EXPECT_EQ(news_text(&item, &world_.world_.human_manager(0), &out, full, 0), 1);
    return out.text();
  }
  // The item a ban of the player at club 0 posts, with the fixture given.
  NEWS_ITEM posted(STAFF& p, const BAN_RECORD& ban, const FIXTURE* fixture) {
    posted_to.clear();
    fitness_services.post_ban_news(&p, ban, fixture);
    EXPECT_FALSE(posted_to.empty());
    return last_item;
  }
  test::FitnessWorld world_;
};

TEST_F(BanNews, AShortBanGoesToTheClubAFamousPlayersLongBanToEveryoneAndAnotherToTheClubsConcerned) {
  STAFF& p = world_.player(2, 0);
  struct CASE {
    const char* what;
    int matches, days;
    int16_t reputation;
    std::map<int32_t, int> readers;
  };
  const CASE cases[] = {
      {"a three-match ban", 3, MATCH_BAN, 9000, {{human(0), 1}}},
      {"a ban of 50 days", TIME_BAN, 50, 9000, {{human(0), 1}}},
      {"60 days, reputation 8001", TIME_BAN, 60, 8001, {{human(0), 1}, {human(1), 1}}},
      {"60 days, reputation 8000", TIME_BAN, 60, 8000, {{human(1), 1}}},
  };
  for (const CASE& c : cases) {
    posted_to.clear();
    p.player->world_reputation = c.reputation;
    fitness_services.post_ban_news(&p, ban_of(c.matches, c.days, BAN_RED_CARD), nullptr);
    EXPECT_EQ(posted_to, c.readers) << c.what;
  }
  // A fixture his side did not play in is not announced.
  posted_to.clear();
  FIXTURE other = test::FitnessWorld::fixture(test::ENGLISH_COMP);
  other.home = &db_clubs[2];
  other.home_id = 2;
  p.club = &db_clubs[3];
  fitness_services.post_ban_news(&p, ban_of(1, MATCH_BAN, BAN_RED_CARD), &other);
  EXPECT_TRUE(posted_to.empty());
}

TEST_F(BanNews, TheMatchIsNamedWithItsCompetitionOutsideADivisionAndFollowedByTheScore) {
  STAFF& p = world_.player(2, 0);
  // Competition 1 becomes club 0's division: its matches are named as a result.
  db_club_comps[1].nation = &db_nations[0];
  auto* league = new test::TestComp(&db_club_comps[1], COMP_KIND_LEAGUE);
  league->clubs = {&db_clubs[0]};
  db_clubs[0].division = &db_club_comps[1];
  comp_table_set(1, league);
  FIXTURE cup = test::FitnessWorld::fixture(test::ENGLISH_COMP);
  FIXTURE division = test::FitnessWorld::fixture(1);
  const std::string side = db_clubs[0].name, opponent = db_clubs[1].name;
  NEWS_ITEM item = posted(p, ban_of(1, MATCH_BAN, BAN_RED_CARD), &cup);
  std::string body = text(item, 1);
  EXPECT_NE(body.find(" has been banned for one "), std::string::npos) << body;
  EXPECT_NE(body.find(" match after being sent off in the "), std::string::npos) << body;
  EXPECT_NE(body.find(" match between " + side + " and " + opponent + "."), std::string::npos) << body;
  EXPECT_NE(body.find("\n\n" + side + " won the match 1-0."), std::string::npos) << body;
  EXPECT_NE(text(item, 0).find(" banned for one match"), std::string::npos);
  item = posted(p, ban_of(1, MATCH_BAN, BAN_RED_CARD), &division);
  body = text(item, 1);
  // (the possessive's ending is the loaded language's)
  EXPECT_NE(body.find("being sent off in " + side), std::string::npos) << body;
  EXPECT_NE(body.find(" 1-0 win over " + opponent + "."), std::string::npos) << body;
  EXPECT_EQ(body.find("\n\n"), std::string::npos) << body;
  comp_table_set(1, nullptr);
  delete league;
}

TEST_F(BanNews, TheScoreParagraphReadsTheResult) {
  STAFF& p = world_.player(2, 0);
  struct CASE {
    int home, away;
    const char* words;
  };
  const CASE cases[] = {{2, 2, "The match ended in a 2-2 draw."},
                        {3, 3, "The match ended in a thrilling 3-3 draw."},
                        {0, 0, "The match ended in a 0-0 stalemate."},
                        {4, 3, " won a thrilling game 4-3."},
                        {0, 2, " were beaten 2-0."},
                        {7, 0, " ran riot with a 7-0 victory."},
                        {0, 6, " found themselves on the wrong end of a humiliating 6-0 defeat."}};
  for (const CASE& c : cases) {
    FIXTURE f = test::FitnessWorld::fixture(test::ENGLISH_COMP);
    f.home_goals = static_cast<uint8_t>(c.home);
    f.away_goals = static_cast<uint8_t>(c.away);
    const std::string body = text(posted(p, ban_of(1, MATCH_BAN, BAN_MISCONDUCT), &f), 1);
    EXPECT_NE(body.find(c.words), std::string::npos) << body;
  }
}

TEST_F(BanNews, AFurtherBanStartingLaterAndAnAppealedBanReadAsSuch) {
  STAFF& p = world_.player(2, 0);
  BAN_RECORD later = ban_of(3, MATCH_BAN, BAN_POINTS, 12);
  later.start = current_date.add_days(3);
  NEWS_ITEM item = posted(p, later, nullptr);
  std::string body = text(item, 1);
  EXPECT_NE(body.find(" matches starting on the "), std::string::npos) << body;
  EXPECT_NE(body.find(", after collecting 12 points."), std::string::npos) << body;
  later.flags = BAN_FURTHER;
  body = text(posted(p, later, nullptr), 1);
  EXPECT_NE(body.find(" has been banned for a further 3 "), std::string::npos) << body;
  EXPECT_EQ(body.find("starting on"), std::string::npos) << body;
  item.parameters[0] = 1;
  EXPECT_NE(text(item, 1).find("\n\nYou have appealed against this decision, the Football Association"), std::string::npos);
  item.type_id = 2003;
  body = text(item, 1);
  EXPECT_NE(body.find(" has been given a further ban of 3 "), std::string::npos) << body;
  EXPECT_EQ(body.find("appealed"), std::string::npos) << body;
  BAN_RECORD days = ban_of(TIME_BAN, 30, BAN_RED_CARD);
  EXPECT_NE(text(posted(p, days, nullptr), 0).find(" banned for "), std::string::npos);
}

TEST_F(BanNews, TheBansWordsFollowTheReasonAndTheBodies) {
  struct REASON_CASE {
    int reason, count;
    const char* words;
  };
  for (const REASON_CASE& c : {REASON_CASE{BAN_POINTS, 16, "16 points"}, {BAN_YELLOW_CARDS, 1, "Yellow card"},
                               {BAN_YELLOW_CARDS, 5, "5 yellow cards"}, {BAN_RED_CARD, 1, "Red card"},
                               {BAN_SUCCESSIVE_YELLOWS, 3, "3 successive yellow cards"},
                               {BAN_ILLEGAL_SUBSTANCE, 0, "Use of an illegal substance"}, {9, 0, "Unprofessional Behaviour"}}) {
    char words[40];
    DISCIPLINE_MANAGER::ban_reason_text(ban_of(1, MATCH_BAN, c.reason, c.count), words, sizeof words);
    EXPECT_STREQ(words, c.words);
  }
  char small[14] = "x";
  DISCIPLINE_MANAGER::ban_reason_text(ban_of(1, MATCH_BAN, BAN_RED_CARD), small, sizeof small);
  EXPECT_STREQ(small, "x");
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  char scope[70];
  const uint8_t global[BODY_SLOTS] = {NO_BODY, NO_BODY, NO_BODY, WORLD_BODY};
  EXPECT_EQ(discipline_manager->scope_text(global, scope, sizeof scope, true, 4), 255);
  EXPECT_STREQ(scope, "global");
  const uint8_t english[BODY_SLOTS] = {test::ENGLISH_BODY, NO_BODY, NO_BODY, NO_BODY};
  discipline_manager->scope_text(english, scope, sizeof scope, false, 4);
  EXPECT_STREQ(scope, db_nations[0].name);
}

TEST_F(BanNews, AGrantedAppealRevokesOrCutsTheBan) {
  struct CASE {
    const char* what;
    int matches, days, served;
    bool further;
    int appealed_matches, appealed_days, matches_cut, days_cut;
    int left;  // matches or days left, -1 ended
  };
  const CASE cases[] = {
      {"a match ban revoked", 3, MATCH_BAN, 0, false, 3, 0, 255, -1, -1},
      {"a merged ban revoked: the earlier match stays", 4, MATCH_BAN, 0, true, 3, 0, 255, -1, 1},
      {"a merged ban revoked whose earlier match is served", 4, MATCH_BAN, 1, true, 3, 0, 255, -1, -1},
      {"a match ban cut by one", 3, MATCH_BAN, 0, false, 3, 0, 1, -1, 2},
      {"30 days cut by 40", TIME_BAN, 30, 0, false, 0, 30, 255, 40, -1},
      {"100 days cut by 40", TIME_BAN, 100, 0, false, 0, 100, 255, 40, 60},
      {"a time ban revoked", TIME_BAN, 100, 0, false, 0, 100, 255, -1, -1},
  };
  for (const CASE& c : cases) {
    STAFF& p = world_.player(3, 0);
    BAN_RECORD ban = ban_of(c.matches, c.days, BAN_RED_CARD);
    ASSERT_TRUE(discipline_manager->add_ban(p.id, ban)) << c.what;
    RULING_BODY& body = *discipline_manager->body(test::ENGLISH_BODY);
    const int16_t index = body.get_player_record(p.id, false)->ban_index;
    discipline_manager->ban(index)->served = static_cast<uint8_t>(c.served);
    fitness_services.apply_appeal_result(&p, test::ENGLISH_BODY, c.further, c.appealed_matches, c.appealed_days,
                                         c.matches_cut, c.days_cut, BAN_RED_CARD);
    const int16_t after = body.get_player_record(p.id, false)->ban_index;
    if (c.left < 0) {
      EXPECT_EQ(after, -1) << c.what;
      continue;
    }
    ASSERT_EQ(after, index) << c.what;
    const BAN_RECORD& left = *discipline_manager->ban(index);
    EXPECT_EQ(c.days == MATCH_BAN ? int{left.matches} : int{left.days}, c.left) << c.what;
    discipline_manager->end_ban(p.id, index);
  }
}

}  // namespace
