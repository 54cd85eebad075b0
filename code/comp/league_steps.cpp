// The leagues' answers to the daily loop: a club's standing from the statistics store, and the
// season steps the leagues fill in.
#include "code/comp/league_steps.h"

#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/league.h"
#include "code/database/db_world_records.h"
#include "code/game/steps.h"
#include "code/game/season_rollover.h"

bool league_club_standing(const CLUB* club, CLUB_STANDING* out) {
  LEAGUE* league = club ? league_cast(comp_table_of(club->division)) : nullptr;
  COMP_STATS* store = league ? comp_stats_of(league) : nullptr;
  const COMP_CLUB_STATS* record = store ? store->find_club(club) : nullptr;
  if (!record) return false;
  out->team_count = league->team_count;
  out->current_place = record->progress[0];
  out->expected_place = record->final_position;
  out->games_played = record->games;
  out->winning_run = record->won_run.length;
  out->losing_run = record->lost_run.length;
  out->season_settled = record->progress[1] == record->progress[2];
  out->has_promotion = league->has_promotion();
  return true;
}

void league_fill_day_steps(GAME_DAY_STEPS& steps) {
  steps.season_rollover = season_rollover;
  steps.club_league_standing = league_club_standing;
  steps.league_opening_fixtures_news = [](COMP* comp) {
    LEAGUE* league = league_cast(comp);
    if (!league) return;
    int32_t told[LEAGUE_MOST_CLUBS * 4];
    int count = 0;
    league->opening_fixtures_news(told, &count, LEAGUE_MOST_CLUBS * 4);
  };
}
