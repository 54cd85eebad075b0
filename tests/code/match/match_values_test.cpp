// A player's match values: effective ability, effective attributes, position penalty, tick limits
// and action ratings, on a small hand-made world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "code/comp/fixture.h"
#include "code/database/attributes.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "code/match/match_eng.h"
#include "code/match/match_services.h"
#include "code/contracts/staff_contract.h"
#include "code/database/staff_runtime.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/database/people_fixture.h"
#include "tests/code/match/match_world.h"

namespace {

constexpr int HOME = 0;
constexpr int AWAY = 1;
constexpr int GOAL_SLOT = 0;
constexpr int MIDFIELD_SLOT = 5;

// Every player is a 25-year-old with every attribute byte 10, ability 100, potential 200, and
// personal values 10; he starts with form 10, no nerves, no motivation and a plain attitude.
class MatchValuesTest : public ::testing::Test, protected test::MatchWorld {
 protected:
  MatchValuesTest() {
    utils_seed_random(5);
    engine_->team_cohesion[HOME] = engine_->team_cohesion[AWAY] = 100;
    match_services.captain_slot = [](const CLUB*, bool, bool) { return -1; };
    temporary_.id = db_staff_count + 1;
    temporary_.player = &temporary_record_;
    prepare(temporary_);
  }
  ~MatchValuesTest() override { staff_runtime_free(); }

  void prepare(STAFF& person) {
    PLAYER& record = *person.player;
    test::fill_player(record, 10);
    record.current_ability = 100;
    record.potential_ability = 200;
    record.world_reputation = 1000;
    record.morale = 10;
    person.age = 25;
    person.club_joined = current_date.subtract_days(2000);
    for (uint8_t* value : {&person.adaptability, &person.ambition, &person.determination,
                           &person.loyalty, &person.pressure, &person.professionalism,
                           &person.field_92, &person.temperament}) {
      *value = 10;
    }
  }

  STAFF& person(int n) {
    STAFF& p = world_.make_player(world_.person(n), 100, 1000);
    prepare(p);
    return p;
  }

  // The person as the side's match player in the squad place and formation slot.
  MATCH_PLAYER& put(STAFF& person, int side = HOME, int slot = MIDFIELD_SLOT, int squad = 5) {
    return MatchWorld::put(person, side, slot, squad);
  }

  MATCH_PLAYER& computed(MATCH_PLAYER& p) {
    p.compute_effective_attributes();
    return p;
  }

  // The nerves penalty f as the jumping attribute shows it (jumping 10 - f / 30).
  static float nerves_of(const MATCH_PLAYER& p) { return (10.0f - p.effective.jumping) * 30.0f; }

