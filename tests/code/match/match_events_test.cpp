// The commentary handler on a fixture events file: pair rules, weather alternatives, minutes,
// the match's list, clearing, showing, follow-ups and the live view.
#include "code/match/match_events.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "code/comp/fixture.h"
#include "code/database/db_world_records.h"
#include "code/match/match_eng.h"
#include "code/match/match_services.h"
#include "framework/message_box.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/code/match/event_fixture.h"

namespace {

using test::EVENT_FLAGS;

// The fixture's flags: everything else is a plain event with record count 0.
std::map<int, EVENT_FLAGS> fixture_flags() {
  std::map<int, EVENT_FLAGS> flags;
  flags[8140] = {.priority = 2, .record_count = 1};
  flags[8185] = {.priority = 1};
  flags[8016] = {.priority = 1, .follow_on = 1};
  flags[8433] = {.priority = 2, .clear = 1};
  flags[8300] = {.record_count = 3};
  flags[8301] = {.record_count = 1};
  return flags;
}

struct EV {
  int id;
  int player = 0;
  int side = 0;
  int second = -1;
  int second_side = -1;
  int value = 0;
};

// A seed whose first draw below n is 0 (zero) or not.
int seed_where(int n, bool zero, int second_n = 0) {
  for (int seed = 1;; ++seed) {
    utils_seed_random(seed);
    bool first = (utils_random(n) == 0) == zero;
    bool second = second_n == 0 || utils_random(second_n) == 0;
    if (first && second) return seed;
  }
}

class EventHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    message_box_log().clear();
    match_services_reset();
  }
  void TearDown() override { match_services_reset(); }

  void add(MATCH_EVENT_HANDLER& h, const EV& e, KZ3_MATCH_ENGINE* engine = nullptr) {
    h.add_event(static_cast<int16_t>(e.id), engine ? engine : engine_.get(),
                static_cast<int8_t>(e.player), static_cast<int8_t>(e.side),
                static_cast<int8_t>(e.second), static_cast<int8_t>(e.second_side), e.value);
  }

  test::ScopedEvents events_{test::events_file(fixture_flags(), {{8050, "A|B|C"}})};
  std::unique_ptr<KZ3_MATCH_ENGINE> engine_ = std::make_unique<KZ3_MATCH_ENGINE>();
};

