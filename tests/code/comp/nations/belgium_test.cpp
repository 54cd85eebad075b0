// Belgium's competitions piece by piece on the small world: what a new game builds, the periods by
// round, the period winners and the play-off places made up from the table, the groups' sixteen
// each, the last stages of the third division, the exchange with the fourth divisions, the super
// cup's clubs, refused working files and the fate texts as language keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/cup.h"
#include "code/comp/fixture.h"
#include "code/comp/league_stage.h"
#include "code/comp/nations/belgium/belgium.h"
#include "code/comp/nations/belgium/belgium_cups.h"
#include "code/comp/nations/belgium/belgium_texts.h"
#include "code/comp/nations/nation_calendar.h"
#include "tests/code/comp/nations/language_keys.h"
#include "tests/code/comp/nations/nation_results.h"
#include "tests/code/comp/nations/nation_world.h"
#include "tests/support/test_env.h"

namespace {

using namespace named_index;
using test::empty_record;
using test::fixtures_of;
using test::played;

class BelgiumTest : public test::NationWorldTest {
 protected:
  void new_belgian_game() { new_nation_game("Belgium", false); }
  static BEL_FIRST* first() { return dynamic_cast<BEL_FIRST*>(division(BELGIAN_FIRST_DIVISION)); }
  static BEL_SECOND* second() { return dynamic_cast<BEL_SECOND*>(division(BELGIAN_SECOND_DIVISION)); }
  static BEL_THIRD* third() { return dynamic_cast<BEL_THIRD*>(division(BELGIAN_THIRD_DIVISION)); }
  static BEL_FA_CUP* cup() { return dynamic_cast<BEL_FA_CUP*>(comp_table_get(BELGIAN_CUP)); }
  static BEL_SUPER* super_cup() { return dynamic_cast<BEL_SUPER*>(comp_table_get(BELGIAN_SUPER_CUP)); }
  static LEAGUE* stage(COMP* comp, int index) { return league_cast(comp->get_stage(index)); }
  static int clubs_linked(const CLUB_COMP* division, int32_t link) {
    int n = 0;
    for (int32_t i = 0; i < db_club_count; ++i)
      n += db_clubs[i].division == division && db_clubs[i].regional_division == record_of(link) ? 1 : 0;
    return n;
  }
  static bool box_names(const std::vector<std::string>& boxes, const char* where) {
    return std::any_of(boxes.begin(), boxes.end(),
                       [where](const std::string& box) { return box.find(where) != std::string::npos; });
  }
  // A main-league fixture of the division, played 2-1, with its round index set.
  static FIXTURE league_result(LEAGUE& league, int round) {
    const DATE from = DATE::from_day_month_year(1, NATION_AUG, league.season);
    const DATE to = DATE::from_day_month_year(31, NATION_DEC, league.season);
    std::vector<FIXTURE> fixtures = fixtures_of(league, COMP_MAIN_OBJECT, from, to);
    EXPECT_FALSE(fixtures.empty());
    FIXTURE f = played(fixtures.empty() ? FIXTURE{} : fixtures[0], 2, 1);
    f.round_index = static_cast<int16_t>(round);
    return f;
  }
};

TEST_F(BelgiumTest, ANewGameBuildsThreeDivisionsAndTwoCups) {
  new_belgian_game();
  EXPECT_TRUE(test::take_message_boxes().empty());
  ASSERT_NE(first(), nullptr);
  ASSERT_NE(second(), nullptr);
  ASSERT_NE(third(), nullptr);
  // The third division runs under its own record, group A the league itself and group B stage 0.
  EXPECT_EQ(league_of(BELGIAN_THIRD_DIVISION), third());
  EXPECT_EQ(first()->comp_below, BELGIAN_SECOND_DIVISION);
  EXPECT_EQ(second()->comp_below, BELGIAN_THIRD_DIVISION);
  EXPECT_EQ(first()->match_days, 34);
  EXPECT_EQ(second()->match_days, 34);
  EXPECT_EQ(third()->match_days, 30);
  EXPECT_EQ(first()->prize_pool, 3420000);
  EXPECT_EQ(second()->prize_pool, 1710000);
  LEAGUE* group_b = third()->group(1);
  ASSERT_NE(group_b, nullptr);
  EXPECT_EQ(third()->last_stage, BEL_THIRD::GROUP_B);
  EXPECT_EQ(group_b->stage_code, BEL_THIRD::GROUP_B_CODE);
  EXPECT_EQ(group_b->match_days, 30);
  for (LEAGUE* group : {static_cast<LEAGUE*>(third()), group_b}) {
    ASSERT_EQ(group->team_count, 16);
    const int32_t link = group == group_b ? BELGIAN_THIRD_DIVISION_B : BELGIAN_THIRD_DIVISION_A;
    for (int i = 0; i < 16; ++i) EXPECT_EQ(group->table[i].club->regional_division, record_of(link));
  }
  CLUB** listed = nullptr;
  int16_t count = 0;
  third()->get_clubs(&listed, &count);
  EXPECT_EQ(count, 32);
  EXPECT_EQ(listed[16], group_b->table[0].club);
  std::free(listed);
  // The cup: 44 fourth-division clubs, then the divisions from the third up, seeded by division.
  BEL_FA_CUP* fa = cup();
  ASSERT_NE(fa, nullptr);
  ASSERT_EQ(fa->team_count, 112);
  const struct {
    int from, to;
    int8_t seed;
  } blocks[] = {{0, 44, 3}, {44, 76, 2}, {76, 94, 1}, {94, 112, 0}};
  for (const auto& b : blocks)
    for (int i = b.from; i < b.to; ++i) EXPECT_EQ(fa->entries[i].seed, b.seed) << i;
  EXPECT_EQ(fa->entries[94].club->division, record_of(BELGIAN_FIRST_DIVISION));
  EXPECT_EQ(fa->meetings, 8);
  EXPECT_EQ(fa->prize_pool, 800000);
  ASSERT_NE(super_cup(), nullptr);
  EXPECT_EQ(super_cup()->team_count, 2);
}

// A second-division result of round 9 counts in the first period, of round 10 in the second, of
// round 22 in the third; each once, in its period's table only. The third division's periods are
// kept in the order A1-A3, B1-B3 whatever order they start in.
TEST_F(BelgiumTest, ResultsEnterThePeriodOfTheirRound) {
  const struct {
    int round;
    int period;
  } cases[] = {{9, 0}, {10, 1}, {21, 1}, {22, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.round);
    new_belgian_game();
    BEL_SECOND* sec = second();
    FIXTURE f = league_result(*sec, c.round);
    MATCH_RECORD m = empty_record();
    ASSERT_EQ(sec->process_fixture(&f, &m), 1);
    EXPECT_EQ(static_cast<int8_t>(f.stage_index), -1);
    ASSERT_EQ(sec->last_stage, c.period);
    for (int p = 0; p <= c.period; ++p) {
      LEAGUE* period = stage(sec, p);
      EXPECT_EQ(period->stage_code, 1081 + p);
      EXPECT_EQ(period->team_count, 18);
      EXPECT_EQ(period->find_row(f.home)->total.played, p == c.period ? 1 : 0);
    }
    EXPECT_EQ(sec->find_row(f.home)->total.played, 1);
    free_game(1);
  }

  new_belgian_game();
  BEL_THIRD* thd = third();
  MATCH_RECORD m = empty_record();
  const DATE from = DATE::from_day_month_year(1, NATION_AUG, thd->season);
  const DATE to = DATE::from_day_month_year(31, NATION_DEC, thd->season);
  std::vector<FIXTURE> group_b = fixtures_of(*thd, BEL_THIRD::GROUP_B, from, to);
  ASSERT_FALSE(group_b.empty());
  FIXTURE b_late = played(group_b[0], 1, 0);
  FIXTURE a_first = league_result(*thd, 9), a_second = league_result(*thd, 10);
  for (FIXTURE* f : {&b_late, &a_first, &a_second}) thd->process_fixture(f, &m);
  ASSERT_EQ(thd->last_stage, 3);
  const int16_t codes[] = {1117, 1118, 1120};
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(thd->get_stage(s)->stage_code, codes[s - 1]) << s;
    EXPECT_EQ(thd->get_stage(s)->stage_index, s);
  }
  EXPECT_EQ(stage(thd, 3)->find_row(b_late.home)->total.played, 1);
  EXPECT_EQ(static_cast<int8_t>(b_late.stage_index), BEL_THIRD::GROUP_B);
}

