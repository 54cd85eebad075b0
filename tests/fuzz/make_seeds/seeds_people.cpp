// Seeds of the players' recorded abilities of a saved game (people.dat), written by the game's own
// writer.
#include <string>
#include <vector>

#include "code/people/development.h"
#include "code/people/people_module.h"
#include "tests/fuzz/make_seeds/seed_makers.h"
#include "tests/support/archive_entry.h"
#include "tests/support/test_env.h"

namespace fuzz {

// The entry: a world of a few players, and one whose development has recorded nothing yet.
void make_people_seeds(SEED_WRITER& writer) {
  test::TempFolder folder;
  const struct {
    const char* name;
    std::vector<int16_t> abilities;
  } seeds[] = {{"recorded", {12, 40, 40, 75, 102, 140, 188}}, {"nothing-recorded", {}}};
  for (const auto& seed : seeds) {
    development_set_recorded(seed.abilities);
    const std::string archive = folder.file(std::string(seed.name) + ".sav");
    if (people_save(archive.c_str()) != 1) return writer.fail("people.dat could not be saved");
    writer.add(seed.name, test::archive_entry_bytes(archive, "people.dat"));
  }
  people_free();
}

}  // namespace fuzz
