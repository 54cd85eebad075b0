#pragma once
// Fictional players: a new game without the real players keeps every club's strength but moves
// the people's identities between clubs, names everyone anew after his nation, mixes abilities and
// some physical attributes between similar team-mates, and hands out international caps and goals
// afresh. Every draw comes from the game's random sequence.
#include <cstdint>

struct DATE;
struct STAFF;

// The four steps on the loaded, linked and initialised database, ages taken on `today`.
void database_shuffle_staff(const DATE& today);
// Step 1: staff count x 16 exchanges of two players' identities. Each place (table position)
// keeps its id, its club, its club job and club squad flags and its abilities; the person (names,
// dates, nations, national job, links to his playing, non-playing and preference data) moves. A
// national side's places follow their person to his new record.
void database_swap_identities();
// Copies every field of one person record into another.
void staff_record_copy(STAFF* to, const STAFF* from);
// Step 3: within every club's squad, abilities and some physical attributes change hands between
// players of similar age and standing; then every player's attributes are fitted and rebalanced.
void database_mix_squads();
