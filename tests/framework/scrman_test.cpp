// Screen stacks, parameter cells and the default screen of the screen manager.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "framework/message_box.h"
#include "framework/scrman.h"
#include "tests/support/screen_harness.h"
#include "tests/support/test_env.h"

namespace {

std::vector<SCREEN*> screens_of(const MANAGER_ENTRY& e) {
  std::vector<SCREEN*> list;
  for (SCREEN* s = e.first; s; s = s->later) list.push_back(s);
  return list;
}

TEST(ScreenStack, HoldsAtMost101ScreensAndRefusesToDropAnOldestDialog) {
  struct CASE {
    bool oldest_must_see;
    int pushed_102nd;
    int count_after;
  };
  for (CASE c : {CASE{false, 1, 101}, CASE{true, 0, 101}}) {
    test::ScreenHarness h;
    test::TestScreen oldest, other;
    h.push(oldest, c.oldest_must_see);
    for (int i = 1; i < 101; ++i) ASSERT_EQ(h.push(other), 1);
    MANAGER_ENTRY& e = screen_manager.entry();
    ASSERT_EQ(e.screen_count, 101);
    SCREEN* second = e.first->later;
    EXPECT_EQ(h.push(other), c.pushed_102nd);
    EXPECT_EQ(e.screen_count, c.count_after);
    EXPECT_EQ(static_cast<int>(screens_of(e).size()), c.count_after);
    if (c.pushed_102nd) {
      EXPECT_EQ(e.first, second);
      EXPECT_EQ(e.first->earlier, nullptr);
    } else {
      EXPECT_EQ(e.first->draw, oldest.draw_callback());
      EXPECT_EQ(e.current, e.last);
    }
  }
}

TEST(ScreenStack, PushingFromAnEarlierScreenDropsTheForwardHistory) {
  test::ScreenHarness h;
  test::TestScreen a, b, c, d;
  h.push(a);
  h.push(b, true);
  h.push(c);
  MANAGER_ENTRY& e = screen_manager.entry();
  e.current = e.first;
  EXPECT_EQ(h.push(d), 1);
  auto list = screens_of(e);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->draw, a.draw_callback());
  EXPECT_EQ(list[1]->draw, d.draw_callback());
  EXPECT_EQ(e.screen_count, 2);
  EXPECT_EQ(e.must_see_count, 0);
  EXPECT_EQ(a.leaves, 2);  // left when B was pushed over it, and again now
  EXPECT_STREQ(list[1]->name, "\\");
}

TEST(ScreenStack, AMustSeeScreenOpensOncePerList) {
  // List: A, M (must-see), B [, N (must-see)]; current B. Opening M again is refused and shows M,
  // unless a later must-see screen (N) stands after it: then the current screen stays.
  for (bool later_dialog : {false, true}) {
    test::ScreenHarness h;
    test::TestScreen a, m, b, n;
    h.push(a);
    h.push(m, true);
    h.push(b);
    if (later_dialog) h.push(n, true);
    MANAGER_ENTRY& e = screen_manager.entry();
    SCREEN* before = e.current;
    EXPECT_EQ(h.push(m, true), 0);
    EXPECT_EQ(e.screen_count, later_dialog ? 4 : 3);
    if (later_dialog)
      EXPECT_EQ(e.current, before);
    else
      EXPECT_EQ(e.current->draw, m.draw_callback());
  }
}

TEST(ScreenStack, AManagerlessEmptyEntryGetsTheDefaultScreenWithItsCells) {
  test::ScreenHarness h;
  test::TestScreen main_screen, asked;
  intptr_t values[3] = {11, 0, 33};
  screen_manager.set_default_screen(main_screen.draw_callback(), main_screen.handle_callback(), 0,
                                    nullptr, nullptr, values, 3);
  EXPECT_EQ(h.push(asked), 1);
  EXPECT_EQ(screen_manager.current_screen()->draw, main_screen.draw_callback());
  EXPECT_EQ(screen_manager.get_value(0), 11);
  EXPECT_EQ(screen_manager.get_value(2), 33);
  // Once the list holds a screen the request is pushed as asked.
  EXPECT_EQ(h.push(asked), 1);
  EXPECT_EQ(screen_manager.current_screen()->draw, asked.draw_callback());
}

