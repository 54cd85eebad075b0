// Dates: the default date, leap years, day and week arithmetic across years, differences,
// calendar values and weekdays, and bad calendar values reported and replaced.
#include "framework/date.h"

#include <gtest/gtest.h>

#include "tests/support/test_env.h"

namespace {

DATE day_of(int day, int year) { return DATE::from_day_of_year(static_cast<int16_t>(day), year); }

TEST(Date, DefaultDateIsTenthOfFebruary1972) {
  DATE date;
  EXPECT_EQ(date.day, 40);
  EXPECT_EQ(date.year, 1972);
  EXPECT_EQ(date.leap, 1);
  EXPECT_EQ(date.weekday(), 3);
  EXPECT_EQ(date.day_of_month(), 10);
  EXPECT_EQ(date.month(), 1);
}

TEST(Date, LeapYears) {
  struct Case { int year; int leap; };
  for (Case c : {Case{2000, 1}, Case{1900, 0}, Case{2004, 1}, Case{2001, 0}, Case{2100, 0},
                 Case{2400, 1}}) {
    EXPECT_EQ(date_is_leap_year(c.year), c.leap) << c.year;
  }
}

TEST(Date, DayArithmeticCrossesYears) {
  struct Case { int day, year, add, want_day, want_year; };
  const Case cases[] = {
      {364, 2003, 1, 0, 2004},   {365, 2004, 1, 0, 2005},  {0, 2005, -1, 365, 2004},
      {10, 2001, -5, 5, 2001},   {200, 2001, 800, 270, 2003}, {5, 2004, -400, 335, 2002},
  };
  for (const Case& c : cases) {
    DATE result = day_of(c.day, c.year).add_days(static_cast<int16_t>(c.add));
    EXPECT_EQ(result.day, c.want_day) << c.day << "/" << c.year << " + " << c.add;
    EXPECT_EQ(result.year, c.want_year);
    EXPECT_EQ(result.leap, date_is_leap_year(c.want_year));
  }
  EXPECT_EQ(day_of(100, 2001).add_days(-5), day_of(100, 2001).subtract_days(5));
  // The most negative count cannot be negated in 16 bits.
  const DATE start = day_of(100, 2001);
  EXPECT_EQ(start.add_days(-32768).days_since(start), -32768);
  EXPECT_EQ(start.subtract_days(-32768).days_since(start), 32768);
}

TEST(Date, WeekArithmetic) {
  DATE date = day_of(100, 2001);
  EXPECT_EQ(date.add_weeks(0), date);
  EXPECT_EQ(date.add_weeks(2).day, 114);
  // The count is an unsigned byte: 255 weeks is 1785 days forward.
  EXPECT_EQ(date.add_weeks(255), date.add_days(1785));
  EXPECT_EQ(date.add_weeks(3).subtract_weeks(3), date);
}

TEST(Date, DaysSinceAndDifference) {
  EXPECT_EQ(day_of(0, 2005).days_since(day_of(0, 2004)), 366);
  EXPECT_EQ(day_of(0, 2004).days_since(day_of(0, 2005)), -366);
  DATE gap = day_of(10, 2002).difference(day_of(300, 2001));
  EXPECT_EQ(gap.year, 0);
  EXPECT_EQ(gap.day, 75);
  DATE other_way = day_of(300, 2001).difference(day_of(10, 2002));
  EXPECT_EQ(other_way.year, 0);
  EXPECT_EQ(other_way.day, 75);
  DATE years = day_of(100, 2005).difference(day_of(50, 2001));
  EXPECT_EQ(years.year, 4);
  EXPECT_EQ(years.day, 50);
}

// Days between any two dates count every year between them by its own length, years read as
// unsigned 16-bit numbers: checked against adding up the years one at a time, across centuries,
// year 0 and the years below it.
TEST(Date, DaysSinceCountsEveryYearBetween) {
  auto counted = [](const DATE& later, const DATE& earlier) {
    int32_t days = later.day - earlier.day;
    for (int y = earlier.year; y < later.year; ++y) days += 365 + date_is_leap_year(y);
    for (int y = later.year; y < earlier.year; ++y) days -= 365 + date_is_leap_year(y);
    return days;
  };
  const int years[] = {-32768, -32767, -401, -400, -101, -100, -5, -1, 0,    1,    3,    4,    99,   100,
                       101,    399,    400,  401,  1899, 1900, 1999, 2000, 2001, 2004, 2099, 2100, 32767};
  for (int a : years) {
    for (int b : years) {
      for (int day : {0, 59, 365}) {
        const DATE later = day_of(day, a), earlier = day_of(365 - day, b);
        EXPECT_EQ(later.days_since(earlier), counted(later, earlier)) << day << "/" << a << " since " << 365 - day << "/" << b;
      }
    }
  }
}

TEST(Date, CalendarValuesAndWeekdays) {
  // 1 January 2001 was a Monday; 30 February runs on into March.
  DATE new_year = DATE::from_day_month_year(1, 0, 2001);
  EXPECT_EQ(new_year.day, 0);
  EXPECT_EQ(new_year.weekday(), 0);
  EXPECT_EQ(DATE::from_day_month_year(30, 1, 2001).day, DATE::from_day_month_year(2, 2, 2001).day);
  EXPECT_EQ(DATE::from_day_month_year(30, 1, 2004).day, DATE::from_day_month_year(1, 2, 2004).day);
  // Saturday 6 January 2001 moves 3 days forward to Tuesday; Friday 5 January 3 days back.
  DATE saturday = DATE::from_day_month_year(6, 0, 2001);
  EXPECT_EQ(saturday.weekday(), 5);
  DATE moved;
  saturday.move_to_weekday(1, moved);
  EXPECT_EQ(moved.day, saturday.day + 3);
  DATE friday = DATE::from_day_month_year(5, 0, 2001, 1);
  EXPECT_EQ(friday.day, 4 - 3);
  EXPECT_EQ(DATE::from_day_month_year(31, 11, 2001).day_of_month(), 31);
  EXPECT_EQ(DATE::from_day_month_year(31, 11, 2001).month(), 11);
}

TEST(Date, BadCalendarValuesAreReportedAndReplaced) {
  test::take_message_boxes();
  DATE date = DATE::from_day_month_year(0, 12, 2001);
  EXPECT_EQ(date.day, 0);  // 1 January
  auto boxes = test::take_message_boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], "Error: v3.9.65 Date.cpp 52");
  EXPECT_EQ(boxes[1], "Error: v3.9.65 Date.cpp 59");
  date.set(32, 3, 2001);
  EXPECT_EQ(date.day_of_month(), 1);
  EXPECT_EQ(test::take_message_boxes(), std::vector<std::string>{"Error: v3.9.65 Date.cpp 114"});
}

}  // namespace
