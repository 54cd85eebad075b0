// Brazil's national divisions piece by piece on the small world: the three a new game builds, the
// play-off of the top four, the third division's seeding and expected places, and the season
// change's cup list, third-division refresh and state exchange with their awkward cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/cup.h"
#include "code/comp/nations/brazil/brazil.h"
#include "code/comp/nations/brazil/brazil_cups.h"
#include "code/comp/nations/brazil/brazil_nat.h"
#include "code/database/club_staff.h"
#include "tests/code/comp/nations/nation_results.h"
#include "tests/code/comp/nations/nation_world.h"
#include "tests/support/test_env.h"

namespace {

using namespace named_index;

class BrazilNatTest : public test::NationWorldTest {
 protected:
  void SetUp() override {
    test::NationWorldTest::SetUp();
    new_nation_game("Brazil", false);
  }
  static BRA_NAT_FIRST* first() { return dynamic_cast<BRA_NAT_FIRST*>(league_of(BRAZILIAN_NATIONAL_FIRST_DIVISION)); }
  static BRA_NAT_SECOND* second() {
    return dynamic_cast<BRA_NAT_SECOND*>(league_of(BRAZILIAN_NATIONAL_SECOND_DIVISION));
  }
  static BRA_NAT_THIRD* third() { return dynamic_cast<BRA_NAT_THIRD*>(league_of(BRAZILIAN_NATIONAL_THIRD_DIVISION)); }
  static LEAGUE* state(int s) { return league_of(*BRA_STATES[s].key); }
  static int state_row(const char* class_name) {
    for (int s = 0; s < BRA_STATE_COUNT; ++s)
      if (std::string(BRA_STATES[s].class_name) == class_name) return s;
    return -1;
  }
  static int linked_to(const CLUB_COMP* record) {
    int n = 0;
    for (int32_t i = 0; i < db_club_count; ++i) n += db_clubs[i].regional_division == record ? 1 : 0;
    return n;
  }
  static bool brazilian_no_division(const CLUB& club) {
    return club.nation && club.nation->id == BRAZIL && !club.division && !club_is_national_side(&club);
  }
};

TEST_F(BrazilNatTest, ANewGameBuildsTheThreeDivisionsFromAugustToDecember) {
  EXPECT_TRUE(test::take_message_boxes().empty());
  for (LEAGUE* division : {static_cast<LEAGUE*>(first()), static_cast<LEAGUE*>(second())}) {
    ASSERT_NE(division, nullptr);
    EXPECT_EQ(division->team_count, 28);
    EXPECT_EQ(division->match_days, 27);
    EXPECT_EQ(division->meetings, 1);
    EXPECT_EQ(division->promoted_places, 4);
    EXPECT_EQ(division->relegated_places, 4);
    for (int i = 0; i < 28; ++i) EXPECT_EQ(division->table[i].club->division, division->comp_record);
    EXPECT_EQ(division->schedule_date(0).month(), NATION_AUG);
    EXPECT_EQ(division->schedule_date(26).month(), NATION_DEC);
    EXPECT_EQ(division->schedule_date(26).year, division->season);
  }
  EXPECT_EQ(first()->league_flags, LEAGUE_QUALIFY_B);
  EXPECT_EQ(second()->league_flags, LEAGUE_PROMOTION);
  // The third: eight groups of seven, 56 distinct clubs of the division, named Group A to H.
  BRA_NAT_THIRD* t = third();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->last_stage, BRA_NAT_THIRD::LAST_GROUP);
  std::set<const CLUB*> clubs;
  int16_t code = 1055;
  for (LEAGUE* group : t->groups()) {
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->team_count, 7);
    EXPECT_EQ(group->match_days, 14);
    EXPECT_EQ(group->stage_code, code++);
    EXPECT_EQ(group->relegated_places, 2);
    for (int i = 0; i < 7; ++i) {
      ASSERT_NE(group->table[i].club, nullptr);
      EXPECT_EQ(group->table[i].club->division, t->comp_record);
      clubs.insert(group->table[i].club);
    }
  }
  EXPECT_EQ(clubs.size(), 56u);
}

