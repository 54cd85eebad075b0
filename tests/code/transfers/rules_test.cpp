// The market's side of the transfer rules: a club without rules may buy anybody, a human club
// refused for a foreign limit is asked again with the player counted as a national, the fixed
// international windows, move dates, the compensation a club is owed, and the squad nationality
// check with its message.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <set>
#include <string>

#include "code/comp/fixture.h"
#include "code/contracts/staff_contract.h"
#include "code/database/db_people_records.h"
#include "code/database/game_services.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/selection/team_selection.h"
#include "code/transfers/market_services.h"
#include "code/transfers/reasons.h"
#include "framework/game_entry.h"
#include "tests/code/transfers/market_world.h"
#include "tests/support/test_env.h"

namespace {

using test::ScopedNamedIndex;

DATE on(int day, int month, int year = 2001) { return DATE::from_day_month_year(day, month, year); }

// The rules of nation 0 (rules slot 7): a player foreign to the buyer is refused with `refusal`;
// the squads of its competitions carry `limits`.
class NationRules : public TRANSFER_RULES {
 public:
  NationRules(int id, int32_t, int32_t) : TRANSFER_RULES(id, 0, -1) {}
  int check_transfer(const CLUB* buyer, const STAFF* person, const CLUB*, const DATE&, int16_t* reason) override {
    if (!person || refusal == 0 || person->nation == buyer->nation) return 1;
    if (reason) *reason = static_cast<int16_t>(refusal);
    return 0;
  }
  void get_squad_limits(const FIXTURE*, SQUAD_LIMITS* out) override { std::memcpy(out->limits, limits, sizeof limits); }
  // With `foreigners_barred`, a player of another nation than the home club's may not play.
  uint8_t eligible_to_play(const STAFF* person, const FIXTURE* fixture) override {
    return foreigners_barred && person->nation != fixture->home->nation ? 2 : 0;
  }
  static int refusal;
  static bool foreigners_barred;
  static int8_t limits[38];
};
int NationRules::refusal = 0;
bool NationRules::foreigners_barred = false;
int8_t NationRules::limits[38];

TRANSFER_RULES* make_nation_rules(int id, int32_t nation, int32_t continent) {
  return new NationRules(id, nation, continent);
}

class RulesTest : public test::MarketTest {
 protected:
  RulesTest() {
    NationRules::refusal = 0;
    NationRules::foreigners_barred = false;
    std::memset(NationRules::limits, -1, sizeof NationRules::limits);
    transfer_rules_set_creator(7, make_nation_rules);
    renew_market();
  }
};

TEST_F(RulesTest, AClubWithoutRulesMayBuyAnybodyAtOnce) {
  int16_t reason = -1;
  EXPECT_EQ(market().check_transfer_rules(&world_.club(1), current_date, &world_.person(2), nullptr, true, &reason), 1);
  EXPECT_EQ(reason, REASON_NONE);
  DATE open;
  market().next_open_window_date(&world_.club(1), &open);
  EXPECT_EQ(open, current_date);
}

TEST_F(RulesTest, AHumanClubIsAskedAgainForANationalityLimitOnly) {
  STAFF& foreigner = world_.person(1);  // at club 1, of nation 1 once moved there
  foreigner.nation = &world_.nation(1);
  STAFF& manager = world_.human_manager(0);
  manager.record_state = 1;
  struct CASE {
    int refusal;
    bool human, retry;
    int allowed, reason;
  };
  const CASE cases[] = {
      {REASON_FOREIGN_LIMIT, true, true, 1, REASON_NONE},
      {REASON_NON_EU_LIMIT, true, true, 1, REASON_NONE},
      {REASON_FOREIGN_LIMIT, false, true, 0, REASON_FOREIGN_LIMIT},
      {REASON_FOREIGN_LIMIT, true, false, 0, REASON_FOREIGN_LIMIT},
      {REASON_OUTSIDE_WINDOW, true, true, 0, REASON_OUTSIDE_WINDOW},
  };
  for (const CASE& c : cases) {
    NationRules::refusal = c.refusal;
    world_.club(0).manager = c.human ? &manager : nullptr;
    int16_t reason = -1;
    EXPECT_EQ(market().check_transfer_rules(&world_.club(0), current_date, &foreigner, nullptr, c.retry, &reason),
              c.allowed)
        << c.refusal << c.human << c.retry;
    EXPECT_EQ(reason, c.reason) << c.refusal << c.human << c.retry;
    EXPECT_EQ(foreigner.nation, &world_.nation(1)) << "his nation is his own again";
  }
}

TEST_F(RulesTest, TheInternationalWindowIsTheCurrentOrTheNext) {
  struct CASE {
    DATE today, start, end;
  };
  const CASE cases[] = {
      {on(1, 6), on(1, 6), on(31, 6)},       {on(31, 6), on(31, 6), on(31, 6)},
      {on(15, 0), on(15, 0), on(15, 0)},     {on(16, 0), on(1, 6), on(31, 6)},
      {on(15, 11), on(15, 11), on(15, 0, 2002)}, {on(1, 7), on(15, 11), on(15, 0, 2002)},
  };
  for (const CASE& c : cases) {
    current_date = c.today;
    DATE start, end;
    market().transfer_window_dates(&start, &end);
    EXPECT_EQ(start, c.start) << c.today.day << "/" << c.today.year;
    EXPECT_EQ(end, c.end) << c.today.day << "/" << c.today.year;
  }
}

TEST_F(RulesTest, MoveDatesWaitForTheContractOrTheRules) {
  static STAFF_CONTRACT contract;
  contract = STAFF_CONTRACT{};
  contract.set_type(CONTRACT_FIXED);
  contract.end_date = current_date.add_days(-30);  // ended last month
  market_services.main_contract = [](const STAFF*) -> const STAFF_CONTRACT* { return &contract; };
  TRANSFER_OFFER terms;
  ASSERT_TRUE(terms.init_plain_offer(&world_.person(9), &world_.club(0), 100000));
  terms.set_move_kind(MOVE_AT_CONTRACT_END);
  DATE date = on(1, 0, 1990);
  EXPECT_EQ(market().earliest_move_date(terms, &date), REASON_NONE);
  EXPECT_EQ(date, current_date);
  // The bidder's rules refuse the foreigner every day of the coming year with a closed window.
  world_.person(9).nation = &world_.nation(1);
  NationRules::refusal = REASON_OUTSIDE_WINDOW;
  terms.set_move_kind(MOVE_WAITS);
  date = on(1, 0, 1990);
  EXPECT_EQ(market().first_allowed_move_date(terms, &date), REASON_NONE);
  EXPECT_EQ(date, on(1, 0, 1990)) << "no date within a year";
  NationRules::refusal = REASON_ONE_SIGNING;
  EXPECT_EQ(market().first_allowed_move_date(terms, &date), REASON_ONE_SIGNING);
}

// A fixed contract of 2,000 a week ending in two days, made everybody's main contract.
const STAFF_CONTRACT& fixed_main_contract() {
  static STAFF_CONTRACT contract;
  contract = STAFF_CONTRACT{};
  contract.set_type(CONTRACT_FIXED);
  contract.wage = 2000;
  contract.end_date = current_date.add_days(2);
  market_services.main_contract = [](const STAFF*) -> const STAFF_CONTRACT* { return &contract; };
  return contract;
}

TEST_F(RulesTest, CompensationIsOwedByContractAgeAndNations) {
  // Nation 0 is England, 1 Wales, 2 France; club c is of nation c % 4.
  ScopedNamedIndex england(named_index::ENGLAND, 0), wales(named_index::WALES, 1), france(named_index::FRANCE, 2);
  const STAFF_CONTRACT& contract = fixed_main_contract();
  STAFF& coach = world_.make_non_player(world_.person(41));
  coach.club = &world_.club(4);
  EXPECT_EQ(market().get_compensation_fee(&coach, &world_.club(1), false), 1000) << "571 raised to 1,000";

  STAFF& player = world_.person(8);  // club 0, England, worth 900,000
  struct CASE {
    int age, buyer;
    int32_t fee;
  };
  for (const CASE& c : {CASE{23, 1, 450000}, CASE{24, 1, 0}, CASE{23, 2, 0}}) {
    const DATE end = contract.end_date;
    player.birth_date = end.add_days(static_cast<int16_t>(-365 * c.age - 30));
    EXPECT_EQ(market().get_compensation_fee(&player, &world_.club(c.buyer), false), c.fee) << c.age << " " << c.buyer;
  }
  EXPECT_EQ(market().get_compensation_fee(nullptr, &world_.club(1), false), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

// Buyers on one side of the compensation fee (of no nation, of Sweden, of a home nation, of any
// other) are owed the same fee for anybody, and the sides part the buyers the fee parts: a young
// player between home nations or between Swedish clubs is owed half his value.
TEST_F(RulesTest, BuyersOnOneCompensationSideAreOwedTheSameFeeForAnybody) {
  // Nation 0 is England, 1 Wales, 2 France, 3 Sweden; club c is of nation c % 4, club 7 of none.
  ScopedNamedIndex england(named_index::ENGLAND, 0), wales(named_index::WALES, 1), france(named_index::FRANCE, 2),
      sweden(named_index::SWEDEN, 3);
  const STAFF_CONTRACT& contract = fixed_main_contract();
  world_.club(7).nation = nullptr;
  const auto side = [&](int club) { return TRANSFER_MANAGER::compensation_side(world_.club(club).nation); };
  const int sides[CLUBS] = {side(0), side(1), side(2), side(3), side(4), side(5), side(6), side(7)};
  EXPECT_TRUE(sides[0] == sides[1] && sides[0] == sides[4] && sides[0] == sides[5]) << "the home nations";
  EXPECT_EQ(sides[2], sides[6]);
  const int apart[] = {sides[0], sides[2], sides[3], sides[7]};
  EXPECT_EQ(std::set<int>(std::begin(apart), std::end(apart)).size(), 4u);
  struct CASE {
    int person, age;  // person p plays for club p % 8
    int32_t owed_by_his_side;
  };
  for (const CASE& c : {CASE{8, 23, 450000}, CASE{8, 30, 0}, CASE{11, 23, 600000}, CASE{11, 30, 600000}, CASE{10, 23, 0}}) {
    STAFF& player = world_.person(c.person);
    player.birth_date = contract.end_date.add_days(static_cast<int16_t>(-365 * c.age - 30));
    int32_t fees[CLUBS];
    for (int buyer = 0; buyer < CLUBS; ++buyer) fees[buyer] = market().get_compensation_fee(&player, &world_.club(buyer), false);
    for (int buyer = 0; buyer < CLUBS; ++buyer)
      for (int other = 0; other < CLUBS; ++other)
        EXPECT_TRUE(sides[buyer] != sides[other] || fees[buyer] == fees[other]) << c.person << " " << buyer << " " << other;
    EXPECT_EQ(fees[player.club->id], c.owed_by_his_side) << c.person << " aged " << c.age;
    EXPECT_EQ(fees[2], 0) << c.person << ": a French buyer owes nothing";
  }
}

// One person's fees for a row of buyers read his club's valuation of him only for the buyers whose
// fee reads it (here the two home nations' clubs, for a young player), once for the row when it is
// kept, and come to what each fee comes to on its own.
TEST_F(RulesTest, AKeptValuationIsAskedOnceForARowOfBuyersAndGivesTheSameFees) {
  ScopedNamedIndex england(named_index::ENGLAND, 0), wales(named_index::WALES, 1), france(named_index::FRANCE, 2);
  const STAFF_CONTRACT& contract = fixed_main_contract();
  static int asked;
  asked = 0;
  const auto valuation = market_services.player_valuation;
  market_services.player_valuation = [](const STAFF* person, const CLUB*) -> int32_t {
    ++asked;
    return person->value;
  };
  STAFF& player = world_.person(8);  // club 0, England, worth 900,000
  player.birth_date = contract.end_date.add_days(-365 * 23 - 30);
  int32_t plain[4];
  for (int buyer = 0; buyer < 4; ++buyer) plain[buyer] = market().get_compensation_fee(&player, &world_.club(buyer), buyer % 2 == 0);
  EXPECT_EQ(asked, 2) << "asked by the home nations' clubs alone";
  EXPECT_EQ(plain[1], 450000) << "a young player between home nations";
  EXPECT_EQ(plain[2], 0) << "a French club owes nothing, whatever he is worth";
  TRANSFER_MANAGER::KEPT_VALUATION kept;
  for (int buyer = 0; buyer < 4; ++buyer)
    EXPECT_EQ(market().get_compensation_fee(&player, &world_.club(buyer), buyer % 2 == 0, &kept), plain[buyer]) << buyer;
  EXPECT_EQ(asked, 3) << "asked once for the row";
  EXPECT_TRUE(kept.known);
  EXPECT_EQ(kept.value, 900000);
  market_services.player_valuation = valuation;
}

class SquadRuleTest : public RulesTest {
 protected:
  SquadRuleTest() {
    comp_.id = 5;
    fixture_.comp = &comp_;
    fixture_.comp_id = 5;
    fixture_.home = &world_.club(0);  // nation 0
    fixture_.away = &world_.club(1);
    world_.nation(1).eu_status = 0;  // outside the EU
    world_.nation(2).eu_status = 2;
  }
  bool check(SQUAD_RULE* rule, std::string* message) {
    char text[300] = "";
    const bool broken = market().check_squad_nationality_rules(&world_.club(0), &fixture_, text, sizeof text, squad_,
                                                               16, rule);
    *message = text;
    return broken;
  }

  ScopedNamedIndex reserve_{named_index::RESERVE, 5};
  CLUB_COMP comp_{};
  FIXTURE fixture_;
  STAFF* squad_[16] = {};
};

TEST_F(SquadRuleTest, OnlyTheNonEuLimitIsCheckedWhenThereAreTwo) {
  NationRules::limits[5] = 3;  // non-EU players allowed
  NationRules::limits[2] = 1;  // foreign players allowed
  STAFF* named[4] = {&world_.person(40), &world_.person(41), &world_.person(42), &world_.person(43)};
  for (STAFF* p : named) p->nation = &world_.nation(1);
  squad_[3] = named[0];
  squad_[7] = named[1];
  squad_[11] = named[2];  // substitutes from here
  squad_[14] = named[3];
  squad_[0] = &world_.person(8);
  world_.person(8).nation = &world_.nation(2);  // foreign but from the EU: not counted
  SQUAD_RULE rule{};
  std::string message;
  EXPECT_TRUE(check(&rule, &message));
  EXPECT_EQ(rule.kind, 1);
  EXPECT_EQ(rule.restricted_starters, 2);
  EXPECT_EQ(rule.restricted_substitutes, 2);
  EXPECT_EQ(rule.restricted_total, 4);
  EXPECT_EQ(rule.allowed, 3);
  EXPECT_EQ(message, "You have selected 4 non-EU players in the squad. Only 3 non-EU players are allowed.");
  squad_[14] = nullptr;
  EXPECT_FALSE(check(&rule, &message)) << "three are allowed";
}

TEST_F(SquadRuleTest, AnAgeLimitCountsOnlyThoseAboveIt) {
  NationRules::limits[22] = 23;
  NationRules::limits[23] = 1;
  world_.person(40).age = 23;
  world_.person(41).age = 24;
  world_.person(42).age = 30;
  squad_[0] = &world_.person(40);
  squad_[1] = &world_.person(41);
  SQUAD_RULE rule{};
  std::string message;
  EXPECT_FALSE(check(&rule, &message)) << "23 is not above the limit";
  EXPECT_EQ(rule.restricted_total, 1);
  squad_[12] = &world_.person(42);
  EXPECT_TRUE(check(&rule, &message));
  EXPECT_EQ(message, "You have selected 2 players who are over 23 years old. Only 1 player is allowed. ");
}

TEST_F(SquadRuleTest, AFriendlyHasNoRule) {
  NationRules::limits[2] = 0;
  ScopedNamedIndex friendly(named_index::FRIENDLY, 6);
  comp_.id = 6;
  for (STAFF*& p : squad_) p = &world_.person(40);
  world_.person(40).nation = &world_.nation(1);
  SQUAD_RULE rule{};
  std::string message;
  EXPECT_FALSE(check(&rule, &message));
  EXPECT_EQ(rule.kind, 0);
  comp_.id = 5;
  EXPECT_TRUE(check(&rule, &message)) << "the same squad in the reserve competition";
  EXPECT_EQ(message, "You have selected 16 foreign players in the squad. No foreign players are allowed.");
}

// A reserve fixture takes the rules of its home club's nation, asked one fixture after another:
// the rules found for one nation are not those of the next, of the same continent, and a friendly
// of the same home club has none.
TEST_F(SquadRuleTest, EachFixtureInTurnTakesTheRulesOfItsOwnScope) {
  NationRules::limits[2] = 0;  // no foreign players under nation 0's rules
  for (STAFF*& p : squad_) p = &world_.person(40);
  world_.person(40).nation = &world_.nation(1);
  world_.nation(1).continent = world_.nation(0).continent;
  ScopedNamedIndex friendly_index(named_index::FRIENDLY, 6);
  CLUB_COMP friendly{};
  friendly.id = 6;
  struct CASE {
    bool reserve;  // else the friendly
    int home;      // club c is of nation c
    bool broken;
  } const cases[] = {{true, 0, true},   {true, 1, false}, {true, 0, true},  {false, 0, false},
                     {true, 0, true},   {true, 1, false}, {false, 1, false}, {true, 1, false}};
  for (const CASE& c : cases) {
    fixture_.comp = c.reserve ? &comp_ : &friendly;
    fixture_.comp_id = fixture_.comp->id;
    fixture_.home = &world_.club(c.home);
    SQUAD_RULE rule{};
    std::string message;
    EXPECT_EQ(check(&rule, &message), c.broken) << (c.reserve ? "reserve match" : "friendly") << ", home club " << c.home;
  }
}

TEST_F(SquadRuleTest, APlayerAbsentWithoutLeaveMayNotPlayForAClub) {
  market_services.is_awol = [](const STAFF*) { return true; };
  EXPECT_EQ(market().check_player_eligibility(&world_.person(8), &fixture_), 9);
  fixture_.home = &world_.national_side(0);
  EXPECT_EQ(market().check_player_eligibility(&world_.person(8), &fixture_), 0) << "a national side may still pick him";
}

// A squad's eligibility looked up once for its fixture answers each player as his own question
// does, fixture after fixture: the reserve competition's rules of the home club's nation (nation
// 0's bar a foreigner, nation 1's nobody), a friendly's none, a national side's home match (where
// an absence does not count); an absent player is refused wherever a club plays.
TEST_F(SquadRuleTest, ASquadsEligibilityAnswersEachPlayerAsHisOwnQuestion) {
  NationRules::foreigners_barred = true;
  ScopedNamedIndex friendly_index(named_index::FRIENDLY, 6);
  CLUB_COMP friendly{};
  friendly.id = 6;
  static const STAFF* absent;
  absent = &world_.person(41);
  market_services.is_awol = [](const STAFF* p) { return p == absent; };
  STAFF& foreigner = world_.person(40);
  foreigner.nation = &world_.nation(1);
  world_.person(41).nation = world_.person(42).nation = &world_.nation(0);
  const STAFF* players[] = {&foreigner, &world_.person(41), &world_.person(42)};
  struct CASE {
    const char* fixture;
    bool reserve;  // else the friendly
    CLUB* home;
    uint8_t codes[3];  // the foreigner's, the absent player's, the home player's
  } const cases[] = {
      {"reserve match at club 0", true, &world_.club(0), {2, 9, 0}},
      {"friendly at club 0", false, &world_.club(0), {0, 9, 0}},
      {"reserve match at club 1, whose nation's rules bar nobody", true, &world_.club(1), {0, 9, 0}},
      {"reserve match at club 0 again", true, &world_.club(0), {2, 9, 0}},
      {"reserve match of national side 0", true, &world_.national_side(0), {2, 0, 0}},
  };
  for (const CASE& c : cases) {
    fixture_.comp = c.reserve ? &comp_ : &friendly;
    fixture_.comp_id = fixture_.comp->id;
    fixture_.home = c.home;
    const FIXTURE_ELIGIBILITY squad = market().eligibility_for(&fixture_);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(market().check_player_eligibility(squad, players[k]), c.codes[k]) << c.fixture << ", player " << k;
      EXPECT_EQ(market().check_player_eligibility(players[k], &fixture_), c.codes[k]) << c.fixture << ", player " << k;
    }
  }
}

}  // namespace
