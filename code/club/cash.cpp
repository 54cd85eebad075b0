// Money as text: the short form with K/M/B/T suffixes and the full form with separators, written
// in the pound until the finances bring other currencies.
#include "code/club/cash.h"

#include <cstdio>
#include <cstring>

#include "framework/message_box.h"

namespace {

// How a currency writes its amounts.
struct CURRENCY_TEXTS {
  const char* prefix;
  const char* suffix;
  const char* thousands;
  const char* decimal;
  bool four_digit_rule;       // four-digit amounts get no separator in the full form
  const char* scales[4];      // suffixes of thousands, millions, billions, trillions
};

// The pound: the one currency until the finances bring the others.
constexpr CURRENCY_TEXTS pound = {"\xA3", "", ",", ".", false, {"K", "M", "B", "T"}};  // £

constexpr int MAX_DIGITS = 15;

// The full form: the digits with separators between groups of three from the right.
void append_full(char* out, size_t size, const char* digits, int n, const CURRENCY_TEXTS& c) {
  bool separators = !(c.four_digit_rule && n == 4);
  size_t used = std::strlen(out);
  for (int i = 0; i < n && used + 1 < size; ++i) {
    if (separators && i > 0 && (n - i) % 3 == 0) {
      std::snprintf(out + used, size - used, "%s", c.thousands);
      used = std::strlen(out);
    }
    if (used + 1 < size) out[used++] = digits[i];
    out[used] = 0;
  }
}

// The short form: the leading digits, up to two truncated decimals without trailing zeros, and
// the suffix of the scale.
void append_short(char* out, size_t size, const char* digits, int n, const CURRENCY_TEXTS& c) {
  if (n <= 3) {
    std::snprintf(out + std::strlen(out), size - std::strlen(out), "%.*s", n, digits);
    return;
  }
  int scale = (n - 1) / 3 - 1;  // 0 thousands ... 3 trillions
  int whole = n - 3 * (scale + 1);
  const char* suffix = c.scales[scale];
  if (!*suffix && scale == 2) {
    // No billions: the millions with a thousands separator.
    std::snprintf(out + std::strlen(out), size - std::strlen(out), "%.*s%s%.3s%s", whole, digits, c.thousands,
                  digits + whole, c.scales[1]);
    return;
  }
  char decimals[3] = {digits[whole], digits[whole + 1], 0};
  if (decimals[1] == '0') decimals[1] = 0;
  if (decimals[0] == '0' && !decimals[1]) decimals[0] = 0;
  std::snprintf(out + std::strlen(out), size - std::strlen(out), "%.*s%s%s%s", whole, digits,
                decimals[0] ? c.decimal : "", decimals, suffix);
}

}  // namespace

int cash_format(char* text, int size, int64_t amount, int flags) {
  if (!text || size < CASH_TEXT_MINIMUM) {
    ERROR_REPORT();
    return 0;
  }
  const CURRENCY_TEXTS& c = pound;
  char digits[32] = "";
  int n = amount > 0 ? std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(amount)) : 0;
  const char* kept = digits + (n > MAX_DIGITS ? n - MAX_DIGITS : 0);
  if (n > MAX_DIGITS) n = MAX_DIGITS;
  auto out_size = static_cast<size_t>(size);
  std::snprintf(text, out_size, "%s", c.prefix);
  if (n == 0) {
    std::snprintf(text + std::strlen(text), out_size - std::strlen(text), "0");
  } else if (flags & CASH_FULL_FORM) {
    append_full(text, out_size, kept, n, c);
  } else {
    append_short(text, out_size, kept, n, c);
  }
  std::snprintf(text + std::strlen(text), out_size - std::strlen(text), "%s", c.suffix);
  for (char* p = text; *p; ++p)
    if (*p == ' ') *p = '|';
  return 1;
}

int cash_currency_name(char* buffer, int size, int index) {
  // \xa3 is the pound sign, \xa5 the yen sign.
  static const char* const names[CASH_CURRENCIES] = {
      "\xa3",  "Peso",  "Aus$",   "BFr",   "Real",    "Kuna",  "DKr",   "Euro",  "Markka",
      "FFr",   "DM",    "DFl",    "Drachma", "IR\xa3", "Lira", "\xa5",  "NKr",   "Zloty",
      "Escudo", "Ruble", "Pta",   "SKr",   "SwF",     "TLira", "$"};
  if (!buffer || size < 50 || index < 0 || index >= CASH_CURRENCIES) {
    ERROR_REPORT();
    return 0;
  }
  std::snprintf(buffer, static_cast<size_t>(size), "%s", names[index]);
  return 1;
}
