// The parts the shared news events use: the person block put into an item and named from it,
// links, templates with club names, the newspaper words, and posting to a club.
#include "code/news/news_event_parts.h"

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/people_names.h"
#include "code/news/news.h"
#include "code/news/news_events.h"
#include "code/news/news_item.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"

namespace news_event {

namespace {
int32_t name_id(const NAME_ENTRY* entry) { return entry ? entry->id : -1; }
}  // namespace

void put_person(NEWS_ITEM& item, int k, const STAFF* person) {
  item.parameters[k] = person->id;
  item.parameters[k + 1] = name_id(person->first_name);
  item.parameters[k + 2] = name_id(person->second_name);
  item.parameters[k + 3] = name_id(person->common_name);
}

PERSON_TEXT person_text(const NEWS_ITEM& item, int k, int style) {
  PERSON_TEXT person;
  // Read through the item: its packed parameters need not be aligned.
  const int32_t id = item.parameters[k], first = item.parameters[k + 1], second = item.parameters[k + 2],
                common = item.parameters[k + 3];
  name_from_indexes(first, second, common, person.text, sizeof person.text, style, id);
  if (id >= 0 && id < db_staff_count && staff_name_matches(&db_staff[id], first, second, common, nullptr)) {
    person.record = &db_staff[id];
  }
  return person;
}

void link_person(COMP_TEXT& out, const PERSON_TEXT& person, int32_t code) {
  if (person.record && person.text[0]) out.add_link(person.text, code, person.record);
}

void set_text(COMP_TEXT& out, const char* text, std::initializer_list<const TEXT_NAME*> clubs,
              std::initializer_list<const PERSON_TEXT*> people, int32_t person_link) {
  out.set_text(text);
  for (const PERSON_TEXT* person : people) link_person(out, *person, person_link);
  comp_text_add_links(&out, clubs);
}

void join(char* out, std::initializer_list<TEXT_PART> parts) {
  size_t used = 0;
  for (const TEXT_PART& p : parts) {
    char translated[TEXT_SIZE];
    // The translated words with their leading blanks (the result pointer would skip them).
    if (p.words) lang_format(translated, sizeof translated, p.text);
    const char* text = p.words ? translated : p.text;
    for (const char* c = text; *c && used + 1 < static_cast<size_t>(TEXT_SIZE); ++c) out[used++] = *c;
  }
  out[used] = 0;
}

PAPER_WORDS::PAPER_WORDS(const char* words) { lang_format(text, words, ""); }

int post_to_club(NEWS_ITEM& item, CLUB* club) {
  if (!news_store || !club) return 0;
  return news_store->post_to_club(&item, club);
}

bool is_player(const STAFF* person) { return person && person->player; }

}  // namespace news_event

void news_events_register_texts() {
  news_register_transfer_event_texts();
  news_register_squad_event_texts();
  news_register_newspaper_event_texts();
  news_register_association_texts();
}
