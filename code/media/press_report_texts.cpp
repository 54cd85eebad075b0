// The words of the press's reports: an exposé of a club's finances (6032), a transfer rumour with
// the interested clubs and the answer of the player's manager (4028), and a player caught making a
// gesture at the opposition's fans (3019).
#include <cstdio>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/player_profile.h"
#include "code/database/positions.h"
#include "code/media/reaction_texts.h"
#include "code/media/reaction_words.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "code/text/nation_adjectives.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"

using namespace media_words;
using news_event::FULL_STYLE;
using news_event::HEADLINE_STYLE;
using news_event::LINK_PROFILE;
using news_event::LINK_PROFILE_PAGE_3;
using news_event::PERSON_TEXT;
using news_event::person_text;
using news_words::ITEM_RECORDS;

namespace {

constexpr int32_t EXPOSE = 6032;
constexpr int32_t RUMOUR = 4028;
constexpr int32_t INCIDENT = 3019;

// ---- 6032: the finance exposé ----

int finance_expose_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB* club = records.club(0);
  if (!records.valid()) return 0;
  const int32_t reputation = cell(item, 1);
  const char* words;
  if (reputation > 6750) {
    words = full ? "A national newspaper has run an expos\xe9 on the shocking state of {}<%s - Club Name (eg. "
                   "Everton)>{s} finances.\n\nIt is thought that the club will have to sell players if it is to "
                   "appease its investors."  // exposé
                 : "{}<%s - Club Name (eg. Everton)>{} financial mess";
  } else if (reputation > 3250) {
    words = full ? "{}<%s - Club Name (eg. Everton)>{} are reported to be struggling financially. \n\nThe report "
                   "claims the club will have to slash it's wage bill and sell players in order to keep afloat."
                 : "Financial trouble at {}<%s - Club Name (eg. Everton)>{}";
  } else {
    words = full ? "{}<%s - Club Name (eg. Everton)>{} are reportedly on the verge of closure.\n\nIt is rumoured "
                   "that unless the club can quickly find an investor it will not survive much longer."
                 : "Financial trouble at {}<%s - Club Name (eg. Everton)>{}";
  }
  return news_words::set_names_text(out, words, {club_text_name(club, false)});
}

// ---- 4028: the transfer rumour ----

constexpr int KIND_LINKED = 0;
constexpr int KIND_NEWSPAPERS = 1;
constexpr int KIND_PLAYER_TALKS = 36;
constexpr int MOST_CLUBS = 5;
constexpr int FIRST_CLUB = 16;

struct RUMOUR_WORDS {
  PERSON_TEXT player, surname, manager;
  CLUB* club = nullptr;  // the player's club, null without one
  CLUB* clubs[MOST_CLUBS] = {};
  int count = 0;
  int kind = 0;
  int32_t fee = 0;
  TEXT_NAME type;  // the player-type phrase with its grammar
  const NATION* media_nation = nullptr;
  bool home = true;
  TEXT_NAME nation_short, adjective;
};

// The nation whose press the story comes from (none without a club), by a value fixed in the item.
const NATION* rumour_nation(const NEWS_ITEM& item, const RUMOUR_WORDS& w) {
  if (!w.club) return nullptr;
  const int64_t sum = static_cast<int64_t>(cell(item, 10)) + w.count + w.kind + cell(item, 4) + cell(item, 0);
  const int64_t r = sum % 6;
  if (r <= 0) return nullptr;
  if (r == 3) {
    const int32_t id = cell(item, 0);
    const STAFF* player = id >= 0 && id < db_staff_count ? &db_staff[id] : nullptr;
    return player && player->nation && player->nation->reputation_level >= 6000 ? player->nation : nullptr;
  }
  return r >= 4 ? w.clubs[0]->nation : w.club->nation;
}

