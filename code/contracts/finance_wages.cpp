// What the club finances ask of the contracts: the weekly wages of a club's people for its wage
// bill, how long a person has been under contract with a club, his value, and the marks the
// receivers and grievances leave on a contract.
#include <algorithm>
#include <climits>

#include "code/club/finance_services.h"
#include "code/contracts/manager.h"
#include "code/contracts/module.h"
#include "code/database/db_people_records.h"
#include "framework/game_entry.h"

namespace {

CONTRACT_MANAGER* manager() { return current_contract_manager; }

STAFF_CONTRACT* club_of(const STAFF* person, const CLUB* club) {
  return manager() ? manager()->get_club_contract(person, club) : nullptr;
}

// The weekly wage the club pays for the person's contract with it: a wage not yet fixed is his
// standard wage; while he is lent out, his own club pays what the other club does not (never
// less than nothing); -1 without a contract with the club.
int32_t wage_at_club(const STAFF* person, const CLUB* club, bool main_only) {
  CONTRACT_MANAGER* m = manager();
  if (!m) return -1;
  const CLUB_CONTRACTS k = m->club_contracts(person, club);
  const STAFF_CONTRACT* c = k.at_club;
  if (!c || (main_only && c != k.main)) return -1;
  int64_t wage = c->wage == -1 ? STAFF_CONTRACT::standard_wage(person) : c->wage;
  if (k.loan && k.loan != c && c->contract_type() != CONTRACT_LOAN) wage -= std::max(k.loan->wage, 0);
  return static_cast<int32_t>(std::clamp<int64_t>(wage, 0, INT32_MAX));
}

}  // namespace

void contracts_serve_finances(bool on) {
  static FINANCE_SERVICES before;
  static bool held = false;
  FINANCE_SERVICES& f = finance_services;
  if (on && !held) {
    before = f;
    held = true;
    f.club_contract_wage = [](const STAFF* p, const CLUB* club) { return wage_at_club(p, club, false); };
    f.main_contract_wage = [](const STAFF* p, const CLUB* club) { return wage_at_club(p, club, true); };
    f.club_contract_days = [](const STAFF* p, const CLUB* club) -> int32_t {
      const STAFF_CONTRACT* c = club_of(p, club);
      return c ? current_date.days_since(c->start_date) : -1;
    };
    f.player_value = [](const STAFF* p, const CLUB* club) -> int32_t {
      return manager() ? manager()->get_player_value(p, club, 0, -1, 1) : -1;
    };
    f.mark_price_cut = [](STAFF* p, CLUB* club) {
      if (STAFF_CONTRACT* c = club_of(p, club)) c->listing = static_cast<uint8_t>(c->listing | LISTING_VALUE_REVIEW);
    };
    f.add_grievance = [](STAFF* p, CLUB* club, uint32_t bits) {
      if (STAFF_CONTRACT* c = club_of(p, club)) c->add_grievance(bits);
    };
  } else if (!on && held) {
    f.club_contract_wage = before.club_contract_wage;
    f.main_contract_wage = before.main_contract_wage;
    f.club_contract_days = before.club_contract_days;
    f.player_value = before.player_value;
    f.mark_price_cut = before.mark_price_cut;
    f.add_grievance = before.add_grievance;
    held = false;
  }
}

