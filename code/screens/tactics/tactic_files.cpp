// The tactics screen's files: loading, saving (for oneself or locked for another manager),
// deleting, locking and unlocking tactic files, recent files and preset formations. Every path is
// a plain base name joined to the manager's tactic folder (or the presets' folder) with its
// extension; any other answer fails as a file that could not be used.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "code/database/game_services.h"
#include "code/database/people_names.h"
#include "code/game/hooks.h"
#include "code/managers/human_manager.h"
#include "code/match/match_eng.h"
#include "code/player_setup/player_setup.h"
#include "code/screens/file_name_dialog.h"
#include "code/screens/tactics/parts.h"
#include "code/screens/tactics/screen_data.h"
#include "code/tactics/formation_lock.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"
#include "framework/utils.h"
#include "platform/files.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

constexpr const char* TACTIC_EXTENSION = ".tct";
constexpr const char* PRESET_EXTENSION = ".pct";

STAFF* current_manager() { return reinterpret_cast<STAFF*>(sm().entry().manager); }

const char* tactic_folder() {
  const char* folder = human_manager_table ? human_manager_table->user_folder(FILES_TACTICS) : nullptr;
  return folder ? folder : "";
}

std::string preset_folder() { return utils_make_path("KZ3_TACTICS", ""); }

// A failure or lock message with an Ok button and no return code.
void report(const char* title, const char* subtitle, const char* text_template, const char* file,
            const char* creator = nullptr) {
  char t[100], s[100], text[600];
  if (creator)
    lang_format(text, text_template, file, creator);
  else
    lang_format(text, text_template, file);
  tactics_screens_message(lang_format(t, title), lang_format(s, subtitle), text, 0, 0);
}

void open_file_screen(const char* title, const char* folder, const char* extension, const char* name, int32_t code,
                      int save) {
  char text[100];
  game_hooks.file_screens_open_file(lang_format(text, title), folder, extension, name, colour_white, colour_navy, code,
                                    save);
}

void open_load() { open_file_screen("Load Formation", tactic_folder(), TACTIC_EXTENSION, "", TACTICS_LOAD_PATH, 0); }

void open_save_as(const TACTICS_SCREEN_DATA& d) {
  const FORMATION& f = d.current.formation;
  open_file_screen("Save Formation", tactic_folder(), TACTIC_EXTENSION, f.file_flag ? f.name : "", TACTICS_SAVE_PATH,
                   1);
}

constexpr const char* LOAD_ANOTHER = "The formation \"<%s - name>\" has not been saved. Load another formation ?";

// Whether the file carries the lock of another manager; the creator stored in it.
bool locked_by_other(const char* path, char (&creator)[200]) {
  char lock[FORMATION_LOCK_BYTES];
  if (!formation_read_header(path, lock, creator, false)) return false;
  return formation_lock_present(lock) && !formation_lock_belongs_to(lock, current_manager());
}

void load_answer(TACTICS_SCREEN_DATA& d, const char* answer) {
  const std::string path = file_name_dialog_path_inside(answer, tactic_folder(), TACTIC_EXTENSION);
  const char* file = file_name_dialog_shown_name(answer);
  char creator[200] = "";
  if (!path.empty() && locked_by_other(path.c_str(), creator)) {
    report("Load Formation", "Unable To Load", "The formation \"<%s - file>\" has been locked by <%s - creator>.", file,
           creator);
    return;
  }
  if (path.empty() || !tactics_screens_load_tactic(d, path.c_str(), 0))
    report("Load Formation", "Unable To Load", "The formation \"<%s - file>\" could not be loaded.", file);
}

void preset_answer(TACTICS_SCREEN_DATA& d, const char* answer) {
  const std::string path = file_name_dialog_path_inside(answer, preset_folder(), PRESET_EXTENSION);
  if (path.empty() || !tactics_screens_load_tactic(d, path.c_str(), 1))
    report("Load Preset Formation", "Unable To Load", "The preset formation \"<%s - file>\" could not be loaded.",
           file_name_dialog_shown_name(answer));
}

