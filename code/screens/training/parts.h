// What the training screen's files share: its parameter cells, the command codes of its objects,
// the requests its message and file screens answer, and the helpers of its list and its files.
#pragma once
#include <cstdint>

#include "code/training/training_schedule.h"

class TRAINING_EDIT_SESSION;
struct CLUB;
struct STAFF;

enum TRAINING_CELL : int {
  TRAINING_CELL_SESSION = 0,  // the edit copy, owned by the screen
  TRAINING_CELL_COLOUR1 = 1,
  TRAINING_CELL_COLOUR2 = 2,
  TRAINING_CELL_RECENT = 4,      // the recent file (0-3) chosen in the Schedule menu
  TRAINING_CELL_LIST_AREA = 5,   // the player list's area on the display, -1 none
};

enum TRAINING_COMMAND : int32_t {
  TRAINING_TAB = 1,  // data: the schedule 0-9
  TRAINING_LOAD = 2,
  TRAINING_VIEW_CHOICE = 3,  // data: a view, group or sort bit
  TRAINING_COACHES = 4,
  TRAINING_EDIT = 5,
  TRAINING_ATTRIBUTE_HEADING = 8,  // data: the attribute code
  TRAINING_CANCEL = 9,
  TRAINING_OK = 10,
  TRAINING_PLAYER = 12,  // data: the player; dragged onto a tab, a name or itself
  TRAINING_SAVE = 13,
  TRAINING_SAVE_AS = 14,
  TRAINING_DELETE = 15,
  TRAINING_RECENT = 16,  // data: the recent file 0-3
  TRAINING_FILTER = 17,  // data: the filter bit
};

// The schedule editor's commands.
enum TRAINING_EDITOR_COMMAND : int32_t {
  TRAINING_EDITOR_OK = 1,
  TRAINING_EDITOR_CANCEL = 2,
  TRAINING_EDITOR_INTENSITY = 3,  // 3-6: None, Light, Medium, Intensive; data: the category
  TRAINING_EDITOR_POSITION = 7,   // data: the position part
  TRAINING_EDITOR_SIDE = 8,       // data: the side part
  TRAINING_EDITOR_NAME = 9,
};

// The coaches dialog's commands.
enum TRAINING_COACHES_COMMAND : int32_t {
  TRAINING_COACHES_CANCEL = 1,
  TRAINING_COACHES_OK = 2,
  TRAINING_COACHES_TOGGLE = 3,  // 3-8: the rows; data: the category
};

// What the screen's message and file screens answer with.
enum TRAINING_REQUEST : int32_t {
  TRAINING_ASK_LOAD = 200,
  TRAINING_LOAD_PATH = 201,
  TRAINING_SAVE_PATH = 202,
  TRAINING_DELETE_PATH = 203,
  TRAINING_ASK_RECENT = 206,
  TRAINING_ASK_CANCEL = 207,
};

// The edit copy of the current screen (null with none).
TRAINING_EDIT_SESSION* training_screens_session();

// ---- the list (code/screens/training/training_list.cpp) ----
// The club and attribute the compares read while a list is sorted.
void training_screens_sort_for(CLUB* club, int attribute);
// The compare of a sort key of the view word (null for none).
TRAINING_COMPARE training_screens_compare_of(int32_t sort_key);

// ---- the files (code/screens/training/training_files.cpp) ----
// The Schedule menu's commands (Load, Save, Save As, Delete, a recent file); 0 for another command.
int32_t training_screens_file_command(TRAINING_EDIT_SESSION& session, int32_t command, intptr_t data);
// The answer of a file screen or a question about the files; false when the request is another.
bool training_screens_file_answer(TRAINING_EDIT_SESSION& session, int32_t request, intptr_t answer);
// Recent training file n (0-3) of the manager when it exists; false otherwise.
bool training_screens_recent_file(const TRAINING_EDIT_SESSION& session, int n, char* path, int size);
// The screens' message: mode 0 "Ok", 1 "No" and "Yes"; the answer comes back with the request.
void training_screens_message(const char* title, const char* subtitle, const char* text, int mode, int32_t request);

// Cancel and Ok side by side in the rectangle; an Ok not enabled is greyed and sends nothing.
void training_screens_ok_cancel(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t cancel, int32_t ok,
                                bool ok_enabled);

// ---- the dialogs ----
void training_screens_open_schedule_editor(TRAINING_EDIT_SESSION* session);
void training_screens_open_coaches(TRAINING_EDIT_SESSION* session);
