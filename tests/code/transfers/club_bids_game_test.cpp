// The computer clubs in the market in a whole game on the small world, with a fake finance that
// gives every club the same transfer budget: the Morning bids by the draw of each need's weight,
// a full squad still filling staff posts, a shut window, the loans planned by month and contract,
// the budget raised while a club looks at an available player, an entry passed over whatever its
// fees, and the interest walk weighing a need opened since its last look and a club that took to
// planning since, passing over a club a human manager runs, and a prospect's need passing over
// an older player.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "code/contracts/manager.h"
#include "code/database/club_reputation.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/preferences.h"
#include "code/database/sort_orders.h"
#include "code/fitness/injury_manager.h"
#include "code/transfers/home_appeal.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/planning.h"
#include "code/transfers/reasons.h"
#include "code/transfers/rules.h"
#include "code/transfers/shortlists.h"
#include "framework/game_entry.h"
#include "framework/random_draw.h"
#include "tests/code/game/whole_game_fixture.h"
#include "tests/code/transfers/market_world.h"

namespace {

constexpr int32_t BUDGET = 50000000;
constexpr int32_t SURE = 1000000000;  // a need value whose weight wins every draw but a freak

// Where the game's random sequence stands, to look at the next draws and go back.
struct RANDOM_MARK {
  int32_t cursor = random_detail::cursor;
  int32_t mixer = random_detail::mixer;
  void back() const {
    random_detail::cursor = cursor;
    random_detail::mixer = mixer;
  }
};

class ClubBidsTest : public test::WholeGameTest {
 protected:
  ClubBidsTest() {
    select("England");
    EXPECT_EQ(new_game(0), 1);
    market_ = current_transfer_manager;
    lists_ = market_ ? market_->shortlists() : nullptr;
    bidder_ = pick_bidder();
    kept_services_ = market_services;
    market_services.transfer_budget = [](const CLUB*, const STAFF*) { return BUDGET; };
  }
  ~ClubBidsTest() override { market_services = kept_services_; }

  // A computer club of the foreground nation in a running league that plans its transfers and has
  // a scout's post free.
  CLUB* pick_bidder() const {
    if (!lists_) return nullptr;
    for (int32_t c = 0; c < db_club_count; ++c) {
      CLUB& club = db_clubs[c];
      const SHORTLIST_CLUB_STATE* s = lists_->club_state(&club);
      if (club.nation == default_nation && club.division && s && s->state == 1 && !planning::human_run(&club) &&
          !club_is_national_side(&club) && std::count(club.scouts, club.scouts + 7, nullptr) > 0)
        return &club;
    }
    return nullptr;
  }

  // Every need of the bidder emptied (no target, no bid), the club ready to bid today.
  void clear_needs() {
    SHORTLIST_ENTRY* e = lists_->club_entries(bidder_);
    for (int i = 0; i < SHORTLIST_ENTRIES; ++i) {
      e[i].target = e[i].holder = e[i].offer = -1;
      e[i].flags = static_cast<uint8_t>(e[i].flags & ~0x21);
    }
    lists_->club_state(bidder_)->replan_days = 0;
  }

  // Entry i made a need of the kind for the target: no holder, a budget well above his value.
  void need(int i, int kind, const STAFF* target, int32_t need_value, bool urgent = false) {
    SHORTLIST_ENTRY& x = lists_->club_entries(bidder_)[i];
    x.kind = static_cast<int8_t>(kind);
    x.target = target->id;
    x.holder = x.offer = -1;
    x.need_value = need_value;
    x.required_rating = 1000;
    x.budget = 3 * target->value + 100000;
    x.positions = kind == 11 ? static_cast<int16_t>(formation_player_positions(target->player)) : 0;
    x.set_role(kind == 11 ? 3 : 1);
    x.flags = static_cast<uint8_t>((x.flags & ~0x21) | (urgent ? 0x20 : 0));
  }

  // Entries from `from` on carry open player bids, so that the bidder counts n players and bids.
  void count_as(int n, int from) {
    const int bids = n - club_count_squad(bidder_, 0, false);
    ASSERT_GE(bids, 0);
    ASSERT_LE(from + bids, SHORTLIST_ENTRIES);
    SHORTLIST_ENTRY* e = lists_->club_entries(bidder_);
    for (int i = from; i < from + bids; ++i) {
      e[i].kind = 11;
      e[i].target = 0;
      e[i].offer = 100000 + i;
    }
    ASSERT_EQ(lists_->count_open_bids(bidder_, 11) + club_count_squad(bidder_, 0, false), n);
  }

  // Whether the bidder could make the person an offer for a need of the kind now.
  bool terms_possible(STAFF* p, int kind) const {
    TRANSFER_OFFER offer;
    OFFER_TERMS_ENTRY terms{kind, kind == 11 ? 3 : 1, 10000, BUDGET};
    STAFF_CONTRACT contract = STAFF_CONTRACT::empty();
    const RANDOM_MARK mark;
    const bool made = offer.make_offer_terms(p, bidder_, &terms, -1, false, &contract) != 0;
    mark.back();
    return made;
  }

  // Players of the bidder's nation at other computer clubs whom nothing stops moving to it and
  // whom it could bid for.
  std::vector<STAFF*> movable_players(size_t count) const {
    std::vector<STAFF*> out;
    for (int32_t c = 0; c < db_club_count && out.size() < count; ++c) {
      CLUB& club = db_clubs[c];
      if (&club == bidder_ || club.nation != bidder_->nation || planning::human_run(&club)) continue;
      for (STAFF* p : club.squad) {
        if (!p || !p->player || p->club_job != JOB_PLAYER || out.size() >= count) continue;
        int16_t reason = REASON_NONE;
        if (planning::contract_club(p) == &club && market_->check_move_allowed(p, bidder_, &reason, false) &&
            terms_possible(p, 11))
          out.push_back(p);
      }
    }
    return out;
  }

