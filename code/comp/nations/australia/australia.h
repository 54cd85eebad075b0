// Australia's one running competition: the national soccer league of fourteen clubs, whose top six
// play a finals series of three knock-out stages after the double round robin.
#pragma once
#include <cstdint>

#include "code/comp/nations/nation_league.h"

// Puts Australia's class into the registry of competition classes.
void australia_register_classes();

// The league and its finals: the elimination finals and minor semi-final (stage 0) beside the
// major semi-final (stage 1), then the preliminary final and grand final (stage 2). The grand
// final's winner wins the competition; the club that topped the table is its third honour. No club
// goes up or down.
class AUS_NSL : public NATION_LEAGUE {
 public:
  static constexpr int EARLY_FINALS = 0;
  static constexpr int MAJOR_SEMI_FINAL = 1;
  static constexpr int LAST_FINALS = 2;

  AUS_NSL(int16_t season_year, CLUB_COMP* record);

  // Leaving the league: stages 0 and 1 together; leaving stage 1: stage 2.
  void next_stage() override;
  // The grand final's winner and runner-up and the table's leader.
  void record_final_placings() override;
  uint8_t placings_count() override;
  // Mode -1 the league's days, 0-2 the finals stages' rounds; any other none.
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
  int record_fate(CLUB* club, uint8_t fate, int stage_index, uint8_t* scope_out, FIXTURE* fixture,
                  MATCH_RECORD* extra) override;
  int fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) override;
  void set_club_stage(CLUB* club, int stage_index, int16_t code1, int16_t code2, int16_t code3) override;
  // League fixtures name four substitutes, finals fixtures five; three may come on in both.
  void apply_substitution_rules(FIXTURE* fixture) override;

 private:
  void build_early_finals();
  void build_last_finals();
};
