#pragma once
// What the match engine asks of the game's modules that are built beside or above it: the
// contracts, fitness and injuries, player statistics, training, retirements and the running
// competitions. Each module fills in its entries when it is created and puts the defaults back
// (match_services_reset) when it goes; every default answers as a world without that module: no
// contract, full condition (10000), nobody injured or unfit, no statistics (average rating 6.8),
// nothing to train, nobody retiring, no competition statistics and no club divisions.
//
#include <cstdint>

class COMP;
struct CLUB;
class MATCH_PLAYER;
struct PLAYER;
struct STAFF;
struct STAFF_CONTRACT;

struct MATCH_SERVICES {
  // ---- contracts ----
  // The person's contract with the club (main or loan, also through the club's linked club).
  const STAFF_CONTRACT* (*club_contract)(const STAFF* person, const CLUB* club) =
      [](const STAFF*, const CLUB*) -> const STAFF_CONTRACT* { return nullptr; };

  // ---- fitness and injuries ----
  // The person's condition, 0..10000.
  int32_t (*condition)(const STAFF* person) = [](const STAFF*) -> int32_t { return 10000; };
  // The person's injury state; 2 keeps him out of the match.
  int (*injury_state)(const STAFF* person) = [](const STAFF*) { return 0; };
  // The signed fitness-level counter of a staff id; above 1000 it slows recovery at the breaks.
  int32_t (*fitness_level)(int32_t staff_id) = [](int32_t) -> int32_t { return 0; };

  // ---- player statistics ----
  // One statistic of a player in a scope (6 senior club); kinds 1 appearances, 2 goals, ... With
  // no statistics row the counting kinds are 0 and the rating kinds (17, 18, 20) the fallback.
  float (*stat_value)(const PLAYER* player, int scope, int kind, float fallback) =
      [](const PLAYER*, int, int kind, float fallback) {
        return kind == 17 || kind == 18 || kind == 20 ? fallback : 0.0f;
      };
  // The player's career counter n of his statistics record.
  int32_t (*career_counter)(const PLAYER* player, int n) = [](const PLAYER*, int) -> int32_t {
    return 0;
  };
  // His career goals over all clubs, and for one club.
  int32_t (*career_goals)(const STAFF* person) = [](const STAFF*) -> int32_t { return 0; };
  int32_t (*club_career_goals)(const STAFF* person, const CLUB* club) =
      [](const STAFF*, const CLUB*) -> int32_t { return 0; };
  // His appearances for the club (caps do not count).
  int32_t (*club_appearances)(const STAFF* person, const CLUB* club) =
      [](const STAFF*, const CLUB*) -> int32_t { return 0; };
  // The game-wide average match rating (6.8 when no ratings exist).
  float (*average_rating)() = [] { return 6.8f; };

  // ---- training and careers ----
  // Brings the person's training up to date before he plays.
  void (*update_player_training)(STAFF* person) = [](STAFF*) {};
  // The person's retirement state; 0 when he is not about to retire.
  int (*retirement_state)(const STAFF* person) = [](const STAFF*) { return 0; };

  // ---- commentary ----
  // Whether a player's special event (an id of the commentary) applies to him now.
  bool (*special_event_applies)(MATCH_PLAYER* player, int id) = [](MATCH_PLAYER*, int) {
    return false;
  };

  // ---- competitions ----
  // Whether the competition id is a league that is a club division or a lower-division pool.
  bool (*comp_is_club_division)(int32_t comp_id) = [](int32_t) { return false; };
  // The club's statistics record in the competition: its int32 values at offsets 25 and 65;
  // false when the competition keeps no record of the club.
  bool (*comp_club_stats)(COMP* comp, const CLUB* club, int32_t* value_25, int32_t* value_65) =
      [](COMP*, const CLUB*, int32_t*, int32_t*) { return false; };
};
extern MATCH_SERVICES match_services;

// Puts every default back (tests, and a module that goes away).
void match_services_reset();
