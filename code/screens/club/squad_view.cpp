// The squad list view: menus, title, headings and player rows of the seven views.
#include "code/fitness/fitness_look.h"
#include "code/screens/club/squad_view.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "code/careers/player_stats.h"
#include "code/club/cash.h"
#include "code/comp/squad_manager.h"
#include "code/contracts/manager.h"
#include "code/contracts/staff_contract.h"
#include "code/database/attributes.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/nationality.h"
#include "code/database/people_names.h"
#include "code/database/positions.h"
#include "code/fitness/injury_manager.h"
#include "code/screens/club/parts.h"
#include "code/screens/club/squad_list.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/menubar/parts.h"
#include "code/screens/setup/setup_screens.h"
#include "code/training/training_manager.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/guio.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int32_t LEFT = 0x9;
constexpr int32_t RIGHT = 0xA;
constexpr int16_t LIST_FONT = 2;
constexpr int16_t TRADITIONAL_FONT = 3;
constexpr int FIXED_COLUMNS = 3;  // the screen's first column, the mark and the name

struct VIEW_ITEM {
  int32_t bit;
  const char* text;
  const char* title;
};
constexpr VIEW_ITEM VIEWS[] = {
    {VIEW_TRADITIONAL, " Traditional", "Position(s)"},
    {VIEW_CONTRACT, " Contract", "Contract Info"},
    {VIEW_SELECTION, " Selection<%s - COMMENT - squad view type>", "Selection Info"},
    {VIEW_STATS, " Stats", "<%s - scope e.g. Overall> Stats"},
    {VIEW_MORE_STATS, " More Stats", "<%s - scope e.g. Overall> Stats"},
    {VIEW_ATTRIBUTES, " Attributes", nullptr},
    {VIEW_OTHER, " Other<%s - COMMENT - club view menu>", "Other Info"},
};
constexpr VIEW_ITEM GROUPS[] = {
    {0x40, "Physical", "Physical Attributes"},       {0x80, "Mental", "Mental Attributes"},
    {0x100, "Goalkeeping", "Goalkeeping Attributes"}, {0x200, "Defensive", "Defensive Attributes"},
    {0x400, "Attacking", "Attacking Attributes"},
};
constexpr int GROUP_ATTRIBUTES[5][9] = {
    {1, 3, 5, 15, 17, 21, 26, 27, 30},  {2, 4, 6, 9, 10, 16, 24, 29, 31},  {1, 3, 14, 17, 21, 22, 23, 24, 27},
    {1, 15, 17, 19, 21, 23, 26, 27, 28}, {7, 8, 11, 12, 13, 18, 20, 22, 25}};

struct SORT_ITEM {
  int32_t key;
  const char* text;  // null: a separator
};
constexpr SORT_ITEM SORT_ITEMS[] = {
    {SORT_NAME, " Name"},       {SORT_POSITION, " Position(s)"}, {SORT_SQUAD_NUMBER, " Squad Number"},
    {SORT_FORM, " Form"},       {SORT_MORALE, " Morale"},        {SORT_CONDITION, " Condition"},
    {SORT_NATIONALITY, nullptr}, {SORT_AGE, " Age"},             {SORT_CAPS, " Int. Caps"},
    {SORT_INT_GOALS, " Int. Goals"}, {SORT_WAGE, " Basic Wage"}, {SORT_EXPIRY, " Contract Expiry"},
    {SORT_VALUE, " Value"},     {0, nullptr},                    {SORT_GOALS, " Goals"},
    {SORT_CONCEDED, " Conceded"}, {SORT_ASSISTS, " Assists"},    {SORT_RATING, " Av. Rating"},
};

int32_t key_of(int32_t sort_key) { return sort_key & ~(SORT_REVERSED | SORT_KEPT_FLAGS); }

const char* sort_text(int32_t key, bool national) {
  if (key == SORT_NATIONALITY) return national ? " Club" : " Nationality";
  for (const SORT_ITEM& item : SORT_ITEMS)
    if (item.key == key && item.text) return item.text;
  return nullptr;
}

// A drop-down item: a marked one keeps its code only when asked (choosing it again then means
// something, as a marked filter choice does).
void menu_item(int16_t menu, const char* text, int32_t code, intptr_t data, bool marked) {
  if (!marked) return setup_menu_item(menu, text, code, data, false, false);
  sm().display().add_object(guio_clickable | guio_tick, 0, 0, 0, 0, 0, 0, 16, colour_yellow, colour_yellow, 1, 1,
                            colour_black, text, 0, code, data, menu);
}

