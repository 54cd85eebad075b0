// The national teams on a small world: the pools by the size of a nation, the first squads of a
// new game, the queue of competitions, national_teams.dat (its round trip and the damage it
// refuses), eligibility and squad permission, caps after an international, withdrawals through
// injury, the clubs' players away and a squad's players asked about international duty together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/staff_runtime.h"
#include "code/match_stats/match_record.h"
#include "code/national/module.h"
#include "code/national/national_teams.h"
#include "code/people/people_services.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/support/test_env.h"

namespace {

constexpr int BIG = 1, SMALL = 2, OTHER = 3;
constexpr int BIG_PLAYERS = 150, SMALL_PLAYERS = 7;

// Nation 1 has 150 players at the clubs, spread over the position groups with falling
// reputations; nation 2 has seven.
class NationalTeamsTest : public ::testing::Test {
 protected:
  NationalTeamsTest() {
    current_date = DATE::from_day_month_year(10, 7, 2001);
    utils_seed_random(4);
    staff_runtime_allocate(db_staff_count);
    for (int c = 0; c < 8; ++c) world.nation(c % 4).flags = 1;
    for (int p = 0; p < BIG_PLAYERS + SMALL_PLAYERS; ++p) {
      STAFF& s = world.make_player(world.person(p), 120, 5000);
      s.nation = &world.nation(p < BIG_PLAYERS ? BIG : SMALL);
      s.age = static_cast<int16_t>(p % 3 == 0 ? 20 : 26);
      s.club = &world.club(p % 8);
      s.club_job = JOB_PLAYER;
      PLAYER& pl = *s.player;
      pl.home_reputation = static_cast<int16_t>(9000 - p * 10);
      std::memset(&pl.goalkeeper, 1, 12);
      const int kind = p % 10;
      if (kind == 0) pl.goalkeeper = 20;
      else if (kind <= 3) pl.defender = 20;
      else if (kind <= 6) pl.midfielder = 20;
      else pl.attacker = 20;
      pl.centre = 20;
    }
  }
  ~NationalTeamsTest() override {
    staff_runtime_free();
    test::take_message_boxes();
  }
  STAFF& player(int p) { return world.person(p); }
  // A first-team fixture of the competition between the two sides, the day after today.
  static FIXTURE tomorrows_fixture(int32_t comp, CLUB& home, CLUB& away) {
    FIXTURE f;
    f.comp_id = comp;
    f.comp = &db_club_comps[comp];
    f.home = &home;
    f.home_id = home.id;
    f.away = &away;
    f.away_id = away.id;
    f.home_first_team = f.away_first_team = 1;
    f.time_slot = 1;
    fixture_set_date(&f, current_date.add_days(1));
    return f;
  }
  static int squad_count(const CLUB& side, uint8_t bit) { return club_count_squad(&side, bit, false); }

