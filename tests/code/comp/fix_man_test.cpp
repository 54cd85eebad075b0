// The fixture calendar's store: the record, the lists, the years in memory and in their files,
// the side files, the moved-fixture news and the daily step.
#include "code/comp/fix_man.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "code/comp/comp_categories.h"
#include "code/comp/fixture_dates.h"
#include "code/comp/fixture_record.h"
#include "code/database/db_tables.h"
#include "code/news/news.h"
#include "code/news/news_inline_texts.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "framework/game_entry.h"
#include "tests/code/comp/fixture_world.h"
#include "tests/support/test_env.h"

namespace {

using test::FixtureWorld;
using test::make_fixture;

std::vector<uint8_t> bytes_of(const std::string& text) { return {text.begin(), text.end()}; }

// A league fixture of England between clubs a and b on the date (type 2).
FIXTURE english(int a, int b, int day, int month, int year) {
  return make_fixture(test::ENGLAND, FixtureWorld::club(test::ENGLAND, a), FixtureWorld::club(test::ENGLAND, b), day,
                      month, year, FIXTURE_TYPE_LEAGUE);
}

int stored_count(FIX_MAN& calendar, const DATE& first, const DATE& last) {
  int count = 0;
  for (int comp = 0; comp < test::COMPS; ++comp)
    count += calendar.collect_fixtures(first, last, FIX_ANY, nullptr, comp, FIX_ANY_STAGE, FIX_ANY);
  return count;
}

int year_count(FIX_MAN& calendar, int year) {
  return stored_count(calendar, DATE::from_day_of_year(0, year), DATE::from_day_of_year(364, year));
}

class FixManTest : public ::testing::Test {
 protected:
  void SetUp() override { test::take_message_boxes(); }
  std::string file(const char* name) const { return world.folder().file(name); }
  bool exists(const char* name) const { return !test::read_file(file(name)).empty(); }
  FixtureWorld world;
};

TEST_F(FixManTest, RecordIsTheSeventyNineBytesOfTheFileWithItsLinksRebuiltFromTheIds) {
  FIXTURE fixture = english(0, 1, 4, 7, 2001);
  fixture.round_code = 13;
  fixture.home_aggregate = 2;
  fixture.match_word = 0x0853;
  FIXTURE_RECORD record = fixture_to_record(fixture);
  const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
  EXPECT_EQ(bytes[12], FixtureWorld::club(test::ENGLAND, 0)->id);
  for (int offset = 20; offset < 36; offset += 4) EXPECT_EQ(bytes[offset], 1) << "a link slot at " << offset;
  EXPECT_EQ(bytes[48], 13);
  EXPECT_EQ(bytes[75], 2);
  EXPECT_EQ(bytes[77], 0x53);
  EXPECT_EQ(bytes[78], 0x08);
  FIXTURE back = fixture_from_record(record);
  ASSERT_TRUE(fixture_relink(back));
  EXPECT_TRUE(fixture_same(back, fixture));
  EXPECT_EQ(back.home, fixture.home);
  EXPECT_EQ(back.stadium, fixture.stadium);
  EXPECT_EQ(back.comp, fixture.comp);
  record.away_id = db_club_count;
  back = fixture_from_record(record);
  EXPECT_FALSE(fixture_relink(back));
}

// Two fixtures are the same match when every stored byte agrees: one field of the stored form
// changed (the ids among them) tells them apart either way round; what is not stored (the links'
// targets, the flags in memory) does not.
TEST_F(FixManTest, FixturesAreTheSameExactlyWhenTheirStoredBytesAgree) {
  const FIXTURE base = english(0, 1, 4, 7, 2001);
  struct CASE {
    const char* change;
    void (*apply)(FIXTURE&);
    bool same;
  };
  const CASE cases[] = {
      {"nothing", [](FIXTURE&) {}, true},
      {"home id", [](FIXTURE& f) { ++f.home_id; }, false},
      {"away id", [](FIXTURE& f) { ++f.away_id; }, false},
      {"competition id", [](FIXTURE& f) { ++f.comp_id; }, false},
      {"day", [](FIXTURE& f) { ++f.day; }, false},
      {"home goals", [](FIXTURE& f) { f.home_goals = 3; }, false},
      {"match word", [](FIXTURE& f) { f.match_word ^= 0x0100; }, false},
      {"competition link dropped", [](FIXTURE& f) { f.comp = nullptr; }, false},
      {"home link to another club", [](FIXTURE& f) { f.home = FixtureWorld::club(test::ENGLAND, 2); }, true},
      {"flags in memory", [](FIXTURE& f) { f.flags = 0x7; }, true},
  };
  for (const CASE& c : cases) {
    FIXTURE changed = base;
    c.apply(changed);
    EXPECT_EQ(fixture_same(base, changed), c.same) << c.change;
    EXPECT_EQ(fixture_same(changed, base), c.same) << c.change;
  }
}

TEST_F(FixManTest, StoredCopyChangedInPlaceNoLongerMatchesItsOldBytes) {
  FIX_MAN calendar(2001, nullptr, true);
  const FIXTURE fixture = english(0, 1, 4, 7, 2001);
  ASSERT_EQ(calendar.store_fixture(fixture), 1);
  const int category = comp_fixture_slot_category(nullptr, &fixture);
  BYTE_LIST* list = calendar.fixture_list(2001, fixture.day, fixture.time_slot, category);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count, 1);
  FIXTURE* stored = calendar.find_fixture(fixture);
  ASSERT_NE(stored, nullptr);
  stored->home_goals = 2;
  stored->away_goals = 1;
  EXPECT_EQ(calendar.find_fixture(fixture), nullptr);
  EXPECT_EQ(calendar.remove_fixture(fixture), 0);
  EXPECT_EQ(calendar.remove_fixture(*stored), 1);
  EXPECT_EQ(list->count, 0);
}

