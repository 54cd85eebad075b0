// The note editor dialog, driven through the screen loop: the reminder choices and the dates an
// edit keeps or moves, the reasons that suit the person, Delete, Cancel and the title colours.
#include "code/news/note_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code/database/club_names.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "code/news/notes.h"
#include "framework/display.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/guio.h"
#include "framework/scrman.h"
#include "tests/code/screens/menubar/menubar_fixture.h"
#include "tests/support/test_env.h"

namespace {

DATE day(int d, int m, int y) { return DATE::from_day_month_year(d, m - 1, y); }

// People: 0 a young player of the manager's club 0, 1 a young player of club 1, 2 a coach of
// club 0, 3 a player without a club. Club 5 wears a kit of colours 1 on 2.
class NoteEditor : public test::MenuBarGame {
 protected:
  NoteEditor() {
    saved_date_ = current_date;
    current_date = day(5, 3, 2002);
    notes_store = &notes_;
    manager_ = &play_as(0);
    manager_->club = &world_.club(0);
    const int club_of[] = {0, 1, 0, -1};
    const char* names[] = {"Young", "Other", "Coach", "Free"};
    for (int p = 0; p < 4; ++p) {
      STAFF& person = world_.person(p);
      world_.set_names(person, names[p], "Person", "");
      person.club = club_of[p] >= 0 ? &world_.club(club_of[p]) : nullptr;
      person.age = 20;
      if (p == 2) world_.make_non_player(person);
      else world_.make_player(person);
    }
    world_.colour(1).id = 1;
    world_.colour(2).id = 2;
    world_.club(5).kit1_fore = &world_.colour(1);
    world_.club(5).kit1_back = &world_.colour(2);
  }
  ~NoteEditor() override {
    notes_store = nullptr;
    current_date = saved_date_;
    named_index::BRIGHTON_AND_HOVE_ALBION = -1;
  }
  STAFF* person(int p) { return &world_.person(p); }
  void open(int p) {
    screen_manager.reset_all();
    play_as(0);
    notes_edit_screen_open(person(p));
    harness_.begin();
    turn();
  }
  uint16_t colour_of(const std::string& text) {
    const int16_t index = find(text);
    EXPECT_GE(index, 0) << text;
    return index < 0 ? 0 : object(index).text_colour;
  }
  // The objects with the code, in the order drawn.
  std::vector<std::string> texts_with_code(int32_t code) {
    std::vector<std::string> texts;
    DISPLAY& d = harness_.display();
    for (int16_t i = 0; i < 1000; ++i) {
      const GUIO* o = d.object(i);
      if (o && o->code == code) texts.push_back(o->text);
    }
    return texts;
  }
  int16_t first_with_code(int32_t code) {
    for (int16_t i = 0; i < 1000; ++i) {
      const GUIO* o = harness_.display().object(i);
      if (o && o->code == code) return i;
    }
    return -1;
  }
  std::string long_date(const DATE& date) {
    char text[100];
    date.format_long_with_weekday(text, sizeof text, 255);
    return text;
  }
  const NOTE* note_on(int p) { return notes_.find_note(manager_, person(p)); }

