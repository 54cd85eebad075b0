// Belgium's three running divisions: the first division drives the season change of the whole
// pyramid; the second and third divisions split their seasons into three periods whose winners go
// on to play-offs. Below them lie four fourth divisions of the database without competitions.
#pragma once
#include <cstdint>
#include <cstdio>

#include "code/comp/nations/nation_league.h"

// Puts Belgium's classes into the registry of competition classes.
void belgium_register_classes();

// The first division: a double round robin of eighteen clubs; its season change moves clubs
// through every division below.
class BEL_FIRST : public NATION_LEAGUE {
 public:
  BEL_FIRST(int16_t season_year, CLUB_COMP* record);

  // The pyramid's season change, then the first division's next season and the lower divisions'.
  void new_season() override;
  void next_stage() override {}
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
  // The final positions of every division, then the exchanges first-second and second-third.
  void promote_and_relegate(int mode) override;
  // The fourth divisions' promoted clubs in, the third division's relegated clubs down; never more
  // down than come up, so that the third division keeps its 32.
  void exchange_lower_divisions();
  // The third division's clubs into the southern and northern group by their ground's latitude.
  void split_third_division();
};

// What the second and third divisions share: their season split into three period tables fed by
// the league's own fixtures, whose winners are marked in the league's table and told by news, and
// the play-off places filled from the table.
class BEL_PERIOD_DIVISION : public NATION_LEAGUE {
 public:
  static constexpr int PERIODS = 3;
  static constexpr int16_t FIRST_PERIOD_CODE = 1081;
  // A period table's winner takes the play-off place (build_period_table's flags and zone).
  static constexpr uint16_t PERIOD_FLAGS = LEAGUE_PROMOTION;
  static constexpr int PERIOD_WINNER_ZONE = 1;

  explicit BEL_PERIOD_DIVISION(const NATION_LEAGUE_PROFILE& profile) : NATION_LEAGUE(profile) {}

  // The period flags clear, then the rules of the profile and the calendar.
  int setup_season_rules() override;

  // Whether the period's winner has been looked at (group 0 A or the whole division, 1 B).
  bool period_marked(int group, int period) const { return period_flags[group][period] != 0; }

  // 1 once a period's winner has been looked at, by group and period (kept in the working file).
  uint8_t period_flags[2][PERIODS] = {};

 protected:
  // The period's winner into the group's table once the period table has given it its place: a row
  // with no fate gets the play-off fate, the news is posted and the codes stored. The period is
  // then marked. False while the period has no winner yet.
  bool mark_period_winner(LEAGUE& group, LEAGUE* period, int group_index, int period_index);
  // Rows of the group's table with no fate get the play-off fate, best placed first, until
  // `wanted` rows have it; the first `wanted` such rows in table order into `clubs`. The count.
  int fill_playoff_places(LEAGUE& group, int wanted, CLUB** clubs);
  // The news of a period's winner (type 17) to the managers of the division's clubs.
  void period_news(CLUB* club, int period);
};

// The second division: eighteen clubs and three periods; the champion goes up, and the winner of a
// play-off group of four (the period winners, made up from the table) goes up with it.
class BEL_SECOND : public BEL_PERIOD_DIVISION {
 public:
  static constexpr int PLAYOFF_GROUP = 3;
  static constexpr int PLAYOFF_CLUBS = 4;

  BEL_SECOND(int16_t season_year, CLUB_COMP* record);
  // The running second division, or null.
  static BEL_SECOND* running();

  // The result into the table, then into its period's table.
  int process_fixture(FIXTURE* fixture, MATCH_RECORD* match) override;
  // The play-off group once the periods are over.
  void next_stage() override;
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
  int record_fate(CLUB* club, uint8_t fate, int stage_index, uint8_t* scope_out, FIXTURE* fixture,
                  MATCH_RECORD* extra) override;
  int fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) override;
  void set_club_stage(CLUB* club, int stage_index, int16_t code1, int16_t code2, int16_t code3) override;
  // The table's fates, then the first period not yet marked.
  void qualify_by_table() override;
  int load_extra(std::FILE* file) override;
  void save_extra(std::FILE* file) override;
  int extra_size() const override;

 private:
  void build_period(int period);
  void build_playoff_group();
};

// The third division: two groups of sixteen (group A the league itself, group B stage 0), each
// with three periods (stages 1-6 in the order A1, A2, A3, B1, B2, B3); once the second division's
// league is over, the title decider of the group winners (stage 7), the promotion play-off of the
// groups' period winners and the second division's sixteenth (stage 8) and the play-off in which
// fourth-division clubs win places (stage 9).
class BEL_THIRD : public BEL_PERIOD_DIVISION {
 public:
  static constexpr int GROUP_B = 0;
  static constexpr int FIRST_PERIOD_STAGE = 1;
  static constexpr int LAST_PERIOD_STAGE = 6;
  static constexpr int TITLE_DECIDER = 7;
  static constexpr int PROMOTION_PLAYOFF = 8;
  static constexpr int FOURTH_PLAYOFF = 9;
  static constexpr int GROUP_CLUBS = 16;
  static constexpr int DIRECTLY_PROMOTED = 4;
  static constexpr int16_t GROUP_A_CODE = 1055, GROUP_B_CODE = 1056, FIRST_PERIOD_TABLE_CODE = 1117;

  BEL_THIRD(int16_t season_year, CLUB_COMP* record);

  int process_fixture(FIXTURE* fixture, MATCH_RECORD* match) override;
  void new_season() override;
  // Stages 7-9 once everything is finished and the second division's league is over.
  void next_stage() override;
  // The title decider's placings.
  void record_final_placings() override;
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
  int record_fate(CLUB* club, uint8_t fate, int stage_index, uint8_t* scope_out, FIXTURE* fixture,
                  MATCH_RECORD* extra) override;
  int fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) override;
  // Each group's clubs by reputation at expected places 1, 4, 7, ...
  void rank_teams() override;
  void set_club_stage(CLUB* club, int stage_index, int16_t code1, int16_t code2, int16_t code3) override;
  // The groups' fates, then in each group the first period not yet marked.
  void qualify_by_table() override;
  // Group A's clubs, then group B's.
  void get_clubs(CLUB*** out, int16_t* count) override;
  int load_extra(std::FILE* file) override;
  void save_extra(std::FILE* file) override;
  int extra_size() const override;

  // Group A (the league itself) for 0, group B (stage 0) for 1; null when it is not there.
  LEAGUE* group(int g);
  // The period table of the group (0 A, 1 B) and period (0-2), built when missing and `build`;
  // null when it is not there.
  LEAGUE* find_period(int g, int period, bool build);
  // The fourth-division clubs promoted straight away (club ids, -1 none).
  int32_t directly_promoted[DIRECTLY_PROMOTED] = {-1, -1, -1, -1};

 protected:
  // Group A's clubs; the groups made to hold sixteen each first.
  int place_clubs() override;
  // Group B.
  bool build_season_stages() override;

 private:
  void balance_groups();
  bool build_group_b();
  void build_title_decider();
  void build_promotion_playoff();
  void build_fourth_playoff();
  // The group table (A or B) in which the club has a row, or null.
  LEAGUE* group_of(const CLUB* club);
};