bool read_rumour(const NEWS_ITEM& item, const STAFF* reader, bool full, RUMOUR_WORDS& w) {
  ITEM_RECORDS records(item);
  w.club = records.optional_club(4);
  w.count = cell(item, 15);
  if (w.count < 1 || w.count > MOST_CLUBS) records.mark_bad();
  for (int i = 0; records.valid() && i < w.count; ++i) w.clubs[i] = records.club(FIRST_CLUB + i);
  if (!records.valid()) return false;
  w.player = person_text(item, 0, full ? FULL_STYLE : HEADLINE_STYLE);
  w.surname = person_text(item, 0, HEADLINE_STYLE);
  w.manager = person_text(item, 10, FULL_STYLE);
  w.kind = cell(item, 5);
  w.fee = cell(item, 6);
  const POSITION_FLAGS positions = static_cast<POSITION_FLAGS>(cell(item, 9));
  const uint8_t grammar = player_position_description(positions, w.type.text, sizeof w.type.text);
  w.type.grammar = static_cast<int8_t>(player_style_description(cell(item, 0), positions,
                                                                static_cast<uint32_t>(cell(item, 8)), w.type.text,
                                                                sizeof w.type.text, grammar));
  w.media_nation = rumour_nation(item, w);
  w.home = !w.media_nation || w.media_nation == reader_nation(reader);
  if (w.media_nation) {
    w.nation_short = news_words::nation_text_name(const_cast<NATION*>(w.media_nation), false);
    w.adjective.grammar = PLAIN_GRAMMAR;
  }
  return true;
}

int rumour_headline(const RUMOUR_WORDS& w, int32_t staff_id, COMP_TEXT& out) {
  const TEXT_NAME lead = club_text_name(w.clubs[0], false);
  const char* player = w.player.text;
  char text[TEXT_SIZE];
  if (w.kind == KIND_PLAYER_TALKS) {
    if (!w.club) {
      lang_format(text, "<%s - Player Name> eyes {}<%s - club name eg Juve>{} move", lead.grammar, lead.grammar,
                  player, lead.text);
    } else if (staff_id % 2 == 0) {
      lang_format(text, "<%s - Player Name> unsettled", player);
    } else {
      lang_format(text, "<%s - Player Name> fuels transfer talk", player);
    }
  } else if (staff_id % 3 == 0) {
    lang_format(text, "<%s - Player Name> transfer speculation", player);
  } else if (staff_id % 3 == 1) {
    lang_format(text, w.count == 1 ? "<%s - Player Name> rumour" : "<%s - Player Name> rumours", player);
  } else if (w.count == 1) {
    lang_format(text, "<%s - Player Name> linked with {}<%s club name eg Arsenal>{}", lead.grammar, lead.grammar,
                player, lead.text);
  } else {
    lang_format(text, "{}<%s club name eg Arsenal>{} lead chase for <%s - Player Name>", lead.grammar, lead.grammar,
                lead.text, player);
  }
  out.set_text(text);
  news_event::link_person(out, w.player, LINK_PROFILE);
  comp_text_add_links(&out, {&lead});
  // The clubs' long names are linked as in the body.
  const TEXT_NAME own = club_text_name(w.club, true);
  if (w.club) comp_text_add_links(&out, {&own});
  for (int i = 0; i < w.count; ++i) {
    const TEXT_NAME name = club_text_name(w.clubs[i], true);
    comp_text_add_links(&out, {&name});
  }
  return 1;
}

