// The managers' notes: writing, replacing and deleting, the reminders that arrive as news on their
// evening, the summary line, which reasons suit a person, the names, and notes.dat.
#include "code/news/notes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "code/database/db_tables.h"
#include "code/game/steps.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "code/game/save_version.h"
#include "framework/comp_text.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/zipdir.h"
#include "tests/code/news/news_events_world.h"
#include "tests/code/news/news_text_world.h"
#include "tests/support/archive_entry.h"
#include "tests/support/language_fixture.h"
#include "tests/support/test_env.h"

namespace {

using test::NewsEventsWorld;

DATE day(int d, int m, int y) { return DATE::from_day_month_year(d, m - 1, y); }

class Notes : public ::testing::Test, public NewsEventsWorld {
 protected:
  // The English word rules ("'s" after a name).
  test::ScopedLanguage english_{LANGUAGE_ENGLISH};
  Notes() {
    notes_register_texts();
    saved_date_ = current_date;
    current_date = day(5, 3, 2002);
  }
  ~Notes() override {
    current_date = saved_date_;
    save_version = SAVE_VERSION_CURRENT;
  }
  static STAFF* person(int i) { return NewsEventsWorld::person(i); }
  // The people of the manager's notes in list order.
  std::vector<int> people_noted(int h) const {
    std::vector<int> people;
    for (const BYTE_LIST_NODE* node = notes_.notes_of(notes_slot(human(h))).head; node; node = node->next) {
      people.push_back(test::copy_of(reinterpret_cast<const NOTE*>(node->data)->person));
    }
    return people;
  }
  // The days from `from` on (for `days` evenings) on which manager h received a reminder.
  std::vector<int> reminder_days(int h, DATE from, int days) {
    std::vector<int> found;
    for (int d = 0; d < days; ++d) {
      current_date = from.add_days(static_cast<int16_t>(d));
      const size_t before = items_of(h).size();
      notes_.daily_reminders();
      if (items_of(h).size() != before) found.push_back(d);
    }
    return found;
  }
  std::string summary(int h, int p) {
    char out[NOTE_SUMMARY_SIZE] = "x";
    const char* result = notes_.note_summary(human(h), person(p), out);
    return result ? out : "<none:" + std::string(out) + ">";
  }

