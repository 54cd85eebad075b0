// The job market's stored records: the board's (or association's) view of each club's manager, a
// queued departure and an agreed appointment. Packed, little-endian: memory and man_conf.dat alike.
#pragma once
#include <cstddef>
#include <cstdint>

#include "framework/date.h"

// `flags` bits of a board record.
constexpr uint8_t BOARD_NEW_MANAGER = 0x01;
constexpr uint8_t BOARD_DEPARTURE_DECIDED = 0x02;
constexpr uint8_t BOARD_POSITION_LIFT = 0x04;
constexpr uint8_t BOARD_POSITION_DROP = 0x08;
constexpr uint8_t BOARD_RESET_MARK = 0x10;
constexpr uint8_t BOARD_REQUEST_MARK = 0x20;
constexpr uint8_t BOARD_PROMISED_STADIUM = 0x40;   // the board will consider expanding the ground
constexpr uint8_t BOARD_APPROVED_TRAINING = 0x80;  // the board approved better training facilities

// `request_flags`: bit 0 time to rebuild granted, bits 1-4 the kind of the last board request.
constexpr uint8_t REQUEST_TIME_GRANTED = 0x01;

// The reaction word of a match (stored in the board's verdict news): one grade, the rivalry, the
// two-legged tie and the result.
constexpr uint16_t REACTION_GRADE_1 = 0x0001;  // the worst display
constexpr uint16_t REACTION_GRADE_2 = 0x0002;
constexpr uint16_t REACTION_GRADE_4 = 0x0004;
constexpr uint16_t REACTION_GRADE_10 = 0x0010;
constexpr uint16_t REACTION_GRADE_20 = 0x0020;
constexpr uint16_t REACTION_GRADE_8 = 0x0008;  // the best display
constexpr uint16_t REACTION_GRADES = 0x003F;
constexpr uint16_t REACTION_DERBY = 0x0040;
constexpr uint16_t REACTION_RIVAL = 0x0080;
constexpr uint16_t REACTION_TIE_LOST = 0x0100;
constexpr uint16_t REACTION_TIE_WON = 0x0200;
constexpr uint16_t REACTION_DRAWN = 0x0400;
constexpr uint16_t REACTION_WON = 0x0800;
constexpr uint16_t REACTION_LOST = 0x1000;

// `expectations` bits.
constexpr uint16_t EXPECT_CONTINENTAL = 0x0001;
constexpr uint16_t EXPECT_TITLE = 0x0002;
constexpr uint16_t EXPECT_PROMOTION = 0x0004;
constexpr uint16_t EXPECT_PLAY_OFFS = 0x0008;
constexpr uint16_t EXPECT_AVOID_RELEGATION = 0x0010;
constexpr uint16_t EXPECT_RELEGATION_BATTLE = 0x0020;
constexpr uint16_t EXPECT_RESPECTABLE = 0x0040;
constexpr uint16_t EXPECT_AMBITION_1 = 0x0080;
constexpr uint16_t EXPECT_CUP = 0x0100;
constexpr uint16_t EXPECT_AMBITION_3 = 0x0200;
constexpr uint16_t EXPECT_GLORY = 0x0400;

#pragma pack(push, 1)
struct MANAGER_CLUB_RECORD {
  uint8_t fa_request_count;
  int8_t financial_state;  // the club's financial state (2..-2) when last taken
  uint8_t flags;           // BOARD_...
  uint8_t request_flags;   // bit 0 time to rebuild granted; bits 1-4 the last board request
  uint8_t board_request_count;
  uint8_t wage_raise_percent;
  int16_t board_confidence;  // 0-10,000
  int16_t board_target;      // where the confidence drifts to
  int16_t staff_confidence;
  int16_t long_term_confidence;
  uint16_t expectations;  // EXPECT_...
  int16_t finance_mood;
  int16_t results_mood;
  int16_t transfer_mood;
  int16_t supporter_mood;
  DATE position_considered;
  DATE last_application;
  int32_t extra_transfer_funds;
  int32_t expected_position;  // the league place expected (1 top); a national side's competition id
  double spending_allowance;
  double net_spending;
  uint8_t appeal_count;  // bits 3-7 a counter raised by 8 for each appeal; bits 0-2 the discipline level
  DATE last_ultimatum;
};
static_assert(sizeof(MANAGER_CLUB_RECORD) == 73, "MANAGER_CLUB_RECORD is stored as 73 bytes");
static_assert(offsetof(MANAGER_CLUB_RECORD, board_confidence) == 6 &&
                  offsetof(MANAGER_CLUB_RECORD, position_considered) == 24 &&
                  offsetof(MANAGER_CLUB_RECORD, extra_transfer_funds) == 40 &&
                  offsetof(MANAGER_CLUB_RECORD, spending_allowance) == 48 &&
                  offsetof(MANAGER_CLUB_RECORD, appeal_count) == 64 &&
                  offsetof(MANAGER_CLUB_RECORD, last_ultimatum) == 65,
              "MANAGER_CLUB_RECORD layout");

// Departure kinds.
constexpr uint8_t DEPARTURE_SACKED = 1;
constexpr uint8_t DEPARTURE_RESIGNS = 2;

struct PENDING_DEPARTURE {
  uint8_t kind;    // DEPARTURE_...
  uint8_t reason;  // 0-11
  int32_t club;
};
static_assert(sizeof(PENDING_DEPARTURE) == 6, "PENDING_DEPARTURE is stored as 6 bytes");

// The appointment a vacancy settled on: carried out on the first day after `due`.
struct PENDING_MOVE {
  uint8_t has_rumour;
  uint8_t rumour_done;
  int32_t rumour_staff;  // -1 none
  int32_t staff;         // the person chosen, -1 none
  int32_t previous_manager;
  int32_t club;
  int32_t score;
  DATE due;
  DATE rumour_date;
};
static_assert(sizeof(PENDING_MOVE) == 38, "PENDING_MOVE is stored as 38 bytes");

// The items carried through the save unread, and the ban appeals.
struct LEGACY_ITEM {
  uint8_t bytes[14];
};
struct BAN_APPEAL {
  uint8_t bytes[25];
};
#pragma pack(pop)

// Dates that stand for "none": no ultimatum, no application.
DATE jobs_no_ultimatum_date();    // 23 July 1971
DATE jobs_no_application_date();  // 23 August 1971
// The first day after the date (a later year, or the same year and a later day).
bool jobs_after(const DATE& today, const DATE& date);
