#pragma once
// A network session for tests: records what the screen manager sends and hands it scripted
// messages from joined PCs. Install with `screen_manager.network = new test::FakeNetwork` (the
// screen manager owns and deletes it) or through network_factory.
#include <cstdint>
#include <deque>
#include <vector>

#include "framework/network.h"

namespace test {

class FakeNetwork : public NETWORK {
 public:
  struct SENT {
    int32_t player;
    std::vector<uint8_t> bytes;
  };
  // Shared so that a test can read them after the screen manager deleted the session.
  static std::vector<SENT>& sent();
  // Messages that poll hands out, oldest first: {player, bytes}.
  static std::deque<SENT>& incoming();
  static bool fail_sends;
  // Forgets every recorded and scripted message.
  static void reset();

  // The screen manager's side of the session: the host.
  FakeNetwork() {
    hosting = 1;
    connected = 1;
  }

  bool poll(NETWORK_MESSAGE& buffer, int16_t& player) override;
  bool send(const uint8_t* data, int32_t length, int32_t player) override;
  void drop_player(int32_t player) override;
  int list_local_addresses(char* out) override;
  bool is_running() const override { return true; }

  static std::vector<int32_t>& dropped();
};

}  // namespace test