  // A member of staff of another club the bidder could offer a scout's job.
  STAFF* hireable_scout() const {
    for (int32_t i = 0; i < db_staff_count; ++i) {
      STAFF& p = db_staff[i];
      if (!p.player && p.non_player && p.club && p.club != bidder_ && terms_possible(&p, 9)) return &p;
    }
    return nullptr;
  }

  // The bidder's bid for the person, -1 none.
  int32_t bid_for(const STAFF* person, int kind = 11) {
    const SHORTLIST_ENTRY* x = lists_->find_entry(bidder_, person, kind == 11 ? 0 : 1, false);
    return x ? x->offer : -1;
  }

  // The bidder's offer for the person taken back.
  void withdraw(const STAFF* person) {
    if (TRANSFER_OFFER* offer = market_->find_offer_from_club(person->id, bidder_, false)) market_->delete_offer(offer);
  }

  TRANSFER_MANAGER* market_ = nullptr;
  SHORTLIST_MANAGER* lists_ = nullptr;
  CLUB* bidder_ = nullptr;
  MARKET_SERVICES kept_services_;
};

// Two needs of the same weight: each is bid for when a draw below the weight h beats a draw
// below twice the club's reputation + 1000 (19,000 at 9,000). h is the need value (twice it, at
// least 20,000, when urgent), raised in a running league by how few players the club counts.
TEST_F(ClubBidsTest, TwoNeedsAreEachBidForByTheDrawOfTheirWeight) {
  ASSERT_NE(bidder_, nullptr);
  const std::vector<STAFF*> players = movable_players(2);
  ASSERT_EQ(players.size(), 2u);
  const int squad = club_count_squad(bidder_, 0, false);
  ASSERT_LT(squad, 25) << "the fixture counts the squad up with open bids";
  struct CASE {
    int reputation, n;
    bool urgent;
    int32_t h;
    const char* what;
  };
  const CASE cases[] = {
      {9000, 35, false, 10000, "35 players or more: the need value"},
      {9000, 35, true, 20000, "urgent: twice the need value, at least 20,000"},
      {9000, 34, false, 20000, "below 35 players: twice"},
      {9000, 24, false, 30000, "below 25 players: three times"},
      {9000, squad, true, 60000, "urgent, three times"},
      {4750, 24, false, 20000, "a club of 4750 or less: twice below 25 players"},
      {4750, 25, false, 10000, "and no more from 25 players on"},
  };
  for (const CASE& c : cases) {
    bidder_->reputation = static_cast<int16_t>(c.reputation);
    const int32_t bar = 2 * c.reputation + 1000;
    int bids = 0, passes = 0;
    for (int trial = 0; trial < 24; ++trial) {
      clear_needs();
      need(0, 11, players[0], 10000, c.urgent);
      need(1, 11, players[1], 10000, c.urgent);
      count_as(c.n, 2);
      // Nothing draws before the first need's two draws; the second need draws next when the
      // first makes no bid.
      const RANDOM_MARK mark;
      const bool first = utils_random(c.h) > utils_random(bar);
      const bool second = utils_random(c.h) > utils_random(bar);
      mark.back();
      lists_->process_club(bidder_);
      EXPECT_EQ(bid_for(players[0]) >= 0, first) << c.what << ", trial " << trial;
      if (!first) {
        EXPECT_EQ(bid_for(players[1]) >= 0, second) << c.what << ", trial " << trial;
      }
      (first ? bids : passes) += 1;
      for (const STAFF* p : players) withdraw(p);
    }
    EXPECT_GT(bids, 0) << c.what;
    EXPECT_GT(passes, 0) << c.what;
  }
}

// Once the club counts 50 players with its open bids it bids for no more players; its staff
// posts it still fills.
TEST_F(ClubBidsTest, AFullSquadStillFillsItsStaffPosts) {
  ASSERT_NE(bidder_, nullptr);
  const std::vector<STAFF*> players = movable_players(1);
  ASSERT_EQ(players.size(), 1u);
  STAFF* scout = hireable_scout();
  ASSERT_NE(scout, nullptr);
  for (const int n : {49, 50}) {
    clear_needs();
    need(0, 11, players[0], SURE);
    need(1, 9, scout, SURE);
    count_as(n, 2);
    lists_->process_club(bidder_);
    EXPECT_EQ(bid_for(players[0]) >= 0, n < 50) << n << " players";
    EXPECT_GE(bid_for(scout, 9), 0) << n << " players";
    withdraw(players[0]);
    withdraw(scout);
  }
}

// England's rules refusing every move for the reason the test sets (none: every move allowed).
int16_t refusal = REASON_NONE;
class RefusingRules : public TRANSFER_RULES {
 public:
  using TRANSFER_RULES::TRANSFER_RULES;
  int check_transfer(const CLUB*, const STAFF*, const CLUB*, const DATE&, int16_t* reason) override {
    if (reason) *reason = refusal;
    return refusal == REASON_NONE;
  }
};
TRANSFER_RULES* make_refusing_rules(int id, int32_t nation, int32_t continent) {
  return new RefusingRules(id, nation, continent);
}

// The rules are built with the new game: the creator goes in before the game fixture starts it.
struct REFUSING_ENGLAND {
  REFUSING_ENGLAND() { transfer_rules_set_creator(7, make_refusing_rules); }
  ~REFUSING_ENGLAND() { transfer_rules_set_creator(7, nullptr); }
};

class ShutWindowTest : private REFUSING_ENGLAND, public ClubBidsTest {};

// A bid waits for the window to open; a move the rules refuse for any other reason is not bid
// for and the need is searched again.
TEST_F(ShutWindowTest, AShutWindowDoesNotStopABid) {
  ASSERT_NE(bidder_, nullptr);
  refusal = REASON_NONE;
  const std::vector<STAFF*> players = movable_players(1);
  ASSERT_EQ(players.size(), 1u);
  STAFF* p = players[0];
  struct CASE {
    int16_t reason;
    bool bid;
  };
  for (const CASE c : {CASE{REASON_OUTSIDE_WINDOW, true}, CASE{REASON_IN_EXCHANGE_DEAL, false}}) {
    refusal = c.reason;
    clear_needs();
    need(0, 11, p, SURE);
    lists_->process_club(bidder_);
    const int32_t id = bid_for(p);
    EXPECT_EQ(id >= 0, c.bid) << c.reason;
    if (c.bid) {
      const TRANSFER_OFFER* offer = market_->get_offer_slot(id);
      ASSERT_NE(offer, nullptr);
      EXPECT_EQ(offer->move_kind(), MOVE_WAITS);
    } else {
      EXPECT_NE(lists_->club_entries(bidder_)[0].target, p->id) << "searched again";
    }
    withdraw(p);
  }
  refusal = REASON_NONE;
}

// A player of another club of the nation whom his club lists for loan, on a contract to mid-2005:
// the bidder rates him high enough to ask for him on loan.
STAFF* loan_candidate(SHORTLIST_MANAGER& lists, CLUB* borrower) {
  for (int32_t c = 0; c < db_club_count; ++c) {
    CLUB& club = db_clubs[c];
    if (&club == borrower || club.nation != borrower->nation || planning::human_run(&club)) continue;
    for (STAFF* p : club.squad) {
      STAFF_CONTRACT* k = p && p->player ? planning::main_contract(p) : nullptr;
      if (!k || planning::contract_club(p) != &club) continue;
      const uint8_t listing = k->listing;
      k->listing |= LISTED_FOR_LOAN;
      if (lists.rate_player(p, borrower, 0, 1, 4, nullptr) >= 3.5) {
        k->end_date = DATE::from_day_month_year(30, 5, 2005);
        return p;
      }
      k->listing = listing;
    }
  }
  return nullptr;
}

// A Norwegian club asks for loans only from April to October; the same club elsewhere all year.
TEST_F(ClubBidsTest, NorwayLendsOnlyFromAprilToOctober) {
  ASSERT_NE(bidder_, nullptr);
  STAFF* p = loan_candidate(*lists_, bidder_);
  ASSERT_NE(p, nullptr);
  const DATE today = current_date;
  struct CASE {
    DATE date;
    bool norway_lends;
  };
  const CASE cases[] = {
      {DATE::from_day_month_year(10, 9, 2001), true},   // October
      {DATE::from_day_month_year(10, 10, 2001), false},  // November
      {DATE::from_day_month_year(10, 11, 2001), false},  // December
      {DATE::from_day_month_year(10, 2, 2002), false},   // March
      {DATE::from_day_month_year(10, 3, 2002), true},    // April
  };
  for (const CASE& c : cases) {
    current_date = c.date;
    const int32_t elsewhere = lists_->plan_loan(p, bidder_);
    EXPECT_GE(elsewhere, 0) << c.date.month();
    withdraw(p);
    test::ScopedNamedIndex norway(named_index::NORWAY, bidder_->nation->id);
    EXPECT_EQ(lists_->plan_loan(p, bidder_) >= 0, c.norway_lends) << c.date.month();
    withdraw(p);
  }
  current_date = today;
}

// A loan must end with at least three weeks to run; the shortest runs to the next month, so what
// stops one short is a contract that ends first: his, two weeks from today.
TEST_F(ClubBidsTest, NoLoanOutlastsHisContract) {
  ASSERT_NE(bidder_, nullptr);
  STAFF* p = loan_candidate(*lists_, bidder_);
  ASSERT_NE(p, nullptr);
  const DATE today = current_date;
  current_date = DATE::from_day_month_year(10, 9, 2001);
  STAFF_CONTRACT* k = planning::main_contract(p);
  for (const int days : {365, 14}) {
    k->end_date = current_date.add_days(static_cast<int16_t>(days));
    EXPECT_EQ(lists_->plan_loan(p, bidder_) >= 0, days > 14) << days;
    withdraw(p);
  }
  current_date = today;
}

// The transfer budget of the fake finance in the interest tests.
int32_t interest_budget = 1000000;

// What a club's look at an available player left in its need.
struct LOOK_RESULT {
  bool taken;
  int32_t budget;
};

class InterestTest : public ClubBidsTest {
 protected:
  InterestTest() {
    market_services.transfer_budget = [](const CLUB*, const STAFF*) { return interest_budget; };
  }
  ~InterestTest() override { interest_budget = 1000000; }

