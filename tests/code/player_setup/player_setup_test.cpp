// The player set-up file: the injury keywords, the quoted tokens, the person a line names, the
// check of the faulty-line fixture (each bad line reported once) and what the normal reads apply.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "code/careers/careers_services.h"
#include "code/database/db_tables.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/fitness/injury_manager.h"
#include "code/player_setup/player_setup.h"
#include "code/retirements/player_regen.h"
#include "framework/message_box.h"
#include "tests/code/fitness/fitness_world.h"

namespace {

const std::string FIXTURE = std::string(KZ_SOURCE_DIR) + "/tests/code/player_setup/bad_lines.cfg";

class PlayerSetup : public ::testing::Test {
 protected:
  void SetUp() override {
    // Everybody has his own names (a person without name records would match any line).
    world.world_.set_names(world.world_.person(0), "Any", "Body", "");
    for (int n = 1; n < db_staff_count; ++n) {
      world.world_.person(n).first_name = world.world_.person(0).first_name;
      world.world_.person(n).second_name = world.world_.person(0).second_name;
    }
    std::strcpy(world.club(0).name, "Test Rovers");
    std::strcpy(world.club(1).name, "Other Town");
    john = &world.player(1, 0);
    world.world_.set_names(*john, "John", "Smith", "");
    world.world_.set_names(world.player(2, 1), "Alan", "Jones", "");
    STAFF& mark = world.world_.make_non_player(world.world_.person(3));
    world.world_.set_names(mark, "Mark", "Brown", "");
    mark.club = &world.club(0);
    mark.club_job = JOB_MANAGER;
    world.club(0).manager = &mark;
  }
  void TearDown() override {
    player_regen_free();
    careers_services_reset();
    player_setup_german = 0;
  }
  test::FitnessWorld world;
  STAFF* john = nullptr;
};

TEST(PlayerSetupKeywords, EveryInjuryKeywordIsExactAndItsOwnType) {
  struct CASE {
    const char* keyword;
    int type;
  };
  const CASE cases[] = {{"COLD", 0},          {"BROKEN_LEG_1", 21},      {"BROKEN_LEG_2", 34},    {"GASHED_LEG_2", 33},
                        {"DAMAGED_KNEE_CART", 25}, {"DAMAGED_KNEE_CAP", 24}, {"GASHED_HEAD", 66},    {"GASHED_ARM", 54},
                        {"DISLOCATED_JAW", 71}, {"STRAINED_WRIST", 51},  {"FRACTURED_RIBS", 42}, {"ARTHRITIS", 76},
                        {"CHEMOTHERAPY", 80},   {"BROKEN_LEG", -1},      {"cold", -1},           {"PERMANENT_COLD", -1},
                        {"", -1}};
  for (const CASE& c : cases) EXPECT_EQ(player_setup_injury_type(c.keyword), c.type) << c.keyword;
  EXPECT_EQ(player_setup_kind("DRUGS"), player_setup_kind("NANDROLONE"));
  EXPECT_EQ(player_setup_kind("INJURY"), SETUP_INJURY);
  EXPECT_EQ(player_setup_kind("Injury"), SETUP_UNKNOWN);
}

TEST(PlayerSetupTokens, QuotedTokensAreReadInTurnAndTwoWithoutAGapAreMisread) {
  const char* at = "\"  John\" \"\" \"Smith\"";
  char token[100];
  player_setup_next_token(at, token);
  EXPECT_STREQ(token, "John");
  player_setup_next_token(at, token);
  EXPECT_STREQ(token, "");
  player_setup_next_token(at, token);
  EXPECT_STREQ(token, "Smith");
  player_setup_next_token(at, token);
  EXPECT_STREQ(token, "");
  at = "\"A\"\"B\" \"C\"";
  player_setup_next_token(at, token);
  EXPECT_STREQ(token, "A");
  player_setup_next_token(at, token);
  EXPECT_STREQ(token, "");  // the second token's opening quote was passed over: "B" is lost
  player_setup_next_token(at, token);
  EXPECT_STREQ(token, "");
  at = "\"unfinished";
  player_setup_next_token(at, token);
  EXPECT_STREQ(token, "");
  EXPECT_EQ(*at, '\0');
  const std::string long_token = "\"" + std::string(300, 'x') + "\"";
  at = long_token.c_str();
  player_setup_next_token(at, token);
  EXPECT_EQ(std::strlen(token), 99u);
}

TEST_F(PlayerSetup, APersonIsFoundByHisNamesAndClubAndNoNamesFindNobody) {
  EXPECT_EQ(player_setup_find_staff("John", "", "Smith", "Test Rovers", true), john);
  EXPECT_EQ(player_setup_find_staff("John", "", "Smith", "", true), john);
  EXPECT_EQ(player_setup_find_staff("", "", "Smith", "", true), john);
  EXPECT_EQ(player_setup_find_staff("John", "", "Smith", "Other Town", true), nullptr);
  EXPECT_EQ(player_setup_find_staff("John", "", "Smith", "Test Rovers", false), nullptr);  // the manager only
  EXPECT_EQ(player_setup_find_staff("Mark", "", "Brown", "Test Rovers", false), world.club(0).manager);
  EXPECT_EQ(player_setup_find_staff("", "", "", "", true), nullptr);
  EXPECT_EQ(player_setup_find_staff("", "", "", "Test Rovers", true), nullptr);
}

TEST_F(PlayerSetup, TheCheckReportsEveryBadLineOnceAndChangesNothing) {
  message_box_log().clear();
  EXPECT_EQ(read_player_setup_file(FIXTURE.c_str(), SETUP_GAME_KINDS, true), 16);
  ASSERT_EQ(message_box_log().size(), 16u);
  EXPECT_NE(message_box_log()[0].message.find("found at club 'Test Rovers'"), std::string::npos);
  EXPECT_NE(message_box_log()[1].message.find("'Nobody' 'Here' '' '' not found"), std::string::npos);
  EXPECT_NE(message_box_log()[2].message.find("unknown type"), std::string::npos);
  EXPECT_EQ(injury_manager->injury_state(john), 0);
  EXPECT_EQ(player_setup_german, 0);
  message_box_log().clear();
}

TEST_F(PlayerSetup, TheNormalReadsApplyTheirKindsOnly) {
  ASSERT_TRUE(player_regen_create(nullptr));
  message_box_log().clear();
  EXPECT_EQ(read_player_setup_file(FIXTURE.c_str(), SETUP_RETIREMENT, false), 0);
  EXPECT_TRUE(message_box_log().empty());
  RETIREMENT_ENTRY* entry = player_regen_data->find_retirement(john, false);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->reason, RETIRE_LEAVES_FOOTBALL);
  EXPECT_EQ(PLAYER_REGEN::get_retirement_state(john), RETIREMENT_ANNOUNCED);
  EXPECT_EQ(injury_manager->injury_state(john), 0);
  read_player_setup_file(FIXTURE.c_str(), SETUP_GAME_KINDS, false);
  EXPECT_NE(injury_manager->injury_state(john), 0);
  EXPECT_EQ(player_setup_german, 0);
  read_player_setup_file(FIXTURE.c_str(), SETUP_GERMAN, false);
  EXPECT_EQ(player_setup_german, 1);
  EXPECT_TRUE(careers_services.german_player_setup());
  // A missing file is no error.
  EXPECT_EQ(read_player_setup_file("/nonexistent/player_setup.cfg", SETUP_GAME_KINDS, true), 0);
}

}  // namespace
