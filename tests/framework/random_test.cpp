// The game's random numbers: the fixed table, seeds and known sequences, bounds, the runtime
// draws sharing the seeded generator, and a margin of two draws taken in their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/random_discard.h"
#include "framework/random_draw.h"
#include "framework/random_lookahead.h"
#include "framework/random_margin.h"
#include "framework/random_peek.h"
#include "framework/random_skip.h"
#include "framework/random_table.h"
#include "framework/utils.h"

namespace {

std::vector<int32_t> draws(int32_t seed, int32_t bound, int count) {
  utils_seed_random(seed);
  std::vector<int32_t> values;
  for (int i = 0; i < count; ++i) values.push_back(utils_random(bound));
  return values;
}

TEST(Random, TableHasTheFixedValuesAndRange) {
  const int32_t first[] = {25136, 18392, 48707, 33854, 20518, 61185, 27145, 25740};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(random_table[i], first[i]);
  EXPECT_EQ(random_table[RANDOM_TABLE_SIZE - 4], 39926);
  EXPECT_EQ(random_table[RANDOM_TABLE_SIZE - 1], 31634);
  int buckets[10] = {};
  for (int32_t value : random_table) {
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 65334);
    ++buckets[value * 10 / 65335];
  }
  for (int count : buckets) EXPECT_NEAR(count, 5100, 60);
}

TEST(Random, SameSeedSameDraws) {
  EXPECT_EQ(draws(1234, 100, 500), draws(1234, 100, 500));
  EXPECT_NE(draws(1234, 100, 50), draws(1235, 100, 50));
}

TEST(Random, KnownSequenceFromTheRuntimeGenerator) {
  // Seed 1: the runtime generator gives 41 and 18467, so the cursor starts at 41 and the
  // mixer is 18467; the first draw reads entry 42.
  utils_seed_random(1);
  EXPECT_EQ(utils_random(65535), (18467 + random_table[42]) % 65535);
  EXPECT_EQ(utils_random(1000), (18467 + random_table[43]) % 1000);
}

TEST(Random, BoundsAndZero) {
  utils_seed_random(99);
  for (int i = 0; i < 2000; ++i) {
    int32_t six = utils_random(-6);
    EXPECT_GE(six, -5);
    EXPECT_LE(six, 0);
    EXPECT_EQ(utils_random(1), 0);
    int32_t wide = utils_random(100000);
    EXPECT_GE(wide, 0);
    EXPECT_LE(wide, 99999);
  }
  // Bounds above 65535 scale a draw and add a rounded tenth from a second draw: with seed 1 the
  // first draw mixes to 11 (scaled to 16) and the second gives 6 of 15 (rounded up to 1).
  utils_seed_random(1);
  EXPECT_EQ(utils_random(100000), 17);
  EXPECT_EQ(utils_random(1000000), 688064);
  // A bound of 0 returns 0 and does not advance: the next draws match a run without it.
  std::vector<int32_t> plain = draws(7, 50, 3);
  utils_seed_random(7);
  EXPECT_EQ(utils_random(50), plain[0]);
  EXPECT_EQ(utils_random(0), 0);
  EXPECT_EQ(utils_random(50), plain[1]);
}

TEST(Random, RuntimeDrawsShareTheSeededGenerator) {
  // Seed 1 gives 41 and 18467 to the seeding; the next runtime values are 6334, 26500, 19169.
  utils_seed_random(1);
  EXPECT_EQ(utils_runtime_draw(), 6334);
  EXPECT_EQ(utils_runtime_random(100), 26500 * 100 / 32768);
  EXPECT_EQ(utils_runtime_random(0), 0);  // still draws: 19169 is used up
  // A direct draw shifts the mixer of the next wrap by one value of the generator.
  for (int i = 0; i < RANDOM_TABLE_SIZE - 42; ++i) utils_random(2);
  EXPECT_EQ(utils_random(65535), (15724 + random_table[0]) % 65535);
}

