// The main of every test program: tests run headless whatever the environment they start in, and
// each test starts with an empty log of message boxes, whatever an earlier test left in it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/message_box.h"

namespace {

class FreshMessageBoxLog : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { message_box_log().clear(); }
};

}  // namespace

int main(int argc, char** argv) {
  setenv("KZ_HEADLESS", "1", 1);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshMessageBoxLog);
  return RUN_ALL_TESTS();
}
