// The competition screen on the small world's running English competitions, driven headless: the
// view bar, a division's table with its zone lines (sorted in a copy), the Results and Fixtures
// dates, the Schedule, a cup's draw revealed team by team (by hand, at once and on the clock) and
// kept in the cup's working file, and printing to the printer or to a named file.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_queries.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/cup.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/league.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "code/game/config.h"
#include "code/game/game.h"
#include "code/game/hooks.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_services.h"
#include "code/screens/comp/comp_screen.h"
#include "framework/byte_list.h"
#include "framework/display.h"
#include "framework/game_entry.h"
#include "framework/guio.h"
#include "framework/scrman.h"
#include "framework/utils_text.h"
#include "platform/input.h"
#include "tests/code/game/whole_game_fixture.h"
#include "tests/code/screens/game_screen_fixture.h"
#include "tests/support/graphics_env.h"
#include "tests/support/screen_harness.h"
#include "tests/support/season_run.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

CLUB_COMP* record_of(int32_t index) { return index >= 0 ? &db_club_comps[index] : nullptr; }

class CompScreenGame : public test::GameScreenTest {
 protected:
  // Plays the days slot by slot; stops early after the slot at which `stop` holds.
  static void play_days(int days, const std::function<bool()>& stop = nullptr) {
    for (int slot = 0; slot < 3 * days; ++slot) {
      test::play_slots(1, test::SEASON_WATCH{});
      if (stop && stop()) return;
    }
  }
  static void run_in() {
    while (current_date < game_start_date) test::play_slots(3, test::SEASON_WATCH{});
  }

  void open(int32_t comp, int stage = -2, int round = -2) {
    game_hooks.comp_screens_open_competition_stage(record_of(comp), stage, round);
    draw();
  }
  int16_t find_text(const std::string& text) {
    DISPLAY& d = display();
    for (int16_t i = 0; i < d.object_count; ++i)
      if (d.object(i) && text == d.object(i)->text) return i;
    return -1;
  }
  bool shows(const std::string& text) { return find_text(text) >= 0; }
  int32_t idle() {
    const int32_t result = sm().current_screen()->handle(-1);
    draw();
    return result;
  }
  // The first view-bar entry's text.
  std::string first_entry() {
    const int16_t i = find(COMP_CODE_VIEW, COMP_VIEW_TABLE);
    return i < 0 ? "" : display().object(i)->text;
  }
  // The texts of the area's column, row by row; a division line reads "--".
  std::vector<std::string> column(int16_t area, int c) {
    DISPLAY& d = display();
    std::vector<std::string> texts;
    for (int16_t i = 0; i < d.object_count; ++i) {
      const GUIO* o = d.object(i);
      if (!o || o->area != area) continue;
      const bool line = (o->box_style & 0x1000000) != 0;
      if (o->column != c && !line) continue;
      if (texts.size() <= static_cast<size_t>(o->row)) texts.resize(static_cast<size_t>(o->row) + 1);
      if (line) texts[static_cast<size_t>(o->row)] = "--";
      else if (texts[static_cast<size_t>(o->row)].empty()) texts[static_cast<size_t>(o->row)] = o->text;
    }
    return texts;
  }
  // The "<n> teams to draw" figure.
  int teams_to_draw() {
    DISPLAY& d = display();
    for (int16_t i = 0; i < d.object_count; ++i) {
      const GUIO* o = d.object(i);
      if (o && std::strstr(o->text, "teams to draw")) return std::atoi(o->text);
    }
    return -1;
  }

};

