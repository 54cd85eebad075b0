// The side's shape: the formation chosen and installed, the kick-off mentality, counter-attack and
// men-behind-ball instructions by the situation, and the re-organisation of a side during play.
#include <algorithm>
#include <cstring>

#include "code/comp/fixture.h"
#include "code/database/club_staff.h"
#include "code/managers/human_manager.h"
#include "code/match/match_eng.h"
#include "code/match_day/match_manager.h"
#include "code/match_day/match_manager_internal.h"
#include "code/selection/team_selection.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {

// Shapes in which an attacking mentality would leave the side too open.
bool open_shape(const FORMATION* formation) {
  if (!formation) return true;
  return std::strcmp(formation->name, "3-4-3") != 0 && std::strcmp(formation->name, "3-5-2 Attacking") != 0;
}

struct KICKOFF_INPUT {
  bool record = false;  // the manager has non-playing data
  int attacking = 0;    // his attacking style
  int directness = 0;
  float need = 0;       // the side's attack need
  int crowd = 0;
  bool open = true;
};

struct KICKOFF_CHOICE {
  uint32_t mentality;
  uint32_t counter_attack;
  uint32_t men_behind_ball;
};

uint32_t counter_by_directness(const KICKOFF_INPUT& in) {
  int limit = in.crowd == 0 ? 10 : 13;
  return in.directness < limit ? TEAM_COUNTER_ATTACK_YES : TEAM_COUNTER_ATTACK_NO;
}

KICKOFF_CHOICE kickoff_choice(int situation, const KICKOFF_INPUT& in) {
  const int a = in.attacking;
  KICKOFF_CHOICE c{TEAM_MENTALITY_NORMAL, TEAM_COUNTER_ATTACK_NO, TEAM_MEN_BEHIND_BALL_NO};
  switch (situation) {
    case SITUATION_ATTACK: {
      bool attack = ((!in.record || in.need >= 2.5f) && (in.open || in.need > 10)) ||
                    (in.record && in.need < 2.5f && a > 6 && in.open);
      c.mentality = attack ? TEAM_MENTALITY_ATTACKING : TEAM_MENTALITY_NORMAL;
      break;
    }
    case SITUATION_CAUTIOUS:
      c.mentality = in.record && a > 16 ? TEAM_MENTALITY_NORMAL : TEAM_MENTALITY_DEFENSIVE;
      c.counter_attack = in.record ? counter_by_directness(in) : TEAM_COUNTER_ATTACK_YES;
      break;
    case SITUATION_PROTECT: {
      c.mentality = in.record && a > 18 ? TEAM_MENTALITY_NORMAL : TEAM_MENTALITY_DEFENSIVE;
      bool bold = in.record && a > 12;
      c.counter_attack = bold ? counter_by_directness(in) : TEAM_COUNTER_ATTACK_NO;
      c.men_behind_ball = bold ? TEAM_MEN_BEHIND_BALL_NO : TEAM_MEN_BEHIND_BALL_YES;
      break;
    }
    case SITUATION_EASE_OFF:
      c.mentality = !in.record ? TEAM_MENTALITY_NORMAL
                    : a > 16   ? TEAM_MENTALITY_ATTACKING
                    : a > 12   ? TEAM_MENTALITY_NORMAL
                               : TEAM_MENTALITY_DEFENSIVE;
      c.counter_attack = in.record ? counter_by_directness(in) : TEAM_COUNTER_ATTACK_YES;
      break;
    default:
      if (in.record) {
        int limit = in.crowd == 0 ? 15 : 18;
        c.mentality = a > limit && in.open                          ? TEAM_MENTALITY_ATTACKING
                      : a > 5 || in.crowd == 0 || in.need > 1.0f ? TEAM_MENTALITY_NORMAL
                                                                    : TEAM_MENTALITY_DEFENSIVE;
      }
      c.counter_attack = c.mentality == TEAM_MENTALITY_DEFENSIVE && in.directness < 7
                             ? TEAM_COUNTER_ATTACK_YES
                             : TEAM_COUNTER_ATTACK_NO;
      break;
  }
  return c;
}

}  // namespace

void MATCH_MANAGER::set_kickoff_instructions() {
  int8_t situation = assess_situation();
  KICKOFF_INPUT in;
  in.record = manager_record != nullptr;
  if (manager_record) {
    in.attacking = manager_record->attacking;
    in.directness = manager_record->directness;
  }
  in.need = engine->attack_need[side];
  in.crowd = side_crowd_factor(*engine, side);
  in.open = open_shape(working_formation);
  KICKOFF_CHOICE c = kickoff_choice(situation, in);
  working_formation->set_team_instruction(c.mentality);
  working_formation->set_team_instruction(c.counter_attack);
  working_formation->set_team_instruction(c.men_behind_ball);
}

uint8_t MATCH_MANAGER::choose_formation(STAFF* const* candidates, int count, int32_t options,
                                        int mode) {
  if (!working_formation) {
    ERROR_REPORT();
    return 0;
  }
  int8_t situation = assess_situation();
  // Without the tactics store the side keeps the shape it has.
  if (!tactics_data) {
    set_team_instructions();
    return 0;
  }
  bool own_record = reserve_side != 0;
  FORMATION* chosen = nullptr;
  if (engine && engine->mode == MATCH_MODE_QUICK) {
    tactics_data->set_club_formation(club, utils_random(tactics_data->formation_count()), own_record);
    chosen = tactics_data->get_club_formation(club, own_record);
  } else if (mode == PICK_KEEP_SQUAD) {
    chosen = tactics_data->get_club_formation(club, own_record);
  } else if (away_with_option(2) && human_manager_table) {
    STAFF* boss = club_manager(club);
    human_manager_table->select_tactic_slot(false, club, boss);
    chosen = human_manager_table->active_tactic(boss);
  } else {
    int best = best_formation(candidates, count, options, situation);
    tactics_data->set_club_formation(club, best, own_record);
    chosen = tactics_data->get_club_formation(club, own_record);
  }
  // Without the formation the side keeps the shape it has.
  if (!chosen) {
    ERROR_REPORT();
  } else if (chosen != working_formation) {
    *working_formation = *chosen;
    if (engine) engine->note_lineup_change();
  }
  set_team_instructions();
  return 0;
}
