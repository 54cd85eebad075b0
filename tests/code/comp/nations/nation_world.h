#pragma once
// A new game on the small world with one nation in the foreground (with or without its extra
// leagues, selection flag 0x4), for the tests of every nation's classes.
#include <gtest/gtest.h>

#include "code/comp/league.h"
#include "code/database/named_indexes.h"
#include "code/game/modules.h"
#include "tests/code/game/whole_game_fixture.h"

namespace test {

class NationWorldTest : public WholeGameTest {
 protected:
  static constexpr uint8_t EXTRA_LEAGUES = 0x4;

  // The nation (by its name in the world) as the default nation, then the new game.
  void new_nation_game(const char* nation, bool extra_leagues) {
    select(nation);
    if (extra_leagues) default_nation->flags |= EXTRA_LEAGUES;
    ASSERT_EQ(new_game(0), 1);
    extra_ = extra_leagues;
  }

  // The record and the running league of a division by its named index.
  static CLUB_COMP* record_of(int32_t index) { return &db_club_comps[index]; }
  static LEAGUE* division(int32_t index) { return league_of(index); }
  // The clubs whose division is the record.
  static int clubs_in(const CLUB_COMP* division) {
    int n = 0;
    for (int32_t i = 0; i < db_club_count; ++i) n += db_clubs[i].division == division ? 1 : 0;
    return n;
  }

  bool extra_ = false;
};

}  // namespace test
