// The market's side of the transfer rules: asking the rules of a club's nation whether a move may
// happen, the dates on which a deal can complete, the fixed international windows, which rules
// govern a fixture and whether a person may play in it, and the compensation a club is owed.
#include <algorithm>

#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/comp/key_nation.h"
#include "code/contracts/staff_contract.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/person_values.h"
#include "code/game/loop.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/reasons.h"
#include "framework/game_entry.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "platform/system.h"

using market::bidder_of;
using market::human;
using market::person_of;
using market::seller_of;

namespace {

constexpr int YEAR_DAYS = 365;
constexpr int SEASON_MOVE_DAYS = 7;
constexpr int32_t LEAST_COMPENSATION = 1000;
constexpr int32_t MOST_COMPENSATION = 1000000;
constexpr int HOME_NATIONS_AGE = 24;

// The limits a human club may see waived for a player it would count as a national.
bool nationality_limit(int reason) {
  return reason == REASON_FIVE_FOREIGNERS || reason == REASON_FOREIGN_LIMIT || reason == REASON_NON_EU_LIMIT ||
         reason == REASON_LEAGUE_GAMES_LOAN;
}

DATE on(int day, int month, int year) { return DATE::from_day_month_year(day, month, year); }

// The buyer's sides of the compensation fee (compensation_side).
constexpr int NO_NATION_SIDE = 0;
constexpr int SWEDISH_SIDE = 1;
constexpr int HOME_SIDE = 2;
constexpr int OTHER_SIDE = 3;

bool home_nation(const NATION* nation) {
  using namespace named_index;
  if (!nation) return false;
  for (int32_t id : {ENGLAND, SCOTLAND, REPUBLIC_OF_IRELAND, WALES, NORTHERN_IRELAND})
    if (id >= 0 && nation->id == id) return true;
  return false;
}

// Remaining weekly wages from today to the contract's end.
int32_t remaining_wages(const STAFF_CONTRACT& contract) {
  const DATE end = contract.end_date;  // a copy: the contract record is packed
  const int32_t days = std::max(end.days_since(current_date), 0);
  return static_cast<int32_t>(static_cast<int64_t>(days) * std::max(contract.wage, 0) / 7);
}

// His club's valuation of him, kept in `kept` when given.
int32_t valuation_of(const STAFF* person, const CLUB* club, TRANSFER_MANAGER::KEPT_VALUATION* kept) {
  if (!kept) return market_services.player_valuation(person, club);
  if (!kept->known) *kept = {true, market_services.player_valuation(person, club)};
  return kept->value;
}

}  // namespace

int TRANSFER_MANAGER::check_transfer_rules(const CLUB* club, const DATE& date, STAFF* person, const CLUB* seller,
                                           bool retry, int16_t* reason) {
  if (reason) *reason = REASON_NONE;
  TRANSFER_RULES* rules = club ? rules_for_nation(club->nation) : nullptr;
  if (!rules) return 1;
  int16_t first = REASON_NONE;
  if (rules->check_transfer(club, person, seller, date, &first)) {
    if (reason) *reason = first;
    return 1;
  }
  if (reason) *reason = first;
  if (!retry || !person || !human(club) || !nationality_limit(first)) return 0;
  NATION* own = person->nation;
  person->nation = club->nation;
  int16_t second = REASON_NONE;
  const int allowed = rules->check_transfer(club, person, seller, date, &second);
  person->nation = own;
  if (reason) *reason = second;
  return allowed ? 1 : 0;
}

void TRANSFER_MANAGER::transfer_window_dates(DATE* start, DATE* end) const {
  const DATE today = current_date;
  const int year = today.year;
  DATE from = today, to;
  if (!(today < on(1, 6, year)) && !(on(31, 6, year) < today)) {
    to = on(31, 6, year);
  } else if (!(today < on(15, 11, year))) {
    to = on(15, 0, year + 1);
  } else if (!(on(15, 0, year) < today)) {
    to = on(15, 0, year);
  } else if (today < on(1, 6, year)) {
    from = on(1, 6, year);
    to = on(31, 6, year);
  } else {
    from = on(15, 11, year);
    to = on(15, 0, year + 1);
  }
  if (start) *start = from;
  if (end) *end = to;
}

int TRANSFER_MANAGER::earliest_move_date(const TRANSFER_OFFER& offer, DATE* date) {
  const STAFF* person = person_of(offer);
  switch (offer.move_kind()) {
    case MOVE_AT_ONCE:
      *date = current_date;
      return REASON_NONE;
    case MOVE_AFTER_SEASON: {
      if (!person || !person->club) {
        ERROR_REPORT();
        return REASON_NONE;
      }
      DATE season;
      *date = key_nation_club_dates(person->club, &season, nullptr) && season.year ? season.add_days(SEASON_MOVE_DAYS)
                                                                                  : current_date;
      return REASON_NONE;
    }
    case MOVE_AT_CONTRACT_END: {
      const STAFF_CONTRACT* contract = person ? market_services.main_contract(person) : nullptr;
      const DATE end = contract ? contract->end_date : current_date;
      *date = current_date < end ? end.add_days(1) : current_date;
      return REASON_NONE;
    }
    case MOVE_NEXT_WINDOW:
      transfer_window_dates(date, nullptr);
      return REASON_NONE;
    default:
      if (offer.move_kind() >= 6) return REASON_NONE;
      return first_allowed_move_date(offer, date);
  }
}

