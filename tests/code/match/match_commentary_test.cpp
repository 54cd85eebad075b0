// The shipped English commentary against the matches the engine plays: a stored match's report
// read back from its event log is the one the match wrote.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "code/database/database_load.h"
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
