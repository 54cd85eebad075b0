// Small operation bodies that several national classes call from their overrides: a yes answer,
// placings from a stage, a cup's rules with its prize pool, a saved extra byte.
#include "code/comp/nations/nation_shared.h"

#include <cstdlib>
#include <initializer_list>

#include "code/comp/calendar_rows.h"
#include "code/comp/cup.h"

int comp_answer_yes() { return 1; }

uint8_t comp_answer_three() { return 3; }

bool comp_answer_not_first_match(FIXTURE*, FIXTURE*) { return false; }

void placings_from_stage_n(COMP& comp, int stage_index) {
  if (stage_index >= 0 && comp.has_stage(stage_index)) comp.get_stage(stage_index)->record_final_placings();
}

int cup_rules_pool(CUP& cup, int32_t prize_pool) {
  cup.prize_pool = prize_pool;
  int16_t rows = 0, code = 0;
  auto* rounds = static_cast<CUP_ROUND*>(cup.build_calendar(COMP_MAIN_OBJECT, &rows, &code, nullptr));
  if (!rounds) return -1;
  std::free(cup.rounds);
  cup.rounds = rounds;
  cup.meetings = rows;
  cup.stage_code = code;
  return 1;
}

int cup_rules_pool_1000000(CUP& cup) { return cup_rules_pool(cup, 1000000); }

void cup_save_extra_byte(std::FILE* file, uint8_t value) { std::fwrite(&value, 1, 1, file); }

void placings_from_stage_1(COMP& comp) { placings_from_stage_n(comp, 1); }

void placings_from_stage_2(COMP& comp) { placings_from_stage_n(comp, 2); }

void placings_from_stage_0(COMP& comp) { placings_from_stage_n(comp, 0); }

void placings_from_stage_7(COMP& comp) { placings_from_stage_n(comp, 7); }

void set_club_stage_by_thirds(COMP& comp, CLUB* club, int stage, int16_t code1, int16_t code2, int16_t code3) {
  constexpr int FIRST_PLAIN_STAGE = 2;
  if (stage < FIRST_PLAIN_STAGE)
    for (int16_t* code : {&code1, &code2, &code3}) *code = static_cast<int16_t>(*code * 3 - 2);
  comp.COMP::set_club_stage(club, stage, code1, code2, code3);
}
