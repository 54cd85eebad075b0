#pragma once
// The competition groups: 34 groups organise the world's competitions (the World Cup, the other
// national-team competitions, the world club competitions, the club competitions of five
// continents and the leagues and cups of 26 nations). Each KEY_NATION entry holds its nation or
// continent, the creator that builds its competitions, the competitions it owns, its season dates
// and its fixture category. A game runs the eight international groups and the groups of the
// nations whose competitions are selected (active).
#include <cstdint>

#include "framework/date.h"

class COMP;
struct CLUB;
struct CLUB_COMP;
struct CONTINENT;
struct NATION;
struct KEY_NATION;

constexpr int KEY_NATION_COUNT = 34;
// The international groups come first.
constexpr int KEY_NATION_WORLD_CUP = 0;
constexpr int KEY_NATION_INTERNATIONAL = 1;
constexpr int KEY_NATION_WORLD_CLUBS = 2;
constexpr int KEY_NATION_EUROPE = 3;
constexpr int KEY_NATION_NORTH_AMERICA = 4;
constexpr int KEY_NATION_FIRST_NATION = 8;
// Text buffers: season texts hold at least 10 bytes, titles and division names 20.
constexpr int KEY_NATION_SEASON_TEXT_MINIMUM = 10;
constexpr int KEY_NATION_TITLE_MINIMUM = 20;

// Builds a group's competitions: sets the entry's competition count and array, its season
// rules, turn day, creator year and byte, and super cup. 0 on failure.
using KEY_NATION_CREATOR = int (*)(KEY_NATION* entry);

// A season date as a creator gives it: day of the month, month 0-11, year, weekday 0-6 or -1.
struct KEY_NATION_DATE_RULE {
  int16_t day = 0;
  uint8_t month = 0;
  int16_t year = 0;
  int16_t weekday = -1;
};

struct KEY_NATION {
  NATION* nation = nullptr;        // null for the eight international groups
  CONTINENT* continent = nullptr;  // the continent of a continental club group
  KEY_NATION_CREATOR creator = nullptr;
  int32_t comp_count = 0;
  COMP** comps = nullptr;  // owned, some slots may be null (key_nation_allocate_comps)
  uint8_t category = 0;    // fixture category (key_nation_number_categories)
  int16_t turn_day = 0;    // day of the year on which the season year changes
  int32_t two_year_season = 0;  // seasons run across the new year (written 2001/2)
  int16_t creator_year = 0;
  uint8_t creator_byte = 0;
  CLUB_COMP* main_cup = nullptr;
  CLUB_COMP* second_cup = nullptr;
  CLUB_COMP* super_cup = nullptr;
  DATE season_start;
  KEY_NATION_DATE_RULE start_rule;
  DATE season_end;
  KEY_NATION_DATE_RULE end_rule;
};

extern KEY_NATION key_nation_table[KEY_NATION_COUNT];
// The number of fixture categories in use.
extern uint8_t key_nation_category_count;
// The nation whose season start begins the game (set by the league selection); null when unset.
extern NATION* default_nation;

// ---- The table ----
// Fills the table with the groups' presets (dates in the current year). 1, or 0 with the error
// box when the nations are not loaded.
int key_nation_setup();
// Puts the entry's preset season rules for the year back, with the season dates built from them.
void key_nation_preset_rules(int entry, int16_t year);
// Whether the table has been set up for the running game.
bool key_nation_is_set_up();
// Frees every group's competitions and empties the table (the game is gone).
void key_nation_reset();
// Numbers the categories of the active groups in table order (the international groups 0-7,
// then the active nations); 1.
int key_nation_number_categories();
// Runs the creators of the active groups and sets their season dates from their rules; 1, or 0
// (error box) at the first creator that fails.
int key_nation_create_comps();
// Destroys every group's competitions and frees the arrays.
void key_nation_free_comps();
// Asks every group's competitions to write their working files; 1, or 0 when one could not be
// written whole.
int key_nation_save_comps();
// A creator's competition array of `count` empty slots (freed by key_nation_free_comps); false
// when memory runs out.
bool key_nation_allocate_comps(KEY_NATION* entry, int32_t count);

