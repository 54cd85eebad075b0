#pragma once
// A new game on the small world with England in the foreground, with or without its extra
// leagues (the conference and the FA trophy), for the tests of England's classes.
#include "tests/code/comp/nations/nation_world.h"

namespace test {

class EnglandWorldTest : public NationWorldTest {
 protected:
  void new_england_game(bool extra_leagues) { new_nation_game("England", extra_leagues); }
};

}  // namespace test
