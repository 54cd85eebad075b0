// The computer clubs' transfer shortlists, kept by the market: every club's 40 needs, the (person,
// club) target tables, the per-kind candidate tables, and a club's valuations of a person (how much
// it wants him, the role it has for him, what he would cost).
#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "code/transfers/asking_price_memo.h"
#include "code/transfers/candidate_order.h"
#include "code/transfers/interest_walk.h"
#include "code/transfers/judge_choices.h"
#include "code/transfers/player_rating_memo.h"
#include "code/transfers/scan_lists.h"
#include "code/transfers/staff_appeal.h"
#include "code/transfers/staff_place_memo.h"
#include "code/transfers/staff_rating_memo.h"
#include "framework/date.h"
#include "platform/memory.h"

struct CLUB;
struct CLUB_JUDGES;
struct ENTRY_IN;
struct ENTRY_OUT;
struct HOME_APPEALS;
struct STAFF;
struct STAFF_CONTRACT;
class STAFF_VIEWER;

// The answers of sell_decision.
constexpr int SELL_ACCEPT = 0;
constexpr int SELL_NEGOTIATE = 1;
constexpr int SELL_REFUSE = 2;

// Entry actions of update_entry.
constexpr int ENTRY_ACTION_SEARCH_AGAIN = 1;  // the deal is over: the club looks for someone else
constexpr int ENTRY_ACTION_SIGNED = 2;        // he joined: he holds the need for 120 days
constexpr int ENTRY_ACTION_DROPPED = 3;       // the target is dropped; the need is workable at once
constexpr int ENTRY_ACTION_LEFT = 4;          // he left his club
constexpr int ENTRY_ACTION_LOANED = 5;        // as signed, held for 14 days

constexpr int SHORTLIST_ENTRIES = 40;
constexpr int SHORTLIST_PLAYER_ENTRIES = 25;
constexpr int CANDIDATE_KINDS = 16;
constexpr int CANDIDATE_STAFF_KIND = 15;
constexpr int ROLE_UNSET = 15;
constexpr int ROLE_NOT_NEEDED = 7;
constexpr int ROLE_PROSPECT = 5;  // a need's role for a young player to bring on

// One need of a club (37 bytes on disk).
struct SHORTLIST_ENTRY {
  int8_t kind = 11;  // 11 player; 6 assistant, 7 reserve manager, 8 coach, 9 scout, 10 physio
  int16_t positions = 0;  // POSITION_FLAGS wanted (players)
  int32_t required_rating = 0;
  int32_t budget = 0;
  int32_t need_value = 0;
  int32_t target = -1;
  int32_t holder = -1;
  int32_t offer = -1;
  DATE retry_date = DATE::from_day_of_year(1, 1997);
  uint8_t index = 255;
  uint8_t flags = ROLE_UNSET << 1;  // bit 0 loan wanted, bits 1-4 role type, bit 5 urgent

  int role() const { return (flags >> 1) & 0x0F; }
  void set_role(int role) { flags = static_cast<uint8_t>((flags & ~0x1E) | ((role & 0x0F) << 1)); }
  bool loan() const { return flags & 0x01; }
  bool urgent() const { return flags & 0x20; }
  bool is_player() const { return kind == 11; }
};

// A club's shortlist state (9 bytes on disk).
struct SHORTLIST_CLUB_STATE {
  bool has_entries = false;
  uint8_t state = 0;  // 0 not assessed, 1 plans transfers, 2 set by the squad assessment
  int16_t recorded_reputation = 0;
  uint8_t formation = 0;    // the needs template's formation code (0-9)
  uint8_t replan_days = 0;  // days since the last re-plan, up to 200; 100 or more: resting
};

struct TARGET_PAIR {
  int32_t person;
  int32_t club;
  bool operator==(const TARGET_PAIR& o) const { return person == o.person && club == o.club; }
};

struct CANDIDATE {
  int32_t person;
  int32_t nation;
  int32_t score;
};

// What a window of the market's own steps knows of a person without reading his record: enough for
// a search to pass over a candidate it plainly does not know or who is too old for a prospect, and
// (with his CANDIDATE_MARKET) for a staff search to weigh him up to his reputation draw. Taken for
// everyone when the window's first search asks; a person whose club or contract changes in the
// window is read from his record again, and the market state is kept by its writers.
struct CANDIDATE_FACTS {
  int16_t world;        // world reputation (his playing record's)
  int16_t nation;       // index among the nations, -1 none
  int16_t club_nation;  // his club's, -1 none
  uint8_t flags;        // CANDIDATE_CAPPED, CANDIDATE_NO_PLAYER, CANDIDATE_READ_RECORD, CANDIDATE_NO_STAFF, ...
  uint8_t age;          // kept within 0..255
};
constexpr uint8_t CANDIDATE_CAPPED = 0x01;
constexpr uint8_t CANDIDATE_NO_PLAYER = 0x02;
constexpr uint8_t CANDIDATE_READ_RECORD = 0x04;
// No staff search takes him: no non-playing record, a manager of a club or a national side, a
// human manager, or his retirement announced.
constexpr uint8_t CANDIDATE_NO_STAFF = 0x08;
constexpr uint8_t CANDIDATE_NATIONAL_SIDE = 0x10;  // he holds a national job
constexpr uint8_t CANDIDATE_SECOND_NATION = 0x20;  // he has a second nation
// A player under 20 below 3,250 at home, at no club or one below 3,250: known at home only by the
// manager's eye for youngsters.
constexpr uint8_t CANDIDATE_OBSCURE = 0x40;
// His present job (his club's, else his national side's) is a manager's.
constexpr uint8_t CANDIDATE_MANAGES = 0x80;

