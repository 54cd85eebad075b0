// The training screen's tests on a new game of the small world: the last human manager runs an
// English club from this PC with a private training folder, the screen is opened from the club
// screen's Training tab, and the message and file screens are replaced by recorders.
#pragma once
#include <string>
#include <vector>

#include "code/database/game_services.h"
#include "code/screens/club/club_screen.h"
#include "code/screens/training/parts.h"
#include "code/screens/training/training_screens.h"
#include "code/training/training_edit_session.h"
#include "code/training/training_view.h"
#include "tests/code/screens/club/club_screen_fixture.h"

namespace test {

// What the screen asked of the message and file screens.
struct TRAINING_DIALOG {
  std::string title, subtitle, text, folder, name;
  int mode = 0;
  int32_t request = 0;
};

class TrainingScreenTest : public ClubScreenTest {
 protected:
  TrainingScreenTest();
  ~TrainingScreenTest() override;

  // His club's screen, then its Training tab; the training screen is on top.
  void open_training();
  TRAINING_EDIT_SESSION& session() { return *training_screens_session(); }
  // The squad players who train (not the temporary ones) in squad order.
  std::vector<STAFF*> squad() const;
  // The names (style 3) in the player list, top to bottom.
  std::vector<std::string> listed_names();
  // Clicks the object through a turn of the screen loop (which acts on the result), then draws.
  void click(int32_t code, intptr_t data = INTPTR_MIN);
  // A player's name dropped on an object; the handler's result, then a drawing.
  int32_t drop_player(STAFF* player, int16_t target);
  // The handler called as a closing message or file screen leaves it (a path is copied).
  int32_t answer(int32_t request, intptr_t value);
  int32_t answer_path(int32_t request, const std::string& path);
  // Whether an object shows the text and carries a command (an active item).
  bool active(const std::string& text);
  // A path in his training folder.
  std::string file(const std::string& name) const { return folder_.path() + "/" + name; }
  // The player counts as out injured.
  static void injure(STAFF* player);

  static std::vector<TRAINING_DIALOG> dialogs;
  CLUB* club_ = nullptr;
  TempFolder folder_;
  GAME_HOOKS kept_hooks_;
  int (*kept_injury_state_)(const STAFF*) = nullptr;
};

}  // namespace test
