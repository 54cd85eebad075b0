#pragma once
// One player's state for the length of one match. The engine holds 2 x 20 of them (home squad,
// then away squad); the in-match manager sets each squad member up from the database through
// KZ3_MATCH_ENGINE::place_player_in_team, and from then on every routine of the engine reads and
// changes these fields: where he stands on the 9 x 12 zone grid, which way he faces, his condition,
// his match values, his counters (the match statistics), his running performance (his rating) and
// his links to other players.
//
// The record lives only inside the engine and is never stored or sent, so it keeps the compiler's
// natural layout; it owns nothing on the heap.
#include <algorithm>
#include <cstdint>

#include "code/database/db_people_records.h"
#include "code/database/position_flags.h"
#include "code/match/match_pl_bytes.h"
#include "code/match/zone_areas.h"
#include "code/match/zone_distances.h"

class KZ3_MATCH_ENGINE;
struct CLUB;
struct INJURY;
struct STAFF_CONTRACT;

// Codes of `formation_slot` off the pitch, as signed bytes (255 on the bench ... 251 not set up).
constexpr int8_t SLOT_BENCH = -1;        // 255: a substitute not yet used
constexpr int8_t SLOT_INJURED = -2;      // 254: injured, at set-up or during the match
constexpr int8_t SLOT_SENT_OFF = -3;     // 253
constexpr int8_t SLOT_SUBSTITUTED = -4;  // 252: taken off by a substitution
constexpr int8_t SLOT_NOT_SET_UP = -5;   // 251: constructed and not set up

// A minute field that holds no minute.
constexpr uint8_t MINUTE_NONE = 255;

// The effective attributes of a player for the match, in their stored order.
struct MATCH_ATTRIBUTES {
  float acceleration;
  float aggression;
  float agility;
  float anticipation;
  float balance;
  float bravery;
  float byte34;  // from PLAYER byte 34
  float crossing;
  float decisions;
  float dribbling;
  float finishing;
  float flair;
  float set_pieces;
  float handling;
  float heading;
  float jumping;
  float long_shots;
  float marking;
  float movement;  // from Off The Ball
  float byte53;    // from PLAYER byte 53
  float pace;
  float passing;
  float byte56;  // from PLAYER byte 56
  float positioning;
  float reflexes;
  float stamina;
  float strength;
  float tackling;
  float teamwork;
  float technique;
  float byte65;  // from PLAYER byte 65
  float byte66;  // from PLAYER byte 66
  float vision;  // from Creativity
  float work_rate;
};
static_assert(sizeof(MATCH_ATTRIBUTES) == 34 * sizeof(float));

// The random values drawn for a player every tick, in their stored order.
struct TICK_ROLLS {
  int8_t pace;
  int8_t anticipation;
  int8_t decisions;
  int8_t movement;
  int8_t marking;
  int8_t flair;
  int8_t positioning;
  int8_t vision;
  int8_t agility;
  int8_t work_rate;
};

// The upper bounds of those draws (2 or more), in their stored order (not that of the rolls).
struct TICK_LIMITS {
  int8_t pace;
  int8_t decisions;
  int8_t positioning;
  int8_t movement;
  int8_t marking;
  int8_t flair;
  int8_t vision;
  int8_t anticipation;
  int8_t work_rate;
  int8_t agility;
};


// Action codes whose cost `spend_condition` takes.
constexpr int16_t ACTION_RUN = -1;
constexpr int ACTION_RATINGS = 63;

class MATCH_PLAYER {
 public:
  MATCH_PLAYER();
  ~MATCH_PLAYER();
  MATCH_PLAYER(const MATCH_PLAYER&) = delete;
  MATCH_PLAYER& operator=(const MATCH_PLAYER&) = delete;

  // Fills the record for one match from the database. `squad_index` is 0..19; `slot` is the
  // formation slot (0..10 starts on the pitch, anything else on the bench).
  void setup(KZ3_MATCH_ENGINE* engine, STAFF* staff, int side, int squad_index, int slot);

