// The words of the reactions at a club: a manager on referees and bans and the association's answer
// (6030), a player sent off again (3046), a player who wants games or answers his manager (3048),
// fans and players welcoming a signing (3045), a trophy (46) and the sale of a star (3044).
#include <cstring>
#include <initializer_list>

#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/position_flags.h"
#include "code/database/positions.h"
#include "code/media/reaction_texts.h"
#include "code/media/reaction_words.h"
#include "code/media/story_texts.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "framework/utils_text.h"

using namespace media_words;
using news_event::LINK_PROFILE;
using news_event::link_person;
using news_event::PERSON_TEXT;
using news_words::ITEM_RECORDS;

namespace {

constexpr int32_t MANAGER_COMMENTS = 6030;
constexpr int32_t TEMPER = 3046;
constexpr int32_t WANTS_GAMES = 3048;
constexpr int32_t SIGNING = 3045;
constexpr int32_t TROPHY = 46;
constexpr int32_t SALE = 3044;
constexpr int G = PLAIN_GRAMMAR;

// The body: the story, and the reply after a blank line when there is one; then the links.
int body(COMP_TEXT& out, const char* story, const char* reply, std::initializer_list<const TEXT_NAME*> names,
         std::initializer_list<const PERSON_TEXT*> people) {
  SENTENCES text;
  text.add(story);
  if (reply && reply[0]) {
    text.add("\n\n");
    text.add(reply);
  }
  out.set_text(text.text);
  comp_text_add_links(&out, names);
  for (const PERSON_TEXT* p : people) link_person(out, *p, LINK_PROFILE);
  return 1;
}

// The press officer's refusal that the replies to a temper and a wish for games share.
void no_comment(char* text, const TEXT_NAME& club, const char* manager) {
  lang_format(text, TEXT_SIZE,
              "The {}<%s - Club Name (eg. Leeds)>{} press officer indicated that manager <%s - Manager Name> was not "
              "prepared to comment on this matter.",
              club.grammar, club.grammar, club.text, manager);
}

// ---- 6030: the manager on referees and bans ----

int manager_comments_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB* c = records.club(0);
  const int situation = cell(item, 5);
  if (situation < 0 || situation > 5) records.mark_bad();
  if (!records.valid()) return 0;
  const PERSON manager(item, 1), player(item, 6);
  const TEXT_NAME club = club_text_name(c, true), club_short = club_text_name(c, false);
  char text[TEXT_SIZE];
  if (!full) {
    const char* m = manager.short_name.text;
    switch (situation) {
      case 0: lang_format(text, "<%s - Manager Name> defends <%s - Player Name>", m, player.short_name.text); break;
      case 1: lang_format(text, "<%s - Manager Name> clutches at straws", m); break;
      case 2: lang_format(text, "<%s - Manager Name> criticises poor refereeing standards", m); break;
      case 3: lang_format(text, "<%s - Manager Name> attacks referee conspiracy", m); break;
      case 4: lang_format(text, "FA rumoured to be losing patience with <%s - Manager Name>", m); break;
      default:
        lang_format(text, "FA fine {}<%s - Club Name (eg. Everton)>{} over <%s - Manager Name>{s} outburst",
                    club_short.grammar, club_short.grammar, G, club_short.text, m);
    }
    return set_linked(out, text, {&manager.short_name, &player.short_name}, {&club_short});
  }
  const char* m = manager.full.text;
  const char* m_short = manager.short_name.text;
  const char* p = player.full.text;
  char touchline[TEXT_SIZE] = "";
  switch (situation) {
    case 0:
      lang_format(text,
                  "{}<%s - Club Name (eg. Arsenal)>{} manager <%s - Manager Name> stood by <%s - Player Name> "
                  "today.\n\n<%s - Manager Name short> believes the ban was unjustly given to the player and should be "
                  "repealed at the forthcoming disciplinary hearing.",
                  club.grammar, club.grammar, club.text, m, p, m_short);
      break;
    case 1: {
      // The ban's length in matches is kept in a byte: 255 is a ban in days (-1).
      const int matches = static_cast<int8_t>(cell(item, 10));
      if (matches < 0) {
        const int days = cell(item, 11);
        lang_format(text,
                    "{}<%s - Club Name (eg. Arsenal)>{} manager <%s - Manager Name> went cap in hand to the FA "
                    "yesterday to request the removal of <%s - Player Name>{s} <%d - Number of Days> day ban.\n\n<%s - "
                    "Manager Name short> said that the club's poor league position is unlikely to improve if they lose "
                    "the player for <%d - number of days (eg. 20)> days.",
                    club.grammar, club.grammar, G, club.text, m, p, days, m_short, days);
      } else {
        lang_format(text,
                    "{}<%s - Club Name (eg. Arsenal)>{} manager <%s - Manager Name> went cap in hand to the FA "
                    "yesterday to request the removal of <%s - Player Name>{s} <%d - Number of Games>{} match "
                    "ban.\n\n<%s - Manager Name short> said that {}<%s - Club Name Short (eg. QPR)>{} are performing "
                    "poorly at the moment and losing the player for <%d - number of games>{} games will not help the "
                    "situation.",
                    club.grammar, club.grammar, G, matches, club_short.grammar, club_short.grammar, matches, club.text,
                    m, p, matches, m_short, club_short.text, matches);
      }
      break;
    }
    case 2:
      lang_format(text,
                  "Outspoken {}<%s - Club Name (eg. Queens Park Rangers)>{} manager <%s - Manager Name> was once again "
                  "demanding justice for his players from the Football Association.\n\n<%s - Manager Short Name> has "
                  "repeatedly attacked the poor standard of refereeing in the league and repeatedly petitioned the FA "
                  "to repeal bans upon members of the {}<%s - Club Name Short (eg. QPR)>{} team.",
                  club.grammar, club.grammar, club_short.grammar, club_short.grammar, club.text, m, m_short,
                  club_short.text);
      break;
    case 3:
      lang_format(text,
                  "{}<%s - Club Name (eg. Arsenal)>{} manager <%s - Manager Name> has spoken out against another ban, "
                  "given to <%s - Player Name>.\n\n<%s - Manager Name short> alleges that there is a refereeing "
                  "conspiracy against his side.",
                  club.grammar, club.grammar, club.text, m, p, m_short);
      break;
    case 4:
      lang_format(text,
                  "Sources at the FA have said that they are losing patience with {}<%s - Club Name (eg. Arsenal)>{} "
                  "manager <%s - Manager Name>.\n\n<%s - Manager Name short> continues to blame his team's "
                  "performances on the standard of refereeing and may be fined for bringing the game into "
                  "'disrepute' with his constant complaints.",
                  club.grammar, club.grammar, club.text, m, m_short);
      break;
    default: {
      // The association's fine is 25,000 in the base currency; the finances book it.
      const MONEY_TEXT fine(25000);
      lang_format(text,
                  "The Football Association have fined {}<%s - Club Name (eg. Queens Park Rangers)>{} <%s - Fine "
                  "Amount (eg. \xa3" "25,000)> because of manager <%s - Manager Name>{s} comments to the media about "
                  "the standard of refereeing in recent matches.",  // £
                  club.grammar, club.grammar, G, club.text, fine.text, m);
      const int matches = cell(item, 13);
      lang_format(touchline,
                  "<%s - Manager Name short> will also be forced to serve a <%d - Number of matches (eg. 4)>{} match "
                  "touchline ban.",
                  matches, m_short, matches);
    }
  }
  return body(out, text, touchline, {&club_short, &club}, {&player.full, &manager.full});
}

