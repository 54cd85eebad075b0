// The shared news events' triggers: when each posts, to whom, and the choices it draws (checked by
// replaying the game's random sequence from the same seed).
#include "code/news/news_events.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "code/comp/key_nation.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/preferences.h"
#include "code/news/news_item.h"
#include "code/news/news_services.h"
#include "code/tactics/tactics.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/news/news_events_world.h"
#include "tests/support/test_env.h"
#include "tests/support/world_fixture.h"

namespace {

using test::NewsEventsWorld;

// Parameters first to last - 1 of the item (read one by one: the packed record is not aligned).
std::vector<int32_t> parameters_of(const NEWS_ITEM& item, int first, int last) {
  std::vector<int32_t> values;
  for (int k = first; k < last; ++k) values.push_back(test::copy_of(item.parameters[k]));
  return values;
}

class NewsEvents : public ::testing::Test, public NewsEventsWorld {
 protected:
  static STAFF* p(int i) { return person(i); }
  // The only item human manager h holds.
  NEWS_ITEM only_item(int h) {
    std::vector<NEWS_ITEM> items = items_of(h);
    EXPECT_EQ(items.size(), 1u);
    return items.empty() ? NEWS_ITEM() : items[0];
  }
};

// ---- 4029: the scout ----

bool injured = false;
bool fake_injury(const STAFF*, int* recovery, int* length) {
  *recovery = *length = injured ? 10 : 0;
  return injured;
}

class ScoutWatching : public NewsEvents {
 protected:
  // The sample world's tactic files are made before the test's own world.
  static void SetUpTestSuite() { test::small_world_folder(); }
  ScoutWatching() : env_("KZ3_TACTICS", test::small_world_folder().c_str()) {
    tactics_ = std::make_unique<TACTICS>();
    tactics_data = tactics_.get();
    tactics_->set_squad_player(club(0), 4, p(0), false);
    game_services.current_injury = fake_injury;
    injured = false;
    // The season runs from day 220 to day 130 of the next year.
    key_nation_table[KEY_NATION_EUROPE].season_start.day = 220;
    key_nation_table[KEY_NATION_EUROPE].season_end.day = 130;
    current_date = DATE::from_day_of_year(300, 2001);
  }
  ~ScoutWatching() override {
    tactics_data = nullptr;
    game_services.current_injury = nullptr;
    key_nation_reset();
    test::take_message_boxes();
  }
  test::ScopedEnv env_;
  std::unique_ptr<TACTICS> tactics_;
};

TEST_F(ScoutWatching, ReachesThePlayersClubWhenHePlaysInSeason) {
  utils_seed_random(5);
  const int32_t choice = utils_random(3);
  utils_seed_random(5);
  EXPECT_EQ(news_scout_watching(p(0), club(2)), 1);
  NEWS_ITEM item = only_item(0);
  EXPECT_EQ(test::copy_of(item.type_id), 4029);
  const std::vector<int32_t> parameters = parameters_of(item, 0, 7);
  EXPECT_EQ(parameters, (std::vector<int32_t>{0, 0, 0, -1, 2, 0, choice}));
  EXPECT_EQ(counts(), (std::vector<int>{1, 0, 0}));
}

TEST_F(ScoutWatching, IsHeldBack) {
  struct Case {
    const char* why;
    bool injured;
    int player;
    int day;
  } const cases[] = {
      {"injured", true, 0, 300},
      {"not selected", false, 1, 300},
      {"off-season", false, 0, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    injured = c.injured;
    current_date = DATE::from_day_of_year(c.day, 2001);
    utils_seed_random(1);
    EXPECT_EQ(news_scout_watching(p(c.player), club(2)), 0);
    // The text's choice is drawn before the checks, and nothing else.
    const int32_t after = utils_random(1 << 30);
    utils_seed_random(1);
    utils_random(3);
    EXPECT_EQ(utils_random(1 << 30), after);
  }
  EXPECT_EQ(news_scout_watching(p(0), nullptr), 0);
  EXPECT_EQ(news_scout_watching(p(7), club(2)), 0);  // no playing record
  EXPECT_EQ(counts(), (std::vector<int>{0, 0, 0}));
}

// ---- 4030: transfer talk ----

int fake_news_clubs(STAFF*, int flags, CLUB** out, int capacity) {
  EXPECT_EQ(flags, 216);
  EXPECT_EQ(capacity, 30);
  out[0] = NewsEventsWorld::club(1);
  out[1] = NewsEventsWorld::club(2);  // a computer club
  return 2;
}

TEST_F(NewsEvents, TransferTalkReachesAllManagersOnlyAboutAWorldStar) {
  struct Case {
    int16_t reputation;
    bool transfers;
    std::vector<int> counts;
  } const cases[] = {
      {8001, true, {1, 1, 1}},
      {8001, false, {1, 1, 1}},
      {8000, true, {0, 1, 0}},
      {8000, false, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reputation * 10 + c.transfers);
    for (int h = 0; h < 3; ++h) news.clear_manager(human(h));
    p(4)->player->world_reputation = c.reputation;
    news_services.news_clubs = c.transfers ? fake_news_clubs : nullptr;
    news_transfer_speculation_dismissed(p(4), club(2), nullptr, -1);
    EXPECT_EQ(counts(), c.counts);
  }
}

TEST_F(NewsEvents, TheChairmanIsQuotedAboutAFavouriteOrByChance) {
  news_services.news_clubs = fake_news_clubs;
  STAFF* chairman = p(6);
  chairman->non_player->interference = 12;
  for (int seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    news.clear_manager(human(1));
    utils_seed_random(seed);
    const int32_t choice = utils_random(3);
    const int32_t interference = utils_random(12);
    const bool quoted = interference > utils_random(20);
    utils_seed_random(seed);
    news_transfer_speculation_dismissed(p(3), club(1), chairman, 2);
    NEWS_ITEM item = only_item(1);
    EXPECT_EQ(test::copy_of(item.parameters[4]), 2);
    EXPECT_EQ(test::copy_of(item.parameters[5]), 1);
    EXPECT_EQ(test::copy_of(item.parameters[6]), choice);
    EXPECT_EQ(test::copy_of(item.parameters[7]), quoted ? 6 : -1);
  }
  staff_add_favoured_staff(chairman, p(3), false);
  chairman->non_player->interference = 0;
  news.clear_manager(human(1));
  news_transfer_speculation_dismissed(p(3), club(1), chairman, -1);
  NEWS_ITEM item = only_item(1);
  const std::vector<int32_t> block = parameters_of(item, 7, 11);
  EXPECT_EQ(block, (std::vector<int32_t>{6, 6, 6, -1}));
}

// ---- 4033, 4034 ----

TEST_F(NewsEvents, TheTransferSystemChangeReachesEveryActiveManager) {
  EXPECT_EQ(news_transfer_system_change(1), 1);
  EXPECT_EQ(counts(), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(test::copy_of(only_item(2).parameters[0]), 1);
  EXPECT_TRUE(items_of(3).empty());
}

TEST_F(NewsEvents, InsuranceMoneyReachesTheClubsHumanManagerOnly) {
  EXPECT_EQ(news_insurance_payout(club(0), p(1), 250000), 1);
  NEWS_ITEM item = only_item(0);
  EXPECT_EQ(test::copy_of(item.parameters[4]), 250000);
  EXPECT_EQ(test::copy_of(item.parameters[5]), 0);
  news_insurance_payout(club(2), p(4), 1000);
  news_insurance_payout(nullptr, p(4), 1000);
  EXPECT_EQ(counts(), (std::vector<int>{1, 0, 0}));
}

// ---- 3015: trouble between two people ----

// The mood of a player at odds with his manager, drawn as the trigger draws it.
int32_t replayed_manager_mood(int professionalism, bool favours_club) {
  if (professionalism == 1 && utils_random(4) != 0) return 0;
  if (professionalism < 5) {
    if (favours_club && utils_random(4) == 0) return 0;
    return utils_random(4) != 0 ? 1 : 3;
  }
  if (professionalism > 15 && utils_random(4) != 0) return 2;
  return 3;
}

TEST_F(NewsEvents, AMoodWithTheManager) {
  STAFF* a = p(0);
  int doubts = 0;
  for (int professionalism : {1, 3, 10, 18}) {
    for (bool favours : {false, true}) {
      db_staff_preferences[0] = STAFF_PREFERENCES{};
      if (favours) staff_add_favoured_club(a, club(0), false);
      a->professionalism = static_cast<uint8_t>(professionalism);
      for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(professionalism * 1000 + favours * 100 + seed);
        news.clear_manager(human(0));
        utils_seed_random(seed);
        const int32_t mood = replayed_manager_mood(professionalism, favours);
        utils_seed_random(seed);
        EXPECT_EQ(news_player_pair_story(a, human(0), PAIR_WITH_MANAGER), 1);
        const NEWS_ITEM item = only_item(0);
        EXPECT_EQ(test::copy_of(item.parameters[8]), PAIR_WITH_MANAGER);
        EXPECT_EQ(test::copy_of(item.parameters[9]), mood);
        if (professionalism == 1 && !favours) doubts += mood == 0;
      }
    }
  }
  EXPECT_GE(doubts, 24);  // about three times in four
}

TEST_F(NewsEvents, AMoodWithATeamMate) {
  STAFF *a = p(0), *b = p(1);
  struct Case {
    int a_professionalism, b_professionalism, b_work_rate, b_teamwork;
    int low, high;  // the mood drawn lies in [low, high]
  } const cases[] = {
      {15, 1, 1, 1, 3, 5},    // A does not care about B's failings
      {16, 4, 1, 1, 0, 0},    // B unprofessional
      {16, 5, 4, 1, 1, 1},    // B lazy
      {16, 5, 5, 4, 2, 2},    // B selfish
      {16, 5, 5, 5, 3, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a_professionalism * 1000 + c.b_professionalism * 100 + c.b_work_rate * 10 + c.b_teamwork);
    a->professionalism = static_cast<uint8_t>(c.a_professionalism);
    b->professionalism = static_cast<uint8_t>(c.b_professionalism);
    b->player->work_rate = static_cast<uint8_t>(c.b_work_rate);
    b->player->teamwork = static_cast<uint8_t>(c.b_teamwork);
    for (int seed = 1; seed <= 12; ++seed) {
      news.clear_manager(human(0));
      utils_seed_random(seed);
      news_player_pair_story(a, b, PAIR_WITH_TEAM_MATE);
      const int32_t mood = only_item(0).parameters[9];
      EXPECT_GE(mood, c.low);
      EXPECT_LE(mood, c.high);
    }
  }
}

// ---- None of the club-bound events reaches a computer club ----

TEST_F(NewsEvents, NothingReachesAComputerClub) {
  STAFF* player = p(4);  // club 2's player
  CLUB* computer = club(2);
  EXPECT_EQ(news_player_pair_story(player, p(9), PAIR_WITH_MANAGER), 0);
  EXPECT_EQ(news_unhappy_with_role(player, computer), 0);
  EXPECT_EQ(news_feud_settled(player, p(0)), 0);
  EXPECT_EQ(news_unhappy_with_training(player), 0);
  news_training_report(player, p(8), computer, true);
  news_player_thanks_manager(player, computer);
  news_player_ecstatic(player, computer, club(0), 4);
  news_player_pleased_with_chance(player, computer);
  news_club_staff_story(player, computer, &db_staff_comps[0]);
  news_association_fine(computer, 0, 50000);
  news_insurance_payout(computer, player, 1000);
  for (int h = 0; h < 3; ++h) EXPECT_TRUE(items_of(h).empty()) << h;
}

TEST_F(NewsEvents, DressingRoomNewsReachesTheHumanClub) {
  EXPECT_EQ(news_player_pair_story(p(0), p(1), PAIR_WITH_ASSISTANT), 1);
  EXPECT_EQ(news_unhappy_with_role(p(0), club(0)), 1);
  EXPECT_EQ(news_feud_settled(p(0), p(1)), 1);
  EXPECT_EQ(news_unhappy_with_training(p(3)), 1);
  EXPECT_EQ(counts(), (std::vector<int>{3, 1, 0}));
  EXPECT_EQ(test::copy_of(items_of(1)[0].type_id), 3021);
  EXPECT_EQ(news_feud_settled(p(0), p(8)), 0);  // the other has no playing record
}

// ---- 5005: training reports ----

int rating = 7;
int fake_rating(STAFF*) { return rating; }

TEST_F(NewsEvents, PraiseDependsOnAge) {
  for (int age : {24, 25}) {
    p(0)->age = static_cast<int16_t>(age);
    for (int seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE(age * 100 + seed);
      news.clear_manager(human(0));
      utils_seed_random(seed);
      const int32_t choice = utils_random(age <= 24 ? 3 : 2);
      utils_seed_random(seed);
      news_training_report(p(0), p(8), club(0), true);
      const NEWS_ITEM item = only_item(0);
      EXPECT_EQ(test::copy_of(item.parameters[8]), choice);
      EXPECT_EQ(test::copy_of(item.parameters[9]), 999);
    }
  }
}

TEST_F(NewsEvents, ConcernFollowsTheSquadStatus) {
  STAFF* player = p(3);  // club 1's
  // Without the contracts a player has no contract: status 7, frustration.
  news_training_report(player, p(8), club(1), false);
  EXPECT_EQ(test::copy_of(only_item(1).parameters[8]), 4);
  EXPECT_EQ(test::copy_of(only_item(1).parameters[9]), 0);

  news_services.rate_squad_status = fake_rating;
  player->age = 20;
  player->professionalism = player->ambition = player->pressure = 20;
  struct Case {
    int rating;
    int low, high;
  } const cases[] = {{7, 4, 4}, {5, 5, 5}, {3, 5, 8}};
  for (const Case& c : cases) {
    rating = c.rating;
    for (int seed = 1; seed <= 8; ++seed) {
      news.clear_manager(human(1));
      utils_seed_random(seed);
      news_training_report(player, p(8), club(1), false);
      const int32_t choice = only_item(1).parameters[8];
      EXPECT_GE(choice, c.low) << c.rating;
      EXPECT_LE(choice, c.high) << c.rating;
    }
  }
  // A lax player gives the first concern when his professionalism is below the draw.
  player->professionalism = 0;
  rating = 2;
  news.clear_manager(human(1));
  news_training_report(player, p(8), club(1), false);
  EXPECT_EQ(test::copy_of(only_item(1).parameters[8]), 0);
}

TEST_F(NewsEvents, AReportGoesToTheClubGiven) {
  // Club 0's coach reports on club 3's player to club 3.
  EXPECT_EQ(news_training_report(p(5), p(8), club(3), true), 1);
  EXPECT_EQ(counts(), (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(news_training_report(p(5), p(0), club(3), true), 0);  // a coach without a non-playing record
}

// ---- Newspaper stories ----

TEST_F(NewsEvents, TheNewspaperFollowsTheReputation) {
  struct Case {
    int16_t reputation;
    int32_t paper;
  } const cases[] = {{7250, 1}, {7251, 2}};
  for (const Case& c : cases) {
    news.clear_manager(human(0));
    p(0)->player->current_reputation = c.reputation;
    EXPECT_EQ(news_player_thanks_manager(p(0), club(0)), 1);
    const NEWS_ITEM item = only_item(0);
    EXPECT_EQ(test::copy_of(item.parameters[4]), 0);
    EXPECT_EQ(test::copy_of(item.parameters[5]), c.paper);
    EXPECT_EQ(test::copy_of(item.parameters[6]), human(0)->id);
  }
}

TEST_F(NewsEvents, AModestClubAlwaysHonoursItsYoungPlayer) {
  for (int16_t reputation : {int16_t{6250}, int16_t{6251}}) {
    club(0)->reputation = reputation;
    for (int seed = 1; seed <= 12; ++seed) {
      news.clear_manager(human(0));
      utils_seed_random(seed);
      const int32_t choice = reputation < 6251 ? 0 : utils_random(2);
      utils_seed_random(seed);
      news_player_pleased_with_chance(p(0), club(0));
      EXPECT_EQ(test::copy_of(only_item(0).parameters[10]), choice) << reputation << " " << seed;
    }
  }
}

TEST_F(NewsEvents, AStoryNeedsACityANationAndAManager) {
  EXPECT_EQ(news_player_thanks_manager(p(3), club(1)), 0);  // club 1's stadium has no city
  club(3)->stadium = nullptr;
  EXPECT_EQ(news_player_thanks_manager(p(5), club(3)), 0);
  club(0)->nation = nullptr;
  EXPECT_EQ(news_player_thanks_manager(p(0), club(3)), 0);
  club(0)->nation = &db_nations[0];
  p(0)->nation = nullptr;
  EXPECT_EQ(news_player_thanks_manager(p(0), club(0)), 0);
  p(0)->nation = &db_nations[0];
  EXPECT_EQ(news_player_ecstatic(p(0), club(0), nullptr, 3), 0);
  EXPECT_EQ(news_club_staff_story(p(0), club(0), nullptr), 0);
  EXPECT_EQ(counts(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(news_player_ecstatic(p(0), club(0), club(2), 3), 1);
  EXPECT_EQ(test::copy_of(only_item(0).parameters[10]), 2);
  EXPECT_EQ(test::copy_of(only_item(0).parameters[11]), 3);
}

// ---- 6028: the association's fine ----

TEST_F(NewsEvents, ARepeatedFineOfABigClubReachesItsNation) {
  struct Case {
    int level;
    int16_t reputation;
    std::vector<int> counts;
  } const cases[] = {
      {0, 9000, {1, 0, 0}},
      {1, 4750, {1, 0, 0}},
      {1, 4751, {1, 1, 0}},  // humans 0 and 1 manage clubs of nation 0, human 2 of nation 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level * 10000 + c.reputation);
    for (int h = 0; h < 3; ++h) news.clear_manager(human(h));
    club(0)->reputation = c.reputation;
    news_association_fine(club(0), c.level, 100000);
    EXPECT_EQ(counts(), c.counts);
  }
  const NEWS_ITEM item = only_item(0);
  const std::vector<int32_t> parameters = parameters_of(item, 0, 8);
  EXPECT_EQ(parameters, (std::vector<int32_t>{0, human(0)->id, human(0)->id, human(0)->id, -1, 0, 1, 100000}));
}

}  // namespace