  uint8_t get_side() const { return side; }
  int16_t get_facing() const { return facing; }
  bool on_pitch() const { return formation_slot >= 0; }
  // The live score of his side, and of the other side.
  uint8_t own_goals() const;
  uint8_t opponent_goals() const;
  // With high_end 1 the penalty area at rows 10..11, else the one at rows 0..1.
  bool in_penalty_area(int high_end) const { return zone_in_penalty_area(high_end, zone_column, zone_row); }
  // His positioning roll when his slot marks by positioning (marking byte bit 0x2), else his
  // marking roll.
  int8_t marking_roll() const;
  // The zone distance from his zone to (column, row); 1000 outside the table.
  float zone_distance(int column, int row) const {
    return zone_distance_between(zone_column, zone_row, column, row);
  }
  // The general position flags of his formation slot in his side's working formation; 0 off the
  // pitch or without an engine. Inline, beside the engine it reads (match_eng.h).
  inline int16_t get_position_flags() const;
  // Whether his playing record is a private stand-in copy (a non-player put in a team), which the
  // reputation updates leave alone.
  bool has_stand_in_record() const { return player == &stand_in; }

  // ---- match values ----
  // His effective ability (`match_ability`) and the 34 effective attributes for the match.
  void compute_effective_attributes();
  // The effective attributes, then the position penalty, the tick limits and the action ratings
  // (left as they were in a quick match, which never reads them), and the tick rolls drawn afresh.
  // With count_forward a player pushed forward of his general position adds to his side's
  // `strength_flag`.
  void update_match_values(bool count_forward);
  // Each action code's rating from the effective attributes, the position penalty `p` and his
  // goalkeeping rating.
  void take_action_ratings(int p, int keeping);
  // How well he leads his side as captain.
  int8_t leadership_score() const;

  // ---- temperament, misconduct and form ----
  // The least temper he falls to: 2 x (25 - his temperament byte).
  float temper_floor() const {
    const int temperament = staff ? rated(staff->temperament) : 0;
    return static_cast<float>(2 * (25 - temperament));
  }
  // temper x factor, kept within the floor and 100.
  void scale_temper(float factor) { temper = std::clamp(temper * factor, temper_floor(), 100.0f); }
  // Whether his temper gets the better of him: type 1 (likeliest) to 5 (rarest); eight times as
  // likely against the player who provoked him. Any other type: false (no draw).
  bool misconduct_chance(int type, const MATCH_PLAYER* other);
  // How readily he fouls the other player (higher against his provoker).
  int foul_tendency(const MATCH_PLAYER* other) const;
  // The temper-driven check for misconduct, with its card and events; `exempt` set asks the
  // referee for his judgement without a card.
  void check_misconduct(uint8_t exempt);
  // The last step of the misconduct check: after a card (not a word) for dissent at a free kick
  // against his side, in the competitions of one nation, the ball moves a row towards his goal.
  void ten_yard_advance(uint8_t card);
  // An offence of his that the referee judges at once.
  void commit_offence();
  // The off-the-ball incident he starts against an opponent in his zone, with the opponent's
  // retaliation; false when nobody in his zone provoked it.
  bool start_incident(int depth);
  // Changes `match_form` by about `step` (1..20); whether it changed.
  bool change_form(int8_t step);
  // Whether the special commentary event may be raised about him now.
  bool special_event_applies(int id);

  // ---- small accessors ----
  // Inline, in match_eng.h beside the engine they read.
  inline int16_t get_actual_position_flags() const;
  // The man-marking target of a slot whose marking byte asks for one.
  MATCH_PLAYER* find_man_marking_target(uint8_t marking) const;
  // The general flags of his previous slot; 0 when that slot is outside 0..10.
  int16_t get_previous_position_flags() const;
  // Both his general and his actual position are on a flank.
  bool plays_wide() const;
  bool has_ball() const;
  // How many rows he stands beyond his side's defensive line (0 on the ball).
  inline int rows_past_line() const;
  bool is_tracked_by(const MATCH_PLAYER* other) const;
  // Takes the player off his trackers; the last one fills the gap.
  void remove_tracker(const MATCH_PLAYER* other);
  bool ball_in_own_half() const;
  void add_busy_ticks(int n) { busy_ticks = static_cast<int8_t>(busy_ticks + n); }
  void set_busy_ticks(int n) { busy_ticks = static_cast<int8_t>(n); }
  void set_confidence(int value);
  // Action codes in which he keeps the ball at his feet or in his hands.
  static bool is_carrying_action(int code);
  // A team event of the side (no player named).
  void raise_side_event(int id, KZ3_MATCH_ENGINE* match, int event_side, int32_t value) const;
  // The 64-bit player instruction word of his slot; 0 off the pitch.
  inline uint64_t instruction_word() const;
  int run_instruction() const;
  int hold_instruction() const;
  int counter_instruction() const;
  // The opponent his slot man-marks, when it does and the target plays; else null.
  // Inline for the common answer (his slot marks nobody by man), in match_eng.h.
  inline MATCH_PLAYER* man_marking_target() const;
  bool in_own_third() const { return side == 0 ? zone_row < 3 : zone_row > 8; }
  bool in_attacking_third() const { return side == 0 ? zone_row > 8 : zone_row < 3; }
  bool in_final_third() const { return side == 0 ? zone_row > 7 : zone_row < 4; }
  bool in_own_half() const { return side == 0 ? zone_row < 6 : zone_row > 5; }
  bool in_wide_column() const { return is_wide_column(zone_column); }
  // Near the centre of his own goal line, or his side's last defender.
  bool in_last_ditch_position() const;
  // The zone distance from his zone to the centre of the goal line he attacks.
  // Inline, in match_eng.h beside the pitch's size.
  inline float distance_to_goal() const;
  // He stands in the goal row he attacks in columns 3..5, or faces its centre within 75 degrees.
  bool faces_goal() const;
  // The angle between his facing and the ball's direction, folded into 0..180.
  int angle_to_ball_direction() const;

