// The name languages: switching languages (English reloaded first), club name rules, English
// display names, byte-swapped headers, failed loads that change nothing, and the shipped files.
#include "code/database/db_names.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "code/database/db_files.h"
#include "code/database/db_progress.h"
#include "code/database/db_stream.h"
#include "framework/byte_swap.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "platform/files.h"
#include "tests/code/database/db_fixture.h"
#include "tests/support/test_env.h"

namespace {

std::vector<std::string> error_box(int code) {
  return {"Error: " + error_report_text("Database.cpp", code)};
}

std::vector<std::pair<int, int>> progress;  // (step, total) of every progress bar drawn
std::vector<int32_t> pundit_reloads;

template <size_t N>
void set(char (&field)[N], const std::string& text) {
  size_t length = std::min(text.size(), N - 1);
  std::memcpy(field, text.data(), length);
  std::memset(field + length, 0, N - length);
}

// A translation of the English names: every name with the prefix, every short name left empty,
// every gender byte `gender` (-1: not set).
NAME_LANGUAGE_FILE translation(const NAME_LANGUAGE_FILE& english, const std::string& prefix,
                               int8_t gender) {
  NAME_LANGUAGE_FILE t = english;
  auto rename = [&](auto& record) {
    set(record.name, prefix + record.name);
    record.name_gender = gender;
  };
  auto clear_short = [&](auto& record) {
    rename(record);
    set(record.short_name, "");
    record.short_name_gender = gender;
  };
  for (auto& r : t.clubs) clear_short(r);
  for (auto& r : t.nation_comps) clear_short(r);
  for (auto& r : t.club_comps) clear_short(r);
  for (auto& r : t.awards) clear_short(r);
  for (auto& r : t.nations) {
    clear_short(r);
    set(r.nationality, prefix + r.nationality);
  }
  for (auto& r : t.continents) rename(r);
  for (auto& r : t.stadiums) rename(r);
  for (auto& r : t.cities) rename(r);
  return t;
}

class DbNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::write_small_world(data_.path());
    ASSERT_TRUE(db_load_tables(*db_folder_location(data_.path())));
    name_language_file_from_tables(english_);
    // Long translated names: the second club's does not fit a short name, the second national
    // sides' are cut to 25 characters for theirs.
    NAME_LANGUAGE_FILE french = translation(english_, "Le ", -1);
    set(french.clubs[1].name, "Les Grands Ardenburg Rovers");
    for (int n = 0; n < test::SMALL_NATIONS; ++n) {
      set(french.clubs[static_cast<size_t>(db_second_national_side_id(n))].name,
          std::string("Les espoirs de ") + db_nations[n].name + " moins de 21 ans");
    }
    write("eng.lng", english_);
    write("fra.lng", french);
    write("esp.lng", translation(english_, "El ", -1));
    write("ita.lng", translation(english_, "Il ", 3));
    test::take_message_boxes();
    progress.clear();
    pundit_reloads.clear();
    db_progress_draw = [](const char*, int step, int total) { progress.emplace_back(step, total); };
    db_pundit_list_reload = [](int32_t language) { pundit_reloads.push_back(language); };
  }

  void TearDown() override {
    db_progress_draw = nullptr;
    db_pundit_list_reload = nullptr;
    english_names_free();
    db_club_remap.clear();
    db_tables_free();
    db_name_language = -1;
  }

  void write(const char* name, const NAME_LANGUAGE_FILE& file) {
    ASSERT_TRUE(name_language_file_write(work_.file(name), file));
  }

  std::vector<std::pair<int, int>> steps(int first, int last, int total) {
    std::vector<std::pair<int, int>> result;
    for (int step = first; step <= last; ++step) result.emplace_back(step, total);
    return result;
  }

  test::TempFolder data_;
  test::TempFolder work_;
  test::ScopedEnv temp_key_{"KZ3_TEMP", work_.path().c_str()};
  NAME_LANGUAGE_FILE english_;
};

