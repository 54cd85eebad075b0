// The asking prices a stretch of the clubs' searches keeps: every buyer's is the price asked
// afresh, a plain buyer's answers the next one until a told change, the seller's own searches or
// an untold change of the seller's balance or needs, nothing is kept outside a stretch, and a
// checking stretch ends the run on a stale one or on a stale answer of the needs kept with it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "code/club/finance_manager.h"
#include "code/contracts/manager.h"
#include "code/contracts/shortlist_view.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/staff_runtime.h"
#include "code/transfers/shortlists.h"
#include "framework/game_entry.h"
#include "tests/code/contracts/contract_world.h"
#include "tests/code/transfers/market_world.h"
#include "tests/support/test_env.h"

namespace {

constexpr int SELLER = 0;
constexpr int GLASGOW = 1;   // the seller's Glasgow rival
constexpr int OTHER = 2;     // plain buyers: 2, 6 and 7 (7 well above the seller)
constexpr int LEAGUE = 3;    // in the seller's division
constexpr int RIVAL = 4;     // one of the seller's rivals
constexpr int ABOVE = 7;

SHORTLIST_MANAGER* told_lists = nullptr;  // the lists the contracts' writers tell

class AskingPriceMemoTest : public test::ContractTest {
 protected:
  AskingPriceMemoTest()
      : celtic_(named_index::GLASGOW_CELTIC, world_.club(SELLER).id),
        rangers_(named_index::GLASGOW_RANGERS, world_.club(GLASGOW).id) {
    money_ = std::make_unique<FINANCE_MANAGER>(nullptr);
    current_finance_manager = money_.get();
    for (int c = 0; c < 8; ++c) world_.club(c).reputation = 6000;
    world_.club(SELLER).reputation = 8000;
    world_.club(ABOVE).reputation = 9500;
    league_ = CLUB_COMP{};
    world_.club(SELLER).division = world_.club(LEAGUE).division = &league_;
    world_.club(SELLER).rival_clubs[0] = &world_.club(RIVAL);
    told_lists = &lists_;
    game_services.staff_contract_changed = [](int32_t id) { told_lists->contract_changed(id); };
  }
  ~AskingPriceMemoTest() override {
    game_services.staff_contract_changed = nullptr;
    told_lists = nullptr;
    current_finance_manager = nullptr;
    world_.club(SELLER).division = world_.club(LEAGUE).division = nullptr;
    world_.club(SELLER).rival_clubs[0] = nullptr;
  }
  // A wanted young striker of the seller with three years left.
  STAFF& striker(int p, int age = 26) {
    STAFF& person = world_.make_player(world_.person(p), 160, 7000);
    person.age = static_cast<int16_t>(age);
    person.player->attacker = 20;
    person.player->world_reputation = 7000;
    person.player->potential_ability = 180;
    STAFF_CONTRACT& c = give(p, SELLER, current_date.subtract_days(400), current_date.add_days(1100));
    c.set_squad_status(1);
    c.playing_time = 80;
    c.satisfaction = 50;
    return person;
  }
  STAFF_CONTRACT& contract(const STAFF& person) { return *contracts().get_contract(&person); }
  // The price through the lists, and asked afresh.
  int32_t listed_price(const STAFF& person, int buyer) {
    return lists_.asking_price(&world_.club(SELLER), &world_.club(buyer), &person);
  }
  int32_t fresh_price(const STAFF& person, int buyer) {
    return contracts().get_asking_price(&world_.club(SELLER), &world_.club(buyer), &person, nullptr, true, true);
  }
  // Out of the team he is cheaper; a change nobody tells the lists.
  void drop_unseen(const STAFF& person) { contract(person).playing_time = -50; }

