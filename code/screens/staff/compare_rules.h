// The player comparison's figures: ten position lines scored from two players' position ratings
// and their attribute differences, the stars a score earns, and the preferred-foot codes.
#pragma once
#include <cstdint>

struct PLAYER;

enum COMPARE_LINE : int {
  COMPARE_GOALKEEPER,
  COMPARE_SWEEPER,
  COMPARE_CENTRE_BACK,
  COMPARE_FULL_BACK,
  COMPARE_WING_BACK,
  COMPARE_DEF_MID,
  COMPARE_MIDFIELDER,
  COMPARE_ATT_MID,
  COMPARE_WINGER,
  COMPARE_STRIKER,
  COMPARE_LINES,
};
constexpr int COMPARE_ATTRIBUTES = 31;

// Each line's score (positive favours the first player) and whether it applies to the two.
struct COMPARE_SCORES {
  int16_t score[COMPARE_LINES] = {};
  bool applies[COMPARE_LINES] = {};
  bool both_goalkeepers = false;
};

// The base scores from the position ratings.
COMPARE_SCORES compare_base_scores(const PLAYER& a, const PLAYER& b);
// Adds the attribute terms; delta[code - 1] is the first player's value less the second's, and a
// masked attribute adds nothing.
void compare_add_attributes(const int delta[COMPARE_ATTRIBUTES], const bool masked[COMPARE_ATTRIBUTES],
                            COMPARE_SCORES* scores);
// The stars' text of a score; *better 1 the first player, 0 neither, -1 the second.
const char* compare_stars(int score, int* better);
// The foot code's template of the left and right foot strengths.
const char* compare_foot_template(int left, int right);
