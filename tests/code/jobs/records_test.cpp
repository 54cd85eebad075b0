// The job market's records on a small world: the confidence and trend bands, man_conf.dat (its
// round trip, the older layouts and the damage it refuses), which clubs may open a vacancy, the
// dates a vacancy late in the year gets, candidate ratings and a human applicant's displacement of
// the board's choice.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/jobs/job_market.h"
#include "code/screens/setup/manager_screens.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/support/test_env.h"

namespace {

class JobRecordsTest : public ::testing::Test {
 protected:
  JobRecordsTest() {
    current_date = DATE::from_day_month_year(10, 7, 2002);
    utils_seed_random(3);
    for (int p = 0; p < 20; ++p) world.make_non_player(world.person(p));
    // Nations of the first class: their candidates are rated in full.
    for (int n = 0; n < 4; ++n) world.nation(n).field_126 = 1;
  }
  // The new game's market of a world without divisions: no vacancies, no lists.
  MANAGER_MANAGER& market() { return market_; }
  // A candidate in the present job for the chairman match's tests: person 5, 45, of club 2's nation,
  // reputations of 3000, the club's reputation 3250.
  STAFF* match_candidate(int present_job) {
    STAFF* p = &world.person(5);
    world.club(2).reputation = 3250;
    p->club_job = static_cast<int8_t>(present_job);
    p->age = 45;
    p->nation = world.club(2).nation;
    p->non_player->current_reputation = p->non_player->world_reputation = 3000;
    return p;
  }
  test::SmallWorld world{test::SmallWorld::Sizes{.clubs = 6, .staff = 40}};
  MANAGER_MANAGER market_{nullptr};
};

TEST_F(JobRecordsTest, ConfidenceAndTrendBandsChangeAtTheirEdges) {
  CLUB* club = &world.club(0);
  MANAGER_CLUB_RECORD* r = market().record(club);
  ASSERT_NE(r, nullptr);
  struct CASE {
    int value, band;
  };
  for (const CASE c : {CASE{0, 0}, {2999, 0}, {3000, 1}, {3499, 1}, {3500, 2}, {4274, 2}, {4275, 3}, {6499, 3},
                       {6500, 4}, {8499, 4}, {8500, 5}, {9499, 5}, {9500, 6}, {10000, 6}}) {
    r->board_confidence = static_cast<int16_t>(c.value);
    EXPECT_EQ(market().confidence_band(club), c.band) << c.value;
  }
  for (const CASE c : {CASE{-2001, 0}, {-2000, 1}, {-1001, 1}, {-501, 2}, {-500, 3}, {499, 3}, {500, 4}, {1999, 5},
                       {2000, 6}}) {
    r->results_mood = static_cast<int16_t>(c.value);
    EXPECT_EQ(market().trend_band(club), c.band) << c.value;
  }
  EXPECT_EQ(market().record(nullptr), nullptr);
}

// ---- man_conf.dat ----

std::vector<uint8_t> int_bytes(int32_t v) {
  std::vector<uint8_t> b(4);
  std::memcpy(b.data(), &v, 4);
  return b;
}
void append(std::vector<uint8_t>& to, const std::vector<uint8_t>& more) { to.insert(to.end(), more.begin(), more.end()); }

// An entry of an older layout: records of `record_bytes`, the three first lists and, when asked,
// the two later ones with appeals of `appeal_bytes`.
std::vector<uint8_t> old_entry(int32_t clubs, size_t record_bytes, bool late_lists, size_t appeal_bytes) {
  std::vector<uint8_t> e = int_bytes(clubs);
  for (int32_t i = 0; i < clubs; ++i) {
    std::vector<uint8_t> record(record_bytes, 0);
    record[6] = 0x88, record[7] = 0x13;  // confidence 5000
    record[64] = 0xFF;                   // appeal counter bits with bits 0-2 set
    append(e, record);
  }
  append(e, int_bytes(0));  // pending moves
  append(e, int_bytes(1));  // departures: {sacked, reason 6, club 1}
  append(e, {1, 6, 1, 0, 0, 0});
  append(e, int_bytes(1));  // one legacy item
  append(e, std::vector<uint8_t>(14, 7));
  if (late_lists) {
    append(e, int_bytes(0));
    append(e, int_bytes(1));
    append(e, std::vector<uint8_t>(appeal_bytes, 9));
  }
  return e;
}

TEST_F(JobRecordsTest, TheEntryComesBackByteForByteWithItsLists) {
  market().records[2].record.board_confidence = 4321;
  market().departures.push_back({DEPARTURE_RESIGNS, 3, 2});
  market().pending_moves.push_back({1, 0, 5, 7, -1, 3, 100, current_date, current_date});
  market().legacy_items.push_back({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}});
  market().ultimatum_clubs.push_back(4);
  const std::vector<uint8_t> bytes = market().save_bytes();
  EXPECT_EQ(bytes.size(), 4 + 73u * db_club_count + (4 + 38) + (4 + 6) + (4 + 14) + (4 + 4) + 4);
  MANAGER_MANAGER copy(nullptr);
  ASSERT_TRUE(copy.load_bytes(bytes.data(), bytes.size(), 254025));
  EXPECT_EQ(copy.save_bytes(), bytes);
  EXPECT_EQ(copy.records[2].record.board_confidence, 4321);
  EXPECT_TRUE(copy.has_pending_move(&world.person(7)));
}

