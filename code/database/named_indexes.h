#pragma once
// Named indexes: one int32 per well-known record of the football world (colours, continents,
// nations, competitions, awards, clubs), named by its key and holding the record's position in its
// table, which is also its id, or -1 when the loaded database has no record of that name.
//
// The keys and the record names that set them are listed once in code/database/named_index_list.h.
// They live in the namespace named_index so that keys such as ENGLAND or ARSENAL cannot clash with
// other names of the program: read them as named_index::ENGLAND, or with a using-directive inside
// a function.
//
// Every database load resets all of them to -1 and finds them again (build_named_indexes), so the
// values always describe the tables in memory. The club cut of a new game moves the club indexes
// with their clubs (renumber_named_indexes).
#include <cstdint>

#include "code/database/named_index_list.h"

namespace named_index {
#define KZ_DECLARE_NAMED_INDEX(KEY, REPORTED, ...) extern int32_t KEY;
KZ_COLOUR_INDEXES(KZ_DECLARE_NAMED_INDEX)
KZ_CONTINENT_INDEXES(KZ_DECLARE_NAMED_INDEX)
KZ_NATION_INDEXES(KZ_DECLARE_NAMED_INDEX)
KZ_COMP_INDEXES(KZ_DECLARE_NAMED_INDEX)
KZ_AWARD_INDEXES(KZ_DECLARE_NAMED_INDEX)
KZ_CLUB_INDEXES(KZ_DECLARE_NAMED_INDEX)
#undef KZ_DECLARE_NAMED_INDEX
}  // namespace named_index

// The kinds of named index, in the order their missing indexes are reported.
enum NAMED_INDEX_KIND : uint8_t {
  NAMED_COLOUR,
  NAMED_NATION,
  NAMED_COMP,
  NAMED_CONTINENT,
  NAMED_AWARD,
  NAMED_CLUB,
  NAMED_INDEX_KINDS
};

// Finds every named index in the loaded tables: all are set to -1, then each record's name is
// matched (the English names of eng.lng in the working folder when the tables hold translated
// names), then each reported index still missing is reported. Called as the last step of every
// database load. Seven competition and award indexes end the program when missing while their
// nation's competitions run.
void build_named_indexes();

// Sets every index of the kind whose name list holds `name` to `position`. Names are equal when
// they are equal byte for byte after the ASCII letters A-Z have been turned into a-z. A name that
// no list holds changes nothing.
void index_set_name(NAMED_INDEX_KIND kind, const char* name, int32_t position);
inline void index_set_nation(const char* name, int32_t position) {
  index_set_name(NAMED_NATION, name, position);
}
inline void index_set_comp(const char* name, int32_t position) {
  index_set_name(NAMED_COMP, name, position);
}
inline void index_set_award(const char* name, int32_t position) {
  index_set_name(NAMED_AWARD, name, position);
}
inline void index_set_club(const char* name, int32_t position) {
  index_set_name(NAMED_CLUB, name, position);
}

// Sets every named index of every kind to -1.
void named_indexes_reset();

// Reports one missing index: the diagnostic "Unable to find the %s index" and, for the first
// missing index of a load only, the common error box (index 5773). Every missing key is kept
// (named_indexes_missing) so that one damaged database does not bring a box per index.
void report_missing_index(const char* key);

// Reports every reported index that is still missing, kind by kind in list order (the not-reported
// ones stay -1 silently). A missing index of the fatal table whose nation's competitions run
// (`nation_runs`(nation id) not 0; null: none run) shows its own error box and ends the program.
void named_indexes_report_missing(int (*nation_runs)(int32_t nation));

// A count that moves whenever a named index may have changed: at every reset, name set and
// renumbering. What is worked out from the indexes (the linked pairs of clubs) is kept while it
// stands; code that writes a club index itself (a test) calls named_indexes_changed.
namespace named_index {
extern uint32_t generation;
}  // namespace named_index
inline uint32_t named_indexes_generation() { return named_index::generation; }
inline void named_indexes_changed() { ++named_index::generation; }

// Moves every club index that holds `old_position` to `new_position`: 1 when at least one did,
// 0 when none did (nothing changes). The club cut calls it for every club in table order.
int renumber_named_indexes(int32_t old_position, int32_t new_position);

// The keys reported missing since the last reset, in report order (diagnostics and tests).
int32_t named_indexes_missing_count();
const char* named_indexes_missing(int32_t n);

// The named index of a kind by its key (the key as written in the list), or null for an unknown
// key. For tools, tests and diagnostics; game code reads named_index::KEY directly.
int32_t* named_index_by_key(NAMED_INDEX_KIND kind, const char* key);
// Number of indexes of a kind, and the n-th in list order with its key and reported flag.
int32_t named_index_count(NAMED_INDEX_KIND kind);
int32_t* named_index_at(NAMED_INDEX_KIND kind, int32_t n, const char** key_out,
                        bool* reported_out);
