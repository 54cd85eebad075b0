// The match overview's figures: the scorers table's rows built from a record's key events (merged
// minutes, penalties, own goals, continued rows, shoot-out kicks left out), the period line and
// when the attendance shows.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "code/match_stats/match_record.h"
#include "code/screens/match/match_screens.h"
#include "framework/message_box.h"

namespace {

struct EVENT {
  int side, player, kind, minute;
};

// A record whose players 0-19 of each side are staff 100 * (side + 1) + entry, with the events.
std::unique_ptr<MATCH_RECORD> record_with(const std::vector<EVENT>& events) {
  auto r = std::make_unique<MATCH_RECORD>();
  std::memset(r.get(), 0, sizeof *r);
  for (int side = 0; side < 2; ++side)
    for (int p = 0; p < MATCH_RECORD_PLAYERS; ++p) r->teams[side].players[p].staff_id = 100 * (side + 1) + p;
  for (auto& e : r->key_events) e.side = MATCH_RECORD_KEY_EVENTS_END;
  for (size_t i = 0; i < events.size(); ++i)
    r->key_events[i] = {static_cast<uint8_t>(events[i].side), static_cast<uint8_t>(events[i].player),
                        static_cast<uint8_t>(events[i].kind), static_cast<uint8_t>(events[i].minute)};
  return r;
}

struct ROW {
  int side, player;
  std::string minutes;
  bool operator==(const ROW& o) const { return side == o.side && player == o.player && minutes == o.minutes; }
};
std::ostream& operator<<(std::ostream& out, const ROW& r) { return out << r.side << "/" << r.player << " '" << r.minutes << "'"; }

std::vector<ROW> column(const OVERVIEW_ROWS& rows, int c) {
  std::vector<ROW> out;
  for (int i = 0; i < rows.count[c]; ++i) out.push_back({rows.rows[c][i].side, rows.rows[c][i].player, rows.rows[c][i].minutes});
  return out;
}

TEST(OverviewRows, EachPlayersEventsMergeIntoRowsOfHisSidesColumn) {
  struct Case {
    const char* what;
    std::vector<EVENT> events;
    std::vector<ROW> home, away;
  };
  const Case cases[] = {
      {"a hat-trick on one row, minutes counted from 1",
       {{0, 9, KEY_EVENT_GOAL, 5}, {1, 3, KEY_EVENT_GOAL, 10}, {0, 9, KEY_EVENT_GOAL, 23}, {0, 9, KEY_EVENT_GOAL, 88}},
       {{0, 9, "6, 24, 89"}},
       {{1, 3, "11"}}},
      {"a fourth goal that makes the minutes too long goes on below after a comma",
       {{0, 9, KEY_EVENT_GOAL, 5}, {0, 9, KEY_EVENT_GOAL, 23}, {0, 9, KEY_EVENT_GOAL, 70}, {0, 9, KEY_EVENT_GOAL, 88}},
       {{0, 9, "6, 24, 71,"}, {-1, -1, "89"}},
       {}},
      {"a penalty and an open-play goal of one player share his row",
       {{1, 7, KEY_EVENT_PENALTY_SCORED, 11}, {1, 7, KEY_EVENT_GOAL, 40}},
       {},
       {{1, 7, "pen 12, 41"}}},
      {"an own goal of a home player stands in the away column",
       {{0, 4, KEY_EVENT_OWN_GOAL, 30}, {1, 2, KEY_EVENT_GOAL, 60}},
       {},
       {{0, 4, "31"}, {1, 2, "61"}}},
      {"other kinds keep rows of their own, shoot-out kicks are left out",
       {{0, 9, KEY_EVENT_GOAL, 20}, {0, 9, KEY_EVENT_SENT_OFF, 50}, {1, 1, KEY_EVENT_INJURED, 55},
        {0, 9, KEY_EVENT_SHOOT_OUT_A, 1}, {1, 1, KEY_EVENT_SHOOT_OUT_B, 2}},
       {{0, 9, "21"}, {0, 9, "51"}},
       {{1, 1, "56"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto record = record_with(c.events);
    auto rows = std::make_unique<OVERVIEW_ROWS>();
    match_screens_overview_rows(*record, rows.get());
    EXPECT_EQ(column(*rows, 0), c.home);
    EXPECT_EQ(column(*rows, 1), c.away);
  }
}

TEST(OverviewPanel, ThePeriodLineFollowsTheStateAndTheAttendanceShowsFromTheSecondHalf) {
  struct Case {
    int32_t state;
    int16_t period_end;
    const char* line;
    bool attendance;
  };
  const Case cases[] = {{2, 495, "Kick Off", false},           {4, 495, "First Half", false},
                        {3, 990, "Half Time", true},           {4, 990, "Second Half", true},
                        {3, 1155, "End of 90 Minutes", true},  {4, 1320, "Second Half Extra Time", true},
                        {5, 0, "Full Time", true},             {5, 1, "Full Time", true}};
  for (const Case& c : cases) {
    char text[100];
    const char* line = match_screens_period_text(c.state, c.period_end, text, sizeof text);
    ASSERT_NE(line, nullptr);
    EXPECT_STREQ(line, c.line);
    auto record = record_with({});
    record->period_end = c.period_end;
    record->attendance = 21000;
    EXPECT_EQ(match_screens_attendance_shown(*record), c.attendance) << c.period_end;
    record->attendance = 0;
    EXPECT_FALSE(match_screens_attendance_shown(*record));
  }
  char text[100];
  const size_t boxes = message_box_log().size();
  EXPECT_EQ(match_screens_period_text(4, 700, text, sizeof text), nullptr);
  EXPECT_EQ(message_box_log().size(), boxes + 1);
}

}  // namespace
