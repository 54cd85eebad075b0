// Seeds of the readers of data and settings files: pictures, bitmap fonts, name-language files,
// the settings file, tactic files.
#include <cstdint>
#include <string>
#include <vector>

#include "code/database/db_names.h"
#include "code/database/db_tables.h"
#include "code/tactics/formation.h"
#include "code/training/training_schedule.h"
#include "framework/graphics.h"
#include "framework/picture.h"
#include "tests/code/database/db_fixture.h"
#include "tests/fuzz/make_seeds/seed_makers.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "tests/support/test_env.h"

namespace fuzz {

// Two control bytes (where to draw), then a small picture written by the picture writer.
void make_picture_seeds(SEED_WRITER& writer) {
  test::TempFolder folder;
  const std::pair<int, int> sizes[] = {{4, 3}, {16, 16}, {1, 40}};
  for (const auto& [width, height] : sizes) {
    std::vector<uint16_t> pixels(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint16_t>(i * 2654435761u);
    for (const PIXEL_FORMAT* format : {&pixel_format_565, &pixel_format_555}) {
      const std::string path = folder.file("p.rgn");
      if (!picture_save_rgn(path.c_str(), width, height, pixels.data(), *format))
        return writer.fail("a seed picture could not be written");
      writer.add("picture-" + std::to_string(width) + "x" + std::to_string(height) +
                     (format == &pixel_format_565 ? "-565" : "-555"),
                 std::string("\x01\x02", 2) + read_file(path));
    }
  }
}

// One control byte (the slot), then the smallest of the sample bitmap fonts, whole and cut.
void make_font_seeds(SEED_WRITER& writer) {
  const std::string font = writer.game_file("data/arial_narrow_10.fnt");
  writer.add("arial-narrow-10", std::string(1, '\x02') + font);
  writer.add("arial-narrow-10-cut", std::string(1, '\x0b') + font.substr(0, font.size() / 3));
}

// The names of the database tests' small world, as a database writer ships them.
void make_name_language_seeds(SEED_WRITER& writer) {
  test::build_small_world();
  NAME_LANGUAGE_FILE file;
  name_language_file_from_tables(file);
  db_tables_free();
  test::TempFolder folder;
  const std::string path = folder.file("eng.lng");
  if (!name_language_file_write(path, file)) return writer.fail("eng.lng could not be written");
  writer.add("small-world-eng", read_file(path));
  NAME_LANGUAGE_FILE empty;
  if (!name_language_file_write(path, empty)) return writer.fail("an empty names file could not be written");
  writer.add("empty", read_file(path));
}

void make_settings_seeds(SEED_WRITER& writer) {
  writer.add("network",
             "Location=/opt/tarvello\nNetworkPort=6667\nNetworkAddress=127.0.0.1\n"
             "NetworkBroadcast=127.255.255.255\nNetworkSendWait=5000\nNetworkJoinPassword=secret\n");
  writer.add("odd", "# comment\n  networkport = 99999 \nNetworkSendWait=-1\n=\nNetworkAddress=1.2.3\n"
                    "NetworkJoinPassword=" + std::string(100, 'p') + "\r\n");
}

// One control byte (bit 0: a preset), then a tactic file: sample presets, and a tactic with edited
// spots and instructions, whole and ending inside its marking types.
void make_tactic_file_seeds(SEED_WRITER& writer) {
  for (const char* name : {"442_default.pct", "sweeper_default.pct", "352_v2.pct"}) {
    writer.add(name, std::string(1, '\x01') + writer.game_file(std::string("data/") + name));
  }
  test::TempFolder folder;
  FORMATION formation;
  formation.set_position(3, POSITION_DEFENDER | POSITION_CENTRE, false);
  formation.set_position(3, POSITION_MIDFIELDER | POSITION_CENTRE, true);
  formation.set_spot(9, 1, 2, 3, FORMATION_SPOT{20, 33});
  formation.set_team_instruction(TEAM_PASSING_LONG);
  formation.set_player_instruction(4, 0x40000000, 0);
  formation.set_marking(2, MARKING_MAN);
  const std::string path = folder.file("edited.tct");
  if (!formation.save_to_disk(path.c_str(), true, false)) return writer.fail("a seed tactic could not be written");
  const std::string tactic = read_file(path);
  writer.add("edited", std::string(1, '\x00') + tactic);
  writer.add("edited-short", std::string(1, '\x00') + tactic.substr(0, tactic.size() - 8));
}

void make_training_schedule_seeds(SEED_WRITER& writer) {
  for (const char* name : {"pre_season.tsh", "finishing.tsh", "wing_play.tsh", "keepers.tsh"})
    writer.add(name, writer.game_file(std::string("training/") + name));
  test::TempFolder folder;
  TRAINING_SCHEDULE schedule;
  schedule.init(2, TRAINING_TYPE_OVERVIEW);
  schedule.set_default_name();
  schedule.set_position(0x2004);
  schedule.set_side(0x4080);
  const std::string path = folder.file("overview.tsh");
  if (!schedule.save_file(path.c_str())) return writer.fail("a seed training schedule could not be written");
  const std::string file = read_file(path);
  writer.add("overview", file);
  writer.add("overview-short", file.substr(0, file.size() - 5));
}

}  // namespace fuzz
