// The contract manager: every contract of the game in one array (a slot whose staff_id is -1 is
// free), the squad-status promises, the dated contract decisions, the contract offers and the date
// marks the renewal states compare with; the lookups, signings, loans and release clauses.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "code/contracts/answer_counts.h"
#include "code/contracts/club_judge_memo.h"
#include "code/contracts/evening_due_list.h"
#include "code/contracts/run_in_due_index.h"
#include "code/contracts/offer_list.h"
#include "code/contracts/records.h"
#include "code/contracts/staff_contract.h"
#include "code/database/db_tables.h"
#include "code/database/staff_runtime.h"
#include "framework/date.h"
#include "platform/memory.h"

struct CLUB;
struct CLUB_COMP;
struct FIXTURE;
struct MATCH_RECORD;
struct STAFF;
struct TRANSFER_OFFER;

constexpr const char* CONTRACT_ENTRY_NAME = "contract.dat";
constexpr int32_t CONTRACT_GROWTH = 200;
// Saves from this version on carry contract.dat; older ones start from the database's terms.
constexpr int64_t CONTRACT_FIRST_SAVE_VERSION = 254025;

// The date marks: today plus these days (the first group refreshed each Morning, the second in the
// Evening ahead of the transfer-system change).
constexpr int16_t CONTRACT_MARK_DAYS[16] = {7, 30, 60, 91, 121, 152, 182, 365, 550, 1095, 7, 30, 42, 60, 70, 91};
enum CONTRACT_MARK : int {
  MARK_7, MARK_30, MARK_60, MARK_91, MARK_121, MARK_152, MARK_182, MARK_365, MARK_550, MARK_1095,
  CHANGE_MARK_FIRST,
  CONTRACT_MARKS = 16
};

// What a judging club brings to a player's value: its strength, the factor that gives, and its
// nation's rules (for the player's own club, whether players move freely there).
struct CLUB_VALUE_TERMS {
  double strength = 0;
  double factor = 0;
  // From the strength h: above 65000 h h a value rises at a quarter from 32500 h h; 5000 h is its floor.
  double soft_from = 0;
  double soft_base = 0;
  double floor = 0;
  bool portugal = false;
  bool france = false;
  bool permit_free = false;
  bool known = false;
};

// What a player's value before his contract and the judging club's strength count is worked out
// from, as the records hold it: four words of his playing record (bytes 7-14, 15-22, 39-46 and
// 47-54, the bytes the value does not read masked out: potential, home and world reputation,
// position ratings, the attributes that count) and its byte 67, his age, caps and his nation's
// reputation level, his reputation to the club's manager, and what the manager's view of his
// potential reads beside (the manager, the judging rating of his eye, the game's seed). The same
// figures give the same view and the same value. No padding: compared whole, a word at a time.
struct VALUE_FIGURES {
  uint64_t record[4];
  int32_t judge;  // the manager's staff id, -1 for none
  int32_t seed;
  int16_t w;
  int16_t age;
  int16_t level;  // his nation's reputation level when he has caps and a nation, else 0
  uint8_t caps;
  uint8_t eye;
  int8_t byte_67;
  // 1 for figures taken with the manager's record, 2 without, plus 4 with a nation's level; a kept
  // entry of zeros matches none
  uint8_t known;
  uint8_t spare[6];
};
static_assert(sizeof(VALUE_FIGURES) == 56 && offsetof(VALUE_FIGURES, spare) == 50, "VALUE_FIGURES keeps its layout");

// A person's main and loan contracts, and the one of them that is with a club (none: null).
struct CLUB_CONTRACTS {
  STAFF_CONTRACT* main = nullptr;
  STAFF_CONTRACT* loan = nullptr;
  STAFF_CONTRACT* at_club = nullptr;
};

class CONTRACT_MANAGER {
 public:
  // One or two a person, read at random: kept in huge pages. Its size is the count in use, free
  // slots included.
  platform::HUGE_PAGE_VECTOR<STAFF_CONTRACT> contracts;
  int32_t contracts_capacity = 0;
  std::vector<DECISION_DATE> decision_dates;
  int32_t current_decision = 0;
  int32_t decision_dates_unsorted = 0;
  std::vector<SQUAD_STATUS_OFFER> squad_status_offers;
  CONTRACT_OFFER_LIST contract_offers;
  std::vector<CONTRACT_OFFER_RECORD> kept_offers;
  DATE marks[CONTRACT_MARKS];

