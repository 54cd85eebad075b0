// The transfer news tests' fixture: the market's small world with named clubs and people, a news
// store, human managers placed at clubs, the items each was sent and their words for a reader.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "code/news/news_item.h"
#include "tests/code/transfers/market_world.h"
#include "tests/support/language_fixture.h"

class COMP_TEXT;
struct STAFF;

namespace test {

class TransferNewsTest : public MarketTest {
 protected:
  TransferNewsTest();
  ~TransferNewsTest() override;

  // Human manager h runs the club (its manager, of its nation, active).
  STAFF& human_at(int h, int club);
  // The manager keeps the person on his scouts' shortlist.
  void shortlisted_by(const STAFF& manager, int person);
  // Every item stored in a human manager's news since the last clear, with its manager.
  static std::vector<std::pair<NEWS_ITEM, STAFF*>>& posted();
  // The last item of the type the manager got, null none; every one of them.
  const NEWS_ITEM* item_for(int32_t type, const STAFF& manager) const;
  std::vector<NEWS_ITEM> items_for(int32_t type, const STAFF& manager) const;
  int count_of(int32_t type) const;
  // The manager's stored copy of the item as it is now.
  NEWS_ITEM stored_copy(const NEWS_ITEM& item, const STAFF& manager) const;
  // The headline (full 0) or full text the reader gets; the links through `out` when given.
  std::string text(const NEWS_ITEM& item, const STAFF& reader, int full, COMP_TEXT* out = nullptr) const;
  // An amount as the texts show it; the words with $1$ and $2$ replaced by two amounts.
  static std::string money(int64_t amount);
  static std::string with_money(std::string words, const std::string& first, const std::string& second);
  static int person_links(const COMP_TEXT& out);
  static bool has_link(const COMP_TEXT& out, const char* text);
  // An item of the type with the cells given (the others 0).
  static NEWS_ITEM item_of(int32_t type, std::initializer_list<std::pair<int, int32_t>> cells);
  // The transfer news types that have words.
  static std::vector<int32_t> registered_types();

  ScopedLanguage english_{0};
};

}  // namespace test
