// France over two whole seasons of the game's loop on the small world from season 2001: the first
// division of 18 becomes 20 and the three leagues keep 20 each after every season change, the
// pools' fixtures are played each season, the three cups reach a winner the history records and
// start again, and no side plays twice on one day. A game saved mid-season plays on as it would
// have, its pool fixtures among its matches.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/cup.h"
#include "code/comp/fixture.h"
#include "code/comp/nations/france/france.h"
#include "code/comp/nations/france/france_cups.h"
#include "tests/code/comp/nations/nation_world.h"
#include "tests/support/season_run.h"
#include "tests/support/test_env.h"

namespace {

using namespace named_index;

const int32_t* const LEAGUES[] = {&FRENCH_FIRST_DIVISION, &FRENCH_SECOND_DIVISION, &FRENCH_NATIONAL};
const int32_t* const CUPS[] = {&FRENCH_CUP, &FRENCH_LEAGUE_CUP, &FRENCH_CHAMPIONS_TROPHY};
const int32_t* const POOLS[] = {&FRENCH_CFA, &FRENCH_LOWER_DIVISION};

bool one_of(const CLUB_COMP* comp, const int32_t* const* indexes, int count) {
  for (int i = 0; i < count; ++i)
    if (comp && comp->id == *indexes[i]) return true;
  return false;
}
bool french(const CLUB_COMP* comp) {
  return one_of(comp, LEAGUES, 3) || one_of(comp, CUPS, 3) || one_of(comp, POOLS, 2);
}

CLUB* cup_winner(const CUP* cup) {
  for (int i = 0; cup && cup->entries && i < cup->team_count; ++i)
    if (cup->entries[i].fate == CUP_FATE_WINNER) return cup->entries[i].club;
  return nullptr;
}

class FranceSeasonsTest : public test::NationWorldTest {
 protected:
  // Just before the turn: the leagues are finished, each cup has its winner in the history.
  void season_end() {
    for (const int32_t* index : LEAGUES) EXPECT_TRUE(division(*index)->is_finished(1, 1)) << *index;
    for (const int32_t* index : CUPS) {
      CUP* cup = cup_cast(comp_table_get(*index));
      ASSERT_NE(cup, nullptr) << *index;
      EXPECT_TRUE(cup->is_finished(1, 1)) << *index;
      CLUB* winner = cup_winner(cup);
      EXPECT_NE(winner, nullptr) << *index;
      EXPECT_EQ(comp_history_find(cup->comp_record, 0), winner) << *index;
    }
  }

  // Just after it: 20 clubs in each league over 38 days, every competition in its new season.
  void season_start() {
    for (const int32_t* index : LEAGUES) {
      LEAGUE* league = division(*index);
      EXPECT_EQ(league->team_count, 20) << *index;
      EXPECT_EQ(league->match_days, 38) << *index;
      EXPECT_EQ(clubs_in(record_of(*index)), 20) << *index;
      EXPECT_EQ(league->season, current_date.year) << *index;
    }
    for (const int32_t* index : CUPS) {
      CUP* cup = cup_cast(comp_table_get(*index));
      EXPECT_EQ(cup->season, current_date.year) << *index;
      EXPECT_FALSE(cup->is_finished(1, 1)) << *index;
    }
    ++turns_;
  }

  int turns_ = 0;
};

TEST_F(FranceSeasonsTest, TwoSeasonsFrom2001) {
  new_nation_game("France", false);
  ASSERT_EQ(division(FRENCH_FIRST_DIVISION)->team_count, 18);
  std::set<std::tuple<int32_t, uint8_t, int16_t, int16_t>> busy;
  std::map<int16_t, int> pool_matches, cup_matches;
  test::SEASON_WATCH watch;
  watch.before_turn = [this] { season_end(); };
  watch.after_turn = [this] { season_start(); };
  watch.played = [&](const FIXTURE& f) {
    if (!french(f.comp)) return;
    if (one_of(f.comp, POOLS, 2)) ++pool_matches[f.season];
    if (one_of(f.comp, CUPS, 3)) ++cup_matches[f.season];
    EXPECT_TRUE(busy.insert({f.home->id, f.home_first_team, f.year, f.day}).second) << f.home->name << " " << f.day;
    EXPECT_TRUE(busy.insert({f.away->id, f.away_first_team, f.year, f.day}).second) << f.away->name << " " << f.day;
  };
  ASSERT_EQ(test::play_seasons(default_nation, 2, 800, watch), 2);
  EXPECT_EQ(turns_, 2);
  // About 2,000 pool fixtures a season (a few the calendar or the reserve check dropped), and the
  // cups' 221 + 53 ties and the super cup.
  for (int16_t season : {2001, 2002}) {
    EXPECT_GT(pool_matches[season], 1500) << season;
    EXPECT_GE(cup_matches[season], 221 + 53 + 1) << season;
  }
  test::take_message_boxes();
}

// The French competitions as a loaded game must find them again.
std::string france_state() {
  std::string state;
  for (const int32_t* const* list : {LEAGUES, CUPS}) {
    for (int i = 0; i < 3; ++i) {
      COMP* comp = comp_table_get(*list[i]);
      if (!comp) continue;
      state += std::to_string(comp->season) + ":";
      for (int16_t p = 0; p < comp->participant_count(); ++p) {
        const CLUB* club = comp->participant(p);
        state += std::string(club ? club->name : "-") + "/" + std::to_string(comp->participant_state(p)) + " ";
        if (const LEAGUE* table = league_cast(comp)) state += std::to_string(table->table[p].total.points) + " ";
      }
      state += "\n";
    }
  }
  return state;
}

TEST_F(FranceSeasonsTest, AGameSavedMidSeasonPlaysOnWithItsPoolFixtures) {
  new_nation_game("France", false);
  test::play_slots(3 * 80, {});
  ASSERT_GT(division(FRENCH_FIRST_DIVISION)->table[0].total.played, 0);
  test::PLAY_ON unsaved, loaded;
  ASSERT_TRUE(test::play_on_after_load(3 * 30, 41, france_state, unsaved, loaded));
  EXPECT_EQ(loaded.start_state, unsaved.start_state);
  EXPECT_EQ(loaded.results, unsaved.results);
  EXPECT_EQ(loaded.state, unsaved.state);
  // The loaded game's pools are rebuilt and its filed pool fixtures are played into them.
  auto* first = dynamic_cast<FRA_FIRST*>(division(FRENCH_FIRST_DIVISION));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(comp_table_get(FRENCH_CFA), first->cfa_pool);
  EXPECT_EQ(comp_table_get(FRENCH_LOWER_DIVISION), first->lower_pool);
  int pool_matches = 0;
  for (const test::PLAY_ON::MATCH& m : loaded.matches) pool_matches += m.comp_id == FRENCH_CFA || m.comp_id == FRENCH_LOWER_DIVISION;
  EXPECT_GT(pool_matches, 100);
  EXPECT_FALSE(loaded.club_twice_a_day({FRENCH_FIRST_DIVISION, FRENCH_SECOND_DIVISION, FRENCH_NATIONAL}));
  test::take_message_boxes();
}

}  // namespace
