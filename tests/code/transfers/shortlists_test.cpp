// The computer clubs' shortlists on the small world: a new game's needs, the target tables and the
// interest count, the entry actions, the candidate tables, the block in transfer.dat (older
// layouts and damage included) and the squad roles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/database/staff_runtime.h"
#include "code/game/save_version.h"
#include "code/game/saved_entry.h"
#include "code/retirements/player_regen.h"
#include "code/transfers/planning.h"
#include "code/transfers/shortlists.h"
#include "code/transfers/squad_roles.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/transfers/market_world.h"
#include "tests/support/test_env.h"

namespace {

class ShortlistTest : public test::MarketTest {
 protected:
  ShortlistTest() {
    staff_runtime_allocate(db_staff_count);
    renew_market();
  }
  ~ShortlistTest() override {
    staff_runtime_free();
    save_version = SAVE_VERSION_CURRENT;
  }
  SHORTLIST_MANAGER& lists() { return *market().shortlists(); }
  SHORTLIST_ENTRY* entries(int club) { return lists().club_entries(&world_.club(club)); }
  std::vector<uint8_t> block(const SHORTLIST_MANAGER& m) {
    ENTRY_OUT out;
    m.save(out);
    return out.bytes;
  }
  bool read(SHORTLIST_MANAGER& m, const std::vector<uint8_t>& bytes) {
    ENTRY_IN in{bytes.data(), bytes.size()};
    return m.load(in) && in.left == 0;
  }
};

TEST_F(ShortlistTest, ANewGameLaysOutEveryClubsFortyNeeds) {
  for (int c = 0; c < db_club_count; ++c) {
    const SHORTLIST_ENTRY* e = entries(c);
    ASSERT_NE(e, nullptr) << c;
    const SHORTLIST_ENTRY fresh = e[39];
    EXPECT_EQ(fresh.index, 255);
    EXPECT_EQ(fresh.role(), ROLE_UNSET);
    EXPECT_EQ(fresh.target, -1);
    EXPECT_EQ(fresh.retry_date, DATE::from_day_of_year(1, 1997)) << "2 January 1997: workable at once";
  }
  // The assessment lays a computer club's needs out: 25 positions of its formation, then the staff
  // (a club of 4000 or more is never passed over at random).
  CLUB& club = world_.club(2);
  club.reputation = 5000;
  SHORTLIST_CLUB_STATE* s = lists().club_state(&club);
  lists().assess_club(*s, &club, false, true);
  EXPECT_EQ(s->state, 1);
  const SHORTLIST_ENTRY* e = entries(2);
  const int kinds[15] = {6, 7, 8, 8, 8, 8, 8, 10, 9, 9, 9, 9, 9, 9, 9};
  for (int i = 0; i < SHORTLIST_ENTRIES; ++i) {
    EXPECT_EQ(e[i].index, i);
    EXPECT_EQ(e[i].kind, i < 25 ? 11 : kinds[i - 25]) << i;
  }
  EXPECT_EQ(e[0].positions, 1);
  EXPECT_EQ(e[1].positions, 2052) << "formation 0 (no manager): right back";
  EXPECT_EQ(e[20].positions, 64);
  EXPECT_EQ(e[0].role(), 2);
  EXPECT_EQ(e[19].role(), 4) << "the second goalkeeper backs up";
  // A national side is never assessed.
  CLUB& side = world_.national_side(0);
  lists().assess_club(*lists().club_state(&side), &side, false, true);
  EXPECT_EQ(lists().club_state(&side)->state, 0);
}

TEST_F(ShortlistTest, FormationCodesPickTheirColumnOfTheTemplate) {
  SHORTLIST_ENTRY e[SHORTLIST_ENTRIES];
  const struct {
    uint8_t formation;
    int entry;
    int16_t positions;
  } cases[] = {{1, 1, 2056}, {2, 4, 516}, {5, 14, 32}, {9, 4, 2064}, {9, 1, 516}, {0, 16, 64}, {12, 16, 64}};
  for (const auto& c : cases) {
    SHORTLIST_CLUB_STATE s;
    s.formation = c.formation;
    SHORTLIST_MANAGER::build_needs_template(s, e);
    EXPECT_EQ(e[c.entry].positions, c.positions) << int(c.formation) << " entry " << c.entry;
    EXPECT_EQ(e[30].role(), 1);
  }
  const int kinds[][2] = {{1, 0}, {2, 1}, {132, 2}, {2052, 3}, {516, 4}, {520, 6}, {2064, 10}, {4, 17}, {16, 18}, {64, 20}, {3, 14}};
  for (const auto& k : kinds) EXPECT_EQ(position_kind_index(k[0]), k[1]) << k[0];
}

TEST_F(ShortlistTest, EntriesSortByTheirSignedIndexAndKeepTiesInPlace) {
  SHORTLIST_ENTRY e[SHORTLIST_ENTRIES];
  for (int i = 0; i < SHORTLIST_ENTRIES; ++i) {
    e[i].index = static_cast<uint8_t>(i % 3 == 0 ? 255 : 39 - i);
    e[i].budget = i;
  }
  shortlist_sort_entries(e);
  int last = -2, last_budget = -1;
  for (const SHORTLIST_ENTRY& x : e) {
    const int index = static_cast<int8_t>(x.index);
    ASSERT_GE(index, last);
    if (index == last) {
      EXPECT_GT(x.budget, last_budget) << "equal indexes keep their order";
    }
    last = index;
    last_budget = x.budget;
  }
  EXPECT_EQ(e[0].index, 255) << "a fresh entry's 255 reads as -1";
}

TEST_F(ShortlistTest, TargetsAreKeptOnceAndCountedWithinFifteen) {
  STAFF& p = world_.person(5);
  lists().add_target(&p, &world_.club(1));
  lists().add_target(&p, &world_.club(1));
  EXPECT_EQ(SHORTLIST_MANAGER::interest_count(&p), 1) << "a pair already present changes nothing";
  EXPECT_TRUE(lists().has_target(&p, &world_.club(1)));
  EXPECT_TRUE(lists().has_target(&p, nullptr));
  EXPECT_FALSE(lists().has_target(&p, &world_.club(2)));
  for (int c = 0; c < db_club_count; ++c) lists().add_target(&p, &world_.club(c));
  EXPECT_EQ(SHORTLIST_MANAGER::interest_count(&p), 15) << "sixteen clubs stay at 15";
  std::vector<TARGET_PAIR> club_targets;
  lists().add_target(&world_.person(9), &world_.club(3));
  lists().get_club_targets(&world_.club(3), club_targets);
  ASSERT_EQ(club_targets.size(), 2u);
  EXPECT_EQ(club_targets[0].person, 5);
  EXPECT_EQ(club_targets[1].person, 9);
  for (int c = 0; c < db_club_count; ++c) lists().update_entry(&p, &world_.club(c), ENTRY_ACTION_LOANED, 2);
  EXPECT_FALSE(lists().has_target(&p, nullptr));
  EXPECT_EQ(SHORTLIST_MANAGER::interest_count(&p), 0) << "never below 0";
}

TEST_F(ShortlistTest, InterestedClubsNeedABudgetAboveHisValueAndAreNotHisOwn) {
  STAFF& p = world_.person(3);  // club 3, worth 400,000
  for (int c : {1, 2, 3, 4}) {
    lists().add_target(&p, &world_.club(c));
    entries(c)[0].target = 3;
  }
  entries(1)[0].budget = 400000;
  entries(2)[0].budget = 400001;
  entries(4)[0].budget = 900000;
  lists().club_state(&world_.club(4))->replan_days = 100;
  std::vector<TARGET_PAIR> out;
  lists().get_interested_clubs(&p, out, false, 3, false);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].club, 2);
  lists().get_interested_clubs(&p, out, true, 3, false);
  EXPECT_EQ(out.size(), 2u) << "a resting club counts when asked";
}

