// The players' chain digests and the sums read from them: a club's appearances worked out on the
// two rows of each spell that they depend on (the first scope's, whose season says whether the
// spell stays in the career table, and the Senior Club's, whose appearances are added), by the
// steps the career table takes, and the league totals at a club.
#include "code/careers/chain_digest.h"

#include "platform/system.h"

namespace {
// As the career table: gap seasons stop once it holds more rows than this.
constexpr size_t GAP_LIMIT = 500;
constexpr int NO_KIND = -1;

DIGEST_ROW digest_of(const HISTORY_ROW& record) {
  DIGEST_ROW row;
  row.club_id = record.club_id;
  row.season = record.season;
  row.rating_sum = record.stats.rating_sum;
  row.flags = record.flags;
  row.no_fee = record.fee == -1;
  row.appearances = record.stats.appearances;
  row.goals = record.stats.goals;
  return row;
}

// One of the two rows a spell keeps for the sum.
struct SPELL_ROW {
  int16_t season;  // 0 once merged into an older spell
  bool no_fee;
  int kind;
  int16_t rating_sum;
  uint8_t appearances;
};

struct SPELL {
  int32_t club_id;
  SPELL_ROW rows[2];  // the first scope's, the Senior Club's
};
constexpr int FIRST_ROW = 0, SENIOR_ROW = 1;

SPELL new_spell(int season, int32_t club_id, bool no_fee, int kind) {
  SPELL spell;
  spell.club_id = club_id;
  for (SPELL_ROW& row : spell.rows) row = SPELL_ROW{static_cast<int16_t>(season), no_fee, kind, 0, 0};
  return spell;
}

void take_stats(SPELL_ROW& row, const STAT_ROW* stats) {
  if (!stats) return;
  row.rating_sum = stats->rating_sum;
  row.appearances = stats->appearances;
}

// The current spell, then the chain's records newest first: a record of another season, club or
// move kind than the spell before starts a new spell, after a spell for each season missing
// between them; a record of the first or the Senior Club scope fills that row of its spell.
void group_spells(const std::vector<DIGEST_ROW>& chain, const CURRENT_SPELL& current, std::vector<SPELL>& spells) {
  spells.clear();
  int season = current.season;
  int32_t club_id = current.club_id;
  int kind = NO_KIND;
  spells.push_back(new_spell(season, club_id, true, MOVE_PLAIN));
  take_stats(spells[0].rows[FIRST_ROW], current.first_row);
  take_stats(spells[0].rows[SENIOR_ROW], current.senior_row);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const DIGEST_ROW& record = *it;
    const int record_kind = record.flags & 7;
    if (record.season != season || record.club_id != club_id || record_kind != kind) {
      --season;
      while (record.season < season && spells.size() * STAT_SCOPES <= GAP_LIMIT) {
        spells.push_back(new_spell(season, -1, true, MOVE_PLAIN));
        --season;
      }
      season = record.season;
      club_id = record.club_id;
      kind = record_kind;
      spells.push_back(new_spell(season, club_id, record.no_fee, kind));
    }
    const int scope = (record.flags >> 3) & 7;
    if (scope != 1 && scope != SCOPE_SENIOR_CLUB) continue;
    spells.back().rows[scope == 1 ? FIRST_ROW : SENIOR_ROW] =
        SPELL_ROW{record.season, record.no_fee, record_kind, record.rating_sum, record.appearances};
  }
}

// Each spell's rows take the fee and kind of the next older spell's.
void shift_moves(std::vector<SPELL>& spells) {
  for (size_t s = 0; s < spells.size(); ++s) {
    const bool oldest = s + 1 >= spells.size();
    for (int r = 0; r < 2; ++r) {
      spells[s].rows[r].no_fee = oldest || spells[s + 1].rows[r].no_fee;
      spells[s].rows[r].kind = oldest ? MOVE_PLAIN : spells[s + 1].rows[r].kind;
    }
  }
}

