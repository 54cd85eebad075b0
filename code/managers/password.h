#pragma once
// A human manager's password as his record keeps it: never the text itself, but a salted slow hash
// in the record's 50-byte field. Byte 0 is the format (0 no password, 1 the hash below), byte 1 the
// work factor (the hash runs 2^n rounds), then 16 bytes of salt and the 32-byte PBKDF2-HMAC-SHA-256
// key of the password. The work factor travels with the hash, so a later release can raise it
// without making older saves unreadable.
//
// A typed attempt lives only in the buffer of the screen that took it; the check wipes that buffer
// whatever the answer.
#include <cstddef>
#include <cstdint>

constexpr int MANAGER_PASSWORD_FIELD = 50;
// The longest password a manager can type (the entry fields hold 50 bytes with the terminator).
constexpr int MANAGER_PASSWORD_MAX_LENGTH = 49;
// The work factor given to new passwords: 2^17 rounds.
constexpr uint8_t MANAGER_PASSWORD_WORK_FACTOR = 17;

// Sets the field from the typed text: an empty text clears it; a longer text than the limit is
// cut. False, with the field cleared, when the system gives no random salt.
bool manager_password_set(uint8_t field[MANAGER_PASSWORD_FIELD], const char* text);
bool manager_password_present(const uint8_t field[MANAGER_PASSWORD_FIELD]);
// Whether the attempt (exact, case-sensitive) is the password; an empty attempt or a field without
// a password never matches. The comparison of the keys takes the same time wherever they differ.
// The attempt's buffer is wiped afterwards.
bool manager_password_check(const uint8_t field[MANAGER_PASSWORD_FIELD], char* attempt,
                            size_t attempt_size);
// A field read from a saved game: a known format with a work factor this release accepts, or no
// password (its other bytes are then cleared). A field whose first byte is a character is a password
// kept as text by an older release: it is hashed in place. False for any other field.
bool manager_password_accept_loaded(uint8_t field[MANAGER_PASSWORD_FIELD]);

// The lock key of the password: a key derived from the stored hash (never from a typed text), with
// which the manager's tactic files are locked (code/tactics/formation_lock.h). False, with the key
// zeroed, when the field holds no password.
bool manager_password_lock_key(const uint8_t field[MANAGER_PASSWORD_FIELD], uint8_t key[32]);

// Overwrites the bytes in a way the compiler does not drop as a dead store.
void secure_wipe(void* data, size_t length);
