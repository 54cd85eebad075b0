#pragma once
// The match day's screens: the fixtures of the slot's competition groups before the matches and
// their results after, paged by Continue Game; the team-selection check before a watched match;
// the waiting screen of a manager who watches a match without a side in it; the live match of a
// watched fixture (its score and minute, paced by the match day) and the latest scores of a group
// while the watched matches run. Each reaches the match being played through match_day_data and
// shows nothing once it is gone. They fill match_day_screens and
// game_hooks.match_screens_continue_check.
#include <cstddef>
#include <cstdint>

struct CLUB;
struct STAFF;
struct FIXTURE;
struct MATCH_VIEW;
struct MATCH_RECORD;
struct MATCH_RECORD_TEAM;
struct MATCH_RECORD_PLAYER;
struct MATCH_DAY_FIXTURE;
struct LEAGUE_TABLE_ROW;
class COMP;
class COMP_TEXT;
class LEAGUE;

// Command codes of the fixtures page's chooser and league-position labels.
constexpr int32_t MATCH_SCREENS_CHOOSE_GROUP = 1;
constexpr int32_t MATCH_SCREENS_PROGRESS = 2;
// Command codes of the team-selection check's buttons, and the answers it leaves.
constexpr int32_t TEAM_CHECK_OK = 1;
constexpr int32_t TEAM_CHECK_NO = 2;
constexpr int32_t TEAM_CHECK_YES = 3;
// The purpose under which the team-selection check answers (no other dialog leaves it), and the
// request of the club screens' squad-numbers dialog for the check.
constexpr int32_t TEAM_CHECK_PURPOSE = 107;
constexpr int32_t TEAM_CHECK_REQUEST = 67;

// ---- The slot's fixtures and results ----
// The page of one competition group of the match day on every PC of the manager (of every PC
// without one); 1 when it opened on some PC, 0 (error box for a missing group) when not.
int match_screens_open_day_fixtures(STAFF* manager, int32_t group);
// The cells of a fixtures page just pushed on this PC alone.
void match_screens_set_day_fixtures_cells(int32_t group);
void match_screens_draw_day_fixtures();
int32_t match_screens_handle_day_fixtures(int16_t event);

// ---- Continue Game during a match day ----
// The match day's part of the menu bar's handling: the next fixtures page, the team-selection
// check before a watched match and its answer. A loop code, 0 when the event is not its business.
int32_t match_screens_continue(int16_t event);

// ---- The team-selection check ----
// The dialog over the current player's screens, for his manager's side in the viewed match.
void match_screens_open_team_check();
void match_screens_draw_team_check();
int32_t match_screens_team_check_events(int16_t event);
// Whether one of the check's refusals would name the player (international duty, loaned out,
// ineligible, banned, injured, no work permit); true for a missing argument.
bool match_screens_player_refused(STAFF* person, const CLUB* club, const FIXTURE* fixture);
// The stand-in of the squad page's match squad (game_hooks.squad_screens_select_for_match): the
// manager's assistant keeps the selected players who may play and fills the empty places of the
// match squad from the side's own players in squad order.
void match_screens_assistant_selection(CLUB* club, int second_team, const FIXTURE* fixture);
// The starting slot 0-10 of the best player by team-selection score (ties keep the lower slot),
// -1 when no starter is selected (and, with the error box, without a club).
int8_t match_screens_choose_captain(const CLUB* club, int second_team);
// The check's text as the dialog shows it, with its name links, and the subtitle: 1 for a
// refusal, 2 for the confirmation; 0 after the error box without a club, fixture or output.
int match_screens_team_check_text(const CLUB* club, const FIXTURE* fixture, int second_team, COMP_TEXT* text,
                                  char* subtitle, size_t subtitle_size);

// ---- The waiting screen and the live match's state button ----
// The waiting screen on every PC of the manager (error box without one); the PC, -1 none.
int match_screens_open_waiting(STAFF* manager, int32_t fixture);
void match_screens_draw_waiting();
int32_t match_screens_waiting_events(int16_t event);
// The state button's text (kind 1 waiting, 2 kick off, 3 re-start, 4 pause, 5 continue) and
// attribute word; 0 after the error box for a missing view or buffer, a size below 100 or another
// kind.
int match_screens_state_button_text(uint8_t kind, const MATCH_VIEW* view, char* text, size_t size,
                                    int32_t* attribute);

