// Players leaving and joining the pitch: dismissals and injuries, a team-mate taking over an
// empty slot, the goalkeeper found again, substitutes coming on, the offences judged at a
// stoppage, and the man of the match. The in-match manager makes the changes of a side the
// computer runs; a side its human manager runs is left as it stands.
#include "code/comp/fixture.h"
#include "code/database/club_staff.h"
#include "code/managers/human_manager.h"
#include "code/match/match_actions.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match/match_services.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

namespace {

int other(int side) { return 1 - side; }

bool is_keeper_slot(const MATCH_PLAYER& p) { return p.get_position_flags() == POSITION_GOALKEEPER; }


// The score of a team-mate for an empty slot: forwards first, then attacking midfielders, then
// midfielders, wide players before central ones.
int takeover_score(int flags) {
  int score = -5000;
  if (flags & POSITION_FORWARD) {
    score = 70000;
  } else if (flags & POSITION_ATTACKING_MIDFIELDER) {
    score = 50000;
  } else if (flags & POSITION_MIDFIELDER) {
    score = 15000;
  }
  if (flags & (POSITION_LEFT | POSITION_RIGHT)) score += 5000;
  return score;
}

bool defensive(int flags) {
  return flags & (POSITION_GOALKEEPER | POSITION_SWEEPER | POSITION_DEFENDER);
}

}  // namespace

uint8_t KZ3_MATCH_ENGINE::capped_minute() const {
  int minute = clock / TICKS_PER_MINUTE;
  int cap = period_end == FIRST_HALF_END        ? 45
            : period_end == SECOND_HALF_END     ? 90
            : period_end == EXTRA_FIRST_HALF_END ? 105
            : period_end == EXTRA_SECOND_HALF_END ? 120
                                                  : minute;
  return static_cast<uint8_t>(minute > cap ? cap : minute);
}

void KZ3_MATCH_ENGINE::raise_player_event(int id, const MATCH_PLAYER* first,
                                          const MATCH_PLAYER* second, int32_t value) {
  // Without a handler (it could not be made) there is no commentary to raise.
  if (!handler) return;
  handler->add_event(static_cast<int16_t>(id), this, first ? first->squad_index : -1,
                     first ? static_cast<int8_t>(first->side) : -1,
                     second ? second->squad_index : -1, second ? static_cast<int8_t>(second->side) : -1,
                     value);
}

void KZ3_MATCH_ENGINE::raise_team_event(int id, int side, int32_t value) {
  if (!handler) return;
  handler->add_event(static_cast<int16_t>(id), this, -1, static_cast<int8_t>(side), -1, -1, value);
}

bool KZ3_MATCH_ENGINE::side_under_human_control(int side) const {
  const MATCH_MANAGER& m = managers[side];
  STAFF* manager = m.manager;
  // A human manager's record holds his state: 1 while he plays (0 free, 5 being created).
  if (staff_human_index(manager) < 0 || manager->record_state != 1) return false;
  if (human_manager_table && human_manager_table->is_on_holiday(manager)) return false;
  return !m.reserve_side || (m.club && club_is_national_side(m.club)) ||
         (human_manager_table && human_manager_table->controls_reserve_team(manager));
}

void KZ3_MATCH_ENGINE::clear_goalkeeper(int side) { goalkeeper[side] = nullptr; }

namespace {

// The computer's answer to a side left without a player: the shape re-chosen, a new captain when
// the old one is gone, the goalkeeper found again.
void reshape_side(KZ3_MATCH_ENGINE& e, int side, bool captain_gone) {
  MATCH_MANAGER& manager = e.managers[side];
  manager.reorganise_team();
  if (captain_gone) {
    match_services.set_captain(e.side_club(side), manager.choose_new_captain(),
                               !e.side_first_team(side));
  }
  e.clear_goalkeeper(side);
  e.get_goalkeeper(side);
}

// Whether the tactics' captain of the side is off the pitch (or is the player given).
bool captain_lost(KZ3_MATCH_ENGINE& e, int side, const MATCH_PLAYER* player) {
  int slot = match_services.captain_slot(e.side_club(side), !e.side_first_team(side), true);
  if (slot < 0 || slot >= MATCH_SQUAD) return false;
  const MATCH_PLAYER& captain = e.players[side][slot];
  return player ? &captain == player : !captain.on_pitch();
}

}  // namespace

