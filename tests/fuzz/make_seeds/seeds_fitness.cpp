// Seeds of the fitness targets, written by the game's own writers from the fitness fuzz world:
// the entries "injury.dat" and "discipline.dat", and the history working files with the chain of
// the player whose history holds a record.
#include <cstring>
#include <string>

#include "code/fitness/discipline_manager.h"
#include "code/fitness/injury_manager.h"
#include "framework/file_llist.h"
#include "tests/code/fitness/fitness_world.h"
#include "tests/fuzz/make_seeds/seed_makers.h"
#include "tests/fuzz/support/fuzz_fitness_world.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "tests/support/archive_entry.h"

namespace fuzz {

namespace {

std::string offsets(int32_t first, int32_t last) {
  std::string bytes(8, '\0');
  std::memcpy(&bytes[0], &first, 4);
  std::memcpy(&bytes[4], &last, 4);
  return bytes;
}

}  // namespace

// One control byte, then the entry.
void make_injury_seeds(SEED_WRITER& writer) {
  test::FitnessWorld& world = fitness_world();
  const std::string archive = world.working_.file("injury-seed.sav");
  if (!injury_manager->save_to_disk(archive.c_str())) return writer.fail("injury.dat could not be saved");
  writer.add("season", std::string(1, '\x02') + test::archive_entry_bytes(archive, "injury.dat"));
}

void make_discipline_seeds(SEED_WRITER& writer) {
  test::FitnessWorld& world = fitness_world();
  const std::string archive = world.working_.file("discipline-seed.sav");
  if (!discipline_manager->save_to_disk(archive.c_str())) return writer.fail("discipline.dat could not be saved");
  writer.add("season", std::string(1, '\x02') + test::archive_entry_bytes(archive, "discipline.dat"));
}

// The chain's offsets, then the working file.
void make_injury_history_seeds(SEED_WRITER& writer) {
  fitness_world();
  const FITNESS_RECORD& r = *injury_manager->record(FITNESS_HISTORY_PLAYER);
  writer.add("one-injury", offsets(r.history_first, r.history_last) + read_file(injury_manager->history()->path()));
  writer.add("empty", offsets(-1, -1));
}

void make_ban_history_seeds(SEED_WRITER& writer) {
  fitness_world();
  const PLAYER_DISCIPLINE& p = *discipline_manager->player(FITNESS_HISTORY_PLAYER);
  writer.add("one-ban", offsets(p.history_first, p.history_last) + read_file(discipline_manager->history()->path()));
  writer.add("empty", offsets(-1, -1));
}

}  // namespace fuzz
