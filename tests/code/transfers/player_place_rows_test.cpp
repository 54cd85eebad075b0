// The rows of bits kept of a player table's copy give a search the places its plain test does not
// pass over, and those of people moved in the window, as the test asked of each place gives them:
// for clubs of two nations, either bar, a prospect's need, the continent rule's three cases and a
// width that knows some of them, as the copy grows between searches.
#include "code/transfers/player_place_rows.h"

#include <gtest/gtest.h>

#include <vector>

#include "code/transfers/player_plain_test.h"

namespace {

// Three nations and the place for none: 0 and 1 on one continent, 2 on another.
const uint8_t HOME_0_ROW[] = {NATION_CLUB_FAR, 0, 0, NATION_FAR | NATION_CLUB_FAR};
const uint8_t HOME_2_ROW[] = {NATION_CLUB_FAR, NATION_FAR | NATION_CLUB_FAR, NATION_FAR | NATION_CLUB_FAR, 0};

// A place of every kind of facts the test tells apart, in turn: nation and club nation from -1 to
// 2, world reputations around both bars, ages around 23, and the flags the test reads.
POOL_FACTS place(int i) {
  static const uint8_t FLAGS[] = {0, 0, CANDIDATE_CAPPED, 0, CANDIDATE_NO_PLAYER, 0, CANDIDATE_READ_RECORD};
  const auto nation = static_cast<int16_t>(i % 4 - 1);
  const auto club_nation = static_cast<int16_t>(i / 4 % 4 - 1);
  const int16_t world[] = {1000, 1750, 2749, 2750, 4000};
  return {1000 + 7 * i, CANDIDATE_FACTS{world[i % 5], nation, club_nation, FLAGS[i % 7], static_cast<uint8_t>(20 + i % 6)}};
}

std::vector<int32_t> afresh(const PLAYER_PLAIN_TEST& t, const std::vector<POOL_FACTS>& places, int end,
                            const std::vector<uint64_t>& moved) {
  std::vector<int32_t> out;
  for (int i = 0; i < end; ++i) {
    const auto id = static_cast<size_t>(places[static_cast<size_t>(i)].person);
    const bool was_moved = moved[id / 64] >> (id % 64) & 1;
    if (!player_plainly_out(t, places[static_cast<size_t>(i)].person, places[static_cast<size_t>(i)].facts) || was_moved)
      out.push_back(i);
  }
  return out;
}

TEST(PlayerPlaceRowsTest, ASearchsVisitsAreThoseThePlainTestLeavesAsTheCopyGrows) {
  std::vector<POOL_FACTS> places;
  for (int i = 0; i < 150; ++i) places.push_back(place(i));
  std::vector<uint64_t> moved(40, 0);
  for (const int i : {3, 64, 149}) moved[static_cast<size_t>(places[static_cast<size_t>(i)].person) / 64] |=
                                   uint64_t{1} << (places[static_cast<size_t>(i)].person % 64);
  struct CASE {
    const char* what;
    PLAYER_PLAIN_TEST t;
  };
  const CASE cases[] = {
      {"home 0, the bar, no continent rule", {0, HOME_0_ROW, false, false, false, false, 5, 1000, UINT64_MAX / 1000 + 1}},
      {"home 0, a prospect's low bar", {0, HOME_0_ROW, true, true, false, false, 5, 1000, UINT64_MAX / 1000 + 1}},
      {"home 2, everyone far unknown", {2, HOME_2_ROW, false, false, true, true, 5, 1000, UINT64_MAX / 1000 + 1}},
      {"home 2, far unknown at far clubs", {2, HOME_2_ROW, true, false, true, false, 5, 1000, UINT64_MAX / 1000 + 1}},
      {"home 0, a width of 3", {0, HOME_0_ROW, false, false, true, true, 1, 3, UINT64_MAX / 3 + 1}},
  };
  PLAYER_PLACE_ROWS rows;
  std::vector<int32_t> out(places.size());
  // The searches interleave the cases while the copy grows: 10 places copied, then 70, then all.
  for (const int copied : {10, 70, 150}) {
    for (const CASE& c : cases) {
      for (const int end : {copied / 2, copied}) {
        const int n = rows.visits(c.t, places.data(), copied, end, moved.data(), moved.size(), out.data());
        EXPECT_EQ(std::vector<int32_t>(out.begin(), out.begin() + n), afresh(c.t, places, end, moved))
            << c.what << ", " << copied << " places copied, " << end << " searched";
      }
    }
  }
  // A new copy of other places starts afresh.
  rows.forget();
  for (POOL_FACTS& p : places) p.facts.world = static_cast<int16_t>(4000 - p.facts.world);
  const int n = rows.visits(cases[0].t, places.data(), 150, 150, moved.data(), moved.size(), out.data());
  EXPECT_EQ(std::vector<int32_t>(out.begin(), out.begin() + n), afresh(cases[0].t, places, 150, moved));
}

}  // namespace
