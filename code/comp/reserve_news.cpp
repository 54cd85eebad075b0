// The text of the reserve-result news (type 37): who beat, lost to or drew with whom, by what
// score and where.
#include <cstdint>
#include <cstdio>

#include "code/comp/comp_text_names.h"
#include "code/comp/reserve_comp.h"
#include "code/database/club_names.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/record_utils.h"
#include "code/news/news_item.h"
#include "code/news/news_services.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

namespace {

constexpr int TEXT_SIZE = 1000;
constexpr int32_t LINK_RESERVE_SIDE = 2006;
constexpr int8_t P_SIDE_IS_RESERVE = 11;
constexpr int8_t P_OPPONENT_IS_RESERVE = 12;
constexpr int8_t P_VENUE = 13;

enum OUTCOME { WIN, LOSS, DRAW };

// Full texts by outcome, without and with the venue. The names' grammar pairs go in their order
// in the template; the texts of a win put the score last, the others between the names.
const char* const full_templates[3][2] = {
    {"{}<%s - Club Name(e.g.Newcastle Reserves)>{} have beaten {}<%s - Club Name(e.g.Liverpool Reserves)>{} <%s - "
     "Score line(e.g.2-1)>.",
     "{}<%s - Club Name(e.g.Newcastle Reserves)>{} have beaten {}<%s - Club Name(e.g.Liverpool Reserves)>{} <%s - "
     "Score line(e.g.2-1)> at {}<%s - Stadium(e.g.Anfield)>{}."},
    {"{}<%s - Club Name(e.g.Newcastle Reserves)>{} have lost <%s - Score line(e.g.2-1)> to {}<%s - Club "
     "Name(e.g.Liverpool Reserves)>{}.",
     "{}<%s - Club Name(e.g.Newcastle Reserves)>{} have lost <%s - Score line(e.g.2-1)> to {}<%s - Club "
     "Name(e.g.Liverpool Reserves)>{} at {}<%s - Stadium(e.g.Anfield)>{}."},
    {"{}<%s - Club Name(e.g.Newcastle Reserves)>{} have drawn <%s - Score line(e.g.2-1)> with {}<%s - Club "
     "Name(e.g.Liverpool Reserves)>{}.",
     "{}<%s - Club Name(e.g.Newcastle Reserves)>{} have drawn <%s - Score line(e.g.2-1)> with {}<%s - Club "
     "Name(e.g.Liverpool Reserves)>{} at {}<%s - Stadium(e.g.Anfield)>{}."},
};
const char* const headlines[3] = {"{}<%s - Club Name(e.g.Falkirk Reserves)>{} win",
                                  "{}<%s - Club Name(e.g.Falkirk Reserves)>{} lose",
                                  "{}<%s - Club Name(e.g.Falkirk Reserves)>{} draw"};

CLUB* club_at(int32_t id) { return db_clubs && id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr; }

// A side's name: its reserve form for a reserve side, linked to the side.
TEXT_NAME side_name(CLUB* club, bool reserve_side, bool full) {
  TEXT_NAME name;
  club_name(club, reserve_side, name.text, sizeof name.text, full ? 3 : 1, false);
  name.grammar = full ? club->name_gender : club->short_name_gender;
  name.link = reserve_side ? LINK_RESERVE_SIDE : LINK_CLUB;
  name.record = club;
  return name;
}

TEXT_NAME venue_name(int32_t stadium_id) {
  TEXT_NAME name;
  if (!db_stadiums || stadium_id < 0 || stadium_id >= db_stadium_count) return name;
  const STADIUM& ground = db_stadiums[stadium_id];
  std::snprintf(name.text, sizeof name.text, "%s", ground.name);
  name.grammar = ground.name_gender;
  return name;
}

int news_builder(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  return reserve_news_result(item, full, out);
}

}  // namespace

int reserve_news_result(const NEWS_ITEM& item, int full, COMP_TEXT& out) {
  RESULT_REF result;
  uint8_t cursor = 0;
  record_unpack_result(&item, &cursor, &result);
  CLUB* club = club_at(result.club_id);
  CLUB* opponent = club_at(result.opponent_id);
  if (!club || !opponent) {
    ERROR_REPORT();
    return 0;
  }
  const int goals_for = result.goals_for, goals_against = result.goals_against;
  const OUTCOME outcome = goals_for > goals_against ? WIN : goals_for < goals_against ? LOSS : DRAW;
  const TEXT_NAME side = side_name(club, item.get_parameter(P_SIDE_IS_RESERVE) != 0, full != 0);
  char text[TEXT_SIZE];
  if (!full) {
    lang_format(text, sizeof text, headlines[outcome], side.grammar, side.grammar, side.text);
    comp_text_set(&out, text, &side);
    return 1;
  }
  const TEXT_NAME other = side_name(opponent, item.get_parameter(P_OPPONENT_IS_RESERVE) != 0, true);
  const TEXT_NAME venue = venue_name(item.get_parameter(P_VENUE));
  char score[20];
  lang_format(score, sizeof score, "<%d - goals 1(e.g.2)>-<%d - goals 2(e.g.1)>",
              goals_for > goals_against ? goals_for : goals_against,
              goals_for > goals_against ? goals_against : goals_for);
  const bool at_venue = venue.text[0] != 0;
  const char* format = full_templates[outcome][at_venue ? 1 : 0];
  const int8_t g = side.grammar, o = other.grammar, v = venue.grammar;
  // A win names both sides before the score; a defeat or draw puts the score between them.
  const char* second = outcome == WIN ? other.text : score;
  const char* third = outcome == WIN ? score : other.text;
  if (at_venue)
    lang_format(text, sizeof text, format, g, g, o, o, v, v, side.text, second, third, venue.text);
  else
    lang_format(text, sizeof text, format, g, g, o, o, side.text, second, third);
  out.set_text(text);
  if (news_services.match_is_fixture &&
      news_services.match_is_fixture(result.match_number, result.club_id, result.opponent_id, result.date))
    out.add_link(score, LINK_MATCH, reinterpret_cast<void*>(static_cast<intptr_t>(result.match_number)));
  comp_text_add_links(&out, {&side, &other});
  return 1;
}

void reserve_news_register_text() { news_set_text_builder(NEWS_RESERVE_RESULT, news_builder); }
