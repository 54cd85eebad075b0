// The staff and club cuts of a new game on small hand-made worlds, where every rule's outcome is
// fixed: no nation has a standing of 6, so small games drop whatever no rule keeps.
#include "code/database/size_selection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "code/database/db_files.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/support/test_env.h"

namespace {

class StaffCutTest : public ::testing::Test {
 protected:
  StaffCutTest() {
    test::take_message_boxes();
    utils_seed_random(5);
    // Everyone but the human managers starts as a free spare record, which the cut drops.
    for (int i = 0; i < regular(); ++i) world_.person(i).record_state = RECORD_FREE_SPARE;
  }
  static int regular() { return db_staff_count - DB_HUMAN_MANAGERS; }
  // A person the cut must decide: a non-player by default.
  STAFF& person(int n, uint8_t state = RECORD_NON_PLAYER) {
    STAFF& p = world_.person(n);
    p.record_state = state;
    if (state != RECORD_PLAYER) world_.make_non_player(p);
    if (state != RECORD_NON_PLAYER) world_.make_player(p, 50, 50);
    if (p.player) p.player->potential_ability = 60;
    p.wage = 1000 + n;  // found again after the cut by this mark
    return p;
  }
  // The new position of the person marked by `n`, or -1 when he was dropped.
  static int32_t position_of(int n) {
    for (int32_t i = 0; i < db_staff_count; ++i) {
      if (db_staff[i].wage == 1000 + n) return i;
    }
    return -1;
  }

