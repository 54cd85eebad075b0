// People's names in every style, nicknames in place of common names, name matches and bad
// arguments, referees' names, and ages in whole years.
#include "code/database/people_names.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "tests/code/database/small_world.h"
#include "tests/support/test_env.h"

namespace {

using test::SmallWorld;

std::string person_name(const STAFF& person, int style) {
  char text[NAME_BUFFER_MINIMUM];
  EXPECT_TRUE(staff_name(&person, text, sizeof(text), style));
  return text;
}

std::string plain_name(const char* f, const char* s, const char* c, int style) {
  char text[NAME_BUFFER_MINIMUM];
  EXPECT_TRUE(name_format(f, s, c, text, sizeof(text), style));
  return text;
}

// The served manager's nicknames while a test runs: one person, one nickname.
struct ScopedNickname {
  static inline const STAFF* person = nullptr;
  static inline const char* nickname = nullptr;
  ScopedNickname(const STAFF* p, const char* n) {
    person = p;
    nickname = n;
    game_services.served_nickname = [](const STAFF* who) { return who == person ? nickname : nullptr; };
  }
  ~ScopedNickname() { game_services.served_nickname = nullptr; }
};

struct StyleCase {
  const char* first;
  const char* second;
  const char* common;
  const char* by_person[7];  // staff_name, styles 1-7
  const char* by_texts[7];   // name_format, styles 1-7
};

TEST(PeopleNames, EveryStyleFromThePartsPresent) {
  const StyleCase cases[] = {
      {"Tom", "Hill", "",
       {"Tom Hill", "T.Hill", "Hill, Tom", "Hill, T", "Hill", "TH", "Tom Hill"},
       {"Tom Hill", "T.Hill", "Hill, Tom", "Hill, T", "Hill", "T H", "Tom Hill"}},
      {"Tom", "Hill", "Tommo",
       {"Tommo", "Tommo", "Tommo", "Tommo", "Tommo", "T", "Tom Hill"},
       {"Tommo", "Tommo", "Tommo", "Tommo", "Tommo", "T", "Tom Hill"}},
      {"", "", "Pel\xe9",  // Pelé
       {"Pel\xe9", "Pel\xe9", "Pel\xe9", "Pel\xe9", "Pel\xe9", "P", "Pel\xe9"},
       {"Pel\xe9", "Pel\xe9", "Pel\xe9", "Pel\xe9", "Pel\xe9", "P", "Pel\xe9"}},
      {"Tom", "", "",
       {"Tom", "Tom", "Tom", "Tom", "Tom", "T", "Tom"},
       {"Tom", "Tom", "Tom", "Tom", "Tom", "T", "Tom"}},
      // Style 7 without a first name: the record prefers the surname, plain texts the common name.
      {"", "Hill", "Tommo",
       {"Tommo", "Tommo", "Tommo", "Tommo", "Tommo", "T", "Hill"},
       {"Tommo", "Tommo", "Tommo", "Tommo", "Tommo", "T", "Tommo"}},
      {"", "", "", {"", "", "", "", "", "", ""}, {"", "", "", "", "", "", ""}},
  };
  SmallWorld world;
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(std::string(c.first) + "|" + c.second + "|" + c.common);
    STAFF& person = world.person(1);
    world.set_names(person, c.first, c.second, c.common);
    for (int style = 1; style <= 7; ++style) {
      EXPECT_EQ(person_name(person, style), c.by_person[style - 1]) << style;
      EXPECT_EQ(plain_name(c.first, c.second, c.common, style), c.by_texts[style - 1]) << style;
    }
  }
}

TEST(PeopleNames, TheNicknameTakesThePlaceOfTheCommonName) {
  SmallWorld world;
  STAFF& person = world.make_player(world.person(1));
  world.set_names(person, "Tom", "Hill", "");
  ScopedNickname nickname(&person, "100%s %n Lad");  // a user text, never a template
  EXPECT_EQ(person_name(person, 1), "100%s %n Lad");
  EXPECT_EQ(person_name(person, 4), "100%s %n Lad");
  EXPECT_EQ(person_name(person, 6), "1");
  EXPECT_EQ(person_name(person, 7), "Tom Hill");
  EXPECT_EQ(person_name(world.person(2), 1), "");  // nobody else's name changes

  // From indexes only when they are the person's own.
  const int32_t first = person.first_name->id, second = person.second_name->id;
  char text[NAME_BUFFER_MINIMUM];
  ASSERT_TRUE(name_from_indexes(first, second, -1, text, sizeof(text), 1, person.id));
  EXPECT_STREQ(text, "100%s %n Lad");
  ASSERT_TRUE(name_from_indexes(first, second + 1, -1, text, sizeof(text), 1, person.id));
  EXPECT_STREQ(text, "Tom");  // the second entry of another name is empty
  ASSERT_TRUE(name_from_indexes(first, second, -1, text, sizeof(text), 1, -1));
  EXPECT_STREQ(text, "Tom Hill");
}

