// Brazil's competitions of the first half year: the twelve state championships, whose champions
// fill the champions cup, and the Brazilian cup of 71 clubs. Brazil's season is the calendar year.
#pragma once
#include <cstdint>

#include "code/comp/nations/nation_calendar.h"
#include "code/comp/nations/nation_cup.h"
#include "code/comp/nations/nation_league.h"

struct LEAGUE_STAGE_SETUP;

// Puts Brazil's classes into the registry of competition classes.
void brazil_register_classes();

// ---- The stages Brazil's classes build (bra_stages.cpp) ----

// The owner's knock-out stage at index `stage`: the clubs in bracket order (tie t pairs entries 2t
// and 2t + 1) with their seeds (null: by entry order), over the rounds of the owner's calendar for
// the stage, its first round arranged at once. False when it could not be had (the caller names
// the line).
bool bra_knock_out_stage(LEAGUE& owner, int stage, CLUB* const* clubs, const int8_t* seeds, int count);
// The owner's group stage of the setup (its index, size and rules) over the days of the owner's
// calendar for the stage, with its group-draw news. False when it could not be had.
bool bra_group_stage(LEAGUE& owner, LEAGUE_STAGE_SETUP setup, CLUB* const* clubs);

// ---- The state championships ----

// The two forms of a state championship: a league whose top clubs play a knock-out, or a league
// whose halves are two periods whose winners meet in a final.
enum class BRA_FORMAT : uint8_t { KNOCK_OUT, PERIODS };

// What one state championship is: its division profile (size, meetings, knock-out places as
// `promoted`, relegated places, stage count), its calendar, its knock-out rounds and the prizes
// of its final (also paid by the league when a period format needs no final).
struct BRA_STATE {
  const char* class_name;  // the registry's name ("bra_reg_bahia")
  const int32_t* key;      // the named index of its record
  NATION_LEAGUE_PROFILE profile;
  BRA_FORMAT format;
  NATION_DAYS calendar;
  int32_t final_winner;
  int32_t final_loser;
  // In the Brazilian cup: where the state's best club enters (its group's first entry, 54, 61 or
  // 66) and how many clubs the state gives in all.
  int16_t cup_late_from;
  int8_t cup_quota;
  // The champions cup's entry a new game gives the state's best club when no named club has it.
  int8_t champions_entry;
};

// The twelve in the order they are created (Bahia ... Sao Paulo).
constexpr int BRA_STATE_COUNT = 12;
extern const BRA_STATE BRA_STATES[BRA_STATE_COUNT];

// A state championship: a league of the clubs linked to the state (their regional division), then
// the knock-out of its top clubs (stage 0), seeded by their places so that a level tie goes to the
// better-placed club.
class BRA_REG : public NATION_LEAGUE {
 public:
  BRA_REG(const BRA_STATE& state, int16_t season_year, CLUB_COMP* record);

  const BRA_STATE& state() const { return state_; }
  // The stage index of the knock-out (the final in the period format).
  int knock_out_stage() const { return state_.format == BRA_FORMAT::PERIODS ? 2 : 0; }

  // Mode -1 the league's days; the knock-out stage's rounds; any other mode none.
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
  // The knock-out once the league is finished.
  void next_stage() override;
  // The knock-out's placings, then the champions cup's entries once every state has finished.
  void record_final_placings() override;
  int record_fate(CLUB* club, uint8_t fate, int stage_index, uint8_t* scope_out, FIXTURE* fixture,
                  MATCH_RECORD* extra) override;
  int fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) override;
  // Expected places: the clubs a knock-out round sends out share their round's best place.
  void rank_teams() override;
  void set_club_stage(CLUB* club, int stage_index, int16_t code1, int16_t code2, int16_t code3) override;

 protected:
  // For the period format, whose constructor builds the season itself.
  explicit BRA_REG(const BRA_STATE& state);
  // The clubs whose regional division is this championship, in club-table order.
  int place_clubs() override;
  // The knock-out stage of the clubs (in bracket order) with their seeds; false after the box.
  bool build_knock_out(CLUB* const* clubs, const int8_t* seeds, int count);

 private:
  const BRA_STATE& state_;
};

// A state championship of two periods: the first and second halves of its double round robin
// are also period tables (stages 0 and 1, built by the first fixture of each half); their winners
// meet in the final (stage 2), and a club that wins both is champion without one.
class BRA_REG_PERIOD : public BRA_REG {
 public:
  static constexpr int FIRST_PERIOD = 0;
  static constexpr int SECOND_PERIOD = 1;
  static constexpr int FINAL = 2;
  // The rounds of each period.
  static constexpr int PERIOD_ROUNDS = 11;

  BRA_REG_PERIOD(const BRA_STATE& state, int16_t season_year, CLUB_COMP* record);

  // The result into the league, then into its period's table.
  int process_fixture(FIXTURE* fixture, MATCH_RECORD* match) override;
  // The three stages come back for the new season.
  void new_season() override;
  // The final, or the champion of both periods.
  void next_stage() override;
  // The final's placings, or without a final the league's with the final's prizes.
  void record_final_placings() override;

  // Period k's table of all the clubs in table order.
  void build_period(int k);
  void build_final();
};

// A state's champion and its league points per game.
struct BRA_CHAMPION {
  CLUB* club = nullptr;
  float per_game = 0.0f;
};
// The states in the order the champions cup asks them.
enum BRA_CHAMPION_STATE : int {
  BRA_SP, BRA_RIO, BRA_MINAS, BRA_PARANA, BRA_CENTRAL, BRA_PERN, BRA_BAHIA, BRA_SANTA, BRA_GOIAS, BRA_NORTH,
  BRA_NORTHEAST, BRA_GAUCHO, BRA_CHAMPION_STATES
};
constexpr int BRA_CHAMPIONS_CUP_ENTRIES = 9;
// The champions cup's nine entries from the twelve champions: the great states' by name, the
// smaller states' by comparing their points per game (strictly: on equal points the later-named
// club of each comparison).
void bra_champions_cup_entries(const BRA_CHAMPION (&champions)[BRA_CHAMPION_STATES],
                               CLUB* (&entries)[BRA_CHAMPIONS_CUP_ENTRIES]);

// Called whenever a state championship has recorded its placings: once all twelve have finished
// and the champions cup has not started, their champions fill its nine entries and start it.
void enter_regional_champions();