// ---- the columns of the views past the fixed three ----

enum COLUMN_KIND { COL_STATUS, COL_WAGE, COL_EXPIRY, COL_RELEASES, COL_VALUE, COL_POSITION, COL_FORM, COL_MORALE,
                   COL_CONDITION, COL_STAT, COL_ATTRIBUTE, COL_NATION, COL_AGE, COL_CAPS, COL_GOALS };
struct COLUMN {
  COLUMN_KIND kind;
  int arg = 0;  // the statistic or attribute
};

std::vector<COLUMN> view_columns(int32_t view, bool national) {
  std::vector<COLUMN> c;
  switch (view & VIEW_BITS) {
    case VIEW_CONTRACT:
      c = {{COL_STATUS}, {COL_WAGE}, {COL_EXPIRY}};
      if (!national) c.push_back({COL_RELEASES});
      c.push_back({COL_VALUE});
      return c;
    case VIEW_SELECTION:
      return {{COL_POSITION}, {COL_FORM}, {COL_MORALE}, {COL_CONDITION}, {COL_STAT, 1}, {COL_STAT, 17}, {COL_VALUE}};
    case VIEW_STATS:
    case VIEW_MORE_STATS:
      for (int s : squad_view_statistics(view)) c.push_back({COL_STAT, s});
      return c;
    case VIEW_ATTRIBUTES:
      for (int a : squad_view_attributes(view & VIEW_GROUP_BITS)) c.push_back({COL_ATTRIBUTE, a});
      return c;
    case VIEW_OTHER:
      return {{COL_NATION}, {COL_AGE}, {COL_CAPS}, {COL_GOALS}, {COL_FORM}, {COL_MORALE}, {COL_CONDITION}, {COL_VALUE}};
    default: return c;
  }
}

// The columns' widths: the three fixed ones, then by what each column shows.
std::vector<uint8_t> column_weights(const std::vector<COLUMN>& columns) {
  std::vector<uint8_t> w = {5, 4, 22};
  for (const COLUMN& c : columns) {
    switch (c.kind) {
      case COL_STATUS:
      case COL_WAGE:
      case COL_EXPIRY:
      case COL_RELEASES:
      case COL_POSITION: w.push_back(15); break;
      case COL_VALUE:
      case COL_MORALE: w.push_back(10); break;
      default: w.push_back(6); break;
    }
  }
  return w;
}

STAFF_CONTRACT* contract_of(const STAFF* p) {
  return current_contract_manager ? current_contract_manager->get_contract(p) : nullptr;
}

void wage_text(const STAFF_CONTRACT& k, char* text, int size) {
  char wage[100];
  k.format_wage(wage, sizeof wage, 1, 0);
  if (std::strlen(wage) > 8) k.format_wage(wage, sizeof wage, 2, 0);
  std::snprintf(text, static_cast<size_t>(size), "  %s", wage);
}

void stat_text(const STAFF* p, int scope, int kind, char* text, int size) {
  if (player_stats_data) player_stats_data->stat_text(p->player, scope, kind, text, size, false, false, true);
  else std::snprintf(text, static_cast<size_t>(size), "-");
}

// The heading of a column and the click it carries.
struct HEADING {
  const char* text = "";
  int32_t code = 0;
  intptr_t data = 0;
  char own[60] = "";
};

}  // namespace

SQUAD_VIEW_CODES squad_view_codes(int32_t view, int32_t sort, int32_t scope, int32_t statistic, int32_t attribute,
                                  int32_t value) {
  SQUAD_VIEW_CODES codes;
  codes.view = view;
  codes.sort = sort;
  codes.scope = scope;
  codes.statistic = statistic;
  codes.attribute = attribute;
  codes.value = value;
  codes.status = value;
  return codes;
}

SQUAD_VIEW_STATE squad_view_state(const SQUAD_VIEW_CELLS& cells) {
  SQUAD_VIEW_STATE state;
  state.view = static_cast<int32_t>(sm().get_value(cells.view));
  state.sort_key = static_cast<int32_t>(sm().get_value(cells.sort));
  state.scope = static_cast<int>(sm().get_value(cells.scope));
  state.statistic = static_cast<int>(sm().get_value(cells.statistic));
  state.attribute = static_cast<int>(sm().get_value(cells.attribute));
  return state;
}

