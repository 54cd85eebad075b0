// A game on the small world with a human manager at an English club seated at PC 0, for the
// profile screen's tests: opening through a person link, drawing and reading what was drawn.
#pragma once
#include <string>
#include <vector>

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
  // The area of the first object that shows the text (-1 none), and its column's texts row by row.
  int16_t area_of(const std::string& text);
  std::vector<std::string> column(int16_t area, int c) { return harness_.area_column(area, c); }
  // The object in the area at the row and column (-1 none).
  int16_t object_at(int16_t area, int column, int row);
  // The row of the first label (column 0) of the area that reads so; -1 none.
  int label_row(int16_t area, const std::string& label);

  ScreenHarness harness_;
  GAME_HOOKS saved_hooks_;
  STAFF* manager_ = nullptr;
  CLUB* club_ = nullptr;
  STAFF* kept_manager_ = nullptr;
};

}  // namespace test
