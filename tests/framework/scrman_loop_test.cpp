// The screen loop: result codes, finishing, hot seat, dialogs and the end of a run.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "framework/scrman.h"
#include "tests/support/screen_harness.h"
#include "tests/support/test_env.h"

namespace {

// The handler answers the codes in order, then 0.
void answers(test::TestScreen& screen, std::deque<int32_t> codes) {
  screen.handle = [codes](int16_t) mutable {
    if (codes.empty()) return 0;
    int32_t code = codes.front();
    codes.pop_front();
    return code;
  };
}

MANAGER_ENTRY& slot_entry(int slot, int k = 0) { return screen_manager.slots[slot][k]; }

// Gives entry k of slot 0 a screen (the entry is brought to the front for the push).
void push_for_entry(test::ScreenHarness& h, int k, test::TestScreen& screen, bool must_see = false) {
  std::swap(slot_entry(0, 0), slot_entry(0, k));
  h.push(screen, must_see);
  std::swap(slot_entry(0, 0), slot_entry(0, k));
}

// Adds a joined PC's slot (no session needed) showing the screen.
int add_joined_pc(test::ScreenHarness& h, int16_t network_id, test::TestScreen& screen) {
  screen_manager.on_player_joined(network_id);
  int slot = -1;
  for (int s = 1; s < screen_player_slots; ++s)
    if (screen_manager.entry_counts[s] && slot_entry(s).network_id == network_id) slot = s;
  screen_manager.current_player = static_cast<int16_t>(slot);
  h.push(screen);
  screen_manager.current_player = 0;
  return slot;
}

TEST(ScreenLoop, NavigationCodesMoveThroughTheList) {
  test::ScreenHarness h;
  test::TestScreen a, b, c;
  h.push(a);
  h.push(b);
  h.push(c);
  answers(c, {screen_back});
  answers(b, {screen_back, screen_home});
  answers(a, {screen_forward});
  h.begin();
  const SCREEN_CALLBACK expected[] = {b.draw_callback(), a.draw_callback(), b.draw_callback(),
                                      a.draw_callback()};
  for (SCREEN_CALLBACK draw : expected) {
    h.turn();
    EXPECT_EQ(screen_manager.current_screen()->draw, draw);
    EXPECT_EQ(screen_manager.entry().dirty, 1);
  }
  EXPECT_EQ(a.draws + b.draws + c.draws, 4);  // every move is drawn in the next turn
  EXPECT_FALSE(h.ended());
}

TEST(ScreenLoop, BackDoesNotLeaveADialog) {
  test::ScreenHarness h;
  test::TestScreen a, dialog;
  h.push(a);
  h.push(dialog, true);
  answers(dialog, {screen_back});
  h.begin();
  h.turn();
  EXPECT_EQ(screen_manager.current_screen()->draw, dialog.draw_callback());
  EXPECT_EQ(dialog.leaves, 1);
}

TEST(ScreenLoop, FinishingShowsAnUnansweredDialogFirst) {
  test::ScreenHarness h;
  test::TestScreen dialog, main_screen;
  h.push(dialog, true);
  h.push(main_screen);
  answers(main_screen, {screen_finish});
  h.begin();
  EXPECT_FALSE(h.turn());
  EXPECT_EQ(screen_manager.current_screen()->draw, dialog.draw_callback());
  EXPECT_EQ(screen_manager.entry().done, 0);
  // A dialog with a close callback does not stop -5, but it stops -13.
  test::ScreenHarness h2;
  h2.push(dialog, true, true);
  h2.push(main_screen);
  answers(main_screen, {screen_finish_checked, screen_finish});
  h2.begin();
  EXPECT_FALSE(h2.turn());
  EXPECT_EQ(screen_manager.current_screen()->draw, dialog.draw_callback());
  screen_manager.entry().current = screen_manager.entry().last;
  EXPECT_TRUE(h2.turn());
  EXPECT_FALSE(h2.end());  // the code became 0: the run ends, but not with -5
}

TEST(ScreenLoop, ASecondContinueWithdrawsTheFirstWhileAnotherPcPlays) {
  test::ScreenHarness h;
  test::TestScreen local, remote;
  h.push(local);
  int slot = add_joined_pc(h, 3, remote);
  answers(local, {screen_finish, screen_finish});
  h.begin();
  std::vector<int> done_after_local_turn;
  for (int i = 0; i < 6; ++i) {
    h.turn();
    if (screen_manager.last_event() == -1 && screen_manager.current_player == 0)
      done_after_local_turn.push_back(slot_entry(0).done);
  }
  EXPECT_EQ(remote.draws, 1);
  EXPECT_GE(remote.events.size(), 2u);  // the joined PC's screen gets idle calls in turn
  ASSERT_GE(done_after_local_turn.size(), 2u);
  EXPECT_EQ(done_after_local_turn[0], 1);
  EXPECT_EQ(done_after_local_turn[1], 0);
  EXPECT_FALSE(h.ended());
  EXPECT_EQ(slot_entry(slot).done, 0);
}

TEST(ScreenLoop, HotSeatManagersTakeTurnsOnOnePc) {
  test::ScreenHarness h;
  test::TestScreen first, second;
  slot_entry(0).manager = 101;
  h.push(first);
  screen_manager.add_manager(nullptr, nullptr, 102);
  ASSERT_EQ(slot_entry(0, 1).inactive, 1);  // added behind the current manager, waiting
  push_for_entry(h, 1, second);
  answers(first, {screen_finish});
  answers(second, {screen_finish});
  h.begin();
  EXPECT_FALSE(h.turn());
  EXPECT_EQ(slot_entry(0).manager, 102);  // the second manager's turn, drawn next
  EXPECT_EQ(slot_entry(0).dirty, 1);
  EXPECT_EQ(screen_manager.is_manager_done(101), 1);
  EXPECT_TRUE(h.turn());  // draws the second manager's screen; his handler finishes
  EXPECT_EQ(second.draws, 1);
  EXPECT_EQ(second.events.size(), 1u);
  EXPECT_TRUE(h.end());
}

TEST(ScreenLoop, FinishForEveryManagerOfThePc) {
  test::ScreenHarness h;
  test::TestScreen a, b, c;
  slot_entry(0).manager = 1;
  h.push(a);
  screen_manager.add_manager(nullptr, nullptr, 2);
  screen_manager.add_manager(nullptr, nullptr, 3);
  push_for_entry(h, 1, b);
  push_for_entry(h, 2, c);
  answers(a, {screen_finish_pc});
  h.begin();
  EXPECT_TRUE(h.turn());
  for (MANAGER_KEY m : {1, 2, 3}) EXPECT_EQ(screen_manager.is_manager_done(m), 1) << m;
  EXPECT_FALSE(h.end());  // the run's last code was -8, not -5
}

TEST(ScreenLoop, EntriesWithoutAScreenSitOutTheRun) {
  test::ScreenHarness h;
  test::TestScreen a;
  slot_entry(0).manager = 1;
  h.push(a);
  screen_manager.add_manager(nullptr, nullptr, 2);  // given no screen
  answers(a, {screen_finish_for_good});
  h.begin();
  EXPECT_EQ(screen_manager.is_manager_inactive(2), 1);
  EXPECT_TRUE(h.turn());
  EXPECT_EQ(slot_entry(0).inactive, 1);
  EXPECT_FALSE(h.end());
}

// A slot that takes part without a screen (a screen that was never opened) is reported once; it
// gets the default screen with its cells, or without one it counts as done and the run ends.
TEST(ScreenLoop, ASlotLeftWithoutAScreenGetsTheDefaultScreenOrSitsOut) {
  for (bool with_default : {true, false}) {
    SCOPED_TRACE(with_default);
    test::ScreenHarness h;
    test::TestScreen status;
    answers(status, {screen_finish});
    const intptr_t cells[1] = {7};
    if (with_default)
      screen_manager.set_default_screen(status.draw_callback(), status.handle_callback(), 0, nullptr, nullptr, cells, 1);
    slot_entry(0).manager = 1;
    slot_entry(0).dirty = 1;
    test::take_message_boxes();
    h.begin();
    EXPECT_EQ(h.turn(), !with_default);
    EXPECT_EQ(test::take_message_boxes().size(), 1u);
    if (with_default) {
      EXPECT_TRUE(h.turn());
      EXPECT_EQ(status.draws, 1);
      EXPECT_EQ(screen_manager.get_value(0), 7);
    }
    EXPECT_TRUE(test::take_message_boxes().empty());
  }
}

TEST(ScreenLoop, ClosingDialogsPopsTheRightScreens) {
  // Lists are pushed bottom first; 'D' marks a must-see screen. The top screen answers the code.
  struct CASE {
    const char* list;
    int32_t code;
    int left;           // screens left in the list
    bool finished;      // the code became -5
  };
  const CASE cases[] = {
      {"aDb", screen_close_dialog, 1, false},        // b, then the dialog, are popped
      {"aDD", screen_close_dialog, 2, false},        // one dialog only
      {"D", screen_close_dialog, 1, true},           // nothing to pop: finish
      {"aDD", screen_close_dialog_chain, 1, false},  // the whole run of dialogs
      {"aDbD", screen_close_dialog_chain, 3, false}, // the topmost run only
      {"DD", screen_close_dialog_chain, 2, true},    // the run reaches the bottom: finish
      {"ab", screen_close_dialog_chain, 2, false},   // no dialog: nothing popped
  };
  for (const CASE& c : cases) {
    test::ScreenHarness h;
    std::vector<std::unique_ptr<test::TestScreen>> screens;
    for (const char* p = c.list; *p; ++p) {
      screens.push_back(std::make_unique<test::TestScreen>());
      h.push(*screens.back(), *p == 'D');
    }
    answers(*screens.back(), {c.code});
    h.begin();
    h.turn();
    MANAGER_ENTRY& e = screen_manager.entry();
    EXPECT_EQ(e.screen_count, c.left) << c.list << " " << c.code;
    EXPECT_EQ(h.ended(), c.finished) << c.list << " " << c.code;
    if (!c.finished) {
      // The screen now on top was called again with -1 while returning was set.
      test::TestScreen& top = *screens[c.left - 1];
      ASSERT_FALSE(top.events.empty()) << c.list;
      EXPECT_EQ(top.events.back(), -1);
      EXPECT_EQ(top.returning_flags.back(), 1);
      EXPECT_EQ(screen_manager.returning, 0);
    }
  }
}

TEST(ScreenLoop, LeavingTheLoopClosesEveryScreen) {
  test::ScreenHarness h;
  test::TestScreen local, remote;
  h.push(local, false, true);
  h.push(local, false, true);
  add_joined_pc(h, 4, remote);
  answers(local, {screen_leave_loop});
  h.begin();
  EXPECT_TRUE(h.run(4));
  EXPECT_FALSE(h.end());
  EXPECT_EQ(local.closes, 2);
  EXPECT_EQ(screen_manager.entry().screen_count, 0);
  EXPECT_EQ(screen_manager.running, 0);
  EXPECT_EQ(screen_manager.local_display->dimmed, 1);
}

// At the end of a run and when a PC's screens are cleared, each screen's close callback runs with
// that screen current, so that it reads (and frees) its own cells, not the top screen's.
TEST(ScreenLoop, EachCloseCallbackReadsItsOwnScreensCells) {
  for (bool at_loop_end : {true, false}) {
    SCOPED_TRACE(at_loop_end ? "end of the run" : "the PC's screens cleared");
    test::ScreenHarness h;
    test::TestScreen first, second;
    std::vector<intptr_t> read;
    for (test::TestScreen* screen : {&first, &second}) {
      screen->close = [&read] { read.push_back(screen_manager.get_value(0)); };
      h.push(*screen, false, true);
      screen_manager.set_value(0, screen == &first ? 11 : 22);
    }
    if (at_loop_end) {
      answers(second, {screen_leave_loop});
      h.begin();
      EXPECT_TRUE(h.run(4));
      h.end();
    } else {
      EXPECT_EQ(screen_manager.close_player_screens(), 1);
    }
    EXPECT_EQ(read, (std::vector<intptr_t>{11, 22}));
  }
}

// The join callback of the next test pushes this screen.
test::TestScreen* joined_screen = nullptr;
void push_joined_screen(int16_t) {
  screen_manager.add_screen(joined_screen->draw_callback(), joined_screen->handle_callback(), 0);
}

TEST(ScreenLoop, APcThatJoinsDuringARunIsServedNext) {
  test::ScreenHarness h;
  test::TestScreen local, remote;
  joined_screen = &remote;
  h.push(local);
  h.begin();
  h.turn();
  screen_manager.join_callback = push_joined_screen;
  screen_manager.on_player_joined(5);
  EXPECT_EQ(screen_manager.joined_slot, 1);
  h.turn();
  ASSERT_EQ(remote.events.size(), 1u);
  EXPECT_EQ(remote.events[0], -1);
  EXPECT_EQ(screen_manager.joined_slot, -1);
  joined_screen = nullptr;
}

int local_command_calls = -1;
void local_settings(int joined) { local_command_calls = joined; }

TEST(ScreenLoop, TheLocalCommandOpensInPlaceOfTheHandler) {
  test::ScreenHarness h;
  test::TestScreen a;
  a.draw = [] { screen_manager.add_button(10, 10, 100, 40, 0x30, 0, 12, 1, 0, "Settings", 1059, 0); };
  h.push(a);
  screen_manager.local_command = local_settings;
  screen_manager.local_command_code = 1059;
  screen_manager.local_command_replacement = 1060;
  h.begin();
  h.turn();
  local_command_calls = -1;
  h.click(50, 20);
  EXPECT_EQ(local_command_calls, 0);
  EXPECT_TRUE(a.events.empty() || a.events.back() != 0);
  EXPECT_EQ(screen_manager.entry().dirty, 1);
}

TEST(ScreenLoop, APendingManagerIsSelectedAfterTheNextFinish) {
  test::ScreenHarness h;
  test::TestScreen a, b;
  slot_entry(0).manager = 1;
  h.push(a);
  screen_manager.add_manager(nullptr, nullptr, 2);
  push_for_entry(h, 1, b);
  a.handle = [](int16_t) {
    screen_manager.pending_manager = 2;
    return screen_finish;
  };
  h.begin();
  h.turn();
  EXPECT_EQ(slot_entry(0).manager, 2);
  EXPECT_EQ(screen_manager.pending_manager, 0);
}

int idle_waits = 0;
void count_idle_wait() { ++idle_waits; }

TEST(ScreenLoop, TheFullLoopWaitsWhenIdleAndReturnsTheFinish) {
  test::ScreenHarness h;
  test::TestScreen a;
  int calls = 0;
  a.handle = [&calls](int16_t) { return ++calls == 5 ? screen_finish : 0; };
  h.push(a);
  idle_waits = 0;
  screen_manager.idle_wait = count_idle_wait;
  EXPECT_TRUE(screen_manager.monitor());
  EXPECT_EQ(calls, 5);
  EXPECT_EQ(idle_waits, 4);  // after every turn but the last
  screen_manager.idle_wait = nullptr;
}

}  // namespace
