// The media outlets: reading the outlet file line by line (quoted fields: gender, name, type, the
// place of a local outlet, the nation), picking an outlet for a story and naming it, and the dump.
#include "code/media/pundit_list.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "code/database/db_files.h"
#include "code/database/db_names.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/media/place_index.h"
#include "framework/game_entry.h"
#include "framework/random_draw.h"
#include "framework/utils.h"

PUNDIT_LIST* pundit_list = nullptr;

namespace {

constexpr int LINE_SIZE = 1024;
constexpr int MOST_CANDIDATES = 20;
constexpr int KEYWORD_CHARS = 100;
constexpr int SUNDAY = 6;
constexpr int NATIONAL_DAILY = 1;
constexpr int SUNDAY_NATIONAL = 7;

bool local_type(int type) { return type == 2 || type == 4; }

struct KEYWORD {
  const char* word;
  uint8_t code;
};
constexpr KEYWORD KEYWORDS[] = {{"WEBSITE", 0}, {"NATIONAL_DAILY", 1}, {"LOCAL_DAILY", 2}, {"RADIO", 3},
                                {"LOCAL_RADIO", 4}, {"MAGAZINE", 5}, {"NATIONAL_SUNDAY", 7}};

const char* generic_name(int type) {
  switch (type) {
    case 2: return "local newspaper";
    case 3: return "radio station";
    case 4: return "local radio station";
    case 5: return "football magazine";
    default: return "national newspaper";
  }
}

const char* city_name(int32_t city) { return city >= 0 && city < db_city_count ? db_cities[city].name : nullptr; }
const char* nation_name(int32_t nation) {
  return nation >= 0 && nation < db_nation_count ? db_nations[nation].name : nullptr;
}

void dump_record(std::FILE* out, const PUNDIT_RECORD& r, bool local) {
  const char* city = city_name(r.city);
  const char* nation = nation_name(r.nation);
  const int gender = r.gender, type = r.type, id = r.id;
  if (local) {
    if (city && nation)
      std::fprintf(out, "(Local) Gender %d : Type %d - %d : %s, City: %s, Nation: %s\n", gender, type, id, r.name, city,
                   nation);
    else if (city)
      std::fprintf(out, "(Local) Gender %d : Type %d - %d : %s, City: %s, Nation: None\n", gender, type, id, r.name, city);
    else
      std::fprintf(out, "(Local) Gender %d : Type %d - %d : %s, City: None, Nation: None\n", gender, type, id, r.name);
    return;
  }
  std::fprintf(out, "(National) Gender %d : Type %d - %d : %s, City: %s, Nation: %s\n", gender, type, id, r.name,
               city ? city : "None", nation ? nation : "None");
}

}  // namespace

void pundit_next_field(const char* line, int* from, char* out) {
  out[0] = '\0';
  const int length = static_cast<int>(std::strlen(line));
  int i = *from;
  if (i >= length) {
    *from = length;
    return;
  }
  bool quoted = false;
  int n = 0;
  for (; i < length; ++i) {
    const char c = line[i];
    if (!quoted) {
      if (c == '"') quoted = true;
      continue;
    }
    if (c == '"') break;
    if (n == 0 && (c == ' ' || c == '\r' || c == '\n')) continue;
    if (n == PUNDIT_NAME_CHARS) break;
    out[n++] = c;
  }
  out[n] = '\0';
  // Behind the closing quote (or the first character not taken) and one separator; never past the
  // end of the line.
  const int next = i + 2;
  *from = next < length ? next : length;
}

const char* pundit_file_name(int32_t language) {
  static const char* const NAMES[] = {"pundit.fra", "pundit.ger", "pundit.ita", "pundit.esp", "pundit.dan",
                                      "pundit.hol", "pundit.nor", "pundit.por", "pundit.swe"};
  return language >= 2 && language <= 10 ? NAMES[language - 2] : "pundit.eng";
}

uint8_t PUNDIT_LIST::outlet_type_code(const char* keyword) {
  for (const KEYWORD& k : KEYWORDS)
    if (std::strncmp(keyword, k.word, KEYWORD_CHARS) == 0) return k.code;
  return OUTLET_UNKNOWN;
}

void PUNDIT_LIST::free() {
  national_.clear();
  local_.clear();
  count_ = 0;
}

