// The time-slot loop: each slot's matches and module steps, the clock, the weekly reputation and
// standing passes, the computer clubs' transfer plans, and the run-in of a new game.
#include "code/game/loop.h"

#include "code/database/club_reputation.h"
#include "code/match/match_services.h"

#include <cmath>
#include <vector>

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/fix_man.h"
#include "code/database/club_staff.h"
#include "code/database/database_load.h"
#include "code/database/db_people_records.h"
#include "code/people/people.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/sort_orders.h"
#include "code/managers/fog_of_war.h"
#include "code/game/game.h"
#include "code/game/hooks.h"
#include "code/game/steps.h"
#include "code/game/human_stop.h"
#include "code/database/staff_runtime.h"
#include "framework/file_llist.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/main.h"
#include "framework/scrman.h"
#include "framework/utils.h"

DATE last_processed_date;
uint8_t last_processed_slot = 0;
int32_t fresh_game = 0;
int32_t computer_transfers_enabled = 1;
int32_t match_engine_enabled = 1;
int32_t match_engine_enabled_switch() { return match_engine_enabled; }
int32_t transfer_system_change_enabled = 1;
uint8_t transfer_system_change_in_force = 0;
uint8_t contract_years_limit = CONTRACT_YEARS_BEFORE_CHANGE;

void game_loop_reset_transfer_rules() {
  transfer_system_change_in_force = 0;
  contract_years_limit = CONTRACT_YEARS_BEFORE_CHANGE;
}

