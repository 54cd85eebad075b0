// The name-language files: reading one into the records' names, reloading them for another
// language, the English names kept beside them, and the display names of records.
#include "code/database/db_names.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "code/database/db_files.h"
#include "code/database/db_progress.h"
#include "code/database/db_tables.h"
#include "framework/byte_swap.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "platform/files.h"

ENGLISH_NAMES* db_english_names = nullptr;
void (*db_pundit_list_reload)(int32_t language) = nullptr;

namespace {

constexpr int32_t HEADER_BYTES = 8 * 4;
constexpr const char* language_files[LANGUAGE_COUNT] = {
    "eng.lng", "eng.lng", "fra.lng", "ger.lng", "ita.lng", "esp.lng",
    "dan.lng", "hol.lng", "nor.lng", "por.lng", "swe.lng"};
constexpr const char* RELOAD_TEXT = "Re-loading Database";

// Set when the overlay could not be built, so that it is tried (and reported) once per database.
bool overlay_failed = false;

template <size_t N>
void end_text(char (&text)[N]) {
  text[N - 1] = 0;
}
void end_texts(LNG_CLUB& r) {
  end_text(r.name);
  end_text(r.short_name);
}
void end_texts(LNG_CONTINENT& r) {
  end_text(r.name);
  end_text(r.abbreviation);
  end_text(r.second_name);
  end_text(r.long_name);
  end_text(r.third_name);
}
void end_texts(LNG_COMP& r) {
  end_text(r.name);
  end_text(r.short_name);
  end_text(r.abbreviation);
}
void end_texts(LNG_NATION& r) {
  end_text(r.name);
  end_text(r.short_name);
  end_text(r.abbreviation);
  end_text(r.nationality);
}
void end_texts(LNG_PLACE& r) { end_text(r.name); }

// Copies a text into a field, at most `limit` characters and never more than the field holds.
template <size_t N>
void copy_text(char (&field)[N], const char* text, size_t limit = N - 1) {
  size_t length = strnlen(text, std::min(limit, N - 1));
  std::memcpy(field, text, length);
  field[length] = 0;
}

template <class RECORD>
void take_table(const std::string& bytes, size_t& at, int32_t count, std::vector<RECORD>& out) {
  out.resize(static_cast<size_t>(count));
  if (out.empty()) return;  // an empty vector's data may be null, which memcpy must not get
  std::memcpy(out.data(), bytes.data() + at, out.size() * sizeof(RECORD));
  at += out.size() * sizeof(RECORD);
  for (RECORD& record : out) end_texts(record);
}

template <class RECORD>
void put_table(std::string& bytes, const std::vector<RECORD>& table) {
  bytes.append(reinterpret_cast<const char*>(table.data()), table.size() * sizeof(RECORD));
}

bool read_whole_file(const std::string& path, std::string& bytes) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  char block[65536];
  size_t n;
  while ((n = std::fread(block, 1, sizeof(block), file)) > 0) bytes.append(block, n);
  bool ok = !std::ferror(file);
  std::fclose(file);
  return ok;
}

std::string working_path(const char* file_name) {
  return utils_make_path("KZ3_TEMP", file_name);  // copied at once: the buffer is shared
}

int32_t club_comp_part() {
  return db_nation_comps ? static_cast<int32_t>(db_nation_comps - db_club_comps) : db_comp_count;
}

// True when the file's tables fit the loaded tables record for record (the clubs may differ).
bool fits_tables(const NAME_LANGUAGE_FILE& f) {
  using C = NAME_LANGUAGE_FILE;
  return f.counts[C::CONTINENTS] == db_continent_count && f.counts[C::NATIONS] == db_nation_count &&
         f.counts[C::CITIES] == db_city_count && f.counts[C::STADIUMS] == db_stadium_count &&
         f.counts[C::AWARDS] == db_staff_comp_count &&
         f.counts[C::NATION_COMPS] == db_nation_comp_count &&
         f.counts[C::CLUB_COMPS] == club_comp_part();
}

// A gender byte left negative (not set) becomes 0.
void settle_gender(int8_t& gender) {
  if (gender < 0) gender = 0;
}

