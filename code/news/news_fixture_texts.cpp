// Texts of the fixture news: re-arranged and televised matches, fixture lists, cup pairings,
// possible opponents, draws and group draws.
#include <cstdint>
#include <cstdio>

#include "code/comp/comp_names.h"
#include "code/comp/key_nation.h"
#include "code/comp/round_codes.h"
#include "code/database/db_world_records.h"
#include "code/news/news_inline_texts.h"
#include "code/news/news_item.h"
#include "code/news/news_rule_helpers.h"
#include "code/news/news_text.h"
#include "code/news/news_text_parts.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

using namespace news_words;
using news_rule::byte_at;
using news_rule::date_at;
using news_rule::word_at;

namespace {

constexpr const char* DRAW_HEADLINE = "{}<%s - fixture name(e.g.Scottish Cup Quarter Final>{} draw";
constexpr const char* PAIRING =
    "{}<%s - Team(e.g.Falkirk)>{} will play {}<%s - Team(e.g.AC Milan)>{} in the {}<%s - Fixture name(e.g.Scottish Cup "
    "Quarter Final)>{}.";

int16_t code_at(const NEWS_ITEM& item, int k) { return static_cast<int16_t>(item.parameters[k]); }

// The fixture named by the competition in parameter comp_k and the stage and round codes after it.
TEXT_NAME fixture_of(const NEWS_ITEM& item, CLUB_COMP* comp, int comp_k, int form, bool lower) {
  return fixture_text_name(comp, code_at(item, comp_k + 1), code_at(item, comp_k + 2), form, lower);
}

// ---- 1: a match re-arranged ----
int rearranged_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB* home = records.club(0);
  CLUB* away = records.club(1);
  CLUB_COMP* comp = records.comp(2);
  CLUB* clash = records.optional_club(7);
  CLUB* clash_opponent = clash ? records.club(8) : nullptr;
  CLUB_COMP* clash_comp = clash ? records.comp(9) : nullptr;
  if (!records.valid()) return 0;
  if (!full) {
    return set_names_text(out, "{}<%s - team name 1>{} vs {}<%s - team name 2>{} match re-arranged",
                          {club_text_name(home, false), club_text_name(away, false)});
  }
  TEXT_NAME h = club_text_name(home, true), a = club_text_name(away, true);
  TEXT_NAME fixture = fixture_of(item, comp, 2, COMP_NAME_SHORT, true);
  DATE_TEXT moved(date_at(item, 5, 6), DATE_WEEKDAY_DAY_MONTH);
  DATE_TEXT former(date_at(item, 12, 13), DATE_WEEKDAY_DAY_MONTH);
  int8_t f = fixture.grammar;
  char text[TEXT_SIZE];
  if (!clash) {
    lang_format(text,
                "The {}<%s - fixture name(e.g.Scottish Premier Division>{} match between {}<%s - Club Name 1(e.g.Falkirk)>{} "
                "and {}<%s - Club Name 2(e.g.Hearts)>{} originally scheduled for {}<%s - Date 1(e.g.5th November)> has "
                "been moved to {}<%s - Date 2(e.g.13th December)> due to international call-ups.",
                f, f, h.grammar, h.grammar, a.grammar, a.grammar, PLAIN_GRAMMAR, PLAIN_GRAMMAR, fixture.text, h.text,
                a.text, former.text, moved.text);
    comp_text_set(&out, text, &h, &a, &fixture);
    return 1;
  }
  TEXT_NAME c = club_text_name(clash, false), o = club_text_name(clash_opponent, false);
  TEXT_NAME other = comp_text_name(clash_comp, false);
  lang_format(text,
              "The {}<%s - team name 1>{} vs {}<%s - team name 2>{} {}<%s - fixture name>{} match has been re-arranged "
              "for {}<%s - date 1> due to the clash with the {}<%s - team name 3>{} vs {}<%s - team name 4>{} {}<%s - "
              "competition name>{} match on {}<%s - date 2>.",
              h.grammar, h.grammar, a.grammar, a.grammar, f, f, PLAIN_GRAMMAR, c.grammar, c.grammar, o.grammar,
              o.grammar, other.grammar, other.grammar, PLAIN_GRAMMAR, h.text, a.text, fixture.text, moved.text, c.text,
              o.text, other.text, former.text);
  return set_linked_text(out, text, {&h, &a, &fixture, &c, &o, &other});
}

