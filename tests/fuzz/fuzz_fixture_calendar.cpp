// The fixture calendar's working files of a saved game, read when the game's calendar is built:
// fixtures_2001.tmp (the year's fixtures), club_dates.tmp and check_fixture_legs.tmp. Oracles: a
// refused file leaves nothing of it behind (an empty year, zeroed club dates, an empty legs
// queue); files that load are written back the same (club dates and legs byte for byte, the year
// file the same on its second writing); and the game goes on with them: fixtures are added around
// the loaded ones, the queries and the daily step run, and the next save loads again.
//
// Input: one control byte (how many fixtures the game adds after the load), then a bundle of files
// (fuzz::bundle_split); only the three names above are written.
#include <cstdio>
#include <string>
#include <vector>

#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/fixture_dates.h"
#include "code/database/db_tables.h"
#include "framework/date.h"
#include "framework/game_entry.h"
#include "tests/code/comp/fixture_world.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

test::FixtureWorld* world = nullptr;
std::string folder;
const char* const YEAR_FILE = "fixtures_2001.tmp";
const char* const DATES_FILE = "club_dates.tmp";
const char* const LEGS_FILE = "check_fixture_legs.tmp";

std::string path(const char* name) { return folder + "/" + name; }
std::string contents(const char* name) { return fuzz::file_exists(path(name)) ? fuzz::read_file(path(name)) : ""; }

int year_fixtures(FIX_MAN& calendar) {
  int count = 0;
  const DATE first = DATE::from_day_of_year(0, 2001);
  const DATE last = DATE::from_day_of_year(364, 2001);
  for (int comp = 0; comp < test::COMPS; ++comp)
    count += calendar.collect_fixtures(first, last, FIX_ANY, nullptr, comp, FIX_ANY_STAGE, FIX_ANY);
  return count;
}

bool dates_all_zero() {
  for (int32_t c = 0; c < db_club_count; ++c)
    if (club_first_fixture_year(&db_clubs[c]) != 2001 || club_last_fixture_year(&db_clubs[c]) != current_date.year)
      return false;
  return true;
}

// The club dates file alone: refused means zeroed, read means written back the same.
void check_club_dates() {
  const std::string input = contents(DATES_FILE);
  const bool present = fuzz::file_exists(path(DATES_FILE));
  club_dates_free();
  if (!club_dates_load()) {
    FUZZ_CHECK(club_dates_exist() && dates_all_zero());
  } else if (present) {
    std::remove(path(DATES_FILE).c_str());
    FUZZ_CHECK(club_dates_save() == 1);
    FUZZ_CHECK(contents(DATES_FILE) == input);
  }
  club_dates_free();
}

// The legs file alone: refused means an empty queue, read means written back the same.
void check_legs() {
  const std::string input = contents(LEGS_FILE);
  if (!fixture_legs_load()) {
    FUZZ_CHECK(fixture_legs_queue.count == 0);
  } else if (fixture_legs_queue.count > 0) {
    std::remove(path(LEGS_FILE).c_str());
    FUZZ_CHECK(fixture_legs_save() == 1);
    FUZZ_CHECK(contents(LEGS_FILE) == input);
  }
  fixture_legs_queue.clear();
}

// The year file alone, in a calendar that reads no side files.
void check_year() {
  FIX_MAN calendar(2001, nullptr, false);
  if (calendar.load_failed()) {
    FUZZ_CHECK(year_fixtures(calendar) == 0);
    return;
  }
  const int loaded = year_fixtures(calendar);
  FUZZ_CHECK(calendar.save_year(0) == 1);
  const std::string first = contents(YEAR_FILE);
  FIX_MAN again(2001, nullptr, false);
  FUZZ_CHECK(!again.load_failed());
  FUZZ_CHECK(year_fixtures(again) == loaded);
  FUZZ_CHECK(again.save_year(0) == 1);
  FUZZ_CHECK(contents(YEAR_FILE) == first);
}

// The game going on: fixtures of every kind added around the loaded ones, the queries asked and
// the daily step run.
void go_on(FIX_MAN& calendar, int adds) {
  for (int i = 0; i < adds; ++i) {
    const int nation = i % test::NATIONS;
    const bool national = i % 5 == 4;
    CLUB* home = national ? test::FixtureWorld::national_side(nation) : test::FixtureWorld::club(nation, i % 2);
    CLUB* away = national ? test::FixtureWorld::national_side((nation + 1) % test::NATIONS)
                          : test::FixtureWorld::club(nation, 2 + i % 2);
    const int comp = national ? test::QUALIFIER : i % 7 == 3 ? test::FRIENDLY_COMP : nation;
    FIXTURE fixture = test::make_fixture(comp, home, away, 1 + (i * 5) % 28, (6 + i) % 12, 2001 + i % 2,
                                         static_cast<uint8_t>(1 + i % 8));
    fixture.round_code = static_cast<int16_t>(i % 3 == 0 ? 13 : 0);
    calendar.add_fixture(fixture, 1);
  }
  const CLUB* club = test::FixtureWorld::club(test::ENGLAND, 0);
  FIX_POSITION position{2001, 150, 0};
  BYTE_LIST found;
  calendar.club_fixtures(&position, 1, FIX_ANY, FIX_ANY, FIX_ANY, club->id, FIX_ANY, FIX_LIMIT_NONE, &found,
                         FIX_PLAYED_OR_NOT, FIX_ANY_STAGE, FIX_ANY, 1);
  position = FIX_POSITION{2001, 364, 2};
  calendar.find_next_fixture(&position, 0, test::ENGLAND, FIX_ANY, club->id, FIX_ANY);
  calendar.stadium_in_use(club->stadium, 215, 2001, FIX_ANY);
  calendar.move_club_fixtures(test::FixtureWorld::club(test::ENGLAND, 1), DATE::from_day_of_year(220, 2001));
  calendar.process_day();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_fixture_calendar");
  world = fuzz::kept(new test::FixtureWorld);
  folder = world->folder().path();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    fuzz::INPUT in(data, size);
    const int adds = in.byte() % 24;
    const std::vector<fuzz::FILE_PART> files = fuzz::bundle_split(in);
    // Each check starts from the input's files: a calendar rewrites its year file when it goes.
    auto write_input = [&] {
      fuzz::fresh_folder(folder);
      for (const fuzz::FILE_PART& part : files)
        if (part.name == YEAR_FILE || part.name == DATES_FILE || part.name == LEGS_FILE)
          fuzz::write_file(path(part.name.c_str()), part.bytes);
    };
    test::FixtureWorld::set_date(1, 5, 2001);
    for (void (*check)() : {check_club_dates, check_legs, check_year}) {
      write_input();
      check();
    }
    write_input();
    {
      FIX_MAN calendar(2001, nullptr, true);
      go_on(calendar, adds);
      FUZZ_CHECK(calendar.save_year(1) == 1);
    }
    FIX_MAN again(2001, nullptr, true);
    FUZZ_CHECK(!again.load_failed());
    fixture_legs_queue.clear();
  });
  return 0;
}
