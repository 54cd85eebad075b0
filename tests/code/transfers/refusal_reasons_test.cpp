// The reasons a player turns a move down, in words: the club reasons, the one-nation rules of the
// move reasons, the waiting word alone and at most two reasons joined, each a language key.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "code/database/db_world_records.h"
#include "code/transfers/transfer_news.h"
#include "tests/code/contracts/contract_news_fixture.h"

namespace test {
namespace {

class RefusalReasonsTest : public ContractNewsTest {
 protected:
  RefusalReasonsTest() {
    // Clubs 0 and 4 are of nation 0 (continent 0), club 1 of nation 1 (continent 1).
    for (int n = 0; n < 2; ++n) {
      std::snprintf(world_.nation(n).name, sizeof world_.nation(n).name, "Nation %d", n);
      std::snprintf(world_.nation(n).continent->name, sizeof world_.nation(n).continent->name, "Continent %d", n);
    }
  }
  ~RefusalReasonsTest() override {
    for (int c : {0, 4}) world_.club(c).division = nullptr;
  }
  // The words and the count, or "kept" when nothing was written.
  static std::string words(int32_t current, int32_t next, uint32_t bits, double rating, int* count) {
    char out[800] = "kept";
    *count = describe_refusal_reasons(current, next, static_cast<int>(bits), rating, out, sizeof out);
    return out;
  }
};

TEST_F(RefusalReasonsTest, TheReasonWordGivesAtMostTwoReasons) {
  struct Case {
    const char* name;
    int32_t current, next;
    uint32_t bits;
    double rating;
    int count;
    const char* words;
  };
  const Case cases[] = {
      {"0x8 | 0x20: only the first club reason", 0, 1, 0x8 | 0x20, 0, 1,
       "revealed that he would find it very difficult to leave Club A"},
      {"a club reason and the long term", 0, 1, 0x20 | 0x20000000, 0, 2,
       "is not prepared to leave Club A for a rival club and is unsure whether the move would benefit him in the long term"},
      {"the third reason is dropped", 0, 1, 0x400 | 0x80000 | 0x20000000, 0, 2,
       "is currently very happy at Club A and is not prepared to move abroad to play in the reserves"},
      {"0x1 at the news builders' rating 0", 0, 1, 0x1, 0, 0, "kept"},
      {"0x1 at rating 2.75", 0, 1, 0x1, 2.75, 1, "is not yet ready to come to a decision regarding his future"},
      {"0x1 with a club reason", 0, 1, 0x1 | 0x1000, 3, 1, "is currently very happy with his role at Club A"},
      {"bit 31 with others: only the wait", 0, 1, 0x80000000u | 0x8 | 0x20000000, 0, 1,
       "wants to wait until the end of the current season before deciding his future"},
      {"0x80000 | 0x8000 in one nation: first team football", 0, 4, 0x80000 | 0x8000, 0, 1,
       "is not prepared to move unless he is guaranteed first team football"},
      {"0x80000 | 0x8000 abroad: the reserves", 0, 1, 0x80000 | 0x8000, 0, 1,
       "is not prepared to move abroad to play in the reserves"},
      {"the new club's nation", 0, 1, 0x1000000 | 0x2000000, 0, 1, "is unwilling to move to a club in Nation 1"},
      {"in one nation: its continent", 0, 4, 0x1000000 | 0x2000000, 0, 1, "is unwilling to move to a club in Continent 0"},
      {"language abroad only", 0, 4, 0x10000, 0, 0, "kept"},
      {"language abroad", 0, 1, 0x10000 | 0x100000, 0, 2,
       "has only recently joined current club Club A and is concerned about the difference in language and lifestyle"},
      {"no current club: no club reason", -1, 1, 0x8 | 0x1, 3, 1, "is not yet ready to come to a decision regarding his future"},
      {"a new club outside the table is unknown", 0, 999, 0x1000000 | 0x80000, 0, 1,
       "is not prepared to move abroad to play in the reserves"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int count = -1;
    EXPECT_EQ(words(c.current, c.next, c.bits, c.rating, &count), c.words);
    EXPECT_EQ(count, c.count);
  }
}

TEST_F(RefusalReasonsTest, ADropInDivisionNeedsBothDivisionsInOneNation) {
  CLUB_COMP top{}, lower{};
  top.reputation = 8000;
  lower.reputation = 5000;
  top.nation = lower.nation = &world_.nation(0);
  world_.club(0).division = &top;
  world_.club(4).division = &lower;
  int count = 0;
  EXPECT_EQ(words(0, 4, 0x8000, 0, &count),
            "doesn't want to drop down to a lower division without the guarantee of first team football");
  lower.nation = &world_.nation(1);
  EXPECT_EQ(words(0, 4, 0x8000, 0, &count), "is not prepared to move unless he is guaranteed first team football");
  lower.nation = &world_.nation(0);
  lower.reputation = 8000;
  EXPECT_EQ(words(0, 4, 0x8000, 0, &count), "is not prepared to move unless he is guaranteed first team football");
}

}  // namespace
}  // namespace test
