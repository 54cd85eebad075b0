// The transfer news tests' fixture: names for the small world, the news store and its observer,
// human managers and the words of the items they got.
#include "tests/code/transfers/transfer_news_fixture.h"

#include <cstdio>
#include <cstring>
#include <set>

#include "code/club/cash.h"
#include "code/contracts/staff_contract.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/news/news.h"
#include "code/news/news_text.h"
#include "code/transfers/market_services.h"
#include "code/transfers/transfer_news.h"
#include "framework/comp_text.h"
#include "tests/code/transfers/market_images.h"

namespace test {

namespace {
std::vector<std::pair<NEWS_ITEM, STAFF*>> items;
std::set<std::pair<int32_t, int32_t>> scout_lists;  // (manager, person)
STAFF_CONTRACT contracts[MARKET_PLAYERS];

constexpr const char* NUMBERS[] = {"Zero",     "One",      "Two",        "Three",      "Four",      "Five",
                                   "Six",      "Seven",    "Eight",      "Nine",       "Ten",       "Eleven",
                                   "Twelve",   "Thirteen", "Fourteen",   "Fifteen",    "Sixteen",   "Seventeen",
                                   "Eighteen", "Nineteen", "Twenty",     "Twentyone",  "Twentytwo", "Twentythree",
                                   "Twentyfour", "Twentyfive", "Twentysix", "Twentyseven", "Twentyeight",
                                   "Twentynine", "Thirty",  "Thirtyone", "Thirtytwo", "Thirtythree", "Thirtyfour",
                                   "Thirtyfive", "Thirtysix", "Thirtyseven", "Thirtyeight", "Thirtynine"};
}  // namespace

TransferNewsTest::TransferNewsTest() {
  items.clear();
  scout_lists.clear();
  news_store = new NEWS(nullptr);
  news_added_observer = [](const NEWS_ITEM& item, STAFF* manager) { items.emplace_back(item, manager); };
  transfer_news_register_texts();
  give_market_contracts(contracts);
  market_services.main_contract = [](const STAFF* p) -> const STAFF_CONTRACT* {
    return p && p->id >= 0 && p->id < MARKET_PLAYERS ? &contracts[p->id] : nullptr;
  };
  market_services.is_on_scout_shortlist = [](const STAFF* person, const STAFF* manager) {
    return person && manager && scout_lists.count({manager->id, person->id}) > 0;
  };
  static constexpr const char* FULL[] = {"Club A Town", "Alpha Athletic", "Club C Town", "Delta Rovers",
                                         "Club E Town", "Club F Town",    "Club G Town", "Club H Town"};
  for (int c = 0; c < CLUBS; ++c) {
    CLUB& club = world_.club(c);
    std::snprintf(club.short_name, sizeof club.short_name, "Club %c", 'A' + c);
    std::snprintf(club.name, sizeof club.name, "%s", FULL[c]);
  }
  // The name tables hold 40 entries: only the people the tests name get names.
  for (int p : {0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 17, 25, 33}) world_.set_names(world_.person(p), "Paul", NUMBERS[p], "");
}

TransferNewsTest::~TransferNewsTest() {
  news_added_observer = nullptr;
  delete news_store;
  news_store = nullptr;
  news_clear_text_builders();
}

STAFF& TransferNewsTest::human_at(int h, int club) { return world_.human_manager_at(h, club); }

void TransferNewsTest::shortlisted_by(const STAFF& manager, int person) { scout_lists.insert({manager.id, person}); }

std::vector<std::pair<NEWS_ITEM, STAFF*>>& TransferNewsTest::posted() { return items; }

const NEWS_ITEM* TransferNewsTest::item_for(int32_t type, const STAFF& manager) const {
  const NEWS_ITEM* found = nullptr;
  for (const auto& [item, to] : items)
    if (item.type_id == type && to == &manager) found = &item;
  return found;
}

std::vector<NEWS_ITEM> TransferNewsTest::items_for(int32_t type, const STAFF& manager) const {
  std::vector<NEWS_ITEM> out;
  for (const auto& [item, to] : items)
    if (item.type_id == type && to == &manager) out.push_back(item);
  return out;
}

int TransferNewsTest::count_of(int32_t type) const {
  int n = 0;
  for (const auto& entry : items) n += entry.first.type_id == type ? 1 : 0;
  return n;
}

NEWS_ITEM TransferNewsTest::stored_copy(const NEWS_ITEM& item, const STAFF& manager) const {
  NEWS_ITEM out;
  EXPECT_TRUE(news_store->find_item(&manager, item.id, &out));
  return out;
}

std::string TransferNewsTest::text(const NEWS_ITEM& item, const STAFF& reader, int full, COMP_TEXT* out) const {
  COMP_TEXT own;
  COMP_TEXT& t = out ? *out : own;
  news_text(&item, &reader, &t, full, 0);
  return t.text() ? t.text() : "";
}

std::string TransferNewsTest::money(int64_t amount) {
  constexpr int flags = CASH_FULL_FORM | CASH_COARSE_STEPS;
  char text[200];
  cash_format(text, sizeof text, cash_convert(amount, flags), flags);
  return text;
}

std::string TransferNewsTest::with_money(std::string words, const std::string& first, const std::string& second) {
  for (auto [mark, value] : {std::pair<const char*, const std::string*>{"$1$", &first}, {"$2$", &second}}) {
    const size_t at = words.find(mark);
    if (at != std::string::npos) words.replace(at, 3, *value);
  }
  return words;
}

int TransferNewsTest::person_links(const COMP_TEXT& out) {
  int n = 0;
  for (const COMP_TEXT_LINK& link : out.links()) n += link.number == transfer_news::LINK_PERSON ? 1 : 0;
  return n;
}

bool TransferNewsTest::has_link(const COMP_TEXT& out, const char* text) {
  for (const COMP_TEXT_LINK& link : out.links())
    if (std::strcmp(link.text, text) == 0) return true;
  return false;
}

NEWS_ITEM TransferNewsTest::item_of(int32_t type, std::initializer_list<std::pair<int, int32_t>> cells) {
  NEWS_ITEM item(type);
  for (auto [k, v] : cells) item.parameters[k] = v;
  return item;
}

std::vector<int32_t> TransferNewsTest::registered_types() {
  std::vector<int32_t> types;
  for (int32_t t : {3011, 3020})
    if (news_text_builder_set(t)) types.push_back(t);
  for (int32_t t = 4000; t <= 4035; ++t)
    if (news_text_builder_set(t) && t != 4029 && t != 4030 && t != 4033 && t != 4034) types.push_back(t);
  return types;
}

}  // namespace test
