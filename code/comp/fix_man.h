#pragma once
// FIX_MAN: the fixture calendar. Every match of the simulated world is one FIXTURE, stored as a copy
// in the list of its day (0-365), time slot (0-2) and fixture category (code/comp/comp_categories.h).
// The game's calendar (the primary one, reached through `fixture_calendar`) holds the current
// year; it owns at most one secondary calendar that holds one other year at a time and moves
// between years on demand; every other year lives in its working file "fixtures_<year>.tmp".
//
// The calendar places each new fixture (add_fixture): it picks the home club's preferred day,
// tests the clash rules against the fixtures around its date, lets the weaker fixture give way and
// re-dates what moved, queuing a fixture-moved news item for the clubs. It answers every "who plays
// when" (the queries below), and its daily step posts that news and tidies the reserve matches.
//
// Ownership: each list owns its copies; a stored fixture is changed in place only through
// find_fixture (or a pointer from find_next_fixture or a day list); everything else works on
// copies. Lists given out stay the calendar's.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/byte_list.h"
#include "framework/date.h"

struct CLUB;
struct FIXTURE;
struct STADIUM;
struct FIX_CATEGORIES;

constexpr int FIX_MAN_DAYS = 366;
constexpr int FIX_MAN_SLOTS = 3;
// Clashes handled in one chain of add_fixture before fixtures are placed without displacing.
constexpr int FIX_MAN_MOVE_LIMIT = 10;
// Query filters: any competition, round, club or side; any stage.
constexpr int FIX_ANY = -1;
constexpr int FIX_ANY_STAGE = -2;
// club_fixtures limits: the first match, the first day with a match, the whole range.
constexpr int FIX_LIMIT_FIRST = -1;
constexpr int FIX_LIMIT_FIRST_DAY = -2;
constexpr int FIX_LIMIT_NONE = 0;
// club_fixtures played filter.
constexpr int FIX_UNPLAYED = 0;
constexpr int FIX_PLAYED = 1;
constexpr int FIX_PLAYED_OR_NOT = 2;

// Clash levels (find_clashes): 0 none, 1 minor, 2-10 the highest clashing fixture type, and:
constexpr int CLASH_NONE = 0;
constexpr int CLASH_MINOR = 1;
constexpr int CLASH_CLOSED_DATE = 19;
constexpr int CLASH_DOUBLE_BOOKED = 20;
constexpr int CLASH_SQUADS = 21;
constexpr int CLASH_FIXED = 22;

// A place in the calendar that a scan starts from and leaves where it stopped.
struct FIX_POSITION {
  int16_t year = 0;
  int16_t day = 0;
  int8_t slot = 0;
};

class FIX_MAN {
 public:
  // Builds the empty lists of the year and reads its file; a primary calendar first reads
  // club_dates.tmp and check_fixture_legs.tmp. A failed allocation shows the error box (built()
  // is then false); a damaged year file shows it too and leaves the year empty (load_failed()).
  FIX_MAN(int year, FIX_MAN* other, bool primary);
  // Writes the year's file and frees the lists; a primary calendar also destroys its secondary
  // and frees the club dates.
  ~FIX_MAN();
  FIX_MAN(const FIX_MAN&) = delete;
  FIX_MAN& operator=(const FIX_MAN&) = delete;

  bool built() const { return lists_ != nullptr; }
  bool load_failed() const { return load_failed_; }
  int year() const { return year_; }
  bool leap() const { return leap_; }
  bool primary() const { return primary_; }
  FIX_MAN* other() const { return other_; }
  const char* file_name() const { return file_name_; }
  int category_count() const { return category_count_; }

  // ---- The store ----
  // Writes the current year's file and takes the year; 1 when the calendar now holds it, 0 on
  // failure (a failed write keeps the old year; a damaged file leaves the new year empty).
  int switch_year(int year);
  // The calendar of the year: this one, the primary, or the secondary switched to it (or made
  // for it). Null after the error box when that fails.
  FIX_MAN* calendar_of(int year);
  // Places and stores the fixture (see fix_man_add.cpp); callers outside the calendar pass reset
  // 1. The fixture is changed as placed (date, time slot, referee -1). 1 when it is in the
  // calendar, 0 when it was dropped.
  int add_fixture(FIXTURE& fixture, int reset);
  // Appends a copy to the list of its year, day, time slot and category without any check; 1, or
  // 0 after the error box (no clubs or competition, day, slot or category outside the lists).
  int store_fixture(const FIXTURE& fixture);
  // Removes the first stored copy with the same 79 bytes; 1 when one was removed. A copy whose
  // stored fixture has since changed (a result written in) no longer matches.
  int remove_fixture(const FIXTURE& fixture);
  // The stored copy with the same 79 bytes (the caller may change it in place), or null.
  FIXTURE* find_fixture(const FIXTURE& fixture);
  // The list itself of a year, day, time slot and category (null after the error box outside the
  // lists); day_list always asks the game's calendar.
  BYTE_LIST* fixture_list(int year, int day, int slot, int category);
  BYTE_LIST* day_list(const DATE& date, int slot, int category);

