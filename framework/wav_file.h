#pragma once
// The canonical 44-byte header of the WAV files the game plays: RIFF, WAVE, a format chunk and the
// data chunk, in that order, with the samples right after the header.
#include <cstdint>

struct WAV_HEADER {
  char riff[4];                 // "RIFF"
  uint32_t file_size;           // bytes after this field
  char wave[4];                 // "WAVE"
  char format_chunk[4];         // "fmt "
  uint32_t format_size;         // 16
  uint16_t format_tag;          // 1 = PCM
  uint16_t channels;
  uint32_t samples_per_second;
  uint32_t bytes_per_second;
  uint16_t block_align;
  uint16_t bits_per_sample;
  char data_chunk[4];           // "data"
  uint32_t data_size;           // sample bytes after the header
};

constexpr int WAV_HEADER_SIZE = 44;

// Reads the header from its 44 little-endian bytes.
WAV_HEADER wav_decode_header(const uint8_t* bytes);
// The 44 bytes of a PCM header for that many sample bytes.
void wav_encode_header(uint16_t channels, uint32_t samples_per_second, uint16_t bits_per_sample,
                       uint32_t data_size, uint8_t* bytes);
