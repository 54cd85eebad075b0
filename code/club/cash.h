#pragma once
// Money in the display currency: every amount is kept in the game's one base currency (pounds);
// the 25 display currencies turn an amount into rounded display units and text, step it by one
// display step and take a typed amount back into base units.
#include <cstdint>

// A stored amount in base units.
using CASH = int32_t;

// Money flags.
constexpr int CASH_SHORT_FORM = 0x01;    // K/M/B/T suffixes (the form whenever 0x02 is absent)
constexpr int CASH_FULL_FORM = 0x02;     // every digit with thousands separators
constexpr int CASH_COARSE_STEPS = 0x04;  // rounding steps of the conversion
constexpr int CASH_FINE_STEPS = 0x08;    // (ignored with the coarse steps)
constexpr int CASH_EXACT = 0x20;         // no rounding: the converted value is truncated

// Buffers for money texts hold at least this many bytes, currency names 50.
constexpr int CASH_TEXT_MINIMUM = 25;
constexpr int CASH_NAME_MINIMUM = 50;

// The display currencies: 25, numbered 0-24; the preset amounts of value bands: 7.
constexpr int CASH_CURRENCIES = 25;
constexpr int CASH_PRESETS = 7;

// Makes currency 0-24 the display currency: 1, or 0 (error box, settings unchanged) for another
// index. The pound (0) is the currency until one is chosen.
int cash_set_currency(int index);
int cash_currency_index();
// Copies the name of currency 0-24 into the buffer (at least 50 bytes); 1, or 0 (error box) for a
// missing or short buffer or another index.
int cash_currency_name(char* buffer, int size, int index);
// The length of the current currency's prefix symbol.
int cash_symbol_length();

// The amount in display units: times the exchange rate, truncated toward zero, then (without
// CASH_EXACT) rounded half up to a multiple of cash_rounding_step.
int64_t cash_convert(CASH cash, int flags);
// The rounding step of a display value by the flags' step table.
int64_t cash_rounding_step(int64_t value, int flags);
// One display step up (the step of the amount plus one) or down (the step of the amount), stored
// back in base units (truncated) and returned.
CASH cash_step_up(CASH* cash, int flags);
CASH cash_step_down(CASH* cash, int flags);
// A display amount stored in base units (divided by the rate, truncated) and returned.
CASH cash_from_display(CASH* cash, int64_t amount);
// Preset 0-6 (or entry `index` of the caller's list) made a round display number and stored in
// base units; an index out of range reports the error and leaves the amount.
CASH cash_set_preset(CASH* cash, int index);
CASH cash_set_from_list(CASH* cash, int index, const int32_t* values, int count);

// Writes a display amount with the currency's prefix and suffix: in the full form with thousands
// separators, else shortened to thousands, millions, billions or trillions with two truncated
// decimals ("£1.23K"). A zero or negative amount gives the prefix, "0" and the suffix. Blanks are
// written as '|'. 1, or 0 (error box) without a buffer or with one below 25 bytes.
int cash_format(char* text, int size, int64_t amount, int flags);
// The usual pair: the stored amount converted with the flags and formatted with them.
int cash_format_amount(char* text, int size, int64_t amount, int flags);
