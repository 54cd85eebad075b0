#pragma once
// MATCH_STATS: the store of played matches. The index (12 bytes a match) stays in memory; the
// records (3,450 bytes a match) live in the working file "match_stats_matches.tmp", one fixed slot
// per index entry, made to its full size once so that a write never grows it.
//
// The store keeps 5,000, 10,000 or 20,000 matches in four quarters by importance (0 the most
// important). Each quarter is a ring of its own slots that overwrites its oldest match, so the
// important matches survive longest; the quarters never lend each other slots. A fixture
// remembers the slot of its match (`FIXTURE::match_number`), and every reader checks with
// match_is_fixture that the slot still holds that match before reading it.
//
// The store is saved as the archive entry "match_stats.dat"; the working file travels in the save
// archive with the other working files.
#include <cstdint>
#include <cstdio>

#include "framework/gathered_writes.h"

class KZ3_MATCH_ENGINE;
class MATCH_EVENT_HANDLER;
struct FIXTURE;
struct MATCH_RECORD;

constexpr int32_t MATCH_RECORD_BYTES = 3450;
constexpr int MATCH_STORE_QUARTERS = 4;
// The capacities a store may have.
constexpr int32_t MATCH_STORE_SMALL = 5000;
constexpr int32_t MATCH_STORE_MEDIUM = 10000;
constexpr int32_t MATCH_STORE_LARGE = 20000;

#pragma pack(push, 1)
// The match held in the slot of the same number.
struct MATCH_STORE_INDEX_ENTRY {
  int32_t home_id;
  int32_t away_id;
  int16_t day;
  int16_t year;
};
#pragma pack(pop)
static_assert(sizeof(MATCH_STORE_INDEX_ENTRY) == 12, "an index entry is 12 bytes");

class MATCH_STATS {
 public:
  // With an archive reads "match_stats.dat"; without one, or when that read fails, makes an
  // empty store of the capacity (a new working file of zero records). `ready()` is false when
  // the index could not be made.
  MATCH_STATS(const char* archive, int32_t capacity);
  ~MATCH_STATS();
  MATCH_STATS(const MATCH_STATS&) = delete;
  MATCH_STATS& operator=(const MATCH_STATS&) = delete;

  bool ready() const { return index_ != nullptr; }
  int32_t capacity() const { return capacity_; }
  int32_t write_position(int quarter) const { return write_positions_[quarter]; }
  int32_t event_log_generation() const { return event_log_generation_; }
  // Raised by the event-log writer each time it starts a log file; after the largest number it
  // starts again from 1 (the counter comes from a saved game and may be anything not negative).
  void next_event_log_generation() {
    event_log_generation_ = event_log_generation_ < INT32_MAX ? event_log_generation_ + 1 : 1;
  }
  const MATCH_STORE_INDEX_ENTRY* index_entry(int32_t slot) const;
  // Frees the index (the game's end); the capacity becomes 0.
  void free_index();

  // Fills the record from the engine: the final record (live 0) or the live record of a watched
  // match (live 1). 1, or 0 with the error box when either is missing.
  static int build_record(KZ3_MATCH_ENGINE* engine, MATCH_RECORD* record, int live);
  // Builds the final record and files it, except a reserve match played quickly. 1, or 0 with the
  // error box when the engine or the record is missing.
  int store(KZ3_MATCH_ENGINE* engine, MATCH_RECORD* record);
  // Logs the match's events and files the record in the fixture's slot (file_record). 1, or 0
  // (error box) for a missing fixture, record or event handler or a failed write.
  int write_match(FIXTURE* fixture, MATCH_RECORD* record, MATCH_EVENT_HANDLER* handler);
  // Files the record: into the fixture's slot when the fixture has one that still holds this
  // match (a replay after an abandonment), else into the next slot of its importance quarter,
  // which the fixture then keeps. 1, or 0 (error box) when the file cannot be written.
  int file_record(FIXTURE* fixture, const MATCH_RECORD* record);
  // 0 (most important) to 3.
  static int importance_quarter(const FIXTURE* fixture, const MATCH_RECORD* record);
  // With true, the working file that file_record opens stays open for the next record, until
  // keep_file_open(false) or the index goes; for a run of matches filed one after another. The
  // records filed meanwhile wait in memory, runs of neighbouring slots written out together, and
  // are all in the file once keep_file_open(false) returns; read_match finds them meanwhile. The
  // index and the fixtures take their slots at once; a record whose write fails later gives the
  // error box then.
  void keep_file_open(bool keep);
  // Writes the records waiting while the file is kept out into it, the file staying open (for a
  // save, which packs the working files as they lie on the disk); false when a write fails.
  bool write_waiting_records();

  // Whether the slot holds a match of the two clubs (either order) on the day of the year.
  // Slot -1 is false; a slot below -1 or past the capacity is an error (error box, false).
  bool match_is_fixture(int32_t slot, int32_t club_a, int32_t club_b, int day, int year) const;
  // Reads the slot's record. Slot -1 gives 0 silently; a bad slot, a missing buffer or a file
  // that cannot be read are errors (error box, 0).
  int read_match(int32_t slot, MATCH_RECORD* record) const;
  // Copies the calendar's fixture of the slot's match into `out`: 1, or 0 when the calendar has
  // none. A bad slot or a missing buffer is an error.
  int get_fixture(int32_t slot, FIXTURE* out) const;

  // The archive entry "match_stats.dat". Saving: 1, or 0 (error box). Loading: 1, or 0 (error
  // box) with the store left as it was.
  int save_to_disk(const char* archive) const;
  int load_from_disk(const char* archive);

 private:
  // A fresh store: zero index, quarter starts, a new working file of zeros.
  void make_empty(int32_t capacity);
  bool valid_slot(int32_t slot) const;
  // The slot a new match of the quarter takes; the quarter's ring moves on.
  int32_t take_slot(int quarter);
  // Whether the working file holds exactly `capacity` records.
  static bool matches_file_fits(int32_t capacity);
  // Whether each quarter's write position lies inside that quarter.
  static bool positions_inside(const int32_t (&positions)[MATCH_STORE_QUARTERS], int32_t capacity);

  MATCH_STORE_INDEX_ENTRY* index_ = nullptr;
  int32_t capacity_ = 0;
  int32_t write_positions_[MATCH_STORE_QUARTERS] = {};
  int32_t event_log_generation_ = 0;
  // Writes the waiting records out (into the kept file); false when one fails.
  bool write_waiting();

  bool keep_file_ = false;
  std::FILE* kept_file_ = nullptr;
  // The records filed while the file is kept: a run of slots for each of the four rings, and a
  // spare one for a replay's slot; a run goes out at 256 records.
  GATHERED_WRITES waiting_{MATCH_STORE_QUARTERS + 1, 256 * size_t{MATCH_RECORD_BYTES}};
};

// The game's store; null while no game exists.
extern MATCH_STATS* match_stats_data;

// Whether the capacity is one a store may have.
bool match_stats_capacity_valid(int32_t capacity);
// The capacity the game's Matches Stored option asks for (5,000, 10,000 or 20,000).
int32_t match_stats_option_capacity();
// The game module: builds (from the archive, or fresh with the option's capacity), saves, frees.
// Filling the store's entries of game_hooks and news_services comes with building it.
bool match_stats_create(const char* archive);
int match_stats_save(const char* archive);
void match_stats_free();
