// What the players' records and the temporary players ask of modules built after them: the club
// records, the national teams' squad sizes and the player set-up file. Each module fills in its
// entries when it is created and puts the defaults back (careers_services_reset) when it goes;
// every default answers as a world without that module: no club record is kept, every national
// side's own squad holds 22 players and no 'B' squad is picked, and the German player set-up is
// not in force.
#pragma once
#include <cstdint>

struct CLUB;
struct STAFF;

struct CAREERS_SERVICES {
  // A player's appearances and goals in all his seasons at a club, handed to the club's records
  // (most appearances and most goals: a total replaces the record when larger or none is set);
  // null while no club records are kept.
  void (*club_record_totals)(CLUB* club, STAFF* player, int32_t appearances, int32_t goals);
  // The largest and the smallest squad of a national side's level: its own level (0 a main side,
  // 2 a second side), or level 1 (the main side's 'B' squad) with `second_squad`.
  int (*squad_level_maximum)(const CLUB* side, bool second_squad);
  int (*squad_level_minimum)(const CLUB* side, bool second_squad);
  // Whether the player set-up file's German kind is in force (its generated players have no real
  // past to import).
  bool (*german_player_setup)();
};
extern CAREERS_SERVICES careers_services;

// Puts every default back (tests, and a module that goes away).
void careers_services_reset();
