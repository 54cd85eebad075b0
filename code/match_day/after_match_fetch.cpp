// The after-match steps' records asked for ahead of them, stage by stage: each stage reads only
// what an earlier stage asked for.
#include "code/match_day/after_match_fetch.h"

#include <cstddef>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/staff_runtime.h"
#include "code/match_stats/match_record.h"

namespace {

constexpr size_t LINE = 64;

// Inline, as the callers: a function of nothing but prefetches would be taken for one without
// effects and left out.
template <class T>
[[gnu::always_inline]] inline void fetch_whole(const T* record) {
  const char* bytes = reinterpret_cast<const char*>(record);
  for (size_t at = 0; at < sizeof(T); at += LINE) __builtin_prefetch(bytes + at);
  __builtin_prefetch(bytes + sizeof(T) - 1);
}

// The person of an entry of the record, null for an empty entry or one outside the staff table.
[[gnu::always_inline]] inline const STAFF* person_of(const MATCH_RECORD_PLAYER& entry) {
  const int32_t id = entry.staff_id;
  return db_staff && id >= 0 && id < db_staff_count ? &db_staff[id] : nullptr;
}

[[gnu::always_inline]] inline const STAFF_RUNTIME* runtime_of(int32_t id) {
  return db_staff_runtime && id < db_staff_runtime_count ? &db_staff_runtime[id] : nullptr;
}

}  // namespace

void after_match_fetch_record(const MATCH_RECORD* record) {
  if (record) fetch_whole(record);
}

void after_match_fetch_people(const MATCH_RECORD* record) {
  if (!record) return;
  const GAME_SERVICES& g = game_services;
  for (const MATCH_RECORD_TEAM& team : record->teams)
    for (const MATCH_RECORD_PLAYER& entry : team.players) {
      const STAFF* person = person_of(entry);
      if (!person) continue;
      fetch_whole(person);
      if (const STAFF_RUNTIME* r = runtime_of(entry.staff_id)) fetch_whole(r);
      if (g.prefetch_fitness) g.prefetch_fitness(entry.staff_id);
      if (g.prefetch_discipline) g.prefetch_discipline(entry.staff_id);
    }
}

void after_match_fetch_playing(const MATCH_RECORD* record) {
  if (!record) return;
  const auto fetch_contract = game_services.prefetch_contract;
  for (const MATCH_RECORD_TEAM& team : record->teams)
    for (const MATCH_RECORD_PLAYER& entry : team.players) {
      const STAFF* person = person_of(entry);
      if (!person) continue;
      if (const PLAYER* player = person->player) fetch_whole(player);
      const STAFF_RUNTIME* r = runtime_of(entry.staff_id);
      if (!r || !fetch_contract) continue;
      fetch_contract(r->main_contract);
      if (r->loan_contract >= 0) fetch_contract(r->loan_contract);
    }
}
