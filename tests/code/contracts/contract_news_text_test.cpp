// The words of a person's answer to a contract offer (news 3000) as the human managers read them:
// the older items' plain forms, the deal's worth and years, the template the reasons choose, the
// reader's own club, the links, and cells that name no record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "code/contracts/news_words.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/news/news_item.h"
#include "framework/comp_text.h"
#include "tests/support/test_env.h"
#include "tests/code/contracts/contract_news_fixture.h"

namespace {

using test::ContractNewsTest;

// Paul One's answer to Alpha Athletic (short name Club B), whose manager is Paul Twentyfive: a
// two-year contract from day 0 of 2000, no money, in the newer format.
NEWS_ITEM answer(int32_t reply, std::initializer_list<std::pair<int, int32_t>> more = {}) {
  NEWS_ITEM item = ContractNewsTest::cells_of(3000, {{4, 1}, {5, reply}, {6, 0}, {7, 2002}, {8, -1}, {10, 2},
                                                    {17, 0}, {18, 270569}, {21, 11}, {24, 0}, {25, 2000}});
  ContractNewsTest::put_person(item, 0, 1);
  ContractNewsTest::put_person(item, 13, 25);
  for (auto [k, v] : more) item.parameters[k] = v;
  return item;
}

TEST_F(ContractNewsTest, TheDealIsWorthItsRoundedValueForItsYearsInWholeYears) {
  const STAFF& reader = human_at(0, 4);
  struct CASE {
    int32_t end_day, end_year, fee;
    const char* reads;  // $1$ the value shown
  };
  // No reason given, not a renewal, R = 2 and staff id 1: a big deal is over 3,000,000 and, with
  // R above id % 3, reads "has agreed to join".
  const CASE cases[] = {
      {0, 2002, 5700000, "Paul One has agreed to join Club B on a 2 year contract worth $1$."},
      {180, 2001, 5000000, "Paul One has agreed to join Club B on a 1 year contract worth $1$."},  // 545 days
      {183, 2001, 5000000, "Paul One has agreed to join Club B on a 2 year contract worth $1$."},  // 548 days
      {0, 2002, 3400000, "Paul One has agreed a contract with Club B.\n\nThe contract will run until"},
  };
  // The last is worth 3,000,000 once rounded: no longer a big deal.
  const int64_t shown[] = {5000000, 5000000, 5000000, 0};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const CASE& c = cases[i];
    const NEWS_ITEM item = answer(2, {{6, c.end_day}, {7, c.end_year}, {19, 2}, {23, c.fee}});
    const std::string body = text(item, reader, 1);
    if (shown[i]) EXPECT_EQ(body, with_money(c.reads, money(shown[i]), "")) << c.fee;
    else EXPECT_EQ(body.rfind(c.reads, 0), 0u) << body;
  }
}

TEST_F(ContractNewsTest, AValueOverAMillionIsRoundedDownToHalfOrWholeMillions) {
  const STAFF& reader = human_at(0, 4);
  // R = 0: a big deal is over 1,000,000; staff id 1 gives "has agreed to sign a lucrative".
  const std::pair<int32_t, int64_t> cases[] = {{3400000, 3000000}, {1700000, 1500000}, {2999999, 2500000},
                                               {3000000, 3000000}, {1000001, 1000000}};
  for (auto [value, shown] : cases) {
    // The value is the fee plus the wage of each whole week: 104 weeks of 10,000 and the rest.
    const NEWS_ITEM item = answer(2, {{19, 0}, {22, 10000}, {23, value - 1040000}});
    const std::string body = text(item, reader, 1);
    if (shown > 1000000)
      EXPECT_EQ(body, with_money("Paul One has agreed to sign a lucrative 2 year contract at Club B worth $1$.",
                                 money(shown), ""))
          << value;
    else
      EXPECT_EQ(body.rfind("Paul One has agreed a contract with Club B.", 0), 0u) << value << ": " << body;
  }
}

