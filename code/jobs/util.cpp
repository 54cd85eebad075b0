// The job market's shared readings of clubs, boards, divisions and people.
#include "code/jobs/util.h"

#include <algorithm>

#include "code/club/finance_manager.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "framework/byte_list.h"
#include "code/comp/league.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/staff_runtime.h"
#include "code/database/named_indexes.h"
#include "code/game/game.h"
#include "code/people/people.h"
#include "code/screens/setup/manager_screens.h"
#include "framework/date.h"
#include "framework/game_entry.h"

namespace jobs {

STAFF* chairman(const CLUB* club) {
  return club && club->chairman && club->chairman->non_player ? club->chairman : nullptr;
}

int patience(const CLUB* club) {
  STAFF* c = chairman(club);
  if (!c) return 10;
  if (c->non_player->patience < 1 || c->non_player->patience > 20) c->non_player->patience = 10;
  return c->non_player->patience;
}

LEAGUE* division_league(const CLUB* club) {
  if (!club || !club->division) return nullptr;
  COMP* comp = comp_table_of(club->division);
  return comp ? league_cast(comp) : nullptr;
}

COMP_CLUB_STATS* division_stats(const CLUB* club) {
  LEAGUE* league = division_league(club);
  COMP_STATS* stats = league ? comp_stats_of(league) : nullptr;
  return stats ? stats->find_club_id(club->id) : nullptr;
}

int division_reputation(const CLUB* club) { return club && club->division ? club->division->reputation : 0; }

int32_t days_in_post(const STAFF* person, const CLUB* side) {
  if (!person) return 0;
  const bool national = side && person->national_side == side && person->club != side;
  return current_date.days_since(national ? person->national_joined : person->club_joined);
}

bool in_post_at_least(const STAFF* person, const CLUB* side, int32_t days) {
  if (!person) return false;
  const bool national = side && person->national_side == side && person->club != side;
  const DATE& joined = national ? person->national_joined : person->club_joined;
  // Three calendar years apart are more than 1000 days: no need to count them.
  if (current_date.year - joined.year > 3) return true;
  return current_date.days_since(joined) >= days;
}

bool is_human(const STAFF* person) { return person && staff_is_human_manager(person); }
bool available_human(const STAFF* person) { return is_human(person) && person->record_state == HUMAN_STATE_ACTIVE; }
bool retiring(const STAFF* person) { return person && staff_retirement_state(person) != 0; }
bool on_loan(const STAFF* person) {
  return person && game_services.has_loan_contract && game_services.has_loan_contract(person);
}
bool before_start() { return current_date < game_start_date; }

int financial_state(const CLUB* club) {
  if (!club || !current_finance_manager || club_is_national_side(club)) return 0;
  const CLUB_FINANCE* money = current_finance_manager->get_club_finance(club);
  return money ? money->get_financial_state() : 0;
}

bool nation_runs_division(const CLUB* club) {
  return club && club->nation && (club->nation->flags & 0x3) && division_league(club);
}

bool in_continental(const CLUB* club, bool without_intertoto) {
  if (!club || club->continental_comp < 0) return false;
  return !without_intertoto || club->continental_comp != named_index::INTER_TOTO_CUP;
}

int expectation_form(const CLUB* club) {
  const CLUB_RUNTIME* run = club ? club_runtime_of(club->id) : nullptr;
  return run ? run->performance : 0;
}

int state_willingness(int financial_state) {
  switch (financial_state) {
    case 2: return 15;
    case 1: return 10;
    case 0: return 5;
    case -1: return -5;
    default: return -15;
  }
}

int16_t clamp16(double value) {
  return static_cast<int16_t>(std::clamp(value, -32768.0, 32767.0));
}
int clamp_int(int value, int low, int high) { return std::clamp(value, low, high); }

}  // namespace jobs

namespace jobs {

namespace {
constexpr int EIGHT_WEEKS = 56;

// The club's fixtures (first team) from the first to the last date, each handed to `take`.
template <typename TAKE>
void walk_fixtures(const CLUB* club, const DATE& first, const DATE& last, TAKE take) {
  if (!club || !fixture_calendar) return;
  BYTE_LIST found;
  if (fixture_calendar->collect_fixtures(first, last, club->id, &found, FIX_ANY, FIX_ANY_STAGE, 1) <= 0) return;
  for (BYTE_LIST_NODE* node = found.head; node; node = node->next) {
    if (node->length != static_cast<int16_t>(sizeof(FIXTURE))) continue;
    take(*reinterpret_cast<const FIXTURE*>(node->data));
  }
}
}  // namespace

bool next_fixture(const CLUB* club, FIXTURE* out) {
  bool found = false;
  DATE best;
  walk_fixtures(club, current_date, current_date.add_days(EIGHT_WEEKS), [&](const FIXTURE& f) {
    const DATE d = fixture_date(f);
    if (!fixture_unplayed(f) || d == current_date || !f.home_first_team) return;
    if (!found || d < best) {
      found = true;
      best = d;
      *out = f;
    }
  });
  return found;
}

bool last_played_fixture(const CLUB* club, FIXTURE* out) {
  bool found = false;
  DATE best;
  walk_fixtures(club, current_date.subtract_days(EIGHT_WEEKS), current_date, [&](const FIXTURE& f) {
    const DATE d = fixture_date(f);
    if (f.home_goals >= FIXTURE_ABANDONED) return;
    if (!found || !(d < best)) {
      found = true;
      best = d;
      *out = f;
    }
  });
  return found;
}

}  // namespace jobs
