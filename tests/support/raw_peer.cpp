// The raw peer: a free loopback port that no other test process takes, frames of its own making sent whole or piecemeal, and the
// host's frames read raw.
#include "tests/support/raw_peer.h"

#include <fstream>
#include <memory>
#include <random>
#include <vector>

#include "platform/files.h"
#include "platform/lock_file.h"
#include "platform/sockets.h"
#include "platform/system.h"

namespace test {

namespace {

// The ports a test may take lie below the system's range for outgoing connections, so that no
// connection made meanwhile by this or another process takes a port between its pick and the
// game's bind; the lower end of that range, or the usual one.
int outgoing_range_start() {
  std::ifstream range("/proc/sys/net/ipv4/ip_local_port_range");
  int low = 0;
  return range >> low && low > 0 ? low : 32768;
}

bool binds_both_ways(int port) {
  platform::IPV4_ENDPOINT local{{127, 0, 0, 1}, static_cast<uint16_t>(port)};
  int stream = platform::tcp_listen(local, 1);
  int datagram = stream >= 0 ? platform::udp_open(local) : -1;
  platform::socket_close(stream);
  platform::socket_close(datagram);
  return datagram >= 0;
}

// A port taken this way stays this process's for its life: test programs run side by side (ctest
// -j) each hold a lock file per port they took, so two never pick the same one, and the system
// lets the locks go however the process ends.
bool reserve(int port) {
  static std::vector<std::unique_ptr<platform::LockFile>> held;
  static const std::string folder = [] {
    const char* temp = platform::get_env("TMPDIR");
    std::string path = std::string(temp && *temp ? temp : "/tmp") + "/kz-test-ports";
    platform::make_folders(path);
    return path;
  }();
  std::string path = folder + "/" + std::to_string(port) + ".lock";
  auto lock = std::make_unique<platform::LockFile>();
  if (!lock->acquire(path)) return false;
  held.push_back(std::move(lock));
  return true;
}

// Any free port the system gives (when the range below outgoing connections is too small).
int any_free_port() {
  for (int attempt = 0; attempt < 50; ++attempt) {
    int stream = platform::tcp_listen(platform::IPV4_ENDPOINT{{127, 0, 0, 1}, 0}, 1);
    platform::IPV4_ENDPOINT bound;
    bool named = stream >= 0 && platform::socket_local_endpoint(stream, bound);
    platform::socket_close(stream);
    if (named && binds_both_ways(bound.port)) return bound.port;
  }
  return 0;
}

}  // namespace

int free_loopback_port() {
  constexpr int lowest = 10000;
  int end = outgoing_range_start();
  if (end - lowest < 1000) return any_free_port();
  // Processes start at places of their own in the range and walk on from there.
  static int next = lowest + static_cast<int>(std::random_device{}() % static_cast<unsigned>(end - lowest));
  for (int attempt = 0; attempt < end - lowest; ++attempt) {
    int port = next;
    next = next + 1 < end ? next + 1 : lowest;
    if (reserve(port) && binds_both_ways(port)) return port;
  }
  return any_free_port();
}

std::string network_frame(const std::string& body) {
  std::string bytes(4, 0);
  uint32_t length = static_cast<uint32_t>(body.size());
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(length >> (8 * i));
  return bytes + body;
}

RawPeer::RawPeer(int port)
    : socket_(platform::tcp_connect(platform::IPV4_ENDPOINT{{127, 0, 0, 1}, static_cast<uint16_t>(port)})) {
  closed_ = socket_ < 0;
}

RawPeer::~RawPeer() { close(); }

void RawPeer::close() {
  platform::socket_close(socket_);
  socket_ = -1;
  closed_ = true;
}

namespace {
// Sends the bytes whole; false when the connection broke or the guard ran out.
bool send_all(int socket, const char* bytes, size_t length) {
  size_t done = 0;
  for (int waits = 0; done < length && waits < 500;) {
    int sent = platform::tcp_send(socket, bytes + done, static_cast<int>(length - done));
    if (sent < 0) return false;
    done += static_cast<size_t>(sent);
    if (sent == 0) {
      platform::sockets_wait(&socket, 1, 10, true);
      ++waits;
    }
  }
  return done == length;
}
}  // namespace

bool RawPeer::send(const std::string& body) {
  if (closed_) return false;
  std::string frame = network_frame(body);
  return send_all(socket_, frame.data(), frame.size());
}

int RawPeer::send_without_waiting(const std::string& body, int count) {
  std::string frame = network_frame(body);
  for (int i = 0; i < count; ++i) {
    int sent = closed_ ? -1 : platform::tcp_send(socket_, frame.data(), static_cast<int>(frame.size()));
    if (sent <= 0) return i;
    if (static_cast<size_t>(sent) < frame.size() &&
        !send_all(socket_, frame.data() + sent, frame.size() - static_cast<size_t>(sent)))
      return i;
  }
  return count;
}

bool RawPeer::read() {
  char bytes[65536];
  while (!closed_) {
    int got = platform::tcp_receive(socket_, bytes, sizeof(bytes));
    if (got < 0) closed_ = true;
    if (got <= 0) break;
    inbox_.append(bytes, static_cast<size_t>(got));
    bytes_read_ += got;
  }
  return !closed_;
}

bool RawPeer::read_waiting(int ms) {
  if (!closed_) platform::sockets_wait(&socket_, 1, ms);
  return read();
}

std::vector<std::string> RawPeer::take_messages() {
  std::vector<std::string> messages;
  size_t at = 0;
  while (inbox_.size() - at >= 4) {
    uint32_t length = 0;
    for (int i = 0; i < 4; ++i) length |= static_cast<uint32_t>(static_cast<uint8_t>(inbox_[at + i])) << (8 * i);
    if (inbox_.size() - at - 4 < length) break;
    messages.push_back(inbox_.substr(at + 4, length));
    at += 4 + length;
  }
  inbox_.erase(0, at);
  return messages;
}

}  // namespace test
