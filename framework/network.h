#pragma once
// What the screen manager needs of the network session: the network game builds the real session
// (sockets, discovery, framing) behind this interface; tests put a scripted one in its place.
#include <cstdint>

struct NETWORK_MESSAGE;

class NETWORK {
 public:
  virtual ~NETWORK() = default;
  // One pass of network work; true when a complete message from a player (1-16) was copied into
  // the buffer, whose length then is the message's size.
  virtual bool poll(NETWORK_MESSAGE& buffer, int16_t& player) = 0;
  // Sends a message to player 1-16 (0: every player); true when it went out.
  virtual bool send(const uint8_t* data, int32_t length, int32_t player) = 0;
  // Closes that player's connection.
  virtual void drop_player(int32_t player) = 0;
  // Writes this PC's addresses as texts in consecutive 20-byte fields; returns their number.
  virtual int list_local_addresses(char* out) = 0;
  // True while a session (hosted or joined) runs.
  virtual bool is_running() const = 0;
};

// Callbacks the session calls for a new and for a lost connection (network id 1-16).
using NETWORK_PLAYER_CALLBACK = void (*)(int16_t network_id);
// Makes the session object; null when it cannot be made. The network game installs it.
using NETWORK_FACTORY = NETWORK* (*)(NETWORK_PLAYER_CALLBACK joined, NETWORK_PLAYER_CALLBACK lost);
extern NETWORK_FACTORY network_factory;
