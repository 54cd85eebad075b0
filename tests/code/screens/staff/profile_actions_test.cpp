// The profile's Action menu on the small world: what a rival's player and the manager's own player
// are offered, a table of person and contract cases, the handler's codes that act only for what the
// manager runs, the loan refused by the window, the vote's Yes and scouting that always shortlists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "code/contracts/manager.h"
#include "code/contracts/staff_contract.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/managers/human_manager.h"
#include "code/national/national_teams.h"
#include "code/screens/staff/profile_actions.h"
#include "code/screens/staff/profile_screen.h"
#include "code/scouts/scout_manager.h"
#include "code/transfers/manager.h"
#include "code/transfers/reasons.h"
#include "framework/game_entry.h"
#include "framework/scrman.h"
#include "tests/code/screens/staff/profile_fixture.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

// What the recording fakes of the dialog entries were asked.
std::vector<std::string> calls;
void record(const std::string& what) { calls.push_back(what); }

class ProfileActions : public test::ProfileScreenTest {
 protected:
  void SetUp() override {
    test::ProfileScreenTest::SetUp();
    calls.clear();
    GAME_HOOKS& h = game_hooks;
    h.transfer_screens_open_negotiation = [](STAFF*, TRANSFER_OFFER* bid) { record(bid ? "change bid" : "negotiation"); };
    h.transfer_screens_open_offer_negotiation = [](TRANSFER_OFFER*, int) { record("offer negotiation"); };
    h.transfer_screens_open_loan_offer = [](STAFF*) { record("loan offer"); };
    h.transfer_screens_open_trial = [](STAFF*) { record("trial"); };
    h.transfer_screens_open_withdraw = [](TRANSFER_OFFER*) { record("withdraw"); };
    h.transfer_screens_open_bid_news = [](TRANSFER_OFFER*, int32_t) { record("bid news"); };
    h.transfer_screens_open_refusal = [](STAFF*, CLUB*, int reason, int kind) {
      record("refusal " + std::to_string(reason) + " " + std::to_string(kind));
    };
    h.transfer_screens_open_transfer_list = [](STAFF*, int loan) { record(loan ? "loan list" : "transfer list"); };
    h.transfer_screens_open_release = [](STAFF*) { record("release"); };
    h.transfer_screens_open_transfer_status = [](STAFF*, TRANSFER_OFFER*, int, int) { record("transfer status"); };
    h.transfer_screens_open_loan_end = [](STAFF*) { record("loan end"); };
    h.contract_screens_open_squad_status = [](STAFF*, TRANSFER_OFFER*, int mode, int) {
      record("contract " + std::to_string(mode));
    };
    h.contract_screens_open_terminate = [](STAFF*) { record("terminate"); };
  }

  std::vector<std::string> menu(STAFF* p) {
    std::vector<std::string> out;
    for (const PROFILE_MENU_LINE& line : profile_action_lines(p, false))
      out.push_back(line.kind == PROFILE_MENU_SEPARATOR ? "-" : line.text);
    return out;
  }
  static bool has(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  }
  int32_t press(int32_t code, intptr_t data = 0) {
    const int16_t object = sm().add_button(300, 300, 400, 320, 0x30, 0, 12, 1, 0, "x", code, data);
    return sm().current_screen()->handle(object);
  }
  STAFF* own_player() {
    for (STAFF* p : club_->squad)
      if (p && p->player && p->club_job == JOB_PLAYER && current_contract_manager->get_contract(p)) return p;
    return nullptr;
  }
};

