// The one-line questions about people, clubs and nations: listing flags, the nation and club
// tests, whether a club takes part in the game, and the order of the region names.
#include "code/database/club_questions.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/game/loop.h"
#include "code/text/region_names.h"
#include "framework/lang_format.h"
#include "tests/code/database/small_world.h"
#include "tests/support/language_fixture.h"

namespace {

using test::SmallWorld;

// The contracts as a fake: each person's flags per club id; person 0's main contract is with
// club 0.
std::map<std::pair<int32_t, int32_t>, int> contract_flags;

int fake_flags(const STAFF* person, const CLUB* club) {
  auto it = contract_flags.find({person->id, club->id});
  return it == contract_flags.end() ? -1 : it->second;
}
int32_t fake_main_club(const STAFF* person) {
  for (const auto& [key, flags] : contract_flags) {
    if (key.first == person->id) return key.second;
  }
  return -1;
}

class ClubQuestions : public ::testing::Test {
 protected:
  ClubQuestions() : world_(sizes()) {
    contract_flags.clear();
    game_services.club_contract_flags = fake_flags;
    game_services.main_contract_club = fake_main_club;
  }
  ~ClubQuestions() override {
    game_services.club_contract_flags = nullptr;
    game_services.main_contract_club = nullptr;
    transfer_system_change_in_force = 0;
    comp_table_free();
  }
  static SmallWorld::Sizes sizes() {
    SmallWorld::Sizes s;
    s.nations = 8;
    s.comps = 2;
    return s;
  }
  SmallWorld world_;
};

TEST_F(ClubQuestions, ListingFlags) {
  STAFF& player = world_.person(0);
  CLUB& computer_club = world_.club(0);
  CLUB& human_club = world_.club(1);
  human_club.manager = &world_.human_manager(0);
  struct Case {
    int flags;
    int8_t job;
    CLUB* club;  // null: the main contract's club (club 0)
    bool by_club, listed, loan, request;
  } const cases[] = {
      {0x1, JOB_PLAYER, nullptr, true, true, false, false},
      {0x1, JOB_PLAYER_COACH, nullptr, false, true, false, false},  // a computer club's player/coach
      {0x1, JOB_PLAYER_COACH, &human_club, true, true, false, false},
      {0x8, JOB_PLAYER, nullptr, false, true, false, true},
      {0x2, JOB_PLAYER, nullptr, false, false, true, false},
      {0x0, JOB_PLAYER, nullptr, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags * 100 + c.job);
    contract_flags.clear();
    contract_flags[{0, 0}] = c.flags;
    contract_flags[{0, 1}] = c.flags;
    player.club_job = c.job;
    EXPECT_EQ(staff_transfer_listed_by_club(&player, c.club), c.by_club);
    EXPECT_EQ(staff_transfer_listed(&player, c.club), c.listed);
    EXPECT_EQ(staff_listed_flag2(&player, c.club), c.loan);
    EXPECT_EQ(staff_listed_by_request(&player, c.club), c.request);
    const STAFF_LISTING both = staff_listing(&player, c.club);
    EXPECT_EQ(both.transfer, c.listed);
    EXPECT_EQ(both.loan, c.loan);
  }
  // No contract with the club, no main contract, no person.
  EXPECT_FALSE(staff_transfer_listed(&player, &world_.club(2)));
  EXPECT_FALSE(staff_transfer_listed(&world_.person(1), nullptr));
  EXPECT_FALSE(staff_transfer_listed(nullptr, &computer_club));
  for (const STAFF_LISTING none : {staff_listing(&player, &world_.club(2)), staff_listing(&world_.person(1), nullptr),
                                   staff_listing(nullptr, &computer_club)})
    EXPECT_TRUE(!none.transfer && !none.loan);
}

TEST_F(ClubQuestions, NationTests) {
  using namespace named_index;
  EUROPE = 0;  // nations 0, 2, 4, 6 lie in continent 0
  BRAZIL = 1;
  HOLLAND = 2;
  RUSSIA = 4;
  ARGENTINA = 3;
  ENGLAND = 6;
  world_.nation(7).continent = nullptr;
  struct Case {
    int nation;
    bool free_before, uk, major;
  } const cases[] = {
      {1, true, false, false},   // Brazil
      {2, true, false, true},    // Holland
      {4, false, false, false},  // Russia
      {3, false, false, false},  // Argentina
      {5, false, false, false},  // outside Europe
      {6, true, true, true},     // England
      {7, false, false, false},  // no continent
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nation);
    NATION& nation = world_.nation(c.nation);
    transfer_system_change_in_force = 0;
    EXPECT_EQ(nation_work_permit_free(&nation), c.free_before);
    EXPECT_EQ(nation_in_uk_and_ireland(&nation), c.uk);
    EXPECT_EQ(nation_is_major(&nation), c.major);
    transfer_system_change_in_force = 1;
    EXPECT_TRUE(nation_work_permit_free(&nation));
  }
  EXPECT_FALSE(nation_work_permit_free(nullptr));
  EXPECT_FALSE(nation_is_major(nullptr));

