// Attribute working lists and the rebalancing of players and non-players.
#include "code/database/attribute_lists.h"

#include <algorithm>
#include <climits>
#include <vector>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "code/database/db_people_records.h"
#include "code/database/game_services.h"

#define P(field) static_cast<uint8_t>(offsetof(PLAYER, field))
// PLAYER offsets of entries 0-53; the bytes without a name go by their offset.
const uint8_t PLAYER_LIST_BYTES[PLAYER_LIST_ENTRIES] = {
    P(goalkeeper), P(sweeper), P(defender), P(defensive_midfielder), P(midfielder),
    P(attacking_midfielder), P(attacker), P(wing_back), P(free_role),
    P(right_side), P(left_side), P(centre),
    P(left_foot), P(right_foot),
    // The intrinsic block.
    P(anticipation), P(crossing), P(decisions), P(dribbling), P(finishing), P(handling),
    P(heading), P(long_shots), P(marking), P(off_the_ball), 53, P(passing), P(penalties),
    P(positioning), P(reflexes), P(tackling), 65, P(creativity),
    // The other attributes.
    P(flair), P(corners), P(set_pieces), P(technique), P(strength), P(stamina), P(pace),
    P(jumping), P(influence), 37, P(balance), P(bravery), P(consistency), P(acceleration),
    P(aggression), P(agility), 44, P(injury_proneness), 66, P(teamwork), P(work_rate),
    P(natural_fitness)};
#undef P

