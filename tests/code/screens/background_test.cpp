// Background pictures: reading pics.cfg (lists, braces, subfolders, the "_" fallback, bad lines),
// the choosers' fallbacks from a record to related records and to any picture, and choices that
// never touch the game's random numbers.
#include "code/screens/background.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "code/database/db_tables.h"
#include "framework/game_entry.h"
#include "framework/scrman.h"
#include "framework/utils.h"
#include "platform/files.h"
#include "tests/code/database/small_world.h"
#include "tests/support/screen_harness.h"
#include "tests/support/test_env.h"

namespace {

// A pictures folder with the named files (a "/" puts one in a subfolder) and a pics.cfg, read
// for the test's life.
class Pictures {
 public:
  Pictures(const std::vector<std::string>& files, const std::string& cfg)
      : env_("KZ3_PICTURES", folder_.path().c_str()) {
    platform::make_folder(folder_.file("stadium"));
    platform::make_folder(folder_.file("old"));
    for (const std::string& file : files) test::write_file(folder_.file(file), "picture");
    test::write_file(folder_.file("pics.cfg"), cfg);
    test::take_message_boxes();
    setup_background_system();
  }
  ~Pictures() { release_background_system(); }
  // The full path a screen stores for a picture path.
  std::string full(const std::string& path) const { return folder_.file(path); }

 private:
  test::TempFolder folder_;
  test::ScopedEnv env_;
};

std::vector<std::string> keys(int section) {
  std::vector<std::string> out;
  for (const BACKGROUND_ENTRY& e : background_entries(section)) out.push_back(e.key);
  return out;
}

using LIST = std::vector<std::string>;

TEST(Background, ReadingPicsCfg) {
  Pictures pictures({"a.rgn", "b.rgn", "c.rgn", "stadium/_s.rgn", "old/o.rgn", "_u.rgn"},
                    "# a comment\n"
                    "Before: a.rgn\n"
                    "[CLUBS]\n"
                    "Abbey: a.rgn, {b.rgn}, c.rgn\n"
                    "Spaced  :  a . rgn ,c.rgn  \n"
                    "Folders: s.rgn, o.rgn, u.rgn\n"
                    "Missing: x.rgn, y.rgn\n"
                    "No colon\n"
                    "Unsafe: ../a.rgn, stadium/_s.rgn, /etc/passwd\n"
                    "Abbey: c.rgn\n"
                    "[nowhere]\n"
                    "Lost: a.rgn\n"
                    "[Stadiums]\n"
                    "Ground: {a.rgn}\n"
                    "[vq]\n"
                    "Credits: b.rgn\n");
  EXPECT_EQ(keys(background_clubs), (LIST{"Abbey", "Spaced  ", "Folders", "Abbey"}));
  const auto& clubs = background_entries(background_clubs);
  EXPECT_EQ(clubs[0].plain, (LIST{"a.rgn", "c.rgn"}));
  EXPECT_EQ(clubs[0].braced, (LIST{"b.rgn"}));
  EXPECT_EQ(clubs[1].plain, (LIST{"a.rgn", "c.rgn"}));
  // Found in a subfolder, and with "_" in front when only that file exists.
  EXPECT_EQ(clubs[2].plain, (LIST{"stadium/_s.rgn", "old/o.rgn", "_u.rgn"}));
  EXPECT_EQ(keys(background_stadiums), (LIST{"Ground"}));
  EXPECT_TRUE(background_entries(background_stadiums)[0].plain.empty());
  EXPECT_EQ(keys(background_vq), (LIST{"Credits"}));
  for (int s : {background_nations, background_comps, background_awards, background_staff}) EXPECT_TRUE(keys(s).empty());
  // Nothing is reported without "-verifypics".
  EXPECT_TRUE(test::take_message_boxes().empty());
  release_background_system();
  EXPECT_TRUE(keys(background_clubs).empty());
}

TEST(Background, VerifyingReportsEveryProblem) {
  command_line = "-verifypics";
  Pictures pictures({"a.rgn"}, "Before: a.rgn\n[clubs]\nA: a.rgn, gone.rgn\n[elsewhere]\n[clubs]\nB: a.rgn\n");
  command_line.clear();
  std::vector<std::string> boxes = test::take_message_boxes();
  EXPECT_EQ(boxes, (LIST{"Error: setup_background_system() : Subsection found before section",
                         "Error: setup_background_system() : Picture file \"_gone.rgn\" not found",
                         "Error: setup_background_system() : Invalid section found"}));
  // The keys must name records of the loaded world.
  test::SmallWorld world;
  std::strcpy(world.club(0).name, "A");
  test::ScreenHarness harness;
  test::TestScreen screen;
  harness.push(screen);
  verify_background_config();
  EXPECT_EQ(test::take_message_boxes(), (LIST{"Error: verify_background_config() : clubs \"B\" not found"}));
}

// A world with named records, pictures for some of them, and a screen to choose for.
class Choosing : public ::testing::Test {
 protected:
  Choosing()
      : pictures_({"nation.rgn", "club.rgn", "club2.rgn", "ground.rgn", "big.rgn", "comp.rgn", "person.rgn",
                   "side.rgn", "train.rgn"},
                  "[nations]\nArdenia: nation.rgn, {big.rgn}\n"
                  "[clubs]\nAbbey: club.rgn\nABBEY: club2.rgn\nArdenia National: side.rgn\n"
                  "[stadiums]\nThe Ground: ground.rgn\n"
                  "[comps]\nFirst League: comp.rgn\n"
                  "[staff]\nAnna Berg 3/2/1970: person.rgn\n"
                  "[training]\nTraining: train.rgn\n") {
    std::strcpy(world_.nation(0).name, "Ardenia");
    std::strcpy(world_.nation(1).name, "Borland");
    std::strcpy(world_.club(0).name, "Abbey");
    std::strcpy(world_.club(1).name, "Lonely");
    std::strcpy(world_.national_side(0).name, "Ardenia National");
    std::strcpy(stadium_.name, "The Ground");
    stadium_.city = &city_;
    city_.nation = &world_.nation(0);
    harness_.push(screen_);
  }
  // The current screen's picture, then a fresh screen for the next choice.
  std::string chosen() {
    std::string name = screen_manager.screen_name();
    screen_manager.set_screen_name("\\");
    return name;
  }
  std::string full(const std::string& path) { return pictures_.full(path); }