// The semi-finals are 1st v 4th and 2nd v 3rd over two legs four days apart, the lower-placed
// club at home first; the fifth is never in. The winner is champion (fate 5), the others safe.
TEST_F(BrazilNatTest, ThePlayOffPairsFirstWithFourthAndSecondWithThird) {
  for (BRA_NAT_SECOND* division : {static_cast<BRA_NAT_SECOND*>(first()), second()}) {
    SCOPED_TRACE(division->comp_record->name);
    division->season_done = 1;
    division->next_stage();
    ASSERT_EQ(division->last_stage, 0);
    CUP* playoff = cup_cast(division->get_stage(0));
    ASSERT_NE(playoff, nullptr);
    ASSERT_EQ(playoff->team_count, 4);
    const int places[4] = {1, 4, 2, 3};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(playoff->entries[k].club, division->table[places[k] - 1].club);
    EXPECT_FALSE(playoff->has_team(division->table[4].club));
    EXPECT_EQ(test::copy_of(playoff->rounds[0].round_code), 130);
    EXPECT_EQ(playoff->rounds[0].leg_gap, 4);
    EXPECT_EQ(playoff->rounds[1].winner_prize, division == first() ? 1000000 : 500000);
    const std::vector<FIXTURE> legs =
        test::fixtures_of(*division, 0, DATE::from_day_month_year(1, NATION_DEC, division->season),
                          DATE::from_day_month_year(31, NATION_DEC, division->season));
    const auto first_leg = std::find_if(legs.begin(), legs.end(), [&](const FIXTURE& f) {
      return f.round_code == 133 && (f.home == division->table[0].club || f.away == division->table[0].club);
    });
    ASSERT_NE(first_leg, legs.end());
    EXPECT_EQ(first_leg->home, division->table[3].club);
    EXPECT_EQ(first_leg->away, division->table[0].club);
    CLUB* winner = division->table[2].club;
    division->record_fate(winner, CUP_FATE_WINNER, 0, nullptr, nullptr, nullptr);
    EXPECT_EQ(division->find_row(winner)->fate, FATE_CHAMPIONS);
  }
  first()->record_fate(first()->table[0].club, CUP_FATE_RUNNER_UP, 0, nullptr, nullptr, nullptr);
  EXPECT_EQ(first()->table[0].fate, FATE_SAFE);
  test::take_message_boxes();
}

// The sixteen of the second round by points alone: on equal points the earlier group goes first,
// and a winner before the runner-up of its own group.
TEST_F(BrazilNatTest, TheSecondRoundSeedsByPointsKeepingGroupOrderOnEqualPoints) {
  struct ROW {
    int group, row;
  };
  struct CASE {
    const char* name;
    int winner[8], runner_up[8], winner_goals[8];
    std::vector<ROW> ranking;  // best first
  };
  const std::vector<CASE> cases = {
      {"level winners keep group order",
       {12, 12, 12, 12, 12, 12, 12, 12},
       {6, 6, 6, 6, 6, 6, 6, 6},
       {},
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0},
        {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}},
      {"a runner-up level with its winner follows it",
       {9, 12, 9, 9, 9, 9, 9, 9},
       {3, 12, 3, 3, 3, 3, 3, 3},
       {0, 5, 0, 0, 0, 0, 0, 0},
       {{1, 0}, {1, 1}, {0, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0},
        {7, 0}, {0, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}},
      {"points before group order",
       {10, 11, 12, 13, 14, 15, 16, 17},
       {1, 2, 3, 4, 5, 6, 7, 8},
       {},
       {{7, 0}, {6, 0}, {5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0},
        {7, 1}, {6, 1}, {5, 1}, {4, 1}, {3, 1}, {2, 1}, {1, 1}, {0, 1}}},
  };
  const int positions[16] = {0, 2, 4, 6, 8, 10, 12, 14, 15, 13, 11, 9, 7, 5, 3, 1};
  std::vector<LEAGUE*> groups = third()->groups();
  ASSERT_EQ(groups.size(), 8u);
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::vector<CLUB*>> clubs;
    for (int g = 0; g < 8; ++g) {
      LEAGUE_TABLE_ROW* rows = groups[static_cast<size_t>(g)]->table;
      for (int i = 0; i < 7; ++i) rows[i].total = TABLE_BLOCK{};
      rows[0].total.points = static_cast<int16_t>(c.winner[g]);
      rows[0].total.goals_for = static_cast<int16_t>(c.winner_goals[g]);
      rows[1].total.points = static_cast<int16_t>(c.runner_up[g]);
      clubs.push_back({rows[0].club, rows[1].club});
    }
    const std::vector<CLUB*> entries = third()->second_round_entries();
    ASSERT_EQ(entries.size(), 16u);
    for (size_t k = 0; k < c.ranking.size(); ++k) {
      const ROW& r = c.ranking[k];
      EXPECT_EQ(entries[static_cast<size_t>(positions[k])], clubs[static_cast<size_t>(r.group)][static_cast<size_t>(r.row)])
          << "seed " << k + 1;
    }
  }
}

