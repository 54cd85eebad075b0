// Belgium over two whole seasons of the game's loop on the small world: the play-offs of the second
// and third divisions, the moves of the pyramid at each season change with 18, 18 and 16 + 16
// clubs after it, both cups won and recorded, no club twice a day; and a game saved during the
// play-offs plays on as it would have.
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
#include "code/comp/nations/belgium/belgium.h"
#include "code/comp/nations/belgium/belgium_cups.h"
#include "tests/code/comp/nations/nation_world.h"
#include "tests/code/comp/nations/stages_state.h"
#include "tests/support/season_run.h"
#include "tests/support/test_env.h"

namespace {

using namespace named_index;

std::vector<int32_t> belgian() {
  return {BELGIAN_FIRST_DIVISION, BELGIAN_SECOND_DIVISION, BELGIAN_THIRD_DIVISION, BELGIAN_CUP, BELGIAN_SUPER_CUP};
}

class BelgiumSeasonsTest : public test::NationWorldTest {
 protected:
  static BEL_FIRST* first() { return dynamic_cast<BEL_FIRST*>(division(BELGIAN_FIRST_DIVISION)); }
  static BEL_SECOND* second() { return dynamic_cast<BEL_SECOND*>(division(BELGIAN_SECOND_DIVISION)); }
  static BEL_THIRD* third() { return dynamic_cast<BEL_THIRD*>(division(BELGIAN_THIRD_DIVISION)); }
  static CLUB* winner_of(COMP* comp) {
    CUP* cup = cup_cast(comp);
    for (int i = 0; cup && cup->entries && i < cup->team_count; ++i)
      if (cup->entries[i].fate == CUP_FATE_WINNER) return cup->entries[i].club;
    return nullptr;
  }
  // The clubs of a table with one of the fates.
  static std::vector<CLUB*> with_fates(LEAGUE* league, std::initializer_list<uint8_t> fates) {
    std::vector<CLUB*> clubs;
    for (int i = 0; league && league->table && i < league->team_count; ++i)
      for (uint8_t fate : fates)
        if (league->table[i].fate == fate) clubs.push_back(league->table[i].club);
    return clubs;
  }

  // Just before the turn: every play-off over, both cups won and recorded; who is to move.
  void season_end() {
    played_ = first()->placings_done != 0;
    if (!played_) return;
    ASSERT_EQ(second()->last_stage, BEL_SECOND::PLAYOFF_GROUP);
    ASSERT_EQ(third()->last_stage, BEL_THIRD::FOURTH_PLAYOFF);
    EXPECT_EQ(second()->placings_done, 1);
    EXPECT_EQ(third()->placings_done, 1);
    // The third division's title goes to the decider's winner.
    CLUB* title = winner_of(third()->get_stage(BEL_THIRD::TITLE_DECIDER));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(comp_history_find(third()->comp_record, 0), title);
    for (int32_t id : {BELGIAN_CUP, BELGIAN_SUPER_CUP}) {
      COMP* cup = comp_table_get(id);
      ASSERT_NE(cup, nullptr);
      if (dynamic_cast<NATION_CUP*>(cup)->shelved()) continue;
      CLUB* winner = winner_of(cup);
      EXPECT_NE(winner, nullptr) << id;
      EXPECT_EQ(comp_history_find(cup->comp_record, 0), winner) << id;
      ++cups_won_;
    }
    down_from_first_ = with_fates(first(), {FATE_RELEGATED});
    up_from_second_ = with_fates(second(), {FATE_PROMOTED, FATE_CHAMPIONS});
    down_from_second_ = with_fates(second(), {FATE_RELEGATED});
    up_from_third_ = with_fates(third(), {FATE_PROMOTED, FATE_CHAMPIONS});
    for (CLUB* club : with_fates(third()->group(1), {FATE_PROMOTED, FATE_CHAMPIONS})) up_from_third_.push_back(club);
    EXPECT_EQ(down_from_first_.size(), 2u);
    EXPECT_EQ(up_from_second_.size(), 2u);
    EXPECT_EQ(down_from_second_.size(), up_from_third_.size());
    EXPECT_GE(down_from_second_.size(), 2u);
    up_from_fourth_.clear();
    CUP* fourth = cup_cast(third()->get_stage(BEL_THIRD::FOURTH_PLAYOFF));
    for (int i = 0; fourth && i < fourth->team_count; ++i)
      if (fourth->entries[i].fate == CUP_FATE_WINNER && fourth->entries[i].club->division != third()->comp_record)
        up_from_fourth_.push_back(fourth->entries[i].club);
    for (int32_t id : third()->directly_promoted)
      if (id >= 0) up_from_fourth_.push_back(&db_clubs[id]);
  }