  STAFF temporary_{};
  PLAYER temporary_record_{};
};

TEST_F(MatchValuesTest, APlainPlayerGetsTheBaseValues) {
  MATCH_PLAYER& p = computed(put(person(1)));
  EXPECT_EQ(p.match_ability, 130);  // 100 x 0.5 + 80
  const MATCH_ATTRIBUTES& m = p.effective;
  EXPECT_FLOAT_EQ(m.decisions, 15.0f);      // (2 x 10 + 130) x 0.1
  EXPECT_FLOAT_EQ(m.anticipation, 12.6125f);  // (14.5 + 0.225) x 0.5 + 5
  EXPECT_FLOAT_EQ(m.aggression, 5.0f);
  EXPECT_FLOAT_EQ(m.flair, 10.0f);
  EXPECT_FLOAT_EQ(m.jumping, 10.0f);
  EXPECT_FLOAT_EQ(m.set_pieces, 5.2f);  // 10 x 4 / 7 (whole) + 0.2
  EXPECT_FLOAT_EQ(m.stamina, 14.0f);    // 6.5 + 7.5 at 25
  EXPECT_FLOAT_EQ(m.work_rate, 10.0f);
}

// The nerves test runs one way for a person of the database (his roll above his composure) and
// the other way for a temporary player (his roll below it); the penalty is
// max(ability, 30) x weight / 300.
TEST_F(MatchValuesTest, NervesOfARealPersonAndOfATemporaryPlayer) {
  struct Case {
    bool temporary;
    int8_t roll;
    float nerves;
  };
  const Case cases[] = {
      {false, 15, 10.0f},  // composure 10: 15 > 10, nervous
      {false, 5, 0.0f},
      {true, 5, 10.0f},  // 5 < 10, nervous
      {true, 15, 0.0f},
  };
  for (const Case& c : cases) {
    MATCH_PLAYER& p = put(c.temporary ? temporary_ : person(1));
    p.nerves_roll = c.roll;
    p.nerves_weight = 30;
    computed(p);
    EXPECT_NEAR(nerves_of(p), c.nerves, 1e-3) << c.temporary << " " << int{c.roll};
  }
}

// A temporary player's computation ends with his work rate: no unsettled player's cuts, no
// contract and no feelings about the opponents.
TEST_F(MatchValuesTest, ATemporaryPlayerStopsAfterHisWorkRate) {
  ASSERT_TRUE(staff_runtime_allocate(db_staff_count + 2));
  STAFF& real = person(1);
  db_staff_runtime[real.id].settling = 9;
  db_staff_runtime[temporary_.id].settling = 9;
  static STAFF_PREFERENCES hates_opponent{};
  hates_opponent.disliked_clubs[0] = fixture_.away;
  real.preferences = temporary_.preferences = &hates_opponent;
  MATCH_PLAYER& r = computed(put(real));
  EXPECT_FLOAT_EQ(r.effective.flair, 9.0f);            // unsettled: x 0.9
  EXPECT_FLOAT_EQ(r.effective.aggression, 5.0f + 3.0f);  // + (25 - 10) x 0.2
  EXPECT_FLOAT_EQ(r.effective.work_rate, (10.0f * 0.95f) + 5.0f);
  MATCH_PLAYER& t = computed(put(temporary_, AWAY));
  EXPECT_FLOAT_EQ(t.effective.flair, 10.0f);
  EXPECT_FLOAT_EQ(t.effective.aggression, 5.0f);
  EXPECT_FLOAT_EQ(t.effective.work_rate, 10.0f);
}

// In goal the ability is at least three quarters of the current ability, and at least 8 for a
// person of the database, before the final x 0.5 + 80.
TEST_F(MatchValuesTest, GoalkeeperAbilityFloor) {
  struct Case {
    int slot;
    bool temporary;
    int ability;
    int8_t motivation;
    int expected;
  };
  const Case cases[] = {
      {GOAL_SLOT, false, 100, -100, 117},    // 50 raised to 75
      {MIDFIELD_SLOT, false, 100, -100, 105},  // outfield: 50 stays
      {GOAL_SLOT, false, 4, 0, 84},           // 4 raised to 8
      {GOAL_SLOT, true, 4, 0, 82},            // a temporary player keeps 4 (3 is the floor)
  };
  for (const Case& c : cases) {
    STAFF& who = c.temporary ? temporary_ : person(1);
    who.player->current_ability = static_cast<int16_t>(c.ability);
    MATCH_PLAYER& p = put(who, HOME, c.slot);
    p.motivation = c.motivation;
    EXPECT_EQ(computed(p).match_ability, c.expected) << c.slot << " " << c.ability;
  }
}

// A young player whose world reputation falls short of the occasion (500 x the competition's
// reputation, less what his experience covers) is nervous.
TEST_F(MatchValuesTest, TheOccasionPenaltyOfYoungPlayers) {
  CLUB_COMP& comp = db_club_comps[0];
  comp.reputation = 20;  // 10000, less 10 x 150 for his pressure byte: 8500 (at 18)
  fixture_.comp = &comp;
  fixture_.comp_id = 0;
  struct Case {
    int age;
    int shortfall;
    int slot;
    float nerves;
  };
  const Case cases[] = {
      {18, 2600, MIDFIELD_SLOT, 7.5f}, {18, 2600, GOAL_SLOT, 5.0f},
      {18, 1300, MIDFIELD_SLOT, 5.0f}, {18, 1300, GOAL_SLOT, 2.5f},
      {18, 100, MIDFIELD_SLOT, 2.5f},  {18, -100, MIDFIELD_SLOT, 0.0f},
      {24, 2600, MIDFIELD_SLOT, 0.0f},  // from 24 the occasion is no burden
  };
  for (const Case& c : cases) {
    STAFF& who = person(1);
    who.age = static_cast<int16_t>(c.age);
    who.player->world_reputation = static_cast<int16_t>(8500 - c.shortfall);
    MATCH_PLAYER& p = computed(put(who, HOME, c.slot));
    EXPECT_NEAR(nerves_of(p), c.nerves, 1e-3) << c.age << " " << c.shortfall << " " << c.slot;
  }
}

// The crowd weighs on a player by its factor (the home crowd's on the home side, the home factor
// on the away side), less in a big competition, unless the match is played quickly; the weight
// comes off his ability.
TEST_F(MatchValuesTest, TheCrowdWeighsOnTheAbility) {
  CLUB_COMP& comp = db_club_comps[0];
  fixture_.comp = &comp;
  fixture_.comp_id = 0;
  struct Case {
    int side;
    int slot;
    int ability;
    int16_t reputation;
    uint8_t mode;
    uint8_t type;
    int expected;
  };
  const Case cases[] = {
      {HOME, MIDFIELD_SLOT, 100, 20, MATCH_MODE_FULL, 0, 125},   // e 9.45: divisor 1.77
      {HOME, MIDFIELD_SLOT, 100, 20, MATCH_MODE_QUICK, 0, 124},  // e 11.45: divisor 1.35
      {HOME, MIDFIELD_SLOT, 100, 12, MATCH_MODE_FULL, 0, 124},   // a small competition: 1.35
      {HOME, MIDFIELD_SLOT, 100, 20, MATCH_MODE_FULL, 8, 122},   // fixture type 8: no divisor
      {AWAY, MIDFIELD_SLOT, 100, 20, MATCH_MODE_FULL, 0, 130},  // the home factor is 0
      {HOME, GOAL_SLOT, 120, 20, MATCH_MODE_FULL, 0, 137},  // in goal e x 0.5263158: 4.97
  };
  engine_->crowd_factor = 10;
  engine_->home_factor = 0;
  for (const Case& c : cases) {
    comp.reputation = c.reputation;
    engine_->mode = c.mode;
    fixture_.type = c.type;
    STAFF& who = person(1);
    who.player->current_ability = static_cast<int16_t>(c.ability);
    EXPECT_EQ(computed(put(who, c.side, c.slot)).match_ability, c.expected)
        << c.side << " " << c.reputation << " " << int{c.mode} << " " << int{c.type};
  }
  engine_->crowd_factor = 0;
  engine_->mode = MATCH_MODE_FULL;
  EXPECT_EQ(computed(put(person(1))).match_ability, 130);  // no crowd
}

// From an effective ability of 151 (142 before the final transform) the strong boosts apply.
TEST_F(MatchValuesTest, StrongBoostsFromAbility151) {
  for (int ability : {141, 142}) {
    STAFF& who = person(1);
    who.player->current_ability = static_cast<int16_t>(ability);
    who.player->heading = 20;
    MATCH_PLAYER& p = computed(put(who));
    float heading = (40.0f + p.match_ability) * 0.1f;
    if (ability == 142) {
      EXPECT_EQ(p.match_ability, 151);
      EXPECT_NEAR(p.effective.heading, std::pow(heading - 18.0f, 1.2f) + 18.0f, 1e-4);
      EXPECT_GT(p.effective.heading, heading);
    } else {
      EXPECT_EQ(p.match_ability, 150);
      EXPECT_FLOAT_EQ(p.effective.heading, heading);
    }
  }
}

TEST_F(MatchValuesTest, ANaturalGoalkeeperOutfieldLosesHisFlair) {
  STAFF& keeper = person(1);
  keeper.player->goalkeeper = 20;
  keeper.player->defender = keeper.player->defensive_midfielder = 5;
  keeper.player->attacking_midfielder = keeper.player->attacker = 5;
  EXPECT_FLOAT_EQ(computed(put(keeper, HOME, MIDFIELD_SLOT)).effective.flair, 0.5f);
  EXPECT_FLOAT_EQ(computed(put(keeper, HOME, GOAL_SLOT)).effective.flair, 10.0f);
  keeper.player->midfielder = 15;  // he can play midfield after all
  EXPECT_FLOAT_EQ(computed(put(keeper, HOME, MIDFIELD_SLOT)).effective.flair, 10.0f);
}

TEST_F(MatchValuesTest, TheAmericanMajorLeagueCutsFlairVisionAndMovement) {
  MATCH_PLAYER& outfield = computed(put(person(1)));
  MATCH_PLAYER& keeper = computed(put(person(2), HOME, GOAL_SLOT, 0));
  MATCH_ATTRIBUTES plain = outfield.effective;
  MATCH_ATTRIBUTES plain_keeper = keeper.effective;
  named_index::AMERICAN_MAJOR_LEAGUE = 1;
  fixture_.comp_id = 1;
  computed(outfield);
  computed(keeper);
  EXPECT_FLOAT_EQ(outfield.effective.flair, plain.flair * 0.925f);
  EXPECT_FLOAT_EQ(outfield.effective.vision, plain.vision * 0.925f);
  EXPECT_FLOAT_EQ(outfield.effective.movement, plain.movement * 0.9f);
  EXPECT_FLOAT_EQ(outfield.effective.passing, plain.passing);
  EXPECT_FLOAT_EQ(keeper.effective.flair, plain_keeper.flair);
  EXPECT_FLOAT_EQ(keeper.effective.vision, plain_keeper.vision);
}

// The captain's leadership: reputation above his club's, long service and influence, less the
// square of his contract code, plus what his contract says of his place in the squad.
TEST_F(MatchValuesTest, LeadershipScore) {
  static STAFF_CONTRACT contract = STAFF_CONTRACT::empty();
  match_services.club_contract = [](const STAFF*, const CLUB*) -> const STAFF_CONTRACT* {
    return contract.staff_id >= 0 ? &contract : nullptr;
  };
  STAFF& who = person(1);
  who.player->world_reputation = 6000;
  fixture_.home->reputation = 5000;  // c = 1000 x 0.002 + 1.5 = 3.5
  who.player->influence = 16;
  who.club_joined = current_date.subtract_days(3000);  // m = 1 + 2000 x 0.000125 = 1.25
  MATCH_PLAYER& p = put(who);
  EXPECT_EQ(p.leadership_score(), 23);  // 3.5 + 20 - 0.5, + 0.5
  contract.staff_id = who.id;
  contract.satisfaction = 80;       // 80 / 75 + 0.5 = 1.5
  contract.language_status = 0x10;  // key player: + 2.5
  EXPECT_EQ(p.leadership_score(), 27);
  contract.language_status = 0x70;  // not needed: - 20
  EXPECT_EQ(p.leadership_score(), 5);
}

// A strong captain lifts his side: his terms raise the ability and the work rate.
TEST_F(MatchValuesTest, TheCaptainLiftsHisSide) {
  STAFF& leader = person(2);
  leader.player->world_reputation = 9000;
  leader.player->influence = 20;
  leader.player->work_rate = 20;
  put(leader, HOME, MIDFIELD_SLOT + 1, 0);
  MATCH_PLAYER& p = computed(put(person(1)));
  MATCH_ATTRIBUTES plain = p.effective;
  int plain_ability = p.match_ability;
  match_services.captain_slot = [](const CLUB*, bool, bool) { return 0; };
  computed(p);
  EXPECT_GT(p.match_ability, plain_ability);
  EXPECT_GT(p.effective.work_rate, plain.work_rate);
}

// The penalty for the position he plays, and what it does to the action ratings.
TEST_F(MatchValuesTest, PositionPenalty) {
  struct Case {
    POSITION_FLAGS general;
    POSITION_FLAGS actual;
    uint8_t attacking_midfielder;
    uint8_t second_rating;  // forward rating (free-role rating with the free-role instruction)
    bool free_role;
    int penalty;
  };
  const POSITION_FLAGS AM = POSITION_ATTACKING_MIDFIELDER | POSITION_CENTRE;
  const POSITION_FLAGS FC = POSITION_FORWARD | POSITION_CENTRE;
  const Case cases[] = {
      {AM, AM, 20, 20, false, -1},   // 20 x 20 x 0.05 - 0.5 = 19.5, taken as 19: -1.5 -> -1
      {AM, AM, 20, 10, false, -16},  // 9.5 -> 9: -16.5 -> -16, x 1.0395
      {AM, AM, 20, 20, true, -1},    // the free-role rating (20) instead of the forward's (10)
      {AM | POSITION_LEFT, AM | POSITION_LEFT, 12, 10, false, -12},  // wide: (20 - 12) x -1.5
      {FC, FC, 20, 20, false, 0},
      {FC, AM, 20, 20, false, 0},  // actual attacking midfield rated 20: no further penalty
  };
  for (const Case& c : cases) {
    STAFF& who = person(1);
    PLAYER& pl = *who.player;
    test::fill_player(pl, 20);
    pl.field_66 = 1;  // the penalty's factor 1.079 - 0.0395
    pl.attacking_midfielder = c.attacking_midfielder;
    pl.attacker = c.free_role ? 10 : c.second_rating;
    pl.free_role = c.free_role ? c.second_rating : 10;
    FORMATION& formation = engine_->formations[HOME];
    formation.set_position(MIDFIELD_SLOT, c.general, false);
    formation.set_position(MIDFIELD_SLOT, c.actual, true);
    formation.player_instructions[MIDFIELD_SLOT][0] = c.free_role ? 0x200000u : 0u;
    MATCH_PLAYER& p = put(who);
    p.update_match_values(false);
    EXPECT_EQ(p.position_penalty, c.penalty) << c.general << " " << c.actual;
    // A rating of 200 rescaled: penalty x 5 + 225 + 100.
    EXPECT_EQ(p.action_rating[37], c.penalty * 5 + 325);
  }
}

// With count_forward a player pushed forward from his general position counts for his side.
TEST_F(MatchValuesTest, PlayersPushedForwardCountForTheirSide) {
  struct Case {
    POSITION_FLAGS general;
    POSITION_FLAGS actual;
    int count;
  };
  const Case cases[] = {
      {POSITION_MIDFIELDER | POSITION_CENTRE, POSITION_FORWARD | POSITION_CENTRE, 2},
      {POSITION_MIDFIELDER | POSITION_CENTRE, POSITION_ATTACKING_MIDFIELDER | POSITION_CENTRE, 1},
      {POSITION_MIDFIELDER | POSITION_LEFT, POSITION_FORWARD | POSITION_LEFT, 0},  // a flank
      {POSITION_FORWARD | POSITION_LEFT, POSITION_FORWARD | POSITION_CENTRE, 0},
  };
  for (const Case& c : cases) {
    engine_->strength_flag[HOME] = 0;
    FORMATION& formation = engine_->formations[HOME];
    formation.set_position(MIDFIELD_SLOT, c.general, false);
    formation.set_position(MIDFIELD_SLOT, c.actual, true);
    MATCH_PLAYER& p = put(person(1));
    p.update_match_values(false);
    EXPECT_EQ(engine_->strength_flag[HOME], 0);
    p.update_match_values(true);
    EXPECT_EQ(engine_->strength_flag[HOME], c.count) << c.general << " " << c.actual;
  }
}

TEST_F(MatchValuesTest, TickLimitsAreAtLeastTwo) {
  MATCH_PLAYER& p = put(person(1));
  p.update_match_values(false);
  EXPECT_EQ(p.tick_limits.decisions, 17);  // 15 + 2
  EXPECT_EQ(p.tick_limits.flair, 7);       // 8 + ((10 + 10 - 10)^2 x 0.05 - 8) x 0.3
  test::fill_player(*p.player, 1);
  p.player->current_ability = 1;
  p.match_form = 1;
  p.update_match_values(false);
  const int8_t* limits = &p.tick_limits.pace;
  for (int n = 0; n < 10; ++n) EXPECT_GE(limits[n], 2) << n;
}

// A computer club's manager with a record coaches his players: his tactical knowledge, as an
// attribute X, gives anticipation (2 x 10 + 130) x 0.1 + (X - 13) x 0.1, halved, + 5, in place of
// the 0.225 without a coach, whether the player works his values out alone or in his side's
// cohesion walk.
TEST_F(MatchValuesTest, TheManagerCoachesAlsoInTheCohesionWalk) {
  STAFF& coach = world_.make_non_player(world_.person(40));
  engine_->managers[HOME].manager = &coach;
  for (int8_t knowledge : {int8_t{0}, int8_t{60}, int8_t{-40}}) {
    coach.non_player->tactical_knowledge = knowledge;
    const int x = attribute_from_intrinsic(coach.non_player, knowledge);
    const float expected = (15.0f + (x - 13) * 0.1f) * 0.5f + 5.0f;
    MATCH_PLAYER& p = computed(put(person(1)));
    EXPECT_FLOAT_EQ(p.effective.anticipation, expected) << "alone, knowledge " << int{knowledge};
    engine_->update_cohesion(HOME);
    EXPECT_FLOAT_EQ(p.effective.anticipation, expected) << "walked, knowledge " << int{knowledge};
  }
}

// The clubs and people he likes or dislikes move his work rate, aggression and teamwork in a
// first-team match: F1 = (25 - 10) x 0.2 = 3 and F2 = (50 - 10 - 10) x 0.1 = 3 for him.
TEST_F(MatchValuesTest, LikesAndDislikesInAFirstTeamMatch) {
  STAFF& me = person(1);
  STAFF& our_manager = world_.person(20);
  STAFF& their_manager = world_.person(21);
  engine_->managers[HOME].manager = &our_manager;
  engine_->managers[AWAY].manager = &their_manager;
  static STAFF_PREFERENCES mine, ours, theirs;
  me.preferences = &mine;
  our_manager.preferences = &ours;
  their_manager.preferences = &theirs;
  enum List { FAVOURED_CLUB, DISLIKED_CLUB, FAVOURED_PERSON, DISLIKED_PERSON };
  struct Case {
    STAFF_PREFERENCES* holder;
    List list;
    bool own_club;  // for the club lists: his own club, else the opponents
    float work, aggression, teamwork;
  };
  const Case cases[] = {
      {&mine, DISLIKED_CLUB, false, 5.0f, 3.0f, 0.0f},
      {&mine, FAVOURED_CLUB, false, -3.0f, -3.0f, 0.0f},
      {&theirs, DISLIKED_PERSON, false, 5.0f, 3.0f, 0.0f},
      {&theirs, FAVOURED_PERSON, false, -3.0f, -3.0f, 0.0f},
      {&mine, FAVOURED_CLUB, true, 5.0f, 0.0f, 0.0f},
      {&mine, DISLIKED_CLUB, true, -3.0f, 0.0f, 0.0f},
      {&ours, DISLIKED_PERSON, false, -3.0f, 0.0f, -3.0f},
      {&ours, FAVOURED_PERSON, false, 5.0f, 0.0f, 5.0f},
  };
  for (bool first_team : {true, false}) {
    fixture_.home_first_team = first_team;
    for (const Case& c : cases) {
      mine = ours = theirs = STAFF_PREFERENCES{};
      CLUB* club = c.own_club ? fixture_.home : fixture_.away;
      switch (c.list) {
        case FAVOURED_CLUB: c.holder->favoured_clubs[1] = club; break;
        case DISLIKED_CLUB: c.holder->disliked_clubs[1] = club; break;
        case FAVOURED_PERSON: c.holder->favoured_staff[2] = &me; break;
        case DISLIKED_PERSON: c.holder->disliked_staff[2] = &me; break;
      }
      const MATCH_ATTRIBUTES& m = computed(put(me)).effective;
      float on = first_team ? 1.0f : 0.0f;
      int n = static_cast<int>(&c - cases);
      EXPECT_FLOAT_EQ(m.work_rate, 10.0f + on * c.work) << n << " " << first_team;
      EXPECT_FLOAT_EQ(m.aggression, 5.0f + on * c.aggression) << n << " " << first_team;
      EXPECT_FLOAT_EQ(m.teamwork, 10.0f + on * c.teamwork) << n << " " << first_team;
    }
  }
}

// A goal bonus high against the wage makes him selfish, an assist bonus a team player:
// teamwork -/+ bonus / wage x 40 x (25 - 10) x 0.13333334.
TEST_F(MatchValuesTest, BonusesMoveTeamwork) {
  static STAFF_CONTRACT contract = STAFF_CONTRACT::empty();
  match_services.club_contract = [](const STAFF*, const CLUB*) -> const STAFF_CONTRACT* {
    return &contract;
  };
  struct Case {
    int32_t wage, goal_bonus, assist_bonus;
    float teamwork;
  };
  const Case cases[] = {
      {1000, 50, -1, 10.0f - 4.0f},          // 50 / 1000 x 40 = 2
      {1000, 50, 100, 10.0f - 4.0f + 8.0f},  // and 4 for the assists
      {1000, 25, 25, 10.0f},                 // 1.0 each: too little to count
      {0, 50, 100, 10.0f},                   // no wage fixed: nothing to weigh them against
  };
  for (const Case& c : cases) {
    contract.wage = c.wage;
    contract.goal_bonus = c.goal_bonus;
    contract.assist_bonus = c.assist_bonus;
    EXPECT_NEAR(computed(put(person(1))).effective.teamwork, c.teamwork, 1e-4)
        << c.wage << " " << c.goal_bonus << " " << c.assist_bonus;
  }
}

// A damaged record's rating bytes count as the nearest end of 1..20: 0 as 1 and 255 as 20, in
// every value and rating drawn from them.
TEST_F(MatchValuesTest, RatingBytesOutsideTheirRangeCountAsTheNearestEnd) {
  auto set_ratings = [](STAFF& who, uint8_t value) {
    PLAYER& pl = *who.player;
    for (uint8_t* byte :
         {&pl.goalkeeper, &pl.sweeper, &pl.defender, &pl.defensive_midfielder, &pl.midfielder,
          &pl.attacking_midfielder, &pl.attacker, &pl.wing_back, &pl.right_side, &pl.left_side,
          &pl.centre, &pl.free_role, &pl.acceleration, &pl.aggression, &pl.agility, &pl.balance,
          &pl.bravery, &pl.consistency, &pl.corners, &pl.flair, &pl.set_pieces, &pl.field_44,
          &pl.jumping, &pl.influence, &pl.pace, &pl.stamina, &pl.strength, &pl.teamwork,
          &pl.technique, &pl.field_66, &pl.work_rate, &who.determination, &who.pressure,
          &who.professionalism, &who.loyalty, &who.ambition, &who.temperament}) {
      *byte = value;
    }
  };
  struct Values {
    MATCH_ATTRIBUTES effective;
    int16_t ability, penalty;
    int16_t ratings[ACTION_RATINGS];
  };
  auto values_with = [&](uint8_t value, int slot) {
    STAFF& who = person(1);
    set_ratings(who, value);
    MATCH_PLAYER& p = put(who, HOME, slot);
    p.update_match_values(false);
    Values v{p.effective, p.match_ability, p.position_penalty, {}};
    std::copy(std::begin(p.action_rating), std::end(p.action_rating), v.ratings);
    return v;
  };
  engine_->crowd_factor = 10;  // the crowd reads two of the bytes
  for (int slot : {GOAL_SLOT, MIDFIELD_SLOT}) {
    for (auto [stored, read] : {std::pair<uint8_t, uint8_t>{0, 1}, {255, 20}}) {
      Values damaged = values_with(stored, slot);
      Values sound = values_with(read, slot);
      const float* a = &damaged.effective.acceleration;
      const float* b = &sound.effective.acceleration;
      for (int n = 0; n < 34; ++n) EXPECT_FLOAT_EQ(a[n], b[n]) << n << " " << int{stored};
      EXPECT_EQ(damaged.ability, sound.ability) << int{stored};
      EXPECT_EQ(damaged.penalty, sound.penalty) << int{stored};
      for (int code = 0; code < ACTION_RATINGS; ++code) {
        EXPECT_EQ(damaged.ratings[code], sound.ratings[code]) << code << " " << int{stored};
      }
    }
  }
}

// A side's cohesion walk works out its side's terms (its captain, its wide forwards, the
// opponents' wide defenders) once for all its players: each player's attributes are as he works
// them out alone, for both sides walked one after the other and for a side walked again after its
// shape changed.
TEST_F(MatchValuesTest, ACohesionWalkGivesEachPlayerHisOwnSidesTerms) {
  static const CLUB* captained = nullptr;
  captained = fixture_.home;
  match_services.captain_slot = [](const CLUB* club, bool, bool) { return club == captained ? 0 : -1; };
  for (int side : {HOME, AWAY}) {
    for (int slot = 0; slot < 11; ++slot) {
      STAFF& who = person(1 + side * 11 + slot);
      who.player->world_reputation = static_cast<int16_t>(slot == 0 ? 9000 : 1000 + 300 * slot);
      who.player->influence = static_cast<uint8_t>(slot == 0 ? 20 : 5 + slot);
      put(who, side, slot, slot);
    }
  }
  engine_->formations[AWAY].set_position(9, POSITION_FORWARD | POSITION_RIGHT, true);
  auto expect_as_alone = [&](int side, const char* when) {
    for (int slot = 0; slot < 11; ++slot) {
      MATCH_PLAYER& p = engine_->players[side][slot];
      const MATCH_ATTRIBUTES walked = p.effective;
      const int walked_ability = p.match_ability;
      p.compute_effective_attributes();
      EXPECT_EQ(std::memcmp(&walked, &p.effective, sizeof walked), 0) << when << ", side " << side << " slot " << slot;
      EXPECT_EQ(walked_ability, p.match_ability) << when << ", side " << side << " slot " << slot;
    }
  };
  auto abilities = [&](int side) {
    std::vector<int> out;
    for (const MATCH_PLAYER& p : engine_->players[side]) out.push_back(p.match_ability);
    return out;
  };
  engine_->update_cohesion(HOME);
  engine_->update_cohesion(AWAY);
  expect_as_alone(HOME, "both walked");
  expect_as_alone(AWAY, "both walked");
  EXPECT_NE(abilities(HOME), abilities(AWAY)) << "only the home side has a captain";
  // The home side walked again, twice in a row, its captain gone and its shape changed between.
  const std::vector<int> captained_abilities = abilities(HOME);
  captained = nullptr;
  engine_->formations[HOME].set_position(8, POSITION_FORWARD | POSITION_LEFT, true);
  engine_->update_cohesion(HOME);
  expect_as_alone(HOME, "without the captain");
  captained = fixture_.home;
  engine_->update_cohesion(HOME);
  expect_as_alone(HOME, "the captain back");
  EXPECT_EQ(abilities(HOME), captained_abilities);
}

TEST_F(MatchValuesTest, WideForwardsAndWideDefenders) {
  EXPECT_TRUE(engine_->side_has_wide_defenders(HOME));  // the 4-4-2 has full-backs
  EXPECT_FALSE(engine_->side_has_wide_forwards(HOME));
  engine_->formations[AWAY].set_position(9, POSITION_FORWARD | POSITION_RIGHT, true);
  EXPECT_TRUE(engine_->side_has_wide_forwards(AWAY));
  EXPECT_FALSE(engine_->side_has_wide_forwards(2));
}

}  // namespace
