#pragma once
// Everything about one match in progress, in one block that nothing is allocated into during play:
// the two sides of 20 match players, the two in-match managers, the working and kick-off
// formations of both sides, the referee, the 9 x 12 zone pitch with the players standing in each
// zone, the ball, the clock and periods, the restart and shoot-out states, the pending offences,
// the team statistics and possession counters, and the match's commentary handler.
//
// One class serves both ways of playing a match (`mode`: full play-by-play or quick simulation).
// The match day creates one engine per fixture with new, sets it up, plays it, copies the results
// and deletes it. Pointers into the engine's own formations (`general_positions`,
// `actual_positions`, `set_piece_tables`) and the players' links make the block unmovable: it is
// never copied or moved after set-up.
//
// Pitch: columns 0..8 (left to right as the home side attacks), rows 0..11. The home side (0)
// defends row 0 and attacks row 11, the away side (1) the other way round. Every per-side value
// holds the home value first. Clock: 11 ticks a minute.
//
// Arithmetic of every engine routine: each random draw is utils_random in the order the routine
// lists it; reals are float (never double); a real stored into an integer is truncated toward
// zero; 16-bit counters wrap where a routine says so.
#include <cstdint>
#include <cstdlib>

#include "code/match/match_pl.h"
#include "framework/byte_list.h"
#include "code/match/zone_scan.h"
#include "code/match_day/match_conditions.h"
#include "code/match_day/match_manager.h"
#include "code/match_day/match_official.h"
#include "code/tactics/formation.h"

class MATCH_EVENT_HANDLER;
struct CLUB;
struct NON_PLAYER;
class COMP;
struct PITCH_SNAPSHOT;
struct FIXTURE;

constexpr int MATCH_SIDES = 2;
constexpr int MATCH_SQUAD = 20;
constexpr int PITCH_COLUMNS = 9;
constexpr int PITCH_ROWS = 12;
static_assert(PITCH_ROWS == zone_distance_detail::ROWS && PITCH_COLUMNS == zone_distance_detail::COLUMNS);
// Whether the zone lies on the 9 x 12 grid.
constexpr bool on_grid(int column, int row) {
  return column >= 0 && column < PITCH_COLUMNS && row >= 0 && row < PITCH_ROWS;
}
constexpr int TICKS_PER_MINUTE = 11;
// The ticks at which the periods end (before added time).
constexpr int16_t FIRST_HALF_END = 495;
constexpr int16_t SECOND_HALF_END = 990;
constexpr int16_t EXTRA_FIRST_HALF_END = 1155;
constexpr int16_t EXTRA_SECOND_HALF_END = 1320;
// Events have ids 8000..8999; the raised flags are kept per id - 8000.
constexpr int MATCH_EVENT_IDS = 1000;
// The rings keep the latest 55 ticks (five minutes).
constexpr int RING_TICKS = 55;

// Restart kinds (`restart`).
constexpr int8_t RESTART_NONE = 0;  // ball in play
constexpr int8_t RESTART_THROW_IN = 2;
constexpr int8_t RESTART_CORNER = 3;
constexpr int8_t RESTART_GOAL_KICK = 4;
constexpr int8_t RESTART_PENALTY = 5;
constexpr int8_t RESTART_FREE_KICK = 6;
constexpr int8_t RESTART_INDIRECT_FREE_KICK = 7;  // after an offside or an offence rated 7
constexpr int8_t RESTART_KICK_OFF = 8;

// Results of KZ3_MATCH_ENGINE::play.
constexpr uint8_t PLAY_GOES_ON = 1;
constexpr uint8_t PLAY_OVER = 2;
constexpr uint8_t PLAY_BREAK = 4;
constexpr uint8_t PLAY_ABANDONED = 8;

// Shoot-out states (`shootout_state`) the periods and the play loop set and test.
constexpr int8_t SHOOT_OUT_LONG_DUE = 1;
constexpr int8_t SHOOT_OUT_PENALTIES_DUE = 4;
constexpr int8_t SHOOT_OUT_LAST_STATE = 6;
// The kinds of shoot-out as KZ3_MATCH_ENGINE::shootout_step takes them.
constexpr int SHOOTOUT_PENALTIES = 3;
constexpr int SHOOTOUT_LONG = 4;
// `ball_state` of a high ball: a ball in the air, met with a header.
constexpr int8_t BALL_HIGH = 4;
// `abandon_minute` of a match that will not be abandoned.
constexpr uint8_t NO_ABANDONMENT = 255;
// The competition id of a simulated match ("Simulated Stats"): no officials, crowd, injuries or
// formation results.
constexpr int32_t SIMULATED_COMP = -2;

// The seven strengths of the quick simulation, in the order of `quick_strengths`.
enum QUICK_STRENGTH : int {
  QUICK_DEFENCE,
  QUICK_ATTACK,
  QUICK_FINISHING,
  QUICK_KEEPING,
  QUICK_AGGRESSION,
  QUICK_AERIAL_ATTACK,
  QUICK_AERIAL_DEFENCE,
};

// What a player's quick-play strengths take from his match values and his record, worked out
// once and kept while its key (his match attributes, record, position class, and the temper and
// provocations his foul tendency comes from) stays as it was; only his condition and the draws then change from minute to minute.
struct QUICK_VALUES_KEPT {
  // Each of the seven values before his condition counts (the order of QUICK_STRENGTH), and an
  // eighth lane of 0. The rows of four lanes lie on 16-byte lines, so that each is read whole.
  alignas(16) float before_condition[8];
  // Defence, attack and finishing (lanes 0-2) from his record: what is added, then each factor
  // other than 1 in turn, row by row, as many rows as attack's nine factors; the rows past a
  // lane's own, and every row of lane 3, are 0 and 1, which change nothing.
  alignas(16) float added[2][4];
  alignas(16) float factors[9][4];
  // What a minute's run costs him in each band of condition (MATCH_PLAYER::run_band), from the
  // stamina of his playing record.
  float run_cost[4];
  // The bounds of his six consistency draws as two rows of four lanes (his consistency, 20, his
  // consistency, 20), the first four draws and the last four.
  alignas(16) float draw_bounds[4];
  // Each bound's reciprocal, as four_remainders_by_reciprocal takes it.
  alignas(16) float draw_reciprocals[4];
  // His position class's row: the shares of his seven values (eight lanes, the last 0; null
  // without a class, whose player adds nothing and keeps his performance) and the drift of his
  // performance per minute, which falls by 5 from `high` on and rises by 5 below it.
  const float* shares;
  int32_t drift;
  int32_t high;
  MATCH_ATTRIBUTES attributes;
  const PLAYER* player;
  int8_t position_class;
  uint8_t foul;
  int8_t provocations;  // with `temper`, what `foul` comes from
  uint8_t kept;  // 0: nothing kept yet
  // The player's `effective_serial` when kept: while quick play runs it stands for the
  // attributes, which are compared whole otherwise.
  uint16_t serial;
  // 1 when some lane of `factors` past its seventh row is other than 1.
  uint8_t long_factors;
  float temper;
};

// Quick play's terms of the fixture that stand for the whole match: whether the home club plays in
// its own nation's competition, and the boost of attack that its nation's leagues then give (1
// where none), and whether the fixture is a friendly.
struct QUICK_FIXTURE_TERMS {
  uint8_t kept;  // 0: taken afresh at the next ask
  uint8_t domestic;
  uint8_t friendly;
  float domestic_attack;
};

// A side's players with a person on the pitch, in squad order, each beside his kept quick-play
// values, as its strengths last took them; with the engine's count of writes of effective
// attributes at the time (KZ3_MATCH_ENGINE::effective_writes) and whether the list stands.
struct QUICK_SIDE_PLAYERS {
  MATCH_PLAYER* player[MATCH_SQUAD];
  const QUICK_VALUES_KEPT* kept[MATCH_SQUAD];
  uint32_t writes;
  uint8_t count;
  uint8_t missing_person;  // a player on the pitch without a person was passed over
  uint8_t stands;          // 0: taken afresh at the side's next strengths
};

// The performance credit tables of the quick simulation.
enum QUICK_CREDIT : int {
  QUICK_CREDIT_ATTACKERS,
  QUICK_CREDIT_OPEN_DEFENDERS,
  QUICK_CREDIT_SET_PIECE_DEFENDERS,
  QUICK_CREDIT_OPEN_SHOOTERS,
  QUICK_CREDIT_SET_PIECE_SHOOTERS,
  QUICK_CREDIT_SAVERS,
};
constexpr int QUICK_CREDIT_TABLES = QUICK_CREDIT_SAVERS + 1;

