// Seeds of the event logs: log files the game's own writer makes, with a reference into each.
#include <string>

#include "code/match/match_events.h"
#include "code/match_stats/match_record.h"
#include "tests/fuzz/make_seeds/seed_makers.h"
#include "tests/fuzz/support/fuzz_fixtures.h"
#include "tests/support/test_env.h"

namespace fuzz {

namespace {

// A match of `count` events naming players of both sides.
void fill(MATCH_EVENT_HANDLER& h, int count, int first) {
  for (int i = 0; i < count; ++i) {
    h.list[i] = {static_cast<int16_t>(8000 + (first + i) % MATCH_EVENT_TYPES), 0, static_cast<uint8_t>(i % 90),
                 static_cast<int8_t>(i % 20), static_cast<int8_t>(i % 2), static_cast<int8_t>(i % 21 - 1),
                 static_cast<int8_t>(i % 21 == 0 ? -1 : 1 - i % 2), first + i, -1};
  }
  h.list_count = static_cast<int16_t>(count);
}

}  // namespace

void make_event_logs_seeds(SEED_WRITER& writer) {
  test::TempFolder data, temp;
  load_plain_events(data.path());
  test::ScopedEnv folder("KZ3_TEMP", temp.path().c_str());
  MATCH_EVENT_HANDLER handler(0);
  EVENT_LOG_REF refs[3] = {};
  const int counts[3] = {4, 30, 1};
  for (int m = 0; m < 3; ++m) {
    fill(handler, counts[m], 100 * m);
    if (!handler.write_event_log(&refs[m], 1)) return writer.fail("an event log could not be written");
  }
  const std::string human = test::read_file(temp.file("human events1.tmp"));
  writer.add("first-match", event_log_input(&refs[0], 2, human));
  writer.add("second-match", event_log_input(&refs[1], 2, human));
  writer.add("other-pair", event_log_input(&refs[1], 0, human));
  writer.add("second-file", event_log_input(&refs[2], 3, human));
  std::string old_version = human;
  old_version[0] = 2;
  writer.add("old-version", event_log_input(&refs[2], 2, old_version));
  writer.add("cut-short", event_log_input(&refs[1], 2, human.substr(0, human.size() - 20)));
}

}  // namespace fuzz
