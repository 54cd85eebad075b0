#pragma once
// The transfer market of a game: the offers and counter-proposals, the decision ring that decides
// each queued offer in its time slot, the 27 transfer rules with their deadline edges, the market's
// bytes per person and per club, and the records of past and future transfers, clauses,
// instalments, free transfers, work permits and loan terms, all saved in transfer.dat.
//
// Where the parts live: manager.cpp storing and deleting offers; ring.cpp the ring and the slot's
// work; decide.cpp the decision of a queued offer; deadlines.cpp window deadlines and the yearly
// citizenship; manager_file.cpp transfer.dat; stand_ins.cpp the steps still to be built (each
// does nothing until its own file replaces it); module.cpp the market's place in the game. What
// the market asks of other modules goes through market_services.h; offer.h is one bid, rules.h
// the transfer rules, shortlists.h the computer clubs' shortlists, observer.h what an onlooker
// hears.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "code/transfers/market_records.h"
#include "code/transfers/offer.h"
#include "code/transfers/rules.h"
#include "framework/date.h"

struct CLUB;
struct ENTRY_IN;
struct ENTRY_OUT;
struct NATION;
struct STAFF;
struct STAFF_CONTRACT;
class SHORTLIST_MANAGER;
struct TRANSFER_READER;

constexpr int DECISION_RING_DAYS = 50;
constexpr int DECISION_SLOTS = 3;
constexpr int DECISION_LISTS = DECISION_RING_DAYS * DECISION_SLOTS;
constexpr int32_t OFFER_ARRAY_STEP = 50;
constexpr const char* TRANSFER_ENTRY_NAME = "transfer.dat";

class TRANSFER_MANAGER {
 public:
  // An empty market with its rules built; start_new_game or load_from_disk fills it.
  TRANSFER_MANAGER();
  ~TRANSFER_MANAGER();
  TRANSFER_MANAGER(const TRANSFER_MANAGER&) = delete;
  TRANSFER_MANAGER& operator=(const TRANSFER_MANAGER&) = delete;

  // A new game's market: every person's international history from his caps, his residence or
  // work permit.
  void start_new_game();
  // transfer.dat; a load that fails (box shown) leaves the market empty and answers false.
  bool load_from_disk(const char* archive);
  bool save_to_disk(const char* archive);
  // The entry's bytes: read (false on any fault, named in `failed`; the market is then empty) and
  // written (false when a list is too long for its count).
  bool read_entry(const uint8_t* bytes, size_t size, const char** failed = nullptr);
  bool write_entry(ENTRY_OUT& out);

  // ---- offers ----
  // Stores a copy of the offer (the caller's offer gets the new id and transfer id) in the lowest
  // empty slot, or in place of the same club's offer for the same person; queues its first
  // decision and tells the news. The new id, or -1 when nothing was stored.
  int32_t add_transfer_offer(TRANSFER_OFFER& offer, const STAFF_CONTRACT* loan_terms);
  // Stores `terms` as the offer's counter-proposal.
  void open_negotiation(TRANSFER_OFFER& offer, const TRANSFER_OFFER& terms, bool make_public);
  // Removes the offer with its counter-proposal, loan terms and contract offers.
  void delete_offer(TRANSFER_OFFER* offer);
  // The offer or counter-proposal in a slot; null for an empty slot or one outside the array.
  TRANSFER_OFFER* get_offer_slot(int32_t slot) const;
  TRANSFER_OFFER* get_negotiation_slot(int32_t slot) const;
  int32_t offers_size() const { return static_cast<int32_t>(offers_.size()); }
  int32_t offer_count() const { return offer_count_; }
  int32_t negotiations_size() const { return static_cast<int32_t>(negotiations_.size()); }
  int32_t negotiation_count() const { return negotiation_count_; }
  int32_t next_transfer_id() const { return next_transfer_id_; }

  // ---- the decision ring ----
  // Queues the offer's next decision `days` (below 50) and `slots` after the current date and slot.
  void schedule_decision(TRANSFER_OFFER& offer, int days, int slots);
  // The game loop's step of each time slot; a slot already processed does nothing.
  void process_time_slot(const DATE& date, int slot);
  // The decision of the offer in the slot, by its state.
  void decide_offer(int32_t slot);
  // The Morning's window edges: each rules object's deadline news, and the window closed yesterday.
  void check_deadlines(const DATE& date);
  // What happens to the open offers once the nation's window has closed.
  void close_window(const NATION* nation);
  // Day 100: people long at a European club take its nation as their second nation.
  void grant_citizenship(const DATE& date);
  int decision_index() const { return decision_index_; }
  const DATE& current_day() const { return current_day_; }
  int current_tod() const { return current_tod_; }
  const std::vector<int32_t>& decision_list(int ring_day, int slot) const;

  // ---- rules ----
  TRANSFER_RULES* rules(int rules_id) const;
  // The object of the nation (null when none has it).
  TRANSFER_RULES* rules_for_nation(const NATION* nation) const;
  // The window edges of every object, sorted by month and day.
  const std::vector<const WINDOW_DATE*>& deadline_dates() const { return deadline_dates_; }

  // ---- the market's bytes ----
  TRANSFER_STAFF_INFO* staff_info(int32_t staff_id);
  TRANSFER_CLUB_INFO* club_info(int32_t club_id);
  void lower_exchange_count(int32_t staff_id);