// A player on the pitch as quick play's pickers and credits weigh him: his squad index, his
// position class, whether he has a playing record, each picker's weight from his class, the
// flank of his place and his record, and each credit table's factor for his class (0 for none).
// None of them changes until the sides do.
struct QUICK_PICK_ENTRY {
  uint8_t index;
  int8_t position_class;
  uint8_t has_record;
  float tackler;
  float offside;
  float scorer;         // before the consistency draw
  float assister_set;   // before the consistency draw; in open play also x his quickness
  float assister_open;
  float credit[QUICK_CREDIT_TABLES];
};

// A picker that finds nobody.
constexpr uint8_t QUICK_NOBODY = 255;

// The assister's pick of a shot, put off until a goal asks for it: the draws it takes are passed
// over in the sequence at once and read from the table when asked (`next`, the mixer then), or,
// where that cannot be done, the pick made at once (`chosen`).
struct QUICK_ASSIST {
  const int32_t* next = nullptr;  // null: made at once
  int32_t mixer = 0;
  uint8_t side = 0;
  uint8_t set_piece = 0;
  uint8_t chosen = QUICK_NOBODY;
};

// The players a weighed pick (the tackler, the player caught offside) draws for: the picks' entries
// with a playing record and no goalkeeper's class, in squad order, with their two weights; the
// lanes past the count weigh 0.
struct QUICK_WEIGHED {
  alignas(16) float tackler[MATCH_SQUAD];
  alignas(16) float offside[MATCH_SQUAD];
  uint8_t index[MATCH_SQUAD];
  uint8_t count;
  // Whether every player here has a bound of 1..65535 for the draw that may catch him offside
  // (quick_offside_bound), as worked out while play ran and the engine's count of writes of
  // effective attributes stood at `offside_writes`; not kept (0) until then.
  uint8_t offside_kept;
  uint8_t offside_plain;
  uint32_t offside_writes;
};

// A side's score situation (KZ3_MATCH_ENGINE::side_result): goals over both legs when the tie has
// another leg.
struct SIDE_RESULT {
  int goals_for = 0;
  int goals_against = 0;
  bool wins_on_away_goals = false;
  bool has_aggregate = false;
  bool is_leg_three = false;
};

// Modes.
constexpr uint8_t MATCH_MODE_FULL = 0;
constexpr uint8_t MATCH_MODE_QUICK = 1;

// One zone of the pitch: per side, the players of that side standing in it, packed from index 0.
struct MATCH_ZONE {
  MATCH_PLAYER* occupants[MATCH_SIDES][11];
  uint8_t occupant_count[MATCH_SIDES];
};

// Where a squad member stands, as the scans of the pitch ask it: his zone, whether he is on the
// pitch, an outfield player there (his position not the goalkeeper's alone) and in a position
// without the goalkeeper's flag.
constexpr uint8_t PLACE_ON_PITCH = 1;
constexpr uint8_t PLACE_OUTFIELD = 2;
constexpr uint8_t PLACE_NO_KEEPER_FLAG = 4;
// His zone lies on the grid, and `base` finds its distances (zone_distance_at).
constexpr uint8_t PLACE_ON_GRID = 8;
struct PITCH_PLACE {
  int8_t column;
  int8_t row;
  uint8_t flags;
  int16_t base;
};

// A side's statistics of the match (54 bytes, the same laid out naturally as packed). The
// possession shares are kept per possession period: first half, second half, extra time, the whole
// match, the latest 55 ticks.
struct TEAM_STATS {
  uint8_t shootout_goals;
  uint8_t goals;  // the live score
  uint8_t shots;
  uint8_t shots_on_target;
  uint8_t penalties_taken;
  uint8_t penalties_scored;
  uint8_t goals_conceded;
  uint8_t corner_goals;     // scored while the latest restart kind was a corner
  uint8_t free_kick_goals;  // ... one of the two free-kick kinds
  uint8_t set_piece_goals;  // ... while `last_restart` was 6
  uint8_t free_kicks;
  uint8_t corners;
  uint8_t throw_ins;
  uint8_t fouls;
  uint8_t offsides;
  uint8_t red_cards;
  uint8_t yellow_cards;
  uint8_t captain;  // squad index of the captain at kick-off, 255 none
  uint8_t possession[5];
  uint8_t zone_share_attack[5];   // possession while the ball was in the third nearest the
                                  // opponents' goal
  uint8_t zone_share_middle[5];
  uint8_t zone_share_defence[5];  // ... nearest the side's own goal
  int16_t passes;
  int16_t passes_completed;
  int16_t tackles;
  int16_t tackles_won;
  int16_t headers;
  int16_t headers_won;
  int16_t player_counter_a;
  int16_t player_counter_b;
};
static_assert(sizeof(TEAM_STATS) == 54, "a side's statistics are 54 bytes");

// One offence waiting for the referee's judgement at the next stoppage.
struct OFFENCE_RECORD {
  MATCH_PLAYER* offender;
  MATCH_PLAYER* victim;  // may be null
  int8_t severity;
  int8_t action;  // the action code of the offence
  int8_t value;   // handed to the referee with it
};

// The slot list of a side with no formation attached: no position flags in any slot. Only the
// slot lists of attached formations are ever written through.
inline PACKED<POSITION_FLAGS> match_no_positions[FORMATION_SLOTS] = {};

class KZ3_MATCH_ENGINE {
 public:
  // Constructs the 40 match players, the two managers, the two working and the two kick-off
  // formations (each the default formation) and the referee, in this order; nothing else is
  // set up (every other member starts at zero until set-up).
  KZ3_MATCH_ENGINE();
  // Frees the handler when the engine made it, and the notes list.
  ~KZ3_MATCH_ENGINE();
  KZ3_MATCH_ENGINE(const KZ3_MATCH_ENGINE&) = delete;
  KZ3_MATCH_ENGINE& operator=(const KZ3_MATCH_ENGINE&) = delete;

  // The side's club, and whether it plays with its first team (false without a fixture).
  CLUB* side_club(int side) const;
  bool side_first_team(int side) const;
  // During extra time with the fixture's golden-goal rule (0x80).
  bool golden_goal_applies() const;
  // A match of the simulated-statistics step (competition id -2).
  bool is_simulated_fixture() const;
  // Whether the fixture still matters to the club in the competition (comp_fixture_matters): every
  // player of a side asks it as he is set up, so the answer for the last competition and club
  // asked is kept until the match state is reset.
  bool fixture_matters(COMP* comp, const CLUB* club) const;

  // The reset of set-up: every member that set-up clears or sets to its starting value (counters,
  // rings, zones, the ball, the offences held, the pass in flight, the players met in play). The
  // fixture, the conditions, the kits, the crowd figures and the squads are left to set-up.
  void reset_match_state();
  // Points each side's position arrays and set-piece records into its working formation.
  void attach_formations();

  // Sets the squad member up in the side's record at `squad_no` (0..19); `slot` his formation slot.
  // A bad side or squad position, or no person, gives the error box and 0; 1 when placed.
  uint8_t place_player_in_team(int side, int squad_no, STAFF* staff, int slot);

  // The general (or actual, or previous-slot general) position flags of the player's slot in his
  // side's working formation; 0 when the slot is outside 0..10.
  int16_t general_flags_of(const MATCH_PLAYER& player) const;
  int16_t actual_flags_of(const MATCH_PLAYER& player) const;
  int16_t previous_slot_flags_of(const MATCH_PLAYER& player) const;

  // The zone lists: a player enters a zone at the end of his side's list there; leaving moves the
  // last occupant into his place. False (nothing changed) for a zone off the pitch, a full list,
  // a player already in a zone (enter) or in none (leave).
  bool zone_enter(MATCH_PLAYER& player, int column, int row);
  bool zone_leave(MATCH_PLAYER& player);
  MATCH_ZONE& zone(int column, int row) { return zones[column][row]; }

