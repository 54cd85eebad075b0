#pragma once
// The local-network session of a multi-PC game. One PC hosts: it runs the whole game and the
// screens of every PC. Other PCs find the host by discovery datagrams, join it over a stream
// connection and then act as terminals. Over each connection flow length-prefixed messages: a
// 4-byte little-endian length L (1 to 49,999) and L bytes. The host sends screen messages; a joined
// PC sends back its clicks and keys.
//
// Discovery datagrams (on the game port):
//   request       "KZ3 LIST SERVER REQ" and its NUL (20 bytes), broadcast by a PC looking for games
//   announcement  "KZ3 LIST SERVER ACK", the host's machine name (50 bytes, NUL-terminated) and the
//                 game name (50 bytes): 119 bytes, broadcast when hosting starts and answered to
//                 each request
//   goodbye       "KZ3 LIST SERVER BYE", the machine name, 50 bytes without meaning: broadcast when
//                 a host's session ends
//
// Joining: the host's first message on every new connection is a challenge, "KZ3 CHALLENGE " and
// 16 unpredictable bytes. When the settings give a join password, a joining PC answers it with
// "KZ3 JOIN " and the HMAC-SHA-256 of the challenge keyed with the password, so the password itself
// never crosses the network; a host with a password takes a PC in only after that answer matched.
// A joining PC with a password holds back what it sends until it has answered.
//
// No PC can hold up the others: what a connection does not take at once waits in that PC's own
// bounded outbox, which every poll and every later send drains without waiting. A PC whose outbox
// outgrows its bound, or that takes nothing of it for the send wait, is dropped. Polls serve the
// PCs in turn, one message each, and a PC that keeps sending malformed messages is dropped.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/tcpip.h"

struct NETWORK_MESSAGE;

// Called with the player number (1-16) for a new and for a lost connection.
using NETWORK_PLAYER_CALLBACK = void (*)(int16_t network_id);

constexpr int network_players = 16;
// A message body is 1 to 49,999 bytes: it must fit the 50,000-byte buffers.
constexpr int32_t network_buffer_size = 50000;
constexpr int network_name_size = 50;
constexpr int network_max_games = 9;

class NETWORK : public TCPIP {
 public:
  // Builds the session and starts the socket layer; ok becomes 0 when it cannot start (the caller
  // then deletes the object). The discovery socket is opened on the game port.
  NETWORK(int& ok, NETWORK_PLAYER_CALLBACK joined, NETWORK_PLAYER_CALLBACK lost);
  // A host says goodbye to the network.
  ~NETWORK() override;

  // Mode 0 hosts a game named text; mode 1 joins the game named text, or the address given as
  // text. Returns the connected flag (1: hosting, or the connection to the host is being made).
  // Joining sets the screen manager's waiting-for-host flag, and clears it again when the text
  // names a game that discovery found.
  int start_session(int mode, const char* text);
  // One pass of network work: the outboxes drained as far as the connections take them, at most
  // one accepted connection, one datagram and one completed message, the players taking turns
  // from the one after the player of the last message. True when a complete message was copied
  // into the buffer (at least network_buffer_size bytes), with its length and its player number.
  bool poll_into(uint8_t* buffer, int32_t& length, int16_t& player);
  // The same into a message buffer of at least network_buffer_size bytes, whose length then is the
  // message's size.
  virtual bool poll(NETWORK_MESSAGE& buffer, int16_t& player);
  // Sends a message to player 1-16, or 0 for every player (only the low 16 bits of the target are
  // looked at); a joined PC always sends to the host. True when it went out or waits in the
  // player's outbox (for every player: for the last one tried). A player lost meanwhile is only
  // marked: the next poll reports it, so that no callback runs in the middle of a send.
  virtual bool send(const uint8_t* data, int32_t length, int32_t player);
  // Closes that player's connection; the next poll reports the player lost.
  virtual void drop_player(int32_t player);
  // Bytes of messages to player 1-16 that its connection has not taken yet.
  size_t unsent_bytes(int32_t player) const;
  // A message from the player could not be read whole or was of a kind it may not send. After a
  // few such messages the player is dropped, with one error report.
  void note_malformed(int32_t player);
  // This PC's addresses as "%d.%d.%d.%d" in consecutive 20-byte texts; returns their number.
  virtual int list_local_addresses(char* out);
  // True while a hosted session runs, or while a joined PC's connection to its host lasts.
  virtual bool is_running() const;
  // Sends the discovery request (after emptying the list of games found).
  void request_games();