// A club's entry for a person is the first, in entry order, of the asked kind (player needs or
// staff needs) whose target is he, or (when asked) whose holder is he; none of another kind or
// naming someone else.
TEST_F(ShortlistTest, AnEntryForAPersonIsTheFirstOfTheAskedKindNamingHim) {
  SHORTLIST_ENTRY* e = entries(2);
  ASSERT_NE(e, nullptr);
  const STAFF& p = world_.person(9);
  const int staff_place = 5;
  for (int i = 0; i < SHORTLIST_ENTRIES; ++i) e[i].kind = 11;
  e[staff_place].kind = 8;  // a coach
  struct CASE {
    const char* what;
    int target_at, holder_at;  // the places naming him (-1 none)
    int staff_entries;
    bool also_holder;
    int found;  // the place found, -1 none
  };
  const CASE cases[] = {
      {"his player need", 4, -1, 0, false, 4},
      {"a staff need is not a player need", staff_place, -1, 0, false, -1},
      {"his staff need", staff_place, -1, 1, false, staff_place},
      {"a player need is not a staff need", 4, -1, 1, false, -1},
      {"the need he holds, when asked", -1, 6, 0, true, 6},
      {"the need he holds, not asked", -1, 6, 0, false, -1},
      {"the first of the two in entry order", 7, 3, 0, true, 3},
      {"the target before a later holder", 3, 7, 0, true, 3},
      {"nobody names him", -1, -1, 0, true, -1},
  };
  for (const CASE& c : cases) {
    for (int i = 0; i < SHORTLIST_ENTRIES; ++i) e[i].target = e[i].holder = -1;
    if (c.target_at >= 0) e[c.target_at].target = p.id;
    if (c.holder_at >= 0) e[c.holder_at].holder = p.id;
    e[10].target = p.id + 1;  // someone else
    const SHORTLIST_ENTRY* found = lists().find_entry(&world_.club(2), &p, c.staff_entries, c.also_holder);
    EXPECT_EQ(found, c.found >= 0 ? &e[c.found] : nullptr) << c.what;
  }
}