  // The marks from current_date; with an archive, contract.dat is read (see loaded()).
  explicit CONTRACT_MANAGER(const char* archive = nullptr);
  bool loaded() const { return load_ok_; }

  void set_first_marks(const DATE& today);
  void set_change_marks(const DATE& today);

  // ---- Slots ----
  // A slot for a new contract (the first free one unless `append`), or -1 (error box) when no
  // memory is left.
  int32_t get_free_staff_contract_space(bool append);
  // Gives the person a new main contract built by STAFF_CONTRACT::initialise; the slot or -1.
  int32_t add_staff_contract(STAFF* person, int32_t value);
  // The first contracts of a new game (for a saved game without contracts the marks of refused
  // renewals stay as saved).
  void initialise_all_staff_contracts(bool new_game = true);

  // ---- Lookups (none for a missing person, an id beyond the table or an index of -1) ----
  // The person's run-time record; null for a missing person or one beyond the records.
  static STAFF_RUNTIME* runtime_record(const STAFF* person) {
    if (!person || !db_staff_runtime || person->id < 0 || person->id >= db_staff_count ||
        person->id >= db_staff_runtime_count)
      return nullptr;
    return &db_staff_runtime[person->id];
  }
  // Inline, as are the run-time record's and the slot's lookups it makes: the daily passes ask it
  // millions of times, and the call cost as much as the lookups.
  STAFF_CONTRACT* get_contract(const STAFF* person) {
    const STAFF_RUNTIME* runtime = runtime_record(person);
    return runtime ? contract_at(runtime->main_contract) : nullptr;
  }
  STAFF_CONTRACT* get_loan_contract(const STAFF* person);
  // His main contract when he has no loan contract (none while he is on loan), from one reading of
  // his run-time record.
  STAFF_CONTRACT* unloaned_contract(const STAFF* person);
  STAFF_CONTRACT* get_club_contract(const STAFF* person, const CLUB* club);
  // Both contracts and get_club_contract's answer from one reading of his run-time record.
  CLUB_CONTRACTS club_contracts(const STAFF* person, const CLUB* club);
  int32_t get_wage(const STAFF* person);

  // ---- Changes ----
  bool sign_contract(const STAFF_CONTRACT& terms, int job);
  // The person goes on loan to the terms' club beside his main contract; false (error box) without
  // a main contract and a club.
  bool start_loan(const STAFF_CONTRACT& terms);
  // The loan ends tomorrow (type 7).
  void recall_loan(STAFF* person, CLUB* club);
  void end_loan(STAFF* person);
  void release_contract(STAFF* person);
  void release_loan_contract(STAFF* person);
  void activate_release_clauses(CLUB* club, CLUB_COMP* competition);
  void check_release_clauses(CLUB* club, CLUB_COMP* competition);
  void reset_release_clauses(CLUB* club, bool adjust_squad);

  // The squad (1 or 2) the person belongs to at the club.
  int get_squad_of(const STAFF* person, const CLUB* club);
  // ---- The two squads of a club (linked_moves.cpp) ----
  // 0 when the person cannot move between the club's squads; 1 in the reserves and 2 in the first
  // team of an ordinary club; 3 in the second and 4 in the first side of a main club and its linked
  // side (for a lent-out player, the squad his main contract keeps him in).
  int linked_squad_position(const STAFF* person, const CLUB* club);
  // Moves him to the other squad; false when there is no place for him there. The club he would
  // join goes to `out_club` (when given) either way.
  bool move_to_linked_club(STAFF* person, CLUB* club, CLUB** out_club);
  // The move, only upwards (positions 1 and 3) or only downwards (2 and 4).
  bool promote_from_linked_squad(STAFF* person, CLUB* club);
  bool demote_to_linked_squad(STAFF* person, CLUB* club);
  static bool qualifies_for_role(int job, const STAFF* person);
  static bool is_offerable_job(int job);
  static bool may_be_approached(const STAFF* person);

