// The monthly decisions of boards, banks and safety inspectors about a club's money: receivership
// and the bankers' warning, the ground's neglect and closures, and the board events (investments,
// share issues, sponsorship, flotation, debt payments, running-cost injections, a new board).
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <initializer_list>

#include "code/club/finance_manager.h"
#include "code/club/finance_news.h"
#include "code/club/finance_services.h"
#include "code/club/finance_util.h"
#include "code/comp/comp_table.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/name_ranges.h"
#include "code/database/named_indexes.h"
#include "code/database/staff_identity.h"

namespace {

using finance::club_in;
using finance::club_in_any;
using finance::random;
using finance::trunc;

constexpr int8_t MOST_NEGLECT = INT8_MAX;

void add_neglect(CLUB_FINANCE& record, int points) {
  record.neglect_points = static_cast<int8_t>(std::min<int>(record.neglect_points + points, MOST_NEGLECT));
}

// A payment booked as investment: this month's and this season's investments and the balance.
void invest(CLUB_FINANCE& record, int64_t amount) { record.book(FIN_INVESTMENTS, amount); }

// The transfer budget the news quotes.
int64_t quoted_budget(const CLUB_FINANCE& record) {
  return record.get_transfer_budget(nullptr, false, nullptr, true, false);
}

// Top training facilities of a club below the very top may slip a level.
void facilities_rule(CLUB* club) {
  if (club->training_facilities == 20 && club->reputation < 7250 && random(10) == 0) club->training_facilities = 19;
}

void closure_test(CLUB* club, CLUB_FINANCE& record) {
  STADIUM* s = club->stadium;
  if (!s || !club->division || !comp_table_of(club->division) || record.neglect_points <= 50) return;
  const int r = club->reputation;
  if (s->undersoil_heating && r < 4250) {
    finance_post_stadium_change(club, 0, STADIUM_CHANGE_HEATING_FAILED);
    s->undersoil_heating = 0;
    int f = club->training_facilities;
    if (f == 20)
      f -= static_cast<int>(random(4) + 1);
    else if (f >= 2 && random(f) != 0)
      f -= 1;
    club->training_facilities = static_cast<uint8_t>(f);
    return;
  }
  const int64_t c = s->capacity;
  if (c <= 2750 || random(r) >= c) return;
  const int32_t g = static_cast<int32_t>(trunc(static_cast<double>(c) * 0.1) / 10 * 10);
  const bool seats = g < s->seated_capacity;
  if (seats) s->seated_capacity -= g;
  finance_post_stand_closed(club, s, g, seats);
  s->capacity -= g;
  s->expansion_capacity += g;
  record.neglect_points = 20;
  int f = club->training_facilities;
  if (f > 15)
    f -= static_cast<int>(random(5) + 1);
  else if (f >= 8)
    f -= 1;
  else if (f >= 2 && random(f) != 0)
    f -= 1;
  club->training_facilities = static_cast<uint8_t>(f);
}

void receivers(CLUB* club, CLUB_FINANCE& record) {
  finance_post_financial_crisis(club);
  club->public_company = 0;
  record.crisis_state = CRISIS_RECEIVERS;
  if (!human_controls_club(club, 1, 1)) return;
  for (STAFF* person : club->squad) {
    if (!person || !person->player) continue;
    if (!game_services.main_contract_club || game_services.main_contract_club(person) != club->id) continue;
    if (!game_services.club_contract_last_byte || game_services.club_contract_last_byte(person, club) < 0) continue;
    const int32_t value = finance_services.player_value(person, club);
    if (value < 0 || value >= person->value) continue;
    finance_services.mark_price_cut(person, club);
    person->value = value;
  }
}

// Receivers appeased: news when they were in; the crisis ends at the state given.
void leave_crisis(CLUB* club, CLUB_FINANCE& record, int8_t state) {
  if (record.crisis_state == CRISIS_RECEIVERS) finance_post_receivers_appeased(club);
  record.crisis_state = state;
}

double investment_weight(const CLUB* club, int s) {
  const int r = club->reputation;
  if (s == -2) return r < 3751 ? 0.075 : 0.125;
  if (s == -1) return r >= 5251 ? 0.1 : r <= 3250 ? 0.025 : 0.075;
  if (s >= 1) return 0.001;
  const NON_PLAYER* chairman = finance::chairman_record(club);
  const bool keen = chairman && club->chairman->ambition > 15 && chairman->resources > 15;
  if (r < 4251) return keen ? 0.0125 : 0.0075;
  if (r < 6250) return keen ? 0.05 : 0.025;
  return 0.025;
}

// The kind of an investment's news; a flotation makes the club a public company.
int investment_kind(CLUB* club, int64_t t, int64_t v, bool with_chairman) {
  const int64_t r = club->reputation;
  const bool plc = club->public_company != 0;
  if (v < 1 && !plc) return CASH_INJECTION_DEBTS_PAID;
  if ((v < 1 || plc) && random(4) == 0) return CASH_INJECTION_SHARE_ISSUE;
  if (random(4) == 0 && (!with_chairman || (t < trunc(static_cast<double>(r * r) * 0.3) && t > 50000)))
    return CASH_INJECTION_SPONSOR;
  if (!plc && r >= 4751 && random(4) == 0 && (!with_chairman || (club->nation && !club_in(club, named_index::ITALY)))) {
    club->public_company = 1;
    return CASH_INJECTION_FLOTATION;
  }
  return CASH_INJECTION_TRANSFER_FUNDS;
}

// The new chairman of a new board: a new person of the club's nation (now and then of any).
void new_chairman(CLUB* club) {
  STAFF* chairman = club->chairman;
  NON_PLAYER* record = chairman ? chairman->non_player : nullptr;
  if (!record) return;
  const bool anywhere = random(1000) == 0 || !club->nation;
  NATION* nation = club->nation;
  if (anywhere && db_nation_count > 0) nation = &db_nations[random(db_nation_count)];
  staff_set_nation(*chairman, nation);
  if (NAME_ENTRY* first = nation_random_first_name(nation)) chairman->first_name = first;
  if (NAME_ENTRY* second = nation_random_second_name(nation)) chairman->second_name = second;
  if (NAME_ENTRY* common = database_spare_common_name()) chairman->common_name = common;
  record->patience = static_cast<uint8_t>(random(20) + 1);
  record->business_acumen = static_cast<uint8_t>(random(20) + 1);
  record->interference = static_cast<uint8_t>(random(20) + 1);
  record->resources = static_cast<uint8_t>(random(20) + 1);
  if (record->resources < 5) record->resources = static_cast<uint8_t>(random(20) + 1);
}

}  // namespace

