// The name tables of the places and nations an outlet file names.
#include "code/media/place_index.h"

#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"

namespace {

// The part of a name that counts: up to its end or PLACE_CHARS characters.
std::string key_of(const char* name) {
  size_t length = 0;
  while (length < PLACE_INDEX::PLACE_CHARS && name[length]) ++length;
  return std::string(name, length);
}

}  // namespace

PLACE_INDEX::PLACE_INDEX() {
  // emplace keeps the first entry of a name: the one a walk in table order meets first.
  for (int32_t i = 0; i < db_city_count; ++i) cities_.emplace(key_of(db_cities[i].name), i);
  for (int32_t i = 0; i < db_club_count; ++i) {
    const CLUB& club = db_clubs[i];
    if (!club.stadium || !club.stadium->city) continue;
    club_cities_.emplace(key_of(club.name), club.stadium->city->id);
    club_cities_.emplace(key_of(club.short_name), club.stadium->city->id);
  }
  for (int32_t i = 0; i < db_nation_count; ++i) {
    nations_.emplace(key_of(db_nations[i].name), i);
    nations_.emplace(key_of(db_nations[i].short_name), i);
  }
}

int32_t PLACE_INDEX::find(const NAMES& names, const char* name) {
  const auto found = names.find(key_of(name));
  return found == names.end() ? -1 : found->second;
}

int32_t PLACE_INDEX::city_of_place(const char* place) const {
  const int32_t city = find(cities_, place);
  return city >= 0 ? city : find(club_cities_, place);
}

int32_t PLACE_INDEX::nation_named(const char* name) const { return find(nations_, name); }
