#pragma once
// What the parts of the statistics store share: the service entries it fills and the checks that
// keep the season's and the all-time records up to date while a match is counted.
#include <cstdint>

#include "code/comp/comp_records.h"

struct CLUB;
struct COMP_CLUB_STATS;
struct COMP_PLAYER_STATS;
struct COMP_STATS;
struct MATCH_RECORD_PLAYER;
struct RESULT_REF;
struct STAFF;

// Fills the competition base's, the match engine's and the menu bar's entries of the store.
void comp_stats_fill_services();

// The record checks of one counted match. Each compares the season record first and, only when
// that changed, the all-time record; beating the all-time record sets the category's news flag
// when its news rule holds. Friendly competitions check nothing.
class COMP_RECORD_CHECKS {
 public:
  explicit COMP_RECORD_CHECKS(COMP_STATS& stats);

  // Attendance of a match at the home side (neutral ground: the fixture's home club).
  void attendance(int32_t attendance, const RESULT_REF& home_side);
  void team_points(int16_t points, const COMP_CLUB_STATS& club);
  void team_goals(const COMP_CLUB_STATS& club);
  void team_conceded(const COMP_CLUB_STATS& club);
  void team_discipline(const COMP_CLUB_STATS& club);
  void biggest_win(const RESULT_REF& winner);
  void highest_scoring(const RESULT_REF& home_side);
  // category 11-14 with the club's run that grew.
  void run(int category, const COMP_CLUB_STATS& club);
  // The player's season and match figures: scorer and goals in the match, assists, man of the
  // match, discipline, youngest and oldest.
  void top_scorer(const COMP_PLAYER_STATS& player, const STAFF& person);
  void goals_in_match(uint8_t goals, const STAFF& person, const RESULT_REF& side);
  void assists(const COMP_PLAYER_STATS& player, const STAFF& person);
  void man_of_match(const COMP_PLAYER_STATS& player, const STAFF& person);
  void player_discipline(const COMP_PLAYER_STATS& player, const STAFF& person);
  void age(const STAFF& person, const RESULT_REF& side);

 private:
  void team_value(COMP_RECORD_TEAM_VALUE COMP_RECORDS::*member, int category, int16_t value, int32_t club_id);
  void player_count(COMP_RECORD_PLAYER_COUNT COMP_RECORDS::*member, int category, uint8_t count,
                    const COMP_PLAYER_STATS& player, const STAFF& person);
  bool three_seasons() const;
  bool club_division() const;
  int16_t season() const;
  COMP_STATS& stats_;
  bool skip_;
  int32_t comp_id_;
};

// Category 8 (not for friendlies or national teams) and category 18 (not for friendlies) of the
// season block, when a match has left them to be worked out.
void comp_stats_work_out_season_averages(COMP_STATS& stats);

// The staff and player records of the database by id; null outside the tables.
STAFF* comp_stats_staff(int32_t staff_id);
struct PLAYER* comp_stats_player(int32_t player_id);