  // The connection slot of players 1-16 (index 0-15); -1 none. On a joined PC only player 1 is
  // used: the connection to the host.
  int16_t player_connections[network_players];
  int32_t connected = 0;
  int32_t hosting = 0;
  int16_t games_found = 0;
  // On a joining PC the games found (names and address texts, sorted by name); on the host entry 0
  // holds the host's own game name and machine name.
  char game_names[network_max_games + 1][network_name_size] = {};
  char host_addresses[network_max_games + 1][network_name_size] = {};

 protected:
  // A stand-in session for tests: no sockets are opened and nothing is sent or received.
  NETWORK();

 private:
  struct RECEIVER {
    uint8_t length_bytes[4] = {};
    int32_t state = -4;       // -4..-1: length bytes being read; else the message's total length
    int32_t remaining = 0;    // body bytes still missing
    bool admitted = false;    // the joined callback has been called (host) or not needed
    bool dropped = false;     // closed by drop_player, loss not yet reported
    uint32_t joined_at = 0;   // when an unadmitted connection was accepted
    uint8_t challenge[16] = {};  // sent to this PC when it connected (host)
    bool report_loss = true;  // a drop is reported to the lost callback
    int malformed = 0;        // malformed messages so far
  };
  // What a player's connection has not taken yet: whole frames, oldest first, from `sent` on.
  struct OUTBOX {
    std::vector<uint8_t> bytes;
    size_t sent = 0;
    uint32_t waiting_since = 0;  // when it last made progress
  };

  void accept_player();
  void handle_datagram();
  void add_announced_game(const uint8_t* datagram, const IP_ADDRESS& sender);
  void remove_announced_game(const IP_ADDRESS& sender);
  void report_dropped_players();
  void expire_unadmitted_players();
  // Reads what is waiting from one player; true when a message was completed into out.
  bool receive_from(int index, uint8_t* out, int32_t& length);
  // A completed message from a PC that has not given the password yet.
  void check_join_message(int index, const uint8_t* message, int32_t length);
  bool is_join_message(const uint8_t* message, int32_t length) const;
  // Frees player index's connection; with report the lost callback runs for an admitted player.
  void lose_player(int index, bool report);
  // Closes player index's connection at once and leaves the report to the next poll.
  void mark_lost(int index, bool report);
  // Gives the connection what it takes of the outbox now; false when the player was lost.
  bool drain_outbox(int index);
  void drain_outboxes();
  bool send_to_player(int index, const uint8_t* data, int32_t length);
  // Frames and sends one message on player index's connection, admitted or not.
  bool send_frame(int index, const uint8_t* data, int32_t length);
  bool send_challenge(int index);
  // On a joining PC: answers the host's challenge (when this PC has a password) and then sends
  // what was held back; false when the message was no challenge.
  bool answer_challenge(const uint8_t* message, int32_t length);
  // The password proof for a challenge: "KZ3 JOIN " and the keyed hash.
  void join_answer(const uint8_t* challenge, uint8_t* out) const;
  void send_announcement(int kind, const IP_ADDRESS* target, int socket_index);

  NETWORK_PLAYER_CALLBACK joined_callback = nullptr;
  NETWORK_PLAYER_CALLBACK lost_callback = nullptr;
  RECEIVER receivers[network_players];
  OUTBOX outboxes[network_players];
  int next_player = 0;  // the player index the next poll looks at first
  std::unique_ptr<uint8_t[]> receive_buffers;  // network_players x network_buffer_size
  std::unique_ptr<uint8_t[]> frame;            // length prefix and body of one outgoing message
  // A joining PC with a password has not yet answered the host's challenge; what it sends meanwhile
  // is held (bounded) and sent after the answer.
  bool awaiting_challenge = false;
  std::vector<std::vector<uint8_t>> held_messages;
  size_t held_bytes = 0;
};

// Makes the session the screen manager uses (null when it cannot start). Tests may put a maker of
// a stand-in session here.
using NETWORK_FACTORY = NETWORK* (*)(NETWORK_PLAYER_CALLBACK joined, NETWORK_PLAYER_CALLBACK lost);
extern NETWORK_FACTORY network_factory;
NETWORK* network_create(NETWORK_PLAYER_CALLBACK joined, NETWORK_PLAYER_CALLBACK lost);
