#pragma once
// The records of people as the game holds them in memory: a person (STAFF) with his playing data
// (PLAYER), non-playing data (NON_PLAYER) and likes and dislikes (STAFF_PREFERENCES), the shared
// name tables (NAME_ENTRY) and the referees (OFFICIAL).
//
// Conventions as in code/db_world_records.h: links are pointers here and 4-byte indexes in the
// files (code/db_disk_records.h); field_<offset> fields are carried as stored.
#include <cstdint>

#include "framework/date.h"

struct NATION;
struct CITY;
struct CLUB;
struct PLAYER;
struct NON_PLAYER;
struct STAFF_PREFERENCES;

// Job codes of `club_job` and `national_job`.
enum JOB_CODE : int8_t {
  JOB_NONE = 0,
  JOB_CHAIRMAN = 1,
  JOB_MANAGING_DIRECTOR = 2,
  JOB_GENERAL_MANAGER = 3,
  JOB_DIRECTOR_OF_FOOTBALL = 4,
  JOB_MANAGER = 5,
  JOB_ASSISTANT_MANAGER = 6,
  JOB_RESERVE_MANAGER = 7,  // turned into JOB_ASSISTANT_MANAGER by the loader
  JOB_COACH = 8,
  JOB_SCOUT = 9,
  JOB_PHYSIO = 10,
  JOB_PLAYER = 11,
  JOB_PLAYER_MANAGER = 12,
  JOB_PLAYER_ASSISTANT_MANAGER = 13,
  JOB_PLAYER_COACH = 15,
  JOB_RETIRED = 16,
  JOB_PUNDIT = 17,
};

// `record_state` values.
constexpr uint8_t RECORD_NON_PLAYER = 1;
constexpr uint8_t RECORD_PLAYER = 2;
constexpr uint8_t RECORD_BOTH = 3;
constexpr uint8_t RECORD_FREE_SPARE = 6;

#pragma pack(push, 1)
// An entry of the first-, second- or common-name table; stored as it is held (60 bytes, packed).
// `nation` stays an index (never linked).
struct NAME_ENTRY {
  char text[51];
  int32_t id;
  int32_t nation;      // nation index, -1 for none
  uint8_t popularity;  // weight with which random names of the nation are drawn
};
static_assert(sizeof(NAME_ENTRY) == 60, "NAME_ENTRY is stored as 60 bytes");

// A person's playing data; stored as it is held (70 bytes, packed). The files hold every attribute
// as a 1-20 rating; a new game turns the intrinsic (int8) ones into signed values.
struct PLAYER {
  int32_t id;
  int8_t squad_number;
  int16_t current_ability;
  int16_t potential_ability;
  int16_t home_reputation;
  int16_t current_reputation;
  int16_t world_reputation;
  // Position ratings 1-20 (20 = natural position) and side ratings.
  uint8_t goalkeeper;
  uint8_t sweeper;
  uint8_t defender;
  uint8_t defensive_midfielder;
  uint8_t midfielder;
  uint8_t attacking_midfielder;
  uint8_t attacker;
  uint8_t wing_back;
  uint8_t right_side;
  uint8_t left_side;
  uint8_t centre;
  uint8_t free_role;
  // Attributes.
  uint8_t acceleration;
  uint8_t aggression;
  uint8_t agility;
  int8_t anticipation;
  uint8_t balance;
  uint8_t bravery;
  uint8_t consistency;
  uint8_t corners;
  int8_t crossing;
  int8_t decisions;
  uint8_t field_37;
  int8_t dribbling;
  int8_t finishing;
  uint8_t flair;
  uint8_t set_pieces;
  int8_t handling;
  int8_t heading;
  uint8_t field_44;
  uint8_t injury_proneness;
  uint8_t jumping;
  uint8_t influence;
  uint8_t left_foot;  // 1-20, 20 = natural foot
  int8_t long_shots;
  int8_t marking;
  int8_t off_the_ball;
  uint8_t natural_fitness;
  int8_t field_53;
  uint8_t pace;
  int8_t passing;
  int8_t penalties;
  int8_t positioning;
  int8_t reflexes;
  uint8_t right_foot;  // 1-20, 20 = natural foot
  uint8_t stamina;
  uint8_t strength;
  int8_t tackling;
  uint8_t teamwork;
  uint8_t technique;
  int8_t field_65;
  uint8_t field_66;
  int8_t creativity;
  uint8_t work_rate;
  uint8_t morale;  // 1-20
};
static_assert(sizeof(PLAYER) == 70, "PLAYER is stored as 70 bytes");
#pragma pack(pop)

