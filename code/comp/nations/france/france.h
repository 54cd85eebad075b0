// France's league pyramid: the first and second divisions and the National with their tables, and
// below them two pools without tables whose clubs still play fixtures, the CFA and the lower
// division. The first division owns the pools' objects and drives the season change of the whole
// pyramid; short-lived group leagues file the pool fixtures and are deleted at once.
#pragma once
#include <cstdint>
#include <vector>

#include "code/comp/nations/nation_league.h"

struct NATION_DAYS;

// Puts France's classes into the registry of competition classes and its pools into the reserve
// competition's sources.
void france_register_classes();

// The first season of the game: the first division has 18 clubs and the divisions' places differ.
constexpr int16_t FRANCE_FIRST_SEASON_YEAR = 2001;

// A division's season 2001: its clubs and places.
struct FRANCE_FIRST_SEASON {
  int16_t team_count;
  int8_t promoted;
  int8_t relegated;
};

// What the three French leagues share: the profile's rules, with those of season 2001 in place
// of its size and places.
class FRA_LEAGUE : public NATION_LEAGUE {
 public:
  FRA_LEAGUE(const NATION_LEAGUE_PROFILE& profile, const FRANCE_FIRST_SEASON& first_season);
  int setup_season_rules() override;
  int16_t season_team_count() const override;

 private:
  FRANCE_FIRST_SEASON first_season_;
};

class FRA_FIRST : public FRA_LEAGUE {
 public:
  // The pools are built on a loaded game too; a new game makes the pool clubs lower-division
  // clubs and files the season's pool fixtures.
  FRA_FIRST(int16_t season_year, CLUB_COMP* record);
  // Deletes the pools (taken out of the competition table first).
  ~FRA_FIRST() override;
  // The season change of the pyramid.
  void new_season() override;
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
  // The best CFA clubs by reputation (6 after season 2001, then 4) up into the National, and as
  // many of its relegated clubs down into the CFA as keep it at its size.
  void exchange_cfa_clubs();
  // The CFA and lower groups of the season file their fixtures and are deleted.
  void build_pool_fixtures();

  COMP* cfa_pool = nullptr;    // owned
  COMP* lower_pool = nullptr;  // owned
};

class FRA_SECOND : public FRA_LEAGUE {
 public:
  FRA_SECOND(int16_t season_year, CLUB_COMP* record);
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
  // By each club's last division.
  void pay_tv_money() override;
};

class FRA_THIRD : public FRA_LEAGUE {
 public:
  FRA_THIRD(int16_t season_year, CLUB_COMP* record);
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
};

// The profile of a pool's group league (source file, the line of a table that cannot be had, the
// group's size): no places, money or ruling body; head-to-head first among level clubs; rounds
// in calendar order.
constexpr NATION_LEAGUE_PROFILE france_pool_profile(const char* source, int16_t table_line, int16_t group_size) {
  return {
      .source = source,
      .lines = {0, 0, 0, 0, 0, 0, 0, 0, 0, table_line, 0, 0, 0},
      .team_count = group_size,
      .prize_step = 0,
      .tv = {9999, 0, 0},
      .promoted = 0,
      .playoff_places = 0,
      .relegated = 0,
      .ruling_body = 255,
      .comp_flags = 0,
      .ground_capacity = -1,
      .ground_seats = -1,
      .above = nullptr,
      .below = nullptr,
      .below_with_extra_leagues_only = false,
      .playoff_positions = {},
      .stage_codes_from = 3,
      .tie_breaks = {TIE_HEAD_TO_HEAD, TIE_GOAL_DIFFERENCE, TIE_GOALS, 0},
      .league_flags = LEAGUE_CHAMPION | LEAGUE_PROMOTION | LEAGUE_ROUNDS_IN_ORDER,
      .stage_count = 0,
  };
}

// A short-lived league that files one season's fixtures of a pool in groups: the clubs collected
// (reserve sides of the divisions above, then pool clubs) are shuffled and split into full
// groups, each group's fixtures filed and its table freed. Nothing keeps the object: the
// fixtures stay in the calendar under the pool's record when it is deleted.
class FRA_POOL_GROUPS : public NATION_LEAGUE {
 public:
  bool is_finished(int, int) override { return false; }
  bool process_day(const DATE&, int) override { return false; }
  int allow_fixture_move(FIXTURE*) override { return 0; }

  // The groups filed (only full groups are built).
  int groups_built() const { return groups_built_; }

 protected:
  // `groups` groups of the profile's size, with at most `most_pool_clubs` pool clubs.
  FRA_POOL_GROUPS(const NATION_LEAGUE_PROFILE& profile, int groups, int most_pool_clubs);
  // Builds the season's groups: rules and calendar, the collected clubs shuffled, the groups.
  void file_groups(int16_t season_year, const int32_t* record);
  // Whether the club plays here with its reserve side.
  virtual bool plays_reserves(const CLUB& club) const = 0;
  // Whether the club is one of the pool's own clubs.
  virtual bool pool_club(const CLUB& club) const = 0;
  // The clubs (not national sides) in club-table order: every reserve side and the first pool
  // clubs, until the groups are full.
  std::vector<CLUB*> collect() const;
  // One group's table from `team_count` clubs of the list from `first`; false when a place is empty.
  bool fill_group(const std::vector<CLUB*>& clubs, size_t first);

 private:
  int groups_;
  int most_pool_clubs_;
  int groups_built_ = 0;
};

// The CFA: 72 clubs in four groups of 18 on the first division's dates of season 2001.
class FRA_CFA : public FRA_POOL_GROUPS {
 public:
  explicit FRA_CFA(int16_t season_year);
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;

 protected:
  bool plays_reserves(const CLUB& club) const override;
  bool pool_club(const CLUB& club) const override;
};

// The lower division: 40 clubs in two groups of 20 on the second division's dates.
class FRA_LOWER : public FRA_POOL_GROUPS {
 public:
  explicit FRA_LOWER(int16_t season_year);
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;

 protected:
  bool plays_reserves(const CLUB& club) const override;
  bool pool_club(const CLUB& club) const override;
};

// The calendars the pools borrow: the first division's match days (season 2001's 34, or the 38 of
// the later seasons) and the second division's 38, each as league rows of the league's season;
// with picks false without their television picks. Null after the error box of the league's file.
void* france_first_division_days(NATION_LEAGUE& league, bool first_season, bool picks, int16_t* row_count,
                                 int16_t* stage_code, int8_t* is_league);
void* france_second_division_days(NATION_LEAGUE& league, bool picks, int16_t* row_count, int16_t* stage_code,
                                  int8_t* is_league);
// Whether the club's division is the named index's record.
bool france_in(const CLUB& club, int32_t index);
// A CFA club: of the catch-all lower division with the CFA as its pool.
bool france_cfa_club(const CLUB& club);
// A French club of the catch-all lower division without a pool.
bool france_lower_pool_club(const CLUB& club);
// A French club (not a national side) of no division.
bool france_club_without_division(const CLUB& club);
