// A season of the small world's England: every contract runs to its date, then turns rolling on
// it (or, a trial or loan, ends), and none stays fixed past its end; the Evenings keep values, and
// their index agrees with a fresh look at everyone it passes by.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "code/contracts/manager.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/staff_runtime.h"
#include "code/game/modules.h"
#include "code/people/people_services.h"
#include "code/transfers/observer.h"
#include "framework/game_entry.h"
#include "tests/code/comp/nations/england_world.h"
#include "tests/support/season_run.h"
#include "tests/support/test_env.h"

namespace {

class ContractSeasonTest : public test::EnglandWorldTest {
 protected:
  ~ContractSeasonTest() override { market_observer = nullptr; }
  static std::vector<MARKET_EVENT> told_;
};
std::vector<MARKET_EVENT> ContractSeasonTest::told_;

TEST_F(ContractSeasonTest, EveryContractRunsTurnsRollingOrEndsOnItsDate) {
  new_england_game(false);
  ASSERT_NE(current_contract_manager, nullptr);
  told_.clear();
  market_observer = [](const MARKET_EVENT& e) { told_.push_back(e); };
  // The Evening's index checked against a fresh look at everyone it passes by, all season.
  current_contract_manager->check_index = true;
  int64_t passed_by = 0;
  int fixed_past_end = 0, evenings = 0;
  bool rolled_on_its_day = true;
  test::SEASON_WATCH watch;
  watch.stop = [&] {
    // After the Evening the date has moved on: the day just played is the one before.
    if (time_of_day != 0) return false;
    ++evenings;
    passed_by += current_contract_manager->passed_by;
    const DATE played = current_date.subtract_days(1);
    for (const STAFF_CONTRACT& c : current_contract_manager->contracts) {
      if (c.staff_id < 0 || c.contract_type() != CONTRACT_FIXED) continue;
      const DATE end = c.end_date;
      if (!(played < end)) ++fixed_past_end;
    }
    for (const MARKET_EVENT& e : told_) {
      if (e.kind != MARKET_CONTRACT_ROLLING) continue;
      const STAFF_CONTRACT* c = current_contract_manager->get_contract(&db_staff[e.person_id]);
      // A person who had decided to leave is released as his contract runs out.
      const bool released = std::any_of(told_.begin(), told_.end(), [&](const MARKET_EVENT& r) {
        return r.kind == MARKET_RELEASE && r.person_id == e.person_id;
      });
      if (c ? c->end_date != played : !released) rolled_on_its_day = false;
    }
    told_.erase(std::remove_if(told_.begin(), told_.end(),
                               [](const MARKET_EVENT& e) { return e.kind == MARKET_CONTRACT_ROLLING; }),
                told_.end());
    return false;
  };
  ASSERT_EQ(test::play_seasons(default_nation, 1, 400, watch), 1);
  EXPECT_GT(evenings, 300);
  EXPECT_EQ(fixed_past_end, 0);
  EXPECT_TRUE(rolled_on_its_day);
  EXPECT_EQ(current_contract_manager->index_mismatches, 0);
  EXPECT_GT(passed_by, 100 * evenings) << "most people are passed by on most Evenings";
  int rolling = 0;
  for (const STAFF_CONTRACT& c : current_contract_manager->contracts) rolling += c.staff_id >= 0 && c.is_rolling();
  EXPECT_GT(rolling, 0) << "some contracts of the world end within the season";
  // The releases of the season leave every club of a running league a side of its own.
  for (int32_t c = 0; c < db_club_count; ++c) {
    const CLUB& club = db_clubs[c];
    if (!club.division || !club.nation || !(club.nation->flags & 3)) continue;
    int own = 0;
    for (const STAFF* p : club.squad)
      if (p && p->player && current_contract_manager->get_club_contract(p, &club)) ++own;
    EXPECT_GE(own, 11) << club.name;
  }
}

}  // namespace

namespace {

std::vector<MARKET_EVENT> signed_;

// A season's first months: computer clubs renew running contracts on their marks and players
// sign them on their decision dates; nobody ever holds two contracts of one kind.
TEST_F(ContractSeasonTest, RenewalsAreSignedAndNobodyHoldsTwoMainContracts) {
  new_england_game(false);
  ASSERT_NE(current_contract_manager, nullptr);
  signed_.clear();
  // A renewal is a signing with the club he is at (terms agreed for a transfer move him only when
  // the deal goes through); a move or a contract that ends since leaves it behind.
  market_observer = [](const MARKET_EVENT& e) {
    if (e.kind != MARKET_CONTRACT_SIGNED && e.kind != MARKET_CONTRACT_ENDED && e.kind != MARKET_RELEASE &&
        e.kind != MARKET_MOVE)
      return;
    MARKET_EVENT kept = e;
    const CLUB* at = db_staff[e.person_id].club;
    kept.offer_id = e.kind == MARKET_CONTRACT_SIGNED && at && at->id == e.to_club ? 1 : 0;
    signed_.push_back(kept);
  };
  test::SEASON_WATCH watch;
  int slots = 0;
  watch.stop = [&slots] { return ++slots >= 3 * 60; };
  test::play_seasons(default_nation, 1, 61, watch);
  EXPECT_GT(std::count_if(signed_.begin(), signed_.end(), [](const MARKET_EVENT& e) { return e.offer_id == 1; }), 0);
  CONTRACT_MANAGER& m = *current_contract_manager;
  // Each person's last renewal is the contract he holds.
  std::vector<int32_t> last(static_cast<size_t>(db_staff_count), -1);
  for (const MARKET_EVENT& e : signed_) last[static_cast<size_t>(e.person_id)] = e.offer_id == 1 ? e.to_club : -1;
  for (int32_t person = 0; person < db_staff_count; ++person) {
    if (last[static_cast<size_t>(person)] < 0) continue;
    const STAFF_CONTRACT* c = m.get_contract(&db_staff[person]);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->club_id, last[static_cast<size_t>(person)]) << person;
  }
  std::vector<int> held(static_cast<size_t>(db_staff_count), 0);
  for (size_t slot = 0; slot < m.contracts.size(); ++slot) {
    const STAFF_CONTRACT& c = m.contracts[slot];
    if (c.staff_id < 0 || c.contract_type() == CONTRACT_LOAN || c.contract_type() == CONTRACT_LOAN_ENDING) continue;
    ++held[static_cast<size_t>(c.staff_id)];
    EXPECT_EQ(test::copy_of(db_staff_runtime[c.staff_id].main_contract), static_cast<int32_t>(slot)) << c.staff_id;
  }
  EXPECT_EQ(*std::max_element(held.begin(), held.end()), 1);
  EXPECT_TRUE(m.contract_offers.size() < 2000u) << "answered offers leave the list";
}

}  // namespace

namespace {

// Freed contracts leave the people's contract questions answering as a game without contracts:
// the people steps call them without asking whether they are there.
TEST_F(ContractSeasonTest, FreedContractsLeaveThePeoplesQuestionsAnswering) {
  new_england_game(false);
  ASSERT_NE(current_contract_manager, nullptr);
  free_game(1);
  ASSERT_NE(people_services.main_contract, nullptr);
  ASSERT_NE(people_services.club_contract, nullptr);
  ASSERT_NE(people_services.contract_unhappy, nullptr);
  EXPECT_EQ(people_services.main_contract(nullptr), nullptr);
  EXPECT_EQ(people_services.club_contract(nullptr, nullptr), nullptr);
  EXPECT_FALSE(people_services.contract_unhappy(nullptr));
}

}  // namespace