bool FINANCE_MANAGER::event_sponsor_injection(CLUB* club, CLUB_FINANCE& record) {
  const int s = record.get_financial_state();
  const int64_t r = club->reputation;
  const int64_t b = record.balance;
  double x;
  if (s == -2)
    x = 2;
  else if (s == -1)
    x = r >= 3500 ? 0.4 : 2;
  else if (s == 0 && r <= 3500 && b < 25 * r)
    x = 0.4;
  else
    return false;
  if (r >= random(7000) + 3500) return false;
  const NON_PLAYER* chairman = finance::chairman_record(club);
  if (random(trunc(6 / x)) != 0) return false;
  if (random(chairman ? chairman->resources : 10) == 0) return false;
  int64_t e = 450 * r;
  if (r >= 1250 || b >= -450 * r) e = b < -300 * r ? 300 * r : 150 * r;
  invest(record, e);
  finance_post_cash_injection(club, e, 0, CASH_INJECTION_RUNNING_COSTS);
  return true;
}

bool FINANCE_MANAGER::event_investment(CLUB* club, CLUB_FINANCE& record) {
  using namespace named_index;
  if (club_in_any(club, {WALES, REPUBLIC_OF_IRELAND, NORTHERN_IRELAND, NORWAY, DENMARK, SWEDEN, BELGIUM})) return false;
  if (!finance::professional(club)) return false;
  const int64_t r = club->reputation;
  const double b = investment_weight(club, record.get_financial_state());
  NON_PLAYER* chairman = club->chairman ? club->chairman->non_player : nullptr;
  int64_t t;
  if (chairman) {
    const int64_t h = chairman->resources;
    const int64_t odds = random(trunc(30 / b));
    if (odds >= random(chairman->business_acumen)) return false;
    if (record.balance <= -random(h * 1000000) || r >= 750 * h) return false;
    t = trunc(static_cast<double>((3 * h * h + 750) * r) + 1000000) + std::llabs(record.balance);
    if (r < 2000) t = std::min(t, r * r + 1500000);
  } else {
    if (random(trunc(15000 / b)) >= r || random(8) != 0) return false;
    t = (r + 1000) * 1000;
  }
  invest(record, t);
  const int64_t v = quoted_budget(record);
  const int kind = investment_kind(club, t, v, chairman != nullptr);
  finance_post_cash_injection(club, t, v, kind);
  if (chairman && chairman->resources > 5) chairman->resources = static_cast<uint8_t>(chairman->resources - 1);
  record.crisis_state = CRISIS_NONE;
  return true;
}

