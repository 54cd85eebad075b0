// The national teams as a module of the game: built with a new game (or from national_teams.dat),
// saved and freed, and the services they answer while they exist (each entry's earlier value comes
// back when they go).
#include "code/national/module.h"

#include <algorithm>
#include <new>

#include "code/careers/careers_services.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/fixture_services.h"
#include "code/comp/major_tournament.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/fitness/fitness_services.h"
#include "code/game/steps.h"
#include "code/match/match_services.h"
#include "code/match_day/match_day.h"
#include "code/match_stats/match_record.h"
#include "code/national/internal.h"
#include "code/national/national_news.h"
#include "code/national/national_services.h"
#include "code/national/national_teams.h"
#include "code/news/news_services.h"
#include "code/people/people_services.h"
#include "code/screens/national/squad_dialogs.h"
#include "code/transfers/market_services.h"
#include "framework/byte_list.h"
#include "framework/game_entry.h"

using namespace national_detail;

NATIONAL_SERVICES national_services;

namespace {

constexpr int SELECTION_DAYS = 14;

NATIONAL_TEAMS* teams() { return current_national_teams; }

bool on_duty(const STAFF* person, const DATE& date, const CLUB* club) {
  return teams() && teams()->format_international_status(person, date, club, nullptr, 0, nullptr) != nullptr;
}

// Asked of today, as the day's squad batches ask: a batch of one, so the calendar's kept national
// sides playing around today answer it in place of a walk of the side's fixtures.
bool on_duty_today(const STAFF* person, const CLUB* club) {
  bool away = false;
  if (teams()) teams()->international_duty(&person, 1, current_date, club, &away);
  return away;
}

// The side's first fixture on the day (of the year) and year an item names or later, within the
// selection fortnight; a request without a fixture (year 0) looks from today.
bool first_club_fixture(CLUB* side, int32_t day, int32_t year, FIXTURE* out) {
  if (!fixture_calendar || !side || !out) return false;
  const bool dated = year > 0 && day >= 0 && day <= 365;
  const DATE from = dated ? DATE::from_day_of_year(static_cast<int16_t>(day), year) : current_date;
  BYTE_LIST found;
  if (fixture_calendar->collect_fixtures(from, from.add_days(SELECTION_DAYS), side->id, &found, FIX_ANY, FIX_ANY_STAGE,
                                         FIX_ANY) <= 0)
    return false;
  const FIXTURE* best = nullptr;
  for (BYTE_LIST_NODE* node = found.head; node; node = node->next) {
    const FIXTURE* f = reinterpret_cast<const FIXTURE*>(node->data);
    if (fixture_unplayed(*f) && (!best || fixture_date(*f) < fixture_date(*best))) best = f;
  }
  if (!best) return false;
  *out = *best;
  return true;
}

struct SAVED {
  bool saved = false;
  void (*process_day)(const DATE&);
  MATCH_DAY_AFTER_STEP after_match;
  bool (*date_suits)(const FIXTURE&);
  void (*fixture_added)(const FIXTURE&);
  bool (*away)(const STAFF*, const DATE&, const CLUB*);
  void (*away_all)(STAFF* const*, int, const DATE&, const CLUB*, bool*);
  bool (*under_23)(int32_t);
  bool (*all_star)(const CLUB*);
  bool (*exist)();
  bool (*people_duty)(const STAFF*, const CLUB*);
  bool (*major)(const CLUB*);
  bool (*first_fixture)(CLUB*, int32_t, int32_t, FIXTURE*);
  int (*squad_level)(CLUB*, int32_t);
  bool (*picked)(NATION*, int);
  void (*set_picked)(NATION*, int);
  void (*pick)(NATION*, int, const FIXTURE&);
  bool (*wanted)(NATION*, int);
  void (*replace)(NATION*, int, int, STAFF*);
  NEWS_ACTION_ROUTINE selection_action;
  NEWS_ACTION_ROUTINE replacement_action;
  bool (*squad_until)(const STAFF*, DATE*);
  void (*injured)(STAFF*, int);
  int (*level_maximum)(const CLUB*, bool);
  int (*level_minimum)(const CLUB*, bool);
  bool (*market_duty)(const STAFF*, const DATE&, const CLUB*);
  int (*side_matches)(const NATION*);
} saved;

void install_services() {
  if (!saved.saved)
    saved = {true,
             game_day_steps.national_teams_process_day,
             match_day_services.national_teams,
             fixture_services.national_squads_date_suits,
             fixture_services.national_squads_fixture_added,
             game_services.away_with_national_squad,
             game_services.away_with_national_squads,
             game_services.second_side_is_under_23,
             game_services.is_all_star_side,
             match_services.national_teams_exist,
             people_services.on_international_duty,
             people_services.in_major_tournament,
             news_services.first_club_fixture,
             news_services.national_squad_level,
             news_services.national_squad_picked,
             news_services.national_set_squad_picked,
             news_services.national_pick_squad,
             news_services.national_replacement_wanted,
             news_services.national_call_up_replacement,
             news_services.national_squad_selection_action,
             news_services.national_replacement_action,
             fitness_services.squad_until,
             fitness_services.player_injured,
             careers_services.squad_level_maximum,
             careers_services.squad_level_minimum,
             market_services.on_international_duty,
             market_services.national_side_matches};
  game_day_steps.national_teams_process_day = [](const DATE& date) {
    if (teams()) teams()->process_day(date);
  };
  match_day_services.national_teams = [](FIXTURE* fixture, MATCH_RECORD* record) {
    if (teams() && fixture && record) teams()->process_result(*fixture, *record);
  };
  fixture_services.national_squads_date_suits = [](const FIXTURE& f) { return !teams() || teams()->fixture_date_allowed(f); };
  fixture_services.national_squads_fixture_added = [](const FIXTURE& f) {
    if (teams()) teams()->fixture_added(f);
  };
  game_services.away_with_national_squad = on_duty;
  game_services.away_with_national_squads = [](STAFF* const* people, int count, const DATE& date, const CLUB* club,
                                               bool* away) {
    if (teams()) teams()->international_duty(people, count, date, club, away);
    else std::fill(away, away + count, false);
  };
  game_services.second_side_is_under_23 = [](int32_t nation) {
    return teams() && nation >= 0 && static_cast<size_t>(nation) < teams()->olympic.size() &&
           teams()->olympic[static_cast<size_t>(nation)] != 0;
  };
  game_services.is_all_star_side = [](const CLUB* side) {
    return side && !club_is_national_side(side) && NATIONAL_TEAMS::is_national_or_all_star(side);
  };
  match_services.national_teams_exist = [] { return teams() != nullptr; };
  people_services.on_international_duty = on_duty_today;
  people_services.in_major_tournament = [](const CLUB* side) {
    return teams() && side && is_major_international_tournament(teams()->get_current_competition(side->nation));
  };
  news_services.first_club_fixture = first_club_fixture;
  news_services.national_squad_level = [](CLUB* side, int32_t b) { return NATIONAL_TEAMS::get_squad_level(side, b != 0); };
  news_services.national_squad_picked = [](NATION* n, int level) { return teams() && teams()->is_squad_locked(n, level); };
  news_services.national_set_squad_picked = [](NATION* n, int level) {
    if (teams()) teams()->lock_squad(n, level);
  };
  news_services.national_pick_squad = [](NATION* n, int level, const FIXTURE& f) {
    if (teams()) teams()->select_squad(n, level, current_date, &f, true);
  };
  news_services.national_replacement_wanted = [](NATION* n, int level) {
    return teams() && teams()->get_free_additions(n, level) > 0;
  };
  news_services.national_call_up_replacement = [](NATION* n, int level, int group, STAFF* injured) {
    if (teams()) teams()->call_up_replacement(n, level, group, injured);
  };
  news_services.national_squad_selection_action = national_squad_confirm_open;
  news_services.national_replacement_action = national_squad_replacement_open;
  fitness_services.squad_until = [](const STAFF* p, DATE* until) {
    const int level = national_team_player_level(p);
    if (!teams() || level == 0xFF || !p->national_side) return false;
    *until = teams()->get_squad_until(p->national_side->nation, level);
    return true;
  };
  fitness_services.player_injured = [](STAFF* p, int days) {
    if (teams()) teams()->player_injured(p, days);
  };
  careers_services.squad_level_maximum = [](const CLUB* side, bool b) { return teams() ? teams()->get_max_squad_size(side, b) : 22; };
  careers_services.squad_level_minimum = [](const CLUB* side, bool b) { return teams() ? teams()->get_min_squad_size(side, b) : 22; };
  market_services.on_international_duty = on_duty;
  market_services.national_side_matches = [](const NATION* n) {
    const NATION_TEAM_RECORD* r = teams() ? teams()->record_of(n) : nullptr;
    return r ? int{r->international_count} : 0;
  };
}

void remove_services() {
  if (!saved.saved) return;
  game_day_steps.national_teams_process_day = saved.process_day;
  match_day_services.national_teams = saved.after_match;
  fixture_services.national_squads_date_suits = saved.date_suits;
  fixture_services.national_squads_fixture_added = saved.fixture_added;
  game_services.away_with_national_squad = saved.away;
  game_services.away_with_national_squads = saved.away_all;
  game_services.second_side_is_under_23 = saved.under_23;
  game_services.is_all_star_side = saved.all_star;
  match_services.national_teams_exist = saved.exist;
  people_services.on_international_duty = saved.people_duty;
  people_services.in_major_tournament = saved.major;
  news_services.first_club_fixture = saved.first_fixture;
  news_services.national_squad_level = saved.squad_level;
  news_services.national_squad_picked = saved.picked;
  news_services.national_set_squad_picked = saved.set_picked;
  news_services.national_pick_squad = saved.pick;
  news_services.national_replacement_wanted = saved.wanted;
  news_services.national_call_up_replacement = saved.replace;
  news_services.national_squad_selection_action = saved.selection_action;
  news_services.national_replacement_action = saved.replacement_action;
  fitness_services.squad_until = saved.squad_until;
  fitness_services.player_injured = saved.injured;
  careers_services.squad_level_maximum = saved.level_maximum;
  careers_services.squad_level_minimum = saved.level_minimum;
  market_services.on_international_duty = saved.market_duty;
  market_services.national_side_matches = saved.side_matches;
  saved.saved = false;
}

}  // namespace

bool national_teams_create(const char* archive) {
  national_teams_free();
  national_news_register_texts();
  // The services answer while the squads are first picked: the news and the calendar read them.
  install_services();
  current_national_teams = new (std::nothrow) NATIONAL_TEAMS(archive);
  if (!current_national_teams || current_national_teams->load_failed) {
    national_teams_free();
    return false;
  }
  return true;
}

int national_teams_save(const char* archive) {
  return current_national_teams ? current_national_teams->save_to_disk(archive) : 1;
}

void national_teams_free() {
  delete current_national_teams;
  current_national_teams = nullptr;
  remove_services();
}
