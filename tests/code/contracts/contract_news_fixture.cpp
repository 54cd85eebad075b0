// The contract news tests' fixture: the contract words on top of the market's news fixture, and
// every template formatted while a test ran checked against the language source.
#include "tests/code/contracts/contract_news_fixture.h"

#include <gtest/gtest.h>

#include "code/contracts/news_words.h"
#include "code/database/db_tables.h"
#include "code/database/staff_runtime.h"
#include "code/game/modules.h"
#include "tests/code/contracts/contract_world.h"
#include "code/transfers/transfer_news.h"
#include "tests/code/comp/nations/language_keys.h"

namespace test {

ContractNewsTest::ContractNewsTest() {
  allocate_contract_runtimes();
  contracts_ = std::make_unique<CONTRACT_MANAGER>();
  current_contract_manager = contracts_.get();
  templates_seen().clear();
  transfer_news::template_seen = [](const char* words) { templates_seen().insert(words); };
  contract_news_register_texts();
}

ContractNewsTest::~ContractNewsTest() {
  transfer_news::template_seen = nullptr;
  current_contract_manager = nullptr;
  contracts_.reset();
  staff_runtime_free();
  game_running = 0;
}

STAFF_CONTRACT& ContractNewsTest::give(int p, int c, const DATE& start, const DATE& end, int job) {
  return give_contract(*contracts_, world_, p, c, start, end, job);
}

void ContractNewsTest::evening(const DATE& date) { run_contract_day(*contracts_, date); }

void ContractNewsTest::TearDown() {
  const std::set<std::string> keys = language_keys();
  ASSERT_FALSE(keys.empty());
  for (const std::string& t : templates_seen()) {
    std::string key;
    // The source is UTF-8 with new lines written "\n"; the templates' bytes above 0x9F are Latin-1.
    for (char c : t) {
      const auto b = static_cast<unsigned char>(c);
      if (c == '\n') key += "\\n";
      else if (b >= 0xA0) key += {static_cast<char>(0xC0 | (b >> 6)), static_cast<char>(0x80 | (b & 0x3F))};
      else key += c;
    }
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
