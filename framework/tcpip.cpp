// The socket layer's bodies: the network settings, the table of stream connections with bounded
// waits for slow peers, the discovery datagram socket, and this PC's address table.
#include "framework/tcpip.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "framework/message_box.h"
#include "platform/settings.h"
#include "platform/system.h"

NETWORK_SETTINGS network_settings_read() {
  NETWORK_SETTINGS result;
  std::string port = platform::settings_get("NetworkPort", "");
  if (!port.empty()) {
    char* end = nullptr;
    long value = std::strtol(port.c_str(), &end, 10);
    if (*end == 0 && value > 0 && value < 65536) result.port = static_cast<int>(value);
  }
  result.has_address = TCPIP::address_from_text(
      result.address, platform::settings_get("NetworkAddress", "").c_str());
  result.has_broadcast = TCPIP::address_from_text(
      result.broadcast, platform::settings_get("NetworkBroadcast", "").c_str());
  std::string wait = platform::settings_get("NetworkSendWait", "");
  if (!wait.empty()) {
    char* end = nullptr;
    long value = std::strtol(wait.c_str(), &end, 10);
    if (*end == 0 && value >= 0 && value <= 600000) result.send_wait_ms = static_cast<int>(value);
  }
  std::string password = platform::settings_get("NetworkJoinPassword", "");
  std::snprintf(result.join_password, sizeof(result.join_password), "%s", password.c_str());
  return result;
}

TCPIP::TCPIP(int16_t slots) : settings(network_settings_read()) {
  for (int i = 0; i < tcpip_max_local_addresses; ++i) {
    datagram_sockets[i] = -1;
    listening_sockets[i] = -1;
  }
  if (slots <= 0) slots = 1;
  connections.reset(new (std::nothrow) int32_t[slots]);
  connecting.reset(new (std::nothrow) uint8_t[slots]);
  if (!connections || !connecting) {
    connections.reset();
    connecting.reset();
    error_report("tcpip.cpp", 124);
    return;
  }
  slot_count = slots;
  for (int i = 0; i < slot_count; ++i) {
    connections[i] = -1;
    connecting[i] = 0;
  }
}

TCPIP::~TCPIP() { shutdown(); }

int TCPIP::start() {
  started = 1;
  return self_test();
}

void TCPIP::shutdown() {
  for (int i = 0; i < slot_count; ++i) close_connection(i);
  for (int i = 0; i < tcpip_max_local_addresses; ++i) {
    platform::socket_close(listening_sockets[i]);
    listening_sockets[i] = -1;
  }
  close_datagram();
  started = 0;
}

bool TCPIP::valid_slot(int slot) const { return connections && slot >= 0 && slot < slot_count; }

void TCPIP::close_connection(int slot) {
  if (!valid_slot(slot)) return;
  platform::socket_close(connections[slot]);
  connections[slot] = -1;
  connecting[slot] = 0;
}

int TCPIP::listen(int port) {
  if (!started && !start()) return 0;
  for (int32_t& s : listening_sockets) {
    platform::socket_close(s);
    s = -1;
  }
  find_local_addresses(local_addresses, local_address_count);
  int listening = 0;
  for (int i = 0; i < local_address_count; ++i) {
    IP_ADDRESS at = local_addresses[i].address;
    at.port = static_cast<uint16_t>(port);
    listening_sockets[i] = platform::tcp_listen(at, slot_count);
    if (listening_sockets[i] >= 0) listening = 1;
  }
  return listening;
}

int TCPIP::accept() {
  if (!connections) return -1;
  for (int32_t listener : listening_sockets) {
    if (listener < 0) continue;
    int s = platform::tcp_accept(listener);
    if (s < 0) continue;
    for (int slot = 0; slot < slot_count - 1; ++slot) {
      if (connections[slot] == -1) {
        connections[slot] = s;
        connecting[slot] = 0;
        return slot;
      }
    }
    platform::socket_close(s);  // every slot but the last is taken: refused at once
  }
  return -1;
}

