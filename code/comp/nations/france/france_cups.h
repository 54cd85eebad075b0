// France's knock-out competitions, created after the leagues: the cup open to every level (222
// clubs, the lower levels from its sixth round, the first division from its ninth), the league
// cup of the three leagues (54 clubs) and the super cup between the champions and the cup winners.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "code/comp/nations/nation_cup.h"

class FRA_CUP : public NATION_CUP {
 public:
  static constexpr int ENTRIES = 222;

  FRA_CUP(int16_t season_year, CLUB_COMP* record);
  // The prize pool of 1,000,000 and the rounds.
  int setup_season_rules() override;
  // Five named substitutes in the final, the cup's three in every other round.
  void apply_substitution_rules(FIXTURE* fixture) override;
  // After a round's draw (home rule 1): the away club when it should have the home ground, the
  // home club's division ranking above the away club's; null keeps the draw.
  CLUB* higher_seeded(CLUB* home, CLUB* away) override;
  // The National, the CFA, the lower division and the clubs of no division (184 places in season
  // 2001, then 182), then the second and the first divisions, each in club-table order.
  int enter_clubs() override;
};

class FRA_LGE_CUP : public NATION_CUP {
 public:
  static constexpr int ENTRIES = 54;

  FRA_LGE_CUP(int16_t season_year, CLUB_COMP* record);
  void apply_substitution_rules(FIXTURE* fixture) override;
  // 16 National clubs (those come up from the CFA after the others: from the second season two
  // places are theirs), then the second and the first divisions until 54.
  int enter_clubs() override;
};

class FRA_SUPER : public NATION_CUP {
 public:
  FRA_SUPER(int16_t season_year, CLUB_COMP* record);
  // The one match's row with its venue: 1024 in season 2001, else one of the six neutral venue
  // codes 512 ... 16384 drawn each time.
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
  // The first division's latest champions and the cup's latest winners (the runners-up when one
  // club won both); a missing club shelves the season.
  int enter_clubs() override;
};

// One group of a cup's entries: its clubs in club-table order, while fewer than `limit` entries
// are filled.
struct FRANCE_ENTRY_GROUP {
  int limit;
  bool (*test)(const CLUB& club);
};
// The cup's `count` entries filled from the groups in order: 1 when all are filled, 0 when too
// few clubs were found, -1 when the entries cannot be had.
int france_cup_entries(CUP& cup, int count, std::initializer_list<FRANCE_ENTRY_GROUP> groups);

// The substitutes of a French cup's fixture: five named in the final (round code 150), the cup's
// own number otherwise; the cup's number that may be used.
void france_cup_substitutes(const COMP& cup, FIXTURE* fixture);