TEST_F(ShortlistTest, EntryActionsFollowThePersonsMoves) {
  current_date = DATE::from_day_of_year(200, 2001);
  struct CASE {
    int action;
    int32_t target, holder, offer;
    int retry_day;  // day of 2001
  } cases[] = {
      {ENTRY_ACTION_SEARCH_AGAIN, -1, -1, -1, 1},
      {ENTRY_ACTION_SIGNED, 7, 7, -1, 320},
      {ENTRY_ACTION_DROPPED, -1, -1, -1, 80},
      {ENTRY_ACTION_LEFT, -1, -1, -1, 80},
      {ENTRY_ACTION_LOANED, 7, 7, -1, 214},
  };
  for (const CASE& c : cases) {
    SHORTLIST_ENTRY& e = entries(1)[3];
    e = SHORTLIST_ENTRY{};
    e.target = e.holder = 7;
    e.offer = 12;
    e.budget = 5000;
    e.flags |= 0x01;
    lists().add_target(&world_.person(7), &world_.club(1));
    EXPECT_EQ(lists().update_entry(&world_.person(7), &world_.club(1), c.action, 0), 1);
    const SHORTLIST_ENTRY after = e;
    EXPECT_EQ(after.target, c.target) << c.action;
    EXPECT_EQ(after.holder, c.holder) << c.action;
    EXPECT_EQ(after.offer, c.offer) << c.action;
    if (c.action != ENTRY_ACTION_SEARCH_AGAIN) {
      EXPECT_EQ(after.retry_date, DATE::from_day_of_year(static_cast<int16_t>(c.retry_day), 2001)) << c.action;
    }
    if (c.action == ENTRY_ACTION_SEARCH_AGAIN) {
      EXPECT_FALSE(after.loan());
    }
    if (c.action == ENTRY_ACTION_SIGNED) {
      EXPECT_EQ(lists().club_state(&world_.club(1))->replan_days, 100);
    }
    // Not his club: the pair goes, except when he left his own club.
    EXPECT_EQ(lists().has_target(&world_.person(7), &world_.club(1)), c.action == ENTRY_ACTION_LEFT) << c.action;
  }
  // Staff entries are left alone by a player-scope action.
  SHORTLIST_MANAGER::build_needs_template(*lists().club_state(&world_.club(1)), entries(1));
  SHORTLIST_ENTRY& staff = entries(1)[30];
  staff.target = 7;
  lists().update_entry(&world_.person(7), &world_.club(1), ENTRY_ACTION_DROPPED, 0);
  EXPECT_EQ(staff.target, 7);
}

TEST_F(ShortlistTest, RivalBidsMarkTheOtherClubsUrgent) {
  STAFF& p = world_.person(6);
  for (int c : {1, 2}) {
    lists().add_target(&p, &world_.club(c));
    entries(c)[4].target = 6;
    entries(c)[4].budget = 10000000;
  }
  lists().mark_rival_interest(&p, &world_.club(1), nullptr);
  EXPECT_FALSE(entries(1)[4].urgent());
  EXPECT_TRUE(entries(2)[4].urgent());
  entries(2)[4].offer = 3;
  EXPECT_EQ(lists().count_open_bids(&world_.club(2), -1), 1);
  EXPECT_EQ(lists().count_open_bids(&world_.club(2), 9), 0);
  lists().club_state(&world_.club(2))->state = 1;
  lists().clear_offers_for_person(&world_.club(2), &p);
  EXPECT_EQ(entries(2)[4].offer, -1);
}

