#pragma once
// The friendlies: one object owns every friendly match, tour and friendly tournament of the game.
// Clubs arrange single friendlies at home or away, tours of up to ten friendlies abroad and
// tournaments of four teams (a Friendly Cup or a Friendly League, played by a MINI_CUP or a
// MINI_LEAGUE at one of the last 127 competition ids); computer clubs plan their pre-seasons on
// two planning days a year, and national sides meet on the international dates. Statistics,
// records, prize money and rankings treat the friendly competitions apart (is_friendly_comp).
//
// Files: friendly.cpp (the object, its queries and the module's steps), friendly_matches.cpp
// (availability, proposals, decisions, tours, cancellations, the daily step),
// friendly_tournaments.cpp, friendly_planning.cpp (the computer's pre-seasons),
// friendly_nations.cpp (international friendlies), friendly_file.cpp ("Friendly.tmp") and
// friendly_news.cpp (the news posted and the status lines the news asks for).
//
// Ownership: `matches` and `tours` own their records; `open_proposals` and `open_invitations`
// only point into `matches` and into the tournament slots. A match record leaves every list
// before it is freed (remove_friendly), so no list ever holds a freed record.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "code/comp/comp.h"
#include "framework/date.h"

struct CLUB;
struct CLUB_COMP;
struct FIXTURE;
struct NATION;

// Arrangement types (FRIENDLY::match_length).
constexpr int FRIENDLY_COMPUTER = 0;  // a computer friendly or tour date
constexpr int FRIENDLY_CUP = 1;
constexpr int FRIENDLY_LEAGUE = 2;
constexpr int FRIENDLY_AT_HOME = 3;
constexpr int FRIENDLY_AWAY = 4;
constexpr int FRIENDLY_TOUR_TYPE = 11;

// check_date's answers.
constexpr int DATE_USABLE = 1;
constexpr int DATE_BUSY = 2;
constexpr int DATE_IN_OPEN_TOURNAMENT = 3;
constexpr int DATE_CHOSEN = 4;
constexpr int DATE_HAS_FRIENDLY = 5;
constexpr int DATE_ON_TOUR = 6;

// A friendly's state: dropped (a refused tour slot), proposed, put to a human manager (news
// sent), accepted, refused.
constexpr int8_t FRIENDLY_DROPPED = 0;
constexpr int8_t FRIENDLY_PROPOSED = 1;
constexpr int8_t FRIENDLY_ASKED = 2;
constexpr int8_t FRIENDLY_ACCEPTED = 3;
constexpr int8_t FRIENDLY_REFUSED = 4;

// One friendly (25 bytes in the working file, the clubs as ids). The invited club is `home`
// unless `home` is the asker, then `away`.
struct FRIENDLY_MATCH {
  DATE date;
  int32_t choosing = 0;  // the asking manager is still choosing the opponent
  CLUB* asker = nullptr;  // none after the club was taken over
  CLUB* home = nullptr;
  CLUB* away = nullptr;
  int8_t state = FRIENDLY_PROPOSED;
  CLUB* invited() const { return home == asker ? away : home; }
};

// A tour of up to ten friendlies in one foreign nation; the touring club plays away in each.
constexpr int FRIENDLY_TOUR_DATES = 10;
struct FRIENDLY_TOUR {
  CLUB* club = nullptr;
  NATION* nation = nullptr;
  int8_t count = 0;
  FRIENDLY_MATCH slots[FRIENDLY_TOUR_DATES];
  int32_t choosing = 0;
};

// A place's answer in a tournament: none or declined, invited, put to a human manager, accepted.
constexpr int8_t PLACE_EMPTY = 0;
constexpr int8_t PLACE_INVITED = 1;
constexpr int8_t PLACE_ASKED = 2;
constexpr int8_t PLACE_ACCEPTED = 3;
constexpr int FRIENDLY_PLACES = 4;
constexpr int FRIENDLY_NAME_SIZE = 26;

