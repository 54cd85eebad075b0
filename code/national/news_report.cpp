// The words of a club's players in an international (36), picked from ladders of what they did,
// and of the sides that qualified for a tournament today (44).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "code/comp/comp_text_names.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/database/record_utils.h"
#include "code/national/internal.h"
#include "code/national/national_news.h"
#include "code/national/news_words.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_item.h"
#include "code/news/news_services.h"
#include "code/news/news_text.h"
#include "code/news/news_text_parts.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "framework/utils_text.h"

using namespace national_detail;
using national_words::TEXT_SIZE;
using news_event::PERSON_TEXT;
using news_event::person_text;

namespace {

// Where the match report keeps its parts.
constexpr int CAPTAIN_AT = 11;
constexpr int COUNT_AT = 15;
constexpr int CLUB_AT = 16;
constexpr int PLAYERS_AT = 17;
constexpr int MOST_PLAYERS = 4;
constexpr int MARKER_AT = 33;
constexpr int CHOICE_AT = 34;
constexpr int WORDS_AT = 35;
constexpr int FULL_STYLE = 1;
constexpr int HEADLINE_STYLE = 5;

enum RESULT { WIN, DRAW, DEFEAT };

// The ladder's rungs, first matching wins.
enum RUNG { HATFUL_SENT_OFF, STAR_SENT_OFF, HATFUL, HAT_TRICK_SENT_OFF, HAT_TRICK, TWO_GOALS, STAR_AND_GOAL, STAR,
            ONE_GOAL, SENT_OFF, MISSED_PENALTY, NOTHING };

RUNG rung_of(int w) {
  const bool off = w & FIGURE_SENT_OFF, star = w & FIGURE_MAN_OF_THE_MATCH;
  if (off && (w & FIGURE_HATFUL)) return HATFUL_SENT_OFF;
  if (star && off) return STAR_SENT_OFF;
  if (w & FIGURE_HATFUL) return HATFUL;
  if ((w & FIGURE_HAT_TRICK) && off) return HAT_TRICK_SENT_OFF;
  if (w & FIGURE_HAT_TRICK) return HAT_TRICK;
  if (w & FIGURE_TWO_GOALS) return TWO_GOALS;
  if (star && (w & FIGURE_ONE_GOAL)) return STAR_AND_GOAL;
  if (star) return STAR;
  if (w & FIGURE_ONE_GOAL) return ONE_GOAL;
  if (off) return SENT_OFF;
  if (w & FIGURE_MISSED_PENALTY) return MISSED_PENALTY;
  return NOTHING;
}

// The words between a player's name and the match, by rung and the stored choice; the rungs that
// end in a paragraph take the plain words here.
const char* player_words(RUNG rung, int choice, RESULT result) {
  switch (rung) {
    case HATFUL:
      return "scored a hatful of goals in";
    case HAT_TRICK:
      return choice ? "helped himself to a hat-trick in" : "scored a hat-trick in";
    case TWO_GOALS:
      return choice ? "hit two goals in" : "scored two in";
    case STAR_AND_GOAL:
      return choice ? "was man of the match and on the scoresheet in" : "scored in";
    case STAR:
      return choice ? "was named man of the match in" : "was selected for";
    case ONE_GOAL:
      return choice ? "was on the scoresheet in" : "scored in";
    case SENT_OFF:
      return "was sent off in";
    case MISSED_PENALTY:
      return "missed a penalty during";
    default:
      if (result == WIN) return choice ? "was selected for" : "played in";
      if (result == DRAW) return choice ? "had an eventful game in" : "starred in";
      return choice ? "was involved in" : "played in";
  }
}

const char* captain_words(RUNG rung, int choice) {
  switch (rung) {
    case HATFUL:
      return "was named as captain and scored a hatful of goals in";
    case HAT_TRICK:
      return "was named as captain and scored a hat-trick in";
    case TWO_GOALS:
      return choice ? "was named as captain and hit two goals in" : "was named as captain and scored two in";
    case STAR_AND_GOAL:
      return "was man of the match, captain and on the scoresheet in";
    case STAR:
      return choice ? "was named man of the match as captain in" : "was man of the match and captain in";
    case ONE_GOAL:
      return "was named as captain and scored in";
    case SENT_OFF:
      return "was sent off as captain in";
    case MISSED_PENALTY:
      return "missed a penalty as captain during";
    default:
      return "was named as captain in";
  }
}

// The paragraph some rungs end with.
std::string rung_paragraph(RUNG rung, const char* name) {
  char words[TEXT_SIZE];
  if (rung == HATFUL_SENT_OFF)
    lang_format(words, "turned from hero to villain as he got sent off after scoring a hatful of goals.");
  else if (rung == HAT_TRICK_SENT_OFF)
    lang_format(words, "turned from hero to villain as he got sent off after scoring a hat-trick.");
  else if (rung == STAR_SENT_OFF)
    lang_format(words, "was also sent off late in the game.");
  else
    return "";
  return std::string("\n\n") + name + " " + words;
}

struct MATCH_WORDS {
  TEXT_NAME nation, opponent, fixture, club;
  char score[40] = "";
  RESULT result = DRAW;
  std::string tail;  // "England's 2-1 friendly win over Scotland."
};

bool match_words(const NEWS_ITEM& item, MATCH_WORDS& m) {
  RESULT_REF ref;
  uint8_t cursor = 0;
  record_unpack_result(&item, &cursor, &ref);
  CLUB* side = club_at(ref.club_id);
  CLUB* opponent = club_at(ref.opponent_id);
  CLUB* club = club_at(item.parameters[CLUB_AT]);
  if (!side || !opponent || !club || !side->nation) return false;
  const bool b_squad = comp_is(comp_at(ref.comp_id), named_index::_B__INTERNATIONAL);
  m.nation = national_words::side_text_name(side, false, b_squad);
  m.opponent = national_words::side_text_name(opponent, false, false);
  m.fixture = news_words::fixture_text_name(comp_at(ref.comp_id), ref.stage_code, ref.round_code, 1, true);
  m.club = club_text_name(club, true);
  const int f = ref.goals_for, a = ref.goals_against;
  m.result = f > a ? WIN : f == a ? DRAW : DEFEAT;
  lang_format(m.score, "<%d - goals 1(e.g.2)>-<%d - goals 2(e.g.1)>", std::max(f, a), std::min(f, a));
  static constexpr const char* TAILS[] = {
      "{}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} win over "
      "{}<%s - Opponent(e.g.Scotland)>{}.",
      "{}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw with "
      "{}<%s - Opponent(e.g.Scotland)>{}.",
      "{}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} defeat by "
      "{}<%s - Opponent(e.g.Scotland)>{}."};
  char text[TEXT_SIZE];
  lang_format(text, TAILS[m.result], m.nation.grammar, m.nation.grammar, m.fixture.grammar, m.fixture.grammar,
              m.opponent.grammar, m.opponent.grammar, m.nation.text, m.score, m.fixture.text, m.opponent.text);
  m.tail = text;
  return true;
}

int match_report(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  MATCH_WORDS m;
  if (item.parameters[MARKER_AT] != REPORT_MARKER || !match_words(item, m)) return 0;
  const int total = item.parameters[COUNT_AT];
  const int kept = std::clamp(total, 0, MOST_PLAYERS);
  const int choice = item.parameters[CHOICE_AT] & 1;
  const bool has_captain = item.parameters[CAPTAIN_AT] >= 0;
  std::vector<PERSON_TEXT> players;
  for (int k = 0; k < kept; ++k) players.push_back(person_text(item, PLAYERS_AT + 4 * k, full ? FULL_STYLE : HEADLINE_STYLE));
  if (players.empty()) return 0;
  char text[TEXT_SIZE], words[TEXT_SIZE];
  if (!full) {
    if (total == 1 || (has_captain && total == 2)) {
      lang_format(words, "selected for {}<%s - Nation(e.g.England)>{} match", m.nation.grammar, m.nation.grammar,
                  m.nation.text);
      std::snprintf(text, sizeof text, "%s %s", players[0].text, words);
    } else {
      lang_format(text, "{}<%s - Club Name(e.g.Falkirk)>{} players selected in {}<%s - Nation(e.g.England)>{} match",
                  m.club.grammar, m.club.grammar, m.nation.grammar, m.nation.grammar, m.club.text, m.nation.text);
    }
    out.set_text(text);
    return 1;
  }
  auto word_of = [&](int k) { return item.parameters[WORDS_AT + k]; };
  std::string body;
  auto sentence = [&](const char* subject, const char* phrase) {
    char translated[TEXT_SIZE];
    return std::string(subject) + " " + lang_format(translated, phrase) + " " + m.tail;
  };
  if (has_captain) {
    const RUNG rung = rung_of(word_of(0));
    body = sentence(players[0].text, captain_words(rung, choice)) + rung_paragraph(rung, players[0].text);
    if (total == 2 && players.size() == 2) {
      const bool shone = m.result == WIN && (word_of(1) & (FIGURE_ONE_GOAL | FIGURE_TWO_GOALS | FIGURE_HAT_TRICK |
                                                            FIGURE_HATFUL | FIGURE_MAN_OF_THE_MATCH));
      body += std::string("\n\n") + players[1].text + " " +
              lang_format(words, shone ? "also shone in the match." : "also played in the match.");
    } else if (total >= 3 && total <= MOST_PLAYERS) {
      const std::vector<PERSON_TEXT> others(players.begin() + 1, players.end());
      body += std::string("\n\n") + national_words::people_list(others) + " " + lang_format(words, "also played in the match.");
    } else if (total > MOST_PLAYERS) {
      body += lang_format(words,
                          "\n\n<%d - Number(e.g.4)> other {}<%s - Club Name(e.g.Newcastle)>{} players also played in "
                          "the match.",
                          m.club.grammar, m.club.grammar, total - 1, m.club.text);
    }
  } else if (total == 1 || (total == 2 && word_of(0) != 0)) {
    const RUNG rung = rung_of(word_of(0));
    body = sentence(players[0].text, player_words(rung, choice, m.result)) + rung_paragraph(rung, players[0].text);
  } else if (total <= MOST_PLAYERS) {
    body = sentence(national_words::people_list(players).c_str(), "played in");
  } else {
    lang_format(words, "<%d - Number(e.g.4)> {}<%s - Club Name(e.g.Newcastle)>{} players played in", m.club.grammar,
                m.club.grammar, total, m.club.text);
    body = std::string(words) + " " + m.tail;
  }
  out.set_text(body.c_str());
  for (const PERSON_TEXT& p : players) news_event::link_person(out, p, news_event::LINK_PROFILE);
  comp_text_add_links(&out, {&m.club, &m.nation, &m.opponent, &m.fixture});
  return 1;
}

// ---- 44: the qualifiers of a tournament ----

int qualifiers(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CLUB_COMP* comp = comp_at(item.parameters[0]);
  const int n = std::clamp(item.parameters[1], 0, NEWS_PARAMETERS - 7);
  if (!comp || n < 1) return 0;
  std::vector<TEXT_NAME> sides;
  for (int k = 0; k < n; ++k)
    if (CLUB* side = club_at(item.parameters[7 + k])) sides.push_back(national_words::side_text_name(side, false, false));
  if (sides.empty()) return 0;
  const TEXT_NAME competition = comp_text_name(comp, true);
  NATION* host_nation = item.parameters[4] > 0 ? nation_at(item.parameters[4]) : nullptr;
  NATION* co_host = nation_at(item.parameters[5]);
  const TEXT_NAME host = news_words::nation_text_name(host_nation, true);
  const TEXT_NAME second_host = news_words::nation_text_name(co_host, true);
  const int year = item.parameters[6];
  const TEXT_NAME& first = sides[0];
  char text[TEXT_SIZE];
  if (!full) {
    switch (item.parameters[2] & 3) {
      case 0:
        if (sides.size() == 1)
          lang_format(text, "{}<%s - Nation eg England>{} qualify for <%d - year eg 2000> finals", first.grammar,
                      first.grammar, first.text, year);
        else if (sides.size() == 2)
          lang_format(text, "{}<%s - Nation eg England>{} and {}<%s - Nation eg Scotland>{} qualify for finals",
                      first.grammar, first.grammar, sides[1].grammar, sides[1].grammar, first.text, sides[1].text);
        else {
          char number[60] = "";
          utils_number_words(static_cast<uint32_t>(sides.size()), number, sizeof number, 0);
          lang_format(text, "<%s - Number eg Four> countries qualify for <%d - year eg 2000>", number, year);
        }
        break;
      case 1:
        lang_format(text, "{}<%s - Competition Name eg World Cup>{} <%d - year eg 2002> qualifiers", competition.grammar,
                    competition.grammar, competition.text, year);
        break;
      case 2:
        if (host_nation && !co_host)
          lang_format(text, "{}<%s - Nation eg England>{} head for {}<%s - Host Country eg Australia>{} <%d - year eg 2002>",
                      first.grammar, first.grammar, host.grammar, host.grammar, first.text, host.text, year);
        else
          lang_format(text, "{}<%s - Nation eg England>{} ready for <%d - year eg 2002>", first.grammar, first.grammar,
                      first.text, year);
        break;
      default:
        lang_format(text, "{}<%s - Nation eg England>{} lead qualifiers for <%d - year eg 2002>", first.grammar,
                    first.grammar, first.text, year);
        break;
    }
    out.set_text(text);
    return 1;
  }
  const std::string listed = national_words::name_list(sides);
  char where[TEXT_SIZE] = "";
  if (host_nation && co_host)
    lang_format(where, "to be held in {}<%s - Host(e.g.Japan)>{} and {}<%s - Co-host(e.g.Korea)>{}", host.grammar,
                host.grammar, second_host.grammar, second_host.grammar, host.text, second_host.text);
  else if (host_nation)
    lang_format(where, "to be held in {}<%s - Host(e.g.Japan)>{}", host.grammar, host.grammar, host.text);
  char words[TEXT_SIZE];
  const bool latest = item.parameters[3] & 1;
  const char* phrase = sides.size() == 1 ? (latest ? "are the latest country to have qualified for the forthcoming"
                                                   : "have qualified for the")
                       : sides.size() <= 3 ? (latest ? "are the latest countries to have qualified for the forthcoming"
                                                     : "have qualified for the")
                                           : nullptr;
  std::string body;
  if (phrase) {
    body = listed + " " + lang_format(words, phrase) + " " + competition.text;
  } else {
    lang_format(words, "<%d - Number(e.g.4)> more teams, including {}<%s - Team 1(e.g.England)>{}, have qualified for the",
                first.grammar, first.grammar, static_cast<int>(sides.size()), first.text);
    body = std::string(words) + " " + competition.text;
  }
  if (where[0]) body += std::string(" ") + where;
  body += ".";
  out.set_text(body.c_str());
  for (const TEXT_NAME& s : sides) comp_text_add_links(&out, {&s});
  comp_text_add_links(&out, {&competition, &host, &second_host});
  return 1;
}

}  // namespace

void national_news_register_report_texts() {
  news_set_text_builder(NEWS_MATCH_REPORT, match_report);
  news_set_text_builder(NEWS_QUALIFIERS, qualifiers);
}
