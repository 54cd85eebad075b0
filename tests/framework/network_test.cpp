// The network session on the loopback address: framing across polls, refused frames, the slot
// limit, dropping, the join password and the discovery list.
#include "framework/network.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "framework/message_box.h"
#include "framework/scrman.h"
#include "framework/sha256.h"
#include "tests/support/net_env.h"

namespace {

const IP_ADDRESS loopback{{127, 0, 0, 1}, 0};

// What the callbacks saw, in order: +n joined, -n lost.
std::vector<int>& events() {
  static std::vector<int> list;
  return list;
}
void on_joined(int16_t id) { events().push_back(id); }
void on_lost(int16_t id) { events().push_back(-id); }

struct RECEIVED {
  int16_t player = 0;
  std::string bytes;
};

class NetworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    events().clear();
    test::take_message_boxes();
  }
  void TearDown() override {
    for (int s : peers_) platform::socket_close(s);
  }

  std::unique_ptr<NETWORK> make_network() {
    int ok = 0;
    auto session = std::make_unique<NETWORK>(ok, on_joined, on_lost);
    EXPECT_EQ(ok, 1);
    return session;
  }
  std::unique_ptr<NETWORK> make_host(const char* name = "Cup Night") {
    auto host = make_network();
    EXPECT_EQ(host->start_session(0, name), 1);
    return host;
  }
  // A raw PC connected to the host and taken in by it (when `admitted`).
  int connect_peer(NETWORK& host, bool admitted = true) {
    IP_ADDRESS at = loopback;
    at.port = static_cast<uint16_t>(net_.port());
    int s = platform::tcp_connect(at);
    peers_.push_back(s);
    size_t before = events().size();
    uint8_t buffer[network_buffer_size];
    int32_t length;
    int16_t player;
    for (int i = 0; i < 500 && admitted && events().size() == before; ++i) {
      host.poll_into(buffer, length, player);
      host.wait(10);
    }
    return s;
  }
  static void send_raw(int socket, const std::string& bytes) {
    ASSERT_EQ(platform::tcp_send(socket, bytes.data(), static_cast<int>(bytes.size())),
              static_cast<int>(bytes.size()));
  }
  static std::string frame(const std::string& body) {
    return frame_claiming(static_cast<int32_t>(body.size()), body);
  }
  static std::string frame_claiming(int32_t length, const std::string& body) {
    std::string bytes(4, 0);
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(static_cast<uint32_t>(length) >> (8 * i));
    return bytes + body;
  }
  // Polls until a message arrives (or the guard runs out). The other end's loop, when given, polls
  // too: that is where it gives its connection what waits in its outbox.
  static bool next_message(NETWORK& session, RECEIVED& got, NETWORK* other = nullptr) {
    static uint8_t buffer[network_buffer_size];
    int32_t length = 0;
    for (int i = 0; i < 500; ++i) {
      RECEIVED ignored;
      if (other) poll_once(*other, ignored);
      if (session.poll_into(buffer, length, got.player)) {
        got.bytes.assign(reinterpret_cast<char*>(buffer), static_cast<size_t>(length));
        return true;
      }
      session.wait(10);
    }
    return false;
  }
  static bool poll_once(NETWORK& session, RECEIVED& got) {
    static uint8_t buffer[network_buffer_size];
    int32_t length = 0;
    if (!session.poll_into(buffer, length, got.player)) return false;
    got.bytes.assign(reinterpret_cast<char*>(buffer), static_cast<size_t>(length));
    return true;
  }
  template <typename F>
  static bool poll_until(NETWORK& session, F condition) {
    RECEIVED ignored;
    for (int i = 0; i < 500 && !condition(); ++i) {
      poll_once(session, ignored);
      session.wait(10);
    }
    return condition();
  }
  // One look without waiting: true when the other end has closed the connection.
  static bool peer_closed_now(int socket) {
    char bytes[256];
    int got;
    while ((got = platform::tcp_receive(socket, bytes, sizeof(bytes))) > 0) {
    }
    return got < 0;
  }
  static bool peer_sees_close(int socket) {
    char bytes[256];
    for (int i = 0; i < 500; ++i) {
      int got = platform::tcp_receive(socket, bytes, sizeof(bytes));
      if (got < 0) return true;
      if (got == 0) platform::sockets_wait(&socket, 1, 10);
    }
    return false;
  }

  test::ScopedLoopbackNetwork net_;
  std::vector<int> peers_;
};