// ---- 3046: a player's temper ----

int player_temper_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT& out) {
  const PERSON player(item, 0);
  char text[TEXT_SIZE];
  const int variant = cell(item, 8);
  if (!full) {
    lang_format(text,
                variant == 0 ? "<%s - Staff Short Name> should be put on a leash" : "<%s - Staff Short Name> lashes out",
                player.short_name.text);
    return set_linked(out, text, {&player.short_name});
  }
  ITEM_RECORDS records(item);
  CLUB* c = records.club(9);
  CLUB* o = records.club(10);
  MATCH_WORDS match;
  if (!records.valid() || !match.read(item, 21, records) || !records.valid()) return 0;
  const PERSON opponent_player(item, 4), manager(item, 12), opponent_manager(item, 16);
  const TEXT_NAME club = club_text_name(c, true), club_short = club_text_name(c, false);
  const TEXT_NAME opponent = club_text_name(o, true), opponent_short = club_text_name(o, false);
  char score[40];
  const int high = match.ref.goals_for > match.ref.goals_against ? match.ref.goals_for : match.ref.goals_against;
  const int low = match.ref.goals_for > match.ref.goals_against ? match.ref.goals_against : match.ref.goals_for;
  lang_format(score, "<%d - goals 1(e.g.2)>-<%d - goals 2(e.g.1)>", high, low);
  const int sent_off = cell(item, 11);
  if (variant == 0) {
    const char* words =
        match.outcome > 0
            ? "<%s - Staff Short Name> was sent off for the <%s - Number of red cards (eg. 5)> time this season during "
              "{}<%s - Club Name (eg. Brighton)>{s} <%s Score line (eg. 3-1)> win over {}<%s - Opposition Club (eg. "
              "Manchester United)>{}.\n\nHis rash challenge was described as appalling by manager <%s - Opposition "
              "Manager> who said it was about time that <%s - Club Manager> attempted to control his unruly players."
        : match.outcome == 0
            ? "<%s - Staff Short Name> was sent off for the <%s - Number of red cards (eg. 5)> time this season during "
              "{}<%s - Club Name (eg. Brighton)>{s} <%s Score line (eg. 3-1)> draw with {}<%s - Opposition Club (eg. "
              "Manchester United)>{}.\n\nHis rash challenge was described as appalling by manager <%s - Opposition "
              "Manager> who said it was about time that <%s - Club Manager> attempted to control his unruly players."
            : "<%s - Staff Short Name> was sent off for the <%s - Number of red cards (eg. 5)> time this season during "
              "{}<%s - Club Name (eg. Brighton)>{s} <%s Score line (eg. 3-1)> defeat against {}<%s - Opposition Club "
              "(eg. Manchester United)>{}.\n\nHis rash challenge was described as appalling by manager <%s - "
              "Opposition Manager> who said it was about time that <%s - Club Manager> attempted to control his "
              "unruly players.";
    const char* ordinal = utils_ordinal_text(static_cast<uint32_t>(sent_off), 255);
    lang_format(text, words, club.grammar, club.grammar, opponent.grammar, opponent.grammar, player.full.text, ordinal,
                club.text, score, opponent.text, opponent_manager.short_name.text, manager.short_name.text);
  } else {
    const char* words =
        match.outcome > 0
            ? "<%s - Staff Name>{s} temper once again got the better of him during {}<%s - Club Name (eg. "
              "Brighton)>{s} <%s Score line (eg. 3-1)> victory over {}<%s - Opposition Club (eg. Manchester "
              "United)>{}.\n\n<%s - Staff Short Name> has now been sent off <%d - Number of sending offs (eg. 4)> "
              "times this season and is starting to gain a reputation as a 'bad boy'."
        : match.outcome == 0
            ? "<%s - Staff Name>{s} temper once again got the better of him during {}<%s - Club Name (eg. "
              "Brighton)>{s} <%s Score line (eg. 3-1)> draw with {}<%s - Opposition Club (eg. Manchester "
              "United)>{}.\n\n<%s - Staff Short Name> has now been sent off <%d - Number of sending offs (eg. 4)> "
              "times this season and is starting to gain a reputation as a 'bad boy'."
            : "<%s - Staff Name>{s} temper once again got the better of him during {}<%s - Club Name (eg. "
              "Brighton)>{s} <%s Score line (eg. 3-1)> defeat against {}<%s - Opposition Club (eg. Manchester "
              "United)>{}.\n\n<%s - Staff Short Name> has now been sent off <%d - Number of sending offs (eg. 4)> "
              "times this season and is starting to gain a reputation as a 'bad boy'.";
    lang_format(text, words, G, club.grammar, club.grammar, opponent.grammar, opponent.grammar, player.full.text,
                club.text, score, opponent.text, player.short_name.text, sent_off);
  }
  char reply[TEXT_SIZE] = "";
  const int code = cell(item, 20);
  const char* p = player.full.text;
  const char* m = manager.short_name.text;
  const bool own = reader_is(item, 12, reader);
  if (code == 1 && own) {
    lang_format(reply, "You have indicated that <%s - Player Name>{s} aggression is an essential part of his game.", G, p);
  } else if (code == 1) {
    lang_format(reply,
                "<%s - Manager Name>{} indicated that controlled aggression has always been an essential part of <%s - "
                "Player Name>{s} game.",
                G, G, m, p);
  } else if (code == 2 && own) {
    lang_format(reply, "You have indicated that you will be speaking to <%s - Player Name>{} about his behaviour.", G, p);
  } else if (code == 2) {
    lang_format(reply,
                "<%s - Manager Name>{} indicated that he will be speaking to <%s - Player Name>{} about his behaviour in "
                "the near future.",
                G, G, m, p);
  } else if (code == 3 && own) {
    lang_format(reply, "You have chosen to ignore this story");
  } else if (code == 3) {
    no_comment(reply, club_short, m);
  }
  return body(out, text, reply, {&opponent_short, &opponent, &club_short, &club},
              {&player.full, &player.short_name, &manager.short_name, &opponent_player.full,
               &opponent_manager.short_name});
}

