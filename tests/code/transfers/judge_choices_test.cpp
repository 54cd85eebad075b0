// A club's kept choices of a judge: every choice kept is recalled as kept, through the growth of
// the table from none to its most slots, until the most it keeps; a choice that does not fit a slot
// is not kept; the same print keeps them, another forgets them.
#include "code/transfers/judge_choices.h"

#include <gtest/gtest.h>

namespace {

// Keys spread as a club's are: the mark, flags and two nations' fields.
uint32_t key_of(int n) {
  return uint32_t{1} << 24 | static_cast<uint32_t>(n % 16) | static_cast<uint32_t>(n / 16 % 1024) << 4 |
         static_cast<uint32_t>(n * 7 % 1024) << 14;
}
JUDGE_CHOICES::CHOICE choice_of(int n) {
  return {static_cast<int8_t>(n % 8), static_cast<int8_t>(n % 5)};
}

// Every choice kept so far is recalled as kept, and the next key is not.
void expect_kept_up_to(const JUDGE_CHOICES& choices, int kept) {
  for (int n = 0; n < kept; ++n) {
    JUDGE_CHOICES::CHOICE c;
    ASSERT_TRUE(choices.recall(key_of(n), &c)) << "key " << n << " of " << kept;
    EXPECT_EQ(c.side, choice_of(n).side) << "key " << n;
    EXPECT_EQ(c.manager_relation, choice_of(n).manager_relation) << "key " << n;
  }
  JUDGE_CHOICES::CHOICE c;
  EXPECT_FALSE(choices.recall(key_of(kept), &c)) << "the key after " << kept;
}

TEST(JudgeChoices, EveryChoiceKeptIsRecalledThroughTheTablesGrowthUpToTheMostKept) {
  JUDGE_CHOICES choices;
  JUDGE_CHOICES::PRINT print = {1, 2, 3};
  choices.hold(print);
  EXPECT_EQ(choices.slots(), 0u) << "nothing taken before a choice is kept";
  expect_kept_up_to(choices, 0);
  const int most = static_cast<int>(JUDGE_CHOICES::MOST_KEPT);
  for (int n = 0; n < most + 10; ++n) {
    choices.keep(key_of(n), choice_of(n));
    // Up to each growth, across it and at the most.
    for (const int grown : {12, 192, 384})
      if (n >= grown - 1 && n <= grown + 1) expect_kept_up_to(choices, n + 1);
    if (n == most - 1) expect_kept_up_to(choices, n + 1);
  }
  EXPECT_EQ(choices.slots(), JUDGE_CHOICES::MOST_SLOTS);
  expect_kept_up_to(choices, most);
  // The same print keeps them all; another forgets them, and the table keeps anew.
  choices.hold(print);
  expect_kept_up_to(choices, most);
  print[JUDGE_CHOICES::PRINT_WORDS - 1] = 9;
  choices.hold(print);
  expect_kept_up_to(choices, 0);
  choices.keep(key_of(0), choice_of(0));
  expect_kept_up_to(choices, 1);
}

TEST(JudgeChoices, AChoiceIsKeptWholeOrNotAtAll) {
  struct CASE {
    int8_t side, manager_relation;
    bool kept;
  };
  const CASE cases[] = {
      {0, 0, true}, {7, 4, true}, {7, 15, true}, {3, 2, true},
      {-1, 4, false},  // no kept side
      {8, 0, false},   // a side beyond a slot's field
      {0, 16, false},  // a tie beyond a slot's field
      {0, -1, false},
  };
  const uint32_t widest = (uint32_t{1} << JUDGE_CHOICES::KEY_BITS) - 1;
  for (const CASE& c : cases) {
    for (const uint32_t key : {key_of(5), widest}) {
      JUDGE_CHOICES choices;
      choices.keep(key, {c.side, c.manager_relation});
      JUDGE_CHOICES::CHOICE got;
      ASSERT_EQ(choices.recall(key, &got), c.kept) << int{c.side} << " " << int{c.manager_relation} << ", key " << key;
      if (!c.kept) continue;
      EXPECT_EQ(got.side, c.side);
      EXPECT_EQ(got.manager_relation, c.manager_relation);
      EXPECT_FALSE(choices.recall(key ^ 1, &got)) << "a key one bit apart";
    }
  }
}

}  // namespace