// The first sentence of the body: who may sign him, by the rumour's kind.
void rumour_main(const RUMOUR_WORDS& w, const TEXT_NAME& own, const TEXT_NAME& lead, SENTENCES& body) {
  const char* player = w.player.text;
  const MONEY_TEXT money(w.fee);
  const bool fee = w.fee != 0;
  char text[TEXT_SIZE];
  const int g = PLAIN_GRAMMAR;
  if (w.kind == KIND_NEWSPAPERS) {
    if (!w.club) {
      lang_format(text,
                  "Newspaper reports are suggesting that {}<%s - club name eg AC Milan>{} may be on the verge of "
                  "signing <%s - Player Name>.",
                  lead.grammar, lead.grammar, lead.text, player);
    } else if (w.home) {
      if (fee) {
        lang_format(text,
                    "Newspaper reports are suggesting that {}<%s - club name eg AC Milan>{} may be on the verge of "
                    "signing {}<%s - club name eg Arsenal>{s} <%s - Player Name> in a <%s - cash amount> deal.",
                    lead.grammar, lead.grammar, own.grammar, own.grammar, lead.text, own.text, player, money.text);
      } else {
        lang_format(text,
                    "Newspaper reports are suggesting that {}<%s - club name eg AC Milan>{} may be on the verge of "
                    "signing {}<%s - club name eg Arsenal>{s} <%s - Player Name> on a free transfer.",
                    lead.grammar, lead.grammar, own.grammar, own.grammar, lead.text, own.text, player);
      }
    } else if (fee) {
      lang_format(text,
                  "The {}<%s - nationality eg Italian>{} media are suggesting that {}<%s - club name eg AC Milan>{} "
                  "may be on the verge of signing {}<%s - club name eg Arsenal>{s} <%s - Player Name> in a <%s - "
                  "cash amount> deal.",
                  g, g, lead.grammar, lead.grammar, own.grammar, own.grammar, w.adjective.text, lead.text, own.text,
                  player, money.text);
    } else {
      lang_format(text,
                  "Newspaper reports in {}<%s - nation eg Spain>{} are suggesting that {}<%s - club name eg AC "
                  "Milan>{} may be on the verge of signing {}<%s - club name eg Arsenal>{s} <%s - Player Name> on a "
                  "free transfer.",
                  w.nation_short.grammar, w.nation_short.grammar, lead.grammar, lead.grammar, own.grammar,
                  own.grammar, w.nation_short.text, lead.text, own.text, player);
    }
  } else if (w.kind == KIND_PLAYER_TALKS) {
    const TEXT_NAME& type = w.type;
    if (!w.club) {
      lang_format(text,
                  "<%s - Player Name>{} has revealed that he is interested in joining {}<%s - club name eg AC "
                  "Milan>{}.",
                  g, lead.grammar, lead.grammar, player, lead.text);
    } else if (fee) {
      lang_format(text,
                  "{}<%s - club name eg Arsenal>{s} {}<%s - player type (eg playmaker)>{} <%s - Player Name> has "
                  "revealed that he wants to make a move to {}<%s - club name eg AC Milan>{} in a deal worth <%s - "
                  "cash amount>, according to a news agency.",
                  own.grammar, own.grammar, type.grammar, type.grammar, lead.grammar, lead.grammar, own.text,
                  type.text, player, lead.text, money.text);
    } else {
      lang_format(text,
                  "{}<%s - club name eg Arsenal>{s} {}<%s - player type (eg playmaker)>{} <%s - Player Name> has "
                  "revealed that he would like to move to {}<%s - club name eg AC Milan>{} when his contract "
                  "expires, according to a news agency.",
                  own.grammar, own.grammar, type.grammar, type.grammar, lead.grammar, lead.grammar, own.text,
                  type.text, player, lead.text);
    }
  } else if (w.kind == KIND_LINKED) {
    if (!w.club) {
      lang_format(text,
                  "<%s - Player Name>{s} advisors are rumoured to be on the verge of sealing a move to {}<%s - club "
                  "name eg AC Milan>{}.",
                  g, lead.grammar, lead.grammar, player, lead.text);
    } else if (fee) {
      lang_format(text,
                  "{}<%s - club name eg Arsenal>{s} <%s - Player Name> has been linked with a <%s - cash amount> move "
                  "to {}<%s - club name eg AC Milan>{}.",
                  own.grammar, own.grammar, lead.grammar, lead.grammar, own.text, player, money.text, lead.text);
    } else {
      lang_format(text,
                  "{}<%s - club name eg Arsenal>{s} <%s - Player Name> has been linked with a move to {}<%s - club "
                  "name eg AC Milan>{}.",
                  own.grammar, own.grammar, lead.grammar, lead.grammar, own.text, player, lead.text);
    }
  } else if (!w.club) {
    lang_format(text,
                "<%s - Player Name>{s} agent has announced that {}<%s - club name eg AC Milan>{} are close to "
                "concluding a deal for the player.",
                g, lead.grammar, lead.grammar, player, lead.text);
  } else if (fee) {
    lang_format(text,
                "According to his agent, <%s - Player Name>{} could soon make a <%s cash string> move from {}<%s - "
                "club name eg AC Milan>{} to {}<%s - club name eg Arsenal>{}.",
                g, own.grammar, own.grammar, lead.grammar, lead.grammar, player, money.text, own.text, lead.text);
  } else {
    lang_format(text,
                "<%s - Player Name>{s} agent has announced that {}<%s - club name eg AC Milan>{} are close to "
                "concluding a deal that will take the player from {}<%s - club name eg Arsenal>{} on a free "
                "transfer.",
                g, lead.grammar, lead.grammar, own.grammar, own.grammar, player, lead.text, own.text);
  }
  body.add(text);
}

