// Argentina's leagues piece by piece on the small world: the divisions a new game builds with their
// seeded averages, the picker's count, relegation by average, results in two tables, a level Third
// Promotion tie, refused working files and the fate texts as language keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "code/comp/comp_stats.h"
#include "code/comp/cup.h"
#include "code/comp/cup_stage.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/league_stage.h"
#include "code/comp/nations/argentina/arg_averages.h"
#include "code/comp/nations/argentina/argentina.h"
#include "code/comp/nations/argentina/argentina_texts.h"
#include "code/comp/nations/nation_calendar.h"
#include "code/history/services.h"
#include "code/match_stats/match_record.h"
#include "framework/byte_list.h"
#include "tests/code/comp/nations/language_keys.h"
#include "tests/code/comp/nations/nation_results.h"
#include "tests/code/comp/nations/nation_world.h"
#include "tests/support/test_env.h"

namespace {

using namespace named_index;
using test::empty_record;
using test::fixtures_of;
using test::played;

class ArgentinaTest : public test::NationWorldTest {
 protected:
  void new_argentine_game() { new_nation_game("Argentina", false); }

  static ARG_PRM* premier() { return dynamic_cast<ARG_PRM*>(division(ARGENTINE_PREMIER_DIVISION)); }
  static ARG_SECOND* second() { return dynamic_cast<ARG_SECOND*>(division(ARGENTINE_SECOND_DIVISION)); }
  static CLUB* club(int32_t index) { return &db_clubs[index]; }
  static LEAGUE* stage(COMP* comp, int index) { return league_cast(comp->get_stage(index)); }

  // The first club of the third division (it has its zone link).
  static CLUB* third_division_club(int skip = 0) {
    for (int32_t i = 0; i < db_club_count; ++i)
      if (db_clubs[i].division == record_of(ARGENTINE_THIRD_DIVISION) && skip-- == 0) return &db_clubs[i];
    return nullptr;
  }

