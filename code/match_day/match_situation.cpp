// The judgement of a side's match situation: how much the side needs to score, from the balance
// of strength and territory, the score and the clock, the legs of a tie, the league table, the
// club's run and the manager's attacking style. All reals are single precision.
#include "code/match_day/match_situation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int8_t CODE_ATTACK = 1;
constexpr int8_t CODE_EASE_OFF = 5;
constexpr float ALL_OUT = 10.0f;
constexpr float EASED_OFF = -1.0f;
constexpr int FIRST_HALF_END = 495;
constexpr int SECOND_HALF_END = 990;

// The working figures of one judgement: the goals after the leg and numbers adjustments.
struct STATE {
  int gf;
  int ga;
  int minute;
  int numbers;  // players on the pitch against the opposition's (0 before set-up)
  float m;      // minute as a real
};

// Balance of strength: 1 for equal sides, above 1 for the stronger.
float strength_balance(const SITUATION_INPUT& in) {
  float l = static_cast<float>(in.setup_done ? in.strength : in.reputation);
  float m = static_cast<float>(in.setup_done ? in.opposition_strength : in.opposition_reputation);
  return 1.0f + (l - m) / ((1.5f - 0.0001f * l) * 6000.0f);
}

// Territory: the share of play in the opposition's third against the side's own third.
float territory_balance(const SITUATION_INPUT& in, float balance) {
  int total = in.territory[0] + in.territory[1] + in.territory[2];
  int own_third = total ? in.territory[in.side == 0 ? 0 : 2] * 100 / total : 0;
  int far_third = total ? in.territory[in.side == 0 ? 2 : 0] * 100 / total : 0;
  if (own_third == 0) return std::clamp(balance, 0.05f, 6.0f);
  float x = static_cast<float>(far_third) / static_cast<float>(own_third);
  float w = x > 1.0f ? 2.0f * x - 1.0f : 1.29f * x - 0.29f;
  return std::clamp(w, 0.05f, 6.0f);
}

// Steps 1-3: the need the balance of the match suggests, early on by strength, later by territory.
float base_need(const SITUATION_INPUT& in) {
  float b = strength_balance(in);
  float w = territory_balance(in, b);
  int k = std::min(in.clock * 4 / 99, 20);
  float n = (b * static_cast<float>(25 - k) + w * static_cast<float>(k)) * 0.04f *
            (1.0f - 0.07f * static_cast<float>(in.crowd));
  return n <= 0.0f ? 0.01f : n;
}

// Step 8: a league match at home in the nation: the table and the club's run.
float league_factor(const SITUATION_INPUT& in, const STATE& s, float o) {
  if (!in.league_figures) return o;
  int f2 = in.run_value * std::abs(in.run_value);
  if (in.crowd == 0 && in.run_value < 0) f2 = 0;
  if (in.position >= 0 && in.position < 5 && s.gf - 3 < s.ga && in.opposition_position >= 0 &&
      in.position < in.opposition_position) {
    float q = in.team_count < 1 ? 1.0f : 22.0f / static_cast<float>(in.team_count);
    int cr = in.competition_reputation;
    if (cr >= 10 && in.reputation > 500 * cr) {
      q *= 1.0f + static_cast<float>((in.reputation - 500 * cr) + (in.reputation - 5000)) * 0.0002f;
    }
    float gap = std::pow(q, 1.5f) * static_cast<float>(in.opposition_position - in.position);
    float c = static_cast<float>(in.crowd);
    float z = gap * gap * gap / (50.0f * c * c + 250.0f) + 1.0f;
    if (z >= 1.0f) o *= std::min(z, 10.0f);
  }
  return o * std::clamp(1.0f + static_cast<float>(f2) / 75.0f, 0.25f, 5.0f);
}

// Steps 6-10: the need adjusted for a goalless match, the score, the nation and a great opponent.
float match_need(const SITUATION_INPUT& in, const STATE& s) {
  float n = base_need(in);
  if (!in.first_leg && !in.second_leg && s.gf + s.ga == 0) {
    if (in.opposition_crowd > in.crowd) n *= 1.25f + s.m / 67.0f;
    else if (in.opposition_crowd < in.crowd) n *= 0.75f;
  }
  float o = n * (1.0f - 0.1f * static_cast<float>(s.gf - s.ga));
  if (in.same_nation) {
    if (in.competition_record) o *= 2.0f;
    o = league_factor(in, s, o);
  } else {
    o *= 0.9f;
  }
  int g0 = s.gf + s.ga;
  if (g0 >= 7) o *= 0.825f;
  else if (g0 >= 5) o *= 0.875f;
  int ro = in.reputation;
  int rp = in.opposition_reputation;
  bool great_opponent = (rp >= 7501 && rp - ro >= 2001) || (rp >= 8501 && rp - ro >= 751) ||
                        (rp >= 8001 && s.ga < s.gf - 1);
  bool holding = (s.ga - s.gf < 2 && in.period_end == FIRST_HALF_END) || s.gf >= s.ga;
  if ((in.crowd != 0 || s.numbers < 0) && great_opponent && holding) o *= 0.3f;
  return o;
}

