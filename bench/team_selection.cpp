// Time of a best eleven over 50 candidates for 11 starting and 9 bench slots with the match
// manager's options for a club side, beside the time of rating every candidate once for every
// slot (the floor: the work no assignment can avoid). Prints the CPU time of each and the ratio.
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "code/database/db_tables.h"
#include "code/selection/team_selection.h"
#include "framework/utils.h"

namespace {

constexpr int CANDIDATES = 50;
constexpr int STARTING = 11;
constexpr int BENCH = 9;
constexpr int32_t MATCH_MANAGER_OPTIONS = 0xCA0CA;

double cpu_seconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Candidates with drawn position, side and attribute ratings at club 0.
void make_squad(STAFF* squad[CANDIDATES]) {
  utils_seed_random(50);
  CLUB& club = db_clubs[0];
  club.nation = &db_nations[0];
  club.reputation = 5000;
  for (int i = 0; i < CANDIDATES; ++i) {
    STAFF& person = db_staff[i];
    PLAYER& p = db_players[i];
    uint8_t* bytes = reinterpret_cast<uint8_t*>(&p);
    for (size_t b = offsetof(PLAYER, goalkeeper); b < sizeof(PLAYER); ++b) {
      bytes[b] = static_cast<uint8_t>(1 + utils_random(20));
    }
    p.current_ability = static_cast<int16_t>(60 + utils_random(120));
    p.potential_ability = p.current_ability;
    p.current_reputation = p.home_reputation = p.world_reputation =
        static_cast<int16_t>(1000 + utils_random(8000));
    person.player = &p;
    person.nation = &db_nations[0];
    person.club = &club;
    person.age = static_cast<int16_t>(18 + utils_random(16));
    squad[i] = &person;
  }
}

}  // namespace

int main() {
  DB_TABLE_SIZES sizes;
  sizes.continents = sizes.nations = sizes.colours = sizes.clubs = 2;
  sizes.national_sides = 4;
  sizes.staff = sizes.players = sizes.non_players = 100;
  sizes.first_names = sizes.second_names = sizes.common_names = 1;
  if (!db_tables_allocate(sizes)) return 1;
  for (int32_t i = 0; i < db_staff_count; ++i) db_staff[i].id = i;
  STAFF* squad[CANDIDATES];
  make_squad(squad);
  const POSITION_FLAGS shape[STARTING + BENCH] = {
      0x201, 0x804, 0x204, 0x204, 0x084, 0x810, 0x210, 0x210, 0x090, 0x240, 0x240,
      0x201, 0x204, 0x204, 0x210, 0x210, 0x810, 0x240, 0x240, 0x090};
  SELECTION_SLOTS slots;
  slots.positions = shape;
  slots.slot_count = STARTING;
  slots.extra_count = BENCH;

  constexpr int ROUNDS = 200;
  STAFF* result[STARTING + BENCH];
  double start = cpu_seconds();
  int64_t checksum = 0;
  for (int round = 0; round < ROUNDS; ++round) {
    team_selection_best_eleven(squad, CANDIDATES, slots, result, MATCH_MANAGER_OPTIONS, &db_clubs[0],
                               nullptr, nullptr);
    checksum += result[0] ? result[0]->id : -1;
  }
  double eleven = (cpu_seconds() - start) / ROUNDS;

  start = cpu_seconds();
  for (int round = 0; round < ROUNDS; ++round) {
    for (int c = 0; c < CANDIDATES; ++c) {
      for (int j = 0; j < STARTING + BENCH; ++j) {
        SELECTION_SLOT slot;
        slot.position = shape[j];
        checksum += team_selection_rate_player(squad[c], squad[c]->player, nullptr, slot,
                                               MATCH_MANAGER_OPTIONS, &db_clubs[0], nullptr, nullptr,
                                               -1, nullptr);
      }
    }
  }
  double floor = (cpu_seconds() - start) / ROUNDS;
  std::printf("best eleven of %d candidates, %d + %d slots, options 0x%X: %.3f ms CPU\n", CANDIDATES,
              STARTING, BENCH, MATCH_MANAGER_OPTIONS, eleven * 1000);
  std::printf("rating every candidate for every slot once: %.3f ms CPU; ratio %.2f (checksum %lld)\n",
              floor * 1000, floor > 0 ? eleven / floor : 0.0, static_cast<long long>(checksum));
  db_tables_free();
  return 0;
}