  static bool box_names(const std::vector<std::string>& boxes, const char* where) {
    return std::any_of(boxes.begin(), boxes.end(),
                       [where](const std::string& box) { return box.find(where) != std::string::npos; });
  }
};

struct RECORD {
  int32_t club;
  int16_t points[3];
  int8_t games[3];
};

RECORD record_at(const COMP& comp, int i) {
  const COMP_AGGREGATE_ENTRY& e = comp.aggregate_entries[i];
  RECORD r{e.club_id, {}, {}};
  for (int k = 0; k < 3; ++k) {
    r.points[k] = e.seasons[k].points;
    r.games[k] = e.seasons[k].games;
  }
  return r;
}

TEST_F(ArgentinaTest, ANewGameBuildsBothDivisionsWithTheirHistory) {
  new_argentine_game();
  ARG_PRM* prm = premier();
  ARG_SECOND* sec = second();
  ASSERT_NE(prm, nullptr);
  ASSERT_NE(sec, nullptr);
  EXPECT_TRUE(test::take_message_boxes().empty());
  // The premier division: a single round robin of 20, its closing stage and aggregate table ready.
  EXPECT_EQ(prm->team_count, 20);
  EXPECT_EQ(prm->meetings, 1);
  EXPECT_EQ(prm->match_days, 19);
  EXPECT_EQ(prm->stage_code, 1076);
  EXPECT_EQ(prm->league_flags, 0x41);
  EXPECT_EQ(prm->importance, 15);
  EXPECT_EQ(prm->ruling_body, 3);
  EXPECT_EQ(prm->prize_pool, 10500000);
  EXPECT_EQ(prm->comp_below, ARGENTINE_SECOND_DIVISION);
  EXPECT_EQ(prm->stage_count, 2);
  EXPECT_EQ(prm->last_stage, 1);
  LEAGUE* closing = stage(prm, ARG_PRM::CLOSING_STAGE);
  LEAGUE* aggregate = stage(prm, ARG_PRM::AGGREGATE_STAGE);
  ASSERT_NE(closing, nullptr);
  ASSERT_NE(aggregate, nullptr);
  EXPECT_EQ(closing->team_count, 20);
  EXPECT_EQ(closing->match_days, 19);
  EXPECT_EQ(closing->stage_code, 1077);
  EXPECT_EQ(closing->prize_pool, 10500000);
  EXPECT_EQ(closing->schedule_date(0), DATE::from_day_month_year(31, NATION_JAN, prm->season + 1, NATION_SUNDAY));
  EXPECT_EQ(aggregate->team_count, 20);
  EXPECT_EQ(aggregate->meetings, 2);
  EXPECT_EQ(aggregate->match_days, 1);
  EXPECT_EQ(aggregate->prize_pool, 0);
  // The history's current position of a premier club names the stage being played: the opening.
  CLUB_COMP* division = nullptr;
  int position = -1, played = -1, stage_code = -2;
  ASSERT_TRUE(history_services.current_position(club(RIVER_PLATE), &division, &position, &played, &stage_code));
  EXPECT_EQ(division, prm->comp_record);
  EXPECT_EQ(stage_code, 1076);
  EXPECT_EQ(played, 0);
  // The second division: 25 linked clubs, one up, six stages to come.
  EXPECT_EQ(sec->team_count, 25);
  EXPECT_EQ(sec->match_days, 25);
  EXPECT_EQ(sec->promoted_places, 1);
  EXPECT_EQ(sec->stage_count, 6);
  EXPECT_EQ(sec->last_stage, -1);
  EXPECT_EQ(sec->comp_above, ARGENTINE_PREMIER_DIVISION);
  EXPECT_EQ(sec->prize_mode, PRIZE_NONE);
  // The seeded averages, oldest season first, this season still empty.
  ASSERT_EQ(prm->aggregate_count, 20);
  ASSERT_EQ(sec->aggregate_count, 25);
  const struct {
    const COMP* comp;
    int index;
    RECORD expected;
  } cases[] = {
      {prm, 0, {RIVER_PLATE, {86, 78, 0}, {38, 38, 0}}},
      {prm, 5, {HURACAN, {0, 55, 0}, {0, 38, 0}}},
      {prm, 19, {NUEVA_CHICAGO, {0, 0, 0}, {0, 0, 0}}},
      {sec, 0, {INSTITUTO_DE_CORDOBA, {0, 71, 0}, {0, 32, 0}}},
      {sec, 14, {DEFENSA_Y_JUSTICIA, {52, 29, 0}, {34, 24, 0}}},
      {sec, 24, {HURACAN_DE_TRES_ARROYOS, {0, 0, 0}, {0, 0, 0}}},
  };
  for (const auto& c : cases) {
    const RECORD r = record_at(*c.comp, c.index);
    EXPECT_EQ(r.club, c.expected.club) << c.index;
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(r.points[k], c.expected.points[k]) << c.index << " " << k;
      EXPECT_EQ(r.games[k], c.expected.games[k]) << c.index << " " << k;
    }
    EXPECT_EQ(+c.comp->aggregate_entries[c.index].season, +prm->season);
  }
}

// A seeded club in another division leaves the whole history unknown: every record is free.
TEST_F(ArgentinaTest, ASeededClubElsewhereLeavesEveryRecordFree) {
  select("Argentina");
  // Banfield and Quilmes change places with two clubs of the third division.
  for (int32_t seeded : {BANFIELD, QUILMES}) {
    CLUB* in = third_division_club();
    ASSERT_NE(in, nullptr);
    in->division = club(seeded)->division;
    club(seeded)->division = record_of(ARGENTINE_THIRD_DIVISION);
  }
  ASSERT_EQ(new_game(0), 1);
  for (const COMP* comp : {static_cast<COMP*>(premier()), static_cast<COMP*>(second())}) {
    ASSERT_EQ(comp->aggregate_count, comp->team_count);
    for (int i = 0; i < comp->aggregate_count; ++i) {
      const RECORD r = record_at(*comp, i);
      EXPECT_EQ(r.club, -1) << i;
      EXPECT_EQ(r.games[0] + r.games[1] + r.games[2], 0) << i;
    }
  }
}

