// What the club screen's frame and pages share: the side shown and its cells, whether the slot's
// manager runs it, the pages' draw and event functions, the chooser, the action button and
// the actions, and the messages the screen shows.
#pragma once
#include <cstdint>

struct CLUB;
struct STAFF;

constexpr int16_t CLUB_PAGE_FONT = 3;
constexpr int32_t CLUB_PAGE_LEFT = 110;
constexpr int32_t CLUB_PAGE_RIGHT = 780;

intptr_t club_cell(int cell);
void club_set_cell(int cell, intptr_t value);
// The side of the screen (cell 0, on the club and the history screens), the slot's manager, and
// whether he runs the side.
CLUB* club_screen_club();
STAFF* club_screen_manager();
bool club_screen_runs(const CLUB* club);
// The side's kit colours kept in cells 5 and 6.
uint16_t club_screen_fore();
uint16_t club_screen_back();
// An Ok message in the side's colours.
void club_screen_message(const char* title, const char* subtitle, const char* text);

// ---- pages (each with the band's top and bottom) ----
void club_empty_band(int32_t top, int32_t bottom);
void club_transfers_page_draw(CLUB* club, int32_t top, int32_t bottom);
// True when the event was the page's, with the loop code in *result.
bool club_transfers_page_events(int32_t code, intptr_t data, int32_t* result);
void club_info_page_draw(int32_t top, int32_t bottom);
void club_squad_page_draw(CLUB* club, int32_t top, int32_t bottom);
bool club_squad_page_events(int16_t event, int32_t code, intptr_t data, int32_t* result);

// ---- around the page ----
// The small chooser button beside the title: the side's other sides, related clubs, its nation's
// side and its written history. `open_code` opens a club, `side_code` switches to a side.
void club_screens_add_club_chooser(CLUB* club, bool with_sides, int32_t open_code, int32_t history_code,
                                   int32_t side_code, bool reserve);
// The one action button (Take Control, Scout Club, Apply for Job); false when none applies.
bool club_screens_add_action_button(CLUB* club);
// The Print button with its menu.
void club_screens_add_print_menu(CLUB* club);
// The actions and the answers of their questions; 0 when the event was none of them.
int32_t club_screens_handle_action(int16_t event, int32_t code, intptr_t data);
// The printout: code 34 and the file screen's answer; true when the event was printing's.
bool club_screens_handle_print(int32_t code, intptr_t data, int32_t* result);
bool club_screens_answer_print(int32_t* result);