// Expected places by reputation: 1, 2, 3, 3, 5, 5, 7, 7, then 9 for eight clubs and 16 (not 17),
// 24, 32, 40 and 48 for each eight after.
TEST_F(BrazilNatTest, ExpectedPlacesJumpFromNineToSixteen) {
  std::vector<CLUB*> clubs;
  for (LEAGUE* group : third()->groups())
    for (int i = 0; i < group->team_count; ++i) clubs.push_back(group->table[i].club);
  ASSERT_EQ(clubs.size(), 56u);
  // The reputations rise through the groups: the last club is the most reputed.
  for (size_t n = 0; n < clubs.size(); ++n) clubs[n]->reputation = static_cast<int16_t>(100 + n);
  third()->rank_teams();
  const struct {
    int by_reputation;  // 0 the most reputed
    int place;
  } cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 3}, {4, 5}, {7, 7}, {8, 9}, {15, 9}, {16, 16}, {23, 16}, {24, 24}, {47, 40}, {48, 48}, {55, 48}};
  COMP_STATS* store = third()->stats;
  for (const auto& c : cases) {
    const CLUB* club = clubs[clubs.size() - 1 - static_cast<size_t>(c.by_reputation)];
    ASSERT_NE(store->find_club(club), nullptr);
    EXPECT_EQ(store->find_club(club)->final_position, c.place) << c.by_reputation;
  }
}

// Promoted from a third-round group, a club is marked promoted in its first-round group, where
// the season change looks, and not in the third-round table.
TEST_F(BrazilNatTest, AThirdRoundPromotionIsMarkedInTheFirstRoundGroup) {
  LEAGUE* group_d = third()->groups()[3];
  CLUB* club = group_d->table[4].club;
  EXPECT_EQ(third()->record_fate(club, FATE_PROMOTED, BRA_NAT_THIRD::THIRD_ROUND_B, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(group_d->table[4].fate, FATE_PROMOTED);
  EXPECT_EQ(third()->record_fate(club, FATE_SAFE, BRA_NAT_THIRD::THIRD_ROUND_B, nullptr, nullptr, nullptr), -1);
}

// Short of 56 clubs the third division is not built: its box, and no group with an empty place.
TEST_F(BrazilNatTest, AThirdDivisionShortOfFiftySixIsNotBuilt) {
  CLUB* leaving = third()->table[0].club;
  leaving->division = nullptr;
  test::take_message_boxes();
  BRA_NAT_THIRD short_division(current_date.year, record_of(BRAZILIAN_NATIONAL_THIRD_DIVISION));
  const std::vector<std::string> boxes = test::take_message_boxes();
  EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                          [](const std::string& box) { return box.find("bra_nat_third.cpp") != std::string::npos; }));
  EXPECT_EQ(short_division.table, nullptr);
  EXPECT_EQ(short_division.last_stage, -1);
  leaving->division = record_of(BRAZILIAN_NATIONAL_THIRD_DIVISION);
}

// The cup's list: 71 distinct clubs from the last position down, never the four excluded clubs,
// even where they lead their state; a state whose table the exclusions empty leaves a gap that
// further state clubs fill, and nothing the list held before stays in it.
TEST_F(BrazilNatTest, TheCupListLeavesOutTheExcludedClubsAndFillsEveryPosition) {
  BRA_CUP* cup = dynamic_cast<BRA_CUP*>(comp_table_get(BRAZILIAN_CUP));
  COMP* champions_cup = comp_table_get(BRAZILIAN_CHAMPIONS_CUP);
  ASSERT_NE(cup, nullptr);
  LEAGUE* sao_paulo = state(state_row("bra_reg_sp"));
  LEAGUE* rio = state(state_row("bra_reg_rio"));
  LEAGUE* north = state(state_row("bra_reg_north"));
  // The first division's champion and runner-up lead the North (cut to those two rows), the cup's
  // winner leads Sao Paulo and the champions cup's winner Rio.
  CLUB* excluded[4] = {north->table[0].club, north->table[1].club, sao_paulo->table[0].club, rio->table[0].club};
  ASSERT_TRUE(comp_history_add(first(), excluded[0], excluded[1], nullptr, nullptr));
  ASSERT_TRUE(comp_history_add(cup, excluded[2], nullptr, nullptr, nullptr));
  ASSERT_TRUE(comp_history_add(champions_cup, excluded[3], nullptr, nullptr, nullptr));
  const int16_t north_clubs = north->team_count;
  north->team_count = 2;
  // What the list held before: one foreign club everywhere.
  CLUB* stale = nullptr;
  for (int32_t i = 0; i < db_club_count && !stale; ++i)
    if (db_clubs[i].nation && db_clubs[i].nation->id != BRAZIL && !club_is_national_side(&db_clubs[i])) stale = &db_clubs[i];
  for (int e = 0; e < BRA_CUP::ENTRIES; ++e) cup->club_entries[e].club = stale;
  ASSERT_TRUE(first()->fill_cup_entries());
  north->team_count = north_clubs;
  std::set<const CLUB*> entered;
  for (int e = 0; e < BRA_CUP::ENTRIES; ++e) {
    const CLUB* club = cup->club_entries[e].club;
    ASSERT_NE(club, nullptr) << e;
    EXPECT_NE(club, stale) << e;
    EXPECT_EQ(std::count(excluded, excluded + 4, club), 0) << e;
    EXPECT_GE(bra_state_of(*club), 0) << e;
    entered.insert(club);
  }
  EXPECT_EQ(entered.size(), 71u);
  // Sao Paulo and Rio give their best club that may enter, to the last two positions.
  EXPECT_EQ(cup->club_entries[70].club, sao_paulo->table[1].club);
  EXPECT_EQ(cup->club_entries[69].club, rio->table[1].club);
  // The first division's clubs from third place follow the twelve states' best.
  EXPECT_EQ(cup->club_entries[70 - 12].club, first()->table[2].club);
  EXPECT_EQ(bra_extra_list_fits(*cup, BRA_CUP::ENTRIES, false), true);
}