// 25 linked clubs, or 24 with Huracán de Tres Arroyos elsewhere, who then joins; any other number
// fails the second division's picker.
TEST_F(ArgentinaTest, TheSecondDivisionNeedsItsTwentyFiveClubs) {
  const struct {
    int leave;  // linked second-division clubs sent to the third division, Huracán first
    int join;   // third-division clubs brought in
    bool built;
  } cases[] = {{1, 0, true}, {2, 0, false}, {0, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "leave " << c.leave << " join " << c.join);
    select("Argentina");
    CLUB* huracan = club(HURACAN_DE_TRES_ARROYOS);
    std::vector<CLUB*> leaving = {huracan};
    for (int32_t i = 0; i < db_club_count && static_cast<int>(leaving.size()) < c.leave; ++i)
      if (&db_clubs[i] != huracan && db_clubs[i].division == record_of(ARGENTINE_SECOND_DIVISION))
        leaving.push_back(&db_clubs[i]);
    leaving.resize(static_cast<size_t>(c.leave));
    for (int k = 0; k < c.join; ++k) third_division_club(k)->division = record_of(ARGENTINE_SECOND_DIVISION);
    for (CLUB* gone : leaving) gone->division = record_of(ARGENTINE_THIRD_DIVISION);
    ASSERT_EQ(new_game(0), 1);
    const std::vector<std::string> boxes = test::take_message_boxes();
    EXPECT_EQ(box_names(boxes, "arg_second.cpp 85"), !c.built);
    ARG_SECOND* sec = second();
    ASSERT_NE(sec, nullptr);
    EXPECT_EQ(sec->match_days > 0 && sec->aggregate_count == 25, c.built);
    if (c.built) {
      EXPECT_EQ(sec->team_count, 25);
      EXPECT_EQ(huracan->division, record_of(ARGENTINE_SECOND_DIVISION));
      EXPECT_TRUE(sec->has_team(huracan));
    }
    free_game(1);
  }
}

// ---- Relegation by average ----

class ArgentinaAveragesTest : public ArgentinaTest {
 protected:
  // Every premier club's last two seasons at 57 points in 38 games and this season's aggregate
  // table at the same, except the clubs given.
  void set_history(const std::vector<std::pair<int32_t, RECORD>>& special) {
    ARG_PRM* prm = premier();
    LEAGUE* aggregate = stage(prm, ARG_PRM::AGGREGATE_STAGE);
    for (int i = 0; i < prm->aggregate_count; ++i) {
      COMP_AGGREGATE_ENTRY& e = prm->aggregate_entries[i];
      RECORD r{e.club_id, {57, 57, 57}, {38, 38, 38}};
      for (const auto& s : special)
        if (s.first == e.club_id) r = s.second;
      e.seasons[0] = {r.points[0], r.games[0]};
      e.seasons[1] = {r.points[1], r.games[1]};
      LEAGUE_TABLE_ROW* row = aggregate->find_row(club(r.club));
      ASSERT_NE(row, nullptr);
      row->total.points = r.points[2];
      row->total.played = r.games[2];
    }
  }
};

// The two lowest averages go down, whatever the tables say; of two equal averages the higher club
// id is the last. A club without earlier seasons is judged on this season's games alone.
TEST_F(ArgentinaAveragesTest, TheLowestAveragesGoDownAndEqualOnesByClubId) {
  new_argentine_game();
  ARG_PRM* prm = premier();
  const int32_t low = std::min(LANUS, RACING_CLUB), high = std::max(LANUS, RACING_CLUB);
  // Banfield played no earlier season here: 60 points in 38 games this season is well above.
  set_history({{LANUS, {LANUS, {38, 38, 38}, {38, 38, 38}}},
               {RACING_CLUB, {RACING_CLUB, {38, 38, 38}, {38, 38, 38}}},
               {BANFIELD, {BANFIELD, {0, 0, 60}, {0, 0, 38}}}});
  prm->record_final_placings();
  ARG_AVERAGES records(*prm);
  EXPECT_EQ(records.club_at(18), club(low));
  EXPECT_EQ(records.club_at(19), club(high));
  EXPECT_FLOAT_EQ(records.average_at(19), 1.0F);
  for (int s = -1; s <= 1; ++s) {
    LEAGUE* table = stage(prm, s);
    for (int i = 0; i < table->team_count; ++i) {
      const bool down = table->table[i].club == club(low) || table->table[i].club == club(high);
      EXPECT_EQ(table->table[i].fate == FATE_RELEGATED, down) << s << " " << table->table[i].club->name;
    }
  }
  // The progress codes of the relegated pair are not limited to 18.
  EXPECT_EQ(prm->stats->find_club(club(low))->progress[0], 19);
  EXPECT_EQ(prm->stats->find_club(club(high))->progress[0], 20);
  prm->set_club_stage(club(low), -1, 19, 20, 25);
  const uint8_t* codes = prm->stats->find_club(club(low))->progress;
  EXPECT_EQ(codes[0], 18);
  EXPECT_EQ(codes[1], 18);
  EXPECT_EQ(codes[2], 18);
  const float banfield = records.average_at(static_cast<int>(
      std::find_if(prm->aggregate_entries, prm->aggregate_entries + 20,
                   [](const COMP_AGGREGATE_ENTRY& e) { return e.club_id == BANFIELD; }) -
      prm->aggregate_entries));
  EXPECT_FLOAT_EQ(banfield, 60.0F / 38.0F);
}