  // ---- ball control, reach, feet and turning (code/match/match_pl_ball_control.cpp) ----
  // A goalkeeper who won the ball with his catch tries to hold it; `margin` is his challenge value
  // less the value he beat. 1 when he holds it; 0 when it got away (fumbled or spilled, running
  // loose): nobody wins the ball then.
  int gather_ball(int16_t margin);
  // Whether the goalkeeper stands between the zone the ball comes from and his own goal.
  bool in_reach_of(int column, int row) const;
  // The foot he strikes with from one zone towards another: 0 left, 1 right, 2 none (set-piece
  // kinds); `penalty` receives the weak-foot penalty (0 with his stronger foot or no foot).
  int8_t choose_foot(int kind, int from_column, int from_row, int to_column, int to_row,
                     float reach, int16_t* penalty) const;
  // Whether he faces the zone: within 75 degrees, or with `widened` within a tolerance from his
  // vision, the reach and the distance beyond `base_distance`. With `blockers` the opponents on
  // the route are counted there, and he must also see past them.
  bool faces_zone(int column, int row, bool widened, float reach, float base_distance,
                  int8_t* blockers) const;
  // Whether he is turned so far from the zone that no tolerance of the widened test reaches it:
  // faces_zone then answers false whatever the reach and the distance, and draws nothing.
  inline bool turned_beyond_reach(int column, int row) const;
  // The angle (0..180) between the way he faces and the way to the zone (the ball's direction for
  // his own zone); his engine must be set.
  inline int facing_angle_to(int column, int row) const;
  // faces_zone for a zone whose facing angle is known: the caller asks turned_beyond_reach's
  // question of the angle first, and the angle is not worked out twice.
  bool faces_zone_at(int angle, int column, int row, bool widened, float reach, float base_distance,
                     int8_t* blockers) const;
  // Whether he can turn towards the zone (never towards his own zone).
  bool can_turn_to(int column, int row) const;
  // change_form, and his match values again when his form changed.
  void shift_form(int8_t step);

  // ---- passes in flight (code/match/match_pl_intercept.cpp, match_pl_pass*.cpp,
  // match_pl_receive.cpp) ----
  // His try to cut out a pass on its route (the pass's quality, the interception kind 0..5, his
  // zone distance from the passer, whether the touch counts in his figures): true when he touched
  // the ball and the pass ends here (won, run loose, or an offence given).
  bool try_intercept(int16_t quality, int8_t kind, float distance, uint8_t count);
  // Strikes a pass of the type (PASS_TYPES) from his zone towards the target, aimed at the
  // receiver (null: into space). `into_space` goes in as the ball played ahead of the receiver
  // and comes out also set when the target is not his zone. True when the ball is in flight and
  // no restart followed; an unknown type is reported and plays nothing.
  bool pass(int from_column, int from_row, int type, uint8_t* into_space, MATCH_PLAYER* receiver,
            int to_column, int to_row);
  // The pass to a team-mate from his zone, with the referee's watch for offside; a ball into
  // space makes the receiver its chaser. Whether the ball is in flight.
  bool make_pass(int type, MATCH_PLAYER* receiver, uint8_t into_space, int to_column, int to_row);
  // The ball played into space with nobody to receive it: a cross from near the goal on a wing,
  // else a clearance or a ball up the pitch by the way he faces, pulled towards a wing (always
  // with `to_wing`). `state` is the ball's state as the caller sees it.
  void clear_ball(int state, bool to_wing);
  // The pass's receiver takes it in the ball's zone: his turn, his first touch, the referee's look
  // and the opposing side's challenge, and what follows (`from_column` 255: from the ball's zone).
  void receive_pass(int16_t pass_value, int from_column, int from_row);
  // Once a match, a player who keeps winning the ball late in a match his opponents (`opponent`
  // side) have not scored in is noted as dominant (8654 for code 21 in the air, else 8653).
  void note_dominance(int code, int opponent_side, const MATCH_PLAYER* second);

