#pragma once
// One bid of a club for a person (a transfer, a loan request or a direct approach): its terms and
// clauses, the players offered in exchange, the state of the talks and the next decision time.
// In memory the two lists are real containers; on disk an offer is its 65-byte record followed by
// the linked ids and the exchange entries (offer_file.cpp), and the list references are never
// written.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/date.h"

constexpr int8_t JOB_CODE_PLAYER = 11;

struct CLUB;
struct STAFF_CONTRACT;
struct ENTRY_IN;
struct ENTRY_OUT;
struct STAFF;

#pragma pack(push, 1)
// A player offered in exchange, 7 bytes.
struct EXCHANGE_ENTRY {
  int32_t staff_id;
  uint8_t answer;        // 0 none yet, 1 contract offered, 2 agreed, 4 refused
  uint8_t squad_status;  // the squad status the buying side gives him
  uint8_t job;           // the job of the contract he accepted
};
#pragma pack(pop)
static_assert(sizeof(EXCHANGE_ENTRY) == 7);

// What a computer club's shortlist entry tells the terms of its bid: the job wanted, the squad role
// (1 indispensable ... 8 on trial), the need and the priority.
struct OFFER_TERMS_ENTRY {
  int job = JOB_CODE_PLAYER;
  int role = 0;
  int32_t need = 0;
  int32_t priority = 0;
};

// The states of an offer.
enum OFFER_STATE : int8_t {
  OFFER_NEW = 0,                   // waiting for the selling side
  OFFER_COUNTERED = 1,             // the seller proposed other terms; waiting for the bidder
  OFFER_REJECTED = 2,
  OFFER_WITHDRAWN = 3,
  OFFER_AWAITING_HUMAN = 4,        // lapses at its decision time without an answer
  OFFER_TALKS_PERMITTED = 5,
  OFFER_EXCHANGE_CONTRACTS = 6,    // contracts offered to the exchange players
  OFFER_PERSON_CONTRACT = 7,       // a contract offered to the person
  OFFER_ALL_CONTRACTS = 8,         // every contract offered (a loan: the loan accepted)
  OFFER_HUMAN_TO_OFFER_CONTRACT = 9,
  OFFER_TERMS_AGREED = 10,         // work permits decided at the decision time
  OFFER_AWAITING_CONFIRMATIONS = 11,
  OFFER_SELLER_CONFIRMED = 12,
  OFFER_BIDDER_CONFIRMED = 13,
  OFFER_BOTH_CONFIRMED = 14,       // carried out at the decision time
  OFFER_FELL_THROUGH = 15,         // kept for a while: open while talk_round < 3
  OFFER_CANCELLED = 16,
  OFFER_SELLER_DELAY = 17,
  OFFER_BIDDER_DELAY = 18,
  OFFER_FUTURE = 19,               // agreed; the move happens on a later date
  OFFER_COMPLETED = 20,
  OFFER_STATES = 21
};

// When and how the move happens (the low four bits of the move byte).
enum MOVE_KIND : int8_t {
  MOVE_AT_ONCE = 0,
  MOVE_WAITS = 1,               // the buyer's window is shut, or a contract built with the offer
  MOVE_AFTER_SEASON = 2,
  MOVE_AT_CONTRACT_END = 3,
  MOVE_AT_CONTRACT_END_WAITS = 4,
  MOVE_NEXT_WINDOW = 5
};

// Answers of a person or an exchange player.
constexpr uint8_t ANSWER_NONE = 0;
constexpr uint8_t ANSWER_CONTRACT_OFFERED = 1;
constexpr uint8_t ANSWER_AGREED = 2;
constexpr uint8_t ANSWER_REFUSED = 4;

constexpr int8_t OFFER_DEFAULT_COUNT = 10;
// A bit of the fee kind word above the kind: the player's failed medical has been made known.
constexpr uint32_t OFFER_MEDICAL_FAILED = 0x10;

struct TRANSFER_OFFER {
  // The ids of every stored offer for the same person, shared by those offers; null when the
  // person has only this offer.
  std::shared_ptr<std::vector<int32_t>> linked_offers;
  // The players offered in exchange; empty when none.
  std::vector<EXCHANGE_ENTRY> exchange_players;
  int32_t club_id = -1;    // the bidding club
  int32_t person_id = -1;  // the person bid for
  int8_t person_answer = ANSWER_NONE;
  int8_t job = JOB_CODE_PLAYER;
  DATE decision_date;
  int8_t decision_slot = 0;
  int32_t fee = 0;
  uint8_t loan = 0;
  int32_t id = -1;           // the slot in the market's offer array
  int32_t transfer_id = -1;  // the serial number given when stored, never reused
  int32_t negotiation = -1;  // the slot of the counter-proposal, -1 none
  int8_t state = OFFER_NEW;
  int8_t public_offer = 0;  // 0 private, 1 public, 2 to be made public when stored
  uint8_t talk_round = 0;
  uint8_t free_move = 0;  // made with the person alone: his club is not asked
  uint8_t move_byte = 0;  // the move kind in the low four bits; the rest is kept as it was
  uint32_t fee_kind_word = 0;  // the fee kind in the low four bits; the rest is kept as it was
  int32_t appearance_money = 0;
  int8_t appearance_count = OFFER_DEFAULT_COUNT;
  int32_t international_money = 0;
  int8_t international_count = OFFER_DEFAULT_COUNT;
  int8_t sell_on_percent = 0;
  int8_t instalment_months = 0;

