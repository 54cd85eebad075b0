// The rows of bits of a player table's copy for the plain test (see player_place_rows.h).
#include "code/transfers/player_place_rows.h"

#include <algorithm>
#include <bit>

#include "code/transfers/player_plain_test.h"

namespace {

size_t words_for(int places) { return (static_cast<size_t>(std::max(places, 0)) + 63) / 64; }

// Grows the row to the words of `places` places (new words empty).
void grow(std::vector<uint64_t>& row, int places) { row.resize(words_for(places), 0); }

uint64_t bit_of(int place) { return uint64_t{1} << (place % 64); }

}  // namespace

void PLAYER_PLACE_ROWS::extend(const POOL_FACTS* places, int copied) {
  if (copied <= done_) return;
  for (std::vector<uint64_t>* row : {&read_, &no_player_, &over_23_, &low_known_, &known_, &capped_}) grow(*row, copied);
  for (int i = done_; i < copied; ++i) {
    const CANDIDATE_FACTS& f = places[i].facts;
    const size_t w = static_cast<size_t>(i) / 64;
    const uint64_t bit = bit_of(i);
    read_[w] |= f.flags & CANDIDATE_READ_RECORD ? bit : 0;
    no_player_[w] |= f.flags & CANDIDATE_NO_PLAYER ? bit : 0;
    over_23_[w] |= f.age > 23 ? bit : 0;
    low_known_[w] |= f.world >= PLAIN_LOW_BAR ? bit : 0;
    known_[w] |= f.world >= PLAIN_BAR ? bit : 0;
    capped_[w] |= f.flags & CANDIDATE_CAPPED ? bit : 0;
  }
  done_ = copied;
}

const PLAYER_PLACE_ROWS::HOME& PLAYER_PLACE_ROWS::home_rows(const PLAYER_PLAIN_TEST& t, const POOL_FACTS* places,
                                                            int copied) {
  auto h = std::find_if(homes_.begin(), homes_.end(), [&](const HOME& r) { return r.home == t.home; });
  if (h == homes_.end()) h = homes_.insert(homes_.end(), HOME{t.home, 0, {}, {}, {}});
  if (copied <= h->done) return *h;
  for (std::vector<uint64_t>* row : {&h->at_home, &h->far, &h->club_far}) grow(*row, copied);
  for (int i = h->done; i < copied; ++i) {
    const CANDIDATE_FACTS& f = places[i].facts;
    const size_t w = static_cast<size_t>(i) / 64;
    const uint64_t bit = bit_of(i);
    h->at_home[w] |= f.nation == t.home || f.club_nation == t.home ? bit : 0;
    h->far[w] |= t.nations[f.nation + 1] & NATION_FAR ? bit : 0;
    h->club_far[w] |= t.nations[f.club_nation + 1] & NATION_CLUB_FAR ? bit : 0;
  }
  h->done = copied;
  return *h;
}

int PLAYER_PLACE_ROWS::visits(const PLAYER_PLAIN_TEST& t, const POOL_FACTS* places, int copied, int end,
                              const uint64_t* moved, size_t moved_words, int32_t* out) {
  extend(places, copied);
  end = std::min(end, copied);
  const HOME& h = home_rows(t, places, copied);
  const std::vector<uint64_t>& bar = t.low_bar ? low_known_ : known_;
  int n = 0;
  for (int first = 0; first < end; first += 64) {
    const int last = std::min(end, first + 64);
    // The width and the moves are asked place by place; the rest is the word's rows.
    uint64_t width = 0, moves = 0;
    for (int i = first; i < last; ++i) {
      const auto id = static_cast<size_t>(places[i].person);
      width |= known_in_width(places[i].person, t.club, t.width, t.width_mark) ? bit_of(i) : 0;
      moves |= id / 64 < moved_words && (moved[id / 64] >> (id % 64) & 1) ? bit_of(i) : 0;
    }
    const size_t w = static_cast<size_t>(first) / 64;
    const uint64_t at_home = width | capped_[w] | h.at_home[w];
    const uint64_t known = at_home | bar[w];
    const uint64_t far = !t.far_rule ? 0 : h.far[w] & (t.far_unknown_all ? ~uint64_t{0} : h.club_far[w]);
    const uint64_t need_out = no_player_[w] | (t.prospect ? over_23_[w] : 0);
    const uint64_t passed = ~read_[w] & (need_out | ~known | (~at_home & far)) & ~moves;
    const uint64_t here = last - first == 64 ? ~uint64_t{0} : bit_of(last - first) - 1;
    for (uint64_t bits = here & ~passed; bits != 0; bits &= bits - 1) out[n++] = first + std::countr_zero(bits);
  }
  return n;
}
