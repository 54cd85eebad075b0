// The managers' chat: the welcome line, lines reaching every log, the last 19 kept, the input's
// length, the unread flags and the bar's Chat entry on the chat screen.
#include "code/managers/chat.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "code/database/db_tables.h"
#include "code/screens/menubar/menubar.h"
#include "framework/display.h"
#include "framework/scrman.h"
#include "tests/code/screens/menubar/menubar_fixture.h"

namespace {

using test::MenuBarGame;

class Chat : public MenuBarGame {
 public:
  Chat() : manager_(play_as(0, "Jonathan", "Smithington")) {
    push_screen();
    turn();
    screen_manager.pending_command = menubar_chat;
    EXPECT_EQ(handle(-1), screen_redraw);
    screen_manager.pending_command = 0;
    turn();
  }
  // The chat screen's input line.
  GUIO& input() {
    DISPLAY& d = screen_manager.display();
    for (int i = 0; i < d.object_count; ++i)
      if (d.object_table[i].flags & guio_edit) return d.object_table[i];
    ADD_FAILURE() << "no input line";
    return d.object_table[0];
  }
  std::string row(int i) { return object(static_cast<int16_t>(screen_manager.get_value(0) + i)).text; }
  STAFF& manager_;
};

TEST_F(Chat, LinesReachEveryLogAndTheLastNineteenAreKept) {
  EXPECT_EQ(row(0), "  Welcome to manager chat");
  // 96 less the two names' lengths (8 and 11).
  EXPECT_EQ(input().edit_max, 77);
  EXPECT_EQ(input().code, 1);
  // A typed line is posted to every manager's log.
  std::strcpy(input().text, "hello");
  int16_t index = static_cast<int16_t>(&input() - screen_manager.display().object_table.get());
  EXPECT_EQ(manager_chat_handle(index), screen_redraw_again);
  for (int m : {0, 7, 15}) {
    int16_t count = 0;
    const CHAT_LINE* log = manager_chat_log(m, &count);
    EXPECT_EQ(count, 2);
    EXPECT_STREQ(log[1].text, "  Jonathan Smithington: hello");
    EXPECT_EQ(log[1].author, 0);
  }
  EXPECT_TRUE(manager_chat_unread(&world_.human_manager(3)));
  turn();
  EXPECT_EQ(row(1), "  Jonathan Smithington: hello");
  EXPECT_FALSE(manager_chat_unread(&manager_));  // his own draw cleared it
  // An empty input still posts the names and the colon.
  std::strcpy(input().text, "");
  manager_chat_handle(index);
  // The twentieth line pushes the oldest out, the welcome line first.
  STAFF& other = world_.human_manager(1);
  world_.set_names(other, "Manager", "1", "");
  for (int i = 0; i < 16; ++i) manager_chat_post(&other, std::to_string(i).c_str());
  int16_t count = 0;
  const CHAT_LINE* log = manager_chat_log(5, &count);
  EXPECT_EQ(count, 19);
  EXPECT_STREQ(log[0].text, "  Welcome to manager chat");
  EXPECT_STREQ(log[18].text, "  Manager 1: 15");
  manager_chat_post(&other, "16");
  EXPECT_STREQ(log[0].text, "  Jonathan Smithington: hello");
  EXPECT_STREQ(log[18].text, "  Manager 1: 16");
  manager_chat_post(&other, "last");
  EXPECT_STREQ(log[0].text, "  Jonathan Smithington: ");
  EXPECT_STREQ(log[17].text, "  Manager 1: 16");
  EXPECT_STREQ(log[18].text, "  Manager 1: last");
  EXPECT_EQ(log[18].author, 1);
}

// Names longer than the line leaves room for: the line is cut inside its buffer.
TEST_F(Chat, LongNamesStayInsideTheLine) {
  std::string long_name(50, 'n');
  world_.set_names(manager_, long_name, long_name, "");
  rebuild();
  EXPECT_GT(input().edit_max, 0);
  manager_chat_post(&manager_, std::string(200, 't').c_str());
  int16_t count = 0;
  const CHAT_LINE* log = manager_chat_log(0, &count);
  EXPECT_EQ(std::strlen(log[count - 1].text), static_cast<size_t>(chat_line_size - 1));
  EXPECT_EQ(log[count - 1].author, 0);
}

TEST_F(Chat, TheBarsChatEntryDoesNothingOnTheChatScreen) {
  screen_manager.pending_command = menubar_chat;
  EXPECT_EQ(manager_chat_handle(-1), 0);
  screen_manager.pending_command = 0;
  // Another manager's line shows while the screen stays open.
  world_.set_names(world_.human_manager(2), "Manager", "2", "");
  manager_chat_post(&world_.human_manager(2), "are you there");
  EXPECT_EQ(manager_chat_handle(-1), 0);
  EXPECT_EQ(row(1), "  Manager 2: are you there");
  EXPECT_FALSE(manager_chat_unread(&manager_));
}

}  // namespace
