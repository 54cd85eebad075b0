// The socket layer on the loopback address: address texts, the local address table, the slot
// rule of accepting, broken and slow connections.
#include "framework/tcpip.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/system.h"
#include "tests/support/net_env.h"

namespace {

const IP_ADDRESS loopback{{127, 0, 0, 1}, 0};

// Polls until the condition holds, waiting on the sockets between tries (a guard against a hang,
// not a time limit that a test checks).
template <typename F>
bool poll_until(const TCPIP& layer, F condition) {
  for (int i = 0; i < 500; ++i) {
    if (condition()) return true;
    layer.wait(10);
  }
  return condition();
}

// A raw connection from "another PC" to the port on the loopback address.
int connect_raw(int port) {
  IP_ADDRESS at = loopback;
  at.port = static_cast<uint16_t>(port);
  return platform::tcp_connect(at);
}

// A raw peer's view of whether the other end closed: true once a receive reports the close.
bool peer_sees_close(int socket) {
  char byte;
  for (int i = 0; i < 500; ++i) {
    int got = platform::tcp_receive(socket, &byte, 1);
    if (got < 0) return true;
    if (got > 0) return false;
    platform::sockets_wait(&socket, 1, 10);
  }
  return false;
}

TEST(TcpipTest, AddressTexts) {
  struct CASE {
    const char* text;
    int ok;
    uint8_t bytes[4];
  } cases[] = {
      {"10.0.0.7", 1, {10, 0, 0, 7}},   {"255.255.255.255", 1, {255, 255, 255, 255}},
      {"0.0.0.0", 1, {0, 0, 0, 0}},     {"256.1.1.1", 0, {}},
      {"1.2.3", 0, {}},                 {"1.2.3.4.5", 0, {}},
      {"1.2.3.4 ", 0, {}},              {"", 0, {}},
      {"a.b.c.d", 0, {}},               {"0001.2.3.4", 0, {}},
      {"-1.2.3.4", 0, {}},              {"1..3.4", 0, {}},
  };
  for (const CASE& c : cases) {
    IP_ADDRESS address{{9, 9, 9, 9}, 0};
    EXPECT_EQ(TCPIP::address_from_text(address, c.text), c.ok) << c.text;
    if (!c.ok) {
      EXPECT_EQ(address.address[0], 9) << "a refused text leaves the address alone: " << c.text;
      continue;
    }
    EXPECT_EQ(std::memcmp(address.address, c.bytes, 4), 0) << c.text;
    char text[16];
    TCPIP::address_to_text(address, text);
    EXPECT_STREQ(text, c.text);
  }
  IP_ADDRESS unused;
  EXPECT_EQ(TCPIP::address_from_text(unused, nullptr), 0);
}

platform::LOCAL_INTERFACE interface_of(uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t last) {
  platform::LOCAL_INTERFACE i;
  uint8_t address[4] = {a, b, c, d};
  std::memcpy(i.address, address, 4);
  std::memcpy(i.broadcast, address, 4);
  i.broadcast[3] = last;
  return i;
}

TEST(TcpipTest, LocalAddressTable) {
  const platform::LOCAL_INTERFACE found[] = {interface_of(192, 168, 1, 5, 255), interface_of(10, 0, 0, 7, 63)};
  LOCAL_ADDRESS table[tcpip_max_local_addresses];
  int16_t count = -1;
  struct CASE {
    const char* settings;
    int count;
    uint8_t address[2][4];
    uint8_t broadcast[2][4];
  } cases[] = {
      {"", 2, {{192, 168, 1, 5}, {10, 0, 0, 7}}, {{192, 168, 1, 255}, {10, 0, 0, 63}}},
      {"NetworkBroadcast=10.1.1.1\n", 2, {{192, 168, 1, 5}, {10, 0, 0, 7}}, {{10, 1, 1, 1}, {10, 1, 1, 1}}},
      {"NetworkAddress=127.0.0.1\n", 1, {{127, 0, 0, 1}}, {{127, 0, 0, 1}}},
      {"NetworkAddress=172.16.0.2\nNetworkBroadcast=172.16.255.255\n", 1, {{172, 16, 0, 2}}, {{172, 16, 255, 255}}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.settings);
    test::TempFolder folder;
    test::write_file(folder.file("settings.cfg"), c.settings);
    test::ScopedEnv settings("KZ_SETTINGS", folder.file("settings.cfg").c_str());
    local_address_table(found, 2, network_settings_read(), table, count);
    ASSERT_EQ(count, c.count);
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(std::memcmp(table[i].address.address, c.address[i], 4), 0) << i;
      EXPECT_EQ(std::memcmp(table[i].broadcast.address, c.broadcast[i], 4), 0) << i;
      EXPECT_EQ(table[i].address.port + table[i].broadcast.port, 0);
    }
  }
  // More interfaces than the table holds: the first 20.
  std::vector<platform::LOCAL_INTERFACE> many(25, interface_of(10, 0, 0, 1, 255));
  local_address_table(many.data(), 25, NETWORK_SETTINGS{}, table, count);
  EXPECT_EQ(count, tcpip_max_local_addresses);