// One row per pair rule: the latest event, the new one and what the ring holds afterwards.
TEST_F(EventHandlerTest, PairRules) {
  struct Case {
    const char* rule;
    EV latest;
    EV fresh;
    int slot0;          // the latest slot afterwards
    int slot1;          // the next slot (0: nothing added)
    int slot0_player;   // -2 not checked
    int draw_n = 0;     // the rule draws below n ...
    bool draw_zero = false;  // ... and takes the branch of a zero draw
    int possession = 0;
    int ball_col = 4;
    int ball_row = 5;
  };
  const Case cases[] = {
      {"1", {8100, 0, 0}, {8047, 1, 1}, 8635, 0, 1, 0, false, 1},
      {"2", {8044}, {8082}, 8044, 8092, -2},
      {"3", {8061, 0, 0}, {8006, 1, 1}, 8061, 8605, -2},
      {"4", {8062}, {8080}, 8604, 8080, -2},
      {"5", {8000}, {8090}, 8603, 8090, -2},
      {"6", {8004, 3, 0}, {8003, 1, 0}, 8511, 0, 3},
      {"7 one time in three", {8041, 3, 0}, {8093, 1, 0}, 8600, 0, 1, 3, true},
      {"7 otherwise stop", {8041, 3, 0}, {8093, 1, 0}, 8041, 8093, -2, 3, false},
      {"8", {8230, 0, 0}, {8031, 1, 1}, 8230, 8568, -2, 0, false, 0, 4, 0},
      {"9", {8047, 2, 0}, {8006, 3, 1, -1, -1, 9}, 8567, 0, 2, 0, false, 0, 3, 1},
      {"10", {8465, 4, 0}, {8006, 4, 0}, 8512, 0, 4},
      {"11", {8049, 1, 0}, {8006, 1, 0}, 8006, 0, 1},
      {"12", {8510, 5, 0}, {8001, 1, 0}, 8510, 0, 5},
      {"13", {8001}, {8006}, 8006, 0, -2},
      {"14", {8467, 1, 0}, {8034, 1, 0}, 8467, 8531, -2},
      {"15", {8007, 1, 0}, {8004, 1, 0}, 8004, 0, 1},
      {"16", {8013, 1, 0}, {8010, 1, 0, 2, 1}, 8010, 0, 1, 2, false},
      {"17", {8003, 6, 0}, {8093, 1, 0}, 8003, 0, 6, 2, false},
      {"18", {8035, 1, 0}, {8006, 1, 0}, 8035, 0, 1},
      {"19", {8029, 2, 0}, {8047, 1, 1}, 8515, 0, 2},
      {"20", {8230, 1, 0, 2, 1}, {8006, 2, 1}, 8230, 0, 1},
      {"21", {8064, 1, 0, -1, -1, 4}, {8006, 2, 1}, 8518, 0, 1, 2, false},
      {"22", {8030, 1, 0}, {8006, 2, 0}, 8519, 0, 1, 5, false},
      {"23", {8520}, {8031}, 8521, 0, -2},
      {"24", {8230, 1, 0, 2, 1, 5}, {8240, 2, 1, 1, 0, 7}, 8526, 0, 1},
      {"25", {8527}, {8082}, 8527, 0, -2},
      {"26", {8050}, {8053}, 8529, 0, -2},
      {"5 before 27 (a lob is a shot)", {8000}, {8093}, 8603, 8093, -2},
      {"28", {8225}, {8035}, 8225, 8531, -2},
      {"29", {8021}, {8000}, 8021, 8530, -2},
      {"30", {8230, 1, 0}, {8048, 2, 0}, 8230, 8535, -2},
      {"T1", {8467, 1, 0}, {8320, 1, 0}, 8467, 8537, -2},
      {"T2", {8540}, {8048}, 8540, 8535, -2},
      {"T3", {8048, 1, 0}, {8054, 2, 1}, 8549, 0, 1},
      {"T4", {8528}, {8053}, 8529, 0, -2},
      {"T5", {8011}, {8014}, 8011, 8553, -2, 2, true},
      {"T6", {8558, 1, 0}, {8004, 1, 0, -1, -1, 3}, 8558, 0, 1},
      {"T7", {8496}, {8006}, 8496, 0, -2},
      {"T8", {8380}, {8007}, 8380, 0, -2},
      {"no rule", {8100}, {8101}, 8100, 8101, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    MATCH_EVENT_HANDLER h(0);
    engine_->possession_side = static_cast<uint8_t>(c.possession);
    engine_->ball_col = static_cast<int8_t>(c.ball_col);
    engine_->ball_row = static_cast<int8_t>(c.ball_row);
    add(h, c.latest);
    if (c.draw_n) utils_seed_random(seed_where(c.draw_n, c.draw_zero));
    add(h, c.fresh);
    EXPECT_EQ(h.ring[0].id, c.slot0);
    EXPECT_EQ(h.ring[1].id, c.slot1);
    EXPECT_EQ(h.write_position, c.slot1 ? 2 : 1);
    if (c.slot0_player != -2) {
      EXPECT_EQ(h.ring[0].player, c.slot0_player);
    }
  }
}

TEST_F(EventHandlerTest, PairRulesTakeOverParticipantsAsTheyName) {
  MATCH_EVENT_HANDLER h(0);
  engine_->ball_col = 3;
  engine_->ball_row = 1;
  add(h, {8047, 2, 0, -1, -1, 4});
  add(h, {8006, 3, 1, -1, -1, 9});
  const MATCH_EVENT& merged = h.ring[0];
  EXPECT_EQ(merged.id, 8567);
  EXPECT_EQ(merged.player, 2);
  EXPECT_EQ(merged.side, 0);
  EXPECT_EQ(merged.second_player, 3);
  EXPECT_EQ(merged.second_side, 1);
  EXPECT_EQ(int32_t{merged.value}, 9);
}

// Rules that turn the latest event into another in place (8000 into 8603, 8062 into 8604 with a
// drawn text) leave it a text the new event has, even where an edited file gives it fewer texts.
TEST_F(EventHandlerTest, AnEventTurnedInPlaceKeepsATextItHas) {
  // 8000 and 8062 get three texts each; 8603 and 8604 keep one.
  const std::string three = "a\nRRa\n>1,1000,\nGb\nRRb\n>1,1000,\nGc";
  test::ScopedEvents events(test::events_file(fixture_flags(), {{8000, three}, {8062, three}}));
  for (auto [latest, fresh, turned] : {std::tuple{8000, 8090, 8603}, std::tuple{8062, 8080, 8604}}) {
    SCOPED_TRACE(turned);
    for (int seed = 1; seed < 40; ++seed) {
      utils_seed_random(seed);
      MATCH_EVENT_HANDLER h(0);
      add(h, {latest});
      const int drawn = h.ring[0].variant;
      add(h, {fresh});
      ASSERT_EQ(h.ring[0].id, turned);
      ASSERT_EQ(match_event_type(turned)->variant_count, 1);
      EXPECT_EQ(h.ring[0].variant, 0) << "drawn " << drawn;
    }
  }
}

// An event's texts are drawn by the weights of the file read last: the fixture gives event 8000's
// first text rarity 1, so rarities 1, 2 and 4 weigh 40, 20 and 10, and 1, 4 and 1 weigh 40, 10 and 40.
TEST_F(EventHandlerTest, TextsAreDrawnByTheWeightsOfTheFileReadLast) {
  auto drawn = [&](const std::string& texts) {
    test::ScopedEvents events(test::events_file(fixture_flags(), {{8000, texts}}));
    std::array<int, 3> counts{};
    for (int seed = 1; seed <= 350; ++seed) {
      utils_seed_random(seed);
      MATCH_EVENT_HANDLER h(0);
      add(h, {8000});
      ++counts.at(static_cast<size_t>(h.ring[0].variant));
    }
    return counts;
  };
  const std::array<int, 3> falling = drawn("a\nRa\n>2,1000,\nGb\nRb\n>4,1000,\nGc");
  EXPECT_GT(falling[0], falling[1]);
  EXPECT_GT(falling[1], falling[2]);
  EXPECT_GT(falling[2], 0);
  const std::array<int, 3> dipping = drawn("a\nRa\n>4,1000,\nGb\nRb\n>1,1000,\nGc");
  EXPECT_LT(2 * dipping[1], dipping[0]);
  EXPECT_LT(2 * dipping[1], dipping[2]);
}

TEST_F(EventHandlerTest, TheFirstEventAndTheShootOutAreNeverPaired) {
  MATCH_EVENT_HANDLER first(0);
  engine_->possession_side = 1;
  add(first, {8047, 1, 1});
  EXPECT_EQ(first.ring[0].id, 8047);

  MATCH_EVENT_HANDLER shootout(0);
  engine_->shootout_state = 2;
  add(shootout, {8044});
  add(shootout, {8082});
  EXPECT_EQ(shootout.ring[1].id, 8082);
}

TEST_F(EventHandlerTest, WeatherAlternatives) {
  STADIUM covered{};
  covered.retractable_roof = 1;
  struct Case {
    const char* name;
    int id;
    int pitch;
    int wind;
    int rain;
    int expected;
    bool take = true;  // the one-in-three draw takes the alternative
    STADIUM* venue = nullptr;
  } cases[] = {
      {"muddy", 8009, 1, 0, 0, 8578},
      {"damp", 8001, 2, 0, 0, 8576},
      {"water-logged", 8010, 8, 0, 0, 8584},
      {"frozen", 8008, 16, 0, 0, 8581},
      {"snowy", 8002, 32, 0, 0, 8572},
      {"windy", 8075, 0, 3, 0, 8587},
      {"rain", 8011, 0, 0, 4, 8574},
      {"not on the pitch table, then wind", 8127, 2, 2, 0, 8588},
      {"two times in three kept", 8009, 1, 0, 0, 8009, false},
      {"a retractable roof", 8009, 1, 0, 0, 8009, true, &covered},
  };
  auto fixture = std::make_unique<FIXTURE>();
  engine_->fixture = fixture.get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fixture->stadium = c.venue;
    engine_->pitch_condition = static_cast<uint8_t>(c.pitch);
    engine_->conditions.wind = static_cast<uint8_t>(c.wind);
    engine_->conditions.precipitation = static_cast<uint8_t>(c.rain);
    utils_seed_random(seed_where(3, c.take, c.pitch == 32 ? 3 : 0));
    MATCH_EVENT_HANDLER h(0);
    add(h, {c.id});
    EXPECT_EQ(h.ring[0].id, c.expected);
    EXPECT_EQ(engine_->event_raised[0][c.expected - 8000], 1);
  }
  engine_->fixture = nullptr;
}

