// The first day of a month for a club: an unsettled squad in deep debt, the ground's extras,
// training and ground upkeep, interest, other income and expenditure, a public company's
// investments, the board's monthly decisions and the month's roll-over.
#include <algorithm>
#include <iterator>

#include "code/club/finance_manager.h"
#include "code/club/finance_services.h"
#include "code/club/finance_util.h"
#include "code/comp/comp_table.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/preferences.h"

namespace {

using finance::random;
using finance::trunc;

constexpr uint32_t GRIEVANCE_UNSETTLED_SQUAD = 0x400000;
constexpr int NOT_NEEDED = 7;

// The squad player's chance of taking the club's crisis to heart.
int64_t unsettled_weight(const CLUB* club, const STAFF* manager, const STAFF* person, int status) {
  const int age = person->age;
  const int cr = person->player->current_reputation;
  int64_t base = age < 21 ? 15 : age < 24 ? 13 : age > 32 ? 11 : 10;
  if (base == 10 && status >= 1 && status <= 3 && ((cr > 3250 && cr < 4750) || cr < club->reputation)) base = 5;
  if (person->ambition > 15) base += 21 - person->loyalty;
  if (manager && staff_dislikes_staff(manager, person)) base += 20 - person->professionalism;
  if (manager && staff_favours_staff(manager, person)) base -= trunc(0.5 * person->loyalty);
  if (cr > 5750 && person->ambition < 10) base -= 3;
  return base - person->pressure;
}

void unsettle_squad(CLUB* club) {
  finance_services.crisis_story(club);
  if (!game_services.club_contract_last_byte || !game_services.club_contract_flags) return;
  const STAFF* manager = club_manager(club);
  for (STAFF* person : club->squad) {
    if (!person || !person->player) continue;
    const int last = game_services.club_contract_last_byte(person, club);
    const int flags = game_services.club_contract_flags(person, club);
    if (last < 0 || (last >> 4) >= NOT_NEEDED || (flags >= 0 && (flags & 0x09))) continue;
    const int64_t x = random(unsettled_weight(club, manager, person, last >> 4));
    if (random(20) < x) finance_services.add_grievance(person, club, GRIEVANCE_UNSETTLED_SQUAD);
  }
}

int64_t stadium_extras(const CLUB* club) {
  const STADIUM* s = club->stadium;
  if (!s) return 0;
  int64_t cost = s->retractable_roof ? 12500 : 0;
  if (s->undersoil_heating) cost += club->reputation <= 4500 ? 7500 : 12500;
  return cost;
}

int64_t training_upkeep(const CLUB* club) {
  const int64_t f = club->training_facilities;
  if (f < 6) return 400 * f;
  if (f < 16) return 1000 * f - 2000;
  if (f < 20 || club->reputation < 6250) return 4000 * f - 48000;
  return 40000;
}

void interest(CLUB_FINANCE& record, int64_t r) {
  const int64_t b = record.balance;
  if (b <= 0) {
    const double rate = b <= -2500 * r ? 0.024 : b <= -1000 * r ? 0.018 : 0.012;
    record.book(FIN_INTEREST_PAID, trunc(static_cast<double>(-b) * rate));
  } else {
    record.book(FIN_INTEREST_RECEIVED, trunc(static_cast<double>(b) * 0.0025));
  }
}

void other_money(const CLUB* club, CLUB_FINANCE& record) {
  const NON_PLAYER* chairman = finance::chairman_record(club);
  const double r = club->reputation;
  const int acumen = chairman ? chairman->business_acumen : 0;
  double u = 1.5 + static_cast<double>(random(chairman ? 310 - 10 * acumen : 150) + 1) / 100;
  if (random(chairman ? acumen + 1 : 11) == 0) u *= 2;
  const bool pro = finance::professional(club);
  record.book(FIN_OTHER_EXPENDITURE, pro ? trunc(u * (r + 125)) : trunc(u * (r + 50) * 0.25));
  const double x = 1.5 + static_cast<double>(random(chairman ? 10 * acumen : 100) + 1) / 100;
  record.book(FIN_OTHER_INCOME, pro && r > 4999 ? trunc(x * (r + 50)) : trunc(x * (r * r * 0.0002 + 50)));
  if (club->public_company) {
    const double y = 0.75 + static_cast<double>(random(100) + 1) / 100;
    record.book(FIN_INVESTMENTS, r <= 5000 ? trunc(y * (r * r * 0.0002 + 50)) : trunc(y * r));
  }
}

double capacity_factor(int64_t capacity, int crisis) {
  struct BAND {
    int64_t above;
    double factor[3];
  };
  constexpr BAND bands[] = {{70000, {1.425, 1.325, 1.375}}, {50000, {1.375, 1.275, 1.325}},
                            {27500, {1.325, 1.225, 1.275}}, {21000, {1.125, 0.975, 1.025}},
                            {10000, {1, 0.85, 0.9}},        {-1, {0.875, 0.725, 0.775}}};
  const int state = std::clamp(crisis, 0, 2);
  for (const BAND& band : bands)
    if (capacity > band.above) return band.factor[state];
  return bands[std::size(bands) - 1].factor[state];
}

double ground_upkeep_base(const CLUB* club, int crisis) {
  const STADIUM* s = club->stadium;
  const double c = s ? s->capacity : 0;
  const double r = club->reputation;
  if (finance::professional(club)) {
    if (s && !club->owns_stadium) return 1.5 * c;
    if (!s) return 2500;
    double g = c * capacity_factor(s->capacity, crisis);
    if (finance::club_in(club, named_index::GERMANY)) g *= 0.8;
    g *= r > 7250 ? 1.35 : r > 5750 ? 1.25 : r > 4250 ? 1.15 : r > 1250 ? 1.05 : 1;
    return g;
  }
  double g = !s ? 1000 : !club->owns_stadium ? c : c * (crisis == CRISIS_RECEIVERS ? 0.45 : 0.5);
  if (g > 750) g = 750 + (g - 750) * 0.1;
  return g;
}

}  // namespace

void FINANCE_MANAGER::monthly_step(CLUB* club, CLUB_FINANCE& record) {
  const int64_t r = club->reputation;
  if (record.get_financial_state() == -2) {
    const int64_t unrest = random(r);
    if (unrest > random(20000)) unsettle_squad(club);
  }
  record.book(FIN_GROUND_MAINTENANCE, stadium_extras(club));
  record.book(FIN_GROUND_MAINTENANCE, training_upkeep(club));
  if (!club->division || !comp_table_of(club->division))
    record.book(FIN_GATE_RECEIPTS, trunc(static_cast<double>(r) * club->attendance * 0.005));
  interest(record, r);
  other_money(club, record);
  const double upkeep = ground_upkeep_base(club, record.crisis_state);
  const double f = finance::professional(club) ? 0.75 : 0.6;
  record.book(FIN_GROUND_MAINTENANCE, trunc((f + static_cast<double>(random(25) + 1) / 100) * upkeep));
  monthly_club_step(club, true);
  record.close_month();
}
