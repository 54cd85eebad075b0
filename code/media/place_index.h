// PLACE_INDEX: the database's cities, clubs and nations by the names an outlet file gives for an
// outlet's place and nation. A name matches on its first PLACE_CHARS characters, as the file's
// fields are compared; the first city, the first club with a stadium in a city, the first nation in
// table order answer, as a walk through the tables would find them. Built once for a read of the
// file in place of a walk through every table for each line.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

class PLACE_INDEX {
 public:
  static constexpr int PLACE_CHARS = 26;

  // From the database tables as they stand.
  PLACE_INDEX();
  // The city of a city's name, else of a club's name or short name (its stadium's city); -1 none.
  int32_t city_of_place(const char* place) const;
  // The nation of a name or short name; -1 none.
  int32_t nation_named(const char* name) const;

 private:
  using NAMES = std::unordered_map<std::string, int32_t>;
  static int32_t find(const NAMES& names, const char* name);
  NAMES cities_, club_cities_, nations_;
};
