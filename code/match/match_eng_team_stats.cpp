// The team statistics that the match screens show and the match record keeps: the counters summed
// from the players, their ratings, and the possession counters of each tick (or of each contest of
// quick play) with the shares of possession per period, for the whole match and for the latest 55
// ticks.
#include <algorithm>

#include "code/match/match_eng.h"

namespace {

// Possession periods: the three playing periods, the whole match and the latest 55 ticks.
constexpr int WHOLE_MATCH = 3;
constexpr int WINDOW = 4;
constexpr int ALL_TICKS = 3;  // the fourth row of `third_ticks`

// The rows of `possession_ticks` by side and third (rows 0..3, 4..7, 8..11).
constexpr int POSSESSION_ROW[MATCH_SIDES][3] = {{4, 2, 0}, {1, 3, 5}};

int period_index(int16_t period_end) {
  if (period_end == FIRST_HALF_END) return 0;
  if (period_end == SECOND_HALF_END) return 1;
  return 2;
}

int third_of_row(int row) { return row < 4 ? 0 : row < 8 ? 1 : 2; }

void sum_player_counters(TEAM_STATS& t, const MATCH_PLAYER (&squad)[MATCH_SQUAD]) {
  t.shots = t.shots_on_target = t.penalties_taken = t.penalties_scored = 0;
  t.goals_conceded = t.red_cards = t.yellow_cards = 0;
  t.passes = t.passes_completed = t.tackles = t.tackles_won = 0;
  t.headers = t.headers_won = t.player_counter_a = t.player_counter_b = 0;
  for (const MATCH_PLAYER& p : squad) {
    t.shots = static_cast<uint8_t>(t.shots + p.shots);
    t.shots_on_target = static_cast<uint8_t>(t.shots_on_target + p.shots_on_target);
    t.penalties_taken = static_cast<uint8_t>(t.penalties_taken + p.penalties_taken);
    t.penalties_scored = static_cast<uint8_t>(t.penalties_scored + p.penalties_scored);
    t.goals_conceded = static_cast<uint8_t>(t.goals_conceded + p.goals_conceded);
    t.red_cards = static_cast<uint8_t>(t.red_cards + p.red_cards);
    t.yellow_cards = static_cast<uint8_t>(t.yellow_cards + p.cautions);
    t.passes = static_cast<int16_t>(t.passes + p.passes);
    t.passes_completed = static_cast<int16_t>(t.passes_completed + p.passes_completed);
    t.tackles = static_cast<int16_t>(t.tackles + p.challenges);
    t.tackles_won = static_cast<int16_t>(t.tackles_won + p.tackles_won);
    t.headers = static_cast<int16_t>(t.headers + p.aerial_duels);
    t.headers_won = static_cast<int16_t>(t.headers_won + p.aerial_won);
    t.player_counter_a = static_cast<int16_t>(t.player_counter_a + p.dribbles);
    t.player_counter_b = static_cast<int16_t>(t.player_counter_b + p.interceptions);
  }
}

// The home share of a third's ticks (50 when nobody had the ball there).
int home_share(int64_t home, int64_t away) {
  return home + away == 0 ? 50 : static_cast<int>(100 * home / (home + away));
}

void possession_shares(KZ3_MATCH_ENGINE& e, int period) {
  TEAM_STATS& home = e.team_stats[0];
  TEAM_STATS& away = e.team_stats[1];
  int64_t home_sum = 0;
  int64_t away_sum = 0;
  for (int third = 0; third < 3; ++third) {
    int64_t h = e.possession_ticks[POSSESSION_ROW[0][third]][period];
    int64_t a = e.possession_ticks[POSSESSION_ROW[1][third]][period];
    home_sum += h;
    away_sum += a;
    auto share = static_cast<uint8_t>(home_share(h, a));
    auto rest = static_cast<uint8_t>(100 - share);
    if (third == 0) {
      home.zone_share_defence[period] = share;
      away.zone_share_attack[period] = rest;
    } else if (third == 1) {
      home.zone_share_middle[period] = share;
      away.zone_share_middle[period] = rest;
    } else {
      home.zone_share_attack[period] = share;
      away.zone_share_defence[period] = rest;
    }
  }
  home.possession[period] = static_cast<uint8_t>(home_share(home_sum, away_sum));
  away.possession[period] = static_cast<uint8_t>(100 - home.possession[period]);
}

}  // namespace

