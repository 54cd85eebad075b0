#pragma once
// What the match engine asks of the game's modules that are built beside or above it: the
// contracts, fitness and injuries, player statistics, training, retirements, the running
// competitions, the tactics store, the weather, the ground and the officials. Each module fills in
// its entries when it is created and puts the defaults back (match_services_reset) when it goes;
// every default answers as a world without that module: no contract, full condition (10000),
// nobody injured or unfit, no statistics (average rating 6.8), nothing to train, nobody retiring,
// no competition statistics and no club divisions, without a tactics store no captain and no
// set-piece takers, no press stories, no engine routine yet for a shot (it misses, for a goal
// kick) or a goalkeeper's contest at the goal mouth,
// fair weather on a normal pitch, no crowd figures, every fixture's referee taken from the
// officials table, nobody to take the referee's marks, and the match
// engine switched on. The referee's judgements, the challenges, blocks, marking and advantage,
// the shots and the goalkeepers' contests and the players' actions default to the engine's own
// routines.
#include <cstdint>

class COMP;
class KZ3_MATCH_ENGINE;
class MATCH_EVENT_HANDLER;
struct EVENT_LOG_REF;
struct FIXTURE;
struct MATCH_CONDITIONS;
struct MATCH_SHOT;
struct OFFICIAL;
class MATCH_OFFICIAL;
class MATCH_PLAYER;
struct CLUB;
struct DATE;
struct PLAYER;
struct REFEREE_MARKS;
struct STAFF;
struct STAFF_CONTRACT;

// The tactics store's answers (none, or the first squad place, without a store).
int match_tactics_captain_slot(const CLUB* club, bool reserve, bool none_as_255);
STAFF* match_tactics_set_piece_taker(const CLUB* club, int kind, int choice, bool reserve);
STAFF* match_tactics_key_role_player(const CLUB* club, int choice, bool reserve);
void match_tactics_set_captain(const CLUB* club, int slot, bool reserve);
// The fixture's referee in the officials table; null for no referee or an index outside it.
OFFICIAL* match_fixture_referee(const FIXTURE* fixture);

// The tactics store counts the fixture's result for both sides' formations.
void match_tactics_record_result(const FIXTURE* fixture);
// The tactics store empties the club's squad selection for its reserve matches.
void match_tactics_clear_reserve_squad(const CLUB* club);
// A pass received: the receiver's first touch and its duel.
void match_receive_pass(MATCH_PLAYER* player, int quality, int from_col, int from_row);

// How a run with the ball ends (MATCH_SERVICES::run_with_ball): the runner stays in his zone (a
// foul was given or a challenger won the ball), keeps the ball and moves on, or loses it by himself
// and the ball follows him.
enum RUN_RESULT : int { RUN_STOPPED, RUN_KEPT_BALL, RUN_BROKE_DOWN };
// The player's action of the tick, his moves off the ball and his decision on it.
void match_act(MATCH_PLAYER* player);
void match_move_with_team_ball(MATCH_PLAYER* player, int flag);
void match_move_without_team_ball(MATCH_PLAYER* player);
int match_on_ball_decision(MATCH_PLAYER* player, int mode);
int match_run_with_ball(MATCH_PLAYER* runner, int column, int row, int action, int chance_flag,
                        int start_state);
// The player's shot score, his shot, and a goalkeeper's contest at a goal mouth.
int match_shot_score(MATCH_PLAYER* player, int* kind, int* event);
void match_shoot(MATCH_PLAYER* player, int kind, int score, int event, int mode, int pressers);
void match_contest_goalkeeper(MATCH_PLAYER* player, bool opposing, float strength);
// The commentary of a shot at one of its points (code/match/match_shot_commentary.cpp).
void match_shot_commentary(const MATCH_SHOT& shot, int rule);

// The engine's own routines behind the services of play (the defaults below).
int match_official_judge_challenge(MATCH_OFFICIAL* official, MATCH_PLAYER* offender,
                                   MATCH_PLAYER* victim, int kind, int context, uint8_t* foul_class,
                                   int8_t* severity, uint8_t* made_the_most);
int match_official_judge_foul(MATCH_OFFICIAL* official, MATCH_PLAYER* offender,
                              MATCH_PLAYER* victim, int value, int severity, float* temper_factor);
void match_record_challenge(KZ3_MATCH_ENGINE* engine, MATCH_PLAYER* first, int code,
                            MATCH_PLAYER* second, int second_code, int flag);
