// The team remarks after a goal: each id's gate of score, minute and competition, its press
// stories, the form of the bench (only squad places that hold a person) and the league runs it
// carries, the draws that make a remark likelier the further a side is behind, and once a match.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "code/comp/fixture.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/match/match_eng.h"
#include "code/match/match_services.h"
#include "framework/date.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/match/pitch_sides.h"

namespace {

constexpr int HOME = 0;
constexpr int AWAY = 1;
constexpr int TRIES = 300;

// What the press and the league say about the home club in a case.
struct WORLD_SAYS {
  std::set<int> stories;  // codes of stories since the date asked
  bool matters = true;
  bool has_runs = true;
  int32_t runs[COMP_CLUB_RUNS] = {4, 4, 13, 13};
};
WORLD_SAYS says;

class MatchTeamSpecialTest : public ::testing::Test, protected test::PitchSides {
 protected:
  MatchTeamSpecialTest() {
    utils_seed_random(17);
    says = WORLD_SAYS{};
    fixture_.comp = &db_club_comps[0];
    fixture_.comp_id = 0;
    world_.club(0).division = &db_club_comps[0];
    world_.club(0).continental_comp = -1;
    current_date = DATE::from_day_month_year(1, 10, 2001);
    match_services.find_story = [](const STAFF* person, const CLUB* club, int news_type, int code, const DATE* since) {
      return !person && club == &db_clubs[0] && news_type == -1 && since && says.stories.count(code) > 0;
    };
    match_services.comp_fixture_matters = [](int32_t, const CLUB*) { return says.matters; };
    match_services.comp_club_runs = [](int32_t, const CLUB*, int32_t runs[COMP_CLUB_RUNS]) {
      std::memcpy(runs, says.runs, sizeof says.runs);
      return says.has_runs;
    };
  }

  // The home side `lead` goals up (negative: behind) at the minute.
  void score(int lead, int minute) {
    engine_->team_stats[HOME].goals = static_cast<uint8_t>(lead > 0 ? lead : 0);
    engine_->team_stats[AWAY].goals = static_cast<uint8_t>(lead < 0 ? -lead : 0);
    engine_->clock = static_cast<int16_t>(minute * TICKS_PER_MINUTE);
  }
  // A substitute of the home side with the performance (squad place 12 onwards).
  void bench(int performance) {
    MATCH_PLAYER& p = put(world_.make_player(world_.person(12 + bench_count_)), HOME, SLOT_BENCH, 12 + bench_count_);
    p.performance = static_cast<int16_t>(performance);
    ++bench_count_;
  }
  // How many of TRIES asks accept the id for the home side.
  int accepted(int id) {
    int n = 0;
    for (int i = 0; i < TRIES; ++i) n += engine_->team_special_allowed(HOME, static_cast<int16_t>(id), nullptr);
    return n;
  }

  int bench_count_ = 0;
};

enum CHANCE { NEVER, SOMETIMES, ALWAYS };

CHANCE chance_of(int n) { return n == 0 ? NEVER : n == TRIES ? ALWAYS : SOMETIMES; }

TEST_F(MatchTeamSpecialTest, EachRemarkNeedsItsScoreMinuteStoriesBenchAndRuns) {
  struct Case {
    const char* name;
    int id;
    int lead, minute;
    std::set<int> stories;
    int bench;  // the substitute's performance; 0 no substitute named
    bool holder;
    CHANCE expected;
  };
  const Case cases[] = {
      {"praised, strong bench", 8611, 3, 20, {97}, 8100, false, ALWAYS},
      {"praised, bench not strong enough: the weaker stories are not asked", 8611, 3, 20, {97, 98}, 7900, false, NEVER},
      {"the second praise, its own bar", 8611, 3, 20, {98}, 7900, false, ALWAYS},
      {"praised but behind", 8611, -1, 20, {97}, 8100, false, NEVER},
      {"praised, no substitute named", 8611, 3, 20, {97}, 0, false, NEVER},
      {"holders' story", 8612, 3, 20, {92}, 7600, true, ALWAYS},
      {"holders' story, not the holders' competition", 8612, 3, 20, {92}, 7600, false, NEVER},
      {"criticised and behind", 8614, -3, 40, {63}, 6000, false, ALWAYS},
      {"criticised and behind, no substitute named", 8614, -3, 40, {63}, 0, false, ALWAYS},
      {"criticised and behind, good bench", 8614, -3, 40, {63}, 7000, false, NEVER},
      {"criticised and behind, too early", 8614, -3, 30, {63}, 6000, false, NEVER},
      {"one of four stories", 8615, -3, 40, {65}, 0, false, ALWAYS},
      {"good form and a bench for it", 8618, 3, 40, {96}, 7100, false, ALWAYS},
      {"good form, no substitute named", 8618, 3, 40, {96}, 0, false, NEVER},
      {"winning run, well ahead", 8619, 3, 40, {}, 0, false, ALWAYS},
      {"losing run, well behind", 8620, -3, 40, {}, 0, false, ALWAYS},
      {"losing run, level", 8620, 0, 40, {}, 0, false, NEVER},
      {"a late goal behind by one", 8623, -1, 81, {}, 0, false, ALWAYS},
      {"not late enough", 8623, -1, 80, {}, 0, false, NEVER},
      {"an id without a test", 8625, -5, 1, {}, 0, false, ALWAYS},
      {"outside the events", 7999, 0, 40, {}, 0, false, NEVER},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 12; i < 12 + bench_count_; ++i) {
      player(HOME, i).formation_slot = SLOT_NOT_SET_UP;
      player(HOME, i).staff = nullptr;
    }
    bench_count_ = 0;
    if (c.bench) bench(c.bench);
    says.stories = c.stories;
    world_.club(0).continental_comp = c.holder ? 0 : -1;
    score(c.lead, c.minute);
    EXPECT_EQ(chance_of(accepted(c.id)), c.expected);
  }
}

// lead < random(-3) holds always three behind, two times in three two behind, one in three one
// behind, never level.
TEST_F(MatchTeamSpecialTest, TheFurtherBehindTheLikelierTheRemark) {
  says.stories = {63};
  const struct {
    int lead;
    int low, high;
  } cases[] = {{-3, TRIES, TRIES}, {-2, 170, 230}, {-1, 70, 130}, {0, 0, 0}, {2, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lead);
    score(c.lead, 40);
    const int n = accepted(8614);
    EXPECT_GE(n, c.low);
    EXPECT_LE(n, c.high);
  }
}

TEST_F(MatchTeamSpecialTest, RunsAreCarriedOnlyByTheRunRemarksAndEachRemarkComesOnce) {
  score(3, 40);
  int32_t value = -7;
  EXPECT_EQ(engine_->team_special_allowed(HOME, 8619, &value), 1);
  EXPECT_EQ(value, 13);
  says.has_runs = false;
  value = -7;
  EXPECT_EQ(engine_->team_special_allowed(HOME, 8619, &value), 0);
  EXPECT_EQ(value, -7);
  says.stories = {96};
  bench(7100);
  EXPECT_EQ(engine_->team_special_allowed(HOME, 8618, &value), 1);
  EXPECT_EQ(value, -7);
  engine_->event_raised[HOME][8618 - 8000] = 1;
  EXPECT_EQ(engine_->team_special_allowed(HOME, 8618, &value), 0);
  EXPECT_EQ(engine_->team_special_allowed(AWAY, 8625, &value), 1);
  fixture_.comp = nullptr;
  EXPECT_EQ(engine_->team_special_allowed(AWAY, 8625, &value), 0);
}

}  // namespace
