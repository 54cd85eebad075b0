// Belgium's knock-out competitions, created after the leagues: the cup of 112 clubs from the
// fourth divisions up, and the super cup between the champions and the cup's winners.
#pragma once
#include <cstdint>

#include "code/comp/nations/nation_cup.h"

// The cup: 44 fourth-division clubs (a random pick among the best) and every club of the third,
// second and first divisions, entering by division from August to the final in May.
class BEL_FA_CUP : public NATION_CUP {
 public:
  static constexpr int ENTRIES = 112;
  BEL_FA_CUP(int16_t season_year, CLUB_COMP* record);
  int enter_clubs() override;
};

// The super cup: one match in early August between the first division's last champions and the
// cup's last winners (the league's runners-up when one club won both). Without both the season is
// not played.
class BEL_SUPER : public NATION_CUP {
 public:
  BEL_SUPER(int16_t season_year, CLUB_COMP* record);
  int enter_clubs() override;
};
