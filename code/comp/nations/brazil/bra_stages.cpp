// The stages Brazil's classes build inside their competitions: a seeded knock-out over the owner's
// rounds for the stage, and a group table over the owner's days for it.
#include <cstdlib>

#include "code/comp/calendar_rows.h"
#include "code/comp/cup_stage.h"
#include "code/comp/league_stage.h"
#include "code/comp/nations/brazil/brazil.h"

namespace {
constexpr uint8_t KNOCK_OUT_IMPORTANCE = 20;
}  // namespace

bool bra_knock_out_stage(LEAGUE& owner, int stage, CLUB* const* clubs, const int8_t* seeds, int count) {
  int16_t row_count = 0, code = 0;
  auto* rows = static_cast<CUP_ROUND*>(owner.build_calendar(stage, &row_count, &code, nullptr));
  if (!rows) return false;
  CUP_STAGE_SETUP setup;
  setup.team_count = static_cast<int16_t>(count);
  setup.round_count = row_count;
  setup.season = owner.season;
  setup.stage_index = static_cast<int8_t>(stage);
  setup.stage_code = code;
  setup.importance = KNOCK_OUT_IMPORTANCE;
  setup.seeded_tree = true;
  setup.seeds_by_order = seeds == nullptr;
  auto* knock_out = new CUP_STAGE(&owner, setup, clubs, rows, seeds);
  std::free(rows);
  if (!knock_out->ties) {
    delete knock_out;
    return false;
  }
  if (!owner.set_stage(stage, knock_out)) return false;
  knock_out->arrange_round(0);
  return true;
}

bool bra_group_stage(LEAGUE& owner, LEAGUE_STAGE_SETUP setup, CLUB* const* clubs) {
  int16_t days = 0, code = 0;
  auto* rows = static_cast<SCHEDULE_DAY*>(owner.build_calendar(setup.stage_index, &days, &code, nullptr));
  if (!rows) return false;
  setup.match_days = days;
  setup.stage_code = code;
  auto* group = new LEAGUE_STAGE(&owner, setup, clubs, rows);
  std::free(rows);
  if (!group->table) {
    delete group;
    return false;
  }
  if (!owner.set_stage(setup.stage_index, group)) return false;
  group->group_draw_news();
  return true;
}
