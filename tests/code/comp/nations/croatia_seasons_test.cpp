// Croatia over two whole seasons of the game's loop on the small world: the deciders of level
// neighbours, each season's moves (two down from the first division for the second divisions'
// champions, four up from the lower divisions in the place of the relegated), the second
// divisions split again by latitude, 16 clubs in each league after each turn, the cup won and
// recorded, no club twice a day; and a game saved during the deciders plays on as it would have.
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
#include "code/comp/nations/croatia/croatia.h"
#include "code/comp/nations/nation_clubs.h"
#include "tests/code/comp/nations/nation_world.h"
#include "tests/code/comp/nations/stages_state.h"
#include "tests/support/season_run.h"
#include "tests/support/test_env.h"

namespace {

using namespace named_index;

// The leagues' ids (known once the database is loaded).
std::vector<int32_t> leagues() { return {CROATIAN_FIRST_DIVISION, CROATIAN_A2_A_DIVISION, CROATIAN_A2_B_DIVISION}; }

std::vector<int32_t> croatian() {
  return {CROATIAN_FIRST_DIVISION, CROATIAN_A2_A_DIVISION, CROATIAN_A2_B_DIVISION, CROATIAN_CUP};
}

class CroatiaSeasonsTest : public test::NationWorldTest {
 protected:
  static CRO_DIVISION* league(int32_t id) { return dynamic_cast<CRO_DIVISION*>(division(id)); }
  static std::vector<CLUB*> with_fate(LEAGUE* table, uint8_t fate) {
    std::vector<CLUB*> clubs;
    for (int i = 0; table && table->table && i < table->team_count; ++i)
      if (table->table[i].fate == fate) clubs.push_back(table->table[i].club);
    return clubs;
  }

  void season_end() {
    played_ =
        league(CROATIAN_FIRST_DIVISION)->placings_done != 0 && league(CROATIAN_FIRST_DIVISION)->decider_pending == 0;
    if (!played_) return;
    for (int32_t id : leagues()) {
      CRO_DIVISION* l = league(id);
      ASSERT_NE(l, nullptr) << id;
      EXPECT_EQ(l->placings_done, 1) << id;
      EXPECT_EQ(l->decider_pending, 0) << id;
      EXPECT_EQ(comp_history_find(l->comp_record, 0), l->table[0].club) << id;
      if (l->last_stage == CRO_DIVISION::DECIDER_STAGE) {
        ++decider_seasons_;
        CUP* deciders = cup_cast(l->get_stage(CRO_DIVISION::DECIDER_STAGE));
        ASSERT_NE(deciders, nullptr);
        EXPECT_EQ(deciders->team_count, 2 * l->decider_count);
        for (int i = 0; i < deciders->team_count; ++i) EXPECT_NE(deciders->entries[i].fate, CUP_FATE_IN) << id;
      }
    }
    down_from_first_ = with_fate(league(CROATIAN_FIRST_DIVISION), FATE_RELEGATED);
    champions_.clear();
    relegated_.clear();
    for (int32_t id : {CROATIAN_A2_A_DIVISION, CROATIAN_A2_B_DIVISION}) {
      for (CLUB* club : with_fate(league(id), FATE_CHAMPIONS)) champions_.push_back(club);
      for (CLUB* club : with_fate(league(id), FATE_RELEGATED)) relegated_.push_back(club);
    }
    EXPECT_EQ(down_from_first_.size(), 2u);
    EXPECT_EQ(champions_.size(), 2u);
    EXPECT_EQ(relegated_.size(), 4u);
    CUP* croatian_cup = cup_cast(comp_table_get(CROATIAN_CUP));
    for (int i = 0; croatian_cup && i < croatian_cup->team_count; ++i)
      if (croatian_cup->entries[i].fate == CUP_FATE_WINNER) {
        EXPECT_EQ(comp_history_find(croatian_cup->comp_record, 0), croatian_cup->entries[i].club);
        ++cups_won_;
      }
  }

  void season_start() {
    for (int32_t id : leagues()) {
      EXPECT_EQ(clubs_in(record_of(id)), 16) << id;
      EXPECT_EQ(league(id)->team_count, 16) << id;
      EXPECT_EQ(league(id)->season, current_date.year) << id;
      EXPECT_EQ(league(id)->last_stage, -1) << id;
      EXPECT_EQ(league(id)->decider_pending, 1) << id;
    }
    // The second level split by latitude: every A2A ground south of every A2B ground.
    double southern_most = -1000, northern_least = 1000;
    for (int32_t i = 0; i < db_club_count; ++i) {
      const double latitude = nation_ground_latitude(&db_clubs[i], 0);
      if (db_clubs[i].division == record_of(CROATIAN_A2_A_DIVISION)) southern_most = std::max(southern_most, latitude);
      if (db_clubs[i].division == record_of(CROATIAN_A2_B_DIVISION))
        northern_least = std::min(northern_least, latitude);
    }
    EXPECT_LE(southern_most, northern_least);
    if (!played_) return;
    const auto second_level = [this](const CLUB* club) {
      return club->division == record_of(CROATIAN_A2_A_DIVISION) || club->division == record_of(CROATIAN_A2_B_DIVISION);
    };
    for (CLUB* club : down_from_first_) EXPECT_TRUE(second_level(club)) << club->name;
    for (CLUB* club : champions_) EXPECT_EQ(club->division, record_of(CROATIAN_FIRST_DIVISION)) << club->name;
    for (CLUB* club : relegated_) EXPECT_EQ(club->division, record_of(A_LOWER_DIVISION)) << club->name;
    ++seasons_;
  }