void save_path(TACTICS_SCREEN_DATA& d, const std::string& path, const char* file) {
  char creator[200] = "";
  if (!path.empty() && locked_by_other(path.c_str(), creator)) {
    report("Save Formation", "Unable To Save",
           "The formation \"<%s - file>\" has been locked by <%s - creator>. Please save the formation with a "
           "different file name.",
           file, creator);
    return;
  }
  auto* manager = reinterpret_cast<STAFF*>(sm().get_value(TACTICS_CELL_SAVE_FOR));
  if (path.empty() || !tactics_screens_save_tactic(d, path.c_str(), manager))
    report("Save Formation", "Unable To Save", "The formation \"<%s - file>\" could not be saved.", file);
}

void delete_answer(const char* answer) {
  const std::string path = file_name_dialog_path_inside(answer, tactic_folder(), TACTIC_EXTENSION);
  const char* file = file_name_dialog_shown_name(answer);
  char creator[200] = "";
  if (!path.empty() && locked_by_other(path.c_str(), creator)) {
    report("Delete Formation", "Unable To Delete", "The formation \"<%s - file>\" has been locked by <%s - creator>.",
           file, creator);
    return;
  }
  if (path.empty() || !platform::remove_file(path))
    report("Delete Formation", "Unable To Delete", "The formation \"<%s - file>\" could not be deleted.", file);
}

// Recent file n of the manager, "" when he has none there.
std::string recent_file(int n) {
  char path[HUMAN_PATH] = "";
  if (!human_manager_table || n < 0 || n >= HUMAN_RECENT_FILES ||
      !human_manager_table->recent_file(n, path, sizeof(path), false, nullptr, FILES_TACTICS))
    return "";
  return path;
}

void lock(TACTICS_SCREEN_DATA& d, bool on) {
  FORMATION& f = d.current.formation;
  const bool locked = formation_lock_present(f.password);
  if (on == locked) return;
  if (on && !(human_manager_table && human_manager_table->has_password())) return;
  if (!d.begin_change()) return;
  if (on && !formation_lock_set(f.password, current_manager())) {
    d.undo_change();
    return;
  }
  if (!on) formation_lock_clear(f.password);
  d.current.changed = 1;
  // The lock takes effect with the file: offer the save that writes it.
  if ((f.password_flag != 0) == on) return;
  char t[100], s[100], text[300];
  lang_format(t, on ? "Lock Formation" : "Unlock Formation");
  lang_format(text, on ? "The formation must be saved before the locking takes effect. Save the formation ?"
                       : "The formation must be saved before the unlocking takes effect. Save the formation ?");
  tactics_screens_message(t, lang_format(s, "Formation Not Saved"), text, 1, TACTICS_ASK_SAVE);
}

// The recent files that exist, for the menu (code/screens/tactics/tactics_draw.cpp).
bool recent_exists(const std::string& path) { return !path.empty() && platform::path_exists(path); }
}  // namespace

int tactics_screens_recent_file(int n, char* out, int size) {
  const std::string path = recent_file(n);
  if (!recent_exists(path) || !out || size <= 0) return 0;
  std::snprintf(out, static_cast<size_t>(size), "%s", path.c_str());
  return 1;
}

int tactics_screens_load_tactic(TACTICS_SCREEN_DATA& d, const char* path, int preset) {
  if (!d.begin_change()) return 0;
  if (!d.current.formation.load_from_disk(path, true, preset != 0)) {
    d.undo_change();
    return 0;
  }
  d.current.changed = 1;
  if (!preset && human_manager_table) human_manager_table->add_recent_file(path, nullptr, FILES_TACTICS);
  return 1;
}

int tactics_screens_save_tactic(TACTICS_SCREEN_DATA& d, const char* path, STAFF* manager) {
  if (d.view_only || !path) return 0;
  FORMATION& f = d.current.formation;
  const FORMATION before = f;
  staff_name(current_manager(), f.creator, sizeof(f.creator), 1);
  bool saved = false;
  if (manager) {
    char own[FORMATION_LOCK_BYTES];
    std::memcpy(own, f.password, sizeof(own));
    saved = formation_lock_set(f.password, manager) && f.save_to_disk(path, true, false);
    std::memcpy(f.password, own, sizeof(own));
  } else {
    saved = f.save_to_disk(path, true, false);
  }
  if (!saved) {
    f = before;
    return 0;
  }
  // In a running match the manager's active tactic of the same name takes the saved formation.
  if (!manager && d.engine && human_manager_table && slot_manager_controls_club(d.club, 1, d.second_team ? 0 : 1)) {
    human_manager_table->select_tactic_slot(d.second_team != 0, d.club);
    FORMATION* active = human_manager_table->active_tactic();
    if (active && std::strcmp(active->name, f.name) == 0) *active = f;
  }
  d.undo_available = 0;
  if (human_manager_table) human_manager_table->add_recent_file(path, nullptr, FILES_TACTICS);
  return 1;
}