// The rows the stage's table area shows, "--" for a line: the place and the club.
TEST_F(CompScreenGame, ADivisionShowsItsTableWithTheZoneLinesSortedInACopy) {
  run_in();
  play_days(60);
  const int32_t id = named_index::ENGLISH_FIRST_DIVISION;
  LEAGUE* league = league_of(id);
  ASSERT_NE(league, nullptr);
  // Two promotion places, two play-off places and three relegation places.
  league->promoted_places = 2;
  league->playoff_up_places = 2;
  league->playoff_down_places = 0;
  league->relegated_places = 3;
  const int n = league->team_count;
  std::vector<CLUB*> order;
  for (int i = 0; i < n; ++i) order.push_back(league->table_row(i)->club);
  open(id);
  test::save_screenshot("comp_screen_division");
  EXPECT_EQ(first_entry(), "Table");
  for (const char* view : {"Results", "Fixtures", "Schedule", "Referee Stats", "History"}) EXPECT_TRUE(shows(view)) << view;
  const auto table = static_cast<int16_t>(cell(COMP_CELL_TABLE_AREA));
  std::vector<std::string> places = column(table, 0);
  ASSERT_EQ(places.size(), static_cast<size_t>(n + 1 + 3));
  EXPECT_EQ(places[0], "");  // the headings' row
  EXPECT_EQ(places[1], "1st");
  EXPECT_EQ(places[2], "2nd");
  EXPECT_EQ(places[3], "--");
  EXPECT_EQ(places[5], "4th");
  EXPECT_EQ(places[6], "--");
  EXPECT_EQ(places[7], "5th");
  EXPECT_EQ(places[static_cast<size_t>(n - 3 + 3)], "--");
  EXPECT_EQ(places.back(), utils_ordinal_text(static_cast<uint32_t>(n), 255));
  EXPECT_TRUE(shows("Pld"));
  EXPECT_TRUE(shows("Pts"));
  // A table's position opens the club's progress graph.
  const intptr_t leader = reinterpret_cast<intptr_t>(league->table_row(0)->club);
  const int depth = sm().entry().screen_count;
  EXPECT_EQ(press(COMP_CODE_TABLE_ROW, leader), screen_redraw);
  EXPECT_EQ(sm().entry().screen_count, depth + 1);
  EXPECT_EQ(sm().get_value(1), leader);  // the graph's first club
  harness_.click_object(find(-2));  // Back
  harness_.turn();
  EXPECT_EQ(sm().current_screen()->draw, comp_screens_draw_competition);
  // The home record: its heading; the league's own rows and variant stay.
  EXPECT_EQ(press(COMP_CODE_TABLE_VARIANT, 1), screen_redraw);
  EXPECT_TRUE(shows("League Table (Home Record)"));
  EXPECT_EQ(league->table_selector, 0);
  for (int i = 0; i < n; ++i) EXPECT_EQ(league->table_row(i)->club, order[static_cast<size_t>(i)]);
}

// Player Stats of a division some weeks in: the leading scorers (only players who scored), the
// Goalkeepers filter in the heading, and each row linking the player and his club.
TEST_F(CompScreenGame, PlayerStatsListTheLeadersOfTheStatisticAndThePositionChosen) {
  run_in();
  play_days(40);
  const int32_t id = named_index::ENGLISH_FIRST_DIVISION;
  open(id);
  ASSERT_TRUE(shows("Team Stats"));
  EXPECT_EQ(press(COMP_CODE_VIEW, COMP_VIEW_PLAYER_STATS), screen_redraw);
  EXPECT_TRUE(shows("Average Rating"));
  EXPECT_EQ(press(COMP_CODE_PLAYER_STAT, PLAYER_STAT_GOALS), screen_redraw);
  test::save_screenshot("comp_screen_player_stats");
  EXPECT_TRUE(shows("Goals"));
  const intptr_t count = cell(COMP_CELL_PLAYER_COUNT);
  ASSERT_GT(count, 0);
  EXPECT_LE(count, 75);
  const auto area = static_cast<int16_t>(cell(COMP_CELL_PLAYER_AREA));
  const std::vector<std::string> values = column(area, 3);
  ASSERT_EQ(values.size(), static_cast<size_t>(count));
  for (const std::string& v : values) EXPECT_NE(v, "0");
  EXPECT_GE(std::atoi(values.front().c_str()), std::atoi(values.back().c_str()));
  EXPECT_GE(find(2007), 0);
  EXPECT_EQ(press(COMP_CODE_PLAYER_FILTER, 1), screen_redraw);
  EXPECT_TRUE(shows("Goals (Goalkeepers)"));
  EXPECT_LT(cell(COMP_CELL_PLAYER_COUNT), count);
  // Team Stats: every club that has played is on the Form list.
  EXPECT_EQ(press(COMP_CODE_VIEW, COMP_VIEW_TEAM_STATS), screen_redraw);
  EXPECT_TRUE(shows("Form"));
  EXPECT_EQ(cell(COMP_CELL_TEAM_COUNT), league_of(id)->team_count);
}

