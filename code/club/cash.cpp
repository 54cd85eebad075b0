// Money in the display currency: the table of the 25 currencies, the conversion of base amounts
// into rounded display amounts and back, and money as text.
#include "code/club/cash.h"

#include <cstdio>
#include <cstring>

#include "framework/lang_format.h"
#include "framework/message_box.h"

namespace {

// How a currency converts and writes its amounts.
struct CURRENCY {
  const char* name;
  const char* prefix;
  const char* suffix;
  char thousands;
  char decimal;
  bool four_digit_rule;   // four-digit amounts get no separator in the full form
  double rate;            // display units per base unit
  double unit;            // the scale of the rounding steps
  double list_rate;       // a round rate for preset and listed amounts
  const char* scales[4];  // suffixes of thousands, millions, billions (may be empty), trillions
};

// \xA3 is the pound sign, \xA5 the yen sign.
constexpr CURRENCY currencies[CASH_CURRENCIES] = {
    {"\xA3", "\xA3", "", ',', '.', false, 1.0, 1, 1.0, {"K", "M", "B", "T"}},
    {"Peso", "$", "", '.', '.', false, 1.49, 1, 1.5, {"K", "M", "B", "T"}},
    {"Aus$", "$", "", ',', '.', false, 2.49, 1, 2.5, {"K", "M", "B", "T"}},
    {"BFr", "", " BF", '.', '.', false, 64.26, 100, 50, {" K BF", " M BF", " B BF", " T BF"}},
    {"Real", "R$", ",00", '.', ',', false, 2.73, 1, 3, {"K", "M", "B", "T"}},
    {"Kuna", "", " Kn", '.', ',', true, 12.11, 10, 10, {" K", " mil.", " B", " T"}},
    {"DKr", "", "DKr", '.', ',', false, 11.88, 10, 10, {"K Dkr", "M Dkr", "B Dkr", "T Dkr"}},
    {"Euro", "E", "", ',', '.', false, 1.55, 1, 1.5, {"K", "M", "B", "T"}},
    {"Markka", "", " mk", ',', '.', true, 9.47, 10, 10, {"K", "M", "B", "T"}},
    {"FFr", "", " FF", '.', ',', true, 10.45, 10, 10, {" KF", " MF", " BF", " TF"}},
    {"DM", "", " DM", '.', ',', true, 3.11, 1, 3, {" T DM", " M DM", " B DM", " Tr DM"}},
    {"DFl", "f ", ",-", '.', '.', false, 3.51, 1, 3, {"K", "M", "B", "T"}},
    {"Drachma", "", "Dr", ',', ',', false, 534.88, 100, 550, {"Xil.", "Ek.", "B", "T"}},
    {"IR\xA3", "IR \xA3", "", ',', '.', false, 1.25, 1, 1.0, {"K.", "M", "B", "T"}},
    {"Lira", "Lit. ", "", '.', ',', false, 3083.93, 1000, 3000, {"K", "m", "M", "T"}},
    {"\xA5", "\xA5", "", ',', '.', false, 157.94, 100, 150, {"K", "M", "B", "T"}},
    {"NKr", "Kr ", "", ',', ',', false, 13.08, 10, 15, {" K", " M", " B", " T"}},
    {"Zloty", "", " zl", '.', '.', false, 6.59, 10, 5, {" tys", " mln", " B", " T"}},
    // Counted in thousands of escudos, hence a rate below 1.
    {"Escudo", "", " c", '.', ',', false, 0.31839, 1, 0.25, {" mc", " Mc", " Bc", " Tc"}},
    {"Ruble", "", " R", ',', '.', false, 41.71, 10, 50, {" ths", " million", " B", " T"}},
    // No billions: amounts of 10-12 digits are written as millions with a separator.
    {"Pta", "", " Ptas.", '.', ',', false, 264.53, 100, 250, {"K Ptas.", "M Ptas.", "", "T Ptas."}},
    {"SKr", "", " :-", ' ', ',', false, 16.0, 10, 15, {" TKr", " MKr", " BKr", " TKr"}},
    {"SwF", "", " SwF", ',', '.', true, 2.46, 1, 2.5, {" K", " Mio.", " B", " T"}},
    {"TLira", "", " TL", '.', '.', false, 932755.62, 1000000, 1000000, {" K", " Milyon", " Milyar", " Trilyon"}},
    {"$", "$", "", ',', '.', false, 1.62, 1, 1.5, {"K", "M", "B", "T"}},
};

constexpr int32_t presets[CASH_PRESETS] = {100000, 250000, 500000, 1000000, 2000000, 5000000, 10000000};

int current_index = 0;
const CURRENCY* current = &currencies[0];

constexpr int MAX_DIGITS = 15;

// The step tables: the band's upper bound and its step, both in step units.
struct BAND {
  double up_to;
  double step;
};
constexpr BAND coarse_bands[] = {{10000, 1000},    {30000, 2000},     {100000, 5000},     {250000, 10000},
                                 {1000000, 25000}, {5000000, 100000}, {20000000, 250000}, {50000000, 500000}};
constexpr BAND fine_bands[] = {{10, 1},           {100, 5},         {250, 10},         {1000, 25},
                               {5000, 100},       {20000, 250},     {50000, 500},      {100000, 5000},
                               {250000, 10000},   {1000000, 25000}, {5000000, 100000}, {20000000, 250000},
                               {50000000, 500000}};
constexpr double TOP_STEP = 1000000;
constexpr int64_t PLAIN_STEP = 1000;

template <int N>
int64_t step_of(const BAND (&bands)[N], double value, double unit) {
  for (const BAND& band : bands)
    if (value <= band.up_to * unit) return static_cast<int64_t>(band.step * unit);
  return static_cast<int64_t>(TOP_STEP * unit);
}

int64_t display_of(int64_t amount) { return static_cast<int64_t>(static_cast<double>(amount) * current->rate); }
CASH base_of(int64_t display) { return static_cast<CASH>(static_cast<double>(display) / current->rate); }

int64_t rounded(int64_t display, int flags) {
  if (flags & CASH_EXACT) return display;
  const int64_t step = cash_rounding_step(display, flags);
  return step > 0 ? (display + step / 2) / step * step : display;
}

void append(char* out, size_t size, const char* text) {
  const size_t used = std::strlen(out);
  std::snprintf(out + used, size - used, "%s", text);
}

// The full form: the digits with separators between groups of three from the right.
void append_full(char* out, size_t size, const char* digits, int n) {
  const bool separators = !(current->four_digit_rule && n == 4);
  char text[2 * MAX_DIGITS + 1];
  int k = 0;
  for (int i = 0; i < n; ++i) {
    if (separators && i > 0 && (n - i) % 3 == 0) text[k++] = current->thousands;
    text[k++] = digits[i];
  }
  text[k] = 0;
  append(out, size, text);
}

// The short form: the leading digits, up to two truncated decimals without trailing zeros, and
// the suffix of the scale.
void append_short(char* out, size_t size, const char* digits, int n) {
  const int scale = (n - 1) / 3 - 1;  // 0 thousands ... 3 trillions
  const int whole = n - 3 * (scale + 1);
  const char* suffix = current->scales[scale];
  char text[64];
  if (!*suffix && scale == 2) {
    // No billions: the millions with a thousands separator before their last three digits.
    std::snprintf(text, sizeof text, "%.*s%c%.3s%s", whole, digits, current->thousands, digits + whole,
                  current->scales[1]);
  } else {
    char decimals[3] = {digits[whole], digits[whole + 1], 0};
    if (decimals[1] == '0') decimals[1] = 0;
    if (decimals[0] == '0' && !decimals[1]) decimals[0] = 0;
    std::snprintf(text, sizeof text, "%.*s%s%s%s", whole, digits, decimals[0] ? "." : "", decimals, suffix);
    if (decimals[0]) *std::strchr(text, '.') = current->decimal;
  }
  append(out, size, text);
}

}  // namespace