// One tournament slot (80 bytes in the working file). Slot i plays at competition id
// first_tournament_id() + i.
struct FRIENDLY_TOURNAMENT {
  CLUB* host = nullptr;  // none: the slot is free
  DATE start;
  int8_t type = FRIENDLY_CUP;
  int8_t win_points = 0;
  int8_t first_tie_break = 0;
  int16_t rules_a = 0;
  int16_t rules_b = 0;
  int16_t team_count = 0;  // places including the host, at most 4
  CLUB* clubs[FRIENDLY_PLACES] = {};  // place 0 the host
  int8_t answers[FRIENDLY_PLACES] = {};
  int32_t choosing = 0;
  int32_t reserved = 0;
  char name[FRIENDLY_NAME_SIZE] = "";
  int8_t index = 0;
  COMP* competition = nullptr;  // owned once created
  bool holds(const CLUB* club) const;
};

// A friendly the computer planned, offered a week before its date.
struct FRIENDLY_PLAN {
  DATE date;
  CLUB* asker = nullptr;  // none after the club was taken over
  CLUB* home = nullptr;
  CLUB* away = nullptr;
};

// One international friendly date of a continent's national sides.
struct NATIONAL_FRIENDLY_DATE {
  int8_t weekday = 0;  // 0 Monday ... 6 Sunday
  int8_t day = 1;
  int8_t month = 0;    // 0-11
  DATE date;           // in the current cycle
  int8_t cycle_year = 0;  // 0-3: 0 a year that leaves 2 when divided by 4
  int32_t continent = -1;  // -1 any
};

struct FRIENDLY_CANDIDATE;
struct FRIENDLY_PLANNING;

class FRIENDLY : public COMP {
 public:
  static constexpr int TOURNAMENT_SLOTS = 127;
  static constexpr int PLAN_GROWTH = 100;
  static constexpr int NATIONAL_DATES = 110;
  static constexpr int16_t NO_DAY = 400;

  // The object at the "Friendly" record; reads "Friendly.tmp" when the working folder has one
  // (a loaded game), else starts empty.
  FRIENDLY();
  ~FRIENDLY() override;

  // ---- Competition operations ----
  int process_fixture(FIXTURE*, MATCH_RECORD*) override { return 0; }
  bool is_finished(int, int) override { return false; }
  bool process_day(const DATE& date, int flag) override;
  int load_from_disk(int flag) override;
  void save_to_disk(int flag) override;
  bool has_team(CLUB*) override { return false; }
  int expected_position(CLUB*) override { return 0; }

  // Enters the object at the "Friendly" record's id of the running competitions' table and each
  // created tournament at its own id.
  void register_tournaments();
  // The competition of a slot (null when the slot has none or is outside the slots).
  COMP* tournament(int slot) const;

  // ---- Queries ----
  static bool is_friendly_comp(const CLUB_COMP* record);
  static bool is_self(const CLUB_COMP* record);
  static int32_t first_tournament_id();
  // True for any record but a tournament's; for a tournament, while its slot is in use and the
  // date lies strictly within 7 days of its start.
  static bool date_in_tournament(const CLUB_COMP* record, const DATE& date);
  // Days an arrangement type occupies (1 and 10: 2, 2: 3, 0, 3, 4 and 11: 1; any other type is
  // reported and counts 1).
  static int match_length(int type);
  // A club's match record (see friendly_matches.cpp); none without a match.
  FRIENDLY_MATCH* next_in_list(const DATE* date, const CLUB* club);
  // The club's records still being chosen on the club screens (the screens pass the current
  // player's club): its match, its tour and the tournament it hosts.
  FRIENDLY_MATCH* current_entry(const CLUB* club);
  FRIENDLY_TOUR* current_list_entry(const CLUB* club);
  FRIENDLY_TOURNAMENT* current_tournament_entry(const CLUB* club);

  // ---- Availability ----
  int is_club_free(const DATE& date, CLUB* club, int type);
  int check_date(CLUB* club, const DATE& date, FRIENDLY_TOURNAMENT** out_tournament, FRIENDLY_MATCH** out_match,
                 FRIENDLY_TOUR** out_tour, const DATE* chosen, int chosen_count, int type, int check_stadium);

  // ---- Arranging ----
  FRIENDLY_MATCH* add_entry(CLUB* asker, const DATE& date, CLUB* other, bool asker_at_home);
  FRIENDLY_TOUR* create_tour(CLUB* club, NATION* nation, int count, const DATE* dates);
  void add_tour_opponent(FRIENDLY_TOUR* tour, CLUB* club);
  void propose(FRIENDLY_MATCH* match);
  void decide_invitation(FRIENDLY_MATCH* match, int force);
  void remove_friendly(FRIENDLY_MATCH* match, int clear_tour_slot);
  FRIENDLY_MATCH* find_tour_slot(int day, int year, const CLUB* touring, const CLUB* home);
  void cancel_tour(FRIENDLY_TOUR* tour);
  void fixture_cancelled(const FIXTURE& fixture, CLUB* cancelling);
  void club_taken_over(const CLUB* club);

