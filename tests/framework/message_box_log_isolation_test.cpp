// Each test starts with an empty log of headless message boxes: a box one test leaves behind is
// not counted by the next, so that tests that count the boxes they cause pass in any company.
// The two tests run in this order in one process.
#include <gtest/gtest.h>

#include "framework/message_box.h"

namespace {

TEST(MessageBoxLogIsolation, ATestMayLeaveABoxInTheLog) {
  gui_message_box("Error", "left behind");
  EXPECT_EQ(message_box_log().size(), 1u);
}

TEST(MessageBoxLogIsolation, TheNextTestStartsWithAnEmptyLog) { EXPECT_TRUE(message_box_log().empty()); }

}  // namespace
