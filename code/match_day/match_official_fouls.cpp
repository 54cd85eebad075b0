// The referee's decisions during play: his starting score, whether a challenge is a foul (by the
// kind of challenge, his harshness and his tolerance of a side's fouls), whether a player's own
// action is an offence, the cards for fouls and offences, and offside.
#include <algorithm>
#include <cmath>

#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/database/db_people_records.h"
#include "code/match/match_eng.h"
#include "code/match/match_pl_bytes.h"
#include "code/match_day/match_official.h"
#include "framework/utils.h"

namespace {

// A referee of middling harshness gives about one tackle in two as a foul, and waves away all but
// about one in a hundred inside the offender's own penalty area, so a match sees 20-odd fouls and
// a penalty in three or four matches. A foul's severity beats a draw of this to be cautioned.
constexpr float TACKLE_SEEN = 2.0f;
constexpr float TACKLE_IN_AREA_WAVED = 100.0f;
constexpr int CAUTION_SEVERITY = 16;
// A player already cautioned has his foul's severity cut by a draw below this less the referee's
// strictness, divided by the step: referees think twice before a second card, so that few
// players are sent off for two cautions.
constexpr int CAUTIONED_LENIENCY = 41;
constexpr int CAUTIONED_LENIENCY_STEP = 1;

constexpr uint8_t FOUL = 1;
constexpr uint8_t FOUL_INDIRECT = 7;
constexpr int CONTEXT_PASS = 108;
constexpr int REASON_GRAVE = 9;

bool in_either_area(const MATCH_PLAYER& p) { return p.in_penalty_area(0) || p.in_penalty_area(1); }

int minute_of(const KZ3_MATCH_ENGINE* e) { return e ? e->clock / TICKS_PER_MINUTE : 0; }

bool in_shootout(const KZ3_MATCH_ENGINE* e) { return e && e->shootout_state != 0; }

bool friendly_match(const KZ3_MATCH_ENGINE* e) {
  return e && e->fixture && FRIENDLY::is_friendly_comp(e->fixture->comp);
}

// The crowd's sway on the side: the home crowd for the home side, the other factor for the away.
int crowd_of_side(const KZ3_MATCH_ENGINE& e, int side) {
  return static_cast<int8_t>(side == 0 ? e.crowd_factor : e.home_factor);
}

// The card bias by strictness.
int card_bias(int s) {
  if (s >= 20) return 2;
  if (s >= 18) return 1;
  if (s >= 10) return 0;
  if (s >= 5) return -1;
  if (s >= 3) return -2;
  return -3;
}

// The made-the-most bonus of a foul by the victim's personal attribute 7 (A and B of the table).
int made_the_most_bonus(int p, bool large) {
  if (p <= 1) return large ? 5 : 3;
  if (p <= 5) return large ? 3 : 2;
  if (p <= 9) return 1;
  return 0;
}

// How one kind of challenge is judged: the offender's temper lost before the test, the test, the
// severity rand(fouls + extra) [+ rand(5)] [+ bias] + constant, the class and result, the minute
// before which the severity is redrawn below itself, and the made-the-most bonus (0 none, 1 A,
// 2 B).
enum TEST_KIND : uint8_t { RARE, USUAL, USUAL_FLOOR, SPECIAL };
struct KIND_RULE {
  int16_t kind;
  int16_t temper;
  TEST_KIND test;
  int16_t n;
  int16_t floor;
  int8_t extra;
  bool rand5;
  bool bias;
  int8_t constant;
  uint8_t foul_class;
  uint8_t result;
  int8_t early;
  uint8_t bonus;
};
constexpr KIND_RULE KIND_RULES[] = {
    {1, 0, RARE, 10000, 0, 0, false, false, 1, 4, FOUL, 10, 0},
    {12, 0, RARE, 150, 0, 0, false, false, 1, 4, FOUL_INDIRECT, 0, 0},
    {19, 0, SPECIAL, 75, 0, 0, true, true, 0, 7, FOUL, 0, 1},
    {33, 0, SPECIAL, 75, 0, 0, true, true, 0, 7, FOUL, 0, 1},
    {34, 0, SPECIAL, 75, 0, 0, true, true, 0, 7, FOUL, 0, 1},
    {21, 0, SPECIAL, 150, 0, 0, false, false, 1, 4, FOUL, 15, 0},
    {56, 0, SPECIAL, 150, 0, 0, false, false, 1, 4, FOUL, 15, 0},
    {35, 0, RARE, 150, 0, 0, false, false, 1, 4, FOUL, 0, 0},
    {36, 0, RARE, 150, 0, 0, false, false, 1, 4, FOUL, 0, 2},
    {41, 0, RARE, 100, 0, 0, false, false, 2, 7, FOUL, 10, 0},
    {42, 4, USUAL, 6, 0, 0, false, false, 4, 4, FOUL, 10, 0},
    {43, 3, USUAL, 14, 0, 0, false, false, 3, 4, FOUL_INDIRECT, 15, 0},
    {44, 12, USUAL_FLOOR, 10, 50, 20, false, true, 9, 10, FOUL, 0, 2},
    {45, 4, SPECIAL, 20, 0, 0, false, true, 4, 7, FOUL, 6, 0},
    {46, 1, SPECIAL, 6, 0, 0, false, true, 1, 4, FOUL, 10, 0},
    {47, 9, USUAL_FLOOR, 10, 100, 0, false, true, 9, 5, FOUL, 0, 1},
    {48, 100, USUAL, 500, 0, 0, false, true, 20, 11, FOUL, 0, 0},
    {49, 200, USUAL, 1000, 0, 10, false, true, 20, 11, FOUL, 0, 0},
    {50, 60, USUAL, 1000, 0, 0, false, true, 18, 11, FOUL, 0, 0},
    {95, 12, USUAL, 10, 0, 7, false, true, 3, 5, FOUL, 0, 0},
    {96, 25, USUAL, 20, 0, 20, false, true, 9, 5, FOUL, 0, 1},
    {97, 25, USUAL, 2, 0, 0, false, true, 20, 5, FOUL, 0, 0},
};

const KIND_RULE* kind_rule(int kind) {
  for (const KIND_RULE& r : KIND_RULES)
    if (r.kind == kind) return &r;
  return nullptr;
}

bool injury_class(int kind) {
  return kind == 37 || (kind >= 42 && kind <= 50) || kind == 96 || kind == 97;
}

// The challenge's own test (before the penalty-area exception of kind 45); `exception` is set
// when the offender's own area cancels it.
bool foul_test(const KIND_RULE& r, float g, const MATCH_PLAYER& offender, const MATCH_PLAYER& victim,
               int context, bool made_most, bool* exception) {
  *exception = false;
  switch (r.test) {
    case RARE: return utils_random(trunc_int(r.n / g)) == 0;
    case USUAL: return utils_random(trunc_int(r.n * g)) != 0;
    case USUAL_FLOOR: return utils_random(trunc_int(std::max(r.n * g, static_cast<float>(r.floor)))) != 0;
    case SPECIAL: break;
  }
  switch (r.kind) {
    case 19:
    case 33:
    case 34: {
      bool seen = utils_random(trunc_int(TACKLE_SEEN / g)) == 0 ||
                  (context == CONTEXT_PASS && utils_random(made_most ? 2 : 6) == 0);
      return seen && !(in_own_area(offender) && utils_random(trunc_int(TACKLE_IN_AREA_WAVED / g)) != 0);
    }
    case 21:
    case 56:
      return utils_random(trunc_int(150.0f / g)) == 0 || (is_goalkeeper(victim) && utils_random(5) == 0);
    case 45: {
      bool foul = utils_random(trunc_int(20.0f * g)) != 0;
      if (foul && in_own_area(offender) && utils_random(18) != 0) *exception = true;
      return foul && !*exception;
    }
    default:  // 46
      return utils_random(trunc_int(6.0f * g)) != 0 || (is_goalkeeper(victim) && utils_random(100) != 0);
  }
}

// The caution's cost to his performance: 225 up to the 45th minute, less and less after it.
int caution_cost(const KZ3_MATCH_ENGINE* e) {
  int minute = minute_of(e);
  float m = minute <= 45 ? 1.0f : 45.0f / static_cast<float>(minute);
  return trunc_int(-225.0f * m);
}

// A caution: a second one sends him off. The reason goes with the card.
void caution(MATCH_PLAYER& p, uint8_t* result, float* impact, int reason) {
  if (p.cautions) {
    ++p.cautions;
    *result = 3;
    *impact = 3.5f;
    p.second_card_reason = static_cast<uint8_t>(reason);
  } else {
    p.cautions = 1;
    *result = 2;
    *impact = 2.0f;
    p.first_card_reason = static_cast<uint8_t>(reason);
  }
}

void dismissal_reason(MATCH_PLAYER& p, int reason) {
  (p.cautions ? p.second_card_reason : p.first_card_reason) = static_cast<uint8_t>(reason);
}

void count_side_foul(KZ3_MATCH_ENGINE* e, const MATCH_PLAYER& p) {
  if (e && p.side < MATCH_SIDES) ++e->team_stats[p.side].fouls;
}

}  // namespace

