#pragma once
// A PC that speaks the network game's framing by hand over a loopback connection, for tests and
// benchmarks that play hostile or scripted peers: it sends frames of its own making and reads the
// host's frames raw. It needs nothing but the socket layer (no test framework).
#include <cstdint>
#include <string>
#include <vector>

namespace test {

// A port that is free for both streams and datagrams on 127.0.0.1, below the ports the system
// hands outgoing connections, and kept from every other test process for this one's life.
int free_loopback_port();

// A frame as the network game writes it: the 4-byte little-endian length, then the body.
std::string network_frame(const std::string& body);

class RawPeer {
 public:
  // Connects to 127.0.0.1 at the port (not waiting for the connection to be made).
  explicit RawPeer(int port);
  ~RawPeer();
  RawPeer(const RawPeer&) = delete;
  RawPeer& operator=(const RawPeer&) = delete;

  // Sends the frame whole, waiting for the connection as long as needed (up to a guard of a few
  // seconds); false when the connection broke.
  bool send(const std::string& body);
  // Sends frames of the body, as many of `count` as the connection takes without waiting (a frame
  // it takes in part is finished); the number sent whole.
  int send_without_waiting(const std::string& body, int count);
  // Reads everything waiting, without waiting; false once the host has closed the connection.
  bool read();
  // Reads, waiting up to `ms` for something to arrive.
  bool read_waiting(int ms);
  // The complete frames read so far and not yet taken (the host's challenge included), oldest
  // first.
  std::vector<std::string> take_messages();
  // Closes the connection from this side.
  void close();
  bool closed() const { return closed_; }
  int64_t bytes_read() const { return bytes_read_; }

 private:
  int socket_ = -1;
  bool closed_ = false;
  std::string inbox_;
  int64_t bytes_read_ = 0;
};

}  // namespace test