TEST_F(ShortlistTest, CandidateTablesRankByScoreNationAndPerson) {
  for (int p = 0; p < 8; ++p) {
    PLAYER* pl = world_.person(p).player;
    pl->goalkeeper = p < 6 ? 20 : 1;
    world_.person(p).value = p < 3 ? 500 : 100;
    world_.person(p).nation = &world_.nation(p % 2);
  }
  lists().update_shortlists();
  lists().rank_candidates();
  ASSERT_EQ(lists().candidate_count(0), 6);
  const CANDIDATE* a = lists().value_table(0);
  // No contracts: every player scores 0 by value; then nation, then person.
  const int32_t order[] = {0, 2, 4, 1, 3, 5};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(a[i].person, order[i]) << i;
  const CANDIDATE* b = lists().availability_table(0);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(b[i].score, 2000);
  EXPECT_EQ(lists().candidate_count(14), 0);
}

// A ranking scores everyone the value tables hold as they stand and puts the table in order of
// score: one who joins the staff table when the tables are renewed is scored by his value at the
// next ranking, and one still in it is scored afresh after his value changed, passing another.
TEST_F(ShortlistTest, ARankingScoresWhomTheRenewedTablesHold) {
  const auto staff_table = [&] {
    const CANDIDATE* table = lists().value_table(CANDIDATE_STAFF_KIND);
    return std::vector<CANDIDATE>(table, table + lists().candidate_count(CANDIDATE_STAFF_KIND));
  };
  const auto score_of = [](const std::vector<CANDIDATE>& table, int32_t person) {
    for (const CANDIDATE& c : table)
      if (c.person == person) return c.score;
    return -1;
  };
  // Coaches with no playing record: they score by their value alone.
  STAFF& coach = world_.person(30);
  STAFF& other = world_.make_non_player(world_.person(31));
  PLAYER* playing[2] = {coach.player, other.player};
  other.player = nullptr;
  other.value = 800;
  lists().update_shortlists();
  lists().rank_candidates();
  ASSERT_EQ(score_of(staff_table(), coach.id), -1) << "no staff record, in no staff table";
  const struct {
    const char* what;
    bool renew;
    int32_t value;
  } cases[] = {{"he joins the staff table at its renewal", true, 700},
               {"his value changes between rankings", false, 900},
               {"the tables are renewed again", true, 1100},
               {"his value falls back between rankings", false, 600}};
  world_.make_non_player(coach);
  coach.player = nullptr;
  for (const auto& c : cases) {
    coach.value = c.value;
    if (c.renew) lists().update_shortlists();
    lists().rank_candidates();
    const std::vector<CANDIDATE> table = staff_table();
    EXPECT_EQ(score_of(table, coach.id), c.value) << c.what;
    EXPECT_EQ(score_of(table, other.id), 800) << c.what;
    EXPECT_TRUE(std::is_sorted(table.begin(), table.end(), [](const CANDIDATE& a, const CANDIDATE& b) {
      return a.score < b.score;
    })) << c.what;
  }
  coach.player = playing[0];
  other.player = playing[1];
}

// A window takes each person's interest count and whether his retirement is announced (which
// keeps him out of the staff searches) as the planning's own questions read them from his
// run-time record.
TEST_F(ShortlistTest, AWindowTakesTheInterestAndRetirementThePlanningReads) {
  const struct {
    const char* what;
    int interest;
    bool retiring;
  } cases[] = {{"nobody after him", 0, false},
               {"three clubs after him", 3, false},
               {"his retirement announced", 0, true},
               {"two clubs after one retiring", 2, true}};
  std::vector<STAFF*> people;
  for (size_t i = 0; i < std::size(cases); ++i) {
    STAFF& s = world_.make_non_player(world_.person(40 + static_cast<int>(i)));
    for (int c = 0; c < cases[i].interest; ++c) lists().add_target(&s, &world_.club(c + 1));
    if (cases[i].retiring) PLAYER_REGEN::set_retirement_state(&s, RETIREMENT_ANNOUNCED);
    people.push_back(&s);
  }
  lists().open_market_window();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const STAFF& s = *people[i];
    ASSERT_EQ(planning::interest(&s), cases[i].interest) << cases[i].what;
    ASSERT_EQ(planning::retirement_announced(&s), cases[i].retiring) << cases[i].what;
    const CANDIDATE_FACTS* f = lists().candidate_facts(s.id);
    ASSERT_NE(f, nullptr) << cases[i].what;
    EXPECT_EQ(lists().candidate_market(s.id)->state & CANDIDATE_INTEREST, cases[i].interest) << cases[i].what;
    EXPECT_EQ((f->flags & CANDIDATE_NO_STAFF) != 0, cases[i].retiring) << cases[i].what;
  }
  lists().close_market_window();
}

