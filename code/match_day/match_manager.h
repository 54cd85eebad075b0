#pragma once
// The manager of one side inside one match: the engine holds two (home, away). At set-up it takes
// the side's squad, formation, instructions and captain: a human side in full play plays its own
// team sheet and active tactic, every other side gets a computer pick through team selection.
// During play it judges the side's situation and, for a computer-run side, makes substitutions,
// re-organises the shape and names new captains. The kick-off copy of the club's tactic record is
// written back to the tactics store when the manager goes.
#include <cstdint>

#include "code/tactics/tactics.h"

class CAPTAIN_STANDINGS;
class KZ3_MATCH_ENGINE;
class MATCH_PLAYER;
struct CLUB;
struct FIXTURE;
struct FORMATION;
struct NON_PLAYER;
struct STAFF;

// Situation codes of a side.
constexpr int8_t SITUATION_ATTACK = 1;
constexpr int8_t SITUATION_BALANCED = 2;
constexpr int8_t SITUATION_CAUTIOUS = 3;
constexpr int8_t SITUATION_PROTECT = 4;
constexpr int8_t SITUATION_EASE_OFF = 5;

// The squad pick's modes: keep the players already in the tactics-store squad, or pick it whole.
constexpr int PICK_KEEP_SQUAD = 1;
constexpr int PICK_WHOLE_SQUAD = 2;

class MATCH_MANAGER {
 public:
  MATCH_MANAGER() = default;
  // Writes the kick-off tactic record back (not for a reserve side whose human manager leaves
  // the reserves to his staff).
  ~MATCH_MANAGER();
  MATCH_MANAGER(const MATCH_MANAGER&) = delete;
  MATCH_MANAGER& operator=(const MATCH_MANAGER&) = delete;

  // Takes the side's squad onto the engine's 20 match players: the number placed, and through
  // `named` how many players are available (the squad size for a human side, else the placed
  // database players). A missing engine, squad list, player records, club or opposition is
  // reported and places nobody.
  uint8_t setup(KZ3_MATCH_ENGINE* engine, STAFF* manager, STAFF** squad_list, MATCH_PLAYER* players,
                int side, CLUB* club, CLUB* opposition, FIXTURE* fixture, int* named);
  // A human side's own team sheet: the players available are placed in their squad positions.
  uint8_t place_squad_from_tactics();
  // The computer pick (PICK_KEEP_SQUAD or PICK_WHOLE_SQUAD): the number of players placed.
  uint8_t pick_squad(CLUB* opposition, int mode);
  // Substitutions for the side (with `goalkeeper_lost`, the goalkeeper's slot first).
  uint8_t replace_lost_player(int goalkeeper_lost);
  // Re-chooses the shape with eleven on the pitch and redistributes the outfield players; 0.
  uint8_t reorganise_team();
  // The squad index of the new captain among the players on the pitch; 255 when nobody plays.
  uint8_t choose_new_captain();
  // The captain among the listed people (null entries skipped); null for nobody. `kept`, when
  // given, keeps the standings looked at for the rest of a squad pick.
  STAFF* pick_captain(STAFF* const* list, int count, CAPTAIN_STANDINGS* kept = nullptr);
  // The side's match player of the person, or null.
  MATCH_PLAYER* find_match_player(const STAFF* person);
  // The situation code of the side; stores the side's attack need in the engine.
  int8_t assess_situation();
  // The side's stance at a stoppage (1 all-out attack ... 5 ease off: the situation code), with the
  // side's attack need kept as the engine's manager value of the side.
  int8_t choose_stance();
  // The name of the side's working formation; "Not set" when it has none.
  const char* formation_name() const;
  // Chooses a formation for the side among the store's (mode 1 keeps the club's own) and
  // installs it with the computer's instructions; 0.
  uint8_t choose_formation(STAFF* const* candidates, int count, int32_t options, int mode);
  // The computer's team and player instructions for the installed formation; 0.
  int32_t set_team_instructions();

  // The side's squad size (11 plus the named substitutes, at most the 20 match players).
  int squad_size() const;
  // Whether a human manager picks the side himself (in use, not locked and not away).
  bool human_controlled() const;
  // The side is a first team whose human manager is away with the given holiday option.
  bool away_with_option(int option) const;
  bool is_national() const;

  // The manager's reputations as they stand before the match.
  void take_reputations();
  // The manager's new reputations, which the match day applies after the match.
  int16_t manager_current_reputation = 0;
  int16_t manager_home_reputation = 0;
  int16_t manager_world_reputation = 0;
  STAFF* star_players[3] = {};
  KZ3_MATCH_ENGINE* engine = nullptr;
  uint8_t important_match = 0;
  int8_t substitutes_left = 0;
  int8_t side = 0;
  uint8_t reserve_side = 0;
  int8_t rotation_state = 0;
  STAFF* manager = nullptr;  // the member of staff who decides for the side
  NON_PLAYER* manager_record = nullptr;
  MATCH_PLAYER* players = nullptr;  // the side's 20 match players inside the engine
  STAFF** squad_list = nullptr;     // the club's 50 squad places
  FORMATION* working_formation = nullptr;
  CLUB* club = nullptr;
  CLUB* opposition = nullptr;
  FIXTURE* fixture = nullptr;
  STAFF* captain = nullptr;
  CLUB_TACTICS club_tactics{};
  bool has_club_tactics = false;  // set once set-up has taken the kick-off record
  // How the side's manager (the judge) sees each player of either side, asked after every clock
  // step: kept by person, judge and club for the match, whose play changes no ability or
  // reputation it reads.
  struct PERCEIVED {
    const STAFF* person;
    const STAFF* judge;
    const CLUB* club;
    int16_t ability;
  };
  PERCEIVED perceived[2][20]{};
  // Each side's judged strength (abilities x 50 / 11) and count on the pitch as the judge saw them
  // when the engine's places were last taken (its `places_taken`): they hold while the places do.
  struct KEPT_STRENGTH {
    const KZ3_MATCH_ENGINE* engine;
    uint32_t places_taken;
    const STAFF* judge;
    const CLUB* club;
    int strength;
    int on_pitch;
  };
  KEPT_STRENGTH kept_strength[2]{};
  // Whether both sides' strengths are kept for the places the engine holds now.
  bool strength_kept() const;
  // Whether the kept strengths are what the players on the pitch give now (true when none is kept).
  bool kept_strength_holds();

 private:
  void store_side(KZ3_MATCH_ENGINE* engine, STAFF* manager, STAFF** squad_list,
                  MATCH_PLAYER* players, int side, CLUB* club, CLUB* opposition, FIXTURE* fixture);
  uint8_t setup_human_side(int* named);
  void use_assistant();
  // The options of a pick; at the squad's pick the fixture's weight is asked through the engine,
  // whose answer its players' set-ups read next.
  enum OPTIONS_AT : uint8_t { OPTIONS_IN_PLAY, OPTIONS_AT_SQUAD_PICK };
  int32_t squad_options(int32_t base, OPTIONS_AT at = OPTIONS_IN_PLAY);
  void set_kickoff_instructions();
  // The index of the store's formation that suits the candidates, the manager and the situation.
  int best_formation(STAFF* const* candidates, int count, int32_t options, int situation);
};
