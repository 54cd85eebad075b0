// The network session: discovery datagrams and the games on offer, joining with the host's
// challenge, length-prefixed messages in and out with each PC's outbox, and dropping lost PCs.
#include "framework/network.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "framework/message_box.h"
#include "framework/network_message.h"
#include "framework/sha256.h"
#include "framework/scrman.h"
#include "platform/system.h"

namespace {
constexpr char request_text[] = "KZ3 LIST SERVER REQ";  // sent with its NUL: 20 bytes
constexpr char announce_text[] = "KZ3 LIST SERVER ACK";
constexpr char goodbye_text[] = "KZ3 LIST SERVER BYE";
constexpr int tag_length = 19;
constexpr int announcement_size = 119;
constexpr int machine_name_at = 19;
constexpr int game_name_at = 69;
constexpr int datagram_buffer_size = 2000;
constexpr char join_prefix[] = "KZ3 JOIN ";
constexpr int join_prefix_length = sizeof(join_prefix) - 1;
constexpr int join_answer_length = join_prefix_length + static_cast<int>(sha256_size);
constexpr char challenge_prefix[] = "KZ3 CHALLENGE ";
constexpr int challenge_prefix_length = sizeof(challenge_prefix) - 1;
constexpr int challenge_size = 16;
constexpr int challenge_length = challenge_prefix_length + challenge_size;
// What a joining PC may hold back before it has answered the host's challenge.
constexpr size_t held_bytes_limit = 4 * network_buffer_size;
// A PC that connects to a host with a password has this long to give it.
constexpr uint32_t join_wait_ms = 10000;
// What may wait for one PC that takes its messages slowly: a few whole screens.
constexpr size_t outbox_limit = 8 * network_buffer_size;
// Malformed messages a PC may send before it is dropped.
constexpr int malformed_limit = 3;

int32_t read_le32(const uint8_t* bytes) {
  return static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                              static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24);
}

void copy_name(char* target, const char* text) {
  std::snprintf(target, network_name_size, "%s", text ? text : "");
}

// Compares without stopping at the first difference, so the time taken does not tell how much of
// a password was right.
bool same_bytes(const uint8_t* a, const uint8_t* b, size_t length) {
  uint8_t difference = 0;
  for (size_t i = 0; i < length; ++i) difference |= static_cast<uint8_t>(a[i] ^ b[i]);
  return difference == 0;
}
}  // namespace

NETWORK::NETWORK(int& ok, NETWORK_PLAYER_CALLBACK joined, NETWORK_PLAYER_CALLBACK lost)
    : TCPIP(network_players), joined_callback(joined), lost_callback(lost) {
  for (int16_t& c : player_connections) c = -1;
  receive_buffers.reset(new (std::nothrow) uint8_t[size_t(network_players) * network_buffer_size]);
  frame.reset(new (std::nothrow) uint8_t[network_buffer_size + 4]);
  ok = connections && receive_buffers && frame ? 1 : 0;
  if (!ok) return;
  if (start())
    open_datagram(settings.port);
  else
    ok = 0;
}

NETWORK::NETWORK() : TCPIP(network_players) {
  for (int16_t& c : player_connections) c = -1;
}

NETWORK_FACTORY network_factory = network_create;

NETWORK* network_create(NETWORK_PLAYER_CALLBACK joined, NETWORK_PLAYER_CALLBACK lost) {
  int ok = 0;
  NETWORK* session = new (std::nothrow) NETWORK(ok, joined, lost);
  if (session && !ok) {
    delete session;
    session = nullptr;
  }
  return session;
}

NETWORK::~NETWORK() {
  if (hosting) send_announcement(2, nullptr, 0);
  shutdown();
}

