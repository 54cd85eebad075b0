// The finances as a module of the game: their rows' functions and the services they answer while
// they exist (each entry's earlier value comes back when they go).
#include "code/club/finance_module.h"

#include <new>

#include "code/club/cash.h"
#include "code/club/finance_manager.h"
#include "code/club/finance_util.h"
#include "code/club/finance_news.h"
#include "code/comp/comp_services.h"
#include "code/comp/league_services.h"
#include "code/database/db_tables.h"
#include "code/game/steps.h"
#include "code/match/match_services.h"
#include "code/match_day/match_day.h"
#include "code/people/people_services.h"
#include "code/transfers/market_services.h"
#include "code/weather/weather_services.h"
#include "framework/date.h"

namespace {

// The entries the finances fill, as they were before.
struct SAVED_SERVICES {
  bool saved = false;
  void (*process_day)(const DATE&);
  MATCH_DAY_AFTER_STEP after_match;
  int32_t (*gate_receipts)(const FIXTURE*, int32_t);
  bool (*finance_exists)();
  void (*add_competition_income)(CLUB*, int32_t);
  void (*add_tv_income)(CLUB*, int32_t);
  void (*end_season)(int);
  int64_t (*strength_money)(const CLUB*);
  int32_t (*highest_wage)(const CLUB*);
  bool (*club_finances)(const CLUB*, int*, int*);
  MARKET_SERVICES market;
} saved;

CLUB_FINANCE* money_of(const CLUB* club) {
  return current_finance_manager && club ? current_finance_manager->get_club_finance(club) : nullptr;
}

// A booking on the club's record (none without one).
template <auto BOOK>
void book_on(CLUB* club, int32_t amount) {
  if (CLUB_FINANCE* money = money_of(club)) (money->*BOOK)(amount);
}

// The transfer market's money: budgets, states, wages and the bookings of its deals.
void install_market_services() {
  MARKET_SERVICES& m = market_services;
  m.transfer_budget = [](const CLUB* club, const STAFF* person) -> int32_t {
    const CLUB_FINANCE* money = money_of(club);
    return money ? finance::clamp32(money->get_transfer_budget(person, false, nullptr, true, true)) : 0;
  };
  m.financial_state = [](const CLUB* club) {
    const CLUB_FINANCE* money = money_of(club);
    return money ? int{money->get_financial_state()} : 0;
  };
  m.financial_crisis = [](const CLUB* club) {
    const CLUB_FINANCE* money = money_of(club);
    return money && money->crisis_state == 1;
  };
  m.max_wage = [](const CLUB* club, const STAFF* person, int squad_status) -> int32_t {
    const CLUB_FINANCE* money = money_of(club);
    return money ? money->get_max_wage(person, static_cast<uint8_t>(squad_status)) : 0;
  };
  m.standard_job_amount = [](const CLUB* club, int job) -> int32_t {
    const CLUB_FINANCE* money = money_of(club);
    return money ? money->get_staff_wage(static_cast<uint8_t>(job)) : 0;
  };
  m.update_wage_bill = [](CLUB* club) {
    if (CLUB_FINANCE* money = money_of(club)) money->update_wage_bill();
  };
  m.pay_bonus = book_on<&CLUB_FINANCE::pay_bonus>;
  m.add_transfer_income = book_on<&CLUB_FINANCE::add_transfer_income>;
  m.add_transfer_expense = book_on<&CLUB_FINANCE::add_transfer_expense>;
  m.add_contract_payment = book_on<&CLUB_FINANCE::add_contract_payment>;
  // Paying off a released person's contract is a wage payment.
  m.add_release_payment = book_on<&CLUB_FINANCE::pay_wages>;
  // The weekly amount the transfer budget sets against the wage bill is the club's commitment.
  m.transfer_commitment = [](const CLUB* club, int32_t* commitment) {
    const CLUB_FINANCE* money = money_of(club);
    if (money && commitment) *commitment = money->wage_offset;
    return money != nullptr;
  };
  m.set_transfer_commitment = [](CLUB* club, int32_t commitment) {
    if (CLUB_FINANCE* money = money_of(club)) money->wage_offset = commitment;
  };
  m.cash_convert = [](int32_t amount, int flags) { return finance::clamp32(cash_convert(amount, flags)); };
  m.cash_convert_up = [](int32_t* amount, int flags) { cash_step_up(amount, flags); };
  m.cash_convert_down = [](int32_t* amount, int flags) { cash_step_down(amount, flags); };
}

void install_services() {
  if (!saved.saved) {
    saved = {true,
             game_day_steps.finance_process_day,
             match_day_services.finance,
             match_services.gate_receipts,
             league_services.finance_exists,
             league_services.add_competition_income,
             league_services.add_tv_income,
             league_services.finance_end_season,
             comp_services.club_strength_money,
             people_services.highest_wage,
             weather_services.club_finances,
             market_services};
  }
  game_day_steps.finance_process_day = finance_process_day_step;
  match_day_services.finance = [](FIXTURE* fixture, MATCH_RECORD* record) {
    if (current_finance_manager) current_finance_manager->settle_match_money(fixture, record);
  };
  match_services.gate_receipts = [](const FIXTURE* fixture, int32_t attendance) -> int32_t {
    return current_finance_manager ? current_finance_manager->gate_receipts(fixture, attendance) : 0;
  };
  league_services.finance_exists = [] { return current_finance_manager != nullptr; };
  league_services.add_competition_income = book_on<&CLUB_FINANCE::add_competition_income>;
  league_services.add_tv_income = book_on<&CLUB_FINANCE::add_tv_income>;
  league_services.finance_end_season = [](int group) {
    if (current_finance_manager) current_finance_manager->end_season(group);
  };
  comp_services.club_strength_money = [](const CLUB* club) -> int64_t {
    const CLUB_FINANCE* money = money_of(club);
    return money ? money->balance / 300 : 0;
  };
  people_services.highest_wage = [](const CLUB* club) -> int32_t {
    const CLUB_FINANCE* money = money_of(club);
    return money ? money->highest_wage : 0;
  };
  install_market_services();
  weather_services.club_finances = [](const CLUB* club, int* state, int* last_byte) {
    const CLUB_FINANCE* money = money_of(club);
    if (!money) return false;
    *state = money->get_financial_state();
    *last_byte = money->neglect_points;
    return true;
  };
}

// Puts the market's entries the finances filled back as they were.
template <auto... FIELDS>
void restore_fields(MARKET_SERVICES& to, const MARKET_SERVICES& from) {
  ((to.*FIELDS = from.*FIELDS), ...);
}

void remove_services() {
  if (!saved.saved) return;
  game_day_steps.finance_process_day = saved.process_day;
  match_day_services.finance = saved.after_match;
  match_services.gate_receipts = saved.gate_receipts;
  league_services.finance_exists = saved.finance_exists;
  league_services.add_competition_income = saved.add_competition_income;
  league_services.add_tv_income = saved.add_tv_income;
  league_services.finance_end_season = saved.end_season;
  comp_services.club_strength_money = saved.strength_money;
  people_services.highest_wage = saved.highest_wage;
  weather_services.club_finances = saved.club_finances;
  restore_fields<&MARKET_SERVICES::transfer_budget, &MARKET_SERVICES::financial_state,
                 &MARKET_SERVICES::financial_crisis, &MARKET_SERVICES::max_wage,
                 &MARKET_SERVICES::standard_job_amount, &MARKET_SERVICES::update_wage_bill, &MARKET_SERVICES::pay_bonus,
                 &MARKET_SERVICES::add_transfer_income, &MARKET_SERVICES::add_transfer_expense,
                 &MARKET_SERVICES::add_contract_payment, &MARKET_SERVICES::add_release_payment,
                 &MARKET_SERVICES::transfer_commitment, &MARKET_SERVICES::set_transfer_commitment,
                 &MARKET_SERVICES::cash_convert, &MARKET_SERVICES::cash_convert_up,
                 &MARKET_SERVICES::cash_convert_down>(market_services, saved.market);
  saved.saved = false;
}

}  // namespace

bool finance_create(const char* archive) {
  finance_free();
  current_finance_manager = new (std::nothrow) FINANCE_MANAGER(archive);
  if (!current_finance_manager || current_finance_manager->count() != db_club_count) {
    finance_free();
    return false;
  }
  finance_news_register_texts();
  install_services();
  return true;
}

bool finance_new_game_wages(const char*) {
  if (current_finance_manager) current_finance_manager->new_finances();
  return true;
}

int finance_save(const char* archive) { return current_finance_manager ? current_finance_manager->save(archive) : 1; }

void finance_free() {
  delete current_finance_manager;
  current_finance_manager = nullptr;
  remove_services();
}

void finance_process_day_step(const DATE& date) {
  if (current_finance_manager) current_finance_manager->process_day(date);
}
