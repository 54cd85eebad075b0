// The Evening's index: whom it passes by, that each writer of what that rests on has the person
// filed again before the next Evening (looked at in full when something is due), and that the
// check mode finds a change made behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "code/database/club_staff.h"
#include "code/database/database_load.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/staff_runtime.h"
#include "code/database/game_services.h"
#include "code/game/loop.h"
#include "code/game/modules.h"
#include "code/people/people.h"
#include "code/transfers/manager.h"
#include "framework/game_entry.h"
#include "tests/code/contracts/contract_world.h"
#include "tests/support/test_env.h"

namespace {

using test::ContractTest;

DATE even_day(const DATE& from) { return from.day % 2 ? from.add_days(1) : from; }

// Those the last Evening passed by who hold a contract (the world's people without one and worth
// nothing are passed by too).
int contracted_passed_by(const CONTRACT_MANAGER& m) { return m.passed_by - m.passed_by_without_contract; }

// Two Evenings file everyone; the second already passes by those with nothing due (a rolling
// contract ending years ahead among them).
TEST_F(ContractTest, TheEveningPassesByOnlyThoseWithNothingDue) {
  const DATE today = even_day(current_date);
  give(20, 0, today.subtract_days(300), today.add_days(900));                       // passed by
  contract_add_grievance(&give(21, 0, today.subtract_days(300), today.add_days(100)), 0x10);  // running down, upset
  give(22, 0, today.subtract_days(300), today.add_days(900)).set_type(CONTRACT_ROLLING);  // passed by
  give(23, 0, today.subtract_days(300), today.add_days(900), JOB_COACH);            // passed by, once valued
  give(24, 0, today.subtract_days(300), today.add_days(900));
  STAFF_CONTRACT loan = STAFF_CONTRACT::empty();
  ASSERT_TRUE(loan.make_loan(&world_.person(24), &world_.club(1), today.add_days(90), 50, 0, 0));
  ASSERT_TRUE(contracts().start_loan(loan));
  evening(today);
  EXPECT_EQ(contracted_passed_by(contracts()), 0) << "the first Evening files everyone";
  // On an odd day the player passed by is valued as the full look would value him; on an even day
  // nobody is.
  STAFF& quiet = world_.person(20);
  quiet.value = 1;
  evening(today.add_days(1));
  EXPECT_EQ(contracted_passed_by(contracts()), 3);
  EXPECT_EQ(quiet.value, contracts().get_player_value(&quiet, &world_.club(0), 0, -1, 0));
  quiet.value = 2;
  evening(today.add_days(2));
  EXPECT_EQ(contracted_passed_by(contracts()), 3);
  EXPECT_EQ(quiet.value, 2);
  // A coach given a value (by a writer that tells the manager) is looked at again: his Evening
  // puts it back to nothing.
  STAFF& coach = world_.person(23);
  coach.value = 500;
  contracts().watch(&coach);
  evening(today.add_days(3));
  EXPECT_EQ(contracted_passed_by(contracts()), 2);
  EXPECT_EQ(coach.value, 0);
  // Half a year before their ends both fixed contracts are looked at again; the rolling one has no
  // business at the marks.
  evening(today.add_days(900 - 182));
  EXPECT_EQ(contracted_passed_by(contracts()), 1);
}

// A human manager's club: its player is looked at in full every Evening, and while his contract
// asks for it valued on even days too; a club whose manager is a computer one beside it passes its
// player by.
TEST_F(ContractTest, AHumanRunClubsPlayerIsLookedAtEveryEvening) {
  const DATE today = even_day(current_date);
  give(20, 0, today.subtract_days(300), today.add_days(900));
  give(21, 1, today.subtract_days(300), today.add_days(900));
  world_.human_manager_at(0, 0);
  evening(today);
  evening(today.add_days(1));
  EXPECT_EQ(contracted_passed_by(contracts()), 1) << "only the computer club's player";
  STAFF& own = world_.person(20);
  own.value = 1;
  evening(today.add_days(2));
  EXPECT_EQ(contracted_passed_by(contracts()), 1);
  EXPECT_EQ(own.value, contracts().get_player_value(&own, &world_.club(0), 0, -1, 0));
}

// An Evening that renews ahead of the transfer-system change (six weeks before it) looks at the
// players whose contracts may be renewed, and passes by the rest as any other Evening does.
TEST_F(ContractTest, TheRenewingEveningsAheadOfTheChangeLookAtThoseWhoMayBeRenewed) {
  const DATE renewing = transfer_system_change.subtract_days(42);
  const DATE before = renewing.subtract_days(2);
  give(20, 0, before.subtract_days(300), before.add_days(900));   // may be renewed
  give(21, 0, before.subtract_days(300), before.add_days(1200));  // ends more than three years on
  give(22, 0, before.subtract_days(100), before.add_days(900));   // signed too lately
  give(23, 0, before.subtract_days(300), before.add_days(900), JOB_COACH);
  contracts().check_index = true;
  evening(before);
  evening(before.add_days(1));
  EXPECT_EQ(contracted_passed_by(contracts()), 4);
  const int nobody = contracts().passed_by_without_contract;
  evening(renewing);
  EXPECT_EQ(contracted_passed_by(contracts()), 3);
  EXPECT_EQ(contracts().passed_by_without_contract, nobody);
  EXPECT_EQ(contracts().index_mismatches, 0);
}

// What a writer works on: the manager, the world and the person passed by so far.
struct SCENE {
  CONTRACT_MANAGER& m;
  test::SmallWorld& world;
  STAFF& p;
};
struct WRITER {
  const char* name;
  std::function<void(const SCENE&)> write;
  int passed_after;  // contracted people the next Evening passes by
};

// A player the index passes by from the Evening after `today` on (check mode on).
class EveningIndexTest : public ContractTest {
 protected:
  STAFF& passed_by_player(const DATE& today) {
    give(20, 0, today.subtract_days(300), today.add_days(900));
    contracts().check_index = true;
    evening(today);
    evening(today.add_days(1));
    EXPECT_EQ(contracted_passed_by(contracts()), 1);
    return world_.person(20);
  }
};

class EveningIndexWriters : public EveningIndexTest, public ::testing::WithParamInterface<int> {};

const WRITER& writer(int n) {
  static const WRITER writers[] = {
      {"club job", [](const SCENE& s) { staff_set_club_job(&s.p, JOB_COACH); }, 0},
      {"a place taken at another club",
       [](const SCENE& s) {
         club_remove_staff(s.p.club, &s.p, nullptr, true, false);
         EXPECT_TRUE(club_add_staff(&s.world.club(3), &s.p, JOB_COACH, &current_date, true, false));
       }, 1},
      {"released", [](const SCENE& s) { s.m.release_contract(&s.p); }, 0},
      {"signed again", [](const SCENE& s) {
         STAFF_CONTRACT terms = *s.m.get_contract(&s.p);
         terms.end_date = current_date.add_days(30);
         s.m.sign_contract(terms, JOB_PLAYER);
       }, 1},
      {"lent out", [](const SCENE& s) {
         STAFF_CONTRACT loan = STAFF_CONTRACT::empty();
         loan.make_loan(&s.p, &s.world.club(1), current_date.add_days(1), 50, 0, 0);
         s.m.start_loan(loan);
       }, 0},
  };
  return writers[n];
}

// After each writer the next Evening files him as he stands (looked at in full while on loan, in a
// job that is not playing or without a contract; passed by between his marks or at his new club),
// and the check mode finds nothing amiss.
TEST_P(EveningIndexWriters, TheNextEveningFilesHimAsHeStands) {
  const WRITER& w = writer(GetParam());
  SCOPED_TRACE(w.name);
  const DATE today = even_day(current_date);
  STAFF& p = passed_by_player(today);
  w.write({contracts(), world_, p});
  evening(today.add_days(2));
  EXPECT_EQ(contracted_passed_by(contracts()), w.passed_after);
  EXPECT_EQ(contracts().index_mismatches, 0);
}
INSTANTIATE_TEST_SUITE_P(Writers, EveningIndexWriters, ::testing::Range(0, 5));

// A writer's change is filed before his next Evening, as he stands then: signed again with nothing
// due that Evening, he is still passed by (and on the odd day valued as the full look would value
// him); with his new end or a renewal mark falling on that Evening he is looked at in full (and
// turns rolling on the end day). The check mode finds nothing amiss.
TEST_F(EveningIndexTest, AWrittenPlayerIsFiledAgainBeforeHisNextEvening) {
  struct SIGNED_CASE {
    const char* name;
    int16_t end_after_next;
    bool passed;
  };
  for (const SIGNED_CASE& c : {SIGNED_CASE{"three years on", 3 * 365, true}, SIGNED_CASE{"between marks", 45, true},
                               SIGNED_CASE{"a renewal mark", 30, false}, SIGNED_CASE{"the end day", 0, false}}) {
    SCOPED_TRACE(c.name);
    const DATE today = even_day(current_date);
    STAFF& p = passed_by_player(today);
    const DATE next = today.add_days(3);
    STAFF_CONTRACT terms = *contracts().get_contract(&p);
    terms.end_date = next.add_days(c.end_after_next);
    ASSERT_TRUE(contracts().sign_contract(terms, JOB_PLAYER));
    p.value = 1;
    evening(next);
    EXPECT_EQ(contracted_passed_by(contracts()), c.passed ? 1 : 0);
    if (c.passed) {
      EXPECT_EQ(p.value, contracts().get_player_value(&p, &world_.club(0), 0, -1, 0));
    }
    EXPECT_EQ(contracts().get_contract(&p)->is_rolling(), c.end_after_next == 0);
    EXPECT_EQ(contracts().index_mismatches, 0);
    contracts().release_contract(&p);
  }
}

// A club job written behind the index's back: the check mode reports it and looks at him in full
// (a coach is valued every Evening); without it he would have been passed by.
TEST_F(EveningIndexTest, TheCheckModeFindsAChangeMadeBehindTheIndex) {
  const DATE today = even_day(current_date);
  STAFF& p = passed_by_player(today);
  p.club_job = JOB_COACH;
  p.value = 1;
  test::take_message_boxes();
  evening(today.add_days(4));
  EXPECT_EQ(contracts().index_mismatches, 1);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  EXPECT_EQ(p.value, contracts().get_player_value(&p, &world_.club(0), 0, -1, 0));
}

// A club's manager changed during an odd Evening by a writer that tells the pass nothing (here
// whoever is told of a contract turning rolling): the check mode finds at the walk's end both what
// the pass keeps of the club gone stale, whether a human runs it and its manager as the values read
// him, though nobody walked after the change plays for it.
TEST_F(EveningIndexTest, TheCheckModeFindsAClubsManagerChangedUnseenDuringTheWalk) {
  DATE day = current_date.add_days(3);
  if (day.day % 2 == 0) day = day.add_days(1);
  give(20, 0, current_date.subtract_days(300), day);
  contracts().check_index = true;
  evening(day.subtract_days(2));
  static CLUB* club;
  static STAFF* human;
  club = &world_.club(1);
  human = &world_.human_manager(0);
  ASSERT_NE(club->manager, human);
  const auto kept = game_services.staff_contract_changed;
  game_services.staff_contract_changed = [](int32_t) { club->manager = human; };
  test::take_message_boxes();
  evening(day);
  game_services.staff_contract_changed = kept;
  EXPECT_TRUE(contracts().get_contract(&world_.person(20))->is_rolling());
  EXPECT_EQ(contracts().index_mismatches, 2);
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
}

// Someone without a contract and worth nothing is passed by; a contract signed wakes him (filed
// as a player from then on), and a value written behind the index's back is found and put back to
// nothing by the full look.
TEST_F(EveningIndexTest, NobodysEveningIsPassedByUntilHeHasAContractOrAValue) {
  const DATE today = even_day(current_date);
  STAFF& p = world_.person(20);
  STAFF& q = world_.person(21);
  ASSERT_EQ(contracts().get_contract(&p), nullptr);
  p.value = 0;
  q.value = 0;
  contracts().check_index = true;
  evening(today);
  evening(today.add_days(1));
  const int nobody = contracts().passed_by_without_contract;
  EXPECT_GT(nobody, 1);
  EXPECT_EQ(contracts().passed_by, nobody);
  give(20, 0, today.subtract_days(300), today.add_days(900));
  q.value = 700;
  test::take_message_boxes();
  evening(today.add_days(2));
  EXPECT_EQ(contracts().passed_by_without_contract, nobody - 2);
  EXPECT_EQ(contracts().index_mismatches, 1) << "the value written unseen";
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  EXPECT_EQ(q.value, 0);
  evening(today.add_days(3));
  EXPECT_EQ(contracted_passed_by(contracts()), 1);
  EXPECT_EQ(contracts().passed_by_without_contract, nobody - 1);
}

// The day a long contract's protected period ends (two years for a man of 28 or more at its
// start) he is looked at in full, when a computer club may renew.
TEST_F(ContractTest, TheEndOfTheProtectedPeriodWakesHim) {
  STAFF& p = world_.person(20);
  const DATE start = transfer_system_change.add_days(20);
  give(20, 0, start, start.add_days(3 * 365));
  p.birth_date = DATE::from_day_of_year(10, start.year - 30);
  const DATE anniversary = DATE::from_day_of_year(start.day, start.year + 2);
  evening(anniversary.subtract_days(2));
  evening(anniversary.subtract_days(1));
  EXPECT_EQ(contracted_passed_by(contracts()), 1);
  evening(anniversary);
  EXPECT_EQ(contracted_passed_by(contracts()), 0);
  evening(anniversary.add_days(1));
  EXPECT_EQ(contracted_passed_by(contracts()), 1);
}

// Players running down their contracts who cannot decide to leave (one past 30, one with no
// grievance) are looked at only on their renewal marks and on the end day, where the contracts
// turn rolling; one with a grievance is looked at every Evening, and a grievance given on the way
// (through the people's writer) has the next Evening look at the calm one in full. A coach running
// his contract down is looked at on the same days as those who cannot leave. The check mode
// finds nothing amiss. (After the transfer-system change, whose own renewing Evenings look at them
// too.)
TEST_F(ContractTest, RunningDownPlayersWhoCannotLeaveAreLookedAtOnTheirMarksOnly) {
  const DATE today = even_day(transfer_system_change.add_days(30));
  const DATE end = today.add_days(100);
  const DATE upset = end.subtract_days(50);
  struct PLAYER_CASE {
    int person;
    int age;
    bool grievance;
  };
  for (const PLAYER_CASE& c : {PLAYER_CASE{20, 32, true}, PLAYER_CASE{21, 24, false}, PLAYER_CASE{22, 24, true}}) {
    STAFF& p = world_.person(c.person);
    STAFF_CONTRACT& contract = give(c.person, 0, today.subtract_days(300), end);
    p.age = static_cast<int16_t>(c.age);
    p.loyalty = 5;
    if (c.grievance) contract_add_grievance(&contract, 0x10);
  }
  give(23, 0, today.subtract_days(300), end, JOB_COACH);
  contracts().check_index = true;
  evening(today);
  std::vector<int> marks, passed_after_upset;
  for (DATE d = today.add_days(1); !(end < d); d = d.add_days(1)) {
    if (d == upset) contract_add_grievance(contracts().get_contract(&world_.person(21)), 0x10);
    evening(d);
    const int passed = contracted_passed_by(contracts());
    if (passed == 0) marks.push_back(end.days_since(d));
    else if (d < upset) EXPECT_EQ(passed, 3);
    else if (upset < d) passed_after_upset.push_back(passed);
  }
  EXPECT_EQ(marks, (std::vector<int>{91, 60, 30, 7, 0}));
  EXPECT_EQ(passed_after_upset, std::vector<int>(passed_after_upset.size(), 2));
  EXPECT_TRUE(contracts().get_contract(&world_.person(20))->is_rolling());
  EXPECT_EQ(contracts().index_mismatches, 0);
}

// Rolling contracts ten days past their end: one without a grievance is passed by (looked at only
// on the day he may go, 32 days past the end, and valued on odd days as the full look would value
// him), one with a grievance is passed by until that day and looked at every Evening after it, one
// leaving is looked at every Evening. The check mode finds nothing amiss.
TEST_F(ContractTest, RollingContractsArePassedByUntilThePersonMayGo) {
  const DATE today = even_day(transfer_system_change.add_days(30));
  const DATE end = today.subtract_days(10);
  for (const int p : {20, 21, 22}) give(p, 0, end.subtract_days(700), end).set_type(CONTRACT_ROLLING);
  contract_add_grievance(contracts().get_contract(&world_.person(21)), 0x10);
  contracts().get_contract(&world_.person(22))->leaving = 1;
  contracts().check_index = true;
  evening(today);
  const DATE may_go = end.add_days(32);
  STAFF& calm = world_.person(20);
  for (DATE d = today.add_days(1); d < may_go.add_days(6); d = d.add_days(1)) {
    calm.value = 1;
    evening(d);
    const int expected = d < may_go ? 2 : d == may_go ? 0 : 1;
    EXPECT_EQ(contracted_passed_by(contracts()), expected) << d.days_since(end) << " days past the end";
    if (d.day % 2 == 1 && d != may_go) {
      EXPECT_EQ(calm.value, contracts().get_player_value(&calm, &world_.club(0), 0, -1, 0));
    }
  }
  EXPECT_EQ(contracts().index_mismatches, 0);
}

// Two running-down players the index passes by between their renewal marks, one holding the
// market's mark of an agreed future transfer whose offer is gone: an Evening between the marks
// asks after his move and the market forgets the mark; the other's Evening leaves the market as
// it was. The check mode finds nothing amiss.
TEST_F(ContractTest, AStaleFutureTransferMarkIsForgottenBetweenTheRenewalMarks) {
  TRANSFER_MANAGER market;
  TRANSFER_MANAGER* const kept_market = current_transfer_manager;
  const auto kept_question = game_services.has_agreed_future_transfer;
  current_transfer_manager = &market;
  game_services.has_agreed_future_transfer = [](const STAFF* p) {
    return current_transfer_manager->has_agreed_future_transfer(p, nullptr);
  };
  const DATE today = even_day(transfer_system_change.add_days(30));
  for (const int p : {20, 21}) {
    give(p, 0, today.subtract_days(300), today.add_days(100));
    world_.person(p).age = 32;
  }
  contracts().check_index = true;
  evening(today);
  evening(today.add_days(1));
  ASSERT_EQ(contracted_passed_by(contracts()), 2);
  market.set_future_transfer_mark(20, true);
  evening(today.add_days(2));
  EXPECT_EQ(contracted_passed_by(contracts()), 2);
  EXPECT_FALSE(market.future_transfer_marked(20));
  EXPECT_FALSE(market.future_transfer_marked(21));
  EXPECT_EQ(contracts().index_mismatches, 0);
  game_services.has_agreed_future_transfer = kept_question;
  current_transfer_manager = kept_market;
}

// Three people the index passes by from an odd Evening on: a player between his contract's marks
// (20), a player of 32 running his contract down between its renewal marks (21) and someone
// without a contract (22); a market of the test's own answers whether a future transfer was agreed.
class EvenEveningTest : public ContractTest {
 protected:
  EvenEveningTest() : kept_market_(current_transfer_manager), kept_question_(game_services.has_agreed_future_transfer) {
    current_transfer_manager = &market_;
    game_services.has_agreed_future_transfer = [](const STAFF* p) {
      return current_transfer_manager->has_agreed_future_transfer(p, nullptr);
    };
  }
  ~EvenEveningTest() override {
    game_services.has_agreed_future_transfer = kept_question_;
    current_transfer_manager = kept_market_;
  }
  // A fresh manager with the three filed by the Evenings of `today` (even) and the day after.
  void file_three(const DATE& today, bool check) {
    renew();
    for (const int p : {20, 21, 22}) db_staff_runtime[p].main_contract = db_staff_runtime[p].loan_contract = -1;
    give(20, 0, today.subtract_days(300), today.add_days(900));
    give(21, 0, today.subtract_days(300), today.add_days(100));
    world_.person(21).age = 32;
    world_.person(22).value = 0;
    market_.set_future_transfer_mark(21, false);
    contracts().check_index = check;
    evening(today);
    evening(today.add_days(1));
    ASSERT_EQ(contracted_passed_by(contracts()), 2);
  }
  TRANSFER_MANAGER market_;
  TRANSFER_MANAGER* const kept_market_;
  bool (*const kept_question_)(const STAFF*);
};

// The even Evening after an odd one reaches, of those the odd one passed by, each with something
// due that Evening, however it came: a writer between the Evenings (a contract signed to end that
// day, one given to someone without), a club the computer no longer runs, a future transfer marked
// for a player running his contract down. Walking only the odd Evening's list it does what a walk
// of everyone does (the check mode walks everyone, and finds no one off the list due).
TEST_F(EvenEveningTest, TheEvenEveningReachesEveryoneWithSomethingDue) {
  enum WRITE { NOTHING, SIGNED_TO_END_THAT_DAY, GIVEN_A_CONTRACT, HUMAN_TAKES_THE_CLUB, FUTURE_TRANSFER_MARKED };
  const struct CASE {
    WRITE write;
    int passed;         // contracted people the even Evening passes by
    int nobody_change;  // in those without a contract it passes by
    bool rolling;       // 20's contract turned rolling
  } cases[] = {{NOTHING, 2, 0, false},
               {SIGNED_TO_END_THAT_DAY, 1, 0, true},
               {GIVEN_A_CONTRACT, 3, -1, false},
               {HUMAN_TAKES_THE_CLUB, 0, 0, false},
               {FUTURE_TRANSFER_MARKED, 2, 0, false}};
  const DATE today = even_day(current_date);
  const DATE even = today.add_days(2);
  CLUB& club = world_.club(0);
  STAFF* const manager = club.manager;
  for (const bool check : {false, true}) {
    for (const CASE& c : cases) {
      SCOPED_TRACE(testing::Message() << "case " << c.write << ", check mode " << check);
      file_three(today, check);
      const int nobody = contracts().passed_by_without_contract;
      if (c.write == SIGNED_TO_END_THAT_DAY) {
        STAFF_CONTRACT terms = *contracts().get_contract(&world_.person(20));
        terms.end_date = even;
        ASSERT_TRUE(contracts().sign_contract(terms, JOB_PLAYER));
      }
      if (c.write == GIVEN_A_CONTRACT) give(22, 1, today.subtract_days(10), today.add_days(900));
      if (c.write == HUMAN_TAKES_THE_CLUB) world_.human_manager_at(0, 0);
      if (c.write == FUTURE_TRANSFER_MARKED) market_.set_future_transfer_mark(21, true);
      evening(even);
      EXPECT_EQ(contracted_passed_by(contracts()), c.passed);
      EXPECT_EQ(contracts().passed_by_without_contract, nobody + c.nobody_change);
      EXPECT_EQ(contracts().get_contract(&world_.person(20))->is_rolling(), c.rolling);
      EXPECT_FALSE(market_.future_transfer_marked(21)) << "asked after, and forgotten";
      EXPECT_EQ(contracts().index_mismatches, 0);
      club.manager = manager;
    }
  }
}

// A player running his contract down between its renewal marks (21) who holds the market's mark
// of a future transfer as the odd Evening leaves him, his move still agreed then, is on the even
// Evening's list: his move gone by then with the mark left behind, the even Evening asks after it
// and the market forgets the mark. The check mode finds no one off the list due.
TEST_F(EvenEveningTest, AMarkHeldAsTheOddEveningLeavesHimKeepsHimOnTheList) {
  static bool agreed;
  game_services.has_agreed_future_transfer = [](const STAFF* p) {
    return agreed || current_transfer_manager->has_agreed_future_transfer(p, nullptr);
  };
  const DATE today = even_day(current_date);
  for (const bool check : {false, true}) {
    SCOPED_TRACE(testing::Message() << "check mode " << check);
    agreed = false;
    file_three(today, check);
    evening(today.add_days(2));
    market_.set_future_transfer_mark(21, true);
    agreed = true;
    evening(today.add_days(3));
    ASSERT_TRUE(market_.future_transfer_marked(21)) << "his move still agreed on the odd Evening";
    agreed = false;
    evening(today.add_days(4));
    EXPECT_EQ(contracted_passed_by(contracts()), 2);
    EXPECT_FALSE(market_.future_transfer_marked(21)) << "asked after on the even Evening, and forgotten";
    EXPECT_EQ(contracts().index_mismatches, 0);
  }
}

// The run-in's Evening, the game not yet running.
void run_in_evening(CONTRACT_MANAGER& m, const DATE& date) {
  current_date = date;
  game_running = 0;
  m.process_time_slot(date, 0, 1);
  m.process_time_slot(date, 2, 1);
}

// The run-in passes by everyone but those whose main contract ends that day, which turn rolling
// then: one given, one moved nearer by a signing (which tells the manager) and one moved behind
// the index's back, which the check mode finds (and looks at in full, so it still turns rolling).
// The game's first Evening looks at everyone in full; the next passes the quiet player by again.
TEST_F(ContractTest, TheRunInLooksOnlyAtTheContractsEndingThatDay) {
  const DATE today = even_day(current_date);
  give(20, 0, today.subtract_days(300), today.add_days(3));
  give(21, 0, today.subtract_days(300), today.add_days(900));
  give(22, 0, today.subtract_days(300), today.add_days(900));
  give(23, 0, today.subtract_days(300), today.add_days(900));
  contracts().check_index = true;
  run_in_evening(contracts(), today);
  STAFF_CONTRACT terms = *contracts().get_contract(&world_.person(22));
  terms.end_date = today.add_days(5);
  ASSERT_TRUE(contracts().sign_contract(terms, JOB_PLAYER));
  contracts().get_contract(&world_.person(23))->end_date = today.add_days(6);
  test::take_message_boxes();
  const auto rolling = [this](int p) { return contracts().get_contract(&world_.person(p))->is_rolling(); };
  std::vector<int> rolled_on(4, -1);
  for (int day = 1; day <= 7; ++day) {
    run_in_evening(contracts(), today.add_days(day));
    for (int p = 20; p <= 23; ++p)
      if (rolled_on[static_cast<size_t>(p - 20)] < 0 && rolling(p)) rolled_on[static_cast<size_t>(p - 20)] = day;
  }
  EXPECT_EQ(rolled_on, (std::vector<int>{3, -1, 5, 6}));
  EXPECT_EQ(contracts().index_mismatches, 1) << "the end moved unseen";
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  const int nobody_in_run_in = contracts().passed_by_without_contract;
  EXPECT_EQ(contracts().passed_by, nobody_in_run_in + 4) << "all four passed by on a quiet run-in day";
  evening(today.add_days(8));
  EXPECT_EQ(contracts().passed_by, 0) << "the game's first Evening looks at everyone";
  evening(today.add_days(9));
  EXPECT_GE(contracted_passed_by(contracts()), 1);
  EXPECT_EQ(contracts().index_mismatches, 1);
}

// Past the run-in's first Evening, which files everyone, each Evening reaches only those the
// index holds for the day: a contract turns rolling on its end day alone, one whose end a signing
// moves (nearer, further or out of the run-in) on its new day, and those ending the same day in
// staff order. The people passed by are counted as a walk through everyone counts them. The check
// mode (a walk through everyone that also finds each person it looks at held by the index for the
// day) does the same and finds nothing amiss.
class RunInIndexTest : public ContractTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RunInIndexTest, EachContractIsReachedOnItsEndDay) {
  struct CASE {
    int person;
    int end;       // days from the first Evening
    int moved_to;  // the end a signing gives after the first Evening (0: none)
    int rolls_on;  // -1: not within the run-in's days
  };
  const CASE cases[] = {{20, 3, 0, 3},   {21, 900, 5, 5}, {22, 4, 6, 6}, {23, 6, 0, 6},
                        {24, 2, 900, -1}, {25, 6, 0, 6},   {26, 1, 0, 1}, {27, 2, 0, 2}};
  const DATE today = even_day(current_date);
  for (const CASE& c : cases) give(c.person, 0, today.subtract_days(300), today.add_days(c.end));
  run_in_evening(contracts(), today);
  contracts().check_index = GetParam();
  for (const CASE& c : cases) {
    if (c.moved_to == 0) continue;
    STAFF_CONTRACT terms = *contracts().get_contract(&world_.person(c.person));
    terms.end_date = today.add_days(c.moved_to);
    ASSERT_TRUE(contracts().sign_contract(terms, JOB_PLAYER));
  }
  test::take_message_boxes();
  static std::vector<int32_t> told;
  const auto kept = game_services.staff_contract_changed;
  game_services.staff_contract_changed = [](int32_t id) { told.push_back(id); };
  const auto rolling = [this](int p) { return contracts().get_contract(&world_.person(p))->is_rolling(); };
  std::vector<int> rolled_on(std::size(cases), -1);
  std::vector<int32_t> told_on_six;
  for (int day = 1; day <= 8; ++day) {
    told.clear();
    run_in_evening(contracts(), today.add_days(day));
    if (day == 6) told_on_six = told;
    for (size_t k = 0; k < std::size(cases); ++k)
      if (rolled_on[k] < 0 && rolling(cases[k].person)) rolled_on[k] = day;
  }
  game_services.staff_contract_changed = kept;
  for (size_t k = 0; k < std::size(cases); ++k) EXPECT_EQ(rolled_on[k], cases[k].rolls_on) << "person " << cases[k].person;
  EXPECT_EQ(told_on_six, (std::vector<int32_t>{22, 23, 25})) << "the day's contracts in staff order";
  EXPECT_EQ(contracts().index_mismatches, 0);
  EXPECT_TRUE(test::take_message_boxes().empty());
  const int nobody = contracts().passed_by_without_contract;
  EXPECT_EQ(contracts().passed_by, nobody + static_cast<int>(std::size(cases))) << "all passed by on a quiet day";
  EXPECT_EQ(nobody, db_staff_count - static_cast<int>(std::size(cases)));
}

INSTANTIATE_TEST_SUITE_P(CheckMode, RunInIndexTest, ::testing::Bool());

// A contract turning rolling at its end is told to the contract's watchers, as every contract
// writer's change is (an open market window then reads his record again).
TEST_F(ContractTest, AContractTurningRollingAtItsEndIsToldToItsWatchers) {
  const DATE today = even_day(current_date);
  give(20, 0, today.subtract_days(300), today.add_days(2));
  evening(today);
  evening(today.add_days(1));
  static std::vector<int32_t> told;
  told.clear();
  const auto kept = game_services.staff_contract_changed;
  game_services.staff_contract_changed = [](int32_t id) { told.push_back(id); };
  evening(today.add_days(2));
  game_services.staff_contract_changed = kept;
  EXPECT_TRUE(contracts().get_contract(&world_.person(20))->is_rolling());
  EXPECT_NE(std::find(told.begin(), told.end(), 20), told.end());
}

}  // namespace
