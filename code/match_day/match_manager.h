#pragma once
// The manager of one side inside one match: the engine holds two (home, away). It takes the side's
// squad, formation, instructions and captain at set-up and decides the side's changes during play.
// Only the record is in place yet; the squad picks, substitutions and tactical judgement come with
// the match day, and until then the engine's sides are filled by its callers.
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