namespace {

constexpr int DETERMINATION_ENTRY = PLAYER_LIST_ENTRIES;  // the one entry after the PLAYER bytes'
constexpr int FIRST_SIDE = 9;
constexpr int FIRST_ATTRIBUTE = 12;
constexpr int INTRINSIC_FIRST = 14;
constexpr int INTRINSIC_END = 32;

static_assert(offsetof(PLAYER, field_37) == 37 && offsetof(PLAYER, field_44) == 44 &&
                  offsetof(PLAYER, field_53) == 53 && offsetof(PLAYER, field_65) == 65 &&
                  offsetof(PLAYER, field_66) == 66,
              "the unnamed PLAYER bytes lie where the list expects them");

struct LIST_TAG {
  int entry;
  uint8_t tag;
};
constexpr LIST_TAG PLAYER_LIST_TAGS[] = {
    {19, TAG_GOALKEEPING},  // Handling
    {15, TAG_OUTFIELD},     // Crossing
    {17, TAG_OUTFIELD},     // Dribbling
    {18, TAG_OUTFIELD},     // Finishing
    {20, TAG_OUTFIELD},     // Heading
    {21, TAG_OUTFIELD},     // Long Shots
    {22, TAG_OUTFIELD},     // Marking
    {23, TAG_OUTFIELD},     // Off The Ball
    {25, TAG_OUTFIELD},     // Passing
    {26, TAG_OUTFIELD},     // penalties
    {29, TAG_OUTFIELD},     // Tackling
    {31, TAG_OUTFIELD},     // Creativity
    {32, TAG_OUTFIELD},     // Flair
    {33, TAG_OUTFIELD},     // corners
    {35, TAG_OUTFIELD},     // Technique
    {45, TAG_OUTFIELD},     // Acceleration
    {51, TAG_OUTFIELD},     // Teamwork
    {52, TAG_OUTFIELD},     // Work Rate
};

// The tag of every entry of a player's list (0 for the untagged).
struct ENTRY_TAGS {
  uint8_t tag[ATTRIBUTE_LIST_SIZE] = {};
};
constexpr ENTRY_TAGS player_entry_tags() {
  ENTRY_TAGS tags;
  for (const LIST_TAG& t : PLAYER_LIST_TAGS) tags.tag[t.entry] = t.tag;
  return tags;
}
constexpr ENTRY_TAGS PLAYER_ENTRY_TAGS = player_entry_tags();

// Entries of the player's intrinsic block that the rebalancing names.
constexpr int DRIBBLING_ENTRY = 17;
constexpr int FINISHING_ENTRY = 18;
constexpr int UNNAMED_53_ENTRY = 24;
constexpr int UNNAMED_65_ENTRY = 30;

#define N(field) static_cast<uint8_t>(offsetof(NON_PLAYER, field))
constexpr int NON_PLAYER_ENTRIES = 21;
constexpr int NON_PLAYER_INTRINSIC = 13;
constexpr int PHYSIOTHERAPY_ENTRY = 19;
const uint8_t NON_PLAYER_LIST_BYTES[NON_PLAYER_ENTRIES] = {
    N(attacking), N(business_acumen), N(coaching_style), N(directness), N(discipline),
    N(field_21), N(interference), N(man_marking), N(offside_trap), N(patience),
    N(closing_down), N(resources), N(youngsters),
    // The intrinsic block.
    N(coaching_goalkeepers), N(coaching_outfield), N(judging_ability), N(judging_potential),
    N(man_management), N(motivating), N(physiotherapy), N(tactical_knowledge)};
#undef N

int16_t signed_byte(const void* record, int offset) {
  return static_cast<int8_t>(static_cast<const uint8_t*>(record)[offset]);
}

void store_byte(void* record, int offset, int16_t value) {
  static_cast<uint8_t*>(record)[offset] = static_cast<uint8_t>(value);
}

// How one rebalancing treats an intrinsic block; the entries it names are the list's.
struct BLOCK_RULES {
  int threshold, threshold_step, bulk_needed;
  int excluded[2];           // entries that take no part (-1 for none)
  int only_standout;         // the one entry that may stand out, or -1 for any
  int centre;                // marked entries move by centre - avg
  bool extras_counted;       // whether positive outliers are counted (and capped) in pass 0
  int weighted[2];           // entries whose value counts weighted as an extra (-1 for none)
  double weight;
  int extras_needed;         // the cap applies from this many extras
  int cap;                   // what the extras may add up to
  // What follows the moves of a pass, on the block's values (the block's first entry's at 0).
  void (*after_moves)(int* block, int context);
  int context;
};

bool takes_part(const BLOCK_RULES& rules, int entry) {
  return entry != rules.excluded[0] && entry != rules.excluded[1];
}

int extra_value(const BLOCK_RULES& rules, int entry, int value) {
  bool weighted = entry == rules.weighted[0] || entry == rules.weighted[1];
  return weighted ? static_cast<int>(value * rules.weight) : value;
}

// The block's magnitudes are counted four at a time: past its end up to a multiple of four from
// its first entry they are above every threshold.
constexpr int LANES = 4;
typedef int32_t FOUR_MAGNITUDES __attribute__((vector_size(16)));

// The bulk's threshold: the first of the thresholds from the rules' first in its steps under which
// enough entries that take part lie (a magnitude above every threshold for one that takes none),
// or the first past 255.
template <int PADDED>
int bulk_threshold(const int (&magnitude)[PADDED], const BLOCK_RULES& rules) {
  for (int threshold = rules.threshold;; threshold += rules.threshold_step) {
    // A lane's compare is -1 for each entry under the threshold.
    FOUR_MAGNITUDES under = {};
    const FOUR_MAGNITUDES limit = FOUR_MAGNITUDES{} + threshold;
    for (int e = 0; e < PADDED; e += LANES) {
      FOUR_MAGNITUDES m;
      std::memcpy(&m, magnitude + e, sizeof m);
      under -= m <= limit;
    }
    const int count = under[0] + under[1] + under[2] + under[3];
    if (count >= rules.bulk_needed || threshold > 255) return threshold;
  }
}

// A block of SIZE entries from list entry FIRST, its values worked as whole numbers; the passes'
// loops are of fixed length.
template <int FIRST, int SIZE>
struct BLOCK {
  static constexpr int PADDED = (SIZE + LANES - 1) / LANES * LANES;
  int value[SIZE];
  bool part[SIZE];  // whether the entry takes part, by the rules
};

// One pass over the block: find the bulk and the standout, centre the bulk, count the extras and
// cut them down to the cap.
template <int FIRST, int SIZE>
void rebalance_pass(BLOCK<FIRST, SIZE>& b, const BLOCK_RULES& rules, int pass) {
  int* const v = b.value;
  int magnitude[BLOCK<FIRST, SIZE>::PADDED];
  for (int i = 0; i < SIZE; ++i) magnitude[i] = b.part[i] ? std::abs(v[i]) : INT_MAX;
  for (int i = SIZE; i < BLOCK<FIRST, SIZE>::PADDED; ++i) magnitude[i] = INT_MAX;
  const int threshold = bulk_threshold(magnitude, rules);
  // The bulk (under the threshold) and, among the others that take part, the standout: the
  // highest value, the first of equals.
  const bool any_standout = rules.only_standout < 0;
  const int only = rules.only_standout - FIRST;
  bool marked[SIZE];
  int sum = 0, size = 0, standout = -1;
  for (int i = 0; i < SIZE; ++i) {
    marked[i] = magnitude[i] <= threshold;
    if (marked[i]) {
      sum += v[i];
      ++size;
    } else if (b.part[i] && (any_standout || i == only) && (standout < 0 || v[i] > v[standout])) {
      standout = i;
    }
  }
  if (standout >= 0) marked[standout] = true;
  const int move = rules.centre - (size > 0 ? sum / size : 0);

  int count = 0, total = 0;
  for (int i = 0; i < SIZE; ++i) {
    if (i == standout || !b.part[i]) continue;
    if (marked[i]) {
      v[i] = std::clamp(v[i] + move, -125, 125);
    } else if (pass == 0 && rules.extras_counted && v[i] > 0) {
      ++count;
      total += extra_value(rules, FIRST + i, v[i]);
    } else {
      marked[i] = true;
    }
  }
  rules.after_moves(v, rules.context);
  if (count >= rules.extras_needed && total > rules.cap) {
    const int cut = (total - rules.cap) / count;
    for (int i = 0; i < SIZE; ++i) {
      if (marked[i] || !b.part[i]) continue;
      v[i] = std::max(v[i] - cut, 0);
    }
  }
}

template <int FIRST, int SIZE>
void rebalance_block(BLOCK<FIRST, SIZE>& b, const BLOCK_RULES& rules) {
  for (int i = 0; i < SIZE; ++i) b.part[i] = takes_part(rules, FIRST + i);
  rebalance_pass(b, rules, 0);
  rebalance_pass(b, rules, 1);
}

// The block's values read from a record's bytes at the list's offsets, and stored back.
template <int FIRST, int SIZE>
void read_block(const void* record, const uint8_t* offsets, BLOCK<FIRST, SIZE>& b) {
  for (int i = 0; i < SIZE; ++i) b.value[i] = signed_byte(record, offsets[FIRST + i]);
}
template <int FIRST, int SIZE>
void store_block(void* record, const uint8_t* offsets, const BLOCK<FIRST, SIZE>& b) {
  for (int i = 0; i < SIZE; ++i) store_byte(record, offsets[FIRST + i], static_cast<int16_t>(b.value[i]));
}

// The intrinsic block's one goalkeeping skill.
constexpr int HANDLING_ENTRY = 19;
constexpr bool handling_alone_keeps_goal() {
  for (int e = INTRINSIC_FIRST; e < INTRINSIC_END; ++e)
    if ((PLAYER_ENTRY_TAGS.tag[e] == TAG_GOALKEEPING) != (e == HANDLING_ENTRY)) return false;
  return true;
}
static_assert(handling_alone_keeps_goal(), "Handling is the intrinsic block's one goalkeeping skill");

// An outfield player's goalkeeping skill sits at the bottom (a player's block, whose tags are the
// list's own).
void outfield_handling(int* block, int goalkeeper) {
  if (goalkeeper < 15) block[HANDLING_ENTRY - INTRINSIC_FIRST] = -120;
}

// A physio keeps his physiotherapy and nothing else.
void physio_values(int* block, int is_physio) {
  if (!is_physio) return;
  for (int e = NON_PLAYER_INTRINSIC; e < NON_PLAYER_ENTRIES; ++e) {
    int& value = block[e - NON_PLAYER_INTRINSIC];
    value = e == PHYSIOTHERAPY_ENTRY ? std::max(value, 0) : std::min(value, -80);
  }
}

BLOCK_RULES player_block_rules(const PLAYER& player) {
  bool outfield = player.goalkeeper < 15;
  return {30, 5, 12, {-1, -1}, -1, -20, outfield,
          {DRIBBLING_ENTRY, FINISHING_ENTRY}, 1.75, 2, 85, outfield_handling, player.goalkeeper};
}

// Takes the same amount off each value so that their mean (truncated) sits at 0.
void centre_values(int8_t* const values[], int n) {
  int sum = 0;
  for (int i = 0; i < n; ++i) sum += *values[i];
  int mean = sum / n;
  for (int i = 0; i < n; ++i) *values[i] = static_cast<int8_t>(*values[i] - mean);
}

void centre_goalkeeping(PLAYER& player) {
  int8_t* const pair[] = {&player.handling, &player.reflexes};
  centre_values(pair, 2);
}

// Runs the work between taking the player's training changes off and putting them back.
template <typename WORK>
void with_training_taken_off(STAFF* person, WORK work) {
  if (game_services.apply_training_changes) game_services.apply_training_changes(person, 0);
  work();
  if (game_services.apply_training_changes) game_services.apply_training_changes(person, 1);
}

// Entries [first, end) of a player's list taken from his record, and put back.
void read_player_entries(const PLAYER* player, int first, int end, ATTRIBUTE_LIST_ENTRY* list) {
  for (int e = first; e < end; ++e) list[e] = {signed_byte(player, PLAYER_LIST_BYTES[e]), PLAYER_ENTRY_TAGS.tag[e]};
}
void store_player_entries(PLAYER* player, int first, int end, const ATTRIBUTE_LIST_ENTRY* list) {
  for (int e = first; e < end; ++e) store_byte(player, PLAYER_LIST_BYTES[e], list[e].value);
}

// The rebalancing reads and writes the entries of its block alone: only those are taken from the
// player's record and put back.
using PLAYER_BLOCK = BLOCK<INTRINSIC_FIRST, INTRINSIC_END - INTRINSIC_FIRST>;
void rebalance_player_block(STAFF* person, const BLOCK_RULES& rules) {
  PLAYER_BLOCK block;
  PLAYER* player = person->player;
  read_block(player, PLAYER_LIST_BYTES, block);
  rebalance_block(block, rules);
  store_block(player, PLAYER_LIST_BYTES, block);
}

// How high the intrinsic block may sit, from the player's ability and physical make-up.
int fitted_centre(PLAYER& p) {
  auto t = [](double value) { return static_cast<int>(value); };
  int score = t(1.5 * p.pace) + t(0.8 * p.influence) + t(0.5 * p.jumping) +
              t(1.2 * p.acceleration) + t(0.8 * p.teamwork) + t(0.8 * p.technique) +
              t(0.75 * std::min(p.left_foot, p.right_foot)) + p.work_rate;
  int f = t(score * 200.0 / 147.0);
  int a = (p.current_ability / 2 - f + 55) / 2;
  if (a < -14) {
    int d = std::max(a / 15, -2);
    for (uint8_t* value : {&p.acceleration, &p.pace, &p.technique, &p.work_rate}) {
      *value = static_cast<uint8_t>(std::max(*value + d, 1));
    }
  }
  int c = p.pace * p.acceleration / 2;
  int target = a - 20;
  if (c > p.current_ability) target -= std::min(c - p.current_ability, 25);
  return std::clamp(target, -40, 0);
}

}  // namespace