void NETWORK::send_announcement(int kind, const IP_ADDRESS* target, int socket_index) {
  uint8_t datagram[announcement_size] = {};
  std::memcpy(datagram, kind == 2 ? goodbye_text : announce_text, tag_length);
  std::memcpy(datagram + machine_name_at, host_addresses[0], network_name_size);
  if (kind != 2) std::memcpy(datagram + game_name_at, game_names[0], network_name_size);
  send_datagram(datagram, announcement_size, settings.port, target, socket_index);
}

int NETWORK::list_local_addresses(char* out) {
  LOCAL_ADDRESS table[tcpip_max_local_addresses];
  int16_t count = 0;
  find_local_addresses(table, count);
  for (int i = 0; i < count; ++i) address_to_text(table[i].address, out + 20 * i);
  return count;
}

void NETWORK::request_games() {
  games_found = 0;
  send_datagram(request_text, sizeof(request_text), settings.port, nullptr, 0);
}

int NETWORK::start_session(int mode, const char* text) {
  if (!start()) return 0;
  if (mode == 0) {
    hosting = 1;
    if (listen(settings.port)) connected = 1;
    copy_name(game_names[0], text);
    copy_name(host_addresses[0], platform::machine_name().c_str());
    // A looking PC of this machine may have had the game port when the session was made.
    IP_ADDRESS bound;
    if (datagram_sockets[0] < 0 || !platform::socket_local_endpoint(datagram_sockets[0], bound) ||
        bound.port != settings.port)
      open_datagram(settings.port);
    send_announcement(1, nullptr, 0);
    return connected;
  }
  screen_manager.waiting_for_host = 1;
  const char* address_text = text ? text : "";
  for (int i = 0; i < games_found; ++i) {
    if (std::strcmp(game_names[i], address_text) == 0) {
      screen_manager.waiting_for_host = 0;
      address_text = host_addresses[i];
    }
  }
  hosting = 0;
  receivers[0] = RECEIVER{};
  receivers[0].admitted = true;
  IP_ADDRESS host;
  if (!address_from_text(host, address_text)) return connected;
  int slot = connect(settings.port, host);
  if (slot < 0) return connected;
  player_connections[0] = static_cast<int16_t>(slot);
  close_datagram();
  connected = 1;
  awaiting_challenge = settings.join_password[0] != 0;
  held_messages.clear();
  held_bytes = 0;
  return connected;
}

bool NETWORK::is_running() const {
  if (!connected) return false;
  return hosting || (player_connections[0] != -1 && !receivers[0].dropped);
}

void NETWORK::drop_player(int32_t player) {
  if (player < 1 || player > network_players) return;
  int index = player - 1;
  if (player_connections[index] == -1 || receivers[index].dropped) return;
  mark_lost(index, true);
}

void NETWORK::note_malformed(int32_t player) {
  if (player < 1 || player > network_players) return;
  RECEIVER& r = receivers[player - 1];
  if (r.malformed >= malformed_limit) return;  // dropped and reported already
  if (++r.malformed < malformed_limit) return;
  error_report("network.cpp", __LINE__);
  drop_player(player);
}

void NETWORK::mark_lost(int index, bool report) {
  close_connection(player_connections[index]);
  receivers[index].dropped = true;
  receivers[index].report_loss = report;
  outboxes[index] = OUTBOX{};
}

void NETWORK::lose_player(int index, bool report) {
  close_connection(player_connections[index]);
  player_connections[index] = -1;
  bool was_admitted = receivers[index].admitted;
  receivers[index] = RECEIVER{};
  outboxes[index] = OUTBOX{};
  if (report && was_admitted && lost_callback) lost_callback(static_cast<int16_t>(index + 1));
}

void NETWORK::report_dropped_players() {
  // Reported before anything is accepted, so that a dropped player's number never reads a
  // connection that took its freed slot.
  for (int i = 0; i < network_players; ++i)
    if (receivers[i].dropped) lose_player(i, receivers[i].report_loss);
}

