// Brazil over two whole seasons of the game's loop on the small world: the twelve states, the
// champions cup filled by their champions and the Brazilian cup each reach a recorded winner and
// start again at the season change; and games saved in the period tables and in the champions
// cup's groups play on as they would have.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/cup.h"
#include "code/comp/fixture.h"
#include "code/comp/nations/brazil/brazil.h"
#include "code/comp/nations/brazil/brazil_cups.h"
#include "tests/code/comp/nations/nation_world.h"
#include "tests/support/season_run.h"
#include "tests/support/test_env.h"

namespace {

using namespace named_index;

class BrazilTwoSeasonsTest : public test::NationWorldTest {
 protected:
  static BRA_REG* state(int s) { return dynamic_cast<BRA_REG*>(league_of(*BRA_STATES[s].key)); }
  static BRA_CUP* cup() { return dynamic_cast<BRA_CUP*>(comp_table_get(BRAZILIAN_CUP)); }
  static BRA_CHAMP_CUP* champions_cup() { return dynamic_cast<BRA_CHAMP_CUP*>(league_of(BRAZILIAN_CHAMPIONS_CUP)); }
  static bool brazilian(const CLUB_COMP* comp) {
    if (!comp) return false;
    if (comp->id == BRAZILIAN_CUP || comp->id == BRAZILIAN_CHAMPIONS_CUP) return true;
    for (const BRA_STATE& s : BRA_STATES)
      if (comp->id == *s.key) return true;
    return false;
  }
  static CLUB* cup_winner(COMP* comp) {
    CUP* knock_out = cup_cast(comp);
    for (int i = 0; knock_out && i < knock_out->team_count; ++i)
      if (knock_out->entries[i].fate == CUP_FATE_WINNER) return knock_out->entries[i].club;
    return nullptr;
  }

  // Just before the turn: every competition of the season has its winner.
  void season_end() {
    played_ = state(0)->placings_done != 0;
    if (!played_) return;
    for (int s = 0; s < BRA_STATE_COUNT; ++s) EXPECT_EQ(state(s)->placings_done, 1) << BRA_STATES[s].class_name;
    BRA_CHAMP_CUP* champ = champions_cup();
    ASSERT_EQ(champ->last_stage, BRA_CHAMP_CUP::KNOCK_OUT);
    champions_winner_ = cup_winner(champ->get_stage(BRA_CHAMP_CUP::KNOCK_OUT));
    EXPECT_NE(champions_winner_, nullptr);
    EXPECT_EQ(comp_history_find(champ->comp_record, 0), champions_winner_);
    BRA_CUP* bra = cup();
    EXPECT_TRUE(bra->is_finished(1, 1));
    cup_winner_ = cup_winner(bra);
    EXPECT_NE(cup_winner_, nullptr);
    EXPECT_EQ(comp_history_find(bra->comp_record, 0), cup_winner_);
  }

  // Just after it: each starts again for the new year.
  void season_start() {
    for (int s = 0; s < BRA_STATE_COUNT; ++s) {
      BRA_REG* league = state(s);
      EXPECT_EQ(league->season, current_date.year) << BRA_STATES[s].class_name;
      EXPECT_EQ(league->last_stage, -1) << BRA_STATES[s].class_name;
      EXPECT_EQ(league->team_count, BRA_STATES[s].profile.team_count) << BRA_STATES[s].class_name;
    }
    BRA_CHAMP_CUP* champ = champions_cup();
    EXPECT_EQ(champ->season, current_date.year);
    EXPECT_EQ(champ->active, 0);
    EXPECT_EQ(champ->table, nullptr);
    BRA_CUP* bra = cup();
    EXPECT_EQ(bra->season, current_date.year);
    EXPECT_EQ(bra->finished, 0);
    EXPECT_EQ(bra->team_count, BRA_CUP::ENTRIES);
    if (played_) ++seasons_;
  }