TEST_F(NetworkTest, MessageArrivesWholeAcrossPolls) {
  auto host = make_host();
  int peer = connect_peer(*host);
  ASSERT_EQ(events(), std::vector<int>{1});
  std::string message = frame("0123456789");
  RECEIVED got;
  // 1 + 3 length bytes, then 4 + 6 body bytes: nothing is returned until the last byte is in.
  for (auto [from, count] : {std::pair{0, 1}, {1, 3}, {4, 4}}) {
    send_raw(peer, message.substr(from, count));
    host->wait(10);
    EXPECT_FALSE(poll_once(*host, got)) << "after " << from + count << " bytes";
  }
  send_raw(peer, message.substr(8));
  ASSERT_TRUE(next_message(*host, got));
  EXPECT_EQ(got.player, 1);
  EXPECT_EQ(got.bytes, "0123456789");

  // An empty frame is skipped and the next one read normally.
  send_raw(peer, frame("") + frame("after"));
  ASSERT_TRUE(next_message(*host, got));
  EXPECT_EQ(got.bytes, "after");
}

TEST_F(NetworkTest, WaitingMessagesComeInPlayerOrder) {
  auto host = make_host();
  std::vector<int> peer;
  for (int i = 0; i < 5; ++i) peer.push_back(connect_peer(*host));
  ASSERT_EQ(events(), (std::vector<int>{1, 2, 3, 4, 5}));
  send_raw(peer[4], frame("from five"));
  send_raw(peer[1], frame("from two"));
  RECEIVED first, second;
  ASSERT_TRUE(next_message(*host, first));
  ASSERT_TRUE(next_message(*host, second));
  EXPECT_EQ(first.player, 2);
  EXPECT_EQ(first.bytes, "from two");
  EXPECT_EQ(second.player, 5);
  EXPECT_EQ(second.bytes, "from five");
}

TEST_F(NetworkTest, SendLimitsAndJoinedPcToHost) {
  auto host = make_host();
  auto joiner = make_network();
  ASSERT_EQ(joiner->start_session(1, "127.0.0.1"), 1);
  EXPECT_EQ(screen_manager.waiting_for_host, 1) << "an address, not a game that was found";
  ASSERT_TRUE(poll_until(*host, [] { return events() == std::vector<int>{1}; }));

  std::vector<uint8_t> largest(network_buffer_size - 1, 0x33);
  EXPECT_TRUE(host->send(largest.data(), network_buffer_size - 1, 1));
  EXPECT_FALSE(host->send(largest.data(), network_buffer_size, 1));
  EXPECT_FALSE(host->send(largest.data(), 10, 2)) << "no such player";
  EXPECT_TRUE(test::take_message_boxes().empty());
  EXPECT_FALSE(host->send(largest.data(), 0, 1));
  std::vector<std::string> boxes = test::take_message_boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("network.cpp 211"), std::string::npos) << boxes[0];

  RECEIVED got;
  ASSERT_TRUE(next_message(*joiner, got, host.get()));
  EXPECT_EQ(got.bytes.size(), largest.size()) << "the 50,000-byte message never went out";
  EXPECT_EQ(got.player, 1);
  EXPECT_TRUE(joiner->send(reinterpret_cast<const uint8_t*>("click"), 5, 9)) << "target ignored";
  ASSERT_TRUE(next_message(*host, got));
  EXPECT_EQ(got.bytes, "click");
  EXPECT_TRUE(joiner->is_running());

  // The host's end closes the joined PC's connection: its poll notices and it stops running.
  host.reset();
  ASSERT_TRUE(poll_until(*joiner, [&] { return !joiner->is_running(); }));
  EXPECT_FALSE(joiner->send(reinterpret_cast<const uint8_t*>("x"), 1, 0));
}

