// England's cups piece by piece on the small world: the FA cup's entries and rounds with clubs of
// the world club championship and the 1999 withdrawal, its saved bytes, the league cup's seeding
// with continental clubs, the charity shield's pair and the lower-league trophy's two sections.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/cup.h"
#include "code/comp/nations/england/england_cups.h"
#include "code/database/named_indexes.h"
#include "code/news/news_services.h"
#include "code/game/save_version.h"
#include "framework/date.h"
#include "tests/code/comp/nations/england_world.h"

namespace {

using namespace named_index;

// A world club championship of the season holding the given clubs.
class WORLD_CLUBS : public CUP {
 public:
  WORLD_CLUBS(int16_t year, const std::vector<CLUB*>& clubs) {
    comp_record = &db_club_comps[FIFA_CLUB_WORLD_CHAMPIONSHIP];
    season = year;
    team_count = static_cast<int16_t>(clubs.size());
    entries = static_cast<CUP_ENTRY*>(std::calloc(clubs.size() + 1, sizeof(CUP_ENTRY)));
    for (size_t i = 0; i < clubs.size(); ++i) entries[i] = CUP_ENTRY{clubs[i], 0, CUP_FATE_IN};
  }
  ~WORLD_CLUBS() override { free_season(); }
};

class EnglandCupsTest : public test::EnglandWorldTest {
 protected:
  ~EnglandCupsTest() override {
    if (world_) comp_table_set(FIFA_CLUB_WORLD_CHAMPIONSHIP, saved_world_);
    save_version = SAVE_VERSION_CURRENT;
  }

  template <class T>
  static T* cup(int32_t index) {
    return dynamic_cast<T*>(comp_table_get(index));
  }

  static std::vector<CLUB*> clubs_of(int32_t division) {
    std::vector<CLUB*> clubs;
    for (int32_t i = 0; i < db_club_count; ++i)
      if (db_clubs[i].division == &db_club_comps[division]) clubs.push_back(&db_clubs[i]);
    return clubs;
  }

  // The world club championship of the season with these clubs in it.
  void world_clubs(int16_t year, const std::vector<CLUB*>& clubs) {
    if (!world_) saved_world_ = comp_table_get(FIFA_CLUB_WORLD_CHAMPIONSHIP);
    world_ = std::make_unique<WORLD_CLUBS>(year, clubs);
    comp_table_set(FIFA_CLUB_WORLD_CHAMPIONSHIP, world_.get());
  }

  // The FA cup of the season set up on its day, as the daily step does.
  ENG_FA_CUP* fa_cup_on_its_day(int16_t year, uint8_t choice) {
    ENG_FA_CUP* fa = cup<ENG_FA_CUP>(ENGLISH_FA_CUP);
    fa->new_season();
    fa->season = year;
    fa->fa_cup_entry_choice = choice;
    current_date = DATE::from_day_month_year(3, 9, year);
    fa->process_day(current_date, 1);
    return fa;
  }