  // The squad member's place, read from his record.
  PITCH_PLACE place_of(const MATCH_PLAYER& player) const;
  // Calls each(place, squad index) for the side's players on the pitch in squad order until it
  // answers true; whether one did. While play runs the places come from `pitch_places` and
  // `on_pitch_order`, which follow every zone entered and are taken afresh after a change of the
  // sides; otherwise from the records. `each` only reads: it moves nobody.
  template <typename EACH>
  bool each_place(int side, EACH each) const {
    if (places_kept) {
      if (places_stale) keep_places();
      const int count = on_pitch_count[side];
      const PITCH_PLACE* places = pitch_places[side];
      const uint8_t* order = on_pitch_order[side];
      for (int k = 0; k < count; ++k) {
        if (each(places[k], order[k])) return true;
      }
      return false;
    }
    for (int i = 0; i < MATCH_SQUAD; ++i) {
      const MATCH_PLAYER& p = players[side][i];
      if (p.on_pitch() && each(place_of(p), i)) return true;
    }
    return false;
  }
  // As each_place, with the distance from each player's zone to the zone:
  // each(place, squad index, distance). While play runs, with the zone and every player on the
  // pitch on the grid, the distances come from the places' kept bases.
  template <typename EACH>
  bool each_place_at(int side, int column, int row, EACH each) const {
    if (const float* distances = kept_distances_to(side, column, row)) {
      const int count = on_pitch_count[side];
      const PITCH_PLACE* places = pitch_places[side];
      const uint8_t* order = on_pitch_order[side];
      for (int k = 0; k < count; ++k) {
        const PITCH_PLACE q = places[k];
        if (each(q, order[k], distances[q.base])) return true;
      }
      return false;
    }
    return each_place(side, [&](PITCH_PLACE q, int i) {
      return each(q, i, zone_distance_between(q.column, q.row, column, row));
    });
  }
  // offer(place, distance) for every player of the side on the pitch, or only for those not busy
  // unless include_busy; the busy test stands outside the scan when it is not asked.
  template <typename OFFER>
  void offer_places_at(int side, int column, int row, bool include_busy, OFFER offer) const {
    if (include_busy) {
      each_place_at(side, column, row, [&](PITCH_PLACE q, int, float d) { return offer(q, d), false; });
      return;
    }
    each_place_at(side, column, row, [&](PITCH_PLACE q, int i, float d) {
      if (players[side][i].busy_ticks == 0) offer(q, d);
      return false;
    });
  }
  // While play runs, with the zone and every player of the side on the pitch on the grid: where
  // the kept places' bases find their distances to the zone (distances[place.base]); else null.
  const float* kept_distances_to(int side, int column, int row) const {
    if (!places_kept || !on_grid(column, row)) return nullptr;
    if (places_stale) keep_places();
    return places_off_grid[side] ? nullptr : zone_distance_row(zone_distance_index(column, row));
  }
  // The nearest distance and the pressure of a side's places on a zone (space_and_pressure).
  struct SPACE_AND_PRESSURE {
    float nearest;
    uint8_t pressure;
  };
  // A scan of a side's kept places for a zone (see zone_scan.h): every place is read, those that
  // do not count through the far base.
  struct PLACE_SCAN {
    int count;
    const int16_t* no_keeper;  // the side's no_keeper_bases
    const int16_t* outfield;   // the side's outfield_bases
    const float* distances;    // the zone's distances by base
    const uint8_t* pressures;  // the zone's pressures by base
    // The least distance of the places by the bases; SCAN_NOBODY_NEAR when none counts. No
    // distance is negative or a NaN, so the best so far kept on a tie is the same number.
    float least_distance(const int16_t* bases) const {
      float best = SCAN_NOBODY_NEAR;
      for (int k = 0; k < count; ++k) {
        const float d = distances[bases[k]];
        best = best < d ? best : d;
      }
      return best;
    }
    int outfield_pressure() const {
      int pressure = 0;
      for (int k = 0; k < count; ++k) pressure += pressures[outfield[k]];
      return pressure;
    }
    // Both of the above (the least distance by the no-keeper bases) in one walk of the places.
    SPACE_AND_PRESSURE least_distance_and_pressure() const {
      float best = SCAN_NOBODY_NEAR;
      int pressure = 0;
      for (int k = 0; k < count; ++k) {
        const float d = distances[no_keeper[k]];
        best = best < d ? best : d;
        pressure += pressures[outfield[k]];
      }
      return {best, static_cast<uint8_t>(pressure)};
    }
  };
  // While play runs, with the zone and every player of the side on the pitch on the grid: the scan
  // of the side's kept places for the zone and true; else false (the caller scans the places).
  // Stale places also give false: the caller's walk of the places takes them afresh, so that the
  // scan itself calls nothing.
  bool kept_scan(int side, int column, int row, PLACE_SCAN& scan) const {
    if (!places_kept || places_stale || !on_grid(column, row) || places_off_grid[side]) return false;
    const int index = zone_distance_index(column, row);
    scan = {on_pitch_count[side], no_keeper_bases[side], outfield_bases[side], zone_scan_distances(index),
            zone_scan_pressures(index)};
    return true;
  }
  // Takes every place afresh from the records.
  void keep_places() const;
  // The scans' bases of the side's k-th kept place, from the place.
  void keep_scan_bases(int side, int k) const;
  // Whether the kept places are what the records give now (the check mode's question); true
  // while they are not kept or stale.
  bool kept_places_hold() const;
  // Whether the k-th kept place's base and scan bases are those of the fresh place (on the grid).
  bool scan_bases_hold(int side, int k, const PITCH_PLACE& fresh) const;

  // The direction from one zone to another: the current ball direction for the same zone.
  int16_t direction_between(int c1, int r1, int c2, int r2) const {
    if (c1 == c2 && r1 == r2) return ball_direction;
    return zone_direction(c2 - c1, r2 - r1);
  }

  // Whether the side's working formation has a wide forward (or a wide defender): a slot whose
  // general or actual position has a flank flag together with the forward (defender) flag.
  bool side_has_wide_forwards(int side) const;
  bool side_has_wide_defenders(int side) const;
  // The player's side takes a temper factor: f for him, (f + 1) / 2 for his team-mates on the
  // pitch, f / 6 + 0.83 for the rest of the squad.
  void apply_temper_factor(MATCH_PLAYER& player, float factor);
  // Every member of the side's squad takes the factor.
  void apply_side_temper_factor(int side, float factor);
  // Whether the player stands at or behind the deepest player of his side.
  bool is_last_defender(const MATCH_PLAYER& player) const;

  // ---- zones and routes (code/match/match_eng_zones.cpp, match_eng_routes.cpp) ----
  // The side's players on the pitch, also kept in `players_on_pitch`.
  uint8_t count_players_on_pitch(int side);
  // The side's players on the pitch further forward than the row in its direction of attack (the
  // ball holder left out with skip_holder).
  uint8_t count_forward_players(int row, int side, bool skip_holder) const;
  // count_forward_players(row, side, false) for every row of the grid, from one walk of the places.
  void forward_players_by_row(int side, uint8_t counts[PITCH_ROWS]) const;
  // Whether the player can put a cross into the zone of the penalty area he attacks.
  inline bool is_cross_target(const MATCH_PLAYER& player, int column, int row) const;
  // Whether an opponent leaves him room in the row ahead (one of the diagonals, else straight on).
  bool has_space_ahead(const MATCH_PLAYER& player) const;
  // Each side's deepest and foremost outfield players (a pointer stays when the side has none).
  void find_line_players();
  // The side touched the ball: `last_touch_side`, and its touch count up while the other side's
  // falls by 10 when positive.
  void count_touch(int side);
  // The players of the side not in possession on the route between two zones, both ends counted
  // (the second for the off-the-ball routines walks the same zones).
  uint8_t count_route_blockers(int c0, int r0, int c1, int r1) const;
  uint8_t count_route_opponents(int c0, int r0, int c1, int r1) const;
  // Whether a pass of the type is cut out on its route (the end zone is left out unless the pass
  // stays in its zone): each zone's players of both sides, in a drawn order, try to intercept.
  bool pass_route_check(int c0, int r0, int c1, int r1, int pass_type, int quality, int arg);
  // Whether a shot from the zone at the goal of `high_end` (1: row 11) is stopped on its path:
  // 0 clear, 1 blocked, 2 deflected; `deflector` names the player.
  uint8_t shot_path_check(int column, int row, int value, int high_end, int arg_b, int arg_c);
  // The ball off the pitch gives its restart (throw-in, corner or goal kick, from the side that
  // did not touch it last) and true; a ball on the pitch gives false and changes nothing; a
  // restart already pending gives true.
  bool ball_out(int last_side);
  // Puts a ball nobody controls down near the zone (spread zones around; side -1 a drawn side
  // touched it last). Without keep_on_pitch a ball near a touchline may go over it. A shooter's
  // ball in a goal mouth is contested by its goalkeeper. True when a restart follows.
  bool place_loose_ball(int column, int row, int spread, int side, bool keep_on_pitch,
                        bool jostle, MATCH_PLAYER* shooter);

