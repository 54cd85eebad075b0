#pragma once
// LEAGUE_STAGE: a group or play-off league inside another competition, one of its owner's stages
// (COMP::set_stage): the groups of continental and world competitions, the play-off and split
// groups of national leagues, the group stages of league cups. It plays as any league; its
// fixtures carry its stage index, its owner passes them and its daily step on, and its results
// count in its owner's statistics. It is written as a section of its owner's working file.
#include <cstdint>

#include "code/comp/league.h"

class WORKING_FILE_IO;

// What a stage is built with (the owner's class fills it).
struct LEAGUE_STAGE_SETUP {
  int16_t team_count = 0;
  int16_t meetings = 1;
  int16_t match_days = 0;  // rows of the calendar given
  int8_t win_points = 3;
  int8_t draw_points = 1;
  uint8_t fixture_type = 2;
  uint8_t tie_breaks[4] = {0, 0, 0, 0};
  // promoted, promotion play-off, relegation play-off and relegated places
  int8_t zones[4] = {0, 0, 0, 0};
  int16_t season = 0;
  int8_t stage_index = 0;
  int16_t stage_code = 0;
  uint8_t importance = 20;
  uint8_t scope = COMP_SCOPE_NATIONAL;
  uint16_t rule_flags = 0;
  uint16_t league_flags = 0;
  int16_t rounds = -1;
  int32_t prize_pool = 0;
  uint8_t prize_mode = PRIZE_NONE;
};

class LEAGUE_STAGE : public LEAGUE {
 public:
  // A stage ready to play: the owner's record and substitute numbers, one row per club (a null
  // club leaves the place empty). With calendar rows (setup.match_days of them) the fixtures are
  // built and filed at once; without, the calendar is one row dated today and the owner's class
  // files the fixtures itself. A failure shows the error box and leaves the stage as far as it got.
  LEAGUE_STAGE(COMP* owner, const LEAGUE_STAGE_SETUP& setup, CLUB* const* clubs, const SCHEDULE_DAY* rows);
  // The load form: a table and a calendar of those sizes, filled by the section's reader.
  LEAGUE_STAGE(int16_t team_count, int16_t match_days);
  ~LEAGUE_STAGE() override;

 private:
  void one_row_calendar();
};

// A league stage's section of its owner's working file (any league class standing as a stage),
// both directions; reading checks that the section holds stage `index` with the sizes the load
// form was made with.
void league_stage_section(LEAGUE& stage, WORKING_FILE_IO& io, int index);
