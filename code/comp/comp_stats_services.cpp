// The entries the statistics store fills for the competition base and the match engine.
#include <cstring>

#include "code/comp/comp.h"
#include "code/comp/comp_services.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_stats_internal.h"
#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/match/match_services.h"

void comp_stats_fill_services() {
  comp_services.stats_free = [](COMP_STATS* stats) { delete stats; };
  comp_services.stats_set_club_stage = [](COMP_STATS* stats, CLUB* club, int16_t code1, int16_t code2, int16_t code3) {
    stats->set_progress(club, static_cast<uint8_t>(code1), static_cast<uint8_t>(code2), static_cast<uint8_t>(code3));
  };
  comp_services.stats_projected_positions = [](COMP_STATS* stats, const CLUB* club, int16_t* best, int16_t* worst) {
    const COMP_CLUB_STATS* record = club ? stats->find_club(club) : nullptr;
    if (!record) return false;
    *best = record->progress[1];
    *worst = record->progress[2];
    return true;
  };
  match_services.comp_is_club_division = comp_is_club_division;
  match_services.comp_club_stats = [](COMP* comp, const CLUB* club, int32_t* won_run, int32_t* unbeaten_run) {
    COMP_STATS* stats = comp_stats_of(comp);
    const COMP_CLUB_STATS* record = stats && club ? stats->find_club(club) : nullptr;
    if (!record) return false;
    *won_run = record->won_run.length;
    *unbeaten_run = record->unbeaten_run.length;
    return true;
  };
  match_services.comp_club_runs = [](int32_t comp_id, const CLUB* club, int32_t runs[COMP_CLUB_RUNS]) {
    COMP* comp = comp_table_get(comp_id);
    COMP_STATS* stats = comp ? comp_stats_of(comp) : nullptr;
    const COMP_CLUB_STATS* record = stats && club ? stats->find_club(club) : nullptr;
    if (!record) return false;
    runs[COMP_RUN_WON] = record->won_run.length;
    runs[COMP_RUN_LOST] = record->lost_run.length;
    runs[COMP_RUN_UNBEATEN] = record->unbeaten_run.length;
    runs[COMP_RUN_WINLESS] = record->winless_run.length;
    return true;
  };
}
