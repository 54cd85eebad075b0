// A club's money record: the bookings, the financial state and the weekly wage bill.
#include "code/club/finance_record.h"

#include <cstring>

#include "code/club/finance_services.h"
#include "code/club/finance_util.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"

namespace {

// Every club's bill counts at least this many players: the missing ones at an estimated wage.
constexpr int COUNTED_PLAYERS = 15;

void add_to(CLUB_FINANCE_PERIOD& period, int category, int64_t amount) {
  period.categories[category] = finance::clamp32(int64_t{period.categories[category]} + amount);
}

}  // namespace

int64_t CLUB_FINANCE_PERIOD::income() const {
  int64_t total = players_sold;
  for (int c = FIN_GATE_RECEIPTS; c < FIN_CATEGORIES; ++c) total += categories[c];
  return total;
}

int64_t CLUB_FINANCE_PERIOD::expenditure() const {
  int64_t total = players_bought;
  for (int c = 0; c < FIN_GATE_RECEIPTS; ++c) total += categories[c];
  return total;
}

void CLUB_FINANCE::book(int category, int64_t amount) {
  if (category < 0 || category >= FIN_CATEGORIES) return;
  balance = balance + (finance_category_is_income(category) ? amount : -amount);
  add_to(this_month, category, amount);
  add_to(this_season, category, amount);
}

void CLUB_FINANCE::add_transfer_income(int64_t amount) {
  balance = balance + amount;
  this_month.players_sold = this_month.players_sold + amount;
  this_season.players_sold = this_season.players_sold + amount;
}

void CLUB_FINANCE::add_transfer_expense(int64_t amount) {
  balance = balance - amount;
  this_month.players_bought = this_month.players_bought + amount;
  this_season.players_bought = this_season.players_bought + amount;
}

void CLUB_FINANCE::add_contract_payment(int32_t amount) { book(FIN_SIGNING_ON_FEES, amount); }
void CLUB_FINANCE::pay_wages(int32_t amount) { book(FIN_WAGES, amount); }
void CLUB_FINANCE::pay_bonus(int32_t amount) { book(FIN_BONUSES, amount); }
void CLUB_FINANCE::add_competition_income(int32_t amount) { book(FIN_PRIZE_MONEY, amount); }
void CLUB_FINANCE::add_tv_income(int32_t amount) { book(FIN_TV_REVENUE, amount); }
void CLUB_FINANCE::pay_league_fine(int32_t amount) { book(FIN_LEAGUE_FINES, amount); }
void CLUB_FINANCE::pay_other_expense(int32_t amount) { book(FIN_OTHER_EXPENDITURE, amount); }
void CLUB_FINANCE::add_medical_expense(int32_t amount) { book(FIN_OTHER_EXPENDITURE, amount); }

CLUB* CLUB_FINANCE::club() const {
  return db_clubs && club_id >= 0 && club_id < db_club_count ? &db_clubs[club_id] : nullptr;
}

void CLUB_FINANCE::close_month() {
  last_month = this_month;
  std::memset(&this_month, 0, sizeof this_month);
}

void CLUB_FINANCE::close_season() {
  last_season = this_season;
  std::memset(&this_season, 0, sizeof this_season);
}

int8_t finance_state_of(int64_t balance, int reputation) {
  const int64_t r = reputation;
  if (balance > r * 2500 + 5000000) return 2;
  if (balance > r * 1000 + 3500000) return 1;
  if (balance < -(r * 1500 + 2500000)) return -2;
  if (r >= 5000 ? balance < 3750000 - r * 1000 : balance < -(r * 250)) return -1;
  return 0;
}

int8_t CLUB_FINANCE::get_financial_state() const {
  const CLUB* c = club();
  if (!c || club_is_national_side(c)) return 0;
  return finance_state_of(balance, c->reputation);
}

int32_t CLUB_FINANCE::scale_max_wage(int8_t percent) {
  wage_ceiling = finance::clamp32(finance::trunc(static_cast<double>(wage_ceiling) * (percent + 100) / 100));
  return wage_ceiling;
}

int32_t finance_estimated_player_wage(const CLUB* club) {
  const double r = finance::reputation(club);
  double e = r <= 2250 ? r * 0.25 : r <= 4750 ? (r - 2250) * 0.5 + 550 : r - 1950;
  if (!finance::professional(club)) e *= 0.5;
  return static_cast<int32_t>(e / finance::nation_class(club ? club->nation : nullptr));
}

double finance_estimated_staff_wages(const CLUB* club) {
  const double r = finance::reputation(club);
  const double r2 = r * r;
  if (finance::professional(club)) {
    if (finance::club_in(club, named_index::ENGLAND) || finance::club_in(club, named_index::ITALY))
      return r2 * (r > 5250 ? 0.001 : r <= 3250 ? 0.0006 : 0.0008);
    return r2 * 0.0004;
  }
  return r2 * (r <= 3250 ? 0.0001 : 0.0002);
}

int32_t CLUB_FINANCE::update_wage_bill() {
  CLUB* c = club();
  if (!c) return wage_ceiling;
  int64_t sum = 0;
  int32_t highest = 0;
  int players = 0;
  auto count = [&](int32_t wage) {
    if (wage < 0) return false;
    highest = wage > highest ? wage : highest;
    sum += wage;
    return true;
  };
  {
    const FINANCE_WAGE_BILL_TERMS terms(*this);
    for (const STAFF* person : c->squad)
      if (person && count(finance_services.club_contract_wage(person, c))) ++players;
    auto count_staff = [&](STAFF* const* places, int n) {
      for (int i = 0; i < n; ++i)
        if (places[i]) count(finance_services.main_contract_wage(places[i], c));
    };
    count_staff(c->coaches, CLUB_COACH_PLACES);
    count_staff(c->scouts, CLUB_SCOUT_PLACES);
    count_staff(c->physios, CLUB_PHYSIO_PLACES);
  }
  if (players < COUNTED_PLAYERS) sum += int64_t{COUNTED_PLAYERS - players} * finance_estimated_player_wage(c);
  wage_bill = finance::clamp32(finance::trunc(static_cast<double>(sum) + finance_estimated_staff_wages(c)));
  highest_wage = highest;
  wage_ceiling = get_max_wage(nullptr, SQUAD_STATUS_FROM_CONTRACT);
  return wage_ceiling;
}
