// The plain tests of a window's player search over its copy of a table's facts: a table of places,
// each one rule's case, scanned for clubs and needs of every kind; the scan keeps the places the
// rules leave, in order, and passes over the rest.
#include "code/transfers/plain_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int32_t CLUB_ID = 100;
constexpr int32_t WIDTH = 10;  // people whose id + 100 is a multiple of 10 are in the club's width

// Nation 0 the club's own, 1 abroad on its continent, 2 on another continent (the place for none
// first, as a club's nation_row has it).
const std::vector<uint8_t> NATION_ROW{NATION_CLUB_FAR, 0, 0, NATION_FAR | NATION_CLUB_FAR};

struct CLUB_KIND {
  const char* name;
  int16_t bar;
  uint8_t age_limit;
  bool far_rule, far_all;
  int32_t width;
};
const CLUB_KIND FIRST_TEAM{"a first-team need", 2750, UINT8_MAX, true, false, WIDTH};
const CLUB_KIND PROSPECT{"a prospect's need", 1750, 23, true, false, WIDTH};
const CLUB_KIND SMALL_CLUB{"a club below 2,750", 2750, UINT8_MAX, true, true, WIDTH};
const CLUB_KIND NO_FAR_RULE{"a club the continent rule spares", 2750, UINT8_MAX, false, false, WIDTH};
const CLUB_KIND EVERYONE_KNOWN{"a width of one", 2750, UINT8_MAX, true, false, 1};

struct PLACE_CASE {
  const char* name;
  const CLUB_KIND* club;
  int32_t person;
  int16_t world, nation, club_nation;
  uint8_t flags, age;
  bool moved;
  bool kept;
};
const PLACE_CASE CASES[] = {
    {"abroad below the bar", &FIRST_TEAM, 1, 2749, 1, 1, 0, 30, false, false},
    {"abroad at the bar", &FIRST_TEAM, 2, 2750, 1, 1, 0, 30, false, true},
    {"another continent's at a club there", &FIRST_TEAM, 3, 3000, 2, 2, 0, 30, false, false},
    {"another continent's at a club on the club's", &FIRST_TEAM, 4, 3000, 2, 1, 0, 30, false, true},
    {"of no nation at no club", &FIRST_TEAM, 5, 3000, -1, -1, 0, 30, false, true},
    {"capped abroad", &FIRST_TEAM, 6, 0, 2, 2, CANDIDATE_CAPPED, 30, false, true},
    {"of the club's nation", &FIRST_TEAM, 7, 0, 0, 2, 0, 30, false, true},
    {"at a club of the club's nation", &FIRST_TEAM, 8, 0, 2, 0, 0, 30, false, true},
    {"in the width", &FIRST_TEAM, 110, 0, 2, 2, 0, 30, false, true},
    {"no player, at home", &FIRST_TEAM, 11, 3000, 0, 0, CANDIDATE_NO_PLAYER, 30, false, false},
    {"his record to be read", &FIRST_TEAM, 12, 0, 2, 2, CANDIDATE_READ_RECORD | CANDIDATE_NO_PLAYER, 30, false, true},
    {"moved in the window", &FIRST_TEAM, 13, 0, 2, 2, CANDIDATE_NO_PLAYER, 30, true, true},
    {"23, at home", &PROSPECT, 14, 0, 0, 0, 0, 23, false, true},
    {"24, at home", &PROSPECT, 15, 0, 0, 0, 0, 24, false, false},
    {"abroad at the prospect's bar", &PROSPECT, 16, 1750, 1, 1, 0, 20, false, true},
    {"abroad below the prospect's bar", &PROSPECT, 17, 1749, 1, 1, 0, 20, false, false},
    {"another continent's at a club on the small club's", &SMALL_CLUB, 18, 3000, 2, 1, 0, 30, false, false},
    {"another continent's at a club there, spared", &NO_FAR_RULE, 19, 3000, 2, 2, 0, 30, false, true},
    {"abroad below the bar, known by the width", &EVERYONE_KNOWN, 21, 0, 1, 1, 0, 30, false, true},
};

PLAIN_SCAN scan_of(const CLUB_KIND& club, std::vector<uint8_t>& marks) {
  plain_scan_marks(NATION_ROW.data(), static_cast<int>(NATION_ROW.size()) - 1, 0, club.far_rule, club.far_all, marks);
  PLAIN_SCAN t;
  t.marks = marks.data();
  t.club = CLUB_ID;
  t.width = club.width;
  t.width_mark = UINT64_MAX / static_cast<uint64_t>(club.width) + 1;
  t.bar = club.bar;
  t.age_limit = club.age_limit;
  return t;
}

// Every case of the club's kind in one table, scanned: the names of the places kept.
std::vector<std::string> kept_names(const CLUB_KIND& club, bool as_expected) {
  std::vector<uint8_t> marks;
  const PLAIN_SCAN t = scan_of(club, marks);
  std::vector<const PLACE_CASE*> cases;
  std::vector<POOL_FACTS> places;
  std::vector<uint64_t> moved(4, 0);
  for (const PLACE_CASE& c : CASES) {
    if (c.club != &club) continue;
    cases.push_back(&c);
    places.push_back({c.person, CANDIDATE_FACTS{c.world, c.nation, c.club_nation, c.flags, c.age}});
    if (c.moved) moved[static_cast<size_t>(c.person) / 64] |= uint64_t{1} << (c.person % 64);
  }
  std::vector<std::string> names;
  if (as_expected) {
    for (const PLACE_CASE* c : cases)
      if (c->kept) names.push_back(c->name);
    return names;
  }
  bool any_moved = false;
  for (const uint64_t w : moved) any_moved = any_moved || w != 0;
  std::vector<int32_t> kept(places.size() + 1, -1);
  const int n = plain_scan(t, nullptr, moved.data(), any_moved ? moved.size() : 0, places.data(),
                           static_cast<int>(places.size()), kept.data());
  for (int k = 0; k < n; ++k) names.push_back(cases[static_cast<size_t>(kept[static_cast<size_t>(k)])]->name);
  return names;
}

