// The commentary around a shot: the closing-down words without pressers, the weak shot of a player
// on two goals, the favourite scorer's remark after a plain goal in a watched match, the marker
// test, a free team-mate who is the shooter himself, the level-score remarks, the milestones,
// and the engine queries the rules ask.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "code/comp/fixture.h"
#include "code/database/database_load.h"
#include "code/database/named_indexes.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match/match_named_people.h"
#include "code/match/match_services.h"
#include "code/match/match_shot.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "tests/code/match/event_fixture.h"
#include "tests/code/match/pitch_sides.h"
#include "tests/support/world_fixture.h"
#include "tools/world/match_fixture.h"

namespace {

// An event as raised, copied out of the packed record.
struct SEEN {
  int id, player, side, second_player, second_side;
  int32_t value;
};
SEEN seen(const MATCH_EVENT& ev) {
  return {ev.id, ev.player, ev.side, ev.second_player, ev.second_side, ev.value};
}

constexpr int HOME = 0;
constexpr int AWAY = 1;
constexpr int STRIKER = 9;

class MatchShotCommentaryTest : public ::testing::Test, protected test::PitchSides {
 protected:
  MatchShotCommentaryTest() {
    utils_seed_random(23);
    message_box_log().clear();
    line_up();
    handler_ = std::make_unique<MATCH_EVENT_HANDLER>(0);
    engine_->handler = handler_.get();
    shot_.shooter = &player(HOME, STRIKER);
    shot_.keeper = &player(AWAY, 0);
    shot_.mode = SHOT_OPEN_PLAY;
    shot_.kind = 22;
  }

  // The ids raised by `tries` runs of the rule (events forgotten between runs), with how often.
  std::multiset<int> run(int rule, int tries = 1) {
    std::multiset<int> ids;
    for (int n = 0; n < tries; ++n) {
      handler_->list_count = 0;
      std::memset(engine_->event_raised, 0, sizeof engine_->event_raised);
      match_shot_commentary(shot_, rule);
      for (int i = 0; i < handler_->list_count; ++i) ids.insert(seen(handler_->list[i]).id);
    }
    return ids;
  }
  // The first event of the id raised by the latest run.
  std::optional<SEEN> find(int id) const {
    for (int i = 0; i < handler_->list_count; ++i)
      if (seen(handler_->list[i]).id == id) return seen(handler_->list[i]);
    return std::nullopt;
  }
  // The player man-marks the opponent (his slot's marking and slot player).
  void marks(MATCH_PLAYER& marker, const MATCH_PLAYER& target) {
    FORMATION& f = engine_->formations[marker.side];
    f.set_marking(marker.formation_slot, MARKING_MAN);
    f.slot_players[marker.formation_slot] = target.staff->id;
  }

  test::ScopedEvents events_{test::events_file(test::all_events_recorded())};
  std::unique_ptr<MATCH_EVENT_HANDLER> handler_;
  MATCH_SHOT shot_;
};

// With no pressers a shooter who was under pressure still hears of it three times in four.
TEST_F(MatchShotCommentaryTest, ClosingDownSpeaksThreeTimesInFourWithoutPressers) {
  shot_.move_saved = -200;
  shot_.pressers = 0;
  const std::multiset<int> ids = run(SHOT_HELD, 400);
  EXPECT_EQ(ids.count(8157) + ids.count(8532) + ids.count(8533), 0u);
  EXPECT_GT(ids.count(8498), 260u);
  EXPECT_LT(ids.count(8498), 340u);
  shot_.move_saved = -100;
  EXPECT_EQ(run(SHOT_HELD, 50).count(8498), 0u);
}

// A weak shot with a strong strike by a player on two goals: 8159 (value 2) from minute 51 on,
// 8158 with his goals before.
TEST_F(MatchShotCommentaryTest, AWeakShotOfATwoGoalPlayerAfterMinuteFiftyOne) {
  struct Case {
    int minute;
    int goals;
    int16_t strength;
    int id;
    int value;
  };
  const Case cases[] = {{51, 2, 351, 8159, 2}, {50, 2, 351, 8158, 2}, {70, 1, 400, 8158, 1}, {70, 2, 300, 8158, 2}};
  MATCH_PLAYER& p = player(HOME, STRIKER);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minute);
    engine_->clock = static_cast<int16_t>(c.minute * TICKS_PER_MINUTE);
    p.goals = static_cast<uint8_t>(c.goals);
    p.shot_strength = c.strength;
    run(SHOT_WEAK);
    std::optional<SEEN> e = find(c.id);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->value, c.value);
    EXPECT_FALSE(find(c.id == 8159 ? 8158 : 8159).has_value());
  }
}