TEST_F(ProfileActions, ARivalsPlayerAndTheManagersOwnPlayerAreOfferedTheirActions) {
  STAFF* rival = league_player();
  ASSERT_NE(rival, nullptr);
  ASSERT_NE(current_contract_manager->get_contract(rival), nullptr);
  ASSERT_TRUE(follow(2007, rival));
  draw();
  EXPECT_TRUE(shows("Action"));
  const std::vector<std::string> lines = menu(rival);
  for (const char* text : {"Approach To Buy", "Add To Shortlist", "Scout Player", "Set Nickname", "Create Manager Note",
                           "Compare two chosen players"})
    EXPECT_TRUE(has(lines, text)) << text;
  for (const char* text : {"Set Transfer Status", "Offer New Contract", "Discipline Player", "Approach To Sign"})
    EXPECT_FALSE(has(lines, text)) << text;

  STAFF* own = own_player();
  ASSERT_NE(own, nullptr);
  const std::vector<std::string> mine = menu(own);
  for (const char* text : {"Set Transfer Status", "Offer New Contract", "Discipline Player", "Set Nickname"})
    EXPECT_TRUE(has(mine, text)) << text;
  for (const char* text : {"Approach To Buy", "Approach To Loan", "Add To Shortlist", "Scout Player"})
    EXPECT_FALSE(has(mine, text)) << text;

  // An entry whose dialog is not built is left out.
  game_hooks.transfer_screens_open_transfer_status = nullptr;
  game_hooks.transfer_screens_open_negotiation = nullptr;
  EXPECT_FALSE(has(menu(own), "Set Transfer Status"));
  EXPECT_FALSE(has(menu(rival), "Approach To Buy"));
  // A profile without any entry has no Action button.
  STAFF* human = manager_;
  ASSERT_TRUE(follow(2007, human));
  game_hooks.transfer_screens_open_comparison_choice = nullptr;
  const bool nobody = profile_action_lines(human, true).empty();
  EXPECT_TRUE(nobody);
}

TEST_F(ProfileActions, PersonAndContractCasesDecideTheEntries) {
  STAFF* p = league_player();
  ASSERT_NE(p, nullptr);
  STAFF_CONTRACT* contract = current_contract_manager->get_contract(p);
  ASSERT_NE(contract, nullptr);
  const STAFF kept_person = *p;
  const STAFF_CONTRACT kept_contract = *contract;
  NAME_ENTRY common{};
  std::strcpy(common.text, "Zico");
  struct CASE {
    const char* what;
    void (*change)(STAFF& p, STAFF_CONTRACT& c, CLUB* club, NAME_ENTRY* common);
    std::vector<std::string> offered, not_offered;
  } cases[] = {
      {"a player on trial at the manager's club",
       [](STAFF& p, STAFF_CONTRACT& c, CLUB* club, NAME_ENTRY*) {
         p.club = club;
         c.club_id = club->id;
         c.set_type(CONTRACT_TRIAL);
       },
       {"Approach To Sign"},
       {"Set Transfer Status", "Offer New Contract", "Discipline Player", "Terminate Contract", "Approach To Buy"}},
      {"a rolling contract at a club of a permit-free nation",
       [](STAFF&, STAFF_CONTRACT& c, CLUB*, NAME_ENTRY*) { c.set_type(CONTRACT_ROLLING); },
       {"Approach To Sign", "Add To Shortlist"},
       {"Approach To Buy", "Approach To Loan"}},
      {"no common name",
       [](STAFF& p, STAFF_CONTRACT&, CLUB*, NAME_ENTRY*) { p.common_name = nullptr; },
       {"Approach To Buy", "Approach To Loan", "Set Nickname"},
       {"Edit Nickname"}},
      {"a common name",
       [](STAFF& p, STAFF_CONTRACT&, CLUB*, NAME_ENTRY* common) { p.common_name = common; },
       {"Edit Nickname"},
       {"Set Nickname"}},
      {"a player without a club",
       [](STAFF& p, STAFF_CONTRACT&, CLUB*, NAME_ENTRY*) { p.club = nullptr; },
       {"Offer Trial", "Scout Player"},
       {"Remove From Shortlist"}},
  };
  for (const CASE& c : cases) {
    c.change(*p, *contract, club_, &common);
    const std::vector<std::string> lines = menu(p);
    for (const std::string& text : c.offered) EXPECT_TRUE(has(lines, text)) << c.what << ": " << text;
    for (const std::string& text : c.not_offered) EXPECT_FALSE(has(lines, text)) << c.what << ": " << text;
    *p = kept_person;
    *contract = kept_contract;
  }

  // Under-age call-ups keep to the age limit: below 22 for an Under 21 side.
  NATION* nation = p->nation;
  ASSERT_NE(nation, nullptr);
  CLUB* under_age = nation_second_side(nation);
  ASSERT_NE(under_age, nullptr);
  STAFF kept_manager = *manager_;
  manager_->national_side = under_age;
  manager_->national_job = JOB_MANAGER;
  p->second_nation = nullptr;
  p->national_side = nullptr;
  p->caps = 0;
  const std::string call_up = std::string("Call Up To ") + nation_national_side(nation)->short_name + " Under 21 Squad";
  for (const int age : {20, 21, 22}) {
    p->birth_date = DATE::from_day_of_year(current_date.day, current_date.year - age);
    p->age = static_cast<int16_t>(age);
    EXPECT_EQ(has(menu(p), call_up), age < 22) << age;
  }
  *p = kept_person;
  *manager_ = kept_manager;
}

