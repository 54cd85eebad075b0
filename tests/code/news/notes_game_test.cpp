// The managers' notes in a whole game: a new game starts with none, a note survives a save and a
// load, and its reminder arrives through the daily loop on its evening.
#include <gtest/gtest.h>

#include <vector>

#include "code/game/loop.h"
#include "code/game/save.h"
#include "code/news/news_managers.h"
#include "code/news/notes.h"
#include "framework/zipdir.h"
#include "tests/code/game/whole_game_fixture.h"

namespace {

class NotesInAGame : public test::WholeGameTest {
 protected:
  test::TempFolder saves_;
};

TEST_F(NotesInAGame, ANoteSurvivesASaveAndRemindsOnItsEvening) {
  select("England");
  ASSERT_EQ(new_game(0), 1);
  ASSERT_NE(notes_store, nullptr);
  STAFF* manager = news_manager(0);
  STAFF* person = &db_staff[0];
  for (int slot = 0; slot < NOTES_SLOTS; ++slot) EXPECT_EQ(notes_store->notes_of(slot).count, 0);
  const DATE written = current_date;
  notes_store->add_note(manager, person, "Keep an eye on him", NOTE_REMIND_WEEK, NOTE_REASON_TRANSFER_PROSPECT);
  const std::string archive = saves_.file("notes.sav");
  ASSERT_EQ(save_game_data(archive.c_str(), ZIP_TYPE_SAVED_GAME), 1);
  free_game(1);
  EXPECT_EQ(notes_store, nullptr);
  ASSERT_EQ(load_game_data(archive.c_str()), 1);
  ASSERT_NE(notes_store, nullptr);
  manager = news_manager(0);
  const NOTE* note = notes_store->find_note(manager, &db_staff[0]);
  ASSERT_NE(note, nullptr);
  EXPECT_STREQ(note->text, "Keep an eye on him");
  EXPECT_TRUE(test::copy_of(note->created) == written);

  GAME_LOOP_STATE state;
  game_loop_begin(state);
  for (int slot = 0; slot < 3 * 10; ++slot) game_loop_pass(state, [](GAME_LOOP_STATE&) { return true; });
  std::vector<NEWS_ITEM> items;
  news_store->list_items(manager, NEWS_MESSAGES, items);
  std::vector<DATE> reminded;
  for (const NEWS_ITEM& item : items)
    if (item.type_id == NEWS_NOTE_REMINDER) reminded.push_back(item.date);
  ASSERT_EQ(reminded.size(), 1u);
  EXPECT_TRUE(reminded[0] == written.add_days(7));
}

}  // namespace
