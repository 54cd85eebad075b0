// Denmark's classes in the registry, and what its divisions share: the lower divisions' profile
// and the calendar by the season's parity.
#include "code/comp/nations/denmark/denmark.h"

#include "code/comp/comp_classes.h"

namespace {
COMP* create_premier(int16_t year, CLUB_COMP* record) { return new DEN_PRM(year, record); }
COMP* create_first(int16_t year, CLUB_COMP* record) { return new DEN_FIRST(year, record); }
COMP* create_second(int16_t year, CLUB_COMP* record) { return new DEN_SECOND(year, record); }
COMP* create_cup(int16_t year, CLUB_COMP* record) { return new DEN_CUP(year, record); }
}  // namespace

void denmark_register_classes() {
  comp_class_register("den_prm", create_premier);
  comp_class_register("den_first", create_first);
  comp_class_register("den_second", create_second);
  comp_class_register("den_cup", create_cup);
}

NATION_LEAGUE_PROFILE den_lower_profile(const char* source, const NATION_LEAGUE_LINES& lines, int32_t prize_step,
                                        int8_t promoted, int8_t relegated, const int32_t* above, const int32_t* below) {
  return {
      .source = source,
      .lines = lines,
      .team_count = 16,
      .prize_step = prize_step,
      .tv = {0, 0, 0},
      .promoted = promoted,
      .playoff_places = 0,
      .relegated = relegated,
      .ruling_body = 8,
      .comp_flags = 0,
      .ground_capacity = -1,
      .ground_seats = -1,
      .above = above,
      .below = below,
      .below_with_extra_leagues_only = false,
      .playoff_positions = {},
      .stage_codes_from = 3,
      .tie_breaks = {TIE_GOAL_DIFFERENCE, TIE_GOALS, 0, 0},
      .subs_named = 4,
      .subs_used = 3,
      .stage_count = 0,
  };
}

void* DEN_DIVISION::build_calendar(int mode, int16_t* row_count, int16_t* code, int8_t* is_league) {
  *row_count = 0;
  if (code) *code = 0;
  if (mode != COMP_MAIN_OBJECT) return nullptr;
  if (is_league) *is_league = 1;
  const NATION_DAYS& spring = season % 2 != 0 ? calendar_.odd_spring : calendar_.even_spring;
  return nation_schedule(*this, {calendar_.autumn, spring}, row_count, profile().source, calendar_.line);
}