void KZ3_MATCH_ENGINE::update_team_stats(int kind) {
  if (kind == 0 || kind == 1 || kind == 990) {
    for (int side = 0; side < MATCH_SIDES; ++side) {
      sum_player_counters(team_stats[side], players[side]);
      for (MATCH_PLAYER& p : players[side])
        p.match_rating = static_cast<int8_t>(std::clamp((p.performance + 500) / 1000, 1, 10));
    }
  }
  for (int period : {period_index(period_end), WHOLE_MATCH, WINDOW}) possession_shares(*this, period);
}

void KZ3_MATCH_ENGINE::count_quick_possession() {
  const int now = period_index(period_end);
  for (int side = 0; side < MATCH_SIDES; ++side) {
    for (int third = 0; third < 3; ++third) {
      const int ticks = quick_held_ticks[side][third];
      if (ticks == 0) continue;
      quick_held_ticks[side][third] = 0;
      // The rows of `possession_ticks` count the pitch's thirds from the home goal.
      const int pitch_third = side == 0 ? third : 2 - third;
      const int row = POSSESSION_ROW[side][pitch_third];
      for (int period : {now, WHOLE_MATCH}) {
        possession_ticks[row][period] += ticks;
        third_ticks[pitch_third][period] += ticks;
        third_ticks[ALL_TICKS][period] += ticks;
      }
    }
  }
}

void KZ3_MATCH_ENGINE::quick_possession_shares() {
  for (int period = 0; period <= WHOLE_MATCH; ++period) possession_shares(*this, period);
  for (TEAM_STATS& t : team_stats) {
    t.possession[WINDOW] = t.possession[WHOLE_MATCH];
    t.zone_share_attack[WINDOW] = t.zone_share_attack[WHOLE_MATCH];
    t.zone_share_middle[WINDOW] = t.zone_share_middle[WHOLE_MATCH];
    t.zone_share_defence[WINDOW] = t.zone_share_defence[WHOLE_MATCH];
  }
}

void KZ3_MATCH_ENGINE::update_possession(int side, int keep_window) {
  const int p = period_index(period_end);
  const int third = third_of_row(ball_row);
  const bool possessed = side == 0 || side == 1;
  ++third_ticks[ALL_TICKS][p];
  ++third_ticks[ALL_TICKS][WHOLE_MATCH];
  if (!keep_window) {
    if (!possessed) return;
    int row = POSSESSION_ROW[side][third];
    ++possession_ticks[row][p];
    ++possession_ticks[row][WHOLE_MATCH];
    ++third_ticks[third][p];
    ++third_ticks[third][WHOLE_MATCH];
    return;
  }
  // The window: the tick 55 ticks ago leaves it before this one is counted.
  for (int row = 0; row < 6; ++row) {
    if (!possession_ring[row][ring_pos]) continue;
    --possession_ticks[row][WINDOW];
    possession_ring[row][ring_pos] = 0;
  }
  for (int t = 0; t < 3; ++t) {
    if (!third_ring[t][ring_pos]) continue;
    --third_ticks[t][WINDOW];
    third_ring[t][ring_pos] = 0;
  }
  if (third_ticks[ALL_TICKS][WINDOW] < RING_TICKS) ++third_ticks[ALL_TICKS][WINDOW];
  if (possessed) {
    int row = POSSESSION_ROW[side][third];
    ++possession_ticks[row][p];
    ++possession_ticks[row][WHOLE_MATCH];
    ++possession_ticks[row][WINDOW];
    possession_ring[row][ring_pos] = 1;
  }
  ++third_ticks[third][p];
  ++third_ticks[third][WHOLE_MATCH];
  ++third_ticks[third][WINDOW];
  third_ring[third][ring_pos] = 1;
  ring_pos = static_cast<uint8_t>((ring_pos + 1) % RING_TICKS);
}
