// The least of the in-match manager's decisions, enough for a match to be set up and played: a
// squad picked by position ratings, substitutes brought on for lost players, a captain by
// reputation. Team selection's judgement (form, rotation, importance, nationality rules, the
// shape and the instructions) replaces these bodies.
#include "code/match_day/match_manager.h"

#include <algorithm>

#include "code/comp/fixture.h"
#include "code/database/db_tables.h"
#include "code/match/match_eng.h"
#include "code/match/match_services.h"
#include "code/tactics/tactics.h"
#include "framework/message_box.h"

namespace {

constexpr int SQUAD_LIST_SIZE = 50;
constexpr int MAX_SUBSTITUTES = 9;

// 11 plus the substitutes the fixture names (at most 9).
int squad_size(const FIXTURE* fixture) {
  int named = fixture ? (fixture->match_word & 0x0F) : 0;
  return FORMATION_SLOTS + std::min(named, MAX_SUBSTITUTES);
}

int substitutions_allowed(const FIXTURE* fixture) {
  return fixture ? std::min((fixture->match_word >> 4) & 0x0F, MAX_SUBSTITUTES) : 0;
}

// His rating (1..20) for the line of a position.
int line_rating(const PLAYER& p, POSITION_FLAGS position) {
  const uint8_t ratings[] = {p.goalkeeper, p.sweeper,  p.defender,    p.defensive_midfielder,
                             p.midfielder, p.attacking_midfielder, p.attacker};
  for (int line = 0; line < 7; ++line) {
    if (position & (1 << line)) return ratings[line];
  }
  return 0;
}

bool can_play(const STAFF* person) {
  return person && person->player && match_services.injury_state(person) != 2;
}

// The best unpicked candidate for a position (any position: by ability alone); -1 when none.
int best_candidate(STAFF* const* list, const bool* picked, POSITION_FLAGS position) {
  int best = -1;
  int best_score = 0;
  for (int i = 0; i < SQUAD_LIST_SIZE; ++i) {
    if (picked[i] || !can_play(list[i])) continue;
    const PLAYER& p = *list[i]->player;
    int score = line_rating(p, position) * 1000 + p.current_ability;
    if (best < 0 || score > best_score) {
      best = i;
      best_score = score;
    }
  }
  return best;
}

}  // namespace

uint8_t MATCH_MANAGER::setup(KZ3_MATCH_ENGINE* engine_in, STAFF* manager_in, STAFF** squad_in,
                             MATCH_PLAYER* players_in, int side_in, CLUB* club_in,
                             CLUB* opposition_in, FIXTURE* fixture_in, int* named) {
  if (named) *named = 0;
  if (!engine_in || !squad_in || !players_in || !club_in || !opposition_in) {
    ERROR_REPORT();
    return 0;
  }
  engine = engine_in;
  manager = manager_in;
  manager_record = manager_in ? manager_in->non_player : nullptr;
  squad_list = squad_in;
  players = players_in;
  side = static_cast<int8_t>(side_in);
  club = club_in;
  opposition = opposition_in;
  fixture = fixture_in;
  captain = nullptr;
  working_formation = &engine->formations[side_in];
  bool first = !fixture_in || (side_in == 0 ? fixture_in->home_first_team : fixture_in->away_first_team);
  reserve_side = first ? 0 : 1;
  rotation_state = first ? 3 : 0;
  if (manager_record) {
    manager_current_reputation = manager_record->current_reputation;
    manager_home_reputation = manager_record->home_reputation;
    manager_world_reputation = manager_record->world_reputation;
  }

  bool picked[SQUAD_LIST_SIZE] = {};
  int size = squad_size(fixture_in);
  int placed = 0;
  for (int position = 0; position < size; ++position) {
    POSITION_FLAGS wanted =
        position < FORMATION_SLOTS ? working_formation->get_position(position, false) : 0;
    int chosen = best_candidate(squad_list, picked, wanted);
    if (chosen < 0) continue;
    picked[chosen] = true;
    STAFF* person = squad_list[chosen];
    if (!engine->place_player_in_team(side_in, position, person, position)) continue;
    ++placed;
    if (named && person->id < db_staff_count) ++*named;
    if (tactics_data) tactics_data->set_squad_player(club, position, person, reserve_side);
  }
  substitutes_left = static_cast<int8_t>(std::max(0, std::min(substitutions_allowed(fixture_in), placed - FORMATION_SLOTS)));
  uint8_t chosen_captain = choose_new_captain();
  if (chosen_captain != 255) {
    captain = players[chosen_captain].staff;
    match_services.set_captain(club, chosen_captain, reserve_side);
  }
  return static_cast<uint8_t>(placed);
}

