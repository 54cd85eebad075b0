// What the computer clubs' planning (squad assessment, target search, budgets, bids and the
// interest in available players) asks again and again: who decides for a club, his holiday, the
// club's search rating, a person's contract, injury and interest count, and the price factor.
#pragma once
#include <cstdint>

struct CLUB;
struct STAFF;
struct STAFF_CONTRACT;

namespace planning {

// A present human manager decides for the club (the market's own test).
bool human_run(const CLUB* club);
// A human manager decides for it, counting absent ones too.
bool human_run_absent_too(const CLUB* club);
// The human manager who judges for the club (absent ones too), none for a computer club.
STAFF* human_judge(const CLUB* club);
// The club's human manager is on holiday; one of his holiday options is set.
bool on_holiday(const CLUB* club);
bool holiday_option(const CLUB* club, int option);
// The club's search rating (at least 500) and its second strength figure.
int32_t search_rating(const CLUB* club, int32_t* strength);
STAFF_CONTRACT* club_contract(const STAFF* person, const CLUB* club);
STAFF_CONTRACT* main_contract(const STAFF* person);
// Days the person still needs to recover, 0 when he is not injured.
int injury_days(const STAFF* person);
// What the seller asks of the buyer for the player: a human seller's price as the market
// estimates it, a computer seller's own (0 without a seller or the contracts).
int32_t asking_price(const CLUB* seller, const CLUB* buyer, const STAFF* person);
// The club of the person's main contract (none for a trial or without one).
CLUB* contract_club(const STAFF* person);
// The number of computer clubs that target him (low 4 bits of the run-time byte).
int interest(const STAFF* person);
bool retirement_announced(const STAFF* person);
// What the two read of a person's run-time byte (STAFF_RUNTIME::level_flags; 0 without a record).
inline int interest_in_level(uint8_t level) { return level & 0x0F; }
inline bool retirement_announced_in_level(uint8_t level) { return (level & 0x30) == 0x10; }
// The price factor of a price gap against a scale: 1 - (price - fee) / scale, kept within
// 0.01..3 and above 1 brought to f / 3 + 0.67 (`clamp_first`), or brought down first and kept
// within 0.01..3 after.
double price_factor(double price, double fee, double scale, bool clamp_first);
// The rating scaled by the factor, less the injury penalty (days beyond 15, squared).
int32_t priced_rating(int32_t rating, double factor, const STAFF* person);
// The position flags a player is compared with the needs under (his own, widened).
int widened_positions(const STAFF* person);

}  // namespace planning
