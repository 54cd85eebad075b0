// The press's store: its questions (the clash story for any person, any type, since a date, the
// club-related codes), the expiry walk, and media.dat read back byte for byte, in an old save's
// short layout, and refused whole when its counts do not match its bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/game/save_version.h"
#include "code/game/saved_entry.h"
#include "code/match/match_services.h"
#include "code/media/media_manager.h"
#include "code/people/people_services.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/support/archive_entry.h"
#include "tests/support/test_env.h"

namespace {

constexpr int32_t COMPLAINT = 3024;
constexpr int32_t INCIDENT = 3033;

class MediaStore : public ::testing::Test {
 protected:
  void SetUp() override {
    current_date = DATE::from_day_of_year(200, 2002);
    utils_seed_random(5);
  }
  void TearDown() override {
    save_version = SAVE_VERSION_CURRENT;
    test::take_message_boxes();
  }
  STAFF& person(int n) { return world.person(n); }
  CLUB& club(int n) { return world.club(n); }
  // A story told `days` ago.
  void told(MEDIA_MANAGER& m, const STAFF* p, const CLUB* c, int32_t type, int code, int days, int response = 0) {
    const DATE today = current_date;
    current_date = today.subtract_days(static_cast<int16_t>(days));
    m.add_story(p, c, type, code, response);
    current_date = today;
  }
  std::string archive() const { return folder.file("game.sav"); }
  bool load(MEDIA_MANAGER& m, const std::vector<uint8_t>& bytes) {
    std::filesystem::remove(archive());
    test::write_archive_entry(archive(), MEDIA_ENTRY_NAME, std::string(bytes.begin(), bytes.end()));
    return m.load_from_disk(archive().c_str());
  }