void apply_club(CLUB& club, const LNG_CLUB& r, int32_t language, bool national_side) {
  if (!r.short_name[0] && r.name[0] && std::strcmp(club.short_name, club.name) == 0 &&
      std::strlen(r.name) < sizeof(club.short_name))
    copy_text(club.short_name, r.name);
  if (r.name[0]) copy_text(club.name, r.name);
  club.name_gender = r.name_gender;
  if (r.short_name[0]) {
    copy_text(club.short_name, r.short_name);
    club.short_name_gender = r.short_name_gender;
  } else if (!national_side) {
    bool same_start = club.short_name[0] == club.name[0];
    club.short_name_gender = same_start && r.short_name_gender == -1 ? club.name_gender
                                                                    : r.short_name_gender;
  } else {
    copy_text(club.short_name, club.name, 25);
    club.short_name_gender = club.name_gender;
  }
  if (language == LANGUAGE_SPANISH) {
    if (club.name_gender == -1) club.name_gender = 1;  // 255 as a byte
    if (club.short_name_gender == -1) club.short_name_gender = club.name_gender;
  } else {
    settle_gender(club.name_gender);
    settle_gender(club.short_name_gender);
  }
}

void apply_clubs(const NAME_LANGUAGE_FILE& names, int32_t language) {
  int32_t stored = static_cast<int32_t>(names.clubs.size());
  bool remapped = !db_club_remap.empty();
  int32_t count = remapped ? std::min(db_club_count, static_cast<int32_t>(db_club_remap.size()))
                           : std::min(db_club_count, stored);
  int32_t first_national_side = db_club_count - db_nation_club_count;
  for (int32_t k = 0; k < count; ++k) {
    int32_t record = remapped ? db_club_remap[static_cast<size_t>(k)] : k;
    if (record < 0 || record >= stored) continue;  // the club has no names in this file
    apply_club(db_clubs[k], names.clubs[static_cast<size_t>(record)], language,
               k >= first_national_side);
  }
}

void apply_continent(CONTINENT& c, const LNG_CONTINENT& r) {
  if (r.name[0]) copy_text(c.name, r.name);
  if (r.abbreviation[0]) copy_text(c.abbreviation, r.abbreviation);
  if (r.second_name[0]) copy_text(c.second_name, r.second_name);
  if (r.long_name[0]) copy_text(c.long_name, r.long_name);
  if (r.third_name[0]) copy_text(c.third_name, r.third_name);
  c.name_gender = r.name_gender;
  c.long_name_gender = r.long_name_gender;
  c.third_name_gender = r.third_name_gender;
  settle_gender(c.name_gender);
}

// Name and short name of a competition, nation or award: an empty short name takes the first 25
// characters of the name.
template <class RECORD, class NAMES>
void apply_names(RECORD& record, const NAMES& r) {
  if (r.name[0]) copy_text(record.name, r.name);
  record.name_gender = r.name_gender;
  if (r.short_name[0]) {
    copy_text(record.short_name, r.short_name);
    record.short_name_gender = r.short_name_gender;
  } else {
    copy_text(record.short_name, record.name, 25);
    record.short_name_gender = record.name_gender;
  }
  settle_gender(record.name_gender);
  settle_gender(record.short_name_gender);
}

void apply_comp(CLUB_COMP& comp, const LNG_COMP& r) {
  apply_names(comp, r);
  if (r.abbreviation[0]) copy_text(comp.abbreviation, r.abbreviation);
}

void apply_nation(NATION& nation, const LNG_NATION& r) {
  apply_names(nation, r);
  if (r.abbreviation[0]) copy_text(nation.abbreviation, r.abbreviation);
  if (r.nationality[0]) copy_text(nation.nationality, r.nationality);
}

template <class RECORD>
void apply_place(RECORD& record, const LNG_PLACE& r) {
  if (r.name[0]) copy_text(record.name, r.name);
  record.name_gender = r.name_gender;
  settle_gender(record.name_gender);
}

template <class RECORD, class NAMES, class APPLY>
void apply_table(RECORD* records, const std::vector<NAMES>& names, APPLY apply) {
  for (size_t i = 0; i < names.size(); ++i) apply(records[i], names[i]);
}

