// Stream framing of the network game, both ways: as a host receives it from a PC that connected
// (length prefixes and bodies in any cut, the join answer), and as a joined PC receives it from
// its host (the challenge, then frames). A raw peer on the loopback address sends the input's
// bytes and may go away in the middle. Oracles: every message handed on is 1 to 49,999 bytes long
// and comes from a connected player (the host, player 1, on a joined PC); a host with a join
// password hands on nothing from a PC that has not proven it; every connection that is dropped
// ends.
//
// Input: one control byte (bit 0: a join password on both sides; bit 1: the peer closes its end
// after sending; bit 2: the peer plays the host of a joined PC; bits 3-7: the size of the pieces
// it sends, in 256-byte steps), then the bytes.
#include <algorithm>
#include <string>

#include "framework/network.h"
#include "platform/sockets.h"
#include "tests/fuzz/support/fuzz_network.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

constexpr const char* password_line = "NetworkJoinPassword=fuzz\n";

// [k]: k = 1 with a join password.
NETWORK* hosts[2] = {};
int host_ports[2] = {};
NETWORK* joining[2] = {};
int host_listeners[2] = {-1, -1};  // the raw peer's listening sockets, as the joined PCs' host
bool password_host = false;
bool on_joined_pc = false;

void check_message(const uint8_t*, int32_t length, int16_t player) {
  FUZZ_CHECK(length >= 1 && length < network_buffer_size);
  FUZZ_CHECK(player >= 1 && player <= network_players);
  if (on_joined_pc) FUZZ_CHECK(player == 1);
  else FUZZ_CHECK(!password_host);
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

// The raw peer's end of a joined PC's new connection to its host.
int joined_pc_connection(NETWORK& pc, int listener) {
  if (!pc.start_session(1, "127.0.0.1")) return -1;
  for (int attempt = 0; attempt < 200; ++attempt) {
    int peer = platform::tcp_accept(listener);
    if (peer >= 0) return peer;
    fuzz::drain(pc, 1, check_message, false);
    platform::sockets_wait(&listener, 1, 1);
  }
  return -1;
}

// Sends the bytes in pieces, letting the session read between them.
void send_in_pieces(int peer, const std::string& bytes, size_t piece, NETWORK& session) {
  size_t sent = 0;
  for (int rounds = 0; sent < bytes.size() && rounds < 2000; ++rounds) {
    const int n = platform::tcp_send(peer, bytes.data() + sent,
                                     static_cast<int>(std::min(piece, bytes.size() - sent)));
    if (n < 0) break;
    sent += static_cast<size_t>(n);
    fuzz::drain(session, 4, check_message, false);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_stream");
  for (int k = 0; k < 2; ++k) {
    host_ports[k] = fuzz::free_port();
    hosts[k] = fuzz::loopback_session(host_ports[k], k ? password_line : "");
    if (!hosts[k] || !hosts[k]->start_session(0, "Fuzz Game")) fuzz::finding("no loopback host");
    const int port = fuzz::free_port();
    host_listeners[k] = platform::tcp_listen(platform::IPV4_ENDPOINT{{127, 0, 0, 1}, static_cast<uint16_t>(port)}, 4);
    joining[k] = fuzz::loopback_session(port, k ? password_line : "");
    if (!joining[k] || host_listeners[k] < 0) fuzz::finding("no loopback joined PC");
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    fuzz::INPUT in(data, size);
    const uint8_t control = in.byte();
    const int k = control & 1;
    password_host = k == 1;
    on_joined_pc = control & 4;
    const size_t piece = 1 + static_cast<size_t>(control >> 3) * 256;
    const std::string bytes = in.rest();
    NETWORK& session = on_joined_pc ? *joining[k] : *hosts[k];
    int16_t player = 1;
    int peer = -1;
    if (on_joined_pc) {
      peer = joined_pc_connection(session, host_listeners[k]);
    } else {
      peer = platform::tcp_connect(platform::IPV4_ENDPOINT{{127, 0, 0, 1}, static_cast<uint16_t>(host_ports[k])});
      player = peer >= 0 ? accepted_player(session) : 0;
    }
    FUZZ_CHECK(peer >= 0 && player > 0);
    send_in_pieces(peer, bytes, piece, session);
    if (control & 2) platform::socket_close(peer);
    fuzz::drain(session, 64, check_message);
    session.drop_player(player);
    fuzz::drain(session, 8, check_message);
    FUZZ_CHECK(session.player_connections[player - 1] == -1);
    if (!(control & 2)) platform::socket_close(peer);
  });
  return 0;
}
