#pragma once
// A world for the competition groups' tests, built straight into the database's tables: the six
// continents and the 26 nations of the groups under their names and named indexes, plus Austria
// (Europe) and Chile (South America), which have no group. Club n belongs to nation n (with the
// national sides after the clubs); the competitions are:
//   0 English Premier (England)   1 Austrian League (Austria)  2 World Cup        3 'B' International
//   4 World Club Cup              5 Asian Club Cup (Asia)      6 English FA Cup   7 English League Cup
//   8 Friendly                    9 Reserve
// Stadium 0 lies in an English city, stadium 1 in a French one, stadium 2 in none.
// With every_named_comp each further competition key of the named indexes gets a record of its
// own after these (named by its key, no nation). No nation is selected; the date is 1 January
// 2001. Everything is freed at the end, the groups reset and the date put back.
#include <string>

#include "framework/date.h"

struct CLUB;
struct CLUB_COMP;
struct CONTINENT;
struct NATION;
struct STADIUM;

namespace test {

class KeyNationWorld {
 public:
  explicit KeyNationWorld(bool every_named_comp = false);
  ~KeyNationWorld();
  KeyNationWorld(const KeyNationWorld&) = delete;
  KeyNationWorld& operator=(const KeyNationWorld&) = delete;

  static NATION* nation(const std::string& name);
  static CONTINENT* continent(const std::string& name);
  static CLUB* club_of(const std::string& nation_name);
  static CLUB* national_side(const std::string& nation_name);
  static CLUB_COMP* comp(int c);
  static STADIUM* stadium(int s);
  // Selects the nations (competition flags 2, foreground).
  static void select(std::initializer_list<const char*> names, uint8_t flags = 2);
  static void set_date(int day_of_month, int month, int year);

 private:
  DATE saved_date_;
};

// The 26 nations of the groups in table order (entries 8-33).
extern const char* const group_nations[26];

}  // namespace test
