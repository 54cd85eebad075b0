// Finland's competitions piece by piece on the small world: what a new game builds (a calendar
// year's season, the two sections, the cup's entries by group), the play-offs and the season
// change they lead to (the promotion play-off's champion and runner-up, the relegation play-off,
// the premier play-off either way, the relegated clubs in the second division's northern group,
// the sections split again by latitude), the direct candidates' northern pair, the eleventh
// southern club and the fate texts as language keys.
#include "code/comp/nations/finland/finland.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_table.h"
#include "code/comp/cup.h"
#include "code/comp/fixture.h"
#include "code/comp/nations/finland/finland_texts.h"
#include "code/comp/nations/nation_clubs.h"
#include "tests/code/comp/nations/language_keys.h"
#include "tests/code/comp/nations/nation_results.h"
#include "tests/code/comp/nations/nation_world.h"
#include "tests/support/test_env.h"

namespace {

using namespace named_index;
using test::empty_record;
using test::fixtures_of;
using test::played;

class FinlandTest : public test::NationWorldTest {
 protected:
  void new_finnish_game() { new_nation_game("Finland", false); }
  static FIN_PRM* premier() { return dynamic_cast<FIN_PRM*>(division(FINNISH_PREMIER_DIVISION)); }
  static FIN_FIRST* first() { return FIN_FIRST::running(); }
  static FIN_CUP* cup() { return dynamic_cast<FIN_CUP*>(comp_table_get(FINNISH_CUP)); }
  static bool northern(const CLUB* club) { return nation_ground_latitude(club, 0) > FIN_FIRST::NORTHERN_LATITUDE; }
  static bool second_division(const CLUB* club) {
    for (int32_t id : {FINNISH_SECOND_DIVISION_NORTH, FINNISH_SECOND_DIVISION_WEST, FINNISH_SECOND_DIVISION_SOUTH,
                       FINNISH_SECOND_DIVISION_EAST})
      if (club->division == record_of(id)) return true;
    return false;
  }

