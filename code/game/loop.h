#pragma once
// The time-slot loop: three slots a day (0 Morning, 1 Afternoon, 2 Evening). Each pass plays the
// slot's matches, runs the modules' processing in a fixed order (code/game/steps.h), stops for the
// human managers when needed (code/game/human_stop.h) and moves the clock on. A new game first runs the
// same machinery from the world's start to the game's first day without any screens (the run-in).
#include <cstdint>

#include "framework/date.h"

struct CLUB;
struct CLUB_STANDING;

// The last time slot whose processing ran to the end (saved with the game): a slot equal to it is
// replayed for its matches and stops but not processed again.
extern DATE last_processed_date;
extern uint8_t last_processed_slot;
// Set when a new game is started or a quick-start game is loaded (not for a restored save).
extern int32_t fresh_game;
// 1 (initially) lets the computer clubs plan their transfers each Morning.
extern int32_t computer_transfers_enabled;
// 1 (initially) lets watched and human matches use the full match engine; 0 plays every match as
// a quick simulation (ENABLE_MATCH_ENGINE of an auto set-up file).
extern int32_t match_engine_enabled;
// The transfer-system change: whether the game has one (initially 1), whether it is in force, and
// the number of contract years the contract screens allow (10, then 5 once in force). Its date is
// the database's `transfer_system_change`.
extern int32_t transfer_system_change_enabled;
extern uint8_t transfer_system_change_in_force;
extern uint8_t contract_years_limit;
constexpr uint8_t CONTRACT_YEARS_BEFORE_CHANGE = 10;
// Puts the change back as a new game finds it: not in force, ten contract years.
void game_loop_reset_transfer_rules();

// The state of a running loop.
struct GAME_LOOP_STATE {
  DATE next_stop_date;          // the next weekly human stop
  int16_t last_switched_year = 0;  // the year the fixture calendar was last switched to
  int32_t fixtures_played = 0;  // in the last pass's match play
  bool processed = false;       // whether the last pass processed its slot
};

// Prepares a loop: the first slot is a weekly stop; a fresh game's human managers get the
// opening fixtures of their leagues that have not started.
void game_loop_begin(GAME_LOOP_STATE& state);
// One pass of the loop for the current slot, the human stop included (`stop`, when given, replaces
// the human stop: it returns false to end the run). Moves the clock one slot on. False when the
// stop asked the run to end.
bool game_loop_pass(GAME_LOOP_STATE& state, bool (*stop)(GAME_LOOP_STATE& state) = nullptr);
// The loop of a running game: passes for ever (the menu bar's exit or restart end the process).
void game_loop_run();

// Every running competition's daily step in id order, then (flag) the fixture calendar's.
void competitions_daily_step(int flag);
// The new-game run-in: the days from the current date to `game_start_date`, then the day before
// that Evening marked processed.
void setup_new_game_days();
// The progress bar's total of the run-in: days to the game start on a 365-day year.
int32_t run_in_total_days(const DATE& from, const DATE& to);

// The weekly passes over the clubs (public for tests): reputations on weekday 1, the clubs'
// `performance` and `unsettled_count` on days of the year that are multiples of 7.
void weekly_reputation_pass();
void club_standing_pass();
// The new reputation of a club from its standing (unchanged when the pass skips it).
int club_reputation_after(int reputation, const CLUB_STANDING& standing);
// The club's `performance` from its standing, its reputation and its division's reputation.
int club_performance(const CLUB_STANDING& standing, int reputation, int division_reputation, bool has_promotion);
// Whether the computer club plans its transfers on a Morning with the day's draw r (0 or 1).
bool club_plans_transfers_today(const CLUB* club, int r);
// The transfer-system change test of an Evening (or of a new day in the run-in).
void transfer_system_change_step(const DATE& date);