void player_attribute_list(const PLAYER* player, const STAFF* person,
                           ATTRIBUTE_LIST_ENTRY list[ATTRIBUTE_LIST_SIZE], int* first_attribute,
                           int* first_side, int* end_of_intrinsic) {
  for (int e = 0; e < ATTRIBUTE_LIST_SIZE; ++e) list[e].tag = PLAYER_ENTRY_TAGS.tag[e];
  for (int e = 0; e < PLAYER_LIST_ENTRIES; ++e) list[e].value = signed_byte(player, PLAYER_LIST_BYTES[e]);
  list[DETERMINATION_ENTRY].value = person->determination;
  if (first_attribute) *first_attribute = FIRST_ATTRIBUTE;
  if (first_side) *first_side = FIRST_SIDE;
  if (end_of_intrinsic) *end_of_intrinsic = INTRINSIC_END;
}

void player_intrinsic_list(const PLAYER* player, ATTRIBUTE_LIST_ENTRY list[ATTRIBUTE_LIST_SIZE]) {
  read_player_entries(player, INTRINSIC_FIRST, INTRINSIC_END, list);
}

void player_intrinsic_list_store(PLAYER* player, const ATTRIBUTE_LIST_ENTRY list[ATTRIBUTE_LIST_SIZE]) {
  store_player_entries(player, INTRINSIC_FIRST, INTRINSIC_END, list);
}