void MATCH_OFFICIAL::setup(KZ3_MATCH_ENGINE* match, OFFICIAL* record) {
  engine = match;
  official = record;
  if (!record) {
    score = 5000;
    return;
  }
  int a = record->field_30;
  static constexpr int16_t STARTS[] = {7750, 7250, 6750, 6250, 5750};
  static constexpr int LIMITS[] = {350, 300, 250, 200, 150};
  for (int i = 0; i < 5; ++i) {
    if (a > utils_random(LIMITS[i])) {
      score = STARTS[i];
      return;
    }
  }
  score = 5250;
}

float MATCH_OFFICIAL::harshness(const MATCH_PLAYER& offender, int* severity, bool made_most, int* bias) {
  float g = 1.0f;
  int k = 0;
  if (official && engine) {
    int s = official_attribute(official, 2);
    int t = official_attribute(official, 4);
    float base = s > 10 ? static_cast<float>(s) * 0.1f : static_cast<float>(s - 10) * 0.05f + 1.0f;
    g = base + static_cast<float>(crowd_of_side(*engine, offender.side)) / (static_cast<float>(t) * 0.5f + 3.0f);
    if (offender.cautions) *severity -= utils_random(CAUTIONED_LENIENCY - s) / CAUTIONED_LENIENCY_STEP;
    if (made_most) g *= 1.5f - static_cast<float>(utils_random(official_attribute(official, 5))) * 0.05f;
    k = card_bias(s);
    if (offender.side < MATCH_SIDES && engine->team_stats[offender.side].fouls > t + 5) {
      score = static_cast<int16_t>(score - 150);
      ++k;
      g *= static_cast<float>(6 - utils_random(4)) * 0.1f + 1.0f;
    }
  }
  if (friendly_match(engine)) --k;
  *bias = k;
  return std::clamp(g, 0.1f, 10.0f);
}

