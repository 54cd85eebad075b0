// The training screen's dialogs and files on the small world: the schedule editor's name, intensity
// and position choices, the coaches dialog with a coach who left, `.tsh` files saved, loaded,
// refused and kept inside the training folder, and the loop ending with the editor open.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/managers/human_manager.h"
#include "code/training/training_manager.h"
#include "framework/display.h"
#include "framework/scrman.h"
#include "tests/code/screens/training/training_fixture.h"
#include "tests/support/graphics_env.h"
#include "tests/support/test_env.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

class TrainingDialogs : public test::TrainingScreenTest {
 protected:
  // The editor on schedule n.
  TRAINING_SCHEDULE& edit(intptr_t n) {
    open_training();
    click(TRAINING_TAB, n);
    press(TRAINING_EDIT);
    EXPECT_EQ(sm().current_screen()->draw, training_screens_draw_schedule_editor);
    return edited();
  }
  static TRAINING_SCHEDULE& edited() { return *reinterpret_cast<TRAINING_SCHEDULE*>(sm().get_value(1)); }
  // The name typed into the editor's field and the field left.
  void type_name(const char* name) {
    const int16_t field = find(TRAINING_EDITOR_NAME);
    ASSERT_GE(field, 0);
    std::snprintf(display().object(field)->edit_target, TRAINING_NAME_BYTES, "%s", name);
    sm().current_screen()->handle(field);
    draw();
  }
  // Clicks the dialog's button showing the text through the loop.
  void button(const char* text) {
    const int16_t index = harness_.find_object(text);
    ASSERT_GE(index, 0) << text;
    harness_.click_object(index);
    draw();
  }
  // A schedule file of the training folder with its bytes changed at an offset.
  std::string damaged_copy(const std::string& from, const std::string& name, size_t at, uint8_t value) {
    std::string bytes = test::read_file(from);
    bytes[at] = static_cast<char>(value);
    test::write_file(file(name), bytes);
    return file(name);
  }
};

TEST_F(TrainingDialogs, TheEditorMakesASchedulesOwnOnlyByANewNameAndOkAloneHandsItOn) {
  TRAINING_SCHEDULE& fitness = edit(3);
  test::save_screenshot("training_schedule_editor");
  EXPECT_TRUE(active("Cancel") && active("Ok"));
  // Intensities alone keep it a Fitness schedule.
  press(TRAINING_EDITOR_INTENSITY + 1, TRAINING_FITNESS);
  EXPECT_EQ(fitness.intensity[TRAINING_FITNESS], TRAINING_LIGHT);
  EXPECT_EQ(fitness.unchanged, 0);
  // The name it had at opening typed back keeps its type; another name makes it his own.
  const std::string opening = fitness.name;
  type_name(opening.c_str());
  EXPECT_EQ(fitness.type, TRAINING_TYPE_FITNESS);
  button("Ok");
  ASSERT_EQ(sm().current_screen()->draw, training_screens_draw_training);
  EXPECT_EQ(session().schedule(3).type, TRAINING_TYPE_FITNESS);
  EXPECT_EQ(session().schedule(3).intensity[TRAINING_FITNESS], TRAINING_LIGHT);
  EXPECT_TRUE(session().schedule_changed(3));
  press(TRAINING_EDIT);
  type_name("Sprints");
  EXPECT_EQ(edited().type, TRAINING_TYPE_OWN);
  // Cancel leaves the screen's schedule as it was.
  button("Cancel");
  ASSERT_EQ(sm().current_screen()->draw, training_screens_draw_training);
  EXPECT_EQ(session().schedule(3).type, TRAINING_TYPE_FITNESS);
  EXPECT_EQ(opening, session().schedule(3).name);
}

TEST_F(TrainingDialogs, AnUnusedScheduleOpensNamelessWithOkGreyedAndIsAcceptedOnceNamed) {
  TRAINING_SCHEDULE& unused = edit(8);
  EXPECT_EQ(unused.name[0], 0);
  EXPECT_TRUE(shows("Ok"));
  EXPECT_FALSE(active("Ok"));
  sm().pending_command = TRAINING_EDITOR_OK;
  EXPECT_EQ(sm().current_screen()->handle(-1), 0);
  sm().pending_command = 0;
  type_name("Pre season!");
  EXPECT_TRUE(active("Ok"));
  button("Ok");
  EXPECT_EQ(session().schedule(8).type, TRAINING_TYPE_OWN);
  EXPECT_STREQ(session().schedule(8).name, "Pre season!");
  EXPECT_TRUE(shows("Pre season! (0)"));
}

