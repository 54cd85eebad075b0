// The table of competition groups: its preset season dates, the groups that run, creating and
// freeing their competitions, and finding the group of a nation, club, competition or category.
#include "code/comp/key_nation.h"

#include <cstdlib>
#include <initializer_list>

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

KEY_NATION key_nation_table[KEY_NATION_COUNT];
uint8_t key_nation_category_count = 0;
NATION* default_nation = nullptr;

namespace {

bool table_set_up = false;
KEY_NATION_CREATOR creators[KEY_NATION_COUNT];

constexpr int16_t SATURDAY = 5;
constexpr int16_t SUNDAY = 6;
constexpr int16_t ANY_DAY = -1;

// A preset date: day of the month, month 0-11 and the weekday it moves to (-1 none).
struct PRESET_DATE {
  int16_t day;
  uint8_t month;
  int16_t weekday;
};

// A group as the table starts: its nation or continent (named indexes), the season's first and
// last days in the current year, the day the season year turns, whether seasons run across the
// new year, and its cups.
struct KEY_NATION_PRESET {
  const int32_t* nation;
  const int32_t* continent;
  PRESET_DATE start;
  PRESET_DATE end;
  int16_t turn_day;
  int32_t two_year_season;
  const int32_t* main_cup;
  const int32_t* second_cup;
};

using namespace named_index;
constexpr KEY_NATION_PRESET presets[KEY_NATION_COUNT] = {
    {nullptr, nullptr, {1, 6, ANY_DAY}, {1, 6, ANY_DAY}, 0, 1, nullptr, nullptr},       // World Cup
    {nullptr, nullptr, {1, 6, ANY_DAY}, {1, 6, ANY_DAY}, 0, 1, nullptr, nullptr},       // other internationals
    {nullptr, nullptr, {23, 5, ANY_DAY}, {20, 4, ANY_DAY}, 171, 1, nullptr, nullptr},   // world club
    {nullptr, &EUROPE, {23, 5, ANY_DAY}, {20, 4, ANY_DAY}, 171, 1, &EUROPEAN_CHAMPIONS_CUP, nullptr},
    {nullptr, &NORTH_AMERICA, {1, 6, ANY_DAY}, {1, 6, ANY_DAY}, 51, 1, &CONCACAF_CHAMPIONS_CUP, nullptr},
    {nullptr, &SOUTH_AMERICA, {1, 6, ANY_DAY}, {1, 6, ANY_DAY}, 354, 1, &SOUTH_AMERICAN_COPA_LIBERTADORES, nullptr},
    {nullptr, &ASIA, {1, 6, ANY_DAY}, {1, 6, ANY_DAY}, 51, 1, nullptr, nullptr},
    {nullptr, &OCEANIA, {1, 6, ANY_DAY}, {1, 6, ANY_DAY}, 201, 1, nullptr, nullptr},
    {&ARGENTINA, nullptr, {9, 7, ANY_DAY}, {19, 6, ANY_DAY}, 212, 1, nullptr, nullptr},
    {&AUSTRALIA, nullptr, {2, 9, ANY_DAY}, {10, 5, ANY_DAY}, 212, 1, nullptr, nullptr},
    {&BELGIUM, nullptr, {7, 7, SATURDAY}, {1, 5, ANY_DAY}, 170, 1, &BELGIAN_CUP, nullptr},
    {&BRAZIL, nullptr, {18, 0, ANY_DAY}, {14, 11, ANY_DAY}, 0, 0, &BRAZILIAN_CUP, nullptr},
    {&CROATIA, nullptr, {24, 6, SATURDAY}, {28, 4, ANY_DAY}, 170, 1, &CROATIAN_CUP, nullptr},
    {&DENMARK, nullptr, {27, 6, SUNDAY}, {14, 5, ANY_DAY}, 170, 1, &DANISH_CUP, nullptr},
    {&ENGLAND, nullptr, {10, 7, SATURDAY}, {31, 4, ANY_DAY}, 170, 1, &ENGLISH_FA_CUP, &ENGLISH_LEAGUE_CUP},
    {&FINLAND, nullptr, {29, 3, SATURDAY}, {12, 10, ANY_DAY}, 360, 0, &FINNISH_CUP, nullptr},
    {&FRANCE, nullptr, {9, 7, SATURDAY}, {24, 4, ANY_DAY}, 170, 1, &FRENCH_CUP, &FRENCH_LEAGUE_CUP},
    {&GERMANY, nullptr, {29, 6, SATURDAY}, {26, 4, ANY_DAY}, 170, 1, &GERMAN_CUP, nullptr},
    {&GREECE, nullptr, {15, 7, SATURDAY}, {21, 4, ANY_DAY}, 170, 1, &GREEK_CUP, nullptr},
    {&HOLLAND, nullptr, {16, 7, SATURDAY}, {7, 5, ANY_DAY}, 170, 1, &DUTCH_AMSTEL_CUP, nullptr},
    {&REPUBLIC_OF_IRELAND, nullptr, {1, 7, SUNDAY}, {20, 4, SUNDAY}, 170, 1, &IRISH_SENIOR_CHALLENGE_CUP, nullptr},
    {&ITALY, nullptr, {25, 7, SUNDAY}, {8, 5, ANY_DAY}, 170, 1, &ITALIAN_CUP, nullptr},
    {&JAPAN, nullptr, {6, 2, SATURDAY}, {28, 10, ANY_DAY}, 24, 0, nullptr, nullptr},
    {&NORTHERN_IRELAND, nullptr, {12, 7, SATURDAY}, {8, 4, ANY_DAY}, 170, 1, &NORTHERN_IRISH_CUP, nullptr},
    {&NORWAY, nullptr, {12, 3, SUNDAY}, {31, 9, ANY_DAY}, 330, 0, &NORWEGIAN_CUP, nullptr},
    {&POLAND, nullptr, {17, 6, SATURDAY}, {5, 5, ANY_DAY}, 170, 1, &POLISH_FA_CUP, nullptr},
    {&PORTUGAL, nullptr, {25, 7, SUNDAY}, {8, 5, ANY_DAY}, 170, 1, &PORTUGUESE_CUP, nullptr},
    {&RUSSIA, nullptr, {25, 2, SATURDAY}, {12, 10, SUNDAY}, 360, 0, &RUSSIAN_CUP, nullptr},
    {&SCOTLAND, nullptr, {2, 7, SATURDAY}, {24, 4, ANY_DAY}, 170, 1, &SCOTTISH_CUP, nullptr},
    {&SPAIN, nullptr, {1, 8, SUNDAY}, {14, 5, ANY_DAY}, 170, 1, &SPANISH_CUP, nullptr},
    {&SWEDEN, nullptr, {6, 3, SUNDAY}, {26, 9, ANY_DAY}, 360, 0, &SWEDISH_CUP, nullptr},
    {&TURKEY, nullptr, {8, 7, SUNDAY}, {21, 4, ANY_DAY}, 170, 1, &TURKISH_CUP, nullptr},
    {&UNITED_STATES, nullptr, {22, 2, SATURDAY}, {6, 0, ANY_DAY}, 50, 0, nullptr, nullptr},
    {&WALES, nullptr, {19, 7, SATURDAY}, {6, 4, ANY_DAY}, 170, 1, &WELSH_CUP, nullptr},
};

template <class RECORD>
RECORD* record_at(RECORD* table, int32_t count, const int32_t* index) {
  return index && table && *index >= 0 && *index < count ? &table[*index] : nullptr;
}

KEY_NATION_DATE_RULE rule_of(const PRESET_DATE& preset, int16_t year) {
  KEY_NATION_DATE_RULE rule;
  rule.day = preset.day;
  rule.month = preset.month;
  rule.year = year;
  rule.weekday = preset.weekday;
  return rule;
}

DATE date_of(const KEY_NATION_DATE_RULE& rule) {
  return DATE::from_day_month_year(rule.day, rule.month, rule.year, rule.weekday);
}

void set_preset_rules(KEY_NATION& entry, const KEY_NATION_PRESET& preset, int16_t year) {
  entry.start_rule = rule_of(preset.start, year);
  entry.end_rule = rule_of(preset.end, year);
  entry.season_start = date_of(entry.start_rule);
  entry.season_end = date_of(entry.end_rule);
}

void fill_entry(KEY_NATION& entry, const KEY_NATION_PRESET& preset, KEY_NATION_CREATOR creator) {
  entry = KEY_NATION{};
  entry.nation = record_at(db_nations, db_nation_count, preset.nation);
  entry.continent = record_at(db_continents, db_continent_count, preset.continent);
  entry.creator = creator;
  entry.turn_day = preset.turn_day;
  entry.two_year_season = preset.two_year_season;
  entry.main_cup = record_at(db_club_comps, db_comp_count, preset.main_cup);
  entry.second_cup = record_at(db_club_comps, db_comp_count, preset.second_cup);
  // The presets stay in force for groups whose creator does not run; a creator that runs
  // replaces the rules with its own.
  set_preset_rules(entry, preset, current_date.year);
}

bool is_listed(const CLUB_COMP* comp, std::initializer_list<int32_t> ids) {
  if (!comp) return false;
  for (int32_t id : ids)
    if (id >= 0 && comp->id == id) return true;
  return false;
}

bool nation_active(const NATION* nation) { return nation && nation->flags != 0; }

// The first group without a nation whose continent is the one given; -1 when none.
int continental_group(const CONTINENT* continent) {
  for (int i = 0; i < KEY_NATION_COUNT; ++i)
    if (!key_nation_table[i].nation && key_nation_table[i].continent == continent) return i;
  return -1;
}

// The continental club group of a club's nation; 3 when none.
int continental_group_of(const CLUB* club) {
  const int entry = club->nation && club->nation->continent ? continental_group(club->nation->continent) : -1;
  return entry >= 0 ? entry : KEY_NATION_EUROPE;
}

}  // namespace

