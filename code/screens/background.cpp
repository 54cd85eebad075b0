// The background pictures: pics.cfg read into its sections, picture files found in the pictures
// folder, and a picture chosen for a record or a kind of screen with the choosers' own generator.
#include "code/screens/background.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <new>

#include "code/database/club_staff.h"
#include "code/database/db_names.h"
#include "code/database/db_tables.h"
#include "code/game/hooks.h"
#include "framework/game_entry.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/scrman.h"
#include "framework/utils.h"
#include "framework/utils_text.h"

namespace {
std::vector<BACKGROUND_ENTRY> sections[background_section_count];

// The names of the sections as pics.cfg writes them, in section order.
constexpr const char* section_names[background_section_count] = {
    "nations", "clubs", "stadiums", "comps", "awards", "staff",
    "training", "boardroom", "trophy", "transfer", "vq"};

// Subfolders of the pictures folder searched after the folder itself.
constexpr const char* picture_subfolders[] = {"stadium", "old"};

// The choosers' own generator (xorshift32), so that no choice draws from the game's sequence.
uint32_t random_state = 0;

uint32_t next_random() {
  if (random_state == 0) random_state = utils_clock() * 2654435761u | 1u;
  random_state ^= random_state << 13;
  random_state ^= random_state >> 17;
  random_state ^= random_state << 5;
  return random_state;
}

// 0 .. n - 1 (n > 0).
size_t pick(size_t n) { return next_random() % n; }

bool verifying() { return command_line_has("-verifypics"); }

void verify_box(const char* text) { gui_message_box("Error", text); }


bool picture_exists(const std::string& path) {
  FILE* file = std::fopen(utils_make_path("KZ3_PICTURES", path.c_str()), "rb");
  if (!file) return false;
  std::fclose(file);
  return true;
}

// The stored path of a picture name: the name itself or in a subfolder, with or without a "_" in
// front; "" when no such file exists.
std::string find_picture(std::string name) {
  // Picture names come from a data file: only plain names inside the pictures folder are looked up.
  if (utils_is_plain_file_name(name.c_str())) {
    for (;;) {
      if (picture_exists(name)) return name;
      for (const char* folder : picture_subfolders) {
        std::string path = std::string(folder) + "/" + name;
        if (picture_exists(path)) return path;
      }
      if (name[0] == '_') break;
      name = "_" + name;
    }
  }
  if (verifying()) {
    char text[400];
    std::snprintf(text, sizeof(text), "setup_background_system() : Picture file \"%s\" not found",
                  name.c_str());
    verify_box(text);
  }
  return "";
}

// Splits the picture list of an entry line into its plain and braced pictures. Blanks are
// ignored; ',' and '}' end a name; '{' ends one too and marks the next name stored as braced.
void read_picture_list(const char* list, BACKGROUND_ENTRY& entry) {
  std::string name;
  bool braced = false;
  auto store = [&] {
    if (name.empty()) return;
    std::string path = find_picture(name);
    if (!path.empty()) (braced ? entry.braced : entry.plain).push_back(path);
    braced = false;
    name.clear();
  };
  for (const char* p = list; *p; ++p) {
    if (*p == ' ' || *p == '\t' || *p == '\r') continue;
    if (*p == '{') {
      braced = true;
      store();
    } else if (*p == ',' || *p == '}') {
      store();
    } else {
      name += *p;
    }
  }
  store();
}

int find_section(const char* line) {
  std::string name;
  for (const char* p = line + 1; *p && *p != ']'; ++p) name += *p;
  for (int i = 0; i < background_section_count; ++i)
    if (utils_compare_text(name.c_str(), section_names[i], 0, 0) == 0) return i;
  return -1;
}

void read_line(const char* line, int& section) {
  if (line[0] == '[') {
    section = find_section(line);
    if (section < 0 && verifying()) verify_box("setup_background_system() : Invalid section found");
    return;
  }
  if (section < 0) {
    if (verifying()) verify_box("setup_background_system() : Subsection found before section");
    return;
  }
  const char* colon = std::strchr(line, ':');
  BACKGROUND_ENTRY entry;
  entry.key.assign(line, colon ? static_cast<size_t>(colon - line) : std::strlen(line));
  if (colon) read_picture_list(colon + 1, entry);
  // An entry none of whose pictures exists is not kept.
  if (!entry.plain.empty() || !entry.braced.empty()) sections[section].push_back(std::move(entry));
}

const std::vector<std::string>& pictures_of(const BACKGROUND_ENTRY& entry, int braced) {
  return braced ? entry.braced : entry.plain;
}

// A picture of the section's entry with the key (the last entry that matches), or of a random
// entry without a key; null when there is none.
const char* lookup(int section, const std::string* key, int braced) {
  const std::vector<BACKGROUND_ENTRY>& entries = sections[section];
  if (entries.empty()) return nullptr;
  const BACKGROUND_ENTRY* entry = nullptr;
  if (!key) {
    entry = &entries[pick(entries.size())];
  } else {
    for (const BACKGROUND_ENTRY& e : entries)
      if (utils_compare_text(e.key.c_str(), key->c_str(), 0, 0) == 0) entry = &e;
  }
  if (!entry) return nullptr;
  const std::vector<std::string>& pictures = pictures_of(*entry, braced);
  return pictures.empty() ? nullptr : pictures[pick(pictures.size())].c_str();
}

bool screen_has_picture() {
  const char* name = screen_manager.screen_name();
  return name[0] && std::strcmp(name, "\\") != 0;
}

void store_picture(const char* path) {
  screen_manager.set_screen_name(utils_make_path("KZ3_PICTURES", path));
}

// The key texts of records of each section.
std::string nation_key(const NATION* n) { return nation_display_name(n); }
std::string club_key(const CLUB* c) { return club_display_name(c); }
std::string stadium_key(const STADIUM* s) { return stadium_display_name(s); }
std::string comp_key(const CLUB_COMP* c) { return comp_display_name(c); }
std::string award_key(const STAFF_COMP* a) { return staff_comp_display_name(a); }

// One record to try: its section and key; no key when the record is missing.
struct CANDIDATE {
  int section;
  bool present;
  std::string key;
};

template <typename RECORD>
CANDIDATE candidate(int section, const RECORD* record, std::string (*key_of)(const RECORD*)) {
  return record ? CANDIDATE{section, true, key_of(record)} : CANDIDATE{section, false, {}};
}

// The common steps of the choosers: the record's own section, then the related records in order,
// then a random picture of the own section, then any random picture.
int choose(const CANDIDATE& own, const std::vector<CANDIDATE>& related, int braced, int strict) {
  if (screen_has_picture()) return 0;
  if (own.present) {
    if (const char* path = lookup(own.section, &own.key, braced)) {
      store_picture(path);
      return 1;
    }
    if (strict) return 0;
    for (const CANDIDATE& c : related) {
      if (!c.present) continue;
      if (const char* path = lookup(c.section, &c.key, braced)) {
        store_picture(path);
        return 1;
      }
    }
  } else if (strict) {
    return 0;
  }
  if (const char* path = lookup(own.section, nullptr, braced))
    store_picture(path);
  else
    background_picture();
  return 1;
}

const char* lookup_record(int section, bool present, const std::string& key, int braced) {
  return lookup(section, present ? &key : nullptr, braced);
}

void run_setup() {
  FILE* file = std::fopen(utils_make_path("KZ3_PICTURES", "pics.cfg"), "rb");
  if (!file) return;
  char line[1024];
  int section = -1;
  while (utils_read_config_line(file, line, sizeof(line))) read_line(line, section);
  std::fclose(file);
}

// Every key text of the records of a section.
std::vector<std::string> record_keys(int section) {
  std::vector<std::string> keys;
  auto add_all = [&keys](auto* table, int32_t count, auto key_of) {
    for (int32_t i = 0; table && i < count; ++i) keys.push_back(key_of(&table[i]));
  };
  switch (section) {
    case background_nations: add_all(db_nations, db_nation_count, nation_key); break;
    case background_clubs: add_all(db_clubs, db_club_count, club_key); break;
    case background_stadiums: add_all(db_stadiums, db_stadium_count, stadium_key); break;
    case background_comps: add_all(db_club_comps, db_comp_count, comp_key); break;
    case background_awards: add_all(db_staff_comps, db_staff_comp_count, award_key); break;
    case background_staff: add_all(db_staff, db_staff_count, background_staff_key); break;
    default: break;
  }
  return keys;
}
}  // namespace

