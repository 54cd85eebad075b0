#pragma once
// The hall of fame: 27 tables of the best 100 careers (the world's, then one per nation group),
// each entry a name, a second text, the date it was made and its points, best first. It lives
// from start-up to shutdown and is kept in "hall_of_fame.bin" in the history folder; the text
// export writes it for people, and another hall of fame file can be merged in.
#include <cstdint>

#include "framework/date.h"

constexpr int HALL_OF_FAME_GROUPS = 27;
constexpr int HALL_OF_FAME_ENTRIES = 100;
constexpr const char* HALL_OF_FAME_FILE = "hall_of_fame.bin";

#pragma pack(push, 1)
// One place of a table (120 bytes as stored).
struct HALL_OF_FAME_ENTRY {
  char name[52];
  char second_text[52];
  int32_t points;
  int16_t day;   // the date it was made: day of the year and year
  int16_t year;
  uint8_t used;
  uint8_t reserved[7];
};
#pragma pack(pop)
static_assert(sizeof(HALL_OF_FAME_ENTRY) == 120, "a hall of fame entry is stored as 120 bytes");

class HALL_OF_FAME {
 public:
  HALL_OF_FAME();
  // The entry at position 0-99 of the group, or null when the place is empty or out of range.
  const HALL_OF_FAME_ENTRY* entry(int group, int position) const;
  // Puts a career into the group's table in the order of points (an equal score goes after the
  // ones already there); false when it does not reach the table.
  bool add(int group, const char* name, const char* second_text, const DATE& date, int32_t points);
  // The group's name: "World" for group 0, else the name of the nation of its group.
  void group_name(int group, char* out, int size) const;
  // The groups in menu order: group 0, then the others by name.
  void sorted_groups(int out[HALL_OF_FAME_GROUPS]) const;
  // Writes every table as text; false when the file cannot be written.
  bool export_text(const char* path) const;
  // Merges a hall of fame file's entries in; false (nothing changed) for a missing or damaged file.
  bool merge(const char* path);
  // Reads (replacing the tables) and writes the file; a write goes through a temporary file.
  bool load(const char* path);
  bool save(const char* path) const;

 private:
  HALL_OF_FAME_ENTRY tables_[HALL_OF_FAME_GROUPS][HALL_OF_FAME_ENTRIES];
};

// The program's hall of fame (null before start-up and after shutdown).
extern HALL_OF_FAME* hall_of_fame;
// Builds it from the history folder's file (empty when there is none), and frees it.
void hall_of_fame_create();
void hall_of_fame_free();
// The history folder's file.
const char* hall_of_fame_path();
