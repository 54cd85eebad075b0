// Australia's league over two whole seasons of the game's loop on the small world: each season's
// finals series ends in a grand final whose winner, runner-up and table leader are the season's
// honours, the league starts again at the turn, no club plays twice on a day; and a game saved
// during the finals plays on as it would have.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "code/comp/comp_util.h"
#include "code/comp/cup.h"
#include "code/comp/fixture.h"
#include "code/comp/nations/australia/australia.h"
#include "tests/code/comp/nations/nation_world.h"
#include "tests/code/comp/nations/stages_state.h"
#include "tests/support/season_run.h"
#include "tests/support/test_env.h"

namespace {

using namespace named_index;

class AustraliaSeasonsTest : public test::NationWorldTest {
 protected:
  static AUS_NSL* nsl() { return dynamic_cast<AUS_NSL*>(division(AUSTRALIAN_NATIONAL_SOCCER_LEAGUE)); }

  void season_end() {
    AUS_NSL* league = nsl();
    played_ = league->season_done != 0;
    if (!played_) return;
    ASSERT_EQ(league->last_stage, AUS_NSL::LAST_FINALS);
    EXPECT_EQ(league->placings_done, 1);
    CUP* last = cup_cast(league->get_stage(AUS_NSL::LAST_FINALS));
    ASSERT_NE(last, nullptr);
    CLUB* winner = nullptr;
    CLUB* runner_up = nullptr;
    for (int i = 0; i < last->team_count; ++i) {
      if (last->entries[i].fate == CUP_FATE_WINNER) winner = last->entries[i].club;
      if (last->entries[i].fate == CUP_FATE_RUNNER_UP) runner_up = last->entries[i].club;
    }
    ASSERT_NE(winner, nullptr);
    EXPECT_EQ(comp_history_find(league->comp_record, 0), winner);
    EXPECT_EQ(comp_history_find(league->comp_record, 1), runner_up);
    EXPECT_EQ(comp_history_find(league->comp_record, 2), league->table[0].club);
    // The six finalists played six ties: two elimination finals, the minor and major semi-finals,
    // the preliminary and the grand final.
    EXPECT_EQ(finals_matches_.size(), 6u);
    EXPECT_EQ(league_matches_.size(), 14u * 13u);
    finals_matches_.clear();
    league_matches_.clear();
  }

  void season_start() {
    AUS_NSL* league = nsl();
    EXPECT_EQ(league->season, current_date.year);
    EXPECT_EQ(league->last_stage, -1);
    EXPECT_EQ(league->team_count, 14);
    EXPECT_EQ(league->match_days, 26);
    EXPECT_EQ(clubs_in(league->comp_record), 14);
    if (played_) ++seasons_;
    league_matches_.clear();
    finals_matches_.clear();
  }

  bool played_ = false;
  int seasons_ = 0;
  std::set<std::tuple<int, int16_t, int32_t, int32_t>> league_matches_, finals_matches_;
};

TEST_F(AustraliaSeasonsTest, TwoSeasonsEndInAGrandFinal) {
  new_nation_game("Australia", false);
  ASSERT_NE(nsl(), nullptr);
  std::set<std::tuple<int32_t, int16_t, int16_t>> busy;
  test::SEASON_WATCH watch;
  watch.before_turn = [this] { season_end(); };
  watch.after_turn = [this] { season_start(); };
  watch.played = [&](const FIXTURE& f) {
    if (f.comp != record_of(AUSTRALIAN_NATIONAL_SOCCER_LEAGUE)) return;
    const int stage = static_cast<int8_t>(f.stage_index);
    // A finals tie counts once, whatever matches it took (two legs, or a third after a level tie).
    if (stage < 0) {
      league_matches_.insert({stage, f.round_code, f.home_id, f.away_id});
    } else {
      finals_matches_.insert(
          {stage, f.round_code / 10, std::min(f.home_id, f.away_id), std::max(f.home_id, f.away_id)});
    }
    // Finals name five substitutes, league matches four; three may come on in both.
    EXPECT_EQ(f.match_word & 0xFF, stage < 0 ? 0x34 : 0x35);
    for (const CLUB* club : {f.home, f.away})
      EXPECT_TRUE(busy.insert({club->id, f.year, f.day}).second) << club->name << " twice on " << f.day;
  };
  test::play_seasons(default_nation, 3, 800, watch);
  EXPECT_EQ(seasons_, 2);
  test::take_message_boxes();
}

std::string league_state() { return test::stages_state(AUSTRALIAN_NATIONAL_SOCCER_LEAGUE); }

// Saved as the finals begin, the game keeps its finals: the loaded game finds the stages, entries
// and ties as they were and plays them on to a grand final whose winner is the season's.
TEST_F(AustraliaSeasonsTest, AGameSavedDuringTheFinalsPlaysOnAsItWould) {
  new_nation_game("Australia", false);
  test::SEASON_WATCH watch;
  watch.stop = [] {
    const AUS_NSL* league = dynamic_cast<AUS_NSL*>(league_of(AUSTRALIAN_NATIONAL_SOCCER_LEAGUE));
    return league && league->last_stage == AUS_NSL::MAJOR_SEMI_FINAL;
  };
  test::play_seasons(default_nation, 2, 400, watch);
  ASSERT_EQ(nsl()->last_stage, AUS_NSL::MAJOR_SEMI_FINAL);
  test::PLAY_ON unsaved, loaded;
  ASSERT_TRUE(test::play_on_after_load(3 * 40, 17, league_state, unsaved, loaded));
  EXPECT_EQ(loaded.start_state, unsaved.start_state);
  // Both runs play the same finals matches (the same pairings, rounds and dates).
  ASSERT_EQ(loaded.matches.size(), unsaved.matches.size());
  for (size_t i = 0; i < loaded.matches.size(); ++i) {
    EXPECT_EQ(loaded.matches[i].comp_id, unsaved.matches[i].comp_id);
    EXPECT_EQ(loaded.matches[i].day, unsaved.matches[i].day);
  }
  AUS_NSL* league = nsl();
  EXPECT_EQ(league->last_stage, AUS_NSL::LAST_FINALS);
  EXPECT_EQ(league->placings_done, 1);
  CUP* last = cup_cast(league->get_stage(AUS_NSL::LAST_FINALS));
  ASSERT_NE(last, nullptr);
  CLUB* winner = nullptr;
  for (int i = 0; i < last->team_count; ++i)
    if (last->entries[i].fate == CUP_FATE_WINNER) winner = last->entries[i].club;
  EXPECT_NE(winner, nullptr);
  EXPECT_EQ(comp_history_find(league->comp_record, 0), winner);
  EXPECT_FALSE(loaded.club_twice_a_day({AUSTRALIAN_NATIONAL_SOCCER_LEAGUE}));
  test::take_message_boxes();
}

}  // namespace
