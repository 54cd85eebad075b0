#pragma once
// A small world built straight into the database's tables for tests of the record operations:
// nations on continents, clubs followed by the two national sides of each nation, people (the last
// 16 are the human managers) and name tables. The tables are freed at the end.
#include <cstdint>
#include <string>

struct CLUB;
struct COLOUR;
struct NATION;
struct STAFF;

namespace test {

class SmallWorld {
 public:
  struct Sizes {
    int continents = 2;
    int nations = 4;
    int clubs = 8;  // ordinary clubs; the 2 x nations national sides follow them
    int staff = 60;  // the last 16 are the human managers
    int names = 40;  // records of each name table
    int colours = 4;
    int comps = 0;  // club competition records
    int cities = 0;
    int stadiums = 0;
    int staff_history = 0;  // past-season records of the people
  };
  SmallWorld() : SmallWorld(Sizes{}) {}
  explicit SmallWorld(const Sizes& sizes);
  ~SmallWorld();
  SmallWorld(const SmallWorld&) = delete;
  SmallWorld& operator=(const SmallWorld&) = delete;

  NATION& nation(int n);
  CLUB& club(int n);  // any club record, national sides included
  CLUB& national_side(int nation);
  CLUB& second_side(int nation);
  STAFF& person(int n);
  STAFF& human_manager(int h);
  // Human manager h runs the club: its manager, of its nation, active.
  STAFF& human_manager_at(int h, int club);
  COLOUR& colour(int n);

  // Gives the person a playing record (current ability, current reputation) or a non-playing one.
  STAFF& make_player(STAFF& person, int ability = 100, int reputation = 100);
  STAFF& make_non_player(STAFF& person);
  // Sets the person's first, second and common names ("" leaves a part without a name entry).
  void set_names(STAFF& person, const std::string& first, const std::string& second,
                 const std::string& common);

 private:
  int next_name_ = 0;
};

}  // namespace test
