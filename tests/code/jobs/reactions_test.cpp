// The boards' reactions on a small world: a match's weight, rivalry, result and follow-up, the
// derby verdict's words, and the value-for-money judgement of a completed transfer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "code/comp/fixture.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/game/game.h"
#include "code/jobs/job_market.h"
#include "code/jobs/news.h"
#include "code/match/match_services.h"
#include "code/transfers/offer.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/support/test_env.h"

namespace {

class ReactionsTest : public ::testing::Test {
 protected:
  ReactionsTest() {
    current_date = DATE::from_day_month_year(10, 9, 2002);
    // Before the game's start no board acts on its manager's position after the match.
    saved_start_ = game_start_date;
    game_start_date = current_date.add_days(300);
    utils_seed_random(5);
    saved_matters_ = match_services.comp_fixture_matters;
    match_services.comp_fixture_matters = [](int32_t, const CLUB*) { return true; };
    saved_friendly_ = named_index::FRIENDLY;
    named_index::FRIENDLY = FRIENDLY_COMP;
    for (int c = 0; c < 4; ++c) {
      CLUB& club = world.club(c);
      club.nation = &world.nation(0);
      club.division = &db_club_comps[LEAGUE_COMP];
      club.reputation = 5000;
      club.stadium = &db_stadiums[c];
      db_stadiums[c].city = &db_cities[c];
      db_cities[c].coord1 = c;  // a city a unit of map apart from the next: far beyond a derby
      club.manager = &world.make_non_player(world.person(c));
      std::snprintf(club.name, sizeof club.name, "Club %d", c);
    }
    std::snprintf(db_club_comps[LEAGUE_COMP].name, sizeof db_club_comps[LEAGUE_COMP].name, "The League");
    std::snprintf(db_club_comps[CUP_COMP].name, sizeof db_club_comps[CUP_COMP].name, "The Cup");
    std::snprintf(db_club_comps[FRIENDLY_COMP].name, sizeof db_club_comps[FRIENDLY_COMP].name, "Friendly");
    db_club_comps[LEAGUE_COMP].reputation = 10;
    db_club_comps[CUP_COMP].reputation = 12;
  }
  ~ReactionsTest() override {
    match_services.comp_fixture_matters = saved_matters_;
    named_index::FRIENDLY = saved_friendly_;
    game_start_date = saved_start_;
  }

  static constexpr int LEAGUE_COMP = 0, CUP_COMP = 1, FRIENDLY_COMP = 2;

  // A played match of club 0 at home to club 1 in the competition (no venue).
  static FIXTURE match(int comp, int home_goals, int away_goals) {
    FIXTURE f;
    f.comp_id = comp;
    f.comp = &db_club_comps[comp];
    f.home_id = 0, f.away_id = 1;
    f.home = &db_clubs[0], f.away = &db_clubs[1];
    f.home_goals = static_cast<uint8_t>(home_goals);
    f.away_goals = static_cast<uint8_t>(away_goals);
    fixture_set_date(&f, current_date);
    return f;
  }
  MANAGER_CLUB_RECORD& board(int c) { return *market_.record(&world.club(c)); }
  void set_board(int c, int confidence, int target) {
    board(c).board_confidence = static_cast<int16_t>(confidence);
    board(c).board_target = static_cast<int16_t>(target);
  }
  void make_derby() {
    world.club(0).rival_clubs[0] = &world.club(1);
    world.club(1).stadium->city = world.club(0).stadium->city;
  }

