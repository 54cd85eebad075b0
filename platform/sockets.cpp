// IPv4 sockets over POSIX: the stream options, listening, accepting and connecting without
// blocking, datagrams, and the machine's interfaces and name.
#include "platform/sockets.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace platform {

namespace {
constexpr int socket_buffer_bytes = 15000;

sockaddr_in to_sockaddr(const IPV4_ENDPOINT& endpoint) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(endpoint.port);
  std::memcpy(&address.sin_addr.s_addr, endpoint.address, 4);
  return address;
}

IPV4_ENDPOINT from_sockaddr(const sockaddr_in& address) {
  IPV4_ENDPOINT endpoint;
  std::memcpy(endpoint.address, &address.sin_addr.s_addr, 4);
  endpoint.port = ntohs(address.sin_port);
  return endpoint;
}

bool set_int_option(int socket, int level, int name, int value) {
  return setsockopt(socket, level, name, &value, sizeof(value)) == 0;
}

bool set_non_blocking(int socket) {
  int flags = fcntl(socket, F_GETFL, 0);
  return flags >= 0 && fcntl(socket, F_SETFL, flags | O_NONBLOCK) == 0;
}

// The options every stream socket gets. Reuse, non-blocking and linger must succeed; the others
// only tune the connection.
bool set_stream_options(int socket) {
  if (!set_int_option(socket, SOL_SOCKET, SO_REUSEADDR, 1)) return false;
  if (!set_non_blocking(socket)) return false;
  linger off{};
  if (setsockopt(socket, SOL_SOCKET, SO_LINGER, &off, sizeof(off)) != 0) return false;
  set_int_option(socket, SOL_SOCKET, SO_KEEPALIVE, 1);
  set_int_option(socket, SOL_SOCKET, SO_SNDBUF, socket_buffer_bytes);
  set_int_option(socket, SOL_SOCKET, SO_RCVBUF, socket_buffer_bytes);
  // Each message goes out in one send; waiting to merge it with the next only adds delay.
  set_int_option(socket, IPPROTO_TCP, TCP_NODELAY, 1);
  return true;
}

int new_socket(int type) { return socket(AF_INET, type | SOCK_CLOEXEC, 0); }

bool is_loopback(const uint8_t address[4]) { return address[0] == 127; }
}  // namespace

bool interface_entry(const uint8_t address[4], const uint8_t* mask, const uint8_t* broadcast,
                     LOCAL_INTERFACE& out) {
  static const uint8_t none[4] = {};
  if (std::memcmp(address, none, 4) == 0 || is_loopback(address)) return false;
  std::memcpy(out.address, address, 4);
  static const uint8_t single[4] = {255, 255, 255, 255};
  if (!mask) mask = single;
  for (int i = 0; i < 4; ++i) out.broadcast[i] = static_cast<uint8_t>((address[i] & mask[i]) | ~mask[i]);
  if (broadcast) std::memcpy(out.broadcast, broadcast, 4);
  return true;
}

int list_local_interfaces(LOCAL_INTERFACE* out, int max) {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return 0;
  int count = 0;
  for (ifaddrs* item = list; item && count < max; item = item->ifa_next) {
    if (!item->ifa_addr || item->ifa_addr->sa_family != AF_INET) continue;
    if (!(item->ifa_flags & IFF_UP) || (item->ifa_flags & IFF_LOOPBACK)) continue;
    IPV4_ENDPOINT address = from_sockaddr(*reinterpret_cast<const sockaddr_in*>(item->ifa_addr));
    IPV4_ENDPOINT mask, broadcast;
    bool has_mask = item->ifa_netmask && item->ifa_netmask->sa_family == AF_INET;
    if (has_mask) mask = from_sockaddr(*reinterpret_cast<const sockaddr_in*>(item->ifa_netmask));
    bool has_broadcast = (item->ifa_flags & IFF_BROADCAST) && item->ifa_broadaddr &&
                         item->ifa_broadaddr->sa_family == AF_INET;
    if (has_broadcast) broadcast = from_sockaddr(*reinterpret_cast<const sockaddr_in*>(item->ifa_broadaddr));
    if (interface_entry(address.address, has_mask ? mask.address : nullptr,
                        has_broadcast ? broadcast.address : nullptr, out[count]))
      ++count;
  }
  freeifaddrs(list);
  return count;
}

std::string machine_name() {
  char name[256] = {};
  if (gethostname(name, sizeof(name) - 1) != 0) return "";
  return name;
}