// A window keeps its facts for the window that opens next on the same day, whatever its slot, or
// for the next day's first, and takes afresh there the people told of in it or in between; the next
// day's also brings the staff reputation of everyone a staff search may take up to date (the staff
// drift untold overnight). A window opened later, or after the kept facts were dropped, takes
// everyone's afresh. A record written untold between the windows shows which: the kept facts hold
// what it was before.
TEST_F(ShortlistTest, AWindowKeepsItsFactsForTheNextWindowOfTheDayAndTheNextDaysFirst) {
  const DATE morning = DATE::from_day_of_year(200, 2001);
  const struct {
    const char* what;
    int first;        // the time of day the first window opens at
    int second;       // the time of day the second window opens at
    int days;         // days on from the first window
    bool dropped;     // the kept facts are dropped in between
    bool kept;        // the second window holds the first one's facts
    bool staff_kept;  // and the staff reputation of a person staff searches may take
  } cases[] = {{"the Morning slot after the planning pass", 0, 0, 0, false, true, true},
               {"the Afternoon slot after the Morning's", 0, 1, 0, false, true, true},
               {"the Evening slot after the Afternoon's", 1, 2, 0, false, true, true},
               {"the next day's Morning", 2, 0, 1, false, true, false},
               {"two days on", 2, 0, 2, false, false, false},
               {"the kept facts dropped in between", 0, 1, 0, true, false, false}};
  STAFF& p = world_.person(5);
  STAFF& moved = world_.person(6);  // told of in the first window
  STAFF& told = world_.person(7);   // told of between the two
  STAFF& staff = world_.make_non_player(world_.person(8));
  for (const auto& c : cases) {
    current_date = morning;
    time_of_day = static_cast<uint8_t>(c.first);
    for (STAFF* q : {&p, &moved, &told, &staff}) q->player->world_reputation = 1000;
    staff.non_player->current_reputation = staff.non_player->home_reputation = 1000;
    staff.non_player->world_reputation = 1000;
    lists().open_market_window();
    ASSERT_NE(lists().candidate_facts(p.id), nullptr) << c.what;
    ASSERT_FALSE(lists().candidate_facts(staff.id)->flags & CANDIDATE_NO_STAFF) << c.what;
    moved.player->world_reputation = 1500;
    lists().contract_changed(moved.id);
    lists().close_market_window();
    // Written untold: a kept fact stays as it was taken.
    p.player->world_reputation = staff.player->world_reputation = 2000;
    staff.non_player->current_reputation = 3000;
    told.player->world_reputation = 2500;
    lists().reputation_changed(told.id);
    if (c.dropped) lists().forget_kept_facts();
    current_date = morning.add_days(static_cast<int16_t>(c.days));
    time_of_day = static_cast<uint8_t>(c.second);
    lists().open_market_window();
    const std::pair<const STAFF*, int> expected[] = {
        {&p, c.kept ? 1000 : 2000}, {&moved, 1500}, {&told, 2500}, {&staff, c.kept ? 1000 : 2000}};
    for (const auto& [who, world] : expected) {
      const CANDIDATE_FACTS* f = lists().candidate_facts(who->id);
      ASSERT_NE(f, nullptr) << c.what;
      EXPECT_EQ(f->world, world) << c.what << ", person " << who->id;
      // Whoever was told of is taken again as the window opens: nobody is to be read from his record,
      // but for the rest of the day one told of is read from the facts, not the day's copies of the
      // player tables.
      EXPECT_EQ(f->flags & CANDIDATE_READ_RECORD, 0) << c.what << ", person " << who->id;
      const bool told_of = who == &moved || who == &told;
      EXPECT_EQ(lists().moved_in_window(who->id), told_of && c.kept && c.days == 0) << c.what << ", person " << who->id;
    }
    EXPECT_EQ(lists().candidate_market(staff.id)->staff_best, c.staff_kept ? 1000 : 3000) << c.what;
    lists().close_market_window();
    lists().forget_kept_facts();
  }
  time_of_day = 0;
}

