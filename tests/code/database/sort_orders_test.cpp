// The sort orders: clubs by reputation and by city, people by age, surname and reputation, the
// competition history, European seeds, and language names.
#include "code/database/sort_orders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "code/database/db_tables.h"
#include "tests/code/database/small_world.h"
#include "tests/support/test_env.h"

namespace {

using test::SmallWorld;

template <typename T>
void sort_by(std::vector<T>& items, int (*compare)(const void*, const void*)) {
  std::sort(items.begin(), items.end(), [compare](const T& a, const T& b) { return compare(&a, &b) < 0; });
}

TEST(SortOrders, ClubOrderFollowsReputation) {
  SmallWorld world;
  for (int i = 0; i < db_club_count; ++i) world.club(i).reputation = static_cast<int16_t>(100 + i);
  club_sort_ids(true);
  ASSERT_EQ(db_club_order.size(), static_cast<size_t>(db_club_count));
  EXPECT_EQ(db_club_order.front(), db_club_count - 1);
  EXPECT_EQ(db_club_order.back(), 0);
  world.club(0).reputation = 9000;
  club_sort_ids(false);  // the order moves without being rebuilt
  EXPECT_EQ(db_club_order.front(), 0);
  EXPECT_EQ(db_club_order.size(), static_cast<size_t>(db_club_count));
  int32_t ids[] = {-1, 3};
  EXPECT_GT(compare_club_ids_by_reputation(&ids[0], &ids[1]), 0);  // a negative id counts 0
}

TEST(SortOrders, PeopleByAgeThenSurnameAndByReputation) {
  SmallWorld world;
  STAFF& hill = world.person(1);
  STAFF& adams = world.person(2);
  STAFF& older = world.person(3);
  world.set_names(hill, "Tom", "Hill", "");
  world.set_names(adams, "Al", "Adams", "");
  world.set_names(older, "Zak", "Zola", "");
  hill.birth_date = adams.birth_date = DATE::from_day_of_year(50, 1980);
  older.birth_date = DATE::from_day_of_year(49, 1980);
  std::vector<STAFF*> people = {&hill, &adams, &older};
  sort_by(people, compare_staff_by_age);
  EXPECT_EQ(people, (std::vector<STAFF*>{&older, &adams, &hill}));
  sort_by(people, compare_staff_by_surname);
  EXPECT_EQ(people, (std::vector<STAFF*>{&adams, &hill, &older}));

  world.make_player(hill, 100, 300);
  world.make_player(adams, 100, 500);
  std::vector<STAFF*> squad = {nullptr, &hill, nullptr, &older, &adams, nullptr};
  sort_by(squad, compare_staff_by_current_reputation);
  EXPECT_EQ(squad, (std::vector<STAFF*>{&adams, &hill, &older, nullptr, nullptr, nullptr}));
}

TEST(SortOrders, ClubsByCityAndReputationWithMissingClubs) {
  SmallWorld world;
  CITY cities[2] = {};
  cities[0].coord1 = 5.0;
  cities[1].coord1 = -2.0;
  STADIUM grounds[2] = {};
  grounds[0].city = &cities[0];
  grounds[1].city = &cities[1];
  world.club(0).stadium = &grounds[0];
  world.club(1).stadium = &grounds[1];  // club 2 has no ground: 0.0
  std::vector<CLUB*> clubs = {&world.club(0), &world.club(1), &world.club(2)};
  sort_by(clubs, compare_clubs_by_city_coord1);
  EXPECT_EQ(clubs, (std::vector<CLUB*>{&world.club(1), &world.club(2), &world.club(0)}));
  test::take_message_boxes();
  clubs.push_back(nullptr);
  sort_by(clubs, compare_clubs_by_city_coord1);  // reported, still a strict order
  EXPECT_EQ(clubs.front(), nullptr);
  EXPECT_FALSE(test::take_message_boxes().empty());

  world.club(2).reputation = 5000;
  std::vector<CLUB*> by_reputation = {&world.club(0), nullptr, &world.club(2)};
  sort_by(by_reputation, compare_clubs_by_reputation);
  EXPECT_EQ(by_reputation, (std::vector<CLUB*>{&world.club(2), &world.club(0), nullptr}));
}

TEST(SortOrders, CompetitionHistoryIsAStrictOrderThatASearchCanMatchAnySeasonOf) {
  CLUB_COMP comps[2] = {};
  comps[0].id = 4;
  comps[1].id = 9;
  auto entry = [&](CLUB_COMP* comp, int16_t season) {
    COMP_HISTORY h{};
    h.comp = comp;
    h.season = season;
    return h;
  };
  std::vector<COMP_HISTORY> history = {entry(&comps[1], 1999), entry(nullptr, 2001),
                                       entry(&comps[0], 2000),  entry(&comps[0], -1),
                                       entry(&comps[0], 2001),  entry(&comps[1], 2000)};
  sort_by(history, compare_comp_history);
  const int expected[][2] = {{4, 2001}, {4, 2000}, {4, -1}, {9, 2000}, {9, 1999}, {-1, 2001}};
  for (size_t i = 0; i < history.size(); ++i) {
    EXPECT_EQ(history[i].comp ? history[i].comp->id : -1, expected[i][0]) << i;
    EXPECT_EQ(history[i].season, expected[i][1]) << i;
  }
  // -1 does not compare equal to every season of its competition in the sort order...
  COMP_HISTORY any = entry(&comps[1], -1);
  EXPECT_NE(compare_comp_history(&any, &history[3]), 0);
  // ...but the search form finds any entry of the competition with it.
  const void* found = std::bsearch(&any, history.data(), history.size(), sizeof(COMP_HISTORY),
                                   compare_comp_history_key);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(static_cast<const COMP_HISTORY*>(found)->comp, &comps[1]);
}

TEST(SortOrders, EuropeanSeeds) {
  SmallWorld world;
  world.nation(0).reputation_level = 10;
  world.nation(1).reputation_level = 15;
  CLUB& a = world.club(0);  // nation 0
  CLUB& b = world.club(1);  // nation 1
  std::vector<EUROPEAN_SEED> seeds = {
      {&b, 2, 0, 1}, {&a, 3, 1, 1}, {&b, 2, 2, 0}, {&a, 2, 3, 0}, {&a, 3, 4, 0},
  };
  sort_by(seeds, compare_european_seeds);
  const int groups[] = {4, 1, 2, 0, 3};
  for (size_t i = 0; i < seeds.size(); ++i) EXPECT_EQ(seeds[i].group, groups[i]) << i;
  EUROPEAN_SEED same = seeds[0];
  same.group = 7;
  EXPECT_EQ(compare_european_seeds(&seeds[0], &same), 0);
}

TEST(SortOrders, LanguageNames) {
  const struct {
    int code;
    const char* name;
  } cases[] = {{1, "Albanian"}, {34, "Albanian"}, {8, "English"}, {64, "Zulu"},
               {0, "Unknown"},  {65, "Unknown"},  {-3, "Unknown"}};
  for (const auto& c : cases) EXPECT_STREQ(language_name(c.code), c.name) << c.code;
}

}  // namespace
