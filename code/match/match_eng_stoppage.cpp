// A stoppage in full play: the move and the held offence cleared, then the match managers' turn
// (tired players noticed, each side's stance, time wasting by a side that protects a result,
// substitution checks, the added time announced near the end of each half, the stance turned into
// team and player instructions with its commentary, the touchline reactions of a watched match),
// and last the placement of the restart.
#include <cstring>

#include "code/database/db_people_records.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match/match_quick.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {

constexpr uint8_t NOBODY = 255;
// Ticks that must pass before a side announces another change of stance.
constexpr int ANNOUNCE_GAP = 165;
// Ticks between two substitution checks of a side.
constexpr int SUBSTITUTION_GAP = 55;
constexpr float TIRED_CONDITION = 6750.0f;
constexpr float RESET_MANAGER_VALUE = -1000.0f;
constexpr float PUSH_FORWARD_SCORE = 8500.0f;
// The player instructions the stances give: hold the shape, or push forward.
constexpr uint32_t PLAYER_HOLD_SHAPE = 0x400000;
constexpr uint32_t PLAYER_PUSH_FORWARD = 0x800000;
// Shapes too open for an attacking mentality.
constexpr const char* RIGID_SHAPES[] = {"3-4-3", "3-5-2 Attacking"};

// Stances (`team_approach`) as the match manager chooses them.
constexpr int STANCE_ALL_OUT = 1;
constexpr int STANCE_BALANCED = 2;
constexpr int STANCE_CAUTIOUS = 3;
constexpr int STANCE_PROTECT = 4;
constexpr int STANCE_EASE_OFF = 5;

// What step 4 of a stoppage found for one side.
struct STANCE_CHANGE {
  bool changed = false;
  int previous = 0;
};

// The side's match manager's view at a tactical change.
struct MANAGER_VIEW {
  const NON_PLAYER* record;  // null: the side has no manager's non-playing data
  int attacking;             // his attacking style
  int directness;
  bool flexible;  // the shape allows an attacking mentality
  bool scored;
  bool kick_off;
  bool announce;
  float value;  // the manager's value of the stance
};

bool flexible_shape(const MATCH_MANAGER& m) {
  const char* name = m.formation_name();
  for (const char* rigid : RIGID_SHAPES)
    if (std::strcmp(name, rigid) == 0) return false;
  return true;
}

// The stance's mentality (group A), counter-attack (group B) and men-behind-ball (group C).
struct INSTRUCTIONS {
  uint32_t mentality;
  uint32_t counter;
  uint32_t men_behind;
};

uint32_t cautious_counter(const MANAGER_VIEW& v) {
  if (!v.record) return TEAM_COUNTER_ATTACK_YES;
  return v.directness < (v.scored ? 13 : 10) ? TEAM_COUNTER_ATTACK_YES : TEAM_COUNTER_ATTACK_NO;
}

uint32_t balanced_mentality(const MANAGER_VIEW& v) {
  if (!v.record) return TEAM_MENTALITY_NORMAL;
  if (v.attacking > (v.scored ? 18 : 15) && v.flexible) return TEAM_MENTALITY_ATTACKING;
  if (v.attacking <= 5 && v.scored && v.value <= 1.0f) return TEAM_MENTALITY_DEFENSIVE;
  return TEAM_MENTALITY_NORMAL;
}

uint32_t ease_off_mentality(const MANAGER_VIEW& v) {
  if (!v.record) return TEAM_MENTALITY_NORMAL;
  if (v.attacking > 16 && v.flexible) return TEAM_MENTALITY_ATTACKING;
  return v.attacking > 12 ? TEAM_MENTALITY_NORMAL : TEAM_MENTALITY_DEFENSIVE;
}

INSTRUCTIONS stance_instructions(int stance, const MANAGER_VIEW& v) {
  switch (stance) {
    case STANCE_ALL_OUT: {
      bool attack = v.flexible && (!v.record || v.value >= 2.5f || v.attacking > 6);
      return {attack ? TEAM_MENTALITY_ATTACKING : TEAM_MENTALITY_NORMAL, TEAM_COUNTER_ATTACK_NO,
              TEAM_MEN_BEHIND_BALL_NO};
    }
    case STANCE_BALANCED: {
      uint32_t mentality = balanced_mentality(v);
      bool counter = mentality == TEAM_MENTALITY_DEFENSIVE && v.directness < (v.scored ? 7 : 4);
      return {mentality, counter ? TEAM_COUNTER_ATTACK_YES : TEAM_COUNTER_ATTACK_NO,
              TEAM_MEN_BEHIND_BALL_NO};
    }
    case STANCE_CAUTIOUS: {
      bool normal = v.record && v.attacking >= 17;
      return {normal ? TEAM_MENTALITY_NORMAL : TEAM_MENTALITY_DEFENSIVE, cautious_counter(v),
              TEAM_MEN_BEHIND_BALL_NO};
    }
    case STANCE_PROTECT: {
      bool normal = v.record && v.attacking > 18;
      return {normal ? TEAM_MENTALITY_NORMAL : TEAM_MENTALITY_DEFENSIVE, TEAM_COUNTER_ATTACK_NO,
              TEAM_MEN_BEHIND_BALL_YES};
    }
    default:
      return {ease_off_mentality(v), cautious_counter(v), TEAM_MEN_BEHIND_BALL_NO};
  }
}

