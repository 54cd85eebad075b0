// Reading an auto set-up file: the database size, the foreground and background nations by code or
// region, the switches, and the game built from them and handed over (or saved as a quick start).
#include "code/game/auto_setup.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "code/comp/key_nation.h"
#include "code/database/club_questions.h"
#include "code/database/club_staff.h"
#include "code/database/name_ranges.h"
#include "code/database/named_indexes.h"
#include "code/database/database_load.h"
#include "code/database/db_names.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/size_selection.h"
#include "code/game/game.h"
#include "code/game/config.h"
#include "code/game/hooks.h"
#include "code/game/loop.h"
#include "code/game/modules.h"
#include "code/game/headless_run.h"
#include "code/managers/human_manager.h"
#include "code/screens/setup/manager_screens.h"
#include "code/screens/setup/take_control.h"
#include "code/game/start_arguments.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "framework/zipdir.h"

int32_t auto_game_flag = 0;
int32_t new_manager_on_holiday = 0;

namespace {
constexpr uint8_t SELECTED_BACKGROUND = 1;
constexpr uint8_t SELECTED_FOREGROUND = 2;
constexpr uint8_t SELECTED_EXTRA = 4;

bool key_is(const char* line, const char* key) { return utils_starts_ignoring_case(line, key); }

uint8_t size_option() {
  return current_game_config ? static_cast<uint8_t>(current_game_config->flags & 7) : DB_SIZE_NORMAL;
}

uint8_t selection_value(uint8_t base) {
  return static_cast<uint8_t>(base | (size_option() == DB_SIZE_MINIMUM ? 0 : SELECTED_EXTRA));
}

// The regions a list may name, each with its nations; only the first region the value names counts.
struct REGION {
  bool (*named)(const char* value);
  std::initializer_list<const int32_t*> nations;
};
bool names_europe(const char* value) { return std::strstr(value, ",EUROPE") || std::strncmp(value, "EUROPE", 6) == 0; }
const REGION regions[] = {
    {names_europe,
     {&named_index::ENGLAND, &named_index::SCOTLAND, &named_index::NORTHERN_IRELAND, &named_index::REPUBLIC_OF_IRELAND,
      &named_index::WALES, &named_index::FRANCE, &named_index::SPAIN, &named_index::ITALY, &named_index::GERMANY,
      &named_index::HOLLAND, &named_index::BELGIUM, &named_index::PORTUGAL, &named_index::TURKEY, &named_index::GREECE}},
    {[](const char* v) { return std::strstr(v, "EASTERN_EUROPE") != nullptr; },
     {&named_index::RUSSIA, &named_index::CROATIA, &named_index::POLAND}},
    {[](const char* v) { return std::strstr(v, "SCANDINAVIA") != nullptr; },
     {&named_index::SWEDEN, &named_index::NORWAY, &named_index::FINLAND, &named_index::DENMARK}},
    {[](const char* v) { return std::strstr(v, "AMERICAS") != nullptr; },
     {&named_index::BRAZIL, &named_index::ARGENTINA, &named_index::UNITED_STATES}},
    {[](const char* v) { return std::strstr(v, "ASIA") != nullptr; }, {&named_index::AUSTRALIA, &named_index::JAPAN}},
};

bool nation_in_auto_setup_region(const char* value, const NATION* nation) {
  if (std::strstr(value, "ALL")) return true;
  for (const REGION& region : regions) {
    if (!region.named(value)) continue;
    for (const int32_t* index : region.nations)
      if (*index >= 0 && *index < db_nation_count && &db_nations[*index] == nation) return true;
    return false;
  }
  return false;
}

// The nation's code as the files write it: its three-letter code (the English one while the
// names are translated).
const char* nation_code_text(const NATION* nation) { return nation_display_abbreviation(nation); }

bool names_nation(const char* value, const NATION* nation) {
  const char* code = nation_code_text(nation);
  return (code[0] && std::strstr(value, code)) || nation_in_auto_setup_region(value, nation);
}

bool begins_with_nation(const char* value, const NATION* nation) {
  const char* code = nation_code_text(nation);
  const size_t n = std::strlen(code);
  return (n && std::strncmp(value, code, n) == 0) || nation_in_auto_setup_region(value, nation);
}

// The first league line loads the database when none is loaded and clears every selection.
bool start_selection(bool foreground, bool& started) {
  if (started) return true;
  started = true;
  if (database_name_language() < 0) {
    if (!database_load_from_folder(utils_folder_for_key("KZ3_DATA"))) return false;
    if (current_game_config) current_game_config->apply_changes();
  }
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

// MATCH_STATS: the store of 10,000, 5,000 or 20,000 played matches.
void set_match_store(const char* value) {
  if (!current_game_config) return;
  uint32_t option = 0;
  if (std::strstr(value, "NORMAL")) option = option_matches_10000;
  else if (std::strstr(value, "SMALL")) option = option_matches_5000;
  else if (std::strstr(value, "LARGE")) option = option_matches_20000;
  constexpr uint32_t group = option_matches_10000 | option_matches_5000 | option_matches_20000;
  if (option) current_game_config->flags = (current_game_config->flags & ~group) | option;
}

// LANGUAGE: the first code the value holds whose language the language database has and whose
// names file the loaded database has (English needs none; without a database any will do).
void set_language(const char* value) {
  static const char* const codes[LANGUAGE_COUNT] = {"ENG_UK", "ENG_US", "FRA", "DEU", "ITA", "ESP",
                                                    "DAN",    "NED",    "NOR", "POR", "SVE"};
  if (!current_game_config) return;
  for (int32_t id = 0; id < LANGUAGE_COUNT; ++id) {
    if (!std::strstr(value, codes[id])) continue;
    const bool names = id <= LANGUAGE_US_ENGLISH || database_name_language() < 0 || database_language_file(id);
    if (!names || !current_game_config->set_language(id)) continue;
    current_game_config->language = id;
    current_game_config->apply_changes();
    return;
  }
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
  else if (key_is(line, "MATCH_STATS=")) set_match_store(value);
  else if (key_is(line, "LANGUAGE=")) set_language(value);
  else if (key_is(line, "ENABLE_MATCH_ENGINE=")) set_yes_no(value, match_engine_enabled);
  else if (key_is(line, "ENABLE_COMPUTER_BIDS=")) set_yes_no(value, computer_transfers_enabled);
  else if (key_is(line, "ON_HOLIDAY=")) set_yes_no(value, new_manager_on_holiday);
  else if (key_is(line, "FOREGROUND_LEAGUES=")) {
    if (!start_selection(true, started)) return false;
    select_foreground(value);
  } else if (key_is(line, "BACKGROUND_LEAGUES=")) {
    if (!start_selection(false, started)) return false;
    select_background(value);
  }
  return true;
}

// The selection must be this file's own: without a league line the counts and the default nation
// would be those of an earlier game.
bool selection_complete(bool started) {
  return started && leagues_selected > 0 && foreground_leagues > 0 && default_nation &&
         (default_nation->flags & SELECTED_FOREGROUND);
}

// A club the new manager may take: not a national side, of a nation played in the foreground, and
// playing in the running game.
bool eligible_club(const CLUB& club) {
  return club.nation && !club_is_national_side(&club) && (club.nation->flags & SELECTED_FOREGROUND) &&
         club_is_active(&club);
}

// The club is drawn among the eligible ones only, so the draw always ends; null when there is none.
CLUB* draw_club() {
  std::vector<CLUB*> clubs;
  for (int32_t c = 0; c < db_club_count; ++c)
    if (eligible_club(db_clubs[c])) clubs.push_back(&db_clubs[c]);
  if (clubs.empty()) return nullptr;
  return clubs[static_cast<size_t>(utils_random(static_cast<int>(clubs.size())))];
}

// A human record keeps its own name entries (the name screens edit them): a drawn name is copied
// into them, never shared.
void copy_name(NAME_ENTRY* own, const NAME_ENTRY* drawn) {
  if (own && drawn) std::snprintf(own->text, sizeof own->text, "%s", drawn->text);
}

// The game is handed to the user: one human manager, in the current player slot, at a club drawn
// at random. 0 when the slot already has a manager, or when no free manager record or no club can
// be had (then nothing is written).
int hand_over_game() {
  if (current_game_config)
    std::snprintf(current_game_config->save_name, sizeof current_game_config->save_name, "%s", "auto setup game");
  game_has_save_name = 1;
  last_save_date = current_date;
  // A headless run plays without human managers, unless the new manager starts on holiday: the
  // run then plays on without him at the screens and prints the news he receives.
  if (headless_autoplay_requested() && !new_manager_on_holiday) return 1;
  SCREEN_MANAGER& s = screen_manager;
  if (s.entry().manager) return 0;
  STAFF* manager = game_hooks.find_free_human_manager();
  CLUB* club = draw_club();
  if (!manager || !club) return 0;
  prepare_new_manager(manager);
  manager->record_state = HUMAN_STATE_ACTIVE;
  if (human_manager_table) human_manager_table->set_on_holiday(new_manager_on_holiday, manager);
  manager->nation = club->nation;
  copy_name(manager->first_name, nation_random_first_name(club->nation));
  copy_name(manager->second_name, nation_random_second_name(club->nation));
  appoint_human_manager(manager, club);
  return 1;
}

// The database or the game could not be built: the box, then the program ends.
[[noreturn]] void fatal_failure() {
  ERROR_REPORT();
  fatal_exit();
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
  // A quick-start game is stored under its plain name in the quick-start folder, nowhere else.
  const bool name_refused = quick_start_name && !utils_is_plain_file_name(quick_start_name);
  std::FILE* file = path && *path && !name_refused ? std::fopen(path, "r") : nullptr;
  if (!file) {
    ERROR_REPORT();
    return 0;
  }
  char line[1024];
  bool started = false;
  bool ok = true;
  while (ok && utils_read_config_line(file, line, sizeof line)) ok = apply_line(line, started);
  std::fclose(file);
  if (!ok) fatal_failure();
  if (!selection_complete(started)) return 0;
  auto_game_flag = 1;
  if (!new_game(quick_start_name != nullptr)) fatal_failure();
  if (quick_start_name) {
    const std::string target = std::string(utils_folder_for_key("KZ3_QSTART")) + "/" + quick_start_name + ".qst";
    const int saved = game_hooks.save_game_data(target.c_str(), ZIP_TYPE_QUICK_START);
    free_game(1);
    if (!saved) ERROR_REPORT();
    return saved ? 1 : 0;
  }
  return hand_over_game();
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
