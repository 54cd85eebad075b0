// Building the referees of a new game: every database referee made sound (a nation, a
// reputation, abilities, attributes and a birth date in range), the best few of each nation kept,
// a range per league division with enough referees for its matches (new ones invented where a
// nation has too few), and each nation's range split among its divisions, the least reputable
// division first.
#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/friendly.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/name_ranges.h"
#include "code/officials/officials_manager.h"
#include "framework/date.h"
#include "framework/utils.h"

namespace {

// Raw attribute byte 1..7 of a referee (1 at byte 36, 2 strictness at 37, 3-7 at 38-42).
uint8_t& attribute_byte(OFFICIAL& o, int number) {
  if (number == 1) return o.field_36;
  if (number == 2) return o.ability;
  return o.field_38[number - 3];
}

int32_t nation_of(const OFFICIAL& o) {
  return o.nation && o.nation->id >= 0 && o.nation->id < db_nation_count ? o.nation->id : -1;
}

// The nation's reputation as the referees read it: the low byte of its level.
int nation_reputation(const NATION* n) { return n ? n->reputation_level & 0xFF : 0; }

NATION* nation_of_name(const NAME_ENTRY* name) {
  return name && name->nation >= 0 && name->nation < db_nation_count ? &db_nations[name->nation] : nullptr;
}

bool outside(int value, int low, int high) { return value < low || value > high; }

// rand(n) + c drawn for an attribute by the referee's current ability A: the first band whose
// top A does not pass.
struct ATTRIBUTE_BAND {
  int16_t top;  // highest A of the band
  int8_t n;
  int8_t c;
};
struct ATTRIBUTE_RULE {
  ATTRIBUTE_BAND bands[3];
};
constexpr int16_t ANY = 32767;
constexpr ATTRIBUTE_RULE ATTRIBUTE_RULES[6] = {
    {{{100, 10, 5}, {ANY, 12, 7}, {ANY, 12, 7}}},
    {{{80, 10, 5}, {120, 15, 5}, {ANY, 14, 7}}},
    {{{80, 10, 5}, {120, 15, 5}, {ANY, 11, 10}}},
    {{{80, 20, 1}, {ANY, 15, 6}, {ANY, 15, 6}}},
    {{{80, 10, 7}, {120, 15, 5}, {ANY, 10, 11}}},
    {{{80, 15, 6}, {120, 14, 7}, {ANY, 13, 8}}},
};

int drawn_attribute(int number, int ability) {
  if (number == 7) {
    const bool rare = utils_random(100) == 0;
    return utils_random(10) + (rare ? 5 : 11);
  }
  for (const ATTRIBUTE_BAND& b : ATTRIBUTE_RULES[number - 1].bands)
    if (ability <= b.top) return utils_random(b.n) + b.c;
  return 10;
}

// A reputation or ability outside 1..200 drawn afresh: rand(80) + 1 + scale x the nation's.
int16_t drawn_level(const NATION* n, int scale) {
  return static_cast<int16_t>(utils_random(80) + 1 + (n ? scale * nation_reputation(n) : 0));
}

void normalise(OFFICIAL& o) {
  if (!o.nation) o.nation = nation_of_name(o.first_name);
  if (!o.nation) o.nation = nation_of_name(o.second_name);
  if (!o.nation && db_nation_count > 0) o.nation = &db_nations[utils_random(db_nation_count)];
  if (outside(o.field_34, 1, 200)) o.field_34 = drawn_level(o.nation, 1);
  if (outside(o.field_30, 1, 200)) o.field_30 = drawn_level(o.nation, 4);
  if (outside(o.field_32, 1, 200)) o.field_32 = std::max(drawn_level(o.nation, 4), o.field_30);
  for (int a = 1; a <= 7; ++a) {
    uint8_t& value = attribute_byte(o, a);
    if (outside(value, 1, 20)) value = static_cast<uint8_t>(drawn_attribute(a, o.field_30));
  }
  if (o.birth_date.year < 1910) {
    // The year is drawn before the day.
    const int year = 1960 + utils_random(10);
    o.birth_date = DATE::from_day_of_year(static_cast<int16_t>(utils_random(300) + 1), year);
  }
}

// The order in which a nation's referees are kept: concentration and reputation.
int16_t sort_key(const OFFICIAL& o) { return static_cast<int16_t>(o.field_38[2] * 50 + o.field_34); }

bool officials_compare_descending(const OFFICIAL& a, const OFFICIAL& b) {
  if (nation_of(a) != nation_of(b)) return nation_of(a) < nation_of(b);
  if (sort_key(a) != sort_key(b)) return sort_key(a) > sort_key(b);
  return a.id > b.id;
}

bool officials_compare_ascending(const OFFICIAL& a, const OFFICIAL& b) {
  if (nation_of(a) != nation_of(b)) return nation_of(a) < nation_of(b);
  if (sort_key(a) != sort_key(b)) return sort_key(a) < sort_key(b);
  return a.id < b.id;
}

// The best of each nation in the descending order, the rest dropped (and those without a nation).
std::vector<OFFICIAL> kept_officials() {
  std::vector<OFFICIAL> all(db_officials, db_officials + db_official_count);
  for (OFFICIAL& o : all) normalise(o);
  std::stable_sort(all.begin(), all.end(), officials_compare_descending);
  std::vector<OFFICIAL> kept;
  int32_t nation = -2;
  int taken = 0;
  for (const OFFICIAL& o : all) {
    const int32_t n = nation_of(o);
    if (n < 0) continue;
    if (n != nation) nation = n, taken = 0;
    const int limit = db_nations[n].flags ? OFFICIALS_KEPT_SELECTED : OFFICIALS_KEPT;
    if (taken++ < limit) kept.push_back(o);
  }
  return kept;
}

// An invented referee of the nation.
OFFICIAL invented_official(NATION* nation, int32_t id) {
  OFFICIAL o{};
  o.id = id;
  o.first_name = official_random_first_name(nation);
  o.second_name = official_random_second_name(nation);
  o.nation = nation;
  o.city = nullptr;
  o.field_34 = static_cast<int16_t>(utils_random(80) + 1);
  o.field_30 = static_cast<int16_t>(utils_random(80) + 40);
  o.field_32 = static_cast<int16_t>(utils_random(80) + 40);
  for (int a = 1; a <= 3; ++a) attribute_byte(o, a) = static_cast<uint8_t>(utils_random(10) + 5);
  for (int a = 4; a <= 7; ++a) attribute_byte(o, a) = static_cast<uint8_t>(utils_random(10) + 7);
  const int year = 1960 + utils_random(10);
  o.birth_date = DATE::from_day_of_year(static_cast<int16_t>(utils_random(300) + 1), year);
  return o;
}

void fresh_nation(OFFICIALS_NATION& n, int32_t id) {
  n = OFFICIALS_NATION{};
  n.nation_id = id;
  n.first = OFFICIALS_UNSET;
  for (OFFICIALS_COMP_RANGE& r : n.divisions) r = {OFFICIALS_UNSET, 0, 0, -1};
}

// Every running club division (friendlies aside) gets a range in its nation's entry.
void add_divisions(OFFICIALS_NATION* nations) {
  for (int32_t id = 0; id < db_comp_count; ++id) {
    const COMP* comp = comp_table_get(id);
    const CLUB_COMP* record = &db_club_comps[id];
    if (!comp || !comp_is_club_division(id) || FRIENDLY::is_friendly_comp(record) || !record->nation) continue;
    const int32_t nation = record->nation->id;
    if (nation < 0 || nation >= db_nation_count) continue;
    OFFICIALS_NATION& n = nations[nation];
    if (n.division_count >= OFFICIALS_MAX_DIVISIONS) continue;
    const int32_t need = comp->team_count / 2 + 10;
    n.divisions[n.division_count++] = {OFFICIALS_UNSET, 0, need, id};
    if (need > n.need) n.need = need;  // the record is packed: no reference to its field
  }
}

// How many referees the nation must have, inventing the missing ones.
void complete_nation(OFFICIALS_NATION& n, std::vector<OFFICIAL>& table) {
  NATION& nation = db_nations[n.nation_id];
  if (n.division_count > 0) n.need *= n.division_count;
  if (!nation.continent) return;
  int32_t wanted = 0;
  if (n.division_count > 0) {
    if (n.count >= n.need) return;
    wanted = n.need - n.count;
    n.count = n.need;
  } else {
    if (n.count >= 5) return;
    if (nation_reputation(&nation) == 0) nation.reputation_level = static_cast<int16_t>((nation.reputation_level & ~0xFF) | 1);
    wanted = std::min(nation_reputation(&nation), 5);
    n.count = wanted;
  }
  for (int32_t i = 0; i < wanted; ++i) table.push_back(invented_official(&nation, static_cast<int32_t>(table.size())));
}

// Divisions by reputation, least first; a range without a competition last.
int division_reputation(const OFFICIALS_COMP_RANGE& r) {
  return r.comp_id >= 0 && r.comp_id < db_comp_count ? db_club_comps[r.comp_id].reputation : 0;
}
bool officials_compare_comps(const OFFICIALS_COMP_RANGE& a, const OFFICIALS_COMP_RANGE& b) {
  const bool a_valid = a.comp_id >= 0 && a.comp_id < db_comp_count;
  const bool b_valid = b.comp_id >= 0 && b.comp_id < db_comp_count;
  if (a_valid != b_valid) return a_valid;
  if (!a_valid) return false;
  if (division_reputation(a) != division_reputation(b)) return division_reputation(a) < division_reputation(b);
  return a.comp_id < b.comp_id;
}

void split_divisions(OFFICIALS_NATION& n) {
  const int d = n.division_count;
  if (d <= 0) return;
  std::sort(n.divisions, n.divisions + d, officials_compare_comps);
  for (int g = 0; g < d; ++g) {
    n.divisions[g].count = n.count / d;
    n.divisions[g].first = n.first + static_cast<int32_t>(int64_t{g} * n.count / d);
  }
}

// The table in its new order replaces the database's; ids become indexes.
bool replace_table(const std::vector<OFFICIAL>& table) {
  auto* fresh = new (std::nothrow) OFFICIAL[table.size() ? table.size() : 1]();
  if (!fresh) return false;
  std::copy(table.begin(), table.end(), fresh);
  for (size_t i = 0; i < table.size(); ++i) fresh[i].id = static_cast<int32_t>(i);
  delete[] db_officials;
  db_officials = fresh;
  db_official_count = static_cast<int32_t>(table.size());
  return true;
}

}  // namespace

bool OFFICIALS_MANAGER::build_ranges() {
  try {
    std::vector<OFFICIAL> table = kept_officials();
    std::vector<OFFICIALS_NATION> nations(static_cast<size_t>(std::max(db_nation_count, 0)));
    for (size_t i = 0; i < nations.size(); ++i) fresh_nation(nations[i], static_cast<int32_t>(i));
    add_divisions(nations.data());
    for (const OFFICIAL& o : table) ++nations[static_cast<size_t>(nation_of(o))].count;
    for (OFFICIALS_NATION& n : nations) complete_nation(n, table);
    std::stable_sort(table.begin(), table.end(), officials_compare_ascending);
    if (!replace_table(table)) return false;
    for (int32_t i = db_official_count - 1; i >= 0; --i) nations[static_cast<size_t>(nation_of(db_officials[i]))].first = i;
    for (OFFICIALS_NATION& n : nations) split_divisions(n);
    if (!allocate(db_official_count, static_cast<int32_t>(nations.size()))) return false;
    std::copy(nations.begin(), nations.end(), nations_.get());
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}