  // Every club has played all its games, each row two points below the one above; then the fates.
  static void finish(LEAGUE& league) {
    league.complete_rounds();
    for (int i = 0; i < league.team_count; ++i) {
      TABLE_BLOCK& t = league.table[i].total;
      t.played = static_cast<int8_t>(league.rounds);
      t.points = static_cast<int16_t>(100 - 2 * i);
      t.goals_for = static_cast<int16_t>(60 - i);
    }
    league.qualify_by_table();
    league.season_done = 1;
  }
  // The stage day by day through October and November, its daily step arranging the rounds and
  // each match won 1-0 by the first of the listed clubs that plays in it (the away side when
  // neither does).
  static void play_stage(FIN_FIRST& league, int stage, const std::vector<CLUB*>& winners) {
    CUP* cup = cup_cast(league.get_stage(stage));
    ASSERT_NE(cup, nullptr);
    MATCH_RECORD m = empty_record();
    int matches = 0;
    for (DATE d = DATE::from_day_month_year(1, 9, league.season); d < DATE::from_day_month_year(1, 11, league.season);
         d = d.add_days(1)) {
      cup->process_day(d, 1);
      for (const FIXTURE& f : fixtures_of(league, stage, d, d)) {
        const auto first_listed =
            std::find_if(winners.begin(), winners.end(), [&f](const CLUB* c) { return c == f.home || c == f.away; });
        const bool home_wins = first_listed != winners.end() && *first_listed == f.home;
        FIXTURE result = played(f, home_wins ? 1 : 0, home_wins ? 0 : 1);
        league.process_fixture(&result, &m);
        ++matches;
      }
    }
    EXPECT_GT(matches, 0) << stage;
    EXPECT_TRUE(cup->is_finished(0, 0)) << stage;
  }
  static CUP* stage_cup(FIN_FIRST& league, int stage) {
    return league.has_stage(stage) ? cup_cast(league.get_stage(stage)) : nullptr;
  }
};

TEST_F(FinlandTest, ANewGameBuildsACalendarYearsSeason) {
  new_finnish_game();
  EXPECT_TRUE(test::take_message_boxes().empty());
  FIN_PRM* top = premier();
  FIN_FIRST* one = first();
  ASSERT_NE(top, nullptr);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(top->team_count, 12);
  EXPECT_EQ(top->match_days, 33);
  EXPECT_EQ(top->prize_pool, 2730000);
  EXPECT_EQ(top->comp_below, FINNISH_FIRST_DIVISION);
  // The northern section is the league, the southern its stage 0; both play 27 days.
  LEAGUE* south = one->section(1);
  ASSERT_NE(south, nullptr);
  EXPECT_EQ(one->last_stage, FIN_FIRST::SOUTHERN_SECTION);
  EXPECT_EQ(one->stage_count, FIN_FIRST::STAGES);
  for (LEAGUE* section : {static_cast<LEAGUE*>(one), south}) {
    EXPECT_EQ(section->team_count, 10);
    EXPECT_EQ(section->match_days, 27);
  }
  EXPECT_EQ(one->stage_code, FIN_FIRST::NORTHERN_CODE);
  EXPECT_EQ(south->stage_code, FIN_FIRST::SOUTHERN_CODE);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(one->table[i].club->regional_division, record_of(FINNISH_FIRST_DIVISION_NORTH));
    EXPECT_EQ(south->table[i].club->regional_division, record_of(FINNISH_FIRST_DIVISION_SOUTH));
  }
  // Every day of the season lies in its year, April to November.
  for (LEAGUE* league : {static_cast<LEAGUE*>(top), static_cast<LEAGUE*>(one)})
    for (int i = 0; i < league->match_days; ++i) EXPECT_EQ(league->schedule_date(i).year, league->season) << i;
  FIN_CUP* finnish_cup = cup();
  ASSERT_NE(finnish_cup, nullptr);
  ASSERT_EQ(finnish_cup->team_count, 76);
  for (int r = 0; r < finnish_cup->meetings; ++r) {
    EXPECT_EQ(finnish_cup->match_date(r).year, finnish_cup->season) << r;
    EXPECT_EQ(finnish_cup->draw_date(r).year, finnish_cup->season) << r;
  }
  EXPECT_EQ(test::copy_of(finnish_cup->rounds[6].venue_rule), 4);
  EXPECT_EQ(finnish_cup->prize_pool, 200000);
  // 44 lower clubs, the first division, the premier division's lower eight, then its top four.
  for (int i = 0; i < 76; ++i) {
    const CLUB* club = finnish_cup->entries[i].club;
    if (i < 44) {
      EXPECT_FALSE(club->division == one->comp_record || club->division == top->comp_record) << i;
    } else if (i < 64) {
      EXPECT_EQ(club->division, one->comp_record) << i;
    } else {
      EXPECT_EQ(club->division, top->comp_record) << i;
    }
    if (i >= 72) {
      EXPECT_TRUE(club->last_division == top->comp_record && club->last_position <= 4) << i;
    }
    EXPECT_EQ(finnish_cup->entries[i].seed, i >= 72 ? 1 : 0) << i;
  }
}

