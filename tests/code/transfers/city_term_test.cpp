// A club's city term follows the city of its ground: after a move to another ground, without a
// ground, and in a world allocated again with other city sizes at the same places.
#include <gtest/gtest.h>

#include <memory>

#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/transfers/rating_parts.h"
#include "tests/code/database/small_world.h"

namespace {

// A small world of two grounds, ground g in city g of size sizes[g]; club 0 of reputation 3000
// plays at ground 0.
std::unique_ptr<test::SmallWorld> grounds_world(int size0, int size1) {
  test::SmallWorld::Sizes sizes;
  sizes.cities = 2;
  sizes.stadiums = 2;
  auto world = std::make_unique<test::SmallWorld>(sizes);
  const int city_sizes[2] = {size0, size1};
  for (int g = 0; g < 2; ++g) {
    db_cities[g].field_51[0] = static_cast<uint8_t>(city_sizes[g]);
    db_stadiums[g].city = &db_cities[g];
  }
  world->club(0).reputation = 3000;
  world->club(0).stadium = &db_stadiums[0];
  return world;
}

TEST(CityTermTest, FollowsTheClubsGround) {
  auto world = grounds_world(30, 0);
  CLUB& club = world->club(0);
  struct STEP {
    int ground;  // -1: no ground
    int32_t term;
  };
  // 30 x 3000 / 15; a city of size 0 gives half the reputation; without a ground 2/7 of it.
  const STEP steps[] = {{0, 6000}, {1, 1500}, {0, 6000}, {-1, 857}, {1, 1500}};
  for (const STEP& s : steps) {
    club.stadium = s.ground < 0 ? nullptr : &db_stadiums[s.ground];
    EXPECT_EQ(rating::city_term(club), s.term) << "at ground " << s.ground;
  }
  world.reset();
  // The same places in a new world: ground 1's city now of size 15.
  world = grounds_world(30, 15);
  world->club(0).stadium = &db_stadiums[1];
  EXPECT_EQ(rating::city_term(world->club(0)), 3000) << "a new world's city sizes";
}

}  // namespace