TEST_F(ContractNewsTest, AnAcceptedOfferReadsByItsReasonsFlagsAndR) {
  const STAFF& reader = human_at(0, 4);
  struct CASE {
    const char* what;
    std::initializer_list<std::pair<int, int32_t>> cells;
    const char* reads;
  };
  const CASE cases[] = {
      {"older format", {{18, 0}, {12, 0x08}, {20, 1}, {26, 1}},
       "Paul One has signed a new contract with Club B.\n\nThe deal will keep him at the club until "},
      {"older format trial", {{18, 0}, {10, 5}}, "Paul One has accepted the offer of a trial with Club B.\n\nThe trial will end on "},
      {"love, R 2, one year", {{12, 0x08}, {19, 2}, {20, 1}, {7, 2001}},
       "Alpha Athletic have sealed a new deal that will keep a delighted Paul One at the club for a further year."},
      {"love, R 2, two years", {{12, 0x08}, {19, 2}, {20, 1}},
       "Alpha Athletic have sealed a new deal that will keep a delighted Paul One at the club for a further 2 years."},
      {"love, R 2, rebel", {{12, 0x08}, {19, 2}, {20, 1}, {27, 1}, {7, 2001}},
       "Alpha Athletic have sealed a new deal that will keep a delighted Paul One at the club for a further year.\n\n"
       "One's future had been in some doubt after he rejected Alpha Athletic's previous offer."},
      {"love, R 1, small", {{12, 0x08}, {19, 1}, {20, 1}},
       "Alpha Athletic's Paul One has put pen to paper on a new 2 year contract.\n\nHe stated that his love for the club was "
       "the main reason behind him signing the new deal."},
      {"love, R 0, new club", {{12, 0x08}, {19, 0}},
       "Paul One is delighted to have agreed personal terms with Alpha Athletic.\n\nThe contract will expire on "},
      {"love and the manager", {{12, 0x48}},
       "Paul One has signed a new contract with Alpha Athletic.\n\nHe stated his love for the club and revealed his "
       "admiration for manager Paul Twentyfive."},
      {"a young player's belief", {{12, 0x40}, {27, 1}, {22, 5000}},
       "Contract rebel Paul One has finally agreed a 2 year deal with Alpha Athletic.\n\nHe revealed his belief that Paul "
       "Twentyfive will help his career flourish."},
      {"career, the manager, small", {{12, 0x40}, {26, 1}},
       "Paul One has signalled his intention to see out his career at Club B by signing a contract that will expire on "},
      {"career renewal, no reason", {{26, 1}, {20, 1}},
       "Paul One has signalled his intention to see out his career with Club B by signing a contract until "},
      {"renewal, no reason, small", {{20, 1}},
       "Paul One has signed a new contract with Club B.\n\nThe deal will keep him at the club until "},
  };
  world_.person(1).age = 21;
  for (const CASE& c : cases) {
    NEWS_ITEM item = answer(2);
    for (auto [k, v] : c.cells) item.parameters[k] = v;
    const std::string body = text(item, reader, 1);
    EXPECT_EQ(body.substr(0, std::strlen(c.reads)), c.reads) << c.what << ": " << body;
  }
}

TEST_F(ContractNewsTest, ARejectionSpeculatesOnlyToOtherReadersAndGivesHisReasons) {
  const STAFF& own = human_at(0, 1);
  const STAFF& other = human_at(1, 4);
  const NEWS_ITEM soon = answer(1, {{17, 999}, {12, 0x104}});
  EXPECT_EQ(text(soon, other, 1),
            "Paul One has increased speculation about his future by rejecting Alpha Athletic's offer of a new contract.\n\n"
            "He revealed that he is unhappy with his boss Paul Twentyfive and wishes to get away from the club as soon as "
            "possible.");
  EXPECT_EQ(text(soon, own, 1),
            "Paul One has rejected Alpha Athletic's offer of a new contract.\n\nHe revealed that he is unhappy with his boss "
            "Paul Twentyfive and wishes to get away from the club as soon as possible.");
  EXPECT_EQ(text(answer(1, {{17, 1000}}), other, 1),
            "Paul One's future at Alpha Athletic is in doubt after he rejected their latest contract offer.");
  EXPECT_EQ(text(answer(1, {{17, 1000}}), own, 1), "Paul One has rejected Alpha Athletic's offer of a new contract.");
  EXPECT_EQ(text(answer(1, {{10, 5}}), other, 1), "Paul One has rejected the offer of a trial with Club B.");
  EXPECT_EQ(text(answer(3), other, 1),
            "Paul One has rejected Club B's offer of a new contract.\n\nHowever, he is willing to negotiate the terms.");
  // Without a manager stored the reason that names him is not given.
  NEWS_ITEM alone = answer(1, {{12, 0x100}});
  for (int k = 13; k <= 16; ++k) alone.parameters[k] = -1;
  EXPECT_EQ(text(alone, other, 1), "Paul One has rejected Alpha Athletic's offer of a new contract.");
}

