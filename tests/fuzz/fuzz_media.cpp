// media.dat of a saved game: the press's transfer interests and stories, read as today's layout and
// as an old save's short stories. Oracles: a refused entry leaves the store empty; an accepted one
// saves bytes that read back to the same bytes; a load from an archive never fails silently.
#include <string>
#include <vector>

#include "code/game/save_version.h"
#include "code/media/media_manager.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {
std::string folder;

void check_layout(const uint8_t* data, size_t size, int32_t version) {
  save_version = version;
  MEDIA_MANAGER probe(nullptr);
  const bool loaded = probe.read_entry(data, size);
  const std::vector<uint8_t> saved = probe.save_bytes();
  save_version = SAVE_VERSION_CURRENT;
  if (!loaded) {
    FUZZ_CHECK(probe.stories().empty() && probe.interests().empty());
    return;
  }
  MEDIA_MANAGER again(nullptr);
  FUZZ_CHECK(again.read_entry(saved.data(), saved.size()));
  FUZZ_CHECK(again.save_bytes() == saved);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_media");
  folder = fuzz::scratch_path("media");
  fuzz::fresh_folder(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    check_layout(data, size, SAVE_VERSION_CURRENT);
    check_layout(data, size, -static_cast<int32_t>(MEDIA_SHORT_STORY_VERSION));
    const std::string archive = folder + "/input.sav";
    fuzz::write_archive_entry(archive, MEDIA_ENTRY_NAME, std::string(reinterpret_cast<const char*>(data), size));
    MEDIA_MANAGER game(nullptr);
    const bool loaded = game.load_from_disk(archive.c_str());
    FUZZ_CHECK(loaded || (game.stories().empty() && game.interests().empty()));
  });
  return 0;
}