// The rest of a window's facts, kept apart so that the player searches' walks over the facts above
// stay small (a place of a table's copy in 12 bytes): his clubs, his best non-playing reputation,
// his market state and what his fixed contract owes.
struct CANDIDATE_MARKET {
  int32_t club;        // his club's id, -1 none
  int32_t main_club;   // his main contract's club id, -1 without one (kept for staff searches)
  int16_t staff_best;  // the best his non-playing reputation is as anyone sees it (kept for staff searches)
  uint8_t state;       // the interest count (bits 0-3), CANDIDATE_PENDING_MOVE, CANDIDATE_FUTURE_TRANSFER
  uint8_t spare;
  // What a club taking him on as staff still owes on his fixed contract (days left times the weekly
  // wage over 7, at most INT32_MAX); -1 without a fixed contract or for one no staff search takes.
  int32_t fixed_pay_left = -1;
};
constexpr uint8_t CANDIDATE_INTEREST = 0x0F;
constexpr uint8_t CANDIDATE_PENDING_MOVE = 0x10;     // a staff move of his waits to be made (staff searches)
constexpr uint8_t CANDIDATE_FUTURE_TRANSFER = 0x20;  // the market's mark of an agreed future transfer
// One place of the staff table with his facts: a window's staff searches walk these in the
// table's order.
struct POOL_FACTS {
  int32_t person;
  CANDIDATE_FACTS facts;
};
static_assert(sizeof(POOL_FACTS) == 12, "a place of a table's copy takes 12 bytes");

// The bits of a nation in a club's nation_row: NATION_FAR a nation on another continent than the
// club's, NATION_CLUB_FAR a club of such a nation (a club of no nation counts as one),
// NATION_ALWAYS_FOREIGN one whose people with no second nation are foreign at the club whatever
// their contracts, NATION_PERMIT_NEEDED one whose people with no second nation need a work permit
// there by the rules alone.
constexpr uint8_t NATION_FAR = 0x01;
constexpr uint8_t NATION_CLUB_FAR = 0x02;
constexpr uint8_t NATION_ALWAYS_FOREIGN = 0x04;
constexpr uint8_t NATION_PERMIT_NEEDED = 0x08;
constexpr uint8_t NATION_ROW_UNSET = 0x80;

// The scratch lists a search's walk borrows: the places it looks at, the draws nobody passes just
// before each (a staff walk's), the nation bits of its club (staff_draws.h) and, in a checking run,
// what each place was said to come to.
struct WALK_SCRATCH {
  std::vector<int32_t> places;
  std::vector<int32_t> draws_before;
  std::vector<uint8_t> nations;
  std::vector<uint8_t> said;
  std::vector<uint8_t> marks;  // a player search's marks row (plain_scan.h), a staff search's standing row
  std::vector<int32_t> everyone;  // 0, 1, 2, ...: the visits of a walk that looks at every place
};

// The best of the person's three reputations (playing or non-playing) and the mean of home and
// world: the most any viewer sees of him; 0 without the record.
int candidate_best_reputation(const STAFF* person, bool non_player);
// Whether a club knows him at home only by its manager's eye for youngsters (CANDIDATE_OBSCURE): a
// player under 20 below 3,250 at home, at no club or a club below 3,250.
bool candidate_obscure_youngster(const STAFF& person);

class SHORTLIST_MANAGER {
 public:
  // An empty store: no club states, no targets, no candidates (a market not yet set up).
  SHORTLIST_MANAGER() = default;
  ~SHORTLIST_MANAGER();

  // ---- new game, the daily tables, the block in transfer.dat ----
  // A new game: every club gets its state and 40 fresh entries, and the candidate tables are built.
  void start_new_game();
  // The new-game pass over every club (assessment, wages, values, ranking, budgets).
  void assess_squads();
  // Rebuilds the candidate tables from all persons; re-scores them (the scores are worked out when
  // a table is next read or saved, as they stand then: nobody reads them in between).
  void update_shortlists();
  void rank_candidates();
  // The block in transfer.dat; false when it is cut short or damaged (counts, capacity, ids).
  bool load(ENTRY_IN& in);
  void save(ENTRY_OUT& out) const;

  // ---- entries ----
  // The club's state and 40 entries, null for a club outside the table or without entries. The
  // state handed out for change counts as written (the interest walk takes the planning clubs
  // again); a look that only reads asks the const one.
  SHORTLIST_CLUB_STATE* club_state(const CLUB* club);
  const SHORTLIST_CLUB_STATE* club_state(const CLUB* club) const;
  SHORTLIST_ENTRY* club_entries(const CLUB* club);
  const SHORTLIST_ENTRY* club_entries(const CLUB* club) const;
  // Asks for the club's entries ahead of a walk over them that looks for a target (only the speed
  // depends on it).
  void prefetch_entries(const CLUB* club) const;
  // The first entry (in entry order) whose target (or, with also_holder, holder) is the person,
  // among the player entries (staff_entries 0) or the staff entries (1); null when none.
  SHORTLIST_ENTRY* find_entry(const CLUB* club, const STAFF* person, int staff_entries, bool also_holder);
  // Whether one of the club's player entries targets the person: find_entry's answer for players,
  // without handing out the entries for change.
  bool targets_player(const CLUB* club, const STAFF* person) const;
  // The same, as an asking price asks it: the answer is noted for the price's memo, which keeps it
  // beside a price it keeps (asking_price).
  bool renewal_entry(const CLUB* club, const STAFF* person);
  // The entry action for (person, club); scope 0 player entries, 1 staff entries, 2 all.
  int update_entry(const STAFF* person, const CLUB* club, int action, int scope);
  // The club's shortlist starts again (a new manager, the menu bar's reset).
  void reset_club(CLUB* club);
  void drop_lost_targets(const CLUB* club);
  int count_open_bids(const CLUB* club, int kind);
  int16_t update_recorded_reputation(const CLUB* club);
  // Lays out the 25 player entries for the state's formation code and the 15 staff entries.
  static void build_needs_template(const SHORTLIST_CLUB_STATE& state, SHORTLIST_ENTRY* entries);