TEST_F(EventHandlerTest, MinutesArePerPeriodAndCapped) {
  struct Case {
    int mode;
    int clock;
    int period_end;
    int minute;
  } cases[] = {{MATCH_MODE_FULL, 500, FIRST_HALF_END, 44}, {MATCH_MODE_FULL, 440, FIRST_HALF_END, 40},
               {MATCH_MODE_FULL, 1050, SECOND_HALF_END, 89}, {MATCH_MODE_FULL, 1200, EXTRA_FIRST_HALF_END, 104},
               {MATCH_MODE_FULL, 1400, EXTRA_SECOND_HALF_END, 119}, {MATCH_MODE_FULL, 1400, 1, 127},
               {MATCH_MODE_QUICK, 50, FIRST_HALF_END, 44}, {MATCH_MODE_QUICK, 30, FIRST_HALF_END, 30}};
  for (const Case& c : cases) {
    MATCH_EVENT_HANDLER h(0);
    engine_->mode = static_cast<uint8_t>(c.mode);
    engine_->clock = static_cast<int16_t>(c.clock);
    engine_->period_end = static_cast<int16_t>(c.period_end);
    add(h, {8100});
    EXPECT_EQ(h.ring[0].minute, c.minute) << c.clock;
  }
  // A new period starts the ring again at slot 0.
  MATCH_EVENT_HANDLER h(0);
  engine_->period_end = FIRST_HALF_END;
  for (int i = 0; i < 5; ++i) add(h, {8100});
  engine_->period_end = SECOND_HALF_END;
  add(h, {8101});
  EXPECT_EQ(h.ring[0].id, 8101);
  EXPECT_EQ(h.write_position, 1);
}

