#include "code/game_modules.h"

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/fix_man.h"
#include "code/comp/friendly.h"
#include "code/comp/group_creators.h"
#include "code/comp/key_nation.h"
#include "code/database/database_load.h"
#include "code/database/db_names.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/database/new_game_database.h"
#include "code/database/size_selection.h"
#include "code/fog_of_war.h"
#include "code/game.h"
#include "code/game_config.h"
#include "code/comp_registration.h"
#include "code/game_loop.h"
#include "code/human_manager.h"
#include "code/news/news.h"
#include "code/save_version.h"
#include "code/staff_runtime.h"
#include "code/tactics/tactics.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/os.h"
#include "framework/scrman.h"
#include "framework/utils.h"
#include "framework/zipdir.h"

int32_t disk_full_flag = 0;
int32_t no_memory_flag = 0;
int32_t memory_check_enabled = 1;
int32_t game_running = 0;
int32_t leagues_selected = 0;
int32_t foreground_leagues = 0;

namespace {
constexpr int32_t LOW_DISK_MB = 25;
constexpr int32_t LOW_MEMORY_MB = 25;
constexpr int32_t NEW_GAME_MEMORY_MB = 50;

// ---- The rows ----

const GAME_MODULE news_row = {
    "news",
    [](const char* archive) {
      delete news_store;
      news_store = new NEWS(archive);
      return true;
    },
    [](const char* archive) { return news_store ? news_store->save(archive) : 1; },
    [] {
      delete news_store;
      news_store = nullptr;
    },
};

const GAME_MODULE tactics_row = {
    "tactics", tactics_create, [](const char* archive) { return tactics_save(archive) ? 1 : 0; }, tactics_free};

const GAME_MODULE human_manager_row = {"human managers", human_manager_create, human_manager_save,
                                       human_manager_free};

// The calendar of the current year; a loaded game's year files are already in the working folder.
const GAME_MODULE fixture_calendar_row = {
    "fixture calendar",
    [](const char*) {
      delete fixture_calendar;
      fixture_calendar = new FIX_MAN(current_date.year, nullptr, true);
      return fixture_calendar->built();
    },
    [](const char*) { return fixture_calendar ? fixture_calendar->save_year(1) : 1; },
    [] {
      delete fixture_calendar;
      fixture_calendar = nullptr;
    },
};

// The groups' competitions (each reads its working file when it has one) and their table.
const GAME_MODULE competitions_row = {
    "competitions",
    [](const char*) { return key_nation_create_comps() != 0 && register_competitions() != 0; },
    [](const char*) { return key_nation_save_comps(); },
    [] {
      comp_table_free();
      key_nation_free_comps();
    },
};

const GAME_MODULE friendly_row = {"friendlies", friendly_create, [](const char*) { return 1; }, friendly_free};

const GAME_MODULE fog_of_war_row = {"fog of war", fog_of_war_create, fog_of_war_save, fog_of_war_free};

template <int N>
GAME_MODULE_ORDER order_of(const GAME_MODULE* const (&rows)[N]) {
  return GAME_MODULE_ORDER{rows, N};
}

// ---- The orders ----

const GAME_MODULE* const new_game_rows[] = {&tactics_row, &human_manager_row, &news_row, &friendly_row, &fixture_calendar_row,
                                            &competitions_row, &fog_of_war_row};
const GAME_MODULE* const load_rows[] = {&tactics_row, &human_manager_row, &news_row, &friendly_row, &fixture_calendar_row,
                                        &competitions_row, &fog_of_war_row};
const GAME_MODULE* const save_rows[] = {&competitions_row, &fixture_calendar_row, &tactics_row,
                                        &human_manager_row, &fog_of_war_row, &news_row};
const GAME_MODULE* const free_rows[] = {&competitions_row, &fog_of_war_row, &tactics_row, &friendly_row, &fixture_calendar_row,
                                        &human_manager_row, &news_row};

bool space_low(int32_t memory_mb) {
  if (os_free_disk_mb(utils_folder_for_key("KZ3_TEMP")) < LOW_DISK_MB) {
    disk_full_flag = 1;
    return true;
  }
  if (memory_check_enabled && os_available_memory_mb() < memory_mb) {
    no_memory_flag = 1;
    return true;
  }
  return false;
}

// Builds the modules of an order (from the archive when given), showing each step; false at the
// first that fails or when space runs short between them.
bool create_modules(const GAME_MODULE_ORDER& order, const char* archive) {
  char text[100];
  lang_format(text, "Initialising game data");
  for (int i = 0; i < order.count; ++i) {
    if (space_low(LOW_MEMORY_MB)) return false;
    screen_manager.show_progress(text, i, order.count, -1);
    if (!order.rows[i]->create(archive)) {
      ERROR_REPORT();
      return false;
    }
  }
  return true;
}

bool european(const NATION* nation) {
  return nation && nation->continent && named_index::EUROPE >= 0 &&
         nation->continent->id == named_index::EUROPE;
}

void close_every_players_screens() {
  SCREEN_MANAGER& s = screen_manager;
  const int16_t current = s.current_player;
  for (int16_t slot = 0; slot < screen_player_slots; ++slot) {
    if (s.entry_counts[slot] <= 0) continue;
    s.current_player = slot;
    s.close_screens();
  }
  s.current_player = current;
}

uint8_t database_size_option() {
  const uint32_t flags = current_game_config ? current_game_config->flags : option_database_normal;
  const uint8_t size = static_cast<uint8_t>(flags & 7);
  return size ? size : DB_SIZE_NORMAL;
}
}  // namespace