// A window's copy of the staff table is kept with the facts for the next window of the day, or the
// next day's first, while the table's order holds: the place of a person told of between the two
// is taken again, that of one written untold keeps what it was, but for his staff reputation the
// next day (the staff drift untold overnight), also when it drifted the night before a day whose
// window asked for no copy, or before more such days than the copy has places, each night with
// another drift; a window opened later copies the table afresh.
TEST_F(ShortlistTest, TheStaffTablesCopyIsKeptWithTheFactsForTheNextWindow) {
  STAFF& told = world_.make_non_player(world_.person(30));
  STAFF& untold = world_.make_non_player(world_.person(31));
  NON_PLAYER& drifter = *world_.make_non_player(world_.person(32)).non_player;
  lists().update_shortlists();
  lists().rank_candidates();
  const CANDIDATE* table = lists().value_table(CANDIDATE_STAFF_KIND);
  const int count = lists().candidate_count(CANDIDATE_STAFF_KIND);
  const auto place_of = [&](const POOL_FACTS* copy, const STAFF& s) -> const POOL_FACTS* {
    for (int i = 0; copy && i < count; ++i)
      if (copy[i].person == s.id) return &copy[i];
    return nullptr;
  };
  const DATE morning = DATE::from_day_of_year(200, 2001);
  const struct {
    const char* what;
    int slot;  // the time of day the second window opens at
    int days;  // days on from the first window (-1: the day after the days between)
    bool kept;
    bool drifted;  // the untold person's staff reputation is brought up to date
    int between;   // days between whose windows ask for no copy (-1: one more than the copy's places)
    bool nightly;  // another staff member's reputation drifts every night between
  } cases[] = {{"the Afternoon's window", 1, 0, true, false, 0, false},
               {"the next day's", 0, 1, true, true, 0, false},
               {"two days on", 0, 2, false, true, 0, false},
               {"two days on, the day between's window asking for no copy", 0, 2, true, true, 1, false},
               {"days on, a drift every night", 0, -1, true, true, -1, true}};
  for (const auto& c : cases) {
    current_date = morning;
    time_of_day = 0;
    told.caps = untold.caps = 0;
    NON_PLAYER& np = *untold.non_player;
    np.current_reputation = np.home_reputation = np.world_reputation = 1000;
    lists().open_market_window();
    ASSERT_NE(place_of(lists().staff_pool_facts(table, count), told), nullptr) << c.what;
    lists().close_market_window();
    told.caps = untold.caps = 3;
    np.current_reputation = 3000;
    lists().reputation_changed(told.id);
    const int between = c.between < 0 ? count + 1 : c.between;
    for (int day = 1; day <= between; ++day) {
      current_date = morning.add_days(static_cast<int16_t>(day));
      lists().open_market_window();
      lists().close_market_window();
      if (c.nightly) drifter.current_reputation = static_cast<int16_t>(3000 + day);
    }
    current_date = morning.add_days(static_cast<int16_t>(c.days < 0 ? between + 1 : c.days));
    time_of_day = static_cast<uint8_t>(c.slot);
    lists().open_market_window();
    const POOL_FACTS* copy = lists().staff_pool_facts(table, count);
    const POOL_FACTS* t = place_of(copy, told);
    const POOL_FACTS* u = place_of(copy, untold);
    ASSERT_TRUE(t && u) << c.what;
    EXPECT_EQ(t->facts.flags & (CANDIDATE_CAPPED | CANDIDATE_READ_RECORD), CANDIDATE_CAPPED) << c.what;
    EXPECT_EQ((u->facts.flags & CANDIDATE_CAPPED) != 0, !c.kept) << c.what;
    EXPECT_EQ(lists().staff_pool_market()[u - copy].staff_best, c.drifted ? 3000 : 1000) << c.what;
    lists().close_market_window();
    lists().forget_kept_facts();
  }
  time_of_day = 0;
}

TEST_F(ShortlistTest, TheBlockReadsBackToTheSameBytes) {
  lists().add_target(&world_.person(3), &world_.club(2));
  lists().add_target(&world_.person(1), &world_.club(5));
  entries(2)[7].target = 3;
  entries(2)[7].budget = 123456;
  lists().club_state(&world_.club(2))->state = 1;
  world_.person(0).player->goalkeeper = 20;
  lists().update_shortlists();
  const std::vector<uint8_t> bytes = block(lists());
  SHORTLIST_MANAGER again;
  ASSERT_TRUE(read(again, bytes));
  EXPECT_EQ(block(again), bytes);
  EXPECT_TRUE(again.has_target(&world_.person(1), &world_.club(5)));
  std::vector<TARGET_PAIR> targets;
  again.get_club_targets(&world_.club(5), targets);
  EXPECT_EQ(targets.size(), 1u) << "the club table is rebuilt";
  EXPECT_EQ(again.club_entries(&world_.club(2))[7].budget, 123456);
  EXPECT_EQ(again.candidate_count(0), 1);
  // A recorded reputation below the club's is raised to it.
  world_.club(2).reputation = 7000;
  SHORTLIST_MANAGER raised;
  ASSERT_TRUE(read(raised, bytes));
  EXPECT_EQ(raised.club_state(&world_.club(2))->recorded_reputation, 7000);
}

