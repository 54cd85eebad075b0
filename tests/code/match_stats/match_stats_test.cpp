// The store of played matches: the importance quarters and their rings, replays, the readers'
// checks, the working file and the saved entry, hostile entries and files.
#include "code/match_stats/match_stats.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "code/comp/fix_man.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match/match_services.h"
#include "code/match_stats/match_record.h"
#include "tests/code/comp/fixture_world.h"
#include "tests/code/match/event_fixture.h"
#include "tests/support/archive_entry.h"
#include "tests/support/test_env.h"

namespace {

using test::FixtureWorld;

class MatchStoreTest : public ::testing::Test {
 protected:
  // England's league is a small one: its matches go to quarter 3.
  MatchStoreTest() {
    FixtureWorld::comp(test::ENGLAND)->reputation = 6;
    test::take_message_boxes();
  }
  ~MatchStoreTest() override {
    match_services_reset();
    test::take_message_boxes();
  }

  // A league match of England's clubs on a day of 2001; no human manager is playing.
  static FIXTURE league_match(int home, int away, int day) {
    FIXTURE f = test::make_fixture(test::ENGLAND, FixtureWorld::club(test::ENGLAND, home),
                                   FixtureWorld::club(test::ENGLAND, away), 1, 0, 2001, FIXTURE_TYPE_LEAGUE);
    f.day = static_cast<int16_t>(day);
    return f;
  }
  // Club 0's i-th league match: against clubs 1 to 3 in turn, a day apart from 1 January 2001.
  static FIXTURE club_0_match(int i) {
    FIXTURE f = league_match(0, 1 + i % 3, i % 365);
    f.year = static_cast<int16_t>(2001 + i / 365);
    return f;
  }
  static MATCH_RECORD record_of(const FIXTURE& f, uint8_t mode = MATCH_MODE_FULL) {
    MATCH_RECORD r{};
    r.home_id = f.home_id;
    r.away_id = f.away_id;
    r.day = f.day;
    r.year = f.year;
    r.mode = mode;
    r.attendance = 1000 + f.day;
    return r;
  }
  static void play_human(bool playing) { db_staff[0].record_state = playing ? 1 : 0; }
  std::string matches_file() const { return world_.folder().file("match_stats_matches.tmp"); }

