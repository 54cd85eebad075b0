#pragma once
// The contract of one employed person with one club or national side, as the contract store keeps
// it in contract.dat (80 bytes, byte-packed, little-endian). Only the record is defined here; the
// contract store and its operations belong to the contracts module.
#include <cstddef>
#include <cstdint>

#include "framework/date.h"

#pragma pack(push, 1)
struct STAFF_CONTRACT {
  int32_t staff_id;  // -1 marks a free slot of the contract store
  int32_t club_id;   // -1 none
  int32_t signing_fee;
  int32_t wage;  // weekly; -1 not yet fixed
  int32_t goal_bonus;         // -1 none
  int32_t assist_bonus;       // -1 none
  int32_t clean_sheet_bonus;  // -1 none
  uint8_t release_clause[5];  // per clause kind: 0 none, 1 agreed, 2 activated
  int32_t release_fee;
  DATE start_date;
  DATE end_date;
  uint8_t type;  // bits 0-5 the contract type, 0x40 kept in the linked club's squad, 0x80 part time
  int32_t wage_reference;
  int8_t squad_number;
  uint16_t appearances;
  int8_t playing_time;      // -100..100 balance of playing time
  uint8_t run_out_of_team;  // consecutive matches missed, at most 100
  uint8_t run_in_team;      // consecutive matches played, at most 100
  int32_t flags;
  int8_t satisfaction;  // -100..100
  int32_t grievances;
  uint8_t leaving;
  int32_t leaving_to_club;
  uint8_t listing;  // 0x01 transfer listed by the club, 0x02 for loan, 0x04 value review, 0x08 at
                    // the player's own request
  uint8_t language_status;  // bits 0-3 language skill 0-10, bits 4-7 squad status 0-7

  // An empty contract: no person, no club, no club he is leaving for, default dates, every amount,
  // counter and flag 0.
  static STAFF_CONTRACT empty() {
    STAFF_CONTRACT contract{};
    contract.staff_id = -1;
    contract.club_id = -1;
    contract.leaving_to_club = -1;
    contract.start_date = DATE();
    contract.end_date = DATE();
    return contract;
  }

  // Squad status: 0 undefined, 1 key, 2 first team, 3 rotation, 4 backup, 5 prospect,
  // 6 youngster, 7 and above not needed.
  int squad_status() const { return language_status >> 4; }
  // Listed for transfer by the club or at the player's own request.
  bool transfer_listed() const { return (listing & 0x09) != 0; }
};
#pragma pack(pop)
static_assert(sizeof(STAFF_CONTRACT) == 80, "a contract is stored as 80 bytes");
static_assert(offsetof(STAFF_CONTRACT, playing_time) == 61);
static_assert(offsetof(STAFF_CONTRACT, run_in_team) == 63);
static_assert(offsetof(STAFF_CONTRACT, satisfaction) == 68);
static_assert(offsetof(STAFF_CONTRACT, grievances) == 69);
static_assert(offsetof(STAFF_CONTRACT, language_status) == 79);
