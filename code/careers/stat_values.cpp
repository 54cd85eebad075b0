// The values a statistics row gives (appearances, percentages, per-game figures, weighted averages
// and points per game) and the overall rating over the league, cup, continental and international
// rows.
#include "code/database/db_people_records.h"
#include "code/careers/player_stats.h"
#include "framework/message_box.h"

namespace {
// Below this many appearances the weighted figures lean on a default.
constexpr int SETTLED_APPEARANCES = 20;
constexpr double NEUTRAL_POINTS = 1.5;

double per_game(int total, int appearances) { return appearances > 0 ? static_cast<double>(total) / appearances : 0.0; }

double percent(int part, int whole) { return whole > 0 ? part * 100.0 / whole : 0.0; }

// An average over n appearances with sum s, leaning on `filler` for each appearance short of
// `settled`: s / n from `settled` on, else ((settled - n) x filler + s) / settled.
double leaning_average(int sum, int n, int settled, double filler) {
  if (n >= settled) return static_cast<double>(sum) / n;
  return ((settled - n) * filler + sum) * (1.0 / settled);
}

struct SUMS {
  int appearances = 0;
  int rating_sum = 0;
};

SUMS sums_of(const STAT_ROW* row) { return row ? SUMS{row->appearances, row->rating_sum} : SUMS{}; }
}  // namespace

float PLAYER_STATS::stat_row_value(const STAT_ROW* row, int kind, float fallback) {
  if (!row) {
    ERROR_REPORT();
    return 0.0f;
  }
  const int n = row->appearances;
  switch (kind) {
    case KIND_APPEARANCES: return n;
    case KIND_GOALS: return row->goals;
    case KIND_CONCEDED: return row->conceded;
    case KIND_PENALTIES: return row->penalties;
    case KIND_ASSISTS: return row->assists;
    case KIND_TEAM_GOALS: return row->team_goals;
    case KIND_TEAM_CONCEDED: return row->team_conceded;
    case KIND_WON: return row->won;
    case KIND_LOST: return row->lost;
    case KIND_YELLOW: return row->yellow_cards;
    case KIND_RED: return row->red_cards;
    case KIND_PLAYER_OF_MATCH: return row->player_of_match;
    case KIND_PASS_PERCENT: return static_cast<float>(percent(row->passes_completed, row->passes_attempted));
    case KIND_TACKLES: return static_cast<float>(per_game(row->tackles, n));
    case KIND_DRIBBLES: return static_cast<float>(per_game(row->dribbles, n));
    case KIND_SHOTS_ON_TARGET: return static_cast<float>(percent(row->shots_on_target, row->shots));
    case KIND_AVERAGE_RATING: return static_cast<float>(per_game(row->rating_sum, n));
    case KIND_WEIGHTED_RATING:
      return static_cast<float>(leaning_average(row->rating_sum, n, SETTLED_APPEARANCES, fallback));
    case KIND_POINTS_PER_GAME:
      if (n == 0) return static_cast<float>(NEUTRAL_POINTS);
      return static_cast<float>(
          leaning_average(2 * row->won + n - row->lost, n, SETTLED_APPEARANCES, NEUTRAL_POINTS));
    case KIND_SHOTS: return static_cast<float>(per_game(row->shots, n));
    case KIND_MINUTES: return static_cast<float>(row->minutes);
    default:
      ERROR_REPORT();
      return 0.0f;
  }
}

float PLAYER_STATS::overall_rating(const PLAYER_STATS_INDEX* entry, int weighting) const {
  const SUMS league = sums_of(entry ? row_of(*entry, SCOPE_LEAGUE) : nullptr);
  const SUMS cup = sums_of(entry ? row_of(*entry, SCOPE_CUP) : nullptr);
  const SUMS continental = sums_of(entry ? row_of(*entry, SCOPE_CONTINENTAL) : nullptr);
  const SUMS international = sums_of(entry ? row_of(*entry, SCOPE_INTERNATIONAL) : nullptr);
  // The league and cup figures are added at the rows' widths: an 8-bit count, a 16-bit sum.
  const int n = static_cast<uint8_t>(league.appearances + cup.appearances);
  const int s = static_cast<int16_t>(league.rating_sum + cup.rating_sum);
  const double a = leaning_average(s, n, 20, 5.0);
  const double b = leaning_average(continental.rating_sum, continental.appearances, 8, 3.0);
  const double i = leaning_average(international.rating_sum, international.appearances, 5, 1.0);
  switch (weighting) {
    case 100: return static_cast<float>((6 * a + 2.5 * b + 1.5 * i) * 0.1);
    case 101: return static_cast<float>((2 * a + 5 * b + 3 * i) * 0.1);
    case 102: return static_cast<float>((a + 4 * b + 5 * i) * 0.1);
    default: return 0.0f;
  }
}

void PLAYER_STATS::prefetch(int32_t player_id, bool rows) const {
  if (player_id < 0 || player_id >= index_count()) return;
  const PLAYER_STATS_INDEX& entry = index_[static_cast<size_t>(player_id)];
  if (!rows) {
    // The rows' places (24 bytes of a 39-byte record) lie across two lines in a third of the
    // records' places.
    __builtin_prefetch(&entry.rows[0]);
    __builtin_prefetch(&entry.rows[STAT_SCOPES - 1]);
    return;
  }
  for (int scope : {SCOPE_NON_COMPETITIVE, SCOPE_INTERNATIONAL, SCOPE_SENIOR_CLUB})
    if (const STAT_ROW* row = row_of(entry, scope)) __builtin_prefetch(row);
}

float PLAYER_STATS::get_stat_value(const PLAYER* player, int scope, int kind, float fallback) const {
  if (!player) {
    ERROR_REPORT();
    return 0.0f;
  }
  if (player->id < 0 || player->id >= index_count()) return 0.0f;
  const PLAYER_STATS_INDEX& entry = index_[static_cast<size_t>(player->id)];
  if (kind == KIND_OVERALL_RATING || scope > STAT_SCOPES) return overall_rating(&entry, scope);
  if (scope < 1) {
    ERROR_REPORT();
    return 0.0f;
  }
  const STAT_ROW* row = row_of(entry, scope);
  if (!row) return kind == KIND_WEIGHTED_RATING || kind == KIND_POINTS_PER_GAME ? fallback : 0.0f;
  return stat_row_value(row, kind, fallback);
}
