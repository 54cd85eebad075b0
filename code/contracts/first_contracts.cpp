// The first contracts of a new game: every person valued, missing contract ends completed and every
// employed person (but the club's board and manager) given a contract from the database's terms;
// and the contract of a person who enters the game later, on his default terms.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/key_nation.h"
#include "code/comp/league.h"
#include "code/contracts/manager.h"
#include "code/contracts/module.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/nationality.h"
#include "code/database/staff_runtime.h"
#include "code/game/game.h"
#include "code/transfers/observer.h"
#include "framework/game_entry.h"
#include "framework/utils.h"

namespace {

const DATE& no_date() {
  static const DATE none = DATE::from_day_of_year(31, 1900);
  return none;
}

bool is_no_date(const DATE& d) { return d == no_date(); }

// Club jobs that hold a contract from the first day.
bool contracted_club_job(int job) {
  switch (job) {
    case JOB_NONE: case JOB_ASSISTANT_MANAGER: case JOB_RESERVE_MANAGER: case JOB_COACH: case JOB_SCOUT:
    case JOB_PHYSIO: case JOB_PLAYER: case JOB_PLAYER_MANAGER: case JOB_PLAYER_ASSISTANT_MANAGER:
    case JOB_PLAYER_COACH:
      return true;
    default:
      return false;
  }
}

LEAGUE* league_of(const CLUB* club) {
  COMP* comp = club && club->division ? comp_table_of(club->division) : nullptr;
  return comp && comp->kind == COMP_KIND_LEAGUE ? static_cast<LEAGUE*>(comp) : nullptr;
}

void complete_club_end(STAFF& person) {
  DATE end = person.club_contract_end;
  if (is_no_date(end)) {
    const int years = utils_random(6);
    const int day = utils_random(28);
    DATE season;
    key_nation_club_dates(person.club, nullptr, &season);
    const int month = std::max(season.add_days(10).month(), 0);
    end = DATE::from_day_month_year(day + 1, month, current_date.year + years + 1);
  }
  const DATE earliest = game_start_date.add_weeks(8);
  while (end < earliest) end = end.add_weeks(52);
  person.club_contract_end = end;
}

int32_t clamp_amount(double v) { return static_cast<int32_t>(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0)); }

// The release clauses a player's first contract may hold, each with its own draw.
void first_clauses(STAFF_CONTRACT& c, const STAFF& p, const CLUB* club, int level, int r, int32_t value) {
  LEAGUE* league = league_of(club);
  const int p87 = p.ambition, p89 = p.loyalty;
  if (int draw = utils_random(20); r > 2750 && r / 50 + draw + 2 * p87 - 3 * p89 > 12 * level && league &&
                                   league->has_promotion()) {
    c.release_clause[CLAUSE_NON_PROMOTION] = CLAUSE_AGREED;
    c.release_fee = std::max(value + utils_random(value / 4), 250000);
  }
  if (int draw = utils_random(20); r > 6500 && r / 50 - 4 * p89 - draw > 14 * level) {
    const double d = value + utils_random(value / 4);
    double h = std::trunc(std::max(0.95 * d + 150000, 2 * d));
    if (h > 12000000) h = std::trunc(0.21 * h + 9500000);
    c.release_clause[CLAUSE_NON_PLAYING] = CLAUSE_AGREED;
    c.release_fee = std::max(clamp_amount(d + h), 250000);
  }
  if (int draw = utils_random(20); r > 1750 && r / 50 + 3 * p87 - 2 * p89 - draw > 10 * level && league &&
                                   league->has_relegation()) {
    const double v = std::max(value - utils_random(value / 2), 50000);
    const double share = p89 < 5 && p87 > 10 ? 0.5 : p89 >= 5 && p87 > 10 ? 0.75 : p87 <= 10 && p89 < 15 ? 0.85 : 1.0;
    c.release_clause[CLAUSE_RELEGATION] = CLAUSE_AGREED;
    c.release_fee = clamp_amount(v * share);
  }
}

int32_t first_bonus(int32_t w, bool applies) { return applies ? w / 20 - utils_random(w / 40) + 25 : -1; }

}  // namespace