TEST_F(EventHandlerTest, RecordCountsCopyRecentEventsOnce) {
  MATCH_EVENT_HANDLER h(0);
  for (int id : {8100, 8101, 8102, 8103}) add(h, {id});
  add(h, {8300});  // itself and the two before
  ASSERT_EQ(h.list_count, 3);
  EXPECT_EQ(h.list[0].id, 8102);
  EXPECT_EQ(h.list[1].id, 8103);
  EXPECT_EQ(h.list[2].id, 8300);
  add(h, {8104});
  add(h, {8300});  // never a slot already copied
  ASSERT_EQ(h.list_count, 5);
  EXPECT_EQ(h.list[3].id, 8104);
  EXPECT_EQ(h.list[4].id, 8300);
}

TEST_F(EventHandlerTest, TheListStopsAtSevenHundred) {
  MATCH_EVENT_HANDLER h(0);
  for (int i = 0; i < 701; ++i) add(h, {8301, i % 20, 0});
  EXPECT_EQ(h.list_count, 700);
  int latest = (h.write_position + MATCH_EVENT_RING - 1) % MATCH_EVENT_RING;
  EXPECT_EQ(h.ring[latest].id, 8301);
  EXPECT_EQ(h.ring[latest].player, 700 % 20);
}

// A slot the live view is part-way through is copied without its showing bit (it used to stop the
// copy and lose the new event).
TEST_F(EventHandlerTest, ASlotBeingShownIsCopiedAndRecordingGoesOn) {
  MATCH_EVENT_HANDLER h(0);
  add(h, {8100});
  add(h, {8101});
  h.ring[1].id = static_cast<int16_t>(8101 | MATCH_EVENT_SHOWING);
  add(h, {8300});
  ASSERT_EQ(h.list_count, 2);  // slot 0 counts as copied at the start
  EXPECT_EQ(h.list[0].id, 8101);
  EXPECT_EQ(h.list[1].id, 8300);
  EXPECT_EQ(h.write_position, 3);
}