  // Just after it: the moves made, every division at its size and starting again.
  void season_start() {
    const CLUB_COMP* one = record_of(BELGIAN_FIRST_DIVISION);
    const CLUB_COMP* two = record_of(BELGIAN_SECOND_DIVISION);
    const CLUB_COMP* three = record_of(BELGIAN_THIRD_DIVISION);
    EXPECT_EQ(clubs_in(one), 18);
    EXPECT_EQ(clubs_in(two), 18);
    EXPECT_EQ(clubs_in(three), 32);
    EXPECT_EQ(first()->team_count, 18);
    EXPECT_EQ(second()->team_count, 18);
    EXPECT_EQ(third()->team_count, 16);
    ASSERT_NE(third()->group(1), nullptr);
    EXPECT_EQ(third()->group(1)->team_count, 16);
    EXPECT_EQ(third()->last_stage, BEL_THIRD::GROUP_B);
    EXPECT_EQ(second()->last_stage, -1);
    for (const LEAGUE* league : {static_cast<LEAGUE*>(first()), static_cast<LEAGUE*>(second()), static_cast<LEAGUE*>(third())})
      EXPECT_EQ(league->season, current_date.year);
    if (!played_) return;
    for (CLUB* club : down_from_first_) EXPECT_EQ(club->division, two) << club->name;
    for (CLUB* club : up_from_second_) EXPECT_EQ(club->division, one) << club->name;
    for (CLUB* club : down_from_second_) EXPECT_EQ(club->division, three) << club->name;
    for (CLUB* club : up_from_third_) EXPECT_EQ(club->division, two) << club->name;
    for (CLUB* club : up_from_fourth_) EXPECT_EQ(club->division, three) << club->name;
    EXPECT_GE(up_from_fourth_.size(), 4u);
    ++seasons_;
  }

  bool played_ = false;
  int seasons_ = 0, cups_won_ = 0;
  std::vector<CLUB*> down_from_first_, up_from_second_, down_from_second_, up_from_third_, up_from_fourth_;
};

TEST_F(BelgiumSeasonsTest, TwoSeasonsOfThePyramidAndItsCups) {
  new_nation_game("Belgium", false);
  ASSERT_NE(third(), nullptr);
  std::set<std::tuple<int32_t, int16_t, int16_t>> busy;
  std::set<int32_t> stages_played;
  test::SEASON_WATCH watch;
  watch.before_turn = [this] { season_end(); };
  watch.after_turn = [this] { season_start(); };
  watch.played = [&](const FIXTURE& f) {
    const std::vector<int32_t> comps = belgian();
    if (std::find(comps.begin(), comps.end(), f.comp_id) == comps.end()) return;
    stages_played.insert(f.comp_id * 100 + static_cast<int8_t>(f.stage_index));
    for (const CLUB* club : {f.home, f.away})
      EXPECT_TRUE(busy.insert({club->id, f.year, f.day}).second) << club->name << " twice on " << f.day;
  };
  test::play_seasons(default_nation, 2, 800, watch);
  EXPECT_EQ(seasons_, 2);
  EXPECT_GE(cups_won_, 3);
  // Every stage with fixtures played: the groups and the play-offs of both divisions.
  for (int stage : {-1, BEL_SECOND::PLAYOFF_GROUP})
    EXPECT_TRUE(stages_played.count(BELGIAN_SECOND_DIVISION * 100 + stage)) << stage;
  for (int stage : {-1, 0, BEL_THIRD::TITLE_DECIDER, BEL_THIRD::PROMOTION_PLAYOFF, BEL_THIRD::FOURTH_PLAYOFF})
    EXPECT_TRUE(stages_played.count(BELGIAN_THIRD_DIVISION * 100 + stage)) << stage;
  test::take_message_boxes();
}

// The Belgian matches of the first day on which a run played any (the pairings arranged before the
// save point).
std::set<std::tuple<int32_t, int32_t, int32_t, int16_t>> belgian_matches_of_first_day(const test::PLAY_ON& run) {
  const std::vector<int32_t> comps = belgian();
  std::set<std::tuple<int32_t, int32_t, int32_t, int16_t>> matches;
  int first_day = -1;
  for (const test::PLAY_ON::MATCH& m : run.matches) {
    if (std::find(comps.begin(), comps.end(), m.comp_id) == comps.end()) continue;
    if (first_day < 0) first_day = m.year * 400 + m.day;
    if (m.year * 400 + m.day == first_day) matches.insert({m.comp_id, m.home_id, m.away_id, m.day});
  }
  return matches;
}

std::string pyramid_state() {
  return test::stages_state(BELGIAN_SECOND_DIVISION) + test::stages_state(BELGIAN_THIRD_DIVISION);
}

// Saved as the play-offs begin, the game keeps them: the loaded game finds the stages as they
// were, plays the same first matches of them and plays them on to the season's end.
TEST_F(BelgiumSeasonsTest, AGameSavedDuringThePlayOffsPlaysOnAsItWould) {
  new_nation_game("Belgium", false);
  test::SEASON_WATCH watch;
  watch.stop = [] {
    const BEL_THIRD* thd = dynamic_cast<BEL_THIRD*>(league_of(BELGIAN_THIRD_DIVISION));
    return thd && thd->last_stage == BEL_THIRD::FOURTH_PLAYOFF;
  };
  test::play_seasons(default_nation, 2, 500, watch);
  ASSERT_EQ(third()->last_stage, BEL_THIRD::FOURTH_PLAYOFF);
  EXPECT_EQ(second()->last_stage, BEL_SECOND::PLAYOFF_GROUP);
  test::PLAY_ON unsaved, loaded;
  ASSERT_TRUE(test::play_on_after_load(3 * 42, 23, pyramid_state, unsaved, loaded));
  EXPECT_EQ(loaded.start_state, unsaved.start_state);
  EXPECT_EQ(belgian_matches_of_first_day(loaded), belgian_matches_of_first_day(unsaved));
  EXPECT_FALSE(belgian_matches_of_first_day(loaded).empty());
  EXPECT_EQ(third()->placings_done, 1);
  EXPECT_EQ(second()->placings_done, 1);
  EXPECT_FALSE(loaded.club_twice_a_day(belgian()));
  test::take_message_boxes();
}

}  // namespace
