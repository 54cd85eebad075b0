// A club's reputation in its players' eyes by league position and likes, and the linked reserve
// clubs' staff lists and their merge into the main club.
#include "code/database/club_standing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "code/comp/comp.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "framework/shared_text.h"
#include "tests/code/database/small_world.h"
#include "tests/support/test_env.h"

namespace {

test::SmallWorld::Sizes sizes() {
  test::SmallWorld::Sizes s;
  s.staff = 120;
  s.comps = 2;
  return s;
}

int32_t contract_club_of(const STAFF* person) { return person->club ? person->club->id : -1; }

// Club 0 plays in division 0, which runs with a statistics store; club 1 is of another club's
// contract. People's main contracts are with their clubs.
class ClubStanding : public ::testing::Test {
 protected:
  ClubStanding() : world_(sizes()) {
    EXPECT_TRUE(comp_table_create(db_comp_count));
    league_.comp_record = &db_club_comps[0];
    league_.team_count = 20;
    league_.stats = new COMP_STATS(&league_);
    comp_table_enter(&league_);
    division().reputation = 10;
    std::snprintf(division().short_name, sizeof(division().short_name), "First");
    club().division = &division();
    club().reputation = 4000;
    std::snprintf(club().short_name, sizeof(club().short_name), "Town");
    game_services.main_contract_club = contract_club_of;
    test::take_message_boxes();
  }
  ~ClubStanding() override {
    game_services.main_contract_club = nullptr;
    delete league_.stats;
    league_.stats = nullptr;
    comp_table_free();
  }

  CLUB_COMP& division() { return db_club_comps[0]; }
  CLUB& club() { return world_.club(0); }
  COMP_CLUB_STATS& record(int position, int games) {
    COMP_CLUB_STATS* r = league_.stats->find_club(&club());
    if (!r) r = league_.stats->add_club_record(&club());
    r->progress[0] = static_cast<uint8_t>(position);
    r->games = static_cast<uint8_t>(games);
    return *r;
  }
  // A player of the club with likes and dislikes.
  STAFF& player(int index) {
    STAFF& p = world_.make_player(world_.person(index));
    p.club = &club();
    p.preferences = &preferences_;
    return p;
  }