TEST_F(JobRecordsTest, OlderLayoutsAreWidened) {
  struct CASE {
    int64_t version;
    size_t record_bytes;
    bool late_lists;
    size_t appeal_bytes;
  };
  for (const CASE c : {CASE{254003, 65, false, 0}, {254004, 65, true, 21}, {254016, 65, true, 25}}) {
    const std::vector<uint8_t> bytes = old_entry(db_club_count, c.record_bytes, c.late_lists, c.appeal_bytes);
    MANAGER_MANAGER m(nullptr);
    ASSERT_TRUE(m.load_bytes(bytes.data(), bytes.size(), c.version)) << c.version;
    const MANAGER_CLUB_RECORD r = m.records[0].record;
    EXPECT_EQ(r.board_confidence, 5000);
    EXPECT_EQ(r.appeal_count, 0x07) << "only bits 0-2 are kept";
    EXPECT_EQ(r.last_ultimatum, jobs_no_ultimatum_date());
    ASSERT_EQ(m.departures.size(), 1u);
    EXPECT_EQ(test::copy_of(m.departures[0].club), 1);
    ASSERT_EQ(m.legacy_items.size(), 1u);
    EXPECT_EQ(m.legacy_items[0].bytes[13], 7);
    EXPECT_TRUE(m.ultimatum_clubs.empty());
    ASSERT_EQ(m.appeals.size(), c.late_lists ? 1u : 0u);
    if (c.appeal_bytes == 21) {
      EXPECT_EQ(m.appeals[0].bytes[20], 9);
      EXPECT_EQ(m.appeals[0].bytes[21], 255);
      EXPECT_EQ(m.appeals[0].bytes[24], 255);
    }
  }
}

