#pragma once
// The matches that belong to no table: reserve matches between clubs' reserve sides, 'B'
// internationals and Under-21 internationals. RESERVE_COMP is the competition of the reserve
// matches ("Reserve"); it owns the two plain objects of the 'B' and the Under-21 internationals.
// Reserve fixtures mirror the first-team fixtures of the clubs two days apart; the 'B' or Under-21
// international is arranged the day before a senior international. None of the three keeps any
// state or working file.
#include <cstdint>

#include "code/comp/comp.h"

class COMP_TEXT;
struct DATE;
struct NEWS_ITEM;
struct FIXTURE;

// Reserve-result news: 0-10 the result for the side's club (packed RESULT_REF), 11 whether the
// side is its club's reserve side, 12 whether the opponent is a reserve side, 13 the venue (-1).
constexpr int32_t NEWS_RESERVE_RESULT = 37;

class RESERVE_COMP : public COMP {
 public:
  explicit RESERVE_COMP(CLUB_COMP* record);
  ~RESERVE_COMP() override;
  // Posts the reserve-result news to the human managers of the sides; 1.
  int process_fixture(FIXTURE* fixture, MATCH_RECORD* match) override;
  bool is_finished(int, int) override { return false; }
  bool process_day(const DATE&, int) override { return false; }
  int load_from_disk(int) override { return 1; }
  void save_to_disk(int) override {}
  bool has_team(CLUB*) override { return false; }
  int expected_position(CLUB*) override { return 0; }

  COMP* b_international = nullptr;  // owned
  COMP* under_21 = nullptr;         // owned
};

// The plain object of a competition without a table whose fixtures are never moved: it keeps no
// state and no working file, never finishes, has no clubs of its own and takes every result as it
// comes ('B' and Under-21 internationals, the pool divisions of the national classes).
class TABLELESS_COMP : public COMP {
 public:
  explicit TABLELESS_COMP(CLUB_COMP* record) { comp_record = record; }
  bool is_finished(int, int) override { return false; }
  bool process_day(const DATE&, int) override { return false; }
  int load_from_disk(int) override { return 1; }
  void save_to_disk(int) override {}
  int allow_fixture_move(FIXTURE*) override { return 0; }
  bool has_team(CLUB*) override { return false; }
  int expected_position(CLUB*) override { return 0; }
};

// The game's reserve competition, null while no game exists.
extern RESERVE_COMP* reserve_comp;

// Where the French and Spanish first divisions give their pool divisions (null: none yet). The
// national classes fill these in; which 0 or 1 asks for the French CFA or lower division.
struct RESERVE_POOL_SOURCES {
  COMP* (*french_pool)(COMP* first_division, int which) = nullptr;
  COMP* (*spanish_pool)(COMP* first_division) = nullptr;
};
extern RESERVE_POOL_SOURCES reserve_pool_sources;

// Builds the reserve competition with the "Reserve" record and registers it with its two owned
// objects and the pool divisions in comp_table (after the table is made). False when memory runs
// out; true without a "Reserve" record (the game then has no reserve matches).
bool reserve_comp_create(const char* archive);
// Takes the objects out of comp_table and frees them.
void reserve_comp_free();
// Builds the 'B' and Under-21 objects and enters the table-less competitions into comp_table.
void register_reserve_comps();

// The reserve fixtures mirroring the first-team fixtures of the date (the calendar's daily step).
void reserve_schedule_fixtures(const DATE& date);
// Whether both clubs can field a reserve side; with `creating` also whether the fixture may have
// a reserve match at all.
bool reserve_fixture_viable(const FIXTURE& fixture, bool creating);
// Removes the reserve and pool-division fixtures of the date and time slot whose clubs cannot
// field a side (the match day, before it gathers the slot's fixtures).
void reserve_drop_unfit_fixtures(const DATE& date, int slot);
// A copy of a competition's fixture made table-less: not televised, of the type, without stage,
// round or their codes.
void reserve_fixture_detach(FIXTURE* fixture, uint8_t type);
// The 'B' or Under-21 international the day before a new senior international.
void arrange_accompanying_international(const FIXTURE& senior);

// The text of a reserve-result item: the headline (full 0) or the full text with its links.
int reserve_news_result(const NEWS_ITEM& item, int full, COMP_TEXT& out);
void reserve_news_register_text();

// Puts the reserve competition's entries into the fixture calendar's services and its news text
// builder into the news texts (once, at start-up).
void reserve_comp_register_services();
