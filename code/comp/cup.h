#pragma once
// CUP: every knockout competition. A cup keeps a calendar of rounds (CUP_ROUND,
// code/comp/calendar_rows.h), one entry per participant, and a tree of ties that links every tie to
// the tie its winner goes on to. A concrete cup class supplies the season (its rules, calendar and
// entries) and then calls map_fixture_tree; everything else is common:
//   - the tree and the placing codes (cup_tree.cpp),
//   - the draws: random, seeded, nations kept apart; home sides and shared grounds (cup_draw.cpp),
//   - the daily step, arranging rounds and creating the fixtures of ties (cup_arrange.cpp),
//   - deciding matches and ties, replays and deciders (cup_results.cpp),
//   - advancing, fates, prizes, standing codes, final placings and ranking (cup_fates.cpp).
// What a cup asks of modules not built yet goes through cup_services (code/comp/cup_services.h).
//
// The entries, rounds and ties are written byte for byte into the cup's working file, so
// CUP_ENTRY_RECORD, CUP_ROUND and CUP_TIE are packed at fixed offsets.
#include <cstdint>

#include "code/comp/comp.h"

struct CUP_ROUND;
struct DATE;

// Fates of an entry.
constexpr uint8_t CUP_FATE_IN = 0;
constexpr uint8_t CUP_FATE_WINNER = 1;
constexpr uint8_t CUP_FATE_RUNNER_UP = 2;
constexpr uint8_t CUP_FATE_THIRD = 3;
constexpr uint8_t CUP_FATE_FOURTH = 4;
constexpr uint8_t CUP_FATE_OUT = 255;

// Round codes a cup treats apart.
constexpr int16_t CUP_CODE_SEMI_FINAL = 130;
constexpr int16_t CUP_CODE_THIRD_PLACE = 140;  // recognised only as the last row
constexpr int16_t CUP_CODE_FINAL = 150;
constexpr int16_t CUP_CODE_OTHER_THIRD_PLACE = 310;

// Draw options of a round.
constexpr uint16_t CUP_DRAW_HOME_BY_DIVISION = 0x0001;  // the club of the less reputed division at home
constexpr uint16_t CUP_DRAW_NATIONS_APART = 0x0004;
constexpr uint16_t CUP_DRAW_HOME_BY_SEED = 0x0008;  // the greater seed value at home

// Rule word bits of a round and its fixtures beyond those of the fixture (code/comp/fixture.h).
constexpr uint16_t CUP_RULE_MATCHES_WON = 0x0010;
constexpr uint16_t CUP_RULE_FIXED_PAIRING = 0x0200;  // round only: no draw
constexpr uint16_t CUP_RULE_SEEDED = 0x0400;         // round only: seeded draw, the tree fills empty ties first
constexpr uint16_t CUP_RULE_HIGHER_SEED = 0x0800;    // a level tie goes to the higher seed (fixture: at home)
constexpr uint16_t CUP_RULE_AWAY_HIGHER_SEED = 0x1000;  // fixture only: the away side is the higher seed
constexpr uint16_t CUP_RULE_POINTS_SERIES = 0x2000;

// Outcome codes of a fixture's per-side result bytes.
constexpr uint8_t CUP_OUTCOME_PLAIN = 0;
constexpr uint8_t CUP_OUTCOME_ONE_EACH = 1;
constexpr uint8_t CUP_OUTCOME_MATCHES_WON = 2;
constexpr uint8_t CUP_OUTCOME_AWAY_GOALS = 6;
constexpr uint8_t CUP_OUTCOME_HIGHER_SEED = 8;

// Sides of a tie that hold no entry.
constexpr int16_t CUP_SIDE_OPEN = -1;  // no team yet: a feeder tie decides it
constexpr int16_t CUP_SIDE_FREE = -2;  // only while a draw runs

// Schedule states of a tie. A user watching the round's draw sees a drawn tie hidden, one being
// arranged with its home team shown, and one with its fixtures made complete.
constexpr uint8_t CUP_TIE_UNDRAWN = 0;
constexpr uint8_t CUP_TIE_DRAWN = 1;
constexpr uint8_t CUP_TIE_ARRANGING = 2;
constexpr uint8_t CUP_TIE_FIXTURES_MADE = 3;