int TCPIP::connect(int port, const IP_ADDRESS& host) {
  if (!connections) return -1;
  if (!started && !start()) return -1;
  for (int slot = 0; slot < slot_count; ++slot) {
    if (connections[slot] != -1) continue;
    IP_ADDRESS target = host;
    target.port = static_cast<uint16_t>(port);
    int s = platform::tcp_connect(target);
    if (s < 0) return -1;
    connections[slot] = s;
    connecting[slot] = platform::tcp_connect_state(s) == 1 ? 0 : 1;
    return slot;
  }
  return -1;
}

bool TCPIP::is_connecting(int slot) const { return valid_slot(slot) && connecting[slot]; }

namespace {
// A wait for a slow peer is made of slices, so that its bound is a count of real waits whatever
// clock the game reads.
constexpr int wait_slice_ms = 50;
int wait_slices(int budget_ms) { return (budget_ms + wait_slice_ms - 1) / wait_slice_ms; }
}  // namespace

int TCPIP::connection_ready(int slot) {
  if (!connecting[slot]) return 1;
  int state = platform::tcp_connect_state(connections[slot]);
  if (state == 0) return 0;
  if (state < 0) {
    close_connection(slot);
    return -2;
  }
  connecting[slot] = 0;
  return 1;
}

int TCPIP::send_some(int slot, const void* data, int length) {
  if (!valid_slot(slot) || connections[slot] == -1 || !data || length < 0) return -1;
  int ready = connection_ready(slot);
  if (ready <= 0) return ready;
  int sent = platform::tcp_send(connections[slot], data, length);
  if (sent < 0) {
    close_connection(slot);
    return -2;
  }
  return sent;
}

int TCPIP::send(int slot, const void* data, int length) {
  if (!valid_slot(slot) || connections[slot] == -1 || !data || length < 0) return -1;
  // The send wait bounds the whole block, however the peer takes it in pieces, so that one slow PC
  // cannot hold the caller longer than that.
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  int done = 0;
  for (int slices = wait_slices(settings.send_wait_ms); done < length;) {
    int sent = send_some(slot, bytes + done, length - done);
    if (sent < 0) return -2;
    done += sent;
    if (done == length) break;
    if (slices-- <= 0) {
      close_connection(slot);
      return -2;
    }
    int32_t s = connections[slot];
    platform::sockets_wait(&s, 1, wait_slice_ms, true);
  }
  return length;
}

int TCPIP::receive(int slot, void* buffer, int size) {
  if (!valid_slot(slot) || connections[slot] == -1 || !buffer || size <= 0) return -1;
  int ready = connection_ready(slot);
  if (ready <= 0) return ready;
  int got = platform::tcp_receive(connections[slot], buffer, size);
  if (got < 0) {
    close_connection(slot);
    return -2;
  }
  return got;
}

int TCPIP::open_datagram(int port) {
  if (!started && !start()) return 0;
  close_datagram();
  find_local_addresses(local_addresses, local_address_count);
  // One socket hears the whole machine: a socket bound to one address of this system would not
  // receive the broadcasts of its network. With a set address it is bound to that address only.
  IP_ADDRESS at;
  if (settings.has_address) at = settings.address;
  at.port = static_cast<uint16_t>(port);
  datagram_sockets[0] = platform::udp_open(at);
  if (datagram_sockets[0] < 0) {
    // Another game on this machine holds the port: this one can still ask for games and hear the
    // answers on a port of its own.
    at.port = 0;
    datagram_sockets[0] = platform::udp_open(at);
  }
  return datagram_sockets[0] >= 0 ? 1 : 0;
}

void TCPIP::close_datagram() {
  for (int32_t& s : datagram_sockets) {
    platform::socket_close(s);
    s = -1;
  }
}