  // ---- News and the daily step ----
  // Queues the fixture-moved news (type 1) on the game's calendar, with the fixture that caused
  // the move or (none) the date it left; a second move of the same match only updates the date.
  void queue_move_news(const FIXTURE& moved, const FIXTURE* cause, const DATE* vacated);
  int queued_news_count() const { return news_queue_.count; }
  // The daily step of the current date: reserve fixtures on Wednesdays and Thursdays, the queued
  // news to the first-team sides, computer-only reserve matches of yesterday dropped at weekends,
  // the moved cup legs handed to their cups.
  void process_day();

  // ---- Working files ----
  // Writes fixtures_<year>.tmp (removes it for an empty year); with the flag on the primary also
  // the secondary's year, club_dates.tmp and check_fixture_legs.tmp. 1, or 0 after the error box.
  int save_year(int flag);
  // Reads the year's file into the lists (nothing before 1980 or without a file). 1, or 0 after
  // the error box for a damaged file, which leaves the lists empty.
  int load_year();

  // ---- Dating (fix_man_add.cpp, fix_man_clash.cpp, fix_man_redate.cpp) ----
  // Gives the fixture a new date and time slot within the window of its type; the clash level
  // accepted, 0 for a free date.
  int redate_fixture(FIXTURE& fixture);
  // Copies of the fixtures that clash with the fixture into `clashes` (the wide window tests two
  // days either side); the clash level.
  int find_clashes(const FIXTURE& fixture, int wide, BYTE_LIST* clashes);
  // Settles a clash of level 20 with the first listed fixture; 1 when the new fixture (or its
  // moved copy) is in the calendar, 0 when it was dropped.
  int resolve_double_booking(FIXTURE& fixture, BYTE_LIST* clashes);
  void register_travel(const FIXTURE& fixture);
  void space_continental_fixtures(const FIXTURE& fixture);

  // ---- Queries (fix_man_queries.cpp) ----
  // Copies of the fixtures of one day and slot of the competition (-1 any), round index (-1 any)
  // and stage index (-2 any); their number.
  int list_fixtures(int year, int day, int slot, int comp_id, int round_index, int stage_index, BYTE_LIST* out);
  // Counts (and copies when a list is given) the fixtures from the first to the last date, both
  // included, of the club (-1 any), competition (-1 any), stage (-2 any) and, with a club, side
  // (-1 any, 1 first team, 0 reserve side). With neither club nor competition: 0.
  int collect_fixtures(const DATE& first, const DATE& last, int32_t club_id, BYTE_LIST* out, int comp_id,
                       int stage_index, int side);
  // Whether each club has a fixture from the first to the last date, both included: near[k] is
  // true exactly when collect_fixtures of club_ids[k] (any competition, stage and side) counts one
  // (when the clubs search at most 64 categories in all). The lists of the categories several
  // clubs search are walked once for them all, however many clubs are asked.
  void clubs_with_fixtures(const DATE& first, const DATE& last, const int32_t* club_ids, int count, bool* near);
  // A side of a fixture: the club's id and which side of it plays (1 first team, 0 reserve side).
  struct SIDE_PLAYING {
    int32_t club_id;
    int side;
    bool operator==(const SIDE_PLAYING&) const = default;
  };
  // Whether collect_fixtures searches for the club as for a national side (the national sides'
  // categories alone).
  bool searched_as_national(int32_t club_id) const;
  // The sides 0 and 1 of the national sides, each as often as it plays, in the fixtures from the
  // first to the last date: for a club searched as a national side, collect_fixtures of the club
  // and a side 0 or 1 (any competition and stage) counts a fixture exactly when the pair is
  // listed. One walk of the lists answers a batch of national sides asked about together. The
  // answer is kept (the list stays the calendar's until its next call) and walked afresh for other
  // dates, or once any calendar's national lists were handed out or changed since: every way to
  // a list passes through list_at, which counts the national lists' (national_lists_touched) but
  // for the walks of collect_fixtures and this one, which only read.
  const std::vector<SIDE_PLAYING>& national_sides_playing(const DATE& first, const DATE& last);
  static uint64_t national_lists_touched() { return national_touches_; }
  // As national_lists_touched, for the lists of every category: an answer of clubs_with_fixtures
  // holds while the count stays what it was when the answer was given.
  static uint64_t lists_touched() { return touches_; }
  // Scans from the position forward (direction 1) or backward (0) and copies the matching
  // fixtures; limit -1 the first match (this year and the next), -2 the matches of the first day
  // with one, n the first n, 0 all (up to four years on). The position ends at the last match
  // found or the end of the range.
  int club_fixtures(FIX_POSITION* position, int direction, int comp_id, int first_round, int last_round,
                    int32_t club_a, int32_t club_b, int limit, BYTE_LIST* out, int played, int stage_index, int side,
                    int keep_postponed);
  // The first stored fixture from the position (within five years) of the competition, round
  // (-1 any) and clubs (-1 any); the position then names its day and slot. Null when none.
  FIXTURE* find_next_fixture(FIX_POSITION* position, int direction, int comp_id, int round_index, int32_t club_x,
                             int32_t club_y);
  // Whether the competition plays on the date (false for a negative id; error box for no date).
  bool comp_plays_on(const DATE* date, int comp_id);
  // Whether a fixture is played at the stadium on the day in the slot (-1 any slot).
  bool stadium_in_use(const STADIUM* stadium, int day, int year, int slot);
  // Re-dates every unplayed first-team fixture of the club from the day before the date to the
  // day after.
  void move_club_fixtures(CLUB* club, const DATE& date);