// What process_fixture and decide_tie answer.
constexpr int CUP_UNDECIDED = 0;
constexpr int CUP_HOME_WINS = 1;
constexpr int CUP_AWAY_WINS = 2;
constexpr int CUP_FIRST_LEG_DONE = 3;
constexpr int CUP_NEEDS_DECIDER = 4;

// The news a cup posts.
constexpr int32_t NEWS_MATCH_MOVED = 3;
constexpr int32_t NEWS_CUP_PAIRING = 20;
constexpr int32_t NEWS_CUP_OPEN_TIE = 38;
constexpr int32_t NEWS_CUP_DRAW = 39;

// The score bytes of one match as a tie keeps them: full time, half time, after extra time,
// penalties and other leg, each home then away.
constexpr int CUP_SCORE_BYTES = 10;

// One participant in memory.
struct CUP_ENTRY {
  CLUB* club;  // none while the place waits for a club that qualifies elsewhere
  int8_t seed;  // the smaller value is the higher seed
  uint8_t fate;
};

#pragma pack(push, 1)
// One participant as the working file keeps it (6 bytes): the club id, -1 for none.
struct CUP_ENTRY_RECORD {
  int32_t club_id;
  int8_t seed;
  uint8_t fate;
};
static_assert(sizeof(CUP_ENTRY_RECORD) == 6, "CUP_ENTRY_RECORD is stored as 6 bytes");

// One tie of a round (53 bytes).
struct CUP_TIE {
  int16_t home;  // entry index, CUP_SIDE_OPEN or CUP_SIDE_FREE
  int16_t away;
  uint8_t home_outcome;  // outcome code of the side's last match
  uint8_t away_outcome;
  int16_t next_tie;   // the tie the winner goes to, -1 none
  int16_t next_side;  // side in that tie: 1 home, 0 away
  int16_t home_feeder;
  int16_t away_feeder;
  int16_t home_feeder_round;
  int16_t away_feeder_round;
  int16_t next_round;
  uint8_t scores[3][CUP_SCORE_BYTES];  // first, second and third match
  uint8_t extra_matches;               // replays and deciders played
  uint8_t first_leg_done;
  uint8_t state;  // CUP_TIE_...
};
static_assert(sizeof(CUP_TIE) == 53, "CUP_TIE is stored as 53 bytes");
#pragma pack(pop)

// A tie's sides are read and written through these, never through references: the packed
// fields are not aligned.
inline void cup_set_side(CUP_TIE& tie, bool home, int16_t entry) {
  if (home) tie.home = entry;
  else tie.away = entry;
}
inline void cup_set_feeder(CUP_TIE& tie, bool home, int16_t feeder, int16_t feeder_round) {
  if (home) {
    tie.home_feeder = feeder;
    tie.home_feeder_round = feeder_round;
  } else {
    tie.away_feeder = feeder;
    tie.away_feeder_round = feeder_round;
  }
}
// Exchanges the two sides with their feeders.
void cup_exchange_sides(CUP_TIE& tie);
// A tie with no sides, feeders or link and every score byte unplayed (255).
void cup_clear_tie(CUP_TIE& tie);

// The stored form of an entry and back (the club from the club table; an id outside it is none).
CUP_ENTRY_RECORD cup_entry_record(const CUP_ENTRY& entry);
CUP_ENTRY cup_entry_from_record(const CUP_ENTRY_RECORD& record);
// The ten score bytes of the fixture in tie order, and back into a fixture.
void cup_scores_of(const FIXTURE& fixture, uint8_t* out);

// Sort comparators over CUP_ENTRY for the concrete classes: by seed (descending or ascending),
// then by club reputation ascending.
int cup_entry_compare_seed_desc(const void* a, const void* b);
int cup_entry_compare_seed_asc(const void* a, const void* b);

class CUP : public COMP {
 public:
  CUP();
  // Frees nothing beyond COMP: a concrete class frees its entries, rounds and ties (free_season).
  ~CUP() override;