void PUNDIT_LIST::load(int32_t language) {
  free();
  std::FILE* file = std::fopen(utils_make_path("KZ3_DATA", pundit_file_name(language)), "r");
  if (!file && language <= 1) file = std::fopen(utils_make_path("KZ3_DATA", "pundit.cfg"), "r");
  if (!file) return;
  read(file);
  std::fclose(file);
}

void PUNDIT_LIST::read(std::FILE* file) {
  free();
  char line[LINE_SIZE];
  const PLACE_INDEX places;
  while (parse_line(file, line, LINE_SIZE, places)) {
  }
}

bool PUNDIT_LIST::parse_line(std::FILE* file, char* line, int size, const PLACE_INDEX& places) {
  if (!utils_read_config_line(file, line, static_cast<size_t>(size))) return false;
  char field[PUNDIT_NAME_CHARS + 2];
  int at = 0;
  pundit_next_field(line, &at, field);
  char* end = nullptr;
  const long gender = std::strtol(field, &end, 10);
  if (end == field) return false;
  PUNDIT_RECORD record;
  record.gender = static_cast<uint8_t>(static_cast<int16_t>(gender));
  pundit_next_field(line, &at, record.name);
  pundit_next_field(line, &at, field);
  record.type = outlet_type_code(field);
  if (local_type(record.type)) {
    pundit_next_field(line, &at, field);
    if (!field[0]) return true;
    record.city = places.city_of_place(field);
    if (record.city < 0) return true;
  }
  pundit_next_field(line, &at, field);
  record.nation = field[0] ? places.nation_named(field) : -1;
  if (record.nation < 0) record.nation = places.nation_named("England");
  record.id = count_++;
  (local_type(record.type) ? local_ : national_).push_back(record);
  return true;
}

int32_t PUNDIT_LIST::pick_outlet(const CLUB* club, int type, int32_t nation) const {
  if (type == NATIONAL_DAILY && current_date.weekday() == SUNDAY) type = SUNDAY_NATIONAL;
  const PUNDIT_RECORD* kept[MOST_CANDIDATES];
  int n = 0;
  if (local_type(type)) {
    if (!club || !club->stadium || !club->stadium->city) return -1;
    const int32_t city = club->stadium->city->id;
    for (const PUNDIT_RECORD& r : local_)
      if (r.city == city && n < MOST_CANDIDATES) kept[n++] = &r;
  } else {
    for (const PUNDIT_RECORD& r : national_)
      if (r.type == type && (nation == -1 || r.nation == nation) && n < MOST_CANDIDATES) kept[n++] = &r;
  }
  return n ? kept[utils_random(n)]->id : -1;
}

void PUNDIT_LIST::outlet_name(int type, int32_t id, char* text, int size, uint8_t* gender) const {
  if (gender) *gender = 0;
  if (!text || size < 1) return;
  const std::vector<PUNDIT_RECORD>& list = local_type(type) ? local_ : national_;
  for (const PUNDIT_RECORD& r : list) {
    if (id == -1 || r.id != id) continue;
    std::snprintf(text, static_cast<size_t>(size), "%s", r.name);
    if (gender) *gender = r.gender;
    return;
  }
  std::snprintf(text, static_cast<size_t>(size), "%s", generic_name(type));
}

void PUNDIT_LIST::dump(const char* path) const {
  std::FILE* out = path ? std::fopen(path, "w+") : nullptr;
  if (!out) return;
  std::fputs("Start of media pundit list", out);
  for (const PUNDIT_RECORD& r : local_) dump_record(out, r, true);
  for (const PUNDIT_RECORD& r : national_) dump_record(out, r, false);
  std::fputs("End of Media Pundit list", out);
  std::fclose(out);
}

bool pundit_list_create(const char*) {
  pundit_list_free();
  pundit_list = new (std::nothrow) PUNDIT_LIST;
  if (!pundit_list) return false;
  pundit_list->load(db_name_language);
  if (command_line_has("-media")) pundit_list->dump(utils_make_path("KZ3_TEMP", "media.out"));
  db_pundit_list_reload = [](int32_t language) {
    if (pundit_list) pundit_list->load(language);
  };
  return true;
}

void pundit_list_free() {
  delete pundit_list;
  pundit_list = nullptr;
  db_pundit_list_reload = nullptr;
}
