// Discovery datagrams of the network game, as a host and as a PC looking for games receive them
// on the game port: requests, announcements, goodbyes and anything else. A raw datagram socket on
// the loopback address sends them. Oracles: the games found stay within the list's nine places,
// sorted, with terminated names and addresses; a host answers a request with one announcement
// of its game and nothing else.
//
// Input: a list of datagrams (fuzz::messages_split), each led by one byte: bit 0 sends it to the
// host, else to the looking PC.
#include <cstring>
#include <string>

#include "framework/network.h"
#include "platform/sockets.h"
#include "tests/fuzz/support/fuzz_network.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

NETWORK *host = nullptr, *looking = nullptr;
int host_port = 0, looking_port = 0;
int raw = -1;

void check_games(const NETWORK& pc) {
  FUZZ_CHECK(pc.games_found >= 0 && pc.games_found <= network_max_games);
  for (int i = 0; i < pc.games_found; ++i) {
    FUZZ_CHECK(std::memchr(pc.game_names[i], 0, network_name_size) != nullptr);
    FUZZ_CHECK(std::memchr(pc.host_addresses[i], 0, network_name_size) != nullptr);
    if (i > 0) FUZZ_CHECK(std::strcmp(pc.game_names[i - 1], pc.game_names[i]) <= 0);
  }
}

// What the host sent back to the raw socket: announcements of its own game only.
void check_answers() {
  char answer[2000];
  platform::IPV4_ENDPOINT from;
  int length;
  while ((length = platform::udp_receive(raw, answer, sizeof(answer), from)) > 0) {
    FUZZ_CHECK(from.port == host_port);
    FUZZ_CHECK(length == 119 && std::memcmp(answer, "KZ3 LIST SERVER ACK", 19) == 0);
    FUZZ_CHECK(std::strncmp(answer + 69, "Fuzz Game", 50) == 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_discovery");
  host_port = fuzz::free_port();
  looking_port = fuzz::free_port();
  host = fuzz::loopback_session(host_port);
  looking = fuzz::loopback_session(looking_port);
  raw = platform::udp_open(platform::IPV4_ENDPOINT{{127, 0, 0, 1}, 0});
  if (!host || !looking || raw < 0 || !host->start_session(0, "Fuzz Game"))
    fuzz::finding("the loopback sessions could not be made");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    looking->request_games();
    fuzz::drain(*host, 4, nullptr);
    fuzz::drain(*looking, 4, nullptr);
    check_answers();
    fuzz::INPUT in(data, size);
    for (const std::string& m : fuzz::messages_split(in)) {
      if (m.empty()) continue;
      const bool to_host = m[0] & 1;
      const platform::IPV4_ENDPOINT target{{127, 0, 0, 1}, static_cast<uint16_t>(to_host ? host_port : looking_port)};
      platform::udp_send(raw, m.data() + 1, static_cast<int>(m.size() - 1), target);
      fuzz::drain(to_host ? *host : *looking, 3, nullptr);
      check_games(*looking);
      check_answers();
    }
  });
  return 0;
}
