#pragma once
// MATCH_DAY: the football of one time slot of one date. It takes every fixture of the slot from
// the fixture calendar, lets the weather postpone some (a postponed fixture stays in the day's
// list as postponed and a copy goes to a new date) and appoints referees for the rest, sorts them
// by calendar category and competition into groups, and marks what concerns the human managers.
// Every match is played through the match engine on a copy of its fixture, in full or quick mode
// by match_day_choose_mode; its record goes to the match store, and the fixture and record are
// handed back to the calendar, to the competition and to the other modules in a fixed order
// (after_match). The day loop makes one for each slot (match_day_play_slot) and frees it once the
// competitions have taken the day (match_day_finish_slot); match_day_data points at it meanwhile.
//
// The matches of the human managers' sides, and those a human manager chose to watch, are watched
// on the live match screen of each viewer's PC (one MATCH_VIEW per match, shared by its viewers),
// while the other fixtures move on in the background between the screen's ticks. Before it a
// manager whose side plays gets his club screen and a manager who only watches the waiting screen;
// the match screens lead each on to the live match. A match is watched only when such a screen
// opened on some PC: a headless run, or a game whose managers have no PC, plays everything in the
// background and never enters the screen loop.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "code/comp/fixture.h"

class FILE_LLIST;
class KZ3_MATCH_ENGINE;
struct MATCH_EVENT;
struct CLUB;
struct DATE;
struct MATCH_VIEW;
struct MATCH_NOTE;
struct MATCH_RECORD;
struct STAFF;

// One calendar category with fixtures in the slot.
struct MATCH_DAY_CATEGORY {
  int32_t key_nation = -1;  // the KEY_NATION entry of the category
  int32_t first_group = -1, last_group = -1;
  int32_t first_fixture = -1, last_fixture = -1;
  int32_t watched = 0;
};

// One competition within a category, in the order of the sorted fixtures.
struct MATCH_DAY_GROUP {
  int32_t comp_id = -1;
  int32_t first_fixture = -1, last_fixture = -1;
  int32_t interest = 0;  // some fixture concerns a human manager
  int32_t watched = 0;   // some fixture is watched
  int32_t player_flags[16] = {};  // per player PC, for the match screens
};

// Engine statuses of a fixture of the day.
constexpr uint8_t MATCH_DAY_NOT_STARTED = 255;

struct MATCH_DAY_FIXTURE {
  FIXTURE* fixture = nullptr;  // the calendar's
  FIXTURE gathered;            // the calendar's fixture as gathered: finds it again after the match
  FIXTURE copy;                // the engine plays the copy, written back after the match
  int32_t watched = 0;         // a human manager controls a side or chose to watch it
  KZ3_MATCH_ENGINE* engine = nullptr;  // while the match is played
  MATCH_VIEW* view = nullptr;          // while the match is watched
  MATCH_RECORD* record = nullptr;      // from the end of the match to its post-match step
  int32_t group = -1;                  // index of its group entry
  uint8_t status = MATCH_DAY_NOT_STARTED;  // else the last result of the engine's play
  uint8_t mode = 1;                        // the engine's mode byte: 0 full, 1 quick
  bool offered = false;  // play tried to make it a watched match (it restarts for a fixture once)
  bool lent = false;     // temporary players are lent to its squads
};

class MATCH_DAY {
 public:
  // Gathers the slot's fixtures (slot 0 Morning, 1 Afternoon, 2 Evening) and marks the human
  // managers' interest. A slot outside 0-2 is an error (error box); the day stays empty.
  MATCH_DAY(const DATE& date, int slot);
  ~MATCH_DAY();
  MATCH_DAY(const MATCH_DAY&) = delete;
  MATCH_DAY& operator=(const MATCH_DAY&) = delete;