TEST_F(EventHandlerTest, ShowingByPriorityAndDisplayMode) {
  struct Case {
    int display_mode;
    int id;
    bool shows;
  } cases[] = {{1, 8140, true}, {1, 8100, false}, {1, 8185, false}, {3, 8185, true},
               {0, 8100, true}, {1, 8016, true}};
  for (const Case& c : cases) {
    MATCH_EVENT_HANDLER h(0);
    h.display_mode = static_cast<uint8_t>(c.display_mode);
    add(h, {c.id});
    EXPECT_EQ(h.show_pending != 0, c.shows) << c.id;
    EXPECT_EQ(h.show_until, c.shows ? 1 : -1) << c.id;
  }
}

TEST_F(EventHandlerTest, AClearingEventDropsPendingLowPriorityEvents) {
  MATCH_EVENT_HANDLER h(0);
  add(h, {8100});
  add(h, {8185});  // priority 1 stops the walk
  add(h, {8101});
  add(h, {8102});
  add(h, {8433});
  EXPECT_EQ(h.ring[0].id, 8100);
  EXPECT_EQ(h.ring[1].id, 8185);
  EXPECT_EQ(h.ring[2].id, 0);
  EXPECT_EQ(h.ring[3].id, 0);
  EXPECT_EQ(h.ring[4].id, 8433);
}

TEST_F(EventHandlerTest, FollowOnSequencesAndTheirClosingEvents) {
  MATCH_EVENT_HANDLER h(0);
  add(h, {8016, 1, 0});
  add(h, {8100, 2, 0});  // same side: shown too
  EXPECT_EQ(h.show_until, 2);
  engine_->last_shot_minute = 30;
  add(h, {8006, 3, 1});  // the other side ends the sequence: the move broke down
  EXPECT_EQ(h.ring[2].id, 8006);
  EXPECT_EQ(h.ring[3].id, 8640);
  EXPECT_EQ(h.ring[3].player, 3);
  EXPECT_EQ(h.write_position, 4);

  MATCH_EVENT_HANDLER shot(0);
  engine_->last_shot_minute = 0;
  engine_->last_shot_side = 0;
  add(shot, {8016, 1, 0});
  add(shot, {8006, 3, 1});  // in the minute of the shot
  EXPECT_EQ(shot.ring[2].id, 8675);
  EXPECT_EQ(shot.ring[2].player, -1);
  EXPECT_EQ(shot.ring[2].side, 1);
}

// 8607 was raised already, so the next special moment, 8608 (a settled player's fine game the
// press wrote about), follows.
TEST_F(EventHandlerTest, ASpecialMomentFollowsEvent8531WhenItApplies) {
  test::SmallWorld world;
  STAFF& person = world.make_player(world.person(3));
  person.club_joined = current_date.subtract_days(200);
  MATCH_PLAYER& p = engine_->players[1][4];
  p.engine = engine_.get();
  p.staff = &person;
  p.player = person.player;
  p.side = 1;
  p.performance = 9500;
  engine_->event_raised[1][607] = 1;
  match_services.find_story = [](const STAFF*, const CLUB*, int, int code, const DATE*) {
    return code == 2;
  };
  MATCH_EVENT_HANDLER h(0);
  add(h, {8531, 4, 1});
  EXPECT_EQ(h.ring[1].id, 8608);
  EXPECT_EQ(h.ring[1].player, 4);
  EXPECT_EQ(h.ring[1].side, 1);
  match_services_reset();
  engine_->event_raised[1][608] = 0;
  MATCH_EVENT_HANDLER none(0);
  add(none, {8531, 4, 1});
  EXPECT_EQ(none.write_position, 1);
}

// A ring full of clean tackles followed by a pick-up merges backwards slot after slot (each
// replacement steps the write position back); the chain stops after one ring's length, where the
// merged event is stored, instead of going round for ever.
TEST_F(EventHandlerTest, AChainOfReplacementsEnds) {
  MATCH_EVENT_HANDLER h(0);
  for (int i = 0; i < MATCH_EVENT_RING; ++i) add(h, {8001, 1, 0});
  ASSERT_EQ(h.write_position, 0);
  add(h, {8006, 1, 0});
  EXPECT_EQ(h.ring[0].id, 8006);
  EXPECT_EQ(h.write_position, 1);
}

