// PLAYER_SEARCH: one of a human manager's ten searches (his short list, a player search, a staff
// search, seven scout assignments) as its 688-byte record, with the short list's people. Until
// the searches' own filters and results exist a search keeps its owner, slot, kind, name, scout,
// watched club and short list, and sees nothing of its own accord (player_search_evaluator).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "code/database/record_utils.h"

struct CLUB;
struct FIXTURE;
struct MATCH_RECORD;
struct NATION;
struct SCOUT_OBSERVATION;
struct STAFF;
struct WATCHED_MATCH;
struct WATCHED_PLAYER;

constexpr uint8_t SEARCH_SHORT_LIST = 1;
constexpr uint8_t SEARCH_PLAYERS = 2;
constexpr uint8_t SEARCH_STAFF = 3;
constexpr uint8_t SEARCH_SCOUT = 4;
constexpr int32_t SEARCH_NO_CLUB = -1;
constexpr int32_t SEARCH_CHOOSING_CLUB = -2;
constexpr int SEARCH_NAME_SIZE = 100;

#pragma pack(push, 1)
struct PLAYER_SEARCH_RECORD {
  int32_t owner = -1;  // the human manager's staff id
  uint8_t slot = 0;    // 0-9
  uint8_t field_5[5] = {};
  uint8_t kind = 0;
  char name[SEARCH_NAME_SIZE] = {};
  uint8_t field_111[257] = {};
  uint32_t club_watch = 0;  // the 4-byte form of the club-watch record: 0 none
  STAFF_REF scout;          // the assigned scout (staff id at +384), -1 none
  uint8_t field_396[4] = {};
  int32_t watched_club = SEARCH_NO_CLUB;  // the club index watched, -1 none, -2 waiting for a pick
  uint8_t field_404[9] = {};
  uint8_t next_opposition = 0;  // the assignment follows the manager's next opponent
  uint8_t field_414[274] = {};
};
static_assert(sizeof(PLAYER_SEARCH_RECORD) == 688, "a search is stored as 688 bytes");
static_assert(offsetof(PLAYER_SEARCH_RECORD, kind) == 10 && offsetof(PLAYER_SEARCH_RECORD, club_watch) == 368 &&
                  offsetof(PLAYER_SEARCH_RECORD, scout) == 372 && offsetof(PLAYER_SEARCH_RECORD, watched_club) == 400 &&
                  offsetof(PLAYER_SEARCH_RECORD, next_opposition) == 413,
              "the search record's layout");
#pragma pack(pop)

class PLAYER_SEARCH {
 public:
  // An owner below the human managers' range is refused (false, nothing set).
  bool set_owner(int32_t staff_id);
  void set_slot(int slot);
  void set_kind(int kind);
  void set_name(const char* name);
  int32_t owner() const { return record.owner; }
  int kind() const { return record.kind; }
  const char* name() const { return record.name; }
  // The assigned scout while his reference still names him; null for none.
  STAFF* get_scout() const;
  void set_scout(const STAFF* scout);
  int32_t watched_club() const { return record.watched_club; }
  void set_watched_club(int32_t club_id);
  bool next_opposition() const { return record.next_opposition != 0; }
  // Aims the assignment again; (-1, -1, -1, 0, 1) at the manager's next opponent.
  void setup(int32_t club_id, int region, int32_t comp_id, int flag, int value);
  // Frees the results; with the flag it also ends the club watch.
  void clear_results(bool end_watch);

  bool shortlist_contains(const STAFF* person) const;
  void shortlist_add(const STAFF* person);
  void shortlist_remove(const STAFF* person);
  const std::vector<int32_t>& shortlist() const { return shortlist_; }

  // Whether the scout of this assignment covers the nation (see the scout manager's rules).
  bool covers_nation(const NATION* nation) const;
  // The search's own daily scouting and its look at a played match: nothing of their own yet
  // (watches_matches tells the scout manager so).
  static constexpr bool watches_matches = false;
  void daily_step() {}
  void watch_match(const FIXTURE*, const MATCH_RECORD*, std::vector<SCOUT_OBSERVATION>*) {}
  // Evaluates the person: the observation's kind -1 first, then the evaluator's verdict; one that
  // makes a report marks the club's request watched.
  void evaluate_person(STAFF* person, SCOUT_OBSERVATION* out, int offset, int report_kind, const FIXTURE* fixture,
                       const MATCH_RECORD* record, int flag);

  // The n-th (0-9) match of a scout report, oldest first; none at or beyond its count.
  static const WATCHED_MATCH* report_match(const WATCHED_PLAYER* report, int n);

  // The save form: the record, then the short list's count and staff ids. Reading checks every
  // field against the tables (false: nothing kept).
  void save(std::vector<uint8_t>& out) const;
  bool load(const uint8_t*& at, size_t& left);

  PLAYER_SEARCH_RECORD record;

 private:
  std::vector<int32_t> shortlist_;
};

// What a scout makes of a person: fills the observation and answers true when he reports. Until
// the searches evaluate people, nobody is seen (false).
extern bool (*player_search_evaluator)(const PLAYER_SEARCH& search, STAFF* person, SCOUT_OBSERVATION* out, int offset,
                                       int report_kind, const FIXTURE* fixture, const MATCH_RECORD* record, int flag);

// The clubs watched by a search, one id a watch (a club may appear more than once).
extern std::vector<int32_t> scout_watched_clubs;
