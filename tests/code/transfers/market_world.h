#pragma once
// The transfer market's tests on the small world: eight clubs with five players each (people
// 0-39, person p at club p % 8, worth 100,000 x (p + 1)), a market of its own reached through
// current_transfer_manager, the market's neighbours at their defaults, and the date at the
// Morning of 1 July 2001. Everything goes back at the end.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "code/database/named_indexes.h"
#include "code/transfers/manager.h"
#include "code/transfers/observer.h"
#include "tests/code/database/small_world.h"

namespace test {

// A named index set for one test and put back after it.
class ScopedNamedIndex {
 public:
  ScopedNamedIndex(int32_t& index, int32_t value) : index_(index), kept_(index) {
    index = value;
    named_indexes_changed();
  }
  ~ScopedNamedIndex() {
    index_ = kept_;
    named_indexes_changed();
  }
  ScopedNamedIndex(const ScopedNamedIndex&) = delete;
  ScopedNamedIndex& operator=(const ScopedNamedIndex&) = delete;

 private:
  int32_t& index_;
  int32_t kept_;
};

class MarketTest : public ::testing::Test {
 protected:
  static constexpr int CLUBS = 8;  // as place_market_players has them
  static constexpr int PLAYERS = 40;

  explicit MarketTest(const SmallWorld::Sizes& sizes = SmallWorld::Sizes{});
  ~MarketTest() override;

  TRANSFER_MANAGER& market() { return *market_; }
  // A plain bid of the club for the person, stored; its id.
  int32_t bid(int person, int club, int32_t fee = 1000000);
  // A fresh market in place of the test's (after the world or the rules changed).
  void renew_market();
  // Processes every slot from the market's next one up to and including (date, slot), moving the
  // game's date along.
  void run_until(const DATE& date, int slot);
  // The events the market told, by kind.
  std::vector<MARKET_EVENT> events(MARKET_EVENT_KIND kind) const;

  SmallWorld world_;
  std::unique_ptr<TRANSFER_MANAGER> market_;
  static std::vector<MARKET_EVENT> told_;
};

}  // namespace test
