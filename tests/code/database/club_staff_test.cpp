// National sides in the club table, adding people to club places and removing them, national
// managers, squad counts and flags, lent-out players, contract codes and job names.
#include "code/database/club_staff.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "framework/lang_format.h"
#include "tests/code/database/small_world.h"
#include "tests/support/language_fixture.h"

namespace {

using test::SmallWorld;

// 4 nations after 8 clubs: nation n's sides are clubs 8 + n and 12 + n.
TEST(ClubStaff, NationalSidesLieAtTheEndOfTheClubTable) {
  SmallWorld world;
  EXPECT_EQ(nation_national_side(&world.nation(1)), &world.club(9));
  EXPECT_EQ(nation_second_side(&world.nation(1)), &world.club(13));
  EXPECT_FALSE(club_is_national_side(&world.club(7)));
  EXPECT_TRUE(club_is_national_side(&world.club(8)));
  EXPECT_FALSE(club_is_second_national_side(&world.club(11)));
  EXPECT_TRUE(club_is_second_national_side(&world.club(12)));
  test::take_message_boxes();
  EXPECT_EQ(nation_national_side(nullptr), nullptr);
  EXPECT_FALSE(club_is_national_side(nullptr));
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
}

struct AddCase {
  const char* what;
  int job;
  int ability;             // 0: no playing data
  bool human;              // a human manager's record
  bool fill_squad;         // every squad place taken by others
  bool squad_only;
  bool expected;
  int placed_job;          // the job block afterwards
  bool in_staff_place;     // holds a place of the job's staff part
  bool in_squad;
};

STAFF** staff_place_of(CLUB& club, int job) {
  switch (job) {
    case 5: case 12: return &club.manager;
    case 6: case 13: return &club.assistant_manager;
    case 8: case 15: return &club.coaches[0];
    case 9: return &club.scouts[0];
    default: return nullptr;
  }
}

TEST(ClubStaff, AddingPlacesThePersonByJob) {
  const AddCase cases[] = {
      {"human as coach", 8, 0, true, false, false, false, 0, false, false},
      {"human as manager", 5, 0, true, false, false, true, 5, true, false},
      {"strong player coaches a computer club", 8, 86, false, false, false, true, 15, true, true},
      {"ability 85 is a plain coach", 8, 85, false, false, false, true, 8, true, false},
      {"strong assistant keeps playing", 6, 86, false, false, false, true, 13, true, true},
      {"player/manager, squad full", 12, 100, false, true, false, true, 5, true, false},
      {"player/assistant, squad full", 13, 100, false, true, false, true, 6, true, false},
      {"player/coach, squad full", 15, 100, false, true, false, true, 8, true, false},
      {"player/manager", 12, 100, false, false, false, true, 12, true, true},
      {"squad only turns a playing job into player", 12, 100, false, false, true, true, 11, false,
       true},
      {"squad only turns a staff job into none", 9, 0, false, false, true, true, 0, false, false},
      {"player, squad full", 11, 100, false, true, false, false, 0, false, false},
      {"job 14", 14, 0, false, false, false, false, 0, false, false},
      {"retired", 16, 0, false, false, false, false, 0, false, false},
  };
  for (const AddCase& c : cases) {
    SCOPED_TRACE(c.what);
    SmallWorld world;
    CLUB& club = world.club(0);
    STAFF& person = c.human ? world.human_manager(0) : world.person(1);
    if (c.ability) world.make_player(person, c.ability);
    if (c.fill_squad) {
      for (int i = 0; i < CLUB_SQUAD_PLACES; ++i) club.squad[i] = &world.person(2);
    }
    const DATE joined = DATE::from_day_of_year(100, 2001);
    const DATE before = person.club_joined;
    EXPECT_EQ(club_add_staff(&club, &person, c.job, &joined, true, c.squad_only), c.expected);
    EXPECT_EQ(person.club == &club, c.expected);
    EXPECT_EQ(person.club_job, c.expected ? c.placed_job : 0);
    EXPECT_EQ(person.club_joined, c.expected ? joined : before);  // a failed add writes nothing
    STAFF** place = staff_place_of(club, c.placed_job);
    EXPECT_EQ(place && *place == &person, c.in_staff_place);
    EXPECT_EQ(club.squad[0] == &person, c.in_squad);
  }
}

TEST(ClubStaff, AddingToATakenPlaceOrANationalSide) {
  SmallWorld world;
  CLUB& club = world.club(0);
  ASSERT_TRUE(club_add_staff(&club, &world.person(1), 1, nullptr, true, false));
  EXPECT_FALSE(club_add_staff(&club, &world.person(2), 1, nullptr, true, false));
  EXPECT_EQ(club.chairman, &world.person(1));
  EXPECT_EQ(world.person(2).club, nullptr);
  EXPECT_TRUE(club_job_slot_free(&club, 1, &world.person(1)));   // he holds it
  EXPECT_FALSE(club_job_slot_free(&club, 1, &world.person(2)));
  for (int i = 0; i < CLUB_SCOUT_PLACES; ++i) {
    EXPECT_TRUE(club_add_staff(&club, &world.person(10 + i), 9, nullptr, false, false));
  }
  EXPECT_FALSE(club_job_slot_free(&club, 9, &world.person(3)));
  EXPECT_FALSE(club_add_staff(&club, &world.person(3), 9, nullptr, false, false));

  // A national side fills the national job block.
  CLUB& side = world.national_side(2);
  const DATE joined = DATE::from_day_of_year(5, 2002);
  ASSERT_TRUE(club_add_staff(&side, &world.person(4), 5, &joined, true, false));
  EXPECT_EQ(world.person(4).national_side, &side);
  EXPECT_EQ(world.person(4).national_job, 5);
  EXPECT_EQ(world.person(4).national_joined, joined);
  EXPECT_EQ(world.person(4).club, nullptr);
}

TEST(ClubStaff, RemovingFailsBeforeItEmptiesAnyPlace) {
  SmallWorld world;
  CLUB& club = world.club(0);
  STAFF& coach = world.make_player(world.person(1), 90);
  ASSERT_TRUE(club_add_staff(&club, &coach, 8, nullptr, true, false));
  ASSERT_EQ(coach.club_job, 15);
  club.squad[0] = nullptr;  // the squad place went missing
  const DATE date = DATE::from_day_of_year(10, 2003);
  const DATE before = coach.club_joined;
  EXPECT_FALSE(club_remove_staff(&club, &coach, &date, true, false));
  EXPECT_EQ(club.coaches[0], &coach);
  EXPECT_EQ(coach.club, &club);
  EXPECT_EQ(coach.club_joined, before);

  // A place held under another job than his block says.
  STAFF& scout = world.person(2);
  club.coaches[1] = &scout;
  scout.club = &club;
  scout.club_job = 9;
  EXPECT_FALSE(club_remove_staff(&club, &scout, nullptr, true, false));
  EXPECT_EQ(club.coaches[1], &scout);

  // A whole removal leaves a gap that the next addition fills; the job byte stays.
  STAFF& physio = world.person(3);
  ASSERT_TRUE(club_add_staff(&club, &physio, 10, nullptr, true, false));
  ASSERT_TRUE(club_add_staff(&club, &world.person(4), 10, nullptr, true, false));
  EXPECT_TRUE(club_remove_staff(&club, &physio, &date, true, false));
  EXPECT_EQ(club.physios[0], nullptr);
  EXPECT_EQ(physio.club, nullptr);
  EXPECT_EQ(physio.club_job, 10);
  EXPECT_EQ(physio.club_joined, date);
  ASSERT_TRUE(club_add_staff(&club, &world.person(5), 10, nullptr, true, false));
  EXPECT_EQ(club.physios[0], &world.person(5));
  EXPECT_FALSE(club_remove_staff(nullptr, &physio, nullptr, false, false));
}

TEST(ClubStaff, NationalManagersAndTheSecondSide) {
  SmallWorld world;
  CLUB& main_side = world.national_side(1);
  CLUB& second = world.second_side(1);
  STAFF& manager = world.make_non_player(world.person(1));
  ASSERT_TRUE(club_add_staff(&main_side, &manager, 5, nullptr, true, false));
  EXPECT_EQ(club_manager(&second), &manager);  // falls back to the main side
  EXPECT_EQ(club_manager(&world.club(0)), nullptr);
  second.manager = &manager;
  EXPECT_TRUE(club_remove_staff(&main_side, &manager, nullptr, true, false));
  EXPECT_EQ(main_side.manager, nullptr);
  EXPECT_EQ(second.manager, nullptr);
  EXPECT_EQ(manager.national_side, nullptr);
}

TEST(ClubStaff, SquadCountsBySquadField) {
  SmallWorld world;
  CLUB& club = world.club(1);  // nation 1: no named nation rule applies
  const uint8_t flags[] = {1, 2, 3, 0, 4};
  for (int i = 0; i < 5; ++i) {
    world.person(10 + i).squad_flags = flags[i];
    club.squad[2 * i] = &world.person(10 + i);
  }
  club.squad[20] = &world.human_manager(0);
  club.squad[21] = &world.person(59);
  db_staff_count -= 1;  // the last record is beyond the count now and does not count
  EXPECT_EQ(club_count_squad(&club, 0, false), 6);
  EXPECT_EQ(club_count_squad(&club, 1, false), 2);  // fields 1 and 3
  EXPECT_EQ(club_count_squad(&club, 2, false), 2);
  EXPECT_EQ(club_count_squad(&club, 4, false), 1);
  db_staff_count += 1;
}

// Contracts as the contracts module would answer: person 10 is on loan at club 2 from club 1,
// person 11 has a contract with club 1 whose last byte is 0x37.
TEST(ClubStaff, LentOutPlayersAndContractCodes) {
  SmallWorld world;
  CLUB& owner = world.club(1);
  CLUB& borrower = world.club(2);
  STAFF& lent = world.person(10);
  lent.club = &borrower;
  owner.squad[0] = &lent;
  owner.squad[1] = &world.person(11);
  world.person(11).club = &owner;
  game_services.has_loan_contract = [](const STAFF* p) { return p->id == 10; };
  game_services.main_contract_club = [](const STAFF* p) { return p->id == 10 ? 1 : -1; };
  game_services.club_contract_last_byte = [](const STAFF* p, const CLUB* c) {
    return p->id == 11 && c->id == 1 ? 0x37 : -1;
  };
  EXPECT_EQ(club_count_squad(&owner, 0, false), 2);
  EXPECT_EQ(club_count_squad(&owner, 0, true), 1);
  EXPECT_EQ(staff_contract_code(&world.person(11), &owner), 7 - 10);
  EXPECT_EQ(staff_contract_code(&world.person(11), &borrower), 0);  // no contract there
  EXPECT_EQ(staff_contract_code(&world.person(11), &world.national_side(1)), 0);
  EXPECT_EQ(staff_contract_code(&world.person(11), nullptr), 0);
  game_services = GAME_SERVICES();
  EXPECT_EQ(club_count_squad(&owner, 0, true), 2);  // no contracts module: nobody is lent out
  EXPECT_EQ(staff_contract_code(&world.person(11), &owner), 0);
}

TEST(ClubStaff, SquadFlagsSetOneFieldAtATime) {
  struct Case {
    uint8_t before, value, after;
  };
  const Case cases[] = {{0x09, 2, 0x0A}, {0x0A, 1, 0x09}, {0x06, 8, 0x0A}, {0x06, 0, 0x02},
                        {0x00, 3, 0x03}};
  SmallWorld world;
  for (const Case& c : cases) {
    world.person(1).squad_flags = c.before;
    staff_set_flags(&world.person(1), c.value);
    EXPECT_EQ(world.person(1).squad_flags, c.after) << int(c.before) << " " << int(c.value);
  }
}

TEST(JobNames, NamesByFormAndTheItalianGrammarCode) {
  struct Case {
    int job;
    bool short_form, capitalised;
    const char* name;  // null: no name
  };
  const Case cases[] = {
      {0, false, true, "Unemployed"},     {8, true, true, "Coach"},
      {11, false, true, "Player"},        {11, true, false, "player"},
      {13, true, true, "Pl/Ast Manager"}, {16, false, false, "retired Player"},
      {17, false, true, "Media Pundit"},  {17, false, false, "Media Pundit"},
      {14, false, true, nullptr},         {-1, false, true, nullptr},
      {18, true, true, nullptr},
  };
  for (const Case& c : cases) {
    const char* name = job_name(c.job, c.short_form, c.capitalised, nullptr);
    if (!c.name) {
      EXPECT_EQ(name, nullptr) << c.job;
    } else {
      EXPECT_STREQ(name, c.name) << c.job;
    }
  }
  EXPECT_STREQ(job_role_name(12, nullptr), "Manager");
  EXPECT_STREQ(job_role_name(15, nullptr), "Coach");
  EXPECT_STREQ(job_role_name(9, nullptr), "");

  uint8_t grammar = 77;
  job_name(9, false, true, &grammar);
  EXPECT_EQ(grammar, 77);  // English leaves it
  test::ScopedLanguage italian(LANGUAGE_ITALIAN);
  job_name(9, false, true, &grammar);
  EXPECT_EQ(grammar, 4);
  job_name(16, false, true, &grammar);
  EXPECT_EQ(grammar, 4);  // left untouched
  job_role_name(15, &grammar);
  EXPECT_EQ(grammar, 1);
}

}  // namespace
