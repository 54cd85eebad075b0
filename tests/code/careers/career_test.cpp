// Careers: spells closed by moves and season ends, the career table built from them (the fee of a
// move without a match, gap seasons, a loan and its return merged), the figures read from it,
// a temporary player without a career, and the history file the game hands out to a pass.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "code/comp/key_nation.h"
#include "code/database/game_services.h"
#include "code/screens/setup/league_selection.h"
#include "code/transfers/market_services.h"
#include "framework/byte_list.h"
#include "framework/file_llist.h"
#include "tests/code/careers/stats_world.h"

namespace {

class CareerTest : public test::StatsWorld {
 protected:
  // The season rows (scope 1 of each spell) of the person's career table, newest first.
  std::vector<HISTORY_ROW> spells(const STAFF& person) {
    const std::vector<HISTORY_ROW> table = stats_->get_history(&person);
    EXPECT_EQ(table.size() % STAT_SCOPES, 0u);
    std::vector<HISTORY_ROW> heads;
    for (size_t i = 0; i < table.size(); i += STAT_SCOPES) heads.push_back(table[i]);
    return heads;
  }

  // The Senior Club row of the spell.
  const HISTORY_ROW& senior(const std::vector<HISTORY_ROW>& table, size_t spell) {
    return table[spell * STAT_SCOPES + SCOPE_SENIOR_CLUB - 1];
  }

  void move(STAFF& person, int32_t fee, int to, bool free = false) {
    ASSERT_EQ(stats_->close_club_spell(&person, fee, false, free, world_.club(to).id, false), 1);
    person.club = &world_.club(to);
    person.club_joined = current_date;
  }

  void set_year(int year) { current_date = DATE::from_day_month_year(1, 9, year); }

  // His appearances for the club added up over the Senior Club rows of his career table.
  int table_appearances(const STAFF& person, const CLUB& club) {
    int sum = 0;
    const std::vector<HISTORY_ROW> table = stats_->get_history(&person);
    for (size_t i = SCOPE_SENIOR_CLUB - 1; i < table.size(); i += STAT_SCOPES)
      if (table[i].club_id == club.id) sum += table[i].stats.appearances;
    return sum;
  }

