// Contract offers and answers: the renewal factors of a computer club on the marks of a running
// contract, the decision dates and their reminders, the person's choice, the wage demands a
// player makes prohibitive, the score of a contract and the match bonuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "code/club/finance_manager.h"
#include "code/comp/fixture.h"
#include "code/contracts/module.h"
#include "code/game/loop.h"
#include "code/game/saved_entry.h"
#include "code/contracts/shortlist_view.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/staff_runtime.h"
#include "code/match_stats/match_record.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/contracts/contract_world.h"
#include "tests/support/test_env.h"

namespace {

class ContractOfferTest : public test::ContractTest {
 protected:
  ContractOfferTest() {
    money_ = std::make_unique<FINANCE_MANAGER>(nullptr);
    current_finance_manager = money_.get();
  }
  ~ContractOfferTest() override {
    current_finance_manager = nullptr;
    shortlist_view_reset();
    market_services_reset();
  }
  // A young key player of club 0 (reputation 3,000) whose contract ends `days` from today.
  STAFF& key_player(int p, int days) {
    STAFF& person = world_.make_player(world_.person(p), 100, 3000);
    person.age = 24;
    person.birth_date = current_date.subtract_days(24 * 365 + 100);
    person.player->world_reputation = 2000;
    person.player->attacker = 20;
    STAFF_CONTRACT& c = give(p, 0, current_date.subtract_days(400), current_date.add_days(static_cast<int16_t>(days)));
    c.set_squad_status(1);
    c.wage = 100;
    world_.club(0).reputation = 4000;
    // The club pays well enough that its limit never cuts these offers.
    CLUB_FINANCE* record = money_->get_club_finance(&world_.club(0));
    record->highest_wage = record->wage_ceiling = 50000;
    return person;
  }
  std::unique_ptr<FINANCE_MANAGER> money_;
};

TEST_F(ContractOfferTest, AComputerClubRenewsItsKeyPlayerOnTheMarksWithRisingFactors) {
  shortlist_view.has_renewal_entry = [](const CLUB*, const STAFF*) { return true; };
  struct CASE {
    int days;
    double factor;
  } cases[] = {{182, 1.1}, {152, 1.2}, {121, 1.2}, {91, 1.3}, {60, 1.4}, {30, 1.4}};
  const DATE today = current_date;
  for (const CASE& c : cases) {
    current_date = today;
    STAFF& player = key_player(30, c.days);
    STAFF_CONTRACT plain = STAFF_CONTRACT::empty();
    ASSERT_EQ(contracts().offer_contract(&player, nullptr, &plain, -1, 1.0, 2), 1) << c.days;
    evening(today);
    const CONTRACT_OFFER_RECORD* offer = contracts().find_contract_offer(player.id, 0);
    ASSERT_NE(offer, nullptr) << c.days;
    EXPECT_EQ(int32_t{offer->terms.wage}, static_cast<int32_t>(plain.wage * c.factor)) << c.days;
    contracts().remove_person_offers(&player);
  }
  // Off the marks nothing is offered.
  current_date = today;
  STAFF& player = key_player(31, 100);
  evening(today);
  EXPECT_EQ(contracts().find_contract_offer(player.id, 0), nullptr);
}

TEST_F(ContractOfferTest, AHumanRunClubsPlayerIsNeverRenewedHere) {
  STAFF& player = key_player(32, 60);
  world_.club(0).manager = &world_.human_manager(0);
  EXPECT_EQ(contracts().offer_contract(&player, nullptr, nullptr, -1, 1.4, 2), 0);
  evening(current_date);
  EXPECT_EQ(contracts().find_contract_offer(player.id, 0), nullptr);
  world_.club(0).manager = nullptr;
}

TEST_F(ContractOfferTest, WithoutAFinanceRecordTheClubOffersNothing) {
  STAFF& player = key_player(33, 60);
  current_finance_manager = nullptr;
  EXPECT_EQ(contracts().offer_contract(&player, nullptr, nullptr, -1, 1.0, 2), 0);
}

TEST_F(ContractOfferTest, AnEveningOfferIsAnsweredInTheMorningAtTheEarliest) {
  STAFF& player = key_player(34, 100);
  time_of_day = 2;
  // An answer already due this morning, appended since the list was sorted behind a later entry,
  // moves on to the slot after the offer.
  ASSERT_TRUE(contracts().add_decision_date(&world_.person(3), current_date.add_days(30), 0, 3));
  ASSERT_TRUE(contracts().add_decision_date(&player, current_date, 0, 3));
  contracts().decision_dates_unsorted = 1;
  contracts().schedule_offer_decision(&player, -1);
  const DECISION_DATE& d = contracts().decision_dates.back();
  EXPECT_EQ(DATE(d.date), current_date.add_days(1));
  EXPECT_EQ(d.slot, 0);
  EXPECT_EQ(std::count_if(contracts().decision_dates.begin(), contracts().decision_dates.end(),
                          [&](const DECISION_DATE& e) { return e.person == player.id && e.kind == 3; }),
            1);
}

TEST_F(ContractOfferTest, ASatisfiedPlayerGetsRemindersAheadOfHisContractsEnd) {
  struct CASE {
    int satisfaction;
    std::vector<int> reminders;  // days ahead of the date
  } cases[] = {{60, {72, 40}}, {-30, {}}, {0, {25}}};
  const DATE date = current_date.add_days(200);
  for (const CASE& c : cases) {
    STAFF& player = key_player(35, 300);
    contracts().get_contract(&player)->satisfaction = static_cast<int8_t>(c.satisfaction);
    contracts().decision_dates.clear();
    ASSERT_TRUE(contracts().add_decision_date(&player, date, 1, 1));
    std::vector<int> found;
    for (const DECISION_DATE& d : contracts().decision_dates) {
      if (d.kind == 2) {
        found.push_back(date.days_since(d.date));
        EXPECT_EQ(d.slot, 1) << "a reminder takes the slot of its decision";
      }
    }
    EXPECT_EQ(found, c.reminders) << c.satisfaction;
  }
}

TEST_F(ContractOfferTest, APlayerAcceptsHisClubsRenewalAndKeepsOneMainContract) {
  STAFF& player = key_player(36, 150);
  ASSERT_EQ(contracts().offer_contract(&player, nullptr, nullptr, -1, 1.2, 2), 1);
  ASSERT_TRUE(contracts().has_contract_offer(&player));
  const CONTRACT_OFFER_RECORD offer = *contracts().find_contract_offer(player.id, 0);
  const int32_t before = db_staff_runtime[player.id].main_contract;
  contracts().decide_contract_offers(&player);
  EXPECT_FALSE(contracts().has_contract_offer(&player));
  const STAFF_CONTRACT* now = contracts().get_contract(&player);
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(int32_t{db_staff_runtime[player.id].main_contract}, before) << "the renewal takes the old slot";
  EXPECT_EQ(int32_t{now->wage}, int32_t{offer.terms.wage});
  EXPECT_EQ(now->end_date, offer.terms.end_date);
  EXPECT_TRUE(std::any_of(told_.begin(), told_.end(), [](const MARKET_EVENT& e) { return e.kind == MARKET_CONTRACT_SIGNED; }));
}

// However many offers he holds, a person has an offer until the last of them goes.
TEST_F(ContractOfferTest, APersonHasAnOfferUntilHisLastOneGoesHoweverMany) {
  STAFF& player = key_player(38, 150);
  STAFF_CONTRACT terms = *contracts().get_contract(&player);
  constexpr int32_t OFFERS = 300;
  for (int32_t deal = 0; deal < OFFERS; ++deal) {
    terms.club_id = 1000 + deal;
    ASSERT_NE(contracts().set_contract_offer(terms, deal, deal, JOB_PLAYER, 0, 0), nullptr);
  }
  for (int32_t deal = 0; deal + 1 < OFFERS; ++deal) contracts().remove_transfer_contract_offer(&player, deal);
  ASSERT_EQ(contracts().contract_offers.size(), 1u);
  EXPECT_TRUE(contracts().has_contract_offer(&player)) << "one offer is left";
  contracts().remove_transfer_contract_offer(&player, OFFERS - 1);
  EXPECT_FALSE(contracts().has_contract_offer(&player));
}

TEST_F(ContractOfferTest, AnotherClubsDirectOfferIsDroppedUnanswered) {
  STAFF& player = key_player(37, 150);
  STAFF_CONTRACT terms = *contracts().get_contract(&player);
  terms.club_id = 1;
  contracts().set_contract_offer(terms, -1, -1, JOB_PLAYER, 0, 0);
  contracts().decide_contract_offers(&player);
  EXPECT_FALSE(contracts().has_contract_offer(&player));
  EXPECT_EQ(contracts().get_contract(&player)->club_id, 0);
  EXPECT_TRUE(std::none_of(told_.begin(), told_.end(), [](const MARKET_EVENT& e) {
    return e.kind == MARKET_CONTRACT_SIGNED || e.kind == MARKET_CONTRACT_REFUSED;
  }));
}

TEST_F(ContractOfferTest, OldPlayersAndGoalkeepersAskTooMuch) {
  struct CASE {
    int age;
    bool keeper;
    int32_t wage;  // the demand before the prohibitive rules
    bool prohibitive;
  } cases[] = {{36, false, 35001, true}, {36, false, 35000, false}, {32, false, 75001, true},
               {32, false, 75000, false}, {28, true, 105001, true},  {28, true, 105000, false}};
  world_.club(0).reputation = 9000;
  for (const CASE& c : cases) {
    STAFF& player = world_.make_player(world_.person(38), 150, 9000);
    player.age = static_cast<int16_t>(c.age);
    player.player->world_reputation = 9000;
    player.player->goalkeeper = c.keeper ? 20 : 1;
    player.player->attacker = c.keeper ? 1 : 20;
    STAFF_CONTRACT& contract = give(38, 0, current_date.subtract_days(400), current_date.add_days(20));
    contract.set_squad_status(1);
    // A present wage above the demand holds it there (his own club pays him as much again).
    contract.wage = c.wage;
    STAFF_CONTRACT wanted = contract;
    wanted.set_to_desired_contract(&player, &world_.club(0), -1, 1, JOB_PLAYER, nullptr, nullptr);
    if (c.prohibitive) EXPECT_EQ(int32_t{wanted.wage}, 250000) << c.age << (c.keeper ? " keeper" : "");
    else EXPECT_LT(int32_t{wanted.wage}, 250000) << c.age << (c.keeper ? " keeper" : "");
  }
}

TEST_F(ContractOfferTest, TheScoreOfAContract) {
  STAFF& keeper = world_.make_player(world_.person(39), 100, 1000);
  keeper.age = 33;  // the keepers' preferred age: the length counts for nothing
  keeper.player->goalkeeper = 20;
  keeper.player->attacker = keeper.player->midfielder = keeper.player->defender = 1;
  STAFF_CONTRACT c = STAFF_CONTRACT::empty();
  c.staff_id = keeper.id;
  c.club_id = 0;
  c.wage = 2000;
  c.clean_sheet_bonus = 1000;
  c.goal_bonus = c.assist_bonus = -1;
  c.start_date = current_date;
  c.end_date = current_date.add_days(400);
  STAFF_CONTRACT desired = c;
  EXPECT_EQ(c.score(&keeper, &desired), 2800);
  c.end_date = current_date.add_days(6);
  EXPECT_EQ(c.score(&keeper, &desired), 0) << "a contract ending within six days";
}

// A played league match of club 0 at home to club 1 with the keeper in goal.
struct PLAYED {
  FIXTURE fixture;
  MATCH_RECORD record{};
};

PLAYED played_match(test::SmallWorld& world, int keeper, int32_t comp_id) {
  PLAYED m;
  m.fixture.home = &world.club(0);
  m.fixture.away = &world.club(1);
  m.fixture.home_id = 0;
  m.fixture.away_id = 1;
  m.fixture.comp_id = comp_id;
  m.fixture.home_goals = 1;
  m.fixture.away_goals = 0;
  for (auto& team : m.record.teams)
    for (MATCH_RECORD_PLAYER& e : team.players) e.staff_id = e.player_id = -1;
  MATCH_RECORD_PLAYER& e = m.record.teams[0].players[0];
  e.staff_id = keeper;
  e.player_id = keeper;
  e.formation_slot = 0;
  e.substituted_minute = MATCH_RECORD_NO_MINUTE;
  e.came_on_minute = MATCH_RECORD_NO_MINUTE;
  e.goals_conceded = 0;
  e.assists = 0;
  m.record.teams[0].positions[0] = 0x01;
  return m;
}

TEST_F(ContractOfferTest, AKeepersCleanSheetIsPaidOnceAndAFriendlyPaysNothing) {
  STAFF& keeper = key_player(40, 300);
  keeper.player->goalkeeper = 20;
  STAFF_CONTRACT* c = contracts().get_contract(&keeper);
  c->clean_sheet_bonus = 500;
  c->goal_bonus = c->assist_bonus = -1;
  static int64_t paid;
  static int payments;
  paid = 0;
  payments = 0;
  market_services.pay_bonus = [](CLUB*, int32_t amount) {
    paid += amount;
    ++payments;
  };
  PLAYED m = played_match(world_, keeper.id, -1);
  contracts().pay_match_bonuses(&m.fixture, &m.record);
  EXPECT_EQ(paid, 500);
  EXPECT_EQ(payments, 1);
  EXPECT_GT(contracts().get_contract(&keeper)->run_in_team, 0);
  // A friendly pays nothing, but he still played.
  paid = 0;
  const int runs = contracts().get_contract(&keeper)->run_in_team;
  const int standing = contracts().get_contract(&keeper)->playing_time;
  const int32_t friendly_index = named_index::FRIENDLY;
  CLUB_COMP friendly_comp{};
  friendly_comp.id = 77;
  named_index::FRIENDLY = 77;
  PLAYED friendly = played_match(world_, keeper.id, -1);
  friendly.fixture.comp = &friendly_comp;
  contracts().pay_match_bonuses(&friendly.fixture, &friendly.record);
  named_index::FRIENDLY = friendly_index;
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(contracts().get_contract(&keeper)->run_in_team, runs) << "a friendly leaves the runs alone";
  EXPECT_EQ(int{contracts().get_contract(&keeper)->playing_time}, std::min(standing + 10, 50)) << "but not the standing";
}

}  // namespace