// Looking ahead gives the draws that follow, for several bounds, and moves neither the runtime
// generator nor the game sequence.
TEST(Random, PeekedRuntimeDrawsAreTheNextDrawsAndMoveNothing) {
  for (const int32_t n : {1, 7, 30000, 32768, 200000, -7}) {
    SCOPED_TRACE(n);
    utils_runtime_seed(12345);
    int32_t ahead[9] = {};
    utils_runtime_peek(n, ahead, 9);
    utils_runtime_peek(n, ahead, 0);
    for (const int32_t expected : ahead) EXPECT_EQ(utils_runtime_random(n), expected);
  }
  utils_seed_random(5);
  const int32_t game = utils_random(1000), runtime = utils_runtime_draw();
  utils_seed_random(5);
  int32_t ahead[4];
  utils_runtime_peek(100, ahead, 4);
  EXPECT_EQ(utils_random(1000), game);
  EXPECT_EQ(utils_runtime_draw(), runtime);
}

// Several draws taken in one call, or passed over, leave the generator where as many single draws
// would, the drawn values theirs; the game sequence does not move.
TEST(Random, RuntimeDrawsInOneCallAreTheSingleDraws) {
  // Wide and negative bounds, counts around the batch's groups of four draws and around the passes
  // over 32 draws at a time, are among them.
  for (const int32_t n : {1, 7, 30000, 32768, 131072, 200000, -7}) {
    for (const int count : {0, 1, 3, 4, 5, 20, 32, 33, 70}) {
      SCOPED_TRACE(testing::Message() << "n " << n << ", count " << count);
      utils_seed_random(5);
      utils_runtime_seed(777);
      std::vector<int32_t> single;
      for (int i = 0; i < count; ++i) single.push_back(utils_runtime_random(n));
      const int32_t after = utils_runtime_draw(), game = utils_random(1000);
      utils_seed_random(5);
      utils_runtime_seed(777);
      std::vector<int32_t> batch(static_cast<size_t>(count) + 1);
      utils_runtime_randoms(n, batch.data(), count);
      batch.resize(static_cast<size_t>(count));
      EXPECT_EQ(batch, single);
      EXPECT_EQ(utils_runtime_draw(), after);
      utils_runtime_seed(777);
      utils_runtime_skip(count);
      EXPECT_EQ(utils_runtime_draw(), after);
      EXPECT_EQ(utils_random(1000), game);
    }
  }
}

// Reading the game sequence ahead gives the draws that then follow, one bound after another
// (small, wide, negative, zero), across the table's wrap that draws a new mixer, and moves neither
// the sequence nor the runtime generator.
TEST(Random, DrawsReadAheadAreTheDrawsThatFollowAndMoveNothing) {
  const int32_t bounds[] = {2, 65535, 150000, -70000, 0, INT32_MAX, 7};
  for (const int lead : {0, RANDOM_TABLE_SIZE - 45}) {
    SCOPED_TRACE(lead);
    utils_seed_random(1);  // cursor 41: the second lead reaches the wrap inside the bounds' draws
    for (int i = 0; i < lead; ++i) utils_random(2);
    std::vector<int32_t> ahead;
    RANDOM_LOOKAHEAD look;
    for (int round = 0; round < 3; ++round)
      for (const int32_t n : bounds) ahead.push_back(look.draw(n));
    RANDOM_LOOKAHEAD{}.draw(1000);
    std::vector<int32_t> drawn;
    for (int round = 0; round < 3; ++round)
      for (const int32_t n : bounds) drawn.push_back(utils_random(n));
    EXPECT_EQ(drawn, ahead);
    const int32_t next = look.draw(1000);
    EXPECT_EQ(utils_random(1000), next) << "the runtime generator stayed where it was";
  }
}

// Discarding draws leaves the sequence where the draws would have: for bounds within 16 bits, wide
// ones (two table steps, or more), negative and zero ones, past the table's wrap.
TEST(Random, DiscardedDrawsMoveTheSequenceAsTheDrawsWould) {
  for (const int32_t n : {0, 7, 65535, 65536, 150000, -70000, INT32_MAX, INT32_MIN}) {
    SCOPED_TRACE(n);
    utils_seed_random(9);
    for (int i = 0; i < 30000; ++i) utils_random(n);
    const int32_t drawn = utils_random(1000), runtime = utils_runtime_draw();
    utils_seed_random(9);
    utils_random_discard(n, 30000);
    EXPECT_EQ(utils_random(1000), drawn);
    EXPECT_EQ(utils_runtime_draw(), runtime);
  }
  utils_seed_random(9);
  const int32_t first = utils_random(1000);
  utils_seed_random(9);
  utils_random_discard(150000, 0);
  utils_random_discard(150000, -3);
  EXPECT_EQ(utils_random(1000), first);
}

