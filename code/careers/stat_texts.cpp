// The statistics as texts: scope names, column headings, the form line, and one statistic of a row
// or of a career's totals in the forms the squad and career screens show.
#include <cstdio>
#include <cstring>

#include "code/careers/player_stats.h"
#include "code/database/db_people_records.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

namespace {

const char* const scope_templates[STAT_SCOPES] = {
    "Non Competitive<%s - COMMENT - includes friendly and reserve>",
    "League",
    "Cup",
    "Continental<%s - COMMENT - continental player stats>",
    "International<%s - COMMENT - international player stats>",
    "Senior Club",
};

const char* const heading_templates[STAT_HEADED_KINDS] = {
    "Apps", "Gls", "Con<%s - COMMENT - player goals conceded>", "Pens", "Asts", "Tgls", "Tcon",
    "Won<%s - COMMENT - games won>", "Lost", "Yel", "Red", "MoM", "Pass %", "Tck", "Drb", "Sh Tar", "Av R",
};

bool buffer_fits(const char* buffer, int length) {
  if (buffer && length > STAT_TEXT_MINIMUM) return true;
  ERROR_REPORT();
  return false;
}

// What a text shows of a row or of a career's totals: the counts, and each derived figure with
// whether it may be shown.
struct FIGURES {
  int appearances = 0;
  int substitutes = 0;
  int counts[STAT_ROW_COUNTS] = {};
  bool percent_shown[2] = {};  // pass completion, shots on target
  int percents[2] = {};
  bool per_game_shown = false;  // tackles and dribbles
  double per_game[2] = {};
  double average_rating = 0;
};

// The count a kind 2-12 shows (kind 4 the first penalty count).
int count_of(const FIGURES& f, int kind) {
  static constexpr int place[] = {0, 0, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13};
  return f.counts[place[kind]];
}

void write(char* buffer, int length, const char* format, auto... values) {
  std::snprintf(buffer, static_cast<size_t>(length), format, values...);
}

int figures_text(const FIGURES& f, int kind, char* buffer, int length, bool show_subs, bool show_games,
                 bool show_zero) {
  write(buffer, length, kind == KIND_AVERAGE_RATING ? "----" : "-");
  const int n = f.appearances;
  const bool any = n > 0 || show_zero;
  switch (kind) {
    case KIND_APPEARANCES:
      if (f.substitutes > 0 && show_subs) write(buffer, length, "%d (%d)", n - f.substitutes, f.substitutes);
      else if (any) write(buffer, length, "%d", n);
      return 1;
    case KIND_PENALTIES:
      if (f.counts[4] > 0 && show_subs) {
        if (show_games) write(buffer, length, "%d (%d) / %d", f.counts[4], f.counts[5], n);
        else write(buffer, length, "%d (%d)", f.counts[4], f.counts[5]);
        return 1;
      }
      [[fallthrough]];
    case KIND_GOALS: case KIND_CONCEDED: case KIND_ASSISTS: case KIND_TEAM_GOALS: case KIND_TEAM_CONCEDED:
    case KIND_WON: case KIND_LOST: case KIND_YELLOW: case KIND_RED: case KIND_PLAYER_OF_MATCH:
      if (!any) return 1;
      if (show_games) write(buffer, length, "%d / %d", count_of(f, kind), n);
      else write(buffer, length, "%d", count_of(f, kind));
      return 1;
    case KIND_PASS_PERCENT: case KIND_SHOTS_ON_TARGET: {
      const int which = kind == KIND_PASS_PERCENT ? 0 : 1;
      if (!f.percent_shown[which]) return 1;
      if (show_games) write(buffer, length, "%d%% / %d", f.percents[which], n);
      else write(buffer, length, "%d%%", f.percents[which]);
      return 1;
    }
    case KIND_TACKLES: case KIND_DRIBBLES: {
      if (!f.per_game_shown) return 1;
      const double value = f.per_game[kind == KIND_TACKLES ? 0 : 1];
      if (show_games) write(buffer, length, "%3.1f / %d", value, n);
      else write(buffer, length, "%3.1f", value);
      return 1;
    }
    case KIND_AVERAGE_RATING:
      if (n <= 0) return 1;
      if (show_games) write(buffer, length, "%4.2f / %d", f.average_rating, n);
      else write(buffer, length, "%4.2f", f.average_rating);
      return 1;
    default:
      ERROR_REPORT();
      return 0;
  }
}

int percent_of(int part, int whole) { return static_cast<int>(part * 100.0 / whole); }

FIGURES row_figures(const STAT_ROW& row) {
  FIGURES f;
  uint8_t counts[STAT_ROW_COUNTS];
  std::memcpy(counts, &row, sizeof counts);
  for (int i = 0; i < STAT_ROW_COUNTS; ++i) f.counts[i] = counts[i];
  f.appearances = row.appearances;
  f.substitutes = row.substitute_appearances;
  const int attempted = row.passes_attempted, shots = row.shots;
  f.percent_shown[0] = attempted > 0;
  f.percents[0] = attempted > 0 ? percent_of(row.passes_completed, attempted) : 0;
  f.percent_shown[1] = shots > 0;
  f.percents[1] = shots > 0 ? percent_of(row.shots_on_target, shots) : 0;
  const int n = row.appearances;
  f.per_game_shown = n > 0;
  if (n > 0) {
    f.per_game[0] = static_cast<double>(row.tackles) / n;
    f.per_game[1] = static_cast<double>(row.dribbles) / n;
    f.average_rating = static_cast<double>(row.rating_sum) / n;
  }
  return f;
}

// A career's totals show their percentages and per-90-minute figures only once enough play lies
// behind them.
FIGURES total_figures(const CAREER_TOTALS& t) {
  FIGURES f;
  for (int i = 0; i < STAT_ROW_COUNTS; ++i) f.counts[i] = t.counts[i];
  f.appearances = t.counts[0];
  f.substitutes = t.counts[1];
  const int attempted = t.totals[0], completed = t.totals[1], shots = t.totals[4], on_target = t.totals[5];
  f.percent_shown[0] = attempted >= 20;
  if (f.percent_shown[0]) f.percents[0] = percent_of(completed, attempted);
  f.percent_shown[1] = shots > 24 || (shots > 4 && t.minutes / shots < 46) || (t.minutes > 540 && shots > 10);
  if (f.percent_shown[1]) f.percents[1] = percent_of(on_target, shots);
  f.per_game_shown = t.minutes >= 150;
  if (f.per_game_shown) {
    f.per_game[0] = t.totals[2] * 90.0 / t.minutes;
    f.per_game[1] = t.totals[3] * 90.0 / t.minutes;
  }
  if (f.appearances > 0) f.average_rating = static_cast<double>(t.rating_sum) / f.appearances;
  return f;
}

}  // namespace