  // ---- targets ----
  void add_target(const STAFF* person, const CLUB* club);
  // club null matches any club.
  bool has_target(const STAFF* person, const CLUB* club) const;
  bool has_target_ids(int32_t person, int32_t club) const;
  void get_club_targets(const CLUB* club, std::vector<TARGET_PAIR>& out) const;
  // (person, club) pairs of the human managers who have him on their short list (all but the
  // current player's with mode 2, none with mode 3) and, unless human_only, of the computer clubs
  // that target him with a budget above his value (resting clubs only with include_resting).
  void get_interested_clubs(const STAFF* person, std::vector<TARGET_PAIR>& out, bool include_resting, int mode,
                            bool human_only);
  void refresh_person(const STAFF* person, bool clear_bids);
  void clear_offers_for_person(const CLUB* club, const STAFF* person);
  void mark_rival_interest(const STAFF* person, const CLUB* club, const std::shared_ptr<std::vector<int32_t>>& offers);
  // The person's interest count (computer clubs targeting him), 0-15.
  static int interest_count(const STAFF* person);

  // ---- candidate tables (a table whose scores changed is put in order when it is next read) ----
  int candidate_count(int kind) const;
  const CANDIDATE* value_table(int kind) const;
  const CANDIDATE* availability_table(int kind) const;

  // ---- squad roles ----
  int get_squad_role(const CLUB* club, const STAFF* person, int* kind_out);
  static int guess_role_at_human_club(const STAFF* person, const CLUB* club);
  static int32_t role_fee_limit(const CLUB* club, int positions, int role);
  static int32_t role_fee_limit_for_player(const CLUB* club, const STAFF* person, int role);
  static bool can_take_role(const STAFF* person, int role);
  static void format_squad_role(int role, char* out, int out_size);

  // ---- valuations ----
  // How much the club wants the player for the role (0 a hard refusal); `reasons` may be null.
  // `home`: the views of his own club kept by a caller that rates him for many clubs while nothing
  // they read changes (home_appeal.h).
  // `unchecked`, when given, takes what it comes to without the wage check (the answer itself when
  // no wage check is asked or made).
  double rate_player(const STAFF* person, const CLUB* club, int wage_check, int loan, int role, int32_t* reasons,
                     HOME_APPEALS* home = nullptr, double* unchecked = nullptr);
  // How much the club wants the person for the job.
  double rate_staff(const STAFF* person, const CLUB* club, int wage_check, int job, int32_t* reasons);
  // The same for a caller that rates many people for one club's job, its figures as the club that
  // wants them kept in `kept` from one call to the next (worked out on the first; the club's
  // figures must not change between the calls, which a checking run makes sure of).
  double rate_staff(const STAFF* person, const CLUB* club, int wage_check, int job, int32_t* reasons,
                    CLUB_APPEAL& kept);
  // The fee the club would pay for the player for its entry; his rating for it into `rating`.
  // `judges`: how the club's manager and scouts see people, kept by a search that prices many.
  // `least`: a rating the caller passes over below it, which a transfer's estimate may answer with
  // any rating below it and any fee (whether he is listed, and the fee, are then not asked).
  int32_t estimate_fee(const CLUB* club, const STAFF* person, const SHORTLIST_ENTRY& entry, int32_t* rating,
                       int32_t reference, bool cap, const CLUB_JUDGES* judges = nullptr,
                       int32_t least = INT32_MIN);
  // The market's short forms: the club's rating of a player for the role it has for him, and the
  // fee for him through its entry for him (or one made for his positions).
  double rate_player(const CLUB* club, const STAFF* person);
  int32_t estimate_fee(const CLUB* club, const STAFF* person);
  // The club's choices of a judge kept over its searches, held under its judges' print (null for
  // judges of no club).
  JUDGE_CHOICES* judge_choices(const CLUB_JUDGES& judges);
  // The role the club has for the player: its need's, his status under contract with it, else the
  // role his standing beside the club's suggests.
  int intended_role(const CLUB* club, const STAFF* person);