  // Recomputes the watched and interest flags and counts; 1.
  int mark_human_interest();
  // The fixtures screen: 0 at once without interest or match screens, else whether some group has
  // a watched fixture.
  int show_fixtures();
  // Plays every match of the slot, then the post-match step of each; 1.
  int play();
  // The background match after the cursor: engine made and set up; 1 when one was started.
  int start_next_background_match();
  // One tick (or with `to_end` the rest) of the running background match; 1 when it ended.
  int advance_background_match(int to_end);
  // The live match screen of the current player PC: until the match has an engine, the PC is ready
  // and the engine starts once every viewer is; 1 when the match runs and can be shown (0 also
  // when it could not be shown and was played to its end at once).
  int start_viewed_match(MATCH_DAY_FIXTURE* fixture);
  // On each idle turn of a watched match: shows the next update to the current PC, or steps the
  // engine when every viewer has seen the last one and its commentary delay has passed; 1 when the
  // screen must redraw. With no fixture, and whenever the watched match waits, the background
  // match moves on instead.
  int tick_viewed_match(MATCH_DAY_FIXTURE* fixture);
  // The current player PC leaves the match its manager watches; when no other manager watches it
  // the match is played to its end at once. 1 when the PC left a match.
  int leave_viewing();
  // Whether some watched match still has a viewer and is not over (the live screens end the
  // screen loop when none has).
  bool watching() const;
  // The post-match step of one fixture; 1 (0 with the error box without a fixture).
  int after_match(MATCH_DAY_FIXTURE* fixture);
  // 1 when the club plays a fixture of the slot (with `watched_only` a watched one); a missing
  // club is an error (box, 0).
  int club_plays_today(const CLUB* club, int watched_only) const;
  // Frees every engine and record and empties the day.
  void clear();

  int slot() const { return slot_; }
  int32_t fixture_count() const { return static_cast<int32_t>(fixtures_.size()); }
  MATCH_DAY_FIXTURE& fixture(int32_t i) { return fixtures_[static_cast<size_t>(i)]; }
  const std::vector<MATCH_DAY_CATEGORY>& categories() const { return categories_; }
  const std::vector<MATCH_DAY_GROUP>& groups() const { return groups_; }
  // Whether the group's fixtures page was shown on the player PC, and marking it so (the match
  // screens page through the groups a PC has not seen).
  bool group_seen(int32_t group, int pc) const;
  void set_group_seen(int32_t group, int pc);
  int32_t finished_count() const { return finished_; }
  int32_t interest() const { return interest_; }
  int watched_categories() const { return watched_categories_; }
  int watched_groups() const { return watched_groups_; }
  bool background_running() const { return background_flag_; }
  bool showing_fixtures() const { return showing_fixtures_; }
  // The number of matches played in the background in full mode (each with a progress line).
  int32_t progress_lines() const { return progress_lines_; }
  // The watched fixture furthest on; null before the first match view.
  MATCH_DAY_FIXTURE* leading_viewed() const { return leading_; }

 private:
  void gather(const DATE& date);
  void gather_category(const DATE& date, int category);
  void take_fixture(FIXTURE* fixture);
  void make_groups(MATCH_DAY_CATEGORY& category);
  void mark_group(MATCH_DAY_CATEGORY& category, MATCH_DAY_GROUP& group);
  // Plays the fixture in the background from set-up to its stored record.
  void play_in_background(MATCH_DAY_FIXTURE& f);
  // A side short of eleven players of its own: the stand-in's result and record.
  void play_stand_in(MATCH_DAY_FIXTURE& f);
  // The fixture's engine, set up; a match played in one go (`in_one_go`) builds it in the room
  // kept for such matches, any other allocates its own.
  bool start_engine(MATCH_DAY_FIXTURE& f, bool in_one_go);
  // The fixture's engine goes: back to the room when it was built there, freed otherwise.
  static void release_engine(MATCH_DAY_FIXTURE& f);
  // Temporary players lent to the fixture's short squads (once), and taken back.
  static void lend_players(MATCH_DAY_FIXTURE& f, int mode);
  static void take_back_players(MATCH_DAY_FIXTURE& f);
  void finish_match(MATCH_DAY_FIXTURE& f);
  // The background pass; false when a fixture a human manager now controls makes play start again.
  bool background_pass();
  bool to_be_watched(MATCH_DAY_FIXTURE& f) const;
  // The background pass in a running game: the cursor kept, the busy cursor and the window's events
  // between matches, and a left click that hands the playing managers their screens.
  void begin_interruptions();
  void offer_interruption();
  void end_interruptions();
  // The views of the watched fixtures whose screens opened; their number.
  int make_views();
  bool make_view(MATCH_DAY_FIXTURE& f);
  // The screen loop while the views play, then every watched match finished and its view freed.
  void watch();
  int background_step();
  void show_event(MATCH_VIEW& view, MATCH_EVENT* event, uint32_t now);
  uint8_t display_state_of(MATCH_DAY_FIXTURE& f);
  void follow_leader(MATCH_DAY_FIXTURE& f);
  void post_match_pass();
  void show_progress(const MATCH_DAY_FIXTURE& f);
  bool startable(const MATCH_DAY_FIXTURE& f, bool first_pass) const;
  // Trades the day's lists with those kept for the thread, both empty: a day takes the storage
  // the days before it grew and leaves its own to the next.
  void swap_kept_lists();

