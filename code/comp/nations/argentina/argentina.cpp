// Argentina's classes in the registry, and the way their fate texts are written.
#include "code/comp/nations/argentina/argentina.h"

#include "code/comp/comp_classes.h"
#include "code/comp/comp_text_names.h"
#include "code/comp/nations/argentina/argentina_texts.h"
#include "code/news/news_item.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

namespace {
COMP* create_premier(int16_t year, CLUB_COMP* record) { return new ARG_PRM(year, record); }
COMP* create_second(int16_t year, CLUB_COMP* record) { return new ARG_SECOND(year, record); }
}  // namespace

void argentina_register_classes() {
  comp_class_register("arg_prm", create_premier);
  comp_class_register("arg_second", create_second);
}

int argentina_fate_text(const NEWS_ITEM& item, const char* text, bool long_form, CLUB_COMP* competition,
                        COMP_TEXT* out) {
  CLUB* club = comp_text_club(item.get_parameter(0));
  if (!club || !out) {
    ERROR_REPORT();
    return 0;
  }
  TEXT_NAME team = club_text_name(club, long_form);
  char words[2000];
  if (!competition) {
    lang_format(words, text, team.grammar, team.grammar, team.text);
    comp_text_set(out, words, &team);
    return 1;
  }
  TEXT_NAME comp = comp_text_name(competition, long_form);
  lang_format(words, text, team.grammar, team.grammar, comp.grammar, comp.grammar, team.text, comp.text);
  comp_text_set(out, words, &team, &comp);
  return 1;
}