// ---- Results ----

// A closing-stage result enters the closing table and the aggregate table; the statistics count
// the match once, and the fixture and the statistics are as they were afterwards.
TEST_F(ArgentinaTest, AClosingStageResultEntersBothTablesOnce) {
  new_argentine_game();
  ARG_PRM* prm = premier();
  LEAGUE* closing = stage(prm, ARG_PRM::CLOSING_STAGE);
  const DATE first = closing->schedule_date(0);
  std::vector<FIXTURE> fixtures = fixtures_of(*prm, ARG_PRM::CLOSING_STAGE, first.subtract_days(4), first.add_days(4));
  ASSERT_FALSE(fixtures.empty());
  FIXTURE f = played(fixtures[0], 2, 1);
  MATCH_RECORD match = empty_record();
  COMP_STATS* stats = prm->stats;
  EXPECT_EQ(prm->process_fixture(&f, &match), 1);
  EXPECT_EQ(f.stage_index, ARG_PRM::CLOSING_STAGE);
  EXPECT_EQ(prm->stats, stats);
  for (LEAGUE* table : {closing, stage(prm, ARG_PRM::AGGREGATE_STAGE)}) {
    const LEAGUE_TABLE_ROW* home = table->find_row(f.home);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->total.played, 1);
    EXPECT_EQ(home->total.points, 3);
    EXPECT_EQ(home->total.goals_for, 2);
  }
  EXPECT_EQ(prm->find_row(f.home)->total.played, 0);  // the opening stage's table
  EXPECT_EQ(stats->find_club(f.home)->games, 1);
  // An opening-stage result enters its own table and the aggregate table.
  std::vector<FIXTURE> opening = fixtures_of(*prm, -1, prm->schedule_date(0).subtract_days(4), prm->schedule_date(0).add_days(4));
  ASSERT_FALSE(opening.empty());
  FIXTURE g = played(opening[0], 0, 0);
  EXPECT_EQ(prm->process_fixture(&g, &match), 1);
  EXPECT_EQ(prm->find_row(g.home)->total.points, 1);
  EXPECT_EQ(stage(prm, ARG_PRM::AGGREGATE_STAGE)->find_row(g.home)->total.points, 1 + (g.home == f.home ? 3 : 0));
  EXPECT_EQ(stats->find_club(g.away)->games, g.away == f.home || g.away == f.away ? 2 : 1);
  test::take_message_boxes();
}

// ---- The promotion stages ----

