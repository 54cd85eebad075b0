// What the tactics screen's files share: its parameter cells, the command codes of its objects and
// the return codes its message and file dialogs answer with.
#pragma once
#include <cstdint>

#include "code/tactics/formation.h"

struct STAFF;
struct TACTICS_SCREEN_DATA;

enum TACTICS_CELL : int {
  TACTICS_CELL_DATA = 0,
  TACTICS_CELL_CLUB = 1,
  TACTICS_CELL_ENGINE = 2,
  TACTICS_CELL_SECOND_TEAM = 3,
  TACTICS_CELL_CHANGES = 4,
  TACTICS_CELL_SAVE_FOR = 5,
  TACTICS_CELL_RECENT = 6,
  TACTICS_CELL_STORED = 7,
  TACTICS_CELL_SHOOT_OUT = 8,
  TACTICS_CELL_PRESET = 9,
  TACTICS_CELL_VIEW = 10,
};

enum TACTICS_COMMAND : int32_t {
  TACTICS_TEAM_INSTRUCTIONS = 1,
  TACTICS_SET_TO_DEFAULT = 2,
  TACTICS_LOAD = 3,
  TACTICS_LOAD_PRESET = 4,
  TACTICS_SAVE = 5,
  TACTICS_SAVE_AS = 6,
  TACTICS_SAVE_FOR = 8,
  TACTICS_DELETE = 9,
  TACTICS_UNLOCK = 10,
  TACTICS_LOCK = 11,
  TACTICS_RECENT_FILE = 12,
  TACTICS_VIEW = 13,
  TACTICS_LAST_MATCH = 14,
  TACTICS_UNDO = 15,
  TACTICS_COPY = 16,
  TACTICS_COPY_ALL = 17,
  TACTICS_PASTE = 18,
  TACTICS_REFLECT = 19,
  TACTICS_RUNS = 20,
  TACTICS_PAGE = 21,
  TACTICS_ROW = 22,
  TACTICS_CAPTAIN_TAG = 23,   // data: the row; dragged onto a row
  TACTICS_PENALTY_TAG = 24,   // data: the penalty place; dragged onto a row or another place
  TACTICS_LABEL = 25,         // data: the row; dragged onto another row
  TACTICS_INSTRUCTION = 26,   // data: the slot in bits 6-10, the bit of the next choice in bits 0-5
  TACTICS_MARKING = 27,       // data: the slot
  TACTICS_MARKER = 29,        // data: the slot; dragged with the left button
  TACTICS_MARKER_RUN = 30,    // data: the slot; dragged with the right button (Overview)
  TACTICS_ZONE = 31,          // data: column x 100 + row
  TACTICS_CANCEL = 32,
  TACTICS_OK = 33,
  TACTICS_PENALTY_LIST = 34,
};

// Return codes of the dialogs the screen opens.
enum TACTICS_ANSWER : int32_t {
  TACTICS_ASK_LOAD = 44,
  TACTICS_LOAD_PATH = 45,
  TACTICS_SAVE_PATH = 46,
  TACTICS_DELETE_PATH = 47,
  TACTICS_ASK_RECENT = 48,
  TACTICS_ASK_SAVE = 51,
  TACTICS_ASK_DEFAULT = 52,
  TACTICS_PRESET_SAVE_PATH = 53,
  TACTICS_PRESET_PATH = 54,
  // The screen's own questions.
  TACTICS_ASK_CANCEL = 63,
  TACTICS_MESSAGE = 64,
  TACTICS_ASK_OK = 65,
};

// The playing area of the screen's pitch (inside its lines), where its markers stand.
struct TACTICS_PITCH {
  int left, top, right, bottom;
};
// The pitch's rectangle on the screen and its pixels per yard.
constexpr int TACTICS_PITCH_LEFT = 450, TACTICS_PITCH_TOP = 145, TACTICS_PITCH_RIGHT = 780, TACTICS_PITCH_BOTTOM = 545;
constexpr float TACTICS_PITCH_SCALE = 3.0f;
TACTICS_PITCH tactics_screens_pitch_area();
// The point of a position on that pitch, the line spread over five lanes when the formation has a
// centre player in it; false after the error box for a value that is no position.
bool tactics_screens_point_of(const FORMATION& formation, POSITION_FLAGS position, const TACTICS_PITCH& pitch,
                              int* x, int* y);
// The middle of a grid spot's cell on that pitch (rows counted up from the bottom).
void tactics_screens_spot_point(const FORMATION_SPOT& spot, const TACTICS_PITCH& pitch, int* x, int* y);

// ---- edits by dragging and clicking (code/screens/tactics/drag_edits.cpp) ----
// Commands 23-31 for the clicked or dropped object; a loop code.
int32_t tactics_screens_edit_command(TACTICS_SCREEN_DATA& data, int16_t event, int32_t command, intptr_t value);
// Drops on the pitch: the marker of the slot with its centre at (x, y) on the Overview (the run
// only with `run`), or with its rectangle on a ball-zone page. 1 when something changed.
int tactics_screens_drop_on_position(TACTICS_SCREEN_DATA& data, int slot, int x, int y, int run);
int tactics_screens_drop_on_grid(TACTICS_SCREEN_DATA& data, int slot, int x1, int y1, int x2, int y2);
// The bit number 0..47 of a one-bit value of the instruction word (its halves apart), 255 when the
// value does not have exactly one bit; and the value of a bit number (0 outside 0..47).
int instruction_bit_index(uint32_t low, uint32_t high);
uint64_t instruction_bit(int index);

// A message (mode 0 Ok, 1 No/Yes) above the tactics screen, answering with the code.
void tactics_screens_message(const char* title, const char* subtitle, const char* text, int mode, int32_t code);

// A "Formation Not Saved" question under the title, with the formation's name in the text.
void tactics_screens_ask_not_saved(const TACTICS_SCREEN_DATA& data, const char* title, const char* question,
                                   int32_t code);

// ---- tactic files (code/screens/tactics/tactic_files.cpp) ----
// The menu's file entries (load, save, delete, lock, recent files); a loop code.
int32_t tactics_screens_file_command(TACTICS_SCREEN_DATA& data, int32_t command, intptr_t value);
// What a message or file dialog answered; true when the code was one of the files'.
bool tactics_screens_file_answer(TACTICS_SCREEN_DATA& data, int32_t code, intptr_t answer);
// Loads the file into the edited formation (a preset with `preset`); 1, or 0 with the state
// restored.
int tactics_screens_load_tactic(TACTICS_SCREEN_DATA& data, const char* path, int preset);
// Recent tactic file n (0-3) of the manager when it exists; 1, or 0.
int tactics_screens_recent_file(int n, char* out, int size);
// Saves the edited formation to the file, locked for the manager when one is given; 1, or 0.
int tactics_screens_save_tactic(TACTICS_SCREEN_DATA& data, const char* path, STAFF* manager);
