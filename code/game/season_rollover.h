#pragma once
// The season change of the competition groups, run each Evening: on the day before a group's turn
// day the record keepers close its season; on the turn day its season dates move on, the clubs of
// each finished pyramid get their new attendances by how they did, and every finished
// competition starts its new season.
class LEAGUE;

void season_rollover();
// The new attendances of one division's clubs from their expected and final places.
void update_division_attendance(LEAGUE* division);
// The nation factor of the attendance steps (0.1 to 1.0) of a division's nation.
double division_attendance_factor(const LEAGUE* division);
