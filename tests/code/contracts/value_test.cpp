// A player's value: the age table around the peak, no draw without a judging club, the market
// mode's contract time left, cut to a release fee in force, and the judging manager's view kept
// between Evenings only while its figures stay.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <iterator>
#include <vector>

#include "code/contracts/time_left_divisor.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/nationality.h"
#include "code/game/loop.h"
#include "code/screens/setup/start_menu.h"
#include "code/selection/team_selection.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/contracts/contract_world.h"

namespace {

using test::ContractTest;

class ValueTest : public ContractTest {
 protected:
  ~ValueTest() override { transfer_system_change_in_force = 0; }
  // A forward (peak 28) of reputation 3000, no caps.
  STAFF& forward(int p, int age) {
    STAFF& person = world_.make_player(world_.person(p), 100, 3000);
    person.player->attacker = 20;
    person.player->world_reputation = 3000;
    person.age = static_cast<int16_t>(age);
    person.caps = 0;
    return person;
  }
};

// With no club the strength is 2: above 65,000 x 2 x 2 a value rises at a quarter from 32,500 x 2 x 2,
// and 5,000 x 2 is its floor.
TEST_F(ValueTest, TheAgeTableAroundThePeak) {
  struct CASE {
    int age;
    int reputation;
    double value;  // reputation^2 x 13,000,000 x 1e-8 x table x 0.1 (no club: strength 2)
  } cases[] = {{28, 3000, 117000},        {30, 3000, 111150},        {38, 3000, 11700},
               {45, 3000, 11700},         {26, 3000, 117000 * 0.96}, {18, 3000, 117000 * 0.65},
               {28, 4500, 0.25 * 263250 + 130000},                   {28, 4400, 251680},
               {28, 800, 10000}};
  for (const CASE& c : cases) {
    STAFF& player = forward(1, c.age);
    player.player->current_reputation = static_cast<int16_t>(c.reputation);
    EXPECT_NEAR(contracts().get_player_value(&player, nullptr, 1, -1, 0), c.value, 1.0) << c.age << ", " << c.reputation;
  }
}

TEST_F(ValueTest, NoJudgingClubLeavesTheGamesSequenceAlone) {
  utils_seed_random(5);
  const int32_t expected = utils_random(1000);
  utils_seed_random(5);
  contracts().get_player_value(&forward(1, 28), nullptr, 1, -1, 0);
  EXPECT_EQ(utils_random(1000), expected);
}

TEST_F(ValueTest, MarketModeFollowsTheContract) {
  STAFF& player = forward(2, 28);
  EXPECT_EQ(contracts().get_player_value(&player, nullptr, 0, -1, 0), 0) << "no contract";
  transfer_system_change_in_force = 1;  // every nation lets players move freely
  STAFF_CONTRACT& c = give(2, 0, current_date.subtract_days(100), current_date);
  EXPECT_EQ(contracts().get_player_value(&player, nullptr, 0, -1, 0), 0) << "ends today";
  c.end_date = current_date.add_days(700);
  const int32_t long_left = contracts().get_player_value(&player, nullptr, 0, -1, 0);
  contracts().get_contract(&player)->end_date = current_date.add_days(175);
  const int32_t half_year = contracts().get_player_value(&player, nullptr, 0, -1, 0);
  EXPECT_GT(long_left, 0);
  EXPECT_NEAR(half_year, long_left * 1.5 * 0.25, 2.0) << "175/700 of the value against 1/1.5 of it";
  STAFF_CONTRACT* k = contracts().get_contract(&player);
  k->set_clause(CLAUSE_MINIMUM_FEE);
  k->release_fee = 1000;
  EXPECT_EQ(contracts().get_player_value(&player, nullptr, 0, -1, 0), 1000);
}

// The table of the time-left divisor against the divisor worked out the plain way (days as a
// double over 700, held between 1 and 2), bit for bit, for every number of days a contract can have
// left at 350 or more: years and days of a date are 16 bits, and a satisfied player's fixed
// contract counts up to 7 x 127 + 200 days more.
TEST(ValueTimeLeftTest, TheTableGivesTheDivisorWorkedOutForEveryDayAContractCanHaveLeft) {
  constexpr int64_t most = int64_t{65535} * 365 + 65535 + 7 * 127 + 200;
  static_assert(most < INT32_MAX);
  int64_t differ = 0, first = -1;
  for (int days = contract_time_left::FIRST_DAY; days <= most; ++days) {
    const double plain = std::clamp(2.5 - static_cast<double>(days) / 700, 1.0, 2.0);
    if (std::bit_cast<uint64_t>(contract_time_left::divisor(days)) != std::bit_cast<uint64_t>(plain)) {
      ++differ;
      if (first < 0) first = days;
    }
  }
  EXPECT_EQ(differ, 0) << "first at " << first << " days";
  EXPECT_EQ(contract_time_left::divisor(contract_time_left::FIRST_DAY), 2.0);
  EXPECT_EQ(contract_time_left::divisor(contract_time_left::ONE_FROM - 1), 2.5 - 1049.0 / 700);
}

// After an Evening has kept the manager's view of his player, each figure of that view changed in
// turn gives the value worked out from a fresh view, never the kept one (over a few seeds, so that
// every change moves the value for one of them).
// A forward of club 0 judged by its manager, with a second judge of the same eye at the club, and
// the changes to what the manager's view of the forward comes from.
class ViewTest : public ValueTest {
 protected:
  ViewTest()
      : player(forward(2, 24)),
        club(world_.club(0)),
        manager(world_.make_non_player(world_.person(3))),
        other(world_.make_non_player(world_.person(4))) {
    give(2, 0, current_date.subtract_days(100), current_date.add_days(2000));
  }
  void start() {
    player.age = 24;
    player.player->potential_ability = 150;
    player.player->goalkeeper = 1;
    player.player->current_reputation = 3000;
    for (STAFF* judge : {&manager, &other}) {
      judge->club = &club;
      judge->non_player->current_ability = 150;
      judge->non_player->judging_potential = 60;
    }
    club.manager = &manager;
  }
  // The value (asking or market mode) through a view worked out afresh, passed in so nothing kept
  // is used.
  int32_t fresh(int asking_mode) {
    const int w = staff_reputation_seen_by(&player, club.manager, false);
    const int view = team_selection_perceived_ability(club.manager, &player, &club, 1, w);
    return contracts().get_player_value(&player, &club, asking_mode, view, 0);
  }
  std::vector<std::function<void()>> changes() {
    return {
        [this] { player.player->potential_ability = 90; },
        [this] { player.age = 31; },
        [this] { player.player->goalkeeper = 20; },
        [this] { player.player->current_reputation = 6000; },
        [this] { club.manager = &other; },  // the same eye, another judge
        [this] { other.non_player->current_ability = 10; },
        [this] { other.non_player->judging_potential = -90; },
        [] { game_seed_value += 1; },
    };
  }
  // Under twelve seeds: from start(), each change in turn and `value` after it, checked against the
  // value worked out afresh; each change moves the value under one seed at least.
  void each_change_moves(int asking_mode, const std::function<int32_t()>& value) {
    const int32_t seed = game_seed_value;
    const auto all = changes();
    std::vector<bool> moved(all.size());
    for (int32_t s = 0; s < 12; ++s) {
      game_seed_value = seed + 100 * s;
      start();
      int32_t before = value();
      for (size_t i = 0; i < all.size(); ++i) {
        all[i]();
        const int32_t now = value();
        EXPECT_EQ(now, fresh(asking_mode)) << "seed " << s << ", change " << i;
        moved[i] = moved[i] || now != before;
        before = now;
      }
    }
    game_seed_value = seed;
    for (size_t i = 0; i < all.size(); ++i) EXPECT_TRUE(moved[i]) << "change " << i << " moves the value";
  }

