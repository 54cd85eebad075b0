// The working data of one open tactics screen: the side shown, where its players come from (a
// stored match, a running match or the club's selection) and the state being edited, with the
// row helpers that the screen and its dialogs share.
#pragma once
#include <cstdint>

#include "code/comp/fixture.h"
#include "code/match_stats/match_record.h"
#include "code/tactics/formation.h"
#include "code/tactics/tactics.h"

class KZ3_MATCH_ENGINE;
class MATCH_PLAYER;
struct CLUB;
struct STAFF;

constexpr int TACTICS_ROWS = 20;
constexpr int TACTICS_STARTERS = 11;
constexpr int TACTICS_SUBSTITUTIONS = 9;
// Pages of the screen.
constexpr uint8_t TACTICS_PAGE_OVERVIEW = 1;
constexpr uint8_t TACTICS_PAGE_WITH_BALL = 2;
constexpr uint8_t TACTICS_PAGE_WITHOUT_BALL = 3;
// A row that holds no penalty place.
constexpr uint8_t TACTICS_NO_ROW = 255;
// What a row helper answers for "no opposing row".
constexpr uint8_t TACTICS_NO_OPPONENT = 255;
// Formation-slot codes of a match player that the row helpers read (as unsigned bytes).
constexpr uint8_t TACTICS_SLOT_TREATED = 254;  // off for treatment, his slot kept in the next byte
constexpr uint8_t TACTICS_SLOT_BENCH = 255;       // a substitute not yet used
constexpr uint8_t TACTICS_SLOT_SUBSTITUTED = 252;
constexpr uint8_t TACTICS_SLOT_EMPTY = 251;

// What the screen keeps of one of the side's match players while a match runs (the engine's
// records stay in the engine).
struct TACTICS_MATCH_PLAYER {
  STAFF* staff = nullptr;
  uint8_t formation_slot = TACTICS_SLOT_EMPTY;
  uint8_t previous_slot = 0;
  uint8_t injured = 0;
  uint8_t cautions = 0;
  uint8_t red_cards = 0;
  int8_t match_rating = 0;
  uint8_t goals = 0;
  float condition = 0;
  // Minutes of the clock (255 none) and whether a substitution took him off.
  uint8_t minute_on = 255, minute_substituted = 255, minute_sent_off = 255, minute_injured = 255;
  uint8_t substituted = 0;
};

// The state one change of the screen can alter; copied whole for undo.
struct TACTICS_EDIT_STATE {
  FORMATION formation;
  uint8_t page = TACTICS_PAGE_OVERVIEW;
  uint8_t previous_page = TACTICS_PAGE_OVERVIEW;
  int16_t zone_column = 0, zone_row = 0;
  int16_t previous_zone_column = 0, previous_zone_row = 0;
  int32_t show_runs = 0;
  TACTICS_MATCH_PLAYER players[TACTICS_ROWS];
  uint8_t coming_on[TACTICS_SUBSTITUTIONS] = {};
  uint8_t going_off[TACTICS_SUBSTITUTIONS] = {};
  uint8_t substitution_count = 0;
  int32_t captain = -1;  // staff id
  STAFF* key_roles[2] = {};
  STAFF* set_piece_takers[TACTICS_SET_PIECE_KINDS * 2] = {};
  uint8_t penalty_order[TACTICS_PENALTY_TAKERS];  // squad rows, TACTICS_NO_ROW none
  int32_t changed = 0;
};

struct TACTICS_SCREEN_DATA {
  CLUB* club = nullptr;
  KZ3_MATCH_ENGINE* engine = nullptr;
  int32_t second_team = 0;
  int32_t changes_allowed = 0;
  int32_t stored_match = -1;
  int32_t shoot_out = 0;
  MATCH_RECORD record{};
  FIXTURE fixture;
  int32_t have_fixture = 0;
  CLUB* opponent = nullptr;
  int32_t side = 0;     // the club's side in the fixture and the record: 0 home, 1 away
  int32_t is_home = 1;  // also the opposition's side
  int32_t kit = 1;
  FORMATION* source = nullptr;  // what Ok writes back to
  STAFF* predicted_opposition[TACTICS_ROWS] = {};
  int32_t view_only = 1;
  TACTICS_EDIT_STATE current;
  TACTICS_EDIT_STATE undo;
  int32_t clipboard[FORMATION_SLOTS + FORMATION_SLOTS * FORMATION_BALL_AREAS] = {};
  int32_t clipboard_kind = 0;
  int32_t undo_available = 0;

  // Fills the data for the side (see tactics_screen.h for the arguments). A stored match that
  // cannot be read leaves the data without players, after the error box.
  TACTICS_SCREEN_DATA(CLUB* club, int second_team, KZ3_MATCH_ENGINE* engine, int changes_allowed,
                      int stored_match, int shoot_out);
  // Copies the whole data (the stored match record through MATCH_RECORD::assign).
  static void copy(TACTICS_SCREEN_DATA* to, const TACTICS_SCREEN_DATA* from);

