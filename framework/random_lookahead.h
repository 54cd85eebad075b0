// Reading the game sequence ahead without moving it: what the next draws would give, in the order
// they would be made, for a look that must answer what a pass would draw and leave the game as it
// is (a screen's view of what a refresh would show).
#pragma once
#include <cstdint>

class RANDOM_LOOKAHEAD {
 public:
  // Starts at the sequence's place now (the runtime generator's too: a wrap draws a new mixer).
  RANDOM_LOOKAHEAD();
  // What utils_random(n) would give after the draws already read ahead; the game's sequence and
  // the runtime generator stay where they are.
  int32_t draw(int32_t n);

 private:
  int32_t cursor_;
  int32_t mixer_;
  uint32_t runtime_;
};