namespace {
constexpr int EVENING = 2;
constexpr int WEEKDAY_REPUTATION_PASS = 1;
constexpr int TRANSFER_NEWS_DAYS_AHEAD = 25;
constexpr int32_t STANDING_PASS_MIN_REPUTATION = 4500;
constexpr int UNSETTLED_CONFIDENCE_LOSS = -5;
constexpr int32_t PLANS_EVERY_DAY_REPUTATION = 6250;

GAME_DAY_STEPS& steps() { return game_day_steps; }

void each_comp_process_day(const DATE& date, int flag) {
  for (int32_t id = 0; id < comp_table_count(); ++id)
    if (COMP* comp = comp_table_get(id)) steps().comp_process_day(comp, date, flag);
}

bool is_last_processed(const DATE& date, int slot) {
  return date == last_processed_date && slot == last_processed_slot;
}

void switch_calendar_year(int16_t& last_switched_year) {
  if (current_date.year == last_switched_year) return;
  if (fixture_calendar) fixture_calendar->switch_year(current_date.year);
  last_switched_year = current_date.year;
}

// The day does not move while a manager is locked: each PC with a connection shows the manager
// status screen until the locked managers resume control.
void wait_for_locked_managers() {
  SCREEN_MANAGER& s = screen_manager;
  // The human managers may act while the day waits: the market's kept facts would not hear of it.
  if (game_hooks.human_locked_count() > 0) steps().shortlist_forget_kept_facts();
  while (game_hooks.human_locked_count() > 0) {
    for (int16_t slot = 0; slot < screen_player_slots; ++slot) {
      if (s.entry_counts[slot] <= 0) continue;
      s.current_player = slot;
      game_hooks.setup_open_manager_status();
    }
    human_stop_queries.monitor();
  }
}

int play_slot_matches(int show) {
  const DATE date = current_date;
  const int played = steps().match_day_play(date, time_of_day, show);
  each_comp_process_day(date, 0);
  steps().staff_records_process_day(date);
  steps().match_day_finish(show);
  return played;
}

void evening_steps() {
  GAME_DAY_STEPS& s = steps();
  const DATE date = current_date;
  s.notes_daily_reminders();
  if (date.weekday() == WEEKDAY_REPUTATION_PASS) weekly_reputation_pass();
  if (date.day % 7 == 0) club_standing_pass();
  s.weather_daily_update();
  s.injury_daily_update();
  s.discipline_process_body_bans(date);
  s.uefa_seeding_daily_update(1);
  s.award_daily_update(date);
  competitions_daily_step(1);
  s.people_daily_update();
  s.squad_morale_update();
  s.host_country_daily_update(date);
  s.season_rollover();
  s.nation_ratings_update();
  s.national_teams_process_day(date);
  if (date.day % 30 == 0) s.shortlist_update_shortlists(0);
  s.shortlist_refresh_valuations();
  s.finance_process_day(date);
  s.regen_process_retirements();
  s.regen_process_regens();
  s.training_daily_update(date);
  if (date.day == 0 || date.day == 80 || date.day == 173 || date.day == 250) s.regen_plan_retirements();
  s.club_sort_order();
  s.officials_clear_day_marks();
  s.simulated_stats_play_day();
  s.manager_process_day();
  s.stadium_process_day(date);
  s.awol_daily_update();
  s.dispute_process_day();
  s.fine_process_day();
  s.squad_relationships_update();
  s.awol_trigger_update();
  if (attribute_masking && fog_of_war_table) fog_of_war_table->daily_decay();
  transfer_system_change_step(date);
}

void process_slot() {
  GAME_DAY_STEPS& s = steps();
  s.staff_update_ages(current_date);
  s.slot_market_window(true);
  s.transfer_process_time_slot(current_date, time_of_day);
  s.contract_process_time_slot(current_date, time_of_day, 1);
  s.slot_market_window(false);
  if (time_of_day == EVENING) evening_steps();
  s.club_records_announce();
  s.scout_process_day();
  last_processed_date = current_date;
  last_processed_slot = time_of_day;
}

// Moves the clock one slot on; true when the day moved.
bool advance_slot() {
  if (++time_of_day <= EVENING) return false;
  time_of_day = 0;
  current_date = current_date.add_days(1);
  return true;
}

void plan_computer_transfers() {
  const int r = utils_random(2);
  // The players the clubs move to their linked clubs close their spells through one handle, and
  // the injuries that the ratings' fitness refreshes end go to their histories through another.
  const FILE_LLIST::KEEP_OPEN histories(staff_career_histories());
  const FILE_LLIST::KEEP_OPEN injuries(staff_injury_histories());
  steps().shortlist_planning_pass(true);
  for (int32_t id : db_club_order) {
    if (id < 0 || id >= db_club_count) continue;
    CLUB* club = &db_clubs[id];
    if (!club->nation) continue;
    steps().shortlist_daily_club(club);
    if (club_plans_transfers_today(club, r)) steps().shortlist_process_club(club);
  }
  steps().shortlist_planning_pass(false);
}

void show_progress_line() {
  char text[100];
  current_date.format_long_with_weekday(text, sizeof text, time_of_day);
  screen_manager.show_progress(text, -1, 0, -1);
  pump_messages();
}

bool league_reputation_counts(const CLUB& club, CLUB_STANDING& standing) {
  if (club_is_national_side(&club) || !comp_table_of(club.division)) return false;
  return steps().club_league_standing(&club, &standing);
}
}  // namespace

// ---- The weekly passes ----

int club_reputation_after(int reputation, const CLUB_STANDING& s) {
  const int n = s.team_count;
  if (n == 0 || s.season_settled || s.current_place == s.expected_place || s.games_played <= 6) return reputation;
  // A league of one team has no places to gain: the factor stays at its floor.
  double v = n > 1 ? 400.0 - s.games_played * 300.0 / (2.0 * n - 2.0) : 100.0;
  if (v < 100.0) v = 100.0;
  const double change = static_cast<double>(s.expected_place - s.current_place) / (v * n);
  return static_cast<int>(reputation * (1.0 + change));
}

void weekly_reputation_pass() {
  for (int32_t i = 0; i < db_club_count; ++i) {
    CLUB& club = db_clubs[i];
    CLUB_STANDING standing;
    if (!league_reputation_counts(club, standing)) continue;
    club_set_reputation(club, static_cast<int16_t>(club_reputation_after(club.reputation, standing)));
  }
}

