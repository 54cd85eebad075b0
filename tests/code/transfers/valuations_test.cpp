// How much a club wants a person and what he would cost, on the small world with contracts: the
// hard refusals, the own club holding on to a man near the end of his contract, a free agent's
// start, a recent arrival, the fee's age and market caps, a loan entry, the budget cap, and the
// staff refusals, and a staff rating with the wanting club's figures kept and a fee estimate with
// its judges kept.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "code/club/finance_manager.h"
#include "code/contracts/manager.h"
#include "code/database/attributes.h"
#include "code/database/db_people_records.h"
#include "code/database/game_services.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/database/staff_runtime.h"
#include "code/database/nationality.h"
#include "code/transfers/club_judges.h"
#include "code/transfers/market_services.h"
#include "code/transfers/shortlists.h"
#include "code/transfers/staff_appeal.h"
#include "framework/game_entry.h"
#include "tests/code/contracts/contract_world.h"
#include "tests/code/transfers/market_world.h"

namespace {

class ValuationTest : public test::ContractTest {
 protected:
  ValuationTest() {
    for (int c = 0; c < 8; ++c) world_.club(c).reputation = 5000;
  }
  // A strong player of person p at club 1: every rating and attribute 15, the positions natural.
  STAFF& strong(int p, int age) {
    STAFF& s = world_.make_player(world_.person(p), 170, 6000);
    PLAYER& pl = *s.player;
    uint8_t* first = &pl.goalkeeper;
    for (uint8_t* b = first; b <= &pl.morale; ++b) *b = 15;
    pl.attacker = pl.defender = pl.centre = 20;
    pl.goalkeeper = 1;
    pl.current_ability = pl.potential_ability = 170;
    pl.home_reputation = pl.current_reputation = pl.world_reputation = 6000;
    s.age = static_cast<int16_t>(age);
    give(p, 1, current_date.subtract_days(400), current_date.add_days(700));
    return s;
  }
  SHORTLIST_ENTRY entry(int16_t positions, int role) {
    SHORTLIST_ENTRY e;
    e.positions = positions;
    e.need_value = 60000;
    e.set_role(role);
    return e;
  }
  int32_t fee(const STAFF& p, int club, const SHORTLIST_ENTRY& e, int32_t* rating = nullptr) {
    return lists_.estimate_fee(&world_.club(club), &p, e, rating, -1, false);
  }
  // A judge's judging of both kinds set to the 1-20 rating j (an intrinsic value that converts to it).
  static void judge_at(STAFF& judge, int j) {
    int8_t value = -128;
    while (value < 127 && attribute_from_intrinsic(judge.non_player, value) < j) ++value;
    judge.non_player->judging_ability = judge.non_player->judging_potential = value;
    ASSERT_EQ(attribute_from_intrinsic(judge.non_player, value), j);
  }
  SHORTLIST_MANAGER lists_;
};

TEST_F(ValuationTest, HardRefusalsRateZero) {
  const DATE today = current_date;
  STAFF& p = world_.make_player(world_.person(3), 100, 3000);
  p.age = 25;
  EXPECT_GT(lists_.rate_player(&p, &world_.club(0), 0, 0, 3, nullptr), 0) << "the control case";
  struct CASE {
    const char* what;
    void (*spoil)(STAFF&, CLUB&);
  } cases[] = {
      {"no playing record", [](STAFF& s, CLUB&) { s.player = nullptr; }},
      {"a club without a nation", [](STAFF&, CLUB& c) { c.nation = nullptr; }},
      {"a person without a nation", [](STAFF& s, CLUB&) { s.nation = nullptr; }},
      {"his retirement announced", [](STAFF& s, CLUB&) { db_staff_runtime[s.id].level_flags |= 0x10; }},
      {"a 15-year-old foreigner", [](STAFF& s, CLUB& c) { s.age = 15; c.nation = &db_nations[1]; }},
  };
  for (const CASE& c : cases) {
    STAFF copy = p;
    CLUB club = world_.club(0);
    const uint8_t flags = db_staff_runtime[p.id].level_flags;
    c.spoil(p, club);
    EXPECT_EQ(lists_.rate_player(&p, &club, 0, 0, 3, nullptr), 0) << c.what;
    p = copy;
    db_staff_runtime[p.id].level_flags = flags;
  }
  (void)today;
}

// A rating asked with its wage check gives beside it what it comes to without the check: the
// rating asked without one, for a free agent, a player of another club, one of the club's own near
// his contract's end and a hard refusal, in each role and for a loan as well; the answer itself is
// the one asked alone.
TEST_F(ValuationTest, ARatingWithItsWageCheckGivesTheRatingWithoutIt) {
  const DATE today = current_date;
  STAFF& free_agent = world_.make_player(world_.person(5), 100, 3000);
  free_agent.age = 26;
  free_agent.club_joined = today.subtract_days(300);
  STAFF& elsewhere = strong(7, 25);
  elsewhere.club_joined = today.subtract_days(400);
  give(3, 0, today.subtract_days(400), today.add_days(10));
  STAFF& refused = world_.make_player(world_.person(4), 100, 3000);
  refused.nation = nullptr;
  struct CASE {
    const char* who;
    STAFF* person;
  };
  const CASE cases[] = {{"a free agent", &free_agent}, {"at another club", &elsewhere},
                        {"his own near the end", &world_.person(3)}, {"refused", &refused}};
  bool some_checked = false;
  for (const CASE& c : cases) {
    for (int role = 1; role <= 6; ++role) {
      for (int loan : {0, 1}) {
        SCOPED_TRACE(testing::Message() << c.who << ", role " << role << (loan ? ", a loan" : ""));
        double unchecked = -1;
        const double checked = lists_.rate_player(c.person, &world_.club(0), 1, loan, role, nullptr, nullptr, &unchecked);
        EXPECT_EQ(checked, lists_.rate_player(c.person, &world_.club(0), 1, loan, role, nullptr));
        EXPECT_EQ(unchecked, lists_.rate_player(c.person, &world_.club(0), 0, loan, role, nullptr));
        some_checked = some_checked || checked != unchecked;
      }
    }
  }
  EXPECT_TRUE(some_checked) << "a wage check that changes a rating";
}

TEST_F(ValuationTest, TheOwnClubHoldsOnToAManNearTheEndOfHisContract) {
  const DATE today = current_date;
  STAFF_CONTRACT& k = give(3, 0, today.subtract_days(400), today.add_days(10));
  EXPECT_EQ(lists_.rate_player(&world_.person(3), &world_.club(0), 0, 0, 2, nullptr), 3.5);
  // Further from its end, a grievance other than 2 is a refusal; 2 leaves him at the start value.
  k.end_date = today.add_days(700);
  k.grievances = 0x4;
  EXPECT_EQ(lists_.rate_player(&world_.person(3), &world_.club(0), 0, 0, 2, nullptr), 0);
  k.grievances = 0x2;
  EXPECT_EQ(lists_.rate_player(&world_.person(3), &world_.club(0), 0, 0, 2, nullptr), 3.5);
}

TEST_F(ValuationTest, AFreeAgentsStartGrowsWithTheSquareOfHisDaysWithoutAClub) {
  STAFF& p = world_.make_player(world_.person(5), 100, 3000);
  p.age = 26;
  double rated[3];
  const int days[3] = {50, 104, 300};
  for (int i = 0; i < 3; ++i) {
    p.club_joined = current_date.subtract_days(static_cast<int16_t>(days[i]));
    // A backup's role: the move's factor then does not depend on the ratio reached so far.
    rated[i] = lists_.rate_player(&p, &world_.club(0), 0, 0, 4, nullptr);
  }
  ASSERT_GT(rated[1], 0);
  EXPECT_NEAR(rated[2] / rated[1], 1.0, 1e-12) << "after 104 days the start stays at 14.75";
  EXPECT_NEAR(rated[0] / rated[1], (2.75 + 50.0 * 50 / 900) / 14.75, 1e-9);
}

TEST_F(ValuationTest, ARecentArrivalIsNotWantedElsewhere) {
  const DATE today = current_date;
  give(4, 1, today.subtract_days(100), today.add_days(700));
  EXPECT_EQ(lists_.rate_player(&world_.person(4), &world_.club(0), 0, 0, 2, nullptr), 0) << "100 < 15 x 8 days";
  give(6, 1, today.subtract_days(130), today.add_days(700));
  world_.person(6).club_joined = today.subtract_days(130);
  EXPECT_GT(lists_.rate_player(&world_.person(6), &world_.club(0), 0, 0, 2, nullptr), 0);
}

TEST_F(ValuationTest, AgeCapsBoundTheFee) {
  STAFF& forward = strong(7, 25);
  const int32_t young = fee(forward, 0, entry(64, 2));
  ASSERT_GT(young, 500000) << "a fee the caps can bite on";
  forward.age = 36;
  const int32_t old = fee(forward, 0, entry(64, 2));
  EXPECT_GT(old, 0);
  EXPECT_LE(old, 500000);
  STAFF& defender = strong(8, 28);
  EXPECT_LE(fee(defender, 0, entry(4, 2)), 9000000);
}

TEST_F(ValuationTest, FranceAndPortugalPayLess) {
  using namespace named_index;
  STAFF& p = strong(9, 25);
  const int32_t plain = fee(p, 1, entry(64, 2));
  ASSERT_GT(plain, 0);
  {
    test::ScopedNamedIndex france(FRANCE, 1);
    EXPECT_NEAR(fee(p, 1, entry(64, 2)), 0.8 * plain, 1.0);
  }
  test::ScopedNamedIndex portugal(PORTUGAL, 1);
  EXPECT_LE(fee(p, 1, entry(64, 2)), 0.9 * plain);
}

TEST_F(ValuationTest, ALoanEntryCostsNothingAndTheBudgetCapsTheFee) {
  STAFF& p = strong(10, 25);
  SHORTLIST_ENTRY e = entry(64, 2);
  int32_t rating = 0;
  const int32_t full = fee(p, 0, e, &rating);
  ASSERT_GT(full, 1000);
  EXPECT_GT(rating, 0);
  e.budget = 1000;
  EXPECT_EQ(lists_.estimate_fee(&world_.club(0), &p, e, nullptr, -1, true), 1000);
  e.budget = 0;
  EXPECT_EQ(lists_.estimate_fee(&world_.club(0), &p, e, nullptr, -1, true), 1) << "a budget counts as at least 1";
  e.flags |= 0x01;
  EXPECT_EQ(fee(p, 0, e), 0);
  EXPECT_EQ(fee(p, 0, e, nullptr), 0);
  EXPECT_EQ(lists_.estimate_fee(&world_.club(0), &p, e, nullptr, rating + 20000, false), 0) << "far below the reference";
}

TEST_F(ValuationTest, PunditsNationalManagersAndHumanManagersAreNotRatedForStaffJobs) {
  STAFF& p = world_.make_non_player(world_.person(12));
  p.non_player->current_reputation = 2000;
  p.age = 40;
  p.club_joined = current_date.subtract_days(400);
  const double control = lists_.rate_staff(&p, &world_.club(0), 0, JOB_COACH, nullptr);
  EXPECT_GT(control, 0) << "an unemployed coach";
  p.club_job = JOB_PUNDIT;
  EXPECT_EQ(lists_.rate_staff(&p, &world_.club(0), 0, JOB_COACH, nullptr), 0);
  p.club_job = JOB_NONE;
  p.national_side = &world_.national_side(1);
  p.national_job = JOB_MANAGER;
  EXPECT_EQ(lists_.rate_staff(&p, &world_.club(0), 0, JOB_COACH, nullptr), 0);
  STAFF& human = world_.make_non_player(world_.human_manager(0));
  EXPECT_EQ(lists_.rate_staff(&human, &world_.club(0), 0, JOB_COACH, nullptr), 0);
  world_.person(13).player = nullptr;
  EXPECT_EQ(lists_.rate_staff(&world_.person(13), &world_.club(0), 0, JOB_COACH, nullptr), 0) << "no non-playing record";
}

// A caller rating people for staff jobs with the wanting club's figures kept from one call to the
// next gets the plain calls' answers as the club and the job change between the calls: the figures
// kept for one club (or for a manager's job) are not used for another.
TEST_F(ValuationTest, AStaffRatingWithTheClubsFiguresKeptAnswersAsThePlainCallsDo) {
  world_.club(2).reputation = 8000;
  world_.club(3).reputation = 3000;
  world_.club(3).professional_status = 3;
  STAFF& manager = world_.make_non_player(world_.person(0));
  NON_PLAYER& seen = *manager.non_player;
  seen.current_reputation = seen.home_reputation = seen.world_reputation = 6000;
  world_.club(2).manager = &manager;
  // The board adjusts the manager's term for any job but a manager's.
  market_services.board_values = [](const CLUB*, int16_t* values) {
    values[0] = 9000, values[1] = 7000, values[2] = 0;
    return true;
  };
  for (const int id : {20, 21, 22}) {
    STAFF& p = world_.make_non_player(world_.person(id));
    p.age = 45;
    p.ambition = p.professionalism = 12;
    p.club_joined = current_date.subtract_days(2000);
    p.non_player->current_reputation = p.non_player->home_reputation = static_cast<int16_t>(1000 * (id - 18));
  }
  world_.person(22).club = &world_.club(4);
  world_.person(22).club_job = JOB_COACH;
  struct CASE {
    int person, club, job;
  };
  const CASE cases[] = {{20, 0, JOB_COACH}, {21, 0, JOB_COACH},   {20, 2, JOB_MANAGER}, {20, 2, JOB_COACH},
                        {22, 2, JOB_SCOUT}, {22, 2, JOB_MANAGER}, {22, 3, JOB_SCOUT},   {21, 0, JOB_SCOUT},
                        {21, 2, JOB_SCOUT}};
  auto plain = [&](const CASE& c) {
    return lists_.rate_staff(&world_.person(c.person), &world_.club(c.club), 0, c.job, nullptr);
  };
  CLUB_APPEAL kept;
  for (const CASE& c : cases) {
    const double rated = lists_.rate_staff(&world_.person(c.person), &world_.club(c.club), 0, c.job, nullptr, kept);
    EXPECT_GT(rated, 0) << "person " << c.person << " at club " << c.club << " for job " << c.job;
    EXPECT_EQ(rated, plain(c)) << "person " << c.person << " at club " << c.club << " for job " << c.job;
  }
  EXPECT_NE(plain(cases[0]), plain(cases[3])) << "the clubs' figures part the answers";
  EXPECT_NE(plain(cases[7]), plain(cases[8])) << "the clubs' figures part the answers";
}

// In a window a staff member's rating takes his own club's figures as kept for it, and after each
// change of what they read that a window may see (the club's reputation and crowd, its balance as
// fees move it, its manager and his standing) it is the rating afresh, as a manager outside any
// window gives it.
TEST_F(ValuationTest, AWindowsOwnClubFiguresHoldOnlyWhileWhatTheyReadHolds) {
  CLUB& home = world_.club(4);
  CLUB_COMP* const division = home.division;
  static CLUB_COMP league{};
  league.reputation = 10;
  home.division = &league;
  home.reputation = 8000;  // a large club in a league, whose crowd counts
  STAFF& coach = world_.make_non_player(world_.person(23));
  coach.age = 45;
  coach.ambition = coach.professionalism = 12;
  coach.club_joined = current_date.subtract_days(2000);
  coach.non_player->current_reputation = coach.non_player->home_reputation = 4000;
  coach.club = &home;
  coach.club_job = JOB_COACH;
  STAFF& boss = world_.make_non_player(world_.person(24));
  boss.non_player->current_reputation = 3000;
  STAFF& other = world_.make_non_player(world_.person(25));
  other.non_player->current_reputation = 9000;
  home.manager = &boss;
  FINANCE_MANAGER money(nullptr);
  current_finance_manager = &money;
  CLUB_FINANCE& account = *money.get_club_finance(&home);
  account.balance = 0;
  struct CASE {
    const char* what;
    void (*change)(CLUB& home, STAFF& other);
  };
  const CASE cases[] = {
      {"its reputation", [](CLUB& h, STAFF&) { h.reputation = 9500; }},
      {"its crowd", [](CLUB& h, STAFF&) { h.attendance = 60000; }},
      {"its manager", [](CLUB& h, STAFF& o) { h.manager = &o; }},
      {"its manager's standing", [](CLUB& h, STAFF&) { h.manager->non_player->current_reputation = 8000; }},
      {"its balance", [](CLUB& h, STAFF&) { current_finance_manager->get_club_finance(&h)->balance = -50000000; }},
  };
  const CLUB& wanting = world_.club(2);
  SHORTLIST_MANAGER fresh;
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    const CLUB saved = home;
    lists_.open_market_window();
    const double before = lists_.rate_staff(&coach, &wanting, 0, JOB_COACH, nullptr);
    EXPECT_EQ(lists_.rate_staff(&coach, &wanting, 0, JOB_COACH, nullptr), before);
    c.change(home, other);
    const double now = fresh.rate_staff(&coach, &wanting, 0, JOB_COACH, nullptr);
    EXPECT_NE(now, before) << "the change moves the rating";
    EXPECT_EQ(lists_.rate_staff(&coach, &wanting, 0, JOB_COACH, nullptr), now);
    lists_.close_market_window();
    home = saved;
    boss.non_player->current_reputation = 3000;
    account.balance = 0;
  }
  current_finance_manager = nullptr;
  home.manager = nullptr;
  home.division = division;
}

