// Brazil's first half year over the game's loop on the small world: the twelve state
// championships play their leagues and knock-outs to their champions, no club twice a day.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "code/comp/fixture.h"
#include "code/comp/nations/brazil/brazil.h"
#include "tests/code/comp/nations/nation_world.h"
#include "tests/support/season_run.h"
#include "tests/support/test_env.h"

namespace {

using namespace named_index;

class BrazilSeasonsTest : public test::NationWorldTest {
 protected:
  static BRA_REG* state(int s) { return dynamic_cast<BRA_REG*>(league_of(*BRA_STATES[s].key)); }
  static bool is_state(const CLUB_COMP* comp) {
    for (const BRA_STATE& s : BRA_STATES)
      if (comp && comp->id == *s.key) return true;
    return false;
  }
  static bool all_states_finished() {
    for (int s = 0; s < BRA_STATE_COUNT; ++s)
      if (!state(s) || !state(s)->is_finished(1, 0)) return false;
    return true;
  }
};

TEST_F(BrazilSeasonsTest, TheTwelveStatesPlayToTheirChampions) {
  new_nation_game("Brazil", false);
  std::set<std::tuple<int32_t, int16_t, int16_t>> busy;
  int knock_out_legs = 0;
  test::SEASON_WATCH watch;
  watch.played = [&](const FIXTURE& f) {
    if (!is_state(f.comp)) return;
    if (static_cast<int8_t>(f.stage_index) >= 0) ++knock_out_legs;
    for (const CLUB* club : {f.home, f.away})
      EXPECT_TRUE(busy.insert({club->id, f.year, f.day}).second) << club->name << " twice on " << f.day;
  };
  watch.stop = [] { return all_states_finished(); };
  test::play_seasons(default_nation, 2, 200, watch);
  ASSERT_TRUE(all_states_finished());
  // The finals' second legs are in June; a match moved by a clash may take the states into July.
  EXPECT_LT(current_date.month(), NATION_AUG);
  for (int s = 0; s < BRA_STATE_COUNT; ++s) {
    BRA_REG* league = state(s);
    int champions = 0;
    for (int i = 0; i < league->team_count; ++i) champions += league->table[i].fate == FATE_CHAMPIONS ? 1 : 0;
    EXPECT_EQ(champions, 1) << BRA_STATES[s].class_name;
    EXPECT_EQ(league->placings_done, 1) << BRA_STATES[s].class_name;
  }
  // Seven four-club knock-outs (6 legs), two of eight (14) and up to three finals (2 each).
  EXPECT_GE(knock_out_legs, 7 * 6 + 2 * 14);
  EXPECT_LE(knock_out_legs, 7 * 6 + 2 * 14 + 3 * 2);
  test::take_message_boxes();
}

}  // namespace
