// The shipped English commentary against the matches the engine plays: every event raised over
// many seeded matches reads without an error box and names only the people it carries, and a
// stored match's report read back from its event log is the one the match wrote.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "code/comp/fixture.h"
#include "code/database/database_load.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "code/match/match_eng.h"
#include "code/match/match_event_text.h"
#include "code/match/match_events.h"
#include "code/match/match_services.h"
#include "code/match_stats/match_record.h"
#include "code/match_stats/match_stats.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "tests/code/match/event_fixture.h"
#include "tests/support/test_env.h"
#include "tests/support/world_fixture.h"
#include "tools/world/match_fixture.h"

namespace {

class CommentaryTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(database_load_from_folder(test::small_world_folder().c_str()));
    ASSERT_TRUE(world::prepare_match_world());
    test::load_events(test::read_file(std::string(KZ_GAME_DIR) + "/data/events_eng.cfg"));
  }
  static void TearDownTestSuite() {
    MATCH_EVENT_HANDLER::free_config();
    world::match_world_free();
    database_free();
    named_indexes_reset();
  }
  CommentaryTest() : clubs_(world::league_clubs()) { message_box_log().clear(); }
  ~CommentaryTest() override {
    match_services_reset();
    message_box_log().clear();
  }

  std::unique_ptr<KZ3_MATCH_ENGINE> play(FIXTURE& fixture, int seed, uint8_t mode) {
    utils_seed_random(seed);
    auto engine = std::make_unique<KZ3_MATCH_ENGINE>();
    engine->setup(&fixture, mode, nullptr, 0);
    for (int calls = 0; calls < 5000; ++calls) {
      const uint8_t result = engine->play(-1);
      if (result == PLAY_OVER || result == PLAY_ABANDONED) break;
    }
    return engine;
  }

  std::vector<CLUB*> clubs_;
};

// Every id goes into the match's list while it lives (one entry each), so that a test sees every
// event raised; the shipped counts come back at the end.
class EveryEventRecorded {
 public:
  EveryEventRecorded() {
    for (int i = 0; i < MATCH_EVENT_TYPES; ++i) {
      counts_[i] = match_event_types[i].record_count;
      match_event_types[i].record_count = 1;
    }
  }
  ~EveryEventRecorded() {
    for (int i = 0; i < MATCH_EVENT_TYPES; ++i) match_event_types[i].record_count = counts_[i];
  }
  EveryEventRecorded(const EveryEventRecorded&) = delete;
  EveryEventRecorded& operator=(const EveryEventRecorded&) = delete;

 private:
  int8_t counts_[MATCH_EVENT_TYPES];
};

// Plays the fixture a few steps at a time, taking the new events out of the list after each call
// so that it never fills (it keeps at most 700). The list is cut back to one ring's length of
// emptied entries, never to 0: the handler pairs no events while its ring position equals the
// list's count, and a list emptied each time would make that far more common than in a match.
std::vector<MATCH_EVENT> play_taking_events(KZ3_MATCH_ENGINE& e) {
  MATCH_EVENT_HANDLER& h = *e.handler;
  std::vector<MATCH_EVENT> events;
  int taken = 0;
  auto take = [&] {
    EXPECT_LT(h.list_count, MATCH_EVENT_LIST) << "events were lost in one call";
    for (int i = taken; i < h.list_count; ++i) events.push_back(h.list[i]);
    if (h.list_count > MATCH_EVENT_RING) {
      for (int i = 0; i < MATCH_EVENT_RING; ++i) h.list[i].id = 0;
      h.list_count = MATCH_EVENT_RING;
    }
    taken = h.list_count;
  };
  take();
  for (int calls = 0; calls < 20000; ++calls) {
    const uint8_t result = e.play(8);
    take();
    if (result == PLAY_OVER || result == PLAY_ABANDONED) break;
  }
  return events;
}

// A player token's problem with the event: "" when the person it names is there.
std::string player_token_fault(const MATCH_EVENT& event, const MATCH_RECORD& record, char modifier) {
  const bool first = modifier == '1' && event.player != -1;
  const int player = first ? event.player : event.second_player;
  const int side = first ? event.side : event.second_side;
  if (player == -1) return modifier == '1' ? "no player" : "no second player";
  char name[200];
  if (!match_events_player_name(&record, player, side, name, sizeof name, false, 0, 1) || !name[0])
    return "a player outside the match";
  return "";
}