  // The layer reads the machine's own list through the same table.
  test::ScopedLoopbackNetwork net;
  TCPIP layer(4);
  layer.find_local_addresses(table, count);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(std::memcmp(table[0].address.address, loopback.address, 4), 0);
}

TEST(TcpipTest, AcceptNeverHandsOutTheLastSlot) {
  test::ScopedLoopbackNetwork net;
  TCPIP host(3);
  ASSERT_EQ(host.listen(net.port()), 1);
  std::vector<int> peers;
  for (int i = 0; i < 3; ++i) peers.push_back(connect_raw(net.port()));
  int first = -1, second = -1;
  ASSERT_TRUE(poll_until(host, [&] { return (first = host.accept()) >= 0; }));
  ASSERT_TRUE(poll_until(host, [&] { return (second = host.accept()) >= 0; }));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // The third connection would need the last slot: it is closed at once.
  ASSERT_TRUE(poll_until(host, [&] { return host.accept() == -1 && peer_sees_close(peers[2]); }));
  EXPECT_EQ(host.accept(), -1);
  // A connection this PC makes may still use the last slot.
  EXPECT_EQ(host.connect(net.port(), loopback), 2);
  for (int p : peers) platform::socket_close(p);
}

TEST(TcpipTest, BrokenAndRefusedConnections) {
  test::ScopedLoopbackNetwork net;
  TCPIP host(4);
  ASSERT_EQ(host.listen(net.port()), 1);
  int peer = connect_raw(net.port());
  int slot = -1;
  ASSERT_TRUE(poll_until(host, [&] { return (slot = host.accept()) >= 0; }));
  char buffer[8];
  EXPECT_EQ(host.receive(slot, buffer, sizeof(buffer)), 0) << "nothing waiting";
  platform::socket_close(peer);
  int result = 0;
  ASSERT_TRUE(poll_until(host, [&] { return (result = host.receive(slot, buffer, sizeof(buffer))) != 0; }));
  EXPECT_EQ(result, -2) << "the peer closed";
  EXPECT_EQ(host.receive(slot, buffer, sizeof(buffer)), -1) << "the slot is free again";
  EXPECT_EQ(host.send(slot, buffer, 1), -1);

  // A connection to a port where nothing listens is started without waiting and then fails.
  host.shutdown();
  TCPIP client(4);
  ASSERT_EQ(client.start(), 1);
  // Refused at once (-1), or started and then failing: either way the slot never carries data.
  int pending = client.connect(net.port(), loopback);
  if (pending >= 0) {
    EXPECT_TRUE(poll_until(client, [&] { return (result = client.receive(pending, buffer, 8)) != 0; }));
  }
  EXPECT_TRUE(pending < 0 || result == -2) << pending << " " << result;
  EXPECT_EQ(client.send_some(pending < 0 ? 0 : pending, buffer, 1), -1) << "and the slot is free";
}

TEST(TcpipTest, SlowPeerIsDroppedAfterTheSendWait) {
  test::ScopedLoopbackNetwork net({"NetworkSendWait=0"});
  TCPIP host(4);
  ASSERT_EQ(host.listen(net.port()), 1);
  int peer = connect_raw(net.port());  // never reads
  int slot = -1;
  ASSERT_TRUE(poll_until(host, [&] { return (slot = host.accept()) >= 0; }));
  std::vector<uint8_t> block(40000, 0x5A);
  int result = 0;
  for (int i = 0; i < 2000 && result != -2; ++i) {
    result = host.send(slot, block.data(), static_cast<int>(block.size()));
    if (result != -2) {
      ASSERT_EQ(result, static_cast<int>(block.size()));
    }
  }
  EXPECT_EQ(result, -2) << "the host stops waiting for a peer that takes nothing";
  EXPECT_EQ(host.send(slot, block.data(), 1), -1) << "and its slot is free";
  platform::socket_close(peer);
}

// A peer that keeps taking a little: the send wait bounds the whole block, not each piece of it.
TEST(TcpipTest, TheSendWaitBoundsTheWholeBlock) {
  test::ScopedLoopbackNetwork net({"NetworkSendWait=300"});
  TCPIP host(4);
  ASSERT_EQ(host.listen(net.port()), 1);
  int peer = connect_raw(net.port());
  int slot = -1;
  ASSERT_TRUE(poll_until(host, [&] { return (slot = host.accept()) >= 0; }));
  std::atomic<bool> closed{false};
  std::thread reader([&] {
    char bytes[500];
    while (!closed) {
      if (platform::tcp_receive(peer, bytes, sizeof(bytes)) < 0) closed = true;
      platform::sleep_ms(5);
    }
  });
  // At 500 bytes in 5 ms the block would take about a minute.
  std::vector<uint8_t> block(6 << 20, 0x5A);
  EXPECT_EQ(host.send(slot, block.data(), static_cast<int>(block.size())), -2);
  EXPECT_EQ(host.send(slot, block.data(), 1), -1) << "the slot is free";
  closed = true;
  reader.join();
  platform::socket_close(peer);
}

}  // namespace
