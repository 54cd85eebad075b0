#pragma once
// The human managers' tests' world: the small world of the database tests with the game's
// HUMAN_MANAGER object, made in a private current folder (the records make their user folders
// there; without `stay` the folder is current only while the object is made). Human index 15 (the last staff record) runs club 0 (nation 0) and is the current player
// slot's manager; human index 14 runs nation 1's main national side. Nation 1 has 400 players.
#include <memory>

#include "code/managers/human_manager.h"
#include "tests/code/database/small_world.h"
#include "tests/support/test_env.h"

namespace test {

class HumanManagerWorld {
 public:
  explicit HumanManagerWorld(bool stay = true);
  ~HumanManagerWorld();
  HumanManagerWorld(const HumanManagerWorld&) = delete;
  HumanManagerWorld& operator=(const HumanManagerWorld&) = delete;

  HUMAN_MANAGER& table() { return *human_manager_table; }
  STAFF& club_manager() { return world.human_manager(15); }
  STAFF& national_manager() { return world.human_manager(14); }

  TempFolder folder;
  std::unique_ptr<ScopedFolder> in_folder{new ScopedFolder(folder.path())};
  SmallWorld world{SmallWorld::Sizes{.comps = 3}};
};

}  // namespace test
