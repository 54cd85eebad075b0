#pragma once
// A match that is not played on its date (postponed, abandoned or left without a result) is
// played again: a fresh copy goes to a new date in the calendar.
struct FIXTURE;

// The copy is unplayed (every goal byte 255) and without the weather's bits; it is re-dated and
// scheduled again.
void match_day_replay_later(const FIXTURE& fixture);