  // ---- shape positions, lines and zone queries (code/match/match_eng_shape.cpp) ----
  MATCH_PLAYER& player_at(int side, int index) { return players[side][index]; }
  // The smallest zone distance from an outfield player of the side on the pitch (not tied up,
  // unless include_busy) to the zone; 5000 when none counts.
  float nearest_distance(int side, int column, int row, bool include_busy) const;
  // How crowded the zone is with the side's outfield players: 3 for one in it, 1 for one within
  // 1.5 zones.
  uint8_t zone_pressure(int side, int column, int row, bool include_busy) const;
  // Both of the above for a zone in one scan, busy players included.
  SPACE_AND_PRESSURE space_and_pressure(int side, int column, int row) const;
  [[gnu::noinline]] SPACE_AND_PRESSURE space_and_pressure_of_places(int side, int column, int row) const;
  // The first two read from the places one by one, out of the way of the kept scans' common path.
  [[gnu::noinline]] float nearest_distance_of_places(int side, int column, int row, bool include_busy) const;
  [[gnu::noinline]] uint8_t zone_pressure_of_places(int side, int column, int row, bool include_busy) const;
  // The side's outfield player on the pitch nearest to the zone; null when none.
  MATCH_PLAYER* nearest_player(int side, int column, int row, bool include_busy);
  // Whether no team-mate is nearer to the zone (a goalkeeper also loses a tie).
  bool is_nearest(const MATCH_PLAYER& player, int column, int row) const;
  // The lines each side's attackers face: `defensive_line`[0] (at least 7) from the away
  // outfield players, [1] (at most 4) from the home ones.
  void update_defensive_lines();
  // The lines worked out afresh into `lines`, the kept ones left as they are.
  void scan_defensive_lines(int8_t lines[MATCH_SIDES]) const;
  // The lines from the records, out of the way of the kept places' common path.
  [[gnu::noinline]] void scan_lines_of_records(int8_t lines[MATCH_SIDES]) const;
  // The lines again only when a move or a change of the sides may have shifted them since.
  void refresh_defensive_lines() {
    if (lines_stale) update_defensive_lines();
  }
  // What may shift the lines while they hold: a player entering a zone beyond his side's line,
  // or leaving the row that sets it; and any change of who plays where (a slot, a formation, a
  // player on or off).
  void note_zone_change(int side, int old_row, int new_row) {
    if (side == 0) {
      int lowest = defensive_line[1] + 1;
      if (new_row < lowest || (old_row == lowest && new_row != lowest)) lines_stale = 1;
    } else {
      int highest = defensive_line[0] - 1;
      if (new_row > highest || (old_row == highest && new_row != highest)) lines_stale = 1;
    }
  }
  void note_lineup_change() { lines_stale = places_stale = quick_picks_stale = 1; }
  // How many rows the player stands beyond the line his side's attackers face (0 on the ball).
  inline int8_t rows_beyond_line(const MATCH_PLAYER& player) const;
  int8_t rows_beyond_line_at(int side, int row) const {
    return static_cast<int8_t>(side == 1 ? defensive_line[1] - row : row - defensive_line[0]);
  }
  // Whether the side's player in the zone has a free run ahead down his column.
  bool free_run_ahead(int side, int column, int row) const;
  // The player's target zone for the pending restart, and for the current phase of play.
  void set_piece_position(const MATCH_PLAYER& player, int* column, int* row);
  void shape_position(const MATCH_PLAYER& player, int* column, int* row);
  // The player's target in his side's shape table for the phase and the ball zone, on the pitch.
  // A slot outside 0..10 keeps his own zone; a target off the pitch is brought onto it; either
  // is reported once a match.
  void shape_target(const MATCH_PLAYER& player, int phase, int ball_column, int ball_row,
                    int* column, int* row);
  // A target off the pitch (c, r), or the player's own zone for a slot outside the table: reported
  // once a match and brought onto the pitch.
  [[gnu::cold, gnu::noinline]] void off_shape_target(const MATCH_PLAYER& player, int c, int r, int* column,
                                                     int* row);

  // ---- stoppages (code/match/match_eng_stoppage.cpp, match_eng_touchline.cpp) ----
  // At a stoppage: the pass and move state cleared and the held-back offence dropped; unless the
  // match is over, the managers' turn (a tired player noticed, stances, time wasting,
  // substitution checks, the added time announced, computer sides' tactical changes, touchline
  // reactions in a watched match) and the players placed for the pending restart. A restart kind
  // outside 0..8 is fatal.
  void stoppage();
  // The side's outfield players whose attacking figures and condition are high enough for their
  // place in the shape are told to push forward.
  void push_forward_attackers(int side);
  // One remark from the touchline about the score, the clubs or their nations (watched matches).
  void touchline_reaction();
  // The steps of a stoppage.
  void notice_tired_player(int minute);
  void waste_time();
  void announce_added_time(int minute);
  // The side's new stance (`team_approach`) as team and player instructions, with its commentary
  // (announced only with `announce`, which starts a quiet spell of 165 ticks).
  void change_tactics(int side, int previous, bool announce);
  void place_restart();

  // ---- shoot-outs (code/match/match_eng_shootout.cpp) ----
  // One step of the due or running shoot-out of the kind (SHOOTOUT_PENALTIES or SHOOTOUT_LONG):
  // the preparation, one kick of the side whose turn it is, or the conclusion (event 8196, the
  // kicks scored into the fixture, `shootout_state` back to 0). Five kicks each, over as soon as
  // one side cannot be caught; level after them, one kick each at a time.
  void shootout_step(int kind);
  void prepare_shootout(int kind);
  void shootout_kick(int kind);
  void conclude_shootout();
  // The eleven takers of each side in order: a human side's order from the tactics store, the
  // computer's penalty takers otherwise (and for a place of the order that names nobody able).
  void choose_shootout_takers();
  MATCH_PLAYER* stored_shootout_taker(int side, int kick);
  MATCH_PLAYER* computer_shootout_taker(int side);

  // ---- what a shot's commentary asks (code/match/match_eng_shot_queries.cpp) ----
  // Whether the side is behind before its goal counts: fewer goals, or level in a tie that has an
  // aggregate, outside a third leg, when away goals do not win it.
  bool side_trailing(int side) const;
  // The opponents on the pitch who man-mark the player, and the first of them in squad order.
  uint8_t count_markers(const MATCH_PLAYER& player) const;
  MATCH_PLAYER* first_marker(const MATCH_PLAYER& player);
  // The first player of the side (the player himself included) in the final third, columns 2..6,
  // whom nobody in his zone closes down; null when none.
  MATCH_PLAYER* free_team_mate(const MATCH_PLAYER& player);

  // ---- team remarks after a goal (code/match/match_eng_team_remarks.cpp) ----
  // 1 when the team event `id` (8611..8623) suits the side now: its press stories of the last days,
  // its runs in the league or the form of its bench, with the score and the minute; 0 when it does
  // not, when it was raised for the side before, or without a competition. Ids 8619..8623 write
  // the run they speak of into `value` (may be null) when they suit; another id in 8000..8676
  // always suits.
  int team_special_allowed(uint8_t side, int16_t id, int32_t* value);

  // ---- restart placement (code/match/match_eng_restart.cpp) ----
  // The placement of each restart kind: every player on the pitch goes to his zone, the taker
  // gains the ball. A throw-in, corner, free kick or penalty without a taker and a goal kick
  // without a goalkeeper report it and switch the match to quick play; a kick-off without a
  // taker switches without a report.
  void place_throw_in();
  void place_corner();
  void place_free_kick();
  void place_goal_kick();
  void place_penalty();
  void place_kick_off();

  // ---- set-up (code/match/match_eng_setup.cpp) ----
  // Prepares the engine for the fixture: conditions, kits, referee, crowd, both squads, the mode
  // (0 full, 1 quick; quick is forced when the engine is switched off or, for a match nobody
  // watches, when the squads name fewer than 5 players), the commentary handler (made here when
  // none is given), cohesion, marking, captains, the pre-match notes and the kick-off draw.
  // Returns 1.
  uint8_t setup(FIXTURE* fixture, int mode, MATCH_EVENT_HANDLER* handler, int viewed);
  // The kit (1..3) the away club wears against the home club; 0 with the error box when a club is
  // missing.
  static uint8_t choose_away_kit(const CLUB* home, const CLUB* away);
  // The pre-match notes of unhappy or ambitious players on the pitch (kinds 19, 30, 5, 4 and 6).
  void write_prematch_notes();
  // Cohesion 110, the given handler (or one made here), then both sides' cohesion and marking.
  void fill_cohesion_and_handler(MATCH_EVENT_HANDLER* handler_in);

  // ---- phases of play (code/match/match_eng_phases.cpp, match_eng_space.cpp) ----
  // The tick's acting order of the players on the pitch: the ball holder first at a restart,
  // otherwise by falling acting weight; equal weights keep the draw's order.
  void draw_acting_order();
  // One step of a loose ball; a ball that leaves the grid goes to ball_out.
  void roll_ball();
  void check_counter_attack(int side);
  // The side's cohesion from doubled positions, unhappy players and leadership, then the match
  // values of its players on the pitch.
  void update_cohesion(int side);
  // Every slot that man-marks its direct opponent takes his person (none when there is none).
  void assign_man_marking();
  // The squad index in the other side of the player's direct opponent; -1 when none.
  int8_t get_direct_opponent(int side, int squad_index) const;
  // The best zone around the player (flags: 1 a wide midfielder may move inside, 2 on the ball,
  // 4 keep to the opposing line, 8 no penalty for going back); col and row carry the previous
  // target in and the choice out. False when no zone scored 7.5 or the player has no time to look.
  bool find_space(MATCH_PLAYER& player, int8_t& col, int8_t& row, int flags);
  // How many opponents in his zone close the player down (a tracker counts twice), their summed
  // pressure, and with a list copies of the two strongest whose strength exceeds 5.
  uint8_t closing_down(const MATCH_PLAYER& player, int16_t& pressure, BYTE_LIST* list);
  bool is_available(const MATCH_PLAYER* player, int col, int row) const;
  bool run_ahead_clear(const MATCH_PLAYER& player, int ignore_zone) const;
  inline bool is_on_duty(const MATCH_PLAYER& player) const;
  bool side_holds_back(int side) const;
  // The player who takes a restart of `kind` (2..8) for the side; with shoot-out marks (`used`,
  // per side and squad index) marked players are passed over and null means nobody is left.
  // Without marks a choice that finds nobody, or a bad kind, is fatal.
  MATCH_PLAYER* choose_restart_taker(int side, int kind, const uint8_t (*used)[MATCH_SQUAD]);
  void add_side_performance(int side, int16_t amount);

