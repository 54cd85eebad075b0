// The players' and agents' reactions in words: apologies, the assistant's reports with and without
// an assistant, a player's blast or the assistant's feedback with the outlet each reader sees, the
// agent's talk and the dismissed criticism.
#include <gtest/gtest.h>

#include <string>

#include "code/database/db_tables.h"
#include "code/news/news_item.h"
#include "framework/utils.h"
#include "tests/code/media/reaction_texts_world.h"

namespace {

using test::ReactionTextsWorld;

class PlayerReactionTexts : public ::testing::Test, public ReactionTextsWorld {
 protected:
  // Player 0 of Alpha.
  static NEWS_ITEM apology(int code, int variant) { return item(3035, {{0, 0}}, {{4, 0}, {5, code}, {7, variant}}); }
  // Player 0 of Alpha, managed by human 0, with coach 8 as the assistant behind the mark.
  static NEWS_ITEM report(int code, int d, bool assistant = true, int mark = 270569) {
    NEWS_ITEM made = item(3034, {{0, 0}, {8, manager_id(0)}}, {{4, 0}, {5, code}, {7, d}, {12, mark}, {13, -1}});
    if (assistant) made = item(3034, {{0, 0}, {8, manager_id(0)}, {13, 8}}, {{4, 0}, {5, code}, {7, d}, {12, mark}});
    return made;
  }
  // Player 0 of Alpha; with a result against Charlie the outlet follows it, else at 16.
  static NEWS_ITEM blast(int code, int captain, int variant, int feedback, int response, int goals_for = -1,
                         int goals_against = 0) {
    NEWS_ITEM made = item(3033, {{0, 0}, {11, 8}},
                          {{4, 0}, {5, captain}, {6, code}, {7, variant}, {8, feedback}, {10, response}, {15, 0},
                           {16, 1}, {17, -1}});
    if (goals_for >= 0) {
      made.parameters[15] = 1;
      put_result(made, 16, 0, 2, goals_for, goals_against);
      made.parameters[27] = 0;
      made.parameters[28] = 1;
      made.parameters[29] = -1;
    }
    return made;
  }
  static NEWS_ITEM agent(int speaker, int severity, int reaction, int code, int listed = 0) {
    return item(3023, {{0, 0}}, {{4, 0}, {5, speaker}, {6, severity}, {7, reaction}, {8, code}, {9, listed}});
  }
  static NEWS_ITEM dismisses(int attitude, int low_confidence) {
    return item(3036, {{0, 0}, {9, manager_id(0)}}, {{4, 0}, {5, attitude}, {6, 2}, {7, low_confidence}, {8, 0}});
  }
};

TEST_F(PlayerReactionTexts, ApologyHeadlinesAndBodiesByCode) {
  for (int variant : {0, 1, 2, 3})
    EXPECT_EQ(text_for(apology(37, variant), 0, human(0)), "Second0 indicates he will fight for his place in the team");
  EXPECT_EQ(text_for(apology(2, 0), 0, human(0)), "Second0 admits his mistake");
  EXPECT_EQ(text_for(apology(2, 3), 0, human(0)), "Second0 apologises");
  const SHOWN long_name = shown(apology(2, 0), human(0));
  EXPECT_EQ(long_name.text,
            "First0 Second0 recognises that his performances have not been up to the standards expected by Alpha "
            "United.\n\nHe has made a public apology to all concerned.");
  EXPECT_EQ(long_name.text_links, "First0 Second0=2007");
  EXPECT_EQ(text_for(apology(5, 1), 1, human(0)),
            "A press report appeared today containing an apology by First0 Second0 for his recent poor performances.");
  EXPECT_EQ(text_for(apology(32, 0), 1, human(0)),
            "First0 Second0 has publicly apologised to Alpha supporters over quotes that were attributed to him by a "
            "national newspaper.\n\nHe claims that he was misquoted and re-stated his love for the club.");
  EXPECT_EQ(text_for(apology(37, 0), 1, human(0)),
            "First0 Second0 has indicated to you that he regrets his recent outburst and he is prepared to fight for "
            "his place in the team.");
  EXPECT_EQ(text_for(apology(99, 0), 1, human(0)),
            "First0 Second0 has apologised for letting the club down with his recent unprofessional behaviour.\n\nHe "
            "has indicated a willingness to improve his conduct in the future.");
  NEWS_ITEM bad = apology(2, 0);
  bad.parameters[4] = -1;
  EXPECT_EQ(text_for(bad, 1, human(0)), "") << "a club id outside the table";
}

TEST_F(PlayerReactionTexts, AssistantReportNamesTheAssistantOnlyBehindTheMark) {
  const std::string tail =
      " has reported that First0 Second0 has redoubled his efforts in training.\n\nHe believes this is probably an "
      "attempt by the player to repay your support.";
  EXPECT_EQ(text_for(report(0, 0), 1, human(0)), "Your assistant First8 Second8" + tail);
  EXPECT_EQ(text_for(report(0, 0, false), 1, human(0)), "A member of your coaching staff" + tail);
  EXPECT_EQ(text_for(report(0, 0, true, 270568), 1, human(0)), "A member of your coaching staff" + tail);
  EXPECT_EQ(text_for(report(0, 0), 0, human(0)), "Report from assistant manager");
  struct CASE {
    int code, d;
    const char* headline, *text;
  };
  const CASE cases[] = {
      {0, 2, "Second0 thanks manager",
       "First0 Second0 has released a statement to the press thanking you for dismissing the recent criticism of his "
       "form."},
      {2, 1, "Second0 thanks manager",
       "First0 Second0 has stated his gratitude to you for the understanding shown while adjusting to life at Alpha."},
      {9, 1, "Second0 thanks manager",
       "Your rebuttal of press criticism of your new signing First0 Second0 has earned you his gratitude.\n\nThe "
       "player stated that his loyalty lies with a manager who has shown such belief in him."},
      {18, 0, "Second0 acknowledges support",
       "In a private meeting First0 Second0 acknowledged your support during the last few days."},
      {33, 2, "Second0 acknowledges support",
       "In a private meeting First0 Second0 acknowledged your support during the last few days."},
      {19, 0, "Second0 accepts your decision",
       "First0 Second0 has told you that he accepts playing out of position for the time being."},
      {45, 0, "Second0 thanks manager", "In a private meeting First0 Second0 thanked you for your words of praise."},
      {99, 0, "Second0 thanks manager",
       "In a private meeting First0 Second0 thanked you for your words of support during the last few days."},
  };
  for (const CASE& c : cases) {
    const SHOWN s = shown(report(c.code, c.d), human(0));
    EXPECT_EQ(s.headline, c.headline) << c.code;
    EXPECT_EQ(s.text, c.text) << c.code;
  }
  EXPECT_EQ(text_for(report(30, 0), 1, human(0)),
            "First10 Second10's defence of First0 Second0 after stories that he had insulted his colleagues at Alpha has "
            "been welcomed by the player.\n\nSecond0 hopes that the matter is now closed.");
}

TEST_F(PlayerReactionTexts, AssistantFeedbackPrintsTheScoreLargerFirst) {
  const SHOWN lost = shown(blast(30, 0, 1, 1, 0, 1, 3), human(0));
  EXPECT_EQ(lost.headline, "Feedback from Assistant Manager");
  EXPECT_EQ(lost.headline_links, "") << "the club's manager reads it";
  EXPECT_EQ(lost.text,
            "Your assistant manager blames First0 Second0's bad attitude for the team's poor performance in the 3-1 "
            "loss against Charlie United.\n\n");
  EXPECT_NE(lost.text_links.find("3-1=2003"), std::string::npos) << lost.text_links;
  EXPECT_EQ(text_for(blast(30, 0, 1, 1, 0, 3, 1), 1, human(0)),
            "Your assistant manager blames First0 Second0's bad attitude for the team's poor performance in the 3-1 win "
            "over Charlie United.\n\n");
  EXPECT_EQ(text_for(blast(30, 1, 0, 1, 0, 2, 2), 1, human(0)),
            "Your assistant First8 Second8 believes that First0 Second0 had a bad influence on the team's performance "
            "in the 2-2 draw with Charlie United, and feels he is no longer the best choice to be club captain.\n\n");
  EXPECT_EQ(text_for(blast(30, 1, 1, 1, 0), 1, human(0)),
            "Your assistant manager blames First0 Second0's bad attitude for the team's poor performance in the last "
            "match, and believes you should strip him of the captaincy.\n\n");
}

TEST_F(PlayerReactionTexts, BlastNamesItsOutletForEachReader) {
  const NEWS_ITEM press = blast(30, 0, 0, 0, 1);
  const SHOWN own = shown(press, human(0));
  EXPECT_EQ(own.headline, "Second0 disheartened");
  EXPECT_EQ(own.text,
            "Alpha's First0 Second0 has told a national newspaper that his club needs to invest in better players.\n\n"
            "You have indicated to the press that the player may have a point.");
  EXPECT_EQ(text_for(press, 1, human(2)),
            "Alpha's First0 Second0 has told an Ardanian national newspaper that his club needs to invest in better "
            "players.\n\nHis manager has indicated that the player may have a point.");
  EXPECT_EQ(text_for(blast(30, 0, 1, 0, 0), 0, human(0)), "Second0's blast at club");
  EXPECT_EQ(text_for(blast(30, 1, 1, 0, 2), 1, human(1)),
            "According to a national newspaper, Alpha captain First0 Second0 is reported to be unhappy with the "
            "performance of his team-mates in recent matches.\n\nHis manager indicated that this matter will be dealt "
            "with internally by the club.");
  // A lack-of-service story of an odd item id is told by the press of the player's own leading nation.
  person(0)->nation = &db_nations[1];
  db_nations[1].reputation_level = 6000;
  NEWS_ITEM service = blast(82, 0, 0, 0, 0);
  service.id = 7;
  const SHOWN abroad = shown(service, human(0));
  EXPECT_EQ(abroad.headline, "Second0 blasts lack of service");
  EXPECT_EQ(abroad.text,
            "Alpha's First0 Second0 has told a Belmarian national newspaper that the lack of service from his "
            "team-mates is undermining his performances.\n\n");
  EXPECT_NE(abroad.text_links.find("Ardania=2005"), std::string::npos) << "the club's nation " << abroad.text_links;
  service.id = 8;
  EXPECT_NE(text_for(service, 1, human(0)).find("told a national newspaper"), std::string::npos);
}

TEST_F(PlayerReactionTexts, ReadingABlastDrawsNothing) {
  NEWS_ITEM service = blast(82, 0, 1, 0, 0);
  service.id = 3;
  utils_seed_random(5);
  const int expected = utils_random(1000);
  utils_seed_random(5);
  for (int i = 0; i < 2; ++i) EXPECT_NE(text_for(service, 1, human(0)), "");
  EXPECT_EQ(utils_random(1000), expected);
}

TEST_F(PlayerReactionTexts, AgentTalksBySpeakerSeverityAndCode) {
  struct CASE {
    int speaker, severity, reaction, code, listed;
    const char* headline, *text;
  };
  const CASE cases[] = {
      {2, 2, 0, 3, 0, "Second0 requests backing",
       "First0 Second0 has indicated that he is very disappointed by your public announcement of the end of his "
       "career at the club."},
      {2, 1, 0, 0, 0, "Second0 demands support",
       "In a training ground argument First0 Second0 commented that he feels the club isn't being very supportive of "
       "him in the face of negative media attention he is receiving."},
      {1, 2, 0, 0, 0, "Second0 agent request",
       "First0 Second0's agent has asked you to be more supportive if his client receives any more negative media "
       "attention."},
      {1, 1, 2, 3, 1, "Agent demands support for Second0",
       "First0 Second0's agent has said that his client will talk to other clubs as he is clearly no longer needed at "
       "Alpha."},
      {1, 1, 2, 0, 0, "Agent demands support for Second0",
       "First0 Second0's agent has asked you to be more supportive of Second0 in the face of negative media "
       "attention.\n\nHe feels that if you cannot do this then it may be time for his client to move on."},
  };
  for (const CASE& c : cases) {
    const SHOWN s = shown(agent(c.speaker, c.severity, c.reaction, c.code, c.listed), human(0));
    EXPECT_EQ(s.headline, c.headline) << c.speaker << c.severity << c.code;
    EXPECT_EQ(s.text, c.text) << c.speaker << c.severity << c.code;
  }
}

TEST_F(PlayerReactionTexts, DismissedCriticismByAttitudeAndConfidence) {
  EXPECT_EQ(text_for(dismisses(0, 0), 1, human(1)),
            "Alpha's First0 Second0 has acknowledged manager First10 Second10's criticism of him.\n\nHe is sure that he "
            "can convince Second10 of his worth in the future.");
  EXPECT_EQ(text_for(dismisses(2, 0), 1, human(1)),
            "Alpha's First0 Second0 is unconcerned by manager First10 Second10's recent criticism of him.\n\nHaving "
            "been a loyal servant of the club for many years, he believes that the fans know his worth.");
  EXPECT_EQ(text_for(dismisses(3, 0), 1, human(1)),
            "Alpha's First0 Second0 has dismissed manager First10 Second10's criticism of him.\n\nHe does not expect "
            "Second10 to keep his job for much longer.");
  EXPECT_EQ(text_for(dismisses(3, 1), 0, human(1)), "Second0 questions boss");
  EXPECT_EQ(text_for(dismisses(3, 0), 0, human(1)), "Second0 quoted in media") << "confidence of 4000 or more";
  EXPECT_EQ(text_for(dismisses(2, 1), 0, human(1)), "Second0 quoted in media");
}

}  // namespace