// ---- 3: a match chosen or moved for television ----
int televised_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB* home = records.club(0);
  CLUB* away = records.club(1);
  CLUB_COMP* comp = records.comp(2);
  if (!records.valid()) return 0;
  if (!full) {
    return set_names_text(out, "{}<%s - team name 1>{} vs {}<%s - team name 2>{} match televised",
                          {club_text_name(home, false), club_text_name(away, false)});
  }
  TEXT_NAME h = club_text_name(home, true), a = club_text_name(away, true);
  TEXT_NAME fixture = fixture_of(item, comp, 2, COMP_NAME_SHORT, true);
  int8_t f = fixture.grammar;
  char text[TEXT_SIZE];
  // Only the days are compared: a move to the same day of another year reads as the same day.
  if (code_at(item, 8) != code_at(item, 5)) {
    DATE_TEXT date(date_at(item, 8, 9), DATE_WEEKDAY_DAY_MONTH);
    lang_format(text,
                "The {}<%s - team name 1>{} vs {}<%s - team name 2>{} {}<%s - fixture name>{} match has been moved to "
                "{}<%s - date> for live television coverage.",
                h.grammar, h.grammar, a.grammar, a.grammar, f, f, PLAIN_GRAMMAR, h.text, a.text, fixture.text, date.text);
  } else if (byte_at(item, 7) == byte_at(item, 10)) {
    format_names(text, sizeof text,
                 "The {}<%s - team name 1>{} vs {}<%s - team name 2>{} {}<%s - fixture name>{} match has been chosen for "
                 "live television coverage.",
                 {h, a, fixture});
  } else {
    auto slot = static_cast<uint8_t>(byte_at(item, 10));
    lang_format(text,
                "The {}<%s - team name 1>{} vs {}<%s - team name 2>{} {}<%s - fixture name>{} match has been moved to the "
                "{}<%s - time of day e.g. morning> for live television coverage.",
                h.grammar, h.grammar, a.grammar, a.grammar, f, f, date_time_of_day_form(slot), h.text, a.text,
                fixture.text, date_time_of_day_text(slot, 0));
  }
  comp_text_set(&out, text, &h, &a, &fixture);
  return 1;
}

// ---- 13: the fixture list of a season ----
constexpr int FIRST_GAMES = 3;

// "1999/00 First Division" when the competition's seasons run across the new year.
void season_name(const CLUB_COMP* comp, const TEXT_NAME& league, int year, char* text, size_t size) {
  int entry = key_nation_of_comp(comp);
  bool two_years = entry >= 0 && entry < KEY_NATION_COUNT && key_nation_table[entry].two_year_season;
  if (two_years) {
    lang_format(text, size, "<%d - Start year>/<%02d - End year> {}<%s League Name (e.g.First Division)>{}",
                league.grammar, league.grammar, year, (year + 1) % 100, league.text);
  } else {
    lang_format(text, size, "<%d - Start year> {}<%s League Name (e.g.First Division)>{}", league.grammar,
                league.grammar, year, league.text);
  }
}