// ---- 3048: a player wants games, or answers his manager ----

struct OUTLET {
  char text[TEXT_SIZE] = "";
  uint8_t grammar = 0;
};

OUTLET outlet_of(const CLUB* club, const NEWS_ITEM& item, int k, const STAFF* reader) {
  OUTLET o;
  media_outlet_phrase(club, cell(item, k), cell(item, k + 1), reader, o.text, sizeof o.text, &o.grammar);
  return o;
}

TEXT_NAME position_of(const NEWS_ITEM& item, int k) {
  TEXT_NAME position;
  position.grammar = static_cast<int8_t>(
      player_position_description(static_cast<POSITION_FLAGS>(cell(item, k)), position.text, sizeof position.text));
  return position;
}

// The story of kind 0: the player wants first-team football.
void wants_games_story(const NEWS_ITEM& item, const STAFF* reader, const CLUB* c, const PERSON& player,
                       const PERSON& manager, char* text) {
  const TEXT_NAME club_short = club_text_name(const_cast<CLUB*>(c), false);
  const TEXT_NAME stadium = news_words::stadium_text_name(c->stadium);
  const OUTLET outlet = outlet_of(c, item, 11, reader);
  const int og = outlet.grammar;
  const POSITION_FLAGS code = static_cast<POSITION_FLAGS>(cell(item, 9));
  const int variant = cell(item, 10);
  const char* p = player.full.text;
  if (code & POSITION_GOALKEEPER) {
    lang_format(text, TEXT_SIZE,
                "{An}<%s - Media String (eg. Local Newspaper)>{} indicated that <%s - Player Name> has confessed that "
                "it is hard to remain focused when there is such intense competition for the first team goalkeeper's "
                "jersey at {}<%s - Club Name (eg. Ipswich)>{}.",
                og, og, club_short.grammar, club_short.grammar, outlet.text, p, club_short.text);
  } else if (code & POSITION_DEFENDER) {
    lang_format(text, TEXT_SIZE,
                "<%s - Player Name> is showing signs of unease at the furiously competitive atmosphere at {}<%s - "
                "Stadium Name (eg. Portman Road)>{}.\n\n{An}<%s - Media String (eg. Local Newspaper)>{} said that the "
                "defender must consider moving clubs in order to get into the first team on a regular basis.",
                stadium.grammar, stadium.grammar, og, og, p, stadium.text, outlet.text);
  } else if (variant == 0) {
    lang_format(text, TEXT_SIZE,
                "<%s - Player Name>{s} future does not seem secure after he expressed dismay at the wealth of talent "
                "in the {}<%s - Club Name (eg. Ipswich)>{} squad.\n\n{An}<%s - Media String (eg. Local Newspaper)>{} "
                "suggested that he would reconsider his options if he does not get his chance soon.",
                G, club_short.grammar, club_short.grammar, og, og, p, club_short.text, outlet.text);
  } else {
    const TEXT_NAME position = position_of(item, 14);
    const char* words =
        variant == 1
            ? "In {an}<%s - Media String (eg. Local Newspaper)>{} interview {}<%s - Club Name (eg. Ipswich)>{s} "
              "{}<%s - position name (eg. midfielder)>{} <%s - Player Name> has said he believes he should be "
              "considered as more than just a bit player at {}<%s - Stadium Name (eg. Portman Road)>{}.\n\nHe has "
              "told <%s - Manager Name> that he may look for a new club."
            : "In {an}<%s - Media String (eg. Local Newspaper)>{} interview {}<%s - Club Name (eg. Ipswich)>{s} "
              "{}<%s - position name (eg. midfielder)>{} <%s - Player Name> has said he is getting restless being "
              "used as a squad player at {}<%s - Stadium Name (eg. Portman Road)>{}.\n\nHe believes that <%s - "
              "Manager Name> has a wealth of talent to choose from and will let him go.";
    lang_format(text, TEXT_SIZE, words, og, og, club_short.grammar, club_short.grammar, position.grammar,
                position.grammar, stadium.grammar, stadium.grammar, outlet.text, club_short.text, position.text, p,
                stadium.text, manager.short_name.text);
  }
}