  // ---- the interest in available players (player_interest.cpp) ----
  // Up to five computer clubs (the interest count included) look at the available player; the
  // number of clubs that took him as a target now.
  int count_interested_clubs(const STAFF* person, bool force);
  // 1 when the club targets the person (already, or now) for a need his positions cover.
  int consider_player(const STAFF* person, CLUB* club, int positions);
  // Whether the club would want the player offered to it at the price; with commit he becomes the
  // target of the need.
  bool consider_offered_player(const CLUB* club, const STAFF* person, int32_t price, bool commit);
  // Whether the seller lets the person go for the amount to the bidder (the asking price, or
  // negative for its own; strict for a loan): SELL_ACCEPT, SELL_NEGOTIATE or SELL_REFUSE.
  int sell_decision(const CLUB* seller, const STAFF* person, int64_t amount, const CLUB* bidder, int64_t asking,
                    bool strict);
  // Whether work permits leave the person free to play for the club (his own club is not asked).
  bool permit_possible(const STAFF* person, const CLUB* his_club, const CLUB* club);
  // Whether the club can have him without his asking price (the compensation looked at into `out`).
  bool check_asking_price(const SHORTLIST_ENTRY* entry, const STAFF_CONTRACT* contract, const CLUB* club, int32_t* out);
  // His club transfer-lists him (Not Needed); with announce the clubs look at him and the contract
  // situation is reported.
  void list_for_transfer(STAFF* person, bool announce);
  // The calls of count_interested_clubs that walked the clubs (for the bench).
  int64_t interest_calls() const { return interest_calls_; }
  // The human-run clubs (and, unless human_only, computer clubs) interested in the person, at most
  // `capacity` into `out`; their number.
  int get_interested_clubs(const STAFF* person, bool human_only, bool players, bool staff, CLUB** out, int capacity);
  // The flag byte of the club's entry for the person (as a player or as staff), -1 without one.
  int entry_flags(const CLUB* club, const STAFF* person, bool non_player);
  // The club's entry for the person after a deal step (scope 0 players, 1 staff).
  void update_entry(const CLUB* club, const STAFF* person, int scope, int action) {
    update_entry(person, club, action, scope);
  }
  // The club's entry for the person is tied to the offer that carries him.
  void link_offer(const CLUB* club, const STAFF* person, int32_t offer_id);