int TRANSFER_MANAGER::first_allowed_move_date(const TRANSFER_OFFER& offer, DATE* date) {
  STAFF* person = person_of(offer);
  const CLUB* bidder = bidder_of(offer);
  DATE day = current_date;
  const DATE limit = current_date.add_days(YEAR_DAYS);
  if (offer.move_kind() == MOVE_AT_CONTRACT_END_WAITS) {
    const STAFF_CONTRACT* contract = person ? market_services.main_contract(person) : nullptr;
    const DATE end = contract ? contract->end_date : current_date;
    if (current_date < end) day = end;
  }
  TRANSFER_RULES* a = bidder ? rules_for_nation(bidder->nation) : nullptr;
  if (offer.move_kind() == MOVE_NEXT_WINDOW) {
    transfer_window_dates(date, nullptr);
    int16_t reason = REASON_NONE;
    if (!a || a->check_loan(bidder, person, nullptr, &reason)) return REASON_NONE;
    return reason == REASON_OUTSIDE_WINDOW ? static_cast<int>(REASON_NONE) : reason;
  }
  if (!person || !person->player) {
    *date = current_date;
    return REASON_NONE;
  }
  const CLUB* seller = seller_of(offer);
  TRANSFER_RULES* b = seller && !offer.exchange_players.empty() ? rules_for_nation(seller->nation) : nullptr;
  int held = REASON_NONE;
  // A side refuses the day unless its refusal is a nationality limit already held.
  auto refuses = [&](TRANSFER_RULES* rules, const CLUB* club, const CLUB* other, const DATE& d) {
    if (!rules) return false;
    int16_t reason = REASON_NONE;
    if (rules->check_transfer(club, person, other, d, &reason)) return false;
    if (reason != REASON_OUTSIDE_WINDOW && held == REASON_NONE) held = reason;
    return !nationality_limit(held);
  };
  for (; day < limit; day = day.add_days(1)) {
    if (refuses(a, bidder, seller, day)) continue;
    if (refuses(b, seller, bidder, day)) continue;
    *date = day;
    return REASON_NONE;
  }
  return held;
}

void TRANSFER_MANAGER::next_open_window_date(const CLUB* club, DATE* date) const {
  const TRANSFER_RULES* rules = club ? rules_for_nation(club->nation) : nullptr;
  const DATE limit = current_date.add_days(YEAR_DAYS);
  for (DATE day = current_date; day < limit; day = day.add_days(1)) {
    if (!rules || rules->window_count() == 0 || rules->find_window(day, nullptr)) {
      *date = day;
      return;
    }
  }
  ERROR_REPORT();
}

void TRANSFER_MANAGER::fixture_rules_scope(const FIXTURE* fixture, int* kind, int32_t* nation, int32_t* continent) const {
  *kind = RULES_SCOPE_NONE;
  *nation = *continent = -1;
  if (!fixture || !fixture->comp) return;
  const CLUB_COMP* comp = fixture->comp;
  if (named_index::RESERVE >= 0 && comp->id == named_index::RESERVE) {
    const NATION* home = fixture->home ? fixture->home->nation : nullptr;
    *kind = RULES_KIND_NATION;
    *nation = home ? home->id : -1;
    *continent = home && home->continent ? home->continent->id : -1;
    return;
  }
  if (FRIENDLY::is_friendly_comp(comp)) return;
  const int group = key_nation_of_comp(comp);
  *nation = comp->nation ? comp->nation->id : -1;
  *continent = comp->continent ? comp->continent->id : comp->nation && comp->nation->continent ? comp->nation->continent->id : -1;
  *kind = group <= 1 ? RULES_KIND_NEITHER : group >= 3 && group <= 7 ? RULES_KIND_CONTINENT : RULES_KIND_NATION;
}

TRANSFER_RULES* TRANSFER_MANAGER::rules_of_scope(const FIXTURE* fixture) const {
  int kind;
  int32_t nation, continent;
  fixture_rules_scope(fixture, &kind, &nation, &continent);
  if (kind == RULES_SCOPE_NONE || kind == RULES_KIND_NEITHER) return nullptr;
  return scope_rules(kind, nation, continent);
}

