// The fake network session's bodies: what was sent, the scripted incoming messages, dropped
// players, and the local address.
#include "tests/support/fake_network.h"

#include <cstdio>
#include <cstring>

#include "framework/network_message.h"

namespace test {

bool FakeNetwork::fail_sends = false;

std::vector<FakeNetwork::SENT>& FakeNetwork::sent() {
  static std::vector<SENT> list;
  return list;
}

std::deque<FakeNetwork::SENT>& FakeNetwork::incoming() {
  static std::deque<SENT> list;
  return list;
}

std::vector<int32_t>& FakeNetwork::dropped() {
  static std::vector<int32_t> list;
  return list;
}

void FakeNetwork::reset() {
  sent().clear();
  incoming().clear();
  dropped().clear();
  fail_sends = false;
}

bool FakeNetwork::poll(NETWORK_MESSAGE& buffer, int16_t& player) {
  if (incoming().empty()) return false;
  SENT next = incoming().front();
  incoming().pop_front();
  if (static_cast<int32_t>(next.bytes.size()) > buffer.capacity) return false;
  if (!next.bytes.empty()) std::memcpy(buffer.data, next.bytes.data(), next.bytes.size());
  buffer.length = static_cast<int32_t>(next.bytes.size());
  player = static_cast<int16_t>(next.player);
  return true;
}

bool FakeNetwork::send(const uint8_t* data, int32_t length, int32_t player) {
  if (fail_sends) return false;
  sent().push_back({player, std::vector<uint8_t>(data, data + length)});
  return true;
}

void FakeNetwork::drop_player(int32_t player) { dropped().push_back(player); }

int FakeNetwork::list_local_addresses(char* out) {
  std::snprintf(out, 20, "127.0.0.1");
  return 1;
}

}  // namespace test
