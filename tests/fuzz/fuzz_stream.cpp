// Stream framing of the network game, as a host receives it from a PC that connected: length
// prefixes and bodies in any cut, the join answer, and a PC that goes away in the middle. A raw
// peer on the loopback address sends the input's bytes. Oracles: every message handed on is 1 to
// 49,999 bytes long and comes from a connected player; a host with a join password hands on
// nothing from a PC that has not proven it; the host ends every connection it is asked to drop.
//
// Input: one control byte (bit 0: the host asks for a join password; bit 1: the peer closes its
// end after sending; bits 2-7: the size of the pieces it sends, in 256-byte steps), then the bytes.
#include <algorithm>
#include <string>

#include "framework/network.h"
#include "platform/sockets.h"
#include "tests/fuzz/support/fuzz_network.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

NETWORK* hosts[2] = {};
int ports[2] = {};
bool password_host = false;

void check_message(const uint8_t*, int32_t length, int16_t player) {
  FUZZ_CHECK(length >= 1 && length < network_buffer_size);
  FUZZ_CHECK(player >= 1 && player <= network_players);
  FUZZ_CHECK(!password_host);
}

// The player number of the peer's connection, once the host took it in.
int16_t accepted_player(NETWORK& host) {
  for (int attempt = 0; attempt < 200; ++attempt) {
    fuzz::drain(host, 1, check_message);
    for (int i = 0; i < network_players; ++i)
      if (host.player_connections[i] != -1) return static_cast<int16_t>(i + 1);
    host.wait(1);
  }
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_stream");
  for (int k = 0; k < 2; ++k) {
    ports[k] = fuzz::free_port();
    hosts[k] = fuzz::loopback_session(ports[k], k ? "NetworkJoinPassword=fuzz\n" : "");
    if (!hosts[k] || !hosts[k]->start_session(0, "Fuzz Game")) fuzz::finding("no loopback host");
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    fuzz::INPUT in(data, size);
    const uint8_t control = in.byte();
    password_host = control & 1;
    NETWORK& host = *hosts[password_host ? 1 : 0];
    const size_t piece = 1 + static_cast<size_t>(control >> 2) * 256;
    const std::string bytes = in.rest();

    int peer = platform::tcp_connect(platform::IPV4_ENDPOINT{{127, 0, 0, 1}, static_cast<uint16_t>(ports[password_host])});
    FUZZ_CHECK(peer >= 0);
    const int16_t player = accepted_player(host);
    FUZZ_CHECK(player > 0);
    size_t sent = 0;
    for (int rounds = 0; sent < bytes.size() && rounds < 2000; ++rounds) {
      const int n = platform::tcp_send(peer, bytes.data() + sent, static_cast<int>(std::min(piece, bytes.size() - sent)));
      if (n < 0) break;
      sent += static_cast<size_t>(n);
      fuzz::drain(host, 4, check_message, false);
    }
    if (control & 2) platform::socket_close(peer);
    fuzz::drain(host, 64, check_message);
    host.drop_player(player);
    fuzz::drain(host, 8, check_message);
    FUZZ_CHECK(host.player_connections[player - 1] == -1);
    if (!(control & 2)) platform::socket_close(peer);
  });
  return 0;
}