TEST(ScreenStack, AScreenNeedsADrawAndAHandler) {
  test::ScreenHarness h;
  test::TestScreen a;
  EXPECT_EQ(screen_manager.add_screen(nullptr, a.handle_callback(), 0), 0);
  EXPECT_EQ(screen_manager.add_screen(a.draw_callback(), nullptr, 0), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
  EXPECT_EQ(screen_manager.entry().screen_count, 0);
}

TEST(ScreenStack, AddingToAllVisitsEveryManagerAndRotatesTheWaitingOnes) {
  test::ScreenHarness h;
  test::TestScreen first, shown;
  MANAGER_ENTRY* slot = screen_manager.slots[0];
  slot[0].manager = 1;
  screen_manager.add_manager(nullptr, nullptr, 2);
  screen_manager.add_manager(nullptr, nullptr, 3);
  ASSERT_EQ(screen_manager.entry_counts[0], 3);
  EXPECT_EQ(slot[0].manager, 1);
  EXPECT_EQ(slot[1].manager, 3);  // each new manager waits right behind the current one
  EXPECT_EQ(slot[2].manager, 2);
  for (int k = 0; k < 3; ++k) {
    screen_manager.current_player = 0;
    std::swap(slot[0], slot[k]);
    h.push(first);
    std::swap(slot[0], slot[k]);
  }
  screen_manager.add_screen_to_all(0, shown.draw_callback(), shown.handle_callback(), 0, nullptr,
                                   nullptr);
  EXPECT_EQ(slot[0].manager, 1);
  EXPECT_EQ(slot[1].manager, 2);
  EXPECT_EQ(slot[2].manager, 3);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(slot[k].current->draw, shown.draw_callback()) << k;
  // A key limits the visit to that manager.
  test::TestScreen only;
  screen_manager.add_screen_to_all(3, only.draw_callback(), only.handle_callback(), 0, nullptr,
                                   nullptr);
  int given = 0;
  for (int k = 0; k < 3; ++k) given += slot[k].current->draw == only.draw_callback();
  EXPECT_EQ(given, 1);
}

TEST(ScreenCells, HoldNumbersAndOwnedTextCopies) {
  test::ScreenHarness h;
  test::TestScreen a;
  h.push(a);
  char text[] = "Squad";
  screen_manager.set_value(4, reinterpret_cast<intptr_t>(text), 1);
  std::strcpy(text, "xxxxx");
  EXPECT_STREQ(screen_manager.get_text(4), "Squad");
  // A text set from the cell's own copy survives the replacement.
  screen_manager.set_value(4, screen_manager.get_value(4), 1);
  EXPECT_STREQ(screen_manager.get_text(4), "Squad");
  // Null with is-text stores 0, not owned; a pointer-sized number is kept whole.
  screen_manager.set_value(4, 0, 1);
  EXPECT_EQ(screen_manager.get_value(4), 0);
  EXPECT_EQ(screen_manager.current_screen()->cells[4].owned, 0);
  intptr_t wide = static_cast<intptr_t>(0x123456789ABCll);
  screen_manager.set_value(59, wide);
  EXPECT_EQ(screen_manager.get_value(59), wide);
  // Cells outside 0-59: the error box, 0, nothing changed.
  test::take_message_boxes();
  EXPECT_EQ(screen_manager.get_value(60), 0);
  screen_manager.set_value(-1, 5);
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
}

TEST(ScreenCells, SetValueAllReachesTheCurrentScreenOfMatchingManagers) {
  test::ScreenHarness h;
  test::TestScreen a;
  screen_manager.slots[0][0].manager = 7;
  h.push(a);
  screen_manager.add_manager(nullptr, nullptr, 8);
  std::swap(screen_manager.slots[0][0], screen_manager.slots[0][1]);
  h.push(a);
  std::swap(screen_manager.slots[0][0], screen_manager.slots[0][1]);
  screen_manager.set_value_all(8, 1, 42);
  EXPECT_EQ(screen_manager.slots[0][0].current->cells[1].value, 0);
  EXPECT_EQ(screen_manager.slots[0][1].current->cells[1].value, 42);
}

TEST(ScreenNames, AreCopiedAndCut) {
  test::ScreenHarness h;
  EXPECT_STREQ(screen_manager.screen_name(), "");
  screen_manager.set_screen_name("ignored without a screen");
  test::TestScreen a;
  h.push(a);
  screen_manager.set_screen_name(std::string(400, 'p').c_str());
  EXPECT_EQ(std::strlen(screen_manager.screen_name()), 259u);
  screen_manager.set_screen_name(nullptr);
  EXPECT_STREQ(screen_manager.screen_name(), "");
}

}  // namespace
