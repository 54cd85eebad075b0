// The retirement planning: the four yearly passes and the new game's pass over every person, who
// decides to retire and why (his age, form, contract, club and nation), hardship, and the dates of
// the announcement and of the retirement itself.
#include "code/absences/conduct.h"
#include <cmath>

#include "code/comp/comp_table.h"
#include "code/comp/key_nation.h"
#include "code/contracts/module.h"
#include "code/contracts/staff_contract.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/people/people_services.h"
#include "code/retirements/player_regen.h"
#include "code/retirements/regen_services.h"
#include "framework/game_entry.h"
#include "framework/utils.h"

namespace {
constexpr int HUMAN_SLOTS = 16;
constexpr int NATURAL = 20;
constexpr int ACCOMPLISHED = 15;
constexpr int NOT_NEEDED = 7;
constexpr int LAST_DAY = 365;

bool division_running(const CLUB* club) {
  return club && club->division && comp_table_get(club->division->id) != nullptr;
}

// A date `days` on in the current year, or `wrap` days into the next when it passes its end.
DATE this_year_or_next(int day, int wrap) {
  if (day > LAST_DAY) return DATE::from_day_of_year(static_cast<int16_t>(utils_random(wrap)), current_date.year + 1);
  return DATE::from_day_of_year(static_cast<int16_t>(day), current_date.year);
}

void set_dates(STAFF* s, RETIREMENT_ENTRY& e, bool initial) {
  const DATE& today = current_date;
  e.staff_id = s->id;
  e.club_id = s->club ? s->club->id : -1;
  e.announced = 0;
  if (!s->club && !s->nation) {
    e.announce = e.retire = today.add_days(1);
    return;
  }
  // A person without a club goes by his nation's group; one of a nation without a group has none.
  const int k = s->club ? key_nation_season_group(s->club) : key_nation_find_entry(s->nation);
  if (k < 0 || k >= KEY_NATION_COUNT) {
    e.announce = e.retire = initial ? today.add_days(1) : this_year_or_next(today.day + utils_random(20), 10);
    return;
  }
  e.announce = this_year_or_next(today.day + utils_random(95) + 1, 60);
  // He retires at the next start of his group's season, within its first 30 days.
  DATE retire = this_year_or_next(key_nation_table[k].season_start.day + utils_random(30), 30);
  if (retire < today) retire = DATE::from_day_of_year(retire.day, retire.year + 1);
  e.retire = retire;
  if (e.retire < e.announce) e.retire = e.announce;
  else if (e.retire.days_since(e.announce) < 45) e.announce = e.retire;
}

bool non_player_retires(const STAFF* s) {
  const int job = s->club_job != JOB_NONE ? s->club_job : s->national_job;
  int limit;
  if (job == JOB_CHAIRMAN || job == JOB_MANAGING_DIRECTOR || job == JOB_DIRECTOR_OF_FOOTBALL) limit = 70 + utils_random(10);
  else if (job == JOB_COACH || job == JOB_SCOUT) limit = 60 + utils_random(5);
  else if (s->club || s->national_side) limit = 61 + utils_random(5);
  else limit = 55 + utils_random(10);
  return s->age > limit;
}

// The player's decision in the Evening's planning: 0 no, else the reason.
uint8_t player_decides(STAFF* s, const STAFF_CONTRACT* k, int b) {
  const PLAYER& p = *s->player;
  const int age = s->age;
  const int sigma = k ? k->playing_time : -100;
  if (age > 33 && (!k || (k->grievances != 0 && (p.attacker == NATURAL || p.attacking_midfielder == NATURAL ||
                                                 k->squad_status() == NOT_NEEDED))))
    --b;
  if (s->club && k && k->wage > 750 * (s->loyalty + 10) && k->end_date.year > current_date.year) {
    --b;
    if (s->loyalty < 6) --b;
  }
  const int v = static_cast<int>((1 - (age - b) * 0.075) * p.current_reputation);
  if (age > 45) return RETIRE_CAREER_OVER;
  if (age > 34 && !s->club && current_date.days_since(s->club_joined) > 65) return RETIRE_CAREER_OVER;
  if (age > b + 2 && age > 31 && k && static_cast<int8_t>(k->run_out_of_team) > 5) return RETIRE_CAREER_OVER;
  if (age > b + 3 && !s->club) return RETIRE_CAREER_OVER;
  if (age > b + 3 && k && k->time_left() < 300 && sigma < 50) {
    if (s->non_player) return RETIRE_CAREER_OVER;
    if (utils_random(20) < s->ambition && p.potential_ability * 0.85 > p.current_ability) return RETIRE_CAREER_OVER;
  }
  if (v > 5500) return 0;
  const bool path_x = s->club ? division_running(s->club) : (!s->nation || (s->nation->flags & 0x03));
  if (!path_x) {
    if (utils_random(3) == 0) return RETIRE_CAREER_OVER;
    if (s->club && sigma < 0) return RETIRE_CAREER_OVER;
    return v < 3500 ? RETIRE_CAREER_OVER : 0;
  }
  if (p.current_ability > 100) return 0;
  if (p.current_ability < 10 || v < 1500) return RETIRE_CAREER_OVER;
  if (s->club) return sigma < 0 ? RETIRE_CAREER_OVER : 0;
  return utils_random(25 * p.stamina) == 0 ? RETIRE_LAST_SEASON : 0;
}

// The new game's decision: the club's league need not run, and the form counts more.
uint8_t player_decides_at_start(STAFF* s, const STAFF_CONTRACT* k, int b) {
  const PLAYER& p = *s->player;
  const int sigma = k ? k->playing_time : -100;
  const int v = static_cast<int>((1 - (s->age - b) * 0.1) * p.current_reputation);
  if (s->age > 45) return RETIRE_CAREER_OVER;
  if (!s->club->division) {
    if (utils_random(3) != 0) return RETIRE_CAREER_OVER;
    return sigma < 0 ? RETIRE_CAREER_OVER : 0;
  }
  if (v >= 5000 || p.current_ability > 80) return 0;
  if (p.current_ability < 10 || v < 1500 || sigma < 0) return RETIRE_CAREER_OVER;
  return 0;
}
}  // namespace