TEST_F(NetworkTest, RefusedFrameLengthsDropOnlyThatPeer) {
  for (int32_t length : {network_buffer_size, -1, INT32_MAX, INT32_MIN}) {
    SCOPED_TRACE(length);
    events().clear();
    auto host = make_host();
    int bad = connect_peer(*host);
    int good = connect_peer(*host);
    ASSERT_EQ(events(), (std::vector<int>{1, 2}));
    send_raw(bad, frame_claiming(length, "xxxx"));
    send_raw(good, frame("still here"));
    RECEIVED got;
    ASSERT_TRUE(next_message(*host, got));
    EXPECT_EQ(got.player, 2);
    EXPECT_EQ(got.bytes, "still here");
    EXPECT_EQ(events(), (std::vector<int>{1, 2, -1})) << "the sender of the bad length is lost";
    EXPECT_TRUE(peer_sees_close(bad));
    EXPECT_EQ(host->player_connections[0], -1);
    // The freed player number takes the next PC.
    connect_peer(*host);
    EXPECT_EQ(events().back(), 1);
  }
}

TEST_F(NetworkTest, SixteenthPcIsRefused) {
  auto host = make_host();
  for (int i = 0; i < 15; ++i) connect_peer(*host);
  ASSERT_EQ(events().size(), 15u);
  int extra = connect_peer(*host, false);
  EXPECT_TRUE(poll_until(*host, [&] { return peer_closed_now(extra); }));
  EXPECT_EQ(events().size(), 15u) << "no callback for the refused PC";
}

TEST_F(NetworkTest, DroppedPlayerIsReportedBeforeItsNumberIsReused) {
  auto host = make_host();
  int first = connect_peer(*host);
  connect_peer(*host);
  host->drop_player(1);
  host->drop_player(0);   // ignored
  host->drop_player(17);  // ignored
  EXPECT_TRUE(peer_sees_close(first));
  connect_peer(*host);
  EXPECT_EQ(events(), (std::vector<int>{1, 2, -1, 1}));
}

struct PASSWORD_CASE {
  const char* host_password;
  const char* joiner_password;
  bool admitted;
};

TEST_F(NetworkTest, JoinPassword) {
  const PASSWORD_CASE cases[] = {
      {"secret", "secret", true}, {"secret", "wrong", false}, {"secret", "", false},
      {"secret", "secret2", false}, {"", "secret", true},
  };
  for (const PASSWORD_CASE& c : cases) {
    SCOPED_TRACE(std::string(c.host_password) + "/" + c.joiner_password);
    events().clear();
    std::unique_ptr<NETWORK> host, joiner;
    {
      test::ScopedLoopbackNetwork settings(net_.port(), {std::string("NetworkJoinPassword=") + c.host_password});
      host = make_network();
    }
    ASSERT_EQ(host->start_session(0, "Locked"), 1);
    {
      test::ScopedLoopbackNetwork settings(net_.port(), {std::string("NetworkJoinPassword=") + c.joiner_password});
      joiner = make_network();
    }
    ASSERT_EQ(joiner->start_session(1, "127.0.0.1"), 1);
    joiner->send(reinterpret_cast<const uint8_t*>("hello"), 5, 0);
    RECEIVED got;
    if (c.admitted) {
      // The joining PC's loop polls too: that is where it answers the host's challenge.
      RECEIVED on_joiner;
      bool arrived = false;
      for (int i = 0; i < 500 && !arrived; ++i) {
        poll_once(*joiner, on_joiner);
        arrived = poll_once(*host, got);
        if (!arrived) host->wait(10);
      }
      ASSERT_TRUE(arrived);
      EXPECT_EQ(got.bytes, "hello") << "neither the challenge nor its answer is handed on";
      EXPECT_EQ(events(), std::vector<int>{1});
    } else {
      EXPECT_TRUE(poll_until(*joiner, [&] {
        poll_once(*host, got);
        return !joiner->is_running();
      }));
      EXPECT_EQ(events(), std::vector<int>{-1}) << "only the joined PC's own loss of its host";
    }
  }
}