TEST_F(JobRecordsTest, DamagedEntriesAreRefusedWhole) {
  market().departures.push_back({DEPARTURE_SACKED, 2, 1});
  market().pending_moves.push_back({0, 0, -1, 7, -1, 3, 100, current_date, current_date});
  const std::vector<uint8_t> good = market().save_bytes();
  const size_t records_end = 4 + 73u * db_club_count;
  const size_t move_at = records_end + 4;
  const size_t departure_at = move_at + 38 + 4;
  auto with_int = [&](size_t at, int32_t v) {
    std::vector<uint8_t> b = good;
    std::memcpy(b.data() + at, &v, 4);
    return b;
  };
  struct CASE {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<uint8_t> trailing = good;
  trailing.push_back(0);
  const std::vector<CASE> cases = {
      {"club count below the database's", with_int(0, db_club_count - 1)},
      {"club count above it", with_int(0, db_club_count + 1)},
      {"club count 0", with_int(0, 0)},
      {"a list count beyond 16 bits", with_int(records_end, 0x10000)},
      {"a negative list count", with_int(records_end, -1)},
      {"a move's club out of range", with_int(move_at + 14, db_club_count)},
      {"a move's person out of range", with_int(move_at + 6, db_staff_count)},
      {"a departure's club out of range", with_int(departure_at + 2, -5)},
      {"a departure of kind 7", [&] {
         std::vector<uint8_t> b = good;
         b[departure_at] = 7;
         return b;
       }()},
      {"cut inside the records", std::vector<uint8_t>(good.begin(), good.begin() + 100)},
      {"cut inside a list", std::vector<uint8_t>(good.begin(), good.end() - 3)},
      {"trailing bytes", trailing},
  };
  for (const CASE& c : cases) {
    MANAGER_MANAGER m(nullptr);
    m.records[0].record.board_confidence = 1234;
    EXPECT_FALSE(m.load_bytes(c.bytes.data(), c.bytes.size(), 254025)) << c.what;
    EXPECT_EQ(m.records[0].record.board_confidence, 1234) << c.what << ": nothing kept";
    EXPECT_TRUE(m.departures.empty()) << c.what;
  }
}

// ---- vacancies ----

TEST_F(JobRecordsTest, AClubWithoutADivisionNeedsAReputationOf5000ForAVacancy) {
  CLUB* club = &world.club(1);
  for (const int reputation : {4999, 5000}) {
    club->reputation = static_cast<int16_t>(reputation);
    const int64_t before = market().vacancies_opened;
    market().add_job_vacancy(club, nullptr);
    EXPECT_EQ(market().vacancies_opened - before, reputation >= 5000 ? 1 : 0) << reputation;
  }
}

TEST_F(JobRecordsTest, AVacancyLateInTheYearTakesItsDatesIntoTheNext) {
  CLUB* club = &world.club(1);
  club->reputation = 5000;
  club->assistant_manager = &world.person(3);
  current_date = DATE::from_day_of_year(362, 2002);
  bool next_year = false;
  for (int seed = 1; seed <= 40; ++seed) {
    utils_seed_random(seed);
    market().pending_moves.clear();
    market().add_job_vacancy(club, nullptr);
    ASSERT_EQ(market().pending_moves.size(), 1u);
    const PENDING_MOVE m = market().pending_moves[0];
    EXPECT_EQ(test::copy_of(m.staff), 3) << "the assistant is the board's fall-back";
    const DATE rumour = m.rumour_date, due = m.due;
    if (rumour.year == 2003) {
      next_year = true;
      EXPECT_LE(rumour.day, 4);
    } else {
      EXPECT_GE(rumour.day, 363);
    }
    EXPECT_LE(due.day, 364);
    EXPECT_TRUE(rumour < due) << seed;
  }
  EXPECT_TRUE(next_year);
}

// ---- candidates ----

TEST_F(JobRecordsTest, RatingsOfCandidates) {
  STAFF* p = &world.person(5);
  CLUB* club = &world.club(2);
  p->non_player->current_reputation = 3000;
  p->non_player->world_reputation = 3000;
  p->age = 45;
  p->nation = club->nation;
  p->loyalty = p->determination = p->pressure = p->professionalism = 10;  // personal weights of 1
  EXPECT_EQ(market().rate_candidate(p, club, nullptr, JOB_PLAYER), -10000) << "nobody is rated as a player";
  EXPECT_EQ(market().rate_candidate(p, club, nullptr, 4), -10000) << "jobs below 5 are not rated";
  EXPECT_EQ(market().rate_candidate(&world.person(30), club, nullptr, JOB_MANAGER), -10000) << "no staff record";
  // A scout is never a manager candidate for a club of 3251 or more.
  p->club_job = JOB_SCOUT;
  club->reputation = 3251;
  EXPECT_EQ(market().rate_candidate(p, club, nullptr, JOB_MANAGER), -10000);
  club->reputation = 3250;
  EXPECT_NE(market().rate_candidate(p, club, nullptr, JOB_MANAGER), -10000);
  // The club's favour adds at least 2000.
  p->club_job = JOB_MANAGER;
  const int plain = market().rate_candidate(p, club, nullptr, JOB_MANAGER);
  club->favoured_staff[0] = p;
  EXPECT_GE(market().rate_candidate(p, club, nullptr, JOB_MANAGER), plain + 2000);
  club->favoured_staff[0] = nullptr;
  // A young manager of small fame is scaled by his age: 0.85 at 36, 0.9 at 37, not at 38.
  struct AGE {
    int age;
    double factor;
  };
  p->non_player->potential_ability = p->non_player->current_ability;  // no potential bonus
  p->age = 38;
  const double full = market().rate_candidate(p, club, nullptr, JOB_MANAGER);
  ASSERT_GT(full, 100);
  for (const AGE a : {AGE{36, 0.85}, AGE{37, 0.9}}) {
    p->age = static_cast<int16_t>(a.age);
    EXPECT_NEAR(market().rate_candidate(p, club, nullptr, JOB_MANAGER) / full, a.factor, 0.02) << a.age;
  }
}

// The club's and the chairman's likes move a candidate's score whichever of their three places
// holds him: a favoured one above his plain score, a disliked one below it.
TEST_F(JobRecordsTest, EveryPlaceOfTheLikesMovesTheScore) {
  STAFF* p = &world.person(5);
  STAFF* chairman = &world.person(10);
  CLUB* club = &world.club(2);
  club->reputation = 3250;
  p->nation = club->nation;
  p->age = 45;
  p->non_player->current_reputation = p->non_player->world_reputation = 3000;
  STAFF_PREFERENCES likes{};
  STAFF_PREFERENCES* const kept = chairman->preferences;
  chairman->preferences = &likes;
  const int plain = market().rate_candidate(p, club, chairman, JOB_COACH);
  ASSERT_GT(plain, 100);
  const struct CASE {
    const char* set;
    STAFF** places;
    bool favoured;
  } cases[] = {{"club favours", club->favoured_staff, true},
               {"club dislikes", club->disliked_staff, false},
               {"chairman favours", chairman->preferences->favoured_staff, true},
               {"chairman dislikes", chairman->preferences->disliked_staff, false}};
  for (const CASE& c : cases) {
    for (int place = 0; place < 3; ++place) {
      SCOPED_TRACE(testing::Message() << c.set << ", place " << place);
      c.places[place] = p;
      const int score = market().rate_candidate(p, club, chairman, JOB_COACH);
      c.places[place] = nullptr;
      if (c.favoured) EXPECT_GT(score, plain);
      else EXPECT_LT(score, plain);
    }
  }
  chairman->preferences = kept;
}

// The chairman match's factors are kept from one rating to the next: each chairman's and each
// job's rating stays the same whichever was asked before it.
TEST_F(JobRecordsTest, TheChairmansMatchFollowsEachChairmanAndJob) {
  STAFF* p = match_candidate(JOB_MANAGER);
  CLUB* club = &world.club(2);
  STAFF* chairmen[2] = {&world.person(10), &world.person(11)};
  constexpr int MATCH_BYTES[9] = {14, 18, 19, 20, 21, 26, 28, 31, 34};
  for (int c = 0; c < 2; ++c) {
    auto* bytes = reinterpret_cast<uint8_t*>(chairmen[c]->non_player);
    // The same differences from his ratings for both chairmen, weighed apart by their interference.
    for (int i = 0; i < 9; ++i) bytes[MATCH_BYTES[i]] = static_cast<uint8_t>(c == 0 ? 10 - i % 5 : 10 + i % 5);
    chairmen[c]->non_player->interference = static_cast<uint8_t>(c == 0 ? 10 : 17);  // 10: a manager's weight of 1, as a coach's
  }
  auto* own = reinterpret_cast<uint8_t*>(p->non_player);
  for (int i = 0; i < 9; ++i) own[MATCH_BYTES[i]] = 10;
  struct ASK {
    int chairman;
    int job;
  };
  const ASK asks[] = {{0, JOB_MANAGER}, {1, JOB_MANAGER}, {0, JOB_COACH}, {1, JOB_COACH}, {0, JOB_SCOUT}};
  int first[5];
  for (int a = 0; a < 5; ++a) first[a] = market().rate_candidate(p, club, chairmen[asks[a].chairman], asks[a].job);
  for (int a = 4; a >= 0; --a)
    EXPECT_EQ(market().rate_candidate(p, club, chairmen[asks[a].chairman], asks[a].job), first[a]) << a;
  for (int a = 0; a < 5; a += 2)
    EXPECT_EQ(market().rate_candidate(p, club, chairmen[asks[a].chairman], asks[a].job), first[a]) << a;
  EXPECT_NE(first[0], first[1]) << "the two chairmen match him differently";
  EXPECT_NE(first[0], first[2]) << "a manager's match is weighed apart from a coach's";
}

// The match's factors are kept by the candidate's rating for the chairman asked last: a chairman
// who differs from him in one compared rating alone (each of the nine in turn, with the candidate's
// rating inside the kept range and outside it) is rated as when his factors are worked out afresh,
// after a scout's rating, and apart from the chairman asked before him.
TEST_F(JobRecordsTest, TheChairmansMatchFollowsEachOfHisNineRatings) {
  STAFF* p = match_candidate(JOB_COACH);
  CLUB* club = &world.club(2);
  STAFF* before = &world.person(10);
  STAFF* chairman = &world.person(11);
  constexpr int MATCH_BYTES[9] = {14, 18, 19, 20, 21, 26, 28, 31, 34};
  const struct CASE {
    int attribute;
    int candidate;  // his rating of the attribute
    int chairman;   // the chairman's (the one before him has 10)
  } cases[] = {{0, 10, 16}, {1, 10, 16}, {2, 10, 16}, {3, 10, 16}, {4, 10, 16}, {5, 10, 16}, {6, 10, 16},
               {7, 10, 16}, {8, 10, 16}, {0, 30, 28}, {4, 0, 40}, {8, 23, 1}};
  auto* own = reinterpret_cast<uint8_t*>(p->non_player);
  auto* theirs = reinterpret_cast<uint8_t*>(chairman->non_player);
  auto* others = reinterpret_cast<uint8_t*>(before->non_player);
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << "attribute " << c.attribute << ", rated " << c.candidate << " against "
                                    << c.chairman);
    for (int i = 0; i < 9; ++i) own[MATCH_BYTES[i]] = theirs[MATCH_BYTES[i]] = others[MATCH_BYTES[i]] = 10;
    own[MATCH_BYTES[c.attribute]] = static_cast<uint8_t>(c.candidate);
    theirs[MATCH_BYTES[c.attribute]] = static_cast<uint8_t>(c.chairman);
    market().rate_candidate(p, club, chairman, JOB_SCOUT);
    const int afresh = market().rate_candidate(p, club, chairman, JOB_COACH);
    const int other = market().rate_candidate(p, club, before, JOB_COACH);
    EXPECT_EQ(market().rate_candidate(p, club, chairman, JOB_COACH), afresh);
    EXPECT_NE(afresh, other);
  }
}

