// The admired team-mate: who admires anyone at all, and how the highest score (the earlier slot
// on a tie) picks the one.
#include "code/database/admired_player.h"

#include <gtest/gtest.h>

#include <functional>

#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "framework/game_entry.h"
#include "tests/code/database/small_world.h"

namespace {

constexpr int PERSON = 6;  // id mod 6 = 0: loyalty 6 and ambition 15 pass; id mod 28 + 14 = 20 days
constexpr int FIRST = 7, SECOND = 8;  // (6 + id) mod 3 is not 0

int squad_status[2];  // of FIRST and SECOND
bool good_form = false;

int last_byte(const STAFF* p, const CLUB* club) {
  if (p->club != club) return -1;
  if (p->id == FIRST || p->id == SECOND) return squad_status[p->id - FIRST] << 4;
  return 0;
}

float stat(const PLAYER* player, int, int kind, float fallback) {
  if (!good_form || player->id != SECOND) return kind == 20 ? fallback : 0.0f;
  return kind == 1 ? 6.0f : kind == 17 ? 7.01f : 0.0f;  // 6 appearances, 0.21 over the mean
}

// A settled person at club 0 and two eligible team-mates in its squad: FIRST in slot 1 with a
// reputation 100 higher, SECOND in slot 0.
struct Team {
  Team() {
    current_date = DATE::from_day_of_year(200, 2001);
    club().reputation = 4000;
    club().nation = &world_.nation(0);
    STAFF& p = world_.make_player(person(), 80, 3000);
    p.loyalty = 6;
    p.ambition = 15;
    p.pressure = 15;
    p.club = &club();
    p.club_joined = current_date.subtract_days(20);
    p.age = 30;
    p.preferences = &preferences_;
    mate(SECOND, 0, 5000);
    mate(FIRST, 1, 5100);
    squad_status[0] = squad_status[1] = 0;
    good_form = false;
    game_services.player_stat_value = stat;
    game_services.club_contract_last_byte = last_byte;
  }
  ~Team() {
    game_services.player_stat_value = nullptr;
    game_services.club_contract_last_byte = nullptr;
    game_services.club_contract_grievance = nullptr;
    game_services.has_agreed_future_transfer = nullptr;
  }
  STAFF& mate(int id, int slot, int reputation) {
    STAFF& m = world_.make_player(world_.person(id), 150, reputation);
    m.pressure = 15;
    m.professionalism = 10;
    m.club = &club();
    m.player->consistency = 10;
    club().squad[slot] = &m;
    return m;
  }
  CLUB& club() { return world_.club(0); }
  STAFF& person() { return world_.person(PERSON); }
  STAFF* pick() { return staff_pick_admired_player(&person(), &club()); }