int16_t TCPIP::send_datagram(const void* data, int length, int port, const IP_ADDRESS* target,
                             int socket_index) {
  if (!data || length <= 0) return 0;
  int total = 0;
  if (target) {
    if (socket_index < 0 || socket_index >= tcpip_max_local_addresses ||
        datagram_sockets[socket_index] < 0)
      return 0;
    int sent = platform::udp_send(datagram_sockets[socket_index], data, length, *target);
    return static_cast<int16_t>(sent > 0 ? sent : 0);
  }
  for (int i = 0; i < local_address_count; ++i) {
    int s = datagram_sockets[i] >= 0 ? datagram_sockets[i] : datagram_sockets[0];
    if (s < 0) continue;
    IP_ADDRESS to = local_addresses[i].broadcast;
    to.port = static_cast<uint16_t>(port);
    int sent = platform::udp_send(s, data, length, to);
    if (sent > 0) total += sent;
  }
  return static_cast<int16_t>(total);
}

int TCPIP::receive_datagram(void* buffer, int size, IP_ADDRESS& sender, int& socket_index) {
  for (int i = 0; i < tcpip_max_local_addresses; ++i) {
    if (datagram_sockets[i] < 0) continue;
    int got = platform::udp_receive(datagram_sockets[i], buffer, size, sender);
    if (got > 0) {
      socket_index = i;
      return got;
    }
  }
  return 0;
}

void local_address_table(const platform::LOCAL_INTERFACE* found, int found_count,
                         const NETWORK_SETTINGS& settings, LOCAL_ADDRESS* table, int16_t& count) {
  count = 0;
  if (settings.has_address) {
    table[0].address = settings.address;
    table[0].broadcast = settings.has_broadcast ? settings.broadcast : settings.address;
    table[0].address.port = table[0].broadcast.port = 0;
    count = 1;
    return;
  }
  for (int i = 0; i < found_count && count < tcpip_max_local_addresses; ++i) {
    table[count] = LOCAL_ADDRESS{};
    std::memcpy(table[count].address.address, found[i].address, 4);
    if (settings.has_broadcast)
      table[count].broadcast = settings.broadcast;
    else
      std::memcpy(table[count].broadcast.address, found[i].broadcast, 4);
    table[count].broadcast.port = 0;
    ++count;
  }
}

void TCPIP::find_local_addresses(LOCAL_ADDRESS* table, int16_t& count) const {
  platform::LOCAL_INTERFACE found[tcpip_max_local_addresses];
  int n = settings.has_address ? 0 : platform::list_local_interfaces(found, tcpip_max_local_addresses);
  local_address_table(found, n, settings, table, count);
}

int TCPIP::address_from_text(IP_ADDRESS& address, const char* text) {
  if (!text) return 0;
  IP_ADDRESS result;
  const char* p = text;
  for (int i = 0; i < 4; ++i) {
    if (i > 0 && *p++ != '.') return 0;
    int value = 0, digits = 0;
    while (*p >= '0' && *p <= '9' && digits < 4) {
      value = value * 10 + (*p++ - '0');
      ++digits;
    }
    if (digits == 0 || digits > 3 || value > 255) return 0;
    result.address[i] = static_cast<uint8_t>(value);
  }
  if (*p) return 0;
  address = result;
  return 1;
}

void TCPIP::address_to_text(const IP_ADDRESS& address, char* text) {
  std::snprintf(text, 16, "%d.%d.%d.%d", address.address[0], address.address[1], address.address[2],
                address.address[3]);
}

int TCPIP::self_test() {
  if (!started) return 0;
  return platform::loopback_self_test() ? 1 : 0;
}

bool TCPIP::wait(int ms) const {
  int sockets[tcpip_max_local_addresses * 2 + 64];
  int count = 0;
  for (int i = 0; i < tcpip_max_local_addresses; ++i) {
    sockets[count++] = listening_sockets[i];
    sockets[count++] = datagram_sockets[i];
  }
  for (int i = 0; i < slot_count && count < static_cast<int>(sizeof(sockets) / sizeof(sockets[0])); ++i)
    sockets[count++] = connections[i];
  for (int i = 0; i < count; ++i)
    if (sockets[i] >= 0) return platform::sockets_wait(sockets, count, ms);
  platform::sleep_ms(ms);  // nothing to wait on: still give the processor back
  return false;
}
