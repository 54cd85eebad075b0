#pragma once
// NATION_CUP: the frame every national cup shares. A cup is described by a profile (its prize
// pool, match rules, size and the lines its error boxes name), keeps its rounds as a fixed table
// of dates (NATION_CUP_ROUND) and supplies its entry step; the frame builds the season (entries,
// rules, rounds, tree, statistics, ranks), rolls it into the next season and shelves a season
// whose entries came up short: such a cup is inactive and counts as finished, draws nothing and
// records nothing, and starts again at the next season change.
//
// Construction: the class's constructor calls `construct` from its own body, so that the season
// is built with the class's own operations. A loaded game reads the cup back from its working
// file and builds nothing. A cup that waits for its set-up day (the entries are known only later
// in the season) starts inactive with empty entries and calls `set_up_season` on that day.
#include <cstdint>

#include "code/comp/cup.h"

// The lines the error boxes of a cup name (its source file is the profile's).
struct NATION_CUP_LINES {
  int16_t entries, tree, stats;                       // the constructor's steps
  int16_t season_entries, season_rules, season_tree;  // new_season's steps
  int16_t setup_entries, setup_rules, setup_tree;     // set_up_season's steps
};

struct NATION_CUP_ROUND;

// The lines a super cup's entry step names: no memory, and each club the history lacks.
struct NATION_SUPER_CUP_LINES {
  int16_t allocation, champions, cup_winners, runners_up;
};

struct NATION_CUP_PROFILE {
  const char* source;  // the class's file as the error box names it ("eng_fa_cup.cpp")
  NATION_CUP_LINES lines;
  const NATION_CUP_ROUND* rounds;  // the fixed calendar of the main object
  int16_t round_count;
  int16_t calendar_line;  // the rows could not be had
  int32_t prize_pool;
  uint8_t ruling_body;
  uint8_t subs_named;
  uint8_t subs_used;
  uint8_t importance;
  int16_t waiting_entries;  // a cup that waits for its set-up day: its empty entries; else 0
};

// The year offset of a round's dates taken from their months: January to June in the year after
// the season's (a season that starts in the summer).
constexpr int8_t NATION_YEAR_BY_MONTH = -1;

// One round of a fixed cup calendar. The dates are (day, month 0-11, weekday code); their year
// offset is the round's `year_offset` (0 the season's year, 1 the next), by default taken from the
// months (NATION_YEAR_BY_MONTH). The fields after the prizes may be left out of a table row.
struct NATION_CUP_ROUND {
  int16_t code;
  uint8_t draw_day, draw_month;
  int8_t draw_weekday;
  uint8_t match_day, match_month;
  int8_t match_weekday;
  uint8_t time_slot;
  int32_t venue;
  uint16_t rules[3];  // first match or leg, second leg or replay, second replay
  uint8_t fixture_type;
  int16_t teams, ties, entrants, first_entrant;
  uint8_t replays, legs, days;
  int32_t appearance, winner, loser;
  uint16_t draw_options = 0;  // CUP_ROUND::draw_options (how the round's draw is made)
  uint8_t placing_code = 0;   // CUP_ROUND::placing_code
  int8_t year_offset = NATION_YEAR_BY_MONTH;
};

// The rows of a fixed calendar for the season: malloc'ed (the caller owns them), or null after the
// error box of the class's file (source) and the calendar's line. A single match is one leg; a
// round that replays a drawn match on the same day replays it a week later instead, so that no
// club plays twice on one day.
CUP_ROUND* nation_cup_rows(const NATION_CUP_ROUND* table, int count, int season_year, const char* source, int line);

class NATION_CUP : public CUP {
 public:
  explicit NATION_CUP(const NATION_CUP_PROFILE& profile);
  // Frees the entries, rounds and ties (the base frees the stages and statistics).
  ~NATION_CUP() override;

  const NATION_CUP_PROFILE& profile() const { return profile_; }

  // The prize pool, then the rounds from build_calendar (-1); 1, or -1 without rows.
  int setup_season_rules() override;
  // Mode -1: the profile's rounds for the season (name code 0); any other mode none.
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
  // The season change: the season's parts go, the statistics close the season, the next season
  // is built (or waits for its set-up day).
  void new_season() override;
  // A shelved season counts as finished.
  bool is_finished(int check_stages, int qualify) override;
  // A shelved or waiting cup does nothing; otherwise the cup's daily step.
  bool process_day(const DATE& date, int flag) override;

  // Fills the entries for the season: -1 when they cannot be allocated, 0 when too few clubs were
  // found, 1 on success.
  virtual int enter_clubs() = 0;

  // Whether the season was shelved (its entries came up short).
  bool shelved() const;

 protected:
  // The constructor's frame: the fixed fields, the working file, else the season.
  void construct(int16_t season_year, CLUB_COMP* record);
  // A waiting cup's set-up day: the entries, rules and tree now, then the ranks; the cup becomes
  // active. False (after the box) when the season was shelved.
  bool set_up_season();
  // What a class builds after its tree (stages); false after its own box.
  virtual bool build_stages() { return true; }
  // Rows of a fixed calendar as build_calendar gives them: mode -1 the rows (with the name code),
  // any other mode none.
  void* fixed_calendar(const NATION_CUP_ROUND* rounds, int count, int stage, int16_t* row_count, int16_t* stage_code,
                       int8_t* is_league, int16_t name_code = 0) const;
  // The error box of the class's file at the line.
  void fail(int line) const;
  // `waiting_entries` empty entries; false after the box of the line.
  bool empty_entries(int line);
  // A super cup's two entries from the competition history: the league's latest champions and the
  // cup's latest winners, or the league's runners-up when one club won both. 1; 0 after the box
  // of the club the history lacks; -1 when the entries cannot be had.
  int enter_champions_and_cup_winners(const int32_t* league, const int32_t* cup, const NATION_SUPER_CUP_LINES& lines);

 private:
  // Entries, rules and tree; false after the box of the failed step (the season is then shelved).
  bool build_season(int16_t entries_line, int16_t rules_line, int16_t tree_line);
  void shelve();
  bool start_waiting(int16_t entries_line, int16_t rules_line, int16_t tree_line);

  const NATION_CUP_PROFILE& profile_;
};