uint8_t MATCH_OFFICIAL::judge_challenge(MATCH_PLAYER* offender, MATCH_PLAYER* victim, int kind,
                                        int context, uint8_t* foul_class, int8_t* severity_out,
                                        uint8_t* made_the_most) {
  *severity_out = 0;
  *made_the_most = 0;
  if (!engine || !offender || !victim || engine->advantage_pending()) return 0;
  if (official && utils_random(official_attribute(official, 5) + 15) == 0) {
    score = static_cast<int16_t>(score - 250);
    return 0;
  }
  score = static_cast<int16_t>(score + 175);
  bool area = in_either_area(*offender);
  bool plain = kind == 12 || kind == 21 || kind == 42;
  if (official && plain && !area && utils_random(50 - official_attribute(official, 1)) == 0) {
    score = static_cast<int16_t>(score + 25);
    return 0;
  }
  if ((plain || kind == 46) && area && utils_random(3) != 0) return 0;
  int p = victim->staff ? rated(victim->staff->field_92) : 1;
  float m = in_own_area(*offender) ? 5.0f : 20.0f;
  float d = offender == victim->provoker ? 3.0f : 1.0f;
  bool made_most = utils_random(trunc_int(m * std::pow(static_cast<float>(p), 1.5f) / d)) == 0;
  if (made_most) victim->temper -= 4.0f;
  *made_the_most = made_most ? 1 : 0;
  int severity = 0;
  int k = 0;
  float g = harshness(*offender, &severity, made_most, &k);
  uint8_t result = 0;
  if (const KIND_RULE* r = kind_rule(kind)) {
    offender->temper -= static_cast<float>(r->temper);
    bool exception = false;
    bool foul = foul_test(*r, g, *offender, *victim, context, made_most, &exception);
    if (foul || exception) {
      int f = offender->fouls_committed;
      const int drawn = utils_random(f + r->extra);
      int add = drawn + (r->rand5 ? utils_random(5) : 0) + (r->bias ? k : 0) + r->constant;
      severity = static_cast<int8_t>(severity + add);  // a signed byte: sums wrap as one
      if (r->early && minute_of(engine) < r->early) severity = static_cast<int8_t>(utils_random(severity));
    }
    if (foul) {
      *foul_class = r->foul_class;
      result = r->result;
      if (made_most && r->bonus) severity = static_cast<int8_t>(severity + made_the_most_bonus(p, r->bonus == 1));
    }
  }
  if (injury_class(kind)) {
    victim->scale_temper(1.0f + 0.2f * static_cast<float>(severity));
    if (victim->misconduct_chance(1, nullptr)) {
      ++victim->provocations;
      if (victim->misconduct_chance(1, nullptr)) victim->provoker = offender;
    }
  }
  *severity_out = static_cast<int8_t>(severity);
  return result;
}

