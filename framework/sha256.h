#pragma once
// SHA-256 and HMAC-SHA-256, used to prove knowledge of the network join password without sending it.
#include <cstddef>
#include <cstdint>

constexpr size_t sha256_size = 32;

void sha256(const void* data, size_t length, uint8_t out[sha256_size]);
void hmac_sha256(const void* key, size_t key_length, const void* message, size_t message_length,
                 uint8_t out[sha256_size]);
