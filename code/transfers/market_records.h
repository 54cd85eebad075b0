#pragma once
// The fixed-size records the transfer market keeps beside its offers and saves in transfer.dat:
// its bytes per person and per club, past and agreed future transfers, payment clauses and
// instalments, the free-transfer list and work permits. Byte-packed, the same in memory and on disk.
#include <cstddef>
#include <cstdint>

#include "framework/date.h"

#pragma pack(push, 1)
// The market's 8 bytes per STAFF record, indexed by staff id.
struct TRANSFER_STAFF_INFO {
  uint8_t flags;            // TRANSFER_INFO_... below
  // Stored offers for the person, and that carry him in their exchange list: kept for the file,
  // they wrap past 255; the market asks its chains of offers and its full counts instead.
  uint8_t offer_count;
  uint8_t exchange_count;
  uint16_t national_history;  // his national side's recent matches, newest in bit 0 (1: he played)
  int16_t national_matches;   // the national side's match count when the history was brought up to date
  uint8_t caps_at_move;       // his caps when his last move was completed
};

// A past move: transfer, loan, release or a staff move.
struct PAST_TRANSFER {
  int32_t staff_id;
  int32_t first_name_id;
  int32_t second_name_id;
  int32_t common_name_id;
  int32_t to_club;    // -1 for a release
  int32_t from_club;  // -1 for none
  int32_t fee;
  uint8_t kind;  // 0 transfer, 1 part exchange, 2 loan, 3 free release, 4 contract end, 5 staff
  DATE date;
};

// PAST_TRANSFER kinds.
enum PAST_TRANSFER_KIND : uint8_t {
  PAST_TRANSFER_KIND = 0,
  PAST_EXCHANGE = 1,
  PAST_LOAN = 2,
  PAST_RELEASE = 3,
  PAST_CONTRACT_END = 4,
  PAST_STAFF = 5
};

// An agreed transfer that completes later: its date and the offer (state 19) it belongs to.
struct FUTURE_TRANSFER {
  DATE date;
  int32_t offer_id;
};

// A percentage of the player's next fee owed to the club that sold him.
struct NEXT_SALE_CLAUSE {
  int8_t percent;
  int32_t buying_club;
  int32_t beneficiary_club;
  int32_t staff_id;
};

// Money owed to the selling club once the player reaches a number of appearances (first team or
// international).
struct APPEARANCE_CLAUSE {
  int32_t staff_id;
  int32_t amount;
  int8_t appearances;
  int32_t beneficiary_club;
};

// A fee paid in monthly parts.
struct INSTALMENT {
  int32_t amount;
  int32_t paying_club;
  int32_t receiving_club;
  int8_t payments_left;
};

// A person to be released on a free transfer in the next time slot.
struct FREE_TRANSFER_ENTRY {
  int32_t staff_id;
  uint8_t contract_expired;
  int32_t compensation;  // -1: worked out from his contract
};

// A work permit held for a nation's clubs.
struct WORK_PERMIT {
  int32_t staff_id;  // -1 marks a record being removed
  uint16_t played;
  uint16_t missed;
  uint16_t year_issued;
  int32_t nation_id;
};
#pragma pack(pop)

static_assert(sizeof(TRANSFER_STAFF_INFO) == 8);
static_assert(offsetof(TRANSFER_STAFF_INFO, national_history) == 3);
static_assert(offsetof(TRANSFER_STAFF_INFO, caps_at_move) == 7);
static_assert(sizeof(PAST_TRANSFER) == 37);
static_assert(offsetof(PAST_TRANSFER, date) == 29);
static_assert(sizeof(FUTURE_TRANSFER) == 12);
static_assert(sizeof(NEXT_SALE_CLAUSE) == 13);
static_assert(sizeof(APPEARANCE_CLAUSE) == 13);
static_assert(sizeof(INSTALMENT) == 13);
static_assert(sizeof(FREE_TRANSFER_ENTRY) == 9);
static_assert(sizeof(WORK_PERMIT) == 14);

// TRANSFER_STAFF_INFO flags.
constexpr uint8_t TRANSFER_INFO_IN_TALKS = 0x01;
constexpr uint8_t TRANSFER_INFO_APPEARANCE_CLAUSE = 0x02;
constexpr uint8_t TRANSFER_INFO_INTERNATIONAL_CLAUSE = 0x04;
constexpr uint8_t TRANSFER_INFO_NEXT_SALE_CLAUSE = 0x08;
constexpr uint8_t TRANSFER_INFO_FUTURE_TRANSFER = 0x10;
constexpr uint8_t TRANSFER_INFO_WORK_PERMIT = 0x20;
constexpr uint8_t TRANSFER_INFO_CONTRACT_OFFER = 0x40;

// The 16 bytes per club whose counters the national transfer rules keep.
constexpr size_t TRANSFER_CLUB_INFO_BYTES = 16;
struct TRANSFER_CLUB_INFO {
  uint8_t bytes[TRANSFER_CLUB_INFO_BYTES];
};
static_assert(sizeof(TRANSFER_CLUB_INFO) == TRANSFER_CLUB_INFO_BYTES);
