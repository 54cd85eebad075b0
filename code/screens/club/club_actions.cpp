// Around the club screen's page: the chooser of related sides and clubs, the one action button
// (Take Control, Scout Club, Apply for Job) with its actions and questions, and the Print menu
// with its file name.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "code/database/club_questions.h"
#include "code/database/club_staff.h"
#include "code/database/db_names.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/nationality.h"
#include "code/game/hooks.h"
#include "code/jobs/job_market.h"
#include "code/screens/club/club_screen.h"
#include "code/screens/club/parts.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/printout_file.h"
#include "code/screens/setup/setup_screens.h"
#include "code/screens/setup/take_control.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"
#include "framework/utils_text.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int CHOOSER_ITEMS = 28;

// ---- The chooser ----

struct CHOOSER {
  int16_t menu = -1;
  int side_items = 0;
  void add(const char* text, int32_t code, intptr_t value) {
    if (menu < 0) menu = setup_menu(105, 15, 120, 35, "");
    setup_menu_item(menu, text, code, value, false, false);
  }
  void separator() {
    if (menu < 0) menu = setup_menu(105, 15, 120, 35, "");
    menubar_add_separator(menu);
  }
};

void add_side_items(CHOOSER& chooser, CLUB* club, int32_t open_code, int32_t side_code, bool reserve) {
  char text[100];
  const NATION* nation = club->nation;
  if (club_is_national_side(club) && nation) {
    if (!club_is_second_national_side(club)) {
      chooser.add(lang_format(text, "Main Squad"), open_code, reinterpret_cast<intptr_t>(nation_national_side(nation)));
      if (club_passes_nation_rule(club)) chooser.add(lang_format(text, "'B' Squad"), side_code, 0);
      chooser.side_items += club_passes_nation_rule(club) ? 2 : 1;
      return;
    }
    if (reserve) chooser.add(lang_format(text, "Main Squad"), side_code, 0), ++chooser.side_items;
    else if (club_passes_nation_rule(club)) chooser.add(lang_format(text, "'B' Squad"), side_code, 0), ++chooser.side_items;
    const bool under_23 = game_services.second_side_is_under_23 && game_services.second_side_is_under_23(nation->id);
    chooser.add(lang_format(text, under_23 ? "Under 23 Squad" : "Under 21 Squad"), open_code,
                reinterpret_cast<intptr_t>(nation_second_side(nation)));
    ++chooser.side_items;
    return;
  }
  if (CLUB* linked = club_linked_club(club, nullptr, true)) {
    chooser.add(linked->short_name, open_code, reinterpret_cast<intptr_t>(linked));
    ++chooser.side_items;
  } else if (club_screen_runs(club) && club_passes_nation_rule(club)) {
    chooser.add(lang_format(text, reserve ? "Senior Squad" : "Reserve Squad"), side_code, 0);
    ++chooser.side_items;
  }
}

// The clubs beside this one: the national sides of its kind on its continent, or the clubs of its
// nation's division.
std::vector<CLUB*> related_clubs(const CLUB* club) {
  std::vector<CLUB*> clubs;
  if (!db_clubs) return clubs;
  const bool national = club_is_national_side(club);
  const bool second = national && club_is_second_national_side(club);
  const CONTINENT* continent = club->nation ? club->nation->continent : nullptr;
  for (int32_t i = 0; i < db_club_count; ++i) {
    CLUB* other = &db_clubs[i];
    if (!other->nation) continue;
    const bool other_national = club_is_national_side(other);
    if (national) {
      if (other_national && club_is_second_national_side(other) == second && continent &&
          other->nation->continent == continent)
        clubs.push_back(other);
    } else if (club->division && club->nation && !other_national && other->nation == club->nation &&
               other->division == club->division) {
      clubs.push_back(other);
    }
  }
  return clubs;
}

void add_related_clubs(CHOOSER& chooser, CLUB* club, int32_t open_code, int32_t side_code, bool reserve,
                       bool has_history) {
  std::vector<CLUB*> clubs = related_clubs(club);
  if (clubs.empty()) return;
  std::stable_sort(clubs.begin(), clubs.end(), [](const CLUB* a, const CLUB* b) { return a->reputation > b->reputation; });
  int keep = CHOOSER_ITEMS - chooser.side_items;
  if (!club_is_national_side(club) && club->nation && nation_national_side(club->nation)) keep -= 2;
  if (has_history) keep -= 2;
  if (keep < 0) keep = 0;
  if (static_cast<int>(clubs.size()) > keep) clubs.resize(static_cast<size_t>(keep));
  std::stable_sort(clubs.begin(), clubs.end(),
                   [](const CLUB* a, const CLUB* b) { return utils_compare_text(a->short_name, b->short_name, 0, 0) < 0; });
  if (clubs.empty()) return;
  chooser.separator();
  for (CLUB* other : clubs) chooser.add(other->short_name, reserve ? side_code : open_code, reinterpret_cast<intptr_t>(other));
}