int32_t squad_view_column_sort(const SQUAD_VIEW_CELLS& cells, int32_t key, intptr_t value) {
  const int cell = key == SORT_STATISTIC ? cells.statistic : cells.attribute;
  int column = static_cast<int>(sm().get_value(cell));
  const int32_t sort = SQUAD_LIST_VIEW::apply_column_sort(static_cast<int32_t>(sm().get_value(cells.sort)), key, column,
                                                          static_cast<int>(value));
  sm().set_value(cells.sort, sort);
  sm().set_value(cell, column);
  return screen_redraw_again;
}

void squad_view_condition_text(STAFF* p, char* text, int size) {
  if (staff_injury_state_seen(p) == INJURY_STATE_OUT) {
    lang_format(text, size, "Inj");
    return;
  }
  const int c = fitness_look_condition(p);
  std::snprintf(text, static_cast<size_t>(size), "%d%%", c);
}

void squad_view_form_text(const STAFF* p, char* text, int size) {
  if (squad_is_temporary(p) || !player_stats_data) std::snprintf(text, static_cast<size_t>(size), "-");
  else player_stats_data->form_text(p->player, text, size);
}

void squad_view_value_text(const STAFF* p, char* text, int size) {
  if (!p->club || p->value <= 0) lang_format(text, size, "Free");
  else cash_format_amount(text, size, p->value, CASH_SHORT_FORM | CASH_FINE_STEPS);
}

int squad_player_form(const STAFF* player) {
  if (!player || squad_is_temporary(player) || !player_stats_data) return 0;
  return player_stats_data->get_form(player->player);
}

std::vector<int> squad_view_statistics(int32_t view) {
  if ((view & VIEW_BITS) == VIEW_MORE_STATS) return {3, 4, 10, 11, 8, 9, 6, 7, 17};
  return {1, 2, 5, 12, 13, 14, 15, 16, 17};
}

std::vector<int> squad_view_attributes(int32_t group) {
  int g = 0;
  for (int i = 0; i < 5; ++i)
    if (group & GROUPS[i].bit) g = i;
  std::vector<int> a(GROUP_ATTRIBUTES[g], GROUP_ATTRIBUTES[g] + 9);
  std::stable_sort(a.begin(), a.end(), [](int x, int y) { return attribute_name_compare(x, y) < 0; });
  return a;
}

SQUAD_LIST_VIEW::SQUAD_LIST_VIEW(const SQUAD_VIEW_STATE& state, const SQUAD_VIEW_CODES& codes)
    : s_(state), codes_(codes), national_(state.club && club_is_national_side(state.club)) {
  if ((s_.view & VIEW_BITS) == VIEW_ATTRIBUTES && !(s_.view & VIEW_GROUP_BITS)) s_.view |= VIEW_GROUP_PHYSICAL;
}

bool SQUAD_LIST_VIEW::apply_view(int32_t& view, intptr_t bit) {
  if (view & bit) return false;
  if (bit == VIEW_TRADITIONAL || bit == VIEW_CONTRACT || bit == VIEW_STATS || bit == VIEW_MORE_STATS ||
      bit == VIEW_ATTRIBUTES || bit == VIEW_OTHER || bit == VIEW_SELECTION) {
    view = (view & ~VIEW_BITS) | static_cast<int32_t>(bit);
    return true;
  }
  if (bit >= 0x40 && bit <= 0x400 && bit != VIEW_PENALTIES && !(bit & (bit - 1))) {
    view = (view & ~VIEW_GROUP_BITS) | static_cast<int32_t>(bit);
    return true;
  }
  return false;
}

int32_t SQUAD_LIST_VIEW::apply_sort(int32_t sort_key, int32_t key) {
  const int32_t kept = sort_key & SORT_KEPT_FLAGS;
  const bool again = key_of(sort_key) == key && !(sort_key & SORT_REVERSED);
  return key | kept | (again ? SORT_REVERSED : 0);
}

int32_t SQUAD_LIST_VIEW::apply_column_sort(int32_t sort_key, int32_t key, int& column, int value) {
  const bool same = key_of(sort_key) == key && column == value;
  column = value;
  const int32_t kept = sort_key & SORT_KEPT_FLAGS;
  return key | kept | (same && !(sort_key & SORT_REVERSED) ? SORT_REVERSED : 0);
}

