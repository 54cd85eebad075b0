#pragma once
// The version of the saved game being read: set by the load step before the modules read their
// entries, and to the current version by a new game and by a save. Stored negative; readers compare
// its magnitude with the versions at which a layout changed and read the older layout below them.
#include <cstdint>

constexpr int32_t SAVE_VERSION_CURRENT = -254023;
extern int32_t save_version;

// The magnitude of save_version.
int64_t save_version_magnitude();