// Rewrites the names from the file in the file's table order, one progress step after each.
void apply_file(const NAME_LANGUAGE_FILE& f, int32_t language, int first_step, int total) {
  int step = first_step;
  apply_clubs(f, language);
  db_show_progress(RELOAD_TEXT, ++step, total);
  apply_table(db_continents, f.continents, apply_continent);
  db_show_progress(RELOAD_TEXT, ++step, total);
  apply_table(db_nation_comps, f.nation_comps, apply_comp);
  db_show_progress(RELOAD_TEXT, ++step, total);
  apply_table(db_nations, f.nations, apply_nation);
  db_show_progress(RELOAD_TEXT, ++step, total);
  apply_table(db_stadiums, f.stadiums, apply_place<STADIUM>);
  db_show_progress(RELOAD_TEXT, ++step, total);
  apply_table(db_cities, f.cities, apply_place<CITY>);
  db_show_progress(RELOAD_TEXT, ++step, total);
  apply_table(db_staff_comps, f.awards, apply_names<STAFF_COMP, LNG_AWARD>);
  db_show_progress(RELOAD_TEXT, ++step, total);
  apply_table(db_club_comps, f.club_comps, apply_comp);
  db_show_progress(RELOAD_TEXT, ++step, total);
}

// Reads the working folder's names file; `missing_code` and `damaged_code` report failures.
bool read_names_file(const char* file_name, NAME_LANGUAGE_FILE& names, int missing_code,
                     int damaged_code) {
  std::string path = working_path(file_name);
  if (!utils_file_exists(path.c_str())) {
    error_report("Database.cpp", missing_code);
    return false;
  }
  if (!name_language_file_read(path, names) || !fits_tables(names)) {
    error_report("Database.cpp", damaged_code);
    return false;
  }
  return true;
}

// The overlay while the tables hold a translated set, built on first use; null otherwise.
const ENGLISH_NAMES* overlay() {
  if (db_name_language < LANGUAGE_FRENCH) return nullptr;  // English names, or no database
  if (!db_english_names && !overlay_failed) overlay_failed = !english_names_load();
  return db_english_names;
}

template <class RECORD>
const RECORD* overlay_record(const std::vector<RECORD>& table, int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(table.size())) return nullptr;
  return &table[static_cast<size_t>(index)];
}

// A text of a record in English: its field of the overlay's record of the same id, or its own.
template <class RECORD, size_t N, class NAMES, size_t M>
const char* english_text(const RECORD* record, char (RECORD::*own)[N],
                         std::vector<NAMES> ENGLISH_NAMES::*table, char (NAMES::*english)[M]) {
  if (!record) return "";
  const ENGLISH_NAMES* names = overlay();
  const NAMES* r = names ? overlay_record(names->*table, record->id) : nullptr;
  return r ? r->*english : record->*own;
}

// The club's record of eng.lng (through the remap when there is one), or null.
const LNG_CLUB* english_club(const ENGLISH_NAMES& names, const CLUB& club) {
  int32_t record = club.id;
  if (!db_club_remap.empty()) {
    if (record < 0 || record >= static_cast<int32_t>(db_club_remap.size())) return nullptr;
    record = db_club_remap[static_cast<size_t>(record)];
  }
  return overlay_record(names.clubs, record);
}

}  // namespace

bool name_language_file_read(const std::string& path, NAME_LANGUAGE_FILE& file) {
  file = NAME_LANGUAGE_FILE();
  std::string bytes;
  if (!read_whole_file(path, bytes) || bytes.size() < HEADER_BYTES) return false;
  std::memcpy(file.counts, bytes.data(), HEADER_BYTES);
  if (utils_byte_order_of(bytes.data(), bytes.size()) == BYTE_ORDER_SWAPPED)
    swap_array_32(file.counts, 8);
  using C = NAME_LANGUAGE_FILE;
  const int64_t record_sizes[8] = {sizeof(LNG_CLUB),  sizeof(LNG_CONTINENT), sizeof(LNG_COMP),
                                   sizeof(LNG_NATION), sizeof(LNG_PLACE),    sizeof(LNG_COMP),
                                   sizeof(LNG_PLACE),  sizeof(LNG_AWARD)};
  int64_t needed = HEADER_BYTES;
  for (int i = 0; i < 8; ++i) {
    if (file.counts[i] < 0) return false;
    needed += file.counts[i] * record_sizes[i];
  }
  if (needed > static_cast<int64_t>(bytes.size())) return false;
  size_t at = HEADER_BYTES;
  take_table(bytes, at, file.counts[C::CLUBS], file.clubs);
  take_table(bytes, at, file.counts[C::CONTINENTS], file.continents);
  take_table(bytes, at, file.counts[C::NATION_COMPS], file.nation_comps);
  take_table(bytes, at, file.counts[C::NATIONS], file.nations);
  take_table(bytes, at, file.counts[C::STADIUMS], file.stadiums);
  take_table(bytes, at, file.counts[C::CITIES], file.cities);
  take_table(bytes, at, file.counts[C::AWARDS], file.awards);
  take_table(bytes, at, file.counts[C::CLUB_COMPS], file.club_comps);
  return true;
}

