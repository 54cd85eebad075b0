// The shared news events' headlines and full texts: the wording of each choice, the names in
// their styles, the grammar of the names, and the links on names that still match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code/database/db_tables.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_item.h"
#include "framework/comp_text.h"
#include "tests/code/news/news_events_world.h"
#include "tests/code/news/news_text_world.h"
#include "framework/lang_format.h"
#include "tests/support/language_fixture.h"
#include "tests/support/test_env.h"

namespace {

using test::NewsEventsWorld;

class NewsEventTexts : public ::testing::Test, public NewsEventsWorld {
 protected:
  // An item of the type: the person blocks at the parameters given, then the plain values from
  // the parameter after the last block on.
  static NEWS_ITEM item(int32_t type, std::vector<std::pair<int, int>> people, std::vector<std::pair<int, int32_t>> values) {
    NEWS_ITEM made(type);
    for (auto [k, person] : people) news_event::put_person(made, k, NewsEventsWorld::person(person));
    for (auto [k, value] : values) made.parameters[k] = value;
    return made;
  }
  struct SHOWN {
    std::string headline, headline_links, text, text_links;
  };
  static SHOWN shown(const NEWS_ITEM& made) {
    COMP_TEXT headline, text;
    SHOWN s;
    s.headline = test::event_text(made, 0, &headline);
    s.headline_links = test::links_of(headline);
    s.text = test::event_text(made, 1, &text);
    s.text_links = test::links_of(text);
    return s;
  }
  void expect(const NEWS_ITEM& made, const SHOWN& want) {
    SHOWN got = shown(made);
    EXPECT_EQ(got.headline, want.headline);
    EXPECT_EQ(got.headline_links, want.headline_links);
    EXPECT_EQ(got.text, want.text);
    EXPECT_EQ(got.text_links, want.text_links);
  }
  // The English word rules ("'s" after a name).
  test::ScopedLanguage english_{LANGUAGE_ENGLISH};
};

TEST_F(NewsEventTexts, ScoutWatching) {
  expect(item(4029, {{0, 0}}, {{4, 2}, {5, 0}, {6, 1}}),
         {"Second0 watched", "Second0=2010",
          "A scout from Charlie was spotted at your last match.\n\nHe is thought to have been impressed with First0 "
          "Second0's performance.",
          "First0 Second0=2007; Charlie=2005"});
  EXPECT_EQ(test::event_text(item(4029, {{0, 0}}, {{4, 2}, {6, 2}}), 1),
            "A scout from Charlie was seen at your last match.\n\nHe is thought to have recommended First0 Second0 as "
            "a potential star.");
}

TEST_F(NewsEventTexts, TransferTalk) {
  // Chairman 6 has an even staff id, chairman 7 an odd one.
  expect(item(4030, {{0, 0}, {7, 6}}, {{4, -1}, {5, 0}, {6, 0}}),
         {"Alpha dismiss Second0 transfer ", "Second0=2007; Alpha=2005",
          "Alpha have hit out at rumours that First0 Second0 is on the verge of leaving the club.\n\nChairman First6 "
          "Second6 said that Second0 is not for sale at any price.",
          "First0 Second0=2007; Second0=2007; First6 Second6=2007; Alpha=2005"});
  EXPECT_EQ(test::event_text(item(4030, {{0, 0}, {7, 7}}, {{5, 0}, {6, 0}}), 1),
            "Alpha chairman First7 Second7 has hit out at rumours that First0 Second0 is on the verge of leaving the "
            "club.");
  EXPECT_EQ(test::event_text(item(4030, {{0, 0}}, {{5, 0}, {6, 1}, {7, -1}}), 1),
            "Alpha have dismissed speculation linking First0 Second0 with a move away from the club.");
  EXPECT_EQ(test::event_text(item(4030, {{0, 0}, {7, 6}}, {{5, 0}, {6, 2}}), 1),
            "Alpha have informed the press that First0 Second0 is not for sale at any price.\n\nChairman First6 "
            "Second6 told a press conference that Second0 is completely happy at Ashby Park and would not be moving "
            "elsewhere.");
  club(0)->stadium = nullptr;
  EXPECT_EQ(test::event_text(item(4030, {{0, 0}, {7, 6}}, {{5, 0}, {6, 2}}), 1),
            "Alpha have informed the press that First0 Second0 is not for sale at any price.\n\nChairman First6 "
            "Second6 told a press conference that Second0 is completely happy at the club and would not be moving "
            "elsewhere.");
}

TEST_F(NewsEventTexts, TransferSystemAndInsurance) {
  EXPECT_EQ(test::event_text(item(4033, {}, {{0, 1}}), 0), "FIFA announce transfer system change");
  EXPECT_EQ(test::event_text(item(4033, {}, {{0, 0}}), 0), "Clubs desperate to renew contracts");
  EXPECT_EQ(test::event_text(item(4033, {}, {{0, 0}}), 1).substr(0, 40), "Several media sources are reporting news");
  expect(item(4034, {{0, 1}}, {{4, 250000}, {5, 0}}),
         {"Alpha compensated for loss of Second1", "Second1=2007",
          "Alpha have received an insurance payout of \xA3" "250,000 due to the premature retirement of First1 Second1 "
          "due to injury.",  // £ pound sign
          "First1 Second1=2007; Alpha=2005"});
  // Without a club the text stands; only the club's link is missing.
  COMP_TEXT text;
  EXPECT_NE(test::event_text(item(4034, {{0, 1}}, {{4, 250000}, {5, -1}}), 1, &text), "<failed>");
  EXPECT_EQ(test::links_of(text), "First1 Second1=2007");
}

TEST_F(NewsEventTexts, DressingRoom) {
  struct Case {
    int32_t kind, mood;
    std::string headline, text;
  } const cases[] = {
      {0, 0, "Second0 in training ground bust-up",
       "After a bust-up during training, First0 Second0 has indicated that he doesn't believe you are fit to manage the "
       "club."},
      {0, 3, "Second0 voices his concern", "First0 Second0 has indicated that he finds your style of management abrasive."},
      {1, 2, "Second0 speaks out on feud", "First0 Second0 has indicated that he isn't happy working with First1 Second1."},
      {2, 0, "Dressing room unrest reported",
       "First0 Second0 has indicated that he isn't happy enduring First1 Second1's unprofessional behaviour."},
      {2, 2, "Second0 voices concern", "First0 Second0 has indicated that he thinks First1 Second1 is a selfish player."},
      {2, 5, "Dressing room unrest reported",
       "Friction between First0 Second0 and First1 Second1 appears to be causing dressing room unrest."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind * 10 + c.mood);
    SHOWN got = shown(item(3015, {{0, 0}, {4, 1}}, {{8, c.kind}, {9, c.mood}}));
    EXPECT_EQ(got.headline, c.headline);
    EXPECT_EQ(got.text, c.text);
    EXPECT_EQ(got.text_links, c.kind == 0 ? "First0 Second0=2010" : "First0 Second0=2010; First1 Second1=2010");
  }
  expect(item(3016, {{0, 0}}, {{4, 0}, {5, 1}}),
         {"Second0 unhappy with role", "Second0=2010",
          "First0 Second0 is unhappy that he has been transfer listed as he feels that given the opportunity he can "
          "offer a lot more to the club.",
          "First0 Second0=2010"});
  EXPECT_EQ(test::event_text(item(3016, {{0, 0}}, {{5, 0}}), 1),
            "First0 Second0 has announced that he is unhappy because he wants a more influential role in the team.");
  expect(item(3018, {{0, 0}, {4, 1}}, {}),
         {"Second0 and Second1 settle differences", "Second0=2010; Second1=2010",
          "First0 Second0 has apologised for the unrest caused by his feud with First1 Second1. The two players have "
          "now settled their grievances.",
          "First0 Second0=2010; First1 Second1=2010"});
  EXPECT_EQ(test::event_text(item(3021, {{0, 0}}, {{4, 0}, {5, 0}}), 1),
            "First0 Second0 appears to have trouble motivating himself for training at the moment.");
  EXPECT_EQ(test::event_text(item(3021, {{0, 0}}, {{4, 0}, {5, 2}}), 0), "Second0 unhappy with training");
}

TEST_F(NewsEventTexts, TrainingReports) {
  // The headline names the coach when the player's id plus the choice is even.
  expect(item(5005, {{0, 1}, {4, 8}}, {{8, 1}, {9, 999}}),
         {"Training report from Second8", "Second8=2010",
          "First1 Second1's recent performances in training have resulted in a glowing reference from your assistant "
          "manager First8 Second8.",
          "First8 Second8=2010; First1 Second1=2010"});
  expect(item(5005, {{0, 0}, {4, 8}}, {{8, 4}, {9, 0}}),
         {"Training report from Second8", "Second8=2010",
          "First8 Second8 has noticed that First0 Second0 is hard to motivate during training. He believes this is "
          "due to his frustration at not getting regular first team football.",
          "First8 Second8=2010; First0 Second0=2010"});
  EXPECT_EQ(test::event_text(item(5005, {{0, 0}, {4, 8}}, {{8, 7}, {9, 0}}), 0), "Second0 training report");
  EXPECT_EQ(test::event_text(item(5005, {{0, 0}, {4, 8}}, {{8, 7}, {9, 0}}), 1),
            "First8 Second8 is concerned about First0 Second0's current form in training.");
  EXPECT_EQ(test::event_text(item(5005, {{0, 0}, {4, 8}}, {{8, 2}, {9, 999}}), 1),
            "Your assistant First8 Second8 has informed you that First0 Second0 is showing signs of developing into a "
            "quality player for the club.");
}

TEST_F(NewsEventTexts, NewspaperStories) {
  const int manager = human(0)->id;
  expect(item(3038, {{0, 0}, {6, manager}}, {{4, 0}, {5, 1}}),
         {"Second0 thanks boss", "Second0=2010",
          "First0 Second0 has told the local press that he believes his wonderful form this season is due to the "
          "effect First10 Second10 has had on his career.",
          "First0 Second0=2010"});
  expect(item(3041, {{0, 0}, {6, manager}}, {{4, 0}, {5, 2}, {10, 2}, {11, 4}}),
         {"Second0 ecstatic at turn of fortune", "Second0=2010",
          "A national newspaper has reported that Alpha United's First0 Second0 was ecstatic at the change of fortunes "
          "for his club.\n\nAlpha hadn't won in 4 matches before their recent victory over Charlie.",
          "First0 Second0=2010; Alpha=2005; Alpha United=2005; Charlie=2005"});
  EXPECT_EQ(test::event_text(item(3042, {{0, 0}, {6, manager}}, {{4, 0}, {5, 1}, {10, 1}}), 1),
            "Alpha United's First0 Second0 has told a local newspaper he is delighted that manager First10 Second10 "
            "has shown faith in him by calling him up into the first team.\n\nHe hopes that he can repay this faith "
            "during the season.");
  expect(item(3042, {{0, 0}, {6, manager}}, {{4, 0}, {5, 2}, {10, 0}}),
         {"Second0 pleased to have his chance", "Second0=2010",
          "Alpha United's First0 Second0 has told a national newspaper the he really enjoyed his chance in the first "
          "team.\n\nHe is also quoted as saying that it was a true honour to play for a club of Alpha's stature.",
          "First0 Second0=2010; Alpha=2005; Alpha United=2005"});
  expect(item(3043, {{0, 0}, {6, manager}}, {{4, 0}, {5, 1}, {10, 0}}),
         {"Second0 acknowledges his manager's contribution", "Second0=2010",
          "Alpha United's First0 Second0 has indicated in a local newspaper that his manager First10 Second10 was a "
          "key reason for the consistent form that recently won him the Player of the Year award.",
          "First0 Second0=2010; Alpha United=2005"});
  EXPECT_EQ(test::event_text(item(3043, {{0, 0}, {6, manager}}, {{4, 0}, {10, 1}}), 1), "<failed>");  // no award 1
  test::take_message_boxes();
}

TEST_F(NewsEventTexts, AssociationFines) {
  const int manager = human(0)->id;
  expect(item(6028, {{1, manager}}, {{0, 0}, {5, 0}, {6, 0}, {7, 100000}}),
         {"Ardanian FA impose fine on Alpha", "Alpha=2005",
          "The Ardanian Football Association have fined Alpha United \xA3" "100,000 because of their poor disciplinary "
          "record this season.\n\nThey hope that this fine will encourage Alpha to rectify this problem.",  // £
          "Alpha=2005; Alpha United=2005"});
  EXPECT_EQ(test::event_text(item(6028, {{1, manager}}, {{0, 0}, {5, 0}, {6, 2}, {7, 100000}}), 1),
            "Alpha United have been fined \xA3" "100,000 by the Ardanian Football Association because of their "
            "continuing disciplinary problems.\n\nThey hope that this fine will encourage Alpha to rectify this "
            "problem.");  // £ pound sign
  EXPECT_EQ(test::event_text(item(6028, {{1, manager}}, {{0, 0}, {5, 7}}), 1), "<failed>");  // no nation 7
  test::take_message_boxes();
}

// A person is named as he was called when the item was made; his name is a link only while the
// record still carries those names. A staff id outside the table names nobody.
TEST_F(NewsEventTexts, NamesOfPeopleWhoChanged) {
  NEWS_ITEM made = item(3021, {{0, 0}}, {{5, 0}});
  person(0)->first_name = &db_first_names[3];
  COMP_TEXT text;
  EXPECT_EQ(test::event_text(made, 1, &text),
            "First0 Second0 appears to have trouble motivating himself for training at the moment.");
  EXPECT_EQ(test::links_of(text), "");
  made.parameters[0] = db_staff_count + 5;
  EXPECT_EQ(test::event_text(made, 0, &text), "Second0 unhappy with training");
  EXPECT_EQ(test::links_of(text), "");
  made.parameters[0] = -3;
  EXPECT_EQ(test::event_text(made, 0, &text), "Second0 unhappy with training");
}

}  // namespace