  std::unique_ptr<FINANCE_MANAGER> money_;
  test::ScopedNamedIndex celtic_, rangers_;
  CLUB_COMP league_{};
  SHORTLIST_MANAGER lists_;
};

TEST_F(AskingPriceMemoTest, EveryBuyerGetsThePriceAskedAfresh) {
  struct CASE {
    int age;
    std::vector<int> own_price;  // the buyers whose price is not the plain buyers'
  };
  // A disloyal youngster's premium is cut for a buyer well above the seller.
  const CASE cases[] = {{26, {GLASGOW, LEAGUE, RIVAL}}, {19, {GLASGOW, ABOVE}}};
  for (const CASE& c : cases) {
    STAFF& player = striker(40 + (c.age == 19), c.age);
    player.loyalty = 3;
    player.professionalism = 5;
    const ASKING_PRICE_STRETCH stretch(lists_, nullptr);
    // Twice round the buyers: the first asks keep the prices, the later ones recall them.
    for (int round = 0; round < 2; ++round)
      for (const int buyer : {OTHER, GLASGOW, LEAGUE, RIVAL, 6, ABOVE})
        EXPECT_EQ(listed_price(player, buyer), fresh_price(player, buyer))
            << "age " << c.age << ", round " << round << ", buyer " << buyer;
    for (const int buyer : c.own_price)
      EXPECT_NE(fresh_price(player, buyer), fresh_price(player, OTHER)) << "age " << c.age << ": buyer " << buyer;
  }
}

TEST_F(AskingPriceMemoTest, APlainBuyersPriceAnswersTheNextPlainBuyerUntilAToldChange) {
  STAFF& player = striker(41);
  struct CASE {
    const char* tell;
    void (*told)(SHORTLIST_MANAGER& lists, CONTRACT_MANAGER& contracts, STAFF& person, CLUB& buyer);
  };
  const CASE cases[] = {
      {"his contract's writer", [](SHORTLIST_MANAGER&, CONTRACT_MANAGER& c, STAFF& p, CLUB&) { c.watch(&p); }},
      {"a move", [](SHORTLIST_MANAGER& l, CONTRACT_MANAGER&, STAFF&, CLUB&) { l.person_moved(nullptr); }},
      {"the clubs' reputations",
       [](SHORTLIST_MANAGER& l, CONTRACT_MANAGER&, STAFF& p, CLUB&) { l.club_reputations_changed(p.club, nullptr); }},
      {"a target added", [](SHORTLIST_MANAGER& l, CONTRACT_MANAGER&, STAFF& p, CLUB& b) { l.add_target(&p, &b); }},
  };
  for (const CASE& c : cases) {
    contract(player).playing_time = 80;
    const ASKING_PRICE_STRETCH stretch(lists_, nullptr);
    const int32_t before = listed_price(player, OTHER);
    ASSERT_EQ(before, fresh_price(player, OTHER)) << c.tell;
    drop_unseen(player);
    ASSERT_NE(fresh_price(player, 6), before) << c.tell;
    EXPECT_EQ(listed_price(player, 6), before) << c.tell << ": the next plain buyer gets the kept price";
    EXPECT_EQ(listed_price(player, LEAGUE), fresh_price(player, LEAGUE)) << c.tell << ": a buyer of his division";
    c.told(lists_, contracts(), player, world_.club(5));
    EXPECT_EQ(listed_price(player, 6), fresh_price(player, 6)) << c.tell;
  }
}

TEST_F(AskingPriceMemoTest, AKeptPriceAnswersOnlyWhileTheSellersBalanceAndItsNeedsTargetingHimStay) {
  // A slot's deals move money and needs between their searches, and tell neither. The price asks
  // the lists whether the seller's needs target him, as the market's service does.
  lists_.start_new_game();
  const auto renewal_entry = shortlist_view.has_renewal_entry;
  shortlist_view.has_renewal_entry = [](const CLUB* c, const STAFF* p) { return told_lists->renewal_entry(c, p); };
  CLUB& seller = world_.club(SELLER);
  CLUB_FINANCE& money = *money_->get_club_finance(&seller);
  SHORTLIST_ENTRY& need = lists_.club_entries(&seller)[0];
  struct CASE {
    const char* change;
    int age;
    void (*made)(CLUB_FINANCE& money, SHORTLIST_ENTRY& need, const STAFF& person);
  };
  const CASE cases[] = {
      {"the seller's balance", 26, [](CLUB_FINANCE& m, SHORTLIST_ENTRY&, const STAFF&) { m.balance += 40000000; }},
      {"a need of the seller targets him", 19, [](CLUB_FINANCE&, SHORTLIST_ENTRY& e, const STAFF& p) { e.target = p.id; }},
      {"the need targeting him is met", 19, [](CLUB_FINANCE&, SHORTLIST_ENTRY& e, const STAFF&) { e.target = -1; }},
  };
  for (int i = 0; i < 3; ++i) {
    const CASE& c = cases[i];
    const STAFF& player = striker(30 + i, c.age);
    need.target = i == 2 ? player.id : -1;
    const ASKING_PRICE_STRETCH stretch(lists_, nullptr);
    const int32_t before = listed_price(player, OTHER);
    ASSERT_EQ(before, fresh_price(player, OTHER)) << c.change;
    c.made(money, need, player);
    ASSERT_NE(fresh_price(player, 6), before) << c.change << " moves his price";
    EXPECT_EQ(listed_price(player, 6), fresh_price(player, 6)) << c.change;
  }
  need.target = -1;
  shortlist_view.has_renewal_entry = renewal_entry;
}

TEST_F(AskingPriceMemoTest, TheSellersOwnSearchesAskItsPlayersAfreshAndForgetTheirPrices) {
  const STAFF& player = striker(42);
  const ASKING_PRICE_STRETCH every_club(lists_, nullptr);
  const int32_t kept = listed_price(player, OTHER);
  drop_unseen(player);
  ASSERT_NE(fresh_price(player, OTHER), kept);
  {
    // The seller's searches write its needs, which his price reads.
    const ASKING_PRICE_STRETCH sellers(lists_, &world_.club(SELLER));
    EXPECT_EQ(listed_price(player, OTHER), fresh_price(player, OTHER)) << "while the seller searches";
    contract(player).playing_time = 0;
    EXPECT_EQ(listed_price(player, OTHER), fresh_price(player, OTHER)) << "nothing kept while the seller searches";
  }
  EXPECT_EQ(listed_price(player, OTHER), fresh_price(player, OTHER)) << "after the seller's searches";
}

TEST_F(AskingPriceMemoTest, NothingIsKeptOutsideAStretchAndAnInnerOneShares) {
  STAFF& player = striker(43);
  listed_price(player, OTHER);
  drop_unseen(player);
  EXPECT_EQ(listed_price(player, OTHER), fresh_price(player, OTHER)) << "no stretch";
  {
    const ASKING_PRICE_STRETCH outer(lists_, nullptr);
    const int32_t kept = listed_price(player, OTHER);
    {
      const ASKING_PRICE_STRETCH inner(lists_, &world_.club(OTHER));
      contract(player).playing_time = 80;
      EXPECT_EQ(listed_price(player, 6), kept) << "an inner stretch shares the outer one's prices";
    }
    EXPECT_EQ(listed_price(player, 6), kept) << "the inner stretch's end forgets nothing";
  }
  EXPECT_EQ(listed_price(player, 6), fresh_price(player, 6)) << "the outer stretch's end forgets them";
}

TEST_F(AskingPriceMemoTest, ACheckingStretchEndsTheRunOnAKeptPriceThatNoLongerHolds) {
  const STAFF& player = striker(40);
  test::ScopedEnv check("KZ_CHECK_ASKING_PRICES", "1");
  const ASKING_PRICE_STRETCH stretch(lists_, nullptr);
  ASSERT_EQ(listed_price(player, OTHER), fresh_price(player, OTHER));
  drop_unseen(player);
  EXPECT_DEATH(listed_price(player, 6), "kept [0-9]+, asked afresh");
}

TEST_F(AskingPriceMemoTest, ACheckingStretchEndsTheRunWhenThePriceItselfMovesTheSellersNeeds) {
  // The kept price is kept with the answer the price's own ask of the needs gave: a price that
  // wrote them would leave that answer stale.
  lists_.start_new_game();
  const STAFF& player = striker(40);
  const auto renewal_entry = shortlist_view.has_renewal_entry;
  shortlist_view.has_renewal_entry = [](const CLUB* c, const STAFF* p) {
    const bool answer = told_lists->renewal_entry(c, p);
    told_lists->club_entries(c)[0].target = p->id;
    return answer;
  };
  test::ScopedEnv check("KZ_CHECK_ASKING_PRICES", "1");
  {
    const ASKING_PRICE_STRETCH stretch(lists_, nullptr);
    EXPECT_DEATH(listed_price(player, OTHER), "needs target person [0-9]+ changed within his asking price");
  }
  lists_.club_entries(&world_.club(SELLER))[0].target = -1;
  shortlist_view.has_renewal_entry = renewal_entry;
}

}  // namespace