  Pictures pictures_;
  test::SmallWorld world_;
  test::ScreenHarness harness_;
  test::TestScreen screen_;
  STADIUM stadium_{};
  CITY city_{};
};

TEST_F(Choosing, ARecordsOwnPictureThenRelatedRecordsThenAnyOfItsKind) {
  CLUB& abbey = world_.club(0);
  CLUB& lonely = world_.club(1);
  lonely.nation = &world_.nation(1);  // Borland has no picture
  // The later of two entries that match without regard to case counts.
  EXPECT_EQ(background_for_club(&abbey, 0, 1), 1);
  EXPECT_EQ(chosen(), full("club2.rgn"));
  // A club without pictures shows its stadium's; strict, it shows nothing.
  lonely.stadium = &stadium_;
  EXPECT_EQ(background_for_club(&lonely, 0, 1), 0);
  EXPECT_EQ(chosen(), "\\");
  EXPECT_EQ(background_for_club(&lonely, 0, 0), 1);
  EXPECT_EQ(chosen(), full("ground.rgn"));
  // Then its nation's; with nothing related, a picture of any club.
  lonely.stadium = nullptr;
  lonely.nation = &world_.nation(0);
  EXPECT_EQ(background_for_club(&lonely, 0, 0), 1);
  EXPECT_EQ(chosen(), full("nation.rgn"));
  lonely.nation = &world_.nation(1);
  EXPECT_EQ(background_for_club(&lonely, 0, 0), 1);
  std::string any = chosen();
  EXPECT_TRUE(any == full("club.rgn") || any == full("club2.rgn") || any == full("side.rgn")) << any;
  // A nation's braced picture; a nation without one shows its national side's.
  EXPECT_EQ(background_for_nation(&world_.nation(0), 1, 0), 1);
  EXPECT_EQ(chosen(), full("big.rgn"));
  std::strcpy(world_.national_side(1).name, "Ardenia National");
  EXPECT_EQ(background_for_nation(&world_.nation(1), 0, 0), 1);
  EXPECT_EQ(chosen(), full("side.rgn"));
  // A match screen: the stadium, else the nation of its city.
  EXPECT_EQ(background_for_match_screen(&stadium_, 0, 1), 1);
  EXPECT_EQ(chosen(), full("ground.rgn"));
  std::strcpy(stadium_.name, "Elsewhere");
  EXPECT_EQ(background_for_match_screen(&stadium_, 0, 0), 1);
  EXPECT_EQ(chosen(), full("nation.rgn"));
  // No record: strict shows nothing, otherwise a picture of the section.
  EXPECT_EQ(background_for_comp(nullptr, 0, 1), 0);
  EXPECT_EQ(background_for_comp(nullptr, 0, 0), 1);
  EXPECT_EQ(chosen(), full("comp.rgn"));
  EXPECT_EQ(background_for_section(background_training, 1), 1);
  EXPECT_EQ(chosen(), full("train.rgn"));
  EXPECT_EQ(background_for_section(background_boardroom, 1), 0);
}

TEST_F(Choosing, AChosenPictureStays) {
  background_set_default("mine.rgn");
  EXPECT_EQ(background_for_club(&world_.club(0), 0, 0), 0);
  EXPECT_EQ(background_for_section(background_training, 0), 0);
  EXPECT_STREQ(background_picture(), "mine.rgn");
  EXPECT_EQ(chosen(), "mine.rgn");
}

TEST_F(Choosing, PeopleAreKnownByNameAndBirthday) {
  STAFF& person = world_.person(0);
  world_.set_names(person, "Anna", "Berg", "");
  person.birth_date = DATE::from_day_month_year(3, 1, 1970);
  EXPECT_EQ(background_staff_key(&person), "Anna Berg 3/2/1970");
  EXPECT_EQ(background_for_staff(&person, 0, 1), 1);
  EXPECT_EQ(chosen(), full("person.rgn"));
  world_.set_names(person, "Anna", "", "");
  EXPECT_EQ(background_staff_key(&person), "Anna * 3/2/1970");
  // Without a picture of his own, his club's.
  person.club = &world_.club(0);
  EXPECT_EQ(background_for_staff(&person, 0, 0), 1);
  EXPECT_EQ(chosen(), full("club2.rgn"));
}

// Any picture for a screen without one: never a stadium's, ":" when no other section has one.
TEST(Background, AnyPictureIsNeverAStadiumsAndNoneIsColon) {
  test::ScreenHarness harness;
  test::TestScreen screen;
  harness.push(screen);
  {
    Pictures pictures({"ground.rgn", "cup.rgn"}, "[stadiums]\nG: ground.rgn\n[awards]\nCup: {cup.rgn}\n");
    EXPECT_STREQ(background_picture(), ":");
  }
  Pictures pictures({"ground.rgn", "flag.rgn"}, "[stadiums]\nG: ground.rgn\n[nations]\nN: flag.rgn\n");
  for (int i = 0; i < 20; ++i) {
    screen_manager.set_screen_name("");
    EXPECT_EQ(background_picture(), pictures.full("flag.rgn"));
  }
}

// Looking at screens never changes the game: the game's random sequence is the same with or
// without background choices between its draws.
TEST(Background, ChoicesNeverDrawTheGamesRandomNumbers) {
  test::ScreenHarness harness;
  test::TestScreen screen;
  harness.push(screen);
  Pictures pictures({"a.rgn", "b.rgn", "c.rgn"}, "[nations]\nA: a.rgn, b.rgn, c.rgn\nB: b.rgn\n");
  auto draws = [](bool choose) {
    utils_seed_random(1234);
    std::vector<int32_t> out;
    for (int i = 0; i < 20; ++i) {
      if (choose) {
        screen_manager.set_screen_name("\\");
        background_picture();
        background_for_nation(nullptr, 0, 0);
        background_lookup_nation(nullptr, 0);
      }
      out.push_back(utils_random(1000));
      out.push_back(utils_runtime_draw());
    }
    return out;
  };
  EXPECT_EQ(draws(true), draws(false));
}

}  // namespace

namespace {

// The sample data's pics.cfg names only pictures that the build drew.
TEST(Background, TheSampleDataFindsEveryPicture) {
  test::ScopedEnv pictures("KZ3_PICTURES", (std::string(KZ_GAME_DIR) + "/pictures").c_str());
  command_line = "-verifypics";
  test::take_message_boxes();
  setup_background_system();
  command_line.clear();
  EXPECT_TRUE(test::take_message_boxes().empty());
  EXPECT_EQ(keys(background_nations), (LIST{"England", "France", "Germany", "Italy", "Spain"}));
  EXPECT_EQ(background_entries(background_nations)[1].braced, (LIST{"stadium/_floodlights.rgn"}));
  for (int s : {background_comps, background_training, background_boardroom, background_trophy, background_vq})
    EXPECT_EQ(background_entries(s).size(), 1u) << s;
  release_background_system();
}

}  // namespace
