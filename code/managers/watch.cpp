// The match each human manager chose to watch.
#include "code/comp/fix_man.h"
#include "code/comp/fixture_record.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/game/hooks.h"
#include "code/managers/human_manager.h"
#include "framework/byte_list.h"
#include "framework/game_entry.h"

namespace {
// A home score byte of 128 or more is a status: the match is still to be played.
constexpr uint8_t SCORE_STATUS_LEAST = 128;

const CLUB* side_of(const FIXTURE& fixture, bool away) {
  int32_t id = away ? fixture.away_id : fixture.home_id;
  return id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr;
}

bool same_match(const FIXTURE& a, const FIXTURE& b) {
  return a.comp_id == b.comp_id && a.home_id == b.home_id && a.away_id == b.away_id &&
         a.year == b.year && a.day == b.day && a.round_index == b.round_index &&
         a.time_slot == b.time_slot;
}

// The manager runs a side of the fixture (whether he is there now or not).
bool runs_a_side(const FIXTURE& fixture, const STAFF* m) {
  return human_controls_club(side_of(fixture, false), 1, fixture.home_first_team, m) ||
         human_controls_club(side_of(fixture, true), 1, fixture.away_first_team, m);
}

// The manager runs a side of a fixture of any competition group on the fixture's day and time slot.
bool runs_a_side_in_slot(const FIXTURE& fixture, const STAFF* m) {
  if (!fixture_calendar) return false;
  const DATE date = DATE::from_day_of_year(fixture.day, fixture.year);
  for (int category = 0; category < fixture_calendar->category_count(); ++category) {
    BYTE_LIST* list = fixture_calendar->day_list(date, fixture.time_slot, category);
    for (BYTE_LIST_NODE* node = list ? list->head : nullptr; node; node = node->next) {
      if (runs_a_side(*reinterpret_cast<const FIXTURE*>(node->data), m)) return true;
    }
  }
  return false;
}

// The fixture belongs to the match day being played, whose choice of match is open only while
// its fixtures screen shows.
bool choice_closed(const FIXTURE& fixture) {
  return fixture.year == current_date.year && fixture.day == current_date.day &&
         fixture.time_slot == time_of_day && game_hooks.match_day_exists() &&
         !game_hooks.match_day_showing_fixtures();
}
}  // namespace

const FIXTURE* HUMAN_MANAGER::watched_fixture(const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record(manager);
  return r && r->watched.comp ? &r->watched : nullptr;
}

bool HUMAN_MANAGER::is_watched_fixture(const FIXTURE& fixture, const STAFF* manager) {
  const FIXTURE* watched = watched_fixture(manager);
  return watched && same_match(*watched, fixture);
}

bool HUMAN_MANAGER::any_manager_watches(const FIXTURE& fixture) {
  for (int h = 0; h < HUMAN_MANAGER_RECORDS; ++h) {
    const STAFF* m = human_manager_record(h);
    if (m && m->record_state != 0 && is_watched_fixture(fixture, m)) return true;
  }
  return false;
}

bool HUMAN_MANAGER::can_watch_fixture(const FIXTURE& fixture, const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record(manager);
  if (!r || fixture.home_goals < SCORE_STATUS_LEAST || !fixture_date_valid(fixture)) return false;
  const STAFF* m = owner(r);
  // Neither side may be his, and his own side playing in the same slot of that day keeps him there.
  return !runs_a_side(fixture, m) && !runs_a_side_in_slot(fixture, m);
}

int HUMAN_MANAGER::set_watched_fixture(const FIXTURE* fixture, const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record(manager);
  if (!r) return 0;
  if (fixture) {
    if (!can_watch_fixture(*fixture, manager) || choice_closed(*fixture)) return 0;
    r->watched = *fixture;
  } else {
    if (r->watched.comp && choice_closed(r->watched)) return 0;
    r->watched = fixture_none();
  }
  game_hooks.match_day_mark_human_interest();
  return 1;
}

void HUMAN_MANAGER::drop_unwatchable_fixtures() {
  if (!records_) return;
  for (int h = 0; h < HUMAN_MANAGER_RECORDS; ++h) {
    const STAFF* m = human_manager_record(h);
    if (!m || m->record_state == 0 || !records_[h].watched.comp) continue;
    if (!can_watch_fixture(records_[h].watched, m)) records_[h].watched = fixture_none();
  }
}
