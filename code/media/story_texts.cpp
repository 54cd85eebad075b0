// The outlet phrase of the press stories, and the plain words of each media news type until its own
// builder replaces them: a headline naming the player or club and a one-line text.
#include "code/media/story_texts.h"

#include <cstdio>

#include "code/comp/comp_text_names.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/media/pundit_list.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "code/news/news_text_parts.h"
#include "code/text/nation_adjectives.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"

using namespace news_event;

namespace {

constexpr int NORWEGIAN = 8;
constexpr int MAGAZINE = 5;
constexpr int ADJECTIVE_GRAMMAR = 100;

const char* home_phrase(int type) {
  switch (type) {
    case 1: return "national newspaper";
    case 2: return "local newspaper";
    case 3: return "national radio station";
    case 4: return "local radio station";
    case 5: return "magazine";
    case 6: return "sports paper";
    default: return "website";
  }
}

struct FOREIGN_PHRASE {
  const char* words;
  uint8_t form;
};

FOREIGN_PHRASE foreign_phrase(int type) {
  switch (type) {
    case 1: return {"{}<%s - nationality (eg English)> national newspaper", 22};
    case 2: return {"{}<%s - nationality (eg English)> local newspaper", 23};
    case 3: return {"{}<%s - nationality (eg English)> radio station", 24};
    case 4: return {"{}<%s - nationality (eg English)> local radio station", 24};
    case 5: return {"{}<%s - nationality (eg English)> magazine", 25};
    case 6: return {"{}<%s - nationality (eg English)> sports paper", 26};
    default: return {"{}<%s - nationality (eg English)> website", 26};
  }
}

const NATION* reader_country(const STAFF* reader) {
  if (!reader) return nullptr;
  return reader->club ? reader->club->nation : reader->nation;
}

// Where each type keeps the person it names (-1: it names the club instead) and the club.
struct STAND_IN {
  int32_t type;
  int person;
  int club;
  const char* headline;
  const char* text;
};
constexpr STAND_IN STAND_INS[] = {
    {3024, 0, 4, "<%s - Player Name> questioned by the press", "The press has questioned <%s - Player Name>."},
    {3037, 0, 4, "<%s - Player Name> praised by the press", "The press has praised <%s - Player Name>."},
    {3039, -1, 4, "<%s - Club Name> in the spotlight", "The press has turned its attention to <%s - Club Name>."},
    {3040, -1, 4, "<%s - Club Name> react to the press", "The press's stories have stirred <%s - Club Name>."},
};

const STAND_IN* stand_in_of(int32_t type) {
  for (const STAND_IN& s : STAND_INS)
    if (s.type == type) return &s;
  return nullptr;
}

int stand_in_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  const STAND_IN* s = stand_in_of(item.type_id);
  if (!s) return 0;
  const char* words = full ? s->text : s->headline;
  char text[TEXT_SIZE];
  if (s->person >= 0) {
    PERSON_TEXT person = person_text(item, s->person, full ? FULL_STYLE : HEADLINE_STYLE);
    lang_format(text, words, person.text);
    set_text(out, text, {}, {&person}, LINK_PROFILE);
    return 1;
  }
  news_words::ITEM_RECORDS records(item);
  CLUB* club = records.club(s->club);
  if (!records.valid()) return 0;
  TEXT_NAME name = club_text_name(club, full != 0);
  lang_format(text, words, name.text);
  set_text(out, text, {&name}, {}, LINK_PROFILE);
  return 1;
}

}  // namespace

void media_outlet_phrase(const CLUB* story_club, int type, int32_t id, const STAFF* reader, char* out, int size,
                         uint8_t* gender) {
  const NATION* story_country = story_club ? story_club->nation : nullptr;
  media_outlet_phrase_in(story_country, story_country != nullptr, type, id, reader, out, size, gender);
}

void media_outlet_phrase_in(const NATION* story_country, bool named, int type, int32_t id, const STAFF* reader,
                            char* out, int size, uint8_t* gender) {
  if (gender) *gender = 0;
  if (!out || size < 1) return;
  const NATION* reader_nation = reader_country(reader);
  if (named && story_country && type != -1 && id != -1 && reader_nation == story_country && pundit_list) {
    pundit_list->outlet_name(type, id, out, size, gender);
    return;
  }
  if (reader_nation == story_country) {
    lang_format(out, static_cast<size_t>(size), home_phrase(type));
  } else {
    char adjective[60];
    const FOREIGN_PHRASE phrase = foreign_phrase(type);
    nation_adjective(story_country, adjective, sizeof adjective, phrase.form);
    lang_format(out, static_cast<size_t>(size), phrase.words, ADJECTIVE_GRAMMAR, adjective);
  }
  if (gender && type == MAGAZINE && current_language() == NORWEGIAN) *gender = 1;
}

void media_register_stand_in_texts() {
  for (const STAND_IN& s : STAND_INS)
    if (!news_text_builder_set(s.type)) news_set_text_builder(s.type, stand_in_text);
}