  // ---- the squad assessment, the target search and the club's transfer step ----
  // The club looks at its squad and staff and rewrites its needs (squad_assessment.cpp).
  void assess_club(SHORTLIST_CLUB_STATE& state, CLUB* club, bool skip_human, bool full);
  // The club's search for a target for the need, passing over the dropped person (target_search.cpp).
  void search_entry(CLUB* club, SHORTLIST_ENTRY& entry, const STAFF* dropped = nullptr);
  // One candidate in W is known to the club directly (its scouts widen that).
  static int32_t search_width(const CLUB* club);
  // The club shares its budget among its open needs and searches for them (club_activity.cpp).
  void allocate_budget(CLUB* club);
  // The Morning's counter and re-plan of the club, and its day's bids.
  void daily_club(CLUB* club);
  void replan_club(CLUB* club);
  void process_club(CLUB* club);
  // A loan bid of the club for the person: its offer id, -1 none.
  int32_t plan_loan(STAFF* person, CLUB* club);
  // A window of the market's own steps (the Morning's planning pass over the clubs, a slot's deals
  // and the contract pass after them) opens and closes; between the two nothing else runs, so the
  // reputations, caps and nations stay as they were when it opened and a club or contract changes
  // only as person_moved and contract_changed are told (candidate_facts.cpp). A window opened
  // inside another shares its facts until the outer one closes.
  void open_market_window();
  void close_market_window();
  // A window closes with its facts kept (the marks of the people its writers told of included) for
  // the next window of the same day or the next day's first, which takes afresh only the people
  // marked since (told of in a window or between the two) in place of taking everyone's again:
  // between the windows every writer of what the facts read tells of the person (contract_changed,
  // reputation_changed, club_reputations_changed ...); the next day's first window also brings up
  // to date, for everyone a staff search may take, what his fixed contract still owes (it moves
  // with the date) and his staff reputation (the staff drift daily, untold). A window opened later
  // takes everyone's facts afresh, and so does one opened after forget_kept_facts dropped them (a
  // checking run takes everyone's afresh at every window that keeps them and ends the run on a
  // difference).
  void forget_kept_facts();
  // The person's club or main contract changed: the searches read his record again.
  void person_moved(const STAFF* person);
  void contract_changed(int32_t person);
  // The person's reputations changed: the searches read his record again, as after a move.
  void reputation_changed(int32_t person) { contract_changed(person); }
  // The reputations of the clubs (either may be null) changed: those of their players whose facts
  // the change leaves behind (CANDIDATE_OBSCURE) are read from their records again.
  void club_reputations_changed(const CLUB* club, const CLUB* other);
  // He was given a second nation (residence, citizenship): the same.
  void second_nation_changed(const STAFF* person) { person_moved(person); }
  // The writers of the market state the facts keep: the person's interest count, the market's mark
  // of his agreed future transfer.
  void interest_changed(const STAFF* person);
  void future_transfer_changed(int32_t person, bool on);
  // For each nation (by index), 1 when a person of it with no second nation needs a work permit at
  // the club just by the rules (needs_work_permit's plain answer), else 0: a row of a table of
  // nation pairs worked out once. Null without a market or for a club of no nation in the table.
  const int8_t* permit_row(const CLUB* club);
  // By nation index + 1 (0: no nation), the bits (NATION_FAR ...) of a person's nation (or his club's)
  // at the club: a row worked out once for each club nation. Null where permit_row is.
  const uint8_t* nation_row(const CLUB* club);
  // Whether the club is in a financial crisis: in a window read once a club (the state of a club's
  // finances changes only in the finances' monthly step, which no window holds).
  bool in_financial_crisis(const CLUB* club);
  // With KZ_CHECK_CANDIDATE_FACTS set, every use of the facts is checked against the records
  // and a difference ends the run: whether the check is on, and the check of one person's facts.
  bool checking_facts() const { return check_facts_; }
  void check_facts(int32_t person);
  // The facts of the person while a window is open; null while none is or for an unknown id.
  const CANDIDATE_FACTS* candidate_facts(int32_t person) {
    const auto at = static_cast<size_t>(person);
    return at < facts_open_ ? &facts_[at] : take_facts(person);
  }
  // Asks for the person's facts ahead of a look at them (none while they are not taken).
  void prefetch_facts(int32_t person) const {
    const auto at = static_cast<size_t>(person);
    if (at < facts_open_) __builtin_prefetch(&facts_[at]);
  }
  // Asks for the window's kept rating of the player at a club's positions ahead of his fee
  // estimate (only the speed depends on it).
  void prefetch_player_rating(int32_t person) const {
    if (window_depth_ > 0) player_ratings_.prefetch(person);
  }
  // The facts of the table's people in its order (the staff table as value_table gives it, with
  // its `count` places), copied when a window's staff search first asks for the table in its order
  // and kept by the same writers with the facts, for the next windows (as the facts are) while the
  // table's order holds; null while no window is open (candidate_facts.cpp).
  const POOL_FACTS* staff_pool_facts(const CANDIDATE* table, int count);
  // A checking run: the copy's place is the table's person's, with his facts and his key below
  // (ends the run if not).
  void check_pool_facts(const POOL_FACTS& place, int32_t person);
  // The facts of a player table's people in its order (value_table of the kind, with its `count`
  // places), at least its first `needed` places: copied as far as the window's searches of the
  // table ask, from where the copy ends; null while no window is open, for the staff kind or an
  // unknown one (candidate_facts.cpp). A place holds the facts as they were copied: for a person
  // moved since (moved_in_window) the window's own are to be read (nobody else's change between).
  // The copies are kept, as they grew, for the next windows of the day while their tables' orders
  // hold; the next day's first window begins them afresh.
  const POOL_FACTS* player_pool_facts(int kind, const CANDIDATE* table, int count, int needed);
  // The walks of a player table's copy after which its lists are begun (see PLAIN_SCAN_LISTS):
  // none while a stretch of searches that walks every copy hundreds of times runs (the set-up's).
  int scan_lists_after_walks() const { return scan_lists_at_once_ ? 0 : SCAN_LISTS_AFTER_WALKS; }
  void set_scan_lists_at_once(bool at_once) { scan_lists_at_once_ = at_once; }
  // Gives back the room of every player table copy's lists (a stretch that walks the copies many
  // times has ended: a day's few walks seldom list them).
  void release_scan_lists() {
    for (PLAYER_COPY& copy : player_copies_) copy.lists = PLAIN_SCAN_LISTS{};
  }
  // The lists of the places of player_pool_facts' copy of table `kind`, for its walks (see
  // PLAIN_SCAN_LISTS); null where player_pool_facts gives no copy.
  PLAIN_SCAN_LISTS* player_copy_lists(int kind) {
    if (window_depth_ == 0 || kind < 0 || kind >= CANDIDATE_STAFF_KIND) return nullptr;
    return &player_copies_[kind].lists;
  }
  // Whether the person was told of (person_moved, contract_changed ...) since the day's player
  // table copies were begun, in the window or in an earlier one of the day: a bit of a table small
  // enough for a scan of a copy to ask it of every place.
  bool moved_in_window(int32_t person) const {
    const auto at = static_cast<size_t>(person);
    return at / 64 < told_since_copies_.size() && (told_since_copies_[at / 64] >> (at % 64) & 1);
  }
  // The bits moved_in_window reads, a word for 64 people (`*words` of them: none while nobody was
  // told of), for a scan that asks them of every place itself.
  const uint64_t* moved_bits(size_t* words) const {
    *words = someone_told_since_copies_ ? told_since_copies_.size() : 0;
    return told_since_copies_.data();
  }
  // A checking run: the place of a player table's copy is the table's person's, with his facts as
  // the window keeps them unless he moved since (ends the run if not).
  void check_player_copy(const POOL_FACTS& place, int32_t person) const;
  // The places of that copy a staff search with the pay bar (staff_pay_bar) must look at, in order,
  // into `out` (its size at least the copy's): every other place holds someone no staff search
  // takes or whose fixed contract owes the bar or more, passed over from the facts without a draw.
  // The number of places; 0 without a copy.
  int staff_pool_visits(int32_t pay_bar, std::vector<int32_t>& out) const;
  // The places of that copy a staff search with the test (staff_draw_test) and the pay bar looks at
  // in full, in order, into `visits`, with the draws nobody passes before each into `draws_before`
  // and after the last into `draws_after`: what staff_pool_visits and staff_full_visits give, from
  // what the club's last staff search in the window kept of each place. The number of places.
  int staff_visits(const STAFF_DRAW_TEST& test, int32_t pay_bar, std::vector<int32_t>& visits,
                   std::vector<int32_t>& draws_before, int32_t* draws_after);
  // How the last staff_visits' search looks at one of the places it gave, when it holds that (a
  // STAFF_HELD; see STAFF_PLACE_MEMO::held).
  int staff_place_held(int place) const { return staff_places_.held(place); }
  // A checking run: staff_visits gives what the two steps give, and every place it kept comes to
  // what it kept (ends the run if not).
  void check_staff_visits(const STAFF_DRAW_TEST& test, int32_t pay_bar);
  // The key of the copy's place the visits are chosen by: a search looks at the place when its pay
  // bar is above the key.
  int32_t staff_pool_key(int place) const { return pool_keys_[static_cast<size_t>(place)]; }
  // The least that a fixed contract may owe for a staff search with the budget at the club of the
  // reputation to pass him over: he is passed over when he owes the budget or more, or more than
  // ten times the reputation and 5,000.
  static int32_t staff_pay_bar(int32_t budget, int reputation);
  // The market facts of that copy's places, in the same order (null without a copy): kept by the
  // market state's writers as market_ is.
  const CANDIDATE_MARKET* staff_pool_market() const { return pool_market_.empty() ? nullptr : pool_market_.data(); }
  // The staff ratings kept from the window's last staff search, begun for a search of the job of
  // the club (by id) through the judge over the window's copy of the staff table (staff_pool_facts);
  // the search's ticket into `ticket`.
  STAFF_RATING_MEMO& staff_ratings(int32_t club, int job, const STAFF* judge, uint32_t* ticket) {
    *ticket = staff_ratings_.begin(club, job, judge, pool_table_, pool_orders_, static_cast<int>(pool_facts_.size()));
    return staff_ratings_;
  }
  // A stretch of searches (the club's for its needs, or every club's at the new game or in a
  // slot's deals, `club` null) opens and closes: in it a player's asking price asked of a buyer the
  // seller does not mind is kept for the next such buyer until a told change (person_moved,
  // contract_changed, club_reputations_changed, interest_changed) forgets it, or the seller's
  // balance or whether its needs target him is no longer what it was; the club's own players'
  // prices are asked afresh while it searches, as its searches write its needs. With
  // KZ_CHECK_ASKING_PRICES set, each kept price is asked afresh as well, and a difference, or a
  // draw in the fresh ask, ends the run (asking_price_memo.cpp). Opening gives the club that
  // searched before, for the close.
  const CLUB* hold_asking_prices(const CLUB* club);
  void release_asking_prices(const CLUB* club, const CLUB* before);
  // The price the seller asks of the buyer for the player, as planning::asking_price gives it.
  int32_t asking_price(const CLUB* seller, const CLUB* buyer, const STAFF* person);
  // The scratch lists lent to a walk while it runs (empty for a walk inside another).
  WALK_SCRATCH lend_visits() { return std::move(visits_); }
  void take_back_visits(WALK_SCRATCH&& visits) { visits_ = std::move(visits); }
  // His market facts, once the window's facts are taken (null before or for an unknown id).
  const CANDIDATE_MARKET* candidate_market(int32_t person) const {
    const auto at = static_cast<size_t>(person);
    return at < facts_open_ ? &market_[at] : nullptr;
  }

