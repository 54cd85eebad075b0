// A network game in two processes on the loopback address. The host runs its screen loop with the
// joined PC's screen built on the mirror display; the joined PC finds the game by discovery, joins
// it, and runs its loop: the whole screen arrives, a click reaches the host's handler as the right
// object, the second screen comes as differences, and the end message closes the joined PC. A
// third PC sending malformed and oversized messages is dropped without harming the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "framework/display.h"
#include "framework/network.h"
#include "framework/network_message.h"
#include "framework/screen_message_kinds.h"
#include "framework/scrman.h"
#include "tests/support/net_env.h"
#include "tests/support/screen_harness.h"

namespace {

constexpr const char* game_name = "Two PCs";

// ---------------------------------------------------------------------------------------------
// The joined PC (the second process).

// The joined PC's session, keeping the mask of every objects message's first record.
class RecordingNetwork : public NETWORK {
 public:
  RecordingNetwork(int& ok) : NETWORK(ok, nullptr, nullptr) {}
  bool poll(NETWORK_MESSAGE& buffer, int16_t& player) override {
    if (!NETWORK::poll(buffer, player)) return false;
    if (buffer.length >= 5 && buffer.data[0] == message_objects) {
      uint32_t mask = 0;
      std::memcpy(&mask, buffer.data + 1, 4);
      first_masks.push_back(mask);
    }
    return true;
  }
  std::vector<uint32_t> first_masks;
};

RecordingNetwork* joined_session = nullptr;
int joined_phase = 0;
int joined_idle = 0;

int16_t find_text(const DISPLAY& d, const char* text) {
  for (int16_t i = 0; i < d.object_count; ++i)
    if (std::strcmp(d.object_table[i].text, text) == 0) return i;
  return -1;
}

void press_object(const DISPLAY& d, int16_t index) {
  const GUIO& o = d.object_table[index];
  test::press_at((o.x1 + o.x2) / 2, (o.y1 + o.y2) / 2);
}

// Plays the user of the joined PC between the loop's passes.
void joined_pc_user() {
  joined_session->wait(10);
  if (++joined_idle > 3000) {
    joined_session->drop_player(1);  // a guard: give up rather than hang
    return;
  }
  const DISPLAY& d = *screen_manager.mirror_display;
  bool ready = d.screen_ready && d.object_count == d.expected_objects;
  switch (joined_phase) {
    case 0:  // the first screen, whole
      if (!ready || find_text(d, "First") < 0 || find_text(d, "Pick") < 0) return;
      press_object(d, find_text(d, "Pick"));
      joined_phase = 1;
      return;
    case 1:
      test::release_button();
      joined_phase = 2;
      return;
    case 2:  // the second screen
      if (!ready || find_text(d, "Second") < 0) return;
      press_object(d, find_text(d, "Pick"));
      joined_phase = 3;
      return;
    case 3:
      test::release_button();
      joined_phase = 4;
      return;
    default:
      return;  // waiting for the host to end the game
  }
}

TEST(NetworkGame, DISABLED_JoinedPc) {
  if (!test::is_peer_process()) GTEST_SKIP() << "the second PC of NetworkGame.HostAndJoinedPcPlay";
  test::ScreenHarness h;
  test::TestScreen network_screen;  // the set-up screen that runs the loop
  h.push(network_screen);
  int ok = 0;
  joined_session = new RecordingNetwork(ok);
  ASSERT_EQ(ok, 1);
  screen_manager.network = joined_session;
  for (int i = 0; i < 100 && joined_session->games_found == 0; ++i) {
    joined_session->request_games();
    int16_t from;
    for (int k = 0; k < 10 && joined_session->games_found == 0; ++k) {
      joined_session->poll(screen_manager.send_buffer, from);
      joined_session->wait(10);
    }
  }
  ASSERT_EQ(joined_session->games_found, 1);
  ASSERT_STREQ(joined_session->game_names[0], game_name);
  ASSERT_EQ(joined_session->start_session(1, game_name), 1);
  screen_manager.idle_wait = joined_pc_user;
  screen_manager.client_loop();
  screen_manager.idle_wait = nullptr;

  EXPECT_EQ(joined_phase, 4) << "both clicks were made";
  EXPECT_EQ(screen_manager.slots[0][0].display, screen_manager.local_display.get());
  // Two screens: the first whole, the second by differences against it.
  const std::vector<uint32_t>& masks = joined_session->first_masks;
  ASSERT_GE(masks.size(), 2u);
  EXPECT_EQ(masks[0] & 0x100000, 0u);
  EXPECT_NE(masks[1] & 0x100000, 0u);
}

// ---------------------------------------------------------------------------------------------
// The host (the test's own process).

test::TestScreen* joined_screen = nullptr;
test::TestScreen* stranger_screen = nullptr;
std::vector<int> joined_ids, left_ids;

void on_joined(int16_t id) {
  joined_ids.push_back(id);
  test::TestScreen* screen = id == 1 ? joined_screen : stranger_screen;
  screen_manager.add_screen(screen->draw_callback(), screen->handle_callback(), 0);
}
void on_left(int16_t id) { left_ids.push_back(id); }

// A frame with a message body as a misbehaving PC writes it.
std::string frame(const std::string& body, int32_t claimed) {
  std::string bytes(4, 0);
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(static_cast<uint32_t>(claimed) >> (8 * i));
  return bytes + body;
}

TEST(NetworkGame, HostAndJoinedPcPlay) {
  test::ScopedLoopbackNetwork net;
  test::ScreenHarness h;
  test::TestScreen own, screen, stranger;
  h.push(own);  // the host's own screen
  joined_screen = &screen;
  stranger_screen = &stranger;
  joined_ids.clear();
  left_ids.clear();
  std::string label = "First";
  int16_t pick = -1;
  int picks = 0;
  screen.draw = [&] {
    screen_manager.add_title(0x0010, 0xFFFF, label.c_str());
    pick = screen_manager.add_button(100, 200, 220, 240, 0x30, 0x0400, 12, 1, 0xFFFF, "Pick", 700, 0);
    for (int i = 0; i < 20; ++i) screen_manager.add_text(300, 100 + 20 * i, 700, 118, 0, 0, 12, 1, 0, "Row");
  };
  screen.handle = [&](int16_t event) -> int32_t {
    if (event == -1 || event != pick || screen_manager.object_command(event) != 700) return 0;
    if (++picks == 1) {
      label = "Second";
      return screen_redraw;  // the screen is sent again
    }
    return screen_end_client;
  };

  ASSERT_EQ(screen_manager.connect(on_joined, on_left), 1);
  NETWORK* session = screen_manager.network;
  ASSERT_EQ(session->start_session(0, game_name), 1);
  screen_manager.network_game_active = 1;

  test::PeerProcess joined_pc("NetworkGame.DISABLED_JoinedPc", {});
  ASSERT_TRUE(joined_pc.started());
  int stranger_socket = -1;
  h.begin();
  for (int turn = 0; turn < 3000 && !joined_pc.finished(); ++turn) {
    h.turn();
    // Once the joined PC is in, a third PC joins and misbehaves: messages the host must not take
    // from a joined PC, a click on no object, a cut click, then a length no buffer holds.
    if (stranger_socket < 0 && joined_ids == std::vector<int>{1}) {
      stranger_socket = platform::tcp_connect(platform::IPV4_ENDPOINT{{127, 0, 0, 1}, static_cast<uint16_t>(net.port())});
      std::string bad = frame(std::string("\x00\x01\x00\x00\x01\x00\x00\x05\x00\x00\xFF\xFF", 12), 12) +
                        frame(std::string("\x06\xE7\x03", 3), 3) + frame(std::string("\x06\x00", 2), 2) +
                        frame(std::string("\x04", 1), 1) + frame("xxxx", 60000);
      platform::tcp_send(stranger_socket, bad.data(), static_cast<int>(bad.size()));
    }
    session->wait(10);
  }
  EXPECT_EQ(joined_pc.wait(), 0) << joined_pc.output();
  for (int turn = 0; turn < 50 && left_ids.size() < 2; ++turn) {
    h.turn();
    session->wait(10);
  }
  h.end();
  platform::socket_close(stranger_socket);

  // The one report is of the cut click; no "Network Error" reached the host's user.
  for (const std::string& box : test::take_message_boxes()) EXPECT_NE(box.find("network.cpp"), std::string::npos) << box;
  EXPECT_EQ(picks, 2) << "both clicks reached the handler as the Pick button";
  EXPECT_EQ(joined_ids, (std::vector<int>{1, 2}));
  std::vector<int> left = left_ids;
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<int>{1, 2})) << "the stranger was dropped, the joined PC left at the end";
  for (int16_t event : stranger.events) EXPECT_EQ(event, -1) << "nothing the stranger sent became a click";
}

}  // namespace