  // ---- Offering contracts (offer_contract.cpp) ----
  // A computer club's offer (no club: his own) at `factor` times the terms he wants; 1 when terms
  // were made. With `out_terms` they are only copied there; else mode 2 stores the offer, mode 1
  // only while his contract with the club runs past a year and 150 days.
  int offer_contract(STAFF* person, CLUB* club, STAFF_CONTRACT* out_terms, int32_t offer_id, double factor, int mode);
  int32_t get_wage_floor(const STAFF* person, const CLUB* club);
  static int suggest_role(const STAFF* person);
  // The month (0-11) the club's season starts in.
  static int get_nation_season(const CLUB* club);
  // The same from the club's season group (key_nation_season_group; below 0: none).
  static int season_month_of_group(int group);
  int will_discuss_new_contract(const STAFF_CONTRACT& terms);
  void restore_negotiated_terms(STAFF_CONTRACT& terms);

  // ---- Squad status and morale (squad_status.cpp) ----
  // The status (1-7, 8 a trial) his standing and age justify.
  static int rate_squad_status(const STAFF* person, const STAFF_CONTRACT* contract);
  SQUAD_STATUS_OFFER* add_squad_status_offer(const STAFF* person, const STAFF* manager, const CLUB* club, int value);
  SQUAD_STATUS_OFFER* find_squad_status_offer(const STAFF* person, const STAFF* manager, const CLUB* club);
  void remove_squad_status_offers(const STAFF* person, const STAFF* manager, const CLUB* club);
  static int get_morale(const STAFF* person);
  static void format_morale(const STAFF* person, char* out, int out_size);
  // The words for the difference; the difference as an unsigned byte.
  static int compare_morale(const STAFF* person, const STAFF* other, char* out, int out_size);

  // ---- Contract offers (offers.cpp, answer.cpp) ----
  // Stores (or replaces) the terms' club's offer to the terms' person; the record or null.
  CONTRACT_OFFER_RECORD* set_contract_offer(const STAFF_CONTRACT& terms, int32_t offer_id, int32_t transfer_id, int job,
                                            int schedule, int accepted);
  static void copy_terms(STAFF_CONTRACT& to, const STAFF_CONTRACT& from);
  bool note_transfer_terms(const TRANSFER_OFFER& offer);
  CONTRACT_OFFER_RECORD* find_contract_offer(int32_t person, int32_t club);
  CONTRACT_OFFER_RECORD* find_accepted_offer(int32_t person);
  bool has_contract_offer(const STAFF* person) const;
  void remove_contract_offer(const STAFF* person, const CLUB* club);
  void remove_transfer_contract_offer(const STAFF* person, int32_t offer_id);
  void remove_person_offers(const STAFF* person);
  // Copies of the club's offers that are neither trials nor loans.
  std::vector<CONTRACT_OFFER_RECORD> get_current_contract_offers(const CLUB* club) const;
  int restore_held_offers(const STAFF* person);
  void drop_held_offers(const STAFF* person);
  void decide_contract_offers(STAFF* person);
  void post_offer_answer_news(const CONTRACT_OFFER_RECORD& record, bool flag);

  // ---- Contract news (news_contract_ends.cpp, news_offers_and_loans.cpp, news_listings.cpp) ----
  // Each poster fills one item and posts it to the clubs concerned; one that needs a contract and
  // is given none shows the error box and posts nothing.
  void post_offer_cancelled_news(const STAFF* person, CLUB* club);
  void post_trial_cancelled_news(const STAFF* person, CLUB* club);
  // kind 1-6 the time left (three months, two, one, a week, six, twelve), 7 no longer protected;
  // bosman: he may leave for nothing at the end.
  void post_contract_expiring_news(const STAFF_CONTRACT* contract, int kind, bool bosman, bool tell_interested);
  void post_player_leaving_news(const STAFF_CONTRACT* contract, const int32_t* new_club);
  // kind 1 out of contract for a while and leaving, 2 expired, 5 a trial ended, 6 a loan ended;
  // bosman: he left for nothing.
  void post_contract_end_news(STAFF* person, int kind, bool bosman);
  void post_loan_ended_news(STAFF* person, CLUB* acting_club);
  void post_request_withdrawn_news(const STAFF_CONTRACT* contract, uint32_t reasons);
  // The player goes on the transfer list: the press hears of his price and the clubs chasing him.
  void report_contract_situation(STAFF* person, CLUB* club);
  // The price the press names: (0.8 + g / 100) of the asking price, rounded down as a manager
  // would say it.
  static int64_t listing_price(int64_t asking, int g);
  // Whether the player may leave for nothing when his contract ends on the date: 24 by then, at a
  // club whose nation asks no work permits.
  static bool free_to_leave_on(const STAFF* person, const DATE& date);
  // The answers given in this game's run (for the headless run's count).
  int64_t offers_signed = 0;
  int64_t offers_refused = 0;