  int slot_ = 0;
  std::vector<MATCH_DAY_CATEGORY> categories_;
  std::vector<MATCH_DAY_GROUP> groups_;
  std::vector<MATCH_DAY_FIXTURE> fixtures_;
  int32_t finished_ = 0;
  int watched_categories_ = 0;
  int watched_groups_ = 0;
  int32_t interest_ = 0;
  int32_t background_cursor_ = -1;  // -2 when no background fixture is left
  uint8_t background_pass_ = 1;
  int background_calls_ = 0;
  bool background_flag_ = false;
  int cursor_before_ = -1;  // the cursor before the background pass
  bool showing_fixtures_ = false;
  int32_t progress_lines_ = 0;
  MATCH_DAY_FIXTURE* leading_ = nullptr;
  int32_t pc_viewing_[16] = {};  // the player PC has a viewed match
};

// The match day of the slot being played; null outside it.
extern MATCH_DAY* match_day_data;

// The millisecond clock that paces the commentary (utils_clock; tests give their own). Differences
// are taken unsigned, so the clock's wrap after 49.7 days does not stall a match.
extern uint32_t (*match_day_clock)();

// The match screens the match day opens. Each opener reports whether its screen opened: none opens
// for a manager without a PC (a headless run, tests), and then nothing waits for him.
struct MATCH_DAY_SCREENS {
  // The fixtures screen on the PCs of every playing human manager, on the group; 1 when one opened.
  int (*open_fixtures)(int32_t group);
  // Before a watched match: the screen of a manager whose side plays it (his club screen, from
  // which he goes through the team-selection check to the live match), and the waiting screen of a
  // manager who only watches it; the player PC each opened on (-1 none).
  int (*open_team_screen)(STAFF* manager, int32_t fixture);
  int (*open_waiting)(STAFF* manager, int32_t fixture);
  // The live match screen of the day's fixture on the manager's PCs; the player PC it opened on
  // (-1 none).
  int (*open_live_match)(STAFF* manager, int32_t fixture);
  // The latest scores of a group on the manager's PCs.
  void (*open_latest_scores)(STAFF* manager, int32_t group);
  // The screen loop (SCREEN_MANAGER::monitor), run while a screen the match day opened shows.
  void (*run_loop)();
};
extern MATCH_DAY_SCREENS match_day_screens;

// 0 full engine, 1 quick simulation, for a fixture played in the background.
int match_day_choose_mode(const FIXTURE* fixture);
// Re-arms the continents table of match_day_choose_mode (every new or loaded game).
void match_day_reset_mode_table();
// Whether the fixture interests a human manager although none controls a side of it.
bool match_day_fixture_of_interest(const FIXTURE* fixture);
// The order of the fixtures of a category: competition, stage, the word after the round code,
// round index, round code, then the home clubs' short names.
bool match_day_compare_fixtures(const FIXTURE& a, const FIXTURE& b);
// Whether the background match moves on at this call of the watched matches' ticks (`calls` runs
// 0 to 100): the Background Matches option "Normal" every third call, "Off" every sixth, "High"
// (or no option) every call, so that watched commentary keeps its pace.
bool match_day_background_turn(uint32_t option_flags, int calls);
// The order of a record's period-end tick (495 0, 990 2, 0 4, 1155 6, 1320 8, 1 10; plus one with
// `flag` 1); 255 with the error box for another tick.
uint8_t match_day_phase_order(int period_end, int flag);
// 1 when the club won the fixture (on penalties, after extra time or in the match); 0 otherwise,
// for an unplayed fixture, and with the error box for a club that is neither side.
int match_day_club_won(const FIXTURE* fixture, const CLUB* club);
// What a played match leaves on the people and clubs: each player's reputations and last
// attribute byte as the engine left them, the managers' reputations (their staff following by a
// quarter of the change) and the club's reputation.
// Also: the human managers' sides see the opponents who played; an unsettled star's complaint, a
// major tournament's praise and a foreigner who cannot adapt.
void match_day_update_players(FIXTURE* fixture, const MATCH_RECORD* record);
// The engine's notes on the players of the fixture's two clubs (match_reactions): grievances,
// complaints, incidents, clashes and the pundits' view.
void match_day_process_player_notes(FIXTURE* fixture);
// The club's players' reactions to the result: a turn of fortune (from its table position before
// the match, 0 when not kept) or a young player's first chance. Missing arguments are an error.
void match_day_club_reactions(CLUB* club, CLUB* opponent, FIXTURE* fixture, int position_before,
                              MATCH_RECORD* record);

