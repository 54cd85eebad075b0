#pragma once
// The pieces of the people initialisation of a new game (code/database/people_initialisation.h):
// the playing data, the natural positions and the non-playing data of one person. Every function
// draws its random numbers in a fixed order.
#include <cstdint>

struct DATE;
struct PLAYER;
struct STAFF;

// Whether a value lies in lo..hi.
inline bool value_in(int value, int lo, int hi) { return value >= lo && value <= hi; }
inline int clamp_value(int value, int lo, int hi) {
  return value < lo ? lo : value > hi ? hi : value;
}
// Whole years from the birth date to the date: one less while this year's birthday is to come.
int age_at(const DATE& birth, const DATE& date);

// The person's playing data: special potentials, morale, the three reputations (then 50 times
// their 1-200 value), a date of birth that gives an age of 14-50, potential and current ability,
// natural positions, sides and feet, and every missing attribute. Returns the age.
int initialise_player(STAFF& person, const DATE& today);
// Natural positions, sides and feet: at least one natural position, side and foot.
void initialise_positions(PLAYER& player);
// The person's non-playing data: reputations (then 50 times their 1-200 value), abilities,
// directness, missing staff attributes, role adjustments, formation, links and a job.
void initialise_non_player(STAFF& person);

// The nation level's diagnostic, kept for people_initialisation_diagnostic.
void set_people_diagnostic(const char* format, const char* text);
