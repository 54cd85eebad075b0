// The words of the Select Media Response dialog: what the press (or a named pundit) said, by the
// story's code, and the manager's two lines of answer beside "No Comment".
#include <cstring>

#include "code/screens/office/media_response.h"
#include "framework/lang_format.h"

namespace {

struct OPTION_TEXTS {
  int first, last;  // the story codes
  const char* answer_1;
  const char* answer_2;
};

constexpr OPTION_TEXTS OPTIONS[] = {
    {3, 3, "He will feature in my plans", "He is surplus to requirements"},
    {10, 10, "Deny rift", "Admit rift"},
    {33, 34, "Deny rift", "Admit rift"},
    {19, 19, "This is a temporary change", "He's a good player and will adjust to his new position in time"},
    {31, 31, "Deny rumour", "Confirm rumour"},
    {37, 37, "I have no plans to sign new players at this time", "I am looking to strengthen the squad"},
    {40, 52, "Build up praise", "Play down praise"},
    {60, 61, "Defend Team", "Criticise Team"},
    {63, 63, "We will survive", "We live in hope"},
    {64, 65, "We are challengers", "We were never challengers"},
    {66, 66, "We will be challenging", "We have no expectation anyway"},
    {67, 67, "We are building for the future", "We need to improve"},
    {68, 68, "We will be in the final reckoning", "We have no expectation anyway"},
    {82, 82, "Blame team", "Blame player"},
    {90, 90, "We are are challengers", "We have no expectation"},
    {91, 91, "We will be challengers", "We need time to gel"},
    {92, 92, "We can conquer", "We are not yet good enough"},
    {93, 93, "We are challengers", "Play down talk of winning it"},
    {98, 98, "We are challengers", "Play down talk of winning it"},
    {95, 95, "We are challengers", "Play down talk of going up"},
    {96, 96, "We will stay up", "We are still in trouble"},
    {97, 97, "We are challengers", "Deny ambition for title"},
    {99, 99, "We are challengers", "Deny ambition for title"},
    {130, 130, "His aggression is an essential part of his game",
     "I will be speaking to the player about his behaviour shortly"},
};

struct STORY_TEXT {
  int first, last;
  MEDIA_RESPONSE_SUBJECT subject;
  const char* media;
  const char* staff;  // the form naming a pundit; null when there is none
};

constexpr STORY_TEXT STORIES[] = {
    {1, 1, MEDIA_SUBJECT_PLAYER,
     "The media have questioned <%s - Player Name>{s} loyalty to the club.\n\nChoose your response to them", nullptr},
    {3, 3, MEDIA_SUBJECT_PLAYER,
     "The media have suggested that <%s - Player Name>{} is out of favour.\n\nChoose your response to them", nullptr},
    {6, 6, MEDIA_SUBJECT_PLAYER,
     "The media have speculated that <%s - Player Name> is too indisciplined for first team football.\n\nChoose your "
     "response to them",
     nullptr},
    {7, 7, MEDIA_SUBJECT_PLAYER,
     "The media have questioned whether <%s - Player Name>{} is ready for first team football.\n\nChoose your "
     "response to them",
     nullptr},
    {8, 8, MEDIA_SUBJECT_PLAYER,
     "The media have questioned the effect of <%s - Player Name>{} lax attitude towards training.\n\nChoose your "
     "response to them",
     nullptr},
    {9, 9, MEDIA_SUBJECT_PLAYER,
     "The media have questioned the wisdom of signing <%s - Player Name>.\n\nChoose your response to them", nullptr},
    {10, 10, MEDIA_SUBJECT_PLAYER,
     "The media have indicated that <%s - Player Name>{} was unhappy at being substituted.\n\nChoose your response "
     "to them",
     nullptr},
    {12, 12, MEDIA_SUBJECT_PLAYER,
     "The media have questioned whether <%s - Player Name> is giving his all during matches since deciding to "
     "leave the club.\n\nChoose your response to them",
     nullptr},
    {13, 13, MEDIA_SUBJECT_PLAYER,
     "The media have accused <%s - Player Name>{} of complacency.\n\nChoose your response to them", nullptr},
    {17, 17, MEDIA_SUBJECT_PLAYER,
     "The media have accused <%s - Player Name>{} of under-achieving this season.\n\nChoose your response to them",
     nullptr},
    {19, 19, MEDIA_SUBJECT_PLAYER,
     "The media have suggested that <%s - Player Name>{} is unhappy with his current tactical role.\n\nChoose your "
     "response to them",
     nullptr},
    {30, 30, MEDIA_SUBJECT_PLAYER,
     "The media quoted <%s - Player Name> as questioning his teammates ability.\n\nChoose your response to them",
     nullptr},
    {31, 31, MEDIA_SUBJECT_PLAYER,
     "The media have speculated that <%s - Player Name> may be leaving the club in the near future.\n\nChoose your "
     "response to them",
     nullptr},
    {32, 32, MEDIA_SUBJECT_PLAYER,
     "The media quoted <%s - Player Name> as insulting the clubs fans.\n\nChoose your response to them", nullptr},
    {33, 33, MEDIA_SUBJECT_PLAYER,
     "The media have indicated that there is a rift between yourself and <%s - Player Name>.\n\nChoose your "
     "response to them",
     nullptr},
    {34, 34, MEDIA_SUBJECT_PLAYER,
     "The media have quoted <%s - Player Name> as saying there is a rift between you.\n\nChoose your response to "
     "them",
     nullptr},
    {35, 35, MEDIA_SUBJECT_PLAYER,
     "<%s - Player Name>{} has gone public and complained of being left out of your squad.\n\nChoose your response "
     "to the press",
     nullptr},
    {37, 37, MEDIA_SUBJECT_PLAYER,
     "The media have mentioned <%s - Player Name>{s} insecurity about you signing more players.\n\nChoose your "
     "response to them",
     nullptr},
    {40, 52, MEDIA_SUBJECT_PLAYER,
     "The media have been praising <%s - Player Name>{s} ability.\n\nChoose your response to them", nullptr},
    {60, 60, MEDIA_SUBJECT_NONE,
     "The club's supporters have been complaining about the clubs recent performances.\n\nChoose your response to "
     "them",
     nullptr},
    {61, 61, MEDIA_SUBJECT_NONE,
     "Your supporters are reported to have lost patience with the team after the last result.\n\nChoose your "
     "response to them",
     nullptr},
    {63, 63, MEDIA_SUBJECT_NONE, "The media have tipped your team for the drop.\n\nChoose your response to them",
     "<%s - staff name> has tipped your team for the drop.\n\nChoose your response to him"},
    {64, 64, MEDIA_SUBJECT_NONE,
     "The media have been writing off your chances of promotion.\n\nChoose your response to them",
     "<%s - staff name> has written off your chances of promotion.\n\nChoose your response to him"},
    {65, 65, MEDIA_SUBJECT_NONE,
     "The media have been writing off your chances of winning the title.\n\nChoose your response to them",
     "<%s - staff name> has written off your chances of winning the title.\n\nChoose your response to him"},
    {93, 93, MEDIA_SUBJECT_NONE,
     "The media have been writing off your chances of winning the title.\n\nChoose your response to them",
     "<%s - staff name> has written off your chances of winning the title.\n\nChoose your response to him"},
    {66, 66, MEDIA_SUBJECT_NONE,
     "The media have written off your chances of silverware this season.\n\nChoose your response to them",
     "<%s - staff name> has written off your chances of silverware this season.\n\nChoose your response to him"},
    {67, 67, MEDIA_SUBJECT_NONE, "The media have labelled your team 'boring'.\n\nChoose your response to them",
     "<%s - staff name> has labelled your team 'boring'.\n\nChoose your response to him"},
    {68, 68, MEDIA_SUBJECT_NATION,
     "The media have written off {}<%s - Nation eg England>{s} chances.\n\nChoose your response to them",
     "<%s - staff name> has written off {}<%s - Nation eg England>{s} chances.\n\nChoose your response to him"},
    {82, 82, MEDIA_SUBJECT_PLAYER,
     "The media have accused your team of failing to provide chances for <%s - Player Name>.\n\nChoose your "
     "response to them",
     nullptr},
    {90, 90, MEDIA_SUBJECT_NATION,
     "The media are tipping {}<%s - Nation eg England>{} for glory.\n\nChoose your response to them",
     "<%s - staff name> has tipped {}<%s - Nation eg England>{} for glory.\n\nChoose your response to him"},
    {91, 91, MEDIA_SUBJECT_NONE,
     "The media expect your purchases to bring immediate results.\n\nChoose your response to them", nullptr},
    {92, 92, MEDIA_SUBJECT_CONTINENT,
     "The media have tipped your team to conquer {}<%s continent eg Africa>{}.\n\nChoose your response to them",
     "<%s - staff name> has tipped your team to conquer {}<%s continent eg Africa>{}.\n\nChoose your response to "
     "him"},
    {95, 95, MEDIA_SUBJECT_NONE, "The media have tipped your team for promotion.\n\nChoose your response to them",
     "<%s - staff name> has tipped your team for promotion.\n\nChoose your response to him"},
    {96, 96, MEDIA_SUBJECT_NONE,
     "The media have tipped your team to escape the drop.\n\nChoose your response to them",
     "<%s - staff name> has tipped your team to escape the drop.\n\nChoose your response to him"},
    {97, 99, MEDIA_SUBJECT_NONE,
     "The media have been discussing your chances of winning the title.\n\nChoose your response to them",
     "<%s - staff name> has been discussing your chances of winning the title.\n\nChoose your response to him"},
    {130, 130, MEDIA_SUBJECT_PLAYER,
     "<%s - Player Name> has been accused of being a dirty player.\n\nChoose your response to this accusation",
     nullptr},
};

constexpr STORY_TEXT OTHER_STORY = {
    0, 0, MEDIA_SUBJECT_PLAYER,
    "The media have questioned <%s - Player Name>{s} ability.\n\nChoose your response to them", nullptr};

// The smallest buffer an answer text is written into.
constexpr int OPTION_BUFFER = 15;

}  // namespace

int media_response_option_text(int code, int answer, char* buffer, int length) {
  if (!buffer || length < OPTION_BUFFER) return 0;
  const char* text = "No Comment";
  if (answer == 1 || answer == 2) {
    text = answer == 1 ? "Defend Player" : "Criticise Player";
    for (const OPTION_TEXTS& o : OPTIONS)
      if (code >= o.first && code <= o.last) text = answer == 1 ? o.answer_1 : o.answer_2;
  }
  lang_format(buffer, static_cast<size_t>(length), text);
  return 1;
}

MEDIA_RESPONSE_TEXT media_response_story_text(int code, bool pundit_named) {
  const STORY_TEXT* found = &OTHER_STORY;
  for (const STORY_TEXT& s : STORIES)
    if (code >= s.first && code <= s.last) found = &s;
  // A player's story names the player; a club's story a pundit only in its own form.
  if (found->subject != MEDIA_SUBJECT_PLAYER && pundit_named && found->staff)
    return {found->staff, found->subject, true};
  return {found->media, found->subject, found->subject == MEDIA_SUBJECT_PLAYER};
}
