// news.dat of a saved game. Oracles: a refused entry leaves the store as it was; a loaded one saves
// and loads back to the same bytes; and after the game goes on with it (items posted, read,
// answered), its next save loads again, unless the posts used up the last id.
//
// Input: one control byte (how many items to post after the load), then the entry's bytes.
#include <cstdio>
#include <string>
#include <vector>

#include "code/news/news.h"
#include "code/news/news_managers.h"
#include "tests/code/news/news_world.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

std::string folder;
test::NewsWorld* world = nullptr;

std::string archive(const char* name) { return folder + "/" + name; }

// Writes the bytes as the news.dat entry of a fresh archive.
void write_entry(const std::string& path, const std::string& bytes) {
  fuzz::write_file(path, "");
  fuzz::write_archive_entry(path, NEWS_ENTRY_NAME, bytes);
}

// The store's image as its save writes it.
std::string image(const NEWS& news, const char* name) {
  const std::string path = archive(name);
  std::remove(path.c_str());
  FUZZ_CHECK(news.save(path.c_str()) == 1);
  return fuzz::read_file(path);
}

// The game going on: items posted to every manager, some read and listed.
void go_on(NEWS& news, int posts) {
  for (int i = 0; i < posts; ++i) {
    NEWS_ITEM item(i % 2 ? 5000 : 4000, static_cast<uint8_t>(i % 3 == 0));
    item.set_text_parameter(3, "Fuzz");
    if (i % 4 == 0) news.post_to_all(&item);
    else news.add(&item, news_manager(i % NEWS_MANAGERS));
    if (i % 5 == 0) news.mark_read(news_manager(i % 5), item.id, 1);
  }
  std::vector<NEWS_ITEM> items;
  for (int h = 0; h < 6; ++h) {
    news.list_items(news_manager(h), NEWS_ALL, items);
    news.unread_count(news_manager(h), NEWS_ALL);
    news.has_news_to_show(news_manager(h), 1);
    if (!items.empty()) {
      NEWS_ITEM found;
      news.find_item(news_manager(h), items.front().id, &found);
      news.set_item_parameter(news_manager(h), items.front().id, 7, 42);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_news");
  folder = fuzz::scratch_path("news");
  fuzz::fresh_folder(folder);
  world = fuzz::kept(new test::NewsWorld);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    fuzz::INPUT in(data, size);
    const int posts = in.byte() % 130;
    write_entry(archive("input.sav"), in.rest());
    NEWS news;
    go_on(news, 3);
    const std::string before = image(news, "before.sav");
    if (!news.load(archive("input.sav").c_str())) {
      FUZZ_CHECK(image(news, "after.sav") == before);
      return;
    }
    const std::string loaded = image(news, "first.sav");
    NEWS again(archive("first.sav").c_str());
    FUZZ_CHECK(image(again, "second.sav") == loaded);
    go_on(news, posts);
    image(news, "third.sav");
    NEWS later;
    // A store that ran out of ids is refused at load, since it could post nothing more.
    FUZZ_CHECK(later.load(archive("third.sav").c_str()) == (news.last_id() < NEWS_MOST_ID ? 1 : 0));
  });
  return 0;
}