// The favourite scorer's remark comes only after the plain goal event, in a watched match.
TEST_F(MatchShotCommentaryTest, TheFavouriteScorerIsCheeredOnlyAfterAPlainGoalInAWatchedMatch) {
  world_.set_names(*player(HOME, STRIKER).staff, "Tam", FAVOURITE_SCORER_SURNAME, "");
  struct Case {
    const char* name;
    bool viewed;
    int32_t build_up;
    bool cheered;
  };
  const Case cases[] = {
      {"plain goal, watched", true, 0, true},
      {"plain goal, nobody watching", false, 0, false},
      {"a goal after a long build-up", true, 2000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine_->viewed = c.viewed;
    engine_->build_up_value = c.build_up;
    const std::multiset<int> ids = run(SHOT_GOAL, 60);
    EXPECT_EQ(ids.count(8140) > 0, c.build_up == 0);
    EXPECT_EQ(ids.count(8556) > 0, c.cheered);
    if (c.cheered) {
      EXPECT_GT(ids.count(8556), 25u);
      EXPECT_LT(ids.count(8556), 55u);
    }
  }
  world_.set_names(*player(HOME, STRIKER).staff, "Tam", "Other", "");
  engine_->viewed = 1;
  engine_->build_up_value = 0;
  EXPECT_EQ(run(SHOT_GOAL, 30).count(8556), 0u);
}

// How a goal came about, the first case that applies: under pressure, after a long spell of
// pressure (by the build-up), deflected under pressure, a fine move, a long build-up, deflected,
// or the plain goal.
TEST_F(MatchShotCommentaryTest, TheGoalIsDescribedByTheFirstCaseThatApplies) {
  MATCH_PLAYER& deflector = player(AWAY, 4);
  struct Case {
    const char* name;
    bool pressure, deflected;
    int32_t build_up, aux;
    std::vector<int> ids;  // the goal's words, the deflector's second
  };
  const Case cases[] = {
      {"under pressure", true, false, 0, 0, {8218}},
      {"a long spell, a long build-up", false, false, 1700, 1500, {8211}},
      {"a long spell, some build-up", false, false, 1100, 1500, {8213}},
      {"a long spell", false, false, 0, 1500, {8219}},
      {"deflected under pressure", true, true, 0, 0, {8220, 8141}},
      {"a fine move", false, false, 1100, 1000, {8214}},
      {"some pressure", false, false, 0, 1000, {8216}},
      {"a long build-up", false, false, 1700, 0, {8217}},
      {"deflected", false, true, 0, 0, {8141}},
      {"plain", false, false, 0, 0, {8140}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shot_.pressure = c.pressure;
    shot_.deflection = c.deflected ? SHOT_DEFLECTED : SHOT_CLEAR;
    engine_->deflector = c.deflected ? &deflector : nullptr;
    engine_->build_up_value = c.build_up;
    engine_->build_up_aux = c.aux;
    run(SHOT_GOAL);
    ASSERT_GE(handler_->list_count, static_cast<int>(c.ids.size()));
    for (size_t i = 0; i < c.ids.size(); ++i) EXPECT_EQ(seen(handler_->list[i]).id, c.ids[i]) << i;
    const std::optional<SEEN> named = find(8141);
    if (named) {
      EXPECT_EQ(named->player, deflector.squad_index);
      EXPECT_EQ(named->side, AWAY);
    }
  }
}

// The marker test names the marker only when he is the presser it is compared with; with markers
// it takes the place of the closing-down remark after a long build-up.
TEST_F(MatchShotCommentaryTest, TheMarkerTestNeedsTheMarkerToBeThePresser) {
  MATCH_PLAYER& p = player(HOME, STRIKER);
  MATCH_PLAYER& marker = player(AWAY, 3);
  MATCH_PLAYER& other = player(AWAY, 4);
  marks(marker, p);
  ASSERT_EQ(engine_->count_markers(p), 1);
  ASSERT_EQ(engine_->first_marker(p), &marker);
  p.performance = 6000;
  p.motivation = 0;
  marker.performance = 7000;
  engine_->clock = 90 * TICKS_PER_MINUTE;
  engine_->build_up_value = 2000;
  shot_.minute = 90;
  shot_.move_saved = -200;
  shot_.pressers = 1;
  for (MATCH_PLAYER* presser : {&marker, &other}) {
    SCOPED_TRACE(presser == &marker ? "the marker presses" : "another presses");
    shot_.presser_list[0] = presser;
    const std::multiset<int> ids = run(SHOT_WEAK, 40);
    EXPECT_EQ(ids.count(8646) > 0, presser == &marker);
    EXPECT_EQ(ids.count(8532), 0u);
    EXPECT_EQ(ids.count(8223), 40u);
  }
  // Without markers the presser is named instead.
  engine_->formations[AWAY].set_marking(marker.formation_slot, MARKING_ZONAL);
  ASSERT_EQ(engine_->count_markers(p), 0);
  EXPECT_GT(run(SHOT_WEAK, 40).count(8532), 0u);
}

// After a plain goal a marked scorer who got away with no presser near him: 8642 with one marker,
// 8643 (the first marker) with two or more; nothing when he was challenged, pressed, or too early.
TEST_F(MatchShotCommentaryTest, AMarkedScorerGotAwayFromHisMarkers) {
  MATCH_PLAYER& p = player(HOME, STRIKER);
  MATCH_PLAYER& first = player(AWAY, 2);
  MATCH_PLAYER& second = player(AWAY, 3);
  p.performance = 7000;
  first.performance = second.performance = 6000;
  first.current_action = second.current_action = 0;
  struct Case {
    const char* name;
    int markers;
    int pressers;
    bool challenged;
    int minute;
    int id;  // 0 none
  };
  const Case cases[] = {
      {"one marker", 1, 0, false, 30, 8642},   {"two markers", 2, 0, false, 30, 8643},
      {"challenged", 2, 0, true, 30, 0},       {"pressed", 1, 1, false, 30, 0},
      {"minute fifteen", 1, 0, false, 15, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    marks(first, p);
    if (c.markers == 2) {
      marks(second, p);
    } else {
      engine_->formations[AWAY].set_marking(second.formation_slot, MARKING_ZONAL);
    }
    ASSERT_EQ(engine_->count_markers(p), c.markers);
    shot_.pressers = c.pressers;
    shot_.challenger = c.challenged ? &second : nullptr;
    engine_->clock = static_cast<int16_t>(c.minute * TICKS_PER_MINUTE);
    run(SHOT_GOAL);
    ASSERT_TRUE(find(8140).has_value());
    for (int id : {8642, 8643}) {
      std::optional<SEEN> e = find(id);
      ASSERT_EQ(e.has_value(), id == c.id) << id;
      if (!e) continue;
      EXPECT_EQ(e->player, STRIKER);
      EXPECT_EQ(e->second_player, first.squad_index);
      EXPECT_EQ(e->second_side, AWAY);
    }
  }
}

// free_team_mate may find the shooter himself: 8669 then names him twice. A team-mate before him
// in squad order who is free in the final third is found first; without one the shooter who
// works for the team hears 8222.
TEST_F(MatchShotCommentaryTest, AFreeTeamMateMayBeTheShooterHimself) {
  MATCH_PLAYER& p = player(HOME, STRIKER);
  MATCH_PLAYER& mate = player(HOME, 7);
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < 11; ++i) engine_->zone_leave(player(side, i));
  for (int i = 0; i < 11; ++i) engine_->zone_enter(player(HOME, i), 0, 0);
  for (int i = 0; i < 11; ++i) engine_->zone_enter(player(AWAY, i), 8, 11);
  engine_->zone_leave(p);
  engine_->zone_enter(p, 4, 10);
  EXPECT_EQ(engine_->free_team_mate(p), &p);
  p.player->teamwork = 5;
  p.staff->professionalism = 1;
  shot_.pressure = true;
  run(SHOT_WEAK);
  std::optional<SEEN> e = find(8669);
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(e->player, STRIKER);
  EXPECT_EQ(e->second_player, STRIKER);

  engine_->zone_leave(mate);
  engine_->zone_enter(mate, 2, 9);
  EXPECT_EQ(engine_->free_team_mate(p), &mate);
  mate.staff->professionalism = 1;
  run(SHOT_WEAK);
  e = find(8669);
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(e->second_player, mate.squad_index);

  p.player->teamwork = 15;
  const std::multiset<int> ids = run(SHOT_WEAK, 30);
  EXPECT_EQ(ids.count(8669), 0u);
  EXPECT_EQ(ids.count(8222), 30u);
}

// What a goal means for the score: the events and who loses temper, with the golden goal and the
// second leg of a tie that has an aggregate.
TEST_F(MatchShotCommentaryTest, TheScoreRemarks) {
  struct Case {
    const char* name;
    int own, opp, minute;
    bool aggregate, away, over;
    int id;        // 0 none
    float factor;  // the other side's temper factor, 1 none
  };
  const Case cases[] = {
      {"two up at seventy", 2, 0, 70, false, false, false, 8144, 1.55f},
      {"one up at eighty", 2, 1, 80, false, false, false, 8145, 1.45f},
      {"level at seventy", 1, 1, 70, false, false, false, 8150, 1.35f},
      {"level late", 1, 1, 86, false, false, false, 8152, 1.45f},
      {"level at seventy in a tie with an aggregate", 1, 1, 70, true, false, false, 0, 1.0f},
      {"one behind late", 1, 2, 86, false, false, false, 8155, 1.0f},
      {"an away goal early", 1, 1, 30, false, true, false, 8156, 1.45f},
      {"a golden goal", 1, 0, 100, false, false, true, 8146, 1.0f},
      {"level at sixty-nine", 1, 1, 69, false, false, false, 0, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shot_.own = c.own;
    shot_.opp = c.opp;
    shot_.has_aggregate = c.aggregate;
    shot_.away_flag = c.away;
    engine_->match_over_now = c.over;
    engine_->period_end = c.minute > 90 ? EXTRA_SECOND_HALF_END : SECOND_HALF_END;
    engine_->clock = static_cast<int16_t>(c.minute * TICKS_PER_MINUTE);
    for (int side : {HOME, AWAY})
      for (MATCH_PLAYER& o : engine_->players[side]) o.temper = 60.0f;
    const std::multiset<int> ids = run(SHOT_SCORE);
    if (c.id) {
      EXPECT_EQ(ids, std::multiset<int>{c.id});
    } else {
      EXPECT_TRUE(ids.empty());
    }
    const float other = player(AWAY, 2).temper;
    const float own = player(HOME, 2).temper;
    EXPECT_FLOAT_EQ(other, 60.0f * c.factor);
    EXPECT_FLOAT_EQ(own, 60.0f);
  }
  // A level score with fewer men on the pitch names how many are left.
  player(HOME, 5).formation_slot = -1;
  shot_.own = shot_.opp = 1;
  shot_.has_aggregate = shot_.away_flag = false;
  engine_->match_over_now = 0;
  engine_->clock = 75 * TICKS_PER_MINUTE;
  run(SHOT_SCORE);
  std::optional<SEEN> e = find(8151);
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(e->value, 10);
}

TEST_F(MatchShotCommentaryTest, MilestonesCountTheGoalJustScored) {
  struct Case {
    const char* name;
    int16_t club, international, counter, career, season;
    int id;
    int value;
  };
  const Case cases[] = {
      {"first for the club", 1, -1000, 5, 5, 1, 8207, 1},
      {"tenth for his country", 40, 10, 40, 40, 3, 8203, 10},
      {"fiftieth for the club", 50, -1000, 50, 60, 3, 8202, 50},
      {"hundredth in all", 37, -1000, 100, 120, 3, 8204, 100},
      {"fifth of the season", 37, -1000, 37, 37, 5, 8206, 5},
      {"nothing special", 37, -1000, 37, 37, 3, 0, 0},
      {"figures not kept", -1000, -1000, -1000, -1000, -1000, 0, 0},
  };
  MATCH_PLAYER& p = player(HOME, STRIKER);
  p.goals = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.club_goals = c.club;
    p.international_goals = c.international;
    p.career_counter = c.counter;
    p.career_goals = c.career;
    p.season_goals = c.season;
    run(SHOT_MILESTONE);
    if (c.id) {
      std::optional<SEEN> e = find(c.id);
      ASSERT_TRUE(e.has_value());
      EXPECT_EQ(e->value, c.value);
    }
    for (int id : {8202, 8203, 8204, 8205, 8206, 8207, 8208, 8210}) {
      if (id != c.id) {
        EXPECT_FALSE(find(id).has_value()) << id;
      }
    }
  }
}

TEST_F(MatchShotCommentaryTest, ASideTrailsBehindOrLevelInASecondLegWithoutAwayGoals) {
  struct Case {
    int own, opp;
    uint8_t home_aggregate, away_aggregate;
    uint16_t rules;
    bool trailing;
  };
  const Case cases[] = {
      {0, 1, FIXTURE_NOT_PLAYED, FIXTURE_NOT_PLAYED, 0, true},
      {1, 1, FIXTURE_NOT_PLAYED, FIXTURE_NOT_PLAYED, 0, false},
      {1, 1, 0, 0, FIXTURE_RULE_NO_AWAY_GOALS, true},
      {2, 0, 0, 3, FIXTURE_RULE_NO_AWAY_GOALS, true},
  };
  for (const Case& c : cases) {
    engine_->team_stats[HOME].goals = static_cast<uint8_t>(c.own);
    engine_->team_stats[AWAY].goals = static_cast<uint8_t>(c.opp);
    fixture_.home_aggregate = c.home_aggregate;
    fixture_.away_aggregate = c.away_aggregate;
    fixture_.rules = c.rules;
    EXPECT_EQ(engine_->side_trailing(HOME), c.trailing) << c.own << "-" << c.opp;
  }
}

// The commentary's events by whom they name: a player alone, a player with an opponent, a player
// with a team-mate (or himself), or a side.
const std::set<int> NAMES_PLAYER = {8140, 8141, 8157, 8158, 8159, 8211, 8213, 8214, 8216, 8217, 8218,
                                    8219, 8220, 8222, 8223, 8498, 8556, 8602, 8606, 8607, 8608, 8609,
                                    8610, 8624, 8625, 8626, 8627, 8628, 8629, 8631, 8638, 8647, 8648,
                                    8649, 8650, 8659, 8660};
const std::set<int> NAMES_OPPONENT = {8532, 8642, 8643, 8644, 8645, 8646};
const std::set<int> NAMES_TEAM_MATE = {8533, 8663, 8669};
const std::set<int> NAMES_SIDE = {8144, 8145, 8146, 8150, 8151, 8152, 8153, 8154, 8155, 8156, 8470, 8471,
                                  8611, 8612, 8613, 8614, 8615, 8616, 8617, 8618, 8619, 8620, 8621, 8622, 8623};

std::map<int, test::EVENT_FLAGS> commentary_recorded() {
  std::map<int, test::EVENT_FLAGS> flags;
  for (const std::set<int>* ids : {&NAMES_PLAYER, &NAMES_OPPONENT, &NAMES_TEAM_MATE, &NAMES_SIDE})
    for (int id : *ids) flags[id].record_count = 1;
  return flags;
}

class ShotCommentaryMatchTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(database_load_from_folder(test::small_world_folder().c_str()));
    ASSERT_TRUE(world::prepare_match_world());
    test::load_events(test::events_file(commentary_recorded()));
  }
  static void TearDownTestSuite() {
    MATCH_EVENT_HANDLER::free_config();
    world::match_world_free();
    database_free();
    named_indexes_reset();
  }
  ShotCommentaryMatchTest() : clubs_(world::league_clubs()) { message_box_log().clear(); }
  ~ShotCommentaryMatchTest() override {
    match_services_reset();
    message_box_log().clear();
  }

  std::vector<CLUB*> clubs_;
};