TEST_F(ProfileActions, CodesWithoutAnEntryActOnlyForWhatTheManagerRuns) {
  STAFF* rival = league_player();
  ASSERT_NE(rival, nullptr);
  ASSERT_TRUE(follow(2007, rival));
  TRANSFER_OFFER offer;
  offer.person_id = rival->id;
  offer.club_id = rival->club->id;
  for (const int32_t code : {PROFILE_ACT_TRANSFER_LIST, PROFILE_ACT_TRANSFER_UNLIST, PROFILE_ACT_LOAN_LIST,
                             PROFILE_ACT_LOAN_UNLIST, PROFILE_ACT_OFFER})
    EXPECT_EQ(press(code, code == PROFILE_ACT_OFFER ? reinterpret_cast<intptr_t>(&offer) : 0), screen_redraw) << code;
  EXPECT_TRUE(calls.empty()) << calls.front();
  // For his own player the listing codes open the listing dialog.
  STAFF* own = own_player();
  ASSERT_NE(own, nullptr);
  ASSERT_TRUE(follow(2007, own));
  press(PROFILE_ACT_TRANSFER_LIST);
  press(PROFILE_ACT_LOAN_UNLIST);
  EXPECT_EQ(calls, (std::vector<std::string>{"transfer list", "loan list"}));
  // Rebalancing attributes is not an action at all.
  const PLAYER kept = *own->player;
  EXPECT_EQ(press(PROFILE_ACT_REBALANCE), screen_redraw_again);
  EXPECT_EQ(std::memcmp(&kept, own->player, sizeof kept), 0);
}

TEST_F(ProfileActions, ALoanRefusedByTheWindowNamesTheWindow) {
  STAFF* rival = league_player();
  ASSERT_NE(rival, nullptr);
  ASSERT_TRUE(follow(2007, rival));
  int m = 0, y = 0, m2 = 0, y2 = 0;
  current_transfer_manager->get_transfer_window_date(club_, rival->club, rival, &m, &y, &m2, &y2);
  int16_t reason = 0;
  const bool allowed = current_transfer_manager->check_move_allowed(rival, club_, &reason, false);
  press(PROFILE_ACT_APPROACH_LOAN);
  ASSERT_EQ(calls.size(), 1u);
  if (!allowed)
    EXPECT_EQ(calls[0], "refusal " + std::to_string(reason) + " 1");
  else if (DATE::from_day_month_year(1, m, y) < DATE::from_day_month_year(1, m2, y2))
    EXPECT_EQ(calls[0], "refusal " + std::to_string(REASON_OUTSIDE_WINDOW) + " 1");
  else
    EXPECT_EQ(calls[0], "loan offer");
  EXPECT_NE(calls[0], "refusal 0 1");
}