  std::unique_ptr<WORLD_CLUBS> world_;
  COMP* saved_world_ = nullptr;
};

// The rounds with n exempt clubs or one withdrawal: each round holds the winners of the round before
// (with the clubs that skip it) and its entrants, and every entry enters once.
TEST_F(EnglandCupsTest, FaCupRoundsFollowTheExemptClubsAndAWithdrawal) {
  new_england_game(true);
  const std::vector<CLUB*> premier = clubs_of(ENGLISH_PREMIER_DIVISION);
  struct CASE {
    const char* name;
    int16_t season;
    int world_clubs;
    uint8_t choice;
    int entries, exempt, withdrawal;
    int round2_teams, round2_ties, round2_entrants, round3_teams, round3_entrants;
  };
  const CASE cases[] = {
      {"none", 2001, 0, 0, 152, 0, 0, 40, 20, 0, 64, 44},
      {"1999, not taken", 1999, 1, 1, 151, 0, 1, 40, 19, 0, 64, 43},
      {"1999, taken", 1999, 1, 2, 152, 1, 0, 46, 23, 6, 60, 37},
      {"two clubs", 2001, 2, 0, 152, 2, 0, 52, 26, 12, 56, 30},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    world_clubs(c.season, std::vector<CLUB*>(premier.begin(), premier.begin() + c.world_clubs));
    ENG_FA_CUP* fa = fa_cup_on_its_day(c.season, c.choice);
    ASSERT_EQ(fa->active, 1);
    EXPECT_EQ(fa->team_count, c.entries);
    EXPECT_EQ(fa->fa_cup_exempt_count, c.exempt);
    EXPECT_EQ(fa->fa_cup_withdrawal, c.withdrawal);
    ASSERT_EQ(fa->meetings, 9);
    const CUP_ROUND* r = fa->rounds;
    EXPECT_EQ(int{r[2].team_count}, c.round2_teams);
    EXPECT_EQ(int{r[2].tie_count}, c.round2_ties);
    EXPECT_EQ(int{r[2].entering_count}, c.round2_entrants);
    EXPECT_EQ(int{r[3].team_count}, c.round3_teams);
    EXPECT_EQ(int{r[3].entering_count}, c.round3_entrants);
    // Every entry enters once and every tie knocks one club out, down to the winner.
    int entering = 0, ties = 0;
    for (int k = 0; k < fa->meetings; ++k) {
      entering += r[k].entering_count;
      ties += r[k].tie_count;
      EXPECT_LE(2 * r[k].tie_count, int{r[k].team_count}) << "round " << k;
    }
    EXPECT_EQ(ties, c.entries - 1);
    std::set<CLUB*> distinct;
    EXPECT_EQ(entering, c.entries);
    for (int i = 0; i < fa->team_count; ++i) {
      ASSERT_NE(fa->entries[i].club, nullptr) << i;
      distinct.insert(fa->entries[i].club);
    }
    EXPECT_EQ(static_cast<int>(distinct.size()), c.entries);
    // The exempt clubs last, a withdrawn club nowhere; the first and premier divisions from 108.
    for (int k = 0; k < c.exempt; ++k) EXPECT_EQ(fa->entries[c.entries - c.exempt + k].club->division, premier[0]->division);
    if (c.withdrawal) {
      EXPECT_EQ(distinct.count(premier[0]), 0u);
    }
    for (int i = 108 + 6 * c.exempt; i < c.entries; ++i) {
      const CLUB_COMP* division = fa->entries[i].club->division;
      EXPECT_TRUE(division == &db_club_comps[ENGLISH_PREMIER_DIVISION] || division == &db_club_comps[ENGLISH_FIRST_DIVISION])
          << i;
    }
    for (int i = 0; i < 60; ++i) {
      const CLUB_COMP* division = fa->entries[i].club->division;
      EXPECT_TRUE(division != &db_club_comps[ENGLISH_THIRD_DIVISION] && division != &db_club_comps[ENGLISH_SECOND_DIVISION] &&
                  division != &db_club_comps[ENGLISH_FIRST_DIVISION] && division != &db_club_comps[ENGLISH_PREMIER_DIVISION])
          << i;
    }
  }
  test::take_message_boxes();
}

// 1 October 1999 asks the question once; the answer decides the club's entry on 3 October.
TEST_F(EnglandCupsTest, TheQuestionOf1999DecidesTheClubsEntry) {
  new_england_game(true);
  CLUB* united = &db_clubs[MANCHESTER_UNITED];
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    world_clubs(1999, {united});
    ENG_FA_CUP* fa = cup<ENG_FA_CUP>(ENGLISH_FA_CUP);
    fa->new_season();
    fa->season = 1999;
    EXPECT_EQ(news_services.fa_cup_bye_state(), 0);
    current_date = DATE::from_day_month_year(1, 9, 1999);
    fa->process_day(current_date, 1);
    EXPECT_EQ(news_services.fa_cup_bye_state(), 1);
    EXPECT_EQ(fa->active, 0);
    news_services.fa_cup_bye_answer(yes);
    EXPECT_EQ(news_services.fa_cup_bye_state(), yes ? 2 : 1);
    current_date = DATE::from_day_month_year(3, 9, 1999);
    fa->process_day(current_date, 1);
    EXPECT_EQ(fa->team_count, yes ? 152 : 151);
    EXPECT_EQ(fa->entries[fa->team_count - 1].club == united, yes);
    EXPECT_EQ(int{fa->rounds[2].entering_count}, yes ? 6 : 0);
  }
  test::take_message_boxes();
}