// A period's winner takes a play-off place unless the table has already given it a fate (the
// champions); the play-off group is then made up from the best-placed clubs without a fate.
TEST_F(BelgiumTest, PeriodWinnersAndTheTableFillThePlayOffGroup) {
  new_belgian_game();
  BEL_SECOND* sec = second();
  for (int round : {0, 10, 22}) {
    FIXTURE f = league_result(*sec, round);
    MATCH_RECORD m = empty_record();
    sec->process_fixture(&f, &m);
  }
  ASSERT_EQ(sec->last_stage, 2);
  sec->sort_table();
  // Period 1 was won by the champions, period 2 by the sixth, period 3 by the sixth again.
  CLUB* champions = sec->table[0].club;
  CLUB* sixth = sec->table[5].club;
  sec->table[0].fate = FATE_CHAMPIONS;
  const CLUB* winners[3] = {champions, sixth, sixth};
  for (int p = 0; p < 3; ++p) {
    LEAGUE* period = stage(sec, p);
    period->find_row(winners[p])->fate = FATE_PROMOTION_PLAY_OFF;
    period->season_done = 1;
  }
  test::take_message_boxes();
  sec->qualify_by_table();
  EXPECT_TRUE(sec->period_marked(0, 0));
  EXPECT_FALSE(sec->period_marked(0, 1));  // one period a call
  EXPECT_EQ(sec->find_row(champions)->fate, FATE_CHAMPIONS);
  sec->season_done = 1;
  sec->next_stage();
  ASSERT_EQ(sec->last_stage, BEL_SECOND::PLAYOFF_GROUP);
  EXPECT_TRUE(sec->period_marked(0, 2));
  LEAGUE* group = stage(sec, BEL_SECOND::PLAYOFF_GROUP);
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->team_count, 4);
  // The table's 2nd, 3rd and 4th fill the places the champions and the double winner left.
  std::set<CLUB*> in_group;
  for (int i = 0; i < 4; ++i) in_group.insert(group->table[i].club);
  EXPECT_EQ(in_group, (std::set<CLUB*>{sixth, sec->table[1].club, sec->table[2].club, sec->table[3].club}));
  EXPECT_EQ(group->stage_code, 160);
  EXPECT_EQ(group->match_days, 6);
  for (CLUB* club : in_group) EXPECT_EQ(sec->find_row(club)->fate, FATE_PROMOTION_PLAY_OFF);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