namespace {

TEST_F(ContractOfferTest, AnOfferMadeForADealTheMarketDoesNotHoldRefusesTheLoad) {
  STAFF& player = key_player(45, 300);
  STAFF_CONTRACT terms = *contracts().get_contract(&player);
  contracts().set_contract_offer(terms, -1, -1, JOB_PLAYER, 0, 0);
  EXPECT_TRUE(contracts().offers_name_market_offers());
  terms.club_id = 2;
  contracts().set_contract_offer(terms, 7, 12, JOB_PLAYER, 0, 0);
  test::take_message_boxes();
  EXPECT_FALSE(contracts().offers_name_market_offers()) << "no market holds offer 7";
  EXPECT_FALSE(test::take_message_boxes().empty());
  // The saved entry reads back whole, and the person's offers are known again.
  const std::vector<uint8_t> bytes = contracts().save_bytes();
  CONTRACT_MANAGER loaded;
  ASSERT_TRUE(loaded.load_from_bytes(bytes.data(), bytes.size()));
  EXPECT_TRUE(loaded.has_contract_offer(&player));
  EXPECT_EQ(loaded.contract_offers.size(), 2u);
}

}  // namespace

namespace {

// An older player is offered a year at most; under the new transfer system nobody more than five.
TEST_F(ContractOfferTest, TheLengthOfAnOfferFollowsAgeAndTheTransferSystem) {
  struct CASE {
    int age;
    bool new_system;
    int most_years;  // the offer's end year at most this many years on
  } cases[] = {{35, false, 1}, {33, false, 2}, {24, true, 5}};
  int offered = 0;
  for (const CASE& c : cases) {
    STAFF& player = key_player(46, 150);
    player.age = static_cast<int16_t>(c.age);
    player.birth_date = current_date.subtract_days(static_cast<int16_t>(c.age * 365 + 30));
    player.professionalism = 15;
    player.player->stamina = player.player->natural_fitness = 15;
    transfer_system_change_in_force = c.new_system ? 1 : 0;
    STAFF_CONTRACT terms = STAFF_CONTRACT::empty();
    const int made = contracts().offer_contract(&player, nullptr, &terms, -1, 1.0, 2);
    transfer_system_change_in_force = 0;
    if (!made) continue;  // an offer the club cannot make says nothing of its length
    ++offered;
    EXPECT_LE(test::copy_of(terms.end_date.year), current_date.year + c.most_years) << c.age;
    EXPECT_FALSE(contracts().has_contract_offer(&player)) << "terms asked for are not stored";
  }
  EXPECT_EQ(offered, 3);
}

}  // namespace

