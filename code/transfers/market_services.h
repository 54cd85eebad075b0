#pragma once
// What the transfer market asks of the modules built beside it: the contracts, club money, the
// boards and managers' jobs, the human managers' scouts, the national squads, club and career
// records, the press, and the players' careers, bookings, absences and retirements. (Injuries and
// bans are asked through game_services.) Each module fills in its entries when it is created and
// puts the defaults back (market_services_reset) when it goes; every default answers as a world
// without that module: a person's contract club is the club of his record and his valuation his
// value; no club has a finance record (budget and highest wage 0, an ordinary financial state, no
// bookings) and money shows as stored; a board objects only to a sale that leaves 14 players or
// fewer; no manager moves; no scouts' short
// lists; no national duty; no records, press stories or career rows; nobody is absent, retiring or
// has bookings to carry.
#include <cstdint>

struct CLUB;
struct DATE;
struct NATION;
struct STAFF;
struct STAFF_CONTRACT;
class STAFF_VIEWER;
struct TRANSFER_OFFER;

// One row of a player's career table (six rows a spell, newest spell first).
constexpr int CAREER_ROW_BYTES = 43;

// rate_for_job's mark for a caller that keeps every score.
constexpr int NOTHING_BEATEN = -2000000000;

struct MARKET_SERVICES {
  // ---- the contracts ----
  // The club id of the person's main contract, -1 when he has none or it is a trial.
  int32_t (*contract_club)(const STAFF* person);
  // The person's valuation for a buying club (null: none given); his value without a contract
  // store.
  int32_t (*player_valuation)(const STAFF* person, const CLUB* buyer);
  // The deal's contract offers: removing the club's offer to the person for the offer (by its id and
  // transfer id), and marking the loan's contract offer as made (true when the person turns the
  // loan down).
  void (*remove_contract_offer)(const STAFF* person, const CLUB* club, int32_t offer_id, int32_t transfer_id);
  bool (*note_transfer_terms)(TRANSFER_OFFER* offer);
  // The person's main contract (null without one).
  const STAFF_CONTRACT* (*main_contract)(const STAFF* person);
  // The club id of a contract offer the person has accepted, -1 none.
  int32_t (*accepted_offer_club)(const STAFF* person);
  // The answer byte of the club's contract offer to the person (4 dead, 5 kept open while the
  // clubs talk), -1 without one; setting it; the club of any contract offer to him, -1 none.
  int (*contract_offer_answer)(const STAFF* person, const CLUB* club);
  void (*set_contract_offer_answer)(const STAFF* person, const CLUB* club, int answer);
  int32_t (*pending_offer_club)(const STAFF* person);
  // Stores the contract terms as the person's contract offer for the offer (its id and transfer id).
  void (*store_contract_offer)(const STAFF_CONTRACT& terms, int32_t offer_id, int32_t transfer_id, int job);
  // The weekly wage the person wants from the club (0 without the contracts); the contract offers
  // he put aside for a deal come back.
  int32_t (*desired_wage)(const STAFF* person, const CLUB* club);
  void (*restore_held_offers)(const STAFF* person);
  // A grievance bit on the person's main contract.
  void (*add_grievance)(const STAFF* person, uint32_t bits);
  // The fee the seller asks of the buyer (null: any) for the person; the refusal bits (512-8192)
  // OR-ed into `reasons` when given. His value without the contracts.
  int32_t (*asking_price)(const CLUB* seller, const CLUB* buyer, const STAFF* person, uint16_t* reasons);

  // ---- club money ----
  int32_t (*transfer_budget)(const CLUB* club, const STAFF* person);
  // 1 or 2 rich, -2 or -1 in difficulty, 0 otherwise; whether the club is in a financial crisis.
  int (*financial_state)(const CLUB* club);
  bool (*financial_crisis)(const CLUB* club);
  int32_t (*max_wage)(const CLUB* club, const STAFF* person, int squad_status);
  int32_t (*standard_job_amount)(const CLUB* club, int job);
  void (*update_wage_bill)(CLUB* club);
  void (*pay_bonus)(CLUB* club, int32_t amount);
  void (*add_transfer_income)(CLUB* club, int32_t amount);
  void (*add_transfer_expense)(CLUB* club, int32_t amount);
  void (*add_contract_payment)(CLUB* club, int32_t amount);
  void (*add_release_payment)(CLUB* club, int32_t amount);
  // A fee, instalment or clause payment in one booking: the payer's transfer expense and the
  // payee's transfer income (either may be null).
  void (*transfer_money)(CLUB* payer, CLUB* payee, int32_t amount);
  // The club's weekly transfer commitment (negative while it pays instalments): read (false
  // without a finance record) and set.
  bool (*transfer_commitment)(const CLUB* club, int32_t* commitment);
  void (*set_transfer_commitment)(CLUB* club, int32_t commitment);
  // An amount of the base currency in the display currency (flags 4 coarse, 8 fine steps); the
  // next display step up or down, back in the base currency.
  int32_t (*cash_convert)(int32_t amount, int flags);
  void (*cash_convert_up)(int32_t* amount, int flags);
  void (*cash_convert_down)(int32_t* amount, int flags);

