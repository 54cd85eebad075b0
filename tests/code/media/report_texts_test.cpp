// The press reports' words: the finance exposé's bands, the transfer rumour's kinds, rivals, media
// nation and manager's answer for each reader, and the caught-on-camera story's results.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "code/database/db_tables.h"
#include "code/database/record_utils.h"
#include "code/media/reaction_texts.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_item.h"
#include "code/news/news_services.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "tests/code/media/reaction_texts_world.h"
#include "tests/code/news/news_text_world.h"

namespace {

using test::ReactionTextsWorld;

class ReportTexts : public ::testing::Test, public ReactionTextsWorld {};

TEST_F(ReportTexts, ExposeBandsByReputation) {
  struct CASE {
    int32_t reputation;
    const char* headline;
    const char* body_start;
  };
  const CASE cases[] = {
      {6751, "Alpha financial mess", "A national newspaper has run an expos\xe9 on the shocking state of Alpha's finances."},
      {6750, "Financial trouble at Alpha",
       "Alpha are reported to be struggling financially. \n\nThe report claims the club will have to slash it's wage "
       "bill and sell players in order to keep afloat."},
      {3251, "Financial trouble at Alpha", "Alpha are reported to be struggling financially."},
      {3250, "Financial trouble at Alpha",
       "Alpha are reportedly on the verge of closure.\n\nIt is rumoured that unless the club can quickly find an "
       "investor it will not survive much longer."},
  };
  for (const CASE& c : cases) {
    const NEWS_ITEM made = item(6032, {}, {{0, 0}, {1, c.reputation}});
    const SHOWN s = shown(made, human(0));
    EXPECT_EQ(s.headline, c.headline) << c.reputation;
    EXPECT_EQ(s.text.rfind(c.body_start, 0), 0u) << c.reputation << ": " << s.text;
    EXPECT_EQ(s.text_links, "Alpha=2005");
  }
  EXPECT_EQ(text_for(item(6032, {}, {{0, 99}}), 1, human(0)), "") << "a club id outside the table";
}

// Player 0 of Alpha (club 0), managed by human 0 (staff 10); the interested clubs from cell 16 on.
NEWS_ITEM rumour(int player, int kind, int32_t fee, int response, std::vector<int32_t> clubs, int listed = 0) {
  std::vector<std::pair<int, int>> values = {{4, 0}, {5, kind}, {6, fee}, {7, response}, {14, listed},
                                                 {15, static_cast<int32_t>(clubs.size())}};
  for (size_t i = 0; i < clubs.size(); ++i) values.push_back({16 + static_cast<int>(i), clubs[i]});
  return ReactionTextsWorld::item(4028, {{0, player}, {10, ReactionTextsWorld::manager_id(0)}}, values);
}

TEST_F(ReportTexts, RumourOnAFreeTransferAndTheManagersAnswers) {
  // Player 0: the media sum (10 + 1 + 1 + 0 + 0) leaves no media nation; staff id 0 reads "speculation".
  const NEWS_ITEM free = rumour(0, 1, 0, 2, {2});
  const SHOWN own = shown(free, human(0));
  EXPECT_EQ(own.headline, "Second0 transfer speculation");
  EXPECT_EQ(own.text,
            "Newspaper reports are suggesting that Charlie United may be on the verge of signing Alpha United's First0 "
            "Second0 on a free transfer.\n\nYou have confirmed that you would be happy to allow Second0 to leave the "
            "club on a free transfer.");
  EXPECT_EQ(own.text_links, "First0 Second0=2007; Second0=2007; Alpha United=2005; Charlie United=2005");
  EXPECT_EQ(text_for(free, 1, human(1)),
            "Newspaper reports are suggesting that Charlie United may be on the verge of signing Alpha United's First0 "
            "Second0 on a free transfer.\n\nAlpha manager First10 Second10 confirmed that Second0 may be leaving the "
            "club soon.");
  struct ANSWER {
    int response, listed;
    int32_t fee;
    const char* own, *other;
  };
  const ANSWER answers[] = {
      {1, 1, 5000, "You have circulated a press release indicating that you expect to recieve a substantially higher "
                   "amount for a player of Second0's ability.",
       "Alpha manager First10 Second10 denied that Second0 is available for transfer."},
      {1, 0, 5000, "You have circulated a press release denying that Second0 is available for transfer.",
       "Alpha manager First10 Second10 denied that Second0 is available for transfer."},
      {2, 1, 5000, "You have confirmed that Second0 may be leaving the club soon.",
       "Alpha manager First10 Second10 confirmed that Second0 may be leaving the club soon."},
      {2, 0, 5000, "You have confirmed that you would allow Second0 to leave if you received an offer in this region.",
       "Alpha manager First10 Second10 confirmed that Second0 may be leaving the club soon."},
      {3, 0, 5000, "You have declined to comment on this news story.", ""},
      {0, 0, 5000, "", ""},
  };
  for (const ANSWER& a : answers) {
    const NEWS_ITEM made = rumour(0, 0, a.fee, a.response, {2}, a.listed);
    const std::string main = "Alpha United's First0 Second0 has been linked with a \xa3" "5,000 move to Charlie United.";
    EXPECT_EQ(text_for(made, 1, human(0)), main + (a.own[0] ? std::string("\n\n") + a.own : "")) << a.response;
    EXPECT_EQ(text_for(made, 1, human(1)), main + (a.other[0] ? std::string("\n\n") + a.other : "")) << a.response;
  }
}

TEST_F(ReportTexts, RumourNamesItsRivalsInTheirOrderAndItsNationAbroad) {
  // Five clubs: the lead and four rivals as the item lists them.
  const NEWS_ITEM five = rumour(0, 0, 0, 0, {2, 4, 5, 3, 1});
  EXPECT_EQ(text_for(five, 1, human(0)),
            "Alpha United's First0 Second0 has been linked with a move to Charlie United.\n\nHowever Echo United, "
            "Foxtrot United, Delta United and Bravo United may also be in the frame for his signature.");
  EXPECT_EQ(text_for(five, 0, human(0)), "Second0 transfer speculation");
  // Player 1: the sum 13 leaves 1, the press of his club's nation (Ardania): named only for a reader abroad.
  const NEWS_ITEM papers = rumour(1, 1, 1000000, 0, {2, 4});
  EXPECT_EQ(text_for(papers, 1, human(0)),
            "Newspaper reports are suggesting that Charlie United may be on the verge of signing Alpha United's First1 "
            "Second1 in a \xa3" "1,000,000 deal.\n\nHowever it is believed that Echo United could emerge as rivals for "
            "his signature.");
  COMP_TEXT abroad;
  ASSERT_TRUE(news_text(&papers, human(2), &abroad, 1, 0));
  EXPECT_EQ(std::string(abroad.text()).rfind("The Ardanian media are suggesting that Charlie United", 0), 0u)
      << abroad.text();
  EXPECT_NE(test::links_of(abroad).find("Ardanian=2005"), std::string::npos) << test::links_of(abroad);
  EXPECT_EQ(text_for(papers, 0, human(0)), "Second1 rumours");
  // Player 2 (id mod 3 = 2): the lead club in the headline.
  EXPECT_EQ(text_for(rumour(2, 0, 0, 0, {2}), 0, human(0)), "Second2 linked with Charlie");
  EXPECT_EQ(text_for(rumour(2, 0, 0, 0, {2, 4}), 0, human(0)), "Charlie lead chase for Second2");
  EXPECT_EQ(text_for(rumour(0, 36, 0, 0, {2}), 0, human(0)), "Second0 unsettled");
  EXPECT_EQ(text_for(rumour(1, 36, 0, 0, {2}), 0, human(0)), "Second1 fuels transfer talk");
  EXPECT_EQ(text_for(rumour(0, 0, 0, 0, {2, 4, 5, 3, 1, 6}), 1, human(0)), "") << "more than five clubs";
}

TEST_F(ReportTexts, RumourWithoutAClubHasNoAnswerAndNoNation) {
  NEWS_ITEM made = rumour(0, 2, 0, 1, {2});
  made.parameters[4] = -1;
  EXPECT_EQ(text_for(made, 1, human(0)),
            "First0 Second0's agent has announced that Charlie United are close to concluding a deal for the player.");
  EXPECT_EQ(text_for(made, 0, human(0)), "Second0 transfer speculation");
  made.parameters[5] = 36;
  EXPECT_EQ(text_for(made, 0, human(0)), "Second0 eyes Charlie move");
}

// Player 0 of Alpha against Charlie in competition 0.
NEWS_ITEM incident(int variant, int goals_for, int goals_against, int shoot_out, int player = 0) {
  NEWS_ITEM made = ReactionTextsWorld::item(3019, {{0, player}}, {{4, 0}, {5, variant}, {17, shoot_out}});
  ReactionTextsWorld::put_result(made, 6, 0, 2, goals_for, goals_against);
  return made;
}

TEST_F(ReportTexts, IncidentByResultWithTheShootOutAfterADrawOnly) {
  const SHOWN drawn = shown(incident(0, 1, 1, 1), human(0));
  EXPECT_EQ(drawn.text,
            "Alpha's First0 Second0 has been captured on camera making obscene gestures to Charlie United fans during "
            "the 1-1 draw in the League.\n\nThe Football Association have banned him for 1 match for bringing the game "
            "into disrepute.\n\nAlpha eventually won the game after a penalty shootout.");
  EXPECT_EQ(drawn.text_links,
            "Alpha United=2005; Alpha=2005; Charlie United=2005; Charlie=2005; League=2000; 1-1=2003; First0 "
            "Second0=2007; Second0=2007");
  EXPECT_EQ(text_for(incident(0, 1, 1, 2), 1, human(0)).substr(drawn.text.find("\n\nAlpha eventually")),
            "\n\nAlpha eventually lost the match on penalties.");
  EXPECT_EQ(text_for(incident(0, 2, 1, 1), 1, human(0)),
            "First0 Second0 has been captured on camera making obscene gestures to Charlie United fans during Alpha's "
            "2-1 win in the League.\n\nThe Football Association have banned him for 1 match for bringing the game into "
            "disrepute.");
  EXPECT_EQ(text_for(incident(1, 1, 3, 0), 1, human(0)),
            "During Alpha's 3-1 League defeat against Charlie United, First0 Second0 incited fury amongst opposition "
            "fans by making a rude gesture to them.\n\nSecond0 will now be banned for one game for bringing the game "
            "into disrepute.");
  EXPECT_NE(text_for(incident(1, 0, 0, 0), 1, human(0)).find("0-0 League draw with Charlie United"), std::string::npos);
  EXPECT_NE(text_for(incident(0, 0, 2, 0), 1, human(0)).find("Alpha's 2-0 defeat in the League"), std::string::npos);
}

TEST_F(ReportTexts, IncidentHeadlineAndItsScoreLinkOnlyForTheStoredMatch) {
  // (variant + 1) x staff id mod 7: 0 for staff 7 with either variant.
  for (int variant : {0, 1}) EXPECT_EQ(text_for(incident(variant, 1, 0, 0, 7), 0, human(0)), "Second7 banned for gesture");
  EXPECT_EQ(text_for(incident(0, 1, 0, 0, 4), 0, human(0)), "Second4 caught on camera");
  news_services.match_is_fixture = nullptr;
  const SHOWN s = shown(incident(0, 1, 1, 0), human(0));
  EXPECT_EQ(s.text_links.find("2003"), std::string::npos) << s.text_links;
  NEWS_ITEM bad = incident(0, 1, 1, 0);
  bad.parameters[13] = 99;  // the opponent's id
  EXPECT_EQ(text_for(bad, 1, human(0)), "");
}

}  // namespace