TEST(PlainScan, KeepsInOrderThePlacesTheRulesLeaveForEveryKindOfClub) {
  for (const CLUB_KIND* club : {&FIRST_TEAM, &PROSPECT, &SMALL_CLUB, &NO_FAR_RULE, &EVERYONE_KNOWN})
    EXPECT_EQ(kept_names(*club, false), kept_names(*club, true)) << club->name;
}

// A place's test alone (as a look asks it) answers what the scan does: everyone the scan keeps but
// the one who moved in the window.
TEST(PlainScan, APlacesTestAloneAnswersAsTheScan) {
  for (const PLACE_CASE& c : CASES) {
    std::vector<uint8_t> marks;
    const PLAIN_SCAN t = scan_of(*c.club, marks);
    EXPECT_EQ(plain_keeps(t, c.person, CANDIDATE_FACTS{c.world, c.nation, c.club_nation, c.flags, c.age}),
              c.kept && !c.moved)
        << c.name;
  }
}

// A copy of many places whose facts mix every rule's case: by the lists, begun after the copy's first
// walks and grown as later walks go further, the scan keeps what the scan of every place keeps, for
// clubs of every bar, width and nation, with and without people moved, up to budget ends across and
// within the lists' blocks of places.
TEST(PlainScan, TheListsKeepWhatTheScanOfEveryPlaceKeeps) {
  const std::vector<uint8_t> row{NATION_CLUB_FAR, 0, 0, NATION_FAR | NATION_CLUB_FAR, NATION_FAR, 0};
  const int nations = static_cast<int>(row.size()) - 1;
  uint32_t seed = 12345;
  const auto next = [&seed](uint32_t below) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % below;
  };
  const int16_t WORLDS[] = {0, 900, 1749, 1750, 2100, 2749, 2750, 3400};  // most below both bars
  std::vector<POOL_FACTS> places;
  PLAIN_SCAN_LISTS lists;
  for (int i = 0; i < 700; ++i) {
    const int32_t person = i % 97 == 5 ? -1 - i : static_cast<int32_t>(next(5000));
    const auto world = WORLDS[next(std::size(WORLDS))];
    const auto nation = static_cast<int16_t>(static_cast<int>(next(nations + 1)) - 1);
    const auto club_nation = static_cast<int16_t>(next(3) == 0 ? static_cast<int>(next(nations + 1)) - 1 : nation);
    const uint8_t flags = static_cast<uint8_t>((next(9) == 0 ? CANDIDATE_CAPPED : 0) |
                                               (next(5) == 0 ? CANDIDATE_NO_PLAYER : 0) |
                                               (next(40) == 0 ? CANDIDATE_READ_RECORD : 0));
    places.push_back({person, CANDIDATE_FACTS{world, nation, club_nation, flags, static_cast<uint8_t>(16 + next(20))}});
  }
  for (int walk = 0; walk < SCAN_LISTS_AFTER_WALKS; ++walk) EXPECT_EQ(lists.for_walk(places.data(), 700), nullptr);
  std::vector<uint64_t> moved(5000 / 64 + 1, 0);
  for (int k = 0; k < 40; ++k) {
    const uint32_t person = next(5000);
    moved[person / 64] |= uint64_t{1} << (person % 64);
  }
  for (const int32_t width : {2, 7, 64, 1500})
    for (const int16_t home : {0, 2, 4})
      for (const CLUB_KIND* club : {&FIRST_TEAM, &PROSPECT, &SMALL_CLUB, &NO_FAR_RULE})
        for (const int end : {0, 63, 64, 65, 330, 700})
          for (const bool any_moved : {false, true}) {
            std::vector<uint8_t> marks;
            plain_scan_marks(row.data(), nations, home, club->far_rule, club->far_all, marks);
            PLAIN_SCAN t;
            t.marks = marks.data();
            t.club = CLUB_ID + home;
            t.width = width;
            t.width_mark = UINT64_MAX / static_cast<uint64_t>(width) + 1;
            t.bar = club->bar;
            t.home = home;
            t.age_limit = club->age_limit;
            const size_t words = any_moved ? moved.size() : 0;
            std::vector<int32_t> all(places.size() + 1, -1), listed(places.size() + 1, -1);
            const int n_all = plain_scan(t, nullptr, moved.data(), words, places.data(), end, all.data());
            const PLAIN_SCAN_LISTS* walked = lists.for_walk(places.data(), end);
            ASSERT_EQ(walked, &lists);
            const int n_listed = plain_scan(t, walked, moved.data(), words, places.data(), end, listed.data());
            all.resize(static_cast<size_t>(n_all));
            listed.resize(static_cast<size_t>(n_listed));
            EXPECT_EQ(listed, all) << club->name << ", width " << width << ", home " << home << ", end " << end
                                   << (any_moved ? ", people moved" : "");
          }
}

}  // namespace