int match_block_shot(MATCH_PLAYER* player, int value, float distance, int event_value, int wall);
bool match_play_advantage(KZ3_MATCH_ENGINE* engine);
void match_assign_marking(KZ3_MATCH_ENGINE* engine);
void match_contest_loose_ball(KZ3_MATCH_ENGINE* engine, int column, int row);
void match_give_referee_marks(KZ3_MATCH_ENGINE* engine);

// The goalkeeper's gathering of the loose ball he won; he takes it when he holds it.
bool match_gather_ball(MATCH_PLAYER* keeper, int difference);
bool match_can_turn_to(const MATCH_PLAYER* player, int column, int row);
bool match_try_intercept(MATCH_PLAYER* player, int quality, int kind, float distance, int count);
// A whole shoot-out decided at once: each side's kicks drawn 0..4, one more to a side when level.
void match_draw_shootout(KZ3_MATCH_ENGINE* engine);
// One step of the engine's shoot-out (KZ3_MATCH_ENGINE::shootout_step of the due kind).
void match_shootout_step(KZ3_MATCH_ENGINE* engine);
// The squad place the tactics store keeps for the club's kick of a shoot-out (255 none).
int match_tactics_shootout_taker(const CLUB* club, int kick, bool reserve);

// Whether the running competition of the id still matters for the club (false when none runs).
bool match_comp_fixture_matters(int32_t comp_id, const CLUB* club);

// The engine's end-of-match pass (KZ3_MATCH_ENGINE::update_reputations).
void match_update_reputations(KZ3_MATCH_ENGINE* engine);
// The handler's events into the event logs (MATCH_EVENT_HANDLER::write_event_log).
void match_write_event_log(MATCH_EVENT_HANDLER* handler, EVENT_LOG_REF* reference);

// The game's switch of the full match engine (code/game/loop.h: match_engine_enabled).
int32_t match_engine_enabled_switch();

// The runs of a club's competition statistics that the team remarks read, in this order.
enum COMP_RUN : int { COMP_RUN_WON, COMP_RUN_LOST, COMP_RUN_UNBEATEN, COMP_RUN_WINLESS, COMP_CLUB_RUNS };

struct MATCH_SERVICES;
extern MATCH_SERVICES match_services;

struct MATCH_SERVICES {
  // ---- contracts ----
  // The person's contract with the club (main or loan, also through the club's linked club).
  const STAFF_CONTRACT* (*club_contract)(const STAFF* person, const CLUB* club) =
      [](const STAFF*, const CLUB*) -> const STAFF_CONTRACT* { return nullptr; };

  // ---- fitness and injuries ----
  // The person's condition, 0..10000.
  int32_t (*condition)(const STAFF* person) = [](const STAFF*) -> int32_t { return 10000; };
  // The person's injury state; 2 keeps him out of the match.
  int (*injury_state)(const STAFF* person) = [](const STAFF*) { return 0; };
  // Records an injury of the person in the match; an injury already recorded for him in this
  // match may change the kind and severity in force (same kind: severities add up to at most 100;
  // another kind of lower severity gives way). Without the injury records nothing is kept.
  void (*record_match_injury)(STAFF* person, uint8_t* kind, uint8_t* severity) =
      [](STAFF*, uint8_t*, uint8_t*) {};
  // The signed fitness-level counter of a staff id; above 1000 it slows recovery at the breaks.
  int32_t (*fitness_level)(int32_t staff_id) = [](int32_t) -> int32_t { return 0; };
  // The type of the person's current injury; -1 when he carries none.
  int (*current_injury_type)(const STAFF* person) = [](const STAFF*) { return -1; };
  // The body area (0..12) of an injury type.
  int (*injury_body_area)(int type) = [](int) { return 0; };
  // The count kept with the person's recurring injury; 0 when he has none.
  int (*recurring_injury_count)(const STAFF* person) = [](const STAFF*) { return 0; };

