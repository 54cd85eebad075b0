#pragma once
// The working values of one development day, shared by its steps.
#include <cstdint>

struct CLUB;
struct PLAYER;
struct STAFF;

struct DEVELOPMENT_DAY {
  STAFF* person;
  PLAYER* player;
  CLUB* club;        // the club of his staff record (null: clubless)
  int age;
  int fitness;       // the fitness-level counter
  float x;           // the distance to his peak (negative past it)
  float league;      // L, the league's average rating
  int change = 0;    // the ability change
  int physical_step = 0;
  int growth_bonus = 0;
  bool injured = false;
};

// Character drift (chance 1 in 10).
void development_drift_character(DEVELOPMENT_DAY& d);
// The attribute changes by the distance to the peak, then the decline of the thirties.
void development_attributes(DEVELOPMENT_DAY& d);
void development_decline(DEVELOPMENT_DAY& d);