// Each row of the attribute table gives the scores it gave when they were first pinned here: a
// candidate whose intrinsic attributes rate across the 1-20 range (each boost at its own rating)
// and whose compared ratings differ from the chairman's by a few points, for every kind of job,
// at a club of each band of reputation for a manager. Any change to a factor moves one of them.
TEST_F(JobRecordsTest, EachRowOfTheTableKeepsItsScores) {
  STAFF* p = &world.person(5);
  STAFF* chairman = &world.person(10);
  CLUB* club = &world.club(2);
  p->nation = club->nation;
  p->age = 45;
  p->club_job = JOB_MANAGER;
  p->loyalty = 14;
  p->determination = 7;
  p->pressure = 16;
  p->professionalism = 9;
  p->non_player->current_reputation = p->non_player->world_reputation = 4000;
  p->non_player->current_ability = 120;
  p->non_player->potential_ability = 150;
  auto* bytes = reinterpret_cast<uint8_t*>(p->non_player);
  auto* chairman_bytes = reinterpret_cast<uint8_t*>(chairman->non_player);
  for (int k = 14; k <= 34; ++k) {
    bytes[k] = static_cast<uint8_t>(3 + (k * 7) % 17);  // stored ratings 3-19
    chairman_bytes[k] = static_cast<uint8_t>(3 + (k * 5) % 17);
  }
  constexpr int BOOSTED[8] = {16, 17, 23, 24, 25, 27, 30, 33};
  for (int i = 0; i < 8; ++i) bytes[BOOSTED[i]] = static_cast<uint8_t>(static_cast<int8_t>(-90 + 27 * i));  // rated 2-20
  const struct CASE {
    int job;
    int reputation;
    int expected;
  } cases[] = {{JOB_COACH, 5000, 10739},   {JOB_SCOUT, 5000, 11757},  {JOB_PHYSIO, 5000, 10361},
               {JOB_ASSISTANT_MANAGER, 5000, 9335}, {JOB_MANAGER, 5000, 9583}, {JOB_MANAGER, 7000, 9952},
               {JOB_MANAGER, 8000, 10689}};
  for (const CASE& c : cases) {
    club->reputation = static_cast<int16_t>(c.reputation);
    EXPECT_EQ(market().rate_candidate(p, club, chairman, c.job), c.expected) << "job " << c.job << ", reputation " << c.reputation;
  }
}

