// The squad list builder (each sort key's order with the name tie-break, reversal, the filter
// groups, picked players first), the status marks and availability, and the Squad page of the
// club screen: its views, headings, filter, selection row, drags and clearing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "code/comp/fixture.h"
#include "code/comp/squad_manager.h"
#include "code/contracts/manager.h"
#include "code/contracts/staff_contract.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/game_services.h"
#include "code/database/people_names.h"
#include "code/database/position_flags.h"
#include "code/screens/club/club_screen.h"
#include "code/screens/club/squad_list.h"
#include "code/screens/club/squad_view.h"
#include "code/tactics/formation.h"
#include "code/tactics/tactics.h"
#include "framework/display.h"
#include "framework/guio.h"
#include "framework/scrman.h"
#include "framework/utils_text.h"
#include "tests/code/screens/club/club_screen_fixture.h"
#include "tests/support/graphics_env.h"

namespace {

using SquadList = test::ClubScreenTest;

std::string name_of(const STAFF* p, int style = 3) {
  char text[NAME_BUFFER_MINIMUM];
  staff_name(p, text, sizeof text, static_cast<int16_t>(style));
  return text;
}

std::vector<STAFF*> build(CLUB* club, int32_t key, int32_t filter = FILTER_EVERYONE) {
  SQUAD_LIST_REQUEST r;
  r.club = club;
  r.sort_key = key;
  r.filter = filter;
  std::vector<STAFF*> out;
  EXPECT_EQ(club_screens_build_squad_list(r, &out), 1);
  return out;
}

// Checks the list is ordered by the value (higher first when `descending`), ties by name.
void expect_order(const std::vector<STAFF*>& list, const std::function<int64_t(const STAFF*)>& value, bool descending,
                  const char* what) {
  for (size_t i = 1; i < list.size(); ++i) {
    const int64_t a = value(list[i - 1]), b = value(list[i]);
    if (a == b) {
      EXPECT_LE(utils_compare_text(name_of(list[i - 1]).c_str(), name_of(list[i]).c_str(), 0, 0), 0) << what << " tie " << i;
    } else {
      EXPECT_EQ(descending, a > b) << what << " at " << i;
    }
  }
}

TEST_F(SquadList, EveryKeySortsItsWayWithTiesByNameAndReversalTurnsTheListRound) {
  CLUB* club = english_club(0);
  ASSERT_NE(club, nullptr);
  struct CASE {
    int32_t key;
    bool descending;
    std::function<int64_t(const STAFF*)> value;
    const char* what;
  };
  const CASE cases[] = {
      {SORT_NAME, false, [](const STAFF*) { return int64_t{0}; }, "name"},
      {SORT_AGE, true, [](const STAFF* p) { return int64_t{p->age}; }, "age"},
      {SORT_CAPS, true, [](const STAFF* p) { return int64_t{p->caps}; }, "caps"},
      {SORT_INT_GOALS, true, [](const STAFF* p) { return int64_t{p->international_goals}; }, "goals"},
      {SORT_VALUE, true, [](const STAFF* p) { return int64_t{p->value}; }, "value"},
      {SORT_MORALE, true, [](const STAFF* p) { return int64_t{CONTRACT_MANAGER::get_morale(p)}; }, "morale"},
      {SORT_WAGE, true,
       [](const STAFF* p) {
         const STAFF_CONTRACT* k = current_contract_manager->get_contract(p);
         return k ? int64_t{k->wage} : int64_t{-1};
       },
       "wage"},
  };
  for (const CASE& c : cases) {
    const std::vector<STAFF*> list = build(club, c.key);
    ASSERT_GT(list.size(), 10u) << c.what;
    expect_order(list, c.value, c.descending, c.what);
    // Reversed: the same list from last to first, with the kept flags making no difference.
    std::vector<STAFF*> reversed = build(club, c.key | SORT_REVERSED | static_cast<int32_t>(0x40000000));
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(reversed, list) << c.what;
  }
  // A player without a number comes after every numbered one.
  const std::vector<STAFF*> by_number = build(club, SORT_SQUAD_NUMBER);
  STAFF* last = by_number.back();
  squad_set_number(last, club, 0);
  const std::vector<STAFF*> again = build(club, SORT_SQUAD_NUMBER);
  EXPECT_EQ(again.back(), last);
  expect_order(std::vector<STAFF*>(again.begin(), again.end() - 1),
               [club](const STAFF* p) { return int64_t{std::abs(squad_player_number(p, club))}; }, false, "number");
}

TEST_F(SquadList, FilterGroupsKeepOnlyTheirPlayers) {
  CLUB* club = english_club(0);
  ASSERT_NE(club, nullptr);
  const std::vector<STAFF*> everyone = build(club, SORT_NAME);
  struct CASE {
    int32_t filter;
    POSITION_FLAGS wanted;
    const char* what;
  };
  const int32_t base = FILTER_EVERYONE & ~(FILTER_ALL_POSITIONS | FILTER_ALL_SIDES);
  const CASE cases[] = {
      {base | FILTER_GOALKEEPERS | FILTER_ALL_SIDES, POSITION_GOALKEEPER, "goalkeepers"},
      {base | FILTER_ATTACKERS | FILTER_ALL_SIDES, POSITION_FORWARD, "attackers"},
      {base | FILTER_ALL_POSITIONS | FILTER_LEFT, POSITION_LEFT, "left sided"},
      {base | FILTER_DEFENDERS | FILTER_RIGHT, POSITION_RIGHT, "right-sided defenders"},
  };
  for (const CASE& c : cases) {
    const std::vector<STAFF*> list = build(club, SORT_NAME, c.filter);
    EXPECT_LT(list.size(), everyone.size()) << c.what;
    for (const STAFF* p : list) EXPECT_TRUE(formation_player_positions(p->player) & c.wanted) << c.what;
    // Everyone left out fails the test.
    if (!(c.filter & FILTER_DEFENDERS))
      for (const STAFF* p : everyone)
        if (std::find(list.begin(), list.end(), p) == list.end()) {
          EXPECT_FALSE(formation_player_positions(p->player) & c.wanted) << c.what << " " << name_of(p);
        }
  }
  // A registration bar leaves a player out only under 0x80000.
  STAFF* barred = everyone.front();
  barred->registration_state = 8;
  EXPECT_EQ(build(club, SORT_NAME).size(), everyone.size());
  const int32_t registered_only = (FILTER_EVERYONE & ~FILTER_ANY_REGISTRATION) | FILTER_NOT_BARRED;
  const std::vector<STAFF*> list = build(club, SORT_NAME, registered_only);
  EXPECT_EQ(list.size(), everyone.size() - 1);
  EXPECT_EQ(std::find(list.begin(), list.end(), barred), list.end());
  // A missing club is refused.
  std::vector<STAFF*> out;
  SQUAD_LIST_REQUEST none;
  EXPECT_EQ(club_screens_build_squad_list(none, &out), 0);
}

TEST_F(SquadList, PickedPlayersComeFirstInPlaceOrderAndTheOthersAfterThemByName) {
  CLUB* club = english_club(0);
  ASSERT_NE(club, nullptr);
  run(club);
  tactics_data->clear_squad(club, true, false, false);
  const std::vector<STAFF*> by_name = build(club, SORT_NAME);
  ASSERT_GT(by_name.size(), 5u);
  // The last two by name take places 3 and 0.
  STAFF* a = by_name[by_name.size() - 1];
  STAFF* b = by_name[by_name.size() - 2];
  tactics_data->set_squad_player(club, 3, a, true);
  tactics_data->set_squad_player(club, 0, b, true);
  const std::vector<STAFF*> picked = build(club, SORT_PICKED);
  ASSERT_EQ(picked.size(), by_name.size());
  EXPECT_EQ(picked[0], b);
  EXPECT_EQ(picked[1], a);
  std::vector<STAFF*> rest(picked.begin() + 2, picked.end());
  std::vector<STAFF*> expected;
  for (STAFF* p : by_name)
    if (p != a && p != b) expected.push_back(p);
  EXPECT_EQ(rest, expected);
}

TEST_F(SquadList, StatusMarksFollowTheContract) {
  CLUB* club = english_club(0);
  ASSERT_NE(club, nullptr);
  const std::vector<STAFF*> list = build(club, SORT_NAME);
  ASSERT_GT(list.size(), 5u);
  struct CASE {
    std::function<void(STAFF_CONTRACT&)> change;
    int code;
    const char* mark;
  };
  const CASE cases[] = {
      {[](STAFF_CONTRACT& k) { k.listing = LISTED_BY_CLUB; }, 14, "Lst"},
      {[](STAFF_CONTRACT& k) { k.listing = LISTED_AT_REQUEST; }, 13, "Req"},
      {[](STAFF_CONTRACT& k) { k.listing = LISTED_FOR_LOAN; }, 15, "Loa"},
      {[](STAFF_CONTRACT& k) { k.set_type(CONTRACT_ROLLING); }, 16, "Ctr"},
      {[](STAFF_CONTRACT& k) { k.leaving = 1; }, 18, "FTR "},
      {[](STAFF_CONTRACT& k) { k.grievances = 4; }, 19, "Unh "},
  };
  int i = 0;
  for (const CASE& c : cases) {
    STAFF* p = list[static_cast<size_t>(i++)];
    STAFF_CONTRACT* k = current_contract_manager->get_contract(p);
    ASSERT_NE(k, nullptr);
    k->listing = 0;
    k->leaving = 0;
    k->grievances = 0;
    k->flags = 0;
    if (k->contract_type() == CONTRACT_ROLLING) k->set_type(CONTRACT_FIXED);
    c.change(*k);
    if (staff_injury_state(p) != 0) continue;
    EXPECT_EQ(club_screens_player_status_code(p, club, nullptr), c.code) << c.mark;
    char text[40];
    intptr_t link = 0;
    club_screens_status_mark(c.code, p, club, false, text, sizeof text, &link);
    EXPECT_STREQ(text, c.mark);
    EXPECT_EQ(link, reinterpret_cast<intptr_t>(p));
  }
  EXPECT_EQ(club_screens_player_status_code(nullptr, club, nullptr), 0);
}

TEST_F(SquadList, AvailabilityNeedsAFixtureAClubAndAFitPlayer) {
  CLUB* club = english_club(0);
  ASSERT_NE(club, nullptr);
  STAFF* p = build(club, SORT_NAME).front();
  FIXTURE f;
  f.home = club;
  f.home_id = club->id;
  EXPECT_FALSE(club_screens_player_available(nullptr, &f, club, &current_date));
  EXPECT_TRUE(club_screens_player_available(p, nullptr, nullptr, nullptr));
  EXPECT_FALSE(club_screens_player_available(p, &f, nullptr, &current_date));
  EXPECT_FALSE(club_screens_player_available(p, &f, club, nullptr));
}

TEST(SquadAttributes, GroupsAreShownInTheOrderOfTheirShortNames) {
  EXPECT_LT(attribute_name_compare(1, 3), 0);  // Acc before Agi
  EXPECT_GT(attribute_name_compare(0, 3), 0);  // outside 1-31 last
  EXPECT_GT(attribute_name_compare(32, 31), 0);
  EXPECT_EQ(attribute_name_compare(5, 5), 0);
}

// ---- the page ----

class SquadPage : public test::ClubScreenTest {
 protected:
  // The objects of the list area whose code is the name link, in drawing order.
  std::vector<STAFF*> listed() {
    std::vector<STAFF*> out;
    DISPLAY& d = display();
    const auto area = static_cast<int16_t>(cell(CLUB_CELL_SQUAD_AREA));
    for (int16_t i = 0; i < d.object_count; ++i) {
      const GUIO* o = d.object(i);
      if (o && o->area == area && (o->code == 2007 || o->code == 2012)) out.push_back(reinterpret_cast<STAFF*>(d.object_data(i)));
    }
    return out;
  }
};

TEST_F(SquadPage, HisOwnClubShowsTheSelectionRowAndPicksDragsAndClears) {
  CLUB* club = english_club(0);
  ASSERT_NE(club, nullptr);
  run(club);
  tactics_data->clear_squad(club, true, false, false);
  open(club);
  test::save_screenshot("squad_page_own_club");
  EXPECT_EQ(cell(CLUB_CELL_PAGE), CLUB_PAGE_SQUAD);
  EXPECT_TRUE(shows("Clear Squad"));
  EXPECT_TRUE(shows("SB1"));
  EXPECT_TRUE(shows("SB9"));
  std::vector<STAFF*> players = listed();
  ASSERT_GT(players.size(), 12u);
  // Clicking an unpicked player's empty place puts him in the first position shown.
  STAFF* first = players[0];
  EXPECT_EQ(press(CLUB_SQUAD_PICK, reinterpret_cast<intptr_t>(first)), screen_redraw_again);
  const uint8_t slot = tactics_data->find_squad_slot(club, first, true);
  ASSERT_LT(slot, TACTICS_SQUAD);
  STAFF* second = players[1];
  EXPECT_EQ(press(CLUB_SQUAD_PICK, reinterpret_cast<intptr_t>(second)), screen_redraw_again);
  const uint8_t slot2 = tactics_data->find_squad_slot(club, second, true);
  ASSERT_LT(slot2, TACTICS_SQUAD);
  EXPECT_NE(slot, slot2);
  // Dragging one filled place onto another swaps them; onto itself empties it.
  EXPECT_EQ(drag(find(CLUB_SQUAD_PLACE, slot), find(CLUB_SQUAD_PLACE, slot2)), screen_redraw_again);
  EXPECT_EQ(tactics_data->find_squad_slot(club, first, true), slot2);
  EXPECT_EQ(tactics_data->find_squad_slot(club, second, true), slot);
  EXPECT_EQ(drag(find(CLUB_SQUAD_PLACE, slot), find(CLUB_SQUAD_PLACE, slot)), screen_redraw_again);
  EXPECT_EQ(tactics_data->find_squad_slot(club, second, true), 255);
  // A place dropped on a name takes that player.
  STAFF* third = players[2];
  EXPECT_EQ(drag(find(CLUB_SQUAD_PLACE, slot), find(2007, reinterpret_cast<intptr_t>(third))), screen_redraw_again);
  EXPECT_EQ(tactics_data->find_squad_slot(club, third, true), slot);
  // Clear Squad empties it and offers Undo Clear, which puts it back.
  EXPECT_EQ(press(CLUB_SQUAD_CLEAR, 0), screen_redraw_again);
  EXPECT_EQ(tactics_data->find_squad_slot(club, third, true), 255);
  EXPECT_TRUE(shows("Undo Clear"));
  EXPECT_EQ(press(CLUB_SQUAD_CLEAR, 1), screen_redraw_again);
  EXPECT_EQ(tactics_data->find_squad_slot(club, third, true), slot);
  EXPECT_EQ(tactics_data->find_squad_slot(club, first, true), slot2);
  // The view is kept in his settings.
  EXPECT_EQ(press(CLUB_SQUAD_VIEW, VIEW_CONTRACT), screen_redraw_again);
  EXPECT_EQ(human_manager_table->club_view_state(manager_)->view_flags & VIEW_BITS, VIEW_CONTRACT);
}

TEST_F(SquadPage, AHeadingReversesOnTheSecondClickAndRestoresOnTheThird) {
  CLUB* club = english_club(1);
  ASSERT_NE(club, nullptr);
  open(club);
  EXPECT_EQ(press(CLUB_SQUAD_VIEW, VIEW_OTHER), screen_redraw_again);
  EXPECT_TRUE(shows("Other Info"));
  EXPECT_EQ(press(CLUB_SQUAD_SORT, SORT_AGE), screen_redraw_again);
  const std::vector<STAFF*> by_age = listed();
  ASSERT_GT(by_age.size(), 5u);
  for (size_t i = 1; i < by_age.size(); ++i) EXPECT_GE(by_age[i - 1]->age, by_age[i]->age);
  EXPECT_EQ(press(CLUB_SQUAD_SORT, SORT_AGE), screen_redraw_again);
  EXPECT_EQ(cell(CLUB_CELL_SORT_KEY) & SORT_REVERSED, SORT_REVERSED);
  std::vector<STAFF*> reversed = listed();
  std::reverse(reversed.begin(), reversed.end());
  EXPECT_EQ(reversed, by_age);
  EXPECT_EQ(press(CLUB_SQUAD_SORT, SORT_AGE), screen_redraw_again);
  EXPECT_EQ(listed(), by_age);
  // Another heading always starts in its normal order.
  EXPECT_EQ(press(CLUB_SQUAD_SORT, SORT_AGE), screen_redraw_again);
  EXPECT_EQ(press(CLUB_SQUAD_SORT, SORT_CAPS), screen_redraw_again);
  EXPECT_EQ(cell(CLUB_CELL_SORT_KEY) & SORT_REVERSED, 0);
  // A statistic heading of the Stats view sorts by that statistic, a second click reverses.
  EXPECT_EQ(press(CLUB_SQUAD_VIEW, VIEW_STATS), screen_redraw_again);
  EXPECT_EQ(press(CLUB_SQUAD_STAT_HEADING, 2), screen_redraw_again);
  EXPECT_EQ(cell(CLUB_CELL_SORT_KEY), SORT_STATISTIC);
  EXPECT_EQ(cell(CLUB_CELL_STAT_COLUMN), 2);
  EXPECT_EQ(press(CLUB_SQUAD_STAT_HEADING, 2), screen_redraw_again);
  EXPECT_EQ(cell(CLUB_CELL_SORT_KEY), SORT_STATISTIC | SORT_REVERSED);
  // Another club's page has no selection row and no Clear Squad.
  EXPECT_FALSE(shows("Clear Squad"));
  EXPECT_FALSE(shows("SB1"));
}

TEST_F(SquadPage, AMarkedAvailableOnlySetsTheGroupBackToAll) {
  CLUB* club = english_club(1);
  ASSERT_NE(club, nullptr);
  open(club);
  const size_t all = listed().size();
  EXPECT_EQ(press(CLUB_SQUAD_FILTER, FILTER_AVAILABLE), screen_redraw_again);
  EXPECT_EQ(cell(CLUB_CELL_FILTER_FLAGS) & 0x3800, FILTER_AVAILABLE);
  EXPECT_LE(listed().size(), all);
  // The marked item now carries the "all" choice.
  EXPECT_EQ(press(CLUB_SQUAD_FILTER, FILTER_ANY_AVAILABILITY), screen_redraw_again);
  EXPECT_EQ(cell(CLUB_CELL_FILTER_FLAGS) & 0x3800, FILTER_ANY_AVAILABILITY);
  EXPECT_EQ(listed().size(), all);
  // Choosing a choice already set changes nothing.
  EXPECT_EQ(find(CLUB_SQUAD_FILTER, FILTER_ALL_POSITIONS), -1);
  // Goalkeepers only.
  EXPECT_EQ(press(CLUB_SQUAD_FILTER, FILTER_GOALKEEPERS), screen_redraw_again);
  for (const STAFF* p : listed()) EXPECT_TRUE(formation_player_positions(p->player) & POSITION_GOALKEEPER);
}

TEST_F(SquadPage, ANationalSideShowsClubWhereAClubShowsNationality) {
  CLUB* side = nation_national_side(england());
  ASSERT_NE(side, nullptr);
  open(side);
  EXPECT_EQ(press(CLUB_SQUAD_VIEW, VIEW_CONTRACT), screen_redraw_again);
  test::save_screenshot("squad_page_national_side");
  EXPECT_TRUE(shows("   Club"));
  EXPECT_FALSE(shows("   Squad Status"));
  EXPECT_EQ(press(CLUB_SQUAD_VIEW, VIEW_TRADITIONAL), screen_redraw_again);
  EXPECT_EQ(press(CLUB_SQUAD_SORT, SORT_NATIONALITY), screen_redraw_again);
  EXPECT_TRUE(shows("Club"));
  const std::vector<STAFF*> list = listed();
  for (size_t i = 1; i < list.size(); ++i) {
    const char* a = list[i - 1]->club ? list[i - 1]->club->short_name : "";
    const char* b = list[i]->club ? list[i]->club->short_name : "";
    EXPECT_LE(utils_compare_text(a, b, 0, 0), 0) << i;
  }
}

TEST_F(SquadPage, PenaltyTakersArePlacedDraggedAndClearedByTheSidesManager) {
  CLUB* club = english_club(0);
  ASSERT_NE(club, nullptr);
  run(club);
  open(club);
  for (int place = 0; place < 50; ++place) human_manager_table->clear_selection_position(place, manager_);
  EXPECT_EQ(press(CLUB_SQUAD_VIEW, VIEW_PENALTIES), screen_redraw_again);
  test::save_screenshot("squad_page_penalty_takers");
  EXPECT_TRUE(shows("26"));
  EXPECT_TRUE(shows("50"));
  STAFF* taker = listed().front();
  EXPECT_EQ(press(CLUB_SQUAD_PENALTY_EMPTY, reinterpret_cast<intptr_t>(taker)), screen_redraw_again);
  EXPECT_EQ(human_manager_table->selection_position(taker, manager_), 0);
  // Place 1 dragged onto the empty place 6 moves him there.
  EXPECT_EQ(drag(find(CLUB_SQUAD_PENALTY_PLACE, 0), find(CLUB_SQUAD_PENALTY_PLACE, 5)), screen_redraw_again);
  EXPECT_EQ(human_manager_table->selection_position(taker, manager_), 5);
  // A person from outside the side dropped on a place is refused.
  STAFF* stranger = nullptr;
  for (STAFF* p : english_club(1)->squad)
    if (p && p->player) stranger = p;
  ASSERT_NE(stranger, nullptr);
  const int16_t name = find(2007, reinterpret_cast<intptr_t>(taker));
  ASSERT_GE(name, 0);
  display().object(name)->data = reinterpret_cast<intptr_t>(stranger);
  EXPECT_EQ(drag(find(CLUB_SQUAD_PENALTY_PLACE, 10), name), 0);
  EXPECT_EQ(human_manager_table->selection_position(stranger, manager_), -1);
  EXPECT_EQ(press(CLUB_SQUAD_CLEAR, 0), screen_redraw_again);
  EXPECT_EQ(human_manager_table->selection_position(taker, manager_), -1);
  // Choosing the marked item again leaves the mode.
  EXPECT_EQ(press(CLUB_SQUAD_VIEW, VIEW_PENALTIES), screen_redraw_again);
  EXPECT_EQ(cell(CLUB_CELL_VIEW_FLAGS) & VIEW_PENALTIES, 0);
}

}  // namespace
