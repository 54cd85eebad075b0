// The player set-up file's parts: the kind keywords, the injury keywords, the quoted tokens and
// the lookup of the person a line names.
#include <cstring>

#include "code/database/db_names.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/player_setup/player_setup.h"

namespace {
constexpr size_t TOKEN_MOST = 99;
constexpr size_t NAME_CHARACTERS = 26;
constexpr size_t CLUB_CHARACTERS = 51;

struct KEYWORD {
  const char* word;
  int value;
};

constexpr KEYWORD KINDS[] = {
    {"INJURY", SETUP_INJURY},
    {"MANAGER_CONF", SETUP_MANAGER_CONF},
    {"INT_RETIREMENT", SETUP_INT_RETIREMENT},
    {"FUTURE_TRANSFER", SETUP_FUTURE_TRANSFER},
    {"LOAN", SETUP_LOAN},
    {"ARSE", SETUP_ARSE},
    {"AWOL", SETUP_AWOL},
    {"GERMAN", SETUP_GERMAN},
    {"NANDROLONE", SETUP_DRUGS},
    {"DRUGS", SETUP_DRUGS},
    {"RETIREMENT", SETUP_RETIREMENT},
    {"COLOURBLIND", SETUP_COLOURBLIND},
    {"FALSE_PASSPORT", SETUP_FALSE_PASSPORT},
    {"MISCONDUCT", SETUP_MISCONDUCT},
    {"PRESET_TACTICS", SETUP_PRESET_TACTICS},
};

// Every injury type that can be preset, each by its own keyword.
constexpr KEYWORD INJURIES[] = {
    {"COLD", 0}, {"FLU", 1}, {"VIRUS", 2}, {"FOOD_POISONING", 3}, {"SERIOUS_VIRAL_INFECTION", 4},
    {"TWISTED_ANKLE", 5}, {"SPRAINED_ANKLE", 6}, {"DAMAGED_FOOT", 7}, {"STUBBED_TOE", 8}, {"DAMAGED_HEEL", 9},
    {"BROKEN_TOE", 10}, {"STRAINED_ANKLE_LIG", 11}, {"DAMAGED_ACHILLES_TEN", 12}, {"TORN_ANKLE_LIG", 13},
    {"BROKEN_ANKLE", 14}, {"BROKEN_FOOT", 15}, {"BRUISED_SHIN", 16}, {"CALF_STRAIN", 17}, {"TORN_CALF_MUSCLE", 18},
    {"GASHED_LEG_1", 19}, {"SHIN_SPLINTS", 20}, {"BROKEN_LEG_1", 21}, {"TWISTED_KNEE", 22},
    {"STRAINED_KNEE_LIG", 23}, {"DAMAGED_KNEE_CAP", 24}, {"DAMAGED_KNEE_CART", 25}, {"TORN_KNEE_LIG", 26},
    {"DAMAGED_CRUCIATE_LIG", 27}, {"PULLED_HAMSTRING", 28}, {"BRUISED_THIGH", 29}, {"THIGH_STRAIN", 30},
    {"TORN_HAMSTRING", 31}, {"DEAD_LEG", 32}, {"GASHED_LEG_2", 33}, {"BROKEN_LEG_2", 34}, {"GROIN_STRAIN", 35},
    {"TORN_GROIN_MUSCLE", 36}, {"HIP_INJURY", 37}, {"BROKEN_PELVIS", 38}, {"BRUISED_RIB", 39},
    {"CHEST_INJURY", 40}, {"BACK_STRAIN", 41}, {"FRACTURED_RIBS", 42}, {"BROKEN_RIBS", 43}, {"SLIPPED_DISC", 44},
    {"DAMAGED_SPINE", 45}, {"STUBBED_FINGER", 46}, {"CUT_HAND", 47}, {"BROKEN_FINGER", 48}, {"BROKEN_HAND", 49},
    {"SPRAINED_WRIST", 50}, {"STRAINED_WRIST", 51}, {"DAMAGED_ELBOW", 52}, {"FRACTURED_WRIST", 53},
    {"GASHED_ARM", 54}, {"FRACTURED_ARM", 55}, {"BROKEN_WRIST", 56}, {"BROKEN_ARM", 57}, {"DAMAGED_SHOULDER", 58},
    {"DISLOCATED_SHOULDER", 59}, {"BROKEN_SHOULDER", 60}, {"STRAINED_NECK", 61}, {"DAMAGED_NECK", 62},
    {"BROKEN_COLLARBONE", 63}, {"BRUISED_HEAD", 64}, {"FACIAL_INJURY", 65}, {"GASHED_HEAD", 66},
    {"BRUISED_JAW", 67}, {"CONCUSSION", 68}, {"BROKEN_NOSE", 69}, {"FRACTURED_JAW", 70}, {"DISLOCATED_JAW", 71},
    {"FRACTURED_CHEEKBONE", 72}, {"BROKEN_CHEEKBONE", 73}, {"BROKEN_JAW", 74}, {"ARTHRITIS", 76},
    {"CHEMOTHERAPY", 80},
};

template <size_t N>
int find(const KEYWORD (&table)[N], const char* word, int none) {
  for (const KEYWORD& k : table)
    if (std::strcmp(k.word, word) == 0) return k.value;
  return none;
}

// An empty token matches anything; a person without the name record matches when `missing` does.
bool name_matches(const NAME_ENTRY* entry, const char* token, bool missing) {
  if (!token[0]) return true;
  if (!entry) return missing;
  return std::strncmp(entry->text, token, NAME_CHARACTERS) == 0;
}

bool names_match(const STAFF& s, const char* first, const char* common, const char* second, bool missing) {
  return name_matches(s.first_name, first, missing) && name_matches(s.second_name, second, missing) &&
         name_matches(s.common_name, common, missing);
}

CLUB* club_named(const char* name) {
  for (int32_t i = 0; i < db_club_count; ++i) {
    const char* display = club_display_name(&db_clubs[i]);
    if (display && std::strncmp(display, name, CLUB_CHARACTERS) == 0) return &db_clubs[i];
  }
  return nullptr;
}
}  // namespace

