// Loading a saved or quick-start game: the archive checked against its digest before anything is
// changed, then the database from the archive, the working files unpacked into the temporary
// folder, general.dat, the competition groups, the modules in the load order and the repair of
// managers who were being created when the game was saved. All or nothing: the first part that
// fails or reports a fault ends the load with one message naming it.
#include <cstring>
#include <memory>
#include <string>

#include "code/comp/group_creators.h"
#include "code/comp/key_nation.h"
#include "code/database/club_staff.h"
#include "code/database/database_load.h"
#include "code/database/db_names.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/name_ranges.h"
#include "code/game/digest.h"
#include "code/game/game.h"
#include "code/game/loop.h"
#include "code/game/modules.h"
#include "code/game/save.h"
#include "code/game/steps.h"
#include "code/game/general_data.h"
#include "code/managers/human_manager.h"
#include "code/match_day/match_day.h"
#include "code/news/news.h"
#include "code/game/save_version.h"
#include "code/game/saved_entry.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"
#include "framework/utils.h"
#include "framework/zipdir.h"

int32_t load_game_unchanged = 0;

namespace {
constexpr int32_t START_DISK_MB = 25;
constexpr int32_t START_MEMORY_MB = 50;
constexpr int32_t STEP_MB = 25;
constexpr int64_t TRANSFER_RULES_VERSION = 254009;
constexpr uint8_t MANAGER_BEING_CREATED = 5;

// The checks and the progress bar before one of the load's own steps.
bool step(int k) {
  if (game_space_low(STEP_MB, STEP_MB)) return false;
  char text[100];
  screen_manager.show_progress(lang_format(text, "Loading game data"), k, LOAD_GAME_STEPS, -1);
  return true;
}

// The load's one report. While it lives the readers' boxes are held and the readers report their
// damage through saved_entry.h; the first part that fails, reports damage or raised a box names
// what is damaged, and a failed load ends with one message saying so. A load stopped by short
// disk or memory (a space check between parts) shows none: the caller opens the screen of its flag.
class LOAD_REPORT {
 public:
  explicit LOAD_REPORT(const char* path) : name_(saved_name(path)), hold_(new MESSAGE_BOX_HOLD) {
    saved_game_load_begin();
  }
  ~LOAD_REPORT() {
    saved_game_load_end();
    hold_.reset();
    if (!failed_) return;
    char title[100], text[800];
    gui_message_box(lang_format(title, "Load Game Error"),
                    lang_format(text, "The saved game <%s - saved game name> is damaged (<%s - what is damaged>) and "
                                      "cannot be loaded",
                                name_.c_str(), saved_game_damage()));
  }

  // After a part of the load: true when it went through cleanly. `part` (an English template)
  // names it when it failed without saying what it found.
  bool passed(bool ok, const char* part) {
    if (ok && hold_->count() == 0 && !saved_game_damage()) return true;
    if (!saved_game_damage()) {
      char words[200];
      saved_game_damaged(lang_format(words, part), false);
    }
    failed_ = true;
    return false;
  }

 private:
  // The file name without its folder and extension.
  static std::string saved_name(const char* path) {
    std::string name = path;
    const size_t slash = name.find_last_of('/');
    if (slash != std::string::npos) name.erase(0, slash + 1);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
  }