  // ---- The four operations a cup adds ----
  // The club whose division has the smaller reputation (none counts 0); null when equal.
  virtual CLUB* higher_seeded(CLUB* a, CLUB* b);
  // Builds the tie arrays and places the entering teams; 1, or -1 on failure.
  virtual int map_fixture_tree();
  // Decides one match: 1 home, 2 away, 0 undecided, -1 for no fixture.
  virtual int fixture_winner(FIXTURE* fixture);
  // Decides a leg of a two-leg tie: 1 home, 2 away (of this fixture), 3 first leg done, 4 level.
  virtual int decide_tie(CUP_TIE* tie, FIXTURE* fixture);

  // ---- COMP operations ----
  int process_fixture(FIXTURE* fixture, MATCH_RECORD* match) override;
  void new_season() override;
  bool is_finished(int check_stages, int qualify) override;
  bool process_day(const DATE& date, int pass) override;
  void record_final_placings() override;
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
  int announce_fate(CLUB* club, uint8_t fate, int stage_index, FIXTURE* fixture, MATCH_RECORD* extra) override;
  int record_fate(CLUB* club, uint8_t fate, int stage_index, uint8_t* scope_out, FIXTURE* fixture,
                  MATCH_RECORD* extra) override;
  uint8_t fixture_importance(FIXTURE* fixture, int side, uint8_t* goals_needed) override;
  void rank_teams() override;
  bool has_team(CLUB* club) override;
  int expected_position(CLUB* club) override;
  int setup_season_rules() override;

  int16_t participant_count() const override;
  CLUB* participant(int16_t index) const override;
  uint8_t participant_state(int16_t index) const override;
  int16_t round_count() const override;
  int16_t round_code(int16_t round) const override;
  int16_t next_round_to_arrange() const override;
  int16_t club_round_code(const CLUB* club) const override;

  // ---- The calendar (cup.cpp) ----
  // Row i's draw date: day 1-31, month 0-11, year = season year + offset, moved to the weekday
  // unless it is -1.
  static void set_round_date(CUP_ROUND* rounds, int i, int day, int month, int year_offset, int weekday,
                             int season_year);
  // Row i's match date, with the time slot and venue rule of its matches.
  static void set_round_row(CUP_ROUND* rounds, int i, int day, int month, int year_offset, int weekday,
                            int time_slot, int season_year, int32_t venue_rule);
  // Match slot k of row i. A value out of range is reported and nothing is stored: 0; else 1.
  static int set_round_slot(CUP_ROUND* rounds, int i, int k, int weekday, int time_slot, int kind,
                            int32_t venue_rule);
  DATE draw_date(int round) const;
  DATE match_date(int round) const;
  // Whether the last row is the third-place match.
  bool has_third_place() const;
  // The placing code of a club knocked out in the round, worked out from the tie counts (the
  // stored byte holds at most 255).
  int16_t placing_code(int round) const;
  // The teams that enter over all rows.
  int entered_count() const;

  // ---- Draws (cup_draw.cpp) ----
  int draw_round(int i);
  void randomize_round_teams(int i);
  void sort_round_teams(int i);
  void check_round_teams_for_nation(int i);
  void set_home_sides(int i, int tie);
  void separate_shared_grounds(int i);

  // ---- Arranging (cup_arrange.cpp) ----
  int arrange_round(int i);
  int schedule_tie(int round, int tie, int mark_only);
  void apply_match_slots(const DATE& date, int round);
  void announce_open_tie(int round, int tie);
  // The entry index of one side of a tie, or while it is open every entry that can still reach it,
  // into out (room for `capacity`); the count, 0 (reported) on a bad round or tie.
  int tie_candidates(int round, int tie, int home_side, int16_t* out, int capacity);
  // Reveals the next team of the round's prepared draw, as a user watching it would see it: the
  // first tie not yet complete shows its home team (state 1 becomes 2), or, when that is shown,
  // its away team too (state 2 becomes 3), and then its fixtures are made. 1 for a step, 0 when
  // every tie of the round is complete (or the round has not been drawn). Arranging the round
  // reveals whatever is still hidden.
  int draw_next_team(int round);
  // Gives the tie's two fixtures of the round their first- and second-leg codes in date order.
  void renumber_legs(int16_t round, int32_t home_id, int32_t away_id);

  // ---- Results (cup_results.cpp) ----
  int find_tie(const FIXTURE* fixture);

