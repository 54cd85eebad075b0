#pragma once
// Two steps of building a game around the competitions: the table of running competitions filled
// from the groups' competitions and the friendlies, and a league division of the database made to
// hold exactly the clubs its competition expects.
#include <cstdint>

// The running competitions' table: one slot per database competition (the friendly tournaments'
// included), each group's competitions entered at their ids, then the friendly object and its
// tournaments. 1, or 0 (error box) when the table cannot be had.
int register_competitions();

// Makes the division (a competition id) hold `expected` clubs: the first clubs of the division
// in club-table order stay, the others go to the lower-division pool; when too few remain, clubs
// of the division's nation without a division, from the pools or from a division of lower
// reputation move in, walking the club table once. The DB_ERROR texts of what was found go to the
// progress line (and fix_division_team_count_text).
void fix_division_team_count(int32_t division_id, int32_t expected);
// The last DB_ERROR text written (empty when the last call found the expected count).
const char* fix_division_team_count_text();
