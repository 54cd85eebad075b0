// The award sets as the award and profile screens read them: up to 29 sets (a nation's awards,
// the continental, international and world sets), each an array of awards of three kinds (a team
// of a period, an award of the year with three placings and an optional shortlist put to the
// human managers' vote, a player of each month), their past winners, and the pending vote that
// the nominations screen stores and the profile confirms. The awards subsystem builds the sets
// and hands them over through award_manager_install; until it does the game has none (no award):
// award_manager() answers null and every entry of awards_fill_game_hooks finds nothing.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/date.h"

struct CLUB;
struct CLUB_COMP;
struct FORMATION;
struct GAME_HOOKS;
struct NATION;
struct STAFF;
struct STAFF_COMP;

constexpr int AWARD_SETS = 29;
constexpr int AWARD_HUMAN_MANAGERS = 16;
constexpr uint8_t AWARD_KIND_TEAM = 0;
constexpr uint8_t AWARD_KIND_YEAR = 1;
constexpr uint8_t AWARD_KIND_MONTH = 2;
constexpr int AWARD_TEAM_ENTRIES = 20;
constexpr int AWARD_TEAM_ELEVEN = 11;

#pragma pack(push, 1)
// One placing of a year award's record: the winner by his name indexes (kept when he has left
// the database), his staff id, the placing's value (votes or points) and his club.
struct AWARD_PLACING {
  int32_t first_name = -1;  // below 0: no winner for the place
  int32_t second_name = -1;
  int32_t common_name = -1;
  int32_t staff_id = -1;
  int32_t value = 0;
  int32_t club_id = -1;
};
static_assert(sizeof(AWARD_PLACING) == 24, "AWARD_PLACING is stored as 24 bytes");

struct YEAR_AWARD_RECORD {
  uint16_t year = 0;
  AWARD_PLACING placings[3];
};
static_assert(sizeof(YEAR_AWARD_RECORD) == 74, "YEAR_AWARD_RECORD is stored as 74 bytes");

struct TEAM_AWARD_ENTRY {
  int32_t staff_id = -1;
  int32_t first_name = -1;
  int32_t second_name = -1;
  int32_t common_name = -1;
  int32_t club_id = -1;
  uint8_t shirt = 0;  // 0: the entry's place in the team, from 1
  uint8_t unused[4] = {};
};
static_assert(sizeof(TEAM_AWARD_ENTRY) == 25, "TEAM_AWARD_ENTRY is stored as 25 bytes");

// A team of a period: entries 1-11 the team in formation order, the rest its substitutes; a first
// date with day -1 marks a whole year or season.
struct TEAM_AWARD_RECORD {
  TEAM_AWARD_ENTRY entries[AWARD_TEAM_ENTRIES];
  DATE first;
  DATE last;
  uint8_t filled = 0;
};
static_assert(sizeof(TEAM_AWARD_RECORD) == 517, "TEAM_AWARD_RECORD is stored as 517 bytes");
#pragma pack(pop)

struct AWARD_MONTH {
  int32_t staff_id = -1;
  int32_t club_id = -1;
  uint8_t month = 0;  // 0-11
};

struct AWARD_CANDIDATE {
  int32_t staff_id = -1;
  int32_t club_id = -1;
};

// The candidates of a vote and each human manager's vote. A manager may vote when his club plays
// in the award's competition or belongs to the award's nation.
struct AWARD_SHORTLIST {
  AWARD_SHORTLIST();
  std::vector<AWARD_CANDIDATE> candidates;
  CLUB_COMP* comp = nullptr;
  NATION* nation = nullptr;
  int32_t votes[AWARD_HUMAN_MANAGERS];  // the candidate index, -1 none

  // The candidate index the manager voted for; -1 when he may vote and has not; -2 when he may
  // not vote or the list is empty.
  int get_vote(const STAFF* manager) const;
  // Records the manager's vote for the person; false when he may not vote, has voted or the person
  // is not a candidate.
  bool add_vote(const STAFF* manager, const STAFF* person);
};

struct AWARD {
  uint8_t kind = AWARD_KIND_YEAR;
  STAFF_COMP* record = nullptr;
  CLUB_COMP* comp = nullptr;
  int set_index = 0;
  int entry_index = 0;
  uint8_t season = 0;  // non-zero: the periods are seasons over two years
  uint8_t values = 0;  // non-zero: a year award's values are shown
  std::vector<YEAR_AWARD_RECORD> year_history;  // oldest first
  std::vector<TEAM_AWARD_RECORD> team_history;  // oldest first
  TEAM_AWARD_RECORD current_team;
  std::unique_ptr<AWARD_SHORTLIST> shortlist;
  AWARD_MONTH months[12];
  int month_count = 0;
  int8_t substitutes = 0;
  uint8_t shape = 0;
};

struct NATION_AWARDS {
  virtual ~NATION_AWARDS() = default;
  std::vector<AWARD> entries;
  uint8_t scope = 0;  // 1: a nation's set
  NATION* nation = nullptr;
  // Brings the entry's current record up to date before it is shown; the base does nothing.
  virtual void prepare_award(AWARD& award) { (void)award; }
};

// A pending vote: the candidate (null: none), the set and the entry.
struct AWARD_PENDING_VOTE {
  STAFF* candidate = nullptr;
  int set_index = -1;
  int entry_index = -1;
};

struct AWARD_MANAGER {
  NATION_AWARDS* sets[AWARD_SETS] = {};  // not owned
  AWARD_PENDING_VOTE pending[AWARD_HUMAN_MANAGERS];

  // Adds the set at the index and numbers its entries (their set and entry indexes); false for an
  // index out of range.
  bool set_awards(int index, NATION_AWARDS* set);
  AWARD* entry(int set_index, int entry_index);
  // The entry whose award record is the given one, in set and entry order; null for none.
  AWARD* find_award(const STAFF_COMP* record);
  // The award attached to the competition, or null.
  AWARD* find_comp_award(const CLUB_COMP* comp);
  void set_pending_vote(const STAFF* manager, STAFF* candidate, int set_index, int entry_index);
  // The manager's pending vote's award when its candidate is the person, else null.
  AWARD* vote_invitation(const STAFF* manager, const STAFF* person);
};

// A year award's past records, newest last.
std::vector<YEAR_AWARD_RECORD> year_award_history(const AWARD& award);
// A team award's past records followed by the current team when it is complete (at least 11 plus
// the substitutes filled).
std::vector<TEAM_AWARD_RECORD> team_award_history(const AWARD& award);
// Sets the eleven slots' positions for the award's shape: the default formation's shape until the
// shapes of the awards exist.
void team_award_set_formation(const AWARD& award, FORMATION& formation);

// The game's award sets; null while there are none.
AWARD_MANAGER* award_manager();
void award_manager_install(AWARD_MANAGER* manager);
// The human manager's index (0-15), or -1.
int award_manager_index(const STAFF* manager);

// The awards' game_hooks entries: the first award record of a set, of a nation's set or of a
// competition, the vote invitation, the vote and its recording.
void awards_fill_game_hooks(GAME_HOOKS& hooks);