TEST_F(ShortlistTest, DamagedBlocksAreRefused) {
  lists().add_target(&world_.person(3), &world_.club(2));
  world_.person(0).player->goalkeeper = 20;
  lists().update_shortlists();
  const std::vector<uint8_t> bytes = block(lists());
  const size_t counts = 4 + 8;
  auto put = [](std::vector<uint8_t>& b, size_t at, int32_t v) { std::memcpy(&b[at], &v, 4); };
  const struct {
    const char* what;
    size_t at;
    int32_t value;
  } cases[] = {
      {"a negative pair count", 0, -1},
      {"more pairs than bytes", 0, 1000000},
      {"a person beyond the staff", 4, 100000},
      {"a club beyond the clubs", 8, db_club_count},
      {"a negative candidate count", counts, -3},
      {"a candidate count above the capacity", counts + 4, 2},
      {"a capacity below the counts", counts + 64, 0},
      {"a candidate beyond the staff", counts + 68, -1},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> damaged = bytes;
    put(damaged, c.at, c.value);
    SHORTLIST_MANAGER m;
    EXPECT_FALSE(read(m, damaged)) << c.what;
  }
  for (size_t cut = 1; cut < bytes.size(); cut += 97) {
    SHORTLIST_MANAGER m;
    EXPECT_FALSE(read(m, std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(cut)))) << cut;
  }
}

TEST_F(ShortlistTest, AnOlderSaveIsConvertedAndItsTablesRebuilt) {
  for (int p = 0; p < 4; ++p) world_.person(p).player->attacker = 18;
  // 253973: pairs, then a discarded list of 21-byte records; 15 candidate counts; 25 entries of 36
  // bytes for the clubs whose state says so.
  std::vector<uint8_t> b;
  auto put = [&](const void* v, size_t n) { b.insert(b.end(), static_cast<const uint8_t*>(v), static_cast<const uint8_t*>(v) + n); };
  auto put_int = [&](int32_t v) { put(&v, 4); };
  put_int(1);
  put_int(4);
  put_int(2);
  put_int(2);
  b.insert(b.end(), 42, 0x55);
  for (int k = 0; k < 15; ++k) put_int(0);
  put_int(0);
  for (int c = 0; c < db_club_count; ++c) {
    uint8_t state[9] = {};
    if (c == 4) {
      state[0] = 1;
      state[4] = 1;
      const int16_t rep = 20000;
      std::memcpy(state + 5, &rep, 2);
    }
    put(state, 9);
  }
  for (int i = 0; i < 25; ++i) {
    const int16_t positions = static_cast<int16_t>(i == 3 ? 64 : 1);
    const int32_t fields[6] = {100, 200 + i, 300, i == 3 ? 2 : -1, -1, -1};
    const DATE retry = DATE::from_day_of_year(10, 2002);
    const uint8_t index = static_cast<uint8_t>(i), flags = 0x2B;
    put(&positions, 2);
    put(fields, sizeof fields);
    put(&retry, 8);
    put(&index, 1);
    put(&flags, 1);
  }
  for (int64_t version : {253973, 253974}) {
    std::vector<uint8_t> image = b;
    if (version == 253974) image.erase(image.begin() + 12, image.begin() + 12 + 4 + 42);
    save_version = static_cast<int32_t>(-version);
    SHORTLIST_MANAGER m;
    ASSERT_TRUE(read(m, image)) << version;
    const SHORTLIST_ENTRY* e = m.club_entries(&world_.club(4));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(m.club_entries(&world_.club(3)), nullptr);
    const SHORTLIST_ENTRY converted = e[3];
    EXPECT_EQ(converted.kind, 11);
    EXPECT_EQ(converted.positions, 64);
    EXPECT_EQ(converted.budget, 203);
    EXPECT_EQ(converted.target, 2);
    EXPECT_EQ(converted.flags, 0x2B);
    EXPECT_EQ(converted.retry_date, DATE::from_day_of_year(10, 2002));
    const SHORTLIST_ENTRY fresh = e[30];
    EXPECT_EQ(fresh.index, 255);
    EXPECT_EQ(fresh.target, -1);
    EXPECT_EQ(m.candidate_count(14), 4) << "tables rebuilt from the people";
    EXPECT_TRUE(m.has_target(&world_.person(4), &world_.club(2)));
    // Written again, it is the current layout and reads back as it was.
    save_version = SAVE_VERSION_CURRENT;
    SHORTLIST_MANAGER again;
    ASSERT_TRUE(read(again, block(m)));
    EXPECT_EQ(again.club_entries(&world_.club(4))[3].budget, 203);
  }
}

