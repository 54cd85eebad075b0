// Hostile PCs on the loopback address against a host running its screen loop with the real
// session: a PC that never reads, one that floods the host with messages, one that sends cut
// reports. Each is dropped, or served no more than its turn, while a well-behaved PC keeps being
// served; and a PC lost in the middle of a broadcast costs the others nothing.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/network.h"
#include "framework/screen_message_kinds.h"
#include "framework/scrman.h"
#include "tests/support/net_env.h"
#include "tests/support/raw_peer.h"
#include "tests/support/screen_harness.h"
#include "tests/support/test_env.h"

namespace {

std::vector<int16_t> joined_ids, left_ids;
std::map<int16_t, std::unique_ptr<test::TestScreen>> pc_screens;
// The rows' text: long, so that a screen is a large message, and changed for every new screen.
std::string screen_text;

// Each joined PC gets a screen of many rows (so that screens are large messages) and a button
// with a code of its own.
void on_joined(int16_t id) {
  joined_ids.push_back(id);
  auto screen = std::make_unique<test::TestScreen>();
  screen->draw = [id] {
    for (int i = 0; i < 300; ++i)
      screen_manager.add_text(10, i * 2, 700, i * 2 + 1, 0, 0, 12, 1, 0, (screen_text + std::to_string(i)).c_str());
    screen_manager.add_button(10, 560, 100, 590, 0x30, 0, 12, 1, 0, "Bid", 700 + id, 0);
  };
  screen_manager.add_screen(screen->draw_callback(), screen->handle_callback(), 0);
  pc_screens[id] = std::move(screen);
}
void on_left(int16_t id) { left_ids.push_back(id); }

// A click report on object index, with a whole object state.
std::string click_report(int16_t index) {
  std::string m;
  m += static_cast<char>(message_click_report);
  m += std::string(reinterpret_cast<const char*>(&index), 2);
  m += std::string(4 + 8 + 1 + 2 + 4 + 4 + 4 + 1 + 2, '\0');  // flags to text colour
  m += std::string("\x01\x00\x00", 3);                       // an empty text
  m += std::string(2 + 4 + 4 + 2 + 4, '\0');                 // edit_max to the edit target
  m += std::string("\xFF\xFF", 2);                           // no drop
  return m;
}

class HostileGame : public ::testing::Test {
 protected:
  // The send wait is far longer than any test: nothing may depend on it but what a test says.
  HostileGame() : net_({"NetworkSendWait=600000"}) {}
  void SetUp() override {
    joined_ids.clear();
    left_ids.clear();
    pc_screens.clear();
    screen_text = std::string(100, 'R');
    test::take_message_boxes();
    h_.push(own_);
    ASSERT_EQ(screen_manager.connect(on_joined, on_left), 1);
    ASSERT_EQ(screen_manager.network->start_session(0, "Hostile"), 1);
    screen_manager.network_game_active = 1;
    h_.begin();
  }
  void TearDown() override { pc_screens.clear(); }

  // Connects the peer and runs host turns until the host has taken it in: its network id.
  int16_t join(test::RawPeer& peer) {
    EXPECT_FALSE(peer.closed());
    size_t before = joined_ids.size();
    for (int i = 0; i < 500 && joined_ids.size() == before; ++i) {
      h_.turn();
      screen_manager.network->wait(5);
    }
    EXPECT_GT(joined_ids.size(), before);
    return joined_ids.empty() ? 0 : joined_ids.back();
  }
  // Turns of the host's loop until the condition holds (a guard, not a time limit); the number
  // of turns it took, or -1.
  template <typename F>
  int turns_until(F condition, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (condition()) return i;
      h_.turn();
    }
    return condition() ? limit : -1;
  }
  bool was_dropped(int16_t id) const {
    for (int16_t left : left_ids)
      if (left == id) return true;
    return false;
  }
  // Makes every joined PC's screen be built and sent again in the next turn.
  void redraw_all() {
    screen_text += "+";
    for (int s = 1; s < screen_player_slots; ++s)
      if (screen_manager.entry_counts[s]) screen_manager.slots[s][0].dirty = 1;
  }

  test::ScopedLoopbackNetwork net_;
  test::ScreenHarness h_;
  test::TestScreen own_;
};

// The redraws a peer received whole.
int screens_received(test::RawPeer& peer) {
  int screens = 0;
  for (const std::string& m : peer.take_messages())
    if (!m.empty() && m[0] == message_redraw_all) ++screens;
  return screens;
}

