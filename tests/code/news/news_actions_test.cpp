// The action rules of the news: buttons and weights from an item and the world as the module
// services report it, the computer's answers, and the stand-ins of routines not built yet.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "code/game/hooks.h"
#include "code/news/news.h"
#include "code/news/news_actions.h"
#include "code/news/news_rules.h"
#include "code/news/news_services.h"
#include "code/news/news_stand_in.h"
#include "code/contracts/staff_contract.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/news/news_world.h"
#include "tests/support/test_env.h"


namespace {

using test::NewsWorld;

STAFF* human(int h) { return NewsWorld::human(h); }

// The fake world behind the services, reset for every test.
struct FAKES {
  std::map<int32_t, NEWS_OFFER> offers;
  std::map<int32_t, int32_t> negotiations;
  std::vector<std::string> calls;
  FRIENDLY_MATCH friendly;
  int friendly_decided = 0;
  bool friendly_listed = true;
  int friendly_open = 1;
  FRIENDLY_TOURNAMENT tournament;
  int invited_club = -1;  // the club the tournament lists, and its answer once decided
  int acceptance_after = 3;
  STAFF_CONTRACT contract = STAFF_CONTRACT::empty();
  int32_t value = 100;
  int request_answer = -1;  // the contracts' answer to a transfer request
  int contract_offer_status = -1;
  int european_year = 2001;
  int cup_round = 1;
  int shortlist = 0;
  bool on_holiday = false;
  bool apply_upwards = false;
  bool replacement_wanted = true;
};
FAKES fakes;

void call(const std::string& text) { fakes.calls.push_back(text); }

void install_fakes() {
  fakes = FAKES{};
  NEWS_SERVICES& s = news_services;
  s.friendly_next_in_list = [](const DATE&, CLUB*) { return fakes.friendly_listed ? &fakes.friendly : nullptr; };
  s.friendly_match_news_text = [](CLUB*, CLUB*, CLUB*, const DATE&, FRIENDLY_MATCH*, char*, int) {
    return fakes.friendly_open;
  };
  s.friendly_decide_invitation = [](FRIENDLY_MATCH*) { fakes.friendly_decided = 1; };
  s.friendly_tournament_entry = [](int, const DATE&) { return &fakes.tournament; };
  s.friendly_tournament_name = [](const FRIENDLY_TOURNAMENT*) { return "Summer Cup"; };
  s.friendly_tournament_news_text = [](CLUB*, FRIENDLY_TOURNAMENT*, char*, int) { return 1; };
  s.friendly_answer_tournament = [](FRIENDLY_TOURNAMENT*, CLUB* club) {
    return club->id == fakes.invited_club ? fakes.acceptance_after : -1;
  };
  s.european_season_first_year = [] { return fakes.european_year; };
  s.cup_round_state = [](int32_t, int, int, int) { return fakes.cup_round; };
  s.award_shortlist_count = [](int32_t, int32_t) { return fakes.shortlist; };
  s.national_replacement_wanted = [](NATION*, int) { return fakes.replacement_wanted; };
  s.appoint_manager = [](CLUB* club, STAFF* manager) {
    call("appoint " + std::to_string(club->id) + " " + std::to_string(manager->id));
  };
  s.person_contract = [](STAFF*) { return &fakes.contract; };
  s.contract_club = [](const STAFF_CONTRACT* contract) {
    return contract->club_id >= 0 ? &db_clubs[contract->club_id] : nullptr;
  };
  s.answer_transfer_request = [](STAFF*) { return fakes.request_answer; };
  s.player_value = [](STAFF*, CLUB*) { return fakes.value; };
  s.contract_offer_status = [](STAFF*, CLUB*) { return fakes.contract_offer_status; };
  s.transfer_offer = [](int32_t slot, NEWS_OFFER* out) {
    auto found = fakes.offers.find(slot);
    if (found == fakes.offers.end()) return false;
    *out = found->second;
    return true;
  };
  s.negotiation_check = [](int32_t slot, int32_t* check) {
    auto found = fakes.negotiations.find(slot);
    if (found == fakes.negotiations.end()) return false;
    *check = found->second;
    return true;
  };
  s.withdraw_offer = [](int32_t slot, int reason) { call("withdraw " + std::to_string(slot) + " " + std::to_string(reason)); };
  s.reject_offer = [](int32_t slot, int reason) { call("reject " + std::to_string(slot) + " " + std::to_string(reason)); };
  s.answer_bid = [](int32_t slot) { call("answer bid " + std::to_string(slot)); };
  s.assign_squad_number = [](CLUB* club, STAFF*) { call("number " + std::to_string(club->id)); };
  game_hooks.human_is_on_holiday = [](STAFF*) { return fakes.on_holiday; };
  game_hooks.human_get_holiday_option = [](int option, STAFF*) { return option == 1 && fakes.apply_upwards; };
}

class NewsActions : public ::testing::Test {
 protected:
  NewsActions() {
    news_store = &news_;
    news_register_actions();
    news_services_reset();
    news_stand_in_reset();
    game_hooks_reset();
    install_fakes();
    current_date = DATE::from_day_month_year(10, 7, 2001);
  }
  ~NewsActions() override {
    news_store = nullptr;
    news_services_reset();
    game_hooks_reset();
  }

