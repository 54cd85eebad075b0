// The joined PC's loop against a scripted host: the end message, one click per press, the local
// settings screen, the "Contacting Server" notice, a stalled screen asked for again, and a host
// that goes away.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "framework/display.h"
#include "framework/display_cache.h"
#include "framework/graphics.h"
#include "framework/message_box.h"
#include "framework/network_message.h"
#include "framework/screen_message_kinds.h"
#include "framework/scrman.h"
#include "tests/support/fake_network.h"
#include "tests/support/graphics_env.h"
#include "tests/support/net_env.h"
#include "tests/support/screen_harness.h"
#include "tests/support/test_env.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct BUTTON {
  int16_t x1, y1, x2, y2;
  const char* text;
  int32_t code;
};

Bytes bytes_of(const NETWORK_MESSAGE& m) { return Bytes(m.data, m.data + m.length); }

Bytes header(int16_t objects, int16_t areas = 0) {
  NETWORK_MESSAGE m(100);
  m.put_byte(message_screen_header);
  m.put_text("");
  m.put_byte(1);
  m.put_int16(areas);
  m.put_int16(objects);
  m.put_byte(0);
  m.put_int16(-1);
  return bytes_of(m);
}

Bytes buttons(const std::vector<BUTTON>& list) {
  NETWORK_MESSAGE m(2000);
  m.put_byte(message_objects);
  for (const BUTTON& b : list) {
    m.put_int32(0x1 | 0x8 | 0x10 | 0x20 | 0x40 | 0x4000 | 0x10000 | 0x40000);
    m.put_int32(guio_clickable);
    for (int16_t v : {b.x1, b.y1, b.x2, b.y2}) m.put_int16(v);
    m.put_text(b.text);
    m.put_int32(b.code);
    m.put_int16(-1);
  }
  return bytes_of(m);
}

Bytes kind_only(uint8_t kind) { return Bytes{kind}; }

// What the loop does when it has nothing to do: the next step of the test's script. Without steps
// left the host ends the game, so that a test can never hang.
std::deque<std::function<void()>>& script() {
  static std::deque<std::function<void()>> steps;
  return steps;
}
int idle_calls = 0;
void run_next_step() {
  ++idle_calls;
  if (script().empty()) {
    test::FakeNetwork::incoming().push_back({1, kind_only(message_finish)});
    return;
  }
  auto step = script().front();
  script().pop_front();
  step();
}

void host_sends(const Bytes& message) { test::FakeNetwork::incoming().push_back({1, message}); }
void nothing() {}

// The click reports sent to the host: the clicked index and the reported code.
struct CLICK {
  int16_t index;
  int32_t code;
};
std::vector<CLICK> clicks_sent() {
  std::vector<CLICK> clicks;
  for (const auto& m : test::FakeNetwork::sent()) {
    if (m.bytes.at(0) != message_click_report) continue;
    const Bytes& b = m.bytes;
    auto le = [&](size_t at, int width) {
      int32_t v = 0;
      for (int i = 0; i < width; ++i) v |= static_cast<int32_t>(b.at(at + i)) << (8 * i);
      return width == 2 ? static_cast<int16_t>(v) : v;
    };
    // index, then the state: the text's count lies at byte 33, the code after the text and edit_max.
    size_t text_count = static_cast<size_t>(le(33, 2));
    clicks.push_back({static_cast<int16_t>(le(1, 2)), le(35 + text_count + 2, 4)});
  }
  return clicks;
}

class ClientLoop : public ::testing::Test {
 protected:
  explicit ClientLoop(bool graphics = false) : h_(graphics) {}
  void SetUp() override {
    test::FakeNetwork::reset();
    script().clear();
    idle_calls = 0;
    net_ = new test::FakeNetwork;
    net_->hosting = 0;
    screen_manager.network = net_;
    screen_manager.idle_wait = run_next_step;
    h_.push(setup_screen_);  // the network screen that starts the loop
  }
  void TearDown() override { screen_manager.idle_wait = nullptr; }

  void host_sends_screen(const std::vector<BUTTON>& list) {
    host_sends(header(static_cast<int16_t>(list.size())));
    host_sends(buttons(list));
    host_sends(kind_only(message_redraw_all));
  }

