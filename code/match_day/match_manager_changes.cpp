// A computer-run side's changes during play: substitutions in the order the side would take its
// players off, the commentary they raise, the new captain, and the shape re-organised.
#include <algorithm>
#include <cmath>

#include "code/comp/fixture.h"
#include "code/database/club_staff.h"
#include "code/match/match_eng.h"
#include "code/match/match_services.h"
#include "code/match_day/match_manager.h"
#include "code/match_day/match_manager_substitution.h"
#include "code/selection/team_selection.h"
#include "framework/message_box.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

namespace {

constexpr int32_t CLUB_SUBSTITUTION_OPTIONS = 0x8A0CB;
constexpr int32_t NATIONAL_SUBSTITUTION_OPTIONS = 0x208A09D;
constexpr int32_t POSITION_OPTIONS = 0x8800;
constexpr int32_t SHAPE_OPTIONS = 0x8C1;

bool has_person(const MATCH_PLAYER& p) { return p.staff && p.player; }

bool out_injured(const MATCH_PLAYER& p) { return p.formation_slot == SLOT_INJURED; }

// A player in goal who is no goalkeeper is the first to come off.
bool makeshift_keeper(const MATCH_PLAYER& p) {
  return p.get_position_flags() == POSITION_GOALKEEPER && p.player->goalkeeper < 20;
}

int value(const MATCH_PLAYER& p) {
  return static_cast<int>(std::trunc(static_cast<float>(p.performance) + p.condition));
}

// The outcome of the first rule that separates the two, 0 when none does.
int first_rules(const MATCH_PLAYER& a, const MATCH_PLAYER& b) {
  if (!has_person(a)) return 1;
  if (!has_person(b) || out_injured(a)) return -1;
  if (out_injured(b)) return 1;
  if (makeshift_keeper(a)) return -1;
  if (makeshift_keeper(b)) return 1;
  return 0;
}

// The weights of a short side: defenders are kept longer than midfielders, forwards last.
void short_side_weights(POSITION_FLAGS flags, float& k1, float& k2) {
  k1 = k2 = 1.0f;
  if (flags == POSITION_DEFENDER || flags == POSITION_SWEEPER) {
    k1 = k2 = 1.35f;
  } else if (flags == POSITION_DEFENSIVE_MIDFIELDER) {
    k1 = 1.2f;
    k2 = 1.25f;
  } else if (flags == POSITION_MIDFIELDER) {
    k1 = k2 = 1.1f;
  }
}

// The slots of one best-eleven call, from the formation's slots.
struct CHANGE_SLOTS {
  POSITION_FLAGS positions[MATCH_SQUAD] = {};
  POSITION_FLAGS second_positions[MATCH_SQUAD] = {};
  uint64_t instructions[MATCH_SQUAD] = {};
  uint8_t markings[MATCH_SQUAD] = {};
  int8_t formation_slots[MATCH_SQUAD] = {};
  int count = 0;

  void add(const FORMATION& f, int slot, bool with_actual) {
    positions[count] = f.get_position(slot, false);
    second_positions[count] = with_actual ? f.get_position(slot, true) : 0;
    instructions[count] = f.get_player_instructions(slot);
    markings[count] = f.get_marking(slot);
    formation_slots[count] = static_cast<int8_t>(slot);
    ++count;
  }
  SELECTION_SLOTS selection(const FORMATION& f) const {
    SELECTION_SLOTS s;
    s.positions = positions;
    s.second_positions = second_positions;
    s.instructions = instructions;
    s.markings = markings;
    s.team_instructions = static_cast<uint16_t>(f.team_instructions & 0xFFFF);
    s.slot_count = count;
    return s;
  }
};

int slot_of(const STAFF* const* result, int count, const STAFF* person) {
  for (int i = 0; i < count; ++i)
    if (result[i] == person) return i;
  return -1;
}

// Commentary on one substitution in a viewed match: the opposition's and the side's own view.
void substitution_commentary(MATCH_MANAGER& m, const MATCH_PLAYER& on, const MATCH_PLAYER& off) {
  KZ3_MATCH_ENGINE& e = *m.engine;
  auto standing = [](const MATCH_PLAYER& p, const CLUB* club) {
    return team_selection_score(p.staff, nullptr, club);
  };
  if (utils_random(standing(off, m.opposition)) < -10) {
    e.raise_team_event(8477, 1 - off.side);
  } else if (utils_random(standing(on, m.opposition)) < -10) {
    e.raise_team_event(8477, 1 - on.side);
  }
  if (utils_random_margin(off.performance / 30 + standing(off, m.club) - 233, 30) > 0) {
    e.raise_team_event(8478, off.side);
  } else if (utils_random_margin(standing(on, m.club), 30) > 0) {
    e.raise_team_event(8478, on.side);
  }
}

}  // namespace

