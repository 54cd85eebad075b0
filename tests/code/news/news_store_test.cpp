// The news store: posting scopes, the rings, reading and answering, and news.dat.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "code/database/db_tables.h"
#include "code/news/news.h"
#include "code/news/news_actions.h"
#include "framework/zipdir.h"
#include "tests/code/news/news_world.h"
#include "tests/support/archive_entry.h"
#include "tests/support/test_env.h"

namespace {

using test::NewsWorld;

STAFF* human(int h) { return NewsWorld::human(h); }

// The managers (by index) whose rings hold an item with the id.
std::set<int> holders(const NEWS& news, int32_t id) {
  std::set<int> result;
  NEWS_ITEM found;
  for (int h = 0; h < NEWS_MANAGERS; ++h) {
    if (news.ring(h).first >= 0 && news.find_item(human(h), id, &found)) result.insert(h);
  }
  return result;
}

// Stores `count` items of the type for the manager; the last one is returned.
NEWS_ITEM add_items(NEWS& news, int h, int count, int32_t type = 3000) {
  NEWS_ITEM item(type);
  for (int i = 0; i < count; ++i) {
    item = NEWS_ITEM(type);
    item.parameters[0] = i;
    EXPECT_EQ(news.add(&item, human(h)), 1);
  }
  return item;
}

std::string entry_bytes(const std::string& archive) {
  return test::archive_entry_bytes(archive, NEWS_ENTRY_NAME);
}

void write_entry(const std::string& archive, const std::string& bytes) {
  test::write_archive_entry(archive, NEWS_ENTRY_NAME, bytes);
}

// A job offer needs an answer while its parameter 1 is 0; the computer's answer declines it.
uint8_t job_offer_check(const NEWS_ITEM& item, STAFF*, char* label, int size,
                        NEWS_ACTION_ROUTINE* routine) {
  if (item.parameters[1] != 0) return NEWS_NO_ACTION;
  snprintf(label, size, "Respond");
  *routine = [](STAFF*, int32_t) {};
  return NEWS_ANSWER_REQUIRED;
}
void job_offer_decline(NEWS_ITEM& item, STAFF* reader, CLUB*) {
  // Answering tells the other managers, which places rings and moves the items.
  for (int h = 6; h < NEWS_MANAGERS; ++h) add_items(*news_store, h, 1, 6001);
  news_store->set_item_parameter(reader, item.id, 1, 2, &item);
}

TEST(NewsStore, PostingReachesTheManagersConcernedWithOneId) {
  struct Case {
    const char* name;
    int8_t scope;
    int target;  // club, competition, nation or continent index; -1 none
    std::set<int> expected;
  };
  const Case cases[] = {
      {"all active managers", NEWS_SCOPE_ALL, -1, {0, 1, 2, 3, 4}},
      {"the manager of a club, active or not", NEWS_SCOPE_CLUB, 4, {5}},
      {"a computer manager's club", NEWS_SCOPE_CLUB, 5, {}},
      {"a league", NEWS_SCOPE_COMPETITION, 1, {1, 2}},
      {"a nation: clubs and national sides", NEWS_SCOPE_NATION, 1, {2, 4}},
      {"a continent: clubs' and own nations", NEWS_SCOPE_CONTINENT, 1, {3, 4}},
      {"by competition: the league's nation's clubs", NEWS_SCOPE_BY_COMPETITION, 0, {0, 1}},
      // Everyone but human 4 is of nation 0, on continent 0.
      {"by competition: the league's continent", NEWS_SCOPE_BY_COMPETITION, 1, {0, 1, 2, 3}},
      {"by competition: neither, so everyone", NEWS_SCOPE_BY_COMPETITION, 2, {0, 1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewsWorld world;
    NEWS news;
    news_store = &news;
    NEWS_ITEM item(4008);
    int t = c.target < 0 ? 0 : c.target;
    EXPECT_EQ(news.post(&item, &db_clubs[t], &db_club_comps[t], &db_nations[t],
                        &db_continents[t], c.scope),
              1);
    EXPECT_EQ(holders(news, item.id), c.expected);
    EXPECT_EQ(news.last_id(), c.expected.empty() ? 0 : item.id);
    EXPECT_EQ(item.scope, c.scope == NEWS_SCOPE_BY_COMPETITION
                              ? (c.target == 0 ? NEWS_SCOPE_NATION
                                               : c.target == 1 ? NEWS_SCOPE_CONTINENT
                                                               : NEWS_SCOPE_ALL)
                              : c.scope);
    news_store = nullptr;
  }
}

TEST(NewsStore, PostingRefusesMissingTargetsAndUnknownScopes) {
  NewsWorld world;
  NEWS news;
  NEWS_ITEM item(4008);
  EXPECT_EQ(news.post(&item, nullptr, nullptr, nullptr, nullptr, NEWS_SCOPE_CLUB), 0);
  EXPECT_EQ(news.post(&item, nullptr, nullptr, nullptr, nullptr, NEWS_SCOPE_NATION), 0);
  EXPECT_EQ(news.post(&item, &db_clubs[0], nullptr, nullptr, nullptr, 6), 0);
  EXPECT_EQ(news.post(nullptr, nullptr, nullptr, nullptr, nullptr, NEWS_SCOPE_ALL), 0);
  EXPECT_EQ(news.add(&item, &db_staff[0]), 0);  // not a human manager
  EXPECT_EQ(test::take_message_boxes().size(), 5u);
  EXPECT_EQ(news.capacity(), 0);
}

TEST(NewsStore, RingsKeepTheLastHundredItemsInPlace) {
  NewsWorld world;
  NEWS news;
  // A ring is placed at the end of the items when its manager gets his first item.
  add_items(news, 2, 1);
  add_items(news, 9, 1);
  add_items(news, 5, 100);
  EXPECT_EQ(news.ring(5).first, 200);
  EXPECT_EQ(news.unread_count(human(5), NEWS_ALL), 100);
  // The 101st item overwrites the oldest (unread) one: the unread count stays.
  NEWS_ITEM newest = add_items(news, 5, 1, 4008);
  EXPECT_EQ(news.capacity(), 300);
  EXPECT_EQ(news.unread_count(human(5), NEWS_ALL), 100);
  std::vector<NEWS_ITEM> items;
  EXPECT_EQ(news.list_items(human(5), NEWS_ALL, items), 1);
  ASSERT_EQ(items.size(), 100u);
  EXPECT_EQ(test::copy_of(items.front().id), test::copy_of(newest.id));
  EXPECT_EQ(test::copy_of(items.back().parameters[0]), 1);  // item 0 is gone
  // The same record stored again is a repeat: one copy, one unread.
  EXPECT_EQ(news.add(&newest, human(5)), 1);
  EXPECT_EQ(news.unread_count(human(5), NEWS_ALL), 100);
  EXPECT_EQ(news.ring(5).next, 201);
  // Filters by category.
  EXPECT_EQ(news.list_items(human(5), NEWS_TRANSFERS, items), 1);
  EXPECT_EQ(items.size(), 1u);
  EXPECT_EQ(news.unread_count(human(5), NEWS_CONTRACTS), 99);
  EXPECT_EQ(news.list_items(human(5), NEWS_JOBS, items), 0);
}

TEST(NewsStore, AManagerWithoutItemsHasNoNews) {
  NewsWorld world;
  NEWS news;
  std::vector<NEWS_ITEM> items;
  NEWS_ITEM found;
  EXPECT_EQ(news.list_items(human(3), NEWS_ALL, items), 0);
  EXPECT_EQ(news.unread_count(human(3), NEWS_ALL), 0);
  EXPECT_EQ(news.has_news_to_show(human(3), 0), 0);
  EXPECT_EQ(news.has_news_to_show(human(3), 1), 0);
  EXPECT_EQ(news.mark_read(human(3), 1, 0), 0);
  EXPECT_EQ(news.find_item(human(3), 1, &found), 0);
  EXPECT_TRUE(test::take_message_boxes().empty());
  // A record that is not a human manager's is refused everywhere.
  EXPECT_EQ(news.unread_count(&db_staff[1], NEWS_ALL), 0);
  EXPECT_EQ(news.has_news_to_show(&db_staff[1], 1), 0);
  EXPECT_EQ(news.list_items(&db_staff[1], NEWS_ALL, items), 0);
  EXPECT_EQ(news.find_item(&db_staff[1], 1, &found), 0);
  EXPECT_EQ(news.find_item(nullptr, 0, &found), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 5u);
}

TEST(NewsStore, ReadingImportantNewsAndNewsThatNeedsAnAnswer) {
  NewsWorld world;
  NEWS news;
  news_store = &news;
  ASSERT_TRUE(news_set_action(6004, job_offer_check, job_offer_decline));
  NEWS_ITEM plain(3005), important(4013), offer(6004);
  news.add(&plain, human(0));
  EXPECT_EQ(news.has_news_to_show(human(0), 0), 1);
  EXPECT_EQ(news.has_news_to_show(human(0), 1), 0);
  news.add(&important, human(0));
  EXPECT_EQ(important.important, 1);
  EXPECT_EQ(news.has_news_to_show(human(0), 1), 1);
  EXPECT_EQ(news.mark_read(human(0), important.id, 0), 1);
  EXPECT_EQ(news.has_news_to_show(human(0), 1), 0);
  // A job offer waiting for the answer stays unread, and stops the game even once seen.
  news.add(&offer, human(0));
  EXPECT_EQ(news.mark_read(human(0), offer.id, 0), 1);
  EXPECT_EQ(news.unread_count(human(0), NEWS_ALL), 2);
  EXPECT_EQ(news.unread_count(human(0), NEWS_JOBS), 1);
  EXPECT_EQ(news.has_news_to_show(human(0), 1), 1);
  // Once answered it can be read.
  EXPECT_EQ(news.set_item_parameter(human(0), offer.id, 1, 1), 1);
  EXPECT_EQ(news.has_news_to_show(human(0), 1), 0);
  EXPECT_EQ(news.mark_read(human(0), offer.id, 0), 1);
  EXPECT_EQ(news.unread_count(human(0), NEWS_ALL), 1);
  // Item 4001 is important only for the manager of the club in parameter 5.
  NEWS_ITEM refusal(4001);
  refusal.parameters[5] = 1;
  news.post_to_all(&refusal);
  NEWS_ITEM copy;
  news.find_item(human(1), refusal.id, &copy);
  EXPECT_EQ(copy.important, 1);
  news.find_item(human(2), refusal.id, &copy);
  EXPECT_EQ(copy.important, 0);
  EXPECT_TRUE(test::take_message_boxes().empty());
  news_store = nullptr;
}

TEST(NewsStore, ManagersSharingAPcReadASharedPostingOnce) {
  NewsWorld world;
  NEWS news;
  NewsWorld::seat({{0, 1}, {2}});
  NEWS_ITEM item(3005);
  news.post_to_all(&item);
  EXPECT_EQ(news.mark_read(human(0), item.id, 1), 1);
  EXPECT_EQ(news.unread_count(human(0), NEWS_ALL), 0);
  EXPECT_EQ(news.unread_count(human(1), NEWS_ALL), 0);
  EXPECT_EQ(news.unread_count(human(2), NEWS_ALL), 1);
}

TEST(NewsStore, TheComputerAnswersForAManagerOnHoliday) {
  NewsWorld world;
  NEWS news;
  news_store = &news;
  ASSERT_TRUE(news_set_action(6004, job_offer_check, job_offer_decline));
  NewsWorld::holiday[0] = true;
  NEWS_ITEM offer(6004);
  EXPECT_EQ(news.post_to_club(&offer, &db_clubs[0]), 1);
  // The answer was recorded in the stored copy although answering moved the items.
  NEWS_ITEM stored;
  ASSERT_EQ(news.find_item(human(0), offer.id, &stored), 1);
  EXPECT_EQ(test::copy_of(stored.parameters[1]), 2);
  EXPECT_EQ(news.capacity(), 1100);
  EXPECT_EQ(news.unread_count(human(0), NEWS_ALL), 1);
  EXPECT_EQ(news.has_news_to_show(human(0), 1), 0);
  // A manager leaving the game has his news answered and his ring emptied in place.
  NewsWorld::holiday[0] = false;
  NEWS_ITEM second(6004);
  news.add(&second, human(0));
  EXPECT_EQ(news.clear_manager(human(0)), 1);
  EXPECT_EQ(news.unread_count(human(0), NEWS_ALL), 0);
  EXPECT_EQ(news.find_item(nullptr, second.id, &stored), 0);
  EXPECT_EQ(news.ring(0).first, 0);
  EXPECT_EQ(news.ring(0).next, 0);
  EXPECT_TRUE(test::take_message_boxes().empty());
  news_store = nullptr;
}

TEST(NewsStore, ParameterChangesReachTheStoredCopy) {
  NewsWorld world;
  NEWS news;
  NEWS_ITEM item(3007), other(3007);
  news.add(&item, human(1));
  other.id = item.id + 1;
  EXPECT_EQ(news.set_item_parameter(human(1), item.id, 7, 1, &item), 1);
  EXPECT_EQ(test::copy_of(item.parameters[7]), 1);
  NEWS_ITEM stored;
  news.find_item(human(1), item.id, &stored);
  EXPECT_EQ(test::copy_of(stored.parameters[7]), 1);
  EXPECT_EQ(news.set_item_parameter(human(1), item.id, 7, 2, &other), 0);  // another item
  EXPECT_EQ(news.set_item_parameter(human(1), item.id, 50, 2), 0);
  EXPECT_EQ(news.set_item_parameter(human(1), 0, 7, 2), 0);
  EXPECT_EQ(news.set_item_parameter(nullptr, item.id, 7, 2), 0);
  EXPECT_EQ(news.set_item_parameter(human(1), item.id + 5, 7, 2), 0);  // no longer held
  EXPECT_EQ(test::take_message_boxes().size(), 5u);
  news.find_item(human(1), item.id, &stored);
  EXPECT_EQ(test::copy_of(stored.parameters[7]), 1);
}

TEST(NewsStore, NewsDatIsSavedAndLoadedByteForByte) {
  for (int items : {0, 1, 150}) {
    SCOPED_TRACE(items);
    NewsWorld world;
    test::TempFolder folder;
    NEWS news;
    for (int i = 0; i < items; ++i) {
      NEWS_ITEM item(i % 2 ? 5000 : 4000);
      item.set_text_parameter(3, "Hello");
      item.parameters[49] = -1;  // a number in the last cell is kept whole
      news.add(&item, human(i % 3 * 4));
    }
    if (items) news.mark_read(human(0), 1, 0);
    std::string first = folder.file("first.sav"), second = folder.file("second.sav");
    ASSERT_EQ(news.save(first.c_str()), 1);
    NEWS loaded(first.c_str());
    EXPECT_EQ(loaded.capacity(), news.capacity());
    EXPECT_EQ(loaded.last_id(), news.last_id());
    ASSERT_EQ(loaded.save(second.c_str()), 1);
    std::string bytes = entry_bytes(first);
    EXPECT_EQ(bytes.size(), 4 + 223u * news.capacity() + 4 + 16 * 12 + 4);
    EXPECT_EQ(entry_bytes(second), bytes);
    EXPECT_EQ(loaded.unread_count(human(0), NEWS_ALL), news.unread_count(human(0), NEWS_ALL));
    EXPECT_TRUE(test::take_message_boxes().empty());
  }
}

TEST(NewsStore, ADamagedNewsDatIsRefused) {
  NewsWorld world;
  NEWS news;
  add_items(news, 1, 3);
  add_items(news, 7, 120);
  test::TempFolder folder;
  std::string good = folder.file("good.sav");
  ASSERT_EQ(news.save(good.c_str()), 1);
  const std::string bytes = entry_bytes(good);
  const size_t rings = 4 + 223 * 200 + 4;  // offset of ring 0
  auto set_int = [](std::string s, size_t offset, int32_t value) {
    std::memcpy(&s[offset], &value, 4);
    return s;
  };
  struct Case {
    const char* name;
    std::string entry;
  };
  const Case cases[] = {
      {"cut in the items", bytes.substr(0, 1000)},
      {"cut before the last id", bytes.substr(0, bytes.size() - 2)},
      {"empty", ""},
      {"capacity not a multiple of 100", set_int(bytes, 0, 150)},
      {"negative capacity", set_int(bytes, 0, -100)},
      {"capacity above 16 rings", set_int(bytes, 0, 1700)},
      {"ring count not 16", set_int(bytes, rings - 4, 15)},
      {"ring beyond the items", set_int(bytes, rings + 12, 300)},
      {"ring off its slots", set_int(bytes, rings + 12, 50)},
      {"two rings in one place", set_int(bytes, rings + 7 * 12, 0)},
      {"next outside its ring", set_int(bytes, rings + 12 + 4, 100)},
      {"unread above the ring size", set_int(bytes, rings + 12 + 8, 101)},
      {"unread above the ring's unread items", set_int(bytes, rings + 12 + 8, 4)},
      {"unread below the ring's unread items", set_int(bytes, rings + 12 + 8, 2)},
      {"negative unread", set_int(bytes, rings + 12 + 8, -1)},
      {"bytes after the last id", bytes + "x"},
      {"no id left to hand out", set_int(bytes, bytes.size() - 4, INT32_MAX)},
      {"empty ring with a next slot", set_int(bytes, rings + 4, 5)},
      {"slots held by no ring", set_int(bytes, rings + 12, -1)},
      {"an id beyond the last id", set_int(bytes, 4 + 214, 9999)},
      {"negative last id", set_int(bytes, bytes.size() - 4, -1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string archive = folder.file(std::string(c.name) + ".sav");
    write_entry(archive, c.entry);
    NEWS loaded(archive.c_str());
    EXPECT_EQ(loaded.capacity(), 0);
    EXPECT_EQ(loaded.last_id(), 0);
    EXPECT_EQ(test::take_message_boxes().size(), 1u);
  }
  // A saved game without news starts an empty store, with the box.
  std::string other = folder.file("other.sav");
  ZIP_HANDLE* entry = zopen(other.c_str(), "general.dat", ZIP_MODE_APPEND, 22, 4);
  zwrite("x", 1, 1, entry);
  zclose(&entry);
  NEWS_ITEM kept(3000);
  news.add(&kept, human(1));
  EXPECT_EQ(news.load(other.c_str()), 0);
  EXPECT_EQ(news.capacity(), 200);  // a failed load leaves the store as it was
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

// The last ids: the store hands out ids up to the largest one and then refuses to post; what it
// saves at the largest id is refused at load, as every posting would fail.
TEST(NewsStore, IdsRunOutWithoutOverflowing) {
  NewsWorld world;
  NEWS news;
  add_items(news, 1, 1);
  test::TempFolder folder;
  std::string archive = folder.file("game.sav"), again = folder.file("again.sav");
  ASSERT_EQ(news.save(archive.c_str()), 1);
  std::string bytes = entry_bytes(archive);
  const int32_t near_end = NEWS_MOST_ID - 1;
  std::memcpy(&bytes[bytes.size() - 4], &near_end, 4);
  std::string near = folder.file("near.sav");
  write_entry(near, bytes);
  NEWS loaded(near.c_str());
  ASSERT_EQ(loaded.last_id(), near_end);
  NEWS_ITEM last(3000), refused(3000);
  EXPECT_EQ(loaded.add(&last, human(1)), 1);
  EXPECT_EQ(test::copy_of(last.id), NEWS_MOST_ID);
  EXPECT_EQ(loaded.add(&refused, human(1)), 0);
  EXPECT_EQ(loaded.last_id(), NEWS_MOST_ID);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  ASSERT_EQ(loaded.save(again.c_str()), 1);
  NEWS reloaded;
  EXPECT_EQ(reloaded.load(again.c_str()), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

// Posting past a full ring keeps the count of unread items right, so the game's own save loads.
TEST(NewsStore, AFullRingSavesAnUnreadCountThatLoads) {
  NewsWorld world;
  NEWS news;
  add_items(news, 2, 250);
  news.mark_read(human(2), news.last_id(), 0);
  EXPECT_EQ(news.unread_count(human(2), NEWS_ALL), 99);
  test::TempFolder folder;
  std::string archive = folder.file("game.sav");
  ASSERT_EQ(news.save(archive.c_str()), 1);
  NEWS loaded;
  EXPECT_EQ(loaded.load(archive.c_str()), 1);
  EXPECT_EQ(loaded.unread_count(human(2), NEWS_ALL), 99);
}

TEST(NewsStore, AFailedSaveIsReportedNotFatal) {
  NewsWorld world;
  NEWS news;
  test::TempFolder folder;
  EXPECT_EQ(news.save(folder.file("missing/game.sav").c_str()), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  // A write cut short by the file size limit.
  for (int h = 0; h < NEWS_MANAGERS; ++h) {
    for (int i = 0; i < 100; ++i) {
      NEWS_ITEM item(3000);
      for (int k = 0; k < NEWS_PARAMETERS; ++k) item.parameters[k] = i * 7919 + k * 104729 + h;
      news.add(&item, human(h));
    }
  }
  std::string archive = folder.file("game.sav");
  ZIP_HANDLE* entry = zopen(archive.c_str(), "general.dat", ZIP_MODE_APPEND, 22, 4);
  zwrite("x", 1, 1, entry);
  ASSERT_EQ(zclose(&entry), 0);
  std::string before = test::read_file(archive);
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit old_limit{};
  getrlimit(RLIMIT_FSIZE, &old_limit);
  rlimit limit = old_limit;
  limit.rlim_cur = before.size() + 100000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  int saved = news.save(archive.c_str());
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(saved, 0);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  EXPECT_EQ(entry_bytes(archive), "<missing>");
}

}  // namespace
