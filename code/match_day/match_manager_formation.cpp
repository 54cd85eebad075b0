// The formation a computer-run side chooses: every formation of the tactics store is scored by
// what it has achieved, by how it suits the manager's style and preferred shape, by how well the
// candidates fill its positions and by the balance of its lines against the situation.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/match_day/match_manager.h"
#include "code/selection/team_selection.h"

namespace {

constexpr int LINES = 7;  // goalkeeper, sweeper, defender, defensive midfielder, midfielder,
                          // attacking midfielder, forward
constexpr int SIDES = 5;  // left, left-centre, centre, right-centre, right
constexpr int GOALKEEPER_LINE = 0;
constexpr int FORWARD_LINE = 6;
constexpr int CENTRE = 2;
constexpr int32_t NOBODY = -10000;  // a missing value of a position-table entry

// How well the candidates fill each position: the sum of the two best ratings there.
struct POSITION_TABLE {
  int32_t entry[LINES][SIDES] = {};
};

POSITION_FLAGS table_position(int line, int side) {
  if (line == GOALKEEPER_LINE) return POSITION_GOALKEEPER;
  return static_cast<POSITION_FLAGS>((1 << line) | (POSITION_LEFT << side));
}

constexpr int TABLE_POSITIONS = 1 + (LINES - 1) * SIDES;  // the goalkeeper's, then line by line

// Each entry is the sum of the two best ratings there; every candidate is rated for all the
// positions at once.
void fill_table(const MATCH_MANAGER& m, STAFF* const* candidates, int count, int32_t options,
                POSITION_TABLE& t) {
  POSITION_FLAGS positions[TABLE_POSITIONS];
  positions[0] = POSITION_GOALKEEPER;
  for (int line = 1; line < LINES; ++line)
    for (int side = 0; side < SIDES; ++side) positions[1 + (line - 1) * SIDES + side] = table_position(line, side);
  SELECTION_SLOTS slots;
  slots.positions = positions;
  slots.slot_count = TABLE_POSITIONS;
  int32_t first[TABLE_POSITIONS], second[TABLE_POSITIONS], ratings[TABLE_POSITIONS];
  std::fill(std::begin(first), std::end(first), NOBODY);
  std::fill(std::begin(second), std::end(second), NOBODY);
  bool any = false;
  for (int i = 0; i < count; ++i) {
    const STAFF* person = candidates[i];
    if (!person) continue;
    any = true;
    team_selection_rate_player_for_slots(person, person->player, nullptr, slots, options, m.club, &m, m.manager, -1,
                                         nullptr, ratings);
    for (int q = 0; q < TABLE_POSITIONS; ++q) {
      const int32_t v = std::max(ratings[q], NOBODY);
      if (v > first[q]) {
        second[q] = first[q];
        first[q] = v;
      } else if (v > second[q]) {
        second[q] = v;
      }
    }
  }
  const auto best_two = [&](int q) { return any ? first[q] + second[q] : 2 * NOBODY; };
  t.entry[GOALKEEPER_LINE][CENTRE] = best_two(0);
  for (int line = 1; line < LINES; ++line)
    for (int side = 0; side < SIDES; ++side) t.entry[line][side] = best_two(1 + (line - 1) * SIDES + side);
  if (count >= FORMATION_SLOTS) return;
  // A short squad: forwards count half, and the wide defensive places only as much as the weaker.
  for (int32_t& e : t.entry[FORWARD_LINE]) e /= 2;
  for (int line = 1; line <= 3; ++line) {
    int32_t wide = std::min(t.entry[line][0], t.entry[line][SIDES - 1]);
    t.entry[line][0] = t.entry[line][SIDES - 1] = wide;
  }
}

// The line index of a position (its lowest line bit), -1 without one.
int line_of(POSITION_FLAGS position) {
  for (int line = 0; line < LINES; ++line)
    if (position & (1 << line)) return line;
  return -1;
}

int side_of(POSITION_FLAGS position) {
  if (position & POSITION_LEFT) return 0;
  if (position & POSITION_LEFT_CENTRE) return 1;
  if (position & POSITION_CENTRE) return 2;
  if (position & POSITION_RIGHT_CENTRE) return 3;
  return 4;
}

// The lines a formation fields: defenders (with sweepers), defensive midfielders, attacking
// midfielders and forwards (with every other outfield line).
struct LINE_COUNTS {
  double d = 0;
  double dm = 0;
  double am = 0;
  double f = 0;