TEST_F(TrainingDialogs, SpecificPicksTheGoalkeeperOrLeftAndNoneClearsThePartWithItsExtraBit) {
  TRAINING_SCHEDULE& s = edit(4);
  struct CASE {
    int32_t command;
    intptr_t data;
    uint16_t before, after;
  };
  const CASE cases[] = {
      {TRAINING_EDITOR_POSITION, POSITION_GOALKEEPER, 0, POSITION_GOALKEEPER},
      {TRAINING_EDITOR_POSITION, POSITION_FORWARD, POSITION_GOALKEEPER | POSITION_LEFT, POSITION_FORWARD | POSITION_LEFT},
      {TRAINING_EDITOR_POSITION, 0, 0x2000 | POSITION_DEFENDER | POSITION_RIGHT, POSITION_RIGHT},
      {TRAINING_EDITOR_SIDE, POSITION_LEFT, POSITION_MIDFIELDER, POSITION_MIDFIELDER | POSITION_LEFT},
      {TRAINING_EDITOR_SIDE, 0, 0x4000 | POSITION_CENTRE | POSITION_SWEEPER, POSITION_SWEEPER},
  };
  for (const CASE& c : cases) {
    s.position_flags = c.before;
    draw();
    const int16_t choice = find(c.command, c.data);
    ASSERT_GE(choice, 0) << c.command << " " << c.data;
    EXPECT_EQ(sm().current_screen()->handle(choice), screen_redraw_again);
    EXPECT_EQ(s.position_flags, c.after) << c.command << " " << c.data;
  }
  // "Specific" offers the first choice of each part while nothing is set.
  s.position_flags = 0;
  draw();
  EXPECT_GE(find(TRAINING_EDITOR_POSITION, POSITION_GOALKEEPER), 0);
  EXPECT_GE(find(TRAINING_EDITOR_SIDE, POSITION_LEFT), 0);
}

TEST_F(TrainingDialogs, ACoachWhoLeftShowsAsAnEmptyRowAndIsDroppedOnOk) {
  STAFF* coaches[CLUB_COACH_PLACES] = {};
  club_coaches_with_linked(club_, coaches);
  STAFF* assistant = club_assistant_manager(club_) ? club_assistant_manager(club_) : coaches[0];
  STAFF* stranger = nullptr;
  for (int32_t id = 0; id < db_staff_count && !stranger; ++id)
    if (db_staff[id].non_player && db_staff[id].club && db_staff[id].club != club_) stranger = &db_staff[id];
  ASSERT_TRUE(assistant && assistant->non_player && stranger);
  COACHING_TABLE table;
  for (COACH_SLOT& slot : table) slot = COACH_SLOT{-1, {}};
  table[0] = COACH_SLOT{assistant->id, {0, 0, 0, 0, 0}};
  table[1] = COACH_SLOT{stranger->id, {1, 1, 0, 0, 0}};
  open_training();
  session().set_coaching(table);
  press(TRAINING_COACHES);
  ASSERT_EQ(sm().current_screen()->draw, training_screens_draw_coaches);
  test::save_screenshot("training_coaches");
  EXPECT_GE(find(2007, reinterpret_cast<intptr_t>(assistant)), 0);
  EXPECT_EQ(find(2007, reinterpret_cast<intptr_t>(stranger)), -1);
  EXPECT_EQ(find(TRAINING_COACHES_TOGGLE + 1), -1);
  // Toggles: on, then a second category, then off again.
  for (intptr_t category : {TRAINING_TACTICS, TRAINING_GOALKEEPING, TRAINING_TACTICS})
    EXPECT_EQ(press(TRAINING_COACHES_TOGGLE, category), screen_redraw_again);
  button("Ok");
  ASSERT_EQ(sm().current_screen()->draw, training_screens_draw_training);
  const COACH_SLOT kept = session().coaching()[0], dropped = session().coaching()[1];
  EXPECT_EQ(test::copy_of(kept.staff_id), assistant->id);
  EXPECT_EQ(kept.level[TRAINING_TACTICS], 0);
  EXPECT_NE(kept.level[TRAINING_GOALKEEPING], 0);
  EXPECT_EQ(test::copy_of(dropped.staff_id), -1);
  // Cancel leaves the block as it was.
  press(TRAINING_COACHES);
  press(TRAINING_COACHES_TOGGLE, TRAINING_FITNESS);
  button("Cancel");
  EXPECT_EQ(session().coaching()[0].level[TRAINING_FITNESS], 0);
}

