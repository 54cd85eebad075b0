#pragma once
// The plain division: a nation's division played as a double round robin (3 points a win, goal
// difference then goals scored, three up and three down) on Saturday afternoons with midweek
// evenings where the season needs them. It stands in for every division whose nation has no class
// of its own yet. Its group's divisions are created in pyramid order: each links itself below the
// plain division created before it in the group. The top division's new season exchanges the
// clubs down the whole pyramid and starts every division's next season.
#include <cstdint>

#include "code/comp/league.h"

struct KEY_NATION;

class PLAIN_DIVISION : public LEAGUE {
 public:
  // The division of `record` for the season, linked below the group's last plain division (the
  // group of the record's nation); sets up its table, calendar, fixtures, statistics and ranks.
  PLAIN_DIVISION(int16_t season_year, CLUB_COMP* record);
  // Frees the table and the calendar it built.
  ~PLAIN_DIVISION() override;

  int setup_season_rules() override;
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
  void new_season() override;
  bool process_day(const DATE& date, int flag) override;

  // Starts the season of that year: the clubs whose division this is, rules, calendar, fixtures.
  void start_season(int16_t year);

 private:
  const KEY_NATION* group_;
};

// The class constructor for the registry of competition classes (code/comp/comp_classes.h).
COMP* plain_division_create(int16_t season_year, CLUB_COMP* record);