  void add(int line, double amount) {
    if (line <= GOALKEEPER_LINE) return;
    double& counter = line <= 2 ? d : line == 3 ? dm : line == 5 ? am : f;
    counter += amount;
  }
  // The shape's balance between attack and defence.
  double balance() const {
    double diff = d - f;
    return 44.0 - 0.8 * (32.0 - (2 * f * f + am * am - 2 * d * d - dm * dm) -
                         std::fabs(diff - am / 2) * (diff - am));
  }
};

// What the manager's style makes of the formation's instructions.
double style_bonus(const NON_PLAYER& style, const FORMATION& f) {
  double g = 0;
  uint32_t team = f.team_instructions;
  if (team & TEAM_OFFSIDE_TRAP_YES) g += style.offside_trap - 10;
  if (team & TEAM_COUNTER_ATTACK_YES) g += 10 - style.attacking;
  if (team & TEAM_PRESSING_YES) g += style.closing_down - 10;
  return g;
}

double slot_style_bonus(const NON_PLAYER& style, const FORMATION& f, int slot) {
  constexpr uint64_t PRESSING_YES = 0x8000;
  constexpr uint64_t FREE_ROLE_YES = 0x200000;
  constexpr uint64_t FORWARD_RUNS_YES = 0x800000;
  double g = 0;
  uint64_t word = f.get_player_instructions(slot);
  if ((word & PRESSING_YES) && !(f.team_instructions & TEAM_PRESSING_YES))
    g += style.closing_down * 0.25 - 2.5;
  if (word & FREE_ROLE_YES) g += style.field_21 - 10;
  if (word & FORWARD_RUNS_YES) g += style.attacking * 0.5 - 5;
  if ((f.get_marking(slot) & 0x7) == MARKING_MAN) g += style.man_marking * 1.5 - 15;
  return g;
}

// The past results of the formation for the situation: untried formations count 5 a game.
double results_value(const FORMATION_RESULT& r, int situation) {
  double n = std::min<int>(r.played, 3000);
  double rating = situation == SITUATION_ATTACK ? double{r.attacking_rating}
                  : situation >= SITUATION_CAUTIOUS ? double{r.defensive_rating}
                                                    : double{r.results_rating};
  return ((3000 - n) * 5 + std::min(rating, 3.0) * n) * 0.005;
}

double preferred_shape_factor(const NON_PLAYER& style, const FORMATION& f, int count) {
  int wanted = style.preferred_formation;
  bool matches = wanted >= 1 && wanted <= 9 && tactics_data->known_shape(wanted) != 0 &&
                 static_cast<uint32_t>(tactics_data->known_shape(wanted)) == f.shape;
  if (!matches) return 0.1;
  return count < FORMATION_SLOTS ? 1.1 : std::min(0.2 * count - 0.2, 3.75);
}

double situation_factor(int situation, double s) {
  switch (situation) {
    case SITUATION_ATTACK: return 1 + 0.015 * s;
    case SITUATION_CAUTIOUS: return 1 - 0.015 * s;
    case SITUATION_PROTECT: return 1 - 0.025 * s;
    default: return 1;
  }
}

}  // namespace

int MATCH_MANAGER::best_formation(STAFF* const* candidates, int count, int32_t options,
                                  int situation) {
  if (!tactics_data) return 0;
  POSITION_TABLE table;
  fill_table(*this, candidates, count, options, table);
  double scale = club->reputation <= 250 ? 2000.0 : club->reputation * 8.0;
  int best = 0;
  double best_score = 0;
  bool found = false;
  for (int k = 0; k < tactics_data->result_count(); ++k) {
    const FORMATION_RESULT& r = tactics_data->result(k);
    int index = r.formation;
    if (index < 0 || index >= tactics_data->formation_count()) continue;
    const FORMATION* f = tactics_data->get_formation(index);
    if (!f) continue;
    double g = results_value(r, situation);
    if (manager_record) {
      g += style_bonus(*manager_record, *f);
      g *= preferred_shape_factor(*manager_record, *f, count);
    }
    LINE_COUNTS lines;
    double l = 0;
    for (int j = 0; j < FORMATION_SLOTS; ++j) {
      if (manager_record) g += slot_style_bonus(*manager_record, *f, j);
      POSITION_FLAGS general = f->get_position(j, false);
      POSITION_FLAGS actual = f->get_position(j, true);
      int line = line_of(general);
      lines.add(line, 1.0);
      if (int actual_line = line_of(actual); actual_line >= 0) {
        lines.add(actual_line, 0.5);
        line = actual_line;
      }
      int entry_side = line <= GOALKEEPER_LINE ? CENTRE : side_of(general);
      l += table.entry[std::max(line, 0)][entry_side];
    }
    double o = g * situation_factor(situation, lines.balance()) * l / scale;
    if (!found || o > best_score) {
      best = index;
      best_score = o;
      found = true;
    }
  }
  return best;
}
