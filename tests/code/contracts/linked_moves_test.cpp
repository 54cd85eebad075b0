// Moves between a club's two squads (first team and reserves of an ordinary club, a German main
// club and its reserve side), for players at the club and for players lent out, and what starting
// and ending a loan takes away: match squads, set-piece roles and the registration mark.
#include <gtest/gtest.h>

#include <memory>

#include "code/comp/squad_manager.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/tactics/tactics.h"
#include "framework/game_entry.h"
#include "tests/code/contracts/contract_world.h"
#include "tests/support/test_env.h"

namespace {

constexpr int MAIN = 0;     // German main club
constexpr int RESERVE = 1;  // its reserve side
constexpr int ORDINARY = 3;
constexpr int OTHER = 4;

class LinkedMoves : public test::ContractTest {
 protected:
  // The match squads live in the tactics store, which reads the game's formations.
  LinkedMoves() : tactics_env_("KZ3_TACTICS", KZ_GAME_DIR "/data") {
    named_index::GERMANY = 1;
    named_index::FC_BAYERN_MUNCHEN = MAIN;
    named_index::FC_BAYERN_MUNCHEN__A_ = RESERVE;
    named_indexes_changed();
    world_.club(MAIN).nation = world_.club(RESERVE).nation = &world_.nation(1);
    world_.club(MAIN).linked_club_flag = world_.club(RESERVE).linked_club_flag = 1;
    for (int c : {ORDINARY, OTHER}) world_.club(c).nation = &world_.nation(0);
    tactics_ = std::make_unique<TACTICS>();
    tactics_data = tactics_.get();
    test::take_message_boxes();
  }
  ~LinkedMoves() override { tactics_data = nullptr; }

  // A player of the club's first team under contract with it.
  STAFF& player(int p, int c) {
    give(p, c, current_date.subtract_days(400), current_date.add_days(400));
    staff_set_flags(&world_.person(p), SQUAD_FIRST_TEAM);
    return world_.person(p);
  }
  bool in_squad(const CLUB& club, const STAFF& person) {
    for (const STAFF* place : club.squad)
      if (place == &person) return true;
    return false;
  }
  STAFF_CONTRACT& lend(STAFF& person, int to) {
    STAFF_CONTRACT terms = STAFF_CONTRACT::empty();
    EXPECT_TRUE(terms.make_loan(&person, &world_.club(to), current_date.add_days(60), 50, 0, 0));
    EXPECT_TRUE(contracts().start_loan(terms));
    return *contracts().get_loan_contract(&person);
  }

