#pragma once
// The steps the daily loop runs in each time slot that belong to modules other than the loop
// itself: the match day, the transfer market and contracts, the weather, injuries, discipline,
// seeding, awards, people, morale, national teams, shortlists, finance, regens, training,
// officials, managers, stadiums, absences, disputes, fines, records, scouting and the press.
// Each module fills in its entries when it is set up; until then every entry holds a default that
// answers as a game without that module would: nothing happens, no club has a league standing,
// no club plans transfers. The loop (code/game/loop.h) calls them in its fixed order.
#include <cstdint>

class COMP;
struct CLUB;
struct DATE;

// What the statistics store knows of a club in its league (filled by club_league_standing).
struct CLUB_STANDING {
  int32_t team_count = 0;      // the competition's teams
  int32_t current_place = 0;   // the club's place now (first progress code)
  int32_t expected_place = 0;  // the place the strength ranking expected
  int32_t games_played = 0;
  int32_t winning_run = 0;
  int32_t losing_run = 0;
  bool season_settled = false;  // the second and third progress codes are equal
  bool has_promotion = false;   // the league promotes its top clubs
};

struct GAME_DAY_STEPS {
  // ---- match play ----
  // Plays the unplayed fixtures of the slot and hands each to its competition; with `show` the
  // fixtures screen may show. The number of fixtures played. The match day
  // (code/match_day/match_day.h) is the default.
  int (*match_day_play)(const DATE& date, int slot, int show);
  // After the competitions' daily step: the results screen (with `show`) and the slot's match day
  // freed.
  void (*match_day_finish)(int show);
  // One competition's daily step (COMP::process_day), as the loop calls it for each running
  // competition after the slot's matches and in the Evening; the default calls the competition.
  bool (*comp_process_day)(COMP* comp, const DATE& date, int flag);
  void (*staff_records_process_day)(const DATE& date);

  // ---- every processed slot ----
  void (*staff_update_ages)(const DATE& date);
  void (*transfer_process_time_slot)(const DATE& date, int slot);
  void (*contract_process_time_slot)(const DATE& date, int slot, int flag);
  // Opens before the slot's deals and closes after the contract pass, so that the market's
  // searches in both share one window of candidate facts.
  void (*slot_market_window)(bool open);
  void (*club_records_announce)();
  void (*scout_process_day)();

  // ---- the Evening ----
  void (*notes_daily_reminders)();
  void (*weather_daily_update)();
  void (*injury_daily_update)();
  void (*discipline_process_body_bans)(const DATE& date);
  void (*uefa_seeding_daily_update)(int flag);
  void (*award_daily_update)(const DATE& date);
  void (*people_daily_update)();
  void (*squad_morale_update)();
  void (*host_country_daily_update)(const DATE& date);
  void (*season_rollover)();
  void (*nation_ratings_update)();
  void (*national_teams_process_day)(const DATE& date);
  void (*shortlist_update_shortlists)(int flag);
  void (*shortlist_refresh_valuations)();
  void (*finance_process_day)(const DATE& date);
  void (*regen_process_retirements)();
  void (*regen_process_regens)();
  void (*training_daily_update)(const DATE& date);
  void (*regen_plan_retirements)();
  void (*club_sort_order)();
  void (*officials_clear_day_marks)();
  void (*simulated_stats_play_day)();
  void (*manager_process_day)();
  void (*stadium_process_day)(const DATE& date);
  void (*awol_daily_update)();
  void (*dispute_process_day)();
  void (*fine_process_day)();
  void (*squad_relationships_update)();
  void (*awol_trigger_update)();
  // The transfer-system change news: 0 the warning 25 days ahead, 1 the change in force.
  void (*news_transfer_system_change)(int in_force);

  // A fresh game's league of a human manager: its opening fixtures news when it has not started.
  void (*league_opening_fixtures_news)(COMP* league);

  // ---- the weekly club passes ----
  // The club's standing in its league from the statistics store; false when the club has none.
  bool (*club_league_standing)(const CLUB* club, CLUB_STANDING* out);
  // The squad walk of the standing pass (contract grievances): the number of important unsettled
  // players, after adding or removing the losing-run grievance.
  int (*club_unsettled_players)(CLUB* club, int performance, int winning_run, int losing_run);

  // ---- each new Morning: the computer clubs' transfer planning ----
  // The club's shortlist counters and rebuilds (before the decision), and its planning.
  void (*shortlist_daily_club)(CLUB* club);
  void (*shortlist_process_club)(CLUB* club);
  // Opens (before the first club) and closes (after the last) the pass over the clubs. Every
  // window's facts are kept for the next window of the same day or the next day's first, unless the
  // forget step drops them in between (a step run between two windows, the Evening's steps among
  // them, that writes what they read, untold, has to call it).
  void (*shortlist_planning_pass)(bool open);
  void (*shortlist_forget_kept_facts)();
  void (*media_transfer_rumours)();
  void (*media_expire_stories)();

  // ---- the new-game run-in ----
  // Applies player_setup.cfg with the kind mask.
  void (*player_setup_apply)(int mask);
  void (*shortlist_assess_squads)();
  void (*injury_preseason_fitness)();
};

extern GAME_DAY_STEPS game_day_steps;
// Puts every default back (tests, and a module that goes away).
void game_day_steps_reset();
