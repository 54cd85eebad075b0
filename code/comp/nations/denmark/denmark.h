// Denmark's competitions: the premier, first and second divisions above a pool of Danish clubs
// with no league of their own, and the cup of all of them. The premier division drives the season
// change of the pyramid and exchanges clubs between the second division and the pool.
#pragma once
#include <cstdint>

#include "code/comp/nations/nation_calendar.h"
#include "code/comp/nations/nation_cup.h"
#include "code/comp/nations/nation_league.h"

// Puts Denmark's classes into the registry of competition classes.
void denmark_register_classes();

// A Danish division's calendar: the autumn days of every season, then the spring days of an odd
// or an even season (by the parity of the season's year).
struct DEN_CALENDAR {
  NATION_DAYS autumn;
  NATION_DAYS odd_spring;
  NATION_DAYS even_spring;
  int16_t line;  // the rows could not be had
};

// The profile of the first or second division: sixteen clubs meeting twice, goal difference and
// goals among level clubs, no television money; the source file, error lines, prize step, places
// and the divisions above and below.
NATION_LEAGUE_PROFILE den_lower_profile(const char* source, const NATION_LEAGUE_LINES& lines, int32_t prize_step,
                                        int8_t promoted, int8_t relegated, const int32_t* above, const int32_t* below);

// What the three divisions share: the profile and the calendar by the season's parity.
class DEN_DIVISION : public NATION_LEAGUE {
 public:
  DEN_DIVISION(const NATION_LEAGUE_PROFILE& profile, const DEN_CALENDAR& calendar)
      : NATION_LEAGUE(profile), calendar_(calendar) {}
  // Mode -1 the season's days; any other none.
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;

 private:
  const DEN_CALENDAR& calendar_;
};

// The premier division: twelve clubs meeting three times; its season change moves clubs through
// the first and second divisions and the pool.
class DEN_PRM : public DEN_DIVISION {
 public:
  static constexpr int POOL_PROMOTED = 4;
  DEN_PRM(int16_t season_year, CLUB_COMP* record);
  void new_season() override;
  // The pool's best clubs (four chosen among the twelve most reputed) into the second division,
  // and as many of its relegated clubs (the lowest placed first) into the pool.
  void exchange_lower_clubs();
  // Every club of the qualification league becomes a pool club.
  static void join_qualification_league_to_pool();
};

class DEN_FIRST : public DEN_DIVISION {
 public:
  DEN_FIRST(int16_t season_year, CLUB_COMP* record);
};

class DEN_SECOND : public DEN_DIVISION {
 public:
  DEN_SECOND(int16_t season_year, CLUB_COMP* record);
};

// The cup: 48 pool clubs and the second division in the first round, the first division in the
// second and third rounds, the premier division in the fourth and fifth; the final in June.
class DEN_CUP : public NATION_CUP {
 public:
  static constexpr int ENTRIES = 92;
  static constexpr int MOST_POOL_CLUBS = 48;
  DEN_CUP(int16_t season_year, CLUB_COMP* record);
  int enter_clubs() override;
};
