// Placing a new fixture: the home club's preferred day, the clash test, who gives way, and what a
// stored fixture sets off (travel illness, accompanying internationals, the national squads, the
// spacing around continental club matches).
//
// One top-level add_fixture (reset 1) starts a chain: every clash it handles, in it or in the
// additions it makes of fixtures that moved, counts one move. Past ten moves a fixture is no longer
// tested against the clash rules; it takes the first day of its window on which neither of its
// teams nor its ground is busy, and displaces nobody.
#include <algorithm>

#include "code/comp/comp.h"
#include "code/comp/comp_categories.h"
#include "code/comp/comp_table.h"
#include "code/comp/fix_man.h"
#include "code/comp/fix_man_internal.h"
#include "code/comp/fixture_dates.h"
#include "code/comp/fixture.h"
#include "code/comp/fixture_services.h"
#include "code/comp/friendly.h"
#include "code/comp/major_tournament.h"
#include "code/comp/tableless.h"
#include "code/database/club_staff.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "framework/date.h"
#include "framework/game_entry.h"

namespace {

// Clashes handled in the current chain.
int move_counter = 0;
// handle_clash: the new fixture took its date and goes on to the steps after storing.
constexpr int TOOK_THE_DATE = -1;

constexpr int TUESDAY = 1, WEDNESDAY = 2, THURSDAY = 3, FRIDAY = 4, SATURDAY = 5, SUNDAY = 6;
constexpr int CATEGORY_EUROPE = 3;
constexpr int CATEGORY_SOUTH_AMERICA = 5;
// A home national side weighs this much more in a double booking.
constexpr int NATIONAL_SIDE_WEIGHT = 21;

// The home club's preferred match day (a weekday, 255 none).
int preferred_weekday(const CLUB* club) { return club->field_114; }

bool movable_type(uint8_t type) { return type == FIXTURE_TYPE_FRIENDLY || type == FIXTURE_TYPE_ACCOMPANYING; }

// The day a fixture that gives way in a double booking moves to, by the weekday of the fixture it
// met.
int double_booking_weekday(int weekday) {
  switch (weekday) {
    case TUESDAY:
    case THURSDAY:
      return WEDNESDAY;
    case WEDNESDAY:
      return TUESDAY;
    case FRIDAY:
    case SUNDAY:
      return SATURDAY;
    default:  // Monday, Saturday
      return SUNDAY;
  }
}

int booking_weight(const FIXTURE& fixture) {
  return fixture.comp->reputation + (club_is_national_side(fixture.home) ? NATIONAL_SIDE_WEIGHT : 0);
}

bool is_accompanying_comp(const CLUB_COMP* comp) {
  using namespace named_index;
  return (_B__INTERNATIONAL >= 0 && comp->id == _B__INTERNATIONAL) ||
         (UNDER_21_INTERNATIONAL >= 0 && comp->id == UNDER_21_INTERNATIONAL);
}

}  // namespace

int FIX_MAN::add_fixture(FIXTURE& fixture, int reset) {
  if (!fixture.home || !fixture.away || !fixture.comp || fixture.comp_id < 0) {
    ERROR_REPORT();
    return 0;
  }
  if (reset) move_counter = 0;
  club_dates_note(fixture);
  fixture.referee = -1;
  if (!(current_date < fixture_date(fixture)) && fixture_unplayed(fixture)) redate_fixture(fixture);
  apply_preferred_weekday(fixture);
  bool stored = false;
  if (move_counter < FIX_MAN_MOVE_LIMIT) {
    BYTE_LIST clashes;
    const int level = find_clashes(fixture, 0, &clashes);
    if (clashes.count > 0 || level > CLASH_NONE) {
      ++move_counter;
      const int result = handle_clash(fixture, &clashes, level);
      if (result != TOOK_THE_DATE) return result;
      stored = true;
    }
  } else if (!place_past_limit(fixture)) {
    return 0;
  }
  if (fixture.year != year_) {
    if (stored) return 1;
    FIX_MAN* calendar = calendar_of(fixture.year);
    return calendar ? calendar->add_fixture(fixture, 0) : 0;
  }
  // What follows a stored fixture finds it in the calendar: an accompanying international marks
  // the stored senior fixture, which its squads are picked from.
  if (!stored && !store_fixture(fixture)) return 0;
  after_store(fixture);
  return 1;
}