// A person: player, manager, coach, scout, physio, director, chairman, pundit, unattached or
// retired. The last 16 records of the staff table are the human managers.
struct STAFF {
  int32_t id;
  NAME_ENTRY* first_name;   // first-name table
  NAME_ENTRY* second_name;  // second-name table
  NAME_ENTRY* common_name;  // common-name table: the name a person is known by, or the blank entry
  DATE birth_date;
  int16_t age;  // in the shipped files a year of birth
  NATION* nation;
  NATION* second_nation;
  uint8_t caps;
  uint8_t international_goals;
  CLUB* national_side;  // the side of the national job
  int8_t national_job;  // JOB_CODE
  DATE national_joined;
  DATE national_contract_end;
  CLUB* club;
  int8_t club_job;  // JOB_CODE
  DATE club_joined;
  DATE club_contract_end;
  int32_t wage;   // weekly wage
  int32_t value;  // market value
  // Personal values 1-20.
  uint8_t adaptability;
  uint8_t ambition;
  uint8_t determination;
  uint8_t loyalty;
  uint8_t pressure;
  uint8_t professionalism;
  uint8_t field_92;
  uint8_t temperament;
  uint8_t squad_flags;   // bits 0-1 club squad (1 first team, 2 reserves), bits 2-3 national squad
  uint8_t record_state;  // RECORD_...; the human managers' records keep the manager's state here
  uint8_t field_96;
  PLAYER* player;                  // playing data, null for a non-player
  STAFF_PREFERENCES* preferences;  // likes and dislikes
  NON_PLAYER* non_player;          // non-playing data, null for a pure player
  uint8_t registration_state;      // squad registration state
};

// A person's non-playing data.
struct NON_PLAYER {
  int32_t id;
  int16_t current_ability;
  int16_t potential_ability;
  int16_t home_reputation;
  int16_t current_reputation;
  int16_t world_reputation;
  uint8_t attacking;        // preferred style: 15 and above attacking, 5 and below defensive
  uint8_t business_acumen;  // a director's or chairman's business skill
  int8_t coaching_outfield;
  int8_t coaching_goalkeepers;
  uint8_t coaching_style;  // 5 and below fitness-based, 15 and above technique-based
  uint8_t directness;      // 15 and above direct, 5 and below patient
  uint8_t discipline;
  uint8_t field_21;
  uint8_t interference;  // above 15: a director liable to interfere in transfers
  int8_t judging_ability;
  int8_t judging_potential;
  int8_t man_management;
  uint8_t man_marking;  // 15 and above: likes a man-marking system
  int8_t motivating;
  uint8_t offside_trap;  // 15 and above: likes to play the offside trap
  uint8_t patience;      // a chairman's patience with his manager
  int8_t physiotherapy;
  uint8_t closing_down;  // 15 and above: likes his players to close down
  uint8_t resources;     // a chairman's or director's wealth
  int8_t tactical_knowledge;
  uint8_t youngsters;  // working with youngsters
  STAFF* staff_links[8];
  uint8_t preferred_formation;  // 1-9, any other value none
};

// Clubs and people a person favours and dislikes (one club or person is in at most one set).
struct STAFF_PREFERENCES {
  int32_t id;
  CLUB* favoured_clubs[3];
  CLUB* disliked_clubs[3];
  STAFF* favoured_staff[3];
  STAFF* disliked_staff[3];
};

// A referee.
struct OFFICIAL {
  int32_t id;
  NAME_ENTRY* first_name;   // first-name table
  NAME_ENTRY* second_name;  // second-name table
  DATE birth_date;
  int16_t field_20;
  NATION* nation;
  CITY* city;
  int16_t field_30;
  int16_t field_32;
  int16_t field_34;
  uint8_t field_36;
  uint8_t ability;  // at most 20
  uint8_t field_38[5];
};
