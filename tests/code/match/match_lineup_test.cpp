// Players leaving and joining the pitch: a team-mate taking over a slot, the goalkeeper sent off,
// knocks and injuries, a human manager's ten men, the offence queue and the man of the match.
#include <gtest/gtest.h>

#include <vector>

#include "code/comp/fixture.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match/match_services.h"
#include "framework/utils.h"
#include "tests/code/match/event_fixture.h"
#include "tests/code/match/match_world.h"

namespace {

constexpr int HOME = 0;
constexpr int AWAY = 1;

// The home side in the default 4-4-2 in full play (slots 0 goalkeeper, 1-4 defenders, 5-7 and 10
// midfielders, 8-9 forwards), squad index = slot, each in a zone of his own; two substitutes on
// the bench (11 a goalkeeper, 12 a midfielder). Its manager runs it with the given substitutions.
class MatchLineupTest : public ::testing::Test, protected test::MatchWorld {
 protected:
  MatchLineupTest() {
    utils_seed_random(9);
    engine_->handler = &handler_;
    engine_->mode = MATCH_MODE_FULL;
    fixture_.match_word = 0x22;
    for (int squad = 0; squad < 13; ++squad) {
      STAFF& person = world_.make_player(world_.person(squad));
      person.player->goalkeeper = squad == 0 || squad == 11 ? 20 : 1;
      MATCH_PLAYER& p = put(person, HOME, squad < 11 ? squad : SLOT_BENCH, squad);
      if (squad < 11) engine_->zone_enter(p, squad % 9, squad / 9 + 2);
    }
    MATCH_MANAGER& m = engine_->managers[HOME];
    m.engine = engine_.get();
    m.players = engine_->players[HOME];
    m.working_formation = &engine_->formations[HOME];
    m.club = fixture_.home;
    m.fixture = &fixture_;
    m.side = HOME;
    m.substitutes_left = 0;
    match_services.captain_slot = [](const CLUB*, bool, bool) { return 255; };
  }

  MATCH_PLAYER& player(int n) { return engine_->players[HOME][n]; }
  std::vector<int> raised() const {
    std::vector<int> ids;
    for (int i = 0; i < handler_.list_count; ++i) ids.push_back(handler_.list[i].id);
    return ids;
  }
  int on_pitch() {
    int n = 0;
    for (const MATCH_PLAYER& p : engine_->players[HOME]) n += p.on_pitch();
    return n;
  }

  test::ScopedEvents events_{test::events_file(test::all_events_recorded())};
  MATCH_EVENT_HANDLER handler_{0};
};

TEST_F(MatchLineupTest, ADismissedDefenderOrMidfielderHasHisSlotTakenByTheBestPlacedAttacker) {
  struct Case {
    int sent_off;
    POSITION_FLAGS slot9;  // the position of slot 9
    int taker;             // -1: the slot stays empty
  };
  const Case cases[] = {
      {3, POSITION_FORWARD | POSITION_RIGHT_CENTRE, 8},  // two central forwards: the first
      {3, POSITION_FORWARD | POSITION_RIGHT, 9},         // a wide forward first
      {6, POSITION_ATTACKING_MIDFIELDER | POSITION_RIGHT_CENTRE, 8},
      {8, POSITION_FORWARD | POSITION_RIGHT_CENTRE, -1},  // a forward leaves his slot empty
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sent_off);
    for (int n = 0; n < 11; ++n) player(n).formation_slot = static_cast<int8_t>(n);
    engine_->formations[HOME].set_position(9, c.slot9, false);
    engine_->clock = 2000;
    engine_->period_end = SECOND_HALF_END;
    MATCH_PLAYER& off = player(c.sent_off);
    off.red_cards = 0;
    engine_->player_lost(off, 0);
    EXPECT_EQ(off.formation_slot, SLOT_SENT_OFF);
    EXPECT_EQ(off.red_cards, 1);
    EXPECT_EQ(off.minute_sent_off, 90);  // capped at the end of the period
    EXPECT_EQ(off.zone_slot, -1);
    EXPECT_EQ(on_pitch(), 10);
    // The side re-organises its ten; the slot left empty is the taker's own (or the dismissed
    // player's when nobody takes it over).
    bool taken[11] = {};
    for (int n = 0; n < 11; ++n) {
      if (n == c.sent_off) continue;
      ASSERT_GE(player(n).formation_slot, 0) << n;
      taken[player(n).formation_slot] = true;
    }
    for (int slot = 0; slot < 11; ++slot)
      EXPECT_EQ(taken[slot], slot != (c.taker < 0 ? c.sent_off : c.taker)) << slot;
    engine_->zone_enter(off, 0, 0);  // the next case starts from eleven
  }
}

