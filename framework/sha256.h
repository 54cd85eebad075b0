#pragma once
// SHA-256, HMAC-SHA-256 and PBKDF2-HMAC-SHA-256: the network join password is proven by a keyed
// hash without sending it; the human managers' passwords are kept as slow salted hashes; a saved
// game carries the digest of each of its entries.
#include <cstddef>
#include <cstdint>

constexpr size_t sha256_size = 32;

// A digest taken in pieces: add the bytes as they come, then finish once.
class SHA256 {
 public:
  void add(const void* data, size_t length);
  void finish(uint8_t out[sha256_size]);

 private:
  void compress();
  uint32_t hash_[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                       0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  uint8_t block_[64] = {};
  size_t block_used_ = 0;
  uint64_t total_bytes_ = 0;
};

void sha256(const void* data, size_t length, uint8_t out[sha256_size]);
void hmac_sha256(const void* key, size_t key_length, const void* message, size_t message_length,
                 uint8_t out[sha256_size]);
// PBKDF2 with HMAC-SHA-256 (RFC 8018): derives `out_length` bytes from the password and salt with
// `iterations` rounds (at least 1).
void pbkdf2_hmac_sha256(const void* password, size_t password_length, const void* salt,
                        size_t salt_length, uint32_t iterations, uint8_t* out, size_t out_length);
