// The network lobby: a host names its game and a joining PC on the loopback address finds it in
// the Select Network Game list; a game that cannot be created or joined is reported.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "code/screens/setup/start_menu.h"
#include "code/screens/setup/network_lobby.h"
#include "framework/network.h"
#include "framework/scrman.h"
#include "tests/code/screens/setup/setup_fixture.h"
#include "tests/support/net_env.h"

namespace {

constexpr const char* GAME = "Loopback Cup";
constexpr int32_t FOUND_GAME = 23;
SCREEN_MANAGER& sm() { return screen_manager; }

// One pass of the session's work.
void poll_once() {
  static uint8_t buffer[network_buffer_size];
  int32_t length = 0;
  int16_t player = 0;
  if (sm().network) {
    sm().network->poll_into(buffer, length, player);
    sm().network->wait(10);
  }
}

using SetupNetwork = test::SetupGame;

// The joining PC: run only as the second process of SetupNetwork.HostAndJoiningPcFindEachOther.
TEST_F(SetupNetwork, DISABLED_JoiningPc) {
  if (!test::is_peer_process()) GTEST_SKIP() << "the second PC of SetupNetwork.HostAndJoiningPcFindEachOther";
  network_game_name[0] = 0;
  sm().add_screen(network_join_draw, network_join_events, 0);
  draw();  // opens the session and asks for games
  ASSERT_NE(sm().network, nullptr);
  for (int i = 0; i < 500 && sm().network->games_found == 0; ++i) {
    if (i % 50 == 49) sm().network->request_games();
    poll_once();
  }
  ASSERT_GE(sm().network->games_found, 1);
  EXPECT_EQ(handle(-1), screen_redraw_again);  // the list changed
  EXPECT_EQ(press(FOUND_GAME, 0), screen_redraw_again);
  EXPECT_STREQ(network_game_name, GAME);
}

TEST_F(SetupNetwork, HostAndJoiningPcFindEachOther) {
  test::ScopedLoopbackNetwork net;
  ASSERT_EQ(network_host_or_join(0, GAME), 0);
  EXPECT_EQ(sm().network_game_active, 1);
  test::PeerProcess joining("SetupNetwork.DISABLED_JoiningPc", {});
  ASSERT_TRUE(joining.started());
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!joining.finished() && std::chrono::steady_clock::now() < end) poll_once();
  EXPECT_EQ(joining.wait(), 0) << joining.output();
  sm().disconnect();
}

NETWORK* no_network(NETWORK_PLAYER_CALLBACK, NETWORK_PLAYER_CALLBACK) { return nullptr; }

// A session that cannot be had keeps the screen (-4) with the message of its mode; a missing name
// gives the error box.
TEST_F(SetupNetwork, GameThatCannotBeCreatedOrJoinedIsReported) {
  const NETWORK_FACTORY saved = network_factory;
  network_factory = no_network;
  struct CASE {
    int mode;
    const char* text;
  } const cases[] = {
      {0, "The network game \"Loopback Cup\" could not be created."},
      {1, "The network game \"Loopback Cup\" could not be joined."},
  };
  for (const CASE& c : cases) {
    messages.clear();
    EXPECT_EQ(network_host_or_join(c.mode, GAME), screen_redraw);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], c.text);
  }
  messages.clear();
  for (const char* name : {static_cast<const char*>(nullptr), ""}) {
    EXPECT_EQ(network_host_or_join(0, name), screen_redraw);
    EXPECT_EQ(test::take_message_boxes().size(), 1u);
  }
  EXPECT_TRUE(messages.empty());
  network_factory = saved;
}

}  // namespace
