// The people update's walk and the steps with a visible outcome: squad status of an older
// prospect, a coach's drifting ability, homesickness and language, and who is never visited.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/people/people.h"
#include "code/people/people_day.h"
#include "code/database/game_services.h"
#include "code/people/people_services.h"
#include "code/database/staff_runtime.h"
#include "code/game/steps.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/people/people_world.h"

namespace {

using test::PeopleWorld;

// A day that is none of the person's development days.
void quiet_day_for(const STAFF& p) {
  for (int16_t day = 0; day < 365; ++day) {
    if (!is_own_development_day(p.id, day)) {
      current_date.day = day;
      return;
    }
  }
}

TEST(PeopleUpdateTest, AnOlderProspectLosesHisStatus) {
  struct CASE {
    int age;
    int status;
    bool human;
    int expected;
  };
  const CASE cases[] = {
      {24, 5, true, 0},  {24, 5, false, 4}, {26, 6, true, 0}, {26, 6, false, 4},
      {23, 5, false, 5},  // not over 23 yet
      {30, 2, false, 2},  // other statuses stay
  };
  for (const CASE& c : cases) {
    PeopleWorld world;
    utils_seed_random(4);
    STAFF& p = world.squad_player(3, 0, 0);
    p.age = static_cast<int16_t>(c.age);
    p.player->current_reputation = 6000;  // visited in full every day
    contract_set_squad_status(&world.contract(3), c.status);
    if (c.human) world.club(0).manager = &world.world_.human_manager(0);
    quiet_day_for(p);
    people_daily_update();
    EXPECT_EQ(world.contract(3).squad_status(), c.expected) << c.age << " " << c.human;
  }
}

// The content mark (0x08 of the mark byte) goes on a visited day once he is content at a computer
// club that needs him; its other bits stay, and a mark not set is left as it is.
TEST(PeopleUpdateTest, TheContentMarkGoesOnceHeIsContent) {
  struct CASE {
    uint8_t mark;
    int status;
    bool human;
    uint8_t expected;
  };
  const CASE cases[] = {
      {0x08, 2, false, 0x00}, {0x0A, 2, false, 0x02},
      {0x08, 7, false, 0x08},  // not needed
      {0x08, 2, true, 0x08},   // a human manager's club
      {0x02, 2, false, 0x02},  {0x00, 2, false, 0x00},
  };
  for (const CASE& c : cases) {
    PeopleWorld world;
    utils_seed_random(9);
    STAFF& p = world.squad_player(3, 0, 0);
    p.player->current_reputation = 6000;  // visited in full every day
    contract_set_squad_status(&world.contract(3), c.status);
    contract_mark(&world.contract(3)) = c.mark;
    if (c.human) world.club(0).manager = &world.world_.human_manager(0);
    quiet_day_for(p);
    people_daily_update();
    EXPECT_EQ(contract_mark(&world.contract(3)), c.expected) << int{c.mark} << " " << c.status << " " << c.human;
  }
}

TEST(PeopleUpdateTest, ACoachOfFortyFiveChangesAbilityRarelyAndNeverAbovePotential) {
  PeopleWorld world;
  utils_seed_random(8);
  STAFF& coach = world.person(5);
  world.world_.make_non_player(coach);
  coach.age = 45;
  coach.club = &world.club(0);
  coach.club_job = JOB_COACH;
  coach.non_player->current_ability = 100;
  coach.non_player->potential_ability = 101;
  world.contract(5).staff_id = 5;
  world.contract(5).club_id = 0;
  int changes = 0;
  const int days = 4000;
  for (int day = 0; day < days; ++day) {
    current_date.day = static_cast<int16_t>(day % 365);
    const int16_t before = coach.non_player->current_ability;
    people_daily_update();
    changes += coach.non_player->current_ability != before;
    ASSERT_LE(coach.non_player->current_ability, 101);
  }
  EXPECT_GT(changes, 0);
  EXPECT_LE(changes, days / 20 + days / 100);  // one day in twenty, with room for chance
}

TEST(PeopleUpdateTest, AHomesickPlayerWhoSpeaksTheLanguageSettlesUnlessAbsent) {
  for (const bool absent : {false, true}) {
    PeopleWorld world;
    utils_seed_random(2);
    STAFF& p = world.squad_player(7, 1, 0);  // club 1 is of nation 1
    p.nation = &world.nation(0);
    world.nation(0).main_language = 1;
    world.nation(1).main_language = 2;
    world.contract(7).grievances = 0x20;
    contract_set_language_level(&world.contract(7), 4);
    people_services.is_awol = absent ? [](const STAFF*) { return true; } : [](const STAFF*) { return false; };
    quiet_day_for(p);
    people_daily_update();
    EXPECT_EQ((int{world.contract(7).grievances} & 0x20) != 0, absent) << absent;
  }
}

TEST(PeopleUpdateTest, AForeignPlayerStillLearningIsSettlingIn) {
  PeopleWorld world;
  utils_seed_random(2);
  STAFF& p = world.squad_player(7, 1, 0);
  p.nation = &world.nation(0);
  world.nation(0).main_language = 1;
  world.nation(1).main_language = 2;
  contract_set_language_level(&world.contract(7), 2);
  quiet_day_for(p);
  people_daily_update();
  EXPECT_NE(int{world.contract(7).grievances} & 0x20000, 0);
}

// Only a player at a club of a nation neither his own nor his second settles in: at home, or in
// his second nation, a player still learning has nothing to settle.
TEST(PeopleUpdateTest, OnlyAPlayerAtAClubAbroadIsSettlingIn) {
  struct CASE {
    const char* name;
    int nation, second_nation;  // -1 for none
    bool settling;
  };
  const CASE cases[] = {
      {"abroad", 0, -1, true},
      {"at home", 1, -1, false},
      {"in his second nation", 0, 1, false},
      {"abroad, his second nation another", 0, 0, true},
  };
  for (const CASE& c : cases) {
    PeopleWorld world;
    utils_seed_random(2);
    STAFF& p = world.squad_player(7, 1, 0);  // club 1 is of nation 1
    p.nation = &world.nation(c.nation);
    p.second_nation = c.second_nation < 0 ? nullptr : &world.nation(c.second_nation);
    world.nation(0).main_language = 1;
    world.nation(1).main_language = 2;
    contract_set_language_level(&world.contract(7), 2);
    quiet_day_for(p);
    people_daily_update();
    EXPECT_EQ((int{world.contract(7).grievances} & 0x20000) != 0, c.settling) << c.name;
  }
}

TEST(PeopleUpdateTest, HumanManagersAndRetiringPeopleAreNeverVisited) {
  PeopleWorld world;
  // A retiring player and a human manager's record given playing data, both on a development day.
  STAFF& retiring = world.squad_player(9, 0, 0);
  db_staff_runtime[9].level_flags = 0x20;
  STAFF& human = world.world_.human_manager(15);
  world.world_.make_player(human, 100, 3000);
  human.age = 50;
  human.player->potential_ability = 200;
  for (int day = 0; day < 365; ++day) {
    current_date.day = static_cast<int16_t>(day);
    retiring.age = 50;
    people_daily_update();
  }
  EXPECT_EQ(int{retiring.player->current_reputation}, 3000);
  EXPECT_EQ(int{human.player->current_reputation}, 3000);
  EXPECT_EQ(int{human.player->current_ability}, 100);
}

TEST(PeopleUpdateTest, UnattachedPeopleLoseReputationForAsLongAsTheirKindDoes) {
  struct CASE {
    bool player;
    int days_out;
    bool national_job;
    bool loses;
    bool on_a_club_record = false;  // his staff record names a club, with no contract there
  };
  const CASE cases[] = {
      {false, 300, false, false}, {false, 360, false, false}, {false, 361, false, true},
      {false, 524, false, true},  {false, 525, false, false}, {false, 700, false, false},
      {false, 450, true, false},  // a national job keeps his name
      {true, 70, false, true},    {true, 700, false, true},   {true, 60, false, false},
      {true, 700, false, false, true}, {false, 450, false, false, true},  // not unattached
  };
  for (const CASE& c : cases) {
    PeopleWorld world;
    utils_seed_random(3);
    STAFF& p = world.person(6);
    p.club = c.on_a_club_record ? &world.club(0) : nullptr;
    p.caps = 0;
    p.national_side = c.national_job ? &world.club(1) : nullptr;
    if (c.player) {
      world.world_.make_player(p, 10, 9000);
    } else {
      world.world_.make_non_player(p);
      p.non_player->current_ability = 10;
      p.non_player->current_reputation = 9000;
    }
    const auto reputation = [&p] {
      return p.player ? int{p.player->current_reputation} : int{p.non_player->current_reputation};
    };
    current_date = DATE::from_day_month_year(1, 6, 2004);
    quiet_day_for(p);
    p.club_joined = current_date.add_days(static_cast<int16_t>(-c.days_out));
    int lowest = 9000;
    for (int run = 0; run < 5; ++run) {  // one day's cut may draw 0
      people_daily_update();
      lowest = std::min(lowest, reputation());
    }
    EXPECT_EQ(lowest < 9000, c.loses) << c.player << " " << c.days_out << " " << c.national_job << " "
                                      << c.on_a_club_record;
  }
}

TEST(PeopleUpdateTest, HappinessStaysWithinItsRange) {
  PeopleWorld world;
  STAFF_CONTRACT& k = world.contract(0);
  for (int start : {-100, -60, 0, 60, 100}) {
    for (int amount : {-250, -50, -5, 5, 50, 250}) {
      k.satisfaction = static_cast<int8_t>(start);
      contract_add_happiness(&k, amount);
      EXPECT_GE(k.satisfaction, -100);
      EXPECT_LE(k.satisfaction, 100);
      EXPECT_EQ(k.satisfaction, std::max(-100, std::min(100, start + amount)));
    }
  }
}

}  // namespace