// A score asked against a beaten mark is answered early only when it cannot rise above the mark:
// for candidates whose every weight comes to the most the early answer counts (his ratings the
// chairman's, so the match is 1.5; boosted attributes at 20; the personal weights at 20; a big
// club's pull), at marks about the full score, the answer is the full score when it is above the
// mark and at most the mark otherwise.
// A rating that finds the chairman's factors kept for its job still works out those of its own
// differences that no rating asked before: a candidate rated after another of other differences
// scores as he does rated first.
TEST_F(JobRecordsTest, AFactorNotKeptYetIsWorkedOutBesideTheKeptOnes) {
  CLUB* club = &world.club(2);
  club->reputation = 3250;
  STAFF* chairman = &world.person(10);
  STAFF* first = &world.person(5);
  STAFF* second = &world.person(6);
  constexpr int MATCH_BYTES[9] = {14, 18, 19, 20, 21, 26, 28, 31, 34};
  for (const int k : MATCH_BYTES) {
    reinterpret_cast<uint8_t*>(chairman->non_player)[k] = 10;
    reinterpret_cast<uint8_t*>(first->non_player)[k] = 10;
    reinterpret_cast<uint8_t*>(second->non_player)[k] = 27;
  }
  for (STAFF* p : {first, second}) {
    p->nation = club->nation;
    p->age = 45;
    p->non_player->current_reputation = p->non_player->world_reputation = 3000;
  }
  // The second's scout rating first each time: the coach's row is begun afresh after it, and the
  // factors of his differences that it left are a scout's.
  market().rate_candidate(second, club, chairman, JOB_SCOUT);
  const int alone = market().rate_candidate(second, club, chairman, JOB_COACH);
  market().rate_candidate(second, club, chairman, JOB_SCOUT);
  market().rate_candidate(first, club, chairman, JOB_COACH);
  EXPECT_EQ(market().rate_candidate(second, club, chairman, JOB_COACH), alone);
}