// Discarded draws, and draws skipped by the inlined skip, that end on the table's last entry, on the
// first after the wrap, or start before the first seeding (the cursor at -1, whose first step
// wraps) leave the sequence, the runtime generator included, where the draws one by one would.
TEST(Random, DiscardedDrawsEndWhereTheDrawsWouldAtTheTablesEnd) {
  struct CASE {
    int32_t cursor;
    int32_t count;
  };
  const CASE cases[] = {
      {0, 20},
      {RANDOM_TABLE_SIZE - 21, 20},  // the last draw reads the last entry
      {RANDOM_TABLE_SIZE - 20, 20},  // the last draw wraps
      {RANDOM_TABLE_SIZE - 1, 1},
      {-1, 3},
      {7, 0},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << "cursor " << c.cursor << ", count " << c.count);
    auto start = [&] {
      utils_seed_random(5);
      random_detail::cursor = c.cursor;
    };
    start();
    for (int i = 0; i < c.count; ++i) utils_random(2);
    const int32_t drawn = utils_random(1000), runtime = utils_runtime_draw();
    for (const auto move_on : {+[](int32_t n) { utils_random_discard(2, n); }, +[](int32_t n) { utils_random_skip(n); }}) {
      start();
      move_on(c.count);
      EXPECT_EQ(utils_random(1000), drawn);
      EXPECT_EQ(utils_runtime_draw(), runtime);
    }
  }
}

TEST(Random, WrapDrawsANewMixer) {
  utils_seed_random(1);  // cursor 41
  for (int i = 0; i < RANDOM_TABLE_SIZE - 43; ++i) utils_random(2);
  // The next draw reads the last entry, the one after wraps to entry 0 with a fresh mixer, which
  // is the generator's third value (6334).
  EXPECT_EQ(utils_random(65535), (18467 + random_table[RANDOM_TABLE_SIZE - 1]) % 65535);
  EXPECT_EQ(utils_random(65535), (6334 + random_table[0]) % 65535);
}

// The inlined wide draw gives the number the general rule gives and leaves the sequence where it
// would: for bounds it takes inline and bounds it hands on (small, zero, negative, or a second
// bound above 65535), before the table's end, with its second entry on the last one, and where
// either entry would wrap. The draw of any bound does the same.
TEST(Random, TheInlinedWideDrawIsTheGeneralRulesDraw) {
  const int32_t bounds[] = {65536, 100000, 2000000, 429483622, 429490000, INT32_MAX, 65535, 100, 0, -70000};
  // Draws before it from seed 1 (cursor 41): its entries at 42 and 43, the last two entries, the
  // last and the first after the wrap, and both after the wrap.
  const int leads[] = {0, RANDOM_TABLE_SIZE - 44, RANDOM_TABLE_SIZE - 43, RANDOM_TABLE_SIZE - 42};
  for (const int lead : leads) {
    for (const int32_t n : bounds) {
      SCOPED_TRACE(testing::Message() << "lead " << lead << ", bound " << n);
      utils_seed_random(1);
      for (int i = 0; i < lead; ++i) utils_random(2);
      const int32_t plain = utils_random_out_of_line(n);
      const int32_t after = utils_random(1000), runtime = utils_runtime_draw();
      utils_seed_random(1);
      for (int i = 0; i < lead; ++i) utils_random(2);
      EXPECT_EQ(utils_random_wide(n), plain);
      EXPECT_EQ(utils_random(1000), after);
      EXPECT_EQ(utils_runtime_draw(), runtime);
      utils_seed_random(1);
      for (int i = 0; i < lead; ++i) utils_random(2);
      EXPECT_EQ(utils_random_any(n), plain);
      EXPECT_EQ(utils_random(1000), after);
      EXPECT_EQ(utils_runtime_draw(), runtime);
    }
  }
}