  test::SmallWorld world{test::SmallWorld::Sizes{.clubs = 6, .staff = 40, .comps = 4, .cities = 6, .stadiums = 6}};
  MANAGER_MANAGER market_{nullptr};
  bool (*saved_matters_)(int32_t, const CLUB*) = nullptr;
  int32_t saved_friendly_ = -1;
  DATE saved_start_;
};

TEST_F(ReactionsTest, ADerbyDefeatMovesTheBoardTwoAndAQuarterTimesAsFarAndReadsShambolic) {
  world.club(1).reputation = 1500;  // h = (1500 - 5000) / 35 = -100
  set_board(0, 4000, 4000);
  FIXTURE plain = match(LEAGUE_COMP, 0, 1);
  // n = h - (20 - h / 10) = -100 - 30; league weight 1, no rivalry.
  EXPECT_EQ(market_.club_match_reaction(&world.club(0), &plain, nullptr, true), -130);
  EXPECT_EQ(test::copy_of(board(0).board_confidence), 4000 - 91);
  EXPECT_EQ(test::copy_of(board(0).board_target), 4000 - 149);

  make_derby();
  set_board(0, 4000, 4000);
  FIXTURE derby = match(LEAGUE_COMP, 0, 1);
  const int O = market_.club_match_reaction(&world.club(0), &derby, nullptr, true);
  EXPECT_EQ(O, static_cast<int>(2.25 * (-130 - 12)));
  EXPECT_EQ(test::copy_of(board(0).board_confidence), 4000 + static_cast<int>(0.7 * O));

  // The word of that defeat: a local derby lost with the worst grade.
  char text[2000];
  const uint16_t word = REACTION_LOST | REACTION_DERBY | REACTION_GRADE_1;
  EXPECT_EQ(jobs_derby_reaction_text(&world.club(0), &world.club(1), &db_club_comps[LEAGUE_COMP], word, "1-0",
                                     VERDICT_DETAILS{}, text),
            1);
  EXPECT_NE(std::string(text).find("shambolic 1-0 derby defeat against Club 1 in the The League"), std::string::npos)
      << text;
  EXPECT_EQ(jobs_derby_reaction_text(&world.club(0), &world.club(1), &db_club_comps[FRIENDLY_COMP], word, "1-0",
                                     VERDICT_DETAILS{}, text),
            1);
  EXPECT_NE(std::string(text).find("lame 1-0 derby defeat at the hands of Club 1 in today's friendly."), std::string::npos)
      << text;
  // A defeat graded 0x0004 against a club that is no rival has no row of its own.
  EXPECT_EQ(jobs_derby_reaction_text(&world.club(0), &world.club(1), &db_club_comps[LEAGUE_COMP],
                                     REACTION_LOST | REACTION_GRADE_4, "1-0", VERDICT_DETAILS{}, text),
            0);
  EXPECT_NE(std::string(text).find("are satisfied by the team's effort despite our 1-0 defeat"), std::string::npos);
}

TEST_F(ReactionsTest, WeightsAndCutsByCompetitionAndResult) {
  struct CASE {
    const char* what;
    int comp, home_goals, away_goals;
    int16_t round;
    int club0_reputation, club1_reputation;
    int expected;
  };
  // Club 0 at home, no venue, no record: n = h + result terms; h = (rep1 - rep0) / 35.
  const CASE cases[] = {
      // a friendly weighs 0.05: a 1-0 win gives n = 0 + 20
      {"friendly win", FRIENDLY_COMP, 1, 0, 0, 5000, 5000, static_cast<int>(0.05 * 20)},
      // a cup tie of a competition of reputation 12: t = 1 - |6000 - 5000| / 15000
      {"cup win", CUP_COMP, 2, 0, 0, 5000, 5000, static_cast<int>((1 - 1000 / 15000.0) * 40)},
      // a cup final counts double before the other factors
      {"cup final win", CUP_COMP, 2, 0, 150, 5000, 5000, static_cast<int>((1 - 1000 / 15000.0) * 2 * 40)},
      // a win against a far stronger side starts from h = 100: n = 100 + (10 + 20), positive
      {"win as underdog", LEAGUE_COMP, 1, 0, 0, 1500, 5000, 130},
      // after a win a negative reaction is cut to a third: h = -100, n = -100 + (-10 + 20)
      {"win over minnows", LEAGUE_COMP, 1, 0, 0, 5000, 1500, -90 / 3},
      // after a defeat a positive one too: h = 100, n = 100 - (20 - 10)
      {"defeat by giants", LEAGUE_COMP, 0, 1, 0, 1500, 5000, 90 / 3},
  };
  for (const CASE& c : cases) {
    world.club(0).reputation = static_cast<int16_t>(c.club0_reputation);
    world.club(1).reputation = static_cast<int16_t>(c.club1_reputation);
    set_board(0, 5000, 5000);
    FIXTURE f = match(c.comp, c.home_goals, c.away_goals);
    f.round_code = c.round;
    EXPECT_EQ(market_.club_match_reaction(&world.club(0), &f, nullptr, true), c.expected) << c.what;
  }
}

TEST_F(ReactionsTest, AWonFinalRaisesTheBoardAndACupTieLiftsTheUltimatum) {
  db_club_comps[CUP_COMP].reputation = 15;  // 500 x 15 is above the club's 5000
  set_board(0, 3000, 3000);
  market_.ultimatum_clubs = {0};
  FIXTURE league = match(LEAGUE_COMP, 1, 0);
  market_.club_match_reaction(&world.club(0), &league, nullptr, true);
  EXPECT_EQ(market_.ultimatum_clubs.size(), 1u) << "a league match never lifts it";
  FIXTURE final = match(CUP_COMP, 1, 0);
  final.round_code = 150;
  EXPECT_GT(market_.club_match_reaction(&world.club(0), &final, nullptr, true), 0);
  EXPECT_GE(test::copy_of(board(0).board_confidence), 8500);
  EXPECT_GE(test::copy_of(board(0).board_target), 8500);
  EXPECT_TRUE(market_.ultimatum_clubs.empty());
}

TEST_F(ReactionsTest, AnUltimatumSettlesTheNextDefeatOnlyForAManagerOfMoreThan100Days) {
  CLUB& club = world.club(0);
  for (const int days : {80, 101}) {
    market_.ultimatum_clubs = {0};
    market_.departures.clear();
    club.manager->club_joined = current_date.subtract_days(static_cast<int16_t>(days));
    const bool sacked = market_.ultimatum_follow_up(&club);
    EXPECT_EQ(sacked, days > 100) << days;
    EXPECT_EQ(market_.departures.size(), days > 100 ? 1u : 0u) << days;
    EXPECT_TRUE(market_.ultimatum_clubs.empty()) << days;
  }
}

TEST_F(ReactionsTest, ADealIsJudgedByItsValueForBothBoards) {
  STAFF& player = world.make_player(world.person(10), 100, 4000);
  player.value = 1000000;
  player.club = &world.club(1);
  struct CASE {
    int32_t fee;
    int buyer_grade, seller_grade, buyer_change, seller_change;
  };
  // Club reputations of 1000: (0.2 x 1000)^2 = 40,000 is no bar.
  world.club(0).reputation = world.club(1).reputation = 1000;
  for (const CASE c : {CASE{6000000, 1, 16, -125, 75}, {4000000, 2, 16, -25, 75}, {1000000, 4, 4, 0, 0},
                       {150000, 16, 1, 75, -125}}) {
    set_board(0, 5000, 5000);
    set_board(1, 5000, 5000);
    TRANSFER_OFFER offer;
    offer.club_id = 0;
    offer.person_id = player.id;
    offer.fee = c.fee;
    int buyer = 0, seller = 0;
    market_.classify_deal(&offer, &buyer, &seller);
    EXPECT_EQ(buyer & 0x1F, c.buyer_grade) << c.fee;
    EXPECT_EQ(seller & 0x1F, c.seller_grade) << c.fee;
    set_board(0, 5000, 5000);
    set_board(1, 5000, 5000);
    market_.transfer_completed(&offer);
    EXPECT_EQ(test::copy_of(board(0).board_confidence), 5000 + c.buyer_change) << c.fee;
    EXPECT_EQ(test::copy_of(board(1).board_confidence), 5000 + c.seller_change) << c.fee;
  }
  TRANSFER_OFFER loan;
  loan.club_id = 0;
  loan.person_id = player.id;
  loan.loan = 1;
  int buyer = -1, seller = -1;
  market_.classify_deal(&loan, &buyer, &seller);
  EXPECT_EQ(buyer, 0);
  EXPECT_EQ(seller, 0);
}

}  // namespace
