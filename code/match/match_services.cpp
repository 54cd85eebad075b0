// The one set of services the match engine asks of its neighbours, and the calls through it that
// reach the tactics store, the competitions, the officials and the player routines.
#include "code/match/match_services.h"

#include <algorithm>

#include "code/comp/comp_queries.h"
#include "code/comp/comp_table.h"
#include "code/comp/fixture.h"
#include "code/database/db_tables.h"
#include "code/match/match_eng.h"
#include "code/tactics/tactics.h"
#include "framework/utils.h"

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

STAFF* match_tactics_key_role_player(const CLUB* club, int choice, bool reserve) {
  if (!tactics_data || !club) return nullptr;
  return tactics_data->get_key_role_player(club, choice, reserve);
}

bool match_comp_fixture_matters(int32_t comp_id, const CLUB* club) {
  COMP* comp = comp_table_get(comp_id);
  return comp && club && comp_fixture_matters(comp, club);
}

int match_tactics_shootout_taker(const CLUB* club, int kick, bool reserve) {
  if (!tactics_data || !club) return 255;
  return tactics_data->get_slot_byte(club, kick, reserve);
}

void match_tactics_set_captain(const CLUB* club, int slot, bool reserve) {
  if (tactics_data && club) tactics_data->set_captain(club, slot, reserve);
}

void match_tactics_record_result(const FIXTURE* fixture) {
  if (tactics_data) tactics_data->record_formation_result(fixture);
}

void match_tactics_clear_reserve_squad(const CLUB* club) {
  if (tactics_data && club) tactics_data->clear_squad(club, true, false, false);
}

void match_receive_pass(MATCH_PLAYER* player, int quality, int from_col, int from_row) {
  if (!player) return;
  auto q = static_cast<int16_t>(std::clamp(quality, -32768, 32767));
  player->receive_pass(q, from_col, from_row);
}

int match_run_with_ball(MATCH_PLAYER* runner, int column, int row, int action, int chance_flag,
                        int start_state) {
  return runner ? runner->run_with_ball(column, row, action, chance_flag, start_state) : RUN_STOPPED;
}

void match_act(MATCH_PLAYER* player) {
  if (player) player->act();
}

void match_move_with_team_ball(MATCH_PLAYER* player, int flag) {
  if (player) player->move_with_team_ball(flag);
}

void match_move_without_team_ball(MATCH_PLAYER* player) {
  if (player) player->move_without_team_ball();
}

int match_on_ball_decision(MATCH_PLAYER* player, int mode) {
  return player ? player->on_ball_decision(static_cast<uint8_t>(mode)) : 0;
}

int match_shot_score(MATCH_PLAYER* player, int* kind, int* event) {
  if (!player) return 0;
  auto k = static_cast<int8_t>(std::clamp(*kind, -128, 127));
  int16_t e = 0;
  int score = player->get_shot_score(&k, &e);
  *kind = k;
  *event = e;
  return score;
}

void match_shoot(MATCH_PLAYER* player, int kind, int score, int event, int mode, int pressers) {
  if (!player) return;
  player->shoot(static_cast<int8_t>(kind), static_cast<int16_t>(std::clamp(score, -32768, 32767)),
                static_cast<int16_t>(event), static_cast<uint8_t>(mode), static_cast<uint8_t>(pressers));
}

void match_contest_goalkeeper(MATCH_PLAYER* player, bool opposing, float strength) {
  if (!player) return;
  if (opposing) {
    player->contest_opposing_goalkeeper(strength);
  } else {
    player->contest_own_goalkeeper(strength);
  }
}

void match_draw_shootout(KZ3_MATCH_ENGINE* engine) {
  if (!engine) return;
  engine->shootout_state = 0;
  if (!engine->fixture) return;
  FIXTURE& f = *engine->fixture;
  f.home_penalties = static_cast<uint8_t>(utils_random(5));
  f.away_penalties = static_cast<uint8_t>(utils_random(5));
  if (f.home_penalties == f.away_penalties) {
    uint8_t& winner = utils_random(2) != 0 ? f.home_penalties : f.away_penalties;
    ++winner;
  }
}

OFFICIAL* match_fixture_referee(const FIXTURE* fixture) {
  if (!fixture || !db_officials || fixture->referee < 0 || fixture->referee >= db_official_count)
    return nullptr;
  return &db_officials[fixture->referee];
}

int match_official_judge_challenge(MATCH_OFFICIAL* official, MATCH_PLAYER* offender,
                                   MATCH_PLAYER* victim, int kind, int context, uint8_t* foul_class,
                                   int8_t* severity, uint8_t* made_the_most) {
  if (!official) return 0;
  return official->judge_challenge(offender, victim, kind, context, foul_class, severity, made_the_most);
}

// A queued offence comes from an incident between players: it carries the incidents' class (5).
int match_official_judge_foul(MATCH_OFFICIAL* official, MATCH_PLAYER* offender,
                              MATCH_PLAYER* victim, int value, int severity, float* temper_factor) {
  *temper_factor = 1.0f;
  if (!official) return 0;
  auto result = static_cast<uint8_t>(value);
  official->judge_foul(offender, victim, &result, 5, severity, 0, temper_factor, 0);
  return result;
}

void match_record_challenge(KZ3_MATCH_ENGINE* engine, MATCH_PLAYER* first, int code,
                            MATCH_PLAYER* second, int second_code, int flag) {
  if (engine) engine->record_challenge(first, code, second, second_code, flag);
}

int match_block_shot(MATCH_PLAYER* player, int value, float distance, int event_value, int wall) {
  return player && player->block_shot(value, distance, event_value, wall != 0) ? 1 : 0;
}

bool match_play_advantage(KZ3_MATCH_ENGINE* engine) { return engine && engine->advantage_step(); }

void match_assign_marking(KZ3_MATCH_ENGINE* engine) {
  if (engine) engine->assign_marking();
}

void match_contest_loose_ball(KZ3_MATCH_ENGINE* engine, int column, int row) {
  if (engine) engine->contest_loose_ball(column, row);
}

void match_give_referee_marks(KZ3_MATCH_ENGINE* engine) {
  if (engine) engine->give_referee_marks();
}

bool match_gather_ball(MATCH_PLAYER* keeper, int difference) {
  if (!keeper || !keeper->engine) return false;
  auto margin = static_cast<int16_t>(std::clamp(difference, -32768, 32767));
  if (!keeper->gather_ball(margin)) return false;
  keeper->gain_possession();
  return true;
}

bool match_can_turn_to(const MATCH_PLAYER* player, int column, int row) {
  return player && player->can_turn_to(column, row);
}

bool match_try_intercept(MATCH_PLAYER* player, int quality, int kind, float distance, int count) {
  if (!player) return false;
  auto q = static_cast<int16_t>(std::clamp(quality, -32768, 32767));
  return player->try_intercept(q, static_cast<int8_t>(kind), distance, static_cast<uint8_t>(count));
}