TEST_F(CompScreenGame, ResultsStartEmptyThenStepBetweenTheDatesWithResults) {
  const int32_t id = named_index::ENGLISH_PREMIER_DIVISION;
  open(id);
  EXPECT_EQ(press(COMP_CODE_VIEW, COMP_VIEW_RESULTS), screen_redraw);
  EXPECT_TRUE(shows("No matches have been played."));
  EXPECT_EQ(cell(COMP_CELL_RESULTS_YEAR), 1);
  draw();
  EXPECT_EQ(cell(COMP_CELL_RESULTS_YEAR), 1);  // not searched again
  run_in();
  play_days(60);
  open(id);
  EXPECT_EQ(press(COMP_CODE_VIEW, COMP_VIEW_RESULTS), screen_redraw);
  ASSERT_GT(cell(COMP_CELL_RESULTS_YEAR), 1);
  // The latest date: no later one; the date line without the year.
  EXPECT_EQ(find(COMP_CODE_RESULTS_LATER), -1);
  EXPECT_TRUE(shows("Date >>"));
  const DATE latest = DATE::from_day_of_year(static_cast<int16_t>(cell(COMP_CELL_RESULTS_DAY)),
                                             static_cast<int>(cell(COMP_CELL_RESULTS_YEAR)));
  char line[80];
  latest.format_long_weekday_day_month(line, sizeof line, 255);
  EXPECT_TRUE(shows(line));
  EXPECT_GE(find(2005), 0);  // the clubs of the results
  int steps = 0;
  while (find(COMP_CODE_RESULTS_EARLIER) >= 0 && steps < 40) {
    const intptr_t before = cell(COMP_CELL_RESULTS_DAY);
    EXPECT_EQ(press(COMP_CODE_RESULTS_EARLIER), screen_redraw);
    EXPECT_TRUE(DATE::from_day_of_year(static_cast<int16_t>(cell(COMP_CELL_RESULTS_DAY)),
                                       static_cast<int>(cell(COMP_CELL_RESULTS_YEAR))) < latest ||
                cell(COMP_CELL_RESULTS_DAY) == before);
    ++steps;
  }
  // The earliest date: no earlier one, a later one.
  EXPECT_GT(steps, 0);
  EXPECT_EQ(find(COMP_CODE_RESULTS_EARLIER), -1);
  EXPECT_TRUE(shows("<< Date"));
  EXPECT_GE(find(COMP_CODE_RESULTS_LATER), 0);
  EXPECT_EQ(press(COMP_CODE_RESULTS_LATER), screen_redraw);
  EXPECT_GE(find(COMP_CODE_RESULTS_EARLIER), 0);
}

