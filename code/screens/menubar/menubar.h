#pragma once
// The menu bar: the column of buttons and drop-down menus down the left edge of almost every game
// screen. A screen's draw callback calls menubar_build once, after its background and before its
// own objects; its event handler passes the codes it does not know to menubar_handle and then to
// menubar_handle_common. The bar has three forms: the start bar before a game runs (mode 1), the
// game bar (mode 2) and the reduced match bar of screens opened from the live match (mode 3).
//
// Besides its objects the bar keeps a small record per human manager (MENUBAR_STATE): which form
// was built, which objects carry the status line, the Continue button and the notice, and which
// match the manager is watching. The match day and the match and club screens read and write
// some of its fields.
#include <cstdint>

struct CLUB;
struct CONTINENT;
struct MATCH_DAY_FIXTURE;
struct NATION;
struct STAFF;

struct MENUBAR_STATE {
  uint8_t mode = 0;           // last form built: 0 none yet, 1 start, 2 game, 3 match
  int32_t hold = 0;           // non-zero keeps Continue Game greyed
  uint8_t status_phase = 0;   // which of two texts the status line shows
  int32_t next_flip = 0;      // clock (ms) of the next flip of the status phase
  int16_t status_object = -1;
  char status_text[200] = {};
  int16_t continue_object = -1;
  uint8_t continue_state = 1;  // 1 Continue or Waiting, 2 Continue greyed, 3 Latest Scores
  int16_t notice_object = -1;
  uint8_t notice_kind = 0;     // 0 blank, 1 news, 2 chat, 3 players waiting
  int32_t notice_waiting = 0;
  int32_t notice_total = 0;
  MATCH_DAY_FIXTURE* watched_fixture = nullptr;  // set by the match day for the time slot
  CLUB* watched_club = nullptr;
  int32_t live_view_open = 0;
  int32_t countdown_running = 0;
  int32_t countdown_seconds = 0;
};

// One record per human manager: index = staff id - staff count + 16.
extern MENUBAR_STATE menubar_states[16];
// Seconds of the menu bar's clock at the last build or the last press of the left button.
extern int32_t menubar_last_activity;

// Command codes of the bar's objects.
enum MENUBAR_CODE : int32_t {
  menubar_continue = 1000,
  menubar_news = 1001,
  menubar_search = 1003,
  menubar_history = 1004,
  menubar_holiday = 1007,
  menubar_holiday_catcher = 1008,
  menubar_retire = 1010,
  menubar_fifa_rankings = 1011,
  menubar_nations = 1012,  // ... 1017 the Nations & Clubs items
  menubar_other_clubs = 1017,
  menubar_find = 1018,
  menubar_add_manager = 1019,
  menubar_manager_status = 1020,
  menubar_change_player = 1021,
  menubar_save_game = 1022,
  menubar_exit = 1026,
  menubar_uefa_coefficients = 1036,
  menubar_send_abuse = 1044,
  menubar_transfers = 1045,
  menubar_latest_scores = 1048,
  menubar_resign_club = 1052,
  menubar_resign_nation = 1053,
  menubar_job_information = 1054,
  menubar_board_confidence = 1055,
  menubar_fa_confidence = 1056,
  menubar_chat = 1057,
  menubar_game_settings = 1059,
  menubar_game_settings_joined = 1060,
  menubar_control_reserves = 1061,
  menubar_print = 1062,
  menubar_written_history = 1065,
  menubar_hall_of_fame = 1066,
  menubar_credits = 1067,
  menubar_web_sites = 1068,
  menubar_countdown_catcher = 1069,
  menubar_manager_stats = 1070,
  menubar_restart = 1071,
  menubar_selected_leagues = 1073,
  menubar_control_national = 1075,
  menubar_compare = 1076
};

// Dialog purposes of the bar's confirmations and file-name dialogs.
enum MENUBAR_PURPOSE : int32_t {
  purpose_save_game = 7,
  purpose_holiday = 8,
  purpose_holiday_exit = 9,
  purpose_reserve_control = 10,
  purpose_exit = 11,
  purpose_return_from_holiday = 42,
  purpose_save_before_exit = 55,
  purpose_auto_save = 58,
  purpose_restart = 61,
  purpose_save_before_restart = 62,
  purpose_national_control = 68
};

// Builds the bar on the current player's display. Mode 4 keeps the form of the bar last built
// in the chain of screens; hold non-zero keeps Continue Game greyed.
void menubar_build(uint8_t mode, int32_t hold);
// The column down the left edge with the picture (a file of the data folder) behind it; returns
// its area of 13 rows. The back and forward arrows in a row of that column.
int16_t menubar_add_column(const char* picture);
void menubar_add_arrows(int32_t row);
// The manager's record (null: the current player's manager); null when there is none.
MENUBAR_STATE* menubar_state(STAFF* manager);

// The second stage of every screen's event handling: the bar's commands, its upkeep on idle
// calls (automatic save, Continue, status line, notice, countdown, holiday) and the answers of its
// dialogs. A screen loop result code, 0 when the event was not the bar's.
int32_t menubar_handle(int16_t event);
// The last stage: a link code opens the linked record's screen. -4 when a screen was opened, -11
// after a watched-match change, 0 otherwise.
int32_t menubar_handle_common(int16_t event);

// The drop-down menus.
void menubar_add_separator(int16_t area);
int menubar_add_change_player(int16_t area, int32_t* row, int enable_finished);
int menubar_add_continent_items(int16_t area, int32_t code, CONTINENT* mark);
int menubar_add_key_nation_items(int16_t area, int32_t code, NATION* mark);
// Order of two continents (indexes into the continent table) by name; a missing one sorts after.
int menubar_compare_continents(int32_t a, int32_t b);

// The bar's clock in seconds (monotonic; only differences count).
int32_t menubar_seconds();
