// Careers: spells closed by moves and season ends, the career table built from them (the fee of a
// move without a match, gap seasons, a loan and its return merged), the figures read from it, and
// a temporary player without a career.
#include <gtest/gtest.h>

#include <vector>

#include "code/comp/key_nation.h"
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

}  // namespace