// A draw compared with a wide draw after it answers as the two draws compared and leaves the
// sequence where they would: bounds whose draws are inlined and bounds handed on (zero, negative,
// above 65535, a wide bound of 65535 or below or too wide to inline), at many places of the table,
// at its end and across the wrap. Both answers come up among the inlined ones.
TEST(Random, ADrawComparedWithAWideDrawIsTheTwoDrawsCompared) {
  const int32_t bounds[] = {1, 2, 100, 9999, 32767, 65535, 0, -5, 70000};
  const int32_t wides[] = {65536, 100000, 2000000, 429490000, 65535, 1000};
  std::vector<int> leads;
  for (int lead = 0; lead < 600; lead += 7) leads.push_back(lead);
  for (int lead = RANDOM_TABLE_SIZE - 46; lead < RANDOM_TABLE_SIZE - 38; ++lead) leads.push_back(lead);
  int exceeded = 0, not_exceeded = 0;
  for (const int lead : leads) {
    for (const int32_t n : bounds) {
      for (const int32_t wide : wides) {
        SCOPED_TRACE(testing::Message() << "lead " << lead << ", bound " << n << ", wide " << wide);
        utils_seed_random(1);
        for (int i = 0; i < lead; ++i) utils_random(2);
        const int32_t drawn = utils_random(n);
        const bool plain = drawn > utils_random_wide(wide);
        const int32_t after = utils_random(1000), runtime = utils_runtime_draw();
        utils_seed_random(1);
        for (int i = 0; i < lead; ++i) utils_random(2);
        ASSERT_EQ(utils_random_exceeds_wide(n, wide), plain);
        ASSERT_EQ(utils_random(1000), after);
        ASSERT_EQ(utils_runtime_draw(), runtime);
        ++(plain ? exceeded : not_exceeded);
      }
    }
  }
  EXPECT_GT(exceeded, 100);
  EXPECT_GT(not_exceeded, 100);
}

// At the edges of the early answer: at every place of the table the first bound is set one above,
// two above and three above the wide draw that follows, so the first draw may reach the wide one,
// equal it or pass it; the answer and the place the sequence is left at are the two draws'. The
// first draw passes the wide one at some places.
TEST(Random, ADrawComparedWithAWideDrawAtTheEdgeOfTheWideDrawIsTheTwoDrawsCompared) {
  constexpr int32_t WIDE = 65536;
  utils_seed_random(1);
  int passed = 0;
  for (int32_t place = 1; place < RANDOM_TABLE_SIZE - 3; ++place) {
    random_detail::cursor = place;  // the wide draw's entries follow the first draw's
    const int32_t wide = utils_random_wide(WIDE);
    for (const int32_t n : {wide + 1, wide + 2, wide + 3}) {
      if (n > 65535) continue;
      random_detail::cursor = place - 1;
      const int32_t drawn = utils_random(n);
      const bool plain = drawn > utils_random_wide(WIDE);
      random_detail::cursor = place - 1;
      ASSERT_EQ(utils_random_exceeds_wide(n, WIDE), plain) << place << " " << n;
      ASSERT_EQ(random_detail::cursor, place + 2) << place << " " << n;
      passed += plain ? 1 : 0;
    }
  }
  EXPECT_GT(passed, 0);
}

// A draw's remainder is that of the mixer and table entry's sum however the bound reaches it (known
// when compiled, or only when drawn, or in a run), for the sums at both ends of their range: the
// least and largest mixer on the least and largest entries, sums above 2^16 among them.
TEST(Random, ADrawIsTheSumsRemainderForTheLeastAndLargestSums) {
  const int32_t* least = std::min_element(random_table + 1, random_table + RANDOM_TABLE_SIZE);
  const int32_t* largest = std::max_element(random_table + 1, random_table + RANDOM_TABLE_SIZE);
  const int32_t variable_bounds[] = {1, 2, 3, 10, 255, 256, 1000, 40000, 65534, 65535};
  for (const int32_t* entry : {least, largest}) {
    for (const int32_t mixer : {0, 1, 65534, 65535}) {
      const int32_t sum = mixer + *entry;
      SCOPED_TRACE(testing::Message() << "sum " << sum);
      auto at_entry = [&] {
        random_detail::cursor = static_cast<int32_t>(entry - random_table) - 1;
        random_detail::mixer = mixer;
      };
      at_entry();
      EXPECT_EQ(utils_random(7), sum % 7);
      at_entry();
      EXPECT_EQ(utils_random(150), sum % 150);
      at_entry();
      EXPECT_EQ(utils_random(65535), sum % 65535);
      for (volatile int32_t n : variable_bounds) {
        at_entry();
        EXPECT_EQ(utils_random(n), sum % n) << "bound " << n;
        at_entry();
        RANDOM_RUN run;
        ASSERT_TRUE(random_run_begin(1, run));
        EXPECT_EQ(run.draw(n), sum % n) << "bound " << n << " in a run";
      }
    }
  }
  utils_seed_random(1);
}