  // ---- marking (code/match/match_eng_marking.cpp) ----
  // The tick's marking targets: each player in the acting order may take one opponent, entered
  // among that opponent's trackers while he has fewer than three.
  void assign_marking();
  // The opponent the player marks this tick (his man-marking target first, else the best scored
  // near his shape position, or the ball holder near him); null for none.
  MATCH_PLAYER* choose_marking_target(MATCH_PLAYER& player);
  // What one tick's marking choices ask again and again while nobody moves (match_eng_marking.cpp).
  struct MARKING_MEMO;
  MATCH_PLAYER* choose_marking_target(MATCH_PLAYER& player, MARKING_MEMO& memo);
  // 0 when the player is in his own half or blocked on his way to goal, 1 when he is the foremost
  // free attacker, 2 when a free team-mate is nearer the goal.
  uint8_t clear_run_status(const MATCH_PLAYER& player) const;

  // ---- the attack target (code/match/match_eng_attack_target.cpp) ----
  // Where the ball holder plays the ball from its zone: every team-mate on the pitch weighed as a
  // receiver, at his feet or into the space near him, with the pass type the distance and the
  // situation suit. `kind` is -1 in open play, else the set-piece kind (52 corner, 54 throw-in,
  // 55, 90 goal kick, or a pass type). `value` starts as the keep-the-ball baseline; it and the
  // outputs describe the best option found, whose receiver is returned (null: keep the ball, or
  // a holder who goes for goal himself).
  MATCH_PLAYER* choose_attack_target(int from_column, int from_row, int8_t* pass_type,
                                     uint8_t* into_space, int8_t* target_column,
                                     int8_t* target_row, int32_t* value, int kind);

  // ---- challenges (code/match/match_eng_challenge.cpp, match_eng_loose_ball.cpp) ----
  // The defender of the ball's zone who challenges the attacker (or, with none, the side `side`
  // on the ball) for an action of `attack_type`: his tie-up ticks, value, challenge code and
  // whether he stops a clear chance. Null when nobody goes in. `flag` moves the goalkeeper's
  // threshold for the types 17, 18 and 109.
  MATCH_PLAYER* get_opposition_challenge(MATCH_PLAYER* attacker, int side, int attack_type,
                                         int8_t* first_ticks, int8_t* second_ticks,
                                         int16_t* value, uint8_t* code, uint8_t* clear_chance,
                                         int flag);
  // The injuries a challenge may cause to its two players (the second may be null); with `flag`
  // only the first is at risk.
  void record_challenge(MATCH_PLAYER* first, int first_code, MATCH_PLAYER* second, int second_code,
                        int flag);
  // A loose ball arriving in the zone: each side's best challenger meets the other; a foul may be
  // given, else the winner takes the ball (null when nobody wins it).
  MATCH_PLAYER* contest_loose_ball(int column, int row);

  // ---- players leaving and joining (code/match/match_eng_lineup.cpp) ----
  // Whether the side's human manager decides its changes himself (the computer leaves it alone).
  bool side_under_human_control(int side) const;
  // The player is lost to his side: kind 0 sent off in full play; any other kind only lets the
  // side react.
  void player_lost(MATCH_PLAYER& player, int kind);
  // Takes the player off the zone grid and out of all marking; with mode -3, or mode other than
  // -1 for a cached goalkeeper, a team-mate takes over a defensive or midfield slot he leaves.
  void remove_player_from_pitch(MATCH_PLAYER& player, int mode);
  void clear_goalkeeper(int side);
  // The side's goalkeeper (both caches refreshed); an outfield player goes in goal when needed.
  MATCH_PLAYER* get_goalkeeper(int side);
  // An incoming player enters the pitch at column 8, row 6.
  void bring_on_player(MATCH_PLAYER& player);
  void deal_with_injuries();
  // With a player: his stoppage card check; with none: the referee judges every queued offence.
  void judge_offence_queue(MATCH_PLAYER* player);
  void choose_man_of_the_match();
  // After the match: the notes about players sifted into the match day's reactions (with the
  // reactions raised here), and every player's, both managers' and both clubs' reputations moved
  // by the ratings; the match day applies the new values.
  void update_reputations();
  // The side's rating for its manager and club: its players' ratings weighted by their minutes on
  // the pitch, 0.1 lower at the club's own ground and 0.2 higher anywhere else.
  float team_match_rating(int side) const;
  // The minute of the clock, capped at the end of the current period.
  uint8_t capped_minute() const;
  // An event naming up to two players (or a team event with side only), when there is a handler.
  void raise_player_event(int id, const MATCH_PLAYER* first, const MATCH_PLAYER* second,
                          int32_t value = 0);
  void raise_team_event(int id, int side, int32_t value = 0);

  // ---- the play loop, clock and periods (code/match/match_eng_play.cpp, match_eng_periods.cpp,
  // match_eng_team_stats.cpp) ----
  // Advances a set-up match by `steps` clock steps (-1 runs on, up to 255 steps): PLAY_GOES_ON,
  // PLAY_OVER, PLAY_BREAK (half-time, before extra time or at its half-time, before a shoot-out) or
  // PLAY_ABANDONED. Quick mode plays the whole match in one call. Once the match is over or
  // abandoned every further call gives that result again and changes nothing.
  uint8_t play(int8_t steps);
  // After a clock step: 0 play goes on, 1 half-time, 2 extra time follows, 3 half-time of extra
  // time, 4 the match is over (a shoot-out may be due). Writes the period's goals into the fixture.
  uint8_t period_completed();
  // The side's score situation with `extra_goal` (0 or 1) given to it: 1 when it wins on away
  // goals, else its goals minus the opponent's (over both legs when the tie has another leg).
  int8_t side_result(int side, int extra_goal, SIDE_RESULT* out) const;
  // The closing commentary of one side at the end of the match.
  void side_closing_events(int side);
  // Kind 0, 1 or 990: the team counters summed from the players and their ratings from their
  // performance; every kind: the possession shares.
  void update_team_stats(int kind);
  // The possession counters of one tick (side -1 nobody); with keep_window the latest 55 ticks too.
  void update_possession(int side, int keep_window);
  // Quick play's possession: `ticks` of the ball with the side in a third of the pitch (0 its own,
  // 1 the middle, 2 the attacking third), held with the minute's other ticks until
  // count_quick_possession counts them in the current period. Inline: the contests of every minute
  // hold several.
  void hold_quick_possession(int side, int third, int ticks) { quick_held_ticks[side][third] += ticks; }
  // The held ticks counted in the current period and cleared; the counters are sums (the
  // 16-bit ones wrap), so counting a minute's ticks at once leaves what counting them one by one
  // does.
  void count_quick_possession();
  // The possession shares of every period from the counters, once a quick match is over; the
  // latest 55 ticks take the whole match's shares.
  void quick_possession_shares();

