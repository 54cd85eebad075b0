// Fate texts of the national classes: a template filled with the item's club and competition.
#include "code/comp/nations/nation_texts.h"

#include "code/comp/comp_news.h"
#include "code/comp/comp_text_names.h"
#include "code/comp/comp_util.h"
#include "code/comp/fixture.h"
#include "code/news/news_item.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

int nation_fate_text(const NEWS_ITEM& item, const char* text, bool long_name, CLUB_COMP* competition, COMP_TEXT* out) {
  CLUB* club = comp_text_club(item.get_parameter(0));
  if (!club || !out) {
    ERROR_REPORT();
    return 0;
  }
  TEXT_NAME team = club_text_name(club, long_name);
  char words[2000];
  if (!competition) {
    lang_format(words, text, team.grammar, team.grammar, team.text);
    comp_text_set(out, words, &team);
    return 1;
  }
  TEXT_NAME comp = comp_text_name(competition, long_name);
  lang_format(words, text, team.grammar, team.grammar, comp.grammar, comp.grammar, team.text, comp.text);
  comp_text_set(out, words, &team, &comp);
  return 1;
}

int nation_fate_stage(const NEWS_ITEM& item) {
  if (item.type_id != NEWS_TIE_FATE) return item.get_parameter(2);
  FIXTURE fixture;
  uint8_t index = 5;
  comp_unpack_fixture_ref(&item, &fixture, &index);
  return static_cast<int8_t>(fixture.stage_index);
}

int nation_fate_code(const NEWS_ITEM& item) { return item.get_parameter(item.type_id == NEWS_TIE_FATE ? 2 : 3); }

int nation_fate_context(const NEWS_ITEM& item) { return item.get_parameter(item.type_id == NEWS_TIE_FATE ? 4 : 5); }