int player_setup_kind(const char* keyword) { return find(KINDS, keyword, SETUP_UNKNOWN); }

int player_setup_injury_type(const char* keyword) { return find(INJURIES, keyword, -1); }

CLUB* player_setup_club(const char* name) { return name[0] ? club_named(name) : nullptr; }

void player_setup_next_token(const char*& at, char* out) {
  out[0] = '\0';
  const char* open = std::strchr(at, '"');
  if (!open) {
    at += std::strlen(at);
    return;
  }
  const char* c = open + 1;
  while (*c == ' ' || *c == '\t' || *c == '\r') ++c;
  const char* close = std::strchr(c, '"');
  if (!close) {
    at = c + std::strlen(c);
    return;
  }
  const size_t length = static_cast<size_t>(close - c) < TOKEN_MOST ? static_cast<size_t>(close - c) : TOKEN_MOST;
  std::memcpy(out, c, length);
  out[length] = '\0';
  // The closing quote and one separator: quoted tokens need a character between them.
  at = close[1] ? close + 2 : close + 1;
}

STAFF* player_setup_find_staff(const char* first, const char* common, const char* second, const char* club,
                               bool squad) {
  // A line that names nobody matches nobody.
  if (!first[0] && !common[0] && !second[0]) return nullptr;
  if (club[0]) {
    CLUB* c = club_named(club);
    if (!c) return nullptr;
    if (squad)
      for (STAFF* s : c->squad)
        if (s && names_match(*s, first, common, second, false)) return s;
    if (c->manager && names_match(*c->manager, first, common, second, false)) return c->manager;
    return nullptr;
  }
  for (int32_t i = 0; i < db_staff_count; ++i) {
    STAFF& s = db_staff[i];
    if (s.record_state != RECORD_FREE_SPARE && names_match(s, first, common, second, true)) return &s;
  }
  return nullptr;
}