  // ---- boards and managers' jobs ----
  // How well the person suits the job at the club (-10000: not at all). A caller that keeps only
  // scores above `beaten` may be answered early, for a score that cannot rise above it, with a
  // score not above it (NOTHING_BEATEN: every score is kept).
  int (*rate_for_job)(const STAFF* person, const CLUB* club, const STAFF* judge, int job, int beaten);
  // The same, with the judge's side of how he sees people kept by a caller that rates many
  // through his eyes (the judge is judge.person()).
  int (*rate_for_job_seen)(const STAFF* person, const CLUB* club, const STAFF_VIEWER& judge, int job, int beaten);
  void (*dismiss_staff)(STAFF* person, CLUB* club);
  void (*remove_manager)(CLUB* club);
  bool (*has_pending_move)(const STAFF* person);
  // 0 when the board lets the club release the person, else 512 or 2048.
  int (*release_objection)(const STAFF* person, const CLUB* club);
  void (*post_release_objection)(STAFF* person, CLUB* club, int code);
  // The board's verdict on a deal to or from its club: 0 agreed; the second byte holds the reasons
  // (0x20 failed medical, 0x08 unrealistic offer, 0x02 squad reasons).
  int (*board_transfer_verdict)(const STAFF* person, const CLUB* club, int32_t amount, bool buying);
  void (*note_release)(STAFF* person, CLUB* club);
  void (*note_transfer_deal)(const TRANSFER_OFFER* offer);
  // The three board values of the club's managers' record; false without one.
  bool (*board_values)(const CLUB* club, int16_t values[3]);

  // ---- the player search ----
  // The club's search rating and, through `strength`, a second strength figure of the club; until
  // a search module answers, both are the club's reputation.
  int32_t (*search_club_rating)(const CLUB* club, int32_t* strength);

  // ---- the human managers' scouts and the national squads ----
  void (*add_to_scout_shortlist)(STAFF* person, STAFF* manager);
  bool (*is_on_scout_shortlist)(const STAFF* person, const STAFF* manager);
  void (*remove_from_scout_shortlist)(STAFF* person, STAFF* manager);
  void (*update_scouts)(STAFF* manager);
  void (*scouts_note_move)(STAFF* person, CLUB* club);
  bool (*on_international_duty)(const STAFF* person, const DATE& date, const CLUB* club);
  // The matches the nation's national side has played.
  int (*national_side_matches)(const NATION* nation);

  // ---- club and career records ----
  bool (*is_record_fee)(const TRANSFER_OFFER* offer, bool strict);
  void (*record_biggest_fee)(const TRANSFER_OFFER* offer);
  void (*record_club_transfer)(int32_t fee, CLUB* paying, CLUB* receiving);
  void (*record_transfer_deal)(const TRANSFER_OFFER* offer);
  void (*add_release_entry)(STAFF* person);
  void (*add_loan_entry)(STAFF* person, CLUB* from, CLUB* to);

  // ---- the press ----
  void (*transfer_reaction)(STAFF* person, CLUB* to, CLUB* from, int content);
  void (*add_transfer_interest)(STAFF* person, CLUB* club, int32_t fee, int32_t factor);
  void (*remove_press_items)(STAFF* person);

  // ---- careers, bookings, absences, training and retirements ----
  // The player's career table (CAREER_ROW_BYTES a row) into `rows` (at most `capacity` rows); the
  // number of rows.
  int (*career_rows)(const STAFF* person, uint8_t* rows, int capacity);
  void (*close_club_spell)(STAFF* person, int32_t fee, bool exchange, bool free, int32_t new_club, bool contract_end);
  int (*recurring_injury_count)(const STAFF* person);
  void (*move_bookings)(STAFF* person, CLUB* from, CLUB* to);
  void (*park_foreign_bookings)(STAFF* person);
  void (*drop_loan_bookings)(STAFF* person);
  bool (*is_awol)(const STAFF* person);
  void (*send_awol)(STAFF* person, CLUB* club);
  void (*end_awol)(STAFF* person);
  void (*update_club_coaches)(CLUB* club);
  void (*remove_club_virtual_players)(CLUB* club);
  // Whether the person is on the retirement list, and whether his retirement is announced.
  bool (*on_retirement_list)(const STAFF* person);
  bool (*retirement_announced)(const STAFF* person);
  // The spare non-playing records a contract offer to a new member of staff takes and gives back:
  // whether one is free, taking the first (its record id, nation and second value into `values`;
  // false when none is), and giving one back.
  bool (*has_spare_non_player)();
  bool (*take_spare_non_player)(int32_t values[3]);
  void (*return_spare_non_player)(int32_t record, int32_t value, int32_t second);
};
extern MARKET_SERVICES market_services;

// Puts every default back (tests, and a module that goes away).
void market_services_reset();
