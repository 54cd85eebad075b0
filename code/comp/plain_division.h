#pragma once
// The plain division: a nation's division played as a double round robin (3 points a win, goal
// difference then goals scored, three up and three down) on Saturday afternoons with midweek
// evenings where the season needs them. It is the class of every division whose nation has no
// class of its own yet. The top division's new season exchanges the clubs down the whole pyramid
// and starts every division's next season.
//
// plain_division_creator builds every division of a nation's group: each competition that is some
// club's division, by reputation (highest first), linked above and below.
#include <cstdint>

#include "code/comp/league.h"

struct KEY_NATION;
struct NATION;

class PLAIN_DIVISION : public LEAGUE {
 public:
  // The division of `record` in its pyramid (above and below ids, -1 none), for the season of the
  // group's dates; sets up its table, calendar, fixtures, statistics and ranks.
  PLAIN_DIVISION(CLUB_COMP* record, int32_t above, int32_t below, const KEY_NATION* group);

  int setup_season_rules() override;
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
  void new_season() override;
  bool process_day(const DATE& date, int flag) override;

  // Starts the season of that year: the clubs whose division this is, rules, calendar, fixtures.
  void start_season(int16_t year);

 private:
  const KEY_NATION* group_;
};

// The group's divisions (see above); 1, or 0 when memory runs out.
int plain_division_creator(KEY_NATION* entry);
// Gives every nation's group without a creator the plain divisions.
void plain_division_fill_creators();
// The clubs' division pools of a nation: every competition that is some club's division, by
// reputation, highest first. Returns the count written (at most `capacity`).
int plain_division_pyramid(const NATION* nation, CLUB_COMP** out, int capacity);
