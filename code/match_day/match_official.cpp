// The referee's judgement of a player's misconduct: a draw from the player's fouls so far, moved
// by the referee's strictness and weighed by the kind of misconduct, decides between a dismissal,
// a caution and a word.
#include "code/match_day/match_official.h"

#include <algorithm>

#include "code/database/db_people_records.h"
#include "code/match/match_eng.h"
#include "code/match/match_pl_bytes.h"
#include "framework/utils.h"

namespace {

// The reason codes recorded with the cards for misconduct.
constexpr uint8_t REASON_TEMPER = 5;
constexpr uint8_t REASON_DISSENT = 8;
constexpr uint8_t REASON_CONDUCT = 1;
constexpr uint8_t REASON_VIOLENCE = 12;
// Misconduct sends a player off when its weight beats a draw of 15 above this: a lost temper is
// more often cautioned than punished with a red card.
constexpr int MISCONDUCT_DISMISSAL = 10;

// The misconduct's weight and its reason code; false for an unknown kind.
bool misconduct_kind(int kind, int* weight, uint8_t* reason) {
  switch (kind) {
    case 1:
    case 6: *weight = 4, *reason = REASON_TEMPER; return true;
    case 2: *weight = 10, *reason = REASON_DISSENT; return true;
    case 3: *weight = 7, *reason = REASON_CONDUCT; return true;
    case 4:
    case 5: *weight = 100, *reason = REASON_VIOLENCE; return true;
    default: return false;
  }
}

// A strict referee judges misconduct harder: -2..+2 by his strictness (attribute 2).
int strictness_bias(const OFFICIAL* official) {
  if (!official) return 0;
  int s = official_attribute(official, 2);
  return s >= 19 ? 2 : s >= 13 ? 1 : s >= 7 ? 0 : s >= 3 ? -1 : -2;
}

void record_reason(MATCH_PLAYER& p, uint8_t reason, bool first) {
  (first ? p.first_card_reason : p.second_card_reason) = reason;
}

// A caution's cost to his performance: 225 up to the 45th minute, less and less after it.
int caution_cost(const MATCH_PLAYER& p) {
  int minute = p.engine ? p.engine->clock / TICKS_PER_MINUTE : 0;
  float m = minute <= 45 ? 1.0f : 45.0f / minute;
  return static_cast<int>(-225.0f * m);
}

}  // namespace

int official_attribute(const OFFICIAL* official, int number) {
  if (!official || number < 1 || number > 7) return 0;
  if (number == 1) return rated(official->field_36);
  if (number == 2) return rated(official->ability);
  return rated(official->field_38[number - 3]);
}

void MATCH_OFFICIAL::judge_misconduct(MATCH_PLAYER* player, uint8_t* result, int kind,
                                      int exempt) {
  *result = 0;
  if (!player) return;
  MATCH_PLAYER& p = *player;
  int d = utils_random(p.fouls_committed) + strictness_bias(official);
  int weight = 0;
  uint8_t reason = 0;
  if (!misconduct_kind(kind, &weight, &reason)) return;
  d += weight;
  bool carded = p.on_pitch() && !exempt;
  if (p.cautions && (kind == 1 || kind == 6) && official &&
      utils_random(official_attribute(official, 1)) != 0) {
    *result = 9;
    return;
  }
  if (kind >= 2 && d > utils_random(15) + MISCONDUCT_DISMISSAL) {
    if (carded) {
      p.performance = static_cast<int16_t>(p.performance - 1000);
      *result = 4;
      record_reason(p, reason, p.cautions == 0 && p.red_cards == 0);
    } else if (reason == REASON_VIOLENCE || reason == REASON_DISSENT) {
      record_reason(p, reason, p.cautions + p.red_cards <= 1);
    }
    return;
  }
  if (d > utils_random(p.cautions * 3 + 5) + 2) {
    if (!carded) return;
    p.performance = static_cast<int16_t>(p.performance + caution_cost(p));
    if (p.cautions) {
      ++p.cautions;
      *result = 3;
    } else {
      p.cautions = 1;
      *result = 2;
    }
    record_reason(p, reason, p.cautions + p.red_cards == 1);
  } else if (carded) {
    *result = 9;
  }
}