  // Stores the item for human manager h.
  NEWS_ITEM& give(NEWS_ITEM& item, int h) {
    EXPECT_EQ(news_.add(&item, human(h)), 1);
    return item;
  }
  NEWS_ITEM stored(const NEWS_ITEM& item, int h) {
    NEWS_ITEM copy;
    EXPECT_EQ(news_.find_item(human(h), item.id, &copy), 1);
    return copy;
  }
  // A value (not a reference into the packed record) for the checks.
  int32_t stored_parameter(const NEWS_ITEM& item, int h, int k) { return stored(item, h).parameters[k]; }
  uint8_t weight(const NEWS_ITEM& item, int h, std::string* label = nullptr,
                 NEWS_ACTION_ROUTINE* routine = nullptr) {
    char text[NEWS_ACTION_LABEL_SIZE];
    NEWS_ACTION_ROUTINE chosen = nullptr;
    uint8_t result = news_actions(&item, human(h), text, sizeof text, &chosen);
    if (label) *label = text;
    if (routine) *routine = chosen;
    return result;
  }

  NewsWorld world_;
  NEWS news_;
};

// An offer for a player of club 0 (human 0's) by club 5, in slot 3 with check value 77.
NEWS_ITEM bid_item() {
  NEWS_ITEM item(4000);
  item.parameters[5] = 0;
  item.parameters[6] = 3;
  item.parameters[7] = 77;
  fakes.offers[3] = NEWS_OFFER{.check = 77, .bidding_club = 5, .person = 1};
  return item;
}

TEST_F(NewsActions, TheLabelNeedsFiftyOneBytes) {
  NEWS_ITEM offer(6004);
  char label[NEWS_ACTION_LABEL_SIZE];
  NEWS_ACTION_ROUTINE routine = nullptr;
  EXPECT_EQ(news_actions(&offer, human(0), label, NEWS_ACTION_LABEL_SIZE - 1, &routine), NEWS_NO_ACTION);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  EXPECT_EQ(news_actions(&offer, human(0), label, NEWS_ACTION_LABEL_SIZE, &routine), NEWS_ANSWER_REQUIRED);
  EXPECT_STREQ(label, "Respond");
  EXPECT_EQ(routine, news_stand_in_answer);  // until the manager screens fill their entry
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(NewsActions, WeightsFollowTheItemAndTheWorld) {
  struct Case {
    const char* name;
    std::function<NEWS_ITEM()> make;
    int reader;
    uint8_t weight;
    const char* label;
  };
  auto item_of = [](int32_t type, std::map<int, int32_t> parameters) {
    NEWS_ITEM item(type);
    for (auto [k, v] : parameters) item.parameters[k] = v;
    return item;
  };
  auto routine = [](STAFF*, int32_t) {};
  const Case cases[] = {
      {"job offer open", [&] { return item_of(6004, {}); }, 3, 2, "Respond"},
      {"job offer answered", [&] { return item_of(6004, {{1, 1}}); }, 3, 0, ""},
      {"job offer: only the byte counts", [&] { return item_of(6004, {{1, 0x100}}); }, 3, 2, "Respond"},
      {"transfer request to the reader's club", [&] { return item_of(3007, {{0, 1}}); }, 1, 2, "Respond"},
      {"transfer request to another club", [&] { return item_of(3007, {{0, 1}}); }, 0, 0, ""},
      {"transfer request answered", [&] { return item_of(3007, {{0, 1}, {7, 1}}); }, 1, 0, ""},
      {"bid for the reader's player", [&] { return bid_item(); }, 0, 2, "Respond"},
      {"bid whose slot holds another offer",
       [&] {
         NEWS_ITEM item = bid_item();
         fakes.offers[3].check = 78;
         return item;
       },
       0, 0, ""},
      {"bid already answered", [&] {
         NEWS_ITEM item = bid_item();
         item.parameters[9] = 2;
         return item;
       }, 0, 0, ""},
      {"bid read by another club's manager", [&] { return bid_item(); }, 1, 0, ""},
      {"bid naming a club outside the table", [&] {
         NEWS_ITEM item = bid_item();
         item.parameters[5] = 1 << 30;
         return item;
       }, 0, 0, ""},
      {"bid without a transfer module", [&] {
         NEWS_ITEM item = bid_item();
         news_services.transfer_offer = nullptr;
         return item;
       }, 0, 0, ""},
      {"Inter-toto place this season", [&] { return item_of(22, {{1, 2}, {2, 2001}}); }, 2, 2, "Respond"},
      {"Inter-toto place of another season", [&] { return item_of(22, {{1, 2}, {2, 2000}}); }, 2, 0, ""},
      {"Inter-toto place without European seeding", [&] {
         news_services.european_season_first_year = nullptr;
         return item_of(22, {{1, 2}, {2, 2001}});
       }, 2, 0, ""},
      {"nominations with a shortlist", [&] {
         fakes.shortlist = 1;
         news_services.award_nominations_action = routine;
         return item_of(28, {});
       }, 0, 1, "Nominations"},
      {"nominations without a shortlist", [&] {
         news_services.award_nominations_action = routine;
         return item_of(28, {});
       }, 0, 0, ""},
      {"an optional button without its routine is not offered", [&] { return item_of(3010, {{0, 1}}); }, 1, 0, ""},
      {"agent's contract request", [&] {
         news_services.offer_contract_action = routine;
         return item_of(3010, {{0, 1}});
       }, 1, 1, "Offer Contract"},
      {"a message", [&] { return item_of(5000, {}); }, 0, 1, "Reply"},
      {"ultimatum", [&] {
         news_services.ultimatum_action = routine;
         return item_of(6022, {{2, 1}});
       }, 0, 1, "Ultimatum"},
      {"media question to the club's manager", [&] { return item_of(3039, {{4, 3}, {9, 1}}); }, 3, 2, "Respond"},
      {"media question on a closed topic", [&] { return item_of(3039, {{4, 3}, {9, 62}}); }, 3, 0, ""},
      {"contract talks without the player", [&] { return item_of(3000, {{0, -7}, {4, 0}, {8, -1}}); }, 0, 0, ""},
      {"contract talks open", [&] {
         fakes.contract_offer_status = 3;
         return item_of(3000, {{0, 1}, {4, 0}, {8, -1}});
       }, 0, 2, "Negotiate"},
      {"counter-bid in an open negotiation", [&] {
         fakes.offers[3] = NEWS_OFFER{.check = 77, .negotiation = 4, .state = 1};
         fakes.negotiations[4] = 9;
         return item_of(4002, {{6, 3}, {7, 77}, {9, 9}});
       }, 0, 2, "Respond"},
      {"counter-bid after the negotiation moved on", [&] {
         fakes.offers[3] = NEWS_OFFER{.check = 77, .negotiation = 4, .state = 1};
         fakes.negotiations[4] = 10;
         return item_of(4002, {{6, 3}, {7, 77}, {9, 9}});
       }, 0, 0, ""},
      {"a type without a rule", [&] { return item_of(3005, {}); }, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    install_fakes();
    news_services.award_nominations_action = nullptr;
    news_services.offer_contract_action = nullptr;
    news_services.ultimatum_action = nullptr;
    NEWS_ITEM item = c.make();
    std::string label;
    EXPECT_EQ(weight(item, c.reader, &label), c.weight);
    EXPECT_EQ(label, c.label);
  }
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(NewsActions, AnAppealNeedsTheBannedPlayersClubOutsideArgentinaAndAnOpenBan) {
  // Human 0's club 0 lies in nation 0; the banned person (staff 1) plays for it.
  db_staff[1].club = &db_clubs[0];
  NEWS_ITEM ban(2003);
  ban.parameters[20] = 1;  // the staff id of the STAFF_REF
  ban.parameters[10] = 2;
  ban.parameters[15] = current_date.day;
  ban.parameters[16] = current_date.year;
  news_services.discipline_appeal_action = [](STAFF*, int32_t) {};
  int32_t argentina = named_index::ARGENTINA;
  named_index::ARGENTINA = -1;
  std::string label;
  EXPECT_EQ(weight(ban, 0, &label), NEWS_OPTIONAL_ACTION);
  EXPECT_EQ(label, "Appeal");
  named_index::ARGENTINA = 0;
  EXPECT_EQ(weight(ban, 0), NEWS_NO_ACTION);
  named_index::ARGENTINA = argentina;
  // Posted yesterday, the ban may still be appealed before its first day, not after.
  ban.parameters[15] = current_date.day - 1;
  ban.parameters[4] = current_date.day + 3;
  ban.parameters[5] = current_date.year;
  EXPECT_EQ(weight(ban, 0), NEWS_OPTIONAL_ACTION);
  ban.parameters[4] = current_date.day;
  EXPECT_EQ(weight(ban, 0), NEWS_NO_ACTION);
  // A player of another club (or of none) may not be appealed for, with a match or without.
  ban.parameters[4] = current_date.day + 3;
  db_staff[1].club = nullptr;
  EXPECT_EQ(weight(ban, 0), NEWS_NO_ACTION);
  ban.parameters[23] = 1;
  ban.parameters[26] = 0;  // competition 0 belongs to nation 0
  ban.parameters[30] = 0;  // club 0
  EXPECT_EQ(weight(ban, 0), NEWS_NO_ACTION);
  db_staff[1].club = &db_clubs[0];
  EXPECT_EQ(weight(ban, 0), NEWS_OPTIONAL_ACTION);
  ban.parameters[26] = 1;  // a continental competition
  EXPECT_EQ(weight(ban, 0), NEWS_NO_ACTION);
  ban.parameters[26] = 1 << 30;
  ban.parameters[20] = -1;
  EXPECT_EQ(weight(ban, 0), NEWS_NO_ACTION);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(NewsActions, AMatterFoundLapsedIsRecordedInTheReadersCopy) {
  // A replacement call-up asked for yesterday.
  NEWS_ITEM call_up(34);
  call_up.parameters[4] = 0;
  call_up.date = current_date.subtract_days(1);
  give(call_up, 4);
  EXPECT_EQ(weight(call_up, 4), NEWS_NO_ACTION);
  EXPECT_EQ(stored_parameter(call_up, 4, 7), 1);
  // Asked today, it needs an answer.
  NEWS_ITEM today(34);
  today.parameters[4] = 0;
  give(today, 4);
  EXPECT_EQ(weight(today, 4), NEWS_ANSWER_REQUIRED);
  // A cup draw whose round is decided.
  NEWS_ITEM draw(39);
  give(draw, 0);
  EXPECT_EQ(weight(draw, 0), NEWS_OPTIONAL_ACTION);
  fakes.cup_round = 2;
  EXPECT_EQ(weight(draw, 0), NEWS_NO_ACTION);
  EXPECT_EQ(stored_parameter(draw, 0, 6), 1);
  // Contract talks whose offer is gone.
  NEWS_ITEM talks(4004);
  talks.parameters[6] = 3;
  talks.parameters[7] = 8;
  give(talks, 0);
  EXPECT_EQ(weight(talks, 0), NEWS_NO_ACTION);
  EXPECT_EQ(stored_parameter(talks, 0, 7), -1);
  // Talks the reader may reopen keep their offer even while the button has no routine.
  NEWS_ITEM reopen(4004);
  reopen.parameters[5] = 0;
  reopen.parameters[6] = 4;
  reopen.parameters[7] = 3;
  reopen.parameters[8] = 77;
  fakes.offers[3] = NEWS_OFFER{.check = 77, .state = 15, .rounds = 2};
  give(reopen, 0);
  EXPECT_EQ(weight(reopen, 0), NEWS_NO_ACTION);
  EXPECT_EQ(stored_parameter(reopen, 0, 7), 3);
  news_services.contract_negotiate_action = [](STAFF*, int32_t) {};
  EXPECT_EQ(weight(reopen, 0), NEWS_OPTIONAL_ACTION);
}

TEST_F(NewsActions, AJobOfferIsTakenOnHolidayOnlyWhereTheRulesAllow) {
  struct Case {
    const char* name;
    int reader;
    bool holiday, apply_upwards, can_appoint;
    int16_t own_reputation;
    int32_t answer;
  };
  const Case cases[] = {
      {"on holiday without a club: accepted", 4, true, false, true, 0, 1},
      {"not on holiday: declined", 4, false, false, true, 0, 2},
      {"on holiday with a club, not applying upwards", 0, true, false, true, 100, 2},
      {"on holiday, applying upwards to a bigger club", 0, true, true, true, 100, 1},
      {"on holiday, applying upwards from a bigger club", 0, true, true, true, 900, 2},
      {"nobody can appoint him", 4, true, false, false, 0, 2},
  };
  db_clubs[5].reputation = 500;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    install_fakes();
    fakes.on_holiday = c.holiday;
    fakes.apply_upwards = c.apply_upwards;
    if (!c.can_appoint) news_services.appoint_manager = nullptr;
    db_clubs[0].reputation = c.own_reputation;
    NEWS_ITEM offer(6004);
    offer.parameters[0] = 5;
    give(offer, c.reader);
    news_follow_up(&offer, human(c.reader), human(c.reader)->club);
    EXPECT_EQ(stored_parameter(offer, c.reader, 1), c.answer);
    std::vector<std::string> appointed;
    if (c.answer == 1) appointed.push_back("appoint 5 " + std::to_string(human(c.reader)->id));
    EXPECT_EQ(fakes.calls, appointed);
    EXPECT_EQ(weight(offer, c.reader), NEWS_NO_ACTION);
  }
}

TEST_F(NewsActions, TheComputerAnswersATransferRequestAsTheContractsDo) {
  PLAYER data{};
  STAFF& player = db_staff[1];
  player.player = &data;
  // The contracts' answer (1 listed, 0 refused, -1 no contract): cell 8 holds it, cell 7 is set.
  for (const int answer : {1, 0, -1}) {
    SCOPED_TRACE(answer);
    install_fakes();
    fakes.request_answer = answer;
    NEWS_ITEM request(3007);
    request.parameters[0] = 1;
    request.parameters[2] = 1;
    request.parameters[8] = 7;
    give(request, 1);
    news_follow_up(&request, human(1), human(1)->club);
    EXPECT_EQ(stored_parameter(request, 1, 8), answer < 0 ? 7 : answer);
    EXPECT_EQ(stored_parameter(request, 1, 7), 1);
  }
  player.player = nullptr;
}

TEST_F(NewsActions, TheComputerAnswersOnlyWhereTheSideFits) {
  // A friendly proposed to nation 1's main side (human 4's) by club 5.
  int32_t side = db_main_national_side_id(1);
  NEWS_ITEM proposal(6);
  proposal.parameters[0] = side;
  proposal.parameters[1] = 5;
  proposal.parameters[2] = 5;
  give(proposal, 4);
  EXPECT_EQ(weight(proposal, 4), NEWS_ANSWER_REQUIRED);
  news_follow_up(&proposal, human(4), human(4)->national_side);
  EXPECT_EQ(fakes.friendly_decided, 0);
  EXPECT_EQ(weight(proposal, 4), NEWS_ANSWER_REQUIRED);
  // A tournament invitation: a club the invitation does not list counts as declined.
  NEWS_ITEM invitation(9);
  invitation.parameters[1] = 0;
  give(invitation, 0);
  news_follow_up(&invitation, human(0), human(0)->club);
  EXPECT_EQ(stored_parameter(invitation, 0, 3), 4);
  NEWS_ITEM listed(9);
  listed.parameters[1] = 0;
  fakes.invited_club = 0;
  give(listed, 0);
  news_follow_up(&listed, human(0), human(0)->club);
  EXPECT_EQ(stored_parameter(listed, 0, 3), 3);
  // A delay asked of the reader's club: declined, the offer rejected or, in state 17, withdrawn.
  NEWS_ITEM delay(4011);
  delay.parameters[1] = 0;
  delay.parameters[9] = 3;
  fakes.offers[3] = NEWS_OFFER{.state = 17};
  give(delay, 0);
  news_follow_up(&delay, human(0), human(0)->club);
  EXPECT_EQ(stored_parameter(delay, 0, 7), 1);
  EXPECT_EQ(fakes.calls, std::vector<std::string>{"withdraw 3 6"});
}

TEST_F(NewsActions, ItemsWithoutAnActionAreNeverFollowedUp) {
  NEWS_ITEM moves(4008), loan(4022);
  loan.parameters[4] = 0;
  NewsWorld::holiday[0] = true;
  give(moves, 0);
  give(loan, 0);
  news_follow_up(&moves, human(0), human(0)->club);
  news_follow_up(&loan, human(0), human(0)->club);
  EXPECT_EQ(stored_parameter(moves, 0, 7), 0);
  EXPECT_EQ(stored_parameter(loan, 0, 7), 0);
  EXPECT_TRUE(fakes.calls.empty());
  NewsWorld::holiday[0] = false;
}

// ---- the stand-ins ----
struct QUESTION {
  std::string title, subtitle, text;
  int32_t purpose = 0;
};
QUESTION asked;

void record_questions() {
  asked = QUESTION{};
  game_hooks.file_screens_open_message = [](const char* title, const char* subtitle, const char* text, int mode,
                                            uint16_t, uint16_t, int32_t purpose) {
    EXPECT_EQ(mode, 1);
    asked = QUESTION{title, subtitle, text, purpose};
  };
}

TEST_F(NewsActions, AStandInAsksAndYesLetsTheComputerAnswer) {
  record_questions();
  NEWS_ITEM offer(6004);
  offer.parameters[0] = 5;
  give(offer, 0);
  NEWS_ACTION_ROUTINE routine = nullptr;
  ASSERT_EQ(weight(offer, 0, nullptr, &routine), NEWS_ANSWER_REQUIRED);
  routine(human(0), offer.id);
  EXPECT_EQ(asked.subtitle, "Please Confirm");
  EXPECT_EQ(asked.text, "Leave the decision to your assistant manager ?");
  EXPECT_EQ(asked.title, "First4 Second4");
  // No leaves the item waiting; another dialog's answer is not the stand-in's.
  EXPECT_FALSE(news_stand_in_answered(human(0), asked.purpose + 1, 2));
  EXPECT_TRUE(news_stand_in_answered(human(0), asked.purpose, 1));
  EXPECT_EQ(weight(offer, 0), NEWS_ANSWER_REQUIRED);
  // Yes: the computer declines the offer for the manager, who is not on holiday.
  routine(human(0), offer.id);
  EXPECT_TRUE(news_stand_in_answered(human(0), asked.purpose, 2));
  EXPECT_EQ(stored_parameter(offer, 0, 1), 2);
  EXPECT_EQ(weight(stored(offer, 0), 0), NEWS_NO_ACTION);
  // A media question, which the computer leaves to the manager, is closed by Yes.
  NEWS_ITEM media(3024);
  media.parameters[4] = 0;
  give(media, 0);
  routine(human(0), media.id);
  EXPECT_TRUE(news_stand_in_answered(human(0), asked.purpose, 2));
  EXPECT_EQ(weight(stored(media, 0), 0), NEWS_NO_ACTION);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

// The FA's offer of a fifth-round entry is the manager's own No/Yes: Yes takes the entry, No turns
// it down; either answer closes the item.
TEST_F(NewsActions, TheCupByeQuestionIsAnsweredYesOrNo) {
  record_questions();
  static int bye_state = 1;
  static std::vector<bool> answers;
  answers.clear();
  news_services.fa_cup_bye_state = [] { return bye_state; };
  news_services.fa_cup_bye_answer = [](bool accepted) { answers.push_back(accepted); };
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    NEWS_ITEM offer(40);
    offer.parameters[0] = 1;
    give(offer, 0);
    NEWS_ACTION_ROUTINE routine = nullptr;
    ASSERT_EQ(weight(offer, 0, nullptr, &routine), NEWS_ANSWER_REQUIRED);
    routine(human(0), offer.id);
    EXPECT_EQ(asked.subtitle, "Please Confirm");
    EXPECT_EQ(asked.text, "Enter the  at fifth round ?");  // no FA Cup in this world
    EXPECT_TRUE(news_stand_in_answered(human(0), asked.purpose, yes ? 2 : 1));
    EXPECT_EQ(stored_parameter(offer, 0, 0), yes ? 2 : 3);
    EXPECT_EQ(weight(stored(offer, 0), 0), NEWS_NO_ACTION);
  }
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  news_services.fa_cup_bye_state = nullptr;
  news_services.fa_cup_bye_answer = nullptr;
}

TEST_F(NewsActions, StandInsAskTheGamesOwnQuestions) {
  record_questions();
  int32_t side = db_main_national_side_id(1);
  NEWS_ITEM proposal(6);
  proposal.parameters[0] = side;
  proposal.parameters[1] = 5;
  proposal.parameters[2] = 5;
  proposal.parameters[3] = DATE::from_day_month_year(14, 6, 2001).day;
  proposal.parameters[4] = 2001;
  NEWS_ITEM invitation(9);
  invitation.parameters[1] = 0;
  invitation.parameters[5] = proposal.parameters[3];
  invitation.parameters[6] = 2001;
  NEWS_ITEM intertoto(22);
  intertoto.parameters[1] = 0;
  intertoto.parameters[2] = 2001;
  struct Case {
    NEWS_ITEM* item;
    int reader;
    const char* question;
  };
  const Case cases[] = {
      {&proposal, 4, "Accept the invitation to a friendly match with Club 5 on Saturday 14th July 2001 ?"},
      {&invitation, 0, "Accept the invitation to the Summer Cup tournament starting on Saturday 14th July 2001 ?"},
      {&intertoto, 0, "Apply for the one English  place ?"},  // no Inter-toto Cup in this world
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    give(*c.item, c.reader);
    NEWS_ACTION_ROUTINE routine = nullptr;
    ASSERT_EQ(weight(*c.item, c.reader, nullptr, &routine), NEWS_ANSWER_REQUIRED);
    routine(human(c.reader), c.item->id);
    EXPECT_EQ(asked.text, c.question);
  }
  // Yes settles each manager's open question: the computer decides the friendly for the national
  // side's manager, and answers the Inter-toto invitation without applying.
  EXPECT_TRUE(news_stand_in_answered(human(4), NEWS_STAND_IN_PURPOSE, 2));
  EXPECT_EQ(fakes.friendly_decided, 1);
  EXPECT_TRUE(news_stand_in_answered(human(0), NEWS_STAND_IN_PURPOSE, 2));
  EXPECT_EQ(stored_parameter(intertoto, 0, 0), 1);
  EXPECT_EQ(stored_parameter(invitation, 0, 3), 0);
}

TEST_F(NewsActions, ViewDrawOpensTheCompetitionUntilTheScreensFillIt) {
  struct OPENED {
    CLUB_COMP* comp = nullptr;
    int stage = 0, round = 0;
  };
  static OPENED opened;
  opened = OPENED{};
  game_hooks.comp_screens_open_competition_stage = [](CLUB_COMP* comp, int stage, int round) {
    opened = OPENED{comp, stage, round};
  };
  NEWS_ITEM draw(39);
  draw.parameters[0] = 2;
  draw.parameters[4] = 255;  // the competition itself
  draw.parameters[5] = 4;
  give(draw, 0);
  std::string label;
  NEWS_ACTION_ROUTINE routine = nullptr;
  ASSERT_EQ(weight(draw, 0, &label, &routine), NEWS_OPTIONAL_ACTION);
  EXPECT_EQ(label, "View Draw");
  routine(human(0), draw.id);
  EXPECT_EQ(opened.comp, &db_club_comps[2]);
  EXPECT_EQ(opened.stage, -1);
  EXPECT_EQ(opened.round, 4);
}

}  // namespace
