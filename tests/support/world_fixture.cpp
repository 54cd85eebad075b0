// The small sample world generated once per test program into a private folder removed at exit.
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/test_env.h"
#include "tools/world/world.h"

namespace test {

const std::string& small_world_folder() {
  static std::unique_ptr<TempFolder> folder;
  if (!folder) {
    folder = std::make_unique<TempFolder>();
    std::string error;
    if (!world::world_generate({world::WORLD_SMALL, 2001}, folder->path(), error)) {
      ADD_FAILURE() << "the small sample world could not be made: " << error;
    }
    // The build's commentary, which every match the match day plays reads from the data folder.
    const std::string events = std::string(KZ_GAME_DIR) + "/data/events_eng.cfg";
    const std::string commentary = read_file(events);
    if (!commentary.empty()) write_file(folder->file("events_eng.cfg"), commentary);
  }
  return folder->path();
}

}  // namespace test
