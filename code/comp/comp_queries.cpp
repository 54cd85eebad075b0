// Questions about a running competition across its stages: the clubs it holds, how far a club
// has come, whether its matches still matter.
#include "code/comp/comp_queries.h"

#include <cstdlib>

#include "code/comp/comp.h"
#include "code/comp/comp_services.h"
#include "code/comp/comp_table.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/comp/tableless.h"
#include "code/database/club_staff.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "framework/message_box.h"

namespace {

constexpr int16_t SECOND_PLACED_TEAMS = 1020;

// Calls visit(stage, index) for the main object and then each stage, in order.
template <class VISIT>
void for_each_stage(COMP* main, VISIT visit) {
  for (int s = -1; s <= main->last_stage; ++s)
    if (main->has_stage(s)) visit(main->get_stage(s), s);
}

// The stage, from the last to the main object, that holds the club, and its index there.
COMP* last_stage_holding(COMP* main, const CLUB* club, int16_t* index, bool skip_second_placed) {
  for (int s = main->last_stage; s >= -1; --s) {
    if (!main->has_stage(s)) continue;
    COMP* stage = main->get_stage(s);
    if (skip_second_placed && stage->stage_code == SECOND_PLACED_TEAMS) continue;
    int16_t i = stage->participant_index(club);
    if (i < 0) continue;
    *index = i;
    return stage;
  }
  return nullptr;
}

// The quick answers: 1 takes part, 0 does not, -1 ask the tables.
int quick_answer(const CLUB_COMP* record, const CLUB* club) {
  if (!record) return -1;
  const NATION* nation = club->nation;
  if (!club_is_national_side(club)) {
    if (nation && nation == record->nation && club->division == record) return 1;
    if (nation && record->continent && nation->continent != record->continent) return 0;
    return -1;
  }
  if (record->continent && (!nation || nation->continent != record->continent)) return 0;
  return -1;
}

bool decided_fate(uint8_t fate) { return fate == 254 || fate == 7 || fate == 6 || fate == 5; }

}  // namespace

int16_t COMP::list_clubs(CLUB*** out) {
  if (!out) {
    ERROR_REPORT();
    return 0;
  }
  *out = nullptr;
  auto** clubs = static_cast<CLUB**>(std::malloc(COMP_LIST_CLUBS_MAX * sizeof(CLUB*)));
  if (!clubs) {
    ERROR_REPORT();
    return 0;
  }
  int16_t count = 0;
  for_each_stage(main_object(), [&](COMP* stage, int) {
    for (int16_t i = 0; i < stage->participant_count() && count < COMP_LIST_CLUBS_MAX; ++i) {
      CLUB* club = stage->participant(i);
      bool listed = false;
      for (int16_t k = 0; k < count && !listed; ++k) listed = clubs[k] == club;
      if (club && !listed) clubs[count++] = club;
    }
  });
  *out = clubs;
  return count;
}

bool comp_has_club(COMP* comp, const CLUB* club, int16_t* index) {
  if (index) *index = -1;
  if (!comp || !club) return false;
  int quick = quick_answer(comp->comp_record, club);
  if (quick == 0) return false;
  int16_t found = -1;
  if (last_stage_holding(comp->main_object(), club, &found, false)) {
    if (index) *index = found;
    return true;
  }
  return quick == 1;
}

bool comp_club_progress(COMP* comp, const CLUB* club, int16_t* stage_code, int16_t* round_code, uint8_t* state) {
  if (!comp || !club) return false;
  int16_t index = -1;
  COMP* stage = last_stage_holding(comp->main_object(), club, &index, true);
  if (!stage) return false;
  if (stage_code) *stage_code = stage->stage_code;
  if (state) *state = stage->participant_state(index);
  if (round_code) *round_code = stage->kind == COMP_KIND_CUP ? stage->club_round_code(club) : 0;
  return true;
}

bool comp_fixture_matters(COMP* comp, const CLUB* club) {
  if (!comp || !comp_table_get(named_index::RESERVE) || !comp_table_get(named_index::FRIENDLY)) return false;
  if (comp_is_tableless(comp->comp_record) || FRIENDLY::is_friendly_comp(comp->comp_record)) return false;
  if (comp->stage_index >= 0) return true;
  int16_t best = 0, worst = 0;
  if (comp->stats && comp_services.stats_projected_positions &&
      comp_services.stats_projected_positions(comp->stats, club, &best, &worst) && best == worst && best != 0)
    return false;
  int16_t index = -1;
  COMP* stage = last_stage_holding(comp, club, &index, false);
  if (!stage || stage->kind != COMP_KIND_LEAGUE) return true;
  if (decided_fate(stage->participant_state(index))) return false;
  return !stage->participant_positions(index, &best, &worst) || best != worst;
}

uint8_t comp_stage_fixture_importance(COMP* comp, FIXTURE* fixture, int side, uint8_t* goals_needed) {
  if (!comp || !fixture) {
    ERROR_REPORT();
    return 0;
  }
  COMP* stage = comp;
  if (fixture->stage_index != 255 && comp->has_stage(fixture->stage_index)) stage = comp->get_stage(fixture->stage_index);
  return stage->fixture_importance(fixture, side, goals_needed);
}