  test::SmallWorld world{test::SmallWorld::Sizes{.nations = 4, .clubs = 8, .staff = 200, .comps = 4}};
};

TEST_F(NationalTeamsTest, PoolsTakeTheirSizesAndGroupsFromTheNationals) {
  NATIONAL_TEAMS t(nullptr);
  const NATION_TEAM_RECORD big = t.records[BIG], small = t.records[SMALL];
  EXPECT_EQ(big.nationals, BIG_PLAYERS);
  EXPECT_EQ(big.main_size, 100);
  EXPECT_EQ(big.youth_size, 50);
  const int main_caps[] = {10, 30, 30, 30}, youth_caps[] = {5, 15, 15, 15};
  for (int g = 0; g < POOL_GROUPS; ++g) {
    EXPECT_EQ(big.main_groups[g].capacity, main_caps[g]);
    EXPECT_EQ(big.youth_groups[g].capacity, youth_caps[g]);
  }
  EXPECT_EQ(small.main_size, 10);
  EXPECT_EQ(small.youth_size, 10);
  EXPECT_EQ(small.main_groups[0].capacity, 10);
  EXPECT_EQ(small.main_groups[0].count, SMALL_PLAYERS);
  EXPECT_EQ(small.main_groups[1].capacity, 0);
  // The goalkeepers' group holds the best ten, highest first.
  const int start = big.main_start;
  EXPECT_EQ(big.main_groups[0].count, 10);
  for (int k = 1; k < 10; ++k)
    EXPECT_GE(test::copy_of(t.main_pool[start + k - 1]->player->home_reputation),
              test::copy_of(t.main_pool[start + k]->player->home_reputation));
  // Youngsters only in the youth pool.
  for (int k = 0; k < 50; ++k) {
    if (STAFF* p = t.youth_pool[big.youth_start + k]) {
      EXPECT_LE(p->age, 21);
    }
  }
}

// A full group is kept highest first. Once it fills it is sorted, equal scores in their order of
// coming; a later newcomer above its lowest goes in front of the scores equal to his, and the
// lowest leaves. The big nation's 15 goalkeepers (every tenth player) come in staff order.
TEST_F(NationalTeamsTest, AFullGroupKeepsTheBestHighestFirst) {
  const int16_t scores[15] = {500, 900, 700, 900, 300, 800, 600, 700, 200, 400, 850, 700, 100, 950, 400};
  for (int i = 0; i < 15; ++i) player(10 * i).player->home_reputation = scores[i];
  NATIONAL_TEAMS t(nullptr);
  const NATION_TEAM_RECORD big = t.records[BIG];
  ASSERT_EQ(big.main_groups[0].capacity, 10);
  const int expected[10] = {13, 1, 3, 10, 5, 11, 2, 7, 6, 0};  // by order of coming
  for (int k = 0; k < 10; ++k) EXPECT_EQ(t.main_pool[static_cast<size_t>(big.main_start + k)], &player(10 * expected[k])) << k;
  EXPECT_EQ(test::copy_of(big.main_groups[0].lowest), 500);
}

TEST_F(NationalTeamsTest, SecondNationalitiesEnterThePoolsExceptPortugal) {
  using named_index::PORTUGAL;
  STAFF& dual = player(BIG_PLAYERS + 1);  // of the small nation
  dual.second_nation = &world.nation(OTHER);
  STAFF& portuguese = player(BIG_PLAYERS + 2);
  portuguese.second_nation = &world.nation(0);
  PORTUGAL = 0;
  NATIONAL_TEAMS t(nullptr);
  EXPECT_EQ(t.records[OTHER].main_groups[0].count, 1);
  EXPECT_EQ(t.records[0].main_groups[0].count, 0);
  dual.caps = 1;
  t.build_player_pools();
  EXPECT_EQ(t.records[OTHER].main_groups[0].count, 0);
  PORTUGAL = -1;
}

TEST_F(NationalTeamsTest, ANewGamePicksMainAndUnder21SquadsToBePickedAgain) {
  NATIONAL_TEAMS t(nullptr);
  const CLUB& main = world.national_side(BIG);
  EXPECT_GE(squad_count(main, SQUAD_NATIONAL), 22);
  EXPECT_LE(squad_count(main, SQUAD_NATIONAL), 26);
  EXPECT_GT(squad_count(world.second_side(BIG), SQUAD_NATIONAL), 0);
  for (const STAFF* p : world.second_side(BIG).squad) {
    if (p) {
      EXPECT_LE(p->age, 23);
    }
  }
  EXPECT_EQ(t.records[BIG].levels[0].min_size, 0);
  EXPECT_EQ(t.records[BIG].levels[1].max_size, 24);
  EXPECT_EQ(national_team_player_level(main.squad[0]), 0);
  // Nation 0 picks no squad.
  EXPECT_EQ(squad_count(world.national_side(0), SQUAD_NATIONAL), 0);
}

// The set-up file's retirements from international football come before a new game's first
// squads: the nation's best goalkeeper, picked without the line, is left out with it.
TEST_F(NationalTeamsTest, ANewGameAppliesTheSetUpFilesInternationalRetirementsFirst) {
  STAFF& keeper = player(0);
  world.set_names(keeper, "Carlo", "Bianchi", "");
  STAFF_PREFERENCES likes{};
  keeper.preferences = &likes;
  test::TempFolder data;
  test::ScopedEnv folder("KZ3_DATA", data.path().c_str());
  {
    NATIONAL_TEAMS without(nullptr);
    EXPECT_EQ(keeper.national_side, &world.national_side(BIG));
  }
  std::FILE* file = std::fopen(data.file("player_setup.cfg").c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fputs("INT_RETIREMENT \"Carlo\" \"\" \"Bianchi\" \"\"\n", file);
  std::fclose(file);
  NATIONAL_TEAMS t(nullptr);
  EXPECT_TRUE(NATIONAL_TEAMS::has_retired_from_internationals(&keeper));
  EXPECT_EQ(keeper.national_side, nullptr);
  EXPECT_GE(squad_count(world.national_side(BIG), SQUAD_NATIONAL), 22);
}

TEST_F(NationalTeamsTest, AMajorTournamentQueuesOtherCompetitions) {
  named_index::FIFA_WORLD_CUP = 0;
  NATIONAL_TEAMS t(nullptr);
  const NATION* n = &world.nation(BIG);
  CLUB_COMP* world_cup = &db_club_comps[0];
  CLUB_COMP* friendly = &db_club_comps[1];
  CLUB_COMP* qualifier = &db_club_comps[2];
  t.set_current_competition(n, world_cup);
  t.set_current_competition(n, friendly);
  EXPECT_EQ(t.get_current_competition(n), world_cup);
  t.end_competition(n);
  EXPECT_EQ(t.get_current_competition(n), friendly);
  t.set_current_competition(n, qualifier);
  t.set_current_competition(n, world_cup);
  EXPECT_EQ(t.get_current_competition(n), world_cup);
  EXPECT_EQ(t.queued[BIG], qualifier->id);
  t.set_current_competition(nullptr, friendly);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  named_index::FIFA_WORLD_CUP = -1;
}

// ---- the fortnight before an international ----

TEST_F(NationalTeamsTest, SquadsArePickedAFortnightAheadAndExtendedWhileInForce) {
  NATIONAL_TEAMS t(nullptr);
  FIXTURE f;
  f.home = &world.national_side(BIG);
  f.away = &world.national_side(OTHER);
  f.home_id = f.home->id;
  f.away_id = f.away->id;
  f.home_first_team = f.away_first_team = 1;
  SQUAD_LEVEL_BLOCK& main = t.records[BIG].levels[SQUAD_LEVEL_MAIN];
  const int64_t picked = t.squads_picked;
  fixture_set_date(&f, current_date.add_days(15));
  t.select_for_fixture(f);
  EXPECT_EQ(t.squads_picked, picked) << "15 days ahead nothing is picked";
  fixture_set_date(&f, current_date.add_days(14));
  t.select_for_fixture(f);
  EXPECT_EQ(t.squads_picked, picked + 2) << "both sides at 14 days";
  const int in_squad = squad_count(world.national_side(BIG), SQUAD_NATIONAL);
  EXPECT_GE(in_squad, 22);
  EXPECT_LE(in_squad, 26);
  EXPECT_EQ(main.until, fixture_date(f));
  EXPECT_EQ(main.max_size, 26);
  EXPECT_EQ(main.min_size, 22);
  // A squad whose period ended ten days ago is extended to the next fixture, not picked again.
  main.until = current_date.subtract_days(10);
  fixture_set_date(&f, current_date.add_days(12));
  t.select_for_fixture(f);
  EXPECT_EQ(t.squads_picked, picked + 2);
  EXPECT_EQ(main.until, fixture_date(f));
  EXPECT_EQ(main.selected_on, current_date);
  // Fifteen days ago it is picked afresh.
  main.until = current_date.subtract_days(15);
  t.select_for_fixture(f);
  EXPECT_EQ(t.squads_picked, picked + 3);
}

TEST_F(NationalTeamsTest, AustraliaPicksWithinItsBandAndATournamentSquadHas23) {
  using namespace named_index;
  AUSTRALIA = BIG;
  OCEANIA_NATIONS_CUP = 1;
  NATIONAL_TEAMS t(nullptr);
  FIXTURE f;
  f.home = &world.national_side(BIG);
  f.away = &world.national_side(OTHER);
  f.comp = &db_club_comps[1];
  f.comp_id = 1;
  fixture_set_date(&f, current_date.add_days(14));
  t.select_for_fixture(f);
  const CLUB& side = world.national_side(BIG);
  int count = 0;
  for (const STAFF* p : side.squad) {
    if (!p || !(p->squad_flags & SQUAD_NATIONAL)) continue;
    ++count;
    EXPECT_LE(test::copy_of(p->player->home_reputation), 8500);
    EXPECT_GT(test::copy_of(p->player->home_reputation), 2250);
  }
  EXPECT_GT(count, 11);
  EXPECT_LE(count, 23) << "the major tournament's 23 places";
  EXPECT_EQ(t.records[BIG].levels[0].max_size, 23);
  EXPECT_EQ(t.records[BIG].levels[0].min_size, 23);
  EXPECT_EQ(t.tournament.size(), 2u) << "one tournament entry a side";
  AUSTRALIA = OCEANIA_NATIONS_CUP = -1;
}

// ---- national_teams.dat ----

TEST_F(NationalTeamsTest, TheEntryRoundTripsAndRefusesDamage) {
  NATIONAL_TEAMS t(nullptr);
  t.call_ups[3].entries.push_back(CLUB_CALL_UP{current_date, 4});
  t.call_ups[3].capacity = 3;
  t.queued[BIG] = 2;
  t.olympic[SMALL] = 1;
  const std::vector<uint8_t> bytes = t.save_bytes();
  // No tournament entries: an int16 0 after the pools.
  const size_t after_pools = db_nation_count * sizeof(NATION_TEAM_RECORD) + 8 + 8 * t.main_pool.size();
  EXPECT_EQ(bytes[after_pools], 0);
  EXPECT_EQ(bytes[after_pools + 1], 0);
  // The club heads carry zeros where a pointer would be.
  const size_t heads = after_pools + 2;
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + heads + 18, bytes.begin() + heads + 22), std::vector<uint8_t>(4, 0));
  NATIONAL_TEAMS copy(nullptr);
  copy.call_ups.assign(copy.call_ups.size(), CLUB_CALL_UPS{});
  ASSERT_TRUE(copy.load_bytes(bytes.data(), bytes.size()));
  EXPECT_EQ(copy.save_bytes(), bytes);
  EXPECT_FALSE(copy.has_tournament_list);
  EXPECT_EQ(copy.players_away(3, current_date, current_date), 4);

