// The managers' job market: every club's board record, the queued departures and appointments,
// the weekly board reviews, sackings and resignations, vacancies, candidates and appointments.
// One object per game (`current_manager_manager`), saved as man_conf.dat.
#pragma once
#include <cstdint>
#include <vector>

#include "code/jobs/records.h"

struct CLUB;
struct STAFF;

// Removal kinds of remove_manager.
constexpr int REMOVAL_SACKED = 1;
constexpr int REMOVAL_RESIGNED = 2;
constexpr int REMOVAL_SILENT = 3;
constexpr int REMOVAL_RETIRED = 3;  // the news kind of a retirement

// The job moves the headless run prints, as they happen.
enum JOB_EVENT_KIND { JOB_SACKED, JOB_RESIGNED, JOB_LEFT, JOB_APPOINTED, JOB_EVENT_KINDS };
struct JOB_EVENT {
  JOB_EVENT_KIND kind;
  int32_t club;
  int32_t person;
  int reason;
};
extern void (*job_market_observer)(const JOB_EVENT& event);

class MANAGER_MANAGER {
 public:
  // Without an archive: a new game's job market. With one: man_conf.dat, or a new game's market
  // when the entry is missing; a damaged entry leaves `load_failed` set (the load then fails).
  explicit MANAGER_MANAGER(const char* archive);
  MANAGER_MANAGER(const MANAGER_MANAGER&) = delete;
  MANAGER_MANAGER& operator=(const MANAGER_MANAGER&) = delete;

  bool load_failed = false;
  int32_t count() const { return static_cast<int32_t>(records.size()); }
  // The club's record; null for no club or one outside the table.
  MANAGER_CLUB_RECORD* record(const CLUB* club);

  // ---- records (code/jobs/job_market.cpp) ----
  void initialise_state();
  void reset_club_record(CLUB* club);
  void start_manager_record(CLUB* club);
  int confidence_band(const CLUB* club);
  int trend_band(const CLUB* club);
  void set_confidence(CLUB* club, int value);
  bool board_losing_patience(const CLUB* club);
  // The club's discipline level: a signed counter in bits 0-2 of the appeal byte, 0 until the club
  // is first fined and cleared with the season's other counters. -1 for no club.
  int discipline_level(const CLUB* club);
  // A discipline fine of the level before its rise: the association's news, the level raised by
  // one (at most 3), the fine booked on the club's money record.
  void fine_club(CLUB* club, int level, int32_t fine);
  // The association's verdict on a national side's manager as the side leaves a competition,
  // by the competition's grade of its progress (-3 far below what was expected, 3 far above).
  void assess_national_manager(CLUB* side, int32_t competition, int grade);

  // ---- man_conf.dat (code/jobs/file.cpp) ----
  // The entry's bytes; the reader takes the layout of the save version's magnitude and checks
  // every count and id (false: nothing kept).
  std::vector<uint8_t> save_bytes() const;
  bool load_bytes(const uint8_t* data, size_t size, int64_t version);
  // 1 when written; 0 after the error box.
  int save_to_disk(const char* archive) const;
  // 1 read, 0 missing, -1 damaged (error box).
  int load_from_disk(const char* archive);

  // ---- season expectations (code/jobs/expectations.cpp) ----
  void set_expectations(CLUB* club, bool announce);

  // ---- the daily processing (code/jobs/review.cpp, code/jobs/position.cpp) ----
  void process_day();
  void weekly_review();
  void review_club(CLUB* club);
  void consider_position(CLUB* club, bool lost);
  int departure_reason(const CLUB* club);
  void process_departures();
  void queue_departure(CLUB* club, uint8_t kind, int reason);

  // ---- vacancies and appointments (code/jobs/vacancy.cpp, code/jobs/appoint.cpp) ----
  void add_job_vacancy(CLUB* club, STAFF* previous);
  void process_pending_moves();
  void apply_for_job(CLUB* club, STAFF* human);
  void appoint_manager(CLUB* club, STAFF* person);
  int remove_manager(CLUB* club, int kind, int reason, bool keep_confidence);
  void end_playing_role(STAFF* person, CLUB* side);
  void end_staff_role(STAFF* person, CLUB* side);
  void fix_missing_jobs();
  bool has_pending_move(const STAFF* person) const;

  // ---- candidates (code/jobs/rating.cpp) ----
  // A search that keeps only scores above `beaten` may pass it: a candidate whose score cannot
  // rise above it is then answered early with a score not above it.
  int rate_candidate(const STAFF* person, const CLUB* club, const STAFF* chairman, int job,
                     int beaten = -2000000000);
  bool would_take_job(const STAFF* person, const CLUB* club, double threshold);
  // Whether would_take_job can answer yes for anybody at the club: a national side, a small
  // club (2499 or less) or a big one (above 7750). Between the two only the shortlists' valuation
  // could, and it answers no until the shortlists value anyone: the searches then look at nobody.
  static bool job_open_to_anyone(const CLUB* club);
  int best_alternative_score(const CLUB* club, const STAFF* manager);
  // Whether the board's main search of a vacancy at the club looks at the person (v left out).
  bool is_candidate(const STAFF* person, const CLUB* club, const STAFF* excluded, bool for_vacancy);

  // One slot per club; a slot is aligned so that the confidence fields can be handed out by address.
  struct alignas(8) BOARD_SLOT {
    MANAGER_CLUB_RECORD record;
  };
  std::vector<BOARD_SLOT> records;
  std::vector<PENDING_DEPARTURE> departures;
  std::vector<PENDING_MOVE> pending_moves;
  std::vector<LEGACY_ITEM> legacy_items;
  std::vector<int32_t> ultimatum_clubs;
  std::vector<BAN_APPEAL> appeals;

  // The people of the pending moves marked by staff id, for the scans of every person.
  void mark_pending();
  bool pending(const STAFF* person) const;
  // The ids of the people with a non-playing record, in table order, and their marks by id: the
  // scans of every person look only at them. Made on first use and again each month.
  void list_non_players();

  // Counted for the headless run and the benchmark.
  int64_t vacancies_opened = 0;

 private:
  void start_confidence(CLUB* club, MANAGER_CLUB_RECORD& r);
  void carry_out_move(size_t index, PENDING_MOVE move);
  bool choose_fallback(CLUB* club, PENDING_MOVE& move);
  void find_rumour(CLUB* club, const STAFF* previous, PENDING_MOVE& move);
  void set_move_dates(CLUB* club, const STAFF* previous, PENDING_MOVE& move);
  void holiday_applications(CLUB* club);
  void leave_old_post(STAFF* p, CLUB* old, CLUB* club, bool daily_walk);
  void take_post(STAFF* p, CLUB* club, bool daily_walk);
  std::vector<uint8_t> pending_marks_;
  std::vector<int32_t> non_player_ids_;
  std::vector<uint8_t> non_player_marks_;
  std::vector<int32_t> rumour_first_draw_;  // each person's first draw in a rumour's draws, -1 none
};

extern MANAGER_MANAGER* current_manager_manager;

constexpr const char* JOBS_ENTRY_NAME = "man_conf.dat";

// The month seen by the last daily run; the first run after a start or a load only records it.
void jobs_reset_month();
