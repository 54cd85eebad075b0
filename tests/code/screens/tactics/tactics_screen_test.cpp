// The tactics screen on the small world: the editable dialog of the manager's own side and the
// read-only screen of another side or a stored match, a second opening, the refused opening, the
// end of the screen loop, Cancel, the greyed rows of unnamed substitutes and Last Match.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/database/db_world_records.h"
#include "code/managers/human_manager.h"
#include "code/match/match_eng.h"
#include "code/match_stats/match_record.h"
#include "code/match_stats/match_stats.h"
#include "code/screens/tactics/parts.h"
#include "code/screens/tactics/screen_data.h"
#include "code/screens/tactics/tactics_screen.h"
#include "code/tactics/tactics.h"
#include "framework/display.h"
#include "framework/guio.h"
#include "framework/scrman.h"
#include "tests/code/screens/tactics/tactics_fixture.h"
#include "tests/support/test_env.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

class TacticsScreen : public test::TacticsScreenTest {};

TEST_F(TacticsScreen, HisSideOpensAsAnEditableDialogOnceAndAnotherSideReadOnly) {
  const std::vector<CLUB*> clubs = english_clubs();
  ASSERT_GE(clubs.size(), 2u);
  take_club(0, clubs[0]);
  ASSERT_EQ(tactics_screens_open(clubs[0], 0, nullptr, 1, -1, 0), 1);
  SCREEN* dialog = sm().current_screen();
  EXPECT_TRUE(dialog->must_see);
  EXPECT_EQ(data().view_only, 0);
  EXPECT_EQ(sm().get_value(TACTICS_CELL_VIEW), 2);
  draw();
  for (const char* text : {"Tactics", "View", "Edit", "Last Match", "Cancel", "Ok", "Overview"}) EXPECT_TRUE(shows(text)) << text;
  EXPECT_FALSE(shows("Back"));

  // A second opening raises the open dialog and keeps its data.
  data().current.changed = 1;
  EXPECT_EQ(tactics_screens_open(clubs[0], 0, nullptr, 1, -1, 0), 0);
  EXPECT_EQ(sm().current_screen(), dialog);
  EXPECT_EQ(sm().entry().screen_count, 1);
  EXPECT_EQ(data().current.changed, 1);

  // Another club: an ordinary screen without menus, with Team Instructions and Back and Next.
  ASSERT_EQ(tactics_screens_open(clubs[1], 0, nullptr, 0, -1, 0), 1);
  EXPECT_FALSE(sm().current_screen()->must_see);
  EXPECT_EQ(data().view_only, 1);
  draw();
  for (const char* text : {"Team Instructions", "Back", "Next"}) EXPECT_TRUE(shows(text)) << text;
  for (const char* text : {"View", "Edit", "Cancel", "Ok", "Last Match"}) EXPECT_FALSE(shows(text)) << text;
  // Leaving it frees its data; shown again it builds the data anew.
  sm().current_screen()->leave();
  EXPECT_EQ(sm().get_value(TACTICS_CELL_DATA), 0);
  draw();
  EXPECT_NE(sm().get_value(TACTICS_CELL_DATA), 0);
  EXPECT_EQ(data().club, clubs[1]);
}

