// Sorting a league table: points, the league's tie-break codes, head-to-head ranks and the
// exchange passes of a head-to-head-first league; and whether a result makes a club champion.
// The comparisons take their league as an argument, so sorts may nest.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "code/comp/comp_util.h"
#include "code/comp/fixture.h"
#include "code/comp/league.h"
#include "code/database/db_world_records.h"

namespace {

int higher_first(int a, int b) { return a > b ? -1 : a < b ? 1 : 0; }
int lower_first(int a, int b) { return a < b ? -1 : a > b ? 1 : 0; }
int goal_difference(const TABLE_BLOCK& b) { return b.goals_for - b.goals_against; }

// Rows without a club sort after every club (so the order stays strict), then the callback.
int club_presence(const LEAGUE_TABLE_ROW& a, const LEAGUE_TABLE_ROW& b) {
  if (!a.club || !b.club) return lower_first(a.club ? 0 : 1, b.club ? 0 : 1);
  return 0;
}

int by_club_id(const LEAGUE_TABLE_ROW& a, const LEAGUE_TABLE_ROW& b) {
  if (!a.club || !b.club) return 0;
  return lower_first(a.club->id, b.club->id);
}

int tie_break(const LEAGUE& league, uint8_t code, const LEAGUE_TABLE_ROW& a, const LEAGUE_TABLE_ROW& b,
              bool* decided_outright) {
  const TABLE_BLOCK &x = league_block(a, league.table_selector), &y = league_block(b, league.table_selector);
  switch (code) {
    case TIE_GOAL_DIFFERENCE:
      return higher_first(goal_difference(x), goal_difference(y));
    case TIE_GOALS:
      return higher_first(x.goals_for, y.goals_for);
    case TIE_WINS:
      return higher_first(x.won, y.won);
    case TIE_HEAD_TO_HEAD:
      return higher_first(a.position, b.position);
    case TIE_AWAY_GOALS:
      return higher_first(a.away.goals_for, b.away.goals_for);
    case TIE_KEEP_ORDER:
      if (league.table_selector != 0) return 0;
      *decided_outright = true;
      return lower_first(a.position, b.position);
    default:
      return 0;
  }
}

// The comparisons every order starts with: rows without a club, the league's own callback,
// points, and club id while neither has played. No value when these leave the rows level.
std::optional<int> points_order(const LEAGUE& league, const LEAGUE_TABLE_ROW& a, const LEAGUE_TABLE_ROW& b) {
  if (int c = club_presence(a, b)) return c;
  if (!a.club) return 0;
  if (league.compare_callback)
    if (int32_t c = league.compare_callback(&a, &b)) return c;
  const TABLE_BLOCK &x = league_block(a, league.table_selector), &y = league_block(b, league.table_selector);
  if (int c = higher_first(x.points, y.points)) return c;
  if (x.played == 0 && y.played == 0) return by_club_id(a, b);
  return std::nullopt;
}

// The standard order: negative when a comes first.
int standard_order(const LEAGUE& league, const LEAGUE_TABLE_ROW& a, const LEAGUE_TABLE_ROW& b) {
  if (std::optional<int> c = points_order(league, a, b)) return *c;
  for (uint8_t code : league.tie_breaks) {
    if (!code) break;
    bool outright = false;
    int c = tie_break(league, code, a, b, &outright);
    if (outright) return c ? c : by_club_id(a, b);
    if (c) return c;
  }
  if (league.table_selector == 0 && league.rounds > 0 && a.total.played >= league.rounds &&
      b.total.played >= league.rounds && a.club->stadium && b.club->stadium) {
    if (int c = higher_first(a.club->stadium->id, b.club->stadium->id)) return c;
  }
  return by_club_id(a, b);
}

// The order of a head-to-head-first league before its exchange passes.
int head_to_head_first_order(const LEAGUE& league, const LEAGUE_TABLE_ROW& a, const LEAGUE_TABLE_ROW& b) {
  if (std::optional<int> c = points_order(league, a, b)) return *c;
  if (int c = higher_first(a.position, b.position)) return c;
  if (int c = std::strcmp(a.club->name, b.club->name)) return c < 0 ? -1 : 1;
  return by_club_id(a, b);
}

// A head-to-head mini-row: the games against clubs level on points.
struct MINI_ROW {
  LEAGUE_TABLE_ROW* row;
  int points, won, goals_for, goals_against;
};

int mini_order(const uint8_t* codes, const MINI_ROW& a, const MINI_ROW& b) {
  if (int c = higher_first(a.points, b.points)) return c;
  for (int i = 0; i < 4 && codes[i]; ++i) {
    int c = 0;
    if (codes[i] == TIE_GOAL_DIFFERENCE) c = higher_first(a.goals_for - a.goals_against, b.goals_for - b.goals_against);
    if (codes[i] == TIE_GOALS) c = higher_first(a.goals_for, b.goals_for);
    if (codes[i] == TIE_WINS) c = higher_first(a.won, b.won);
    if (c) return c;
  }
  return 0;
}

// Whether the two clubs' direct games are level (or they have none on record).
bool direct_record_level(const LEAGUE_TABLE_ROW& a, const LEAGUE_TABLE_ROW& b, int entries) {
  if (!a.head_to_head) return true;
  for (int i = 0; i < entries; ++i) {
    const HEAD_TO_HEAD& e = a.head_to_head[i];
    if (e.opponent == b.club) return e.won == e.lost && e.goals_for == e.goals_against;
  }
  return true;
}

}  // namespace