// A run of draws gives what the draws one by one give and leaves the sequence where they would;
// it does not start where it would reach the table's end, the last entry included.
TEST(Random, ARunOfDrawsIsTheSameAsTheDrawsOneByOne) {
  const int32_t bounds[] = {1, 2, 7, 20, 127, 1000, 65535};
  constexpr int32_t COUNT = 7;
  // Before the table's end, and with the run's last draw on the last entry.
  for (const int32_t lead : {0, RANDOM_TABLE_SIZE - 42 - COUNT}) {
    SCOPED_TRACE(lead);
    utils_seed_random(1);  // cursor 41
    for (int i = 0; i < lead; ++i) utils_random(2);
    std::vector<int32_t> plain;
    for (const int32_t n : bounds) plain.push_back(utils_random(n));
    const int32_t after = utils_random(1000);
    utils_seed_random(1);
    for (int i = 0; i < lead; ++i) utils_random(2);
    RANDOM_RUN run;
    ASSERT_TRUE(random_run_begin(COUNT, run));
    std::vector<int32_t> in_run;
    for (const int32_t n : bounds) in_run.push_back(run.draw(n));
    random_run_end(run);
    EXPECT_EQ(in_run, plain);
    EXPECT_EQ(utils_random(1000), after);
  }
  // One entry further the run would wrap: it does not start and the sequence stays where it was.
  utils_seed_random(1);
  for (int i = 0; i < RANDOM_TABLE_SIZE - 41 - COUNT; ++i) utils_random(2);
  const int32_t cursor = random_detail::cursor;
  RANDOM_RUN run;
  EXPECT_FALSE(random_run_begin(COUNT, run));
  EXPECT_EQ(random_detail::cursor, cursor);
}

// random_draws hands its body the draws one by one would give, whichever way it takes them: from
// the table, one at a time for bounds outside the run's (0 draws nothing, a negative bound mirrors),
// and one at a time where the run would wrap.
TEST(Random, DrawsInARunOrOneByOneAreTheSame) {
  struct CASE {
    int lead;  // draws before the run, from seed 1 (cursor 41)
    std::vector<int32_t> bounds;
    bool fit;
  };
  const CASE cases[] = {
      {0, {1, 20, 127, 65535}, true},
      {0, {1, 2, 101, 255, 254}, true},  // small bounds: a run of either kind
      {0, {20, 0, -6, 100000, 7}, false},
      {RANDOM_TABLE_SIZE - 44, {5, 6, 7, 8}, true},  // the third draw wraps
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.lead);
    const bool small = std::all_of(c.bounds.begin(), c.bounds.end(), [](int32_t n) { return n >= 1 && n <= 255; });
    for (const RUN_BOUNDS bounds : {RUN_BOUNDS::ANY, RUN_BOUNDS::SMALL}) {
      if (bounds == RUN_BOUNDS::SMALL && c.fit && !small) continue;
      SCOPED_TRACE(bounds == RUN_BOUNDS::SMALL ? "small bounds" : "any bounds");
      utils_seed_random(1);
      for (int i = 0; i < c.lead; ++i) utils_random(2);
      std::vector<int32_t> plain;
      for (const int32_t n : c.bounds) plain.push_back(utils_random(n));
      const int32_t after = utils_random(1000);
      utils_seed_random(1);
      for (int i = 0; i < c.lead; ++i) utils_random(2);
      std::vector<int32_t> drawn;
      auto body = [&](auto draw) {
        for (const int32_t n : c.bounds) drawn.push_back(draw(n));
      };
      const auto count = static_cast<int32_t>(c.bounds.size());
      if (bounds == RUN_BOUNDS::SMALL) {
        random_draws<RUN_BOUNDS::SMALL>(count, c.fit, body);
      } else {
        random_draws(count, c.fit, body);
      }
      EXPECT_EQ(drawn, plain);
      EXPECT_EQ(utils_random(1000), after);
    }
  }
}

// The remainder without a division is the remainder for every bound of 1..255 and every dividend
// a draw can give (a mixer of at most 65535 and a table entry of at most 65334, below 2^17), the
// largest ones included.
TEST(Random, ASmallBoundsRemainderIsTheRemainderOfEveryDividendADrawGives) {
  const int32_t largest = 65535 + *std::max_element(random_table, random_table + RANDOM_TABLE_SIZE);
  ASSERT_LT(largest, 1 << 17);
  for (int32_t n = 1; n <= 255; ++n) {
    int32_t wrong = -1;
    for (int32_t x = 0; x < (1 << 17) && wrong < 0; ++x) {
      if (small_remainder(x, n) != x % n) wrong = x;
    }
    ASSERT_EQ(wrong, -1) << "bound " << n;
  }
}

