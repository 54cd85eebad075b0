// Favoured and disliked clubs and people: adding, the opposite set, refusals, holes, full sets,
// counts and lists, and the daily fading.
#include "code/database/preferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "framework/utils.h"

namespace {

class Preferences : public ::testing::Test {
 protected:
  Preferences() {
    for (int i = 0; i < 6; ++i) {
      people[i].id = i;
      people[i].preferences = &likes[i];
      clubs[i].id = i;
    }
  }
  STAFF& person(int i) { return people[i]; }
  STAFF_PREFERENCES& of(int i) { return likes[i]; }

  STAFF people[6] = {};
  STAFF_PREFERENCES likes[6] = {};
  CLUB clubs[6] = {};
};

template <typename T>
std::vector<T*> slots(T* const (&set)[3]) {
  return {set[0], set[1], set[2]};
}

TEST_F(Preferences, AFullSetTakesANewEntryOnlyWhenAskedAndThenAtARandomSlot) {
  CLUB& club = clubs[0];
  club_add_favoured_staff(&club, &person(0), false);
  club_add_favoured_staff(&club, &person(1), false);
  club_add_favoured_staff(&club, &person(2), false);
  EXPECT_EQ(slots(club.favoured_staff), (std::vector<STAFF*>{&person(0), &person(1), &person(2)}));
  club_add_favoured_staff(&club, &person(3), false);
  EXPECT_FALSE(club_is_favoured_staff(&club, &person(3)));

  utils_seed_random(7);
  const int slot = utils_random(3);
  utils_seed_random(7);
  club_add_favoured_staff(&club, &person(3), true);
  EXPECT_EQ(club.favoured_staff[slot], &person(3));
  club_add_favoured_staff(&club, &person(3), true);  // already there: no draw, no second slot
  EXPECT_EQ(std::count(std::begin(club.favoured_staff), std::end(club.favoured_staff), &person(3)), 1);
}

TEST_F(Preferences, AnEntryOfTheOppositeSetIsOnlyClearedThere) {
  STAFF &x = person(0), &y = person(1);
  staff_add_disliked_staff(&x, &y, false);
  ASSERT_TRUE(staff_dislikes_staff(&y, &x));
  staff_add_favoured_staff(&x, &y, false);
  EXPECT_FALSE(staff_dislikes_staff(&y, &x));
  EXPECT_FALSE(staff_favours_staff(&y, &x));
  staff_add_favoured_staff(&x, &y, false);
  EXPECT_TRUE(staff_favours_staff(&y, &x));

  CLUB& club = clubs[1];
  club_add_disliked_staff(&club, &x, false);
  club_add_favoured_staff(&club, &x, false);
  EXPECT_FALSE(club_is_disliked_staff(&club, &x));
  EXPECT_FALSE(club_is_favoured_staff(&club, &x));

  staff_add_favoured_club(&x, &clubs[2], false);
  staff_add_disliked_club(&x, &clubs[2], false);
  EXPECT_FALSE(staff_favours_club(&x, &clubs[2]));
  EXPECT_FALSE(staff_dislikes_club(&x, &clubs[2]));
}

TEST_F(Preferences, Refusals) {
  STAFF& x = person(0);
  staff_add_disliked_staff(&x, &x, false);
  EXPECT_FALSE(staff_dislikes_staff(&x, &x));
  staff_add_favoured_staff(&x, &x, false);
  EXPECT_TRUE(staff_favours_staff(&x, &x));

  // A club that favours the person is never among his favoured clubs through an add; the same for
  // dislikes.
  club_add_favoured_staff(&clubs[3], &x, false);
  staff_add_favoured_club(&x, &clubs[3], false);
  EXPECT_FALSE(staff_favours_club(&x, &clubs[3]));
  club_add_disliked_staff(&clubs[4], &x, false);
  staff_add_disliked_club(&x, &clubs[4], false);
  EXPECT_FALSE(staff_dislikes_club(&x, &clubs[4]));

  // A person's clubs take the same club twice.
  staff_add_favoured_club(&x, &clubs[5], false);
  staff_add_favoured_club(&x, &clubs[5], false);
  EXPECT_EQ(slots(of(0).favoured_clubs), (std::vector<CLUB*>{&clubs[5], &clubs[5], nullptr}));

  // Nothing for a missing record or a person without preferences.
  STAFF loner{};
  staff_add_favoured_staff(&loner, &x, true);
  staff_add_favoured_staff(&x, nullptr, true);
  club_add_favoured_staff(nullptr, &x, true);
  EXPECT_FALSE(staff_favours_staff(&x, &loner));
  EXPECT_FALSE(staff_favours_club(&loner, &clubs[0]));
}

TEST_F(Preferences, RemovalLeavesAHoleThatTheNextAddFills) {
  STAFF& x = person(0);
  for (int i = 1; i <= 3; ++i) staff_add_favoured_staff(&x, &person(i), false);
  staff_remove_favoured_staff(&x, &person(1));
  STAFF* list[3] = {};
  uint8_t count = 9;
  staff_favoured_staff_list(&x, list, &count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(list[0], &person(2));
  EXPECT_EQ(list[1], &person(3));
  staff_add_favoured_staff(&x, &person(4), false);
  EXPECT_EQ(of(0).favoured_staff[0], &person(4));

  STAFF loner{};
  count = 9;
  staff_disliked_staff_list(&loner, list, &count);
  EXPECT_EQ(count, 0);
}

TEST_F(Preferences, CountsAtAClub) {
  STAFF& x = person(0);
  person(1).club = person(2).club = &clubs[1];
  person(3).club = &clubs[2];
  for (int i = 1; i <= 3; ++i) staff_add_favoured_staff(&x, &person(i), false);
  staff_add_disliked_staff(&x, &person(4), false);
  person(4).club = &clubs[1];
  EXPECT_EQ(staff_count_favoured_at_club(&x, &clubs[1]), 2);
  EXPECT_EQ(staff_count_favoured_at_club(&x, &clubs[2]), 1);
  EXPECT_EQ(staff_count_disliked_at_club(&x, &clubs[1]), 1);
  EXPECT_EQ(staff_count_disliked_at_club(&x, nullptr), 0);
}

// One draw per filled slot in slot order, favoured people first: each slot is cleared when its
// draw is 0.
TEST_F(Preferences, FadingDrawsOncePerFilledSlotInOrder) {
  STAFF& x = person(0);
  x.loyalty = 1;       // favoured people: utils_random(16)
  x.temperament = 33;  // disliked people: utils_random(2)
  for (int seed = 1; seed <= 40; ++seed) {
    of(0) = STAFF_PREFERENCES{};
    of(0).favoured_staff[0] = &person(1);
    of(0).favoured_staff[2] = &person(2);
    of(0).disliked_staff[1] = &person(3);
    of(0).disliked_staff[2] = &person(4);
    utils_seed_random(seed);
    const bool keep[] = {utils_random(16) != 0, utils_random(16) != 0, utils_random(2) != 0, utils_random(2) != 0};
    const int32_t after = utils_random(1000);
    utils_seed_random(seed);
    staff_preferences_fade(&x);
    SCOPED_TRACE(seed);
    EXPECT_EQ(of(0).favoured_staff[0] != nullptr, keep[0]);
    EXPECT_EQ(of(0).favoured_staff[2] != nullptr, keep[1]);
    EXPECT_EQ(of(0).disliked_staff[1] != nullptr, keep[2]);
    EXPECT_EQ(of(0).disliked_staff[2] != nullptr, keep[3]);
    EXPECT_EQ(of(0).favoured_staff[1], nullptr);
    EXPECT_EQ(utils_random(1000), after);
  }
}

}  // namespace