  // ---- Fates (cup_fates.cpp) ----
  void stamp_club_stage(int entry, int round);
  void carry_second_leg_rules(FIXTURE* second_leg, const CUP_TIE& tie);
  void pay_tie_prizes(int winner, int loser, int round, FIXTURE* fixture);
  void report_semi_finalists();

  // ---- The record after COMP ----
  CUP_ROUND* rounds = nullptr;   // `meetings` rows, malloc'ed by the concrete class
  CUP_ENTRY* entries = nullptr;  // `team_count` entries, malloc'ed by the concrete class
  int8_t round_to_arrange = 0;
  int8_t round_to_draw = 0;
  CUP_TIE** ties = nullptr;  // one array per round, owned (free_ties)
  int8_t finished = 0;
  // Frees the tie arrays.
  void free_ties();
  // Frees the entries, rounds and tie arrays.
  void free_season();

  // ---- The working file (cup_working_file.cpp) ----
  // The cup as it stands (its rounds, entries, ties and stages) into its working file, and back:
  // 1 when the file was there and read whole, 0 when there is none or it is damaged (the cup then
  // unchanged, after the error box).
  void save_to_disk(int flag) override;
  int load_from_disk(int flag) override;

 protected:
  // The tree's parts that a stage's own tree shares (cup_tree.cpp): linking a winner two rounds
  // on, the fixed-venue swap and the placing codes.
  bool skip_a_round(CUP_TIE& tie, int t, int k, int n);
  void swap_for_venue(CUP_TIE& tie);
  void store_placing_codes(int n);
  // The tie arrays of every round (at least one tie each, zeroed) with the entering teams in
  // range; false after the error box.
  bool allocate_ties(bool allow_empty_rounds);

 private:
  // The tree (cup_tree.cpp).
  bool link_round(int k, int n);
  bool place_entering_teams(int k);
  // Draws (cup_draw.cpp).
  struct DRAW_ITEM {
    int16_t entry;
    int16_t feeder_round;
    int16_t feeder_tie;
    int seed;
  };
  // The round's sides as draw items: teams' sides become free, open sides stay.
  int draw_list(int round, DRAW_ITEM* items);
  void place_items(int round, DRAW_ITEM* items, int count, bool nation_rule);
  bool try_place(int round, const DRAW_ITEM& item, bool any_tie, bool nation_rule);
  void fill_side(int round, int tie, bool home, const DRAW_ITEM& item);
  void draw_news(int round);
  // Fixtures of a tie (cup_arrange.cpp).
  FIXTURE tie_fixture(int round, int tie);
  void file_tie_fixtures(int round, int tie, FIXTURE& first, bool late);
  void pairing_news(const FIXTURE& fixture, int round);
  void move_to_slot(FIXTURE& fixture, int round, int slot);
  void collect_candidates(int round, int tie, bool home, int16_t* out, int capacity, int* count);
  bool round_waits_for_qualifiers(int round, int moved_round);
  void draw_pass(const DATE& date);
  void fixture_pass(const DATE& date);
  void close_when_finished();
  // Results (cup_results.cpp).
  int decide_by_seed(const CUP_TIE& tie, FIXTURE* fixture);
  void first_leg_done(CUP_TIE& tie, FIXTURE* fixture);
  int replay(CUP_TIE& tie, FIXTURE* fixture, int match);
  void decider(CUP_TIE& tie, FIXTURE* fixture);
  int shared_trophy(CUP_TIE& tie, int round, FIXTURE* fixture, MATCH_RECORD* match);
  int8_t seed_of_club(int32_t club_id) const;
  static void points_for_match(const uint8_t* scores, uint8_t& home, uint8_t& away);
  static int decide_on_aggregate(const uint8_t* first, const uint8_t* second, uint16_t rules, uint8_t& home,
                                 uint8_t& away);
  // Fates (cup_fates.cpp).
  void advance(int round, int tie, bool home_won, FIXTURE* fixture, MATCH_RECORD* match);
  void make_late_fixture(int round, int tie);
  void pay_prize(CLUB* club, int32_t amount);
  int16_t next_round_code(int round) const;
  void check_finished();
};

// The running cup of a competition object, or null when it is not a cup.
CUP* cup_cast(COMP* comp);
