// The squad list view shared by the squad page, the numbers and registration screen, the bid
// chooser and the training screen: the seven views with their columns, the View, Sort By,
// Competitions and Attributes menus, the clickable headings and the rows of players.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

struct CLUB;
struct FIXTURE;
struct STAFF;

// View flags: one of the seven views, one attribute group, and the penalty takers' mode.
constexpr int32_t VIEW_TRADITIONAL = 0x1;
constexpr int32_t VIEW_CONTRACT = 0x2;
constexpr int32_t VIEW_STATS = 0x4;
constexpr int32_t VIEW_MORE_STATS = 0x8;
constexpr int32_t VIEW_ATTRIBUTES = 0x10;
constexpr int32_t VIEW_OTHER = 0x20;
constexpr int32_t VIEW_SELECTION = 0x1000;
constexpr int32_t VIEW_BITS = 0x103F;
constexpr int32_t VIEW_GROUP_PHYSICAL = 0x40;
constexpr int32_t VIEW_GROUP_BITS = 0x7C0;
constexpr int32_t VIEW_PENALTIES = 0x800;

// The command codes a screen gives the view's objects (0 leaves an object without one).
struct SQUAD_VIEW_CODES {
  int32_t view = 0;       // View menu and attribute group items, data the bit
  int32_t sort = 0;       // Sort By items and key headings, data the key
  int32_t scope = 0;      // Competitions items, data the scope
  int32_t statistic = 0;  // statistic headings, data the statistic
  int32_t attribute = 0;  // attribute headings, data the attribute
  int32_t value = 0;      // the value cell of a player of a club the viewer runs
  int32_t status = 0;     // squad status cell of a club the viewer runs
  int32_t name = 2007;    // the name cell (the person link by default)
};

// The state a screen keeps in its cells, and what the rows need to know.
struct SQUAD_VIEW_STATE {
  int32_t view = 65;
  int32_t sort_key = 8;
  int scope = 6;
  int statistic = -1;
  int attribute = -1;
  CLUB* club = nullptr;
  const FIXTURE* next_fixture = nullptr;
  bool controls = false;         // the viewer runs the side
  const int32_t* stars = nullptr;  // three staff ids of star players (or none)
};

class SQUAD_LIST_VIEW {
 public:
  SQUAD_LIST_VIEW(const SQUAD_VIEW_STATE& state, const SQUAD_VIEW_CODES& codes);

  // The View menu (with the penalty takers' item for the side's manager), then the view's own
  // menu: Sort By (Traditional), Competitions (Stats views) or Attributes.
  void add_menus(int32_t x, int32_t top, bool penalty_item, bool with_club_sort = true);
  // The title line of the view.
  void title(char* text, int size) const;
  void add_title(int32_t top) const;

  // The first column of a row (the screen's own: picked place, squad number, registration).
  using FIRST_COLUMN = std::function<void(int16_t area, int32_t column, int32_t row, STAFF* player)>;
  // Draws the headings and the rows between top and bottom; returns the list's area.
  int16_t add_list(int32_t top, int32_t bottom, const std::vector<STAFF*>& players, const char* first_heading,
                   int32_t first_heading_key, const FIRST_COLUMN& first);

  // ---- the events every screen of the view shares (new cell values; false: nothing changes) ----
  static bool apply_view(int32_t& view, intptr_t bit);
  // A key heading or Sort By item: the current key again reverses, another key starts unreversed.
  static int32_t apply_sort(int32_t sort_key, int32_t key);
  // A statistic or attribute heading: key 0x400 / 0x800 with the column in `column`.
  static int32_t apply_column_sort(int32_t sort_key, int32_t key, int& column, int value);

 private:
  void add_row(int16_t area, int32_t row, int32_t first_col, STAFF* p, const FIRST_COLUMN& first);
  void traditional_value(int16_t area, int32_t column, int32_t row, STAFF* p);
  void view_cells(int16_t area, int32_t row, STAFF* p);
  void add_cell(int16_t area, int32_t column, int32_t row, const char* text, int32_t code = 0, intptr_t data = 0,
                bool right = false) const;
  void value_cell(int16_t area, int32_t column, int32_t row, STAFF* p) const;
  int16_t add_heading_row(int32_t top, const char* first_heading, int32_t first_heading_key);
  SQUAD_VIEW_STATE s_;
  SQUAD_VIEW_CODES codes_;
  bool national_ = false;
};

// The codes of a screen's view objects (the squad status cell carries the value's code).
SQUAD_VIEW_CODES squad_view_codes(int32_t view, int32_t sort, int32_t scope, int32_t statistic, int32_t attribute,
                                  int32_t value);
// The view state kept in five cells of the current screen.
struct SQUAD_VIEW_CELLS {
  int view, sort, scope, statistic, attribute;
};
SQUAD_VIEW_STATE squad_view_state(const SQUAD_VIEW_CELLS& cells);
// A statistic or attribute heading clicked: the sort key and column cells updated; -11.
int32_t squad_view_column_sort(const SQUAD_VIEW_CELLS& cells, int32_t key, intptr_t value);

// The statistics of the Stats and More Stats views, and the attributes of a group, in column order.
std::vector<int> squad_view_statistics(int32_t view);
std::vector<int> squad_view_attributes(int32_t group);
// The texts of a row's cells: the condition ("Inj" while out injured, else "%d%%"), the form ("-"
// without one) and the value in the chosen currency ("Free" without a club or a value); at least
// CASH_TEXT_MINIMUM bytes for the value.
void squad_view_condition_text(STAFF* player, char* text, int size);
void squad_view_form_text(const STAFF* player, char* text, int size);
void squad_view_value_text(const STAFF* player, char* text, int size);
// The player's form (0 for a temporary player and without the statistics).
int squad_player_form(const STAFF* player);
