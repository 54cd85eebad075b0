// The words of a press story questioning a player (news 3024): the headline, and the story chosen by
// its situation and variant for a reader at home or abroad, ended by the manager's answer.
#include <cstdio>
#include <cstring>
#include <span>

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

using namespace media_words;
using news_event::PERSON_TEXT;

namespace {

// ---- The stories ----

constexpr FORMS POOR_FORM[] = {
    {"A national newspaper has claimed that <%s - Player Name>{} is badly out of form and no longer deserves his "
     "place in the {}<%s - Club Name (eg. Everton)>{} side.",
     "A national newspaper in {}<%s - nation (eg. England)>{} has claimed that <%s - Player Name>{} is badly out of "
     "form and no longer deserves his place in the {}<%s - Club Name (eg. Everton)>{} side."},
    {"{An}<%s - Media type (eg German radio station)>{} has claimed that <%s - Player Name>{s} below-par performances "
     "are undermining {}<%s - Club Name (eg. Everton)>{s} tactics."},
    {"Several newspapers have questioned whether <%s - Player Name>{} is still good enough to play for {}<%s - Club "
     "Name (eg. Everton)>{} after a run of poor performances.",
     "Several newspapers in {}<%s - nation (eg. England)>{} have questioned whether <%s - Player Name>{} is still good "
     "enough to play for {}<%s - Club Name (eg. Everton)>{} after a run of poor performances."},
    {"A former manager of {}<%s - Club Name (eg. Everton)>{} has told the press that <%s - Player Name>{} would never "
     "have been picked in his side while playing in his current form."},
    {"A television pundit has described <%s - Player Name>{s} recent performances for {}<%s - Club Name (eg. "
     "Everton)>{} as the worst of his career.",
     "A television pundit in {}<%s - nation (eg. England)>{} has described <%s - Player Name>{s} recent performances "
     "for {}<%s - Club Name (eg. Everton)>{} as the worst of his career."},
    {"The sports pages are full of criticism of <%s - Player Name>{} following his latest disappointing display for "
     "{}<%s - Club Name (eg. Everton)>{}.",
     "The sports pages in {}<%s - nation (eg. England)>{} are full of criticism of <%s - Player Name>{} following his "
     "latest disappointing display for {}<%s - Club Name (eg. Everton)>{}."},
    {"{An}<%s - Media type (eg German radio station)>{} has suggested that {}<%s - Club Name (eg. Everton)>{} would "
     "be better off without <%s - Player Name>{} on current form."},
    {"Supporters phoning a local radio show have called for <%s - Player Name>{} to be dropped from the {}<%s - Club "
     "Name (eg. Everton)>{} side.",
     "{An}<%s - nationality (eg English)>{} radio phone-in has heard supporters call for <%s - Player Name>{} to be "
     "dropped from the {}<%s - Club Name (eg. Everton)>{} side."},
};

constexpr FORMS NOT_SETTLING[] = {
    {"<%s - Player Name>{} is said to be struggling to find a suitable house since his move to {}<%s - Club City (eg. "
     "Liverpool)>{}, according to {an}<%s - Media type (eg German radio station)>{}."},
    {"An estate agent has told {an}<%s - Media type (eg. Italian national paper)>{} that <%s - Player Name>{} has asked "
     "him to find him a property in {}<%s - country name (eg. Italy)>{} as he has no intention of staying in {}<%s - "
     "Nation Name (eg. England)>{} much longer.",
     nullptr, true},
    {"Friends of <%s - Player Name>{} have told a national newspaper that he is lonely in {}<%s - Club City (eg. "
     "Liverpool)>{} without his family or friends around him.",
     "Friends of <%s - Player Name>{} have told a newspaper in {}<%s - nation (eg. England)>{} that he is lonely in "
     "{}<%s - Club City (eg. Liverpool)>{} without his family or friends around him."},
    {"<%s - Player Name>{} is reported to be unhappy with the people, the food and the weather in {}<%s - Club City "
     "(eg. Liverpool)>{}, according to a national newspaper.",
     "<%s - Player Name>{} is reported to be unhappy with the people, the food and the weather in {}<%s - Club City "
     "(eg. Liverpool)>{}, according to a newspaper in {}<%s - nation (eg. England)>{}."},
    {"Sources close to <%s - Player Name>{} have indicated that the player is homesick and longs to return to {}<%s - "
     "Nation Name (eg. England)>{}."},
    {"<%s - Player Name>{} is rumoured to have been talking to clubs in {}<%s - Nation Name (eg. England)>{} about a "
     "return home."},
    {"<%s - Player Name>{} has told friends that he wants to end his career in {}<%s - Nation Name (eg. England)>{} "
     "and would welcome a move away from {}<%s - Club Name (eg. Everton)>{}."},
};

constexpr FORMS SQUAD_PLACE[] = {
    {"{An}<%s - Media type (eg Spanish sports paper)>{} has raised doubts over <%s - Player Name>{s} claims for a place "
     "in the {}<%s - Club Name (eg. Everton)>{} squad."},
};

constexpr FORMS OUT_OF_FAVOUR[] = {
    {"A national newspaper has claimed that <%s - Player Name>{} must move on from {}<%s - Club Name (eg. Everton)>{} "
     "if he is to stay in contention for a place in the {}<%s - Nation Nationality (eg. English)>{} national squad.",
     "A newspaper in {}<%s - nation (eg. England)>{} has claimed that <%s - Player Name>{} must move on from {}<%s - "
     "Club Name (eg. Everton)>{} if he is to stay in contention for a place in the {}<%s - Nation Nationality (eg. "
     "English)>{} national squad."},
    {"{An}<%s - Media type (eg German radio station)>{} has reported that <%s - Player Name> is out of favour with his "
     "manager and will have to fight to regain his first team place at {}<%s - Club Name (eg. Everton)>{}."},
    {"{An}<%s - Media type (eg German radio station)>{} has suggested that <%s - Player Name>{} should find a club "
     "that rewards his approach to the game, as he is clearly out of favour at {}<%s - Club Name (eg. Everton)>{}."},
    {"Journalists are asking whether <%s - Player Name>{} is still valued at {}<%s - Club Name (eg. Everton)>{} after "
     "another spell out of the side.",
     "Journalists in {}<%s - nation (eg. England)>{} are asking whether <%s - Player Name>{} is still valued at {}<%s "
     "- Club Name (eg. Everton)>{} after another spell out of the side."},
    {"{An}<%s - Media type (eg German radio station)>{} has reported that <%s - Player Name>{s} career at {}<%s - Club "
     "Name (eg. Everton)>{} is effectively over after falling out of favour with his manager."},
};

constexpr FORMS TOO_OLD[] = {
    {"A national newspaper has questioned <%s - Player Name>{s} suitability as a first team player at {}<%s - Club "
     "Name (eg. Everton)>{} at his age.",
     "A newspaper in {}<%s - nation (eg. England)>{} has questioned <%s - Player Name>{s} suitability as a first team "
     "player at {}<%s - Club Name (eg. Everton)>{} at his age."},
    {"A press campaign is building up against <%s - Player Name> based on the notion that he is too old to be playing "
     "the game at this level.",
     "A press campaign is building up in {}<%s - nation (eg. England)>{} against <%s - Player Name> based on the "
     "notion that he is too old to be playing the game at this level."},
    {"{An}<%s - Media type (eg German radio station)>{} has claimed that <%s - Player Name>{} is past his prime and "
     "that {}<%s - Club Name (eg. Everton)>{} should be looking for a younger replacement."},
};

constexpr FORMS PRESSURE[] = {
    {"A national newspaper has questioned whether <%s - Player Name>{} is mature enough to cope with first team "
     "football at {}<%s - Club Name (eg. Everton)>{}.",
     "A newspaper in {}<%s - nation (eg. England)>{} has questioned whether <%s - Player Name>{} is mature enough to "
     "cope with first team football at {}<%s - Club Name (eg. Everton)>{}."},
    {"Several leading sports writers are seriously questioning <%s - Player Name>{s} ability to handle the pressure of "
     "first team football at {}<%s - Club Name (eg. Everton)>{}.",
     "Several leading sports writers in {}<%s - nation (eg. England)>{} are seriously questioning <%s - Player Name>{s} "
     "ability to handle the pressure of first team football at {}<%s - Club Name (eg. Everton)>{}."},
};

constexpr FORMS INDISCIPLINE[] = {
    {"A newspaper article questioned whether <%s - Player Name>{s} undoubted ability on the pitch is worth the problems "
     "that his poor discipline brings to {}<%s - Club Name (eg. Everton)>{}.",
     "A newspaper article in {}<%s - nation (eg. England)>{} questioned whether <%s - Player Name>{s} undoubted ability "
     "on the pitch is worth the problems that his poor discipline brings to {}<%s - Club Name (eg. Everton)>{}."},
};

constexpr FORMS TOO_YOUNG[] = {
    {"{An}<%s - Media type (eg German radio station)>{} has claimed that <%s - Player Name>{} is not yet ready for "
     "first team football at {}<%s - Club Name (eg. Everton)>{}."},
    {"The local press are seriously questioning {}<%s - Club Name eg Arsenal>{s} wisdom in exposing <%s - Player Name> "
     "to first team football at such a tender age.",
     "The press in {}<%s - nation (eg. England)>{} are seriously questioning {}<%s - Club Name eg Arsenal>{s} wisdom in "
     "exposing <%s - Player Name> to first team football at such a tender age."},
};

constexpr FORMS TRAINING[] = {
    {"A television pundit has said that he would not put up with <%s - Player Name>{s} attitude towards training if "
     "he were in charge at {}<%s - Club Name (eg. Everton)>{}.",
     "A television pundit in {}<%s - nation (eg. England)>{} has said that he would not put up with <%s - Player "
     "Name>{s} attitude towards training if he were in charge at {}<%s - Club Name (eg. Everton)>{}."},
    {"{An}<%s - Media type (eg Italian newspaper)>{} reports that <%s - Player Name>{s} lax attitude towards training "
     "is setting a bad example for the youngsters at {}<%s - Club Name (eg. Everton)>{}."},
};

constexpr FORMS PURCHASE[] = {
    {"{}<%s - club eg Aston Villa>{} boss <%s - Rival Manager> has been quoted in the press as saying that while he "
     "believes <%s - Player Name> to be a quality player, he cannot see him doing the business under the current "
     "regime at {}<%s - Club Name (eg. Everton)>{}.",
     "{}<%s - club eg Aston Villa>{} boss <%s - Rival Manager> has been quoted in the {}<%s - nationality (eg "
     "English)>{} press as saying that while he believes <%s - Player Name> to be a quality player, he cannot see him "
     "doing the business under the current regime at {}<%s - Club Name (eg. Everton)>{}."},
    {"{}<%s - club eg Aston Villa>{} boss <%s - Rival Manager> has told reporters that he was amused to see {}<%s - "
     "Club Name (eg. Everton)>{} pay so much for <%s - Player Name>{}."},
    {"An inside source at {}<%s - Club Name (eg. Everton)>{} has told a national newspaper that the club's board have "
     "doubts over the purchase of <%s - Player Name>{}.",
     "An inside source at {}<%s - Club Name (eg. Everton)>{} has told a newspaper in {}<%s - nation (eg. England)>{} "
     "that the club's board have doubts over the purchase of <%s - Player Name>{}."},
    {"A television pundit has questioned whether <%s - Player Name>{} was worth the money that {}<%s - Club Name (eg. "
     "Everton)>{} paid for him."},
    {"The national press have suggested that <%s - Player Name>{s} bad start at {}<%s - Club Name (eg. Everton)>{} "
     "shows that the club paid too much for him.",
     "The press in {}<%s - nation (eg. England)>{} have suggested that <%s - Player Name>{s} bad start at {}<%s - Club "
     "Name (eg. Everton)>{} shows that the club paid too much for him."},
    {"A national newspaper has named <%s - Player Name>{} among the worst signings of the season following his "
     "disappointing start at {}<%s - Club Name (eg. Everton)>{}.",
     "A newspaper in {}<%s - nation (eg. England)>{} has named <%s - Player Name>{} among the worst signings of the "
     "season following his disappointing start at {}<%s - Club Name (eg. Everton)>{}."},
};

constexpr FORMS NOT_TRYING[] = {
    {"{An}<%s - Media type (eg Italian newspaper)>{} has suggested that <%s - Player Name> hasn't been giving 100 "
     "percent effort for {}<%s - Club Name (eg. Everton)>{} since deciding to leave the club."},
};

constexpr FORMS COMPLACENCY[] = {
    {"{An}<%s - Media type (eg German radio station)>{} has indicated that if he was in charge of {}<%s - Club Name (eg. "
     "Everton)>{}, he would never endure the complacency that <%s - Player Name>{} has been showing recently."},
    {"{An}<%s - Media type (eg German radio station)>{} has claimed that <%s - Player Name>{s} complacent displays are "
     "undermining {}<%s - Club Name (eg. Everton)>{s} tactics."},
    {"{An}<%s - Media type (eg German radio station)>{} has reported signs of complacency in <%s - Player Name>{s} "
     "recent performances for {}<%s - Club Name (eg. Everton)>{}."},
    {"A former {}<%s - Club Name (eg. Everton)>{} manager has told {an}<%s - Media type (eg German radio station)>{} "
     "that he would stamp out the complacency that <%s - Player Name>{} has been showing recently."},
};

constexpr FORMS KEEPER_ERRORS[] = {
    {"A national newspaper has run a column indicating that <%s - Player Name>{s} inconsistent form is costing {}<%s - "
     "Club Name (eg. Everton)>{} dearly.",
     "A newspaper in {}<%s - nation (eg. England)>{} has run a column indicating that <%s - Player Name>{s} "
     "inconsistent form is costing {}<%s - Club Name (eg. Everton)>{} dearly."},
    {"A national newspaper has blamed lapses in concentration for the goals that <%s - Player Name>{} has conceded for "
     "{}<%s - Club Name (eg. Everton)>{} recently.",
     "A newspaper in {}<%s - nation (eg. England)>{} has blamed lapses in concentration for the goals that <%s - Player "
     "Name>{} has conceded for {}<%s - Club Name (eg. Everton)>{} recently."},
    {"Several newspapers have suggested that <%s - Player Name>{s} erratic form may force {}<%s - Club Name (eg. "
     "Everton)>{} to look for another goalkeeper.",
     "Several newspapers in {}<%s - nation (eg. England)>{} have suggested that <%s - Player Name>{s} erratic form may "
     "force {}<%s - Club Name (eg. Everton)>{} to look for another goalkeeper."},
    {"{An}<%s - Media type (eg German radio station)>{} has claimed that the {}<%s - Club Name (eg. Everton)>{} "
     "defenders have no confidence in goalkeeper <%s - Player Name>{}."},
    {"{An}<%s - Media type (eg German radio station)>{} has questioned whether <%s - Player Name>{} can command the "
     "respect of the {}<%s - Club Name (eg. Everton)>{} defence."},
};

constexpr FORMS POOR_RUN[] = {
    {"A newspaper article suggested that <%s - Player Name>{s} poor performances may be the cause of {}<%s - Club Name "
     "(eg. Everton)>{s} poor run of form.",
     "A newspaper article in {}<%s - nation (eg. England)>{} suggested that <%s - Player Name>{s} poor performances may "
     "be the cause of {}<%s - Club Name (eg. Everton)>{s} poor run of form."},
};

constexpr FORMS OUT_OF_POSITION[] = {
    {"{An}<%s - Media type (eg Italian newspaper)>{} reported that {}<%s - Club Name (eg. Roma)>{s} <%s - Player Name> "
     "is amazed to find himself being played outfield.\n\nThe player considers himself to be a goalkeeper and would "
     "prefer to be fielded as such."},
    {"{An}<%s - Media type (eg Italian newspaper)>{} reported that {}<%s - Club Name (eg. Roma)>{s} <%s - Player Name> "
     "is upset that he isn't being played in his strongest position.\n\nThe player considers himself to be a natural "
     "{}<%s - Player Position> and would prefer to be fielded as such."},
};

constexpr FORMS BLAMES_TEAMMATES[] = {
    {"A tabloid exclusive reveals that <%s - Player Name>{} believes his teammates at {}<%s - Club Name (eg. "
     "Everton)>{} are unwilling to adapt to new ideas.",
     "{An}<%s - nationality (eg English)>{} tabloid reveals that <%s - Player Name>{} believes his teammates at {}<%s - "
     "Club Name (eg. Everton)>{} are unwilling to adapt to new ideas."},
    {"A tabloid exclusive reveals that <%s - Player Name> believes the unwillingness of his teammates to change their "
     "style of play is the reason for his poor start at {}<%s - Club Name (eg. Everton)>{}.",
     "{An}<%s - nationality (eg English)>{} tabloid reveals that <%s - Player Name> believes the unwillingness of his "
     "teammates to change their style of play is the reason for his poor start at {}<%s - Club Name (eg. Everton)>{}."},
};

constexpr FORMS SUPPORTERS[] = {
    {"A spokesman for the {}<%s - Club Name (eg. Everton)>{} supporters' club has hit back at <%s - Player Name>{} "
     "after the player's remarks about the fans in {an}<%s - Media type (eg German radio station)>{}."},
    {"Rumours in the national press suggest that <%s - Player Name>{} has criticised the apathy of the {}<%s - Club "
     "Name (eg. Everton)>{} supporters.",
     "Rumours in the {}<%s - nationality (eg English)>{} press suggest that <%s - Player Name>{} has criticised the "
     "apathy of the {}<%s - Club Name (eg. Everton)>{} supporters."},
    {"<%s - Player Name> is said to have lashed out at the lack of passion for the game among {}<%s - Club Name (eg. "
     "Everton)>{} supporters."},
};

constexpr FORMS MANAGER_TROUBLE[] = {
    {"{An}<%s - Media type (eg German radio station)>{} is speculating that <%s - Player Name>{} and {}<%s - Club Name "
     "(eg. Everton)>{} manager <%s - Manager Name>{} are not seeing eye to eye."},
    {"{}<%s - Club Name (eg. Roma)>{s} <%s - Player Name> has claimed that his lack of form in recent games can be put "
     "down to a lack of understanding from his manager <%s - Manager Name>{}.\n\n<%s - Player Name> said that he "
     "expected one of them to leave the club before too long."},
    {"<%s - Player Name>{} has told {an}<%s - Media type (eg German radio station)>{} that his manager <%s - Manager "
     "Name>{} is to blame for his poor form at {}<%s - Club Name (eg. Everton)>{}."},
    {"A national newspaper has reported that issues outside the game are behind the problems between <%s - Player "
     "Name>{} and his manager <%s - Manager Name>{} at {}<%s - Club Name (eg. Everton)>{}.",
     "A newspaper in {}<%s - nation (eg. England)>{} has reported that issues outside the game are behind the problems "
     "between <%s - Player Name>{} and his manager <%s - Manager Name>{} at {}<%s - Club Name (eg. Everton)>{}."},
};

constexpr FORMS CRITICISES_MANAGER[] = {
    {"<%s - Player Name>{} has told {an}<%s - Media type (eg German radio station)>{} that he is unhappy with the lack "
     "of understanding shown by his manager <%s - Manager Name>{} at {}<%s - Club Name (eg. Everton)>{}."},
    {"{}<%s - Club Name (eg. Roma)>{} manager <%s - Manager Name> has come under fire from one of his own "
     "players.\n\n<%s - Player Name> claims he does not believe <%s - Manager Name> has what it takes to motivate the "
     "players and needs to improve his communication skills."},
};

constexpr FORMS RESERVES[] = {
    {"<%s - Player Name>{} has told a national newspaper that he feels forgotten by his manager at {}<%s - Club Name "
     "(eg. Everton)>{} after a long spell in the reserves.",
     "<%s - Player Name>{} has told a newspaper in {}<%s - nation (eg. England)>{} that he feels forgotten by his "
     "manager at {}<%s - Club Name (eg. Everton)>{} after a long spell in the reserves."},
    {"{}<%s - Club Name (eg. Everton)>{s} <%s - Player Name>{} has told a journalist that he is fed up with being left "
     "to rot in the reserves. \n\nHe said that he should be treated with more consideration at this stage of his "
     "career."},
    {"<%s - Player Name>{} has voiced his frustration at being kept in the {}<%s - Club Name (eg. Everton)>{} "
     "reserves."},
    {"<%s - Player Name>{} has been quoted by {an}<%s - Media type (eg German radio station)>{} as saying that he "
     "deserves better than reserve team football at {}<%s - Club Name (eg. Everton)>{}."},
};

constexpr FORMS RUMOURED_SIGNING[] = {
    {"A {}< %s - Media String (ie. An article in The Sun)>{} indicated that <%s - Player Name>{} feels his position in "
     "the {}<%s - Club Name (eg. Arsenal)>{} first team is under threat from the rumoured signing of rival {}<%s - "
     "Position (eg. Striker)> <%s - Rumoured staff Name>{}."},
};

struct SITUATION {
  int code;
  std::span<const FORMS> forms;
};

constexpr SITUATION SITUATIONS[] = {
    {0, POOR_FORM},       {1, NOT_SETTLING},     {2, SQUAD_PLACE},     {3, OUT_OF_FAVOUR},
    {4, TOO_OLD},         {5, PRESSURE},         {6, INDISCIPLINE},    {7, TOO_YOUNG},
    {8, TRAINING},        {9, PURCHASE},         {12, NOT_TRYING},     {13, COMPLACENCY},
    {14, KEEPER_ERRORS},  {16, POOR_RUN},        {18, POOR_FORM},      {30, BLAMES_TEAMMATES},
    {32, SUPPORTERS},     {33, MANAGER_TROUBLE}, {34, CRITICISES_MANAGER}, {35, RESERVES},
    {37, RUMOURED_SIGNING},
};

// The form stories of situations 0 and 18 from variant 8 on, tested in order on the weakness word.
struct FLAG_STORY {
  uint32_t mask;
  uint32_t excluded;  // none of these bits may be set
  bool domestic_only;
  FORMS forms;
};

constexpr FLAG_STORY FLAG_STORIES[] = {
    {0x400200, 0, false,
     {"{An}<%s - Media type (eg German radio station)>{} has claimed that <%s - Player Name>{s} poor movement off the "
      "ball is leaving the {}<%s - Club Name (eg. Everton)>{} midfield short of attacking outlets."}},
    {0x102200, 0, false,
     {"{An}<%s - Media type (eg German radio station)>{} has suggested that <%s - Player Name>{s} poor finishing has "
      "cost {}<%s - Club Name (eg. Everton)>{} points this season, adding that his first touch too often lets him "
      "down."}},
    {0x104200, 0, false,
     {"{An}<%s - Media type (eg German radio station)>{} has claimed that <%s - Player Name>{s} poor finishing is "
      "costing {}<%s - Club Name (eg. Everton)>{} dearly and that he should be working harder off the ball."}},
    {0x100200, 0, false,
     {"{An}<%s - Media type (eg German radio station)>{} has claimed that <%s - Player Name>{s} poor finishing has cost "
      "{}<%s - Club Name (eg. Everton)>{} valuable points this season."}},
    {0x480, 0, false,
     {"{An}<%s - Media type (eg German radio station)>{} has suggested that <%s - Player Name>{} cannot control the game "
      "from midfield and that {}<%s - Club Name (eg. Everton)>{} should be looking for a replacement."}},
    {0x500, 0, false,
     {"{An}<%s - Media type (eg German radio station)>{} has claimed that {}<%s - Club Name (eg. Everton)>{} supporters "
      "are being short-changed by <%s - Player Name>{s} lack of creativity."}},
    {0x20820, 0, false,
     {"{An}<%s - Media type (eg German radio station)>{} has blamed <%s - Player Name>{} for a series of defensive "
      "lapses and suggested that his manager should give someone else a chance."}},
    {0x1020, 0, false,
     {"{An}<%s - Media type (eg German radio station)>{} has claimed that <%s - Player Name>{s} lack of height is behind "
      "a series of defensive lapses at {}<%s - Club Name (eg. Everton)>{}."}},
    {0x20810, 0, false,
     {"A local newspaper columnist has blamed <%s - Player Name>{} for the defensive lapses that have cost {}<%s - Club "
      "Name (eg. Everton)>{} goals in recent games.",
      "A local newspaper columnist in {}<%s - nation (eg. England)>{} has blamed <%s - Player Name>{} for the defensive "
      "lapses that have cost {}<%s - Club Name (eg. Everton)>{} goals in recent games."}},
    {0x10001, 0, false,
     {"<%s - Player Name>{s} reputation as a 'bad boy' has come under scrutiny in the national press after a series of "
      "indifferent displays for {}<%s - Club Name (eg. Everton)>{}.",
      "<%s - Player Name>{s} reputation as a 'bad boy' has come under scrutiny in the {}<%s - nationality (eg "
      "English)>{} press after a series of indifferent displays for {}<%s - Club Name (eg. Everton)>{}."}},
    {0x1, 0, false,
     {"A newspaper article has accused <%s - Player Name>{} of petulance towards match officials in recent {}<%s - Club "
      "Name (eg. Everton)>{} games.",
      "A newspaper article in {}<%s - nation (eg. England)>{} has accused <%s - Player Name>{} of petulance towards "
      "match officials in recent {}<%s - Club Name (eg. Everton)>{} games."}},
    {0xa, 0, false,
     {"{An}<%s - Media type (eg German radio station)>{} has questioned whether <%s - Player Name>{} has the fitness to "
      "last ninety minutes for {}<%s - Club Name (eg. Everton)>{}."}},
    {0x8, 0, false,
     {"Several newspapers have suggested that a jaded <%s - Player Name>{} is in need of a rest after a long run in the "
      "{}<%s - Club Name (eg. Everton)>{} side.",
      "Several newspapers in {}<%s - nation (eg. England)>{} have suggested that a jaded <%s - Player Name>{} is in need "
      "of a rest after a long run in the {}<%s - Club Name (eg. Everton)>{} side."}},
    {0x2, 0, true,
     {"A local newspaper reporter has claimed that <%s - Player Name>{} is unable to last ninety minutes for {}<%s - "
      "Club Name (eg. Everton)>{}."}},
    {0x4000, 0, false,
     {"A former manager of the player has told the press that <%s - Player Name>{} is far too lazy when {}<%s - Club "
      "Name (eg. Everton)>{} are not in possession."}},
    {0x20000, 0, false,
     {"A former manager of the player has told the press that <%s - Player Name>{} is far too inconsistent to be a "
      "regular in the {}<%s - Club Name (eg. Everton)>{} side."}},
    {0x40000, 0x30, false,
     {"{}<%s - Club Name (eg. Everton)>{s} <%s - Player Name> has been criticised by a television pundit for his lack "
      "of willingness to run at opponents during recent games.\n\nHe said <%s - Player Name> has the potential to "
      "strike fear into the hearts of opposing defenders such is his ability with the ball at his feet."}},
};

// The match pieces by the result: win, draw, loss.
enum RESULT { WIN, DRAW, LOSS };

constexpr FORMS SUBSTITUTED[] = {
    {"{An}<%s - Media type (eg Italian newspaper)>{} reported that {}<%s - Club Name (eg. Roma)>{s} <%s - Player Name> "
     "was clearly unhappy at being substituted during the <%s - score (eg 4-0)> win over {}<%s - opposition team (eg "
     "Wigan)>{}.\n\nThis has caused rumours of friction between him and manager <%s - Manager Name>."},
    {"{An}<%s - Media type (eg Italian newspaper)>{} reported that {}<%s - Club Name (eg. Roma)>{s} <%s - Player Name> "
     "was clearly unhappy at being substituted during the <%s - score (eg 4-0)> draw with {}<%s - opposition team (eg "
     "Wigan)>{}.\n\nThis has caused rumours of friction between him and manager <%s - Manager Name>."},
    {"{An}<%s - Media type (eg Italian newspaper)>{} reported that {}<%s - Club Name (eg. Roma)>{s} <%s - Player Name> "
     "was clearly unhappy at being substituted during the <%s - score (eg 4-0)> defeat by {}<%s - opposition team (eg "
     "Wigan)>{}.\n\nThis has caused rumours of friction between him and manager <%s - Manager Name>."},
};

// Situation 17 with a match: [variant][result].
constexpr FORMS FORM_AFTER_MATCH[3][3] = {
    {{"After {}<%s - Club Name (eg. Roma)>{s} <%s - score (eg 4-0)> win over {}<%s - opposition team (eg Wigan)>{}, "
      "{an}<%s - Media type (eg Italian newspaper)>{} claimed that <%s - Player Name>{} is not showing the form that he "
      "is clearly capable of this season."},
     {"After {}<%s - Club Name (eg. Roma)>{s} <%s - score (eg 4-0)> draw with {}<%s - opposition team (eg Wigan)>{}, "
      "{an}<%s - Media type (eg Italian newspaper)>{} claimed that <%s - Player Name>{} is not showing the form that he "
      "is clearly capable of this season."},
     {"After {}<%s - Club Name (eg. Roma)>{s} <%s - score (eg 4-0)> defeat by {}<%s - opposition team (eg Wigan)>{}, "
      "{an}<%s - Media type (eg Italian newspaper)>{} claimed that <%s - Player Name>{} is not showing the form that he "
      "is clearly capable of this season."}},
    {{"At the press conference after {}<%s - Club Name (eg. Roma)>{s} <%s - score (eg 4-0)> win over {}<%s - "
      "opposition team (eg Wigan)>{}, reporters questioned whether <%s - Player Name>{} is still the {}<%s - position "
      "name (eg. goalscorer)>{} he was last season.",
      "At the press conference after {}<%s - Club Name (eg. Roma)>{s} <%s - score (eg 4-0)> win over {}<%s - "
      "opposition team (eg Wigan)>{}, {}<%s - nationality (eg English)>{} reporters questioned whether <%s - Player "
      "Name>{} is still the {}<%s - position name (eg. goalscorer)>{} he was last season."},
     {"At the press conference after {}<%s - Club Name (eg. Roma)>{s} <%s - score (eg 4-0)> draw with {}<%s - "
      "opposition team (eg Wigan)>{}, reporters questioned whether <%s - Player Name>{} is still the {}<%s - position "
      "name (eg. goalscorer)>{} he was last season.",
      "At the press conference after {}<%s - Club Name (eg. Roma)>{s} <%s - score (eg 4-0)> draw with {}<%s - "
      "opposition team (eg Wigan)>{}, {}<%s - nationality (eg English)>{} reporters questioned whether <%s - Player "
      "Name>{} is still the {}<%s - position name (eg. goalscorer)>{} he was last season."},
     {"At the press conference after {}<%s - Club Name (eg. Roma)>{s} <%s - score (eg 4-0)> defeat by {}<%s - "
      "opposition team (eg Wigan)>{}, reporters questioned whether <%s - Player Name>{} is still the {}<%s - position "
      "name (eg. goalscorer)>{} he was last season.",
      "At the press conference after {}<%s - Club Name (eg. Roma)>{s} <%s - score (eg 4-0)> defeat by {}<%s - "
      "opposition team (eg Wigan)>{}, {}<%s - nationality (eg English)>{} reporters questioned whether <%s - Player "
      "Name>{} is still the {}<%s - position name (eg. goalscorer)>{} he was last season."}},
    {{"A television pundit has said that despite {}<%s - Club Name (eg. Roma)>{s} <%s - score (eg 4-0)> win over {}<%s "
      "- opposition team (eg Wigan)>{}, <%s - Player Name>{} is not playing to the standard expected of him this "
      "season.",
      "A television pundit in {}<%s - nation (eg. England)>{} has said that despite {}<%s - Club Name (eg. Roma)>{s} "
      "<%s - score (eg 4-0)> win over {}<%s - opposition team (eg Wigan)>{}, <%s - Player Name>{} is not playing to "
      "the standard expected of him this season."},
     {"A television pundit has blamed <%s - Player Name>{} for {}<%s - Club Name (eg. Roma)>{s} <%s - score (eg 4-0)> "
      "draw with {}<%s - opposition team (eg Wigan)>{}, saying that he is not playing to the standard expected of him "
      "this season.",
      "A television pundit in {}<%s - nation (eg. England)>{} has blamed <%s - Player Name>{} for {}<%s - Club Name "
      "(eg. Roma)>{s} <%s - score (eg 4-0)> draw with {}<%s - opposition team (eg Wigan)>{}, saying that he is not "
      "playing to the standard expected of him this season."},
     {"A television pundit has blamed <%s - Player Name>{} for {}<%s - Club Name (eg. Roma)>{s} <%s - score (eg 4-0)> "
      "defeat by {}<%s - opposition team (eg Wigan)>{}, saying that he is not playing to the standard expected of him "
      "this season.",
      "A television pundit in {}<%s - nation (eg. England)>{} has blamed <%s - Player Name>{} for {}<%s - Club Name "
      "(eg. Roma)>{s} <%s - score (eg 4-0)> defeat by {}<%s - opposition team (eg Wigan)>{}, saying that he is not "
      "playing to the standard expected of him this season."}},
};

constexpr FORMS FORM_SUPPORTERS = {
    "{}<%s - Club Name (eg. Everton)>{} supporters have told {an}<%s - Media type (eg German radio station)>{} that "
    "<%s - Player Name>{} is not showing the form that he is clearly capable of this season."};

// ---- The item ----

struct STORY {
  int32_t player = -1;
  int variant = 0, situation = 0;
  CLUB* club = nullptr;
  bool domestic = false;
  bool match = false;
  RESULT_REF ref;
  CLUB* opponent = nullptr;
  int shoot_out = 0;
  uint32_t weakness = 0;
  bool goalkeeper = false;
  REPLY_STORY reply;
  PERSON_TEXT player_full, player_short, manager_full, manager_short, rival, other;
  TEXT_NAME club_short, club_long, nation_short, player_nation, rival_club, city, opponent_long;
  char nationality[NAME_SIZE] = "", player_nationality[NAME_SIZE] = "", outlet[NAME_SIZE] = "";
  char position[NAME_SIZE] = "", score[40] = "";
  PLAYER_TYPE_WORDS type;
  NAMES names;
};

const FORMS* situation_forms(int code, int variant) {
  for (const SITUATION& s : SITUATIONS)
    if (s.code == code) return variant_forms(s.forms, variant);
  return nullptr;
}

const FORMS* flag_story(uint32_t word, bool domestic) {
  for (const FLAG_STORY& f : FLAG_STORIES) {
    if ((word & f.mask) != f.mask || (word & f.excluded) || (f.domestic_only && !domestic)) continue;
    return &f.forms;
  }
  return nullptr;
}

RESULT result_of(const RESULT_REF& ref) {
  const int goals_for = ref.goals_for, goals_against = ref.goals_against;
  if (goals_for > goals_against) return WIN;
  return goals_for == goals_against ? DRAW : LOSS;
}

// The story's template, or null for the fallback.
const FORMS* story_forms(const STORY& s) {
  if (s.situation == 10) return s.match ? &SUBSTITUTED[result_of(s.ref)] : nullptr;
  if (s.situation == 17) {
    if (!s.match) return &FORM_SUPPORTERS;
    const int v = s.variant < 0 ? 0 : s.variant > 2 ? 2 : s.variant;
    return &FORM_AFTER_MATCH[v][result_of(s.ref)];
  }
  if (s.situation == 19) return &OUT_OF_POSITION[s.goalkeeper ? 0 : 1];
  if ((s.situation == 0 || s.situation == 18) && s.variant >= 8) {
    if (const FORMS* f = flag_story(s.weakness, s.domestic)) return f;
    return situation_forms(0, s.player % 8 < 0 ? 0 : s.player % 8);
  }
  return situation_forms(s.situation, s.variant);
}

constexpr int CELL_CLUB = 4, CELL_RIVAL = 11, CELL_MANAGER = 23, CELL_OTHER = 35;

void prepare_position(const NEWS_ITEM& item, STORY& s, POSITION_FLAGS code, POSITION_FLAGS positions, uint32_t strengths) {
  const int position_grammar = player_position_title(code, s.position, 0, NAME_SIZE);
  player_type_words(item.parameters[0], item.parameters[0] == item.parameters[CELL_MANAGER], positions, strengths,
                    s.type);
  s.names.set(POSITION_TITLE, s.position, position_grammar);
  s.names.set(PLAYER_TYPE, s.type.description, s.type.description_grammar);
  s.names.set(STYLE, s.type.style, s.type.style_grammar);
}

// Reads the cells into the story; false when a cell that names a record names none.
bool read_story(const NEWS_ITEM& item, const STAFF* reader, STORY& s) {
  const CELLS c(item);
  s.player = c[0];
  s.variant = c[5];
  s.situation = c[9];
  s.club = club_of(c[CELL_CLUB]);
  NATION* player_nation = nation_of(c[7]);
  CITY* city = c[8] >= 0 && c[8] < db_city_count ? &db_cities[c[8]] : nullptr;
  CLUB* rival_club = club_of(c[27]);
  if ((c[CELL_CLUB] != -1 && !s.club) || (c[7] != -1 && !player_nation) || (c[8] != -1 && !city) ||
      (c[27] != -1 && !rival_club))
    return false;
  s.domestic = same_nation(s.club, reader);
  s.match = c[28] == 1;
  uint32_t strengths;
  POSITION_FLAGS positions, code = 0;
  int32_t outlet;
  if (s.match) {
    uint8_t cursor = 29;
    record_unpack_result(&item, &cursor, &s.ref);
    const int32_t opponent = s.ref.opponent_id;
    s.opponent = club_of(opponent);
    if (!s.opponent) return false;
    s.shoot_out = c[40];
    strengths = static_cast<uint32_t>(c[41]);
    positions = static_cast<POSITION_FLAGS>(c[42]);
    outlet = c[43];
  } else {
    strengths = static_cast<uint32_t>(c[29]);
    positions = static_cast<POSITION_FLAGS>(c[30]);
    outlet = c[31];
    code = static_cast<POSITION_FLAGS>(c[32]);
    s.other = stored_person(item, CELL_OTHER, news_event::FULL_STYLE);
  }
  s.goalkeeper = code & POSITION_GOALKEEPER;
  s.weakness = static_cast<uint32_t>(c[18]);

  s.player_full = news_event::person_text(item, 0, news_event::FULL_STYLE);
  s.player_short = news_event::person_text(item, 0, news_event::HEADLINE_STYLE);
  s.manager_full = stored_person(item, CELL_MANAGER, news_event::FULL_STYLE);
  s.manager_short = stored_person(item, CELL_MANAGER, news_event::HEADLINE_STYLE);
  s.rival = stored_person(item, CELL_RIVAL, news_event::FULL_STYLE);
  NATION* club_nation = s.club ? s.club->nation : nullptr;
  s.club_short = club_text_name(s.club, false);
  s.club_long = club_text_name(s.club, true);
  s.nation_short = news_words::nation_text_name(club_nation, false);
  s.player_nation = news_words::nation_text_name(player_nation, true);
  s.rival_club = club_text_name(rival_club, false);
  s.city = news_words::city_text_name(city);
  nation_adjective(club_nation, s.nationality, sizeof s.nationality, 0);
  nation_adjective(player_nation, s.player_nationality, sizeof s.player_nationality, 0);
  uint8_t outlet_grammar = 0;
  media_outlet_phrase(s.club, c[6], outlet == -1 ? -1 : static_cast<int16_t>(outlet), reader, s.outlet, sizeof s.outlet,
                      &outlet_grammar);
  if (s.match) {
    s.opponent_long = club_text_name(s.opponent, true);
    score_text(s.score, sizeof s.score, s.ref.goals_for, s.ref.goals_against);
  }

  NAMES& n = s.names;
  n.set(MEDIA, s.outlet, outlet_grammar);
  n.set(PLAYER_NAME, s.player_full.text, PLAIN_GRAMMAR, s.player_short.text);
  n.set(MANAGER_NAME, s.manager_full.text, PLAIN_GRAMMAR, s.manager_short.text);
  n.set(RIVAL, s.rival.text);
  n.set(OTHER, s.other.text);
  n.set(RIVAL_CLUB, s.rival_club.text, s.rival_club.grammar);
  n.set(CLUB_NAME, s.club_short.text, s.club_short.grammar);
  n.set(CLUB_NATION, s.nation_short.text, s.nation_short.grammar);
  n.set(NATIONALITY, s.nationality);
  n.set(NATION_NAME, s.player_nation.text, s.player_nation.grammar);
  n.set(COUNTRY, s.player_nation.text, s.player_nation.grammar);
  n.set(NATION_NATIONALITY, s.player_nationality);
  n.set(CLUB_CITY, s.city.text, s.city.grammar);
  n.set(OPPONENT, s.opponent_long.text, s.opponent_long.grammar);
  n.set(SCORE, s.score);
  prepare_position(item, s, code, positions, strengths);

  REPLY_STORY& r = s.reply;
  r.reply = c[10];
  r.situation = s.situation;
  r.variant = s.variant;
  r.profile = s.weakness;
  r.status = c[16];
  r.age = c[17];
  r.recent = c[15] != 0;
  if (!s.match) {
    r.injured = c[33];
    r.low_attribute = c[34] != 0;
  }
  r.same_nation = s.domestic;
  r.first_person = reader_is(reader, c[CELL_MANAGER]);
  return true;
}

void story_text(const STORY& s, char* out, size_t size) {
  const FORMS* forms = story_forms(s);
  if (!forms) {
    std::snprintf(out, size,
                  "A newspaper article questioned whether %s's ability to program computer games meant he could "
                  "remember to do all the media rumour text.",
                  s.player_full.text);
    return;
  }
  NAMES names = s.names;
  const TEXT_NAME club_nation = news_words::nation_text_name(s.club ? s.club->nation : nullptr, true);
  if (forms->nations_swapped) names.set(NATION_NAME, club_nation.text, club_nation.grammar);
  fill(out, size, pick_form(*forms, s.domestic), names);
  if (s.match && (s.situation == 10 || s.situation == 17) && result_of(s.ref) == DRAW) {
    char shoot_out[TEXT_SIZE];
    shoot_out_sentence(shoot_out, sizeof shoot_out, s.shoot_out, names);
    std::strncat(out, shoot_out, size - std::strlen(out) - 1);
  }
}

void add_body_links(COMP_TEXT& out, const STORY& s) {
  link_people(out, {{s.rival.text, s.rival.record},
                    {s.player_full.text, s.player_full.record},
                    {s.player_short.text, s.player_short.record},
                    {s.other.text, s.other.record},
                    {s.manager_short.text, s.manager_short.record},
                    {s.manager_full.text, s.manager_full.record}});
  if (s.club) {
    link_nation(out, s.club->nation, true);
    link_club(out, s.club);
  }
  if (s.match) link_match(out, s.score, s.ref);
}

int body(const NEWS_ITEM& item, const STAFF* reader, COMP_TEXT& out) {
  STORY s;
  if (!read_story(item, reader, s)) return 0;
  char story[TEXT_SIZE], reply[TEXT_SIZE], text[TEXT_SIZE];
  story_text(s, story, sizeof story);
  player_story_reply(s.reply, s.names, reply, sizeof reply);
  join_story(text, sizeof text, story, reply);
  out.set_text(text);
  add_body_links(out, s);
  return 1;
}

const char* headline_key(const NEWS_ITEM& item) {
  const int32_t player = item.parameters[0], club = item.parameters[CELL_CLUB], variant = item.parameters[5];
  switch (item.parameters[9]) {
    case 0: {
      static const char* const KEYS[] = {"Criticism of <%s - Player Name>", "<%s - Player Name> under fire",
                                         "Media attack <%s - Player Name>"};
      return KEYS[positive_modulo(variant, 3)];
    }
    case 3: return "<%s - Player Name> out of favour";
    case 4: return "<%s - Player Name> past it ?";
    case 5: return "Pressure gets to <%s - Player Name>";
    case 6: return "<%s - Player Name>{} indiscipline costs {}<%s - Club Name (eg. Brighton)>{} dear";
    case 7: return "<%s - Player Name> too young ?";
    case 8: return "Media question <%s - Player Name>{s} attitude";
    case 9:
      return variant == 0 || variant == 1 ? "<%s - Rival Manager name> questions purchase of <%s - Player Name>{}"
                                          : "Media question purchase of <%s - Player Name>{}";
    case 10: case 19: case 33: return "Unrest reported at {}<%s - Club Name (eg. Brighton)>{}";
    case 12: return "Speculation over <%s - Player Name>{s} commitment";
    case 13: return "<%s - Player Name> accused of complacency";
    case 14: return "Media question <%s - Player Name>{s} ability";
    case 17: {
      static const char* const KEYS[] = {"Media question <%s - Player Name>{s} contribution",
                                         "<%s - Player Name> receives criticism",
                                         "Media disappointed in <%s - Player Name>{} this season"};
      // A variant of -1 would divide by nothing: it counts as one.
      const int divisor = variant + 1 == 0 ? 1 : variant + 1;
      return KEYS[positive_modulo(player + club / divisor, 3)];
    }
    case 34: return "<%s - Player Name> blast at manager";
    case 35: return "<%s - Player Name> interview";
    case 37: return "<%s - Player Name> concerned by transfer rumour";
    default: return "Speculation over <%s - Player Name>{} future";
  }
}

int headline(const NEWS_ITEM& item, COMP_TEXT& out) {
  CLUB* club = club_of(item.parameters[CELL_CLUB]);
  if (item.parameters[CELL_CLUB] != -1 && !club) return 0;
  const PERSON_TEXT player = news_event::person_text(item, 0, news_event::HEADLINE_STYLE);
  const PERSON_TEXT rival = stored_person(item, CELL_RIVAL, news_event::HEADLINE_STYLE);
  const TEXT_NAME club_short = club_text_name(club, false);
  NAMES names;
  names.set(PLAYER_NAME, player.text);
  names.set(RIVAL, rival.text);
  names.set(CLUB_NAME, club_short.text, club_short.grammar);
  char text[TEXT_SIZE];
  fill(text, sizeof text, headline_key(item), names);
  out.set_text(text);
  link_people(out, {{player.text, player.record}, {rival.text, rival.record}});
  if (club) {
    link_club(out, club);
    TEXT_NAME nation = news_words::nation_text_name(club->nation, true);
    comp_text_add_links(&out, {&nation});
  }
  return 1;
}

int questioned_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT& out) {
  return full ? body(item, reader, out) : headline(item, out);
}

}  // namespace

void media_register_questioned_text() { news_set_text_builder(NEWS_PLAYER_QUESTIONED, questioned_text); }
