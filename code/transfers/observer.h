#pragma once
// What the transfer market tells an onlooker (the headless run prints it): offers stored and
// decided now; moves, releases and signings as the deals that make them come.
#include <cstdint>

enum MARKET_EVENT_KIND : uint8_t {
  MARKET_OFFER_STORED,
  MARKET_OFFER_DECIDED,  // `state` is the state it was decided in
  MARKET_MOVE,
  MARKET_RELEASE,
  MARKET_SIGNING,
  MARKET_CONTRACT_MADE,     // a contract put in force (a new game's first contracts are not told)
  MARKET_CONTRACT_ROLLING,  // a fixed-term contract ran past its end and turned rolling
  MARKET_CONTRACT_ENDED,    // a trial or a loan reached its end, or a contract was released
  MARKET_CONTRACT_SIGNED,   // a person accepted a contract offer (`fee` the weekly wage)
  MARKET_CONTRACT_REFUSED,  // a person turned a contract offer down
  MARKET_OFFER_ANSWERED,    // a bid rejected, declined or withdrawn: `state` the new one, with `reason`
  MARKET_PAYMENT,           // money of a deal: `from_club` pays `fee` to `to_club` (-1 the person), `reason` its kind
  MARKET_EVENT_KINDS
};

// What the market's money is for: the `reason` of a MARKET_PAYMENT.
enum MARKET_MONEY_KIND : int { MONEY_FEE, MONEY_INSTALMENT, MONEY_CLAUSE, MONEY_COMPENSATION, MONEY_SIGNING_FEE, MONEY_DEVELOPMENT_SHARE };

struct MARKET_EVENT {
  MARKET_EVENT_KIND kind;
  int32_t person_id;
  int32_t from_club;  // -1 none
  int32_t to_club;    // -1 none
  int32_t fee;
  int32_t offer_id;   // -1 when no offer is concerned
  int8_t state;
  uint8_t loan;
  int16_t end_day = 0;   // a contract's end: day of the year and year
  int16_t end_year = 0;
  int16_t reason = 0;  // the reason code of an answer
};

// Null for none.
extern void (*market_observer)(const MARKET_EVENT& event);
