// Screen messages built and read little-endian in a fixed-capacity buffer, a value that does not
// fit reported and left out.
#include "framework/network_message.h"

#include <cstring>

#include "framework/message_box.h"

namespace {
// Values that do not fit a message are reported under the network source.
bool report_overflow(int line) {
  error_report("network.cpp", line);
  return false;
}
}  // namespace

NETWORK_MESSAGE::NETWORK_MESSAGE(int32_t size) : data(new uint8_t[size]()), capacity(size) {}

NETWORK_MESSAGE::~NETWORK_MESSAGE() { delete[] data; }

namespace {
bool put_raw(NETWORK_MESSAGE& message, const void* bytes, int32_t count, int line) {
  if (count < 0 || message.length + count > message.capacity) return report_overflow(line);
  if (count > 0) std::memcpy(message.data + message.length, bytes, count);
  message.length += count;
  return true;
}

void little_endian(uint8_t* out, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) out[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t from_little_endian(const uint8_t* in, int width) {
  uint32_t value = 0;
  for (int i = 0; i < width; ++i) value |= static_cast<uint32_t>(in[i]) << (8 * i);
  return value;
}
}  // namespace

bool NETWORK_MESSAGE::put_byte(uint8_t value) { return put_raw(*this, &value, 1, __LINE__); }

bool NETWORK_MESSAGE::put_int16(int16_t value) {
  uint8_t bytes[2];
  little_endian(bytes, static_cast<uint16_t>(value), 2);
  return put_raw(*this, bytes, 2, __LINE__);
}

bool NETWORK_MESSAGE::put_int32(int32_t value) {
  uint8_t bytes[4];
  little_endian(bytes, static_cast<uint32_t>(value), 4);
  return put_raw(*this, bytes, 4, __LINE__);
}

bool NETWORK_MESSAGE::put_text(const char* text) {
  if (!text) text = "";
  size_t count = std::strlen(text) + 1;
  if (count > 32767 || length + 2 + static_cast<int32_t>(count) > capacity)
    return report_overflow(__LINE__);
  put_int16(static_cast<int16_t>(count));
  return put_raw(*this, text, static_cast<int32_t>(count), __LINE__);
}

bool NETWORK_MESSAGE::put_bytes(const uint8_t* bytes, int count) {
  if (count < 0 || count > 32767 || length + 2 + count > capacity) return report_overflow(__LINE__);
  put_int16(static_cast<int16_t>(count));
  return put_raw(*this, bytes, count, __LINE__);
}

namespace {
bool take(MESSAGE_READER& reader, int32_t count, const uint8_t*& at, int line) {
  if (count < 0 || reader.position + count > reader.size) {
    reader.failed = true;
    return reader.quiet ? false : report_overflow(line);
  }
  at = reader.data + reader.position;
  reader.position += count;
  return true;
}
}  // namespace

bool MESSAGE_READER::get_byte(uint8_t& value) {
  const uint8_t* at;
  if (!take(*this, 1, at, __LINE__)) return false;
  value = *at;
  return true;
}

bool MESSAGE_READER::get_int16(int16_t& value) {
  const uint8_t* at;
  if (!take(*this, 2, at, __LINE__)) return false;
  value = static_cast<int16_t>(from_little_endian(at, 2));
  return true;
}

bool MESSAGE_READER::get_int32(int32_t& value) {
  const uint8_t* at;
  if (!take(*this, 4, at, __LINE__)) return false;
  value = static_cast<int32_t>(from_little_endian(at, 4));
  return true;
}

bool MESSAGE_READER::get_text(char* out, size_t out_size) {
  int16_t count = 0;
  int32_t start = position;
  const uint8_t* at;
  if (!get_int16(count)) return false;
  if (!take(*this, count, at, __LINE__)) {
    position = start;
    return false;
  }
  if (out_size == 0) return true;
  size_t n = 0;
  while (n + 1 < out_size && n < static_cast<size_t>(count) && at[n] != 0) {
    out[n] = static_cast<char>(at[n]);
    ++n;
  }
  out[n] = 0;
  return true;
}

bool MESSAGE_READER::get_bytes(uint8_t* out, int out_size, int& count) {
  int16_t block = 0;
  int32_t start = position;
  const uint8_t* at;
  if (!get_int16(block)) return false;
  if (!take(*this, block, at, __LINE__)) {
    position = start;
    return false;
  }
  count = block;
  int copied = block < out_size ? block : out_size;
  if (copied > 0) std::memcpy(out, at, copied);
  return true;
}
