// A whole game saved, freed and loaded back on the small world: the archive's entries come back the
// same, older general.dat layouts are converted, failed saves never harm the earlier save, and
// damaged archives are refused with a clear box.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/cup.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/sort_orders.h"
#include "code/game/digest.h"
#include "code/game/game.h"
#include "code/game/loop.h"
#include "code/game/save.h"
#include "code/game/general_data.h"
#include "code/game/save_version.h"
#include "code/media/media_manager.h"
#include "framework/file_llist.h"
#include "framework/utils.h"
#include "framework/zipdir.h"
#include "platform/system.h"
#include "tests/code/game/whole_game_fixture.h"
#include "tests/support/archive_entry.h"

namespace {

int disk_calls = 0;
int disk_good_calls = 0;
int32_t disk_running_out(const char*) { return ++disk_calls <= disk_good_calls ? 1000 : 10; }
int32_t disk_of_24_mb(const char*) { return 24; }
int32_t plenty_of_disk(const char*) { return 1000; }
int memory_calls = 0;
int32_t memory_gone_after_ten() { return ++memory_calls <= 10 ? 1000 : 0; }

// Where general.dat keeps what the tests change: the summary's time fields and the fields after it.
constexpr size_t SUMMARY_AT = 4;
constexpr size_t PLAY_TIME_AT = SUMMARY_AT + 3948;
constexpr size_t BODY_AT = SUMMARY_AT + SAVE_SUMMARY_BYTES;
constexpr size_t CURRENT_DAY_AT = BODY_AT + 4 + 1 + 8;
constexpr size_t NATION_AT = BODY_AT + 39;
constexpr size_t STAFF_COUNT_AT = BODY_AT + 43;
constexpr size_t STAFF_AT = STAFF_COUNT_AT + 4;

class GameSaveTest : public test::WholeGameTest {
 protected:
  GameSaveTest() : saved_disk_(save_free_disk_mb) {
    save_free_disk_mb = plenty_of_disk;
    save_disk_full = save_no_memory = 0;
  }
  ~GameSaveTest() override {
    save_free_disk_mb = saved_disk_;
    save_disk_full = save_no_memory = 0;
    transfer_system_change_in_force = 0;
    contract_years_limit = 10;
  }

  void new_england_game() {
    select("England");
    ASSERT_EQ(new_game(0), 1);
  }

  // Plays the days through the game's loop with no human stops.
  static void play_days(int days) {
    GAME_LOOP_STATE state;
    game_loop_begin(state);
    for (int slot = 0; slot < 3 * days; ++slot) game_loop_pass(state, [](GAME_LOOP_STATE&) { return true; });
  }

  std::string file(const char* name) const { return saves_.file(name); }
  bool no_temporary_file() const { return !platform::path_exists(file("temp_save_file.sav")); }

