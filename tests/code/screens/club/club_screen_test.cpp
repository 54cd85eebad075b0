// The club screen on a new game of the small world, drawn headless with PNGs: a manager's own
// club (Finances & Info, Training live, the money views), another club (General Info, Training
// grey, Apply for Job only without a manager, its reserves and penalty takers hidden), a national
// side (no Transfers tab or printout, page 2 drawn as page 1), the sample world's grounds shared
// or rented and its training levels, the past transfers of a season,
// the division tab's link to the division or its stage, the actions checked again when clicked,
// printing, and the history screen's honours.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/game/config.h"
#include "code/game/game.h"
#include "code/game/hooks.h"
#include "code/history/services.h"
#include "code/screens/club/club_history.h"
#include "code/screens/club/club_screen.h"
#include "code/transfers/manager.h"
#include "framework/display.h"
#include "framework/game_entry.h"
#include "framework/guio.h"
#include "framework/scrman.h"
#include "tests/code/screens/club/club_screen_fixture.h"
#include "tests/support/graphics_env.h"
#include "tests/support/test_env.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

using ClubScreen = test::ClubScreenTest;

TEST_F(ClubScreen, HisOwnClubShowsFinancesAndInfoWithTrainingAndTheMoneyViews) {
  CLUB* club = english_club(0);
  ASSERT_NE(club, nullptr);
  run(club);
  int trained = 0;
  static int* trained_at = nullptr;
  trained_at = &trained;
  game_hooks.training_screens_open = [](CLUB*) { ++*trained_at; };
  open(club, 0, 1);
  test::save_screenshot("club_screen_own_finances");
  EXPECT_EQ(cell(CLUB_CELL_PAGE), CLUB_PAGE_INFO);
  EXPECT_STREQ(display().object(find(CLUB_CODE_TAB, CLUB_PAGE_INFO))->text, "Finances & Info");
  for (const char* text : {"Item", "This Month", "Last Year", "  Income", "  Profit/(Loss)", "  Transfer Funds"})
    EXPECT_TRUE(shows(text)) << text;
  EXPECT_EQ(press(CLUB_CODE_INFO_VIEW, 4), screen_redraw_again);
  EXPECT_TRUE(shows("  Gate Receipts"));
  EXPECT_TRUE(shows("  Total"));
  EXPECT_EQ(press(CLUB_CODE_INFO_VIEW, 16), screen_redraw_again);
  test::save_screenshot("club_screen_own_stats");
  EXPECT_TRUE(shows("  Number Of Players"));
  EXPECT_TRUE(shows("  Total Wage Bill - Squad (p/w)"));
  EXPECT_EQ(press(CLUB_CODE_TRAINING), screen_redraw);
  EXPECT_EQ(trained, 1);
  // His own club offers no action: the Print menu stands in its place.
  EXPECT_TRUE(shows("Print"));
  EXPECT_EQ(find(CLUB_CODE_APPLY), -1);
}

TEST_F(ClubScreen, AnotherClubShowsGeneralInfoAndHidesItsReservesAndPenaltyTakers) {
  CLUB* own = english_club(0);
  CLUB* other = english_club(1);
  ASSERT_TRUE(own && other);
  run(own);
  open(other, 1, 0, 1);
  // Another manager's club: its first team, no penalty takers, General Info, Training grey.
  EXPECT_EQ(cell(CLUB_CELL_RESERVE), 0);
  EXPECT_EQ(cell(CLUB_CELL_VIEW_FLAGS) & CLUB_VIEW_PENALTY_TAKERS, 0);
  EXPECT_STREQ(display().object(find(CLUB_CODE_TAB, CLUB_PAGE_INFO))->text, "General Info");
  EXPECT_TRUE(shows("Training"));
  EXPECT_EQ(find(CLUB_CODE_TRAINING), -1);
  EXPECT_EQ(find(CLUB_CODE_APPLY), -1);  // it has a manager
  EXPECT_EQ(press(CLUB_CODE_TAB, CLUB_PAGE_INFO), screen_redraw_again);
  test::save_screenshot("club_screen_other_general_info");
  for (const char* text : {"  Nation", "  Stadium", "  Facilities", "  Training Ground", "Non-Playing Staff"})
    EXPECT_TRUE(shows(text)) << text;
  // A money view asked for another club's page draws General Info.
  sm().set_value(CLUB_CELL_INFO_VIEW, 2);
  draw();
  EXPECT_TRUE(shows("  Stadium"));
  EXPECT_FALSE(shows("This Month"));
  // Without a manager the club takes applications; the click checks again.
  STAFF* computer = other->manager;
  other->manager = nullptr;
  draw();
  EXPECT_TRUE(shows("Apply for Job"));
  const int16_t apply = find(CLUB_CODE_APPLY);
  other->manager = computer;
  const int depth = sm().entry().screen_count;
  EXPECT_EQ(sm().current_screen()->handle(apply), 0);
  EXPECT_EQ(sm().entry().screen_count, depth);
}

