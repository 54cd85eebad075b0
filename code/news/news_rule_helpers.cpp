// The helpers the news action rules share: the bytes, words and dates of an item's parameters, the
// records they name (checked), the live offer an item refers to, and the making of a button.
#include "code/news/news_rule_helpers.h"

#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_services.h"
#include "code/news/news_stand_in.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"

namespace news_rule {

int byte_at(const NEWS_ITEM& item, int k) { return item.parameters[k] & 0xFF; }
int word_at(const NEWS_ITEM& item, int k) { return item.parameters[k] & 0xFFFF; }

DATE date_at(const NEWS_ITEM& item, int day_k, int year_k) {
  return DATE::from_day_of_year(static_cast<int16_t>(item.parameters[day_k]), word_at(item, year_k));
}

bool is_today(const DATE& date) { return date == current_date; }

CLUB* club_at(int32_t id) { return db_clubs && id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr; }
STAFF* staff_at(int32_t id) { return db_staff && id >= 0 && id < db_staff_count ? &db_staff[id] : nullptr; }
NATION* nation_at(int32_t id) {
  return db_nations && id >= 0 && id < db_nation_count ? &db_nations[id] : nullptr;
}

bool reader_club_is(const STAFF* reader, int32_t id) { return reader->club && reader->club->id == id; }

bool reader_manages(const STAFF* reader, int32_t id) {
  CLUB* club = club_at(id);
  return club && club->manager == reader;
}

bool is_national(const CLUB* side) { return side && club_is_national_side(side); }

int32_t contract_holder(const STAFF* person) {
  if (!person || !game_services.main_contract_club) return -1;
  return game_services.main_contract_club(person);
}

bool live_offer(const NEWS_ITEM& item, int slot_k, int check_k, NEWS_OFFER* out) {
  return news_services.transfer_offer && news_services.transfer_offer(item.parameters[slot_k], out) &&
         out->check == item.parameters[check_k];
}

bool negotiation_holds(int32_t slot, int32_t check) {
  int32_t held = 0;
  return slot != -1 && news_services.negotiation_check && news_services.negotiation_check(slot, &held) &&
         held == check;
}

uint8_t answer(const char* label_template, NEWS_ACTION_ROUTINE routine, char* label, int size,
               NEWS_ACTION_ROUTINE* out) {
  // The argument is only taken by a label with a comment for translators.
  lang_format(label, size, label_template, "");
  *out = routine ? routine : news_stand_in_answer;
  return NEWS_ANSWER_REQUIRED;
}

uint8_t option(const char* label_template, NEWS_ACTION_ROUTINE routine, char* label, int size,
               NEWS_ACTION_ROUTINE* out, NEWS_ACTION_ROUTINE fallback) {
  if (!routine) routine = fallback;
  if (!routine) return NEWS_NO_ACTION;
  lang_format(label, size, label_template, "");
  *out = routine;
  return NEWS_OPTIONAL_ACTION;
}

void set(NEWS_ITEM& item, STAFF* reader, int k, int32_t value) {
  if (news_store) {
    news_store->set_item_parameter(reader, item.id, k, value, &item);
  } else {
    item.parameters[k] = value;
  }
}

void store(const NEWS_ITEM& item, STAFF* reader, int k, int32_t value) {
  NEWS_ITEM stored;
  if (news_store && item.id != 0 && news_store->find_item(reader, item.id, &stored)) {
    news_store->set_item_parameter(reader, item.id, k, value);
  }
}

}  // namespace news_rule