void KZ3_MATCH_ENGINE::player_lost(MATCH_PLAYER& player, int kind) {
  note_lineup_change();
  int side = player.side;
  if (kind == 0) {
    ++player.red_cards;
    player.minute_sent_off = capped_minute();
    remove_player_from_pitch(player, -3);
  }
  bool was_keeper = is_keeper_slot(player);
  player.formation_slot = SLOT_SENT_OFF;
  count_players_on_pitch(side);  // a replacement from the bench only takes his place
  bool full = mode == MATCH_MODE_FULL;
  if (full && side_under_human_control(side)) return;
  if (offence_count != 0) return;
  MATCH_MANAGER& manager = managers[side];
  if (manager.substitutes_left > 0 && was_keeper) {
    manager.replace_lost_player(1);
    if (full) last_change_tick[side] = clock;
  } else if (full) {
    manager.reorganise_team();
    manager.replace_lost_player(0);
    if (captain_lost(*this, side, &player)) {
      match_services.set_captain(side_club(side), manager.choose_new_captain(),
                                 !side_first_team(side));
    }
    clear_goalkeeper(side);
    get_goalkeeper(side);
    last_change_tick[side] = clock;
  }
  update_cohesion(side);
  assign_man_marking();
}

void KZ3_MATCH_ENGINE::remove_player_from_pitch(MATCH_PLAYER& player, int mode_in) {
  if (player.formation_slot < 0) return;
  note_lineup_change();
  zone_leave(player);
  MATCH_PLAYER* target = player.marking_target;
  if (target && target->is_tracked_by(&player)) {
    target->remove_tracker(&player);
    player.marking_target = nullptr;
  }
  for (int i = 0; i < player.tracker_count && i < 3; ++i) {
    if (player.trackers[i] && player.trackers[i]->marking_target == &player)
      player.trackers[i]->marking_target = nullptr;
    player.trackers[i] = nullptr;
  }
  player.tracker_count = 0;
  int side = player.side;
  bool cached_keeper = &player == goalkeeper[0] || &player == goalkeeper[1];
  if (mode_in == -1 || (mode_in != -3 && !cached_keeper)) return;
  int flags = player.get_position_flags();
  if (flags & (POSITION_FORWARD | POSITION_ATTACKING_MIDFIELDER)) return;
  if (side_under_human_control(side)) return;
  MATCH_PLAYER* chosen = nullptr;
  int best = 0;
  for (MATCH_PLAYER& mate : players[side]) {
    if (&mate == &player || !mate.on_pitch()) continue;
    int mate_flags = mate.get_position_flags();
    if (chosen && defensive(mate_flags)) continue;
    int score = takeover_score(mate_flags);
    if (!chosen || score > best) {
      chosen = &mate;
      best = score;
    }
  }
  if (!chosen) {
    ERROR_REPORT();
    fatal_exit();
  }
  chosen->formation_slot = player.formation_slot;
  if (flags == POSITION_GOALKEEPER) goalkeeper[side] = chosen;
}

namespace {

// The first player in a keeper's slot, and the keeper injured off whom no substitute replaced.
void find_keeper(KZ3_MATCH_ENGINE& e, int side) {
  MATCH_PLAYER*& cached = e.goalkeeper[side];
  if (cached && cached->formation_slot < 0) cached = nullptr;
  if (cached) return;
  MATCH_PLAYER* injured_keeper = nullptr;
  for (MATCH_PLAYER& p : e.players[side]) {
    if (!cached && p.on_pitch() && is_keeper_slot(p)) cached = &p;
    if (!injured_keeper && p.formation_slot == SLOT_INJURED && !p.substituted &&
        p.get_previous_position_flags() == POSITION_GOALKEEPER)
      injured_keeper = &p;
  }
  if (cached) return;
  for (MATCH_PLAYER& p : e.players[side]) {
    if (p.on_pitch()) {
      cached = &p;
      break;
    }
  }
  if (!cached) return;
  e.note_lineup_change();
  const PACKED<POSITION_FLAGS>* positions = e.general_positions[side];
  auto keeper_position = [&](int slot) {
    return positions && slot >= 0 && slot < FORMATION_SLOTS && positions[slot] == POSITION_GOALKEEPER;
  };
  if (injured_keeper) {
    int keeper_slot = injured_keeper->previous_slot;
    injured_keeper->previous_slot = cached->formation_slot;
    if (keeper_position(keeper_slot)) cached->formation_slot = static_cast<int8_t>(keeper_slot);
  } else if (keeper_position(0)) {
    cached->formation_slot = 0;
  }
}

}  // namespace

MATCH_PLAYER* KZ3_MATCH_ENGINE::get_goalkeeper(int side) {
  for (int s = 0; s < MATCH_SIDES; ++s) find_keeper(*this, s);
  return goalkeeper[side];
}

void KZ3_MATCH_ENGINE::bring_on_player(MATCH_PLAYER& player) { zone_enter(player, 8, 6); }

