// Nation name ranges and random names.
#include "code/database/name_ranges.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <new>

#include "code/database/named_indexes.h"
#include "code/database/db_tables.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/random_peek.h"
#include "framework/utils.h"
#include "platform/system.h"

NATION_NAME_RANGES* db_nation_name_ranges = nullptr;

namespace {

// A nation with more names than this draws from its own range by popularity.
constexpr int32_t OWN_RANGE_NAMES = 100;
constexpr int POPULARITY_DRAWS = 20;
constexpr int PLACE_BITS = 5;
constexpr int PLACES_RANKED = 1 << PLACE_BITS;
constexpr int NATION_DRAWS = 40;
constexpr int32_t WHOLE_TABLE_LIMIT = 32767;

// The popularity of every entry of a name table, copied in table order when the ranges are built:
// a draw by popularity reads this small array, which stays in the cache, in place of entries that
// lie far apart in a large table. It answers only for the table it was copied from; the tables'
// popularities are set when they are loaded and never change while a game runs, and neither do
// the texts of the entries in the nations' ranges. For the draws that pass over initials there is
// a second copy in which an initial reads as NEVER_CHOSEN, so that no draw reads an entry's text.
struct POPULARITY_COPY {
  const NAME_ENTRY* table = nullptr;
  int32_t count = 0;
  int8_t* values = nullptr;
  int8_t* without_initials = nullptr;
};

// Below the least popularity a draw can choose (above -1), so an entry that reads as it is never
// chosen and leaves the best so far as it was.
constexpr int8_t NEVER_CHOSEN = -128;

// A nation with more names than this may lend them to a nation of its language.
constexpr int32_t LENDING_NAMES = 5;
constexpr int LANGUAGE_CODES = 256;

// Whether any nation of each language has names to lend, noted when the ranges are built: a
// nation's language and its names do not change while a game runs. A language none of whose
// nations lends draws its every random nation in vain.
struct LENDING_LANGUAGES {
  bool any[LANGUAGE_CODES] = {};
};

// One of the two name tables with its fields in the range records.
struct NAME_KIND {
  NAME_ENTRY* const& entries;
  const int32_t& count;
  int32_t NATION_NAME_RANGES::*start;
  int32_t NATION_NAME_RANGES::*size;
  bool skip_initials;  // one-letter names and names with a full stop are never chosen by popularity
  POPULARITY_COPY& popularity;
  LENDING_LANGUAGES& lending;
};

POPULARITY_COPY first_popularity, second_popularity;
LENDING_LANGUAGES first_lending, second_lending;

const NAME_KIND FIRST_NAMES = {db_first_names, db_first_name_count,
                               &NATION_NAME_RANGES::first_start, &NATION_NAME_RANGES::first_count,
                               true, first_popularity, first_lending};
const NAME_KIND SECOND_NAMES = {db_second_names, db_second_name_count,
                                &NATION_NAME_RANGES::second_start,
                                &NATION_NAME_RANGES::second_count, false, second_popularity, second_lending};

void free_popularity(POPULARITY_COPY& copy) {
  delete[] copy.values;
  delete[] copy.without_initials;
  copy = POPULARITY_COPY{};
}

bool is_initial(const char* text) {
  return std::strlen(text) == 1 || std::strchr(text, '.') != nullptr;
}

// An entry's popularity as a signed byte, read from the entry; NEVER_CHOSEN for an initial when
// initials are passed over.
int entry_popularity(const NAME_ENTRY& entry, bool skip_initials) {
  if (skip_initials && is_initial(entry.text)) return NEVER_CHOSEN;
  return static_cast<int8_t>(entry.popularity);
}

// Without memory for the copies the draws read the entries themselves.
void copy_popularity(const NAME_KIND& kind) {
  POPULARITY_COPY& copy = kind.popularity;
  free_popularity(copy);
  if (!kind.entries || kind.count <= 0) return;
  const auto count = static_cast<size_t>(kind.count);
  copy.values = new (std::nothrow) int8_t[count];
  copy.without_initials = kind.skip_initials ? new (std::nothrow) int8_t[count] : nullptr;
  if (!copy.values || (kind.skip_initials && !copy.without_initials)) {
    free_popularity(copy);
    return;
  }
  copy.table = kind.entries;
  copy.count = kind.count;
  for (int32_t i = 0; i < kind.count; ++i) {
    copy.values[i] = static_cast<int8_t>(entry_popularity(kind.entries[i], false));
    if (copy.without_initials) copy.without_initials[i] = static_cast<int8_t>(entry_popularity(kind.entries[i], true));
  }
}

bool popularity_check_mode() {
  static const bool on = platform::env_switch_on("KZ_CHECK_NAME_POPULARITY");
  return on;
}

// An entry's popularity as a signed byte (NEVER_CHOSEN for an initial when initials are passed
// over), from the copy when it holds the table. With KZ_CHECK_NAME_POPULARITY set, a copied value
// that differs from the entry's ends the run with an error. Kept out of line, so that the draws'
// loops that ask it stay small.
[[gnu::noinline]] int popularity_at(const NAME_KIND& kind, int32_t index, bool skip_initials) {
  const POPULARITY_COPY& copy = kind.popularity;
  const int8_t* values = skip_initials ? copy.without_initials : copy.values;
  const auto own = [&] { return entry_popularity(kind.entries[index], skip_initials); };
  if (!values || copy.table != kind.entries || index < 0 || index >= copy.count) return own();
  if (popularity_check_mode() && values[index] != own()) {
    error_report_detail(__FILE__, __LINE__, "a copied name popularity differs from its entry's");
    fatal_exit();
  }
  return values[index];
}

bool valid_nation(int32_t nation) { return nation >= 0 && nation < db_nation_count; }

int32_t nation_id(const NATION* nation) {
  return nation && valid_nation(nation->id) ? nation->id : -1;
}

int32_t names_of(const NAME_KIND& kind, int32_t nation) {
  return db_nation_name_ranges && valid_nation(nation) ? db_nation_name_ranges[nation].*kind.size
                                                       : 0;
}

NAME_ENTRY* any_name(const NAME_KIND& kind) {
  int32_t n = kind.count < WHOLE_TABLE_LIMIT ? kind.count : WHOLE_TABLE_LIMIT;
  return &kind.entries[utils_runtime_random(n)];
}

// The index of a random entry of the nation's range.
int32_t index_in_range(const NAME_KIND& kind, int32_t nation) {
  const NATION_NAME_RANGES& range = db_nation_name_ranges[nation];
  return range.*kind.start + utils_runtime_random(range.*kind.size);
}

NAME_ENTRY* name_in_range(const NAME_KIND& kind, int32_t nation) { return &kind.entries[index_in_range(kind, nation)]; }

// Takes the most popular of the draws (offsets from the range's start) over the best so far, as
// `read` gives the popularity of an offset: strictly above it, the first of equals. The offset
// chosen is kept. Each draw is ranked by its popularity and, below that, by its place in the batch
// (the earlier the higher), so that the most popular is the highest rank.
template <class READ>
[[gnu::always_inline]] inline void take_most_popular(const int32_t* draws, int count, READ read, int& best, int32_t& chosen) {
  static_assert(POPULARITY_DRAWS <= PLACES_RANKED, "a draw's place in its batch is ranked in 5 bits");
  if (count <= 0) return;
  int highest = INT_MIN;
#pragma GCC unroll 4
  for (int i = 0; i < count; ++i) highest = std::max(highest, read(draws[i]) * PLACES_RANKED + (PLACES_RANKED - 1 - i));
  const int popularity = highest >> PLACE_BITS;
  if (popularity <= best) return;
  best = popularity;
  chosen = draws[PLACES_RANKED - 1 - (highest & (PLACES_RANKED - 1))];
}

// The most popular of a number of draws from the nation's range (popularity compared as a signed
// byte, strictly above the best so far, initials passed over when asked); the table's first entry
// when no draw qualifies. The draws are taken a batch at a time. When the copy holds the table and
// the whole range, the popularities are read from it directly (the check mode asks popularity_at).
// Built into each of its callers with the draws' loop, as is nation_random_name below: the name
// kind is then known there and its fields are read as the tables themselves.
[[gnu::always_inline]] inline NAME_ENTRY* most_popular_of_draws(const NAME_KIND& kind, int32_t nation, int draws,
                                  bool skip_initials) {
  const NATION_NAME_RANGES& range = db_nation_name_ranges[nation];
  const int32_t start = range.*kind.start;
  const int32_t size = range.*kind.size;
  const POPULARITY_COPY& copy = kind.popularity;
  const int8_t* values = skip_initials ? copy.without_initials : copy.values;
  const bool direct = values && copy.table == kind.entries && !popularity_check_mode() && start >= 0 && size > 0 &&
                      int64_t{start} + size <= copy.count;
  const int8_t* range_values = direct ? values + start : nullptr;
  auto copied = [range_values](int32_t at) { return int{range_values[at]}; };
  auto asked = [&](int32_t at) { return popularity_at(kind, start + at, skip_initials); };
  int32_t chosen = -1;
  int best = -1;
  for (int done = 0; done < draws;) {
    int32_t drawn[POPULARITY_DRAWS];
    const int count = draws - done < POPULARITY_DRAWS ? draws - done : POPULARITY_DRAWS;
    utils_runtime_randoms(size, drawn, count);
    if (direct) take_most_popular(drawn, count, copied, best, chosen);
    else take_most_popular(drawn, count, asked, best, chosen);
    done += count;
  }
  return &kind.entries[chosen >= 0 ? start + chosen : 0];
}

// The nation whose names stand first for a language, or -1.
int32_t lead_nation(int language) {
  using namespace named_index;
  switch (language) {
    case 1: return ALBANIA;
    case 2: return SAUDI_ARABIA;
    case 3: return RUSSIA;
    case 4: return CHINA;
    case 5: return CROATIA;
    case 6: return CZECH_REPUBLIC;
    case 7: return HOLLAND;
    case 8: return ENGLAND;
    case 9: return FINLAND;
    case 10: return FRANCE;
    case 11: return GERMANY;
    case 12: return GREECE;
    case 13: return ISRAEL;
    case 14: return HUNGARY;
    case 15: return ITALY;
    case 16: return JAPAN;
    case 17: return utils_runtime_random(2) == 0 ? SOUTH_KOREA : NORTH_KOREA;
    case 18: return POLAND;
    case 19: return PORTUGAL;
    case 20: return ROMANIA;
    case 21: return RUSSIA;
    case 22: return NORWAY;
    case 23: return CROATIA;
    case 24: return SPAIN;
    case 25: return TURKEY;
    case 26: return BURMA;
    case 27: return MALAYSIA;
    case 28: return IRAN;  // Persian is spoken in Iran
    case 29: return SLOVAKIA;
    case 30: return SWEDEN;
    case 31: return ICELAND;
    case 32: return DENMARK;
    default: return -1;
  }
}

// The nation to draw from when the nation itself has too few names: the lead nation of its
// language when that has enough names, else a random nation of the same language.
int32_t source_nation(const NAME_KIND& kind, int language) {
  if (language >= 1 && language <= 32) {
    int32_t lead = lead_nation(language);
    if (valid_nation(lead)) {
      int32_t x = utils_runtime_random(20);
      if (names_of(kind, lead) >= 15 + x) return lead;
    }
  }
  const bool lends = language >= 0 && language < LANGUAGE_CODES && kind.lending.any[language];
  if (!lends && !popularity_check_mode()) {
    // Every random nation is drawn in vain: the last one drawn is the source.
    utils_runtime_skip(NATION_DRAWS - 1);
    return utils_runtime_random(db_nation_count);
  }
  int32_t source = -1;
  for (int i = 0; i < NATION_DRAWS; ++i) {
    source = utils_runtime_random(db_nation_count);
    if (valid_nation(source) && db_nations[source].main_language == language &&
        names_of(kind, source) > LENDING_NAMES) {
      if (!lends) {
        error_report_detail(__FILE__, __LINE__, "a nation lends names to a language noted as having none to lend");
        fatal_exit();
      }
      break;
    }
  }
  return source;
}

// Notes the languages that have a nation with names to lend.
void note_lending(const NAME_KIND& kind) {
  kind.lending = LENDING_LANGUAGES{};
  for (int32_t nation = 0; nation < db_nation_count; ++nation)
    if (names_of(kind, nation) > LENDING_NAMES) kind.lending.any[db_nations[nation].main_language] = true;
}

[[gnu::always_inline]] inline NAME_ENTRY* nation_random_name(const NAME_KIND& kind, const NATION* nation) {
  if (kind.count <= 0 || !kind.entries) return nullptr;
  int32_t id = nation_id(nation);
  if (id < 0 || !db_nation_name_ranges) return any_name(kind);
  if (names_of(kind, id) > OWN_RANGE_NAMES) {
    return most_popular_of_draws(kind, id, POPULARITY_DRAWS, kind.skip_initials);
  }
  int language = nation->main_language;
  if (language == 0) return any_name(kind);
  int32_t source = source_nation(kind, language);
  if (names_of(kind, source) >= 5) return name_in_range(kind, source);
  return any_name(kind);
}

NAME_ENTRY* official_random_name(const NAME_KIND& kind, const NATION* nation, int32_t more_than) {
  if (kind.count <= 0 || !kind.entries) return nullptr;
  int32_t id = nation_id(nation);
  if (id >= 0 && names_of(kind, id) > more_than) {
    return most_popular_of_draws(kind, id, 3, false);
  }
  return any_name(kind);
}

// Writes a finished run to its nation's record.
void close_run(int32_t nation, int32_t start, int32_t count, const NAME_KIND& kind) {
  if (nation < 0) return;
  db_nation_name_ranges[nation].*kind.start = start;
  db_nation_name_ranges[nation].*kind.size = count;
}

void build_ranges(const NAME_KIND& kind) {
  int32_t nation = -1, start = -1, count = 0;
  for (int32_t i = 0; i < kind.count; ++i) {
    int32_t entry_nation = kind.entries[i].nation;
    if (!valid_nation(entry_nation)) continue;
    if (entry_nation == nation) {
      ++count;
      continue;
    }
    close_run(nation, start, count, kind);
    nation = entry_nation;
    start = i;
    count = 1;
  }
  close_run(nation, start, count, kind);
}

// The remembered blank common name, kept for the life of the process.
int32_t spare_common_name = -1;

bool is_blank_common_name(int32_t index) {
  return index >= 0 && index < db_common_name_count && db_common_names[index].text[0] == 0;
}

}  // namespace

