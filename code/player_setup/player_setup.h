// The player set-up file "player_setup.cfg" of the data folder: lines that preset named people's
// injuries, bans, retirements, agreed transfers and loans and a manager's standing when a game
// starts, and four global switches. Each read applies only the lines whose kind is in the mask;
// the check mode applies nothing that needs a game and reports every line it cannot apply in an
// error box. A missing file is no error.
#pragma once
#include <cstdint>

struct CLUB;
struct STAFF;

// The kinds and their mask bits.
enum PLAYER_SETUP_KIND : int {
  SETUP_UNKNOWN = 0,
  SETUP_INJURY = 0x1,
  SETUP_MANAGER_CONF = 0x2,
  SETUP_INT_RETIREMENT = 0x4,
  SETUP_FUTURE_TRANSFER = 0x8,
  SETUP_LOAN = 0x10,
  SETUP_ARSE = 0x20,
  SETUP_AWOL = 0x40,
  SETUP_GERMAN = 0x80,
  SETUP_DRUGS = 0x100,
  SETUP_RETIREMENT = 0x200,
  SETUP_COLOURBLIND = 0x400,
  SETUP_FALSE_PASSPORT = 0x800,
  SETUP_MISCONDUCT = 0x1000,
  SETUP_PRESET_TACTICS = 0x2000,
};
// What a new game applies at the end of its run-in, and what the check looks at.
constexpr int SETUP_GAME_KINDS = 0x203B;

// The global switches the file sets (0 until a line sets them; never cleared).
extern uint8_t player_setup_german;
extern uint8_t player_setup_colourblind;
extern uint8_t player_setup_preset_tactics;

// Reads the file once and applies each line whose kind is in the mask; with `check` every line is
// looked at and each one that cannot be applied gives one error box. The number of such lines.
int read_player_setup_config(int mask, bool check);
// The same on a file of the caller's (the tests and the fuzz target).
int read_player_setup_file(const char* path, int mask, bool check);
// "-verifyplcfg": the check of the whole file on the loaded database.
void player_setup_verify();

// ---- The parts (player_setup_parts.cpp) ----
// The kind of a keyword (the whole token, exact case); SETUP_UNKNOWN for any other.
int player_setup_kind(const char* keyword);
// The injury type of an injury keyword (exact), -1 for an unknown one.
int player_setup_injury_type(const char* keyword);
// The text between the next pair of double quotes from `at` (blanks and carriage returns after the
// opening quote dropped, at most 99 characters kept); `at` moves two characters past the closing
// quote (not past the end). An unfinished token and every later one are empty.
void player_setup_next_token(const char*& at, char* out);
// The person of the names (empty tokens match anything; all of them empty matches nobody): with a
// club name the club's squad (with `squad`) and then its manager, else the first in table order.
// The first club whose shown name is the text (51 characters compared); null for an empty text.
CLUB* player_setup_club(const char* name);
STAFF* player_setup_find_staff(const char* first, const char* common, const char* second, const char* club,
                               bool squad);