// ---- The table ----

void key_nation_set_creator(int entry, KEY_NATION_CREATOR creator) {
  if (entry < 0 || entry >= KEY_NATION_COUNT) return;
  creators[entry] = creator;
  if (table_set_up) key_nation_table[entry].creator = creator;
}

int key_nation_setup() {
  if (!db_nations || db_nation_count <= 0) {
    ERROR_REPORT();
    return 0;
  }
  key_nation_free_comps();
  for (int i = 0; i < KEY_NATION_COUNT; ++i) fill_entry(key_nation_table[i], presets[i], creators[i]);
  key_nation_category_count = 0;
  table_set_up = true;
  return 1;
}

void key_nation_preset_rules(int entry, int16_t year) {
  if (entry >= 0 && entry < KEY_NATION_COUNT) set_preset_rules(key_nation_table[entry], presets[entry], year);
}

bool key_nation_is_set_up() { return table_set_up; }

void key_nation_reset() {
  key_nation_free_comps();
  for (KEY_NATION& entry : key_nation_table) entry = KEY_NATION{};
  key_nation_category_count = 0;
  table_set_up = false;
}

bool key_nation_is_active(int entry) {
  if (entry < 0 || entry >= KEY_NATION_COUNT) return false;
  // A nation's group whose nation the database lacks cannot run.
  if (entry >= KEY_NATION_FIRST_NATION) return nation_active(key_nation_table[entry].nation);
  return true;
}

