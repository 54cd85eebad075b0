// Tactic files (`.tct` and `.pct`). Oracles: a refused file leaves the formation exactly as it was;
// a loaded one holds only sound fields (positions, spots on the grid, marks, one value per
// instruction group, terminated texts, a lock of a known form), and its save loads back to a
// formation that saves to the same bytes.
//
// Input: one control byte (bit 0: read as a preset), then the file's bytes.
#include <cstring>
#include <memory>
#include <string>

#include "code/tactics/formation.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

std::string folder;

std::string path(const char* name) { return folder + "/" + name; }

std::string saved(FORMATION& formation, const char* name, bool preset) {
  FUZZ_CHECK(formation.save_to_disk(path(name).c_str(), true, preset));
  return fuzz::read_file(path(name));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_tactic_file");
  folder = fuzz::scratch_path("tactic_file");
  fuzz::fresh_folder(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    fuzz::INPUT in(data, size);
    const bool preset = in.byte() & 1;
    fuzz::write_file(path("input.tct"), in.rest());
    auto formation = std::make_unique<FORMATION>();
    formation->set_position(4, POSITION_FORWARD | POSITION_CENTRE, false);
    const auto before = std::make_unique<FORMATION>(*formation);
    if (!formation->load_from_disk(path("input.tct").c_str(), true, preset)) {
      FUZZ_CHECK(std::memcmp(formation.get(), before.get(), sizeof(FORMATION)) == 0);
      return;
    }
    FUZZ_CHECK(formation_fault(*formation) == FORMATION_SOUND);
    const std::string first = saved(*formation, "first.tct", preset);
    auto again = std::make_unique<FORMATION>();
    FUZZ_CHECK(again->load_from_disk(path("first.tct").c_str(), true, preset));
    FUZZ_CHECK(saved(*again, "second.tct", preset) == first);
  });
  return 0;
}
