// The match engine's block: its construction, the reset before a match, placing players into the
// teams, their position flags, and entering and leaving the zones of the pitch.
#include "code/match/match_eng.h"

#include <algorithm>
#include <cstring>

#include "code/comp/comp_queries.h"
#include "code/comp/fixture.h"
#include "code/match/match_check_mode.h"
#include "code/match/match_diagnostic.h"
#include "code/match/match_events.h"
#include "framework/byte_list.h"
#include "framework/message_box.h"

namespace {

template <typename T, size_t N>
void fill(T (&array)[N], T value) {
  std::fill(std::begin(array), std::end(array), value);
}

}  // namespace

KZ3_MATCH_ENGINE::KZ3_MATCH_ENGINE() { zone_directions_init(); }

KZ3_MATCH_ENGINE::~KZ3_MATCH_ENGINE() {
  if (owns_handler && handler) {
    delete handler;
    handler = nullptr;
    owns_handler = 0;
  }
  player_notes = nullptr;
}

bool KZ3_MATCH_ENGINE::golden_goal_applies() const {
  if (period_end == FIRST_HALF_END || period_end == SECOND_HALF_END) return false;
  return fixture && (fixture->rules & FIXTURE_RULE_GOLDEN_GOAL);
}

CLUB* KZ3_MATCH_ENGINE::side_club(int side) const {
  if (!fixture) return nullptr;
  return side == 0 ? fixture->home : fixture->away;
}

bool KZ3_MATCH_ENGINE::side_first_team(int side) const {
  return fixture && (side == 0 ? fixture->home_first_team : fixture->away_first_team);
}

bool KZ3_MATCH_ENGINE::is_simulated_fixture() const {
  return fixture && fixture->comp_id == SIMULATED_COMP;
}

bool KZ3_MATCH_ENGINE::fixture_matters(COMP* comp, const CLUB* club) const {
  if (!matters_kept || matters_comp != comp || matters_club != club) {
    matters_comp = comp;
    matters_club = club;
    matters_answer = comp_fixture_matters(comp, club) ? 1 : 0;
    matters_kept = 1;
  } else if (match_check_kept() && (comp_fixture_matters(comp, club) ? 1 : 0) != matters_answer) {
    match_check_failed("whether the fixture matters");
  }
  return matters_answer != 0;
}

void KZ3_MATCH_ENGINE::reset_match_state() {
  note_lineup_change();
  matters_kept = 0;
  shootout_state = 0;
  booking_state = 0;
  setup_done = 0;
  offence_count = 0;
  fill(keeper_sent_off, uint8_t{0});
  fill(strength_flag, uint8_t{0});
  fill(foremost_player, static_cast<MATCH_PLAYER*>(nullptr));
  std::memset(event_raised, 0, sizeof(event_raised));
  forget_quick_values();
  last_shot_minute = -1;
  last_shot_side = 0;
  last_shot_value = -1;

  injury_count = 0;
  final_result = 0;
  missing_person_reported = 0;
  shape_target_reported = 0;
  zone_gap_reported = 0;
  no_keeper_reported = 0;
  duty_col = duty_row = -1;
  clock = 0;
  added_time = 0;
  injury_pending = 0;
  period_end = FIRST_HALF_END;
  tick_delay = 0;
  match_over_now = 0;
  fill(shootout_shots, uint8_t{0});
  fill(last_change_tick, int16_t{0});
  fill(players_on_pitch, int8_t{11});
  fill(last_instruction_tick, int16_t{10000});
  man_of_the_match = -1;
  play_flag_a = play_flag_b = play_flag_c = play_flag_d = play_flag_e = 0;
  fill(reserved_side_flags, uint8_t{0});
  fill(counter_attack_on, uint8_t{0});
  build_up_value = 0;
  build_up_aux = 0;
  fill(team_approach, int8_t{-1});
  fill(manager_values, -1000.0f);
  pass_ticks = 0;
  pass_target_col = pass_target_row = 0;
  pass_receiver = nullptr;
  last_restart = 0;
  fill(tactic_bytes, uint8_t{0});
  clear_held_offence();
  penalty_taker = nullptr;
  fill(side_marker, uint8_t{255});
  std::memset(possession_ticks, 0, sizeof(possession_ticks));
  std::memset(third_ticks, 0, sizeof(third_ticks));
  std::memset(quick_held_ticks, 0, sizeof(quick_held_ticks));
  std::memset(third_ring, 0, sizeof(third_ring));
  std::memset(possession_ring, 0, sizeof(possession_ring));
  ring_pos = 0;
  last_touch_side = -1;
  ball_direction = 180;
  ball_roll = 0;
  ball_state = 0;
  ball_holder = passer_in_flight = ball_chaser = deflector = nullptr;
  last_passer = last_pass_receiver = nullptr;
  fill(active_defender, static_cast<MATCH_PLAYER*>(nullptr));
  fill(deepest_player, static_cast<MATCH_PLAYER*>(nullptr));
  fill(goalkeeper, static_cast<MATCH_PLAYER*>(nullptr));
  // Every zone empty: no occupants and counts of 0, cleared in one pass over the whole grid.
  std::memset(static_cast<void*>(zones), 0, sizeof(zones));
  for (TEAM_STATS& stats : team_stats) {
    uint8_t captain = stats.captain;
    stats = TEAM_STATS{};
    stats.captain = captain;
  }
  fill(side_bytes, uint8_t{0});
}

