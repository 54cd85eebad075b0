#pragma once
// The parts of the Evening life of people shared between its files and open to its tests.
#include <cstdint>

struct CLUB;
struct STAFF;

// The squad's mood: the total influence I (padded for a squad below 16) and the sum H of
// influence x happiness of its players with a contract.
struct SQUAD_MOOD {
  int32_t influence = 0;
  int64_t happiness = 0;
};
SQUAD_MOOD squad_mood(const CLUB* club);

// The first person he dislikes who is at his club, or null.
STAFF* disliked_at_club(const STAFF* person, const CLUB* club);
// The feud step: on his day ((day + staff id) a multiple of 14), a story about him and the
// disliked person at his club, and the matching grievance on his contract. True when it ran.
bool feud_step(STAFF* person, CLUB* club);

// The staff ids the walks visit: every record but the 16 human managers at the end.
int32_t people_walk_count();