void LEAGUE::head_to_head_ranks(LEAGUE_TABLE_ROW* rows) {
  std::vector<MINI_ROW> minis;
  minis.reserve(static_cast<size_t>(team_count));
  for (int i = 0; i < team_count; ++i) {
    MINI_ROW mini{&rows[i], 0, 0, 0, 0};
    const int points = league_block(rows[i], table_selector).points;
    for (int j = 0; j < team_count - 1 && rows[i].head_to_head; ++j) {
      const HEAD_TO_HEAD& e = rows[i].head_to_head[j];
      const LEAGUE_TABLE_ROW* other = find_row(e.opponent, rows);
      if (!other || league_block(*other, table_selector).points != points) continue;
      mini.points += e.points;
      mini.won += e.won;
      mini.goals_for += e.goals_for;
      mini.goals_against += e.goals_against;
    }
    minis.push_back(mini);
  }
  const uint8_t* codes = tie_breaks;
  std::stable_sort(minis.begin(), minis.end(),
                   [codes](const MINI_ROW& a, const MINI_ROW& b) { return mini_order(codes, a, b) < 0; });
  int rank = team_count;
  for (size_t i = 0; i < minis.size(); ++i) {
    if (i > 0 && mini_order(codes, minis[i - 1], minis[i]) != 0) --rank;
    minis[i].row->position = static_cast<int8_t>(rank);
  }
}

void LEAGUE::sort_table(LEAGUE_TABLE_ROW* rows) {
  if (!rows) rows = table;
  if (!rows || team_count <= 0) return;
  if (active) complete_rounds();
  bool head_to_head_first = false, keep_order_now = false, ranks_made = false;
  for (int i = 0; i < 4 && tie_breaks[i]; ++i) {
    if (table_selector == 0 && tie_breaks[i] == TIE_KEEP_ORDER) {
      keep_order_now = true;
      break;
    }
    if (tie_breaks[i] == TIE_HEAD_TO_HEAD) {
      if (rows[0].head_to_head) {
        head_to_head_ranks(rows);
        ranks_made = true;
        head_to_head_first = i == 0;
      }
      break;
    }
  }
  LEAGUE_TABLE_ROW* end = rows + team_count;
  const LEAGUE& league = *this;
  auto standard = [&league](const LEAGUE_TABLE_ROW& a, const LEAGUE_TABLE_ROW& b) {
    return standard_order(league, a, b) < 0;
  };
  if (head_to_head_first && ranks_made && !keep_order_now) {
    std::sort(rows, end, [&league](const LEAGUE_TABLE_ROW& a, const LEAGUE_TABLE_ROW& b) {
      return head_to_head_first_order(league, a, b) < 0;
    });
    // Exchange passes: neighbours level on points and on their direct games follow the standard
    // order. Each exchange mends one inversion of a total order, so the passes end.
    for (bool exchanged = true; exchanged;) {
      exchanged = false;
      for (int i = 0; i + 1 < team_count; ++i) {
        LEAGUE_TABLE_ROW &upper = rows[i], &lower = rows[i + 1];
        if (!upper.club || !lower.club) continue;
        if (compare_callback && compare_callback(&upper, &lower) != 0) continue;
        if (league_block(upper, table_selector).points != league_block(lower, table_selector).points) continue;
        if (!direct_record_level(upper, lower, team_count - 1) || !standard(lower, upper)) continue;
        std::swap(upper, lower);
        exchanged = true;
      }
    }
  } else {
    std::sort(rows, end, standard);
  }
  if (stage_index == COMP_FREE_TABLE || table_selector != 0) return;
  for (int i = 0; i < team_count; ++i) {
    LEAGUE_TABLE_ROW& row = rows[i];
    row.position = static_cast<int8_t>(i);
    const int played = row.total.played;
    if (row.position_history && played >= 1 && played <= rounds) row.position_history[played - 1] = static_cast<int8_t>(i);
  }
}

bool LEAGUE::result_clinches_title(CLUB* club, const FIXTURE* fixture) {
  if (!club || !fixture || static_cast<int8_t>(fixture->stage_index) != COMP_MAIN_OBJECT) return false;
  if (!comp_is_club_division(comp_id()) || !(league_flags & LEAGUE_CHAMPION) || match_days <= 23) return false;
  const LEAGUE_TABLE_ROW* own = find_row(club);
  if (!own) return false;
  switch (own->fate) {
    case FATE_RELEGATION_PLAY_OFF:
    case FATE_RELEGATED:
    case FATE_CHAMPIONS:
    case FATE_EXCLUDED_SAFE:
    case FATE_EXCLUDED:
    case FATE_SAFE:
      return false;
    default:
      break;
  }
  LEAGUE_TABLE_ROW* rows = copy_table();
  if (!rows) return false;
  FIXTURE copy = *fixture;
  apply_result(&copy, rows, team_count, 0, nullptr, nullptr);
  sort_table(rows);
  bool clinched = rows[0].club == club;
  const TABLE_BLOCK& leader = rows[0].total;
  for (int i = 1; clinched && i < team_count; ++i) {
    const TABLE_BLOCK& other = rows[i].total;
    if (leader.played >= rounds && other.played >= rounds) continue;
    if (win_points * (rounds - other.played) + other.points >= leader.points) clinched = false;
  }
  free_table(rows);
  return clinched;
}