TEST_F(TacticsScreen, OpeningIsRefusedWithoutAClubAndForChangesInAShootOut) {
  const std::vector<CLUB*> clubs = english_clubs();
  take_club(0, clubs[0]);
  test::take_message_boxes();
  EXPECT_EQ(tactics_screens_open(clubs[0], 0, nullptr, 1, -1, 1), 0);
  EXPECT_EQ(tactics_screens_open(nullptr, 0, nullptr, 0, -1, 0), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
  EXPECT_EQ(sm().current_screen(), nullptr);
}

TEST_F(TacticsScreen, TheEndOfTheLoopAppliesAsOkAndCancelAsksOnlyAfterAChange) {
  CLUB* club = english_clubs()[0];
  STAFF* m = take_club(0, club);
  fill_squad(club);
  // Without a change Cancel closes at once.
  ASSERT_EQ(tactics_screens_open(club, 0, nullptr, 1, -1, 0), 1);
  EXPECT_EQ(press(TACTICS_CANCEL), screen_close_dialog);
  EXPECT_TRUE(dialogs.empty());
  sm().reset_all();
  take_club(0, club);

  // A change: Cancel asks, No keeps the screen, Yes closes without writing anything back.
  ASSERT_EQ(tactics_screens_open(club, 0, nullptr, 1, -1, 0), 1);
  FORMATION* active = human_manager_table->active_tactic(m);
  ASSERT_NE(active, nullptr);
  int preset = 0;
  while (std::string(tactics_data->get_formation(preset)->name) == active->name) ++preset;
  ASSERT_EQ(tactics_screens_set_preset(data(), preset), 1);
  data().current.page = TACTICS_PAGE_WITH_BALL;
  data().current.penalty_order[0] = 5;
  EXPECT_EQ(press(TACTICS_CANCEL), screen_redraw);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].subtitle, "Changes Made");
  EXPECT_EQ(dialogs[0].mode, 1);
  EXPECT_EQ(answer(dialogs[0].code, 1), screen_redraw);
  EXPECT_NE(sm().get_value(TACTICS_CELL_DATA), 0);
  EXPECT_NE(std::string(active->name), std::string(tactics_data->get_formation(preset)->name));

  // The loop ends with the dialog open: the edits are applied as Ok applies them, without a word.
  test::take_message_boxes();
  sm().current_screen()->close();
  EXPECT_EQ(sm().get_value(TACTICS_CELL_DATA), 0);
  EXPECT_EQ(std::string(active->name), std::string(tactics_data->get_formation(preset)->name));
  EXPECT_EQ(human_manager_table->active_slot(m)->view_flag_1, TACTICS_PAGE_WITH_BALL);
  EXPECT_EQ(tactics_data->get_slot_byte(club, 0, false), 5);
  EXPECT_TRUE(dialogs.size() == 1u && test::take_message_boxes().empty());
}

TEST_F(TacticsScreen, RowsBeyondTheNamedSubstitutesAreGreyed) {
  CLUB* club = english_clubs()[0];
  take_club(0, club);
  fill_squad(club);
  ASSERT_EQ(tactics_screens_open(club, 0, nullptr, 1, -1, 0), 1);
  data().have_fixture = 1;
  data().fixture.match_word = 5;
  draw();
  // The list's label column: the cells of column 1 of the list area, row by row.
  DISPLAY& d = sm().display();
  std::vector<int32_t> formats(TACTICS_ROWS, -1);
  int16_t list = -1;
  for (int16_t i = 0; i < d.object_count; ++i) {
    const GUIO* o = d.object(i);
    if (o && o->area >= 0 && o->column == 1 && o->row < TACTICS_ROWS && d.area(o->area)->x1 == 110) {
      list = o->area;
      formats[o->row] = o->text_format;
    }
  }
  ASSERT_GE(list, 0);
  for (int row = 0; row < TACTICS_ROWS; ++row) EXPECT_EQ(formats[row] == 33, row >= 16) << row;
}

TEST_F(TacticsScreen, LastMatchTellsWhenNoMatchWasPlayedRecently) {
  CLUB* club = english_clubs()[0];
  take_club(0, club);
  ASSERT_EQ(tactics_screens_open(club, 0, nullptr, 1, -1, 0), 1);
  EXPECT_EQ(press(TACTICS_LAST_MATCH), screen_redraw);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].subtitle, "No Recent Matches");
  EXPECT_EQ(dialogs[0].text, "No recent matches have been played.");
  EXPECT_EQ(dialogs[0].title, club->short_name);
  dialogs.clear();
  data().second_team = 1;
  press(TACTICS_LAST_MATCH);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].text, "No recent reserve matches have been played.");
}

// A stored match of the fixture with no players, both sides in the default formation's positions.
MATCH_RECORD stored_record(const FIXTURE& f) {
  MATCH_RECORD record{};
  record.home_id = f.home_id;
  record.away_id = f.away_id;
  record.day = f.day;
  record.year = f.year;
  const FORMATION shape;
  for (MATCH_RECORD_TEAM& team : record.teams) {
    for (MATCH_RECORD_PLAYER& entry : team.players) entry.staff_id = -1;
    for (int slot = 0; slot < MATCH_RECORD_SLOTS; ++slot)
      team.positions[slot] = team.extra_positions[slot] = static_cast<int16_t>(shape.get_position(slot, false));
    team.team_instructions = static_cast<int32_t>(TEAM_INSTRUCTIONS_DEFAULT);
    team.kit = 1;
  }
  return record;
}

