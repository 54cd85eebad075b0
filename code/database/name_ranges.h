#pragma once
// Where each nation's first and second names lie in the name tables, and random names drawn by
// popularity for invented people, with fallbacks by the nation's language.
//
// The draws come from the runtime generator behind the game's random numbers, in a fixed order:
// with the same seed the same names come out.
#include <cstdint>

struct NATION;
struct NAME_ENTRY;

// A nation's runs of the first- and second-name tables (start -1 and count 0 for none).
struct NATION_NAME_RANGES {
  int32_t first_start;
  int32_t first_count;
  int32_t second_start;
  int32_t second_count;
};

// One record per nation, indexed by nation id; null until built.
extern NATION_NAME_RANGES* db_nation_name_ranges;

// Builds the ranges from the loaded name tables (a nation whose names lie in two runs keeps the
// later). A failed allocation is fatal: the error box, then the program ends.
void database_build_name_ranges();
// Frees the ranges (with the game).
void database_free_name_ranges();

// A first or second name for a person of the nation (or of none). Null only when the table is
// empty.
NAME_ENTRY* nation_random_first_name(const NATION* nation);
NAME_ENTRY* nation_random_second_name(const NATION* nation);
// The quicker draws used to name referees.
NAME_ENTRY* official_random_first_name(const NATION* nation);
NAME_ENTRY* official_random_second_name(const NATION* nation);

// The common-name entry that stands for no common name: the first with an empty text, remembered
// for later calls; a random entry when there is none. Null only when the table is empty.
NAME_ENTRY* database_spare_common_name();
