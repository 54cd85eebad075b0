// A formation's stored layout checked, the default spots of each position, and the formation's own
// positions, instructions, marking and slot players, with its shape and zone grids worked out.
#include "code/tactics/formation.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

#include "code/database/db_tables.h"
#include "code/tactics/formation_parts.h"
#include "framework/message_box.h"

static_assert(offsetof(FORMATION, general_positions) == 301);
static_assert(offsetof(FORMATION, display_order) == 323);
static_assert(offsetof(FORMATION, extra_positions) == 334);
static_assert(offsetof(FORMATION, spots) == 356);
static_assert(offsetof(FORMATION, team_instructions) == 1412);
static_assert(offsetof(FORMATION, marking) == 1460);
static_assert(offsetof(FORMATION, slot_players) == 1471);
static_assert(offsetof(FORMATION, zone_grids) == 1515);
static_assert(offsetof(FORMATION, mirrored_zone_grids) == 3891);
static_assert(offsetof(FORMATION, shape) == 6267);
static_assert(offsetof(FORMATION, player_instructions) == 6283);

using namespace formation_parts;

namespace {

// The positions of the default formation, slot by slot.
constexpr POSITION_FLAGS DEFAULT_POSITIONS[FORMATION_SLOTS] = {
    POSITION_GOALKEEPER,
    POSITION_DEFENDER | POSITION_RIGHT,
    POSITION_DEFENDER | POSITION_LEFT,
    POSITION_DEFENDER | POSITION_LEFT_CENTRE,
    POSITION_DEFENDER | POSITION_RIGHT_CENTRE,
    POSITION_MIDFIELDER | POSITION_LEFT_CENTRE,
    POSITION_MIDFIELDER | POSITION_RIGHT,
    POSITION_MIDFIELDER | POSITION_RIGHT_CENTRE,
    POSITION_FORWARD | POSITION_LEFT_CENTRE,
    POSITION_FORWARD | POSITION_RIGHT_CENTRE,
    POSITION_MIDFIELDER | POSITION_LEFT,
};

// The row y of a line's default spot by phase and row band.
constexpr int8_t SPOT_ROWS[7][FORMATION_PHASES][FORMATION_ROW_BANDS] = {
    {{0, 1, 2, 3}, {0, 2, 4, 6}},        // goalkeeper
    {{1, 3, 5, 9}, {2, 4, 13, 15}},      // sweeper
    {{2, 7, 9, 13}, {4, 9, 17, 17}},     // defender
    {{4, 9, 13, 18}, {7, 11, 20, 22}},   // defensive midfielder
    {{6, 11, 16, 22}, {9, 14, 23, 26}},  // midfielder
    {{9, 13, 19, 26}, {12, 19, 27, 30}},  // attacking midfielder
    {{13, 15, 23, 31}, {15, 24, 31, 34}},  // forward
};

// Columns x by side (left .. right) used by the default spots.
using SIDE_COLUMNS = int8_t[5];
constexpr SIDE_COLUMNS NARROW = {9, 11, 13, 15, 17};
constexpr SIDE_COLUMNS NORMAL = {7, 11, 13, 15, 19};
constexpr SIDE_COLUMNS SPREAD = {6, 11, 13, 15, 20};
constexpr SIDE_COLUMNS WIDE = {3, 10, 13, 16, 23};
constexpr SIDE_COLUMNS WIDEST = {2, 8, 13, 18, 24};

const SIDE_COLUMNS& spot_columns(int line, int phase, int row_band) {
  if (line == LINE_FORWARD) {
    if (phase == 0) return NORMAL;
    if (row_band <= 1) return WIDEST;
    return row_band == 2 ? WIDE : SPREAD;
  }
  if (phase == 0) return row_band == 0 ? NARROW : NORMAL;
  if (line <= LINE_DEFENDER && row_band == 0) return SPREAD;
  return WIDE;
}

// How far a default spot moves towards the ball's column third.
int spot_shift(int line, int side, int phase, int row_band) {
  if (line == LINE_GOALKEEPER) return row_band > 0 ? 1 : 0;
  if (line <= LINE_DEFENDER && row_band == 0) return 1;
  bool central = side != SIDE_LEFT && side != SIDE_RIGHT;
  if (line == LINE_FORWARD && central && row_band == 3 && phase == 1) return 1;
  return 5;
}

// Shapes that count as one of the nine known shapes.
struct SHAPE_ALIAS {
  uint32_t from;
  uint32_t to;
};
constexpr SHAPE_ALIAS SHAPE_ALIASES[] = {
    {0x091A07C1, 0x280E8B81}, {0x280AAB81, 0x280E8B81}, {0x280E07C1, 0x280E8B81},
    {0x281507C1, 0x280E8B81}, {0x2884AB81, 0x280E8B81}, {0x288C07C1, 0x280E8B81},
    {0x101176C1, 0x101F06C1}, {0x101B26C1, 0x101F06C1}, {0x288A8B81, 0x281B2381},
    {0x38115381, 0x381B0381}, {0x3A242381, 0x381B0381},
};

// Whether exactly one bit of a position's lines or sides is set, by clearing the lowest one:
// std::has_single_bit counts the bits, and on the plain x86-64 the build targets (no population
// count instruction) that count is a call into the compiler's run-time library, made for every
// player of every match.
constexpr bool one_bit(POSITION_FLAGS bits) { return bits != 0 && (bits & (bits - 1)) == 0; }

uint8_t grid_entry(const FORMATION_SPOT& spot) {
  int column = spot.x / 3;
  int row = spot.y / 3;
  return static_cast<uint8_t>(column | row << 4);
}

}  // namespace

