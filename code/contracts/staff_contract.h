#pragma once
// The contract of one employed person with one club or national side, as the contract store keeps
// it in contract.dat (80 bytes, byte-packed, little-endian), with its operations: texts, bonuses
// and clauses, the unhappiness test, grievances, the renewal state and the protected period.
#include <cstddef>
#include <cstdint>

#include "framework/date.h"

struct CLUB;
struct STAFF;

// Contract types (bits 0-5 of `type`).
enum CONTRACT_TYPE : uint8_t {
  CONTRACT_NOT_SET = 0,
  CONTRACT_ROLLING = 1,
  CONTRACT_FIXED = 2,
  CONTRACT_EXPIRED = 3,
  CONTRACT_FREE = 4,
  CONTRACT_TRIAL = 5,
  CONTRACT_LOAN = 6,
  CONTRACT_LOAN_ENDING = 7,
};
constexpr uint8_t CONTRACT_TYPE_BITS = 0x3F;
constexpr uint8_t CONTRACT_LINKED_SQUAD = 0x40;
constexpr uint8_t CONTRACT_PART_TIME = 0x80;

// Release-clause kinds (index into `release_clause`) and their states.
enum CLAUSE_KIND : int {
  CLAUSE_NON_PROMOTION = 0,
  CLAUSE_MINIMUM_FEE = 1,
  CLAUSE_NON_PLAYING = 2,
  CLAUSE_RELEGATION = 3,
  CLAUSE_MANAGER_JOB = 4,
  CLAUSE_KINDS = 5,
};
constexpr uint8_t CLAUSE_AGREED = 1;
constexpr uint8_t CLAUSE_ACTIVATED = 2;

// Bonus kinds.
enum BONUS_KIND : int { BONUS_GOAL = 0, BONUS_ASSIST = 1, BONUS_CLEAN_SHEET = 2 };

// Listing bits.
constexpr uint8_t LISTED_BY_CLUB = 0x01;
constexpr uint8_t LISTED_FOR_LOAN = 0x02;
constexpr uint8_t LISTING_VALUE_REVIEW = 0x04;
constexpr uint8_t LISTED_AT_REQUEST = 0x08;

// Flag bits read by the contract pass.
constexpr int32_t CONTRACT_FLAG_WANTS_TO_LEAVE = 0x08;