  test::SmallWorld world_;
  COMP league_;
  STAFF_PREFERENCES preferences_{};
};

TEST_F(ClubStanding, ReputationFollowsTheLeaguePosition) {
  struct Case {
    const char* what;
    int division_reputation, position, games, last_position;
    bool same_division_last_season;
    int expected;
  } cases[] = {
      {"top of a 20-club division after 25 games: the division's level", 10, 1, 25, 0, false, 5000},
      {"10th after 25 games: h = 0.9", 10, 10, 25, 0, false, 4090},
      {"after 5 games, 2nd last season: f = 1.85625", 10, 10, 5, 2, true, 4798},
      {"after 5 games, last season elsewhere: 1.3 fades", 10, 10, 5, 2, false, 4037},
      {"a level of 33000 is kept in int, not wrapped in 16 bits", 66, 10, 25, 0, false, 6610},
      {"already above the level: as it is", 7, 1, 25, 0, false, 4000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    division().reputation = static_cast<int16_t>(c.division_reputation);
    record(c.position, c.games);
    club().last_division = c.same_division_last_season ? &division() : nullptr;
    club().last_position = static_cast<uint8_t>(c.last_position);
    EXPECT_EQ(club_reputation_for_player(&club(), nullptr), c.expected);
  }
  club().division = nullptr;
  EXPECT_EQ(club_reputation_for_player(&club(), nullptr), 4000);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(ClubStanding, APlayerSeesHisOwnClubThroughHisLikes) {
  STAFF& fan = player(1);
  record(1, 25);
  EXPECT_EQ(club_reputation_for_player(&club(), &fan), 5000);
  preferences_.favoured_clubs[0] = &club();
  EXPECT_EQ(club_reputation_for_player(&club(), &fan), 5500);
  division().reputation = 5;  // level 2500: the club is above it, only the like counts
  EXPECT_EQ(club_reputation_for_player(&club(), &fan), 4500);
  preferences_.favoured_clubs[0] = nullptr;
  preferences_.disliked_clubs[0] = &club();
  EXPECT_EQ(club_reputation_for_player(&club(), &fan), 3500);
  fan.club = &world_.club(1);  // he dislikes the club but plays for another: no adjustment
  EXPECT_EQ(club_reputation_for_player(&club(), &fan), 4000);
}

TEST_F(ClubStanding, MissingStatisticsAnswerAsAClubAboveItsLevel) {
  STAFF& fan = player(1);
  preferences_.favoured_clubs[0] = &club();
  shared_text_buffer[0] = '\0';
  EXPECT_EQ(club_reputation_for_player(&club(), &fan), 4500);
  EXPECT_EQ(club_reputation_for_player(&club(), nullptr), 4000);
  EXPECT_STREQ(shared_text_buffer, "No comp stats for Town ( First )");
  EXPECT_TRUE(test::take_message_boxes().empty());
}

// Club 0 (main) and club 1 (reserves) of Spain as a linked pair.
class ReservePair : public ::testing::Test {
 protected:
  ReservePair() : world_(sizes()) {
    named_index::SPAIN = 0;
    named_index::F_C__BARCELONA = 0;
    named_index::F_C__BARCELONA_B = 1;
    named_indexes_changed();
    main().nation = reserve().nation = &world_.nation(0);
    main().linked_club_flag = reserve().linked_club_flag = 1;
    test::take_message_boxes();
  }
  CLUB& main() { return world_.club(0); }
  CLUB& reserve() { return world_.club(1); }
  // Person `index` placed in the club's squad, born in `year`.
  STAFF& squad_player(CLUB& club, int index, int year) {
    STAFF& p = world_.make_player(world_.person(index));
    p.birth_date = DATE::from_day_of_year(10, year);
    p.club = &club;
    p.club_job = JOB_PLAYER;
    *std::find(std::begin(club.squad), std::end(club.squad), nullptr) = &p;
    return p;
  }
  STAFF& staff_member(CLUB& club, STAFF*& place, int index, int job) {
    STAFF& p = world_.make_non_player(world_.person(index));
    p.club = &club;
    p.club_job = static_cast<int8_t>(job);
    place = &p;
    return p;
  }

  test::SmallWorld world_;
};

TEST_F(ReservePair, LinkedReserveAndStaffLists) {
  EXPECT_TRUE(club_is_linked_reserve(&reserve()));
  EXPECT_FALSE(club_is_linked_reserve(&main()));
  EXPECT_FALSE(club_is_linked_reserve(&world_.club(2)));
  reserve().linked_club_flag = 0;
  EXPECT_FALSE(club_is_linked_reserve(&reserve()));
  reserve().linked_club_flag = 1;

  STAFF& chairman = staff_member(main(), main().chairman, 1, JOB_CHAIRMAN);
  STAFF& coach = staff_member(main(), main().coaches[2], 2, JOB_COACH);
  STAFF& physio = staff_member(main(), main().physios[0], 3, JOB_PHYSIO);
  STAFF& reserve_manager = staff_member(reserve(), reserve().manager, 4, JOB_MANAGER);
  STAFF& scout = staff_member(reserve(), reserve().scouts[6], 5, JOB_SCOUT);
  STAFF* out[10];
  ASSERT_EQ(club_staff_with_linked(&main(), out, 10), 5);
  EXPECT_EQ(std::vector<STAFF*>(out, out + 5),
            (std::vector<STAFF*>{&chairman, &coach, &physio, &reserve_manager, &scout}));
  EXPECT_EQ(club_staff_with_linked(&main(), out, 4), 4);
  EXPECT_EQ(club_staff_with_linked(&world_.club(2), out, 10), 0);

  EXPECT_FALSE(club_is_linked_reserve(nullptr));
  EXPECT_EQ(club_staff_with_linked(nullptr, out, 10), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
}

TEST_F(ReservePair, MergeKeepsTheReserveClubsOldestWithin50) {
  for (int i = 0; i < 48; ++i) squad_player(main(), 10 + i, 1975);
  for (int i = 0; i < 10; ++i) squad_player(reserve(), 60 + i, 1990 - i);  // 69 oldest, then 68
  merge_reserve_club_staff();
  std::vector<int> kept;
  for (STAFF* p : reserve().squad) {
    if (p) kept.push_back(p->id);
  }
  EXPECT_EQ(kept, (std::vector<int>{69, 68}));
  EXPECT_EQ(std::count(std::begin(main().squad), std::end(main().squad), nullptr), 2);
  EXPECT_EQ(world_.person(60).club, nullptr);
  EXPECT_EQ(world_.person(69).club, &reserve());
}

TEST_F(ReservePair, MergeHandsOverStaffWhilePlacesAreFree) {
  for (int i = 0; i < 4; ++i) staff_member(main(), main().coaches[i], 10 + i, JOB_COACH);
  STAFF& moved_coach = staff_member(reserve(), reserve().coaches[1], 20, JOB_COACH);
  STAFF& surplus_coach = staff_member(reserve(), reserve().coaches[3], 21, JOB_COACH);
  STAFF& physio = staff_member(reserve(), reserve().physios[0], 22, JOB_PHYSIO);
  STAFF& main_manager = staff_member(main(), main().manager, 23, JOB_MANAGER);
  STAFF& reserve_manager = staff_member(reserve(), reserve().manager, 24, JOB_MANAGER);
  STAFF& reserve_assistant = staff_member(reserve(), reserve().assistant_manager, 25, JOB_ASSISTANT_MANAGER);
  merge_reserve_club_staff();

  EXPECT_EQ(main().coaches[4], &moved_coach);
  EXPECT_EQ(moved_coach.club, &main());
  EXPECT_EQ(surplus_coach.club, nullptr);
  EXPECT_TRUE(std::all_of(std::begin(reserve().coaches), std::end(reserve().coaches), [](STAFF* p) { return !p; }));
  EXPECT_EQ(main().physios[0], &physio);
  EXPECT_EQ(main().manager, &main_manager);
  EXPECT_EQ(reserve().manager, nullptr);
  EXPECT_EQ(reserve_manager.club, nullptr);
  EXPECT_EQ(reserve().assistant_manager, &reserve_assistant);  // the main club has none

  // A reserve club's manager moves up when the main club has none; of two assistants the
  // reserve club's leaves.
  main().manager = nullptr;
  staff_member(reserve(), reserve().manager, 24, JOB_MANAGER);
  staff_member(main(), main().assistant_manager, 26, JOB_ASSISTANT_MANAGER);
  merge_reserve_club_staff();
  EXPECT_EQ(main().manager, &reserve_manager);
  EXPECT_EQ(reserve_manager.club, &main());
  EXPECT_EQ(reserve_manager.club_job, JOB_MANAGER);
  EXPECT_EQ(reserve().assistant_manager, nullptr);
  EXPECT_EQ(reserve_assistant.club, nullptr);
}

}  // namespace