  // ---- the steps still to be built (stand_ins.cpp) ----
  void open_contract_talks(TRANSFER_OFFER& offer, bool human);
  void decline_offer(TRANSFER_OFFER& offer, bool human, int reason);
  void reject_offer(TRANSFER_OFFER& offer, bool human, int reason);
  void withdraw_offer(TRANSFER_OFFER& offer, bool human, int reason);
  void answer_loan_terms(TRANSFER_OFFER& offer);
  void submit_negotiated_offer(TRANSFER_OFFER& offer, bool recheck);
  void consider_bid(TRANSFER_OFFER& offer, bool recheck);
  void decision_delay(const TRANSFER_OFFER& offer, int* days, int* slots);
  void offer_contract_for_deal(CLUB* club, STAFF* person, TRANSFER_OFFER& offer);
  void seek_club_confirmations(TRANSFER_OFFER& offer);
  void finalise_deal(TRANSFER_OFFER& offer, bool deadline);
  int apply_for_work_permits(TRANSFER_OFFER& offer, bool completion);
  bool needs_work_permit(const STAFF* person, const CLUB* club, bool plain);
  void set_up_work_permit(STAFF* person);
  void update_work_permits();
  void process_free_transfer_list();
  void pay_monthly_instalments();
  void clear();
  void complete_due_future_transfers();
  void post_new_bid_news(const TRANSFER_OFFER& offer);
  void post_loan_offer_news(const TRANSFER_OFFER& offer, const STAFF_CONTRACT* loan_terms);
  void post_counter_proposal_news(const TRANSFER_OFFER& offer);
  void post_loan_negotiation_news(const TRANSFER_OFFER& offer);
  void post_offer_accepted_news(const TRANSFER_OFFER& offer);
  void post_player_rejects_move_news(const TRANSFER_OFFER& offer, int reason_bits);
  void post_transfer_on_hold_news(const TRANSFER_OFFER& offer, const CLUB* club, const NATION* nation);

 private:
  void release();
  // The next serial, which stays at its largest value once it gets there.
  int32_t take_transfer_id();
  bool read_ring(TRANSFER_READER& r);
  bool read_serial(TRANSFER_READER& r);
  bool read_free_transfers(TRANSFER_READER& r);
  bool read_records(TRANSFER_READER& r);
  void setup_transfer_rules();
  int32_t find_store_slot(const TRANSFER_OFFER& offer, TRANSFER_OFFER** linked);
  void grow_offers();
  void link_offer(TRANSFER_OFFER& stored, TRANSFER_OFFER* linked);
  void queue_first_decision(TRANSFER_OFFER& stored);
  void note_stored(const TRANSFER_OFFER& stored, const STAFF_CONTRACT* loan_terms);
  void weekly_sweep(const DATE& date);
  void decide_listed(const DATE& date, int slot);
  void end_of_day(const DATE& date);
  void decide_new_bid(TRANSFER_OFFER& offer);
  void answer_loan_request(TRANSFER_OFFER& offer);
  void decide_counter(TRANSFER_OFFER& offer);
  void decide_talks(TRANSFER_OFFER& offer);
  void offer_exchange_contracts(TRANSFER_OFFER& offer);
  void decide_after_delay(TRANSFER_OFFER& offer);
  void remove_loan_terms(int32_t person, int32_t club);
  bool all_linked_closed(const TRANSFER_OFFER& offer) const;
  // The shortlist entries of the bidder for the person, and of the seller for each exchange player.
  void touch_shortlists(const TRANSFER_OFFER& offer);
  bool window_refuses(const TRANSFER_OFFER& offer, const CLUB* club, TRANSFER_RULES* rules) const;
  void hold_for_next_window(TRANSFER_OFFER& offer, const NATION* nation, bool bidder_side);

  std::vector<std::unique_ptr<TRANSFER_OFFER>> offers_;
  int32_t offer_count_ = 0;
  std::vector<std::unique_ptr<TRANSFER_OFFER>> negotiations_;
  int32_t negotiation_count_ = 0;
  std::vector<int32_t> decision_lists_[DECISION_LISTS];
  int8_t decision_index_ = 0;
  DATE current_day_;
  int8_t current_tod_ = 0;
  std::unique_ptr<SHORTLIST_MANAGER> shortlists_;
  int32_t next_transfer_id_ = 0;
  std::vector<PAST_TRANSFER> past_transfers_;
  std::vector<TRANSFER_STAFF_INFO> staff_info_;
  std::vector<INSTALMENT> instalments_;
  std::vector<NEXT_SALE_CLAUSE> next_sale_clauses_;
  std::vector<APPEARANCE_CLAUSE> first_team_apps_;
  std::vector<APPEARANCE_CLAUSE> international_apps_;
  std::vector<const WINDOW_DATE*> deadline_dates_;
  std::unique_ptr<TRANSFER_RULES> transfer_rules_[TRANSFER_RULES_COUNT];
  std::vector<TRANSFER_CLUB_INFO> club_info_;
  std::vector<FUTURE_TRANSFER> future_transfers_;
  std::vector<FREE_TRANSFER_ENTRY> free_transfer_list_;
  std::vector<WORK_PERMIT> work_permits_;
  std::vector<STAFF_CONTRACT> loan_terms_;
};

// The market of the running game, null while there is none.
extern TRANSFER_MANAGER* current_transfer_manager;
