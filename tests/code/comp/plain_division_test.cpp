// The plain division that stands in for a nation's own division classes: the clubs it plays with.
#include "code/comp/plain_division.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "code/database/db_world_records.h"
#include "tests/code/comp/comp_world.h"
#include "tests/support/test_env.h"

namespace {

using test::CompWorld;

// A division of more clubs than one table holds plays with the most reputable of them, without
// an error; a smaller one with all.
TEST(PlainDivisionTest, OneTableOfAtMostFiftyClubsTheMostReputableFirst) {
  for (const int clubs : {20, 50, 56}) {
    SCOPED_TRACE(clubs);
    CompWorld world;
    test::take_message_boxes();
    for (int i = 0; i < clubs; ++i) {
      CLUB* club = CompWorld::club(3 * i);  // nation 0
      club->division = CompWorld::comp(0);
      club->reputation = static_cast<int16_t>(1000 + 10 * i);
    }
    auto division = std::make_unique<PLAIN_DIVISION>(2001, CompWorld::comp(0));
    const int expected = std::min(clubs, LEAGUE_MOST_CLUBS);
    ASSERT_EQ(test::copy_of(division->team_count), expected);
    std::set<const CLUB*> playing;
    for (int16_t i = 0; i < division->participant_count(); ++i) playing.insert(division->participant(i));
    for (int i = clubs - expected; i < clubs; ++i) EXPECT_EQ(playing.count(CompWorld::club(3 * i)), 1u) << i;
    EXPECT_TRUE(test::take_message_boxes().empty());
  }
}

}  // namespace