const GAME_MODULE_ORDER& game_modules_new_game_order() {
  static const GAME_MODULE_ORDER order = order_of(new_game_rows);
  return order;
}
const GAME_MODULE_ORDER& game_modules_load_order() {
  static const GAME_MODULE_ORDER order = order_of(load_rows);
  return order;
}
const GAME_MODULE_ORDER& game_modules_save_order() {
  static const GAME_MODULE_ORDER order = order_of(save_rows);
  return order;
}
const GAME_MODULE_ORDER& game_modules_free_order() {
  static const GAME_MODULE_ORDER order = order_of(free_rows);
  return order;
}

int set_game_start_date() {
  for (const KEY_NATION& entry : key_nation_table) {
    const bool by_default = default_nation && entry.nation == default_nation;
    const bool foreground = !default_nation && entry.nation && (entry.nation->flags & 2);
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
  if (space_low(NEW_GAME_MEMORY_MB)) return 0;
  const char* data_folder = utils_folder_for_key("KZ3_DATA");
  if (database_name_language() < 0 && !database_load_from_folder(data_folder)) {
    ERROR_REPORT();
    return 0;
  }
  group_creators_install();
  if (!key_nation_is_set_up() && !key_nation_setup()) return 0;
  if (!set_game_start_date()) game_start_date = current_date;
  // The database steps take the season start and move the game's first day four weeks earlier.
  if (!database_new_game(data_folder, database_size_option(), game_start_date)) return 0;
  if (!club_runtime_allocate(db_club_count)) {
    ERROR_REPORT();
    return 0;
  }
  save_version = SAVE_VERSION_CURRENT;
  utils_delete_temp_files("*.tmp");
  key_nation_number_categories();
  if (!create_modules(game_modules_new_game_order(), nullptr)) return 0;
  setup_new_game_days();
  game_created = 1;
  game_running = 1;
  game_has_save_name = 0;
  return 1;
}

int load_game_data(const char* path) {
  if (space_low(LOW_MEMORY_MB)) return 0;
  if (!path || zipdir_archive_type(path) == ZIP_TYPE_NONE || !database_load_from_archive(path)) return 0;
  utils_delete_temp_files("*.tmp");
  // A game saved without working files has none to unpack.
  zipdir_extract_matching(path, utils_folder_for_key("KZ3_TEMP"), "*.tmp");
  group_creators_install();
  if (!key_nation_setup() || !key_nation_number_categories()) return 0;
  if (!staff_runtime_allocate(db_staff_count) || !club_runtime_allocate(db_club_count)) {
    ERROR_REPORT();
    return 0;
  }
  if (!create_modules(game_modules_load_order(), path)) return 0;
  game_created = 1;
  game_running = 1;
  game_has_save_name = 1;
  return 1;
}

int game_modules_save(const char* archive) {
  const GAME_MODULE_ORDER& order = game_modules_save_order();
  for (int i = 0; i < order.count; ++i)
    if (!order.rows[i]->save(archive)) return 0;
  return 1;
}

int free_game(int close_screens) {
  screen_manager.disconnect();
  if (close_screens) close_every_players_screens();
  const GAME_MODULE_ORDER& order = game_modules_free_order();
  for (int i = 0; i < order.count; ++i) order.rows[i]->free();
  club_runtime_free();
  staff_runtime_free();
  utils_delete_temp_files("*.tmp");
  database_free();
  key_nation_reset();
  current_date = DATE::from_day_month_year(1, 0, 2001);
  time_of_day = 0;
  last_processed_date = DATE();
  last_processed_slot = 0;
  game_running = 0;
  game_created = 0;
  game_has_save_name = 0;
  return 1;
}
