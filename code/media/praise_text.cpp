// The words of a press story praising a player (news 3037): the headline, and the story chosen by
// its situation, variant, great person, hosts and closing club for the reader, ended by the answer.
#include <cstdio>
#include <cstring>
#include <span>

#include "code/comp/comp_text_names.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/player_profile.h"
#include "code/database/positions.h"
#include "code/database/record_utils.h"
#include "code/media/reply_sentence.h"
#include "code/media/story_texts.h"
#include "code/media/story_words.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "code/news/news_text_parts.h"
#include "code/text/nation_adjectives.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

using namespace media_words;
using news_event::PERSON_TEXT;

namespace {

// ---- The stories ----

constexpr FORMS FUTURE_INTERNATIONAL[] = {
    {"{An}<%s - Media type eg Italian newspaper>{} has tipped {}<%s - Club Name (eg. Everton)>{s} <%s - Player Name> "
     "to become a full international for {}<%s - Nation Name (eg. England)>{} in the near future.",
     "{An}<%s - Media type eg Italian newspaper>{} has tipped {}<%s - Club Name (eg. Everton)>{s} <%s - Player Name> "
     "to become a full international in the near future."},
    {"{}<%s - Club Name (eg. Everton)>{} {}<%s - player type (eg midfielder)>{} <%s - Player Name> has been heralded "
     "by the media as a certainty to gain his first full cap for {}<%s - Nation Name (eg. England)>{} in the near "
     "future.",
     "{}<%s - Club Name (eg. Everton)>{} {}<%s - player type (eg midfielder)>{} <%s - Player Name> has been heralded "
     "by the {}<%s - nationality (eg English)>{} media as a certainty to gain his first full cap for {}<%s - Nation "
     "Name (eg. England)>{} in the near future."},
    {"{}<%s - Club Name (eg. Everton)>{} {}<%s - player type (eg midfielder)>{} <%s - Player Name> is being hotly "
     "tipped for a first full cap for {}<%s - Nation Name (eg. England)>{}."},
    {"One of today's daily newspapers claims that a first full cap for {}<%s - Club Name (eg. Everton)>{s} <%s - "
     "Player Name> is in the offing.",
     "One of {}<%s - nation (eg. England)>{s} daily newspapers claims that a first full cap for {}<%s - Club Name (eg. "
     "Everton)>{s} <%s - Player Name> is in the offing."},
};
// Variant 2 with a great person of the player's nation: by his team and job, or as a former player.
constexpr const char* EXPERTS_BY_TEAM =
    "{}<%s - team name eg Brazil>{} {}<%s job eg manager>{} <%s - great staff name> has joined the experts tipping "
    "{}<%s - Club Name (eg. Everton)>{} {}<%s - player type (eg midfielder)>{} <%s - Player Name> for a first full cap "
    "for {}<%s - Nation Name (eg. England)>{}.";
constexpr const char* EXPERTS_FORMER_PLAYER =
    "Former player <%s - great staff name> has joined the experts tipping {}<%s - Club Name (eg. Everton)>{} {}<%s - "
    "player type (eg midfielder)>{} <%s - Player Name> for a first full cap for {}<%s - Nation Name (eg. England)>{}.";

constexpr FORMS YOUNG_PROSPECT[] = {
    {"{An}<%s - Media type eg Italian newspaper>{} has praised the potential of {}<%s - Club Name (eg. Everton)>{s} "
     "young {}<%s - player type (eg midfielder)>{} <%s - Player Name>{}."},
    {"{upper}<%s - player type (eg midfielder)>{} <%s - Player Name> has been heralded as an exciting prospect for "
     "{}<%s - Club Name (eg. Everton)>{} by the national press.",
     "{upper}<%s - player type (eg midfielder)>{} <%s - Player Name> has been heralded as an exciting prospect for "
     "{}<%s - Club Name (eg. Everton)>{} by the {}<%s - nationality (eg English)>{} press."},
    {"The national press believe an exciting future lies ahead of {}<%s - Club Name (eg. Everton)>{s} young {}<%s - "
     "player type (eg midfielder)>{} <%s - Player Name>{}.",
     "The {}<%s - nationality (eg English)>{} press believe an exciting future lies ahead of {}<%s - Club Name (eg. "
     "Everton)>{s} young {}<%s - player type (eg midfielder)>{} <%s - Player Name>{}."},
    {"{upper}<%s - player type (eg midfielder)>{} <%s - Player Name> has been touted as an excellent prospect for the "
     "future by various journalists recently.\n\nThe talented {}<%s - Club Name (eg. Everton)>{} youngster is said to "
     "have a great future ahead of him.",
     "{upper}<%s - player type (eg midfielder)>{} <%s - Player Name> has been touted as an excellent prospect for the "
     "future by various journalists in {}<%s - nation (eg. England)>{} recently.\n\nThe talented {}<%s - Club Name "
     "(eg. Everton)>{} youngster is said to have a great future ahead of him."},
};

// In form: variants 0 to 3 (variant 0 by profile bit 0x1000000), the striker tests, the media's praise.
constexpr FORMS INSPIRED = {
    "{An}<%s Media type eg English radio station>{} has praised the form of {}<%s - Club Name (eg. Everton>{s} <%s - "
    "Player Name>{}. \n\n<%s - Player Name>{s} inspired performances are said to be attracting the attention of rival "
    "clubs."};
constexpr FORMS IN_FORM[] = {
    {"Various journalists have hailed the recent performances of {}<%s - Club Name (eg. Everton)>{s} {}<%s - player "
     "type (eg midfielder)>{} <%s - Player Name>{}.",
     "Various journalists in {}<%s - nation (eg. England)>{} have hailed the recent performances of {}<%s - Club Name "
     "(eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name>{}."},
    {"An ex-professional writing in a national newspaper believes {}<%s - Club Name (eg. Everton)>{s} <%s - Player "
     "Name> is at the top of his form.",
     "An ex-professional writing in {an}<%s - nationality (eg English)>{} newspaper believes {}<%s - Club Name (eg. "
     "Everton)>{s} <%s - Player Name> is at the top of his form."},
    {"A television pundit was lost for words when asked to describe the recent form of {}<%s - Club Name (eg. "
     "Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name>{}.",
     "A television pundit in {}<%s - nation (eg. England)>{} was lost for words when asked to describe the recent form "
     "of {}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name>{}."},
    {"{An}<%s - Media type eg English radio station>{} has lavished praise on {}<%s - Club Name (eg. Everton)>{s} <%s - "
     "Player Name>. \n\nHe is considered to be playing the best football of his career so far."},
};
struct STRIKER_STORY {
  uint32_t mask;
  FORMS forms;
};
constexpr STRIKER_STORY STRIKER_STORIES[] = {
    {0x2c0040,
     {"{}<%s - Club Name (eg. Everton)>{s} lethal {}<%s - player type (eg midfielder)>{} <%s - Player Name> has been "
      "scoring for fun according to {an}<%s - Media type eg Italian newspaper>{}."}},
    {0x240040,
     {"{An}<%s - Media type eg Italian newspaper>{} has described {}<%s - Club Name (eg. Everton)>{s} <%s - Player "
      "Name> as a goal machine who is frightening defenders throughout the league."}},
    {0xc0040,
     {"A former manager has told a national newspaper that {}<%s - Club Name (eg. Everton)>{} hotshot <%s - Player "
      "Name>{} deserves his place high in the scoring charts.",
      "A former manager has told {an}<%s - nationality (eg English)>{} newspaper that {}<%s - Club Name (eg. "
      "Everton)>{} hotshot <%s - Player Name>{} deserves his place high in the scoring charts."}},
    {0x40040,
     {"{An}<%s - Media type eg Italian newspaper>{} has hailed {}<%s - Club Name (eg. Everton)>{s} <%s - Player Name> "
      "as a goal machine who is setting the league alight."}},
    {0x102040,
     {"The national press have praised the work rate and movement of {}<%s - Club Name (eg. Everton)>{s} {}<%s - "
      "player type (eg midfielder)>{} <%s - Player Name>{}.",
      "The {}<%s - nationality (eg English)>{} press have praised the work rate and movement of {}<%s - Club Name (eg. "
      "Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name>{}."}},
    {0x200840,
     {"A national newspaper has praised the aerial prowess and pace of {}<%s - Club Name (eg. Everton)>{s} {}<%s - "
      "player type (eg midfielder)>{} <%s - Player Name>{}.",
      "{An}<%s - nationality (eg English)>{} newspaper has praised the aerial prowess and pace of {}<%s - Club Name "
      "(eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name>{}."}},
    {0x840,
     {"A television pundit has praised {}<%s - Club Name (eg. Everton)>{s} <%s - Player Name> and says that he is "
      "striking fear into defenders all over {}<%s - nation (eg. England)>{}."}},
};
constexpr FORMS MEDIA_PRAISE = {
    "The media have been full of praise for {}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg "
    "midfielder)>{} <%s - Player Name>{} and he is attracting interest from other clubs.",
    "The {}<%s - nationality (eg English)>{} media have been full of praise for {}<%s - Club Name (eg. Everton)>{s} "
    "{}<%s - player type (eg midfielder)>{} <%s - Player Name>{} and he is attracting interest from other clubs."};
constexpr uint32_t INSPIRED_FORM = 0x1000000;

constexpr FORMS CALL_UP[] = {
    {"Several national papers have been lavishing praise upon {}<%s - Club Name (eg. Everton)>{s} <%s - Player Name>. "
     "\n\nIt is rumoured that the {}<%s - player type (eg midfielder)>{} will soon be called upon to represent {}<%s - "
     "Nation Name (eg. England)>{} at senior level.",
     "Several {}<%s - nationality (eg English)>{} papers have been lavishing praise upon {}<%s - Club Name (eg. "
     "Everton)>{s} <%s - Player Name>. \n\nIt is rumoured that the {}<%s - player type (eg midfielder)>{} will soon be "
     "called upon to represent {}<%s - Nation Name (eg. England)>{} at senior level."},
};

constexpr FORMS DEVELOPING[] = {
    {"A media pundit has indicated that he believes {}<%s - Club Name (eg. Brighton)>{s} {}<%s - player type (eg "
     "midfielder)>{} <%s - Player Name> is developing into a quality player and continues to get better with every "
     "game."},
    {"A national newspaper has reported that {}<%s - Club Name (eg. Brighton)>{s} {}<%s - player type (eg "
     "midfielder)>{} <%s - Player Name> is developing into one of the most promising players in the league.",
     "A newspaper in {}<%s - nation (eg. England)>{} has reported that {}<%s - Club Name (eg. Brighton)>{s} {}<%s - "
     "player type (eg midfielder)>{} <%s - Player Name> is developing into one of the most promising players in the "
     "league."},
    {"A television pundit has added his voice to the plaudits of the local and national press for {}<%s - Club Name "
     "(eg. Brighton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name>{}, saying that he is developing into "
     "a quality player.",
     "A television pundit in {}<%s - nation (eg. England)>{} has added his voice to the plaudits of the local and "
     "national press for {}<%s - Club Name (eg. Brighton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player "
     "Name>{}, saying that he is developing into a quality player."},
};

constexpr FORMS BIGGER_CLUBS[] = {
    {"A media pundit has lavished praise on {}<%s - Club Name (eg. Brighton)>{} {}<%s - player type (eg midfielder)>{} "
     "<%s - Player Name> saying that it is only a matter of time before a big club moves in for such a talented "
     "youngster."},
    {"Journalists are speculating that {}<%s - Club Name (eg. Brighton)>{s} {}<%s - player type (eg midfielder)>{} <%s "
     "- Player Name> will soon be on his way to a bigger club.",
     "Journalists in {}<%s - nation (eg. England)>{} are speculating that {}<%s - Club Name (eg. Brighton)>{s} {}<%s - "
     "player type (eg midfielder)>{} <%s - Player Name> will soon be on his way to a bigger club."},
    {"A national newspaper has described {}<%s - Club Name (eg. Brighton)>{s} {}<%s - player type (eg midfielder)>{} "
     "<%s - Player Name> as a big fish in a small pond who will not stay at the club for long.",
     "A newspaper in {}<%s - nation (eg. England)>{} has described {}<%s - Club Name (eg. Brighton)>{s} {}<%s - player "
     "type (eg midfielder)>{} <%s - Player Name> as a big fish in a small pond who will not stay at the club for "
     "long."},
    {"{}<%s - Club Name (eg. Brighton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name> has been touted "
     "by {an}<%s - Media type eg Italian newspaper>{} as a player of great potential."},
    {"A television pundit has lavished praise on {}<%s - Club Name (eg. Brighton)>{s} {}<%s - player type (eg "
     "midfielder)>{} <%s - Player Name>{}, saying that bigger clubs will soon come calling.",
     "A television pundit in {}<%s - nation (eg. England)>{} has lavished praise on {}<%s - Club Name (eg. "
     "Brighton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name>{}, saying that bigger clubs will soon "
     "come calling."},
};

constexpr FORMS EXPERIENCED[] = {
    {"A media pundit has indicated that he believes {}<%s - player type (eg midfielder)>{} <%s - Player Name> is a key "
     "member of {}<%s - Club Name (eg. Everton)>{s} playing squad. \n\nHe also believes that the player is a good role "
     "model for youngsters at the club."},
    {"A media pundit has described {}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - "
     "Player Name> as an influential figure whose experience guides the youngsters at the club."},
};

// Situations 48 and 49, variants 0 and 1: [source] with the great person by his team and job, as
// the former star of his nation, or a former manager.
enum SOURCE { BY_TEAM, FORMER_STAR, FORMER_MANAGER };
constexpr const char* WORLD_CLASS[2][3] = {
    {"{}<%s - team name eg Brazil>{} {}<%s job eg manager>{} <%s - great staff name> has indicated that he believes "
     "{}<%s - Club Name (eg. Madrid)>{s} {}<%s - player type (eg goalscorer)>{} <%s - Player Name> is on his way to "
     "becoming a world class player.",
     "Former {}<%s - nation name eg Brazil>{} star <%s - great staff name> has indicated that he believes {}<%s - Club "
     "Name (eg. Madrid)>{s} {}<%s - player type (eg goalscorer)>{} <%s - Player Name> is on his way to becoming a world "
     "class player.",
     "A former world cup winning manager has indicated that he believes {}<%s - Club Name (eg. Madrid)>{s} {}<%s - "
     "player type (eg goalscorer)>{} <%s - Player Name> is on his way to becoming a world class player."},
    {"{}<%s - Club Name (eg. Madrid)>{s} {}<%s - player type (eg goalscorer)>{} <%s - Player Name>{} is showing the "
     "form of a player making giant strides on the world stage, according to {}<%s - team name eg Brazil>{} {}<%s job "
     "eg manager>{} <%s - great staff name>.",
     "{}<%s - Club Name (eg. Madrid)>{s} {}<%s - player type (eg goalscorer)>{} <%s - Player Name>{} is showing the "
     "form of a player making giant strides on the world stage, according to former {}<%s - nation name eg Brazil>{} "
     "star <%s - great staff name>.",
     "{}<%s - Club Name (eg. Madrid)>{s} {}<%s - player type (eg goalscorer)>{} <%s - Player Name>{} is showing the "
     "form of a player making giant strides on the world stage, according to a former manager."},
};
constexpr FORMS HOUSEHOLD_NAME = {
    "{An}<%s - Media type eg Italian newspaper>{} has predicted that {}<%s - Club Name (eg. Madrid)>{s} {}<%s - player "
    "type (eg goalscorer)>{} <%s - Player Name> will soon be a household name."};
constexpr const char* WORLDS_BEST[2][3] = {
    {"{}<%s - team name eg Brazil>{} {}<%s job eg manager>{} <%s - great staff name> said he believes {}<%s - Club Name "
     "(eg. Madrid)>{s} {}<%s - player type (eg goalscorer)>{} <%s - Player Name> is currently one of the best players "
     "on the world stage.",
     "Former {}<%s - nation name eg Brazil>{} star <%s - great staff name> said he believes {}<%s - Club Name (eg. "
     "Madrid)>{s} {}<%s - player type (eg goalscorer)>{} <%s - Player Name> is currently one of the best players on the "
     "world stage.",
     "A former world cup winning manager said he believes {}<%s - Club Name (eg. Madrid)>{s} {}<%s - player type (eg "
     "goalscorer)>{} <%s - Player Name> is currently one of the best players on the world stage."},
    {"{}<%s - Club Name (eg. Madrid)>{s} {}<%s - player type (eg goalscorer)>{} <%s - Player Name>{} is showing the "
     "form of one of the greatest players in the world, according to {}<%s - team name eg Brazil>{} {}<%s job eg "
     "manager>{} <%s - great staff name>.",
     "{}<%s - Club Name (eg. Madrid)>{s} {}<%s - player type (eg goalscorer)>{} <%s - Player Name>{} is showing the "
     "form of one of the greatest players in the world, according to former {}<%s - nation name eg Brazil>{} star <%s "
     "- great staff name>.",
     "{}<%s - Club Name (eg. Madrid)>{s} {}<%s - player type (eg goalscorer)>{} <%s - Player Name>{} is showing the "
     "form of one of the greatest players in the world, according to a former manager."},
};
constexpr FORMS MOST_VALUABLE = {
    "{An}<%s - Media type eg Italian newspaper>{} has named {}<%s - Club Name (eg. Madrid)>{s} {}<%s - player type (eg "
    "goalscorer)>{} <%s - Player Name>{} as one of the most valuable players in the world."};

constexpr FORMS NEW_SIGNING[] = {
    {"{An}<%s - Media type eg Italian newspaper>{} has been praising the impact {}<%s - Club Name (eg. Everton)>{s} "
     "recent signing <%s - Player Name> has made since signing for the club."},
    {"{}<%s - Club Name (eg. Everton)>{s} new {}<%s - player type (eg midfielder)>{} <%s - Player Name> has made an "
     "exciting start at the club, according to {an}<%s - Media type eg Italian newspaper>{}."},
    {"A newspaper columnist has praised the impact made by <%s - Player Name>{} since his arrival at {}<%s - Club Name "
     "(eg. Everton)>{}."},
};

// Situation 51 by the hosts: [own country, one host, two hosts].
enum HOSTING { OWN_COUNTRY, ONE_HOST, TWO_HOSTS };
constexpr FORMS TIPPED_BY_MEDIA[3] = {
    {"{An}<%s - Media type eg Italian newspaper>{} has tipped {}<%s - player type (eg midfielder)>{} <%s - Player "
     "Name> to make a big impact when his country hosts the {}<%s - Competition (eg. World Cup)>{}.",
     "{An}<%s - Media type eg Italian newspaper>{} has tipped {}<%s - Nation Name (eg. England)>{s} {}<%s - player type "
     "(eg midfielder)>{} <%s - Player Name> to make a big impact when his country hosts the {}<%s - Competition (eg. "
     "World Cup)>{}."},
    {"{An}<%s - Media type eg Italian newspaper>{} has tipped {}<%s - player type (eg midfielder)>{} <%s - Player "
     "Name> to make a big impact at the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. "
     "Sweden)>{}.",
     "{An}<%s - Media type eg Italian newspaper>{} has tipped {}<%s - Nation Name (eg. England)>{s} {}<%s - player type "
     "(eg midfielder)>{} <%s - Player Name> to make a big impact at the {}<%s - Competition (eg. World Cup)>{} in {}<%s "
     "- Country Name (eg. Sweden)>{}."},
    {"{An}<%s - Media type eg Italian newspaper>{} has tipped {}<%s - player type (eg midfielder)>{} <%s - Player "
     "Name> to make a big impact at the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} "
     "and {}<%s - second Country Name (eg. Norway)>{}.",
     "{An}<%s - Media type eg Italian newspaper>{} has tipped {}<%s - Nation Name (eg. England)>{s} {}<%s - player type "
     "(eg midfielder)>{} <%s - Player Name> to make a big impact at the {}<%s - Competition (eg. World Cup)>{} in {}<%s "
     "- Country Name (eg. Sweden)>{} and {}<%s - second Country Name (eg. Norway)>{}."},
};
// [hosting][by his team and job, as a former star]
constexpr const char* BIG_IMPACT[3][2] = {
    {"{}<%s - team name eg Brazil>{} {}<%s job eg manager>{} <%s - great staff name> has predicted that {}<%s - Nation "
     "Name (eg. England)>{s} <%s - Player Name> will make a big impact at the {}<%s - Competition (eg. World Cup)>{} in "
     "his own country.",
     "Former international star <%s - great staff name> has predicted that {}<%s - Nation Name (eg. England)>{s} <%s - "
     "Player Name> will make a big impact at the {}<%s - Competition (eg. World Cup)>{} in his own country."},
    {"{}<%s - team name eg Brazil>{} {}<%s job eg manager>{} <%s - great staff name> has predicted that {}<%s - Nation "
     "Name (eg. England)>{s} <%s - Player Name> will make a big impact at the {}<%s - Competition (eg. World Cup)>{} in "
     "{}<%s - Country Name (eg. Sweden)>{}.",
     "Former international star <%s - great staff name> has predicted that {}<%s - Nation Name (eg. England)>{s} <%s - "
     "Player Name> will make a big impact at the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. "
     "Sweden)>{}."},
    {"{}<%s - team name eg Brazil>{} {}<%s job eg manager>{} <%s - great staff name> has predicted that {}<%s - Nation "
     "Name (eg. England)>{s} <%s - Player Name> will make a big impact at the {}<%s - Competition (eg. World Cup)>{} in "
     "{}<%s - Country Name (eg. Sweden)>{} and {}<%s - second Country Name (eg. Norway)>{}.",
     "Former international star <%s - great staff name> has predicted that {}<%s - Nation Name (eg. England)>{s} <%s - "
     "Player Name> will make a big impact at the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. "
     "Sweden)>{} and {}<%s - second Country Name (eg. Norway)>{}."},
};
constexpr const char* TO_STAR_NAMED =
    "Former international star <%s - great staff name> has tipped {}<%s - Nation Name (eg. England)>{s} {}<%s - player "
    "type (eg midfielder)>{} <%s - Player Name> to be one of the stars of the {}<%s - Competition (eg. World Cup)>{}.";
constexpr const char* TO_STAR[3][2] = {
    {"{}<%s - team name eg Brazil>{} {}<%s job eg manager>{} <%s - great staff name> has tipped {}<%s - Nation Name "
     "(eg. England)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name> to star at the {}<%s - Competition "
     "(eg. World Cup)>{} in his own country.",
     "Former {}<%s - nation name eg Brazil>{} star <%s - great staff name> has tipped {}<%s - Nation Name (eg. "
     "England)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name> to star at the {}<%s - Competition (eg. "
     "World Cup)>{} in his own country."},
    {"{}<%s - team name eg Brazil>{} {}<%s job eg manager>{} <%s - great staff name> has tipped {}<%s - Nation Name "
     "(eg. England)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name> to star at the {}<%s - Competition "
     "(eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{}.",
     "Former {}<%s - nation name eg Brazil>{} star <%s - great staff name> has tipped {}<%s - Nation Name (eg. "
     "England)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name> to star at the {}<%s - Competition (eg. "
     "World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{}."},
    {"{}<%s - team name eg Brazil>{} {}<%s job eg manager>{} <%s - great staff name> has tipped {}<%s - Nation Name "
     "(eg. England)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name> to star at the {}<%s - Competition "
     "(eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - second Country Name (eg. Norway)>{}.",
     "Former {}<%s - nation name eg Brazil>{} star <%s - great staff name> has tipped {}<%s - Nation Name (eg. "
     "England)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name> to star at the {}<%s - Competition (eg. "
     "World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - second Country Name (eg. Norway)>{}."},
};
constexpr const char* LIGHT_UP[3] = {
    "{}<%s - nationality (eg English)>{} {}<%s - player type (eg midfielder)>{} <%s - Player Name> is being tipped to "
    "light up the {}<%s - Competition (eg. World Cup)>{} in his own country.",
    "{}<%s - nationality (eg English)>{} {}<%s - player type (eg midfielder)>{} <%s - Player Name> is being tipped to "
    "light up the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{}.",
    "{}<%s - nationality (eg English)>{} {}<%s - player type (eg midfielder)>{} <%s - Player Name> is being tipped to "
    "light up the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - second "
    "Country Name (eg. Norway)>{}.",
};
constexpr const char* DUE_TO_SIGN =
    "<%s - first sentence>\n\n<%s - player name> is due to sign for {}<%s - Club Name eg Arsenal>{} on {}<%s - date eg "
    "Tuesday 4th July>.";
constexpr const char* GOOD_FORM_FOR =
    "<%s - first sentence>\n\n<%s - Player Name> has been showing good form for {}<%s - Club Name (eg. Arsenal)>{} in "
    "recent games.";

// Situation 52 by [win, draw].
constexpr const char* SHONE_ALONE[2] = {
    "<%s - player name> shone in {}<%s - Country Name (eg. England)>{s} <%s - score (eg 4-0)> {}<%s - fixture name eg "
    "Semi Final>{} win against {}<%s - opposition team (eg Germany)>{}.\n\nHe is being hailed as one of the stars of "
    "the tournament.",
    "<%s - player name> shone in {}<%s - Country Name (eg. England)>{s} <%s - score (eg 4-0)> {}<%s - fixture name eg "
    "Semi Final>{} draw with {}<%s - opposition team (eg Germany)>{}.\n\nHe is being hailed as one of the stars of the "
    "tournament.",
};
constexpr const char* SHONE[2] = {
    "<%s - player name> shone in {}<%s - Country Name (eg. England)>{s} <%s - score (eg 4-0)> {}<%s - fixture name eg "
    "Semi Final>{} win against {}<%s - opposition team (eg Germany)>{}.",
    "<%s - player name> shone in {}<%s - Country Name (eg. England)>{s} <%s - score (eg 4-0)> {}<%s - fixture name eg "
    "Semi Final>{} draw with {}<%s - opposition team (eg Germany)>{}.",
};
// [agreed, interested after a win, interested after a draw, his club]
constexpr const char* SHONE_CLOSING[4] = {
    "\n\nHe is being hailed as one of the stars of the tournament, and {}<%s - Club Name (eg. Arsenal)>{} will be "
    "delighted that he is due to sign for them.",
    "\n\nHe is being hailed as one of the stars of the tournament, and several clubs are said to be interested in "
    "taking him away from {}<%s - Club Name (eg. Arsenal)>{}.",
    "\n\nHe is being hailed as one of the stars of the tournament, which may put his future at {}<%s - Club Name (eg. "
    "Arsenal)>{} in doubt.",
    "\n\nThe {}<%s - Club Name (eg. Arsenal)>{} player is being hailed as one of the stars of the tournament.",
};
// [win, draw][no closing club, agreed, interested, his club]
constexpr const char* STARRED[2][4] = {
    {"After <%s - player name>{} starred in {}<%s - Country Name (eg. England)>{s} <%s - score (eg 4-0)> {}<%s - "
     "fixture name eg Semi Final>{} win over {}<%s - opposition team (eg Germany)>{}, he was being hailed as one of the "
     "best players in the competition by pundits all over the world.",
     "After <%s - player name>{} starred in {}<%s - Country Name (eg. England)>{s} <%s - score (eg 4-0)> {}<%s - "
     "fixture name eg Semi Final>{} win over {}<%s - opposition team (eg Germany)>{}, the future {}<%s - Club Name (eg. "
     "Arsenal)>{} player was being hailed as one of the best players in the competition by pundits all over the world.",
     "After <%s - player name>{} starred in {}<%s - Country Name (eg. England)>{s} <%s - score (eg 4-0)> {}<%s - "
     "fixture name eg Semi Final>{} win over {}<%s - opposition team (eg Germany)>{}, the {}<%s - Club Name (eg. "
     "Arsenal)>{} player was being hailed as one of the best players in the competition by pundits all over the world, "
     "and several clubs are said to be interested in him.",
     "After <%s - player name>{} starred in {}<%s - Country Name (eg. England)>{s} <%s - score (eg 4-0)> {}<%s - "
     "fixture name eg Semi Final>{} win over {}<%s - opposition team (eg Germany)>{}, the {}<%s - Club Name (eg. "
     "Arsenal)>{} player was being hailed as one of the best players in the competition by pundits all over the "
     "world."},
    {"After <%s - player name>{} starred in {}<%s - Country Name (eg. England)>{s} <%s - score (eg 4-0)> {}<%s - "
     "fixture name eg Semi Final>{} draw with {}<%s - opposition team (eg Germany)>{}, he was being hailed as one of the "
     "best players in the competition by pundits all over the world.",
     "After <%s - player name>{} starred in {}<%s - Country Name (eg. England)>{s} <%s - score (eg 4-0)> {}<%s - "
     "fixture name eg Semi Final>{} draw with {}<%s - opposition team (eg Germany)>{}, the future {}<%s - Club Name (eg. "
     "Arsenal)>{} player was being hailed as one of the best players in the competition by pundits all over the world.",
     "After <%s - player name>{} starred in {}<%s - Country Name (eg. England)>{s} <%s - score (eg 4-0)> {}<%s - "
     "fixture name eg Semi Final>{} draw with {}<%s - opposition team (eg Germany)>{}, the {}<%s - Club Name (eg. "
     "Arsenal)>{} player was being hailed as one of the best players in the competition by pundits all over the world, "
     "and several clubs are said to be interested in him.",
     "After <%s - player name>{} starred in {}<%s - Country Name (eg. England)>{s} <%s - score (eg 4-0)> {}<%s - "
     "fixture name eg Semi Final>{} draw with {}<%s - opposition team (eg Germany)>{}, the {}<%s - Club Name (eg. "
     "Arsenal)>{} player was being hailed as one of the best players in the competition by pundits all over the "
     "world."},
};
// [win, draw][no closing club, agreed, his club]
constexpr const char* HELPED[2][3] = {
    {"After helping {}<%s - Country Name (eg. England)>{} to a <%s - score (eg 4-0)> {}<%s - fixture name eg Semi "
     "Final>{} win over {}<%s - opposition team (eg Germany)>{}, <%s - player name>{} has received praise from all "
     "quarters.",
     "After helping {}<%s - Country Name (eg. England)>{} to a <%s - score (eg 4-0)> {}<%s - fixture name eg Semi "
     "Final>{} win over {}<%s - opposition team (eg Germany)>{}, <%s - player name>{} has received praise from all "
     "quarters.\n\nHe is shortly due to sign for {}<%s - Club Name (eg. Arsenal)>{}.",
     "After helping {}<%s - Country Name (eg. England)>{} to a <%s - score (eg 4-0)> {}<%s - fixture name eg Semi "
     "Final>{} win over {}<%s - opposition team (eg Germany)>{}, {}<%s - Club Name (eg. Arsenal)>{s} <%s - player "
     "name>{} has received praise from all quarters."},
    {"After helping {}<%s - Country Name (eg. England)>{} to a <%s - score (eg 4-0)> {}<%s - fixture name eg Semi "
     "Final>{} draw with {}<%s - opposition team (eg Germany)>{}, <%s - player name>{} has received praise from all "
     "quarters.",
     "After helping {}<%s - Country Name (eg. England)>{} to a <%s - score (eg 4-0)> {}<%s - fixture name eg Semi "
     "Final>{} draw with {}<%s - opposition team (eg Germany)>{}, <%s - player name>{} has received praise from all "
     "quarters.\n\nHe is shortly due to sign for {}<%s - Club Name (eg. Arsenal)>{}.",
     "After helping {}<%s - Country Name (eg. England)>{} to a <%s - score (eg 4-0)> {}<%s - fixture name eg Semi "
     "Final>{} draw with {}<%s - opposition team (eg Germany)>{}, {}<%s - Club Name (eg. Arsenal)>{s} <%s - player "
     "name>{} has received praise from all quarters."},
};
constexpr const char* NAMED_A_STAR[2] = {
    "{}<%s - Country Name (eg. England)>{} saw off the challenge of {}<%s - opposition team (eg Germany)>{} in their "
    "<%s - score (eg 4-0)> {}<%s - fixture name eg Semi Final>{} win, and <%s - great staff name> named <%s - player "
    "name>{} as one of the stars of the match.",
    "{}<%s - Country Name (eg. England)>{} played out a <%s - score (eg 4-0)> {}<%s - fixture name eg Semi Final>{} "
    "draw with {}<%s - opposition team (eg Germany)>{}, and <%s - great staff name> named <%s - player name>{} as one "
    "of the stars of the match.",
};
// [agreed, interested after a win, interested after a draw, his club]
constexpr const char* NAMED_CLOSING[4] = {
    "\n\nHe is due to sign for {}<%s - Club Name (eg. Arsenal)>{} on {}<%s - date eg Tuesday 4th July>.",
    "\n\nHe is attracting plenty of interest from other clubs while playing his club football in {}<%s - nation (eg. "
    "England)>{} for {}<%s - Club Name (eg. Arsenal)>{}.",
    "\n\nHe has many potential buyers while playing his club football in {}<%s - nation (eg. England)>{} for {}<%s - "
    "Club Name (eg. Arsenal)>{}.",
    "\n\nHe plays his club football in {}<%s - nation (eg. England)>{} for {}<%s - Club Name (eg. Arsenal)>{}.",
};

// The famous former players who praise when the trigger found nobody.
constexpr const char* FORMER_GREATS[4] = {"Aurelio Brandt", "Sven Kallendorf", "Tomasz Verhoek", "Rafael Montiel"};

// ---- The item ----

constexpr int CELL_CLUB = 4, CELL_MANAGER = 9, CELL_MATCH = 17;
constexpr int NO_MATCH_BLOCK = 18, AFTER_MATCH_BLOCK = 29;

struct PRAISE {
  int32_t player = -1, club_id = -1;
  int situation = 0, variant = 0;
  CLUB* club = nullptr;
  NATION* player_nation = nullptr;
  CLUB_COMP* comp = nullptr;
  bool domestic = false, match = false;
  RESULT_REF ref;
  CLUB* closing = nullptr;
  bool agreed = false;
  int interested = 0;
  int32_t great_id = -1;
  STAFF* great_staff = nullptr;
  CLUB* great_team = nullptr;
  NATION* hosts[2] = {};
  int shoot_out = 0;
  REPLY_STORY reply;
  PERSON_TEXT player_full, player_short, manager_full, manager_short, great;
  TEXT_NAME club_short, club_long, nation_short, player_nation_long, closing_short, closing_long, closing_nation;
  TEXT_NAME great_team_short, great_nation, comp_short, comp_long, opponent_long, fixture, host_names[2];
  char nationality[NAME_SIZE] = "", outlet[NAME_SIZE] = "";
  char job[NAME_SIZE] = "", score[40] = "";
  PLAYER_TYPE_WORDS type;
  char date[news_words::DATE_TEXT_SIZE] = "";
  NAMES names;
};

// The great person: the stored one, or a famous former player of the built-in list.
PERSON_TEXT great_person(const NEWS_ITEM& item, int k, int32_t player, int variant) {
  if (item.parameters[k] != -1) return news_event::person_text(item, k, news_event::FULL_STYLE);
  PERSON_TEXT named;
  std::snprintf(named.text, sizeof named.text, "%s", FORMER_GREATS[positive_modulo(player + variant, 4)]);
  return named;
}

// Whether an optional id names its record: -1 names none and is fine.
template <typename T>
bool known(int32_t id, const T* record) {
  return id == -1 || record;
}

bool read_records(const NEWS_ITEM& item, const STAFF* reader, PRAISE& p) {
  const CELLS c(item);
  p.player = c[0];
  p.club_id = c[CELL_CLUB];
  p.situation = c[5];
  p.variant = c[8];
  p.club = club_of(p.club_id);
  p.player_nation = nation_of(c[7]);
  p.comp = comp_text_comp(c[16]);
  p.match = c[CELL_MATCH] == 1;
  const int n = p.match ? AFTER_MATCH_BLOCK : NO_MATCH_BLOCK;
  if (p.match) {
    uint8_t cursor = NO_MATCH_BLOCK;
    record_unpack_result(&item, &cursor, &p.ref);
  }
  const int32_t opponent = p.ref.opponent_id;
  p.closing = club_of(c[n]);
  p.hosts[0] = nation_of(c[n + 9]);
  p.hosts[1] = nation_of(c[n + 10]);
  if (!known(p.club_id, p.club) || !known(c[7], p.player_nation) || !known(c[16], p.comp) ||
      !known(c[n], p.closing) || !known(c[n + 9], p.hosts[0]) || !known(c[n + 10], p.hosts[1]) ||
      (p.match && !club_of(opponent)))
    return false;
  p.agreed = c[n + 1] == 1;
  p.interested = c[n + 4];
  p.great_id = c[n + 5];
  p.great_staff = p.great_id >= 0 && p.great_id < db_staff_count ? &db_staff[p.great_id] : nullptr;
  p.shoot_out = c[n + 11];
  p.great_team = club_of(c[n + 13]);
  p.domestic = same_nation(p.club, reader);
  // A reader in the nation where the player plays is told his club only for one player in four.
  if (p.closing && !p.agreed && p.interested == 0 && p.player % 4 != 0 && p.closing->nation == reader_nation(reader))
    p.closing = nullptr;
  if (p.agreed && c[n + 2] != -1 && c[n + 3] != -1)
    std::snprintf(p.date, sizeof p.date, "%s",
                  news_words::DATE_TEXT(DATE::from_day_of_year(static_cast<int16_t>(c[n + 2]), c[n + 3]),
                                        news_words::DATE_WEEKDAY_DAY_MONTH)
                      .text);
  uint8_t job_grammar = 0;
  const char* job = job_name(c[n + 12], false, false, &job_grammar);
  std::snprintf(p.job, sizeof p.job, "%s", job ? job : "");
  uint8_t outlet_grammar = 0;
  const int32_t outlet = c[n + 15];
  media_outlet_phrase(p.club, c[n + 14], outlet == -1 ? -1 : static_cast<int16_t>(outlet), reader, p.outlet,
                      sizeof p.outlet, &outlet_grammar);
  p.names.set(MEDIA, p.outlet, outlet_grammar);
  p.names.set(JOB, p.job, job_grammar);

  REPLY_STORY& r = p.reply;
  r.type = NEWS_PLAYER_PRAISED;
  r.reply = c[13];
  r.situation = p.situation;
  r.age = c[n + 16];
  r.goalkeeper = c[n + 17] != 0;
  r.same_nation = p.domestic;
  r.first_person = reader_is(reader, c[CELL_MANAGER]);
  player_type_words(p.player, c[0] == c[CELL_MANAGER], static_cast<POSITION_FLAGS>(c[15]), static_cast<uint32_t>(c[14]),
                    p.type);
  p.great = great_person(item, n + 5, p.player, p.variant);
  return true;
}

void prepare_names(const NEWS_ITEM& item, PRAISE& p) {
  p.player_full = news_event::person_text(item, 0, news_event::FULL_STYLE);
  p.player_short = news_event::person_text(item, 0, news_event::HEADLINE_STYLE);
  p.manager_full = stored_person(item, CELL_MANAGER, news_event::FULL_STYLE);
  p.manager_short = stored_person(item, CELL_MANAGER, news_event::HEADLINE_STYLE);
  NATION* club_nation = p.club ? p.club->nation : nullptr;
  p.club_short = club_text_name(p.club, false);
  p.club_long = club_text_name(p.club, true);
  p.nation_short = news_words::nation_text_name(club_nation, false);
  p.player_nation_long = news_words::nation_text_name(p.player_nation, true);
  p.closing_short = club_text_name(p.closing, false);
  p.closing_long = club_text_name(p.closing, true);
  p.closing_nation = news_words::nation_text_name(p.closing ? p.closing->nation : nullptr, false);
  p.great_team_short = club_text_name(p.great_team, false);
  p.great_nation = news_words::nation_text_name(p.great_staff ? p.great_staff->nation : nullptr, false);
  if (p.comp) {
    p.comp_short = comp_text_name(p.comp, false);
    p.comp_long = comp_text_name(p.comp, true);
  }
  for (int i = 0; i < 2; ++i) p.host_names[i] = news_words::nation_text_name(p.hosts[i], false);
  nation_adjective(club_nation, p.nationality, sizeof p.nationality, 0);
  if (p.match) {
    p.opponent_long = club_text_name(club_of(p.ref.opponent_id), true);
    score_text(p.score, sizeof p.score, p.ref.goals_for, p.ref.goals_against);
    const int16_t stage = p.ref.stage_code, round = p.ref.round_code;
    p.fixture = news_words::fixture_text_name(comp_text_comp(p.ref.comp_id), stage, round, 1, true);
  }

  NAMES& n = p.names;
  n.set(PLAYER_NAME, p.player_full.text, PLAIN_GRAMMAR, p.player_short.text);
  n.set(MANAGER_NAME, p.manager_full.text, PLAIN_GRAMMAR, p.manager_short.text);
  n.set(GREAT, p.great.text);
  n.set(CLUB_NAME, p.club_short.text, p.club_short.grammar);
  n.set(CLUB_NATION, p.nation_short.text, p.nation_short.grammar);
  n.set(NATIONALITY, p.nationality);
  n.set(NATION_NAME, p.player_nation_long.text, p.player_nation_long.grammar);
  n.set(GREAT_NATION, p.great_nation.text, p.great_nation.grammar);
  n.set(TEAM, p.great_team_short.text, p.great_team_short.grammar);
  n.set(COMP_NAME, p.comp_short.text, p.comp_short.grammar);
  n.set(LEAGUE_NAME, p.comp_long.text, p.comp_long.grammar);
  n.set(OPPONENT, p.opponent_long.text, p.opponent_long.grammar);
  n.set(SCORE, p.score);
  n.set(FIXTURE_NAME, p.fixture.text, p.fixture.grammar);
  n.set(DATE_WORDS, p.date);
  n.set(PLAYER_TYPE, p.type.style, p.type.style_grammar);
  if (p.situation == 51 || p.situation == 52) {
    n.set(NATION_NAME, p.club_short.text, p.club_short.grammar);
    n.set(COUNTRY, p.club_short.text, p.club_short.grammar);
  }
}

// ---- Choosing the story ----

// The names with the player named by his position rather than his style.
NAMES by_position(const PRAISE& p) {
  NAMES names = p.names;
  names.set(PLAYER_TYPE, p.type.description, p.type.description_grammar);
  return names;
}

void write(char* out, size_t size, const FORMS& forms, const PRAISE& p, const NAMES& names) {
  fill(out, size, pick_form(forms, p.domestic), names);
}

void future_international(char* out, size_t size, const PRAISE& p, int v) {
  const NAMES names = v == 1 || v == 2 ? by_position(p) : p.names;
  const bool countryman = p.great_id != -1 && p.great_staff && p.great_staff->nation == p.player_nation;
  if (v == 2 && countryman) {
    fill(out, size, p.great_team ? EXPERTS_BY_TEAM : EXPERTS_FORMER_PLAYER, names);
    return;
  }
  write(out, size, *variant_forms(FUTURE_INTERNATIONAL, v), p, names);
}

void in_form(char* out, size_t size, const PRAISE& p, uint32_t strengths, int v) {
  const bool inspired = (strengths & INSPIRED_FORM) != 0;
  for (bool restarted = false;; restarted = true) {
    if (v == 0) {
      write(out, size, inspired ? INSPIRED : IN_FORM[0], p, restarted ? p.names : by_position(p));
      return;
    }
    if (v < 4) {
      write(out, size, IN_FORM[v], p, p.names);
      return;
    }
    if (v % 4 != 0) {
      for (const STRIKER_STORY& s : STRIKER_STORIES) {
        if ((strengths & s.mask) != s.mask) continue;
        write(out, size, s.forms, p, p.names);
        return;
      }
    }
    if (inspired) {
      write(out, size, MEDIA_PRAISE, p, p.names);
      return;
    }
    v = positive_modulo(p.club_id, 4);
  }
}

SOURCE source_of(const PRAISE& p, int v) {
  if (p.great_id == -1) return FORMER_MANAGER;
  if (p.great_team) return BY_TEAM;
  const int sum = p.great_id + p.club_id + p.player;
  bool star;
  if (p.situation == 48) {
    star = v == 0 ? positive_modulo(sum, 3) != 0 : positive_modulo(sum, 13) > 7;
  } else {
    star = positive_modulo(sum, 11) < 6;
  }
  return star ? FORMER_STAR : FORMER_MANAGER;
}

void world_class(char* out, size_t size, const PRAISE& p, int v) {
  const bool best = p.situation == 49;
  if (v >= 2) {
    write(out, size, best ? MOST_VALUABLE : HOUSEHOLD_NAME, p, p.names);
    return;
  }
  const char* const* row = best ? WORLDS_BEST[v] : WORLD_CLASS[v];
  fill(out, size, row[source_of(p, v)], v == 1 ? by_position(p) : p.names);
}

HOSTING hosting_of(const PRAISE& p) {
  const NATION* own = p.club ? p.club->nation : nullptr;
  if (own && (own == p.hosts[0] || own == p.hosts[1])) return OWN_COUNTRY;
  return p.hosts[0] && p.hosts[1] ? TWO_HOSTS : ONE_HOST;
}

void tournament_tip(char* out, size_t size, const PRAISE& p, int v) {
  const HOSTING h = hosting_of(p);
  NAMES names = p.names;
  const TEXT_NAME& first = p.hosts[0] ? p.host_names[0] : p.host_names[1];
  names.set(COUNTRY, first.text, first.grammar);
  names.set(SECOND_COUNTRY, p.host_names[1].text, p.host_names[1].grammar);
  const int by = p.great_team ? 0 : 1;
  switch (v) {
    case 0: write(out, size, TIPPED_BY_MEDIA[h], p, names); break;
    case 1: fill(out, size, BIG_IMPACT[h][by], names); break;
    case 2: fill(out, size, p.great_id == -1 ? TO_STAR_NAMED : TO_STAR[h][by], names); break;
    default: {
      names.set(PLAYER_TYPE, p.type.description, p.type.description_grammar);
      fill(out, size, LIGHT_UP[h], names);
    }
  }
  if (!p.closing) return;
  const char* closing = p.agreed ? DUE_TO_SIGN : p.great_id % 3 != 0 ? GOOD_FORM_FOR : nullptr;
  if (!closing) return;
  char first_sentence[TEXT_SIZE];
  std::snprintf(first_sentence, sizeof first_sentence, "%s", out);
  NAMES closing_names = p.names;
  closing_names.set(FIRST_SENTENCE, first_sentence);
  // The player is named in the first sentence already.
  closing_names.set(PLAYER_NAME, p.player_short.text, PLAIN_GRAMMAR, p.player_short.text);
  closing_names.set(CLUB_NAME, p.closing_long.text, p.closing_long.grammar);
  fill(out, size, closing, closing_names);
}

void append(char* out, size_t size, const char* key, const NAMES& names) {
  char more[TEXT_SIZE];
  fill(more, sizeof more, key, names);
  std::strncat(out, more, size - std::strlen(out) - 1);
}

void tournament_match(char* out, size_t size, const PRAISE& p, int v) {
  if (!p.match) {
    std::fprintf(stderr, "%s: a tournament story without its match\n", error_report_text(__FILE__, __LINE__).c_str());
    out[0] = 0;
    return;
  }
  const int goals_for = p.ref.goals_for, goals_against = p.ref.goals_against;
  const bool win = goals_for > goals_against;
  const int r = win ? 0 : 1;
  NAMES closing = p.names;
  closing.set(CLUB_NAME, p.closing_short.text, p.closing_short.grammar);
  closing.set(CLUB_NATION, p.closing_nation.text, p.closing_nation.grammar);
  const int follow = p.agreed ? 0 : p.interested > 0 ? (win ? 1 : 2) : 3;
  switch (v) {
    case 0:
      if (!p.closing) {
        fill(out, size, SHONE_ALONE[r], p.names);
      } else {
        fill(out, size, SHONE[r], p.names);
        append(out, size, SHONE_CLOSING[follow], closing);
      }
      break;
    case 1: {
      const int kind = !p.closing ? 0 : p.agreed ? 1 : p.interested > 0 ? 2 : 3;
      fill(out, size, STARRED[r][kind], closing);
      break;
    }
    case 2: fill(out, size, HELPED[r][!p.closing ? 0 : p.agreed ? 1 : 2], closing); break;
    default:
      fill(out, size, NAMED_A_STAR[r], p.names);
      if (p.closing) append(out, size, NAMED_CLOSING[follow], closing);
  }
  if (!win) {
    char shoot_out[TEXT_SIZE];
    shoot_out_sentence(shoot_out, sizeof shoot_out, p.shoot_out, p.names);
    std::strncat(out, shoot_out, size - std::strlen(out) - 1);
  }
}

void story_text(const NEWS_ITEM& item, const PRAISE& p, char* out, size_t size) {
  out[0] = 0;
  const int v = p.variant;
  if (v < 0) return;
  switch (p.situation) {
    case 41: future_international(out, size, p, v > 3 ? 3 : v); break;
    case 42: write(out, size, *variant_forms(YOUNG_PROSPECT, v), p, v <= 1 ? by_position(p) : p.names); break;
    case 43: in_form(out, size, p, static_cast<uint32_t>(item.parameters[14]), v); break;
    case 45: {
      NAMES names = p.names;
      if (v == 1) names.set(CLUB_NAME, p.club_long.text, p.club_long.grammar);
      write(out, size, *variant_forms(DEVELOPING, v), p, names);
      break;
    }
    case 46: write(out, size, *variant_forms(BIGGER_CLUBS, v), p, v == 0 ? by_position(p) : p.names); break;
    case 47: write(out, size, *variant_forms(EXPERIENCED, v), p, p.names); break;
    case 48: case 49: world_class(out, size, p, v > 2 ? 2 : v); break;
    case 50: write(out, size, *variant_forms(NEW_SIGNING, v), p, p.names); break;
    case 51: tournament_tip(out, size, p, v > 3 ? 3 : v); break;
    case 52: tournament_match(out, size, p, v > 3 ? 3 : v); break;
    default: write(out, size, CALL_UP[0], p, p.names);
  }
}

// ---- Headline, links, the builder ----

const char* headline_key(const PRAISE& p) {
  const int k = positive_modulo(p.player + p.variant, 3);
  switch (p.situation) {
    case 41: {
      static const char* const KEYS[] = {"<%s - Player Name> rated highly", "<%s - Player Name> a 'future international'",
                                         "<%s - Player Name> set for call-up ?"};
      return KEYS[k];
    }
    case 42: {
      static const char* const KEYS[] = {"<%s - Player Name> shows promise", "Talented <%s - Player Name> given boost",
                                         "Youngster <%s - Player Name> praised"};
      return KEYS[k];
    }
    case 43: return "<%s - Player Name> praised";
    case 44: return "<%s - Player Name> set for call-up ?";
    case 45: return "<%s - Player Name> on the rise";
    case 46: return "Big move close for <%s - Player Name> ?";
    case 47: return "<%s - Player Name>{} attitude praised";
    case 48: case 49: return "<%s - Player Name> world class talent";
    case 50: return "<%s - Player Name> impresses at {}<%s - Club Name (eg. Everton)>{}";
    case 51: return "<%s - Player Name> tipped to shine on world stage";
    case 52: {
      const int64_t product = static_cast<int64_t>(p.player) * p.variant;
      return ((product % 17) + 17) % 17 < 7 ? "<%s - Player Name> stars in {}<%s - Comp Name eg World Cup>{}"
                                            : "<%s - Player Name> lights up {}<%s - Comp Name eg World Cup>{}";
    }
    default: return "<%s - Player Name> touted";
  }
}

void headline_text(const PRAISE& p, char* out, size_t size) {
  NAMES names;
  names.set(PLAYER_NAME, p.player_short.text);
  names.set(CLUB_NAME, p.club_short.text, p.club_short.grammar);
  names.set(COMP_NAME, p.comp_short.text, p.comp_short.grammar);
  if (positive_modulo(p.variant, 8) == positive_modulo(p.player, 7)) {
    names.set(STYLE, p.type.description, p.type.description_grammar);
    fill(out, size, "Praise for {}<%s - Club Name (eg. Everton)>{} {}<%s position name (eg Striker)>{}", names);
    return;
  }
  fill(out, size, headline_key(p), names);
}

void add_links(COMP_TEXT& out, const PRAISE& p, bool full) {
  if (p.match) link_match(out, full ? p.score : "", p.ref);
  link_people(out, {{p.player_full.text, p.player_full.record},
                    {p.player_short.text, p.player_short.record},
                    {p.manager_full.text, p.manager_full.record},
                    {p.manager_short.text, p.manager_short.record},
                    {p.great.text, p.great.record}});
  link_club(out, p.great_team);
  link_club(out, p.closing);
  link_club(out, p.club);
  if (p.club) link_nation(out, p.club->nation, true);
  link_nation(out, p.player_nation, false);
  for (NATION* host : p.hosts) link_nation(out, host, false);
  comp_text_add_links(&out, {&p.comp_long, &p.comp_short});
}

int praise_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT& out) {
  PRAISE p;
  if (!read_records(item, reader, p)) return 0;
  prepare_names(item, p);
  char text[TEXT_SIZE];
  if (full) {
    char story[TEXT_SIZE], reply[TEXT_SIZE];
    story_text(item, p, story, sizeof story);
    player_story_reply(p.reply, p.names, reply, sizeof reply);
    join_story(text, sizeof text, story, reply);
  } else {
    headline_text(p, text, sizeof text);
  }
  out.set_text(text);
  add_links(out, p, full != 0);
  return 1;
}

}  // namespace

void media_register_praise_text() { news_set_text_builder(NEWS_PLAYER_PRAISED, praise_text); }
