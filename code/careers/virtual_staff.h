// VIRTUAL_STAFF: temporary players lent to sides too short of players for a fixture, and for the
// squad a human is looking at. A temporary player is a whole STAFF and PLAYER record written into
// the spare records beyond the database's tables (any staff id at or beyond the staff count), in
// blocks of 25 kept for each watching manager, the background matches and each PC's squad view.
// The same side always gets the same players: each is made from the portable runtime generator,
// seeded from the side and his place among those made, never from the game's sequence; what the
// generator gave for a seed is kept, so a side filled again is not drawn again. Nothing is saved;
// a loaded game starts with no temporary players.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "code/careers/virtual_player.h"
#include "code/database/club_staff.h"

struct CLUB;
struct VIRTUAL_LIMITS;
struct FIXTURE;
struct PLAYER;
struct STAFF;

constexpr int VIRTUAL_BLOCK = 25;
constexpr int VIRTUAL_VIEW_SLOTS = 17;  // a slot per human manager, and one for a PC without one
constexpr int VIRTUAL_GROUPS = 8;
// Blocks of a fixture played in the background: whole (-2), or a tick at a time (-3); -1 asks for
// the watching manager's block.
constexpr int VIRTUAL_WATCHED = -1;
constexpr int VIRTUAL_BACKGROUND = -2;
constexpr int VIRTUAL_BACKGROUND_TICKS = -3;

// The position group of a player from his natural positions: 0 goalkeeper; 1 left, 2 right and
// 3 central defender; 4 left, 5 central and 6 right midfielder; 7 forward; -1 none.
int virtual_position_group(const STAFF* person);

// What counting a side found: its real players (T), those who bear its first mark (K), those
// available (A) and the available players of each position group.
struct VIRTUAL_COUNT {
  int total = 0;
  int marked = 0;
  int available = 0;
  int groups[VIRTUAL_GROUPS] = {};
  bool operator==(const VIRTUAL_COUNT&) const = default;
};

class VIRTUAL_STAFF {
 public:
  VIRTUAL_STAFF();
  ~VIRTUAL_STAFF();
  VIRTUAL_STAFF(const VIRTUAL_STAFF&) = delete;
  VIRTUAL_STAFF& operator=(const VIRTUAL_STAFF&) = delete;

  // Before a fixture: both sides filled from the block's records (nothing when the fixture has
  // them already); a side still at 14 players or fewer is tried once more and then logged.
  void add_virtual_players(FIXTURE* fixture, int block, bool retry);
  // After the fixture: each side's temporary players go to the squad view showing the club, or
  // are taken out of its squad.
  void remove_virtual_players(FIXTURE* fixture);
  // The club's squad changed (a transfer or a loan): the current PC's view is cleared and the
  // club's temporary players taken out.
  void remove_club_virtual_players(CLUB* club);
  // Before the squad list shows a club: the current PC's view takes the club, filled when short.
  void refresh_club(CLUB* club);
  // Moves the club's temporary players into the block starting at the ids (those already in it
  // stay), out of the tactics selections first.
  void relocate(CLUB* club, int32_t staff_id, int32_t player_id);

  // Fills a side (its temporary players made from the ids on); the number made.
  int fill_club(CLUB* side, int32_t staff_id, int32_t player_id, const FIXTURE* fixture, bool reserve);
  // Counts a side's squad places; temporary players found there are taken out first.
  static VIRTUAL_COUNT count_available(CLUB* side, const FIXTURE* fixture);
  // The players an idle club can field in its match behind the scenes today (as those matches
  // count them); what the walk asked of each place is kept for the club's fill.
  int count_idle_club(CLUB* club);
  // The side's count for its fill: from what the idle club's walk kept for a match behind the
  // scenes on the day of the walk, while its squad places are those of the walk; else counted
  // afresh.
  VIRTUAL_COUNT counted(CLUB* side, const FIXTURE* fixture) const;