// The play-offs and the season change, with the premier play-off won by either side and the
// relegation play-off's ties going either way.
TEST_F(FinlandTest, ThePlayOffsDecideWhoMovesAtTheSeasonChange) {
  for (const bool premier_wins : {true, false}) {
    SCOPED_TRACE(premier_wins ? "premier club wins" : "first division club wins");
    new_finnish_game();
    FIN_FIRST* one = first();
    FIN_PRM* top = premier();
    LEAGUE* sections[2] = {one, one->section(1)};
    for (LEAGUE* section : sections) finish(*section);
    for (LEAGUE* section : sections) {
      EXPECT_EQ(section->table[0].fate, FATE_QUALIFIED_B);
      EXPECT_EQ(section->table[1].fate, FATE_QUALIFIED_B);
      EXPECT_EQ(section->table[7].fate, FATE_RELEGATION_PLAY_OFF);
      EXPECT_EQ(section->table[8].fate, FATE_RELEGATED);
    }
    one->next_stage();
    ASSERT_EQ(one->last_stage, FIN_FIRST::RELEGATION_PLAYOFF);
    CUP* promotion = stage_cup(*one, FIN_FIRST::PROMOTION_PLAYOFF);
    CUP* relegation = stage_cup(*one, FIN_FIRST::RELEGATION_PLAYOFF);
    ASSERT_NE(promotion, nullptr);
    ASSERT_NE(relegation, nullptr);
    // Northern 1st v Southern 2nd, Northern 2nd v Southern 1st.
    const CLUB* order[4] = {sections[0]->table[0].club, sections[1]->table[1].club, sections[0]->table[1].club,
                            sections[1]->table[0].club};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(promotion->entries[k].club, order[k]) << k;
    // The eighths against a northern and a southern second-division club.
    EXPECT_EQ(relegation->entries[0].club, sections[0]->table[7].club);
    EXPECT_EQ(relegation->entries[2].club, sections[1]->table[7].club);
    EXPECT_TRUE(second_division(relegation->entries[1].club) && northern(relegation->entries[1].club));
    EXPECT_TRUE(second_division(relegation->entries[3].club) && !northern(relegation->entries[3].club));
    std::vector<CLUB*> candidates;
    for (int32_t id : one->promotion_candidates) {
      ASSERT_GE(id, 0);
      candidates.push_back(&db_clubs[id]);
      EXPECT_TRUE(second_division(&db_clubs[id]));
    }
    // The promotion play-off: Northern 1st beats Southern 2nd, Southern 1st beats Northern 2nd, and
    // the final goes to Northern 1st.
    CLUB* champion = sections[0]->table[0].club;
    CLUB* runner_up = sections[1]->table[0].club;
    play_stage(*one, FIN_FIRST::PROMOTION_PLAYOFF, {champion, runner_up});
    EXPECT_EQ(one->section_row(champion)->fate, FATE_CHAMPIONS);
    // The relegation play-off: the northern eighth loses, the southern eighth wins (or the reverse).
    CLUB* north_eighth = sections[0]->table[7].club;
    CLUB* south_eighth = sections[1]->table[7].club;
    CLUB* north_second = relegation->entries[1].club;
    CLUB* south_second = relegation->entries[3].club;
    CLUB* going_down = premier_wins ? north_eighth : south_eighth;
    CLUB* coming_up = premier_wins ? north_second : south_second;
    play_stage(*one, FIN_FIRST::RELEGATION_PLAYOFF, {premier_wins ? south_eighth : north_eighth, coming_up});
    EXPECT_EQ(one->section_row(going_down)->fate, FATE_RELEGATED);
    // The premier play-off waits for the premier division.
    one->next_stage();
    EXPECT_EQ(one->last_stage, FIN_FIRST::RELEGATION_PLAYOFF);
    finish(*top);
    CLUB* eleventh = top->table[10].club;
    CLUB* twelfth = top->table[11].club;
    EXPECT_EQ(top->table[10].fate, FATE_RELEGATION_PLAY_OFF);
    one->next_stage();
    ASSERT_EQ(one->last_stage, FIN_FIRST::PREMIER_PLAYOFF);
    CUP* premier_playoff = stage_cup(*one, FIN_FIRST::PREMIER_PLAYOFF);
    ASSERT_NE(premier_playoff, nullptr);
    EXPECT_EQ(premier_playoff->entries[0].club, runner_up);
    EXPECT_EQ(premier_playoff->entries[1].club, eleventh);
    play_stage(*one, FIN_FIRST::PREMIER_PLAYOFF, {premier_wins ? eleventh : runner_up});
    EXPECT_EQ(top->find_row(eleventh)->fate, premier_wins ? FATE_SAFE : FATE_RELEGATED);
    EXPECT_EQ(one->section_row(runner_up)->fate, premier_wins ? FATE_SAFE : FATE_PROMOTED);
    std::vector<CLUB*> relegated_from_first;
    for (LEAGUE* section : sections)
      for (int i = 0; i < 10; ++i)
        if (section->table[i].fate == FATE_RELEGATED) relegated_from_first.push_back(section->table[i].club);
    EXPECT_EQ(relegated_from_first.size(), 5u);
    test::take_message_boxes();

    top->new_season();
    const CLUB_COMP* premier_record = record_of(FINNISH_PREMIER_DIVISION);
    const CLUB_COMP* first_record = record_of(FINNISH_FIRST_DIVISION);
    EXPECT_EQ(champion->division, premier_record);
    EXPECT_EQ(twelfth->division, first_record);
    EXPECT_EQ(eleventh->division, premier_wins ? premier_record : first_record);
    EXPECT_EQ(runner_up->division, premier_wins ? first_record : premier_record);
    EXPECT_EQ(coming_up->division, first_record);
    for (CLUB* club : relegated_from_first)
      EXPECT_EQ(club->division, record_of(FINNISH_SECOND_DIVISION_NORTH)) << club->name;
    for (CLUB* club : candidates) EXPECT_EQ(club->division, first_record) << club->name;
    EXPECT_EQ(clubs_in(premier_record), 12);
    EXPECT_EQ(clubs_in(first_record), 20);
    // The southernmost ten form the southern section.
    ASSERT_NE(one->section(1), nullptr);
    double southern_most = -1000, northern_least = 1000;
    for (int i = 0; i < 10; ++i) {
      southern_most = std::max(southern_most, nation_ground_latitude(one->section(1)->table[i].club, 0));
      northern_least = std::min(northern_least, nation_ground_latitude(one->table[i].club, 0));
    }
    EXPECT_LE(southern_most, northern_least);
    EXPECT_EQ(one->last_stage, FIN_FIRST::SOUTHERN_SECTION);
    EXPECT_EQ(one->stage_count, FIN_FIRST::STAGES);
    EXPECT_TRUE(test::take_message_boxes().empty());
    free_game(1);
  }
}

