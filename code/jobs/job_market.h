// The managers' job market: every club's board record, the queued departures and appointments,
// the weekly board reviews, sackings and resignations, vacancies, candidates and appointments.
// One object per game (`current_manager_manager`), saved as man_conf.dat.
#pragma once
#include <cstdint>
#include <vector>

#include "code/jobs/records.h"

struct CLUB;
struct CLUB_COMP;
struct CLUB_FINANCE;
struct FIXTURE;
struct MATCH_RECORD;
struct STAFF;
class STAFF_VIEWER;
struct TRANSFER_OFFER;

// What the board's verdict on a match says beside its reaction word: the players singled out
// (staff ids, -1 empty), the wording variant, whether the club won, the league run (2 two wins,
// -2 two defeats), the expected, current and best reachable places and whether it was a league
// match.
struct VERDICT_DETAILS {
  int32_t ids[3] = {-1, -1, -1};
  int variant = 0;
  int won = 0;
  int run = 0;
  int expected = 0;
  int place = 0;
  int best = 0;
  int league = 0;
};

// Board request kinds and outcomes.
constexpr int BOARD_REQUEST_STADIUM = 1;
constexpr int BOARD_REQUEST_YOUTH = 2;
constexpr int BOARD_REQUEST_TRANSFER_FUNDS = 3;
constexpr int BOARD_REQUEST_WAGES = 4;
constexpr int BOARD_REQUEST_TIME = 5;
constexpr int REQUEST_GRANTED = 0;
constexpr int REQUEST_NO_MONEY = 2;
constexpr int REQUEST_NOT_WILLING = 4;
constexpr int REQUEST_LOW_CONFIDENCE = 5;
constexpr int REQUEST_ALREADY = 6;
constexpr int REQUEST_NOT_OWNER = 7;
constexpr int REQUEST_OVERSPENT = 8;
constexpr int REQUEST_TIME_ENOUGH = 9;
constexpr int REQUEST_ALLOWANCE_EXCEEDED = 10;
constexpr int REQUEST_LOW_REPUTATION = 11;
constexpr int REQUEST_ALLOWANCE_USED = 12;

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

// The season's ground works and dividends the headless run prints, as they are paid: the kind,
// the amount and a value (places, facilities level, neglect points or a stadium id).
enum SEASON_WORKS_KIND {
  SEASON_WORKS_PURCHASE,
  SEASON_WORKS_SAFETY,
  SEASON_WORKS_TRAINING,
  SEASON_WORKS_HEATING,
  SEASON_WORKS_ROOF,
  SEASON_WORKS_ENLARGED,
  SEASON_WORKS_STANDING,
  SEASON_WORKS_SEATS,
  SEASON_WORKS_GROUND_CRITERIA,
  SEASON_WORKS_DIVIDEND,
  SEASON_WORKS_KINDS
};
extern void (*season_works_observer)(const CLUB* club, int kind, int64_t amount, int64_t value);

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
  // The board's confidence in the club's manager (1-10,000); 0 without a club or its record.
  int get_club_confidence(const CLUB* club);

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

  // ---- reactions to matches (code/jobs/match_reaction.cpp) ----
  // After a played match: each side with a manager weighs it (nothing for a fixture that does not
  // count). The record may be null (no display is then judged).
  void match_reaction(FIXTURE* fixture, const MATCH_RECORD* record);
  // One side's reaction; the reaction value that moved the board (tests read it).
  int club_match_reaction(CLUB* club, FIXTURE* fixture, const MATCH_RECORD* record, bool home);

  // ---- deals (code/jobs/deals.cpp) ----
  // The value-for-money grades of a transfer for the buyer and for the seller (the person's club
  // before he moves), with the likes bits; both 0 for a loan.
  void classify_deal(const TRANSFER_OFFER* offer, int* buyer_flags, int* seller_flags);
  // A transfer carried out, before the person leaves his club: both boards and supporters react.
  void transfer_completed(const TRANSFER_OFFER* offer);
  // 0, or 512 / 2048 when the board blocks the release (each block costs the board's mood).
  int board_blocks_release(const STAFF* person, CLUB* club);
  // The board's verdict on a release (news 6008): 1, 2, 4, 1024 or 2048.
  int release_verdict(STAFF* person, CLUB* club);
  void release_reaction(STAFF* person, CLUB* club);
  // 0, 512 or 2048 the board refusing, 8192 the physios finding the player unfit.
  int board_blocks_deal(const STAFF* person, CLUB* club, int32_t fee, bool buying);

  // ---- the board's verdict on a match (code/jobs/verdict.cpp) ----
  // News 5004 to a human-run club.
  void post_derby_reaction(CLUB* club, CLUB* opponent, const FIXTURE* fixture, uint16_t word, int goals,
                           int opponent_goals, int aggregate, int opponent_aggregate);
  // The players the chairman holds responsible and the league details; the number singled out.
  int assess_derby_players(const FIXTURE* fixture, CLUB* club, int32_t match, int won, VERDICT_DETAILS* out);

  // ---- requests and appeals (code/jobs/requests.cpp, code/jobs/appeals.cpp) ----
  static bool board_request_available(const CLUB* club, int kind);
  // Decides the human manager's board request and posts the answer; the outcome (-1 when the
  // club cannot make one, no answer).
  int board_request(CLUB* club, int kind);
  // Decides an association request (1 a referee complaint, 2 a postponement); the outcome, -1
  // when no answer was given.
  int fa_request(CLUB* club, int kind);
  // A ban appeal by the club's manager; the verdict queued for two days later (0 dismissed, 1
  // revoked, 2 reduced); 0 with nothing queued for a player without a playing record or an
  // appellant that is neither his club nor the club lending him out.
  int ban_appeal(STAFF* player, CLUB* appellant, int flag, const int8_t slots[4], int detail, int matches, int days,
                 int kind, int32_t official);
  // Carries out the appeals whose day has come.
  void process_appeals();

  // ---- ultimatums (code/jobs/ultimatum.cpp) ----
  bool issue_board_ultimatum(CLUB* club);
  bool ultimatum_follow_up(CLUB* club);
  void manager_ultimatum(STAFF* manager, CLUB* club, int kind);
  // The board's answer 1-4 to the manager's demand.
  int judge_ultimatum(int kind, CLUB* club, STAFF* manager);

  // ---- the season's ground works and dividends (code/jobs/season_works.cpp) ----
  // One club's works, board improvements, promises carried out and dividends at its season end.
  void season_club_step(CLUB* club, CLUB_FINANCE& money);
  // The board's approved improvement of the training facilities.
  void upgrade_training_facilities(CLUB* club, CLUB_FINANCE& money);
  // Brings the ground up to a league's seats and places; true when it meets them afterwards (or
  // already did). With `test` the board may refuse to build.
  bool expand_stadium(CLUB* club, int seats, int capacity, int32_t comp_id, bool test);
  // Counted for the headless run.
  int64_t works_paid = 0;
  int64_t dividends_paid = 0;

  // ---- candidates (code/jobs/rating.cpp) ----
  // A search that keeps only scores above `beaten` may pass it: a candidate whose score cannot
  // rise above it is then answered early with a score not above it. A search that rates every
  // candidate through one judge's eyes may pass his side of how he sees them (`seen`, used when
  // it is the judge's the rating takes: `chairman` with a non-playing record, else the club's).
  int rate_candidate(const STAFF* person, const CLUB* club, const STAFF* chairman, int job,
                     int beaten = -2000000000, const STAFF_VIEWER* seen = nullptr);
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
