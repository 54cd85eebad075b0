#pragma once
// What the competition and injury texts that the news writes itself share: the records an item's
// parameters name (checked, since stored items are untrusted), the names put into templates with
// their grammar bytes and links, fixture names, dates and places.
//
// Template conventions: every {} pair around a name takes the name's grammar byte (once per {});
// a {} before a date or a plain text takes PLAIN_GRAMMAR. lang_format receives all grammar values
// in the order of the directives first, then the conversions in template order.
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "code/comp/comp_text_names.h"
#include "framework/date.h"

class COMP_TEXT;
struct CITY;
struct CLUB;
struct CLUB_COMP;
struct NATION;
struct NEWS_ITEM;
struct STADIUM;
struct STAFF;

namespace news_words {

constexpr int TEXT_SIZE = 2000;
// A paragraph the friendlies write about the state of a proposal.
constexpr int STATUS_TEXT_SIZE = 400;
constexpr int PLAIN_GRAMMAR = 100;
constexpr int DATE_TEXT_SIZE = 50;

// The records an item's parameters name. An id that names no record marks the item bad; valid()
// reports that once (the error box) and the text then fails. Optional ids take -1 for none.
class ITEM_RECORDS {
 public:
  explicit ITEM_RECORDS(const NEWS_ITEM& item) : item_(item) {}
  CLUB* club(int k);
  CLUB* optional_club(int k);
  CLUB_COMP* comp(int k);
  NATION* nation(int k);
  NATION* optional_nation(int k);
  STADIUM* optional_stadium(int k);
  STAFF* staff(int k);
  // A name id of the first, second or common name table (-1 none); false when it names nothing.
  bool name_id(int k, int32_t count);
  // A record by an id held elsewhere (a named index: -1 when the database lacks the record).
  CLUB_COMP* comp_by_id(int32_t id);
  CLUB* club_by_id(int32_t id);
  void mark_bad() { bad_ = true; }
  bool valid();

 private:
  const NEWS_ITEM& item_;
  bool bad_ = false;
};

// A nation's long or short name, linked to its national side.
TEXT_NAME nation_text_name(NATION* nation, bool full);
// A fixture's name (comp_full_name in form 1, 2 or 3 with its grammar) linked to the competition;
// with `lower` a name that is exactly "Friendly" or "Reserve" starts with a small letter.
TEXT_NAME fixture_text_name(CLUB_COMP* comp, int16_t stage_code, int16_t round_code, int form, bool lower);
// A stadium's or a city's name with its grammar byte (no link); empty for null.
TEXT_NAME stadium_text_name(const STADIUM* stadium);
TEXT_NAME city_text_name(const CITY* city);
// Where a match is played: the stadium and its city ("%s, %s" in English and US English, "%s (%s)"
// otherwise), the city alone for a stadium named like its city or "Unknown", the stadium alone
// without a city; the stadium's grammar byte.
TEXT_NAME stadium_place(const STADIUM* stadium);
// Plain words linked as given.
TEXT_NAME linked_text(const char* text, int32_t link, void* record);

// Formats a template whose placeholders are all names, each between a {} pair, in the order
// given (at most 8 names): every name's grammar byte twice, then the names.
void format_names(char* text, size_t size, const char* words, std::initializer_list<TEXT_NAME> names);
void format_names(char* text, size_t size, const char* words, const TEXT_NAME* names, size_t count);
// The same as the text of `out`, with the names' links; 1.
int set_names_text(COMP_TEXT& out, const char* words, std::initializer_list<TEXT_NAME> names);
// The text as the text of `out`, with the links of the names given; 1.
int set_linked_text(COMP_TEXT& out, const char* text, std::initializer_list<const TEXT_NAME*> names);

// A date as the texts write it, without a time of day.
enum DATE_FORM { DATE_WITH_WEEKDAY, DATE_WEEKDAY_DAY_MONTH, DATE_PLAIN };
struct DATE_TEXT {
  char text[DATE_TEXT_SIZE] = "";
  DATE_TEXT(const DATE& date, DATE_FORM form);
};

}  // namespace news_words
