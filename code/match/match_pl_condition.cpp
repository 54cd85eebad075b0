// A player's physical state and running match value, tick by tick: the ten tick rolls, the cost
// of runs and actions, the recovery at the breaks, and the drift of the performance value towards
// the level his counters justify.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "code/match/match_eng.h"
#include "code/match/match_services.h"
#include "framework/random_draw.h"
#include "framework/utils.h"

namespace {

constexpr float FULL_CONDITION = 10000.0f;
constexpr POSITION_FLAGS WIDE = POSITION_LEFT | POSITION_RIGHT;

// perf + step when perf lies below the level.
int raise_below(int perf, int level, int step = 1) { return perf < level ? perf + step : perf; }

// perf - step when perf lies at or above the level.
int lower_from(int perf, int level, int step) { return perf >= level ? perf - step : perf; }

// One time in n, perf loses a point.
int occasional_drop(int perf, int n) { return utils_random(n) == 0 ? perf - 1 : perf; }

// The ten tick rolls, fourteen draws in this order, each below its limit: `draw(n)` draws one.
template <typename DRAW>
void draw_rolls(TICK_ROLLS& rolls, const TICK_LIMITS& l, int pace_limit, DRAW draw) {
  auto roll = [&](int limit) { return static_cast<int8_t>(draw(limit)); };
  auto best_of_two = [&](int limit) {
    const int first = draw(limit);
    const int second = draw(limit);
    return static_cast<int8_t>(std::max(first, second));
  };
  rolls.pace = best_of_two(pace_limit);
  rolls.positioning = best_of_two(l.positioning);
  rolls.movement = roll(l.movement);
  rolls.marking = roll(l.marking);
  rolls.flair = roll(l.flair);
  rolls.vision = best_of_two(l.vision);
  rolls.decisions = best_of_two(l.decisions);
  rolls.anticipation = roll(l.anticipation);
  rolls.work_rate = roll(l.work_rate);
  rolls.agility = roll(l.agility);
}
constexpr int TICK_DRAWS = 14;

// Whether every one of the ten limits lies in 1..127, a byte with neither its sign bit set nor
// every bit clear, the bytes looked at eight at a time: a word has a byte of 0 exactly when
// taking 1 from each byte leaves a byte's top bit set that the byte itself did not have. The
// last two limits are looked at in a word whose other bytes are 1.
bool limits_above_zero(const TICK_LIMITS& l) {
  static_assert(sizeof(TICK_LIMITS) == 10);
  constexpr uint64_t ONES = 0x0101010101010101;
  constexpr uint64_t TOPS = 0x8080808080808080;
  uint64_t first = 0;
  uint16_t last = 0;
  std::memcpy(&first, &l, sizeof first);
  std::memcpy(&last, reinterpret_cast<const char*>(&l) + sizeof first, sizeof last);
  const uint64_t second = last | (ONES << 16);
  const uint64_t zero_bytes = ((first - ONES) & ~first) | ((second - ONES) & ~second);
  return ((first | second | zero_bytes) & TOPS) == 0;
}

}  // namespace

void MATCH_PLAYER::draw_tick_rolls() {
  const TICK_LIMITS& l = tick_limits;
  const int pace_limit = static_cast<int>(condition * 0.0025f) + l.pace - 25;
  // With every limit in 1..255 the draws run straight from the table, their remainders taken
  // without a division, unless the run would reach its end. The limits are signed bytes, below
  // 255 already; the pace limit (a byte plus its share of the condition) lies in 1..255 when
  // neither one less it nor 255 less it has a sign bit. A limit of pace below 1 draws one by one
  // (the same numbers) even where the condition's share lifts the pace limit above 0.
  const bool pace_fits = ((pace_limit - 1) | (255 - pace_limit)) >= 0;
  random_draws<RUN_BOUNDS::SMALL>(TICK_DRAWS, pace_fits && limits_above_zero(l),
                                  [&](auto draw) { draw_rolls(tick_rolls, l, pace_limit, draw); });
}

void MATCH_PLAYER::tick_update() {
  draw_tick_rolls();
  if (utils_random(11) != 0) return;
  // Risk-taking only ever falls towards its level here.
  int level = (motivation / 2 + (player ? player->field_37 : 0) + 10) / 4;
  if (risk_taking > level) --risk_taking;
  condition += pending_recovery;
  pending_recovery = pending_recovery == 1.0f ? 0.0f : pending_recovery * 0.5f;
  if (passes > 50) {
    float workload = 0.25f * std::pow(static_cast<float>(passes - 50), 1.25f);
    condition -= std::min(25.0f, workload);
  }
  condition = std::clamp(condition, 1.0f, FULL_CONDITION);
}