TEST_F(JobRecordsTest, AScoreAnsweredEarlyNeverHidesOneAboveTheMark) {
  STAFF* p = &world.person(5);
  STAFF* chairman = &world.person(10);
  CLUB* club = &world.club(2);
  CLUB* own = &world.club(3);
  CLUB_COMP league{};
  constexpr int MATCH_BYTES[9] = {14, 18, 19, 20, 21, 26, 28, 31, 34};
  constexpr int BOOSTED[8] = {16, 17, 23, 24, 25, 27, 30, 33};
  auto* bytes = reinterpret_cast<uint8_t*>(p->non_player);
  auto* chairman_bytes = reinterpret_cast<uint8_t*>(chairman->non_player);
  for (const int k : MATCH_BYTES) bytes[k] = chairman_bytes[k] = 12;
  p->non_player->current_ability = 200;
  for (const int k : BOOSTED) bytes[k] = 100;  // an intrinsic value rated 20
  p->non_player->current_reputation = p->non_player->world_reputation = 4000;
  p->nation = club->nation;
  p->age = 40;
  p->club_job = JOB_COACH;
  const struct CASE {
    int job;
    int personal;  // loyalty, determination, pressure and professionalism
    bool big;      // a big club, his own of 10,000
    bool far;      // two of the compared ratings 255 apart: their factors below -1 multiply to more than 1
    bool low = false;  // boosted attributes rated 11: the early answer counts his boosts
  } cases[] = {{JOB_COACH, 20, false, false},  {JOB_COACH, 1, false, false},  {JOB_SCOUT, 20, false, false},
               {JOB_SCOUT, 20, true, false},   {JOB_PHYSIO, 20, false, false}, {JOB_ASSISTANT_MANAGER, 20, false, false},
               {JOB_COACH, 20, true, false},   {JOB_COACH, 20, false, true},   {JOB_COACH, 20, true, true},
               {JOB_COACH, 20, false, false, true}, {JOB_SCOUT, 20, true, false, true}, {JOB_COACH, 1, true, false, true}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << "job " << c.job << ", personal " << c.personal << ", big " << c.big
                                    << ", far " << c.far << ", low " << c.low);
    for (const int k : BOOSTED) bytes[k] = static_cast<uint8_t>(c.low ? -60 : 100);
    bytes[18] = bytes[19] = c.far ? 255 : 12;
    chairman_bytes[18] = chairman_bytes[19] = c.far ? 0 : 12;
    p->loyalty = p->determination = p->pressure = p->professionalism = static_cast<uint8_t>(c.personal);
    club->reputation = c.big ? 7500 : 5000;
    club->division = c.big ? &league : nullptr;
    club->nation->standing = 15;
    own->reputation = 10000;
    p->club = c.big ? own : nullptr;
    const int full = market().rate_candidate(p, club, chairman, c.job);
    ASSERT_GT(full, 1000);
    for (const int mark : {full - 1, full, full + 1, 2 * full}) {
      const int early = market().rate_candidate(p, club, chairman, c.job, mark);
      if (full > mark) {
        EXPECT_EQ(early, full) << mark;
      } else {
        // Answered early, at most the mark and never below the full score (a kept early answer
        // stands for the full one at any mark it does not exceed).
        EXPECT_LE(early, mark) << mark;
        EXPECT_GE(early, full) << mark;
      }
    }
  }
  club->division = nullptr;
  p->club = nullptr;
}