bool MATCH_OFFICIAL::judge_player_offence(MATCH_PLAYER* player, int kind, uint8_t* foul_class,
                                          uint8_t* severity) {
  if (!engine || !player || engine->advantage_pending()) return false;
  if ((player->get_position_flags() & POSITION_GOALKEEPER) && in_own_area(*player)) return false;
  if (official && utils_random(official_attribute(official, 5) + 15) == 0) {
    score = static_cast<int16_t>(score - 250);
    return false;
  }
  if (in_own_area(*player) && utils_random(4) != 0) return false;
  score = static_cast<int16_t>(score + 175);
  // The player's busy count stands for the engine's action counter: a handling or a lunge leaves
  // him tied up for a tick or more.
  bool offence = kind == 37 ? utils_random(20) != 0 : utils_random(155) == 0 && player->busy_ticks > 1;
  if (!offence) return false;
  *foul_class = 4;
  *severity = static_cast<uint8_t>(utils_random(player->fouls_committed) + 1);
  return true;
}

void MATCH_OFFICIAL::judge_foul(MATCH_PLAYER* offender, MATCH_PLAYER* victim, uint8_t* result,
                                int reason, int severity, int grave, float* impact, int mark) {
  *impact = 1.5f;
  if (!offender) return;
  MATCH_PLAYER& p = *offender;
  if (!p.on_pitch()) {
    *impact = 10.0f;
    return;
  }
  if (*result == FOUL_INDIRECT) {
    *impact = 1.25f;
    count_side_foul(engine, p);
  } else {
    if (*result != FOUL || in_shootout(engine)) return;
    count_side_foul(engine, p);
    if (grave) {
      int x = utils_random(3000);
      if (x > 375) {
        p.add_performance(-750);
        *result = 5;
        *impact = 5.0f;
        dismissal_reason(p, REASON_GRAVE);
      } else if (x > 50 || in_own_area(p)) {
        p.add_performance(caution_cost(engine));
        caution(p, result, impact, reason);
      }
    } else if (severity > utils_random(15) + 7) {
      p.add_performance(-1000);
      *result = 4;
      *impact = 5.0f;
      dismissal_reason(p, reason);
      if (mark) p.incident_flag = 1;
    } else if (severity > utils_random(CAUTION_SEVERITY)) {
      p.add_performance(caution_cost(engine));
      caution(p, result, impact, reason);
    } else {
      p.add_performance(-25);
    }
  }
  ++p.fouls_committed;
  if (victim) ++victim->fouls_suffered;
}

