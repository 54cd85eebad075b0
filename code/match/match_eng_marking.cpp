// Marking targets of a tick of full play: which players mark (the defenders and midfielders of the
// side without the ball near their own goal, everybody when the side keeps men behind the ball,
// every man-marker), and whom each one picks: his man-marking target first, else the best scored
// opponent around his shape position or the ball holder close to him. A marked player keeps at
// most three trackers; a fourth marker still follows him without being entered.
#include <algorithm>
#include <iterator>

#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/match/match_eng.h"
#include "code/match/match_pl_bytes.h"
#include "code/tactics/formation.h"
#include "framework/utils.h"

namespace {

constexpr int MAX_TRACKERS = 3;
constexpr POSITION_FLAGS WINGS = 0x80 | 0x800;

int own_goal_row(int side) { return side == 0 ? 0 : PITCH_ROWS - 1; }
bool row_in_own_half(int side, int row) { return side == 0 ? row < 6 : row >= 6; }
bool ball_in_own_third(const KZ3_MATCH_ENGINE& e, int side) {
  return side == 0 ? e.ball_row < 3 : e.ball_row > 8;
}

uint8_t marking_byte(const KZ3_MATCH_ENGINE& e, const MATCH_PLAYER& p) {
  if (p.side >= MATCH_SIDES || !p.on_pitch()) return MARKING_NONE;
  return slot_marking(e.formations[p.side], p.formation_slot);
}

// The candidate's reputation as the marker sees it: at home when they share a nation, the current
// one when both clubs are of one nation, else the world's.
int reputation_value(const KZ3_MATCH_ENGINE& e, const MATCH_PLAYER& marker, const MATCH_PLAYER& o) {
  if (!o.player) return 0;
  if (o.staff && marker.staff && o.staff->nation == marker.staff->nation) return o.player->home_reputation;
  const CLUB* own = e.side_club(marker.side);
  const CLUB* theirs = e.side_club(o.side);
  if (own && theirs && own->nation == theirs->nation) return o.player->current_reputation;
  return o.player->world_reputation;
}

}  // namespace

// Each opponent's clear run and each zone's crowding by each side, worked out when a marker first
// asks: the tick's marking choices are made while nobody moves or turns.
struct KZ3_MATCH_ENGINE::MARKING_MEMO {
  static constexpr uint8_t UNKNOWN = 255;
  uint8_t clear_run[MATCH_SIDES * MATCH_SQUAD];
  uint8_t pressure[MATCH_SIDES][PITCH_COLUMNS][PITCH_ROWS];
  MARKING_MEMO() {
    std::fill(std::begin(clear_run), std::end(clear_run), UNKNOWN);
    std::fill(&pressure[0][0][0], &pressure[0][0][0] + sizeof pressure, UNKNOWN);
  }
  uint8_t clear_run_of(const KZ3_MATCH_ENGINE& e, const MATCH_PLAYER& o) {
    const auto index = static_cast<size_t>(&o - &e.players[0][0]);
    if (index >= std::size(clear_run)) return e.clear_run_status(o);
    uint8_t& known = clear_run[index];
    if (known == UNKNOWN) known = e.clear_run_status(o);
    return known;
  }
  uint8_t pressure_of(const KZ3_MATCH_ENGINE& e, int side, int column, int row) {
    if (!on_grid(column, row)) return e.zone_pressure(side, column, row, true);
    uint8_t& known = pressure[side][column][row];
    if (known == UNKNOWN) known = e.zone_pressure(side, column, row, true);
    return known;
  }
};

