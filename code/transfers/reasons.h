// Why the market refuses: one numbering for the rules objects, the move and offer checks, the offer
// steps (kept with a cancelled deal), the transfer news and the screens; 0 is no objection. The
// selling club's refusals of a bid are the bit codes 512-8192.
#pragma once
#include <cstdint>

enum TRANSFER_REASON : int16_t {
  REASON_NONE = 0,
  REASON_FREE_TRANSFER_LIST = 1,    // about to be released on a free transfer
  REASON_BIDDER_GAVE_UP = 2,        // the bidder will not pay more
  REASON_CANNOT_AFFORD = 3,         // the buying club cannot afford the fee
  REASON_BUYER_SQUAD_FULL = 4,
  REASON_SELLER_SQUAD_FULL = 5,     // no room for the players offered in exchange
  REASON_LOST_PATIENCE = 6,         // a club tired of the other's delays
  REASON_IN_EXCHANGE_DEAL = 7,      // already part of a part-exchange deal
  REASON_SQUAD_FULL_NOW = 8,        // a delay: the squad is full at the moment
  REASON_OUTSIDE_WINDOW = 9,
  REASON_UNACCEPTABLE = 10,         // the offer is totally unacceptable
  REASON_MANAGER_CHANGED = 11,
  REASON_NO_LOWER_DIVISION = 12,
  REASON_NO_SAME_NATION = 13,
  REASON_TWO_SIGNINGS = 14,
  REASON_ONE_FREE_SIGNING = 15,
  REASON_ONE_SIGNING = 16,
  REASON_FIVE_FOREIGNERS = 17,
  REASON_SET_TO_MOVE = 18,          // one of his offers is being completed
  REASON_NO_WORK_PERMIT = 19,
  REASON_FOREIGN_LIMIT = 20,
  REASON_NON_EU_LIMIT = 21,
  REASON_NO_CONTRACT = 22,         // the club could not make him a contract offer
  REASON_BOARD_UNREALISTIC = 23,
  REASON_BOARD_SQUAD_SIZE = 24,
  REASON_NOT_BASQUE = 25,
  REASON_SPANISH_NOT_BASQUE = 26,
  REASON_RELEASE_CLAUSE_MET = 27,
  REASON_SELLER_FINANCES = 28,
  REASON_LEAGUE_GAMES_LOAN = 31,
  REASON_FUTURE_TRANSFER = 32,
  REASON_ACCEPTED_ELSEWHERE = 33,
  REASON_BUYER_STAFF_FULL = 34,
  REASON_SELLER_STAFF_FULL = 35,
  REASON_FAILED_MEDICAL = 36,
  REASON_SAUDI_PLAYER = 39,
  REASON_NOT_TURKISH = 40,
  REASON_NO_NON_EU_LOAN = 41,
  // The selling club's refusals of a bid.
  REASON_INDISPENSABLE = 512,
  REASON_FIRST_TEAM_PLAYER = 1024,
  REASON_RIVAL_CLUB = 2048,
  REASON_SAME_DIVISION = 4096,
  REASON_HOT_PROSPECT = 8192
};

// The three answers of validate_offer.
constexpr int VALIDATE_GO = 0;
constexpr int VALIDATE_DELAY = 1;
constexpr int VALIDATE_CANCEL = 2;
