#pragma once
// England's knock-out competitions, created after the leagues: the FA cup for the whole pyramid,
// the league cup for the 92 Football League clubs, the lower-league trophy in a northern and a
// southern section with a final between the section winners, the charity shield between the
// champions and the cup winners, and the FA trophy for non-league clubs (only with the extra
// leagues, selection flag 0x4).
#include <cstdint>
#include <cstdio>
#include <vector>

#include "code/comp/nations/nation_cup.h"

class ENG_FA_CUP : public NATION_CUP {
 public:
  // The news's entries about the fifth-round question are filled while the cup exists.
  ENG_FA_CUP(int16_t season_year, CLUB_COMP* record);
  ~ENG_FA_CUP() override;
  void new_season() override;
  // The 1999 question and the set-up on 3 October, then the cup's daily step.
  bool process_day(const DATE& date, int flag) override;
  int load_extra(std::FILE* file) override;
  void save_extra(std::FILE* file) override;
  int extra_size() const override;
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
  int enter_clubs() override;

  // The answer to the question of a fifth-round entry: Yes takes the offer.
  void answer_entry_question(bool accepted);

  // 0 none, 1 question asked, 2 the club took the fifth-round entry, 3 settled (nothing to ask).
  uint8_t fa_cup_entry_choice = 0;
  // English clubs of the world club championship that enter at the fifth round (at most 2).
  uint8_t fa_cup_exempt_count = 0;
  // 1 when one English entrant has withdrawn (the cup then has 151 entries).
  uint8_t fa_cup_withdrawal = 1;

 private:
  int exempt_clubs(CLUB** out) const;
  void ask_entry_question();
};

class ENG_CC_CUP : public NATION_CUP {
 public:
  ENG_CC_CUP(int16_t season_year, CLUB_COMP* record);
  int setup_season_rules() override;
  // The set-up once the European places of the season are known, then the cup's daily step.
  bool process_day(const DATE& date, int flag) override;
  int load_extra(std::FILE* file) override;
  void save_extra(std::FILE* file) override;
  int extra_size() const override;
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
  int enter_clubs() override;

  // Entrants that play in a continental competition (at most 12).
  uint8_t european_count = 0;
};

class ENG_AUTO_CUP : public NATION_CUP {
 public:
  ENG_AUTO_CUP(int16_t season_year, CLUB_COMP* record);
  // Opens the final once both sections are finished.
  void next_stage() override;
  // The final's placings.
  void record_final_placings() override;
  // Mode -1 the northern section's rows, 0 the southern's, 1 the final's.
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
  int record_fate(CLUB* club, uint8_t fate, int stage_index, uint8_t* scope_out, FIXTURE* fixture,
                  MATCH_RECORD* extra) override;
  int fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) override;
  // Expected places: the section leaders first, then each section's clubs a tie at a time.
  void rank_teams() override;
  void set_club_stage(CLUB* club, int stage_index, int16_t code1, int16_t code2, int16_t code3) override;
  // The 56 clubs; the northern half are the main object's entries.
  int enter_clubs() override;

 protected:
  // The southern section (stage 0).
  bool build_stages() override;

 private:
  bool select_clubs();
  bool build_section();
  // The 56 clubs while the sections are filled, south to north.
  std::vector<CLUB*> selection_;
};

class ENG_CHARITY : public NATION_CUP {
 public:
  ENG_CHARITY(int16_t season_year, CLUB_COMP* record);
  int enter_clubs() override;
};

class ENG_FA_TROPHY : public NATION_CUP {
 public:
  ENG_FA_TROPHY(int16_t season_year, CLUB_COMP* record);
  int enter_clubs() override;
};