// ---- The live match ----
// Opens the live match of the match day's fixture on every PC of the manager, each viewer paused
// until he kicks off; starts the match once every viewer is there. The first PC it opened on, -1
// (error box for a missing manager or fixture) for none.
int match_screens_open_live_match(STAFF* manager, int32_t fixture);
void match_screens_draw_live_match();
int32_t match_screens_handle_live_match(int16_t event);
// Frees what the screen's cells own (the record as last shown).
void match_screens_close_live_match();
// The commentary speeds of the live match's choice list, Very Fast first.
constexpr int16_t LIVE_MATCH_SPEEDS[5] = {20, 55, 90, 125, 150};
// Command codes of the live match's objects.
constexpr int32_t LIVE_MATCH_TACTICS = 1;
constexpr int32_t LIVE_MATCH_STATE_BUTTON = 2;
constexpr int32_t LIVE_MATCH_TAB = 3;
constexpr int32_t LIVE_MATCH_ZONE_VIEW = 4;
constexpr int32_t LIVE_MATCH_TEAM_PREVIOUS = 9;
constexpr int32_t LIVE_MATCH_TEAM_NEXT = 10;
constexpr int32_t LIVE_MATCH_SPEED = 12;

// ---- The match overview panel ----
// The panel between the two heights: period, Last 5 Mins bar, commentary box, date and
// competition with the period scores, scorers, shoot-out, referee, attendance and weather.
void match_screens_add_overview_panel(int32_t top, int32_t bottom);
// The Last 5 Mins bar from the live record, which then becomes the record as last shown.
void match_screens_update_overview_panel();
// Copies of a team block and of a player entry; each returns the destination.
MATCH_RECORD_TEAM* match_screens_copy_record_team(MATCH_RECORD_TEAM* to, const MATCH_RECORD_TEAM* from);
MATCH_RECORD_PLAYER* match_screens_copy_record_player(MATCH_RECORD_PLAYER* to, const MATCH_RECORD_PLAYER* from);

// One row of the scorers table in a side's column: the player named (none on a row that only
// continues his minutes), what he did and his minutes ("6, 24, 89", "pen 12").
struct OVERVIEW_ROW {
  int8_t side = -1;    // the side the player plays for, -1 no name on this row
  int8_t player = -1;  // his entry in that side's team block
  uint8_t kind = 0;    // the key event's kind
  char minutes[48] = {};
};
constexpr int OVERVIEW_ROWS_MAX = 100;
struct OVERVIEW_ROWS {
  OVERVIEW_ROW rows[2][OVERVIEW_ROWS_MAX];  // home column, away column
  int count[2] = {0, 0};
};
// The table's rows from the record's key events (shoot-out kicks aside): a player's later events
// of the same kind (goals and penalty goals alike) merge into his row while the minutes stay
// under 11 characters; an own goal goes to the other side's column.
void match_screens_overview_rows(const MATCH_RECORD& record, OVERVIEW_ROWS* rows);
// The first line of the live panel for the state and the record's period end; null (error box)
// for a period end of no period.
const char* match_screens_period_text(int32_t state, int16_t period_end, char* text, size_t size);
// Whether the overview shows the attendance (from the second half on).
bool match_screens_attendance_shown(const MATCH_RECORD& record);

// ---- The Match Stats panel ----
// The thirteen rows of both sides' figures between the two heights, filled.
void match_screens_add_stats_panel(int32_t top, int32_t bottom);
// Rewrites the values whose figures differ from the record as last shown (all without one).
void match_screens_update_stats_panel();
// A row's value for a side: a count, or an integer percentage ("-" without attempts; the away
// side's headers are 100 less the home side's share).
const char* match_screens_stats_value(const MATCH_RECORD& record, int row, int side, char* text, size_t size);

// ---- The Action Zones panel ----
void match_screens_add_zones_panel(int32_t top, int32_t bottom);
void match_screens_update_zones_panel();
// A view choice (command 4) other than the one shown: the view changes, -11; else 0.
int32_t match_screens_handle_zones_panel(int16_t event);
// The shares of the play in the three thirds for the view (0 each without ticks).
void match_screens_zone_percentages(const MATCH_RECORD& record, int view, int out[3]);
// "Ball in play : 41' 15" for views 0-3, empty for the last five minutes.
const char* match_screens_ball_in_play_text(const MATCH_RECORD& record, int view, char* text, size_t size);
// Whether the view's entry is offered: its period has data (the last five minutes only live).
bool match_screens_zone_view_has_data(const MATCH_RECORD& record, int view, bool live);

