// The training screen's schedule files: Load, Save, Save As, Delete and the recent files. Every path
// is a plain file name directly inside the manager's training folder with the ".tsh" extension;
// any other answer, recent file or schedule name fails as a file that could not be used.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "code/game/hooks.h"
#include "code/managers/human_manager.h"
#include "code/screens/file_name_dialog.h"
#include "code/screens/training/parts.h"
#include "code/training/training_edit_session.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"
#include "platform/files.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

constexpr const char* EXTENSION = ".tsh";
constexpr intptr_t ANSWER_YES = 2;

std::string folder_of(const TRAINING_EDIT_SESSION& s) {
  const char* folder = human_manager_table ? human_manager_table->user_folder(FILES_TRAINING, s.manager()) : nullptr;
  return folder ? folder : "";
}

void report(const char* title, const char* subtitle, const char* text_template, const char* file) {
  char t[100], sub[100], text[600];
  lang_format(text, text_template, file);
  training_screens_message(lang_format(t, title), lang_format(sub, subtitle), text, 0, 0);
}

void load_failed(const char* file) {
  report("Load Training Schedule", "Unable To Load", "The training schedule \"<%s - file>\" could not be loaded.", file);
}

void open_file_screen(const TRAINING_EDIT_SESSION& s, const char* title, const char* name, int32_t request, int save) {
  char text[100];
  const std::string folder = folder_of(s);
  game_hooks.file_screens_open_file(lang_format(text, title), folder.c_str(), EXTENSION, name, colour_white,
                                    colour_navy, request, save);
}

void open_load(const TRAINING_EDIT_SESSION& s) { open_file_screen(s, "Load Training Schedule", "", TRAINING_LOAD_PATH, 0); }

// The schedule's file name, or its name when it has none.
const char* stored_name(TRAINING_EDIT_SESSION& s) {
  const TRAINING_SCHEDULE& t = s.current();
  return t.stored && t.file_name()[0] ? t.file_name() : t.name;
}

void ask_not_saved(TRAINING_EDIT_SESSION& s, int32_t request) {
  char t[100], sub[100], text[600];
  lang_format(text, "The training schedule \"<%s - name>\" has not been saved. Load another schedule ?",
              stored_name(s));
  training_screens_message(lang_format(t, "Load Training Schedule"), lang_format(sub, "Schedule Not Saved"), text, 1,
                           request);
}

void load(TRAINING_EDIT_SESSION& s, const char* answer) {
  const std::string path = file_name_dialog_path_inside(answer, folder_of(s), EXTENSION);
  if (path.empty() || !s.load_schedule(path.c_str())) load_failed(file_name_dialog_shown_name(answer));
}

void save(TRAINING_EDIT_SESSION& s, const std::string& path, const char* file) {
  if (path.empty() || !s.save_schedule(path.c_str()))
    report("Save Training Schedule", "Unable To Save", "The training schedule \"<%s - file>\" could not be saved.",
           file);
}

void delete_file(const TRAINING_EDIT_SESSION& s, const char* answer) {
  const std::string path = file_name_dialog_path_inside(answer, folder_of(s), EXTENSION);
  if (path.empty() || !platform::remove_file(path))
    report("Delete Training Schedule", "Unable To Delete",
           "The training schedule \"<%s - file>\" could not be deleted.", file_name_dialog_shown_name(answer));
}

// Recent file n as the manager keeps it ("" when he has none there).
std::string recent(const TRAINING_EDIT_SESSION& s, int n) {
  char path[HUMAN_PATH] = "";
  if (!human_manager_table || !s.manager() || n < 0 || n >= HUMAN_RECENT_FILES ||
      !human_manager_table->recent_file(n, path, sizeof path, false, s.manager(), FILES_TRAINING))
    return "";
  return path;
}

void load_recent(TRAINING_EDIT_SESSION& s) {
  const std::string path = recent(s, static_cast<int>(sm().get_value(TRAINING_CELL_RECENT)));
  load(s, path.c_str());
}
}  // namespace

bool training_screens_recent_file(const TRAINING_EDIT_SESSION& s, int n, char* out, int size) {
  const std::string path = recent(s, n);
  if (path.empty() || !platform::path_exists(path) || !out || size <= 0) return false;
  std::snprintf(out, static_cast<size_t>(size), "%s", path.c_str());
  return true;
}

int32_t training_screens_file_command(TRAINING_EDIT_SESSION& s, int32_t command, intptr_t data) {
  if (command < TRAINING_LOAD || (command > TRAINING_LOAD && command < TRAINING_SAVE) || command > TRAINING_RECENT)
    return 0;
  // The Overview and No Training keep no files.
  const TRAINING_SCHEDULE& t = s.current();
  if (t.type == TRAINING_TYPE_OVERVIEW || t.type == TRAINING_TYPE_NO_TRAINING) return 0;
  const bool saved = t.unchanged != 0;
  switch (command) {
    case TRAINING_LOAD:
      if (saved)
        open_load(s);
      else
        ask_not_saved(s, TRAINING_ASK_LOAD);
      return screen_redraw;
    case TRAINING_SAVE:
      if (saved || !t.stored) return 0;
      save(s, file_name_dialog_path(folder_of(s).c_str(), stored_name(s), EXTENSION), stored_name(s));
      return screen_redraw_again;
    case TRAINING_SAVE_AS:
      if (t.type == TRAINING_TYPE_UNUSED) return 0;
      open_file_screen(s, "Save Training Schedule", stored_name(s), TRAINING_SAVE_PATH, 1);
      return screen_redraw;
    case TRAINING_DELETE:
      open_file_screen(s, "Delete Training Schedule", "", TRAINING_DELETE_PATH, 0);
      return screen_redraw;
    default:
      if (data < 0 || data >= HUMAN_RECENT_FILES) return 0;
      sm().set_value(TRAINING_CELL_RECENT, data);
      if (!saved) {
        ask_not_saved(s, TRAINING_ASK_RECENT);
        return screen_redraw;
      }
      load_recent(s);
      return screen_redraw_again;
  }
}

bool training_screens_file_answer(TRAINING_EDIT_SESSION& s, int32_t request, intptr_t answer) {
  const bool yes = answer == ANSWER_YES;
  switch (request) {
    case TRAINING_ASK_LOAD:
      if (yes) open_load(s);
      return true;
    case TRAINING_ASK_RECENT:
      if (yes) load_recent(s);
      return true;
    case TRAINING_LOAD_PATH:
    case TRAINING_SAVE_PATH:
    case TRAINING_DELETE_PATH:
      break;
    default:
      return false;
  }
  auto* path = reinterpret_cast<char*>(answer);
  if (!path) return true;  // the file screen was cancelled
  if (request == TRAINING_LOAD_PATH) load(s, path);
  if (request == TRAINING_SAVE_PATH)
    save(s, file_name_dialog_path_inside(path, folder_of(s), EXTENSION), file_name_dialog_shown_name(path));
  if (request == TRAINING_DELETE_PATH) delete_file(s, path);
  std::free(path);
  return true;
}