int fixture_list_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB_COMP* comp = records.comp(0);
  CLUB* club = records.club(1);
  CLUB* opponents[FIRST_GAMES];
  for (int g = 0; g < FIRST_GAMES; ++g) opponents[g] = records.club(5 + 4 * g);
  if (!records.valid()) return 0;
  TEXT_NAME league = comp_text_name(comp, false);
  char text[TEXT_SIZE];
  if (!full) {
    char season[TEXT_SIZE];
    season_name(comp, league, word_at(item, 2), season, sizeof season);
    lang_format(text, "{}<%s - Season Name(e.g.1998/99 First Division)>{} fixture list decided", league.grammar,
                league.grammar, season);
    comp_text_set(&out, text, &league);
    return 1;
  }
  TEXT_NAME team = club_text_name(club, false);
  TEXT_NAME opponent[FIRST_GAMES];
  char games[FIRST_GAMES][TEXT_SIZE / 4];
  DATE_TEXT dates[FIRST_GAMES] = {{date_at(item, 3, 4), DATE_WITH_WEEKDAY},
                                  {date_at(item, 7, 8), DATE_WITH_WEEKDAY},
                                  {date_at(item, 11, 12), DATE_WITH_WEEKDAY}};
  for (int g = 0; g < FIRST_GAMES; ++g) {
    opponent[g] = club_text_name(opponents[g], false);
    format_names(games[g], sizeof games[g],
                 item.parameters[6 + 4 * g] ? "{}<%s - Club Name(e.g.Falkirk)>{} (home)"
                                            : "{}<%s - Club Name(e.g.Falkirk)>{} (away)",
                 {opponent[g]});
  }
  lang_format(text,
              "{}<%s - Club Name(e.g.Falkirk)>{} will start with games against {}<%s - Game 1(e.g.Hearts (home)))>, "
              "{}<%s - Game 2> and {}<%s - Game 3> on {}<%s - Date 1(e.g.5th August 1998)>, {}<%s - Date 2> and {}<%s - "
              "Date 3> respectively.",
              team.grammar, team.grammar, opponent[0].grammar, opponent[1].grammar, opponent[2].grammar, PLAIN_GRAMMAR,
              PLAIN_GRAMMAR, PLAIN_GRAMMAR, team.text, games[0], games[1], games[2], dates[0].text, dates[1].text,
              dates[2].text);
  return set_linked_text(out, text, {&league, &team, &opponent[0], &opponent[1], &opponent[2]});
}

// ---- 20: a cup pairing ----
int pairing_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB_COMP* comp = records.comp(0);
  CLUB* first = records.club(3);
  CLUB* second = records.club(4);
  STADIUM* stadium = records.optional_stadium(6);
  if (!records.valid()) return 0;
  if (!full) return set_names_text(out, DRAW_HEADLINE, {fixture_of(item, comp, 0, COMP_NAME_ABBREVIATED, true)});
  TEXT_NAME fixture = fixture_of(item, comp, 0, COMP_NAME_SHORT, true);
  set_names_text(out, PAIRING, {club_text_name(first, false), club_text_name(second, false), fixture});
  DATE_TEXT date(date_at(item, 7, 8), DATE_WITH_WEEKDAY);
  bool two_legs = item.parameters[5] != 0;
  char text[TEXT_SIZE];
  if (!stadium) {
    lang_format(text,
                two_legs ? "\n\nThe first leg will be played on {}<%s - Date string(e.g.Wednesday 11th October 1999 )>."
                         : "\n\nThe game will be played on {}<%s - Date(e.g.Wednesday 11th October 1999)>.",
                PLAIN_GRAMMAR, date.text);
  } else {
    TEXT_NAME place = stadium_place(stadium);
    lang_format(text,
                two_legs ? "\n\nThe first leg will be played at {}<%s - Stadium Name(e.g.San Siro)>{} on {}<%s - Date "
                           "string(e.g.Wednesday 11th October 1999 )>."
                         : "\n\nThe game will be played at {}<%s - Stadium Name(e.g.Brockville)>{} on {}<%s - "
                           "Date(e.g.Wednesday 11th October 1999)>.",
                place.grammar, place.grammar, PLAIN_GRAMMAR, place.text, date.text);
  }
  out.append_text(text);
  return 1;
}

// ---- 21: a group draw ----
constexpr int MOST_LISTED = 8;

const char* group_draw_headline(int16_t group_code) {
  switch (comp_round_group(group_code)) {
    case 10: return "{}<%s - competition name(e.g.Champions League)>{} 1st round groups drawn";
    case 20: return "{}<%s - competition name(e.g.Champions League)>{} 2nd round groups drawn";
    case 130: return "{}<%s - competition name(e.g.Champions League)>{} Semi Final groups drawn";
    case 1097: return "{}<%s - competition name(e.g.Champions League)>{} Phase 1 groups drawn";
    case 1098: return "{}<%s - competition name(e.g.Champions League)>{} Phase 2 groups drawn";
    default: return "{}<%s - competition name(e.g.Champions League)>{} groups drawn";
  }
}

