#pragma once
// Invented non-playing staff for a new game: the clubs of the played nations get coaches, scouts
// and physios up to a number that grows with their reputation, and every club and national side
// without a manager gives rise to one unattached manager. The people are written into the free
// spare staff records the new game's load made, from the top down; player initialisation fills
// in everything else about them.
#include <cstdint>

// At most this many people are invented in one run (the spare records of a new game's load).
constexpr int32_t DB_GENERATED_STAFF_LIMIT = 21000;

// Runs once per new game, as the first step of the staff selection. 1 when it ran to the end; 0
// when it stopped (with the error box) because the free records ran out; the people made so far
// stay.
int database_generate_staff();

// How many people the last run invented (its diagnostic "generated %ld extra non playing staff").
int32_t generated_staff_count();
