// The news screen and the send-message dialog, driven through the screen loop.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "code/database/db_tables.h"
#include "code/game/hooks.h"
#include "code/news/news.h"
#include "code/news/news_actions.h"
#include "code/news/news_rules.h"
#include "code/news/news_screen.h"
#include "code/news/news_services.h"
#include "code/news/news_stand_in.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "framework/display.h"
#include "framework/lang_format.h"
#include "framework/langlib.h"
#include "platform/input.h"
#include "tests/code/screens/menubar/menubar_fixture.h"
#include "tests/support/language_fixture.h"

namespace {

constexpr int32_t PLAIN = 3005;    // a plain item in the Contracts and Media tab
constexpr int32_t OFFER = 6004;    // a job offer, which needs an answer
constexpr int32_t MESSAGE = 5000;

// "Item n" and "Text of item n" for parameter 0 = n.
int plain_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  char text[100];
  std::snprintf(text, sizeof text, full ? "Text of item %d" : "Item %d", item.parameters[0]);
  out.set_text(text);
  return 1;
}

class NewsScreen : public test::MenuBarGame {
 protected:
  NewsScreen() {
    news_store = &news_;
    news_register_actions();
    news_services_reset();
    news_stand_in_reset();
    news_screens_install_hooks();
    news_set_text_builder(PLAIN, plain_text);
    news_set_text_builder(OFFER, plain_text);
    manager_ = &play_as(0);
  }
  ~NewsScreen() override {
    screen_manager.reset_all();
    news_store = nullptr;
    news_clear_text_builders();
    news_clear_actions();
  }

  // An item numbered n for the manager (the newest is stored last).
  NEWS_ITEM give(int32_t type, int n, STAFF* to = nullptr) {
    NEWS_ITEM item(type);
    item.parameters[0] = n;
    EXPECT_EQ(news_.add(&item, to ? to : manager_), 1);
    return item;
  }
  void open(int stop_flag = 0) {
    ASSERT_EQ(news_screen_open(manager_, stop_flag), 1);
    harness_.begin();
    turn();
  }
  intptr_t cell(int n) { return screen_manager.get_value(n); }
  int32_t selection() { return static_cast<int32_t>(cell(9 + 3 * cell(1))); }
  // The number shown in the selected item's headline, -1 when none is selected.
  int selected_number() {
    auto* item = reinterpret_cast<const NEWS_ITEM*>(cell(5));
    return item ? item->parameters[0] : -1;
  }
  bool clickable(const std::string& text) {
    int16_t index = find(text);
    return index >= 0 && (object(index).flags & guio_clickable);
  }
  // Hands a command to the screen as a key or menu would, and draws the result.
  int32_t command(int16_t code) {
    screen_manager.pending_command = code;
    int32_t result = handle(-1);
    screen_manager.pending_command = 0;
    rebuild();
    return result;
  }
  int16_t filter_field() {
    for (int16_t i = 0; i < harness_.display().object_count; ++i) {
      if (object(i).flags & guio_edit) return i;
    }
    return -1;
  }
  int32_t click_row(const std::string& headline) {
    int16_t index = find("   " + headline);
    EXPECT_GE(index, 0) << headline;
    int32_t result = index < 0 ? 0 : handle(index);
    rebuild();
    return result;
  }
  bool is_read(const NEWS_ITEM& item, STAFF* manager = nullptr) {
    NEWS_ITEM stored;
    EXPECT_EQ(news_.find_item(manager ? manager : manager_, item.id, &stored), 1);
    return stored.read != 0;
  }

  NEWS news_;
  STAFF* manager_ = nullptr;
};