void database_build_name_ranges() {
  database_free_name_ranges();
  int32_t nations = db_nation_count > 0 ? db_nation_count : 0;
  db_nation_name_ranges = new (std::nothrow) NATION_NAME_RANGES[nations > 0 ? nations : 1];
  if (!db_nation_name_ranges) {
    ERROR_REPORT();
    fatal_exit();
  }
  for (int32_t i = 0; i < nations; ++i) db_nation_name_ranges[i] = {-1, 0, -1, 0};
  build_ranges(SECOND_NAMES);
  build_ranges(FIRST_NAMES);
  note_lending(SECOND_NAMES);
  note_lending(FIRST_NAMES);
  copy_popularity(SECOND_NAMES);
  copy_popularity(FIRST_NAMES);
}

void database_free_name_ranges() {
  delete[] db_nation_name_ranges;
  db_nation_name_ranges = nullptr;
  free_popularity(first_popularity);
  free_popularity(second_popularity);
  first_lending = second_lending = LENDING_LANGUAGES{};
}

NAME_ENTRY* nation_random_first_name(const NATION* nation) {
  return nation_random_name(FIRST_NAMES, nation);
}

NAME_ENTRY* nation_random_second_name(const NATION* nation) {
  return nation_random_name(SECOND_NAMES, nation);
}

NAME_ENTRY* official_random_first_name(const NATION* nation) {
  return official_random_name(FIRST_NAMES, nation, 15);
}

NAME_ENTRY* official_random_second_name(const NATION* nation) {
  return official_random_name(SECOND_NAMES, nation, 10);
}

NAME_ENTRY* database_spare_common_name() {
  if (db_common_name_count <= 0 || !db_common_names) return nullptr;
  // The remembered entry is trusted only while it is still a blank entry of the loaded table.
  if (is_blank_common_name(spare_common_name)) return &db_common_names[spare_common_name];
  for (int32_t i = 0; i < db_common_name_count; ++i) {
    if (is_blank_common_name(i)) {
      spare_common_name = i;
      return &db_common_names[i];
    }
  }
  return &db_common_names[utils_random(db_common_name_count)];
}
