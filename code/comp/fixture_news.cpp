#include "code/comp/fixture_news.h"

#include <cstring>

#include "code/comp/comp_names.h"
#include "code/comp/comp_text_names.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "framework/date.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

namespace {

constexpr int32_t NEWS_FIXTURE_MOVED = 1;
constexpr int TEXT_SIZE = 2000;
constexpr int DATE_SIZE = 60;
// The grammar value that a {} before a date takes.
constexpr int PLAIN_WORDS = 100;
// The item's parameters (fix_man_news.cpp).
constexpr int8_t P_HOME = 0, P_AWAY = 1, P_COMP = 2, P_STAGE_CODE = 3, P_ROUND_CODE = 4, P_NEW_DAY = 5,
                 P_NEW_YEAR = 6, P_CAUSE_HOME = 7, P_CAUSE_AWAY = 8, P_CAUSE_COMP = 9, P_OLD_DAY = 12,
                 P_OLD_YEAR = 13;

// The fixture's name: the competition's short name with the stage and round, linked to the
// competition; "friendly" and "reserve" in small letters inside a sentence.
TEXT_NAME fixture_name(const NEWS_ITEM& item) {
  CLUB_COMP* comp = comp_text_comp(item.get_parameter(P_COMP));
  TEXT_NAME name = comp_text_name(comp, false);
  if (!comp) return name;
  const auto stage = static_cast<int16_t>(item.get_parameter(P_STAGE_CODE));
  const auto round = static_cast<int16_t>(item.get_parameter(P_ROUND_CODE));
  comp_full_name(comp, stage, round, COMP_NAME_SHORT, name.text, sizeof name.text);
  name.grammar = comp_name_grammar(comp, stage, round, 0);
  if (std::strcmp(name.text, "Friendly") == 0 || std::strcmp(name.text, "Reserve") == 0) name.text[0] += 'a' - 'A';
  return name;
}

struct DAY_TEXT {
  char text[DATE_SIZE] = "";
  DAY_TEXT(const NEWS_ITEM& item, int8_t day, int8_t year) {
    DATE::from_day_of_year(static_cast<int16_t>(item.get_parameter(day)), item.get_parameter(year))
        .format_long_weekday_day_month(text, sizeof text, 255);
  }
};

void add_link(COMP_TEXT& out, const TEXT_NAME& name) {
  if (name.link && name.text[0]) out.add_link(name.text, name.link, name.record);
}

int moved_news_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  const TEXT_NAME home = club_text_name(comp_text_club(item.get_parameter(P_HOME)), full != 0);
  const TEXT_NAME away = club_text_name(comp_text_club(item.get_parameter(P_AWAY)), full != 0);
  if (!home.record || !away.record) {
    ERROR_REPORT();
    return 0;
  }
  const int8_t h = home.grammar, a = away.grammar;
  char text[TEXT_SIZE];
  if (!full) {
    lang_format(text, "{}<%s - team name 1>{} vs {}<%s - team name 2>{} match re-arranged", h, h, a, a, home.text,
                away.text);
    comp_text_set(&out, text, &home, &away);
    return 1;
  }
  const TEXT_NAME fixture = fixture_name(item);
  const int8_t f = fixture.grammar;
  const DAY_TEXT new_date(item, P_NEW_DAY, P_NEW_YEAR);
  const DAY_TEXT old_date(item, P_OLD_DAY, P_OLD_YEAR);
  const TEXT_NAME cause_home = club_text_name(comp_text_club(item.get_parameter(P_CAUSE_HOME)), false);
  if (!cause_home.record) {
    lang_format(text,
                "The {}<%s - fixture name(e.g.Scottish Premier Division>{} match between {}<%s - Club Name 1(e.g."
                "Falkirk)>{} and {}<%s - Club Name 2(e.g.Hearts)>{} originally scheduled for {}<%s - Date 1(e.g.5th "
                "November)> has been moved to {}<%s - Date 2(e.g.13th December)> due to international call-ups.",
                f, f, h, h, a, a, PLAIN_WORDS, PLAIN_WORDS, fixture.text, home.text, away.text, old_date.text,
                new_date.text);
    comp_text_set(&out, text, &home, &away, &fixture);
    return 1;
  }
  const TEXT_NAME cause_away = club_text_name(comp_text_club(item.get_parameter(P_CAUSE_AWAY)), false);
  const TEXT_NAME cause_comp = comp_text_name(comp_text_comp(item.get_parameter(P_CAUSE_COMP)), false);
  const int8_t x = cause_home.grammar, y = cause_away.grammar, c = cause_comp.grammar;
  lang_format(text,
              "The {}<%s - team name 1>{} vs {}<%s - team name 2>{} {}<%s - fixture name>{} match has been "
              "re-arranged for {}<%s - date 1> due to the clash with the {}<%s - team name 3>{} vs {}<%s - team name "
              "4>{} {}<%s - competition name>{} match on {}<%s - date 2>.",
              h, h, a, a, f, f, PLAIN_WORDS, x, x, y, y, c, c, PLAIN_WORDS, home.text, away.text, fixture.text,
              new_date.text, cause_home.text, cause_away.text, cause_comp.text, old_date.text);
  comp_text_set(&out, text, &home, &away, &fixture, &cause_home);
  add_link(out, cause_away);
  add_link(out, cause_comp);
  return 1;
}

}  // namespace

void fixture_news_register_texts() { news_set_text_builder(NEWS_FIXTURE_MOVED, moved_news_text); }
