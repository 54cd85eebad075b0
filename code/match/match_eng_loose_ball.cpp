// After a challenge: the injuries it may cause to its two players. And a loose ball arriving in a
// zone: each side's best challenger meets the other, the referee looks for a foul on either, and
// otherwise the stronger one wins the ball (and, for a high ball, the header).
#include <algorithm>
#include <utility>

#include "code/match/match_actions.h"
#include "code/match/match_eng.h"
#include "code/match/match_foul.h"
#include "code/match/match_services.h"
#include "framework/utils.h"

namespace {

constexpr int NO_AREA = -1;

// One player's part in a challenge: his severity if hurt, his risk and the body area of an injury
// he carries.
struct AT_RISK {
  MATCH_PLAYER* p = nullptr;
  int code = 0;
  uint8_t severity = 0;
  float risk = 0.0f;
  int area = NO_AREA;
};

// The two players' severities, the first one's first: at most five draws each, in one run from
// the random table when it has them (every bound lies in 1..101); a bound of 0 draws nothing and
// gives 0, as utils_random(0) does.
struct SEVERITIES {
  uint8_t first = 0, second = 0;
};
SEVERITIES draw_severities() {
  SEVERITIES out;
  random_draws<RUN_BOUNDS::SMALL>(10, true, [&](auto draw) {
    auto upto = [&](int n) { return n > 0 ? draw(n) : 0; };
    auto severity = [&] {
      int s = upto(draw(102));
      if (s > 50 && draw(3) != 0) s = upto(draw(76));
      return static_cast<uint8_t>(s);
    };
    out.first = severity();
    out.second = severity();
  });
  return out;
}

// Written out where a challenge weighs its players, as every run does.
[[gnu::always_inline]] inline void assess_risk(AT_RISK& r) {
  MATCH_PLAYER& p = *r.p;
  float base = 4.0f;
  int type = match_services.current_injury_type(p.staff);
  if (type >= 0) {
    base = 6.0f;
    r.area = match_services.injury_body_area(type);
    if (utils_random(25) != 0) r.severity = static_cast<uint8_t>(2 * r.severity);  // a byte: wraps
  }
  r.risk = base * 10000.0f / std::max(1000.0f, 0.5f * p.condition + 5000.0f);
  int b = p.player ? p.player->injury_proneness : 10;
  r.risk *= b <= 10 ? 1.0f + 0.1f * static_cast<float>(b - 10) : 0.1f * static_cast<float>(b);
  int k = match_services.recurring_injury_count(p.staff);
  if (k > 0) r.risk *= std::min(3.0f, 1.5f + 0.5f * static_cast<float>(k));
}

bool hurt(float risk) { return utils_random(50000) < trunc_int(10.0f * risk); }

// The kind of an injury a player suffers alone: 1 (three draws in eleven), 3, 4, 2 or 5.
int lone_kind(int roll, bool flagged) {
  if (flagged) return roll <= 2 ? 1 : roll <= 5 ? 3 : roll <= 7 ? 4 : roll <= 9 ? 2 : 5;
  return roll == 0 || roll >= 9 ? 1 : roll <= 3 ? 3 : roll <= 5 ? 4 : roll <= 7 ? 2 : 5;
}

// The ball holder's risk from the other player's challenge, by its code.
void challenge_on_holder(AT_RISK& i, const AT_RISK& o) {
  float f;
  switch (o.code) {
    case 1: f = 1.0f / 28.0f; break;
    case 12: f = 1.0f / 11.0f; break;
    case 19:
    case 33:
    case 45:
    case 46: f = 0.1f; break;
    case 21: f = 1.0f / 15.0f; break;
    case 34:
      f = 0.125f;
      i.severity = static_cast<uint8_t>(trunc_int(1.1f * static_cast<float>(i.severity)));
      break;
    case 41: f = 0.125f; break;
    case 42: f = 0.02f; break;
    case 43: f = 0.0625f; break;
    case 44:
      f = 5.0f / 9.0f;
      i.severity = static_cast<uint8_t>(2 * i.severity);
      break;
    case 47:
      f = 10.0f / 21.0f;
      i.severity = static_cast<uint8_t>(2 * i.severity);
      break;
    default: f = 0.2f; break;
  }
  i.risk *= o.p->effective.strength * f;
}

// One player of the challenge hurt: the kind by what he did and who was there. True when the
// routine ends with him.
bool injure_in_challenge(KZ3_MATCH_ENGINE& e, AT_RISK& i, MATCH_PLAYER* o) {
  if (i.code == 5) {
    if (i.area == 6 || i.area == 9 || i.area == 10) {
      e.injure_player(i.area, i.severity, i.p, nullptr);
      return true;
    }
    int roll = utils_random(5);
    e.injure_player(roll <= 2 ? 9 : roll == 3 ? 6 : 10, i.severity, i.p, nullptr);
    return false;
  }
  if (e.ball_state == BALL_HIGH && o) {
    e.injure_player(11, i.severity, i.p, o);
    return false;
  }
  if (!o) {
    if (i.area >= 1 && i.area <= 5) {
      e.injure_player(i.area, i.severity, i.p, nullptr);
      return true;
    }
    e.injure_player(lone_kind(utils_random(11), false), i.severity, i.p, nullptr);
    return false;
  }
  if (i.area >= 1 && i.area <= 9) {
    e.injure_player(i.area, i.severity, i.p, o);
    return true;
  }
  e.injure_player(utils_random(9) + 1, i.severity, i.p, o);
  return false;
}

// ---- the loose ball ----

struct CONTENDER {
  MATCH_PLAYER* p = nullptr;
  int value = 0;  // adjusted by the way he faces
  uint8_t code = 0;
  int8_t first_ticks = 0;
  int8_t second_ticks = 0;
  uint8_t clear = 0;
};

CONTENDER side_challenger(KZ3_MATCH_ENGINE& e, int defending) {
  CONTENDER c;
  int16_t v = 0;
  c.p = e.get_opposition_challenge(nullptr, other_side(defending), ACTION_HEADER, &c.first_ticks,
                                   &c.second_ticks, &v, &c.code, &c.clear, 0);
  if (c.p) c.value = v + 2 * c.p->angle_to_ball_direction() - 360;
  return c;
}

enum TEST_RESULT { NO_FOUL, FOUL_HELD, FOUL_JUDGED };

// A foul the referee saw, judged now or held back for advantage.
struct CONTEST {
  KZ3_MATCH_ENGINE& e;
  int column, row;
  FOUL_CALL call;  // the foul judged now
};

TEST_RESULT hold(CONTEST& t, MATCH_PLAYER& fouler, MATCH_PLAYER* victim, int code, int level,
                 int foul_class, int severity) {
  t.e.hold_offence(code, &fouler, victim, 0, level, t.column, t.row, foul_class, severity);
  return FOUL_HELD;
}

TEST_RESULT judged(CONTEST& t, MATCH_PLAYER& fouler, MATCH_PLAYER* victim, int code, uint8_t level,
                   int severity, float factor) {
  if (level == 0) return NO_FOUL;
  t.call.offender = &fouler;
  t.call.victim = victim;
  t.call.level = level;
  t.call.severity = severity;
  t.call.action = code;
  t.call.column = t.column;
  t.call.row = t.row;
  t.call.temper_factor = factor;
  return FOUL_JUDGED;
}

// The challenge of one contender on the other.
TEST_RESULT challenge_test(CONTEST& t, const CONTENDER& f, const CONTENDER& v, bool first) {
  KZ3_MATCH_ENGINE& e = t.e;
  if (first) f.p->performance = static_cast<int16_t>(f.p->performance + 4);
  uint8_t foul_class = 0;
  int8_t severity = 0;
  uint8_t fall = 0;
  uint8_t level = e.official_challenge_foul(f.p, v.p, f.code, 255, &foul_class, &severity, &fall);
  if (first && e.viewed) {
    bool appeal = in_own_area(*f.p) && (is_rash_action(f.code) || fall || utils_random(f.p->mood) < -10);
    if (appeal && utils_random(3) != 0) e.raise_player_event(8552, f.p, v.p);
  }
  if (level == 0) return NO_FOUL;
  float distance = 10.0f * f.p->distance_to_goal() + 2.0f;
  if (utils_random(trunc_int(distance)) == 0 && !f.clear)
    return hold(t, *f.p, v.p, f.code, level, foul_class, severity);
  float factor = 1.0f;
  e.official_judge_foul(f.p, v.p, &level, foul_class, severity, 0, &factor, 0);
  return judged(t, *f.p, v.p, f.code, level, severity, factor);
}

// The contender's own action.
TEST_RESULT action_test(CONTEST& t, const CONTENDER& f) {
  KZ3_MATCH_ENGINE& e = t.e;
  uint8_t foul_class = 0;
  uint8_t severity = 0;
  uint8_t level = e.official_check_action(f.p, f.code, &foul_class, &severity);
  if (level == 0) return NO_FOUL;
  if (utils_random(10) == 0) return hold(t, *f.p, nullptr, f.code, level, foul_class, severity);
  float factor = 1.0f;
  e.official_judge_offence(f.p, &level, foul_class, severity, 0, &factor);
  return judged(t, *f.p, nullptr, f.code, level, severity, factor);
}

// The referee's tests in their order; true when a foul was judged now (in t.call).
bool foul_tests(CONTEST& t, const CONTENDER& first, const CONTENDER& second) {
  TEST_RESULT r = NO_FOUL;
  if (second.p) r = challenge_test(t, first, second, true);
  if (r == FOUL_JUDGED) return true;
  if (r == NO_FOUL && action_test(t, first) == FOUL_JUDGED) return true;
  if (!second.p) return false;
  r = challenge_test(t, second, first, false);
  if (r != NO_FOUL) return r == FOUL_JUDGED;
  return action_test(t, second) == FOUL_JUDGED;
}

int loose_ball_foul_event(int code) {
  switch (code) {
    case 1: return 8177;
    case 12: return 8180;
    case 21: return 8176;
    case 37: return 8168;
    case 46: return 8179;
    default: return 8169;
  }
}

void process_foul(KZ3_MATCH_ENGINE& e, const FOUL_CALL& call) {
  MATCH_PLAYER& f = *call.offender;
  e.raise_player_event(loose_ball_foul_event(call.action), &f, call.action == 37 ? nullptr : call.victim);
  int card = foul_card_event(call.level, call.severity);
  bool penalty = call.level != 7 && in_own_penalty_area(f.side, call.column, call.row);
  if (penalty && !card) {
    int appeal = utils_random(4);
    if (appeal < 2) e.raise_team_event(appeal == 0 ? 8425 : 8428, other_side(f.side));
  }
  foul_restart(e, call);
  foul_card_sequence(e, call, card, true);
  if (!penalty) e.raise_team_event(8057, other_side(f.side));
  foul_aftermath(e, call, penalty, call.victim, 7);
}

void header_commentary(KZ3_MATCH_ENGINE& e, MATCH_PLAYER& first, MATCH_PLAYER& second) {
  bool keeper = is_goalkeeper(second);
  if (static_cast<float>(utils_random(6)) + first.effective.jumping + 3.0f >= second.effective.jumping) {
    e.raise_player_event(keeper && utils_random(5) != 0 ? 8527 : 8029, &first, &second);
  } else {
    e.raise_player_event(8548, &first, &second);
  }
  ++first.aerial_duels;
  ++first.aerial_won;
  first.performance = static_cast<int16_t>(first.performance + 40);
  ++second.aerial_duels;
  second.performance = static_cast<int16_t>(second.performance - (keeper ? 600 : 10));
  if (first.in_last_ditch_position()) {
    ++first.key_aerials;
    first.performance = static_cast<int16_t>(first.performance + 300);
  }
}

MATCH_PLAYER* win_ball(KZ3_MATCH_ENGINE& e, const CONTENDER& first, const CONTENDER& second, int column, int row) {
  MATCH_PLAYER& w = *first.p;
  if (first.code == ACTION_KEEPER_CATCH) {
    int difference = second.p ? first.value - second.value : first.value + 17;
    return match_services.gather_ball(&w, difference) ? &w : nullptr;
  }
  if (second.p) header_commentary(e, w, *second.p);
  w.current_action = static_cast<int16_t>(first.code);
  bool looks_back = w.tick_rolls.anticipation * w.tick_rolls.agility <= utils_random(200) &&
                    w.distance_to_goal() >= 2.0f && !e.run_ahead_clear(w, 0);
  if (looks_back) {
    w.face_towards(column, row, e.pass_from_col, e.pass_from_row);
  } else {
    w.face_towards(column, row, 4, w.side == 0 ? std::min(row + 3, PITCH_ROWS - 1) : std::max(row - 3, 0));
  }
  w.gain_possession();
  w.set_confidence(first.value - second.value - 225);
  if (second.p) second.p->add_busy_ticks(first.first_ticks);
  match_services.act(&w);
  return &w;
}

// The first player's risk alone, as a run (or any action with the flag) carries it.
void lone_risk(KZ3_MATCH_ENGINE& e, const AT_RISK& first) {
  if (!hurt(first.risk)) return;
  int kind = first.area >= 1 && first.area <= 5 ? first.area : lone_kind(utils_random(11), true);
  e.injure_player(kind, first.severity, first.p, nullptr);
}

// Each player's risk from the challenge, the first player's first; the routine ends with the
// first one an injury ends it with.
[[gnu::noinline]] void challenge_risks(KZ3_MATCH_ENGINE& e, AT_RISK& first, AT_RISK& second) {
  for (auto [i, o] : {std::pair{&first, &second}, std::pair{&second, &first}}) {
    if (!i->p) continue;
    if (i->p == e.ball_holder && o->p) challenge_on_holder(*i, *o);
    if (i->code == 5) i->risk *= 10.0f / std::max(2.0f, i->p->effective.agility);
    if (hurt(i->risk) && injure_in_challenge(e, *i, o->p)) return;
  }
}

}  // namespace