void STAFF_CONTRACT::initialise(STAFF* person, int32_t value) {
  if (!person) return;
  type = static_cast<uint8_t>(type & ~CONTRACT_PART_TIME);
  leaving = 0;
  leaving_to_club = -1;
  set_squad_status(2);
  appearances = 0;
  squad_number = 0;
  signing_fee = 0;
  const DATE later_start = DATE::from_day_month_year(10, 6, 2000);
  CLUB* club = person->club;
  reset_for_club(person, club);
  int main_out = 1;
  if (CLUB* linked = club ? club_linked_club(club, &main_out, true) : nullptr; linked && main_out == 0) club = linked;
  const bool database_terms = value >= 0;
  if (!database_terms && current_contract_manager) value = current_contract_manager->get_player_value(person, club, 0, -1, 0);
  if (!club && !person->national_side) {
    set_type(CONTRACT_EXPIRED);
    return;
  }
  int level;
  if (club) {
    level = club->professional_status == 2 ? std::clamp(club->reputation / 500, 1, 4) : club->reputation / 500 + 1;
    club_id = club->id;
  } else {
    if (!person->non_player) {
      set_type(CONTRACT_EXPIRED);
      return;
    }
    level = std::max(person->national_side->reputation / 500 + 1, 3);
    club_id = person->national_side->id;
  }
  if (person->caps > 0) {
    const int standing = person->nation ? person->nation->standing : 0;
    level += person->nation ? std::clamp(static_cast<int>(standing * 0.25 * person->caps * 0.125), 1, 4) : 1;
  }
  const int r = person->player ? person->player->current_reputation : person->non_player ? person->non_player->current_reputation : 0;
  // A contract with the national side alone runs from the national joining date to the national
  // contract end: the club dates of a clubless person say nothing.
  const DATE joined_at = club ? person->club_joined : person->national_joined;
  const DATE contract_end = club ? person->club_contract_end : person->national_contract_end;
  const int32_t w0 = person->wage;
  const bool use_database = database_terms && w0 != 0 && int64_t{w0} <= int64_t{15} * r;
  int32_t bonus_base;
  set_type(CONTRACT_FIXED);
  if (use_database) {
    bonus_base = w0;
    DATE start = joined_at;
    const int years = current_date.difference(start).year;
    const bool natural_defender = person->player && person->player->defender == 20;
    if ((w0 > 32500 && years > 1) || (w0 > 21250 && natural_defender)) {
      start = DATE::from_day_of_year(start.day, game_start_date.year);
    } else if ((person->age < 24 || person->age > 29) && years > 2) {
      start = DATE::from_day_of_year(start.day, current_date.year - 2);
    } else if (years > 3) {
      start = DATE::from_day_of_year(start.day, current_date.year - 3);
    }
    start_date = start;
    end_date = contract_end;
  } else {
    bonus_base = clamp_amount(default_staff_contract_at(person, club, 0, -1, JOB_PLAYER, 0));
    if (game_start_date < current_date) {
      start_date = current_date;
      end_date = DATE::from_day_of_year(current_date.day, current_date.year + 1);
      wage_reference = 0;
    } else {
      const DATE joined = joined_at;
      if (joined < current_date) {
        start_date = current_date.difference(joined).year > 2 ? DATE::from_day_of_year(joined.day, current_date.year - 1)
                                                              : joined;
      } else {
        start_date = later_start;
      }
      end_date = contract_end;
    }
  }
  release_fee = 0;
  std::memset(release_clause, 0, sizeof release_clause);
  if (!person->player) {
    goal_bonus = assist_bonus = clean_sheet_bonus = -1;
  } else {
    const int age = person->age, id = person->id;
    if (person->non_player ||
        (age > 32 && r > 3250 && id % 3 == 0 && person->ambition + person->determination + person->professionalism + id % 10 + age - 28 > 45))
      release_clause[CLAUSE_MANAGER_JOB] = CLAUSE_AGREED;
    if (person->club_job == JOB_PLAYER) first_clauses(*this, *person, club, level, r, value);
    const PLAYER& pl = *person->player;
    goal_bonus = first_bonus(bonus_base, pl.attacker >= 15);
    assist_bonus = first_bonus(bonus_base, pl.midfielder >= 15 || pl.attacking_midfielder >= 15 || pl.attacker >= 15);
    clean_sheet_bonus = first_bonus(bonus_base, pl.goalkeeper == 20);
  }
  if (club && club->professional_status == 2) type = static_cast<uint8_t>(type | CONTRACT_PART_TIME);
  if (club && club->professional_status == 3) {
    std::memset(release_clause, 0, sizeof release_clause);
    goal_bonus = assist_bonus = clean_sheet_bonus = -1;
    release_fee = 0;
  }
  wage = use_database ? w0 : -1;
}

void CONTRACT_MANAGER::initialise_all_staff_contracts(bool new_game) {
  contracts.clear();
  quiet_.clear();
  free_hint_ = 0;
  try {
    contracts.reserve(static_cast<size_t>(std::max(db_staff_count, 0)));
  } catch (const std::bad_alloc&) {
    contracts_capacity = 0;
    return;
  }
  contracts_capacity = db_staff_count;
  for (int32_t i = 0; i < db_staff_count; ++i) {
    STAFF& person = db_staff[i];
    STAFF_RUNTIME* runtime = db_staff_runtime && i < db_staff_runtime_count ? &db_staff_runtime[i] : nullptr;
    if (runtime && new_game) runtime->level_flags = static_cast<uint8_t>(runtime->level_flags & ~0x80);
    const int32_t value = get_player_value(&person, person.club, 1, -1, 0);
    person.value = value;
    if (person.club) complete_club_end(person);
    if (person.national_side && is_no_date(person.national_contract_end))
      person.national_contract_end = DATE::from_day_month_year(10, 5, current_date.year + utils_random(5) + 1);
    const bool club_contract = person.club && contracted_club_job(person.club_job);
    const bool national_contract = !person.club && person.national_side && person.national_job != JOB_NONE &&
                                   person.national_job != JOB_PLAYER;
    if (!runtime || (!club_contract && !national_contract)) continue;
    const int32_t slot = get_free_staff_contract_space(true);
    if (slot < 0) return;
    runtime->main_contract = slot;
    STAFF_CONTRACT& c = contracts[static_cast<size_t>(slot)];
    c.staff_id = i;
    c.initialise(&person, value);
    if (club_contract && person.player) c.squad_number = static_cast<int8_t>(-std::clamp<int>(person.player->squad_number, 1, 50));
    report_contract_event(MARKET_CONTRACT_MADE, c);
  }
}