int cash_set_currency(int index) {
  if (index < 0 || index >= CASH_CURRENCIES) {
    ERROR_REPORT();
    return 0;
  }
  current_index = index;
  current = &currencies[index];
  return 1;
}

int cash_currency_index() { return current_index; }

int cash_currency_name(char* buffer, int size, int index) {
  if (!buffer || size < CASH_NAME_MINIMUM || index < 0 || index >= CASH_CURRENCIES) {
    ERROR_REPORT();
    return 0;
  }
  lang_format(buffer, static_cast<size_t>(size), currencies[index].name);
  return 1;
}

int cash_symbol_length() { return static_cast<int>(std::strlen(current->prefix)); }

int64_t cash_rounding_step(int64_t value, int flags) {
  const auto v = static_cast<double>(value);
  if (flags & CASH_COARSE_STEPS) return step_of(coarse_bands, v, current->unit);
  if (flags & CASH_FINE_STEPS) return step_of(fine_bands, v, current->unit);
  return PLAIN_STEP;
}

int64_t cash_convert(CASH cash, int flags) { return rounded(display_of(cash), flags); }

CASH cash_step_up(CASH* cash, int flags) {
  const int64_t display = cash_convert(*cash, flags);
  *cash = base_of(display + cash_rounding_step(display + 1, flags));
  return *cash;
}

CASH cash_step_down(CASH* cash, int flags) {
  const int64_t display = cash_convert(*cash, flags);
  *cash = base_of(display - cash_rounding_step(display, flags));
  return *cash;
}

CASH cash_from_display(CASH* cash, int64_t amount) {
  *cash = base_of(amount);
  return *cash;
}

CASH cash_set_from_list(CASH* cash, int index, const int32_t* values, int count) {
  if (!cash || !values || index < 0 || index >= count) {
    ERROR_REPORT();
    return cash ? *cash : 0;
  }
  const auto listed = static_cast<int64_t>(static_cast<double>(values[index]) * current->list_rate);
  return cash_from_display(cash, listed);
}

CASH cash_set_preset(CASH* cash, int index) { return cash_set_from_list(cash, index, presets, CASH_PRESETS); }

int cash_format(char* text, int size, int64_t amount, int flags) {
  if (!text || size < CASH_TEXT_MINIMUM) {
    ERROR_REPORT();
    return 0;
  }
  char digits[32] = "";
  int n = amount > 0 ? std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(amount)) : 0;
  const char* kept = digits + (n > MAX_DIGITS ? n - MAX_DIGITS : 0);
  if (n > MAX_DIGITS) n = MAX_DIGITS;
  const auto out_size = static_cast<size_t>(size);
  std::snprintf(text, out_size, "%s", current->prefix);
  if (n == 0) {
    append(text, out_size, "0");
  } else if (flags & CASH_FULL_FORM) {
    append_full(text, out_size, kept, n);
  } else if (n > 3) {
    append_short(text, out_size, kept, n);
  } else {
    append(text, out_size, kept);
  }
  if (n <= 3 || (flags & CASH_FULL_FORM)) append(text, out_size, current->suffix);
  for (char* p = text; *p; ++p)
    if (*p == ' ') *p = '|';
  return 1;
}

int cash_format_amount(char* text, int size, int64_t amount, int flags) {
  return cash_format(text, size, rounded(display_of(amount), flags), flags);
}
