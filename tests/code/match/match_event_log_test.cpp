// The event logs: matches written into the pairs of working files and read back by reference,
// the files filling and starting again, and damaged files and references refused cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "code/match/match_events.h"
#include "code/match_stats/match_record.h"
#include "code/match_stats/match_stats.h"
#include "tests/code/match/event_fixture.h"
#include "tests/support/test_env.h"

namespace {

constexpr int MATCHES_A_FILE = 2500;

// The handler's list: `count` events numbered from `first`.
void fill_list(MATCH_EVENT_HANDLER& h, int count, int first) {
  for (int i = 0; i < count; ++i) {
    h.list[i] = {static_cast<int16_t>(8000 + (first + i) % 677), 0, static_cast<uint8_t>(i % 90),
                 static_cast<int8_t>(i % 20), static_cast<int8_t>(i % 2), -1, -1, first + i, -1};
  }
  h.list_count = static_cast<int16_t>(count);
}

class EventLogTest : public ::testing::Test {
 protected:
  EventLogTest() { test::take_message_boxes(); }
  ~EventLogTest() override { test::take_message_boxes(); }

  // A handler whose list holds `count` events numbered from `first`.
  static std::unique_ptr<MATCH_EVENT_HANDLER> match(int count, int first = 0) {
    auto h = std::make_unique<MATCH_EVENT_HANDLER>(0);
    fill_list(*h, count, first);
    return h;
  }
  static EVENT_LOG_REF write(MATCH_EVENT_HANDLER& h, uint8_t human) {
    EVENT_LOG_REF ref{};
    EXPECT_TRUE(h.write_event_log(&ref, human));
    return ref;
  }
  std::string file(const char* name) const { return folder_.file(name); }
  static int32_t int_at(const std::string& bytes, size_t at) {
    int32_t v = 0;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
  }
  static bool same_list(const MATCH_EVENT_HANDLER& a, const MATCH_EVENT_HANDLER& b) {
    return a.list_count == b.list_count &&
           std::memcmp(a.list, b.list, sizeof(MATCH_EVENT) * static_cast<size_t>(a.list_count)) == 0;
  }

