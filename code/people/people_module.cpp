// The people as a game module: the daily loop's people steps filled in while a game exists, and
// the development's recorded abilities kept in the entry "people.dat".
#include "code/people/people_module.h"

#include <cstring>
#include <vector>

#include "code/game/steps.h"
#include "code/people/development.h"
#include "code/people/people.h"
#include "code/game/saved_entry.h"
#include "framework/message_box.h"

namespace {
// The entry keeps the development's recorded abilities: a version, the count, then the values.
constexpr const char* ENTRY_NAME = "people.dat";
constexpr int32_t ENTRY_VERSION = 1;
constexpr int32_t MOST_PLAYERS = 2000000;

void fill_steps() {
  GAME_DAY_STEPS& s = game_day_steps;
  s.people_daily_update = people_daily_update;
  s.squad_morale_update = squad_morale_update;
  s.nation_ratings_update = nation_ratings_update;
  s.squad_relationships_update = squad_relationships_update;
  s.awol_trigger_update = awol_trigger_update;
}

void empty_steps() {
  GAME_DAY_STEPS& s = game_day_steps;
  s.people_daily_update = s.squad_morale_update = s.nation_ratings_update = s.squad_relationships_update =
      s.awol_trigger_update = [] {};
}

bool read_entry(const char* archive) {
  std::vector<uint8_t> bytes;
  if (!saved_entry_read(archive, ENTRY_NAME, 8 + sizeof(int16_t) * size_t{MOST_PLAYERS}, bytes)) return false;
  ENTRY_IN in{bytes.data(), bytes.size()};
  int32_t version = 0, count = 0;
  if (!in.take_int(version) || version != ENTRY_VERSION || !in.take_int(count) || count < 0 ||
      in.left != sizeof(int16_t) * static_cast<size_t>(count))
    return false;
  std::vector<int16_t> abilities(static_cast<size_t>(count));
  if (count > 0) std::memcpy(abilities.data(), in.at, in.left);
  development_set_recorded(std::move(abilities));
  return true;
}
}  // namespace

bool people_create(const char* archive) {
  development_set_recorded({});
  if (!archive) nation_ratings_seed();
  // A game saved before the entry existed records the abilities afresh on the next development
  // day; a damaged entry (or a missing one of a later game) fails the load.
  else if (!read_entry(archive)) {
    development_set_recorded({});
    saved_entry_failed(archive, ENTRY_NAME, "people");
  }
  fill_steps();
  return true;
}

int people_save(const char* archive) {
  const std::vector<int16_t>& abilities = development_recorded_abilities();
  ENTRY_OUT out;
  out.put_int(ENTRY_VERSION);
  out.put_int(static_cast<int32_t>(abilities.size()));
  if (!abilities.empty()) out.put(abilities.data(), abilities.size() * sizeof(int16_t));
  if (!archive || !saved_entry_write(archive, ENTRY_NAME, out.bytes)) {
    ERROR_REPORT();
    return 0;
  }
  return 1;
}

void people_free() {
  empty_steps();
  development_set_recorded({});
}
