#include "code/match/match_services.h"

#include <algorithm>

#include "code/comp/fixture.h"
#include "code/database/db_tables.h"
#include "code/match/match_eng.h"
#include "code/tactics/tactics.h"

MATCH_SERVICES match_services;

void match_services_reset() { match_services = MATCH_SERVICES{}; }

int match_tactics_captain_slot(const CLUB* club, bool reserve, bool none_as_255) {
  if (!tactics_data || !club) return none_as_255 ? 255 : 0;
  return tactics_data->get_captain_slot(club, reserve, none_as_255);
}

STAFF* match_tactics_set_piece_taker(const CLUB* club, int kind, int choice, bool reserve) {
  if (!tactics_data || !club) return nullptr;
  return tactics_data->get_set_piece_taker(club, kind, choice, reserve);
}

void match_tactics_set_captain(const CLUB* club, int slot, bool reserve) {
  if (tactics_data && club) tactics_data->set_captain(club, slot, reserve);
}

OFFICIAL* match_fixture_referee(const FIXTURE* fixture) {
  if (!fixture || !db_officials || fixture->referee < 0 || fixture->referee >= db_official_count)
    return nullptr;
  return &db_officials[fixture->referee];
}

void ball_back_on_pitch(KZ3_MATCH_ENGINE* engine, int) {
  if (!engine) return;
  engine->ball_col = static_cast<int8_t>(std::clamp<int>(engine->ball_col, 0, PITCH_COLUMNS - 1));
  engine->ball_row = static_cast<int8_t>(std::clamp<int>(engine->ball_row, 0, PITCH_ROWS - 1));
  engine->ball_roll = 0;
  engine->ball_state = 0;
}
