#pragma once
// A small world for the competition tests, built straight into the database's tables: two
// continents, three nations (0 and 1 on continent 0, 2 on continent 1), 260 clubs (club c of
// nation c % 3, reputation 1,000) followed by the national sides, and six competitions:
//   0 "Ardanian League"    nation 0
//   1 "Ardanian Second"    nation 0
//   2 "Continental Cup"    continent 0
//   3 "World Trophy"       neither
//   4 "Reserve"            (the RESERVE index)
//   5 "Friendly"           (the FRIENDLY index)
// An empty comp_table with a slot per competition is made; both are freed at the end.
#include <cstdint>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp.h"

struct CLUB;
struct CLUB_COMP;

namespace test {

constexpr int COMP_WORLD_CLUBS = 260;

class CompWorld {
 public:
  CompWorld();
  ~CompWorld();
  CompWorld(const CompWorld&) = delete;
  CompWorld& operator=(const CompWorld&) = delete;

  static CLUB* club(int c);
  static CLUB_COMP* comp(int c);
};

// A league table or cup draw whose participants, states and rounds a test sets: the clubs in table
// order (null for an empty place), each club's fate or entry state and reachable positions, and a
// calendar of its own that its main object hands out for its stage index.
class TestComp : public COMP {
 public:
  TestComp(CLUB_COMP* record, uint8_t comp_kind, int8_t index = COMP_MAIN_OBJECT);
  ~TestComp() override;

  // Adds an owned stage; its stage index is its place.
  TestComp* add_stage(uint8_t comp_kind, int16_t code);

  std::vector<CLUB*> clubs;
  std::vector<uint8_t> states;
  std::vector<int16_t> best, worst;
  std::vector<int16_t> rounds;
  int16_t next_round = 0;
  int16_t club_round = 0;
  bool finished = false;
  std::vector<SCHEDULE_DAY> days;  // a league calendar
  std::vector<CUP_ROUND> cup_rounds;  // a cup calendar

  bool is_finished(int, int) override { return finished; }
  void* build_calendar(int stage, int16_t* rows, int16_t* code, int8_t* is_league) override;
  int16_t participant_count() const override { return static_cast<int16_t>(clubs.size()); }
  CLUB* participant(int16_t i) const override { return clubs[i]; }
  uint8_t participant_state(int16_t i) const override { return i < (int)states.size() ? states[i] : 255; }
  bool participant_positions(int16_t i, int16_t* b, int16_t* w) const override;
  int16_t round_count() const override { return static_cast<int16_t>(rounds.size()); }
  int16_t round_code(int16_t r) const override { return r < (int)rounds.size() ? rounds[r] : 0; }
  int16_t next_round_to_arrange() const override { return next_round; }
  int16_t club_round_code(const CLUB*) const override { return club_round; }

 private:
  std::vector<TestComp*> owned_;
};

// A league day on day `day` of the season year, in the Afternoon, with no match slots.
SCHEDULE_DAY league_day(int16_t day, int16_t year_offset = 0);
// A cup round on the day, of the code, with one or two legs `gap` days apart.
CUP_ROUND cup_round(int16_t day, int16_t code, uint8_t legs = 1, uint8_t gap = 0);

}  // namespace test