  struct DAMAGE {
    const char* what;
    size_t at;
    std::vector<uint8_t> value;
  };
  const size_t main_total = db_nation_count * sizeof(NATION_TEAM_RECORD);
  const size_t first_staff = main_total + 4;
  const std::vector<DAMAGE> damages = {
      {"a staff id beyond the table", first_staff, {0xE8, 0x03, 0, 0}},
      {"a pool total beyond the entry", main_total, {0xFF, 0xFF, 0, 0}},
      {"a main pool start beyond the pools", BIG * sizeof(NATION_TEAM_RECORD) + 8, {0x10, 0x27, 0, 0}},
      {"a group count above its capacity", BIG * sizeof(NATION_TEAM_RECORD) + 13, {40}},
      {"a negative tournament count", after_pools, {0xFF, 0xFF}},
  };
  for (const DAMAGE& d : damages) {
    std::vector<uint8_t> bad = bytes;
    std::memcpy(bad.data() + d.at, d.value.data(), d.value.size());
    EXPECT_FALSE(copy.load_bytes(bad.data(), bad.size())) << d.what;
    EXPECT_EQ(copy.save_bytes(), bytes) << d.what;
  }
  EXPECT_FALSE(copy.load_bytes(bytes.data(), first_staff)) << "cut short";
  std::vector<uint8_t> longer = bytes;
  longer.push_back(0);
  EXPECT_FALSE(copy.load_bytes(longer.data(), longer.size())) << "trailing bytes";
}

