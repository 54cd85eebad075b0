// SCOUT_MANAGER: the human managers' scouting. Ten searches for each of the 16 human slots, the
// requests to have a person assessed by a club's scouts (kept sorted by person and club), and a
// little screen state per manager; the Evening pass assesses the requests that are due, a played
// match lets every active manager's searches watch it. Saved as "scout_manager.dat".
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "code/scouts/scout_records.h"
#include "code/search/player_search.h"

struct CLUB;
struct FIXTURE;
struct MATCH_RECORD;
struct NATION;
struct STAFF;
struct WATCHED_PLAYER;

constexpr int SCOUT_SLOTS = 16;
constexpr int SEARCHES_PER_SLOT = 10;
constexpr int32_t SCOUT_SEARCH_COUNT = SCOUT_SLOTS * SEARCHES_PER_SLOT;
constexpr const char* SCOUT_ENTRY_NAME = "scout_manager.dat";
// Saves up to this version carry no scouting the game can read.
constexpr int64_t SCOUT_OLDEST_VERSION = 253988;
// The date a request takes once a scout has seen the person: it then expires.
DATE scout_long_past_date();  // 27 May 1969

// The answers of scouting_status.
enum SCOUTING_STATUS : int {
  SCOUTING_COVERED = 0,
  SCOUTING_WHEN_AVAILABLE = 1,
  SCOUTING_NO_SCOUTS = 2,
  SCOUTING_ALREADY = 3,
  SCOUTING_TOO_DEAR = 4,
};

class SCOUT_MANAGER {
 public:
  // With an archive of a recent enough save reads "scout_manager.dat"; otherwise (or when that
  // fails) fresh searches for every slot, no requests.
  explicit SCOUT_MANAGER(const char* archive);
  ~SCOUT_MANAGER();
  SCOUT_MANAGER(const SCOUT_MANAGER&) = delete;
  SCOUT_MANAGER& operator=(const SCOUT_MANAGER&) = delete;

  // ---- scout_file.cpp ----
  bool load_from_disk(const char* archive);
  bool read_entry(const uint8_t* bytes, size_t size);
  bool save_to_disk(const char* archive) const;
  std::vector<uint8_t> save_bytes() const;

  // ---- searches and screen state (an optional manager: null the one being served) ----
  PLAYER_SEARCH* get_search(int slot, const STAFF* manager = nullptr);
  static int format_search_name(int slot, char* buffer, int length);
  int get_selected_search(const STAFF* manager = nullptr);
  void set_selected_search(int index, const STAFF* manager = nullptr);
  void set_compare_person(STAFF* person, int kind, const STAFF* manager = nullptr);
  STAFF* get_manager_pointer(int kind);
  bool is_on_shortlist(const STAFF* person, const STAFF* manager = nullptr);
  int add_to_shortlist(const STAFF* person, const STAFF* manager = nullptr);
  int remove_from_shortlist(const STAFF* person, const STAFF* manager = nullptr);
  int update_scouts(const STAFF* manager);
  void clear_searches(const STAFF* manager);

  // ---- requests ----
  void add_report(const STAFF* person, const CLUB* club = nullptr);
  void remove_report(const STAFF* person, const CLUB* club = nullptr);
  bool has_report(const STAFF* person, const CLUB* club = nullptr, bool before_today = false);
  void mark_report_watched(const STAFF* person, const CLUB* club);
  bool list_club_reports(const CLUB* club, std::vector<STAFF>* out) const;
  int scouting_status(const STAFF* person, const CLUB* club = nullptr);
  bool can_scout_abroad(const NATION* nation, const CLUB* club = nullptr);
  const std::vector<SCOUT_REPORT>& reports() const { return reports_; }
  // The report on the person from the first of the current manager's searches that watches his
  // club with a club-watch record; none for a person without a club.
  const WATCHED_PLAYER* get_search_result(const STAFF* person);

  // ---- the Evening and the played match ----
  int process_day();
  int process_match(const FIXTURE* fixture, const MATCH_RECORD* record);
  bool fixture_interests_scouts(const FIXTURE* fixture);

  // ---- scout_news.cpp: news 5006 ----
  void post_observations(std::vector<SCOUT_OBSERVATION>& observations);
  void post_report_news(const SCOUT_OBSERVATION* first, int group_size);

  // The scout reports posted so far (the headless run's count).
  int32_t reports_posted = 0;

 private:
  void fresh();
  int slot_of(const STAFF* manager) const;
  STAFF* manager_of(int slot) const;
  PLAYER_SEARCH* search_at(int slot, int index);
  int find_report(int32_t club_id, int32_t person_id) const;
  void sort_reports();
  // The Evening's verdict on one request: true when it goes.
  bool request_done(const SCOUT_REPORT& r, const DATE& look_ahead, std::vector<SCOUT_OBSERVATION>& seen);

  std::vector<PLAYER_SEARCH> searches_;
  uint8_t selected_[SCOUT_SLOTS] = {};
  std::vector<SCOUT_REPORT> reports_;
  STAFF* compare_first_[SCOUT_SLOTS] = {};
  STAFF* compare_second_[SCOUT_SLOTS] = {};
};

extern SCOUT_MANAGER* current_scout_manager;

// The target nation of a person: his club's, else his own.
NATION* scout_target_nation(const STAFF* person);

// The module row.
bool scouts_create(const char* archive);
int scouts_save(const char* archive);
void scouts_free();
void scouts_register_texts();