  // ---- Transfer requests (transfer_request.cpp) ----
  // The player asks to leave: a human manager's club hears of it (news 3007) unless a move is
  // already under way; a computer club answers at once (answer_transfer_request).
  void on_transfer_request(STAFF_CONTRACT* contract);
  // The club answers the request as a computer club would: it lists him at his own request when
  // 1.5 x his value is above its asking price and he is not a key player, and the clubs hear of it
  // (news 3050); else it refuses and he takes it badly. True when he was listed.
  bool answer_transfer_request(STAFF_CONTRACT& contract, STAFF* person, CLUB* club);
  // News 3009 and 3010: the player asks about his squad status, or for a better contract.
  void post_squad_status_query_news(const STAFF_CONTRACT* contract);
  void post_contract_demand_news(const STAFF_CONTRACT* contract);
  // A move already under way for the person: on the free-transfer list, bid for, or offered in
  // exchange by his own club.
  static bool move_under_way(const STAFF* person);

  // ---- Decision dates (decisions.cpp) ----
  bool add_decision_date(const STAFF* person, const DATE& date, int slot, int kind);
  void schedule_offer_decision(const STAFF* person, int32_t offer_id);
  DECISION_DATE* waiting_answer(const STAFF* person, const DATE& d14);
  void run_due_decisions(const DATE& today, int slot);

  // ---- Match bonuses (bonuses.cpp) ----
  void pay_match_bonuses(FIXTURE* fixture, const MATCH_RECORD* match);
  void after_match_played(const STAFF* person, const CLUB* club, STAFF_CONTRACT* contract);
  // `fit_without_loan`: the caller has just found him fit today and without a loan contract, so
  // neither is asked again.
  void after_match_missed(const STAFF* person, const CLUB* club, STAFF_CONTRACT* contract, bool fit_without_loan = false);

  // ---- Asking price (asking_price.cpp) ----
  // The fee the seller asks of the buyer (none: any buyer) for the player; reason bits are OR-ed
  // into the high byte of `reasons` when given.
  int32_t get_asking_price(const CLUB* seller, const CLUB* buyer, const STAFF* person, uint16_t* reasons,
                           bool use_squad_importance, bool use_youth_premium);
  int32_t estimate_asking_price(const CLUB* seller, const CLUB* buyer, const STAFF* person);

  // ---- Value ----
  int32_t get_player_value(const STAFF* person, const CLUB* club, int asking_mode, int judged_ability, int ignored);

  // ---- The daily pass ----
  void process_time_slot(const DATE& today, int slot, int process_people);