// The rivals sentences by kind (linked, newspapers, the player talks, the agent) and number of rivals.
constexpr const char* RIVALS[4][4] = {
    {"\n\nHowever {}<%s - club name eg Aston Villa>{} may also be in the frame for his signature.",
     "\n\nHowever {}<%s - club name eg Aston Villa>{} and {}<%s - club name eg Leeds United>{} may also be in the "
     "frame for his signature.",
     "\n\nHowever {}<%s - club name eg Aston Villa>{}, {}<%s - club name eg Leeds United>{} and {}<%s - club name eg "
     "Chelsea>{} may also be in the frame for his signature.",
     "\n\nHowever {}<%s - club name eg Aston Villa>{}, {}<%s - club name eg Leeds United>{}, {}<%s - club name eg "
     "Chelsea>{} and {}<%s - club name eg Everton>{} may also be in the frame for his signature."},
    {"\n\nHowever it is believed that {}<%s - club name eg Aston Villa>{} could emerge as rivals for his signature.",
     "\n\nHowever it is believed that {}<%s - club name eg Aston Villa>{} and {}<%s - club name eg Leeds United>{} "
     "could emerge as rivals for his signature.",
     "\n\nHowever it is believed that {}<%s - club name eg Aston Villa>{}, {}<%s - club name eg Leeds United>{} and "
     "{}<%s - club name eg Chelsea>{} could emerge as rivals for his signature.",
     "\n\nHowever it is believed that {}<%s - club name eg Aston Villa>{}, {}<%s - club name eg Leeds United>{}, "
     "{}<%s - club name eg Chelsea>{} and {}<%s - club name eg Everton>{} could emerge as rivals for his signature."},
    {"\n\n{}<%s - club name eg Aston Villa>{} are also believed to be interested in securing the services of the "
     "{}<%s - player type (eg playmaker)>{}.",
     "\n\nHis agent claims that {}<%s - club name eg Aston Villa>{} and {}<%s - club name eg Leeds United>{} also "
     "want the {}<%s - player type (eg playmaker)>{}.",
     "\n\nA posse of rivals including {}<%s - club name eg Aston Villa>{}, {}<%s - club name eg Leeds United>{} and "
     "{}<%s - club name eg Chelsea>{} are also interested in securing his services.",
     "\n\nA posse of rivals including {}<%s - club name eg Aston Villa>{}, {}<%s - club name eg Leeds United>{}, "
     "{}<%s - club name eg Chelsea>{} and {}<%s - club name eg Everton>{} are also believed to be interested in "
     "securing his services."},
    {"\n\nIn addition, radio reports have claimed that {}<%s - club name eg Aston Villa>{} are set to emerge as "
     "rivals for his signature.",
     "\n\nHis agent says that his client has offers from {}<%s - club name eg Aston Villa>{} and {}<%s - club name "
     "eg Leeds United>{}.",
     "\n\nHis agent says that his client has offers from {}<%s - club name eg Aston Villa>{}, {}<%s - club name eg "
     "Leeds United>{} and {}<%s - club name eg Chelsea>{}.",
     "\n\nHowever it is likely that {}<%s - club name eg Aston Villa>{}, {}<%s - club name eg Leeds United>{}, {}<%s "
     "- club name eg Chelsea>{} and {}<%s - club name eg Everton>{} would provide competition for his signature."},
};

void rumour_rivals(const RUMOUR_WORDS& w, const TEXT_NAME* names, SENTENCES& body) {
  const int rivals = w.count - 1;
  if (rivals < 1) return;
  const int row = w.kind == KIND_LINKED ? 0 : w.kind == KIND_NEWSPAPERS ? 1 : w.kind == KIND_PLAYER_TALKS ? 2 : 3;
  char text[TEXT_SIZE];
  if (row == 3 && rivals == 1 && !w.home) {
    const int g = PLAIN_GRAMMAR;
    lang_format(text,
                "\n\nIn addition, {an}<%s - nationality eg Italian> radio station has claimed that {}<%s - club name "
                "eg Aston Villa>{} are set to emerge as rivals for his signature.",
                g, names[1].grammar, names[1].grammar, w.adjective.text, names[1].text);
  } else {
    TEXT_NAME parts[MOST_CLUBS];
    int n = 0;
    for (int i = 1; i < w.count; ++i) parts[n++] = names[i];
    if (row == 2 && rivals <= 2) parts[n++] = w.type;
    news_words::format_names(text, sizeof text, RIVALS[row][rivals - 1], parts, static_cast<size_t>(n));
  }
  body.add(text);
}