// The after-match steps of the modules that take a played match, in the order they run (each
// with the calendar's fixture and the record). Until a module exists its entry does nothing.
using MATCH_DAY_AFTER_STEP = void (*)(FIXTURE* fixture, MATCH_RECORD* record);
void match_day_no_step(FIXTURE* fixture, MATCH_RECORD* record);
// The players an idle club can field today, each asked in squad order.
int match_day_idle_club_players(CLUB* club);
struct MATCH_DAY_SERVICES {
  MATCH_DAY_AFTER_STEP pay_match_bonuses = match_day_no_step;      // contracts
  MATCH_DAY_AFTER_STEP process_fixture_cards = match_day_no_step;  // discipline
  MATCH_DAY_AFTER_STEP national_teams = match_day_no_step;         // not after an abandoned match
  MATCH_DAY_AFTER_STEP injuries = match_day_no_step;
  // The working file of the injury histories: the match day's passes keep it open while they run,
  // since counting a squad brings its players' fitness up to date, and an injury that ends goes to
  // his history. Null until fitness exists.
  FILE_LLIST* (*injury_histories)() = [] { return static_cast<FILE_LLIST*>(nullptr); };
  // The working file of the ban histories, which a served ban goes to after a match: kept open
  // while the slot's matches are processed. Null until discipline exists.
  FILE_LLIST* (*ban_histories)() = [] { return static_cast<FILE_LLIST*>(nullptr); };
  // The rest only after a match that was not abandoned.
  MATCH_DAY_AFTER_STEP player_stats = match_day_no_step;
  MATCH_DAY_AFTER_STEP transfers = match_day_no_step;
  MATCH_DAY_AFTER_STEP club_records = match_day_no_step;
  MATCH_DAY_AFTER_STEP staff_records = match_day_no_step;
  MATCH_DAY_AFTER_STEP awards = match_day_no_step;
  MATCH_DAY_AFTER_STEP managers = match_day_no_step;
  MATCH_DAY_AFTER_STEP finance = match_day_no_step;
  MATCH_DAY_AFTER_STEP scouts = match_day_no_step;
  // The reactions of the club's players to the result, given its table position before the match
  // (0 when not kept).
  void (*club_reactions)(CLUB* club, CLUB* opponent, FIXTURE* fixture, int position_before,
                         MATCH_RECORD* record) = match_day_club_reactions;
  // Whether a human manager's scout watches the fixture (the mode decision's last test).
  bool (*scout_watches)(const FIXTURE* fixture) = [](const FIXTURE*) { return false; };
  // The notes the engine left on the match's players.
  void (*process_player_notes)(FIXTURE* fixture) = match_day_process_player_notes;
  // Temporary players lent to the short squads of a fixture before its match (mode -1 a watched
  // match, -2 one played in the background pass or an idle clubs' match, -3 the background match
  // that runs between a watched match's ticks) and taken back once its engine is freed. Until
  // they exist nobody is lent, and a side short of eleven gets the stand-in's result.
  void (*add_virtual_players)(FIXTURE* fixture, int mode, int retry) = [](FIXTURE*, int, int) {};
  void (*remove_virtual_players)(FIXTURE* fixture) = [](FIXTURE*) {};
  // Whether the fixture's sides were filled with temporary players: a filled side, reserve or not,
  // plays the match when it has eleven players.
  bool (*virtual_players_lent)(const FIXTURE* fixture) = [](const FIXTURE*) { return false; };
  // Asks for the records that lending players to the side will read, one stage of
  // `MATCH_DAY_LEND_STAGES` at a time: each stage reads only what the stage before asked for, so
  // the passes that play their matches one after another ask each stage a match further ahead than
  // the next. Hints only: nothing is written, and until the players exist nothing is asked.
  void (*lend_ahead)(const CLUB* side, int stage) = [](const CLUB*, int) {};
  // The players an idle club can field in its match behind the scenes today: those with a playing
  // record, not out injured and not away with a national squad (asked for his own club). The
  // temporary players' module counts them in the walk that counts the squad for its fill as well.
  int (*idle_club_players)(CLUB* club) = match_day_idle_club_players;

