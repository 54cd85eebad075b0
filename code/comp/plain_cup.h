#pragma once
// The plain cup: a nation's main cup open to every club of its divisions, played as single
// matches on midweek evenings, a drawn match replayed once a week later at the other ground and a
// drawn replay settled by extra time and penalties. The weakest clubs play a first round that
// brings the field to a power of two; the others enter in the second round. It stands in for every
// nation's main cup whose class is not built yet; every other cup, continental and international
// competition of the groups stays a plain competition that plays nothing.
#include <cstdint>

#include "code/comp/cup.h"

struct KEY_NATION;

class PLAIN_CUP : public CUP {
 public:
  // The cup of `record`: as its working file keeps it, or else for the season (its clubs,
  // calendar, tree, statistics and ranks).
  PLAIN_CUP(int16_t season_year, CLUB_COMP* record);
  // Frees the entries, rounds and ties.
  ~PLAIN_CUP() override;

  int setup_season_rules() override;
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
  void new_season() override;

  // Starts the season of that year.
  void start_season(int16_t year);

 private:
  const KEY_NATION* group_;
};

// The stand-in of the family of cups and other competitions (code/comp/comp_classes.h): a plain
// cup for a nation's main cup, a plain competition for everything else.
COMP* plain_cup_or_comp_create(int16_t season_year, CLUB_COMP* record);
