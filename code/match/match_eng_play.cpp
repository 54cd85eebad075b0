// The play loop. In quick mode one call plays the whole match. In full mode each call runs rounds
// until its clock steps are used up or a break, the end or an abandonment comes: the judged
// bookings and the shoot-out kicks first, then the kick-off, the stoppage's booking check, the
// advantage, the restart, the clock step with its period check, the loose ball, the possession
// counters, the performance drift, the lines, the zone duties, the marking and every player's
// action in the tick's order.
#include "code/comp/fixture.h"
#include "code/database/game_services.h"
#include "code/database/club_staff.h"
#include "code/managers/human_manager.h"
#include "code/match/match_actions.h"
#include "code/match/match_check_mode.h"
#include "code/match/match_eng.h"
#include "code/match/match_services.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {

constexpr uint32_t TEAM_COUNTER_ATTACK = 0x1000;
constexpr int REPEATS_BEFORE_INDEX = 22;
constexpr int ORDER_ENTRIES = 45;

// A reserve side of a club its human manager runs, when he leaves the reserves' matters to others:
// its selection for the match is emptied.
void clear_reserve_selections(KZ3_MATCH_ENGINE& e) {
  for (int side = 0; side < MATCH_SIDES; ++side) {
    const CLUB* club = e.side_club(side);
    if (!club || e.side_first_team(side) || !human_controls_club(club, 1, 1)) continue;
    const STAFF* manager = club_manager(club);
    if (human_manager_table && human_manager_table->controls_reserve_team(manager)) continue;
    match_services.clear_reserve_squad(club);
  }
}

uint8_t end_of_play(KZ3_MATCH_ENGINE& e) {
  match_services.write_player_notes(&e);
  clear_reserve_selections(e);
  match_services.referee_marks(&e);
  e.final_result = PLAY_OVER;
  return PLAY_OVER;
}

uint8_t play_quick(KZ3_MATCH_ENGINE& e) {
  e.quick_simulate();
  e.choose_man_of_the_match();
  return end_of_play(e);
}

uint8_t full_time(KZ3_MATCH_ENGINE& e) {
  e.choose_man_of_the_match();
  FIXTURE& f = *e.fixture;
  if (f.home_aggregate != FIXTURE_NOT_PLAYED) {
    bool extra_time = f.home_extra_time != FIXTURE_NOT_PLAYED;
    f.home_aggregate = static_cast<uint8_t>(f.home_aggregate + (extra_time ? f.home_extra_time : f.home_goals));
    f.away_aggregate = static_cast<uint8_t>(f.away_aggregate + (extra_time ? f.away_extra_time : f.away_goals));
  }
  if (f.comp_id != SIMULATED_COMP) match_services.record_formation_result(&f);
  if (e.shootout_state == SHOOT_OUT_LONG_DUE || e.shootout_state == SHOOT_OUT_PENALTIES_DUE) {
    e.clock = static_cast<int16_t>(e.clock / 30 * 30);
    e.raise_team_event(e.shootout_state == SHOOT_OUT_LONG_DUE ? 8195 : 8194, 0);
    return PLAY_BREAK;
  }
  return end_of_play(e);
}

uint8_t abandon(KZ3_MATCH_ENGINE& e) {
  e.fixture->home_goals = FIXTURE_ABANDONED;
  e.team_stats[0].goals = e.team_stats[1].goals = FIXTURE_ABANDONED;
  e.restart = RESTART_NONE;
  e.raise_team_event(8571, 0);
  e.final_result = PLAY_ABANDONED;
  return PLAY_ABANDONED;
}

// Time lost at a stoppage: up to 9 ticks, of which about 40 % come back as added time.
void clock_jump(KZ3_MATCH_ENGINE& e) {
  int x = utils_random(10);
  e.clock = static_cast<int16_t>(e.clock + x);
  e.added_time = static_cast<int8_t>(e.added_time + utils_random(static_cast<int>(static_cast<float>(x) * 0.8f)));
}

// A player drawn at random for the booking check of a stoppage; null when none was drawn.
MATCH_PLAYER* booking_draw(KZ3_MATCH_ENGINE& e) {
  for (int n = 0; n < 20; ++n) {
    int side = utils_random(2);
    MATCH_PLAYER& p = e.players[side][utils_random(MATCH_SQUAD)];
    if (p.on_pitch()) return &p;
    if (p.misconduct_chance(1, nullptr)) return nullptr;
  }
  return nullptr;
}