// A fee estimate with the club's manager and scouts kept as a search keeps them answers as the plain
// one, for players each of them sees with another tie, and asks the records of a judge who is no
// longer the one kept (the club's manager or a scout changed since); so does one at a club a human
// controls.
TEST_F(ValuationTest, AFeeEstimateWithTheClubsJudgesKeptAnswersAsThePlainCallDoes) {
  CLUB& club = world_.club(0);  // in nation 0, as the clubs 4 (nation 0), 1 and 5 (nation 1) and 2 (nation 2)
  STAFF* judges[] = {&world_.make_non_player(world_.person(40)), &world_.make_non_player(world_.person(41)),
                     &world_.make_non_player(world_.person(42))};
  const int homes[] = {1, 0, 2};
  const int8_t judging[] = {0, 20, 10};
  for (int j = 0; j < 3; ++j) {
    judges[j]->nation = &world_.nation(homes[j]);
    judges[j]->club = &club;
    judges[j]->non_player->judging_ability = judges[j]->non_player->judging_potential = judging[j];
  }
  club.manager = judges[0];
  club.scouts[0] = judges[1];
  club.scouts[3] = judges[2];
  struct CASE {
    int person, nation, club;
  };
  const CASE cases[] = {{50, 0, 1}, {51, 1, 1}, {52, 2, 2}, {53, 3, 5}, {54, 1, 4}, {55, 0, 0}};
  int ties[5] = {};
  auto check_all = [&](const CLUB_JUDGES& kept, const char* what) {
    for (const CASE& c : cases) {
      STAFF& p = strong(c.person, 24);
      p.nation = &world_.nation(c.nation);
      p.club = &world_.club(c.club);
      for (const STAFF* j : judges) ++ties[staff_relation(&p, j)];
      for (int role : {2, 4, 5}) {
        const SHORTLIST_ENTRY e = entry(64, role);
        int32_t rated = 0, plain_rated = 0;
        const int32_t fee = lists_.estimate_fee(&club, &p, e, &rated, -1, true, &kept);
        EXPECT_EQ(fee, lists_.estimate_fee(&club, &p, e, &plain_rated, -1, true)) << what << ", person " << c.person;
        EXPECT_EQ(rated, plain_rated) << what << ", person " << c.person << ", role " << role;
      }
    }
  };
  const CLUB_JUDGES kept{&club};
  check_all(kept, "kept");
  EXPECT_GT(ties[0], 0);
  EXPECT_GT(ties[2], 0);
  EXPECT_GT(ties[4], 0);
  club.manager = judges[2];
  club.scouts[0] = judges[0];
  check_all(kept, "judges changed since");
  club.manager = judges[1];
  club.scouts[0] = judges[2];
  club.scouts[3] = nullptr;
  check_all(kept, "a manager who judges better than the scout since");
  check_all(CLUB_JUDGES{&world_.club(1)}, "another club's");
  // A club a human controls, its judges kept as it stands: the human's estimate through his staff.
  world_.make_non_player(world_.human_manager_at(0, 0));
  ASSERT_TRUE(human_controls_club(&club, 1, 1));
  check_all(CLUB_JUDGES{&club}, "a human's club");
}

