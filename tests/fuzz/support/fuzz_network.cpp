// Loopback network sessions for the fuzz targets on a free port, with counted joins.
#include "tests/fuzz/support/fuzz_network.h"

#include <memory>
#include <vector>

#include "framework/network.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "tests/support/net_env.h"

namespace fuzz {

namespace {
int joined_count = 0;
void on_joined(int16_t) { ++joined_count; }
void on_lost(int16_t) {}
}  // namespace

int free_port() { return test::free_loopback_port(); }

NETWORK* loopback_session(int port, const std::string& extra_lines) {
  static int made = 0;
  const std::string path = scratch_path("network-" + std::to_string(++made) + ".cfg");
  write_file(path, "NetworkAddress=127.0.0.1\nNetworkBroadcast=127.0.0.1\nNetworkPort=" +
                       std::to_string(port) + "\nNetworkSendWait=200\n" + extra_lines);
  const std::string old = getenv("KZ_SETTINGS") ? getenv("KZ_SETTINGS") : "";
  setenv("KZ_SETTINGS", path.c_str(), 1);
  NETWORK* session = network_create(on_joined, on_lost);
  setenv("KZ_SETTINGS", old.c_str(), 1);
  return session;
}

int drain(NETWORK& session, int limit,
          void (*check)(const uint8_t* message, int32_t length, int16_t player), bool wait) {
  static std::vector<uint8_t> buffer(network_buffer_size);
  int messages = 0, idle = 0;
  for (int i = 0; i < limit && idle < 3; ++i) {
    int32_t length = 0;
    int16_t player = 0;
    if (session.poll_into(buffer.data(), length, player)) {
      ++messages;
      idle = 0;
      if (check) check(buffer.data(), length, player);
    } else if (!wait) {
      break;
    } else if (!session.wait(1)) {
      ++idle;
    }
  }
  return messages;
}

}  // namespace fuzz
