// Every match date of a competition, from the calendars of its main object and stages.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp.h"
#include "code/comp/comp_names.h"
#include "code/comp/comp_queries.h"
#include "code/database/db_tables.h"
#include "framework/message_box.h"
#include "framework/utils_text.h"

namespace {

// One calendar as build_calendar gives it; the rows are freed with it.
class CALENDAR {
 public:
  CALENDAR(COMP* comp, int stage) { rows_ = comp->build_calendar(stage, &count_, &stage_code_, &is_league_); }
  ~CALENDAR() { std::free(rows_); }
  CALENDAR(const CALENDAR&) = delete;
  CALENDAR& operator=(const CALENDAR&) = delete;

  int16_t count() const { return rows_ ? count_ : 0; }
  int16_t stage_code() const { return stage_code_; }
  bool is_league() const { return is_league_ != 0; }
  const SCHEDULE_DAY& day(int i) const { return static_cast<const SCHEDULE_DAY*>(rows_)[i]; }
  const CUP_ROUND& round(int i) const { return static_cast<const CUP_ROUND*>(rows_)[i]; }

 private:
  void* rows_ = nullptr;
  int16_t count_ = 0;
  int16_t stage_code_ = 0;
  int8_t is_league_ = 0;
};

// The dates gathered so far, with the place they came from.
struct DATE_LIST {
  std::vector<COMP_MATCH_DATE> dates;
  COMP_MATCH_DATE from;  // stage, match day, competition and codes of the row being read

  void add(const DATE& date, int16_t round_code) {
    if (static_cast<int>(dates.size()) >= COMP_MATCH_DATES_MAX) return;
    COMP_MATCH_DATE entry = from;
    entry.day = date.day;
    entry.year = date.year;
    entry.round_code = round_code;
    dates.push_back(entry);
  }

  // The match slots that move matches to another day or time slot add that day.
  void add_moved(const DATE& date, uint8_t time_slot, const CUP_MATCH_SLOT* slots, int16_t round_code) {
    for (int k = 0; k < CALENDAR_MATCH_SLOTS && slots[k].kind != MATCH_SLOT_UNUSED; ++k) {
      const CUP_MATCH_SLOT& slot = slots[k];
      if (slot.kind != MATCH_SLOT_MOVE) continue;
      DATE moved = date;
      if (slot.weekday >= 0) date.move_to_weekday(slot.weekday, moved);
      bool other_slot = slot.time_slot >= 0 && slot.time_slot != time_slot;
      if (moved != date || other_slot) add(moved, round_code);
    }
  }
};

void add_league_days(DATE_LIST& list, const CALENDAR& calendar, int16_t season) {
  for (int r = 0; r < calendar.count(); ++r) {
    const SCHEDULE_DAY& row = calendar.day(r);
    list.from.match_day = r;
    DATE date = DATE::from_day_of_year(row.day, season + row.year_offset);
    list.add(date, 0);
    list.add_moved(date, row.time_slot, row.slots, 0);
  }
}

void add_cup_rounds(DATE_LIST& list, const CALENDAR& calendar, int16_t season) {
  for (int r = 0; r < calendar.count(); ++r) {
    const CUP_ROUND& row = calendar.round(r);
    list.from.match_day = r;
    DATE date = DATE::from_day_of_year(row.match_day, season + row.match_year_offset);
    if (row.legs == 2) {
      list.add(date, static_cast<int16_t>(row.round_code + 3));
      list.add(date.add_days(row.leg_gap), static_cast<int16_t>(row.round_code + 4));
    } else {
      list.add(date, row.round_code);
    }
    if (row.rules[0] & CUP_RULE_MATCH_SLOTS) list.add_moved(date, row.time_slot, row.slots, row.round_code);
  }
}

int16_t reputation_of(int32_t comp_id) {
  return comp_id >= 0 && comp_id < db_comp_count ? db_club_comps[comp_id].reputation : 0;
}

// Sorts by year, day, reputation (higher first), then the stage and round names.
void sort_dates(std::vector<COMP_MATCH_DATE>& dates) {
  struct KEYED {
    COMP_MATCH_DATE date;
    int16_t reputation;
    char name[COMP_FULL_NAME_MINIMUM];
  };
  std::vector<KEYED> keyed(dates.size());
  for (size_t i = 0; i < dates.size(); ++i) {
    keyed[i].date = dates[i];
    keyed[i].reputation = reputation_of(dates[i].comp_id);
    keyed[i].name[0] = 0;
    comp_full_name(nullptr, dates[i].stage_code, dates[i].round_code, COMP_NAME_LONG, keyed[i].name,
                   sizeof keyed[i].name);
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const KEYED& a, const KEYED& b) {
    if (a.date.year != b.date.year) return a.date.year < b.date.year;
    if (a.date.day != b.date.day) return a.date.day < b.date.day;
    if (a.reputation != b.reputation) return a.reputation > b.reputation;
    return utils_compare_text(a.name, b.name, 0, 0) < 0;
  });
  for (size_t i = 0; i < dates.size(); ++i) dates[i] = keyed[i].date;
}

}  // namespace

COMP_MATCH_DATE* comp_match_dates(COMP* comp, int32_t* count) {
  if (count) *count = 0;
  if (!comp || !count) return nullptr;
  DATE_LIST list;
  list.from.comp_id = comp->comp_id();
  for (int stage = -1; stage < comp->stage_count; ++stage) {
    CALENDAR calendar(comp, stage);
    list.from.stage_index = stage;
    list.from.stage_code = calendar.stage_code();
    if (calendar.is_league()) {
      add_league_days(list, calendar, comp->season);
    } else {
      add_cup_rounds(list, calendar, comp->season);
    }
  }
  if (list.dates.empty()) return nullptr;
  sort_dates(list.dates);
  auto* out = static_cast<COMP_MATCH_DATE*>(std::malloc(list.dates.size() * sizeof(COMP_MATCH_DATE)));
  if (!out) {
    ERROR_REPORT();
    return nullptr;
  }
  std::memcpy(out, list.dates.data(), list.dates.size() * sizeof(COMP_MATCH_DATE));
  *count = static_cast<int32_t>(list.dates.size());
  return out;
}

DATE comp_season_start_date(COMP* comp) {
  if (!comp) return DATE();
  CALENDAR calendar(comp, -1);
  if (calendar.count() == 0) return DATE();
  if (calendar.is_league()) {
    const SCHEDULE_DAY& row = calendar.day(0);
    return DATE::from_day_of_year(row.day, comp->season + row.year_offset);
  }
  const CUP_ROUND& row = calendar.round(0);
  return DATE::from_day_of_year(row.match_day, comp->season + row.match_year_offset);
}
