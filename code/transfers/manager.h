#pragma once
// The transfer market of a game: the offers and counter-proposals, the decision ring that decides
// each queued offer in its time slot, the 27 transfer rules with their deadline edges, the market's
// bytes per person and per club, and the records of past and future transfers, clauses,
// instalments, free transfers, work permits and loan terms, all saved in transfer.dat.
//
// Where the parts live: manager.cpp storing and deleting offers; ring.cpp the ring and the slot's
// work; decide.cpp the decision of a queued offer; deadlines.cpp window deadlines and the yearly
// citizenship; manager_file.cpp transfer.dat; personal_terms.cpp, completion.cpp and payments.cpp
// a deal from personal terms to the money; past_transfers.cpp, free_transfers.cpp, work_permits.cpp
// their records; stand_ins.cpp the news still to be built; module.cpp the market's place in the game. What
// the market asks of other modules goes through market_services.h; offer.h is one bid, rules.h
// the transfer rules, shortlists.h the computer clubs' shortlists, observer.h what an onlooker
// hears.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "code/transfers/free_staff_index.h"
#include "code/transfers/market_records.h"
#include "code/transfers/observer.h"
#include "code/transfers/offer.h"
#include "code/transfers/person_offer_slots.h"
#include "code/transfers/rules.h"
#include "framework/date.h"

struct CLUB;
struct CLUB_COMP;
struct CLUB_FUTURE_TRANSFER;
struct CONTINENT;
struct CONTRACT_OFFER_RECORD;
struct FIXTURE_ELIGIBILITY;
struct ENTRY_IN;
struct MATCH_RECORD;
struct FIXTURE;
struct SQUAD_RULE;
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

