// The places of the staff table's copy kept from one staff search of a club to its next: a later
// search gives the visits and the draws nobody passes that the pay bar's places and the places'
// own tests give afresh, for any pay bar; a told change of a place's facts, key or market facts is
// worked out again, and another club, width, dropped person, reputation, nation row or copy starts
// afresh, the clubs of one nation row sharing what does not depend on the club.
#include "code/transfers/staff_place_memo.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "code/database/db_tables.h"
#include "code/transfers/shortlists.h"
#include "code/transfers/staff_draws.h"

namespace {

constexpr int32_t CLUB_ID = 3;
constexpr int32_t OTHER_CLUB = 900;

// Three nations and the place for none: 0 the club's own, 1 abroad on its continent, 2 abroad on
// another continent; the people of all three need no permit.
struct FIXTURE {
  std::vector<uint8_t> nations{STAFF_NATION_ABROAD, STAFF_NATION_NO_PERMIT | STAFF_NATION_CONTINENT,
                               STAFF_NATION_ABROAD | STAFF_NATION_NO_PERMIT | STAFF_NATION_CONTINENT,
                               STAFF_NATION_ABROAD | STAFF_NATION_NO_PERMIT};
  std::vector<POOL_FACTS> facts;
  std::vector<CANDIDATE_MARKET> market;
  std::vector<int32_t> keys;
  STAFF_DRAW_TEST test;
  uint32_t copy = 1;

  FIXTURE() {
    // Persons 101-106, none of whom the width of 1000 knows: each of his club's nation, 30 years
    // old, his best reputation below the least mark.
    add(101, 1, -1);    // abroad on the continent: one draw nobody passes
    add(102, 2, -1);    // another continent: passed over
    add(103, 0, -1);    // at home: looked at in full
    add(104, 1, 5000);  // one draw nobody passes, owing 5,000 on a fixed contract
    add(105, 1, -1);
    add(106, 0, -1);
    test.nations = nations.data();
    test.club = CLUB_ID;
    test.width = 1000;
    test.width_mark = UINT64_MAX / 1000 + 1;
  }
  void add(int32_t person, int16_t nation, int32_t key) {
    facts.push_back({person, CANDIDATE_FACTS{1000, nation, nation, 0, 30}});
    market.push_back({OTHER_CLUB, OTHER_CLUB, 1000, 0, 0, key});
    keys.push_back(key);
  }
  int count() const { return static_cast<int>(facts.size()); }
};

struct VISITS {
  std::vector<int32_t> places, draws;
  int32_t after = 0;
  bool operator==(const VISITS& o) const { return places == o.places && draws == o.draws && after == o.after; }
};

// What the pay bar's places and the places' own tests give afresh.
VISITS afresh(const FIXTURE& f, int32_t pay_bar) {
  VISITS v;
  for (int i = 0; i < f.count(); ++i)
    if (f.keys[static_cast<size_t>(i)] < pay_bar) v.places.push_back(i);
  const int n = staff_full_visits(f.test, f.facts.data(), f.market.data(), v.places, static_cast<int>(v.places.size()),
                                  v.draws, &v.after);
  v.places.resize(static_cast<size_t>(n));
  v.draws.resize(static_cast<size_t>(n));
  return v;
}

VISITS kept(STAFF_PLACE_MEMO& memo, const FIXTURE& f, int32_t pay_bar) {
  VISITS v;
  const int n = memo.visits(f.test, f.copy, f.facts.data(), f.market.data(), f.keys.data(), f.count(), pay_bar,
                            v.places, v.draws, &v.after);
  v.places.resize(static_cast<size_t>(n));
  v.draws.resize(static_cast<size_t>(n));
  return v;
}

class StaffPlaceMemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    nations_before_ = db_nation_count;
    db_nation_count = 3;
  }
  void TearDown() override { db_nation_count = nations_before_; }
  int32_t nations_before_ = 0;
};

