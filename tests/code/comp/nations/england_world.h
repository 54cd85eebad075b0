#pragma once
// A new game on the small world with England in the foreground, with or without its extra
// leagues (the conference and the FA trophy), for the tests of England's classes.
#include <gtest/gtest.h>

#include "code/comp/league.h"
#include "code/database/named_indexes.h"
#include "code/game/modules.h"
#include "tests/code/game/whole_game_fixture.h"

namespace test {

class EnglandWorldTest : public WholeGameTest {
 protected:
  static constexpr uint8_t EXTRA_LEAGUES = 0x4;

  void new_england_game(bool extra_leagues) {
    select("England");
    if (extra_leagues) default_nation->flags |= EXTRA_LEAGUES;
    ASSERT_EQ(new_game(0), 1);
    extra_ = extra_leagues;
  }

  // The record and the running league of a division by its named index.
  static CLUB_COMP* record_of(int32_t index) { return &db_club_comps[index]; }
  static LEAGUE* division(int32_t index) { return league_of(index); }

  bool extra_ = false;
};

}  // namespace test