  CLUB& argentine = world_.club(3);  // clubs c of nation c
  EXPECT_FALSE(club_nation_not_argentina(&argentine));
  EXPECT_TRUE(club_nation_not_argentina(&world_.club(2)));
  EXPECT_FALSE(club_outside_argentina_france_croatia(&argentine));
  EXPECT_TRUE(club_in_major_nation(&world_.club(6)));
  argentine.nation = nullptr;
  EXPECT_FALSE(club_nation_not_argentina(&argentine));
  EXPECT_FALSE(club_in_major_nation(nullptr));
}

TEST_F(ClubQuestions, ActiveClubs) {
  ASSERT_TRUE(comp_table_create(db_comp_count));
  COMP league;
  league.comp_record = &db_club_comps[0];
  ASSERT_TRUE(comp_table_enter(&league));
  named_index::SPAIN = 0;
  named_index::F_C__BARCELONA = 0;
  named_index::F_C__BARCELONA_B = 1;
  named_indexes_changed();
  world_.nation(0).flags = 2;
  world_.nation(0).player_count = 151;
  world_.nation(1).player_count = 150;
  CLUB &main = world_.club(0), &reserve = world_.club(1);
  reserve.nation = &world_.nation(0);
  main.linked_club_flag = reserve.linked_club_flag = 1;
  main.division = reserve.division = &db_club_comps[0];
  world_.club(2).division = &db_club_comps[1];  // a league that does not run
  world_.club(2).nation = &world_.nation(0);
  world_.club(3).division = &db_club_comps[0];
  world_.club(3).nation = &world_.nation(0);
  world_.club(4).division = &db_club_comps[0];  // of a nation not played (flags 0)

  EXPECT_TRUE(club_is_active(&main));
  EXPECT_FALSE(club_is_active(&reserve));
  EXPECT_FALSE(club_is_active(&world_.club(2)));
  EXPECT_TRUE(club_is_active(&world_.club(3)));
  EXPECT_FALSE(club_is_active(&world_.club(4)));
  EXPECT_FALSE(club_is_active(&world_.club(5)));  // no division
  EXPECT_TRUE(club_is_active(&world_.national_side(0)));
  EXPECT_FALSE(club_is_active(&world_.second_side(0)));
  EXPECT_FALSE(club_is_active(&world_.national_side(1)));
  EXPECT_FALSE(club_is_active(nullptr));
  EXPECT_EQ(club_key_nation(nullptr), 0);
}

std::vector<int> region_order(int form) {
  const uint8_t* order = regions_in_name_order(form);
  return std::vector<int>(order, order + REGION_COUNT);
}

TEST(RegionOrder, RegionsInTheOrderOfTheirNames) {
  // English names and adjectives are alphabetical in their numbering.
  const std::vector<int> numbered = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  EXPECT_EQ(region_order(REGION_NO_FORM), numbered);
  EXPECT_EQ(region_order(1), numbered);
  // Spanish masculine adjectives, compared respecting case (capitals first): "Africano",
  // "Asiático", "Caribeño", "Centroamericano", "Centroeuropeo", "De Europa del Sur", "De Oriente
  // Medio", "De las islas británicas", "Escandinavo", "Europeo del Este", "Norteafricano",
  // "Norteamericano", "Oceánico", "Sudamericano".
  test::ScopedLanguage spanish(LANGUAGE_SPANISH);
  EXPECT_EQ(region_order(5), (std::vector<int>{1, 2, 3, 4, 5, 13, 7, 14, 11, 6, 8, 9, 10, 12}));
  EXPECT_TRUE(compare_region_names(14, 0, 5));  // a missing entry sorts last
  EXPECT_FALSE(compare_region_names(0, 1, 5));
}

}  // namespace
