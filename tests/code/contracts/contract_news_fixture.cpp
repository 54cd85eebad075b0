// The contract news tests' fixture: the contract words on top of the market's news fixture, and
// every template formatted while a test ran checked against the language source.
#include "tests/code/contracts/contract_news_fixture.h"

#include <gtest/gtest.h>

#include "code/contracts/news_words.h"
#include "code/database/db_tables.h"
#include "code/transfers/transfer_news.h"
#include "tests/code/comp/nations/language_keys.h"

namespace test {

ContractNewsTest::ContractNewsTest() {
  templates_seen().clear();
  transfer_news::template_seen = [](const char* words) { templates_seen().insert(words); };
  contract_news_register_texts();
}

ContractNewsTest::~ContractNewsTest() { transfer_news::template_seen = nullptr; }

void ContractNewsTest::TearDown() {
  const std::set<std::string> keys = language_keys();
  ASSERT_FALSE(keys.empty());
  EXPECT_FALSE(templates_seen().empty()) << "the texts were read through the templates";
  for (const std::string& t : templates_seen()) {
    std::string key;
    for (char c : t) key += c == '\n' ? std::string("\\n") : std::string(1, c);
    EXPECT_EQ(keys.count(key), 1u) << "not a language key: " << key;
  }
}

void ContractNewsTest::put_person(NEWS_ITEM& item, int k, int person) {
  transfer_news::put_person(item, k, &db_staff[person]);
}

std::set<std::string>& ContractNewsTest::templates_seen() {
  static std::set<std::string> seen;
  return seen;
}

}  // namespace test
