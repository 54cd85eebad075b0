#pragma once
// What the market's tests and its fuzz seeds share: the small world's players placed at their
// clubs, and transfer.dat images built by hand in the layout of a save version (an empty market's
// offers, ring and shortlists; the records that follow the next transfer id).
#include <cstddef>
#include <cstdint>
#include <string>

class TRANSFER_MANAGER;
struct STAFF_CONTRACT;

namespace test {

class SmallWorld;

constexpr int MARKET_CLUBS = 8;
constexpr int MARKET_PLAYERS = 40;
// People 0-39 become players of club p % 8, worth 100,000 x (p + 1).
void place_market_players(SmallWorld& world);
// Fixed-term contracts for the market players, each with his club, ending in 700 days.
void give_market_contracts(STAFF_CONTRACT (&contracts)[MARKET_PLAYERS]);
// Three offers: clubs 2 and 3 bid for person 1 (linked; the second with an exchange player and
// appearance money), club 4 for person 3, with a counter-proposal.
void make_busy_market(TRANSFER_MANAGER& market, SmallWorld& world);

// An empty market's offers, decision ring and shortlists, and its next transfer id 0.
std::string market_empty_head(int64_t version);
// The records after the next transfer id, one of each kind: a future transfer only when there is
// an offer to name (`future_offer` 0 or more); free-transfer entries of 5 bytes when `old_free`.
std::string market_records_tail(int32_t future_offer, bool old_free);
// The bytes of an empty market's records.
size_t market_empty_tail_size();

}  // namespace test