  bool played_ = false;
  int seasons_ = 0, cups_won_ = 0, decider_seasons_ = 0;
  std::vector<CLUB*> down_from_first_, champions_, relegated_;
};

TEST_F(CroatiaSeasonsTest, TwoSeasonsWithDecidersAndTheLowerDivisions) {
  new_nation_game("Croatia", false);
  ASSERT_NE(league(CROATIAN_FIRST_DIVISION), nullptr);
  std::set<std::tuple<int32_t, int16_t, int16_t>> busy;
  int decider_matches = 0;
  test::SEASON_WATCH watch;
  watch.before_turn = [this] { season_end(); };
  watch.after_turn = [this] { season_start(); };
  watch.played = [&](const FIXTURE& f) {
    const std::vector<int32_t> comps = croatian();
    if (std::find(comps.begin(), comps.end(), f.comp_id) == comps.end()) return;
    if (f.comp_id != CROATIAN_CUP && static_cast<int8_t>(f.stage_index) == CRO_DIVISION::DECIDER_STAGE)
      ++decider_matches;
    for (const CLUB* club : {f.home, f.away})
      EXPECT_TRUE(busy.insert({club->id, f.year, f.day}).second) << club->name << " twice on " << f.day;
  };
  test::play_seasons(default_nation, 2, 800, watch);
  EXPECT_EQ(seasons_, 2);
  EXPECT_EQ(cups_won_, 2);
  EXPECT_GT(decider_seasons_, 0);
  EXPECT_GT(decider_matches, 0);
  test::take_message_boxes();
}

std::string leagues_state() {
  std::string state;
  for (int32_t id : leagues()) {
    const CRO_DIVISION* l = dynamic_cast<CRO_DIVISION*>(league_of(id));
    state += test::stages_state(id) + std::to_string(l ? l->decider_pending : -1) + " " +
             std::to_string(l ? l->decider_count : -1) + "\n";
    for (int i = 0; l && l->table && i < l->team_count; ++i) state += std::string(l->table[i].club->name) + " ";
  }
  return state;
}

// The Croatian matches of a run: competition, clubs and day.
std::vector<std::tuple<int32_t, int32_t, int32_t, int16_t>> croatian_matches(const test::PLAY_ON& run) {
  const std::vector<int32_t> comps = croatian();
  std::vector<std::tuple<int32_t, int32_t, int32_t, int16_t>> matches;
  for (const test::PLAY_ON::MATCH& m : run.matches)
    if (std::find(comps.begin(), comps.end(), m.comp_id) != comps.end())
      matches.push_back({m.comp_id, m.home_id, m.away_id, m.day});
  return matches;
}

// Saved during the deciders, the game keeps them: the loaded game finds the stage, the decider
// count and the table as they were, plays the same matches on the same days and settles every
// table.
TEST_F(CroatiaSeasonsTest, AGameSavedDuringTheDecidersPlaysOnAsItWould) {
  new_nation_game("Croatia", false);
  test::SEASON_WATCH watch;
  watch.stop = [] {
    for (int32_t id : leagues()) {
      const CRO_DIVISION* l = dynamic_cast<CRO_DIVISION*>(league_of(id));
      if (l && l->last_stage == CRO_DIVISION::DECIDER_STAGE && l->decider_pending) return true;
    }
    return false;
  };
  test::play_seasons(default_nation, 2, 800, watch);
  ASSERT_TRUE(watch.stop());
  test::PLAY_ON unsaved, loaded;
  ASSERT_TRUE(test::play_on_after_load(3 * 14, 29, leagues_state, unsaved, loaded));
  EXPECT_EQ(loaded.start_state, unsaved.start_state);
  EXPECT_EQ(croatian_matches(loaded), croatian_matches(unsaved));
  EXPECT_FALSE(croatian_matches(loaded).empty());
  for (int32_t id : leagues()) {
    EXPECT_EQ(league(id)->decider_pending, 0) << id;
    EXPECT_EQ(league(id)->placings_done, 1) << id;
  }
  EXPECT_FALSE(loaded.club_twice_a_day(croatian()));
  test::take_message_boxes();
}

}  // namespace
