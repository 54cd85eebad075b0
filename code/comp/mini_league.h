#pragma once
// MINI_LEAGUE: the league of a friendly tournament: four clubs, one meeting each, on three days
// from the start date. Each day's two matches move without news to the Afternoon and the Evening
// at the first club's ground; nine substitutes are named and nine may be used. It lives at its
// tournament's competition id, is saved and loaded as every league (its start date is its own
// part of the working file) and leaves no history.
#include <cstdint>

#include "code/comp/calendar_rows.h"
#include "code/comp/league.h"

// What both forms of a friendly tournament share: four clubs, nine substitutes named and nine
// used, friendly fixtures, and matches moved from the first club's ground to the tournament's.
namespace mini_tournament {
constexpr int TEAMS = 4;
constexpr uint8_t AFTERNOON = 1;
constexpr uint8_t EVENING = 2;
constexpr int32_t VENUE_HOME = 1;
constexpr int32_t VENUE_TOURNAMENT = 16;
constexpr uint8_t FRIENDLY_FIXTURE = 1;
constexpr uint8_t SUBSTITUTES = 9;
}  // namespace mini_tournament

class MINI_LEAGUE : public LEAGUE {
 public:
  // The tournament's league: rows, fixtures, first sort, statistics and ranks. A failure shows
  // the error box and leaves the league as far as it got.
  MINI_LEAGUE(int16_t team_count, CLUB* const* clubs, CLUB_COMP* record, const DATE& start, int8_t win_points,
              int8_t draw_points, const uint8_t tie_breaks[4], int16_t season, uint8_t scope, uint16_t rule_flags);
  // The load form: the league as its working file keeps it.
  explicit MINI_LEAGUE(CLUB_COMP* record);
  ~MINI_LEAGUE() override;

  int load_extra(std::FILE* file) override;
  void save_extra(std::FILE* file) override;
  int extra_size() const override;
  void record_final_placings() override {}
  // Stage -1 only: the three days, each with its Evening and Afternoon slot.
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
  int setup_season_rules() override;
  void set_rows(CLUB* const* clubs);

  DATE start_date;
};

// The stadium id of the first club's ground, -1 when it has none (the tournaments' venue).
int32_t mini_venue_of(CLUB* const* clubs);
// A tournament day's slots: its two matches move without news to the tournament's ground, the
// first to the Evening and the second to the Afternoon; no other slot is used.
void mini_day_slots(CUP_MATCH_SLOT (&slots)[CALENDAR_MATCH_SLOTS], const DATE& day);
// A friendly tournament's date in its working file: 1 when read whole, else 0 after the error box.
int mini_read_date(std::FILE* file, DATE* date);