bool PLAYER_REGEN::decide_retirement(STAFF* s, RETIREMENT_ENTRY& out, bool initial) {
  if (initial && !s->club) return false;
  uint8_t reason = 0;
  if (!s->player && !s->non_player) {
    reason = RETIRE_LEAVES_FOOTBALL;
  } else if (!s->player) {
    if (non_player_retires(s)) reason = RETIRE_LEAVES_FOOTBALL;
  } else {
    const PLAYER& p = *s->player;
    const int b = p.goalkeeper >= ACCOMPLISHED ? 34
                  : (p.attacking_midfielder >= ACCOMPLISHED || p.attacker >= ACCOMPLISHED) ? 30
                                                                                          : 31;
    if (s->age <= b) return false;
    const STAFF_CONTRACT* c = conduct_main_contract(s);
    const STAFF_CONTRACT* k = c ? conduct_club_contract(s, contracts_club_by_id(c->club_id)) : nullptr;
    reason = initial ? player_decides_at_start(s, k, b) : player_decides(s, k, b);
  }
  if (!reason) return false;
  set_dates(s, out, initial);
  out.reason = reason;
  return true;
}

bool PLAYER_REGEN::decide_hardship_retirement(STAFF* s, RETIREMENT_ENTRY& out) {
  if (regen_services.is_wanted(s)) return false;
  const bool free = !s->club && !s->national_side;
  bool yes = !s->player && !s->non_player;
  if (!yes && s->non_player && free && s->non_player->current_reputation < 50) yes = utils_random(5) == 0;
  if (!yes && s->player && !s->non_player && free) {
    const int days = (current_date.year - s->club_joined.year) * 365 + current_date.day - s->club_joined.day;
    yes = days > 365 && utils_random(s->player->current_reputation) < 750;
  }
  if (!yes) return false;
  out = {s->id, s->club ? s->club->id : -1, current_date, current_date, RETIRE_HARDSHIP, 0};
  return true;
}

void PLAYER_REGEN::plan_retirements() {
  for (int32_t id = 0; id < db_staff_count - HUMAN_SLOTS; ++id) {
    STAFF* s = &db_staff[id];
    if (s->record_state == RECORD_FREE_SPARE) continue;
    if (!(s->age >= 30 || !s->club || !division_running(s->club))) continue;
    if (get_retirement_state(s) != RETIREMENT_NONE || is_listed(s)) continue;
    const STAFF_CONTRACT* c = conduct_main_contract(s);
    if (c && c->leaving != 0) continue;
    RETIREMENT_ENTRY e{};
    if (decide_retirement(s, e, false) || decide_hardship_retirement(s, e)) add_retirement(e);
  }
  sort_retirements();
}

void PLAYER_REGEN::plan_initial_retirements() {
  for (int32_t id = 0; id < db_staff_count - HUMAN_SLOTS; ++id) {
    STAFF* s = &db_staff[id];
    if (s->record_state == RECORD_FREE_SPARE || get_retirement_state(s) != RETIREMENT_NONE) continue;
    const STAFF_CONTRACT* c = conduct_main_contract(s);
    if (c && c->leaving != 0) continue;
    RETIREMENT_ENTRY e{};
    if (decide_retirement(s, e, true)) add_retirement(e);
  }
  sort_retirements();
}