// The faults of one text of an event: its player tokens against the event's people, and an error
// box while any of its parts expands.
void check_text(const char* text, bool live, MATCH_EVENT event, const MATCH_RECORD& record, int32_t comp,
                std::set<std::string>& faults) {
  if (!text) return;
  const std::string where =
      std::to_string(event.id) + (live ? " game " : " report ") + "variant " + std::to_string(event.variant) + ": ";
  for (const char* t = std::strchr(text, '<'); t; t = std::strchr(t + 1, '<')) {
    if (t[1] != 'P' && t[1] != 'p') continue;
    const std::string fault = player_token_fault(event, record, t[2]);
    if (!fault.empty()) faults.insert(where + std::string(t, std::strcspn(t, ">") + 1) + " with " + fault);
  }
  message_box_log().clear();
  for (int part = 0; const char* start = event_text_part(text, part); ++part) {
    char line[600];
    EVENT_TEXT_CONTEXT context{&event, &record, comp, live, false};
    expand_event_text(start, context, line, sizeof line);
    if (!message_box_log().empty()) faults.insert(where + "an error box in part " + std::to_string(part));
    message_box_log().clear();
  }
}

// Every variant of the event's id read against the event: a rarer variant is drawn some other time.
void check_event(MATCH_EVENT event, const MATCH_RECORD& record, int32_t comp, std::set<std::string>& faults) {
  const MATCH_EVENT_TYPE* type = match_event_type(event.id);
  if (!type || !type->variants) return;
  for (int v = 0; v < type->variant_count; ++v) {
    event.variant = static_cast<int16_t>(v);
    if (!type->sound_only) check_text(type->variants[v].game_text, true, event, record, comp, faults);
    check_text(type->variants[v].report_text, false, event, record, comp, faults);
  }
}

TEST_F(CommentaryTest, EveryEventOfTwoHundredMatchesReadsWithThePeopleItCarries) {
  ASSERT_GE(clubs_.size(), 4u);
  EveryEventRecorded recorded;
  // League matches and level cup ties settled by penalties, a long-range shoot-out or a golden
  // goal, played in full and quick.
  const uint16_t rules[] = {0, 0x3, 0x20, 0x81};
  std::set<std::string> faults;
  std::map<int, int> raised;
  for (int n = 0; n < 200; ++n) {
    FIXTURE f = world::rotating_fixture(clubs_, n);
    f.rules = rules[n % 4];
    const uint8_t mode = n % 5 == 0 ? MATCH_MODE_FULL : MATCH_MODE_QUICK;
    utils_seed_random(500 + n);
    auto e = std::make_unique<KZ3_MATCH_ENGINE>();
    e->setup(&f, mode, nullptr, 0);
    const std::vector<MATCH_EVENT> events = play_taking_events(*e);
    MATCH_RECORD record{};
    ASSERT_EQ(MATCH_STATS::build_record(e.get(), &record, 0), 1);
    const int32_t comp = f.comp ? static_cast<int32_t>(f.comp - db_club_comps) : -1;
    for (const MATCH_EVENT& event : events) {
      ++raised[event.id];
      check_event(event, record, comp, faults);
    }
  }
  std::string list;
  for (const std::string& fault : faults) list += fault + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << list;
  EXPECT_GT(raised.size(), 100u);
}

TEST_F(CommentaryTest, AStoredMatchsReportComesBackFromItsLog) {
  test::TempFolder folder;
  test::ScopedEnv temp("KZ3_TEMP", folder.path().c_str());
  FIXTURE f = world::league_fixture(clubs_[0], clubs_[1]);
  auto e = play(f, 77, MATCH_MODE_FULL);
  MATCH_RECORD record{};
  ASSERT_EQ(MATCH_STATS::build_record(e.get(), &record, 0), 1);
  record.event_log.human = 1;
  match_services.write_event_log(e->handler, &record.event_log);
  ASSERT_GT(test::copy_of(record.event_log.count), 0);
  EXPECT_FALSE(test::read_file(folder.file("human events1.tmp")).empty());

  // The report screen's handler, long after the engine is gone.
  MATCH_EVENT_HANDLER reader(0);
  ASSERT_TRUE(reader.read_event_log(&record.event_log));
  ASSERT_EQ(reader.list_count, e->handler->list_count);
  for (int i = 0; i < reader.list_count; ++i) {
    for (int part = 0; part < 3; ++part) {
      const char* live = MATCH_EVENT_HANDLER::report_text(&e->handler->list[i], &record, f.comp_id, part);
      const std::string written = live ? live : "(none)";
      const char* read = MATCH_EVENT_HANDLER::report_text(&reader.list[i], &record, f.comp_id, part);
      EXPECT_EQ(written, read ? read : "(none)") << i;
    }
  }
}

}  // namespace