TEST_F(MatchLineupTest, AGoalkeeperSentOffIsReplacedFromTheBenchOrByAnOutfieldPlayer) {
  engine_->get_goalkeeper(HOME);
  engine_->player_lost(player(0), 0);
  // Without substitutions an outfield player goes in goal.
  MATCH_PLAYER* keeper = engine_->get_goalkeeper(HOME);
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(keeper->formation_slot, 0);
  EXPECT_EQ(keeper, &player(8));
  EXPECT_EQ(on_pitch(), 10);
}

TEST_F(MatchLineupTest, WithASubstitutionLeftTheBenchGoalkeeperComesOn) {
  engine_->managers[HOME].substitutes_left = 1;
  engine_->get_goalkeeper(HOME);
  engine_->player_lost(player(0), 0);
  EXPECT_EQ(engine_->get_goalkeeper(HOME), &player(11));
  EXPECT_EQ(player(11).formation_slot, 0);
  EXPECT_EQ(player(11).zone_column, 8);  // brought on at column 8, row 6
  EXPECT_EQ(player(11).zone_row, 6);
  EXPECT_EQ(engine_->managers[HOME].substitutes_left, 0);
  EXPECT_EQ(on_pitch(), 10);
}

TEST_F(MatchLineupTest, AHumanManagersSideKeepsItsTenMenInTheirPlaces) {
  STAFF& human = world_.human_manager(0);
  human.record_state = 1;
  engine_->managers[HOME].manager = &human;
  ASSERT_TRUE(engine_->side_under_human_control(HOME));
  engine_->managers[HOME].substitutes_left = 2;
  engine_->player_lost(player(3), 0);
  for (int n = 0; n < 11; ++n) {
    if (n == 3) continue;
    EXPECT_EQ(player(n).formation_slot, n);
  }
  EXPECT_EQ(player(11).formation_slot, SLOT_BENCH);
  EXPECT_EQ(engine_->managers[HOME].substitutes_left, 2);
  // A reserve side whose human manager leaves it to his staff is the computer's.
  engine_->managers[HOME].reserve_side = 1;
  EXPECT_FALSE(engine_->side_under_human_control(HOME));
}

TEST_F(MatchLineupTest, KnocksAndInjuriesAtAStoppage) {
  MATCH_PLAYER& opponent = put(world_.make_player(world_.person(30)), AWAY, 5, 5);
  // A knock an opponent caused: always both events.
  for (int seed = 1; seed <= 10; ++seed) {
    utils_seed_random(seed);
    handler_.list_count = 0;
    player(4).injury_noticed = 1;
    player(4).hurt_by = &opponent;
    engine_->injury_pending = 1;
    engine_->deal_with_injuries();
    EXPECT_EQ(raised(), (std::vector<int>{8024, 8438}));
    EXPECT_EQ(player(4).injury_noticed, 0);
    EXPECT_TRUE(player(4).on_pitch());  // the side may re-organise, he plays on
    EXPECT_EQ(engine_->injury_pending, 0);
  }
  // Without a culprit a knock is mentioned one time in four.
  player(4).hurt_by = nullptr;
  int mentioned = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    utils_seed_random(seed);
    handler_.list_count = 0;
    player(4).injury_noticed = 1;
    engine_->deal_with_injuries();
    mentioned += !raised().empty();
  }
  EXPECT_GT(mentioned, 25);
  EXPECT_LT(mentioned, 80);
  // One who must go off leaves the pitch with his slot kept; the substitute takes it.
  engine_->managers[HOME].substitutes_left = 1;
  handler_.list_count = 0;
  engine_->clock = 330;
  player(4).injury_noticed = 1;
  player(4).injured = 1;
  engine_->deal_with_injuries();
  EXPECT_EQ(player(4).formation_slot, SLOT_SUBSTITUTED);
  EXPECT_EQ(player(4).previous_slot, 4);
  EXPECT_EQ(player(4).minute_injured, 30);
  EXPECT_TRUE(player(11).on_pitch() || player(12).on_pitch());
  std::vector<int> ids = raised();
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(ids.front(), 8022);
  EXPECT_EQ(ids.back(), 8407);
  EXPECT_EQ(on_pitch(), 11);
}

