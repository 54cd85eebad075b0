#pragma once
// The creators of the 34 competition groups: each chooses the classes of its group's competitions
// (by source name, code/comp/comp_classes.h), in order and under their conditions, creates them
// for the season year with their database records, and records the group's season calendar:
// season start and end, the day the season turns, the first season's year, the years a season
// change adds and the super cup. One table holds every group's data; one routine reads it.
#include <cstdint>

struct KEY_NATION;

// Puts every group's creator into the group table; safe to repeat.
void group_creators_install();
// Writes the entry's season calendar (its rules, turn day, first season's year, years a season
// change adds and super cup) as its creator writes it in a game whose current year is `year`,
// without creating any competition; false for an entry out of range.
bool group_creators_write_calendar(int entry, KEY_NATION* record, int16_t year);
// Whether the source name is one of a nation's league divisions in the groups' lists.
bool group_creators_is_division(const char* source_name);
// Creates the competitions the creator of that name lists into the entry (the creators of the
// nations with classes of their own call it); 0 when the creator is unknown or the array cannot
// be had.
int group_creators_create_listed(const char* creator, KEY_NATION* entry);