namespace {

bool fixture_rules_check_mode() {
  static const bool check = platform::env_switch_on("KZ_CHECK_FIXTURE_RULES");
  return check;
}

[[noreturn]] void kept_fixture_rules_differ() {
  error_report_detail(__FILE__, __LINE__, "the kept rules of a fixture's competition differ from the rules of its scope");
  fatal_exit();
}

}  // namespace

TRANSFER_RULES* TRANSFER_MANAGER::fixture_rules(const FIXTURE* fixture) const {
  const bool check = fixture_rules_check_mode();
  const CLUB_COMP* comp = fixture ? fixture->comp : nullptr;
  if (!comp) return rules_of_scope(fixture);
  const bool reserve = named_index::RESERVE >= 0 && comp->id == named_index::RESERVE;
  const NATION* home = reserve && fixture->home ? fixture->home->nation : nullptr;
  KEPT_FIXTURE_RULES& kept = kept_fixture_rules_;
  if (kept.known && kept.comp == comp && kept.comp_id == comp->id && kept.comp_nation == comp->nation &&
      kept.comp_continent == comp->continent && kept.home_nation == home) {
    if (check && rules_of_scope(fixture) != kept.rules) kept_fixture_rules_differ();
    return kept.rules;
  }
  kept = {true, comp, comp->id, comp->nation, comp->continent, home, rules_of_scope(fixture)};
  return kept.rules;
}

TRANSFER_RULES* TRANSFER_MANAGER::scope_rules(int kind, int32_t nation, int32_t continent) const {
  for (const auto& rules : transfer_rules_) {
    if (!rules || rules->kind() != kind) continue;
    if (kind == RULES_KIND_CONTINENT ? rules->continent() && rules->continent()->id == continent
                                     : rules->nation() && rules->nation()->id == nation)
      return rules.get();
  }
  return nullptr;
}

FIXTURE_ELIGIBILITY TRANSFER_MANAGER::eligibility_for(const FIXTURE* fixture) const {
  const bool national_side = fixture && fixture->home && db_nation_clubs && fixture->home >= db_nation_clubs;
  return {fixture, national_side, fixture_rules(fixture)};
}

// The rules are looked up before the absence is asked: the look-up reads nothing an absence
// changes, and keeps only its last answer.
uint8_t TRANSFER_MANAGER::check_player_eligibility(const FIXTURE_ELIGIBILITY& eligibility,
                                                   const STAFF* person) const {
  if (fixture_rules_check_mode() && rules_of_scope(eligibility.fixture) != eligibility.rules)
    kept_fixture_rules_differ();
  if (!eligibility.national_side && market_services.is_awol(person)) return REASON_OUTSIDE_WINDOW;
  return eligibility.rules ? eligibility.rules->eligible_to_play(person, eligibility.fixture) : 0;
}

uint8_t TRANSFER_MANAGER::check_player_eligibility(const STAFF* person, const FIXTURE* fixture) {
  return check_player_eligibility(eligibility_for(fixture), person);
}

int32_t TRANSFER_MANAGER::get_compensation_fee(const STAFF* person, const CLUB* buyer, bool ignore_new_system,
                                               KEPT_VALUATION* valuation) const {
  const CLUB* club = person ? person->club : nullptr;
  if (!person || !club) {
    ERROR_REPORT();
    return 0;
  }
  const STAFF_CONTRACT* contract = market_services.main_contract(person);
  const bool fixed = contract && contract->contract_type() == CONTRACT_FIXED;
  if (!person->player && person->non_player)
    return fixed ? std::clamp(remaining_wages(*contract), LEAST_COMPENSATION, MOST_COMPENSATION) : 0;
  // His club's valuation of him is asked only by the fees that read it (it draws nothing): most
  // buyers owe nothing, whatever he is worth.
  const auto value = [&] { return valuation_of(person, club, valuation); };
  if (transfer_system_change_in_force && !ignore_new_system)
    return fixed ? static_cast<int32_t>((static_cast<int64_t>(remaining_wages(*contract)) + value()) / 2) : 0;
  const int side = compensation_side(buyer ? buyer->nation : nullptr);
  if (!contract || contract->contract_type() == CONTRACT_TRIAL || side == NO_NATION_SIDE || !club->nation) return 0;
  if (side == SWEDISH_SIDE && club->nation->id == named_index::SWEDEN) return value() / 2;
  const DATE end = fixed ? contract->end_date : current_date;
  const int age = age_at(person->birth_date, end);
  if (age < HOME_NATIONS_AGE && side == HOME_SIDE && home_nation(club->nation)) return value() / 2;
  return 0;
}

int TRANSFER_MANAGER::compensation_side(const NATION* nation) {
  if (!nation) return NO_NATION_SIDE;
  const int32_t sweden = named_index::SWEDEN;
  if (sweden >= 0 && nation->id == sweden) return SWEDISH_SIDE;
  return home_nation(nation) ? HOME_SIDE : OTHER_SIDE;
}
