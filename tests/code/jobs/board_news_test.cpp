// The job market in a whole game of the small world, beyond the reviews: the clubs the sample world
// leaves without a manager, the discipline level and its fines, the association's verdict on a
// national manager, and the texts of the board's and supporters' news.
#include <gtest/gtest.h>

#include <string>

#include "code/club/finance_manager.h"
#include "code/comp/comp_services.h"
#include "code/database/club_questions.h"
#include "code/database/club_staff.h"
#include "code/database/people_names.h"
#include "code/game/game.h"
#include "code/jobs/job_market.h"
#include "code/jobs/news.h"
#include "code/jobs/util.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "framework/utils.h"
#include "tests/code/game/whole_game_fixture.h"
#include "tests/support/season_run.h"
#include "tests/support/test_env.h"

namespace {

class BoardNewsTest : public test::WholeGameTest {
 protected:
  // The English clubs of a division that the loaded world leaves without a manager, then a new
  // English game played to its start (which loads the world again: the clubs are found by name).
  std::vector<CLUB*> start() {
    select("England");
    std::vector<std::string> managerless;
    for (int32_t i = 0; i < db_club_count; ++i) {
      const CLUB* c = &db_clubs[i];
      if (c->nation == default_nation && c->division && !c->manager && !club_is_national_side(c))
        managerless.push_back(c->name);
    }
    EXPECT_EQ(new_game(0), 1);
    while (current_date < game_start_date) test::play_slots(3, test::SEASON_WATCH{});
    std::vector<CLUB*> clubs;
    for (int32_t i = 0; i < db_club_count; ++i)
      for (const std::string& name : managerless)
        if (name == db_clubs[i].name && db_clubs[i].nation == default_nation) clubs.push_back(&db_clubs[i]);
    return clubs;
  }
  // An active English club with a manager.
  static CLUB* managed_club() {
    for (int32_t i = 0; i < db_club_count; ++i) {
      CLUB* c = &db_clubs[i];
      if (c->nation == default_nation && club_is_active(c) && c->manager && !club_is_national_side(c)) return c;
    }
    return nullptr;
  }
  MANAGER_MANAGER& market() { return *current_manager_manager; }
  static std::string text_of(const NEWS_ITEM& item, int full) {
    COMP_TEXT out;
    EXPECT_EQ(news_text(&item, human_manager_record(0), &out, full, 0), 1) << item.type_id;
    return out.text() ? out.text() : "";
  }
};

TEST_F(BoardNewsTest, TheWorldsManagerlessClubGetsAManagerSoonAfterTheStart) {
  const std::vector<CLUB*> managerless = start();
  ASSERT_EQ(managerless.size(), 1u);
  CLUB* club = managerless[0];
  ASSERT_NE(current_manager_manager, nullptr);
  bool coming = club->manager != nullptr;
  for (const PENDING_MOVE& m : market().pending_moves) coming = coming || m.club == club->id;
  EXPECT_TRUE(coming) << "the new game opened the vacancy";
  test::play_slots(3 * 21, test::SEASON_WATCH{});
  EXPECT_NE(club->manager, nullptr) << club->name;
}

TEST_F(BoardNewsTest, AFineRaisesTheDisciplineLevelAndIsPaidFromTheClubsMoney) {
  start();
  CLUB* club = managed_club();
  ASSERT_NE(club, nullptr);
  ASSERT_NE(comp_services.club_discipline_level, nullptr);
  CLUB_FINANCE* money = current_finance_manager->get_club_finance(club);
  ASSERT_NE(money, nullptr);
  EXPECT_EQ(comp_services.club_discipline_level(club), 0);
  const int64_t balance = money->balance;
  const int32_t fines = money->this_season.categories[FIN_LEAGUE_FINES];
  struct CASE {
    int32_t fine;
    int level_after;
  };
  int64_t paid = 0;
  for (const CASE c : {CASE{10000, 1}, {20000, 2}, {30000, 3}, {40000, 3}}) {
    comp_services.fine_club(club, comp_services.club_discipline_level(club), c.fine);
    paid += c.fine;
    EXPECT_EQ(comp_services.club_discipline_level(club), c.level_after) << c.fine;
  }
  EXPECT_EQ(test::copy_of(money->balance), balance - paid);
  EXPECT_EQ(test::copy_of(money->this_season.categories[FIN_LEAGUE_FINES]), fines + paid);
  // The level outlives a vacancy and starts again with the season; a negative level fines nobody.
  market().reset_club_record(club);
  EXPECT_EQ(market().discipline_level(club), 3);
  market().set_expectations(club, false);
  EXPECT_EQ(market().discipline_level(club), 0);
  market().record(club)->appeal_count = 0x0F;
  EXPECT_EQ(market().discipline_level(club), -1);
}

TEST_F(BoardNewsTest, TheAssociationJudgesItsManagerByTheCompetitionsGrade) {
  start();
  CLUB* side = default_nation ? &db_clubs[db_main_national_side_id(default_nation->id)] : nullptr;
  ASSERT_NE(side, nullptr);
  ASSERT_NE(club_manager(side), nullptr);
  STAFF* manager = club_manager(side);
  MANAGER_CLUB_RECORD* r = market().record(side);
  struct CASE {
    int grade, confidence, days;
    int16_t expected;
    int departure_reason;  // -1 none
  };
  for (const CASE c : {CASE{3, 5000, 400, 8500, -1},
                       {2, 5000, 400, 6500, -1},
                       {1, 5000, 100, 6500, -1},  // a first year raises it to 6500, whatever the grade
                       {1, 5000, 400, 5000, -1},
                       {0, 5000, 400, 4750, -1},  // satisfied: no news, no decision
                       {-1, 5000, 2000, 3500, 6},
                       {-2, 5000, 800, 3000, 0},
                       {-3, 5000, 100, 3000, 0},
                       {7, 5000, 400, 5000, -1}}) {
    SCOPED_TRACE(c.grade);
    market().departures.clear();
    r->flags &= static_cast<uint8_t>(~BOARD_DEPARTURE_DECIDED);
    r->expectations = 0;
    r->board_confidence = static_cast<int16_t>(c.confidence);
    manager->national_joined = current_date.subtract_days(c.days);
    market().assess_national_manager(side, -1, c.grade);
    EXPECT_EQ(test::copy_of(r->board_confidence), c.expected);
    if (c.departure_reason < 0) {
      EXPECT_TRUE(market().departures.empty());
    } else {
      ASSERT_EQ(market().departures.size(), 1u);
      EXPECT_EQ(test::copy_of(market().departures[0].kind), DEPARTURE_SACKED);
      EXPECT_EQ(test::copy_of(market().departures[0].reason), c.departure_reason);
      EXPECT_EQ(test::copy_of(market().departures[0].club), side->id);
    }
  }
}

TEST_F(BoardNewsTest, TheBoardsAndSupportersNewsReadTheirParameters) {
  start();
  CLUB* club = managed_club();
  ASSERT_NE(club, nullptr);
  STAFF* player = club->squad[0];
  ASSERT_NE(player, nullptr);
  char name[200] = "";
  staff_name(player, name, sizeof name, 1);
  NEWS_ITEM release(6008);
  release.parameters[0] = player->id;
  release.parameters[1] = player->first_name ? player->first_name->id : -1;
  release.parameters[2] = player->second_name ? player->second_name->id : -1;
  release.parameters[3] = player->common_name ? player->common_name->id : -1;
  release.parameters[4] = club->id;
  struct CASE {
    int32_t flags;
    const char* headline;
    const char* body;
  };
  for (const CASE c : {CASE{0x800 | 0x200, "Board block ", "The squad is too small"},
                       {0x800, "Board block ", "too valuable a player"},
                       {0x400, "Board shocked by release of ", "ludicrous decision"},
                       {0x001, "Board upset by release of ", "very disappointed"},
                       {0x200, "Board surprised at ", "amazed"},
                       {0, "Board surprised at ", "surprised by your decision"}}) {
    SCOPED_TRACE(c.flags);
    release.parameters[5] = c.flags;
    EXPECT_NE(text_of(release, 0).find(c.headline), std::string::npos) << text_of(release, 0);
    const std::string body = text_of(release, 1);
    EXPECT_NE(body.find(c.body), std::string::npos) << body;
    EXPECT_NE(body.find(name), std::string::npos) << body;
  }
  NEWS_ITEM protest(6018);
  protest.parameters[0] = club->id;
  EXPECT_EQ(text_of(protest, 0), "Supporter Protest");
  EXPECT_NE(text_of(protest, 1).find("supporters gathered outside the training ground"), std::string::npos);
  NEWS_ITEM verdict(6017);
  verdict.parameters[0] = db_main_national_side_id(default_nation->id);
  verdict.parameters[1] = -1;
  for (const auto& [grade, words] : {std::pair{3, "are delighted with"}, {-1, "are less than satisfied with"},
                                     {-3, "are very disappointed with"}}) {
    verdict.parameters[2] = grade;
    EXPECT_NE(text_of(verdict, 1).find(words), std::string::npos) << text_of(verdict, 1);
  }
  EXPECT_NE(text_of(verdict, 0).find("FA performance assessment"), std::string::npos);
}


TEST_F(BoardNewsTest, AJobOfferSpeaksOfMoneyOnlyAboveTheClubsMeasure) {
  start();
  CLUB* club = managed_club();
  ASSERT_NE(club, nullptr);
  NEWS_ITEM offer(6004);
  offer.parameters[0] = club->id;
  offer.parameters[3] = EXPECT_PROMOTION;
  const double measure = static_cast<double>(club->reputation) * club->reputation * 0.05 + 500000;
  struct CASE {
    int32_t funds, variant;
    const char* words;  // null: no sentence about money
  };
  for (const CASE c : {CASE{40000, 0, nullptr}, {static_cast<int32_t>(measure), 0, "small amount of money"},
                       {static_cast<int32_t>(measure) + 1, 0, "willing to make"},
                       {static_cast<int32_t>(measure) + 1, 1, "There is a transfer fund of"}}) {
    SCOPED_TRACE(c.funds);
    offer.parameters[2] = c.funds;
    offer.parameters[4] = c.variant;
    const std::string body = text_of(offer, 1);
    EXPECT_NE(body.find("directors expect the team to achieve promotion"), std::string::npos) << body;
    EXPECT_NE(body.find("They await your acceptance of this job offer."), std::string::npos) << body;
    for (const char* words : {"small amount of money", "willing to make", "There is a transfer fund of"})
      EXPECT_EQ(body.find(words) != std::string::npos, c.words && std::string(c.words) == words) << body;
  }
  // Answered, the offer says so and waits no more.
  offer.parameters[1] = 2;
  const std::string declined = text_of(offer, 1);
  EXPECT_NE(declined.find("You have declined this job offer."), std::string::npos) << declined;
  EXPECT_EQ(declined.find("They await"), std::string::npos) << declined;
}

// The bigger name linked with a big club's job is the best-rated person of the draws, the first
// drawn of equal scores: a plain walk of the draws in their order finds the same one.
TEST_F(BoardNewsTest, TheRumourIsTheBestNameInTheOrderOfTheDraws) {
  start();
  CLUB* club = managed_club();
  ASSERT_NE(club, nullptr);
  club->reputation = 9000;
  int linked = 0;
  for (const int32_t seed : {77, 78, 79}) {
    SCOPED_TRACE(seed);
    utils_seed_random(seed);
    market().add_job_vacancy(club, nullptr);
    ASSERT_FALSE(market().pending_moves.empty());
    const PENDING_MOVE move = market().pending_moves.back();
    market().pending_moves.pop_back();  // the walk below sees the list as the vacancy did
    utils_seed_random(seed);
    ASSERT_LT(utils_random(2000), 4500);  // the gate of a club above 6500 always passes
    int best = -1000000;
    int32_t chosen = -1;
    for (int32_t n = 0; n < db_staff_count; ++n) {
      const STAFF* q = &db_staff[utils_random(db_staff_count)];
      if (!q->non_player || (jobs::is_human(q) && !jobs::available_human(q))) continue;
      if (!market().would_take_job(q, club, 3.15) || market().has_pending_move(q) || jobs::retiring(q) ||
          !jobs::in_post_at_least(q, q->club ? q->club : q->national_side, 150))
        continue;
      const int score = market().rate_candidate(q, club, nullptr, JOB_MANAGER);
      if (score > best) {
        best = score;
        chosen = q->id;
      }
    }
    EXPECT_EQ(test::copy_of(move.rumour_staff), chosen);
    EXPECT_EQ(move.has_rumour, chosen >= 0 ? 1 : 0);
    linked += chosen >= 0;
  }
  EXPECT_EQ(linked, 3);
}
}  // namespace
