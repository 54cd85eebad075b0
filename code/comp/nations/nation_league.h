#pragma once
// NATION_LEAGUE: the frame every national league division shares. A division is described by a
// profile (its size, places, money, ground criteria, neighbours, play-off places and the lines
// its error boxes name) and supplies only its calendar and what differs; the frame builds the
// season (rules, clubs, fixtures, table, statistics, ranks), rolls a lower division into its next
// season, builds the promotion play-off stage when the table is finished and turns the play-off
// results into table fates.
//
// Construction: the class's constructor calls `construct` from its own body, so that the season
// is built with the class's own operations. A loaded game reads the division back from its
// working file and builds nothing.
#include <cstdint>
#include <initializer_list>

#include "code/comp/league.h"

struct CUP_ROUND;
class LEAGUE_STAGE;
struct LEAGUE_STAGE_SETUP;
struct NATION;

// The lines the error boxes of a class name (its source file is the profile's).
struct NATION_LEAGUE_LINES {
  int16_t rules, picker, fixtures, sort, stats;  // the constructor's steps
  int16_t season_rules, season_picker, season_fixtures, season_sort;  // new_season's steps
  int16_t table;        // the table could not be had
  int16_t no_stage;     // next_stage with no stage left
  int16_t stage_clubs;  // the play-off clubs could not be had
  int16_t stage;        // the play-off stage could not be had
};

// Television money of a season: one amount to each club up to the year, another after it.
struct NATION_TV_MONEY {
  int32_t until_year;
  int32_t until_amount;
  int32_t after_amount;
};

constexpr int NATION_PLAYOFF_CLUBS = 4;
// A profile's stage count taken from its play-off places: one stage with them, none without.
constexpr int8_t NATION_STAGES_BY_PLAYOFF = -1;

// What a division is. The fields after `stage_codes_from` may be left out of a profile: they then
// keep England's values (a double round robin, three points a win, goal difference, goals and wins
// to split level clubs, the champions and promotion fates, no relegation play-off, five named
// substitutes of whom three may come on, importance 20).
struct NATION_LEAGUE_PROFILE {
  const char* source;  // the class's file as the error box names it ("eng_prm.cpp")
  NATION_LEAGUE_LINES lines;
  int16_t team_count;
  int32_t prize_step;  // the last club's prize; the club in place p of n gets step x (n + 1 - p)
  NATION_TV_MONEY tv;
  int8_t promoted;
  int8_t playoff_places;
  int8_t relegated;
  uint8_t ruling_body;
  uint8_t comp_flags;        // COMP::flags (0x2 squad numbers)
  int16_t ground_capacity;   // a club must offer these to come up into the league (-1 none)
  int16_t ground_seats;
  const int32_t* above;      // named index of the division above (null: none)
  const int32_t* below;      // and below
  bool below_with_extra_leagues_only;  // the division below runs only with the nation's flag 0x4
  // The play-off clubs by their final place (1 the champions), in the pairing order of round 0.
  int8_t playoff_positions[NATION_PLAYOFF_CLUBS];
  // The table's progress codes count from here in set_club_stage (3 in most divisions).
  int8_t stage_codes_from;
  int16_t meetings = 2;  // how often each pair of clubs meets
  int8_t win_points = 3;
  int8_t draw_points = 1;
  uint8_t fixture_type = 2;
  uint8_t tie_breaks[4] = {TIE_GOAL_DIFFERENCE, TIE_GOALS, TIE_WINS, 0};
  uint16_t league_flags = LEAGUE_CHAMPION | LEAGUE_PROMOTION;
  int8_t relegation_playoff_places = 0;
  uint8_t subs_named = 5;
  uint8_t subs_used = 3;
  uint8_t importance = 20;
  // The stage objects the division keeps (NATION_STAGES_BY_PLAYOFF: one for its play-off).
  int8_t stage_count = NATION_STAGES_BY_PLAYOFF;
  // The picker takes only clubs whose second competition link (CLUB::regional_division) is set.
  bool regional_division_required = false;
};

// Whether the nation runs its extra leagues (selection flag 0x4).
bool nation_runs_extra_leagues(const NATION* nation);

class NATION_LEAGUE : public LEAGUE {
 public:
  explicit NATION_LEAGUE(const NATION_LEAGUE_PROFILE& profile);
  // Frees the table, the calendar and the stages it built (the base frees the statistics).
  ~NATION_LEAGUE() override;

  const NATION_LEAGUE_PROFILE& profile() const { return profile_; }