  test::SmallWorld world;
  test::TempFolder folder;
};

void put_int(std::vector<uint8_t>& out, int32_t v) {
  const auto* p = reinterpret_cast<const uint8_t*>(&v);
  out.insert(out.end(), p, p + 4);
}

TEST_F(MediaStore, AnswersItsQuestionsFromTheSortedStories) {
  MEDIA_MANAGER m(nullptr);
  STAFF& a = person(3);
  STAFF& b = person(1);
  a.club = &club(0);
  b.club = nullptr;
  told(m, &a, &club(0), COMPLAINT, 12, 30, 2);
  told(m, &a, &club(0), INCIDENT, 30, 5);
  told(m, &b, &club(1), COMPLAINT, 37, 1);
  told(m, nullptr, &club(2), MEDIA_CLUB_CLASH_TYPE, 7, 60);
  m.add_story(&b, &club(1), COMPLAINT, 130, 0);  // a signed byte: kept as -126
  for (size_t i = 1; i < m.stories().size(); ++i)
    EXPECT_FALSE(media_story_before(m.stories()[i], m.stories()[i - 1])) << i;
  EXPECT_EQ(int32_t{m.stories().front().person}, -1);

  const DATE week = current_date.subtract_days(7);
  const DATE month = current_date.subtract_days(31);
  struct CASE {
    const STAFF* person;
    int club;
    int32_t type;
    int code;
    const DATE* since;
    bool held;
  } cases[] = {
      {&a, 0, COMPLAINT, 12, nullptr, true},
      {&a, 0, COMPLAINT, 12, &week, false},  // told 30 days ago
      {&a, 0, COMPLAINT, 12, &month, true},
      {&a, 0, MEDIA_ANY_TYPE, 30, &week, true},
      {&a, 0, MEDIA_ANY_TYPE, 37, nullptr, false},
      {&a, 1, COMPLAINT, 12, nullptr, false},  // another club
      {nullptr, 0, COMPLAINT, 12, nullptr, false},
      {&b, 1, COMPLAINT, -126, nullptr, true},
      {&b, 1, COMPLAINT, 130, nullptr, true},
      // The clash story stands for any person and any date.
      {&a, 2, MEDIA_CLUB_CLASH_TYPE, 7, &week, true},
      {&a, 2, MEDIA_CLUB_CLASH_TYPE, 8, nullptr, false},
  };
  for (const CASE& c : cases)
    EXPECT_EQ(m.story_exists(c.person, &club(c.club), c.type, c.code, c.since), c.held)
        << "club " << c.club << " type " << c.type << " code " << c.code;
  EXPECT_FALSE(m.story_exists(&a, nullptr, COMPLAINT, 12, nullptr));
  EXPECT_EQ(test::take_message_boxes().size(), 1u);

  EXPECT_TRUE(m.has_story(&a));
  EXPECT_TRUE(m.has_story_kind2(&a));
  EXPECT_FALSE(m.has_story_kind2(&b));
  EXPECT_FALSE(m.has_story(&person(2)));
  // The first of the club-related codes in the order of his stories; none without a club.
  EXPECT_EQ(m.club_story_code(&a), 30);
  EXPECT_EQ(m.club_story_code(&b), 0);
  b.club = &club(1);
  EXPECT_EQ(m.club_story_code(&b), 37);
}

TEST_F(MediaStore, TheModuleAnswersMatchDayAndThePeopleUpdate) {
  ASSERT_TRUE(media_create(nullptr));
  STAFF& a = person(4);
  media_store->add_story(&a, &club(3), INCIDENT, 19, 0);
  EXPECT_TRUE(match_services.find_story(&a, &club(3), -1, 19, &current_date));
  EXPECT_FALSE(match_services.find_story(&a, nullptr, -1, 19, nullptr));
  EXPECT_TRUE(people_services.story_running(&a));
  media_free();
  EXPECT_FALSE(match_services.find_story(&a, &club(3), -1, 19, nullptr));
  EXPECT_FALSE(people_services.story_running(&a));
}

TEST_F(MediaStore, ExpiryForgetsOldStoriesWithoutSkippingTheOneMovedIntoTheGap) {
  MEDIA_MANAGER m(nullptr);
  // Three old stories in a row at the front, the last one old as well: each removal moves the
  // last record into the gap, which must be looked at again.
  for (int p = 0; p < 3; ++p) told(m, &person(p), &club(0), COMPLAINT, 1, 101);
  told(m, &person(5), &club(0), COMPLAINT, 1, 100);  // on the limit: kept
  told(m, &person(6), &club(0), COMPLAINT, 1, 150);
  told(m, nullptr, &club(1), MEDIA_CLUB_CLASH_TYPE, 2, 39);  // inside any drawn limit
  told(m, nullptr, &club(2), MEDIA_CLUB_CLASH_TYPE, 2, 80);  // beyond any drawn limit
  m.expire_stories();
  ASSERT_EQ(m.stories().size(), 2u);
  EXPECT_EQ(int32_t{m.stories()[0].club}, club(1).id);
  EXPECT_EQ(int32_t{m.stories()[1].person}, person(5).id);
}

TEST_F(MediaStore, TheEntryReadsBackByteForByteAndAnEmptyStoreIsTwoCounts) {
  MEDIA_MANAGER empty(nullptr);
  EXPECT_EQ(empty.save_bytes(), std::vector<uint8_t>(8, 0));
  // Interests in no order: the load sorts them, and the store's bytes then read back the same.
  std::vector<uint8_t> bytes;
  put_int(bytes, 2);
  for (int32_t p : {7, 3}) {
    TRANSFER_INTEREST t{};
    t.person = p;
    t.club = 1;
    t.date = current_date;
    t.fee = 1500000;
    t.factor = 125;
    const auto* at = reinterpret_cast<const uint8_t*>(&t);
    bytes.insert(bytes.end(), at, at + sizeof t);
  }
  MEDIA_MANAGER source(nullptr);
  told(source, &person(2), &club(1), COMPLAINT, -3, 4, 1);
  told(source, nullptr, &club(0), MEDIA_CLUB_CLASH_TYPE, 9, 2);
  const std::vector<uint8_t> stories = source.save_bytes();
  bytes.insert(bytes.end(), stories.begin() + 4, stories.end());

  MEDIA_MANAGER loaded(nullptr);
  ASSERT_TRUE(load(loaded, bytes));
  ASSERT_EQ(loaded.interests().size(), 2u);
  EXPECT_EQ(loaded.interests()[0].person, 3);
  ASSERT_TRUE(loaded.save_to_disk(folder.file("again.sav").c_str()));
  const std::string saved = test::archive_entry_bytes(folder.file("again.sav"), MEDIA_ENTRY_NAME);
  MEDIA_MANAGER again(folder.file("again.sav").c_str());
  EXPECT_EQ(again.save_bytes(), std::vector<uint8_t>(saved.begin(), saved.end()));
  EXPECT_EQ(std::vector<uint8_t>(saved.begin() + 4 + 50, saved.end()),
            std::vector<uint8_t>(stories.begin() + 4, stories.end()));
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(MediaStore, AnOldSavesShortStoriesWidenTheirSignedCode) {
  save_version = -static_cast<int32_t>(MEDIA_SHORT_STORY_VERSION);
  std::vector<uint8_t> bytes;
  put_int(bytes, 0);
  put_int(bytes, 2);
  for (int32_t p : {9, 4}) {
    uint8_t old[22] = {};
    std::memcpy(old, &current_date, 8);
    std::memcpy(old + 8, &p, 4);
    const int32_t c = 1, type = COMPLAINT;
    std::memcpy(old + 12, &c, 4);
    old[16] = 3;
    old[17] = 200;
    std::memcpy(old + 18, &type, 4);
    bytes.insert(bytes.end(), old, old + 22);
  }
  MEDIA_MANAGER m(nullptr);
  ASSERT_TRUE(load(m, bytes));
  ASSERT_EQ(m.stories().size(), 2u);
  const STORY_RECORD first = m.stories()[0];
  EXPECT_EQ(int32_t{first.person}, 4);
  EXPECT_EQ(int16_t{first.code}, -56);
  EXPECT_EQ(uint8_t{first.response}, 3);
  EXPECT_EQ(int32_t{first.news_type}, COMPLAINT);
  EXPECT_TRUE(test::copy_of(first.date) == current_date);
  // Stories of the current layout are not read as short ones.
  save_version = SAVE_VERSION_CURRENT;
  EXPECT_FALSE(load(m, bytes));
}

TEST_F(MediaStore, ADamagedEntryEmptiesTheStoreAndFailsTheLoad) {
  MEDIA_MANAGER source(nullptr);
  told(source, &person(2), &club(1), COMPLAINT, 5, 4);
  const std::vector<uint8_t> good = source.save_bytes();  // n 0, m 1, one story
  const auto with_count = [&](size_t at, int32_t v) {
    std::vector<uint8_t> b = good;
    std::memcpy(b.data() + at, &v, 4);
    return b;
  };
  const std::vector<uint8_t> cut(good.begin(), good.end() - 1);
  std::vector<uint8_t> longer = good;
  longer.push_back(0);
  const std::vector<std::vector<uint8_t>> damaged = {
      with_count(0, -1), with_count(0, 1), with_count(0, 0x7fffffff), with_count(4, 2), with_count(4, -1),
      cut, longer, {1, 0, 0}};
  for (size_t i = 0; i < damaged.size(); ++i) {
    MEDIA_MANAGER m(nullptr);
    told(m, &person(3), &club(0), COMPLAINT, 1, 0);
    saved_game_load_begin();
    EXPECT_FALSE(load(m, damaged[i])) << i;
    EXPECT_TRUE(m.stories().empty() && m.interests().empty()) << i;
    EXPECT_STREQ(saved_game_damage(), "media damaged") << i;
    saved_game_load_end();
    EXPECT_EQ(test::take_message_boxes().size(), 1u) << i;
  }
  // A game saved before the store existed has no entry: it starts empty, with no damage.
  std::filesystem::remove(archive());
  test::write_archive_entry(archive(), "other.dat", "x");
  saved_game_load_begin();
  MEDIA_MANAGER fresh(archive().c_str());
  EXPECT_EQ(saved_game_damage(), nullptr);
  saved_game_load_end();
  EXPECT_TRUE(fresh.stories().empty());
}

}  // namespace