  // ---- player statistics ----
  // One statistic of a player in a scope (6 senior club); kinds 1 appearances, 2 goals, ... With
  // no statistics row the counting kinds are 0 and the rating kinds (17, 18, 20) the fallback.
  float (*stat_value)(const PLAYER* player, int scope, int kind, float fallback) =
      [](const PLAYER*, int, int kind, float fallback) {
        return kind == 17 || kind == 18 || kind == 20 ? fallback : 0.0f;
      };
  // The player's career counter n of his statistics record.
  int32_t (*career_counter)(const PLAYER* player, int n) = [](const PLAYER*, int) -> int32_t {
    return 0;
  };
  // His career goals over all clubs, and for one club.
  int32_t (*career_goals)(const STAFF* person) = [](const STAFF*) -> int32_t { return 0; };
  int32_t (*club_career_goals)(const STAFF* person, const CLUB* club) =
      [](const STAFF*, const CLUB*) -> int32_t { return 0; };
  // His appearances for the club (caps do not count).
  int32_t (*club_appearances)(const STAFF* person, const CLUB* club) =
      [](const STAFF*, const CLUB*) -> int32_t { return 0; };
  // Records a rating for a squad member who did not play (the contracts' match bonuses call it
  // for the players left out); nothing is recorded until the player statistics keep such ratings.
  void (*rate_non_playing)(STAFF* person, CLUB* club, CLUB* opponent, FIXTURE* fixture, float rating) =
      [](STAFF*, CLUB*, CLUB*, FIXTURE*, float) {};
  // The game-wide average match rating (6.8 when no ratings exist).
  float (*average_rating)() = [] { return 6.8f; };
  // The average rating of full-mode (quick 0) or quick-mode matches (6.8 when none are kept);
  // until the player statistics keep them apart, the game-wide average.
  float (*mode_average_rating)(int quick) = [](int) { return match_services.average_rating(); };

  // ---- national teams ----
  // Whether the national teams are run (their squads picked and their tournaments played); a
  // game without them gives the major tournaments no extra weight.
  bool (*national_teams_exist)() = [] { return false; };

  // ---- training and careers ----
  // Brings the person's training up to date before he plays.
  void (*update_player_training)(STAFF* person) = [](STAFF*) {};
  // The person's retirement state; 0 when he is not about to retire.
  int (*retirement_state)(const STAFF* person) = [](const STAFF*) { return 0; };

  // ---- tactics ----
  // The squad place of the club's captain in its first team (or, with `reserve`, its reserve
  // side); when no squad place holds him, 255 with `none_as_255`, else 0.
  int (*captain_slot)(const CLUB* club, bool reserve, bool none_as_255) =
      match_tactics_captain_slot;
  // Records the player of the squad place as the club's captain (255: none).
  void (*set_captain)(const CLUB* club, int slot, bool reserve) = match_tactics_set_captain;
  // The club's designated taker: kind 0 and 1 the free-kick lists, 2 left-side and 3 right-side
  // corners; choice 0 first, 1 second. Null when none is named.
  STAFF* (*set_piece_taker)(const CLUB* club, int kind, int choice, bool reserve) =
      match_tactics_set_piece_taker;
  // The squad place of the club's taker of kick 0..10 of a shoot-out; 255 when none is named.
  int (*shootout_taker_slot)(const CLUB* club, int kick, bool reserve) = match_tactics_shootout_taker;
  // The club's key-role player of the choice (0 or 1); null when none is named.
  STAFF* (*key_role_player)(const CLUB* club, int choice, bool reserve) = match_tactics_key_role_player;
  // After a fully played match: the result counts for both sides' formations.
  void (*record_formation_result)(const FIXTURE* fixture) = match_tactics_record_result;
  // After a reserve match of a club a human manager runs: its reserve selection is emptied.
  void (*clear_reserve_squad)(const CLUB* club) = match_tactics_clear_reserve_squad;

  // ---- the match day's settings ----
  // False when the auto set-up switched the match engine off: every match is then simulated.
  bool (*match_engine_enabled)() = [] { return match_engine_enabled_switch() != 0; };

  // ---- weather ----
  // The fixture's match weather, its pitch condition (0 normal, 1 muddy, 2 damp, 4 dry,
  // 8 water-logged, 16 frozen, 32 snowy, 64 hard) and the weather's abandonment value 0..3.
  void (*match_weather)(MATCH_CONDITIONS* conditions, const FIXTURE* fixture) =
      [](MATCH_CONDITIONS*, const FIXTURE*) {};
  int (*pitch_condition)(const MATCH_CONDITIONS* conditions, const FIXTURE* fixture) =
      [](const MATCH_CONDITIONS*, const FIXTURE*) { return 0; };
  int (*weather_abandonment)(const FIXTURE* fixture) = [](const FIXTURE*) { return 0; };

  // ---- the ground ----
  // The fixture's crowd: the total, and the total, home and away supporters into `figures`.
  int32_t (*attendance)(const FIXTURE* fixture, int32_t figures[3]) =
      [](const FIXTURE*, int32_t figures[3]) -> int32_t {
    figures[0] = figures[1] = figures[2] = 0;
    return 0;
  };

