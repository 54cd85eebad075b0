// The game's date: building it from a day of the year or of the month, leap years, weekdays, and
// moving it by days and weeks.
#include "framework/date.h"

#include "framework/message_box.h"

const int16_t date_month_starts[2][12] = {
    {-1, 30, 58, 89, 119, 150, 180, 211, 242, 272, 303, 333},
    {-1, 30, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334}};

namespace {
int year_length(int year) { return 365 + date_is_leap_year(year); }
}  // namespace

int date_is_leap_year(int year) {
  unsigned y = static_cast<uint16_t>(year);
  return (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0)) ? 1 : 0;
}

DATE DATE::from_day_of_year(int16_t day_of_year, int year) {
  DATE date;
  date.day = day_of_year;
  date.year = static_cast<int16_t>(year);
  date.leap = date_is_leap_year(year);
  return date;
}

DATE DATE::from_day_month_year(int day_of_month, int month, int year, int weekday) {
  DATE date;
  date.set_calendar(day_of_month, month, year, weekday, 52, 59);
  return date;
}

void DATE::set(int day_of_month, int month, int year_value, int weekday_value) {
  set_calendar(day_of_month, month, year_value, weekday_value, 114, 121);
}

void DATE::set_calendar(int day_of_month, int month_value, int year_value, int weekday_value,
                        int day_line, int month_line) {
  if (day_of_month < 1 || day_of_month > 31) {
    error_report("Date.cpp", day_line);
    day_of_month = 1;
  }
  if (month_value < 0 || month_value > 11) {
    error_report("Date.cpp", month_line);
    month_value = 0;
  }
  year = static_cast<int16_t>(year_value);
  leap = date_is_leap_year(year_value);
  day = static_cast<int16_t>(day_of_month + date_month_starts[leap][month_value]);
  if (weekday_value != -1) move_to_weekday(weekday_value, *this);
}

DATE DATE::assign(const DATE& other) {
  day = other.day;
  year = other.year;
  leap = other.leap;
  return *this;
}

int DATE::weekday() const {
  int b = static_cast<uint16_t>(year) - 1600;
  int n = b * 365 + b / 4 - b / 100 + b / 400 + day;
  if (date_is_leap_year(year)) n -= 1;
  int r = n % 7;
  return r > 0 ? r - 1 : 6;
}

void DATE::move_to_weekday(int target, DATE& out) const {
  int current = weekday();
  if (current == target) {
    out = *this;
    return;
  }
  int d = current - target;
  if (d < -3) d += 7;
  if (d > 3) d -= 7;
  out = subtract_days(static_cast<int16_t>(d));
}

// The date `n` days later (earlier for negative n). Taking an int lets -32768 be negated.
DATE DATE::shifted(int n) const {
  int d = day + n;
  int y = year;
  while (d >= year_length(y)) {
    d -= year_length(y);
    ++y;
  }
  while (d < 0) {
    --y;
    d += year_length(y);
  }
  return from_day_of_year(static_cast<int16_t>(d), y);
}

DATE DATE::add_days(int16_t n) const { return shifted(n); }

DATE DATE::subtract_days(int16_t n) const { return shifted(-static_cast<int>(n)); }

DATE DATE::add_weeks(uint8_t n) const { return add_days(static_cast<int16_t>(n * 7)); }

DATE DATE::subtract_weeks(uint8_t n) const { return subtract_days(static_cast<int16_t>(n * 7)); }

DATE DATE::difference(const DATE& other) const {
  const DATE& later = other < *this ? *this : other;
  const DATE& earlier = other < *this ? other : *this;
  DATE result;
  if (later.day >= earlier.day) {
    result.day = static_cast<int16_t>(later.day - earlier.day);
    result.year = static_cast<int16_t>(later.year - earlier.year);
  } else {
    result.day = static_cast<int16_t>(later.day - earlier.day + year_length(later.year));
    result.year = static_cast<int16_t>(later.year - earlier.year - 1);
  }
  result.leap = 1;
  return result;
}

int DATE::month() const {
  const int16_t* starts = date_month_starts[date_is_leap_year(year)];
  for (int m = 11; m >= 0; --m) {
    if (starts[m] < day) return m;
  }
  return -1;
}

int DATE::day_of_month() const {
  int m = month();
  return m < 0 ? -1 : day - date_month_starts[date_is_leap_year(year)][m];
}
