// A game on the small world with a human manager at an English club seated at PC 0, for the
// profile screen's tests: opening through a person link, drawing and reading what was drawn.
#pragma once
#include <string>

#include "code/game/hooks.h"
#include "tests/code/game/whole_game_fixture.h"
#include "tests/support/screen_harness.h"

struct CLUB;
struct STAFF;

namespace test {

class ProfileScreenTest : public WholeGameTest {
 protected:
  ProfileScreenTest() : harness_(false) {}
  void SetUp() override;
  void TearDown() override;

  // Follows a person link with the code as the menu bar does; true when a profile opened.
  bool follow(int32_t code, STAFF* person);
  void draw();
  // Whether an object shows the text exactly, or one holds it.
  bool shows(const std::string& text);
  bool shows_part(const std::string& text);
  // The first outfield player of an English club other than the manager's.
  STAFF* league_player();
  intptr_t cell(int n);

  ScreenHarness harness_;
  GAME_HOOKS saved_hooks_;
  STAFF* manager_ = nullptr;
  CLUB* club_ = nullptr;
  STAFF* kept_manager_ = nullptr;
};

}  // namespace test
