// The follow-up texts' test world: more clubs, a league, the builders, and the texts read back.
#include "tests/code/media/reaction_texts_world.h"

#include <cstdio>

#include "code/database/db_tables.h"
#include "code/database/record_utils.h"
#include "code/media/reaction_texts.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_item.h"
#include "code/news/news_managers.h"
#include "code/news/news_services.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "tests/code/news/news_text_world.h"

namespace test {

ReactionTextsWorld::ReactionTextsWorld() : english_(LANGUAGE_ENGLISH) {
  const char* names[] = {"Echo", "Foxtrot", "Golf", "Hotel"};
  for (int i = 0; i < 4; ++i) {
    CLUB& c = db_clubs[4 + i];
    char name[40];
    std::snprintf(name, sizeof name, "%s United", names[i]);
    std::snprintf(c.name, sizeof c.name, "%s", name);
    std::snprintf(c.short_name, sizeof c.short_name, "%s", names[i]);
    c.name_gender = c.short_name_gender = 0;
  }
  db_club_comps[0].id = 0;
  std::snprintf(db_club_comps[0].name, sizeof db_club_comps[0].name, "League");
  std::snprintf(db_club_comps[0].short_name, sizeof db_club_comps[0].short_name, "League");
  db_club_comps[0].reputation = 5;
  news_services.match_is_fixture = [](int32_t, int32_t, int32_t, const DATE&) { return true; };
  media_register_reaction_texts();
}

ReactionTextsWorld::~ReactionTextsWorld() = default;

NEWS_ITEM ReactionTextsWorld::item(int type, std::vector<std::pair<int, int>> people,
                                   std::vector<std::pair<int, int>> values) {
  NEWS_ITEM made(type);
  for (auto [k, id] : people) news_event::put_person(made, k, &db_staff[id]);
  for (auto [k, value] : values) made.parameters[k] = value;
  return made;
}

int ReactionTextsWorld::manager_id(int h) { return human(h)->id; }

void ReactionTextsWorld::put_result(NEWS_ITEM& item, int k, int club, int opponent, int goals_for, int goals_against) {
  RESULT_REF ref;
  ref.date = DATE::from_day_month_year(1, 9, 2001);
  ref.comp_id = 0;
  ref.venue = 1;
  ref.club_id = club;
  ref.opponent_id = opponent;
  ref.goals_for = static_cast<int8_t>(goals_for);
  ref.goals_against = static_cast<int8_t>(goals_against);
  ref.match_number = 77;
  uint8_t cursor = static_cast<uint8_t>(k);
  record_pack_result(&ref, &item, &cursor);
}

std::string ReactionTextsWorld::text_for(const NEWS_ITEM& item, int full, const STAFF* reader) {
  COMP_TEXT out;
  if (!news_text(&item, reader, &out, full, 0) || !out.text()) return "";
  return out.text();
}

ReactionTextsWorld::SHOWN ReactionTextsWorld::shown(const NEWS_ITEM& item, const STAFF* reader) {
  COMP_TEXT headline, text;
  SHOWN s;
  if (news_text(&item, reader, &headline, 0, 0) && headline.text()) s.headline = headline.text();
  s.headline_links = links_of(headline);
  if (news_text(&item, reader, &text, 1, 0) && text.text()) s.text = text.text();
  s.text_links = links_of(text);
  return s;
}

}  // namespace test
