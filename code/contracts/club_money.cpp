// The club money the contracts read, from the finance manager's records.
#include "code/contracts/club_money.h"

#include "code/club/finance_manager.h"
#include "code/database/db_world_records.h"

const CLUB_FINANCE* contract_club_finance(const CLUB* club) {
  return current_finance_manager && club && club->id >= 0 && club->id < current_finance_manager->count()
             ? current_finance_manager->get_club_finance(club)
             : nullptr;
}

bool contract_club_max_wage(const CLUB* club, const STAFF* person, int status, double* limit) {
  return contract_finance_max_wage(contract_club_finance(club), person, status, limit);
}

bool contract_finance_max_wage(const CLUB_FINANCE* money, const STAFF* person, int status, double* limit) {
  if (!money) return false;
  *limit = money->get_max_wage(person, static_cast<uint8_t>(status));
  return true;
}

int32_t contract_club_wage_base(const CLUB* club) {
  const CLUB_FINANCE* money = contract_club_finance(club);
  return money ? money->highest_wage : 0;
}

int32_t contract_club_staff_amount(const CLUB* club, int job) {
  const CLUB_FINANCE* money = contract_club_finance(club);
  return money ? money->get_staff_wage(static_cast<uint8_t>(job)) : 0;
}

int64_t contract_club_balance(const CLUB* club) {
  const CLUB_FINANCE* money = contract_club_finance(club);
  return money ? money->balance : 0;
}

int contract_club_financial_state(const CLUB* club) { return contract_finance_state(contract_club_finance(club)); }

int contract_finance_state(const CLUB_FINANCE* money) { return money ? money->get_financial_state() : 0; }