  test::SmallWorld world_;
};

TEST_F(StaffCutTest, LinksFollowKeptPeopleAndDropWithTheOthers) {
  STAFF& manager = person(0);
  manager.national_side = &world_.national_side(1);
  manager.national_job = JOB_MANAGER;  // kept
  STAFF& star = person(1, RECORD_PLAYER);
  star.player->world_reputation = 150;  // kept
  STAFF& squad_player = person(2, RECORD_PLAYER);  // dropped
  CLUB& club = world_.club(0);
  club.selected[0] = &world_.person(3);  // a free record
  club.selected[1] = &star;
  club.squad[0] = &squad_player;
  club.squad[1] = &star;
  club.manager = &manager;
  club.coaches[0] = &world_.human_manager(3);
  club.favoured_staff[0] = &squad_player;
  manager.non_player->staff_links[0] = &star;
  manager.non_player->staff_links[1] = &squad_player;

  ASSERT_TRUE(database_select_staff(DB_SIZE_MINIMUM));
  ASSERT_EQ(db_staff_count, 2 + DB_HUMAN_MANAGERS);
  ASSERT_EQ(position_of(0), 0);
  ASSERT_EQ(position_of(1), 1);
  EXPECT_EQ(position_of(2), -1);
  for (int32_t i = 0; i < db_staff_count; ++i) EXPECT_EQ(db_staff[i].id, i);
  EXPECT_EQ(club.selected[0], nullptr);
  EXPECT_EQ(club.selected[1], &db_staff[1]);
  EXPECT_EQ(club.squad[0], nullptr);
  EXPECT_EQ(club.squad[1], &db_staff[1]);
  EXPECT_EQ(club.manager, &db_staff[0]);
  EXPECT_EQ(club.coaches[0], &db_staff[db_staff_count - DB_HUMAN_MANAGERS + 3]);
  EXPECT_EQ(club.favoured_staff[0], nullptr);
  // The people's own records move with them.
  ASSERT_EQ(db_player_count, 1);
  EXPECT_EQ(db_staff[1].player, &db_players[0]);
  EXPECT_EQ(test::copy_of(db_players[0].world_reputation), 150);
  EXPECT_EQ(db_players[0].id, 0);
  ASSERT_NE(db_staff[0].non_player, nullptr);
  EXPECT_EQ(db_staff[0].non_player->staff_links[0], &db_staff[1]);
  EXPECT_EQ(db_staff[0].non_player->staff_links[1], nullptr);
  for (int h = 0; h < DB_HUMAN_MANAGERS; ++h) {
    EXPECT_EQ(db_staff[db_staff_count - DB_HUMAN_MANAGERS + h].record_state, 0);
  }
}

TEST_F(StaffCutTest, EachRuleKeepsOrDrops) {
  struct CASE {
    const char* name;
    uint8_t size;
    uint8_t state;
    void (*shape)(test::SmallWorld& world, STAFF& p);
    bool kept;
  };
  const CASE cases[] = {
      {"player-manager of a national side", DB_SIZE_MINIMUM, RECORD_BOTH,
       [](test::SmallWorld& w, STAFF& p) {
         p.national_side = &w.national_side(2);
         p.national_job = JOB_PLAYER_MANAGER;
       },
       true},
      {"of a played nation at a league club", DB_SIZE_MINIMUM, RECORD_PLAYER,
       [](test::SmallWorld& w, STAFF& p) {
         w.nation(0).flags = 2;
         static CLUB_COMP league;  // any division but the lowest
         p.club = &w.club(0);
         p.club->division = &league;
       },
       true},
      {"second nation played, under Maximum", DB_SIZE_MAXIMUM, RECORD_FREE_SPARE + 1,
       [](test::SmallWorld& w, STAFF& p) {
         w.nation(3).flags = 1;
         p.second_nation = &w.nation(3);
       },
       true},
      {"an international under Maximum", DB_SIZE_MAXIMUM, RECORD_FREE_SPARE + 1,
       [](test::SmallWorld&, STAFF& p) { p.caps = 3; }, true},
      {"an international in a small game", DB_SIZE_MINIMUM, RECORD_PLAYER,
       [](test::SmallWorld&, STAFF& p) { p.caps = 3; }, false},
      {"a famous non-player", DB_SIZE_NORMAL, RECORD_NON_PLAYER,
       [](test::SmallWorld&, STAFF& p) { p.non_player->world_reputation = 150; }, true},
      {"a strong player", DB_SIZE_MINIMUM, RECORD_PLAYER,
       [](test::SmallWorld&, STAFF& p) { p.player->current_ability = 150; }, true},
      {"a promising player in a Normal game", DB_SIZE_NORMAL, RECORD_PLAYER,
       [](test::SmallWorld&, STAFF& p) { p.player->potential_ability = -2; }, true},
      {"a promising player in a Minimum game", DB_SIZE_MINIMUM, RECORD_PLAYER,
       [](test::SmallWorld&, STAFF& p) { p.player->potential_ability = -2; }, false},
      {"a non-player at a club of a played nation", DB_SIZE_MINIMUM, RECORD_NON_PLAYER,
       [](test::SmallWorld& w, STAFF& p) {
         w.nation(1).flags = 1;
         p.club = &w.club(1);
       },
       true},
      {"at a big club under Maximum", DB_SIZE_MAXIMUM, RECORD_FREE_SPARE + 1,
       [](test::SmallWorld& w, STAFF& p) {
         p.club = &w.club(2);
         p.club->reputation = 7500;
       },
       true},
      {"at a big club of a weak nation, small game", DB_SIZE_NORMAL, RECORD_PLAYER,
       [](test::SmallWorld& w, STAFF& p) {
         p.club = &w.club(2);
         p.club->reputation = 9000;
       },
       false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    test::SmallWorld world;
    for (int i = 0; i < db_staff_count - DB_HUMAN_MANAGERS; ++i) {
      world.person(i).record_state = RECORD_FREE_SPARE;
    }
    STAFF& p = world.person(0);
    // State 7 stands for a person without playing or non-playing data.
    p.record_state = c.state == RECORD_FREE_SPARE + 1 ? 0 : c.state;
    if (c.state == RECORD_NON_PLAYER || c.state == RECORD_BOTH) world.make_non_player(p);
    if (c.state == RECORD_PLAYER || c.state == RECORD_BOTH) world.make_player(p, 50, 50);
    if (p.player) p.player->potential_ability = 60;
    p.nation = &world.nation(1);
    p.wage = 777;
    c.shape(world, p);
    ASSERT_TRUE(database_select_staff(c.size));
    bool kept = false;
    for (int32_t i = 0; i < db_staff_count; ++i) kept = kept || db_staff[i].wage == 777;
    EXPECT_EQ(kept, c.kept);
  }
}

TEST_F(StaffCutTest, MaximumKeepsEachNationsBestPlayersByItsLevel) {
  // Nation 2's level 0 counts as 5: a quota of 33 players of its 40.
  world_.nation(2).reputation_level = 0;
  for (int n = 0; n < 40; ++n) {
    STAFF& p = person(n, RECORD_PLAYER);
    p.nation = &world_.nation(2);
    p.player->current_ability = static_cast<int16_t>(10 + (n * 7) % 40);  // all different
  }
  ASSERT_TRUE(database_select_staff(DB_SIZE_MAXIMUM));
  int best_kept = 0;
  for (int n = 0; n < 40; ++n) {
    if ((n * 7) % 40 >= 7 && position_of(n) >= 0) ++best_kept;
  }
  EXPECT_EQ(best_kept, 33);
}

TEST_F(StaffCutTest, FailedWorkingMemoryLeavesTheTablesUncut) {
  for (int n = 0; n < 30; ++n) {
    STAFF& p = person(n, n % 3 == 0 ? RECORD_BOTH : RECORD_PLAYER);
    p.caps = static_cast<uint8_t>(n % 2);
  }
  world_.club(0).squad[0] = &world_.person(4);
  auto snapshot = [] {
    std::vector<uint8_t> bytes;
    auto add = [&bytes](const void* data, size_t size) {
      const uint8_t* p = static_cast<const uint8_t*>(data);
      bytes.insert(bytes.end(), p, p + size);
    };
    add(db_staff, sizeof(STAFF) * static_cast<size_t>(db_staff_count));
    add(db_clubs, sizeof(CLUB) * static_cast<size_t>(db_club_count));
    add(db_players, sizeof(PLAYER) * static_cast<size_t>(db_player_count));
    add(db_non_players, sizeof(NON_PLAYER) * static_cast<size_t>(db_non_player_count));
    int32_t counts[] = {db_staff_count, db_club_count, db_player_count, db_non_player_count};
    add(counts, sizeof(counts));
    return bytes;
  };
  for (bool (*cut)(uint8_t) : {database_select_staff, database_select_clubs}) {
    const std::vector<uint8_t> before = snapshot();
    int failures = 0;
    for (int n = 0; n < 40; ++n) {
      db_cut_failing_allocation = n;
      if (cut(DB_SIZE_MAXIMUM)) break;
      ++failures;
      ASSERT_EQ(test::take_message_boxes().size(), 1u);
      ASSERT_TRUE(snapshot() == before) << "allocation " << n;
    }
    db_cut_failing_allocation = -1;
    EXPECT_GE(failures, 4);
  }
}

// Clubs: nation 0 is played (and counts as England for the small-club rule), the others are not
// and none is one of the main football nations.
class ClubCutTest : public ::testing::Test {
 protected:
  ClubCutTest() : world_(sizes()) {
    test::take_message_boxes();
    named_index::ENGLAND = 0;
    world_.nation(0).flags = 2;
    for (int c = 0; c < clubs(); ++c) {
      world_.club(c).reputation = static_cast<int16_t>(1000 + 10 * c);
      world_.club(c).attendance = c;  // found again after the cut by this mark
    }
  }
  static test::SmallWorld::Sizes sizes() {
    test::SmallWorld::Sizes s;
    s.clubs = 120;  // 30 per nation, nation c % 4
    return s;
  }
  static int clubs() { return 120; }
  static int32_t position_of(int c) {
    for (int32_t i = 0; i < db_club_count - db_nation_club_count; ++i) {
      if (db_clubs[i].attendance == c) return i;
    }
    return -1;
  }
  std::vector<int> kept_of_nation(int nation) {
    std::vector<int> kept;
    for (int c = nation; c < clubs(); c += 4) {
      if (position_of(c) >= 0) kept.push_back(c);
    }
    return kept;
  }

  test::SmallWorld world_;
};

TEST_F(ClubCutTest, QuotasByNationAndSize) {
  struct CASE {
    uint8_t size;
    size_t unplayed_kept;
    bool small_english_kept;
  };
  for (const CASE& c : {CASE{DB_SIZE_MINIMUM, 5, false}, CASE{DB_SIZE_NORMAL, 11, false},
                        CASE{DB_SIZE_MAXIMUM, 20, true}}) {
    SCOPED_TRACE(static_cast<int>(c.size));
    test::SmallWorld world(sizes());
    named_index::ENGLAND = 0;
    world.nation(0).flags = 2;
    for (int k = 0; k < clubs(); ++k) {
      world.club(k).reputation = static_cast<int16_t>(1000 + 10 * k);
      world.club(k).attendance = k;
    }
    world.club(4).reputation = 500;  // a small English club
    ASSERT_TRUE(database_select_clubs(c.size));
    std::vector<int> nation1 = kept_of_nation(1);
    ASSERT_EQ(nation1.size(), c.unplayed_kept);
    if (c.size == DB_SIZE_MAXIMUM) {
      EXPECT_EQ(nation1.front(), 1 + 4 * 10);  // the 20 of highest reputation
    } else {
      EXPECT_EQ(nation1.back(), 1 + 4 * static_cast<int>(c.unplayed_kept - 1));  // the first ones
    }
    EXPECT_EQ(kept_of_nation(0).size(), c.small_english_kept ? 30u : 29u);
    EXPECT_EQ(position_of(4) >= 0, c.small_english_kept);
    EXPECT_EQ(db_club_count - db_nation_club_count,
              static_cast<int32_t>(kept_of_nation(0).size() + 3 * c.unplayed_kept));
  }
}

TEST_F(ClubCutTest, KeptClubsAreRenumberedWithTheirLinksRemapAndNamedIndexes) {
  STAFF& person = world_.person(0);
  person.club = &world_.club(117);            // beyond nation 1's five: kept for him
  person.national_side = &world_.national_side(2);
  world_.club(5).rival_clubs[0] = &world_.club(117);
  world_.club(5).rival_clubs[1] = &world_.club(113);  // dropped
  named_index::ARSENAL = 109;                          // a named club beyond the quota
  ASSERT_TRUE(database_select_clubs(DB_SIZE_MINIMUM));

  int32_t kept = db_club_count - db_nation_club_count;
  ASSERT_EQ(kept, 30 + 3 * 5 + 2);
  EXPECT_EQ(person.club, &db_clubs[position_of(117)]);
  EXPECT_EQ(named_index::ARSENAL, position_of(109));
  EXPECT_EQ(db_clubs[position_of(5)].rival_clubs[0], person.club);
  EXPECT_EQ(db_clubs[position_of(5)].rival_clubs[1], nullptr);
  // The national sides follow the clubs, and each kept club remembers its old index.
  EXPECT_EQ(db_nation_clubs, db_clubs + kept);
  EXPECT_EQ(person.national_side, &db_nation_clubs[2]);
  ASSERT_EQ(static_cast<int32_t>(db_club_remap.size()), db_club_count);
  for (int32_t i = 0; i < db_club_count; ++i) {
    EXPECT_EQ(db_clubs[i].id, i);
    if (i < kept) {
      EXPECT_EQ(db_club_remap[static_cast<size_t>(i)], db_clubs[i].attendance);
    }
  }
  EXPECT_EQ(db_club_remap.back(), clubs() + 2 * 4 - 1);
  db_club_remap.clear();
}

}  // namespace