bool in_ball_zone(const KZ3_MATCH_ENGINE& e, const MATCH_PLAYER& p) {
  return p.zone_column == e.ball_col && p.zone_row == e.ball_row && p.zone_slot >= 0;
}

// The stoppage places the players for the restart. A restart its placement left without anybody
// on the ball: the possession side's taker stands on the ball and sets off towards the opposing
// penalty area.
void take_restart(KZ3_MATCH_ENGINE& e) {
  e.stoppage();
  if (e.mode != MATCH_MODE_FULL || e.match_over_now || e.restart == RESTART_NONE || e.ball_holder) return;
  MATCH_PLAYER* taker = e.choose_restart_taker(e.possession_side, e.restart, nullptr);
  if (!taker) return;
  taker->set_zone(e.ball_col, e.ball_row);
  taker->set_confidence(200);
  taker->gain_possession();
  taker->move_to(4, taker->side == 0 ? 10 : 1, 4, 0, 0);
}

// Who defends the ball's zone: each side's nearest player (busy ones too outside its own penalty
// area) and whether its goalkeeper is the nearest.
void zone_duty(KZ3_MATCH_ENGINE& e) {
  for (int side = 0; side < MATCH_SIDES; ++side) {
    bool own_area = e.ball_area_end() == (side == 0 ? 1 : -1);
    e.active_defender[side] = e.nearest_player(side, e.ball_col, e.ball_row, !own_area);
    MATCH_PLAYER* keeper = e.get_goalkeeper(side);
    e.keeper_on_duty[side] = keeper && e.is_nearest(*keeper, e.ball_col, e.ball_row);
  }
  e.side_marker[0] = e.side_marker[1] = 255;
  e.duty_col = e.ball_col;
  e.duty_row = e.ball_row;
}

void on_pitch_each(KZ3_MATCH_ENGINE& e, void (MATCH_PLAYER::*step)()) {
  for (auto& side : e.players)
    for (MATCH_PLAYER& p : side)
      if (p.on_pitch()) (p.*step)();
}

// A pass whose countdown has ended: received, or contested where it lands.
void pass_in_flight(KZ3_MATCH_ENGINE& e) {
  if (e.pass_ticks > 0) {
    --e.pass_ticks;
    if (e.pass_ticks == 0 && e.ball_state == BALL_HIGH && !e.pass_receiver) {
      match_services.contest_loose_ball(&e, e.pass_target_col, e.pass_target_row);
      return;
    }
  }
  MATCH_PLAYER* r = e.pass_receiver;
  if (e.pass_ticks != 0 || !r) return;
  auto receive = [&e](MATCH_PLAYER* p) {
    match_services.receive_pass(p, e.pass_quality, e.pass_from_col, e.pass_from_row);
  };
  if (in_ball_zone(e, *r)) {
    receive(r);
    return;
  }
  if (r != e.ball_chaser || r->busy_ticks != 0 || !r->tick_rolls.anticipation || !r->tick_rolls.movement) return;
  e.pass_ticks = 1;
  match_services.move_with_team_ball(r, 1);
  e.pass_ticks = 0;
  if (e.pass_receiver == r && in_ball_zone(e, *r)) receive(r);
}

bool play_stopped(const KZ3_MATCH_ENGINE& e) { return e.restart != RESTART_NONE || e.match_over_now; }

// A running player may make the players after him in the order hesitate.
bool hesitation(const MATCH_PLAYER& p) {
  float quality;
  if (p.current_action == ACTION_DRIBBLE) {
    quality = p.effective.acceleration;
  } else if (p.current_action == ACTION_DRIBBLE_AT_PACE) {
    quality = p.effective.pace;
  } else {
    return false;
  }
  return utils_random(static_cast<int>(2010.0f - 100.0f * quality)) == 0;
}

void action_loop(KZ3_MATCH_ENGINE& e) {
  bool stop = false;
  for (int i = 0; i < e.order_count && i < ORDER_ENTRIES; ++i) {
    MATCH_PLAYER* p = e.order[i];
    if (!p) continue;
    if (p->side != e.possession_side && p->marking_target) continue;
    if (!stop || p->tick_rolls.pace > utils_random(10)) match_services.act(p);
    if (hesitation(*p)) stop = true;
    if (play_stopped(e)) {
      clock_jump(e);
      if (e.injury_pending) e.deal_with_injuries();
      return;
    }
    pass_in_flight(e);
    if (play_stopped(e)) {
      clock_jump(e);
      return;
    }
    bool again = p->current_action == ACTION_WAIT_FOR_BALL || p->current_action == ACTION_HOLD_POSITION;
    if (again && i < REPEATS_BEFORE_INDEX && e.order_count < ORDER_ENTRIES) e.order[e.order_count++] = p;
    e.refresh_defensive_lines();
    if (e.ball_col != e.duty_col || e.ball_row != e.duty_row) zone_duty(e);
  }
}