bool name_language_file_write(const std::string& path, const NAME_LANGUAGE_FILE& f) {
  const size_t sizes[8] = {f.clubs.size(),  f.continents.size(), f.nation_comps.size(),
                           f.nations.size(), f.cities.size(),     f.club_comps.size(),
                           f.stadiums.size(), f.awards.size()};
  std::string bytes;
  for (size_t size : sizes) {
    int32_t count = static_cast<int32_t>(size);
    bytes.append(reinterpret_cast<const char*>(&count), sizeof(count));
  }
  put_table(bytes, f.clubs);
  put_table(bytes, f.continents);
  put_table(bytes, f.nation_comps);
  put_table(bytes, f.nations);
  put_table(bytes, f.stadiums);
  put_table(bytes, f.cities);
  put_table(bytes, f.awards);
  put_table(bytes, f.club_comps);
  uint32_t marker = BYTE_ORDER_NATIVE;
  bytes.append(reinterpret_cast<const char*>(&marker), sizeof(marker));
  return platform::write_file_atomically(path, bytes.data(), bytes.size());
}

void name_language_file_from_tables(NAME_LANGUAGE_FILE& f) {
  f = NAME_LANGUAGE_FILE();
  auto names_of = [](const auto& record, auto& out) {
    copy_text(out.name, record.name);
    out.name_gender = record.name_gender;
    copy_text(out.short_name, record.short_name);
    out.short_name_gender = record.short_name_gender;
  };
  for (int32_t i = 0; i < db_club_count; ++i) names_of(db_clubs[i], f.clubs.emplace_back());
  for (int32_t i = 0; i < db_continent_count; ++i) {
    const CONTINENT& c = db_continents[i];
    LNG_CONTINENT& r = f.continents.emplace_back();
    copy_text(r.name, c.name);
    r.name_gender = c.name_gender;
    copy_text(r.abbreviation, c.abbreviation);
    copy_text(r.second_name, c.second_name);
    copy_text(r.long_name, c.long_name);
    r.long_name_gender = c.long_name_gender;
    copy_text(r.third_name, c.third_name);
    r.third_name_gender = c.third_name_gender;
  }
  auto comp_of = [&](const CLUB_COMP& comp, LNG_COMP& r) {
    names_of(comp, r);
    copy_text(r.abbreviation, comp.abbreviation);
  };
  for (int32_t i = 0; i < db_nation_comp_count; ++i)
    comp_of(db_nation_comps[i], f.nation_comps.emplace_back());
  for (int32_t i = 0; i < db_nation_count; ++i) {
    LNG_NATION& r = f.nations.emplace_back();
    names_of(db_nations[i], r);
    copy_text(r.abbreviation, db_nations[i].abbreviation);
    copy_text(r.nationality, db_nations[i].nationality);
  }
  auto place_of = [](const auto& record, LNG_PLACE& r) {
    copy_text(r.name, record.name);
    r.name_gender = record.name_gender;
  };
  for (int32_t i = 0; i < db_stadium_count; ++i) place_of(db_stadiums[i], f.stadiums.emplace_back());
  for (int32_t i = 0; i < db_city_count; ++i) place_of(db_cities[i], f.cities.emplace_back());
  for (int32_t i = 0; i < db_staff_comp_count; ++i)
    names_of(db_staff_comps[i], f.awards.emplace_back());
  for (int32_t i = 0; i < club_comp_part(); ++i) comp_of(db_club_comps[i], f.club_comps.emplace_back());
  using C = NAME_LANGUAGE_FILE;
  f.counts[C::CLUBS] = static_cast<int32_t>(f.clubs.size());
  f.counts[C::CONTINENTS] = static_cast<int32_t>(f.continents.size());
  f.counts[C::NATION_COMPS] = static_cast<int32_t>(f.nation_comps.size());
  f.counts[C::NATIONS] = static_cast<int32_t>(f.nations.size());
  f.counts[C::CITIES] = static_cast<int32_t>(f.cities.size());
  f.counts[C::CLUB_COMPS] = static_cast<int32_t>(f.club_comps.size());
  f.counts[C::STADIUMS] = static_cast<int32_t>(f.stadiums.size());
  f.counts[C::AWARDS] = static_cast<int32_t>(f.awards.size());
}