namespace {

// The marker's view of the pitch for one choice.
struct MARKING_VIEW {
  const KZ3_MATCH_ENGINE& e;
  const MATCH_PLAYER& p;
  int c, r;  // his shape position
  KZ3_MATCH_ENGINE::MARKING_MEMO& memo;
  float goal_distance(int column, int row) const {
    return zone_distance_between(column, row, 4, own_goal_row(p.side)) + 5.0f;
  }
  // 3 for each opponent outfield player in the zone, 1 for each other within 1.5 zones of it
  // (busy ones too).
  int density(int column, int row) const { return memo.pressure_of(e, other_side(p.side), column, row); }
  // Whether the opponent has a clear run (KZ3_MATCH_ENGINE::clear_run_status).
  bool clear_run(const MATCH_PLAYER& o) const { return memo.clear_run_of(e, o) != 0; }
  // Deep in his own half a marker who reads the game leaves opponents in their own half alone.
  bool out_of_reach(const MATCH_PLAYER& o) const {
    return p.tick_rolls.positioning != 0 && o.in_own_half() && row_in_own_half(p.side, r);
  }
};

int holder_score(const MARKING_VIEW& v, KZ3_MATCH_ENGINE& e, const MATCH_PLAYER& h) {
  const MATCH_PLAYER& p = v.p;
  float d1 = zone_distance_between(h.zone_column, h.zone_row, v.c, v.r);
  float g = v.goal_distance(h.zone_column, h.zone_row);
  int score = utils_random((21 - p.tick_rolls.positioning) * 5);
  if (d1 < 5.0f && h.tick_rolls.flair != 0) score += trunc_int(225.0f - 10.0f * g);
  if (utils_random(30) < h.effective.long_shots && utils_random(30) < p.effective.long_shots)
    score += trunc_int(225.0f - 10.0f * g);
  score -= 100 * h.tracker_count;
  if (v.clear_run(h)) score += 175;
  score += 10 * (h.shots + h.shots_on_target + 20);
  score -= trunc_int(g * g - 100.0f);
  int n = v.density(h.zone_column, h.zone_row);
  score -= n * n * n;
  score += h.performance / 200;
  score += trunc_int(7.5f * static_cast<float>(h.assists));
  score -= trunc_int(50.0f * d1 * d1);
  score += reputation_value(e, p, h) / 100 - 50;
  return score;
}

int position_term(const KZ3_MATCH_ENGINE& e, const MATCH_PLAYER& o) {
  int general = e.general_flags_of(o);
  if ((general & POSITION_ATTACKING_MIDFIELDER) && !(general & WINGS)) return 10 * (o.player ? o.player->free_role : 0);
  auto wide_forward = [](int flags) { return flags == 0x140 || flags == 0x240 || flags == 0x440; };
  if (!wide_forward(general) && wide_forward(e.actual_flags_of(o))) return 125;
  return o.counter_instruction() != 0 ? 40 : 0;
}

int opponent_score(const MARKING_VIEW& v, KZ3_MATCH_ENGINE& e, const MATCH_PLAYER& o, int column, int row) {
  const MATCH_PLAYER& p = v.p;
  float d1 = zone_distance_between(column, row, v.c, v.r);
  float g = v.goal_distance(column, row);
  int score = utils_random((21 - p.tick_rolls.positioning) * 5);
  if (utils_random(30) < o.effective.jumping && utils_random(30) < p.effective.jumping)
    score += trunc_int(225.0f - 10.0f * g);
  score -= 100 * o.tracker_count;
  if (v.clear_run(o)) score += 175;
  score += 10 * (o.shots + o.shots_on_target + 10);
  score -= trunc_int(180.0f - 0.03f * static_cast<float>(o.performance));
  score -= trunc_int(g * g - 100.0f);
  score += trunc_int(7.5f * static_cast<float>(o.assists));
  int n = v.density(column, row);
  score -= n * n;
  score -= trunc_int(50.0f * d1 * d1);
  score += position_term(e, o);
  score += reputation_value(e, p, o) / 100 - 50;
  return score;
}

// Whether the marker passes over the opponent standing in a zone near his shape position.
bool passed_over(const MARKING_VIEW& v, const KZ3_MATCH_ENGINE& e, const MATCH_PLAYER& o) {
  if (&o == e.ball_holder || o.tracker_count >= MAX_TRACKERS || v.out_of_reach(o)) return true;
  if (&o == e.ball_chaser) return false;
  bool trap = (e.formations[v.p.side].team_instructions & TEAM_OFFSIDE_TRAP_YES) &&
              v.p.tick_rolls.positioning != 0;
  return trap ? o.rows_past_line() >= 0 : o.rows_past_line() > 0;
}

// The best candidate so far: a later one replaces him only with a greater score (as int16).
struct BEST {
  MATCH_PLAYER* who = nullptr;
  int16_t score = 0;
  void offer(MATCH_PLAYER* candidate, int s) {
    auto s16 = static_cast<int16_t>(s);
    if (!who || s16 > score) {
      who = candidate;
      score = s16;
    }
  }
};

// Whether the player marks at all this tick (his man-marking target apart).
bool wants_to_mark(const KZ3_MATCH_ENGINE& e, const MATCH_PLAYER& p) {
  if (e.formations[p.side].team_instructions & TEAM_MEN_BEHIND_BALL_YES) return true;
  bool ball_near_own_goal = p.side == 0 ? e.ball_row < 3 : e.ball_row > 8;
  if (p.side == e.possession_side && !ball_near_own_goal) return false;
  int flags = p.get_position_flags();
  if ((flags & (POSITION_DEFENDER | POSITION_SWEEPER)) && p.ball_in_own_half()) return true;
  if ((flags & (POSITION_DEFENSIVE_MIDFIELDER | POSITION_MIDFIELDER)) && ball_in_own_third(e, p.side)) return true;
  return zone_in_penalty_area(p.side == 0 ? 0 : 1, e.ball_col, e.ball_row);
}

}  // namespace