// The FA cup's three bytes and the league cup's one, checked as they are read.
TEST_F(EnglandCupsTest, TheCupsOwnBytesAreCheckedOnLoad) {
  new_england_game(true);
  ENG_FA_CUP* fa = cup<ENG_FA_CUP>(ENGLISH_FA_CUP);
  ENG_CC_CUP* league_cup = cup<ENG_CC_CUP>(ENGLISH_LEAGUE_CUP);
  struct CASE {
    std::vector<uint8_t> bytes;
    int32_t version;
    bool fa_cup;
    int loaded;
    std::vector<uint8_t> fields;  // exempt, withdrawal, choice; or the European count
  };
  const CASE cases[] = {
      {{2, 0, 1}, SAVE_VERSION_CURRENT, true, 1, {2, 0, 1}},
      {{1, 1, 3}, SAVE_VERSION_CURRENT, true, 1, {1, 1, 3}},
      {{0, 1}, -253953, true, 1, {0, 1, 3}},  // an old save keeps no choice: nothing left to ask
      {{3, 0, 0}, SAVE_VERSION_CURRENT, true, 0, {}},
      {{0, 2, 0}, SAVE_VERSION_CURRENT, true, 0, {}},
      {{0, 0, 4}, SAVE_VERSION_CURRENT, true, 0, {}},
      {{0, 0}, SAVE_VERSION_CURRENT, true, 0, {}},
      {{12}, SAVE_VERSION_CURRENT, false, 1, {12}},
      {{13}, SAVE_VERSION_CURRENT, false, 0, {}},
      {{}, SAVE_VERSION_CURRENT, false, 0, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.fa_cup ? "FA cup " : "league cup ") << c.bytes.size() << " bytes");
    save_version = c.version;
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    if (!c.bytes.empty()) std::fwrite(c.bytes.data(), 1, c.bytes.size(), file);
    std::rewind(file);
    const int loaded = c.fa_cup ? fa->load_extra(file) : league_cup->load_extra(file);
    std::fclose(file);
    EXPECT_EQ(loaded, c.loaded);
    EXPECT_EQ(test::take_message_boxes().size(), c.loaded ? 0u : 1u);
    if (!c.loaded) continue;
    const std::vector<uint8_t> fields =
        c.fa_cup ? std::vector<uint8_t>{fa->fa_cup_exempt_count, fa->fa_cup_withdrawal, fa->fa_cup_entry_choice}
                 : std::vector<uint8_t>{league_cup->european_count};
    EXPECT_EQ(fields, c.fields);
  }
  save_version = SAVE_VERSION_CURRENT;
  // Written and read back through the working file: a new object of the class finds them.
  fa->fa_cup_exempt_count = 2;
  fa->fa_cup_withdrawal = 0;
  fa->fa_cup_entry_choice = 2;
  fa->save_to_disk(1);
  ENG_FA_CUP again(2001, fa->comp_record);
  EXPECT_EQ(again.fa_cup_exempt_count, 2);
  EXPECT_EQ(again.fa_cup_withdrawal, 0);
  EXPECT_EQ(again.fa_cup_entry_choice, 2);
  EXPECT_EQ(again.team_count, fa->team_count);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

// The league cup seeds its clubs from the third division up; clubs in a continental competition
// come last whatever their number, and at most 12 of them wait for the third round.
TEST_F(EnglandCupsTest, LeagueCupPutsContinentalClubsLast) {
  new_england_game(true);
  ENG_CC_CUP* league_cup = cup<ENG_CC_CUP>(ENGLISH_LEAGUE_CUP);
  std::vector<CLUB*> continental = clubs_of(ENGLISH_PREMIER_DIVISION);
  const std::vector<CLUB*> first = clubs_of(ENGLISH_FIRST_DIVISION);
  continental.insert(continental.end(), first.begin(), first.begin() + 4);
  for (int count : {0, 5, 14}) {
    SCOPED_TRACE(count);
    for (size_t i = 0; i < continental.size(); ++i)
      continental[i]->continental_comp = static_cast<int>(i) < count ? UEFA_CUP : -1;
    league_cup->new_season();
    league_cup->process_day(current_date, 1);
    ASSERT_EQ(league_cup->active, 1);
    ASSERT_EQ(league_cup->team_count, 92);
    EXPECT_EQ(league_cup->european_count, std::min(count, 12));
    for (int i = 0; i < count; ++i) EXPECT_GE(league_cup->entries[92 - count + i].club->continental_comp, 0) << i;
    for (int i = 0; i < 92 - count; ++i) EXPECT_LT(league_cup->entries[i].club->continental_comp, 0) << i;
    // The third division opens the list; each entry's byte is its level.
    EXPECT_EQ(league_cup->entries[0].club->division, &db_club_comps[ENGLISH_THIRD_DIVISION]);
    for (int i = 0; i < 92; ++i) {
      const CLUB_COMP* division = league_cup->entries[i].club->division;
      const int level = division == &db_club_comps[ENGLISH_PREMIER_DIVISION] ? 1
                        : division == &db_club_comps[ENGLISH_FIRST_DIVISION] ? 2
                                                                               : 3;
      EXPECT_EQ(league_cup->entries[i].seed, level) << i;
    }
    const int n = std::min(count, 12);
    EXPECT_EQ(int{league_cup->rounds[0].team_count}, 2 * n + 56);
    EXPECT_EQ(int{league_cup->rounds[1].entering_count}, 36 - 3 * n);
    EXPECT_EQ(int{league_cup->rounds[2].entering_count}, n);
    EXPECT_EQ(int{league_cup->rounds[2].first_entering}, 92 - n);
  }
  EXPECT_TRUE(test::take_message_boxes().empty());
}