  // The bidder's only need his positions cover (entry 0: budget 150,000, the required rating)
  // looks at the person; he is dropped again afterwards. With `wage_refused` the club may pay
  // nobody a wage.
  LOOK_RESULT look(STAFF* p, int32_t required, bool wage_refused) {
    clear_needs();
    SHORTLIST_ENTRY* e = lists_->club_entries(bidder_);
    for (int i = 1; i < SHORTLIST_ENTRIES; ++i) e[i].positions = 0;
    need(0, 11, p, 100);
    e[0].target = -1;
    e[0].required_rating = required;
    e[0].budget = 150000;
    e[0].retry_date = current_date.subtract_days(30);
    const auto kept_wage = market_services.max_wage;
    if (wage_refused) market_services.max_wage = [](const CLUB*, const STAFF*, int) { return 0; };
    const int answer = lists_->consider_player(p, bidder_, planning::widened_positions(p));
    market_services.max_wage = kept_wage;
    const LOOK_RESULT r{answer == 1 && e[0].target == p->id, e[0].budget};
    if (r.taken) lists_->update_entry(p, bidder_, ENTRY_ACTION_DROPPED, 0);
    return r;
  }

  // Every club but the bidder stops planning, so that a walk's count tells whether the bidder
  // took the person.
  void only_bidder_plans() {
    for (int32_t c = 0; c < db_club_count; ++c)
      if (&db_clubs[c] != bidder_) lists_->club_state(&db_clubs[c])->state = 0;
  }

