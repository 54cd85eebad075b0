// The people walk's kept answers to whether a squad holds anybody to admire: kept through the
// walk, looked at again for the clubs of a player whose figures rose, and all new at the next walk;
// whether a player looks up to anyone there, asked of every admirable member kept for the squad.
#include "code/people/admirable_squads.h"

#include <gtest/gtest.h>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "framework/game_entry.h"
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

constexpr int SETTLED = 6;  // id mod 6 = 0: loyalty 6 and ambition 15 pass; id mod 28 + 14 = 20 days
constexpr int FIRST = 7, SECOND = 8;  // (6 + id) mod 3 is not 0

// A member has a contract with the club he is at.
int contract_byte(const STAFF* p, const CLUB* club) { return p->club == club ? 0 : -1; }
float no_stat(const PLAYER*, int, int, float fallback) { return fallback; }

// A settled player looks up to a team-mate in club 0's squad, FIRST in slot 0 and SECOND in slot 1
// (both admirable on their figures at first), when an eligible one is among the members kept: every
// admirable member is kept, not the first alone; one whose figures rose during the walk once his
// club is looked at again.
TEST(AdmirableSquadsTest, WhetherHeLooksUpToAnyoneIsAskedOfEveryAdmirableMemberKept) {
  struct MEMBER_CASE {
    const char* what;
    bool first_here, second_here;  // at the club (with a contract there), else at club 1
    int second_reputation;         // 4000: not admirable
    bool second_rose;              // SECOND's reputation rises to 5000 after the first ask
    bool looks_up;
  };
  const MEMBER_CASE cases[] = {
      {"both eligible", true, true, 5000, false, true},
      {"the first gone, the second eligible", false, true, 5000, false, true},
      {"neither eligible", false, false, 5000, false, false},
      {"the second rose during the walk", false, true, 4000, true, true},
  };
  const DATE today = current_date;
  current_date = DATE::from_day_of_year(200, 2001);
  game_services.player_stat_value = no_stat;
  game_services.club_contract_last_byte = contract_byte;
  for (const MEMBER_CASE& c : cases) {
    test::SmallWorld world;
    CLUB& club = world.club(0);
    club.reputation = 4000;
    STAFF& p = world.make_player(world.person(SETTLED), 80, 3000);
    p.loyalty = 6;
    p.ambition = 15;
    p.club = &club;
    p.club_joined = current_date.subtract_days(20);
    STAFF& first = world.make_player(world.person(FIRST), 150, 5000);
    STAFF& second = world.make_player(world.person(SECOND), 150, c.second_reputation);
    for (STAFF* m : {&first, &second}) m->pressure = 15;
    first.club = c.first_here ? &club : &world.club(1);
    second.club = c.second_here ? &club : &world.club(1);
    club.squad[0] = &first;
    club.squad[1] = &second;
    ADMIRABLE_SQUADS squads;
    squads.start(db_club_count);
    const bool at_first = !squads.none(&club) && squads.looks_up_to_anyone(&p, &club);
    if (c.second_rose) {
      EXPECT_FALSE(at_first) << c.what << ": before he rose";
      second.player->current_reputation = 5000;
      squads.figures_rose({&club});
    }
    EXPECT_EQ(!squads.none(&club) && squads.looks_up_to_anyone(&p, &club), c.looks_up) << c.what;
  }
  game_services.player_stat_value = nullptr;
  game_services.club_contract_last_byte = nullptr;
  current_date = today;
}

}  // namespace
