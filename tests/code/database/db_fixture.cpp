// The database tests' small hand-built world: every table filled and linked, written as a database
// folder with the game's own writers, and rewritten in the version-one layouts.
#include "tests/code/database/db_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <vector>

#include "code/database/db_link.h"
#include "code/database/db_stream.h"
#include "tests/support/test_env.h"

namespace test {
namespace {

template <size_t N>
void set_text(char (&field)[N], const std::string& text) {
  size_t length = std::min(text.size(), N - 1);
  std::memcpy(field, text.data(), length);
  std::memset(field + length, 0, N - length);
}

void fill_names(NAME_ENTRY* names, int count, const char* const* texts) {
  for (int i = 0; i < count; ++i) {
    set_text(names[i].text, texts[i]);
    names[i].id = i;
    names[i].nation = i % SMALL_NATIONS;
    names[i].popularity = static_cast<uint8_t>(10 + i);
  }
}

void build_places() {
  const char* continents[] = {"Europe", "South America"};
  for (int i = 0; i < SMALL_CONTINENTS; ++i) {
    CONTINENT& c = db_continents[i];
    c.id = i;
    set_text(c.name, continents[i]);
    set_text(c.abbreviation, i ? "SAM" : "EUR");
    set_text(c.long_name, continents[i]);
    c.third_name_gender = 2;
  }
  const char* colours[] = {"Red", "Blue", "White", "Black"};
  for (int i = 0; i < db_colour_count; ++i) {
    db_colours[i].id = i;
    set_text(db_colours[i].name, colours[i]);
    db_colours[i].red = static_cast<uint8_t>(60 * i);
  }
  const char* nations[] = {"Ardania", "Belmar", "Corvada"};
  for (int i = 0; i < SMALL_NATIONS; ++i) {
    NATION& n = db_nations[i];
    n.id = i;
    set_text(n.name, nations[i]);
    set_text(n.short_name, nations[i]);
    set_text(n.abbreviation, i == 0 ? "ARD" : i == 1 ? "BEL" : "COR");
    set_text(n.nationality, i == 0 ? "Ardanian" : i == 1 ? "Belmarese" : "Corvadan");
    n.continent = &db_continents[i == 2 ? 1 : 0];
    n.capital = &db_cities[i];
    n.national_stadium = &db_stadiums[i];
    n.colours[0] = &db_colours[i];
    n.colours[1] = &db_colours[i + 1];
    n.rival_nations[0] = &db_nations[(i + 1) % SMALL_NATIONS];
    n.ratings[5] = 1.5 * i;
    n.reputation_level = static_cast<int16_t>(1000 + i);
    n.field_224[47] = 0xAB;
    CITY& c = db_cities[i];
    c.id = i;
    set_text(c.name, i == 0 ? "Ardenburg" : i == 1 ? "Belport" : "Corva");
    c.nation = &db_nations[i];
    c.coord1 = 10.25 * i;
    STADIUM& s = db_stadiums[i];
    s.id = i;
    set_text(s.name, i == 0 ? "Ardenburg Park" : i == 1 ? "Belport Road" : "Corva Arena");
    s.city = &db_cities[i];
    s.capacity = 20000 + i;
    s.nearby_stadium = &db_stadiums[(i + 1) % SMALL_NATIONS];
  }
}

void build_competitions(int spare_comps) {
  const char* comps[] = {"Ardanian League", "Belmarese Cup", "World Cup"};
  for (int i = 0; i < db_comp_count; ++i) {
    CLUB_COMP& c = db_club_comps[i];
    c.id = i;
    if (i >= db_comp_count - spare_comps) continue;  // spare records: id only
    set_text(c.name, comps[i]);
    set_text(c.short_name, comps[i]);
    c.nation = i < SMALL_CLUB_COMPS ? &db_nations[i] : nullptr;
    c.continent = i < SMALL_CLUB_COMPS ? nullptr : &db_continents[0];
    c.colour1 = &db_colours[i];
    c.reputation = static_cast<int16_t>(15 - i);
  }
  for (int i = 0; i < db_staff_comp_count; ++i) {
    STAFF_COMP& a = db_staff_comps[i];
    a.id = i;
    set_text(a.name, i ? "Golden Boot" : "Player of the Year");
    a.nation = &db_nations[i];
    a.colour2 = &db_colours[3];
  }
  for (int i = 0; i < db_club_comp_history_count; ++i) {
    COMP_HISTORY& h = db_club_comp_history[i];
    bool nation_part = &h >= db_nation_comp_history;
    h.id = i;
    h.comp = nation_part ? db_nation_comps : &db_club_comps[i];
    h.season = static_cast<int16_t>(1999 + i);
    CLUB* sides = nation_part ? db_nation_clubs : db_clubs;
    h.first_placed = &sides[0];
    h.second_placed = &sides[1];
    h.fourth_placed = nullptr;
  }
  for (int i = 0; i < db_staff_comp_history_count; ++i) {
    db_staff_comp_history[i].id = i;
    db_staff_comp_history[i].field_4[0] = static_cast<uint8_t>(i + 1);
  }
}

void build_clubs() {
  const char* clubs[] = {"Ardenburg United", "Ardenburg Rovers", "Belport City", "Corva FC"};
  for (int i = 0; i < db_club_count; ++i) {
    CLUB& c = db_clubs[i];
    c.id = i;
    c.reputation = static_cast<int16_t>(2000 + 100 * i);
    c.continental_comp = -1;
    c.kit1_fore = &db_colours[i % 4];
    c.kit1_back = &db_colours[(i + 1) % 4];
    if (i >= SMALL_CLUBS) {  // the national sides, main sides first
      int nation = (i - SMALL_CLUBS) % SMALL_NATIONS;
      bool second = i - SMALL_CLUBS >= SMALL_NATIONS;
      set_text(c.name, std::string(db_nations[nation].name) + (second ? " Under 21" : ""));
      set_text(c.short_name, c.name);
      c.nation = &db_nations[nation];
      continue;
    }
    set_text(c.name, clubs[i]);
    set_text(c.short_name, clubs[i]);
    c.nation = &db_nations[i < 2 ? 0 : i - 1];
    c.division = &db_club_comps[i % SMALL_CLUB_COMPS];
    c.last_division = c.division;
    c.regional_division = nullptr;
    c.stadium = &db_stadiums[c.nation->id];
    c.owns_stadium = i != 1;
    c.attendance = 5000 + i;
    c.rival_clubs[0] = &db_clubs[(i + 1) % SMALL_CLUBS];
    c.field_560[3] = 77 + i;
    c.linked_club_flag = static_cast<uint8_t>(i == 1);
  }
  // People at the first club: three players, a player-manager, a manager and a chairman.
  CLUB& club = db_clubs[0];
  for (int i = 0; i < 4; ++i) club.squad[i] = &db_staff[i];
  club.selected[0] = &db_staff[0];
  club.manager = &db_staff[4];
  club.assistant_manager = &db_staff[3];
  club.chairman = &db_staff[5];
  club.favoured_staff[2] = &db_staff[1];
}

void build_people() {
  const char* first[] = {"Alvo", "Bren", "Caro", "Dino", "Emil"};
  const char* second[] = {"Marrow", "Tessel", "Quill", "Vantor", "Oakes"};
  const char* common[] = {"", "Zeca", "Pipo"};
  fill_names(db_first_names, db_first_name_count, first);
  fill_names(db_second_names, db_second_name_count, second);
  fill_names(db_common_names, db_common_name_count, common);
  for (int i = 0; i < SMALL_STAFF; ++i) {
    STAFF& s = db_staff[i];
    s.id = i;
    s.first_name = &db_first_names[i % db_first_name_count];
    s.second_name = &db_second_names[(i + 2) % db_second_name_count];
    s.common_name = &db_common_names[i == 2 ? 1 : 0];
    s.birth_date = DATE::from_day_of_year(static_cast<int16_t>(10 * i), 1970 + i);
    s.age = static_cast<int16_t>(1970 + i);
    s.nation = &db_nations[i % SMALL_NATIONS];
    s.club = &db_clubs[0];
    s.club_job = i < 3 ? JOB_PLAYER : i == 3 ? JOB_PLAYER_MANAGER : i == 4 ? JOB_MANAGER : JOB_CHAIRMAN;
    s.wage = 1000 * (i + 1);
    s.determination = static_cast<uint8_t>(5 + i);
    s.record_state = i < 3 ? RECORD_PLAYER : i == 3 ? RECORD_BOTH : RECORD_NON_PLAYER;
    s.player = i < SMALL_PLAYERS ? &db_players[i] : nullptr;
    s.non_player = i >= 3 ? &db_non_players[i - 3] : nullptr;
    s.preferences = &db_staff_preferences[i];
    STAFF_PREFERENCES& p = db_staff_preferences[i];
    p.id = i;
    p.favoured_clubs[0] = &db_clubs[(i + 1) % SMALL_CLUBS];
    p.disliked_staff[2] = &db_staff[(i + 1) % SMALL_STAFF];
  }
  db_staff[1].national_side = &db_nation_clubs[0];
  db_staff[1].national_job = JOB_PLAYER;
  db_staff[1].caps = 12;
  for (int i = 0; i < SMALL_PLAYERS; ++i) {
    PLAYER& p = db_players[i];
    p.id = i;
    p.squad_number = static_cast<int8_t>(i + 1);
    p.current_ability = static_cast<int16_t>(100 + i);
    p.potential_ability = static_cast<int16_t>(150 + i);
    p.home_reputation = static_cast<int16_t>(90 + i);
    p.world_reputation = static_cast<int16_t>(40 + i);
    p.goalkeeper = static_cast<uint8_t>(i == 0 ? 20 : 1);
    p.morale = 14;
    p.creativity = 9;
  }
  for (int i = 0; i < SMALL_NON_PLAYERS; ++i) {
    NON_PLAYER& n = db_non_players[i];
    n.id = i;
    n.current_ability = static_cast<int16_t>(80 + i);
    n.world_reputation = static_cast<int16_t>(120 + i);
    n.youngsters = 11;
    n.staff_links[7] = &db_staff[i];
    n.preferred_formation = 3;
  }
  for (int i = 0; i < db_staff_history_count; ++i) {
    db_staff_history[i] = {i, &db_staff[i], 1998, &db_clubs[i % SMALL_CLUBS], 0, 30, 4};
  }
  for (int i = 0; i < db_official_count; ++i) {
    OFFICIAL& o = db_officials[i];
    o.id = i;
    o.first_name = &db_first_names[i];
    o.second_name = &db_second_names[i];
    o.nation = &db_nations[i];
    o.city = &db_cities[i];
    o.ability = static_cast<uint8_t>(15 + i);
  }
}

void add_entry(DB_INDEX& index, int& slot, const char* file, int32_t type) {
  DB_DIRECTORY_ENTRY& entry = index.directory[slot++];
  set_text(entry.file_name, file);
  entry.type = type;
}

// A version-1 copy of a stored record of the tables, for the old layouts.
CLUB_V1_DISK old_club(const CLUB& club) {
  CLUB_DISK s;
  db_unlink(club, s);
  CLUB_V1_DISK o{};
  o.id = s.id;
  std::memcpy(o.name, s.name, sizeof(o.name));
  std::memcpy(o.short_name, s.short_name, sizeof(o.short_name));
  // Bytes 83-127 lie alike in both versions, as do 131-579 after the reputation byte.
  const uint8_t* from = reinterpret_cast<const uint8_t*>(&s);
  uint8_t* to = reinterpret_cast<uint8_t*>(&o);
  std::memcpy(to + offsetof(CLUB_V1_DISK, nation), from + offsetof(CLUB_DISK, nation),
              offsetof(CLUB_DISK, reputation) - offsetof(CLUB_DISK, nation));
  o.reputation = static_cast<uint8_t>(s.reputation / 500);
  o.public_company = s.public_company;
  std::memcpy(to + offsetof(CLUB_V1_DISK, kits), from + offsetof(CLUB_DISK, kit1_fore),
              sizeof(CLUB_V1_DISK) - offsetof(CLUB_V1_DISK, kits));
  return o;
}

CLUB_COMP_V1_DISK old_comp(const CLUB_COMP& comp) {
  CLUB_COMP_DISK s;
  db_unlink(comp, s);
  CLUB_COMP_V1_DISK o{};
  o.id = s.id;
  std::memcpy(o.name, s.name, sizeof(o.name));
  std::memcpy(o.short_name, s.short_name, sizeof(o.short_name));
  std::memcpy(o.abbreviation, s.abbreviation, sizeof(o.abbreviation));
  o.field_87 = s.field_87;
  o.field_88 = s.field_88;
  o.continent = s.continent;
  o.nation = s.nation;
  o.colour1 = s.colour1;
  o.colour2 = s.colour2;
  o.reputation = static_cast<uint8_t>(s.reputation);
  return o;
}

PLAYER_V1_DISK old_player(const PLAYER& p) {
  PLAYER_V1_DISK o{};
  o.id = p.id;
  o.squad_number = p.squad_number;
  o.current_ability = p.current_ability;
  o.potential_ability = p.potential_ability;
  o.home_reputation = static_cast<uint8_t>(p.home_reputation);
  o.current_reputation = static_cast<uint8_t>(p.current_reputation);
  o.world_reputation = static_cast<uint8_t>(p.world_reputation);
  std::memcpy(o.ratings, &p.goalkeeper, sizeof(o.ratings));
  return o;
}

NON_PLAYER_V1_DISK old_non_player(const NON_PLAYER& n) {
  NON_PLAYER_DISK s;
  db_unlink(n, s);
  NON_PLAYER_V1_DISK o{};
  o.id = s.id;
  o.current_ability = s.current_ability;
  o.potential_ability = s.potential_ability;
  o.home_reputation = static_cast<uint8_t>(s.home_reputation);
  o.current_reputation = static_cast<uint8_t>(s.current_reputation);
  o.world_reputation = static_cast<uint8_t>(s.world_reputation);
  std::memcpy(o.attributes, &s.attacking, sizeof(o.attributes));
  std::memcpy(o.staff_links, s.staff_links, sizeof(o.staff_links));
  o.preferred_formation = s.preferred_formation;
  return o;
}

STAFF_V1_DISK old_staff(const STAFF& staff) {
  STAFF_DISK s;
  db_unlink(staff, s);
  STAFF_PREFERENCES_DISK p;
  db_unlink(*staff.preferences, p);
  STAFF_V1_DISK o{};
  std::memcpy(o.staff, &s, sizeof(o.staff));
  std::memcpy(o.favoured_clubs, p.favoured_clubs, sizeof(o.favoured_clubs));
  std::memcpy(o.disliked_clubs, p.disliked_clubs, sizeof(o.disliked_clubs));
  std::memcpy(o.favoured_staff, p.favoured_staff, sizeof(o.favoured_staff));
  std::memcpy(o.disliked_staff, p.disliked_staff, sizeof(o.disliked_staff));
  o.player = s.player;
  o.unused_149 = -1;
  o.non_player = s.non_player;
  return o;
}

template <class OLD, class RECORD, class CONVERT>
std::string old_records(const RECORD* records, int count, CONVERT convert) {
  std::string bytes;
  for (int i = 0; i < count; ++i) {
    OLD o = convert(records[i]);
    bytes.append(reinterpret_cast<const char*>(&o), sizeof(o));
  }
  return bytes;
}

}  // namespace

void build_small_world(int spare_comps) {
  DB_TABLE_SIZES s;
  s.continents = SMALL_CONTINENTS;
  s.nations = SMALL_NATIONS;
  s.cities = SMALL_NATIONS;
  s.stadiums = SMALL_NATIONS;
  s.colours = 4;
  s.clubs = SMALL_CLUBS;
  s.national_sides = 2 * SMALL_NATIONS;
  s.club_comps = SMALL_CLUB_COMPS;
  s.nation_comps = SMALL_NATION_COMPS;
  s.spare_comps = spare_comps;
  s.staff_comps = 2;
  s.club_comp_history = 2;
  s.nation_comp_history = 1;
  s.staff_comp_history = 2;
  s.staff_history = 3;
  s.staff = SMALL_STAFF;
  s.players = SMALL_PLAYERS;
  s.non_players = SMALL_NON_PLAYERS;
  s.preferences = SMALL_STAFF;
  s.officials = 2;
  s.first_names = 5;
  s.second_names = 5;
  s.common_names = 3;
  ASSERT_TRUE(db_tables_allocate(s));
  build_places();
  build_competitions(spare_comps);
  build_clubs();
  build_people();
}

DB_INDEX small_world_index(bool shared_people_file) {
  DB_INDEX index;
  int slot = 0;
  add_entry(index, slot, "continent.dat", DB_TYPE_CONTINENTS);
  add_entry(index, slot, "officials.dat", DB_TYPE_OFFICIALS);
  add_entry(index, slot, "first_names.dat", DB_TYPE_FIRST_NAMES);
  add_entry(index, slot, "second_names.dat", DB_TYPE_SECOND_NAMES);
  add_entry(index, slot, "common_names.dat", DB_TYPE_COMMON_NAMES);
  add_entry(index, slot, "city.dat", DB_TYPE_CITIES);
  add_entry(index, slot, "club.dat", DB_TYPE_CLUBS);
  add_entry(index, slot, "nat_club.dat", DB_TYPE_NATIONAL_SIDES);
  add_entry(index, slot, "staff_comp.dat", DB_TYPE_STAFF_COMPS);
  add_entry(index, slot, "club_comp.dat", DB_TYPE_CLUB_COMPS);
  add_entry(index, slot, "nation_comp.dat", DB_TYPE_NATION_COMPS);
  add_entry(index, slot, "staff_comp_history.dat", DB_TYPE_STAFF_COMP_HISTORY);
  add_entry(index, slot, "club_comp_history.dat", DB_TYPE_CLUB_COMP_HISTORY);
  add_entry(index, slot, "nation_comp_history.dat", DB_TYPE_NATION_COMP_HISTORY);
  add_entry(index, slot, "colour.dat", DB_TYPE_COLOURS);
  add_entry(index, slot, "nation.dat", DB_TYPE_NATIONS);
  add_entry(index, slot, "stadium.dat", DB_TYPE_STADIUMS);
  add_entry(index, slot, shared_people_file ? "people.dat" : "staff.dat", DB_TYPE_STAFF);
  add_entry(index, slot, shared_people_file ? "people.dat" : "preferences.dat",
            DB_TYPE_PREFERENCES);
  add_entry(index, slot, shared_people_file ? "people.dat" : "nonplayer.dat",
            DB_TYPE_NON_PLAYERS);
  add_entry(index, slot, shared_people_file ? "people.dat" : "player.dat", DB_TYPE_PLAYERS);
  add_entry(index, slot, "staff_history.dat", DB_TYPE_STAFF_HISTORY);
  return index;
}

DB_INDEX write_small_world(const std::string& folder, bool shared_people_file) {
  build_small_world();
  DB_INDEX index = small_world_index(shared_people_file);
  std::unique_ptr<DB_LOCATION> location = db_folder_location(folder);
  EXPECT_TRUE(db_write_tables(*location, index));
  return index;
}

void rewrite_as_version1(const std::string& folder, DB_INDEX& index, int32_t type) {
  std::string bytes;
  switch (type) {
    case DB_TYPE_CLUBS:
      bytes = old_records<CLUB_V1_DISK>(db_clubs, SMALL_CLUBS, old_club);
      break;
    case DB_TYPE_CLUB_COMPS:
      bytes = old_records<CLUB_COMP_V1_DISK>(db_club_comps, SMALL_CLUB_COMPS, old_comp);
      break;
    case DB_TYPE_PLAYERS:
      bytes = old_records<PLAYER_V1_DISK>(db_players, db_player_count, old_player);
      break;
    case DB_TYPE_NON_PLAYERS:
      bytes = old_records<NON_PLAYER_V1_DISK>(db_non_players, db_non_player_count, old_non_player);
      break;
    case DB_TYPE_STAFF:
      bytes = old_records<STAFF_V1_DISK>(db_staff, db_staff_count, old_staff);
      break;
    default: FAIL() << "no version-1 layout for type " << type;
  }
  for (DB_DIRECTORY_ENTRY& entry : index.directory) {
    if (entry.type != type) continue;
    set_text(entry.file_name, "old_" + std::to_string(type) + ".dat");
    entry.version = 1;
    entry.offset = 0;
    write_file(folder + "/" + entry.file_name, bytes);
  }
  std::unique_ptr<DB_LOCATION> location = db_folder_location(folder);
  ASSERT_TRUE(db_index_write(*location, index));
}

std::string file_bytes(const std::string& folder, const std::string& name) {
  return read_file(folder + "/" + name);
}

}  // namespace test