void KZ3_MATCH_ENGINE::attach_formations() {
  set_piece_tables[0] = formations[0].zone_grids;
  set_piece_tables[1] = formations[1].mirrored_zone_grids;
  for (int side = 0; side < MATCH_SIDES; ++side) {
    general_positions[side] = formations[side].general_positions;
    actual_positions[side] = formations[side].extra_positions;
  }
}

uint8_t KZ3_MATCH_ENGINE::place_player_in_team(int side, int squad_no, STAFF* staff, int slot) {
  if (side < 0 || side >= MATCH_SIDES || squad_no < 0 || squad_no >= MATCH_SQUAD || !staff) {
    match_diagnostic_format("KZ3_MATCH_ENGINE::place_player_in_team()\nInvalid squad_no - %d",
                            squad_no);
    ERROR_REPORT();
    return 0;
  }
  note_lineup_change();
  players[side][squad_no].setup(this, staff, side, squad_no, slot);
  return 1;
}

namespace {
// The base a scan reads for the place: its own when it has the flag, else the far base.
int16_t scan_base(const PITCH_PLACE& place, uint8_t flag) { return place.flags & flag ? place.base : SCAN_FAR_BASE; }
// The rows from an outfield player's place to the goal his side attacks (row 11 for the home side,
// row 0 for the away side), 0 for any other place.
int16_t line_depth(int side, const PITCH_PLACE& place) {
  if (!(place.flags & PLACE_OUTFIELD)) return 0;
  return static_cast<int16_t>(side == 0 ? PITCH_ROWS - 1 - place.row : place.row);
}
}  // namespace

// Written out at each of its two callers, as every move while play runs asks it.
[[gnu::always_inline]] inline void KZ3_MATCH_ENGINE::keep_scan_bases(int side, int k) const {
  const PITCH_PLACE& place = pitch_places[side][k];
  no_keeper_bases[side][k] = scan_base(place, PLACE_NO_KEEPER_FLAG);
  outfield_bases[side][k] = scan_base(place, PLACE_OUTFIELD);
  line_depths[side][k] = line_depth(side, place);
}

bool KZ3_MATCH_ENGINE::zone_enter(MATCH_PLAYER& player, int column, int row) {
  if (!on_grid(column, row) || player.zone_slot >= 0 || player.side >= MATCH_SIDES) return false;
  MATCH_ZONE& target = zones[column][row];
  uint8_t& count = target.occupant_count[player.side];
  if (count >= 11) return false;
  target.occupants[player.side][count] = &player;
  player.zone_slot = static_cast<int8_t>(count);
  ++count;
  note_zone_change(player.side, player.zone_row, row);
  player.zone_column = static_cast<int8_t>(column);
  player.zone_row = static_cast<int8_t>(row);
  if (places_kept) {
    int i = player.squad_index;
    if (i >= 0 && i < MATCH_SQUAD && &players[player.side][i] == &player && player.on_pitch() &&
        !places_off_grid[player.side]) {
      PITCH_PLACE& place = pitch_places[player.side][on_pitch_rank[player.side][i]];
      place.column = player.zone_column;
      place.row = player.zone_row;
      place.flags |= PLACE_ON_GRID;
      place.base = static_cast<int16_t>(zone_distance_base(column, row));
      keep_scan_bases(player.side, on_pitch_rank[player.side][i]);
    } else {
      places_stale = 1;
    }
  }
  return true;
}