// The champions meet the cup winners, or the league's runners-up when one club won both; without
// cup winners the shield is not played that season and still rolls over.
TEST_F(EnglandCupsTest, TheCharityShieldPairsChampionsAndCupWinners) {
  new_england_game(true);
  auto owned = std::make_unique<ENG_CHARITY>(2001, &db_club_comps[ENGLISH_CHARITY_SHIELD]);
  ENG_CHARITY* shield = owned.get();
  COMP* premier = comp_table_get(ENGLISH_PREMIER_DIVISION);
  COMP* fa = comp_table_get(ENGLISH_FA_CUP);
  const std::vector<CLUB*> clubs = clubs_of(ENGLISH_PREMIER_DIVISION);
  current_date = DATE::from_day_month_year(1, 6, 2030);
  struct CASE {
    CLUB* fa_winner;
    CLUB* expected_second;
  };
  const CASE cases[] = {{clubs[5], clubs[5]}, {clubs[0], clubs[1]}};
  for (const CASE& c : cases) {
    ASSERT_TRUE(comp_history_add(premier, clubs[0], clubs[1], clubs[2], nullptr));
    ASSERT_TRUE(comp_history_add(fa, c.fa_winner, clubs[3], nullptr, nullptr));
    shield->new_season();
    ASSERT_EQ(shield->team_count, 2);
    EXPECT_EQ(shield->active, 1);
    EXPECT_EQ(shield->entries[0].club, clubs[0]);
    EXPECT_EQ(shield->entries[1].club, c.expected_second);
    current_date = current_date.add_days(365);
  }
  ASSERT_TRUE(comp_history_add(premier, clubs[0], clubs[1], clubs[2], nullptr));
  ASSERT_TRUE(comp_history_add(fa, nullptr, nullptr, nullptr, nullptr));
  shield->new_season();
  EXPECT_FALSE(test::take_message_boxes().empty());
  EXPECT_EQ(shield->active, 0);
  EXPECT_EQ(shield->meetings, 0);
  EXPECT_TRUE(shield->is_finished(1, 1));
  EXPECT_FALSE(shield->process_day(current_date, 1));
}

// Two sections of 28 split by latitude, the four best of each entering in the second round; the
// expected places put the section leaders first, the southern one when they are equal.
class EnglandTrophyTest : public EnglandCupsTest, public testing::WithParamInterface<bool> {};

TEST_P(EnglandTrophyTest, TheTrophySplitsNorthAndSouth) {
  new_england_game(GetParam());
  ENG_AUTO_CUP* trophy = cup<ENG_AUTO_CUP>(ENGLISH_AUTOGLASS_TROPHY);
  ASSERT_NE(trophy, nullptr);
  auto* south = cup_cast(trophy->get_stage(0));
  ASSERT_NE(south, nullptr);
  ASSERT_EQ(trophy->team_count, 28);
  ASSERT_EQ(south->team_count, 28);
  const auto latitude = [](const CLUB* club) {
    return club->stadium && club->stadium->city ? club->stadium->city->coord1 : 0.0;
  };
  double southmost_north = 1e9, northmost_south = -1e9;
  std::set<CLUB*> clubs;
  for (int i = 0; i < 28; ++i) {
    southmost_north = std::min(southmost_north, latitude(trophy->entries[i].club));
    northmost_south = std::max(northmost_south, latitude(south->entries[i].club));
    clubs.insert(trophy->entries[i].club);
    clubs.insert(south->entries[i].club);
  }
  EXPECT_EQ(clubs.size(), 56u);
  EXPECT_GE(southmost_north, northmost_south);
  EXPECT_EQ(int{trophy->rounds[1].first_entering}, 24);
  for (const CUP* section : {static_cast<const CUP*>(trophy), static_cast<const CUP*>(south)})
    for (int i = 0; i < 24; ++i) EXPECT_LE(section->entries[i].club->reputation, section->entries[24].club->reputation);
  EXPECT_EQ(trophy->stage_code, 1053);
  EXPECT_EQ(south->stage_code, 1054);
  // Equal leaders: the southern first.
  CLUB* north_leader = trophy->entries[27].club;
  CLUB* south_leader = south->entries[27].club;
  for (const int north_reputation : {south_leader->reputation + 1, int{south_leader->reputation}}) {
    north_leader->reputation = static_cast<int16_t>(north_reputation);
    trophy->rank_teams();
    const bool north_first = north_reputation > south_leader->reputation;
    EXPECT_EQ(trophy->stats->find_club(north_leader)->final_position, north_first ? 1 : 2);
    EXPECT_EQ(trophy->stats->find_club(south_leader)->final_position, north_first ? 2 : 1);
  }
  EXPECT_TRUE(test::take_message_boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheExtraLeagues, EnglandTrophyTest, testing::Bool());

}  // namespace