// A league fixture at its home club's ground, not televised, moves once from a weekend day to the
// club's preferred Friday, Saturday or Sunday when nothing clashes there.
void FIX_MAN::apply_preferred_weekday(FIXTURE& fixture) {
  const CLUB* home = fixture.home;
  if ((fixture.match_word & FIXTURE_KEEP_DATE) || (fixture.comp != home->division && fixture.comp != home->regional_division) ||
      fixture.stage_code != 0 || fixture.round_code != 0 || fixture.broadcast != FIXTURE_NOT_TELEVISED)
    return;
  fixture.match_word |= FIXTURE_KEEP_DATE;
  const int preferred = preferred_weekday(home);
  const DATE date = fixture_date(fixture);
  const int weekday = date.weekday();
  if (preferred < FRIDAY || preferred > SUNDAY || preferred == weekday || weekday < SATURDAY) return;
  DATE moved;
  date.move_to_weekday(preferred, moved);
  fixture_set_date(&fixture, moved);
  fixture.time_slot = fixture_time_slot(fixture.comp, preferred);
  BYTE_LIST clashes;
  if (find_clashes(fixture, 0, &clashes) > CLASH_NONE || clashes.count > 0) {
    fixture_set_date(&fixture, date);
    fixture.time_slot = fixture_time_slot(fixture.comp, weekday);
  }
}

// The clash found for a new fixture: the result of add_fixture, or TOOK_THE_DATE when the fixture
// was stored and displaced the fixtures it met.
int FIX_MAN::handle_clash(FIXTURE& fixture, BYTE_LIST* clashes, int level) {
  if (level == CLASH_DOUBLE_BOOKED) return resolve_double_booking(fixture, clashes);
  COMP* comp = comp_table_get(fixture.comp_id);
  if (movable_type(fixture.type) && comp && !comp->allow_fixture_move(&fixture)) return 0;
  if (level >= fixture.type) {
    // The new fixture gives way.
    if (comp_is_tableless(fixture.comp)) return 0;
    redate_fixture(fixture);
    return add_fixture(fixture, 0);
  }
  if (!store_fixture(fixture)) return 0;
  bool stopped = false;
  displace(fixture, clashes, &stopped);
  // A table-less fixture stays where it was stored and leaves the fixtures it met in place.
  return stopped ? 1 : TOOK_THE_DATE;
}

// The stored fixture pushes out the fixtures it met: friendlies are cancelled, accompanying
// internationals deleted, everything else re-dated with news to its clubs.
void FIX_MAN::displace(const FIXTURE& fixture, BYTE_LIST* clashes, bool* stopped) {
  for (BYTE_LIST_NODE* node = clashes->head; node; node = node->next) {
    FIXTURE met = *reinterpret_cast<const FIXTURE*>(node->data);
    if (FRIENDLY::is_friendly_comp(met.comp)) {
      if (fixture_services.friendly_fixture_cancelled) fixture_services.friendly_fixture_cancelled(met, nullptr);
      else if (fixture_unplayed(met)) remove_fixture(met);
      continue;
    }
    if (met.type == FIXTURE_TYPE_ACCOMPANYING) {
      remove_fixture(met);
      continue;
    }
    if (comp_is_tableless(fixture.comp)) {
      *stopped = true;
      return;
    }
    if (!remove_fixture(met)) continue;
    redate_fixture(met);
    add_fixture(met, 0);
    queue_move_news(met, &fixture, nullptr);
  }
}