int club_performance(const CLUB_STANDING& s, int reputation, int division_reputation, bool has_promotion) {
  if (s.games_played <= 8) return 0;
  const int n = s.team_count;
  double w = n < 1 ? 1.0 : 22.0 / n;
  const double x = division_reputation;
  if (x >= 10 && reputation > 500.0 * x)
    w = (((reputation - 500.0 * x) + (reputation - 5000.0)) * 0.0002 + 1.0) * std::pow(w, 1.5);
  int performance = static_cast<int8_t>(static_cast<int>(w * (s.expected_place - s.current_place)));
  const bool near_top = s.current_place == 1 || s.current_place == 2 ||
                        (has_promotion && (s.current_place == 3 || s.current_place == 4));
  if (near_top && performance < -1) performance = -1;
  return performance;
}

void club_standing_pass() {
  for (int32_t i = 0; i < db_club_count; ++i) {
    CLUB& club = db_clubs[i];
    if (club_is_national_side(&club) || !club.nation || !club.nation->continent) continue;
    const bool running = comp_table_of(club.division) != nullptr;
    if (!running && club.reputation < STANDING_PASS_MIN_REPUTATION) continue;
    CLUB_RUNTIME* runtime = club_runtime_of(club.id);
    if (!runtime) continue;
    CLUB_STANDING standing;
    const bool has_stats = running && steps().club_league_standing(&club, &standing) && standing.games_played > 8;
    const int division_reputation = club.division ? club.division->reputation : 0;
    runtime->performance = static_cast<int8_t>(
        has_stats ? club_performance(standing, club.reputation, division_reputation, standing.has_promotion) : 0);
    const int winning = has_stats ? standing.winning_run : 0;
    const int losing = has_stats ? standing.losing_run : 0;
    runtime->unsettled_count =
        static_cast<uint8_t>(steps().club_unsettled_players(&club, runtime->performance, winning, losing));
    // The board loses confidence for each unsettled player.
    adjust_manager_confidence(&club, UNSETTLED_CONFIDENCE_LOSS * runtime->unsettled_count);
  }
}

bool club_plans_transfers_today(const CLUB* club, int r) {
  const bool spread_day = (r + club->id) % 7 == 0;
  if (club->nation && club->nation->flags != 0) {
    const bool lower_pool = named_index::A_LOWER_DIVISION >= 0 && club->division &&
                            club->division->id == named_index::A_LOWER_DIVISION;
    return !lower_pool || spread_day;
  }
  return club->reputation > PLANS_EVERY_DAY_REPUTATION || spread_day;
}

void transfer_system_change_step(const DATE& date) {
  if (!transfer_system_change_enabled || transfer_system_change_in_force) return;
  if (transfer_system_change < date) {
    transfer_system_change_in_force = 1;
    contract_years_limit = 5;
    steps().news_transfer_system_change(1);
  } else if (date == transfer_system_change.subtract_days(TRANSFER_NEWS_DAYS_AHEAD)) {
    steps().news_transfer_system_change(0);
  }
}

// ---- The loop ----

void competitions_daily_step(int flag) {
  each_comp_process_day(current_date, flag);
  if (flag && fixture_calendar) fixture_calendar->process_day();
}

void game_loop_begin(GAME_LOOP_STATE& state) {
  state.next_stop_date = current_date;
  state.last_switched_year = 0;
  if (!fresh_game) return;
  // The opening fixtures of the human managers' leagues that have not started, once a league.
  std::vector<int32_t> handled;
  for (int h = 0; h < DB_HUMAN_MANAGERS; ++h) {
    STAFF* manager = human_manager_record(h);
    if (!manager || manager->record_state != 1 || !manager->club || !manager->club->division) continue;
    COMP* league = comp_table_of(manager->club->division);
    if (!league) continue;
    const int32_t id = league->comp_id();
    bool seen = false;
    for (int32_t done : handled) seen = seen || done == id;
    if (seen) continue;
    handled.push_back(id);
    steps().league_opening_fixtures_news(league);
  }
}