int substitution_order(const MATCH_PLAYER& a, const MATCH_PLAYER& b) {
  int rule = first_rules(a, b);
  return rule != 0 ? rule : value(a) - value(b);
}

int substitution_order_short(const MATCH_PLAYER& a, const MATCH_PLAYER& b) {
  int rule = first_rules(a, b);
  if (rule != 0) return rule;
  float k1 = 1.0f;
  float k2 = 1.0f;
  short_side_weights(static_cast<POSITION_FLAGS>(a.get_position_flags()), k1, k2);
  return static_cast<int>(std::trunc(static_cast<float>(value(a)) * k1)) -
         static_cast<int>(std::trunc(static_cast<float>(value(b)) * k2));
}

namespace {

// The players who may go (on the pitch, or out injured and not yet replaced) into `listed`, the
// first to go first; their count.
int leaving_order(MATCH_PLAYER* players, MATCH_PLAYER* (&listed)[MATCH_SQUAD]) {
  int listed_count = 0;
  for (int i = 0; i < MATCH_SQUAD; ++i) {
    MATCH_PLAYER& p = players[i];
    if (p.formation_slot >= 0 || (out_injured(p) && !p.substituted)) listed[listed_count++] = &p;
  }
  auto order = listed_count >= FORMATION_SLOTS ? substitution_order : substitution_order_short;
  std::stable_sort(listed, listed + listed_count,
                   [order](const MATCH_PLAYER* a, const MATCH_PLAYER* b) { return order(*a, *b) < 0; });
  return listed_count;
}

// The changes' team event, then each player brought on with the one he replaced (and, in a viewed
// match, the commentary on it).
void announce_changes(MATCH_MANAGER& m, MATCH_PLAYER* const* brought_on, int on_count,
                      MATCH_PLAYER* const* taken_off, int off_count) {
  KZ3_MATCH_ENGINE& e = *m.engine;
  e.raise_team_event(on_count >= 3 ? 8025 : on_count == 2 ? 8028 : 8026, m.side);
  for (int k = 0; k < on_count; ++k) {
    const MATCH_PLAYER* off = k < off_count ? taken_off[k] : nullptr;
    if (e.viewed && off) substitution_commentary(m, *brought_on[k], *off);
    bool injured = off && off->minute_injured != MINUTE_NONE;
    e.raise_player_event(injured ? 8407 : 8027, brought_on[k], off);
  }
}

}  // namespace