int key_nation_number_categories() {
  key_nation_category_count = 0;
  for (int i = 0; i < KEY_NATION_COUNT; ++i)
    key_nation_table[i].category = key_nation_is_active(i) ? key_nation_category_count++ : 0;
  return 1;
}

int key_nation_create_comps() {
  for (int i = 0; i < KEY_NATION_COUNT; ++i) {
    KEY_NATION& entry = key_nation_table[i];
    if (!key_nation_is_active(i) || !entry.creator) continue;
    if (!entry.creator(&entry)) {
      ERROR_REPORT();
      return 0;
    }
    entry.season_start = date_of(entry.start_rule);
    entry.season_end = date_of(entry.end_rule);
  }
  return 1;
}

bool key_nation_allocate_comps(KEY_NATION* entry, int32_t count) {
  if (!entry || count < 0) return false;
  auto** comps = static_cast<COMP**>(std::calloc(static_cast<size_t>(count ? count : 1), sizeof(COMP*)));
  if (!comps) return false;
  std::free(entry->comps);
  entry->comps = comps;
  entry->comp_count = count;
  return true;
}

void key_nation_free_comps() {
  for (KEY_NATION& entry : key_nation_table) {
    for (int32_t c = 0; entry.comps && c < entry.comp_count; ++c) {
      COMP* comp = entry.comps[c];
      if (!comp) continue;
      // The table of running competitions must not keep a freed object.
      if (comp_table_get(comp->comp_id()) == comp) comp_table_set(comp->comp_id(), nullptr);
      delete comp;
      entry.comps[c] = nullptr;
    }
    std::free(entry.comps);
    entry.comps = nullptr;
    entry.comp_count = 0;
  }
}

int key_nation_save_comps() {
  comp_working_file_failures(true);
  for (KEY_NATION& entry : key_nation_table)
    for (int32_t c = 0; entry.comps && c < entry.comp_count; ++c)
      if (entry.comps[c]) entry.comps[c]->save_to_disk(1);
  return comp_working_file_failures(true) == 0 ? 1 : 0;
}

// ---- Groups ----

