// The club screen: one club or national side through ten tabs (its squad, transfers, next match,
// fixtures and information pages, and the tactics, training, last match, division and history
// screens), a chooser of related sides, one action button or the Print menu, Back and Next.
#pragma once
#include <cstdint>

struct CLUB;
struct CLUB_FUTURE_TRANSFER;
struct STAFF;
struct GAME_HOOKS;

// The parameter cells. Owned cells hold blocks that the screen manager frees with the screen.
enum CLUB_SCREEN_CELL : int {
  CLUB_CELL_CLUB = 0,
  CLUB_CELL_RESERVE = 1,
  CLUB_CELL_LAST_FIXTURE = 2,  // owned copy of the last played fixture, 0 until found
  CLUB_CELL_NEXT_FIXTURE = 3,  // owned copy of the next unplayed fixture
  CLUB_CELL_PAGE = 4,
  CLUB_CELL_FORE = 5,
  CLUB_CELL_BACK = 6,
  CLUB_CELL_VIEW_FLAGS = 7,
  CLUB_CELL_SORT_KEY = 8,
  CLUB_CELL_SCOPE = 9,
  CLUB_CELL_SQUAD_ROW = 10,
  CLUB_CELL_SQUAD_AREA = 11,
  CLUB_CELL_FIXTURES_YEAR = 12,
  CLUB_CELL_FIXTURES_LIST = 13,
  CLUB_CELL_FIXTURES_STATE = 14,
  CLUB_CELL_FIXTURES_STATE2 = 15,
  CLUB_CELL_FIXTURES_STATE3 = 16,
  CLUB_CELL_FIXTURES_STATE4 = 17,
  CLUB_CELL_TRANSFER_VIEW = 18,
  CLUB_CELL_TRANSFER_ROW = 19,
  CLUB_CELL_TRANSFER_AREA = 20,
  CLUB_CELL_PAST_TRANSFERS = 21,  // owned array of the past transfers fetched
  CLUB_CELL_PAST_COUNT = 22,
  CLUB_CELL_TRANSFER_YEAR = 23,
  CLUB_CELL_FILTER_FLAGS = 24,
  CLUB_CELL_STAT_COLUMN = 25,
  CLUB_CELL_ATTRIBUTE_COLUMN = 26,
  CLUB_CELL_INFO_VIEW = 27,
  CLUB_CELL_INFO_ROW = 28,
  CLUB_CELL_INFO_AREA = 29,
  CLUB_CELL_PENDING_RECORD = 30,
  CLUB_CELL_PRINT_SELECTION = 31,
  CLUB_CELL_STAR1 = 32,
  CLUB_CELL_STAR2 = 33,
  CLUB_CELL_STAR3 = 34,
};

// The pages (cell 4).
enum CLUB_PAGE : int {
  CLUB_PAGE_SQUAD = 1,
  CLUB_PAGE_TRANSFERS = 2,
  CLUB_PAGE_NEXT_MATCH = 3,
  CLUB_PAGE_FIXTURES = 4,
  CLUB_PAGE_INFO = 5,
};

// Command codes of the screen's objects.
enum CLUB_SCREEN_CODE : int32_t {
  CLUB_CODE_OPEN = 1,
  CLUB_CODE_TAB = 2,
  CLUB_CODE_TACTICS = 3,
  CLUB_CODE_TRAINING = 4,
  CLUB_CODE_LAST_MATCH = 5,
  CLUB_CODE_HISTORY = 6,
  // The Squad page's codes.
  CLUB_SQUAD_VIEW = 7,
  CLUB_SQUAD_FILTER = 8,
  CLUB_SQUAD_SCOPE = 9,
  CLUB_SQUAD_PLACE = 10,
  CLUB_SQUAD_PICK = 11,
  CLUB_SQUAD_SORT = 12,
  CLUB_SQUAD_STAT_HEADING = 13,
  CLUB_SQUAD_ATTRIBUTE_HEADING = 14,
  CLUB_SQUAD_TRANSFER_STATUS = 15,
  CLUB_SQUAD_PENALTY_PLACE = 35,
  CLUB_SQUAD_PENALTY_EMPTY = 36,
  CLUB_SQUAD_CLEAR = 37,
  CLUB_CODE_TRANSFER_VIEW = 26,
  CLUB_CODE_SEASON_BACK = 27,
  CLUB_CODE_SEASON_ON = 28,
  CLUB_CODE_SIDE = 31,
  CLUB_CODE_INFO_VIEW = 32,
  CLUB_CODE_WRITTEN_HISTORY = 33,
  CLUB_CODE_PRINT = 34,
  CLUB_CODE_TAKE_CONTROL = 100,
  CLUB_CODE_APPLY = 101,
  CLUB_CODE_SCOUT = 106,
};

// The penalty takers' view bit of the squad view flags (cell 7).
constexpr intptr_t CLUB_VIEW_PENALTY_TAKERS = 0x800;
// The questions the screen asks: the printout's file name and the scout's confirmation.
constexpr int32_t CLUB_QUESTION_PRINT_FILE = 56;
constexpr int32_t CLUB_QUESTION_SCOUT = 65;

// Opens the club screen for the current player slot: the reserve side when asked and the club has
// one, the view cells of a club screen on top when keep_view, the finances page when finances,
// the penalty takers' view when penalty_takers. A null club is the slot manager's side at drawing.
void club_screens_open_club(CLUB* club, int reserve, int keep_view, int finances, int penalty_takers);
// The same on every player slot of the manager, for his own side.
void club_screens_open_club_for_manager(STAFF* manager, int reserve);

void club_screens_draw();
int32_t club_screens_handle_event(int16_t event);
void club_screens_close();

// The staff ids of the three players of highest value in the club's squad places (-1 where there
// are fewer): value = reputation (world reputation for a national side, current otherwise) plus,
// with_ability, 10 x current ability, in 16-bit arithmetic; among equal values the earlier squad
// place ranks higher.
void club_screens_star_players(const CLUB* club, bool with_ability, int32_t out[3]);

// The Future Transfers balance: the fees of those leaving (each person once) less the fees of
// those coming.
int64_t club_future_transfers_balance(const CLUB_FUTURE_TRANSFER* list, int count);

// Fills the club screens' entries of the hooks.
void club_screens_fill_game_hooks(GAME_HOOKS& hooks);
