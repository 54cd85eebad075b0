// The manager's answer to a story about one of his players, as a sentence: by the reply code, the
// story's situation and variant, the player's standing and the reader.
#include "code/media/reply_sentence.h"

#include <cstdio>

#include "code/media/story_words.h"

using namespace media_words;

namespace {

// Who the third-person sentence names by which name.
constexpr uint8_t MANAGER_SHORT = 1;
constexpr uint8_t PLAYER_FULL = 2;
constexpr int NONE = -100;

struct SENTENCE {
  const char* first;
  const char* third;  // null: no sentence
  uint8_t names = 0;
};

struct ROW {
  int codes[3];
  SENTENCE sentence;
};

// ---- The questions: the manager backed the player ----

constexpr SENTENCE FORMER_MANAGER = {
    "You have said that this lack of judgement is the reason why he is a former manager of the club.",
    "Boss <%s - manager name> replied that maybe this lack of judgement is the reason why he is a former manager of "
    "the club."};
constexpr SENTENCE COPING = {
    "You have told the press that the player is coping fine with the rigours of professional football.",
    "Boss <%s - manager name> told the press that the player is coping fine with the rigours of professional football."};
constexpr SENTENCE INJURY_CRISIS = {
    "You have told the press that <%s - Player Name> will soon be playing in his favoured position. This is only a "
    "temporary tactical adjustment due to the current injury crisis at the club.",
    "<%s - manager name> told the press that <%s - Player Name> will soon be playing in his favoured position. This is "
    "only a temporary tactical adjustment due to the current injury crisis at the club.",
    MANAGER_SHORT};
constexpr SENTENCE EXPERIMENT = {
    "You have told the press that <%s - Player Name> will soon be playing in his favoured position. This is only a "
    "temporary tactical experiment.",
    "<%s - manager name> told the press that <%s - Player Name> will soon be playing in his favoured position. This is "
    "only a temporary tactical experiment.",
    MANAGER_SHORT};
constexpr SENTENCE NO_PROBLEM = {
    "You have told the press that there is no problem between you and <%s - Player Name>.",
    "<%s - manager name> told the press that there are no problems between himself and <%s - Player Name>.",
    MANAGER_SHORT};

constexpr ROW BACKED[] = {
    {{1, NONE, NONE},
     {"You have denied that <%s - Player Name> is unhappy living in the area.",
      "Manager <%s - manager name> has denied that <%s - Player Name> is unhappy living in the area."}},
    {{2, 9, NONE},
     {"You have asked the press to give <%s - Player Name> more time to settle at the club.",
      "Manager <%s - manager name> asked the press to give <%s - Player Name> more time to settle at the club."}},
    {{3, NONE, NONE},
     {"You have indicated that <%s - Player Name> is still very much a part of your plans.",
      "Manager <%s - manager name> indicated that <%s - Player Name> is still very much part of his plans."}},
    {{4, NONE, NONE},
     {"You have issued a press release indicating that <%s - Player Name> still has a lot to offer {}<%s - Club Name "
      "(eg. Everton)>{}",
      "Manager <%s - manager name> issued a press release indicating that <%s - Player Name> still has a lot to offer "
      "{}<%s - Club Name (eg. Everton)>{}."}},
    {{5, 7, NONE},
     {"You have indicated that <%s - Player Name> is very mature for his age and can cope easily with the pressure.",
      "{}<%s - Club Name (eg. Everton>{} manager <%s - manager name> said that <%s - Player Name> is very mature for "
      "his age and can easily cope with the pressure."}},
    {{6, NONE, NONE},
     {"You replied indicating that <%s - Player Name>{s} aggression is a necessary part of his playing style.",
      "Manager <%s - manager name> said that <%s - Player Name>{s} aggression is a part of his character and without "
      "it he would not be the same player."}},
    {{8, NONE, NONE},
     {"You have told the press that this an internal club matter and have no further comment.",
      "Manager <%s - manager name> told the press that this an internal club matter."}},
    {{10, NONE, NONE}, NO_PROBLEM},
    {{12, 13, NONE},
     {"You have told the press that he is a model professional who would never dream of letting the club down.",
      "<%s - manager name> told the press that <%s - Player Name> is a model professional who would never dream of "
      "letting the club down."}},
    {{14, NONE, NONE},
     {"You have told the press that you have faith in your goalkeeper.",
      "His manager <%s - manager name> told the press that he has faith in his goalkeeper."}},
    {{17, NONE, NONE},
     {"You have told the press that you are happy with <%s - Player Name>{s} contribution this season.",
      "Boss <%s - manager name> told the press that he is happy with <%s - Player Name>{s} contribution this season."}},
    {{30, 32, NONE},
     {"You have asked the press to be more tolerant of the player.",
      "Manager <%s - manager name> asked the press to be more tolerant of the player."}},
    {{33, 34, NONE},
     {"You have told the press that there are no problems between you and <%s - Player Name>.", NO_PROBLEM.third,
      MANAGER_SHORT}},
    {{35, NONE, NONE}, {"You have told the press that when the time is right the player will get his chance.", nullptr}},
    {{37, NONE, NONE},
     {"You have indicted that you are not interested in signing another {}<%s - Position (eg. Striker)> because <%s - "
      "Player name>{} is doing a great job.",
      "Manager <%s - manager name> has indicated that he feels he has no need to sign more {}<%s - Position (eg. "
      "Striker)>{s} to strengthen his squad."}},
};

// ---- The squad-status sentence ----

constexpr SENTENCE VALUABLE = {"You have told the press that he is a valuable member of the squad.",
                               "Manager <%s - manager name> told the press that <%s - Player Name> is a valuable member "
                               "of the squad."};
constexpr SENTENCE KEY_PLAYER = {VALUABLE.first,
                                 "Manager <%s - manager name> told the press that <%s - Player Name> is a key player in "
                                 "his squad."};
constexpr SENTENCE GREAT_PROSPECT = {
    "You have told the press that <%s - Player Name> is a great prospect for the future.",
    "Manager <%s - manager name> told the press that <%s - Player Name> is a great prospect for the future."};
constexpr SENTENCE GOOD_PROSPECT = {
    "You have told the press that <%s - Player Name> is a good prospect for the future.",
    "Manager <%s - manager name> told the press that <%s - Player Name> is a good prospect for the future."};
constexpr SENTENCE GOOD_FUTURE = {
    "You have told the press that <%s - Player Name> is a player with a good future at the club.",
    "Manager <%s - manager name> told the press that <%s - Player Name> is a player with a good future at the club."};
constexpr SENTENCE UTILITY = {
    "You have told the press that he is a valuable utility player.",
    "Manager <%s - manager name> told the press that <%s - Player Name> is a valuable utility player."};
constexpr SENTENCE SQUAD_MEMBER = {
    "You have told the press that <%s - Player Name> is a useful squad member.",
    "Manager <%s - manager name> told the press that <%s - Player Name> is a useful squad member."};
constexpr SENTENCE CALIBRE = {
    "You have told the press that you require players of <%s - Player Name>{s} calibre to give the squad depth.",
    "Manager <%s - manager name> told the press that he requires players of <%s - Player Name>{s} calibre to give the "
    "squad depth."};
constexpr uint32_t VERSATILE = 0x800000;

SENTENCE squad_status_sentence(const REPLY_STORY& s) {
  switch (s.status) {
    case 1: return KEY_PLAYER;
    case 2: case 3: return VALUABLE;
    case 4:
      if (s.age < 24) return GREAT_PROSPECT;
      if (s.age <= 26) return GOOD_FUTURE;
      if (s.profile & VERSATILE) return UTILITY;
      return s.variant % 2 == 0 ? SQUAD_MEMBER : CALIBRE;
    case 5: return GREAT_PROSPECT;
    case 6: return GOOD_PROSPECT;
    default: return CALIBRE;
  }
}

// ---- The questions: the manager agreed with the press ----

constexpr SENTENCE UNHAPPY = {"You have admitted that you are unhappy with <%s - Player Name>{s} contribution.",
                              "<%s - manager name> is said to be losing patience with him."};
constexpr SENTENCE RESTING = {
    "You have told the press that the player will probably require resting in the near future.",
    "Boss <%s - manager name> has admitted that the player will require resting in the near future."};

constexpr ROW AGREED[] = {
    {{1, NONE, NONE},
     {"You have admitted that <%s - Player Name> is having trouble adjusting to life at the club.",
      "{}<%s - club name (eg Arsenal)>{} manager <%s - manager name> admitted that <%s - Player Name> is having trouble "
      "adjusting to life at the club."}},
    {{2, 9, NONE},
     {"You have admitted to reporters that you are unhappy with <%s - Player Name>{s} contribution.", UNHAPPY.third}},
    {{3, NONE, NONE},
     {"You have confirmed that <%s - Player Name>{} is no longer a part of your plans.",
      "His manager <%s - manager name> has indicated that <%s - Player Name> is not currently part of his plans."}},
    {{5, 7, NONE},
     {"You have confirmed that <%s - Player Name> is having trouble coping with the pressure of first team football and "
      "may require a rest.",
      "{}<%s - club name (eg Arsenal)>{} boss <%s - manager name> admitted that <%s - Player Name> is having trouble "
      "coping with the pressures of first team football and may require resting."}},
    {{6, NONE, NONE},
     {"You have admitted that <%s - Player Name>{s} poor discipline is an issue that you will be discussing with him as "
      "soon as possible.",
      "Manager <%s - manager name> admitted that this lack of discipline is something that he will be discussing with "
      "<%s - Player Name>{}."}},
    {{8, NONE, NONE},
     {"You have told the press that if he doesn't apply himself better, then his future at the club will be in the "
      "balance.",
      "His manager <%s - manager name> said if <%s - Player Name> fails to apply himself better his future at the club "
      "will be in the balance.",
      PLAYER_FULL}},
    {{10, 33, 34},
     {"You have told the press that there are differences of opinion between you and <%s - Player Name>, but this matter "
      "will not affect your ability to work together.",
      "<%s - manager name> told the press that although there are differences between himself and <%s - Player Name>, "
      "they are both professionals and their ability to work together will not be affected.",
      MANAGER_SHORT}},
    {{12, 13, NONE},
     {"You have admitted that you have been disappointed with <%s - Player Name>{s} attitude recently.",
      "Manager <%s - manager name> has admitted his disappointment with <%s - Player Name>{s} attitude recently."}},
    {{14, NONE, NONE},
     {"You have admitted that you have been concerned with his recent performances.",
      "Manager <%s - manager name> agreed that the player's recent form has been questionable."}},
    {{17, NONE, NONE},
     {"You have admitted that you are a little disappointed with <%s - Player Name>{s} contribution this season.",
      "Boss <%s - manager name> admitted that he is a little disappointed with <%s - Player Name>{s} contribution this "
      "season."}},
    {{30, 32, NONE},
     {"You have admitted to reporters that you are unhappy with <%s - Player Name>{s} indiscrete remarks.",
      "His manager <%s - manager name> indicated that the matter will be dealt with internally."}},
    {{35, NONE, NONE},
     {"You have told the press that until the player shows both extra maturity and ability he will stay in the "
      "reserves.",
      nullptr}},
    {{37, NONE, NONE},
     {"You have admitted that you are looking to strengthen the squad.",
      "His manager <%s - manager name> admitted he is planning to strengthen his squad and indicated that unless <%s - "
      "Player Name> improves his attitude, he will find himself watching future matches from the bench."}},
};

constexpr SENTENCE BATTLE_TO_KEEP = {
    "You have issued a press release admitting that  <%s - Player Name> faces a battle to keep his place in the {}<%s - "
    "Club Name (eg. Everton)>{} side.",
    "Manager <%s - manager name> admitted that <%s - Player Name> may no longer have the ability to force his way into "
    "the {}<%s - Club Name (eg. Everton)>{} side."};
constexpr SENTENCE BATTLE_TO_FORCE = {
    "You have issued a press release admitting that  <%s - Player Name> faces a battle to force his way into the {}<%s "
    "- Club Name (eg. Everton)>{} side.",
    BATTLE_TO_KEEP.third};
constexpr SENTENCE TACTICS_DECIDED = {
    "You have told the press that you decide the club's tactics and <%s - Player Name> had better get used to this.",
    "<%s - manager name> told the press that he decides the club's tactics and <%s - Player Name> had better get used "
    "to this.",
    MANAGER_SHORT};
constexpr SENTENCE WILL_ADAPT = {
    TACTICS_DECIDED.first,
    "<%s - manager name> told the press that <%s - Player Name> is a talented player who will soon adapt to his new "
    "position.",
    MANAGER_SHORT};

// ---- The praise ----

struct PRAISE_ROW {
  int indexes[2];
  SENTENCE sentence;
};

constexpr SENTENCE HIGHEST_STANDARD = {
    "You have agreed that <%s - Player Name>{s} performances have been of the highest standard recently.",
    "Manager <%s - Manager Name> agreed that <%s - Player Name>{s} recent performances have been of the highest "
    "standard."};

constexpr PRAISE_ROW PRAISE_AGREED[] = {
    {{0, NONE},
     {"You have indicated that you expect this player to be a full international before too long.",
      "Manager <%s - Manager Name> indicated that he expects this player to be a full international before too long."}},
    {{1, NONE},
     {"You have said that you expect <%s - Player Name> to be a quality player for years to come.",
      "Manager <%s - Manager Name> said that he expects <%s - Player Name> to be a quality player for years to come."}},
    {{3, NONE},
     {"You have added your voice to those demanding the player gets a chance at international level.",
      "Manager <%s - Manager Name> added his voice to those demanding the player gets a chance at international "
      "level."}},
    {{4, 7},
     {"You have agreed that <%s - Player Name> is developing into a player of real class.",
      "Manager <%s - Manager Name> agreed that <%s - Player Name> is maturing into a top class player."}},
    {{5, NONE},
     {"You have indicated that you feel the player will succeed at the highest level.",
      "Manager <%s - Manager Name> indicated that he feels the player will succeed at the highest level."}},
    {{6, NONE},
     {"You have agreed that he is an experienced professional who is invaluable to the club.",
      "Manager <%s - Manager Name> agreed that he is an experienced professional who is invaluable to the club."}},
    {{8, NONE},
     {"You have agreed that <%s - Player Name> is currently one the top players in the world today.",
      "Manager <%s - Manager Name> agreed that <%s - Player Name> is a top class player."}},
    {{9, NONE},
     {"You have agreed that <%s - Player Name>{s} start at the club has been highly impressive.",
      "Manager <%s - Manager Name> agreed that <%s - Player Name>{s} start at the club has been highly impressive."}},
    {{10, NONE},
     {"You have agreed that <%s - Player Name>{} has the ability to make a big impression on the tournament.",
      "Manager <%s - Manager Name> agreed that <%s - Player Name>{} has the ability to make a big impression on the "
      "tournament."}},
    {{11, NONE},
     {"You have agreed that <%s - Player Name>{s} performances have been highly impressive.",
      "Manager <%s - Manager Name> agreed that <%s - Player Name>{s} performances have been highly impressive."}},
};

constexpr SENTENCE LOT_TO_LEARN = {
    "You have indicated that <%s - Player Name>{} still has a lot to learn.",
    "Manager <%s - Manager Name>{} indicated that <%s - Player Name>{} still has a lot to learn."};

constexpr PRAISE_ROW PRAISE_TEMPERED[] = {
    {{3, NONE},
     {"You agreed that <%s - Player Name> is a quality player but pointed out that he still has a lot to learn.",
      "Manager <%s - Manager Name>{} agreed that <%s - Player Name>{} is a quality player but pointed out that he still "
      "has a lot to learn."}},
    {{6, NONE},
     {"You have indicated that while <%s - Player Name>{} is an experienced professional it is yourself who guides the "
      "team.",
      "Manager <%s - Manager Name>{} indicated that while <%s - Player Name>{} is an experienced professional it is he "
      "who guides the team."}},
    {{8, NONE},
     {"You have indicated that while <%s - Player Name> has been performing well there is no room for complacency in "
      "his game.",
      "Manager <%s - Manager Name>{} indicated that while <%s - Player Name>{} has been performing well there is no "
      "room for complacency in his game."}},
    {{9, NONE},
     {"You have indicated that while <%s - Player Name> has been performing well you hope there is still more to come "
      "from him.",
      "Manager <%s - Manager Name>{} said that while <%s - Player Name>{} has been performing well he hopes there is "
      "more to come from him."}},
    {{10, NONE},
     {"You have indicated that <%s - Player Name> will find the international stage a big challenge.",
      "Manager <%s - Manager Name>{} indicated that <%s - Player Name>{} will find the international stage a big "
      "challenge."}},
    {{11, NONE},
     {"You have indicated that while <%s - Player Name> has performed well so far you hope there is still more to come "
      "from him.",
      "Manager <%s - Manager Name>{} indicated that while <%s - Player Name>{} has performed well so far he hopes there "
      "is more to come from him."}},
};

constexpr SENTENCE VETERAN = {
    "You have indicated that <%s - Player Name> has been performing as well as any of the younger players at the "
    "club.\n\nWhile he continues to do so he will retain his place in the team.",
    "Manager <%s - Manager Name>{} indicated that <%s - Player Name>{} has been performing as well as any of the "
    "younger players at the club.\n\nWhile he continues to do so he will retain his place in the team."};
constexpr SENTENCE NO_COMPLACENCY = {
    "You have indicated that while <%s - Player Name> has been performing well there is still no room for complacency "
    "at this level of football.",
    "Manager <%s - Manager Name>{} indicated that while <%s - Player Name>{} has been performing well there is no room "
    "for complacency when playing at this level."};
constexpr SENTENCE IMPROVEMENT = {
    "You have indicated that while <%s - Player Name> has been performing well there is still room for improvement in "
    "his game.",
    "Manager <%s - Manager Name>{} indicated that while <%s - Player Name>{} has been performing well there is still "
    "room for improvement in his game."};

SENTENCE age_sentence(const REPLY_STORY& s) {
  if (s.age > (s.goalkeeper ? 36 : 34)) return VETERAN;
  if (s.age > 23) return NO_COMPLACENCY;
  return IMPROVEMENT;
}

constexpr SENTENCE NO_SENTENCE = {nullptr, nullptr};

template <size_t N>
const SENTENCE* row_for(const ROW (&rows)[N], int situation) {
  for (const ROW& row : rows)
    for (int code : row.codes)
      if (code == situation) return &row.sentence;
  return nullptr;
}

template <size_t N>
const SENTENCE* row_for(const PRAISE_ROW (&rows)[N], int index) {
  for (const PRAISE_ROW& row : rows)
    for (int code : row.indexes)
      if (code == index) return &row.sentence;
  return nullptr;
}

bool flag_story(const REPLY_STORY& s) { return (s.situation == 0 || s.situation == 18) && s.variant >= 8; }

SENTENCE backed_sentence(const REPLY_STORY& s) {
  if (flag_story(s)) {
    if (reply_flag_group(s.profile) || !reply_tiredness_group(s.profile, s.same_nation)) return squad_status_sentence(s);
    return COPING;
  }
  if (s.situation == 0 || s.situation == 18) return s.variant == 3 ? FORMER_MANAGER : squad_status_sentence(s);
  if (s.situation == 19) return s.injured > 3 ? INJURY_CRISIS : EXPERIMENT;
  const SENTENCE* row = row_for(BACKED, s.situation);
  return row ? *row : NO_SENTENCE;
}

SENTENCE agreed_sentence(const REPLY_STORY& s) {
  if (flag_story(s)) {
    if (reply_flag_group(s.profile) || !reply_tiredness_group(s.profile, s.same_nation)) return UNHAPPY;
    return RESTING;
  }
  if (s.situation == 0 || s.situation == 18) return UNHAPPY;
  if (s.situation == 4) return s.recent ? BATTLE_TO_KEEP : BATTLE_TO_FORCE;
  if (s.situation == 19) return s.low_attribute ? TACTICS_DECIDED : WILL_ADAPT;
  const SENTENCE* row = row_for(AGREED, s.situation);
  return row ? *row : NO_SENTENCE;
}

SENTENCE praise_sentence(const REPLY_STORY& s) {
  const int index = s.situation - 41;
  if (s.reply == 1) {
    const SENTENCE* row = row_for(PRAISE_AGREED, index);
    return row ? *row : HIGHEST_STANDARD;
  }
  if (index == 2 || index > 11) return age_sentence(s);
  const SENTENCE* row = row_for(PRAISE_TEMPERED, index);
  return row ? *row : LOT_TO_LEARN;
}

constexpr SENTENCE IGNORED = {"You have decided to ignore this news report.", nullptr};
constexpr SENTENCE NOT_REPLIED = {"You have chosen not to reply to this press statement.", nullptr};

SENTENCE sentence_for(const REPLY_STORY& s) {
  const bool praise = s.type == NEWS_PLAYER_PRAISED;
  if (s.reply == 3) return praise ? NOT_REPLIED : IGNORED;
  if (s.reply != 1 && s.reply != 2) return NO_SENTENCE;
  if (praise) return praise_sentence(s);
  return s.reply == 1 ? backed_sentence(s) : agreed_sentence(s);
}

}  // namespace

