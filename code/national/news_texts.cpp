// The words of the squad news: a squad picked (29), a request to pick one (30), a player out of a
// squad (32), a player brought in (33) and a replacement to call up (34).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "code/comp/comp_text_names.h"
#include "code/database/club_names.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/national/internal.h"
#include "code/national/national_news.h"
#include "code/national/news_words.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "framework/utils_text.h"

using namespace national_detail;
using namespace national_words;
using news_event::PERSON_TEXT;
using news_event::person_text;

namespace {

constexpr int MOST_NAMED = 3;

// The players named by a squad item (at most three, repeats once).
std::vector<PERSON_TEXT> named_players(const NEWS_ITEM& item, int count, int style) {
  std::vector<PERSON_TEXT> out;
  if (count < 1 || count > MOST_NAMED) return out;
  for (int k = 0; k < count; ++k) {
    const int32_t id = item.parameters[10 + 4 * k];
    bool repeat = false;
    for (int j = 0; j < k; ++j) repeat |= item.parameters[10 + 4 * j] == id;
    if (!repeat) out.push_back(person_text(item, 10 + 4 * k, style));
  }
  return out;
}

// The opponents an item lists (none when it counts more than three).
std::vector<TEXT_NAME> listed_opponents(const NEWS_ITEM& item, int count_at, int first_at) {
  std::vector<TEXT_NAME> out;
  const int n = item.parameters[count_at];
  if (n < 1 || n > MOST_NAMED) return out;
  std::vector<int32_t> seen;
  for (int k = 0; k < n; ++k) {
    const int32_t id = item.parameters[first_at + k];
    CLUB* side = club_at(id);
    bool repeat = false;
    for (int32_t s : seen) repeat |= s == id;
    if (!side || repeat) continue;
    seen.push_back(id);
    out.push_back(club_text_name(side, true));
  }
  return out;
}

// " for the match against X." and the like.
std::string against(const std::vector<TEXT_NAME>& opponents) {
  char text[TEXT_SIZE];
  if (opponents.size() == 1) {
    const TEXT_NAME& o = opponents[0];
    lang_format(text, "for the match against {}<%s - Nation Name 2(e.g.Holland)>{}.", o.grammar, o.grammar, o.text);
  } else if (opponents.size() >= 2) {
    lang_format(text, "for the matches against <%s - Nation List(e.g.Holland and Belgium)>.",
                name_list(opponents).c_str());
  } else {
    lang_format(text, "for the forthcoming matches.");
  }
  return text;
}

int squad_selected(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CLUB* side = club_at(item.parameters[0]);
  CLUB* club = club_at(item.parameters[1]);
  if (!side || !club || !side->nation) return 0;
  const bool major = item.parameters[2] != 0;
  const bool b_squad = item.parameters[5] != 0;
  const int stored = item.parameters[4];
  const TEXT_NAME nation = side_text_name(side, false, b_squad);
  const TEXT_NAME club_name_text = club_text_name(club, true);
  const TEXT_NAME comp = club_text_name_of_comp(item.parameters[3]);
  const std::vector<PERSON_TEXT> players = named_players(item, stored, full ? 1 : 5);
  char text[TEXT_SIZE] = "";
  if (!full) {
    if (major) {
      lang_format(text, "{}<%s - Nation Name(e.g.Scotland)>{} squad chosen for {}<%s - Competition Name(e.g.World Cup)>{}",
                  nation.grammar, nation.grammar, comp.grammar, comp.grammar, nation.text, comp.text);
    } else if (players.size() == 1) {
      const char* words = side_is_second(side) ? "selected in {}<%s - Nation Name(e.g.Scotland)>{} Under 21 squad"
                          : b_squad           ? "selected in {}<%s - Nation Name(e.g.Scotland)>{} 'B' squad"
                                              : "selected in {}<%s - Nation Name(e.g.Scotland)>{} squad";
      char rest[TEXT_SIZE];
      lang_format(rest, words, nation.grammar, nation.grammar, nation.text);
      out.set_text((std::string(players[0].text) + " " + rest).c_str());
      return 1;
    } else {
      const char* words =
          side_is_second(side) ? "{}<%s - Club Name(e.g.Falkirk)>{} players selected in {}<%s - Nation Name(e.g.Scotland)>{} Under 21 squad"
          : b_squad ? "{}<%s - Club Name(e.g.Falkirk)>{} players selected in {}<%s - Nation Name(e.g.Scotland)>{} 'B' squad"
                    : "{}<%s - Club Name(e.g.Falkirk)>{} players selected in {}<%s - Nation Name(e.g.Scotland)>{} squad";
      lang_format(text, words, club_name_text.grammar, club_name_text.grammar, nation.grammar, nation.grammar,
                  club_name_text.text, nation.text);
    }
    out.set_text(text);
    return 1;
  }
  std::string sentence;
  if (players.empty()) {
    char number[60] = "";
    utils_number_words(static_cast<uint32_t>(stored > 0 ? stored : 0), number, sizeof number, 0);
    char words[TEXT_SIZE];
    if (major) {
      lang_format(words,
                  "<%s - Number(e.g.Four)> players from {}<%s - Club Name(e.g.Falkirk)>{} have been selected in the "
                  "{}<%s - Nation Name(e.g.Scotland)>{} squad for the {}<%s - Competition name(e.g.World Cup>{}.",
                  club_name_text.grammar, club_name_text.grammar, nation.grammar, nation.grammar, comp.grammar,
                  comp.grammar, number, club_name_text.text, nation.text, comp.text);
      sentence = words;
    } else {
      char start[TEXT_SIZE];
      lang_format(start,
                  "<%s - Number(e.g.Four)> players from {}<%s - Club Name(e.g.Falkirk)>{} have been called up to the "
                  "{}<%s - Nation Name(e.g.Scotland)>{} squad",
                  club_name_text.grammar, club_name_text.grammar, nation.grammar, nation.grammar, number,
                  club_name_text.text, nation.text);
      sentence = std::string(start) + " " + against(listed_opponents(item, 6, 7));
    }
  } else {
    const std::string who = people_list(players);
    const bool one = players.size() == 1;
    char words[TEXT_SIZE];
    std::string rest;
    if (major) {
      lang_format(words,
                  one ? "has been selected in the {}<%s - Nation Name(e.g.Scotland)>{} squad for the {}<%s - "
                        "Competition name(e.g.World Cup>{}."
                      : "have been selected in the {}<%s - Nation Name(e.g.Scotland)>{} squad for the {}<%s - "
                        "Competition name(e.g.World Cup>{}.",
                  nation.grammar, nation.grammar, comp.grammar, comp.grammar, nation.text, comp.text);
      rest = words;
    } else {
      char start[TEXT_SIZE];
      lang_format(start,
                  one ? "has been called up to the {}<%s - Nation Name(e.g.Scotland)>{} squad"
                      : "have been called up to the {}<%s - Nation Name(e.g.Scotland)>{} squad",
                  nation.grammar, nation.grammar, nation.text);
      rest = std::string(start) + " " + against(listed_opponents(item, 6, 7));
    }
    sentence = who + " " + rest;
  }
  out.set_text(sentence.c_str());
  for (const PERSON_TEXT& p : players) news_event::link_person(out, p, news_event::LINK_PROFILE);
  comp_text_add_links(&out, {&club_name_text, &nation, &comp});
  return 1;
}

int select_request(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CLUB* side = club_at(item.parameters[0]);
  if (!side || !side->nation) return 0;
  const TEXT_NAME nation = side_text_name(side, false, item.parameters[1] != 0);
  char text[TEXT_SIZE];
  if (!full) {
    lang_format(text, "{}<%s - Nation Name(e.g.Scotland)>{} squad to be decided", nation.grammar, nation.grammar,
                nation.text);
    out.set_text(text);
    return 1;
  }
  const std::vector<TEXT_NAME> opponents = listed_opponents(item, 4, 8);
  const TEXT_NAME comp = club_text_name_of_comp(item.parameters[5]);
  if (item.parameters[3] != 0)
    lang_format(text,
                "You have been requested to select a {}<%s - Nation Name 1(e.g.Scotland)>{} squad for the {}<%s - "
                "Competition(e.g.World Cup>{} finals.",
                nation.grammar, nation.grammar, comp.grammar, comp.grammar, nation.text, comp.text);
  else if (opponents.size() == 1)
    lang_format(text,
                "You have been requested to select a {}<%s - Nation Name 1(e.g.Scotland)>{} squad for the match against "
                "{}<%s - Nation Name 2(e.g.Holland)>{}.",
                nation.grammar, nation.grammar, opponents[0].grammar, opponents[0].grammar, nation.text,
                opponents[0].text);
  else if (opponents.size() >= 2)
    lang_format(text,
                "You have been requested to select a {}<%s - Nation Name 1(e.g.Scotland)>{} squad for the matches "
                "against <%s - Nation List(e.g.Holland and Belgium)>.",
                nation.grammar, nation.grammar, nation.text, name_list(opponents).c_str());
  else
    lang_format(text,
                "You have been requested to select a {}<%s - Nation Name 1(e.g.Scotland)>{} squad for the forthcoming "
                "matches.",
                nation.grammar, nation.grammar, nation.text);
  out.set_text(text);
  comp_text_add_links(&out, {&nation, &comp});
  for (const TEXT_NAME& o : opponents) comp_text_add_links(&out, {&o});
  return 1;
}

// Types 32, 33 and 34: the player and the squad.
int squad_change(const NEWS_ITEM& item, int full, COMP_TEXT& out, int32_t type) {
  CLUB* side = club_at(item.parameters[4]);
  if (!side || !side->nation) return 0;
  const bool b_squad = item.parameters[5] != 0;
  const PERSON_TEXT player = person_text(item, 0, full ? 1 : 5);
  const TEXT_NAME nation = side_text_name(side, false, false);
  const TEXT_NAME squad = side_text_name(side, true, b_squad);
  char rest[TEXT_SIZE], text[TEXT_SIZE];
  if (!full) {
    lang_format(rest,
                type == NEWS_CALL_UP ? "brought in to {}<%s - Nation(e.g.Scotland)>{} squad"
                                     : "removed from {}<%s - Nation(e.g.Scotland)>{} squad",
                nation.grammar, nation.grammar, nation.text);
  } else if (type == NEWS_CALL_UP) {
    lang_format(rest, "has been called up to the {}<%s - Squad(e.g.Scotland Under 21)>{} squad.", squad.grammar,
                squad.grammar, squad.text);
  } else {
    lang_format(rest,
                item.parameters[6] != 0
                    ? "has been removed from the {}<%s - Squad(e.g.Scotland Under 21)>{} squad because of injury."
                    : "has been removed from the {}<%s - Squad(e.g.Scotland Under 21)>{} squad because of illness.",
                squad.grammar, squad.grammar, squad.text);
  }
  std::string body = std::string(player.text) + " " + rest;
  if (full && type == NEWS_REPLACEMENT_NEEDED)
    body += std::string("\n\n") + lang_format(text, "A replacement player must be called up instead.");
  out.set_text(body.c_str());
  news_event::link_person(out, player, news_event::LINK_PROFILE);
  comp_text_add_links(&out, {full ? &squad : &nation});
  return 1;
}

int player_removed(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  return squad_change(item, full, out, NEWS_PLAYER_REMOVED);
}
int call_up(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  return squad_change(item, full, out, NEWS_CALL_UP);
}
int replacement_needed(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  return squad_change(item, full, out, NEWS_REPLACEMENT_NEEDED);
}

}  // namespace

void national_news_register_texts() {
  news_set_text_builder(NEWS_SQUAD_SELECTED, squad_selected);
  news_set_text_builder(NEWS_SELECT_REQUEST, select_request);
  news_set_text_builder(NEWS_PLAYER_REMOVED, player_removed);
  news_set_text_builder(NEWS_CALL_UP, call_up);
  news_set_text_builder(NEWS_REPLACEMENT_NEEDED, replacement_needed);
  national_news_register_report_texts();
}
