// human_manager.dat of a saved game. Oracles: every load leaves sixteen records (fresh ones when
// the entry is refused); a loaded entry saves and loads back to the same bytes; and after the
// managers go on with it (nicknames, flags, recent files, the selection), its next save loads again.
//
// Input: one control byte (the save's version: bits 0-1 pick current, 253,984, 253,956 or 253,950),
// then the entry's bytes.
#include <cstdio>
#include <string>

#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/managers/human_manager.h"
#include "code/game/save_version.h"
#include "tests/code/managers/human_manager_world.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "tests/support/test_env.h"

namespace {

std::string folder;
test::HumanManagerWorld* world = nullptr;

std::string archive(const char* name) { return folder + "/" + name; }

// The object's image as its save writes it; the process clocks are cleared first, since every
// load starts them again.
std::string image(HUMAN_MANAGER& managers, const char* name) {
  const std::string path = archive(name);
  std::remove(path.c_str());
  for (int h = 0; h < HUMAN_MANAGER_RECORDS; ++h) managers.set_holiday_clock(0, human_manager_record(h));
  FUZZ_CHECK(managers.save_to_disk(path.c_str()) == 1);
  return fuzz::read_file(path);
}

void go_on(HUMAN_MANAGER& managers) {
  for (int h = 0; h < HUMAN_MANAGER_RECORDS; h += 5) {
    STAFF* m = human_manager_record(h);
    managers.add_nickname(&db_staff[h], "Fuzz", m);
    managers.remove_nickname(&db_staff[h + 1], m);
    managers.set_on_holiday(h % 2, m);
    managers.set_locked(1, m);
    managers.add_recent_file("fuzz.tac", m, FILES_TACTICS);
    managers.set_selected_player(h, &db_staff[h], m);
    managers.selected_player(49, m);
  }
  FUZZ_CHECK(managers.locked_count() >= 0 && managers.locked_count() <= HUMAN_MANAGER_RECORDS);
}

const int32_t versions[] = {SAVE_VERSION_CURRENT, -253984, -253956, -253950};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_human_manager");
  folder = fuzz::scratch_path("human_manager");
  fuzz::fresh_folder(folder);
  world = fuzz::kept(new test::HumanManagerWorld(false));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    test::ScopedFolder in_folder(folder);  // the records make their user folders here
    fuzz::INPUT in(data, size);
    save_version = versions[in.byte() & 3];
    fuzz::write_archive_entry(archive("input.sav"), HUMAN_MANAGER_ENTRY_NAME, in.rest());
    HUMAN_MANAGER managers(archive("input.sav").c_str());
    FUZZ_CHECK(managers.record_count() == HUMAN_MANAGER_RECORDS);
    save_version = SAVE_VERSION_CURRENT;
    const std::string loaded = image(managers, "first.sav");
    HUMAN_MANAGER again(archive("first.sav").c_str());
    FUZZ_CHECK(image(again, "second.sav") == loaded);
    go_on(managers);
    image(managers, "third.sav");
    HUMAN_MANAGER later;
    FUZZ_CHECK(later.load_from_disk(archive("third.sav").c_str()) == 1);
  });
  return 0;
}
