#pragma once
// SUB_LEAGUE: a free-standing table computed from fixtures already played: to compare clubs
// across groups (the runners-up of qualifying groups) and for the club screens' tables of chosen
// clubs. It is never in the running competitions' table and never saved; its creator frees it.
#include <cstdint>

#include "code/comp/league.h"

struct BYTE_LIST;

// Which played fixtures a sub-league counts.
struct SUB_LEAGUE_FIXTURES {
  int first_round = -1;  // -1 any round; else the round indexes first..last
  int last_round = -1;
  DATE from;                     // the calendar is scanned forward from this date
  const DATE* to = nullptr;      // fixtures after it are skipped (null: no end)
  int32_t comp_id = -1;          // the competition whose fixtures are fetched
  int limit = 0;                 // the fixtures fetched at most (0 all)
  BYTE_LIST* list = nullptr;     // the fixtures to count in place of the calendar's
};

class SUB_LEAGUE : public LEAGUE {
 public:
  // One row per club id (the record of the competition when the id names one), then the played
  // fixtures among those clubs entered and the table sorted. A failure shows the error box.
  SUB_LEAGUE(int16_t team_count, const int32_t* club_ids, const SUB_LEAGUE_FIXTURES& fixtures, int8_t win_points,
             int8_t draw_points, const uint8_t tie_breaks[4]);
  ~SUB_LEAGUE() override;

  // Enters the played fixtures whose two clubs both have a row; 1.
  int add_played_fixtures(const SUB_LEAGUE_FIXTURES& fixtures);

  void save_to_disk(int) override {}
  int load_from_disk(int) override { return 0; }
};