bool FINANCE_MANAGER::event_debt_payment(CLUB* club, CLUB_FINANCE& record) {
  using namespace named_index;
  const int64_t r = club->reputation;
  if (r < 4750 || club->public_company || club_in_any(club, {WALES, REPUBLIC_OF_IRELAND, NORTHERN_IRELAND}))
    return false;
  const int s = record.get_financial_state();
  const double w = s == -2 ? 0.25 : s == -1 ? 0.1 : 0.001;
  const NON_PLAYER* chairman = finance::chairman_record(club);
  int64_t d;
  if (chairman) {
    const int64_t h = chairman->resources;
    const int64_t odds = random(trunc(30 / w));
    if (odds >= chairman->business_acumen || random(5) + 10 >= h) return false;
    d = (20 * h + 150) * r + 750000;
  } else {
    if (random(trunc(4 / w)) != 0) return false;
    d = 250 * r + 750000;
  }
  if (10 * d < -record.balance) d = trunc(static_cast<double>(-record.balance) * 0.1);
  if (r >= 2000)
    d = std::min<int64_t>(d, static_cast<double>(d) > static_cast<double>(r * r) * 0.25 ? 4000001 : 4000000);
  else
    d = std::min(d, r * r + 1500000);
  invest(record, d);
  finance_post_cash_injection(club, d, quoted_budget(record), CASH_INJECTION_DEBTS_PAID);
  record.crisis_state = CRISIS_NONE;
  return true;
}

bool FINANCE_MANAGER::event_new_board(CLUB* club, CLUB_FINANCE& record) {
  const int s = record.get_financial_state();
  const int64_t r = club->reputation;
  double b = 0.001;
  if (s == -2) b = r < 4251 ? 0.25 : 0.4;
  if (s == -1) b = r < 4251 ? 0.05 : 0.2;
  const int division = finance::division_reputation(club);
  const double k = club->division ? std::max(0.75, static_cast<double>(r) * 0.002 / std::max(division, 1)) : 0.5;
  const NON_PLAYER* chairman = finance::chairman_record(club);
  if (random(chairman ? chairman->interference : 20) != 0) return false;
  if (static_cast<double>(random(trunc(15000 / b))) >= k * static_cast<double>(r)) return false;
  int64_t e = (r + 1000) * 1000 - record.balance;
  if (e > 40000000 && r < random(2500) + 2000) e = -record.balance;
  invest(record, e);
  const int64_t v = quoted_budget(record);
  new_chairman(club);
  finance_post_cash_injection(club, e, v, CASH_INJECTION_NEW_BOARD);
  record.crisis_state = CRISIS_NONE;
  return true;
}

void FINANCE_MANAGER::monthly_club_step(CLUB* club, bool events) {
  CLUB_FINANCE* found = get_club_finance(club);
  if (!found) return;
  CLUB_FINANCE& record = *found;
  const int s = record.get_financial_state();
  const bool owner = club->owns_stadium != 0;
  using EVENT = bool (FINANCE_MANAGER::*)(CLUB*, CLUB_FINANCE&);
  auto first_of = [&](std::initializer_list<EVENT> list) {
    for (EVENT event : list)
      if ((this->*event)(club, record)) return;
  };
  if (s >= 0) {
    leave_crisis(club, record, CRISIS_NONE);
    if (!events) return;
    const int keep = s == 2 ? 5 : s == 1 ? 0 : 10;
    if (record.neglect_points > keep) add_neglect(record, -1);
    if (s < 2)
      first_of({&FINANCE_MANAGER::event_investment, &FINANCE_MANAGER::event_sponsor_injection,
                &FINANCE_MANAGER::event_debt_payment});
  } else if (s == -1) {
    if (record.crisis_state != CRISIS_BANKERS_WARNING) leave_crisis(club, record, CRISIS_BANKERS_WARNING);
    if (!events) return;
    if (owner) add_neglect(record, 1);
    facilities_rule(club);
    first_of({&FINANCE_MANAGER::event_sponsor_injection, &FINANCE_MANAGER::event_debt_payment,
              &FINANCE_MANAGER::event_new_board});
  } else if (record.crisis_state != CRISIS_RECEIVERS) {
    receivers(club, record);
    return;
  } else {
    if (!events) return;
    first_of(
        {&FINANCE_MANAGER::event_new_board, &FINANCE_MANAGER::event_debt_payment, &FINANCE_MANAGER::event_investment});
    facilities_rule(club);
    if (owner) add_neglect(record, 3);
  }
  closure_test(club, record);
}