void NETWORK::expire_unadmitted_players() {
  uint32_t now = platform::clock_ms();
  for (int i = 0; i < network_players; ++i)
    if (player_connections[i] != -1 && !receivers[i].admitted && now - receivers[i].joined_at > join_wait_ms)
      lose_player(i, false);
}

void NETWORK::accept_player() {
  for (int i = 0; i < network_players; ++i) {
    if (player_connections[i] != -1) continue;
    int slot = accept();
    if (slot < 0) return;
    player_connections[i] = static_cast<int16_t>(slot);
    receivers[i] = RECEIVER{};
    receivers[i].joined_at = platform::clock_ms();
    bool challenged = send_challenge(i);
    if (receivers[i].dropped) return;  // lost while sending: reported (silently) by the next poll
    if (settings.join_password[0]) {
      if (!challenged) lose_player(i, false);
      return;  // taken in when its answer has come
    }
    receivers[i].admitted = true;
    if (joined_callback) joined_callback(static_cast<int16_t>(i + 1));
    return;
  }
}

void NETWORK::handle_datagram() {
  uint8_t datagram[datagram_buffer_size];
  IP_ADDRESS sender;
  int socket_index = 0;
  int length = receive_datagram(datagram, sizeof(datagram), sender, socket_index);
  if (length <= 0) return;
  if (hosting) {
    if (length == static_cast<int>(sizeof(request_text)) &&
        std::memcmp(datagram, request_text, sizeof(request_text)) == 0)
      send_announcement(1, &sender, socket_index);
    return;
  }
  if (connected || length < tag_length) return;
  if (std::memcmp(datagram, announce_text, tag_length) == 0) {
    if (length >= announcement_size && games_found < network_max_games) add_announced_game(datagram, sender);
  } else if (std::memcmp(datagram, goodbye_text, tag_length) == 0) {
    remove_announced_game(sender);
  }
}

void NETWORK::add_announced_game(const uint8_t* datagram, const IP_ADDRESS& sender) {
  char address[network_name_size];
  address_to_text(sender, address);
  for (int i = 0; i < games_found; ++i)
    if (std::strcmp(host_addresses[i], address) == 0) return;
  copy_name(host_addresses[games_found], address);
  std::memcpy(game_names[games_found], datagram + game_name_at, network_name_size);
  game_names[games_found][network_name_size - 1] = 0;
  ++games_found;
  // Sorted by name in byte order, names and addresses moving together.
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (int i = 0; i + 1 < games_found; ++i) {
      if (std::strcmp(game_names[i], game_names[i + 1]) > 0) {
        std::swap(game_names[i], game_names[i + 1]);
        std::swap(host_addresses[i], host_addresses[i + 1]);
        swapped = true;
      }
    }
  }
}

void NETWORK::remove_announced_game(const IP_ADDRESS& sender) {
  char address[network_name_size];
  address_to_text(sender, address);
  for (int i = 0; i < games_found; ++i) {
    if (std::strcmp(host_addresses[i], address) != 0) continue;
    for (int k = i; k + 1 < games_found; ++k) {
      std::memcpy(game_names[k], game_names[k + 1], network_name_size);
      std::memcpy(host_addresses[k], host_addresses[k + 1], network_name_size);
    }
    --games_found;
    return;
  }
}

bool NETWORK::is_join_message(const uint8_t* message, int32_t length) const {
  return hosting && length >= join_prefix_length && std::memcmp(message, join_prefix, join_prefix_length) == 0;
}

void NETWORK::join_answer(const uint8_t* challenge, uint8_t* out) const {
  std::memcpy(out, join_prefix, join_prefix_length);
  hmac_sha256(settings.join_password, std::strlen(settings.join_password), challenge, challenge_size,
              out + join_prefix_length);
}