  // The first ids of a fixture block's side (0 home, 1 away) and of a view slot's block; false
  // for no such block (a negative view slot also shows the error box).
  static bool fixture_block_ids(int block, int side, int32_t* staff_id, int32_t* player_id);
  static bool view_block_ids(int slot, int32_t* staff_id, int32_t* player_id);

  // Asks for what filling the side reads first of its kept draws, one stage at a time, each reading
  // only what the stage before asked for: 0 the side's id; 1 the head of its kept draws; 2 their
  // keys and draws. Hints only: nothing is written.
  void lend_ahead(const CLUB* side, int stage) const;

  bool holds(const FIXTURE* fixture) const;
  // The sides left with 14 players or fewer after the second try.
  int short_sides() const { return short_sides_; }
  const CLUB* view_club(int slot) const { return slot >= 0 && slot < VIRTUAL_VIEW_SLOTS ? views_[slot] : nullptr; }

 private:
  struct LENT {
    FIXTURE* fixture;
    int16_t block;
  };
  // The block -1 of a watched fixture: the watching manager's slot, else the background block.
  static int watched_block(const FIXTURE* fixture);
  void take_back(CLUB* club);
  // The current PC's view slot: its manager's human index, else 16.
  static int current_view_slot();
  // The draws kept for one side, in the order they were first made, each under its key: his
  // position group, his place among the group's players made and whether he is young and
  // second-string. The keys lie apart from the draws so that a search reads one short array.
  // Its last few fills' plans are kept, each with what the count and the limits gave: a fill that
  // counts and limits as one of them did makes the same players, so the passes are not run again.
  // A side is filled in turn for matches that count differently (an idle clubs' match asks about
  // no suspensions, a competition's fixture does), hence more than one.
  struct PLANNED {
    int16_t draws;  // index among the kept draws
    uint8_t step;
    bool second_string;
  };
  static constexpr int PLAN_INPUTS = VIRTUAL_GROUPS + 8;
  static constexpr int KEPT_PLANS = 3;
  struct KEPT_PLAN {
    int32_t inputs[PLAN_INPUTS] = {};
    int count = -1;  // none kept
    PLANNED steps[VIRTUAL_BLOCK] = {};
  };
  // A key lies below 1024 (the group in 3 bits, the place in 5, whether young and whether
  // second-string): a side's known bits, one a key, tell which keys it has draws for, so that a new
  // key is drawn without a search of its keys.
  static constexpr int DRAW_KEYS = 1024;
  struct SIDE_DRAWS {
    std::vector<uint16_t> keys;
    std::vector<VIRTUAL_DRAWS> draws;
    uint64_t known[DRAW_KEYS / 64] = {};
    KEPT_PLAN plans[KEPT_PLANS];
    int replaced_next = 0;  // the kept plan a new one takes the place of
  };
  // The side's kept draws (made empty the first time); null for a club without an id.
  SIDE_DRAWS* side_draws(const CLUB& side);
  // Asks for the real players that the side's kept draws copy to be fetched from memory, ahead of
  // the count of its squad: a side is mostly made the same players again, and each copy reads a
  // record far from the others, too late to arrive in time when asked for just before the making.
  void prefetch_kept_models(const CLUB& side) const;
  // The index of the side's kept draws under the key, -1 when none are kept: a key its known bits
  // leave out is not searched for. The search starts at `next`, which is left after the draws found.
  // With KZ_CHECK_TEMPORARY_PLANS set, a key the bits leave out is looked for all the same, and
  // finding it ends the run with an error.
  static inline int kept_draws(const SIDE_DRAWS& kept, size_t& next, uint16_t key);
  // The check mode's search for a key the known bits leave out: finding it ends the run.
  static void check_unknown_key(const SIDE_DRAWS& kept, uint16_t key);
  // The index among the side's kept draws of its player of a position group and place: kept from
  // the first time, else drawn from the generator given the seed of the side, group and place, and
  // kept. The search starts at `next`, which is left after the draws found.
  static int draws_for(SIDE_DRAWS& kept, size_t& next, const CLUB& side, int group, int place, bool young,
                       bool second_string);
  // The new draws of a key the side keeps none for, kept under it; their index.
  static int new_draws(SIDE_DRAWS& kept, size_t& next, const CLUB& side, int group, int place, bool young,
                       bool second_string, uint16_t key);
  // The passes: who is made at each step, into the plan.
  static void plan_fill(SIDE_DRAWS& kept, KEPT_PLAN& plan, const CLUB& side, VIRTUAL_COUNT c, const VIRTUAL_LIMITS& l);
  // The side's kept plan for what the count and the limits gave (`inputs`), made by the passes in
  // place of the oldest when none was kept for them. With KZ_CHECK_TEMPORARY_PLANS set, a kept plan
  // is made again by the passes, and a difference ends the run with an error.
  static const KEPT_PLAN& plan_for(SIDE_DRAWS& kept, const CLUB& side, const VIRTUAL_COUNT& c, const VIRTUAL_LIMITS& l,
                                   const int32_t* inputs);

