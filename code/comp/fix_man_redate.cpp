// Re-dating a fixture that gave way, the travel events of away trips to far nations, and the
// spacing of a club's fixtures around its continental club matches.
#include "code/comp/fix_man.h"
#include "code/comp/fix_man_internal.h"
#include "code/comp/fixture_dates.h"
#include "code/comp/fixture.h"
#include "code/comp/fixture_services.h"
#include "code/comp/friendly.h"
#include "code/comp/key_nation.h"
#include "code/database/db_world_records.h"
#include "framework/date.h"
#include "framework/game_entry.h"

namespace {

// The weekdays a re-dated fixture tries, in this order: midweek, the weekend, the rest.
constexpr int REDATE_WEEKDAYS[] = {2, 1, 5, 6, 0, 3, 4};
constexpr int PROBE_STEP = 4;
// NATION byte 126: the class of nations whose visitors may fall ill on the journey.
constexpr uint8_t FAR_TRAVEL_NATION = 3;
constexpr int TRAVEL_EVENT = 3;
constexpr int16_t SEASON_DAYS = 366;

}  // namespace

bool fix_redate_window(const FIXTURE& fixture, const DATE& from, DATE* start, DATE* end) {
  switch (fixture.type) {
    case FIXTURE_TYPE_LEAGUE:
      if (fixture.latest_year == 0) {
        ERROR_REPORT();
        *end = from.add_weeks(2);
      } else {
        *end = DATE::from_day_of_year(0, fixture.latest_year).add_days(fixture.latest_day);
      }
      // A season ends within a year: a later date can only come from a damaged file.
      if (from.add_days(SEASON_DAYS) < *end) *end = from.add_days(SEASON_DAYS);
      *start = from.add_weeks(20) < *end ? from.add_weeks(4) : from.add_days(3);
      return true;
    case 4:
    case 6:
      *start = from.add_days(3);
      *end = from.add_weeks(2);
      return true;
    case 5:
      *start = from;
      *end = from.add_weeks(1);
      return true;
    case 7:
    case 8:
    case 10:
      *start = from.subtract_days(3);
      *end = from.add_weeks(1);
      return true;
    default:
      return false;
  }
}

int FIX_MAN::redate_fixture(FIXTURE& fixture) {
  fixture_legs_note(fixture);
  const DATE from = fixture_date(fixture);
  DATE start;
  DATE end;
  if (fix_redate_window(fixture, from, &start, &end)) {
    const DATE earliest = current_date.add_days(2);
    for (int wide = 0; wide < 2; ++wide)
      for (int weekday : REDATE_WEEKDAYS)
        for (DATE probe = start; probe < end; probe = probe.add_days(PROBE_STEP)) {
          DATE candidate;
          probe.move_to_weekday(weekday, candidate);
          if (candidate < earliest || end < candidate) continue;
          fixture_set_date(&fixture, candidate);
          fixture.time_slot = fixture_time_slot(fixture.comp, weekday);
          BYTE_LIST clashes;
          const int level = find_clashes(fixture, wide, &clashes);
          if (clashes.count == 0 && level == CLASH_NONE) return CLASH_NONE;
          // A minor clash, or one the fixture wins, is settled when it is added.
          if (level == CLASH_MINOR || level < fixture.type) return level;
        }
  }
  // No fitting day: two days after the later of its date and today; add_fixture decides.
  fixture_set_date(&fixture, (from < current_date ? current_date : from).add_days(2));
  return -1;
}

void FIX_MAN::register_travel(const FIXTURE& fixture) {
  const STADIUM* venue = fixture.stadium;
  NATION* nation = venue && venue->city ? venue->city->nation : nullptr;
  if (!nation || nation->field_126 != FAR_TRAVEL_NATION || !fixture_services.injury_club_event) return;
  const DATE before = fixture_date(fixture).subtract_days(1);
  for (const CLUB* club : {fixture.home, fixture.away})
    if (club->nation != nation) fixture_services.injury_club_event(before, TRAVEL_EVENT, club->id, nation);
}

// Continental club matches keep two clear days either side: a club's first-team fixture two days
// before (or after) moves one day further away when nothing else is on that day.
void FIX_MAN::space_continental_fixtures(const FIXTURE& fixture) {
  if (FRIENDLY::is_friendly_comp(fixture.comp)) return;
  for (const CLUB* club : {fixture.home, fixture.away}) {
    if (key_nation_category_of_nation(club->nation) < 0) continue;
    for (int direction : {-1, 1}) {
      const DATE near = fixture_date(fixture).add_days(static_cast<int16_t>(2 * direction));
      BYTE_LIST found;
      if (collect_fixtures(near, near, club->id, &found, FIX_ANY, FIX_ANY_STAGE, 1) == 0) continue;
      try_space(*reinterpret_cast<const FIXTURE*>(found.head->data), fixture, 3 * direction);
    }
  }
}

void FIX_MAN::try_space(const FIXTURE& fixture, const FIXTURE& cause, int offset) {
  if (FRIENDLY::is_friendly_comp(fixture.comp) || !fixture_unplayed(fixture)) return;
  FIXTURE moved = fixture;
  fixture_set_date(&moved, fixture_date(cause).add_days(static_cast<int16_t>(offset)));
  BYTE_LIST clashes;
  find_clashes(moved, 0, &clashes);
  for (BYTE_LIST_NODE* node = clashes.head; node; node = node->next)
    if (!fixture_same(*reinterpret_cast<const FIXTURE*>(node->data), fixture)) return;
  if (!remove_fixture(fixture)) return;
  add_fixture(moved, 0);
  queue_move_news(moved, &cause, nullptr);
}