bool NETWORK::send_challenge(int index) {
  uint8_t message[challenge_length];
  std::memcpy(message, challenge_prefix, challenge_prefix_length);
  // Without the system's randomness no PC can be let in on a password.
  if (!platform::random_bytes(receivers[index].challenge, challenge_size)) return false;
  std::memcpy(message + challenge_prefix_length, receivers[index].challenge, challenge_size);
  return send_frame(index, message, challenge_length);
}

bool NETWORK::answer_challenge(const uint8_t* message, int32_t length) {
  if (length != challenge_length || std::memcmp(message, challenge_prefix, challenge_prefix_length) != 0)
    return false;
  if (!awaiting_challenge) return true;  // no password here: nothing to prove
  awaiting_challenge = false;
  uint8_t answer[join_answer_length];
  join_answer(message + challenge_prefix_length, answer);
  send_to_player(0, answer, join_answer_length);
  for (const std::vector<uint8_t>& held : held_messages)
    send_to_player(0, held.data(), static_cast<int32_t>(held.size()));
  held_messages.clear();
  held_bytes = 0;
  return true;
}

void NETWORK::check_join_message(int index, const uint8_t* message, int32_t length) {
  uint8_t expected[join_answer_length];
  join_answer(receivers[index].challenge, expected);
  if (is_join_message(message, length) && length == join_answer_length &&
      same_bytes(message, expected, join_answer_length)) {
    receivers[index].admitted = true;
    if (joined_callback) joined_callback(static_cast<int16_t>(index + 1));
    return;
  }
  lose_player(index, false);  // a wrong password or anything else first: refused
}

bool NETWORK::receive_from(int index, uint8_t* out, int32_t& length) {
  RECEIVER& r = receivers[index];
  uint8_t* body = receive_buffers.get() + size_t(index) * network_buffer_size;
  // Bounded, so that a peer streaming empty messages cannot keep one poll going.
  for (int step = 0; step < 1000; ++step) {
    int got = r.state < 0 ? receive(player_connections[index], r.length_bytes + 4 + r.state, -r.state)
                          : receive(player_connections[index], body + (r.state - r.remaining), r.remaining);
    if (got == 0) return false;
    if (got < 0) {
      lose_player(index, true);
      return false;
    }
    if (r.state < 0) {
      r.state += got;
      if (r.state < 0) continue;
      int32_t total = read_le32(r.length_bytes);
      if (total == 0) {
        r.state = -4;  // an empty message is skipped
      } else if (total < 0 || total >= network_buffer_size) {
        lose_player(index, true);  // a length no buffer holds: the peer is dropped
        return false;
      } else {
        r.state = r.remaining = total;
      }
      continue;
    }
    r.remaining -= got;
    if (r.remaining > 0) continue;
    int32_t total = r.state;
    r.state = -4;
    if (!r.admitted) {
      check_join_message(index, body, total);
      return false;
    }
    if (is_join_message(body, total)) continue;  // a password this host does not ask for
    if (!hosting && answer_challenge(body, total)) continue;
    std::memcpy(out, body, static_cast<size_t>(total));
    length = total;
    return true;
  }
  return false;
}

bool NETWORK::poll(NETWORK_MESSAGE& buffer, int16_t& player) {
  if (buffer.capacity < network_buffer_size) return false;
  int32_t length = 0;
  if (!poll_into(buffer.data, length, player)) return false;
  buffer.length = length;
  return true;
}

bool NETWORK::poll_into(uint8_t* buffer, int32_t& length, int16_t& player) {
  drain_outboxes();
  report_dropped_players();
  if (hosting) {
    expire_unadmitted_players();
    accept_player();
  }
  handle_datagram();
  // The players take turns: a PC that sends without pause gets one message in sixteen polls when
  // every other PC has one waiting too.
  for (int k = 0; k < network_players; ++k) {
    int i = (next_player + k) % network_players;
    if (player_connections[i] == -1 || receivers[i].dropped) continue;
    if (receive_from(i, buffer, length)) {
      player = static_cast<int16_t>(i + 1);
      next_player = (i + 1) % network_players;
      return true;
    }
  }
  return false;
}

