// A staff record's nation and its non-playing data are written through these during a game, so
// that a table kept by nation of the non-playing staff (the market's free staff index) knows when
// to build itself again.
#pragma once
#include <cstdint>

struct NATION;
struct NON_PLAYER;
struct STAFF;

// Sets the person's nation and counts the write.
void staff_set_nation(STAFF& person, NATION* nation);
// Gives the person non-playing data (null: takes it away) and counts the write.
void staff_set_non_player(STAFF& person, NON_PLAYER* record);
// The writes counted so far: a table built at one count holds while the count stays the same.
uint64_t staff_identity_writes();
