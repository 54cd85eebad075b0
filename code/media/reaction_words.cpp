// The shared parts of the press's follow-up texts: the reader, match results, sentences and money.
#include "code/media/reaction_words.h"

#include <cstdio>
#include <cstring>

#include "code/club/cash.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/media/reaction_texts.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_item.h"
#include "code/news/news_services.h"
#include "code/text/nation_adjectives.h"
#include "framework/comp_text.h"

namespace media_words {

int32_t cell(const NEWS_ITEM& item, int k) { return item.parameters[k]; }

bool reader_is(const NEWS_ITEM& item, int k, const STAFF* reader) { return reader_is(reader, cell(item, k)); }

bool MATCH_WORDS::read(const NEWS_ITEM& item, int k, news_words::ITEM_RECORDS& records) {
  uint8_t cursor = static_cast<uint8_t>(k);
  record_unpack_result(&item, &cursor, &ref);
  opponent = records.club_by_id(ref.opponent_id);
  comp = records.comp_by_id(ref.comp_id);
  if (!opponent || !comp) return false;
  const int goals_for = ref.goals_for, goals_against = ref.goals_against;
  outcome = goals_for > goals_against ? 1 : goals_for == goals_against ? 0 : -1;
  score_text(score, sizeof score, goals_for, goals_against);
  return true;
}

void MATCH_WORDS::link_score(COMP_TEXT& out) const {
  const DATE date = ref.date;  // copied out of the packed reference
  if (news_services.match_is_fixture &&
      news_services.match_is_fixture(ref.match_number, ref.club_id, ref.opponent_id, date))
    out.add_link(score, LINK_MATCH, reinterpret_cast<void*>(static_cast<intptr_t>(ref.match_number)));
}

void link_nation(COMP_TEXT& out, const NATION* nation) {
  if (!nation) return;
  NATION* record = const_cast<NATION*>(nation);
  const TEXT_NAME long_name = news_words::nation_text_name(record, true);
  const TEXT_NAME short_name = news_words::nation_text_name(record, false);
  comp_text_add_links(&out, {&long_name, &short_name});
  void* side = nation_national_side(nation);
  for (uint8_t form = 22; side && form <= 31; ++form) {
    char adjective[60];
    nation_adjective(nation, adjective, sizeof adjective, form);
    if (adjective[0]) out.add_link(adjective, LINK_CLUB, side);
  }
}

PERSON::PERSON(const NEWS_ITEM& item, int k)
    : full(news_event::person_text(item, k, news_event::FULL_STYLE)),
      short_name(news_event::person_text(item, k, news_event::HEADLINE_STYLE)) {}

int set_linked(COMP_TEXT& out, const char* text, std::initializer_list<const news_event::PERSON_TEXT*> people,
               std::initializer_list<const TEXT_NAME*> names) {
  out.set_text(text);
  for (const news_event::PERSON_TEXT* p : people) news_event::link_person(out, *p, news_event::LINK_PROFILE);
  comp_text_add_links(&out, names);
  return 1;
}

void SENTENCES::add(const char* part) {
  const size_t used = std::strlen(text);
  std::snprintf(text + used, sizeof text - used, "%s", part);
}

MONEY_TEXT::MONEY_TEXT(int32_t amount) { cash_format_amount(text, sizeof text, amount, news_event::CASH_FLAGS); }

}  // namespace media_words

void media_register_reaction_texts() {
  media_register_report_texts();
  media_register_club_reaction_texts();
  media_register_player_reaction_texts();
}
