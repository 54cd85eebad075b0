#include "code/match/match_pl.h"

#include <cstring>

#include "code/match/match_eng.h"
#include "code/tactics/formation.h"

MATCH_PLAYER::MATCH_PLAYER() {
  // Every field starts at zero; the construction values follow.
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
  formation_slot = SLOT_NOT_SET_UP;
  first_name_id = second_name_id = common_name_id = -1;
  squad_index = -1;
  match_rating = 6;
  performance = 6100;
  busy_ticks = -1;
  zone_slot = -1;
}

MATCH_PLAYER::~MATCH_PLAYER() { engine = nullptr; }

uint8_t MATCH_PLAYER::own_goals() const {
  return engine && side < MATCH_SIDES ? engine->team_stats[side].goals : 0;
}

uint8_t MATCH_PLAYER::opponent_goals() const {
  return engine && side < MATCH_SIDES ? engine->team_stats[side == 0 ? 1 : 0].goals : 0;
}

bool MATCH_PLAYER::in_penalty_area(int high_end) const {
  if (zone_column < 2 || zone_column > 6) return false;
  return high_end == 1 ? zone_row >= 10 && zone_row <= 11 : zone_row >= 0 && zone_row <= 1;
}

int8_t MATCH_PLAYER::marking_roll() const {
  bool by_positioning = false;
  if (engine && side < MATCH_SIDES && formation_slot >= 0 && formation_slot < FORMATION_SLOTS) {
    by_positioning = engine->formations[side].marking[formation_slot] & MARKING_ZONAL;
  }
  return by_positioning ? tick_rolls.positioning : tick_rolls.marking;
}

float MATCH_PLAYER::zone_distance(int column, int row) const {
  return zone_distance_between(zone_column, zone_row, column, row);
}

int16_t MATCH_PLAYER::get_position_flags() const {
  return engine ? engine->general_flags_of(*this) : 0;
}