bool reply_flag_group(uint32_t profile) {
  static constexpr uint32_t MASKS[] = {0x400200, 0x102200, 0x104200, 0x100200, 0x480,
                                       0x500,    0x20820,  0x1020,   0x20810,  0x10001};
  for (uint32_t mask : MASKS)
    if ((profile & mask) == mask) return true;
  return (profile & 0x1) != 0;
}

bool reply_tiredness_group(uint32_t profile, bool same_nation) {
  return (profile & 0xa) == 0xa || (profile & 0x8) || (same_nation && (profile & 0x2));
}

void player_story_reply(const REPLY_STORY& story, const NAMES& names, char* out, size_t size) {
  if (!out || size == 0) return;
  const SENTENCE s = sentence_for(story);
  const char* key = story.first_person ? s.first : s.third;
  if (!key) {
    std::snprintf(out, size, "%s", story.type == NEWS_PLAYER_PRAISED ? " " : "");
    return;
  }
  // The answer names the player by his short name and the manager in full, unless the sentence says.
  NAMES own = names;
  const VALUE player = names.values[PLAYER_NAME], manager = names.values[MANAGER_NAME];
  const char* player_short = player.later ? player.later : player.text;
  const char* manager_short = manager.later ? manager.later : manager.text;
  const char* player_name = s.names & PLAYER_FULL ? player.text : player_short;
  const char* manager_name = s.names & MANAGER_SHORT ? manager_short : manager.text;
  own.set(PLAYER_NAME, player_name, PLAIN_GRAMMAR, player_name);
  own.set(MANAGER_NAME, manager_name, PLAIN_GRAMMAR, manager_name);
  fill(out, size, key, own);
}