  // ---- officials ----
  // Whether the officials are running: only then does a match get its referee.
  bool (*officials_available)() = [] { return true; };
  OFFICIAL* (*referee_record)(const FIXTURE* fixture) = match_fixture_referee;
  // The officials take a referee's marks for a match.
  void (*add_match_rating)(const REFEREE_MARKS& marks) = [](const REFEREE_MARKS&) {};

  // ---- managers ----
  // Whether the club (not a national side) has a manager whose board has little confidence in him
  // and whose job is at risk; without the managers' records nobody is under pressure.
  bool (*manager_under_pressure)(const CLUB* club) = [](const CLUB*) { return false; };

  // ---- media ----
  // Whether the press holds a story with the code about the club (and the person, when given);
  // with `since`, only a story dated on that day or later counts.
  bool (*find_story)(const STAFF* person, const CLUB* club, int news_type, int story_code,
                     const DATE* since) = [](const STAFF*, const CLUB*, int, int, const DATE*) {
    return false;
  };

  // ---- the referee ----
  // The referee's judgement of a challenge or an incident of `kind` between two players: 0 no
  // foul, 1 a foul, 7 a foul given as an indirect free kick; the foul's class, severity and whether
  // the victim made the most of it go to the out values.
  int (*judge_challenge)(MATCH_OFFICIAL* official, MATCH_PLAYER* offender, MATCH_PLAYER* victim,
                         int kind, int context, uint8_t* foul_class, int8_t* severity,
                         uint8_t* made_the_most) = match_official_judge_challenge;

  // The referee's card for a queued foul of `offender` on `victim` (null for an offence without
  // one): 0 nothing, 2 caution, 3 second caution, 4 dismissal, other values a word; the temper
  // factor for the offender's side goes to `temper_factor`.
  int (*judge_foul)(MATCH_OFFICIAL* official, MATCH_PLAYER* offender, MATCH_PLAYER* victim,
                    int value, int severity, float* temper_factor) = match_official_judge_foul;

  // ---- engine routines of play ----
  // Whether the player on the ball can turn towards the zone.
  bool (*can_turn_to)(const MATCH_PLAYER* player, int column, int row) = match_can_turn_to;
  // The injuries a challenge may cause: the first player with his action code, the second player
  // (or none) with his; with the flag the second player is never hurt.
  void (*record_challenge)(KZ3_MATCH_ENGINE* engine, MATCH_PLAYER* first, int code,
                           MATCH_PLAYER* second, int second_code, int flag) =
      match_record_challenge;
  // The ball holder's run towards the step's zone (column, row): a RUN_RESULT.
  int (*run_with_ball)(MATCH_PLAYER* runner, int column, int row, int action, int chance_flag,
                       int start_state) = match_run_with_ball;
  // A player's own move while his side does not have the ball (a tracker following his man).
  void (*move_without_team_ball)(MATCH_PLAYER* player) = match_move_without_team_ball;
  // A player on a pass's route tries to cut it out (the pass's quality, the interception kind
  // 0..5, his zone distance from the passer, whether the touch counts): true when he touched it.
  bool (*try_intercept)(MATCH_PLAYER* player, int quality, int kind, float distance, int count) =
      match_try_intercept;
  // A player on a shot's path tries to block it: 0 it goes on, 1 blocked, 2 deflected.
  int (*block_shot)(MATCH_PLAYER* player, int value, float distance, int event_value, int wall) =
      match_block_shot;
  // A ball the player played reaches a goal mouth: the goalkeeper of the goal he attacks
  // (`opposing`) or of his own goal contests it; a restart it gives is left in `restart`.
  void (*contest_goalkeeper)(MATCH_PLAYER* player, bool opposing, float strength) =
      match_contest_goalkeeper;

  // The held-back offence is called, dropped or kept (advantage); true when it was called.
  bool (*play_advantage)(KZ3_MATCH_ENGINE* engine) = match_play_advantage;
  // The marking targets of the tick.
  void (*assign_marking)(KZ3_MATCH_ENGINE* engine) = match_assign_marking;
  // A pass arrives in the zone with nobody to receive it.
  void (*contest_loose_ball)(KZ3_MATCH_ENGINE* engine, int column, int row) =
      match_contest_loose_ball;

  // A goalkeeper who won a loose ball with his take tries to gather it (the difference of the two
  // challenges' values); true when he holds it (he then has the ball).
  bool (*gather_ball)(MATCH_PLAYER* keeper, int difference) = match_gather_ball;

  // A pass reaches its receiver standing in the ball's zone.
  void (*receive_pass)(MATCH_PLAYER* player, int quality, int from_col, int from_row) =
      match_receive_pass;