  TRANSFER_OFFER() = default;
  // Leaves the linked list (freed with its last offer).
  ~TRANSFER_OFFER();
  // An offer is copied only on purpose (copy_terms): a plain copy would share the linked list
  // under the same id.
  TRANSFER_OFFER(const TRANSFER_OFFER&) = delete;
  TRANSFER_OFFER& operator=(const TRANSFER_OFFER&) = delete;

  // A new offer with this one's terms and its own copy of the exchange list, without linked offers.
  std::unique_ptr<TRANSFER_OFFER> copy_terms() const;
  // Takes the other offer's terms and a copy of its exchange list; the linked offers stay as they are.
  void take_terms_of(const TRANSFER_OFFER& other);

  int move_kind() const;
  void set_move_kind(int kind);
  int fee_kind() const { return static_cast<int>(fee_kind_word & 0xF); }
  void set_fee_kind(int kind) { fee_kind_word = (fee_kind_word & ~0xFu) | (static_cast<uint32_t>(kind) & 0xF); }
  // Closed: rejected, withdrawn, waiting on a human, cancelled, completed, or fallen through with
  // three rounds or more.
  bool closed() const;

  // A loan request, or a bid of `fee` with no clauses (public now and then when both clubs share a
  // division and the person is well known). False (error box, nothing set) without both.
  bool init_loan_offer(const STAFF* person, const CLUB* club);
  bool init_plain_offer(const STAFF* person, const CLUB* club, int32_t fee);

  // What the offer is worth: the fee and, as asked, the clause money, the sell-on share and the
  // exchange players (at their valuation or their value).
  int32_t get_total_value(bool without_clauses, bool without_exchange, bool exchange_by_valuation,
                          bool with_sell_on) const;
  // Its worth to the selling side, the instalments and clauses weighted by the seller's finances.
  int32_t get_weighted_value(bool without_clauses, bool without_exchange, bool exchange_by_valuation,
                             bool weight_instalments, bool count_sell_on) const;
  int32_t get_clause_money() const;

  // The answer of the person bid for (4 once withdrawn) or of an exchange player; 4 for anybody
  // else.
  uint8_t get_answer(int32_t staff_id);
  EXCHANGE_ENTRY* find_exchange_entry(int32_t staff_id);
  const EXCHANGE_ENTRY* find_exchange_entry(int32_t staff_id) const;
  // Takes the player out of the exchange, adds his valuation (at his current club) to the fee and
  // lowers his exchange count in the market. False (error box) without an exchange list.
  bool remove_exchange_player(int32_t staff_id);
  // Whether both offers carry the same terms.
  bool same_terms(const TRANSFER_OFFER& other) const;

  // ---- the terms of a club's bid (offer_terms.cpp) ----
  // Fills the offer with the terms the club would bid for the person (a computer club with its
  // shortlist entry, none for a human club; the fee the seller asked or -1); 0 when it cannot bid.
  // A direct signing's contract is built into `contract_place` when given.
  int make_offer_terms(STAFF* person, CLUB* club, const OFFER_TERMS_ENTRY* entry, int32_t asked, bool free_move,
                       STAFF_CONTRACT* contract_place);
  // Part of a large fee becomes a clause when the player promises much and the bidder is stretched.
  void suggest_payment_clauses(const STAFF* person, const CLUB* seller, const CLUB* bidder);
  // How hard the two clubs' finances (-2 to 2) push towards paying in instalments, and the months
  // (0 none) and price factor that go with it.
  static double instalment_pressure(int bidder_state, int seller_state, bool british_bidder);
  static int instalment_months_for(double pressure, double* factor);

 private:
  bool computer_fee(STAFF* person, CLUB* club, CLUB* seller, const STAFF_CONTRACT* contract,
                    const OFFER_TERMS_ENTRY* entry, int32_t asked);
  void gap_clauses(const STAFF* person, int32_t price, int32_t premium);
  void repeat_earlier_offer(const TRANSFER_OFFER& earlier, const STAFF* person, const CLUB* club);
  bool sweeteners(const STAFF* person, const OFFER_TERMS_ENTRY& entry);
};

// The on-disk form of one offer. Loading fills a fresh offer; with `offers` (the slots read so far,
// indexed by id) the linked ids rebuild the shared list, without it (a counter-proposal) the offer
// must have none. False when the bytes run short or a count is negative.
constexpr int TRANSFER_OFFER_RECORD_BYTES = 65;
void save_offer(const TRANSFER_OFFER& offer, ENTRY_OUT& out);
bool load_offer(ENTRY_IN& in, TRANSFER_OFFER& offer, const std::vector<std::unique_ptr<TRANSFER_OFFER>>* offers);