// A search's kept judges choose the same judge as the plain estimate, which asks every scout in
// turn, where they take the scouts by their judging: the best judging seen through a weak tie
// against a lesser judge with a close one, scouts of equal judging (the first place wins), a
// manager nobody beats, a club small enough to leave out scouts who hardly know a prospect, and
// a scout without a non-playing record.
TEST_F(ValuationTest, KeptJudgesTakenByTheirJudgingChooseAsTheScoutsInTurn) {
  CLUB& club = world_.club(0);  // nation 0; clubs 1 and 5 in nation 1, 2 in 2, 3 in 3, 4 in 0
  struct ARRANGEMENT {
    const char* what;
    int reputation;
    int8_t manager;  // his judging of ability and potential, a 1-20 rating
    int8_t scouts[CLUB_JUDGES::SCOUTS];  // the same; -1 no scout, -2 a scout without a non-playing record
  };
  const ARRANGEMENT arrangements[] = {
      {"judging spread", 5000, 8, {10, -1, 15, 10, 20, 5, 15}},
      {"equal judging", 5000, 8, {12, 12, -1, 12, 12, -1, 12}},
      {"a small club", 3000, 8, {10, -1, 15, 10, 20, 5, 15}},
      {"a manager nobody beats", 5000, 20, {3, 9, -1, 14, -1, -1, 6}},
      {"a scout without a record", 5000, 8, {-2, 18, -1, 18, -2, 11, 18}},
  };
  const int homes[CLUB_JUDGES::SCOUTS] = {0, 1, 2, 1, 3, 0, 2};
  STAFF& manager = world_.make_non_player(world_.person(0));
  manager.nation = &world_.nation(1);
  manager.club = &club;
  STAFF* scouts[CLUB_JUDGES::SCOUTS];
  for (int place = 0; place < CLUB_JUDGES::SCOUTS; ++place) {
    scouts[place] = &world_.make_non_player(world_.person(1 + place));
    scouts[place]->nation = &world_.nation(homes[place]);
    scouts[place]->club = &club;
  }
  const int reputation = club.reputation;
  for (const ARRANGEMENT& a : arrangements) {
    SCOPED_TRACE(a.what);
    club.reputation = a.reputation;
    judge_at(manager, a.manager);
    club.manager = &manager;
    NON_PLAYER* records[CLUB_JUDGES::SCOUTS];
    for (int place = 0; place < CLUB_JUDGES::SCOUTS; ++place) {
      STAFF* scout = a.scouts[place] == -1 ? nullptr : scouts[place];
      records[place] = scouts[place]->non_player;
      if (a.scouts[place] >= 0) judge_at(*scout, a.scouts[place]);
      club.scouts[place] = scout;
    }
    const CLUB_JUDGES kept{&club};
    for (int place = 0; place < CLUB_JUDGES::SCOUTS; ++place)
      if (a.scouts[place] == -2) scouts[place]->non_player = nullptr;
    // A player of every nation at a club of every nation, the judging club's own included.
    for (int n = 0; n < 24; ++n) {
      STAFF& p = strong(10 + n, 20);
      p.nation = &world_.nation(n % 4);
      p.club = &world_.club(n / 4);
      for (int role : {2, 4, 5}) {
        const SHORTLIST_ENTRY e = entry(64, role);
        int32_t rated = 0, plain_rated = 0;
        const int32_t fee = lists_.estimate_fee(&club, &p, e, &rated, -1, true, &kept);
        EXPECT_EQ(fee, lists_.estimate_fee(&club, &p, e, &plain_rated, -1, true)) << "player " << n << ", role " << role;
        EXPECT_EQ(rated, plain_rated) << "player " << n << ", role " << role;
      }
    }
    for (int place = 0; place < CLUB_JUDGES::SCOUTS; ++place) scouts[place]->non_player = records[place];
  }
  club.reputation = reputation;
  club.manager = nullptr;
  for (STAFF*& scout : club.scouts) scout = nullptr;
}

