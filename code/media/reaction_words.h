// What the texts of the press's follow-up stories share besides the story words: whether the reader
// is the person of a block, a match result with its score and links, sentences put together in parts.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "code/comp/comp_text_names.h"
#include "code/database/record_utils.h"
#include "code/media/story_words.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_text_parts.h"

class COMP_TEXT;
struct CLUB;
struct NATION;
struct NEWS_ITEM;
struct STAFF;

namespace media_words {

// Whether the person block at k names the reader (by staff id; nobody is never the reader).
bool reader_is(const NEWS_ITEM& item, int k, const STAFF* reader);
// A cell read through a copy (the item's parameters are packed).
int32_t cell(const NEWS_ITEM& item, int k);

// The match of a result block from the club's side: the opponent, the competition, the score with
// the larger number first and the outcome (1 win, 0 draw, -1 defeat). read() is false when the
// block names no opponent or competition, which marks the records bad.
struct MATCH_WORDS {
  RESULT_REF ref;
  CLUB* opponent = nullptr;
  CLUB_COMP* comp = nullptr;
  char score[20] = "";
  int outcome = 0;
  bool read(const NEWS_ITEM& item, int k, news_words::ITEM_RECORDS& records);
  // Links the score to the stored match while the store still holds this fixture.
  void link_score(COMP_TEXT& out) const;
};

// Links a nation's name, short name and nationality adjectives (forms 22-31) to its national side.
void link_nation(COMP_TEXT& out, const NATION* nation);

// A person's full name and short name from his block at k.
struct PERSON {
  news_event::PERSON_TEXT full, short_name;
  PERSON(const NEWS_ITEM& item, int k);
};

// Sets the text, links the people (as persons, while their names match) and then the names; 1.
int set_linked(COMP_TEXT& out, const char* text, std::initializer_list<const news_event::PERSON_TEXT*> people,
               std::initializer_list<const TEXT_NAME*> names = {});

// A text put together from formatted parts, cut at TEXT_SIZE.
struct SENTENCES {
  char text[TEXT_SIZE] = "";
  void add(const char* part);
};

// Money in the chosen currency with every digit.
struct MONEY_TEXT {
  char text[50] = "";
  explicit MONEY_TEXT(int32_t amount);
};

}  // namespace media_words
