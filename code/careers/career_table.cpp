// The career table: the current spell and the history chain grouped into spells of six rows,
// newest first, with gap seasons, each spell showing how the player came to it, a loan and its
// return merged, and empty spells dropped; and the figures read from it (appearances and goals at a
// club, career goals, years since he played for a club).
#include <algorithm>
#include <cstring>

#include "code/careers/player_stats.h"
#include "code/comp/key_nation.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "framework/game_entry.h"
#include "framework/main.h"
#include "framework/message_box.h"

namespace {
// Gap seasons stop once the table holds more rows than this.
constexpr size_t GAP_LIMIT = 500;
constexpr int NO_KIND = -1;
// Only seasons after this year count for the years since a club.
constexpr int FIRST_COUNTED_SEASON = 1971;

using TABLE = std::vector<HISTORY_ROW>;

void add_group(TABLE& table, int season, int32_t club_id, int32_t fee, int kind) {
  for (int scope = 1; scope <= STAT_SCOPES; ++scope) {
    HISTORY_ROW row{};
    row.season = static_cast<int16_t>(season);
    row.club_id = club_id;
    row.fee = fee;
    row.flags = history_flags(kind, scope);
    table.push_back(row);
  }
}

// Each spell's rows take the fee and kind of the next older spell: how he came to the club.
void shift_moves(TABLE& table) {
  for (size_t i = 0; i < table.size(); ++i) {
    const bool oldest = i + STAT_SCOPES >= table.size();
    const int32_t fee = oldest ? -1 : table[i + STAT_SCOPES].fee;
    const int kind = oldest ? MOVE_PLAIN : history_move_kind(table[i + STAT_SCOPES]);
    table[i].fee = fee;
    table[i].flags = history_flags(kind, history_scope(table[i]));
  }
}

// The fourteen 8-bit counts of one row added into another's, wrapping at their width.
void add_counts(STAT_ROW& to, const STAT_ROW& from) {
  uint8_t a[STAT_ROW_COUNTS], b[STAT_ROW_COUNTS];
  std::memcpy(a, &to, sizeof a);
  std::memcpy(b, &from, sizeof b);
  for (int k = 0; k < STAT_ROW_COUNTS; ++k) a[k] = static_cast<uint8_t>(a[k] + b[k]);
  std::memcpy(&to, a, sizeof a);
}

// A spell of the same season and club as an older one, with no fee on either side (a loan and the
// return from it), goes into the older row.
void merge_returns(TABLE& table) {
  for (size_t r = 0; r < table.size(); ++r) {
    HISTORY_ROW& newer = table[r];
    for (size_t o = r + STAT_SCOPES; o < table.size(); o += STAT_SCOPES) {
      HISTORY_ROW& older = table[o];
      if (newer.season == 0) break;
      if (older.season != newer.season || older.club_id != newer.club_id || history_move_kind(older) == MOVE_FREE_OR_LOAN ||
          older.fee != -1 || newer.fee != -1 || older.stats.rating_sum == -1 || newer.stats.rating_sum == -1)
        continue;
      add_counts(older.stats, newer.stats);
      older.stats.rating_sum = static_cast<int16_t>(older.stats.rating_sum + newer.stats.rating_sum);
      if (history_move_kind(newer) == MOVE_FREE_OR_LOAN)
        older.flags = history_flags(MOVE_FREE_OR_LOAN, history_scope(older));
      newer.season = 0;
      break;
    }
  }
}

int played(const HISTORY_ROW& row) { return row.stats.appearances + row.stats.substitute_appearances; }

// Spells to drop: empty gap seasons beside others, empty spells continuing the next older one at
// the same club in the same season, and spells without a club.
void mark_removals(TABLE& table) {
  const size_t groups = table.size() / STAT_SCOPES;
  auto first = [&](size_t g) -> HISTORY_ROW& { return table[g * STAT_SCOPES]; };
  for (size_t g = 0; g < groups; ++g) {
    const HISTORY_ROW& head = first(g);
    const HISTORY_ROW& senior = table[g * STAT_SCOPES + SCOPE_SENIOR_CLUB - 1];
    bool remove = false;
    const bool empty = played(head) == 0 && played(senior) == 0;
    if (empty && head.season != 0 && head.fee == -1 && history_move_kind(head) == MOVE_PLAIN) {
      bool same_season_elsewhere = false;
      for (size_t h = 0; h < groups; ++h)
        if (h != g && first(h).season == head.season) same_season_elsewhere = true;
      const bool older_same_club = g + 1 < groups && first(g + 1).club_id == head.club_id;
      remove = (head.club_id == -1 && groups > 1) || (same_season_elsewhere && older_same_club);
    } else {
      remove = senior.club_id == -1;
    }
    if (remove)
      for (int s = 0; s < STAT_SCOPES; ++s) table[g * STAT_SCOPES + static_cast<size_t>(s)].season = 0;
  }
}

void compact(TABLE& table) {
  TABLE kept;
  kept.reserve(table.size());
  for (size_t g = 0; g + STAT_SCOPES <= table.size(); g += STAT_SCOPES)
    if (table[g].season != 0) kept.insert(kept.end(), table.begin() + static_cast<std::ptrdiff_t>(g),
                                          table.begin() + static_cast<std::ptrdiff_t>(g + STAT_SCOPES));
  table.swap(kept);
}

}  // namespace

