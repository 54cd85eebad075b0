#pragma once
// The run-time records of people and clubs: values the game keeps beside the staff and club tables
// while a game runs, one record per staff id and one per club id, made by the new-game and load
// steps.
#include <cstdint>

struct STAFF;

#pragma pack(push, 1)
struct STAFF_RUNTIME_ENTRY {
  int32_t id;  // -1 empty
  uint8_t value;
};
struct STAFF_RUNTIME {
  int32_t main_contract;  // index of the person's main contract, -1 none
  int32_t loan_contract;  // index of his loan contract, -1 none
  uint8_t unrest;  // how restless the person is at his club (0-255), raised by his grievances
  uint8_t field_9;   // 156 for every player once the people are initialised
  uint8_t settling;  // how unsettled a player still is at his club; a new game sets it
  uint8_t level_flags;  // bit fields: bit 7, bits 0-3 (a level read by the player profiles), bit 6, bits 4-5
  uint8_t flags;        // bits 0 and 1
  uint8_t field_13;
  STAFF_RUNTIME_ENTRY entries[5];
  // Two blocks of link ids, -1 empty. Each block's first two ids are a grievance link: the
  // team-mate the grievance is about (staff id) and its grievance bit.
  int32_t links[2][5];
};
#pragma pack(pop)
static_assert(sizeof(STAFF_RUNTIME) == 79, "a run-time staff record is 79 bytes");

// The run-time record of each club (6 bytes, stored raw): {-1, 0, 0} at a new game.
#pragma pack(push, 1)
struct CLUB_RUNTIME {
  // The continental competition the club has qualified for (its id), -1 none.
  int32_t continental_place;
  // How far the club stands above (positive) or below its expected league place, scaled; set
  // weekly by the daily loop's club standing pass.
  int8_t performance;
  // Important squad players with a contract grievance (the same pass); the match engine's
  // motivation step reads it.
  uint8_t unsettled_count;
};
#pragma pack(pop)
static_assert(sizeof(CLUB_RUNTIME) == 6, "a run-time club record is 6 bytes");

// One record per staff record, or null while no game exists.
extern STAFF_RUNTIME* db_staff_runtime;
extern int32_t db_staff_runtime_count;

// Makes `count` zeroed records with empty links (any earlier ones are freed); false when memory
// runs out.
bool staff_runtime_allocate(int32_t count);
void staff_runtime_free();

// The grievance links of a person: up to two (team-mate, grievance bit) pairs, each naming who a
// grievance bit of his contract (0x20000000 a star player sold, 0x40000000 a promising youngster
// sold, 0x80000000 a rival signed) is about. Nothing happens (null answered) for a missing person
// or one without a run-time record; linking also needs the team-mate to have one.
// Empties both links.
void staff_runtime_clear_links(const STAFF* person);
// Stores (team-mate, bit) in the first link while it is empty, else in the second, replacing it.
void staff_runtime_link(const STAFF* person, const STAFF* subject, uint32_t bit);
// Empties the first link (first link checked first) that holds the bit.
void staff_runtime_clear_link(const STAFF* person, uint32_t bit);
// The team-mate of the first link that holds the bit and a team-mate; null when none does.
STAFF* staff_runtime_linked_staff(const STAFF* person, uint32_t bit);

// One record per club, or null while no game exists.
extern CLUB_RUNTIME* db_club_runtime;
extern int32_t db_club_runtime_count;

// Makes `count` records of {-1, 0, 0} (any earlier ones are freed); false when memory runs out.
bool club_runtime_allocate(int32_t count);
void club_runtime_free();
// The record of a club id, null outside the table (inline: the people steps ask it several times
// a player a day).
inline CLUB_RUNTIME* club_runtime_of(int32_t club_id) {
  if (!db_club_runtime || club_id < 0 || club_id >= db_club_runtime_count) return nullptr;
  return &db_club_runtime[club_id];
}
