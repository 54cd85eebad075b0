// The contract news tests' fixture: the market's small world and news store with the contract
// news words registered, and the check that every template a test's texts used is a language key.
#pragma once
#include <memory>
#include <set>
#include <string>

#include "code/contracts/manager.h"

#include "tests/code/transfers/transfer_news_fixture.h"

namespace test {

class ContractNewsTest : public TransferNewsTest {
 public:
  // The world's person in the four person cells from k.
  static void put_person(NEWS_ITEM& item, int k, int person);
  // An item of the type with the cells given (the others 0).
  static NEWS_ITEM cells_of(int32_t type, std::initializer_list<std::pair<int, int32_t>> cells) {
    return item_of(type, cells);
  }

 protected:
  ContractNewsTest();
  ~ContractNewsTest() override;
  void TearDown() override;

  // The contracts of the people the test gives one (a manager of the test's own).
  CONTRACT_MANAGER& contracts() { return *contracts_; }
  STAFF_CONTRACT& give(int p, int c, const DATE& start, const DATE& end, int job = 11);
  void evening(const DATE& date);
  std::unique_ptr<CONTRACT_MANAGER> contracts_;

  static std::set<std::string>& templates_seen();
};

}  // namespace test
