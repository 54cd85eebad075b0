#pragma once
// What the fixture calendar's source files share: its working files, the set of categories a
// search tests and the rules several steps use. Failures show the common error box
// (ERROR_REPORT).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "framework/message_box.h"

struct DATE;
struct FIXTURE;
struct NATION;

// The working files of the calendar lie in KZ3_TEMP.
enum class FIX_FILE_READ { MISSING, READ, FAILED };
// Reads the whole file (at most `limit` bytes; a larger one fails).
FIX_FILE_READ fix_file_read(const char* name, std::vector<uint8_t>* bytes, int64_t limit);
// Writes the bytes to a temporary name and renames it over the file; false on any failure (the
// old file stays).
bool fix_file_write(const char* name, const std::vector<uint8_t>& bytes);
// Removes the file when it exists; false when it exists and stays.
bool fix_file_remove(const char* name);

// Appends the bytes of a value to a buffer, and reads one from a position.
template <class T>
void fix_put(std::vector<uint8_t>* bytes, const T& value) {
  // Grown first and then copied into: g++ 12 at -O3 wrongly reports a range insert of a
  // value's bytes into an empty vector as an overflow.
  const size_t at = bytes->size();
  bytes->resize(at + sizeof value);
  std::memcpy(bytes->data() + at, &value, sizeof value);
}

// A set of fixture categories in the order they were added, each once.
struct FIX_CATEGORIES {
  static constexpr int MAXIMUM = 64;
  uint8_t list[MAXIMUM] = {};
  int count = 0;
  // Adds a category below the calendar's count; others (255 none, -1) are left out.
  void add(int category, int category_count);
  void add_range(int first, int last, int category_count);
  bool has(int category) const;
};

// The categories the clash test searches for the fixture: 0-6, its own, its clubs' divisions',
// its ground's, the England-Wales neighbours' and, for a national side at home, both clubs'.
void fix_clash_categories(const FIXTURE& fixture, int category_count, FIX_CATEGORIES* categories);
// The window [start, end] in which a fixture of its type is re-dated from the date; false for a
// type without one (a league fixture without a latest date gets two weeks, after the error box).
bool fix_redate_window(const FIXTURE& fixture, const DATE& from, DATE* start, DATE* end);
// Whether the nation is the one of a named index (false for none or an index not found).
bool fix_nation_is(const NATION* nation, int32_t index);
