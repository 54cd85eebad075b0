#pragma once
// IPv4 sockets for the network game: non-blocking TCP streams, broadcast-capable UDP datagrams,
// the machine's own addresses and name. Handles are plain ints (-1 = none). Nothing here includes a
// system header; the game above sees only these functions.
#include <cstdint>
#include <string>

namespace platform {

// An IPv4 address (first number first, as in "a.b.c.d") and a port.
struct IPV4_ENDPOINT {
  uint8_t address[4] = {};
  uint16_t port = 0;
};

// One local network address and the broadcast address of its network.
struct LOCAL_INTERFACE {
  uint8_t address[4] = {};
  uint8_t broadcast[4] = {};
};

// The machine's IPv4 addresses that are up, not loopback and not 0.0.0.0, in the order the system
// lists them; at most `max` entries are written. The broadcast address is the interface's own, or
// (address AND mask) OR (NOT mask) when the interface reports none.
int list_local_interfaces(LOCAL_INTERFACE* out, int max);
// One entry of that list from an interface's address, its mask and its own broadcast address
// (either may be null); false for an address the list leaves out (0.0.0.0, loopback).
bool interface_entry(const uint8_t address[4], const uint8_t* mask, const uint8_t* broadcast,
                     LOCAL_INTERFACE& out);

// The machine's name ("" when the system does not tell).
std::string machine_name();


// A listening stream socket bound to the address and port, non-blocking, with the game's options
// (address reuse, linger off, keep-alive, 15,000-byte buffers, no send delay). -1 on failure.
int tcp_listen(const IPV4_ENDPOINT& local, int backlog);
// One pending incoming connection of a listening socket, set up like tcp_listen's; -1 when none.
int tcp_accept(int listener);
// Starts a connection without waiting for it; the socket is non-blocking from the start. -1 when
// it cannot even be started (for example no route).
int tcp_connect(const IPV4_ENDPOINT& remote);
// The state of a started connection: 1 connected, 0 still being made, -1 failed.
int tcp_connect_state(int socket);
// Sends what the system takes at once: the bytes sent, 0 when it would block, -1 when the
// connection is broken.
int tcp_send(int socket, const void* data, int length);
// One receive: the bytes read, 0 when nothing is waiting, -1 when the connection broke or the peer
// closed it.
int tcp_receive(int socket, void* buffer, int size);

// A datagram socket with broadcasting allowed, non-blocking, bound to the address (all zero: every
// address of the machine) and port (0: any free port). -1 on failure.
int udp_open(const IPV4_ENDPOINT& local);
// Sends one datagram; the bytes sent or -1.
int udp_send(int socket, const void* data, int length, const IPV4_ENDPOINT& target);
// One waiting datagram: its length (cut to size), 0 when none, -1 on failure.
int udp_receive(int socket, void* buffer, int size, IPV4_ENDPOINT& sender);
// The address and port a socket is bound to.
bool socket_local_endpoint(int socket, IPV4_ENDPOINT& local);

void socket_close(int socket);

// Waits until one of the sockets has something to read (or, with `writable`, can take more
// bytes), at most `ms` milliseconds. True when one is ready.
bool sockets_wait(const int* sockets, int count, int ms, bool writable = false);

// Proves that streams work on the loopback address: a listener on a free loopback port and a
// connection to it. True when the connection is made.
bool loopback_self_test();

}  // namespace platform