TEST_F(EventHandlerTest, BadSidesAreReportedAndNothingIsRecorded) {
  MATCH_EVENT_HANDLER h(0);
  add(h, {8100, 0, 2});
  add(h, {8100, 0, 0, 1, 3});
  add(h, {9000});
  EXPECT_EQ(message_box_log().size(), 2u);
  EXPECT_EQ(h.write_position, 0);
  EXPECT_EQ(h.ring[0].id, 0);
}

TEST_F(EventHandlerTest, TheLiveViewWalksPartsAndEvents) {
  MATCH_EVENT_HANDLER h(0);
  h.display_mode = 0;
  add(h, {8050});  // "A|B|C"
  add(h, {8100});
  PITCH_SNAPSHOT* snapshot = nullptr;
  MATCH_EVENT* e = h.next_event_to_show(&snapshot);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(snapshot, &h.snapshots[0]);
  EXPECT_EQ(e->part, 0);
  EXPECT_EQ(static_cast<uint16_t>(e->id), 8050 | MATCH_EVENT_SHOWING);
  e = h.next_event_to_show(nullptr);
  EXPECT_EQ(e->part, 1);
  e = h.next_event_to_show(nullptr);
  EXPECT_EQ(e->part, 2);
  EXPECT_EQ(e->id, 8050);
  EXPECT_EQ(h.view_position, 1);
  e = h.next_event_to_show(nullptr);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->id, 8100);
  EXPECT_EQ(h.show_pending, 0);
  EXPECT_EQ(h.next_event_to_show(nullptr), nullptr);
}

// Events emptied by a clearing event are passed; the pitch given is that of the event shown.
TEST_F(EventHandlerTest, TheLiveViewPassesClearedSlots) {
  MATCH_EVENT_HANDLER h(0);
  add(h, {8100});
  add(h, {8101});
  add(h, {8433});  // priority 2, clears both
  PITCH_SNAPSHOT* snapshot = nullptr;
  MATCH_EVENT* e = h.next_event_to_show(&snapshot);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->id, 8433);
  EXPECT_EQ(snapshot, &h.snapshots[2]);
  EXPECT_EQ(h.show_pending, 0);
}

TEST_F(EventHandlerTest, ReplacingTheLatestEventTakesItsListEntryBack) {
  MATCH_EVENT_HANDLER h(0);
  add(h, {8301});
  ASSERT_EQ(h.list_count, 1);
  h.replace_latest_event(8100, engine_.get(), 1, 0, -1, -1, 0);
  EXPECT_EQ(h.list_count, 0);
  EXPECT_EQ(h.ring[0].id, 8100);
  EXPECT_EQ(h.write_position, 1);
}

TEST_F(EventHandlerTest, TextsDoneAfterTheDisplayTime) {
  MATCH_EVENT_HANDLER h(0);
  int32_t flags[MATCH_EVENT_PCS] = {1};
  h.shown_at[0] = static_cast<int32_t>(utils_clock());
  h.display_time = 100000;
  EXPECT_FALSE(h.texts_done(flags));
  h.display_time = 0;
  h.shown_at[0] -= 10;
  EXPECT_TRUE(h.texts_done(flags));
  h.event_channel[0] = 254;  // a sound is being started
  EXPECT_FALSE(h.texts_done(flags));
  int32_t nobody[MATCH_EVENT_PCS] = {};
  EXPECT_TRUE(h.texts_done(nobody));
}