// Two northern clubs are among the direct candidates when two exist, and no more are required;
// with one, the relegation play-off's northern place falls to the next club of the list.
TEST_F(FinlandTest, TheCandidatesTakeTwoNorthernClubsWhenThereAreTwo) {
  for (const int northern_clubs : {2, 1}) {
    SCOPED_TRACE(northern_clubs);
    new_finnish_game();
    // Only the most reputed northern second-division clubs stay northern: the others move south.
    std::vector<CLUB*> north = nation_clubs_where([](const CLUB& c) { return second_division(&c) && northern(&c); });
    ASSERT_GE(north.size(), 3u);
    const CLUB* southern_ground = first()->section(1)->table[0].club;
    for (size_t k = static_cast<size_t>(northern_clubs); k < north.size(); ++k)
      north[k]->stadium = southern_ground->stadium;
    north.resize(static_cast<size_t>(northern_clubs));
    for (LEAGUE* section : {static_cast<LEAGUE*>(first()), first()->section(1)}) finish(*section);
    first()->next_stage();
    int northern_candidates = 0;
    for (int32_t id : first()->promotion_candidates) northern_candidates += northern(&db_clubs[id]) ? 1 : 0;
    EXPECT_EQ(northern_candidates, northern_clubs);
    CUP* relegation = stage_cup(*first(), FIN_FIRST::RELEGATION_PLAYOFF);
    ASSERT_NE(relegation, nullptr);
    EXPECT_FALSE(northern(relegation->entries[1].club));
    EXPECT_TRUE(second_division(relegation->entries[1].club));
    test::take_message_boxes();
    free_game(1);
  }
}

// An eleventh club of the southern section joins the northern section while it is short, else
// goes down to the second division's northern group: never without a division.
TEST_F(FinlandTest, AnEleventhSouthernClubJoinsTheNorthOrGoesDown) {
  for (const bool north_short : {true, false}) {
    SCOPED_TRACE(north_short ? "north short" : "both full");
    select("Finland");
    CLUB* moved = nullptr;
    for (int32_t i = 0; i < db_club_count && !moved; ++i) {
      CLUB& club = db_clubs[i];
      const bool wanted = north_short ? club.regional_division == record_of(FINNISH_FIRST_DIVISION_NORTH)
                                      : club.division == record_of(FINNISH_LOWER_DIVISION);
      if (wanted) moved = &club;
    }
    ASSERT_NE(moved, nullptr);
    moved->division = record_of(FINNISH_FIRST_DIVISION);
    moved->regional_division = record_of(FINNISH_FIRST_DIVISION_SOUTH);
    ASSERT_EQ(new_game(0), 1);
    test::take_message_boxes();
    ASSERT_NE(first(), nullptr);
    ASSERT_NE(first()->section(1), nullptr);
    EXPECT_EQ(first()->team_count, 10);
    EXPECT_EQ(first()->section(1)->team_count, 10);
    EXPECT_EQ(clubs_in(record_of(FINNISH_FIRST_DIVISION)), 20);
    if (!north_short) {
      EXPECT_EQ(clubs_in(record_of(FINNISH_SECOND_DIVISION_NORTH)), 9);
    }
    for (int32_t i = 0; i < db_club_count; ++i) {
      if (db_clubs[i].regional_division == record_of(FINNISH_FIRST_DIVISION_SOUTH)) {
        EXPECT_NE(db_clubs[i].division, nullptr) << db_clubs[i].name;
      }
    }
    free_game(1);
  }
}

TEST_F(FinlandTest, TheFateTextsAreLanguageKeys) {
  const std::set<std::string> keys = test::language_keys();
  ASSERT_FALSE(keys.empty());
  for (const char* text : FINLAND_FATE_TEMPLATES) EXPECT_TRUE(keys.count(text)) << text;
}

}  // namespace
