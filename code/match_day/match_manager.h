#pragma once
// The manager of one side inside one match: the engine holds two (home, away). It takes the side's
// squad, formation, instructions and captain at set-up and decides the side's changes during play.
// The record is in place with the least of its decisions (code/match_day/match_manager.cpp): the
// squad pick takes the best-rated available player for each slot of the working formation and
// the next best as substitutes, a lost player is replaced from the bench, the captain is the
// player of highest reputation, and the shape is never re-chosen. Team selection brings the
// real judgement.
#include <cstdint>

class KZ3_MATCH_ENGINE;
class MATCH_PLAYER;
struct CLUB;
struct FIXTURE;
struct FORMATION;
struct NON_PLAYER;
struct STAFF;

class MATCH_MANAGER {
 public:
  MATCH_MANAGER() = default;
  MATCH_MANAGER(const MATCH_MANAGER&) = delete;
  MATCH_MANAGER& operator=(const MATCH_MANAGER&) = delete;

  // Takes the side's squad onto the engine's 20 match players: the number placed, and through
  // `named` how many of the squad are database players.
  uint8_t setup(KZ3_MATCH_ENGINE* engine, STAFF* manager, STAFF** squad_list, MATCH_PLAYER* players,
                int side, CLUB* club, CLUB* opposition, FIXTURE* fixture, int* named);
  // A substitution for a lost player (with `goalkeeper_lost`, the goalkeeper's slot first).
  uint8_t replace_lost_player(int goalkeeper_lost);
  // Re-chooses the shape and the outfield players' slots; 0.
  uint8_t reorganise_team();
  // The squad index of the new captain among the players on the pitch; 255 when nobody plays.
  uint8_t choose_new_captain();
  // The side's match player of the person, or null.
  MATCH_PLAYER* find_match_player(const STAFF* person);

  // The manager's new reputations, which the match day applies after the match.
  int16_t manager_current_reputation = 0;
  int16_t manager_home_reputation = 0;
  int16_t manager_world_reputation = 0;
  STAFF* star_players[3] = {};
  KZ3_MATCH_ENGINE* engine = nullptr;
  uint8_t important_match = 0;
  int8_t substitutes_left = 0;
  int8_t side = 0;
  uint8_t reserve_side = 0;
  int8_t rotation_state = 0;
  STAFF* manager = nullptr;  // the member of staff who decides for the side
  NON_PLAYER* manager_record = nullptr;
  MATCH_PLAYER* players = nullptr;  // the side's 20 match players inside the engine
  STAFF** squad_list = nullptr;     // the club's 50 squad places
  FORMATION* working_formation = nullptr;
  CLUB* club = nullptr;
  CLUB* opposition = nullptr;
  FIXTURE* fixture = nullptr;
  STAFF* captain = nullptr;
};