// The commentary of a computer side's new stance: the event (0 none) and whether it counts as an
// announced change (which starts the side's quiet spell).
struct ANNOUNCEMENT {
  int event;
  bool counts;
};

ANNOUNCEMENT stance_announcement(int stance, int previous, const MANAGER_VIEW& v, bool ahead) {
  const bool was_attacking = previous == STANCE_ALL_OUT || previous == STANCE_BALANCED;
  switch (stance) {
    case STANCE_ALL_OUT:
      if (v.kick_off) return {8503, false};
      return v.announce ? ANNOUNCEMENT{8505, true} : ANNOUNCEMENT{0, false};
    case STANCE_BALANCED:
      if (v.kick_off) return {0, false};
      if (previous >= STANCE_CAUTIOUS && previous <= STANCE_EASE_OFF) return {8504, false};
      return previous == STANCE_ALL_OUT && v.announce ? ANNOUNCEMENT{8506, true} : ANNOUNCEMENT{0, false};
    case STANCE_CAUTIOUS:
    case STANCE_PROTECT:
      if (v.kick_off) return {stance == STANCE_CAUTIOUS ? 8502 : 8501, false};
      if (was_attacking && v.announce) return {ahead ? 8507 : 8509, true};
      return {0, false};
    default:
      return v.announce ? ANNOUNCEMENT{8508, true} : ANNOUNCEMENT{0, false};
  }
}

// The push-forward score of a player by his position class: SW +500, D -500 wide or -1000
// central, DM -300 central, M +1000, AM +2000.
float class_bonus(QUICK_CLASS c, bool wide) {
  switch (c) {
    case QUICK_SW: return 500.0f;
    case QUICK_D: return wide ? -500.0f : -1000.0f;
    case QUICK_DM: return wide ? 0.0f : -300.0f;
    case QUICK_M: return 1000.0f;
    case QUICK_AM: return 2000.0f;
    default: return 0.0f;
  }
}

}  // namespace

void KZ3_MATCH_ENGINE::stoppage() {
  pass_ticks = 0;
  pass_quality = 0;
  ball_state = 0;
  ball_roll = 0;
  build_up_value = 0;
  build_up_aux = 0;
  pass_receiver = last_passer = last_pass_receiver = nullptr;
  passer_in_flight = ball_chaser = nullptr;
  last_pass_arg_a = last_pass_arg_b = NOBODY;
  clear_held_offence();
  if (match_over_now) return;
  bool announce[MATCH_SIDES];
  for (int side = 0; side < MATCH_SIDES; ++side) {
    if (restart == RESTART_KICK_OFF) manager_values[side] = RESET_MANAGER_VALUE;
    announce[side] = restart == RESTART_KICK_OFF || clock - last_instruction_tick[side] > ANNOUNCE_GAP;
  }
  const int minute = clock / TICKS_PER_MINUTE;
  notice_tired_player(minute);
  STANCE_CHANGE stances[MATCH_SIDES];
  for (int side = 0; side < MATCH_SIDES; ++side) {
    if (restart == RESTART_PENALTY || match_over_now) continue;
    const int chosen = managers[side].choose_stance();
    if (chosen != team_approach[side] || clock <= 1) stances[side] = {true, team_approach[side]};
    team_approach[side] = static_cast<int8_t>(chosen);
  }
  waste_time();
  for (int side = 0; side < MATCH_SIDES; ++side) {
    if (side_under_human_control(side)) continue;
    if (utils_random(50) + 10 < minute && clock - last_change_tick[side] > SUBSTITUTION_GAP) {
      managers[side].replace_lost_player(0);
      last_change_tick[side] = clock;
      update_cohesion(side);
      assign_man_marking();
    }
  }
  announce_added_time(minute);
  for (int side = 0; side < MATCH_SIDES; ++side)
    if (!side_under_human_control(side) && stances[side].changed)
      change_tactics(side, stances[side].previous, announce[side]);
  if (viewed) touchline_reaction();
  place_restart();
}

