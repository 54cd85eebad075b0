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
  }
  return folder->path();
}

}  // namespace test
