// The match player tool prints the same match for the same seed in two runs, and another match
// for another seed.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_env.h"
#include "tests/support/world_fixture.h"

namespace {

std::string play(const std::vector<std::string>& arguments) {
  std::string out;
  std::string errors;
  EXPECT_EQ(test::run_program(KZ_BINARY_DIR "/tools/play_match", arguments, {}, &errors, &out), 0) << errors;
  return out;
}

// Two runs with the same seed print the same match to the last byte, digest included, quick or
// played tick by tick, whether the tool makes the small world itself or reads it; another seed
// plays another match.
TEST(PlayMatch, TheSameSeedPrintsTheSameMatchInTwoRuns) {
  const std::string& world = test::small_world_folder();
  std::string first = play({"-quick", "-seed", "5"});
  EXPECT_EQ(play({"-quick", "-seed", "5", "-data", world}), first);
  EXPECT_NE(first.find("Team statistics"), std::string::npos);
  EXPECT_NE(first.find("Man of the match: "), std::string::npos);
  EXPECT_NE(first.find("Digest "), std::string::npos);
  EXPECT_NE(play({"-quick", "-seed", "6", "-data", world}), first);
  std::string full = play({"-full", "-seed", "5", "-data", world});
  EXPECT_NE(full.find("Full match"), std::string::npos);
  EXPECT_EQ(play({"-full", "-seed", "5"}), full);
  EXPECT_EQ(test::run_program(KZ_BINARY_DIR "/tools/play_match", {"-home", "1", "-away", "1"}, {}), 2);
}

}  // namespace