TEST_F(CompScreenGame, FixturesAndScheduleOfADivisionAndAFinishedCup) {
  run_in();
  play_days(40);
  const int32_t id = named_index::ENGLISH_PREMIER_DIVISION;
  open(id);
  EXPECT_EQ(press(COMP_CODE_VIEW, COMP_VIEW_FIXTURES), screen_redraw);
  ASSERT_GT(cell(COMP_CELL_FIXTURES_YEAR), 1);
  EXPECT_GE(find(2002), 0);  // the "v" of an unplayed fixture
  EXPECT_GE(find(COMP_CODE_FIXTURES_LATER), 0);
  // The schedule of a club division numbers its match days.
  EXPECT_EQ(press(COMP_CODE_VIEW, COMP_VIEW_SCHEDULE), screen_redraw);
  EXPECT_TRUE(shows("  Game 1"));
  EXPECT_TRUE(shows("  Game 2"));
  // The first match day's date leads to its results, a later one to its fixtures.
  const auto* dates = reinterpret_cast<const COMP_MATCH_DATE*>(cell(COMP_CELL_SCHEDULE_DATES));
  const auto count = static_cast<int>(cell(COMP_CELL_SCHEDULE_COUNT));
  ASSERT_GT(count, 2);
  EXPECT_EQ(press(COMP_CODE_SCHEDULE_DATE, reinterpret_cast<intptr_t>(&dates[0])), screen_redraw);
  EXPECT_EQ(cell(COMP_CELL_VIEW), COMP_VIEW_RESULTS);
  const int16_t first_day = dates[0].day;
  EXPECT_EQ(cell(COMP_CELL_RESULTS_DAY), first_day);
  EXPECT_EQ(press(COMP_CODE_VIEW, COMP_VIEW_SCHEDULE), screen_redraw);
  const COMP_MATCH_DATE& last = dates[count - 1];
  EXPECT_EQ(press(COMP_CODE_SCHEDULE_DATE, reinterpret_cast<intptr_t>(&last)), screen_redraw);
  EXPECT_EQ(cell(COMP_CELL_VIEW), COMP_VIEW_FIXTURES);
  const int16_t last_day = last.day;
  EXPECT_EQ(cell(COMP_CELL_FIXTURES_DAY), last_day);
  // A date on which nothing is played changes nothing.
  EXPECT_EQ(press(COMP_CODE_VIEW, COMP_VIEW_SCHEDULE), screen_redraw);
  COMP_MATCH_DATE idle_day = last;
  idle_day.day = static_cast<int16_t>(last_day + 1);
  DISPLAY& d = display();
  const int16_t date_object = find(COMP_CODE_SCHEDULE_DATE);
  ASSERT_GE(date_object, 0);
  d.object(date_object)->data = reinterpret_cast<intptr_t>(&idle_day);
  EXPECT_EQ(sm().current_screen()->handle(date_object), 0);
  EXPECT_EQ(cell(COMP_CELL_VIEW), COMP_VIEW_SCHEDULE);
  // The Charity Shield has been played: nothing left to play.
  open(named_index::ENGLISH_CHARITY_SHIELD);
  EXPECT_EQ(press(COMP_CODE_VIEW, COMP_VIEW_FIXTURES), screen_redraw);
  EXPECT_TRUE(shows("No fixtures have been scheduled."));
}

// The English league cup with a round drawn and not yet arranged (the window between the
// Afternoon's draw and the Evening's arranging).
CUP* drawn_cup() {
  CUP* cup = cup_cast(comp_table_get(named_index::ENGLISH_LEAGUE_CUP));
  return cup && cup->round_to_draw > cup->round_to_arrange && cup->ties ? cup : nullptr;
}