// The pitch at an event: the ball holder at the centre of his zone, everybody else on a free
// sub-cell of his own zone, never the holder's centre.
TEST_F(EventHandlerTest, PitchSnapshots) {
  KZ3_MATCH_ENGINE& e = *engine_;
  e.attach_formations();
  auto place = [&e](int side, int squad, int slot, int column, int row) {
    MATCH_PLAYER& p = e.players[side][squad];
    p.engine = &e;
    p.side = static_cast<uint8_t>(side);
    p.squad_index = static_cast<int8_t>(squad);
    p.formation_slot = static_cast<int8_t>(slot);
    ASSERT_TRUE(e.zone_enter(p, column, row));
  };
  place(0, 3, 0, 4, 5);
  place(1, 7, 5, 4, 5);
  place(1, 8, 6, 4, 5);
  place(0, 4, 1, 2, 2);
  e.ball_holder = &e.players[0][3];
  e.ball_col = 4;
  e.ball_row = 5;
  for (int seed = 1; seed <= 20; ++seed) {
    utils_seed_random(seed);
    PITCH_SNAPSHOT snapshot;
    std::memset(&snapshot, 0xEE, sizeof(snapshot));
    e.take_pitch_snapshot(&snapshot);
    EXPECT_EQ(snapshot.ball_col, 4);
    EXPECT_EQ(snapshot.ball_row, 5);
    const PITCH_SNAPSHOT_ENTRY& holder = snapshot.players[0];
    EXPECT_EQ(holder.present, 1);
    EXPECT_EQ(holder.x, 13);
    EXPECT_EQ(holder.y, 16);
    EXPECT_EQ(holder.squad_index, 3);
    EXPECT_EQ(uint16_t{holder.position_flags}, e.general_flags_of(e.players[0][3]));
    const PITCH_SNAPSHOT_ENTRY& a = snapshot.players[11 + 5];
    const PITCH_SNAPSHOT_ENTRY& b = snapshot.players[11 + 6];
    for (const PITCH_SNAPSHOT_ENTRY* entry : {&a, &b}) {
      EXPECT_EQ(entry->present, 1);
      EXPECT_TRUE(entry->x >= 12 && entry->x <= 14 && entry->y >= 15 && entry->y <= 17);
      EXPECT_FALSE(entry->x == 13 && entry->y == 16);
    }
    EXPECT_FALSE(a.x == b.x && a.y == b.y);
    EXPECT_EQ(snapshot.players[1].present, 1);
    EXPECT_TRUE(snapshot.players[1].x >= 6 && snapshot.players[1].x <= 8);
    int present = 0;
    for (const PITCH_SNAPSHOT_ENTRY& entry : snapshot.players) present += entry.present;
    EXPECT_EQ(present, 4);
  }
  // An event keeps the snapshot of its slot while the handler's snapshot flag is set.
  MATCH_EVENT_HANDLER h(0);
  h.snapshot_flag = 1;
  add(h, {8100});
  EXPECT_EQ(h.snapshots[0].players[0].present, 1);
  // A player in a zone but off the pitch is reported and left out; a missing target too.
  place(0, 9, SLOT_BENCH, 0, 0);
  message_box_log().clear();
  PITCH_SNAPSHOT snapshot{};
  e.take_pitch_snapshot(&snapshot);
  e.take_pitch_snapshot(nullptr);
  EXPECT_EQ(message_box_log().size(), 2u);
}

TEST_F(EventHandlerTest, BallNearAGoalAndAbandonment) {
  struct Case {
    int column;
    int row;
    int end;
  } cases[] = {{2, 0, 1}, {6, 1, 1}, {4, 2, 0}, {1, 0, 0}, {7, 11, 0}, {3, 10, -1}, {6, 11, -1}};
  for (const Case& c : cases) {
    engine_->ball_col = static_cast<int8_t>(c.column);
    engine_->ball_row = static_cast<int8_t>(c.row);
    EXPECT_EQ(engine_->ball_area_end(), c.end) << c.column << "," << c.row;
  }
  engine_->abandon_minute = 255;
  engine_->clock = 1300;
  EXPECT_FALSE(engine_->abandonment_reached());
  engine_->abandon_minute = 60;
  engine_->clock = 660;
  EXPECT_FALSE(engine_->abandonment_reached());
  engine_->clock = 661;
  EXPECT_TRUE(engine_->abandonment_reached());
}

TEST_F(EventHandlerTest, EventPriorityIgnoresTheShowingBit) {
  EXPECT_EQ(MATCH_EVENT_HANDLER::event_priority(8140), 2);
  EXPECT_EQ(MATCH_EVENT_HANDLER::event_priority(8140 | MATCH_EVENT_SHOWING), 2);
  EXPECT_EQ(MATCH_EVENT_HANDLER::event_priority(7999), 0);
  EXPECT_EQ(MATCH_EVENT_HANDLER::event_priority(8677), 0);
}

}  // namespace
