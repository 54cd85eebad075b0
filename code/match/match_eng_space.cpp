// Where a player finds space, how hard he is closed down, and the small tests the player routines
// ask of the engine: available for a pass, a clear run ahead, on duty, a side holding back.
#include <algorithm>
#include <cstring>

#include "code/comp/fixture.h"
#include "code/database/game_services.h"
#include "code/match/match_eng.h"
#include "code/match/match_pl_bytes.h"
#include "code/match/match_services.h"
#include "framework/byte_list.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

namespace {

constexpr float LEAST_SPACE = 7.5f;
constexpr int FLAG_MAY_MOVE_INSIDE = 1;
constexpr int FLAG_ON_BALL = 2;
constexpr int FLAG_KEEP_TO_LINE = 4;
constexpr int FLAG_BACK_FREE = 8;
constexpr uint32_t OFFSIDE_TRAP = 0x400;
constexpr uint32_t MEN_BEHIND_BALL = 0x4000;

bool central(int column) { return column >= 2 && column <= 6; }

// How far he stands beyond the line he keeps to in a row, with his misjudgement; -10 without
// the flag.
int judged_rows_beyond_line(KZ3_MATCH_ENGINE& e, const MATCH_PLAYER& p, int row, int flags) {
  if (!(flags & FLAG_KEEP_TO_LINE)) return -10;
  int h = e.rows_beyond_line_at(p.side, row);
  if (p.tick_rolls.movement < 2) {
    const int32_t lower = utils_random(3);
    h = h - lower + utils_random(3);
  }
  uint32_t instructions = e.formations[1 - p.side].team_instructions;
  if (p.tick_rolls.decisions != 0 && (instructions & OFFSIDE_TRAP)) h += 1;
  return h;
}

// Moving towards the side of his weaker foot.
bool towards_weaker_foot(const MATCH_PLAYER& p, int c, int pc) {
  bool right_footed = p.stronger_foot == 1;
  bool leftwards = right_footed == (p.side == 0);  // the weaker side as the home side sees it
  if (leftwards) return c < pc || (c == pc && pc < 4);
  return c > pc || (c == pc && pc > 4);
}

// The nearest opposing outfield player on the pitch to the zone, squared; 5000 squared when none.
// The least distance is taken over every place without a branch on each.
float nearest_opponent_squared(const KZ3_MATCH_ENGINE& e, int side, int c, int r) {
  if (KZ3_MATCH_ENGINE::PLACE_SCAN scan; e.kept_scan(1 - side, c, r, scan)) {
    const float m = scan.least_distance(scan.outfield);
    return m * m;
  }
  float m = SCAN_NOBODY_NEAR;
  e.each_place_at(1 - side, c, r, [&](PITCH_PLACE q, int, float d) {
    m = (q.flags & PLACE_OUTFIELD) && d < m ? d : m;
    return false;
  });
  return m * m;
}

// The nearest opposing outfield player's distance, squared, to each zone on the grid of the block
// of three rows and three columns around a zone on the grid, from one walk of the side's kept
// places; false (nothing written) when the places are not kept for the centre. Each place reads
// four distances in a row from each of the block's rows (a row off the grid reads its neighbour on
// the grid, which nobody asks for): the columns from `first_column`, which starts the four on the
// grid whichever column the centre stands in.
typedef float FOUR_DISTANCES __attribute__((vector_size(16)));
struct NEAREST_AROUND {
  int first_column;
  FOUR_DISTANCES squared[3];  // [row - centre row + 1][column - first_column]
  float at(int pr, int c, int r) const { return squared[r - pr + 1][c - first_column]; }
};
bool nearest_opponents_around(const KZ3_MATCH_ENGINE& e, int side, int pc, int pr, NEAREST_AROUND& around) {
  KZ3_MATCH_ENGINE::PLACE_SCAN scan;
  if (!e.kept_scan(1 - side, pc, pr, scan)) return false;
  around.first_column = std::clamp(pc - 1, 0, PITCH_COLUMNS - 4);
  int offsets[3];
  for (int k = 0; k < 3; ++k) {
    const int r = std::clamp(pr + k - 1, 0, PITCH_ROWS - 1);
    offsets[k] = zone_distance_index(around.first_column, r) - zone_distance_index(pc, pr);
  }
  FOUR_DISTANCES least[3];
  for (FOUR_DISTANCES& row : least) row = FOUR_DISTANCES{} + SCAN_NOBODY_NEAR;
  for (int k = 0; k < scan.count; ++k) {
    const float* distances = scan.distances + scan.outfield[k];
    for (int n = 0; n < 3; ++n) {
      FOUR_DISTANCES d;
      std::memcpy(&d, distances + offsets[n], sizeof d);
      least[n] = d < least[n] ? d : least[n];
    }
  }
  for (int n = 0; n < 3; ++n) around.squared[n] = least[n] * least[n];
  return true;
}

// The crowding of the zone by opponents; `nearest` is the nearest opponent's distance squared when
// known (else it is scanned for).
float crowding(KZ3_MATCH_ENGINE& e, const MATCH_PLAYER& p, int c, int r, int flags, const float* nearest) {
  const MATCH_ZONE& zone = e.zones[c][r];
  int other = 1 - p.side;
  int o = zone.occupant_count[other];
  float s = 0.0f;
  if (flags & FLAG_ON_BALL) {
    if (o > 0 && p.player && utils_random_margin(rated(p.player->dribbling), 3) > 0)
      o = std::max(o - 2, 0);
    s -= static_cast<float>(o) - 0.5f;
    if (towards_weaker_foot(p, c, p.zone_column)) s -= static_cast<float>(p.weak_foot_gap) * 0.125f;
  } else {
    int ready = 0;
    for (int i = 0; i < zone.occupant_count[other]; ++i) {
      const MATCH_PLAYER* opponent = zone.occupants[other][i];
      if (opponent && opponent->on_pitch() && opponent->busy_ticks < 2) ++ready;
    }
    o = ready;
    if (o > 0) s -= 2.0f * static_cast<float>(o * o);
  }
  if ((flags & FLAG_ON_BALL) || o == 0) s += nearest ? *nearest : nearest_opponent_squared(e, p.side, c, r);
  return s;
}

// The preference for the zone's place on the pitch, unless he goes backwards.
float placement(const MATCH_PLAYER& p, int c, int r, int flags, int8_t col_in, int8_t row_in) {
  int pc = p.zone_column;
  float s = 0.0f;
  bool on_ball = flags & FLAG_ON_BALL;
  bool inside = flags & FLAG_MAY_MOVE_INSIDE;
  if ((!on_ball || inside) && (r < 3 || r > 8) && c >= 3 && c <= 5) s += 3.5f;
  if (c == 4 || (c == 3 && pc == 3) || (c == 5 && pc == 5)) s += 3.0f;
  float outward = on_ball ? 2.5f : 3.0f;
  if (pc > 4 && c > pc) s -= outward * static_cast<float>(pc - 4);
  if (pc < 4 && c < pc) s -= outward * static_cast<float>(4 - pc);
  if (on_ball) {
    if (!central(pc) && !central(c) && !inside) s += 0.25f * p.effective.teamwork;
    if (c == col_in && r == row_in) s += 2.5f;
  }
  return s;
}

}  // namespace