// A group with a seventeenth club: it joins the other group while that is short, else goes down to
// its side's fourth division; either way both groups hold sixteen and no club is left out.
TEST_F(BelgiumTest, ASeventeenthClubJoinsTheShortGroupOrGoesDown) {
  for (const bool other_short : {true, false}) {
    SCOPED_TRACE(other_short ? "group B short" : "both full");
    select("Belgium");
    CLUB* moved = nullptr;
    for (int32_t i = db_club_count - 1; i >= 0 && !moved; --i) {
      CLUB& club = db_clubs[i];
      const bool wanted = other_short ? club.regional_division == record_of(BELGIAN_THIRD_DIVISION_B)
                                      : club.division == record_of(BELGIAN_FOURTH_DIVISION_C);
      if (wanted) moved = &club;
    }
    ASSERT_NE(moved, nullptr);
    moved->division = record_of(BELGIAN_THIRD_DIVISION);
    moved->regional_division = record_of(BELGIAN_THIRD_DIVISION_A);
    ASSERT_EQ(new_game(0), 1);
    EXPECT_TRUE(box_names(test::take_message_boxes(), "bel_third.cpp 575"));
    EXPECT_EQ(third()->team_count, 16);
    ASSERT_NE(third()->group(1), nullptr);
    EXPECT_EQ(clubs_linked(record_of(BELGIAN_THIRD_DIVISION), BELGIAN_THIRD_DIVISION_A), 16);
    EXPECT_EQ(clubs_linked(record_of(BELGIAN_THIRD_DIVISION), BELGIAN_THIRD_DIVISION_B), 16);
    for (int32_t i = 0; i < db_club_count; ++i) {
      const CLUB_COMP* link = db_clubs[i].regional_division;
      if (link == record_of(BELGIAN_THIRD_DIVISION_A) || link == record_of(BELGIAN_THIRD_DIVISION_B)) {
        EXPECT_NE(db_clubs[i].division, nullptr) << db_clubs[i].name;
      }
    }
    if (!other_short) {
      EXPECT_EQ(clubs_in(record_of(BELGIAN_FOURTH_DIVISION_A)), 13);
    }
    free_game(1);
  }
}

