// Retirements and new players: who decides to retire at which age and form, the dates of the
// announcement and of the retirement, the Evening pass's cancellations and retirements, the retired
// player who comes back as a young player with the population kept, the new players' ages, and
// retire.dat read back byte for byte with its damage refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "code/comp/key_nation.h"
#include "code/contracts/staff_contract.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/people/people_services.h"
#include "code/retirements/player_regen.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/fitness/fitness_world.h"
#include "tests/support/test_env.h"

namespace {

std::vector<STAFF_CONTRACT> contracts;

STAFF_CONTRACT* contract_of(const STAFF* person) {
  if (!person || person->id < 0 || static_cast<size_t>(person->id) >= contracts.size()) return nullptr;
  STAFF_CONTRACT& c = contracts[static_cast<size_t>(person->id)];
  return c.club_id >= 0 ? &c : nullptr;
}

class Retirements : public ::testing::Test {
 protected:
  void SetUp() override {
    contracts.assign(static_cast<size_t>(db_staff_count), STAFF_CONTRACT::empty());
    people_services_reset();
    people_services.main_contract = contract_of;
    people_services.club_contract = [](const STAFF* p, const CLUB* club) -> STAFF_CONTRACT* {
      STAFF_CONTRACT* c = contract_of(p);
      return c && club && c->club_id == club->id ? c : nullptr;
    };
    for (int c = 0; c < 4; ++c) world.club(c).division = &db_club_comps[test::ENGLISH_COMP];
    group = key_nation_season_group(&world.club(0));
    ASSERT_GE(group, 0);
    ASSERT_LT(group, KEY_NATION_COUNT);
    saved_start = key_nation_table[group].season_start;
    key_nation_table[group].season_start = DATE::from_day_of_year(200, 2001);
    ASSERT_TRUE(player_regen_create(nullptr));
  }
  void TearDown() override {
    player_regen_free();
    key_nation_table[group].season_start = saved_start;
    people_services_reset();
  }
  // A 35-year-old outfield player of club 0 on a two-year contract, as the first edge case has him.
  STAFF& veteran(int n) {
    STAFF& p = world.player(n, 0);
    p.age = 35;
    p.player->current_reputation = 2000;
    p.player->current_ability = 60;
    p.player->attacking_midfielder = p.player->attacker = 10;
    STAFF_CONTRACT& c = contracts[static_cast<size_t>(n)];
    c = STAFF_CONTRACT::empty();
    c.staff_id = n;
    c.club_id = 0;
    c.wage = 500;
    c.end_date = current_date.add_days(700);
    return p;
  }
  int people() const {
    int count = 0;
    for (int32_t i = 0; i < db_staff_count - 16; ++i) count += db_staff[i].player || db_staff[i].non_player ? 1 : 0;
    return count;
  }
  void evening(int days_on) {
    current_date = current_date.add_days(static_cast<int16_t>(days_on));
    player_regen_data->process_retirements();
    player_regen_data->process_regens();
  }
  test::FitnessWorld world;
  int group = 0;
  DATE saved_start;
};

TEST_F(Retirements, TheVeteransDecisionFollowsHisAgePositionAndStanding) {
  struct CASE {
    int age;
    int goalkeeper;
    int reputation;
    bool retires;
  };
  const CASE cases[] = {
      {35, 1, 2000, true},    // threshold 31: v = 1400 < 1500
      {31, 1, 500, false},    // not past his threshold
      {34, 20, 500, false},   // a goalkeeper's threshold is 34
      {35, 20, 1000, true},   // considered at 35: v = 925
      {35, 20, 2000, false},  // v = 1850, a sound contract and playing time
      {46, 1, 9000, true},    // past 45 whatever his standing
  };
  for (const CASE& c : cases) {
    STAFF& p = veteran(1);
    p.age = static_cast<int16_t>(c.age);
    p.player->goalkeeper = static_cast<uint8_t>(c.goalkeeper);
    p.player->current_reputation = static_cast<int16_t>(c.reputation);
    RETIREMENT_ENTRY e{};
    EXPECT_EQ(player_regen_data->decide_retirement(&p, e, false), c.retires) << c.age << " " << c.goalkeeper;
    if (c.retires) {
      EXPECT_EQ(e.reason, RETIRE_CAREER_OVER);
    }
  }
}

TEST_F(Retirements, HeAnnouncesWithinThreeMonthsAndRetiresAtTheNextSeasonStart) {
  for (int n = 1; n < 20; ++n) {
    STAFF& p = veteran(n);
    RETIREMENT_ENTRY e{};
    ASSERT_TRUE(player_regen_data->decide_retirement(&p, e, false));
    EXPECT_EQ(e.retire.year, 2002);
    EXPECT_GE(e.retire.day, 200);
    EXPECT_LE(e.retire.day, 229);
    EXPECT_FALSE(e.retire < e.announce);
    // Announced 1-95 days ahead, or on the day itself when that lies less than 45 days before it.
    const int ahead = e.announce.days_since(current_date);
    EXPECT_TRUE((ahead >= 1 && ahead <= 95 && e.retire.days_since(e.announce) >= 45) || e.announce == e.retire)
        << ahead;
  }
}

TEST_F(Retirements, AnEntryAnnouncedOnItsDayRetiresTheDayAfterWithoutAnnouncement) {
  STAFF& p = veteran(1);
  const DATE day = current_date.add_days(3);
  player_regen_data->add_retirement({p.id, 0, day, day, RETIRE_CAREER_OVER, 0});
  std::vector<int32_t> retired;
  static std::vector<int32_t>* seen;
  seen = &retired;
  player_regen_data->on_retire = [](const STAFF* s, const RETIREMENT_ENTRY&) { seen->push_back(s->id); };
  evening(3);  // its day: neither due nor to announce before it
  EXPECT_TRUE(retired.empty());
  evening(1);
  EXPECT_EQ(retired, std::vector<int32_t>{1});
  EXPECT_EQ(player_regen_data->counts.announced, 0);
  EXPECT_TRUE(player_regen_data->retirements().empty());
}

TEST_F(Retirements, ANewSigningSettlingInAndAYoungHardshipCaseAreNotRetired) {
  STAFF& signed_on = veteran(1);
  signed_on.club_joined = current_date;
  player_regen_data->add_retirement({1, 1, current_date.subtract_days(10), current_date, RETIRE_CAREER_OVER, 1});
  PLAYER_REGEN::set_retirement_state(&signed_on, RETIREMENT_ANNOUNCED);
  STAFF& young = world.player(2, 1);
  young.age = 28;
  player_regen_data->add_retirement({2, -1, current_date, current_date, RETIRE_HARDSHIP, 0});
  evening(1);
  EXPECT_TRUE(player_regen_data->retirements().empty());
  EXPECT_EQ(PLAYER_REGEN::get_retirement_state(&signed_on), RETIREMENT_NONE);
  EXPECT_EQ(player_regen_data->counts.retired, 0);
  EXPECT_EQ(signed_on.club, &world.club(0));
  EXPECT_EQ(young.club, &world.club(1));
}

TEST_F(Retirements, ARetiredPlayerComesBackAsAYoungPlayerAndThePopulationStays) {
  STAFF& p = veteran(1);
  p.age = 29;  // under 30: his regen date is his retirement evening
  p.player->potential_ability = 120;
  const int before = people();
  const NAME_ENTRY* old_first = p.first_name;
  const NAME_ENTRY* old_second = p.second_name;
  player_regen_data->add_retirement({1, 0, current_date, current_date, RETIRE_INJURY, 0});
  evening(1);
  EXPECT_EQ(player_regen_data->counts.retired, 1);
  EXPECT_EQ(PLAYER_REGEN::get_retirement_state(&p), RETIREMENT_WAITING);
  EXPECT_EQ(p.club, nullptr);
  ASSERT_EQ(player_regen_data->regens().size(), 1u);
  EXPECT_EQ(people(), before);
  evening(1);
  EXPECT_EQ(player_regen_data->counts.new_players, 1);
  EXPECT_EQ(PLAYER_REGEN::get_retirement_state(&p), RETIREMENT_NONE);
  ASSERT_NE(p.player, nullptr);
  EXPECT_GE(p.age, 15);
  EXPECT_LE(p.age, 27);
  EXPECT_EQ(p.club_job, JOB_PLAYER);
  EXPECT_TRUE(p.first_name != old_first || p.second_name != old_second || p.first_name == nullptr);
  EXPECT_EQ(people(), before);
  EXPECT_TRUE(player_regen_data->regens().empty());
}

// The market keeps facts of people over the night (whether staff searches may take him, his
// records): every retirement state written, a retirement (a player-coach's too, who carries on as
// staff in the state he had) and the new player made of the retiree tell it of him; a state
// written again as it was does not.
TEST_F(Retirements, EveryStateRetirementAndNewPlayerIsTold) {
  static std::vector<const STAFF*>* heard = nullptr;
  std::vector<const STAFF*> told;
  heard = &told;
  game_services.staff_club_changed = [](const STAFF* p) { heard->push_back(p); };
  STAFF& p = veteran(1);
  p.age = 29;  // under 30: his regen date is his retirement evening
  STAFF& coach = veteran(2);
  coach.non_player = &db_non_players[coach.id];
  const struct {
    const char* what;
    std::function<void()> act;
    bool told;
  } cases[] = {
      {"an announcement", [&] { PLAYER_REGEN::set_retirement_state(&p, RETIREMENT_ANNOUNCED); }, true},
      {"the same state again", [&] { PLAYER_REGEN::set_retirement_state(&p, RETIREMENT_ANNOUNCED); }, false},
      {"his retirement",
       [&] {
         PLAYER_REGEN::set_retirement_state(&p, RETIREMENT_NONE);
         player_regen_data->add_retirement({1, 0, current_date, current_date, RETIRE_INJURY, 0});
         told.clear();
         evening(1);
       },
       true},
      {"the new player made of him", [&] { evening(1); }, true},
  };
  for (const auto& c : cases) {
    told.clear();
    c.act();
    EXPECT_EQ(std::count(told.begin(), told.end(), &p) > 0, c.told) << c.what;
  }
  player_regen_data->add_retirement({2, 0, current_date, current_date, RETIRE_INJURY, 0});
  told.clear();
  evening(1);
  EXPECT_EQ(coach.player, nullptr);
  EXPECT_EQ(std::count(told.begin(), told.end(), &coach), 1) << "a player-coach's retirement";
  EXPECT_EQ(player_regen_data->counts.retired, 2);
  EXPECT_EQ(player_regen_data->counts.new_players, 1);
  game_services.staff_club_changed = nullptr;
}

TEST_F(Retirements, NewPlayersOfAPlayedNationAreFifteenToTwentySix) {
  STAFF& p = world.player(3, -1);
  p.nation = &world.world_.nation(0);  // its leagues are played
  p.player->potential_ability = 150;
  for (int i = 0; i < 3000; ++i) {
    const int age = new_player_age_and_ability(&p);
    ASSERT_GE(age, 15);
    ASSERT_LE(age, 26);
    EXPECT_LE(test::copy_of(p.player->current_ability), 150);
    new_player_attributes(&p, age);
    for (uint8_t value : {p.player->acceleration, p.player->pace, p.player->agility, p.player->jumping,
                          p.player->natural_fitness, p.player->work_rate, p.player->stamina, p.player->strength}) {
      ASSERT_GE(value, 1);
      ASSERT_LE(value, 20);
    }
  }
}

TEST_F(Retirements, TheHumanManagersAreNeverPlannedAndTheSparePoolStartsWithTenRecords) {
  STAFF& human = world.world_.human_manager(0);
  human.age = 80;
  human.player = nullptr;
  player_regen_data->plan_retirements();
  EXPECT_FALSE(player_regen_data->is_listed(&human));
  EXPECT_LE(player_regen_data->spare_non_players().size(), 10u);
  for (const SPARE_RECORD_ENTRY& e : player_regen_data->spare_non_players()) {
    EXPECT_EQ(e.nation_id, -1);
    for (int32_t i = 0; i < db_staff_count; ++i)
      EXPECT_NE(db_staff[i].non_player, &db_non_players[e.record_id]) << "record " << e.record_id << " is held";
  }
}

// Spare records handed out in one Evening: a retiree still holds the first one, which goes to the
// one person who may coach; left without a record, the retiree may take the next one himself.
TEST_F(Retirements, ARetireeLeftWithoutHisRecordTakesTheNextOneHandedOutTheSameEvening) {
  std::vector<int32_t> unheld;
  while (player_regen_data->has_spare_non_player()) unheld.push_back(player_regen_data->take_spare_non_player().record_id);
  ASSERT_GE(unheld.size(), 4u);
  for (int32_t i = 0; i < db_staff_count; ++i) db_staff[i].age = 20;
  STAFF& coach = world.world_.person(3);
  STAFF& retiree = world.world_.person(4);
  for (STAFF* p : {&coach, &retiree}) {
    p->age = 40;
    p->player = nullptr;
    p->non_player = nullptr;
    p->record_state = 0;
    PLAYER_REGEN::set_retirement_state(p, RETIREMENT_NONE);
  }
  NON_PLAYER* held = &db_non_players[unheld[0]];
  retiree.non_player = held;
  player_regen_data->add_regen({retiree.id, current_date.add_days(30)});
  for (size_t i = 1; i < 4; ++i) player_regen_data->add_entry(unheld[i], -1, -1);
  ASSERT_EQ(player_regen_data->spare_non_players().size(), 4u);
  player_regen_data->hand_out_coach_records();
  EXPECT_EQ(coach.non_player, held);
  EXPECT_EQ(retiree.non_player, &db_non_players[unheld[1]]) << "the retiree takes the second record";
  EXPECT_EQ(player_regen_data->spare_non_players().size(), 2u);
}

// Records handed out in one Evening go to a person of the record's nation first, however far
// others outscore him, and to anybody who may coach when that nation has none: each taker then
// leaves the list.
TEST_F(Retirements, ASpareRecordGoesToACoachOfItsNationFirst) {
  std::vector<int32_t> unheld;
  while (player_regen_data->has_spare_non_player()) unheld.push_back(player_regen_data->take_spare_non_player().record_id);
  ASSERT_GE(unheld.size(), 5u);
  for (int32_t i = 0; i < db_staff_count; ++i) db_staff[i].age = 20;
  STAFF* of_nation[] = {&world.world_.person(3), &world.world_.person(4), &world.world_.person(5)};
  NATION* nations[] = {&world.world_.nation(0), &world.world_.nation(1), nullptr};
  for (int k = 0; k < 3; ++k) {
    STAFF* p = of_nation[k];
    p->age = 40;
    p->player = nullptr;
    p->non_player = nullptr;
    p->record_state = 0;
    p->professionalism = p->ambition = k == 1 ? 3 : 250;  // the first record's own man the weakest
    p->nation = nations[k];
    PLAYER_REGEN::set_retirement_state(p, RETIREMENT_NONE);
  }
  // A record of nation 1, one of nation 0, one of a nation nobody is of, and the two kept back.
  const int32_t record_nations[] = {nations[1]->id, nations[0]->id, -7, -1, -1};
  for (size_t i = 0; i < 5; ++i) player_regen_data->add_entry(unheld[i], record_nations[i], -1);
  utils_seed_random(5);
  player_regen_data->hand_out_coach_records();
  EXPECT_EQ(of_nation[1]->non_player, &db_non_players[unheld[0]]);
  EXPECT_EQ(of_nation[0]->non_player, &db_non_players[unheld[1]]);
  EXPECT_EQ(of_nation[2]->non_player, &db_non_players[unheld[2]]) << "the only one left who may coach";
  EXPECT_EQ(player_regen_data->spare_non_players().size(), 2u);
}

TEST_F(Retirements, TheEntryReadsBackByteForByteAndRefusesDamage) {
  veteran(1);
  player_regen_data->add_retirement({1, 0, current_date, current_date.add_days(50), RETIRE_CAREER_OVER, 1});
  player_regen_data->add_regen({2, current_date});
  const std::vector<uint8_t> bytes = player_regen_data->save_bytes();
  PLAYER_REGEN copy(nullptr);
  ASSERT_TRUE(copy.read_entry(bytes.data(), bytes.size()));
  EXPECT_EQ(copy.save_bytes(), bytes);
  const std::vector<uint8_t> kept = copy.save_bytes();
  std::vector<uint8_t> bad = bytes;
  const int32_t beyond = db_staff_count;
  std::memcpy(&bad[4], &beyond, 4);  // the first retirement's staff id
  EXPECT_FALSE(copy.read_entry(bad.data(), bad.size()));
  bad = bytes;
  bad[4 + 24] = 3;  // a reason of two codes
  EXPECT_FALSE(copy.read_entry(bad.data(), bad.size()));
  bad = bytes;
  const int32_t huge = 0x40000000;
  std::memcpy(&bad[0], &huge, 4);
  EXPECT_FALSE(copy.read_entry(bad.data(), bad.size()));
  bad = bytes;
  bad.push_back(0);
  EXPECT_FALSE(copy.read_entry(bad.data(), bad.size()));
  EXPECT_EQ(copy.save_bytes(), kept);
}

}  // namespace
