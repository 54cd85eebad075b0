// The commentary around a shot beyond its bare outcome: the special remarks about the players, the
// pressure the shooter was under and who closed him down or marked him, the goalkeeper's part,
// how a goal came about and who made it, milestones, what the goal means for the score (with the
// temper it costs the other side), the side's story in the press, and the crowd of a club whose
// nation asks for it. The shot hands over at each of its points (SHOT_COMMENTARY).
//
// Choices this file makes where the rules leave them open:
// - a scorer with two or more markers and no pressers, none of whom met him at the shot, gets
//   event 8643 (the scorer with the first marker) on the same terms as the one-marker remark 8642;
// - the pressers named are the two strongest of the opponents closing the shooter down as he
//   shot (MATCH_SHOT::presser_list); a remark that names a presser the engine did not rank (too
//   weak to count) becomes the plain remark on the pressure (8498).
#include <initializer_list>

#include "code/database/db_people_records.h"
#include "code/database/people_names.h"
#include "code/match/match_events.h"
#include "code/match/match_foul.h"
#include "code/match/match_named_people.h"
#include "code/match/match_services.h"
#include "code/match/match_shot.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

namespace {

using CHAIN = std::initializer_list<int>;
const CHAIN SHOOTER_SPECIALS = {8606, 8625, 8626, 8631};
const CHAIN DEFENDER_SPECIALS = {8607, 8608, 8624, 8627, 8628, 8629};
const CHAIN SCORER_SPECIALS = {8607, 8608, 8609, 8624, 8627, 8628, 8629};

constexpr int LONG_BUILD_UP = 1680;
constexpr int UNDER_PRESSURE_MOVE = -135;
constexpr int16_t GOOD_PERFORMANCE = 6750;
constexpr int16_t FINE_PERFORMANCE = 7250;

// The shot as its commentary sees it.
struct VIEW {
  KZ3_MATCH_ENGINE& e;
  const MATCH_SHOT& s;
  MATCH_PLAYER& shooter;
  int now;  // the current minute
};

bool open_play(const VIEW& v) { return v.s.mode == SHOT_OPEN_PLAY || v.s.mode == SHOT_ADVANTAGE; }
bool deflected(const VIEW& v) { return v.s.deflection == SHOT_DEFLECTED; }
int personal(const MATCH_PLAYER* p, uint8_t STAFF::*value) { return p && p->staff ? p->staff->*value : 0; }

// The first special of the chain that applies to the player, raised naming him.
bool special(KZ3_MATCH_ENGINE& e, MATCH_PLAYER* p, CHAIN chain) {
  if (!p) return false;
  for (int id : chain) {
    if (p->special_event_applies(id)) {
      e.raise_player_event(id, p, nullptr);
      return true;
    }
  }
  return false;
}

// The marker who failed to stop a quiet shooter late on: 8646 when he is the presser named.
void marker_test(const VIEW& v, MATCH_PLAYER* marker, const MATCH_PLAYER* presser) {
  const MATCH_SHOT& s = v.s;
  const MATCH_PLAYER& p = v.shooter;
  if (!marker || s.kind == SHOT_PENALTY || s.kind == SHOT_FREE_KICK || s.mode != SHOT_OPEN_PLAY) return;
  if (p.goals || p.assists || p.key_passes || p.shots >= 5 || p.shots_on_target >= 2) return;
  if (s.minute <= utils_random(20) + 65) return;
  if (p.performance >= FINE_PERFORMANCE || marker->performance <= GOOD_PERFORMANCE) return;
  if (p.motivation >= 1 && utils_random(p.motivation) != 0) return;
  if (marker == presser) v.e.raise_player_event(8646, &v.shooter, marker);
}

// How the closing-down commentary treats a shooter with markers: as anybody (plain), with the
// marker test in place of the pressers' events (markers), or with it after a quiet presser
// special (test after).
enum CLOSING { CLOSING_PLAIN, CLOSING_MARKERS, CLOSING_TEST_AFTER };

void closing_down_words(const VIEW& v, int g, CLOSING kind) {
  const MATCH_SHOT& s = v.s;
  if (s.move_saved >= UNDER_PRESSURE_MOVE || s.kind == SHOT_LOB) return;
  const int n = s.pressers;
  if (utils_random(n * n + g) == 0) return;
  MATCH_PLAYER* const* p = s.presser_list;
  MATCH_PLAYER* marker = kind != CLOSING_PLAIN ? v.e.first_marker(v.shooter) : nullptr;
  const bool test_instead = kind == CLOSING_MARKERS && marker;
  if (n == 1 && p[0]) {
    if (test_instead) {
      marker_test(v, marker, p[0]);
    } else {
      v.e.raise_player_event(8532, &v.shooter, p[0]);
    }
    const bool said = special(v.e, p[0], DEFENDER_SPECIALS);
    if (kind == CLOSING_TEST_AFTER && marker && !said) marker_test(v, marker, p[0]);
  } else if (n == 2 && p[1] && utils_random(2) == 0) {
    if (test_instead) {
      marker_test(v, marker, p[1]);
    } else {
      v.e.raise_player_event(8533, p[0], p[1]);
    }
    if (!special(v.e, p[0], DEFENDER_SPECIALS)) special(v.e, p[1], DEFENDER_SPECIALS);
  } else {
    v.e.raise_player_event(8498, &v.shooter, nullptr);
  }
}

void save_specials(const VIEW& v) {
  for (int id : {8609, 8610})
    if (v.shooter.special_event_applies(id)) v.e.raise_player_event(id, &v.shooter, nullptr);
}

// A shot under pressure that a free team-mate could have finished: 8669 for a selfish shooter.
void pressure_miss(const VIEW& v) {
  const MATCH_PLAYER& p = v.shooter;
  MATCH_PLAYER* f = v.e.free_team_mate(p);
  if (f && p.player && p.player->teamwork < 10 && personal(&p, &STAFF::professionalism) < utils_random(6) + 10 &&
      personal(f, &STAFF::professionalism) < 10 && utils_random(personal(f, &STAFF::professionalism)) == 0) {
    v.e.raise_player_event(8669, &v.shooter, f);
  } else {
    v.e.raise_player_event(8222, &v.shooter, nullptr);
  }
}

void weak_shot(const VIEW& v) {
  const MATCH_SHOT& s = v.s;
  MATCH_PLAYER& p = v.shooter;
  if (!open_play(v)) return;
  if (s.pressure && !deflected(v)) {
    pressure_miss(v);
  } else if (v.e.build_up_value > LONG_BUILD_UP) {
    if (s.kind == SHOT_LOB && s.move_saved >= UNDER_PRESSURE_MOVE && s.pressers == 0) {
      v.e.raise_player_event(8602, &p, nullptr);
    } else if (s.kind != SHOT_LOB && s.move_saved < UNDER_PRESSURE_MOVE) {
      closing_down_words(v, 4, CLOSING_MARKERS);
    }
    v.e.raise_player_event(8223, &p, nullptr);
  } else if (p.shot_strength >= 351) {
    if (p.goals == 2 && v.now >= 51) {
      v.e.raise_player_event(8159, &p, nullptr, 2);
    } else {
      v.e.raise_player_event(8158, &p, nullptr, p.goals);
    }
    special(v.e, &p, SHOOTER_SPECIALS);
  } else if (p.shot_strength >= 251) {
    v.e.raise_player_event(8158, &p, nullptr, p.goals);
    if (!special(v.e, &p, SHOOTER_SPECIALS)) marker_test(v, v.e.first_marker(p), s.presser_list[0]);
  } else {
    closing_down_words(v, 4, CLOSING_TEST_AFTER);
  }
  save_specials(v);
}

bool keeper_spilled(const MATCH_SHOT& s) { return s.spilled && s.situation == 0 && keeper_in_goal(s.keeper); }

void wide_shot(const VIEW& v) {
  const MATCH_SHOT& s = v.s;
  MATCH_PLAYER& p = v.shooter;
  if (!open_play(v)) return;
  if (s.pressure && !deflected(v)) {
    v.e.raise_player_event(8222, &p, nullptr);
    closing_down_words(v, 4, CLOSING_PLAIN);
  } else if (v.e.build_up_value > LONG_BUILD_UP) {
    closing_down_words(v, 4, CLOSING_PLAIN);
    v.e.raise_player_event(8223, &p, nullptr);
  } else if (p.shot_strength > (s.kind == SHOT_LOB ? 175 : 350)) {
    v.e.raise_player_event(p.goals == 2 ? 8159 : 8157, &p, nullptr, p.goals);
    special(v.e, &p, SHOOTER_SPECIALS);
  } else if (p.shot_strength > 250 || s.kind == SHOT_LOB) {
    v.e.raise_player_event(8157, &p, nullptr, p.goals);
    special(v.e, &p, SHOOTER_SPECIALS);
  } else {
    if (s.outcome >= 8 && keeper_spilled(s)) v.e.raise_player_event(8405, s.keeper, nullptr);
    closing_down_words(v, 4, CLOSING_PLAIN);
  }
}

void near_miss(const VIEW& v) {
  const MATCH_SHOT& s = v.s;
  if (!open_play(v)) return;
  if (s.pressure && !deflected(v)) {
    v.e.raise_player_event(8224, &v.shooter, nullptr);
  } else if (!s.pressure && !deflected(v) && s.yards >= 25 && v.shooter.shot_strength < 50) {
    v.e.raise_player_event(8094, &v.shooter, nullptr, s.yards);
  }
  if (keeper_spilled(s)) v.e.raise_player_event(8405, s.keeper, nullptr);
}

void keeper_remark(const VIEW& v) {
  const MATCH_SHOT& s = v.s;
  if (s.kind == SHOT_PENALTY || s.kind == SHOT_LOB || s.spilled) return;
  if (utils_random(50) != 0 || s.situation != 0 || !keeper_in_goal(s.keeper)) return;
  v.e.raise_player_event(s.kind == SHOT_CHIP ? 8658 : 8406, s.keeper, nullptr);
}

void held_shot(const VIEW& v) {
  const int threshold = 300 + (v.s.great_keeper ? 400 : 0) + (v.s.good_keeper ? 200 : 0);
  if (v.shooter.shot_strength > threshold || v.s.kind == SHOT_LOB)
    v.e.raise_player_event(8157, &v.shooter, nullptr, v.shooter.goals);
  closing_down_words(v, 3, CLOSING_PLAIN);
}

// ---- goals ----

void trailing_remark(const VIEW& v) {
  const int determination = personal(&v.shooter, &STAFF::determination);
  if (v.e.side_trailing(v.shooter.side) && determination > utils_random(10) + 14)
    v.e.raise_player_event(8638, &v.shooter, nullptr);
}

// The marker beaten by the scorer's jump or pace, or a side that had it coming.
void beaten_marker(const VIEW& v, MATCH_PLAYER& m) {
  const MATCH_SHOT& s = v.s;
  MATCH_PLAYER& p = v.shooter;
  if (!s.challenger || !p.player || !m.player || p.performance <= GOOD_PERFORMANCE ||
      m.performance >= FINE_PERFORMANCE || s.challenger != &m)
    return;
  const int jumping = p.player->jumping;
  const int pace = p.player->pace;
  const int action = s.entry_action;
  if ((s.kind == SHOT_HEADER || s.kind == SHOT_FIRST_TIME) && jumping > 10 && jumping > m.player->jumping + 3) {
    v.e.raise_player_event(8644, &p, &m);
  } else if ((action == 112 || action == 106 || action == 105 || action == 18) && pace > 10 && pace > m.player->pace + 3) {
    v.e.raise_player_event(8645, &p, &m);
  } else if (v.now > 60 && p.opponent_goals() == 0 && p.own_goals() == 1) {
    const TEAM_STATS& t = v.e.team_stats[p.side];
    if (t.shots > 4 && t.possession[4] > 65 && t.possession[3] > 55) v.e.raise_player_event(8663, &p, &p);
  }
}

void marked_scorer(const VIEW& v, int markers) {
  const MATCH_SHOT& s = v.s;
  MATCH_PLAYER& p = v.shooter;
  MATCH_PLAYER* m = v.e.first_marker(p);
  if (!m) return;
  if (s.pressers > 0) {
    beaten_marker(v, *m);
    return;
  }
  if (s.challenger || m->current_action == 110 || m->performance >= GOOD_PERFORMANCE ||
      p.performance <= GOOD_PERFORMANCE || v.now <= 15)
    return;
  v.e.raise_player_event(markers == 1 ? 8642 : 8643, &p, m);
}

bool midfield_flags(int16_t flags) { return (flags & (POSITION_MIDFIELDER | POSITION_ATTACKING_MIDFIELDER)) != 0; }

void provider_words(const VIEW& v, MATCH_PLAYER& q) {
  const int16_t flags = q.get_position_flags();
  const int kind = v.e.last_shot_value;
  const bool cross = kind == 94 || kind == 6 || kind == 7 || kind == 8;
  if (q.plays_wide()) {
    if (!(flags & (POSITION_DEFENSIVE_MIDFIELDER | POSITION_MIDFIELDER | POSITION_ATTACKING_MIDFIELDER)) || !cross ||
        q.performance <= GOOD_PERFORMANCE)
      return;
    if (q.key_passes > 1 && q.assists > 1 && q.passes > 10) {
      v.e.raise_player_event(8648, &q, nullptr);
    } else if (q.passes > 10 && q.key_passes > 1 && q.tick_rolls.vision != 0) {
      v.e.raise_player_event(8650, &q, nullptr);
    }
    return;
  }
  if (midfield_flags(flags) && q.passes_completed > 10 && q.performance > GOOD_PERFORMANCE && q.key_passes > 1 &&
      q.passes > 10 && utils_random(2) == 0 && q.tick_rolls.vision != 0)
    v.e.raise_player_event(8649, &q, nullptr);
}

// The goalkeeper who let in too many: angry at his defence (8659) or losing heart (8660).
void beaten_keeper(const VIEW& v) {
  const MATCH_SHOT& s = v.s;
  MATCH_PLAYER* k = s.keeper;
  if (s.spilled || s.situation != 0 || !keeper_in_goal(k) || !k->player) return;
  const int q = k->goals_conceded;
  const int aggression = k->player->aggression;
  const int motivation = v.shooter.motivation;
  if (aggression + q > utils_random(10) + 5 && personal(k, &STAFF::ambition) + q > utils_random(10) + 5 &&
      utils_random(q) != 0 && motivation + q > utils_random(10) + 1) {
    v.e.raise_player_event(8659, k, nullptr);
  } else if (aggression < 10 && personal(k, &STAFF::ambition) < q + 10 &&
             personal(k, &STAFF::pressure) < utils_random(5) + 2 * q + 4 && q > 1 && utils_random(q) != 0 &&
             motivation < utils_random(5) + 1) {
    v.e.raise_player_event(8660, k, nullptr);
  }
}

void provider_events(const VIEW& v) {
  MATCH_PLAYER& p = v.shooter;
  const int markers = v.e.count_markers(p);
  if (v.s.kind != SHOT_FREE_KICK && markers > 0) {
    marked_scorer(v, markers);
    return;
  }
  const int16_t flags = p.get_position_flags();
  if (midfield_flags(flags) && !p.plays_wide() && p.performance > GOOD_PERFORMANCE && p.shots_on_target > 1) {
    v.e.raise_player_event(8647, &p, nullptr);
  } else if (v.e.last_pass_receiver == &p && v.e.last_passer) {
    provider_words(v, *v.e.last_passer);
  } else {
    beaten_keeper(v);
  }
}

bool favourite_scorer(const MATCH_PLAYER& p) { return person_surname_equals(p.staff, FAVOURITE_SCORER_SURNAME); }

void goal_description(const VIEW& v) {
  const MATCH_SHOT& s = v.s;
  KZ3_MATCH_ENGINE& e = v.e;
  MATCH_PLAYER& p = v.shooter;
  if (s.kind == SHOT_PENALTY) return;
  if (s.pressure && !deflected(v)) {
    e.raise_player_event(8218, &p, nullptr);
    trailing_remark(v);
  } else if (e.build_up_aux > 1400) {
    e.raise_player_event(e.build_up_value > LONG_BUILD_UP ? 8211 : e.build_up_value > 1080 ? 8213 : 8219, &p, nullptr);
    p.change_form(static_cast<int8_t>(utils_random(8)));
    trailing_remark(v);
  } else if (s.pressure) {
    e.raise_player_event(8220, &p, nullptr);
    if (e.deflector) e.raise_player_event(s.mode == SHOT_OPEN_PLAY ? 8141 : 8442, e.deflector, nullptr);
    p.change_form(static_cast<int8_t>(utils_random(6)));
  } else if (e.build_up_aux > 900) {
    e.raise_player_event(e.build_up_value > 1080 ? 8214 : 8216, &p, nullptr);
    p.change_form(static_cast<int8_t>(utils_random(6)));
  } else if (e.build_up_value > LONG_BUILD_UP) {
    e.raise_player_event(8217, &p, nullptr);
    p.change_form(static_cast<int8_t>(utils_random(4)));
  } else if (deflected(v)) {
    if (e.deflector) e.raise_player_event(8141, e.deflector, nullptr);
  } else {
    e.raise_player_event(8140, &p, nullptr);
    if (e.viewed && utils_random(3) != 0 && favourite_scorer(p)) e.raise_player_event(8556, &p, nullptr);
    provider_events(v);
  }
}

// ---- milestones ----

void milestone(const VIEW& v) {
  int32_t value = 0;
  if (int id = goal_milestone(v.shooter, &value)) v.e.raise_player_event(id, &v.shooter, nullptr, value);
  special(v.e, &v.shooter, SCORER_SPECIALS);
}

// ---- the score ----

void score_events(const VIEW& v) {
  const MATCH_SHOT& s = v.s;
  goal_score_remark(v.e, {v.shooter.side, s.own, s.opp, s.away_flag, s.has_aggregate, s.is_leg_three});
}

// ---- the side ----

struct TEAM_SPECIAL {
  int id;
  bool scorers;  // asked for the scorer's side, else the other side
};
const TEAM_SPECIAL TEAM_SPECIALS[] = {{8611, true},  {8612, true},  {8613, true},  {8614, false}, {8615, false},
                                      {8616, false}, {8617, false}, {8618, true},  {8619, true},  {8620, false},
                                      {8621, true},  {8622, false}, {8623, false}};

void team_special(const VIEW& v) {
  if (v.s.mode != SHOT_OPEN_PLAY) return;
  const int side = v.shooter.side;
  for (const TEAM_SPECIAL& t : TEAM_SPECIALS) {
    const int asked = t.scorers ? side : other_side(side);
    int32_t value = 0;
    if (!v.e.team_special_allowed(static_cast<uint8_t>(asked), static_cast<int16_t>(t.id), &value)) continue;
    v.e.raise_team_event(t.id, asked, t.id >= 8619 ? value : 0);
    return;
  }
}

// The crowd of a club whose nation asks for it (crowd_heard).
void club_nation(const VIEW& v) {
  const MATCH_SHOT& s = v.s;
  if (s.mode != SHOT_OPEN_PLAY) return;
  const int side = v.shooter.side;
  if (!crowd_heard(v.e, side)) return;
  const int d = s.own - s.opp;
  if (d > utils_random(5) + 2 && utils_random(2) == 0) {
    v.e.raise_team_event(8471, side);
  } else if ((s.own == s.opp || s.own == s.opp + 1 || s.away_flag) && utils_random_margin(v.now, 50) > 0) {
    v.e.raise_team_event(8470, side);
  }
}

}  // namespace

void match_shot_commentary(const MATCH_SHOT& s, int rule) {
  if (!s.shooter || !s.shooter->engine) return;
  KZ3_MATCH_ENGINE& e = *s.shooter->engine;
  const VIEW v{e, s, *s.shooter, e.clock / TICKS_PER_MINUTE};
  switch (rule) {
    case SHOT_SHOOTER_SPECIAL: special(e, s.shooter, SHOOTER_SPECIALS); return;
    case SHOT_KEEPER_SPECIAL: special(e, s.keeper, DEFENDER_SPECIALS); return;
    case SHOT_SAVE_SPECIALS: save_specials(v); return;
    case SHOT_WEAK: weak_shot(v); return;
    case SHOT_WIDE: wide_shot(v); return;
    case SHOT_NEAR_MISS: near_miss(v); return;
    case SHOT_KEEPER_REMARK: keeper_remark(v); return;
    case SHOT_HELD: held_shot(v); return;
    case SHOT_GOAL: goal_description(v); return;
    case SHOT_MILESTONE: milestone(v); return;
    case SHOT_SCORE: score_events(v); return;
    case SHOT_TEAM_SPECIAL: team_special(v); return;
    case SHOT_CLUB_NATION: club_nation(v); return;
    default: return;
  }
}
