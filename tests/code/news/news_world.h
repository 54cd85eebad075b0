#pragma once
// A small world for the news tests: three nations on two continents, six clubs in three leagues,
// four computer-run people and the 16 human managers at the end of the staff table.
//
//   human  state   club (nation, league)      national side
//   0      active  0 (nation 0, league 0)     -
//   1      active  1 (nation 0, league 1)     -
//   2      active  2 (nation 1, league 1)     -
//   3      active  3 (nation 2, league 2)     -
//   4      active  -                          nation 1's main side
//   5      off     4 (nation 0, league 0)     -
//   6-15   off     -                          -
// Club 5 (nation 2) has a computer manager. Nations 0 and 1 lie on continent 0, nation 2 on 1;
// human 4's own nation is nation 2. League 0 belongs to nation 0, league 1 to continent 0, and
// league 2 to neither.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "code/news/news_managers.h"

struct STAFF;

namespace test {

constexpr int NEWS_WORLD_PEOPLE = 4;  // computer-run records before the human managers

class NewsWorld {
 public:
  NewsWorld();
  ~NewsWorld();
  NewsWorld(const NewsWorld&) = delete;
  NewsWorld& operator=(const NewsWorld&) = delete;

  static STAFF* human(int h);
  // Which managers are on holiday.
  static bool holiday[NEWS_MANAGERS];
  // Seats the managers (by index) on the PCs of the screen manager, the first on PC 0 being
  // served; the screen manager is reset at the end.
  static void seat(const std::vector<std::vector<int>>& pcs);
};

// Copies a name into a record's fixed text field, cut to its size.
template <size_t N>
void set_text(char (&field)[N], const char* text) {
  std::snprintf(field, N, "%s", text);
}

// Names every first and second name "First<i>" and "Second<i>" and gives each staff record its id
// and the names of its own index (the tables must hold as many names as people).
void name_people_plainly();

}  // namespace test