// Once both groups are over, and not before the second division's league has ended: the group
// winners' decider, the promotion play-off (three of each group and the second division's
// sixteenth) and the fourth-division play-off with each group's club above the relegation places.
TEST_F(BelgiumTest, TheLastStagesWaitForTheSecondDivisionAndTakeTheirClubs) {
  new_belgian_game();
  BEL_THIRD* thd = third();
  LEAGUE* groups[2] = {thd, thd->group(1)};
  for (LEAGUE* group : groups) {
    group->season_done = 1;
    group->table[0].fate = FATE_CHAMPIONS;
    group->table[4].fate = FATE_PROMOTION_PLAY_OFF;  // a period winner
    group->table[13].fate = FATE_RELEGATION_PLAY_OFF;
  }
  thd->next_stage();
  EXPECT_EQ(thd->last_stage, BEL_THIRD::GROUP_B);
  second()->season_done = 1;
  thd->next_stage();
  ASSERT_EQ(thd->last_stage, BEL_THIRD::FOURTH_PLAYOFF);
  EXPECT_TRUE(test::take_message_boxes().empty());
  CUP* decider = cup_cast(thd->get_stage(BEL_THIRD::TITLE_DECIDER));
  ASSERT_NE(decider, nullptr);
  EXPECT_EQ(decider->entries[0].club, groups[0]->table[0].club);
  EXPECT_EQ(decider->entries[1].club, groups[1]->table[0].club);
  // Each group's period winner, then its best-placed clubs without a fate.
  CUP* promotion = cup_cast(thd->get_stage(BEL_THIRD::PROMOTION_PLAYOFF));
  ASSERT_NE(promotion, nullptr);
  ASSERT_EQ(promotion->team_count, 7);
  const struct {
    int entry, group, row;
  } places[] = {{0, 0, 1}, {2, 0, 2}, {4, 0, 4}, {5, 1, 1}, {3, 1, 2}, {1, 1, 4}};
  for (const auto& p : places) EXPECT_EQ(promotion->entries[p.entry].club, groups[p.group]->table[p.row].club) << p.entry;
  EXPECT_EQ(promotion->entries[6].club, second()->table[15].club);
  EXPECT_EQ(promotion->stage_code, 1112);
  EXPECT_EQ(+promotion->rounds[1].first_entering, 6);
  CUP* fourth = cup_cast(thd->get_stage(BEL_THIRD::FOURTH_PLAYOFF));
  ASSERT_NE(fourth, nullptr);
  ASSERT_EQ(fourth->team_count, 14);
  EXPECT_EQ(fourth->entries[12].club, groups[0]->table[13].club);
  EXPECT_EQ(fourth->entries[13].club, groups[1]->table[13].club);
  EXPECT_EQ(fourth->entries[12].seed, 1);
  EXPECT_EQ(fourth->entries[0].seed, 2);
  std::set<int32_t> promoted(thd->directly_promoted, thd->directly_promoted + BEL_THIRD::DIRECTLY_PROMOTED);
  EXPECT_EQ(promoted.size(), 4u);
  for (int32_t id : promoted) {
    ASSERT_GE(id, 0);
    const CLUB_COMP* division = db_clubs[id].division;
    EXPECT_TRUE(division == record_of(BELGIAN_FOURTH_DIVISION_A) || division == record_of(BELGIAN_FOURTH_DIVISION_B) ||
                division == record_of(BELGIAN_FOURTH_DIVISION_C) || division == record_of(BELGIAN_FOURTH_DIVISION_D));
    for (int i = 0; i < 12; ++i) EXPECT_NE(fourth->entries[i].club->id, id);
  }
}

