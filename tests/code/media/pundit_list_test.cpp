// The media outlets: reading the outlet file (quoted fields, long names, places and nations), the
// pick of an outlet for a story (Sunday papers, the first twenty candidates), names, the phrase a
// story names its outlet by, and the dump.
#include "code/media/pundit_list.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/media/story_texts.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/news/news_events_world.h"
#include "tests/support/test_env.h"

namespace {

class PunditList : public ::testing::Test, public test::NewsEventsWorld {
 protected:
  PUNDIT_LIST read(const std::string& text) {
    test::write_file(folder_.file("pundit.eng"), text);
    std::FILE* file = std::fopen(folder_.file("pundit.eng").c_str(), "r");
    PUNDIT_LIST list;
    if (file) {
      list.read(file);
      std::fclose(file);
    }
    return list;
  }
  test::TempFolder folder_;
};

std::string field_after(const std::string& line, int fields) {
  int at = 0;
  char out[PUNDIT_NAME_CHARS + 2];
  for (int i = 0; i < fields; ++i) pundit_next_field(line.c_str(), &at, out);
  return out;
}

TEST_F(PunditList, LinesGiveNationalAndLocalOutletsNumberedByWhatIsStored) {
  const PUNDIT_LIST list = read(
      "# outlets\n"
      "\n"
      "\"1\" \"Ardania Daily\" \"NATIONAL_DAILY\" \"Belmar\"\n"
      "\"0\" \"Ashby Echo\" \"LOCAL_DAILY\" \"Ashby\" \"Ardania\"\n"
      "\"0\" \"Nowhere Gazette\" \"LOCAL_DAILY\" \"Atlantis\" \"Ardania\"\n"   // unknown place: skipped
      "\"2\" \"Alpha Radio\" \"LOCAL_RADIO\" \"Alpha United\" \"Ardania\"\n"  // a club's city
      "\"0\" \"Odd\" \"TELEGRAPH\" \"Narnia\"\n"                              // unknown type and nation
      "\"x\" \"Never Read\" \"RADIO\" \"Ardania\"\n"                          // not a number: the end
      "\"0\" \"After The End\" \"RADIO\" \"Ardania\"\n");
  ASSERT_EQ(list.national().size(), 2u);
  ASSERT_EQ(list.local().size(), 2u);
  EXPECT_EQ(list.count(), 4);
  const PUNDIT_RECORD daily = list.national()[0];
  EXPECT_STREQ(daily.name, "Ardania Daily");
  EXPECT_EQ(daily.id, 0);
  EXPECT_EQ(daily.type, 1);
  EXPECT_EQ(daily.gender, 1);
  EXPECT_EQ(daily.city, -1);
  EXPECT_EQ(daily.nation, 1);
  EXPECT_EQ(list.local()[0].city, 0);
  EXPECT_EQ(list.local()[1].id, 2) << "the skipped line used no id";
  EXPECT_EQ(list.local()[1].city, 0) << "Alpha United plays in Ashby";
  const PUNDIT_RECORD odd = list.national()[1];
  EXPECT_EQ(odd.type, OUTLET_UNKNOWN);
  EXPECT_EQ(odd.nation, -1) << "no nation of that name and no England in this world";
}

TEST_F(PunditList, LongNamesAreCutAndTheScanStopsAtTheEndOfTheLine) {
  const std::string n99(99, 'a'), n100(100, 'b');
  EXPECT_EQ(field_after("\"0\" \"" + n99 + "\" \"RADIO\" \"Ardania\"", 2), std::string(98, 'a'));
  EXPECT_EQ(field_after("\"0\" \"" + n99 + "\" \"RADIO\" \"Ardania\"", 3), "RADIO") << "the rest reads normally";
  EXPECT_EQ(field_after("\"0\" \"" + n100 + "\" \"RADIO\" \"Ardania\"", 2), std::string(98, 'b'));
  EXPECT_EQ(field_after("\"0\" \"" + n100 + "\" \"RADIO\" \"Ardania\"", 3), "")
      << "the closing quote opens the type field";
  EXPECT_EQ(field_after("\"0\" \"Name\"", 3), "") << "past the end every field is empty";
  EXPECT_EQ(field_after("\"0\" \"Name\"", 9), "");
  EXPECT_EQ(field_after("\"0\" \"  padded\"", 2), "padded");
  const PUNDIT_LIST list = read("\"0\" \"" + n100 + "\" \"RADIO\" \"Ardania\"\n");
  ASSERT_EQ(list.national().size(), 1u);
  EXPECT_EQ(list.national()[0].type, OUTLET_UNKNOWN);
}

TEST_F(PunditList, ASundayDailyIsASundayPaperAndOnlyTheFirstTwentyCandidatesAreDrawn) {
  std::string text;
  for (int i = 0; i < 25; ++i) text += "\"0\" \"Echo " + std::to_string(i) + "\" \"LOCAL_DAILY\" \"Ashby\" \"Ardania\"\n";
  text += "\"0\" \"Weekday\" \"NATIONAL_DAILY\" \"Ardania\"\n";
  const PUNDIT_LIST list = read(text);
  std::set<int32_t> picked;
  utils_seed_random(3);
  for (int i = 0; i < 400; ++i) picked.insert(list.pick_outlet(club(0), 2, 0));
  EXPECT_EQ(picked.size(), 20u);
  EXPECT_EQ(*picked.rbegin(), 19);
  EXPECT_EQ(list.pick_outlet(club(1), 2, 0), -1) << "a ground without a city";

  current_date = DATE::from_day_month_year(1, 0, 2001, 0);  // a Monday
  EXPECT_EQ(list.pick_outlet(club(0), 1, 0), 25);
  EXPECT_EQ(list.pick_outlet(club(0), 1, 1), -1) << "no daily of Belmar";
  current_date = DATE::from_day_month_year(7, 0, 2001, 6);  // a Sunday
  EXPECT_EQ(list.pick_outlet(club(0), 1, 0), -1) << "no Sunday paper";

  char name[100];
  uint8_t gender = 9;
  list.outlet_name(2, 3, name, sizeof name, &gender);
  EXPECT_STREQ(name, "Echo 3");
  list.outlet_name(1, -1, name, sizeof name, &gender);
  EXPECT_STREQ(name, "national newspaper");
  EXPECT_EQ(gender, 0);
  list.outlet_name(5, 3, name, sizeof name, &gender);
  EXPECT_STREQ(name, "football magazine") << "id 3 is not a national outlet";
}

TEST_F(PunditList, TheDumpListsLocalThenNationalOutletsOneALine) {
  const PUNDIT_LIST list = read(
      "\"0\" \"Ardania Daily\" \"NATIONAL_DAILY\" \"Ardania\"\n"
      "\"1\" \"Ashby Echo\" \"LOCAL_DAILY\" \"Ashby\" \"Belmar\"\n");
  list.dump(folder_.file("media.out").c_str());
  EXPECT_EQ(test::read_file(folder_.file("media.out")),
            "Start of media pundit list"
            "(Local) Gender 1 : Type 2 - 1 : Ashby Echo, City: Ashby, Nation: Belmar\n"
            "(National) Gender 0 : Type 1 - 0 : Ardania Daily, City: None, Nation: Ardania\n"
            "End of Media Pundit list");
}

TEST_F(PunditList, TheFileOfTheLanguageIsReadFromTheDataFolder) {
  EXPECT_STREQ(pundit_file_name(0), "pundit.eng");
  EXPECT_STREQ(pundit_file_name(3), "pundit.ger");
  EXPECT_STREQ(pundit_file_name(10), "pundit.swe");
  EXPECT_STREQ(pundit_file_name(11), "pundit.eng");
  test::ScopedEnv data("KZ3_DATA", folder_.path().c_str());
  test::write_file(folder_.file("pundit.cfg"), "\"0\" \"Fallback\" \"RADIO\" \"Ardania\"\n");
  PUNDIT_LIST list;
  list.load(0);
  ASSERT_EQ(list.national().size(), 1u) << "English falls back on pundit.cfg";
  list.load(3);
  EXPECT_TRUE(list.national().empty()) << "German has no fallback";
  test::write_file(folder_.file("pundit.eng"), "\"0\" \"Own\" \"RADIO\" \"Ardania\"\n");
  list.load(1);
  ASSERT_EQ(list.national().size(), 1u);
  EXPECT_STREQ(list.national()[0].name, "Own");
}

TEST_F(PunditList, AStoryNamesItsOutletAtHomeAndAPhraseAbroad) {
  char text[100];
  uint8_t gender = 9;
  media_outlet_phrase(club(0), 1, 0, human(0), text, sizeof text, &gender);
  EXPECT_STREQ(text, "national newspaper") << "no outlets read";
  PUNDIT_LIST list = read("\"1\" \"Ardania Daily\" \"NATIONAL_DAILY\" \"Ardania\"\n");
  pundit_list = &list;
  media_outlet_phrase(club(0), 1, 0, human(0), text, sizeof text, &gender);
  EXPECT_STREQ(text, "Ardania Daily");
  EXPECT_EQ(gender, 1);
  media_outlet_phrase(club(0), 1, -1, human(0), text, sizeof text, &gender);
  EXPECT_STREQ(text, "national newspaper");
  media_outlet_phrase(club(0), 4, 0, human(0), text, sizeof text, &gender);
  EXPECT_STREQ(text, "local radio station") << "no local outlet of that id";
  media_outlet_phrase(club(0), 1, 0, human(2), text, sizeof text, &gender);
  EXPECT_STREQ(text, "Ardanian national newspaper") << "a reader in Belmar";
  EXPECT_EQ(gender, 0);
  pundit_list = nullptr;
}

}  // namespace