void setup_background_system() {
  try {
    run_setup();
  } catch (const std::bad_alloc&) {
    error_report("background.cpp", 140);
    fatal_exit();
  }
}

void release_background_system() {
  for (auto& section : sections) {
    section.clear();
    section.shrink_to_fit();
  }
}

void verify_background_config() {
  int32_t total = 0, done = 0;
  for (const auto& section : sections) total += static_cast<int32_t>(section.size());
  for (int s = 0; s < background_section_count; ++s) {
    std::vector<std::string> keys = record_keys(s);
    for (const BACKGROUND_ENTRY& entry : sections[s]) {
      screen_manager.show_progress("Verifying Pictures...", done++, total, -1);
      if (s > background_staff) continue;
      bool found = false;
      for (const std::string& key : keys)
        if (utils_compare_text(entry.key.c_str(), key.c_str(), 0, 0) == 0) found = true;
      if (found) continue;
      char text[400];
      std::snprintf(text, sizeof(text), "verify_background_config() : %s \"%s\" not found",
                    section_names[s], entry.key.c_str());
      verify_box(text);
    }
  }
}

void background_enable(int flag) { screen_manager.background_off = flag ? 0 : 1; }

int background_is_enabled() { return screen_manager.background_off ? 0 : 1; }

const char* background_picture() {
  if (screen_has_picture()) return screen_manager.screen_name();
  size_t start = pick(6);
  for (size_t i = 0; i < 6; ++i) {
    size_t section = (start + i) % 6;
    if (section == background_stadiums || sections[section].empty()) continue;
    const BACKGROUND_ENTRY& entry = sections[section][pick(sections[section].size())];
    if (entry.plain.empty()) continue;
    store_picture(entry.plain[pick(entry.plain.size())].c_str());
    return screen_manager.screen_name();
  }
  screen_manager.set_screen_name(":");
  return screen_manager.screen_name();
}