// The third division's relegated clubs go down only as far as fourth-division clubs come up: with
// no fourth-division play-off and nobody promoted straight away every club stays.
TEST_F(BelgiumTest, TheThirdDivisionKeepsItsThirtyTwo) {
  for (const bool promoted_below : {true, false}) {
    SCOPED_TRACE(promoted_below ? "four promoted from below" : "nobody promoted from below");
    new_belgian_game();
    BEL_THIRD* thd = third();
    LEAGUE* groups[2] = {thd, thd->group(1)};
    std::vector<CLUB*> relegated;
    for (LEAGUE* group : groups)
      for (int row : {14, 15}) {
        group->table[row].fate = FATE_RELEGATED;
        relegated.push_back(group->table[row].club);
      }
    std::vector<CLUB*> below;
    for (int32_t i = 0; i < db_club_count && promoted_below && below.size() < 4; ++i)
      if (db_clubs[i].division == record_of(BELGIAN_FOURTH_DIVISION_D)) below.push_back(&db_clubs[i]);
    for (size_t k = 0; k < below.size(); ++k) thd->directly_promoted[k] = below[k]->id;
    first()->exchange_lower_divisions();
    EXPECT_EQ(clubs_in(record_of(BELGIAN_THIRD_DIVISION)), 32);
    for (CLUB* club : relegated)
      EXPECT_EQ(club->division == record_of(BELGIAN_THIRD_DIVISION), !promoted_below) << club->name;
    for (CLUB* club : below) EXPECT_EQ(club->division, record_of(BELGIAN_THIRD_DIVISION)) << club->name;
    // Split again by latitude: the southern sixteen in group A.
    first()->split_third_division();
    double northmost_a = -1000, southmost_b = 1000;
    for (int32_t i = 0; i < db_club_count; ++i) {
      const CLUB& club = db_clubs[i];
      if (club.division != record_of(BELGIAN_THIRD_DIVISION)) continue;
      ASSERT_TRUE(club.stadium && club.stadium->city) << club.name;
      const double latitude = club.stadium->city->coord1;
      if (club.regional_division == record_of(BELGIAN_THIRD_DIVISION_A)) northmost_a = std::max(northmost_a, latitude);
      else southmost_b = std::min(southmost_b, latitude);
    }
    EXPECT_LE(northmost_a, southmost_b);
    EXPECT_EQ(clubs_linked(record_of(BELGIAN_THIRD_DIVISION), BELGIAN_THIRD_DIVISION_A), 16);
    free_game(1);
  }
}

// The super cup: the champions and the cup's winners, or the league's runners-up when the
// champions won the cup too; in 2001 the cup's side is the first entry.
TEST_F(BelgiumTest, TheSuperCupsClubs) {
  const struct {
    int16_t season;
    bool double_winners;
  } cases[] = {{2001, false}, {2002, false}, {2002, true}, {2001, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.season << (c.double_winners ? " double" : ""));
    new_belgian_game();
    CLUB* champions = first()->table[3].club;
    CLUB* runners_up = first()->table[7].club;
    CLUB* cup_winners = c.double_winners ? champions : second()->table[0].club;
    current_date.year = static_cast<int16_t>(current_date.year + 5);  // the latest season of the history
    comp_history_add(first(), champions, runners_up, nullptr, nullptr);
    comp_history_add(cup(), cup_winners, runners_up, nullptr, nullptr);
    BEL_SUPER* super = super_cup();
    super->season = c.season;
    ASSERT_EQ(super->enter_clubs(), 1);
    CLUB* other = c.double_winners ? runners_up : cup_winners;
    const bool swapped = c.season == 2001;
    EXPECT_EQ(super->entries[0].club, swapped ? other : champions);
    EXPECT_EQ(super->entries[1].club, swapped ? champions : other);
    free_game(1);
  }
}

// The period flags and the promoted clubs a working file holds must be flags and clubs: anything
// else refuses the file, and the division starts its season from the database.
TEST_F(BelgiumTest, AWorkingFileWithBadExtraBytesIsRefused) {
  const struct {
    const char* name;
    void (*spoil)(BEL_THIRD& comp);
    bool refused;
  } cases[] = {
      {"as saved", [](BEL_THIRD&) {}, false},
      {"a flag of 2", [](BEL_THIRD& comp) { comp.period_flags[1][2] = 2; }, true},
      {"a club beyond the table", [](BEL_THIRD& comp) { comp.directly_promoted[2] = db_club_count + 5; }, true},
      {"a club id below -1", [](BEL_THIRD& comp) { comp.directly_promoted[0] = -7; }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    new_belgian_game();
    BEL_THIRD* thd = third();
    thd->directly_promoted[1] = db_clubs[0].id;
    c.spoil(*thd);
    thd->save_to_disk(1);
    test::take_message_boxes();
    BEL_THIRD read(thd->season, thd->comp_record);
    EXPECT_EQ(box_names(test::take_message_boxes(), "comp_working_file.cpp"), c.refused);
    EXPECT_EQ(read.directly_promoted[1], c.refused ? -1 : db_clubs[0].id);
    EXPECT_EQ(read.last_stage, BEL_THIRD::GROUP_B);
    free_game(1);
  }
}

TEST(BelgiumTexts, EveryFateTemplateIsALanguageKey) {
  const std::set<std::string> keys = test::language_keys();
  ASSERT_FALSE(keys.empty());
  for (const char* text : BELGIUM_FATE_TEMPLATES) EXPECT_TRUE(keys.count(text)) << text;
}

}  // namespace
