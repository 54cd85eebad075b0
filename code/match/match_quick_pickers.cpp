// The quick simulation's weighted pickers: the tackler, the player caught offside, the offender,
// the scorer and the assister of an outcome. Each looks at the side's 20 squad places in order and
// takes the first with the highest score; QUICK_NOBODY when nobody qualifies.
#include "code/match/match_eng.h"
#include "code/match/match_quick.h"
#include "framework/utils.h"

namespace {

// Weights by position class (GK, SW, D, DM, M, AM, F); a forward's weight is given for a central
// and a wide one, a midfielder's (defensive or not) for a central and a wide one.
struct CLASS_WEIGHTS {
  float by_class[QUICK_CLASSES];
  float wide_forward;
  float wide_dm;
  float wide_m;
};

float class_weight(const MATCH_PLAYER& p, const CLASS_WEIGHTS& w) {
  QUICK_CLASS c = quick_class(p);
  if (c == QUICK_NO_CLASS) return 0.0f;
  if (c == QUICK_F && !quick_central_forward(p)) return w.wide_forward;
  if (c == QUICK_DM && quick_wide_midfielder(p)) return w.wide_dm;
  if (c == QUICK_M && quick_wide_midfielder(p)) return w.wide_m;
  return w.by_class[c];
}

// The share of current ability: 1.4 above 140, 0.6 below 60, else ability / 100.
float ability_factor(const PLAYER& r) {
  if (r.current_ability > 140) return 1.4f;
  if (r.current_ability < 60) return 0.6f;
  return static_cast<float>(r.current_ability) / 100.0f;
}

// An inconsistent player's weight may fall.
float consistency_factor(const PLAYER& r, float factor) {
  int a = utils_random(r.consistency);
  return a < utils_random(20) ? factor : 1.0f;
}

// x 1.1 above 15, x 0.95 below 5 (with `above_10`, x 1.05 at 11..15).
float rating_factor(int byte, bool above_10) {
  if (byte > 15) return 1.1f;
  if (above_10 && byte > 10) return 1.05f;
  if (byte < 5) return 0.95f;
  return 1.0f;
}

// x 1.1 above 15, x 0.8 below 6, x 0.95 at 6..9.
float skill_factor(int byte) {
  if (byte > 15) return 1.1f;
  if (byte < 6) return 0.8f;
  if (byte <= 9) return 0.95f;
  return 1.0f;
}

int draw(float limit) { return utils_random(static_cast<int>(limit)); }

// The first place with the highest score among the side's players on the pitch (goalkeepers only
// with `with_keepers`).
template <typename SCORE>
uint8_t pick(KZ3_MATCH_ENGINE& e, int side, bool with_keepers, SCORE score) {
  uint8_t chosen = QUICK_NOBODY;
  float best = 0.0f;
  for (int i = 0; i < MATCH_SQUAD; ++i) {
    MATCH_PLAYER& p = e.players[side][i];
    // A player without a playing record (no person behind him) cannot be weighed.
    if (!p.on_pitch() || !p.player || (!with_keepers && quick_class(p) == QUICK_GK)) continue;
    float s = score(p);
    if (chosen == QUICK_NOBODY || s > best) {
      chosen = static_cast<uint8_t>(i);
      best = s;
    }
  }
  return chosen;
}

}  // namespace

uint8_t KZ3_MATCH_ENGINE::quick_pick_tackler(int side) {
  static constexpr CLASS_WEIGHTS weights{{0.0f, 1.2f, 1.2f, 0.65f, 0.5f, 0.35f, 0.25f}, 0.15f, 0.65f, 0.5f};
  return pick(*this, side, false, [](const MATCH_PLAYER& p) {
    const PLAYER& r = *p.player;
    float w = class_weight(p, weights) * rating_factor(r.work_rate, true) * rating_factor(r.positioning, false) *
              rating_factor(r.tackling, false);
    return static_cast<float>(utils_random(25)) * w;
  });
}

uint8_t KZ3_MATCH_ENGINE::quick_pick_offside_player(int side) {
  static constexpr CLASS_WEIGHTS weights{{0.0f, 0.1f, 0.1f, 0.2f, 0.5f, 0.75f, 1.05f}, 1.0f, 0.2f, 0.5f};
  return pick(*this, side, false, [](const MATCH_PLAYER& p) {
    return static_cast<float>(utils_random(25)) * class_weight(p, weights);
  });
}

uint8_t KZ3_MATCH_ENGINE::quick_pick_offender(int side, int card) {
  const int extra = card == 2 ? 25 : 5;
  return pick(*this, side, true, [extra](const MATCH_PLAYER& p) {
    float keeper = quick_class(p) == QUICK_GK ? 0.2f : 1.0f;
    return static_cast<float>(utils_random(p.foul_tendency(nullptr) + extra)) * keeper;
  });
}

uint8_t KZ3_MATCH_ENGINE::quick_pick_scorer(int side, bool penalty) {
  static constexpr CLASS_WEIGHTS weights{{0.0f, 0.4f, 0.45f, 0.5f, 0.75f, 0.85f, 1.1f}, 1.0f, 0.5f, 0.75f};
  return pick(*this, side, false, [penalty](const MATCH_PLAYER& p) {
    const PLAYER& r = *p.player;
    const MATCH_ATTRIBUTES& a = p.effective;
    float w = class_weight(p, weights) * ability_factor(r);
    w *= consistency_factor(r, 0.7f);
    float score;
    if (penalty) {
      score = static_cast<float>(draw(a.byte56));
    } else if (utils_random(7) == 0) {
      score = static_cast<float>(draw(a.set_pieces + 15.0f));
    } else if (utils_random(3) != 0) {
      float x = 0.1f * a.flair + 0.45f * a.dribbling + 0.35f * a.long_shots + 0.35f * a.anticipation + a.finishing + 18.0f;
      score = w * static_cast<float>(draw(x));
    } else {
      score = w * static_cast<float>(draw(0.25f * a.strength + 0.75f * a.jumping + a.heading + 10.0f));
    }
    if (score > 25.0f) score -= static_cast<float>(utils_random(5));
    return score;
  });
}

uint8_t KZ3_MATCH_ENGINE::quick_pick_assister(int side, bool set_piece) {
  static constexpr CLASS_WEIGHTS weights{{0.0f, 0.15f, 0.2f, 0.3f, 0.8f, 1.05f, 0.95f}, 0.85f, 0.5f, 0.65f};
  uint8_t chosen = pick(*this, side, false, [set_piece](const MATCH_PLAYER& p) {
    const PLAYER& r = *p.player;
    const MATCH_ATTRIBUTES& a = p.effective;
    float w = class_weight(p, weights) * ability_factor(r) * skill_factor(r.passing) * skill_factor(r.creativity);
    if (!set_piece) {
      int quickness = r.technique + r.pace + r.dribbling + r.acceleration;
      if (quickness > 75) {
        w *= 1.25f;
      } else if (quickness > 60) {
        w *= 1.05f;
      } else if (quickness < 25) {
        w *= 0.75f;
      } else if (quickness < 40) {
        w *= 0.95f;
      }
    }
    w *= consistency_factor(r, 0.75f);
    if (set_piece) return static_cast<float>(draw(a.set_pieces - a.finishing - a.jumping + 50.0f));
    if (utils_random(5) != 0) return w * static_cast<float>(draw(a.vision + a.passing + a.crossing + 5.0f));
    return w * static_cast<float>(draw(a.heading + 5.0f));
  });
  if (utils_random(5) == 0) return QUICK_NOBODY;
  return chosen;
}
