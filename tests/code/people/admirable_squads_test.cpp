// The people walk's kept answers to whether a squad holds anybody to admire: kept through the
// walk, looked at again for the clubs of a player whose figures rose, and all new at the next walk.
#include "code/people/admirable_squads.h"

#include <gtest/gtest.h>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "tests/code/database/small_world.h"

namespace {

TEST(AdmirableSquadsTest, AnAnswerIsKeptUntilAPlayersFiguresRiseOrTheNextWalk) {
  test::SmallWorld world;
  CLUB& club = world.club(0);
  CLUB& other = world.club(1);
  club.reputation = other.reputation = 4000;
  STAFF& member = world.make_player(world.person(3), 150, 4000);
  club.squad[0] = &member;
  other.squad[0] = &world.make_player(world.person(4), 150, 4000);
  ADMIRABLE_SQUADS squads;
  squads.start(db_club_count);
  EXPECT_TRUE(squads.none(&club)) << "a reputation of 4000 is not over 4250";
  member.player->current_reputation = 5000;
  EXPECT_TRUE(squads.none(&club)) << "kept through the walk";
  squads.figures_rose({&other, nullptr});
  EXPECT_TRUE(squads.none(&club)) << "another club's player rose";
  squads.figures_rose({nullptr, &club});
  EXPECT_FALSE(squads.none(&club)) << "his club is looked at again";
  member.player->current_reputation = 4000;
  EXPECT_FALSE(squads.none(&club)) << "a kept somebody stands until looked at again";
  squads.start(db_club_count);
  EXPECT_TRUE(squads.none(&club)) << "a new walk looks again";
  EXPECT_TRUE(squads.none(nullptr)) << "no club, nobody";
}

}  // namespace
