// The pieces the player and staff valuations share: a club's size, city, division and
// competition terms, the board's adjustment of a manager's standing, the language factor and the
// wage a club can afford.
#pragma once
#include <cstdint>

struct CLUB;
struct CLUB_FINANCE;
struct DATE;
struct NATION;
struct STAFF;
struct STAFF_CONTRACT;

namespace rating {

constexpr int NO_COMP = -1;

// n x n for the nation's size byte n (3 when it is outside 1-3, or without a nation).
int nation_size(const NATION* nation);
// Whole terms of a club of reputation r: its city and its division.
int32_t city_term(const CLUB& club);
int32_t division_term(const CLUB& club);
// The club's continental competition, or the one it has qualified for (also in place of the
// Inter-toto Cup for a club of reputation 5000 or more when `intertoto_rule`); -1 none.
int32_t continental_comp(const CLUB& club, bool intertoto_rule);
int32_t comp_reputation(int32_t comp);
bool is_champions_cup(int32_t comp);
// A manager's term m adjusted by the club's board values (q the board's figure).
int32_t board_adjusted(int32_t m, int32_t q);
// The three board values of the club (+6, +8, +10); false without them.
bool board_values(const CLUB& club, int16_t values[3]);
// The language factor of an appeal o at the club for the person: max(0.1 s, A / (12000 - 200 s))
// + 0.2; `allowed` false when a young player without the language from another continent is
// refused (players only).
double language_factor(const STAFF& person, const CLUB& club, int32_t o, bool* allowed);
int language_skill(const STAFF& person, const CLUB& club);
// Days from `from` to today.
int32_t days_since(const DATE& from);
// The financial state of a club (1, 2 rich; -2 (254), -1 (255) in trouble); whether it has a
// finance record.
int financial_state(const CLUB& club);
bool has_finance(const CLUB& club);
// The club's finance record (null without one), for a caller that asks both of the above: the
// record is looked up once.
const CLUB_FINANCE* finance_of(const CLUB& club);
int financial_state(const CLUB_FINANCE* money);
// Whether the person is foreign to the nation (with the exceptions), or the nation is missing.
bool foreign_to(const STAFF& person, const NATION* nation);
bool same_continent(const NATION* a, const NATION* b);
int16_t recorded_reputation(const CLUB& club);

}  // namespace rating