  test::ScopedEnv tactics_env_;
  std::unique_ptr<TACTICS> tactics_;
};

TEST_F(LinkedMoves, AnOrdinaryClubsPlayerGoesDownToTheReservesAndUpAgain) {
  CLUB& club = world_.club(ORDINARY);
  STAFF& p = player(20, ORDINARY);
  ASSERT_TRUE(tactics_data->set_squad_player(&club, 0, &p, false));
  ASSERT_TRUE(tactics_data->set_set_piece_taker(&club, 0, 0, &p, false));
  EXPECT_EQ(contracts().linked_squad_position(&p, &club), 2);
  EXPECT_FALSE(contracts().promote_from_linked_squad(&p, &club)) << "already in the first team";

  CLUB* target = nullptr;
  ASSERT_TRUE(contracts().move_to_linked_club(&p, &club, &target));
  EXPECT_EQ(target, &club);
  EXPECT_EQ(p.squad_flags & 3, SQUAD_RESERVES);
  EXPECT_EQ(tactics_data->get_squad_player(&club, 0, false), nullptr) << "out of the first team's match squad";
  EXPECT_EQ(tactics_data->get_set_piece_taker(&club, 0, 0, false), nullptr);
  EXPECT_EQ(contracts().linked_squad_position(&p, &club), 1);
  EXPECT_FALSE(contracts().demote_to_linked_squad(&p, &club));
  EXPECT_TRUE(contracts().promote_from_linked_squad(&p, &club));
  EXPECT_EQ(p.squad_flags & 3, SQUAD_FIRST_TEAM);
  EXPECT_EQ(p.club, &club);
}

TEST_F(LinkedMoves, PositionsOfPeopleWhoCannotMove) {
  STAFF& p = player(21, ORDINARY);
  STAFF& boss = world_.person(22);
  give(22, ORDINARY, current_date.subtract_days(400), current_date.add_days(400), JOB_PLAYER_MANAGER);
  world_.make_player(boss, 100, 2000);
  STAFF& scout = world_.make_non_player(world_.person(23));
  give(23, ORDINARY, current_date.subtract_days(400), current_date.add_days(400), JOB_SCOUT);
  EXPECT_EQ(contracts().linked_squad_position(&boss, &world_.club(ORDINARY)), 0) << "a playing manager";
  EXPECT_EQ(contracts().linked_squad_position(&scout, &world_.club(ORDINARY)), 0);
  EXPECT_EQ(contracts().linked_squad_position(&p, &world_.club(OTHER)), 0) << "another club";
  CLUB* target = &world_.club(OTHER);
  EXPECT_FALSE(contracts().move_to_linked_club(&p, &world_.club(OTHER), &target));
  EXPECT_EQ(target, nullptr);
}

TEST_F(LinkedMoves, AMainClubsPlayerMovesToItsReserveSideAndBack) {
  CLUB& main = world_.club(MAIN);
  CLUB& reserve = world_.club(RESERVE);
  STAFF& p = player(24, MAIN);
  const DATE joined = p.club_joined;
  ASSERT_TRUE(tactics_data->set_squad_player(&main, 3, &p, false));
  EXPECT_EQ(contracts().linked_squad_position(&p, &main), 4);
  EXPECT_EQ(contracts().linked_squad_position(&p, &reserve), 4) << "asked from either side";

  ASSERT_TRUE(contracts().demote_to_linked_squad(&p, &main));
  EXPECT_EQ(p.club, &reserve);
  EXPECT_EQ(p.club_job, JOB_PLAYER);
  EXPECT_TRUE(in_squad(reserve, p));
  EXPECT_FALSE(in_squad(main, p));
  EXPECT_EQ(p.club_joined, joined);
  EXPECT_EQ(tactics_data->get_squad_player(&main, 3, false), nullptr);
  EXPECT_EQ(contracts().get_club_contract(&p, &reserve), contracts().get_contract(&p)) << "the contract stays";

  EXPECT_EQ(contracts().linked_squad_position(&p, &main), 3);
  ASSERT_TRUE(contracts().promote_from_linked_squad(&p, &main));
  EXPECT_EQ(p.club, &main);
  EXPECT_TRUE(in_squad(main, p));
}

// Which club answers for a main club's player's contract: the main club itself, and its reserve
// side only while the pair is marked; the main club does not answer for its reserve side's player.
TEST_F(LinkedMoves, AReserveSideAnswersForItsMainClubOnlyWhileMarked) {
  STAFF& at_main = player(25, MAIN);
  STAFF& at_reserve = player(26, RESERVE);
  const struct {
    STAFF* person;
    int asked;
    uint8_t reserve_mark;
    STAFF_CONTRACT* expected;
    const char* why;
  } cases[] = {
      {&at_main, MAIN, 1, contracts().get_contract(&at_main), "his own club"},
      {&at_main, RESERVE, 1, contracts().get_contract(&at_main), "the marked reserve side"},
      {&at_main, RESERVE, 0, nullptr, "the reserve side without the mark"},
      {&at_main, ORDINARY, 1, nullptr, "another club"},
      {&at_reserve, MAIN, 1, nullptr, "the main club for a reserve player"},
      {&at_reserve, RESERVE, 0, contracts().get_contract(&at_reserve), "his own club without the mark"},
  };
  for (const auto& c : cases) {
    world_.club(RESERVE).linked_club_flag = c.reserve_mark;
    const CLUB_CONTRACTS k = contracts().club_contracts(c.person, &world_.club(c.asked));
    EXPECT_EQ(k.at_club, c.expected) << c.why;
    EXPECT_EQ(contracts().get_club_contract(c.person, &world_.club(c.asked)), c.expected) << c.why;
    EXPECT_EQ(k.main, contracts().get_contract(c.person)) << c.why;
    EXPECT_EQ(k.loan, nullptr) << c.why;
  }
}

TEST_F(LinkedMoves, AFullReserveSquadTakesNobody) {
  CLUB& main = world_.club(MAIN);
  CLUB& reserve = world_.club(RESERVE);
  STAFF& p = player(25, MAIN);
  STAFF& filler = world_.make_player(world_.person(26), 60, 500);
  for (STAFF*& place : reserve.squad) place = &filler;
  CLUB* target = nullptr;
  EXPECT_FALSE(contracts().move_to_linked_club(&p, &main, &target));
  EXPECT_EQ(target, &reserve) << "the squad that had no room";
  EXPECT_EQ(p.club, &main);
  EXPECT_TRUE(in_squad(main, p));
  for (STAFF*& place : reserve.squad) place = nullptr;
}

TEST_F(LinkedMoves, ALentOutPlayerChangesOnlyTheSquadHeReturnsTo) {
  CLUB& main = world_.club(MAIN);
  CLUB& reserve = world_.club(RESERVE);
  STAFF& p = player(27, MAIN);
  ASSERT_TRUE(contracts().demote_to_linked_squad(&p, &main));
  lend(p, OTHER);
  EXPECT_EQ(p.club, &world_.club(OTHER));
  EXPECT_TRUE(contracts().get_contract(&p)->type & CONTRACT_LINKED_SQUAD) << "he left the reserve side";
  EXPECT_EQ(contracts().linked_squad_position(&p, &main), 3);

  ASSERT_TRUE(contracts().promote_from_linked_squad(&p, &main));
  EXPECT_EQ(p.club, &world_.club(OTHER)) << "still on loan";
  EXPECT_FALSE(contracts().get_contract(&p)->type & CONTRACT_LINKED_SQUAD);
  EXPECT_TRUE(in_squad(main, p));
  EXPECT_FALSE(in_squad(reserve, p));

  contracts().end_loan(&p);
  EXPECT_EQ(p.club, &main) << "back in the main club's squad";
  EXPECT_EQ(p.squad_flags & 3, SQUAD_FIRST_TEAM);
  EXPECT_EQ(contracts().get_loan_contract(&p), nullptr);
}

TEST_F(LinkedMoves, ALentOutPlayerOfAnOrdinaryClubReturnsToTheSquadHisContractKeeps) {
  CLUB& home = world_.club(ORDINARY);
  STAFF& p = player(28, ORDINARY);
  lend(p, OTHER);
  EXPECT_EQ(contracts().linked_squad_position(&p, &home), 2);
  ASSERT_TRUE(contracts().demote_to_linked_squad(&p, &home));
  EXPECT_EQ(p.club, &world_.club(OTHER));
  contracts().end_loan(&p);
  EXPECT_EQ(p.club, &home);
  EXPECT_EQ(p.squad_flags & 3, SQUAD_RESERVES) << "to the reserves, as the move said";
}

TEST_F(LinkedMoves, ALoanTakesThePlayerOutOfHisClubsSelectionsAndItsEndOutOfTheLoanClubs) {
  CLUB& home = world_.club(ORDINARY);
  CLUB& loan_club = world_.club(OTHER);
  STAFF& p = player(29, ORDINARY);
  ASSERT_TRUE(tactics_data->set_squad_player(&home, 0, &p, false));
  ASSERT_TRUE(tactics_data->set_squad_player(&home, 1, &p, true));
  ASSERT_TRUE(tactics_data->set_key_role_player(&home, 0, &p, false));
  lend(p, OTHER);
  EXPECT_EQ(tactics_data->get_squad_player(&home, 0, false), nullptr);
  EXPECT_EQ(tactics_data->get_squad_player(&home, 1, true), nullptr);
  EXPECT_EQ(tactics_data->get_key_role_player(&home, 0, false), nullptr);
  EXPECT_TRUE(in_squad(loan_club, p));

  ASSERT_TRUE(tactics_data->set_squad_player(&loan_club, 5, &p, false));
  p.registration_state = 0x10;  // kept off the lists while away
  contracts().end_loan(&p);
  EXPECT_EQ(tactics_data->get_squad_player(&loan_club, 5, false), nullptr);
  EXPECT_FALSE(in_squad(loan_club, p));
  EXPECT_EQ(p.club, &home);
  EXPECT_EQ(p.registration_state, REGISTRATION_TAKEN_OFF);
}

TEST_F(LinkedMoves, EndingALoanThatIsNotThereChangesNothing) {
  STAFF& p = player(30, ORDINARY);
  contracts().end_loan(&p);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  EXPECT_EQ(p.club, &world_.club(ORDINARY));
}

}  // namespace
