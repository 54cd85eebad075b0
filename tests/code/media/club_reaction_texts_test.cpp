// The reactions' words at a club: the manager on bans and the association's fine, a player's temper
// and his wish for games with the manager's reply for each reader, signings, trophies and sales.
#include <gtest/gtest.h>

#include <string>

#include "code/club/cash.h"
#include "code/news/news_item.h"
#include "tests/code/media/reaction_texts_world.h"

namespace {

using test::ReactionTextsWorld;

class ClubReactionTexts : public ::testing::Test, public ReactionTextsWorld {
 protected:
  ~ClubReactionTexts() override { cash_set_currency(0); }
  // Alpha's manager (human 0) and player 1.
  static NEWS_ITEM comments(int situation, int matches = 0, int days = 0, int touchline = 0) {
    return item(6030, {{1, manager_id(0)}, {6, 1}},
                {{0, 0}, {5, situation}, {10, matches}, {11, days}, {13, touchline}});
  }
  // Player 0 of Alpha sent off against Charlie (player 4, managed by staff 9).
  static NEWS_ITEM temper(int variant, int goals_for, int goals_against, int sent_off, int reply) {
    NEWS_ITEM made = item(3046, {{0, 0}, {4, 4}, {12, manager_id(0)}, {16, 9}},
                          {{8, variant}, {9, 0}, {10, 2}, {11, sent_off}, {20, reply}});
    put_result(made, 21, 0, 2, goals_for, goals_against);
    return made;
  }
  // Player 0 of Alpha; the outlet a local newspaper without a pick.
  static NEWS_ITEM wants_games(int kind, int position, int variant, int reply = 0, int status = 3, int age = 25,
                               int satisfaction = 50, int angry = 0, int listed = 0) {
    return item(3048, {{0, 0}, {4, manager_id(0)}},
                {{8, 0}, {9, position}, {10, variant}, {11, 2}, {12, -1}, {14, 0x10}, {15, kind},
                 {16, satisfaction}, {17, age}, {18, reply}, {19, status}, {20, angry}, {21, listed}});
  }
  // Alpha's manager after winning competition 0 (reputation 5), the club's reputation 5000.
  static NEWS_ITEM trophy(int kind, int confidence, bool league, int days) {
    return item(46, {{0, manager_id(0)}}, {{4, 0}, {5, 0}, {9, kind}, {10, confidence}, {11, league}, {12, days},
                                           {13, 5000}});
  }
};

TEST_F(ClubReactionTexts, ManagerOnABanInDaysOrMatches) {
  const char* days =
      "Alpha United manager First10 Second10 went cap in hand to the FA yesterday to request the removal of First1 "
      "Second1's 20 day ban.\n\nSecond10 said that the club's poor league position is unlikely to improve if they lose "
      "the player for 20 days.";
  // The stored length byte: 255 for a ban in days.
  EXPECT_EQ(text_for(comments(1, 255, 20), 1, human(0)), days);
  EXPECT_EQ(text_for(comments(1, -1, 20), 1, human(0)), days);
  EXPECT_EQ(text_for(comments(1, 3, 40), 1, human(0)),
            "Alpha United manager First10 Second10 went cap in hand to the FA yesterday to request the removal of "
            "First1 Second1's 3 match ban.\n\nSecond10 said that Alpha are performing poorly at the moment and losing "
            "the player for 3 games will not help the situation.");
  const SHOWN defends = shown(comments(0), human(1));
  EXPECT_EQ(defends.headline, "Second10 defends Second1");
  // The human managers of this world have no staff records of their own kind, so their names stay plain.
  EXPECT_EQ(defends.headline_links, "Second1=2007; Alpha=2005");
  EXPECT_EQ(defends.text,
            "Alpha United manager First10 Second10 stood by First1 Second1 today.\n\nSecond10 believes the ban was "
            "unjustly given to the player and should be repealed at the forthcoming disciplinary hearing.");
  EXPECT_EQ(defends.text_links, "Alpha=2005; Alpha United=2005; First1 Second1=2007");
  const char* headlines[] = {"Second10 clutches at straws", "Second10 criticises poor refereeing standards",
                             "Second10 attacks referee conspiracy", "FA rumoured to be losing patience with Second10",
                             "FA fine Alpha over Second10's outburst"};
  for (int situation = 1; situation <= 5; ++situation)
    EXPECT_EQ(text_for(comments(situation), 0, human(0)), headlines[situation - 1]);
  EXPECT_EQ(text_for(comments(6), 0, human(0)), "") << "no such situation";
}

TEST_F(ClubReactionTexts, TheAssociationsFineInTheChosenCurrency) {
  const std::string tail =
      " because of manager First10 Second10's comments to the media about the standard of refereeing in recent "
      "matches.\n\nSecond10 will also be forced to serve a 4 match touchline ban.";
  EXPECT_EQ(text_for(comments(5, 0, 0, 4), 1, human(0)),
            "The Football Association have fined Alpha United \xa3" "26,000" + tail)
      << "shown in the coarse steps of every amount the news writes";
  cash_set_currency(24);  // dollars, 1.62 to the pound: 40,500 in steps of 2,000
  EXPECT_EQ(text_for(comments(5, 0, 0, 4), 1, human(0)), "The Football Association have fined Alpha United $40,000" + tail);
}

TEST_F(ClubReactionTexts, TemperByResultCountAndReader) {
  const SHOWN lost = shown(temper(0, 1, 3, 5, 2), human(0));
  EXPECT_EQ(lost.headline, "Second0 should be put on a leash");
  EXPECT_EQ(lost.text,
            "First0 Second0 was sent off for the 5th time this season during Alpha United's 3-1 defeat against Charlie "
            "United.\n\nHis rash challenge was described as appalling by manager Second9 who said it was about time "
            "that Second10 attempted to control his unruly players.\n\nYou have indicated that you will be speaking to "
            "First0 Second0 about his behaviour.");
  EXPECT_EQ(lost.text_links,
            "Charlie=2005; Charlie United=2005; Alpha=2005; Alpha United=2005; First0 Second0=2007; Second0=2007; First4 "
            "Second4=2007; Second9=2007");
  EXPECT_EQ(text_for(temper(1, 2, 0, 4, 1), 1, human(1)),
            "First0 Second0's temper once again got the better of him during Alpha United's 2-0 victory over Charlie "
            "United.\n\nSecond0 has now been sent off 4 times this season and is starting to gain a reputation as a "
            "'bad boy'.\n\nSecond10 indicated that controlled aggression has always been an essential part of First0 "
            "Second0's game.");
  EXPECT_EQ(text_for(temper(1, 0, 0, 2, 0), 0, human(0)), "Second0 lashes out");
  struct REPLY {
    int code;
    const char* own, *other;
  };
  const REPLY replies[] = {
      {1, "You have indicated that First0 Second0's aggression is an essential part of his game.",
       "Second10 indicated that controlled aggression has always been an essential part of First0 Second0's game."},
      {2, "You have indicated that you will be speaking to First0 Second0 about his behaviour.",
       "Second10 indicated that he will be speaking to First0 Second0 about his behaviour in the near future."},
      {3, "You have chosen to ignore this story",
       "The Alpha press officer indicated that manager Second10 was not prepared to comment on this matter."},
  };
  for (const REPLY& r : replies) {
    const std::string own = text_for(temper(0, 1, 1, 2, r.code), 1, human(0));
    EXPECT_EQ(own.substr(own.rfind("\n\n") + 2), r.own);
    const std::string other = text_for(temper(0, 1, 1, 2, r.code), 1, human(1));
    EXPECT_EQ(other.substr(other.rfind("\n\n") + 2), r.other);
  }
  EXPECT_EQ(text_for(temper(0, 1, 1, 2, 4), 1, human(0)).find("\n\nYou"), std::string::npos) << "an unknown reply";
}

TEST_F(ClubReactionTexts, WantsGamesByPositionVariantAndReply) {
  const char* keeper =
      "A local newspaper indicated that First0 Second0 has confessed that it is hard to remain focused when there is "
      "such intense competition for the first team goalkeeper's jersey at Alpha.";
  for (int variant : {0, 1, 2}) EXPECT_EQ(text_for(wants_games(0, 0x1, variant), 1, human(0)), keeper);
  EXPECT_EQ(text_for(wants_games(0, 0x1, 0), 0, human(0)), "Second0 wants first team football");
  EXPECT_EQ(text_for(wants_games(0, 0x1, 1), 0, human(0)), "Second0 desperate to play");
  EXPECT_EQ(text_for(wants_games(0, 0x4, 0), 1, human(0)),
            "First0 Second0 is showing signs of unease at the furiously competitive atmosphere at Ashby Park.\n\nA local "
            "newspaper said that the defender must consider moving clubs in order to get into the first team on a "
            "regular basis.");
  EXPECT_EQ(text_for(wants_games(0, 0x10, 1, 1), 1, human(0)),
            "In a local newspaper interview Alpha's midfielder First0 Second0 has said he believes he should be "
            "considered as more than just a bit player at Ashby Park.\n\nHe has told Second10 that he may look for a "
            "new club.\n\nYou have indicated that First0 Second0 is very much part of your plans.");
  EXPECT_EQ(text_for(wants_games(0, 0x1, 0, 2, 3, 25, 50, 0, 1), 1, human(1)),
            std::string(keeper) + "\n\nSecond10 indicated that First0 Second0 is surplus to requirements.");
  EXPECT_EQ(text_for(wants_games(0, 0x1, 0, 2), 1, human(0)),
            std::string(keeper) + "\n\nYou have indicated that First0 Second0 will have to learn to handle this "
                                  "pressure if he is to succeed at this level.");
}

TEST_F(ClubReactionTexts, AnswersToTheManagerByStatusAgeAndMood) {
  struct CASE {
    int kind, status, age, satisfaction, angry;
    const char* text;
  };
  const char* first_team =
      "First0 Second0 has thanked you for your reassurance that he is still very much part of the Alpha United first "
      "team.";
  const CASE cases[] = {
      {1, 4, 20, 50, 0,
       "First0 Second0 has thanked you for your reassurance that he is still very much part of your future plans for "
       "the club."},
      {1, 2, 20, 50, 0, first_team},
      {1, 4, 27, 50, 0, first_team},
      {1, 3, 35, 50, 0, "First0 Second0 is very pleased that you indicated publicly he still has something to offer the club."},
      {2, 3, 25, 50, 1,
       "First0 Second0 angrily dismissed your empty promises.\n\nHe stated that he is seriously considering a move away "
       "from Alpha United."},
      {2, 4, 25, 25, 1,
       "First0 Second0 has indicated that he is unconvinced by your empty promises.\n\nHe still believes that his "
       "future at Alpha United is in doubt."},
      {2, 4, 25, 26, 1, "First0 Second0 thanked your for your reassurance, but seemed unconvinced by your sincerity."},
  };
  for (const CASE& c : cases)
    EXPECT_EQ(text_for(wants_games(c.kind, 0x10, 0, 1, c.status, c.age, c.satisfaction, c.angry), 1, human(0)), c.text)
        << c.kind << " " << c.status << " " << c.age;
  EXPECT_EQ(text_for(wants_games(1, 0x10, 0), 0, human(0)), "Second0 thanks his manager");
  EXPECT_EQ(text_for(wants_games(2, 0x10, 0), 0, human(0)), "Second0 unconvinced by his manager");
}

TEST_F(ClubReactionTexts, SigningCelebratedByFansOrTeamMates) {
  // Kind 1: big-club flag at 11, manager from 12; kind 2: team-mate 1 at 11, flag at 15, manager from 16.
  const NEWS_ITEM fans = item(3045, {{0, 3}, {12, manager_id(0)}},
                              {{4, 0}, {5, 1}, {6, 2}, {7, -1}, {8, 0x10}, {9, 1}, {11, 0}});
  const SHOWN f = shown(fans, human(0));
  EXPECT_EQ(f.headline, "Fans celebrate signing of Second3");
  EXPECT_EQ(f.text,
            "As Alpha United boss Second10 completed the transfer of midfielder First3 Second3, delighted Alpha fans "
            "gathered outside the ground to rejoice.");
  const NEWS_ITEM players = item(3045, {{0, 3}, {11, 1}, {16, manager_id(0)}},
                                 {{4, 0}, {5, 0}, {6, 2}, {7, -1}, {8, 0x10}, {9, 2}, {15, 0}});
  const SHOWN p = shown(players, human(0));
  EXPECT_EQ(p.headline, "Second1 celebrates signing of Second3");
  EXPECT_EQ(p.headline_links, "Second1=2007; Second3=2007");
  EXPECT_EQ(p.text,
            "Alpha United's acquisition of First3 Second3 has prompted First1 Second1 to herald this signing as the "
            "dawning of a new, exciting era for the club.");
  NEWS_ITEM big = players;
  big.parameters[15] = 1;
  EXPECT_EQ(text_for(big, 1, human(0)),
            "First1 Second1 has said everyone at Ashby Park is pleased that First3 Second3 is joining Alpha United.\n\n"
            "This signing reinforces Alpha's position as one of the leading clubs in the country.");
  NEWS_ITEM unnamed = players;
  unnamed.parameters[11] = -1;
  EXPECT_EQ(text_for(unnamed, 0, human(0)), "Players celebrate signing of Second3");
}

TEST_F(ClubReactionTexts, TrophyParagraphsByConfidenceReputationAndDays) {
  const std::string cup_won = "The Alpha United board have indicated that they are delighted with the League win.";
  EXPECT_EQ(text_for(trophy(3, 4749, false, 800), 1, human(0)),
            "The Alpha United board are pleased by the club's success in the League.\n\nIn a private meeting with you "
            "they have indicated that this may ensure you hang onto your job for another season");
  // At 4750 the private meeting is not told: the club of reputation 5000 and a competition of 5 are no feat.
  EXPECT_EQ(text_for(trophy(3, 4750, false, 800), 1, human(0)),
            cup_won + "\n\nThey have stated that they expect Second10 to lead them to bigger and better things in the "
                      "future.");
  EXPECT_EQ(text_for(trophy(3, 9000, true, 300), 1, human(0)),
            "The Alpha United board have indicated they are pleased that the team have been crowned League "
            "champions.\n\nBy achieving this success during his first season at the club, Second10 has proved that he "
            "is one of the best managers at his level.");
  const SHOWN fans = shown(trophy(1, 5000, true, 800), human(0));
  EXPECT_EQ(fans.headline, "Fans celebrate winning the League");
  EXPECT_EQ(fans.text,
            "The Alpha United supporters sang First10 Second10's name as their team clinched the League title.\n\nThe "
            "fans have universally stated their respect for Second10 and hope he can lead them to further success in "
            "the future.");
  EXPECT_EQ(text_for(trophy(3, 5250, true, 800), 0, human(0)), "Board delighted by League success");
  EXPECT_EQ(text_for(trophy(3, 5249, true, 800), 0, human(0)), "Board pleased by League success");
}

TEST_F(ClubReactionTexts, SaleUnrestByVariant) {
  // Alpha's manager, team-mate 1, player 2 sold to Charlie.
  auto sale = [](int variant) {
    return item(3044, {{0, manager_id(0)}, {4, 1}, {8, 2}}, {{12, 0}, {13, 2}, {14, variant}});
  };
  for (int variant : {0, 1}) EXPECT_EQ(text_for(sale(variant), 0, human(0)), "Second2 sale causes unrest");
  EXPECT_EQ(text_for(sale(2), 0, human(0)), "Second1 worried by sale of Second2");
  EXPECT_EQ(text_for(sale(1), 1, human(0)),
            "Manager First10 Second10's decision to let First2 Second2 move to Charlie United has sparked rumours of "
            "discontent amongst the remaining Alpha players.");
  EXPECT_EQ(text_for(sale(2), 1, human(0)),
            "Charlie United's acquisition of Alpha's star First2 Second2 has prompted former colleague First1 Second1 "
            "to publicly announce his unhappiness at boss Second10's decision to let go of one of his best players.");
  EXPECT_EQ(text_for(sale(3), 1, human(0)),
            "Worried Alpha United star First1 Second1 has told the press that he is unhappy that former colleague "
            "First2 Second2 has been transferred to Charlie.");
}

}  // namespace