void KZ3_MATCH_ENGINE::notice_tired_player(int minute) {
  if (minute <= 60 || utils_random(6) != 0) return;
  for (auto& squad : players) {
    for (MATCH_PLAYER& p : squad) {
      if (p.on_pitch() && p.condition < TIRED_CONDITION && p.tick_rolls.work_rate == 0) {
        raise_player_event(8655, &p, nullptr);
        return;
      }
    }
  }
}

// A side in a protecting stance takes its time over the restart: the clock runs on, part of it
// comes back as added time, and an all-out attacking opponent loses his temper over it.
void KZ3_MATCH_ENGINE::waste_time() {
  if (possession_side >= MATCH_SIDES) return;
  const int stance = team_approach[possession_side];
  if (stance != STANCE_CAUTIOUS && stance != STANCE_PROTECT) return;
  const int g = utils_random(10);
  clock = static_cast<int16_t>(clock + g);
  added_time = static_cast<int8_t>(added_time + utils_random(g / 2));
  const int other = other_side(possession_side);
  if (team_approach[other] != STANCE_ALL_OUT) return;
  const float factor = 1.0f + static_cast<float>(g / 9);
  for (MATCH_PLAYER& p : players[other])
    if (p.staff) p.scale_temper(factor);
}

void KZ3_MATCH_ENGINE::announce_added_time(int minute) {
  int half = -1;
  if (period_end == FIRST_HALF_END && minute >= 40 && minute <= 45) half = 0;
  if (period_end == SECOND_HALF_END && minute >= 85 && minute <= 90) half = 1;
  if (half < 0 || tactic_bytes[half]) return;
  const int minutes = added_time / TICKS_PER_MINUTE;
  // The player argument carries the side on the ball; the event names nobody.
  if (handler)
    handler->add_event(8641, this, static_cast<int8_t>(possession_side), 0, 0, 0, minutes > 2 ? minutes : 2);
  tactic_bytes[half] = 1;
}

void KZ3_MATCH_ENGINE::change_tactics(int side, int previous, bool announce) {
  const MATCH_MANAGER& m = managers[side];
  const int stance = team_approach[side];
  MANAGER_VIEW v{};
  v.record = m.manager_record;
  v.attacking = v.record ? v.record->attacking : 0;
  v.directness = v.record ? v.record->directness : 0;
  v.flexible = flexible_shape(m);
  v.scored = team_stats[side].goals >= 1;
  v.kick_off = clock <= 1;
  v.announce = announce;
  v.value = manager_values[side];
  FORMATION& f = formations[side];
  const INSTRUCTIONS set = stance_instructions(stance, v);
  f.set_team_instruction(set.mentality);
  f.set_team_instruction(set.counter);
  f.set_team_instruction(set.men_behind);
  const ANNOUNCEMENT a = stance_announcement(stance, previous, v, side_result(side, 0, nullptr) > 0);
  if (a.event) raise_team_event(a.event, side);
  if (a.counts) last_instruction_tick[side] = clock;
  if (stance == STANCE_ALL_OUT) {
    push_forward_attackers(side);
    return;
  }
  for (const MATCH_PLAYER& p : players[side])
    if (p.on_pitch()) f.set_player_instruction(p.formation_slot, PLAYER_HOLD_SHAPE, 0);
}

void KZ3_MATCH_ENGINE::push_forward_attackers(int side) {
  for (const MATCH_PLAYER& p : players[side]) {
    if (!p.on_pitch() || !p.player) continue;
    const int16_t flags = general_flags_of(p);
    const QUICK_CLASS c = quick_class_of(flags);
    if (c == QUICK_GK) continue;
    const PLAYER& r = *p.player;
    float score = static_cast<float>(10 * r.creativity + 10 * r.off_the_ball + 10 * r.finishing) + p.condition;
    score += class_bonus(c, (flags & (POSITION_LEFT | POSITION_RIGHT)) != 0);
    if (score > PUSH_FORWARD_SCORE) formations[side].set_player_instruction(p.formation_slot, PLAYER_PUSH_FORWARD, 0);
  }
}

void KZ3_MATCH_ENGINE::place_restart() {
  switch (restart) {
    case RESTART_NONE:
    case 1: return;
    case RESTART_THROW_IN: place_throw_in(); return;
    case RESTART_CORNER: place_corner(); return;
    case RESTART_GOAL_KICK: place_goal_kick(); return;
    case RESTART_PENALTY: place_penalty(); return;
    case RESTART_FREE_KICK:
    case RESTART_INDIRECT_FREE_KICK: place_free_kick(); return;
    case RESTART_KICK_OFF: place_kick_off(); return;
    default:
      ERROR_REPORT();
      fatal_exit();
  }
}
