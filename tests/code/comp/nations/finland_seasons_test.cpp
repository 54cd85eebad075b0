// Finland over two whole seasons of the game's loop on the small world: each calendar year's
// sections, play-offs and premier play-off, the moves at each season change (the relegated clubs
// to the second division's northern group, the direct candidates and the relegation play-off's
// winners up), 12 and 10 + 10 clubs after each turn, the cup won and recorded, no club twice a
// day; and a game saved during the play-offs plays on as it would have.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/cup.h"
#include "code/comp/fixture.h"
#include "code/comp/nations/finland/finland.h"
#include "code/comp/nations/nation_clubs.h"
#include "tests/code/comp/nations/nation_world.h"
#include "tests/code/comp/nations/stages_state.h"
#include "tests/support/season_run.h"
#include "tests/support/test_env.h"

namespace {

using namespace named_index;

std::vector<int32_t> finnish() { return {FINNISH_PREMIER_DIVISION, FINNISH_FIRST_DIVISION, FINNISH_CUP}; }

class FinlandSeasonsTest : public test::NationWorldTest {
 protected:
  static FIN_FIRST* first() { return FIN_FIRST::running(); }
  static LEAGUE* premier() { return division(FINNISH_PREMIER_DIVISION); }
  static CUP* stage_cup(int stage) { return first()->has_stage(stage) ? cup_cast(first()->get_stage(stage)) : nullptr; }
  static CLUB* with_fate(CUP* cup, uint8_t fate) {
    for (int i = 0; cup && i < cup->team_count; ++i)
      if (cup->entries[i].fate == fate) return cup->entries[i].club;
    return nullptr;
  }

  void season_end() {
    played_ = first()->placings_done != 0;
    if (!played_) return;
    ASSERT_EQ(first()->last_stage, FIN_FIRST::PREMIER_PLAYOFF);
    EXPECT_EQ(premier()->placings_done, 1);
    // The promotion play-off's winner is the first division's champion.
    CLUB* champion = with_fate(stage_cup(FIN_FIRST::PROMOTION_PLAYOFF), CUP_FATE_WINNER);
    ASSERT_NE(champion, nullptr);
    EXPECT_EQ(comp_history_find(first()->comp_record, 0), champion);
    up_.assign({champion});
    down_.clear();
    for (int i = 0; i < premier()->team_count; ++i)
      if (premier()->table[i].fate == FATE_RELEGATED) down_.push_back(premier()->table[i].club);
    CLUB* playoff_winner = with_fate(stage_cup(FIN_FIRST::PREMIER_PLAYOFF), CUP_FATE_WINNER);
    ASSERT_NE(playoff_winner, nullptr);
    if (!premier()->find_row(playoff_winner)) up_.push_back(playoff_winner);
    EXPECT_EQ(up_.size(), down_.size());
    relegated_.clear();
    for (int s = 0; s < 2; ++s)
      for (int i = 0; i < 10; ++i)
        if (first()->section(s)->table[i].fate == FATE_RELEGATED)
          relegated_.push_back(first()->section(s)->table[i].club);
    EXPECT_GE(relegated_.size(), 4u);
    promoted_.clear();
    for (int32_t id : first()->promotion_candidates) {
      ASSERT_GE(id, 0);
      promoted_.push_back(&db_clubs[id]);
    }
    CUP* relegation = stage_cup(FIN_FIRST::RELEGATION_PLAYOFF);
    for (int i = 0; relegation && i < relegation->team_count; ++i)
      if (relegation->entries[i].fate == CUP_FATE_WINNER && !first()->section_row(relegation->entries[i].club))
        promoted_.push_back(relegation->entries[i].club);
    EXPECT_EQ(promoted_.size(), relegated_.size());
    CUP* finnish_cup = cup_cast(comp_table_get(FINNISH_CUP));
    if (CLUB* winner = with_fate(finnish_cup, CUP_FATE_WINNER)) {
      EXPECT_EQ(comp_history_find(finnish_cup->comp_record, 0), winner);
      ++cups_won_;
    }
  }

  void season_start() {
    EXPECT_EQ(clubs_in(record_of(FINNISH_PREMIER_DIVISION)), 12);
    EXPECT_EQ(clubs_in(record_of(FINNISH_FIRST_DIVISION)), 20);
    EXPECT_EQ(premier()->team_count, 12);
    ASSERT_NE(first()->section(1), nullptr);
    EXPECT_EQ(first()->team_count, 10);
    EXPECT_EQ(first()->section(1)->team_count, 10);
    EXPECT_EQ(first()->season, current_date.year + 1);
    EXPECT_EQ(premier()->season, current_date.year + 1);
    if (!played_) return;
    for (CLUB* club : up_) EXPECT_EQ(club->division, record_of(FINNISH_PREMIER_DIVISION)) << club->name;
    for (CLUB* club : down_) EXPECT_EQ(club->division, record_of(FINNISH_FIRST_DIVISION)) << club->name;
    for (CLUB* club : relegated_) EXPECT_EQ(club->division, record_of(FINNISH_SECOND_DIVISION_NORTH)) << club->name;
    for (CLUB* club : promoted_) EXPECT_EQ(club->division, record_of(FINNISH_FIRST_DIVISION)) << club->name;
    ++seasons_;
  }

