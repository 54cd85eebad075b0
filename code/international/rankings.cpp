// The world ranking's sorted copy, the seeding's Intertoto applicants, and the one place where
// the game's ranking and seeding are found.
#include "code/international/rankings.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"

namespace {
FIFA_RANKINGS* installed_rankings = nullptr;
UEFA_SEEDING* installed_seeding = nullptr;

bool on_a_continent(int32_t nation_id) {
  return nation_id >= 0 && nation_id < db_nation_count && db_nations[nation_id].continent;
}
}  // namespace

FIFA_RANKING_ENTRY* FIFA_RANKINGS::sorted_nations(int32_t* count) const {
  std::vector<FIFA_RANKING_ENTRY> kept;
  for (const FIFA_RANKING_ENTRY& e : entries)
    if (on_a_continent(e.nation_id)) kept.push_back(e);
  std::sort(kept.begin(), kept.end(), [](const FIFA_RANKING_ENTRY& a, const FIFA_RANKING_ENTRY& b) {
    return a.points != b.points ? a.points > b.points : a.nation_id < b.nation_id;
  });
  *count = static_cast<int32_t>(kept.size());
  if (kept.empty()) return nullptr;
  auto* out = static_cast<FIFA_RANKING_ENTRY*>(std::malloc(sizeof(FIFA_RANKING_ENTRY) * kept.size()));
  if (!out) {
    *count = 0;
    return nullptr;
  }
  std::memcpy(static_cast<void*>(out), kept.data(), sizeof(FIFA_RANKING_ENTRY) * kept.size());
  return out;
}

const UEFA_SEEDING_ENTRY* UEFA_SEEDING::nation_table(int32_t* count) const {
  *count = static_cast<int32_t>(nations.size());
  return nations.empty() ? nullptr : nations.data();
}

bool UEFA_SEEDING::apply_intertoto(CLUB* club) {
  if (!club) return false;
  if (std::find(intertoto_applicants.begin(), intertoto_applicants.end(), club) != intertoto_applicants.end())
    return true;
  if (static_cast<int>(intertoto_applicants.size()) >= UEFA_INTERTOTO_APPLICANTS) return false;
  intertoto_applicants.push_back(club);
  return true;
}

FIFA_RANKINGS* fifa_rankings() { return installed_rankings; }
UEFA_SEEDING* uefa_seeding() { return installed_seeding; }
void fifa_rankings_install(FIFA_RANKINGS* rankings) { installed_rankings = rankings; }
void uefa_seeding_install(UEFA_SEEDING* seeding) { installed_seeding = seeding; }
