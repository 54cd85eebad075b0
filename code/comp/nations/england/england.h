#pragma once
// England's league pyramid: the premier division and the first, second and third divisions of
// the Football League, and the conference below them when England's extra leagues run (selection
// flag 0x4). The premier division drives the season change of the whole pyramid; the first,
// second and third divisions promote one more club each through a four-club play-off.
#include <cstdint>

#include "code/comp/nations/nation_league.h"

struct KEY_NATION;

// England's creator: its competitions in order, each with the current year and its record.
int create_english_comps(KEY_NATION* entry);
// Puts England's league classes into the registry of competition classes.
void england_register_classes();

class ENG_PRM : public NATION_LEAGUE {
 public:
  ENG_PRM(int16_t season_year, CLUB_COMP* record);
  // The season change of the whole pyramid.
  void new_season() override;
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
  // Final positions, then the exchanges premier/first, first/second, second/third and, when the
  // conference runs, third/conference behind the ground test of the conference's champions.
  void promote_and_relegate(int mode) override;
  // The conference's exchange with the best clubs of up to three non-league divisions.
  void refresh_conference();
  // Without the conference: one club of the conference division up, the third's relegated down.
  void promote_conference_club();
};

class ENG_FIRST : public NATION_LEAGUE {
 public:
  ENG_FIRST(int16_t season_year, CLUB_COMP* record);
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
  // From 2000 the money goes by each club's last division.
  void pay_tv_money() override;
};

class ENG_SECOND : public NATION_LEAGUE {
 public:
  ENG_SECOND(int16_t season_year, CLUB_COMP* record);
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
};

class ENG_THIRD : public NATION_LEAGUE {
 public:
  ENG_THIRD(int16_t season_year, CLUB_COMP* record);
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
};

class ENG_CONF : public NATION_LEAGUE {
 public:
  ENG_CONF(int16_t season_year, CLUB_COMP* record);
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
};

// ---- What the English classes share (england.cpp) ----

// The day of a division's play-off final (year offset 1, May).
struct ENGLAND_PLAYOFF_FINAL {
  uint8_t day;
  int8_t weekday;
  uint8_t time_slot;
};

// A Football League division's calendar: mode -1 the first division's dates (with its televised
// picks when asked) and the Christmas rows of the season; mode 0 the two play-off rows with the
// division's final. Any other mode gives none, without a box. When the rows cannot be had the box
// names the class's file and the line given.
void* england_football_league_calendar(NATION_LEAGUE& league, int mode, int16_t* row_count, int16_t* stage_code,
                                       int8_t* is_league, bool picks, const ENGLAND_PLAYOFF_FINAL& final_day,
                                       int line);
struct NATION_DAYS;
// A division's league calendar (mode -1): the autumn dates, the Christmas rows of the season (the
// conference's or the Football League's) and the spring dates, with their televised picks when
// asked. Any other mode gives none, without a box. When the rows cannot be had the box names the
// class's file and the line given.
void* england_league_calendar(NATION_LEAGUE& league, int mode, int16_t* row_count, int16_t* stage_code,
                              int8_t* is_league, const NATION_DAYS& autumn, const NATION_DAYS& spring,
                              bool conference, bool picks, int line);
// The Christmas rows of a season, chosen by the weekday of 1 December: four of the Football
// League, or two of the conference.
NATION_DAYS england_christmas_rows(int season_year, bool conference);