  // ---- The Evening's index (evening_index.cpp) ----
  // The Evening passes by a person whose only business is the odd days' value: a computer club's
  // player on a fixed contract more than half a year from its end, or nearer it between its renewal
  // marks when he cannot decide to leave, or on a rolling contract while he may not go yet, without
  // a loan (and staff on such a contract, once
  // valued, nearer its end too between the marks, and anyone without a contract who is worth
  // nothing). Each writer of
  // what that rests on (his contracts' slots, types, dates, clubs and review mark, his club job, the
  // value of staff and of those without a contract, a player's loyalty, grievances given and the
  // wish to leave) calls watch: the next Evening files him again before his turn, and looks at him
  // in full unless the new entry passes him by.
  void watch(const STAFF* person);
  void watch(int32_t staff_id);
  // Told by the market when it sets a person's mark of an agreed future transfer: his Evenings
  // between a running-down contract's dates ask after it only while he holds one.
  void future_transfer_mark_set(int32_t staff_id);
  // Check mode: each person passed by is filed afresh beside his entry, each club's manager the
  // values use is read again, and each kept value and manager's view given back is worked out
  // afresh; a disagreement (a writer that did not call watch, a manager changed unseen, a figure
  // the kept ones miss) is counted, reported, and the person looked at in full (the manager taken
  // again, the value worked out again).
  bool check_index = false;
  int64_t index_mismatches = 0;
  // A market window opens and closes: in it each club's manager the values use is read once until
  // someone moves (forget_window_judges) or an Evening pass changes its clubs. `checking`: every
  // judge recalled is read again from the records as well, and a difference ends the run.
  void hold_window_judges(bool checking);
  void release_window_judges() { window_judges_.release(); }
  void forget_window_judges() { window_judges_.forget(); }
  // The people the last Evening passed by, and how many of them have no contract.
  int32_t passed_by = 0;
  int32_t passed_by_without_contract = 0;
  // Told as the Evening's walk over the people starts (true) and ends (false), so that a
  // benchmark can time the walk apart from the slot's decisions; null: nobody is told.
  void (*walk_told)(bool starts) = nullptr;

  // ---- contract.dat ----
  bool load_from_disk(const char* archive);
  bool load_from_bytes(const uint8_t* data, size_t size);
  bool save_to_disk(const char* archive);
  std::vector<uint8_t> save_bytes();
  // Once the market is loaded: every offer made for a deal names one of its offers (else the load
  // is refused, box shown).
  bool offers_name_market_offers() const;

