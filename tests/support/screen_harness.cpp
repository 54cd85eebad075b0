// Headless screens: the fake clock, the test screens' callbacks one set per registry slot,
// scripted mouse and key input, and the harness that turns the screen loop.
#include "tests/support/screen_harness.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "framework/area.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "platform/input.h"
#include "platform/system.h"
#include "tests/support/graphics_env.h"

namespace test {

namespace {
// ---- the fake clock ----
uint32_t fake_now = 100000;
uint32_t read_fake_clock() { return fake_now; }

// ---- callbacks of the test screens: one set of distinct functions per registry slot ----
constexpr int max_test_screens = 64;
TestScreen* registry[max_test_screens] = {};

// A screen destroyed while still on a list does nothing (and answers 0).
template <int N>
struct Trampolines {
  static void draw() {
    if (registry[N]) registry[N]->on_draw();
  }
  static int32_t handle(int16_t event) { return registry[N] ? registry[N]->on_handle(event) : 0; }
  static void leave() {
    if (registry[N]) registry[N]->on_leave();
  }
  static void close() {
    if (registry[N]) registry[N]->on_close();
  }
};

struct CALLBACK_SET {
  SCREEN_CALLBACK draw;
  SCREEN_HANDLER handle;
  SCREEN_CALLBACK leave;
  SCREEN_CALLBACK close;
};

template <int... N>
constexpr std::array<CALLBACK_SET, sizeof...(N)> make_callbacks(std::integer_sequence<int, N...>) {
  return {CALLBACK_SET{&Trampolines<N>::draw, &Trampolines<N>::handle, &Trampolines<N>::leave,
                       &Trampolines<N>::close}...};
}

const std::array<CALLBACK_SET, max_test_screens> callbacks =
    make_callbacks(std::make_integer_sequence<int, max_test_screens>{});

char control_character(int virtual_key) {
  switch (virtual_key) {
    case platform::vk_back: return 8;
    case platform::vk_tab: return 9;
    case platform::vk_return: return 13;
    case platform::vk_escape: return 27;
    default: return 0;
  }
}

std::vector<platform::InputEvent> queued;

template <typename F>
void queue_event(platform::InputKind kind, F&& fill) {
  platform::InputEvent e;
  e.kind = kind;
  fill(e);
  queued.push_back(e);
}
}  // namespace

// ---- TestScreen ----

TestScreen::TestScreen() : slot_(-1) {
  for (int i = 0; i < max_test_screens; ++i)
    if (!registry[i]) {
      registry[i] = this;
      slot_ = i;
      break;
    }
  if (slot_ < 0) ADD_FAILURE() << "more than " << max_test_screens << " test screens at once";
}

TestScreen::~TestScreen() {
  if (slot_ >= 0) registry[slot_] = nullptr;
}

SCREEN_CALLBACK TestScreen::draw_callback() const { return callbacks[slot_].draw; }
SCREEN_HANDLER TestScreen::handle_callback() const { return callbacks[slot_].handle; }
SCREEN_CALLBACK TestScreen::leave_callback() const { return callbacks[slot_].leave; }
SCREEN_CALLBACK TestScreen::close_callback() const { return callbacks[slot_].close; }

void TestScreen::on_draw() {
  ++draws;
  if (draw) draw();
}

int32_t TestScreen::on_handle(int16_t event) {
  events.push_back(event);
  returning_flags.push_back(screen_manager.returning);
  return handle ? handle(event) : 0;
}

void TestScreen::on_leave() {
  ++leaves;
  if (leave) leave();
}

void TestScreen::on_close() {
  ++closes;
  if (close) close();
}

// ---- ScreenHarness ----

ScreenHarness::ScreenHarness(bool with_graphics) {
  if (with_graphics) {
    message_box_set_headless(true);
    graphics_ = std::make_unique<ScopedGraphics>();
    EXPECT_TRUE(graphics_->ok()) << "the graphics (and the fonts of the sample data) could not be set up";
  }
  fake_now = 100000;
  platform::set_clock_source(read_fake_clock);
  screen_manager.reset_all();
  queued.clear();
  platform::InputEvent drained;
  while (platform::poll_input(drained)) {
  }
  reset_input_state();
  pump_time = static_cast<int32_t>(fake_now);
  current_scroll_bar = nullptr;
  animate_second_time = animate_tenth_time = static_cast<int32_t>(fake_now);
  message_box_log().clear();
}

// The test's screens may be gone already: everything is freed without calling them.
ScreenHarness::~ScreenHarness() {
  screen_manager.reset_all();
  queued.clear();
  platform::set_clock_source(nullptr);
}

uint32_t ScreenHarness::now() const { return fake_now; }

void ScreenHarness::advance(uint32_t ms) { fake_now += ms; }

int ScreenHarness::push(TestScreen& screen, bool must_see, bool with_close) {
  return screen_manager.add_screen(screen.draw_callback(), screen.handle_callback(), must_see,
                                   screen.leave_callback(),
                                   with_close ? screen.close_callback() : nullptr);
}

void ScreenHarness::begin() {
  screen_manager.monitor_begin();
  running_ = true;
  ended_ = false;
}

void ScreenHarness::flush_input() {
  for (const auto& event : queued) platform::push_input(event);
  queued.clear();
  // Ends this pump's events: anything pushed later waits for the next turn.
  platform::push_input(platform::InputEvent{});
}

bool ScreenHarness::turn() {
  flush_input();
  ended_ = screen_manager.monitor_turn();
  return ended_;
}

bool ScreenHarness::run(int limit) {
  for (int i = 0; i < limit && !ended_; ++i) turn();
  return ended_;
}

bool ScreenHarness::end() {
  running_ = false;
  return screen_manager.monitor_end();
}

int16_t ScreenHarness::last_event() const { return screen_manager.last_event(); }

void ScreenHarness::move(int x, int y) {
  queue_event(platform::InputKind::mouse_move, [=](platform::InputEvent& e) {
    e.x = x;
    e.y = y;
  });
}

void ScreenHarness::press(int button) {
  queue_event(platform::InputKind::button_down, [=](platform::InputEvent& e) { e.button = button; });
}

void ScreenHarness::release(int button) {
  queue_event(platform::InputKind::button_up, [=](platform::InputEvent& e) { e.button = button; });
}

void ScreenHarness::key_down(int virtual_key) {
  queue_event(platform::InputKind::key_down, [=](platform::InputEvent& e) {
    e.virtual_key = virtual_key;
    e.character = control_character(virtual_key);
  });
}

void ScreenHarness::text(const std::string& characters) {
  queue_event(platform::InputKind::text, [&](platform::InputEvent& e) { e.text = characters; });
}

void ScreenHarness::wheel(int delta) {
  queue_event(platform::InputKind::wheel, [=](platform::InputEvent& e) { e.wheel_delta = delta; });
}

int16_t ScreenHarness::click(int x, int y, int button) {
  move(x, y);
  press(button);
  turn();
  release(button);
  return last_event();
}

int16_t ScreenHarness::drag(int x1, int y1, int x2, int y2, int button) {
  move(x1, y1);
  press(button);
  turn();
  move(x2, y2);
  turn();
  release(button);
  turn();
  return last_event();
}

int16_t ScreenHarness::find_code(int32_t code, intptr_t data) {
  DISPLAY& d = display();
  for (int16_t i = 0; i < d.object_count; ++i) {
    const GUIO& o = d.object_table[i];
    if (o.code == code && (data == -1 || o.data == data)) return i;
  }
  return -1;
}

int16_t ScreenHarness::click_object(int16_t index, int button) {
  const GUIO& o = object(index);
  return click((o.x1 + o.x2) / 2, (o.y1 + o.y2) / 2, button);
}

void ScreenHarness::press_key(int virtual_key) {
  key_down(virtual_key);
  turn();
}

void ScreenHarness::type(const std::string& characters) {
  for (char c : characters) {
    text(std::string(1, c));
    turn();
  }
}

DISPLAY& ScreenHarness::display() { return *screen_manager.local_display; }

int16_t ScreenHarness::find_object(const std::string& text) {
  DISPLAY& d = display();
  for (int16_t i = 0; i < d.object_count; ++i)
    if (text == guio_get_attributes(d.object_table[i]).text) return i;
  return -1;
}

std::vector<std::string> ScreenHarness::area_column(int16_t area, int c) {
  DISPLAY& d = display();
  std::vector<std::string> texts;
  for (int16_t i = 0; i < d.object_count; ++i) {
    const GUIO* o = d.object(i);
    if (!o || o->area != area || o->column != c) continue;
    if (texts.size() <= static_cast<size_t>(o->row)) texts.resize(static_cast<size_t>(o->row) + 1);
    texts[static_cast<size_t>(o->row)] = o->text;
  }
  return texts;
}

GUIO& ScreenHarness::object(int16_t index) {
  EXPECT_TRUE(index >= 0 && index < display().object_count) << "no object " << index;
  return display().object_table[index >= 0 && index < display_max_objects ? index : 0];
}

uint16_t ScreenHarness::pixel(int x, int y) const { return graphics_read_pixel(x, y); }

}  // namespace test
