// notes.dat of a saved game. Oracles: a refused entry leaves the notes as they were; a loaded one
// saves and loads back to the same bytes; and after the game goes on with it (reminders posted on
// their evenings and read, summaries made, notes written, replaced and deleted), its next save
// loads again.
//
// Input: one control byte (how many notes the game writes after the load), then the entry's bytes.
#include <cstdio>
#include <string>
#include <vector>

#include "code/database/db_tables.h"
#include "code/news/news.h"
#include "code/news/news_managers.h"
#include "code/news/news_text.h"
#include "code/news/notes.h"
#include "framework/comp_text.h"
#include "framework/game_entry.h"
#include "tests/code/news/news_world.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

std::string folder;
test::NewsWorld* world = nullptr;
// Notes read on each slot's reminder evenings (the first few of each list).
constexpr int NOTES_READ_PER_SLOT = 4;

std::string archive(const char* name) { return folder + "/" + name; }

std::string image(const NOTES& notes, const char* name) {
  const std::string path = archive(name);
  std::remove(path.c_str());
  FUZZ_CHECK(notes.save_to_disk(path.c_str()));
  return fuzz::read_file(path);
}

// A date the game's calendar can reach.
bool game_date(const DATE& date) { return date.year >= 1900 && date.year <= 2200 && date.day >= 0 && date.day < 366; }

// The words of every item the manager holds.
void read_news(NEWS& news, STAFF* manager) {
  std::vector<NEWS_ITEM> items;
  news.list_items(manager, NEWS_ALL, items);
  for (const NEWS_ITEM& item : items) {
    COMP_TEXT text;
    news_text(&item, manager, &text, 0, 0);
    news_text(&item, manager, &text, 1, 0);
  }
}

// Each slot's first notes: the evening of the reminder, the summary, and the reminder's words.
void read_notes(NOTES& notes, NEWS& news) {
  const DATE today = current_date;
  for (int slot = 0; slot < NOTES_SLOTS; ++slot) {
    STAFF* manager = notes_slot_manager(slot);
    std::vector<NOTE> first;
    for (const BYTE_LIST_NODE* node = notes.notes_of(slot).head; node && first.size() < NOTES_READ_PER_SLOT;
         node = node->next) {
      first.push_back(*reinterpret_cast<const NOTE*>(node->data));
    }
    for (const NOTE& note : first) {
      if (game_date(note.reminder)) {
        current_date = note.reminder;
        notes.daily_reminders();
      }
      if (note.person >= 0 && note.person < db_staff_count) {
        char out[NOTE_SUMMARY_SIZE];
        notes.note_summary(manager, &db_staff[note.person], out);
      }
      notes.post_reminder(slot, &note);
    }
    read_news(news, manager);
  }
  current_date = today;
}

// The managers write, change and delete notes.
void go_on(NOTES& notes, int writes) {
  current_date = DATE::from_day_month_year(5, 2, 2002);
  for (int i = 0; i < writes; ++i) {
    STAFF* manager = news_manager(i % NEWS_MANAGERS);
    STAFF* person = &db_staff[i % db_staff_count];
    switch (i % 4) {
      case 0:
        notes.add_note(manager, person, "Fuzz", i % 3, static_cast<uint8_t>(i % 6));
        break;
      case 1:
        notes.replace_note(manager, person, "Changed", (i + 1) % 3, static_cast<uint8_t>(i % 5));
        break;
      case 2:
        notes.replace_note_dated(manager, person, "Kept", current_date.add_weeks(1), current_date, 2);
        break;
      default:
        notes.delete_note(manager, person);
        break;
    }
    notes.set_edit_text(manager, "Typed");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_notes");
  folder = fuzz::scratch_path("notes");
  fuzz::fresh_folder(folder);
  world = fuzz::kept(new test::NewsWorld);
  notes_register_texts();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    fuzz::INPUT in(data, size);
    const int writes = in.byte() % 64;
    const std::string input = archive("input.sav");
    std::remove(input.c_str());
    fuzz::write_archive_entry(input, NOTES_ENTRY_NAME, in.rest());
    NEWS news;
    news_store = &news;
    NOTES notes;
    go_on(notes, 5);
    const std::string before = image(notes, "before.sav");
    if (!notes.load_from_disk(input.c_str())) {
      FUZZ_CHECK(image(notes, "after.sav") == before);
      news_store = nullptr;
      return;
    }
    const std::string loaded = image(notes, "first.sav");
    NOTES again(archive("first.sav").c_str());
    FUZZ_CHECK(image(again, "second.sav") == loaded);
    read_notes(notes, news);
    go_on(notes, writes);
    image(notes, "third.sav");
    NOTES later;
    FUZZ_CHECK(later.load_from_disk(archive("third.sav").c_str()));
    news_store = nullptr;
  });
  return 0;
}