bool NETWORK::send_to_player(int index, const uint8_t* data, int32_t length) {
  if (!receivers[index].admitted) return false;
  return send_frame(index, data, length);
}

bool NETWORK::drain_outbox(int index) {
  OUTBOX& box = outboxes[index];
  if (box.sent == box.bytes.size()) return true;
  int sent = send_some(player_connections[index], box.bytes.data() + box.sent,
                       static_cast<int>(box.bytes.size() - box.sent));
  uint32_t now = platform::clock_ms();
  // A joined PC's caller reports a lost host itself.
  if (sent < 0 || (sent == 0 && now - box.waiting_since > static_cast<uint32_t>(settings.send_wait_ms))) {
    mark_lost(index, hosting != 0);
    return false;
  }
  if (sent == 0) return true;
  box.waiting_since = now;
  box.sent += static_cast<size_t>(sent);
  if (box.sent == box.bytes.size()) {
    box.bytes.clear();
    box.sent = 0;
  } else if (box.sent > box.bytes.size() / 2) {
    box.bytes.erase(box.bytes.begin(), box.bytes.begin() + static_cast<std::ptrdiff_t>(box.sent));
    box.sent = 0;
  }
  return true;
}

size_t NETWORK::unsent_bytes(int32_t player) const {
  if (player < 1 || player > network_players) return 0;
  const OUTBOX& box = outboxes[player - 1];
  return box.bytes.size() - box.sent;
}

void NETWORK::drain_outboxes() {
  for (int i = 0; i < network_players; ++i)
    if (player_connections[i] != -1 && !receivers[i].dropped) drain_outbox(i);
}

bool NETWORK::send_frame(int index, const uint8_t* data, int32_t length) {
  int slot = player_connections[index];
  if (slot == -1 || receivers[index].dropped || !drain_outbox(index)) return false;
  frame[0] = static_cast<uint8_t>(length);
  frame[1] = static_cast<uint8_t>(length >> 8);
  frame[2] = static_cast<uint8_t>(length >> 16);
  frame[3] = static_cast<uint8_t>(length >> 24);
  std::memcpy(frame.get() + 4, data, static_cast<size_t>(length));
  int32_t total = length + 4;
  int32_t done = 0;
  OUTBOX& box = outboxes[index];
  if (box.bytes.empty()) {
    done = send_some(slot, frame.get(), total);
    if (done < 0) {
      mark_lost(index, hosting != 0);
      return false;
    }
    if (done == total) return true;
    box.waiting_since = platform::clock_ms();
  }
  // A PC that falls this far behind is dropped rather than kept in memory without end.
  if (box.bytes.size() - box.sent + static_cast<size_t>(total - done) > outbox_limit) {
    mark_lost(index, hosting != 0);
    return false;
  }
  box.bytes.insert(box.bytes.end(), frame.get() + done, frame.get() + total);
  return true;
}

bool NETWORK::send(const uint8_t* data, int32_t length, int32_t target) {
  if (length <= 0) {
    error_report("network.cpp", 211);
    return false;
  }
  if (length >= network_buffer_size || !data) return false;
  if (!hosting) {
    if (awaiting_challenge) {
      if (held_bytes + static_cast<size_t>(length) > held_bytes_limit) return false;
      held_messages.emplace_back(data, data + length);
      held_bytes += static_cast<size_t>(length);
      return true;
    }
    return send_to_player(0, data, length);
  }
  int16_t player = static_cast<int16_t>(target);
  if (player >= 1 && player <= network_players) return send_to_player(player - 1, data, length);
  if (player != 0) return false;
  bool result = false;
  for (int i = 0; i < network_players; ++i)
    if (player_connections[i] != -1 && receivers[i].admitted && !receivers[i].dropped)
      result = send_to_player(i, data, length);
  return result;
}
