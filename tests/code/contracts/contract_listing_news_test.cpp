// A player happy to stay after asking to leave (news 3008) and a player put on the transfer list
// (3050) as the human managers read them: the price the press names, the clubs stored, the words
// by variant, request, standing and reasons, and the headline.
#include <gtest/gtest.h>

#include <string>

#include "code/contracts/manager.h"
#include "code/contracts/news_words.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/position_flags.h"
#include "code/news/news_item.h"
#include "tests/code/contracts/contract_news_fixture.h"

namespace {

using test::ContractNewsTest;

TEST_F(ContractNewsTest, AWithdrawnRequestSaysWhyHeIsHappyNow) {
  const STAFF& reader = human_at(0, 1);
  const struct {
    int32_t had, run;
    const char* reads;
  } cases[] = {
      {0x5, 1,
       "Paul One has announced that he is withdrawing his request to leave Alpha Athletic.\n\nHe no longer wants to move to a "
       "bigger club as he now believes that under your guidance Alpha Athletic can achieve great success."},
      {0x10, 1,
       "Paul One has announced that he is withdrawing his request to leave Alpha Athletic.\n\nHe appreciates being given a run "
       "in the first team and is now happy to stay at the club."},
      {0x10, 0,
       "Paul One has announced that he is withdrawing his request to leave Alpha Athletic.\n\nHe is now happy to stay at the club."},
  };
  for (const auto& c : cases) {
    NEWS_ITEM item = cells_of(3008, {{0, 1}, {6, c.had}, {7, c.run}});
    put_person(item, 2, 1);
    EXPECT_EQ(text(item, reader, 1), c.reads);
    EXPECT_EQ(text(item, reader, 0), "One happy to stay");
  }
}

TEST_F(ContractNewsTest, TheListingPriceIsAShareOfTheAskingPriceRoundedAsAManagerWouldSayIt) {
  const struct {
    int64_t asking;
    int g;
    int64_t price;
  } cases[] = {{1000000, 40, 1000000}, {1000000, 0, 800000}, {6000000, 40, 7000000}, {150000, 20, 150000},
               {10000, 20, 0},        {2000000, 25, 2000000}, {4000000, 40, 4750000}};
  for (const auto& c : cases) EXPECT_EQ(CONTRACT_MANAGER::listing_price(c.asking, c.g), c.price) << c.asking << " " << c.g;
}

TEST_F(ContractNewsTest, TheSameClubTwiceAtTheHeadIsStoredOnceAndTheRequestFlagFollows) {
  CLUB* a = &world_.club(2);
  CLUB* b = &world_.club(3);
  const struct {
    std::vector<CLUB*> clubs;
    int n;
  } cases[] = {{{a, a, b}, 1}, {{a, b, a}, 2}, {{a, b}, 2}, {{}, 0}, {{a, b, b, a}, 2}};
  for (const auto& c : cases) {
    NEWS_ITEM item(3050);
    EXPECT_EQ(contract_news::store_chasing_clubs(item, c.clubs.data(), static_cast<int>(c.clubs.size()), true), c.n);
    EXPECT_EQ(test::copy_of(item.parameters[14]), c.n);
    EXPECT_EQ(test::copy_of(item.parameters[15 + c.n]), 1) << "the own-request flag after the clubs";
  }
}

// Paul One of Alpha Athletic, listed by manager Paul Twentyfive at 2,000,000 as a centre forward.
NEWS_ITEM listing(int32_t variant, bool own_request, std::initializer_list<std::pair<int, int32_t>> more,
                  std::initializer_list<int32_t> clubs = {}) {
  NEWS_ITEM item = ContractNewsTest::cells_of(3050, {{0, 1}, {10, 3}, {11, POSITION_FORWARD | POSITION_CENTRE}, {12, variant}, {13, 2000000}});
  ContractNewsTest::put_person(item, 1, 1);
  ContractNewsTest::put_person(item, 5, 25);
  for (auto [k, v] : more) item.parameters[k] = v;
  item.parameters[14] = static_cast<int32_t>(clubs.size());
  int k = 15;
  for (int32_t c : clubs) item.parameters[k++] = c;
  item.parameters[k] = own_request ? 1 : 0;
  return item;
}

TEST_F(ContractNewsTest, AListingReadsByVariantRequestStandingAndTheClubsChasingHim) {
  const STAFF& reader = human_at(0, 4);
  const std::string cash = money(2000000);
  struct CASE {
    NEWS_ITEM item;
    const char* starts;  // $1$ the price
  };
  const CASE cases[] = {
      {listing(1, false, {}), "Alpha Athletic boss Paul Twentyfive has made his forward Paul One available for transfer at around $1$."},
      {listing(1, true, {{10, 1}}), "Alpha Athletic boss Paul Twentyfive has slapped a $1$ price tag on Paul One after telling the unsettled forward that he could leave the club today."},
      {listing(1, true, {{9, 0x1}}), "Alpha Athletic boss Paul Twentyfive has agreed to let Paul One go on the transfer list at his own request.\n\nTwentyfive is likely to accept offers of around $1$ for the player, who at a press conference gave the reason that he wants to move to a bigger club."},
      {listing(1, true, {{9, 0x40}}), "Alpha Athletic boss Paul Twentyfive has agreed to let Paul One go on the transfer list at his own request.\n\nTwentyfive is likely to accept offers of around $1$ for the unsettled forward."},
      {listing(1, false, {}, {2}), "Alpha Athletic boss Paul Twentyfive has made his forward Paul One available for transfer at around $1$.\n\nThe news will be of interest to Club C, who may well see One as an ideal signing."},
      {listing(1, false, {{9, 1}}, {2, 3}), "Club C are ready to spend around $1$ on Paul One after the Alpha Athletic forward was put on the transfer list by manager Paul Twentyfive today."},
      {listing(0, false, {}), "Alpha Athletic forward Paul One has been made available for transfer by his manager Paul Twentyfive.\n\n"},
      {listing(0, true, {{9, 0x3}}, {2, 3}), "Alpha Athletic forward Paul One has been made available for transfer at his own request after a meeting with manager Paul Twentyfive.\n\nOne said that he wants to move to a bigger club and is unhappy with his current contract.\n\nA projected fee of around $1$ is unlikely to deter the likes of Club C and Club D from leading the race for his signature."},
      {listing(0, false, {{10, 1}}, {2, 3, 5}), "Alpha Athletic forward Paul One has been sensationally put up for sale by boss Paul Twentyfive today.\n\nA projected fee of around $1$ is unlikely to deter Club C, Club D and Club F from leading the race for the player's signature."},
      {listing(0, true, {{9, 0x1 | 0x2 | 0x100 | 0x4000}}), "Alpha Athletic forward Paul One has been made available for transfer at his own request after a meeting with manager Paul Twentyfive.\n\nOne indicated that he is unhappy with his current contract and believes that he should have been given a more important role in the team."},
      {listing(0, true, {{9, 0x1 | 0x2 | 0x100 | 0x4000 | 0x10}}), "Alpha Athletic forward Paul One has been made available for transfer at his own request after a meeting with manager Paul Twentyfive.\n\nOne indicated that moving away from the club would be the best solution for all concerned."},
  };
  for (const CASE& c : cases) {
    const std::string body = text(c.item, reader, 1);
    const std::string starts = with_money(c.starts, cash, "");
    EXPECT_EQ(body.substr(0, starts.size()), starts);
  }
}

TEST_F(ContractNewsTest, AListingsHeadlineTurnsOnTheStaffIdTheVariantAndTheGrievances) {
  const STAFF& reader = human_at(0, 4);
  // Staff id 1: h = (variant + grievances / 5) % 4.
  const struct {
    int32_t variant, grievances;
    bool own;
    const char* reads;
  } cases[] = {
      {0, 0, true, "One on the move"},
      {0, 0, false, "One on the move"},  // staff id 1: under 6 of 20
      {1, 0, false, "One set to leave Alpha Athletic"},
      {1, 5, true, "Twentyfive grants One transfer request"},
      {1, 5, false, "Twentyfive puts One on transfer list"},
      {1, 10, false, "Unhappy One transfer listed"},
      {0, -5, false, "Unhappy One transfer listed"},  // -1 % 4 keeps its sign
  };
  for (const auto& c : cases)
    EXPECT_EQ(text(listing(c.variant, c.own, {{9, c.grievances}}), reader, 0), c.reads) << c.variant << " " << c.grievances;
}

}  // namespace