TEST_F(TrainingDialogs, ASavedScheduleLoadsBackWithItsNameIntensitiesAndViewAndSaveIsGreyedWhileSaved) {
  open_training();
  click(TRAINING_TAB, 2);  // a schedule with players offers its views
  TRAINING_SCHEDULE& fitness = session().current();
  std::snprintf(fitness.name, sizeof fitness.name, "%s", "Sprints");
  fitness.type = TRAINING_TYPE_OWN;
  fitness.intensity[TRAINING_SKILLS] = TRAINING_INTENSIVE;
  press(TRAINING_VIEW_CHOICE, TRAINING_VIEW_ATTRIBUTES);
  press(TRAINING_VIEW_CHOICE, 0x20);
  click(TRAINING_VIEW_CHOICE, TRAINING_SORT_VALUE);
  click(TRAINING_VIEW_CHOICE, TRAINING_SORT_VALUE);
  // Never stored: no Save.
  EXPECT_TRUE(shows("Save") && !active("Save"));
  press(TRAINING_SAVE_AS);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].title, "Save Training Schedule");
  EXPECT_EQ(dialogs[0].folder, folder_.path());
  EXPECT_EQ(dialogs[0].name, "Sprints");
  answer_path(TRAINING_SAVE_PATH, file("sprints.tsh"));
  ASSERT_TRUE(std::filesystem::exists(file("sprints.tsh")));
  EXPECT_STREQ(fitness.file_name(), "sprints");
  EXPECT_TRUE(shows("sprints"));
  EXPECT_FALSE(active("Save"));  // saved and not changed since
  const TRAINING_VIEW saved_view = TRAINING_VIEW::of(fitness);
  // Loaded into another schedule: everything but its number comes from the file.
  click(TRAINING_TAB, 5);
  press(TRAINING_LOAD);
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[1].request, TRAINING_LOAD_PATH);
  answer_path(TRAINING_LOAD_PATH, file("sprints.tsh"));
  const TRAINING_SCHEDULE& loaded = session().schedule(5);
  EXPECT_EQ(loaded.number, 5);
  EXPECT_STREQ(loaded.name, "Sprints");
  EXPECT_EQ(loaded.type, TRAINING_TYPE_OWN);
  EXPECT_EQ(loaded.intensity[TRAINING_SKILLS], TRAINING_INTENSIVE);
  const TRAINING_VIEW v = TRAINING_VIEW::of(loaded);
  EXPECT_EQ(v.view, saved_view.view);
  EXPECT_EQ(v.descending, 1);
  EXPECT_EQ(v.sort_key(), TRAINING_SORT_VALUE);
  EXPECT_EQ(v.group(), 0x20);
  // The file is his most recent one, offered in the Schedule menu.
  EXPECT_TRUE(active("1. " + file("sprints.tsh")));
  // A change since offers Save again.
  press(TRAINING_EDIT);
  press(TRAINING_EDITOR_INTENSITY, TRAINING_TACTICS);
  button("Ok");
  EXPECT_TRUE(active("Save"));
}

TEST_F(TrainingDialogs, AFileOfAnotherMagicOrVersionOrOutsideTheFolderIsNotLoaded) {
  open_training();
  click(TRAINING_TAB, 4);
  press(TRAINING_SAVE_AS);
  answer_path(TRAINING_SAVE_PATH, file("good.tsh"));
  const std::string magic = damaged_copy(file("good.tsh"), "magic.tsh", 0, 0x77);
  const std::string version = damaged_copy(file("good.tsh"), "version.tsh", 4, 9);
  test::TempFolder elsewhere;
  std::filesystem::copy_file(file("good.tsh"), elsewhere.file("good.tsh"));
  const TRAINING_SCHEDULE before = session().current();
  const auto same = [](const TRAINING_SCHEDULE& a, const TRAINING_SCHEDULE& b) {
    return std::strcmp(a.name, b.name) == 0 && a.type == b.type && std::memcmp(a.intensity, b.intensity, sizeof a.intensity) == 0 &&
           std::memcmp(a.view, b.view, sizeof a.view) == 0 && std::strcmp(a.file_name(), b.file_name()) == 0;
  };
  for (const std::string& path : {magic, version, elsewhere.file("good.tsh"), folder_.path() + "/../good.tsh"}) {
    dialogs.clear();
    session().current().unchanged = 1;
    press(TRAINING_LOAD);
    answer_path(TRAINING_LOAD_PATH, path);
    ASSERT_EQ(dialogs.size(), 2u) << path;
    EXPECT_EQ(dialogs[1].title, "Load Training Schedule");
    EXPECT_EQ(dialogs[1].subtitle, "Unable To Load");
    EXPECT_NE(dialogs[1].text.find("could not be loaded."), std::string::npos) << path;
    EXPECT_TRUE(same(before, session().current())) << path;
  }
}

