#pragma once
// The records the after-match steps read for the players of a played match, asked for from memory
// ahead of those steps: by the time the slot's last match is played, most of them have left the
// cache. Hints only: nothing is read that the steps would not read, and nothing is written.
struct MATCH_RECORD;

// How many fixtures ahead of the one the steps are on each stage asks: first the match record,
// then (the record in) each player's person, run-time, fitness and discipline records, then (those
// in) his playing record and main and loan contracts.
constexpr int AFTER_MATCH_RECORD_AHEAD = 3;
constexpr int AFTER_MATCH_PEOPLE_AHEAD = 2;
constexpr int AFTER_MATCH_PLAYING_AHEAD = 1;

void after_match_fetch_record(const MATCH_RECORD* record);
void after_match_fetch_people(const MATCH_RECORD* record);
void after_match_fetch_playing(const MATCH_RECORD* record);
