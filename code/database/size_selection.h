#pragma once
// Cutting a new game's database to the size the player chose, before any other module exists:
// the competition history of nations that are not played, then the staff (after generating the
// extra non-playing staff), then the clubs. Every kept record's id becomes its new table position
// and every link to a dropped record is cleared.
//
// A played nation is one whose flags byte is not 0 (its competitions run in this game).
#include <cstdint>

// The database size of the game settings (the low three bits of the options' flags word).
constexpr uint8_t DB_SIZE_NORMAL = 1;
constexpr uint8_t DB_SIZE_MINIMUM = 2;
constexpr uint8_t DB_SIZE_MAXIMUM = 4;

// Keeps the competition history of competitions whose nation is played or that have none, sorted
// by competition (then latest season first).
void database_trim_comp_history();

// Generates the extra non-playing staff, then keeps or drops every person by quotas, tests and
// draws, and compacts the staff, player, non-player and preference tables; the 16 human-manager
// records end as the last 16, with placeholder players for later use just below them (their
// names are drawn by the people initialisation). False, with the error box, when there is no
// nation table or the cut's working memory cannot be had: the tables are then left uncut (a
// failed allocation is fatal to the new game).
bool database_select_staff(uint8_t size);

// Keeps or drops every club by nation quotas, the people's clubs, past winners and named indexes,
// compacts the club table and records each kept club's index in the full table
// (db_club_remap). False, with the error box, as database_select_staff.
bool database_select_clubs(uint8_t size);

// The diagnostics of the last cuts: "Player table has %d entries", "Club table has %d entries".
const char* staff_selection_diagnostic();
const char* club_selection_diagnostic();

// Tests: when n >= 0, the n-th working allocation (from 0) of the next cuts fails; -1 for none.
extern int32_t db_cut_failing_allocation;