  // The listing bits of the person's contract (0 without one).
  static int clear_listing_flag(const STAFF* person);
  static int set_loan_listing_flag(const STAFF* person);
  static int clear_offer_flag(const STAFF* person);

 private:
  // Empties the window's facts, market states and the staff table's copy.
  void forget_window_facts();
  // Empties what the window's searches kept beside the facts and the tables' copies (the ratings,
  // the staff places, the home appeals, the financial crises).
  void forget_window_memos();
  // A checking run: the facts kept from the last window are those a take now gives.
  void check_kept_facts();
  // The kept facts of the people marked since they were taken, taken afresh (a window's open), and
  // the person's place in the staff table's copy with them.
  void retake_told_people();
  // Overnight, untold, what a fixed contract still owes moves with the date and the staff's
  // reputations drift: the market facts of everyone staff searches may take (and who was not told
  // of, to be taken afresh in full) are brought up to date in those two, and his place in the
  // staff table's copy when a search next asks for the copy.
  void refresh_staff_candidates();
  void retake_pool_place(int32_t person);
  // The places in the staff table's copy of the people the night's refresh brought up to date
  // take their market facts now (staff_pool_facts, when the copy holds for the search).
  void retake_waiting_pool_places();
  // The person's market facts changed: his place in the pool copy takes them too.
  void pool_market_changed(int32_t person);
  // Empties the player tables' copies, and forgets who was told of since they were begun.
  void forget_player_copies();
  // What one interest call works out once for all the clubs it weighs (player_interest.cpp).
  struct INTEREST_CALL;
  int weigh_player(const STAFF* person, CLUB* club, int positions, bool offered, int32_t price, bool commit,
                   bool on_short_list, INTEREST_CALL* call = nullptr);
  int consider_player(const STAFF* person, CLUB* club, int positions, INTEREST_CALL* call);
  // KZ_CHECK_INTEREST: ends the run when a need of the club passed over on its budget would not
  // pass the person over on the price against its own budget.
  void check_beyond_budget(const STAFF* person, CLUB* club, int positions, INTEREST_CALL* call);
  // The club's open needs as the interest walk reads them: its row's copy, or worked out.
  const KEPT_NEEDS& walked_needs(const INTEREST_WALK_ROW& row);
  // The person's (person, club) pairs.
  void get_person_targets(const STAFF* person, std::vector<TARGET_PAIR>& out) const;
  // The places (in entry order) of the club's player needs workable today among its entries,
  // `count` of them; null for a club outside the table. Worked out again when its entries were
  // last handed out for change or a waiting need's retry date has passed.
  const uint8_t* open_entries(int32_t club, int* count);
  // The club's entries for a look that may change them; changed needs are marked with
  // `needs_changed`.
  SHORTLIST_ENTRY* entries_to_weigh(const CLUB* club);
  void needs_changed(const CLUB* club);
  void remove_target(int32_t person, int32_t club, bool computer_club);
  // Takes the window's facts when it has none yet (candidate_facts.cpp); the person's, or null.
  const CANDIDATE_FACTS* take_facts(int32_t person);
  // A told change of the person: the window's player ratings of him are forgotten, and all of
  // them when he is on the staff (a judge of players).
  void forget_player_rating(int32_t person);
  // The player's team selection rating at the positions through the judge (his side given when
  // kept), as estimate_fee asks it; kept in player_ratings_ while a window is open.
  int32_t rated_at_position(const STAFF* person, int32_t positions, int32_t options, const CLUB* club,
                            int32_t threshold, const STAFF* judge, const STAFF_VIEWER* side);
  void allocate_club_states();
  // The club's state read without counting a write.
  const SHORTLIST_CLUB_STATE* state_of(const CLUB* club) const { return club_state(club); }
  // Whether the club (by id) plans transfers today: assessed to plan, not resting, with entries.
  bool plans_transfers(int32_t club) const;
  void fill_tables();
  void damp_new_game_wages();
  bool load_entries(ENTRY_IN& in, int64_t version);

