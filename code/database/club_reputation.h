// A club's reputation is written through club_set_reputation during a game, so that a table kept
// beside the clubs (the market's interest walk, its kept candidate facts) knows when to read the
// reputations again.
#pragma once
#include <cstdint>

struct CLUB;

// Sets the club's reputation, counts the write and tells the market of it.
void club_set_reputation(CLUB& club, int16_t reputation);
// The writes counted so far: a table that read the reputations at one count holds them while the
// count stays the same.
uint64_t club_reputation_writes();