// The two severities are drawn and both risks weighed before anything else: every challenge
// (and every run) draws them. The rarer paths stand in their own routines, out of the way of
// the runs' common one.
void KZ3_MATCH_ENGINE::record_challenge(MATCH_PLAYER* p1, int c1, MATCH_PLAYER* p2, int c2, int flag) {
  const SEVERITIES severities = draw_severities();
  AT_RISK first{p1, c1, severities.first};
  AT_RISK second{p2, c2, severities.second};
  if (p1) assess_risk(first);
  if (p2) assess_risk(second);
  if (p1 && p1->condition < 4000.0f) {
    injure_player(-1, 0, p1, nullptr);
    return;
  }
  if (flag) {
    if (p1) lone_risk(*this, first);
    return;
  }
  challenge_risks(*this, first, second);
}

MATCH_PLAYER* KZ3_MATCH_ENGINE::contest_loose_ball(int column, int row) {
  if (column < 0 || column >= PITCH_COLUMNS || row < 0 || row >= PITCH_ROWS) {
    ball_col = static_cast<int8_t>(column);
    ball_row = static_cast<int8_t>(row);
    ball_out(last_touch_side);
    return nullptr;
  }
  // The challengers are those of the zone the ball arrives in.
  ball_col = static_cast<int8_t>(column);
  ball_row = static_cast<int8_t>(row);
  CONTENDER home = side_challenger(*this, 0);
  CONTENDER away = side_challenger(*this, 1);
  const bool home_first = home.value > away.value;
  const CONTENDER& first = home_first ? home : away;
  const CONTENDER& second = home_first ? away : home;
  if (!first.p) {
    ball_chaser = nullptr;
    return nullptr;
  }
  record_challenge(first.p, first.code, second.p, second.code, 0);
  CONTEST t{*this, column, row, {}};
  if (foul_tests(t, first, second)) {
    process_foul(*this, t.call);
    return nullptr;
  }
  return win_ball(*this, first, second, column, row);
}
