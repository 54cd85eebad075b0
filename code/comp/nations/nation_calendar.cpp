// Turns a national league's fixed tables of match dates into the season's schedule rows, each
// date moved to its weekday.
#include "code/comp/nations/nation_calendar.h"

#include <cstdlib>

#include "code/comp/calendar_rows.h"
#include "code/comp/league.h"
#include "framework/message_box.h"

SCHEDULE_DAY* nation_schedule(LEAGUE& league, std::initializer_list<NATION_DAYS> runs, int16_t* row_count,
                              const char* source, int line, bool picks_kept) {
  int count = 0;
  for (const NATION_DAYS& run : runs) count += run.count;
  *row_count = 0;
  auto* rows = static_cast<SCHEDULE_DAY*>(std::calloc(static_cast<size_t>(count > 0 ? count : 1), sizeof(SCHEDULE_DAY)));
  if (!rows) {
    error_report(source, line);
    return nullptr;
  }
  int index = 0;
  for (const NATION_DAYS& run : runs) {
    for (int i = 0; i < run.count; ++i, ++index) {
      const NATION_DAY& d = run.days[i];
      league.set_schedule_day(rows, index, d.day, d.month, d.year_offset, d.weekday, d.time_slot, d.venue_rule);
      for (int k = 0; k < CALENDAR_MATCH_SLOTS; ++k)
        league.set_schedule_slot(rows, index, k, -1, -1, MATCH_SLOT_UNUSED, 0);
      const int picks = picks_kept && d.picks ? d.picks->count : 0;
      for (int k = 0; k < picks; ++k)
        league.set_schedule_slot(rows, index, k, d.picks->picks[k].weekday, d.picks->picks[k].time_slot,
                                 d.picks->kind, 0);
    }
  }
  *row_count = static_cast<int16_t>(count);
  return rows;
}