namespace {

// The statistics and form every player has in the story tests.
float season_rating = 6.8f;
float stat_of(const PLAYER*, int, int kind, float fallback) { return kind == 17 ? season_rating : fallback; }
int form_of(const PLAYER*) { return static_cast<int>(season_rating * 5); }
std::vector<int> stories;  // kinds; 100 for the manager's praise

TEST(PeopleStoriesTest, ARegularsFormAgainstTheLeagueMakesItsStory) {
  struct CASE {
    float rating;
    int joined_days_ago;
    int expected;  // -1 none
  };
  const CASE cases[] = {
      {8.0f, 400, 43},  // clearly better: praise
      {6.8f, 400, -1},  // as the league: nothing
      {5.5f, 400, 0},   // clearly worse, long at the club
      {5.5f, 20, 2},    // clearly worse, newly joined
  };
  const GAME_SERVICES saved = game_services;
  game_services.player_stat_value = stat_of;
  game_services.player_form = form_of;
  for (const CASE& c : cases) {
    PeopleWorld world;
    utils_seed_random(1);
    season_rating = c.rating;
    stories.clear();
    people_services.last_rating = [](const PLAYER*) { return season_rating; };
    people_services.story_running = [](const STAFF*) { return true; };
    people_services.praise_story = people_services.complaint_story = [](STAFF*, CLUB*, int kind) {
      stories.push_back(kind);
    };
    STAFF& p = world.squad_player(10, 0, 0);
    p.player->current_reputation = 6000;  // visited every day
    world.nation(0).flags = 1;
    world.contract(10).playing_time = 50;
    world.contract(10).run_out_of_team = 2;
    current_date = DATE::from_day_month_year(1, 6, 2002);
    world.contract(10).start_date = current_date;
    world.contract(10).start_date.day = static_cast<int16_t>(current_date.day - c.joined_days_ago % 180);
    if (c.joined_days_ago >= 180) world.contract(10).start_date.year = 2001;
    while ((current_date.day + p.id) % 5 != 3 || (current_date.day + 5 + p.id) % 14 == 9 ||
           is_own_development_day(p.id, current_date.day))
      ++current_date.day;
    people_daily_update();
    if (c.expected < 0) EXPECT_TRUE(stories.empty()) << c.rating;
    else EXPECT_EQ(stories, std::vector<int>{c.expected}) << c.rating << " " << c.joined_days_ago;
  }
  game_services = saved;
}

TEST(PeopleUnrestTest, GrievancesMakeAPlayerRestless) {
  for (const uint32_t grievances : {0u, 0x2000u | 0x8u}) {
    PeopleWorld world;
    utils_seed_random(6);
    STAFF& p = world.squad_player(12, 0, 0, -100);
    p.player->current_reputation = 6000;
    p.player->current_ability = 200;
    p.player->morale = 1;  // the grievances are weighed every day
    world.contract(12).grievances = static_cast<int32_t>(grievances);
    int highest = 0;
    for (int day = 0; day < 60; ++day) {
      current_date.day = static_cast<int16_t>(day);
      people_daily_update();
      highest = std::max(highest, staff_unrest(&p));
    }
    if (grievances) EXPECT_GT(highest, 5);
    else EXPECT_LE(highest, 20);  // only the rare outbursts of patience
  }
}

// The training knock asks his injury state once: out injured he is neither looked at nor knocked,
// in light training he is looked at but never knocked, fit he is knocked now and then; the
// schedule is the one of a player known not to be out.
struct KNOCK_CALLS {
  static inline int injury_state = 0;
  static inline int injury_asks = 0, fit_schedules = 0, schedules = 0, knocks = 0;
};

TEST(PeopleTrainingKnockTest, TheInjuryStateAskedOnceDecidesTheKnock) {
  struct CASE {
    int injury_state;
    bool looked_at;
    bool knocked;
  };
  for (const CASE& c : {CASE{0, true, true}, CASE{1, true, false}, CASE{2, false, false}}) {
    PeopleWorld world;
    const GAME_SERVICES saved = game_services;
    utils_seed_random(11);
    KNOCK_CALLS::injury_state = c.injury_state;
    KNOCK_CALLS::injury_asks = KNOCK_CALLS::fit_schedules = KNOCK_CALLS::schedules = KNOCK_CALLS::knocks = 0;
    game_services.injury_state = [](const STAFF*) {
      ++KNOCK_CALLS::injury_asks;
      return KNOCK_CALLS::injury_state;
    };
    people_services.training_schedule = [](const STAFF*, PLAYER_TRAINING_VIEW*) {
      ++KNOCK_CALLS::schedules;
      return false;
    };
    people_services.fit_training_schedule = [](const STAFF*, PLAYER_TRAINING_VIEW* out) {
      ++KNOCK_CALLS::fit_schedules;
      out->in_use = true;
      out->intensity_byte = 50;
      return true;
    };
    people_services.lower_fitness = [](int32_t, int32_t) { ++KNOCK_CALLS::knocks; };
    STAFF& p = world.squad_player(12, 0, 0);
    p.professionalism = 0;  // a knock is drawn one day in thirty
    constexpr int DAYS = 300;
    for (int day = 0; day < DAYS; ++day) {
      PERSON_DAY d{&p, &world.club(0), &world.contract(12), nullptr, day};
      people_training_knock(d);
    }
    SCOPED_TRACE(c.injury_state);
    EXPECT_EQ(KNOCK_CALLS::injury_asks, DAYS);
    EXPECT_EQ(KNOCK_CALLS::fit_schedules, c.looked_at ? DAYS : 0);
    EXPECT_EQ(KNOCK_CALLS::schedules, 0);
    if (c.knocked) EXPECT_GT(KNOCK_CALLS::knocks, 0);
    else EXPECT_EQ(KNOCK_CALLS::knocks, 0);
    game_services = saved;
  }
}

// The grievances that fade by chance alone each fade in time on their own, and only the one held
// goes.
TEST(PeopleSettlingTest, EachChanceGrievanceFadesInTime) {
  for (const uint32_t bit : {0x200u, 0x400u, 0x80u, 0x4000u}) {
    PeopleWorld world;
    utils_seed_random(5);
    STAFF& p = world.squad_player(7, 0, 0);
    p.professionalism = p.loyalty = 20;  // the odds at their shortest
    world.contract(7).grievances = static_cast<int32_t>(bit);
    int day = 0;
    for (; day < 365 && (contract_grievances(&world.contract(7)) & bit); ++day) {
      PERSON_DAY d{&p, &world.club(0), &world.contract(7), nullptr, day};
      people_settling(d);
    }
    EXPECT_LT(day, 365) << bit;
    EXPECT_EQ(contract_grievances(&world.contract(7)), 0u) << bit;
  }
}

// A count of more than one game takes grievances 0x10 and 0x4 away at once, but not at a linked
// club; one game or none leaves them.
TEST(PeopleSettlingTest, MoreThanOneGameTakesTheTwoGrievancesAwayButNotAtALinkedClub) {
  struct CASE {
    uint8_t games;
    bool linked, cleared;
  };
  const CASE cases[] = {{0, false, false}, {1, false, false}, {2, false, true},
                        {4, false, true},  {2, true, false},  {4, true, false}};
  for (const CASE& c : cases) {
    PeopleWorld world;
    utils_seed_random(3);
    STAFF& p = world.squad_player(7, 0, 0);
    STAFF_CONTRACT& contract = world.contract(7);
    contract.grievances = 0x10 | 0x4;
    contract.run_out_of_team = c.games;
    world.club(0).linked_club_flag = c.linked;
    PERSON_DAY d{&p, &world.club(0), &contract, nullptr, 300};
    people_settling(d);
    EXPECT_EQ(contract_grievances(&contract) & (0x10 | 0x4), c.cleared ? 0u : 0x14u)
        << int{c.games} << " games, linked " << c.linked;
  }
}

// His settling steps taken day after day (200 days at most) until the contract's flag `bit` is no
// longer as it was at first; whether it is set at the end.
bool flag_after_settling(STAFF& p, CLUB& club, STAFF_CONTRACT& contract, int32_t bit) {
  const bool held = (contract.flags & bit) != 0;
  bool now = held;
  for (int day = 0; day < 200 && now == held; ++day) {
    PERSON_DAY d{&p, &club, &contract, nullptr, 300};
    people_settling(d);
    now = (contract.flags & bit) != 0;
  }
  return now;
}

// A regular of little loyalty and professionalism comes to want to leave after a poor run of his
// club's results once he has been there more than 90 days and his loyalty; not sooner, and not
// while the results are fair.
TEST(PeopleSettlingTest, APoorRunOfResultsMakesARegularWantToLeaveOnceHeHasBeenThereLongEnough) {
  struct CASE {
    int days_at_club;
    int8_t performance;
    bool wants_to_leave;
  };
  const CASE cases[] = {{200, -8, true}, {95, -8, true}, {94, -8, false}, {50, -8, false}, {200, 0, false}};
  for (const CASE& c : cases) {
    PeopleWorld world;
    ASSERT_TRUE(club_runtime_allocate(db_club_count));
    utils_seed_random(8);
    STAFF& p = world.squad_player(7, 0, 0);
    p.loyalty = p.professionalism = 4;  // tolerates a run down to -4
    STAFF_CONTRACT& contract = world.contract(7);
    contract_set_squad_status(&contract, 2);
    current_date = DATE::from_day_of_year(300, 2001);
    contract.start_date = DATE::from_day_of_year(300 - c.days_at_club, 2001);
    club_runtime_of(world.club(0).id)->performance = c.performance;
    const bool wants = flag_after_settling(p, world.club(0), contract, 0x10);
    EXPECT_EQ(wants, c.wants_to_leave) << c.days_at_club << " " << int{c.performance};
    club_runtime_free();
  }
}

// How poor a run he tolerates goes by his ambition (20: -2, up to 1: -8, up to 5: -5, up to 15: -4,
// else -3) less a part by his professionalism (20: 3, from 16: 2, from 11: 1): a run below it
// makes him want to leave, and a run above it ends the wish he holds.
TEST(PeopleSettlingTest, HowPoorARunHeToleratesGoesByHisAmbitionLessHisProfessionalism) {
  struct CASE {
    uint8_t ambition, professionalism;
    int8_t performance;
    bool held, wants_after;
  };
  const CASE cases[] = {
      {20, 0, -3, false, true},  {20, 0, -2, false, false}, {1, 0, -9, false, true},   {1, 0, -8, false, false},
      {5, 0, -6, false, true},   {5, 0, -5, false, false},  {15, 0, -5, false, true},  {15, 0, -4, false, false},
      {16, 0, -4, false, true},  {16, 0, -3, false, false}, {10, 11, -6, false, true}, {10, 11, -5, false, false},
      {10, 16, -7, false, true}, {10, 16, -6, false, false}, {10, 20, -7, true, true},  {10, 20, -6, true, false},
      {20, 0, -2, true, true},   {20, 0, -1, true, false},
  };
  for (const CASE& c : cases) {
    PeopleWorld world;
    ASSERT_TRUE(club_runtime_allocate(db_club_count));
    utils_seed_random(8);
    STAFF& p = world.squad_player(7, 0, 0);
    p.ambition = c.ambition;
    p.professionalism = c.professionalism;
    p.loyalty = 0;
    STAFF_CONTRACT& contract = world.contract(7);
    contract_set_squad_status(&contract, 2);
    current_date = DATE::from_day_of_year(300, 2001);
    contract.start_date = DATE::from_day_of_year(100, 2001);
    contract.flags = c.held ? 0x10 : 0;
    club_runtime_of(world.club(0).id)->performance = c.performance;
    const bool wants = flag_after_settling(p, world.club(0), contract, 0x10);
    EXPECT_EQ(wants, c.wants_after) << int{c.ambition} << " " << int{c.professionalism} << " " << int{c.performance};
    club_runtime_free();
  }
}

// An ambitious, professional player is unsettled by a dressing room of more unsettled team-mates
// than 7 and a part by his pressure handling (20: 5, from 16: 3, from 11: 2, above 5: 1), never by
// that many or fewer.
TEST(PeopleSettlingTest, TheUnsettledTeamMatesItTakesToUnsettleHimGoByHisPressureHandling) {
  struct CASE {
    uint8_t pressure, unsettled;
    bool unsettled_after;
  };
  const CASE cases[] = {{20, 13, true}, {20, 12, false}, {16, 11, true}, {16, 10, false}, {11, 10, true},
                        {11, 9, false}, {6, 9, true},    {6, 8, false},   {5, 8, true},    {5, 7, false}};
  for (const CASE& c : cases) {
    PeopleWorld world;
    ASSERT_TRUE(club_runtime_allocate(db_club_count));
    utils_seed_random(8);
    STAFF& p = world.squad_player(7, 0, 0);
    p.ambition = p.professionalism = 11;
    p.pressure = c.pressure;
    STAFF_CONTRACT& contract = world.contract(7);
    contract.flags = 0;
    club_runtime_of(world.club(0).id)->unsettled_count = c.unsettled;
    const bool unsettled = flag_after_settling(p, world.club(0), contract, 0x4);
    EXPECT_EQ(unsettled, c.unsettled_after) << int{c.pressure} << " " << int{c.unsettled};
    club_runtime_free();
  }
}

// A rolling contract's last hundred days bring on the wish for a renewal (0x2), earlier ones never;
// a wish held with under 60 days left is dropped as it stands, one with more days is dropped once
// his contract is as he wants it, which pleases him.
TEST(PeopleWishesTest, TheDaysLeftOnHisContractDecideTheRenewalWish) {
  struct CASE {
    bool wish_held;
    int days_left;
    bool wish_after;
    int satisfaction_after;
  };
  const CASE cases[] = {{false, 30, true, -1}, {false, 150, false, 0}, {true, 30, false, 0}, {true, 90, false, 10}};
  for (const CASE& c : cases) {
    PeopleWorld world;
    utils_seed_random(9);
    STAFF& p = world.squad_player(7, 0, 0);
    STAFF_CONTRACT& contract = world.contract(7);
    contract_set_squad_status(&contract, 2);
    contract.type = 1;  // rolling
    current_date = DATE::from_day_of_year(100, 2001);
    contract.start_date = DATE::from_day_of_year(90, 2001);  // too new for a better contract
    contract.end_date = DATE::from_day_of_year(static_cast<int16_t>(100 + c.days_left), 2001);
    contract.grievances = c.wish_held ? 0x2 : 0;
    bool wish = c.wish_held;
    for (int day = 0; day < 60 && wish == c.wish_held; ++day) {
      PERSON_DAY d{&p, &world.club(0), &contract, nullptr, 100};
      people_contract_wishes(d);
      wish = (contract_grievances(&contract) & 0x2) != 0;
    }
    SCOPED_TRACE(c.days_left);
    EXPECT_EQ(wish, c.wish_after);
    if (c.satisfaction_after >= 0) EXPECT_EQ(contract.satisfaction, c.satisfaction_after);
    else EXPECT_LT(contract.satisfaction, 0);
  }
}

// An international who believes himself worth more than his club comes to want a better contract
// (0x1) in time, once 120 days under contract have passed; not before.
TEST(PeopleWishesTest, AnInternationalWantsABetterContractOnceHeHasBeenSigned120Days) {
  for (const int days_signed : {300, 120, 119, 60}) {
    PeopleWorld world;
    utils_seed_random(9);
    STAFF& p = world.squad_player(7, 0, 0);
    p.national_side = &world.world_.national_side(0);
    p.caps = 100;  // his caps count 1,200 days more towards his worth
    STAFF_CONTRACT& contract = world.contract(7);
    contract_set_squad_status(&contract, 2);
    current_date = DATE::from_day_of_year(330, 2001);
    contract.start_date = DATE::from_day_of_year(static_cast<int16_t>(330 - days_signed), 2001);
    contract.end_date = DATE::from_day_of_year(330, 2004);
    bool wants = false;
    for (int day = 0; day < 400 && !wants; ++day) {
      PERSON_DAY d{&p, &world.club(0), &contract, nullptr, 330};
      people_contract_wishes(d);
      wants = (contract_grievances(&contract) & 0x1) != 0;
    }
    EXPECT_EQ(wants, days_signed >= 120) << days_signed;
  }
}

// Each clearing rule takes its bit away in time when the contract holds that bit alone, one of the
// grievances or one of the flags.
TEST(PeopleGrievanceUpkeepTest, EachBitAClearingRuleLooksAtIsTakenAwayInTimeWhenHeldAlone) {
  struct CASE {
    uint32_t bit;
    bool flag;
  };
  const CASE cases[] = {
      {0x80000, false},   {0x1000000, false}, {0x200000, false}, {0x2000000, false}, {0x4000000, false},
      {0x8000000, false}, {0x40000, false},   {0x40, true},      {0x100, true},      {0x80, true},
      {0x20, true},
  };
  for (const CASE& c : cases) {
    PeopleWorld world;
    utils_seed_random(3);
    STAFF& p = world.squad_player(7, 0, 0);
    STAFF_CONTRACT& contract = world.contract(7);
    contract.grievances = c.flag ? 0 : static_cast<int32_t>(c.bit);
    contract.flags = c.flag ? static_cast<int32_t>(c.bit) : 0;
    const auto held = [&] {
      return ((c.flag ? static_cast<uint32_t>(contract.flags) : contract_grievances(&contract)) & c.bit) != 0;
    };
    int day = 0;
    for (; day < 365 && held(); ++day) {
      PERSON_DAY d{&p, &world.club(0), &contract, nullptr, day};
      people_grievance_upkeep(d);
    }
    EXPECT_LT(day, 365) << c.bit << " " << c.flag;
  }
}

// A visited player's morale drifts towards 10, and towards a drawn target above it at a club that
// has played fewer than ten league games. A day's walk asks each club's league games once for all
// its players, each club its own, and asks again the next walk.
struct STANDING_CALLS {
  static inline int games[2] = {0, 0};
  static inline int asks[2] = {0, 0};
};

TEST(PeopleGrievanceUpkeepTest, AClubsLeagueGamesAreAskedOnceAWalkForAllItsPlayers) {
  PeopleWorld world;
  const GAME_DAY_STEPS saved = game_day_steps;
  game_day_steps.club_league_standing = [](const CLUB* club, CLUB_STANDING* out) {
    if (club->id < 0 || club->id > 1) return false;
    ++STANDING_CALLS::asks[club->id];
    out->games_played = STANDING_CALLS::games[club->id];
    return true;
  };
  constexpr int PER_CLUB = 6;
  for (int n = 0; n < 2 * PER_CLUB; ++n) world.squad_player(n, n % 2, n / 2).player->current_reputation = 6000;
  const auto risen = [&](int club) {
    int count = 0;
    for (int n = club; n < 2 * PER_CLUB; n += 2) count += world.person(n).player->morale > 10;
    return count;
  };
  utils_seed_random(5);
  // Club 0 has played no league game, club 1 ten; then both ten, after every morale is put back.
  const int stretches[2][2] = {{0, 10}, {10, 10}};
  int first_day = 0;
  for (const auto& games : stretches) {
    for (int n = 0; n < 2 * PER_CLUB; ++n) world.person(n).player->morale = 10;
    STANDING_CALLS::games[0] = games[0];
    STANDING_CALLS::games[1] = games[1];
    int walks_asking[2] = {0, 0};
    for (int walk = 0; walk < 40; ++walk) {
      STANDING_CALLS::asks[0] = STANDING_CALLS::asks[1] = 0;
      current_date.day = static_cast<int16_t>(first_day + walk);
      people_daily_update();
      for (int c = 0; c < 2; ++c) {
        EXPECT_LE(STANDING_CALLS::asks[c], 1) << "walk " << walk << " club " << c;
        walks_asking[c] += STANDING_CALLS::asks[c];
      }
    }
    first_day += 40;
    SCOPED_TRACE(testing::Message() << "games " << games[0] << ", " << games[1]);
    EXPECT_GT(walks_asking[0], 1);
    EXPECT_GT(walks_asking[1], 1);
    EXPECT_EQ(risen(0) > 0, games[0] < 10);
    EXPECT_EQ(risen(1), 0);
  }
  game_day_steps = saved;
}

// A day's steps ask the injury manager at most once for his injury state and once for his current
// injury, however many of them ask, and answer every ask from what it said. An answer of no current
// injury asked first stands for a fit state, which is then not asked at all.
struct INJURY_CALLS {
  static inline int state = 0, recovery = 0;
  static inline bool injured = false;
  static inline int state_asks = 0, current_asks = 0;
};

TEST(PeopleInjuryAsksTest, ADayAsksHisInjuryOnceAndAnswersEveryAskFromIt) {
  struct CASE {
    int state;
    bool injured;
    int recovery;
    bool out, out_for_15, out_for_31;
  };
  const CASE cases[] = {
      {0, false, 0, false, false, false},  {2, true, 40, true, true, true}, {2, true, 31, true, true, true},
      {2, true, 20, true, true, false},    {1, true, 14, false, false, false},
      {0, false, 40, false, false, false},  // no current injury: its days count for nothing
  };
  const GAME_SERVICES saved = game_services;
  game_services.injury_state = [](const STAFF*) {
    ++INJURY_CALLS::state_asks;
    return INJURY_CALLS::state;
  };
  game_services.current_injury = [](const STAFF*, int* recovery, int*) {
    ++INJURY_CALLS::current_asks;
    *recovery = INJURY_CALLS::recovery;
    return INJURY_CALLS::injured;
  };
  for (const CASE& c : cases) {
    for (const bool state_first : {false, true}) {
      INJURY_CALLS::state = c.state;
      INJURY_CALLS::injured = c.injured;
      INJURY_CALLS::recovery = c.recovery;
      INJURY_CALLS::state_asks = INJURY_CALLS::current_asks = 0;
      STAFF person{};
      PERSON_DAY d{&person, nullptr, nullptr, nullptr, 0};
      SCOPED_TRACE(testing::Message() << c.recovery << (state_first ? " state first" : " current first"));
      for (int round = 0; round < 2; ++round) {
        if (state_first) {
          EXPECT_EQ(injury_state(d), c.state);
        }
        EXPECT_EQ(injured_for(d, 31), c.out_for_31);
        EXPECT_EQ(out_injured(d), c.out);
        EXPECT_EQ(injured_for(d, 15), c.out_for_15);
        EXPECT_EQ(injury_state(d), c.state);
      }
      EXPECT_EQ(INJURY_CALLS::state_asks, state_first || c.injured ? 1 : 0);
      EXPECT_EQ(INJURY_CALLS::current_asks, 1);
    }
  }
  game_services = saved;
}

}  // namespace
