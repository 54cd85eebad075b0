// Seeds of the officials' entry of a saved game (off.dat), written by the game's own writer from
// the officials' fuzz world.
#include <string>

#include "code/database/db_tables.h"
#include "code/match_day/match_official.h"
#include "code/officials/officials_manager.h"
#include "code/game/save_version.h"
#include "tests/fuzz/make_seeds/seed_makers.h"
#include "tests/fuzz/support/fuzz_officials_world.h"
#include "tests/support/archive_entry.h"
#include "tests/support/test_env.h"

namespace fuzz {

namespace {

std::string entry_of(const OFFICIALS_MANAGER& m, const test::TempFolder& folder, const char* name) {
  const std::string archive = folder.file(name);
  if (!m.save_to_disk(archive.c_str())) return "";
  return test::archive_entry_bytes(archive, "off.dat");
}

// The entry as a save of 254,018 or older wrote it: 16-byte season records.
std::string short_records(const std::string& entry, int32_t officials) {
  const size_t n = static_cast<size_t>(officials);
  std::string legacy = entry.substr(0, 4);
  for (size_t i = 0; i < n; ++i) legacy += entry.substr(4 + sizeof(OFFICIAL_SEASON) * i, 16);
  return legacy + entry.substr(4 + sizeof(OFFICIAL_SEASON) * n);
}

}  // namespace

// One control byte (bit 0: an old save's entry), then the entry: a new game's referees, and a
// season under way (appointments marked for the day, marks, cards), also as an old save wrote it.
void make_officials_seeds(SEED_WRITER& writer) {
  test::TempFolder folder;
  OFFICIALS_WORLD world;
  OFFICIALS_MANAGER* m = officials_manager_data;
  if (!m) return writer.fail("the officials could not be built");
  const std::string fresh = entry_of(*m, folder, "new.sav");
  for (FIXTURE& f : OFFICIALS_WORLD::fixtures()) {
    m->appoint_referee(&f, &f.referee);
    m->add_match_rating(REFEREE_MARKS{f.referee, 1, 3, 7});
  }
  const std::string busy = entry_of(*m, folder, "busy.sav");
  if (fresh.empty() || busy.empty()) return writer.fail("off.dat could not be saved");
  writer.add("new-game", std::string(1, '\x02') + fresh);
  writer.add("season", std::string(1, '\x04') + busy);
  writer.add("old-save", std::string(1, '\x01') + short_records(busy, m->official_count()));
}

}  // namespace fuzz