  // The edit guard of every change: nothing in view-only mode (false); else the state goes to the
  // undo copy and undo becomes available.
  bool begin_change();
  // A refused change: the state before it comes back and undo is no longer available.
  void undo_change();
};

// Whether the match day still plays the engine (a screen kept open past its match must not
// reach a freed engine).
bool tactics_screens_engine_running(const KZ3_MATCH_ENGINE* engine);

// ---- rows (rows 0..19, opposition 1 for the fixture's other side) ----
STAFF* tactics_screens_row_player(TACTICS_SCREEN_DATA& data, int row, int opposition);
int tactics_screens_row_on_pitch(TACTICS_SCREEN_DATA& data, int row, int* slot, int opposition);
int tactics_screens_row_label(TACTICS_SCREEN_DATA& data, int row, char* out, int size, int number_only,
                              int opposition);
int tactics_screens_row_name(TACTICS_SCREEN_DATA& data, int row, char* out, int size, int no_placeholder,
                             int style, int opposition);
int tactics_screens_row_text(TACTICS_SCREEN_DATA& data, int row, char* out, int size, int style, int opposition);
// The opposing side's row facing the row in a running match, TACTICS_NO_OPPONENT for none.
int tactics_screens_row_direct_opponent(TACTICS_SCREEN_DATA& data, int row, int opposition);

// ---- a running match (code/screens/tactics/substitutions.cpp) ----
// What the screen keeps of an engine's match player.
TACTICS_MATCH_PLAYER tactics_screens_snapshot(const MATCH_PLAYER& player);
// The row's match player as the engine holds him now (the state's copy before any change).
TACTICS_MATCH_PLAYER tactics_screens_engine_player(const TACTICS_SCREEN_DATA& data, int row);
// Row a's label dropped on row b's: a substitute comes on for a player on the pitch, or two
// players on the pitch exchange their slots. 1 when something changed.
int tactics_screens_swap_rows(TACTICS_SCREEN_DATA& data, int a, int b);
// Row `on` (on the bench, unused) comes on for row `off` (on the pitch) in the screen's copies;
// refused (0) without changes allowed or beyond the substitutions left. A player brought on on
// this visit is replaced without using another substitution.
int tactics_screens_make_substitution(TACTICS_SCREEN_DATA& data, int on, int off);
// Substitutions the side may still make on this visit (0 without an engine or changes allowed).
int tactics_screens_substitutions_open(const TACTICS_SCREEN_DATA& data);
int tactics_screens_is_unused_substitute(const TACTICS_SCREEN_DATA& data, int row);
// "inj 23", "off 23", "sub 23" (warning colour) or "on 23"; empty for none.
void tactics_screens_event_tag(const TACTICS_SCREEN_DATA& data, int row, char* out, int size, bool* warning);
// The opposing player the row's slot marks man to man (chosen, or his direct opponent), none.
STAFF* tactics_screens_marked_player(TACTICS_SCREEN_DATA& data, int row);
// The opposing player who marks the row's player man to man, none.
STAFF* tactics_screens_marker(TACTICS_SCREEN_DATA& data, int row);
// The text of Ok's questions in a running match ("" for none): the substitutions made, a captain
// who is off the pitch, set-piece takers who are.
void tactics_screens_leave_warnings(TACTICS_SCREEN_DATA& data, char* out, int size);
// Makes the best-standing player on the pitch captain when the captain's row is off it.
void tactics_screens_choose_captain(TACTICS_SCREEN_DATA& data);
// Carries the substitutions out in the engine with their commentary and sets the side up again.
void tactics_screens_commit_substitutions(TACTICS_SCREEN_DATA& data);
// The opponent's probable 20 for the fixture (code/screens/tactics/opposition.cpp).
void tactics_screens_predict_opposition(TACTICS_SCREEN_DATA& data);

// ---- slot edits ----
int tactics_screens_set_player_instruction(TACTICS_SCREEN_DATA& data, int slot, uint32_t low, uint32_t high);
int tactics_screens_set_marking(TACTICS_SCREEN_DATA& data, int slot, uint8_t value);
int tactics_screens_set_marked_player(TACTICS_SCREEN_DATA& data, int slot, const STAFF* person);

// ---- penalty order and presets ----
// Places 0..10 that name no row on the pitch take, in turn, the row on the pitch without a place
// whose player stands highest in the manager's team selection (the better penalty taker on a tie).
void tactics_screens_default_penalty_order(TACTICS_SCREEN_DATA& data);
int tactics_screens_set_penalty_order(TACTICS_SCREEN_DATA& data, int place, int row);
int tactics_screens_swap_penalty_order(TACTICS_SCREEN_DATA& data, int place, int other);
int tactics_screens_set_preset(TACTICS_SCREEN_DATA& data, int index);