// ---- eligibility and permission ----

TEST_F(NationalTeamsTest, EligibilityForAHumansCallUp) {
  using named_index::PORTUGAL;
  NATIONAL_TEAMS t(nullptr);
  STAFF& manager = world.human_manager(0);
  manager.national_side = &world.national_side(OTHER);
  manager.national_job = JOB_MANAGER;
  STAFF& p = player(BIG_PLAYERS - 1);  // no squad: the lowest reputation of the big nation
  ASSERT_EQ(p.national_side, nullptr);
  struct CASE {
    const char* what;
    NATION* second;
    int caps;
    int age;
    bool eligible;
  };
  const std::vector<CASE> cases = {
      {"no tie to the nation", nullptr, 0, 26, false},
      {"a second nationality", &world.nation(OTHER), 0, 26, true},
      {"a capped player of another nation", &world.nation(OTHER), 1, 26, false},
  };
  for (const CASE& c : cases) {
    p.second_nation = c.second;
    p.caps = static_cast<uint8_t>(c.caps);
    p.age = static_cast<int16_t>(c.age);
    EXPECT_EQ(national_team_is_eligible(&p, &manager), c.eligible) << c.what;
  }
  p.caps = 0;
  PORTUGAL = OTHER;
  EXPECT_FALSE(national_team_is_eligible(&p, &manager)) << "Portugal never takes its second nationals";
  PORTUGAL = -1;
  manager.national_side = &world.second_side(OTHER);
  p.age = 22;
  EXPECT_FALSE(national_team_is_eligible(&p, &manager)) << "too old for the second side";
  p.age = 21;
  EXPECT_TRUE(national_team_is_eligible(&p, &manager));
}

