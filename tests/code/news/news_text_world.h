#pragma once
// A small world for the texts the news writes itself, built straight into the database's tables.
//   nations   0 "Ardania" (short "Ardan"), 1 "Belmar" ("Bel"), 2 "Corvada" ("Cor")
//   cities    0 "Ashby", 1 "Belford", 2 "Corby", 3 "Dunmore" (nation c % 3)
//   stadiums  0 "Ashby Park" in Ashby, 1 "Belford" in Belford, 2 "Unknown" in Corby,
//             3 "Lone Ground" without a city
//   clubs     0-11 "<Name> United" (short "<Name>": Alpha, Bravo, ... Lima), club c of nation c % 3
//             and at stadium c % 4 (club 3 has none); then the national sides
//   comps     0 "Premier League" (short "Premier", nation 0), 1 "Friendly", 2 "Reserve",
//             3 "Inter-toto Cup" (short "Intertoto"), 4 "English FA Cup" ("FA Cup"),
//             5 "FIFA Club World Championship" ("Club World"), 600 "Far Cup" (short too);
//             their named indexes are set, MANCHESTER_UNITED is club 7
//   people    staff 0-3 players "First<i> Second<i>", born on day 100 of 1970 + i, staff 0 at
//             club 0 and staff 1 at club 1; staff 4 and 5 are managers of clubs 0 and 1
// Every text builder the news writes itself is registered; the tables, indexes and builders are
// freed again at the end.
#include <string>

class COMP_TEXT;
struct NEWS_ITEM;
struct STAFF;

namespace test {

constexpr int TEXT_WORLD_CLUBS = 12;
constexpr int TEXT_WORLD_FAR_COMP = 600;

class NewsTextWorld {
 public:
  NewsTextWorld();
  ~NewsTextWorld();
  NewsTextWorld(const NewsTextWorld&) = delete;
  NewsTextWorld& operator=(const NewsTextWorld&) = delete;

  static STAFF* manager_of(int club);
};

// The item's text for the reader (full or headline), or "<failed>" when news_text gives 0.
std::string item_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT* out = nullptr);
// The links of a composite text as "text=kind" joined by "; ".
std::string links_of(const COMP_TEXT& text);

}  // namespace test
