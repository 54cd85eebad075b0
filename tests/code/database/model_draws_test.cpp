// The model search's draws of people: the same people, and the sequence left in the same place, as
// one plain draw a person over the staff table would give, for a table within the narrow draw's
// bound and for one beyond it.
#include <gtest/gtest.h>

#include <vector>

#include "code/database/db_tables.h"
#include "code/database/model_draws.h"
#include "framework/utils.h"
#include "tests/code/database/people_fixture.h"

namespace {

// The people the draws name, by their place in the staff table.
template <auto MEMBER>
std::vector<int> drawn_places() {
  const MODEL_DRAWS<MEMBER> draws;
  std::vector<int> places;
  for (int d = 0; d < draws.COUNT; ++d) places.push_back(static_cast<int>(&draws.candidate(d) - db_staff));
  return places;
}

// What the general rule draws for them, one person at a time, out of line.
std::vector<int> plain_places(int count) {
  std::vector<int> places;
  for (int d = 0; d < MODEL_DRAWS<&STAFF::player>::COUNT; ++d) places.push_back(utils_random_out_of_line(count));
  return places;
}

TEST(ModelDraws, DrawThePeopleAndLeaveTheSequenceWhereOnePlainDrawAPersonWould) {
  struct CASE {
    const char* what;
    int people;
    int seed;
  };
  const CASE cases[] = {{"a small table", 300, 3},
                        {"a table just within the narrow bound", 65535, 11},
                        {"a table beyond it", 70001, 5},
                        {"a table beyond it, another seed", 98418, 17}};
  for (const CASE& c : cases) {
    const test::ScopedPeople people({.staff = c.people, .players = 1, .non_players = 1});
    for (bool players : {true, false}) {
      utils_seed_random(c.seed);
      const std::vector<int> drawn = players ? drawn_places<&STAFF::player>() : drawn_places<&STAFF::non_player>();
      const int after = utils_random(1000);
      utils_seed_random(c.seed);
      EXPECT_EQ(drawn, plain_places(c.people)) << c.what;
      EXPECT_EQ(after, utils_random(1000)) << c.what << ": the draw after them";
    }
  }
}

}  // namespace