// The rules that answer a person unsuitable whatever his score, the nation's standing rule (at a
// club above 4,750, one foreign to its nation from a nation of a lower standing, his club's counting
// where higher, not at a club of the nation nor at one above 6,749, unless a manager now) and a big
// club's (above 8,250, not a national side: a world reputation below 4,250 foreign, without a club
// or at a club of a lesser division), answer so at every mark as in full; a person they leave is
// rated, his score the full one above a mark and between it and the mark at or below it.
TEST_F(JobRecordsTest, ThePersonsTheRulesRefuseAreUnsuitableAtEveryMark) {
  STAFF* p = &world.person(5);
  STAFF* chairman = &world.person(10);
  CLUB* own = &world.club(4);
  CLUB_COMP league{}, lesser{};
  league.reputation = 5000;
  lesser.reputation = 3000;
  world.nation(2).standing = 15;
  world.nation(3).standing = 15;
  enum OWN { NO_CLUB, OWN_HIS_NATION, OWN_CLUBS_NATION, OWN_HIGHER_NATION };
  const struct CASE {
    const char* what;
    int club_rep;
    int standing;  // his nation's
    bool home;     // of the club's nation
    OWN own;
    int own_rep;
    bool lesser;   // his club in a lesser division than the club's
    int world;
    bool manager_now;
    bool national;  // the club is the nation's side
    bool unsuitable;
  } cases[] = {
      {"foreign from a lower nation", 5000, 5, false, NO_CLUB, 0, false, 3000, false, false, true},
      {"the same, a manager now", 5000, 5, false, NO_CLUB, 0, false, 3000, true, false, false},
      {"the same, of the club's nation", 5000, 5, true, NO_CLUB, 0, false, 3000, false, false, false},
      {"from a nation of the club's standing", 5000, 15, false, NO_CLUB, 0, false, 3000, false, false, false},
      {"at a club of 6,749", 5000, 5, false, OWN_HIS_NATION, 6749, false, 3000, false, false, true},
      {"at a club of 6,750", 5000, 5, false, OWN_HIS_NATION, 6750, false, 3000, false, false, false},
      {"at a club of the club's nation", 5000, 5, false, OWN_CLUBS_NATION, 3000, false, 3000, false, false, false},
      {"at a club of a nation of the club's standing", 5000, 5, false, OWN_HIGHER_NATION, 3000, false, 3000, false, false, false},
      {"at a club of 4,750", 4750, 5, false, NO_CLUB, 0, false, 3000, false, false, false},
      {"at a club of 4,751", 4751, 5, false, NO_CLUB, 0, false, 3000, false, false, true},
      {"a national side, foreign from a lower nation", 5000, 5, false, NO_CLUB, 0, false, 3000, false, true, true},
      {"a big club, without a club", 8500, 15, true, NO_CLUB, 0, false, 4000, false, false, true},
      {"a big club, without a club, known worldwide", 8500, 15, true, NO_CLUB, 0, false, 4250, false, false, false},
      {"a club of 8,250, without a club", 8250, 15, true, NO_CLUB, 0, false, 4000, false, false, false},
      {"a big club, from a lesser division", 8500, 15, true, OWN_CLUBS_NATION, 3000, true, 4000, false, false, true},
      {"a big club, from its division", 8500, 15, true, OWN_CLUBS_NATION, 3000, false, 4000, false, false, false},
      {"a big club, foreign from its division", 8500, 15, false, OWN_HIGHER_NATION, 3000, false, 4000, false, false, true},
      {"a big national side, without a club", 8500, 15, true, NO_CLUB, 0, false, 4000, false, true, false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    CLUB* club = c.national ? &world.national_side(2) : &world.club(2);
    club->reputation = static_cast<int16_t>(c.club_rep);
    club->division = &league;
    world.nation(0).standing = static_cast<int8_t>(c.standing);
    p->nation = c.home ? &world.nation(2) : &world.nation(0);
    own->nation = c.own == OWN_CLUBS_NATION ? &world.nation(2) : c.own == OWN_HIGHER_NATION ? &world.nation(3) : &world.nation(0);
    own->reputation = static_cast<int16_t>(c.own_rep);
    own->division = c.lesser ? &lesser : &league;
    p->club = c.own == NO_CLUB ? nullptr : own;
    p->club_job = static_cast<int8_t>(c.manager_now ? JOB_MANAGER : JOB_COACH);
    p->age = 45;
    p->non_player->current_reputation = p->non_player->home_reputation = p->non_player->world_reputation =
        static_cast<int16_t>(c.world);
    const int full = market().rate_candidate(p, club, chairman, JOB_COACH);
    EXPECT_EQ(full == -10000, c.unsuitable) << full;
    for (const int mark : {0, std::max(full, 0), 2 * std::max(full, 1), 1000000000}) {
      const int early = market().rate_candidate(p, club, chairman, JOB_COACH, mark);
      if (c.unsuitable || full > mark) {
        EXPECT_EQ(early, full) << mark;
      } else {
        EXPECT_LE(early, mark) << mark;
        EXPECT_GE(early, full) << mark;
      }
    }
  }
  world.club(2).division = world.national_side(2).division = own->division = nullptr;
  p->club = nullptr;
}

TEST_F(JobRecordsTest, ABetterRatedHumanApplicantDisplacesTheBoardsChoice) {
  CLUB* club = &world.club(1);
  club->reputation = 5000;
  STAFF* human = &world.human_manager(0);
  world.make_non_player(*human);
  human->record_state = HUMAN_STATE_ACTIVE;
  human->non_player->current_reputation = 6000;
  market().pending_moves.push_back({0, 0, -1, 3, -1, club->id, -5000, current_date, current_date});
  market().pending_moves.push_back({0, 0, -1, 4, -1, world.club(2).id, 100, current_date, current_date});
  market().apply_for_job(club, human);
  ASSERT_EQ(market().pending_moves.size(), 2u);
  EXPECT_EQ(test::copy_of(market().pending_moves[0].club), world.club(2).id) << "the displaced item goes to the end";
  EXPECT_EQ(test::copy_of(market().pending_moves[1].staff), human->id);
  EXPECT_GT(market().pending_moves[1].score, -5000);
  // An applicant rated below the choice leaves it as it is.
  market().pending_moves[1] = {0, 0, -1, 3, -1, club->id, 1000000, current_date, current_date};
  market().apply_for_job(club, human);
  EXPECT_EQ(market().pending_moves[1].staff, 3);
}

}  // namespace