int PLAYER_STATS::scope_name(int scope, char* buffer, int length) {
  if (!buffer_fits(buffer, length)) return 0;
  if (scope < 1 || scope > STAT_SCOPES) {
    ERROR_REPORT();
    return 0;
  }
  lang_format(buffer, static_cast<size_t>(length), scope_templates[scope - 1], "");
  return 1;
}

int PLAYER_STATS::stat_heading(int kind, char* buffer, int length) {
  if (!buffer_fits(buffer, length)) return 0;
  if (kind < 1 || kind > STAT_HEADED_KINDS) {
    ERROR_REPORT();
    return 0;
  }
  lang_format(buffer, static_cast<size_t>(length), heading_templates[kind - 1], "");
  return 1;
}

int PLAYER_STATS::form_text(const PLAYER* player, char* buffer, int length) const {
  if (!buffer_fits(buffer, length)) return 0;
  write(buffer, length, "-");
  const PLAYER_STATS_INDEX* entry = index_of(player);
  if (!entry) return 1;
  const int ratings[5] = {entry->ratings[0] & 0x0F, entry->ratings[0] >> 4, entry->ratings[1] & 0x0F,
                          entry->ratings[1] >> 4, entry->ratings[2] & 0x0F};
  int used = 0;
  for (int rating : ratings)
    if (rating) used += std::snprintf(buffer + used, static_cast<size_t>(length - used), "%d-", rating);
  if (used > 0) buffer[used - 1] = '\0';
  return 1;
}

int PLAYER_STATS::stat_text(const PLAYER* player, int scope, int kind, char* buffer, int length,
                            bool show_subs, bool show_games, bool show_zero) const {
  if (!buffer_fits(buffer, length)) return 0;
  write(buffer, length, kind == KIND_AVERAGE_RATING ? "----" : "-");
  if (!player) {
    ERROR_REPORT();
    return 0;
  }
  if (player->id < 0 || player->id >= index_count()) return 1;
  const STAT_ROW* row = get_stat_row(player, scope);
  if (!row) return 0;
  return stat_row_text(row, kind, buffer, length, show_subs, show_games, show_zero);
}

int PLAYER_STATS::stat_row_text(const STAT_ROW* row, int kind, char* buffer, int length, bool show_subs,
                                bool show_games, bool show_zero) {
  if (!buffer_fits(buffer, length)) return 0;
  if (!row) {
    ERROR_REPORT();
    return 0;
  }
  return figures_text(row_figures(*row), kind, buffer, length, show_subs, show_games, show_zero);
}

int PLAYER_STATS::career_total_text(const CAREER_TOTALS& totals, int kind, char* buffer, int length,
                                    bool show_subs, bool show_games, bool show_zero) {
  if (!buffer_fits(buffer, length)) return 0;
  return figures_text(total_figures(totals), kind, buffer, length, show_subs, show_games, show_zero);
}
