// The standings at the club (team_selection_score) of the people one squad pick looks at, each
// worked out at its first ask and kept for the rest of the pick: a pick looks at most of its
// players three times (the set-aside, the candidates and the starters), and nothing it does
// changes what a standing reads (contracts, reputations, caps, the date). KZ_CHECK_SELECTION=1
// works every kept standing out again and ends the run with an error box on a difference.
#pragma once
#include <cstdint>

struct CLUB;
struct STAFF;

class CAPTAIN_STANDINGS {
 public:
  explicit CAPTAIN_STANDINGS(const CLUB* club) : club_(club) {}
  CAPTAIN_STANDINGS(const CAPTAIN_STANDINGS&) = delete;
  CAPTAIN_STANDINGS& operator=(const CAPTAIN_STANDINGS&) = delete;
  // The person's standing at the club; he must have a playing record.
  int32_t of(const STAFF* person);

 private:
  // Open addressing by the person's id; a full table works further standings out unkept.
  static constexpr int SIZE = 128;
  static constexpr int MOST_KEPT = SIZE * 3 / 4;
  static int home(const STAFF* person);

  const CLUB* club_;
  const STAFF* person_[SIZE] = {};
  int16_t standing_[SIZE];
  int count_ = 0;
};