  std::string name_;
  std::unique_ptr<MESSAGE_BOX_HOLD> hold_;
  bool failed_ = false;
};

LOAD_REPORT* report = nullptr;

// Steps 1 and 2: the working files of the archive replace those of the temporary folder; the disk
// must hold what they need (at least 25 MB). An archive whose entries cannot all be written (a
// name that is not a plain file name among them) is refused whole.
bool unpack_working_files(const char* path) {
  if (!step(1)) return false;
  utils_delete_temp_files("*.tmp");
  const int64_t bytes = zipdir_size_matching(path, "*.tmp");
  const auto needed = static_cast<int32_t>(bytes / (1024 * 1024));
  if (game_space_low(needed > STEP_MB ? needed : STEP_MB, STEP_MB) || !step(2)) return false;
  const bool unpacked = bytes == 0 || zipdir_extract_matching(path, utils_folder_for_key("KZ3_TEMP"), "*.tmp") == 1;
  return report->passed(unpacked, "working files");
}

// Steps 3 to 6: general.dat, the name ranges, the competition groups and the date read.
bool game_wide_steps(const char* path) {
  DATE current;
  if (!step(3) || !report->passed(general_data_read(path, current), "game data")) return false;
  if (!step(4)) return false;
  database_build_name_ranges();
  if (!step(5)) return false;
  group_creators_install();
  if (!report->passed(key_nation_setup() != 0, "competition groups")) return false;
  current_date = current;
  return step(6) && report->passed(key_nation_number_categories() != 0, "competition groups");
}

// A module of the load order, checked as a part of the load.
bool module_passed(const GAME_MODULE& row, bool created) { return report->passed(created, row.name); }

// A manager saved while his entry was being made comes back as a free record with his slot
// released: what the modules that exist keep of him is cleared.
void repair_manager_being_created(STAFF* m) {
  m->record_state = 0;
  if (news_store) news_store->clear_manager(m);
  if (human_manager_table) {
    human_manager_table->set_on_holiday(0, m);
    human_manager_table->set_controls_reserve_team(0, m);
    human_manager_table->set_locked(0, m);
  }
  for (NAME_ENTRY* name : {m->first_name, m->second_name, m->common_name})
    if (name) name->text[0] = 0;
  m->birth_date = DATE::from_day_month_year(1, 0, 1966);
  m->age = 1966;
  m->national_side = nullptr;
  m->club = nullptr;
  screen_manager.remove_manager(reinterpret_cast<MANAGER_KEY>(m), -1);
}

void repair_managers_being_created() {
  for (int h = DB_HUMAN_MANAGERS - 1; h >= 0; --h) {
    STAFF* m = human_manager_record(h);
    if (m && m->record_state == MANAGER_BEING_CREATED) repair_manager_being_created(m);
  }
}

// The transfer-rule change whose date has passed since the save comes into force, with its news.
void apply_passed_transfer_rule_change() {
  if (!transfer_system_change_enabled) return;
  if (transfer_system_change_in_force && contract_years_limit == 5) return;
  if (!(transfer_system_change < current_date)) return;
  transfer_system_change_in_force = 1;
  contract_years_limit = 5;
  if (game_day_steps.news_transfer_system_change) game_day_steps.news_transfer_system_change(1);
}

// Whether the file is a saved or quick-start game that matches its digest: checked before
// anything is changed.
bool archive_sound(const char* path) {
  const int type = zipdir_archive_type(path);
  if (type != ZIP_TYPE_SAVED_GAME && type != ZIP_TYPE_QUICK_START) return report->passed(false, "archive directory");
  return report->passed(saved_game_digest_check(path) == nullptr, "list of entries");
}

int load_checked(const char* path) {
  if (!archive_sound(path)) return 0;
  load_game_unchanged = 0;
  if (database_name_language() >= 0) database_free();
  if (!report->passed(database_load_from_archive(path), "database")) return 0;
  if (!unpack_working_files(path) || !game_wide_steps(path)) return 0;
  match_day_reset_mode_table();
  if (!game_modules_create(game_modules_load_order(), path, "Loading game data", module_passed)) return 0;
  repair_managers_being_created();
  if (save_version_magnitude() < TRANSFER_RULES_VERSION) return 1;
  const bool rules = load_transfer_rules_state(path);
  if (!rules) saved_entry_failed(path, TRANSFER_RULES_ENTRY, "transfer rules");
  return report->passed(rules, "transfer rules");
}
}  // namespace

int load_game_data(const char* path) {
  load_game_unchanged = 1;
  if (game_space_low(START_DISK_MB, START_MEMORY_MB)) return 0;
  if (!path) {
    ERROR_REPORT();
    return 0;
  }
  {
    LOAD_REPORT load(path);
    report = &load;
    const int loaded = load_checked(path);
    report = nullptr;
    if (!loaded) return 0;
  }
  game_created = 1;
  game_running = 1;
  game_has_save_name = 1;
  match_since_save = 0;
  last_save_date = current_date;
  apply_passed_transfer_rule_change();
  return 1;
}