// The host's challenge as a raw peer reads it: the 34-byte frame, or "" when none came.
std::string read_challenge(NETWORK& host, int peer) {
  std::string received;
  char bytes[256];
  for (int i = 0; i < 500 && received.size() < 34; ++i) {
    uint8_t buffer[network_buffer_size];
    int32_t length;
    int16_t player;
    host.poll_into(buffer, length, player);
    int got = platform::tcp_receive(peer, bytes, sizeof(bytes));
    if (got > 0) received.append(bytes, static_cast<size_t>(got));
    if (got == 0) platform::sockets_wait(&peer, 1, 10);
  }
  return received.size() == 34 ? received : "";
}

// "KZ3 JOIN " and the keyed hash of a challenge frame's 16 bytes, framed.
std::string join_answer(const std::string& challenge_frame, const char* password) {
  uint8_t proof[sha256_size];
  hmac_sha256(password, std::strlen(password), challenge_frame.data() + 18, 16, proof);
  std::string body = "KZ3 JOIN " + std::string(reinterpret_cast<char*>(proof), sha256_size);
  std::string bytes(4, 0);
  bytes[0] = static_cast<char>(body.size());
  return bytes + body;
}

TEST_F(NetworkTest, JoinPasswordNeverCrossesTheNetworkAndAnswersCannotBeReplayed) {
  std::unique_ptr<NETWORK> host;
  {
    test::ScopedLoopbackNetwork settings(net_.port(), {"NetworkJoinPassword=hunter2"});
    host = make_network();
  }
  ASSERT_EQ(host->start_session(0, "Locked"), 1);
  // The host's first message is a challenge; the right answer to it lets the first PC in.
  int first = connect_peer(*host, false);
  std::string first_challenge = read_challenge(*host, first);
  ASSERT_EQ(first_challenge.substr(4, 14), "KZ3 CHALLENGE ");
  EXPECT_EQ(first_challenge.find("hunter2"), std::string::npos);
  std::string answer = join_answer(first_challenge, "hunter2");
  send_raw(first, answer);
  ASSERT_TRUE(poll_until(*host, [] { return events() == std::vector<int>{1}; }));

  // A second connection gets a fresh challenge: the first PC's answer, replayed, is refused.
  int replayer = connect_peer(*host, false);
  std::string second_challenge = read_challenge(*host, replayer);
  ASSERT_FALSE(second_challenge.empty());
  EXPECT_NE(second_challenge, first_challenge);
  send_raw(replayer, answer);
  EXPECT_TRUE(poll_until(*host, [&] { return peer_closed_now(replayer); }));

  // So is the password itself.
  int plain = connect_peer(*host, false);
  ASSERT_FALSE(read_challenge(*host, plain).empty());
  send_raw(plain, frame("KZ3 JOIN hunter2"));
  EXPECT_TRUE(poll_until(*host, [&] { return peer_closed_now(plain); }));
  EXPECT_EQ(events(), std::vector<int>{1}) << "only the first PC was let in";
}

// Announcements sent to the looking PC from other loopback addresses (the destination is always
// 127.0.0.1).
void announce(int port, int last_byte, const char* tag, const char* game) {
  uint8_t datagram[119] = {};
  std::memcpy(datagram, tag, 19);
  std::strcpy(reinterpret_cast<char*>(datagram) + 19, "machine");
  std::strcpy(reinterpret_cast<char*>(datagram) + 69, game);
  int s = platform::udp_open(platform::IPV4_ENDPOINT{{127, 0, 0, static_cast<uint8_t>(last_byte)}, 0});
  ASSERT_GE(s, 0);
  platform::udp_send(s, datagram, sizeof(datagram), platform::IPV4_ENDPOINT{{127, 0, 0, 1}, static_cast<uint16_t>(port)});
  platform::socket_close(s);
}