void* the_award = reinterpret_cast<void*>(0x5a5a);
std::vector<std::pair<STAFF*, STAFF*>> votes;

TEST_F(ProfileActions, TheVotesYesRecordsTheVoteAndGoesBackToTheMarkedScreen) {
  STAFF* rival = league_player();
  ASSERT_NE(rival, nullptr);
  votes.clear();
  game_hooks.award_vote_invitation = [](STAFF*, STAFF*) { return the_award; };
  game_hooks.award_get_vote = [](void*, STAFF*) { return -1; };
  game_hooks.award_add_vote = [](void* award, STAFF* manager, STAFF* person) {
    if (award == the_award) votes.emplace_back(manager, person);
  };
  ASSERT_TRUE(follow(2007, rival));
  draw();
  EXPECT_TRUE(shows("Vote For Award"));
  // While the vote button stands the menu holds only the comparison.
  for (const PROFILE_MENU_LINE& line : profile_action_lines(rival, true)) EXPECT_EQ(line.kind, PROFILE_MENU_COMPARE);
  SCREEN* profile = sm().current_screen();
  EXPECT_EQ(press(PROFILE_VOTE, reinterpret_cast<intptr_t>(the_award)), screen_redraw);
  EXPECT_EQ(profile->cells[PROFILE_CELL_VOTE].value, reinterpret_cast<intptr_t>(the_award));
  ASSERT_NE(sm().current_screen(), profile) << "the confirmation is open";
  // No: nothing recorded, the award forgotten.
  harness_.begin();
  harness_.turn();
  ASSERT_GE(harness_.find_object("No"), 0);
  harness_.click_object(harness_.find_object("No"));
  harness_.turn();
  ASSERT_EQ(sm().current_screen(), profile);
  EXPECT_TRUE(votes.empty());
  EXPECT_EQ(cell(PROFILE_CELL_VOTE), 0);
  // Yes: recorded for the manager and the person, and back to the marked screen.
  EXPECT_EQ(press(PROFILE_VOTE, reinterpret_cast<intptr_t>(the_award)), screen_redraw);
  harness_.turn();
  harness_.click_object(harness_.find_object("Yes"));
  harness_.turn();
  ASSERT_EQ(votes.size(), 1u);
  EXPECT_EQ(votes[0].first, manager_);
  EXPECT_EQ(votes[0].second, rival);
  EXPECT_EQ(sm().dialog_purpose, 0);
  harness_.end();
}

TEST_F(ProfileActions, ScoutingAPlayerShortlistsHimWhateverTheScoutsCanDo) {
  STAFF* rival = league_player();
  ASSERT_NE(rival, nullptr);
  ASSERT_NE(current_scout_manager, nullptr);
  current_scout_manager->remove_from_shortlist(rival, manager_);
  ASSERT_TRUE(follow(2007, rival));
  SCREEN* profile = sm().current_screen();
  const int status = current_scout_manager->scouting_status(rival, club_);
  press(PROFILE_ACT_SCOUT);
  EXPECT_TRUE(current_scout_manager->is_on_shortlist(rival, manager_));
  EXPECT_NE(sm().current_screen(), profile) << "the question or the refusal is open";
  draw();
  if (status == SCOUTING_NO_SCOUTS || status == SCOUTING_TOO_DEAR) {
    EXPECT_TRUE(shows("Cannot have player scouted"));
  }
  // "Remove From Shortlist" now stands in his menu, and the stand-in takes him off at once.
  ASSERT_TRUE(follow(2007, rival));
  EXPECT_TRUE(has(menu(rival), "Remove From Shortlist"));
  press(PROFILE_ACT_SHORTLIST_REMOVE);
  EXPECT_FALSE(current_scout_manager->is_on_shortlist(rival, manager_));
}

}  // namespace
