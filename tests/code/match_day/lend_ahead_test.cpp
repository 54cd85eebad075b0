// The lending stages asked ahead of matches played one after another: each stage of a match asked
// for both its sides, in stage order, each a match later than the one before and the last two
// matches before the match is played; nothing asked beyond the last match.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "code/database/db_world_records.h"
#include "code/match_day/match_day.h"

namespace {

constexpr size_t MOST_MATCHES = 9;
CLUB clubs[2 * MOST_MATCHES];  // the i-th match's home side is the (2i)-th, its away side the next

struct ASK {
  size_t club;
  int stage;
  size_t during;  // the match played when it was asked
};
std::vector<ASK> asks;
size_t playing = 0;

TEST(LendAheadTest, EachStageOfAMatchIsAskedOnceInOrderBeforeItIsPlayed) {
  const auto saved = match_day_services.lend_ahead;
  match_day_services.lend_ahead = [](const CLUB* side, int stage) {
    asks.push_back({static_cast<size_t>(side - clubs), stage, playing});
  };
  const auto sides = [](size_t i) { return MATCH_DAY_SIDES{&clubs[2 * i], &clubs[2 * i + 1]}; };
  for (const size_t count : {size_t{0}, size_t{1}, size_t{2}, size_t{5}, MOST_MATCHES}) {
    SCOPED_TRACE(count);
    asks.clear();
    for (playing = 0; playing < count; ++playing) match_day_lend_ahead(playing, count, sides);
    for (size_t c = 0; c < 2 * count; ++c) {
      const size_t match = c / 2;
      // A match among the first few is past its early stages when the asks begin (the last stage is
      // asked two matches ahead: the first two matches get none).
      const int ahead = MATCH_DAY_LEND_STAGES + 1 - static_cast<int>(match);
      int stage = match > MATCH_DAY_LEND_STAGES ? 0 : std::min(ahead, MATCH_DAY_LEND_STAGES);
      const ASK* last = nullptr;
      for (const ASK& a : asks) {
        if (a.club != c) continue;
        EXPECT_EQ(a.stage, stage) << "club " << c;
        EXPECT_LT(a.during, match) << "asked while an earlier match is played";
        EXPECT_TRUE(!last || a.during > last->during) << "a match after the stage before";
        last = &a;
        ++stage;
      }
      EXPECT_EQ(stage, MATCH_DAY_LEND_STAGES) << "club " << c;
    }
    for (const ASK& a : asks) EXPECT_LT(a.club, 2 * count) << "beyond the last match";
  }
  match_day_services.lend_ahead = saved;
}

}  // namespace