TEST_F(DbNamesTest, SwitchingLanguagesReloadsEnglishFirst) {
  database_reload_language(LANGUAGE_FRENCH);
  EXPECT_EQ(database_name_language(), LANGUAGE_FRENCH);
  EXPECT_EQ(progress, steps(9, 16, 16));  // the names were English already
  EXPECT_STREQ(db_nations[1].name, "Le Belmar");
  EXPECT_STREQ(db_nations[1].nationality, "Le Belmarese");
  EXPECT_STREQ(db_nations[1].abbreviation, "BEL");  // an empty translation keeps the text
  EXPECT_STREQ(db_continents[1].name, "Le South America");
  EXPECT_STREQ(db_cities[0].name, "Le Ardenburg");
  EXPECT_STREQ(db_club_comps[2].name, "Le World Cup");
  EXPECT_STREQ(db_club_comps[2].short_name, "Le World Cup");
  EXPECT_STREQ(db_staff_comps[1].name, "Le Golden Boot");

  progress.clear();
  database_reload_language(LANGUAGE_SPANISH);
  EXPECT_EQ(progress, steps(0, 16, 16));
  EXPECT_STREQ(db_nations[1].name, "El Belmar");
  EXPECT_STREQ(db_clubs[2].name, "El Belport City");
  EXPECT_EQ(pundit_reloads, (std::vector<int32_t>{LANGUAGE_FRENCH, LANGUAGE_ENGLISH,
                                                  LANGUAGE_SPANISH}));

  progress.clear();
  database_reload_language(LANGUAGE_SPANISH);  // already loaded: nothing happens
  EXPECT_TRUE(progress.empty());

  database_reload_language(LANGUAGE_ENGLISH);
  EXPECT_EQ(progress, steps(0, 8, 8));
  EXPECT_STREQ(db_nations[1].name, "Belmar");
  EXPECT_STREQ(db_clubs[0].short_name, "Ardenburg United");
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(DbNamesTest, ClubNameRules) {
  database_reload_language(LANGUAGE_FRENCH);
  // An empty translated short name: a short name equal to the name takes the translated name
  // when it is shorter than 26 characters.
  EXPECT_STREQ(db_clubs[0].name, "Le Ardenburg United");
  EXPECT_STREQ(db_clubs[0].short_name, "Le Ardenburg United");
  EXPECT_STREQ(db_clubs[1].name, "Les Grands Ardenburg Rovers");
  EXPECT_STREQ(db_clubs[1].short_name, "Ardenburg Rovers");
  // Genders that are not set become 0 outside Spanish.
  EXPECT_EQ(db_clubs[0].name_gender, 0);
  EXPECT_EQ(db_clubs[0].short_name_gender, 0);
  // A national side's short name is the first 25 characters of its name.
  const CLUB& second_side = db_clubs[db_second_national_side_id(2)];
  EXPECT_STREQ(second_side.name, "Les espoirs de Corvada moins de 21 ans");
  EXPECT_EQ(std::string(second_side.short_name), std::string(second_side.name, 25));

  database_reload_language(LANGUAGE_SPANISH);  // Spanish: an unset gender is 1
  EXPECT_EQ(db_clubs[0].name_gender, 1);
  EXPECT_EQ(db_clubs[0].short_name_gender, 1);

  database_reload_language(LANGUAGE_ITALIAN);  // a gender of the file is taken
  EXPECT_EQ(db_clubs[3].name_gender, 3);
  EXPECT_EQ(db_clubs[3].short_name_gender, 3);
  EXPECT_EQ(db_nations[0].short_name_gender, 3);
}

TEST_F(DbNamesTest, EnglishDisplayNamesOfATranslatedDatabase) {
  EXPECT_STREQ(club_display_name(&db_clubs[0]), "Ardenburg United");  // English: own names
  // A cut database: clubs 0-3 were the shipped clubs 3-0, the first national side has no
  // English names.
  db_club_remap = {3, 2, 1, 0, 99, 5, 6, 7, 8, 9};
  database_reload_language(LANGUAGE_ITALIAN);
  EXPECT_STREQ(db_clubs[0].name, "Il Corva FC");
  EXPECT_STREQ(db_clubs[4].name, "Ardania");  // untouched
  EXPECT_STREQ(club_display_name(&db_clubs[0]), "Corva FC");
  EXPECT_STREQ(club_display_short_name(&db_clubs[1]), "Belport City");
  EXPECT_STREQ(club_display_name(&db_clubs[4]), "");
  EXPECT_STREQ(nation_display_name(&db_nations[2]), "Corvada");
  EXPECT_STREQ(nation_display_abbreviation(&db_nations[2]), "COR");
  EXPECT_STREQ(comp_display_name(&db_club_comps[1]), "Belmarese Cup");
  EXPECT_STREQ(comp_display_name(db_nation_comps), "World Cup");
  EXPECT_STREQ(staff_comp_display_name(&db_staff_comps[0]), "Player of the Year");
  EXPECT_STREQ(stadium_display_name(&db_stadiums[1]), "Belport Road");
  EXPECT_NE(db_english_names, nullptr);

  database_reload_language(LANGUAGE_ENGLISH);  // back in English the overlay goes
  EXPECT_EQ(db_english_names, nullptr);
  EXPECT_STREQ(club_display_name(&db_clubs[0]), "Corva FC");
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(DbNamesTest, ReadsAByteSwappedHeader) {
  std::string bytes = test::read_file(work_.file("fra.lng"));
  std::vector<int32_t> counts(8);
  std::memcpy(counts.data(), bytes.data(), 32);
  swap_array_32(counts.data(), 8);
  bytes.replace(0, 32, reinterpret_cast<const char*>(counts.data()), 32);
  uint32_t marker = BYTE_ORDER_SWAPPED;
  bytes.replace(bytes.size() - 4, 4, reinterpret_cast<const char*>(&marker), 4);
  test::write_file(work_.file("fra.lng"), bytes);
  database_reload_language(LANGUAGE_FRENCH);
  EXPECT_TRUE(test::take_message_boxes().empty());
  EXPECT_STREQ(db_nations[0].name, "Le Ardania");
}

TEST_F(DbNamesTest, FailuresLeaveTheNamesAsTheyWere) {
  struct CASE {
    const char* what;
    int32_t language;
    std::function<void()> damage;
    int report;
  };
  const CASE cases[] = {
      {"missing file", LANGUAGE_GERMAN, [] {}, 7683},
      {"a nation too many", LANGUAGE_FRENCH,
       [this] {
         NAME_LANGUAGE_FILE f = translation(english_, "Le ", -1);
         f.nations.push_back(f.nations[0]);
         write("fra.lng", f);
       },
       7715},
      {"club competitions and nation competitions miscounted", LANGUAGE_FRENCH,
       [this] {
         NAME_LANGUAGE_FILE f = translation(english_, "Le ", -1);
         f.club_comps.push_back(f.nation_comps[0]);
         f.nation_comps.clear();
         write("fra.lng", f);
       },
       7715},
      {"counts beyond the file", LANGUAGE_FRENCH,
       [this] {
         std::string bytes = test::read_file(work_.file("fra.lng"));
         test::write_file(work_.file("fra.lng"), bytes.substr(0, bytes.size() - 200));
       },
       7715},
      {"negative count", LANGUAGE_FRENCH,
       [this] {
         std::string bytes = test::read_file(work_.file("fra.lng"));
         bytes.replace(0, 4, "\xff\xff\xff\xff", 4);
         test::write_file(work_.file("fra.lng"), bytes);
       },
       7715},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    c.damage();
    database_reload_language(c.language);
    EXPECT_EQ(test::take_message_boxes(), error_box(c.report));
    EXPECT_EQ(database_name_language(), LANGUAGE_ENGLISH);
    EXPECT_STREQ(db_nations[0].name, "Ardania");
  }
}

TEST_F(DbNamesTest, UnknownLanguageTakesTheFrenchNames) {
  database_reload_language(11);
  EXPECT_EQ(test::take_message_boxes(), error_box(7666));
  EXPECT_STREQ(db_nations[0].name, "Le Ardania");
}

TEST_F(DbNamesTest, MissingEnglishNamesReportOnceAndKeepOwnNames) {
  database_reload_language(LANGUAGE_ITALIAN);
  ASSERT_TRUE(platform::remove_file(work_.file("eng.lng")));
  EXPECT_STREQ(nation_display_name(&db_nations[0]), "Il Ardania");
  EXPECT_STREQ(club_display_name(&db_clubs[0]), "Il Ardenburg United");
  EXPECT_EQ(test::take_message_boxes(), error_box(19792));
}

TEST_F(DbNamesTest, LanguageFilesPresent) {
  EXPECT_TRUE(database_language_file(LANGUAGE_ENGLISH));
  EXPECT_TRUE(database_language_file(LANGUAGE_US_ENGLISH));
  EXPECT_TRUE(database_language_file(LANGUAGE_SPANISH));
  EXPECT_FALSE(database_language_file(LANGUAGE_SWEDISH));
  EXPECT_FALSE(database_language_file(11));
  EXPECT_FALSE(database_language_file(-1));
}

}  // namespace
