// Brazil's three national divisions, played from August to December: the first and second of 28
// clubs (a single round robin, then a two-legged play-off of the top four for the title) and the
// third of 56 clubs in eight groups, a knock-out round, two groups and a final. The first division
// drives the season change of the whole Brazilian pyramid.
#pragma once
#include <cstdint>
#include <vector>

#include "code/comp/nations/nation_league.h"

struct BRA_NAT_DIVISION;
class BRA_CUP;

// The second division, and the frame the first shares with it: the calendar, the play-off of
// places 1, 4, 2 and 3 (stage 0, seeded by place so that the lower-placed club is at home first),
// the fates and the progress codes.
class BRA_NAT_SECOND : public NATION_LEAGUE {
 public:
  static constexpr int PLAYOFF = 0;

  BRA_NAT_SECOND(int16_t season_year, CLUB_COMP* record);

  // Mode -1 the league's 27 days, 0 the play-off's two rounds; any other none.
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
  // The play-off once the table is finished.
  void next_stage() override;
  // The play-off's placings.
  void record_final_placings() override;
  int record_fate(CLUB* club, uint8_t fate, int stage_index, uint8_t* scope_out, FIXTURE* fixture,
                  MATCH_RECORD* extra) override;
  int fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) override;
  // On the table a club that can still reach the top four can still be champion and can do no
  // worse than lose in the semi-finals.
  void set_club_stage(CLUB* club, int stage_index, int16_t code1, int16_t code2, int16_t code3) override;

 protected:
  // For the first division, whose constructor builds the season itself.
  explicit BRA_NAT_SECOND(const BRA_NAT_DIVISION& division);
  const BRA_NAT_DIVISION& nat() const { return division_; }

 private:
  const BRA_NAT_DIVISION& division_;
};

// The first division: the head of the pyramid. Its clubs are paid 150,000 each season; its
// champion is the play-off's winner.
class BRA_NAT_FIRST : public BRA_NAT_SECOND {
 public:
  // The most clubs the refresh and the exchange look at.
  static constexpr int MOST_CANDIDATES = 160;
  static constexpr int MOST_LOWER_CLUBS = 200;
  // Clubs that come into the third division each season.
  static constexpr int THIRD_DIVISION_NEWCOMERS = 16;

  BRA_NAT_FIRST(int16_t season_year, CLUB_COMP* record);

  // The season change of the pyramid: the moves between the three divisions, the cup's list, the
  // third division's refresh, the states' exchange with their lower divisions, then the next
  // season here, in the second and third divisions and in the twelve states.
  void new_season() override;
  int record_fate(CLUB* club, uint8_t fate, int stage_index, uint8_t* scope_out, FIXTURE* fixture,
                  MATCH_RECORD* extra) override;
  int fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) override;
  // Final positions, then the relegated clubs of each division change places with the promoted
  // clubs below: first/second, second/third (Group A, then Groups B-H).
  void promote_and_relegate(int mode) override;

  // The Brazilian cup's 71 entries, from the last position down: each state's best club, the
  // first division's clubs from third place, then the states' next clubs up to their quotas,
  // then any state club not yet entered. The last champions and runners-up of this division and
  // the last winners of both cups are never entered. False (the cup's list left as it was) when
  // the cup or its list cannot be had.
  bool fill_cup_entries();
  // The clubs of no division come into the third division in the places of its relegated clubs,
  // which leave the league system; with too few candidates nobody moves.
  void refresh_third_division();
  // Each state takes up to its relegation count from its lower division and sends down as many
  // of its last clubs as came up.
  void exchange_regional_clubs();
  // The error box for each of the three divisions and twelve states whose clubs are not its
  // number; true when all fit.
  bool check_counts() const;
};

// The third division: Group A is the division itself, Groups B-H its stages 0-6, all played at
// once; the group winners and runners-up meet in a seeded knock-out (stage 7), its winners in two
// groups of four (stages 8 and 9) whose top two go up, and the groups' winners in the final
// (stage 10).
class BRA_NAT_THIRD : public NATION_LEAGUE {
 public:
  static constexpr int ENTRANTS = 56;
  static constexpr int GROUP_CLUBS = 7;
  static constexpr int LAST_GROUP = 6;  // Group H
  static constexpr int SECOND_ROUND = 7;
  static constexpr int THIRD_ROUND_A = 8, THIRD_ROUND_B = 9;
  static constexpr int FINAL = 10;

  BRA_NAT_THIRD(int16_t season_year, CLUB_COMP* record);

  // Mode -1 to 6 the groups' 14 days, 7 the second round, 8 and 9 the third round's 6 days, 10
  // the final; any other none.
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
  // The second round after the groups, the third round after it, the final after the third round.
  void next_stage() override;
  // The final's placings.
  void record_final_placings() override;
  int record_fate(CLUB* club, uint8_t fate, int stage_index, uint8_t* scope_out, FIXTURE* fixture,
                  MATCH_RECORD* extra) override;
  int fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) override;
  // Expected places of the 56 by reputation: 1, 2, 3, 3, 5, 5, 7, 7, then 9 for the next eight
  // and 16, 24, 32, 40, 48 for each eight after.
  void rank_teams() override;
  void set_club_stage(CLUB* club, int stage_index, int16_t code1, int16_t code2, int16_t code3) override;

  // The group tables in order: Group A (this) and Groups B-H; null where a group is missing.
  std::vector<LEAGUE*> groups();
  // The 56 clubs whose division is this one (club-table order), shuffled, Group A from the first
  // seven. False (no table, no group) when fewer than 56 are found.
  bool pick_clubs() override;

  // The second round's 16 clubs, as the entries of the stage: the groups' winners and runners-up
  // (Group A first, each winner before its runner-up) taken by points, the most first, into the
  // positions that pair 1st v 16th, 2nd v 15th ... 8th v 9th. Empty when a group lacks a club.
  std::vector<CLUB*> second_round_entries();

 protected:
  // Groups B-H from the entrants; false after the box.
  bool build_season_stages() override;

 private:
  bool build_group(int k);
  void build_second_round();
  void build_third_round();
  void build_final();

  // The shuffled entrants between picking and building the groups.
  std::vector<CLUB*> entrants_;
};
