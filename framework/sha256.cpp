#include "framework/sha256.h"

#include <cstring>

namespace {

constexpr uint32_t round_constants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

uint32_t rotate_right(uint32_t value, int bits) { return (value >> bits) | (value << (32 - bits)); }

struct SHA256_STATE {
  uint32_t hash[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                      0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  uint8_t block[64] = {};
  size_t block_used = 0;
  uint64_t total_bytes = 0;

  void compress() {
    uint32_t w[64];
    for (int i = 0; i < 16; ++i) {
      w[i] = uint32_t(block[4 * i]) << 24 | uint32_t(block[4 * i + 1]) << 16 |
             uint32_t(block[4 * i + 2]) << 8 | uint32_t(block[4 * i + 3]);
    }
    for (int i = 16; i < 64; ++i) {
      uint32_t s0 = rotate_right(w[i - 15], 7) ^ rotate_right(w[i - 15], 18) ^ (w[i - 15] >> 3);
      uint32_t s1 = rotate_right(w[i - 2], 17) ^ rotate_right(w[i - 2], 19) ^ (w[i - 2] >> 10);
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t v[8];
    std::memcpy(v, hash, sizeof(v));
    for (int i = 0; i < 64; ++i) {
      uint32_t s1 = rotate_right(v[4], 6) ^ rotate_right(v[4], 11) ^ rotate_right(v[4], 25);
      uint32_t choose = (v[4] & v[5]) ^ (~v[4] & v[6]);
      uint32_t t1 = v[7] + s1 + choose + round_constants[i] + w[i];
      uint32_t s0 = rotate_right(v[0], 2) ^ rotate_right(v[0], 13) ^ rotate_right(v[0], 22);
      uint32_t majority = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
      std::memmove(v + 1, v, 7 * sizeof(uint32_t));
      v[4] += t1;
      v[0] = t1 + s0 + majority;
    }
    for (int i = 0; i < 8; ++i) hash[i] += v[i];
  }

  void add(const uint8_t* data, size_t length) {
    total_bytes += length;
    while (length > 0) {
      size_t take = 64 - block_used < length ? 64 - block_used : length;
      std::memcpy(block + block_used, data, take);
      block_used += take;
      data += take;
      length -= take;
      if (block_used == 64) {
        compress();
        block_used = 0;
      }
    }
  }

  void finish(uint8_t out[sha256_size]) {
    uint64_t bits = total_bytes * 8;
    const uint8_t one = 0x80;
    const uint8_t zero = 0;
    add(&one, 1);
    while (block_used != 56) add(&zero, 1);
    uint8_t length_bytes[8];
    for (int i = 0; i < 8; ++i) length_bytes[i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
    add(length_bytes, 8);
    for (int i = 0; i < 8; ++i) {
      for (int k = 0; k < 4; ++k) out[4 * i + k] = static_cast<uint8_t>(hash[i] >> (24 - 8 * k));
    }
  }
};

}  // namespace

void sha256(const void* data, size_t length, uint8_t out[sha256_size]) {
  SHA256_STATE state;
  state.add(static_cast<const uint8_t*>(data), length);
  state.finish(out);
}

void hmac_sha256(const void* key, size_t key_length, const void* message, size_t message_length,
                 uint8_t out[sha256_size]) {
  uint8_t key_block[64] = {};
  if (key_length > 64) {
    sha256(key, key_length, key_block);
  } else if (key_length > 0) {
    std::memcpy(key_block, key, key_length);
  }
  uint8_t inner_pad[64];
  uint8_t outer_pad[64];
  for (int i = 0; i < 64; ++i) {
    inner_pad[i] = key_block[i] ^ 0x36;
    outer_pad[i] = key_block[i] ^ 0x5c;
  }
  uint8_t inner_hash[sha256_size];
  SHA256_STATE inner;
  inner.add(inner_pad, 64);
  inner.add(static_cast<const uint8_t*>(message), message_length);
  inner.finish(inner_hash);
  SHA256_STATE outer;
  outer.add(outer_pad, 64);
  outer.add(inner_hash, sizeof(inner_hash));
  outer.finish(out);
}
