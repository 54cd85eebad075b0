// The request news tests' fixture: the contracts' small world with named clubs and people, a news
// store, human managers placed at clubs, the items they got and their words.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "code/news/news_item.h"
#include "tests/code/contracts/contract_world.h"
#include "tests/support/language_fixture.h"

namespace test {

class RequestNewsTest : public ContractTest {
 protected:
  RequestNewsTest();
  ~RequestNewsTest() override;
  // Every template the test's texts used is a language key.
  void TearDown() override;

  // Human manager h runs the club (its manager, of its nation, active).
  STAFF& human_at(int h, int club);
  // A contracted player of the club aged `age`, named "Paul <number>" (people 0-19).
  STAFF_CONTRACT& player(int p, int club, int age = 25);
  // The items of the type stored since the fixture began.
  std::vector<NEWS_ITEM> items_of(int32_t type) const;
  // The headline (full 0) or full text the reader gets.
  static std::string text(const NEWS_ITEM& item, const STAFF& reader, int full);
  // An item of the type with the cells given (the others 0).
  static NEWS_ITEM item_of(int32_t type, std::initializer_list<std::pair<int, int32_t>> cells);

  ScopedLanguage english_{0};
};

}  // namespace test
