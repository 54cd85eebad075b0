#pragma once
// What the match screens' files share: the match day's fixtures and groups by index, and the
// manager whose screen is served.
#include <cstdint>

struct MATCH_DAY_FIXTURE;
struct MATCH_DAY_GROUP;
struct STAFF;

// The fixture or group of the match day being played at the index; null when there is none.
MATCH_DAY_FIXTURE* match_screens_fixture(intptr_t index);
const MATCH_DAY_GROUP* match_screens_group(intptr_t index);
// The index of a fixture of the match day, -1 for none.
int32_t match_screens_fixture_index(const MATCH_DAY_FIXTURE* fixture);
// The current player slot's manager, or null.
STAFF* match_screens_manager();