  bool played_ = false;
  int seasons_ = 0;
  CLUB* champions_winner_ = nullptr;
  CLUB* cup_winner_ = nullptr;
};

TEST_F(BrazilTwoSeasonsTest, StatesAndCupsPlayTwoSeasonsToTheirWinners) {
  new_nation_game("Brazil", false);
  ASSERT_NE(cup(), nullptr);
  ASSERT_NE(champions_cup(), nullptr);
  std::set<std::tuple<int32_t, int16_t, int16_t>> busy;
  int champions_matches = 0, cup_matches = 0;
  bool champions_started_after_states = true;
  test::SEASON_WATCH watch;
  watch.before_turn = [this] { season_end(); };
  watch.after_turn = [this] { season_start(); };
  watch.played = [&](const FIXTURE& f) {
    if (!brazilian(f.comp)) return;
    if (f.comp->id == BRAZILIAN_CHAMPIONS_CUP) {
      ++champions_matches;
      for (int s = 0; s < BRA_STATE_COUNT; ++s) champions_started_after_states &= state(s)->placings_done != 0;
    }
    if (f.comp->id == BRAZILIAN_CUP) ++cup_matches;
    for (const CLUB* club : {f.home, f.away})
      EXPECT_TRUE(busy.insert({club->id, f.year, f.day}).second) << club->name << " twice on " << f.day;
  };
  // The first turn comes before the first season (the game starts in January).
  ASSERT_EQ(test::play_seasons(default_nation, 3, 800, watch), 3);
  EXPECT_EQ(seasons_, 2);
  EXPECT_TRUE(champions_started_after_states);
  // Two seasons of 3 + 2 x 6 group matches and 4 + 2 knock-out legs; of 70 ties over two legs.
  EXPECT_EQ(champions_matches, 2 * (3 + 12 + 6));
  EXPECT_GE(cup_matches, 2 * 70 * 2);
  test::take_message_boxes();
}

// The tables and stages of Brazil's competitions a loaded game must find again.
std::string brazil_state() {
  std::string state;
  const auto describe = [&state](COMP* comp) {
    if (!comp) return;
    state += std::to_string(comp->season) + " stage " + std::to_string(comp->last_stage) + "/" +
             std::to_string(comp->stage_count) + "\n";
    for (int s = -1; s <= comp->last_stage; ++s) {
      COMP* part = comp->has_stage(s) ? comp->get_stage(s) : nullptr;
      for (int16_t i = 0; part && i < part->participant_count(); ++i) {
        const CLUB* club = part->participant(i);
        state += std::string(club ? club->name : "-") + ":" + std::to_string(part->participant_state(i)) + " ";
        if (const LEAGUE* table = league_cast(part))
          state += std::to_string(table->table[i].total.points) + "/" + std::to_string(table->table[i].total.played) + " ";
      }
      state += "\n";
    }
    for (int e = 0; e < comp->club_entry_count; ++e)
      state += std::to_string(comp->club_entries[e].club ? comp->club_entries[e].club->id : -1) + " ";
    state += "\n";
  };
  for (const BRA_STATE& s : BRA_STATES) describe(comp_table_get(*s.key));
  describe(comp_table_get(BRAZILIAN_CHAMPIONS_CUP));
  describe(comp_table_get(BRAZILIAN_CUP));
  return state;
}

std::vector<int32_t> brazilian_comps() {
  std::vector<int32_t> ids = {BRAZILIAN_CUP, BRAZILIAN_CHAMPIONS_CUP};
  for (const BRA_STATE& s : BRA_STATES) ids.push_back(*s.key);
  return ids;
}

// Saved while the periods run, and while the champions cup plays its groups, the game plays on
// match for match as the unsaved one.
TEST_F(BrazilTwoSeasonsTest, GamesSavedInThePeriodsAndTheChampionsGroupsPlayOnAsTheyWould) {
  const struct {
    const char* name;
    bool (*reached)();
    int days;
  } points[] = {
      {"second period", [] { return state(9)->last_stage == BRA_REG_PERIOD::SECOND_PERIOD && !state(9)->season_done; },
       40},
      {"champions groups", [] { return champions_cup()->last_stage == BRA_CHAMP_CUP::GROUP_2; }, 30},
  };
  for (const auto& point : points) {
    SCOPED_TRACE(point.name);
    new_nation_game("Brazil", false);
    ASSERT_NE(dynamic_cast<BRA_REG_PERIOD*>(state(9)), nullptr);
    test::SEASON_WATCH watch;
    watch.stop = point.reached;
    test::play_seasons(default_nation, 2, 400, watch);
    ASSERT_TRUE(point.reached());
    test::PLAY_ON unsaved, loaded;
    ASSERT_TRUE(test::play_on_after_load(3 * point.days, 31, brazil_state, unsaved, loaded));
    EXPECT_EQ(loaded.start_state, unsaved.start_state);
    EXPECT_EQ(loaded.results, unsaved.results);
    EXPECT_EQ(loaded.state, unsaved.state);
    EXPECT_GT(loaded.results.size(), 20u);
    EXPECT_FALSE(loaded.club_twice_a_day(brazilian_comps()));
    test::take_message_boxes();
    free_game(1);
  }
}

}  // namespace
