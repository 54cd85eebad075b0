#pragma once
// The season change of the competition groups, run each Evening: on the day before a group's turn
// day the record keepers close its season; on the turn day its season dates move on, the clubs of
// each finished pyramid get their new attendances by how they did, and every finished
// competition starts its new season.
class LEAGUE;
struct DATE;
struct KEY_NATION;

void season_rollover();
// Moves the group's season rules on as every turn day from `first` to `last` (both included)
// does in a running game, then builds its season dates from them.
void replay_group_turns(KEY_NATION& entry, const DATE& first, const DATE& last);
// A loaded game's season rules as the running game held them when it was saved: each group's
// rules of the year the game was made in (its creator's calendar, or the presets of a group whose
// creator does not run), moved on at every turn day whose Evening the game has played.
void restore_group_dates();
// The new attendances of one division's clubs from their expected and final places.
void update_division_attendance(LEAGUE* division);
// The nation factor of the attendance steps (0.1 to 1.0) of a division's nation.
double division_attendance_factor(const LEAGUE* division);
