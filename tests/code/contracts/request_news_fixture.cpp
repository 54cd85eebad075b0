// The request news tests' fixture: names, the news store and its observer, human managers and
// the words of the items they got.
#include "tests/code/contracts/request_news_fixture.h"

#include <cstdio>
#include <set>
#include <string>

#include "code/contracts/news_words.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/news/news.h"
#include "code/news/news_text.h"
#include "code/transfers/transfer_news.h"
#include "framework/comp_text.h"
#include "framework/game_entry.h"
#include "tests/code/comp/nations/language_keys.h"

namespace test {

namespace {
std::vector<std::pair<NEWS_ITEM, STAFF*>> items;
std::set<std::string> templates;
constexpr const char* NUMBERS[] = {"Zero",   "One",     "Two",      "Three",    "Four",     "Five",    "Six",
                                   "Seven",  "Eight",   "Nine",     "Ten",      "Eleven",   "Twelve",  "Thirteen",
                                   "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
}  // namespace

RequestNewsTest::RequestNewsTest() {
  items.clear();
  templates.clear();
  transfer_news::template_seen = [](const char* words) { templates.insert(words); };
  news_store = new NEWS(nullptr);
  news_added_observer = [](const NEWS_ITEM& item, STAFF* manager) { items.emplace_back(item, manager); };
  contract_news_register_texts();
  for (int c = 0; c < 8; ++c) {
    CLUB& club = world_.club(c);
    std::snprintf(club.short_name, sizeof club.short_name, "Club %c", 'A' + c);
    std::snprintf(club.name, sizeof club.name, "Club %c Town", 'A' + c);
    club.reputation = 5000;
  }
}

RequestNewsTest::~RequestNewsTest() {
  transfer_news::template_seen = nullptr;
  news_added_observer = nullptr;
  delete news_store;
  news_store = nullptr;
  news_clear_text_builders();
}

void RequestNewsTest::TearDown() {
  if (!templates.empty()) expect_language_keys(templates);
}

STAFF& RequestNewsTest::human_at(int h, int club) { return world_.human_manager_at(h, club); }

STAFF_CONTRACT& RequestNewsTest::player(int p, int club, int age) {
  STAFF& person = world_.person(p);
  world_.set_names(person, "Paul", NUMBERS[p], "");
  STAFF_CONTRACT& c = give(p, club, current_date.subtract_days(100), current_date.add_days(700));
  person.birth_date = current_date;
  person.birth_date.year = static_cast<int16_t>(current_date.year - age);
  person.loyalty = person.professionalism = 10;
  c.set_squad_status(3);
  return c;
}

std::vector<NEWS_ITEM> RequestNewsTest::items_of(int32_t type) const {
  std::vector<NEWS_ITEM> out;
  for (const auto& [item, to] : items)
    if (item.type_id == type) out.push_back(item);
  return out;
}

std::string RequestNewsTest::text(const NEWS_ITEM& item, const STAFF& reader, int full) {
  COMP_TEXT out;
  news_text(&item, &reader, &out, full, 0);
  return out.text() ? out.text() : "";
}

NEWS_ITEM RequestNewsTest::item_of(int32_t type, std::initializer_list<std::pair<int, int32_t>> cells) {
  NEWS_ITEM item(type);
  for (const auto& [k, v] : cells) item.parameters[k] = v;
  return item;
}

}  // namespace test
