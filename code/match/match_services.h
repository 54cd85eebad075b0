#pragma once
// What the match engine asks of the game's modules that are built beside or above it: the
// contracts, fitness and injuries, player statistics, training, retirements and the running
// competitions. Each module fills in its entries when it is created and puts the defaults back
// (match_services_reset) when it goes; every default answers as a world without that module: no
// contract, full condition (10000), nobody injured or unfit, no statistics (average rating 6.8),
// nothing to train, nobody retiring, no competition statistics and no club divisions, the first
// squad place as every club's captain, no press stories, a referee who sees no foul in an incident,
// and no engine routine yet for a player's step towards a zone or for a player lost to his side.
//
#include <cstdint>

class COMP;
class KZ3_MATCH_ENGINE;
class MATCH_OFFICIAL;
class MATCH_PLAYER;
struct CLUB;
struct DATE;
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

  // ---- tactics ----
  // The squad place of the club's captain in its first team (or, with `reserve`, its reserve
  // side); a club without a tactics record answers 0, as the tactics store does.
  int (*captain_slot)(const CLUB* club, bool reserve) = [](const CLUB*, bool) { return 0; };

  // ---- media ----
  // Whether the press holds a story with the code about the club (and the person, when given);
  // with `since`, only a story dated on that day or later counts.
  bool (*find_story)(const STAFF* person, const CLUB* club, int news_type, int story_code,
                     const DATE* since) = [](const STAFF*, const CLUB*, int, int, const DATE*) {
    return false;
  };

  // ---- the referee ----
  // The referee's judgement of a challenge or an incident of `kind` between two players: 0 no
  // foul, 1 a foul, 7 a foul given as an indirect free kick; the foul's class, severity and whether
  // the victim made the most of it go to the out values.
  int (*judge_challenge)(MATCH_OFFICIAL* official, MATCH_PLAYER* offender, MATCH_PLAYER* victim,
                         int kind, int context, uint8_t* foul_class, int8_t* severity,
                         uint8_t* made_the_most) =
      [](MATCH_OFFICIAL*, MATCH_PLAYER*, MATCH_PLAYER*, int, int, uint8_t*, int8_t*, uint8_t*) {
        return 0;
      };

  // ---- engine routines of play ----
  // One step of the player towards the zone (action -1 a plain move).
  void (*move_to)(MATCH_PLAYER* player, int column, int row, int action, int chance_flag,
                  int start_state) = [](MATCH_PLAYER*, int, int, int, int, int) {};
  // The player leaves the pitch for good (kind 0 sent off).
  void (*player_lost)(KZ3_MATCH_ENGINE* engine, MATCH_PLAYER* player, int kind) =
      [](KZ3_MATCH_ENGINE*, MATCH_PLAYER*, int) {};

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