void KZ3_MATCH_ENGINE::deal_with_injuries() {
  note_lineup_change();
  bool counted[MATCH_SIDES] = {};
  for (int side = 0; side < MATCH_SIDES; ++side) {
    for (MATCH_PLAYER& p : players[side]) {
      if (!(p.on_pitch() || p.formation_slot == SLOT_SENT_OFF) || !p.injury_noticed) continue;
      if (p.injured) {
        if (p.on_pitch()) {
          raise_player_event(8022, &p, nullptr);
          remove_player_from_pitch(p, managers[side].substitutes_left > 0 ? -1 : -2);
          p.previous_slot = p.formation_slot;
          p.formation_slot = SLOT_INJURED;
        } else {
          raise_player_event(8023, &p, nullptr);
          remove_player_from_pitch(p, 0);
        }
        p.minute_injured = capped_minute();
      } else if (utils_random(4) == 0 || p.hurt_by) {
        raise_player_event(8024, &p, nullptr);
      }
      if (p.hurt_by) raise_player_event(8438, &p, p.hurt_by);
      p.injury_noticed = 0;
      counted[side] = true;
    }
  }
  for (int side = 0; side < MATCH_SIDES; ++side) {
    if (!counted[side]) continue;
    if (!side_under_human_control(side)) {
      if (managers[side].substitutes_left > 0) {
        managers[side].replace_lost_player(0);
      } else {
        reshape_side(*this, side, captain_lost(*this, side, nullptr));
      }
      last_change_tick[side] = clock;
    }
    update_cohesion(side);
    assign_man_marking();
  }
  injury_pending = 0;
}

namespace {

int card_event(int result) {
  switch (result) {
    case 2: return 8185;
    case 3: return 8183;
    case 4: return 8184;
    default: return 0;
  }
}

bool sends_off(int result) { return result == 3 || result == 4; }

}  // namespace

void KZ3_MATCH_ENGINE::judge_offence_queue(MATCH_PLAYER* player) {
  if (player) {
    player->check_misconduct(0);
    if (offence_count > 0) booking_state = 1;
    return;
  }
  for (int i = 0; i < offence_count && i < 22; ++i) {
    OFFENCE_RECORD& offence = offence_queue[i];
    MATCH_PLAYER* offender = offence.offender;
    if (!offender) continue;
    int side = offender->side;
    float factor = 1.0f;
    int result = match_services.judge_foul(&official, offender, offence.victim, offence.value,
                                           offence.severity, &factor);
    // A rash action's offence only counts when it sends the player off.
    if (is_rash_action(offence.action)) {
      if (sends_off(result)) player_lost(*offender, 0);
      continue;
    }
    int event = card_event(result);
    // A goalkeeper sent off stays noted when a team-mate is sent off after him in the same queue.
    if (sends_off(result) && is_keeper_slot(*offender)) keeper_sent_off[side] = 1;
    if (!event && utils_random(7) + 2 < offence.severity && offender->on_pitch()) event = 8458;
    if (event) {
      if (utils_random_margin(offence.severity, 20) > 0) {
        if (handler) handler->add_event(8437, this, 0, static_cast<int8_t>(other(side)), -1, -1, 0);
      }
      raise_player_event(8457, offender, nullptr);
      raise_player_event(event, offender, nullptr);
      if (utils_random(9) == 0) {
        raise_team_event(8415, side);
        if (utils_random(3) == 0) raise_team_event(8416, side);
      }
      if (result >= 3 && result <= 6) {
        offender->incident_flag = 1;
        if (utils_random(7) == 0) raise_player_event(8409, offender, nullptr);
      }
    }
    apply_temper_factor(*offender, factor);
    offender->start_incident(sends_off(result) ? 1 : 0);
    if (sends_off(result)) player_lost(*offender, 0);
  }
  offence_count = 0;
  for (int side = 0; side < MATCH_SIDES; ++side) {
    if (!keeper_sent_off[side] || side_under_human_control(side)) continue;
    if (managers[side].substitutes_left > 0) {
      managers[side].replace_lost_player(1);
    } else {
      reshape_side(*this, side, true);
    }
    last_change_tick[side] = clock;
    update_cohesion(side);
    assign_man_marking();
  }
  keeper_sent_off[0] = keeper_sent_off[1] = 0;
  booking_state = 2;
}

void KZ3_MATCH_ENGINE::choose_man_of_the_match() {
  int n = FORMATION_SLOTS + (fixture ? (fixture->match_word & 0x0F) : 0);
  const MATCH_PLAYER* best = nullptr;
  int16_t best_f = 0;
  int best_g = 0;
  for (int side = 0; side < MATCH_SIDES; ++side) {
    for (int i = 0; i < n && i < MATCH_SQUAD; ++i) {
      const MATCH_PLAYER& p = players[side][i];
      if (!p.staff || !(p.on_pitch() || p.minute_on != MINUTE_NONE)) continue;
      // 16-bit arithmetic: a large sum wraps as the stored value does.
      auto f = static_cast<int16_t>(p.performance + 250 * p.goals + 125 * p.assists +
                                    50 * p.key_passes + 35 * p.shots_on_target);
      int g = static_cast<int>(static_cast<float>(p.performance) * 0.001f);
      if (!best || (f > best_f && g >= best_g)) {
        best = &p;
        best_f = f;
        best_g = g;
      }
    }
  }
  if (best) man_of_the_match = best->staff->id;
}
