// Named indexes found by record names (case of A-Z only, aliases, the last record scanned),
// renumbered, reset, and the missing ones reported, a fatal one ending the program.
#include "code/database/named_indexes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/message_box.h"
#include "framework/utils.h"
#include "tests/support/test_env.h"

namespace {

std::string box(int code) { return "Error: " + error_report_text("index.cpp", code); }

struct SetCase {
  NAMED_INDEX_KIND kind;
  const char* name;
  std::vector<const int32_t*> set;  // every index the name sets
  std::vector<const int32_t*> unset;
};

// Names match ignoring the case of A-Z only; accents must be identical; aliases and names shared
// by two indexes set every index concerned.
TEST(NamedIndexes, RecordNamesSetTheirIndexes) {
  using namespace named_index;
  const SetCase cases[] = {
      {NAMED_NATION, "bosnia-herzegovina", {&BOSNIA_HERZEGOVINA}, {}},
      {NAMED_NATION, "Bosnia Herzegovina", {}, {&BOSNIA_HERZEGOVINA}},
      {NAMED_NATION, "Myanmar (Burma)", {&MYANMAR}, {&BURMA}},
      {NAMED_CLUB, "V\xe9lez Sarsfield", {&VELEZ_SARSFIELD}, {}},     // Vélez
      {NAMED_CLUB, "Velez Sarsfield", {}, {&VELEZ_SARSFIELD}},
      {NAMED_CLUB, "V\xc9LEZ SARSFIELD", {}, {&VELEZ_SARSFIELD}},     // VÉLEZ
      {NAMED_CLUB, "1.FC Kaiserslautern", {&_1_FC_KAISERLAUTERN}, {}},
      {NAMED_CLUB, "Bayer 04 Leverkusen U21", {&BAYER_04_LEVERKUSEN__A_}, {&BAYER_04_LEVERKUSEN}},
      {NAMED_CLUB, "C.D. Logro\xf1\xe9s", {&C_D__LOGRO_ES, &C_D__LOGRONES}, {&C_D__LOGRO_ES_B}},
      {NAMED_COMP, "Belgian Third Division A", {&BELGIAN_THIRD_DIVISION_A, &BELGIAN_THIRD_DIVISION},
       {}},
      {NAMED_COMP, "DUTCH KPN EREDIVISIE", {&DUTCH_KPN_TELECOMPETITION}, {}},
      {NAMED_COMP, "Japanese  Cup", {&JAPANESE_YAMAZAKI_NABISCO_CUP}, {}},
      {NAMED_COMP, "Belgian Fourth Division  A", {&BELGIAN_FOURTH_DIVISION_A}, {}},
      {NAMED_COMP, "Belgian Fourth Division A", {}, {&BELGIAN_FOURTH_DIVISION_A}},
      {NAMED_AWARD, "belgian second division revelation of the year",
       {&BELGIAN_SECOND_DIVISION_YOUNG_PLAYER_OF_THE_YEAR}, {}},
      // A name of another kind sets nothing.
      {NAMED_CLUB, "England", {}, {&ENGLAND}},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(c.name);
    named_indexes_reset();
    index_set_name(c.kind, c.name, 42);
    for (const int32_t* value : c.set) EXPECT_EQ(*value, 42);
    for (const int32_t* value : c.unset) EXPECT_EQ(*value, -1);
  }
}

TEST(NamedIndexes, TheRecordScannedLastWinsAndResetClearsEverything) {
  named_indexes_reset();
  index_set_nation("Bahamas", 10);
  index_set_nation("The Bahamas", 12);
  EXPECT_EQ(named_index::THE_BAHAMAS, 12);
  index_set_club("Elgin City", 7);  // never reported, still set
  EXPECT_EQ(named_index::ELGIN_CITY, 7);

  named_indexes_reset();
  for (int kind = 0; kind < NAMED_INDEX_KINDS; ++kind) {
    for (int32_t n = 0; n < named_index_count(static_cast<NAMED_INDEX_KIND>(kind)); ++n) {
      const char* key = nullptr;
      int32_t* value = named_index_at(static_cast<NAMED_INDEX_KIND>(kind), n, &key, nullptr);
      ASSERT_NE(value, nullptr);
      EXPECT_EQ(*value, -1) << key;
    }
  }
  EXPECT_EQ(named_index_count(NAMED_NATION), 210);
  EXPECT_EQ(named_index_by_key(NAMED_CLUB, "ARSENAL"), &named_index::ARSENAL);
  EXPECT_EQ(named_index_by_key(NAMED_NATION, "ARSENAL"), nullptr);
}

TEST(NamedIndexes, RenumberingMovesEveryClubIndexOfTheClub) {
  named_indexes_reset();
  index_set_club("C.D. Logro\xf1\xe9s", 900);  // Logroñés
  index_set_club("Arsenal", 901);
  EXPECT_EQ(renumber_named_indexes(900, 400), 1);
  EXPECT_EQ(named_index::C_D__LOGRO_ES, 400);
  EXPECT_EQ(named_index::C_D__LOGRONES, 400);
  EXPECT_EQ(named_index::ARSENAL, 901);
  EXPECT_EQ(renumber_named_indexes(555, 300), 0);  // no index holds 555
  EXPECT_EQ(renumber_named_indexes(-1, 3), 0);     // a missing index is not a club
  EXPECT_EQ(named_index::ELGIN_CITY, -1);
}

// Every missing reported index is kept in report order, but only the first brings a box; the
// not-reported ones stay silent.
TEST(NamedIndexes, MissingIndexesAreReportedOnceWithOneBox) {
  named_indexes_reset();
  test::take_message_boxes();
  for (int kind = 0; kind < NAMED_INDEX_KINDS; ++kind) {
    for (int32_t n = 0; n < named_index_count(static_cast<NAMED_INDEX_KIND>(kind)); ++n) {
      *named_index_at(static_cast<NAMED_INDEX_KIND>(kind), n, nullptr, nullptr) = n;
    }
  }
  named_index::COLOUR_GOLD = -1;
  named_index::ENGLAND = -1;
  named_index::ITALIAN_SERIE_C1_SUPER_CUP = -1;  // fatal only while Italy's competitions run
  named_index::COLOUR_AMBER = -1;                // never reported
  named_index::ELGIN_CITY = -1;                  // never reported
  named_indexes_report_missing([](int32_t) { return 0; });
  ASSERT_EQ(named_indexes_missing_count(), 3);
  EXPECT_STREQ(named_indexes_missing(0), "COLOUR_GOLD");
  EXPECT_STREQ(named_indexes_missing(1), "ENGLAND");
  EXPECT_STREQ(named_indexes_missing(2), "ITALIAN_SERIE_C1_SUPER_CUP");
  EXPECT_EQ(named_indexes_missing(3), nullptr);
  EXPECT_EQ(test::take_message_boxes(), std::vector<std::string>{box(5773)});
}

TEST(NamedIndexesDeathTest, AMissingFatalIndexEndsTheProgramWhileItsNationRuns) {
  named_indexes_reset();
  named_index::ITALY = 3;
  EXPECT_EXIT(named_indexes_report_missing([](int32_t nation) { return nation == 3 ? 1 : 0; }),
              ::testing::ExitedWithCode(255), error_report_text("index.cpp", 2493));
  // The nation missing too: no competitions of it are meant, the index is an ordinary report.
  named_indexes_reset();
  test::take_message_boxes();
  named_indexes_report_missing([](int32_t) { return 1; });
  EXPECT_EQ(test::take_message_boxes(), std::vector<std::string>{box(5773)});
}

}  // namespace