void wants_games_reply(const NEWS_ITEM& item, const STAFF* reader, const TEXT_NAME& club_short,
                       const PERSON& player, const PERSON& manager, char* reply) {
  const int code = cell(item, 18);
  const bool listed = cell(item, 21) != 0;
  const bool own = reader_is(item, 4, reader);
  const char* p = player.full.text;
  const char* m = manager.short_name.text;
  if (code == 1 && own) {
    lang_format(reply, TEXT_SIZE, "You have indicated that <%s - Player Name>{} is very much part of your plans.", G, p);
  } else if (code == 1) {
    lang_format(reply, TEXT_SIZE,
                "<%s - Manager Name>{} indicated that <%s - Player Name>{} is still very much part of the team.", G, G,
                m, p);
  } else if (code == 2 && own) {
    lang_format(reply, TEXT_SIZE,
                listed ? "You have indicated that <%s - Player Name> is surplus to requirements."
                       : "You have indicated that <%s - Player Name> will have to learn to handle this pressure if he is "
                         "to succeed at this level.",
                p);
  } else if (code == 2) {
    lang_format(reply, TEXT_SIZE,
                listed ? "<%s - Manager Name>{} indicated that <%s - Player Name>{} is surplus to requirements."
                       : "<%s - Manager Name>{} indicated that <%s - Player Name>{} will have to learn to handle this "
                         "pressure if he is to succeed at this level.",
                G, G, m, p);
  } else if (code == 3 && own) {
    lang_format(reply, TEXT_SIZE, "You have chosen to ignore this story");
  } else if (code == 3) {
    no_comment(reply, club_short, m);
  }
}

