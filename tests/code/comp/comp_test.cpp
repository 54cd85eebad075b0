// The competition base: its operations' base bodies, stages, the clubs it lists and holds, how far
// a club has come, whether its fixtures matter, and comp_table.
#include "code/comp/comp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include "code/comp/comp_queries.h"
#include "code/comp/comp_services.h"
#include "code/comp/comp_table.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/comp/tableless.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "code/game/hooks.h"
#include "tests/code/comp/comp_world.h"
#include "tests/support/test_env.h"

namespace {

using test::CompWorld;
using test::TestComp;

class CompTest : public ::testing::Test {
 protected:
  CompTest() { test::take_message_boxes(); }
  ~CompTest() override {
    comp_services = COMP_SERVICES{};
    test::take_message_boxes();
  }
  CompWorld world;
};

TEST_F(CompTest, ANewCompetitionHasTheBaseDefaults) {
  TestComp comp(CompWorld::comp(0), COMP_KIND_LEAGUE);
  COMP& base = comp;
  EXPECT_EQ(base.comp_above, -1);
  EXPECT_EQ(base.comp_below, -1);
  EXPECT_EQ(base.venue_stadium_id, -1);
  EXPECT_EQ(base.last_stage, -1);
  EXPECT_EQ(base.scope, COMP_SCOPE_NATIONAL);
  EXPECT_EQ(base.active, 1);
  EXPECT_EQ(base.subs_named, 5);
  EXPECT_EQ(base.subs_used, 3);
  EXPECT_EQ(base.ruling_body, 255);
  EXPECT_EQ(base.importance, 20);
  EXPECT_EQ(base.placings_count(), 2);
  EXPECT_EQ(base.process_fixture(nullptr, nullptr), 1);
  EXPECT_EQ(base.fixture_importance(nullptr, 0, nullptr), 20);
  EXPECT_EQ(base.allow_fixture_move(nullptr), 1);
  EXPECT_EQ(base.setup_season_rules(), 1);
  EXPECT_EQ(base.load_from_disk(1), 0);
  // Slots 32 and 33 have no base body: no club takes part, none has a projected position.
  EXPECT_FALSE(base.has_team(CompWorld::club(0)));
  EXPECT_EQ(base.expected_position(CompWorld::club(0)), 0);
  EXPECT_TRUE(base.process_day(DATE(), 0));
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(CompTest, AFirstMatchHasLegDigitZero) {
  TestComp comp(CompWorld::comp(0), COMP_KIND_CUP);
  for (auto [code, first] : std::vector<std::pair<int16_t, bool>>{{150, true}, {153, false}, {154, false},
                                                                   {151, false}, {1003, true}, {0, true}}) {
    FIXTURE fixture;
    fixture.round_code = code;
    EXPECT_EQ(comp.is_first_match(&fixture, nullptr), first) << code;
  }
}

TEST_F(CompTest, GetStageGivesTheMainObjectAndEachStageAndRefusesOthers) {
  TestComp main(CompWorld::comp(2), COMP_KIND_LEAGUE);
  TestComp* first = main.add_stage(COMP_KIND_CUP, 120);
  TestComp* second = main.add_stage(COMP_KIND_CUP, 130);
  EXPECT_EQ(main.get_stage(-1), &main);
  EXPECT_EQ(main.get_stage(0), first);
  EXPECT_EQ(main.get_stage(1), second);
  EXPECT_TRUE(test::take_message_boxes().empty());
  EXPECT_EQ(main.get_stage(2), nullptr);  // last_stage + 1
  EXPECT_EQ(main.get_stage(-2), nullptr);
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
}

TEST_F(CompTest, TheTableHoldsEachMainObjectAtItsIdAndAStageFindsItThere) {
  TestComp main(CompWorld::comp(2), COMP_KIND_LEAGUE);
  TestComp* stage = main.add_stage(COMP_KIND_CUP, 150);
  EXPECT_EQ(stage->main_object(), stage);  // not in the table yet
  ASSERT_TRUE(comp_table_enter(&main));
  EXPECT_EQ(comp_table_get(2), &main);
  EXPECT_EQ(comp_table_of(CompWorld::comp(2)), &main);
  EXPECT_EQ(stage->main_object(), &main);
  EXPECT_EQ(comp_table_get(-1), nullptr);
  EXPECT_EQ(comp_table_get(comp_table_count()), nullptr);
  EXPECT_FALSE(comp_table_set(comp_table_count(), &main));
  comp_table_free();
  EXPECT_EQ(comp_table_get(2), nullptr);
  EXPECT_EQ(stage->main_object(), stage);
}

TEST_F(CompTest, TheLinksFindRunningCompetitionsAndTheirStagesThroughTheHooks) {
  TestComp main(CompWorld::comp(2), COMP_KIND_LEAGUE);
  TestComp* cup = main.add_stage(COMP_KIND_CUP, 1036);
  cup->rounds = {120, 130};
  comp_table_enter(&main);
  game_hooks_reset();
  EXPECT_EQ(game_hooks.comp_count(), comp_table_count());
  EXPECT_EQ(game_hooks.comp_at(2), &main);
  EXPECT_EQ(game_hooks.comp_at(3), nullptr);
  EXPECT_EQ(game_hooks.comp_record(&main), CompWorld::comp(2));
  EXPECT_EQ(game_hooks.comp_stage_count(&main), 1);
  EXPECT_TRUE(game_hooks.comp_stage_exists(&main, 0));
  EXPECT_FALSE(game_hooks.comp_stage_exists(&main, 1));
  EXPECT_EQ(game_hooks.comp_stage_id(&main, 0), 1036);
  EXPECT_EQ(game_hooks.comp_stage_kind(&main, 0), COMP_KIND_CUP);
  EXPECT_EQ(game_hooks.comp_stage_round_count(&main, 0), 2);
  EXPECT_EQ(game_hooks.comp_stage_round_code(&main, 0, 1), 130);
  EXPECT_EQ(game_hooks.comp_round_base(154), 150);
  EXPECT_TRUE(game_hooks.comp_is_tableless(CompWorld::comp(4)));  // Reserve
  EXPECT_TRUE(game_hooks.friendly_is_self(CompWorld::comp(5)));
  EXPECT_FALSE(game_hooks.friendly_is_self(CompWorld::comp(4)));
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(CompTest, AStageWritesItsMainObjectsSubstituteNumbers) {
  TestComp main(CompWorld::comp(2), COMP_KIND_LEAGUE);
  main.subs_named = 7;
  main.subs_used = 4;
  TestComp* stage = main.add_stage(COMP_KIND_CUP, 150);
  stage->subs_named = 2;
  stage->subs_used = 1;
  comp_table_enter(&main);
  FIXTURE fixture;
  fixture.match_word = 0x0A55;
  stage->apply_substitution_rules(&fixture);
  EXPECT_EQ(fixture.match_word, 0x0A47);
}

TEST_F(CompTest, AStageStoresAClubsProgressInItsMainObjectsStatistics) {
  static COMP_STATS* stored_in;
  static int16_t codes[3];
  comp_services.stats_set_club_stage = [](COMP_STATS* stats, CLUB*, int16_t a, int16_t b, int16_t c) {
    stored_in = stats;
    codes[0] = a, codes[1] = b, codes[2] = c;
  };
  TestComp main(CompWorld::comp(2), COMP_KIND_LEAGUE);
  main.stats = reinterpret_cast<COMP_STATS*>(&main);  // any address stands for the store
  TestComp* stage = main.add_stage(COMP_KIND_LEAGUE, 1000);
  comp_table_enter(&main);
  stage->set_club_stage(CompWorld::club(0), 0, 3, 1, 6);
  EXPECT_EQ(stored_in, main.stats);
  EXPECT_EQ(codes[0], 3);
  EXPECT_EQ(codes[2], 6);
  main.stats = nullptr;
}

TEST_F(CompTest, ListClubsCollectsEachClubOnceAndAtMostTwoHundred) {
  TestComp main(CompWorld::comp(2), COMP_KIND_LEAGUE);
  for (int c = 0; c < 100; ++c) main.clubs.push_back(CompWorld::club(c));
  main.clubs.push_back(nullptr);
  TestComp* groups = main.add_stage(COMP_KIND_LEAGUE, 1000);
  for (int c = 50; c < 250; ++c) groups->clubs.push_back(CompWorld::club(c));  // 150 new ones
  CLUB** clubs = nullptr;
  int16_t count = main.list_clubs(&clubs);
  ASSERT_NE(clubs, nullptr);
  EXPECT_EQ(count, 200);
  EXPECT_EQ(clubs[0], CompWorld::club(0));
  EXPECT_EQ(clubs[100], CompWorld::club(100));
  EXPECT_EQ(clubs[199], CompWorld::club(199));
  std::free(clubs);

  TestComp alone(CompWorld::comp(0), COMP_KIND_CUP);  // no stages: its own entries only
  alone.clubs = {CompWorld::club(3), nullptr, CompWorld::club(3), CompWorld::club(4)};
  count = alone.list_clubs(&clubs);
  EXPECT_EQ(count, 2);
  std::free(clubs);
}

TEST_F(CompTest, AllDivisionsFinishedAsksTheWholePyramidFromTheTop) {
  TestComp top(CompWorld::comp(0), COMP_KIND_LEAGUE);
  TestComp second(CompWorld::comp(1), COMP_KIND_LEAGUE);
  top.comp_below = 1;
  second.comp_above = 0;
  comp_table_enter(&top);
  comp_table_enter(&second);
  top.finished = true;
  EXPECT_FALSE(top.all_divisions_finished());
  second.finished = true;
  EXPECT_TRUE(top.all_divisions_finished());
  EXPECT_FALSE(second.all_divisions_finished());  // only a top division answers
  second.comp_below = 0;  // a chain that loops still ends
  top.comp_above = -1;
  EXPECT_TRUE(top.all_divisions_finished());
}

// Main object (a finished league), two groups, a quarter-final cup and a semi-final cup.
struct STAGED_CUP {
  TestComp main{CompWorld::comp(2), COMP_KIND_LEAGUE};
  TestComp* group_a = main.add_stage(COMP_KIND_LEAGUE, 1000);
  TestComp* group_b = main.add_stage(COMP_KIND_LEAGUE, 1001);
  TestComp* quarter = main.add_stage(COMP_KIND_CUP, 120);
  TestComp* semi = main.add_stage(COMP_KIND_CUP, 130);
  STAGED_CUP() { main.finished = true; }
};

TEST_F(CompTest, TheCurrentStageIsTheFirstUnfinishedOneOrTheGroupBeforeAnUnarrangedCup) {
  STAGED_CUP cup;
  EXPECT_EQ(cup.main.group_first_stage(1), 0);
  EXPECT_EQ(cup.main.group_first_stage(0), 0);
  EXPECT_EQ(cup.main.group_first_stage(2), 2);
  EXPECT_EQ(cup.main.current_stage(), 0);
  cup.group_a->finished = cup.group_b->finished = true;
  EXPECT_EQ(cup.main.current_stage(), 0);  // the quarter-finals have no round arranged
  cup.quarter->next_round = 1;
  EXPECT_EQ(cup.main.current_stage(), 2);
  cup.quarter->finished = cup.semi->finished = true;
  EXPECT_EQ(cup.main.current_stage(), 3);
}

TEST_F(CompTest, RoundReached) {
  STAGED_CUP cup;
  cup.semi->rounds = {120, 130, 150};
  cup.semi->next_round = 2;
  EXPECT_EQ(cup.main.round_reached(0, 5), 1);  // a league stage
  EXPECT_EQ(cup.main.round_reached(3, 1), 1);
  EXPECT_EQ(cup.main.round_reached(3, 2), 0);
  EXPECT_EQ(cup.main.round_reached(4, 0), 0);  // no such stage
  cup.semi->rounds = {130, 150, 140};
  EXPECT_EQ(cup.main.round_reached(3, 2), 1);  // the third-place match as the last row
  cup.semi->rounds = {130, 140, 150};
  EXPECT_EQ(cup.main.round_reached(3, 2), 0);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(CompTest, HasClubAnswersFromNationDivisionAndContinentOrScansTheTables) {
  TestComp league(CompWorld::comp(0), COMP_KIND_LEAGUE);  // nation 0
  CLUB* home = CompWorld::club(0);   // nation 0
  CLUB* away = CompWorld::club(2);   // nation 2, continent 1
  home->division = CompWorld::comp(0);
  int16_t index = 5;
  EXPECT_TRUE(comp_has_club(&league, home, &index));
  EXPECT_EQ(index, -1);
  league.clubs = {CompWorld::club(1), home};
  EXPECT_TRUE(comp_has_club(&league, home, &index));
  EXPECT_EQ(index, 1);

  TestComp continental(CompWorld::comp(2), COMP_KIND_CUP);  // continent 0
  continental.clubs = {away, CompWorld::club(3)};
  EXPECT_FALSE(comp_has_club(&continental, away));  // another continent's club
  EXPECT_TRUE(comp_has_club(&continental, CompWorld::club(3)));
  EXPECT_FALSE(comp_has_club(&continental, CompWorld::club(6)));
  CLUB* side = &db_clubs[db_main_national_side_id(2)];
  continental.clubs.push_back(side);
  EXPECT_FALSE(comp_has_club(&continental, side));  // a national side of another continent
  TestComp world_trophy(CompWorld::comp(3), COMP_KIND_CUP);
  world_trophy.add_stage(COMP_KIND_CUP, 150)->clubs = {side};
  EXPECT_TRUE(comp_has_club(&world_trophy, side, &index));
  EXPECT_EQ(index, 0);
}

TEST_F(CompTest, ClubProgressIsTakenFromTheLastStageThatHoldsTheClub) {
  STAGED_CUP cup;
  CLUB* club = CompWorld::club(7);
  cup.main.clubs = {club};
  cup.group_a->clubs = {CompWorld::club(1), club};
  cup.group_a->states = {255, 6};
  auto* second_placed = cup.main.add_stage(COMP_KIND_LEAGUE, 1020);
  second_placed->clubs = {club};
  int16_t stage = 0, round = 0;
  uint8_t state = 0;
  ASSERT_TRUE(comp_club_progress(&cup.main, club, &stage, &round, &state));
  EXPECT_EQ(stage, 1000);
  EXPECT_EQ(state, 6);
  EXPECT_EQ(round, 0);
  cup.quarter->clubs = {club};
  cup.quarter->states = {255};
  cup.quarter->club_round = 123;
  ASSERT_TRUE(comp_club_progress(&cup.main, club, &stage, &round, &state));
  EXPECT_EQ(stage, 120);
  EXPECT_EQ(state, 255);
  EXPECT_EQ(round, 123);
  EXPECT_FALSE(comp_club_progress(&cup.main, CompWorld::club(9), &stage, &round, &state));
}

TEST_F(CompTest, FixtureMatters) {
  TestComp reserve(CompWorld::comp(4), COMP_KIND_LEAGUE);
  TestComp friendly(CompWorld::comp(5), COMP_KIND_LEAGUE);
  TestComp league(CompWorld::comp(0), COMP_KIND_LEAGUE);
  CLUB* club = CompWorld::club(0);
  league.clubs = {club};
  league.states = {255};
  league.best = {2};
  league.worst = {5};
  EXPECT_FALSE(comp_fixture_matters(&league, club));  // no table-less register, no friendlies
  comp_table_enter(&reserve);
  comp_table_enter(&friendly);
  EXPECT_TRUE(comp_fixture_matters(&league, club));
  EXPECT_FALSE(comp_fixture_matters(&reserve, club));
  EXPECT_FALSE(comp_fixture_matters(&friendly, club));
  league.worst = {2};
  EXPECT_FALSE(comp_fixture_matters(&league, club));  // nothing left to reach
  league.worst = {5};
  for (uint8_t fate : {254, 7, 6, 5}) {
    league.states = {fate};
    EXPECT_FALSE(comp_fixture_matters(&league, club)) << int(fate);
  }
  league.states = {3};
  EXPECT_TRUE(comp_fixture_matters(&league, club));
  EXPECT_TRUE(comp_fixture_matters(&league, CompWorld::club(1)));  // found nowhere
  TestComp* final_stage = league.add_stage(COMP_KIND_CUP, 150);
  EXPECT_TRUE(comp_fixture_matters(final_stage, club));  // a stage always matters
  final_stage->clubs = {club};
  league.states = {5};
  EXPECT_TRUE(comp_fixture_matters(&league, club));  // the cup stage that holds it decides

  // The statistics store's projection: equal non-zero best and worst positions end it.
  static int16_t projected;
  comp_services.stats_projected_positions = [](COMP_STATS*, const CLUB*, int16_t* best, int16_t* worst) {
    *best = *worst = projected;
    return true;
  };
  league.stats = reinterpret_cast<COMP_STATS*>(&league);
  projected = 3;
  EXPECT_FALSE(comp_fixture_matters(&league, club));
  projected = 0;  // not projected yet
  EXPECT_TRUE(comp_fixture_matters(&league, club));
  league.stats = nullptr;
}

TEST_F(CompTest, FixtureImportanceComesFromTheFixturesStage) {
  struct IMPORTANT : TestComp {
    using TestComp::TestComp;
    uint8_t fixture_importance(FIXTURE*, int side, uint8_t*) override { return static_cast<uint8_t>(30 + side); }
  };
  TestComp main(CompWorld::comp(2), COMP_KIND_LEAGUE);
  auto* stage = new IMPORTANT(CompWorld::comp(2), COMP_KIND_CUP, 0);
  main.next_stages = static_cast<COMP**>(std::malloc(sizeof(COMP*)));
  main.next_stages[0] = stage;
  main.last_stage = 0;
  FIXTURE fixture;
  EXPECT_EQ(comp_stage_fixture_importance(&main, &fixture, 0, nullptr), 20);  // stage index 255
  fixture.stage_index = 0;
  EXPECT_EQ(comp_stage_fixture_importance(&main, &fixture, 1, nullptr), 31);
}

TEST_F(CompTest, TeamLabels) {
  TestComp main(CompWorld::comp(2), COMP_KIND_LEAGUE);
  main.clubs = {CompWorld::club(4), nullptr, CompWorld::club(5)};
  TestComp* cup = main.add_stage(COMP_KIND_CUP, 150);
  cup->clubs = {CompWorld::club(5)};
  comp_table_enter(&main);
  CLUB* club = CompWorld::club(5);
  club->division = CompWorld::comp(1);
  char text[20];
  EXPECT_STREQ(main.team_label(text, sizeof text, club, -1), "3rd");  // its place in the table
  EXPECT_STREQ(cup->team_label(text, sizeof text, club, 0), "AR2");  // national scope: its division
  main.scope = COMP_SCOPE_INTERNATIONAL;
  EXPECT_STREQ(main.team_label(text, sizeof text, club, 0), "Cor");  // its nation's abbreviation
  main.scope = COMP_SCOPE_NATIONAL_TEAMS;
  EXPECT_STREQ(main.team_label(text, sizeof text, club, 0), "");
  EXPECT_STREQ(main.team_label(text, sizeof text, CompWorld::club(6), -1), "");  // not in the table
  EXPECT_TRUE(test::take_message_boxes().empty());
  EXPECT_STREQ(main.team_label(text, sizeof text, club, 1), "");
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

TEST_F(CompTest, AggregateSortOrders) {
  std::vector<COMP_ID_VALUE> values = {{4, 1.5f}, {2, 3.0f}, {1, 1.5f}, {3, std::numeric_limits<float>::quiet_NaN()}, {0, -2.0f}};
  std::sort(values.begin(), values.end(), comp_compare_by_value);
  std::vector<int32_t> ids;
  for (const COMP_ID_VALUE& v : values) ids.push_back(v.id);
  EXPECT_EQ(ids, (std::vector<int32_t>{2, 1, 4, 0, 3}));

  std::vector<COMP_AGGREGATE_ENTRY> entries(3);
  for (int i = 0; i < 3; ++i) {
    entries[i] = COMP_AGGREGATE_ENTRY{};
    entries[i].club_id = 10 - i;
    entries[i].season = static_cast<int16_t>(2000 + i % 2);
    entries[i].seasons[1].points = static_cast<int16_t>(i == 1 ? 5 : 9);
  }
  auto order = [&](int column) {
    std::vector<COMP_AGGREGATE_ENTRY> copy = entries;
    std::stable_sort(copy.begin(), copy.end(), COMP_COLUMN_ORDER{column});
    std::vector<int32_t> out;
    for (const COMP_AGGREGATE_ENTRY& e : copy) out.push_back(int32_t{e.club_id});
    return out;
  };
  EXPECT_EQ(order(0), (std::vector<int32_t>{9, 8, 10}));
  EXPECT_EQ(order(2), (std::vector<int32_t>{8, 10, 9}));
  EXPECT_EQ(order(7), (std::vector<int32_t>{10, 9, 8}));  // no column: all equal, order kept
}

}  // namespace

namespace {

TEST(CompRecords, FriendliesAreTheFriendlyRecordAndTheLast127) {
  DB_TABLE_SIZES sizes;
  sizes.club_comps = 3;
  sizes.nation_comps = 2;
  sizes.spare_comps = DB_SPARE_COMPS;
  ASSERT_TRUE(db_tables_allocate(sizes));
  for (int i = 0; i < db_comp_count; ++i) db_club_comps[i].id = i;
  named_indexes_reset();
  named_index::FRIENDLY = 1;
  EXPECT_EQ(FRIENDLY::first_tournament_id(), 5);
  EXPECT_FALSE(FRIENDLY::is_friendly_comp(&db_club_comps[0]));
  EXPECT_TRUE(FRIENDLY::is_friendly_comp(&db_club_comps[1]));
  EXPECT_TRUE(FRIENDLY::is_self(&db_club_comps[1]));
  EXPECT_FALSE(FRIENDLY::is_friendly_comp(&db_club_comps[4]));
  EXPECT_TRUE(FRIENDLY::is_friendly_comp(&db_club_comps[5]));
  EXPECT_FALSE(FRIENDLY::is_self(&db_club_comps[5]));
  EXPECT_TRUE(FRIENDLY::is_friendly_comp(&db_club_comps[db_comp_count - 1]));
  EXPECT_FALSE(FRIENDLY::is_friendly_comp(nullptr));
  db_tables_free();
  named_indexes_reset();
}

TEST(CompRecords, TheSixTablelessCompetitions) {
  DB_TABLE_SIZES sizes;
  sizes.club_comps = 8;
  ASSERT_TRUE(db_tables_allocate(sizes));
  for (int i = 0; i < db_comp_count; ++i) db_club_comps[i].id = i;
  named_indexes_reset();
  using namespace named_index;
  _B__INTERNATIONAL = 0, RESERVE = 1, UNDER_21_INTERNATIONAL = 2, SPANISH_LOWER_DIVISION = 3, FRENCH_CFA = 4,
  FRENCH_LOWER_DIVISION = 5;
  for (int i = 0; i < 8; ++i) EXPECT_EQ(comp_is_tableless(&db_club_comps[i]), i < 6) << i;
  EXPECT_FALSE(comp_is_tableless(nullptr));
  db_tables_free();
  named_indexes_reset();
}

}  // namespace
