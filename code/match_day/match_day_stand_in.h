#pragma once
// The match day until the real one and the match engine play matches: every unplayed fixture of
// a time slot gets a result drawn from the game's random sequence, weighted by the two clubs'
// reputations, decided by extra time and a shoot-out when its rule word asks for a winner; the
// stored fixture takes the result and its competition processes it.
#include <cstdint>

struct DATE;
struct FIXTURE;
struct MATCH_RECORD;

// Told of every fixture the stand-in plays (the headless run prints them); null for none.
extern void (*match_day_stand_in_observer)(const FIXTURE& fixture);

// Plays the slot's unplayed fixtures of the game's calendar in category order; the number
// played. Postponed and abandoned fixtures and fixtures without both clubs are left alone. A
// fixture that is not postponed gets its referee (officials_appoint_referee) before it is played. The
// weather may postpone a fixture (home byte 254) or abandon it during play (253): both clubs get
// the news, a fresh copy goes to a new date, and the competition is not told.
int match_day_stand_in_play(const DATE& date, int slot, int show);

// Plays one fixture in place: half-time and full-time goals, extra time and penalties by the
// rule word, the aggregates, and the record (home attendance, quick mode).
void match_day_stand_in_result(FIXTURE& fixture, MATCH_RECORD& record);