int player_wants_games_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB* c = records.club(8);
  const int kind = cell(item, 15);
  if (kind < 0 || kind > 2) records.mark_bad();
  if (!records.valid()) return 0;
  const PERSON player(item, 0), manager(item, 4);
  char text[TEXT_SIZE];
  const char* p = player.full.text;
  if (!full) {
    const char* s = player.short_name.text;
    if (kind == 0) {
      lang_format(text,
                  cell(item, 10) == 0 ? "<%s - Staff Short Name> wants first team football"
                                      : "<%s - Staff Short Name> desperate to play",
                  s);
    } else {
      lang_format(text, kind == 1 ? "<%s - Player Name> thanks his manager" : "<%s - Player Name> unconvinced by his manager", s);
    }
    return set_linked(out, text, {&player.short_name});
  }
  const TEXT_NAME club = club_text_name(c, true), club_short = club_text_name(c, false);
  char reply[TEXT_SIZE] = "";
  const int status = cell(item, 19);
  const int age = cell(item, 17);
  if (kind == 0) {
    wants_games_story(item, reader, c, player, manager, text);
    wants_games_reply(item, reader, club_short, player, manager, reply);
  } else if (kind == 1 && (status == 1 || status == 2 || (age >= 21 && age < 35))) {
    lang_format(text,
                "<%s - Player Name> has thanked you for your reassurance that he is still very much part of the {}<%s - "
                "Club Name (eg. Ipswich Town)>{} first team.",
                club.grammar, club.grammar, p, club.text);
  } else if (kind == 1 && age < 21) {
    lang_format(text,
                "<%s - Player Name> has thanked you for your reassurance that he is still very much part of your future "
                "plans for the club.",
                p);
  } else if (kind == 1) {
    lang_format(text, "<%s - Player Name> is very pleased that you indicated publicly he still has something to offer the club.", p);
  } else if (cell(item, 20) != 0 && status >= 1 && status <= 3) {
    lang_format(text,
                "<%s - Player Name> angrily dismissed your empty promises.\n\nHe stated that he is seriously considering "
                "a move away from {}<%s - Club Name (eg. Ipswich Town)>{}.",
                club.grammar, club.grammar, p, club.text);
  } else if (cell(item, 16) < 26) {
    lang_format(text,
                "<%s - Player Name> has indicated that he is unconvinced by your empty promises.\n\nHe still believes "
                "that his future at {}<%s - Club Name (eg. Ipswich Town)>{} is in doubt.",
                club.grammar, club.grammar, p, club.text);
  } else {
    lang_format(text, "<%s - Player Name> thanked your for your reassurance, but seemed unconvinced by your sincerity.", p);
  }
  return body(out, text, reply, {&club_short, &club}, {&player.full, &player.short_name, &manager.short_name});
}

// ---- 3045: the reaction to a signing ----

