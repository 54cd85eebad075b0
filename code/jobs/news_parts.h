// What every text of the job market's news is written with: templates filled with named values
// and their grammar, parts joined, the links of names and people, and the items' name blocks.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "code/comp/comp_text_names.h"
#include "code/news/news_event_parts.h"

class COMP_TEXT;
struct CLUB;
struct NEWS_ITEM;
struct STAFF;

namespace jobs_news {

using news_event::PERSON_TEXT;
using news_words::TEXT_SIZE;

// One value of a template with the grammar byte of its directives (`directives` of them).
struct ARG {
  const char* text;
  int grammar;
  int directives;
};
ARG arg(const TEXT_NAME& name, int directives = 2);
ARG arg(const PERSON_TEXT& person, int directives = 0);
// A plain text (a score, a board's name) with the plain grammar.
ARG plain(const char* text, int directives = 0);

// Formats a template whose values are all texts: every directive's grammar first, then the texts
// (at most 6 texts and 12 directives).
void fill(char* out, const char* key, std::initializer_list<ARG> args);
void fill_args(char* out, const char* key, const ARG* args, int count);
// The parts one after the other, cut at the text's size.
void join(char* out, std::initializer_list<const char*> parts);
// The text with the links of the names and of the people; 1.
int finish(COMP_TEXT& out, const char* text, std::initializer_list<const TEXT_NAME*> names,
           std::initializer_list<const PERSON_TEXT*> people, int32_t person_link);

CLUB* club_param(const NEWS_ITEM& item, int k);
// The person's first, second and common name ids at k, k + 1, k + 2 (-1 each without him).
void put_name_ids(NEWS_ITEM& item, int k, const STAFF* person);
// No news before the game's start date or without a news store.
bool gated();

}  // namespace jobs_news
