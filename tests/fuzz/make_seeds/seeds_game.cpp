// Seeds of the readers of a game's files: the database (folder and saved game), news.dat, notes.dat,
// pics.cfg and game.cfg.
#include <cstdio>
#include <string>
#include <vector>

#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/database/db_files.h"
#include "code/database/db_names.h"
#include "code/database/db_stream.h"
#include "code/database/db_tables.h"
#include "code/game/config.h"
#include "code/news/news.h"
#include "code/news/news_managers.h"
#include "code/news/notes.h"
#include "framework/game_entry.h"
#include "framework/zipdir.h"
#include "tests/code/comp/fixture_world.h"
#include "tests/code/database/db_fixture.h"
#include "tests/code/news/news_world.h"
#include "tests/fuzz/make_seeds/seed_makers.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "tests/support/test_env.h"

namespace fuzz {

namespace {

// The small world's names as eng.lng in the folder (the tables must be built).
void write_names(const std::string& folder) {
  NAME_LANGUAGE_FILE names;
  name_language_file_from_tables(names);
  name_language_file_write(folder + "/eng.lng", names);
}

// One entry's bytes of an archive.
std::string entry_bytes(const std::string& archive, const char* name) {
  ZIP_HANDLE* entry = zopen(archive.c_str(), name, ZIP_MODE_READ, ZIP_TYPE_SAVED_GAME, 0);
  std::string bytes;
  char buffer[4096];
  int32_t got;
  while (entry && (got = zread(buffer, 1, sizeof buffer, entry)) > 0) bytes.append(buffer, static_cast<size_t>(got));
  zclose(&entry);
  return bytes;
}

}  // namespace

// One control byte (bit 0: a saved game's entries; bit 1: switch the names' language), then the
// files of the database tests' small world as the game's writers store them.
void make_database_seeds(SEED_WRITER& writer) {
  for (bool shared : {false, true}) {
    test::TempFolder folder;
    test::write_small_world(folder.path(), shared);
    write_names(folder.path());
    db_tables_free();
    writer.add(shared ? "shipped-shared-people" : "shipped", std::string(1, '\x02') + folder_bundle(folder.path()));
  }
  {  // version-1 tables of every kind that has them
    test::TempFolder folder;
    DB_INDEX index = test::write_small_world(folder.path());
    for (int32_t type : {DB_TYPE_CLUBS, DB_TYPE_CLUB_COMPS, DB_TYPE_PLAYERS, DB_TYPE_NON_PLAYERS})
      test::rewrite_as_version1(folder.path(), index, type);
    write_names(folder.path());
    db_tables_free();
    writer.add("shipped-version1", std::string(1, '\x00') + folder_bundle(folder.path()));
  }
  {  // a saved game's database: the saved flag, no spare people added on loading
    test::TempFolder folder;
    test::build_small_world();
    DB_INDEX index = test::small_world_index(false);
    index.saved = 1;
    if (!db_write_tables(*db_folder_location(folder.path()), index)) writer.fail("the saved database could not be written");
    write_names(folder.path());
    db_tables_free();
    writer.add("saved", std::string(1, '\x01') + folder_bundle(folder.path()));
  }
}

// One control byte (items posted after the load), then news.dat as the store saves it.
void make_news_seeds(SEED_WRITER& writer) {
  test::NewsWorld world;
  test::TempFolder folder;
  for (int items : {0, 3, 120}) {
    NEWS news;
    for (int i = 0; i < items; ++i) {
      NEWS_ITEM item(i % 2 ? 5000 : 4000, static_cast<uint8_t>(i % 7 == 0));
      item.set_text_parameter(3, "Seed");
      news.add(&item, news_manager(i % 5));
    }
    if (items) news.mark_read(news_manager(0), 1, 0);
    const std::string archive = folder.file("news" + std::to_string(items) + ".sav");
    if (!news.save(archive.c_str())) return writer.fail("news.dat could not be saved");
    writer.add("news-" + std::to_string(items), std::string(1, '\x05') + entry_bytes(archive, NEWS_ENTRY_NAME));
  }
}

// One control byte (notes written after the load), then notes.dat as the store saves it: empty, a
// few managers' notes of every reason and reminder, and spare records carried from an older save.
void make_notes_seeds(SEED_WRITER& writer) {
  test::NewsWorld world;
  test::TempFolder folder;
  const DATE today = current_date;
  current_date = DATE::from_day_month_year(5, 2, 2002);
  for (int notes_made : {0, 12}) {
    NOTES notes;
    for (int i = 0; i < notes_made; ++i) {
      notes.add_note(news_manager(i % 3 == 2 ? 15 : i % 3), &db_staff[i % db_staff_count], "Seed note", i % 3,
                     static_cast<uint8_t>(i % 5));
    }
    const std::string archive = folder.file("notes" + std::to_string(notes_made) + ".sav");
    if (!notes.save_to_disk(archive.c_str())) return writer.fail("notes.dat could not be saved");
    writer.add("notes-" + std::to_string(notes_made), std::string(1, '\x07') + entry_bytes(archive, NOTES_ENTRY_NAME));
  }
  current_date = today;
  // Slot 0 with one spare record of an older save after its notes.
  std::string spare = std::string(4, '\0') + std::string("\x01\0\0\0", 4) + std::string(NOTE_SPARE_BYTES, 's');
  for (int slot = 1; slot < NOTES_SLOTS; ++slot) spare += std::string(8, '\0');
  writer.add("notes-spare", std::string(1, '\x03') + spare);
}

// One control byte (fixtures the game adds), then the fixture calendar's working files as a game
// saves them: a season's fixtures of every kind with a moved cup leg queued, and a year without
// fixtures (the club dates alone).
void make_fixture_calendar_seeds(SEED_WRITER& writer) {
  using test::FixtureWorld;
  FixtureWorld world;
  FixtureWorld::set_date(1, 5, 2001);
  const std::string& folder = world.folder().path();
  {
    FIX_MAN calendar(2001, nullptr, true);
    for (int nation : {test::ENGLAND, test::HOLLAND, test::NORWAY})
      for (int week = 0; week < 4; ++week) {
        FIXTURE match = test::make_fixture(nation, FixtureWorld::club(nation, week % 4),
                                           FixtureWorld::club(nation, (week + 1) % 4), 4 + 7 * week, 7, 2001, 2);
        if (week == 0) match.home_goals = match.away_goals = 1;
        calendar.add_fixture(match, 1);
      }
    FIXTURE leg = test::make_fixture(test::ENGLISH_CUP, FixtureWorld::club(test::ENGLAND, 0),
                                     FixtureWorld::club(test::ENGLAND, 2), 4, 7, 2001, 4);
    leg.round_code = 13;
    calendar.add_fixture(leg, 1);
    FIXTURE visit = test::make_fixture(test::FRIENDLY_COMP, FixtureWorld::club(test::WALES, 0),
                                       FixtureWorld::club(test::JAPAN, 0), 20, 6, 2001, 1);
    calendar.add_fixture(visit, 1);
    FIXTURE international = test::make_fixture(test::QUALIFIER, FixtureWorld::national_side(test::GREECE),
                                               FixtureWorld::national_side(test::FRANCE), 5, 8, 2001, 6);
    calendar.add_fixture(international, 1);
    if (!calendar.save_year(1)) return writer.fail("the fixture calendar could not be saved");
    writer.add("season", std::string(1, '\x04') + folder_bundle(folder));
  }
  fresh_folder(folder);
  FIX_MAN empty(2001, nullptr, true);
  if (!empty.save_year(1)) return writer.fail("the empty fixture calendar could not be saved");
  writer.add("no-fixtures", std::string(1, '\x02') + folder_bundle(folder));
}

// One control byte (the -verifypics switch), then the sample pics.cfg and a hand-made one.
void make_pics_cfg_seeds(SEED_WRITER& writer) {
  writer.add("sample", std::string(1, '\0') + writer.game_file("pictures/pics.cfg"));
  writer.add("sections", std::string(1, '\x01') +
                             "[clubs]\nArdwell: Ardwell.rgn, {crowd.rgn}\n[training]\n:training.rgn\n"
                             "[stadiums]\nPark: stands.rgn, floodlights.rgn\n[boardroom]\n: boardroom.rgn\n"
                             "[nowhere]\nx: crowd.rgn\n");
}

// The sample world's weather regions and a hand-made region with CRLF lines, a comment and a long
// name.
void make_weather_cfg_seeds(SEED_WRITER& writer) {
  writer.add("sample", writer.game_file("data/weather.cfg"));
  writer.add("one_region", "# regions\r\n1\r\n7 AVeryLongRegionNameOfMoreThanTwentyFiveLetters\r\n"
                           "Spring 79, W20, W40, W60, W80, W101, P20, P40, P60, P80, P101, H10, H20, H30, H40, H50, "
                           "H60, H101\r\nSummer 171, W20, W40, W60, W80, W101, P20, P40, P60, P80, P101, H10, H20, "
                           "H30, H40, H50, H60, H101\r\nAutumn 265, W20, W40, W60, W80, W101, P20, P40, P60, P80, "
                           "P101, H10, H20, H30, H40, H50, H60, H101\r\nWinter 355, W20, W40, W60, W80, W101, P20, "
                           "P40, P60, P80, P101, H10, H20, H30, H40, H50, H60, H101\r\n");
}

// The shipped English events file, its first events alone (so that mutations reach the reader's
// checks quickly) and a file of one event with every kind of line.
void make_events_cfg_seeds(SEED_WRITER& writer) {
  std::string shipped = writer.game_file("data/events_eng.cfg");
  writer.add("shipped", std::string(1, '\0') + shipped);
  writer.add("first_events", std::string(1, '\0') + shipped.substr(0, shipped.find("=40,")));
  writer.add("one_event", std::string(1, '\x01') +
                              "# comment\r\n=5, 2,0,1,1,15,2,1,1\r\n>1,2000,cheer.wav\r\n"
                              "G<P1> shoots|<T> attack|<Q>\r\nR<P1> shot.\r\n>4,1500\r\n"
                              "gA second <n> text\r\nr<D1> report\r\n=6,1,0\r\n0,0,-3,0\r\n0,0\r\n"
                              ">0,100,../up.wav\r\nG<rf> waves\r\n");
}

// game.cfg as the options write it, and cut.
void make_game_cfg_seeds(SEED_WRITER& writer) {
  std::string bytes(game_cfg_size, '\0');
  auto put = [&bytes](size_t at, uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
  };
  put(0, game_cfg_magic, 4);
  put(4, game_option_defaults ^ option_full_screen ^ option_windowed, 4);
  put(8, 2, 4);  // French
  put(12, 3, 1);
  put(13, 60, 2);
  put(275, static_cast<uint32_t>(-2), 4);
  bytes.replace(279, 10, "Futuristic");
  writer.add("options", bytes);
  writer.add("cut", bytes.substr(0, 14));
}

}  // namespace fuzz
