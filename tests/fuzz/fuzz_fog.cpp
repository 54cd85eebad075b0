// fog.dat of a saved game. Oracles: a refused entry leaves every place empty; a loaded one saves
// and loads back to the same bytes; and after the knowledge decays and people are seen and
// forgotten, its next save loads again.
//
// Input: one control byte (bit 0: attribute masking before the load), then the entry's bytes.
#include <cstdio>
#include <string>

#include "code/database/db_tables.h"
#include "code/managers/fog_of_war.h"
#include "framework/game_entry.h"
#include "tests/code/managers/human_manager_world.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "tests/support/test_env.h"

namespace {

std::string folder;
test::HumanManagerWorld* world = nullptr;

std::string archive(const char* name) { return folder + "/" + name; }

std::string image(const FOG_OF_WAR_TABLE& table, const char* name) {
  const std::string path = archive(name);
  std::remove(path.c_str());
  FUZZ_CHECK(table.save_to_disk(path.c_str()) == 1);
  return fuzz::read_file(path);
}

void go_on(FOG_OF_WAR_TABLE& table) {
  table.daily_decay();
  table.forget_person(&db_staff[3]);
  for (int place = 0; place < FOG_OF_WAR_TABLE::PLACES; ++place) {
    FOG_OF_WAR* fog = table.at_place(place);
    if (!fog) continue;
    fog->see_person(&db_staff[place], nullptr);
    fog->knowledge_of(&db_staff[place + 1]);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_fog");
  folder = fuzz::scratch_path("fog");
  fuzz::fresh_folder(folder);
  world = fuzz::kept(new test::HumanManagerWorld(false));
  current_date = DATE::from_day_of_year(200, 2004);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    test::ScopedFolder in_folder(folder);  // the records make their user folders here
    fuzz::INPUT in(data, size);
    attribute_masking = in.byte() & 1;
    fuzz::write_archive_entry(archive("input.sav"), FOG_ENTRY_NAME, in.rest());
    FOG_OF_WAR_TABLE table;
    if (!table.load_from_disk(archive("input.sav").c_str())) {
      for (int place = 0; place < FOG_OF_WAR_TABLE::PLACES; ++place) FUZZ_CHECK(!table.at_place(place));
      return;
    }
    const std::string loaded = image(table, "first.sav");
    FOG_OF_WAR_TABLE again(archive("first.sav").c_str());
    FUZZ_CHECK(image(again, "second.sav") == loaded);
    go_on(table);
    image(table, "third.sav");
    FOG_OF_WAR_TABLE later;
    FUZZ_CHECK(later.load_from_disk(archive("third.sav").c_str()) == 1);
  });
  return 0;
}
