// The canonical WAV header decoded from and encoded into its 44 little-endian bytes.
#include "framework/wav_file.h"

#include <cstring>

namespace {

uint16_t get16(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | bytes[1] << 8); }

uint32_t get32(const uint8_t* bytes) {
  return static_cast<uint32_t>(get16(bytes)) | static_cast<uint32_t>(get16(bytes + 2)) << 16;
}

void put16(uint8_t* bytes, uint16_t value) {
  bytes[0] = static_cast<uint8_t>(value);
  bytes[1] = static_cast<uint8_t>(value >> 8);
}

void put32(uint8_t* bytes, uint32_t value) {
  put16(bytes, static_cast<uint16_t>(value));
  put16(bytes + 2, static_cast<uint16_t>(value >> 16));
}

}  // namespace

WAV_HEADER wav_decode_header(const uint8_t* bytes) {
  WAV_HEADER header{};
  std::memcpy(header.riff, bytes, 4);
  header.file_size = get32(bytes + 4);
  std::memcpy(header.wave, bytes + 8, 4);
  std::memcpy(header.format_chunk, bytes + 12, 4);
  header.format_size = get32(bytes + 16);
  header.format_tag = get16(bytes + 20);
  header.channels = get16(bytes + 22);
  header.samples_per_second = get32(bytes + 24);
  header.bytes_per_second = get32(bytes + 28);
  header.block_align = get16(bytes + 32);
  header.bits_per_sample = get16(bytes + 34);
  std::memcpy(header.data_chunk, bytes + 36, 4);
  header.data_size = get32(bytes + 40);
  return header;
}

void wav_encode_header(uint16_t channels, uint32_t samples_per_second, uint16_t bits_per_sample,
                       uint32_t data_size, uint8_t* bytes) {
  auto block_align = static_cast<uint16_t>(channels * bits_per_sample / 8);
  std::memcpy(bytes, "RIFF", 4);
  put32(bytes + 4, 36 + data_size);
  std::memcpy(bytes + 8, "WAVEfmt ", 8);
  put32(bytes + 16, 16);
  put16(bytes + 20, 1);
  put16(bytes + 22, channels);
  put32(bytes + 24, samples_per_second);
  put32(bytes + 28, samples_per_second * block_align);
  put16(bytes + 32, block_align);
  put16(bytes + 34, bits_per_sample);
  std::memcpy(bytes + 36, "data", 4);
  put32(bytes + 40, data_size);
}