  // ---- quick simulation (code/match/match_quick_*.cpp, match_eng_injury.cpp) ----
  // Plays the match minute by minute from the current minute and score to its end, then finishes
  // it (quick_finish).
  void quick_simulate();
  // After the last minute: the aggregate of a second leg, a late goal in a level league match,
  // the injuries, the ratings and the pass figures.
  void quick_finish();
  // How readily the other side's defence gives way to the side's attack (a factor of its size).
  float quick_ease_factor(int side) const;
  // The seven strengths of one side from its players on the pitch (their performance drifts and
  // their condition is spent as they are counted).
  void quick_team_strengths(int side);
  // Every player's kept quick-play values and the fixture's kept terms are taken afresh.
  void forget_quick_values();
  // The fixture's terms, kept from the first ask until forget_quick_values.
  const QUICK_FIXTURE_TERMS& quick_fixture_terms() const {
    if (!quick_terms.kept) quick_terms = take_quick_fixture_terms();
    return quick_terms;
  }
  QUICK_FIXTURE_TERMS take_quick_fixture_terms() const;
  // Every player of the side on the pitch gains amount x his position class's factor of the table,
  // owed until quick_pay_credits.
  void quick_credit(int side, int amount, QUICK_CREDIT table);
  // The side's owed credits added to its credited players' performance (both sides: -1).
  void quick_pay_credits(int side) const;
  // The weighted pickers: a squad index of the side, QUICK_NOBODY when nobody qualifies.
  uint8_t quick_pick_scorer(int side, bool penalty);
  uint8_t quick_pick_assister(int side, bool set_piece);
  // The assister's pick put off: the sequence moves on past its draws as quick_pick_assister
  // moves it, and quick_assister_of gives the same player, asked before anything the pick reads
  // (the players' effective attributes and records, the side's picks) has changed.
  QUICK_ASSIST quick_defer_assister(int side, bool set_piece);
  uint8_t quick_assister_of(const QUICK_ASSIST& assist) const;
  uint8_t quick_pick_offender(int side, int card);
  uint8_t quick_pick_offside_player(int side);
  // True when the side's offside cannot come this turn: the draw after the pick of the player
  // and his draw below quick_offside_bound draws 0 of 2, and every player the pick may take has a
  // bound of 1..65535 (one draw of the table). The sequence then moves on past the three steps'
  // draws at once, without the pick. False, leaving the sequence as it was, otherwise.
  bool quick_offside_passed_over(int side);
  uint8_t quick_pick_tackler(int side);
  // A random player of the side on the pitch, drawn by squad place until one on the pitch is hit
  // (at most 120 draws); null when none was hit.
  MATCH_PLAYER* quick_random_on_pitch(int side);
  // The side's players on the pitch in squad order as the pickers weigh them: while play runs
  // kept in `quick_picks` and taken afresh after a change of the sides, otherwise taken afresh at
  // every call. The count goes to `count`.
  const QUICK_PICK_ENTRY* quick_pick_entries(int side, int* count) const {
    if (!places_kept || quick_picks_stale || !quick_picks_taken[side]) keep_quick_picks(side);
    *count = quick_picks_count[side];
    return quick_picks[side];
  }
  // The side's weighed picks, kept and taken afresh with its entries.
  const QUICK_WEIGHED& quick_weighed_picks(int side) const {
    int count = 0;
    quick_pick_entries(side, &count);
    return quick_weighed[side];
  }
  // The side's players on the pitch as a mask of squad indexes (bit i for players[side][i]), kept
  // and taken afresh with its entries.
  uint32_t quick_on_pitch_mask(int side) const {
    int count = 0;
    quick_pick_entries(side, &count);
    return quick_on_pitch[side];
  }
  // Takes them afresh into `quick_picks` and `quick_weighed`, and the credit rows with them.
  void keep_quick_picks(int side) const;
  void take_credit_rows(int side) const;
  bool kept_credit_rows_hold(int side) const;
  // The check mode's looks at quick play's kept state: whether the kept values of every player on
  // the pitch (right after the strengths have taken them), and each side's kept picks while they
  // stand, are what a fresh look gives; and whether a side's standing list of players with their
  // kept values is the one its kept picks give.
  bool kept_quick_values_hold() const;
  bool kept_side_players_hold(int side) const;
  bool kept_quick_picks_hold() const;
  // An injury of `kind` and `severity` to the victim, caused by the culprit (or nobody); whether an
  // injury now waits to be dealt with (`injury_pending`).
  uint8_t injure_player(int kind, int severity, MATCH_PLAYER* victim, MATCH_PLAYER* culprit);

  // ---- the referee's entry points ----
  // The card for a player's misconduct (MATCH_OFFICIAL::judge_misconduct).
  void official_card_check(MATCH_PLAYER* player, uint8_t* result, int kind, int exempt);
  // Whether a challenge or an incident between two players is a foul: 0 no, 1 a foul, 7 a foul
  // given as an indirect free kick; with its class, severity and the made-the-most flag.
  uint8_t official_challenge_foul(MATCH_PLAYER* challenger, MATCH_PLAYER* victim, int action,
                                  int context, uint8_t* foul_class, int8_t* severity,
                                  uint8_t* made_the_most);
  // Whether the player's own action is an offence: 1 with its class and severity, else 0.
  uint8_t official_check_action(MATCH_PLAYER* player, int action, uint8_t* kind, uint8_t* severity);
  // The card for a foul on a victim, or for an offence without one: `level` goes in as the
  // referee's foul result and comes out as his card; `factor` is the temper factor for the
  // offender's side.
  void official_judge_foul(MATCH_PLAYER* offender, MATCH_PLAYER* victim, uint8_t* level, int reason,
                           int severity, int grave, float* factor, int mark);
  void official_judge_offence(MATCH_PLAYER* offender, uint8_t* level, int reason, int severity,
                              int grave, float* factor);
  // The attacker of `side` the referee flags offside for a ball played from row to row (to the
  // receiver, or none); null when nobody.
  MATCH_PLAYER* official_offside_watch(int side, int from_row, int to_row, MATCH_PLAYER* receiver);

  // ---- advantage and the referee's marks (code/match/match_eng_advantage.cpp) ----
  // Holds an offence back while the fouled side keeps the ball; one at a time (a second one while
  // one is held is not recorded).
  void hold_offence(int action, MATCH_PLAYER* offender, MATCH_PLAYER* victim, int arg_c, int kind,
                    int column, int row, int arg_a, int arg_b);
  void clear_held_offence();
  // Whether an advantage is being played: the referee whistles nothing meanwhile. The fouled side
  // on the ball past the offence ends it (the offence is dropped).
  bool advantage_pending();
  // The fouled side while an offence is held, else 255.
  uint8_t advantage_side() const;
  // For the player on the ball at a restart: 2 while the held offence may still be called, 1 when
  // play goes on (a held offence may be dropped here).
  uint8_t advantage_check_for_restart();
  // Calls the held offence: the referee's card, the commentary and the restart. False when none
  // was held (or the fouled side had gone past it at a stoppage).
  bool call_held_offence();
  // The advantage step of a round of play; true when the held offence was called.
  bool advantage_step();
  // After every played match: the referee's marks to the officials (none for a friendly or a
  // match without a referee).
  void give_referee_marks();

  // ---- the ball ----
  int8_t get_ball_col() const { return ball_col; }
  void set_ball_col(int column) { ball_col = static_cast<int8_t>(column); }
  int8_t get_ball_row() const { return ball_row; }
  void set_ball_row(int row) { ball_row = static_cast<int8_t>(row); }
  int8_t get_ball_state() const { return ball_state; }
  void set_ball_state(int state) { ball_state = static_cast<int8_t>(state); }
  int8_t get_ball_roll() const { return ball_roll; }
  void set_ball_roll(int roll) { ball_roll = static_cast<int8_t>(roll); }
  void set_ball_direction(int direction) { ball_direction = static_cast<int16_t>(direction); }
  int8_t restart_pending() const { return restart; }
  MATCH_EVENT_HANDLER* get_event_handler() const { return handler; }
  // The side that played the ball last (-1 nobody); a side's touch counts as count_touch does.
  void set_possession(int side) { count_touch(side); }

  // +1 when the ball is in the penalty area at rows 0..1, -1 in the one at rows 10..11, else 0.
  int8_t ball_area_end() const;
  // True once the clock has passed the minute at which the match is abandoned.
  bool abandonment_reached() const;
  // Where every player on the pitch stands now, for the live view's pitch picture. Draws game
  // random numbers (which side of a zone is placed first, the sub-cells).
  void take_pitch_snapshot(PITCH_SNAPSHOT* out);