// Each side's manager judges the match after every clock step of full play.
void judge_situations(KZ3_MATCH_ENGINE& e) {
  if (match_check_kept() && !e.kept_places_hold()) match_check_failed("the engine's kept places");
  for (int side = 0; side < MATCH_SIDES; ++side) e.situation[side] = e.managers[side].assess_situation();
}

// Steps 9 to 17 of a round: open play after the clock.
void open_play(KZ3_MATCH_ENGINE& e) {
  if (e.restart == RESTART_NONE) {
    e.roll_ball();
    if (e.restart != RESTART_NONE) {
      clock_jump(e);
      return;
    }
  }
  if (e.ball_holder && e.last_pass_receiver != e.ball_holder) {
    e.last_pass_receiver = nullptr;
    e.last_passer = nullptr;
  }
  e.update_possession(e.possession_side, e.viewed);
  on_pitch_each(e, &MATCH_PLAYER::update_performance);
  e.update_defensive_lines();
  e.find_line_players();
  e.draw_acting_order();
  zone_duty(e);
  for (int side = 0; side < MATCH_SIDES; ++side)
    if (e.formations[side].team_instructions & TEAM_COUNTER_ATTACK) e.check_counter_attack(side);
  for (int i = 0; i < e.order_count && i < ORDER_ENTRIES; ++i) {
    MATCH_PLAYER* p = e.order[i];
    if (!p) continue;
    p->order_slot = static_cast<int8_t>(i);
    p->tracker_count = 0;
    p->marking_target = nullptr;
  }
  match_services.assign_marking(&e);
  action_loop(e);
}

}  // namespace

uint8_t KZ3_MATCH_ENGINE::play(int8_t steps_in) {
  if (final_result) return final_result;
  if (!fixture) {
    ERROR_REPORT();
    return PLAY_OVER;
  }
  // Between calls a user may have changed his side; the places are kept only while play runs.
  note_lineup_change();
  struct KEEPING {
    uint8_t& kept;
    explicit KEEPING(uint8_t& k) : kept(k) { kept = 1; }
    ~KEEPING() { kept = 0; }
    KEEPING(const KEEPING&) = delete;
    KEEPING& operator=(const KEEPING&) = delete;
  } keeping(places_kept);
  // A signed count: -1 runs on for 255 clock steps before it comes back to 0.
  auto steps = static_cast<uint8_t>(steps_in);
  while (steps != 0) {
    if (mode == MATCH_MODE_QUICK) return play_quick(*this);
    if (booking_state == 1) {
      judge_offence_queue(nullptr);
      --steps;
      continue;
    }
    if (shootout_state >= 1 && shootout_state <= SHOOT_OUT_LAST_STATE) {
      match_services.shootout_kick(this);
      if (shootout_state == 0) return end_of_play(*this);
      --steps;
      continue;
    }
    if (!kickoff_announced && restart == RESTART_KICK_OFF && !match_over_now) {
      raise_team_event(clock > 1 ? 8052 : 8495, possession_side);
      kickoff_announced = 1;
      continue;
    }
    if (restart != RESTART_NONE && !booking_state && !match_over_now) {
      if (MATCH_PLAYER* drawn = booking_draw(*this)) {
        judge_offence_queue(drawn);
        if (booking_state == 1) continue;
      }
    }
    if (booking_state == 2) booking_state = 0;
    if (match_services.play_advantage(this)) continue;
    if (!match_over_now && restart != RESTART_NONE) {
      take_restart(*this);
      if (mode == MATCH_MODE_QUICK) return play_quick(*this);
    }
    ++tick_delay;
    if (tick_delay >= 1 || match_over_now) {
      --steps;
      if (abandon_minute != NO_ABANDONMENT && clock > abandon_minute * TICKS_PER_MINUTE) return abandon(*this);
      if (viewed) update_team_stats(990);
      ++clock;
      tick_delay = 0;
      switch (period_completed()) {
        case 0:
          on_pitch_each(*this, &MATCH_PLAYER::tick_update);
          judge_situations(*this);
          break;
        case 1:
        case 2:
        case 3: return PLAY_BREAK;
        case 4: return full_time(*this);
        default:
          ERROR_REPORT();
          fatal_exit();
      }
    }
    open_play(*this);
  }
  return PLAY_GOES_ON;
}
