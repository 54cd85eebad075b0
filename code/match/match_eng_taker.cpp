// Who takes a restart: the best-placed thrower, the designated or best corner and free-kick
// takers, the goalkeeper for a goal kick, the penalty taker (a human manager's own order while he
// decides for his side), the nearest player for a kick-off; and the shoot-out's next taker.
#include <cstdlib>

#include "code/comp/fixture.h"
#include "code/managers/human_manager.h"
#include "code/match/match_eng.h"
#include "code/match/match_pl_bytes.h"
#include "code/match/match_services.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {

constexpr int SELECTION_PLACES = 50;

[[noreturn]] void taker_fatal(int line) {
  error_report("match_eng.cpp", line);
  fatal_exit();
}


struct TAKER_CONTEXT {
  KZ3_MATCH_ENGINE* engine;
  int side;
  int kind;
  bool marks;
  const CLUB* club;
  bool reserve;
  bool human;
  STAFF* designated[2];  // the first and second choice of the list that applies, or none
  bool right_corner;     // the second corner taker may beat the first
};

// Past his own goal line's penalty area (the goalkeeper may take a free kick there).
bool ball_in_own_area(const KZ3_MATCH_ENGINE& e, int side) {
  if (e.ball_col < 2 || e.ball_col > 6) return false;
  return side == 0 ? e.ball_row <= 1 : e.ball_row >= 10;
}

// The free kick's distance from the goal the side attacks.
float free_kick_distance(const KZ3_MATCH_ENGINE& e, int side) {
  int goal_row = side == 0 ? PITCH_ROWS - 1 : 0;
  return zone_distance_table(std::abs(e.ball_row - goal_row), std::abs(e.ball_col - 4));
}

// The left list applies when the ball is on the side's left.
bool on_left(const KZ3_MATCH_ENGINE& e, int side) {
  return side == 0 ? e.ball_col < 4 : e.ball_col > 4;
}

// Younger players are trusted less, well-known ones more.
float age_and_reputation(const MATCH_PLAYER& p, float s, float under_20, float under_24) {
  int age = p.staff ? p.staff->age : 0;
  if (age < 20) {
    s *= under_20;
  } else if (age < 24) {
    s *= under_24;
  }
  return s;
}

float reputation_weight(const MATCH_PLAYER& p) {
  return static_cast<float>(p.player->current_reputation) * 0.000025f + 0.75f;
}

// The designated takers' scores; 0 when he is not one of them.
int designated_score(const TAKER_CONTEXT& c, const MATCH_PLAYER& p) {
  if (!p.staff) return 0;
  if (c.designated[0] == p.staff) return c.right_corner ? 10000 - utils_random(1000) : 10000;
  if (c.designated[1] == p.staff) return c.right_corner ? 9000 + utils_random(500) : 9000;
  return 0;
}

int corner_score(const TAKER_CONTEXT& c, const MATCH_PLAYER& p) {
  if (int designated = designated_score(c, p)) return designated;
  float s = p.effective.byte34 - 0.5f * p.effective.jumping;
  if (p.get_position_flags() & POSITION_FORWARD) s *= s > 0.0f ? 0.75f : 1.25f;
  return static_cast<int>(s);
}

int selection_place(const TAKER_CONTEXT& c, const MATCH_PLAYER& p) {
  STAFF* manager = c.engine->managers[c.side].manager;
  if (!human_manager_table || !manager) return -1;
  for (int place = 0; place < SELECTION_PLACES; ++place)
    if (human_manager_table->selected_player(place, manager) == p.staff) return place;
  return -1;
}

int penalty_score(const TAKER_CONTEXT& c, const MATCH_PLAYER& p) {
  const KZ3_MATCH_ENGINE& e = *c.engine;
  if (c.human && !c.marks) {
    int place = selection_place(c, p);
    if (place >= 0) return 10000 - place;
    return static_cast<int>(p.effective.byte56 - static_cast<float>(20 * rated(p.player->goalkeeper) - 20));
  }
  if (&p == e.goalkeeper[0] || &p == e.goalkeeper[1]) return -10000;
  float s = p.effective.byte56;
  if (s > 0.0f) {
    s = age_and_reputation(p, s, 0.35f, 0.75f);
    uint8_t pressure = p.staff ? p.staff->pressure : 0;
    if (pressure != 0 && utils_random(pressure) == 0) s *= 0.35f;
    s *= reputation_weight(p);
  }
  return static_cast<int>(s);
}

