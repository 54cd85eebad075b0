// The referees' table of a division on the competition screen, driven headless: its rows, its
// column texts and the orders its headings and cells give.
#include "code/screens/comp/official_stats.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "code/screens/comp/comp_screen.h"
#include "code/database/db_tables.h"
#include "code/match_day/match_official.h"
#include "code/officials/officials_manager.h"
#include "framework/display.h"
#include "framework/guio.h"
#include "framework/scrman.h"
#include "tests/code/officials/officials_world.h"
#include "tests/support/screen_harness.h"
#include "tests/support/test_env.h"

namespace {

using test::CompWorld;
using test::referee;

// A referee's name and season.
struct ROW {
  const char* first;
  const char* second;
  int strictness;
  int games;  // each with the marks, one red and two yellows every other game
  int marks;
};

class OfficialStatsTest : public test::OfficialsTest {
 protected:
  OfficialStatsTest() {
    base_.draw = [] {};
    harness_.push(base_);
    harness_.begin();
  }
  ~OfficialStatsTest() override { harness_.end(); }

  // Division 1 of nation 0 with these referees and their seasons; the screen opened on it.
  void open(const std::vector<ROW>& rows) {
    names_.assign(rows.size() * 2, NAME_ENTRY{});
    std::vector<OFFICIAL> officials;
    for (size_t i = 0; i < rows.size(); ++i) {
      OFFICIAL o = referee(0, 10, 20 + static_cast<int>(i));
      std::snprintf(names_[2 * i].text, sizeof names_[2 * i].text, "%s", rows[i].first);
      std::snprintf(names_[2 * i + 1].text, sizeof names_[2 * i + 1].text, "%s", rows[i].second);
      o.first_name = &names_[2 * i];
      o.second_name = &names_[2 * i + 1];
      o.ability = static_cast<uint8_t>(rows[i].strictness);
      officials.push_back(o);
    }
    db_nations[1].continent = db_nations[2].continent = nullptr;  // nobody else
    db_nations[0].continent = nullptr;                             // nobody invented
    division(1, 0, 100);
    set_officials(officials);
    OFFICIALS_MANAGER& m = build();
    for (int32_t i = 0; i < db_official_count; ++i) {
      const ROW& r = *find_row(rows, db_officials[i].second_name->text);
      for (int g = 0; g < r.games; ++g)
        m.add_match_rating(REFEREE_MARKS{i, static_cast<uint8_t>(g % 2), static_cast<uint8_t>(2 * (g % 2)),
                                         static_cast<uint8_t>(r.marks)});
    }
    comp_screens_open_competition_stage(CompWorld::comp(1), -2, -2);
    EXPECT_EQ(press(COMP_CODE_VIEW, COMP_VIEW_REFEREE_STATS), screen_redraw);
  }

  static const ROW* find_row(const std::vector<ROW>& rows, const std::string& second) {
    for (const ROW& r : rows)
      if (second == r.second) return &r;
    return nullptr;
  }

  void draw() {
    screen_manager.entry().dirty = 1;
    harness_.turn();
  }
  int16_t find(int32_t code, intptr_t data = INTPTR_MIN) {
    DISPLAY& d = screen_manager.display();
    for (int16_t i = 0; i < d.object_count; ++i) {
      const GUIO* o = d.object(i);
      if (o && o->code == code && (data == INTPTR_MIN || d.object_data(i) == data)) return i;
    }
    return -1;
  }
  int32_t press(int32_t code, intptr_t data = INTPTR_MIN) {
    draw();
    const int16_t index = find(code, data);
    EXPECT_GE(index, 0) << "no object with code " << code;
    return index < 0 ? 0 : screen_manager.current_screen()->handle(index);
  }
  // The texts of a column of the list, row by row.
  std::vector<std::string> column(int c) {
    draw();
    const auto area = static_cast<int16_t>(screen_manager.get_value(OFFICIAL_STATS_CELL_AREA));
    return harness_.area_column(area, c);
  }
  bool shows(const std::string& text) {
    draw();
    DISPLAY& d = screen_manager.display();
    for (int16_t i = 0; i < d.object_count; ++i)
      if (d.object(i) && text == d.object(i)->text) return true;
    return false;
  }

