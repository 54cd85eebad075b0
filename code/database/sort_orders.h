#pragma once
// Sort orders of the database's records, as comparison operations in the shape of the runtime's
// sort (two pointers to elements; negative puts the first before the second), the club order in
// which computer clubs act, and the names of the spoken languages.
//
// Every order is a strict weak ordering, so it may drive std::sort as well as qsort; equal
// elements keep no defined order.
#include <cstdint>
#include <vector>

struct CLUB;
struct COMP_HISTORY;

// The ids of every club (national sides included), sorted by reputation, highest first.
extern std::vector<int32_t> db_club_order;
// With `refill` the order is first rebuilt from the club table in table order; then it is sorted.
void club_sort_ids(bool refill);

// Elements: pointers to CLUB.
int compare_clubs_by_city_coord1(const void* a, const void* b);  // first map coordinate, ascending
int compare_clubs_by_city_coord2(const void* a, const void* b);  // second map coordinate
int compare_clubs_by_reputation(const void* a, const void* b);   // highest first
int compare_clubs_by_short_name(const void* a, const void* b);
// Elements: club ids (int32); a negative id counts as reputation 0.
int compare_club_ids_by_reputation(const void* a, const void* b);
// Elements: pointers to STAFF.
int compare_staff_by_surname(const void* a, const void* b);  // name style 4
int compare_staff_by_name(const void* a, const void* b);     // name style 1
int compare_staff_by_age(const void* a, const void* b);      // oldest first, then style 4
int compare_staff_by_current_reputation(const void* a, const void* b);  // highest first, empty last
// Elements: COMP_HISTORY records. Entries without a competition last; then by competition id;
// for one competition the later season first, entries without a season (-1) after those with one.
int compare_comp_history(const void* a, const void* b);
// The search form of the same order (for bsearch over a table sorted by compare_comp_history): a
// key or entry season of -1 matches any season of its competition.
int compare_comp_history_key(const void* key, const void* entry);

// One entry of the European cup's second group-stage seeding.
struct EUROPEAN_SEED {
  CLUB* club;
  int8_t same_nation_count;  // entries of the 16 (itself included) whose club shares its nation
  int8_t group;              // first-stage group 0-7
  int8_t place;              // 0 group winner, 1 runner-up
};
// Same-nation count highest first, then the nation's reputation level highest first, then
// winners before runners-up.
int compare_european_seeds(const void* a, const void* b);

// The name of a language code 1-64 in the current language ("Unknown" for any other code), in a
// shared buffer that the next call overwrites.
const char* language_name(int code);
