// The divisor a player's market value takes for 350 days or more left on his contract: 2.5 less
// the days over 700, held between 1 and 2. It falls from 2 at 350 days to 1 at 1050, and stays 1
// beyond. The falling stretch is read from a table worked out once with the same arithmetic, so the
// value asks no division for the days; beyond it the value is left as it is (a division by 1).
#pragma once

#include <algorithm>
#include <array>

namespace contract_time_left {

constexpr int FIRST_DAY = 350;   // the first day of the stretch (divisor 2)
constexpr int ONE_FROM = 1050;   // from here on the divisor is 1

// The divisor worked out from the days, the plain way.
inline double divisor_worked_out(int days) { return std::clamp(2.5 - static_cast<double>(days) / 700, 1.0, 2.0); }

inline const std::array<double, ONE_FROM - FIRST_DAY> DIVISORS = [] {
  std::array<double, ONE_FROM - FIRST_DAY> table{};
  for (int d = FIRST_DAY; d < ONE_FROM; ++d) table[static_cast<size_t>(d - FIRST_DAY)] = divisor_worked_out(d);
  return table;
}();

// The divisor for `days` of at least FIRST_DAY, from the table (1 from ONE_FROM on).
inline double divisor(int days) { return days < ONE_FROM ? DIVISORS[static_cast<size_t>(days - FIRST_DAY)] : 1.0; }

}  // namespace contract_time_left
