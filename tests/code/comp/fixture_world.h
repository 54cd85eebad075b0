#pragma once
// A world for the fixture calendar's tests, built straight into the database's tables, with the
// competition groups set up and numbered. Nations (their groups active unless said otherwise):
//   0 England  1 Wales  2 Holland  3 Japan  4 Northern Ireland  5 Greece  6 Norway  7 France
//   8 Scotland (not selected)
// on the continents Europe (Japan: Asia). Each nation has four clubs or as many as asked (club k
// of nation n is club n x that count + k, reputation 1,000, with a ground of its own in a city of
// its nation), then the national sides. Club 0 (England's first) is run by human manager 0, the first of the 16 human managers
// (the last 16 staff records). A world made with players gives every club that many fit
// first-team players of 25 with playing records, before the human managers. Competitions: 0-8 each nation's league (reputation 10), then the ones below. Every
// competition has an object in comp_table (a WorldComp) whose answers the tests may change.
// The working folder is a fresh one; the date is Monday 1 January 2001. Everything is freed and
// put back at the end.
#include <memory>
#include <vector>

#include "code/comp/comp.h"
#include "code/comp/fixture.h"
#include "framework/date.h"
#include "tests/support/test_env.h"

struct CLUB;
struct CLUB_COMP;
struct STAFF;

namespace test {

constexpr int ENGLAND = 0, WALES = 1, HOLLAND = 2, JAPAN = 3, NORTHERN_IRELAND = 4, GREECE = 5, NORWAY = 6,
              FRANCE = 7, SCOTLAND = 8, NATIONS = 9;
constexpr int FRIENDLY_COMP = NATIONS;
constexpr int RESERVE_COMP = NATIONS + 1;
constexpr int EUROPEAN_CUP = NATIONS + 2;  // the continent of Europe's club cup (category 3)
constexpr int ENGLISH_CUP = NATIONS + 3;   // England's cup (a cup)
constexpr int WORLD_CUP = NATIONS + 4;     // the national sides' world cup (a major tournament)
constexpr int B_INTERNATIONAL = NATIONS + 5;
constexpr int QUALIFIER = NATIONS + 6;  // a national sides' qualifying competition
constexpr int UNDER_21 = NATIONS + 7;
constexpr int COMPS = NATIONS + 8;
constexpr int CLUBS_PER_NATION = 4;

// A competition object whose answers to the calendar are set by the tests.
class WorldComp : public COMP {
 public:
  WorldComp(CLUB_COMP* record, uint8_t comp_kind);
  int allow_fixture_move(FIXTURE*) override { return allow_move; }
  bool is_first_match(FIXTURE*, FIXTURE*) override { return first_match; }
  int16_t participant_count() const override { return static_cast<int16_t>(clubs.size()); }
  CLUB* participant(int16_t index) const override { return clubs[static_cast<size_t>(index)]; }
  int allow_move = 1;
  bool first_match = true;
  std::vector<CLUB*> clubs;  // the participants (none unless a test puts them in)
};

class FixtureWorld {
 public:
  // With `spare_comps` the competition table ends with that many spare records (the friendly
  // tournaments' at 127).
  explicit FixtureWorld(int players_per_club = 0, int clubs_in_each_nation = CLUBS_PER_NATION, int spare_comps = 0);
  ~FixtureWorld();
  FixtureWorld(const FixtureWorld&) = delete;
  FixtureWorld& operator=(const FixtureWorld&) = delete;

  static CLUB* club(int nation, int k = 0);
  // Player i of the club's squad (a world made with players).
  static STAFF* player(const CLUB* club, int i);
  static CLUB* national_side(int nation);
  static CLUB_COMP* comp(int id);
  WorldComp* object(int id) { return comps_[id].get(); }
  static void set_date(int day_of_month, int month, int year);
  const TempFolder& folder() const { return folder_; }

 private:
  TempFolder folder_;
  ScopedEnv temp_;
  DATE saved_date_;
  std::vector<std::unique_ptr<WorldComp>> comps_;
};

// A first-team fixture of the competition between the clubs on the date, at the home club's
// ground, in the time slot of its weekday, unplayed; a league fixture may be moved up to the
// season's end (31 May 2002).
FIXTURE make_fixture(int comp_id, CLUB* home, CLUB* away, int day_of_month, int month, int year, uint8_t type);

}  // namespace test