void player_attribute_list_store(PLAYER* player, STAFF* person,
                                 const ATTRIBUTE_LIST_ENTRY list[ATTRIBUTE_LIST_SIZE]) {
  for (int e = 0; e < PLAYER_LIST_ENTRIES; ++e) store_byte(player, PLAYER_LIST_BYTES[e], list[e].value);
  person->determination = static_cast<uint8_t>(list[DETERMINATION_ENTRY].value);
}

void non_player_attribute_list(const NON_PLAYER* non_player, const STAFF*,
                               ATTRIBUTE_LIST_ENTRY list[ATTRIBUTE_LIST_SIZE],
                               int* intrinsic_start) {
  for (int e = 0; e < NON_PLAYER_ENTRIES; ++e) {
    list[e] = {signed_byte(non_player, NON_PLAYER_LIST_BYTES[e]), 0};
  }
  if (intrinsic_start) *intrinsic_start = NON_PLAYER_INTRINSIC;
}

void non_player_attribute_list_store(NON_PLAYER* non_player, const STAFF*,
                                     const ATTRIBUTE_LIST_ENTRY list[ATTRIBUTE_LIST_SIZE]) {
  for (int e = 0; e < NON_PLAYER_ENTRIES; ++e) {
    store_byte(non_player, NON_PLAYER_LIST_BYTES[e], list[e].value);
  }
}