// Steps 11-19: the score and the clock, the numbers on the pitch and the manager's style.
float scored_need(const SITUATION_INPUT& in, const STATE& s, float o) {
  const int gf = s.gf;
  const int ga = s.ga;
  const int g0 = gf + ga;
  const float c = static_cast<float>(in.crowd);
  const bool second_leg_only = in.second_leg && !in.first_leg;
  float x = in.crowd != 0 ? o * (0.967f - 0.067f * (c + static_cast<float>(2 * gf - 2 * ga)))
                          : o * (1.0f - 0.1f * static_cast<float>(gf - ga));
  if (ga < gf || (gf == ga && (in.away_goals || in.side == 1))) {
    x *= std::min(1.0f, 30.0f / static_cast<float>(std::max(s.minute, 1)));
  } else if (!(gf == ga && in.crowd != 0)) {
    x *= std::max(1.0f, s.m / 30.0f);
  }
  int behind = ga - gf;
  if (behind >= 3 && behind <= 5) x *= 1.01f - 0.2f * static_cast<float>(behind);
  int ro = in.reputation;
  int rp = in.opposition_reputation;
  if (x <= 1.0f &&
      ((g0 < 5 && s.numbers >= 0 && gf == ga && !in.first_leg && rp < ro) || s.numbers >= 1))
    x = 1.0f;
  if (x <= 1.15f && g0 < 4 && s.numbers >= 0 && gf - 2 >= ga && rp < ro) x = 1.15f;
  if (in.has_record && s.numbers >= 0) {
    float a = static_cast<float>(in.attacking);
    float y = x * (1.0f + (a - 10.0f) / 15.0f);
    if (y < 0.005f * a * a) y = 0.0025f * a * a + 0.5f * y;
    x = std::max(y, x - 1.0f);
  }
  if ((rp >= 7501 || s.numbers < 0) && in.crowd != 0 && std::abs(gf - ga) < 2 &&
      (gf >= ga || s.minute < 75 || g0 >= 4))
    x = std::min(x, s.m / 35.0f + 0.2f);
  if (second_leg_only && !in.away_goals && (gf == ga || ga == gf + 1) && in.crowd == 0)
    x = std::max(x, static_cast<float>(std::min(s.minute, 45)) / 35.0f + 0.2f);
  if (gf >= 2 && ga >= 2) {
    int minutes = second_leg_only ? s.minute + 90 : s.minute;
    if (minutes / g0 < 18) x *= 0.3f;
  }
  return x;
}

SITUATION_JUDGEMENT judged(int8_t code, float need) {
  SITUATION_JUDGEMENT j;
  j.code = code;
  j.need = need;
  return j;
}

}  // namespace

int situation_run_value(int winless, int lost, int winless_days, int unbeaten, int won,
                        int unbeaten_days) {
  if (winless >= 2 && winless_days < 30) return -std::max(winless, 2 * lost);
  if (unbeaten >= 2 && unbeaten_days < 10) return std::max(unbeaten, 2 * won);
  return 0;
}

SITUATION_JUDGEMENT judge_situation(const SITUATION_INPUT& in) {
  STATE s{in.goals_for, in.goals_against, in.clock / 11, 0, 0.0f};
  s.m = static_cast<float>(s.minute);
  // A first leg: an away goal counts double, a home side that has kept a clean sheet is ahead.
  if (in.first_leg) {
    if (in.side == 1 && s.gf > 0) s.gf += 2;
    if (in.side == 0) {
      if (s.ga > 0) s.ga += 2;
      else s.gf += 1;
    }
  }
  if (in.setup_done) {
    s.numbers = in.on_pitch - in.opposition_on_pitch;
    s.gf -= 2 * s.numbers;
  }
  float x = scored_need(in, s, match_need(in, s));
  const int g0 = s.gf + s.ga;
  const bool late = in.period_end == SECOND_HALF_END;
  const bool second_leg_only = in.second_leg && !in.first_leg;
  // Late in normal time, one goal down (or level in a second leg without the away goals): all out.
  if (85.0f - 10.0f * x < s.m && late &&
      (s.ga == s.gf + 1 || (second_leg_only && s.gf == s.ga && !in.away_goals)))
    return judged(CODE_ATTACK, ALL_OUT);
  if (g0 < 5 && 82.0f - 10.0f * x < s.m && late && s.gf == s.ga && !in.away_goals &&
      (x > 1.0f || in.stored_code == CODE_ATTACK))
    return judged(CODE_ATTACK, ALL_OUT);
  const int g = s.gf - s.ga;
  if (in.crowd != 0 && x < 1.4f && g >= 2) x = 0.2f;
  if (g >= 4 && x > 1.0f) return judged(CODE_EASE_OFF, EASED_OFF);
  if (s.minute > 30 && s.gf >= s.ga && x != 0.0f && 10.0f / x < static_cast<float>((g + 1) * (g + 1)) &&
      !in.rival)
    return judged(CODE_EASE_OFF, EASED_OFF);
  if (in.setup_done && std::fabs(x - in.stored_need) < 0.5f) {
    SITUATION_JUDGEMENT kept = judged(in.stored_code, in.stored_need);
    kept.store = false;
    return kept;
  }
  int8_t code = x <= 0.3f ? 4 : x < 0.7f ? 3 : x <= 1.5f ? 2 : 1;
  return judged(code, x);
}