// A club's searches keep the judge they chose for a player with his manager's tie, for the players
// after him that the choice reads alike while the judges read of themselves as they did. One
// player is changed from case to case in one thing the choice reads of him (his club's nation, his
// nation, having a club, his home reputation making him known to the judges, a club of their
// nation or their own) or of the judges (the club's size, a scout's nation, judging or non-playing
// record, the manager's club's reputation), each case a new search of the club, and every estimate
// through its judges answers as the plain estimate; the plain ratings part from the case before's
// in most, so a choice taken from the case before would show.
TEST_F(ValuationTest, AJudgeChosenForOnePlayerIsTakenOnlyForPlayersAndJudgesThatReadAlike) {
  CLUB& club = world_.club(0);  // nation 0; clubs 1 and 5 in nation 1, 2 in 2, 3 in 3, 4 in 0
  const int homes[] = {1, 2, 3, 0};  // the manager's and three scouts' nations
  const int8_t judging[] = {11, 20, 6, 8};
  STAFF* judges[4];
  for (int j = 0; j < 4; ++j) {
    judges[j] = &world_.make_non_player(world_.person(40 + j));
    judges[j]->nation = &world_.nation(homes[j]);
    judges[j]->club = &club;
    judge_at(*judges[j], judging[j]);
  }
  club.manager = judges[0];
  club.scouts[1] = judges[1];
  club.scouts[4] = judges[2];
  club.scouts[6] = judges[3];
  NON_PLAYER* const record = judges[1]->non_player;
  struct CASE {
    const char* what;
    int nation, club;  // his; club -1: none
    int16_t home_reputation;
    int reputation;           // the judging club's
    int scout_nation;         // the scout in place 1's
    int scout_judging;        // the same
    bool scout_record;        // the same has his non-playing record
    bool parts;               // the plain ratings part from the case before's
  };
  const CASE cases[] = {
      {"first", 3, 2, 2000, 5000, 2, 20, true, true},
      {"a small judging club", 3, 2, 2000, 3000, 2, 20, true, true},
      {"his club's nation", 3, 3, 2000, 5000, 2, 20, true, true},
      {"his nation", 1, 3, 2000, 5000, 2, 20, true, true},
      {"his club's nation again", 1, 2, 2000, 5000, 2, 20, true, false},
      {"no club", 1, -1, 2000, 5000, 2, 20, true, false},
      {"his home reputation known", 1, -1, 9500, 5000, 2, 20, true, true},
      {"a club of their nation", 1, 4, 2000, 5000, 2, 20, true, true},
      {"their own club", 3, 0, 2000, 5000, 2, 20, true, false},
      {"a club abroad", 3, 1, 2000, 5000, 2, 20, true, true},
      {"a scout's nation", 3, 1, 2000, 5000, 3, 20, true, false},
      {"a scout's judging", 3, 1, 2000, 5000, 3, 8, true, true},
      {"a scout without his record", 3, 1, 2000, 5000, 3, 8, false, true},
      {"his home reputation known again", 1, -1, 9500, 5000, 2, 20, true, true},
      {"the judges' club's reputation", 1, -1, 9500, 4000, 2, 20, true, true},
      {"a club of their nation again", 1, 4, 2000, 4000, 2, 20, true, true},
      {"another scout alike in his place", 1, 4, 2000, 4000, 2, 20, true, true},
  };
  STAFF& p = strong(23, 24);  // one player, whose ratings then part only by what the cases change
  // Little known and of far less potential than ability, so that his judge's eye decides how he is
  // seen.
  p.player->current_reputation = p.player->world_reputation = 2000;
  p.player->potential_ability = 60;
  int32_t before[3] = {};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    club.reputation = c.reputation;
    p.nation = &world_.nation(c.nation);
    p.club = c.club < 0 ? nullptr : &world_.club(c.club);
    p.player->home_reputation = c.home_reputation;
    judges[1]->nation = &world_.nation(c.scout_nation);
    judges[1]->non_player = record;
    judge_at(*judges[1], c.scout_judging);
    if (!c.scout_record) judges[1]->non_player = nullptr;
    if (&c == std::end(cases) - 1) {
      STAFF& alike = world_.make_non_player(world_.person(44));
      *alike.non_player = *judges[1]->non_player;
      alike.nation = judges[1]->nation;
      alike.club = &club;
      club.scouts[1] = &alike;
    }
    CLUB_JUDGES kept{&club};
    kept.choices = lists_.judge_choices(kept);
    ASSERT_NE(kept.choices, nullptr);
    bool parted = false;
    for (int at = 0; at < 3; ++at) {
      const SHORTLIST_ENTRY e = entry(64, at == 0 ? 2 : at == 1 ? 4 : 5);
      int32_t rated = 0, plain_rated = 0;
      const int32_t fee = lists_.estimate_fee(&club, &p, e, &rated, -1, true, &kept);
      EXPECT_EQ(fee, lists_.estimate_fee(&club, &p, e, &plain_rated, -1, true)) << "role " << e.role();
      EXPECT_EQ(rated, plain_rated) << "role " << e.role();
      parted = parted || plain_rated != before[at];
      before[at] = plain_rated;
    }
    if (c.parts) {
      EXPECT_TRUE(parted) << "the plain ratings are the case before's";
    }
  }
  // The club's people changed within a search: its judges' choices are not taken for them (a player
  // the manager and the one who takes his post are tied to apart).
  p.nation = &world_.nation(1);
  p.club = nullptr;
  CLUB_JUDGES kept{&club};
  kept.choices = lists_.judge_choices(kept);
  const auto same_as_plain = [&](const char* what) {
    for (int role : {2, 4, 5}) {
      const SHORTLIST_ENTRY e = entry(64, role);
      int32_t rated = 0, plain_rated = 0;
      lists_.estimate_fee(&club, &p, e, &rated, -1, true, &kept);
      lists_.estimate_fee(&club, &p, e, &plain_rated, -1, true);
      EXPECT_EQ(rated, plain_rated) << what << ", role " << role;
    }
  };
  same_as_plain("the kept people");
  STAFF* const best = club.scouts[1];
  club.scouts[1] = nullptr;
  same_as_plain("their best scout gone");
  club.scouts[1] = best;
  club.manager = judges[2];
  same_as_plain("another manager");
  judges[1]->non_player = record;
  club.reputation = 5000;
  club.manager = nullptr;
  for (STAFF*& scout : club.scouts) scout = nullptr;
}