 private:
  bool allocate_lists();
  void clear_lists();
  BYTE_LIST* list_at(int day, int slot, int category);
  // The game's (primary) calendar.
  FIX_MAN* game_calendar();
  FIX_MAN* secondary_for(int year);
  void set_year(int year);
  bool parse_year_file(const uint8_t* bytes, size_t size);

  // Dating steps.
  void apply_preferred_weekday(FIXTURE& fixture);
  int handle_clash(FIXTURE& fixture, BYTE_LIST* clashes, int level);
  void displace(const FIXTURE& fixture, BYTE_LIST* clashes, bool* stopped);
  bool place_past_limit(FIXTURE& fixture);
  bool team_or_ground_busy(const FIXTURE& fixture);
  void after_store(const FIXTURE& fixture);
  int move_giving_way(FIXTURE moving, const FIXTURE& cause, const DATE& target);
  void clashes_on_day(const FIXTURE& fixture, int* level, BYTE_LIST* out, const FIX_CATEGORIES& categories,
                      int offset);
  void try_space(const FIXTURE& fixture, const FIXTURE& cause, int offset);

  // Queries.
  void club_categories(int32_t club_id, bool scan_form, FIX_CATEGORIES* categories);
  void national_categories(FIX_CATEGORIES* categories) const;
  void comp_categories(int comp_id, FIX_CATEGORIES* categories);

  // The national sides' categories (0 and 1).
  static constexpr int NATIONAL_CATEGORIES = 2;
  // Counts the national lists handed out by list_at (or emptied) in any calendar, but while the
  // calendar handing them out only reads (`reading_`).
  static inline uint64_t national_touches_ = 0;
  // The same for the lists of every category.
  static inline uint64_t touches_ = 0;
  bool reading_ = false;
  // While one lives, the calendar's walk only reads the lists list_at hands out: none is counted.
  struct READING {
    explicit READING(FIX_MAN& c) : calendar(c), was(c.reading_) { c.reading_ = true; }
    ~READING() { calendar.reading_ = was; }
    READING(const READING&) = delete;
    READING& operator=(const READING&) = delete;
    FIX_MAN& calendar;
    bool was;
  };
  struct KEPT_PLAYING {
    bool kept = false;
    DATE first, last;
    uint64_t touches = 0;
    std::vector<SIDE_PLAYING> playing;
  } kept_playing_;

  // For each club id, the first place clubs_with_fixtures is asked about it at (-1 none): all -1
  // between its calls.
  std::vector<int32_t> asked_at_;
  // For each club asked about in one call, the places of its categories in the call's searched
  // list, as bits (the list holds at most 64).
  std::vector<uint64_t> club_searches_;

  std::unique_ptr<BYTE_LIST[]> lists_;  // day x slot x category
  BYTE_LIST news_queue_;
  FIX_MAN* other_ = nullptr;
  int year_ = 0;
  bool leap_ = false;
  char file_name_[80] = "";
  bool primary_ = false;
  bool load_failed_ = false;
  int category_count_ = 0;
  DATE reserves_scheduled_on_;  // the day whose step last made reserve fixtures
};

// The game's calendar; null while no game exists.
extern FIX_MAN* fixture_calendar;
