// A host and three joined PCs, each in its own process, on the loopback address. Every joined PC
// runs its real loop; the host churns all three screens so that its mirror display mostly holds
// another PC's screen. Each PC must see only its own screen (also when it asks for it again after a
// stall), its click must reach its own screen's handler as its own button, and its sound answer
// must reach its own request only.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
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

constexpr char secret_prefix[] = "Secret bid ";

// ---------------------------------------------------------------------------------------------
// A joined PC (one of the three peer processes).

// The joined PC's session: notes every PC whose secret arrived in any message, and answers the
// host's sound requests with a buffer number of its own (and two guessed tokens besides).
class WatchfulNetwork : public NETWORK {
 public:
  explicit WatchfulNetwork(int& ok) : NETWORK(ok, nullptr, nullptr) {}
  bool poll(NETWORK_MESSAGE& buffer, int16_t& player) override {
    if (!NETWORK::poll(buffer, player)) return false;
    std::string bytes(reinterpret_cast<char*>(buffer.data), static_cast<size_t>(buffer.length));
    for (size_t at = bytes.find(secret_prefix); at != std::string::npos; at = bytes.find(secret_prefix, at + 1))
      secrets_seen.insert(std::atoi(bytes.c_str() + at + sizeof(secret_prefix) - 1));
    if (buffer.length > 0 && buffer.data[0] == message_play_sound) ++sound_requests;
    return true;
  }
  bool send(const uint8_t* data, int32_t length, int32_t player) override {
    if (length != 6 || data[0] != message_sound_started) return NETWORK::send(data, length, player);
    uint8_t answer[6];
    std::memcpy(answer, data, 6);
    answer[5] = static_cast<uint8_t>(own_id);
    int32_t token = 0;
    std::memcpy(&token, answer + 1, 4);
    for (int32_t guess : {token + 1, token - 1}) {
      uint8_t forged[6];
      std::memcpy(forged, answer, 6);
      std::memcpy(forged + 1, &guess, 4);
      NETWORK::send(forged, 6, player);
    }
    return NETWORK::send(answer, 6, player);
  }
  std::set<int> secrets_seen;
  int own_id = 9;
  int sound_requests = 0;
};

WatchfulNetwork* watchful = nullptr;
int phase = 0;
int idle_turns = 0;
int clicked_at = 0;

int16_t find_text_starting(const DISPLAY& d, const char* prefix) {
  for (int16_t i = 0; i < d.object_count; ++i)
    if (std::strncmp(d.object_table[i].text, prefix, std::strlen(prefix)) == 0) return i;
  return -1;
}

// The user of a joined PC, between the passes of its loop.
void joined_pc_user() {
  watchful->wait(5);
  if (++idle_turns > 8000) {
    watchful->drop_player(1);  // a guard: give up rather than hang
    return;
  }
  DISPLAY& d = *screen_manager.mirror_display;
  bool ready = d.screen_ready && d.object_count == d.expected_objects;
  int16_t secret = ready ? find_text_starting(d, secret_prefix) : -1;
  switch (phase) {
    case 0:  // its first screen: this PC's number is on it
      if (secret < 0) return;
      watchful->own_id = std::atoi(d.object_table[secret].text + sizeof(secret_prefix) - 1);
      // It asks for the objects alone, then, as after a stall, for the whole screen again.
      d.request_screen_part(watchful, 1, 1);
      d.request_screen_again(watchful);
      phase = 1;
      return;
    case 1:
      if (secret < 0) return;
      {
        const GUIO& bid = d.object_table[find_text_starting(d, "Bid")];
        test::press_at((bid.x1 + bid.x2) / 2, (bid.y1 + bid.y2) / 2);
      }
      phase = 2;
      return;
    case 2:
      test::release_button();
      clicked_at = idle_turns;
      phase = 3;
      return;
    default:
      // The host ends this PC's game once its sound was answered. A click lost to a screen that
      // came again between press and release is made again, as a user would.
      if (watchful->sound_requests == 0 && idle_turns - clicked_at > 100) phase = 1;
      return;
  }
}