TEST(PeopleNames, NameMatchesAndBadArguments) {
  SmallWorld world;
  STAFF& person = world.person(1);
  world.set_names(person, "Tom", "Hill", "");
  person.birth_date = DATE::from_day_of_year(100, 1970);
  EXPECT_FALSE(staff_name_matches(&person, person.first_name->id, person.second_name->id, 7,
                                  nullptr));  // neither playing nor non-playing data
  world.make_non_player(person);
  const int32_t f = person.first_name->id, s = person.second_name->id;
  EXPECT_TRUE(staff_name_matches(&person, f, s, 7, nullptr));  // he has no common name
  EXPECT_FALSE(staff_name_matches(&person, f, s + 1, 7, nullptr));
  DATE born = DATE::from_day_of_year(100, 1970);
  EXPECT_TRUE(staff_name_matches(&person, f, s, 0, &born));
  born = DATE::from_day_of_year(101, 1970);
  EXPECT_FALSE(staff_name_matches(&person, f, s, 0, &born));

  test::take_message_boxes();
  char small[NAME_BUFFER_MINIMUM - 1];
  char text[NAME_BUFFER_MINIMUM];
  EXPECT_FALSE(staff_name(&person, small, sizeof(small), 1));
  EXPECT_FALSE(staff_name(&person, text, sizeof(text), 8));
  EXPECT_FALSE(staff_name(nullptr, text, sizeof(text), 1));
  EXPECT_FALSE(name_format("a", "b", "c", text, sizeof(text), 0));
  EXPECT_EQ(test::take_message_boxes().size(), 4u);
}

TEST(PeopleNames, RefereesAndSpanishReferees) {
  SmallWorld world;
  NAME_ENTRY& first = db_first_names[30];
  NAME_ENTRY& second = db_second_names[30];
  std::strcpy(first.text, "Pierluigi");
  std::strcpy(second.text, "Rossi");
  OFFICIAL referee{};
  referee.first_name = &first;
  referee.second_name = &second;
  referee.nation = &world.nation(2);
  const char* expected[] = {"Pierluigi Rossi", "P.Rossi", "Rossi, Pierluigi", "Rossi, P", "Rossi",
                            "P R"};
  char text[NAME_BUFFER_MINIMUM];
  for (int style = 1; style <= 6; ++style) {
    ASSERT_TRUE(official_name(&referee, text, sizeof(text), style));
    EXPECT_STREQ(text, expected[style - 1]);
  }
  named_index::SPAIN = 2;
  for (int style = 1; style <= 6; ++style) {
    ASSERT_TRUE(official_name(&referee, text, sizeof(text), style));
    EXPECT_STREQ(text, "Rossi");
  }
  test::take_message_boxes();
  EXPECT_FALSE(official_name(&referee, text, sizeof(text), 7));
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

TEST(PeopleNames, AgesInWholeYears) {
  SmallWorld world;
  STAFF& person = world.person(1);
  person.birth_date = DATE::from_day_of_year(100, 1970);
  EXPECT_EQ(staff_age(&person, DATE::from_day_of_year(99, 2000)), 29);
  EXPECT_EQ(staff_age(&person, DATE::from_day_of_year(100, 2000)), 30);
  char text[8];
  const DATE date = DATE::from_day_of_year(99, 2000);
  ASSERT_TRUE(age_text(&date, &person.birth_date, text, sizeof(text)));
  EXPECT_STREQ(text, "29");
  test::take_message_boxes();
  EXPECT_EQ(staff_age(nullptr, date), -1);
  EXPECT_FALSE(age_text(&date, &person.birth_date, text, 4));
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
}

}  // namespace
