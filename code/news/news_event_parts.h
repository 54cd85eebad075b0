#pragma once
// What the shared news events have in common: the person block (a staff id and his first, second
// and common name ids, so that a text names the person as he was called when the item was made),
// the names the texts show with their links, the newspaper words, and posting.
#include <cstdint>
#include <initializer_list>

#include "code/club/cash.h"
#include "code/comp/comp_text_names.h"
#include "code/news/news_text_parts.h"

class COMP_TEXT;
struct CLUB;
struct NEWS_ITEM;
struct STAFF;

namespace news_event {

using news_words::TEXT_SIZE;
constexpr int NAME_SIZE = 120;
constexpr int PERSON_GRAMMAR = news_words::PLAIN_GRAMMAR;
// Name styles: the full texts name people in full, the headlines by one name.
constexpr int FULL_STYLE = 1;
constexpr int HEADLINE_STYLE = 5;
// Links on a person's name: his profile, on its first or third page.
constexpr int32_t LINK_PROFILE = 2007;
constexpr int32_t LINK_PROFILE_PAGE_3 = 2010;
// The amounts the texts show: every digit, in coarse steps.
constexpr int CASH_FLAGS = CASH_FULL_FORM | CASH_COARSE_STEPS;

// Writes the person block at parameters k to k + 3; a missing name is -1 (0 is a real record).
void put_person(NEWS_ITEM& item, int k, const STAFF* person);

// A person named from the block at k in a style; `record` is set only while the staff record still
// carries the stored names (only then is the name linked). An id outside the staff table names
// nobody: the name comes from the stored name ids alone.
struct PERSON_TEXT {
  char text[NAME_SIZE] = "";
  STAFF* record = nullptr;
};
PERSON_TEXT person_text(const NEWS_ITEM& item, int k, int style);
// Adds the person's link (code) when his record still matches.
void link_person(COMP_TEXT& out, const PERSON_TEXT& person, int32_t code);

// The text into `out`, with the links of the clubs given and of the people (code) given.
void set_text(COMP_TEXT& out, const char* text, std::initializer_list<const TEXT_NAME*> clubs,
              std::initializer_list<const PERSON_TEXT*> people, int32_t person_link);

// The words of a newspaper template ("local<%s - COMMENT: local newspaper>"): the words before its
// translator's comment, in the current language.
struct PAPER_WORDS {
  char text[NAME_SIZE] = "";
  explicit PAPER_WORDS(const char* words);
};

// A text put together from parts, one after another, each translated unless it is a name (names
// pass as they are), cut at TEXT_SIZE.
struct TEXT_PART {
  const char* text;
  bool words;  // a template to translate, not a name
};
inline TEXT_PART tr(const char* words) { return {words, true}; }
inline TEXT_PART as_is(const char* name) { return {name, false}; }
void join(char* out, std::initializer_list<TEXT_PART> parts);

// Posts to the human manager of the club (nothing without a news store or a club); 1 when stored.
int post_to_club(NEWS_ITEM& item, CLUB* club);
// Whether the person is there with his playing record.
bool is_player(const STAFF* person);

}  // namespace news_event

// The events of each group register their texts (each group in its own file).
void news_register_transfer_event_texts();   // 4029, 4030, 4033, 4034
void news_register_squad_event_texts();      // 3015, 3016, 3018, 3021, 5005
void news_register_newspaper_event_texts();  // 3038, 3041, 3042, 3043
void news_register_association_texts();      // 6028
