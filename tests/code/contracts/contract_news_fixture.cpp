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

void ContractNewsTest::TearDown() { expect_language_keys(templates_seen()); }

void ContractNewsTest::put_person(NEWS_ITEM& item, int k, int person) {
  transfer_news::put_person(item, k, &db_staff[person]);
}

std::set<std::string>& ContractNewsTest::templates_seen() {
  static std::set<std::string> seen;
  return seen;
}

}  // namespace test