PITCH_PLACE KZ3_MATCH_ENGINE::place_of(const MATCH_PLAYER& player) const {
  uint8_t flags = 0;
  if (player.on_pitch()) {
    const int16_t position = player.get_position_flags();
    flags = PLACE_ON_PITCH;
    if (position != POSITION_GOALKEEPER) flags |= PLACE_OUTFIELD;
    if (!(position & POSITION_GOALKEEPER)) flags |= PLACE_NO_KEEPER_FLAG;
  }
  if (!on_grid(player.zone_column, player.zone_row)) return PITCH_PLACE{player.zone_column, player.zone_row, flags, 0};
  flags |= PLACE_ON_GRID;
  return PITCH_PLACE{player.zone_column, player.zone_row, flags,
                     static_cast<int16_t>(zone_distance_base(player.zone_column, player.zone_row))};
}

void KZ3_MATCH_ENGINE::keep_places() const {
  for (int side = 0; side < MATCH_SIDES; ++side) {
    on_pitch_count[side] = 0;
    places_off_grid[side] = 0;
    for (int i = 0; i < MATCH_SQUAD; ++i) {
      if (!players[side][i].on_pitch()) continue;
      const int k = on_pitch_count[side]++;
      pitch_places[side][k] = place_of(players[side][i]);
      on_pitch_order[side][k] = static_cast<uint8_t>(i);
      on_pitch_rank[side][i] = static_cast<uint8_t>(k);
      if (!(pitch_places[side][k].flags & PLACE_ON_GRID)) places_off_grid[side] = 1;
      keep_scan_bases(side, k);
    }
    std::fill(line_depths[side] + on_pitch_count[side], line_depths[side] + MATCH_SQUAD, int16_t{0});
  }
  places_stale = 0;
  ++places_taken;
}

bool KZ3_MATCH_ENGINE::scan_bases_hold(int side, int k, const PITCH_PLACE& fresh) const {
  return pitch_places[side][k].base == fresh.base && no_keeper_bases[side][k] == scan_base(fresh, PLACE_NO_KEEPER_FLAG) &&
         outfield_bases[side][k] == scan_base(fresh, PLACE_OUTFIELD);
}

bool KZ3_MATCH_ENGINE::kept_places_hold() const {
  if (!places_kept || places_stale) return true;
  for (int side = 0; side < MATCH_SIDES; ++side) {
    int k = 0;
    for (int i = 0; i < MATCH_SQUAD; ++i) {
      if (!players[side][i].on_pitch()) continue;
      const PITCH_PLACE fresh = place_of(players[side][i]);
      const PITCH_PLACE& kept = pitch_places[side][k];
      const bool off_grid = !(fresh.flags & PLACE_ON_GRID);
      if (k >= on_pitch_count[side] || on_pitch_order[side][k] != i || on_pitch_rank[side][i] != k ||
          kept.column != fresh.column || kept.row != fresh.row || kept.flags != fresh.flags ||
          (!off_grid && !scan_bases_hold(side, k, fresh)) || (off_grid && !places_off_grid[side]) ||
          line_depths[side][k] != line_depth(side, fresh)) {
        return false;
      }
      ++k;
    }
    if (k != on_pitch_count[side]) return false;
    for (; k < MATCH_SQUAD; ++k) {
      if (line_depths[side][k] != 0) return false;
    }
  }
  return true;
}

bool KZ3_MATCH_ENGINE::zone_leave(MATCH_PLAYER& player) {
  if (player.zone_slot < 0 || player.side >= MATCH_SIDES) return false;
  if (!on_grid(player.zone_column, player.zone_row)) return false;
  MATCH_ZONE& current = zones[player.zone_column][player.zone_row];
  uint8_t& count = current.occupant_count[player.side];
  MATCH_PLAYER** list = current.occupants[player.side];
  int index = player.zone_slot;
  if (index >= count || list[index] != &player) return false;
  MATCH_PLAYER* last = list[count - 1];
  list[index] = last;
  last->zone_slot = static_cast<int8_t>(index);
  list[count - 1] = nullptr;
  --count;
  player.zone_slot = -1;
  return true;
}

