// Australia's league piece by piece on the small world: the league a new game builds, the finals
// pairings from the final table and from the first finals' results, the honours of a season, the
// substitution words of league and finals fixtures and the fate texts as language keys.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_util.h"
#include "code/comp/cup.h"
#include "code/comp/fixture.h"
#include "code/comp/nations/australia/australia.h"
#include "code/comp/nations/australia/australia_texts.h"
#include "code/comp/nations/nation_calendar.h"
#include "tests/code/comp/nations/language_keys.h"
#include "tests/code/comp/nations/nation_world.h"
#include "tests/support/test_env.h"

namespace {

using namespace named_index;

class AustraliaTest : public test::NationWorldTest {
 protected:
  void new_australian_game() { new_nation_game("Australia", false); }
  static AUS_NSL* nsl() { return dynamic_cast<AUS_NSL*>(division(AUSTRALIAN_NATIONAL_SOCCER_LEAGUE)); }
  static CUP* finals(int stage) { return cup_cast(nsl()->get_stage(stage)); }

  // The league over: the table in its present order, each club's row marked played.
  static void finish_league(AUS_NSL* league) {
    league->season_done = 1;
    for (int i = 0; i < league->team_count; ++i) league->table[i].total.played = 26;
  }
  // The entry of the club in a stage with its fate.
  static void set_fate(CUP* cup, int entry, uint8_t fate) { cup->entries[entry].fate = fate; }
};

TEST_F(AustraliaTest, ANewGameBuildsTheLeagueOfFourteen) {
  new_australian_game();
  AUS_NSL* league = nsl();
  ASSERT_NE(league, nullptr);
  EXPECT_TRUE(test::take_message_boxes().empty());
  EXPECT_EQ(league->team_count, 14);
  EXPECT_EQ(league->match_days, 26);
  EXPECT_EQ(league->stage_count, 3);
  EXPECT_EQ(league->last_stage, -1);
  EXPECT_EQ(league->league_flags, 0x28);
  EXPECT_EQ(league->promoted_places, 6);
  EXPECT_EQ(league->relegated_places, 0);
  EXPECT_EQ(league->tie_breaks[2], TIE_HEAD_TO_HEAD);
  EXPECT_EQ(league->ruling_body, 34);
  EXPECT_EQ(league->importance, 10);
  EXPECT_EQ(league->placings_count(), 3);
  // The season runs from the Saturday nearest 2 October to the Sunday nearest 2 April; 26 January
  // is kept as it is.
  const DATE first = league->schedule_date(0), last = league->schedule_date(25);
  EXPECT_EQ(first, DATE::from_day_month_year(2, NATION_OCT, league->season, NATION_SATURDAY));
  EXPECT_EQ(last, DATE::from_day_month_year(2, NATION_APR, league->season + 1, NATION_SUNDAY));
  EXPECT_EQ(league->schedule_date(16), DATE::from_day_month_year(26, NATION_JAN, league->season + 1));
}

// A new game makes the division hold its fourteen; a season change that finds thirteen stops
// with the box, and the next one with fourteen builds the season again.
TEST_F(AustraliaTest, ThirteenClubsBuildNoSeason) {
  new_australian_game();
  AUS_NSL* league = nsl();
  CLUB* gone = league->table[13].club;
  gone->division = nullptr;
  league->new_season();
  const std::vector<std::string> boxes = test::take_message_boxes();
  bool named = false;
  for (const std::string& box : boxes) named = named || box.find("aus_nsl.cpp 849") != std::string::npos;
  EXPECT_TRUE(named);
  // With its fourteenth back the next season change builds the season whole.
  gone->division = league->comp_record;
  league->new_season();
  EXPECT_TRUE(test::take_message_boxes().empty());
  EXPECT_EQ(league->team_count, 14);
  EXPECT_TRUE(league->has_team(gone));
  EXPECT_EQ(league->match_days, 26);
}

// The top six into the finals: third v sixth and fourth v fifth, first v second beside them; then
// the major semi-final's loser meets the minor semi-final's winner for a grand final against the
// major semi-final's winner, each with the seed it had.
TEST_F(AustraliaTest, TheFinalsArePairedFromTheTableAndTheFirstFinals) {
  new_australian_game();
  AUS_NSL* league = nsl();
  finish_league(league);
  CLUB* place[7];
  for (int p = 1; p <= 6; ++p) place[p] = league->table[p - 1].club;
  league->next_stage();
  ASSERT_EQ(league->last_stage, AUS_NSL::MAJOR_SEMI_FINAL);
  CUP* early = finals(AUS_NSL::EARLY_FINALS);
  CUP* major = finals(AUS_NSL::MAJOR_SEMI_FINAL);
  ASSERT_NE(early, nullptr);
  ASSERT_NE(major, nullptr);
  const struct {
    CUP* cup;
    int entry;
    int place;
    int8_t seed;
  } entries[] = {{early, 0, 3, 4}, {early, 1, 6, 1}, {early, 2, 4, 3}, {early, 3, 5, 2}, {major, 0, 1, 6}, {major, 1, 2, 5}};
  for (const auto& e : entries) {
    EXPECT_EQ(e.cup->entries[e.entry].club, place[e.place]) << e.place;
    EXPECT_EQ(e.cup->entries[e.entry].seed, e.seed) << e.place;
  }
  EXPECT_EQ(+early->ties[0][0].home, 0);
  EXPECT_EQ(+early->ties[0][0].away, 1);
  EXPECT_EQ(+early->ties[0][1].home, 2);
  EXPECT_EQ(+early->ties[0][1].away, 3);
  EXPECT_EQ(+early->rounds[0].round_code, 320);
  EXPECT_EQ(+early->rounds[1].round_code, 330);
  EXPECT_EQ(+major->rounds[0].round_code, 340);
  EXPECT_EQ(major->importance, 18);

  // Sixth won the minor semi-final; second beat first in the major.
  set_fate(early, 1, CUP_FATE_WINNER);
  set_fate(major, 0, CUP_FATE_RUNNER_UP);
  set_fate(major, 1, CUP_FATE_WINNER);
  league->next_stage();
  ASSERT_EQ(league->last_stage, AUS_NSL::LAST_FINALS);
  CUP* last = finals(AUS_NSL::LAST_FINALS);
  ASSERT_NE(last, nullptr);
  ASSERT_EQ(last->team_count, 3);
  EXPECT_EQ(last->entries[0].club, place[1]);
  EXPECT_EQ(last->entries[1].club, place[6]);
  EXPECT_EQ(last->entries[2].club, place[2]);
  EXPECT_EQ(last->entries[0].seed, 6);
  EXPECT_EQ(last->entries[1].seed, 1);
  EXPECT_EQ(last->entries[2].seed, 5);
  EXPECT_EQ(last->importance, 20);
  EXPECT_EQ(+last->rounds[1].round_code, 360);
  EXPECT_EQ(+last->rounds[1].first_entering, 2);
  EXPECT_EQ(+last->rounds[1].winner_prize, 100000);
  EXPECT_EQ(+last->rounds[1].loser_prize, 40000);
  EXPECT_TRUE(test::take_message_boxes().empty());

  // No stage beyond the last.
  league->next_stage();
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

TEST_F(AustraliaTest, AFinalistMissingBuildsNoGrandFinal) {
  new_australian_game();
  AUS_NSL* league = nsl();
  finish_league(league);
  league->next_stage();
  set_fate(finals(AUS_NSL::MAJOR_SEMI_FINAL), 0, CUP_FATE_WINNER);  // no loser yet, no minor winner
  league->next_stage();
  const std::vector<std::string> boxes = test::take_message_boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("aus_nsl.cpp 1046"), std::string::npos);
  EXPECT_FALSE(league->has_stage(AUS_NSL::LAST_FINALS));
}

// The grand final's winner and runner-up, then the club that topped the table: third when beaten
// in the finals, listed twice when it wins them.
TEST_F(AustraliaTest, TheTableLeaderIsTheThirdHonour) {
  for (const bool leader_wins : {false, true}) {
    SCOPED_TRACE(leader_wins ? "the leader wins the grand final" : "the leader is beaten");
    new_australian_game();
    AUS_NSL* league = nsl();
    finish_league(league);
    CLUB* leader = league->table[0].club;
    league->next_stage();
    set_fate(finals(AUS_NSL::EARLY_FINALS), 0, CUP_FATE_WINNER);
    set_fate(finals(AUS_NSL::MAJOR_SEMI_FINAL), 0, CUP_FATE_WINNER);
    set_fate(finals(AUS_NSL::MAJOR_SEMI_FINAL), 1, CUP_FATE_RUNNER_UP);
    league->next_stage();
    CUP* last = finals(AUS_NSL::LAST_FINALS);
    ASSERT_NE(last, nullptr);
    ASSERT_EQ(last->entries[2].club, leader);
    set_fate(last, 2, leader_wins ? CUP_FATE_WINNER : CUP_FATE_RUNNER_UP);
    set_fate(last, 1, leader_wins ? CUP_FATE_RUNNER_UP : CUP_FATE_WINNER);
    set_fate(last, 0, CUP_FATE_OUT);
    league->record_final_placings();
    EXPECT_EQ(comp_history_find(league->comp_record, 0), leader_wins ? leader : last->entries[1].club);
    EXPECT_EQ(comp_history_find(league->comp_record, 1), leader_wins ? last->entries[1].club : leader);
    EXPECT_EQ(comp_history_find(league->comp_record, 2), leader);
    free_game(1);
  }
}

TEST_F(AustraliaTest, FinalsFixturesNameFiveSubstitutesAndKeepTheHighBits) {
  new_australian_game();
  AUS_NSL* league = nsl();
  const struct {
    uint8_t stage_index;
    uint16_t before, after;
  } cases[] = {{255, 0xA5FF, 0xA534}, {0, 0x1200, 0x1235}, {2, 0xFFFF, 0xFF35}};
  for (const auto& c : cases) {
    FIXTURE f;
    f.stage_index = c.stage_index;
    f.match_word = c.before;
    league->apply_substitution_rules(&f);
    EXPECT_EQ(f.match_word, c.after) << static_cast<int>(c.stage_index);
  }
}

TEST(AustraliaTexts, EveryFateTemplateIsALanguageKey) {
  const std::set<std::string> keys = test::language_keys();
  ASSERT_FALSE(keys.empty());
  for (const char* text : AUSTRALIA_FATE_TEMPLATES) EXPECT_TRUE(keys.count(text)) << text;
}

}  // namespace
