// The operation bodies national classes share: a fixed prize pool with the cup's own calendar,
// and the final placings handed to a stage.
#include <gtest/gtest.h>

#include <cstdlib>

#include "code/comp/calendar_rows.h"
#include "code/comp/cup.h"
#include "code/comp/nations/nation_shared.h"

namespace {

class TWO_ROUND_CUP : public CUP {
 public:
  explicit TWO_ROUND_CUP(bool has_rows) : has_rows_(has_rows) {}
  ~TWO_ROUND_CUP() override { free_season(); }
  void* build_calendar(int mode, int16_t* row_count, int16_t* code, int8_t*) override {
    *row_count = 0;
    if (!has_rows_ || mode != COMP_MAIN_OBJECT) return nullptr;
    *row_count = 2;
    *code = 160;
    return std::calloc(2, sizeof(CUP_ROUND));
  }

 private:
  bool has_rows_;
};

TEST(NationShared, ACupsFixedPoolTakesItsOwnCalendar) {
  TWO_ROUND_CUP cup(true);
  EXPECT_EQ(cup_rules_pool(cup, 1000000), 1);
  EXPECT_EQ(cup.prize_pool, 1000000);
  EXPECT_EQ(cup.meetings, 2);
  EXPECT_EQ(cup.stage_code, 160);
  EXPECT_NE(cup.rounds, nullptr);
  TWO_ROUND_CUP without(false);
  EXPECT_EQ(cup_rules_pool(without, 200000), -1);
  EXPECT_EQ(without.rounds, nullptr);
  EXPECT_EQ(comp_answer_yes(), 1);
}

class PLACINGS_COUNTER : public COMP {
 public:
  void record_final_placings() override { ++calls; }
  int calls = 0;
};

TEST(NationShared, FinalPlacingsComeFromTheStage) {
  PLACINGS_COUNTER main, stage;
  COMP* stages[1] = {&stage};
  main.stage_count = 1;
  placings_from_stage_n(main, 0);  // the stage is not there yet
  main.next_stages = stages;
  main.last_stage = 0;
  placings_from_stage_n(main, 0);
  placings_from_stage_n(main, 1);
  EXPECT_EQ(stage.calls, 1);
  EXPECT_EQ(main.calls, 0);
  main.next_stages = nullptr;
}

}  // namespace
