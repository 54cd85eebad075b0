#pragma once
// The run-time record of each person: values the game keeps beside the staff table while a game
// runs, one record per staff id, made by the new-game and load steps.
#include <cstdint>

#pragma pack(push, 1)
struct STAFF_RUNTIME {
  uint8_t field_0[9];
  uint8_t field_9;       // 156 for every player once the people are initialised
  uint8_t field_10;
  uint8_t level_flags;   // low four bits: a level read by the player profiles
  uint8_t field_12[67];
};
#pragma pack(pop)
static_assert(sizeof(STAFF_RUNTIME) == 79, "a run-time staff record is 79 bytes");

// One record per staff record, or null while no game exists.
extern STAFF_RUNTIME* db_staff_runtime;
extern int32_t db_staff_runtime_count;

// Makes `count` zeroed records (any earlier ones are freed); false when memory runs out.
bool staff_runtime_allocate(int32_t count);
void staff_runtime_free();
