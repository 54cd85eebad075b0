// Training schedules: the presets, loads and names of each type, and the `.tsh` files: a saved
// schedule loads into another slot keeping its number, and a damaged or foreign file is refused
// whole, leaving the schedule as it was.
#include "code/training/training_schedule.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/test_env.h"

namespace {

std::string fields(const TRAINING_SCHEDULE& s) {
  std::string text = std::to_string(s.number) + " " + s.name + " t" + std::to_string(s.type) + " f" +
                     std::to_string(s.position_flags);
  for (uint8_t value : s.intensity) text += " " + std::to_string(value);
  text += " " + std::string(reinterpret_cast<const char*>(s.view), TRAINING_VIEW_BYTES);
  return text;
}

TEST(TrainingScheduleTest, EachTypeHasItsPresetLoadAndName) {
  struct CASE {
    uint8_t type;
    uint8_t intensities[TRAINING_CATEGORIES];
    int load;
    const char* name;
  };
  const CASE cases[] = {
      {TRAINING_TYPE_NO_TRAINING, {0, 0, 0, 0, 0}, 0, "No Training"},
      {TRAINING_TYPE_GENERAL, {25, 25, 25, 25, 0}, 68, "General"},
      {TRAINING_TYPE_FITNESS, {50, 10, 10, 10, 0}, 80, "Fitness"},
      {TRAINING_TYPE_SHOOTING, {10, 10, 50, 10, 0}, 48, "Shooting"},
      {TRAINING_TYPE_GOALKEEPING, {10, 10, 0, 10, 50}, 48, "Gk"},
      {TRAINING_TYPE_UNUSED, {0, 0, 0, 0, 0}, 0, "Unused"},
      {TRAINING_TYPE_OVERVIEW, {50, 50, 50, 50, 50}, 100, "Overview"},  // keeps its intensities
      {TRAINING_TYPE_OWN, {50, 50, 50, 50, 50}, 100, "Mine"},           // keeps its name too
      {40, {50, 50, 50, 50, 50}, 100, ""},
  };
  for (const CASE& c : cases) {
    TRAINING_SCHEDULE s;
    for (int k = 0; k < TRAINING_CATEGORIES; ++k) s.intensity[k] = TRAINING_INTENSIVE;
    std::strcpy(s.name, "Mine");
    s.init(3, c.type);
    s.set_default_name();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(s.intensity), 5),
              std::string(reinterpret_cast<const char*>(c.intensities), 5))
        << +c.type;
    EXPECT_EQ(s.training_load(), c.load) << +c.type;
    EXPECT_STREQ(s.name, c.name) << +c.type;
  }
  char text[20];
  EXPECT_EQ(training_schedule_category_name(TRAINING_GOALKEEPING, text, sizeof text), 1);
  EXPECT_STREQ(text, "Goalkeeping");
  EXPECT_EQ(training_schedule_intensity_name(TRAINING_MEDIUM, text, sizeof text), 1);
  EXPECT_STREQ(text, "Medium");
  EXPECT_EQ(training_schedule_intensity_name(30, text, sizeof text), 0);
  EXPECT_EQ(training_schedule_category_name(TRAINING_FITNESS, text, 19), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
}

class TrainingFileTest : public ::testing::Test {
 protected:
  TrainingFileTest() {
    saved_.init(1, TRAINING_TYPE_GENERAL);
    std::strcpy(saved_.name, "Wings");
    saved_.set_intensity(TRAINING_SHOOTING, TRAINING_INTENSIVE);
    saved_.set_side(0x0200);
    saved_.view[4] = 7;
    path_ = folder_.file("wing play.tsh");
    EXPECT_EQ(saved_.save_file(path_.c_str()), 1);
    bytes_ = test::read_file(path_);
  }
  test::TempFolder folder_;
  TRAINING_SCHEDULE saved_;
  std::string path_, bytes_;
};

