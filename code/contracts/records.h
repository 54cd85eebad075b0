// The contract manager's stored records beside the contracts: squad-status promises, dated
// contract decisions and contract offers, byte-packed as contract.dat holds them.
#pragma once
#include <cstdint>

#include "code/contracts/staff_contract.h"
#include "framework/date.h"

#pragma pack(push, 1)
// A manager told a player his squad status.
struct SQUAD_STATUS_OFFER {
  int32_t person;
  int32_t club;
  int32_t manager;
  DATE date;
  uint8_t value;
};
static_assert(sizeof(SQUAD_STATUS_OFFER) == 21, "a squad-status promise is stored as 21 bytes");

// A contract decision due on a date and slot; person -1 once run or cancelled.
struct DECISION_DATE {
  int32_t person;
  DATE date;
  uint8_t slot;
  uint8_t kind;  // 1 at a contract's end, 2 a reminder ahead of it, 3 his answer to his offers
};
static_assert(sizeof(DECISION_DATE) == 14, "a decision date is stored as 14 bytes");

// A contract offered to a person, awaiting his answer.
struct CONTRACT_OFFER_RECORD {
  STAFF_CONTRACT terms;
  uint8_t answer;  // 0 pending, 1 rejected, 2 accepted, 3 kept for negotiation, 4 withdrawn with its deal
  DATE offered;
  int32_t offer_id;     // the transfer offer it belongs to, -1 none
  int32_t transfer_id;  // -1 none
  uint8_t job;
  uint8_t active;
  int32_t spare_record;  // -1 none
  int32_t spare_value1;
  int32_t spare_value2;
};
static_assert(sizeof(CONTRACT_OFFER_RECORD) == 111, "a contract offer is stored as 111 bytes");
#pragma pack(pop)