// The sample world's tenant, its landlord, a club renting a ground nobody owns and a club the
// world gave no training level: General Info names the ground's owner or the rent, and the
// training ground's band (a youth academy above 15; level 1 taken as it stands; none given set
// from the reputation by the new game).
TEST_F(ClubScreen, GeneralInfoNamesTheGroundsOwnerOrItsRentAndTheTrainingGround) {
  auto club_named = [](const char* name) -> CLUB* {
    for (int32_t i = 0; i < db_club_count; ++i)
      if (std::strcmp(db_clubs[i].name, name) == 0) return &db_clubs[i];
    return nullptr;
  };
  auto shows_part = [this](const std::string& part) {
    for (int16_t i = 0; i < display().object_count; ++i)
      if (display().object(i) && std::strstr(display().object(i)->text, part.c_str())) return true;
    return false;
  };
  CLUB* own = english_club(0);
  CLUB* palace = club_named("Crystal Palace");
  CLUB* brightwell = club_named("Brightwell Rovers");
  ASSERT_TRUE(own && palace && brightwell);
  const int brightwell_level = std::clamp(brightwell->reputation / 500, 1, 20);
  EXPECT_EQ(test::copy_of(brightwell->training_facilities), brightwell_level);
  struct CASE {
    const char* club;
    const char* ground;  // a part of the Stadium row; null: owned, neither owner nor rent named
    const char* training;
  } cases[] = {
      {"Wimbleford Athletic", "(Ground owned by Crystal Palace)", "Awful facilities"},
      {"Crystal Palace", nullptr, "Top facilities plus youth academy"},
      {"Brighton and Hove Albion", "(Rented Stadium)", nullptr},
  };
  run(own);
  for (const CASE& c : cases) {
    CLUB* club = club_named(c.club);
    ASSERT_NE(club, nullptr) << c.club;
    open(club);
    ASSERT_EQ(press(CLUB_CODE_TAB, CLUB_PAGE_INFO), screen_redraw_again) << c.club;
    test::save_screenshot(std::string("club_screen_general_info_") + c.club);
    EXPECT_TRUE(shows_part(club->stadium->name)) << c.club;
    if (c.ground) {
      EXPECT_TRUE(shows_part(c.ground)) << c.club;
    } else {
      EXPECT_FALSE(shows_part("(Ground owned by") || shows_part("(Rented Stadium)")) << c.club;
    }
    if (c.training) {
      EXPECT_TRUE(shows(c.training)) << c.club;
    }
  }
  EXPECT_EQ(test::copy_of(palace->stadium), club_named("Wimbleford Athletic")->stadium) << "one ground for both";
}

