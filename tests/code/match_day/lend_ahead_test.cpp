// The lending stages asked ahead of matches played one after another: each stage of a match asked
// for both its sides, in stage order, each a match later than the one before and all before the
// match is played; nothing asked beyond the last match.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "code/database/db_world_records.h"
#include "code/match_day/match_day.h"

namespace {

struct ASK {
  const CLUB* side;
  int32_t match;
  int stage;
  size_t before;  // the match being played when it was asked
};
std::vector<ASK> asks;
size_t playing = 0;

TEST(LendAheadTest, EachStageOfAMatchIsAskedOnceInOrderBeforeItIsPlayed) {
  const auto saved = match_day_services.lend_ahead;
  match_day_services.lend_ahead = [](const CLUB* side, int32_t match, int stage) {
    asks.push_back({side, match, stage, playing});
  };
  static CLUB home, away;
  const auto sides = [](size_t i) { return MATCH_DAY_SIDES{&home, &away, static_cast<int32_t>(i)}; };
  for (const size_t count : {0u, 1u, 2u, 5u, 9u}) {
    SCOPED_TRACE(count);
    asks.clear();
    for (playing = 0; playing < count; ++playing) match_day_lend_ahead(playing, count, sides);
    for (size_t m = 0; m < count; ++m) {
      // A match among the first few is past its early stages when the asks begin.
      int stage = m >= MATCH_DAY_LEND_STAGES ? 0 : MATCH_DAY_LEND_STAGES - static_cast<int>(m);
      const ASK* last = nullptr;
      for (const ASK& a : asks) {
        if (a.match != static_cast<int32_t>(m) || a.side != &home) continue;
        EXPECT_EQ(a.stage, stage) << "match " << m;
        EXPECT_LT(a.before, m) << "asked while an earlier match is played";
        EXPECT_TRUE(!last || a.before > last->before) << "a match after the stage before";
        last = &a;
        ++stage;
      }
      EXPECT_EQ(stage, MATCH_DAY_LEND_STAGES) << "match " << m;
    }
    size_t homes = 0, aways = 0;
    for (const ASK& a : asks) {
      EXPECT_LT(a.match, static_cast<int32_t>(count));
      homes += a.side == &home;
      aways += a.side == &away;
    }
    EXPECT_EQ(homes, aways);
    EXPECT_EQ(homes + aways, asks.size());
  }
  match_day_services.lend_ahead = saved;
}

}  // namespace
