// The small news world for the press's follow-up texts: the shared events' world with the
// follow-ups' builders registered, four more named clubs, a league and English word rules.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "tests/code/news/news_events_world.h"
#include "tests/support/language_fixture.h"

class COMP_TEXT;
struct NEWS_ITEM;
struct STAFF;

namespace test {

// Besides the events' world: clubs 4-7 "Echo United" ... "Hotel United" (short "Echo" ...; 6 and 7
// read as second national sides),
// competition 0 "League" (reputation 5); every stored match is taken as still held.
class ReactionTextsWorld : public NewsEventsWorld {
 public:
  ReactionTextsWorld();
  ~ReactionTextsWorld();

  // An item of the type with person blocks (cell, staff id) and plain cells.
  static NEWS_ITEM item(int type, std::vector<std::pair<int, int>> people, std::vector<std::pair<int, int>> values);
  // The staff id of human manager h.
  static int manager_id(int h);
  // A result block at k for the club against the opponent in competition 0 (match number 77).
  static void put_result(NEWS_ITEM& item, int k, int club, int opponent, int goals_for, int goals_against);
  // The item's headline (full 0) or text for the reader; "" when none is made.
  static std::string text_for(const NEWS_ITEM& item, int full, const STAFF* reader);
  struct SHOWN {
    std::string headline, headline_links, text, text_links;
  };
  static SHOWN shown(const NEWS_ITEM& item, const STAFF* reader);

 private:
  ScopedLanguage english_;
};

}  // namespace test