  // ---- the press, the transfer shortlists and the managers' table (until they exist: nothing) ----
  // A complaint story of the kind about the player at the club; a praise story.
  void (*complaint_story)(STAFF* person, CLUB* club, int kind, FIXTURE* fixture) = [](STAFF*, CLUB*, int, FIXTURE*) {};
  void (*praise_story)(STAFF* person, CLUB* club, int kind, FIXTURE* fixture) = [](STAFF*, CLUB*, int, FIXTURE*) {};
  // The press's report of an incident of the match (a note), of a clash between two players, and
  // the pundits' view of a player.
  void (*report_incident)(const MATCH_NOTE* note, FIXTURE* fixture) = [](const MATCH_NOTE*, FIXTURE*) {};
  void (*report_clash)(STAFF* person, STAFF* other, FIXTURE* fixture) = [](STAFF*, STAFF*, FIXTURE*) {};
  void (*pundit_reaction)(STAFF* person, CLUB* club, FIXTURE* fixture) = [](STAFF*, CLUB*, FIXTURE*) {};
  // Whether the club's transfer shortlist names the person.
  bool (*on_shortlist)(const CLUB* club, const STAFF* person) = [](const CLUB*, const STAFF*) { return false; };
  // The club's manager loses standing: the first and the second confidence measure of the managers'
  // table go down by the amounts (each kept within its bounds).
  void (*lower_manager_confidence)(CLUB* club, int first, int second) = [](CLUB*, int, int) {};
};
extern MATCH_DAY_SERVICES match_day_services;

// The lending stages asked before the k-th of `count` matches played one after another: stage s
// for the match MATCH_DAY_LEND_STAGES + 1 - s places on, so that each of its stages is asked a
// match after the one before and the last two matches before the side is filled, in time for what
// it asks for to come in. `sides(i)` gives the i-th match's sides.
constexpr int MATCH_DAY_LEND_STAGES = 3;
struct MATCH_DAY_SIDES {
  const CLUB* home;
  const CLUB* away;
};
template <class SIDES>
void match_day_lend_ahead(size_t k, size_t count, SIDES sides) {
  for (int stage = 0; stage < MATCH_DAY_LEND_STAGES; ++stage) {
    const size_t at = k + static_cast<size_t>(MATCH_DAY_LEND_STAGES + 1 - stage);
    if (at >= count) continue;
    const MATCH_DAY_SIDES s = sides(at);
    match_day_services.lend_ahead(s.home, stage);
    match_day_services.lend_ahead(s.away, stage);
  }
}

// Told of every fixture of the slot once its post-match step ran, with its match record (its mode
// says whether it was played in full), and of every postponed one, without a record (the headless
// run prints them); null for none.
extern void (*match_day_observer)(const FIXTURE& fixture, const MATCH_RECORD* record);
// The fixtures given the stand-in's result (a side without eleven players for the engine) since
// the program started; the benchmarks count them.
extern int64_t match_day_stand_in_count;
// The matches the engine played since the program started, quick and full (the match days' and
// the simulated statistics' matches alike); the benchmarks count them.
extern int64_t match_day_quick_match_count;
extern int64_t match_day_full_match_count;
void match_day_count_match(int mode);

// The day loop's match step of one slot: makes the match day of the date and slot (match_day_data),
// shows its fixtures when `show` is set and plays it; the number of matches played.
int match_day_play_slot(const DATE& date, int slot, int show);
// After the competitions' daily step: shows the results when `show` is set, then clears and frees
// the match day.
void match_day_finish_slot(int show);
// Fills the game_hooks entries the menu bar and the human managers ask of the match day.
struct GAME_HOOKS;
void match_day_fill_game_hooks(GAME_HOOKS& hooks);
