// A squad pick's kept standings: every answer is the player's own standing, whatever the order of
// the asks, with more people asked than the table keeps and people whose ids share a place in it.
// The captain's pick, which passes over players whose standing cannot beat the best so far, takes
// the first of the highest values as a look at every standing does.
#include "code/match_day/captain_standings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "code/database/attributes.h"
#include "code/database/db_tables.h"
#include "code/match_day/match_manager.h"
#include "code/selection/team_selection.h"
#include "framework/game_entry.h"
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

// The first person of the list with the highest value as the manager reads it: a poor judge
// misreads a player whose id's last place in 20 is above his judging.
STAFF* first_of_highest(const MATCH_MANAGER& m, const std::vector<STAFF*>& list) {
  STAFF* best = nullptr;
  int32_t best_value = 0;
  const NON_PLAYER* judge = m.manager_record;
  const int judging = judge ? attribute_from_intrinsic(judge, judge->judging_ability) : 0;
  for (STAFF* person : list) {
    int32_t v = team_selection_score(person, nullptr, m.club);
    if (judge && judging < person->id % 20) v = static_cast<int32_t>((1.1 - 0.01 * (judge->id % 20)) * v);
    if (!best || v > best_value) {
      best = person;
      best_value = v;
    }
  }
  return best;
}

TEST_F(CaptainStandingsTest, TheCaptainIsTheFirstOfTheHighestValues) {
  std::vector<STAFF*> forward, backward, strongest_last;
  for (int n = 0; n < PEOPLE; ++n) {
    STAFF& person = world_.person(n);
    person.age = static_cast<int16_t>(16 + n % 17);
    person.club_joined = current_date.subtract_days(static_cast<int16_t>(37 * n % 4000));
    forward.push_back(&person);
  }
  backward.assign(forward.rbegin(), forward.rend());
  // Ordered by standing, the highest last: each player beats the best so far by little, if at all.
  strongest_last = forward;
  const CLUB* club = &world_.club(0);
  std::stable_sort(strongest_last.begin(), strongest_last.end(), [club](const STAFF* a, const STAFF* b) {
    return team_selection_score(a, nullptr, club) < team_selection_score(b, nullptr, club);
  });
  STAFF& boss = world_.make_non_player(world_.person(PEOPLE + 3));
  boss.non_player->current_ability = 100;
  struct JUDGE {
    const char* what;
    NON_PLAYER* record;
    int8_t judging;
  };
  for (const JUDGE& j : {JUDGE{"no manager", nullptr, 0}, JUDGE{"a good judge", boss.non_player, 127},
                         JUDGE{"a poor judge", boss.non_player, -127}}) {
    if (j.record) j.record->judging_ability = j.judging;
    for (const std::vector<STAFF*>* list : {&forward, &backward, &strongest_last}) {
      SCOPED_TRACE(j.what);
      MATCH_MANAGER m;
      m.club = &world_.club(0);
      m.manager_record = j.record;
      STAFF* expected = first_of_highest(m, *list);
      const int count = static_cast<int>(list->size());
      EXPECT_EQ(m.pick_captain(list->data(), count), expected) << list - &forward;
      CAPTAIN_STANDINGS kept(m.club);
      EXPECT_EQ(m.pick_captain(list->data(), count, &kept), expected) << list - &forward;
      // Asked again, the kept standings give the same captain.
      EXPECT_EQ(m.pick_captain(list->data(), count, &kept), expected) << list - &forward;
    }
  }
}

}  // namespace