int signing_reaction_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB* c = records.club(4);
  const int kind = cell(item, 9);
  if (kind != 1 && kind != 2) records.mark_bad();
  if (!records.valid()) return 0;
  const PERSON player(item, 0);
  const PERSON spokesman(item, 11);
  const int b = kind == 2 ? 15 : 11;
  const PERSON manager(item, b + 1);
  const bool spoken = kind == 2 && cell(item, 11) != -1;
  char text[TEXT_SIZE];
  if (!full) {
    if (kind == 1) {
      lang_format(text, "Fans celebrate signing of <%s - Staff Short Name>{}", G, player.short_name.text);
      return set_linked(out, text, {&player.short_name});
    }
    if (spoken) {
      lang_format(text, "<%s - Spokesman Short Name> celebrates signing of <%s - Staff Short Name>{}", G,
                  spokesman.short_name.text, player.short_name.text);
      return set_linked(out, text, {&spokesman.short_name, &player.short_name});
    }
    lang_format(text, "Players celebrate signing of <%s - Staff Short Name>{}", G, player.short_name.text);
    return set_linked(out, text, {&player.short_name});
  }
  const TEXT_NAME club = club_text_name(c, true), club_short = club_text_name(c, false);
  const TEXT_NAME stadium = news_words::stadium_text_name(c->stadium);
  const bool big = cell(item, b) != 0;
  const int variant = cell(item, 5);
  const char* p = player.full.text;
  const char* s = spokesman.full.text;
  if (kind == 1 && big) {
    lang_format(text,
                "Fans of {}<%s - Club Name (eg. Ipswich Town)>{} gathered outside of the club's ground as boss <%s - "
                "Manager Name>{} confirmed the transfer of <%s - Player Name>{}.\n\nA spokesman for the supporters said "
                "that big-name signings are what the club needs to keep its place amongst the elite.",
                club.grammar, club.grammar, G, G, club.text, manager.short_name.text, p);
  } else if (kind == 1 && variant == 1) {
    const TEXT_NAME position = position_of(item, 8);
    lang_format(text,
                "As {}<%s - Club Name (eg. Ipswich Town)>{} boss <%s - Manager Name>{} completed the transfer of {}<%s - "
                "position name (eg. midfielder)>{} <%s - Player Name>{}, delighted {}<%s - Short Club Name (eg. "
                "Ipswich)>{} fans gathered outside the ground to rejoice.",
                club.grammar, club.grammar, G, position.grammar, position.grammar, G, club_short.grammar,
                club_short.grammar, club.text, manager.short_name.text, position.text, p, club_short.text);
  } else if (kind == 1) {
    const OUTLET outlet = outlet_of(c, item, 6, reader);
    lang_format(text,
                "The signing of <%s - Player Name>{} has been greeted with jubilation by fans of the club.\n\n{An}<%s - "
                "Media String (eg. Local Newspaper)>{} described the transfer as a statement of intent by <%s - Manager "
                "Name>{}.",
                G, outlet.grammar, outlet.grammar, G, p, outlet.text, manager.short_name.text);
  } else if (big && variant == 1) {
    lang_format(text,
                "<%s - Player Spokesman>{} has said everyone at {}<%s - Stadium Name (eg. Portman Road)>{} is thrilled "
                "that <%s - Player Name>{} is joining {}<%s - Club Name (eg. Ipswich Town)>{}.",
                G, stadium.grammar, stadium.grammar, G, club.grammar, club.grammar, s, stadium.text, p, club.text);
  } else if (big) {
    lang_format(text,
                "<%s - Player Spokesman>{} has said everyone at {}<%s - Stadium Name (eg. Portman Road)>{} is pleased "
                "that <%s - Player Name>{} is joining {}<%s - Club Name (eg. Ipswich Town)>{}.\n\nThis signing "
                "reinforces {}<%s - Short Club Name (eg. Ipswich)>{s} position as one of the leading clubs in the "
                "country.",
                G, stadium.grammar, stadium.grammar, G, club.grammar, club.grammar, club_short.grammar,
                club_short.grammar, s, stadium.text, p, club.text, club_short.text);
  } else if (variant == 1) {
    lang_format(text,
                "{}<%s - Club Name (eg. Ipswich Town)>{s} players are said to be relishing the sort of competition for "
                "places that the arrival of <%s - Player Name>{} will spark at {}<%s - Stadium Name (eg. Portman "
                "Road)>{}.\n\n<%s - Player Spokesman>{} said that the signing moves {}<%s - Short Club Name (eg. "
                "Ipswich)>{} up to a new level.",
                club.grammar, club.grammar, G, stadium.grammar, stadium.grammar, G, club_short.grammar,
                club_short.grammar, club.text, p, stadium.text, s, club_short.text);
  } else {
    lang_format(text,
                "{}<%s - Club Name (eg. Ipswich Town)>{s} acquisition of <%s - Player Name>{} has prompted <%s - Player "
                "Spokesman>{} to herald this signing as the dawning of a new, exciting era for the club.",
                club.grammar, club.grammar, G, G, club.text, p, s);
  }
  if (kind == 2) return body(out, text, "", {&club_short, &club}, {&spokesman.full, &player.full, &player.short_name});
  return body(out, text, "", {&club_short, &club}, {&player.full, &player.short_name});
}

// ---- 46: the reaction to a trophy ----

// The board's and the supporters' second paragraph; empty when no rule holds.
struct TROPHY_VALUES {
  int confidence, reputation, comp_reputation, days;
  bool league;
};

const char* supporters_paragraph(const TROPHY_VALUES& v) {
  const int c = v.confidence, r = v.reputation, p = v.comp_reputation;
  if (p > 10 && r < 6750 && c > 8000)
    return "A supporters' spokesperson has stated that <%s - Manager Short Name> is the best manager they have ever had.";
  if (r < 7250 && c < 6750)
    return "The fans have universally stated their respect for <%s - Manager Short Name>{} and hope he can lead them "
           "to further success in the future.";
  if (p > 10 && r >= 5251 && r <= 7249)
    return "A supporters' spokesperson has stated that <%s - Manager Short Name>{} is building a world class team.";
  return nullptr;
}