  // ---- the action of the tick (code/match/match_pl_act.cpp, match_pl_off_ball.cpp) ----
  // His action in the tick's order: rest, drop off or stand, wait while tied up, move with or
  // without his side's ball, or (on the ball) decide what to do with it, perhaps twice.
  void act();
  // His markers follow him when they can and he does not shake them off.
  void tracker_check();
  // The column his shape target drifts to, by his flanks and the sides he plays best.
  int drift_column(int column);
  // His move while his side has the ball or is about to (the flag is the caller's, unused).
  void move_with_team_ball(int flag);
  // His move while his side does not have the ball.
  void move_without_team_ball();

  // ---- on the ball (code/match/match_pl_decision.cpp, match_pl_set_piece.cpp,
  // match_pl_hold.cpp) ----
  // What he does with the ball: mode 0 in play, 4 a shoot-out kick. 1 only in mode 4 when he
  // shoots (the shoot-out then plays the kick); else 0 once the choice was carried out.
  int on_ball_decision(uint8_t mode);
  // A pending restart (not a kick-off) taken at once; false when none was taken.
  bool take_set_piece();
  // He shields the ball from the opposing side's challenge (wasting time with the flag).
  void hold_ball(bool time_wasting);
  // His run with the ball towards the step's zone (code/match/match_pl_run.cpp): a RUN_RESULT
  // (match_services.h). `chance_flag` marks a run that is a chance; `start_state` 4 a shoot-out.
  int run_with_ball(int column, int row, int action, int chance_flag, int start_state);

  // ---- shots (code/match/match_pl_shot_score.cpp, match_pl_shoot.cpp, match_pl_shot_challenge.cpp,
  // match_pl_save.cpp, match_pl_keeper_contest.cpp) ----
  // The kind of his shot (a negative kind lets him choose; the choice is written back) and its
  // score, leaving in `shot_strength` what the save is measured against; `event` receives the
  // shot's commentary. SHOT_NONE (kind 22, event 8065) when he has no shot.
  int16_t get_shot_score(int8_t* shot_type, int16_t* event);
  // The goalkeeper's save score against a ball from the zone (shot_type -1: not a shot), with his
  // second rating when asked; `situation` receives how he is placed (0 normally) and `spilled` 1
  // when he spills it. 0 when he cannot act.
  int16_t get_save_score(int from_column, int from_row, bool second_rating, int shot_type,
                         uint8_t* situation, uint8_t* spilled);
  // His attempt on goal with the kind, score and event of get_shot_score, in the mode (1 open
  // play, 2 an offence held back, 4 a shoot-out kick, 5 and 6 a penalty or free kick to be taken
  // again), with the opponents closing him down. Everything it changes is in the engine.
  uint8_t shoot(int8_t kind, int16_t score, int16_t event, uint8_t mode, uint8_t pressers);
  // A ball he played reaches the goal mouth he attacks (opposing) or his own: its goalkeeper
  // contests it. A larger strength keeps the ball further from the target (0 counts as 1).
  void contest_opposing_goalkeeper(float strength);
  void contest_own_goalkeeper(float strength);

  // ---- challenges and blocks (code/match/match_pl_challenge.cpp) ----
  // The strength of his challenge with the code (a goalkeeper's code in his own area, or 45 in
  // place of a weak 19, 33 or 34, may replace it) and the tie-up ticks of the player challenged
  // (`first_ticks`) and of the challenger (`second_ticks`); -20 when he shies away from it.
  int16_t challenge_strength(int8_t* code, int8_t* first_ticks, int8_t* second_ticks);
  // His attempt to stop a shot passing his zone (the shot's score, his distance from the shooter,
  // the value its events carry, a direct free kick's wall): true when it ends here (blocked,
  // deflected loose or an offence given).
  bool block_shot(int value, float distance, int event_value, bool wall);

