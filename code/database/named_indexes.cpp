// The named indexes of well-known records: found by name in the loaded database, renumbered when a
// record moves, and the missing ones reported.
#include "code/database/named_indexes.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/main.h"
#include "framework/message_box.h"

namespace named_index {
#define KZ_DEFINE_NAMED_INDEX(KEY, REPORTED, ...) int32_t KEY = -1;
KZ_COLOUR_INDEXES(KZ_DEFINE_NAMED_INDEX)
KZ_CONTINENT_INDEXES(KZ_DEFINE_NAMED_INDEX)
KZ_NATION_INDEXES(KZ_DEFINE_NAMED_INDEX)
KZ_COMP_INDEXES(KZ_DEFINE_NAMED_INDEX)
KZ_AWARD_INDEXES(KZ_DEFINE_NAMED_INDEX)
KZ_CLUB_INDEXES(KZ_DEFINE_NAMED_INDEX)
#undef KZ_DEFINE_NAMED_INDEX
uint32_t generation = 1;
}  // namespace named_index

namespace {

struct INDEX_DEF {
  int32_t* value;
  const char* key;
  bool reported;
};

#define KZ_INDEX_DEF(KEY, REPORTED, ...) {&named_index::KEY, #KEY, (REPORTED) != 0},
const INDEX_DEF colour_defs[] = {KZ_COLOUR_INDEXES(KZ_INDEX_DEF)};
const INDEX_DEF nation_defs[] = {KZ_NATION_INDEXES(KZ_INDEX_DEF)};
const INDEX_DEF comp_defs[] = {KZ_COMP_INDEXES(KZ_INDEX_DEF)};
const INDEX_DEF continent_defs[] = {KZ_CONTINENT_INDEXES(KZ_INDEX_DEF)};
const INDEX_DEF award_defs[] = {KZ_AWARD_INDEXES(KZ_INDEX_DEF)};
const INDEX_DEF club_defs[] = {KZ_CLUB_INDEXES(KZ_INDEX_DEF)};
#undef KZ_INDEX_DEF

struct KIND_LIST {
  const INDEX_DEF* defs;
  int32_t count;
};
template <size_t N>
constexpr KIND_LIST kind_list(const INDEX_DEF (&defs)[N]) {
  return {defs, static_cast<int32_t>(N)};
}
// In NAMED_INDEX_KIND order, which is the order of the missing-index reports.
const KIND_LIST kind_lists[NAMED_INDEX_KINDS] = {
    kind_list(colour_defs), kind_list(nation_defs), kind_list(comp_defs),
    kind_list(continent_defs), kind_list(award_defs), kind_list(club_defs),
};

// Indexes whose absence ends the program while their nation's competitions run.
struct FATAL_INDEX {
  const int32_t* value;
  const int32_t* nation;
  int code;
};
#define KZ_FATAL_DEF(KIND, KEY, NATION_KEY, CODE) \
  {&named_index::KEY, &named_index::NATION_KEY, CODE},
const FATAL_INDEX fatal_indexes[] = {KZ_FATAL_INDEXES(KZ_FATAL_DEF)};
#undef KZ_FATAL_DEF

// Names are compared after the ASCII capitals have been turned into small letters; every other
// byte, accented letters included, must be identical.
std::string fold_name(const char* name) {
  std::string folded(name ? name : "");
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

// For each kind, the folded record names that set indexes, each with every index it sets. Built
// once; one look-up per record scanned replaces a scan of every list per name.
using NAME_MAP = std::unordered_map<std::string, std::vector<int32_t*>>;

void add_names(NAME_MAP& map, int32_t* value, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    std::vector<int32_t*>& values = map[fold_name(name)];
    bool known = false;
    for (int32_t* v : values) known = known || v == value;
    if (!known) values.push_back(value);
  }
}

const NAME_MAP& name_map(NAMED_INDEX_KIND kind) {
  static NAME_MAP maps[NAMED_INDEX_KINDS];
  static bool built = false;
  if (!built) {
#define KZ_ADD_NAMES(KEY, REPORTED, ...) add_names(map, &named_index::KEY, {__VA_ARGS__});
    {
      NAME_MAP& map = maps[NAMED_COLOUR];
      KZ_COLOUR_INDEXES(KZ_ADD_NAMES)
    }
    {
      NAME_MAP& map = maps[NAMED_NATION];
      KZ_NATION_INDEXES(KZ_ADD_NAMES)
    }
    {
      NAME_MAP& map = maps[NAMED_COMP];
      KZ_COMP_INDEXES(KZ_ADD_NAMES)
    }
    {
      NAME_MAP& map = maps[NAMED_CONTINENT];
      KZ_CONTINENT_INDEXES(KZ_ADD_NAMES)
    }
    {
      NAME_MAP& map = maps[NAMED_AWARD];
      KZ_AWARD_INDEXES(KZ_ADD_NAMES)
    }
    {
      NAME_MAP& map = maps[NAMED_CLUB];
      KZ_CLUB_INDEXES(KZ_ADD_NAMES)
    }
#undef KZ_ADD_NAMES
    built = true;
  }
  return maps[kind];
}

std::vector<std::string>& missing_keys() {
  static std::vector<std::string> keys;
  return keys;
}

// The last diagnostic text written by the missing-index report.
char missing_index_text[200];

const FATAL_INDEX* fatal_entry(const int32_t* value) {
  for (const FATAL_INDEX& fatal : fatal_indexes) {
    if (fatal.value == value) return &fatal;
  }
  return nullptr;
}

}  // namespace

