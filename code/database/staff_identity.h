// A staff record's nation and its non-playing data are written through these during a game, so
// that a table kept by nation of the non-playing staff (the market's free staff index) knows when
// and for whom to bring itself up to date.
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
// How many of the last writes tell whose record they wrote.
constexpr uint64_t STAFF_IDENTITY_KEPT = 1024;
// The place in the staff table of the record written by write `n` (counted from 0; one of the
// last STAFF_IDENTITY_KEPT writes), -1 for a record outside the table or a write no longer kept.
int32_t staff_identity_written(uint64_t n);
