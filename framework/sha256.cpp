// SHA-256 in pieces or at once, and HMAC and PBKDF2 over it with the keyed pad states computed
// once per key.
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

}  // namespace

void SHA256::compress() {
  uint32_t w[64];
  for (int i = 0; i < 16; ++i) {
    w[i] = uint32_t(block_[4 * i]) << 24 | uint32_t(block_[4 * i + 1]) << 16 |
           uint32_t(block_[4 * i + 2]) << 8 | uint32_t(block_[4 * i + 3]);
  }
  for (int i = 16; i < 64; ++i) {
    uint32_t s0 = rotate_right(w[i - 15], 7) ^ rotate_right(w[i - 15], 18) ^ (w[i - 15] >> 3);
    uint32_t s1 = rotate_right(w[i - 2], 17) ^ rotate_right(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  uint32_t a = hash_[0], b = hash_[1], c = hash_[2], d = hash_[3];
  uint32_t e = hash_[4], f = hash_[5], g = hash_[6], h = hash_[7];
  for (int i = 0; i < 64; ++i) {
    uint32_t s1 = rotate_right(e, 6) ^ rotate_right(e, 11) ^ rotate_right(e, 25);
    uint32_t choose = (e & f) ^ (~e & g);
    uint32_t t1 = h + s1 + choose + round_constants[i] + w[i];
    uint32_t s0 = rotate_right(a, 2) ^ rotate_right(a, 13) ^ rotate_right(a, 22);
    uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
    h = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + s0 + majority;
  }
  const uint32_t v[8] = {a, b, c, d, e, f, g, h};
  for (int i = 0; i < 8; ++i) hash_[i] += v[i];
}

void SHA256::add(const void* bytes, size_t length) {
  const auto* data = static_cast<const uint8_t*>(bytes);
  total_bytes_ += length;
  while (length > 0) {
    size_t take = 64 - block_used_ < length ? 64 - block_used_ : length;
    std::memcpy(block_ + block_used_, data, take);
    block_used_ += take;
    data += take;
    length -= take;
    if (block_used_ == 64) {
      compress();
      block_used_ = 0;
    }
  }
}

void SHA256::finish(uint8_t out[sha256_size]) {
  uint64_t bits = total_bytes_ * 8;
  block_[block_used_++] = 0x80;
  if (block_used_ > 56) {
    std::memset(block_ + block_used_, 0, 64 - block_used_);
    compress();
    block_used_ = 0;
  }
  std::memset(block_ + block_used_, 0, 56 - block_used_);
  for (int i = 0; i < 8; ++i) block_[56 + i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
  compress();
  for (int i = 0; i < 8; ++i) {
    for (int k = 0; k < 4; ++k) out[4 * i + k] = static_cast<uint8_t>(hash_[i] >> (24 - 8 * k));
  }
}

void sha256(const void* data, size_t length, uint8_t out[sha256_size]) {
  SHA256 state;
  state.add(data, length);
  state.finish(out);
}

namespace {
// The two keyed states of HMAC with a key, each after its 64-byte pad: a message's MAC starts from
// copies of them, so a long run of MACs under one key hashes each pad only once.
struct HMAC_KEY {
  SHA256 inner;
  SHA256 outer;

  HMAC_KEY(const void* key, size_t key_length) {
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
    inner.add(inner_pad, 64);
    outer.add(outer_pad, 64);
  }

  // The MAC of the message made of the two parts (the second may be empty).
  void mac(const void* first, size_t first_length, const void* second, size_t second_length,
           uint8_t out[sha256_size]) const {
    uint8_t inner_hash[sha256_size];
    SHA256 state = inner;
    state.add(first, first_length);
    state.add(second, second_length);
    state.finish(inner_hash);
    state = outer;
    state.add(inner_hash, sizeof(inner_hash));
    state.finish(out);
  }
};
}  // namespace

void hmac_sha256(const void* key, size_t key_length, const void* message, size_t message_length,
                 uint8_t out[sha256_size]) {
  HMAC_KEY(key, key_length).mac(message, message_length, nullptr, 0, out);
}

void pbkdf2_hmac_sha256(const void* password, size_t password_length, const void* salt,
                        size_t salt_length, uint32_t iterations, uint8_t* out, size_t out_length) {
  HMAC_KEY key(password, password_length);
  for (uint32_t block = 1; out_length > 0; ++block) {
    uint8_t index[4] = {static_cast<uint8_t>(block >> 24), static_cast<uint8_t>(block >> 16),
                        static_cast<uint8_t>(block >> 8), static_cast<uint8_t>(block)};
    uint8_t u[sha256_size];
    uint8_t t[sha256_size];
    key.mac(salt, salt_length, index, sizeof(index), u);
    std::memcpy(t, u, sizeof(t));
    for (uint32_t round = 1; round < iterations; ++round) {
      key.mac(u, sizeof(u), nullptr, 0, u);
      for (size_t i = 0; i < sizeof(t); ++i) t[i] ^= u[i];
    }
    size_t take = out_length < sizeof(t) ? out_length : sizeof(t);
    std::memcpy(out, t, take);
    out += take;
    out_length -= take;
  }
}