TEST_F(ContractNewsTest, TheHeadlineFollowsTheAnswerTheJobAndTheReader) {
  const STAFF& own = human_at(0, 1);
  const STAFF& other = human_at(1, 4);
  struct CASE {
    int32_t reply;
    std::initializer_list<std::pair<int, int32_t>> cells;
    const char* own_reads;
    const char* other_reads;
  };
  const CASE cases[] = {
      {2, {{18, 0}, {20, 1}}, "One accepts contract offer", "One accepts contract offer"},
      {1, {{18, 0}}, "One rejects contract offer", "One rejects contract offer"},
      {2, {{10, 5}}, "One accepts trial offer", "One accepts trial offer"},
      {3, {{10, 5}}, "One rejects trial offer", "One rejects trial offer"},
      {2, {{20, 1}, {19, 1}}, "One signs new 2 year Club B deal", "One signs new 2 year Club B deal"},
      {2, {{20, 1}, {19, 2}}, "Club B tie up One contract", "Club B tie up One contract"},
      {2, {{20, 1}, {19, 0}}, "One signs new Club B deal", "One signs new Club B deal"},
      {2, {{20, 1}, {21, 5}}, "One accepts contract offer", "One accepts Club B offer"},
      {2, {}, "One accepts contract offer", "One accepts Club B offer"},
      {1, {{20, 1}, {27, 1}}, "Contract rebel One turns down latest offer", "Contract rebel One turns down latest offer"},
      {1, {{20, 1}, {19, 1}}, "One rejects new 2 year Club B deal", "One rejects new 2 year Club B deal"},
      {1, {{20, 1}, {19, 2}}, "One snubs new deal", "One snubs new deal"},
      {3, {{20, 1}, {19, 0}}, "One turns down latest Club B deal", "One turns down latest Club B deal"},
      {1, {}, "One rejects contract offer", "One rejects Club B offer"},
  };
  for (const CASE& c : cases) {
    NEWS_ITEM item = answer(c.reply);
    for (auto [k, v] : c.cells) item.parameters[k] = v;
    EXPECT_EQ(text(item, own, 0), c.own_reads);
    EXPECT_EQ(text(item, other, 0), c.other_reads);
  }
  test::take_message_boxes();
  EXPECT_EQ(text(answer(4), other, 0), "");
  EXPECT_EQ(test::take_message_boxes().size(), 1u) << "an answer the item cannot hold is reported";
}

TEST_F(ContractNewsTest, TheAnswerLinksTheClubThePersonAndTheManagerWhileTheirNamesHold) {
  const STAFF& reader = human_at(0, 4);
  COMP_TEXT out;
  text(answer(1), reader, 1, &out);
  EXPECT_TRUE(has_link(out, "Club B"));
  EXPECT_TRUE(has_link(out, "Paul One"));
  EXPECT_TRUE(has_link(out, "One"));
  EXPECT_TRUE(has_link(out, "Paul Twentyfive"));
  EXPECT_FALSE(templates_seen().empty()) << "the words go through the templates the key check sees";
  // The staff record now names somebody else: the stored name stays, without a link.
  const NEWS_ITEM posted = answer(1);
  world_.set_names(world_.person(1), "Peter", "Other", "");
  COMP_TEXT reused;
  EXPECT_EQ(text(posted, reader, 1, &reused), "Paul One has rejected Alpha Athletic's offer of a new contract.");
  EXPECT_FALSE(has_link(reused, "Paul One"));
  EXPECT_TRUE(has_link(reused, "Paul Twentyfive"));
  // A club cell outside the table gives no text.
  EXPECT_EQ(text(answer(1, {{4, 999}}), reader, 1), "");
  EXPECT_EQ(text(answer(2, {{4, -1}}), reader, 0), "");
}

}  // namespace