  // The bidder's needs all closed, but for need 0 of the role covering the player when `open`,
  // workable today, aimed at `target`.
  void only_need_for(const STAFF* p, bool open, int32_t target, int role) {
    clear_needs();
    SHORTLIST_ENTRY* e = lists_->club_entries(bidder_);
    for (int i = 0; i < SHORTLIST_ENTRIES; ++i) e[i].positions = 0;
    if (!open) return;
    need(0, 11, p, 100);
    e[0].target = target;
    e[0].required_rating = 3000;
    e[0].retry_date = current_date.subtract_days(30);
    e[0].set_role(role);
  }

  // A coach who is no human manager: a weighed need placed on him clears him (he is no player).
  static const STAFF* computer_coach() {
    for (int32_t id = 0; id < db_staff_count; ++id)
      if (!db_staff[id].player && db_staff[id].non_player && !staff_is_human_manager(&db_staff[id])) return &db_staff[id];
    return nullptr;
  }

  // A player of another computer club the bidder takes for its need of the required rating, one
  // whom it cannot have without his asking price.
  STAFF* takeable(int32_t required) {
    for (int32_t c = 0; c < db_club_count; ++c) {
      CLUB& club = db_clubs[c];
      if (&club == bidder_ || planning::human_run(&club)) continue;
      for (STAFF* p : club.squad) {
        if (!p || !p->player || planning::contract_club(p) != &club || lists_->has_target(p, bidder_)) continue;
        SHORTLIST_ENTRY x;
        x.required_rating = required;
        x.need_value = 100;
        if (lists_->check_asking_price(&x, planning::main_contract(p), bidder_, nullptr)) continue;
        if (look(p, required, false).taken) return p;
      }
    }
    return nullptr;
  }
};

// A club with room in its transfer budget B (a fifth of it at least the need's budget) that would
// have to pay his asking price raises the need's budget to required rating squared x 0.01536, at
// most 0.8 B, while it looks at him: the raise stays when he is taken and goes when he is not.
TEST_F(InterestTest, ANeedsBudgetIsRaisedWhileTheClubLooksAtAnAvailablePlayer) {
  ASSERT_NE(bidder_, nullptr);
  STAFF* p = takeable(3000);
  ASSERT_NE(p, nullptr);
  struct CASE {
    int32_t b, required;
    bool wage_refused;
    LOOK_RESULT result;
    const char* what;
  };
  const CASE cases[] = {
      {1000000, 3000, false, {true, 138240}, "3000 x 3000 x 0.01536"},
      {1000000, 3000, true, {false, 150000}, "not taken: the budget back"},
      {700000, 3000, false, {true, 150000}, "a fifth of B below the budget: no raise"},
  };
  for (const CASE& c : cases) {
    interest_budget = c.b;
    const LOOK_RESULT r = look(p, c.required, c.wage_refused);
    EXPECT_EQ(r.taken, c.result.taken) << c.what;
    EXPECT_EQ(r.budget, c.result.budget) << c.what;
  }
  interest_budget = 1000000;
  STAFF* q = takeable(8000);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(look(q, 8000, false).budget, 800000) << "8000 x 8000 x 0.01536 is 983,040: cut to 0.8 B";
}

// A club's needs of two roles weigh him each by his rating of the club for its own role, asked once
// a role within the weighing: a need whose role he rates below the mark passes him over, and one
// after it whose role he rates above takes him; two needs of one role answer alike.
TEST_F(InterestTest, EachNeedWeighsHimByHisRatingForItsOwnRole) {
  ASSERT_NE(bidder_, nullptr);
  STAFF* p = takeable(3000);  // taken for a need of role 3; his fitness record is brought up to date
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(injury_manager && injury_manager->up_to_date_today(p));
  int low = -1, high = -1;
  for (const int role : {1, 2, 3, 4, 6}) {
    const double rating = lists_->rate_player(p, bidder_, 1, 0, role, nullptr);
    if (rating < 3.15 && low < 0) low = role;
    if (rating >= 3.15 && high < 0) high = role;
  }
  ASSERT_GE(low, 0) << "a role he rates below the mark";
  ASSERT_GE(high, 0) << "a role he rates above it";
  struct CASE {
    int first, second;  // the roles of needs 0 and 1
    int taken_at;       // the need that takes him, or -1
  } cases[] = {{low, high, 1}, {high, low, 0}, {low, low, -1}, {high, high, 0}};
  for (const CASE& c : cases) {
    clear_needs();
    SHORTLIST_ENTRY* e = lists_->club_entries(bidder_);
    for (int i = 0; i < SHORTLIST_ENTRIES; ++i) e[i].positions = 0;
    for (const int i : {0, 1}) {
      need(i, 11, p, 100);
      e[i].target = -1;
      e[i].required_rating = 3000;
      e[i].budget = 150000;
      e[i].retry_date = current_date.subtract_days(30);
      e[i].set_role(i == 0 ? c.first : c.second);
    }
    const int answer = lists_->consider_player(p, bidder_, planning::widened_positions(p));
    const int taken_at = e[0].target == p->id ? 0 : e[1].target == p->id ? 1 : -1;
    EXPECT_EQ(answer, c.taken_at >= 0 ? 1 : 0) << "roles " << c.first << ", " << c.second;
    EXPECT_EQ(taken_at, c.taken_at) << "roles " << c.first << ", " << c.second;
    if (taken_at >= 0) lists_->update_entry(p, bidder_, ENTRY_ACTION_DROPPED, 0);
  }
}

// Two tests pass a player over whatever the present target's bar and his fee come to: his club
// refusing every fee the entry can come to (a budget of 1), and his own rating of the club below
// 3.15 (asked first). The ratings of the bar and the fee bring a fitness record up to date (which
// may draw), so a stale record of either player is still brought up to date.
TEST_F(InterestTest, AnEntryPassedOverWhateverItsFeesStillBringsStaleFitnessRecordsUpToDate) {
  ASSERT_NE(bidder_, nullptr);
  ASSERT_NE(injury_manager, nullptr);
  STAFF* refused = takeable(3000);
  ASSERT_NE(refused, nullptr);
  const int16_t reputation = bidder_->reputation;
  bidder_->reputation = 7000;  // a need's budget below his value does not pass him over
  STAFF* t = nullptr;
  STAFF* unwilling = nullptr;
  for (STAFF* q : movable_players(200)) {
    if (q == refused) continue;
    if (!t) t = q;
    else if (!unwilling && lists_->rate_player(q, bidder_, 1, 0, 3, nullptr) < 3.15) unwilling = q;
  }
  ASSERT_NE(t, nullptr);
  ASSERT_NE(unwilling, nullptr);
  interest_budget = 0;         // nor is it raised
  const auto stale = [](const STAFF* s) { injury_manager->record(s->id)->refreshed = current_date.subtract_days(3); };
  for (STAFF* p : {refused, unwilling}) {
    for (const bool stale_player : {true, false}) {
      for (const bool stale_target : {true, false}) {
        clear_needs();
        SHORTLIST_ENTRY* e = lists_->club_entries(bidder_);
        for (int i = 1; i < SHORTLIST_ENTRIES; ++i) e[i].positions = 0;
        need(0, 11, p, 100);
        e[0].target = t->id;
        e[0].required_rating = 3000;
        if (p == refused) e[0].budget = 1;
        e[0].retry_date = current_date.subtract_days(30);
        if (stale_player) stale(p);
        if (stale_target) stale(t);
        const char* what = p == refused ? "refused" : "unwilling";
        EXPECT_EQ(lists_->consider_player(p, bidder_, planning::widened_positions(p)), 0) << what;
        EXPECT_EQ(e[0].target, t->id) << what;
        EXPECT_TRUE(injury_manager->up_to_date_today(p)) << what << stale_player << stale_target;
        EXPECT_TRUE(injury_manager->up_to_date_today(t)) << what << stale_player << stale_target;
      }
    }
  }
  bidder_->reputation = reputation;
}

// The interest walk keeps each club's open needs between its calls: a need opened through the
// entries handed out for change, and one whose retry date has passed since, are weighed at the
// next call. Only the bidder plans, so the call's count tells whether it took him.
TEST_F(InterestTest, TheWalkWeighsANeedOpenedSinceItsLastLook) {
  ASSERT_NE(bidder_, nullptr);
  STAFF* p = takeable(3000);
  ASSERT_NE(p, nullptr);
  only_bidder_plans();
  const DATE today = current_date;
  // The bidder's need 0 for him open from `retry` on, every other need closed.
  const auto open_from = [&](DATE retry) {
    clear_needs();
    SHORTLIST_ENTRY* e = lists_->club_entries(bidder_);
    for (int i = 1; i < SHORTLIST_ENTRIES; ++i) e[i].positions = 0;
    need(0, 11, p, 100);
    e[0].target = -1;
    e[0].required_rating = 3000;
    e[0].retry_date = retry;
  };
  const auto taken = [&] {
    const int n = lists_->count_interested_clubs(p, true);
    if (lists_->has_target(p, bidder_)) lists_->update_entry(p, bidder_, ENTRY_ACTION_DROPPED, 0);
    return n;
  };
  open_from(today.add_days(400));
  EXPECT_EQ(taken(), 0) << "the need waits: the walk keeps the bidder's needs as none open";
  open_from(today.subtract_days(30));
  EXPECT_EQ(taken(), 1) << "opened through the entries handed out for change";
  open_from(today.add_days(1));
  EXPECT_EQ(taken(), 0) << "waiting for its retry date";
  current_date = today.add_days(2);
  EXPECT_EQ(taken(), 1) << "its retry date passed, the entries untouched";
  current_date = today;
}

// A count of open bids that clears a settled human manager's bid for a target with no offers opens
// the need, and marks the club's open needs for working out again there: once the club is
// computer-run and planning again, the next walk weighs the need that the walk before kept closed.
TEST_F(InterestTest, ANeedWhoseBidACountClearsIsWeighedAtTheNextWalk) {
  ASSERT_NE(bidder_, nullptr);
  STAFF* p = takeable(3000);
  ASSERT_NE(p, nullptr);
  only_bidder_plans();
  clear_needs();
  SHORTLIST_ENTRY* e = lists_->club_entries(bidder_);
  for (int i = 1; i < SHORTLIST_ENTRIES; ++i) e[i].positions = 0;
  need(0, 11, p, 100);
  e[0].required_rating = 3000;
  e[0].retry_date = current_date.subtract_days(30);
  e[0].offer = 100000;  // a bid the market does not hold: he has no offers
  const auto taken = [&] {
    const int n = lists_->count_interested_clubs(p, true);
    if (lists_->has_target(p, bidder_)) lists_->update_entry(p, bidder_, ENTRY_ACTION_DROPPED, 0);
    return n;
  };
  EXPECT_EQ(taken(), 0) << "the bid closes the need: the walk keeps none open";
  STAFF* const own = bidder_->manager;
  STAFF* const human = human_manager_record(0);
  const DATE joined = human->club_joined;
  const auto kept_control = game_services.manager_controls_reserve_team;
  bidder_->manager = human;
  human->club_joined = current_date.subtract_days(100);
  game_services.manager_controls_reserve_team = [](int) { return true; };
  lists_->club_state(bidder_)->state = 2;
  EXPECT_EQ(lists_->count_open_bids(bidder_, -1), 0) << "his bid cleared";
  game_services.manager_controls_reserve_team = kept_control;
  human->club_joined = joined;
  bidder_->manager = own;
  lists_->club_state(bidder_)->state = 1;
  const SHORTLIST_ENTRY& cleared = static_cast<const SHORTLIST_MANAGER*>(lists_)->club_entries(bidder_)[0];
  EXPECT_EQ(cleared.offer, -1);
  EXPECT_EQ(cleared.target, -1);
  EXPECT_EQ(taken(), 1) << "the need the count opened";
}

// A rating of a player by a club that takes his own club's view from those kept for him rates as
// one that works it out: each role's weights have their own view, whichever role and club came
// before.
TEST_F(InterestTest, ARatingWithHisOwnClubsKeptViewsRatesAsOneWithout) {
  ASSERT_NE(bidder_, nullptr);
  STAFF* p = takeable(3000);
  ASSERT_NE(p, nullptr);
  ASSERT_NE(planning::contract_club(p), nullptr);
  std::vector<CLUB*> raters{bidder_};
  for (int32_t c = 0; c < db_club_count && raters.size() < 4; ++c)
    if (&db_clubs[c] != bidder_ && &db_clubs[c] != p->club && db_clubs[c].nation && !club_is_national_side(&db_clubs[c]))
      raters.push_back(&db_clubs[c]);
  HOME_APPEALS kept;
  int differing = 0;
  for (CLUB* c : raters) {
    for (const int role : {3, 1, 4, 2, 6, 3, 5}) {
      const double plain = lists_->rate_player(p, c, 1, 0, role, nullptr);
      EXPECT_EQ(lists_->rate_player(p, c, 1, 0, role, nullptr, &kept), plain) << c->id << " role " << role;
      if (plain != lists_->rate_player(p, c, 1, 0, 3, nullptr)) ++differing;
    }
  }
  EXPECT_GT(differing, 0) << "the roles rate him apart";
  EXPECT_GT(kept.count, 1) << "a view for each set of weights";
}

// Ratings that take each player's side from one kept set, players rated in turn, rate as ratings
// that work it out: the set holds the player rated last, and what he thinks of a rating club stays
// that club's.
TEST_F(InterestTest, RatingsWithOneKeptSideForPlayersInTurnRateAsRatingsWithout) {
  ASSERT_NE(bidder_, nullptr);
  std::vector<CLUB*> raters{bidder_};
  for (int32_t c = 0; c < db_club_count && raters.size() < 3; ++c)
    if (&db_clubs[c] != bidder_ && db_clubs[c].nation && !club_is_national_side(&db_clubs[c]) &&
        !planning::human_run(&db_clubs[c]))
      raters.push_back(&db_clubs[c]);
  ASSERT_EQ(raters.size(), 3u);
  // One player of each of a few other clubs, each told apart one way.
  struct CASE {
    const char* what;
    void (*change)(STAFF* p, CLUB* his, CLUB* rater);
  };
  const CASE cases[] = {
      {"as he is", [](STAFF*, CLUB*, CLUB*) {}},
      {"listed by his club", [](STAFF* p, CLUB*, CLUB*) { planning::main_contract(p)->listing |= LISTED_BY_CLUB; }},
      {"listed for a loan", [](STAFF* p, CLUB*, CLUB*) { planning::main_contract(p)->listing |= LISTED_FOR_LOAN; }},
      {"fond of his club", [](STAFF* p, CLUB* his, CLUB*) { staff_add_favoured_club(p, his, true); }},
      {"against his club's manager", [](STAFF* p, CLUB* his, CLUB*) { staff_add_disliked_staff(p, his->manager, true); }},
      {"fond of a rating club", [](STAFF* p, CLUB*, CLUB* rater) { staff_add_favoured_club(p, rater, true); }},
  };
  std::vector<STAFF*> players;
  for (int32_t c = 0; c < db_club_count && players.size() < std::size(cases); ++c) {
    CLUB& club = db_clubs[c];
    if (std::find(raters.begin(), raters.end(), &club) != raters.end() || planning::human_run(&club) || !club.manager)
      continue;
    for (STAFF* p : club.squad)
      if (p && p->player && planning::contract_club(p) == &club && planning::main_contract(p)) {
        cases[players.size()].change(p, &club, raters[1]);
        players.push_back(p);
        break;
      }
  }
  ASSERT_EQ(players.size(), std::size(cases));
  HOME_APPEALS kept;
  int rated = 0;
  for (int round = 0; round < 2; ++round)
    for (CLUB* c : raters)
      for (size_t i = 0; i < players.size(); ++i)
        for (const int role : {3, 1}) {
          const double plain = lists_->rate_player(players[i], c, 1, 0, role, nullptr);
          EXPECT_EQ(lists_->rate_player(players[i], c, 1, 0, role, nullptr, &kept), plain)
              << cases[i].what << ", club " << c->id << ", role " << role;
          if (plain > 0) ++rated;
        }
  EXPECT_GT(rated, 0) << "some ratings come to more than nothing";
}

// His loan listing counts in a club's rating of him wherever the rating asks for it: for a loan
// (the loan factors) and for a move (he is not held by the days since he joined).
TEST_F(InterestTest, HisLoanListingCountsInARatingOfHim) {
  ASSERT_NE(bidder_, nullptr);
  STAFF* p = takeable(3000);
  ASSERT_NE(p, nullptr);
  STAFF_CONTRACT* k = planning::main_contract(p);
  ASSERT_NE(k, nullptr);
  const uint8_t listing = k->listing;
  const DATE joined = p->club_joined;
  struct CASE {
    const char* what;
    int loan, role;
    int16_t days_here;
  };
  for (const CASE& c : {CASE{"for a loan", 1, 4, 400}, CASE{"for a move, a recent arrival", 0, 3, 30}}) {
    p->club_joined = current_date.subtract_days(c.days_here);
    k->listing = static_cast<uint8_t>(listing & ~LISTED_FOR_LOAN);
    const double unlisted = lists_->rate_player(p, bidder_, 0, c.loan, c.role, nullptr);
    k->listing = static_cast<uint8_t>(listing | LISTED_FOR_LOAN);
    const double listed = lists_->rate_player(p, bidder_, 0, c.loan, c.role, nullptr);
    EXPECT_NE(listed, unlisted) << c.what << " " << listed;
  }
  k->listing = listing;
  p->club_joined = joined;
}

// A club that takes to planning after a walk is weighed by the next one, whichever way its state
// was written: every change between the walks goes through the state handed out for change.
TEST_F(InterestTest, TheWalkWeighsAClubThatTookToPlanningSinceItsLastLook) {
  ASSERT_NE(bidder_, nullptr);
  STAFF* p = takeable(3000);
  ASSERT_NE(p, nullptr);
  only_bidder_plans();
  SHORTLIST_ENTRY* e = lists_->club_entries(bidder_);
  for (int i = 1; i < SHORTLIST_ENTRIES; ++i) e[i].positions = 0;
  need(0, 11, p, 100);
  e[0].target = -1;
  e[0].required_rating = 3000;
  e[0].retry_date = current_date.subtract_days(30);
  const auto taken = [&] {
    const int n = lists_->count_interested_clubs(p, true);
    if (lists_->has_target(p, bidder_)) lists_->update_entry(p, bidder_, ENTRY_ACTION_DROPPED, 0);
    return n;
  };
  struct STATE_CASE {
    const char* what;
    uint8_t before_state, before_days;  // not planning
    uint8_t state, days;                // planning
  };
  const STATE_CASE cases[] = {
      {"assessed to plan", 0, 0, 1, 0},
      {"its assessment asked for, then planning", 2, 0, 1, 0},
      {"out of its rest", 1, 100, 1, 0},
      {"a day short of resting", 1, 200, 1, 99},
  };
  for (const STATE_CASE& c : cases) {
    SHORTLIST_CLUB_STATE* s = lists_->club_state(bidder_);
    s->state = c.before_state;
    s->replan_days = c.before_days;
    EXPECT_EQ(taken(), 0) << c.what << ": not planning";
    s = lists_->club_state(bidder_);
    s->state = c.state;
    s->replan_days = c.days;
    EXPECT_EQ(taken(), 1) << c.what;
  }
}

// A club a human manager runs is passed over by the walk, whether it is the first or the last of
// the human records who runs it; a club of a computer manager, or of none, is weighed. A weighing
// tells itself by its need's target: a coach there (no player) is cleared from it.
TEST_F(InterestTest, TheWalkPassesOverAClubAHumanManagerRuns) {
  ASSERT_NE(bidder_, nullptr);
  STAFF* p = takeable(3000);
  ASSERT_NE(p, nullptr);
  const STAFF* coach = computer_coach();
  ASSERT_NE(coach, nullptr);
  only_bidder_plans();
  STAFF* const own = bidder_->manager;
  ASSERT_NE(own, nullptr);
  ASSERT_FALSE(staff_is_human_manager(own));
  struct MANAGER_CASE {
    const char* what;
    STAFF* manager;
    bool weighed;
  };
  const MANAGER_CASE cases[] = {
      {"its computer manager", own, true},
      {"no manager", nullptr, true},
      {"the first human record", human_manager_record(0), false},
      {"the last human record", human_manager_record(DB_HUMAN_MANAGERS - 1), false},
  };
  for (const MANAGER_CASE& c : cases) {
    SHORTLIST_ENTRY* e = lists_->club_entries(bidder_);
    for (int i = 1; i < SHORTLIST_ENTRIES; ++i) e[i].positions = 0;
    need(0, 11, p, 100);
    e[0].target = coach->id;
    e[0].required_rating = 3000;
    e[0].retry_date = current_date.subtract_days(30);
    bidder_->manager = c.manager;
    lists_->count_interested_clubs(p, true);
    EXPECT_EQ(lists_->club_entries(bidder_)[0].target != coach->id, c.weighed) << c.what;
    if (lists_->has_target(p, bidder_)) lists_->update_entry(p, bidder_, ENTRY_ACTION_DROPPED, 0);
  }
  bidder_->manager = own;
}

// A prospect's need passes over a player older than 24, and the walk passes over a club whose every
// need his positions cover is a prospect's when he is. A weighed need tells itself by its target:
// a coach there (no player) is cleared from it. The cases run in turn, each setting the needs
// through the entries handed out for change, so that each walk reads the needs the one before kept;
// then the needs a walk kept for him at 25 weigh him at 24, the entries untouched between the walks.
TEST_F(InterestTest, AProspectsNeedPassesOverAPlayerOlderThan24) {
  ASSERT_NE(bidder_, nullptr);
  STAFF* p = takeable(3000);
  ASSERT_NE(p, nullptr);
  const STAFF* coach = computer_coach();
  ASSERT_NE(coach, nullptr);
  NATION* const nation = p->nation;
  p->nation = bidder_->nation;  // a prospect of the club's own nation is looked at without a draw
  only_bidder_plans();
  const uint8_t age = p->age;
  struct AGE_CASE {
    const char* what;
    int roles[2];  // of needs 0 and 1 (0: no need)
    uint8_t age;
    bool weighed[2];
  };
  const AGE_CASE cases[] = {
      {"a prospect's need, 25", {ROLE_PROSPECT, 0}, 25, {false, false}},
      {"another need, 25", {3, 0}, 25, {true, false}},
      {"a prospect's need, 24", {ROLE_PROSPECT, 0}, 24, {true, false}},
      {"a prospect's need, 25 again", {ROLE_PROSPECT, 0}, 25, {false, false}},
      {"a prospect's need and another, 25", {ROLE_PROSPECT, 3}, 25, {false, true}},
  };
  for (const AGE_CASE& c : cases) {
    clear_needs();
    SHORTLIST_ENTRY* e = lists_->club_entries(bidder_);
    for (int i = 0; i < SHORTLIST_ENTRIES; ++i) e[i].positions = 0;
    for (int i = 0; i < 2; ++i) {
      if (c.roles[i] == 0) continue;
      need(i, 11, p, 100);
      e[i].target = coach->id;
      e[i].required_rating = 3000;
      e[i].retry_date = current_date.subtract_days(30);
      e[i].set_role(c.roles[i]);
    }
    p->age = c.age;
    lists_->count_interested_clubs(p, true);
    for (int i = 0; i < 2; ++i) {
      if (c.roles[i] == 0) continue;
      EXPECT_EQ(lists_->club_entries(bidder_)[i].target != coach->id, c.weighed[i]) << c.what << ", need " << i;
    }
    if (lists_->has_target(p, bidder_)) lists_->update_entry(p, bidder_, ENTRY_ACTION_DROPPED, 0);
  }
  // The needs a walk kept for him at 25 serve him in full at 24, the entries untouched between.
  only_need_for(p, true, coach->id, ROLE_PROSPECT);
  p->age = 25;
  lists_->count_interested_clubs(p, true);
  const SHORTLIST_MANAGER* lists = lists_;
  EXPECT_EQ(lists->club_entries(bidder_)[0].target, coach->id) << "passed over at 25";
  p->age = 24;
  lists_->count_interested_clubs(p, true);
  EXPECT_NE(lists->club_entries(bidder_)[0].target, coach->id) << "the needs kept at 25 weigh him at 24";
  if (lists_->has_target(p, bidder_)) lists_->update_entry(p, bidder_, ENTRY_ACTION_DROPPED, 0);
  p->age = age;
  p->nation = nation;
}

// A club that targets him is weighed by the walk (and counts him at once) even when the needs it
// keeps miss his positions, all of them or, for a player older than 24, all but a prospect's: the
// walk passes over a planning club by its kept needs alone only when it does not target him. The
// first walk of each case keeps the bidder's needs, the second is the one told.
TEST_F(InterestTest, AClubThatTargetsHimIsWeighedWhateverItsNeedsKept) {
  ASSERT_NE(bidder_, nullptr);
  STAFF* p = takeable(3000);
  ASSERT_NE(p, nullptr);
  only_bidder_plans();
  const uint8_t age = p->age;
  struct TARGET_CASE {
    const char* what;
    bool prospect_need;  // a prospect's need covering him, else none
    bool targets;
    int taken;
  };
  const TARGET_CASE cases[] = {
      {"no need, not targeting him", false, false, 0},
      {"no need, targeting him", false, true, 1},
      {"a prospect's need, 25, not targeting him", true, false, 0},
      {"a prospect's need, 25, targeting him", true, true, 1},
  };
  for (const TARGET_CASE& c : cases) {
    only_need_for(p, c.prospect_need, -1, ROLE_PROSPECT);
    p->age = 25;
    EXPECT_EQ(lists_->count_interested_clubs(p, true), 0) << c.what << ": the first walk";
    if (c.targets) lists_->add_target(p, bidder_);
    EXPECT_EQ(lists_->count_interested_clubs(p, true), c.taken) << c.what;
    if (lists_->has_target(p, bidder_)) lists_->update_entry(p, bidder_, ENTRY_ACTION_DROPPED, 0);
  }
  p->age = age;
}

// A club whose needs are beyond budget for him (reputation below 7000, his value above 1.3 x the
// needs' budget) is passed over by the price answer its nation gave a club the walk looked at
// before it, but one whose budget covers him is weighed, and so is one passed over that since
// came to a reputation of 7000 or to target him, its needs kept from the walk before (a weighed
// need tells itself by its target: a coach there is cleared from it; a club that targets him
// counts him at once). Each case first sets the bidder's needs through the entries handed out for
// change, so that its first walk reads them as they are now, not as the case before kept them.
TEST_F(InterestTest, AClubBeyondItsBudgetIsPassedOverByThePriceItsNationAnsweredBeforeIt) {
  ASSERT_NE(bidder_, nullptr);
  STAFF* p = takeable(3000);
  ASSERT_NE(p, nullptr);
  const STAFF* coach = computer_coach();
  ASSERT_NE(coach, nullptr);
  // A computer club of the bidder's nation walked before it, planning, with one need covering him
  // far beyond its budget: it asks the nation's price and passes him over.
  CLUB* before = nullptr;
  for (int32_t id : db_club_order) {
    CLUB* c = market::club_of(id);
    if (c == bidder_) break;
    if (c && c->nation == bidder_->nation && !planning::human_run(c) && !club_is_national_side(c) &&
        c != p->club && c != planning::contract_club(p) && lists_->club_entries(c))
      before = c;
  }
  ASSERT_NE(before, nullptr);
  only_bidder_plans();
  SHORTLIST_CLUB_STATE* s = lists_->club_state(before);
  s->state = 1;
  s->replan_days = 0;
  SHORTLIST_ENTRY* b = lists_->club_entries(before);
  for (int i = 0; i < SHORTLIST_ENTRIES; ++i) b[i].positions = 0;
  only_need_for(p, true, coach->id, 3);
  b[0] = lists_->club_entries(bidder_)[0];
  b[0].budget = 1;
  const int16_t reputations[2] = {before->reputation, bidder_->reputation};
  club_set_reputation(*before, 5000);
  struct BUDGET_CASE {
    const char* what;
    int32_t budget;
    bool weighed_first;
    int16_t reputation_then;
    bool targets_then, weighed_then;
  };
  const BUDGET_CASE cases[] = {
      {"beyond its budget", 1, false, 5000, false, false},
      {"its budget covers him", 2 * p->value, true, 5000, false, true},
      {"beyond its budget, then a reputation of 7000", 1, false, 7000, false, true},
      {"beyond its budget, then targeting him", 1, false, 5000, true, true},
  };
  const auto weighed = [&] {
    const int taken = lists_->count_interested_clubs(p, true);
    const SHORTLIST_MANAGER* lists = lists_;
    EXPECT_EQ(lists->club_entries(before)[0].target, coach->id) << "the club before passes him over";
    return taken > 0 || lists->club_entries(bidder_)[0].target != coach->id;
  };
  for (const BUDGET_CASE& c : cases) {
    only_need_for(p, true, coach->id, 3);
    lists_->club_entries(bidder_)[0].budget = c.budget;
    club_set_reputation(*bidder_, 5000);
    EXPECT_EQ(weighed(), c.weighed_first) << c.what;
    club_set_reputation(*bidder_, c.reputation_then);
    if (c.targets_then) lists_->add_target(p, bidder_);
    EXPECT_EQ(weighed(), c.weighed_then) << c.what << ", then";
    if (lists_->has_target(p, bidder_)) lists_->update_entry(p, bidder_, ENTRY_ACTION_DROPPED, 0);
  }
  club_set_reputation(*before, reputations[0]);
  club_set_reputation(*bidder_, reputations[1]);
}

}  // namespace