void background_set_default(const char* name) { screen_manager.set_screen_name(name); }

std::string background_staff_key(const STAFF* person) {
  const char* first = person->first_name ? person->first_name->text : "*";
  const char* second = person->second_name ? person->second_name->text : "*";
  char key[200];
  std::snprintf(key, sizeof(key), "%s %s %d/%d/%d", first, second, person->birth_date.day_of_month(),
                person->birth_date.month() + 1, static_cast<int>(person->birth_date.year));
  return key;
}

int background_for_nation(NATION* nation, int braced, int strict) {
  std::vector<CANDIDATE> related;
  if (nation) {
    related.push_back(candidate(background_clubs, nation_national_side(nation), club_key));
    related.push_back(candidate(background_stadiums, nation->national_stadium, stadium_key));
  }
  return choose(candidate(background_nations, nation, nation_key), related, braced, strict);
}

int background_for_club(CLUB* club, int braced, int strict) {
  std::vector<CANDIDATE> related;
  if (club) {
    related.push_back(candidate(background_stadiums, club->stadium, stadium_key));
    related.push_back(candidate(background_stadiums, club->second_stadium, stadium_key));
    related.push_back(candidate(background_comps, club->division, comp_key));
    related.push_back(candidate(background_nations, club->nation, nation_key));
  }
  return choose(candidate(background_clubs, club, club_key), related, braced, strict);
}

int background_for_comp(CLUB_COMP* comp, int braced, int strict) {
  std::vector<CANDIDATE> related;
  if (comp) {
    related.push_back(candidate(background_clubs, game_hooks.comp_history_find(comp, 0), club_key));
    related.push_back(candidate(background_nations, comp->nation, nation_key));
  }
  return choose(candidate(background_comps, comp, comp_key), related, braced, strict);
}

int background_for_award_screen(STAFF_COMP* award, int braced, int strict) {
  std::vector<CANDIDATE> related;
  if (award) related.push_back(candidate(background_nations, award->nation, nation_key));
  return choose(candidate(background_awards, award, award_key), related, braced, strict);
}

int background_for_match_screen(STADIUM* stadium, int braced, int strict) {
  std::vector<CANDIDATE> related;
  if (stadium && stadium->city)
    related.push_back(candidate(background_nations, stadium->city->nation, nation_key));
  return choose(candidate(background_stadiums, stadium, stadium_key), related, braced, strict);
}

int background_for_staff(STAFF* person, int braced, int strict) {
  std::vector<CANDIDATE> related;
  if (person) {
    related.push_back(candidate(background_clubs, person->club, club_key));
    related.push_back(candidate(background_nations, person->nation, nation_key));
  }
  std::string (*key_of)(const STAFF*) = background_staff_key;
  return choose(candidate(background_staff, person, key_of), related, braced, strict);
}

int background_for_section(int section, int strict) {
  if (section < 0 || section >= background_section_count) return 0;
  if (screen_has_picture()) return 0;
  const std::vector<BACKGROUND_ENTRY>& entries = sections[section];
  if (!entries.empty()) {
    const BACKGROUND_ENTRY& entry = entries[pick(entries.size())];
    if (!entry.plain.empty()) {
      store_picture(entry.plain[pick(entry.plain.size())].c_str());
      return 1;
    }
  }
  if (strict) return 0;
  background_picture();
  return 1;
}

const char* background_lookup_nation(NATION* nation, int braced) {
  return lookup_record(background_nations, nation, nation ? nation_key(nation) : "", braced);
}
const char* background_lookup_club(CLUB* club, int braced) {
  return lookup_record(background_clubs, club, club ? club_key(club) : "", braced);
}
const char* background_lookup_stadium(STADIUM* stadium, int braced) {
  return lookup_record(background_stadiums, stadium, stadium ? stadium_key(stadium) : "", braced);
}
const char* background_lookup_comp(CLUB_COMP* comp, int braced) {
  return lookup_record(background_comps, comp, comp ? comp_key(comp) : "", braced);
}
const char* background_lookup_award(STAFF_COMP* award, int braced) {
  return lookup_record(background_awards, award, award ? award_key(award) : "", braced);
}
const char* background_lookup_staff(STAFF* person, int braced) {
  return lookup_record(background_staff, person, person ? background_staff_key(person) : "", braced);
}

const std::vector<BACKGROUND_ENTRY>& background_entries(int section) {
  static const std::vector<BACKGROUND_ENTRY> none;
  return section >= 0 && section < background_section_count ? sections[section] : none;
}

void background_seed_random(uint32_t seed) { random_state = seed; }