  // The player's action of the tick.
  void (*act)(MATCH_PLAYER* player) = match_act;
  // After each minute of quick play: nothing (a watcher may look at the engine here).
  void (*quick_minute_played)(KZ3_MATCH_ENGINE* engine) = [](KZ3_MATCH_ENGINE*) {};
  // One more move of a player while his side has the ball.
  void (*move_with_team_ball)(MATCH_PLAYER* player, int flag) = match_move_with_team_ball;
  // What the player on the ball does with it (mode 0 in play, 4 a shoot-out kick); 1 only for a
  // shoot-out kick he shoots.
  int (*on_ball_decision)(MATCH_PLAYER* player, int mode) = match_on_ball_decision;

  // The score of a shot from the player's zone: a negative `kind` asks for the kind that suits
  // (written back), a kind given is kept; `event` receives its commentary.
  int (*shot_score)(MATCH_PLAYER* player, int* kind, int* event) = match_shot_score;
  // The shot of the kind with its score (the advantage mode, the opponents closing him down).
  void (*shoot)(MATCH_PLAYER* player, int kind, int score, int event, int mode, int pressers) =
      match_shoot;
  // The shot's commentary at one of its points (SHOT_COMMENTARY, code/match/match_shot.h), read
  // from the shot's working values.
  void (*shot_commentary)(const MATCH_SHOT& shot, int rule) = match_shot_commentary;
  // One step of a shoot-out; the state falls back to 0 when the shoot-out is decided.
  void (*shootout_kick)(KZ3_MATCH_ENGINE* engine) = match_shootout_step;
  // After the match: the players' notes and reputations, and the referee's marks.
  void (*write_player_notes)(KZ3_MATCH_ENGINE* engine) = match_update_reputations;
  void (*referee_marks)(KZ3_MATCH_ENGINE* engine) = match_give_referee_marks;

  // ---- the match store ----
  // Appends the match's events to the human or computer pair of event logs (the reference's
  // human byte says which) and fills the reference.
  void (*write_event_log)(MATCH_EVENT_HANDLER* handler, EVENT_LOG_REF* reference) =
      match_write_event_log;
  // The finances' gate receipts of the fixture with the attendance; none until the finances exist.
  int32_t (*gate_receipts)(const FIXTURE* fixture, int32_t attendance) = [](const FIXTURE*, int32_t) -> int32_t {
    return 0;
  };
  // Whether the club's first team wears squad numbers, and giving the player the lowest free one;
  // until the squads exist no club numbers its players.
  bool (*uses_squad_numbers)(const CLUB* club) = [](const CLUB*) { return false; };
  void (*assign_squad_number)(CLUB* club, STAFF* person) = [](CLUB*, STAFF*) {};

  // ---- competitions ----
  // Whether the league reports the fixture's result as deciding for the club (a title or a
  // promotion won, a relegation suffered).
  bool (*league_result_decides)(const FIXTURE* fixture, const CLUB* club) =
      [](const FIXTURE*, const CLUB*) { return false; };
  // Whether the competition id is a league that is a club division or a lower-division pool.
  bool (*comp_is_club_division)(int32_t comp_id) = [](int32_t) { return false; };
  // The club's statistics record in the competition: its int32 values at offsets 25 and 65;
  // false when the competition keeps no record of the club.
  bool (*comp_club_stats)(COMP* comp, const CLUB* club, int32_t* value_25, int32_t* value_65) =
      [](COMP*, const CLUB*, int32_t*, int32_t*) { return false; };
  // The club's current runs in the running competition of the id (COMP_RUN order); false when
  // it keeps no record of the club.
  bool (*comp_club_runs)(int32_t comp_id, const CLUB* club, int32_t runs[COMP_CLUB_RUNS]) =
      [](int32_t, const CLUB*, int32_t*) { return false; };
  // Whether the club's remaining matches in the running competition of the id still matter.
  bool (*comp_fixture_matters)(int32_t comp_id, const CLUB* club) = match_comp_fixture_matters;

  // ---- player statistics, read ahead ----
  // Asks for the statistics record of the player of the id (his record's place in the players'
  // table) ahead of reads of it (with `rows`, his rows a team selection reads too, found through the
  // record asked for earlier); null without statistics.
  void (*prefetch_stats)(int32_t player_id, bool rows) = nullptr;
  // Asks for what a look-up of the person's language skills reads (with `rows`, his entries too,
  // found through what was asked for earlier); null without statistics.
  void (*prefetch_languages)(const STAFF* person, bool rows) = nullptr;
};
extern MATCH_SERVICES match_services;

// Puts every default back (tests, and a module that goes away).
void match_services_reset();