TEST_F(ClubScreen, TheDivisionTabLinksToTheDivisionOrTheStageItIsPlaying) {
  CLUB* club = english_club(0);
  ASSERT_NE(club, nullptr);
  run(club);
  open(club);
  EXPECT_GE(find(2000, reinterpret_cast<intptr_t>(club->division)), 0) << "a division without stages";
  // A division with stages links to the one being played, as competition id and stage code.
  const auto kept = history_services.current_position;
  history_services.current_position = [](const CLUB* c, CLUB_COMP** division, int* position, int* played, int* stage) {
    *division = c->division;
    *position = 3;
    *played = 5;
    *stage = 77;
    return true;
  };
  draw();
  const intptr_t packed = static_cast<intptr_t>(((77u & 0x7FF) | (static_cast<uint32_t>(club->division->id) << 11)) << 11);
  const int16_t tab = find(2021, packed);
  history_services.current_position = kept;
  ASSERT_GE(tab, 0);
  EXPECT_TRUE(shows(std::string("4th in ") + club->division->abbreviation));
  const int depth = sm().entry().screen_count;
  EXPECT_EQ(sm().current_screen()->handle(tab), screen_redraw);
  EXPECT_EQ(sm().entry().screen_count, depth + 1) << "the competition screen opened";
}

TEST_F(ClubScreen, ANationalSideHasNoTransfersTabOrPrintoutAndPageTwoDrawsPageOne) {
  CLUB* side = nation_national_side(england());
  ASSERT_NE(side, nullptr);
  open(side);
  sm().set_value(CLUB_CELL_PAGE, CLUB_PAGE_TRANSFERS);
  draw();
  test::save_screenshot("club_screen_national_side");
  EXPECT_EQ(cell(CLUB_CELL_PAGE), CLUB_PAGE_SQUAD);
  EXPECT_TRUE(shows("Transfers"));
  EXPECT_EQ(find(CLUB_CODE_TAB, CLUB_PAGE_TRANSFERS), -1);
  EXPECT_EQ(find(CLUB_CODE_PRINT, 4), -1);
  EXPECT_GE(find(CLUB_CODE_PRINT, 8), 0);
  EXPECT_STREQ(display().object(find(CLUB_CODE_TAB, CLUB_PAGE_INFO))->text, "General Info");
}

PAST_TRANSFER move(const STAFF& person, int32_t to, int32_t from, int32_t fee, uint8_t kind, int16_t day) {
  PAST_TRANSFER m{};
  m.staff_id = person.id;
  m.first_name_id = person.first_name ? person.first_name->id : -1;
  m.second_name_id = person.second_name ? person.second_name->id : -1;
  m.common_name_id = person.common_name ? person.common_name->id : -1;
  m.to_club = to;
  m.from_club = from;
  m.fee = fee;
  m.kind = kind;
  m.date = DATE::from_day_of_year(day, 2001);
  return m;
}

TEST_F(ClubScreen, TheTransfersPageListsTheSeasonsMovesInDateOrderWithTheirTotal) {
  CLUB* club = english_club(0);
  CLUB* seller = english_club(1);
  ASSERT_TRUE(club && seller && current_transfer_manager);
  const STAFF& a = *seller->squad[0];
  const STAFF& b = *seller->squad[1];
  const STAFF& c = *seller->squad[2];
  // Day 0 lies before the first season of the game, which starts on day 1 of 2001.
  current_transfer_manager->add_past_transfer(move(a, club->id, seller->id, 0, 0, 0));
  current_transfer_manager->add_past_transfer(move(b, club->id, seller->id, 250000, 0, 40));
  current_transfer_manager->add_past_transfer(move(c, club->id, -1, 0, 0, 5));
  current_transfer_manager->add_past_transfer(move(a, club->id, seller->id, 0, 2, 6));  // a loan
  open(club);
  EXPECT_EQ(press(CLUB_CODE_TAB, CLUB_PAGE_TRANSFERS), screen_redraw_again);
  // Before August the season shown is the one running, 2000/1; the one after it is 2001/2.
  EXPECT_TRUE(shows("Players In - Season 2000/1"));
  sm().set_value(CLUB_CELL_TRANSFER_YEAR, 2002);
  draw();
  test::save_screenshot("club_screen_transfers");
  EXPECT_TRUE(shows("Players In - Season 2001/2"));
  const auto area = static_cast<int16_t>(cell(CLUB_CELL_TRANSFER_AREA));
  const std::vector<std::string> clubs = area_column(area, 2);
  ASSERT_EQ(clubs.size(), 2u);
  EXPECT_EQ(clubs[0], "Free Transfer");  // day 5 first
  EXPECT_EQ(clubs[1], seller->short_name);
  const std::vector<std::string> fees = area_column(area, 3);
  ASSERT_EQ(fees.size(), 3u);
  EXPECT_EQ(fees[0], "Free");
  EXPECT_NE(fees[2].find("250"), std::string::npos);  // the total
  EXPECT_EQ(cell(CLUB_CELL_PAST_COUNT), 3);  // the season's records, fetched into the cell
  // The loans in: the loan alone; the records are fetched again into the cell.
  EXPECT_EQ(press(CLUB_CODE_TRANSFER_VIEW, 16), screen_redraw_again);
  EXPECT_EQ(area_column(static_cast<int16_t>(cell(CLUB_CELL_TRANSFER_AREA)), 3)[0], "Loan");
  // The first season of the game has no earlier season to go to.
  EXPECT_EQ(find(CLUB_CODE_SEASON_BACK), -1);
}