void SQUAD_LIST_VIEW::add_menus(int32_t x, int32_t top, bool penalty_item, bool with_club_sort) {
  char text[200];
  const int16_t views = setup_menu(x, top, x + 120, top + 20, lang_format(text, "View"));
  for (const VIEW_ITEM& v : VIEWS)
    menu_item(views, lang_format(text, v.text, ""), codes_.view, v.bit, (s_.view & VIEW_BITS) == v.bit);
  if (penalty_item) {
    menubar_add_separator(views);
    menu_item(views, lang_format(text, " Penalty Takers"), codes_.view, VIEW_PENALTIES, (s_.view & VIEW_PENALTIES) != 0);
  }
  const int32_t view = s_.view & VIEW_BITS;
  if (view == VIEW_TRADITIONAL) {
    const int16_t sort = setup_menu(x + 125, top, x + 250, top + 20, lang_format(text, "Sort By"));
    for (const SORT_ITEM& item : SORT_ITEMS) {
      if (item.key == 0) {
        menubar_add_separator(sort);
        continue;
      }
      if (item.key == SORT_NATIONALITY && national_ && !with_club_sort) continue;
      menu_item(sort, lang_format(text, sort_text(item.key, national_)), codes_.sort, item.key,
                key_of(s_.sort_key) == item.key);
    }
  } else if (view == VIEW_STATS || view == VIEW_MORE_STATS) {
    const int16_t scopes = setup_menu(x + 125, top, x + 250, top + 20, lang_format(text, "Competitions"));
    for (int scope = 1; scope <= 6; ++scope) {
      PLAYER_STATS::scope_name(scope, text, sizeof text);
      menu_item(scopes, text, codes_.scope, scope, s_.scope == scope);
    }
  } else if (view == VIEW_ATTRIBUTES) {
    const int16_t groups = setup_menu(x + 125, top, x + 250, top + 20, lang_format(text, "Attributes"));
    for (const VIEW_ITEM& g : GROUPS)
      menu_item(groups, lang_format(text, g.text), codes_.view, g.bit, (s_.view & g.bit) != 0);
  }
}

void SQUAD_LIST_VIEW::title(char* text, int size) const {
  const int32_t view = s_.view & VIEW_BITS;
  char part[100];
  if (view == VIEW_TRADITIONAL) {
    const char* key = sort_text(key_of(s_.sort_key), national_);
    lang_format(part, key ? key : "Position(s)");
    std::snprintf(text, static_cast<size_t>(size), "%s", part[0] == ' ' ? part + 1 : part);
    return;
  }
  if (view == VIEW_ATTRIBUTES) {
    for (const VIEW_ITEM& g : GROUPS)
      if (s_.view & g.bit) {
        lang_format(text, size, g.title);
        return;
      }
  }
  for (const VIEW_ITEM& v : VIEWS) {
    if (v.bit != view || !v.title) continue;
    if (view == VIEW_STATS || view == VIEW_MORE_STATS) {
      PLAYER_STATS::scope_name(s_.scope, part, sizeof part);
      lang_format(text, size, v.title, part);
    } else {
      lang_format(text, size, v.title);
    }
    return;
  }
  text[0] = 0;
}

void SQUAD_LIST_VIEW::add_title(int32_t top) const {
  char text[200];
  title(text, sizeof text);
  sm().add_text(CLUB_PAGE_LEFT, top, CLUB_PAGE_RIGHT, top + 35, 0, 0, 0xC, CLUB_PAGE_FONT, colour_white, text);
}

void SQUAD_LIST_VIEW::add_cell(int16_t area, int32_t column, int32_t row, const char* text, int32_t code, intptr_t data,
                               bool right) const {
  const int16_t font = (s_.view & VIEW_BITS) == VIEW_TRADITIONAL ? TRADITIONAL_FONT : LIST_FONT;
  if (code) sm().add_area_button(area, column, row, 0, 0, right ? RIGHT : LEFT, font, colour_light_grey, text, code, data);
  else sm().add_area_text(area, column, row, 0, 0, right ? RIGHT : LEFT, font, colour_light_grey, text);
}

void SQUAD_LIST_VIEW::value_cell(int16_t area, int32_t column, int32_t row, STAFF* p) const {
  char text[CASH_TEXT_MINIMUM + 20];
  squad_view_value_text(p, text, sizeof text);
  const bool runs = p->club && slot_manager_controls_club(p->club, 0, 1);
  add_cell(area, column, row, text, runs ? codes_.value : 0, reinterpret_cast<intptr_t>(p), true);
}

