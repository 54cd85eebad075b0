// The raw peer: a free loopback port, frames of its own making sent whole or piecemeal, and the
// host's frames read raw.
#include "tests/support/raw_peer.h"

#include "platform/sockets.h"

namespace test {

int free_loopback_port() {
  for (int attempt = 0; attempt < 50; ++attempt) {
    int stream = platform::tcp_listen(platform::IPV4_ENDPOINT{{127, 0, 0, 1}, 0}, 1);
    platform::IPV4_ENDPOINT bound;
    if (stream < 0 || !platform::socket_local_endpoint(stream, bound)) {
      platform::socket_close(stream);
      continue;
    }
    int datagram = platform::udp_open(bound);
    platform::socket_close(stream);
    platform::socket_close(datagram);
    if (datagram >= 0) return bound.port;
  }
  return 0;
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