  NOTES notes_;
  DATE saved_date_;
};

TEST_F(Notes, ARemindsOnceOnItsEveningByKind) {
  struct Case {
    int kind;
    std::vector<int> days;
  };
  // A month is 28 days: 2 April, not 5 April.
  const Case cases[] = {{NOTE_REMIND_WEEK, {7}}, {NOTE_REMIND_MONTH, {28}}, {NOTE_NO_REMINDER, {}}, {7, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    notes_.add_note(human(0), person(3), "Watch him", c.kind, NOTE_REASON_TRANSFER_PROSPECT);
    EXPECT_EQ(reminder_days(0, day(5, 3, 2002), 70), c.days);
    current_date = day(5, 3, 2002);
    notes_.delete_note(human(0), person(3));
  }
  // Nothing in the note changes when it reminds.
  notes_.add_note(human(0), person(3), "Watch him", NOTE_REMIND_WEEK, 0);
  reminder_days(0, day(5, 3, 2002), 10);
  const NOTE* note = notes_.find_note(human(0), person(3));
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(test::copy_of(note->reminder) == day(12, 3, 2002));
  EXPECT_TRUE(test::copy_of(note->created) == day(5, 3, 2002));
}

TEST_F(Notes, TwoManagersOnOnePersonEachGetTheirOwnReminder) {
  notes_.add_note(human(0), person(4), "Mine", NOTE_REMIND_WEEK, NOTE_REASON_PROMISING_YOUNGSTER);
  notes_.add_note(human(1), person(4), "His", NOTE_REMIND_MONTH, NOTE_REASON_CONTRACT_RENEWAL);
  EXPECT_EQ(reminder_days(0, day(5, 3, 2002), 30), std::vector<int>{7});
  const std::vector<NEWS_ITEM> mine = items_of(0), his = items_of(1);
  ASSERT_EQ(mine.size(), 1u);
  ASSERT_EQ(his.size(), 1u);
  EXPECT_TRUE(items_of(2).empty());
  EXPECT_EQ(test::copy_of(mine[0].type_id), NEWS_NOTE_REMINDER);
  EXPECT_EQ(mine[0].important, 0);
  // The person, the reason and his name ids as they were on the day.
  std::vector<int32_t> parameters(5);
  std::memcpy(parameters.data(), mine[0].parameters, 5 * sizeof(int32_t));  // packed: not aligned
  EXPECT_EQ(parameters, (std::vector<int32_t>{4, 1, 4, 4, -1}));
  EXPECT_EQ(test::copy_of(his[0].parameters[1]), NOTE_REASON_CONTRACT_RENEWAL);
  EXPECT_TRUE(test::copy_of(his[0].date) == day(2, 4, 2002));
}

TEST_F(Notes, TheEveningStepPostsTheDaysReminders) {
  notes_store = &notes_;
  game_day_steps_reset();
  notes_.add_note(human(2), person(0), "Evening", NOTE_REMIND_WEEK, 0);
  current_date = day(12, 3, 2002);
  game_day_steps.notes_daily_reminders();
  EXPECT_EQ(items_of(2).size(), 1u);
  notes_store = nullptr;
  game_day_steps.notes_daily_reminders();  // no notes: nothing
  EXPECT_EQ(items_of(2).size(), 1u);
}

TEST_F(Notes, SlotsCountFromTheLastStaffRecord) {
  EXPECT_EQ(notes_slot(human(15)), 0);
  EXPECT_EQ(notes_slot(human(0)), 15);
  EXPECT_EQ(notes_slot_manager(0), human(15));
  EXPECT_EQ(notes_slot(person(9)), -1);
  EXPECT_EQ(notes_slot_manager(16), nullptr);
  // A record that is not a human manager's keeps nothing and finds nothing.
  notes_.add_note(person(9), person(0), "Not mine", NOTE_REMIND_WEEK, 0);
  EXPECT_EQ(notes_.find_note(person(9), person(0)), nullptr);
  EXPECT_EQ(notes_.edit_text(person(9)), nullptr);
  char out[NOTE_SUMMARY_SIZE];
  EXPECT_EQ(notes_.note_summary(person(9), person(0), out), nullptr);
  for (int slot = 0; slot < NOTES_SLOTS; ++slot) EXPECT_EQ(notes_.notes_of(slot).count, 0);
  // A reminder is refused for a slot outside 0-15 and for a person outside the staff table.
  NOTE note;
  note.person = db_staff_count;
  EXPECT_FALSE(notes_.post_reminder(15, &note));
  note.person = 0;
  EXPECT_FALSE(notes_.post_reminder(16, &note));
  EXPECT_FALSE(notes_.post_reminder(15, nullptr));
  EXPECT_TRUE(notes_.post_reminder(15, &note));
}

TEST_F(Notes, ReplacingMovesTheNoteToTheEndAndDeletingRemovesIt) {
  notes_.add_note(human(0), person(0), "First", NOTE_NO_REMINDER, 0);
  notes_.add_note(human(0), person(1), "Second", NOTE_NO_REMINDER, 0);
  notes_.add_note(human(0), person(2), "Third", NOTE_NO_REMINDER, 0);
  current_date = day(20, 3, 2002);
  notes_.replace_note(human(0), person(0), "Changed", NOTE_REMIND_WEEK, NOTE_REASON_SQUAD_MEMBER);
  EXPECT_EQ(people_noted(0), (std::vector<int>{1, 2, 0}));
  const NOTE* note = notes_.find_note(human(0), person(0));
  ASSERT_NE(note, nullptr);
  EXPECT_STREQ(note->text, "Changed");
  EXPECT_TRUE(test::copy_of(note->created) == day(20, 3, 2002));
  EXPECT_TRUE(test::copy_of(note->reminder) == day(27, 3, 2002));
  // The dated form keeps the dates given.
  notes_.replace_note_dated(human(0), person(1), "Kept", day(1, 1, 2003), day(1, 12, 2002), 2);
  EXPECT_EQ(people_noted(0), (std::vector<int>{2, 0, 1}));
  EXPECT_TRUE(test::copy_of(notes_.find_note(human(0), person(1))->reminder) == day(1, 1, 2003));
  EXPECT_TRUE(test::copy_of(notes_.find_note(human(0), person(1))->created) == day(1, 12, 2002));
  notes_.delete_note(human(0), person(2));
  notes_.delete_note(human(0), person(5));  // none: nothing
  EXPECT_EQ(people_noted(0), (std::vector<int>{0, 1}));
  EXPECT_EQ(notes_.find_note(human(0), person(2)), nullptr);
  // Another manager's notes are his own.
  EXPECT_EQ(notes_.find_note(human(1), person(0)), nullptr);
}

TEST_F(Notes, TextsAreCutTo254Characters) {
  const std::string typed(400, 'a');
  notes_.add_note(human(0), person(0), typed.c_str(), NOTE_NO_REMINDER, 0);
  EXPECT_EQ(std::strlen(notes_.find_note(human(0), person(0))->text), 254u);
  notes_.set_edit_text(human(0), typed.c_str());
  EXPECT_EQ(std::strlen(notes_.edit_text(human(0))), 254u);
  notes_.clear_edit_text(human(0));
  EXPECT_STREQ(notes_.edit_text(human(0)), "");
  EXPECT_EQ(summary(0, 0), std::string(254, 'a'));
}

TEST_F(Notes, SummaryShowsTheReasonTheTextAndTheReminder) {
  notes_.add_note(human(0), person(0), "Bare note", NOTE_NO_REMINDER, NOTE_REASON_NONE);
  notes_.add_note_dated(human(0), person(1), "Bid soon", day(5, 3, 2002), day(26, 2, 2002),
                        NOTE_REASON_TRANSFER_PROSPECT);
  notes_.add_note_dated(human(0), person(2), "Call him", day(9, 11, 2002), day(2, 11, 2002), NOTE_REASON_NONE);
  notes_.add_note(human(0), person(3), "Keep", NOTE_NO_REMINDER, NOTE_REASON_SQUAD_MEMBER);
  // %s in the note's own words is text, not a template.
  notes_.add_note(human(0), person(4), "100%s sure", NOTE_NO_REMINDER, 9);
  EXPECT_EQ(summary(0, 0), "Bare note");
  EXPECT_EQ(summary(0, 1), "(Transfer Prospect) Bid soon (Reminder: 05.03.2002)");
  EXPECT_EQ(summary(0, 2), "Call him (Reminder: 09.11.2002)");
  EXPECT_EQ(summary(0, 3), "(Squad Member) Keep");
  EXPECT_EQ(summary(0, 4), "(None) 100%s sure");
  EXPECT_EQ(summary(0, 5), "<none:>");
  EXPECT_EQ(notes_.note_summary(human(0), person(0), nullptr), nullptr);
}

TEST_F(Notes, ReasonsSuitThePerson) {
  STAFF* manager = human(0);  // of club 0
  db_staff[1].age = 24;
  db_staff[8].age = 40;
  struct Case {
    const char* who;
    int person;
    bool allowed[NOTE_REASONS];
  };
  const Case cases[] = {
      {"own player aged 23", 0, {true, true, false, true, true}},
      {"own player aged 24", 1, {true, false, false, true, true}},
      {"other club's player aged 23", 3, {true, true, true, false, false}},
      {"own coach", 8, {true, false, false, true, false}},
      {"chairman without a club", 7, {true, false, false, false, false}},
  };
  for (const Case& c : cases) {
    for (int reason = 0; reason < NOTE_REASONS; ++reason) {
      EXPECT_EQ(NOTES::reason_allowed(manager, person(c.person), reason), c.allowed[reason]) << c.who << " " << reason;
    }
    EXPECT_TRUE(NOTES::reason_allowed(manager, person(c.person), 200)) << c.who;
  }
  // A player without a club may be a young prospect.
  db_staff[4].club = nullptr;
  const bool no_club[] = {true, true, true, false, false};
  for (int reason = 0; reason < NOTE_REASONS; ++reason) {
    EXPECT_EQ(NOTES::reason_allowed(manager, person(4), reason), no_club[reason]) << reason;
  }
}

TEST(NoteNames, ReasonsAndRemindersInEveryForm) {
  char out[NOTE_NAME_MINIMUM];
  const char* expected[][3] = {
      {"Reminder about Player", "None", "None"},
      {"Reminder about Promising Youngster", "Young", "Promising Youngster"},
      {"Reminder about Transfer Prospect", "Prosp", "Transfer Prospect"},
      {"Reminder about Contract Renewal", "Cont.", "Contract Renewal"},
      {"Reminder about Squad Member", "Squad", "Squad Member"},
      {"Reminder about Player", "None", "None"},
  };
  for (int reason = 0; reason <= 5; ++reason) {
    for (int form = 0; form < 3; ++form) {
      EXPECT_STREQ(notes_reason_name(out, sizeof out, reason, form), expected[reason][form]) << reason << form;
    }
  }
  EXPECT_STREQ(notes_reason_name(out, sizeof out, 2, 7), "Prosp");
  const char* kinds[] = {"No Reminder", "One Week", "One Month"};
  for (int kind = 0; kind < 3; ++kind) EXPECT_STREQ(notes_reminder_name(out, sizeof out, kind), kinds[kind]);
  std::strcpy(out, "kept");
  EXPECT_STREQ(notes_reminder_name(out, sizeof out, 3), "kept");
  test::take_message_boxes();
  EXPECT_EQ(notes_reminder_name(out, NOTE_NAME_MINIMUM - 1, 1), nullptr);
  EXPECT_EQ(notes_reason_name(nullptr, 100, 1, 2), nullptr);
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
}

TEST_F(Notes, ReminderTextsNameThePersonAsHeWasCalled) {
  struct Case {
    int reason;
    const char* headline;
    const char* text;
  };
  const Case cases[] = {
      {1, "Reminder about Promising Youngster",
       "The club secretary has made an entry in your diary indicating that you wanted to ensure that you had made a "
       "decision about the future of First3 Second3 by the end of today."},
      {2, "Reminder about Transfer Prospect",
       "The club secretary has made an entry in your diary indicating that you should make a decision about "
       "potential transfer prospect First3 Second3 today."},
      {3, "Reminder about Contract Renewal",
       "The club secretary has made an entry in your diary to remind you about renewing First3 Second3's contract "
       "today."},
      {4, "Reminder about Squad Member",
       "The club secretary has made an entry in your diary indicating that you wanted to be reminded about dealing "
       "with First3 Second3 today."},
      {0, "Reminder about Player",
       "The club secretary has made an entry in your diary to remind you to contact First3 Second3 today."},
  };
  NOTE note;
  note.person = 3;
  for (const Case& c : cases) {
    note.reason = static_cast<uint8_t>(c.reason);
    ASSERT_TRUE(notes_.post_reminder(15, &note));
    const NEWS_ITEM item = items_of(0).front();
    COMP_TEXT headline, text;
    EXPECT_EQ(test::event_text(item, 0, &headline), c.headline);
    EXPECT_EQ(test::links_of(headline), "");
    EXPECT_EQ(test::event_text(item, 1, &text), c.text);
    EXPECT_EQ(test::links_of(text), "First3 Second3=2011");
  }
  // Renamed since: the old name stands, without its link.
  NEWS_ITEM item = items_of(0).front();
  db_staff[3].first_name = &db_first_names[5];
  COMP_TEXT text;
  EXPECT_EQ(test::event_text(item, 1, &text),
            "The club secretary has made an entry in your diary to remind you to contact First3 Second3 today.");
  EXPECT_EQ(test::links_of(text), "");
  // A person id outside the table: named from the stored ids, no link.
  item.parameters[0] = db_staff_count + 5;
  EXPECT_EQ(test::event_text(item, 1, &text),
            "The club secretary has made an entry in your diary to remind you to contact First3 Second3 today.");
  EXPECT_EQ(test::links_of(text), "");
}

class NotesFile : public Notes {
 protected:
  std::string archive(const char* name) const { return folder_.file(name); }
  std::string saved(const NOTES& notes, const char* name) {
    const std::string path = archive(name);
    EXPECT_TRUE(notes.save_to_disk(path.c_str()));
    return test::archive_entry_bytes(path, NOTES_ENTRY_NAME);
  }
  std::string with_entry(const char* name, const std::string& bytes) {
    const std::string path = archive(name);
    test::write_archive_entry(path, NOTES_ENTRY_NAME, bytes);
    return path;
  }
  static std::string int32(int32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }
  test::TempFolder folder_;
};

TEST_F(NotesFile, SavedNotesLoadBackByteForByte) {
  notes_.add_note(human(15), person(0), "Last record's", NOTE_REMIND_WEEK, 1);
  notes_.add_note(human(0), person(3), "First", NOTE_REMIND_MONTH, 2);
  notes_.add_note(human(0), person(4), "Second", NOTE_NO_REMINDER, 0);
  const std::string first = saved(notes_, "first.sav");
  // Slot 0 (the last staff record) comes first: its count, its note, then its spare count.
  ASSERT_GE(first.size(), 8u + sizeof(NOTE));
  EXPECT_EQ(first.substr(0, 4), int32(1));
  EXPECT_EQ(first.substr(4, 4), int32(0));
  EXPECT_EQ(first.substr(8, 13), "Last record's");
  EXPECT_EQ(first.size(), 16 * 8 + 3 * sizeof(NOTE));
  // Spare records are carried whole from load to save.
  std::string with_spare = first;
  const std::string spare = std::string(NOTE_SPARE_BYTES, '\x7f');
  with_spare.replace(4 + sizeof(NOTE), 4, int32(2));
  with_spare.insert(8 + sizeof(NOTE), spare + spare);
  NOTES loaded(with_entry("spare.sav", with_spare).c_str());
  EXPECT_EQ(loaded.spare_of(0).count, 2);
  EXPECT_EQ(saved(loaded, "again.sav"), with_spare);
  EXPECT_STREQ(loaded.find_note(human(0), person(4))->text, "Second");
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(NotesFile, DamagedEntriesAreRefusedWhole) {
  notes_.add_note(human(15), person(0), "Kept", NOTE_REMIND_WEEK, 1);
  notes_.add_note(human(0), person(3), "Also", NOTE_REMIND_MONTH, 2);
  const std::string good = saved(notes_, "good.sav");
  std::string too_many = good, spare_too_many = good, negative = good;
  too_many.replace(8 + sizeof(NOTE), 4, int32(32768));
  spare_too_many.replace(4 + sizeof(NOTE), 4, int32(40000));
  negative.replace(0, 4, int32(-1));
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"a count above 32,767", too_many},
      {"a spare count above 32,767", spare_too_many},
      {"a negative count", negative},
      {"a note cut short", good.substr(0, 8 + sizeof(NOTE) - 1)},
      {"the last block missing", good.substr(0, good.size() - 4)},
      {"a count cut short", "abc"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = with_entry(("bad" + std::to_string(n++) + ".sav").c_str(), c.bytes);
    NOTES loaded(path.c_str());
    EXPECT_EQ(test::take_message_boxes().size(), 1u);
    for (int slot = 0; slot < NOTES_SLOTS; ++slot) EXPECT_EQ(loaded.notes_of(slot).count, 0);
    // Loading into notes that exist leaves them as they were.
    EXPECT_FALSE(notes_.load_from_disk(path.c_str()));
    EXPECT_EQ(saved(notes_, ("kept" + std::to_string(n) + ".sav").c_str()), good);
    test::take_message_boxes();
  }
  // A text without its end is ended in its field.
  std::string unended = good;
  unended.replace(8, NOTE_TEXT_SIZE, std::string(NOTE_TEXT_SIZE, 'z'));
  NOTES loaded(with_entry("unended.sav", unended).c_str());
  const NOTE* note = loaded.find_note(human(15), person(0));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(std::strlen(note->text), 254u);
}

TEST_F(NotesFile, OldSavesAndMissingEntriesGiveEmptyNotes) {
  notes_.add_note(human(3), person(0), "Old", NOTE_REMIND_WEEK, 1);
  const std::string path = archive("old.sav");
  ASSERT_TRUE(notes_.save_to_disk(path.c_str()));
  save_version = -254002;
  EXPECT_EQ(NOTES(path.c_str()).notes_of(12).count, 0);
  save_version = -254003;
  EXPECT_EQ(NOTES(path.c_str()).notes_of(12).count, 1);
  // An archive without the entry: empty, and no message.
  const std::string other = archive("other.sav");
  test::write_archive_entry(other, "news.dat", "x");
  EXPECT_FALSE(notes_.load_from_disk(other.c_str()));
  EXPECT_EQ(NOTES(other.c_str()).notes_of(12).count, 0);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(NotesFile, AFailedSaveIsReturned) {
  EXPECT_FALSE(notes_.save_to_disk(nullptr));
  EXPECT_FALSE(notes_.save_to_disk(archive("no/such/folder.sav").c_str()));
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
  notes_store = &notes_;
  EXPECT_EQ(notes_save(archive("missing/x.sav").c_str()), 0);
  notes_store = nullptr;
  EXPECT_EQ(notes_save(archive("missing/x.sav").c_str()), 1);  // no notes: nothing to write
  test::take_message_boxes();
}

}  // namespace
