#pragma once
// Fixed calendars of the national league classes: each class keeps its match days as constexpr
// tables of dates (day, month, year offset, weekday, time slot, televised picks, venue) and turns
// them into the league's SCHEDULE_DAY rows for the season being built. A date with a weekday moves
// to the nearest day of that weekday (at most three days either way), so the same table lands on
// the right weekdays every year.
#include <cstdint>
#include <initializer_list>

class LEAGUE;
struct SCHEDULE_DAY;

constexpr int8_t NATION_EXACT = -1;  // the weekday of a date kept as it is
enum : int8_t { NATION_MONDAY, NATION_TUESDAY, NATION_WEDNESDAY, NATION_THURSDAY, NATION_FRIDAY, NATION_SATURDAY, NATION_SUNDAY };
enum : uint8_t { NATION_JAN, NATION_FEB, NATION_MAR, NATION_APR, NATION_MAY, NATION_JUN, NATION_JUL, NATION_AUG, NATION_SEP, NATION_OCT, NATION_NOV, NATION_DEC };
constexpr uint8_t NATION_MORNING = 0;
constexpr uint8_t NATION_AFTERNOON = 1;
constexpr uint8_t NATION_EVENING = 2;
constexpr int8_t NATION_PICK_TELEVISED = 2;  // the ordinary televised pick (England's)
constexpr int8_t NATION_PICK_PLAIN = 1;      // a pick of kind 1 (the other nations' slot entries)

// One televised pick: the weekday and time slot a chosen fixture of the day moves to.
struct NATION_PICK {
  int8_t weekday;
  int8_t time_slot;
};

// The picks of a match day (at most three, each in one of the day's match slots; a pattern of no
// picks has count 0), all of one kind.
struct NATION_PICKS {
  uint8_t count;
  NATION_PICK picks[3];
  int8_t kind = NATION_PICK_TELEVISED;
};

// One match day of a fixed calendar.
struct NATION_DAY {
  uint8_t day;          // 1-31
  uint8_t month;        // 0 January ... 11 December
  uint8_t year_offset;  // 0 the season's year, 1 the next
  int8_t weekday;       // NATION_EXACT or 0 Monday ... 6 Sunday
  uint8_t time_slot;    // 1 Afternoon, 2 Evening
  const NATION_PICKS* picks = nullptr;  // null: none
  int32_t venue_rule = 0;
};

// The year offset of a month in a season that starts in the summer: January to June fall in the
// next year.
constexpr uint8_t nation_summer_year_offset(uint8_t month) { return month < NATION_JUL ? 1 : 0; }

// A match day of a season that starts in the summer (nation_summer_year_offset).
constexpr NATION_DAY nation_day(uint8_t day, uint8_t month, int8_t weekday, uint8_t time_slot,
                                const NATION_PICKS* picks = nullptr) {
  return {day, month, nation_summer_year_offset(month), weekday, time_slot, picks, 0};
}

// A match day with its year offset given (0 the season's year, 1 the next): for seasons that run
// within one calendar year, or that start in another month than the summer.
constexpr NATION_DAY nation_day_in(uint8_t year_offset, uint8_t day, uint8_t month, int8_t weekday,
                                   uint8_t time_slot, const NATION_PICKS* picks = nullptr) {
  return {day, month, year_offset, weekday, time_slot, picks, 0};
}

// A run of match days of a table.
struct NATION_DAYS {
  const NATION_DAY* days;
  int count;
};

template <int N>
constexpr NATION_DAYS nation_days(const NATION_DAY (&days)[N]) {
  return {days, N};
}

// The runs of match days one after another as the league's calendar for its season: malloc'ed
// rows (the caller owns them) and their count, or null after the error box of the class's file
// (source) and the calendar's line when the rows cannot be had. With picks_kept false the picks of
// the tables are left out (a division that plays the dates of another without its television).
SCHEDULE_DAY* nation_schedule(LEAGUE& league, std::initializer_list<NATION_DAYS> runs, int16_t* row_count,
                              const char* source, int line, bool picks_kept = true);
