// Croatia's competitions: the first division and two parallel second divisions of sixteen clubs,
// whose members are split again every season by the latitude of their grounds, and the cup of
// all 48. In each league two clubs next to each other and level on points after the last match
// day play a two-legged decider for the higher place before the final table counts.
#pragma once
#include <cstdint>
#include <cstdio>

#include "code/comp/nations/nation_cup.h"
#include "code/comp/nations/nation_league.h"

// Puts Croatia's classes into the registry of competition classes.
void croatia_register_classes();

// A Croatian league's profile: sixteen clubs meeting twice, head-to-head first among level clubs,
// the rounds in calendar order, two relegated; the source file, error lines, prize step, the sum
// paid to each club when picked, and the leagues above and below.
NATION_LEAGUE_PROFILE cro_league_profile(const char* source, const NATION_LEAGUE_LINES& lines, int32_t prize_step,
                                         int32_t paid, const int32_t* above, const int32_t* below);

// What the three leagues share: the calendar, the deciders of level neighbours and the decider
// count kept in the working file.
class CRO_DIVISION : public NATION_LEAGUE {
 public:
  static constexpr int DECIDER_STAGE = 0;
  // The most deciders a table of sixteen can have.
  static constexpr uint8_t MOST_DECIDERS = 8;

  explicit CRO_DIVISION(const NATION_LEAGUE_PROFILE& profile) : NATION_LEAGUE(profile) {}

  // The profile's rules with the decider check armed: the season's placings wait for it.
  int setup_season_rules() override;
  // The day's step, then, once the table is settled, the decider check: the deciders' stage when
  // two level neighbours are found, else the season settled at once.
  bool process_day(const DATE& date, int flag) override;
  // The deciders' stage.
  void next_stage() override;
  // Mode -1 the thirty match days, mode 0 the deciders' round; any other none.
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
  // A decider's winner takes the higher of the two places; once every decider is played the
  // table is final.
  int record_fate(CLUB* club, uint8_t fate, int stage_index, uint8_t* scope_out, FIXTURE* fixture,
                  MATCH_RECORD* extra) override;
  int fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) override;
  void set_club_stage(CLUB* club, int stage_index, int16_t code1, int16_t code2, int16_t code3) override;
  int load_extra(std::FILE* file) override;
  void save_extra(std::FILE* file) override;
  int extra_size() const override;

  // Whether rows i and i + 1 play a decider: level on points, neither relegated.
  bool decider_pair(int i) const;
  // The deciders of the season (kept in the working file).
  uint8_t decider_count = 0;

 private:
  // The pairs into the list (each pair's clubs adjacent) and their rows marked; the pairs.
  int list_deciders(CLUB** clubs);
  // The table final without (more) deciders: the fates given, the prize money paid.
  void settle_table();
};

// The first division; its season change moves clubs between the three leagues and up from the
// lower divisions, and splits the second divisions again.
class CRO_A1 : public CRO_DIVISION {
 public:
  static constexpr int LOWER_PROMOTED = 4;
  static constexpr int SECOND_DIVISION_CLUBS = 16;
  CRO_A1(int16_t season_year, CLUB_COMP* record);
  void new_season() override;
  // The final positions of the three leagues, then the first division's relegated clubs for the
  // second divisions' champions.
  void promote_and_relegate(int mode) override;
  // Four clubs of the lower divisions (among the twelve most reputed) into the second division,
  // and as many of the second divisions' relegated clubs down.
  void promote_from_lower();
  // The second divisions' clubs by the latitude of their grounds: the southern sixteen in A2A, the
  // others in A2B; a human-run club that changes division is told.
  void split_second_divisions();
};

class CRO_A2A : public CRO_DIVISION {
 public:
  CRO_A2A(int16_t season_year, CLUB_COMP* record);
};

class CRO_A2B : public CRO_DIVISION {
 public:
  CRO_A2B(int16_t season_year, CLUB_COMP* record);
};

// The cup: the 32 second-division clubs play a preliminary round, the first division enters in
// the first round; two-legged from the quarter-finals to the final in May.
class CRO_CUP : public NATION_CUP {
 public:
  static constexpr int ENTRIES = 48;
  CRO_CUP(int16_t season_year, CLUB_COMP* record);
  int enter_clubs() override;
};