// Four remainders side by side in float lanes, as `remainders` takes them for four bounds (each
// lane its own), are the remainders for every bound of 1..255 and every dividend a draw can give,
// the largest ones included.
template <typename REMAINDERS>
void expect_four_remainders_of_every_dividend(REMAINDERS remainders) {
  const int32_t largest = 65535 + *std::max_element(random_table, random_table + RANDOM_TABLE_SIZE);
  for (int32_t n = 1; n <= 255; n += 4) {
    const RANDOM_FOUR_FLOATS bounds{static_cast<float>(n), static_cast<float>(n + 1), static_cast<float>(n + 2),
                                    static_cast<float>(n + 3)};
    int32_t wrong = -1;
    for (int32_t x = 0; x <= largest && wrong < 0; ++x) {
      const RANDOM_FOUR_FLOATS r = remainders(RANDOM_FOUR_INTS{x, x, x, x}, bounds);
      for (int lane = 0; lane < 4; ++lane)
        if (n + lane <= 255 && r[lane] != static_cast<float>(x % (n + lane))) wrong = x;
    }
    ASSERT_EQ(wrong, -1) << "bounds from " << n;
  }
}

TEST(Random, FourRemaindersSideBySideAreTheRemaindersOfEveryDividendADrawGives) {
  expect_four_remainders_of_every_dividend(
      [](RANDOM_FOUR_INTS sums, RANDOM_FOUR_FLOATS bounds) { return four_remainders(sums, bounds); });
}

// The same remainders when the quotients come from a product with each bound's reciprocal, the
// least float not below 1 / bound: the next float up where 1 / bound rounds down (25, 65535), the
// nearest one where it rounds up (3, 5, 20, 255, 1000), the exact one for a power of two.
TEST(Random, FourRemaindersByReciprocalAreTheRemaindersOfEveryDividendADrawGives) {
  for (const float bound : {3.0f, 5.0f, 20.0f, 25.0f, 64.0f, 255.0f, 1000.0f, 65535.0f}) {
    SCOPED_TRACE(bound);
    const float reciprocal = remainder_reciprocal(bound);
    EXPECT_GE(static_cast<double>(reciprocal) * bound, 1.0);
    const float below = std::nextafter(reciprocal, 0.0f);
    EXPECT_LT(static_cast<double>(below) * bound, 1.0);
  }
  EXPECT_EQ(remainder_reciprocal(64.0f), 1.0f / 64.0f);
  expect_four_remainders_of_every_dividend([](RANDOM_FOUR_INTS sums, RANDOM_FOUR_FLOATS bounds) {
    RANDOM_FOUR_FLOATS reciprocals;
    for (int lane = 0; lane < 4; ++lane) reciprocals[lane] = remainder_reciprocal(bounds[lane]);
    return four_remainders_by_reciprocal(sums, bounds, reciprocals);
  });
}

// A margin of two draws is the first bound's draw less the second's, the first drawn first, for
// narrow, wide, negative and zero bounds; the sequence goes on as after the two draws.
TEST(Random, AMarginOrASumDrawsItsFirstBoundFirst) {
  const int32_t pairs[][2] = {{20, 5}, {5, 20}, {1000, 7}, {100000, 30}, {30, -70000}, {INT32_MAX, 50000}, {0, 10}};
  for (const auto& pair : pairs) {
    for (const int32_t seed : {1, 7, 2001}) {
      SCOPED_TRACE(testing::Message() << pair[0] << " then " << pair[1] << ", seed " << seed);
      utils_seed_random(seed);
      const int32_t first = utils_random(pair[0]);
      const int32_t second = utils_random(pair[1]);
      const int32_t after = utils_random(1000);
      utils_seed_random(seed);
      EXPECT_EQ(utils_random_margin(pair[0], pair[1]), int64_t{first} - second);
      EXPECT_EQ(utils_random(1000), after);
      utils_seed_random(seed);
      EXPECT_EQ(utils_random_sum(pair[0], pair[1]), int64_t{first} + second);
      EXPECT_EQ(utils_random(1000), after);
    }
  }
}

}  // namespace
