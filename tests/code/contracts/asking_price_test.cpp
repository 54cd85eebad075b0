// The asking price of a contracted player: none for a contract that is not fixed-term or a player
// who decided to leave, held by his age and by a release clause, the rival's reason for the two
// Glasgow clubs, and a listed player's reasons.
#include <gtest/gtest.h>

#include "code/club/finance_manager.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/selection/team_selection.h"
#include "framework/game_entry.h"
#include "tests/code/contracts/contract_world.h"

namespace {

class AskingPriceTest : public test::ContractTest {
 protected:
  AskingPriceTest() {
    money_ = std::make_unique<FINANCE_MANAGER>(nullptr);
    current_finance_manager = money_.get();
    world_.club(0).reputation = 8000;
    world_.club(1).reputation = 7000;
  }
  ~AskingPriceTest() override {
    current_finance_manager = nullptr;
    named_index::GLASGOW_CELTIC = celtic_;
    named_index::GLASGOW_RANGERS = rangers_;
  }
  // A wanted striker of club 0 with three years left.
  STAFF& striker(int p, int age) {
    STAFF& person = world_.make_player(world_.person(p), 160, 7000);
    person.age = static_cast<int16_t>(age);
    person.player->attacker = 20;
    person.player->world_reputation = 7000;
    person.player->potential_ability = 180;
    STAFF_CONTRACT& c = give(p, 0, current_date.subtract_days(400), current_date.add_days(1100));
    c.set_squad_status(1);
    c.playing_time = 80;
    c.satisfaction = 50;
    return person;
  }
  // His value as the asking price starts from it.
  int32_t value_of(const STAFF& person) {
    const CLUB& seller = world_.club(0);
    const PLAYER& p = *person.player;
    const int o = team_selection_perceived_ability(seller.manager, &person, &seller, 1,
                                                   p.potential_ability * 25 + p.current_reputation / 2);
    return contracts().get_player_value(&person, &seller, 0, o, 0);
  }
  int32_t price(STAFF& person, int buyer = 1, uint16_t* reasons = nullptr) {
    return contracts().get_asking_price(&world_.club(0), buyer >= 0 ? &world_.club(buyer) : nullptr, &person, reasons, true,
                                        false);
  }
  std::unique_ptr<FINANCE_MANAGER> money_;
  const int32_t celtic_ = named_index::GLASGOW_CELTIC, rangers_ = named_index::GLASGOW_RANGERS;
};

TEST_F(AskingPriceTest, NoPriceWithoutAFixedTermContract) {
  struct CASE {
    int type;
    bool leaving;
  } cases[] = {{CONTRACT_EXPIRED, false}, {CONTRACT_ROLLING, false}, {CONTRACT_TRIAL, false}, {CONTRACT_FIXED, true}};
  for (const CASE& c : cases) {
    STAFF& player = striker(40, 25);
    STAFF_CONTRACT* k = contracts().get_contract(&player);
    k->set_type(c.type);
    k->leaving = c.leaving ? 1 : 0;
    EXPECT_EQ(price(player), 0) << c.type << (c.leaving ? " leaving" : "");
  }
  STAFF& player = striker(40, 25);
  EXPECT_GT(price(player), 0);
}

TEST_F(AskingPriceTest, AgeHoldsThePriceNearTheValue) {
  struct CASE {
    int age;
    int32_t above_value;
  } cases[] = {{38, 0}, {33, 1750000}, {36, 200000}};
  for (const CASE& c : cases) {
    STAFF& player = striker(41, c.age);
    const int32_t value = value_of(player);
    ASSERT_GT(value, 0);
    EXPECT_LE(price(player), value + c.above_value) << c.age;
  }
}

TEST_F(AskingPriceTest, ReasonsOfARivalAndOfAListedPlayer) {
  named_index::GLASGOW_CELTIC = world_.club(0).id;
  named_index::GLASGOW_RANGERS = world_.club(1).id;
  STAFF& player = striker(42, 26);
  uint16_t reasons = 0x0012;
  EXPECT_GT(price(player, 1, &reasons), 0);
  EXPECT_EQ(reasons & 0x0800, 0x0800) << "selling to the other Glasgow club";
  EXPECT_EQ(reasons & 0x00FF, 0x0012) << "the low byte is left alone";
  reasons = 0;
  price(player, 2, &reasons);
  EXPECT_EQ(reasons & 0x0800, 0);
  // Listed, he keeps only the rival's reason, and without a rival buying his price is held at his
  // stored value.
  contracts().get_contract(&player)->listing |= LISTED_BY_CLUB;
  player.value = 100000;
  reasons = 0;
  price(player, 1, &reasons);
  EXPECT_EQ(reasons & 0xFF00, 0x0800);
  reasons = 0;
  EXPECT_LE(price(player, -1, &reasons), 100000);
  EXPECT_EQ(reasons & 0xFF00, 0);
}

TEST_F(AskingPriceTest, AReleaseClauseCapsThePrice) {
  STAFF& player = striker(43, 24);
  STAFF_CONTRACT* k = contracts().get_contract(&player);
  k->set_clause(CLAUSE_MINIMUM_FEE);
  k->release_fee = 12345;
  ASSERT_TRUE(k->release_fee_applies());
  EXPECT_EQ(price(player), 12345);
  uint16_t reasons = 0;
  EXPECT_EQ(contracts().get_asking_price(&world_.club(0), &world_.club(1), &player, &reasons, true, true), 12345)
      << "whatever the premiums";
}

}  // namespace
