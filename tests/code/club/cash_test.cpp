// Money in the display currency: the conversion and its rounding steps, stepping up and down,
// presets and lists, and the full and short forms of the texts.
#include "code/club/cash.h"

#include <gtest/gtest.h>

#include "tests/support/test_env.h"

namespace {

// Each test starts and ends in pounds: the display currency belongs to the whole program.
class Cash : public ::testing::Test {
 protected:
  Cash() { cash_set_currency(0); }
  ~Cash() override { cash_set_currency(0); }
};

std::string text_of(int64_t amount, int flags) {
  char text[40];
  EXPECT_EQ(cash_format(text, sizeof text, amount, flags), 1);
  return text;
}

TEST_F(Cash, FullAndShortFormsInPounds) {
  struct CASE {
    int64_t amount;
    int flags;
    const char* text;
  } const cases[] = {
      {1000000, 6,
       "\xA3"
       "1,000,000"},  // £
      {999, 6,
       "\xA3"
       "999"},
      {1234, CASH_FULL_FORM,
       "\xA3"
       "1,234"},
      {123456789012345LL, CASH_FULL_FORM,
       "\xA3"
       "123,456,789,012,345"},
      {1000, 0,
       "\xA3"
       "1K"},
      {1050, 0,
       "\xA3"
       "1.05K"},
      {1200, 0,
       "\xA3"
       "1.2K"},
      {1234, 0,
       "\xA3"
       "1.23K"},
      {1999, 0,
       "\xA3"
       "1.99K"},  // never rounded up
      {12340, 0,
       "\xA3"
       "12.34K"},
      {123456, CASH_SHORT_FORM,
       "\xA3"
       "123.45K"},
      {1500000, 0,
       "\xA3"
       "1.5M"},
      {2000000000, 0,
       "\xA3"
       "2B"},
      {12345678901234LL, 0,
       "\xA3"
       "12.34T"},
      {0, 6,
       "\xA3"
       "0"},
      {-5000, 6,
       "\xA3"
       "0"},
  };
  for (const CASE& c : cases) EXPECT_EQ(text_of(c.amount, c.flags), c.text) << c.amount;
}

TEST_F(Cash, ConversionRoundsToTheCurrencysSteps) {
  struct CASE {
    int currency;
    CASH cash;
    int flags;
    int64_t display;
  } const cases[] = {
      {0, 1499, CASH_COARSE_STEPS, 1000},
      {0, 1500, CASH_COARSE_STEPS, 2000},
      {0, 10000, CASH_COARSE_STEPS, 10000},
      {0, 10001, CASH_COARSE_STEPS, 10000},  // the 2,000 step of the band above
      {0, 11000, CASH_COARSE_STEPS, 12000},
      {0, 87, CASH_FINE_STEPS, 85},
      {0, 60000, CASH_FINE_STEPS, 60000},
      {0, 62499, CASH_FINE_STEPS, 60000},  // 5,000 (not 1,000) up to 100,000
      {0, 1400, 0, 1000},                  // neither table: steps of 1,000 display units
      {14, 1000, CASH_COARSE_STEPS, 3000000},
      {1, 1000, CASH_EXACT, 1490},
      {18, 1000, CASH_EXACT, 318},  // thousands of escudos
  };
  for (const CASE& c : cases) {
    ASSERT_EQ(cash_set_currency(c.currency), 1);
    EXPECT_EQ(cash_convert(c.cash, c.flags), c.display) << c.currency << " " << c.cash;
  }
}

TEST_F(Cash, CurrenciesWriteTheirOwnForms) {
  struct CASE {
    int currency;
    int64_t amount;
    int flags;
    const char* text;
  } const cases[] = {
      {10, 1000, CASH_FULL_FORM, "1000|DM"},  // the four-digit rule
      {10, 12000, CASH_FULL_FORM, "12.000|DM"},
      {21, 1000000, CASH_FULL_FORM, "1|000|000|:-"},
      {20, 1234567890, 0, "1.234M|Ptas."},  // no billions
      {20, 999, 0, "999|Ptas."},
      {20, 1234, 0, "1,23K|Ptas."},  // the decimal mark; no suffix beyond the scale's
      {13, 0, CASH_FULL_FORM,
       "IR|\xA3"
       "0"},
      {14, 3000000000LL, CASH_FULL_FORM, "Lit.|3.000.000.000"},
  };
  for (const CASE& c : cases) {
    ASSERT_EQ(cash_set_currency(c.currency), 1);
    EXPECT_EQ(text_of(c.amount, c.flags), c.text) << c.currency;
  }
}

TEST_F(Cash, StepsTakeTheBandAboveUpAndTheBandBelowDown) {
  CASH up = 10000, down = 10000;
  EXPECT_EQ(cash_step_up(&up, CASH_COARSE_STEPS), 12000);
  EXPECT_EQ(cash_step_down(&down, CASH_COARSE_STEPS), 9000);
  EXPECT_EQ(cash_convert(up, CASH_EXACT), 12000);
  EXPECT_EQ(cash_convert(down, CASH_EXACT), 9000);
  CASH typed = 0;
  ASSERT_EQ(cash_set_currency(1), 1);
  EXPECT_EQ(cash_from_display(&typed, 1490), 1000);
}

TEST_F(Cash, PresetsAreRoundDisplayNumbers) {
  ASSERT_EQ(cash_set_currency(14), 1);
  CASH cash = 0;
  EXPECT_EQ(cash_set_preset(&cash, 3), 972784);
  EXPECT_EQ(cash_convert(cash, CASH_EXACT), 2999997761LL);
  EXPECT_EQ(cash_convert(cash, CASH_COARSE_STEPS), 3000000000LL);
  const int32_t list[] = {10, 20};
  EXPECT_EQ(cash_set_from_list(&cash, 1, list, 2), 19);
}

TEST_F(Cash, RefusalsReportAndChangeNothing) {
  test::take_message_boxes();
  char text[24] = "old";
  EXPECT_EQ(cash_format(text, sizeof text, 1000, 6), 0);
  EXPECT_EQ(cash_format(nullptr, 40, 1000, 6), 0);
  EXPECT_STREQ(text, "old");
  char name[60];
  EXPECT_EQ(cash_currency_name(name, 49, 0), 0);
  EXPECT_EQ(cash_currency_name(name, sizeof name, 25), 0);
  EXPECT_EQ(cash_set_currency(25), 0);
  EXPECT_EQ(cash_currency_index(), 0);
  CASH cash = 500;
  EXPECT_EQ(cash_set_preset(&cash, 7), 500);
  EXPECT_EQ(cash_set_from_list(&cash, 0, nullptr, 1), 500);
  EXPECT_EQ(test::take_message_boxes().size(), 7u);
  ASSERT_EQ(cash_currency_name(name, sizeof name, 12), 1);
  EXPECT_STREQ(name, "Drachma");
}

}  // namespace