TEST_F(NewsScreen, WithoutNewsOnlyEmptyRowsAreShown) {
  open();
  EXPECT_EQ(cell(3), 0);
  EXPECT_EQ(cell(5), 0);
  EXPECT_EQ(selection(), 0);
  EXPECT_GE(find("Next Unread"), 0);
  EXPECT_FALSE(clickable("Next Unread"));
  EXPECT_LT(find("Respond"), 0);
  EXPECT_GE(find("Anna Berg News"), 0);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(NewsScreen, TheOldestUnreadItemIsShownFirstAndNextUnreadMovesOn) {
  give(PLAIN, 1);
  give(PLAIN, 2);
  give(PLAIN, 3);
  open();
  EXPECT_EQ(selected_number(), 1);
  EXPECT_GE(find("Text of item 1"), 0);
  EXPECT_FALSE(clickable("   Item 1"));
  EXPECT_TRUE(clickable("   Item 2"));
  EXPECT_EQ(news_.unread_count(manager_, NEWS_ALL), 2);
  // Drawn again, the selection stays on the item just read.
  rebuild();
  EXPECT_EQ(selected_number(), 1);
  EXPECT_EQ(command(5), screen_redraw_again);
  EXPECT_EQ(selected_number(), 2);
  // A row clicked is selected and read.
  click_row("Item 3");
  EXPECT_EQ(selected_number(), 3);
  EXPECT_EQ(news_.unread_count(manager_, NEWS_ALL), 0);
  EXPECT_FALSE(clickable("Next Unread"));
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(NewsScreen, AnItemThatNeedsAnAnswerStaysUnreadAndHoldsTheGame) {
  give(PLAIN, 1);
  NEWS_ITEM offer = give(OFFER, 2);
  give(PLAIN, 3);
  open();
  // The job offer is the oldest candidate after item 1 is read.
  EXPECT_EQ(selected_number(), 1);
  command(9);
  EXPECT_EQ(selected_number(), 2);
  EXPECT_GE(find("Respond"), 0);
  EXPECT_EQ(object(find("Continue\nGame")).text_format & 0x20, 0x20);  // greyed by the pending answer
  command(9);
  EXPECT_EQ(selected_number(), 2);  // still unread, still chosen before item 3
  EXPECT_FALSE(is_read(offer));
  // Answered (by the stand-in's Yes), it is read at the next selection.
  handle(find("Respond"));
  EXPECT_EQ(answer(NEWS_STAND_IN_PURPOSE, 2), screen_redraw_again);
  rebuild();
  EXPECT_EQ(selected_number(), 2);
  EXPECT_LT(find("Respond"), 0);
  EXPECT_TRUE(is_read(offer));
  command(9);
  EXPECT_EQ(selected_number(), 3);
}

TEST_F(NewsScreen, TheActionButtonFlashesOrIsWithheld) {
  give(OFFER, 1);
  options_->flags |= 0x20000;
  open();
  int16_t button = find("Respond");
  ASSERT_GE(button, 0);
  EXPECT_TRUE(object(button).flags & guio_flashing);
  options_->flags &= ~0x20000u;
  rebuild();
  EXPECT_FALSE(object(find("Respond")).flags & guio_flashing);
  EXPECT_TRUE(clickable("Respond"));
  // While a must-see screen restricts the manager the label is plain text.
  screen_manager.entry().must_see_count = 1;
  rebuild();
  EXPECT_GE(find("Respond"), 0);
  EXPECT_FALSE(clickable("Respond"));
  screen_manager.entry().must_see_count = 0;
}

TEST_F(NewsScreen, AFilterThatMatchesNothingLeavesNoSelection) {
  give(PLAIN, 1);
  give(PLAIN, 22);
  open();
  int16_t field = filter_field();
  ASSERT_GE(field, 0);
  harness_.click_object(field);
  harness_.type("zzz");
  harness_.press_key(platform::vk_return);
  turn();
  EXPECT_EQ(selection(), -1);
  EXPECT_LT(find("   Item 1"), 0);
  EXPECT_LT(find("   Item 22"), 0);
  // Matched by the full text only ("Text of item 22") and without regard to case.
  harness_.click_object(filter_field());
  for (int i = 0; i < 3; ++i) harness_.press_key(platform::vk_back);
  harness_.type("OF ITEM 22");
  harness_.press_key(platform::vk_return);
  turn();
  EXPECT_EQ(selected_number(), 22);
  EXPECT_LT(find("   Item 1"), 0);
}

TEST_F(NewsScreen, ReadingOnOnePcMarksAPostingReadForItsOtherManagers) {
  STAFF& second = add_manager_to_pc(1, false);
  NEWS_ITEM item(PLAIN);
  news_.post_to_all(&item);
  EXPECT_EQ(news_.unread_count(&second, NEWS_ALL), 1);
  open();
  EXPECT_TRUE(is_read(item));
  EXPECT_TRUE(is_read(item, &second));
}

TEST_F(NewsScreen, NextUnreadWithoutUnreadInTheTabGoesToAll) {
  NEWS_ITEM message(MESSAGE);
  message.parameters[0] = manager_->id;
  news_.add(&message, manager_);
  give(PLAIN, 1);
  open();
  // The message, the oldest, is read first; the contract item stays unread.
  EXPECT_EQ(selected_number(), manager_->id);
  EXPECT_EQ(handle(find("Messages")), screen_redraw_again);
  rebuild();
  EXPECT_EQ(cell(1), NEWS_MESSAGES);
  EXPECT_EQ(news_.unread_count(manager_, NEWS_MESSAGES), 0);
  command(5);
  EXPECT_EQ(cell(1), NEWS_ALL);
  EXPECT_EQ(cell(7), 1);
  EXPECT_EQ(selected_number(), 1);
  // Each tab keeps its own selection.
  handle(find("Messages"));
  rebuild();
  EXPECT_EQ(selected_number(), manager_->id);
}

TEST_F(NewsScreen, ContinueWithUnreadNewsReturnsToAll) {
  give(PLAIN, 1);
  give(PLAIN, 2);
  give(PLAIN, 3);
  open();
  handle(find("Contracts and Media"));
  rebuild();
  EXPECT_EQ(cell(1), NEWS_CONTRACTS);
  EXPECT_EQ(command(1000), screen_redraw_again);
  EXPECT_EQ(cell(1), NEWS_ALL);
  // The menu bar's News button also returns to All, news or not.
  handle(find("Contracts and Media"));
  rebuild();
  EXPECT_EQ(command(1001), screen_redraw_again);
  EXPECT_EQ(cell(1), NEWS_ALL);
  // Without unread news Continue is the menu bar's: the game goes on.
  command(5);
  EXPECT_EQ(news_.unread_count(manager_, NEWS_ALL), 0);
  EXPECT_NE(command(1000), screen_redraw_again);
}

TEST_F(NewsScreen, TheStopsScreenEndsForAManagerWhoLeft) {
  give(PLAIN, 1);
  open(1);
  EXPECT_EQ(cell(0), 0);  // cleared by the first draw
  screen_manager.set_value(0, 1);
  EXPECT_EQ(handle(-1), 0);
  screen_manager.entry_counts[0] = 0;  // his entry is gone from this PC
  EXPECT_EQ(handle(-1), screen_finish);
  screen_manager.entry_counts[0] = 1;
}

// ---- messages ----
class NewsMessages : public NewsScreen {
 protected:
  NewsMessages() {
    for (int h = 1; h < 4; ++h) {
      STAFF& other = world_.human_manager(h);
      other.record_state = 1;
      world_.set_names(other, "Manager", std::to_string(h), "");
    }
  }
  // Opens the dialog over the news screen.
  void compose(STAFF* to, int32_t reply_id = 0) {
    open();
    ASSERT_EQ(send_message_open(to, reply_id), 1);
    turn();
  }
  // Types the text into the open dialog and presses Send, which closes it.
  void send(const std::string& text) {
    harness_.type(text);
    harness_.press_key(platform::vk_return);
    turn();
    int16_t send_button = find("Send");
    ASSERT_GE(send_button, 0);
    ASSERT_TRUE(object(send_button).flags & guio_clickable);
    harness_.click_object(send_button);
    turn();
    EXPECT_EQ(screen_manager.current_screen()->draw, news_screen_draw);
  }
  std::vector<int> holders(int32_t id) {
    std::vector<int> result;
    for (int h = 0; h < 16; ++h) {
      NEWS_ITEM found;
      if (news_.ring(h).first >= 0 && news_.find_item(&world_.human_manager(h), id, &found)) result.push_back(h);
    }
    return result;
  }
};

TEST_F(NewsMessages, AMessageToAllReachesEveryoneButTheSender) {
  world_.human_manager(3).record_state = 0;  // not in the game
  compose(nullptr);
  EXPECT_GE(find("Send Message To All"), 0);
  EXPECT_FALSE(clickable("Send"));  // nothing typed yet
  send("Hello all");
  EXPECT_GE(news_.last_id(), 1);
  EXPECT_EQ(holders(news_.last_id()), (std::vector<int>{1, 2}));
  NEWS_ITEM message;
  ASSERT_EQ(news_.find_item(&world_.human_manager(1), news_.last_id(), &message), 1);
  EXPECT_EQ(int32_t{message.parameters[0]}, manager_->id);
  EXPECT_EQ(int32_t{message.parameters[1]}, 0);
  COMP_TEXT text;
  news_text(&message, &world_.human_manager(1), &text, 0, 0);
  EXPECT_STREQ(text.text(), "Public message from Anna Berg");
}

TEST_F(NewsMessages, AHundredCharactersAreKeptWholeAndNeverReadAsATemplate) {
  std::string typed = "See you at the match on Saturday, 15:00 at the ground. Bring 100%s of the %d team please! ";
  typed += std::string(100 - typed.size(), 'x');
  ASSERT_EQ(typed.size(), 100u);
  STAFF& to = world_.human_manager(2);
  compose(&to);
  EXPECT_GE(find("Send Message To Manager 2"), 0);
  send(typed + "yz");  // the field takes no more than 100
  NEWS_ITEM message;
  ASSERT_EQ(news_.find_item(&to, news_.last_id(), &message), 1);
  EXPECT_EQ(int32_t{message.parameters[1]}, 1);
  char stored[200];
  message.get_text_parameter(3, stored, sizeof stored);
  EXPECT_EQ(std::string(stored), typed);
  // Cells 3-28 hold the hundred characters and their end.
  EXPECT_EQ((message.parameters[27] >> 24) & 0xFF, 'x');
  EXPECT_EQ(int32_t{message.parameters[28]}, 0);
  COMP_TEXT text;
  news_text(&message, &to, &text, 1, 0);
  EXPECT_EQ(std::string(text.text()), typed);
}

TEST_F(NewsMessages, ReplyGoesToTheSenderOrToAllAndNeverToAMessageGone) {
  STAFF& sender = world_.human_manager(2);
  NEWS_ITEM private_message(MESSAGE), public_message(MESSAGE);
  private_message.parameters[0] = sender.id;
  private_message.parameters[1] = 1;
  public_message.parameters[0] = sender.id;
  news_.add(&private_message, manager_);
  news_.add(&public_message, manager_);
  open();
  news_reply_action(manager_, private_message.id);
  turn();
  EXPECT_EQ(reinterpret_cast<STAFF*>(screen_manager.get_value(0)), &sender);
  EXPECT_EQ(screen_manager.get_value(2), int32_t{private_message.id});
  send("Thanks");
  NEWS_ITEM reply;
  ASSERT_EQ(news_.find_item(&sender, news_.last_id(), &reply), 1);
  EXPECT_EQ(int32_t{reply.parameters[2]}, int32_t{private_message.id});
  // A public message is answered to all.
  news_reply_action(manager_, public_message.id);
  turn();
  EXPECT_EQ(screen_manager.get_value(0), 0);
  EXPECT_EQ(screen_manager.get_value(2), int32_t{public_message.id});
  harness_.click_object(find("Cancel"));
  turn();
  EXPECT_EQ(screen_manager.current_screen()->draw, news_screen_draw);
  // A message no longer in the ring opens nothing.
  SCREEN* before = screen_manager.current_screen();
  news_reply_action(manager_, news_.last_id() + 50);
  EXPECT_EQ(screen_manager.current_screen(), before);
}

TEST_F(NewsScreen, TheFrenchTitleElidesBeforeAVowel) {
  test::ScopedLanguage french(LANGUAGE_FRENCH);
  open();
  EXPECT_GE(find("Infos d'Anna Berg"), 0);
  world_.set_names(*manager_, "Yves", "Roux", "");
  rebuild();
  EXPECT_GE(find("Infos d'Yves Roux"), 0);
  world_.set_names(*manager_, "Marc", "Roux", "");
  rebuild();
  EXPECT_GE(find("Infos de Marc Roux"), 0);
}

}  // namespace
