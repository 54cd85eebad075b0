// Spare match records: one given back with its bytes written comes out again as a new one does,
// every byte zero, and the records out at once are distinct.
#include "code/match_day/record_spares.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "code/match_stats/match_record.h"

namespace {

bool all_zero(const MATCH_RECORD* record) {
  const std::vector<uint8_t> zeros(sizeof(MATCH_RECORD), 0);
  return std::memcmp(static_cast<const void*>(record), zeros.data(), sizeof(MATCH_RECORD)) == 0;
}

TEST(MatchRecordSpares, ARecordGivenBackComesOutAgainZeroedAsANewOne) {
  MATCH_RECORD* first = match_record_take();
  MATCH_RECORD* second = match_record_take();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_TRUE(all_zero(first));
  std::memset(static_cast<void*>(first), 0xAB, sizeof(MATCH_RECORD));
  MATCH_RECORD* given = first;
  match_record_give_back(first);
  EXPECT_EQ(first, nullptr);
  MATCH_RECORD* again = match_record_take();
  EXPECT_EQ(again, given);  // the spare is handed out again
  EXPECT_TRUE(all_zero(again));
  match_record_give_back(again);
  MATCH_RECORD* second_given = second;
  match_record_give_back(second);
  MATCH_RECORD* none = nullptr;
  match_record_give_back(none);  // nothing to give back
  MATCH_RECORD* last = match_record_take();
  EXPECT_EQ(last, second_given);
  EXPECT_TRUE(all_zero(last));
  match_record_give_back(last);
}

}  // namespace
