#pragma once
// What the menu bar's files share: the rules that both the build and the upkeep of the handler
// apply (status line, Continue button, notice), and the objects the drop-downs are made of.
#include <cstddef>
#include <cstdint>

#include "code/screens/menubar/menubar.h"

// The current player slot's manager, or null.
STAFF* menubar_manager();
// Whether the state's manager watches a fixture in this time slot.
bool menubar_watching(const MENUBAR_STATE* state);
// Whether the game's options ask for the flag.
bool menubar_option(uint32_t flag);
// The clock of the status line and the holiday, in milliseconds.
int32_t menubar_clock();

// The status line's text for the state's phase.
void menubar_status_text(const MENUBAR_STATE& state, char* out, size_t size);

// The Continue button's first rules: Latest Scores while a match day's viewed fixture plays and
// the manager watches none; greyed while a manager is being created, a must-see screen without a
// close callback is shown, or the screen holds it.
bool menubar_latest_scores_due(const MENUBAR_STATE& state);
bool menubar_continue_greyed(int32_t hold);

// The notice indicator's content.
struct MENUBAR_NOTICE {
  uint8_t kind = 0;
  char text[100] = {};
  uint16_t colour = 0;
  int32_t code = 0;
  int32_t waiting = 0;
  int32_t total = 0;
};
MENUBAR_NOTICE menubar_notice(uint8_t mode);

// Drop-down building blocks (objects of the current player's display).
// A header in the bar area's row with its drop-down area; returns the drop-down area.
int16_t menubar_add_header(int16_t bar, int32_t row, const char* text, uint16_t colour);
void menubar_add_item(int16_t dropdown, const char* text, int32_t code, intptr_t data, bool greyed);
// An item with a sub-menu; returns the sub-menu's area.
int16_t menubar_add_submenu(int16_t dropdown, const char* text);

// The game bar's drop-downs, each in its row of the bar area (Change Player moves *row on only
// when it is added).
void menubar_add_manager_menu(int16_t bar, int32_t row, MENUBAR_STATE& state);
void menubar_add_competitions_menu(int16_t bar, int32_t row);
void menubar_add_nations_menu(int16_t bar, int32_t row);
void menubar_add_find_menu(int16_t bar, int32_t row);
void menubar_add_options_menu(int16_t bar, int32_t row);

// Whether the slot's manager has a first or second name (Chat is offered then).
bool menubar_manager_has_name();
// The manager's name in style 1 ("" without one).
void menubar_manager_name(STAFF* manager, char* out, int16_t size);