TEST_F(FixManTest, FixtureWithoutClubsOrListIsNotStored) {
  FIX_MAN calendar(2001, nullptr, true);
  FIXTURE no_away = english(0, 1, 4, 7, 2001);
  no_away.away = nullptr;
  FIXTURE bad_slot = english(0, 1, 4, 7, 2001);
  bad_slot.time_slot = 3;
  EXPECT_EQ(calendar.store_fixture(no_away), 0);
  EXPECT_EQ(calendar.store_fixture(bad_slot), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
}

TEST_F(FixManTest, YearFileReadsBackByteEqual) {
  std::string first;
  {
    FIX_MAN calendar(2001, nullptr, true);
    calendar.store_fixture(english(2, 3, 11, 7, 2001));
    calendar.store_fixture(english(0, 1, 4, 7, 2001));
    FIXTURE dutch = make_fixture(test::HOLLAND, FixtureWorld::club(test::HOLLAND, 0),
                                 FixtureWorld::club(test::HOLLAND, 1), 4, 7, 2001, FIXTURE_TYPE_LEAGUE);
    dutch.home_goals = 3;
    calendar.store_fixture(dutch);
    ASSERT_EQ(calendar.save_year(0), 1);
    first = test::read_file(file("fixtures_2001.tmp"));
  }
  ASSERT_EQ(first.size(), 4u + 3 * sizeof(FIXTURE_RECORD));
  int32_t count = 0;
  std::memcpy(&count, first.data(), 4);
  EXPECT_EQ(count, 3);
  FIXTURE_RECORD last;
  std::memcpy(&last, first.data() + 4 + 2 * sizeof last, sizeof last);
  EXPECT_EQ(last.day, english(2, 3, 11, 7, 2001).day) << "records by day";
  std::remove(file("fixtures_2001.tmp").c_str());
  test::write_file(file("fixtures_2001.tmp"), bytes_of(first));
  FIX_MAN again(2001, nullptr, true);
  EXPECT_FALSE(again.load_failed());
  EXPECT_EQ(year_count(again, 2001), 3);
  ASSERT_EQ(again.save_year(0), 1);
  EXPECT_EQ(test::read_file(file("fixtures_2001.tmp")), first);
}

TEST_F(FixManTest, EmptyYearLeavesNoFile) {
  FIX_MAN calendar(2001, nullptr, true);
  const FIXTURE fixture = english(0, 1, 4, 7, 2001);
  calendar.store_fixture(fixture);
  ASSERT_EQ(calendar.save_year(1), 1);
  EXPECT_TRUE(exists("fixtures_2001.tmp"));
  EXPECT_TRUE(exists("club_dates.tmp"));
  EXPECT_FALSE(exists("check_fixture_legs.tmp")) << "an empty legs queue leaves no file";
  calendar.remove_fixture(fixture);
  ASSERT_EQ(calendar.save_year(0), 1);
  EXPECT_FALSE(exists("fixtures_2001.tmp"));
  // The year a save packs keeps its file, empty, so that a loaded game can tell a lost one.
  ASSERT_EQ(calendar.save_year(1), 1);
  EXPECT_EQ(test::read_file(file("fixtures_2001.tmp")), std::string(4, '\0'));
}

TEST_F(FixManTest, ThirdYearSwitchesTheSecondaryWritingTheSecondYearFirst) {
  FIX_MAN calendar(2001, nullptr, true);
  const FIXTURE second = english(0, 1, 2, 2, 2002);
  const FIXTURE third = english(0, 2, 3, 2, 2003);
  ASSERT_EQ(calendar.store_fixture(second), 1);
  ASSERT_NE(calendar.other(), nullptr);
  EXPECT_EQ(calendar.other()->year(), 2002);
  EXPECT_FALSE(exists("fixtures_2002.tmp"));
  ASSERT_EQ(calendar.store_fixture(third), 1);
  EXPECT_EQ(calendar.other()->year(), 2003);
  EXPECT_EQ(calendar.year(), 2001);
  EXPECT_EQ(test::read_file(file("fixtures_2002.tmp")).size(), 4u + sizeof(FIXTURE_RECORD));
  EXPECT_NE(calendar.find_fixture(second), nullptr);
  EXPECT_TRUE(exists("fixtures_2003.tmp"));
  EXPECT_NE(calendar.find_fixture(third), nullptr);
}

TEST_F(FixManTest, NewYearTakesTheSecondarysYearAndMovesItOn) {
  FIX_MAN calendar(2001, nullptr, true);
  const FIXTURE this_year = english(0, 1, 4, 7, 2001);
  const FIXTURE next_year = english(0, 1, 2, 2, 2002);
  calendar.store_fixture(this_year);
  calendar.store_fixture(next_year);
  ASSERT_EQ(calendar.switch_year(2002), 1);
  EXPECT_EQ(calendar.year(), 2002);
  ASSERT_NE(calendar.other(), nullptr);
  EXPECT_EQ(calendar.other()->year(), 2003);
  EXPECT_EQ(year_count(calendar, 2002), 1);
  EXPECT_NE(calendar.find_fixture(this_year), nullptr) << "the old year read back from its file";
}

TEST_F(FixManTest, SecondaryNeverTakesTheGameYear) {
  FIX_MAN calendar(2001, nullptr, true);
  calendar.store_fixture(english(0, 1, 2, 2, 2002));
  ASSERT_NE(calendar.other(), nullptr);
  EXPECT_EQ(calendar.other()->switch_year(2001), 0);
  EXPECT_EQ(calendar.other()->year(), 2002);
  // Asked through the secondary, a third year moves the secondary, not the game's calendar.
  FIX_MAN* other = calendar.other();
  EXPECT_EQ(other->store_fixture(english(0, 1, 2, 2, 2004)), 1);
  EXPECT_EQ(calendar.year(), 2001);
  EXPECT_EQ(calendar.other()->year(), 2004);
}

// A year file of the three fixtures above, damaged at one byte or in its size.
struct DAMAGE {
  const char* what;
  size_t offset;  // SIZE_MAX: cut the file to `value` bytes
  int32_t value;
  int width;
};

class DamagedYearFile : public FixManTest, public ::testing::WithParamInterface<DAMAGE> {};

TEST_P(DamagedYearFile, IsRefusedLeavingTheYearEmpty) {
  std::string bytes;
  {
    FIX_MAN calendar(2001, nullptr, true);
    calendar.store_fixture(english(0, 1, 4, 7, 2001));
    calendar.store_fixture(english(2, 3, 11, 7, 2001));
    calendar.save_year(0);
    bytes = test::read_file(file("fixtures_2001.tmp"));
    calendar.remove_fixture(english(0, 1, 4, 7, 2001));
    calendar.remove_fixture(english(2, 3, 11, 7, 2001));
  }
  ASSERT_EQ(bytes.size(), 4u + 2 * sizeof(FIXTURE_RECORD));
  const DAMAGE& damage = GetParam();
  if (damage.offset == SIZE_MAX) bytes.resize(static_cast<size_t>(damage.value));
  else std::memcpy(&bytes[damage.offset], &damage.value, static_cast<size_t>(damage.width));
  test::write_file(file("fixtures_2001.tmp"), bytes_of(bytes));
  test::take_message_boxes();
  FIX_MAN calendar(2001, nullptr, true);
  EXPECT_TRUE(calendar.load_failed());
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  EXPECT_EQ(year_count(calendar, 2001), 0);
}

constexpr size_t SECOND = 4 + sizeof(FIXTURE_RECORD);
INSTANTIATE_TEST_SUITE_P(
    FixManFiles, DamagedYearFile,
    ::testing::Values(DAMAGE{"count beyond the records", 0, 3, 4}, DAMAGE{"negative count", 0, -1, 4},
                      DAMAGE{"cut short", SIZE_MAX, 4 + 79 + 40, 0}, DAMAGE{"a byte too many", SIZE_MAX, 4 + 2 * 79 + 1, 0},
                      DAMAGE{"no competition", SECOND + 0, -1, 4}, DAMAGE{"competition beyond", SECOND + 0, 9999, 4},
                      DAMAGE{"no home club", SECOND + 12, -1, 4}, DAMAGE{"away club beyond", SECOND + 16, 100000, 4},
                      DAMAGE{"day beyond the year", SECOND + 42, 366, 2}, DAMAGE{"negative day", SECOND + 42, -1, 2},
                      DAMAGE{"slot beyond the evening", SECOND + 63, 3, 1}, DAMAGE{"another year", SECOND + 40, 2002, 2}, DAMAGE{"too short for a count", SIZE_MAX, 3, 0}),
    [](const ::testing::TestParamInfo<DAMAGE>& info) {
      std::string name = info.param.what;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

TEST_F(FixManTest, YearsBefore1980AreNeverRead) {
  test::write_file(file("fixtures_1979.tmp"), bytes_of("damaged"));
  FIX_MAN calendar(1979, nullptr, false);
  EXPECT_FALSE(calendar.load_failed());
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(FixManTest, ClubDatesAndLegsTravelInTheirFiles) {
  CLUB* club = FixtureWorld::club(test::WALES, 2);
  {
    FIX_MAN calendar(2001, nullptr, true);
    FIXTURE leg = english(0, 1, 4, 7, 2002);
    leg.round_code = 14;
    fixture_legs_note(leg);
    FIXTURE late = english(0, 1, 4, 7, 2002);
    late.home = club;
    club_dates_note(late);
    ASSERT_EQ(calendar.save_year(1), 1);
  }
  EXPECT_EQ(test::read_file(file("club_dates.tmp")).size(), 2u * db_club_count);
  EXPECT_EQ(test::read_file(file("check_fixture_legs.tmp")).size(), 2u + 15);
  fixture_legs_queue.clear();
  FIX_MAN calendar(2001, nullptr, true);
  EXPECT_FALSE(calendar.load_failed());
  EXPECT_EQ(club_first_fixture_year(club), 2002);
  EXPECT_EQ(club_last_fixture_year(club), 2002);
  ASSERT_EQ(fixture_legs_queue.count, 1);
  // A copy: the packed record's fields need not be aligned.
  FIXTURE_LEG_RECORD record;
  std::memcpy(&record, fixture_legs_queue.head->data, sizeof record);
  EXPECT_EQ(int32_t{record.away_id}, FixtureWorld::club(test::ENGLAND, 1)->id);
}

TEST_F(FixManTest, DamagedSideFilesAreRefused) {
  const std::vector<std::pair<const char*, std::string>> damaged = {
      {"club_dates.tmp", "one"},
      {"check_fixture_legs.tmp", std::string("\x02\x00", 2) + std::string(15, '\0')},
      {"check_fixture_legs.tmp", std::string("\x01\x00", 2) + std::string(11, '\0') + "\xff\xff\xff\xff"}};
  for (const auto& [name, bytes] : damaged) {
    SCOPED_TRACE(name);
    std::remove(file("club_dates.tmp").c_str());
    std::remove(file("check_fixture_legs.tmp").c_str());
    test::write_file(file(name), bytes_of(bytes));
    FIX_MAN calendar(2001, nullptr, true);
    EXPECT_TRUE(calendar.load_failed());
    EXPECT_EQ(fixture_legs_queue.count, 0);
    EXPECT_EQ(test::take_message_boxes().size(), 1u);
  }
}

TEST_F(FixManTest, TwoMovesOfADayQueueOneItemWithTheLatestDateForTheFirstTeams) {
  NEWS news;
  news_store = &news;
  FIX_MAN calendar(2001, nullptr, true);
  FIXTURE moved = english(0, 1, 4, 7, 2001);
  const FIXTURE cause = english(2, 0, 4, 7, 2001);
  calendar.queue_move_news(moved, &cause, nullptr);
  moved.day = static_cast<int16_t>(moved.day + 3);
  const DATE vacated = fixture_date(cause);
  calendar.queue_move_news(moved, nullptr, &vacated);
  EXPECT_EQ(calendar.queued_news_count(), 1);
  FIXTURE reserves = english(0, 1, 4, 7, 2001);
  reserves.home_first_team = 0;
  calendar.queue_move_news(reserves, nullptr, &vacated);
  EXPECT_EQ(calendar.queued_news_count(), 2);
  calendar.process_day();
  EXPECT_EQ(calendar.queued_news_count(), 0);
  std::vector<NEWS_ITEM> items;
  news.list_items(&db_staff[0], NEWS_ALL, items);
  news_store = nullptr;
  ASSERT_EQ(items.size(), 1u) << "only the first team's move is told";
  EXPECT_EQ(items[0].type_id, 1);
  EXPECT_EQ(items[0].get_parameter(5), moved.day);
  EXPECT_EQ(items[0].get_parameter(6), 2001);
  EXPECT_EQ(items[0].get_parameter(7), cause.home_id) << "the first move's cause stays";
}

TEST_F(FixManTest, MovedFixtureNewsTellsOfTheClashOrOfTheCallUps) {
  news_register_fixture_texts();
  NEWS news;
  news_store = &news;
  FIX_MAN calendar(2001, nullptr, true);
  const FIXTURE moved = english(0, 1, 7, 7, 2001);
  const FIXTURE cause = make_fixture(test::EUROPEAN_CUP, FixtureWorld::club(test::ENGLAND, 2),
                                     FixtureWorld::club(test::HOLLAND, 0), 4, 7, 2001, 4);
  calendar.queue_move_news(moved, &cause, nullptr);
  const FIXTURE friendly = make_fixture(test::FRIENDLY_COMP, FixtureWorld::club(test::WALES, 0),
                                        FixtureWorld::club(test::ENGLAND, 0), 9, 7, 2001, 1);
  const DATE vacated = DATE::from_day_month_year(5, 7, 2001);
  calendar.queue_move_news(friendly, nullptr, &vacated);
  calendar.process_day();
  std::vector<NEWS_ITEM> items;
  news.list_items(&db_staff[0], NEWS_ALL, items);
  news_store = nullptr;
  ASSERT_EQ(items.size(), 2u);
  std::vector<std::string> texts;
  std::vector<std::string> links;
  for (const NEWS_ITEM& item : items)
    for (int full : {0, 1}) {
      COMP_TEXT text;
      EXPECT_EQ(news_text(&item, &db_staff[0], &text, full, 0), 1);
      texts.push_back(text.text() ? text.text() : "<none>");
      for (const COMP_TEXT_LINK& link : text.links()) links.push_back(std::to_string(link.number) + " " + link.text);
    }
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Club 4 vs Club 0 match re-arranged",
                       "The friendly match between Club 4 and Club 0 originally scheduled for Sunday 5th August has "
                       "been moved to Thursday 9th August due to international call-ups.",
                       "Club 0 vs Club 1 match re-arranged",
                       "The Club 0 vs Club 1 England match has been re-arranged for Tuesday 7th August due to the "
                       "clash with the Club 2 vs Club 8 European Cup match on Saturday 4th August."}));
  EXPECT_EQ(links, (std::vector<std::string>{"2005 Club 4", "2005 Club 0", "2005 Club 4", "2005 Club 0",
                                             "2000 friendly", "2005 Club 0", "2005 Club 1", "2005 Club 0",
                                             "2005 Club 1", "2000 England", "2005 Club 2", "2005 Club 8",
                                             "2000 European Cup"}));
}

TEST_F(FixManTest, WeekendDropsYesterdaysComputerOnlyReserveMatchesFromTheEndOfTheirLists) {
  FixtureWorld::set_date(5, 7, 2001);  // Sunday
  FIX_MAN calendar(2001, nullptr, true);
  auto reserve = [](int a, int b) {
    FIXTURE fixture = english(a, b, 4, 7, 2001);
    fixture.comp_id = test::RESERVE_COMP;
    fixture.comp = FixtureWorld::comp(test::RESERVE_COMP);
    fixture.type = FIXTURE_TYPE_FRIENDLY;
    fixture.home_first_team = fixture.away_first_team = 0;
    return fixture;
  };
  const FIXTURE early = reserve(2, 3);
  const FIXTURE league = english(2, 3, 4, 7, 2001);
  const FIXTURE human = reserve(0, 1);
  const FIXTURE computer = reserve(3, 2);
  for (const FIXTURE& fixture : {early, league, human, computer}) calendar.store_fixture(fixture);
  calendar.process_day();
  EXPECT_EQ(calendar.find_fixture(computer), nullptr);
  EXPECT_NE(calendar.find_fixture(human), nullptr);
  EXPECT_NE(calendar.find_fixture(league), nullptr);
  EXPECT_NE(calendar.find_fixture(early), nullptr) << "the walk ends at the first other match";
}

}  // namespace