void player_rebalance_attributes(STAFF* person) {
  if (!person || !person->player) return;
  with_training_taken_off(person, [person] {
    PLAYER& player = *person->player;
    rebalance_player_block(person, player_block_rules(player));
    if (player.goalkeeper >= 15) centre_goalkeeping(player);
  });
}

void player_fit_attributes_to_ability(STAFF* person) {
  if (!person || !person->player) return;
  with_training_taken_off(person, [person] {
    PLAYER& player = *person->player;
    BLOCK_RULES rules = player_block_rules(player);
    rules.centre = fitted_centre(player);
    rules.excluded[0] = UNNAMED_53_ENTRY;
    rules.excluded[1] = UNNAMED_65_ENTRY;
    rules.weight = 2.0;
    rebalance_player_block(person, rules);
    if (player.goalkeeper == 20) {
      centre_goalkeeping(player);
      int8_t* const reading[] = {&player.anticipation, &player.decisions, &player.positioning};
      centre_values(reading, 3);
    }
  });
}

namespace {

// A non-player's intrinsic block (its eight bytes) and whether he is a physio: all that his
// rebalance reads.
struct SETTLED_BLOCK {
  uint64_t block = 0;
  bool physio = false;
  bool settled = false;  // the rebalance of this block left it as it was
};

using NON_PLAYER_BLOCK = BLOCK<NON_PLAYER_INTRINSIC, NON_PLAYER_ENTRIES - NON_PLAYER_INTRINSIC>;
uint64_t intrinsic_block(const NON_PLAYER_BLOCK& b) {
  uint64_t block = 0;
  for (int value : b.value) block = block << 8 | static_cast<uint8_t>(value);
  return block;
}

// The same block read straight from the record, without building his attribute list.
uint64_t intrinsic_block(const NON_PLAYER* non_player) {
  uint64_t block = 0;
  for (int e = NON_PLAYER_INTRINSIC; e < NON_PLAYER_ENTRIES; ++e)
    block = block << 8 | static_cast<const uint8_t*>(static_cast<const void*>(non_player))[NON_PLAYER_LIST_BYTES[e]];
  return block;
}

// By staff id, the last block rebalanced. A rebalance is a function of the block alone, so a block
// that came out unchanged comes out unchanged again: the daily drift of the staff's abilities
// leaves most blocks alone, and those skip the passes.
std::vector<SETTLED_BLOCK> settled_blocks;

}  // namespace

void non_player_rebalance_attributes(STAFF* person) {
  if (!person || !person->non_player) return;
  bool is_physio = person->club_job == JOB_PHYSIO || person->national_job == JOB_PHYSIO;
  // A block kept as settled is read from the record alone: its list is built only for a pass.
  const uint64_t before = intrinsic_block(person->non_player);
  SETTLED_BLOCK* known = nullptr;
  if (person->id >= 0) {
    if (static_cast<size_t>(person->id) >= settled_blocks.size()) settled_blocks.resize(static_cast<size_t>(person->id) + 1);
    known = &settled_blocks[static_cast<size_t>(person->id)];
    if (known->settled && known->block == before && known->physio == is_physio) return;
  }
  const BLOCK_RULES rules = {40, 10, 6, {-1, -1}, PHYSIOTHERAPY_ENTRY, -5, true, {-1, -1}, 1.0, 1, 28, physio_values,
                             is_physio};
  // Only the block is read from his record and put back: the rest of his list is left as it is.
  NON_PLAYER_BLOCK block;
  read_block(person->non_player, NON_PLAYER_LIST_BYTES, block);
  rebalance_block(block, rules);
  store_block(person->non_player, NON_PLAYER_LIST_BYTES, block);
  if (known) *known = {before, is_physio, intrinsic_block(block) == before};
}
