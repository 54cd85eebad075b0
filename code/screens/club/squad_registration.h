// The squad numbers and European squad registration screen of a human manager's club: the number
// grid or the registration column over the squad list, Auto, Clear, Back and Submit, opened from
// the news (types 24, 25 and 4008) and before a watched match that needs numbers.
#pragma once
#include <cstdint>

struct STAFF;

// Modes (cell 2).
constexpr int SQUAD_MODE_NUMBERS = 1;
constexpr int SQUAD_MODE_EUROPEAN = 2;

// The parameter cells.
enum SQUAD_REGISTRATION_CELL : int {
  REG_CELL_MANAGER = 0,
  REG_CELL_ITEM = 1,  // the news item's id, -1 from a match
  REG_CELL_MODE = 2,
  REG_CELL_NEW_SEASON = 3,
  REG_CELL_VIEW = 4,
  REG_CELL_SORT = 5,
  REG_CELL_SCOPE = 6,
  REG_CELL_ROW = 7,
  REG_CELL_AREA = 8,
  REG_CELL_STATISTIC = 9,
  REG_CELL_ATTRIBUTE = 10,
  REG_CELL_ROUND = 11,
  REG_CELL_MAXIMUM = 12,
  REG_CELL_REGISTERED = 13,
  REG_CELL_ADDED = 14,
  REG_CELL_REMOVED = 15,
  REG_CELL_LISTED = 16,
  REG_CELL_SQUAD = 17,    // owned block: the 50 squad places as they were first drawn
  REG_CELL_FIXTURE = 18,  // owned copy of the match's fixture, 0 from the news
};

// Command codes of the screen's objects.
enum SQUAD_REGISTRATION_CODE : int32_t {
  REG_CODE_VIEW = 1,
  REG_CODE_SCOPE = 2,
  REG_CODE_AUTO = 3,
  REG_CODE_CLEAR = 4,
  REG_CODE_NUMBER = 5,
  REG_CODE_SORT = 6,
  REG_CODE_STATISTIC = 7,
  REG_CODE_ATTRIBUTE = 8,
  REG_CODE_EMPTY_NUMBER = 9,
  REG_CODE_TOGGLE = 10,
  REG_CODE_BACK = 11,
  REG_CODE_SUBMIT = 12,
  REG_CODE_TRANSFER_STATUS = 13,
};

// The questions of Submit.
constexpr int32_t REG_QUESTION_NUMBERS = 22;
constexpr int32_t REG_QUESTION_EUROPEAN = 23;
// Left for the match screen below: go on with the team-selection check.
constexpr int32_t REG_QUESTION_TEAM_CHECK = 67;

// The news actions' routines: news types 24 and 4008, and 25.
void club_screens_open_squad_numbers(STAFF* manager, int32_t item_id);
void club_screens_open_european_squad(STAFF* manager, int32_t item_id);
// Before the manager's watched match: 1 when the numbers screen opened for his match squad.
int club_screens_check_squad_numbers(STAFF* manager);

void squad_registration_draw();
int32_t squad_registration_events(int16_t event);
void squad_registration_close();
