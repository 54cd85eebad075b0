// Host and joined PC in two processes on the loopback address: the joined PC finds the game by
// discovery, joins it by name and exchanges messages with the host.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/network.h"
#include "framework/scrman.h"
#include "tests/support/net_env.h"

namespace {

void ignore_player(int16_t) {}

// Polls until a message arrives; false when the guard runs out or the connection ends.
bool receive(NETWORK& session, std::string& bytes, int16_t& player) {
  static uint8_t buffer[network_buffer_size];
  int32_t length = 0;
  for (int i = 0; i < 1000; ++i) {
    if (session.poll_into(buffer, length, player)) {
      bytes.assign(reinterpret_cast<char*>(buffer), static_cast<size_t>(length));
      return true;
    }
    if (!session.is_running() && session.connected) return false;
    session.wait(10);
  }
  return false;
}

bool send_text(NETWORK& session, const char* text, int32_t player) {
  return session.send(reinterpret_cast<const uint8_t*>(text), static_cast<int32_t>(std::strlen(text)), player);
}

// The joined PC: run only as the second process of NetworkTwoPcs.HostAndJoinedPc.
TEST(NetworkTwoPcs, DISABLED_JoinedPc) {
  if (!test::is_peer_process()) GTEST_SKIP() << "the second PC of NetworkTwoPcs.HostAndJoinedPc";
  int ok = 0;
  NETWORK session(ok, ignore_player, ignore_player);
  ASSERT_EQ(ok, 1);
  for (int i = 0; i < 100 && session.games_found == 0; ++i) {
    session.request_games();
    for (int k = 0; k < 10 && session.games_found == 0; ++k) {
      static uint8_t buffer[network_buffer_size];
      int32_t length;
      int16_t player;
      session.poll_into(buffer, length, player);
      session.wait(10);
    }
  }
  ASSERT_EQ(session.games_found, 1);
  ASSERT_STREQ(session.game_names[0], "Two PCs");
  ASSERT_EQ(session.start_session(1, "Two PCs"), 1);
  EXPECT_EQ(screen_manager.waiting_for_host, 0);
  ASSERT_TRUE(send_text(session, "hello host", 0));
  std::string bytes;
  int16_t player = 0;
  ASSERT_TRUE(receive(session, bytes, player));
  EXPECT_EQ(bytes, "hello joined PC");
  EXPECT_EQ(player, 1);
}

std::vector<int>& joined_players() {
  static std::vector<int> list;
  return list;
}
void on_joined(int16_t id) { joined_players().push_back(id); }

TEST(NetworkTwoPcs, HostAndJoinedPc) {
  test::ScopedLoopbackNetwork net;
  int ok = 0;
  NETWORK host(ok, on_joined, ignore_player);
  ASSERT_EQ(ok, 1);
  ASSERT_EQ(host.start_session(0, "Two PCs"), 1);
  test::PeerProcess joined("NetworkTwoPcs.DISABLED_JoinedPc", {});
  ASSERT_TRUE(joined.started());
  std::string bytes;
  int16_t player = 0;
  ASSERT_TRUE(receive(host, bytes, player));
  EXPECT_EQ(bytes, "hello host");
  EXPECT_EQ(player, 1);
  EXPECT_EQ(joined_players(), std::vector<int>{1});
  ASSERT_TRUE(send_text(host, "hello joined PC", player));
  EXPECT_EQ(joined.wait(), 0) << joined.output();
}

}  // namespace
