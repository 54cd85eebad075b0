// The personal remarks read from a new game on the small world: the filler gives the young
// student his university remark, a player without a contract only "  -", and a contracted
// player's values from his contract and club.
#include <algorithm>
#include <string>
#include <vector>

#include "code/contracts/manager.h"
#include "code/contracts/staff_contract.h"
#include "code/database/people_names.h"
#include "code/national/national_teams.h"
#include "code/screens/staff/remarks.h"
#include "tests/code/game/whole_game_fixture.h"

namespace test {
namespace {

class PersonalRemarksWorld : public WholeGameTest {
 protected:
  void SetUp() override {
    select("England");
    ASSERT_EQ(new_game(0), 1);
  }
  static std::vector<std::string> texts_of(const STAFF& p) {
    std::vector<std::string> out;
    for (const PERSONAL_REMARK& r : staff_screens_personal_remarks(p.id)) out.push_back(r.text);
    return out;
  }
};

TEST_F(PersonalRemarksWorld, StudentAndPlayerWithoutContract) {
  const STAFF* student = nullptr;
  const STAFF* free_agent = nullptr;
  for (int i = 0; i < db_staff_count; ++i) {
    const STAFF& p = db_staff[i];
    if (!p.player) continue;
    if (person_name_equals(&p, REMARKS_UNIVERSITY_NAME)) student = &p;
    if (!free_agent && !current_contract_manager->get_contract(&p) && !NATIONAL_TEAMS::has_retired_from_internationals(&p))
      free_agent = &p;
  }
  ASSERT_NE(student, nullptr);
  const std::vector<std::string> remarks = texts_of(*student);
  EXPECT_NE(std::find(remarks.begin(), remarks.end(), "  Wants to finish his university course before moving clubs"),
            remarks.end());
  ASSERT_NE(free_agent, nullptr);
  EXPECT_EQ(texts_of(*free_agent), std::vector<std::string>{"  -"});
  EXPECT_TRUE(staff_screens_personal_remarks(-1).empty());
}

// Every person of the world, with or without a contract, club, manager or player record, gets at
// least one row and no empty text.
TEST_F(PersonalRemarksWorld, EveryPersonGetsRows) {
  for (int i = 0; i < db_staff_count; ++i) {
    const std::vector<PERSONAL_REMARK> rows = staff_screens_personal_remarks(i);
    ASSERT_FALSE(rows.empty()) << i;
    for (const PERSONAL_REMARK& r : rows) ASSERT_GT(r.text.size(), 2u) << i;
  }
}

// A contracted player's snapshot carries his contract's words and counters and his club's values,
// and a grievance set on the contract reaches his rows.
TEST_F(PersonalRemarksWorld, SnapshotReadsTheContractAndClub) {
  STAFF* player = nullptr;
  STAFF_CONTRACT* contract = nullptr;
  for (int i = 0; i < db_staff_count && !contract; ++i) {
    STAFF& p = db_staff[i];
    STAFF_CONTRACT* c = p.player && p.club ? current_contract_manager->get_contract(&p) : nullptr;
    if (c && c->club_id == p.club->id && staff_age(&p, current_date) < 33) player = &p, contract = c;
  }
  ASSERT_NE(contract, nullptr);
  contract->grievances = 0x20000;
  contract->flags = 0x80;
  contract->satisfaction = -30;
  contract->playing_time = 12;
  contract->run_in_team = 3;
  contract->run_out_of_team = 0;
  contract->set_squad_status(2);
  REMARKS_SNAPSHOT s;
  ASSERT_TRUE(staff_screens_remarks_snapshot(player->id, &s));
  EXPECT_TRUE(s.has_contract);
  EXPECT_EQ(s.grievances, 0x20000u);
  EXPECT_EQ(s.concerns, 0x80u);
  EXPECT_EQ(s.satisfaction, -30);
  EXPECT_EQ(s.standing, 12);
  EXPECT_EQ(s.played_run, 3);
  EXPECT_EQ(s.squad_status, 2);
  EXPECT_EQ(s.club_id, player->club->id);
  EXPECT_EQ(s.club_reputation, test::copy_of(player->club->reputation));
  EXPECT_EQ(s.reputation, test::copy_of(player->player->current_reputation));
  EXPECT_EQ(s.has_manager, player->club->manager != nullptr);
  const std::vector<std::string> rows = texts_of(*player);
  EXPECT_NE(std::find(rows.begin(), rows.end(), "  Is homesick "), rows.end());
  EXPECT_NE(std::find(rows.begin(), rows.end(), "  Feels the manager doesn't listen to his players"), rows.end());
}

}  // namespace
}  // namespace test