void MATCH_OFFICIAL::judge_offence(MATCH_PLAYER* player, uint8_t* result, int reason, int severity,
                                   int grave, float* impact) {
  *impact = 1.5f;
  if (!player) return;
  MATCH_PLAYER& p = *player;
  count_side_foul(engine, p);
  ++p.fouls_committed;
  if (*result != FOUL || in_shootout(engine)) return;
  if (grave || (p.get_position_flags() & POSITION_GOALKEEPER)) {
    int x = utils_random(3000);
    if (x > 475) {
      p.add_performance(-750);
      *result = 6;
      *impact = 5.0f;
      dismissal_reason(p, REASON_GRAVE);
    } else if (x > 50 || in_own_area(p)) {
      p.add_performance(-375);
      caution(p, result, impact, reason);
    }
    return;
  }
  if (severity > utils_random(15) + 9) {
    p.add_performance(-1000);
    *result = 4;
    *impact = 5.0f;
    dismissal_reason(p, reason);
  } else if (severity <= utils_random(5) + 3) {
    p.add_performance(-25);
  } else {
    p.add_performance(caution_cost(engine));
    caution(p, result, impact, reason);
  }
}

MATCH_PLAYER* MATCH_OFFICIAL::judge_offside(int side, int r0, int r1, MATCH_PLAYER* receiver) {
  if (!engine || side < 0 || side >= MATCH_SIDES || engine->advantage_pending()) return nullptr;
  KZ3_MATCH_ENGINE& e = *engine;
  // Rows seen from the attacking side: forward is up for both.
  auto ahead = [side](int row) { return side == 0 ? row : PITCH_ROWS - 1 - row; };
  const int line = ahead(e.defensive_line[side]);
  if (ahead(r1) <= ahead(r0) || ahead(r1) < line) return nullptr;
  if (receiver) {
    bool beyond = false;
    for (const MATCH_PLAYER& p : e.players[side]) beyond |= p.on_pitch() && ahead(p.zone_row) > ahead(r0);
    if (!beyond) return nullptr;
  }
  if (official && utils_random(official_attribute(official, 6) + 25) == 0) {
    score = static_cast<int16_t>(score - 75);
    return nullptr;
  }
  for (MATCH_PLAYER& p : e.players[side]) {
    if (!p.on_pitch() || &p == receiver) continue;
    if (receiver) {
      if (!p.in_penalty_area(side == 0 ? 1 : 0)) continue;
      if (static_cast<float>(utils_random(4) + 1) < p.zone_distance(4, r1)) continue;
    }
    int y = ahead(p.zone_row);
    int v = p.tick_rolls.movement;
    if (y == line - 2 && utils_random(v * 6 + 500) == 0) {
      score = static_cast<int16_t>(score - (side == 0 ? 25 : 15));
      return &p;
    }
    if (y == line - 1 && utils_random(v * v * v + 25) == 0) {
      score = static_cast<int16_t>(score - 15);
      return &p;
    }
    if (y == line && utils_random(3) != 0 && v < utils_random(18)) {
      score = static_cast<int16_t>(score + 15);
      return &p;
    }
    if (y > line && v < utils_random(100)) return &p;
  }
  return nullptr;
}
