// Money as text, in the full and the short form.
#include "code/club/cash.h"

#include <gtest/gtest.h>

#include "tests/support/test_env.h"

namespace {

TEST(Cash, FullAndShortForms) {
  struct CASE {
    int64_t amount;
    int flags;
    const char* text;
  } const cases[] = {
      {1000000, 6, "\xA3" "1,000,000"},  // £
      {999, 6, "\xA3" "999"},
      {1234, CASH_FULL_FORM, "\xA3" "1,234"},
      {123456789012345LL, CASH_FULL_FORM, "\xA3" "123,456,789,012,345"},
      {1000, 0, "\xA3" "1K"},
      {1050, 0, "\xA3" "1.05K"},
      {1200, 0, "\xA3" "1.2K"},
      {1234, 0, "\xA3" "1.23K"},
      {1999, 0, "\xA3" "1.99K"},  // never rounded up
      {12340, 0, "\xA3" "12.34K"},
      {123456, CASH_SHORT_FORM, "\xA3" "123.45K"},
      {1500000, 0, "\xA3" "1.5M"},
      {2000000000, 0, "\xA3" "2B"},
      {12345678901234LL, 0, "\xA3" "12.34T"},
      {0, 6, "\xA3" "0"},
      {-5000, 6, "\xA3" "0"},
  };
  for (const CASE& c : cases) {
    char text[40];
    ASSERT_EQ(cash_format(text, sizeof text, c.amount, c.flags), 1);
    EXPECT_STREQ(text, c.text) << c.amount;
  }
}

TEST(Cash, ABufferBelowTwentyFiveBytesIsRefused) {
  test::take_message_boxes();
  char text[24] = "old";
  EXPECT_EQ(cash_format(text, sizeof text, 1000, 6), 0);
  EXPECT_EQ(cash_format(nullptr, 40, 1000, 6), 0);
  EXPECT_STREQ(text, "old");
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
}

}  // namespace