bool formation_parts::split_quiet(POSITION_FLAGS position, int* line, int* side) {
  POSITION_FLAGS lines = position & LINE_BITS;
  if (lines == 0) return false;
  int found_line = std::countr_zero(static_cast<unsigned>(lines));
  int found_side = -1;
  if (position & POSITION_LEFT) {
    found_side = 0;
  } else if (position & POSITION_LEFT_CENTRE) {
    found_side = 1;
  } else if ((position & POSITION_CENTRE) || found_line == LINE_GOALKEEPER) {
    found_side = 2;
  } else if (position & POSITION_RIGHT_CENTRE) {
    found_side = 3;
  } else if (position & POSITION_RIGHT) {
    found_side = 4;
  }
  if (found_side < 0) return false;
  *line = found_line;
  *side = found_side;
  return true;
}

bool formation_parts::bad_slot(int slot) {
  if (slot >= 0 && slot < FORMATION_SLOTS) return false;
  ERROR_REPORT();
  return true;
}

bool formation_parts::bad_area(int phase, int column_third, int row_band) {
  if (phase >= 0 && phase < FORMATION_PHASES && column_third >= 0 &&
      column_third < FORMATION_COLUMN_THIRDS && row_band >= 0 && row_band < FORMATION_ROW_BANDS) {
    return false;
  }
  ERROR_REPORT();
  return true;
}

bool formation_parts::bad_spot(const FORMATION_SPOT& spot) {
  if (spot.x >= 0 && spot.x < FORMATION_GRID_COLUMNS && spot.y >= 0 && spot.y < FORMATION_GRID_ROWS) {
    return false;
  }
  ERROR_REPORT();
  return true;
}

bool formation_split_position(POSITION_FLAGS position, int* line, int* side) {
  if (split_quiet(position, line, side)) return true;
  ERROR_REPORT();
  return false;
}

FORMATION_SPOT formation_default_spot(POSITION_FLAGS position, int phase, int column_third,
                                      int row_band) {
  int line = 0;
  int side = 2;
  if (!formation_split_position(position, &line, &side)) return {13, 0};
  int y = SPOT_ROWS[line][phase][row_band];
  bool wide = side == SIDE_LEFT || side == SIDE_RIGHT;
  if (phase == 1 && wide && line != LINE_GOALKEEPER) {
    y += (line <= LINE_DEFENDER && row_band == 3) ? 4 : 1;
  }
  int x = line == LINE_GOALKEEPER ? 13 : spot_columns(line, phase, row_band)[side];
  int shift = spot_shift(line, side, phase, row_band);
  if (column_third == 0) x = std::clamp(x - shift, 2, 17);
  if (column_third == 2) x = std::clamp(x + shift, 9, 24);
  return {static_cast<int16_t>(std::clamp(x, 0, 26)), static_cast<int16_t>(std::clamp(y, 0, 35))};
}