// The creator of each entry, put in by the module that builds the group's competitions; none
// until then (the group then has no competitions).
void key_nation_set_creator(int entry, KEY_NATION_CREATOR creator);

// ---- Groups ----
// Whether the entry's group runs: always for the international groups, for a nation's group when
// its competitions are selected.
bool key_nation_is_active(int entry);
// The entry of the nation: 4 when there is none (the answer callers have always relied on), or
// with the _find form -1.
int key_nation_entry_of(const NATION* nation);
int key_nation_find_entry(const NATION* nation);
// The active entry with the category: 3 (error box) when none, or with the _find form -1.
int key_nation_of_category(int category);
int key_nation_find_category(int category);
// The category of the nation's active group, or -1 when it has none.
int key_nation_category_of_nation(const NATION* nation);
// The group of a club (its nation's when active; 1 for a national side; else its continent's club
// group, 3 when none) and of a competition (its nation's, 4 when none; 0, 1 and 2 for the
// national-team and world club competitions; else its continent's club group, 3 when none).
int key_nation_of_club(const CLUB* club);
// The group whose season a club plays by: -1 for no club or a national side; else as
// key_nation_of_club, but a club of a nation without a group of its own (selected or not) plays by
// its continent's club group, with no error box.
int key_nation_season_group(const CLUB* club);
int key_nation_of_comp(const CLUB_COMP* comp);
NATION* key_nation_default_nation();
CONTINENT* key_nation_default_continent();
// Whether an active nation's group lies on the continent.
bool key_nation_group_active(const CONTINENT* continent);
// The seven World Cup competitions, and the ten other national-team competitions.
bool key_nation_is_world_cup_comp(const CLUB_COMP* comp);
bool key_nation_is_other_international_comp(const CLUB_COMP* comp);

// ---- Seasons ----
// The season year of the club's group (the current year for no club or a national side).
int key_nation_season_year(const CLUB* club);
// The season text ("2001/2", "2001") of a year (0: the current season) for a club's or a
// competition's group. 1, or 0 (error box) without a buffer or with one below 10 bytes.
int key_nation_season_text(int year, const CLUB* club, char* text, int length);
int key_nation_comp_season_text(int year, const CLUB_COMP* comp, char* text, int length);
// The season dates of the club's group around today; 1 while the season runs (see the cases in
// key_nation_season.cpp). Either output may be null.
int key_nation_club_dates(const CLUB* club, DATE* start, DATE* end);
// The name of the nation's lower division level offered by the league selection; 1 when it has
// one. The text is written when a buffer is given (at least 20 bytes, else error box and 0).
int key_nation_lower_divisions_text(const NATION* nation, char* text, int length);

// ---- Menus ----
// The 34 entry indexes in menu order: the world groups, the continents by name, the nations by
// name (or short name). A shared array that the next call rewrites.
const uint8_t* key_nation_sorted(int short_names);

// A nation menu: the nations shown and the letter at which a long menu is split in two pages.
struct KEY_NATION_MENU {
  char split_letter = 'M';
  const uint8_t* sorted = nullptr;
  int32_t foreground_only = 0;
  uint8_t shown = 0;
  int32_t short_names = 0;
};
void key_nation_menu_init(KEY_NATION_MENU* menu, int foreground_only, const uint8_t* sorted, int short_names);
// 2 pages when more than 16 nations are shown, else 1.
int key_nation_menu_split(const KEY_NATION_MENU* menu);
// "Nations A-<letter>" or "Nations <letter after>-Z"; 0 (error box) for a buffer below 20 bytes.
int key_nation_menu_title(const KEY_NATION_MENU* menu, char* text, int length, int page);
// 1 when the nation's name comes after the split letter (the second page), else 0.
int key_nation_menu_item(const KEY_NATION_MENU* menu, const NATION* nation);
