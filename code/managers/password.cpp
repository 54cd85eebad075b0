// A human manager's password field: setting it as a salted PBKDF2 hash, checking an attempt, the
// key that locks his tactics, and a loaded field checked (or, if it holds plain text, hashed).
#include "code/managers/password.h"

#include <cstring>

#include "framework/sha256.h"
#include "platform/system.h"

namespace {
constexpr uint8_t FORMAT_NONE = 0;
constexpr uint8_t FORMAT_PBKDF2 = 1;
// Work factors accepted from a saved game: a damaged or hostile field must not make the check run
// for hours.
constexpr uint8_t WORK_FACTOR_LEAST = 10;
constexpr uint8_t WORK_FACTOR_MOST = 24;
constexpr int SALT_BYTES = 16;
constexpr int SALT_OFFSET = 2;
constexpr int KEY_OFFSET = SALT_OFFSET + SALT_BYTES;
static_assert(KEY_OFFSET + sha256_size == MANAGER_PASSWORD_FIELD, "the hash fills the field");

size_t bounded_length(const char* text) {
  size_t length = 0;
  while (length < MANAGER_PASSWORD_MAX_LENGTH && text[length]) ++length;
  return length;
}

void derive(const uint8_t* field, const char* text, size_t length, uint8_t key[sha256_size]) {
  pbkdf2_hmac_sha256(text, length, field + SALT_OFFSET, SALT_BYTES, uint32_t{1} << field[1], key,
                     sha256_size);
}

bool work_factor_accepted(uint8_t factor) {
  return factor >= WORK_FACTOR_LEAST && factor <= WORK_FACTOR_MOST;
}
}  // namespace

void secure_wipe(void* data, size_t length) {
  volatile uint8_t* bytes = static_cast<volatile uint8_t*>(data);
  for (size_t i = 0; i < length; ++i) bytes[i] = 0;
}

bool manager_password_set(uint8_t field[MANAGER_PASSWORD_FIELD], const char* text) {
  secure_wipe(field, MANAGER_PASSWORD_FIELD);
  size_t length = text ? bounded_length(text) : 0;
  if (length == 0) return true;
  if (!platform::random_bytes(field + SALT_OFFSET, SALT_BYTES)) {
    secure_wipe(field, MANAGER_PASSWORD_FIELD);
    return false;
  }
  field[0] = FORMAT_PBKDF2;
  field[1] = MANAGER_PASSWORD_WORK_FACTOR;
  derive(field, text, length, field + KEY_OFFSET);
  return true;
}

bool manager_password_present(const uint8_t field[MANAGER_PASSWORD_FIELD]) {
  return field[0] != FORMAT_NONE;
}

bool manager_password_check(const uint8_t field[MANAGER_PASSWORD_FIELD], char* attempt,
                            size_t attempt_size) {
  bool match = false;
  if (attempt && attempt_size > 0) {
    size_t length = 0;
    while (length < attempt_size && attempt[length]) ++length;
    if (length > 0 && length <= MANAGER_PASSWORD_MAX_LENGTH && field[0] == FORMAT_PBKDF2 &&
        work_factor_accepted(field[1])) {
      uint8_t key[sha256_size];
      derive(field, attempt, length, key);
      uint8_t difference = 0;
      for (size_t i = 0; i < sha256_size; ++i) difference |= key[i] ^ field[KEY_OFFSET + i];
      secure_wipe(key, sizeof(key));
      match = difference == 0;
    }
    secure_wipe(attempt, attempt_size);
  }
  return match;
}

bool manager_password_lock_key(const uint8_t field[MANAGER_PASSWORD_FIELD], uint8_t key[sha256_size]) {
  if (field[0] != FORMAT_PBKDF2) {
    secure_wipe(key, sha256_size);
    return false;
  }
  static const char purpose[] = "tactic lock key";
  hmac_sha256(field + KEY_OFFSET, sha256_size, purpose, sizeof(purpose) - 1, key);
  return true;
}

bool manager_password_accept_loaded(uint8_t field[MANAGER_PASSWORD_FIELD]) {
  if (field[0] == FORMAT_PBKDF2) return work_factor_accepted(field[1]);
  if (field[0] == FORMAT_NONE) {
    secure_wipe(field, MANAGER_PASSWORD_FIELD);  // an emptied text may leave its old bytes behind
    return true;
  }
  if (field[0] < 32) return false;
  // A password kept as text: hash it, then forget the text.
  char text[MANAGER_PASSWORD_FIELD];
  std::memcpy(text, field, sizeof(text));
  text[MANAGER_PASSWORD_MAX_LENGTH] = 0;
  bool hashed = manager_password_set(field, text);
  secure_wipe(text, sizeof(text));
  return hashed;
}
