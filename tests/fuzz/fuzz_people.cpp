// people.dat of a saved game: the abilities the players' development keeps the world to. Oracles:
// a refused entry leaves nothing recorded (the next development day records afresh); an accepted
// one holds its values sorted, and what the game writes back loads back the same.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "code/people/development.h"
#include "code/people/people_module.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "tests/support/archive_entry.h"

namespace {

std::string folder;

std::string archive(const char* name) { return folder + "/" + name; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_people");
  folder = fuzz::scratch_path("people");
  fuzz::fresh_folder(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    const std::string entry(reinterpret_cast<const char*>(data), size);
    fuzz::write_archive_entry(archive("input.sav"), "people.dat", entry);
    FUZZ_CHECK(people_create(archive("input.sav").c_str()));
    const std::vector<int16_t> recorded = development_recorded_abilities();
    FUZZ_CHECK(std::is_sorted(recorded.begin(), recorded.end()));
    FUZZ_CHECK(8 + 2 * recorded.size() <= std::max<size_t>(size, 8));
    std::remove(archive("again.sav").c_str());
    FUZZ_CHECK(people_save(archive("again.sav").c_str()) == 1);
    people_free();
    FUZZ_CHECK(development_recorded_abilities().empty());
    FUZZ_CHECK(people_create(archive("again.sav").c_str()));
    FUZZ_CHECK(development_recorded_abilities() == recorded);
    people_free();
  });
  return 0;
}