 private:
  bool load_ok_ = true;
  // The answers each person has waiting in decision_dates from current_decision on.
  ANSWER_COUNTS answers_;
  // Set while a request is answered: the grievance a refusal gives sets off no second request.
  bool answering_request_ = false;
  void post_transfer_request_news(const STAFF_CONTRACT& contract, STAFF* person, CLUB* club);
  // For one Evening pass: whether the transfer-system change is a change mark away, and whether a
  // human manager runs each club (unknown until asked).
  static constexpr int8_t HUMAN_RUN_UNKNOWN = -1;
  bool change_on_mark_ = false;
  std::vector<int8_t> human_run_;
  std::vector<CLUB_VALUE_TERMS> club_terms_;  // by club id, only during a pass
  CLUB_VALUE_TERMS loose_terms_;
  std::vector<CLUB_JUDGE> club_judges_;  // by club id, only during a pass
  CLUB_JUDGE loose_judge_;
  const CLUB_JUDGE& club_judge(const CLUB* club);
  const CLUB_JUDGE& take_club_judge(const CLUB* club);
  CLUB_JUDGE_MEMO window_judges_;
  const CLUB_JUDGE& window_judge(const CLUB* club, size_t at);
  // A manager's view of a player's potential with the figures it came from, by staff id (judge -1:
  // none kept). The view reads his reputation to the manager only in steps of 50: the step is kept.
  struct KEPT_VIEW {
    int32_t judge = -1;
    int16_t reputation_step = 0;
    int16_t potential = 0;
    uint8_t eye = 0;
    uint8_t keeper = 0;
    int16_t age = 0;
    int16_t view = 0;
  };
  std::vector<KEPT_VIEW> kept_views_;
  int32_t kept_views_seed_ = 0;
  int16_t kept_view(const CLUB_JUDGE& judge, const STAFF* person, const CLUB* club, int reputation);
  // The value before his contract and the judging club's strength count, with its figures, by
  // staff id, kept during the passes.
  struct KEPT_VALUE {
    VALUE_FIGURES figures;
    double value;
  };
  platform::HUGE_PAGE_VECTOR<KEPT_VALUE> kept_values_;
  KEPT_VALUE* kept_value_of(const STAFF* person);
  double renew_kept_value(KEPT_VALUE& kept, const STAFF* person, const CLUB_JUDGE& judge, const CLUB* club, int w);
  void size_kept_views();
  int32_t player_value(const STAFF* person, const CLUB* club, int asking_mode, int judged, const STAFF_CONTRACT* own);
  int32_t value_judged_by(const STAFF* person, const CLUB* club, const CLUB_JUDGE& judge, int asking_mode, int judged,
                          const STAFF_CONTRACT* own);
  const CLUB_VALUE_TERMS& value_terms(const CLUB* club);
  const CLUB_VALUE_TERMS& take_value_terms(const CLUB* club);
  void evening_walk(const DATE& today);
  // A person's entry: the slot of his main contract while he may be passed by (LOOK_IN_FULL: look
  // at him in full; NO_CONTRACT: he has none), his contract's club (its place in the club table;
  // STAFF_ENTRY for staff and NOBODY_ENTRY for those without a contract, whose Evening does
  // nothing), and the dates as ordered numbers (year * 65536 + day): his contract's end and the end
  // of its protected period; for a player running down his contract who cannot decide to leave, and
  // for staff running theirs down, no end (RUNNING_DOWN) and the next renewal mark or the end
  // itself; for a rolling contract ROLLING_END and the day he may go, 32 days past its end (none
  // after it: he is passed by only while he has no grievance).
  static constexpr int32_t RUNNING_DOWN = INT32_MAX;
  static constexpr int32_t ROLLING_END = INT32_MAX - 1;
  static constexpr int32_t LOOK_IN_FULL = -1;
  static constexpr int32_t NO_CONTRACT = -2;
  // Written since he was filed (watch): filed again at the start of his next Evening, as he stands
  // then; looked at in full only when that entry does not pass him by.
  static constexpr int32_t WATCHED = -3;
  static constexpr int32_t STAFF_ENTRY = -1;
  static constexpr int32_t NOBODY_ENTRY = -2;
  struct QUIET_ENTRY {
    int32_t slot = LOOK_IN_FULL;
    int32_t club = -1;
    int32_t end = 0;
    int32_t wake = 0;
    bool operator==(const QUIET_ENTRY&) const = default;
  };
  // No contract slot below it is free: freeing a slot lowers it, a load and the first contracts
  // start it at 0.
  size_t free_hint_ = 0;
  std::vector<QUIET_ENTRY> quiet_;
  static bool looked_at(const QUIET_ENTRY& e) { return e.slot == LOOK_IN_FULL || e.slot == WATCHED; }
  DATE quiet_change_date_;
  QUIET_ENTRY file_person(const STAFF& person, const DATE& today);
  // In the run-in the entries take another form (RUN_IN_ENTRY in place of a club): the slot of his
  // main contract (NO_CONTRACT: none) and its end (INT32_MAX once rolling), the one day his
  // Evening does anything. The game's first Evening looks at everyone in full and files them anew.
  static constexpr int32_t RUN_IN_ENTRY = -3;
  bool quiet_run_in_ = false;
  QUIET_ENTRY file_for_run_in(const STAFF& person);
  void run_in_walk(const DATE& today);
  // After the run-in's first Evening, each Evening reaches only those the index of days holds for
  // it (the check mode walks everyone and reports one looked at whom the index left out). The
  // entries without a contract are counted as they are filed, for the count of those passed by.
  RUN_IN_DUE_INDEX run_in_due_;
  int32_t run_in_without_contract_ = 0;
  void file_run_in(int32_t i);
  void run_in_walk_everyone(const DATE& today, int32_t now);
  void run_in_walk_due(const DATE& today, int32_t now);
  bool passes_by(const QUIET_ENTRY& e, int32_t mark, int32_t now, int32_t clubs, const int8_t* human_run);
  // What a walk's steps read of its Evening: whether everyone is looked at in full, whether it
  // values (odd days), the half-year mark and the day as ordered numbers, the club table's size
  // and the pass's answers of who runs each club (null: none kept).
  struct WALK_DAY {
    DATE today;
    DATE yesterday;
    bool full;
    bool odd;
    int32_t mark;
    int32_t now;
    int32_t clubs;
    const int8_t* human_run;
  };
  // One person's step of the walk: passed by (true), or looked at in full and filed again. Always
  // inlined, as due_next, into the walk, their one caller: a call for each person costs more than
  // the step itself when he is passed by.
  // The tables a passed-by person's step reads (the contract slots, the kept values and views, by
  // their starts and sizes), taken once a walk and again after each person looked at in full, and
  // whether the pass's clubs cover the `clubs` of the club table the walk files.
  struct WALK_TABLES {
    STAFF_CONTRACT* contracts;
    size_t contract_count;
    KEPT_VALUE* kept;
    size_t kept_count;
    const KEPT_VIEW* views;
    size_t view_count;
    bool clubs_covered;
  };
  WALK_TABLES walk_tables(int32_t clubs);
  [[gnu::always_inline]] inline bool walk_person(int32_t i, const WALK_DAY& day, const WALK_TABLES& tables);
  // The NOBODY entries filed, and those looked at in full (and of them the NOBODY ones).
  struct WALK_TALLY {
    int32_t filed;
    int32_t looked;
    int32_t looked_nobody;
  };
  template <bool ODD>
  WALK_TALLY walk_people(int32_t count, const WALK_DAY& day, const WALK_DAY& next, bool by_list, bool check_list);
  // The odd Evening's list of those the next Evening (`next`) must look at (evening_due_list.h),
  // and whether a person filed so is on it: looked at in full, a date of his falling due, a step
  // taken between the dates of a running-down contract while he holds the market's mark of a
  // future transfer, or a club outside the table or not run by the computer when the list was made.
  EVENING_DUE_LIST due_list_;
  [[gnu::always_inline]] inline bool due_next(const QUIET_ENTRY& e, int32_t i, const WALK_DAY& next) const;
  // Whether the walk, reaching person `i` off the list, would pass him by with nothing to do (the
  // check mode asks it of everyone off the list).
  bool passes_quietly(const QUIET_ENTRY& e, int32_t i, const WALK_DAY& day);
  // Whether person `i` filed so takes the step between a running-down contract's dates, and
  // whether that step asks after a future transfer (without the market's mark it changes nothing).
  static bool steps_between_dates(const QUIET_ENTRY& e, int32_t i);
  static bool asks_after_future_transfer(int32_t id);
  // The entries filed with NOBODY_ENTRY: those a walk by the list passes by without reaching are
  // counted from it.
  int32_t filed_nobody_ = 0;
  // Set while the walk follows the due list, and when a club the list took as the computer's is
  // found run by a human during it: the walk then goes on through everyone after.
  bool walking_by_list_ = false;
  bool list_left_behind_ = false;
  // Always inlined (into the walk, its one caller): a function made of nothing but prefetches is
  // taken for one without effects, and a call to it not inlined first is dropped.
  [[gnu::always_inline]] inline void prefetch_for_values(int32_t i, int32_t count, const WALK_TABLES& t);
  // The places on the even Evening's list asked for ahead of the walk.
  static constexpr int32_t LISTED_AHEAD = 4;
  [[gnu::always_inline]] inline int32_t prefetch_listed(int32_t listed, int32_t count);
  QUIET_ENTRY file_rolling(const STAFF& person, const STAFF_CONTRACT& c, const DATE& today);
  static bool cannot_decide_to_leave(const STAFF& person, const STAFF_CONTRACT& c);
  static int32_t running_down_wake(const DATE& end, const DATE& today);
  void running_down_between_dates(int32_t id, const STAFF* person, const STAFF_CONTRACT& c, const DATE& today);
  bool may_renew_before_change(const QUIET_ENTRY& e) const;
  bool human_run_in_pass(const CLUB* club);
  // At the start of an Evening's walk: which clubs the computer runs and, with `judges`, every
  // club's manager as the values read him and its value terms (its strength and its nation's
  // rules), for the whole club table at once (pass_clubs.cpp).
  void take_pass_clubs(bool judges);
  static size_t pass_club_place(const CLUB* club);
  int32_t pass_player_value(const STAFF* person, const CLUB* club, const STAFF_CONTRACT& c);
  // The pass's value held at the release fee while a release clause is in force.
  int32_t capped_pass_value(const STAFF* person, const CLUB* club, const STAFF_CONTRACT& c);
  // After a move of `person` (`left` the club he was at, `contract_club` his contract's; null: none),
  // forgets what the pass keeps of the clubs it may change (whether a human runs each and its
  // manager as the values read him) and every judge the window keeps (pass_clubs.cpp).
  void forget_pass_clubs(const STAFF* person, const CLUB* left, const CLUB* contract_club);
  void forget_pass_club(const CLUB* club);
  // The check mode: every answer the pass keeps of a club asked afresh against the records.
  void check_pass_clubs();
  int32_t slot_of(const STAFF_CONTRACT* contract) const;
  // The contract in a slot; null for an index outside the array.
  STAFF_CONTRACT* contract_at(int32_t index) {
    // Compared in bytes: the slots' count would be the byte span divided by the record's size.
    const size_t span = static_cast<size_t>(reinterpret_cast<const char*>(contracts.data() + contracts.size()) -
                                            reinterpret_cast<const char*>(contracts.data()));
    return index >= 0 && static_cast<size_t>(index) * sizeof(STAFF_CONTRACT) < span ? contracts.data() + index : nullptr;
  }
  // Of his main and loan contracts (main not null), the one with the club, also through the club's
  // linked club; null for none.
  STAFF_CONTRACT* contract_with(STAFF_CONTRACT* main, STAFF_CONTRACT* loan, const CLUB* club);
  void free_slot(int32_t index);
  size_t first_free_slot();
  void evening_person(STAFF* person, const DATE& today);
  void refresh_value(STAFF* person, STAFF_CONTRACT* c, const DATE& today);
  void refresh_computer_club_value(STAFF* person, STAFF_CONTRACT& c, const CLUB* club);
  void refresh_computer_club_value_at(STAFF* person, STAFF_CONTRACT& c, const CLUB* club, size_t at);
  // The same with `kept` his kept value (null: none), the pass's clubs known to hold `at`.
  void refresh_value_with(STAFF* person, STAFF_CONTRACT& c, const CLUB* club, size_t at, KEPT_VALUE* kept);
  void renew_before_change(STAFF* person, const STAFF_CONTRACT& c, CLUB* club);
  void protected_period_ends(STAFF* person, const STAFF_CONTRACT& c, CLUB* club);
  bool long_out_of_contract(STAFF* person, STAFF_CONTRACT& c, CLUB* club, const DATE& today);
  bool running_down(STAFF* person, STAFF_CONTRACT& c, CLUB* club, const DATE& today);
  void end_of_contract(STAFF* person, STAFF_CONTRACT* contract, const DATE& today);
  // The contract at its end turns rolling: told to the observer and to the contract's watchers
  // (what he still owes under a fixed contract is gone).
  void turn_rolling(STAFF_CONTRACT& c);
  void set_clause_state(CLUB* club, CLUB_COMP* competition, int kind, bool need_45_days);
  void repair_after_load();
  // Each person's count of offers, by staff id (rebuilt on load).
  // The offer at a place of the list leaves it (NONE: nothing).
  void remove_offer(int32_t place);
  CONTRACT_OFFER_RECORD* offer_at(int32_t place);
  void report_offer_answer(const CONTRACT_OFFER_RECORD& record, bool accepted);
  // The market's stored offers (market_offers.cpp): whether one for the person is still before its
  // contract stage, and whether one is for him or carries him in exchange.
  bool has_early_offer(const STAFF* person);
  bool open_offer_for(const STAFF* person);
  bool market_offer_passes(const STAFF* person, bool (*test)(const TRANSFER_OFFER&, int32_t));
  // A deal's contract offer answered: its slot and serial.
  struct DEAL_ANSWER {
    int32_t offer_id;
    int32_t transfer_id;
  };
  void tell_market(STAFF* person, int32_t agreed_offer, int32_t chosen_club, const std::vector<DEAL_ANSWER>& refused);
  // The renewals of a contract running down (renewals.cpp).
  void renew_running_down(STAFF* person, STAFF_CONTRACT& c, CLUB* club, int state);
  void renew_ended(STAFF* person, STAFF_CONTRACT& c, CLUB* club);
  void offer_or_record_refusal(STAFF* person, const STAFF_CONTRACT& c, CLUB* club, double factor, bool set_refused_bit);
  void sort_decisions();
  void compact_decisions();
};

extern CONTRACT_MANAGER* current_contract_manager;

// Sort orders of the decision dates (date, then slot) and the promises (person, club, manager).
bool decision_date_before(const DECISION_DATE& a, const DECISION_DATE& b);
bool squad_status_offer_before(const SQUAD_STATUS_OFFER& a, const SQUAD_STATUS_OFFER& b);

// The contract's date marks when a manager exists; else computed from current_date.
const DATE& contract_mark(int mark);
