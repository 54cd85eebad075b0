// off.dat of a saved game: the referees' season figures, the nations' and divisions' ranges and
// the day marks. Oracles: the game's manager always stands after the load (it rebuilds from the
// database when the entry is refused) with the database's counts and every range inside the
// table; a refused entry leaves nothing loaded; a loaded one saves and loads back to the same
// bytes; and the season goes on with it: every fixture's referee is one of the table, the marks
// of a match and a division's new season land inside it, the statistics panel's rows stay within
// its room, and the next save loads again.
//
// Input: one control byte (bit 0: the entry comes from a save of 254,018 or older, with 16-byte
// season records; the rest seeds the game's random sequence), then the entry's bytes.
#include <string>
#include <vector>

#include "code/database/db_tables.h"
#include "code/match_day/match_official.h"
#include "code/officials/officials_manager.h"
#include "code/game/save_version.h"
#include "framework/utils.h"
#include "tests/fuzz/support/fuzz_officials_world.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

std::string folder;
fuzz::OFFICIALS_WORLD* world = nullptr;

std::string archive(const char* name) { return folder + "/" + name; }

bool inside(int32_t first, int32_t count, int32_t officials) {
  return count == 0 || (count > 0 && first >= 0 && first + count <= officials);
}

// The counts are the database's and every range lies in the table.
void check_sound(const OFFICIALS_MANAGER& m) {
  FUZZ_CHECK(m.official_count() == db_official_count && m.nation_count() == db_nation_count);
  for (int32_t i = 0; i < m.official_count(); ++i) FUZZ_CHECK(m.season(i)->grade >= 1 && m.season(i)->grade <= 4);
  for (int32_t id = 0; id < m.nation_count(); ++id) {
    const OFFICIALS_NATION* n = m.nation(id);
    FUZZ_CHECK(n->nation_id == id && inside(n->first, n->count, m.official_count()));
    FUZZ_CHECK(n->division_count >= 0 && n->division_count <= OFFICIALS_MAX_DIVISIONS);
    for (int d = 0; d < n->division_count; ++d)
      FUZZ_CHECK(inside(n->divisions[d].first, n->divisions[d].count, m.official_count()));
  }
}

std::string saved(const OFFICIALS_MANAGER& m, const char* name) {
  const std::string path = archive(name);
  std::remove(path.c_str());
  FUZZ_CHECK(m.save_to_disk(path.c_str()));
  return fuzz::read_file(path);
}

// A round of matches, their marks, each division's table and new season.
void play_on(OFFICIALS_MANAGER& m, fuzz::INPUT& in) {
  for (FIXTURE& f : fuzz::OFFICIALS_WORLD::fixtures()) {
    FUZZ_CHECK(m.appoint_referee(&f, &f.referee));
    FUZZ_CHECK(f.referee >= 0 && f.referee < m.official_count());
    m.add_match_rating(REFEREE_MARKS{f.referee, in.byte(), in.byte(), static_cast<uint8_t>(1 + in.byte() % 10)});
    FUZZ_CHECK(m.get_last_rating(&db_officials[f.referee]) >= 1 && m.get_last_rating(&db_officials[f.referee]) <= 10);
  }
  m.add_match_rating(REFEREE_MARKS{static_cast<int32_t>(in.u32()), 1, 1, 5});
  for (int comp : fuzz::OFFICIALS_WORLD::DIVISIONS) {
    const CLUB_COMP* record = test::FixtureWorld::comp(comp);
    const int room = m.get_comp_official_count(record);
    FUZZ_CHECK(room >= 0 && room <= OFFICIALS_LISTED);
    std::vector<OFFICIAL_SEASON> rows(static_cast<size_t>(room) + 1);
    FUZZ_CHECK(m.get_comp_records(record, rows.data(), room) <= room);
    FUZZ_CHECK(m.new_season(record));
  }
  m.clear_day_marks();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_officials");
  folder = fuzz::scratch_path("officials");
  fuzz::fresh_folder(folder);
  world = fuzz::kept(new fuzz::OFFICIALS_WORLD);
  FUZZ_CHECK(officials_manager_data != nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    fuzz::INPUT in(data, size);
    const uint8_t control = in.byte();
    utils_seed_random(control >> 1);
    save_version = (control & 1) ? 254018 : SAVE_VERSION_CURRENT;
    fuzz::write_archive_entry(archive("input.sav"), "off.dat", in.rest());
    // The game's load: the entry, or the referees rebuilt from the database.
    OFFICIALS_MANAGER game(archive("input.sav").c_str());
    FUZZ_CHECK(game.ready());
    check_sound(game);
    OFFICIALS_MANAGER& m = game;
    const bool loaded = m.load_from_disk(archive("input.sav").c_str());
    save_version = SAVE_VERSION_CURRENT;
    if (!loaded) {
      FUZZ_CHECK(m.official_count() == 0 && m.nation_count() == 0 && !m.season(0));
      return;
    }
    check_sound(m);
    const std::string first = saved(m, "first.sav");
    FUZZ_CHECK(m.load_from_disk(archive("first.sav").c_str()));
    FUZZ_CHECK(saved(m, "second.sav") == first);
    fuzz::INPUT marks(data, size);
    play_on(m, marks);
    saved(m, "third.sav");
    OFFICIALS_MANAGER later(archive("third.sav").c_str());
    FUZZ_CHECK(later.load_from_disk(archive("third.sav").c_str()));
    check_sound(later);
  });
  return 0;
}