std::vector<HISTORY_ROW> PLAYER_STATS::get_history(const STAFF* person) {
  TABLE table;
  if (!person) {
    ERROR_REPORT();
    return table;
  }
  if (person->id >= db_staff_count) return table;
  PLAYER_STATS_INDEX* entry = index_of(person->player);
  if (!entry) {
    ERROR_REPORT();
    return table;
  }
  const std::vector<HISTORY_ROW>* chain = chain_of(*entry, person->player->id);
  if (!chain) return table;
  int season = key_nation_season_year(person->club);
  int32_t club_id = person->club ? person->club->id : -1;
  int kind = NO_KIND;
  add_group(table, season, club_id, -1, MOVE_PLAIN);
  for (int scope = 1; scope <= STAT_SCOPES; ++scope)
    if (const STAT_ROW* row = row_of(*entry, scope)) table[static_cast<size_t>(scope - 1)].stats = *row;
  size_t group = 0;
  for (auto it = chain->rbegin(); it != chain->rend(); ++it) {
    const HISTORY_ROW& record = *it;
    if (record.season != season || record.club_id != club_id || history_move_kind(record) != kind) {
      --season;
      while (record.season < season && table.size() <= GAP_LIMIT) {
        add_group(table, season, -1, -1, MOVE_PLAIN);
        --season;
      }
      group = table.size();
      season = record.season;
      club_id = record.club_id;
      kind = history_move_kind(record);
      add_group(table, season, club_id, record.fee, kind);
    }
    const int scope = history_scope(record);
    if (scope >= 1 && scope <= STAT_SCOPES) table[group + static_cast<size_t>(scope - 1)] = record;
  }
  shift_moves(table);
  merge_returns(table);
  mark_removals(table);
  compact(table);
  return table;
}

namespace {
// Adds up a figure of the Senior Club rows of every spell at the club (any club: null).
template <typename FIGURE>
int32_t senior_sum(const std::vector<HISTORY_ROW>& table, const CLUB* club, FIGURE figure) {
  int32_t sum = 0;
  for (size_t i = SCOPE_SENIOR_CLUB - 1; i < table.size(); i += STAT_SCOPES)
    if (!club || table[i].club_id == club->id) sum += figure(table[i].stats);
  return sum;
}

// Virtual players have no career (no box); a missing argument or a person without playing data
// is an error.
bool readable(const STAFF* person, const CLUB* club, bool club_needed) {
  if (person && person->id >= db_staff_count) return false;
  if (person && person->player && (club || !club_needed)) return true;
  ERROR_REPORT();
  return false;
}
}  // namespace

int32_t PLAYER_STATS::table_club_appearances(const STAFF* person, const CLUB* club) {
  return senior_sum(get_history(person), club, [](const STAT_ROW& r) { return int32_t{r.appearances}; });
}

// Read from his chain's digest and his current rows; the table is built for what the digest does
// not answer (a player beyond the index, which the table reports, or a club without an id).
int32_t PLAYER_STATS::get_club_appearances(const STAFF* person, const CLUB* club) {
  if (!readable(person, club, true)) return 0;
  PLAYER_STATS_INDEX* entry = index_of(person->player);
  if (!entry || club->id < 0) return table_club_appearances(person, club);
  const std::vector<DIGEST_ROW>* digest = digest_of(*entry, person->player->id);
  if (!digest) return 0;
  const CURRENT_SPELL current{key_nation_season_year(person->club), person->club ? person->club->id : -1,
                              row_of(*entry, 1), row_of(*entry, SCOPE_SENIOR_CLUB)};
  const int32_t appearances = digest_club_appearances(*digest, current, club->id);
  if (chain_digest_check_mode() && appearances != table_club_appearances(person, club)) {
    error_report_detail(__FILE__, __LINE__, "a player's appearances for a club differ between his chain's digest and his career table");
    fatal_exit();
  }
  return appearances;
}

int32_t PLAYER_STATS::get_club_goals(const STAFF* person, const CLUB* club) {
  if (!readable(person, club, true)) return 0;
  return senior_sum(get_history(person), club, [](const STAT_ROW& r) { return int32_t{r.goals}; });
}

int32_t PLAYER_STATS::get_career_goals(const STAFF* person) {
  if (!readable(person, nullptr, false)) return 0;
  return senior_sum(get_history(person), nullptr, [](const STAT_ROW& r) { return int32_t{r.goals}; });
}

int16_t PLAYER_STATS::years_since_club(const STAFF* person, const CLUB* club) {
  if (!person || !club || person->id >= db_staff_count) return -1;
  if (person->club == club) return 0;
  if (!person->player) return -1;
  int latest = -1;
  const std::vector<HISTORY_ROW> table = get_history(person);
  for (size_t i = SCOPE_SENIOR_CLUB - 1; i < table.size(); i += STAT_SCOPES)
    if (table[i].club_id == club->id && table[i].season > FIRST_COUNTED_SEASON) latest = std::max<int>(latest, table[i].season);
  return static_cast<int16_t>(latest < 0 ? -1 : current_date.year - latest);
}