void MATCH_PLAYER::break_recovery(uint8_t end_flag) {
  if (!player) return;
  float c = 1.0f;
  int32_t fitness = staff ? match_services.fitness_level(staff->id) : 0;
  if (fitness > 1000) c = 1.4f - 0.0004f * static_cast<float>(fitness);
  int recovery = player->natural_fitness;
  float b = static_cast<float>(recovery * 12 + 85);
  if (end_flag == 0) {
    if (on_pitch()) {
      bool full_rest = get_position_flags() != POSITION_GOALKEEPER && minute_on == MINUTE_NONE;
      int gain = full_rest ? recovery * 12 + 325 : recovery * 10 + 150;
      condition = std::min(FULL_CONDITION, condition + c * static_cast<float>(gain));
    }
  } else {
    int minute = minute_off != MINUTE_NONE ? minute_off : minute_sent_off;
    bool check_floor = true;
    if (minute != MINUTE_NONE) {
      float factor = (minute >= 46 && minute <= 64) ? static_cast<float>(minute) * 5.56f - 255.76f
                                                    : 1.0f;
      condition_reference = condition + c * b * factor;
    } else if (on_pitch()) {
      condition_reference = condition + c * b;
    } else {
      condition_reference = condition;
      check_floor = false;
    }
    if (check_floor && !injured && staff) {
      float floor = static_cast<float>(std::min(match_services.condition(staff), int32_t{6500}));
      if (floor > condition_reference) condition_reference = 6500.0f;
    }
  }
  condition_reference = std::min(FULL_CONDITION, condition_reference + pending_recovery);
}

// The steps every player gets: a high value decays, and passes, assists and goals set floors.
[[gnu::always_inline]] inline void MATCH_PLAYER::performance_floors() {
  int perf = performance;
  if (goals + assists < 2 && key_tackles < 7 && key_passes < 4 && dribbles < 6 &&
      utils_random(1500) + 8250 < perf) {
    perf = static_cast<int>((perf - 8250) * 0.96f + 8250.0f);
  }
  if (passes > 50) {
    perf = std::max(perf, 20 * passes + 400 * key_passes + 5500);
    float completion = static_cast<float>(passes_completed) / static_cast<float>(passes);
    if (completion > 0.75f && 1000.0f * completion + 5850.0f > static_cast<float>(perf)) perf += 5;
  }
  if (assists > 0) perf = std::max(perf, 425 * assists + 6000);
  if (goals > 0 && goals + assists > 1) perf = std::max(perf, 375 * (goals + assists) + 6500);
  performance = static_cast<int16_t>(perf);
}

void MATCH_PLAYER::update_performance() {
  if (busy_ticks > 0) {
    --busy_ticks;
  } else if (busy_ticks < 0) {
    busy_ticks = 0;
  }
  scale_temper(0.85f);
  performance_floors();

  int16_t flags = get_position_flags();
  int against = side == 0 ? 1 : 0;
  int against_goals = engine ? engine->team_stats[against].goals : 0;
  int against_shots = engine ? engine->team_stats[against].shots_on_target : 0;
  bool contribution = key_tackles || key_aerials || key_passes || assists;
  if (flags & POSITION_GOALKEEPER) {
    drift_goalkeeper(against_shots);
  } else if (flags & POSITION_SWEEPER) {
    drift_sweeper(against_goals, contribution);
  } else if (flags & POSITION_DEFENDER) {
    drift_defender(against_goals, contribution, (flags & WIDE) != 0);
  } else if (flags & POSITION_DEFENSIVE_MIDFIELDER) {
    drift_defensive_midfielder(against_goals, contribution);
  } else if (flags & (POSITION_MIDFIELDER | POSITION_ATTACKING_MIDFIELDER)) {
    drift_midfielders(flags);
  } else if (flags & POSITION_FORWARD) {
    drift_forward();
  }
}

void MATCH_PLAYER::drift_goalkeeper(int against_shots) {
  int perf = performance;
  int conceded = goals_conceded;
  int shots_against = against_shots;
  if (utils_random(conceded * conceded) == 0 && perf <= 7349) ++perf;
  if (minute_on == MINUTE_NONE || minute_on < 31) {
    perf = std::min(perf, 500 * shots_against + 7000);
    if (conceded == 0) {
      perf = std::max(perf, 300 * shots_against + 6000);
      perf = shots_against > 1 ? raise_below(perf, 7500) : raise_below(perf, 250 * shots_against + 7000);
    } else if (perf > 4250) {
      if (conceded < 2 || utils_random(conceded) == 0) {
        int minute = engine ? engine->clock / TICKS_PER_MINUTE : 0;
        if (250 * shots_against + 6250 < perf) perf = occasional_drop(perf, 90 - minute);
      } else if (conceded >= 3 && perf > 7750) {
        perf = 7750;
      } else {
        perf -= perf > 8750 ? 25 : perf <= 7250 ? 1 : conceded;
      }
    }
  } else if (conceded == 0) {
    perf = raise_below(perf, 7000);
  }
  performance = static_cast<int16_t>(perf);
}

