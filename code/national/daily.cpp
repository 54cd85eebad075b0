// The national teams' Evening step: the pools rebuilt on their three dates, the squads kept or
// picked a fortnight before each international, the clubs' players away counted and their
// fixtures moved, the tournament squads expired and the day's qualifiers announced.
#include <algorithm>

#include "code/comp/comp_categories.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/major_tournament.h"
#include "code/database/club_staff.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/national/internal.h"
#include "code/national/national_services.h"
#include "code/national/national_teams.h"
#include "framework/byte_list.h"
#include "framework/game_entry.h"

using namespace national_detail;

namespace {

constexpr int SELECTION_DAYS = 14;
constexpr int CALL_UP_CLEAN_DAYS = 70;
// The international fixture categories: the World Cup's, and every other national-team one.
constexpr int INTERNATIONAL_CATEGORIES = 2;

bool pool_day(const DATE& d) {
  return d == DATE::from_day_month_year(1, 0, d.year) || d == DATE::from_day_month_year(15, 3, d.year) ||
         d == DATE::from_day_month_year(1, 7, d.year);
}

bool both_national(const FIXTURE& f) {
  return f.home && f.away && club_is_national_side(f.home) && club_is_national_side(f.away) && f.home->nation &&
         f.away->nation;
}

}  // namespace

void NATIONAL_TEAMS::keep_or_select(const NATION* nation, int level, const DATE& today, const FIXTURE& fixture,
                                    bool renew) {
  SQUAD_LEVEL_BLOCK* b = level_of(nation, level);
  if (!b) return;
  if (!renew && today.days_since(b->until) <= SELECTION_DAYS && b->min_size != 0) {
    const DATE covers = level == SQUAD_LEVEL_MAIN ? fixture_date(fixture) : fixture_date(fixture).subtract_days(1);
    b->selected_on = today;
    if (b->until < covers) b->until = covers;
    return;
  }
  select_squad(nation, level, today, &fixture, false);
}

void NATIONAL_TEAMS::select_for_fixture(const FIXTURE& fixture) {
  if (!both_national(fixture)) return;
  const uint16_t word = fixture.match_word;
  const bool home_second = club_is_second_national_side(fixture.home);
  if (fixture.home_first_team == 0 && (word & FIXTURE_B_INTERNATIONAL)) return;
  if (home_second && (word & FIXTURE_UNDER_21_INTERNATIONAL)) return;
  const DATE today = current_date;
  if (fixture_date(fixture).days_since(today) > SELECTION_DAYS) return;
  const bool olympic = comp_is(fixture.comp, named_index::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES);
  for (CLUB* side : {fixture.home, fixture.away}) {
    const NATION* nation = side->nation;
    const bool second = club_is_second_national_side(side);
    if (!second) {
      keep_or_select(nation, SQUAD_LEVEL_MAIN, today, fixture, false);
      if (side == fixture.home && !(word & FIXTURE_UNDER_21_INTERNATIONAL)) {
        release_over_age_players(fixture.home->nation);
        release_over_age_players(fixture.away->nation);
      }
    }
    if (word & FIXTURE_B_INTERNATIONAL) {
      keep_or_select(nation, SQUAD_LEVEL_B, today, fixture, false);
    } else if ((word & FIXTURE_UNDER_21_INTERNATIONAL) || second) {
      const bool renew = !olympic && nation->id >= 0 && static_cast<size_t>(nation->id) < this->olympic.size() &&
                         this->olympic[static_cast<size_t>(nation->id)];
      keep_or_select(nation, SQUAD_LEVEL_SECOND, today, fixture, renew);
    }
  }
  remove_duplicate_slots(fixture.home->nation);
  remove_duplicate_slots(fixture.away->nation);
}

