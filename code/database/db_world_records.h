#pragma once
// The records of places, clubs and competitions as the game holds them in memory.
//
// A record is identified by its index in its table, which it also stores in `id`. Links between
// records are real pointers here (null for none); the files keep them as 4-byte table indexes, in
// the separate packed layouts of code/db_disk_records.h. Text fields are NUL-terminated and padded
// to their width; a gender byte is the grammatical gender of the text before it.
//
// Fields named field_<offset> carry data that other parts of the game give a meaning; the database
// loads, saves and relinks them as stored (<offset> is the field's place in the stored record).
#include <cstdint>

struct CONTINENT;
struct NATION;
struct CITY;
struct STADIUM;
struct COLOUR;
struct CLUB;
struct CLUB_COMP;
struct STAFF;

// Stored as it is held: no links (198 bytes, packed).
#pragma pack(push, 1)
struct CONTINENT {
  int32_t id;
  char name[26];
  int8_t name_gender;
  char abbreviation[4];
  char second_name[26];
  char long_name[101];
  int8_t long_name_gender;
  char third_name[26];
  int8_t third_name_gender;
  uint8_t field_190[8];
};
static_assert(sizeof(CONTINENT) == 198, "CONTINENT is stored as 198 bytes");

// Stored as it is held: no links (58 bytes, packed).
struct COLOUR {
  int32_t id;
  char name[51];
  uint8_t red;
  uint8_t green;
  uint8_t blue;
};
static_assert(sizeof(COLOUR) == 58, "COLOUR is stored as 58 bytes");

// One past award; its fields are indexes that the database never links (58 bytes, packed).
struct STAFF_COMP_HISTORY {
  int32_t id;
  uint8_t field_4[54];
};
static_assert(sizeof(STAFF_COMP_HISTORY) == 58, "STAFF_COMP_HISTORY is stored as 58 bytes");
#pragma pack(pop)

struct NATION {
  int32_t id;
  char name[51];
  int8_t name_gender;
  char short_name[26];
  int8_t short_name_gender;
  char abbreviation[4];  // three letters
  char nationality[26];  // the adjective
  CONTINENT* continent;
  uint8_t field_117;
  uint8_t national_character;  // character code of the nation's people
  uint8_t main_language;       // language code 1-64
  uint8_t second_language;     // 1-64 when the nation has one
  uint8_t third_language;      // 1-64 when the nation has one
  CITY* capital;
  uint8_t field_126;
  uint8_t eu_status;  // 2 marks a member of the European Union
  STADIUM* national_stadium;
  uint8_t field_132;
  int8_t standing;  // the nation's football standing
  int16_t field_134;
  int32_t player_count;
  uint8_t field_140[2];
  int16_t reputation_level;  // low byte: the nation level 1-20
  COLOUR* colours[6];        // the first two are the national colours
  uint8_t field_168[8];
  double ratings[6];  // the six yearly rating values, oldest first
  uint8_t field_224[48];
  NATION* rival_nations[3];
  uint8_t flags;  // bits 0-1: the nation's competitions run (2 foreground, 1 background)
  uint8_t field_285[5];
};

struct CITY {
  int32_t id;
  char name[26];
  int8_t name_gender;
  NATION* nation;
  double coord1;  // map coordinates for distances between cities
  double coord2;
  uint8_t field_51[5];
};

struct STADIUM {
  int32_t id;
  char name[51];
  int8_t name_gender;
  CITY* city;
  int32_t capacity;            // places in all
  int32_t seated_capacity;     // at or above `capacity`: all-seater
  int32_t expansion_capacity;  // the capacity a planned expansion brings
  STADIUM* nearby_stadium;
  uint8_t retractable_roof;   // non-zero: the ground has a retractable roof
  uint8_t undersoil_heating;  // non-zero: the ground has under-soil heating
};

// A club or a national side (the national sides are the last 2 x nation count clubs).
struct CLUB {
  int32_t id;
  char name[51];
  int8_t name_gender;
  char short_name[26];
  int8_t short_name_gender;
  NATION* nation;  // null marks an extinct club
  CLUB_COMP* division;       // the league the club plays in
  CLUB_COMP* last_division;  // the league it played in last season
  uint8_t last_position;     // its final position in `last_division`
  CLUB_COMP* regional_division;  // a regional or state league the club also belongs to
  uint8_t professional_status;   // 1 professional, 2 semi-professional, 3 amateur
  int32_t balance;  // the club's money in the database (the finances start from it)
  STADIUM* stadium;
  uint8_t owns_stadium;  // non-zero: the club owns `stadium`
  STADIUM* second_stadium;
  uint8_t field_114;
  int32_t attendance;  // the usual home crowd
  int32_t minimum_attendance;
  int32_t maximum_attendance;
  uint8_t training_facilities;  // 1-20; above 15 with a youth academy
  int16_t reputation;           // 1-10,000
  uint8_t public_company;  // non-zero: a public limited company
  COLOUR* kit1_fore;  // home kit
  COLOUR* kit1_back;
  COLOUR* kit2_fore;  // away kit
  COLOUR* kit2_back;
  COLOUR* kit3_fore;  // third kit
  COLOUR* kit3_back;
  STAFF* favoured_staff[3];
  STAFF* disliked_staff[3];
  CLUB* rival_clubs[3];
  STAFF* chairman;
  STAFF* directors[3];
  STAFF* manager;
  STAFF* assistant_manager;
  STAFF* squad[50];  // the squad places
  STAFF* coaches[5];
  STAFF* scouts[7];
  STAFF* physios[3];
  int32_t continental_comp;  // id of the continental club competition entered, -1 for none
  int8_t continental_place;  // the kind of continental place won
  STAFF* selected[20];       // the picked team
  int32_t field_560[4];
  int32_t field_576;
  uint8_t linked_club_flag;  // marks a club of a linked pair
};

// A club competition or a nation competition.
struct CLUB_COMP {
  int32_t id;
  char name[51];
  int8_t name_gender;
  char short_name[26];
  int8_t short_name_gender;
  char abbreviation[4];
  uint8_t field_87;
  uint8_t field_88;
  CONTINENT* continent;  // continental competitions
  NATION* nation;        // national competitions
  COLOUR* colour1;
  COLOUR* colour2;
  int16_t reputation;
};

// An award.
struct STAFF_COMP {
  int32_t id;
  char name[51];
  int8_t name_gender;
  char short_name[26];
  int8_t short_name_gender;
  CONTINENT* continent;
  NATION* nation;
  COLOUR* colour1;
  COLOUR* colour2;
  uint8_t field_99[2];
};

// One past result of a competition.
struct COMP_HISTORY {
  int32_t id;
  CLUB_COMP* comp;
  int16_t season;  // the year, -1 for none
  CLUB* first_placed;
  CLUB* second_placed;
  CLUB* third_placed;
  CLUB* fourth_placed;
};

// One entry of a player's career.
struct STAFF_HISTORY {
  int32_t id;
  STAFF* staff;  // the player
  int16_t field_8;
  CLUB* club;
  uint8_t field_14;
  uint8_t appearances;
  uint8_t goals;
};
