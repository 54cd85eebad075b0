#include "code/auto_setup.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

#include "code/comp/key_nation.h"
#include "code/database/database_load.h"
#include "code/database/db_names.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/size_selection.h"
#include "code/game.h"
#include "code/game_config.h"
#include "code/game_hooks.h"
#include "code/game_loop.h"
#include "code/game_modules.h"
#include "code/start_arguments.h"
#include "framework/game_entry.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "framework/zipdir.h"

namespace {
constexpr uint8_t SELECTED_BACKGROUND = 1;
constexpr uint8_t SELECTED_FOREGROUND = 2;
constexpr uint8_t SELECTED_EXTRA = 4;

bool key_is(const char* line, const char* key) { return strncasecmp(line, key, std::strlen(key)) == 0; }

uint8_t size_option() {
  return current_game_config ? static_cast<uint8_t>(current_game_config->flags & 7) : DB_SIZE_NORMAL;
}

uint8_t selection_value(uint8_t base) {
  return static_cast<uint8_t>(base | (size_option() == DB_SIZE_MINIMUM ? 0 : SELECTED_EXTRA));
}

bool names_nation(const char* value, const NATION* nation) {
  return std::strstr(value, "ALL") || (nation->abbreviation[0] && std::strstr(value, nation->abbreviation));
}

bool begins_with_nation(const char* value, const NATION* nation) {
  const size_t n = std::strlen(nation->abbreviation);
  return std::strstr(value, "ALL") || (n && std::strncmp(value, nation->abbreviation, n) == 0);
}

// The first league line loads the database when none is loaded and clears every selection.
bool start_selection(bool foreground, bool& started) {
  if (started) return true;
  started = true;
  if (database_name_language() < 0 && !database_load_from_folder(utils_folder_for_key("KZ3_DATA"))) return false;
  for (int32_t i = 0; i < db_nation_count; ++i) db_nations[i].flags = 0;
  leagues_selected = foreground_leagues = 0;
  if (foreground) default_nation = nullptr;
  return key_nation_setup() != 0;
}

void select_foreground(const char* value) {
  for (const KEY_NATION& entry : key_nation_table) {
    NATION* nation = entry.nation;
    if (!nation || !names_nation(value, nation)) continue;
    if (nation->flags == 0) {
      nation->flags = selection_value(SELECTED_FOREGROUND);
      ++leagues_selected;
      ++foreground_leagues;
    } else if (nation->flags == SELECTED_BACKGROUND) {
      nation->flags = selection_value(SELECTED_FOREGROUND);
      ++foreground_leagues;
    }
    if (!default_nation && begins_with_nation(value, nation)) default_nation = nation;
  }
}

void select_background(const char* value) {
  for (const KEY_NATION& entry : key_nation_table) {
    NATION* nation = entry.nation;
    if (!nation || !names_nation(value, nation)) continue;
    if (nation->flags == 0) {
      nation->flags = selection_value(SELECTED_BACKGROUND);
      ++leagues_selected;
    } else if (nation->flags == SELECTED_FOREGROUND) {
      nation->flags = selection_value(SELECTED_BACKGROUND);
      --foreground_leagues;
    }
  }
}

void set_database_size(const char* value) {
  if (!current_game_config) return;
  uint32_t size = 0;
  if (std::strstr(value, "NORMAL")) size = DB_SIZE_NORMAL;
  else if (std::strstr(value, "MINIMUM")) size = DB_SIZE_MINIMUM;
  else if (std::strstr(value, "MAXIMUM")) size = DB_SIZE_MAXIMUM;
  if (size) current_game_config->flags = (current_game_config->flags & ~7u) | size;
}

void set_yes_no(const char* value, int32_t& flag) {
  if (std::strstr(value, "YES")) flag = 1;
  else if (std::strstr(value, "NO")) flag = 0;
}

// Applies one line; false when the database or the groups could not be set up.
bool apply_line(char* line, bool& started) {
  utils_trim_control_chars(line);
  char* out = line;
  for (char* in = line; *in; ++in)
    if (*in != ' ') *out++ = *in;
  *out = '\0';
  const char* value = std::strchr(line, '=');
  value = value ? value + 1 : "";
  if (key_is(line, "DATABASE=")) set_database_size(value);
  else if (key_is(line, "ENABLE_COMPUTER_BIDS=")) set_yes_no(value, computer_transfers_enabled);
  else if (key_is(line, "FOREGROUND_LEAGUES=")) {
    if (!start_selection(true, started)) return false;
    select_foreground(value);
  } else if (key_is(line, "BACKGROUND_LEAGUES=")) {
    if (!start_selection(false, started)) return false;
    select_background(value);
  }
  return true;
}

bool selection_complete() {
  return leagues_selected > 0 && foreground_leagues > 0 && default_nation &&
         (default_nation->flags & SELECTED_FOREGROUND);
}

std::string path_in_key_folder(const char* file_name) {
  const char* folder = utils_folder_for_key("KZ3_AUTOSETUP");
  if (!folder || !*folder) return "";
  return std::string(folder) + "/" + file_name;
}

std::string chosen_file(const char* switch_name, const char* file_name) {
  std::string value;
  if (start_argument_value(switch_name, value)) return value;
  return path_in_key_folder(file_name);
}
}  // namespace

int auto_setup_game(const char* path, const char* quick_start_name) {
  std::FILE* file = path && *path ? std::fopen(path, "r") : nullptr;
  if (!file) {
    ERROR_REPORT();
    return 0;
  }
  char line[1024];
  bool started = false;
  bool ok = true;
  while (ok && utils_read_config_line(file, line, sizeof line)) ok = apply_line(line, started);
  std::fclose(file);
  if (!ok) {
    ERROR_REPORT();
    return 0;
  }
  if (!selection_complete()) return 0;
  if (!new_game(quick_start_name != nullptr)) {
    ERROR_REPORT();
    return 0;
  }
  if (quick_start_name) {
    const std::string target = std::string(utils_folder_for_key("KZ3_QSTART")) + "/" + quick_start_name + ".qst";
    const int saved = game_hooks.save_game_data(target.c_str(), ZIP_TYPE_QUICK_START);
    free_game(1);
    if (!saved) ERROR_REPORT();
    return saved ? 1 : 0;
  }
  last_save_date = current_date;
  return 1;
}

const char* auto_setup_file_path() {
  static std::string path;
  path = chosen_file("-autosetup", "auto_setup.cfg");
  return path.c_str();
}

const char* quick_start_file_path() {
  static std::string path;
  path = chosen_file("-quickstart", "quick_start.cfg");
  return path.c_str();
}