// What the player's manager said: in the second person for the manager himself.
void rumour_response(const NEWS_ITEM& item, const STAFF* reader, const RUMOUR_WORDS& w, const TEXT_NAME& own_short,
                     SENTENCES& body) {
  const int response = cell(item, 7);
  const bool listed = cell(item, 14) != 0;
  const char* surname = w.surname.text;
  char text[TEXT_SIZE] = "";
  if (reader_is(item, 10, reader)) {
    if (response == 1 && listed) {
      lang_format(text,
                  "\n\nYou have circulated a press release indicating that you expect to recieve a substantially "
                  "higher amount for a player of <%s - Player Name>{s} ability.",
                  PLAIN_GRAMMAR, surname);
    } else if (response == 1) {
      lang_format(text, "\n\nYou have circulated a press release denying that <%s - Player Name> is available for "
                  "transfer.", surname);
    } else if (response == 2 && listed) {
      lang_format(text, "\n\nYou have confirmed that <%s - Player Name> may be leaving the club soon.", surname);
    } else if (response == 2 && w.fee != 0) {
      lang_format(text, "\n\nYou have confirmed that you would allow <%s - Player Name> to leave if you received an "
                  "offer in this region.", surname);
    } else if (response == 2) {
      lang_format(text, "\n\nYou have confirmed that you would be happy to allow <%s - Player Name> to leave the "
                  "club on a free transfer.", surname);
    } else if (response == 3) {
      lang_format(text, "\n\nYou have declined to comment on this news story.");
    }
  } else if (response == 1) {
    lang_format(text,
                "\n\n{}<%s - Club Name (eg. Everton>{} manager <%s - manager name> denied that <%s - Player Name> is "
                "available for transfer.",
                own_short.grammar, own_short.grammar, own_short.text, w.manager.text, surname);
  } else if (response == 2) {
    lang_format(text,
                "\n\n{}<%s - Club Name (eg. Everton>{} manager <%s - manager name> confirmed that <%s - Player Name> "
                "may be leaving the club soon.",
                own_short.grammar, own_short.grammar, own_short.text, w.manager.text, surname);
  }
  body.add(text);
}

int transfer_rumour_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT& out) {
  RUMOUR_WORDS w;
  if (!read_rumour(item, reader, full != 0, w)) return 0;
  if (!full) return rumour_headline(w, cell(item, 0), out);
  // The nation's adjective in the form of the noun it qualifies: the media (28) or a radio station (24).
  if (w.media_nation)
    nation_adjective(w.media_nation, w.adjective.text, sizeof w.adjective.text,
                     w.kind == KIND_NEWSPAPERS ? 28 : 24);
  TEXT_NAME names[MOST_CLUBS];
  for (int i = 0; i < w.count; ++i) names[i] = club_text_name(w.clubs[i], true);
  const TEXT_NAME own = club_text_name(w.club, true);
  SENTENCES body;
  rumour_main(w, own, names[0], body);
  rumour_rivals(w, names, body);
  if (w.club) rumour_response(item, reader, w, club_text_name(w.club, false), body);
  out.set_text(body.text);
  news_event::link_person(out, w.player, LINK_PROFILE);
  news_event::link_person(out, w.surname, LINK_PROFILE);
  news_event::link_person(out, w.manager, LINK_PROFILE);
  if (w.club) comp_text_add_links(&out, {&own});
  link_nation(out, w.media_nation);
  for (int i = 0; i < w.count; ++i) comp_text_add_links(&out, {&names[i]});
  return 1;
}

// ---- 3019: caught on camera ----

