// The contracts' tests on the small world: run-time records for every person, a contract manager
// of the test's own reached through current_contract_manager, and the date at 1 July 2001. Each
// test gives the people it needs a contract with `give`. Everything goes back at the end.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "code/contracts/manager.h"
#include "code/transfers/observer.h"
#include "tests/code/database/small_world.h"

namespace test {

// Run-time records for every person, without contracts; freed by staff_runtime_free.
void allocate_contract_runtimes();
// A fixed-term contract of person p with club c in the manager (the person placed at the club as
// a player) from `start` to `end`.
STAFF_CONTRACT& give_contract(CONTRACT_MANAGER& contracts, SmallWorld& world, int p, int c, const DATE& start,
                              const DATE& end, int job = 11);
// The Morning and the Evening of the date, the game running.
void run_contract_day(CONTRACT_MANAGER& contracts, const DATE& date);

class ContractTest : public ::testing::Test {
 protected:
  ContractTest();
  ~ContractTest() override;

  CONTRACT_MANAGER& contracts() { return *contracts_; }
  // A fixed-term contract of person p with club c (the person placed at the club as a player)
  // from `start` to `end`; its slot.
  STAFF_CONTRACT& give(int p, int c, const DATE& start, const DATE& end, int job = 11);
  // A fresh manager in place of the test's.
  void renew();
  // The Evening pass of the date (the game running).
  void evening(const DATE& date);

  SmallWorld world_;
  std::unique_ptr<CONTRACT_MANAGER> contracts_;
  static std::vector<MARKET_EVENT> told_;
};

}  // namespace test