  test::ScreenHarness h_;
  test::TestScreen setup_screen_;
  test::FakeNetwork* net_ = nullptr;
};

const std::vector<BUTTON> two_buttons = {{100, 100, 200, 140, "Squad", 600}, {300, 100, 400, 140, "Game Settings", 1059}};

TEST_F(ClientLoop, EndMessageEndsTheLoopAtOnce) {
  host_sends_screen(two_buttons);
  host_sends(kind_only(message_finish));
  host_sends(header(1));
  screen_manager.mirror_display->left_click_object = 1;
  screen_manager.client_loop();
  EXPECT_EQ(test::FakeNetwork::incoming().size(), 1u) << "nothing is read after the end";
  EXPECT_EQ(test::FakeNetwork::dropped(), std::vector<int32_t>{1});
  EXPECT_EQ(screen_manager.slots[0][0].display, screen_manager.local_display.get());
  EXPECT_EQ(screen_manager.mirror_display->left_click_object, -1);
  EXPECT_EQ(screen_manager.mirror_display->right_click_object, -1);
  EXPECT_EQ(screen_manager.mirror_display->object_count, 2);
  EXPECT_EQ(idle_calls, 0);
}

TEST_F(ClientLoop, AHeldButtonIsOneClick) {
  host_sends_screen(two_buttons);
  script() = {
      [] { test::press_at(150, 120); },
      nothing,
      [] { host_sends(kind_only(message_redraw_when_complete)); },  // the host's answer
      nothing,
      nothing,
      test::release_button,
      nothing,
      [] { test::press_at(150, 120); },
      nothing,
  };
  screen_manager.client_loop();
  std::vector<CLICK> clicks = clicks_sent();
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_EQ(clicks[0].index, 0);
  EXPECT_EQ(clicks[0].code, 600);
  EXPECT_EQ(test::FakeNetwork::sent()[0].player, 1);
}

// The joined PC's own settings screen, opened by the menu bar's local command.
test::TestScreen* settings_screen = nullptr;
void open_settings(int joined) {
  EXPECT_EQ(joined, 1);
  screen_manager.add_screen(settings_screen->draw_callback(), settings_screen->handle_callback(), 0);
}

TEST_F(ClientLoop, GameSettingsRunHereAndTheHostGetsTheReplacementCode) {
  test::TestScreen settings;
  settings_screen = &settings;
  int16_t close_button = -1;
  settings.draw = [&] {
    close_button = screen_manager.add_button(350, 500, 450, 540, 0x30, 0, 12, 1, 0, "Close", 5, 0);
  };
  settings.handle = [&](int16_t event) { return event == close_button && event != -1 ? screen_close_dialog : 0; };
  screen_manager.local_command = open_settings;
  screen_manager.local_command_code = 1059;
  screen_manager.local_command_replacement = 1060;
  host_sends_screen(two_buttons);
  script() = {
      [] { test::press_at(350, 120); },  // Game Settings
      test::release_button,
      [] { host_sends(header(7)); },  // arrives while the settings are shown: kept
      [] { test::press_at(400, 520); },   // Close
      test::release_button,
  };
  screen_manager.client_loop();
  EXPECT_EQ(settings.draws, 1);
  std::vector<CLICK> clicks = clicks_sent();
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].index, 1);
  EXPECT_EQ(clicks[0].code, 1060);
  EXPECT_EQ(screen_manager.slots[0][0].current, screen_manager.slots[0][0].first) << "settings closed";
  EXPECT_EQ(screen_manager.slots[0][0].screen_count, 1);
  EXPECT_EQ(screen_manager.mirror_display->expected_objects, 7) << "the kept header was applied after";
}