namespace {

// A first-team player of a computer club left out of eight matches in a row goes to the reserves.
TEST_F(ContractOfferTest, EightMatchesLeftOutSendAPlayerToTheReserves) {
  STAFF& keeper = key_player(28, 300);
  keeper.player->goalkeeper = 20;
  STAFF& bench = key_player(29, 300);
  staff_set_flags(&bench, SQUAD_FIRST_TEAM);
  ASSERT_EQ(contracts().linked_squad_position(&bench, &world_.club(0)), 2);
  contracts().get_contract(&bench)->run_out_of_team = 6;
  PLAYED m = played_match(world_, keeper.id, -1);
  contracts().pay_match_bonuses(&m.fixture, &m.record);
  EXPECT_EQ(contracts().get_contract(&bench)->run_out_of_team, 7);
  EXPECT_EQ(contracts().linked_squad_position(&bench, &world_.club(0)), 2) << "seven matches out";
  contracts().pay_match_bonuses(&m.fixture, &m.record);
  EXPECT_EQ(contracts().get_contract(&bench)->run_out_of_team, 8);
  EXPECT_EQ(contracts().linked_squad_position(&bench, &world_.club(0)), 1) << "the eighth sends him down";
}

// A squad member left out of the match: fit and without a loan, his run out of the team grows and
// his satisfaction falls; injured or on loan, the match passes him by (table).
TEST_F(ContractOfferTest, ALeftOutPlayerIsCountedOutOnlyFitAndWithoutALoan) {
  enum { FIT, INJURED, ON_LOAN };
  static int32_t injured_id;
  const auto kept_injury = game_services.injury_state;
  game_services.injury_state = [](const STAFF* p) { return p->id == injured_id ? 1 : 0; };
  STAFF& keeper = key_player(28, 300);
  keeper.player->goalkeeper = 20;
  for (const int state : {FIT, INJURED, ON_LOAN}) {
    STAFF& left_out = key_player(30 + state, 300);
    injured_id = state == INJURED ? left_out.id : -1;
    if (state == ON_LOAN) {
      STAFF_CONTRACT loan = STAFF_CONTRACT::empty();
      ASSERT_TRUE(loan.make_loan(&left_out, &world_.club(1), current_date.add_days(90), 50, 0, 0));
      ASSERT_TRUE(contracts().start_loan(loan));
    }
    STAFF_CONTRACT* c = contracts().get_contract(&left_out);
    c->satisfaction = 20;
    PLAYED m = played_match(world_, keeper.id, -1);
    contracts().pay_match_bonuses(&m.fixture, &m.record);
    EXPECT_EQ(int{c->run_out_of_team}, state == FIT ? 1 : 0) << state;
    EXPECT_EQ(int{c->satisfaction} < 20, state == FIT) << state;
  }
  game_services.injury_state = kept_injury;
}

// Of a squad of twelve, the six who played (every other one, in the record's places in no squad
// order) run on in the team and the six left out run out of it: none taken for the other.
TEST_F(ContractOfferTest, EachSquadMemberIsCountedAsPlayedOrAsLeftOutByTheRecord) {
  constexpr int FIRST = 30, SQUAD = 12;
  STAFF* squad[SQUAD];
  for (int k = 0; k < SQUAD; ++k) squad[k] = &key_player(FIRST + k, 300);
  PLAYED m = played_match(world_, squad[0]->id, -1);
  for (int k = 2; k < SQUAD; k += 2) {
    MATCH_RECORD_PLAYER& e = m.record.teams[0].players[(SQUAD - k) / 2];
    e = m.record.teams[0].players[0];
    e.staff_id = e.player_id = squad[k]->id;
    e.formation_slot = static_cast<int8_t>((SQUAD - k) / 2);
  }
  contracts().pay_match_bonuses(&m.fixture, &m.record);
  for (int k = 0; k < SQUAD; ++k) {
    const STAFF_CONTRACT* c = contracts().get_contract(squad[k]);
    const bool played = k % 2 == 0;
    EXPECT_EQ(int{c->run_in_team}, played ? 1 : 0) << k;
    EXPECT_EQ(int{c->run_out_of_team}, played ? 0 : 1) << k;
  }
}

}  // namespace

