#pragma once
// Money as text. Amounts are kept in the game's one base currency; until the finances choose a
// display currency (and its exchange rate), amounts are shown as they are, in pounds.
#include <cstdint>

// Money flags.
constexpr int CASH_SHORT_FORM = 0x01;    // K/M/B/T suffixes (the form whenever 0x02 is absent)
constexpr int CASH_FULL_FORM = 0x02;     // every digit with thousands separators
constexpr int CASH_COARSE_STEPS = 0x04;  // rounding steps of the conversion
constexpr int CASH_FINE_STEPS = 0x08;
constexpr int CASH_EXACT = 0x20;

// Buffers for money texts hold at least this many bytes.
constexpr int CASH_TEXT_MINIMUM = 25;

// Writes the amount with the currency's prefix and suffix: in the full form with thousands
// separators, else shortened to thousands, millions, billions or trillions with two truncated
// decimals ("£1.23K"). A zero or negative amount gives the prefix, "0" and the suffix. Blanks are
// written as '|'. 1, or 0 (error box) without a buffer or with one below 25 bytes.
int cash_format(char* text, int size, int64_t amount, int flags);

// The display currencies: 25, numbered 0-24.
constexpr int CASH_CURRENCIES = 25;
// Copies the name of currency 0-24 into the buffer (at least 50 bytes); 1, or 0 (error box) for a
// missing or short buffer or another index.
int cash_currency_name(char* buffer, int size, int index);