TEST_F(TrainingDialogs, AScheduleNamedWithAFolderSavesNothingOutsideTheTrainingFolder) {
  // His training folder lies inside the test's own, which stands for everything outside it.
  const std::string inner = file("training");
  std::filesystem::create_directory(inner);
  std::snprintf(human_manager_table->record(manager_)->training_folder, HUMAN_PATH, "%s", inner.c_str());
  const std::string outside = file("x.tsh");
  open_training();
  click(TRAINING_TAB, 6);
  std::snprintf(session().current().name, TRAINING_NAME_BYTES, "%s", "../x");
  session().current().type = TRAINING_TYPE_OWN;
  press(TRAINING_SAVE_AS);
  EXPECT_EQ(dialogs.back().name, "../x");
  answer_path(TRAINING_SAVE_PATH, inner + "/../x");
  answer_path(TRAINING_SAVE_PATH, outside);
  EXPECT_FALSE(std::filesystem::exists(outside));
  int refused = 0;
  for (const test::TRAINING_DIALOG& d : dialogs) refused += d.subtitle == "Unable To Save";
  EXPECT_EQ(refused, 2);
  EXPECT_EQ(session().current().stored, 0);
  // A deletion outside the folder is refused alike.
  test::write_file(outside, "keep");
  answer_path(TRAINING_DELETE_PATH, outside);
  EXPECT_TRUE(std::filesystem::exists(outside));
  EXPECT_EQ(dialogs.back().subtitle, "Unable To Delete");
}

TEST_F(TrainingDialogs, AFilesUnknownViewBitsAndAttributeCountAsNone) {
  open_training();
  click(TRAINING_TAB, 2);
  uint8_t* bytes = session().current().view;
  const int32_t view = static_cast<int32_t>(0x80000000u) | 0x400000 | 0x40000 | 0x4 | 0x400 | 0x20;
  const int32_t filter = 0x600, descending = 7, row = -5;
  std::memcpy(bytes, &view, 4);
  bytes[4] = 77;
  std::memcpy(bytes + 5, &descending, 4);
  std::memcpy(bytes + 9, &row, 4);
  std::memcpy(bytes + 13, &filter, 4);
  const TRAINING_VIEW v = TRAINING_VIEW::of(session().current());
  EXPECT_EQ(v.view, 0x40000 | 0x4 | 0x20);
  EXPECT_EQ(v.sort_attribute, TRAINING_NO_ATTRIBUTE);
  EXPECT_EQ(v.sort_key(), 0);  // an attribute sort without its attribute sorts nothing
  EXPECT_EQ(v.descending, 0);
  EXPECT_EQ(v.scroll_row, 0);
  EXPECT_EQ(v.filter, 0x21);
  draw();
  test::save_screenshot("training_screen_attributes");
  EXPECT_TRUE(shows("Mental"));
  EXPECT_EQ(listed_names().size(), static_cast<size_t>(session().count_players(2)));
}

TEST_F(TrainingDialogs, TheLoopEndingWithTheEditorOpenAppliesTheScreenOnceAndFreesEverything) {
  open_training();
  STAFF* p = squad()[0];
  ASSERT_EQ(drop_player(p, find(TRAINING_TAB, 6)), screen_redraw_again);
  click(TRAINING_TAB, 6);
  press(TRAINING_EDIT);
  press(TRAINING_EDITOR_INTENSITY + 3, TRAINING_SHOOTING);
  ASSERT_EQ(sm().current_screen()->draw, training_screens_draw_schedule_editor);
  const uint8_t before = training_manager->get_manager_schedule(manager_, 6)->intensity[TRAINING_SHOOTING];
  EXPECT_EQ(sm().close_player_screens(), 1);
  EXPECT_EQ(sm().current_screen(), nullptr);
  EXPECT_EQ(training_manager->get_player_schedule(p), training_manager->get_manager_schedule(manager_, 6));
  // The editor's copy was never accepted.
  EXPECT_EQ(training_manager->get_manager_schedule(manager_, 6)->intensity[TRAINING_SHOOTING], before);
}

}  // namespace