  // His League appearances at the club read from his chain in the file.
  int chain_league_appearances(const STAFF& person, const CLUB& club) {
    const PLAYER_STATS& store = *stats_;
    const PLAYER_STATS_INDEX* entry = store.index_of(person.player);
    std::unique_ptr<BYTE_LIST> nodes(stats_->history_file().get_nodes(entry->chain_first, entry->chain_last));
    int sum = 0;
    for (BYTE_LIST_NODE* node = nodes ? nodes->head : nullptr; node; node = node->next) {
      HISTORY_ROW row;
      std::memcpy(&row, node->data, sizeof row);
      if (history_scope(row) == SCOPE_LEAGUE && row.club_id == club.id) sum += row.stats.appearances;
    }
    return sum;
  }
};

TEST_F(CareerTest, AMoveForAFeeWithoutAMatchShowsTheNewSpellWithItsFee) {
  STAFF& p = player(1, 0);
  p.club_joined = DATE::from_day_month_year(1, 6, 1999);
  move(p, 500, 2);
  const std::vector<HISTORY_ROW> heads = spells(p);
  ASSERT_EQ(heads.size(), 2u);
  EXPECT_EQ(test::copy_of(heads[0].club_id), world_.club(2).id);
  EXPECT_EQ(test::copy_of(heads[0].fee), 500) << "how he came to the club";
  EXPECT_EQ(test::copy_of(heads[1].club_id), world_.club(0).id);
  EXPECT_EQ(test::copy_of(heads[1].fee), -1);
  EXPECT_EQ(stats_->years_since_club(&p, &world_.club(0)), 0) << "he left this season";
  EXPECT_EQ(stats_->years_since_club(&p, &world_.club(2)), 0);
  EXPECT_EQ(stats_->years_since_club(&p, &world_.club(3)), -1);
}

TEST_F(CareerTest, GapSeasonsBetweenSpellsAreDroppedAgain) {
  STAFF& p = player(1, 0);
  for (int year : {1996, 1999}) {
    set_year(year);
    play(p);
    ASSERT_EQ(stats_->close_club_spell(&p, -1, false, false, -1, false), 1);
  }
  set_year(2001);
  const std::vector<HISTORY_ROW> heads = spells(p);
  ASSERT_EQ(heads.size(), 3u);
  EXPECT_EQ(test::copy_of(heads[0].season), 2001);
  EXPECT_EQ(test::copy_of(heads[1].season), 1999);
  EXPECT_EQ(test::copy_of(heads[2].season), 1996);
  EXPECT_EQ(stats_->get_club_appearances(&p, &world_.club(0)), 2);
  EXPECT_EQ(stats_->years_since_club(&p, &world_.club(0)), 0);
  p.club = &world_.club(1);
  EXPECT_EQ(stats_->years_since_club(&p, &world_.club(0)), 2) << "his last season there was 1999";
}

TEST_F(CareerTest, ALoanAndTheReturnFromItMergeIntoOneSpell) {
  STAFF& p = player(1, 0);
  p.club_joined = DATE::from_day_month_year(1, 6, 1998);
  play(p);
  play(p);
  move(p, -1, 2, true);  // out on loan
  play(p);
  move(p, -1, 0, true);  // back
  play(p);
  const std::vector<HISTORY_ROW> table = stats_->get_history(&p);
  const std::vector<HISTORY_ROW> heads = spells(p);
  ASSERT_EQ(heads.size(), 2u);
  EXPECT_EQ(test::copy_of(heads[0].club_id), world_.club(2).id);
  EXPECT_EQ(test::copy_of(heads[1].club_id), world_.club(0).id);
  EXPECT_EQ(senior(table, 1).stats.appearances, 3) << "before the loan and after it";
  EXPECT_EQ(senior(table, 0).stats.appearances, 1);
  EXPECT_EQ(stats_->get_club_appearances(&p, &world_.club(0)), 3);
  EXPECT_EQ(stats_->get_career_goals(&p), 0);
}

// The appearances for a club, which the daily questions read from what is kept of the chain in
// memory, agree with the career table after every step of a career: loans and returns merged, moves
// within a season, gap seasons, a save loaded back over later steps, a player replaced; and a move's
// league counter starts from the League rows of his chain at the club he joins.
TEST_F(CareerTest, AClubsAppearancesAgreeWithTheCareerTableAfterEveryStep) {
  enum class STEP { play, move, loan, season_end, year, save, load, remove };
  struct CASE {
    const char* what;
    STEP step;
    int value;  // matches played, the club moved to, or the year
    int32_t fee = -1;
  };
  const CASE cases[] = {
      {"two matches at home", STEP::play, 2},
      {"out on loan", STEP::loan, 2},
      {"a match on loan", STEP::play, 1},
      {"back from the loan", STEP::loan, 0},
      {"a match back home", STEP::play, 1},
      {"the season ends", STEP::season_end, 0},
      {"a new season", STEP::year, 2002},
      {"three matches", STEP::play, 3},
      {"sold", STEP::move, 1, 500},
      {"two matches for the buyer", STEP::play, 2},
      {"back home in the same season", STEP::move, 0},
      {"a match back home", STEP::play, 1},
      {"saved", STEP::save, 0},
      {"seasons later", STEP::year, 2005},
      {"two matches", STEP::play, 2},
      {"the season ends", STEP::season_end, 0},
      {"exchanged", STEP::move, 3, 0},
      {"a match", STEP::play, 1},
      {"the save loaded", STEP::load, 0},
      {"a match after the load", STEP::play, 1},
      {"to the buyer again", STEP::move, 1, 200},
      {"back for nothing", STEP::move, 0},
      {"replaced", STEP::remove, 0},
      {"two matches", STEP::play, 2},
      {"sold once more", STEP::move, 2, 900},
      {"a new season", STEP::year, 2007},
      {"home again for nothing", STEP::move, 0},
      {"two matches at home", STEP::play, 2},
      {"sold", STEP::move, 1, 500},
      {"a match for the buyer", STEP::play, 1},
      {"his spell there closed", STEP::season_end, 0},
      // The move back for a fee keeps the new spell apart, while its Senior Club row, whose spell
      // before was closed without one, goes into the older spell's as well.
      {"bought back in the same season", STEP::move, 0, 300},
      {"a match back home", STEP::play, 1},
  };
  STAFF& p = player(1, 0);
  p.club_joined = DATE::from_day_month_year(1, 6, 2000);
  set_year(2001);
  const std::string archive = working_.file("career.sav");
  int counted = 0;
  for (const CASE& c : cases) {
    switch (c.step) {
      case STEP::play:
        for (int m = 0; m < c.value; ++m) play(p);
        break;
      case STEP::move:
        move(p, c.fee, c.value);
        EXPECT_EQ(stats_->get_career_counter(p.player, 1), chain_league_appearances(p, *p.club)) << c.what;
        break;
      case STEP::loan: move(p, -1, c.value, true); break;
      case STEP::season_end: ASSERT_EQ(stats_->close_club_spell(&p, -1, false, false, -1, false), 1); break;
      case STEP::year: set_year(c.value); break;
      case STEP::save: ASSERT_EQ(stats_->save_to_disk(archive.c_str()), 1); break;
      case STEP::load:
        ASSERT_EQ(stats_->load_from_disk(archive.c_str()), 1);
        p.club = &world_.club(0);
        break;
      case STEP::remove: ASSERT_TRUE(stats_->remove_player(p.player)); break;
    }
    for (int club = 0; club < 4; ++club) {
      const int expected = table_appearances(p, world_.club(club));
      EXPECT_EQ(stats_->get_club_appearances(&p, &world_.club(club)), expected) << c.what << ", club " << club;
      counted += expected;
    }
  }
  EXPECT_GT(counted, 0);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(CareerTest, ATemporaryPlayerHasNoCareer) {
  // A record beyond the staff table, as the temporary players have.
  PLAYER playing{};
  playing.id = db_player_count;
  STAFF temporary{};
  temporary.id = db_staff_count;
  temporary.player = &playing;
  temporary.club = &world_.club(0);
  EXPECT_TRUE(stats_->get_history(&temporary).empty());
  EXPECT_EQ(stats_->years_since_club(&temporary, &world_.club(0)), -1);
  EXPECT_EQ(stats_->get_club_appearances(&temporary, &world_.club(0)), 0);
  EXPECT_TRUE(test::take_message_boxes().empty());
  EXPECT_TRUE(stats_->get_history(nullptr).empty());
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

TEST_F(CareerTest, AGroupsSeasonEndClosesItsPlayersSpellsAndTheChainsSurviveASave) {
  STAFF& p = player(1, 0);
  play(p);
  ASSERT_EQ(stats_->close_club_spell(&p, -1, false, false, -1, false), 1);
  EXPECT_EQ(appearances(p, SCOPE_SENIOR_CLUB), 0) << "the current spell starts again";
  const std::string archive = working_.file("careers.sav");
  ASSERT_EQ(stats_->save_to_disk(archive.c_str()), 1);
  stats_ = std::make_unique<PLAYER_STATS>();
  ASSERT_EQ(stats_->load_from_disk(archive.c_str()), 1);
  EXPECT_EQ(stats_->get_club_appearances(&p, &world_.club(0)), 1);
  EXPECT_EQ(stats_->close_season(KEY_NATION_COUNT), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

// The game hands out the store's history file, so that a pass which may move many players keeps
// one handle on it: spells closed inside such a scope read back as separate calls write them, and
// the file is let go when the scope ends (a handle still held would write a later spell into the
// removed file). No file is offered once the store is gone.
TEST_F(CareerTest, TheHandedOutHistoryFileTakesAPassesMovesAndIsLetGoAfterIt) {
  const int8_t saved_real_players = use_real_players;
  use_real_players = 0;  // the small world has no past seasons to import
  ASSERT_TRUE(player_stats_create(nullptr));
  use_real_players = saved_real_players;
  PLAYER_STATS& store = *player_stats_data;
  ASSERT_EQ(staff_career_histories(), &store.history_file());
  STAFF* movers[] = {&player(1, 0), &player(2, 0), &player(3, 1)};
  {
    const FILE_LLIST::KEEP_OPEN pass(staff_career_histories());
    for (STAFF* p : movers) {
      market_services.close_club_spell(p, 250, false, false, world_.club(2).id, false);
      p->club = &world_.club(2);
      market_services.close_club_spell(p, -1, false, true, world_.club(3).id, false);
      p->club = &world_.club(3);
    }
  }
  for (STAFF* p : movers) EXPECT_EQ(store.get_history(p).size(), 3u * STAT_SCOPES) << p->id;
  ASSERT_EQ(std::remove(store.history_file().path()), 0);
  STAFF& later = player(4, 0);
  market_services.close_club_spell(&later, 100, false, false, world_.club(2).id, false);
  EXPECT_EQ(store.get_history(&later).size(), 2u * STAT_SCOPES) << "written into a file of its own";
  player_stats_free();
  EXPECT_EQ(staff_career_histories(), nullptr);
}

}  // namespace