void index_set_name(NAMED_INDEX_KIND kind, const char* name, int32_t position) {
  if (kind >= NAMED_INDEX_KINDS || !name) return;
  const NAME_MAP& map = name_map(kind);
  auto found = map.find(fold_name(name));
  if (found == map.end()) return;
  for (int32_t* value : found->second) *value = position;
  named_indexes_changed();
}

void named_indexes_reset() {
  for (const KIND_LIST& list : kind_lists) {
    for (int32_t i = 0; i < list.count; ++i) *list.defs[i].value = -1;
  }
  named_indexes_changed();
  missing_keys().clear();
}

void report_missing_index(const char* key) {
  if (!key) key = "";
  std::snprintf(missing_index_text, sizeof(missing_index_text), "Unable to find the %s index",
                key);
  missing_keys().emplace_back(key);
  if (missing_keys().size() == 1) error_report("index.cpp", 5773);
}

int renumber_named_indexes(int32_t old_position, int32_t new_position) {
  if (old_position < 0) return 0;
  int moved = 0;
  for (const INDEX_DEF& def : club_defs) {
    if (*def.value == old_position) {
      *def.value = new_position;
      moved = 1;
    }
  }
  if (moved) named_indexes_changed();
  return moved;
}

int32_t named_indexes_missing_count() { return static_cast<int32_t>(missing_keys().size()); }

const char* named_indexes_missing(int32_t n) {
  if (n < 0 || n >= named_indexes_missing_count()) return nullptr;
  return missing_keys()[static_cast<size_t>(n)].c_str();
}

int32_t* named_index_by_key(NAMED_INDEX_KIND kind, const char* key) {
  if (kind >= NAMED_INDEX_KINDS || !key) return nullptr;
  const KIND_LIST& list = kind_lists[kind];
  for (int32_t i = 0; i < list.count; ++i) {
    if (std::strcmp(list.defs[i].key, key) == 0) return list.defs[i].value;
  }
  return nullptr;
}

int32_t named_index_count(NAMED_INDEX_KIND kind) {
  return kind < NAMED_INDEX_KINDS ? kind_lists[kind].count : 0;
}

int32_t* named_index_at(NAMED_INDEX_KIND kind, int32_t n, const char** key_out,
                        bool* reported_out) {
  if (kind >= NAMED_INDEX_KINDS || n < 0 || n >= kind_lists[kind].count) return nullptr;
  const INDEX_DEF& def = kind_lists[kind].defs[n];
  if (key_out) *key_out = def.key;
  if (reported_out) *reported_out = def.reported;
  return def.value;
}

void named_indexes_report_missing(int (*nation_runs)(int32_t nation)) {
  for (const KIND_LIST& list : kind_lists) {
    for (int32_t i = 0; i < list.count; ++i) {
      const INDEX_DEF& def = list.defs[i];
      if (!def.reported || *def.value >= 0) continue;
      const FATAL_INDEX* fatal = fatal_entry(def.value);
      // A nation that is itself missing runs no competitions here.
      if (fatal && nation_runs && *fatal->nation >= 0 && nation_runs(*fatal->nation)) {
        error_report("index.cpp", fatal->code);
        fatal_exit();
      }
      report_missing_index(def.key);
    }
  }
}