void MATCH_PLAYER::drift_sweeper(int against_goals, bool contribution) {
  int perf = occasional_drop(performance, 75);
  if (!contribution && perf > 7500) perf -= 10;
  if (against_goals == 0) perf = raise_below(perf, 5750);
  performance = static_cast<int16_t>(perf);
}

void MATCH_PLAYER::drift_defender(int against_goals, bool contribution, bool wide) {
  int perf = occasional_drop(performance, 75);
  int duels = challenges + aerial_duels;
  if (duels > 9) {
    float rate = static_cast<float>(tackles_won + aerial_won) / static_cast<float>(duels) +
                 0.025f * static_cast<float>(key_aerials + key_tackles);
    if (challenges > 4) {
      float won = static_cast<float>(tackles_won) / static_cast<float>(challenges);
      if (won < 0.65f) rate -= (0.65f - won) * (wide ? 0.2f : 0.25f);
    }
    if (aerial_duels > 4) {
      float won = static_cast<float>(aerial_won) / static_cast<float>(aerial_duels);
      if (won < 0.65f) rate -= (0.65f - won) * (wide ? 0.1f : 0.25f);
    }
    int level = 500 * goals + 250 * assists - 250 * against_goals + 7250;
    if (rate >= 0.625f) {
      if (rate > 0.825f && perf < level) perf = level;
    } else if (perf > level) {
      perf = level;
    }
  }
  if (!contribution && perf > 7500) perf -= 10;
  bool counts = contribution || goals > 0;
  if (against_goals == 1) {
    perf = counts ? raise_below(perf, 6250) : (perf > 7250 ? perf - 1 : perf);
  } else if (against_goals >= 2) {
    if (perf > std::max(7750 - 250 * against_goals, 6750)) {
      if (wide && counts) {
        perf -= 1;
      } else if (!wide && !counts) {
        perf -= 5 * against_goals;
      } else {
        perf -= against_goals;
      }
    }
  } else if (counts) {
    perf = perf < 5750 ? perf + 5 : raise_below(perf, 6750);
  } else if (passes_completed < 21) {
    perf = raise_below(perf, 5750);
  } else if (static_cast<float>(passes_completed) / static_cast<float>(passes) > 0.75f) {
    perf = perf < 5750 ? perf + 5 : raise_below(perf, 6750);
  } else {
    perf = raise_below(perf, 5750);
  }
  performance = static_cast<int16_t>(perf);
}

void MATCH_PLAYER::drift_defensive_midfielder(int against_goals, bool contribution) {
  int perf = occasional_drop(performance, 500);
  if (!key_tackles && !key_aerials && !key_passes && perf > 7500) perf -= 10;
  if (against_goals == 0) {
    if (contribution) {
      perf = perf < 5750 ? perf + 5 : raise_below(perf, 6750);
    } else {
      perf = raise_below(perf, 6250);
    }
  }
  performance = static_cast<int16_t>(perf);
}

void MATCH_PLAYER::drift_midfielders(int16_t group) {
  bool attacking = !(group & POSITION_MIDFIELDER);
  performance = static_cast<int16_t>(occasional_drop(performance, attacking ? 500 : 1000));
  if (attacking && goals > 0) {
    performance = static_cast<int16_t>(raise_below(performance, 500 * goals + 6750, 5 * goals));
    return;
  }
  if (goals > 0 || assists > 0) return;
  closing_rule();
}

void MATCH_PLAYER::drift_forward() {
  int perf = occasional_drop(performance, 150);
  if (goals > 0) {
    perf = raise_below(perf, 500 * goals + 6750, 5 * goals);
  } else if (!assists && !shots_on_target) {
    perf = (key_passes || key_aerials) ? lower_from(perf, 7751, 5) : lower_from(perf, 7251, 10);
  }
  performance = static_cast<int16_t>(perf);
}

void MATCH_PLAYER::closing_rule() {
  bool involved = key_passes || shots_on_target;
  performance = static_cast<int16_t>(lower_from(performance, 7251, involved ? 5 : 10));
}
