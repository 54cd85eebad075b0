#pragma once
// A user at the game's window, for tests that run the whole game in a process of their own (a
// death test's child): every time the screen loop has nothing left to do, the user takes the next
// step of a script as soon as the screen shows what the step waits for — clicks an object found by
// its text or command code, types, presses keys. The clock is the test's and moves on with every
// wait, so the timed parts of the game (the Continue countdown, a PC left alone) pass at once.
// Each step first saves the screen as <name>_<step>.png in $KZ_SCREENSHOT_DIR.
//
// A step that never comes, an error box, or the game returning ends the process with a code other
// than 0 and a note on standard error of what the screen showed; the script's last step must end
// the game (Exit Game), which ends the process with 0.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace test {

class ScriptedUser {
 public:
  explicit ScriptedUser(std::string name);

  // Waits for an object showing the text (blanks around it ignored; pop-up items too) and clicks it.
  ScriptedUser& click(const std::string& text);
  // Waits for an object showing the text and moves the pointer onto it without clicking (a
  // sub-menu item opens its sub-menu after the menu's delay).
  ScriptedUser& point_at(const std::string& text);
  // The same for a text known only while the game runs (the function gives it at each wait).
  ScriptedUser& click_text(std::function<std::string()> text, const std::string& what);
  // Waits for an object with the command code and clicks the first one.
  ScriptedUser& click_code(int32_t code, const std::string& what);
  // Waits for an object with the command code (and the data word, unless -1) and drags it with the
  // button (0 left, 1 right) onto the point the function gives: press, move and release at three
  // waits of the loop.
  ScriptedUser& drag_code(int32_t code, intptr_t data, std::function<std::pair<int, int>()> to, int button,
                          const std::string& what);
  // Clicks the point of the window (a picture, the intro: no object needed).
  ScriptedUser& click_at(std::function<std::pair<int, int>()> at, const std::string& what);
  ScriptedUser& click_at(int x, int y, const std::string& what);
  // Clicks the left button once while the game is busy and no screen loop waits (a match day in
  // the background): the click is made the first time the game reads the clock while the
  // condition holds; the script goes on with its next step meanwhile.
  ScriptedUser& click_while_busy(const std::string& what, std::function<bool()> condition);
  // Types the characters, or presses a key (platform virtual-key code), into the screen; each
  // waits until a screen shows (the screen loop runs).
  ScriptedUser& type(const std::string& characters);
  ScriptedUser& key(int virtual_key, const std::string& what);
  // Waits until the condition holds.
  ScriptedUser& wait(const std::string& what, std::function<bool()> condition);
  // Until the condition holds, clicks the first of the texts the screen shows (the way on at each
  // stop of the running game), one click a wait.
  ScriptedUser& play_on(const std::string& what, std::function<bool()> condition,
                        std::vector<std::string> ways_on);
  // The same while the game also gets on between the clicks (a live match that plays): the step's
  // waits count again from nothing whenever `progress` gives another value.
  ScriptedUser& play_on(const std::string& what, std::function<bool()> condition, std::vector<std::string> ways_on,
                        std::function<int64_t()> progress);

  // Starts the game with the command line and runs it with this user at the window; never returns.
  [[noreturn]] void play(const std::string& command_line);

  struct STEP {
    std::string what;
    std::function<bool()> ready;  // the step may be taken
    std::function<bool()> act;    // takes it; false: the step goes on at the next wait
  };

 private:
  std::string name_;
  std::vector<STEP> steps_;
};

// The middle of the first visible clickable object with the command code (and the data word,
// unless -1); false when there is none.
bool object_centre(int32_t code, intptr_t data, int* x, int* y);

// Whether an object of the local display shows the text (blanks around it ignored).
bool screen_shows(const std::string& text);

}  // namespace test