uint8_t MATCH_MANAGER::replace_lost_player(int goalkeeper_lost) {
  if (!engine || !players || substitutes_left <= 0) return 0;
  // The slot to fill: the goalkeeper's, or the first injured player's who is not yet replaced.
  MATCH_PLAYER* off = nullptr;
  int slot = -1;
  for (int i = 0; i < MATCH_SQUAD && !off; ++i) {
    MATCH_PLAYER& p = players[i];
    if (goalkeeper_lost ? p.formation_slot == 0
                        : p.formation_slot == SLOT_INJURED && !p.substituted) {
      off = &p;
      slot = goalkeeper_lost ? 0 : p.previous_slot;
    }
  }
  if (goalkeeper_lost) slot = 0;
  if (slot < 0 || slot >= FORMATION_SLOTS) return 0;
  // The substitute who suits the slot best: a goalkeeper for the goalkeeper's slot only.
  POSITION_FLAGS wanted = working_formation->get_position(slot, false);
  bool keeper_wanted = wanted == POSITION_GOALKEEPER;
  MATCH_PLAYER* bench = nullptr;
  int best_score = -1;
  for (int i = FORMATION_SLOTS; i < MATCH_SQUAD; ++i) {
    MATCH_PLAYER& p = players[i];
    if (p.formation_slot != SLOT_BENCH || !p.staff || !p.player) continue;
    bool keeper = p.player->goalkeeper == 20;
    int score = (keeper == keeper_wanted ? 100 : 0) + line_rating(*p.player, wanted);
    if (score > best_score) {
      best_score = score;
      bench = &p;
    }
  }
  if (!bench) return 0;
  --substitutes_left;
  engine->bring_on_player(*bench);
  bench->minute_on = engine->capped_minute();
  bench->formation_slot = static_cast<int8_t>(slot);
  if (off) {
    if (off->formation_slot >= 0) engine->remove_player_from_pitch(*off, -1);
    off->formation_slot = SLOT_SUBSTITUTED;
    off->substituted = 1;
    off->minute_off = bench->minute_on;
  }
  engine->clear_goalkeeper(side);
  engine->get_goalkeeper(side);
  engine->raise_team_event(8026, side);
  bool injured = off && off->minute_injured != MINUTE_NONE;
  engine->raise_player_event(injured ? 8407 : 8027, bench, off);
  uint8_t new_captain = choose_new_captain();
  match_services.set_captain(club, new_captain, reserve_side);
  return 1;
}

uint8_t MATCH_MANAGER::reorganise_team() { return 0; }

uint8_t MATCH_MANAGER::choose_new_captain() {
  if (!players) return 255;
  uint8_t best = 255;
  int best_reputation = 0;
  for (int i = 0; i < MATCH_SQUAD; ++i) {
    const MATCH_PLAYER& p = players[i];
    if (p.formation_slot < 0 || !p.staff) continue;
    if (best == 255 || p.current_reputation > best_reputation) {
      best = static_cast<uint8_t>(i);
      best_reputation = p.current_reputation;
    }
  }
  return best;
}

MATCH_PLAYER* MATCH_MANAGER::find_match_player(const STAFF* person) {
  if (!players || !person) return nullptr;
  for (int i = 0; i < MATCH_SQUAD; ++i)
    if (players[i].staff == person) return &players[i];
  return nullptr;
}
