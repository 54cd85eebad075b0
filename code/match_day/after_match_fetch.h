// The records the after-match steps read for the people of a played match, asked for from memory
// ahead of those steps: by the time the slot's last match is played, most of them have left the
// cache. Hints only: nothing is read that the steps would not read, and nothing is written.
#pragma once
struct FIXTURE;
struct MATCH_RECORD;

// How many fixtures ahead of the one the steps are on each stage asks: first the match record and
// the clubs' squad places, then (the record and places in) each person's record, run-time, fitness
// and discipline records, then (those in) his playing record and main and loan contracts. The
// people are the record's players and both squads' members, whose contracts the bonus pass reads.
constexpr int AFTER_MATCH_RECORD_AHEAD = 3;
constexpr int AFTER_MATCH_PEOPLE_AHEAD = 2;
constexpr int AFTER_MATCH_PLAYING_AHEAD = 1;

void after_match_fetch_record(const FIXTURE& fixture, const MATCH_RECORD* record);
void after_match_fetch_people(const FIXTURE& fixture, const MATCH_RECORD* record);
void after_match_fetch_playing(const FIXTURE& fixture, const MATCH_RECORD* record);