bool names_a_player(const KZ3_MATCH_ENGINE& e, int side, int index) {
  return (side == HOME || side == AWAY) && index >= 0 && index < MATCH_SQUAD && e.players[side][index].staff;
}

// What is wrong with a commentary event of a played match; "" when it names whom it should.
std::string event_fault(const KZ3_MATCH_ENGINE& e, const SEEN& ev) {
  if (NAMES_SIDE.count(ev.id)) return ev.side == HOME || ev.side == AWAY ? "" : "no side";
  if (!names_a_player(e, ev.side, ev.player)) return "no player";
  if (NAMES_PLAYER.count(ev.id)) return "";
  if (!names_a_player(e, ev.second_side, ev.second_player)) return "no second player";
  const bool opponents = ev.second_side != ev.side;
  return opponents == (NAMES_OPPONENT.count(ev.id) > 0) ? "" : "the second player is on the wrong side";
}

// Seeded full matches, half of them watched: the shots bring their commentary, and every event of
// it names players of the match (an opponent where a defender is meant) or a side.
TEST_F(ShotCommentaryMatchTest, FullMatchesRaiseShotCommentaryNamingTheirOwnPlayers) {
  ASSERT_GE(clubs_.size(), 2u);
  std::map<int, int> raised;
  for (int n = 0; n < 40; ++n) {
    SCOPED_TRACE(n);
    size_t home = static_cast<size_t>(n) % clubs_.size();
    size_t away = (home + 1 + static_cast<size_t>(n / 3) % (clubs_.size() - 1)) % clubs_.size();
    FIXTURE f = world::league_fixture(clubs_[home], clubs_[away]);
    utils_seed_random(7000 + n);
    auto e = std::make_unique<KZ3_MATCH_ENGINE>();
    e->setup(&f, MATCH_MODE_FULL, nullptr, 0);
    e->viewed = static_cast<uint8_t>(n % 2);
    for (int calls = 0; calls < 5000 && e->play(-1) != PLAY_OVER; ++calls) {
    }
    for (int i = 0; i < e->handler->list_count; ++i) {
      const SEEN ev = seen(e->handler->list[i]);
      ++raised[ev.id];
      EXPECT_EQ(event_fault(*e, ev), "") << "event " << ev.id;
    }
  }
  for (int id : {8140, 8223, 8498}) EXPECT_GT(raised[id], 0) << id;
  EXPECT_GE(raised.size(), 10u);
  EXPECT_TRUE(message_box_log().empty());
}

}  // namespace