void SQUAD_LIST_VIEW::traditional_value(int16_t area, int32_t column, int32_t row, STAFF* p) {
  char text[200] = "";
  const int32_t key = key_of(s_.sort_key);
  const STAFF_CONTRACT* k = contract_of(p);
  switch (key) {
    case SORT_SQUAD_NUMBER: {
      const int n = std::abs(squad_player_number(p, s_.club));
      if (n == 0 || !squad_uses_numbers(s_.club, nullptr)) std::snprintf(text, sizeof text, "-");
      else std::snprintf(text, sizeof text, "%d", n);
      break;
    }
    case SORT_FORM: squad_view_form_text(p, text, sizeof text); break;
    case SORT_MORALE: CONTRACT_MANAGER::format_morale(p, text, sizeof text); break;
    case SORT_CONDITION: squad_view_condition_text(p, text, sizeof text); break;
    case SORT_NATIONALITY:
      if (national_) {
        if (p->club) add_cell(area, column, row, p->club->short_name, 2005, reinterpret_cast<intptr_t>(p->club));
        return;
      }
      std::snprintf(text, sizeof text, "%s", p->nation ? p->nation->abbreviation : "");
      break;
    case SORT_AGE: std::snprintf(text, sizeof text, "%d", p->age); break;
    case SORT_CAPS: std::snprintf(text, sizeof text, "%d", p->caps); break;
    case SORT_INT_GOALS: std::snprintf(text, sizeof text, "%d", p->international_goals); break;
    case SORT_WAGE:
      if (k) wage_text(*k, text, sizeof text);
      else std::snprintf(text, sizeof text, "  -");
      break;
    case SORT_EXPIRY: {
      char expiry[100] = "-";
      if (k) k->format_expiry(expiry, sizeof expiry);
      std::snprintf(text, sizeof text, "  %s", expiry);
      break;
    }
    case SORT_PROTECTED: lang_format(text, k && k->is_protected() ? "Yes" : "No"); break;
    case SORT_VALUE: return value_cell(area, column, row, p);
    case SORT_GOALS: stat_text(p, 6, 2, text, sizeof text); break;
    case SORT_CONCEDED: stat_text(p, 6, 3, text, sizeof text); break;
    case SORT_ASSISTS: stat_text(p, 6, 5, text, sizeof text); break;
    case SORT_RATING: stat_text(p, 6, 17, text, sizeof text); break;
    default: position_name(p->player, text, sizeof text, POSITION_TEXT_SHORT); break;
  }
  add_cell(area, column, row, text);
}