const char* board_paragraph(const TROPHY_VALUES& v) {
  const int c = v.confidence, r = v.reputation, p = v.comp_reputation;
  const char* first_season =
      "By achieving this success during his first season at the club, <%s - Manager Name> has proved that he is one "
      "of the best managers at his level.";
  const char* far_beyond =
      "They stated that <%s - Manager Short Name> has helped the team perform far beyond the level they expected.";
  const char* continue_success = "They expect him to continue this success next season.";
  const bool remarkable = r - 1500 < p * 500;
  if (v.league) {
    if (v.days < 365) return first_season;
    if (remarkable)
      return "The board said that this achievement is a remarkable feat for {}<%s - Club Name Short (eg. Ipswich)>{}. "
             "Credit must go to <%s - Manager Name> for making this all possible.";
    if (r < 7250 && c > 7250) return far_beyond;
    if (r > 7250 && c < 6750) return continue_success;
    return nullptr;
  }
  if (c < 4750)
    return "In a private meeting with you they have indicated that this may ensure you hang onto your job for another "
           "season";
  if (v.days < 365) return first_season;
  if (remarkable)
    return "They said that this achievement is a remarkable feat for {}<%s - Club Name Short (eg. Ipswich)>{}. Credit "
           "must go to <%s - Manager Name> for making this all possible.";
  if (r < 5250 && c > 7250) return "They stated that <%s - Manager Short Name> achieved the almost impossible by claiming this trophy.";
  if (r < 7250 && c > 7250) return far_beyond;
  if (p > 10 && r > 7250 && c < 6750) return continue_success;
  if (r < 7250 && c < 6750)
    return "They have stated that they expect <%s - Manager Short Name> to lead them to bigger and better things in "
           "the future.";
  return nullptr;
}

// Formats a second paragraph: the manager's short name, the club's short name before it where the
// paragraph names the club, a {} after the manager's name takes the plain value.
void paragraph(char* text, const char* words, const TEXT_NAME& club_short, const char* manager) {
  if (!words) {
    text[0] = 0;
    return;
  }
  if (std::strstr(words, "<%s - Club Name Short")) {
    lang_format(text, TEXT_SIZE, words, club_short.grammar, club_short.grammar, club_short.text, manager);
  } else if (std::strstr(words, "<%s - Manager Short Name>{}")) {
    lang_format(text, TEXT_SIZE, words, G, manager);
  } else {
    lang_format(text, TEXT_SIZE, words, manager);
  }
}

int trophy_reaction_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB* c = records.club(4);
  CLUB_COMP* k = records.comp(5);
  const int kind = cell(item, 9);
  if (kind != 1 && kind != 3) records.mark_bad();
  if (!records.valid()) return 0;
  const PERSON manager(item, 0);
  const TEXT_NAME comp = comp_text_name(k, false), comp_long = comp_text_name(k, true);
  const TROPHY_VALUES v{cell(item, 10), cell(item, 13), k->reputation, cell(item, 12), cell(item, 11) != 0};
  char text[TEXT_SIZE];
  if (!full) {
    const char* words = kind == 1 ? "Fans celebrate winning the {}<%s - Competition Name (eg. FA Cup)>{}"
                        : v.confidence >= 5250 ? "Board delighted by {}<%s - Competition Name (eg. FA Cup)>{} success"
                                               : "Board pleased by {}<%s - Competition Name (eg. FA Cup)>{} success";
    lang_format(text, words, comp.grammar, comp.grammar, comp.text);
    return set_linked(out, text, {&manager.short_name}, {&comp});
  }
  const TEXT_NAME club = club_text_name(c, true), club_short = club_text_name(c, false);
  const char* words;
  if (kind == 1) {
    words = v.league ? "The {}<%s - Club Name (eg. Ipswich Town)>{} supporters sang <%s - Manager Name>{s} name as their "
                       "team clinched the {}<%s - League Competition Name (eg. Premier League)>{} title."
                     : "The {}<%s - Club Name (eg. Ipswich Town)>{} supporters sang <%s - Manager Name>{s} name as their "
                       "team won the {}<%s - Competition Name (eg. FA Cup)>{}.";
    lang_format(text, words, club.grammar, club.grammar, G, comp.grammar, comp.grammar, club.text, manager.full.text,
                comp.text);
  } else {
    words = v.league ? "The {}<%s - Club Name (eg. Ipswich Town)>{} board have indicated they are pleased that the team "
                       "have been crowned {}<%s - League Competition Name (eg. Premier League)>{} champions."
            : v.confidence >= 4750
                ? "The {}<%s - Club Name (eg. Ipswich Town)>{} board have indicated that they are delighted with the "
                  "{}<%s - Cup Competition Name (eg. FA Cup)>{} win."
                : "The {}<%s - Club Name (eg. Ipswich Town)>{} board are pleased by the club's success in the {}<%s - "
                  "Cup Competition Name (eg. FA Cup)>{}.";
    lang_format(text, words, club.grammar, club.grammar, comp.grammar, comp.grammar, club.text, comp.text);
  }
  char second[TEXT_SIZE];
  paragraph(second, kind == 1 ? supporters_paragraph(v) : board_paragraph(v), club_short, manager.short_name.text);
  return body(out, text, second, {&club_short, &club, &comp_long, &comp}, {&manager.full, &manager.short_name});
}

