#pragma once
// The version of the saved game being read: set by the load step before the modules read their
// entries, and to the current version by a new game and by a save. Stored negative; readers compare
// its magnitude with the versions at which a layout changed and read the older layout below them.
#include <cstdint>

constexpr int32_t SAVE_VERSION_CURRENT = -254025;
// Games from this version on carry the digest of their entries (code/game/digest.h), so each entry
// they need is there; older ones may lack entries added since.
constexpr int64_t SAVE_DIGEST_VERSION = 254024;
extern int32_t save_version;

// The magnitude of save_version.
int64_t save_version_magnitude();
