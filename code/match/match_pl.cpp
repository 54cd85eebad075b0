// A match player's construction and the small questions about him: his goals, where he stands,
// his tactical instructions and his marking target.
#include "code/match/match_pl.h"

#include <algorithm>

#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match/match_pl_bytes.h"
#include "code/tactics/formation.h"
#include "platform/memory.h"

MATCH_PLAYER::MATCH_PLAYER() {
  // Every field starts at zero (the engine makes 40 players for every match); the construction
  // values follow.
  platform::clear_record(this, sizeof(*this));
  formation_slot = SLOT_NOT_SET_UP;
  first_name_id = second_name_id = common_name_id = -1;
  squad_index = -1;
  match_rating = 6;
  performance = 6100;
  busy_ticks = -1;
  zone_slot = -1;
}

MATCH_PLAYER::~MATCH_PLAYER() { engine = nullptr; }

uint8_t MATCH_PLAYER::own_goals() const {
  return engine && side < MATCH_SIDES ? engine->team_stats[side].goals : 0;
}

uint8_t MATCH_PLAYER::opponent_goals() const {
  return engine && side < MATCH_SIDES ? engine->team_stats[side == 0 ? 1 : 0].goals : 0;
}

int8_t MATCH_PLAYER::marking_roll() const {
  bool by_positioning = false;
  if (engine && side < MATCH_SIDES && formation_slot >= 0 && formation_slot < FORMATION_SLOTS) {
    by_positioning = engine->formations[side].marking[formation_slot] & MARKING_ZONAL;
  }
  return by_positioning ? tick_rolls.positioning : tick_rolls.marking;
}

// ---- small accessors ----

namespace {

constexpr uint64_t RUN_FORWARD = 0x20000;
constexpr uint64_t RUN_WIDE = 0x40000000;
constexpr uint64_t HOLD_UP = uint64_t{1} << 31;
constexpr uint64_t HOLD_ON = 0x80000;
constexpr uint64_t COUNTER = 0x800000;
constexpr uint32_t CENTRE_FORWARD_SHAPE = 0x10000000;

}  // namespace

int16_t MATCH_PLAYER::get_previous_position_flags() const {
  return engine ? engine->previous_slot_flags_of(*this) : 0;
}

bool MATCH_PLAYER::plays_wide() const {
  return (get_position_flags() & POSITION_FLANKS) && (get_actual_position_flags() & POSITION_FLANKS);
}

bool MATCH_PLAYER::has_ball() const { return engine && engine->ball_holder == this; }

bool MATCH_PLAYER::is_tracked_by(const MATCH_PLAYER* other) const {
  for (int n = 0; n < tracker_count && n < 3; ++n) {
    if (trackers[n] == other) return true;
  }
  return false;
}

void MATCH_PLAYER::remove_tracker(const MATCH_PLAYER* other) {
  for (int n = 0; n < tracker_count && n < 3; ++n) {
    if (trackers[n] != other) continue;
    trackers[n] = trackers[tracker_count - 1];
    trackers[tracker_count - 1] = nullptr;
    --tracker_count;
    return;
  }
}

bool MATCH_PLAYER::ball_in_own_half() const {
  if (!engine) return false;
  return side == 0 ? engine->ball_row < 6 : engine->ball_row > 5;
}

// busy_ticks is a signed byte: the sum wraps as one.

void MATCH_PLAYER::set_confidence(int value) {
  confidence = static_cast<int16_t>(std::clamp(value, -200, 200));
}

bool MATCH_PLAYER::is_carrying_action(int code) {
  return code == 12 || code == 13 || code == 21 || code == 37 || code == 46 || code == 59;
}

void MATCH_PLAYER::raise_side_event(int id, KZ3_MATCH_ENGINE* match, int event_side,
                                    int32_t value) const {
  if (!match || !match->handler) return;
  match->handler->add_event(static_cast<int16_t>(id), match, -1, static_cast<int8_t>(event_side),
                            -1, -1, value);
}

int MATCH_PLAYER::run_instruction() const {
  uint64_t word = instruction_word();
  if (word & RUN_FORWARD) return 1;
  if (get_position_flags() == POSITION_GOALKEEPER) return 0;
  return (word & RUN_WIDE) ? 2 : 0;
}

int MATCH_PLAYER::hold_instruction() const {
  uint64_t word = instruction_word();
  bool keeper = get_position_flags() == POSITION_GOALKEEPER;
  if (!keeper && (word & HOLD_UP)) return 3;
  if (keeper) return 0;
  return (word & HOLD_ON) ? 4 : 0;
}

int MATCH_PLAYER::counter_instruction() const {
  if (!engine || side >= MATCH_SIDES) return 0;
  if (engine->formations[side].team_instructions & TEAM_COUNTER_ATTACK_YES) {
    return engine->counter_attack_on[side];
  }
  return (instruction_word() & COUNTER) ? 1 : 0;
}

MATCH_PLAYER* MATCH_PLAYER::find_man_marking_target(uint8_t marking) const {
  const FORMATION& own = engine->formations[side];
  const STAFF* person = own.get_slot_player(formation_slot);
  if (!person) return nullptr;
  int other = other_side(side);
  MATCH_PLAYER* target = nullptr;
  for (MATCH_PLAYER& candidate : engine->players[other]) {
    if (candidate.on_pitch() && candidate.staff == person) target = &candidate;
  }
  if (!target || !(marking & MARKING_OPPONENT_BY_POSITION)) return target;
  bool alert = tick_rolls.decisions != 0;
  if (alert && ((engine->formations[other].shape & CENTRE_FORWARD_SHAPE) ||
                engine->strength_flag[other] > 1)) {
    return nullptr;
  }
  int general = target->get_position_flags();
  int actual = target->get_actual_position_flags();
  if (actual == general || (actual & POSITION_FORWARD)) return target;
  return alert ? nullptr : target;
}


bool MATCH_PLAYER::in_last_ditch_position() const {
  if (zone_distance(4, side == 0 ? 0 : PITCH_ROWS - 1) <= 1.0f) return true;
  return engine && engine->is_last_defender(*this);
}
