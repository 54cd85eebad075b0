// Squad verdicts against the club's thresholds, injured players and goal rates, the strength level
// as the viewer sees it, and the ability order.
#include "code/database/squad_assessment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "code/comp/comp.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/staff_runtime.h"
#include "tests/code/database/small_world.h"
#include "tests/support/test_env.h"

namespace {

test::SmallWorld::Sizes sizes() {
  test::SmallWorld::Sizes s;
  s.staff = 80;
  s.comps = 1;
  return s;
}

enum KIND { KEEPER, DEFENDER, MIDFIELDER, ATTACKER, OTHER };

// Club 0 with a squad made for each case.
class SquadAssessment : public ::testing::Test {
 protected:
  SquadAssessment() : world_(sizes()) {}
  ~SquadAssessment() override { game_services.injury_state = nullptr; }

  CLUB& club() { return world_.club(0); }
  // Adds `count` squad members of the kind and ability, each shaped further.
  void sign(int count, KIND kind, int ability, const std::function<void(PLAYER&)>& shape = {}) {
    for (int k = 0; k < count; ++k) {
      STAFF& p = world_.make_player(world_.person(next_), ability, 100);
      PLAYER& pl = *p.player;
      pl.goalkeeper = kind == KEEPER ? 20 : 1;
      pl.defender = kind == DEFENDER ? 20 : 1;
      pl.midfielder = kind == MIDFIELDER ? 20 : 1;
      pl.attacker = kind == ATTACKER ? 20 : 1;
      if (shape) shape(pl);
      club().squad[next_ % 50] = &p;
      ++next_;
    }
  }
  void clear() {
    std::fill(std::begin(club().squad), std::end(club().squad), nullptr);
    next_ = 0;
  }