TEST_F(TrainingFileTest, ASavedScheduleLoadsIntoAnotherSlotKeepingItsNumber) {
  EXPECT_EQ(bytes_.size(), TRAINING_FILE_BYTES);
  EXPECT_EQ(saved_.unchanged, 1);
  EXPECT_EQ(saved_.stored, 1);
  EXPECT_STREQ(saved_.file_name(), "wing play");
  TRAINING_SCHEDULE slot;
  slot.init(4, TRAINING_TYPE_FITNESS);
  slot.set_intensity(TRAINING_FITNESS, TRAINING_LIGHT);
  EXPECT_EQ(slot.unchanged, 0);
  ASSERT_EQ(slot.load_file(path_.c_str()), 1);
  TRAINING_SCHEDULE expected = saved_;
  expected.number = 4;
  EXPECT_EQ(fields(slot), fields(expected));
  EXPECT_EQ(slot.unchanged, 1);
  EXPECT_EQ(slot.stored, 1);
  EXPECT_STREQ(slot.file_name(), "wing play");
  EXPECT_EQ(training_schedule_check_file(path_.c_str()), 1);
}

TEST_F(TrainingFileTest, ADamagedOrForeignFileIsRefusedWhole) {
  struct DAMAGE {
    const char* what;
    size_t at;    // the first byte changed, or the length cut to when `cut`
    size_t span;  // the bytes changed
    char value;
    bool cut;
    bool header_sound;
  };
  const DAMAGE damages[] = {
      {"version 2", 4, 1, 2, false, false},
      {"another magic", 0, 1, 0, false, false},
      {"cut after the header", 120, 0, 0, true, true},
      {"one byte longer", 144, 0, 0, true, true},
      {"unterminated name", 111, TRAINING_NAME_BYTES, 'x', false, true},
      {"unknown intensity", 107, 1, 30, false, true},
      {"unknown type", 123, 1, 9, false, true},
      {"unknown position bit", 125, 1, static_cast<char>(0x80), false, true},
  };
  for (const DAMAGE& d : damages) {
    std::string bytes = bytes_;
    if (d.cut) bytes.resize(d.at, '\0');
    else bytes.replace(d.at, d.span, d.span, d.value);
    const std::string path = folder_.file("damaged.tsh");
    test::write_file(path, bytes);
    TRAINING_SCHEDULE slot;
    slot.init(4, TRAINING_TYPE_TACTICS);
    slot.set_default_name();
    const std::string before = fields(slot);
    EXPECT_EQ(slot.load_file(path.c_str()), 0) << d.what;
    EXPECT_EQ(fields(slot), before) << d.what;
    EXPECT_EQ(slot.stored, 0) << d.what;
    EXPECT_EQ(training_schedule_check_file(path.c_str()), 2) << d.what;
    uint8_t header[TRAINING_HEADER_BYTES];
    EXPECT_EQ(training_schedule_read_header(path.c_str(), header), d.header_sound ? 1 : 0) << d.what;
  }
  TRAINING_SCHEDULE slot;
  EXPECT_EQ(slot.load_file(folder_.file("missing.tsh").c_str()), 0);
}

TEST(TrainingFilePathTest, AUserNameBecomesABaseNameInTheTrainingFolder) {
  test::TempFolder folder;
  test::ScopedEnv training("KZ3_TRAINING", folder.path().c_str());
  char path[300];
  ASSERT_TRUE(training_schedule_file_path("../../etc/passwd.txt", path, sizeof path));
  EXPECT_EQ(std::string(path), folder.path() + "/passwd.tsh");
  ASSERT_TRUE(training_schedule_file_path("Pre season", path, sizeof path));
  EXPECT_EQ(std::string(path), folder.path() + "/Pre season.tsh");
  EXPECT_FALSE(training_schedule_file_path("", path, sizeof path));
  EXPECT_FALSE(training_schedule_file_path("dir/..", path, sizeof path));
  EXPECT_FALSE(training_schedule_file_path("Pre season", path, 8));
}

}  // namespace