  FixtureWorld world_;
};

TEST_F(MatchStoreTest, ANewStoreSplitsItsSlotsIntoFourRingsAndAFullFileOfZeros) {
  MATCH_STATS store(nullptr, MATCH_STORE_SMALL);
  ASSERT_TRUE(store.ready());
  for (int q = 0; q < 4; ++q) EXPECT_EQ(store.write_position(q), q * 1250);
  EXPECT_EQ(test::read_file(matches_file()), std::string(5000u * MATCH_RECORD_BYTES, '\0'));

  // The human rule puts every match of club 0 into quarter 0; its 1,251st match takes slot 0 again.
  play_human(true);
  for (int i = 0; i <= 1250; ++i) {
    FIXTURE f = club_0_match(i);
    const MATCH_RECORD r = record_of(f);
    ASSERT_EQ(store.file_record(&f, &r), 1);
    ASSERT_EQ(f.match_number, i % 1250);
  }
  EXPECT_EQ(store.write_position(0), 1);
  EXPECT_EQ(store.write_position(1), 1250);
  EXPECT_FALSE(store.match_is_fixture(0, 0, 1, 0, 2001));  // overwritten
  EXPECT_TRUE(store.match_is_fixture(0, 1 + 1250 % 3, 0, 1250 % 365, 2004));
  MATCH_RECORD back{};
  ASSERT_EQ(store.read_match(0, &back), 1);
  EXPECT_EQ(test::copy_of(back.attendance), 1000 + 1250 % 365);
}

TEST_F(MatchStoreTest, AFileKeptOpenBetweenRecordsHoldsWhatOpeningItForEachRecordWrites) {
  // Club 0's matches fill quarter 0 past its ring's end; the reader meets a kept file flushed.
  auto file_all = [&](bool keep) {
    MATCH_STATS store(nullptr, MATCH_STORE_SMALL);
    store.keep_file_open(keep);
    play_human(true);
    for (int i = 0; i <= 1300; ++i) {
      FIXTURE f = club_0_match(i);
      const MATCH_RECORD r = record_of(f);
      EXPECT_EQ(store.file_record(&f, &r), 1);
      MATCH_RECORD back{};
      if (i % 250 == 0) {
        EXPECT_EQ(store.read_match(f.match_number, &back), 1);
        EXPECT_EQ(test::copy_of(back.attendance), 1000 + i % 365);
      }
    }
    store.keep_file_open(false);
    return test::read_file(matches_file());
  };
  const std::string opened = file_all(false);
  EXPECT_EQ(file_all(true), opened);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(MatchStoreTest, ImportanceTakesTheFirstRuleThatApplies) {
  struct Case {
    const char* what;
    bool human;
    uint8_t mode, type, home_first_team;
    int home_national_reputation;  // 0: a club at home
    int16_t round, stage, comp_reputation;
    int quarter;
  };
  const Case cases[] = {
      {"human, quick", true, MATCH_MODE_QUICK, 2, 1, 0, 0, 0, 10, 0},
      {"quick", false, MATCH_MODE_QUICK, 2, 1, 0, 0, 0, 20, 3},
      {"reserve friendly", false, 0, 1, 0, 0, 0, 0, 20, 3},
      {"reserve league", false, 0, 2, 0, 0, 0, 0, 20, 2},
      {"great national side", false, 0, 2, 1, 5000, 0, 0, 1, 0},
      {"lesser national side", false, 0, 2, 1, 4999, 0, 0, 20, 2},
      {"friendly", false, 0, 1, 1, 0, 0, 0, 20, 3},
      {"type 5", false, 0, 5, 1, 0, 0, 0, 1, 1},
      {"type 9", false, 0, 9, 1, 0, 0, 0, 1, 1},
      {"type 6 round 0", false, 0, 6, 1, 0, 0, 0, 1, 0},
      {"type 6 final", false, 0, 6, 1, 0, 153, 0, 1, 0},
      {"type 6 semi, great", false, 0, 6, 1, 0, 132, 0, 13, 0},
      {"type 6 semi, lesser", false, 0, 6, 1, 0, 141, 0, 12, 1},
      {"type 6 early round", false, 0, 6, 1, 0, 40, 0, 20, 1},
      {"type 8 stage", false, 0, 8, 1, 0, 40, 1058, 1, 0},
      {"type 8 quarter-final", false, 0, 8, 1, 0, 122, 0, 1, 0},
      {"type 8 early round", false, 0, 8, 1, 0, 110, 0, 20, 1},
      {"league, great", false, 0, 2, 1, 0, 0, 0, 14, 1},
      {"league, middling", false, 0, 2, 1, 0, 0, 0, 7, 2},
      {"league, small", false, 0, 2, 1, 0, 0, 0, 6, 3},
      {"league, reputation's low byte", false, 0, 2, 1, 0, 0, 0, 0x100 + 14, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    play_human(c.human);
    FIXTURE f = league_match(0, 1, 10);
    if (c.home_national_reputation) {
      f.home = FixtureWorld::national_side(test::FRANCE);
      f.home->reputation = static_cast<int16_t>(c.home_national_reputation);
    }
    f.type = c.type;
    f.home_first_team = c.home_first_team;
    f.round_code = c.round;
    f.stage_code = c.stage;
    f.comp->reputation = c.comp_reputation;
    const MATCH_RECORD r = record_of(f, c.mode);
    EXPECT_EQ(MATCH_STATS::importance_quarter(&f, &r), c.quarter);
  }
  // With the match engine switched off a quick match is judged as any other.
  match_services.match_engine_enabled = [] { return false; };
  play_human(false);
  FIXTURE f = league_match(1, 2, 10);
  f.comp->reputation = 14;
  const MATCH_RECORD r = record_of(f, MATCH_MODE_QUICK);
  EXPECT_EQ(MATCH_STATS::importance_quarter(&f, &r), 1);
}

TEST_F(MatchStoreTest, ReadersFindAMatchByItsSlotInEitherClubOrder) {
  MATCH_STATS store(nullptr, MATCH_STORE_SMALL);
  FIXTURE f = league_match(1, 2, 40);
  const MATCH_RECORD r = record_of(f);
  ASSERT_EQ(store.file_record(&f, &r), 1);
  const int32_t slot = f.match_number;
  EXPECT_EQ(slot, 3 * 1250);  // a small league's match goes to quarter 3
  EXPECT_TRUE(store.match_is_fixture(slot, 1, 2, 40, 2001));
  EXPECT_TRUE(store.match_is_fixture(slot, 2, 1, 40, 2001));
  EXPECT_FALSE(store.match_is_fixture(slot, 1, 3, 40, 2001));
  EXPECT_FALSE(store.match_is_fixture(slot, 1, 2, 41, 2001));
  EXPECT_FALSE(store.match_is_fixture(slot, 1, 2, 40, 2002));
  EXPECT_FALSE(store.match_is_fixture(-1, 1, 2, 40, 2001));
  MATCH_RECORD back{};
  EXPECT_EQ(store.read_match(-1, &back), 0);
  EXPECT_TRUE(test::take_message_boxes().empty());  // slot -1 is no error

  ASSERT_EQ(store.read_match(slot, &back), 1);
  EXPECT_EQ(std::memcmp(&back, &r, sizeof r), 0);

  for (int32_t bad : {-2, 5000}) {
    EXPECT_FALSE(store.match_is_fixture(bad, 1, 2, 40, 2001));
    EXPECT_EQ(store.read_match(bad, &back), 0);
  }
  EXPECT_EQ(store.read_match(slot, nullptr), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 5u);
}

TEST_F(MatchStoreTest, AReplayReusesItsSlotOnlyWhileTheSlotStillHoldsTheAbandonedMatch) {
  MATCH_STATS store(nullptr, MATCH_STORE_SMALL);
  FIXTURE abandoned = league_match(1, 2, 40);
  MATCH_RECORD r = record_of(abandoned);
  ASSERT_EQ(store.file_record(&abandoned, &r), 1);
  const int32_t slot = abandoned.match_number;

  FIXTURE replay = abandoned;  // re-dated, keeping its slot
  replay.day = 60;
  r = record_of(replay);
  ASSERT_EQ(store.file_record(&replay, &r), 1);
  EXPECT_EQ(replay.match_number, slot);
  EXPECT_EQ(store.write_position(3), 3 * 1250 + 1);
  EXPECT_TRUE(store.match_is_fixture(slot, 1, 2, 60, 2001));

  // Once quarter 3 has wrapped over the slot, a later replay takes a slot of its own.
  for (int i = 0; i < 1250; ++i) {
    FIXTURE other = league_match(3, 0, i % 300);
    const MATCH_RECORD o = record_of(other);
    ASSERT_EQ(store.file_record(&other, &o), 1);
  }
  replay.day = 80;
  r = record_of(replay);
  ASSERT_EQ(store.file_record(&replay, &r), 1);
  EXPECT_NE(replay.match_number, slot);
  EXPECT_TRUE(store.match_is_fixture(slot, 3, 0, 1249 % 300, 2001));  // the other match stays
}

TEST_F(MatchStoreTest, AQuickReserveMatchIsNotKept) {
  MATCH_STATS store(nullptr, MATCH_STORE_SMALL);
  test::ScopedEvents events;
  MATCH_EVENT_HANDLER handler(0);
  auto engine = std::make_unique<KZ3_MATCH_ENGINE>();
  struct Case {
    int32_t comp;
    uint8_t mode;
    bool kept;
  };
  for (const Case c : {Case{test::RESERVE_COMP, MATCH_MODE_QUICK, false}, Case{test::RESERVE_COMP, MATCH_MODE_FULL, true},
                       Case{test::ENGLAND, MATCH_MODE_QUICK, true}}) {
    FIXTURE f = league_match(1, 2, 40);
    f.comp_id = c.comp;
    engine->fixture = &f;
    engine->mode = c.mode;
    MATCH_RECORD r{};
    engine->handler = &handler;
    EXPECT_EQ(store.store(engine.get(), &r), 1);
    EXPECT_EQ(f.match_number != -1, c.kept);
    engine->handler = nullptr;
  }
  EXPECT_EQ(store.store(nullptr, nullptr), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

// The entry's bytes with one int32 replaced at a byte offset, or cut to a length.
std::string patched(std::string bytes, size_t offset, int32_t value) {
  std::memcpy(&bytes[offset], &value, 4);
  return bytes;
}

TEST_F(MatchStoreTest, TheSavedEntryRoundTrips) {
  const std::string archive = world_.folder().file("game.sav");
  MATCH_STATS store(nullptr, MATCH_STORE_SMALL);
  for (int i = 0; i < 3; ++i) {
    FIXTURE f = league_match(1, 2 + i % 2, 10 + i);
    const MATCH_RECORD r = record_of(f);
    ASSERT_EQ(store.file_record(&f, &r), 1);
  }
  store.next_event_log_generation();
  ASSERT_EQ(store.save_to_disk(archive.c_str()), 1);

  MATCH_STATS loaded(archive.c_str(), MATCH_STORE_MEDIUM);
  ASSERT_EQ(loaded.capacity(), MATCH_STORE_SMALL);
  for (int q = 0; q < 4; ++q) EXPECT_EQ(loaded.write_position(q), store.write_position(q));
  EXPECT_EQ(loaded.event_log_generation(), 1);
  EXPECT_TRUE(loaded.match_is_fixture(3751, 1, 3, 11, 2001));
  EXPECT_TRUE(test::take_message_boxes().empty());

  // A saved counter at the largest number starts again from 1 rather than overflow.
  const std::string entry = test::archive_entry_bytes(archive, "match_stats.dat");
  const std::string largest_archive = world_.folder().file("largest.sav");
  test::write_archive_entry(largest_archive, "match_stats.dat", patched(entry, entry.size() - 4, INT32_MAX));
  MATCH_STATS largest(largest_archive.c_str(), MATCH_STORE_MEDIUM);
  ASSERT_EQ(largest.event_log_generation(), INT32_MAX);
  largest.next_event_log_generation();
  EXPECT_EQ(largest.event_log_generation(), 1);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(MatchStoreTest, AHostileEntryOrWorkingFileGivesAFreshStore) {
  const std::string good_archive = world_.folder().file("good.sav");
  {
    MATCH_STATS store(nullptr, MATCH_STORE_SMALL);
    ASSERT_EQ(store.save_to_disk(good_archive.c_str()), 1);
  }
  const std::string good = test::archive_entry_bytes(good_archive, "match_stats.dat");
  ASSERT_EQ(good.size(), 4u + 5000u * 12 + 24);
  const size_t positions = 4 + 5000 * 12;
  struct Case {
    const char* what;
    std::string entry;
    long file_records;
  };
  const Case cases[] = {
      {"a capacity that is none of the three", patched(good, 0, 6000), 5000},
      {"a huge capacity", patched(good, 0, 0x7FFFFFFF), 5000},
      {"a write position before its quarter", patched(good, positions + 4, 1249), 5000},
      {"a write position past its quarter", patched(good, positions + 12, 5000), 5000},
      {"the capacity again differs", patched(good, positions + 16, 10000), 5000},
      {"a negative generation", patched(good, positions + 20, -1), 5000},
      {"a short entry", good.substr(0, good.size() - 1), 5000},
      {"a longer entry", good + "x", 5000},
      {"a short working file", good, 4999},
      {"an oversized working file", good, 5001},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string archive = world_.folder().file("bad" + std::to_string(n++) + ".sav");
    test::write_archive_entry(archive, "match_stats.dat", c.entry);
    test::write_file(matches_file(), std::string(static_cast<size_t>(c.file_records) * MATCH_RECORD_BYTES, '\0'));
    MATCH_STATS loaded(archive.c_str(), MATCH_STORE_MEDIUM);
    EXPECT_EQ(loaded.capacity(), MATCH_STORE_MEDIUM);  // a fresh store of the given capacity
    EXPECT_EQ(loaded.write_position(3), 7500);
    EXPECT_EQ(test::take_message_boxes().size(), 1u);
  }
}

TEST_F(MatchStoreTest, TheCalendarFixtureOfAStoredMatchIsFound) {
  fixture_calendar = new FIX_MAN(2001, nullptr, true);
  FIXTURE f = test::make_fixture(test::ENGLAND, FixtureWorld::club(test::ENGLAND, 1),
                                 FixtureWorld::club(test::ENGLAND, 2), 3, 1, 2001, FIXTURE_TYPE_LEAGUE);
  ASSERT_EQ(fixture_calendar->store_fixture(f), 1);
  MATCH_STATS store(nullptr, MATCH_STORE_SMALL);
  const MATCH_RECORD r = record_of(f);
  ASSERT_EQ(store.file_record(&f, &r), 1);
  FIXTURE found;
  EXPECT_EQ(store.get_fixture(f.match_number, &found), 1);
  EXPECT_EQ(found.away_id, f.away_id);
  EXPECT_EQ(found.day, f.day);
  EXPECT_EQ(store.get_fixture(f.match_number + 1, &found), 0);  // an empty slot
  EXPECT_EQ(store.get_fixture(-1, &found), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  delete fixture_calendar;
  fixture_calendar = nullptr;
}

}  // namespace