  bool played_ = false;
  int seasons_ = 0, cups_won_ = 0;
  std::vector<CLUB*> up_, down_, relegated_, promoted_;
};

TEST_F(FinlandSeasonsTest, TwoCalendarYearsOfSectionsAndPlayOffs) {
  new_nation_game("Finland", false);
  ASSERT_NE(first(), nullptr);
  std::set<std::tuple<int32_t, int16_t, int16_t>> busy;
  std::set<int> stages_played;
  test::SEASON_WATCH watch;
  watch.before_turn = [this] { season_end(); };
  watch.after_turn = [this] { season_start(); };
  watch.played = [&](const FIXTURE& f) {
    const std::vector<int32_t> comps = finnish();
    if (std::find(comps.begin(), comps.end(), f.comp_id) == comps.end()) return;
    if (f.comp_id == FINNISH_FIRST_DIVISION) stages_played.insert(static_cast<int8_t>(f.stage_index));
    for (const CLUB* club : {f.home, f.away})
      EXPECT_TRUE(busy.insert({club->id, f.year, f.day}).second) << club->name << " twice on " << f.day;
  };
  test::play_seasons(default_nation, 2, 800, watch);
  EXPECT_EQ(seasons_, 2);
  EXPECT_EQ(cups_won_, 2);
  EXPECT_EQ(stages_played, (std::set<int>{-1, 0, 1, 2, 3}));
  test::take_message_boxes();
}

std::string first_division_state() {
  const FIN_FIRST* one = FIN_FIRST::running();
  std::string state = test::stages_state(FINNISH_FIRST_DIVISION);
  for (int k = 0; one && k < FIN_FIRST::CANDIDATES; ++k) state += std::to_string(one->promotion_candidates[k]) + " ";
  return state;
}

std::vector<std::tuple<int32_t, int32_t, int32_t, int16_t>> finnish_matches(const test::PLAY_ON& run) {
  const std::vector<int32_t> comps = finnish();
  std::vector<std::tuple<int32_t, int32_t, int32_t, int16_t>> matches;
  for (const test::PLAY_ON::MATCH& m : run.matches)
    if (std::find(comps.begin(), comps.end(), m.comp_id) != comps.end())
      matches.push_back({m.comp_id, m.home_id, m.away_id, m.day});
  return matches;
}

// Saved as the play-offs begin, the game keeps them and the direct candidates: the loaded game
// finds the stages as they were, plays the same matches and closes the season with the premier
// play-off.
TEST_F(FinlandSeasonsTest, AGameSavedDuringThePlayOffsPlaysOnAsItWould) {
  new_nation_game("Finland", false);
  test::SEASON_WATCH watch;
  watch.stop = [] {
    const FIN_FIRST* one = FIN_FIRST::running();
    return one && one->last_stage == FIN_FIRST::RELEGATION_PLAYOFF;
  };
  test::play_seasons(default_nation, 2, 400, watch);
  ASSERT_EQ(first()->last_stage, FIN_FIRST::RELEGATION_PLAYOFF);
  test::PLAY_ON unsaved, loaded;
  ASSERT_TRUE(test::play_on_after_load(3 * 70, 31, first_division_state, unsaved, loaded));
  EXPECT_EQ(loaded.start_state, unsaved.start_state);
  // The same first play-off matches on the same day (the later pairings follow the results).
  const auto matches = finnish_matches(loaded), before = finnish_matches(unsaved);
  ASSERT_FALSE(matches.empty());
  ASSERT_FALSE(before.empty());
  const auto first_day = [](const std::vector<std::tuple<int32_t, int32_t, int32_t, int16_t>>& all) {
    std::set<std::tuple<int32_t, int32_t, int32_t, int16_t>> day;
    for (const auto& m : all)
      if (std::get<3>(m) == std::get<3>(all.front())) day.insert(m);
    return day;
  };
  EXPECT_EQ(first_day(matches), first_day(before));
  EXPECT_EQ(first()->last_stage, FIN_FIRST::PREMIER_PLAYOFF);
  EXPECT_EQ(first()->placings_done, 1);
  EXPECT_FALSE(loaded.club_twice_a_day(finnish()));
  test::take_message_boxes();
}

}  // namespace
