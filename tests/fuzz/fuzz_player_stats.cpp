// "player stats.dat" of a saved game with the history chain file that travels beside it ("player
// stats history.tmp"), read as today's layout or as an old save's shorter rows. Oracles: a refused
// entry leaves the store as it was; an accepted one of today's layout is written back byte for byte
// (an old one once widened reads back as it is then written); every player's career table, career
// figures, form and statistics can be read from an accepted store.
//
// Input: fuzz::player_stats_input (a control byte, then the entry and the chain file as a bundle).
#include <string>
#include <vector>

#include "code/careers/player_stats.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/game/save_version.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/fuzz/support/fuzz_fixtures.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "tests/support/archive_entry.h"

namespace {
std::string folder;
std::string chain_path;

// The store's entry, written into an archive of its own.
std::string saved(const PLAYER_STATS& stats, const std::string& name) {
  fuzz::fresh_folder(folder + "/" + name);
  const std::string archive = folder + "/" + name + "/game.sav";
  if (!stats.save_to_disk(archive.c_str())) fuzz::finding("the store could not be saved");
  return test::archive_entry_bytes(archive, PLAYER_STATS_ENTRY);
}

// Every figure a screen or a rule reads of a player, for every player of the world.
void read_everything(PLAYER_STATS& stats) {
  char text[64];
  for (int32_t s = 0; s < db_staff_count; ++s) {
    STAFF* person = &db_staff[s];
    if (!person->player) continue;
    const std::vector<HISTORY_ROW> table = stats.get_history(person);
    FUZZ_CHECK(table.size() % STAT_SCOPES == 0);
    stats.get_career_goals(person);
    stats.years_since_club(person, person->club);
    stats.get_form(person->player);
    stats.form_text(person->player, text, sizeof text);
    for (int scope = 1; scope <= STAT_SCOPES; ++scope) {
      stats.stat_text(person->player, scope, 17, text, sizeof text, true, true, true);
      stats.get_stat_value(person->player, scope, 18, 6.5f);
    }
    stats.get_stat_value(person->player, 100, 19, 0.0f);
  }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_player_stats");
  folder = fuzz::scratch_path("player_stats");
  fuzz::fresh_folder(folder);
  fuzz::kept(new test::SmallWorld());
  fuzz::make_statistics_players();
  chain_path = utils_make_path("KZ3_TEMP", PLAYER_STATS_HISTORY_FILE);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    fuzz::INPUT in(data, size);
    const bool old_layout = (in.byte() & 1) != 0;
    std::string entry, chains;
    for (const fuzz::FILE_PART& file : fuzz::bundle_split(in)) {
      if (file.name == PLAYER_STATS_ENTRY) entry = file.bytes;
      if (file.name == PLAYER_STATS_HISTORY_FILE) chains = file.bytes;
    }
    utils_seed_random(5);
    save_version = SAVE_VERSION_CURRENT;
    PLAYER_STATS stats;
    stats.start_new_game(false);
    const std::string before = saved(stats, "before.sav");
    fuzz::write_file(chain_path, chains);
    const std::string archive = folder + "/input.sav";
    fuzz::write_archive_entry(archive, PLAYER_STATS_ENTRY, entry);
    save_version = old_layout ? -static_cast<int32_t>(PLAYER_STATS_OLD_LAYOUT_VERSION) : SAVE_VERSION_CURRENT;
    const int loaded = stats.load_from_disk(archive.c_str());
    save_version = SAVE_VERSION_CURRENT;
    FUZZ_CHECK(loaded >= -1 && loaded <= 1);
    const std::string after = saved(stats, "after.sav");
    if (loaded != 1) {
      FUZZ_CHECK(after == before);
      return;
    }
    if (!old_layout) FUZZ_CHECK(after == entry);
    read_everything(stats);
    if (old_layout) {
      // The widened store reads back as today's entry and is written the same again.
      PLAYER_STATS again;
      FUZZ_CHECK(again.load_from_disk((folder + "/after.sav/game.sav").c_str()) == 1);
      FUZZ_CHECK(saved(again, "again.sav") == after);
    }
  });
  return 0;
}