// ---- The actions ----

bool may_take_control(const CLUB* club) {
  return game_hooks.slot_manager_being_created() && !human_controls_club(club, 1, 1) && club_is_active(club);
}

bool may_scout(const CLUB* club) {
  STAFF* manager = club_screen_manager();
  return manager && !game_hooks.slot_manager_being_created() && game_hooks.scout_is_choosing_club(manager) &&
         !club_is_national_side(club);
}

bool may_apply(const CLUB* club) {
  return club_screen_manager() && !game_hooks.slot_manager_being_created() && !club_screen_runs(club) &&
         !may_scout(club) && !club_manager(club) && club_is_active(club);
}

char* club_text(char* out, size_t size, const char* format_template, const CLUB* club) {
  return lang_format(out, size, format_template, club->name_gender, club->name_gender, club->name);
}

int32_t ask_scout(CLUB* club) {
  char title[60], subtitle[60], text[300];
  if (game_hooks.scout_is_assigned_club(club_screen_manager(), club)) {
    club_screen_message(lang_format(title, "Assign Scout"), lang_format(subtitle, "Club Already Being Watched"),
                        club_text(text, sizeof text, "{}<%s - club>{} are currently being watched by one of your scouts.",
                                  club));
    return screen_redraw;
  }
  game_hooks.file_screens_open_message(lang_format(title, "Assign Scout ?"), lang_format(subtitle, "Please Confirm"),
                                       club_text(text, sizeof text, "Send scout to watch all {}<%s - club>{} matches ?", club),
                                       1, club_screen_back(), club_screen_fore(), CLUB_QUESTION_SCOUT);
  return screen_redraw;
}

int32_t apply_for_job(CLUB* club) {
  if (game_hooks.manager_screens_open_apply_for_job) {
    game_hooks.manager_screens_open_apply_for_job(club);
  } else if (current_manager_manager) {
    current_manager_manager->apply_for_job(club, club_screen_manager());
  }
  return screen_redraw;
}

// The answer of the screen's own question, taken when the screen is called again after the
// message closed.
int32_t take_answer(CLUB* club) {
  SCREEN_MANAGER& s = sm();
  if (s.dialog_purpose != CLUB_QUESTION_SCOUT) return 0;
  const bool yes = s.dialog_answer == 2;
  s.dialog_purpose = 0;
  s.dialog_answer = 0;
  // The screen may have changed while the question was open: the choice is checked again.
  if (!yes || !may_scout(club)) return 0;
  game_hooks.scout_assign_club(club_screen_manager(), club);
  return screen_finish_checked;
}

void add_action(const char* text, int32_t code) {
  sm().add_button(660, 4, 785, 24, 0x30, club_screen_back(), 0xC, CLUB_PAGE_FONT, club_screen_fore(), text, code, 0);
}

bool print_to_file(CLUB* club, int selection, const char* path) {
  if (!club || !printout_path_is_safe(path)) return false;
  const int reserve = club_cell(CLUB_CELL_RESERVE) ? 1 : 0;
  return game_hooks.printouts_club(club, reserve, selection, path, (printout_destination() & PRINTOUT_TO_BOTH) ? 1 : 0) != 0;
}

}  // namespace

void club_screens_add_club_chooser(CLUB* club, bool with_sides, int32_t open_code, int32_t history_code,
                                   int32_t side_code, bool reserve) {
  CHOOSER chooser;
  const bool has_history = game_hooks.history_exists(club_display_name(club));
  if (with_sides) add_side_items(chooser, club, open_code, side_code, reserve);
  add_related_clubs(chooser, club, open_code, side_code, reserve, has_history);
  if (!club_is_national_side(club) && club->nation)
    if (CLUB* side = nation_national_side(club->nation)) {
      chooser.separator();
      chooser.add(side->short_name, open_code, reinterpret_cast<intptr_t>(side));
    }
  if (has_history) {
    char text[100];
    chooser.separator();
    chooser.add(lang_format(text, "History<%s - COMMENT - written history screen>", ""), history_code, 0);
  }
}