  std::vector<TARGET_PAIR> by_person_;
  std::vector<TARGET_PAIR> by_club_;
  // Works out the scores asked for by rank_candidates; puts every table whose scores changed back
  // in order.
  void score_tables() const;
  void order_tables() const;

  mutable std::vector<CANDIDATE> value_[CANDIDATE_KINDS];
  mutable std::vector<CANDIDATE> availability_[CANDIDATE_KINDS];
  mutable bool unordered_[2][CANDIDATE_KINDS] = {};
  mutable bool unscored_ = false;
  platform::HUGE_PAGE_VECTOR<SHORTLIST_CLUB_STATE> states_;
  uint64_t states_written_ = 0;  // moved by every write of states_ (and every state handed out for change)
  // What open_needs, open_budget and open_entries answer for a club, worked out together and kept
  // in one line of the cache: the interest walk reads it for most clubs it passes.
  struct alignas(64) OPEN_NEEDS {
    uint64_t mask = 0;
    DATE until;  // the needs hold while the date is not past this
    int32_t budget = 0;
    uint8_t shares = 0x0F;
    uint8_t stale = 1;  // the entries were handed out for change since
    uint8_t count = 0;
    uint8_t places[SHORTLIST_ENTRIES];
  };
  // The club's, worked out again when stale or past its date (and handed to the interest walk);
  // null for a club outside the table.
  const OPEN_NEEDS* open_needs_of(int32_t club);
  // Worked out from the club's entries (null: none) as they stand today.
  static OPEN_NEEDS work_out_open_needs(const SHORTLIST_ENTRY* entries);
  // What the interest walk keeps of them, the club's entries (null: none) read for their roles.
  static KEPT_NEEDS kept_needs(const OPEN_NEEDS& needs, const SHORTLIST_ENTRY* entries);
  // The entries of the club (by id) for a look that changes none of them; null without entries.
  const SHORTLIST_ENTRY* entries_of(int32_t club) const;
  // The club's entries were handed out for change: its open needs are worked out again when next
  // asked for, and the interest walk forgets its copy.
  void mark_needs_stale(int32_t club);
  std::vector<OPEN_NEEDS> open_needs_;  // by club id
  int64_t interest_calls_ = 0;
  INTEREST_WALK walk_;  // the clubs in the order count_interested_clubs walks them
  KEPT_NEEDS walked_;   // walked_needs' answer for a club whose copy did not hold
  platform::HUGE_PAGE_VECTOR<SHORTLIST_ENTRY> entries_;  // SHORTLIST_ENTRIES a club, by club id; huge pages
  int window_depth_ = 0;  // windows open, one inside another
  // By person id, empty until a window asks; kept from a window to the next one of the day (or the
  // next day's first), the people told of between them marked (moved_), but read only while a
  // window is open.
  std::vector<CANDIDATE_FACTS> facts_;
  std::vector<CANDIDATE_MARKET> market_;  // beside facts_
  size_t facts_open_ = 0;                 // facts_' size while a window is open and holds them, else 0
  std::vector<POOL_FACTS> pool_facts_;    // staff_pool_facts' copy
  std::vector<int32_t> pool_place_;       // by person id: his place in pool_facts_, -1 none
  // Beside pool_facts_: each place's key for staff_pool_visits (pool_key in candidate_facts.cpp).
  std::vector<int32_t> pool_keys_;
  // The people whose market facts the night's refresh moved, for their places in the copy
  // (retake_waiting_pool_places); emptied with every new copy.
  std::vector<int32_t> pool_waiting_;
  std::vector<CANDIDATE_MARKET> pool_market_;  // beside pool_facts_: the market facts of each place
  // player_pool_facts' copy of one player table: its first places and their lists, and the table,
  // its order count and its number of places then.
  struct PLAYER_COPY {
    std::vector<POOL_FACTS> places;
    PLAIN_SCAN_LISTS lists;
    const CANDIDATE* table = nullptr;
    uint32_t orders = 0;
    int count = 0;
  };
  PLAYER_COPY player_copies_[CANDIDATE_STAFF_KIND];
  bool scan_lists_at_once_ = false;  // see scan_lists_after_walks
  std::vector<uint64_t> moved_;  // a bit by person id: told of since the window's facts were taken
  std::vector<int32_t> refreshed_;  // refresh_staff_candidates' list of the people it takes afresh
  bool someone_moved_ = false;   // a bit of moved_ is set
  std::vector<uint64_t> told_since_copies_;  // a bit by person id: moved_in_window
  bool someone_told_since_copies_ = false;   // a bit of told_since_copies_ is set
  STAFF_RATING_MEMO staff_ratings_;  // forgotten with the window's facts and at every told change
  STAFF_PLACE_MEMO staff_places_;    // its places told of every change of the copy's, forgotten with it
  uint32_t pool_copies_ = 0;         // moved on with every new copy of the staff table
  // The window's ratings of players at positions (rated_at_position); forgotten with its facts, a
  // person's at a told change of him, all at a change of a judge or of clubs' reputations.
  PLAYER_RATING_MEMO player_ratings_;
  std::vector<std::unique_ptr<JUDGE_CHOICES>> judge_choices_;  // by club id, made when a club first searches
  // The clubs' figures as a staff member's own club that the window's staff ratings worked out.
  HOME_CLUB_APPEALS home_appeals_;
  WALK_SCRATCH visits_;  // lend_visits' scratch
  ASKING_PRICE_MEMO asking_prices_;  // held by hold_asking_prices, forgotten at the told changes
  const CLUB* searching_ = nullptr;  // the club whose stretch of searches is the innermost
  bool entry_kept_with(const CLUB* seller, const STAFF* person) const;
  // The last renewal_entry asked: the club, the person and the answer.
  struct ENTRY_ASKED {
    const CLUB* club = nullptr;
    const STAFF* person = nullptr;
    bool answer = false;
  } entry_asked_;
  const CANDIDATE* pool_table_ = nullptr;  // the table copied, and its order count then
  uint32_t pool_orders_ = 0;
  // Each candidate table's count of the new orders it was put in (new contents, or a person moved
  // to another place): a copy in a table's order holds while the table's count stays.
  mutable uint32_t orders_[2][CANDIDATE_KINDS] = {};
  // Beside each of them: the rows whose scores changed since it was last in order.
  mutable CANDIDATE_ORDER table_order_[2][CANDIDATE_KINDS];
  // The order count of the table (one of value_ and availability_), or a count no table has.
  uint32_t table_orders(const CANDIDATE* table) const;
  // Every table was given new contents.
  void tables_renewed();
  // The ids of the people the value tables hold (those whose scores are worked out), each once and
  // in order: kept from the first ask after the tables were renewed (a checking run works them out
  // afresh at every ask and ends the run on a difference).
  const std::vector<int32_t>& scored_people() const;
  std::vector<int32_t> people_in_value_tables() const;
  mutable std::vector<int32_t> scored_people_;
  mutable int32_t scored_count_ = -1;  // db_staff_count when they were worked out, -1 stale
  mutable std::vector<int32_t> value_scores_;  // the value scores of the last scoring, by person id
  // The availability scores of the last scoring, by person id, and by kind whether its table waits
  // for them: a table is re-scored from them when next asked for (on most days none is), which
  // puts the same rows in the same order as re-scoring every table at once.
  mutable std::vector<int32_t> available_scores_;
  mutable bool availability_waits_[CANDIDATE_KINDS] = {};
  // Re-scores the availability table of the kind from the last scoring, if it waits for it.
  void rescore_availability(int kind) const;
  bool check_facts_ = false;
  // The facts kept from the last window for the next one, and the day they were kept on.
  bool facts_kept_ = false;
  DATE kept_on_{};
  std::vector<uint8_t> crisis_;  // in_financial_crisis' answers by club place: 0 not asked, CRISIS_NO, CRISIS_YES
  std::vector<int8_t> permits_;  // by club nation, then person nation: 1 a permit is needed, -1 row not worked out
  std::vector<uint8_t> nation_rows_;  // nation_row's, by club nation (NATION_ROW_UNSET: not worked out)
};