int tcp_listen(const IPV4_ENDPOINT& local, int backlog) {
  int s = new_socket(SOCK_STREAM);
  if (s < 0) return -1;
  sockaddr_in address = to_sockaddr(local);
  if (!set_stream_options(s) || bind(s, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      listen(s, backlog) != 0) {
    close(s);
    return -1;
  }
  return s;
}

int tcp_accept(int listener) {
  int s = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
  if (s < 0) return -1;
  if (!set_stream_options(s)) {
    close(s);
    return -1;
  }
  return s;
}

int tcp_connect(const IPV4_ENDPOINT& remote) {
  int s = new_socket(SOCK_STREAM);
  if (s < 0) return -1;
  sockaddr_in address = to_sockaddr(remote);
  if (!set_stream_options(s)) {
    close(s);
    return -1;
  }
  if (connect(s, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 && errno != EINPROGRESS) {
    close(s);
    return -1;
  }
  return s;
}

int tcp_connect_state(int socket) {
  pollfd entry{socket, POLLOUT, 0};
  int ready = poll(&entry, 1, 0);
  if (ready < 0) return -1;
  if (ready == 0) return 0;
  int error = 0;
  socklen_t length = sizeof(error);
  if (getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) return -1;
  return 1;
}

int tcp_send(int socket, const void* data, int length) {
  for (;;) {
    ssize_t sent = send(socket, data, static_cast<size_t>(length), MSG_NOSIGNAL);
    if (sent >= 0) return static_cast<int>(sent);
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == ENOTCONN) return 0;
    return -1;
  }
}

int tcp_receive(int socket, void* buffer, int size) {
  for (;;) {
    ssize_t got = recv(socket, buffer, static_cast<size_t>(size), 0);
    if (got > 0) return static_cast<int>(got);
    if (got == 0) return -1;  // the peer closed the connection
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
    return -1;
  }
}

int udp_open(const IPV4_ENDPOINT& local) {
  int s = new_socket(SOCK_DGRAM);
  if (s < 0) return -1;
  sockaddr_in address = to_sockaddr(local);
  if (!set_int_option(s, SOL_SOCKET, SO_BROADCAST, 1) || !set_non_blocking(s) ||
      bind(s, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    close(s);
    return -1;
  }
  return s;
}

int udp_send(int socket, const void* data, int length, const IPV4_ENDPOINT& target) {
  sockaddr_in address = to_sockaddr(target);
  ssize_t sent = sendto(socket, data, static_cast<size_t>(length), MSG_NOSIGNAL,
                        reinterpret_cast<sockaddr*>(&address), sizeof(address));
  return sent < 0 ? -1 : static_cast<int>(sent);
}

int udp_receive(int socket, void* buffer, int size, IPV4_ENDPOINT& sender) {
  sockaddr_in address{};
  socklen_t length = sizeof(address);
  ssize_t got = recvfrom(socket, buffer, static_cast<size_t>(size), MSG_TRUNC,
                         reinterpret_cast<sockaddr*>(&address), &length);
  if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? 0 : -1;
  if (address.sin_family != AF_INET) return 0;
  sender = from_sockaddr(address);
  // An empty datagram reads as "nothing"; a longer one is cut to the buffer.
  return got > size ? size : static_cast<int>(got);
}

bool socket_local_endpoint(int socket, IPV4_ENDPOINT& local) {
  sockaddr_in address{};
  socklen_t length = sizeof(address);
  if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return false;
  local = from_sockaddr(address);
  return true;
}

void socket_close(int socket) {
  if (socket >= 0) close(socket);
}

bool sockets_wait(const int* sockets, int count, int ms, bool writable) {
  std::vector<pollfd> entries;
  for (int i = 0; i < count; ++i)
    if (sockets[i] >= 0) entries.push_back({sockets[i], static_cast<short>(writable ? POLLOUT : POLLIN), 0});
  if (entries.empty()) return false;
  for (;;) {
    int ready = poll(entries.data(), entries.size(), ms);
    if (ready < 0 && errno == EINTR) continue;
    return ready > 0;
  }
}

bool loopback_self_test() {
  IPV4_ENDPOINT loopback{{127, 0, 0, 1}, 0};
  int listener = tcp_listen(loopback, 1);
  if (listener < 0) return false;
  bool ok = false;
  IPV4_ENDPOINT bound;
  if (socket_local_endpoint(listener, bound)) {
    int connection = tcp_connect(bound);
    if (connection >= 0) {
      ok = sockets_wait(&connection, 1, 2000, true) && tcp_connect_state(connection) == 1;
      socket_close(connection);
    }
  }
  socket_close(listener);
  return ok;
}

}  // namespace platform