bool KZ3_MATCH_ENGINE::find_space(MATCH_PLAYER& player, int8_t& col, int8_t& row, int flags) {
  float noise = 0.0f;
  if (!(flags & FLAG_ON_BALL) && player.tick_rolls.movement == 0) {
    if (player.tick_rolls.anticipation == 0) return false;
    int up = utils_random(6);
    noise = static_cast<float>(up - utils_random(6));
  }
  int pc = player.zone_column;
  int pr = player.zone_row;
  int general = player.get_position_flags();
  bool wide_midfielder = (general & 0x30) && (general & POSITION_FLANKS) && !central(pc);
  NEAREST_AROUND around;
  const bool nearest_known = nearest_opponents_around(*this, player.side, pc, pr, around);
  float best = LEAST_SPACE;
  int chosen_c = -1;
  int chosen_r = -1;
  for (int r = std::max(pr - 1, 0); r <= std::min(pr + 1, PITCH_ROWS - 1); ++r) {
    int h = judged_rows_beyond_line(*this, player, r, flags);
    if ((flags & FLAG_KEEP_TO_LINE) && h > 2) continue;
    for (int c = std::max(pc - 1, 0); c <= std::min(pc + 1, PITCH_COLUMNS - 1); ++c) {
      if ((flags & FLAG_ON_BALL) && ((c == pc && r == pr) || !match_services.can_turn_to(&player, c, r)))
        continue;
      if (wide_midfielder && central(c) && !(flags & FLAG_MAY_MOVE_INSIDE)) continue;
      const float known = nearest_known ? around.at(pr, c, r) : 0.0f;
      float s = noise + crowding(*this, player, c, r, flags, nearest_known ? &known : nullptr);
      bool behind = player.side == 0 ? r < pr : r > pr;
      bool backwards = behind && !(flags & FLAG_BACK_FREE);
      if (backwards) {
        s -= 4.5f;
      } else if (r == pr) {
        s += 0.5f;
      } else if (!behind) {
        s += 4.0f;
      }
      if (h > 0) s -= 4.0f * static_cast<float>(h);
      if (!backwards) s += placement(player, c, r, flags, col, row);
      if (s >= best) {
        best = s;
        chosen_c = c;
        chosen_r = r;
      }
    }
  }
  // Nothing good enough leaves the caller's zone as it was.
  if (chosen_c < 0) return false;
  col = static_cast<int8_t>(chosen_c);
  row = static_cast<int8_t>(chosen_r);
  return true;
}

