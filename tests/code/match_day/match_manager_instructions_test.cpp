// The computer's instructions for a side: thresholds that scale with the two clubs' level, what a
// manager's style leaves alone, the target man who makes crossing worth it, and the key role.
#include <gtest/gtest.h>

#include "code/database/attributes.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/match/match_eng.h"
#include "code/tactics/tactics.h"
#include "tests/code/match/match_world.h"
#include "tests/support/test_env.h"
#include "tests/support/world_fixture.h"

namespace {

constexpr uint32_t LONG_SHOTS_BITS = 0x30000000;
constexpr uint32_t LONG_SHOTS_YES = 0x20000000;
constexpr uint32_t CROSS_BALL_BITS = 0xC;  // high word
constexpr uint32_t CROSS_BALL_YES = 0x4;

// The home side's manager with a plain style (id 0, so that no player varies his thresholds) and
// one midfielder (player id 0) on the pitch in the default 4-4-2.
class MatchInstructionsTest : public ::testing::Test, protected test::MatchWorld {
 protected:
  // The sample world's folder (its tactic files) is made before any hand-made world stands.
  static void SetUpTestSuite() { test::small_world_folder(); }
  MatchInstructionsTest() {
    STAFF& boss = world_.make_non_player(world_.person(40));
    style_ = boss.non_player;
    style_->id = 0;
    style_->current_ability = 150;
    style_->attacking = style_->directness = style_->closing_down = style_->field_21 = 10;
    style_->offside_trap = 1;
    player_ = &put(world_.make_player(world_.person(0), 120), 0, 5, 0);
    player_->player->id = 0;
    m().engine = engine_.get();
    m().players = engine_->players[0];
    m().working_formation = &engine_->formations[0];
    m().club = fixture_.home;
    m().opposition = fixture_.away;
    m().fixture = &fixture_;
    m().manager = &boss;
    m().manager_record = style_;
  }
  MATCH_MANAGER& m() { return engine_->managers[0]; }
  FORMATION& shape() { return engine_->formations[0]; }
  uint64_t word(int slot) { return shape().get_player_instructions(slot); }
  void levels(int reputation) { fixture_.home->reputation = fixture_.away->reputation = reputation; }
  // Gives the person an attribute rating by its stored value.
  static void rate(STAFF& person, int8_t PLAYER::*field, PLAYER_ATTRIBUTE code, int wanted) {
    for (int raw = -128; raw < 128; ++raw) {
      person.player->*field = static_cast<int8_t>(raw);
      if (staff_player_attribute(&person, code) == wanted) return;
    }
    FAIL() << "no stored value rates " << wanted;
  }

  NON_PLAYER* style_ = nullptr;
  MATCH_PLAYER* player_ = nullptr;
};

TEST_F(MatchInstructionsTest, ThresholdsScaleWithTheClubsLevel) {
  // Long shots go to a player rated above 13t: t is 0.6 for two clubs of 2000, about 1.27 for
  // two of 9000.
  struct Case {
    int reputation, long_shots;
    bool shoots;
  } const cases[] = {{2000, 8, true}, {2000, 7, false}, {9000, 17, true}, {9000, 16, false}};
  for (const Case& c : cases) {
    shape() = FORMATION();
    levels(c.reputation);
    rate(*player_->staff, &PLAYER::long_shots, ATTRIBUTE_LONG_SHOTS, c.long_shots);
    m().set_team_instructions();
    EXPECT_EQ(word(5) & LONG_SHOTS_BITS, c.shoots ? LONG_SHOTS_YES : LONG_SHOTS_BITS & ~LONG_SHOTS_YES)
        << c.reputation << " " << c.long_shots;
  }
}

TEST_F(MatchInstructionsTest, WhatTheManagersStyleLeavesAlone) {
  levels(5000);
  struct Case {
    int directness;
    uint32_t passing;
  } const cases[] = {{3, TEAM_PASSING_SHORT}, {19, TEAM_PASSING_LONG}, {21, TEAM_PASSING_MIXED}};
  for (const Case& c : cases) {
    shape() = FORMATION();
    style_->directness = static_cast<uint8_t>(c.directness);
    m().set_team_instructions();
    EXPECT_EQ(shape().team_instructions & 0xF, c.passing) << c.directness;
  }
  // Without non-playing data a reserve side only tackles easy.
  shape() = FORMATION();
  m().manager_record = nullptr;
  m().reserve_side = 1;
  m().set_team_instructions();
  EXPECT_EQ(shape().team_instructions, (TEAM_INSTRUCTIONS_DEFAULT & ~0x70u) | TEAM_TACKLING_EASY);
  for (int slot = 0; slot < FORMATION_SLOTS; ++slot)
    EXPECT_EQ(word(slot), FORMATION().get_player_instructions(slot)) << slot;
}

TEST_F(MatchInstructionsTest, ATargetManMakesTheWideMenCross) {
  levels(2000);
  MATCH_PLAYER& winger = put(world_.make_player(world_.person(1), 120), 0, 6, 1);  // right midfield
  winger.player->id = 0;
  rate(*winger.staff, &PLAYER::crossing, ATTRIBUTE_CROSSING, 5);
  MATCH_PLAYER& forward = put(world_.make_player(world_.person(2), 120), 0, 8, 2);
  forward.player->id = 0;
  forward.player->jumping = 20;
  forward.player->technique = 10;
  for (bool central : {false, true}) {
    shape() = FORMATION();
    if (central) shape().set_position(8, POSITION_FORWARD | POSITION_CENTRE, false);
    m().set_team_instructions();
    // 5 lies between 5t and 10t (t = 0.6); a target man worth 14 lowers both below it.
    EXPECT_EQ((word(6) >> 32) & CROSS_BALL_BITS, central ? CROSS_BALL_YES : CROSS_BALL_BITS & ~CROSS_BALL_YES)
        << central;
  }
}

TEST_F(MatchInstructionsTest, TheKeyRoleGoesToACreativeStarInCentralMidfield) {
  test::ScopedEnv folder("KZ3_TACTICS", test::small_world_folder().c_str());
  TACTICS store;
  tactics_data = &store;
  levels(2000);  // t = 0.6: passing, decisions and creativity must pass 18 + 2000 / 500
  STAFF& star = *player_->staff;
  rate(star, &PLAYER::passing, ATTRIBUTE_PASSING, 8);
  rate(star, &PLAYER::decisions, ATTRIBUTE_DECISIONS, 8);
  rate(star, &PLAYER::creativity, ATTRIBUTE_CREATIVITY, 7);
  struct Case {
    bool is_star;
    int creativity;
    bool key_role;
  } const cases[] = {{true, 7, true}, {true, 6, false}, {false, 7, false}};
  for (const Case& c : cases) {
    rate(star, &PLAYER::creativity, ATTRIBUTE_CREATIVITY, c.creativity);
    m().star_players[1] = c.is_star ? &star : nullptr;
    store.set_key_role_player(fixture_.home, 0, &star, false);
    m().set_team_instructions();
    EXPECT_EQ(store.get_key_role_player(fixture_.home, 0, false), c.key_role ? &star : nullptr)
        << c.is_star << " " << c.creativity;
  }
  tactics_data = nullptr;
}

}  // namespace
