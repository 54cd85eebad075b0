// A new game from the league selection: the database cut to its size, the start date, the
// run-time tables, the people, the 44 creation steps and the run-in up to the start date.
#include "code/careers/careers_services.h"
#include "code/comp/group_creators.h"
#include "code/comp/key_nation.h"
#include "code/database/database_load.h"
#include "code/database/db_names.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/database/new_game_database.h"
#include "code/database/size_selection.h"
#include "code/game/game.h"
#include "code/game/config.h"
#include "code/game/loop.h"
#include "code/game/modules.h"
#include "code/game/new_game_checks.h"
#include "code/match_day/match_day.h"
#include "code/game/new_game_tables.h"
#include "code/game/save_version.h"
#include "code/screens/setup/league_selection.h"
#include "code/database/staff_runtime.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/utils.h"

uint8_t database_size = 0;

namespace {
constexpr int32_t START_DISK_MB = 25;
constexpr int32_t START_MEMORY_MB = 50;

bool european(const NATION* nation) {
  return nation && nation->continent && named_index::EUROPE >= 0 && nation->continent->id == named_index::EUROPE;
}

// The Database option: the low three bits of the options (Normal when unset).
uint8_t database_size_option() {
  const uint32_t flags = current_game_config ? current_game_config->flags : option_database_normal;
  const auto size = static_cast<uint8_t>(flags & 7);
  return size ? size : DB_SIZE_NORMAL;
}

// The start date four weeks before the groups' first day; the current date when no group gives
// one.
void start_date() {
  if (!set_game_start_date()) game_start_date = current_date;
  game_start_date = game_start_date.subtract_weeks(4);
}

// The run-time tables and the people; false (error box) when a table cannot be had.
bool runtime_tables() {
  if (!staff_runtime_allocate(db_staff_count) || !club_runtime_allocate(db_club_count)) {
    ERROR_REPORT();
    return false;
  }
  new_game_fill_staff_runtime();
  play_time_mark = static_cast<int32_t>(utils_clock() / 1000);
  play_time_seconds = 0;
  new_game_prepare_clubs();
  // A German player set-up in force generates the players as "Use Real Players" set to No does.
  database_new_game_people(current_date, use_real_players != 0 && !careers_services.german_player_setup());
  return true;
}
}  // namespace

int set_game_start_date() {
  for (const KEY_NATION& entry : key_nation_table) {
    const bool by_default = default_nation && entry.nation == default_nation;
    const bool foreground = !default_nation && entry.nation && (entry.nation->flags & 3) == 2;
    if (!by_default && !foreground) continue;
    game_start_date = entry.season_start;
    const DATE first_september = DATE::from_day_month_year(1, 8, 2001);
    if (by_default && european(entry.nation) && game_start_date.year == 2001 && first_september < game_start_date)
      game_start_date = first_september;
    return 1;
  }
  return 0;
}

int new_game(int) {
  if (game_space_low(START_DISK_MB, START_MEMORY_MB)) return 0;
  database_size = database_size_option();
  if (database_name_language() < 0) {
    if (!database_load_from_folder(utils_folder_for_key("KZ3_DATA"))) {
      ERROR_REPORT();
      return 0;
    }
    // The first database of the run: the options are applied to it and game.cfg written.
    if (current_game_config) current_game_config->apply_changes();
  }
  new_game_run_checks();
  if (!database_new_game_cut(utils_folder_for_key("KZ3_DATA"), database_size)) {
    ERROR_REPORT();
    return 0;
  }
  group_creators_install();
  if (!key_nation_is_set_up() && !key_nation_setup()) return 0;
  start_date();
  if (!runtime_tables()) return 0;
  save_version = SAVE_VERSION_CURRENT;
  match_day_reset_mode_table();
  if (!game_modules_create(game_modules_new_game_order(), nullptr, "Initialising game data")) return 0;
  setup_new_game_days();
  game_created = 1;
  game_running = 1;
  game_has_save_name = 0;
  return 1;
}
