// player_setup.cfg: any text read in check mode and in every kind's normal read on the database
// tests' small world. Oracles: the check reports at most one box a line; reading never ends the
// game.
#include <algorithm>
#include <string>

#include "code/player_setup/player_setup.h"
#include "framework/message_box.h"
#include "tests/code/database/small_world.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {
std::string path;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_player_setup");
  path = fuzz::scratch_path("player_setup.cfg");
  fuzz::kept(new test::SmallWorld());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    fuzz::write_file(path, data, size);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const long lines = std::count(text.begin(), text.end(), '\n') + 1;
    message_box_log().clear();
    const int reported = read_player_setup_file(path.c_str(), SETUP_GAME_KINDS, true);
    FUZZ_CHECK(reported >= 0 && reported <= lines);
    read_player_setup_file(path.c_str(), 0x3FFF & ~SETUP_GERMAN, false);
    message_box_log().clear();
  });
  return 0;
}
