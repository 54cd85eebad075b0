#pragma once
// The digest entry of a saved game: the name, size and SHA-256 of every other entry in the order
// stored, written last by a save, so that a load refuses a damaged game before anything of it is
// read into the running game. Games saved before the digest existed carry none and pass.
//
// Layout (little-endian): int32 layout version (1), int32 entry count, then per entry its
// 260-byte zero-filled name, its int32 size before packing and its 32-byte digest.

constexpr const char* SAVED_GAME_DIGEST_ENTRY = "digest.dat";

// Appends the digest entry to the archive whose entries are all written; false when an entry
// cannot be read back whole or the digest cannot be written.
bool saved_game_digest_write(const char* archive);

// Checks the archive against its digest: null when it is sound (or saved before digests), else
// the words of what is damaged, translated (as the load's message shows them).
const char* saved_game_digest_check(const char* archive);