// ---- 3044: unrest over a sale ----

int sale_reaction_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB* seller = records.club(12);
  CLUB* buyer = records.club(13);
  if (!records.valid()) return 0;
  const PERSON manager(item, 0), teammate(item, 4), sold(item, 8);
  const int variant = cell(item, 14);
  char text[TEXT_SIZE];
  if (!full) {
    if (variant == 0 || variant == 1) {
      lang_format(text, "<%s - Sold Player Name> sale causes unrest", sold.short_name.text);
    } else {
      lang_format(text, "<%s - Player Name> worried by sale of <%s - Sold Player Name>", teammate.short_name.text,
                  sold.short_name.text);
    }
    return set_linked(out, text, {&teammate.short_name, &sold.short_name});
  }
  const TEXT_NAME sell = club_text_name(seller, true), sell_short = club_text_name(seller, false);
  const TEXT_NAME buy = club_text_name(buyer, true), buy_short = club_text_name(buyer, false);
  switch (variant) {
    case 0:
      lang_format(text,
                  "Several {}<%s - Selling Club Name (eg. Manchester United)>{} players have declined to comment on "
                  "their club's transfer of <%s - Sold Player Name> to {}<%s - Buying Club Short Name (eg. "
                  "Ipswich)>{}.\n\nTheir silence is thought to be a sign of their dissent at the sale of one of their "
                  "most valuable players.",
                  sell.grammar, sell.grammar, buy_short.grammar, buy_short.grammar, sell.text, sold.full.text,
                  buy_short.text);
      break;
    case 1:
      lang_format(text,
                  "Manager <%s - Manager Name>{s} decision to let <%s - Player Name> move to {}<%s - Buying Club Name "
                  "(eg. Ipswich Town)>{} has sparked rumours of discontent amongst the remaining {}<%s - Selling Club "
                  "Short Name (eg. Man Utd)>{} players.",
                  G, buy.grammar, buy.grammar, sell_short.grammar, sell_short.grammar, manager.full.text,
                  sold.full.text, buy.text, sell_short.text);
      break;
    case 2:
      lang_format(text,
                  "{}<%s - Buying Club Name (eg. Ipswich Town)>{s} acquisition of {}<%s - Selling Club Short Name (eg. "
                  "Man Utd)>{s} star <%s - Sold Player Name> has prompted former colleague <%s - Player Name> to "
                  "publicly announce his unhappiness at boss <%s - Manager Name>{s} decision to let go of one of his "
                  "best players.",
                  buy.grammar, buy.grammar, sell_short.grammar, sell_short.grammar, G, buy.text, sell_short.text,
                  sold.full.text, teammate.full.text, manager.short_name.text);
      break;
    default:
      lang_format(text,
                  "Worried {}<%s - Selling Club Name (eg. Manchester United)>{} star <%s - Player Name> has told the "
                  "press that he is unhappy that former colleague <%s - Sold Player Name> has been transferred to "
                  "{}<%s - Buying Club Short Name (eg. Ipswich)>{}.",
                  sell.grammar, sell.grammar, buy_short.grammar, buy_short.grammar, sell.text, teammate.full.text,
                  sold.full.text, buy_short.text);
  }
  return body(out, text, "", {&sell_short, &sell, &buy_short, &buy}, {&teammate.full});
}

}  // namespace

void media_register_club_reaction_texts() {
  news_set_text_builder(MANAGER_COMMENTS, manager_comments_text);
  news_set_text_builder(TEMPER, player_temper_text);
  news_set_text_builder(WANTS_GAMES, player_wants_games_text);
  news_set_text_builder(SIGNING, signing_reaction_text);
  news_set_text_builder(TROPHY, trophy_reaction_text);
  news_set_text_builder(SALE, sale_reaction_text);
}