// A row goes into the first older row of the same season and club that it may join: no fee on
// either, the older not a loan, neither a rating sum of -1.
void merge_returns(std::vector<SPELL>& spells) {
  for (size_t s = 0; s < spells.size(); ++s) {
    for (int r = 0; r < 2; ++r) {
      SPELL_ROW& newer = spells[s].rows[r];
      if (newer.season == 0) continue;
      for (size_t o = s + 1; o < spells.size(); ++o) {
        SPELL_ROW& older = spells[o].rows[r];
        if (older.season != newer.season || spells[o].club_id != spells[s].club_id || older.kind == MOVE_FREE_OR_LOAN ||
            !older.no_fee || !newer.no_fee || older.rating_sum == -1 || newer.rating_sum == -1)
          continue;
        older.appearances = static_cast<uint8_t>(older.appearances + newer.appearances);
        older.rating_sum = static_cast<int16_t>(older.rating_sum + newer.rating_sum);
        if (newer.kind == MOVE_FREE_OR_LOAN) older.kind = MOVE_FREE_OR_LOAN;
        newer.season = 0;
        break;
      }
    }
  }
}
}  // namespace

void CHAIN_DIGESTS::reset(size_t players, bool known) {
  rows_.assign(players, {});
  known_.assign(players, known);
}

const std::vector<DIGEST_ROW>* CHAIN_DIGESTS::of(int32_t player_id) const {
  return in_range(player_id) && known_[static_cast<size_t>(player_id)] ? &rows_[static_cast<size_t>(player_id)] : nullptr;
}

void CHAIN_DIGESTS::keep(int32_t player_id, const std::vector<HISTORY_ROW>& chain) {
  if (!in_range(player_id)) return;
  std::vector<DIGEST_ROW>& rows = rows_[static_cast<size_t>(player_id)];
  rows.clear();
  rows.reserve(chain.size());
  for (const HISTORY_ROW& record : chain) rows.push_back(digest_of(record));
  known_[static_cast<size_t>(player_id)] = true;
}

void CHAIN_DIGESTS::append(int32_t player_id, std::span<const HISTORY_ROW> records) {
  if (!in_range(player_id) || !known_[static_cast<size_t>(player_id)]) return;
  for (const HISTORY_ROW& record : records) rows_[static_cast<size_t>(player_id)].push_back(digest_of(record));
}

void CHAIN_DIGESTS::keep_empty(int32_t player_id) {
  if (!in_range(player_id)) return;
  rows_[static_cast<size_t>(player_id)] = {};
  known_[static_cast<size_t>(player_id)] = true;
}

int32_t digest_club_appearances(const std::vector<DIGEST_ROW>& chain, const CURRENT_SPELL& current, int32_t club_id) {
  thread_local std::vector<SPELL> spells;
  group_spells(chain, current, spells);
  shift_moves(spells);
  merge_returns(spells);
  // A spell whose first row was merged leaves the table; the spells the table drops as empty or
  // without a club add nothing to a club's appearances.
  int32_t sum = 0;
  for (const SPELL& spell : spells)
    if (spell.rows[FIRST_ROW].season != 0 && spell.club_id == club_id) sum += spell.rows[SENIOR_ROW].appearances;
  return sum;
}

LEAGUE_TOTALS digest_league_totals(const std::vector<DIGEST_ROW>& chain, int32_t club_id) {
  LEAGUE_TOTALS totals;
  for (const DIGEST_ROW& row : chain) {
    if (((row.flags >> 3) & 7) != SCOPE_LEAGUE || row.club_id != club_id) continue;
    totals.appearances += row.appearances;
    totals.goals += row.goals;
  }
  return totals;
}

bool chain_digest_check_mode() {
  static const bool on = platform::env_switch_on("KZ_CHECK_CLUB_APPEARANCES");
  return on;
}