TEST_F(NetworkTest, DiscoveryFindsJoinsAndForgetsHosts) {
  auto host = make_host("Cup Night");
  auto looker = make_network();  // the host holds the game port; the looker asks from its own
  looker->request_games();
  ASSERT_TRUE(poll_until(*looker, [&] {
    RECEIVED ignored;
    poll_once(*host, ignored);
    return looker->games_found == 1;
  }));
  EXPECT_STREQ(looker->game_names[0], "Cup Night");
  EXPECT_STREQ(looker->host_addresses[0], "127.0.0.1");
  // A repeated answer is not listed twice.
  looker->request_games();
  EXPECT_EQ(looker->games_found, 0);
  ASSERT_TRUE(poll_until(*looker, [&] {
    RECEIVED ignored;
    poll_once(*host, ignored);
    return looker->games_found == 1;
  }));
  looker->request_games();
  for (int i = 0; i < 20; ++i) {
    RECEIVED ignored;
    poll_once(*host, ignored);
    poll_once(*looker, ignored);
    looker->wait(5);
  }
  EXPECT_EQ(looker->games_found, 1);

  // Joining a listed game by its name uses its address and clears the waiting flag.
  ASSERT_EQ(looker->start_session(1, "Cup Night"), 1);
  EXPECT_EQ(screen_manager.waiting_for_host, 0);
  EXPECT_TRUE(poll_until(*host, [] { return events() == std::vector<int>{1}; }));

}

TEST_F(NetworkTest, HostAnnouncesItselfAndSaysGoodbye) {
  auto looker = make_network();  // made first: it holds the game port and hears broadcasts
  auto host = make_host("Evening Cup");
  ASSERT_TRUE(poll_until(*looker, [&] { return looker->games_found == 1; })) << "unasked announcement";
  EXPECT_STREQ(looker->game_names[0], "Evening Cup");
  host.reset();
  EXPECT_TRUE(poll_until(*looker, [&] { return looker->games_found == 0; })) << "goodbye";
}

TEST_F(NetworkTest, DiscoveryListLimitsOrderAndGoodbyes) {
  auto looker = make_network();  // alone: it holds the game port
  const char* names[] = {"Juliet", "Bravo", "India", "Alpha", "Hotel", "Echo", "Golf", "Delta", "Charlie", "Kilo"};
  for (int i = 0; i < 10; ++i) announce(net_.port(), 10 + i, "KZ3 LIST SERVER ACK", names[i]);
  announce(net_.port(), 10, "KZ3 LIST SERVER ACK", "Juliet again");  // a listed host
  ASSERT_TRUE(poll_until(*looker, [&] { return looker->games_found == 9; }));
  for (int i = 0; i < 30; ++i) {
    RECEIVED ignored;
    poll_once(*looker, ignored);
  }
  ASSERT_EQ(looker->games_found, 9) << "a tenth game is not listed";
  const char* sorted[] = {"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Golf", "Hotel", "India", "Juliet"};
  for (int i = 0; i < 9; ++i) EXPECT_STREQ(looker->game_names[i], sorted[i]);
  EXPECT_STREQ(looker->host_addresses[3], "127.0.0.17") << "Delta's address moved with it";

  announce(net_.port(), 99, "KZ3 LIST SERVER BYE", "");  // not listed: nothing changes
  announce(net_.port(), 17, "KZ3 LIST SERVER BYE", "");  // Delta leaves
  ASSERT_TRUE(poll_until(*looker, [&] { return looker->games_found == 8; }));
  for (int i = 0; i < 30; ++i) {
    RECEIVED ignored;
    poll_once(*looker, ignored);
  }
  EXPECT_EQ(looker->games_found, 8);
  const char* left[] = {"Alpha", "Bravo", "Charlie", "Echo", "Golf", "Hotel", "India", "Juliet"};
  for (int i = 0; i < 8; ++i) EXPECT_STREQ(looker->game_names[i], left[i]);

  // An announcement too short to hold a game name is ignored; a name without its NUL is cut.
  uint8_t long_name[119];
  std::memset(long_name, 'N', sizeof(long_name));
  std::memcpy(long_name, "KZ3 LIST SERVER ACK", 19);
  int s = platform::udp_open(platform::IPV4_ENDPOINT{{127, 0, 0, 40}, 0});
  platform::IPV4_ENDPOINT to{{127, 0, 0, 1}, static_cast<uint16_t>(net_.port())};
  platform::udp_send(s, long_name, 60, to);
  platform::udp_send(s, long_name, sizeof(long_name), to);
  platform::socket_close(s);
  ASSERT_TRUE(poll_until(*looker, [&] { return looker->games_found == 9; }));
  EXPECT_EQ(std::strlen(looker->game_names[8]), size_t(network_name_size - 1));
}

}  // namespace
