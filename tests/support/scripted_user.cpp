// The scripted user: steps taken at the screen loop's waits, clicks found by text or code, typed
// keys, screenshots, and a process that ends with a note on whatever went wrong.
#include "tests/support/scripted_user.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "code/game/game.h"
#include "framework/area.h"
#include "framework/display.h"
#include "framework/guio.h"
#include "framework/message_box.h"
#include "framework/scrman.h"
#include "platform/input.h"
#include "platform/system.h"
#include "tests/support/graphics_env.h"

namespace test {

namespace {
// Test time that each wait of the loop moves on.
constexpr uint32_t WAIT_MS = 100;
// Waits one step may take (five minutes of test time) before the script gives up.
constexpr int STEP_WAITS = 3000;

uint32_t test_clock = 100000;

struct RUN {
  std::string name;
  std::vector<ScriptedUser::STEP> steps;
  size_t next = 0;
  int waits = 0;
  int shots = 0;
  bool release_due = false;
  std::function<bool()> busy_click = nullptr;  // a click to make as soon as this holds
};
RUN* run = nullptr;

void push(platform::InputEvent event) { platform::push_input(event); }

void push_button(platform::InputKind kind, int button = 0) {
  platform::InputEvent e;
  e.kind = kind;
  e.button = button;
  push(e);
}

// The game reads the clock at every pass of its message pump, busy or waiting: a click armed for
// a busy moment is made there, press and release together.
uint32_t read_test_clock() {
  if (run && run->busy_click && run->busy_click()) {
    run->busy_click = nullptr;
    push_button(platform::InputKind::button_down);
    push_button(platform::InputKind::button_up);
  }
  return test_clock;
}

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

DISPLAY& local() { return *screen_manager.local_display; }

// Whether the object can be seen: a free object, or an item of a shown area.
bool visible(const DISPLAY& d, const GUIO& o) { return o.area == -1 || d.area_table[o.area].shown; }

// The first visible object that can be clicked and matches.
int16_t find_clickable(const std::function<bool(const GUIO&)>& matches) {
  DISPLAY& d = local();
  for (int16_t i = 0; i < d.object_count; ++i) {
    const GUIO& o = d.object_table[i];
    if ((o.flags & guio_clickable) && (o.code || o.popup_area != -1) && visible(d, o) && matches(o)) return i;
  }
  return -1;
}

int16_t find_text(const std::string& text) {
  return find_clickable([&text](const GUIO& o) { return trimmed(guio_get_attributes(o).text) == text; });
}

void move_to(int x, int y) {
  platform::InputEvent move;
  move.kind = platform::InputKind::mouse_move;
  move.x = x;
  move.y = y;
  push(move);
}

void click_point(int x, int y) {
  move_to(x, y);
  push_button(platform::InputKind::button_down);
  run->release_due = true;
}

void click_object(int16_t index) {
  const GUIO& o = local().object_table[index];
  click_point((o.x1 + o.x2) / 2, (o.y1 + o.y2) / 2);
}

// Keys and typing reach a screen only while the screen loop runs (not during the intro).
bool screens_show() { return screen_manager.running != 0; }

[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "%s: %s\nThe screen shows:", run ? run->name.c_str() : "?", why.c_str());
  DISPLAY& d = local();
  for (int16_t i = 0; i < d.object_count; ++i) {
    const std::string text = trimmed(guio_get_attributes(d.object_table[i]).text);
    if (!text.empty()) std::fprintf(stderr, " [%s]", text.c_str());
  }
  std::fprintf(stderr, "\n");
  std::fflush(stderr);
  std::exit(3);
}

int box_fails(const char* caption, const char* message) {
  fail(std::string("a message box: ") + caption + ": " + message);
}

void shot(const std::string& what) {
  char number[16];
  std::snprintf(number, sizeof number, "_%02d_", ++run->shots);
  std::string name = run->name + number;
  for (char c : what) name += (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : '_';
  save_screenshot(name);
}

// The loop's wait: the clock moves on, and the script takes its next step when it can.
void on_wait() {
  test_clock += WAIT_MS;
  if (run->release_due) {
    push_button(platform::InputKind::button_up);
    run->release_due = false;
    return;
  }
  if (run->next >= run->steps.size()) fail("the script has ended but the game goes on");
  ScriptedUser::STEP& step = run->steps[run->next];
  if (++run->waits > STEP_WAITS) fail("waited in vain for: " + step.what);
  if (!step.ready()) return;
  if (step.act()) {
    ++run->next;
    run->waits = 0;
  }
}
}  // namespace

int16_t find_code(int32_t code, intptr_t data) {
  return find_clickable([code, data](const GUIO& o) { return o.code == code && (data == -1 || o.data == data); });
}

bool object_centre(int32_t code, intptr_t data, int* x, int* y) {
  const int16_t i = find_code(code, data);
  if (i < 0) return false;
  const GUIO& o = local().object_table[i];
  *x = (o.x1 + o.x2) / 2;
  *y = (o.y1 + o.y2) / 2;
  return true;
}

bool screen_shows(const std::string& text) {
  DISPLAY& d = local();
  for (int16_t i = 0; i < d.object_count; ++i)
    if (visible(d, d.object_table[i]) && trimmed(guio_get_attributes(d.object_table[i]).text) == text) return true;
  return false;
}

ScriptedUser::ScriptedUser(std::string name) : name_(std::move(name)) {}

ScriptedUser& ScriptedUser::click(const std::string& text) {
  steps_.push_back({"click " + text, [text] { return find_text(text) >= 0; }, [text] {
                      shot(text);
                      click_object(find_text(text));
                      return true;
                    }});
  return *this;
}

ScriptedUser& ScriptedUser::point_at(const std::string& text) {
  steps_.push_back({"point at " + text, [text] { return find_text(text) >= 0; }, [text] {
                      const GUIO& o = local().object_table[find_text(text)];
                      move_to((o.x1 + o.x2) / 2, (o.y1 + o.y2) / 2);
                      return true;
                    }});
  return *this;
}

ScriptedUser& ScriptedUser::click_text(std::function<std::string()> text, const std::string& what) {
  steps_.push_back({"click " + what, [text] { return find_text(text()) >= 0; }, [text, what] {
                      shot(what);
                      click_object(find_text(text()));
                      return true;
                    }});
  return *this;
}

ScriptedUser& ScriptedUser::click_code(int32_t code, const std::string& what) {
  auto find = [code] { return find_clickable([code](const GUIO& o) { return o.code == code; }); };
  steps_.push_back({"click " + what, [find] { return find() >= 0; }, [find, what] {
                      shot(what);
                      click_object(find());
                      return true;
                    }});
  return *this;
}

ScriptedUser& ScriptedUser::drag_code(int32_t code, intptr_t data, std::function<std::pair<int, int>()> to, int button,
                                      const std::string& what) {
  auto phase = std::make_shared<int>(0);
  steps_.push_back({"drag " + what, [code, data, phase] { return *phase > 0 || find_code(code, data) >= 0; },
                    [code, data, to, button, what, phase] {
                      if (*phase == 0) {
                        shot(what);
                        const GUIO& o = local().object_table[find_code(code, data)];
                        move_to((o.x1 + o.x2) / 2, (o.y1 + o.y2) / 2);
                        push_button(platform::InputKind::button_down, button);
                      } else if (*phase == 1) {
                        const std::pair<int, int> point = to();
                        move_to(point.first, point.second);
                      } else {
                        push_button(platform::InputKind::button_up, button);
                        *phase = 0;
                        return true;
                      }
                      ++*phase;
                      return false;
                    }});
  return *this;
}

ScriptedUser& ScriptedUser::click_at(std::function<std::pair<int, int>()> at, const std::string& what) {
  steps_.push_back({"click " + what, [] { return true; }, [at, what] {
                      shot(what);
                      const std::pair<int, int> point = at();
                      click_point(point.first, point.second);
                      return true;
                    }});
  return *this;
}

ScriptedUser& ScriptedUser::click_at(int x, int y, const std::string& what) {
  steps_.push_back({"click " + what, [] { return true; }, [x, y, what] {
                      shot(what);
                      click_point(x, y);
                      return true;
                    }});
  return *this;
}

ScriptedUser& ScriptedUser::click_while_busy(const std::string& what, std::function<bool()> condition) {
  steps_.push_back({"click while " + what, [] { return true; }, [condition] {
                      run->busy_click = condition;
                      return true;
                    }});
  return *this;
}

ScriptedUser& ScriptedUser::type(const std::string& characters) {
  // One character a wait, as a person types: each reaches the screen before the next.
  auto typed = std::make_shared<size_t>(0);
  steps_.push_back({"type " + characters, screens_show, [characters, typed] {
                      if (characters.empty()) return true;
                      platform::InputEvent e;
                      e.kind = platform::InputKind::text;
                      e.text = std::string(1, characters[*typed]);
                      push(e);
                      return ++*typed == characters.size();
                    }});
  return *this;
}

ScriptedUser& ScriptedUser::key(int virtual_key, const std::string& what) {
  steps_.push_back({"press " + what, screens_show, [virtual_key] {
                      platform::InputEvent e;
                      e.kind = platform::InputKind::key_down;
                      e.virtual_key = virtual_key;
                      e.character = virtual_key == platform::vk_tab ? 9 : virtual_key == platform::vk_return ? 13 : 0;
                      push(e);
                      return true;
                    }});
  return *this;
}

ScriptedUser& ScriptedUser::wait(const std::string& what, std::function<bool()> condition) {
  steps_.push_back({"wait for " + what, condition, [what] {
                      shot(what);
                      return true;
                    }});
  return *this;
}

ScriptedUser& ScriptedUser::play_on(const std::string& what, std::function<bool()> condition,
                                    std::vector<std::string> ways_on) {
  return play_on(what, std::move(condition), std::move(ways_on), [] { return int64_t{0}; });
}

ScriptedUser& ScriptedUser::play_on(const std::string& what, std::function<bool()> condition,
                                    std::vector<std::string> ways_on, std::function<int64_t()> progress) {
  auto last = std::make_shared<int64_t>(INT64_MIN);
  steps_.push_back({"play on until " + what, [] { return true; }, [condition, ways_on, progress, last] {
                      if (condition()) return true;
                      if (const int64_t now = progress(); now != *last) {
                        *last = now;
                        run->waits = 0;
                      }
                      for (const std::string& way : ways_on) {
                        const int16_t found = find_text(way);
                        if (found < 0) continue;
                        shot(way);
                        click_object(found);
                        run->waits = 0;
                        break;
                      }
                      return false;
                    }});
  return *this;
}

void ScriptedUser::play(const std::string& command_line) {
  static RUN state;
  state = RUN{name_, steps_};
  run = &state;
  platform::set_clock_source(read_test_clock);
  if (!game_control_init(command_line.c_str())) fail("the game did not start");
  // A person is at the window: the menus wait for him, and any box is a fault of the run.
  message_box_set_headless(false);
  message_box_set_drawn(box_fails);
  screen_manager.idle_wait = on_wait;
  game_control_run();
  fail("the game's loop returned");
}

}  // namespace test