  // ---- members, in their order ----
  uint8_t mode{};
  uint8_t pitch_condition{};  // 0 normal, 1 muddy, 2 damp, 4 dry, 8 water-logged, 16 frozen,
                              // 32 snowy, 64 hard
  uint8_t side_marker[MATCH_SIDES]{};
  int8_t players_on_pitch[MATCH_SIDES]{};
  uint8_t counter_attack_on[MATCH_SIDES]{};
  uint8_t reserved_side_flags[MATCH_SIDES]{};
  uint8_t third_ring[3][RING_TICKS]{};  // ball in rows 0..3, 4..7, 8..11 at each of the latest ticks
  uint8_t strength_flag[MATCH_SIDES]{};
  OFFENCE_RECORD offence_queue[22]{};
  uint8_t offence_count{};
  uint8_t play_flag_a{};
  uint8_t play_flag_b{};  // the home side passed
  uint8_t play_flag_c{};  // the away side passed
  uint8_t play_flag_d{};
  uint8_t match_over_now{};
  uint8_t shootout_shots[MATCH_SIDES]{};
  int8_t team_approach[MATCH_SIDES]{};  // -1 (255) at set-up
  uint8_t crowd_factor{};
  uint8_t home_factor{};
  int8_t shootout_takers[MATCH_SIDES][11]{};
  int8_t pass_ticks{};
  int8_t pass_target_col{};
  int8_t pass_target_row{};
  int8_t pass_from_col{};
  int8_t pass_from_row{};
  uint8_t kickoff_announced{};
  uint8_t keeper_sent_off[MATCH_SIDES]{};
  uint8_t play_flag_e{};  // the rebound flag
  int16_t team_cohesion[MATCH_SIDES]{};
  int16_t last_instruction_tick[MATCH_SIDES]{};
  int16_t club_reputation[MATCH_SIDES]{};
  int16_t quick_strengths[7][MATCH_SIDES]{};
  QUICK_VALUES_KEPT quick_kept[MATCH_SIDES][MATCH_SQUAD]{};
  mutable QUICK_FIXTURE_TERMS quick_terms{};
  // The strengths' list of each side's players with their kept values: taken while play runs, it
  // stands until the side's picks are taken again (every change of the sides does that), the kept
  // values are forgotten (quick play's start does that) or any player's effective attributes are
  // written (each write counts up `effective_writes`), and while it stands no player's values need
  // be looked at: nothing else that they come from (temper, provocations, record, class) changes
  // while quick play runs. KZ_CHECK_MATCH_KEPT=1 compares a standing list with a fresh one.
  mutable QUICK_SIDE_PLAYERS quick_side[MATCH_SIDES]{};
  uint32_t effective_writes{};
  // Ticks with the ball in rows 0..3, 4..7, 8..11, and all ticks; each per period 0..2, the whole
  // match and the latest 55 ticks.
  int16_t third_ticks[4][5]{};
  uint8_t event_raised[MATCH_SIDES][MATCH_EVENT_IDS]{};  // 1 once the side's event of the id was raised
  MATCH_ZONE zones[PITCH_COLUMNS][PITCH_ROWS]{};  // column-major
  MATCH_CONDITIONS conditions{};
  uint8_t offence_kind{};  // the offence held back for advantage: 0 none, 8 offside, else a level
  int8_t offence_col{};
  int8_t offence_row{};
  uint8_t offence_arg_a{};
  uint8_t offence_arg_b{};
  int16_t offence_action{};
  MATCH_PLAYER* offence_offender{};
  MATCH_PLAYER* offence_victim{};
  uint8_t offence_arg_c{};
  float manager_values[MATCH_SIDES]{};
  // Each side's attack need (written by its match manager) and situation code (from its
  // assess_situation).
  float attack_need[MATCH_SIDES]{};
  int8_t situation[MATCH_SIDES]{};
  int32_t man_of_the_match{};  // staff id, -1 none
  MATCH_PLAYER* pass_receiver{};
  int32_t build_up_value{};
  int32_t build_up_aux{};
  MATCH_PLAYER* penalty_taker{};
  BYTE_LIST* player_notes = nullptr;  // the pre-match notes: null until set-up, then notes_kept
  BYTE_LIST notes_kept;               // emptied at each set-up, so a match allocates no list
  FIXTURE* fixture{};
  MATCH_PLAYER players[MATCH_SIDES][MATCH_SQUAD];
  uint8_t side_bytes[MATCH_SIDES]{};
  uint8_t tactic_bytes[MATCH_SIDES]{};  // the added time of half 1 (2) was announced
  int16_t last_shot_value{};
  int16_t last_shot_minute{};
  uint8_t last_shot_side{};
  uint8_t kit[MATCH_SIDES]{};  // 1..3
  // One ring per (side, third) pair in the order of `possession_ticks`.
  uint8_t possession_ring[6][RING_TICKS]{};
  uint8_t ring_pos{};
  uint8_t owns_handler{};
  uint8_t shootout_next_side{};
  uint8_t shootout_kicks_taken[MATCH_SIDES]{};
  uint8_t shootout_kicks_left[MATCH_SIDES]{};
  uint8_t shootout_sudden_death{};
  uint8_t shootout_saved_mode{};
  uint8_t setup_done{};
  uint8_t last_pass_arg_b{};
  int8_t ball_col{};
  int8_t ball_row{};
  int8_t ball_state{};  // -1 dead, BALL_HIGH in the air
  int8_t ball_roll{};
  int8_t last_touch_side{};  // -1 (255) at set-up
  uint8_t keeper_on_duty[MATCH_SIDES]{};
  uint8_t possession_side{};
  int8_t defensive_line[MATCH_SIDES]{};
  uint8_t lines_stale = 1;  // something the lines stand on changed since they were worked out
  uint8_t places_kept{};    // 1 while play runs: `pitch_places` is kept for the scans
  mutable uint8_t places_stale = 1;
  // How many times the places were taken afresh: a value worked out from the players on the pitch
  // while the places hold, kept with this count, holds while the count stays the same.
  mutable uint32_t places_taken{};
  // The places of each side's players on the pitch, in squad order: the k-th is the place of squad
  // member on_pitch_order[side][k], and squad member i's is the on_pitch_rank[side][i]-th.
  mutable PITCH_PLACE pitch_places[MATCH_SIDES][MATCH_SQUAD]{};
  mutable uint8_t on_pitch_order[MATCH_SIDES][MATCH_SQUAD]{};
  mutable uint8_t on_pitch_rank[MATCH_SIDES][MATCH_SQUAD]{};
  mutable uint8_t on_pitch_count[MATCH_SIDES]{};
  mutable uint8_t places_off_grid[MATCH_SIDES]{};  // a player on the pitch stands off the grid
  // The bases the scans read for the k-th place: its own base when it counts (a position without
  // the goalkeeper's flag; an outfield player), else SCAN_FAR_BASE; set with the place.
  mutable int16_t no_keeper_bases[MATCH_SIDES][MATCH_SQUAD]{};
  mutable int16_t outfield_bases[MATCH_SIDES][MATCH_SQUAD]{};
  // The rows from the k-th place to the goal its side attacks when it is an outfield player's (the
  // lines' scan reads them), else 0; 0 too past the side's places, so that the scan takes the
  // greatest of all MATCH_SQUAD lanes. Set with the place.
  mutable int16_t line_depths[MATCH_SIDES][MATCH_SQUAD]{};
  // Quick play's pickers' view of each side, kept while play runs as the places are.
  mutable uint8_t quick_picks_stale = 1;
  mutable uint8_t quick_picks_count[MATCH_SIDES]{};
  mutable uint8_t quick_picks_taken[MATCH_SIDES]{};  // side taken since the last change of the sides
  mutable QUICK_PICK_ENTRY quick_picks[MATCH_SIDES][MATCH_SQUAD]{};
  mutable QUICK_WEIGHED quick_weighed[MATCH_SIDES]{};
  mutable uint32_t quick_on_pitch[MATCH_SIDES]{};
  // Each side's credit factors by table in the order of its picks (0 past them), and the players
  // of its picks, kept and taken afresh with them: a credit scales four factors at a time.
  alignas(16) mutable float quick_credit_rows[MATCH_SIDES][QUICK_CREDIT_TABLES][MATCH_SQUAD]{};
  mutable MATCH_PLAYER* quick_credited[MATCH_SIDES][MATCH_SQUAD]{};
  // Each side's credits not yet added to its players' performance, in the order of its credited
  // players (0 past them), and whether any is owed: quick_credit adds a credit's products here four
  // at a time, and quick_pay_credits adds them to the players before anything reads a performance
  // or the credited players are taken afresh. A performance is 16 bits, each credit added as it
  // wraps, so the sum of the owed credits added at once gives what they give one by one.
  alignas(16) mutable int32_t quick_owed[MATCH_SIDES][MATCH_SQUAD]{};
  mutable uint8_t quick_owing[MATCH_SIDES]{};
  // The captain's terms of a side's effective attributes (the same for every player of the side),
  // kept while update_cohesion brings the side's players' values up to date, nothing they come from
  // changing meanwhile: those of side `captain_terms_side` (-1 none kept) and its captain (null for
  // none), kept only while `captain_terms_keeping` is 1.
  uint8_t captain_terms_keeping{};
  int8_t captain_terms_side = -1;
  const MATCH_PLAYER* captain_terms_captain{};
  float captain_terms_kept[3]{};
  // The facts of a side that each of its players' effective attributes reads (who coaches them and
  // his tactical knowledge as an attribute, whether the opponents defend wide, whether the side has
  // wide forwards, the captain's place in its tactics), kept alongside the captain's terms for side
  // `side_terms_side` (-1 none).
  struct SIDE_TERMS {
    const NON_PLAYER* coach = nullptr;
    int coach_tactics = 0;
    bool opponents_wide = false;
    bool wide_forwards = false;
    int captain_slot = -1;
    bool operator==(const SIDE_TERMS&) const = default;
  };
  int8_t side_terms_side = -1;
  SIDE_TERMS side_terms_kept{};
  // fixture_matters' last answer, for its competition and club (none while `matters_kept` is 0).
  mutable const COMP* matters_comp{};
  mutable const CLUB* matters_club{};
  mutable uint8_t matters_kept{};
  mutable uint8_t matters_answer{};
  // The mean current ability of the side's players on the pitch whose person has a playing record
  // (0 for none), taken with the side's picks.
  mutable float quick_picks_ability[MATCH_SIDES]{};
  int8_t last_restart{};
  int8_t restart{};
  int8_t shootout_state{};  // 1 35-yard due, 2 running, 3 decided; 4 penalties due, 5, 6
  uint8_t booking_state{};
  uint8_t injury_pending{};
  uint8_t next_kickoff_side{};
  int8_t added_time{};
  int8_t order_count{};
  uint8_t last_pass_arg_a{};
  uint8_t viewed{};
  // Never null: before the formations are attached they point at a slot list with no flags.
  PACKED<POSITION_FLAGS>* general_positions[MATCH_SIDES]{match_no_positions, match_no_positions};
  PACKED<POSITION_FLAGS>* actual_positions[MATCH_SIDES]{match_no_positions, match_no_positions};
  int16_t last_change_tick[MATCH_SIDES]{};
  int16_t clock{};
  int16_t tick_delay{};
  int16_t period_end{};
  int16_t pass_quality{};
  int16_t ball_direction{};  // 0 towards higher rows, 90 towards higher columns
  uint8_t shootout_used[MATCH_SIDES][MATCH_SQUAD]{};
  // Possession ticks by (side, third): home in rows 8..11, away in 0..3, home in 4..7, away in
  // 4..7, home in 0..3, away in 8..11; each per possession period.
  int32_t possession_ticks[6][5]{};
  // Quick play's ticks of possession held by side and third (hold_quick_possession).
  int32_t quick_held_ticks[MATCH_SIDES][3]{};
  MATCH_EVENT_HANDLER* handler{};
  MATCH_PLAYER* order[45]{};
  MATCH_MANAGER managers[MATCH_SIDES];
  int32_t stadium_info[3]{};
  FORMATION formations[MATCH_SIDES];
  FORMATION kickoff_formations[MATCH_SIDES];
  // The set-piece records of each side: the home formation's zone grids, the away formation's
  // mirrored grids (22 records of 108 zone bytes each).
  uint8_t (*set_piece_tables[MATCH_SIDES])[FORMATION_GRID_ZONES]{};
  MATCH_PLAYER* passer_in_flight{};
  MATCH_PLAYER* ball_chaser{};
  MATCH_PLAYER* ball_holder{};
  MATCH_PLAYER* active_defender[MATCH_SIDES]{};
  MATCH_PLAYER* deepest_player[MATCH_SIDES]{};
  MATCH_PLAYER* foremost_player[MATCH_SIDES]{};
  MATCH_PLAYER* goalkeeper[MATCH_SIDES]{};
  MATCH_PLAYER* last_passer{};
  MATCH_PLAYER* last_pass_receiver{};
  MATCH_PLAYER* deflector{};
  MATCH_OFFICIAL official;
  TEAM_STATS team_stats[MATCH_SIDES]{};
  int32_t attendance{};
  uint8_t abandon_minute{};  // 255 when the match will not be abandoned
  int16_t injury_count{};
  // The result every call of play gives once the match is over or abandoned; 0 while it goes on.
  uint8_t final_result{};
  // A player on the pitch without a person was reported (once a match).
  uint8_t missing_person_reported{};
  // The ball's zone when the zone duties were last given out.
  int8_t duty_col{};
  int8_t duty_row{};
  // A shape target off the pitch or a slot outside the table was reported (once a match).
  uint8_t shape_target_reported{};
  // An empty entry within a zone's list was met by a challenge (reported once a match).
  uint8_t zone_gap_reported{};
  // A shot found no goalkeeper to beat (reported once a match).
  uint8_t no_keeper_reported{};
};

