// The profile screen of any person (player, member of staff, chairman or human manager): its
// parameter cells, tabs, opener, callbacks and the entry the game's hooks call.
#pragma once
#include <cstdint>

struct BYTE_LIST;
struct CLUB;
struct GAME_HOOKS;
struct PLAYER;
struct STAFF;
struct WATCHED_PLAYER;

// PROFILE_TAB.
enum PROFILE_TAB : int {
  PROFILE_TAB_PROFILE = 1,
  PROFILE_TAB_INJURIES = 2,
  PROFILE_TAB_CONTRACT = 3,
  PROFILE_TAB_TRANSFER = 4,
  PROFILE_TAB_HISTORY = 5,
};
// PROFILE_CONTEXT: the person seen as a member of his club or of his national side.
enum PROFILE_CONTEXT : int { PROFILE_AS_CLUB = 1, PROFILE_AS_NATIONAL = 2 };
// PROFILE_CHOICE of the Profile tab.
enum PROFILE_CHOICE : int { PROFILE_PLAYING = 0, PROFILE_NON_PLAYING = 1, PROFILE_SCOUT_REPORT = 2 };

// The screen's parameter cells.
enum PROFILE_CELL : int {
  PROFILE_CELL_PERSON = 0,
  PROFILE_CELL_TAB = 1,
  PROFILE_CELL_CONTEXT = 2,
  PROFILE_CELL_OFFERS = 3,
  PROFILE_CELL_CHOICE = 4,
  PROFILE_CELL_SECTION = 5,
  PROFILE_CELL_CAREER = 6,
  PROFILE_CELL_CAREER_ROWS = 7,
  PROFILE_CELL_CAREER_ROW = 8,
  PROFILE_CELL_HISTORY_ROW = 9,
  PROFILE_CELL_HISTORY_AREA = 10,
  PROFILE_CELL_OFFER_ROW = 11,
  PROFILE_CELL_OFFER_AREA = 12,
  PROFILE_CELL_VOTE = 13,
  PROFILE_CELL_HISTORY_FILTER = 14,
  PROFILE_CELL_HISTORY_PAGE = 15,
  PROFILE_CELL_HISTORY_PAGES = 16,
  PROFILE_CELL_TITLE_FORE = 17,
  PROFILE_CELL_TITLE_BACK = 18,
  PROFILE_CELL_REPORT_SET = 19,
  PROFILE_CELL_STRIP_SET = 20,
  PROFILE_CELL_CAREER_SET = 21,
  PROFILE_CELLS = 22,
  // Set once the Transfer page has reported an agreed future transfer whose offer is gone.
  PROFILE_CELL_MISSING_OFFER_REPORTED = 22,
};

// History sections (cell 5).
constexpr int PROFILE_SECTION_ACHIEVEMENTS = 1;
constexpr int PROFILE_SECTION_PLAYING_CAREER = 2;
constexpr int PROFILE_SECTION_INJURIES = 4;
constexpr int PROFILE_SECTION_BANS = 8;
constexpr int PROFILE_SECTION_MANAGER_STATS = 16;

// Command codes of the screen's objects.
enum PROFILE_CODE : int32_t {
  PROFILE_OPEN_PERSON = 1,
  PROFILE_VOTE = 2,
  PROFILE_TAB_CODE = 17,
  PROFILE_CHOICE_CODE = 18,
  PROFILE_SECTION_CODE = 20,
  PROFILE_CAREER_ROW_CODE = 21,
  PROFILE_WRITTEN_HISTORY = 30,
  PROFILE_HISTORY_FILTER = 32,
  PROFILE_HISTORY_PREVIOUS = 33,
  PROFILE_HISTORY_NEXT = 34,
  PROFILE_REPORT_PREVIOUS = 39,
  PROFILE_REPORT_NEXT = 40,
  PROFILE_STRIP_FIRST = 60,
  PROFILE_STRIP_SECOND = 61,
  PROFILE_CAREER_FIRST = 62,
  PROFILE_CAREER_SECOND = 63,
};

// Whether the tab is in the strip at all (the Profile tab is left out for a Managing Director and
// a human manager) and whether it may be chosen.
bool profile_tab_shown(const STAFF* person, int tab);
bool profile_tab_available(const STAFF* person, int tab);

// Opens the profile of the person on the tab in the context; with keep the tab, context, history
// section and scout report set of the current (profile) screen are taken over. Without a person
// the error box; a person without an available tab opens nothing, silently.
void staff_screens_open_profile(STAFF* person, int tab, int context, int keep, int choice);

// The screen's callbacks.
void staff_screens_draw_profile();
int32_t staff_screens_handle_profile(int16_t event);
void staff_screens_close_profile();

// The Profile tab's own codes (the choice and the scout report's statistics sets); 0 for others.
int32_t staff_screens_handle_profile_tab(int32_t code, intptr_t data);

// The Profile page (the Profile tab's content between the two lines, x 110 to 780).
void staff_screens_draw_profile_page(int32_t top, int32_t bottom);
// The report on the person from the current manager's searches (none without scouting), and its
// view on the Profile page: up to ten watched matches, oldest first, in one of four statistic sets.
const WATCHED_PLAYER* profile_scout_report(const STAFF* person);
void staff_screens_draw_scout_report(const WATCHED_PLAYER* report, const STAFF* person, int32_t top, int32_t bottom);
// A "<<" or ">>" button of a statistics header in the area's column (symbol character when the
// symbol font is in use).
void profile_set_button(int16_t area, int column, int32_t code, const char* text_label, char symbol);
// The Injuries & Bans page.
void staff_screens_draw_injuries_page(int32_t top, int32_t bottom);
// The Contract, Transfer and History pages.
void staff_screens_draw_contract_page(int32_t top, int32_t bottom);
void staff_screens_draw_transfer_details(int32_t top, int32_t bottom);
void staff_screens_draw_history_page(int32_t top, int32_t bottom);
// The ids of every offer for the person (closed ones too) appended to the list; the draw keeps
// them in cell 3 as an owned block of the screen (the count, then the ids).
void staff_screens_fill_offer_list(const STAFF* person, BYTE_LIST* list);

// The statistics strip of a player, its bottom at `bottom`; returns its height. The strip's
// statistic kinds (ending with 255) by the column set (1 first, 0 second) and whether he is a
// goalkeeper (goalkeeping rating 20).
int32_t staff_screens_draw_statistics_strip(const STAFF* person, int32_t bottom);
const uint8_t* profile_strip_columns(const PLAYER* player, int first_set);

// The attribute rows' order by name (case respected).
int staff_screens_compare_texts(const char* a, const char* b);

// The written-history key of the person: "first second day.month.year" ("*" for a missing name).
void staff_screens_history_key(const STAFF* person, char* out, int size);

void staff_screens_fill_game_hooks(GAME_HOOKS& hooks);