void SQUAD_LIST_VIEW::view_cells(int16_t area, int32_t row, STAFF* p) {
  int32_t column = FIXED_COLUMNS;
  char text[200];
  STAFF_CONTRACT* k = contract_of(p);
  for (const COLUMN& c : view_columns(s_.view, national_)) {
    text[0] = 0;
    switch (c.kind) {
      case COL_STATUS:
        if (national_) {
          if (p->club) add_cell(area, column, row, p->club->short_name, 2005, reinterpret_cast<intptr_t>(p->club));
          break;
        }
        if (!k) {
          add_cell(area, column, row, "  -");
          break;
        }
        {
          char status[100] = "";
          k->format_squad_status(status, sizeof status);
          std::snprintf(text, sizeof text, "  %s", status);
          add_cell(area, column, row, text, s_.controls ? codes_.status : 0, reinterpret_cast<intptr_t>(p));
        }
        break;
      case COL_WAGE:
        if (k) wage_text(*k, text, sizeof text);
        else std::snprintf(text, sizeof text, "  -");
        add_cell(area, column, row, text);
        break;
      case COL_EXPIRY: {
        char expiry[100] = "";
        if (k) k->format_expiry(expiry, sizeof expiry);
        std::snprintf(text, sizeof text, k ? "  %s" : "  -", expiry);
        add_cell(area, column, row, text);
        break;
      }
      case COL_RELEASES: {
        char releases[100] = "";
        if (!k) {
          add_cell(area, column, row, "  -");
          break;
        }
        k->format_release_clauses(releases, sizeof releases);
        std::snprintf(text, sizeof text, "  %s", releases);
        add_cell(area, column, row, text, 2010, reinterpret_cast<intptr_t>(p));
        break;
      }
      case COL_VALUE: value_cell(area, column, row, p); break;
      case COL_POSITION: {
        char position[100] = "";
        position_name(p->player, position, sizeof position, POSITION_TEXT_SHORT);
        std::snprintf(text, sizeof text, "  %s", position);
        add_cell(area, column, row, text);
        break;
      }
      case COL_FORM: squad_view_form_text(p, text, sizeof text); add_cell(area, column, row, text); break;
      case COL_MORALE: CONTRACT_MANAGER::format_morale(p, text, sizeof text); add_cell(area, column, row, text); break;
      case COL_CONDITION: squad_view_condition_text(p, text, sizeof text); add_cell(area, column, row, text); break;
      case COL_STAT: {
        const int scope = (s_.view & VIEW_BITS) == VIEW_SELECTION ? 6 : s_.scope;
        stat_text(p, scope, c.arg, text, sizeof text);
        add_cell(area, column, row, text, 0, 0, true);
        break;
      }
      case COL_ATTRIBUTE: {
        const STAFF* viewer = reinterpret_cast<const STAFF*>(sm().entry().manager);
        const auto code = static_cast<int8_t>(c.arg);
        if (fog_attribute_known(viewer, p, code)) std::snprintf(text, sizeof text, "%d", staff_player_attribute(p, code));
        else std::snprintf(text, sizeof text, "-");
        add_cell(area, column, row, text, 0, 0, true);
        break;
      }
      case COL_NATION:
        if (p->nation)
          add_cell(area, column, row, p->nation->abbreviation, 2005,
                   reinterpret_cast<intptr_t>(p->nation ? nation_national_side(p->nation) : nullptr));
        break;
      case COL_AGE: std::snprintf(text, sizeof text, "%d", p->age); add_cell(area, column, row, text, 0, 0, true); break;
      case COL_CAPS: std::snprintf(text, sizeof text, "%d", p->caps); add_cell(area, column, row, text, 0, 0, true); break;
      case COL_GOALS:
        std::snprintf(text, sizeof text, "%d", p->international_goals);
        add_cell(area, column, row, text, 0, 0, true);
        break;
    }
    ++column;
  }
}

void SQUAD_LIST_VIEW::add_row(int16_t area, int32_t row, int32_t first_col, STAFF* p, const FIRST_COLUMN& first) {
  if (training_manager) training_manager->update_player_training(p, 0);
  if (first) first(area, first_col, row, p);
  char text[200];
  intptr_t link = 0;
  const int code = club_screens_player_status_code(p, s_.club, s_.next_fixture);
  const int link_code = club_screens_status_mark(code, p, s_.club, national_, text, sizeof text, &link);
  add_cell(area, first_col + 1, row, text, link_code, link);
  char name[NAME_BUFFER_MINIMUM];
  const bool traditional = (s_.view & VIEW_BITS) == VIEW_TRADITIONAL;
  staff_name(p, name, sizeof name, traditional ? 4 : 1);
  bool star = false;
  if (s_.stars)
    for (int i = 0; i < 3; ++i) star = star || s_.stars[i] == p->id;
  const bool human_club = s_.club && !national_ && human_controls_club(s_.club, 1, 1);
  std::snprintf(text, sizeof text, "%s%s", name, star && !human_club && !national_ ? "*" : "");
  int32_t name_code = codes_.name;
  if (name_code == 2007 && national_) name_code = 2012;
  const bool lent = game_services.has_loan_contract && game_services.has_loan_contract(p);
  const int16_t font = traditional ? TRADITIONAL_FONT : LIST_FONT;
  const uint16_t colour = lent ? colour_sky_blue : star ? colour_yellow : colour_light_grey;
  sm().add_area_button(area, first_col + 2, row, 0, 0, LEFT, font, colour, text, name_code, reinterpret_cast<intptr_t>(p));
  if (traditional) traditional_value(area, first_col + 3, row, p);
  else view_cells(area, row, p);
}