TEST_F(CompScreenGame, ACupDrawIsRevealedTeamByTeamAtOnceAndOnTheClock) {
  run_in();
  open(named_index::ENGLISH_LEAGUE_CUP);
  EXPECT_EQ(first_entry(), "Draw");
  play_days(200, [] { return drawn_cup() != nullptr; });
  CUP* cup = drawn_cup();
  ASSERT_NE(cup, nullptr);
  const int round = cup->round_to_arrange;
  const int ties = cup->rounds[round].tie_count;
  ASSERT_GT(ties, 1);
  open(named_index::ENGLISH_LEAGUE_CUP);
  test::save_screenshot("comp_screen_draw");
  EXPECT_EQ(cell(COMP_CELL_ROUND), round);
  EXPECT_EQ(teams_to_draw(), 2 * ties);
  // The draw's news item opens the competition on the drawn round, whatever view the user last
  // looked at.
  {
    STAFF* reader = human_manager_record(0);
    NEWS_ITEM item(39);
    item.parameters[0] = named_index::ENGLISH_LEAGUE_CUP;
    item.parameters[4] = 255;  // the competition itself
    item.parameters[5] = round;
    ASSERT_NE(news_store, nullptr);
    ASSERT_EQ(news_store->add(&item, reader), 1);
    ASSERT_NE(news_services.cup_draw_action, nullptr);
    EXPECT_EQ(press(COMP_CODE_VIEW, COMP_VIEW_RESULTS), screen_redraw);
    const int depth = sm().entry().screen_count;
    news_services.cup_draw_action(reader, item.id);
    draw();
    EXPECT_EQ(sm().entry().screen_count, depth + 1);
    EXPECT_EQ(cell(COMP_CELL_VIEW), COMP_VIEW_TABLE);
    EXPECT_EQ(cell(COMP_CELL_STAGE), -1);
    EXPECT_EQ(cell(COMP_CELL_ROUND), round);
    EXPECT_EQ(teams_to_draw(), 2 * ties);
  }
  // One step: the first tie's home team.
  EXPECT_EQ(press(COMP_CODE_DRAW_NEXT), screen_redraw);
  EXPECT_EQ(teams_to_draw(), 2 * ties - 1);
  EXPECT_EQ(cup->ties[round][0].state, CUP_TIE_ARRANGING);
  EXPECT_GE(find(2005, reinterpret_cast<intptr_t>(cup->entries[cup->ties[round][0].home].club)), 0);
  // A second: its away team, and its fixture exists.
  EXPECT_EQ(press(COMP_CODE_DRAW_NEXT), screen_redraw);
  EXPECT_EQ(teams_to_draw(), 2 * ties - 2);
  const CUP_TIE& first = cup->ties[round][0];
  EXPECT_EQ(first.state, CUP_TIE_FIXTURES_MADE);
  BYTE_LIST found;
  FIX_POSITION from;
  from.year = current_date.year;
  from.day = current_date.day;
  EXPECT_GT(fixture_calendar->club_fixtures(&from, 1, cup->comp_id(), round, FIX_ANY,
                                            cup->entries[first.home].club->id, cup->entries[first.away].club->id,
                                            FIX_LIMIT_FIRST, &found, FIX_UNPLAYED, FIX_ANY_STAGE, FIX_ANY, 0),
            0);
  // The working file keeps the states: a save, a change and a load bring them back.
  cup->save_to_disk(1);
  cup->ties[round][0].state = CUP_TIE_DRAWN;
  ASSERT_EQ(cup->load_from_disk(1), 1);
  cup = drawn_cup();
  ASSERT_NE(cup, nullptr);
  EXPECT_EQ(cup->ties[round][0].state, CUP_TIE_FIXTURES_MADE);
  EXPECT_EQ(cup->ties[round][1].state, CUP_TIE_DRAWN);
  // The automatic draw: one step each time more than 1.5 seconds of the clock have passed (the
  // screen loop's idle turns drive it).
  auto revealed = [cup, round, ties] {
    int n = 0;
    for (int t = 0; t < ties; ++t) n += cup->ties[round][t].state - CUP_TIE_DRAWN;
    return n;
  };
  EXPECT_EQ(press(COMP_CODE_DRAW_AUTOMATIC, 1), screen_redraw);
  EXPECT_EQ(cell(COMP_CELL_DRAW_AUTOMATIC), 1);
  const int before = revealed();
  harness_.advance(1600);
  harness_.turn();
  EXPECT_EQ(revealed(), before + 1);
  harness_.advance(100);
  harness_.turn();
  EXPECT_EQ(revealed(), before + 1);
  harness_.advance(1500);
  harness_.turn();
  EXPECT_EQ(revealed(), before + 2);
  // Draw All Teams: every tie complete, the buttons greyed.
  EXPECT_EQ(press(COMP_CODE_DRAW_ALL), screen_redraw);
  EXPECT_EQ(teams_to_draw(), 0);
  for (int t = 0; t < ties; ++t) EXPECT_EQ(cup->ties[round][t].state, CUP_TIE_FIXTURES_MADE) << t;
  EXPECT_EQ(find(COMP_CODE_DRAW_NEXT), -1);
  EXPECT_TRUE(shows("Draw Next Team"));
  // The evening arranges the round as drawn; the bar goes.
  play_days(1);
  draw();
  EXPECT_FALSE(shows("Draw Next Team"));
}

