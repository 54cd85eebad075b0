// Time of a new game's database on the full sample world: load, reserve clubs and name ranges,
// history trim, staff cut (with the generated staff), club cut with the reserve clubs' staff
// merged, people initialisation, the shuffle to fictional players, and a save into a game's
// archive, at each database size. Prints the figures.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "code/database/club_standing.h"
#include "code/database/database_load.h"
#include "code/database/database_save.h"
#include "code/database/db_tables.h"
#include "code/database/fictional_players.h"
#include "code/database/generated_staff.h"
#include "code/database/name_ranges.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/database/people_initialisation.h"
#include "code/database/size_selection.h"
#include "code/database/sort_orders.h"
#include "code/game/game.h"
#include "code/database/staff_runtime.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "framework/zipdir.h"
#include "platform/files.h"
#include "tools/world/world.h"

namespace {

using CLOCK = std::chrono::steady_clock;

double seconds_since(CLOCK::time_point start) {
  return std::chrono::duration<double>(CLOCK::now() - start).count();
}

// The 26 nations whose leagues the game runs.
void play_league_nations() {
  using namespace named_index;
  for (int32_t nation :
       {ARGENTINA, AUSTRALIA, BELGIUM, BRAZIL, CROATIA, DENMARK, ENGLAND, FINLAND, FRANCE,
        GERMANY, GREECE, HOLLAND, REPUBLIC_OF_IRELAND, ITALY, JAPAN, NORTHERN_IRELAND, NORWAY,
        POLAND, PORTUGAL, RUSSIA, SCOTLAND, SPAIN, SWEDEN, TURKEY, UNITED_STATES, WALES}) {
    if (nation >= 0) db_nations[nation].flags = nation == ENGLAND ? 2 : 1;
  }
}

struct STEP_TIMES {
  double load, prepare, staff, clubs, people, shuffle, save;
};

bool new_game(const std::string& data, const std::string& archive, uint8_t size,
              STEP_TIMES& times, int32_t& loaded_staff) {
  CLOCK::time_point start = CLOCK::now();
  if (!database_load_from_folder(data.c_str())) return false;
  times.load = seconds_since(start);
  loaded_staff = db_staff_count;
  play_league_nations();
  start = CLOCK::now();
  link_reserve_clubs();
  database_build_name_ranges();
  database_trim_comp_history();
  times.prepare = seconds_since(start);
  start = CLOCK::now();
  if (!database_select_staff(size)) return false;
  times.staff = seconds_since(start);
  start = CLOCK::now();
  if (!database_select_clubs(size)) return false;
  merge_reserve_club_staff();
  club_sort_ids(true);
  times.clubs = seconds_since(start);
  DATE first_day = DATE::from_day_month_year(1, 6, 2001);
  game_start_date = first_day.subtract_weeks(4);
  if (!staff_runtime_allocate(db_staff_count)) return false;
  start = CLOCK::now();
  database_initialise_people(first_day);
  times.people = seconds_since(start);
  start = CLOCK::now();
  database_shuffle_staff(first_day);
  times.shuffle = seconds_since(start);
  start = CLOCK::now();
  bool saved = database_save_to_archive(archive.c_str(), ZIP_TYPE_SAVED_GAME, ZIP_VERSION_PACKED);
  times.save = seconds_since(start);
  return saved;
}

}  // namespace

int main() {
  message_box_set_headless(true);
  std::string root = platform::make_temp_folder("kzbench-newgame-");
  std::string data = root + "/data";
  platform::make_folders(data);
  std::string error;
  CLOCK::time_point start = CLOCK::now();
  if (!world::world_generate({world::WORLD_FULL, 2001}, data, error)) {
    std::printf("sample world: %s\n", error.c_str());
    return 1;
  }
  std::printf("full sample world generated in %.2f s\n", seconds_since(start));
  utils_seed_random(2001);
  const struct {
    uint8_t size;
    const char* name;
  } sizes[] = {{DB_SIZE_MINIMUM, "Minimum"}, {DB_SIZE_NORMAL, "Normal"}, {DB_SIZE_MAXIMUM, "Maximum"}};
  for (const auto& size : sizes) {
    std::string archive = root + "/" + size.name + ".sav";
    STEP_TIMES t{};
    int32_t loaded_staff = 0;
    bool ok = new_game(data, archive, size.size, t, loaded_staff);
    double total = t.load + t.prepare + t.staff + t.clubs + t.people;
    std::printf("%-7s new game %.3f s: load %.3f, reserve clubs and names %.3f, staff cut %.3f "
                "(%d generated; %d of %d people kept), club cut %.3f (%d clubs), people "
                "initialisation %.3f; shuffle to fictional players %.3f s; save %.3f s (%.1f MB)%s\n",
                size.name, total, t.load, t.prepare, t.staff, generated_staff_count(),
                db_staff_count, loaded_staff, t.clubs, db_club_count, t.people, t.shuffle, t.save,
                static_cast<double>(platform::file_size(archive)) / 1e6, ok ? "" : " FAILED");
    database_free();
    database_free_name_ranges();
    staff_runtime_free();
  }
  platform::remove_tree(root);
  return 0;
}