  // ---- condition, tick rolls and performance drift ----
  void draw_tick_rolls();
  // Once per tick of full play: the rolls, and about once a minute risk-taking, recovery and the
  // workload of many passes.
  void tick_update();
  // Once per tick of full play: tie-up ticks, temper and the drift of the performance value.
  void update_performance();
  // Moves his running performance (his rating) by the amount.
  void add_performance(int amount) { performance = static_cast<int16_t>(performance + amount); }
  // A run (code ACTION_RUN, the cost passed as speed) or an action of the code.
  void spend_condition(float speed, int16_t code);
  // The band of condition a run's cost is taken in: 0 above 9500, 1 above 8750, 2 above 7750,
  // else 3.
  static int run_band(float condition) {
    return condition > 9500.0f ? 0 : condition > 8750.0f ? 1 : condition > 7750.0f ? 2 : 3;
  }
  // What a run at the speed costs in the band.
  static float run_cost(float speed, int band) {
    constexpr float BAND_FACTOR[4] = {12.0f, 10.0f, 8.0f, 6.0f};
    return speed * BAND_FACTOR[band] * 0.09090909f;
  }
  // His condition less the cost, never below zero.
  void spend(float cost) {
    // As std::max(0.0f, left).
    const float left = condition - cost;
    condition = 0.0f < left ? left : 0.0f;
  }
  // At half-time (end_flag 0) and when play ends (1).
  void break_recovery(uint8_t end_flag);

  // ---- movement and possession (code/match/match_pl_move.cpp) ----
  // One step towards the zone: a move (ACTION_RUN), a run to the ball (256) or, on the ball, a
  // run with it (15, 17, 18) that its challengers may stop. A player without the ball sometimes
  // makes a second step; his trackers may follow; the step costs condition; a loose ball he
  // reaches becomes his. Whether he changed zone (callers need not look).
  uint8_t move_to(int column, int row, int action, int chance_flag, int start_state);
  // Puts him into the zone at once (no cost, no challenge); the ball goes with its holder. A zone
  // off the pitch or a full list of his side leaves him where he was, with the error box.
  void set_zone(int column, int row);
  // Back towards his own goal: at once to the row just onside of the line his side's attackers
  // face, or one row through a move.
  void step_back_onside(bool at_once);
  // Which way he looks after turning from one zone to another (with his misjudgement and the pull
  // of his stronger foot), 0..359.
  void face_towards(int from_column, int from_row, int to_column, int to_row);
  // He takes the ball: a pass completed to him is credited, his side has possession and the
  // touch, a goalkeeper in his own area holds it unless his own side passed it.
  void gain_possession();
  // He loses the ball and nobody has it; the ball stays in its zone.
  void lose_possession();

