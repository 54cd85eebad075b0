// The parts of a window's player searches' plain test (player_plain_test.h) for the places of one
// player table's copy, kept as rows of bits: those that depend on the place alone (his record to
// be read, no player, over 23, known away from home by either bar, capped) and, for each club
// nation that asks, those that depend on it too (at home, from another continent, at a club from
// one), so that a search puts them together with its width and the window's moves a word of places
// at a time. Worked out as far as the copy is copied, on from there as it grows; a new copy starts
// afresh (the copy's places never change).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct POOL_FACTS;
struct PLAYER_PLAIN_TEST;

class PLAYER_PLACE_ROWS {
 public:
  // The places below `end` of the copy (its first `copied` places, `end` at most that many) that
  // the test does not pass over, or whose person moved (his bit set in `moved`, `moved_words`
  // words by person id), in order, into `out`. The number of places.
  int visits(const PLAYER_PLAIN_TEST& t, const POOL_FACTS* places, int copied, int end, const uint64_t* moved,
             size_t moved_words, int32_t* out);
  // The copy starts afresh.
  void forget() {
    done_ = 0;
    for (std::vector<uint64_t>* row : {&read_, &no_player_, &over_23_, &low_known_, &known_, &capped_}) row->clear();
    homes_.clear();
  }

 private:
  struct HOME {
    int16_t home = -1;
    int done = 0;
    std::vector<uint64_t> at_home, far, club_far;
  };
  // Works out the places' own rows on to the copy's end.
  void extend(const POOL_FACTS* places, int copied);
  // The rows of the club nation of the test, worked out on to the copy's end.
  const HOME& home_rows(const PLAYER_PLAIN_TEST& t, const POOL_FACTS* places, int copied);

  int done_ = 0;  // the places the own rows hold
  std::vector<uint64_t> read_, no_player_, over_23_, low_known_, known_, capped_;
  std::vector<HOME> homes_;
};
