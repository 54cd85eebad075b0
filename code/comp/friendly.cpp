#include "code/comp/friendly.h"

#include <algorithm>
#include <new>

#include "code/comp/comp_table.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "framework/game_entry.h"

FRIENDLY* friendly_comps = nullptr;

FRIENDLY::FRIENDLY() {
  const int32_t id = named_index::FRIENDLY;
  comp_record = id >= 0 && id < db_comp_count ? &db_club_comps[id] : nullptr;
  season = current_date.year;
}

FRIENDLY::~FRIENDLY() {
  for (COMP*& tournament : tournaments_) {
    delete tournament;
    tournament = nullptr;
  }
}

void FRIENDLY::register_tournaments() {
  if (comp_record) comp_table_set(comp_record->id, this);
  const int32_t first = first_tournament_id();
  for (int slot = 0; slot < TOURNAMENT_SLOTS; ++slot)
    if (tournaments_[slot]) comp_table_set(first + slot, tournaments_[slot]);
}

COMP* FRIENDLY::tournament(int slot) const {
  return slot >= 0 && slot < TOURNAMENT_SLOTS ? tournaments_[slot] : nullptr;
}

int32_t FRIENDLY::first_tournament_id() {
  // The spare records follow the club and nation competitions; a table made without them (a
  // test's world) has no tournament records.
  int32_t first = db_comp_count - DB_SPARE_COMPS;
  if (db_nation_comps) {
    auto nations_end = static_cast<int32_t>(db_nation_comps - db_club_comps) + db_nation_comp_count;
    first = std::max(first, nations_end);
  }
  return first;
}

bool FRIENDLY::is_self(const CLUB_COMP* record) {
  return record && named_index::FRIENDLY >= 0 && record->id == named_index::FRIENDLY;
}

bool FRIENDLY::is_friendly_comp(const CLUB_COMP* record) {
  return record && (is_self(record) || record->id >= first_tournament_id());
}

bool FRIENDLY::date_in_tournament(const CLUB_COMP* record, const DATE&) {
  if (!record || is_self(record) || record->id < first_tournament_id()) return true;
  return friendly_comps && friendly_comps->tournament(record->id - first_tournament_id());
}

bool friendly_create(const char*) {
  friendly_free();
  friendly_comps = new (std::nothrow) FRIENDLY();
  return friendly_comps != nullptr;
}

void friendly_free() {
  if (!friendly_comps) return;
  // The running competitions' table must not keep the freed object.
  if (comp_table_of(friendly_comps->comp_record) == friendly_comps) comp_table_set(friendly_comps->comp_record->id, nullptr);
  delete friendly_comps;
  friendly_comps = nullptr;
}