void KZ3_MATCH_ENGINE::assign_marking() {
  MARKING_MEMO memo;
  for (int i = 0; i < order_count && i < static_cast<int>(sizeof(order) / sizeof(order[0])); ++i) {
    MATCH_PLAYER* p = order[i];
    if (!p || !p->on_pitch() || (marking_byte(*this, *p) & MARKING_NONE)) continue;
    MATCH_PLAYER* t = p->man_marking_target();
    if (!t) {
      if (is_goalkeeper(*p) || p == ball_holder || !wants_to_mark(*this, *p)) continue;
      t = choose_marking_target(*p, memo);
    }
    if (!t || !t->on_pitch() || t->side == p->side) continue;
    p->marking_target = t;
    if (t->tracker_count < MAX_TRACKERS) t->trackers[t->tracker_count++] = p;
  }
}

MATCH_PLAYER* KZ3_MATCH_ENGINE::choose_marking_target(MATCH_PLAYER& p) {
  MARKING_MEMO memo;
  return choose_marking_target(p, memo);
}

MATCH_PLAYER* KZ3_MATCH_ENGINE::choose_marking_target(MATCH_PLAYER& p, MARKING_MEMO& memo) {
  if (marking_byte(*this, p) & MARKING_NONE) return nullptr;
  if (MATCH_PLAYER* man = p.man_marking_target(); man && man->on_pitch()) return man;
  int c = 0;
  int r = 0;
  shape_position(p, &c, &r);
  MARKING_VIEW v{*this, p, c, r, memo};
  BEST best;
  MATCH_PLAYER* h = ball_holder;
  // Only an opponent on the ball is a candidate: a team-mate on it is nobody to mark.
  if (h && h->on_pitch() && h->side != p.side && p.zone_distance(h->zone_column, h->zone_row) <= 2.0f &&
      h->tracker_count < MAX_TRACKERS && !v.out_of_reach(*h)) {
    best.offer(h, holder_score(v, *this, *h));
  }
  const int them = other_side(p.side);
  for (int row = r - 1; row <= r + 1; ++row) {
    for (int column = c - 1; column <= c + 1; ++column) {
      if (row < 0 || row >= PITCH_ROWS || column < 0 || column >= PITCH_COLUMNS) continue;
      MATCH_ZONE& z = zones[column][row];
      for (int n = 0; n < z.occupant_count[them] && n < 11; ++n) {
        MATCH_PLAYER* o = z.occupants[them][n];
        if (!o || !o->on_pitch() || passed_over(v, *this, *o)) continue;
        best.offer(o, opponent_score(v, *this, *o, column, row));
      }
    }
  }
  return best.who;
}

uint8_t KZ3_MATCH_ENGINE::clear_run_status(const MATCH_PLAYER& p) const {
  if (p.side >= MATCH_SIDES || p.in_own_half()) return 0;
  if (p.zone_column >= 0 && p.zone_column < PITCH_COLUMNS && p.zone_row >= 0 && p.zone_row < PITCH_ROWS &&
      zones[p.zone_column][p.zone_row].occupant_count[other_side(p.side)] > 0) {
    return 0;
  }
  // An outfield place is a player on the pitch who is no goalkeeper.
  const float d = p.distance_to_goal() + 0.5f + (p.faces_goal() ? 0.0f : 1.0f);
  const int goal_row = p.side == 0 ? PITCH_ROWS - 1 : 0;
  const bool opponent_nearer = each_place_at(other_side(p.side), 4, goal_row, [&](PITCH_PLACE q, int, float to_goal) {
    return (q.flags & PLACE_OUTFIELD) && to_goal <= d;
  });
  if (opponent_nearer) return 0;
  const bool mate_nearer = each_place_at(p.side, 4, goal_row, [&](PITCH_PLACE q, int i, float to_goal) {
    return (q.flags & PLACE_OUTFIELD) && to_goal < d && &players[p.side][i] != &p;
  });
  return mate_nearer ? 2 : 1;
}