  // ---- the record ----
  int8_t squad_index;
  uint8_t passes;
  uint8_t passes_completed;
  uint8_t key_passes;
  uint8_t challenges;
  uint8_t tackles_won;
  uint8_t key_tackles;
  uint8_t aerial_duels;
  uint8_t aerial_won;
  uint8_t key_aerials;
  uint8_t shots;
  uint8_t shots_on_target;
  uint8_t goals;
  uint8_t penalties_taken;
  uint8_t penalties_scored;
  uint8_t goals_conceded;
  uint8_t assists;
  uint8_t dribbles;
  uint8_t interceptions;
  uint8_t offsides;
  uint8_t fouls_committed;
  uint8_t fouls_suffered;
  uint8_t incident_flag;
  int8_t match_form;
  int8_t order_slot;
  int8_t formation_slot;  // 0..10 on the pitch, else SLOT_*
  int8_t previous_slot;
  int8_t match_rating;
  uint8_t injured;
  uint8_t injury_noticed;
  uint8_t substituted;
  uint8_t minute_on;  // MINUTE_NONE when unset, as the three below
  uint8_t minute_off;
  uint8_t minute_sent_off;
  uint8_t minute_injured;
  uint8_t red_cards;
  uint8_t cautions;
  uint8_t first_card_reason;
  uint8_t second_card_reason;
  uint8_t side;
  int8_t zone_slot;  // his index in his zone's list of his side; -1 (255) in no zone
  int16_t move_value;
  int8_t busy_ticks;
  uint8_t stronger_foot;  // 0 left, 1 right
  uint8_t weak_foot_gap;
  int8_t assigned_slot;
  uint8_t debut;
  int16_t mood;
  int16_t commitment;
  int16_t performance;
  int16_t position_penalty;
  int16_t shot_strength;
  int16_t match_ability;
  // Career figures the commentary counts towards; -1000 when not kept for this match.
  int16_t club_goals;
  int16_t international_goals;
  int16_t career_counter;
  int16_t career_goals;
  int16_t season_goals;
  int16_t current_reputation;
  int16_t home_reputation;
  int16_t world_reputation;
  float condition;
  float condition_reference;
  INJURY* injury;
  MATCH_PLAYER* hurt_by;  // the opponent whose challenge hurt him this tick; null none
  float pending_recovery;
  int32_t first_name_id;
  int32_t second_name_id;
  int32_t common_name_id;
  STAFF* staff;
  PLAYER* player;
  MATCH_ATTRIBUTES effective;
  // Counts the writes of `effective`, so that quick play can tell in O(1) that they stand.
  uint16_t effective_serial;
  // Every write of `effective` counts up its serial and the engine's count of such writes.
  void note_effective_written();
  CLUB* club;
  uint8_t dominant_noted;
  int8_t risk_taking;
  int8_t motivation;
  int8_t tracker_count;
  int8_t zone_column;
  int8_t zone_row;
  TICK_ROLLS tick_rolls;
  TICK_LIMITS tick_limits;
  int8_t nerves_roll;
  int8_t nerves_weight;
  int16_t action_rating[ACTION_RATINGS];
  int16_t current_action;
  int16_t facing;
  int16_t confidence;
  KZ3_MATCH_ENGINE* engine;
  float temper;
  int8_t provocations;  // fouls suffered that provoked him (0 at set-up)
  MATCH_PLAYER* provoker;
  MATCH_PLAYER* marking_target;
  MATCH_PLAYER* trackers[3];
  int16_t kit_colour;
  int16_t position_flags;
  // The private copy of a playing record lent to a person without one; `player` points here then.
  PLAYER stand_in;

 private:
  bool is_temporary() const;
  void setup_slot(int slot);
  void setup_attitudes(const CLUB* own, const CLUB* opponent);
  void setup_career_figures(const CLUB* own);
  void setup_motivation(const CLUB* own, const CLUB* opponent, const STAFF_CONTRACT* contract);
  float pre_match_motivation(const CLUB* own, const CLUB* opponent,
                             const STAFF_CONTRACT* contract);
  void motivation_adjustments(const CLUB* own, const CLUB* opponent,
                              const STAFF_CONTRACT* contract);
  void raise_event(int id, const MATCH_PLAYER* second = nullptr) const;
  void card_events(uint8_t card, bool serious);
  MATCH_PLAYER* incident_opponent(int* kind, int* event);
  void drift_goalkeeper(int against_shots);
  void drift_sweeper(int against_goals, bool contribution);
  void drift_defender(int against_goals, bool contribution, bool wide);
  void drift_defensive_midfielder(int against_goals, bool contribution);
  void drift_midfielders(int16_t group);
  void drift_forward();
  void closing_rule();
  void performance_floors();
  bool change_zone(int column, int row);
  void trackers_follow();
  void spend_run(int from_column, int from_row);
  void meet_loose_ball();
  void face_play();
};

// Inline, as the one below: the quick simulation asks both of every player every minute.
inline int MATCH_PLAYER::foul_tendency(const MATCH_PLAYER* other) const {
  float t = temper * 0.01f + 0.75f;
  if (other && other == provoker) return static_cast<int>(t * (provocations + 5) * 2.5f);
  return static_cast<int>((t * provocations + 5.0f) * 0.5f);
}

inline void MATCH_PLAYER::spend_condition(float speed, int16_t code) {
  float effort = 200.0f - 8.5f * effective.stamina;
  float cost;
  switch (code) {
    case 19:
    case 33:
      cost = effort * 0.3818181818f;
      break;
    case 21:
    case 36:
    case 46:
      cost = effort * 0.5454545454f;
      break;
    case ACTION_RUN:
      cost = run_cost(speed, run_band(condition));
      break;
    default:
      cost = effort * 0.1636363636f;
      break;
  }
  spend(cost);
}

// Whether the player stands in the penalty area his side defends.
inline bool in_own_area(const MATCH_PLAYER& p) { return p.in_penalty_area(p.side == 0 ? 0 : 1); }