TEST_F(StaffPlaceMemoTest, AClubsNextSearchGivesTheVisitsOfItsPayBarAsWorkedOutAfresh) {
  FIXTURE f;
  STAFF_PLACE_MEMO memo;
  for (const int32_t bar : {0, 6000, 100, 6000, 0}) {
    const VISITS v = kept(memo, f, bar);
    EXPECT_EQ(v, afresh(f, bar)) << "pay bar " << bar;
  }
  // The draws nobody passes come before the places looked at in full, and after the last.
  const VISITS v = kept(memo, f, 6000);
  EXPECT_EQ(v.places, (std::vector<int32_t>{2, 5}));
  EXPECT_EQ(v.draws, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(v.after, 0);
}

TEST_F(StaffPlaceMemoTest, AToldChangeOrAnotherTestOrCopyIsWorkedOutAfresh) {
  struct CASE {
    const char* what;
    void (*change)(FIXTURE& f, STAFF_PLACE_MEMO& memo);
  };
  const CASE cases[] = {
      {"a place's interest count, told",
       [](FIXTURE& f, STAFF_PLACE_MEMO& memo) {
         f.market[0].state = 1;
         memo.place_changed(0);
       }},
      {"a place's facts to be read from his record, told",
       [](FIXTURE& f, STAFF_PLACE_MEMO& memo) {
         f.facts[1].facts.flags |= CANDIDATE_READ_RECORD;
         memo.place_changed(1);
       }},
      {"a place's fixed contract now owing more than the bar, told",
       [](FIXTURE& f, STAFF_PLACE_MEMO& memo) {
         f.market[3].fixed_pay_left = 7000;
         f.keys[3] = 7000;
         memo.place_changed(3);
       }},
      {"another club, his own",
       [](FIXTURE& f, STAFF_PLACE_MEMO&) { f.test.club = OTHER_CLUB; }},
      {"a width that knows 101",
       [](FIXTURE& f, STAFF_PLACE_MEMO&) {
         f.test.width = 104;
         f.test.width_mark = UINT64_MAX / 104 + 1;
       }},
      {"101 dropped", [](FIXTURE& f, STAFF_PLACE_MEMO&) { f.test.dropped = 101; }},
      {"open to another continent",
       [](FIXTURE& f, STAFF_PLACE_MEMO&) {
         f.test.far_known = true;
         f.test.far_open = true;
       }},
      {"a nation row needing permits on the continent",
       [](FIXTURE& f, STAFF_PLACE_MEMO&) { f.nations[2] = STAFF_NATION_ABROAD | STAFF_NATION_CONTINENT; }},
      {"a new copy",
       [](FIXTURE& f, STAFF_PLACE_MEMO&) {
         f.market[3].state = 1;
         ++f.copy;
       }},
  };
  for (const CASE& c : cases) {
    FIXTURE f;
    STAFF_PLACE_MEMO memo;
    const VISITS before = kept(memo, f, 6000);
    c.change(f, memo);
    const VISITS now = afresh(f, 6000);
    ASSERT_NE(now, before) << c.what << ": the change must change the visits";
    EXPECT_EQ(kept(memo, f, 6000), now) << c.what;
  }
}

TEST_F(StaffPlaceMemoTest, ClubsOfOneNationRowInterleavedWithAnothersGetTheVisitsWorkedOutAfresh) {
  FIXTURE f;
  const std::vector<uint8_t> home = f.nations;
  std::vector<uint8_t> permits = f.nations;  // people from the club's continent need a permit
  permits[2] = STAFF_NATION_ABROAD | STAFF_NATION_CONTINENT;
  f.market[4].main_club = CLUB_ID;  // 105 plays for another club on a contract with this one
  // Each search by its club, nation row and whether its reputation knows people from another
  // continent (not high enough to be open to all of them), after a told change of 101's interest
  // count and of 102's nation, now the club's continent's (-1 none).
  const struct {
    int32_t club;
    const std::vector<uint8_t>* row;
    bool far_known;
    int interest;
    int16_t nation;
  } searches[] = {{CLUB_ID, &home, false, -1, -1}, {OTHER_CLUB, &home, false, -1, -1}, {5, &permits, false, -1, -1},
                  {CLUB_ID, &home, true, -1, -1},  {5, &permits, false, 1, -1},        {CLUB_ID, &home, false, -1, -1},
                  {CLUB_ID, &home, false, 0, -1},  {OTHER_CLUB, &home, true, -1, -1},  {CLUB_ID, &home, false, 1, -1},
                  {5, &permits, false, -1, 1},     {CLUB_ID, &home, false, -1, -1}};
  STAFF_PLACE_MEMO memo;
  int n = 0;
  for (const auto& search : searches) {
    if (search.interest >= 0) {
      f.market[0].state = static_cast<uint8_t>(search.interest);
      memo.place_changed(0);
    }
    if (search.nation >= 0) {
      f.facts[1].facts.nation = f.facts[1].facts.club_nation = search.nation;
      memo.place_changed(1);
    }
    f.test.club = search.club;
    f.test.nations = search.row->data();
    f.test.far_known = search.far_known;
    EXPECT_EQ(kept(memo, f, 6000), afresh(f, 6000)) << "search " << n++ << " by club " << search.club;
  }
}

TEST_F(StaffPlaceMemoTest, TheWorkPermitRulePassesOverAllButAnUnknownYoungsterAndThoseItFrees) {
  // Nation 1 (abroad on the continent) needs a permit; person 997 is the one the width knows.
  const struct {
    const char* what;
    int32_t person;
    int16_t club_nation;
    uint8_t flags;
    uint8_t age;
    STAFF_PLACE place;
  } cases[] = {
      {"30, his club abroad", 101, 1, 0, 30, STAFF_PLACE_PASS},
      {"20, his club abroad: his record is read", 102, 1, 0, 20, STAFF_PLACE_FULL},
      {"20 at a club of the club's nation", 103, 0, 0, 20, STAFF_PLACE_PASS},
      {"20, known by the width", 997, 1, 0, 20, STAFF_PLACE_PASS},
      {"30 with a second nation", 104, 1, CANDIDATE_SECOND_NATION, 30, STAFF_PLACE_FULL},
      {"30 with a national job", 105, 1, CANDIDATE_NATIONAL_SIDE, 30, STAFF_PLACE_FULL},
      {"30, capped", 106, 1, CANDIDATE_CAPPED, 30, STAFF_PLACE_FULL},
      {"30, his record to be read", 107, 1, CANDIDATE_READ_RECORD, 30, STAFF_PLACE_FULL},
  };
  FIXTURE f;
  f.nations[2] = STAFF_NATION_ABROAD | STAFF_NATION_CONTINENT;
  f.facts.clear();
  f.market.clear();
  f.keys.clear();
  for (const auto& c : cases) {
    f.add(c.person, 1, -1);
    f.facts.back().facts = CANDIDATE_FACTS{1000, 1, c.club_nation, c.flags, c.age};
  }
  for (size_t i = 0; i < f.facts.size(); ++i)
    EXPECT_EQ(staff_place(f.test, f.facts[i], f.market[i]), cases[i].place) << cases[i].what;
  STAFF_PLACE_MEMO memo;
  const VISITS v = kept(memo, f, 6000);
  EXPECT_EQ(v, afresh(f, 6000));
  EXPECT_EQ(v.places, (std::vector<int32_t>{1, 4, 5, 6, 7}));
}

TEST_F(StaffPlaceMemoTest, DrawsAreCountedAcrossRunsOfManyPlaces) {
  // Seventy places of one draw nobody passes but three looked at in full, at places 3, 66 and 68:
  // a run of draws from one word of places into the next.
  FIXTURE f;
  f.facts.clear();
  f.market.clear();
  f.keys.clear();
  for (int i = 0; i < 70; ++i) f.add(1000 + i, i == 3 || i == 66 || i == 68 ? 0 : 1, -1);
  STAFF_PLACE_MEMO memo;
  const VISITS v = kept(memo, f, 6000);
  EXPECT_EQ(v, afresh(f, 6000));
  EXPECT_EQ(v.places, (std::vector<int32_t>{3, 66, 68}));
  EXPECT_EQ(v.draws, (std::vector<int32_t>{3, 62, 1}));
  EXPECT_EQ(v.after, 1);
}

TEST_F(StaffPlaceMemoTest, TheLookAtAPlaceLookedAtInFullIsHeldOnlyWhereTheFactsTellIt) {
  // Nation 2 (another continent) needs a permit and the club is open to it; person 997 is the one
  // the width knows, 150 the person the search passes over. The look a search gives each: known,
  // to be drawn for, or left to the search (his record read, passed over by what the memo does not
  // hold, or no visit). Each place is his nation's, his club's too; -1 no main contract.
  constexpr int16_t LOW = 1000, HIGH = 4000;  // best reputations below and above the least mark
  const struct {
    const char* what;
    POOL_FACTS place;
    CANDIDATE_MARKET market;
    int held;
  } cases[] = {
      {"30 at home", {101, {1000, 0, 0, 0, 30}}, {OTHER_CLUB, -1, LOW, 0, 0, -1}, STAFF_HELD_KNOWN},
      {"20 at home", {102, {1000, 0, 0, 0, 20}}, {OTHER_CLUB, -1, LOW, 0, 0, -1}, STAFF_HELD_KNOWN},
      {"30 abroad, his best above the least mark", {103, {1000, 1, 1, 0, 30}}, {OTHER_CLUB, -1, HIGH, 0, 0, -1},
       STAFF_HELD_DRAW},
      {"20 abroad, known by the width", {997, {1000, 1, 1, 0, 20}}, {OTHER_CLUB, -1, LOW, 0, 0, -1}, STAFF_HELD_KNOWN},
      {"20 abroad, unknown: his record is read", {104, {1000, 1, 1, 0, 20}}, {OTHER_CLUB, -1, HIGH, 0, 0, -1},
       STAFF_HELD_NONE},
      {"30 abroad, drawn for in vain: no visit", {105, {1000, 1, 1, 0, 30}}, {OTHER_CLUB, -1, LOW, 0, 0, -1},
       STAFF_HELD_NONE},
      {"targeted once", {106, {1000, 0, 0, 0, 30}}, {OTHER_CLUB, -1, LOW, 1, 0, -1}, STAFF_HELD_NONE},
      {"a staff move waiting", {107, {1000, 0, 0, 0, 30}}, {OTHER_CLUB, -1, LOW, CANDIDATE_PENDING_MOVE, 0, -1},
       STAFF_HELD_NONE},
      {"an agreed future transfer", {108, {1000, 1, 1, 0, 30}},
       {OTHER_CLUB, -1, HIGH, CANDIDATE_FUTURE_TRANSFER, 0, -1}, STAFF_HELD_NONE},
      {"at the club", {109, {1000, 0, 0, 0, 30}}, {CLUB_ID, -1, LOW, 0, 0, -1}, STAFF_HELD_NONE},
      {"on a main contract with the club", {110, {1000, 1, 1, 0, 30}}, {OTHER_CLUB, CLUB_ID, HIGH, 0, 0, -1},
       STAFF_HELD_NONE},
      {"passed over by the search", {150, {1000, 0, 0, 0, 30}}, {OTHER_CLUB, -1, LOW, 0, 0, -1}, STAFF_HELD_NONE},
      {"capped", {111, {1000, 1, 1, CANDIDATE_CAPPED, 30}}, {OTHER_CLUB, -1, HIGH, 0, 0, -1}, STAFF_HELD_NONE},
      {"his record to be read", {112, {1000, 0, 0, CANDIDATE_READ_RECORD, 30}}, {OTHER_CLUB, -1, LOW, 0, 0, -1},
       STAFF_HELD_NONE},
      {"no staff search takes him", {113, {1000, 0, 0, CANDIDATE_NO_STAFF, 30}}, {OTHER_CLUB, -1, LOW, 0, 0, -1},
       STAFF_HELD_NONE},
      {"a permit in question: a second nation", {114, {1000, 2, 2, CANDIDATE_SECOND_NATION, 30}},
       {OTHER_CLUB, -1, HIGH, 0, 0, -1}, STAFF_HELD_NONE},
  };
  FIXTURE f;
  f.nations[3] = STAFF_NATION_ABROAD;
  f.test.far_known = f.test.far_open = true;
  f.test.dropped = 150;
  f.facts.clear();
  f.market.clear();
  f.keys.assign(std::size(cases), -1);
  for (const auto& c : cases) {
    f.facts.push_back(c.place);
    f.market.push_back(c.market);
  }
  STAFF_PLACE_MEMO memo;
  EXPECT_EQ(kept(memo, f, 6000), afresh(f, 6000));
  for (size_t i = 0; i < f.facts.size(); ++i) EXPECT_EQ(memo.held(static_cast<int>(i)), cases[i].held) << cases[i].what;
  // A told change is held afresh, and so is every place for another club (102 its own, 109 not).
  f.market[0].state = 1;
  f.market[2].staff_best = 1000;
  memo.place_changed(0);
  memo.place_changed(2);
  kept(memo, f, 6000);
  EXPECT_EQ(memo.held(0), STAFF_HELD_NONE) << "targeted once, told";
  EXPECT_EQ(memo.held(2), STAFF_HELD_NONE) << "drawn for in vain, told";
  EXPECT_EQ(memo.held(1), STAFF_HELD_KNOWN);
  f.test.club = OTHER_CLUB;
  kept(memo, f, 6000);
  EXPECT_EQ(memo.held(1), STAFF_HELD_NONE) << "the other club's own";
  EXPECT_EQ(memo.held(9), STAFF_HELD_KNOWN) << "at the first club, of the other club's nation";
}

TEST_F(StaffPlaceMemoTest, TheWidthKnowsThosePeopleWhoseIdAndTheClubsSumToAMultipleOfIt) {
  // Each case: the club, the width, and person 101's id; he is abroad on the continent, so one draw
  // nobody passes unless the width knows him (then looked at in full, as one at home).
  const struct {
    const char* what;
    int32_t club;
    int32_t width;
    int32_t person;
    bool known;
  } cases[] = {
      {"width 2, an even sum", 3, 2, 101, true},
      {"width 2, an odd sum", 3, 2, 100, false},
      {"width 3, a multiple", 3, 3, 102, true},
      {"width 3, one past", 3, 3, 103, false},
      {"width 7, a club of 0", 0, 7, 14, true},
      {"width 7, a club of 0, one short", 0, 7, 13, false},
      {"width 1610, a multiple", 10, 1610, 3210, true},
      {"width 1610, one short", 10, 1610, 3209, false},
      {"width 1610 at a large club id, a multiple", 2147483000, 1610, 2620, true},
      {"width 1610 at a large club id, one past", 2147483000, 1610, 2621, false},
      {"the largest ids, a multiple of 2", 2147483647, 2, 2147483647, true},
      {"the largest ids, a multiple of 3", 2147483646, 3, 2147483647, false},
      {"the largest club id, a multiple of 3", 2147483646, 3, 3, true},
  };
  for (const auto& c : cases) {
    FIXTURE f;
    f.facts[0].person = c.person;
    f.test.club = c.club;
    f.test.width = c.width;
    f.test.width_mark = UINT64_MAX / static_cast<uint64_t>(c.width) + 1;
    STAFF_PLACE_MEMO memo;
    const VISITS v = kept(memo, f, 6000);
    EXPECT_EQ(v, afresh(f, 6000)) << c.what;
    EXPECT_EQ(!v.places.empty() && v.places.front() == 0, c.known) << c.what;
  }
}

// Places over three words, each abroad on the club's continent (one draw nobody passes unless the
// width knows him), their people's ids spread so that every remainder of a narrow width comes up,
// exact multiples among them; `shift` moves every id on by as much.
FIXTURE spread_places(int32_t shift) {
  FIXTURE f;
  f.facts.clear();
  f.market.clear();
  f.keys.clear();
  for (int32_t i = 0; i < 150; ++i) f.add(7 * i + 3 * (i % 5) + shift, 1, -1);
  return f;
}

TEST_F(StaffPlaceMemoTest, ANarrowWidthKnowsThePeopleOfEveryPlaceOfEachCopy) {
  // Every width from 2 to 17 (those below 16 read the copy's places split by remainder, the wider
  // walk their people by id) at clubs whose ids leave each remainder, one memo asked by all of them
  // in turn; then a new copy of as many places whose people are others, asked again.
  const int32_t clubs[] = {0, 1, 3, 14, 901, 2147483000};
  STAFF_PLACE_MEMO memo;
  for (const int32_t shift : {0, 1}) {
    FIXTURE f = spread_places(shift);
    f.copy = static_cast<uint32_t>(1 + shift);
    for (int32_t width = 2; width <= 17; ++width) {
      for (const int32_t club : clubs) {
        f.test.club = club;
        f.test.width = width;
        f.test.width_mark = UINT64_MAX / static_cast<uint64_t>(width) + 1;
        const VISITS v = kept(memo, f, 6000);
        EXPECT_EQ(v, afresh(f, 6000)) << "copy " << f.copy << ", width " << width << ", club " << club;
      }
    }
  }
}

TEST_F(StaffPlaceMemoTest, ANarrowWidthKnowsThePeopleOfANewCopyWhoseFewPlacesHoldOthers) {
  // Copies of the same places but for a few people: another in place 70 (the second word), then
  // in place 140 (the third) too, then in place 140 alone, then the first copy's people again;
  // every narrow width at clubs whose ids leave each remainder asks each copy, but the narrowest
  // skip the third (so the fourth is their first since 140's person changed).
  const int32_t clubs[] = {0, 1, 3, 14, 901};
  const struct {
    const char* what;
    std::vector<int> others;  // the places whose person is another
    int32_t widths_from;      // the widths asked: from this one to 15
  } copies[] = {
      {"the first copy", {}, 2},
      {"another in place 70", {70}, 2},
      {"others in places 70 and 140", {70, 140}, 9},
      {"another in place 140", {140}, 2},
      {"the first copy's people again", {}, 2},
  };
  STAFF_PLACE_MEMO memo;
  uint32_t copy = 0;
  for (const auto& c : copies) {
    FIXTURE f = spread_places(0);
    for (const int place : c.others) f.facts[static_cast<size_t>(place)].person += 1;
    f.copy = ++copy;
    for (int32_t width = c.widths_from; width < STAFF_COPY_PEOPLE::WALKED_WIDTH; ++width) {
      for (const int32_t club : clubs) {
        f.test.club = club;
        f.test.width = width;
        f.test.width_mark = UINT64_MAX / static_cast<uint64_t>(width) + 1;
        EXPECT_EQ(kept(memo, f, 6000), afresh(f, 6000)) << c.what << ", width " << width << ", club " << club;
      }
    }
  }
}

TEST_F(StaffPlaceMemoTest, ThePartsKeptOverTheSearchesForgottenAtAWindowsEndFollowTheToldChanges) {
  // Searches of two clubs of one nation row, the memo told to forget its searches between them (a
  // window's end) and told changes of 101's nation and age, 102's interest and 103's club between.
  FIXTURE f;
  STAFF_PLACE_MEMO memo;
  const struct {
    const char* what;
    void (*change)(FIXTURE& f);
    int place;
  } steps[] = {
      {"nothing changed", [](FIXTURE&) {}, -1},
      {"101 now of the club's nation",
       [](FIXTURE& f) { f.facts[0].facts.nation = f.facts[0].facts.club_nation = 0; },
       0},
      {"101 now 20 and of another continent",
       [](FIXTURE& f) {
         f.facts[0].facts.nation = f.facts[0].facts.club_nation = 2;
         f.facts[0].facts.age = 20;
       },
       0},
      {"102 targeted once", [](FIXTURE& f) { f.market[1].state = 1; }, 1},
      {"103 at the club", [](FIXTURE& f) { f.market[2].club = CLUB_ID; }, 2},
  };
  for (const auto& step : steps) {
    step.change(f);
    if (step.place >= 0) memo.place_changed(step.place);
    for (const int32_t club : {CLUB_ID, 5}) {
      f.test.club = club;
      EXPECT_EQ(kept(memo, f, 6000), afresh(f, 6000)) << step.what << ", club " << club;
      memo.forget_searches();
    }
  }
}

TEST_F(StaffPlaceMemoTest, TheClubsOwnPlacesFollowTheToldMovesOfTheirPeople) {
  // Seventy people abroad on the continent at the other club, each one draw nobody passes but for
  // his own club; searches of three clubs after each step of told moves (his club, or a main
  // contract's): a few moves are asked of their places directly, many put the copy's people in
  // afresh.
  FIXTURE f;
  f.facts.clear();
  f.market.clear();
  f.keys.clear();
  for (int i = 0; i < 70; ++i) f.add(1000 + i, 1, -1);
  const struct {
    const char* what;
    std::vector<int> places;
    int32_t club;
    int32_t main_club;
  } steps[] = {
      {"nobody moves", {}, OTHER_CLUB, OTHER_CLUB},
      {"5 joins the club", {5}, CLUB_ID, CLUB_ID},
      {"5 goes back", {5}, OTHER_CLUB, OTHER_CLUB},
      {"9 under a main contract with the club", {9}, OTHER_CLUB, CLUB_ID},
      {"9 without a club", {9}, -1, -1},
      {"twenty join club 77",
       {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29},
       77,
       77},
      {"12 and 13 join the club", {12, 13}, CLUB_ID, CLUB_ID},
  };
  STAFF_PLACE_MEMO memo;
  for (const auto& step : steps) {
    for (const int place : step.places) {
      f.market[static_cast<size_t>(place)].club = step.club;
      f.market[static_cast<size_t>(place)].main_club = step.main_club;
      memo.place_changed(place);
    }
    for (const int32_t club : {CLUB_ID, OTHER_CLUB, 77}) {
      f.test.club = club;
      EXPECT_EQ(kept(memo, f, 6000), afresh(f, 6000)) << step.what << ", club " << club;
    }
  }
}

TEST_F(StaffPlaceMemoTest, ANewCopyWorksOutAfreshEveryPlaceThatReadsOtherwiseThanTheOldOnesPlaceAtItsIndex) {
  // Two clubs of two nation rows search the first copy; a new copy (nothing told) then holds at
  // place 0 someone who reads otherwise in one thing (101: abroad on the continent, 30, his best
  // below the least mark, one draw nobody passes; in the permit row nation 1 needs a permit, so he
  // is passed over there), or at place 2 someone else who reads as 103 did, or one place more.
  const struct {
    const char* what;
    void (*change)(FIXTURE& f);
    bool permits;  // the case's change shows in the permit row (else in the first)
    bool shows = true;  // the change changes the visits
  } cases[] = {
      {"his nation the club's", [](FIXTURE& f) { f.facts[0].facts.nation = 0; }, false},
      {"his club of the club's nation", [](FIXTURE& f) { f.facts[0].facts.club_nation = 0; }, false},
      {"his record to be read", [](FIXTURE& f) { f.facts[0].facts.flags = CANDIDATE_READ_RECORD; }, false},
      {"no staff search takes him", [](FIXTURE& f) { f.facts[0].facts.flags = CANDIDATE_NO_STAFF; }, false},
      {"capped", [](FIXTURE& f) { f.facts[0].facts.flags = CANDIDATE_CAPPED; }, false},
      {"a second nation", [](FIXTURE& f) { f.facts[0].facts.flags = CANDIDATE_SECOND_NATION; }, true},
      {"a national job", [](FIXTURE& f) { f.facts[0].facts.flags = CANDIDATE_NATIONAL_SIDE; }, true},
      {"20 years old", [](FIXTURE& f) { f.facts[0].facts.age = 20; }, false},
      {"targeted once", [](FIXTURE& f) { f.market[0].state = 1; }, false},
      {"a staff move waiting", [](FIXTURE& f) { f.market[0].state = CANDIDATE_PENDING_MOVE; }, false},
      {"an agreed future transfer", [](FIXTURE& f) { f.market[0].state = CANDIDATE_FUTURE_TRANSFER; }, false},
      {"his best above the least mark", [](FIXTURE& f) { f.market[0].staff_best = 4000; }, false},
      {"another person reading the same at 103's place", [](FIXTURE& f) { f.facts[2].person = 120; }, false,
       false},
      {"one place more", [](FIXTURE& f) { f.add(107, 0, -1); }, false},
  };
  for (const auto& c : cases) {
    FIXTURE f;
    std::vector<uint8_t> home = f.nations, permits = f.nations;
    permits[2] = STAFF_NATION_ABROAD | STAFF_NATION_CONTINENT;
    STAFF_PLACE_MEMO memo;
    const auto search_both = [&](const char* copy) {
      for (const std::vector<uint8_t>* row : {&home, &permits}) {
        f.test.nations = row->data();
        f.test.club = row == &home ? CLUB_ID : 5;
        EXPECT_EQ(kept(memo, f, 6000), afresh(f, 6000)) << c.what << ", " << copy << (row == &home ? "" : ", permits");
      }
    };
    search_both("the first copy");
    f.test.nations = (c.permits ? permits : home).data();
    const VISITS before = afresh(f, 6000);
    c.change(f);
    ++f.copy;
    if (c.shows) {
      ASSERT_NE(afresh(f, 6000), before) << c.what << ": the change must show";
    }
    search_both("the new copy");
  }
}

TEST_F(StaffPlaceMemoTest, AForgottenMemoWorksEveryPlaceOutAgain) {
  FIXTURE f;
  STAFF_PLACE_MEMO memo;
  kept(memo, f, 6000);
  f.market[0].state = 1;  // not told: only the forgetting makes it seen
  memo.forget();
  EXPECT_EQ(kept(memo, f, 6000), afresh(f, 6000));
}

}  // namespace
