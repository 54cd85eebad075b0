// The competition screen's Print menu: the sections of a printout, written to the printer or to a
// file the user names in his printout folder (or both), as the options say.
#include <cstdlib>
#include <cstring>
#include <string>

#include "code/comp/comp.h"
#include "code/database/db_world_records.h"
#include "code/game/hooks.h"
#include "code/screens/comp/comp_pages.h"
#include "code/screens/comp/comp_screen.h"
#include "code/screens/printout_file.h"
#include "code/screens/setup/setup_screens.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

// The sections (PRINT_SELECTION bits).
constexpr int PRINT_TABLES = 1;
constexpr int PRINT_ALL = 31;

uint32_t destination() { return printout_destination(); }

bool print_to_file(CLUB_COMP* record, int selection, const char* path) {
  if (!record || !printout_path_is_safe(path)) return false;
  return game_hooks.printouts_print_competition(record, selection, path, (destination() & PRINTOUT_TO_BOTH) ? 1 : 0) != 0;
}

}  // namespace

void comp_add_print_menu(COMP* comp, int league_stages) {
  const bool stats = comp->stats != nullptr;
  if (league_stages == 0 && !stats) return;
  char text[60];
  const int16_t menu = setup_menu(710, 15, 785, 35, lang_format(text, "Print"));
  const struct {
    const char* text;
    int selection;
    bool enabled;
  } items[] = {{league_stages > 1 ? "Tables" : "Table", PRINT_TABLES, league_stages > 0},
               {"Goals", 2, stats},
               {"Assists", 4, stats},
               {"Average Ratings", 8, stats},
               {"Man of Match", 16, stats},
               {"All<%s - COMMENT - print out all>", PRINT_ALL, stats}};
  for (const auto& item : items)
    setup_menu_item(menu, lang_format(text, item.text, ""), COMP_CODE_PRINT, item.selection, false, !item.enabled);
}

bool comp_handle_print(int32_t code, intptr_t data, int32_t* result) {
  if (code != COMP_CODE_PRINT) return false;
  CLUB_COMP* record = comp_screen_record();
  *result = 0;
  if (destination() & PRINTOUT_TO_PRINTER) {
    // The printout goes to the printer through a file of its own: no name is asked for.
    game_hooks.printouts_print_competition(record, static_cast<int>(data), nullptr, 1);
    return true;
  }
  comp_set_cell(COMP_CELL_PRINT_SELECTION, data);
  char title[60];
  game_hooks.file_screens_open_file(lang_format(title, "Save Printout"), printout_folder(), PRINTOUT_EXTENSION, "",
                                    colour_white, colour_navy, COMP_SCREEN_PRINT_FILE, 1);
  *result = screen_redraw;
  return true;
}

bool comp_answer_print(int32_t* result) {
  SCREEN_MANAGER& s = sm();
  if (s.dialog_purpose != COMP_SCREEN_PRINT_FILE) return false;
  auto* path = reinterpret_cast<char*>(s.dialog_answer);
  s.dialog_purpose = 0;
  s.dialog_answer = 0;
  if (!path) return false;
  const bool saved = print_to_file(comp_screen_record(), static_cast<int>(comp_cell(COMP_CELL_PRINT_SELECTION)), path);
  if (!saved) {
    char title[60], subtitle[60], text[400];
    game_hooks.file_screens_open_message(lang_format(title, "Save Printout"), lang_format(subtitle, "Unable To Save"),
                                         lang_format(text, "The printout \"<%s - file>\" could not be saved.", path), 0,
                                         colour_white, colour_navy, 0);
    *result = screen_redraw;
  }
  std::free(path);
  return !saved;
}