// The Third Promotion pairs the premier club of the third-lowest average with the Second
// Promotion's runner-up; a tie level after both legs keeps the premier club up.
TEST_F(ArgentinaTest, ALevelThirdPromotionKeepsThePremierClubUp) {
  new_argentine_game();
  ARG_PRM* prm = premier();
  ARG_SECOND* sec = second();
  // The Second Promotion as played: entry 0 won, entry 1 was the runner-up.
  CLUB* entrants[8];
  for (int i = 0; i < 8; ++i) entrants[i] = sec->table[i + 1].club;
  CUP_STAGE_SETUP setup;
  setup.team_count = 8;
  setup.round_count = 3;
  setup.season = sec->season;
  setup.stage_index = ARG_SECOND::SECOND_PROMOTION;
  setup.seeded_tree = true;
  int16_t rounds = 0;
  auto* rows = static_cast<CUP_ROUND*>(sec->build_calendar(ARG_SECOND::SECOND_PROMOTION, &rounds, nullptr, nullptr));
  ASSERT_EQ(rounds, 3);
  auto* done = new CUP_STAGE(sec, setup, entrants, rows, nullptr);
  std::free(rows);
  for (int i = 0; i < 8; ++i) done->entries[i].fate = i == 0 ? CUP_FATE_WINNER : i == 1 ? CUP_FATE_RUNNER_UP : CUP_FATE_OUT;
  done->finished = 1;
  ASSERT_EQ(sec->set_stage(ARG_SECOND::SECOND_PROMOTION, done), 1);
  // The premier division's closing stage is over.
  stage(prm, ARG_PRM::CLOSING_STAGE)->season_done = 1;
  sec->next_stage();
  ASSERT_EQ(sec->last_stage, ARG_SECOND::FOURTH_PROMOTION);
  ARG_AVERAGES premier_records(*prm);
  auto* third = cup_cast(sec->get_stage(ARG_SECOND::THIRD_PROMOTION));
  auto* fourth = cup_cast(sec->get_stage(ARG_SECOND::FOURTH_PROMOTION));
  ASSERT_NE(third, nullptr);
  ASSERT_NE(fourth, nullptr);
  EXPECT_EQ(third->stage_code, 1115);
  EXPECT_EQ(fourth->stage_code, 1116);
  CLUB* defender = premier_records.club_at(17);
  ASSERT_EQ(third->entries[0].club, defender);
  EXPECT_EQ(third->entries[1].club, entrants[1]);
  EXPECT_EQ(fourth->entries[0].club, premier_records.club_at(16));
  EXPECT_NE(fourth->entries[1].club, entrants[0]);
  EXPECT_NE(fourth->entries[1].club, entrants[1]);
  // Both legs 1-1.
  const DATE from = DATE::from_day_month_year(1, NATION_MAY, sec->season + 1);
  const DATE to = DATE::from_day_month_year(30, NATION_MAY, sec->season + 1);
  for (int16_t leg_code : {3, 4}) {
    // The second leg is read again once the first is played: it carries the tie's seeding rule.
    std::vector<FIXTURE> legs = fixtures_of(*sec, ARG_SECOND::THIRD_PROMOTION, from, to);
    const auto leg = std::find_if(legs.begin(), legs.end(), [leg_code](const FIXTURE& f) { return f.round_code == leg_code; });
    ASSERT_NE(leg, legs.end()) << leg_code;
    FIXTURE f = played(*leg, 1, 1);
    EXPECT_EQ(f.home, leg_code == 3 ? defender : entrants[1]);
    sec->process_fixture(&f, nullptr);
  }
  EXPECT_EQ(third->entries[0].fate, CUP_FATE_WINNER);
  EXPECT_EQ(third->entries[1].fate, CUP_FATE_RUNNER_UP);
  for (int s = -1; s <= 1; ++s) EXPECT_EQ(stage(prm, s)->find_row(defender)->fate, FATE_SAFE) << s;
  EXPECT_EQ(sec->find_row(entrants[1])->fate, FATE_SAFE);
  test::take_message_boxes();
}

// ---- Working files ----

// A working file whose average records are not one per club, or hold negative games, is refused:
// the division then starts its season from the database.
TEST_F(ArgentinaTest, AWorkingFileWithBadAveragesIsRefused) {
  const struct {
    const char* name;
    void (*spoil)(COMP& comp);
    bool refused;
  } cases[] = {
      {"as saved", [](COMP&) {}, false},
      {"a record short", [](COMP& comp) { comp.aggregate_count = static_cast<int16_t>(comp.aggregate_count - 1); }, true},
      {"negative games", [](COMP& comp) { comp.aggregate_entries[3].seasons[1].games = -2; }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    new_argentine_game();
    ARG_PRM* prm = premier();
    const RECORD kept = record_at(*prm, 3);
    c.spoil(*prm);
    prm->save_to_disk(1);
    test::take_message_boxes();
    ARG_PRM read(prm->season, prm->comp_record);
    const std::vector<std::string> boxes = test::take_message_boxes();
    EXPECT_EQ(box_names(boxes, "comp_working_file.cpp"), c.refused);
    // Either way the division stands whole: read back, or built afresh with its seeded history.
    ASSERT_EQ(read.aggregate_count, 20);
    const RECORD r = record_at(read, 3);
    EXPECT_EQ(r.club, kept.club);
    EXPECT_EQ(r.games[1], kept.games[1]);
    EXPECT_EQ(read.last_stage, 1);
    free_game(1);
  }
}

// ---- Texts ----

TEST(ArgentinaTexts, EveryFateTemplateIsALanguageKey) {
  const std::set<std::string> keys = test::language_keys();
  ASSERT_FALSE(keys.empty());
  for (const char* text : ARGENTINA_FATE_TEMPLATES) EXPECT_EQ(keys.count(text), 1u) << text;
}

}  // namespace
