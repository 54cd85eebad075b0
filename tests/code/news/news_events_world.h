#pragma once
// A small world for the shared news events, built straight into the database's tables, with a news
// store and the events' texts registered.
//   nations   0 "Ardania" (adjective "Ardanian"), 1 "Belmar" ("Belmarian"), both in continent 0
//   stadiums  0 "Ashby Park" in the city "Ashby", 1 "Lone Ground" without a city
//   clubs     0 "Alpha United" (short "Alpha"), nation 0, stadium 0, human manager 0
//             1 "Bravo United" ("Bravo"), nation 0, stadium 1, human manager 1
//             2 "Charlie United" ("Charlie"), nation 0, stadium 0, a computer manager (staff 9)
//             3 "Delta United" ("Delta"), nation 1, stadium 0, human manager 2
//             every club has reputation 5000; the national sides follow
//   people    "First<i> Second<i>"; staff 0-5 players (0, 1, 2 at club 0, 3 at club 1, 4 at
//             club 2, 5 at club 3); 6 and 7 chairmen with non-playing records (6 of club 0);
//             8 a coach at club 0; 9 the manager of club 2
//   humans    0-2 active, the others out of the game
//   award     0 "Player of the Year"
#include <string>
#include <vector>

#include "code/news/news.h"

class COMP_TEXT;
struct CLUB;
struct NEWS_ITEM;
struct STAFF;

namespace test {

constexpr int EVENT_WORLD_PEOPLE = 10;

class NewsEventsWorld {
 public:
  NewsEventsWorld();
  ~NewsEventsWorld();
  NewsEventsWorld(const NewsEventsWorld&) = delete;
  NewsEventsWorld& operator=(const NewsEventsWorld&) = delete;

  static STAFF* person(int i);
  static STAFF* human(int h);
  static CLUB* club(int c);
  // The items human manager h holds, newest first.
  std::vector<NEWS_ITEM> items_of(int h) const;
  // How many of the three active managers received something.
  std::vector<int> counts() const;

  NEWS news;
};

// The item's headline or full text for the reader, "<failed>" when none is made.
std::string event_text(const NEWS_ITEM& item, int full, COMP_TEXT* out = nullptr);

}  // namespace test
