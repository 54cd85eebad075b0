// The club money the contracts read: the finance record's wage limit for a person, its wage base,
// its standard amount for a staff job, its balance and financial state. Every answer says when
// the club has no finance record.
#pragma once
#include <cstdint>

struct CLUB;
struct CLUB_FINANCE;
struct STAFF;

const CLUB_FINANCE* contract_club_finance(const CLUB* club);
// The most the club pays the person a week at the squad status; false without a finance record.
bool contract_club_max_wage(const CLUB* club, const STAFF* person, int status, double* limit);
// The same from the club's record as contract_club_finance gave it (false for none).
bool contract_finance_max_wage(const CLUB_FINANCE* money, const STAFF* person, int status, double* limit);
// The highest weekly wage in the club's bill (0 without a record).
int32_t contract_club_wage_base(const CLUB* club);
// The weekly amount the club pays for a staff job (0 without a record).
int32_t contract_club_staff_amount(const CLUB* club, int job);
// The club's balance (0 without a record) and its financial state (0 without one).
int64_t contract_club_balance(const CLUB* club);
int contract_club_financial_state(const CLUB* club);
// The financial state of a club's record as contract_club_finance gave it (0 for none).
int contract_finance_state(const CLUB_FINANCE* money);