TEST_F(CompScreenGame, ACupShowsDrawUntilTwoRoundsAreArrangedThenRounds) {
  run_in();
  CUP* cup = cup_cast(comp_table_get(named_index::ENGLISH_LEAGUE_CUP));
  ASSERT_NE(cup, nullptr);
  open(named_index::ENGLISH_LEAGUE_CUP);
  EXPECT_EQ(first_entry(), "Draw");
  play_days(300, [cup] { return cup->round_to_arrange == 1; });
  ASSERT_EQ(cup->round_to_arrange, 1);
  draw();
  EXPECT_EQ(first_entry(), "Draw");
  play_days(300, [cup] { return cup->round_to_arrange == 2; });
  ASSERT_EQ(cup->round_to_arrange, 2);
  draw();
  EXPECT_EQ(first_entry(), "Rounds");
}

std::vector<std::string> printouts;

TEST_F(CompScreenGame, PrintingGoesToThePrinterOrToANamedFileInThePrintoutFolder) {
  printouts.clear();
  game_hooks.printouts_print_competition = [](CLUB_COMP* comp, int selection, const char* file, int print) {
    printouts.push_back(std::string(comp->short_name) + " " + std::to_string(selection) + " " + (file ? file : "-") +
                        " " + std::to_string(print));
    return 0;
  };
  const int32_t id = named_index::ENGLISH_PREMIER_DIVISION;
  options_->set_option(0x1000000);  // the printer
  open(id);
  const int depth = sm().entry().screen_count;
  EXPECT_EQ(press(COMP_CODE_PRINT, 1), 0);
  ASSERT_EQ(printouts.size(), 1u);
  EXPECT_EQ(printouts[0], std::string(record_of(id)->short_name) + " 1 - 1");
  EXPECT_EQ(sm().entry().screen_count, depth);  // no file screen
  // To a file: the file screen asks for a name; one that leaves the folder is not taken.
  options_->set_option(0x2000000);
  EXPECT_EQ(press(COMP_CODE_PRINT, 31), screen_redraw);
  EXPECT_EQ(sm().entry().screen_count, depth + 1);
  harness_.type("../x");
  harness_.click_object(find_text("Ok"));
  EXPECT_EQ(sm().entry().screen_count, depth + 1);
  EXPECT_EQ(printouts.size(), 1u);
  harness_.click_object(find_text("Cancel"));
  harness_.turn();
  EXPECT_EQ(sm().entry().screen_count, depth);
  EXPECT_EQ(printouts.size(), 1u);
  EXPECT_EQ(press(COMP_CODE_PRINT, 31), screen_redraw);
  harness_.type("table");
  harness_.click_object(find_text("Ok"));
  harness_.turn();
  ASSERT_EQ(printouts.size(), 2u);
  EXPECT_EQ(printouts[1], std::string(record_of(id)->short_name) + " 31 table.txt 0");
  // The printout could not be written (nothing writes it yet): the user is told so.
  EXPECT_TRUE(shows("Unable To Save"));
  EXPECT_TRUE(shows("The printout \"table.txt\" could not be saved."));
}

}  // namespace
