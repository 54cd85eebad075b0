// The manager's answer sentence to a story about a player: chosen by the reply code, the situation,
// the variant and the player's standing, in the first person for the manager and the third for others.
#include "code/media/reply_sentence.h"

#include <gtest/gtest.h>

#include <string>

#include "code/media/story_words.h"
#include "framework/lang_format.h"
#include "tests/support/language_fixture.h"

namespace {

using media_words::NAMES;

class ReplySentence : public ::testing::Test {
 protected:
  ReplySentence() {
    names_.set(media_words::PLAYER_NAME, "John Smith", media_words::PLAIN_GRAMMAR, "Smith");
    names_.set(media_words::MANAGER_NAME, "Alan Gaffer", media_words::PLAIN_GRAMMAR, "Gaffer");
    names_.set(media_words::CLUB_NAME, "Alpha", 0);
    names_.set(media_words::POSITION_TITLE, "striker", 0);
  }
  std::string reply(const REPLY_STORY& story) const {
    char out[media_words::TEXT_SIZE];
    player_story_reply(story, names_, out, sizeof out);
    return out;
  }
  NAMES names_;
  test::ScopedLanguage english_{LANGUAGE_ENGLISH};
};

REPLY_STORY questioned(int reply, int situation, bool first, int variant = 0) {
  REPLY_STORY s;
  s.reply = reply;
  s.situation = situation;
  s.variant = variant;
  s.first_person = first;
  s.status = 2;
  s.age = 25;
  return s;
}

REPLY_STORY praised(int reply, int situation, bool first, int age = 25, bool goalkeeper = false) {
  REPLY_STORY s;
  s.type = NEWS_PLAYER_PRAISED;
  s.reply = reply;
  s.situation = situation;
  s.first_person = first;
  s.age = age;
  s.goalkeeper = goalkeeper;
  return s;
}

struct CASE {
  REPLY_STORY story;
  const char* want;
};

TEST_F(ReplySentence, QuestionsByReplyCodeSituationAndPerson) {
  const CASE cases[] = {
      {questioned(0, 1, true), ""},
      {questioned(3, 1, true), "You have decided to ignore this news report."},
      {questioned(3, 1, false), ""},
      {questioned(7, 1, true), ""},
      {questioned(1, 1, false), "Manager Alan Gaffer has denied that Smith is unhappy living in the area."},
      {questioned(1, 4, false),
       "Manager Alan Gaffer issued a press release indicating that Smith still has a lot to offer Alpha."},
      {questioned(1, 10, false), "Gaffer told the press that there are no problems between himself and Smith."},
      {questioned(1, 34, false), "Gaffer told the press that there are no problems between himself and Smith."},
      {questioned(1, 35, false), ""},
      {questioned(2, 35, false), ""},
      {questioned(1, 35, true), "You have told the press that when the time is right the player will get his chance."},
      {questioned(1, 37, true),
       "You have indicted that you are not interested in signing another striker because Smith is doing a great job."},
      {questioned(1, 6, true),
       "You replied indicating that Smith's aggression is a necessary part of his playing style."},
      {questioned(2, 8, false),
       "His manager Alan Gaffer said if John Smith fails to apply himself better his future at the club will be in the "
       "balance."},
      {questioned(2, 33, false),
       "Gaffer told the press that although there are differences between himself and Smith, they are both "
       "professionals and their ability to work together will not be affected."},
      {questioned(2, 37, false),
       "His manager Alan Gaffer admitted he is planning to strengthen his squad and indicated that unless Smith improves "
       "his attitude, he will find himself watching future matches from the bench."},
      {questioned(1, 0, false, 3),
       "Boss Alan Gaffer replied that maybe this lack of judgement is the reason why he is a former manager of the "
       "club."},
      {questioned(2, 18, true, 5), "You have admitted that you are unhappy with Smith's contribution."},
      {questioned(1, 25, true), ""},
      {questioned(2, -4, false), ""},
  };
  for (const CASE& c : cases)
    EXPECT_EQ(reply(c.story), c.want) << c.story.reply << "/" << c.story.situation << "/" << c.story.first_person;
}

TEST_F(ReplySentence, SituationEighteenAnswersAsSituationZeroForEveryVariant) {
  for (int reply_code = 1; reply_code <= 2; ++reply_code)
    for (int variant = 0; variant < 12; ++variant)
      for (bool first : {true, false}) {
        REPLY_STORY zero = questioned(reply_code, 0, first, variant);
        zero.profile = variant % 2 ? 0x8 : 0x1;
        REPLY_STORY eighteen = zero;
        eighteen.situation = 18;
        EXPECT_EQ(reply(zero), reply(eighteen)) << reply_code << "/" << variant;
        EXPECT_NE(reply(zero), "");
      }
}

TEST_F(ReplySentence, BackingNamesTheSquadStatusByAgeAndProfile) {
  struct STATUS_CASE {
    int status, age;
    uint32_t profile;
    int variant;
    const char* first;
    const char* third;
  };
  const STATUS_CASE cases[] = {
      {1, 25, 0, 0, "You have told the press that he is a valuable member of the squad.",
       "Manager Alan Gaffer told the press that Smith is a key player in his squad."},
      {3, 25, 0, 0, "You have told the press that he is a valuable member of the squad.",
       "Manager Alan Gaffer told the press that Smith is a valuable member of the squad."},
      {4, 23, 0, 0, "You have told the press that Smith is a great prospect for the future.",
       "Manager Alan Gaffer told the press that Smith is a great prospect for the future."},
      {4, 26, 0, 0, "You have told the press that Smith is a player with a good future at the club.",
       "Manager Alan Gaffer told the press that Smith is a player with a good future at the club."},
      {4, 27, 0x800000, 1, "You have told the press that he is a valuable utility player.",
       "Manager Alan Gaffer told the press that Smith is a valuable utility player."},
      {4, 27, 0, 2, "You have told the press that Smith is a useful squad member.",
       "Manager Alan Gaffer told the press that Smith is a useful squad member."},
      {4, 27, 0, 5, "You have told the press that you require players of Smith's calibre to give the squad depth.",
       "Manager Alan Gaffer told the press that he requires players of Smith's calibre to give the squad depth."},
      {6, 19, 0, 0, "You have told the press that Smith is a good prospect for the future.",
       "Manager Alan Gaffer told the press that Smith is a good prospect for the future."},
      {0, 30, 0, 0, "You have told the press that you require players of Smith's calibre to give the squad depth.",
       "Manager Alan Gaffer told the press that he requires players of Smith's calibre to give the squad depth."},
  };
  for (const STATUS_CASE& c : cases)
    for (bool first : {true, false}) {
      REPLY_STORY s = questioned(1, 0, first, c.variant);
      s.status = c.status;
      s.age = c.age;
      s.profile = c.profile;
      EXPECT_EQ(reply(s), first ? c.first : c.third) << c.status << "/" << c.age << "/" << c.variant;
    }
}

TEST_F(ReplySentence, FlagStoriesTurnOnTheFormAndTirednessTests) {
  REPLY_STORY s = questioned(1, 0, true, 9);
  s.status = 1;
  s.profile = 0x8;  // jaded: tiredness only
  EXPECT_EQ(reply(s), "You have told the press that the player is coping fine with the rigours of professional football.");
  s.profile = 0x8 | 0x1;  // petulance too: the form test wins
  EXPECT_EQ(reply(s), "You have told the press that he is a valuable member of the squad.");
  s.profile = 0x2;  // cannot last ninety minutes: tiredness only at home
  EXPECT_EQ(reply(s), "You have told the press that he is a valuable member of the squad.");
  s.same_nation = true;
  EXPECT_EQ(reply(s), "You have told the press that the player is coping fine with the rigours of professional football.");
  s.reply = 2;
  s.first_person = false;
  EXPECT_EQ(reply(s), "Boss Alan Gaffer has admitted that the player will require resting in the near future.");
  s.profile = 0;
  EXPECT_EQ(reply(s), "Alan Gaffer is said to be losing patience with him.");
}

TEST_F(ReplySentence, PlayedOutOfPositionAndPastItDependOnTheSquad) {
  REPLY_STORY s = questioned(1, 19, true);
  s.injured = 3;
  EXPECT_EQ(reply(s),
            "You have told the press that Smith will soon be playing in his favoured position. This is only a temporary "
            "tactical experiment.");
  s.injured = 4;
  s.first_person = false;
  EXPECT_EQ(reply(s),
            "Gaffer told the press that Smith will soon be playing in his favoured position. This is only a temporary "
            "tactical adjustment due to the current injury crisis at the club.");
  s.reply = 2;
  EXPECT_EQ(reply(s),
            "Gaffer told the press that Smith is a talented player who will soon adapt to his new position.");
  s.low_attribute = true;
  EXPECT_EQ(reply(s), "Gaffer told the press that he decides the club's tactics and Smith had better get used to this.");

  REPLY_STORY old = questioned(2, 4, true);
  old.recent = true;
  EXPECT_EQ(reply(old),
            "You have issued a press release admitting that  Smith faces a battle to keep his place in the Alpha side.");
  old.recent = false;
  EXPECT_EQ(reply(old),
            "You have issued a press release admitting that  Smith faces a battle to force his way into the Alpha side.");
}

TEST_F(ReplySentence, PraiseByReplyCodeIndexAndPerson) {
  const CASE cases[] = {
      {praised(0, 43, true), " "},
      {praised(0, 43, false), " "},
      {praised(3, 43, true), "You have chosen not to reply to this press statement."},
      {praised(3, 43, false), " "},
      {praised(1, 41, true), "You have indicated that you expect this player to be a full international before too long."},
      {praised(1, 42, false),
       "Manager Alan Gaffer said that he expects Smith to be a quality player for years to come."},
      {praised(1, 43, false),
       "Manager Alan Gaffer agreed that Smith's recent performances have been of the highest standard."},
      {praised(1, 48, false), "Manager Alan Gaffer agreed that Smith is maturing into a top class player."},
      {praised(1, 49, true), "You have agreed that Smith is currently one the top players in the world today."},
      {praised(1, 52, false), "Manager Alan Gaffer agreed that Smith's performances have been highly impressive."},
      {praised(1, 60, true), "You have agreed that Smith's performances have been of the highest standard recently."},
      {praised(2, 44, false),
       "Manager Alan Gaffer agreed that Smith is a quality player but pointed out that he still has a lot to learn."},
      {praised(2, 47, true),
       "You have indicated that while Smith is an experienced professional it is yourself who guides the team."},
      {praised(2, 50, false),
       "Manager Alan Gaffer said that while Smith has been performing well he hopes there is more to come from him."},
      {praised(2, 41, false), "Manager Alan Gaffer indicated that Smith still has a lot to learn."},
      {praised(2, 30, true), "You have indicated that Smith still has a lot to learn."},
      {praised(2, 43, true, 35, true),
       "You have indicated that while Smith has been performing well there is still no room for complacency at this "
       "level of football."},
      {praised(2, 43, true, 35, false),
       "You have indicated that Smith has been performing as well as any of the younger players at the club.\n\nWhile "
       "he continues to do so he will retain his place in the team."},
      {praised(2, 53, false, 23),
       "Manager Alan Gaffer indicated that while Smith has been performing well there is still room for improvement in "
       "his game."},
  };
  for (const CASE& c : cases)
    EXPECT_EQ(reply(c.story), c.want) << c.story.reply << "/" << c.story.situation << "/" << c.story.first_person;
}

}  // namespace