// Level 20: the same club's other side or the same ground is busy that day. The lighter fixture
// (competition reputation, home national sides heavier; on a tie the lower home club reputation)
// moves to the nearest fitting day; a played fixture never moves.
int FIX_MAN::resolve_double_booking(FIXTURE& fixture, BYTE_LIST* clashes) {
  if (!clashes->head) return store_fixture(fixture);
  const FIXTURE met = *reinterpret_cast<const FIXTURE*>(clashes->head->data);
  DATE target;
  fixture_date(met).move_to_weekday(double_booking_weekday(fixture_date(met).weekday()), target);
  const int met_weight = booking_weight(met);
  const int new_weight = booking_weight(fixture);
  const bool met_lighter = met_weight < new_weight ||
                           (met_weight == new_weight && met.home->reputation < fixture.home->reputation);
  if (met_lighter && fixture_unplayed(met)) {
    remove_fixture(met);
    const int stored = add_fixture(fixture, 0);
    move_giving_way(met, fixture, target);
    return stored;
  }
  return move_giving_way(fixture, met, target);
}

// A fixture that gave way in a double booking, on its new day (re-dated when something clashes
// there; a friendly or reserve match is dropped then). 1 when it is in the calendar.
int FIX_MAN::move_giving_way(FIXTURE moving, const FIXTURE& cause, const DATE& target) {
  fixture_set_date(&moving, target);
  BYTE_LIST clashes;
  find_clashes(moving, 0, &clashes);
  if (clashes.count > 0) {
    if (moving.type == FIXTURE_TYPE_FRIENDLY) return 0;
    redate_fixture(moving);
  }
  const int stored = add_fixture(moving, 0);
  queue_move_news(moving, &cause, nullptr);
  return stored;
}

bool FIX_MAN::place_past_limit(FIXTURE& fixture) {
  if (!team_or_ground_busy(fixture)) return true;
  const DATE date = fixture_date(fixture);
  const uint8_t slot = fixture.time_slot;
  DATE start;
  DATE end;
  if (fix_redate_window(fixture, date, &start, &end)) {
    const DATE tomorrow = current_date.add_days(1);
    for (DATE day = std::max(start, tomorrow); !(end < day); day = day.add_days(1)) {
      fixture_set_date(&fixture, day);
      fixture.time_slot = fixture_time_slot(fixture.comp, day.weekday());
      if (!team_or_ground_busy(fixture)) return true;
    }
  }
  fixture_set_date(&fixture, date);
  fixture.time_slot = slot;
  // A friendly or an accompanying international that finds no free day is dropped; any other
  // fixture keeps its date.
  return !movable_type(fixture.type);
}

// Whether either club plays, or the ground is used, on the fixture's day.
bool FIX_MAN::team_or_ground_busy(const FIXTURE& fixture) {
  FIX_CATEGORIES categories;
  fix_clash_categories(fixture, category_count_, &categories);
  for (int i = 0; i < categories.count; ++i)
    for (int slot = 0; slot < FIX_MAN_SLOTS; ++slot) {
      BYTE_LIST* list = fixture_list(fixture.year, fixture.day, slot, categories.list[i]);
      for (BYTE_LIST_NODE* node = list ? list->head : nullptr; node; node = node->next) {
        const auto& other = *reinterpret_cast<const FIXTURE*>(node->data);
        if (fixture_side_of(other, fixture.home) >= 0 || fixture_side_of(other, fixture.away) >= 0) return true;
        if (fixture.stadium && other.stadium == fixture.stadium) return true;
      }
    }
  return false;
}

void FIX_MAN::after_store(const FIXTURE& fixture) {
  register_travel(fixture);
  if (club_is_national_side(fixture.home) && club_is_national_side(fixture.away) && fixture_unplayed(fixture)) {
    const bool senior = !is_accompanying_comp(fixture.comp) &&
                        !(fixture.match_word & (FIXTURE_B_INTERNATIONAL | FIXTURE_UNDER_21_INTERNATIONAL));
    const bool not_a_finals_match =
        !is_major_international_tournament(fixture.comp) || FRIENDLY::is_friendly_comp(fixture.comp);
    if (senior && not_a_finals_match && fixture_services.arrange_accompanying_international)
      fixture_services.arrange_accompanying_international(fixture);
    if (fixture_services.national_squads_fixture_added) fixture_services.national_squads_fixture_added(fixture);
  }
  const int category = comp_fixture_slot_category(nullptr, &fixture);
  if (category == CATEGORY_EUROPE || category == CATEGORY_SOUTH_AMERICA) space_continental_fixtures(fixture);
}