TEST_F(MatchLineupTest, AKeeperAndThenAnOutfieldPlayerSentOffInOneQueueStillBringAKeeperOn) {
  engine_->managers[HOME].substitutes_left = 1;
  engine_->get_goalkeeper(HOME);
  match_services.judge_foul = [](MATCH_OFFICIAL*, MATCH_PLAYER*, MATCH_PLAYER*, int, int,
                                 float* factor) {
    *factor = 1.0f;
    return 4;
  };
  engine_->offence_queue[0] = OFFENCE_RECORD{&player(0), nullptr, 3, 1, 0};
  engine_->offence_queue[1] = OFFENCE_RECORD{&player(2), nullptr, 3, 1, 0};
  engine_->offence_count = 2;
  engine_->booking_state = 1;
  engine_->judge_offence_queue(nullptr);
  EXPECT_EQ(player(0).formation_slot, SLOT_SENT_OFF);
  EXPECT_EQ(player(2).formation_slot, SLOT_SENT_OFF);
  EXPECT_EQ(engine_->get_goalkeeper(HOME), &player(11));
  EXPECT_EQ(engine_->offence_count, 0);
  EXPECT_EQ(engine_->keeper_sent_off[HOME], 0);
  EXPECT_EQ(engine_->booking_state, 2);
  EXPECT_EQ(on_pitch(), 9);
  EXPECT_EQ(engine_->players_on_pitch[HOME], 9);
}

TEST_F(MatchLineupTest, EachDismissalLowersTheSidesCountOfPlayersOnThePitch) {
  struct Case {
    const char* what;
    uint8_t mode;
    int kind;  // 0 sent off in full play, 1 in the quick simulation
    int substitutes;
  };
  const Case cases[] = {
      {"full play", MATCH_MODE_FULL, 0, 0},
      {"quick simulation", MATCH_MODE_QUICK, 1, 0},
      {"full play, a substitute for the goalkeeper", MATCH_MODE_FULL, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int n = 0; n < 13; ++n) player(n).formation_slot = static_cast<int8_t>(n < 11 ? n : SLOT_BENCH);
    engine_->mode = c.mode;
    engine_->managers[HOME].substitutes_left = static_cast<int8_t>(c.substitutes);
    engine_->players_on_pitch[HOME] = 11;
    engine_->get_goalkeeper(HOME);
    engine_->player_lost(player(0), c.kind);
    EXPECT_EQ(engine_->players_on_pitch[HOME], 10);
    engine_->player_lost(player(3), c.kind);
    EXPECT_EQ(engine_->players_on_pitch[HOME], 9);
    EXPECT_EQ(engine_->players_on_pitch[HOME], on_pitch());
    EXPECT_EQ(engine_->players_on_pitch[AWAY], 11);
    for (int n : {0, 3}) engine_->zone_enter(player(n), n % 9, n / 9 + 2);
  }
}

TEST_F(MatchLineupTest, ManOfTheMatchTakesTheBestWhoseRatingDoesNotFall) {
  struct Case {
    int16_t performance[3];
    uint8_t goals[3];
    int expected;
  };
  const Case cases[] = {
      {{7000, 6500, 7200}, {0, 0, 0}, 2},  // 0-0: the highest performance
      {{7000, 6900, 0}, {0, 1, 0}, 0},     // a goal cannot lift 6.9 over 7.0
      {{6900, 7000, 0}, {1, 0, 0}, 0},     // 7150 stays ahead of 7000
      {{7000, 32600, 0}, {0, 1, 0}, 0},    // 16 bits: 32850 wraps below
  };
  for (const Case& c : cases) {
    for (int n = 0; n < 13; ++n) {
      player(n).performance = 0;
      player(n).goals = 0;
    }
    for (int n = 0; n < 3; ++n) {
      player(n + 5).performance = c.performance[n];
      player(n + 5).goals = c.goals[n];
    }
    player(12).performance = 9999;  // on the bench and never on: not considered
    engine_->choose_man_of_the_match();
    EXPECT_EQ(engine_->man_of_the_match, player(c.expected + 5).staff->id);
  }
}

}  // namespace