const char* database_language_file_name(int32_t language) {
  if (language < 0 || language >= LANGUAGE_COUNT) return nullptr;
  return language_files[language];
}

bool database_language_file(int32_t language) {
  const char* name = database_language_file_name(language);
  return name && utils_file_exists(working_path(name).c_str());
}

int32_t database_name_language() { return db_name_language; }

void database_reload_language(int32_t language, int32_t english_pass) {
  if (db_name_language < 0 || language == db_name_language) return;
  bool english = language == LANGUAGE_ENGLISH || language == LANGUAGE_US_ENGLISH;
  const char* file_name = database_language_file_name(language);
  if (english) {
    english_names_free();
  } else {
    database_reload_language(LANGUAGE_ENGLISH, 1);
    if (!file_name) {
      error_report("Database.cpp", 7666);
      file_name = database_language_file_name(LANGUAGE_FRENCH);
    }
  }
  int first_step = english ? 0 : 8;
  int total = english && !english_pass ? 8 : 16;
  if (english) db_show_progress(RELOAD_TEXT, 0, total);
  NAME_LANGUAGE_FILE names;
  if (!read_names_file(file_name, names, 7683, 7715)) return;
  apply_file(names, language, first_step, total);
  db_name_language = language;
  if (db_pundit_list_reload) db_pundit_list_reload(language);
}

bool english_names_load() {
  english_names_free();
  ENGLISH_NAMES names;
  if (!read_names_file(database_language_file_name(LANGUAGE_ENGLISH), names, 19792, 19823))
    return false;
  db_english_names = new ENGLISH_NAMES(std::move(names));
  return true;
}

void english_names_free() {
  delete db_english_names;
  db_english_names = nullptr;
  overlay_failed = false;
}

const char* nation_display_name(const NATION* nation) {
  return english_text(nation, &NATION::name, &ENGLISH_NAMES::nations, &LNG_NATION::name);
}

const char* nation_display_abbreviation(const NATION* nation) {
  return english_text(nation, &NATION::abbreviation, &ENGLISH_NAMES::nations,
                      &LNG_NATION::abbreviation);
}

const char* comp_display_name(const CLUB_COMP* comp) {
  if (!comp) return "";
  const ENGLISH_NAMES* names = overlay();
  if (!names) return comp->name;
  int32_t club_comps = static_cast<int32_t>(names->club_comps.size());
  const LNG_COMP* r = comp->id < club_comps
                          ? overlay_record(names->club_comps, comp->id)
                          : overlay_record(names->nation_comps, comp->id - club_comps);
  return r ? r->name : comp->name;  // the spare competitions keep their own names
}

const char* staff_comp_display_name(const STAFF_COMP* award) {
  return english_text(award, &STAFF_COMP::name, &ENGLISH_NAMES::awards, &LNG_AWARD::name);
}

const char* club_display_name(const CLUB* club) {
  if (!club) return "";
  const ENGLISH_NAMES* names = overlay();
  if (!names) return club->name;
  const LNG_CLUB* r = english_club(*names, *club);
  return r ? r->name : "";
}

const char* club_display_short_name(const CLUB* club) {
  if (!club) return "";
  const ENGLISH_NAMES* names = overlay();
  if (!names) return club->short_name;
  const LNG_CLUB* r = english_club(*names, *club);
  return r ? r->short_name : "";
}

const char* stadium_display_name(const STADIUM* stadium) {
  return english_text(stadium, &STADIUM::name, &ENGLISH_NAMES::stadiums, &LNG_PLACE::name);
}
