// The record of completed moves as the club and history screens ask for it: the moves of a span
// of months (in memory and in the yearly working files), a club's moves among them, and the moves
// agreed for a later date that concern a club.
#pragma once
#include <cstdint>
#include <vector>

#include "code/transfers/market_records.h"

struct CLUB;

#pragma pack(push, 1)
// One entry of a club's list of agreed and pending moves.
struct CLUB_FUTURE_TRANSFER {
  DATE date;             // the completion date of an agreed future move, else the next decision
  int32_t staff_id;
  int32_t other_club;    // -1 none
  int32_t direction;     // 0 he comes to the club, 1 he leaves it
  int32_t fee;           // 0 for exchange players
  uint8_t deal_kind;     // 0 transfer, 1 part of a swap, 4 free move at the end of his contract
  uint8_t status_group;  // 1 countered, 2 talks, 3 permits, 4 confirmations, 5 delayed, 6 agreed, 0 other
  uint8_t public_offer;
};
#pragma pack(pop)
static_assert(sizeof(CLUB_FUTURE_TRANSFER) == 27);

// The year file of past transfers: "transfers_<year>.tmp" in the working folder.
void past_transfer_file_name(int year, char* out, int out_size);

// The moves from the first month (0-11) of the first year through the last month of the last year:
// the records still in memory first, then those of each year's file; none without a market.
std::vector<PAST_TRANSFER> get_past_transfers(int first_month, int first_year, int last_month, int last_year);
// Those of them to or from the club.
std::vector<PAST_TRANSFER> get_club_past_transfers(const CLUB* club, int first_month, int first_year, int last_month,
                                                   int last_year);
// The club's open and agreed moves, lowest status group first, then by date and name.
std::vector<CLUB_FUTURE_TRANSFER> get_club_future_transfer_list(const CLUB* club);
