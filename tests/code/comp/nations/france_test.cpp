// France's competitions piece by piece on the small world: the pyramid and the pool fixtures a new
// game builds, the season change of season 2001 and of the next (sizes, places, the CFA's clubs up
// and the National's down), a CFA short of clubs, pool groups short of clubs, the cups' entries,
// home grounds, substitutes and super cup, and a cup short of entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/cup.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/nations/france/france.h"
#include "code/comp/nations/france/france_cups.h"
#include "code/comp/nations/nation_calendar.h"
#include "code/comp/nations/nation_clubs.h"
#include "code/comp/round_codes.h"
#include "tests/code/comp/nations/language_keys.h"
#include "tests/code/comp/nations/nation_results.h"
#include "tests/code/comp/nations/nation_world.h"
#include "tests/support/test_env.h"

namespace {

using namespace named_index;

class FranceTest : public test::NationWorldTest {
 protected:
  void new_french_game() {
    new_nation_game("France", false);
    test::take_message_boxes();
  }

  static FRA_FIRST* first() { return dynamic_cast<FRA_FIRST*>(division(FRENCH_FIRST_DIVISION)); }
  static FRA_SECOND* second() { return dynamic_cast<FRA_SECOND*>(division(FRENCH_SECOND_DIVISION)); }
  static FRA_THIRD* national() { return dynamic_cast<FRA_THIRD*>(division(FRENCH_NATIONAL)); }
  static FRA_CUP* cup() { return dynamic_cast<FRA_CUP*>(comp_table_get(FRENCH_CUP)); }
  static FRA_LGE_CUP* league_cup() { return dynamic_cast<FRA_LGE_CUP*>(comp_table_get(FRENCH_LEAGUE_CUP)); }
  static FRA_SUPER* super_cup() { return dynamic_cast<FRA_SUPER*>(comp_table_get(FRENCH_CHAMPIONS_TROPHY)); }

  static std::vector<CLUB*> clubs_where(bool (*test)(const CLUB&)) { return nation_clubs_where(test); }
  static std::vector<CLUB*> division_clubs(int32_t index) {
    const CLUB_COMP* record = record_of(index);
    return nation_clubs_where([record](const CLUB& club) { return club.division == record; });
  }

  // The pool's fixtures of the season.
  static std::vector<FIXTURE> pool_fixtures(int32_t pool, int16_t season) {
    std::vector<FIXTURE> season_fixtures;
    const DATE from = DATE::from_day_month_year(1, NATION_JUL, season);
    const DATE to = DATE::from_day_month_year(30, NATION_JUN, season + 1);
    for (const FIXTURE& f : test::fixtures_of(*comp_table_get(pool), -1, from, to))
      if (f.comp_id == pool && f.season == season) season_fixtures.push_back(f);
    return season_fixtures;
  }

