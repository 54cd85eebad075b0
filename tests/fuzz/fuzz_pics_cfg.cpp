// pics.cfg of the pictures folder: sections, keys and picture lists, read at start-up and whenever
// the pictures are switched on. Oracles: every picture kept names a file of the pictures folder
// (a plain name there or in one of its subfolders, letter case aside), every entry keeps at least one picture, and a
// second reading gives the same entries.
//
// Input: one control byte (bit 0: the -verifypics switch), then the file.
#include <string>
#include <vector>

#include "code/screens/background.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "platform/files.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

std::string pictures;

std::vector<std::vector<std::string>> all_entries() {
  std::vector<std::vector<std::string>> all;
  for (int s = 0; s < background_section_count; ++s) {
    for (const BACKGROUND_ENTRY& e : background_entries(s)) {
      std::vector<std::string> row = {e.key};
      row.insert(row.end(), e.plain.begin(), e.plain.end());
      row.push_back("{");
      row.insert(row.end(), e.braced.begin(), e.braced.end());
      all.push_back(row);
      FUZZ_CHECK(!e.plain.empty() || !e.braced.empty());
      for (const auto* list : {&e.plain, &e.braced})
        for (const std::string& path : *list)
          FUZZ_CHECK(path.find("..") == std::string::npos && path[0] != '/' &&
                     fuzz::file_exists(platform::resolve_case(pictures + "/" + path)));
    }
  }
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_pics_cfg");
  pictures = fuzz::scratch_path("pictures");
  fuzz::fresh_folder(pictures + "/stadium");
  for (const char* name : {"crowd.rgn", "training.rgn", "_boardroom.rgn", "stadium/stands.rgn",
                           "stadium/_floodlights.rgn", "Ardwell.rgn"})
    fuzz::write_file(pictures + "/" + name, "picture");
  setenv("KZ3_PICTURES", pictures.c_str(), 1);
  background_seed_random(7);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    fuzz::INPUT in(data, size);
    command_line = (in.byte() & 1) ? "-verifypics" : "";
    fuzz::write_file(pictures + "/pics.cfg", in.rest());
    setup_background_system();
    const auto first = all_entries();
    for (int braced = 0; braced < 2; ++braced) {
      background_lookup_nation(nullptr, braced);
      background_lookup_club(nullptr, braced);
      background_lookup_stadium(nullptr, braced);
      background_lookup_comp(nullptr, braced);
      background_lookup_award(nullptr, braced);
      background_lookup_staff(nullptr, braced);
    }
    release_background_system();
    setup_background_system();
    FUZZ_CHECK(all_entries() == first);
    release_background_system();
    command_line.clear();
  });
  return 0;
}
