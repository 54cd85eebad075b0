// Quick matches on the full sample world: thousands of seeded matches between league clubs, each
// set up and played in a fresh engine as the match day does. Prints matches and match minutes per
// second of processor time (set-up included), and the average goals as a sanity figure.
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "code/database/database_load.h"
#include "code/match/match_eng.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "platform/files.h"
#include "platform/system.h"
#include "tools/world/match_fixture.h"
#include "tools/world/world.h"

namespace {

constexpr int MATCHES = 5000;

double cpu_seconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

}  // namespace

int main() {
  message_box_set_headless(true);
  platform::set_env("KZ3_DATA", KZ_GAME_DATA_FOLDER);
  std::string root = platform::make_temp_folder("kzbench-quick-");
  std::string error;
  std::vector<CLUB*> clubs;
  if (!world::load_match_clubs(root, clubs, error)) {
    std::printf("sample world: %s\n", error.c_str());
    return 1;
  }
  long minutes = 0;
  long goals = 0;
  double start = cpu_seconds();
  for (int m = 0; m < MATCHES; ++m) {
    utils_seed_random(1000 + m);
    FIXTURE fixture = world::rotating_fixture(clubs, m);
    auto engine = std::make_unique<KZ3_MATCH_ENGINE>();
    engine->setup(&fixture, MATCH_MODE_QUICK, nullptr, 0);
    engine->play(-1);
    minutes += engine->clock;
    goals += fixture.home_goals + fixture.away_goals;
  }
  double seconds = cpu_seconds() - start;
  std::printf("%d quick matches between %zu league clubs in %.3f s of processor time\n", MATCHES, clubs.size(),
              seconds);
  std::printf("%.0f matches a second (set-up included), %.0f match minutes a second; %.2f goals a match\n",
              MATCHES / seconds, static_cast<double>(minutes) / seconds, static_cast<double>(goals) / MATCHES);
  std::printf("aim: at least 2000 matches a second on one core\n");
  world::match_world_free();
  database_free();
  platform::remove_tree(root);
  return 0;
}
