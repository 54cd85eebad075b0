// What signing a contract does besides storing it: the standing kept on a renewal, Portuguese
// nationality after nearly two years in Portugal, a fixed-term contract lifting a player's morale,
// and a trial clearing the club's temporary players.
#include <gtest/gtest.h>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/transfers/market_services.h"
#include "framework/game_entry.h"
#include "tests/code/contracts/contract_world.h"

namespace {

constexpr int PORTUGAL = 2;
constexpr int BRAZIL = 3;

class Signing : public test::ContractTest {
 protected:
  Signing() {
    named_index::PORTUGAL = PORTUGAL;
    named_index::BRAZIL = BRAZIL;
    for (int n = 0; n < 4; ++n) world_.nation(n).eu_status = n == PORTUGAL ? 2 : 0;
    world_.club(2).nation = &world_.nation(PORTUGAL);
  }
  ~Signing() override { market_services_reset(); }

  // A renewal at his own club on the same terms a year longer.
  bool renew(STAFF& person) {
    STAFF_CONTRACT terms = *contracts().get_contract(&person);
    terms.end_date = terms.end_date.add_days(365);
    return contracts().sign_contract(terms, person.club_job);
  }
};

TEST_F(Signing, ARenewalAtAPortugueseClubAfterNearlyTwoYearsMayBringPortugueseNationality) {
  struct CASE {
    int nation;
    int days_there;
    bool portuguese;
  } cases[] = {
      {BRAZIL, 701, true},   // a Brazilian always
      {BRAZIL, 700, false},  // not yet a hundred weeks
      {PORTUGAL, 900, false},  // already from the EU
  };
  int person = 30;
  for (const CASE& c : cases) {
    STAFF& p = world_.person(person);
    p.nation = &world_.nation(c.nation);
    p.second_nation = nullptr;
    give(person, 2, current_date.subtract_days(c.days_there), current_date.add_days(30));
    ASSERT_TRUE(renew(p));
    EXPECT_EQ(p.second_nation == &world_.nation(PORTUGAL), c.portuguese) << c.nation << " after " << c.days_there;
    ++person;
  }
  STAFF& elsewhere = world_.person(person);
  elsewhere.nation = &world_.nation(BRAZIL);
  give(person, 1, current_date.subtract_days(900), current_date.add_days(30));
  ASSERT_TRUE(renew(elsewhere));
  EXPECT_EQ(elsewhere.second_nation, nullptr) << "not at a Portuguese club";
}

TEST_F(Signing, ARenewalKeepsTheStandingAndAFixedTermLiftsMorale) {
  STAFF& p = world_.person(35);
  STAFF_CONTRACT& c = give(35, 0, current_date.subtract_days(300), current_date.add_days(30));
  c.playing_time = -40;
  c.run_out_of_team = 7;
  p.player->morale = 1;
  ASSERT_TRUE(renew(p));
  EXPECT_EQ(contracts().get_contract(&p)->playing_time, -40);
  EXPECT_EQ(contracts().get_contract(&p)->run_out_of_team, 7);
  EXPECT_GT(p.player->morale, 1);

  STAFF& rolling = world_.person(36);
  give(36, 0, current_date.subtract_days(300), current_date.add_days(30));
  rolling.player->morale = 1;
  STAFF_CONTRACT terms = *contracts().get_contract(&rolling);
  terms.set_type(CONTRACT_ROLLING);
  ASSERT_TRUE(contracts().sign_contract(terms, JOB_PLAYER));
  EXPECT_EQ(rolling.player->morale, 1) << "only a fixed term lifts him";
}

TEST_F(Signing, ATrialClearsTheClubsTemporaryPlayers) {
  static const CLUB* cleared = nullptr;
  cleared = nullptr;
  market_services.remove_club_virtual_players = [](CLUB* club) { cleared = club; };
  STAFF& p = world_.make_player(world_.person(37), 90, 1000);
  STAFF_CONTRACT terms = STAFF_CONTRACT::empty();
  terms.make_trial(&p, &world_.club(4), 2);
  ASSERT_TRUE(contracts().sign_contract(terms, JOB_PLAYER));
  EXPECT_EQ(cleared, &world_.club(4));
  EXPECT_EQ(p.club, &world_.club(4));
}

}  // namespace
