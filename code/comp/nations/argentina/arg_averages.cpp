// The average records of Argentina's divisions: made free or seeded, filled from a table, rolled
// on, worked out, ordered and freed for the clubs that leave.
#include "code/comp/nations/argentina/arg_averages.h"

#include <algorithm>
#include <cstdlib>

#include "code/comp/comp.h"
#include "code/comp/league.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "framework/message_box.h"

namespace {
constexpr int SEASONS = 3;
constexpr int CURRENT = SEASONS - 1;  // the pairs run oldest first

COMP_AGGREGATE_ENTRY free_record(int16_t season) {
  COMP_AGGREGATE_ENTRY record{};
  record.club_id = -1;
  record.season = season;
  return record;
}

CLUB* club_of_id(int32_t id) { return id >= 0 && id < db_club_count && db_clubs ? &db_clubs[id] : nullptr; }

bool average_first(const COMP_AGGREGATE_ENTRY& a, const COMP_AGGREGATE_ENTRY& b) {
  return comp_compare_by_value(COMP_ID_VALUE{a.club_id, a.value}, COMP_ID_VALUE{b.club_id, b.value});
}
}  // namespace

int ARG_AVERAGES::count() const { return comp_.aggregate_entries ? comp_.aggregate_count : 0; }

CLUB* ARG_AVERAGES::club_at(int index) const {
  return index >= 0 && index < count() ? club_of_id(comp_.aggregate_entries[index].club_id) : nullptr;
}

float ARG_AVERAGES::average_at(int index) const {
  return index >= 0 && index < count() ? comp_.aggregate_entries[index].value : 0.0F;
}

int ARG_AVERAGES::current_points_at(int index) const {
  return index >= 0 && index < count() ? comp_.aggregate_entries[index].seasons[CURRENT].points : 0;
}

bool ARG_AVERAGES::make_free(int record_count, int16_t season, const char* source, int line) {
  std::free(comp_.aggregate_entries);
  comp_.aggregate_entries = nullptr;
  comp_.aggregate_count = 0;
  if (record_count <= 0) return true;
  auto* records = static_cast<COMP_AGGREGATE_ENTRY*>(
      std::malloc(sizeof(COMP_AGGREGATE_ENTRY) * static_cast<size_t>(record_count)));
  if (!records) {
    error_report(source, line);
    return false;
  }
  for (int i = 0; i < record_count; ++i) records[i] = free_record(season);
  comp_.aggregate_entries = records;
  comp_.aggregate_count = static_cast<int16_t>(record_count);
  return true;
}

void ARG_AVERAGES::seed(const ARG_AVERAGE_SEED* seeds, int seed_count, const CLUB_COMP* division, int16_t season,
                        const char* source, int line) {
  const int records = comp_.team_count;
  if (!make_free(records, season, source, line)) return;
  bool whole = seed_count <= records;
  for (int i = 0; i < seed_count && i < records && whole; ++i) {
    const ARG_AVERAGE_SEED& s = seeds[i];
    const CLUB* club = club_of_id(s.club ? *s.club : -1);
    // A club the database lacks, or one in another division, leaves the history unknown.
    if (!club || club->division != division) {
      whole = false;
      break;
    }
    COMP_AGGREGATE_ENTRY& record = comp_.aggregate_entries[i];
    record.club_id = club->id;
    record.seasons[0] = {s.points1, s.games1};
    record.seasons[1] = {s.points2, s.games2};
    record.seasons[CURRENT] = {0, 0};
  }
  if (!whole) make_free(records, season, source, line);
}

void ARG_AVERAGES::take_table(const LEAGUE& table, bool add) {
  const int records = count();
  for (int i = 0; table.table && i < table.team_count; ++i) {
    const LEAGUE_TABLE_ROW& row = table.table[i];
    if (!row.club) continue;
    COMP_AGGREGATE_ENTRY* record = nullptr;
    COMP_AGGREGATE_ENTRY* first_free = nullptr;
    for (int k = 0; k < records && !record; ++k) {
      COMP_AGGREGATE_ENTRY& r = comp_.aggregate_entries[k];
      const int32_t id = r.club_id;
      if (id == row.club->id) record = &r;
      else if (id == -1 && !first_free) first_free = &r;
    }
    if (!record && first_free) {
      record = first_free;
      record->club_id = row.club->id;
    }
    if (!record) continue;
    const int points = row.total.points + (add ? record->seasons[CURRENT].points : 0);
    const int games = row.total.played + (add ? record->seasons[CURRENT].games : 0);
    record->seasons[CURRENT].points = static_cast<int16_t>(points);
    record->seasons[CURRENT].games = static_cast<int8_t>(games);
  }
}

void ARG_AVERAGES::roll() {
  for (int i = 0; i < count(); ++i) {
    COMP_AGGREGATE_ENTRY& r = comp_.aggregate_entries[i];
    r.seasons[0] = r.seasons[1];
    r.seasons[1] = r.seasons[CURRENT];
    r.seasons[CURRENT] = {0, 0};
    r.season = static_cast<int16_t>(r.season + 1);
  }
}

void ARG_AVERAGES::rate() {
  for (int i = 0; i < count(); ++i) {
    COMP_AGGREGATE_ENTRY& r = comp_.aggregate_entries[i];
    int points = 0, games = 0;
    for (int k = 0; k < SEASONS; ++k) {
      points += r.seasons[k].points;
      games += r.seasons[k].games;
    }
    r.value = games > 0 ? static_cast<float>(points) / static_cast<float>(games) : 0.0F;
  }
  order_by_average();
}

void ARG_AVERAGES::order_by_average() {
  if (count() > 1) std::stable_sort(comp_.aggregate_entries, comp_.aggregate_entries + count(), average_first);
}

void ARG_AVERAGES::order_by_points() {
  if (count() > 1) std::stable_sort(comp_.aggregate_entries, comp_.aggregate_entries + count(), COMP_COLUMN_ORDER{3});
}

void ARG_AVERAGES::free_leaving(const LEAGUE& table, std::initializer_list<uint8_t> fates, const CLUB_COMP* division) {
  for (int i = 0; table.table && i < table.team_count; ++i) {
    const LEAGUE_TABLE_ROW& row = table.table[i];
    if (!row.club) continue;
    const bool leaves = row.club->division != division || std::find(fates.begin(), fates.end(), row.fate) != fates.end();
    if (!leaves) continue;
    for (int k = 0; k < count(); ++k) {
      COMP_AGGREGATE_ENTRY& r = comp_.aggregate_entries[k];
      if (r.club_id == row.club->id) r = free_record(r.season);
    }
  }
}

bool ARG_AVERAGES::fit(const COMP& read, int team_count) {
  if (!read.aggregate_entries || read.aggregate_count == 0) return true;
  if (read.aggregate_count != team_count) return false;
  for (int i = 0; i < read.aggregate_count; ++i)
    for (int k = 0; k < SEASONS; ++k)
      if (read.aggregate_entries[i].seasons[k].games < 0) return false;
  return true;
}