TEST(NetworkThreePcs, DISABLED_JoinedPc) {
  if (!test::is_peer_process()) GTEST_SKIP() << "a joined PC of NetworkThreePcs.EachPcSeesAndActsOnItsOwnScreen";
  test::ScreenHarness h;
  test::TestScreen network_screen;
  h.push(network_screen);
  int ok = 0;
  watchful = new WatchfulNetwork(ok);
  ASSERT_EQ(ok, 1);
  screen_manager.network = watchful;
  ASSERT_EQ(watchful->start_session(1, "127.0.0.1"), 1);
  screen_manager.idle_wait = joined_pc_user;
  screen_manager.client_loop();
  screen_manager.idle_wait = nullptr;
  EXPECT_GE(phase, 2) << "the screen came again whole after the request, and the click was made";
  EXPECT_EQ(watchful->secrets_seen, std::set<int>{watchful->own_id}) << "only this PC's own screen arrived";
  EXPECT_GE(watchful->sound_requests, 1);
}

// ---------------------------------------------------------------------------------------------
// The host (the test's own process).

// Each PC that joined, in the order they joined (a PC that is done frees its network id for the
// next).
struct JOINED_PC {
  int16_t id = 0;
  std::unique_ptr<test::TestScreen> screen;
  int16_t bid = -1;
  std::vector<int32_t> codes_clicked;
  uint8_t sound = 0;
  bool ended = false;
};
std::vector<std::unique_ptr<JOINED_PC>> pcs;

void on_joined(int16_t id) {
  pcs.push_back(std::make_unique<JOINED_PC>());
  JOINED_PC* pc = pcs.back().get();
  pc->id = id;
  pc->screen = std::make_unique<test::TestScreen>();
  pc->screen->draw = [pc] {
    // Each PC's screen has its own number of rows, so that its button has an index of its own.
    for (int i = 0; i < 10 * pc->id; ++i) screen_manager.add_text(10, 100 + i, 400, 101 + i, 0, 0, 12, 1, 0, "Row");
    screen_manager.add_text(10, 10, 400, 40, 0, 0, 12, 1, 0, (secret_prefix + std::to_string(pc->id)).c_str());
    pc->bid = screen_manager.add_button(500, 500, 600, 540, 0x30, 0, 12, 1, 0, "Bid", 700 + pc->id, 0);
  };
  pc->screen->handle = [pc](int16_t event) -> int32_t {
    if (event == -1) return 0;
    pc->codes_clicked.push_back(screen_manager.object_command(event));
    if (event == pc->bid) screen_manager.play_sound(&pc->sound, 0, "crowd.wav", 0);
    return 0;
  };
  screen_manager.add_screen(pc->screen->draw_callback(), pc->screen->handle_callback(), 0);
}
void on_left(int16_t) {}

TEST(NetworkThreePcs, EachPcSeesAndActsOnItsOwnScreen) {
  test::ScopedLoopbackNetwork net;
  test::ScreenHarness h;
  test::TestScreen own;
  h.push(own);
  pcs.clear();
  ASSERT_EQ(screen_manager.connect(on_joined, on_left), 1);
  ASSERT_EQ(screen_manager.network->start_session(0, "Three PCs"), 1);
  screen_manager.network_game_active = 1;

  std::vector<std::unique_ptr<test::PeerProcess>> peers;
  for (int i = 0; i < 3; ++i) {
    peers.push_back(std::make_unique<test::PeerProcess>("NetworkThreePcs.DISABLED_JoinedPc", std::vector<std::string>{}));
    ASSERT_TRUE(peers.back()->started());
  }
  auto all_finished = [&] {
    for (auto& p : peers)
      if (!p->finished()) return false;
    return true;
  };
  h.begin();
  for (int turn = 0; turn < 20000 && !all_finished(); ++turn) {
    h.turn();
    // Every few turns each PC's screen is built and sent again, the last one built being another
    // PC's when a PC asks or clicks.
    if (turn % 2 == 0)
      for (int s = 1; s < screen_player_slots; ++s)
        if (screen_manager.entry_counts[s]) screen_manager.slots[s][0].dirty = 1;
    // A PC whose sound request was answered has played its part: its game ends.
    for (auto& pc : pcs) {
      if (pc->ended || pc->sound == 0 || pc->sound == 255) continue;
      pc->ended = true;
      screen_manager.remove_manager(0, screen_manager.slot_of_pc(pc->id));
    }
    screen_manager.network->wait(2);
  }
  for (auto& p : peers) EXPECT_EQ(p->wait(), 0) << p->output();
  h.end();

  ASSERT_EQ(pcs.size(), 3u);
  for (const auto& pc : pcs) {
    SCOPED_TRACE(pc->id);
    ASSERT_FALSE(pc->codes_clicked.empty());
    for (int32_t code : pc->codes_clicked) EXPECT_EQ(code, 700 + pc->id) << "its own button";
    EXPECT_EQ(pc->sound, pc->id) << "its own answer, not a guessed one";
  }
  pcs.clear();
}

}  // namespace
