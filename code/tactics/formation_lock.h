#pragma once
// The lock of a formation: the 50-byte field that ties a formation (and its tactic file) to the
// human manager who locked it, so that other managers cannot load, overwrite or delete the file.
// It never holds a password or anything a password can be read back from:
//   byte 0     the form: 1 locked to a manager, 2 sealed (see below)
//   byte 1     0 (a field of the earlier text form never has a zero here followed by data)
//   bytes 2-17 a fresh random salt
//   bytes 18-49 form 1: HMAC-SHA-256 of the salt keyed by the manager's lock key, which is derived
//              from his stored password hash (code/managers/password.h); form 2: a salted slow
//              hash of a password that no manager of the game has
// All zeros is no lock. Files of the earlier form held the password text with every byte up to its
// terminating zero complemented (a byte 0xFF kept): a loader turns that text at once into the lock
// of the human manager whose password it is, or seals it when it is nobody's.
#include <cstdint>

struct STAFF;

constexpr int FORMATION_LOCK_BYTES = 50;

enum FORMATION_LOCK_FORM : int {
  LOCK_NONE,
  LOCK_MANAGER,  // form 1
  LOCK_SEALED,   // form 2
  LOCK_LEGACY,   // the earlier complemented text
  LOCK_DAMAGED,  // a text without its terminating zero
};

FORMATION_LOCK_FORM formation_lock_form(const char field[FORMATION_LOCK_BYTES]);
bool formation_lock_present(const char field[FORMATION_LOCK_BYTES]);
// Locks the field to the human manager; false (the field unchanged) when he has no password or no
// random salt can be had.
bool formation_lock_set(char field[FORMATION_LOCK_BYTES], const STAFF* manager);
void formation_lock_clear(char field[FORMATION_LOCK_BYTES]);
// Whether the field is locked to this human manager.
bool formation_lock_belongs_to(const char field[FORMATION_LOCK_BYTES], const STAFF* manager);
// A field read from a file or a saved game: no lock (any stray bytes cleared), a lock of form 1 or
// 2, or an earlier text form, converted in place. False for a damaged field.
bool formation_lock_accept_loaded(char field[FORMATION_LOCK_BYTES]);