  test::TempFolder saves_;
  int32_t (*saved_disk_)(const char*);
};

std::string with_int(std::string bytes, size_t at, int32_t value) {
  std::memcpy(&bytes[at], &value, 4);
  return bytes;
}

// An archive that is `source` with general.dat replaced, with the digest of what it holds (as if
// the game had saved it so).
std::string archive_with_general_data(const std::string& source, const std::string& target, const std::string& general) {
  for (const std::string& name : test::archive_entry_names(source))
    if (name != "general.dat" && name != SAVED_GAME_DIGEST_ENTRY)
      test::write_archive_entry(target, name.c_str(), test::archive_entry_bytes(source, name.c_str()));
  test::write_archive_entry(target, "general.dat", general);
  EXPECT_TRUE(saved_game_digest_write(target.c_str()));
  return target;
}

// England's cup as it stands: the round marks, every entry (club id, seed, fate), the rounds and
// the ties, byte for byte.
std::string english_cup_state() {
  const KEY_NATION* england = nullptr;
  for (const KEY_NATION& group : key_nation_table)
    if (group.main_cup && group.main_cup->nation == default_nation) england = &group;
  const CUP* cup = england ? cup_cast(comp_table_get(england->main_cup->id)) : nullptr;
  if (!cup || !cup->rounds || !cup->ties) return "";
  std::string state{static_cast<char>(cup->round_to_arrange), static_cast<char>(cup->round_to_draw)};
  const auto add = [&state](const void* bytes, size_t size) { state.append(static_cast<const char*>(bytes), size); };
  for (int i = 0; i < cup->team_count; ++i) {
    const CUP_ENTRY_RECORD record = cup_entry_record(cup->entries[i]);
    add(&record, sizeof record);
  }
  add(cup->rounds, sizeof(CUP_ROUND) * static_cast<size_t>(cup->meetings));
  for (int r = 0; r < cup->meetings; ++r) add(cup->ties[r], sizeof(CUP_TIE) * static_cast<size_t>(cup->rounds[r].tie_count));
  return state;
}

bool shown(const std::vector<std::string>& boxes, const char* text) {
  for (const std::string& box : boxes)
    if (box.find(text) != std::string::npos) return true;
  return false;
}

TEST_F(GameSaveTest, SavedFreedLoadedAndSavedAgainGivesTheSameEntries) {
  // A clock standing at 0: the human managers' holiday clocks restart from it at a load, as a new
  // game's start from 0.
  platform::set_clock_source([]() -> uint32_t { return 0; });
  new_england_game();
  play_days(40);  // into the season: results in the tables and the calendar
  ASSERT_NE(media_store, nullptr);
  media_store->add_story(&db_staff[5], &db_clubs[2], 3024, 12, 1);
  media_store->add_story(nullptr, &db_clubs[1], 3039, 7, 0);
  const DATE saved_on = current_date;
  const std::string cup_state = english_cup_state();
  ASSERT_FALSE(cup_state.empty());
  const uint8_t slot = time_of_day;
  for (int kind : {ZIP_TYPE_SAVED_GAME, ZIP_TYPE_QUICK_START}) {
    const std::string first = file("first.sav"), second = file("second.sav");
    ASSERT_EQ(save_game_data(first.c_str(), kind), 1);
    EXPECT_EQ(zipdir_archive_type(first.c_str()), kind);
    EXPECT_EQ(game_has_save_name, 1);
    EXPECT_EQ(last_save_date, current_date);
    free_game(1);
    ASSERT_EQ(load_game_data(first.c_str()), 1);
    EXPECT_EQ(current_date, saved_on);
    EXPECT_EQ(time_of_day, slot);
    EXPECT_TRUE(english_cup_state() == cup_state) << "the cup comes back from its working file, not drawn again";
    ASSERT_EQ(save_game_data(second.c_str(), kind), 1);

    const std::vector<std::string> names = test::archive_entry_names(first);
    EXPECT_EQ(names, test::archive_entry_names(second));
    EXPECT_NE(std::find(names.begin(), names.end(), "comp_29.tmp"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "fifa_transfer_rules.zip"), names.end());
    for (const char* entry : {"injury.dat", "discipline.dat", "injury_history.tmp", "player stats.dat", "media.dat",
                              "training.dat"})
      EXPECT_NE(std::find(names.begin(), names.end(), entry), names.end()) << entry;
    for (const std::string& name : names) {
      // The database's directory names its tables as the last load's directory did (and so the
      // digest of the entries differs too).
      if (name == "index.dat" || name == SAVED_GAME_DIGEST_ENTRY) continue;
      std::string a = test::archive_entry_bytes(first, name.c_str());
      std::string b = test::archive_entry_bytes(second, name.c_str());
      if (name == "general.dat") {
        ASSERT_GT(a.size(), PLAY_TIME_AT + 8);
        a.replace(PLAY_TIME_AT, 8, 8, '\0');
        b.replace(PLAY_TIME_AT, 8, 8, '\0');
      }
      EXPECT_TRUE(a == b) << name;
    }
    EXPECT_TRUE(no_temporary_file());
  }
  platform::set_clock_source(nullptr);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

// The summary names each active human manager with his club, however the names are made.
TEST_F(GameSaveTest, TheSummaryNamesTheHumanManagersWithTheirClubs) {
  new_england_game();
  STAFF* manager = human_manager_record(DB_HUMAN_MANAGERS - 1);
  ASSERT_TRUE(manager && manager->first_name && manager->second_name);
  manager->record_state = 1;
  std::snprintf(manager->first_name->text, sizeof manager->first_name->text, "Dana");
  std::snprintf(manager->second_name->text, sizeof manager->second_name->text, "Fox");
  manager->club = &db_clubs[0];
  test::take_message_boxes();
  uint8_t summary[SAVE_SUMMARY_BYTES] = {};
  save_summary_fill(summary);
  EXPECT_TRUE(test::take_message_boxes().empty());
  EXPECT_STREQ(reinterpret_cast<const char*>(summary + 2020), "Dana Fox");
  EXPECT_STREQ(reinterpret_cast<const char*>(summary + 2080), db_clubs[0].short_name);
  manager->club = nullptr;
  manager->record_state = 0;
}

TEST_F(GameSaveTest, OlderGeneralDataIsConverted) {
  new_england_game();
  // Values an old layout cannot hold, to see what each conversion keeps.
  STAFF_RUNTIME& person = db_staff_runtime[0];
  person.level_flags = 0x85;
  person.flags = 3;
  person.field_13 = 0x55;
  person.entries[0] = STAFF_RUNTIME_ENTRY{7, 1};
  person.links[0][0] = 9;
  db_club_runtime[0].continental_place = 42;
  contract_years_limit = 7;
  const std::string saved = file("saved.sav");
  ASSERT_EQ(save_game_data(saved.c_str(), ZIP_TYPE_SAVED_GAME), 1);
  const std::string general = test::archive_entry_bytes(saved, "general.dat");
  int32_t staff_count = 0;
  std::memcpy(&staff_count, &general[STAFF_COUNT_AT], 4);
  const size_t clubs_at = STAFF_AT + 79 * static_cast<size_t>(staff_count);
  int32_t saved_play_time = 0;
  std::memcpy(&saved_play_time, &general[PLAY_TIME_AT], 4);
  const DATE saved_on = current_date;
  free_game(1);

  struct CASE {
    int32_t version;
    size_t summary;      // bytes of the summary stored
    size_t staff;        // bytes of a run-time staff record
    bool clubs;          // club run-time records and order stored
    uint8_t level_flags, flags, field_13;
    bool rules;          // the transfer-rule entry read
  } const cases[] = {
      {253960, 0, 38, false, 0x05, 1, 0, false},     {253976, 0, 38, false, 0x85, 1, 0, false},
      {253987, 3952, 38, true, 0x85, 1, 0, false},   {254009, 3956, 38, true, 0x85, 1, 0, true},
      {254018, 3956, 39, true, 0x85, 3, 0x55, true}, {254021, 3956, 79, true, 0x85, 3, 0x55, true},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.version);
    std::string crafted = with_int(general.substr(0, 4), 0, -c.version);
    crafted += general.substr(SUMMARY_AT, c.summary);
    crafted += general.substr(BODY_AT, STAFF_AT - BODY_AT);
    for (int32_t i = 0; i < staff_count; ++i) crafted += general.substr(STAFF_AT + 79 * static_cast<size_t>(i), c.staff);
    if (c.clubs) crafted += general.substr(clubs_at);
    // Saves this old keep the players' statistics in an older layout: this one's entry is left out
    // (the load then starts the statistics afresh).
    std::string source = saved;
    if (c.version <= 253972) {
      source = file((std::to_string(c.version) + "_source.sav").c_str());
      test::copy_archive_entries(saved, source, "player stats.dat");
    }
    const std::string archive = archive_with_general_data(source, file((std::to_string(c.version) + ".sav").c_str()), crafted);
    play_time_seconds = 4321;
    contract_years_limit = 9;
    // general.dat and the transfer rules as the load reads them (the modules' own entries are of
    // the current layout, which an older version cannot read).
    ASSERT_TRUE(database_load_from_archive(archive.c_str()));
    DATE current;
    ASSERT_TRUE(general_data_read(archive.c_str(), current));
    EXPECT_EQ(current, saved_on);
    if (c.rules) {
      EXPECT_TRUE(load_transfer_rules_state(archive.c_str()));
    }
    EXPECT_EQ(save_version_magnitude(), c.version);
    const STAFF_RUNTIME loaded = db_staff_runtime[0];
    EXPECT_EQ(loaded.level_flags, c.level_flags);
    EXPECT_EQ(loaded.flags, c.flags);
    EXPECT_EQ(loaded.field_13, c.field_13);
    EXPECT_EQ(test::copy_of(loaded.entries[0].id), c.staff == 79 ? 7 : -1);
    EXPECT_EQ(test::copy_of(loaded.links[0][0]), c.staff == 79 ? 9 : -1);
    EXPECT_EQ(test::copy_of(db_club_runtime[0].continental_place), c.clubs ? 42 : -1);
    EXPECT_EQ(static_cast<int32_t>(db_club_order.size()), db_club_count);
    EXPECT_EQ(play_time_seconds, c.summary == SAVE_SUMMARY_BYTES ? saved_play_time : 4321);
    EXPECT_EQ(contract_years_limit, c.rules ? 7 : 9);
    free_game(1);
  }
  EXPECT_FALSE(shown(test::take_message_boxes(), "Load Game Error"));
}

// A history file kept open by a run of adds holds their bytes back in memory; a save made inside
// the run packs the file as the adds leave it.
TEST_F(GameSaveTest, ASaveInsideARunOfHistoryAddsHoldsThem) {
  new_england_game();
  FILE_LLIST* histories = staff_injury_histories();
  ASSERT_NE(histories, nullptr);
  const std::string target = file("game.sav");
  std::string packed;
  {
    const FILE_LLIST::KEEP_OPEN kept(histories);
    const std::vector<char> record(static_cast<size_t>(histories->record_size()), 7);
    for (int add = 0; add < 3; ++add) {
      int32_t first = -1, last = -1;
      ASSERT_EQ(histories->add_node(&first, &last, record.data()), 1);
    }
    ASSERT_EQ(save_game_data(target.c_str(), ZIP_TYPE_SAVED_GAME), 1);
    packed = test::archive_entry_bytes(target, "injury_history.tmp");
  }
  EXPECT_TRUE(packed == test::read_file(histories->path())) << packed.size() << " bytes packed";
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(GameSaveTest, AFailedSaveLeavesTheEarlierSaveAsItWas) {
  new_england_game();
  const std::string target = file("game.sav");
  ASSERT_EQ(save_game_data(target.c_str(), ZIP_TYPE_SAVED_GAME), 1);
  const std::string earlier = test::read_file(target);
  struct CASE {
    const char* what;
    int32_t (*disk)(const char*);
    int32_t (*memory)();
    int good_disk_calls;
    int32_t disk_flag, memory_flag;
  } const cases[] = {
      {"short of disk from the start", disk_of_24_mb, test::plenty, 0, 1, 0},
      {"disk runs out before step 20", disk_running_out, test::plenty, 20, 1, 0},
      {"memory runs out between steps", plenty_of_disk, memory_gone_after_ten, 0, 0, 1},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    save_free_disk_mb = c.disk;
    game_space_queries.available_memory_mb = c.memory;
    disk_calls = memory_calls = 0;
    disk_good_calls = c.good_disk_calls;
    save_disk_full = save_no_memory = 0;
    game_has_save_name = 0;
    EXPECT_EQ(save_game_data(target.c_str(), ZIP_TYPE_SAVED_GAME), 0);
    EXPECT_EQ(save_disk_full, c.disk_flag);
    EXPECT_EQ(save_no_memory, c.memory_flag);
    EXPECT_EQ(game_has_save_name, 0);
    EXPECT_TRUE(test::read_file(target) == earlier);
    EXPECT_TRUE(no_temporary_file());
    if (c.good_disk_calls) {
      EXPECT_EQ(disk_calls, 21);  // the start, then steps 1 to 20
    }
  }
  EXPECT_TRUE(test::take_message_boxes().empty());

  // What an interrupted save left goes before the next save.
  save_free_disk_mb = plenty_of_disk;
  game_space_queries.available_memory_mb = test::plenty;
  test::write_file(file("temp_save_file.sav"), "left over");
  EXPECT_EQ(save_game_data(target.c_str(), ZIP_TYPE_SAVED_GAME), 1);
  EXPECT_TRUE(no_temporary_file());
  EXPECT_EQ(zipdir_archive_type(target.c_str()), ZIP_TYPE_SAVED_GAME);
}

// A terminating signal in the middle of a save ends the program without leaving the save's
// temporary file beside the saves; the earlier save stays whole.
TEST_F(GameSaveTest, ASignalDuringASaveLeavesNoTemporaryFile) {
  new_england_game();
  const std::string target = file("game.sav");
  ASSERT_EQ(save_game_data(target.c_str(), ZIP_TYPE_SAVED_GAME), 1);
  const std::string earlier = test::read_file(target);
  EXPECT_EXIT(
      {
        platform::end_on_terminate_signals(utils_remove_leftovers);
        disk_calls = 0;
        // The signal comes at step 20, while the temporary file is being written.
        save_free_disk_mb = [](const char*) -> int32_t {
          if (++disk_calls == 21) {
            kill(getpid(), SIGTERM);
            for (;;) platform::sleep_ms(100);
          }
          return 1000;
        };
        save_game_data(target.c_str(), ZIP_TYPE_SAVED_GAME);
        _exit(0);
      },
      ::testing::ExitedWithCode(128 + SIGTERM), "Ended by signal 15");
  EXPECT_TRUE(no_temporary_file());
  EXPECT_TRUE(test::read_file(target) == earlier);
}

TEST_F(GameSaveTest, DamagedArchivesAreRefused) {
  new_england_game();
  const std::string saved = file("saved.sav");
  ASSERT_EQ(save_game_data(saved.c_str(), ZIP_TYPE_SAVED_GAME), 1);
  const std::string general = test::archive_entry_bytes(saved, "general.dat");
  int32_t staff_count = 0, first_club = 0;
  std::memcpy(&staff_count, &general[STAFF_COUNT_AT], 4);
  const size_t order_at = general.size() - 4 * static_cast<size_t>(db_club_count);
  std::memcpy(&first_club, &general[order_at], 4);
  free_game(1);

  std::string bad_day = general;
  bad_day[CURRENT_DAY_AT] = static_cast<char>(0x90);
  bad_day[CURRENT_DAY_AT + 1] = 0x01;  // day 400
  struct CASE {
    const char* what;
    std::string bytes;
  } const cases[] = {
      {"a newer version", with_int(general, 0, SAVE_VERSION_CURRENT - 1)},
      {"an unknown old version", with_int(general, 0, -253000)},
      {"cut inside the summary", general.substr(0, 3000)},
      {"cut inside the club order", general.substr(0, general.size() - 2)},
      {"a staff count not the database's", with_int(general, STAFF_COUNT_AT, staff_count + 1)},
      {"a default nation beyond the nations", with_int(general, NATION_AT, 1 << 20)},
      {"a club twice in the club order", with_int(general, general.size() - 4, first_club)},
      {"a day beyond the year", bad_day},
  };
  int n = 0;
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string archive = archive_with_general_data(saved, file(("bad" + std::to_string(n++) + ".sav").c_str()), c.bytes);
    EXPECT_EQ(load_game_data(archive.c_str()), 0);
    const std::vector<std::string> boxes = test::take_message_boxes();
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(shown(boxes, "is damaged (game data damaged) and cannot be loaded"));
    free_game(1);
  }

  // A working file named outside the working folder: nothing is unpacked, the load stops.
  const std::string hostile = file("hostile.sav");
  test::copy_archive_entries(saved, hostile, SAVED_GAME_DIGEST_ENTRY);
  test::write_archive_entry(hostile, "../escaped.tmp", "x");
  ASSERT_TRUE(saved_game_digest_write(hostile.c_str()));
  EXPECT_EQ(load_game_data(hostile.c_str()), 0);
  EXPECT_TRUE(shown(test::take_message_boxes(), "(working files damaged)"));
  EXPECT_FALSE(platform::path_exists(working_.path() + "/../escaped.tmp"));
  free_game(1);

  // An archive of another kind (a database) is no saved game.
  const std::string database = file("database.sav");
  ZIP_HANDLE* entry = zopen(database.c_str(), "general.dat", ZIP_MODE_APPEND, ZIP_TYPE_DATABASE, ZIP_VERSION_PACKED);
  ASSERT_NE(entry, nullptr);
  ASSERT_EQ(zwrite(general.data(), 1, static_cast<int32_t>(general.size()), entry), static_cast<int32_t>(general.size()));
  ASSERT_EQ(zclose(&entry), 0);
  EXPECT_EQ(load_game_data(database.c_str()), 0);
  EXPECT_TRUE(shown(test::take_message_boxes(), "(archive directory damaged)"));
}

}  // namespace