uint8_t MATCH_MANAGER::replace_lost_player(int goalkeeper_lost) {
  if (!engine || !players || !working_formation || substitutes_left <= 0) return 0;
  engine->note_lineup_change();
  MATCH_PLAYER* listed[MATCH_SQUAD] = {};
  const int listed_count = leaving_order(players, listed);
  int n = std::min<int>(substitutes_left, listed_count);
  CHANGE_SLOTS slots;
  STAFF* candidates[MATCH_SQUAD] = {};
  int count = 0;
  for (int k = 0; k < n; ++k) {
    const MATCH_PLAYER& p = *listed[k];
    bool injured = out_injured(p);
    int slot = goalkeeper_lost && k == 0 ? 0 : injured ? p.previous_slot : p.formation_slot;
    slots.add(*working_formation, std::clamp(slot, 0, FORMATION_SLOTS - 1), !injured);
    candidates[count++] = p.staff;
  }
  for (int i = FORMATION_SLOTS; i < squad_size(); ++i) {
    if (players[i].formation_slot == SLOT_BENCH && players[i].staff)
      candidates[count++] = players[i].staff;
  }
  int32_t options = squad_options(is_national() ? NATIONAL_SUBSTITUTION_OPTIONS
                                                : CLUB_SUBSTITUTION_OPTIONS);
  if (away_with_option(3)) options |= SELECT_TEAM_SHEET;
  STAFF* result[MATCH_SQUAD] = {};
  team_selection_best_eleven(candidates, count, slots.selection(*working_formation), result, options,
                             club, this, manager);

  MATCH_PLAYER* brought_on[MATCH_SQUAD] = {};
  MATCH_PLAYER* taken_off[MATCH_SQUAD] = {};
  int on_count = 0;
  int off_count = 0;
  uint8_t minute = engine->capped_minute();
  for (int c = 0; c < count; ++c) {
    MATCH_PLAYER* p = find_match_player(candidates[c]);
    if (!p) {
      ERROR_REPORT();
      continue;
    }
    int slot = slot_of(result, slots.count, candidates[c]);
    if (slot >= 0) {
      if (p->formation_slot == SLOT_BENCH) {
        --substitutes_left;
        engine->bring_on_player(*p);
        p->minute_on = minute;
        brought_on[on_count++] = p;
      }
      if (!out_injured(*p)) p->formation_slot = slots.formation_slots[slot];
    } else if (p->formation_slot >= 0 || out_injured(*p)) {
      // Mode -1: nobody takes over his slot, the substitution fills it.
      engine->remove_player_from_pitch(*p, -1);
      p->formation_slot = SLOT_SUBSTITUTED;
      p->substituted = 1;
      p->minute_off = minute;
      taken_off[off_count++] = p;
    }
  }
  engine->clear_goalkeeper(side);
  engine->get_goalkeeper(side);
  if (on_count == 0) return 0;
  announce_changes(*this, brought_on, on_count, taken_off, off_count);
  match_services.set_captain(club, choose_new_captain(), reserve_side);
  reorganise_team();
  return 1;
}

uint8_t MATCH_MANAGER::reorganise_team() {
  if (!engine || !players || !working_formation) return 0;
  engine->note_lineup_change();
  STAFF* on_pitch[MATCH_SQUAD] = {};
  int on_count = 0;
  for (int i = 0; i < MATCH_SQUAD; ++i)
    if (players[i].formation_slot >= 0 && players[i].staff) on_pitch[on_count++] = players[i].staff;
  if (on_count == FORMATION_SLOTS) choose_formation(on_pitch, on_count, SHAPE_OPTIONS, PICK_WHOLE_SQUAD);

  CHANGE_SLOTS slots;
  MATCH_PLAYER* outfield[MATCH_SQUAD] = {};
  STAFF* candidates[MATCH_SQUAD] = {};
  int count = 0;
  for (int i = 0; i < MATCH_SQUAD; ++i) {
    MATCH_PLAYER& p = players[i];
    if (p.formation_slot < 0 || !p.staff || p.get_position_flags() == POSITION_GOALKEEPER) continue;
    slots.add(*working_formation, p.formation_slot, true);
    outfield[count] = &p;
    candidates[count++] = p.staff;
  }
  if (count == 0) return 0;
  int32_t options = POSITION_OPTIONS | (away_with_option(3) ? SELECT_TEAM_SHEET : 0);
  STAFF* result[MATCH_SQUAD] = {};
  team_selection_best_eleven(candidates, count, slots.selection(*working_formation), result, options,
                             club, this, manager);
  for (int c = 0; c < count; ++c) {
    int slot = slot_of(result, slots.count, candidates[c]);
    if (slot < 0) continue;
    outfield[c]->formation_slot = slots.formation_slots[slot];
    outfield[c]->update_match_values(false);
  }
  return 0;
}