TEST_F(TacticsScreen, AStoredMatchShowsTheTacticsItWasPlayedWithReadOnly) {
  const FIXTURE f = next_league_fixture();
  ASSERT_NE(f.home, nullptr);
  take_club(0, f.home);
  FIXTURE copy = f;
  copy.match_number = -1;
  MATCH_RECORD record = stored_record(f);
  MATCH_RECORD_TEAM& home = record.teams[0];
  home.kit = 2;
  home.captain = 1;
  STAFF* captain = f.home->squad[0];
  ASSERT_TRUE(captain && captain->player);
  MATCH_RECORD_PLAYER& entry = home.players[1];
  entry.staff_id = captain->id;
  entry.player_id = captain->player->id;
  entry.first_name_id = captain->first_name ? captain->first_name->id : -1;
  entry.second_name_id = captain->second_name ? captain->second_name->id : -1;
  entry.common_name_id = captain->common_name ? captain->common_name->id : -1;
  std::memcpy(entry.birth_date, &captain->birth_date, sizeof(entry.birth_date));
  entry.shirt = 23;
  ASSERT_EQ(match_stats_data->file_record(&copy, &record), 1);

  // His own side, but a stored match: read only, its players, kit and captain from the record.
  ASSERT_EQ(tactics_screens_open(f.home, 0, nullptr, 0, copy.match_number, 0), 1);
  EXPECT_FALSE(sm().current_screen()->must_see);
  TACTICS_SCREEN_DATA& d = data();
  EXPECT_EQ(d.view_only, 1);
  EXPECT_EQ(d.kit, 2);
  EXPECT_EQ(d.opponent, f.away);
  EXPECT_EQ(d.current.captain, captain->id);
  EXPECT_EQ(tactics_screens_row_player(d, 1, 0), captain);
  EXPECT_EQ(tactics_screens_row_player(d, 2, 0), nullptr);
  char label[20];
  tactics_screens_row_label(d, 1, label, sizeof(label), 0, 0);
  EXPECT_STREQ(label, "23");
  draw();
  EXPECT_TRUE(shows("Team Instructions"));
  EXPECT_FALSE(shows("Cancel"));
}

TEST_F(TacticsScreen, AMatchTheMatchDayNoLongerPlaysIsShownReadOnlyAndNotWrittenTo) {
  CLUB* club = english_clubs()[0];
  STAFF* m = take_club(0, club);
  auto finished = std::make_unique<KZ3_MATCH_ENGINE>();
  TACTICS_SCREEN_DATA d(club, 0, finished.get(), 1, -1, 0);
  EXPECT_EQ(d.engine, nullptr);
  EXPECT_EQ(d.view_only, 1);
  FORMATION* active = human_manager_table->active_tactic(m);
  ASSERT_NE(active, nullptr);
  const FORMATION before = *active;
  d.current.formation.set_position(9, POSITION_FORWARD | POSITION_LEFT, false);
  tactics_screens_apply(d);
  EXPECT_EQ(std::memcmp(active, &before, sizeof(before)), 0);
}

TEST_F(TacticsScreen, LastMatchOpensTheStoredMatchOfTheLatestResultOrTellsThatItIsGone) {
  const FIXTURE f = next_league_fixture();
  ASSERT_NE(f.home, nullptr);
  take_club(0, f.home);
  FIX_MAN* calendar = fixture_calendar->calendar_of(f.year);
  FIXTURE* played = calendar ? calendar->find_fixture(f) : nullptr;
  ASSERT_NE(played, nullptr);
  const MATCH_RECORD record = stored_record(f);
  ASSERT_EQ(match_stats_data->file_record(played, &record), 1);
  played->home_goals = 2;
  played->away_goals = 1;
  current_date = fixture_date(f).add_days(3);
  ASSERT_EQ(tactics_screens_open(f.home, 0, nullptr, 1, -1, 0), 1);
  EXPECT_EQ(press(TACTICS_LAST_MATCH), screen_redraw);
  EXPECT_TRUE(dialogs.empty());
  EXPECT_FALSE(sm().current_screen()->must_see);
  EXPECT_EQ(data().stored_match, played->match_number);
  EXPECT_EQ(data().view_only, 1);

  // The store's slot no longer holds that match: no earlier fixture is tried.
  sm().reset_all();
  take_club(0, f.home);
  played->match_number = -1;
  ASSERT_EQ(tactics_screens_open(f.home, 0, nullptr, 1, -1, 0), 1);
  press(TACTICS_LAST_MATCH);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].subtitle, "No Tactics Available");
  EXPECT_EQ(dialogs[0].text, "No tactics are available for the last match.");
}

}  // namespace
