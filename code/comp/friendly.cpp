// The friendlies object: its building and freeing, its tournament slots, and finding a club's
// current friendly, tour or tournament.
#include "code/comp/friendly.h"

#include <algorithm>
#include <new>

#include "code/comp/comp_table.h"
#include "code/comp/friendly_internal.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

FRIENDLY* friendly_comps = nullptr;

bool FRIENDLY_TOURNAMENT::holds(const CLUB* club) const {
  return club && std::find(std::begin(clubs), std::end(clubs), club) != std::end(clubs);
}

FRIENDLY::FRIENDLY() {
  const int32_t id = named_index::FRIENDLY;
  comp_record = id >= 0 && id < db_comp_count ? &db_club_comps[id] : nullptr;
  season = current_date.year;
  stage_index = static_cast<int8_t>(255);
  summer_planning_day = DATE::from_day_month_year(24, 5, 2001).day;
  winter_planning_day = DATE::from_day_month_year(3, 0, 2001).day;
  build_national_dates();
  rank_nations();
  build_excluded_pairs();
  if (!load_from_disk(1)) start_empty();
}

FRIENDLY::~FRIENDLY() { free_tournaments(); }

void FRIENDLY::free_tournaments() {
  const int32_t first = first_tournament_id();
  for (FRIENDLY_TOURNAMENT& t : tournaments_) {
    if (!t.competition) continue;
    if (comp_table_get(first + t.index) == t.competition) comp_table_set(first + t.index, nullptr);
    delete t.competition;
    t.competition = nullptr;
  }
}

void FRIENDLY::start_empty() {
  free_tournaments();
  for (int i = 0; i < TOURNAMENT_SLOTS; ++i) {
    tournaments_[i] = FRIENDLY_TOURNAMENT{};
    tournaments_[i].index = static_cast<int8_t>(i);
  }
  open_proposals.clear();
  open_invitations.clear();
  matches.clear();
  tours.clear();
  plans.clear();
  plan_cursor = plan_capacity = 0;
  last_planning_date = DATE{};
  nation_opponents.assign(static_cast<size_t>(std::max(db_nation_count, 0)), {});
}

void FRIENDLY::register_tournaments() {
  if (comp_record) comp_table_set(comp_record->id, this);
  const int32_t first = first_tournament_id();
  for (int slot = 0; slot < TOURNAMENT_SLOTS; ++slot)
    if (tournaments_[slot].competition) comp_table_set(first + slot, tournaments_[slot].competition);
}

COMP* FRIENDLY::tournament(int slot) const {
  return slot >= 0 && slot < TOURNAMENT_SLOTS ? tournaments_[slot].competition : nullptr;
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

bool FRIENDLY::date_in_tournament(const CLUB_COMP* record, const DATE& date) {
  if (!record || is_self(record) || record->id < first_tournament_id()) return true;
  if (!friendly_comps) return false;
  const int slot = record->id - first_tournament_id();
  if (slot >= TOURNAMENT_SLOTS) return false;
  const FRIENDLY_TOURNAMENT& t = friendly_comps->tournaments_[slot];
  if (!t.host) return false;
  const int32_t days = date.days_since(t.start);
  return days > -7 && days < 7;
}

int FRIENDLY::match_length(int type) {
  switch (type) {
    case 1:
    case 10:
      return 2;
    case 2:
      return 3;
    case 0:
    case 3:
    case 4:
    case 11:
      return 1;
    default:
      ERROR_REPORT();
      return 1;
  }
}

FRIENDLY_MATCH* FRIENDLY::next_in_list(const DATE* date, const CLUB* club) {
  if (!date) {
    for (auto& m : matches)
      if (m->asker == club && (!m->home || !m->away) && m->choosing) return m.get();
    return nullptr;
  }
  FRIENDLY_MATCH* first = nullptr;
  bool incomplete_seen = false;
  for (auto& m : matches) {
    if (m->date != *date || m->asker != club) continue;
    if (incomplete_seen) return m.get();
    if (!first) first = m.get();
    if (m->home && m->away) return m.get();
    incomplete_seen = true;
  }
  return first;
}

FRIENDLY_MATCH* FRIENDLY::current_entry(const CLUB* club) {
  for (auto& m : matches)
    if (club && m->asker == club && m->choosing) return m.get();
  return nullptr;
}

FRIENDLY_TOUR* FRIENDLY::current_list_entry(const CLUB* club) {
  for (auto& t : tours)
    if (club && t->club == club && t->choosing) return t.get();
  return nullptr;
}

FRIENDLY_TOURNAMENT* FRIENDLY::current_tournament_entry(const CLUB* club) {
  for (FRIENDLY_TOURNAMENT& t : tournaments_)
    if (club && t.host == club && t.choosing) return &t;
  return nullptr;
}

bool friendly_create(const char*) {
  friendly_free();
  friendly_comps = new (std::nothrow) FRIENDLY();
  if (friendly_comps) friendly_fill_services();
  return friendly_comps != nullptr;
}

int friendly_save(const char*) {
  if (!friendly_comps) return 1;
  const int32_t failures = comp_working_file_failures(false);
  friendly_comps->save_to_disk(1);
  return comp_working_file_failures(false) == failures ? 1 : 0;
}

void friendly_free() {
  friendly_clear_services();
  if (!friendly_comps) return;
  // The running competitions' table must not keep the freed object.
  if (comp_table_of(friendly_comps->comp_record) == friendly_comps) comp_table_set(friendly_comps->comp_record->id, nullptr);
  delete friendly_comps;
  friendly_comps = nullptr;
}
