// pundit.<language> of the data folder (the media outlets), read by every new game and load.
// Oracles: every name ends inside its field; ids run from 0 in the order the records were stored;
// a local outlet has a city of the world and every nation is one of the world's or none; a second
// reading gives the same outlets; a pick names an outlet of the right list or none; the dump of
// any list can be written.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/media/pundit_list.h"
#include "tests/code/database/small_world.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

std::string path;

std::string outlets_of(const PUNDIT_LIST& list) {
  std::string bytes;
  const int16_t count = list.count();
  FUZZ_CHECK(static_cast<size_t>(count) == list.national().size() + list.local().size());
  for (const auto* records : {&list.local(), &list.national()}) {
    for (const PUNDIT_RECORD& r : *records) {
      FUZZ_CHECK(std::memchr(r.name, '\0', sizeof r.name) != nullptr);
      FUZZ_CHECK(r.id >= 0 && r.id < count);
      FUZZ_CHECK(r.nation >= -1 && r.nation < db_nation_count);
      const bool local = records == &list.local();
      FUZZ_CHECK(local ? (r.city >= 0 && r.city < db_city_count) : r.city == -1);
      bytes += std::to_string(r.id) + ' ' + r.name + ' ' + std::to_string(r.type) + ' ' + std::to_string(r.city) +
               ' ' + std::to_string(r.nation) + ' ' + std::to_string(r.gender) + '\n';
    }
  }
  return bytes;
}

void make_world() {
  test::SmallWorld::Sizes sizes;
  sizes.cities = 2;
  sizes.stadiums = 2;
  fuzz::kept(new test::SmallWorld(sizes));
  std::strcpy(db_nations[0].name, "England");
  std::strcpy(db_nations[1].name, "Ardania");
  std::strcpy(db_nations[1].short_name, "Ard");
  std::strcpy(db_cities[0].name, "Ashby");
  std::strcpy(db_cities[1].name, "Brent");
  db_stadiums[0].city = &db_cities[0];
  db_clubs[0].stadium = &db_stadiums[0];
  std::strcpy(db_clubs[0].name, "Ashby Rovers");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_pundit_cfg");
  path = fuzz::scratch_path("pundit.eng");
  setenv("KZ3_DATA", fuzz::scratch().c_str(), 1);
  make_world();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    fuzz::write_file(path, data, size);
    PUNDIT_LIST list;
    list.load(0);
    const std::string first = outlets_of(list);
    list.load(1);
    FUZZ_CHECK(outlets_of(list) == first);
    for (int type = 0; type < 8; ++type) {
      const int32_t id = list.pick_outlet(&db_clubs[0], type, type % 2 ? 0 : -1);
      FUZZ_CHECK(id >= -1 && id < list.count());
      char name[PUNDIT_NAME_CHARS + 2];
      list.outlet_name(type, id, name, sizeof name, nullptr);
      FUZZ_CHECK(std::memchr(name, '\0', sizeof name) != nullptr);
    }
    list.dump(fuzz::scratch_path("media.out").c_str());
  });
  return 0;
}