// With 15 Brazilian clubs of no division nobody moves and the third keeps its 56; with 16 they
// take the relegated clubs' places, and the relegated leave the league system.
TEST_F(BrazilNatTest, TheThirdDivisionKeepsFiftySixWhateverTheCandidates) {
  for (const size_t candidates : {size_t{15}, size_t{16}}) {
    SCOPED_TRACE(candidates);
    if (candidates > 15) {
      free_game(1);
      new_nation_game("Brazil", false);
    }
    // Taken after each load: a new game loads the database again, into new tables.
    CLUB_COMP* third_record = record_of(BRAZILIAN_NATIONAL_THIRD_DIVISION);
    CLUB_COMP* elsewhere = record_of(BRAZILIAN_CUP);
    std::vector<CLUB*> free_clubs;
    for (int32_t i = 0; i < db_club_count; ++i)
      if (brazilian_no_division(db_clubs[i])) free_clubs.push_back(&db_clubs[i]);
    ASSERT_GE(free_clubs.size(), candidates);
    for (size_t k = candidates; k < free_clubs.size(); ++k) free_clubs[k]->division = elsewhere;
    std::vector<CLUB*> relegated;
    for (LEAGUE* group : third()->groups())
      for (int i = 5; i < 7; ++i) {
        group->table[i].fate = FATE_RELEGATED;
        relegated.push_back(group->table[i].club);
      }
    first()->refresh_third_division();
    EXPECT_EQ(clubs_in(third_record), 56);
    const bool moved = candidates >= 16;
    for (CLUB* club : relegated) EXPECT_EQ(club->division, moved ? nullptr : third_record) << club->name;
    int newcomers = 0;
    for (size_t k = 0; k < candidates; ++k) newcomers += free_clubs[k]->division == third_record ? 1 : 0;
    EXPECT_EQ(newcomers, moved ? 16 : 0);
    test::take_message_boxes();
  }
}

// Each state takes up to its relegation count from its lower division and sends down as many of
// its last clubs as came up: Parana, whose lower division has one club left, sends down one.
TEST_F(BrazilNatTest, EachStateExchangesAsManyClubsAsItsLowerDivisionSendsUp) {
  const int parana = state_row("bra_reg_parana");
  CLUB_COMP* parana_lower = record_of(BRAZILIAN_PARANA_LOWER_DIVISION);
  ASSERT_EQ(state(parana)->relegated_places, 4);
  ASSERT_EQ(linked_to(parana_lower), 4);
  int kept = 0;
  for (int32_t i = 0; i < db_club_count; ++i)
    if (db_clubs[i].regional_division == parana_lower && kept++ > 0) db_clubs[i].regional_division = nullptr;
  std::vector<CLUB*> last_rows;
  for (int s = 0; s < BRA_STATE_COUNT; ++s) last_rows.push_back(state(s)->table[state(s)->team_count - 1].club);
  first()->exchange_regional_clubs();
  EXPECT_TRUE(first()->check_counts());
  EXPECT_TRUE(test::take_message_boxes().empty());
  for (int s = 0; s < BRA_STATE_COUNT; ++s) {
    LEAGUE* league = state(s);
    EXPECT_EQ(linked_to(league->comp_record), league->team_count) << BRA_STATES[s].class_name;
    EXPECT_NE(last_rows[static_cast<size_t>(s)]->regional_division, league->comp_record) << BRA_STATES[s].class_name;
  }
  // Parana's second-last club stays: only one came up.
  LEAGUE* league = state(parana);
  EXPECT_EQ(league->table[league->team_count - 2].club->regional_division, league->comp_record);
  EXPECT_EQ(linked_to(parana_lower), 1);
}

}  // namespace