// The list of the other clubs of the group, by their number (one club is just its name).
constexpr const char* club_lists[MOST_LISTED + 1] = {
    nullptr,
    nullptr,
    "{}<%s - Team 1(e.g.AC Milan)>{} and {}<%s - Team 2(e.g.Barcelona)>{}",
    "{}<%s - Team 1(e.g.AC Milan)>{}, {}<%s - Team 2(e.g.Real Madrid)>{} and {}<%s - Team 3(e.g.Barcelona)>{}",
    "{}<%s - Team 1(e.g.AC Milan)>{}, {}<%s - Team 2(e.g.Real Madrid)>{}, {}<%s - Team 3(e.g.Liverpool)>{} and {}<%s "
    "- Team 3(e.g.Barcelona)>{}",
    "{}<%s - Team 1(e.g.AC Milan)>{}, {}<%s - Team 2(e.g.Real Madrid)>{}, {}<%s - Team 3(e.g.Liverpool)>{}, {}<%s - "
    "Team 4(e.g.Manchester United)>{} and {}<%s - Team 3(e.g.Barcelona)>{}",
    "{}<%s - Team 1(e.g.AC Milan)>{}, {}<%s - Team 2(e.g.Real Madrid)>{}, {}<%s - Team 3(e.g.Liverpool)>{}, {}<%s - "
    "Team 4(e.g.Manchester United)>{} {}<%s - Team 5(e.g.Hearts)>{} and {}<%s - Team 6(e.g.Barcelona)>{}",
    "{}<%s - Team 1(e.g.AC Milan)>{}, {}<%s - Team 2(e.g.Real Madrid)>{}, {}<%s - Team 3(e.g.Liverpool)>{}, {}<%s - "
    "Team 4(e.g.Manchester United)>{}, {}<%s - Team 5(e.g.Hearts)>{}, {}<%s - Team 6(e.g.Rangers)>{} and {}<%s - Team "
    "7(e.g.Barcelona)>{}",
    "{}<%s - Team 1(e.g.AC Milan)>{}, {}<%s - Team 2(e.g.Real Madrid)>{}, {}<%s - Team 3(e.g.Liverpool)>{}, {}<%s - "
    "Team 4(e.g.Manchester United)>{}, {}<%s - Team 5(e.g.Hearts)>{}, {}<%s - Team 6(e.g.Rangers)>{}, {}<%s - Team "
    "7(e.g.Rangers)>{} and {}<%s - Team 8(e.g.Barcelona)>{}",
};

int group_draw_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB_COMP* comp = records.comp(0);
  int16_t group_code = code_at(item, 1);
  CLUB* club = records.club(2);
  int count = full ? byte_at(item, 5) : 0;
  if (count > MOST_LISTED) {
    ERROR_REPORT();
    count = MOST_LISTED;
  }
  CLUB* listed[MOST_LISTED];
  for (int i = 0; i < count; ++i) listed[i] = records.club(6 + i);
  if (!records.valid()) return 0;
  TEXT_NAME competition = comp_text_name(comp, false);
  if (!full) return set_names_text(out, group_draw_headline(group_code), {competition});
  TEXT_NAME team = club_text_name(club, false);
  TEXT_NAME others[MOST_LISTED];
  for (int i = 0; i < count; ++i) others[i] = club_text_name(listed[i], false);
  char list[TEXT_SIZE];
  if (count > 1) {
    format_names(list, sizeof list, club_lists[count], others, static_cast<size_t>(count));
  } else {
    std::snprintf(list, sizeof list, "%s", count ? others[0].text : "");
  }
  char group_text[100];
  TEXT_NAME group = linked_text(comp_round_name(group_text, sizeof group_text, group_code, ROUND_NAME_LONG),
                                LINK_COMPETITION_ROUND, comp_group_link(comp, group_code));
  char text[TEXT_SIZE];
  lang_format(text,
              "{}<%s - Team(e.g.Falkirk)>{} have been drawn in {}<%s - group name(e.g.Group A)> of the {}<%s - "
              "Competition name(e.g.Champions League)>{} along with <%s - list of teams(e.g.AC Milan, Barcelona and "
              "Real Madrid)>.",
              team.grammar, team.grammar, PLAIN_GRAMMAR, competition.grammar, competition.grammar, team.text, group.text,
              competition.text, list);
  out.set_text(text);
  if (word_at(item, 4) != 0) {
    DATE_TEXT start(date_at(item, 3, 4), DATE_WITH_WEEKDAY);
    lang_format(text, "\n\nGroup matches will start on {}<%s - Date string(e.g.11th November 1999)>.", PLAIN_GRAMMAR,
                start.text);
    out.append_text(text);
  }
  comp_text_add_links(&out, {&team, &competition, &group});
  for (int i = 0; i < count; ++i) comp_text_add_links(&out, {&others[i]});
  return 1;
}