int16_t SQUAD_LIST_VIEW::add_heading_row(int32_t top, const char* first_heading, int32_t first_heading_key) {
  const std::vector<uint8_t> weights = column_weights(view_columns(s_.view, national_));
  const int32_t height = font_line_height(LIST_FONT) + 4;
  const int16_t area = sm().display().add_area(CLUB_PAGE_LEFT, top, CLUB_PAGE_RIGHT, top + height,
                                               static_cast<int>(weights.size()), weights.data(), 1, nullptr, 0, 0, -1);
  char text[100];
  auto heading = [&](int32_t column, const char* key_text, int32_t code, intptr_t data, bool right) {
    lang_format(text, key_text);
    add_cell(area, column, 0, text, code, data, right);
  };
  heading(0, first_heading, codes_.sort, first_heading_key, false);
  heading(1, "Inf", codes_.sort, SORT_STATUS, false);
  heading(2, "   Name", codes_.sort, SORT_NAME, false);
  int32_t column = FIXED_COLUMNS;
  for (const COLUMN& c : view_columns(s_.view, national_)) {
    switch (c.kind) {
      case COL_STATUS: heading(column, national_ ? "   Club" : "   Squad Status", codes_.sort, SORT_SQUAD_STATUS, false); break;
      case COL_WAGE: heading(column, "   Basic Wage", codes_.sort, SORT_WAGE, false); break;
      case COL_EXPIRY: heading(column, "   Contract Expiry", codes_.sort, SORT_EXPIRY, false); break;
      case COL_RELEASES: heading(column, "   Releases", codes_.sort, SORT_RELEASES, false); break;
      case COL_VALUE: heading(column, "Value", codes_.sort, SORT_VALUE, true); break;
      case COL_POSITION: heading(column, "   Position", codes_.sort, SORT_POSITION, false); break;
      case COL_FORM: heading(column, "Form", codes_.sort, SORT_FORM, false); break;
      case COL_MORALE: heading(column, "Morale", codes_.sort, SORT_MORALE, false); break;
      case COL_CONDITION: heading(column, "Cond.", codes_.sort, SORT_CONDITION, false); break;
      case COL_NATION: heading(column, "Nat.", codes_.sort, SORT_NATION_CODE, false); break;
      case COL_AGE: heading(column, "Age", codes_.sort, SORT_AGE, true); break;
      case COL_CAPS: heading(column, "Caps", codes_.sort, SORT_CAPS, true); break;
      case COL_GOALS: heading(column, "Goals", codes_.sort, SORT_INT_GOALS, true); break;
      case COL_STAT: {
        PLAYER_STATS::stat_heading(c.arg, text, sizeof text);
        if ((s_.view & VIEW_BITS) == VIEW_SELECTION)
          add_cell(area, column, 0, text, codes_.sort, c.arg == 1 ? SORT_APPEARANCES : SORT_RATING, true);
        else
          add_cell(area, column, 0, text, codes_.statistic, c.arg, true);
        break;
      }
      case COL_ATTRIBUTE:
        player_attribute_name(static_cast<int8_t>(c.arg), text, sizeof text, 1);
        add_cell(area, column, 0, text, codes_.attribute, c.arg, true);
        break;
    }
    ++column;
  }
  return area;
}

int16_t SQUAD_LIST_VIEW::add_list(int32_t top, int32_t bottom, const std::vector<STAFF*>& players,
                                  const char* first_heading, int32_t first_heading_key, const FIRST_COLUMN& first) {
  DISPLAY& d = sm().display();
  if ((s_.view & VIEW_BITS) == VIEW_TRADITIONAL) {
    static constexpr uint8_t WEIGHTS[8] = {6, 5, 30, 16, 6, 5, 30, 16};
    const int rows = std::max(1, (bottom - top - 16) / std::max(1, font_line_height(TRADITIONAL_FONT)));
    const int16_t area = d.add_area(CLUB_PAGE_LEFT, top, CLUB_PAGE_RIGHT, bottom, 8, WEIGHTS, rows, nullptr, 1, 0, -1);
    for (size_t i = 0; i < players.size(); ++i)
      add_row(area, static_cast<int32_t>(i / 2), (i % 2) ? 4 : 0, players[i], first);
    return area;
  }
  add_heading_row(top, first_heading, first_heading_key);
  const std::vector<uint8_t> weights = column_weights(view_columns(s_.view, national_));
  const int32_t list_top = top + font_line_height(LIST_FONT) + 6;
  const int rows = std::max(1, (bottom - list_top) / std::max(1, font_line_height(LIST_FONT)));
  const int16_t area = d.add_area(CLUB_PAGE_LEFT, list_top, CLUB_PAGE_RIGHT, bottom, static_cast<int>(weights.size()),
                                  weights.data(), rows, nullptr, 1, 0, -1);
  for (size_t i = 0; i < players.size(); ++i) add_row(area, static_cast<int32_t>(i), 0, players[i], first);
  return area;
}