namespace {

// A market of the test's own beside the contracts, with the offers each case stores in it.
class MarketOfferTest : public ContractOfferTest {
 protected:
  MarketOfferTest() { current_transfer_manager = &market_; }
  ~MarketOfferTest() override { current_transfer_manager = nullptr; }
  enum MARKET_CASE { NO_OFFER, BID_FOR_HIM, BID_AT_CONTRACT_STAGE, CARRIED_IN_EXCHANGE };
  // Club 1's bid for the person (or, carrying him in exchange, for person 5), stored.
  void store(MARKET_CASE kind, const STAFF& person) {
    if (kind == NO_OFFER) return;
    TRANSFER_OFFER offer;
    const STAFF& bid_for = kind == CARRIED_IN_EXCHANGE ? world_.make_player(world_.person(5), 100, 3000) : person;
    ASSERT_TRUE(offer.init_plain_offer(&bid_for, &world_.club(1), 100000));
    if (kind == CARRIED_IN_EXCHANGE) offer.exchange_players.push_back({person.id, 0, 0, 0});
    const int32_t slot = market_.add_transfer_offer(offer, nullptr);
    ASSERT_GE(slot, 0);
    if (kind == BID_AT_CONTRACT_STAGE) market_.get_offer_slot(slot)->state = OFFER_PERSON_CONTRACT;
  }
  // In check mode his answer to his contract offers waits for a bid one difference was reported for.
  void expect_one_report_and_his_answer_waiting(STAFF& player) {
    contracts().check_index = true;
    test::take_message_boxes();
    contracts().decide_contract_offers(&player);
    EXPECT_TRUE(contracts().has_contract_offer(&player));
    EXPECT_EQ(contracts().index_mismatches, 1);
    EXPECT_FALSE(test::take_message_boxes().empty());
  }
  // Person p, the playing manager of club `club` on a rolling contract ended 40 days ago, leaving.
  STAFF& leaving_playing_manager(int p, int club) {
    STAFF& person = world_.make_player(world_.person(p), 100, 3000);
    STAFF_CONTRACT& contract =
        give(person.id, club, current_date.subtract_days(800), current_date.subtract_days(40), JOB_PLAYER_MANAGER);
    contract.set_type(CONTRACT_ROLLING);
    contract.leaving = 1;
    return person;
  }
  TRANSFER_MANAGER market_;
};

// His answer to his club's renewal waits two days while a bid for him is still before its
// contract stage; a bid at that stage, or one carrying him in exchange, leaves him to answer.
TEST_F(MarketOfferTest, AnAnswerWaitsOnlyForABidForHimBeforeItsContractStage) {
  const struct CASE {
    MARKET_CASE market;
    bool waits;
  } cases[] = {{NO_OFFER, false}, {BID_FOR_HIM, true}, {BID_AT_CONTRACT_STAGE, false}, {CARRIED_IN_EXCHANGE, false}};
  int p = 20;
  for (const CASE& c : cases) {
    STAFF& player = key_player(p++, 150);
    ASSERT_EQ(contracts().offer_contract(&player, nullptr, nullptr, -1, 1.2, 2), 1);
    store(c.market, player);
    const size_t dates = contracts().decision_dates.size();
    contracts().decide_contract_offers(&player);
    EXPECT_EQ(contracts().has_contract_offer(&player), c.waits) << c.market;
    EXPECT_EQ(contracts().decision_dates.size(), dates + (c.waits ? 1 : 0)) << c.market;
  }
}

// His answer waits for a bid the market holds now: not for one deleted, for one read back with the
// market, and for a bid the same club makes again in the same slot.
TEST_F(MarketOfferTest, AnAnswerWaitsOnlyForABidTheMarketStillHolds) {
  enum CHANGE { DELETED, READ_BACK, BID_AGAIN };
  const struct CASE {
    CHANGE change;
    bool waits;
  } cases[] = {{DELETED, false}, {READ_BACK, true}, {BID_AGAIN, true}};
  int p = 20;
  for (const CASE& c : cases) {
    STAFF& player = key_player(p++, 150);
    ASSERT_EQ(contracts().offer_contract(&player, nullptr, nullptr, -1, 1.2, 2), 1);
    store(BID_FOR_HIM, player);
    TRANSFER_MANAGER read_back;
    if (c.change == DELETED) {
      for (int32_t slot = 0; slot < market_.offers_size(); ++slot)
        if (TRANSFER_OFFER* bid = market_.get_offer_slot(slot); bid && bid->person_id == player.id) market_.delete_offer(bid);
    } else if (c.change == READ_BACK) {
      ENTRY_OUT out;
      ASSERT_TRUE(market_.write_entry(out));
      ASSERT_TRUE(read_back.read_entry(out.bytes.data(), out.bytes.size()));
      current_transfer_manager = &read_back;
    } else {
      store(BID_FOR_HIM, player);
    }
    contracts().decide_contract_offers(&player);
    EXPECT_EQ(contracts().has_contract_offer(&player), c.waits) << c.change;
    current_transfer_manager = &market_;
  }
}

// The check mode walks every offer for a person beside his own: a bid written over to name him
// is one his own miss, and is reported, and his answer waits for it all the same.
TEST_F(MarketOfferTest, TheCheckModeFindsABidHisOwnOffersMiss) {
  STAFF& bid_for = key_player(20, 150);
  STAFF& player = key_player(21, 150);
  ASSERT_EQ(contracts().offer_contract(&player, nullptr, nullptr, -1, 1.2, 2), 1);
  store(BID_FOR_HIM, bid_for);
  for (int32_t slot = 0; slot < market_.offers_size(); ++slot)
    if (TRANSFER_OFFER* bid = market_.get_offer_slot(slot)) bid->person_id = player.id;
  store(CARRIED_IN_EXCHANGE, player);  // the market names him: only his own offers miss the bid
  expect_one_report_and_his_answer_waiting(player);
}

// The check mode walks the offers for a person the market names in none: a bid written over to
// name him is one the market's chains and counts miss, and is reported, and the playing manager
// long out of contract stays for it all the same.
TEST_F(MarketOfferTest, TheCheckModeFindsABidTheCountsMiss) {
  STAFF& bid_for = key_player(20, 150);
  STAFF& person = leaving_playing_manager(24, 2);
  store(BID_FOR_HIM, bid_for);
  for (int32_t slot = 0; slot < market_.offers_size(); ++slot)
    if (TRANSFER_OFFER* bid = market_.get_offer_slot(slot)) bid->person_id = person.id;
  contracts().check_index = true;
  test::take_message_boxes();
  evening(current_date);
  EXPECT_EQ(person.club_job, JOB_PLAYER_MANAGER);
  EXPECT_EQ(contracts().index_mismatches, 1);
  EXPECT_FALSE(test::take_message_boxes().empty());
}

// A playing manager long out of contract who is leaving keeps only his post, unless a bid names
// him, for himself or in exchange for another.
TEST_F(MarketOfferTest, APlayingManagerLongOutOfContractStaysWhileABidNamesHim) {
  const struct CASE {
    MARKET_CASE market;
    int job;
  } cases[] = {{NO_OFFER, JOB_MANAGER}, {BID_FOR_HIM, JOB_PLAYER_MANAGER}, {CARRIED_IN_EXCHANGE, JOB_PLAYER_MANAGER}};
  int p = 24, club = 2;  // a club of his own each, which he manages
  for (const CASE& c : cases) {
    STAFF& person = leaving_playing_manager(p++, club++);
    store(c.market, person);
    evening(current_date);
    EXPECT_EQ(person.club_job, c.job) << c.market;
  }
}

}  // namespace