  // What an idle club's walk found of each squad place (whether it holds a player with a playing
  // record, whether he is the club's own, bears its first-team mark, is out injured and is away
  // with a national squad, and his playing record), under the day and the squad places as they
  // stood: between that walk and the club's fill for its match behind the scenes only other clubs'
  // matches are played, which change none of its players, so a fill of such a match on the day
  // that finds the same places counts from the kept answers, without asking again or reading the
  // players' own records. A squad holding temporary players keeps none. With
  // KZ_CHECK_TEMPORARY_PLANS set, a count from kept answers is made afresh as well and a
  // difference ends the run with an error.
  struct KEPT_ANSWERS {
    int32_t club_id = -1;  // none kept
    DATE date;
    STAFF* squad[CLUB_SQUAD_PLACES] = {};
    const PLAYER* records[CLUB_SQUAD_PLACES] = {};
    uint64_t players = 0, own = 0, marked = 0, out = 0, away = 0;  // a bit a place
  };
  static constexpr int KEPT_ANSWER_SETS = 16;  // a group of idle clubs, walked before its matches

  KEPT_ANSWERS idle_answers_[KEPT_ANSWER_SETS];
  int next_idle_answers_ = 0;
  CLUB* views_[VIRTUAL_VIEW_SLOTS] = {};
  // A bit for each view slot that shows a club, so that the take-back after a match (which a
  // headless game asks of every side, with no view shown) looks only at those.
  uint32_t shown_views_ = 0;
  static_assert(VIRTUAL_VIEW_SLOTS <= 32, "a bit for each view slot");
  void set_view(int slot, CLUB* club);
  std::vector<LENT> lent_;
  int short_sides_ = 0;
  // Every side's kept draws, by club id.
  std::vector<SIDE_DRAWS> draws_;
};

// Takes every temporary player out of the club's squad places and tactics selections.
void virtual_staff_clear_club(CLUB* club);
// Whether the person is a temporary player (staff id at or beyond the staff count).
bool virtual_staff_is_virtual(const STAFF* person);
// Whether KZ_CHECK_TEMPORARY_PLANS is set: what the temporary players' speed-ups keep or take for
// granted is checked the plain way as well, and a difference ends the run with an error.
bool virtual_staff_check_mode();

// The game's instance; null without a game.
extern VIRTUAL_STAFF* virtual_staff_data;
// Told of a side left too short after the second try (the number of players it has); null none.
extern void (*virtual_staff_short_side_observer)(const CLUB& side, int players);

// The game module (not saved): an empty list and empty views; while it exists the match day and
// the simulated matches lend its players.
bool virtual_staff_create(const char* archive);
void virtual_staff_free();