// The wage unit of the texts: per week, per month, else per annum (the options' bits; while there
// are no options, contract_wage_unit).
constexpr int WAGE_PER_WEEK = 0x200000;
constexpr int WAGE_PER_MONTH = 0x400000;
constexpr int WAGE_PER_ANNUM = 0x800000;
extern int contract_wage_unit;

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

  // ---- Construction ----
  // Dates default, no club, nobody he is leaving for, no fee, flags, grievances or listing.
  void construct();
  // A trial of `weeks` weeks at the club from today.
  void make_trial(const STAFF* person, const CLUB* club, uint8_t weeks);
  // The loan beside the person's main contract: the main wage scaled by the percentage, the two
  // loan options in the first two clause bytes. False (error box, nothing changed) without a main
  // contract.
  bool make_loan(const STAFF* person, const CLUB* club, const DATE& end, int8_t wage_percent, uint8_t option1,
                 uint8_t option2);
  // Fresh standing at a (new) club.
  void reset_for_club(const STAFF* person, const CLUB* club);

  // ---- Texts (through the language) ----
  // Mode 0 the bare amount, 2 the short unit ("p/w"), any other the long one ("per week").
  void format_wage(char* out, int out_size, int mode, int extra_flags) const;
  void format_expiry(char* out, int out_size) const;
  void format_expiry_month(char* out, int out_size, bool short_form) const;
  void format_bonus(int kind, char* out, int out_size, bool name_only) const;
  static void bonus_name(int kind, char* out, int out_size);
  static void clause_name(int kind, char* out, int out_size);
  // 1, or 0 (error box, nothing written) for a buffer under 20 bytes.
  int format_squad_status(char* out, int out_size) const;
  // The state byte of the clause shown (0 none); 0 and nothing written for a buffer under 20.
  int format_release_clauses(char* out, int out_size);

  // ---- Bonuses and clauses ----
  void set_bonus(int kind, int32_t amount);
  void clear_bonus(int kind) { set_bonus(kind, -1); }
  int32_t bonus(int kind) const;
  // Minimum Fee stands alone: setting it clears the others, setting another clears it.
  void set_clause(int kind);
  void clear_clause(int kind);
  void clear_extras();
  // The person can be bought for `release_fee` now.
  bool release_fee_applies() const {
    return release_clause[CLAUSE_NON_PROMOTION] == CLAUSE_ACTIVATED || release_clause[CLAUSE_MINIMUM_FEE] == CLAUSE_AGREED ||
           release_clause[CLAUSE_RELEGATION] == CLAUSE_ACTIVATED;
  }
  // The next higher or lower displayed wage.
  void raise_wage_step();
  void lower_wage_step();

  // ---- State ----
  int contract_type() const { return type & CONTRACT_TYPE_BITS; }
  void set_type(int kind) { type = static_cast<uint8_t>((type & ~CONTRACT_TYPE_BITS) | (kind & CONTRACT_TYPE_BITS)); }
  bool is_expired() const { return contract_type() == CONTRACT_EXPIRED; }
  bool is_rolling() const { return contract_type() == CONTRACT_ROLLING; }
  int32_t time_left() const;
  // 0-14: odd when the end date is exactly on a mark (182, 152, 121, 91, 60, 30 or 7 days ahead),
  // 14 rolling or ended, 0 not fixed term or further off.
  int get_renewal_state() const;
  // Whether get_renewal_state is other than 0 on the date `today`, whose 182-day mark is `mark_182`
  // (contract_mark(MARK_182)): a pass over many contracts reads the mark once.
  bool renewal_due(const DATE& today, const DATE& mark_182) const {
    return is_rolling() || !(today < end_date) || (contract_type() == CONTRACT_FIXED && !(mark_182 < end_date));
  }
  // 1 while the contract is in its protected period; the anniversary (protection ends today) and
  // the protected years go to the outputs when given.
  int is_protected(int* out_anniversary = nullptr, int* out_years = nullptr) const;

  // ---- Flags and grievances ----
  int32_t get_flags() const { return flags; }
  void clear_flags(int32_t bits) { flags &= ~bits; }
  void set_flags(int32_t bits);
  // Told by a writer that gives him a grievance or the wish to leave outside these calls: the
  // contracts' Evening, which passes by those with neither, looks at him in full next.
  void unrest_written() const;
  bool is_unhappy() const;
  void add_grievance(uint32_t bits, const STAFF* other_person = nullptr);
  void remove_grievance(uint32_t bits);
  void clear_grievances(bool review);
  void review_transfer_request(uint32_t old_grievances);
  // The player hands in a transfer request when his grievances make him unhappy enough and nothing
  // is already taking him away (`from_flags`: a flag was set rather than a grievance added).
  void consider_transfer_request(bool from_flags);
  void set_squad_status(int status) {
    language_status = static_cast<uint8_t>((language_status & 0x0F) | ((status & 0x0F) << 4));
  }
  void set_language_skill(int skill) {
    language_status = static_cast<uint8_t>((language_status & 0xF0) | (skill > 10 ? 10 : skill < 0 ? 0 : skill));
  }

  // ---- First contracts and wages (first_contracts.cpp, default_wage.cpp) ----
  // Fills a contract whose staff_id is set; a value below 0 is computed here (and then the
  // database wage is not used).
  void initialise(STAFF* person, int32_t value);
  static double default_staff_contract_at(const STAFF* person, const CLUB* club, int finance_check, int status,
                                          int offered_job, int kind);
  // The older variant: lower bases without the raised kinds (`kind` is not read), lower position
  // and level caps, no premium for a player wanted abroad, and its own days-without-a-club factor,
  // Scottish rule and star demand.
  static double default_staff_contract(const STAFF* person, const CLUB* club, int finance_check, int status,
                                       int offered_job, int kind);
  // The weekly wage a contract whose wage is not yet fixed stands for: his default wage at the
  // club of his main contract within its limit, at least 55.
  static int32_t standard_wage(const STAFF* person);

  // ---- Desired terms and their score (desired.cpp, score.cpp) ----
  // Fills this record with the contract the person wants from the club (none: his own, or its
  // linked first club) for the squad status (-1: worked out) and job; its weekly worth to him. A
  // wage of 250,000 says he does not want it. `reasons` and `rating` receive the club's rating.
  double set_to_desired_contract(const STAFF* person, const CLUB* club, int32_t offer_id, int status, int job,
                                 int32_t* reasons, float* rating);
  // The person's score of this contract against the desired one (none: worked out here).
  int32_t score(const STAFF* person, const STAFF_CONTRACT* desired) const;
  // 1 he is dissatisfied with his terms, 3 they are acceptable, 2 he is happy.
  int compare_to_desired(const STAFF* person) const;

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
