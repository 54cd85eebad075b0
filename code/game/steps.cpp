// The table of the daily loop's module steps, filled with the modules built so far and with empty
// steps for the rest, so that the loop runs without them.
#include "code/game/steps.h"

#include "code/comp/comp.h"
#include "code/comp/league_steps.h"
#include "code/contracts/module.h"
#include "code/fitness/discipline_manager.h"
#include "code/fitness/injury_manager.h"
#include "code/match_day/match_day.h"
#include "code/news/news_events.h"
#include "code/news/notes.h"
#include "code/officials/officials_manager.h"
#include "code/player_setup/player_setup.h"
#include "code/match_day/simulated_stats.h"
#include "code/transfers/module.h"
#include "code/weather/weather.h"

GAME_DAY_STEPS game_day_steps;

namespace {
void none() {}
void none_date(const DATE&) {}
void none_int(int) {}
}  // namespace

void game_day_steps_reset() {
  GAME_DAY_STEPS& s = game_day_steps;
  s.match_day_play = match_day_play_slot;
  s.match_day_finish = match_day_finish_slot;
  s.comp_process_day = [](COMP* comp, const DATE& date, int flag) { return comp->process_day(date, flag); };
  s.staff_records_process_day = none_date;
  s.staff_update_ages = none_date;
  s.transfer_process_time_slot = transfers_process_time_slot_step;
  s.contract_process_time_slot = contracts_process_time_slot_step;
  s.slot_market_window = transfers_market_window_step;
  s.club_records_announce = s.scout_process_day = none;
  s.notes_daily_reminders = notes_daily_reminders_step;
  s.injury_daily_update = injury_daily_step;
  s.weather_daily_update = weather_daily_step;
  s.discipline_process_body_bans = discipline_daily_step;
  s.uefa_seeding_daily_update = none_int;
  s.award_daily_update = none_date;
  s.people_daily_update = s.squad_morale_update = none;
  s.host_country_daily_update = none_date;
  s.nation_ratings_update = none;
  s.national_teams_process_day = none_date;
  s.shortlist_update_shortlists = transfers_update_shortlists_step;
  s.shortlist_refresh_valuations = transfers_rank_candidates_step;
  s.finance_process_day = none_date;
  s.regen_process_retirements = s.regen_process_regens = none;
  s.training_daily_update = none_date;
  s.regen_plan_retirements = s.club_sort_order = none;
  s.officials_clear_day_marks = officials_clear_day_marks_step;
  s.simulated_stats_play_day = simulated_stats_play_day_step;
  s.manager_process_day = none;
  s.stadium_process_day = none_date;
  s.awol_daily_update = s.dispute_process_day = s.fine_process_day = none;
  s.squad_relationships_update = s.awol_trigger_update = none;
  s.news_transfer_system_change = [](int in_force) { news_transfer_system_change(in_force); };
  s.club_unsettled_players = contracts_club_unsettled_players;
  s.shortlist_daily_club = transfers_daily_club_step;
  s.shortlist_process_club = transfers_process_club_step;
  s.shortlist_planning_pass = transfers_market_window_step;
  s.shortlist_forget_kept_facts = transfers_forget_kept_facts_step;
  s.media_transfer_rumours = s.media_expire_stories = none;
  s.player_setup_apply = [](int mask) { read_player_setup_config(mask, false); };
  s.shortlist_assess_squads = transfers_assess_squads_step;
  s.injury_preseason_fitness = injury_preseason_step;
  // The leagues' season change, standings and opening news.
  league_fill_day_steps(s);
}

namespace {
// The table holds its defaults before anything runs.
struct STEPS_AT_START {
  STEPS_AT_START() { game_day_steps_reset(); }
} steps_at_start;
}  // namespace