// The position flags of a formation slot of a slot list (never null); 0 for a slot outside 0..10.
// Inline: the engine asks for them at every step of play.
inline int16_t match_slot_flags(const PACKED<POSITION_FLAGS>* positions, int slot) {
  if (slot < 0 || slot >= FORMATION_SLOTS) return 0;
  return static_cast<int16_t>(positions[slot]);
}

inline int16_t KZ3_MATCH_ENGINE::general_flags_of(const MATCH_PLAYER& player) const {
  if (player.side >= MATCH_SIDES) return 0;
  return match_slot_flags(general_positions[player.side], player.formation_slot);
}

inline int16_t KZ3_MATCH_ENGINE::actual_flags_of(const MATCH_PLAYER& player) const {
  if (player.side >= MATCH_SIDES) return 0;
  return match_slot_flags(actual_positions[player.side], player.formation_slot);
}

inline int MATCH_PLAYER::facing_angle_to(int column, int row) const {
  return folded_angle(facing, engine->direction_between(zone_column, zone_row, column, row));
}

inline bool MATCH_PLAYER::turned_beyond_reach(int column, int row) const {
  return engine && facing_angle_to(column, row) >= WIDEST_FACING_TOLERANCE;
}

inline int16_t MATCH_PLAYER::get_position_flags() const {
  return engine ? engine->general_flags_of(*this) : 0;
}

inline int16_t MATCH_PLAYER::get_actual_position_flags() const {
  return engine ? engine->actual_flags_of(*this) : 0;
}

// The slot's marking byte and player instruction word in the side's working formation, read in
// place for a slot of 0..10; any other slot goes to the formation's own getters (their error box
// and 0).
inline uint8_t slot_marking(const FORMATION& formation, int slot) {
  if (slot >= 0 && slot < FORMATION_SLOTS) return formation.marking[slot];
  return formation.get_marking(slot);
}
inline uint64_t slot_instructions(const FORMATION& formation, int slot) {
  if (slot >= 0 && slot < FORMATION_SLOTS)
    return uint64_t{formation.player_instructions[slot][1]} << 32 | formation.player_instructions[slot][0];
  return formation.get_player_instructions(slot);
}

inline uint64_t MATCH_PLAYER::instruction_word() const {
  if (!engine || side >= MATCH_SIDES || !on_pitch()) return 0;
  return slot_instructions(engine->formations[side], formation_slot);
}

inline MATCH_PLAYER* MATCH_PLAYER::man_marking_target() const {
  if (!engine || side >= MATCH_SIDES || !on_pitch()) return nullptr;
  const uint8_t marking = slot_marking(engine->formations[side], formation_slot);
  return (marking & MARKING_MAN) ? find_man_marking_target(marking) : nullptr;
}

inline int8_t KZ3_MATCH_ENGINE::rows_beyond_line(const MATCH_PLAYER& player) const {
  if (&player == ball_holder) return 0;
  return rows_beyond_line_at(player.side, player.zone_row);
}

inline int MATCH_PLAYER::rows_past_line() const { return engine ? engine->rows_beyond_line(*this) : 0; }

inline float MATCH_PLAYER::distance_to_goal() const { return zone_distance(4, side == 0 ? PITCH_ROWS - 1 : 0); }

inline void MATCH_PLAYER::note_effective_written() {
  ++effective_serial;
  if (engine) ++engine->effective_writes;
}

// Whether the player plays in goal: his position is the goalkeeper's alone.
inline bool is_goalkeeper(const MATCH_PLAYER& p) { return p.get_position_flags() == POSITION_GOALKEEPER; }

// Inline: the attack target and the facing test ask it of every receiver.
inline bool KZ3_MATCH_ENGINE::is_cross_target(const MATCH_PLAYER& player, int column, int row) const {
  const bool home = player.side == 0;
  if (!zone_in_penalty_area(home ? 1 : 0, column, row)) return false;
  const int pc = player.zone_column;
  const int pr = player.zone_row;
  if (pc == 4) return false;
  if (pc >= 3 && pc <= 5 && (home ? pr > row : pr < row)) return false;
  if (!in_attacking_third(home ? 0 : 1, pr)) return false;
  if (column == 2 || column == 6 || std::abs(column - pc) < 2) return false;
  return zone_distance_between(pc, pr, column, row) > 1.5f;
}

// Inline: every player's move asks it.
inline bool KZ3_MATCH_ENGINE::is_on_duty(const MATCH_PLAYER& player) const {
  if (is_goalkeeper(player)) return keeper_on_duty[player.side] != 0;
  return active_defender[player.side] == &player;
}

inline int16_t KZ3_MATCH_ENGINE::previous_slot_flags_of(const MATCH_PLAYER& player) const {
  if (player.side >= MATCH_SIDES) return 0;
  return match_slot_flags(general_positions[player.side], player.previous_slot);
}

// The other side: 1 for the home side (0), else 0.
constexpr int other_side(int side) { return side == 0 ? 1 : 0; }
// A real stored into an integer, truncated toward zero.
constexpr int trunc_int(float v) { return static_cast<int>(v); }
// Whether the player stands in column 4 of either goal line (the centre of a goal mouth).
inline bool on_goal_line_centre(const MATCH_PLAYER& p) {
  return p.zone_column == 4 && (p.zone_row == 0 || p.zone_row == PITCH_ROWS - 1);
}