void NATIONAL_TEAMS::fixture_added(const FIXTURE& fixture) {
  if (!both_national(fixture) || !fixture_unplayed(fixture)) return;
  const int32_t ahead = fixture_date(fixture).days_since(current_date);
  if (ahead < 0 || ahead > SELECTION_DAYS) return;
  // An accompanying match arranged inside the fortnight picks its own squads: its senior match
  // was processed before it was marked.
  const uint16_t word = fixture.match_word;
  if (fixture.home_first_team == 0 && (word & FIXTURE_B_INTERNATIONAL)) {
    for (CLUB* side : {fixture.home, fixture.away}) keep_or_select(side->nation, SQUAD_LEVEL_B, current_date, fixture, false);
    return;
  }
  if (club_is_second_national_side(fixture.home) && (word & FIXTURE_UNDER_21_INTERNATIONAL)) {
    for (CLUB* side : {fixture.home, fixture.away})
      keep_or_select(side->nation, SQUAD_LEVEL_SECOND, current_date, fixture, false);
    return;
  }
  // The clubs with fixtures around its date, as the daily step marks them for a fixture of its
  // own: they release no players for a friendly, and their fixtures move when too many are away.
  const DATE date = fixture_date(fixture);
  marks.clear();
  mark_club_fixtures(date);
  mark_club_fixtures(date.subtract_days(1));
  mark_club_fixtures(date.add_days(1));
  select_for_fixture(fixture);
  count_fixture_call_ups(fixture);
  move_club_fixtures(date);
  marks.clear();
}

void NATIONAL_TEAMS::count_fixture_call_ups(const FIXTURE& fixture) {
  if (!both_national(fixture) || is_major_international_tournament(fixture.comp)) return;
  if (club_is_second_national_side(fixture.home) || fixture.home_first_team == 0) return;
  count_call_ups(fixture.home, false, fixture);
  count_call_ups(fixture.away, false, fixture);
  if (fixture.match_word & FIXTURE_UNDER_21_INTERNATIONAL) {
    count_call_ups(nation_second_side(fixture.home->nation), false, fixture);
    count_call_ups(nation_second_side(fixture.away->nation), false, fixture);
  } else if (fixture.match_word & FIXTURE_B_INTERNATIONAL) {
    count_call_ups(fixture.home, true, fixture);
    count_call_ups(fixture.away, true, fixture);
  }
}

void NATIONAL_TEAMS::process_day(const DATE& today) {
  const DATE target = today.add_days(SELECTION_DAYS);
  marks.clear();
  if (pool_day(today)) build_player_pools();
  for (int slot = 0; slot < FIX_MAN_SLOTS && fixture_calendar; ++slot) {
    std::vector<FIXTURE> fixtures;
    for (int category = 0; category < INTERNATIONAL_CATEGORIES; ++category) {
      BYTE_LIST* list = fixture_calendar->day_list(target, slot, category);
      for (BYTE_LIST_NODE* node = list ? list->head : nullptr; node; node = node->next)
        fixtures.push_back(*reinterpret_cast<const FIXTURE*>(node->data));
    }
    if (fixtures.empty()) continue;
    if (marks.empty()) {
      mark_club_fixtures(target);
      mark_club_fixtures(target.subtract_days(1));
      mark_club_fixtures(target.add_days(1));
    }
    for (const FIXTURE& f : fixtures) {
      select_for_fixture(f);
      count_fixture_call_ups(f);
    }
  }
  if (!marks.empty()) move_club_fixtures(target);
  // The marks served the day's check alone: nothing later reads them, so a saved game, which does
  // not keep them, plays on as the game would have.
  marks.clear();
  tournament.erase(std::remove_if(tournament.begin(), tournament.end(),
                                  [&](const TOURNAMENT_SQUAD_ENTRY& e) { return e.expiry == today.day; }),
                   tournament.end());
  if (national_services.rankings_monthly_update) national_services.rankings_monthly_update(today);
  if (today.day % CALL_UP_CLEAN_DAYS == 0) drop_past_call_ups();
  post_qualifiers();
}