  STAFF& player;
  CLUB& club;
  STAFF& manager;
  STAFF& other;
};

// Asked outside the Evening (asking mode), the kept view follows each figure it came from.
TEST_F(ViewTest, AKeptViewFollowsEachFigureItCameFrom) {
  evening(current_date.add_days(1));
  each_change_moves(1, [this] { return contracts().get_player_value(&player, &club, 1, -1, 0); });
}

// The value the Evening keeps follows each figure the manager's view of the player comes from: the
// next odd Evening after each change gives the value worked out with the view afresh.
TEST_F(ViewTest, TheEveningValuesAgainWhenTheManagersViewChanges) {
  DATE day = current_date;
  each_change_moves(0, [&] {
    // The next odd day of the year (a new year may begin on day 0).
    do day = day.add_days(1);
    while (day.day % 2 == 0);
    evening(day);
    return player.value;
  });
}

// The manager's view reads the player's reputation to him in steps of 50: a reputation moved
// within its step takes the kept view, one moved across a step boundary a fresh view. Each
// reputation of the table in turn, under twelve seeds, gives the value worked out afresh.
TEST_F(ViewTest, AKeptViewHoldsWithinAStepOfReputationAndNotAcrossOne) {
  static constexpr int16_t REPUTATIONS[] = {3000, 3049, 3050, 3099, 3100, 2999, 3001, 3149, 3150};
  evening(current_date.add_days(1));
  const int32_t seed = game_seed_value;
  for (int32_t s = 0; s < 12; ++s) {
    game_seed_value = seed + 100 * s;
    start();
    for (const int16_t reputation : REPUTATIONS) {
      player.player->current_reputation = reputation;
      EXPECT_EQ(contracts().get_player_value(&player, &club, 1, -1, 0), fresh(1))
          << "seed " << s << ", reputation " << reputation;
    }
  }
  game_seed_value = seed;
}

// In a market window each club's manager is read once: after a change of manager, the window told
// that someone moved, or closed, gives the value through the new manager; a checking window ends
// the run on a change it was not told of.
TEST_F(ViewTest, AWindowReadsAClubsManagerAgainOnceToldOrClosed) {
  const auto value = [this] { return contracts().get_player_value(&player, &club, 1, -1, 0); };
  const int32_t seed = game_seed_value;
  bool moved = false;
  for (int32_t s = 0; s < 12; ++s) {
    game_seed_value = seed + 100 * s;
    for (const bool told : {true, false}) {
      start();
      other.non_player->judging_potential = -90;
      contracts().hold_window_judges(false);
      const int32_t before = value();
      club.manager = &other;
      if (told) contracts().forget_window_judges();
      else contracts().release_window_judges();
      EXPECT_EQ(value(), fresh(1)) << "seed " << s << (told ? ", told" : ", closed");
      moved = moved || value() != before;
      contracts().release_window_judges();
    }
  }
  game_seed_value = seed;
  EXPECT_TRUE(moved) << "the new manager sees him otherwise under one seed at least";
  start();
  contracts().hold_window_judges(true);
  value();
  club.manager = &other;
  EXPECT_DEATH(value(), "kept in the window differs");
  contracts().release_window_judges();
}

// A club's manager whose trial ends on an odd Evening leaves the club during it: the club's player
// before him in the walk is valued with him, the one after him as the club stands without him.
TEST_F(ValueTest, APlayerWalkedAfterHisManagerLeftIsValuedWithoutHim) {
  CLUB& club = world_.club(0);
  DATE day = current_date.add_days(3);
  if (day.day % 2 == 0) day = day.add_days(1);
  STAFF& manager = world_.make_non_player(world_.person(3));
  give(3, 0, current_date.subtract_days(10), day, JOB_MANAGER).set_type(CONTRACT_TRIAL);
  manager.non_player->current_ability = 150;
  manager.non_player->judging_potential = 60;
  ASSERT_EQ(club.manager, &manager);
  std::vector<int32_t> with_him;
  for (const int p : {2, 6}) {
    STAFF& player = forward(p, 24);
    player.player->potential_ability = 150;
    give(p, 0, current_date.subtract_days(100), current_date.add_days(2000));
    with_him.push_back(contracts().get_player_value(&player, &club, 0, -1, 0));
  }
  evening(day.subtract_days(2));
  evening(day);
  ASSERT_EQ(club.manager, nullptr);
  EXPECT_EQ(world_.person(2).value, with_him[0]);
  const int32_t without_him = contracts().get_player_value(&world_.person(6), &club, 0, -1, 0);
  EXPECT_NE(without_him, with_him[1]);
  EXPECT_EQ(world_.person(6).value, without_him);
}

// A player lent to the club he manages goes home when the loan ends on an odd Evening: the loan
// club's player after him in the walk is valued by a manager who is now at another club (who sees
// his reputation as a stranger would, not as his own club's).
TEST_F(ValueTest, APlayerWalkedAfterHisManagersLoanEndedIsValuedByAManagerAtAnotherClub) {
  CLUB& loan_club = world_.club(1);
  DATE day = current_date.add_days(3);
  if (day.day % 2 == 0) day = day.add_days(1);
  STAFF& lent = forward(3, 24);
  give(3, 0, current_date.subtract_days(100), current_date.add_days(2000));
  STAFF_CONTRACT loan = STAFF_CONTRACT::empty();
  ASSERT_TRUE(loan.make_loan(&lent, &loan_club, day, 50, 0, 0));
  ASSERT_TRUE(contracts().start_loan(loan));
  loan_club.manager = &lent;
  STAFF& player = forward(6, 24);
  player.player->potential_ability = 150;
  give(6, 1, current_date.subtract_days(100), current_date.add_days(2000));
  const int32_t by_his_own_manager = contracts().get_player_value(&player, &loan_club, 0, -1, 0);
  evening(day.subtract_days(2));
  evening(day);
  ASSERT_EQ(lent.club, &world_.club(0));
  const int32_t by_a_stranger = contracts().get_player_value(&player, &loan_club, 0, -1, 0);
  EXPECT_NE(by_a_stranger, by_his_own_manager);
  EXPECT_EQ(player.value, by_a_stranger);
}

// The Evening keeps each computer club player's value before his contract counts with its
// figures; each figure changed in turn gives on the next odd Evening the value worked out afresh
// (the manager's view of him is the test above): for club 0's only player, for one behind a
// teammate of club 1 in the walk, and for one of club 2, which has no manager.
TEST_F(ValueTest, TheEveningValuesAgainWhenAFigureChanges) {
  struct CASE {
    int player, club, manager, teammate;  // manager, teammate -1: none
  } cases[] = {{2, 0, 3, -1}, {6, 1, 7, 5}, {9, 2, -1, 8}};
  for (const CASE& k : cases) {
    STAFF& player = forward(k.player, 24);
    CLUB& club = world_.club(k.club);
    club.manager = nullptr;
    if (k.manager >= 0) {
      STAFF& manager = world_.make_non_player(world_.person(k.manager));
      manager.club = &club;
      club.manager = &manager;
    }
    if (k.teammate >= 0) {
      forward(k.teammate, 26);
      give(k.teammate, k.club, current_date.subtract_days(100), current_date.add_days(2000));
    }
    give(k.player, k.club, current_date.subtract_days(100), current_date.add_days(2000));
    player.player->current_reputation = 8000;
    ASSERT_NE(player.nation, nullptr);
    const auto set_byte = [&](int offset, int8_t value) { reinterpret_cast<int8_t*>(player.player)[offset] = value; };
    const std::function<void()> changes[] = {
        [&] { player.player->attacker = 10; },      // another base and peak
        [&] { player.player->midfielder = 16; },
        [&] { player.player->attacking_midfielder = 17; },
        [&] {
          player.player->attacking_midfielder = 5;
          player.player->midfielder = 5;
          player.player->defensive_midfielder = 16;
        },
        [&] { player.player->home_reputation = 9000; },  // lifts the cap on the attributes' factor
        [&] { set_byte(39, 18); },
        [&] { set_byte(40, 19); },
        [&] { set_byte(45, 12); },
        [&] { set_byte(47, 19); },
        [&] { set_byte(54, 2); },
        [&] { set_byte(67, -20); },
        [&] { player.player->goalkeeper = 20; },
        [&] { player.player->current_reputation = 5000; },  // his reputation to the manager
        [&] { player.age = 21; },
        [&] {
          player.caps = 40;
          player.nation->reputation_level = 15;
        },
        [&] { club.reputation = 10000; },  // the club's strength
        [&] { player.player->world_reputation = 9500; },
    };
    constexpr size_t TO_THE_MANAGER = 12;  // the change of his current reputation
    DATE day = current_date;
    const auto odd_evening = [&] {
      day = day.add_days(day.day % 2 == 1 ? 2 : 1);
      evening(day);
      return player.value;
    };
    int32_t before = odd_evening();
    for (size_t i = 0; i < std::size(changes); ++i) {
      changes[i]();
      const int32_t now = odd_evening();
      EXPECT_EQ(now, contracts().get_player_value(&player, &club, 0, -1, 0)) << "player " << k.player << ", change " << i;
      // Without a manager his reputation to him is not his current reputation.
      if (k.manager >= 0 || i != TO_THE_MANAGER) {
        EXPECT_NE(now, before) << "player " << k.player << ", change " << i << " moves the value";
      }
      before = now;
    }
  }
}

// The odd Evening values a player from his kept value and his contract while its figures hold (a
// teammate ahead of him in the walk has had his club's terms taken): each change to his contract
// in turn, players moving freely so that the days left count, gives on the next odd Evening the
// value worked out in full.
TEST_F(ValueTest, AValueFromTheKeptOneFollowsHisContract) {
  transfer_system_change_in_force = 1;
  CLUB& club = world_.club(0);
  STAFF& manager = world_.make_non_player(world_.person(3));
  manager.club = &club;
  club.manager = &manager;
  forward(1, 26);
  give(1, 0, current_date.subtract_days(100), current_date.add_days(2000));
  STAFF& player = forward(2, 24);
  give(2, 0, current_date.subtract_days(100), current_date.add_days(700));
  STAFF_CONTRACT& c = *contracts().get_contract(&player);
  DATE day = current_date;
  const std::function<void()> changes[] = {
      [&] { c.satisfaction = 50; },  // 550 days more on his own club's fixed contract
      [&] {
        c.set_type(CONTRACT_ROLLING);  // a satisfied player's rolling contract halves his value
        contracts().watch(&player);
      },
      [&] {
        c.end_date = day.add_days(300);
        contracts().watch(&player);
      },
      [&] {
        c.set_clause(CLAUSE_MINIMUM_FEE);
        c.release_fee = 1000;
      },
  };
  const auto odd_evening = [&] {
    day = day.add_days(day.day % 2 == 1 ? 2 : 1);
    evening(day);
    return player.value;
  };
  odd_evening();
  int32_t before = odd_evening();
  ASSERT_EQ(before, contracts().get_player_value(&player, &club, 0, -1, 0));
  for (size_t i = 0; i < std::size(changes); ++i) {
    changes[i]();
    const int32_t now = odd_evening();
    EXPECT_EQ(now, contracts().get_player_value(&player, &club, 0, -1, 0)) << "change " << i;
    EXPECT_NE(now, before) << "change " << i << " moves the value";
    before = now;
  }
}

}  // namespace
