#pragma once
// The fixed-capacity buffer in which every screen message is built and read: a data block, the
// number of bytes used (the write position while building) and the capacity. Values are written and
// read little-endian; a value that does not fit is not written or read (the target keeps its value)
// and the common error report names the network source.
#include <cstddef>
#include <cstdint>

struct NETWORK_MESSAGE {
  uint8_t* data = nullptr;
  int32_t length = 0;
  int32_t capacity = 0;

  explicit NETWORK_MESSAGE(int32_t capacity);
  ~NETWORK_MESSAGE();
  NETWORK_MESSAGE(const NETWORK_MESSAGE&) = delete;
  NETWORK_MESSAGE& operator=(const NETWORK_MESSAGE&) = delete;

  void clear() { length = 0; }
  // Each returns false (after the error report) when the value does not fit.
  bool put_byte(uint8_t value);
  bool put_int16(int16_t value);
  bool put_int32(int32_t value);
  // A text travels as an int16 count that includes the terminating NUL, then the bytes and the NUL;
  // null counts as "".
  bool put_text(const char* text);
  // A byte block: an int16 count, then the bytes (no NUL).
  bool put_bytes(const uint8_t* bytes, int count);
};

// Reads a received or locally built message from its start; `size` is the message's length.
struct MESSAGE_READER {
  const uint8_t* data;
  int32_t size;
  int32_t position = 0;
  // Set by the first value the message does not hold. A quiet reader (of a message from another PC,
  // which the network layer judges as a whole) makes no error report for it.
  bool failed = false;
  bool quiet = false;

  MESSAGE_READER(const uint8_t* data, int32_t size) : data(data), size(size) {}
  explicit MESSAGE_READER(const NETWORK_MESSAGE& message)
      : data(message.data), size(message.length) {}

  bool get_byte(uint8_t& value);
  bool get_int16(int16_t& value);
  bool get_int32(int32_t& value);
  // Copies the text into out (at most out_size - 1 characters, always terminated); a longer text is
  // cut and the rest of its block skipped. A block without its NUL is still read whole.
  bool get_text(char* out, size_t out_size);
  // Copies up to out_size bytes of a byte block, returning the block's count in `count`.
  bool get_bytes(uint8_t* out, int out_size, int& count);
};