TEST_F(ClientLoop, MessagesKeptWhileTheSettingsRunAreBoundedByCount) {
  test::TestScreen settings;
  settings_screen = &settings;
  int16_t close_button = -1;
  settings.draw = [&] { close_button = screen_manager.add_button(350, 500, 450, 540, 0x30, 0, 12, 1, 0, "Close", 5, 0); };
  settings.handle = [&](int16_t event) { return event == close_button && event != -1 ? screen_close_dialog : 0; };
  screen_manager.local_command = open_settings;
  screen_manager.local_command_code = 1059;
  screen_manager.local_command_replacement = 1060;
  host_sends_screen(two_buttons);
  size_t left_unread = 0;
  script() = {
      [] { test::press_at(350, 120); },
      test::release_button,
      [] {  // a host sending tiny messages without pause while the settings are shown
        for (int i = 0; i < 30000; ++i) host_sends(kind_only(message_clear_left_click));
      },
      [&] { left_unread = test::FakeNetwork::incoming().size(); },
      [] { test::press_at(400, 520); },
      test::release_button,
  };
  screen_manager.client_loop();
  EXPECT_GE(left_unread, 5000u) << "at most 25,000 are kept, however small";
  EXPECT_LT(left_unread, 30000u);
  EXPECT_TRUE(test::FakeNetwork::incoming().empty()) << "the rest is read after the settings close";
}

class ClientLoopDrawn : public ClientLoop {
 protected:
  ClientLoopDrawn() : ClientLoop(true) {}
};

TEST_F(ClientLoopDrawn, ContactingServerIsShownBeforeEachClickWhileWaiting) {
  for (int waiting = 0; waiting < 2; ++waiting) {
    SCOPED_TRACE(waiting);
    test::FakeNetwork::reset();
    script().clear();
    screen_manager.waiting_for_host = waiting;
    host_sends_screen(two_buttons);
    uint64_t before = 0;
    script() = {
        [&] {
          before = test::hash_rect(10, 550, 80, 590);
          test::press_at(150, 120);
        },
        nothing,
    };
    screen_manager.client_loop();
    ASSERT_EQ(clicks_sent().size(), 1u);
    if (waiting) {
      EXPECT_EQ(test::pixel(10, 550), colour_black);
      EXPECT_GT(test::count_not(10, 550, 80, 590, colour_black), 0) << "the text";
    } else {
      EXPECT_EQ(test::hash_rect(10, 550, 80, 590), before);
    }
  }
}

TEST_F(ClientLoop, AStalledScreenIsAskedForAgain) {
  host_sends(header(2));
  host_sends(buttons({two_buttons[0]}));  // one of the two objects: incomplete
  auto requests = [] {
    int n = 0;
    for (const auto& m : test::FakeNetwork::sent())
      if (m.bytes == Bytes{message_part_request, 0}) ++n;
    return n;
  };
  int at_29 = -1, at_31 = -1, later = -1;
  script() = {
      [&] { h_.advance(29000); },
      [&] { at_29 = requests(); },
      [&] { h_.advance(2000); },
      [&] { at_31 = requests(); },
      nothing,
      [&] {
        later = requests();
        EXPECT_EQ(screen_manager.mirror_display->ignore_screen, 1);
        EXPECT_EQ(display_cache_entries()[0].count, 0) << "the screen comes whole: nothing to differ from";
        // The host answers part 0 with the whole screen, its objects whole (ScreenTransfer tests
        // the host's side, NetworkThreePcs the two together).
        host_sends_screen(two_buttons);
      },
      nothing,
      [&] { h_.advance(31000); },
      nothing,
  };
  screen_manager.client_loop();
  EXPECT_EQ(at_29, 0);
  EXPECT_EQ(at_31, 1);
  EXPECT_EQ(later, 1);
  EXPECT_EQ(requests(), 1) << "none while a complete screen is shown";
  EXPECT_EQ(screen_manager.mirror_display->object_count, 2);
}

class GoneHost : public test::FakeNetwork {
 public:
  bool is_running() const override { return running; }
  bool running = true;
};

TEST_F(ClientLoop, EndsWhenTheHostIsGoneOrThereIsNoSession) {
  GoneHost* gone = new GoneHost;
  gone->hosting = 0;
  screen_manager.network = gone;  // the screen manager deletes the old one
  delete net_;
  net_ = nullptr;
  script() = {[&] { gone->running = false; }};
  screen_manager.client_loop();
  EXPECT_EQ(idle_calls, 1);
  EXPECT_TRUE(test::FakeNetwork::dropped().empty());

  delete screen_manager.network;
  screen_manager.network = nullptr;
  test::take_message_boxes();
  screen_manager.client_loop();
  std::vector<std::string> boxes = test::take_message_boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("scrman.cpp"), std::string::npos);
}

}  // namespace
