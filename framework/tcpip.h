#pragma once
// The socket layer under the network game: a fixed table of stream connections addressed by small
// slot numbers, the listening stream sockets of a host (one per local address), the datagram
// socket of the game discovery, and this PC's own IPv4 addresses with their broadcast addresses.
// Every socket is non-blocking and polled from the screen loops; nothing here waits without a
// bound.
//
// Where the game talks and listens is set in the settings file, so that a test keeps everything on
// the loopback address:
//   NetworkPort          the game's port (6667)
//   NetworkAddress       the one local address to use (default: every address of the machine)
//   NetworkBroadcast     the address every broadcast goes to (default: each network's own)
//   NetworkSendWait      milliseconds a send may wait for a slow peer before it is dropped (5000)
//   NetworkJoinPassword  the password a host asks of joining PCs and a joining PC gives (none)
#include <cstdint>
#include <memory>

#include "platform/sockets.h"

using IP_ADDRESS = platform::IPV4_ENDPOINT;

// One local address and the broadcast address of its network (port 0 in both).
struct LOCAL_ADDRESS {
  IP_ADDRESS address;
  IP_ADDRESS broadcast;
};

constexpr int tcpip_max_local_addresses = 20;
constexpr int tcpip_game_port = 6667;
constexpr int tcpip_password_size = 64;

struct NETWORK_SETTINGS {
  int port = tcpip_game_port;
  bool has_address = false;
  IP_ADDRESS address;
  bool has_broadcast = false;
  IP_ADDRESS broadcast;
  int send_wait_ms = 5000;
  char join_password[tcpip_password_size] = {};
};

// Reads the network settings (defaults for missing or unreadable values).
NETWORK_SETTINGS network_settings_read();

// This PC's address table from the machine's interfaces as the settings give it: the one set
// address (its broadcast address the set one, or itself), or each interface (at most 20) with the
// set broadcast address in place of its own when one is set.
void local_address_table(const platform::LOCAL_INTERFACE* found, int found_count,
                         const NETWORK_SETTINGS& settings, LOCAL_ADDRESS* table, int16_t& count);

class TCPIP {
 public:
  explicit TCPIP(int16_t slot_count);
  virtual ~TCPIP();
  TCPIP(const TCPIP&) = delete;
  TCPIP& operator=(const TCPIP&) = delete;

  // Marks the layer started and proves that streams work on the loopback address; 1 on success.
  int start();
  // Closes every socket; the connection table stays.
  void shutdown();
  void close_connection(int slot);
  // (Re)creates one listening socket per local address; 1 when at least one listens.
  int listen(int port);
  // Takes one pending incoming connection: its slot, or -1. The last slot is never handed out by
  // accept (a connection that would need it is closed at once), so with n slots at most n - 1
  // accepted connections exist at a time.
  int accept();
  // Starts a connection to the host at the port without waiting for it: its slot, or -1.
  int connect(int port, const IP_ADDRESS& host);
  // Sends the whole block: the length; -1 for bad arguments; -2 when the connection broke or the
  // whole block was not taken within the send wait (the connection is then closed).
  int send(int slot, const void* data, int length);
  // Sends what the connection takes at once, without waiting: the bytes taken (0 while the
  // connection is still being made or its buffers are full), -1 for bad arguments, -2 when the
  // connection broke (it is then closed).
  int send_some(int slot, const void* data, int length);
  // One receive: the byte count, 0 when nothing is waiting, -1 for bad arguments, -2 when the
  // connection broke or the peer closed it (it is then closed).
  int receive(int slot, void* buffer, int size);
  // (Re)opens the discovery datagram socket on the port (any free port when another program of
  // this machine holds it); 1 when a socket is bound.
  int open_datagram(int port);
  void close_datagram();
  // With a target: one datagram from the given datagram socket to the target (address and port).
  // Without: the datagram goes to the broadcast address of every local address at the port.
  // Returns the sum of the bytes sent.
  int16_t send_datagram(const void* data, int length, int port, const IP_ADDRESS* target,
                        int socket_index);
  // The first waiting datagram of the datagram sockets: its length, the sender and the socket's
  // index; 0 when none.
  int receive_datagram(void* buffer, int size, IP_ADDRESS& sender, int& socket_index);
  // This PC's addresses as the settings give them: the one set address, or every address of the
  // machine (at most 20).
  void find_local_addresses(LOCAL_ADDRESS* table, int16_t& count) const;
  // Reads exactly four numbers 0-255 separated by dots; 1 when the text is such an address.
  static int address_from_text(IP_ADDRESS& address, const char* text);
  // Writes "%d.%d.%d.%d" into text (at least 16 bytes).
  static void address_to_text(const IP_ADDRESS& address, char* text);
  int self_test();
  // Waits until a socket has something to read, at most ms milliseconds (the idle wait of the
  // loops, so that they do not spin). True when something is ready.
  bool wait(int ms) const;
  // True while the slot holds a connection whose making has not finished.
  bool is_connecting(int slot) const;

  const NETWORK_SETTINGS& network_settings() const { return settings; }

 protected:
  bool valid_slot(int slot) const;
  // 1 when the slot's connection is made, 0 while it is still being made, -2 when making it
  // failed (the slot is then closed).
  int connection_ready(int slot);

  std::unique_ptr<int32_t[]> connections;
  std::unique_ptr<uint8_t[]> connecting;
  int16_t slot_count = 0;
  int16_t local_address_count = 0;
  LOCAL_ADDRESS local_addresses[tcpip_max_local_addresses];
  int32_t datagram_sockets[tcpip_max_local_addresses];
  int32_t listening_sockets[tcpip_max_local_addresses];
  int32_t started = 0;
  NETWORK_SETTINGS settings;
};