  NOTES notes_;
  STAFF* manager_ = nullptr;
  DATE saved_date_;
};

TEST_F(NoteEditor, AOneWeekNoteKeepsBothDatesUntilAnotherReminderIsChosen) {
  notes_.add_note_dated(manager_, person(1), "Watch him", day(8, 3, 2002), day(1, 3, 2002), 2);
  open(1);
  EXPECT_GE(find("Edit Staff Note"), 0);
  EXPECT_EQ(screen_manager.get_value(2), -1);
  EXPECT_EQ(texts_with_code(7), (std::vector<std::string>{"No Reminder", "One Week", "One Month",
                                                          long_date(day(8, 3, 2002))}));
  EXPECT_EQ(colour_of(long_date(day(8, 3, 2002))), colour_yellow);
  EXPECT_NE(colour_of("One Week"), colour_yellow);
  EXPECT_STREQ(notes_.edit_text(manager_), "Watch him");
  EXPECT_EQ(click("Confirm"), screen_close_dialog);
  ASSERT_NE(note_on(1), nullptr);
  EXPECT_TRUE(test::copy_of(note_on(1)->created) == day(1, 3, 2002));
  EXPECT_TRUE(test::copy_of(note_on(1)->reminder) == day(8, 3, 2002));
  // Choosing "One Week" dates the note today and reminds a week on.
  open(1);
  EXPECT_EQ(click("One Week"), screen_redraw_again);
  rebuild();
  EXPECT_EQ(colour_of("One Week"), colour_yellow);
  EXPECT_NE(colour_of(long_date(day(8, 3, 2002))), colour_yellow);
  click("Confirm");
  EXPECT_TRUE(test::copy_of(note_on(1)->created) == day(5, 3, 2002));
  EXPECT_TRUE(test::copy_of(note_on(1)->reminder) == day(12, 3, 2002));
  EXPECT_STREQ(note_on(1)->text, "Watch him");
  EXPECT_EQ(note_on(1)->reason, 2);
}

TEST_F(NoteEditor, ANoteWithoutAReminderGetsOneMonthFromToday) {
  current_date = day(1, 2, 2002);
  notes_.add_note(manager_, person(0), "Later", NOTE_NO_REMINDER, 1);
  current_date = day(5, 3, 2002);
  open(0);
  EXPECT_EQ(screen_manager.get_value(2), 0);
  EXPECT_EQ(texts_with_code(7), (std::vector<std::string>{"No Reminder", "One Week", "One Month"}));
  EXPECT_EQ(colour_of("No Reminder"), colour_yellow);
  click("One Month");
  EXPECT_EQ(screen_manager.get_value(2), 2);
  click("Confirm");
  EXPECT_TRUE(test::copy_of(note_on(0)->created) == day(5, 3, 2002));
  EXPECT_TRUE(test::copy_of(note_on(0)->reminder) == day(2, 4, 2002));
}

TEST_F(NoteEditor, ReasonsThatDoNotSuitThePersonAreDimmedAndInert) {
  struct Case {
    int person;
    std::vector<std::string> clickable;
    std::vector<std::string> dimmed;
  };
  const Case cases[] = {
      {1, {"None", "Promising Youngster", "Transfer Prospect"}, {"Contract Renewal", "Squad Member"}},
      {2, {"None", "Contract Renewal"}, {"Promising Youngster", "Transfer Prospect", "Squad Member"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.person);
    open(c.person);
    EXPECT_EQ(texts_with_code(3), c.clickable);
    for (const std::string& text : c.dimmed) {
      EXPECT_EQ(colour_of(text), colour_dark_grey) << text;
      EXPECT_EQ(object(find(text)).code, 0) << text;
    }
    EXPECT_EQ(colour_of("None"), colour_yellow);
    click(c.clickable.back());
    rebuild();
    EXPECT_EQ(colour_of(c.clickable.back()), colour_yellow);
    EXPECT_NE(colour_of("None"), colour_yellow);
  }
}

TEST_F(NoteEditor, NewNotesConfirmAndDeleteIsOnlyForAnExistingNote) {
  open(3);
  EXPECT_GE(find("Create Staff Note"), 0);
  EXPECT_LT(find("Delete"), 0);
  // The text field edits the manager's edit text; the typed words stay plain text.
  const int16_t field = first_with_code(8);
  ASSERT_GE(field, 0);
  EXPECT_EQ(object(field).edit_target, notes_.edit_text(manager_));
  harness_.click_object(field);
  harness_.type("Free agent %s");
  EXPECT_STREQ(notes_.edit_text(manager_), "Free agent %s");
  click("Transfer Prospect");
  click("One Week");
  EXPECT_EQ(click("Confirm"), screen_close_dialog);
  ASSERT_NE(note_on(3), nullptr);
  EXPECT_STREQ(note_on(3)->text, "Free agent %s");
  EXPECT_EQ(note_on(3)->reason, NOTE_REASON_TRANSFER_PROSPECT);
  EXPECT_TRUE(test::copy_of(note_on(3)->reminder) == day(12, 3, 2002));
  open(3);
  EXPECT_EQ(texts_with_code(6), std::vector<std::string>{"Delete"});
  EXPECT_EQ(click("Delete"), screen_close_dialog);
  EXPECT_EQ(note_on(3), nullptr);
}

TEST_F(NoteEditor, CancelChangesNothingAndASecondOpeningDoesNothing) {
  notes_.add_note(manager_, person(0), "As it was", NOTE_REMIND_MONTH, 0);
  open(0);
  const int16_t screens = screen_manager.entry().screen_count;
  notes_.set_edit_text(manager_, "Typed over");
  notes_edit_screen_open(person(1));
  EXPECT_EQ(screen_manager.entry().screen_count, screens);
  EXPECT_STREQ(notes_.edit_text(manager_), "Typed over");
  EXPECT_EQ(screen_manager.get_value(0), person(0)->id);
  click("Squad Member");
  click("One Week");
  EXPECT_EQ(click("Cancel"), screen_close_dialog);
  EXPECT_STREQ(note_on(0)->text, "As it was");
  EXPECT_EQ(note_on(0)->reason, 0);
  EXPECT_TRUE(test::copy_of(note_on(0)->reminder) == day(2, 4, 2002));
}

TEST_F(NoteEditor, APersonWithoutAClubWearsTheFallbackClubsColours) {
  named_index::BRIGHTON_AND_HOVE_ALBION = 5;
  open(3);
  uint16_t fore = 0, back = 0;
  club_kit_colours(&world_.club(5), 1, &fore, &back);
  const int16_t title = find("Free Person");
  ASSERT_GE(title, 0);
  EXPECT_EQ(object(title).back_colour, back);
  EXPECT_EQ(object(title).text_colour, fore);
  // Without that club: the game's own title colours, and no error.
  named_index::BRIGHTON_AND_HOVE_ALBION = -1;
  test::take_message_boxes();
  open(3);
  EXPECT_EQ(object(find("Free Person")).back_colour, colour_navy);
  EXPECT_EQ(object(find("Free Person")).text_colour, colour_yellow);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

}  // namespace
