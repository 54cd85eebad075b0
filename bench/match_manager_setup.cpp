// The match managers' set-up on the full sample world with the tactics store: 100 league fixtures,
// each set up in a fresh engine for full play (both sides pick their squads, choose a formation
// from the store, take their instructions and judge their situation). Prints the processor time
// of each side's set-up and, as the floor measured in the same run, that of one best eleven of
// the same squads for the default formation.
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "code/database/database_load.h"
#include "code/database/db_world_records.h"
#include "code/match/match_eng.h"
#include "code/tactics/tactics.h"
#include "code/selection/team_selection.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "platform/files.h"
#include "platform/system.h"
#include "tools/world/match_fixture.h"
#include "tools/world/world.h"

namespace {

constexpr int FIXTURES = 100;

double cpu_seconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// One plain pick of the club's squad for the default formation's eleven slots.
void plain_pick(CLUB* club) {
  FORMATION shape;
  POSITION_FLAGS positions[FORMATION_SLOTS];
  for (int i = 0; i < FORMATION_SLOTS; ++i) positions[i] = shape.get_position(i, false);
  SELECTION_SLOTS slots;
  slots.positions = positions;
  slots.slot_count = FORMATION_SLOTS;
  STAFF* result[FORMATION_SLOTS] = {};
  team_selection_best_eleven(club->squad, 50, slots, result, 0xCA0CA, club, nullptr, club->manager);
}

}  // namespace

int main() {
  message_box_set_headless(true);
  platform::set_env("KZ3_DATA", KZ_GAME_DATA_FOLDER);
  std::string root = platform::make_temp_folder("kzbench-manager-");
  std::string error;
  std::vector<CLUB*> clubs;
  if (!world::load_match_clubs(root, clubs, error)) {
    std::printf("sample world: %s\n", error.c_str());
    return 1;
  }
  platform::set_env("KZ3_TACTICS", root.c_str());
  auto store = std::make_unique<TACTICS>();
  tactics_data = store.get();
  std::vector<FIXTURE> fixtures;
  for (int m = 0; m < FIXTURES; ++m) fixtures.push_back(world::rotating_fixture(clubs, m));
  double start = cpu_seconds();
  for (int m = 0; m < FIXTURES; ++m) {
    utils_seed_random(2000 + m);
    auto engine = std::make_unique<KZ3_MATCH_ENGINE>();
    engine->setup(&fixtures[m], MATCH_MODE_FULL, nullptr, 0);
  }
  double setup = cpu_seconds() - start;
  start = cpu_seconds();
  for (FIXTURE& f : fixtures) {
    plain_pick(f.home);
    plain_pick(f.away);
  }
  double floor = cpu_seconds() - start;
  double per_side = setup / (2.0 * FIXTURES);
  double floor_per_side = floor / (2.0 * FIXTURES);
  std::printf("%d fixtures set up for full play in %.3f s of processor time\n", FIXTURES, setup);
  std::printf("%.3f ms a side; floor (one best eleven of the squad) %.3f ms a side; ratio %.1f\n",
              per_side * 1000.0, floor_per_side * 1000.0, floor_per_side > 0 ? per_side / floor_per_side : 0.0);
  tactics_data = nullptr;
  store.reset();
  world::match_world_free();
  database_free();
  platform::remove_tree(root);
  return 0;
}