// The person a test lists for transfer at his club (through the contract services it puts in).
const STAFF* listed_one = nullptr;

// A transfer's estimate given the least rating its search keeps answers as the plain estimate for
// a player rated at that least or above, and with a rating below it for one passed over, listed
// for transfer (a rating scaled up by his listing) or not: references swept across his rating, for
// roles and ages whose fee raises the rating (a youngster's premium, a prospect of a world
// reputation above 10,000 past his peak) and whose fee leaves it or lowers it.
TEST_F(ValuationTest, AnEstimateGivenTheLeastKeptAnswersInFullForEveryoneKept) {
  struct CASE {
    int role;
    int16_t age;
    int16_t world;
  };
  const CASE cases[] = {{2, 24, 6000}, {2, 30, 6000}, {3, 22, 6000}, {4, 24, 6000},
                        {5, 22, 6000}, {5, 22, 12000}, {6, 24, 6000}};
  const auto main_club = game_services.main_contract_club;
  const auto flags = game_services.club_contract_flags;
  game_services.main_contract_club = [](const STAFF* s) -> int32_t { return s->club ? s->club->id : -1; };
  game_services.club_contract_flags = [](const STAFF* s, const CLUB*) -> int { return s == listed_one ? LISTED_BY_CLUB : 0; };
  for (const CASE& c : cases) {
    STAFF& p = strong(56, c.age);
    p.nation = &world_.nation(1);
    p.club = &world_.club(1);
    p.player->world_reputation = c.world;
    const SHORTLIST_ENTRY e = entry(64, c.role);
    const std::string what = "role " + std::to_string(c.role) + ", age " + std::to_string(c.age) + ", world " +
                             std::to_string(c.world);
    int kept = 0, passed = 0;
    int32_t bases[2] = {};
    for (const bool listed : {false, true}) {
      listed_one = listed ? &p : nullptr;
      int32_t& base = bases[listed ? 1 : 0];
      lists_.estimate_fee(&world_.club(0), &p, e, &base, -1, true);
      for (int32_t step = 10; step <= 50; ++step) {
        const int32_t reference = 10000 + base / 40 * step;
        for (const int32_t above : {0, 1500, base / 8, base / 4}) {
          const int32_t least = reference - 10000 + above;
          const std::string at = what + (listed ? ", listed" : ", not listed") + ", reference " +
                                 std::to_string(reference) + ", least " + std::to_string(least);
          int32_t plain = 0, early = 0;
          const int32_t fee = lists_.estimate_fee(&world_.club(0), &p, e, &plain, reference, true);
          const int32_t fee_early = lists_.estimate_fee(&world_.club(0), &p, e, &early, reference, true, nullptr, least);
          if (plain >= least) {
            ++kept;
            EXPECT_EQ(fee_early, fee) << at;
            EXPECT_EQ(early, plain) << at;
          } else {
            ++passed;
            EXPECT_LT(early, least) << at;
          }
        }
      }
    }
    EXPECT_GT(bases[1], bases[0]) << what << ": his listing raises his rating";
    EXPECT_GT(kept, 0) << what;
    EXPECT_GT(passed, 0) << what;
  }
  listed_one = nullptr;
  game_services.main_contract_club = main_club;
  game_services.club_contract_flags = flags;
}

}  // namespace