  // ---- Tournaments (friendly_tournaments.cpp) ----
  FRIENDLY_TOURNAMENT* create_entry(CLUB* host, int type, const DATE& start, int win_points, int first_tie_break,
                                    int rules_a, int rules_b, int team_count, CLUB* const clubs[FRIENDLY_PLACES],
                                    const char* name);
  FRIENDLY_TOURNAMENT* tournament_entry(int index, const DATE* date);
  // On the tournament the club hosts and is still inviting for.
  void invite_club(const CLUB* host, CLUB* club, bool invite);
  void send_invitations(FRIENDLY_TOURNAMENT* tournament);
  void create_tournament(FRIENDLY_TOURNAMENT* tournament, int decide_computer_clubs, CLUB* forced);
  void cancel_tournament(FRIENDLY_TOURNAMENT* tournament, int spare_host);
  void find_replacement(FRIENDLY_TOURNAMENT* tournament, int place);
  FRIENDLY_TOURNAMENT& slot(int i) { return tournaments_[i]; }

  // ---- Computer and international friendlies (friendly_planning.cpp, friendly_nations.cpp) ----
  void plan_season();
  void offer_plans();
  void serve_national_dates();
  void arrange_national_friendlies(const NATIONAL_FRIENDLY_DATE* const* records, int count);
  bool nations_excluded(int32_t a, int32_t b) const;
  void remove_national_fixture(const FIXTURE& fixture);
  static int reputation_band(const CLUB* club);
  // The nation a computer club tours (by its reputation); none below 2,000.
  static NATION* tour_destination(const CLUB* club);
  void set_national_date_years();

  // ---- News (friendly_news.cpp) ----
  int match_news_text(CLUB* home, CLUB* away, CLUB* invited, const DATE& date, FRIENDLY_MATCH* match, char* text,
                      int length);
  int tournament_news_text(CLUB* invited, FRIENDLY_TOURNAMENT* tournament, char* text, int length);

  // ---- State ----
  DATE last_planning_date;
  int16_t summer_planning_day = 174;
  int16_t winter_planning_day = 2;
  std::vector<std::unique_ptr<FRIENDLY_MATCH>> matches;
  std::vector<std::unique_ptr<FRIENDLY_TOUR>> tours;
  std::vector<FRIENDLY_TOURNAMENT*> open_invitations;
  std::vector<FRIENDLY_MATCH*> open_proposals;
  std::vector<FRIENDLY_PLAN> plans;
  int32_t plan_cursor = 0;
  int32_t plan_capacity = 0;
  std::vector<NATIONAL_FRIENDLY_DATE> national_dates;
  int16_t national_dates_done_day = NO_DAY;
  std::vector<std::vector<int32_t>> nation_opponents;  // per nation id
  std::vector<NATION*> ranked_nations;
  std::vector<std::pair<int32_t, int32_t>> excluded_pairs;

 private:
  friend struct FRIENDLY_PLANNING;
  // Empties every slot, list and opponent list (a new game, or a damaged file).
  void start_empty();
  void free_tournaments();
  void build_national_dates();
  void rank_nations();
  void build_excluded_pairs();
  // The daily step's parts.
  void decide_open_invitations();
  void decide_open_proposals();
  void drop_stale_matches(const DATE& date);
  void end_stale_tournaments(const DATE& date);
  void planning_day(const DATE& date);
  // Building a created tournament's competition.
  void complete_tournament(FRIENDLY_TOURNAMENT& tournament);
  bool decline_or_accept(FRIENDLY_TOURNAMENT& tournament, int place);
  // friendly_file.cpp's walk.
  friend struct FRIENDLY_FILE;

  FRIENDLY_TOURNAMENT tournaments_[TOURNAMENT_SLOTS];
};

// The game's friendly object, or null while no game exists.
extern FRIENDLY* friendly_comps;

// The module's steps: made for a new game or a loaded one (it reads its working file), and freed
// (safe without one). Building it fills the entries the calendar and the news ask of it.
bool friendly_create(const char* archive);
int friendly_save(const char* archive);
void friendly_free();
