// A competition's working file, read when a loaded game builds its competitions: a league's or a
// cup's whole state with its league and cup stages, and the friendly tournaments' own part.
// Oracles: a refused file changes nothing (the competition written again is byte for byte what it
// was); a file that loads is written back, loads again into a fresh competition and is written the
// same; the loaded competition answers its queries, sorts its tables and counts its placings.
//
// Input: one control byte (bit 0: a cup in place of a league; bit 1: the friendly tournament's
// class), then the file.
#include <memory>
#include <string>

#include "code/comp/comp_working_file.h"
#include "code/comp/cup.h"
#include "code/comp/league.h"
#include "code/comp/mini_cup.h"
#include "code/comp/mini_league.h"
#include "framework/utils.h"
#include "tests/code/comp/fixture_world.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

test::FixtureWorld* world = nullptr;

class PLAIN_LEAGUE : public LEAGUE {
 public:
  explicit PLAIN_LEAGUE(CLUB_COMP* record) { comp_record = record; }
  ~PLAIN_LEAGUE() override {
    free_table();
    std::free(schedule);
  }
};

class PLAIN_CUP_FILE : public CUP {
 public:
  explicit PLAIN_CUP_FILE(CLUB_COMP* record) { comp_record = record; }
  ~PLAIN_CUP_FILE() override { free_season(); }
};

// A fresh competition of the kind (made while its file is not there).
std::unique_ptr<COMP> fresh(uint8_t control) {
  const bool cup = (control & 1) != 0, friendly = (control & 2) != 0;
  CLUB_COMP* record = test::FixtureWorld::comp(cup ? test::WALES : test::ENGLAND);
  if (cup) return friendly ? std::unique_ptr<COMP>(new MINI_CUP(record)) : std::make_unique<PLAIN_CUP_FILE>(record);
  return friendly ? std::unique_ptr<COMP>(new MINI_LEAGUE(record)) : std::make_unique<PLAIN_LEAGUE>(record);
}

std::string path_of(const COMP& comp) { return utils_make_path("KZ3_TEMP", comp_working_file_name(comp, 1).c_str()); }

std::string saved(COMP& comp) {
  comp.save_to_disk(1);
  return fuzz::read_file(path_of(comp));
}

// What the game asks of a loaded competition, on each stage too.
void ask(COMP& comp) {
  for (int s = -1; s <= comp.last_stage; ++s) {
    if (!comp.has_stage(s)) continue;
    COMP* stage = comp.get_stage(s);
    for (int16_t i = 0; i < stage->participant_count(); ++i) {
      stage->participant_state(i);
      stage->club_round_code(stage->participant(i));
    }
    if (LEAGUE* league = league_cast(stage)) league->sort_table();
    if (CUP* cup = cup_cast(stage))
      for (int r = 0; r < cup->round_count(); ++r) cup->placing_code(r);
    stage->is_finished(1, 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_comp_working_file");
  world = fuzz::kept(new test::FixtureWorld);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    fuzz::INPUT in(data, size);
    const uint8_t control = in.byte();
    const std::string file = in.rest();
    fuzz::fresh_folder(world->folder().path());
    std::unique_ptr<COMP> comp = fresh(control);
    const std::string before = saved(*comp);
    fuzz::write_file(path_of(*comp), file);
    if (!comp->load_from_disk(1)) {
      FUZZ_CHECK(saved(*comp) == before);
      return;
    }
    ask(*comp);
    const std::string written = saved(*comp);
    std::unique_ptr<COMP> again = fresh(control);
    FUZZ_CHECK(again->load_from_disk(1) == 1);
    FUZZ_CHECK(saved(*again) == written);
  });
  return 0;
}
