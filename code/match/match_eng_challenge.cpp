// The opposition's challenge on an action with the ball: every defender standing in the ball's
// zone is weighed (tackling instruction, marking duty, provocation, form, cards, condition, the
// side's approach), the attack type decides whether he goes in and with which challenge code (a
// fair challenge, a mistimed one or a foul), and the strongest challenge wins.
#include <algorithm>

#include "code/database/nationality.h"
#include "code/match/match_diagnostic.h"
#include "code/match/match_eng.h"
#include "code/match/match_pl_bytes.h"
#include "code/tactics/formation.h"
#include "framework/message_box.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

namespace {

constexpr int8_t BALL_DEAD = -1;
constexpr int16_t ACTION_BIT = 0x100;
constexpr int NO_CODE = 255;
constexpr uint64_t TACKLE_AS_TEAM = 0x200;
constexpr uint64_t TACKLE_EASY = 0x800;
constexpr uint64_t TACKLE_HARD = 0x1000;

bool fair_code(int code) { return code == 12 || code == 19 || code == 21 || code == 33 || code == 34; }

// Beyond this goal factor (about four rows out from the defended goal) a defender seldom goes in:
// nearer, challenges reach the edge of midfield as well as the last third, so fouls come from
// all over a side's own half and not only around its area.
constexpr float FAR_FROM_GOAL = 7.0f;

// How far a defender reaches to go in: his positioning and work-rate rolls, damped towards a
// middling reach. Positioning grows steeply with ability, so undamped the best sides tackled twice
// as far from their goal as the weakest (fouls ran 28 a match at the top of the pyramid and 16 at
// its foot, most of the latter waved away inside the area); damped, the better defender still
// goes in more, but every division sees a real league's fouls.
constexpr float CHALLENGE_REACH_LEVEL = 11.0f;
constexpr float CHALLENGE_REACH_WEIGHT = 0.4f;

float challenge_reach(const MATCH_PLAYER& d) {
  const int reach = d.tick_rolls.positioning + d.tick_rolls.work_rate;
  return CHALLENGE_REACH_LEVEL + (static_cast<float>(reach) - CHALLENGE_REACH_LEVEL) * CHALLENGE_REACH_WEIGHT;
}

// How near the ball is to the defended goal: small near it, 5 and more far from it.
float goal_factor(const KZ3_MATCH_ENGINE& e, int defending) {
  int rows = defending == 1 ? std::abs(e.ball_row - (PITCH_ROWS - 1)) : std::abs(e.ball_row);
  float g = zone_distance_table(rows, std::abs(e.ball_col - 4)) + 0.5f;
  if (g > 1.0f) g = (g / 2.0f) * (g / 2.0f) + g / 2.0f + 1.0f;
  return g;
}

// What one challenge call knows of the attack.
struct ATTACK {
  KZ3_MATCH_ENGINE& e;
  MATCH_PLAYER* attacker;
  int defending;
  int type;
  int flag;
  float g;
  int defenders;  // in the ball's zone
  bool keeper_attacker;
  // The clear-chance inputs, computed at most once a call.
  bool clear_known = false;
  uint8_t run_status = 0;
  int ahead = 1;
};

// The defender's readiness to challenge.
float challenge_weight(const ATTACK& a, const MATCH_PLAYER& d) {
  const KZ3_MATCH_ENGINE& e = a.e;
  float w;
  if (e.ball_state == BALL_HIGH) {
    w = 3.5f;
  } else {
    uint64_t word = d.instruction_word();
    if (word & TACKLE_AS_TEAM) {
      uint32_t team = e.formations[d.side].team_instructions;
      w = (team & TEAM_TACKLING_EASY) ? 0.5f : (team & TEAM_TACKLING_HARD) ? 4.0f : 2.0f;
    } else {
      w = (word & TACKLE_EASY) ? 0.5f : (word & TACKLE_HARD) ? 4.0f : 2.0f;
    }
  }
  if (a.g > FAR_FROM_GOAL) w *= 0.05f;
  if (MATCH_PLAYER* att = a.attacker) {
    if (att == d.provoker) w *= 2.25f;
    if (att == d.marking_target) w *= 2.0f;
    if (e.ball_state < BALL_HIGH) {
      int first = utils_random(30 - d.tick_rolls.decisions);
      int second = utils_random(30 - d.tick_rolls.decisions);
      auto c = static_cast<int16_t>(att->confidence + 6 * (second - first));
      w *= 1.0f + 0.0025f * static_cast<float>(c);
    }
  }
  w *= (0.075f - 0.0025f * static_cast<float>(d.cautions * d.tick_rolls.decisions)) * d.effective.aggression + 0.5f;
  if (!is_goalkeeper(d)) w *= d.condition * d.condition * 0.00000001f;
  if (e.team_approach[a.defending] == 5) w *= 0.25f;
  return std::max(w, 0.05f);
}

// The codes of one attack type: the challenge code, the mistimed code J and the foul code P.
struct CODES {
  int challenge = 0;
  int mistimed = 0;
  int foul = 0;
};

void codes_from_q(CODES* c, int challenge) {
  static constexpr int J[] = {42, 45, 43, 46};
  c->challenge = challenge;
  c->mistimed = J[utils_random(4)];
  c->foul = 44;
}

int draw(int s, float w) { return utils_random(trunc_int(static_cast<float>(s) / w)); }

// Types 17 and 18: a run past him. The outfield thresholds by the flag, a goalkeeper attacker and
// the action bit; a goalkeeper defender comes off his line unless he is crowded or on it.
bool goes_in_on_run(const ATTACK& a, const MATCH_PLAYER& d, float w, const int (&s)[4], bool chosen) {
  const float reach = challenge_reach(d);
  int pace = a.attacker ? a.attacker->tick_rolls.pace : 0;
  int threshold;
  if (is_goalkeeper(d)) {
    if (chosen || a.defenders > 1) {
      threshold = 12;
    } else if (on_goal_line_centre(d)) {
      threshold = 2;
    } else {
      return true;
    }
  } else if (a.flag) {
    threshold = s[0];
  } else if (a.keeper_attacker) {
    threshold = s[1];
  } else {
    threshold = (d.current_action & ACTION_BIT) ? s[2] : s[3];
  }
  return static_cast<float>(draw(threshold, w) + pace) < reach - a.g / 2.0f;
}

// Types 21, 37, 46 and 56: a ball in the air or at close quarters.
bool goes_in_high(const ATTACK& a, const MATCH_PLAYER& d) {
  int r;
  if (is_goalkeeper(d)) {
    float n5 = 1.0f;
    for (int i = 0; i < 5; ++i) n5 *= static_cast<float>(a.defenders);
    r = trunc_int(n5 * static_cast<float>(d.tick_rolls.decisions) + (on_goal_line_centre(d) ? 10.0f : 3.0f));
  } else {
    if (static_cast<float>(utils_random(a.g < 2.0f ? 100 : 10)) > a.g) return true;
    r = (d.current_action & ACTION_BIT) || a.keeper_attacker ? 1 : 3;
  }
  const int32_t jump = utils_random(trunc_int(2.0f * d.effective.jumping));
  return jump + d.tick_rolls.positioning > utils_random(r);
}

bool goes_in_after_shot(const ATTACK& a, const MATCH_PLAYER& d, float w) {
  int s;
  if (is_goalkeeper(d)) {
    if (!in_own_area(d)) return true;
    s = a.e.shootout_state != 0 ? 5 : a.flag == 0 ? 30 : 6;
  } else if (a.flag == 0) {
    s = (d.current_action & ACTION_BIT) ? 2 : 4;
  } else {
    if (d.tick_rolls.anticipation != 0) return true;
    s = 2;
  }
  return static_cast<float>(draw(s, w)) < challenge_reach(d) - a.g;
}

// Whether the defender goes in against the attack type, and with which codes. An unknown type is
// reported and he stays out.
bool attack_codes(const ATTACK& a, const MATCH_PLAYER& d, float w, bool chosen, CODES* c) {
  const float reach = challenge_reach(d);
  const bool bit = d.current_action & ACTION_BIT;
  auto plain = [&](int s_keeper, int s_bit, int s_else) {
    int s = a.keeper_attacker ? s_keeper : bit ? s_bit : s_else;
    return static_cast<float>(draw(s, w)) < reach - a.g;
  };
  bool in = false;
  switch (a.type) {
    case 12:
    case 13:
    case 14:
      if ((in = plain(3, 10, 20))) codes_from_q(c, 34);
      break;
    case 15:
    case 16:
    case 103:
      if ((in = plain(3, 5, 10))) codes_from_q(c, 33);
      break;
    case 17:
      if ((in = goes_in_on_run(a, d, w, {2, 3, 8, 12}, chosen))) codes_from_q(c, 19);
      break;
    case 18:
      if ((in = goes_in_on_run(a, d, w, {2, 3, 4, 8}, chosen))) codes_from_q(c, 19);
      break;
    case 21:
    case 37:
    case 46:
    case 56:
      if ((in = goes_in_high(a, d))) *c = {21, 46, utils_random(5) == 0 ? 47 : NO_CODE};
      break;
    case 59:
      if ((in = plain(3, 20, 60))) *c = {12, 50, 50};
      break;
    case 108: {
      int r = a.keeper_attacker ? 10 : bit ? 500 : 1000;
      if (zone_in_penalty_area(a.defending == 0 ? 0 : 1, a.e.ball_col, a.e.ball_row)) r += 1300;
      float limit = (10.5f - a.g) * d.effective.aggression + reach;
      in = static_cast<float>(draw(r, w)) < limit && a.e.ball_state <= 3;
      if (in) codes_from_q(c, 34);
      break;
    }
    case 109:
      if ((in = goes_in_after_shot(a, d, w))) {
        if (a.e.ball_state > 1) {
          *c = {12, 46, 46};
        } else {
          codes_from_q(c, 34);
        }
      }
      break;
    default:
      match_diagnostic_format("KZ3_MATCH_ENGINE::get_opposition_challenge - Unknown attack type %ld",
                              static_cast<long>(a.type));
      ERROR_REPORT();
      return false;
  }
  return in;
}

// The attacker's run and the team-mates ahead of him, asked once a call.
void learn_clear_chance(ATTACK& a) {
  if (a.clear_known) return;
  a.clear_known = true;
  if (!a.attacker || a.type == 21 || a.type == 59) return;
  const MATCH_PLAYER& att = *a.attacker;
  a.run_status = a.e.clear_run_status(att);
  a.ahead = 0;
  for (const MATCH_PLAYER& m : a.e.players[att.side]) {
    if (&m == &att || !m.on_pitch()) continue;
    if (att.side == 0 ? m.zone_row > att.zone_row : m.zone_row < att.zone_row) ++a.ahead;
  }
}

// Whether the defender is all that stands between the attacker and a clear chance.
bool stops_clear_chance(ATTACK& a, const MATCH_PLAYER& d) {
  learn_clear_chance(a);
  if (a.run_status != 0) return true;
  if (a.ahead != 0) return false;
  const MATCH_PLAYER* deepest = a.e.deepest_player[d.side];
  int deepest_row = deepest ? deepest->zone_row : (d.side == 0 ? PITCH_ROWS : -1);
  bool behind = d.side == 0 ? d.zone_row <= deepest_row : d.zone_row >= deepest_row;
  bool last_line = (behind && utils_random(10) == 0) || (is_goalkeeper(d) && utils_random(2) == 0);
  if (!last_line) return false;
  return !d.in_wide_column() || !d.in_own_third();
}

// The challenge code the defender chooses; 0 when he holds back from a fair challenge on a clear
// chance.
int choose_code(const ATTACK& a, const MATCH_PLAYER& d, CODES c, bool clear) {
  const int dec = d.tick_rolls.decisions;
  int x = utils_random(d.foul_tendency(a.attacker));
  MATCH_PLAYER* att = a.attacker;
  if (att && !att->in_attacking_third() && !clear && !d.cautions &&
      utils_random_margin(12, trunc_int(d.effective.aggression)) < 0) {
    bool star = utils_random(1000) + 7500 < att->performance ||
                utils_random(10000) < staff_reputation_seen_by(att->staff, d.staff, false);
    if (star) {
      x += utils_random(10);
      if (dec != 0) c.foul = NO_CODE;
    }
  }
  const int area = in_own_area(d) ? 1 : 0;
  const int personal = d.staff ? d.staff->field_92 : 0;
  if (a.type == 21 && utils_random(200 * personal + 1500 * area + 250) == 0) return 37;
  const int chance = clear ? 1 : 0;
  int z = d.cautions * (dec + 5) + 14 * area * dec + 20 * dec * chance;
  if (utils_random(25 * z + 20) < x) return c.mistimed;
  int restraint = 500 * (area * (dec + 10) + 10) + 80 * dec * (personal + 100) * chance;
  if (c.foul == NO_CODE || utils_random(restraint) >= x * x) {
    bool holds_back = fair_code(c.challenge) && clear && !is_goalkeeper(d) && a.g >= 2.0f &&
                      a.e.ball_state != BALL_HIGH && dec != 0;
    return holds_back ? 0 : c.challenge;
  }
  return c.foul;
}

// The zone's entry is empty within its count: a broken list, reported once a match and passed by.
bool zone_entry_missing(KZ3_MATCH_ENGINE& e, const MATCH_PLAYER* d) {
  if (d) return false;
  if (!e.zone_gap_reported) {
    e.zone_gap_reported = 1;
    ERROR_REPORT();
  }
  return true;
}

}  // namespace