uint8_t KZ3_MATCH_ENGINE::closing_down(const MATCH_PLAYER& player, int16_t& pressure,
                                       BYTE_LIST* list) {
  pressure = 0;
  int count = 0;
  const MATCH_ZONE& zone = zones[player.zone_column][player.zone_row];
  int other = 1 - player.side;
  const MATCH_PLAYER* strongest[2] = {nullptr, nullptr};
  int strength_of[2] = {0, 0};
  int own = player.confidence / 20 + player.tick_rolls.movement;
  for (int i = 0; i < zone.occupant_count[other]; ++i) {
    const MATCH_PLAYER* o = zone.occupants[other][i];
    if (!o || !o->on_pitch()) continue;
    int strength = 0;
    if (player.is_tracked_by(o)) {
      int v = static_cast<int>(static_cast<float>(o->marking_roll() + o->tick_rolls.positioning - own) * 1.7f);
      pressure = static_cast<int16_t>(pressure + v);
      count += 2;
      strength = 2 * v;
    } else if (o->busy_ticks >= 0 && !is_goalkeeper(*o) &&
               (o->tick_rolls.positioning != 0 || (o->current_action & 0x100))) {
      int v = static_cast<int>(static_cast<float>(o->tick_rolls.positioning - own) * 1.7f /
                               static_cast<float>(o->busy_ticks + 1));
      pressure = static_cast<int16_t>(pressure + v);
      count += 1;
      strength = v;
    }
    if (strength <= 5) continue;
    if (!strongest[0] || strength > strength_of[0]) {
      strongest[1] = strongest[0];
      strength_of[1] = strength_of[0];
      strongest[0] = o;
      strength_of[0] = strength;
    } else if (!strongest[1] || strength > strength_of[1]) {
      strongest[1] = o;
      strength_of[1] = strength;
    }
  }
  if (list) {
    for (const MATCH_PLAYER* o : strongest)
      if (o) list->append(o, sizeof(MATCH_PLAYER));
  }
  return static_cast<uint8_t>(count);
}

bool KZ3_MATCH_ENGINE::is_available(const MATCH_PLAYER* player, int col, int row) const {
  return player && player->on_pitch() && !(player->zone_column == col && player->zone_row == row) &&
         player->busy_ticks < 2 && player != ball_holder && player != ball_chaser &&
         player->marking_roll() != 0 && restart == RESTART_NONE;
}

bool KZ3_MATCH_ENGINE::run_ahead_clear(const MATCH_PLAYER& player, int ignore_zone) const {
  int other = 1 - player.side;
  if (!ignore_zone && zones[player.zone_column][player.zone_row].occupant_count[other] > 0) return false;
  // An outfield place is a player on the pitch who is no goalkeeper.
  return !each_place(other, [&](PITCH_PLACE q, int) {
    if (!(q.flags & PLACE_OUTFIELD) || q.column != player.zone_column) return false;
    return player.side == 0 ? q.row > player.zone_row : q.row < player.zone_row;
  });
}

bool KZ3_MATCH_ENGINE::side_holds_back(int side) const {
  if (!fixture || fixture->type == 1 || fixture->type == 9) return false;
  const CLUB* club = side == 0 ? fixture->home : fixture->away;
  if (club && human_controls_club(club, 0, fixture->home_first_team))
    return (formations[side].team_instructions & MEN_BEHIND_BALL) != 0;
  return team_approach[side] == 3 || team_approach[side] == 4;
}
