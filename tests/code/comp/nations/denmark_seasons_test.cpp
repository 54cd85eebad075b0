// Denmark over two whole seasons of the game's loop on the small world: each season's exchanges
// (two down from the premier division, three between the first and second, four between the
// second division and the pool), 12, 16 and 16 clubs after each turn, the clubs' professional
// status, the calendars of an odd and an even season, the cup won and recorded, no club twice a
// day.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/cup.h"
#include "code/comp/fixture.h"
#include "code/comp/nations/denmark/denmark.h"
#include "tests/code/comp/nations/nation_world.h"
#include "tests/support/season_run.h"
#include "tests/support/test_env.h"

namespace {

using namespace named_index;

class DenmarkSeasonsTest : public test::NationWorldTest {
 protected:
  static LEAGUE* league(int32_t id) { return division(id); }
  static std::vector<CLUB*> with_fates(LEAGUE* table, std::initializer_list<uint8_t> fates) {
    std::vector<CLUB*> clubs;
    for (int i = 0; table && table->table && i < table->team_count; ++i)
      for (uint8_t fate : fates)
        if (table->table[i].fate == fate) clubs.push_back(table->table[i].club);
    return clubs;
  }

  void season_end() {
    played_ = league(DANISH_PREMIER_DIVISION)->placings_done != 0;
    if (!played_) return;
    down_[0] = with_fates(league(DANISH_PREMIER_DIVISION), {FATE_RELEGATED});
    up_[0] = with_fates(league(DANISH_FIRST_DIVISION), {FATE_PROMOTED, FATE_CHAMPIONS});
    down_[1] = with_fates(league(DANISH_FIRST_DIVISION), {FATE_RELEGATED});
    up_[1] = with_fates(league(DANISH_SECOND_DIVISION), {FATE_PROMOTED, FATE_CHAMPIONS});
    down_[2] = with_fates(league(DANISH_SECOND_DIVISION), {FATE_RELEGATED});
    // The clubs that stay in the two upper divisions (or come down within them) turn professional.
    stayers_.clear();
    for (int32_t id : {DANISH_PREMIER_DIVISION, DANISH_FIRST_DIVISION})
      for (int i = 0; i < league(id)->team_count; ++i)
        if (league(id)->table[i].fate != FATE_RELEGATED) stayers_.push_back(league(id)->table[i].club);
    EXPECT_EQ(down_[0].size(), 2u);
    EXPECT_EQ(up_[0].size(), 2u);
    EXPECT_EQ(down_[1].size(), 3u);
    EXPECT_EQ(up_[1].size(), 3u);
    EXPECT_EQ(down_[2].size(), 4u);
    CUP* danish_cup = cup_cast(comp_table_get(DANISH_CUP));
    ASSERT_NE(danish_cup, nullptr);
    for (int i = 0; i < danish_cup->team_count; ++i)
      if (danish_cup->entries[i].fate == CUP_FATE_WINNER) {
        EXPECT_EQ(comp_history_find(danish_cup->comp_record, 0), danish_cup->entries[i].club);
        ++cups_won_;
      }
  }

  void season_start() {
    const int32_t ids[] = {DANISH_PREMIER_DIVISION, DANISH_FIRST_DIVISION, DANISH_SECOND_DIVISION};
    const int sizes[] = {12, 16, 16};
    for (int d = 0; d < 3; ++d) {
      EXPECT_EQ(clubs_in(record_of(ids[d])), sizes[d]) << d;
      EXPECT_EQ(league(ids[d])->team_count, sizes[d]) << d;
      EXPECT_EQ(league(ids[d])->season, current_date.year) << d;
    }
    if (!played_) return;
    const CLUB_COMP* pool = record_of(A_LOWER_DIVISION);
    for (CLUB* club : down_[0]) EXPECT_EQ(club->division, record_of(DANISH_FIRST_DIVISION)) << club->name;
    for (CLUB* club : up_[0]) EXPECT_EQ(club->division, record_of(DANISH_PREMIER_DIVISION)) << club->name;
    for (CLUB* club : down_[1]) EXPECT_EQ(club->division, record_of(DANISH_SECOND_DIVISION)) << club->name;
    for (CLUB* club : up_[1]) EXPECT_EQ(club->division, record_of(DANISH_FIRST_DIVISION)) << club->name;
    for (CLUB* club : down_[2]) {
      EXPECT_EQ(club->division, pool) << club->name;
      EXPECT_GE(club->professional_status, 2) << club->name;
    }
    // Four pool clubs came up in their places; the upper divisions' stayers are professional.
    int from_pool = 0;
    for (int i = 0; i < league(DANISH_SECOND_DIVISION)->team_count; ++i)
      from_pool += league(DANISH_SECOND_DIVISION)->table[i].club->last_division == pool ? 1 : 0;
    EXPECT_EQ(from_pool, 4);
    for (CLUB* club : stayers_) EXPECT_EQ(club->professional_status, 1) << club->name;
    ++seasons_;
  }

  bool played_ = false;
  int seasons_ = 0, cups_won_ = 0;
  std::vector<CLUB*> down_[3], up_[2], stayers_;
};

TEST_F(DenmarkSeasonsTest, TwoSeasonsOfThePyramidThePoolAndTheCup) {
  new_nation_game("Denmark", false);
  ASSERT_NE(league(DANISH_PREMIER_DIVISION), nullptr);
  std::set<std::tuple<int32_t, int16_t, int16_t>> busy;
  test::SEASON_WATCH watch;
  watch.before_turn = [this] { season_end(); };
  watch.after_turn = [this] { season_start(); };
  watch.played = [&](const FIXTURE& f) {
    const int32_t comps[] = {DANISH_PREMIER_DIVISION, DANISH_FIRST_DIVISION, DANISH_SECOND_DIVISION, DANISH_CUP};
    if (std::find(std::begin(comps), std::end(comps), f.comp_id) == std::end(comps)) return;
    for (const CLUB* club : {f.home, f.away})
      EXPECT_TRUE(busy.insert({club->id, f.year, f.day}).second) << club->name << " twice on " << f.day;
  };
  test::play_seasons(default_nation, 2, 800, watch);
  EXPECT_EQ(seasons_, 2);
  EXPECT_EQ(cups_won_, 2);
  test::take_message_boxes();
}

}  // namespace
