// A formation's lock field: set as a keyed MAC of the manager's lock key, tested against a
// manager, sealed when no manager's password opens it, and a loaded older form converted.
#include "code/tactics/formation_lock.h"

#include <cstring>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/managers/human_manager.h"
#include "code/managers/password.h"
#include "framework/scrman.h"
#include "framework/sha256.h"
#include "platform/system.h"

namespace {

constexpr uint8_t FORM_MANAGER = 1;
constexpr uint8_t FORM_SEALED = 2;
constexpr int SALT_OFFSET = 2;
constexpr int SALT_BYTES = 16;
constexpr int MAC_OFFSET = SALT_OFFSET + SALT_BYTES;
static_assert(MAC_OFFSET + sha256_size == FORMATION_LOCK_BYTES, "the lock fills the field");
// Rounds of the slow hash that seals a password nobody of the game has.
constexpr uint32_t SEAL_ROUNDS = 4096;
constexpr char PURPOSE[] = "tactic lock";

const uint8_t* bytes(const char* field) { return reinterpret_cast<const uint8_t*>(field); }
uint8_t* bytes(char* field) { return reinterpret_cast<uint8_t*>(field); }

bool all_zero(const char* from, const char* to) {
  for (; from < to; ++from) {
    if (*from) return false;
  }
  return true;
}

// The human manager's lock key; false when he is no human manager or has no password.
bool lock_key_of(const STAFF* manager, uint8_t key[sha256_size]) {
  if (!human_manager_table || staff_human_index(manager) < 0) return false;
  HUMAN_MANAGER_INFO* r = human_manager_table->record(manager);
  return r && manager_password_lock_key(r->password, key);
}

void mac_of(const uint8_t key[sha256_size], const char* field, uint8_t out[sha256_size]) {
  uint8_t message[sizeof(PURPOSE) - 1 + SALT_BYTES];
  std::memcpy(message, PURPOSE, sizeof(PURPOSE) - 1);
  std::memcpy(message + sizeof(PURPOSE) - 1, field + SALT_OFFSET, SALT_BYTES);
  hmac_sha256(key, sha256_size, message, sizeof(message), out);
}

bool fresh_salt(char* field, uint8_t form) {
  char salted[FORMATION_LOCK_BYTES] = {};
  if (!platform::random_bytes(salted + SALT_OFFSET, SALT_BYTES)) return false;
  salted[0] = static_cast<char>(form);
  std::memcpy(field, salted, sizeof(salted));
  return true;
}

// Whether the text is the password of the human manager.
bool is_password_of(const char* text, const STAFF* manager) {
  if (!manager || !human_manager_table || !human_manager_table->has_password(manager)) return false;
  char attempt[MANAGER_PASSWORD_FIELD];
  std::strncpy(attempt, text, sizeof(attempt) - 1);
  attempt[sizeof(attempt) - 1] = 0;
  return human_manager_table->check_password(attempt, sizeof(attempt), manager);
}

// The human manager whose password the text is: the current player's first, then every other.
const STAFF* owner_of_text(const char* text) {
  auto* current = reinterpret_cast<const STAFF*>(screen_manager.entry().manager);
  if (staff_human_index(current) >= 0 && is_password_of(text, current)) return current;
  for (int h = 0; h < DB_HUMAN_MANAGERS; ++h) {
    const STAFF* manager = human_manager_record(h);
    if (manager && manager != current && is_password_of(text, manager)) return manager;
  }
  return nullptr;
}

// A lock that no manager opens, made from a password text nobody of the game has.
bool seal(char* field, const char* text) {
  if (!fresh_salt(field, FORM_SEALED)) return false;
  pbkdf2_hmac_sha256(text, std::strlen(text), field + SALT_OFFSET, SALT_BYTES, SEAL_ROUNDS,
                     bytes(field) + MAC_OFFSET, sha256_size);
  return true;
}

}  // namespace

FORMATION_LOCK_FORM formation_lock_form(const char field[FORMATION_LOCK_BYTES]) {
  const char* end = field + FORMATION_LOCK_BYTES;
  if (field[0] == 0) return LOCK_NONE;
  uint8_t form = bytes(field)[0];
  if ((form == FORM_MANAGER || form == FORM_SEALED) && field[1] == 0 && !all_zero(field + 2, end)) {
    return form == FORM_MANAGER ? LOCK_MANAGER : LOCK_SEALED;
  }
  return std::memchr(field, 0, FORMATION_LOCK_BYTES) ? LOCK_LEGACY : LOCK_DAMAGED;
}

bool formation_lock_present(const char field[FORMATION_LOCK_BYTES]) { return field[0] != 0; }

bool formation_lock_set(char field[FORMATION_LOCK_BYTES], const STAFF* manager) {
  uint8_t key[sha256_size];
  bool locked = lock_key_of(manager, key) && fresh_salt(field, FORM_MANAGER);
  if (locked) mac_of(key, field, bytes(field) + MAC_OFFSET);
  secure_wipe(key, sizeof(key));
  return locked;
}

void formation_lock_clear(char field[FORMATION_LOCK_BYTES]) { std::memset(field, 0, FORMATION_LOCK_BYTES); }

bool formation_lock_belongs_to(const char field[FORMATION_LOCK_BYTES], const STAFF* manager) {
  uint8_t key[sha256_size];
  if (formation_lock_form(field) != LOCK_MANAGER || !lock_key_of(manager, key)) return false;
  uint8_t mac[sha256_size];
  mac_of(key, field, mac);
  uint8_t difference = 0;
  for (size_t i = 0; i < sha256_size; ++i) difference |= mac[i] ^ bytes(field)[MAC_OFFSET + i];
  secure_wipe(key, sizeof(key));
  return difference == 0;
}

bool formation_lock_accept_loaded(char field[FORMATION_LOCK_BYTES]) {
  switch (formation_lock_form(field)) {
    case LOCK_NONE:
      formation_lock_clear(field);
      return true;
    case LOCK_MANAGER:
    case LOCK_SEALED:
      return true;
    case LOCK_DAMAGED:
      return false;
    case LOCK_LEGACY:
      break;
  }
  // The earlier form: undo the complement up to the terminating zero, then lock at once.
  char text[FORMATION_LOCK_BYTES] = {};
  for (int i = 0; i < FORMATION_LOCK_BYTES && field[i]; ++i) {
    uint8_t b = bytes(field)[i];
    text[i] = static_cast<char>(b == 0xFF ? b : static_cast<uint8_t>(~b));
  }
  const STAFF* owner = owner_of_text(text);
  char converted[FORMATION_LOCK_BYTES];
  bool locked = owner ? formation_lock_set(converted, owner) : seal(converted, text);
  secure_wipe(text, sizeof(text));
  if (locked) std::memcpy(field, converted, FORMATION_LOCK_BYTES);
  return locked;
}