MATCH_PLAYER* KZ3_MATCH_ENGINE::get_opposition_challenge(MATCH_PLAYER* attacker, int side,
                                                         int attack_type, int8_t* first_ticks,
                                                         int8_t* second_ticks, int16_t* value,
                                                         uint8_t* code, uint8_t* clear_chance,
                                                         int flag) {
  *clear_chance = 0;
  int defending = other_side(attacker ? attacker->side : side);
  if (ball_state == BALL_DEAD && attacker && (attacker == goalkeeper[0] || attacker == goalkeeper[1])) return nullptr;
  if (ball_col < 0 || ball_col >= PITCH_COLUMNS || ball_row < 0 || ball_row >= PITCH_ROWS) return nullptr;
  MATCH_ZONE& z = zones[ball_col][ball_row];
  ATTACK a{*this, attacker, defending, attack_type, flag, goal_factor(*this, defending),
           std::min<int>(z.occupant_count[defending], 11), attacker && is_goalkeeper(*attacker)};
  MATCH_PLAYER* chosen = nullptr;
  for (int n = 0; n < a.defenders; ++n) {
    MATCH_PLAYER* d = z.occupants[defending][n];
    if (zone_entry_missing(*this, d) || !d->on_pitch() || d->busy_ticks >= 2) continue;
    float w = challenge_weight(a, *d);
    CODES c;
    if (!attack_codes(a, *d, w, chosen != nullptr, &c)) continue;
    if (stops_clear_chance(a, *d)) *clear_chance = 1;
    int chosen_code = choose_code(a, *d, c, *clear_chance != 0);
    if (chosen_code == 0) continue;
    auto k = static_cast<int8_t>(chosen_code);
    int8_t t1 = 0;
    int8_t t2 = 0;
    int v = utils_random(d->challenge_strength(&k, &t1, &t2));
    if (attacker && attack_type == 17 && k != 41)
      v += utils_random(trunc_int(static_cast<float>(attacker->tick_rolls.pace) * d->effective.acceleration));
    if (attacker && attack_type == 18 && k != 41) v += attacker->tick_rolls.pace * attacker->tick_rolls.pace;
    bool eligible = v > 0 || in_own_area(*d) ||
                    (d->tick_rolls.decisions == 0 && utils_random(100) < d->tick_rolls.work_rate);
    if (!eligible || (chosen && v <= *value)) continue;
    chosen = d;
    *value = static_cast<int16_t>(v);
    *code = static_cast<uint8_t>(k);
    *first_ticks = t1;
    *second_ticks = t2;
  }
  if (chosen) chosen->spend_condition(0.0f, static_cast<int16_t>(static_cast<int8_t>(*code)));
  return chosen;
}
