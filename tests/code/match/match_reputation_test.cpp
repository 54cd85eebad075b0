// Reputations after a match: a player's three values against his rating, the floors of great
// games, the side's minute-weighted rating, the club's and the manager's steps, and the notes sifted
// into the match day's reactions.
#include "code/match/match_reputation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/match/match_eng.h"
#include "code/match/match_note.h"
#include "code/match/match_services.h"
#include "framework/byte_list.h"
#include "framework/utils.h"
#include "tests/code/match/match_world.h"
#include "tests/support/test_env.h"

namespace {

struct REPS {
  int home, current, world;
  bool operator==(const REPS&) const = default;
};

class ReputationTest : public ::testing::Test, protected test::MatchWorld {
 protected:
  ReputationTest() {
    fixture_.comp_id = 0;
    fixture_.comp = &db_club_comps[0];
    db_club_comps[0].reputation = 10;
    fixture_.home_first_team = 1;
    fixture_.home_goals = fixture_.away_goals = 1;
    world_.club(1).reputation = 1000;  // k = (1000 / 500 + 10) / 2 = 6
    utils_seed_random(3);
  }

  MATCH_PLAYER& player(int side, int squad, int reputation, int ability = 100) {
    STAFF& s = world_.person(squad + 20 * side);
    world_.make_player(s, ability, reputation);
    s.player->home_reputation = s.player->world_reputation = static_cast<int16_t>(reputation);
    s.determination = 10;
    MATCH_PLAYER& p = put(s, side, squad < 11 ? squad : SLOT_BENCH, squad);
    p.minute_off = p.minute_sent_off = p.minute_injured = MINUTE_NONE;
    p.current_reputation = p.home_reputation = p.world_reputation = static_cast<int16_t>(reputation);
    return p;
  }
  static REPS reps_of(const MATCH_PLAYER& p) { return {p.home_reputation, p.current_reputation, p.world_reputation}; }
};

TEST_F(ReputationTest, APlayerMovesTowardsHisRatingSquaredBelowTheAverage) {
  // With no ratings stored yet the average is 6.8; an average of 7 keeps the gaps exact here.
  EXPECT_FLOAT_EQ(match_services.mode_average_rating(0), 6.8f);
  EXPECT_FLOAT_EQ(match_services.mode_average_rating(1), 6.8f);
  match_services.mode_average_rating = [](int) { return 7.0f; };
  // At home (his nation is his club's), k 6: current and home divide by 16, world by 142.
  struct CASE {
    float rating;
    REPS expected;
  } cases[] = {
      {7.0f, {3000, 3000, 3000}},  // the average: nothing moves
      {8.0f, {3025, 3025, 3002}},  // one above: raw 3000 + 1 x 8 x 50
      {6.0f, {2975, 2975, 2997}},  // one below: the gap squared, -1
      {5.0f, {2900, 2900, 2988}},  // two below: -4
  };
  for (const CASE& c : cases) {
    MATCH_PLAYER& p = player(0, 0, 3000);
    player_match_reputation(&p, p.staff, &world_.club(0), &world_.club(1), &fixture_, c.rating, 0, 1);
    EXPECT_EQ(reps_of(p), c.expected) << c.rating;
    EXPECT_EQ(test::copy_of(p.player->current_reputation), 3000);  // the match day applies the new values
  }
  // Without a match player (the contracts' pass) the values go into his record.
  MATCH_PLAYER& p = player(0, 0, 3000);
  player_match_reputation(nullptr, p.staff, &world_.club(0), &world_.club(1), &fixture_, 8.0f, 0, 0);
  EXPECT_EQ(test::copy_of(p.player->current_reputation), 3025);
  EXPECT_EQ(test::copy_of(p.player->world_reputation), 3002);
}

TEST_F(ReputationTest, AGreatRatingInAMajorTournamentGetsItsFloors) {
  named_index::FIFA_WORLD_CUP = 1;
  db_club_comps[1].reputation = 18;
  match_services.national_teams_exist = [] { return true; };
  CLUB& own = world_.national_side(0);
  CLUB& other = world_.national_side(1);
  fixture_.home = &own;
  fixture_.away = &other;
  fixture_.comp_id = 1;
  fixture_.comp = &db_club_comps[1];
  fixture_.type = 10;
  fixture_.round_code = 20;
  fixture_.home_first_team = 1;
  struct CASE {
    int opponent, goals;
    int floor;
  } cases[] = {
      {9000, 1, 7500},  // min(4500 x 2.5, 7500)
      {7500, 1, 7500},  // 3000 x 2.5
      {7500, 0, 5045},  // without a goal 9 x 10/11: 3000 x 1.68
  };
  for (const CASE& c : cases) {
    other.reputation = static_cast<int16_t>(c.opponent);
    MATCH_PLAYER& p = player(0, 0, 2000, 150);
    p.goals = static_cast<uint8_t>(c.goals);
    p.assists = 1;
    player_match_reputation(&p, p.staff, &own, &other, &fixture_, 9.0f, 0, 1);
    EXPECT_EQ(reps_of(p), (REPS{c.floor, c.floor, c.floor})) << c.opponent << " " << c.goals;
  }
}

TEST_F(ReputationTest, TheSideRatingWeighsMinutesAndTheGround) {
  struct CASE {
    uint8_t mode;
    bool own_ground;
    float expected;
  } cases[] = {
      // Full mode at minute 90: a starter for 90 at 8, one sent off in minute 30 at 4, a
      // substitute on from 60 at 6, one who never came on: (720 + 120 + 180) / 150.
      {MATCH_MODE_FULL, true, 1020.0f / 150.0f - 0.1f},
      {MATCH_MODE_FULL, false, 1020.0f / 150.0f + 0.2f},
      // Quick mode at its minute 90: starters count 90 whatever happened: (720 + 360 + 180) / 210.
      {MATCH_MODE_QUICK, false, 1260.0f / 210.0f + 0.2f},
  };
  STADIUM ground{};
  world_.club(0).stadium = &ground;
  for (const CASE& c : cases) {
    engine_->mode = c.mode;
    engine_->clock = static_cast<int16_t>(c.mode == MATCH_MODE_QUICK ? 90 : 90 * TICKS_PER_MINUTE);
    fixture_.stadium = c.own_ground ? &ground : nullptr;
    player(0, 0, 3000).match_rating = 8;
    MATCH_PLAYER& off = player(0, 1, 3000);
    off.match_rating = 4;
    off.minute_sent_off = 30;
    MATCH_PLAYER& sub = player(0, 11, 3000);
    sub.match_rating = 6;
    sub.minute_on = 60;
    player(0, 12, 3000).match_rating = 9;
    EXPECT_FLOAT_EQ(engine_->team_match_rating(0), c.expected);
  }
}

TEST_F(ReputationTest, AClubMovesWithinItsBandAndANationalSideKeepsItsReputation) {
  struct CASE {
    int reputation;
    float rating;
  } cases[] = {{5000, 10.0f}, {5000, 1.0f}, {9990, 10.0f}, {1, 1.0f}, {10000, 10.0f}};
  for (const CASE& c : cases) {
    world_.club(0).reputation = static_cast<int16_t>(c.reputation);
    club_match_reputation(engine_.get(), 0, c.rating, 0, 1);
    const int now = engine_->club_reputation[0];
    const float band = (2.0f - static_cast<float>(c.reputation) * 0.0001f) * 5.0f * 6.0f;
    EXPECT_LE(std::abs(now - c.reputation), static_cast<int>(band) + 1) << c.reputation;
    EXPECT_GE(now, 1);
    EXPECT_LE(now, 10000);
    EXPECT_TRUE(c.rating > 6.8f ? now >= c.reputation : now <= c.reputation) << c.reputation;
  }

  // The whole pass: a national side's club value stays, its manager's moves.
  CLUB& side = world_.national_side(0);
  fixture_.home = &side;
  side.reputation = 4000;
  STAFF& manager = world_.make_non_player(world_.person(50));
  manager.non_player->current_reputation = manager.non_player->home_reputation = 3000;
  manager.non_player->world_reputation = 3000;
  engine_->managers[0].manager = &manager;
  engine_->managers[0].manager_record = manager.non_player;
  engine_->club_reputation[0] = 4000;
  engine_->mode = MATCH_MODE_QUICK;
  engine_->clock = 90;
  for (int i = 0; i < 11; ++i) player(0, i, 3000).match_rating = 9;
  engine_->update_reputations();
  EXPECT_EQ(engine_->club_reputation[0], 4000);
  EXPECT_GT(engine_->managers[0].manager_current_reputation, 3000);
  EXPECT_GT(engine_->players[0][0].current_reputation, 3000);
}

TEST_F(ReputationTest, NotesAreSiftedIntoTheReactions) {
  BYTE_LIST reactions;
  match_reactions = &reactions;
  engine_->player_notes = &engine_->notes_kept;
  engine_->mode = MATCH_MODE_QUICK;
  engine_->clock = 90;
  MATCH_PLAYER& carded = player(0, 0, 3000);
  carded.cautions = 2;
  player(0, 1, 3000);  // no card
  MATCH_PLAYER& benched = player(1, 11, 3000);
  fixture_.home_goals = 2;
  fixture_.away_goals = 0;
  struct CASE {
    int16_t kind;
    int staff;
    uint8_t side;
    bool kept;
  } cases[] = {
      {NOTE_ROUGH_FOUL, 1, 0, true},                // always passed on unchanged
      {NOTE_GRIEVANCE, 0, 0, false},                // his side won
      {NOTE_SETTLED, 0, 0, true},                   // two cautions
      {NOTE_SETTLED, 1, 0, false},                  // no card
      {NOTE_YOUNG_FORM, benched.staff->id, 1, false},  // not on the pitch
  };
  for (const CASE& c : cases) {
    MATCH_NOTE note{};
    note.staff_id = c.staff;
    note.club_id = 0;
    note.side = c.side;
    note.handled = 1;
    note.link = 77;
    note.kind = c.kind;
    engine_->player_notes->append(&note, sizeof note);
  }
  engine_->update_reputations();
  std::vector<MATCH_NOTE> got;
  for (BYTE_LIST_NODE* n = reactions.head; n; n = n->next) {
    MATCH_NOTE note;
    std::memcpy(&note, n->data, sizeof note);
    if (note.kind != 10 && note.kind != 11) got.push_back(note);
  }
  match_reactions = nullptr;
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(test::copy_of(got[0].kind), NOTE_ROUGH_FOUL);
  EXPECT_EQ(test::copy_of(got[0].link), 77);  // unchanged
  EXPECT_EQ(test::copy_of(got[1].kind), NOTE_SETTLED);
  EXPECT_EQ(test::copy_of(got[1].handled), 0);
  EXPECT_EQ(test::copy_of(got[1].link), -1);
}

}  // namespace