  test::SmallWorld world_;
  STAFF_PREFERENCES preferences_{};
};

TEST(Admiration, OnlyASettledLoyalPersonAdmiresAnyone) {
  struct Case {
    const char* what;
    std::function<void(Team&)> change;
  } cases[] = {
      {"loyalty under id mod 6 + 6", [](Team& a) { a.person().loyalty = 5; }},
      {"ambition over 15 - id mod 6", [](Team& a) { a.person().ambition = 16; }},
      {"joined 19 days ago, 20 needed", [](Team& a) { a.person().club_joined = current_date.subtract_days(19); }},
      {"no player statistics", [](Team&) { game_services.player_stat_value = nullptr; }},
  };
  {
    Team team;
    ASSERT_EQ(team.pick(), &team.world_.person(FIRST));
    EXPECT_TRUE(staff_looks_up_to_anyone(&team.person(), &team.club()));
    EXPECT_TRUE(staff_may_look_up_to_anyone(&team.person(), &team.club()));
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Team fresh;
    c.change(fresh);
    EXPECT_EQ(fresh.pick(), nullptr);
    EXPECT_FALSE(staff_looks_up_to_anyone(&fresh.person(), &fresh.club()));
    EXPECT_FALSE(staff_admires_player(&fresh.person(), &fresh.club(), &fresh.world_.person(FIRST)));
    EXPECT_FALSE(staff_may_look_up_to_anyone(&fresh.person(), &fresh.club()));
  }
  // Person 0 needs 14 days: joined 10 days ago he admires nobody.
  Team team;
  STAFF& newcomer = team.world_.person(0);
  newcomer.loyalty = 6;
  newcomer.ambition = 15;
  newcomer.club_joined = current_date.subtract_days(10);
  EXPECT_EQ(staff_pick_admired_player(&newcomer, &team.club()), nullptr);
  EXPECT_FALSE(staff_may_look_up_to_anyone(&newcomer, &team.club()));
  newcomer.club_joined = current_date.subtract_days(14);
  EXPECT_EQ(staff_pick_admired_player(&newcomer, &team.club()), &team.world_.person(FIRST));
  EXPECT_TRUE(staff_may_look_up_to_anyone(&newcomer, &team.club()));
  EXPECT_EQ(staff_pick_admired_player(nullptr, &team.club()), nullptr);
}

TEST(Admiration, TheHighestScoreWinsAndTheEarlierSlotATie) {
  struct Case {
    const char* what;
    std::function<void(Team&)> change;
    int expected;  // FIRST (ahead by 99 points) or SECOND; -1 nobody
  } cases[] = {
      {"reputation and ids alone", [](Team&) {}, FIRST},
      {"the person favours him: + 1250", [](Team& a) { a.preferences_.favoured_staff[0] = &a.world_.person(SECOND); }, SECOND},
      {"the person dislikes him: not eligible", [](Team& a) { a.preferences_.disliked_staff[0] = &a.world_.person(FIRST); }, SECOND},
      {"form over the mean + 0.2: + 500", [](Team&) { good_form = true; }, SECOND},
      {"squad status 3: + 150", [](Team&) { squad_status[1] = 3; }, SECOND},
      {"consistency 20: only + 75", [](Team& a) { a.world_.person(SECOND).player->consistency = 20; }, FIRST},
      {"professionalism 16: + 250", [](Team& a) { a.world_.person(SECOND).professionalism = 16; }, SECOND},
      {"professionalism 5: - 100", [](Team& a) { a.world_.person(FIRST).professionalism = 5; }, SECOND},
      {"a countryman abroad: + 125", [](Team& a) {
         a.person().nation = a.world_.person(SECOND).nation = &a.world_.nation(1);
       }, SECOND},
      {"an agreed move away: not eligible", [](Team&) {
         game_services.has_agreed_future_transfer = [](const STAFF* p) { return p->id == FIRST; };
       }, SECOND},
      {"ability 100: not eligible", [](Team& a) { a.world_.person(FIRST).player->current_ability = 100; }, SECOND},
      {"reputation 4250 is not over 4250", [](Team& a) { a.world_.person(FIRST).player->current_reputation = 4250; },
       SECOND},
      {"a club of 6000 wants over 5250", [](Team& a) { a.club().reputation = 6000; }, -1},
      {"a calm player of the person's position is skipped by the pick", [](Team& a) {
         a.world_.person(FIRST).pressure = 10;
       }, SECOND},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Team fresh;
    c.change(fresh);
    STAFF* expected = c.expected < 0 ? nullptr : &fresh.world_.person(c.expected);
    EXPECT_EQ(fresh.pick(), expected);
    EXPECT_EQ(staff_looks_up_to_anyone(&fresh.person(), &fresh.club()), expected != nullptr);
  }
  // Equal scores: the lower slot is picked, and each is admired.
  Team t;
  STAFF &first = t.world_.person(FIRST), &second = t.world_.person(SECOND);
  first.player->current_reputation = 5001;  // 5001 + 13 = 5000 + 14
  EXPECT_EQ(t.pick(), &second);
  EXPECT_TRUE(staff_admires_player(&t.person(), &t.club(), &first));
  EXPECT_TRUE(staff_admires_player(&t.person(), &t.club(), &second));
  first.player->current_reputation = 5002;
  EXPECT_FALSE(staff_admires_player(&t.person(), &t.club(), &second));
  // Admiration asks nothing of the pick's position rule.
  first.pressure = 10;
  EXPECT_TRUE(staff_admires_player(&t.person(), &t.club(), &first));
}

// A squad holds somebody to admire exactly when a member's own figures clear the marks: a
// reputation over 4250 and over the club's less 750, an ability over 100. Without one nobody there
// admires anyone, however settled.
TEST(Admiration, ASquadHoldsSomebodyToAdmireExactlyWhenAMembersFiguresClearTheMarks) {
  struct Case {
    const char* what;
    int reputation, ability, club_reputation;  // of both team-mates (FIRST 100 above), the club
    bool somebody;
  } cases[] = {
      {"as the team stands", 5000, 150, 4000, true},
      {"reputations 4150 and 4250", 4150, 150, 4000, false},
      {"reputations 4151 and 4251", 4151, 150, 4000, true},
      {"4400 and 4500 at a club of 5250", 4400, 150, 5250, false},
      {"4401 and 4501 at a club of 5250", 4401, 150, 5250, true},
      {"abilities of 100", 5000, 100, 4000, false},
      {"abilities of 101", 5000, 101, 4000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Team team;
    team.club().reputation = static_cast<int16_t>(c.club_reputation);
    for (int id : {SECOND, FIRST}) {
      PLAYER& player = *team.world_.person(id).player;
      player.current_reputation = static_cast<int16_t>(c.reputation + (id == FIRST ? 100 : 0));
      player.current_ability = static_cast<int16_t>(c.ability);
    }
    EXPECT_EQ(staff_squad_has_admirable(&team.club()), c.somebody);
    EXPECT_EQ(staff_looks_up_to_anyone(&team.person(), &team.club()), c.somebody);
    EXPECT_EQ(team.pick() != nullptr, c.somebody);
  }
  EXPECT_FALSE(staff_squad_has_admirable(nullptr));
}

}  // namespace
