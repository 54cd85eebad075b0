// tactics.dat of a saved game. Oracles: a refused entry leaves the store as it was; a loaded one
// has exactly clubs + 32 records and saves to an entry that loads back to the same bytes.
//
// Input: one control byte (bit 0: a save older than the wide records), then the entry's bytes.
#include <cstdio>
#include <memory>
#include <string>

#include "code/database/db_tables.h"
#include "code/game/save_version.h"
#include "code/tactics/tactics.h"
#include "tests/code/managers/human_manager_world.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

std::string folder;
test::HumanManagerWorld* world = nullptr;
std::string base;  // the entry of the store every input starts from

std::string archive(const char* name) { return folder + "/" + name; }

std::string image(const TACTICS& store, const char* name) {
  const std::string path = archive(name);
  std::remove(path.c_str());
  FUZZ_CHECK(store.save_to_disk(path.c_str()));
  return fuzz::read_file(path);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_tactics");
  folder = fuzz::scratch_path("tactics");
  fuzz::fresh_folder(folder);
  world = fuzz::kept(new test::HumanManagerWorld(false));
  TACTICS fresh;  // without tactic files: every formation the default one
  base = image(fresh, "base.sav");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    fuzz::INPUT in(data, size);
    const bool older = in.byte() & 1;
    fuzz::write_archive_entry(archive("input.sav"), TACTICS_ENTRY_NAME, in.rest());
    TACTICS store(archive("base.sav").c_str());
    save_version = older ? -253984 : SAVE_VERSION_CURRENT;
    const bool loaded = store.load_from_disk(archive("input.sav").c_str());
    save_version = SAVE_VERSION_CURRENT;
    if (!loaded) {
      FUZZ_CHECK(image(store, "refused.sav") == base);
      return;
    }
    FUZZ_CHECK(store.record_count() == db_club_count + TACTICS_PERSONAL_RECORDS);
    const std::string first = image(store, "first.sav");
    TACTICS again(archive("first.sav").c_str());
    FUZZ_CHECK(image(again, "second.sav") == first);
  });
  return 0;
}