  test::SmallWorld world_;
  int next_ = 0;
};

struct VerdictCase {
  const char* what;
  bool (*verdict)(const CLUB*);
  int reputation;
  int count;
  KIND kind;
  int ability;
  std::function<void(PLAYER&)> shape;
  bool expected;
};

TEST_F(SquadAssessment, VerdictsCountNaturalsAboveTheClubsThresholds) {
  auto jumping = [](int v) { return [v](PLAYER& p) { p.jumping = static_cast<uint8_t>(v); }; };
  auto pace = [](int v) { return [v](PLAYER& p) { p.pace = static_cast<uint8_t>(v); }; };
  auto work_rate = [](int v) { return [v](PLAYER& p) { p.work_rate = static_cast<uint8_t>(v); }; };
  auto midfield = [](int work, int tackling, int creativity, int passing) {
    return [=](PLAYER& p) {
      p.work_rate = static_cast<uint8_t>(work);
      p.tackling = static_cast<int8_t>(tackling);
      p.creativity = static_cast<int8_t>(creativity);
      p.passing = static_cast<int8_t>(passing);
    };
  };
  // Reputation 6500: A = 140 (every cap), B = 111, C = 13, 10, 17 and 14 by cap.
  // Reputation 1000: A = 55, B = 40 (38 raised), C = 7.
  const VerdictCase cases[] = {
      {"three defenders above A", club_strong_in_defence, 6500, 3, DEFENDER, 141, {}, true},
      {"three defenders at A", club_strong_in_defence, 6500, 3, DEFENDER, 140, {}, false},
      {"two defenders above A", club_strong_in_defence, 6500, 2, DEFENDER, 141, {}, false},
      {"three midfielders", club_strong_in_midfield, 6500, 3, MIDFIELDER, 141, {}, true},
      {"two attackers above A", club_strong_in_attack, 6500, 2, ATTACKER, 141, {}, true},
      {"A of a small club", club_strong_in_attack, 1000, 2, ATTACKER, 56, {}, true},
      {"A of a small club, at it", club_strong_in_attack, 1000, 2, ATTACKER, 55, {}, false},
      {"five hard workers", club_hard_working_squad, 6500, 5, OTHER, 141, work_rate(15), true},
      {"work rate 14 is not enough", club_hard_working_squad, 6500, 5, OTHER, 141, work_rate(14), false},
      {"a goalkeeper of any ability", club_has_fit_goalkeeper, 6500, 1, KEEPER, 1, {}, true},
      {"no goalkeeper", club_has_fit_goalkeeper, 6500, 3, DEFENDER, 150, {}, false},
      {"two strikers good in the air", club_few_strikers_good_in_air, 6500, 2, ATTACKER, 112, jumping(14), false},
      {"jumping at C is not good", club_few_strikers_good_in_air, 6500, 2, ATTACKER, 112, jumping(13), true},
      {"ability at B does not count", club_few_strikers_good_in_air, 6500, 2, ATTACKER, 111, jumping(20), true},
      {"two defenders good in the air", club_few_defenders_good_in_air, 6500, 2, DEFENDER, 112, jumping(14), false},
      {"two fast defenders", club_few_fast_defenders, 6500, 2, DEFENDER, 112, pace(11), false},
      {"small club: pace 8 is fast", club_few_fast_defenders, 1000, 2, DEFENDER, 41, pace(8), false},
      {"small club: ability 40 does not count", club_few_fast_defenders, 1000, 2, DEFENDER, 40, pace(8), true},
      {"a fast striker", club_has_fast_striker, 6500, 1, ATTACKER, 112, pace(18), true},
      {"pace 17 is not fast enough", club_has_fast_striker, 6500, 1, ATTACKER, 112, pace(17), false},
      {"combative midfield", club_combative_midfield, 6500, 2, MIDFIELDER, 112, midfield(15, 15, 1, 1), true},
      {"tackling at C", club_combative_midfield, 6500, 2, MIDFIELDER, 112, midfield(15, 14, 1, 1), false},
      {"creative midfield", club_creative_midfield, 6500, 2, MIDFIELDER, 112, midfield(1, 1, 15, 15), true},
      {"one creative midfielder", club_creative_midfield, 6500, 1, MIDFIELDER, 112, midfield(1, 1, 15, 15), false},
  };
  for (const VerdictCase& c : cases) {
    SCOPED_TRACE(c.what);
    clear();
    club().reputation = static_cast<int16_t>(c.reputation);
    sign(c.count, c.kind, c.ability, c.shape);
    EXPECT_EQ(c.verdict(&club()), c.expected);
  }
  EXPECT_FALSE(club_has_fit_goalkeeper(nullptr));
}

TEST_F(SquadAssessment, InjuredPlayersAndGoalRatesCount) {
  club().reputation = 6500;
  sign(1, KEEPER, 100);
  game_services.injury_state = [](const STAFF* p) { return p->id == 0 ? 2 : 1; };  // recovering counts
  EXPECT_FALSE(club_has_fit_goalkeeper(&club()));
  sign(1, KEEPER, 100);
  EXPECT_TRUE(club_has_fit_goalkeeper(&club()));

  sign(3, DEFENDER, 150);
  sign(2, ATTACKER, 150);
  ASSERT_TRUE(comp_table_create(db_comp_count));
  COMP league;
  league.comp_record = &db_club_comps[0];
  league.stats = new COMP_STATS(&league);
  comp_table_enter(&league);
  club().division = &db_club_comps[0];
  COMP_CLUB_STATS* record = league.stats->add_club_record(&club());
  EXPECT_TRUE(club_strong_in_defence(&club()));  // no game played: no goals test
  struct Case {
    int games, goals, conceded;
    bool defence, attack;
  } cases[] = {{20, 30, 30, false, true}, {20, 29, 27, true, false}, {0, 0, 90, true, true}};
  for (const Case& c : cases) {
    record->games = static_cast<uint8_t>(c.games);
    record->goals = static_cast<uint8_t>(c.goals);
    record->conceded = static_cast<uint8_t>(c.conceded);
    EXPECT_EQ(club_strong_in_defence(&club()), c.defence) << c.conceded << " conceded in " << c.games;
    EXPECT_EQ(club_strong_in_attack(&club()), c.attack) << c.goals << " scored in " << c.games;
  }
  delete league.stats;
  league.stats = nullptr;
  comp_table_free();
}

TEST_F(SquadAssessment, StrengthLevelFromTheBestAndAsTheViewerSeesIt) {
  club().reputation = 6000;
  sign(1, OTHER, 200);
  EXPECT_EQ(club_strength_level(&club(), nullptr), 5);  // one listed player: the reputation decides
  clear();
  sign(1, OTHER, 200);
  sign(9, OTHER, 100);
  EXPECT_EQ(club_strength_level(&club(), nullptr), 4);  // best 9: 1000 / 9 = 111; all 10 would give 110
  clear();
  sign(16, OTHER, 160);
  sign(4, OTHER, 10);
  EXPECT_EQ(club_strength_level(&club(), nullptr), 6);  // the best 16 only
  EXPECT_EQ(club_strength_level(nullptr, &club()), 3);

  clear();
  sign(10, OTHER, 100);  // level 3
  CLUB& viewer = world_.club(1);
  ASSERT_TRUE(club_runtime_allocate(db_club_count));
  struct Case {
    const char* what;
    int reputation, viewer_reputation;
    bool same_division;
    int club_trend, viewer_trend, expected;
  } cases[] = {
      {"a great club looks down on a small one", 4000, 8000, false, 0, 0, 0},
      {"and a little on a good one", 7000, 8000, false, 0, 0, 2},
      {"a small club looks up", 6000, 4000, false, 0, 0, 4},
      {"a much stronger rival in decline", 4000, 6000, true, -1, 0, 2},
      {"a rival of like standing in form", 5000, 6000, true, 1, 0, 4},
      {"a rival of like standing, both in form", 5000, 6000, true, 1, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    club().reputation = static_cast<int16_t>(c.reputation);
    viewer.reputation = static_cast<int16_t>(c.viewer_reputation);
    club().division = c.same_division ? &db_club_comps[0] : nullptr;
    viewer.division = &db_club_comps[0];
    club_runtime_of(club().id)->performance = static_cast<int8_t>(c.club_trend);
    club_runtime_of(viewer.id)->performance = static_cast<int8_t>(c.viewer_trend);
    EXPECT_EQ(club_strength_level(&club(), &viewer), c.expected);
  }
  club_runtime_free();
}

TEST_F(SquadAssessment, AbilityOrderPutsPlayersFirst) {
  STAFF& strong = world_.make_player(world_.person(1), 150, 10);
  STAFF& famous = world_.make_player(world_.person(2), 120, 900);
  STAFF& modest = world_.make_player(world_.person(3), 120, 100);
  STAFF* list[] = {nullptr, &modest, &world_.person(4), &famous, &strong};
  std::sort(std::begin(list), std::end(list), [](STAFF* a, STAFF* b) { return compare_staff_by_ability(&a, &b) < 0; });
  EXPECT_EQ(list[0], &strong);
  EXPECT_EQ(list[1], &famous);
  EXPECT_EQ(list[2], &modest);
  EXPECT_TRUE((list[3] == nullptr) != (list[4] == nullptr));
}

}  // namespace