int free_kick_score(const TAKER_CONTEXT& c, const MATCH_PLAYER& p, float d) {
  const KZ3_MATCH_ENGINE& e = *c.engine;
  bool central = e.ball_col >= 2 && e.ball_col <= 6;
  float goal = free_kick_distance(e, c.side);
  if (central && goal < 4.1f) {
    if (int designated = designated_score(c, p)) return designated;
    float s = 5.0f * static_cast<float>(rated(p.player->set_pieces)) + 2.0f * p.tick_rolls.flair;
    if (s > 0.0f) s = age_and_reputation(p, s, 0.85f, 0.95f) * reputation_weight(p);
    return static_cast<int>(s);
  }
  if (!central && goal < 6.1f)
    return static_cast<int>(2.0f * p.effective.set_pieces - 0.5f * p.effective.jumping);
  return static_cast<int>(p.effective.set_pieces - d * d);
}

int taker_score(const TAKER_CONTEXT& c, const MATCH_PLAYER& p) {
  const KZ3_MATCH_ENGINE& e = *c.engine;
  float d = p.zone_distance(e.ball_col, e.ball_row);
  switch (c.kind) {
    case RESTART_THROW_IN: return static_cast<int>(p.effective.byte65 - 2.0f * d);
    case RESTART_CORNER: return corner_score(c, p);
    case RESTART_GOAL_KICK: return p.get_position_flags() == POSITION_GOALKEEPER ? 100 : 0;
    case RESTART_PENALTY: return penalty_score(c, p);
    case RESTART_FREE_KICK:
    case RESTART_INDIRECT_FREE_KICK: return free_kick_score(c, p, d);
    default: return static_cast<int>(100.0f - d);
  }
}

// The cached goalkeeper takes no throw-in, corner or kick-off, and a free kick only in his own
// penalty area.
bool keeper_passed_over(const TAKER_CONTEXT& c, const MATCH_PLAYER& p) {
  const KZ3_MATCH_ENGINE& e = *c.engine;
  if (&p != e.goalkeeper[c.side]) return false;
  switch (c.kind) {
    case RESTART_THROW_IN:
    case RESTART_CORNER:
    case RESTART_KICK_OFF: return true;
    case RESTART_FREE_KICK:
    case RESTART_INDIRECT_FREE_KICK: return !ball_in_own_area(e, c.side);
    default: return false;
  }
}

void load_designated(TAKER_CONTEXT& c) {
  c.designated[0] = c.designated[1] = nullptr;
  c.right_corner = false;
  int list = -1;
  if (c.kind == RESTART_CORNER) {
    list = on_left(*c.engine, c.side) ? 2 : 3;
    c.right_corner = list == 3;
  } else if (c.kind == RESTART_FREE_KICK || c.kind == RESTART_INDIRECT_FREE_KICK) {
    list = on_left(*c.engine, c.side) ? 0 : 1;
  }
  if (list < 0) return;
  for (int choice = 0; choice < 2; ++choice)
    c.designated[choice] = match_services.set_piece_taker(c.club, list, choice, c.reserve);
}

}  // namespace

MATCH_PLAYER* KZ3_MATCH_ENGINE::choose_restart_taker(int side, int kind,
                                                     const uint8_t (*used)[MATCH_SQUAD]) {
  if (kind < RESTART_THROW_IN || kind > RESTART_KICK_OFF) taker_fatal(__LINE__);
  TAKER_CONTEXT c{};
  c.engine = this;
  c.side = side;
  c.kind = kind;
  c.marks = used != nullptr;
  c.club = side_club(side);
  c.reserve = fixture && !side_first_team(side);
  c.human = kind == RESTART_PENALTY && side_under_human_control(side);
  load_designated(c);
  MATCH_PLAYER* chosen = nullptr;
  int16_t best = 0;
  for (int i = 0; i < MATCH_SQUAD; ++i) {
    MATCH_PLAYER& p = players[side][i];
    if (kind == RESTART_PENALTY && used && used[side][i]) continue;
    if (!p.on_pitch()) continue;
    if (p.formation_slot >= FORMATION_SLOTS || !p.player) taker_fatal(__LINE__);
    if (keeper_passed_over(c, p)) continue;
    auto score = static_cast<int16_t>(taker_score(c, p));
    if (!chosen || score > best) {
      chosen = &p;
      best = score;
    }
  }
  if (!chosen && !used) taker_fatal(__LINE__);
  return chosen;
}