TEST_F(NationalTeamsTest, SquadPermissionFailsClosed) {
  NATIONAL_TEAMS t(nullptr);
  char text[200] = "";
  EXPECT_EQ(t.can_change_squad(nullptr, 0, nullptr, true, text, sizeof text), 0);
  EXPECT_EQ(t.can_change_squad(&world.nation(BIG), 0, nullptr, true, text, 10), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
  // A full squad takes nobody more.
  t.records[BIG].levels[0].max_size = static_cast<uint8_t>(squad_count(world.national_side(BIG), SQUAD_NATIONAL));
  EXPECT_EQ(t.can_change_squad(&world.nation(BIG), 0, &player(BIG_PLAYERS - 1), true, text, sizeof text), 0);
  EXPECT_NE(std::strstr(text, "players are allowed to be selected"), nullptr) << text;
  // A locked squad whose period runs cannot lose a player.
  t.records[BIG].levels[0].locked = 1;
  t.records[BIG].levels[0].until = current_date.add_days(5);
  EXPECT_EQ(t.can_change_squad(&world.nation(BIG), 0, nullptr, false, text, sizeof text), 0);
  EXPECT_NE(std::strstr(text, "cannot be removed"), nullptr) << text;
  t.records[BIG].levels[0].until = current_date.subtract_days(1);
  EXPECT_EQ(t.can_change_squad(&world.nation(BIG), 0, nullptr, false, text, sizeof text), 1);
}

// ---- after an international ----

struct PLAYED_MATCH {
  FIXTURE fixture;
  MATCH_RECORD record{};
};

PLAYED_MATCH match_between(CLUB& home, CLUB& away, const std::vector<STAFF*>& home_players) {
  PLAYED_MATCH m;
  m.fixture.home = &home;
  m.fixture.away = &away;
  m.fixture.home_id = home.id;
  m.fixture.away_id = away.id;
  fixture_set_date(&m.fixture, current_date);
  m.fixture.home_goals = 1;
  m.fixture.away_goals = 0;
  for (auto& team : m.record.teams)
    for (auto& row : team.players) {
      row.staff_id = -1;
      row.player_id = -1;
      row.came_on_minute = MATCH_RECORD_NO_MINUTE;
    }
  for (size_t i = 0; i < home_players.size(); ++i) {
    m.record.teams[0].players[i].staff_id = home_players[i]->id;
    m.record.teams[0].players[i].player_id = home_players[i]->player->id;
    m.record.teams[0].players[i].goals = i == 0 ? 2 : 0;
  }
  m.record.player_of_the_match = -1;
  return m;
}

TEST_F(NationalTeamsTest, CapsAndGoalsAfterAnInternational) {
  NATIONAL_TEAMS t(nullptr);
  STAFF& scorer = player(0);
  STAFF& veteran = player(1);
  STAFF& newcomer = player(2);
  veteran.caps = 255;
  veteran.international_goals = 0;
  scorer.international_goals = 254;
  newcomer.nation = &world.nation(OTHER);
  newcomer.second_nation = &world.nation(BIG);
  newcomer.caps = 0;
  PLAYED_MATCH m = match_between(world.national_side(BIG), world.national_side(OTHER), {&scorer, &veteran, &newcomer});
  const int scorer_caps = scorer.caps;
  t.process_result(m.fixture, m.record);
  EXPECT_EQ(scorer.caps, scorer_caps + 1);
  EXPECT_EQ(scorer.international_goals, 255) << "goals saturate";
  EXPECT_EQ(veteran.caps, 255) << "caps saturate";
  EXPECT_EQ(newcomer.caps, 1);
  EXPECT_EQ(newcomer.nation, &world.nation(BIG)) << "a first cap makes the side's nation his first";
  EXPECT_EQ(t.records[BIG].international_count, 1);
  // The Olympic tournament counts nothing.
  named_index::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES = 3;
  m.fixture.comp_id = 3;
  m.fixture.comp = &db_club_comps[3];
  t.process_result(m.fixture, m.record);
  EXPECT_EQ(newcomer.caps, 1);
  EXPECT_EQ(t.records[BIG].international_count, 1);
  named_index::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES = -1;
}

// Every write of a cap, a first-cap nation or a squad place tells the market of the person (the
// facts it keeps of him are taken again): an international, a call-up, a release, a player gone.
TEST_F(NationalTeamsTest, EveryCapAndSquadPlaceWrittenIsTold) {
  static std::vector<const STAFF*>* heard = nullptr;
  std::vector<const STAFF*> told;
  heard = &told;
  game_services.staff_club_changed = [](const STAFF* p) { heard->push_back(p); };
  NATIONAL_TEAMS t(nullptr);
  CLUB& side = world.national_side(BIG);
  for (STAFF*& slot : side.squad) {
    if (slot) slot->national_side = nullptr;
    slot = nullptr;
  }
  STAFF& capped = player(0);
  STAFF& newcomer = player(2);
  newcomer.nation = &world.nation(OTHER);
  newcomer.second_nation = &world.nation(BIG);
  newcomer.caps = 0;
  const PLAYED_MATCH m = match_between(side, world.national_side(OTHER), {&capped, &newcomer});
  STAFF& called = player(5);
  STAFF& gone = player(6);
  const NATION* big = &world.nation(BIG);
  const struct {
    const char* what;
    std::function<void()> act;
    std::vector<const STAFF*> told;
  } cases[] = {
      {"an international", [&] { t.process_result(m.fixture, m.record); }, {&capped, &newcomer}},
      {"a call-up", [&] { t.add_to_squad(big, 0, &called); }, {&called}},
      {"a release", [&] { t.remove_from_squad(big, 0, &called); }, {&called}},
      {"a player gone", [&] { t.add_to_squad(big, 0, &gone), told.clear(), t.remove_player(&gone); }, {&gone}},
  };
  for (const auto& c : cases) {
    told.clear();
    c.act();
    for (const STAFF* p : c.told)
      EXPECT_NE(std::find(told.begin(), told.end(), p), told.end()) << c.what << ": person " << p->id;
  }
  EXPECT_EQ(newcomer.nation, big);
  EXPECT_EQ(gone.national_side, nullptr);
  game_services.staff_club_changed = nullptr;
}

TEST_F(NationalTeamsTest, AnInjuryOfAFortnightWithdrawsAndReplaces) {
  NATIONAL_TEAMS t(nullptr);
  t.records[BIG].levels[0].until = current_date.add_days(10);
  CLUB& side = world.national_side(BIG);
  STAFF* hurt = nullptr;
  for (STAFF* p : side.squad)
    if (p && p->player->defender == 20) hurt = p;
  ASSERT_NE(hurt, nullptr);
  const int before = squad_count(side, SQUAD_NATIONAL);
  struct CASE {
    int days;
    bool stays;
  };
  for (const CASE c : {CASE{13, true}, {14, false}}) {
    t.player_injured(hurt, c.days);
    EXPECT_EQ(hurt->national_side == &side, c.stays) << c.days;
  }
  EXPECT_EQ(squad_count(side, SQUAD_NATIONAL), before) << "a replacement came in";
  STAFF* newcomer = nullptr;
  for (STAFF* p : side.squad)
    if (p && p->national_joined == current_date && p != hurt) newcomer = p;
  ASSERT_NE(newcomer, nullptr);
  EXPECT_EQ(newcomer->player->defender, 20) << "of the same position group";
  EXPECT_EQ(t.records[BIG].levels[0].free_additions, 0);
}

TEST_F(NationalTeamsTest, ClubsWithThreePlayersAwayKeepTheDate) {
  using named_index::BRAZIL;
  NATIONAL_TEAMS t(nullptr);
  CLUB& side = world.national_side(BIG);
  for (STAFF*& slot : side.squad) {
    if (slot) slot->national_side = nullptr;
    slot = nullptr;
  }
  // Three players of club 0 and two of club 1 in the squad.
  const int picks[] = {0, 8, 16, 1, 9};
  for (int k = 0; k < 5; ++k) t.add_to_squad(&world.nation(BIG), 0, &player(picks[k]));
  FIXTURE international;
  international.home = &side;
  international.away = &world.national_side(OTHER);
  fixture_set_date(&international, current_date.add_days(14));
  t.count_call_ups(&side, false, international);
  FIXTURE club_match;
  club_match.home = &world.club(0);
  club_match.away = &world.club(2);
  fixture_set_date(&club_match, current_date.add_days(15));
  EXPECT_FALSE(t.fixture_date_allowed(club_match)) << "three away";
  club_match.home = &world.club(1);
  EXPECT_TRUE(t.fixture_date_allowed(club_match)) << "two away";
  fixture_set_date(&club_match, current_date.add_days(17));
  club_match.home = &world.club(0);
  EXPECT_TRUE(t.fixture_date_allowed(club_match)) << "outside the window";
  // A Brazilian club's call-ups are never counted.
  BRAZIL = world.club(0).nation->id;
  NATIONAL_TEAMS fresh(nullptr);
  fresh.count_call_ups(&side, false, international);
  EXPECT_EQ(fresh.players_away(0, current_date, current_date.add_days(30)), 0);
  BRAZIL = -1;
  // The clean-up drops what lies before today.
  current_date = current_date.add_days(20);
  t.drop_past_call_ups();
  EXPECT_EQ(t.call_ups[0].entries.size(), 0u);
  EXPECT_EQ(t.call_ups[0].capacity, 0);
}

// A club's places asked about together get each player's own answer: the calendar, asked once a
// national side and squad, must still tell a side's main squad from its other players.
TEST_F(NationalTeamsTest, ASquadAskedTogetherIsAwayAsEachPlayerAlone) {
  FIX_MAN calendar(2001, nullptr, true);
  fixture_calendar = &calendar;
  const int32_t friendly = named_index::FRIENDLY;
  named_index::FRIENDLY = 0;
  NATIONAL_TEAMS t(nullptr);
  CLUB& big = world.national_side(BIG);
  CLUB& other = world.national_side(OTHER);
  ASSERT_EQ(calendar.store_fixture(tomorrows_fixture(0, big, other)), 1);
  // Main-squad players of both sides, players of the big side outside its main squad, and players
  // without a national side, mixed, with empty places among them.
  struct PLACE {
    CLUB* side;
    bool main_squad;
    bool away;
  };
  const PLACE places[] = {{&big, true, true},    {&big, false, false}, {nullptr, false, false}, {&big, true, true},
                          {&other, true, true},  {&big, false, false}, {&other, false, false}, {&big, true, true},
                          {&other, true, true},  {nullptr, true, false}};
  constexpr int COUNT = static_cast<int>(std::size(places));
  STAFF* people[COUNT + 2] = {};
  for (int i = 0; i < COUNT; ++i) {
    STAFF& p = player(i);
    p.national_side = places[i].side;
    p.squad_flags = places[i].main_squad ? SQUAD_NATIONAL : SQUAD_FIRST_TEAM;
    people[i + 1] = &p;  // places 0 and COUNT + 1 stay empty
  }
  bool away[COUNT + 2];
  std::fill(std::begin(away), std::end(away), true);
  t.international_duty(people, COUNT + 2, current_date, &world.club(0), away);
  EXPECT_FALSE(away[0]);
  EXPECT_FALSE(away[COUNT + 1]);
  for (int i = 0; i < COUNT; ++i) {
    EXPECT_EQ(away[i + 1], places[i].away) << "place " << i;
    EXPECT_EQ(away[i + 1], t.format_international_status(people[i + 1], current_date, &world.club(0), nullptr, 0,
                                                          nullptr) != nullptr)
        << "place " << i;
  }
  // A national side asking about its own players finds none of them away.
  t.international_duty(people, COUNT + 2, current_date, &big, away);
  for (bool a : away) EXPECT_FALSE(a);
  named_index::FRIENDLY = friendly;
  fixture_calendar = nullptr;
}

// The people's service asks of today as a batch of one, its answers from the calendar's kept
// national sides: each player is away as his status says, a national side finds nobody away, and
// an international stored after the first answers is seen at once.
TEST_F(NationalTeamsTest, ThePeoplesDutyOfTodayIsTheStatusOfEachPlayer) {
  current_date = current_date.add_days(10);  // clear of the days the tests before store fixtures on
  FIX_MAN calendar(2001, nullptr, true);
  fixture_calendar = &calendar;
  const int32_t friendly = named_index::FRIENDLY;
  named_index::FRIENDLY = 0;
  ASSERT_TRUE(national_teams_create(nullptr));
  NATIONAL_TEAMS& t = *current_national_teams;
  t.tournament.clear();  // only the calendar's fixtures take anyone away
  CLUB& big = world.national_side(BIG);
  CLUB& other = world.national_side(OTHER);
  const FIXTURE international = tomorrows_fixture(0, big, other);
  struct PLACE {
    CLUB* side;
    bool main_squad;
  };
  const PLACE places[] = {{&big, true}, {&big, false}, {nullptr, false}, {&other, true}, {&other, false}};
  for (int i = 0; i < static_cast<int>(std::size(places)); ++i) {
    player(i).national_side = places[i].side;
    player(i).squad_flags = places[i].main_squad ? SQUAD_NATIONAL : SQUAD_FIRST_TEAM;
  }
  auto expect_as_status = [&](const char* when, int away_count) {
    int away = 0;
    for (int i = 0; i < static_cast<int>(std::size(places)); ++i) {
      STAFF& p = player(i);
      const bool status = t.format_international_status(&p, current_date, p.club, nullptr, 0, nullptr) != nullptr;
      EXPECT_EQ(people_services.on_international_duty(&p, p.club), status) << when << ", place " << i;
      EXPECT_FALSE(people_services.on_international_duty(&p, &big)) << when << ", place " << i;
      away += status;
    }
    EXPECT_EQ(away, away_count) << when;
  };
  expect_as_status("before the international", 0);
  ASSERT_EQ(calendar.store_fixture(international), 1);
  expect_as_status("with the international", 2);
  national_teams_free();
  named_index::FRIENDLY = friendly;
  fixture_calendar = nullptr;
}

// Without a national side, a player at an American league club is away while an all-star side
// holds him for a fixture of the all-star competition, whichever club asks; his team-mate is not.
TEST_F(NationalTeamsTest, AnAmericanLeaguePlayerIsAwayWithTheAllStarSquadThatHoldsHim) {
  using namespace named_index;
  const int32_t saved[] = {AMERICAN_MAJOR_LEAGUE, AMERICAN_MLS_ALL_STARS, MLS_ALL_STARS_WEST, MLS_ALL_STARS_EAST};
  AMERICAN_MAJOR_LEAGUE = 2;
  AMERICAN_MLS_ALL_STARS = 3;
  CLUB& west = world.club(6);
  CLUB& east = world.club(7);
  MLS_ALL_STARS_WEST = west.id;
  MLS_ALL_STARS_EAST = east.id;
  FIX_MAN calendar(2001, nullptr, true);
  fixture_calendar = &calendar;
  NATIONAL_TEAMS t(nullptr);
  ASSERT_EQ(calendar.store_fixture(tomorrows_fixture(AMERICAN_MLS_ALL_STARS, west, east)), 1);
  CLUB& american = world.club(1);
  american.division = &db_club_comps[AMERICAN_MAJOR_LEAGUE];
  STAFF* squad[] = {&player(150), &player(151), &player(152)};
  for (STAFF* p : squad) {
    p->club = &american;
    p->national_side = nullptr;
  }
  squad[2]->club = &world.club(0);  // at a club of another league
  std::fill(std::begin(west.squad), std::end(west.squad), nullptr);
  west.squad[4] = squad[0];
  east.squad[0] = squad[2];
  for (CLUB* asking : {&american, &world.club(0)}) {
    bool away[3] = {false, true, true};
    t.international_duty(squad, 3, current_date, asking, away);
    EXPECT_TRUE(away[0]) << asking->id;
    EXPECT_FALSE(away[1]) << asking->id;
    EXPECT_FALSE(away[2]) << "not at an American club: " << asking->id;
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(away[i], t.format_international_status(squad[i], current_date, asking, nullptr, 0, nullptr) != nullptr);
  }
  // The batch's answer on the all-star fixture, kept from its first player, serves the next: the
  // one the all-star side holds is away after his team-mate; without the fixture neither is.
  STAFF* later[] = {squad[1], squad[0]};
  for (const bool all_star_fixture : {true, false}) {
    if (!all_star_fixture) {
      ASSERT_EQ(calendar.remove_fixture(tomorrows_fixture(AMERICAN_MLS_ALL_STARS, west, east)), 1);
    }
    bool away[2] = {true, !all_star_fixture};
    t.international_duty(later, 2, current_date, &american, away);
    EXPECT_FALSE(away[0]) << all_star_fixture;
    EXPECT_EQ(away[1], all_star_fixture);
  }
  fixture_calendar = nullptr;
  AMERICAN_MAJOR_LEAGUE = saved[0];
  AMERICAN_MLS_ALL_STARS = saved[1];
  MLS_ALL_STARS_WEST = saved[2];
  MLS_ALL_STARS_EAST = saved[3];
}

}  // namespace