TEST_F(ShortlistTest, OneSeedTwiceGivesTheSameTables) {
  for (int p = 0; p < 20; ++p) {
    world_.person(p).player->midfielder = 16;
    world_.person(p).player->centre = 16;
    world_.person(p).nation = p % 3 ? &world_.nation(1) : nullptr;
  }
  std::vector<uint8_t> first;
  for (int round = 0; round < 2; ++round) {
    for (int p = 0; p < 20; p += 3) world_.person(p).nation = nullptr;
    utils_seed_random(11);
    renew_market();
    lists().rank_candidates();
    if (round == 0) first = block(lists());
    else EXPECT_EQ(block(lists()), first);
  }
  EXPECT_NE(world_.person(0).nation, nullptr) << "a person without a nation is given one";
}

// ---- squad roles ----

TEST_F(ShortlistTest, AHumanClubsRoleIsGuessedFromHowItSeesThePlayer) {
  const struct {
    int seen, club, age, role;
  } cases[] = {
      {3000, 4000, 22, 5}, {3000, 4000, 23, 6}, {3000, 4000, 24, 4}, {7000, 9000, 25, 3},
      {6000, 4000, 25, 2}, {6000, 8000, 25, 4}, {13500, 9000, 25, 3}, {8000, 4000, 30, 1},
      {1, 4000, 30, 4},
  };
  for (const auto& c : cases) {
    STAFF& p = world_.person(2);
    p.player->current_reputation = p.player->home_reputation = p.player->world_reputation = static_cast<int16_t>(c.seen);
    p.age = static_cast<int16_t>(c.age);
    CLUB& club = world_.club(5);
    club.reputation = static_cast<int16_t>(c.club);
    EXPECT_EQ(SHORTLIST_MANAGER::guess_role_at_human_club(&p, &club), c.role) << c.seen << "/" << c.club << " at " << c.age;
  }
}

TEST_F(ShortlistTest, RoleFeeLimitsAndWhoMayTakeARole) {
  using namespace named_index;
  test::ScopedNamedIndex england(ENGLAND, 0), holland(HOLLAND, 1);
  CLUB& club = world_.club(0);
  club.reputation = 6000;
  club.nation = &world_.nation(0);
  EXPECT_EQ(SHORTLIST_MANAGER::role_fee_limit(&club, 0, 4), 3300000);
  club.nation = &world_.nation(1);
  EXPECT_EQ(SHORTLIST_MANAGER::role_fee_limit(&club, 0, 4), 1980000);
  EXPECT_EQ(SHORTLIST_MANAGER::role_fee_limit(&club, 0, 5), 3300000);
  EXPECT_EQ(SHORTLIST_MANAGER::role_fee_limit(&club, 0, 6), 660000);
  EXPECT_EQ(SHORTLIST_MANAGER::role_fee_limit(&club, 0, 2), -1);
  STAFF& p = world_.person(1);
  p.age = 24;
  for (int role : {1, 2, 3, 4, 7}) EXPECT_TRUE(squad_role_allowed(&p, role)) << role;
  EXPECT_FALSE(squad_role_allowed(&p, 5));
  EXPECT_FALSE(squad_role_allowed(&p, 6));
  p.age = 23;
  EXPECT_TRUE(squad_role_allowed(&p, 6));
  EXPECT_FALSE(squad_role_allowed(&world_.person(50), 1)) << "no playing record";
  EXPECT_FALSE(test::take_message_boxes().empty());
  char text[60] = "x";
  squad_role_sentence(3, text, sizeof text);
  EXPECT_STREQ(text, "This player is used in a squad rotation system");
  squad_role_sentence(12, text, sizeof text);
  EXPECT_STREQ(text, "Uncertain");
  char small[20] = "kept";
  squad_role_sentence(1, small, sizeof small);
  EXPECT_STREQ(small, "kept");
  EXPECT_FALSE(test::take_message_boxes().empty());
}

TEST_F(ShortlistTest, AClubsEntryForThePlayerGivesItsRoleElseNotNeeded) {
  STAFF& p = world_.person(9);  // plays for club 1
  int kind = 0;
  EXPECT_EQ(squad_role_of(&world_.club(4), &p, &kind), ROLE_NOT_NEEDED);
  EXPECT_EQ(kind, JOB_PLAYER);
  entries(4)[12].target = 9;
  entries(4)[12].set_role(3);
  EXPECT_EQ(squad_role_of(&world_.club(4), &p, &kind), 3);
  EXPECT_EQ(kind, 11);
  EXPECT_EQ(squad_role_of(nullptr, &p), ROLE_NOT_NEEDED);
}

}  // namespace
