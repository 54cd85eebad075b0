// The friendlies' working file "Friendly.tmp" of a saved game, with the working files of the
// friendly tournaments it names ("comp_<id>.tmp"), read when a loaded game builds its friendlies.
// Oracles: a refused file leaves the friendlies empty (every slot free, no tournament competition
// left in the running competitions' table, no match, tour, plan, open list or nation opponent); a
// file that loads is written back, loads again and is written the same; and the game goes on with
// it: the competitions are registered, the daily steps of a few days run (proposals decided,
// plans offered, tournaments created and cancelled) and the next save loads again.
//
// Input: one control byte (how many days the game runs after the load), then a bundle of files
// (fuzz::bundle_split); only "Friendly.tmp" and names "comp_<digits>.tmp" are written.
#include <cctype>
#include <string>
#include <vector>

#include "code/comp/comp_table.h"
#include "code/comp/fix_man.h"
#include "code/comp/friendly.h"
#include "code/database/db_tables.h"
#include "code/game/game.h"
#include "framework/date.h"
#include "framework/game_entry.h"
#include "tests/code/comp/fixture_world.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

test::FixtureWorld* world = nullptr;
std::string folder;
const char* const FILE_NAME = "Friendly.tmp";

std::string path(const std::string& name) { return folder + "/" + name; }

bool wanted(const std::string& name) {
  if (name == FILE_NAME) return true;
  const std::string head = "comp_", tail = ".tmp";
  if (name.size() <= head.size() + tail.size() || name.compare(0, head.size(), head) != 0 ||
      name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
    return false;
  for (size_t i = head.size(); i < name.size() - tail.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

// Nothing of a refused file stays behind.
bool empty(FRIENDLY& f) {
  for (int i = 0; i < FRIENDLY::TOURNAMENT_SLOTS; ++i) {
    if (f.slot(i).host || f.slot(i).competition || f.slot(i).index != i) return false;
    if (comp_table_get(FRIENDLY::first_tournament_id() + i)) return false;
  }
  for (const auto& list : f.nation_opponents)
    if (!list.empty()) return false;
  return f.matches.empty() && f.tours.empty() && f.open_invitations.empty() && f.open_proposals.empty() &&
         f.plans.empty() && f.plan_cursor == 0 && f.plan_capacity == 0 &&
         f.nation_opponents.size() == static_cast<size_t>(db_nation_count);
}

// The friendlies built again from the working folder; 1 when the file was read.
int build() {
  if (!friendly_create(nullptr)) fuzz::finding("the friendlies could not be built");
  // Reading again gives the answer the construction had: the same file, from an empty start.
  return friendly_comps->load_from_disk(1);
}

std::string saved() {
  friendly_comps->save_to_disk(1);
  return fuzz::read_file(path(FILE_NAME));
}

void go_on(int days) {
  friendly_comps->register_tournaments();
  for (int d = 0; d < days; ++d) {
    friendly_comps->process_day(current_date, 0);
    friendly_comps->process_day(current_date, 1);
    fixture_calendar->process_day();
    current_date = current_date.add_days(1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_friendly_file");
  world = fuzz::kept(new test::FixtureWorld(0, test::CLUBS_PER_NATION, DB_SPARE_COMPS));
  folder = world->folder().path();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    fuzz::INPUT in(data, size);
    const int days = in.byte() % 8;
    const std::vector<fuzz::FILE_PART> files = fuzz::bundle_split(in);
    fuzz::fresh_folder(folder);
    bool present = false;
    for (const fuzz::FILE_PART& part : files) {
      if (!wanted(part.name)) continue;
      fuzz::write_file(path(part.name), part.bytes);
      present = present || part.name == FILE_NAME;
    }
    test::FixtureWorld::set_date(1, 0, 2001);
    game_start_date = current_date;
    FIX_MAN calendar(2001, nullptr, true);
    fixture_calendar = &calendar;
    if (!build()) {
      FUZZ_CHECK(empty(*friendly_comps));
    } else {
      FUZZ_CHECK(present);
      const std::string first = saved();
      FUZZ_CHECK(build() == 1);
      FUZZ_CHECK(saved() == first);
    }
    go_on(days);
    friendly_comps->save_to_disk(1);
    FUZZ_CHECK(build() == 1);
    friendly_free();
    for (int i = 0; i < FRIENDLY::TOURNAMENT_SLOTS; ++i)
      FUZZ_CHECK(comp_table_get(FRIENDLY::first_tournament_id() + i) == nullptr);
    // The world's own object at the "Friendly" record, which the registration replaced.
    comp_table_set(test::FRIENDLY_COMP, world->object(test::FRIENDLY_COMP));
    fixture_calendar = nullptr;
  });
  return 0;
}
