// The parts the news's own competition and injury texts share: the records an item names (checked,
// since stored items are untrusted), names in templates with their grammar and links, and dates.
#include "code/news/news_text_parts.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "code/comp/comp_names.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/news/news_item.h"
#include "code/news/news_rule_helpers.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

namespace news_words {

namespace {
template <typename T>
T* checked(T* record, bool& bad) {
  if (!record) bad = true;
  return record;
}

void copy_text(TEXT_NAME& name, const char* text) { std::snprintf(name.text, sizeof name.text, "%s", text); }

// lang_format with the grammar bytes of the names, each twice, then their texts.
template <size_t... G, size_t... N>
void format_pairs(char* text, size_t size, const char* words, const TEXT_NAME* names, std::index_sequence<G...>,
                  std::index_sequence<N...>) {
  lang_format(text, size, words, static_cast<int>(names[G / 2].grammar)..., names[N].text...);
}

template <size_t COUNT>
void format_count(char* text, size_t size, const char* words, const TEXT_NAME* names) {
  format_pairs(text, size, words, names, std::make_index_sequence<2 * COUNT>{}, std::make_index_sequence<COUNT>{});
}

using FORMAT_COUNT = void (*)(char*, size_t, const char*, const TEXT_NAME*);
constexpr FORMAT_COUNT formats_by_count[] = {format_count<0>, format_count<1>, format_count<2>,
                                             format_count<3>, format_count<4>, format_count<5>,
                                             format_count<6>, format_count<7>, format_count<8>};
constexpr size_t MOST_NAMES = 8;
}  // namespace

void format_names(char* text, size_t size, const char* words, const TEXT_NAME* names, size_t count) {
  formats_by_count[count < MOST_NAMES ? count : MOST_NAMES](text, size, words, names);
}

void format_names(char* text, size_t size, const char* words, std::initializer_list<TEXT_NAME> names) {
  format_names(text, size, words, names.begin(), names.size());
}

int set_names_text(COMP_TEXT& out, const char* words, std::initializer_list<TEXT_NAME> names) {
  char text[TEXT_SIZE];
  format_names(text, sizeof text, words, names);
  out.set_text(text);
  for (const TEXT_NAME& name : names) comp_text_add_links(&out, {&name});
  return 1;
}

int set_linked_text(COMP_TEXT& out, const char* text, std::initializer_list<const TEXT_NAME*> names) {
  out.set_text(text);
  comp_text_add_links(&out, names);
  return 1;
}

CLUB* ITEM_RECORDS::club(int k) { return club_by_id(item_.parameters[k]); }

CLUB* ITEM_RECORDS::optional_club(int k) { return item_.parameters[k] == -1 ? nullptr : club(k); }

CLUB_COMP* ITEM_RECORDS::comp(int k) { return comp_by_id(item_.parameters[k]); }

NATION* ITEM_RECORDS::nation(int k) { return checked(news_rule::nation_at(item_.parameters[k]), bad_); }

NATION* ITEM_RECORDS::optional_nation(int k) { return item_.parameters[k] == -1 ? nullptr : nation(k); }

STADIUM* ITEM_RECORDS::optional_stadium(int k) {
  int32_t id = item_.parameters[k];
  if (id == -1) return nullptr;
  return checked(db_stadiums && id >= 0 && id < db_stadium_count ? &db_stadiums[id] : nullptr, bad_);
}

STAFF* ITEM_RECORDS::staff(int k) { return checked(news_rule::staff_at(item_.parameters[k]), bad_); }

bool ITEM_RECORDS::name_id(int k, int32_t count) {
  int32_t id = item_.parameters[k];
  if (id < -1 || id >= count) bad_ = true;
  return !bad_;
}

CLUB_COMP* ITEM_RECORDS::comp_by_id(int32_t id) { return checked(comp_text_comp(id), bad_); }

CLUB* ITEM_RECORDS::club_by_id(int32_t id) { return checked(news_rule::club_at(id), bad_); }

bool ITEM_RECORDS::valid() {
  if (bad_) ERROR_REPORT();
  return !bad_;
}

TEXT_NAME nation_text_name(NATION* nation, bool full) {
  TEXT_NAME name;
  if (!nation) return name;
  copy_text(name, full ? nation->name : nation->short_name);
  name.grammar = full ? nation->name_gender : nation->short_name_gender;
  name.record = nation_national_side(nation);
  if (name.record) name.link = LINK_CLUB;
  return name;
}

TEXT_NAME fixture_text_name(CLUB_COMP* comp, int16_t stage_code, int16_t round_code, int form, bool lower) {
  TEXT_NAME name;
  if (!comp) return name;
  comp_full_name(comp, stage_code, round_code, form, name.text, sizeof name.text);
  name.grammar = comp_name_grammar(comp, stage_code, round_code, form);
  if (lower && (!std::strcmp(name.text, "Friendly") || !std::strcmp(name.text, "Reserve"))) {
    name.text[0] = static_cast<char>(name.text[0] - 'A' + 'a');
  }
  name.link = LINK_COMPETITION;
  name.record = comp;
  return name;
}

namespace {

// The unlinked name of a record that has a name and its grammar byte (a ground, a city).
template <class RECORD>
TEXT_NAME plain_record_name(const RECORD* record) {
  TEXT_NAME name;
  if (!record) return name;
  copy_text(name, record->name);
  name.grammar = record->name_gender;
  return name;
}

}  // namespace

TEXT_NAME stadium_text_name(const STADIUM* stadium) { return plain_record_name(stadium); }

TEXT_NAME city_text_name(const CITY* city) { return plain_record_name(city); }

TEXT_NAME stadium_place(const STADIUM* stadium) {
  TEXT_NAME place = stadium_text_name(stadium);
  if (!stadium || !stadium->city) return place;
  const char* city = stadium->city->name;
  if (!std::strcmp(stadium->name, city) || !std::strcmp(stadium->name, "Unknown")) {
    copy_text(place, city);
  } else {
    // Without a language the texts are English.
    int language = current_language();
    bool english = language == LANGUAGE_NONE || language == LANGUAGE_ENGLISH || language == LANGUAGE_US_ENGLISH;
    std::snprintf(place.text, sizeof place.text, english ? "%s, %s" : "%s (%s)", stadium->name, city);
  }
  return place;
}

TEXT_NAME linked_text(const char* text, int32_t link, void* record) {
  TEXT_NAME name;
  copy_text(name, text ? text : "");
  name.link = link;
  name.record = record;
  return name;
}

DATE_TEXT::DATE_TEXT(const DATE& date, DATE_FORM form) {
  constexpr uint8_t NO_TIME = 255;
  switch (form) {
    case DATE_WITH_WEEKDAY: date.format_long_with_weekday(text, sizeof text, NO_TIME); break;
    case DATE_WEEKDAY_DAY_MONTH: date.format_long_weekday_day_month(text, sizeof text, NO_TIME); break;
    case DATE_PLAIN: date.format_long(text, sizeof text, NO_TIME); break;
  }
}

}  // namespace news_words