  // The fates a finished season gives: the promoted places at the top, the relegated at the
  // bottom, the others safe.
  static void give_fates(LEAGUE* league) {
    for (int i = 0; i < league->team_count; ++i) {
      uint8_t& fate = league->table[i].fate;
      fate = i < league->promoted_places                         ? FATE_PROMOTED
             : i >= league->team_count - league->relegated_places ? FATE_RELEGATED
                                                                  : FATE_SAFE;
    }
  }
  static void finish_season() {
    for (LEAGUE* league : {static_cast<LEAGUE*>(first()), static_cast<LEAGUE*>(second()),
                           static_cast<LEAGUE*>(national())})
      give_fates(league);
  }
  // The day of the season's turn in June, with the fixture calendar in that year (as the game's
  // loop has it then), so that the next season's fixtures fall in its own and the next year.
  static void to_turn_of(int16_t season) {
    current_date = DATE::from_day_month_year(19, NATION_JUN, season + 1);
    ASSERT_EQ(fixture_calendar->switch_year(season + 1), 1);
  }
  static std::vector<CLUB*> rows_with(LEAGUE* league, uint8_t fate) {
    std::vector<CLUB*> clubs;
    for (int i = 0; i < league->team_count; ++i)
      if (league->table[i].fate == fate) clubs.push_back(league->table[i].club);
    return clubs;
  }
};

TEST_F(FranceTest, ANewGameBuildsThePyramidAndFilesThePoolFixtures) {
  new_french_game();
  ASSERT_NE(first(), nullptr);
  ASSERT_NE(second(), nullptr);
  ASSERT_NE(national(), nullptr);
  // Season 2001: 18 clubs over 34 days and two down; the second division sends four up.
  EXPECT_EQ(first()->team_count, 18);
  EXPECT_EQ(first()->match_days, 34);
  EXPECT_EQ(first()->relegated_places, 2);
  EXPECT_EQ(first()->prize_pool, 34200000);
  EXPECT_EQ(second()->promoted_places, 4);
  EXPECT_EQ(second()->relegated_places, 2);
  EXPECT_EQ(second()->prize_pool, 0);
  EXPECT_EQ(national()->promoted_places, 4);
  EXPECT_EQ(national()->relegated_places, 4);
  EXPECT_EQ(national()->subs_named, 3);
  EXPECT_EQ(second()->team_count, 20);
  EXPECT_EQ(national()->team_count, 20);
  EXPECT_EQ(second()->match_days, 38);
  EXPECT_EQ(national()->match_days, 38);

  // The pool clubs are lower-division clubs now, the CFA's with their pool.
  EXPECT_EQ(clubs_in(record_of(FRENCH_CFA)), 0);
  EXPECT_EQ(clubs_in(record_of(FRENCH_LOWER_DIVISION)), 0);
  EXPECT_EQ(clubs_where(france_cfa_club).size(), 40u);
  EXPECT_EQ(clubs_where(france_lower_pool_club).size(), 30u);

  // The pools answer under their records (the lower division is competition 0 of the world).
  ASSERT_NE(first()->cfa_pool, nullptr);
  EXPECT_EQ(comp_table_get(FRENCH_CFA), first()->cfa_pool);
  EXPECT_EQ(comp_table_get(FRENCH_LOWER_DIVISION), first()->lower_pool);
  EXPECT_EQ(FRENCH_LOWER_DIVISION, 0);

  // About 2,000 pool fixtures: four CFA groups of 18 and two lower groups of 20, less those the
  // calendar could not place. The divisions' clubs play with their reserve sides.
  const std::vector<FIXTURE> cfa = pool_fixtures(FRENCH_CFA, 2001);
  const std::vector<FIXTURE> lower = pool_fixtures(FRENCH_LOWER_DIVISION, 2001);
  EXPECT_GT(cfa.size(), 1100u);
  EXPECT_LE(cfa.size(), 4u * 18 * 17);
  EXPECT_GT(lower.size(), 680u);
  EXPECT_LE(lower.size(), 2u * 20 * 19);
  const auto reserve_side_right = [](const CLUB* club, uint8_t first_team, std::initializer_list<int32_t> reserves) {
    bool reserve = false;
    for (int32_t index : reserves) reserve = reserve || france_in(*club, index);
    return first_team == (reserve ? 0 : 1);
  };
  for (const FIXTURE& f : cfa) {
    for (const CLUB* club : {f.home, f.away})
      EXPECT_TRUE(france_in(*club, FRENCH_FIRST_DIVISION) || france_in(*club, FRENCH_SECOND_DIVISION) ||
                  france_cfa_club(*club))
          << club->name;
    EXPECT_TRUE(reserve_side_right(f.home, f.home_first_team, {FRENCH_FIRST_DIVISION, FRENCH_SECOND_DIVISION}));
    EXPECT_TRUE(reserve_side_right(f.away, f.away_first_team, {FRENCH_FIRST_DIVISION, FRENCH_SECOND_DIVISION}));
  }
  for (const FIXTURE& f : lower) {
    for (const CLUB* club : {f.home, f.away})
      EXPECT_TRUE(france_in(*club, FRENCH_NATIONAL) || france_lower_pool_club(*club)) << club->name;
    EXPECT_TRUE(reserve_side_right(f.home, f.home_first_team, {FRENCH_NATIONAL}));
  }
  EXPECT_TRUE(test::take_message_boxes().empty());
}

// Two season changes by hand: 2001 into 2002 (18 clubs become 20, six CFA clubs up) and 2002 into
// 2003 (three up and down, four CFA clubs up). The National keeps its 20: its relegated clubs go
// down into the CFA with its link; the others turn professional.
TEST_F(FranceTest, TheSeasonChangesMoveThePyramid) {
  new_french_game();
  struct TURN {
    int16_t season;
    int first_clubs, first_days, first_down, second_up, second_down, national_up, cfa_up;
  } const turns[] = {
      {2001, 18, 34, 2, 4, 2, 4, 6},
      {2002, 20, 38, 3, 3, 3, 3, 4},
  };
  for (const TURN& t : turns) {
    SCOPED_TRACE(t.season);
    ASSERT_EQ(first()->season, t.season);
    EXPECT_EQ(first()->team_count, t.first_clubs);
    EXPECT_EQ(first()->match_days, t.first_days);
    EXPECT_EQ(first()->relegated_places, t.first_down);
    EXPECT_EQ(second()->promoted_places, t.second_up);
    EXPECT_EQ(second()->relegated_places, t.second_down);
    EXPECT_EQ(national()->promoted_places, t.national_up);
    finish_season();
    const std::vector<CLUB*> down_from_first = rows_with(first(), FATE_RELEGATED);
    const std::vector<CLUB*> up_from_second = rows_with(second(), FATE_PROMOTED);
    const std::vector<CLUB*> national_down = rows_with(national(), FATE_RELEGATED);
    const std::vector<CLUB*> national_stay = rows_with(national(), FATE_SAFE);
    std::vector<CLUB*> cfa = clubs_where(france_cfa_club);
    std::sort(cfa.begin(), cfa.end(), [](const CLUB* a, const CLUB* b) { return a->reputation > b->reputation; });
    const int16_t twelfth_best = cfa[11]->reputation;
    ASSERT_EQ(national_down.size(), 4u);

    to_turn_of(t.season);
    first()->new_season();

    EXPECT_TRUE(test::take_message_boxes().empty());
    EXPECT_EQ(first()->season, t.season + 1);
    EXPECT_EQ(second()->season, t.season + 1);
    EXPECT_EQ(national()->season, t.season + 1);
    for (int32_t index : {FRENCH_FIRST_DIVISION, FRENCH_SECOND_DIVISION, FRENCH_NATIONAL}) {
      EXPECT_EQ(division_clubs(index).size(), 20u) << index;
      EXPECT_EQ(division(index)->team_count, 20) << index;
      EXPECT_EQ(division(index)->match_days, 38) << index;
    }
    EXPECT_EQ(first()->relegated_places, 3);
    EXPECT_EQ(second()->promoted_places, 3);
    EXPECT_EQ(second()->relegated_places, 3);
    EXPECT_EQ(national()->promoted_places, 3);
    EXPECT_EQ(national()->relegated_places, 4);
    for (CLUB* club : down_from_first) EXPECT_TRUE(france_in(*club, FRENCH_SECOND_DIVISION)) << club->name;
    for (CLUB* club : up_from_second) EXPECT_TRUE(france_in(*club, FRENCH_FIRST_DIVISION)) << club->name;
    // The CFA's best by reputation came up.
    int from_cfa = 0;
    for (CLUB* club : division_clubs(FRENCH_NATIONAL)) {
      if (club->last_division != record_of(A_LOWER_DIVISION)) continue;
      ++from_cfa;
      EXPECT_GE(club->reputation, twelfth_best) << club->name;
    }
    EXPECT_EQ(from_cfa, t.cfa_up);
    for (CLUB* club : national_down) {
      EXPECT_TRUE(france_cfa_club(*club)) << club->name;
      EXPECT_EQ(club->last_division, record_of(FRENCH_NATIONAL)) << club->name;
    }
    for (CLUB* club : national_stay) EXPECT_EQ(club->professional_status, 1) << club->name;
    EXPECT_GT(pool_fixtures(FRENCH_CFA, t.season + 1).size(), 1000u);
    EXPECT_GT(pool_fixtures(FRENCH_LOWER_DIVISION, t.season + 1).size(), 600u);
  }
}

// With only two CFA clubs both go up, and the National sends down only as many as keep it at 20
// (in 2001 it is two short after the exchange with the second division: none goes down).
TEST_F(FranceTest, AShortCfaSendsAllItsClubsUpAndTheNationalKeepsItsSize) {
  new_french_game();
  std::vector<CLUB*> cfa = clubs_where(france_cfa_club);
  for (size_t i = 2; i < cfa.size(); ++i) cfa[i]->regional_division = nullptr;
  finish_season();
  const std::vector<CLUB*> national_down = rows_with(national(), FATE_RELEGATED);
  to_turn_of(2001);
  first()->new_season();
  EXPECT_TRUE(test::take_message_boxes().empty());
  EXPECT_TRUE(france_in(*cfa[0], FRENCH_NATIONAL));
  EXPECT_TRUE(france_in(*cfa[1], FRENCH_NATIONAL));
  EXPECT_EQ(division_clubs(FRENCH_NATIONAL).size(), 20u);
  for (CLUB* club : national_down) EXPECT_TRUE(france_in(*club, FRENCH_NATIONAL)) << club->name;
}

// Pool groups short of clubs build their full groups only: 38 reserve sides and five CFA clubs
// make two groups of 18, and the seven left over play no fixture.
TEST_F(FranceTest, PoolGroupsShortOfClubsBuildOnlyFullGroups) {
  new_french_game();
  std::vector<CLUB*> cfa = clubs_where(france_cfa_club);
  for (size_t i = 5; i < cfa.size(); ++i) cfa[i]->regional_division = nullptr;
  to_turn_of(2001);
  const size_t before = pool_fixtures(FRENCH_CFA, 2002).size();
  FRA_CFA groups(2002);
  EXPECT_EQ(groups.groups_built(), 2);
  const std::vector<FIXTURE> filed = pool_fixtures(FRENCH_CFA, 2002);
  EXPECT_EQ(before, 0u);
  EXPECT_LE(filed.size(), 2u * 18 * 17);
  EXPECT_GT(filed.size(), 500u);
  std::set<const CLUB*> playing;
  for (const FIXTURE& f : filed) playing.insert({f.home, f.away});
  EXPECT_EQ(playing.size(), 36u);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

// ---- The cups ----

// The entries of a cup from `from` to `to` (exclusive) all pass the test.
template <typename TEST>
void expect_entries(const CUP& cup, int from, int to, TEST test, const char* what) {
  for (int i = from; i < to; ++i) EXPECT_TRUE(cup.entries[i].club && test(*cup.entries[i].club)) << what << " " << i;
}

TEST_F(FranceTest, TheCupsEnterTheirClubsLevelByLevel) {
  new_french_game();
  FRA_CUP* fa = cup();
  ASSERT_NE(fa, nullptr);
  ASSERT_EQ(fa->team_count, FRA_CUP::ENTRIES);
  EXPECT_EQ(fa->prize_pool, 1000000);
  const auto in = [](int32_t index) { return [index](const CLUB& club) { return france_in(club, index); }; };
  // Season 2001: the lower levels fill 184 places, the second division and the 18 first division
  // clubs the rest (from the ninth round).
  expect_entries(*fa, 0, 20, in(FRENCH_NATIONAL), "National");
  expect_entries(*fa, 20, 60, france_cfa_club, "CFA");
  expect_entries(*fa, 60, 90, france_lower_pool_club, "lower");
  expect_entries(*fa, 90, 184, france_club_without_division, "no division");
  expect_entries(*fa, 184, 204, in(FRENCH_SECOND_DIVISION), "second");
  expect_entries(*fa, 204, 222, in(FRENCH_FIRST_DIVISION), "first");
  const int16_t ninth_round_from = fa->rounds[3].first_entering;  // copied: the rows are packed
  EXPECT_EQ(ninth_round_from, 204);
  FRA_LGE_CUP* lc = league_cup();
  ASSERT_NE(lc, nullptr);
  ASSERT_EQ(lc->team_count, FRA_LGE_CUP::ENTRIES);
  EXPECT_EQ(lc->prize_pool, 500000);
  expect_entries(*lc, 0, 16, in(FRENCH_NATIONAL), "National");
  expect_entries(*lc, 16, 36, in(FRENCH_SECOND_DIVISION), "second");
  expect_entries(*lc, 36, 54, in(FRENCH_FIRST_DIVISION), "first");

  // The second season: the cup keeps 182 places below, so the first two first division clubs in
  // club-table order join the second division in the seventh round; the league cup keeps two
  // National places for the clubs come up from the CFA and leaves out the last two first
  // division clubs.
  finish_season();
  to_turn_of(2001);
  first()->new_season();
  fa->new_season();
  lc->new_season();
  EXPECT_TRUE(test::take_message_boxes().empty());
  const std::vector<CLUB*> top = division_clubs(FRENCH_FIRST_DIVISION);
  ASSERT_EQ(top.size(), 20u);
  ASSERT_EQ(fa->team_count, FRA_CUP::ENTRIES);
  expect_entries(*fa, 88, 182, france_club_without_division, "no division");
  expect_entries(*fa, 182, 202, in(FRENCH_SECOND_DIVISION), "second");
  EXPECT_EQ(fa->entries[202].club, top[0]);
  EXPECT_EQ(fa->entries[203].club, top[1]);
  EXPECT_EQ(fa->entries[204].club, top[2]);
  expect_entries(*fa, 202, 222, in(FRENCH_FIRST_DIVISION), "first");
  ASSERT_EQ(lc->team_count, FRA_LGE_CUP::ENTRIES);
  expect_entries(*lc, 0, 16, in(FRENCH_NATIONAL), "National");
  EXPECT_EQ(lc->entries[14].club->last_division, record_of(A_LOWER_DIVISION));
  EXPECT_EQ(lc->entries[15].club->last_division, record_of(A_LOWER_DIVISION));
  expect_entries(*lc, 36, 54, in(FRENCH_FIRST_DIVISION), "first");
  EXPECT_EQ(lc->entries[53].club, top[17]);
}

// The home rule of the draw: the away club is given the home ground when its level is lower.
TEST_F(FranceTest, ALowerLevelClubGetsTheHomeGround) {
  new_french_game();
  const std::pair<int32_t, int16_t> reputations[] = {
      {FRENCH_FIRST_DIVISION, 90}, {FRENCH_SECOND_DIVISION, 70}, {FRENCH_NATIONAL, 50}, {FRENCH_CFA, 30},
      {A_LOWER_DIVISION, 20}};
  for (const auto& [index, reputation] : reputations) record_of(index)->reputation = reputation;
  CLUB* f1 = division_clubs(FRENCH_FIRST_DIVISION)[0];
  CLUB* f2 = division_clubs(FRENCH_FIRST_DIVISION)[1];
  CLUB* s = division_clubs(FRENCH_SECOND_DIVISION)[0];
  CLUB* n1 = division_clubs(FRENCH_NATIONAL)[0];
  CLUB* n2 = division_clubs(FRENCH_NATIONAL)[1];
  CLUB* cfa = clubs_where(france_cfa_club)[0];
  CLUB* none = clubs_where(france_club_without_division)[0];
  struct CASE {
    CLUB* home;
    CLUB* away;
    bool swapped;
  } const cases[] = {
      {f1, f2, false},  {f1, s, false},   {f1, n1, true},  {f1, none, true},  {s, n1, false},
      {s, cfa, true},   {s, none, true},  {n1, n2, false}, {n1, cfa, true},   {n1, none, true},
      {cfa, none, false}, {none, cfa, false},
  };
  for (const CASE& c : cases)
    EXPECT_EQ(cup()->higher_seeded(c.home, c.away), c.swapped ? c.away : nullptr) << c.home->name << " v " << c.away->name;
  // The seventh round to the semi-finals draw under the rule; the sixth round and the final not.
  for (int r = 0; r < cup()->meetings; ++r) {
    const uint16_t options = cup()->rounds[r].draw_options;  // copied: the rows are packed
    EXPECT_EQ(options, r >= 1 && r <= 7 ? CUP_DRAW_HOME_BY_DIVISION : 0) << r;
  }
}

TEST_F(FranceTest, FinalsNameFiveSubstitutes) {
  new_french_game();
  struct CASE {
    COMP* cup;
    int16_t round_code;
    uint8_t named;
  } const cases[] = {{cup(), CUP_CODE_FINAL, 5}, {cup(), 130, 3},   {cup(), 60, 3},
                     {league_cup(), CUP_CODE_FINAL, 5}, {league_cup(), 230, 3}};
  for (const CASE& c : cases) {
    FIXTURE f;
    f.match_word = 0x0700;
    f.round_code = c.round_code;
    c.cup->apply_substitution_rules(&f);
    EXPECT_EQ(f.match_word, 0x0700 | c.named | (3 << 4)) << c.round_code;
  }
}

// The super cup: the champions and the cup winners, the runners-up when the champions won both,
// shelved for the season without the clubs; its venue 1024 in 2001, one of six codes after.
TEST_F(FranceTest, TheSuperCupsEntriesAndVenue) {
  new_french_game();
  FRA_SUPER* sc = super_cup();
  ASSERT_NE(sc, nullptr);
  CLUB* champions = comp_history_find(record_of(FRENCH_FIRST_DIVISION), 0);
  ASSERT_NE(champions, nullptr);
  ASSERT_EQ(sc->team_count, 2);
  EXPECT_EQ(sc->entries[0].club, champions);
  EXPECT_EQ(sc->entries[1].club, comp_history_find(record_of(FRENCH_CUP), 0));
  int16_t rows = 0;
  auto* row = static_cast<CUP_ROUND*>(sc->build_calendar(COMP_MAIN_OBJECT, &rows, nullptr, nullptr));
  ASSERT_EQ(rows, 1);
  const int32_t first_venue = row->venue_rule;  // copied: the rows are packed
  EXPECT_EQ(first_venue, 1024);
  std::free(row);

  // The champions win the cup of 2001 too: the runners-up play.
  ASSERT_EQ(cup()->season, 2001);
  comp_history_add(cup(), champions, nullptr, nullptr, nullptr);
  sc->new_season();
  EXPECT_EQ(sc->season, 2002);
  EXPECT_EQ(sc->entries[0].club, champions);
  EXPECT_EQ(sc->entries[1].club, comp_history_find(record_of(FRENCH_FIRST_DIVISION), 1));
  std::set<int32_t> venues;
  for (int k = 0; k < 40; ++k) {
    row = static_cast<CUP_ROUND*>(sc->build_calendar(COMP_MAIN_OBJECT, &rows, nullptr, nullptr));
    const int32_t venue = row->venue_rule;
    venues.insert(venue);
    std::free(row);
  }
  EXPECT_EQ(venues, (std::set<int32_t>{512, 1024, 2048, 4096, 8192, 16384}));
  EXPECT_TRUE(test::take_message_boxes().empty());

  // Without a cup winner the season is shelved, with the boxes.
  const int32_t cup_index = FRENCH_CUP;
  FRENCH_CUP = -1;
  sc->new_season();
  FRENCH_CUP = cup_index;
  EXPECT_TRUE(sc->shelved());
  EXPECT_TRUE(sc->is_finished(1, 1));
  EXPECT_FALSE(test::take_message_boxes().empty());
}

// A cup short of entries is shelved for the season with the box, and starts again when the clubs
// are there.
TEST_F(FranceTest, ACupShortOfEntriesIsShelved) {
  new_french_game();
  std::vector<CLUB*> free_clubs = clubs_where(france_club_without_division);
  ASSERT_GE(free_clubs.size(), 94u);
  NATION* france = free_clubs[0]->nation;
  // Ninety-one clubs without a division leave the cup short of 222.
  std::vector<CLUB*> moved(free_clubs.begin() + 91, free_clubs.end());
  for (CLUB* club : moved) club->nation = nullptr;
  cup()->new_season();
  EXPECT_TRUE(cup()->shelved());
  EXPECT_EQ(cup()->active, 0);
  EXPECT_TRUE(cup()->is_finished(1, 1));
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  for (CLUB* club : moved) club->nation = france;
  // Season 2001's places again (without a season change the first division still has 18 clubs).
  cup()->season = 2000;
  cup()->new_season();
  EXPECT_FALSE(cup()->shelved());
  EXPECT_EQ(cup()->team_count, FRA_CUP::ENTRIES);
}

TEST_F(FranceTest, TheCupsRoundNamesAreLanguageKeys) {
  new_french_game();
  const std::set<std::string> keys = test::language_keys();
  ASSERT_FALSE(keys.empty());
  for (CUP* c : {static_cast<CUP*>(cup()), static_cast<CUP*>(league_cup())})
    for (int r = 0; r < c->meetings; ++r) {
      char buffer[64];
      const int16_t code = c->rounds[r].round_code;
      const char* name = comp_round_name_template(code, ROUND_NAME_LONG, buffer, sizeof buffer);
      ASSERT_NE(name, nullptr) << code;
      EXPECT_EQ(keys.count(name), 1u) << name;
    }
}

}  // namespace
