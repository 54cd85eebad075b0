#pragma once
// The stored form of the records that link to other records: byte-packed, little-endian, with
// every link a 4-byte table index (-1 for none). These are the version-2 table layouts; the older
// version-1 layouts that are still read follow at the end. Records without links (CONTINENT,
// COLOUR, STAFF_COMP_HISTORY, NAME_ENTRY, PLAYER) are stored as they are held and have no separate
// form here. Field names match the memory records of code/db_world_records.h and
// code/db_people_records.h.
#include <cstddef>
#include <cstdint>

#include "framework/date.h"

#define DB_AT(record, field, offset) \
  static_assert(offsetof(record, field) == (offset), #record "." #field " is at " #offset)

#pragma pack(push, 1)

struct NATION_DISK {
  int32_t id;
  char name[51];
  int8_t name_gender;
  char short_name[26];
  int8_t short_name_gender;
  char abbreviation[4];
  char nationality[26];
  int32_t continent;
  uint8_t field_117;
  uint8_t national_character;
  uint8_t main_language;
  uint8_t second_language;
  uint8_t third_language;
  int32_t capital;
  uint8_t field_126;
  uint8_t eu_status;
  int32_t national_stadium;
  uint8_t field_132;
  int8_t standing;
  int16_t field_134;
  int32_t player_count;
  uint8_t field_140[2];
  int16_t reputation_level;
  int32_t colours[6];
  uint8_t field_168[8];
  double ratings[6];
  uint8_t field_224[48];
  int32_t rival_nations[3];
  uint8_t flags;
  uint8_t field_285[5];
};
static_assert(sizeof(NATION_DISK) == 290, "NATION is stored as 290 bytes");
DB_AT(NATION_DISK, name_gender, 55);
DB_AT(NATION_DISK, short_name, 56);
DB_AT(NATION_DISK, short_name_gender, 82);
DB_AT(NATION_DISK, abbreviation, 83);
DB_AT(NATION_DISK, nationality, 87);
DB_AT(NATION_DISK, continent, 113);
DB_AT(NATION_DISK, national_character, 118);
DB_AT(NATION_DISK, third_language, 121);
DB_AT(NATION_DISK, capital, 122);
DB_AT(NATION_DISK, eu_status, 127);
DB_AT(NATION_DISK, national_stadium, 128);
DB_AT(NATION_DISK, standing, 133);
DB_AT(NATION_DISK, player_count, 136);
DB_AT(NATION_DISK, reputation_level, 142);
DB_AT(NATION_DISK, colours, 144);
DB_AT(NATION_DISK, field_168, 168);
DB_AT(NATION_DISK, ratings, 176);
DB_AT(NATION_DISK, field_224, 224);
DB_AT(NATION_DISK, rival_nations, 272);
DB_AT(NATION_DISK, flags, 284);

struct CITY_DISK {
  int32_t id;
  char name[26];
  int8_t name_gender;
  int32_t nation;
  double coord1;
  double coord2;
  uint8_t field_51[5];
};
static_assert(sizeof(CITY_DISK) == 56, "CITY is stored as 56 bytes");
DB_AT(CITY_DISK, nation, 31);
DB_AT(CITY_DISK, coord1, 35);
DB_AT(CITY_DISK, coord2, 43);
DB_AT(CITY_DISK, field_51, 51);

struct STADIUM_DISK {
  int32_t id;
  char name[51];
  int8_t name_gender;
  int32_t city;
  int32_t capacity;
  int32_t seated_capacity;
  int32_t expansion_capacity;
  int32_t nearby_stadium;
  uint8_t retractable_roof;
  uint8_t undersoil_heating;
};
static_assert(sizeof(STADIUM_DISK) == 78, "STADIUM is stored as 78 bytes");
DB_AT(STADIUM_DISK, city, 56);
DB_AT(STADIUM_DISK, capacity, 60);
DB_AT(STADIUM_DISK, nearby_stadium, 72);
DB_AT(STADIUM_DISK, undersoil_heating, 77);

struct CLUB_DISK {
  int32_t id;
  char name[51];
  int8_t name_gender;
  char short_name[26];
  int8_t short_name_gender;
  int32_t nation;
  int32_t division;
  int32_t last_division;
  uint8_t last_position;
  int32_t regional_division;
  uint8_t professional_status;
  int32_t balance;
  int32_t stadium;
  uint8_t owns_stadium;
  int32_t second_stadium;
  uint8_t field_114;
  int32_t attendance;
  int32_t minimum_attendance;
  int32_t maximum_attendance;
  uint8_t training_facilities;
  int16_t reputation;
  uint8_t public_company;
  int32_t kit1_fore;
  int32_t kit1_back;
  int32_t kit2_fore;
  int32_t kit2_back;
  int32_t kit3_fore;
  int32_t kit3_back;
  int32_t favoured_staff[3];
  int32_t disliked_staff[3];
  int32_t rival_clubs[3];
  int32_t chairman;
  int32_t directors[3];
  int32_t manager;
  int32_t assistant_manager;
  int32_t squad[50];
  int32_t coaches[5];
  int32_t scouts[7];
  int32_t physios[3];
  int32_t continental_comp;
  int8_t continental_place;
  int32_t selected[20];
  int32_t field_560[4];
  int32_t field_576;
  uint8_t linked_club_flag;
};
static_assert(sizeof(CLUB_DISK) == 581, "CLUB is stored as 581 bytes");
DB_AT(CLUB_DISK, name_gender, 55);
DB_AT(CLUB_DISK, short_name_gender, 82);
DB_AT(CLUB_DISK, nation, 83);
DB_AT(CLUB_DISK, last_position, 95);
DB_AT(CLUB_DISK, regional_division, 96);
DB_AT(CLUB_DISK, professional_status, 100);
DB_AT(CLUB_DISK, stadium, 105);
DB_AT(CLUB_DISK, owns_stadium, 109);
DB_AT(CLUB_DISK, second_stadium, 110);
DB_AT(CLUB_DISK, attendance, 115);
DB_AT(CLUB_DISK, training_facilities, 127);
DB_AT(CLUB_DISK, reputation, 128);
DB_AT(CLUB_DISK, kit1_fore, 131);
DB_AT(CLUB_DISK, kit3_back, 151);
DB_AT(CLUB_DISK, favoured_staff, 155);
DB_AT(CLUB_DISK, disliked_staff, 167);
DB_AT(CLUB_DISK, rival_clubs, 179);
DB_AT(CLUB_DISK, chairman, 191);
DB_AT(CLUB_DISK, directors, 195);
DB_AT(CLUB_DISK, manager, 207);
DB_AT(CLUB_DISK, assistant_manager, 211);
DB_AT(CLUB_DISK, squad, 215);
DB_AT(CLUB_DISK, coaches, 415);
DB_AT(CLUB_DISK, scouts, 435);
DB_AT(CLUB_DISK, physios, 463);
DB_AT(CLUB_DISK, continental_comp, 475);
DB_AT(CLUB_DISK, continental_place, 479);
DB_AT(CLUB_DISK, selected, 480);
DB_AT(CLUB_DISK, field_560, 560);
DB_AT(CLUB_DISK, field_576, 576);
DB_AT(CLUB_DISK, linked_club_flag, 580);

struct CLUB_COMP_DISK {
  int32_t id;
  char name[51];
  int8_t name_gender;
  char short_name[26];
  int8_t short_name_gender;
  char abbreviation[4];
  uint8_t field_87;
  uint8_t field_88;
  int32_t continent;
  int32_t nation;
  int32_t colour1;
  int32_t colour2;
  int16_t reputation;
};
static_assert(sizeof(CLUB_COMP_DISK) == 107, "CLUB_COMP is stored as 107 bytes");
DB_AT(CLUB_COMP_DISK, abbreviation, 83);
DB_AT(CLUB_COMP_DISK, continent, 89);
DB_AT(CLUB_COMP_DISK, colour2, 101);
DB_AT(CLUB_COMP_DISK, reputation, 105);

struct STAFF_COMP_DISK {
  int32_t id;
  char name[51];
  int8_t name_gender;
  char short_name[26];
  int8_t short_name_gender;
  int32_t continent;
  int32_t nation;
  int32_t colour1;
  int32_t colour2;
  uint8_t field_99[2];
};
static_assert(sizeof(STAFF_COMP_DISK) == 101, "STAFF_COMP is stored as 101 bytes");
DB_AT(STAFF_COMP_DISK, continent, 83);
DB_AT(STAFF_COMP_DISK, colour2, 95);

struct COMP_HISTORY_DISK {
  int32_t id;
  int32_t comp;
  int16_t season;
  int32_t first_placed;
  int32_t second_placed;
  int32_t third_placed;
  int32_t fourth_placed;
};
static_assert(sizeof(COMP_HISTORY_DISK) == 26, "COMP_HISTORY is stored as 26 bytes");
DB_AT(COMP_HISTORY_DISK, first_placed, 10);
DB_AT(COMP_HISTORY_DISK, fourth_placed, 22);

struct STAFF_HISTORY_DISK {
  int32_t id;
  int32_t staff;
  int16_t field_8;
  int32_t club;
  uint8_t field_14;
  uint8_t appearances;
  uint8_t goals;
};
static_assert(sizeof(STAFF_HISTORY_DISK) == 17, "STAFF_HISTORY is stored as 17 bytes");
DB_AT(STAFF_HISTORY_DISK, club, 10);
DB_AT(STAFF_HISTORY_DISK, goals, 16);

struct STAFF_DISK {
  int32_t id;
  int32_t first_name;
  int32_t second_name;
  int32_t common_name;
  DATE birth_date;
  int16_t age;
  int32_t nation;
  int32_t second_nation;
  uint8_t caps;
  uint8_t international_goals;
  int32_t national_side;
  int8_t national_job;
  DATE national_joined;
  DATE national_contract_end;
  int32_t club;
  int8_t club_job;
  DATE club_joined;
  DATE club_contract_end;
  int32_t wage;
  int32_t value;
  uint8_t adaptability;
  uint8_t ambition;
  uint8_t determination;
  uint8_t loyalty;
  uint8_t pressure;
  uint8_t professionalism;
  uint8_t field_92;
  uint8_t temperament;
  uint8_t squad_flags;
  uint8_t record_state;
  uint8_t field_96;
  int32_t player;
  int32_t preferences;
  int32_t non_player;
  uint8_t registration_state;
};
static_assert(sizeof(STAFF_DISK) == 110, "STAFF is stored as 110 bytes");
DB_AT(STAFF_DISK, birth_date, 16);
DB_AT(STAFF_DISK, age, 24);
DB_AT(STAFF_DISK, nation, 26);
DB_AT(STAFF_DISK, caps, 34);
DB_AT(STAFF_DISK, national_side, 36);
DB_AT(STAFF_DISK, national_job, 40);
DB_AT(STAFF_DISK, national_joined, 41);
DB_AT(STAFF_DISK, national_contract_end, 49);
DB_AT(STAFF_DISK, club, 57);
DB_AT(STAFF_DISK, club_job, 61);
DB_AT(STAFF_DISK, club_joined, 62);
DB_AT(STAFF_DISK, club_contract_end, 70);
DB_AT(STAFF_DISK, wage, 78);
DB_AT(STAFF_DISK, adaptability, 86);
DB_AT(STAFF_DISK, temperament, 93);
DB_AT(STAFF_DISK, record_state, 95);
DB_AT(STAFF_DISK, player, 97);
DB_AT(STAFF_DISK, preferences, 101);
DB_AT(STAFF_DISK, non_player, 105);
DB_AT(STAFF_DISK, registration_state, 109);

struct NON_PLAYER_DISK {
  int32_t id;
  int16_t current_ability;
  int16_t potential_ability;
  int16_t home_reputation;
  int16_t current_reputation;
  int16_t world_reputation;
  uint8_t attacking;
  uint8_t business_acumen;
  int8_t coaching_outfield;
  int8_t coaching_goalkeepers;
  uint8_t coaching_style;
  uint8_t directness;
  uint8_t discipline;
  uint8_t field_21;
  uint8_t interference;
  int8_t judging_ability;
  int8_t judging_potential;
  int8_t man_management;
  uint8_t man_marking;
  int8_t motivating;
  uint8_t offside_trap;
  uint8_t patience;
  int8_t physiotherapy;
  uint8_t closing_down;
  uint8_t resources;
  int8_t tactical_knowledge;
  uint8_t youngsters;
  int32_t staff_links[8];
  uint8_t preferred_formation;
};
static_assert(sizeof(NON_PLAYER_DISK) == 68, "NON_PLAYER is stored as 68 bytes");
DB_AT(NON_PLAYER_DISK, attacking, 14);
DB_AT(NON_PLAYER_DISK, interference, 22);
DB_AT(NON_PLAYER_DISK, physiotherapy, 30);
DB_AT(NON_PLAYER_DISK, youngsters, 34);
DB_AT(NON_PLAYER_DISK, staff_links, 35);
DB_AT(NON_PLAYER_DISK, preferred_formation, 67);

struct STAFF_PREFERENCES_DISK {
  int32_t id;
  int32_t favoured_clubs[3];
  int32_t disliked_clubs[3];
  int32_t favoured_staff[3];
  int32_t disliked_staff[3];
};
static_assert(sizeof(STAFF_PREFERENCES_DISK) == 52, "STAFF_PREFERENCES is stored as 52 bytes");
DB_AT(STAFF_PREFERENCES_DISK, disliked_clubs, 16);
DB_AT(STAFF_PREFERENCES_DISK, favoured_staff, 28);
DB_AT(STAFF_PREFERENCES_DISK, disliked_staff, 40);

struct OFFICIAL_DISK {
  int32_t id;
  int32_t first_name;
  int32_t second_name;
  DATE birth_date;
  int16_t field_20;
  int32_t nation;
  int32_t city;
  int16_t field_30;
  int16_t field_32;
  int16_t field_34;
  uint8_t field_36;
  uint8_t ability;
  uint8_t field_38[5];
};
static_assert(sizeof(OFFICIAL_DISK) == 43, "OFFICIAL is stored as 43 bytes");
DB_AT(OFFICIAL_DISK, birth_date, 12);
DB_AT(OFFICIAL_DISK, nation, 22);
DB_AT(OFFICIAL_DISK, city, 26);
DB_AT(OFFICIAL_DISK, field_30, 30);
DB_AT(OFFICIAL_DISK, ability, 37);

// Version-1 layouts, read field by field into the version-2 records.

// A club without the gender bytes and the linked-club flag, with a one-byte reputation
// (R x 500, R = 0 counting as 1).
struct CLUB_V1_DISK {
  int32_t id;
  char name[51];
  char short_name[26];
  int32_t nation;
  int32_t division;
  int32_t last_division;
  uint8_t last_position;
  int32_t regional_division;
  uint8_t professional_status;
  int32_t balance;
  int32_t stadium;
  uint8_t owns_stadium;
  int32_t second_stadium;
  uint8_t field_114;
  int32_t attendance;
  int32_t minimum_attendance;
  int32_t maximum_attendance;
  uint8_t training_facilities;
  uint8_t reputation;
  uint8_t public_company;
  int32_t kits[6];
  int32_t favoured_staff[3];
  int32_t disliked_staff[3];
  int32_t rival_clubs[3];
  int32_t chairman;
  int32_t directors[3];
  int32_t manager;
  int32_t assistant_manager;
  int32_t squad[50];
  int32_t coaches[5];
  int32_t scouts[7];
  int32_t physios[3];
  int32_t continental_comp;
  int8_t continental_place;
  int32_t selected[20];
  int32_t field_560[4];
  int32_t field_576;
};
static_assert(sizeof(CLUB_V1_DISK) == 577, "a version-1 club is stored as 577 bytes");

// Non-playing data with one-byte reputations.
struct NON_PLAYER_V1_DISK {
  int32_t id;
  int16_t current_ability;
  int16_t potential_ability;
  uint8_t home_reputation;
  uint8_t current_reputation;
  uint8_t world_reputation;
  uint8_t attributes[21];  // the bytes 14-34 of NON_PLAYER
  int32_t staff_links[8];
  uint8_t preferred_formation;
};
static_assert(sizeof(NON_PLAYER_V1_DISK) == 65, "a version-1 non-player is stored as 65 bytes");

// Playing data with one-byte reputations.
struct PLAYER_V1_DISK {
  int32_t id;
  int8_t squad_number;
  int16_t current_ability;
  int16_t potential_ability;
  uint8_t home_reputation;
  uint8_t current_reputation;
  uint8_t world_reputation;
  uint8_t ratings[55];  // the bytes 15-69 of PLAYER
};
static_assert(sizeof(PLAYER_V1_DISK) == 67, "a version-1 player is stored as 67 bytes");

// A competition without gender bytes, with a one-byte reputation.
struct CLUB_COMP_V1_DISK {
  int32_t id;
  char name[51];
  char short_name[26];
  char abbreviation[4];
  uint8_t field_87;
  uint8_t field_88;
  int32_t continent;
  int32_t nation;
  int32_t colour1;
  int32_t colour2;
  uint8_t reputation;
};
static_assert(sizeof(CLUB_COMP_V1_DISK) == 104, "a version-1 competition is stored as 104 bytes");

// The old staff record: the STAFF bytes 0-96, the person's 12 preference links, then the player
// and non-player links. Loading turns it into a STAFF and a STAFF_PREFERENCES record.
struct STAFF_V1_DISK {
  uint8_t staff[97];            // STAFF_DISK bytes 0-96
  int32_t favoured_clubs[3];
  int32_t disliked_clubs[3];
  int32_t favoured_staff[3];
  int32_t disliked_staff[3];
  int32_t player;
  int32_t unused_149;
  int32_t non_player;
};
static_assert(sizeof(STAFF_V1_DISK) == 157, "an old staff record is stored as 157 bytes");
DB_AT(STAFF_V1_DISK, player, 145);
DB_AT(STAFF_V1_DISK, non_player, 153);

#pragma pack(pop)
