// The after-match steps' records asked for ahead of them, stage by stage: each stage reads only
// what an earlier stage asked for.
#include "code/match_day/after_match_fetch.h"

#include <cstddef>

#include "code/comp/fixture.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/staff_runtime.h"
#include "code/match_stats/match_record.h"
#include "framework/prefetch_lines.h"

namespace {

[[gnu::always_inline]] inline const STAFF_RUNTIME* runtime_of(const STAFF& person) {
  return db_staff_runtime && person.id >= 0 && person.id < db_staff_runtime_count ? &db_staff_runtime[person.id]
                                                                                  : nullptr;
}

// `visit` for each person of the match: the record's players (within the staff table), then both
// squads' members.
template <class VISIT>
[[gnu::always_inline]] inline void for_people(const FIXTURE& fixture, const MATCH_RECORD& record, VISIT visit) {
  for (const MATCH_RECORD_TEAM& team : record.teams)
    for (const MATCH_RECORD_PLAYER& entry : team.players)
      if (db_staff && entry.staff_id >= 0 && entry.staff_id < db_staff_count) visit(db_staff[entry.staff_id]);
  const CLUB* const clubs[] = {fixture.home, fixture.away};
  for (const CLUB* club : clubs)
    if (club)
      for (const STAFF* person : club->squad)
        if (person) visit(*person);
}

}  // namespace

void after_match_fetch_record(const FIXTURE& fixture, const MATCH_RECORD* record) {
  if (!record) return;
  prefetch_whole(record);
  const CLUB* const clubs[] = {fixture.home, fixture.away};
  for (const CLUB* club : clubs)
    if (club) prefetch_lines(club->squad, sizeof club->squad);
}

void after_match_fetch_people(const FIXTURE& fixture, const MATCH_RECORD* record) {
  if (!record) return;
  const GAME_SERVICES& g = game_services;
  for_people(fixture, *record, [&g](const STAFF& person) {
    prefetch_whole(&person);
    if (const STAFF_RUNTIME* r = runtime_of(person)) prefetch_whole(r);
    if (g.prefetch_fitness) g.prefetch_fitness(person.id);
    if (g.prefetch_discipline) g.prefetch_discipline(person.id);
  });
}

void after_match_fetch_playing(const FIXTURE& fixture, const MATCH_RECORD* record) {
  if (!record) return;
  const auto fetch_contract = game_services.prefetch_contract;
  for_people(fixture, *record, [fetch_contract](const STAFF& person) {
    if (const PLAYER* player = person.player) prefetch_whole(player);
    const STAFF_RUNTIME* r = runtime_of(person);
    if (!r || !fetch_contract) return;
    fetch_contract(r->main_contract);
    if (r->loan_contract >= 0) fetch_contract(r->loan_contract);
  });
}