TEST_F(ClubScreen, AFileNameOutsideThePrintoutFolderIsNotSavedAndSaysSo) {
  CLUB* club = english_club(0);
  run(club);
  open(club);
  // The file screen answers with a path that leaves the printout folder.
  sm().set_value(CLUB_CELL_PRINT_SELECTION, 15);
  sm().dialog_purpose = CLUB_QUESTION_PRINT_FILE;
  sm().dialog_answer = reinterpret_cast<intptr_t>(strdup("../../etc/passwd"));
  test::take_message_boxes();
  EXPECT_EQ(sm().current_screen()->handle(-1), screen_redraw);
  EXPECT_EQ(sm().dialog_purpose, 0);
  draw();
  EXPECT_TRUE(shows("Unable To Save"));
}

TEST_F(ClubScreen, TheHistoryTabOpensTheClubsRecordsAndTheHonoursPage) {
  CLUB* club = english_club(0);
  open(club);
  EXPECT_EQ(press(CLUB_CODE_HISTORY), screen_redraw);
  draw();
  EXPECT_EQ(sm().current_screen()->draw, club_history_draw);
  EXPECT_EQ(cell(HISTORY_CELL_PAGE), HISTORY_PAGE_RECORDS);
  EXPECT_TRUE(shows("  Highest League Position"));
  EXPECT_FALSE(shows("  Most Capped Player"));
  EXPECT_EQ(press(HISTORY_CODE_TAB, HISTORY_PAGE_COMPETITIONS), screen_redraw_again);
  test::save_screenshot("club_history_honours");
  EXPECT_TRUE(shows("Honours"));
  EXPECT_EQ(press(HISTORY_CODE_TAB, HISTORY_PAGE_PLAYERS), screen_redraw_again);
  EXPECT_TRUE(shows("Top Goalscorer"));
}

TEST_F(ClubScreen, TheHistoryScreenOffersTheClubsActionToo) {
  CLUB* own = english_club(0);
  CLUB* other = english_club(1);
  run(own);
  STAFF* computer = other->manager;
  other->manager = nullptr;
  club_history_open(other, 0, 0);
  draw();
  EXPECT_TRUE(shows("Apply for Job"));
  other->manager = computer;
  EXPECT_EQ(press(CLUB_CODE_APPLY), 0);  // checked again: the club has a manager by now
}

TEST_F(ClubScreen, ANationalSidesHistoryHasSevenTabs) {
  CLUB* side = nation_national_side(england());
  club_history_open(side, 0, 0);
  sm().set_value(HISTORY_CELL_PAGE, HISTORY_PAGE_TRANSFERS);
  draw();
  EXPECT_EQ(cell(HISTORY_CELL_PAGE), HISTORY_PAGE_COMPETITIONS);
  EXPECT_EQ(find(HISTORY_CODE_TAB, HISTORY_PAGE_POSITIONS), -1);
  EXPECT_EQ(find(HISTORY_CODE_TAB, HISTORY_PAGE_TRANSFERS), -1);
  EXPECT_GE(find(HISTORY_CODE_TAB, HISTORY_PAGE_PLAYERS), 0);
}

}  // namespace