// ---- 38: the possible opponents in a cup round ----
int possible_opponents_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB_COMP* comp = records.comp(0);
  CLUB* club = records.club(3);
  CLUB* club_or = records.optional_club(4);
  CLUB* opponent = records.club(5);
  CLUB* opponent_or = records.optional_club(6);
  if (!records.valid()) return 0;
  if (!full) return set_names_text(out, DRAW_HEADLINE, {fixture_of(item, comp, 0, COMP_NAME_ABBREVIATED, true)});
  TEXT_NAME fixture = fixture_of(item, comp, 0, COMP_NAME_SHORT, true);
  TEXT_NAME a = club_text_name(club, false), a_or = club_text_name(club_or, false);
  TEXT_NAME b = club_text_name(opponent, false), b_or = club_text_name(opponent_or, false);
  if (!club_or && !opponent_or) return set_names_text(out, PAIRING, {a, b, fixture});
  if (!club_or) {
    return set_names_text(out,
                          "{}<%s - Team(e.g.Falkirk)>{} will play either {}<%s - Team(e.g.Barcelona)>{} or {}<%s - "
                          "Team(e.g.Ajax)>{} in the {}<%s - Fixture name(e.g.Scottish Cup Quarter Final)>{}.",
                          {a, b, b_or, fixture});
  }
  if (!opponent_or) {
    return set_names_text(out,
                          "{}<%s - Team(e.g.Falkirk)>{} or {}<%s - Team(e.g.AC Milan)>{} will play {}<%s - "
                          "Team(e.g.Barcelona)>{} in the {}<%s - Fixture name(e.g.Scottish Cup Quarter Final)>{}.",
                          {a, a_or, b, fixture});
  }
  return set_names_text(out,
                        "{}<%s - Team(e.g.Falkirk)>{} or {}<%s - Team(e.g.AC Milan)>{} will play either {}<%s - "
                        "Team(e.g.Barcelona)>{} or {}<%s - Team(e.g.Ajax)>{} in the {}<%s - Fixture name(e.g.Scottish "
                        "Cup Quarter Final)>{}.",
                        {a, a_or, b, b_or, fixture});
}

// ---- 39: a draw made today ----
int draw_today_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB_COMP* comp = records.comp(0);
  bool general = item.parameters[7] != 0;
  CLUB* club = full && !general ? records.club(3) : nullptr;
  if (!records.valid()) return 0;
  if (!full) {
    return set_names_text(out, "{}<%s - Fixture Name(e.g.Scottish Cup Quarter Final)>{} draw today",
                          {fixture_of(item, comp, 0, COMP_NAME_SHORT, false)});
  }
  TEXT_NAME fixture = fixture_of(item, comp, 0, COMP_NAME_LONG, false);
  if (general) {
    return set_names_text(out, "The draw for the {}<%s - Fixture Name(e.g.Scottish Cup Quarter Final)>{} is made today.",
                          {fixture});
  }
  return set_names_text(out,
                        "{}<%s - Club Name(e.g.Falkirk)>{} have been entered into the draw for the {}<%s - Fixture "
                        "Name(e.g.Scottish Cup Quarter Final)>{} which is decided today.",
                        {club_text_name(club, false), fixture});
}

}  // namespace

void news_register_fixture_texts() {
  news_set_text_builder(1, rearranged_text);
  news_set_text_builder(3, televised_text);
  news_set_text_builder(13, fixture_list_text);
  news_set_text_builder(20, pairing_text);
  news_set_text_builder(21, group_draw_text);
  news_set_text_builder(38, possible_opponents_text);
  news_set_text_builder(39, draw_today_text);
}