  // The rules of the profile, then the calendar (build_calendar -1); 0 when there is no calendar.
  int setup_season_rules() override;
  // A lower division's season change: the table, the calendar and the stages go, the next season
  // is built, the managers are told and the officials start their season.
  void new_season() override;
  // The play-off stage when the table is finished.
  void next_stage() override;
  // The play-off stage's results as table fates and career entries.
  int record_fate(CLUB* club, uint8_t fate, int stage_index, uint8_t* scope_out, FIXTURE* fixture,
                  MATCH_RECORD* extra) override;
  int fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) override;
  void set_club_stage(CLUB* club, int stage_index, int16_t code1, int16_t code2, int16_t code3) override;
  bool process_day(const DATE& date, int flag) override;

  // The first team_count clubs in club-table order whose division is this one (and, when the
  // profile asks, whose second competition link is set) into the table, then the prize pool (none
  // with a prize step of 0) and the television money. False (after the box) when too few are found.
  virtual bool pick_clubs();
  // The season's television money (the profile's amounts by the current year; an amount of 0
  // pays nothing and posts no news).
  virtual void pay_tv_money();
  // The clubs the season's table holds (the profile's count unless a class's season differs).
  virtual int16_t season_team_count() const { return profile_.team_count; }
  // Whether the picker takes the club (its division is this one, and the profile's link test).
  bool picks_club(const CLUB& club) const;
  // Fills the table's rows with the clubs the picker takes, in club-table order, up to
  // team_count; the clubs placed.
  virtual int place_clubs();
  // The stages a class builds with each season once its fixtures exist (new game and season
  // change), before the table is sorted; false after the class's own box stops the build.
  virtual bool build_season_stages() { return true; }
  // A table stage of this league (code/comp/league_stage.h): the league's points, fixture type,
  // tie-breaks, season, importance and scope, with the stage's own index, meetings, calendar rows,
  // name code and league flags; no places, no prize money.
  LEAGUE_STAGE_SETUP stage_setup(int8_t stage, int16_t team_count, int16_t meetings, int16_t match_days,
                                 int16_t stage_code, uint16_t league_flags) const;

  // A knock-out stage of this league: the clubs in entry order with their seeds (none: by order
  // when `seeds_by_order`, else 0) over the rows and name code of build_calendar (stage), paired in
  // order (`fixed_tree`) or by the cup's own tree and draws, its first round arranged at once.
  // Null after the box of the line (or of the calendar) when it cannot be had.
  struct KNOCK_OUT {
    int stage;
    CLUB* const* clubs;
    const int8_t* seeds;
    int count;
    bool fixed_tree;
    bool seeds_by_order;
    uint8_t importance;
    int line;
  };
  COMP* build_knock_out_stage(const KNOCK_OUT& knock_out);

  // The fixture's result into stage `stage`'s table as well (a table fed by the league's own
  // fixtures), with the statistics detached so that the match counts once; the fixture's stage
  // index and the statistics are given back whatever the table did.
  void pass_to_stage(FIXTURE* fixture, MATCH_RECORD* match, int stage);
  // A period table as stage `stage`: the group's clubs in the group's present order, no calendar
  // (its results come from the league's own fixtures), one meeting of each pair over `rounds`
  // rounds, no importance and no prizes; the winner alone in zone `winner_zone` of the flags'
  // places (LEAGUE_STAGE_SETUP::zones). Null after the box of the line.
  LEAGUE_STAGE* build_period_table(LEAGUE& group, int stage, int16_t code, int16_t rounds, uint16_t league_flags,
                                   int winner_zone, int line);

  // The division's clubs into two groups by their second competition link (CLUB::regional_division;
  // a club with neither group's link joins the smaller group): a group's clubs beyond `size` (the
  // last in club order) join the other group while it is short, else go down to the group's
  // overflow division, after the box of the line; no club is left without a division.
  void balance_two_groups(CLUB_COMP* const (&links)[2], int size, CLUB_COMP* const (&overflow)[2], int line);
  // A table stage of the league's own rules and places (its other group or section) with the
  // clubs, over the calendar of build_calendar (stage); false after the box of the line.
  bool build_twin_table(int stage, CLUB* const* clubs, int count, int line);

  // The division of a named index, or -1.
  static int32_t division_id(const int32_t* index);
  // The database record of a named index, or null.
  static CLUB_COMP* record_of(const int32_t* index);
  // The running league of a named index, or null.
  static LEAGUE* division(const int32_t* index);

 protected:
  // The constructor's frame: the fixed fields, the working file, else the season from the database.
  // True when a new season was built whole (a new game), false for a loaded game or a failed step.
  bool construct(int16_t season_year, CLUB_COMP* record);
  // The next season from the database: rules, clubs, fixtures, table and ranks; false after the
  // box of the failed step (the lines of new_season).
  bool start_next_season();
  // The error box of the class's file at the line.
  void fail(int line) const;
  // Television money to the table's clubs whose last division is the named index's (a division
  // the database lacks pays nobody: pay_clubs would take a missing one for all).
  void pay_by_last_division(int32_t amount, const int32_t* index);
  // After a season change's exchanges: the error box for each running division (by named index)
  // whose clubs in the database are not its profile's number.
  static void check_division_counts(std::initializer_list<const int32_t*> divisions);

 private:
  void set_rules();
  void free_season_parts();
  void delete_stages();
  // The play-off clubs from the final table, in pairing order; false when a place is empty.
  bool playoff_clubs(CLUB** clubs) const;

  const NATION_LEAGUE_PROFILE& profile_;
};

// The fixture's result into stage `stage`'s table (a table fed by the league's own fixtures), the
// tables before it made first, in order, by `build` (stage index); nothing is passed when one
// cannot be made.
template <typename BUILD>
void nation_pass_to_stage_made(NATION_LEAGUE& league, FIXTURE* fixture, MATCH_RECORD* match, int stage, BUILD build) {
  while (league.last_stage < stage) {
    const int32_t before = league.last_stage;
    build(static_cast<int>(league.last_stage + 1));
    if (league.last_stage == before) return;
  }
  league.pass_to_stage(fixture, match, stage);
}

// The exchange of a division with the pool of clubs below it that no competition runs: up to
// `wanted` of the pool's `pool_count` clubs (chosen among the most reputed, comp_shuffle_best_clubs;
// the array is reordered) move into `division`, and as many of the `relegated` clubs (in the order
// given) into `pool_division`, so that the division keeps its count. The clubs moved each way.
int nation_exchange_with_pool(CLUB** pool, int pool_count, int wanted, CLUB* const* relegated, int relegated_count,
                              CLUB_COMP* division, CLUB_COMP* pool_division);

// The play-off stage of a league: a knock-out of the clubs (in the pairing order of the first
// round) over the rows, stage 0 of the owner. The rows and the clubs are copied. Null when it
// cannot be had.
COMP* nation_playoff_stage(LEAGUE* owner, CLUB** clubs, int count, const CUP_ROUND* rows, int round_count,
                           int16_t stage_code);