bool formation_is_position(POSITION_FLAGS position) {
  if (position == POSITION_GOALKEEPER) return true;
  POSITION_FLAGS lines = position & LINE_BITS;
  POSITION_FLAGS sides = position & SIDE_BITS;
  return lines != POSITION_GOALKEEPER && one_bit(lines) && one_bit(sides) &&
         (lines | sides) == position;
}

uint32_t formation_shape_bit(POSITION_FLAGS position) {
  POSITION_FLAGS lines = position & LINE_BITS;
  POSITION_FLAGS sides = position & SIDE_BITS;
  if (!one_bit(lines)) return 0;
  if (lines == POSITION_GOALKEEPER) return sides == 0 || one_bit(sides) ? 1 : 0;
  if (!one_bit(sides)) return 0;
  int line = std::countr_zero(static_cast<unsigned>(lines)) - 1;
  int side = std::countr_zero(static_cast<unsigned>(sides)) - 7;
  // A right sweeper shares the bit of a right defender.
  if (line == 0 && side == SIDE_RIGHT) return 0x400;
  return 1u << (1 + 5 * line + side);
}

FORMATION::FORMATION() {
  // The default formation is the same every time (a match engine alone makes four): the first is
  // built, its bytes kept, and every later one is a copy of them.
  struct IMAGE {
    unsigned char bytes[sizeof(FORMATION)];
  };
  static const IMAGE image = [this] {
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    std::strcpy(name, "Uninitialised");
    for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
      set_position(slot, DEFAULT_POSITIONS[slot], false);
      player_instructions[slot][0] = PLAYER_INSTRUCTIONS_DEFAULT_LOW;
      player_instructions[slot][1] = PLAYER_INSTRUCTIONS_DEFAULT_HIGH;
      marking[slot] = MARKING_DEFAULT;
      slot_players[slot] = -1;
    }
    team_instructions = TEAM_INSTRUCTIONS_DEFAULT;
    build_zone_grids();
    saved_flag = 1;
    password_flag = 0;
    file_flag = 0;
    IMAGE built;
    std::memcpy(built.bytes, static_cast<const void*>(this), sizeof built.bytes);
    return built;
  }();
  std::memcpy(static_cast<void*>(this), image.bytes, sizeof image.bytes);
}

POSITION_FLAGS FORMATION::get_position(int slot, bool extra) const {
  if (bad_slot(slot)) return POSITION_GOALKEEPER;
  return extra ? extra_positions[slot] : general_positions[slot];
}

bool FORMATION::set_position(int slot, POSITION_FLAGS position, bool extra) {
  if (bad_slot(slot)) return false;
  if (!extra) take_general_position(slot, position);
  extra_positions[slot] = position;
  for (int phase = 0; phase < FORMATION_PHASES; ++phase) {
    POSITION_FLAGS played = phase_position(slot, phase);
    for (int third = 0; third < FORMATION_COLUMN_THIRDS; ++third) {
      for (int band = 0; band < FORMATION_ROW_BANDS; ++band) {
        spots[slot][phase][third][band] = formation_default_spot(played, phase, third, band);
      }
    }
  }
  saved_flag = 0;
  return true;
}

void FORMATION::take_general_position(int slot, POSITION_FLAGS position) {
  if (general_positions[slot] == position) return;
  general_positions[slot] = position;
  compute_shape();
  for (int other = 0; other < FORMATION_SLOTS; ++other) {
    if (general_positions[other] == position) display_order[other] = 0;
  }
  display_order[slot] = 1;
}

POSITION_FLAGS FORMATION::phase_position(int slot, int phase) const {
  // Phase 0 takes the position of the lower line, phase 1 the other; on equal lines the general
  // position plays without the ball and the extra one with it.
  POSITION_FLAGS general = general_positions[slot];
  POSITION_FLAGS extra = extra_positions[slot];
  bool extra_lower = line_bit(extra) < line_bit(general);
  return (phase == 0) == extra_lower ? extra : general;
}