TEST_F(HostileGame, APcThatNeverReadsIsDroppedWithoutHoldingTheHost) {
  test::RawPeer good(net_.port()), sleeper(net_.port());
  int16_t good_id = join(good);
  int16_t sleeper_id = join(sleeper);
  // Screen after screen goes to both; the sleeper takes nothing. Were the host to wait for it, the
  // test would hang for the ten-minute send wait.
  int received = 0, sent = 0;
  for (; sent < 200 && !was_dropped(sleeper_id); ++sent) {
    redraw_all();
    h_.turn();
    good.read_waiting(1);
    received += screens_received(good);
  }
  EXPECT_TRUE(was_dropped(sleeper_id)) << "the sleeper fell too far behind";
  EXPECT_FALSE(was_dropped(good_id));
  // The good PC gets every screen that was sent.
  EXPECT_GE(turns_until([&] {
              good.read();
              received += screens_received(good);
              return received >= sent;
            }),
            0);
  EXPECT_TRUE(test::take_message_boxes().empty()) << "a lost PC is not an error of the game";
}

TEST_F(HostileGame, APcThatTakesNothingForTheSendWaitIsDropped) {
  test::RawPeer good(net_.port()), sleeper(net_.port());
  join(good);
  int16_t sleeper_id = join(sleeper);
  // Screens for the sleeper until its connection takes no more and some wait for it: how many
  // that takes depends on the system's socket buffers.
  int screens = 0;
  while (screens < 100 && screen_manager.network->unsent_bytes(sleeper_id) == 0) {
    redraw_all();
    h_.turn();
    good.read_waiting(1);
    ++screens;
  }
  ASSERT_GT(screen_manager.network->unsent_bytes(sleeper_id), 0u);
  EXPECT_FALSE(was_dropped(sleeper_id)) << "within the send wait";
  EXPECT_GE(turns_until([&] { return !good.read_waiting(1) || screens_received(good) >= screens; }), 0);
  h_.advance(600001);
  EXPECT_GE(turns_until([&] { return was_dropped(sleeper_id); }, 5), 0);
  EXPECT_EQ(left_ids.size(), 1u);
}

TEST_F(HostileGame, AFlooderGetsItsTurnAndNoMore) {
  test::RawPeer flooder(net_.port()), good(net_.port());
  join(flooder);
  int16_t good_id = join(good);
  // Harmless messages as fast as the connection takes them, then the good PC's one click.
  std::string scroll("\x0F\x00\x00\x00\x00\x00\x00", 7);
  int flood = flooder.send_without_waiting(scroll, 100000);
  ASSERT_GT(flood, 100);
  ASSERT_TRUE(good.send(click_report(300)));
  screen_manager.network->wait(50);
  test::TestScreen& good_screen = *pc_screens[good_id];
  int waited = turns_until([&] {
    for (int16_t event : good_screen.events)
      if (event == 300) return true;
    return false;
  });
  ASSERT_GE(waited, 0);
  EXPECT_LT(waited, 10) << "the click waited behind " << flood << " messages of the flooder";
}

TEST_F(HostileGame, CutReportsDropTheirSenderWithOneReport) {
  test::RawPeer cutter(net_.port()), good(net_.port());
  int16_t cutter_id = join(cutter);
  int16_t good_id = join(good);
  std::string cut = click_report(300).substr(0, 5);
  ASSERT_EQ(cutter.send_without_waiting(cut, 500), 500);
  ASSERT_GE(turns_until([&] { return was_dropped(cutter_id); }), 0);
  std::vector<std::string> boxes = test::take_message_boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("network.cpp"), std::string::npos) << boxes[0];
  for (int16_t event : pc_screens[cutter_id]->events) EXPECT_EQ(event, -1) << "no cut report was a click";
  // The good PC is still served.
  ASSERT_TRUE(good.send(click_report(300)));
  EXPECT_GE(turns_until([&] { return !pc_screens[good_id]->events.empty() && pc_screens[good_id]->events.back() == 300; }), 0);
  EXPECT_FALSE(was_dropped(good_id));
}

TEST_F(HostileGame, APcLostDuringABroadcastLeavesTheOthersTheirMessage) {
  test::RawPeer lost(net_.port()), second(net_.port()), third(net_.port());
  int16_t lost_id = join(lost);
  join(second);
  join(third);
  for (test::RawPeer* peer : {&second, &third})  // each has its screen
    ASSERT_GE(turns_until([&] { return !peer->read_waiting(1) || screens_received(*peer) > 0; }), 0);
  // The first PC goes away; the host learns of it from its next send to that PC.
  lost.close();
  const uint8_t probe = message_clear_left_click;
  screen_manager.network->send(&probe, 1, lost_id);
  screen_manager.network->wait(50);
  screen_manager.show_progress("Processing", 1, 2, -1);
  for (test::RawPeer* peer : {&second, &third}) {
    std::vector<uint8_t> kinds;
    for (int i = 0; i < 100 && kinds.empty(); ++i) {
      peer->read_waiting(10);
      for (const std::string& m : peer->take_messages()) kinds.push_back(static_cast<uint8_t>(m.at(0)));
    }
    EXPECT_EQ(kinds, std::vector<uint8_t>{message_progress}) << "the broadcast went on unchanged";
  }
  EXPECT_TRUE(left_ids.empty()) << "no callback in the middle of the broadcast";
  EXPECT_GE(turns_until([&] { return was_dropped(lost_id); }, 5), 0) << "the next turn reports it";
}

}  // namespace