namespace {

// The slot's matches and, when it was not processed yet, its module steps. Any of them may bring
// a player's fitness up to date and so end his injury: the ended injuries of the whole slot go to
// their histories through one handle (the stop for the human managers, which may save or leave
// the game, comes after it).
void play_and_process_slot(GAME_LOOP_STATE& state) {
  const FILE_LLIST::KEEP_OPEN injuries(staff_injury_histories());
  state.fixtures_played = play_slot_matches(1);
  state.processed = !is_last_processed(current_date, time_of_day);
  if (state.processed) process_slot();
}

// The human managers may act at the stop: the market's kept facts would not hear of it.
void stop_for_human_managers_to_act(GAME_LOOP_STATE& state) {
  steps().shortlist_forget_kept_facts();
  while (stop_for_human_managers(state.next_stop_date) == 1) {
  }
}

}  // namespace

bool game_loop_pass(GAME_LOOP_STATE& state, bool (*stop)(GAME_LOOP_STATE& state)) {
  switch_calendar_year(state.last_switched_year);
  wait_for_locked_managers();
  play_and_process_slot(state);
  bool go_on = true;
  if (stop) go_on = stop(state);
  else stop_for_human_managers_to_act(state);
  advance_slot();
  if (computer_transfers_enabled && time_of_day == 0) {
    plan_computer_transfers();
    steps().media_transfer_rumours();
    steps().media_expire_stories();
  }
  show_progress_line();
  return go_on;
}

void game_loop_run() {
  GAME_LOOP_STATE state;
  game_loop_begin(state);
  for (;;) game_loop_pass(state);
}

// ---- The run-in ----

int32_t run_in_total_days(const DATE& from, const DATE& to) {
  return (to.year - from.year) * 365 - from.day + to.day;
}

void setup_new_game_days() {
  GAME_DAY_STEPS& s = steps();
  // The run-in's days and the squad assessment after them end injuries through the fitness
  // refreshes of their passes: the histories take them through one handle.
  const FILE_LLIST::KEEP_OPEN injuries(staff_injury_histories());
  s.player_setup_apply(0x100);
  s.player_setup_apply(0x1000);
  s.player_setup_apply(0x800);
  s.player_setup_apply(0x200);
  const int32_t total = run_in_total_days(current_date, game_start_date);
  int32_t step = 0;
  int16_t last_switched_year = 0;
  while (current_date < game_start_date) {
    switch_calendar_year(last_switched_year);
    const DATE date = current_date;
    s.match_day_play(date, time_of_day, 0);
    if (fixture_calendar) fixture_calendar->process_day();
    s.staff_records_process_day(date);
    each_comp_process_day(date, 0);
    s.match_day_finish(0);
    s.contract_process_time_slot(date, time_of_day, 1);
    if (time_of_day == EVENING) {
      s.staff_update_ages(date);
      s.weather_daily_update();
      char text[100];
      screen_manager.show_progress(lang_format(text, "Initialising Leagues"), step++, total, -1);
      s.discipline_process_body_bans(date);
      s.injury_daily_update();
      s.uefa_seeding_daily_update(1);
      s.award_daily_update(date);
      each_comp_process_day(date, 1);
      if (fixture_calendar) fixture_calendar->process_day();
      s.host_country_daily_update(date);
      s.season_rollover();
      s.nation_ratings_update();
      s.national_teams_process_day(date);
      s.finance_process_day(date);
      s.officials_clear_day_marks();
      s.manager_process_day();
      s.stadium_process_day(date);
    }
    s.club_records_announce();
    if (advance_slot()) transfer_system_change_step(current_date);
    pump_messages();
  }
  last_processed_date = current_date.subtract_days(1);
  last_processed_slot = EVENING;
  s.shortlist_assess_squads();
  s.player_setup_apply(0x203b);
  s.injury_preseason_fitness();
}
