// The personal remarks read from a new game on the small world: the filler gives the young
// student his university remark and a player without a contract only "  -".
#include <algorithm>
#include <string>
#include <vector>

#include "code/contracts/manager.h"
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

}  // namespace
}  // namespace test