int match_incident_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB* club = records.club(4);
  MATCH_WORDS match;
  if (!records.valid() || !match.read(item, 6, records) || !records.valid()) return 0;
  const int variant = cell(item, 5);
  const PERSON_TEXT player = person_text(item, 0, FULL_STYLE), surname = person_text(item, 0, HEADLINE_STYLE);
  const int g = PLAIN_GRAMMAR;
  char text[TEXT_SIZE];
  if (!full) {
    const int64_t n = (static_cast<int64_t>(variant) + 1) * cell(item, 0) % 7;
    lang_format(text, n <= 3 ? "<%s - Staff Name>{} banned for gesture" : "<%s - Staff Name>{} caught on camera", g,
                surname.text);
    out.set_text(text);
    news_event::link_person(out, surname, LINK_PROFILE_PAGE_3);
    return 1;
  }
  const TEXT_NAME own = club_text_name(club, false), own_long = club_text_name(club, true);
  const TEXT_NAME opponent = club_text_name(match.opponent, true), opponent_short = club_text_name(match.opponent, false);
  const TEXT_NAME comp = comp_text_name(match.comp, false);
  const char* score = match.score;
  if (variant == 1) {
    const char* words =
        match.outcome > 0
            ? "During {}<%s - Club Name eg Liverpool>{s} <%s - score eg 2-1> {}<%s - comp name eg Premiership>{} win "
              "against {}<%s - Club Name (eg. Everton)>{}, <%s - Staff Name> incited fury amongst opposition fans by "
              "making a rude gesture to them.\n\n<%s - Player name> will now be banned for one game for bringing the "
              "game into disrepute."
        : match.outcome == 0
            ? "During {}<%s - Club Name eg Liverpool>{s} <%s - score eg 2-1> {}<%s - comp name eg Premiership>{} "
              "draw with {}<%s - Club Name (eg. Everton)>{}, <%s - Staff Name> incited fury amongst opposition fans by "
              "making a rude gesture to them.\n\n<%s - Player name> will now be banned for one game for bringing the "
              "game into disrepute."
            : "During {}<%s - Club Name eg Liverpool>{s} <%s - score eg 2-1> {}<%s - comp name eg Premiership>{} "
              "defeat against {}<%s - Club Name (eg. Everton)>{}, <%s - Staff Name> incited fury amongst opposition "
              "fans by making a rude gesture to them.\n\n<%s - Player name> will now be banned for one game for "
              "bringing the game into disrepute.";
    lang_format(text, words, own.grammar, own.grammar, comp.grammar, comp.grammar, opponent.grammar,
                opponent.grammar, own.text, score, comp.text, opponent.text, player.text, surname.text);
  } else if (match.outcome == 0) {
    lang_format(text,
                "{}<%s - Club Name eg Liverpool>{s} <%s - Staff Name>{} has been captured on camera making obscene "
                "gestures to {}<%s - Club Name (eg. Everton)>{} fans during the <%s - score eg 2-2> draw in the {}<%s - "
                "comp name eg Premiership>{}.\n\nThe Football Association have banned him for 1 match for bringing "
                "the game into disrepute.",
                own.grammar, own.grammar, g, opponent.grammar, opponent.grammar, comp.grammar, comp.grammar, own.text,
                player.text, opponent.text, score, comp.text);
  } else {
    const char* words =
        match.outcome > 0
            ? "{}<%s - Staff Name>{} has been captured on camera making obscene gestures to {}<%s - Club Name (eg. "
              "Everton)>{} fans during {}<%s - Club Name eg Liverpool>{s} {}<%s - score eg 2-0> win in the {}<%s - "
              "comp name eg Premiership>{}.\n\nThe Football Association have banned him for 1 match for bringing the "
              "game into disrepute."
            : "{}<%s - Staff Name>{} has been captured on camera making obscene gestures to {}<%s - Club Name (eg. "
              "Everton)>{} fans during {}<%s - Club Name eg Liverpool>{s} {}<%s - score eg 2-0> defeat in the {}<%s - "
              "comp name eg Premiership>{}.\n\nThe Football Association have banned him for 1 match for bringing the "
              "game into disrepute.";
    lang_format(text, words, g, g, opponent.grammar, opponent.grammar, own.grammar, own.grammar, g, comp.grammar,
                comp.grammar, player.text, opponent.text, own.text, score, comp.text);
  }
  SENTENCES body;
  body.add(text);
  const int shoot_out = cell(item, 17);
  if (match.outcome == 0 && (shoot_out == 1 || shoot_out == 2)) {
    NAMES names;
    names.set(CLUB_NAME, own.text, own.grammar);
    shoot_out_sentence(text, sizeof text, shoot_out, names);
    body.add(text);
  }
  out.set_text(body.text);
  comp_text_add_links(&out, {&own_long, &own, &opponent, &opponent_short, &comp});
  match.link_score(out);
  news_event::link_person(out, player, LINK_PROFILE);
  news_event::link_person(out, surname, LINK_PROFILE);
  return 1;
}

}  // namespace

void media_register_report_texts() {
  news_set_text_builder(EXPOSE, finance_expose_text);
  news_set_text_builder(RUMOUR, transfer_rumour_text);
  news_set_text_builder(INCIDENT, match_incident_text);
}
