// Small questions the money rules ask again and again: truncation, bounded random draws, a club's
// nation among the named ones, its nation's class and wealth, its status and its chairman's and
// manager's records.
#pragma once
#include <cstdint>
#include <initializer_list>

struct CLUB;
struct NATION;
struct NON_PLAYER;
struct STAFF;

namespace finance {

constexpr uint8_t PROFESSIONAL = 1;
constexpr uint8_t SEMI_PROFESSIONAL = 2;
constexpr uint8_t AMATEUR = 3;

// A value truncated toward zero.
inline int64_t trunc(double value) { return static_cast<int64_t>(value); }
// A 64-bit value held to the 32-bit range.
int32_t clamp32(int64_t value);
// utils_random(n): a number from 0 to n - 1, from n + 1 to 0 for a negative n, 0 for 0; n beyond
// the 32-bit range is held to it.
int64_t random(int64_t n);

// Whether the club is the named nation index's (false for a missing index).
bool club_in(const CLUB* club, int32_t nation_index);
// Whether the club is of any of the named nations.
bool club_in_any(const CLUB* club, std::initializer_list<int32_t> nation_indexes);
// Whether the club is the named club index.
bool club_is(const CLUB* club, int32_t club_index);
// The nation's class 1-3 (3 without a nation) and wealth rating.
int nation_class(const NATION* nation);
int nation_wealth(const NATION* nation);
// The club's reputation, professional status and whether it is professional.
int reputation(const CLUB* club);
bool professional(const CLUB* club);
// The reputation of the club's division, and of its last division (0 without one).
int division_reputation(const CLUB* club);
int last_division_reputation(const CLUB* club);
// The chairman's non-playing record (null without a chairman or without one); the manager's.
const NON_PLAYER* chairman_record(const CLUB* club);
const NON_PLAYER* manager_record(const CLUB* club);

}  // namespace finance
