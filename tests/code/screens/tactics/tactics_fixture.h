// A game on the small world with a human manager at an English club seated at PC 0, its squad
// filled, a private tactic folder, and the message and file screens replaced by recorders.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "code/game/hooks.h"
#include "tests/code/game/whole_game_fixture.h"
#include "tests/support/screen_harness.h"

struct CLUB;
struct STAFF;
struct TACTICS_SCREEN_DATA;

namespace test {

// What the tactics screen asked of the message and file screens.
struct TACTICS_DIALOG {
  std::string title, subtitle, text, folder, extension, name;
  int mode = 0;
  int32_t code = 0;
};

class TacticsScreenTest : public WholeGameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Manager i (0 or 1) runs the club; manager 0 is seated at PC 0.
  STAFF* take_club(int i, CLUB* club);
  // Every tactic slot of the manager keeps its files in the folder.
  void give_folder(STAFF* manager, const std::string& folder);
  // Two English league clubs: the sides of the first league fixture ahead.
  static std::vector<CLUB*> english_clubs();
  // The club's first 20 players as its squad rows.
  static void fill_squad(CLUB* club);

  // The current screen's data.
  static TACTICS_SCREEN_DATA& data();
  // The tactics handler with the command as if its object had been clicked.
  static int32_t press(int32_t command);
  // The handler called as a closing dialog leaves it: the code and the answer (a path is copied).
  static int32_t answer(int32_t code, intptr_t value);
  static int32_t answer_path(int32_t code, const std::string& path);
  // Takes the dialog on top off the list as the screen loop does when it closes (its cells freed).
  static void close_dialog();
  // Draws the current screen afresh.
  void draw();
  bool shows(const std::string& text);

  static std::vector<TACTICS_DIALOG> dialogs;
  ScreenHarness harness_;
  GAME_HOOKS saved_hooks_;
  STAFF* managers_[2] = {};
  CLUB* kept_clubs_[2] = {};
  STAFF* kept_managers_[2] = {};
  std::string folder_;
};

}  // namespace test
