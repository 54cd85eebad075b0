#pragma once
// The referees of the football world. The referees themselves are the OFFICIAL records of the
// database; the manager decides which of them exist in a new game (a handful a nation, more for
// the nations whose leagues run), gives every nation and each of its league divisions a range of
// them, appoints one to every fixture as the match day gathers it, keeps each referee's season
// figures (matches, cards, marks) that the match engine reports, replaces old referees when a
// division starts a new season, and saves all this as the entry "off.dat".
#include <cstddef>
#include <cstdint>
#include <memory>

struct CLUB_COMP;
struct FIXTURE;
struct OFFICIAL;
struct REFEREE_MARKS;

#pragma pack(push, 1)
// One referee's season (17 bytes, stored raw).
struct OFFICIAL_SEASON {
  int32_t id;          // = his index in the officials table
  float average;       // marks sum / games; 0 before the first game
  int16_t yellow;      // yellow cards shown this season
  int16_t marks_sum;   // sum of his match marks this season
  int16_t games;       // games this season
  uint8_t grade;       // 1 Harsh, 2 Strict, 3 Fair, 4 Lenient (from strictness, set once)
  uint8_t red;         // red cards shown this season
  uint8_t last_marks;  // marks of his last match, 255 when none
};
static_assert(sizeof(OFFICIAL_SEASON) == 17, "OFFICIAL_SEASON is stored as 17 bytes");

// The range of referees of one league division (16 bytes).
struct OFFICIALS_COMP_RANGE {
  int32_t first;    // first index in the officials table (OFFICIALS_UNSET while unset)
  int32_t count;
  int32_t need;     // team count / 2 + 10
  int32_t comp_id;  // -1 unused
};
static_assert(sizeof(OFFICIALS_COMP_RANGE) == 16, "OFFICIALS_COMP_RANGE is stored as 16 bytes");

constexpr int OFFICIALS_MAX_DIVISIONS = 15;

// A nation's referees and its divisions' ranges (258 bytes, stored raw).
struct OFFICIALS_NATION {
  int32_t nation_id;  // = the entry's index
  int32_t count;      // referees in the nation's range
  int32_t first;      // first index of the range (OFFICIALS_UNSET while unknown)
  int32_t need;       // the largest need of its divisions, then that times their number
  int16_t division_count;
  OFFICIALS_COMP_RANGE divisions[OFFICIALS_MAX_DIVISIONS];
};
static_assert(sizeof(OFFICIALS_NATION) == 258, "OFFICIALS_NATION is stored as 258 bytes");
#pragma pack(pop)

constexpr int32_t OFFICIALS_UNSET = 1000000;
// Referees kept of a nation, and of a nation whose leagues run in the game.
constexpr int OFFICIALS_KEPT = 6;
constexpr int OFFICIALS_KEPT_SELECTED = 61;
// The statistics screen lists at most this many referees of a division.
constexpr int OFFICIALS_LISTED = 100;

class OFFICIALS_MANAGER {
 public:
  // Without an archive: builds the ranges and fresh season records. With one: reads "off.dat",
  // and when that fails builds as for a new game. ready() tells whether it stands.
  explicit OFFICIALS_MANAGER(const char* archive);
  ~OFFICIALS_MANAGER();
  OFFICIALS_MANAGER(const OFFICIALS_MANAGER&) = delete;
  OFFICIALS_MANAGER& operator=(const OFFICIALS_MANAGER&) = delete;

  // False when memory ran out while building or loading.
  bool ready() const { return ready_; }

  // True when "off.dat" was read whole and checked against the database; otherwise nothing is
  // left loaded (the constructor then builds afresh).
  bool load_from_disk(const char* archive);
  // True when "off.dat" was written whole; an error box otherwise.
  bool save_to_disk(const char* archive) const;
  // Trims and completes the officials table and builds the nation entries; false when memory ran
  // out.
  bool build_ranges();

  // Gives the fixture a referee of its competition's range and marks him for the day; false for
  // a simulated fixture (nothing written). -1 when no referee exists at all.
  bool appoint_referee(FIXTURE* fixture, int16_t* referee);
  // One match more in the referee's season.
  void add_match_rating(const REFEREE_MARKS& marks);
  // The division's referees start a new season: the aged ones replaced, the figures cleared.
  // False when the competition has no referees' range.
  bool new_season(const CLUB_COMP* comp);
  void clear_day_marks();
  // Clears his season figures (games, cards, sum, average).
  void reset_official(const OFFICIAL* official);
  // The association dismisses him: a new referee of his nation takes his place (new names,
  // strictness and birth date) with cleared figures.
  void dismiss_official(OFFICIAL& official);

  // The season records of the competition's range, at most `room` of them; their number.
  int16_t get_comp_records(const CLUB_COMP* comp, OFFICIAL_SEASON* out, int room) const;
  // The number of referees of the competition's range, at most OFFICIALS_LISTED (0 for none).
  int get_comp_official_count(const CLUB_COMP* comp) const;
  // The marks of his last match: 7 before his first, 6 for none.
  int get_last_rating(const OFFICIAL* official) const;
  // His season average: 6.0 for none.
  float get_average_rating(const OFFICIAL* official) const;

  int32_t official_count() const { return count_; }
  int32_t nation_count() const { return nation_count_; }
  const OFFICIAL_SEASON* season(int32_t index) const;
  const OFFICIALS_NATION* nation(int32_t id) const;
  uint8_t day_mark(int32_t index) const;

  // The first index and count of a competition's range; false when it has none (no running
  // competition, an international one, not a club division, or a record without a nation).
  bool comp_range(const CLUB_COMP* comp, int32_t* first, int32_t* count) const;

 private:
  bool fresh_records();
  bool allocate(int32_t officials, int32_t nations);
  void release();
  // The range the appointment draws from (before the fall-backs).
  void appointment_range(const FIXTURE& fixture, int32_t* first, int32_t* count) const;
  bool nation_range(int32_t nation, int32_t* first, int32_t* count) const;
  void replace_official(OFFICIAL& official);
  bool read_entry(const uint8_t* bytes, size_t size);

  std::unique_ptr<OFFICIAL_SEASON[]> seasons_;
  std::unique_ptr<OFFICIALS_NATION[]> nations_;
  std::unique_ptr<uint8_t[]> day_marks_;
  int32_t count_ = 0;
  int32_t nation_count_ = 0;
  bool ready_ = false;
};

// The game's one instance; null without a game.
extern OFFICIALS_MANAGER* officials_manager_data;

// The game module: builds (or loads) the manager and lets the match engine, the leagues and the
// daily loop reach it; false when it could not be built. Save: 1 on success. Free: safe to repeat.
bool officials_manager_create(const char* archive);
int officials_manager_save(const char* archive);
void officials_manager_free();

// The one call by which the match day gives a fixture its referee (the fixture's referee field):
// -1 while no officials manager exists. False for a simulated fixture.
bool officials_appoint_referee(FIXTURE* fixture);

// The daily loop's step at the end of each day: every referee free again.
void officials_clear_day_marks_step();

// The harshness grade of a strictness 1..20: 1 Harsh, 2 Strict, 3 Fair, 4 Lenient.
uint8_t officials_grade(int strictness);
