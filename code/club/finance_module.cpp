// The finances as a module of the game: their rows' functions and the services they answer while
// they exist (each entry's earlier value comes back when they go).
#include "code/club/finance_module.h"

#include <new>

#include "code/club/finance_manager.h"
#include "code/club/finance_news.h"
#include "code/comp/comp_services.h"
#include "code/comp/league_services.h"
#include "code/database/db_tables.h"
#include "code/game/steps.h"
#include "code/match/match_services.h"
#include "code/match_day/match_day.h"
#include "code/people/people_services.h"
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
} saved;

CLUB_FINANCE* money_of(const CLUB* club) {
  return current_finance_manager && club ? current_finance_manager->get_club_finance(club) : nullptr;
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
             weather_services.club_finances};
  }
  game_day_steps.finance_process_day = finance_process_day_step;
  match_day_services.finance = [](FIXTURE* fixture, MATCH_RECORD* record) {
    if (current_finance_manager) current_finance_manager->settle_match_money(fixture, record);
  };
  match_services.gate_receipts = [](const FIXTURE* fixture, int32_t attendance) -> int32_t {
    return current_finance_manager ? current_finance_manager->gate_receipts(fixture, attendance) : 0;
  };
  league_services.finance_exists = [] { return current_finance_manager != nullptr; };
  league_services.add_competition_income = [](CLUB* club, int32_t amount) {
    if (CLUB_FINANCE* money = money_of(club)) money->add_competition_income(amount);
  };
  league_services.add_tv_income = [](CLUB* club, int32_t amount) {
    if (CLUB_FINANCE* money = money_of(club)) money->add_tv_income(amount);
  };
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
  weather_services.club_finances = [](const CLUB* club, int* state, int* last_byte) {
    const CLUB_FINANCE* money = money_of(club);
    if (!money) return false;
    *state = money->get_financial_state();
    *last_byte = money->neglect_points;
    return true;
  };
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