// The kind of an international appearance clause (any other kind is the first team's).
constexpr int CLAUSE_INTERNATIONAL = 5;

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
  // Whether a stored offer may be for the person or carry him in its exchange list, as his chain of
  // offers and the exchange counts tell it (an id outside the table: it may): without one a caller
  // need not walk the offers to look for him.
  bool offers_may_name(int32_t staff_id) const {
    if (staff_id < 0 || static_cast<size_t>(staff_id) >= staff_info_.size()) return true;
    return has_offers_for(staff_id) || exchange_counts_[static_cast<size_t>(staff_id)] != 0;
  }
  // Whether an offer is stored for the person, however many.
  bool has_offers_for(int32_t staff_id) const { return person_slots_.first_of(staff_id) != PERSON_OFFER_SLOTS::NONE; }
  // The stored offers that carry the person in their exchange list (0 outside the table).
  int32_t exchange_count_of(int32_t staff_id) const {
    return staff_id >= 0 && static_cast<size_t>(staff_id) < exchange_counts_.size() ? exchange_counts_[static_cast<size_t>(staff_id)] : 0;
  }
  // Asks for what a move check reads of the person in the market's tables (his bytes and his
  // exchange count), far apart in memory, ahead of the check. Only the speed depends on it.
  [[gnu::always_inline]] void prefetch_move_check(int32_t staff_id) const {
    const auto at = static_cast<size_t>(staff_id);
    if (staff_id < 0) return;
    if (at < staff_info_.size()) __builtin_prefetch(&staff_info_[at]);
    if (at < exchange_counts_.size()) __builtin_prefetch(&exchange_counts_[at]);
  }
  // Whether an offer stored for the person (not one carrying him in exchange) passes the test; only
  // his offers are read, in no set order.
  template <typename TEST>
  bool any_offer_for(int32_t staff_id, TEST test) const {
    for (int32_t slot = person_slots_.first_of(staff_id); slot != PERSON_OFFER_SLOTS::NONE; slot = person_slots_.next_of(slot))
      if (test(*offers_[static_cast<size_t>(slot)])) return true;
    return false;
  }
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

  SHORTLIST_MANAGER* shortlists() const { return shortlists_.get(); }

  // ---- the moves a new game's player set-up asks for (configured_moves.cpp) ----
  void add_configured_future_transfer(STAFF* person, CLUB* club, const DATE& date, int32_t fee, int32_t wage, int years);
  void add_configured_loan(STAFF* person, CLUB* club, const DATE& start, const DATE& end);

  // ---- rules ----
  TRANSFER_RULES* rules(int rules_id) const;
  // The object of the nation (null when none has it).
  TRANSFER_RULES* rules_for_nation(const NATION* nation) const;
  // The window edges of every object, sorted by month and day.
  const std::vector<const WINDOW_DATE*>& deadline_dates() const { return deadline_dates_; }

  // ---- the rules' checks (rule_checks.cpp) ----
  // Whether the rules of the club's nation let the person (null: anybody) move to it on the date;
  // with `retry` a human club refused for a foreign or loan limit is asked again with the person
  // counted as a national. The reason through `reason` when given.
  int check_transfer_rules(const CLUB* club, const DATE& date, STAFF* person, const CLUB* seller, bool retry,
                           int16_t* reason);
  // The current or next fixed international window: its start (today inside one) and last day.
  void transfer_window_dates(DATE* start, DATE* end) const;
  // The earliest date the offer's move can happen, and the first day within a year the rules of
  // both clubs let it through; each a reason code (0 none).
  int earliest_move_date(const TRANSFER_OFFER& offer, DATE* date);
  int first_allowed_move_date(const TRANSFER_OFFER& offer, DATE* date);
  // The first date from today on which the club's nation has a window open (today without rules).
  void next_open_window_date(const CLUB* club, DATE* date) const;
  // Which rules govern the fixture: kind 1 nation, 2 continent, 4 national sides, 255 none.
  void fixture_rules_scope(const FIXTURE* fixture, int* kind, int32_t* nation, int32_t* continent) const;
  // 0 when the person may play in the fixture, 9 absent without leave, else the rules' refusal.
  uint8_t check_player_eligibility(const STAFF* person, const FIXTURE* fixture);
  // The same answer with what every player's answer for the fixture reads looked up before.
  FIXTURE_ELIGIBILITY eligibility_for(const FIXTURE* fixture) const;
  uint8_t check_player_eligibility(const FIXTURE_ELIGIBILITY& eligibility, const STAFF* person) const;
  // The fee the person's club is owed when he leaves it under contract for the buyer. `valuation`,
  // when given, keeps his club's valuation of him (which depends on no buyer) for a row of
  // questions about one person: worked out at the first that needs it, read by the rest.
  struct KEPT_VALUATION {
    bool known = false;
    int32_t value = 0;
  };
  int32_t get_compensation_fee(const STAFF* person, const CLUB* buyer, bool ignore_new_system,
                               KEPT_VALUATION* valuation = nullptr) const;
  // What that fee reads of the buyer, the nation of its club: none, Sweden, one of the home
  // nations or another (0-3). Buyers alike in it are owed the same fee for anybody.
  static constexpr int COMPENSATION_SIDES = 4;
  static int compensation_side(const NATION* buyer_nation);

  // ---- loans, the month of a move and work permits (loan_checks.cpp) ----
  // Whether the person may be loaned to the club now; else 0 with the refusal text in `message`
  // (at least 400 bytes) when there is one.
  int check_loan_move(const CLUB* club, STAFF* person, char* message);
  // The month and year from which the person's move to the club can happen, and the last month
  // and year of that period (brought back to the end of a fixed-term contract).
  void get_transfer_window_date(const CLUB* club, const CLUB* person_club, const STAFF* person, int* month, int* year,
                                int* month2, int* year2);
  // Whether a loan between two clubs of one nation may run to the date (nonzero yes).
  int check_domestic_loan_date(const CLUB* club, const STAFF* person, char* message, const DATE& date, int flag);
  // Whether the nation of the person's club asks for no work permits.
  bool is_work_permit_free(const STAFF* person) const;

  // ---- the squad nationality check (squad_rule.cpp) ----
  // The fixture's squad limits (every byte 255 without a limit), reduced to one rule when asked.
  void get_squad_limits(const FIXTURE* fixture, SQUAD_LIMITS* limits, bool reduce);
  void get_squad_rule(const FIXTURE* fixture, SQUAD_RULE* rule);
  // Whether the named players (`players`, `count` of them; null: the club's selection) break the
  // fixture's rule; the message (lang_format) into `message` when given, the counts into `rule`.
  bool check_squad_nationality_rules(const CLUB* club, const FIXTURE* fixture, char* message, int message_size,
                                     STAFF* const* players, int count, SQUAD_RULE* rule);

  // ---- the move and offer checks (move_checks.cpp) ----
  int check_move_allowed(STAFF* person, const CLUB* club, int16_t* reason, bool skip_exchange_check);
  // The part of the move check that asks the club (draws nothing, changes nothing): with the
  // check's answer without a club, its answer for the club.
  bool move_allowed_to_club(const STAFF* person, const CLUB* club) const;
  // Whether the person's club may not refuse, negotiate or delay the offer (reason 27 or 28).
  int must_accept_offer(const TRANSFER_OFFER& offer, const TRANSFER_OFFER* best_other, int16_t* reason);
  // Room at the club for the people the deal brings it; at the final check (`early_stage` false) a
  // computer buyer may release a player to make room.
  int check_club_capacity(CLUB* club, const TRANSFER_OFFER& offer, bool early_stage, int16_t* reason);
  // 1 when the board of the club tested refuses the deal (reason 36, 23 or 24).
  int check_board_approval(TRANSFER_OFFER& offer, const CLUB* buyer, const CLUB* seller, STAFF* person,
                           const CLUB* tested, int16_t* reason);
  // 0 the deal may go ahead (or its move date is still to come), 1 refused for now, 2 cancel.
  int validate_offer(TRANSFER_OFFER& offer, CLUB* club, int16_t* reason, bool early_stage);

  // ---- offer queries (queries.cpp) ----
  // The person's offers (closed ones too when asked), their ids appended to `ids` when given.
  int get_person_offers(int32_t person_id, std::vector<int32_t>* ids, bool include_closed) const;
  // The first of the person's offers, in the order get_person_offers lists them, that `wanted`
  // takes (closed ones too when asked); null when none. Makes no list of them.
  template <class WANTED>
  const TRANSFER_OFFER* first_person_offer(int32_t person_id, bool include_closed, WANTED wanted) const;
  // The first offer for the person in slot order, taken from his chain of slots (null: none).
  const TRANSFER_OFFER* first_offer_for(int32_t person_id) const;
  // The open offers of the person's own club that carry him in exchange.
  int get_offers_from_club(const STAFF* person, std::vector<int32_t>* ids) const;
  // The counter-proposals of the person's club, to open offers, that carry him in exchange.
  int get_negotiations_carrying(const STAFF* person, std::vector<int32_t>* ids) const;
  // An open offer of the market (new, countered, awaiting a human, talks, delayed) for the person.
  bool has_early_offer(int32_t person_id) const;
  // The human managers' clubs that hear of news about the person, or about an offer, as the flags
  // ask (0x01 the bidder, 0x02 the person's club, 0x10 by standing or the bid's importance, 0x20
  // only a public offer's, 0x40 his division, 0x200 the higher marks); each club once, at most
  // `capacity` into `out`; their number.
  int get_news_clubs(const STAFF* person, int flags, CLUB** out, int capacity) const;
  int get_offer_news_clubs(const TRANSFER_OFFER& offer, int flags, CLUB** out, int capacity) const;
  // The refusal reason that goes with the person's squad status at his club (0 none), whether a
  // reason may be given for the offer, its text (a buffer of 50 bytes at least).
  int squad_status_refusal(const TRANSFER_OFFER& offer) const;
  bool refusal_reason_applies(int reason, const TRANSFER_OFFER& offer) const;
  void refusal_reason_text(int reason, char* buffer, int length) const;

  // ---- a person's talks, offers, history and clauses (person_queries.cpp) ----
  // Flag 0x01; with `as_seen` what the current human manager may know of it.
  bool is_in_transfer_talks(int32_t person_id, bool as_seen) const;
  bool has_offer_from_club(int32_t person_id, const CLUB* club) const;
  // The first of his offers from the club: with `skip_closed` open ones only (talks flag not
  // needed), else every state while he is in talks.
  TRANSFER_OFFER* find_offer_from_club(int32_t person_id, const CLUB* club, bool skip_closed) const;
  bool offer_is_closed(const TRANSFER_OFFER& offer) const { return offer.closed(); }
  // He played for his national side, whose match count is now `match_count`.
  void mark_international_match(int32_t person_id, int16_t match_count);
  // His clause records; none (and the flag cleared when the record has gone) without one.
  NEXT_SALE_CLAUSE* find_sell_on_clause(const STAFF* person);
  APPEARANCE_CLAUSE* find_first_team_clause(const STAFF* person);
  APPEARANCE_CLAUSE* find_international_clause(const STAFF* person);

  // ---- clearing the market around a deal (cleanup.cpp) ----
  // Takes the player out of this offer (`from_this_offer`, the seller weighing it again) or out of
  // every other offer of his club that carries him; the fee rises by his value.
  void drop_exchange_player(STAFF* player, TRANSFER_OFFER& offer, bool from_this_offer, int reason);
  // A deal being completed: its person and exchange players leave every other deal.
  void release_deal_players(TRANSFER_OFFER& offer);
  void close_person_offers(const STAFF* person);
  // The deal collapses (news with the club and reason); `remove_future` drops its future move.
  void cancel_offer(TRANSFER_OFFER& offer, const CLUB* club, int reason, bool remove_future, bool tell = true);
  // The club changes hands: its bids and the bids for its people collapse.
  void remove_club_offers(const CLUB* club);
  void withdraw_deal_contract_offers(const TRANSFER_OFFER& offer);
  void set_pending_contract(int32_t person_id);
  void clear_pending_contract(int32_t person_id);
  // The club of his pending contract offer; false without the flag or the offer (flag cleared).
  bool get_pending_contract_club(const STAFF* person, CLUB** club);
  // The squad status that goes with a refusal reason (his own for other reasons; 0 without a
  // contract at his club).
  int refusal_squad_status(const STAFF* person, int reason) const;

  // ---- the offer steps (responses.cpp) ----
  // A club asks for more time (reason 8: its squad is full now).
  void request_delay(TRANSFER_OFFER& offer, const CLUB* club, int reason);
  // The player learns that his club stood in the way.
  void react_to_blocked_move(TRANSFER_OFFER& offer);
  // A player who rates the move (`rating`, the bidder's view of him) highly and is worth the bid
  // takes a grievance against his club, may go absent and dislike it or its manager.
  void turn_against_club(const TRANSFER_OFFER& offer, double rating);
  // The offer of a slot checked against the array (error box when outside or empty).
  TRANSFER_OFFER* checked_offer(int32_t slot) const;

  // ---- the market's bytes ----
  TRANSFER_STAFF_INFO* staff_info(int32_t staff_id);
  TRANSFER_CLUB_INFO* club_info(int32_t club_id);
  void raise_exchange_count(int32_t staff_id);
  void lower_exchange_count(int32_t staff_id);

  void open_contract_talks(TRANSFER_OFFER& offer, bool human);
  void decline_offer(TRANSFER_OFFER& offer, bool human, int reason);
  void reject_offer(TRANSFER_OFFER& offer, bool human, int reason);
  void withdraw_offer(TRANSFER_OFFER& offer, bool human, int reason);
  // The seller lets a loan go ahead (the person may still turn it down), or talks begin.
  void accept_offer(TRANSFER_OFFER& offer, bool human);
  // ---- the selling club's answer (seller_answer.cpp) ----
  // The computer seller accepts, rejects or counter-proposes (a re-check weighs a changed bid
  // again without opening talks or storing a counter).
  void consider_bid(TRANSFER_OFFER& offer, bool recheck);
  // How long the club takes before it answers a new bid.
  void decision_delay(const TRANSFER_OFFER& offer, int* days, int* slots);
  // The earlier rejected bid for the person the club may take up again: its own or a public one,
  // the most valuable; none.
  TRANSFER_OFFER* best_rejected_offer(const STAFF* person, const CLUB* club);
  // ---- the bidder's answers (bidder_answer.cpp) ----
  // A computer bidder answers the loan terms a human seller proposed with a loan offer of its own.
  void answer_loan_terms(TRANSFER_OFFER& offer);
  // The bidder bids again on the seller's counter-proposal (or, re-checking, its own terms)
  // without the exchange players it cannot spare, or pulls out (reason 2).
  void submit_negotiated_offer(TRANSFER_OFFER& offer, bool recheck);
  // The player whose bidder pulled out over the price may feel let down by a club that would not
  // sell him for what the bid was worth (`worth`): a grievance.
  void feel_let_down(STAFF* person, const CLUB* bidder, int32_t worth);
  // The loan terms a human seller proposed for the person to the club, none; proposing them.
  STAFF_CONTRACT* find_loan_terms(int32_t person_id, int32_t club_id);
  void set_loan_terms(const STAFF_CONTRACT& terms);
  // The share (0-100, a multiple of 10) of the person's main wage the bidder pays under the loan
  // terms: at most the asked share and what it may pay him.
  static int loan_wage_share(const STAFF_CONTRACT& terms, const STAFF_CONTRACT& main, const CLUB* bidder,
                             const STAFF* person);
  // ---- personal terms and the clubs' confirmations (personal_terms.cpp) ----
  // A computer club offers the person (the offer's person or an exchange player) a contract for
  // the deal; without one the bid is withdrawn or the exchange player leaves the deal.
  void offer_contract_for_deal(CLUB* club, STAFF* person, TRANSFER_OFFER& offer);
  // The contract offer for the deal's person, or for an exchange player, is stored.
  void note_main_contract_offer(int32_t offer_id);
  void note_exchange_contract_offer(int32_t offer_id, int32_t staff_id);
  // The person (or an exchange player) accepted or turned down his contract for the deal; the club
  // of the contract he took instead, -1 none.
  void terms_agreed(STAFF* person, int32_t offer_id, const STAFF_CONTRACT& contract, int job);
  void terms_refused(STAFF* person, int32_t offer_id, int32_t chosen_club);
  void seek_club_confirmations(TRANSFER_OFFER& offer);
  // One club confirms the deal (the bidder, or any other club or none for the selling side).
  void record_contract_answer(TRANSFER_OFFER& offer, const CLUB* club);
  void finalise_deal(TRANSFER_OFFER& offer, bool deadline);
  // A contract offer with no deal behind it is put in force; 1 when the person joined.
  int sign_free_agent(const CONTRACT_OFFER_RECORD& record);

  // ---- the deal carried out (completion.cpp) ----
  void carry_out_deal(TRANSFER_OFFER& offer);
  void complete_transfer(STAFF& person, CLUB& to, TRANSFER_OFFER& offer);
  // A computer club fills the post a departing person left, from the people without a club.
  void fill_vacant_post(CLUB* club, int job);
  static PAST_TRANSFER make_past_transfer(const STAFF& person, const CLUB* to, const CLUB* from, int32_t fee, int kind);

  // ---- money, clauses and instalments (payments.cpp) ----
  // The one booking of the market's money: the payer pays, the payee (a club, or none for the
  // person himself) receives, and the onlooker is told.
  void book_money(CLUB* payer, CLUB* payee, int32_t amount, int kind);
  void book_transfer_fees(const TRANSFER_OFFER& offer);
  void add_next_sale_percentage(const NEXT_SALE_CLAUSE& clause);
  void add_first_team_appearance_money(const APPEARANCE_CLAUSE& clause);
  void add_international_team_appearance_money(const APPEARANCE_CLAUSE& clause);
  void pay_next_sale_percentage(const STAFF& player, const TRANSFER_OFFER& offer);
  // Pays the clause once the count has reached its trigger; 1 when it paid (kind
  // CLAUSE_INTERNATIONAL or first team).
  int pay_appearance_money(const STAFF& player, int count, int kind);
  void remove_next_sale_percentage(int32_t staff_id);
  void remove_first_team_appearance_money(int32_t staff_id);
  void remove_international_team_appearance_money(int32_t staff_id);
  int appearances_since_clause(const STAFF& player, int flag);
  void settle_clauses_on_sale(const TRANSFER_OFFER& offer);
  void pay_monthly_instalments();
  const std::vector<INSTALMENT>& instalments() const { return instalments_; }
  const std::vector<NEXT_SALE_CLAUSE>& next_sale_clauses() const { return next_sale_clauses_; }
  const std::vector<APPEARANCE_CLAUSE>& first_team_clauses() const { return first_team_apps_; }

  // ---- past and future transfers (past_transfers.cpp) ----
  void add_past_transfer(const PAST_TRANSFER& record);
  // Room for one more record (the memory box when there is none).
  bool reserve_past_transfer();
  // The yearly paging of records older than 52 weeks into the year files.
  void clear();
  std::vector<PAST_TRANSFER> past_transfers_between(int first_month, int first_year, int last_month, int last_year) const;
  const std::vector<PAST_TRANSFER>& past_transfers() const { return past_transfers_; }
  void add_future_transfer(TRANSFER_OFFER& offer, const DATE& date);
  void complete_due_future_transfers();
  bool has_agreed_future_transfer(const STAFF* person, FUTURE_TRANSFER* record);
  // Whether the person holds the mark of an agreed future transfer: without it the question above
  // answers no and changes nothing, so a caller may pass him by.
  bool future_transfer_marked(int32_t staff_id) const {
    return staff_id >= 0 && static_cast<size_t>(staff_id) < staff_info_.size() &&
           (staff_info_[static_cast<size_t>(staff_id)].flags & TRANSFER_INFO_FUTURE_TRANSFER);
  }
  // Sets or clears the person's mark of an agreed future transfer (asked before his offers are;
  // the shortlists' facts keep it).
  void set_future_transfer_mark(int32_t staff_id, bool on);
  std::vector<CLUB_FUTURE_TRANSFER> club_future_transfers(const CLUB* club) const;
  const std::vector<FUTURE_TRANSFER>& future_transfers() const { return future_transfers_; }

  // ---- free transfers (free_transfers.cpp) ----
  // Lists the person for release in the next time slot; false (error box) while he is on loan.
  bool add_free_transfer_staff(const STAFF* person, uint8_t contract_expired, int32_t compensation);
  bool is_on_free_transfer_list(const STAFF* person) const;
  int count_free_transfer_staff(const CLUB* club) const;
  void process_free_transfer_list();
  void free_transfer_staff(STAFF* person, CLUB* club, uint8_t contract_expired, int32_t compensation, bool record_only);

  // ---- work permits (work_permits.cpp) ----
  WORK_PERMIT* find_work_permit(const STAFF* person);
  void add_work_permit(const STAFF* person, const NATION* nation, int year, bool sort);
  bool needs_work_permit(const STAFF* person, const CLUB* club, bool plain);
  bool deal_needs_work_permits(const TRANSFER_OFFER& offer);
  int decide_work_permit(STAFF* person, const NATION* nation, const STAFF_CONTRACT* offered, WORK_PERMIT* permit,
                         bool appeal);
  // 0 when the deal was cancelled for want of a permit.
  int apply_for_work_permits(TRANSFER_OFFER& offer, bool completion);
  void update_work_permit_on_move(STAFF* person, const CLUB* club);
  void update_work_permits();
  // A new game's permit for a person who needs one at his club.
  void set_up_work_permit(STAFF* person);
  void count_match_appearances(FIXTURE* fixture, const MATCH_RECORD* record);
  bool work_permit_games(const STAFF* person, int* played, int* missed);
  const std::vector<WORK_PERMIT>& work_permits() const { return work_permits_; }

  // ---- a manager sets a player's asking price and squad status (status_and_price.cpp) ----
  // The price (the value of a fixed-term player; in financial trouble only up to his valuation),
  // the new status 1-7 (-1 keeps it) with the player's reaction, `objection` 1 when a listed player
  // (the listing bits given) objects; `clear_review` clears the value-review bit. Error box without
  // his contract with the club.
  void set_status_and_price(STAFF* person, CLUB* club, int32_t price, int* objection, int status, int listing,
                            bool clear_review);

  // ---- the transfer news (transfer_news_*.cpp): each poster stores the item's cells and posts it
  // to the human managers' clubs concerned ----
  // The answer to a bid or a withdrawal (news 4001) with its reason.
  void post_bid_answer_news(const TRANSFER_OFFER& offer, int reason);
  // A delay asked for (news 4011) with its reason.
  void post_delay_news(const TRANSFER_OFFER& offer, int reason);
  void post_new_bid_news(const TRANSFER_OFFER& offer);
  void post_loan_offer_news(const TRANSFER_OFFER& offer, const STAFF_CONTRACT* loan_terms);
  void post_counter_proposal_news(const TRANSFER_OFFER& offer);
  void post_loan_negotiation_news(const TRANSFER_OFFER& offer);
  void post_offer_accepted_news(const TRANSFER_OFFER& offer);
  void post_player_rejects_move_news(const TRANSFER_OFFER& offer, int reason_bits);
  void post_transfer_on_hold_news(const TRANSFER_OFFER& offer, const CLUB* club, const NATION* nation);
  // A player taken out of a deal (the offer's new fee), and a deal that collapsed.
  void post_exchange_removed_news(const TRANSFER_OFFER& offer, const STAFF* player, int32_t fee, int reason);
  void post_deal_collapsed_news(const TRANSFER_OFFER& offer, const CLUB* club, int reason);
  // An exchange player the seller cannot pay leaves the deal (the new fee); the clubs may talk to
  // the person (the bidder) and to the exchange players (the seller).
  void post_exchange_unaffordable_news(const TRANSFER_OFFER& offer, const STAFF* player, int32_t fee);
  void post_exchange_talks_news(const TRANSFER_OFFER& offer);
  // The person's (or an exchange player's) answer to the deal's contract (2 agreed, 4 refused),
  // with the clubs whose offers he turned down and the fee before the step.
  void post_contract_answer_news(const STAFF& person, const TRANSFER_OFFER& offer, int answer,
                                 const std::vector<CLUB*>& turned_down, int32_t fee_before);
  void post_deal_outcome_news(const TRANSFER_OFFER& offer);
  void post_appearance_money_news(const STAFF& player, CLUB* paid, CLUB* paying, int32_t amount, int games, int kind);
  // A sell-on share paid on a sale (the offer; none for a move without one).
  void post_sell_on_paid_news(const STAFF& player, CLUB* paid, CLUB* paying, int percent, int32_t amount,
                              const TRANSFER_OFFER* offer);
  void post_player_moves_news(const TRANSFER_OFFER& offer);
  void post_transfer_agreed_news(const TRANSFER_OFFER& offer, const DATE& date);
  void post_loan_accepted_news(const TRANSFER_OFFER& offer, const STAFF_CONTRACT& loan);
  void post_loan_cancelled_news(const TRANSFER_OFFER& offer, int reason);
  // 5 % of the fee shared among the player's former clubs by his seasons there, paid by the buyer.
  void pay_development_shares(const TRANSFER_OFFER& offer);
  void post_work_permit_delay_news(const TRANSFER_OFFER& offer);
  void post_work_permit_granted_news(const STAFF& person, const CLUB* club, const TRANSFER_OFFER& offer);
  // After the player left the deal (the fee it had before).
  void post_work_permit_refused_news(const TRANSFER_OFFER& offer, const STAFF& player, int32_t fee_before);
  void post_release_clause_news(const STAFF& person, const CLUB_COMP* competition, int kind,
                                const STAFF_CONTRACT& contract);
  void post_contract_offer_cancelled_news(const STAFF& person, CLUB* offering);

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
  // The rules object that governs the fixture, null none. Its scope (fixture_rules_scope) reads
  // only the fixture's competition (its id, nation and continent) and, for the reserve
  // competition, the home club's nation: the rules of the last fixture asked are kept for the next
  // fixture with the same of those, until the rules objects are built again (a squad pick asks for
  // every player of its fixture in turn). KZ_CHECK_FIXTURE_RULES=1 takes a kept answer's rules
  // from its scope again and ends the run with an error box when they differ.
  TRANSFER_RULES* fixture_rules(const FIXTURE* fixture) const;
  // The rules object of the fixture's scope, worked out.
  TRANSFER_RULES* rules_of_scope(const FIXTURE* fixture) const;
  // The rules object of a scope (kind, nation and continent index), null none.
  TRANSFER_RULES* scope_rules(int kind, int32_t nation, int32_t continent) const;
  // The offer's steps share these endings.
  void release_talks_flag(const TRANSFER_OFFER& offer);
  void refuse_offer(TRANSFER_OFFER& offer, bool human, int reason, int days);
  void drop_contract_offers(TRANSFER_OFFER& offer);
  void clear_bidder_target(const TRANSFER_OFFER& offer);
  void weigh_exchange_wages(TRANSFER_OFFER& offer);
  bool on_free_transfer_list(int32_t staff_id) const;
  bool may_be_released(const STAFF& person) const;
  bool release_to_make_room(CLUB& club);
  void remove_future_transfer(const TRANSFER_OFFER& offer);
  void mark_future_transfer(const TRANSFER_OFFER& offer, bool on);
  void carry_out_loan(TRANSFER_OFFER& offer, const STAFF_CONTRACT& contract);
  void close_other_linked_offers(const TRANSFER_OFFER& offer);
  void tell_move(const STAFF& person, const CLUB* from, const CLUB* to, int32_t fee, int kind);
  void leave_old_club(STAFF& person, CLUB& to, CLUB* from, int32_t fee);
  void fill_left_posts(const STAFF& person, int job, CLUB* from, CLUB& to);
  // A player joining a club whose competitions use squad numbers is given one.
  static void give_squad_number(CLUB& club, STAFF& player);
  void cancel_offers_for_released_person(STAFF& person);
  void sort_work_permits();
  void bring_history_up_to_date(const STAFF& person, TRANSFER_STAFF_INFO& info);
  void count_side_appearances(const FIXTURE& fixture, const MATCH_RECORD& record, int side);
  // Whether a bid's news reaches the bidding club's nation, and its division.
  bool bidding_nation_hears(const TRANSFER_OFFER& offer, const STAFF* person, int world, int mark) const;
  bool bidding_division_hears(const TRANSFER_OFFER& offer, const STAFF* person, int current, bool division_rule) const;
  template <typename CLAUSE, typename MATCH>
  CLAUSE* find_clause(const STAFF* person, uint8_t flag, std::vector<CLAUSE>& clauses, MATCH match);
  bool window_refuses(const TRANSFER_OFFER& offer, const CLUB* club, TRANSFER_RULES* rules) const;
  void hold_for_next_window(TRANSFER_OFFER& offer, const NATION* nation, bool bidder_side);

  std::vector<std::unique_ptr<TRANSFER_OFFER>> offers_;
  int32_t offer_count_ = 0;
  PERSON_OFFER_SLOTS person_slots_;  // the slots of offers_ by each offer's person
  void chain_loaded_offers();
  std::vector<std::unique_ptr<TRANSFER_OFFER>> negotiations_;
  int32_t negotiation_count_ = 0;
  // The stored negotiations whose exchange list holds somebody (a list only loses players once
  // stored, so this counts every one that may carry a player, and some that no longer do): while
  // none does, no negotiation carries anybody and the search for those carrying a person is over
  // at once.
  int32_t carrying_negotiations_ = 0;
  static bool carries_exchange(const std::unique_ptr<TRANSFER_OFFER>& negotiation);
  std::vector<int32_t> decision_lists_[DECISION_LISTS];
  int8_t decision_index_ = 0;
  DATE current_day_;
  int8_t current_tod_ = 0;
  std::unique_ptr<SHORTLIST_MANAGER> shortlists_;
  FREE_STAFF_INDEX free_staff_;  // where fill_vacant_post finds its person
  int32_t next_transfer_id_ = 0;
  std::vector<PAST_TRANSFER> past_transfers_;
  std::vector<TRANSFER_STAFF_INFO> staff_info_;
  // By staff id beside staff_info_: the stored offers carrying him in exchange, counted in full
  // (the saved byte wraps past 255); built afresh at a load.
  std::vector<int32_t> exchange_counts_;
  std::vector<INSTALMENT> instalments_;
  std::vector<NEXT_SALE_CLAUSE> next_sale_clauses_;
  std::vector<APPEARANCE_CLAUSE> first_team_apps_;
  std::vector<APPEARANCE_CLAUSE> international_apps_;
  std::vector<const WINDOW_DATE*> deadline_dates_;
  std::unique_ptr<TRANSFER_RULES> transfer_rules_[TRANSFER_RULES_COUNT];
  struct KEPT_FIXTURE_RULES {
    bool known = false;
    const CLUB_COMP* comp = nullptr;
    int32_t comp_id = -1;
    const NATION* comp_nation = nullptr;
    const CONTINENT* comp_continent = nullptr;
    const NATION* home_nation = nullptr;  // the reserve competition's home club's nation, else null
    TRANSFER_RULES* rules = nullptr;
  };
  mutable KEPT_FIXTURE_RULES kept_fixture_rules_;
  std::vector<TRANSFER_CLUB_INFO> club_info_;
  std::vector<FUTURE_TRANSFER> future_transfers_;
  std::vector<FREE_TRANSFER_ENTRY> free_transfer_list_;
  std::vector<WORK_PERMIT> work_permits_;
  std::vector<STAFF_CONTRACT> loan_terms_;
};


template <class WANTED>
const TRANSFER_OFFER* TRANSFER_MANAGER::first_person_offer(int32_t person_id, bool include_closed, WANTED wanted) const {
  if (person_id < 0 || static_cast<size_t>(person_id) >= staff_info_.size()) return nullptr;
  const TRANSFER_OFFER* first = first_offer_for(person_id);
  if (!first) return nullptr;
  auto taken = [&](const TRANSFER_OFFER* o) {
    return o && o->person_id == person_id && (include_closed || !o->closed()) && wanted(*o);
  };
  if (!first->linked_offers) return taken(first) ? first : nullptr;
  for (int32_t id : *first->linked_offers)
    if (const TRANSFER_OFFER* o = get_offer_slot(id); taken(o)) return o;
  return nullptr;
}

// The market of the running game, null while there is none.
extern TRANSFER_MANAGER* current_transfer_manager;