// ---- The Match Report panel ----
void match_screens_add_report_panel(int32_t top, int32_t bottom);
// Whether the report shows an event of the minute (counted from 0) at the record's period end:
// only the periods already completed.
bool match_screens_report_shows(int16_t period_end, int minute);
// Frees the played fixture's report handler (cell 45).
void match_screens_free_report_handler();

// ---- The team statistics and Player Ratings panels ----
void match_screens_add_team_stats_panel(int side, int32_t top, int32_t bottom);
// Adds (build 1, into the area) or rewrites in place (build 0) the side's 20 player rows.
void match_screens_fill_team_stats_rows(int build, int16_t area);
// The column page buttons: -11 when the page changed, else 0.
int32_t match_screens_handle_team_stats_panel(int16_t event);
void match_screens_add_ratings_panel(int32_t top, int32_t bottom);
void match_screens_update_ratings_panel();
// "inj 61", "off 80", "sub 70" or "on 60" (the stored minute plus 1, in that precedence) for a
// starter or a substitute who came on; empty otherwise.
const char* match_screens_substitution_text(const MATCH_RECORD_PLAYER& entry, int index, char* text, size_t size);
// The card boxes: bits 0-3 the first box, 4-7 the second (0 hidden, 1 yellow, 2 red).
int match_screens_card_boxes(const MATCH_RECORD_PLAYER& entry);

// ---- The played-fixture screen ----
// A match of the store of played matches (its slot), pushed on the current PC and opened on the
// Player Ratings tab. Fills game_hooks.match_screens_open_result.
void match_screens_open_result(int32_t index);
void match_screens_draw_result();
int32_t match_screens_handle_result(int16_t event);
void match_screens_close_result();
// The match screens' entries of the game's hooks.
struct GAME_HOOKS;
void match_screens_fill_game_hooks(GAME_HOOKS& hooks);

// ---- The openers of match_day_screens (see code/match_day/match_day.h) ----
int match_screens_open_fixtures(int32_t group);
int match_screens_open_team_screen(STAFF* manager, int32_t fixture);
void match_screens_run_loop();

// ---- The latest scores (the live match's tab and the screen of a manager not watching) ----
// The screen on every PC of the manager, showing the match day's group (error box for a missing
// manager or group). Behind match_day_screens.open_latest_scores and
// game_hooks.match_screens_open_latest_scores.
void match_screens_open_latest_scores(STAFF* manager, int32_t group);
void match_screens_draw_latest_scores();
int32_t match_screens_handle_latest_scores(int16_t event);
// The panel: title, chooser of the groups of interest, page controls and rows, filled.
void match_screens_add_scores_panel(int32_t top, int32_t bottom);
// Lays the group's fixtures out page by page and writes the current page's blocks.
void match_screens_fill_scores_page();
// The chooser, the page buttons and (every call) the page turned after five seconds unless held:
// -11 for a full redraw, else 0.
int32_t match_screens_handle_scores_panel(int16_t event);
constexpr int32_t LIVE_MATCH_SCORES_GROUP = 5;
constexpr int32_t LIVE_MATCH_SCORES_PREVIOUS = 6;
constexpr int32_t LIVE_MATCH_SCORES_HOLD = 7;
constexpr int32_t LIVE_MATCH_SCORES_NEXT = 8;

// ---- The live league table ----
// The panel of the stage (error box without one or without the watched fixture's group).
void match_screens_add_live_table_panel(COMP* stage, int32_t top, int32_t bottom);
// The copy's scores from the fixture's key events up to the watched minute (0-0, no aggregate, no
// penalties before it starts; shoot-out goals as penalties).
void match_screens_tally_live_score(const MATCH_DAY_FIXTURE* watched, int32_t index, FIXTURE* copy);
// A copy of the stage with the slot's results of the competition entered as they stand at the
// watched minute, sorted (the caller deletes it); the stage itself is left alone.
LEAGUE* match_screens_live_league(const LEAGUE& stage, const MATCH_DAY_FIXTURE& watched);
// 1 when the row's club stands higher than in the real (sorted) table, -1 lower, 0 the same.
int match_screens_table_marker(const LEAGUE& real, const LEAGUE_TABLE_ROW& row, int position);
