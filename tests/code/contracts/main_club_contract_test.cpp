// The people's question for a person's contract with the club his main contract names, as the
// contracts answer it: the same contract and club as asking for his main contract and then for his
// contract with that club.
#include <gtest/gtest.h>

#include "code/contracts/module.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/people/people_services.h"
#include "framework/game_entry.h"
#include "tests/code/contracts/contract_world.h"

namespace {

using test::ContractTest;

// The contracts answer the people's questions while it lives.
struct SERVED_PEOPLE {
  SERVED_PEOPLE() { contracts_serve_people(true); }
  ~SERVED_PEOPLE() { contracts_serve_people(false); }
};

TEST_F(ContractTest, TheContractAtHisMainClubIsTheOneThatClubWouldGive) {
  const DATE start = current_date.subtract_days(100);
  const DATE end = current_date.add_days(600);
  give(20, 0, start, end);
  give(21, 0, start, end);
  STAFF_CONTRACT terms = STAFF_CONTRACT::empty();
  ASSERT_TRUE(terms.make_loan(&world_.person(21), &world_.club(1), current_date.add_days(90), 50, 0, 0));
  ASSERT_TRUE(contracts().start_loan(terms));
  give(22, 2, start, end);
  give(23, 0, start, end).club_id = -1;
  give(24, 0, start, end).club_id = db_club_count;
  // A club record whose id is not its place in the table holds no contract naming its place.
  const int32_t kept_id = world_.club(2).id;
  world_.club(2).id = kept_id + 100;
  const SERVED_PEOPLE served;
  const struct {
    int person;
    int club;  // -1: none
    const char* what;
  } cases[] = {
      {20, 0, "his main contract at his club"},
      {21, 0, "his own club's contract, not the loan, while he is lent out"},
      {22, -1, "a club whose id is not its place is asked in full"},
      {23, -1, "a main contract naming no club"},
      {24, -1, "a main contract naming a club past the table"},
      {25, -1, "no contract at all"},
  };
  for (const auto& c : cases) {
    const STAFF* person = &world_.person(c.person);
    CLUB* club = &world_.club(3);
    const STAFF_CONTRACT* answer = people_services.contract_at_main_club(person, &club);
    CLUB* asked_club = &world_.club(3);
    const STAFF_CONTRACT* asked =
        people_contract_at_main_club(person, people_services.main_contract(person), &asked_club);
    EXPECT_EQ(answer, asked) << c.what;
    EXPECT_EQ(club, asked_club) << c.what;
    EXPECT_EQ(club, c.club < 0 ? nullptr : &world_.club(c.club)) << c.what;
    EXPECT_EQ(answer, c.club < 0 ? nullptr : contracts().get_contract(person)) << c.what;
  }
  world_.club(2).id = kept_id;
}

}  // namespace
