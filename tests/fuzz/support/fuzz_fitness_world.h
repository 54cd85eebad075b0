#pragma once
// The fitness targets' world, shared with the seed maker so the seeds hold what the targets read:
// the fitness tests' small world with forty players at eight clubs, some injured (one with an
// ended injury in his history), a knock, an outbreak, bans under the English and the world body
// (one served into a player's history), a parked link and a ban waiting in a body's queue.
#include <cstdint>
#include <cstdio>
#include <string>

#include "code/game/save_version.h"
#include "framework/utils.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace test {
class FitnessWorld;
}

namespace fuzz {

// Builds the world (kept until the program ends) on its first call; the same world after.
test::FitnessWorld& fitness_world();
// The player whose history chains the history targets point into.
constexpr int32_t FITNESS_HISTORY_PLAYER = 2;

// One input of an entry target: the control byte (bit 0 an older save's layout, read with
// `old_version`; the rest seeds the game's random sequence) and the entry, written into an archive
// of the folder. The manager built from it must be sound; when it takes the entry, what it saves
// loads back to the same bytes; then it plays on and must still be sound.
template <typename MANAGER>
void fitness_entry_input(const uint8_t* data, size_t size, const std::string& folder, const char* entry_name,
                         int32_t old_version, void (*sound)(MANAGER&), void (*play_on)(MANAGER&)) {
  INPUT in(data, size);
  const uint8_t control = in.byte();
  const std::string entry = in.rest();
  auto archive = [&folder](const char* name) { return folder + "/" + name; };
  auto saved = [&](const MANAGER& m, const char* name) {
    const std::string path = archive(name);
    std::remove(path.c_str());
    FUZZ_CHECK(m.save_to_disk(path.c_str()));
    return read_file(path);
  };
  run(FATAL::finding, [&] {
    utils_seed_random(control >> 1);
    save_version = (control & 1) ? old_version : SAVE_VERSION_CURRENT;
    write_archive_entry(archive("input.sav"), entry_name, entry);
    MANAGER m(archive("input.sav").c_str());
    sound(m);
    const bool accepted = m.read_entry(reinterpret_cast<const uint8_t*>(entry.data()), entry.size());
    save_version = SAVE_VERSION_CURRENT;
    if (accepted) {
      sound(m);
      const std::string first = saved(m, "first.sav");
      MANAGER again(archive("first.sav").c_str());
      FUZZ_CHECK(saved(again, "second.sav") == first);
    }
    play_on(m);
    sound(m);
  });
}

// A history target's input: the chain's first and last offsets (32-bit little-endian each), then
// the working file's bytes.
struct HISTORY_INPUT {
  int32_t first;
  int32_t last;
  std::string file;
};
HISTORY_INPUT history_input(const uint8_t* data, size_t size);

}  // namespace fuzz