int32_t tactics_screens_file_command(TACTICS_SCREEN_DATA& d, int32_t command, intptr_t value) {
  const bool saved = d.current.formation.saved_flag != 0;
  switch (command) {
    case TACTICS_LOAD:
      if (saved)
        open_load();
      else
        tactics_screens_ask_not_saved(d, "Load Formation", LOAD_ANOTHER, TACTICS_ASK_LOAD);
      break;
    case TACTICS_LOAD_PRESET:
      if (player_setup_preset_tactics)
        open_file_screen("Load Preset Formation", preset_folder().c_str(), PRESET_EXTENSION, "",
                         TACTICS_PRESET_PATH, 0);
      break;
    case TACTICS_SAVE: {
      const FORMATION& f = d.current.formation;
      if (saved || !f.file_flag) break;
      save_path(d, file_name_dialog_path(tactic_folder(), f.name, TACTIC_EXTENSION), f.name);
      break;
    }
    case TACTICS_SAVE_AS:
      sm().set_value(TACTICS_CELL_SAVE_FOR, 0);
      open_save_as(d);
      break;
    case TACTICS_SAVE_FOR: {
      auto* manager = reinterpret_cast<STAFF*>(value);
      if (!manager || !human_manager_table || !human_manager_table->has_password(manager)) break;
      sm().set_value(TACTICS_CELL_SAVE_FOR, value);
      open_save_as(d);
      break;
    }
    case TACTICS_DELETE:
      open_file_screen("Delete Formation", tactic_folder(), TACTIC_EXTENSION, "", TACTICS_DELETE_PATH, 0);
      break;
    case TACTICS_LOCK:
    case TACTICS_UNLOCK:
      lock(d, command == TACTICS_LOCK);
      break;
    case TACTICS_RECENT_FILE:
      sm().set_value(TACTICS_CELL_RECENT, value);
      if (saved)
        load_answer(d, recent_file(static_cast<int>(value)).c_str());
      else
        tactics_screens_ask_not_saved(d, "Load Formation", LOAD_ANOTHER, TACTICS_ASK_RECENT);
      break;
    default:
      return 0;
  }
  return screen_redraw;
}

bool tactics_screens_file_answer(TACTICS_SCREEN_DATA& d, int32_t code, intptr_t answer) {
  const auto* path = reinterpret_cast<const char*>(answer);
  const bool yes = answer == 2;
  switch (code) {
    case TACTICS_ASK_LOAD:
      if (yes) open_load();
      return true;
    case TACTICS_ASK_RECENT:
      if (yes) load_answer(d, recent_file(static_cast<int>(sm().get_value(TACTICS_CELL_RECENT))).c_str());
      return true;
    case TACTICS_ASK_SAVE:
      if (yes) open_save_as(d);
      return true;
    case TACTICS_ASK_DEFAULT:
      if (yes) tactics_screens_set_preset(d, static_cast<int>(sm().get_value(TACTICS_CELL_PRESET)));
      return true;
    case TACTICS_LOAD_PATH:
    case TACTICS_PRESET_PATH:
    case TACTICS_SAVE_PATH:
    case TACTICS_DELETE_PATH:
      break;
    default:
      return false;
  }
  if (!path) return true;  // the file screen was cancelled
  if (code == TACTICS_LOAD_PATH) load_answer(d, path);
  if (code == TACTICS_PRESET_PATH) preset_answer(d, path);
  if (code == TACTICS_SAVE_PATH)
    save_path(d, file_name_dialog_path_inside(path, tactic_folder(), TACTIC_EXTENSION), file_name_dialog_shown_name(path));
  if (code == TACTICS_DELETE_PATH) delete_answer(path);
  std::free(const_cast<char*>(path));
  return true;
}
