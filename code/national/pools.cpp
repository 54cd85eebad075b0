// The nations' player pools: the best-reputed players of each position group, rebuilt from the
// staff table at a new game and three times a year, so that a squad is picked from them alone.
#include <algorithm>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/national/internal.h"
#include "code/national/national_teams.h"

using namespace national_detail;

namespace {

constexpr int NATURAL = 15;
constexpr int YOUTH_AGE = 21;
constexpr int YOUTH_CAPS = 4;
constexpr int POOL_AGE = 16;

int16_t score_of(const STAFF* person) { return person && person->player ? person->player->home_reputation : 0; }

// The first index of the group's pool entries.
int group_start(int32_t pool_start, const POOL_GROUP (&groups)[POOL_GROUPS], int g) {
  int at = pool_start;
  for (int k = 0; k < g; ++k) at += groups[k].capacity;
  return at;
}

bool pool_candidate(const STAFF& person) {
  return person.nation && person.player && person.age > POOL_AGE &&
         (!person.national_side || person.national_job == JOB_PLAYER) && job_is_playing(person.club_job) &&
         person.club;
}

}  // namespace

int NATIONAL_TEAMS::pool_group(const STAFF* person, const NATION_TEAM_RECORD& record, bool youth) const {
  const int size = youth ? record.youth_size : record.main_size;
  if (size < (youth ? YOUTH_POOL_FULL : MAIN_POOL_FULL) || !person || !person->player) return 0;
  const PLAYER& p = *person->player;
  if (p.goalkeeper >= NATURAL) return 0;
  if (p.sweeper >= NATURAL || p.defender >= NATURAL) return 1;
  if (p.defensive_midfielder >= NATURAL || p.midfielder >= NATURAL || p.attacking_midfielder >= NATURAL) return 2;
  return 3;
}

void NATIONAL_TEAMS::place_pool_player(STAFF* person, NATION_TEAM_RECORD& record, bool youth) {
  POOL_GROUP (&groups)[POOL_GROUPS] = youth ? record.youth_groups : record.main_groups;
  std::vector<STAFF*>& pool = youth ? youth_pool : main_pool;
  const int g = pool_group(person, record, youth);
  POOL_GROUP& group = groups[g];
  if (group.capacity == 0) return;
  const int start = group_start(youth ? record.youth_start : record.main_start, groups, g);
  if (start < 0 || static_cast<size_t>(start) + group.capacity > pool.size()) return;
  STAFF** entries = pool.data() + start;
  const int16_t score = score_of(person);
  if (group.count < group.capacity) {
    entries[group.count++] = person;
    if (score < group.lowest) group.lowest = score;  // a packed field: no reference to it
    // A group is sorted, highest first (equal scores in their order of coming), once it is full.
    if (group.count == group.capacity)
      std::stable_sort(entries, entries + group.count,
                       [](const STAFF* a, const STAFF* b) { return score_of(a) > score_of(b); });
  } else if (score > group.lowest) {
    // The newcomer goes in front of the equal scores, and the group stays sorted.
    int at = group.capacity - 1;
    while (at > 0 && score_of(entries[at - 1]) <= score) --at;
    for (int k = group.capacity - 1; k > at; --k) entries[k] = entries[k - 1];
    entries[at] = person;
    group.lowest = score_of(entries[group.capacity - 1]);
  }
}

void NATIONAL_TEAMS::build_player_pools() {
  ++pool_rebuilds;
  for (NATION_TEAM_RECORD& r : records) {
    for (POOL_GROUP& g : r.main_groups) g.count = 0, g.lowest = POOL_NO_SCORE;
    for (POOL_GROUP& g : r.youth_groups) g.count = 0, g.lowest = POOL_NO_SCORE;
  }
  std::fill(main_pool.begin(), main_pool.end(), nullptr);
  std::fill(youth_pool.begin(), youth_pool.end(), nullptr);
  using named_index::PORTUGAL;
  for (int32_t s = 0; s < db_staff_count; ++s) {
    STAFF& person = db_staff[s];
    if (!pool_candidate(person)) continue;
    const NATION* considered[2] = {person.nation, nullptr};
    if (person.caps == 0 && person.second_nation && person.second_nation != person.nation &&
        !nation_is(person.second_nation, PORTUGAL))
      considered[1] = person.second_nation;
    const bool young = person.age <= YOUTH_AGE && person.caps <= YOUTH_CAPS;
    for (const NATION* nation : considered) {
      NATION_TEAM_RECORD* r = record_of(nation);
      if (!r) continue;
      place_pool_player(&person, *r, false);
      if (young) place_pool_player(&person, *r, true);
    }
  }
}