// Holds the shortlists' asking prices' parts for the club's stretch of searches (null: every
// club's) while it lives.
class ASKING_PRICE_STRETCH {
 public:
  ASKING_PRICE_STRETCH(SHORTLIST_MANAGER& lists, const CLUB* club)
      : lists_(lists), club_(club), before_(lists.hold_asking_prices(club)) {}
  ~ASKING_PRICE_STRETCH() { lists_.release_asking_prices(club_, before_); }
  ASKING_PRICE_STRETCH(const ASKING_PRICE_STRETCH&) = delete;
  ASKING_PRICE_STRETCH& operator=(const ASKING_PRICE_STRETCH&) = delete;

 private:
  SHORTLIST_MANAGER& lists_;
  const CLUB* club_;
  const CLUB* before_;
};

// The market's two short answers (the bidder's rating of a player, the fee it would pay for him)
// as fixed figures for a test that drives the offers' own steps; null entries: worked out.
struct SHORTLIST_SHORT_ANSWERS {
  double (*rating)(const CLUB* club, const STAFF* person) = nullptr;
  int32_t (*fee)(const CLUB* club, const STAFF* person) = nullptr;
};
extern SHORTLIST_SHORT_ANSWERS shortlist_short_answers;

// A protected player under contract can be had without his asking price for a need whose value
// stays under a share of its required rating: the share by his renewal state (1-2, 3-4, 5-6, 7-8);
// from 9 to 14 for any need, otherwise for none.
constexpr double RENEWAL_NEED_SHARES[4] = {0.5, 0.65, 0.8, 0.9};
inline bool renewal_need_below(int32_t need_value, int32_t required_rating, int share) {
  const double need = need_value, required = required_rating;
  return need < RENEWAL_NEED_SHARES[share] * required;
}

// The shortlist order of a club's 40 entries (strict: the index byte read as signed, then place).
bool shortlist_entry_before(const SHORTLIST_ENTRY& a, const SHORTLIST_ENTRY& b);
void shortlist_sort_entries(SHORTLIST_ENTRY* entries);
// The candidate kind (0-21) of a POSITION_FLAGS value.
int position_kind_index(int positions);
// A bit for each position value the needs are laid out with (bit 63 any other value), and the
// bits of the values a player of the (widened) positions covers.
uint64_t need_position_bit(int positions);
// Whether the entry is a player need open to a target on its own fields (no loan, no offer, its
// positions set, its holder not its target); a need waiting for its retry date is open after it.
bool open_player_need(const SHORTLIST_ENTRY& e);
uint64_t covered_needs(int positions);
// Whether the person passes the kind's test (candidate kinds 0-15).
bool candidate_kind_test(const STAFF* person, int kind);