  test::TempFolder folder_;
  test::ScopedEnv temp_{"KZ3_TEMP", folder_.path().c_str()};
  test::ScopedEvents events_;
};

TEST_F(EventLogTest, AMatchIsAppendedAndReadBackByItsReference) {
  auto first = match(5);
  auto second = match(700, 100);
  const EVENT_LOG_REF a = write(*first, 1);
  const EVENT_LOG_REF b = write(*second, 1);
  EXPECT_EQ(test::copy_of(a.position), 12);
  EXPECT_EQ(test::copy_of(a.count), 5);
  EXPECT_EQ(test::copy_of(a.generation), 1);
  EXPECT_EQ(test::copy_of(a.human), 1);
  EXPECT_EQ(test::copy_of(b.position), 12 + 5 * 14);

  // Head: version 1, serial 1, two matches; a match of 700 events is 9,800 bytes.
  const std::string bytes = test::read_file(file("human events1.tmp"));
  EXPECT_EQ(int_at(bytes, 0), 1);
  EXPECT_EQ(int_at(bytes, 4), 1);
  EXPECT_EQ(int_at(bytes, 8), 2);
  EXPECT_EQ(bytes.size(), 12u + 5 * 14 + 9800);

  MATCH_EVENT_HANDLER reader(0);
  ASSERT_TRUE(reader.read_event_log(&b));
  EXPECT_TRUE(same_list(reader, *second));
  ASSERT_TRUE(reader.read_event_log(&a));
  EXPECT_TRUE(same_list(reader, *first));

  // The computer pair is apart: its own files (without a match store its own serials), and a
  // reference never crosses pairs.
  const EVENT_LOG_REF c = write(*first, 0);
  EXPECT_EQ(test::copy_of(c.generation), 1);
  EXPECT_EQ(test::copy_of(c.human), 0);
  EVENT_LOG_REF crossed = b;
  crossed.human = 0;
  EXPECT_FALSE(reader.read_event_log(&crossed));
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(EventLogTest, AMatchWithoutEventsIsCountedButNotWritten) {
  auto empty = match(0);
  EVENT_LOG_REF ref{};
  EXPECT_FALSE(empty->write_event_log(&ref, 1));
  EXPECT_FALSE(empty->write_event_log(nullptr, 1));
  const std::string bytes = test::read_file(file("human events1.tmp"));
  EXPECT_EQ(int_at(bytes, 8), 1);
  EXPECT_EQ(bytes.size(), 12u);
  MATCH_EVENT_HANDLER reader(0);
  EXPECT_FALSE(reader.read_event_log(&ref));
  EXPECT_FALSE(reader.read_event_log(nullptr));
}

TEST_F(EventLogTest, FullFilesRestartTheOlderWithASerialFromTheStoresCounter) {
  // The serials come from the match store's counter, which both pairs share.
  MATCH_STATS store(nullptr, MATCH_STORE_SMALL);
  match_stats_data = &store;
  auto one = match(1);
  write(*one, 0);  // the computer pair's first file takes serial 1
  EVENT_LOG_REF refs[2 * MATCHES_A_FILE + 1];
  for (int i = 0; i < 2 * MATCHES_A_FILE + 1; ++i) {
    one->list[0].value = i;
    refs[i] = write(*one, 1);
  }
  match_stats_data = nullptr;
  // The 2,501st human match started the second file; the 5,001st restarted the first (serial 2
  // was smaller than 3) under serial 4.
  EXPECT_EQ(test::copy_of(refs[0].generation), 2);
  EXPECT_EQ(test::copy_of(refs[MATCHES_A_FILE].generation), 3);
  EXPECT_EQ(test::copy_of(refs[MATCHES_A_FILE].position), 12);
  EXPECT_EQ(test::copy_of(refs[2 * MATCHES_A_FILE].generation), 4);
  EXPECT_EQ(store.event_log_generation(), 4);
  EXPECT_EQ(int_at(test::read_file(file("human events1.tmp")), 8), 1);

  MATCH_EVENT_HANDLER reader(0);
  EXPECT_FALSE(reader.read_event_log(&refs[0]));  // overwritten
  ASSERT_TRUE(reader.read_event_log(&refs[MATCHES_A_FILE + 7]));
  EXPECT_EQ(test::copy_of(reader.list[0].value), MATCHES_A_FILE + 7);
  ASSERT_TRUE(reader.read_event_log(&refs[2 * MATCHES_A_FILE]));
  EXPECT_EQ(test::copy_of(reader.list[0].value), 2 * MATCHES_A_FILE);
}

// The match count in the head of the file on disk that holds the referenced match (-1 for none).
int on_disk_count(const std::string& folder, const EVENT_LOG_REF& ref) {
  const char* names[2][2] = {{"computer events1.tmp", "computer events2.tmp"}, {"human events1.tmp", "human events2.tmp"}};
  for (const char* name : names[ref.human ? 1 : 0]) {
    const std::string bytes = test::read_file(folder + "/" + name);
    int32_t head[3] = {};
    if (bytes.size() >= sizeof head) std::memcpy(head, bytes.data(), sizeof head);
    if (head[1] == ref.generation) return head[2];
  }
  return -1;
}

// Both pairs through two rounds of full files in a folder of their own, with the files kept open
// between matches or opened for each: the references, read back on the way (a kept file is
// flushed for its readers).
std::vector<EVENT_LOG_REF> write_both_pairs(const std::string& folder, bool keep) {
  test::ScopedEnv temp{"KZ3_TEMP", folder.c_str()};
  MATCH_STATS store(nullptr, MATCH_STORE_SMALL);
  match_stats_data = &store;
  match_event_logs_keep_open(keep);
  std::vector<EVENT_LOG_REF> refs;
  MATCH_EVENT_HANDLER h(0);
  MATCH_EVENT_HANDLER reader(0);
  for (int i = 0; i < 3 * MATCHES_A_FILE + 6; ++i) {
    fill_list(h, i % 4, i);  // every fourth match without events: counted, not written
    EVENT_LOG_REF ref{};
    EXPECT_EQ(h.write_event_log(&ref, i % 3 != 0), i % 4 != 0) << i;
    refs.push_back(ref);
    if (i % 500 == 1) {
      EXPECT_TRUE(reader.read_event_log(&ref)) << i;
      EXPECT_EQ(test::copy_of(reader.list[0].value), i);
      // The file on disk, head included, is the whole of what went into it so far.
      const int in_file = static_cast<int>(std::count_if(refs.begin(), refs.end(), [&](const EVENT_LOG_REF& r) {
        return r.human == ref.human && r.generation == ref.generation;
      }));
      EXPECT_EQ(on_disk_count(folder, ref), in_file) << i;
    }
  }
  match_event_logs_keep_open(false);
  match_stats_data = nullptr;
  return refs;
}

TEST_F(EventLogTest, LogsKeptOpenBetweenMatchesWriteWhatLogsOpenedForEachMatchWrite) {
  test::TempFolder apart;
  const std::vector<EVENT_LOG_REF> opened = write_both_pairs(apart.path(), false);
  const std::vector<EVENT_LOG_REF> kept = write_both_pairs(folder_.path(), true);
  ASSERT_EQ(kept.size(), opened.size());
  for (size_t i = 0; i < kept.size(); ++i) {
    ASSERT_EQ(std::memcmp(&kept[i], &opened[i], sizeof(EVENT_LOG_REF)), 0) << i;
  }
  for (const char* name : {"human events1.tmp", "human events2.tmp", "computer events1.tmp", "computer events2.tmp"}) {
    const std::string bytes = test::read_file(file(name));
    EXPECT_GT(bytes.size(), 12u) << name;
    EXPECT_EQ(bytes, test::read_file(apart.file(name))) << name;
  }
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(EventLogTest, ANewFileNeverTakesASerialThePairHoldsAndSerialsStartAgainAfterTheLargest) {
  // One-match files whose event's value is 1 and 2, made full under a given serial (as a damaged
  // or very old game can leave them); a serial of 0 leaves the file missing.
  auto one = match(1);
  std::string made[2];
  for (int i = 0; i < 2; ++i) {
    one->list[0].value = i + 1;
    write(*one, 1);
    made[i] = test::read_file(file("human events1.tmp"));
    std::remove(file("human events1.tmp").c_str());
  }
  const auto make_full = [&](const char* name, int32_t serial, int which) {
    std::remove(file(name).c_str());
    if (serial == 0) return EVENT_LOG_REF{};
    std::string bytes = made[which];
    std::memcpy(&bytes[4], &serial, 4);
    const int32_t full = MATCHES_A_FILE;
    std::memcpy(&bytes[8], &full, 4);
    test::write_file(file(name), bytes);
    return EVENT_LOG_REF{12, 1, serial, 1};
  };
  struct CASE {
    const char* what;
    bool store;
    int32_t first, second;  // the two files' serials
    int32_t started;        // the serial of the file started for the next match
    int restarted;          // which file was started again (its old reference is gone)
  } cases[] = {
      {"the largest serial, the other file missing", false, INT32_MAX, 0, 1, 1},
      {"after the largest comes 1, which the other file holds", false, INT32_MAX, 1, 2, 1},
      {"after the largest comes 1, which the restarted file held", false, 1, INT32_MAX, 2, 0},
      {"the store's counter behind the files' serials", true, 1, 2, 3, 0},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    MATCH_STATS store(nullptr, MATCH_STORE_SMALL);
    const EVENT_LOG_REF old[2] = {make_full("human events1.tmp", c.first, 0),
                                  make_full("human events2.tmp", c.second, 1)};
    if (c.store) match_stats_data = &store;
    one->list[0].value = 3;
    const EVENT_LOG_REF fresh = write(*one, 1);
    match_stats_data = nullptr;
    EXPECT_EQ(test::copy_of(fresh.generation), c.started);

    MATCH_EVENT_HANDLER reader(0);
    ASSERT_TRUE(reader.read_event_log(&fresh));
    EXPECT_EQ(test::copy_of(reader.list[0].value), 3);
    const int kept = 1 - c.restarted;
    if (test::copy_of(old[kept].count) > 0) {
      ASSERT_TRUE(reader.read_event_log(&old[kept]));
      EXPECT_EQ(test::copy_of(reader.list[0].value), kept + 1);
    }
    EXPECT_FALSE(reader.read_event_log(&old[c.restarted]));
  }
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(EventLogTest, DamagedReferencesAndEventsAreRefusedAndLeaveTheListAlone) {
  auto written = match(3);
  const EVENT_LOG_REF good = write(*written, 1);
  struct CASE {
    const char* what;
    int32_t position, count;
    int event_field;  // which field of the second logged event is spoiled (-1 none)
    int8_t bad;
  } cases[] = {
      {"offset inside the head", 4, 3, -1, 0},
      {"negative offset", -14, 3, -1, 0},
      {"offset past the end", 12 + 3 * 14, 1, -1, 0},
      {"count past the end", 12, 4, -1, 0},
      {"huge count", 12, 0x7FFFFFFF, -1, 0},
      {"no events", 12, 0, -1, 0},
      {"player beyond the squad", 12, 3, 5, 20},
      {"second player below none", 12, 3, 7, -2},
      {"side of none", 12, 3, 6, -1},
      {"second side 2", 12, 3, 8, 2},
      {"negative variant", 12, 3, 3, -1},
      {"id outside the events", 12, 3, 1, 0x10},
  };
  const std::string original = test::read_file(file("human events1.tmp"));
  for (const CASE& c : cases) {
    std::string bytes = original;
    if (c.event_field >= 0) bytes[12 + 14 + static_cast<size_t>(c.event_field)] = static_cast<char>(c.bad);
    test::write_file(file("human events1.tmp"), bytes);
    EVENT_LOG_REF ref = good;
    ref.position = c.position;
    ref.count = c.count;
    auto reader = match(2, 300);
    auto before = match(2, 300);
    EXPECT_FALSE(reader->read_event_log(&ref)) << c.what;
    EXPECT_TRUE(same_list(*reader, *before)) << c.what;
  }
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(EventLogTest, AWrongVersionIsReportedAndNoFileChanges) {
  auto m = match(2);
  const EVENT_LOG_REF ref = write(*m, 1);
  std::string bytes = test::read_file(file("human events1.tmp"));
  bytes[0] = 2;
  test::write_file(file("human events1.tmp"), bytes);
  EVENT_LOG_REF again{};
  EXPECT_FALSE(m->write_event_log(&again, 1));
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  EXPECT_EQ(test::read_file(file("human events1.tmp")), bytes);
  EXPECT_FALSE(test::read_file(file("human events2.tmp")).size());
  MATCH_EVENT_HANDLER reader(0);
  EXPECT_FALSE(reader.read_event_log(&ref));
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  // A head cut short is damaged the same way.
  test::write_file(file("human events1.tmp"), bytes.substr(0, 7));
  EXPECT_FALSE(m->write_event_log(&again, 1));
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

}  // namespace
