// Cups on the fixture world: a whole cup with replays, two-leg rounds and a third-place match
// played day by day to its end; the placing codes and ranks; the decision of matches and ties;
// replays, prizes, importance, the semi-final loser's wait, the draws' news and the two-leg ties
// of clubs that share a ground.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/cup.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/league_services.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/match_day/match_day_stand_in.h"
#include "code/news/news.h"
#include "framework/byte_list.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/comp/fixture_world.h"
#include "tests/support/test_env.h"

namespace {

using test::FixtureWorld;

constexpr uint16_t SETTLED = FIXTURE_RULE_EXTRA_TIME | FIXTURE_RULE_PENALTIES;

// A round: code, teams, entering teams from `first`, legs, replays, the three rule words and the
// draw and match dates (day, month, year offset from 2001).
struct ROW {
  int16_t code;
  int16_t teams;
  int16_t entering = 0;
  int16_t first = 0;
  uint8_t legs = 1;
  uint8_t replays = 0;
  uint16_t rules[3] = {SETTLED, SETTLED, SETTLED};
  int draw_day = 1, draw_month = 7, draw_year = 0;
  int match_day = 1, match_month = 8, match_year = 0;
};

// A cup of England's clubs 0.. over the rows, season 2001, in the table at the English cup's id.
class TestCup : public CUP {
 public:
  TestCup(const std::vector<ROW>& rows, int clubs) {
    comp_record = FixtureWorld::comp(test::ENGLISH_CUP);
    season = 2001;
    stats = new COMP_STATS(this);
    meetings = static_cast<int16_t>(rows.size());
    rounds = static_cast<CUP_ROUND*>(std::calloc(rows.size(), sizeof(CUP_ROUND)));
    for (size_t i = 0; i < rows.size(); ++i) {
      const ROW& r = rows[i];
      CUP_ROUND& row = rounds[i];
      const int k = static_cast<int>(i);
      set_round_date(rounds, k, r.draw_day, r.draw_month, r.draw_year, -1, season);
      set_round_row(rounds, k, r.match_day, r.match_month, r.match_year, 2, 2, season, 0);
      row.round_code = r.code;
      row.round_number = static_cast<int16_t>(i);
      for (int m = 0; m < 3; ++m) row.rules[m] = r.rules[m];
      row.fixture_type = 4;
      row.team_count = r.teams;
      row.tie_count = static_cast<int16_t>(r.teams / 2);
      row.entering_count = r.entering;
      row.first_entering = r.first;
      row.replays = r.replays;
      row.legs = r.legs;
      row.leg_gap = 14;
      for (CUP_MATCH_SLOT& s : row.slots) s = CUP_MATCH_SLOT{0, -1, -1, MATCH_SLOT_UNUSED};
    }
    team_count = static_cast<int16_t>(clubs);
    entries = static_cast<CUP_ENTRY*>(std::calloc(static_cast<size_t>(clubs), sizeof(CUP_ENTRY)));
    for (int i = 0; i < clubs; ++i) entries[i] = CUP_ENTRY{FixtureWorld::club(test::ENGLAND, i), 0, CUP_FATE_IN};
    comp_table_set(comp_id(), this);
  }
  ~TestCup() override { free_season(); }
};

// 64 clubs: a first round with replays, two two-leg rounds, then single matches to the final
// (and, with it, the third-place match).
std::vector<ROW> sixty_four(bool third_place) {
  std::vector<ROW> rows = {
      {10, 64, 64, 0, 1, 1, {0, SETTLED, SETTLED}, 20, 7, 0, 5, 8, 0},
      {20, 32, 0, 0, 2, 0, {SETTLED, SETTLED, SETTLED}, 20, 8, 0, 3, 9, 0},
      {30, 16, 0, 0, 2, 0, {FIXTURE_RULE_EXTRA_TIME | 0x4000, SETTLED, SETTLED}, 1, 10, 0, 7, 10, 0},
      {120, 8, 0, 0, 1, 1, {0, SETTLED, SETTLED}, 1, 11, 0, 9, 0, 1},
      {130, 4, 0, 0, 1, 0, {SETTLED, SETTLED, SETTLED}, 1, 1, 1, 20, 1, 1},
      {150, 2, 0, 0, 1, 0, {SETTLED, SETTLED, SETTLED}, 10, 2, 1, 4, 4, 1},
  };
  if (third_place) rows.push_back({140, 2, 0, 0, 1, 0, {SETTLED, SETTLED, SETTLED}, 10, 2, 1, 1, 4, 1});
  return rows;
}

class CupTest : public ::testing::Test {
 protected:
  explicit CupTest(int clubs = 64) : world(0, clubs) {
    test::take_message_boxes();
    utils_seed_random(17);
  }
  ~CupTest() override {
    league_services = LEAGUE_SERVICES{};
    fixture_calendar = nullptr;
    test::take_message_boxes();
  }
  // Plays every slot from the date to the end date: the matches of the slot, then the cup's draw
  // pass, and in the Evening its fixture pass.
  void play(TestCup& cup, FIX_MAN& calendar, const DATE& from, const DATE& to) {
    for (DATE d = from; !(to < d); d = d.add_days(1)) {
      if (d.year != calendar.year()) calendar.switch_year(d.year);
      for (uint8_t slot = 0; slot < 3; ++slot) {
        current_date = d;
        time_of_day = slot;
        match_day_stand_in_play(d, slot, 0);
        cup.process_day(d, 0);
        if (slot == 2) cup.process_day(d, 1);
      }
    }
  }
  FixtureWorld world;
};

int count_fate(const CUP& cup, uint8_t fate) {
  int n = 0;
  for (int i = 0; i < cup.team_count; ++i) n += cup.entries[i].fate == fate ? 1 : 0;
  return n;
}

TEST_F(CupTest, ASixtyFourClubCupWithReplaysTwoLegsAndThirdPlaceIsPlayedToItsEnd) {
  FIX_MAN calendar(2001, nullptr, true);
  fixture_calendar = &calendar;
  TestCup cup(sixty_four(true), 64);
  ASSERT_EQ(cup.map_fixture_tree(), 1);
  const uint8_t codes[] = {35, 19, 11, 7, 5};
  for (int r = 0; r < 5; ++r) EXPECT_EQ(cup.rounds[r].placing_code, codes[r]) << r;
  play(cup, calendar, DATE::from_day_month_year(1, 7, 2001), DATE::from_day_month_year(31, 4, 2002));
  EXPECT_TRUE(cup.finished);
  EXPECT_EQ(cup.placings_done, 1);
  EXPECT_EQ(count_fate(cup, CUP_FATE_WINNER), 1);
  EXPECT_EQ(count_fate(cup, CUP_FATE_RUNNER_UP), 1);
  EXPECT_EQ(count_fate(cup, CUP_FATE_THIRD), 1);
  EXPECT_EQ(count_fate(cup, CUP_FATE_FOURTH), 1);
  EXPECT_EQ(count_fate(cup, CUP_FATE_OUT), 60);
  int replays = 0;
  for (int t = 0; t < 32; ++t) replays += cup.ties[0][t].extra_matches;
  EXPECT_GT(replays, 0) << "some first-round tie was replayed";
  for (int r = 1; r <= 2; ++r)
    for (int t = 0; t < cup.rounds[r].tie_count; ++t) EXPECT_EQ(cup.ties[r][t].first_leg_done, 1) << r << " " << t;
  // Standing codes: the winner 1, a first-round loser its round's placing code.
  for (int i = 0; i < 64; ++i) {
    const COMP_CLUB_STATS* row = cup.stats->find_club(cup.entries[i].club);
    ASSERT_NE(row, nullptr);
    if (cup.entries[i].fate == CUP_FATE_WINNER) {
      EXPECT_EQ(row->progress[0], 1);
    }
    if (cup.entries[i].fate == CUP_FATE_THIRD) {
      EXPECT_EQ(row->progress[0], 3);
    }
  }
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(CupTest, PlacingCodesAndRanksFollowTheRounds) {
  struct {
    bool third_place;
    std::vector<uint8_t> codes;
    std::map<int, int> positions;  // position -> clubs
  } const cases[] = {
      {false, {33, 17, 9, 5, 3}, {{1, 2}, {3, 2}, {5, 4}, {9, 8}, {17, 16}, {33, 32}}},
      {true, {35, 19, 11, 7, 5}, {{1, 1}, {2, 1}, {3, 2}, {5, 4}, {9, 8}, {17, 16}, {33, 32}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.third_place);
    TestCup cup(sixty_four(c.third_place), 64);
    ASSERT_EQ(cup.map_fixture_tree(), 1);
    for (size_t r = 0; r < c.codes.size(); ++r) {
      EXPECT_EQ(cup.rounds[r].placing_code, c.codes[r]) << r;
      EXPECT_EQ(cup.placing_code(static_cast<int>(r)), c.codes[r]) << r;
    }
    cup.rank_teams();
    std::map<int, int> positions;
    for (int i = 0; i < 64; ++i) ++positions[cup.stats->find_club(cup.entries[i].club)->final_position];
    EXPECT_EQ(positions, c.positions);
  }
}

TEST_F(CupTest, PlacingCodesOfManyHalvingRoundsDoNotWrap) {
  // Nine halving rounds from 512 teams: the first row's code is 257, stored as at most 255.
  std::vector<ROW> rows;
  for (int teams = 512, k = 0; teams >= 2; teams /= 2, ++k)
    rows.push_back({static_cast<int16_t>(teams == 2 ? 150 : 10 * (k + 1)), static_cast<int16_t>(teams),
                    static_cast<int16_t>(k == 0 ? 512 : 0)});
  TestCup cup(rows, 0);
  EXPECT_EQ(cup.placing_code(0), 257);
  EXPECT_EQ(cup.placing_code(1), 129);
  cup.team_count = 0;
  ASSERT_EQ(cup.map_fixture_tree(), -1) << "512 entries are not there";
  test::take_message_boxes();
}

// ---- Deciding matches and ties ----

// A played fixture: full time, after extra time (-1 none) and penalties (-1 none).
FIXTURE played(uint16_t rules, int home, int away, int home_et = -1, int away_et = -1, int home_pens = -1,
               int away_pens = -1) {
  FIXTURE f;
  f.rules = rules;
  f.home_goals = static_cast<uint8_t>(home);
  f.away_goals = static_cast<uint8_t>(away);
  f.home_half_time = f.away_half_time = 0;
  f.home_extra_time = static_cast<uint8_t>(home_et);
  f.away_extra_time = static_cast<uint8_t>(away_et);
  f.home_penalties = static_cast<uint8_t>(home_pens);
  f.away_penalties = static_cast<uint8_t>(away_pens);
  return f;
}

TEST_F(CupTest, TwoLegTiesAreDecidedByTheirRules) {
  struct {
    const char* name;
    uint16_t rules;
    FIXTURE first, second;  // the second leg's home team is the tie's away team
    int result;
    uint8_t home_code, away_code;
  } const cases[] = {
      {"aggregate", 0, played(0, 2, 1), played(0, 2, 0), CUP_HOME_WINS, 0, 0},
      {"away goals at full time", 0, played(0, 2, 1), played(0, 1, 0), CUP_HOME_WINS, CUP_OUTCOME_AWAY_GOALS, 0},
      {"0x0004 alone: away goals never count", FIXTURE_RULE_NO_AWAY_GOALS, played(0, 2, 1), played(0, 1, 0),
       CUP_NEEDS_DECIDER, 0, 0},
      {"away goals after extra time before extra-time goals", FIXTURE_RULE_EXTRA_TIME | 0x4000, played(0, 1, 1),
       played(0, 1, 1, 2, 2), CUP_AWAY_WINS, 0, CUP_OUTCOME_AWAY_GOALS},
      {"0x4000 keeps full-time away goals out", 0x4000, played(0, 2, 1), played(0, 1, 0), CUP_NEEDS_DECIDER, 0, 0},
      {"extra-time goals", FIXTURE_RULE_EXTRA_TIME, played(0, 1, 1), played(0, 1, 1, 2, 1), CUP_HOME_WINS,
       FIXTURE_OUTCOME_EXTRA_TIME, 0},
      {"penalties", SETTLED | FIXTURE_RULE_NO_AWAY_GOALS, played(0, 0, 0), played(0, 0, 0, 0, 0, 3, 4),
       CUP_AWAY_WINS, 0, FIXTURE_OUTCOME_PENALTIES},
      {"higher seed away", CUP_RULE_AWAY_HIGHER_SEED, played(0, 1, 1), played(0, 1, 1), CUP_AWAY_WINS, 0,
       CUP_OUTCOME_HIGHER_SEED},
      {"matches won: a drawn first leg counts for its away team", CUP_RULE_MATCHES_WON, played(0, 1, 1),
       played(0, 2, 0), CUP_HOME_WINS, CUP_OUTCOME_MATCHES_WON, 0},
      {"matches won: one each needs a decider", CUP_RULE_MATCHES_WON, played(0, 1, 1), played(0, 0, 1),
       CUP_NEEDS_DECIDER, CUP_OUTCOME_ONE_EACH, CUP_OUTCOME_ONE_EACH},
      {"points: a win and a draw (4) leave it open", CUP_RULE_POINTS_SERIES, played(0, 0, 1), played(0, 1, 1),
       CUP_NEEDS_DECIDER, static_cast<uint8_t>(-4), static_cast<uint8_t>(-1)},
      {"points: a win each needs a third match", CUP_RULE_POINTS_SERIES, played(0, 0, 1), played(0, 0, 1),
       CUP_NEEDS_DECIDER, static_cast<uint8_t>(-3), static_cast<uint8_t>(-3)},
      {"points: two wins (6) decide", CUP_RULE_POINTS_SERIES, played(0, 0, 1), played(0, 2, 0), CUP_HOME_WINS,
       static_cast<uint8_t>(-6), 0},
  };
  TestCup cup(sixty_four(false), 64);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CUP_TIE tie{};
    FIXTURE first = c.first, second = c.second;
    first.rules = second.rules = c.rules;
    cup_scores_of(first, tie.scores[0]);
    ASSERT_EQ(cup.decide_tie(&tie, &first), CUP_FIRST_LEG_DONE);
    second.home_outcome = first.away_outcome;
    second.away_outcome = first.home_outcome;
    tie.first_leg_done = 1;
    cup_scores_of(second, tie.scores[1]);
    EXPECT_EQ(cup.decide_tie(&tie, &second), c.result);
    EXPECT_EQ(second.home_outcome, c.home_code);
    EXPECT_EQ(second.away_outcome, c.away_code);
  }
  EXPECT_TRUE(test::take_message_boxes().empty());
}

// A two-leg round keeps two clubs of one ground from being at home on the same day: when the home
// clubs of two ties share a ground, or their away clubs do, the later tie is reversed; a home club
// sharing with the other tie's away club is at home on the other day already.
TEST_F(CupTest, TwoLegTiesOfClubsSharingAGroundAreNeverAtHomeTogether) {
  struct {
    const char* name;
    int sharing[2];  // two entries that play at one ground, or -1
    int later_home, later_away;
  } const cases[] = {
      {"no shared ground", {-1, -1}, 2, 3},
      {"the home clubs share", {0, 2}, 3, 2},
      {"the away clubs share", {1, 3}, 3, 2},
      {"a home club shares with the other tie's away club", {0, 3}, 2, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestCup cup({{130, 4, 4, 0, 2, 0, {SETTLED, SETTLED, SETTLED}}, {150, 2, 0, 0, 1}}, 4);
    ASSERT_EQ(cup.map_fixture_tree(), 1);
    CLUB* clubs[4];
    STADIUM* grounds[4];
    for (int e = 0; e < 4; ++e) {
      clubs[e] = cup.entries[e].club;
      grounds[e] = clubs[e]->stadium;
    }
    if (c.sharing[0] >= 0) clubs[c.sharing[1]]->stadium = clubs[c.sharing[0]]->stadium;
    for (int t = 0; t < 2; ++t) {
      cup_set_side(cup.ties[0][t], true, static_cast<int16_t>(2 * t));
      cup_set_side(cup.ties[0][t], false, static_cast<int16_t>(2 * t + 1));
      cup_set_feeder(cup.ties[0][t], true, -1, -1);
      cup_set_feeder(cup.ties[0][t], false, -1, -1);
    }
    cup.separate_shared_grounds(0);
    const auto sides = [&cup](int t) {
      const CUP_TIE& tie = cup.ties[0][t];
      return std::pair(int{tie.home}, int{tie.away});  // copies: the packed fields are not aligned
    };
    EXPECT_EQ(sides(0), std::pair(0, 1));
    EXPECT_EQ(sides(1), std::pair(c.later_home, c.later_away));
    for (int e = 0; e < 4; ++e) clubs[e]->stadium = grounds[e];
  }
}

TEST_F(CupTest, SingleMatchesAreDecidedByTheirRules) {
  struct {
    const char* name;
    FIXTURE match;
    int result;
    uint8_t home_code, away_code;
  } const cases[] = {
      {"full time", played(SETTLED, 2, 1), CUP_HOME_WINS, 0, 0},
      {"extra time", played(SETTLED, 1, 1, 1, 2), CUP_AWAY_WINS, 0, FIXTURE_OUTCOME_EXTRA_TIME},
      {"penalties", played(SETTLED, 1, 1, 1, 1, 5, 4), CUP_HOME_WINS, FIXTURE_OUTCOME_PENALTIES, 0},
      {"the 35-yard shoot-out", played(FIXTURE_RULE_LONG_SHOOT_OUT, 0, 0, -1, -1, 2, 3), CUP_AWAY_WINS, 0,
       FIXTURE_OUTCOME_SHOOT_OUT},
      {"home side the higher seed", played(CUP_RULE_HIGHER_SEED, 0, 0), CUP_HOME_WINS, CUP_OUTCOME_HIGHER_SEED, 0},
      {"level: a replay", played(0, 1, 1), CUP_UNDECIDED, 0, 0},
  };
  TestCup cup(sixty_four(false), 64);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FIXTURE f = c.match;
    EXPECT_EQ(cup.fixture_winner(&f), c.result);
    EXPECT_EQ(f.home_outcome, c.home_code);
    EXPECT_EQ(f.away_outcome, c.away_code);
  }
  EXPECT_EQ(cup.fixture_winner(nullptr), -1);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

// ---- Replays, prizes, importance ----

// Four clubs: semi-finals that may be replayed twice, the final.
std::vector<ROW> four_with_replays() {
  return {{130, 4, 4, 0, 1, 2, {0, 0, 0}, 1, 7, 0, 1, 8, 0}, {150, 2, 0, 0, 1, 0, {SETTLED, SETTLED, SETTLED}, 1, 9, 0, 3, 10, 0}};
}

// The fixtures of the cup in the calendar on the date.
std::vector<FIXTURE> fixtures_on(FIX_MAN& calendar, const DATE& date) {
  std::vector<FIXTURE> out;
  for (int slot = 0; slot < 3; ++slot) {
    BYTE_LIST list;
    calendar.list_fixtures(date.year, date.day, slot, test::ENGLISH_CUP, FIX_ANY, FIX_ANY_STAGE, &list);
    for (BYTE_LIST_NODE* node = list.head; node; node = node->next) out.push_back(*reinterpret_cast<FIXTURE*>(node->data));
  }
  return out;
}

TEST_F(CupTest, ADrawnMatchIsReplayedAtTheOtherGroundAndAThirdDrawGoesToTheHigherSeed) {
  FIX_MAN calendar(2001, nullptr, true);
  fixture_calendar = &calendar;
  TestCup cup(four_with_replays(), 4);
  ASSERT_EQ(cup.map_fixture_tree(), 1);
  current_date = DATE::from_day_month_year(1, 7, 2001);
  cup.arrange_round(0);
  const DATE match_day = cup.match_date(0);
  std::vector<FIXTURE> first = fixtures_on(calendar, match_day);
  ASSERT_EQ(first.size(), 2u);
  FIXTURE f = first[0];
  const int t = cup.find_tie(&f);
  ASSERT_GE(t, 0);
  CUP_TIE& tie = cup.ties[0][t];
  cup.entries[tie.home].seed = 1;  // the tie's away side is the higher seed
  struct {
    int16_t code;
    int days_after;
  } const replays[] = {{131, 14}, {132, 0}};
  current_date = match_day;
  for (const auto& expected : replays) {
    SCOPED_TRACE(expected.code);
    FIXTURE drawn = *calendar.find_fixture(f);
    drawn.home_goals = drawn.away_goals = 1;
    ASSERT_EQ(cup.process_fixture(&drawn, nullptr), 1);
    calendar.remove_fixture(f);
    // The replay: home and away exchanged, at the other club's ground, code + 1 then + 2.
    FIXTURE replay;
    bool found = false;
    for (DATE d = fixture_date(drawn); !found && d < fixture_date(drawn).add_days(30); d = d.add_days(1))
      for (const FIXTURE& g : fixtures_on(calendar, d))
        if (g.round_code == expected.code) replay = g, found = true;
    ASSERT_TRUE(found);
    EXPECT_EQ(replay.home_id, drawn.away_id);
    EXPECT_EQ(replay.stadium, drawn.away->stadium);
    EXPECT_FALSE(fixture_date(replay) < fixture_date(drawn).add_days(static_cast<int16_t>(expected.days_after)));
    f = replay;
    current_date = fixture_date(replay);
  }
  // The second replay is drawn too, with no rule to settle it: no fourth match, the higher seed.
  FIXTURE third = *calendar.find_fixture(f);
  third.home_goals = third.away_goals = 0;
  ASSERT_EQ(cup.process_fixture(&third, nullptr), 1);
  const int16_t higher = cup.entries[tie.home].seed < cup.entries[tie.away].seed ? tie.home : tie.away;
  EXPECT_EQ(cup.entries[higher].fate, CUP_FATE_IN);
  EXPECT_EQ(cup.entries[higher == tie.home ? tie.away : tie.home].fate, CUP_FATE_OUT);
  EXPECT_EQ(third.home_id == cup.entries[higher].club->id ? third.home_outcome : third.away_outcome,
            CUP_OUTCOME_HIGHER_SEED);
}

std::map<int32_t, int32_t> income;

TEST_F(CupTest, PrizesOfMinusOneShareThePoolAQuarterToTheLoser) {
  league_services.add_competition_income = [](CLUB* club, int32_t amount) { income[club->id] += amount; };
  income.clear();
  TestCup cup(sixty_four(false), 64);
  cup.prize_pool = 1000000;
  cup.rounds[2].winner_prize = cup.rounds[2].loser_prize = -1;  // 6 - 2 = 4 rounds from the end, 8 ties
  cup.pay_tie_prizes(0, 1, 2, nullptr);
  EXPECT_EQ(income[cup.entries[0].club->id], 23437);
  EXPECT_EQ(income[cup.entries[1].club->id], 7812);
  EXPECT_EQ(cup.prize_pool, 1000000 - 23437 - 7812);
  // Fixed prizes are paid as they are.
  cup.rounds[3].winner_prize = 500;
  cup.rounds[3].loser_prize = 100;
  cup.pay_tie_prizes(2, 3, 3, nullptr);
  EXPECT_EQ(income[cup.entries[2].club->id], 500);
  EXPECT_EQ(income[cup.entries[3].club->id], 100);
}

TEST_F(CupTest, ImportanceRisesTowardsTheFinal) {
  TestCup cup(sixty_four(false), 64);
  FIXTURE f;
  const int expected[] = {14, 15, 16, 17, 18, 19};
  for (int16_t r = 0; r < 6; ++r) {
    f.round_index = r;
    EXPECT_EQ(cup.fixture_importance(&f, 0, nullptr), expected[r]);
  }
  cup.importance = 3;
  f.round_index = 0;
  EXPECT_EQ(cup.fixture_importance(&f, 0, nullptr), 1) << "never below 1";
  // A second leg: the goals the side needs.
  f.home_aggregate = 0;
  f.away_aggregate = 2;
  uint8_t needed = 0;
  cup.fixture_importance(&f, 0, &needed);
  EXPECT_EQ(needed, 3);
  cup.fixture_importance(&f, 1, &needed);
  EXPECT_EQ(needed, 255);
}

}  // namespace
