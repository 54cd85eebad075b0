// A squad pick's kept standings: every answer is the player's own standing, whatever the order of
// the asks, with more people asked than the table keeps and people whose ids share a place in it.
#include "code/match_day/captain_standings.h"

#include <gtest/gtest.h>

#include <vector>

#include "code/database/db_tables.h"
#include "code/selection/team_selection.h"
#include "tests/code/database/small_world.h"

namespace {

constexpr int PEOPLE = 150;

class CaptainStandingsTest : public ::testing::Test {
 protected:
  CaptainStandingsTest() {
    for (int n = 0; n < PEOPLE; ++n) {
      STAFF& person = world_.make_player(world_.person(n), 100, 100);
      person.player->influence = static_cast<uint8_t>(1 + n % 20);
      person.player->world_reputation = static_cast<int16_t>(97 * n % 9000);
      person.club = &world_.club(0);
      person.age = 25;
      person.loyalty = person.professionalism = 20;
    }
  }
  test::SmallWorld world_{[] {
    test::SmallWorld::Sizes sizes;
    sizes.staff = PEOPLE + 16;
    return sizes;
  }()};
};

TEST_F(CaptainStandingsTest, EveryAnswerIsThePlayersOwnStanding) {
  std::vector<int> forward, backward, twice;
  for (int n = 0; n < PEOPLE; ++n) forward.push_back(n);
  for (int n = PEOPLE; n-- > 0;) backward.push_back(n);
  for (int n = 0; n < PEOPLE; ++n) twice.insert(twice.end(), {n / 2, n});
  struct CASE {
    const char* what;
    const std::vector<int>* asks;
  };
  const CLUB* club = &world_.club(0);
  std::vector<int16_t> standing;
  for (int n = 0; n < PEOPLE; ++n) standing.push_back(team_selection_score(&world_.person(n), nullptr, club));
  ASSERT_NE(standing[3], standing[4]);
  for (const CASE& c : {CASE{"first to last", &forward}, CASE{"last to first", &backward},
                        CASE{"half of them twice", &twice}}) {
    SCOPED_TRACE(c.what);
    CAPTAIN_STANDINGS kept(club);
    // Twice over: the second round reads the kept answers, and asks the table could not keep.
    for (int round = 0; round < 2; ++round)
      for (int n : *c.asks) ASSERT_EQ(kept.of(&world_.person(n)), standing[static_cast<size_t>(n)]) << n;
  }
}

}  // namespace