bool club_screens_add_action_button(CLUB* club) {
  char text[60];
  if (game_hooks.slot_manager_being_created()) {
    if (!may_take_control(club)) return false;
    add_action(lang_format(text, "Take Control"), CLUB_CODE_TAKE_CONTROL);
    return true;
  }
  if (may_scout(club) && !game_hooks.scout_is_assigned_club(club_screen_manager(), club)) {
    add_action(lang_format(text, "Scout Club"), CLUB_CODE_SCOUT);
    return true;
  }
  if (club_screens_add_invite_button(club)) return true;
  if (may_apply(club)) {
    add_action(lang_format(text, "Apply for Job"), CLUB_CODE_APPLY);
    return true;
  }
  return false;
}

void club_screens_add_print_menu(CLUB* club) {
  char text[60];
  const int16_t menu = setup_menu(710, 15, 785, 35, lang_format(text, "Print"));
  const bool national = club_is_national_side(club);
  const struct {
    const char* text;
    int selection;
    bool enabled;
  } items[] = {{"Squad", 1, true},
               {"Stats", 2, true},
               {"Transfers", 4, !national},
               {"Fixtures", 8, true},
               {"All<%s - COMMENT - print out all>", 15, true}};
  for (const auto& item : items)
    setup_menu_item(menu, lang_format(text, item.text, ""), CLUB_CODE_PRINT, item.selection, false, !item.enabled);
}

int32_t club_screens_handle_action(int16_t event, int32_t code, intptr_t) {
  CLUB* club = club_screen_club();
  if (!club) return 0;
  int32_t invited = 0;
  if (event == -1 && club_screens_answer_invite(club, &invited)) return invited;
  if (event == -1)
    if (int32_t answer = take_answer(club)) return answer;
  // Each action checks again what its button was drawn for: the game may have moved on since.
  switch (code) {
    case CLUB_CODE_TAKE_CONTROL:
      if (!may_take_control(club)) return 0;
      open_take_control(club);
      return screen_redraw;
    case CLUB_CODE_SCOUT: return may_scout(club) ? ask_scout(club) : 0;
    case CLUB_CODE_APPLY: return may_apply(club) ? apply_for_job(club) : 0;
    case CLUB_CODE_INVITE_FRIENDLY:
    case CLUB_CODE_INVITE_TOUR:
    case CLUB_CODE_UNINVITE_TOURNAMENT:
    case CLUB_CODE_INVITE_TOURNAMENT: return club_screens_invite(club, code);
    default: return 0;
  }
}

bool club_screens_handle_print(int32_t code, intptr_t data, int32_t* result) {
  if (code != CLUB_CODE_PRINT) return false;
  CLUB* club = club_screen_club();
  *result = 0;
  // A national side has no transfers to print.
  if (club_is_national_side(club)) data &= ~intptr_t{4};
  if (printout_destination() & PRINTOUT_TO_PRINTER) {
    game_hooks.printouts_club(club, club_cell(CLUB_CELL_RESERVE) ? 1 : 0, static_cast<int>(data), nullptr, 1);
    return true;
  }
  club_set_cell(CLUB_CELL_PRINT_SELECTION, data);
  char title[60];
  game_hooks.file_screens_open_file(lang_format(title, "Save Printout"), printout_folder(), PRINTOUT_EXTENSION, "",
                                    club_screen_back(), club_screen_fore(), CLUB_QUESTION_PRINT_FILE, 1);
  *result = screen_redraw;
  return true;
}

bool club_screens_answer_print(int32_t* result) {
  SCREEN_MANAGER& s = sm();
  if (s.dialog_purpose != CLUB_QUESTION_PRINT_FILE) return false;
  auto* path = reinterpret_cast<char*>(s.dialog_answer);
  s.dialog_purpose = 0;
  s.dialog_answer = 0;
  if (!path) return false;
  const bool saved = print_to_file(club_screen_club(), static_cast<int>(club_cell(CLUB_CELL_PRINT_SELECTION)), path);
  if (!saved) {
    char title[60], subtitle[60], text[400];
    club_screen_message(lang_format(title, "Save Printout"), lang_format(subtitle, "Unable To Save"),
                        lang_format(text, "The printout \"<%s - file>\" could not be saved.", path));
    *result = screen_redraw;
  }
  std::free(path);
  return !saved;
}