uint8_t FORMATION::find_slot(POSITION_FLAGS position) const {
  for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
    if (general_positions[slot] == position) return static_cast<uint8_t>(slot);
  }
  return 255;
}

bool FORMATION::set_team_instruction(uint32_t value) {
  uint32_t group = group_of<TEAM_GROUPS>(value);
  if (!group) {
    ERROR_REPORT();
    return false;
  }
  team_instructions = (team_instructions & ~group) | value;
  saved_flag = 0;
  return true;
}

uint64_t FORMATION::get_player_instructions(int slot) const {
  if (bad_slot(slot)) return 0;
  return uint64_t{player_instructions[slot][1]} << 32 | player_instructions[slot][0];
}

bool FORMATION::set_player_instruction(int slot, uint32_t low, uint32_t high) {
  if (bad_slot(slot)) return false;
  int word = low ? 0 : 1;
  uint32_t value = low ? low : high;
  uint32_t group = (low && high) ? 0
                   : word == 0   ? group_of<PLAYER_LOW_GROUPS>(value)
                                 : group_of<PLAYER_HIGH_GROUPS>(value);
  if (!group) {
    ERROR_REPORT();
    return false;
  }
  player_instructions[slot][word] = (player_instructions[slot][word] & ~group) | value;
  saved_flag = 0;
  return true;
}

uint8_t FORMATION::get_marking(int slot) const {
  if (bad_slot(slot)) return 0;
  return marking[slot];
}

bool FORMATION::set_marking(int slot, uint8_t value) {
  if (bad_slot(slot)) return false;
  uint8_t group = 0;
  if (value == MARKING_NONE || value == MARKING_ZONAL || value == MARKING_MAN) group = 0x7;
  if (value == MARKING_NAMED_OPPONENT || value == MARKING_OPPONENT_BY_POSITION) group = 0x18;
  if (!group) {
    ERROR_REPORT();
    return false;
  }
  marking[slot] = static_cast<uint8_t>((marking[slot] & ~group) | value);
  saved_flag = 0;
  return true;
}

STAFF* FORMATION::get_slot_player(int slot) const {
  if (bad_slot(slot)) return nullptr;
  int32_t id = slot_players[slot];
  if (id < 0 || id >= db_staff_count || !db_staff) return nullptr;
  return &db_staff[id];
}

bool FORMATION::set_slot_player(int slot, const STAFF* person) {
  if (bad_slot(slot)) return false;
  slot_players[slot] = person ? person->id : -1;
  saved_flag = 0;
  return true;
}

void FORMATION::clear_marking_targets() {
  for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
    if ((marking[slot] & MARKING_MAN) && (marking[slot] & MARKING_NAMED_OPPONENT)) {
      marking[slot] = MARKING_ZONAL;
    }
    slot_players[slot] = -1;
  }
}

void FORMATION::compute_shape() {
  uint32_t bits = 0;
  for (POSITION_FLAGS position : general_positions) bits |= formation_shape_bit(position);
  for (const SHAPE_ALIAS& alias : SHAPE_ALIASES) {
    if (bits == alias.from) bits = alias.to;
  }
  shape = bits;
}

void FORMATION::build_zone_grids() {
  for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
    for (int phase = 0; phase < FORMATION_PHASES; ++phase) {
      uint8_t* grid = zone_grids[slot * 2 + phase];
      uint8_t* mirrored = mirrored_zone_grids[slot * 2 + phase];
      for (int column = 0; column < 9; ++column) {
        for (int row = 0; row < 12; ++row) {
          int index = column * 12 + row;
          uint8_t entry = grid_entry(spots[slot][phase][column / 3][row / 3]);
          grid[index] = entry;
          int target_column = entry & 0xF;
          int target_row = entry >> 4;
          mirrored[107 - index] = static_cast<uint8_t>((8 - target_column) | (11 - target_row) << 4);
        }
      }
    }
  }
}
