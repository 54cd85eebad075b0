#pragma once
// The calendar date of the game: a day of the year and a year, 8 bytes in memory and in files.
#include <cstdint>

// 1 when the year (read as an unsigned 16-bit number) is a Gregorian leap year, else 0.
int date_is_leap_year(int year);

// The days of the years 0 .. u-1 (u up to 65536), the years read as unsigned 16-bit numbers.
inline int32_t date_days_of_years_below(int32_t u) { return 365 * u + (u + 3) / 4 - (u + 99) / 100 + (u + 399) / 400; }

// The days of the years before `year` counted from year 0: a year below 0 is read as unsigned
// 16-bit (so it follows 65535), and its count is the days from it up to year 0, negative. The
// days of the years a..b-1 are then date_days_before(b) - date_days_before(a) for any two 16-bit
// years.
inline int32_t date_days_before(int year) {
  return year >= 0 ? date_days_of_years_below(year)
                   : date_days_of_years_below(year + 65536) - date_days_of_years_below(65536);
}

#pragma pack(push, 1)
struct DATE {
  int16_t day = 40;     // day of the year from 0 (1 January)
  int16_t year = 1972;  // read as unsigned 16-bit by the leap-year and weekday rules
  int32_t leap = 1;     // 1 in a leap year, kept in step with the year

  // The default date: day 40 of 1972 (10 February 1972).
  DATE() = default;

  static DATE from_day_of_year(int16_t day_of_year, int year);
  // Day of month 1-31 and month 0-11 (out-of-range values are reported and replaced by 1 and
  // January); the day is not checked against the month's length. With a weekday other than -1 the
  // date moves to the nearest day of that weekday.
  static DATE from_day_month_year(int day_of_month, int month, int year, int weekday = -1);
  void set(int day_of_month, int month, int year, int weekday = -1);
  DATE assign(const DATE& other);

  // 0 Monday ... 6 Sunday.
  int weekday() const;
  // The nearest date (at most 3 days away) with the weekday, written to `out`.
  void move_to_weekday(int weekday, DATE& out) const;
  DATE add_days(int16_t n) const;
  DATE subtract_days(int16_t n) const;
  DATE add_weeks(uint8_t n) const;
  DATE subtract_weeks(uint8_t n) const;
  // The distance between the dates in whole years (year field) and days (day field).
  DATE difference(const DATE& other) const;
  // Days from the other date to this one; negative when the other is later. Asked very often
  // (mostly of two dates in one year), so worked out in line.
  int32_t days_since(const DATE& other) const {
    return day - other.day + (year == other.year ? 0 : date_days_before(year) - date_days_before(other.year));
  }
  // 1-31 and 0-11, or -1 when the day of the year lies before 1 January.
  int day_of_month() const;
  int month() const;

  // The date as text in the current language (framework/date_text.cpp), written to `out` of
  // `length` bytes. A time slot of 0, 1 or 2 (Morning, Afternoon, Evening) adds the time of day;
  // any other value (255) leaves it out. 1 when written; 0 (reported) without a buffer or with one
  // shorter than the form's minimum (9 for the numeric forms, 18 for the short, 50 for the long).
  int format_numeric_long(char* out, uint16_t length, uint8_t slot) const;        // 10.02.1972
  int format_numeric(char* out, uint16_t length, uint8_t slot) const;             // 10.2.72
  int format_weekday_numeric(char* out, uint16_t length, uint8_t slot) const;     // Thursday\n10.2.72
  int format_short_with_weekday(char* out, uint16_t length, uint8_t slot) const;  // Thu 10th Feb 1972
  int format_short(char* out, uint16_t length, uint8_t slot) const;               // 10th Feb 1972
  int format_short_weekday_day_month(char* out, uint16_t length, uint8_t slot) const;  // Thu 10th Feb
  int format_long_with_weekday(char* out, uint16_t length, uint8_t slot) const;
  int format_long_weekday_day_month(char* out, uint16_t length, uint8_t slot) const;
  int format_long(char* out, uint16_t length, uint8_t slot) const;  // 10th February 1972

  // Whether this date is later (earlier) than the other; years compare as unsigned 16-bit
  // values, so years past 32767 stay in order. Equal dates are neither.
  bool is_after(const DATE& other) const {
    const auto y = static_cast<uint16_t>(year), oy = static_cast<uint16_t>(other.year);
    return oy < y || (oy == y && other.day < day);
  }
  bool is_before(const DATE& other) const { return other.is_after(*this); }

  bool operator==(const DATE& other) const { return day == other.day && year == other.year; }
  bool operator!=(const DATE& other) const { return !(*this == other); }
  bool operator<(const DATE& other) const {
    return year != other.year ? year < other.year : day < other.day;
  }

 private:
  DATE shifted(int days) const;
  void set_calendar(int day_of_month, int month, int year, int weekday, int day_line,
                    int month_line);
};
#pragma pack(pop)
static_assert(sizeof(DATE) == 8, "DATE is stored as 8 bytes");

// Names in the current language, each in a buffer of its own that its next call overwrites; an
// index out of range gives "".
const char* date_weekday_name(int16_t weekday);        // 0 Monday ... 6 Sunday
const char* date_short_weekday_name(int16_t weekday);  // "Mon" ...
const char* date_month_name(uint8_t month);            // 0 January ... 11 December
const char* date_short_month_name(uint8_t month);      // "Jan" ...
// The time slot's name: "Morning" (capitalised) or "morning"; "" for a slot other than 0-2.
const char* date_time_of_day_text(uint8_t slot, int capitalised);
// The grammar form codes that templates take with a time-of-day word and with a weekday name.
int date_time_of_day_form(uint8_t slot);
int date_weekday_form(int language, int16_t weekday);

// The day of the year before the first of each month, for ordinary [0] and leap [1] years.
extern const int16_t date_month_starts[2][12];