  test::ScreenHarness harness_;
  test::TestScreen base_;
  std::vector<NAME_ENTRY> names_;
};

const std::vector<ROW> FOUR = {
    {"Anton", "Berg", 20, 3, 7},   // Harsh
    {"J", "Carr", 15, 5, 6},       // Strict, one-letter first name
    {"", "Adler", 8, 1, 9},        // Fair, no first name
    {"Bo", "Dunn", 2, 0, 0},       // Lenient, no match yet
};

TEST_F(OfficialStatsTest, RowsShowTheSeasonOfEachReferee) {
  open(FOUR);
  EXPECT_EQ(column(0), (std::vector<std::string>{"1st", "2nd", "3rd", "4th"}));
  EXPECT_EQ(column(1), (std::vector<std::string>{"  J.Carr", "  Anton Berg", "  Adler", "  Bo Dunn"}));
  EXPECT_EQ(column(2), (std::vector<std::string>{"  5", "  3", "  1", "  0"}));
  EXPECT_EQ(column(3), (std::vector<std::string>{"  2", "  1", "  0", "  0"}));
  EXPECT_EQ(column(4), (std::vector<std::string>{"  4", "  2", "  0", "  0"}));
  EXPECT_EQ(column(5), (std::vector<std::string>{"  Strict", "  Harsh", "  Fair", "  Lenient"}));
  EXPECT_EQ(column(6), (std::vector<std::string>{"  6.00", "  7.00", "  9.00", "  ----"}));
  EXPECT_TRUE(shows("Official Stats"));
}

TEST_F(OfficialStatsTest, HeadingsSortAndASecondClickReverses) {
  open(FOUR);
  using V = std::vector<std::string>;
  struct Step {
    int32_t code;
    V names;
  } const steps[] = {
      // Games: the order already shown, then reversed, then back.
      {OFFICIAL_STATS_GAMES, {"  J.Carr", "  Anton Berg", "  Adler", "  Bo Dunn"}},
      {OFFICIAL_STATS_GAMES, {"  Bo Dunn", "  Adler", "  Anton Berg", "  J.Carr"}},
      {OFFICIAL_STATS_GAMES, {"  J.Carr", "  Anton Berg", "  Adler", "  Bo Dunn"}},
      // Red, then Yellow starts descending (ties by second name).
      {OFFICIAL_STATS_RED, {"  J.Carr", "  Anton Berg", "  Adler", "  Bo Dunn"}},
      {OFFICIAL_STATS_YELLOW, {"  J.Carr", "  Anton Berg", "  Adler", "  Bo Dunn"}},
      {OFFICIAL_STATS_YELLOW, {"  Adler", "  Bo Dunn", "  Anton Berg", "  J.Carr"}},
      {OFFICIAL_STATS_NAME, {"  Adler", "  Anton Berg", "  J.Carr", "  Bo Dunn"}},
      {OFFICIAL_STATS_NAME, {"  Bo Dunn", "  J.Carr", "  Anton Berg", "  Adler"}},
      // Harshness: Lenient first, then Harsh first.
      {OFFICIAL_STATS_HARSHNESS, {"  Bo Dunn", "  Adler", "  J.Carr", "  Anton Berg"}},
      {OFFICIAL_STATS_HARSHNESS, {"  Anton Berg", "  J.Carr", "  Adler", "  Bo Dunn"}},
      // Rating: no match counts as 0.
      {OFFICIAL_STATS_RATING, {"  Adler", "  Anton Berg", "  J.Carr", "  Bo Dunn"}},
      {OFFICIAL_STATS_RATING, {"  Bo Dunn", "  J.Carr", "  Anton Berg", "  Adler"}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.code);
    EXPECT_EQ(press(s.code, 0), screen_redraw_again);
    EXPECT_EQ(column(1), s.names);
  }
  // A list cell sorts by its column too: after Rating ascending, a games cell gives games
  // descending.
  EXPECT_EQ(press(OFFICIAL_STATS_GAMES, 1), screen_redraw_again);
  EXPECT_EQ(column(1), (V{"  J.Carr", "  Anton Berg", "  Adler", "  Bo Dunn"}));
  // The screen's own events still reach it: the view shown again changes nothing.
  EXPECT_EQ(press(COMP_CODE_VIEW, COMP_VIEW_REFEREE_STATS), 0);
}

TEST_F(OfficialStatsTest, AtMostAHundredRows) {
  db_nations[0].flags = 2;  // 61 kept, 49 invented for a division that needs 110
  division(1, 200, 100);
  std::vector<OFFICIAL> officials;
  add_officials(officials, 61, 0);
  set_officials(officials);
  ASSERT_EQ(test::copy_of(build().nation(0)->divisions[0].count), 110);
  comp_screens_open_competition_stage(CompWorld::comp(1), -2, -2);
  EXPECT_EQ(press(COMP_CODE_VIEW, COMP_VIEW_REFEREE_STATS), screen_redraw);
  const std::vector<std::string> places = column(0);
  ASSERT_EQ(places.size(), 100u);
  EXPECT_EQ(places.back(), "100th");
}

TEST_F(OfficialStatsTest, ADivisionWithoutReferees) {
  open({});
  EXPECT_TRUE(shows("There are no official stats available."));
  EXPECT_EQ(screen_manager.get_value(OFFICIAL_STATS_CELL_COPY), 0);
  // Headings are not there; a click on anything goes to the screen.
  EXPECT_EQ(find(OFFICIAL_STATS_GAMES), -1);
}

}  // namespace