int key_nation_find_entry(const NATION* nation) {
  if (!nation) return -1;
  for (int i = KEY_NATION_FIRST_NATION; i < KEY_NATION_COUNT; ++i)
    if (key_nation_table[i].nation == nation) return i;
  return -1;
}

int key_nation_entry_of(const NATION* nation) {
  int entry = key_nation_find_entry(nation);
  return entry >= 0 ? entry : KEY_NATION_NORTH_AMERICA;
}

int key_nation_find_category(int category) {
  for (int i = 0; i < KEY_NATION_COUNT; ++i)
    if (key_nation_is_active(i) && key_nation_table[i].category == category) return i;
  return -1;
}

int key_nation_of_category(int category) {
  int entry = key_nation_find_category(category);
  if (entry >= 0) return entry;
  ERROR_REPORT();
  return KEY_NATION_EUROPE;
}

int key_nation_category_of_nation(const NATION* nation) {
  int entry = key_nation_find_entry(nation);
  return entry >= 0 && key_nation_is_active(entry) ? key_nation_table[entry].category : -1;
}

int key_nation_of_club(const CLUB* club) {
  if (!club) {
    ERROR_REPORT();
    return KEY_NATION_EUROPE;
  }
  bool national_side = club_is_national_side(club);
  if (!national_side && nation_active(club->nation)) {
    int entry = key_nation_find_entry(club->nation);
    if (entry >= 0) return entry;
    ERROR_REPORT();
    return 0;
  }
  if (national_side) return KEY_NATION_INTERNATIONAL;
  return continental_group_of(club);
}

// A club's own nation's group when the nation has one and is active, else its continent's: the
// table is searched once (the daily passes ask this of every contract they offer).
int key_nation_season_group(const CLUB* club) {
  if (!club || club_is_national_side(club)) return -1;
  const int entry = key_nation_find_entry(club->nation);
  return entry >= 0 && nation_active(club->nation) ? entry : continental_group_of(club);
}

int key_nation_of_comp(const CLUB_COMP* comp) {
  if (!comp) {
    ERROR_REPORT();
    return KEY_NATION_EUROPE;
  }
  if (comp->nation) return key_nation_entry_of(comp->nation);
  if (key_nation_is_world_cup_comp(comp)) return KEY_NATION_WORLD_CUP;
  if (key_nation_is_other_international_comp(comp)) return KEY_NATION_INTERNATIONAL;
  if (is_listed(comp, {WORLD_CLUB_CUP, FIFA_CLUB_WORLD_CHAMPIONSHIP})) return KEY_NATION_WORLD_CLUBS;
  int entry = continental_group(comp->continent);
  return entry >= 0 ? entry : KEY_NATION_EUROPE;
}

NATION* key_nation_default_nation() {
  if (default_nation) return default_nation;
  for (const KEY_NATION& entry : key_nation_table)
    if (entry.nation && (entry.nation->flags & 0x2)) return entry.nation;
  return nullptr;
}

CONTINENT* key_nation_default_continent() {
  if (default_nation && default_nation->continent) return default_nation->continent;
  for (const KEY_NATION& entry : key_nation_table)
    if (entry.nation && (entry.nation->flags & 0x2)) return entry.nation->continent;
  return nullptr;
}

bool key_nation_group_active(const CONTINENT* continent) {
  for (int i = KEY_NATION_FIRST_NATION; i < KEY_NATION_COUNT; ++i)
    if (key_nation_is_active(i) && key_nation_table[i].nation->continent == continent) return true;
  return false;
}

bool key_nation_is_world_cup_comp(const CLUB_COMP* comp) {
  return is_listed(comp, {FIFA_WORLD_CUP, WORLD_CUP_AFRICAN_QUALIFYING_SECTION, WORLD_CUP_ASIAN_QUALIFYING_SECTION,
                          WORLD_CUP_CONCACAF_QUALIFYING_SECTION, WORLD_CUP_EUROPEAN_QUALIFYING_SECTION,
                          WORLD_CUP_OCEANIA_QUALIFYING_SECTION, WORLD_CUP_SOUTH_AMERICAN_QUALIFYING_SECTION});
}

bool key_nation_is_other_international_comp(const CLUB_COMP* comp) {
  return is_listed(comp, {FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES, EUROPEAN_FOOTBALL_CHAMPIONSHIP,
                          EUROPEAN_CHAMPIONSHIP_QUALIFYING, AFRICAN_CUP_OF_NATIONS, COPA_AMERICA, _B__INTERNATIONAL,
                          UNDER_21_INTERNATIONAL, OCEANIA_NATIONS_CUP, CONFEDERATIONS_CUP, ASIAN_CUP});
}
