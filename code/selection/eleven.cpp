// The best eleven: candidates assigned to a formation's slots so that the summed rating is
// highest, then the rest to the bench, then pairwise swaps while they improve the side.
//
// A rating does not change within one call (it draws nothing and writes nothing), so every
// candidate is rated once for every starting slot (his ability estimate once for them all) and the
// passes read that table; those left for the bench keep their estimate for its slots.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/game/hooks.h"
#include "code/match/match_pl.h"
#include "code/match/match_services.h"
#include "code/match_day/match_manager.h"
#include "code/selection/internal.h"
#include "code/selection/suitability.h"

using namespace team_selection_detail;

namespace {

constexpr int MAX_PASSES = 10000;
constexpr int MAX_IMPROVEMENT_ROUNDS = 100;
constexpr int MATCH_SQUAD_SIZE = 20;

struct ELEVEN {
  std::vector<STAFF*> candidates;  // those with a playing record, in list order
  std::vector<SLOT_RATER*> raters;  // per candidate
  SLOT_SET set;                    // the slots read out
  std::vector<int32_t> ratings;    // candidate x starting slot
  std::vector<int> holder;         // candidate index per starting slot, -1 empty
  std::vector<int> held;           // starting slots held per candidate
  std::vector<int> scratch;        // a pass's own indexes
  std::vector<int> replacement;    // per starting slot, while conflicts are settled: see alternative,
  std::vector<int> replaced;       // with the holder it was found for (-1: none yet)
  std::vector<int> index;          // the candidate index of each result entry, -1 for none
  std::vector<int> origin;         // on the bench: each candidate's index among the starting slots'
  int slot_count = 0;

  int32_t rating(int c, int j) const { return ratings[static_cast<size_t>(c) * slot_count + j]; }
  int count() const { return static_cast<int>(candidates.size()); }
  int slots_held(int c) const { return held[static_cast<size_t>(c)]; }
  // Slot j is held by candidate c from now on (-1: empty).
  void hold(int j, int c) {
    if (holder[j] >= 0) --held[static_cast<size_t>(holder[j])];
    holder[j] = c;
    if (c >= 0) ++held[static_cast<size_t>(c)];
  }
};

// The side's match players who name a person, in their order, gathered once for all the
// candidates: before kick-off none does, and a candidate's look-up then reads nothing.
struct NAMED_MATCH_PLAYERS {
  explicit NAMED_MATCH_PLAYERS(const MATCH_MANAGER* side) {
    if (!side || !side->players) return;
    for (int i = 0; i < MATCH_SQUAD_SIZE; ++i)
      if (side->players[i].staff) named[count++] = &side->players[i];
  }
  // The first of the side's match players who is the person; null when none is (or no side).
  const MATCH_PLAYER* of(const STAFF* person) const {
    for (int i = 0; i < count; ++i)
      if (named[i]->staff == person) return named[i];
    return nullptr;
  }
  const MATCH_PLAYER* named[MATCH_SQUAD_SIZE] = {};
  int count = 0;
};

// The team sheet of the club's human manager while he plays; false when there is none.
bool human_team_sheet(const CLUB* club, TEAM_SHEET_ENTRY sheet[TEAM_SHEET_ENTRIES]) {
  STAFF* manager = club ? club_manager(club) : nullptr;
  int h = staff_human_index(manager);
  if (h < 0 || !game_hooks.human_team_sheet) return false;
  if (game_services.manager_locked_out && game_services.manager_locked_out(h)) return false;
  int32_t ids[TEAM_SHEET_ENTRIES], positions[TEAM_SHEET_ENTRIES];
  if (!game_hooks.human_team_sheet(manager, ids, positions)) return false;
  for (int i = 0; i < TEAM_SHEET_ENTRIES; ++i) sheet[i] = {ids[i], positions[i]};
  return true;
}

// The tables of a best eleven, the starting slots' and the bench's. They are kept from one call
// to the next on the thread, so that a call allocates nothing once they have grown; a call made
// while another runs (no rating makes one) works with tables of its own.
struct ELEVEN_TABLES {
  ELEVEN starting, bench;
  std::vector<SLOT_RATER> raters;  // per candidate, which both read
};

// Four slots' ratings of one candidate as the four lanes of a register. The table has room for
// the lanes past the last candidate's last slot.
typedef int32_t FOUR_RATINGS __attribute__((vector_size(16)));
constexpr int TABLE_ROOM = 3;
FOUR_RATINGS four_ratings(const int32_t* at) {
  FOUR_RATINGS v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

void rate_all(ELEVEN& e, const SELECTION_SLOTS& slots) {
  e.ratings.resize(static_cast<size_t>(e.count()) * e.slot_count + TABLE_ROOM);
  e.set.read(slots);
  for (int c = 0; c < e.count(); ++c)
    e.raters[static_cast<size_t>(c)]->rate(e.set, e.ratings.data() + static_cast<size_t>(c) * e.slot_count);
}

// Fewer candidates than slots: each unplaced candidate takes the slot where he rates best among
// those empty or held by someone who rates lower there. Passes stop once one moves nobody: a
// further pass would see the same table and the same holders.
void place_few(ELEVEN& e, const SELECTION_SLOTS& slots) {
  std::vector<int>& placed = e.scratch;
  placed.assign(static_cast<size_t>(e.count()), -1);
  int placed_count = 0;
  for (int pass = 0; pass < MAX_PASSES && placed_count < e.count(); ++pass) {
    bool changed = false;
    for (int c = 0; c < e.count(); ++c) {
      if (placed[c] >= 0) continue;
      int best = -1;
      for (int j = 0; j < e.slot_count; ++j) {
        int h = e.holder[j];
        if (h >= 0 && e.rating(h, j) >= e.rating(c, j)) continue;
        if (best < 0 || e.rating(c, j) > e.rating(c, best)) best = j;
      }
      if (best < 0) continue;
      if (e.holder[best] >= 0) {
        placed[e.holder[best]] = -1;
      } else {
        ++placed_count;
      }
      e.hold(best, c);
      placed[c] = best;
      changed = true;
    }
    if (!changed) break;
  }
  // A goalkeeper's slot needs a goalkeeper, and a natural goalkeeper stays out of the field.
  for (int j = 0; j < e.slot_count; ++j) {
    int h = e.holder[j];
    if (h < 0) continue;
    int keeping = e.candidates[h]->player->goalkeeper;
    bool keeper_slot = slots.positions && (slots.positions[j] & POSITION_GOALKEEPER);
    if (keeper_slot ? keeping < 10 : keeping == 20) e.hold(j, -1);
  }
}

// The best candidate other than `c`, who holds slot j, for it among those who rate lower than c
// there or hold no slot (the earlier on a tie); -1 when none. Holding j, c rates no lower than
// himself there and holds a slot, so the test leaves him out.
// The loop picks without branches (the tests go either way at random, so branches would be
// mispredicted): a rating below every 32-bit one stands for no candidate yet.
int alternative_by_walk(const ELEVEN& e, int c, int j) {
  int best = -1;
  int64_t best_rating = int64_t{INT32_MIN} - 1;
  const int32_t held_rating = e.rating(c, j);
  const int32_t* column = e.ratings.data() + j;
  const int* held = e.held.data();
  const size_t stride = static_cast<size_t>(e.slot_count);
  const int count = e.count();
  for (int x = 0; x < count; ++x) {
    const int32_t r = column[static_cast<size_t>(x) * stride];
    const bool open = r < held_rating || held[x] == 0;
    const bool better = open && r > best_rating;
    best = better ? x : best;
    best_rating = better ? r : best_rating;
  }
  return best;
}

// The same answer, kept for the slot with its holder. While conflicts are settled a candidate who
// holds a slot keeps one, so those who may take slot j from its holder only grow fewer (those who
// rate lower there stay, those who held no slot may come to hold one): the best of them stays the
// best for as long as he is one of them, and none stays none. The check mode walks every time.
int alternative(ELEVEN& e, int c, int j) {
  const size_t at = static_cast<size_t>(j);
  int& kept = e.replacement[at];
  const bool stands = e.replaced[at] == c &&
                      (kept < 0 || e.rating(kept, j) < e.rating(c, j) || e.held[static_cast<size_t>(kept)] == 0);
  if (!stands) {
    kept = alternative_by_walk(e, c, j);
    e.replaced[at] = c;
  } else if (selection_check_mode() && kept != alternative_by_walk(e, c, j)) {
    selection_check_failed(__FILE__, __LINE__, "a kept replacement differs from the walk's");
  }
  return kept;
}

// Every candidate rates the same for slot j as for the first slot alike to it (KZ_CHECK_SELECTION=1).
void check_alike_ratings(const ELEVEN& e, int j) {
  const int first = e.set.first_alike[static_cast<size_t>(j)];
  for (int x = 0; x < e.count(); ++x)
    if (e.rating(x, j) != e.rating(x, first))
      selection_check_failed(__FILE__, __LINE__, "a slot rates differently from the first slot alike to it");
}

// A candidate who holds several slots gives up the one where his replacement costs least. A slot
// alike to an earlier one he holds has the same ratings, so the same replacement at the same
// loss, which does not beat the earlier slot's: it is passed over.
bool give_up_one_slot(ELEVEN& e, int c) {
  int best_slot = -1, best_alternative = -1;
  int64_t best_loss = 0;
  const int* first_alike = e.set.first_alike.data();
  for (int j = 0; j < e.slot_count; ++j) {
    if (e.holder[j] != c) continue;
    if (first_alike[j] != j && e.holder[first_alike[j]] == c) {
      if (selection_check_mode()) check_alike_ratings(e, j);
      continue;
    }
    int x = alternative(e, c, j);
    if (x < 0) continue;
    int64_t loss = int64_t{e.rating(c, j)} - e.rating(x, j);
    if (best_slot < 0 || loss < best_loss) {
      best_slot = j;
      best_alternative = x;
      best_loss = loss;
    }
  }
  if (best_slot < 0) return false;
  e.hold(best_slot, best_alternative);
  return true;
}

// Each slot's best, the first of equals, four slots at a time: the candidates' ratings for the
// four are read in turn, each slot's best so far beside it in its lane (a lane past the last slot
// reads what follows the row, and is not kept).
void best_of_slots(const ELEVEN& e, int* best_of) {
  const size_t stride = static_cast<size_t>(e.slot_count);
  constexpr FOUR_RATINGS ONE{1, 1, 1, 1};
  for (int j = 0; j < e.slot_count; j += 4) {
    const int32_t* column = e.ratings.data() + j;
    FOUR_RATINGS top = four_ratings(column), best{}, candidate{};
    for (int c = 1; c < e.count(); ++c) {
      candidate += ONE;
      const FOUR_RATINGS row = four_ratings(column + static_cast<size_t>(c) * stride);
      const FOUR_RATINGS better = row > top;
      best = better ? candidate : best;
      top = better ? row : top;
    }
    for (int k = 0; k < 4 && j + k < e.slot_count; ++k) best_of[j + k] = best[k];
  }
}

// Enough candidates: every slot takes its best candidate, then conflicts are settled by least
// loss until nobody holds two slots.
void place_many(ELEVEN& e) {
  std::vector<int>& best = e.scratch;
  best.resize(static_cast<size_t>(e.slot_count));
  best_of_slots(e, best.data());
  for (int j = 0; j < e.slot_count; ++j) e.hold(j, best[static_cast<size_t>(j)]);
  e.replacement.assign(static_cast<size_t>(e.slot_count), -1);
  e.replaced.assign(static_cast<size_t>(e.slot_count), -1);
  for (int pass = 0; pass < MAX_PASSES; ++pass) {
    bool conflict = false, changed = false;
    for (int c = 0; c < e.count(); ++c) {
      if (e.slots_held(c) < 2) continue;
      conflict = true;
      changed |= give_up_one_slot(e, c);
    }
    if (!conflict || !changed) break;
  }
}

int index_of(const ELEVEN& e, const STAFF* person) {
  for (int c = 0; c < e.count(); ++c) {
    if (e.candidates[c] == person) return c;
  }
  return -1;
}

// Every entry's kept candidate rates as the first candidate who is that person, whom a look-up
// would find (KZ_CHECK_SELECTION=1): a person listed twice rates the same both times.
void check_indexes(const ELEVEN& e, STAFF* const* result, int total) {
  for (int k = 0; k < total; ++k) {
    const int kept = e.index[static_cast<size_t>(k)], found = index_of(e, result[k]);
    bool same = (kept < 0) == (found < 0);
    for (int j = 0; same && kept >= 0 && j < e.slot_count; ++j) same = e.rating(kept, j) == e.rating(found, j);
    if (!same) selection_check_failed(__FILE__, __LINE__, "a kept candidate of the squad differs from the one found");
  }
}

// Swaps of two holders, or of a holder and a substitute, while a swap raises the summed rating.
// A round ends at its first swap. The candidates of the squad are those the placing kept with the
// entries: a swap swaps them with the places.
void improve(ELEVEN& e, STAFF** result, int total) {
  std::vector<int>& index = e.index;
  if (selection_check_mode()) check_indexes(e, result, total);
  for (int round = 0; round < MAX_IMPROVEMENT_ROUNDS; ++round) {
    bool swapped = false;
    for (int i = 0; i < e.slot_count && !swapped; ++i) {
      int a = index[static_cast<size_t>(i)];
      if (a < 0) continue;
      for (int j = i + 1; j < total && !swapped; ++j) {
        int b = index[static_cast<size_t>(j)];
        if (b < 0) continue;
        bool better = j >= e.slot_count
                          ? e.rating(b, i) > e.rating(a, i)
                          : int64_t{e.rating(a, j)} + e.rating(b, i) > int64_t{e.rating(a, i)} + e.rating(b, j);
        if (better) {
          std::swap(result[i], result[j]);
          std::swap(index[static_cast<size_t>(i)], index[static_cast<size_t>(j)]);
          swapped = true;
        }
      }
    }
    if (!swapped) break;
  }
}

}  // namespace

namespace team_selection_detail {

SELECTION_SLOT selection_slot(const SELECTION_SLOTS& s, int j) {
  SELECTION_SLOT slot;
  slot.position = s.positions ? s.positions[j] : 0;
  slot.second_position = s.second_positions ? s.second_positions[j] : 0;
  slot.instructions = s.instructions ? s.instructions[j] : 0;
  slot.marking = s.markings ? s.markings[j] : 0;
  slot.team_instructions = s.team_instructions;
  return slot;
}

namespace {


bool same_role(const SELECTION_SLOT& a, const SELECTION_SLOT& b) {
  return static_cast<uint32_t>(a.instructions) == static_cast<uint32_t>(b.instructions) && a.marking == b.marking &&
         a.team_instructions == b.team_instructions;
}

bool alike(const SELECTION_SLOT& a, const SELECTION_SLOT& b) {
  return a.position == b.position && a.second_position == b.second_position && a.instructions == b.instructions &&
         same_role(a, b);
}

// The first of slots from..last that is the same as slot `last` by `same`.
template <class SAME>
int first_of(const std::vector<SELECTION_SLOT>& slots, int from, int last, SAME same) {
  const SELECTION_SLOT& slot = slots[static_cast<size_t>(last)];
  int first = from;
  while (!same(slots[static_cast<size_t>(first)], slot)) ++first;
  return first;
}

}  // namespace

SLOT_SET::SLOT_SET(const SELECTION_SLOTS& set) { read(set); }

// A slot alike to another has its role, so its first alike slot is at or after its role's first
// slot, and it has that slot's place.
void SLOT_SET::read(const SELECTION_SLOTS& set) {
  const size_t count = static_cast<size_t>(std::max(set.slot_count, 0));
  slots.resize(count);
  first_alike.resize(count);
  first_same_role.resize(count);
  places.resize(count);
  own.clear();
  roles.clear();
  copies.clear();
  for (int j = 0; j < static_cast<int>(count); ++j) {
    const size_t at = static_cast<size_t>(j);
    slots[at] = selection_slot(set, j);
    first_same_role[at] = first_of(slots, 0, j, same_role);
    first_alike[at] = first_of(slots, first_same_role[at], j, alike);
    places[at] = first_alike[at] == j ? slot_place(slots[at]) : places[static_cast<size_t>(first_alike[at])];
    if (first_same_role[at] == j) roles.push_back(j);
    if (first_alike[at] == j) {
      own.push_back({places[at], j, first_same_role[at]});
    } else {
      copies.push_back({j, first_alike[at]});
    }
  }
}

}  // namespace team_selection_detail

namespace {

// The rated candidates placed in the slots, the rest of them on the bench, then the swaps;
// `result` gets slot_count + extra_count entries.
void assign(ELEVEN& e, const SELECTION_SLOTS& slots, STAFF** result, ELEVEN& rest) {
  const int total = slots.slot_count + slots.extra_count;
  e.slot_count = slots.slot_count;
  rate_all(e, slots);
  e.holder.assign(e.slot_count, -1);
  e.held.assign(e.candidates.size(), 0);
  if (e.count() > 0) {
    if (e.count() < e.slot_count) {
      place_few(e, slots);
    } else {
      place_many(e);
    }
  }
  e.index.assign(static_cast<size_t>(std::max(total, 0)), -1);
  for (int j = 0; j < e.slot_count; ++j) {
    result[j] = e.holder[j] >= 0 ? e.candidates[e.holder[j]] : nullptr;
    e.index[static_cast<size_t>(j)] = e.holder[j];
  }
  if (slots.extra_count > 0) {
    // The bench is picked from those without a starting slot, by the same ratings without the
    // side suitability; each keeps his rater, with what was looked up about him (the starting
    // slots' passes are done with the raters).
    rest.candidates.clear();
    rest.raters.clear();
    rest.origin.clear();
    for (int c = 0; c < e.count(); ++c) {
      if (e.slots_held(c) != 0) continue;
      rest.origin.push_back(c);
      rest.candidates.push_back(e.candidates[c]);
      rest.raters.push_back(e.raters[static_cast<size_t>(c)]);
      rest.raters.back()->add_option(SELECT_NO_SIDE);
    }
    SELECTION_SLOTS bench = slots;
    int n = slots.slot_count;
    bench.positions = slots.positions ? slots.positions + n : nullptr;
    bench.second_positions = slots.second_positions ? slots.second_positions + n : nullptr;
    bench.instructions = slots.instructions ? slots.instructions + n : nullptr;
    bench.markings = slots.markings ? slots.markings + n : nullptr;
    bench.slot_count = slots.extra_count;
    bench.extra_count = 0;
    assign(rest, bench, result + n, rest);
    for (int k = 0; k < bench.slot_count; ++k) {
      const int at = rest.index[static_cast<size_t>(k)];
      e.index[static_cast<size_t>(n + k)] = at >= 0 ? rest.origin[static_cast<size_t>(at)] : -1;
    }
  }
  improve(e, result, total);
}

// A rater's estimate reads the candidate's statistics record and rows, far apart in memory: they
// are asked for a few candidates ahead, the record first and its rows once it has come in.
void read_statistics_ahead(const std::vector<STAFF*>& candidates, size_t i) {
  constexpr size_t RECORD_AHEAD = 4, ROWS_AHEAD = 2;
  const auto prefetch = match_services.prefetch_stats;
  if (!prefetch) return;
  const auto ask = [&](size_t at, bool rows) {
    if (const PLAYER* p = at < candidates.size() ? candidates[at]->player : nullptr) prefetch(p->id, rows);
  };
  ask(i + RECORD_AHEAD, false);
  ask(i + ROWS_AHEAD, true);
}

}  // namespace

uint8_t team_selection_best_eleven(STAFF* const* candidates, int candidate_count,
                                   const SELECTION_SLOTS& slots, STAFF** result, int32_t options,
                                   const CLUB* club, const MATCH_MANAGER* side,
                                   const STAFF* judge, int most) {
  int total = slots.slot_count + slots.extra_count;
  for (int j = 0; j < total; ++j) result[j] = nullptr;
  thread_local ELEVEN_TABLES kept;
  thread_local int running = 0;
  ELEVEN_TABLES own;
  ELEVEN_TABLES& tables = running > 0 ? own : kept;
  ELEVEN& e = tables.starting;
  e.candidates.clear();
  bool any = false;
  for (int i = 0; i < std::min(candidate_count, most); ++i) {
    STAFF* p = candidates ? candidates[i] : nullptr;
    if (!p) continue;
    any = true;
    if (p->player) e.candidates.push_back(p);
  }
  if (!any) return 0;
  TEAM_SHEET_ENTRY sheet[TEAM_SHEET_ENTRIES];
  bool with_sheet = (options & SELECT_TEAM_SHEET) && human_team_sheet(club, sheet);
  ++running;
  tables.raters.clear();
  const NAMED_MATCH_PLAYERS on_side(side);
  const size_t count = e.candidates.size();
  for (size_t i = 0; i < count; ++i) {
    STAFF* p = e.candidates[i];
    read_statistics_ahead(e.candidates, i);
    tables.raters.emplace_back(p, p->player, on_side.of(p), options, club, side, judge, -1,
                               with_sheet ? sheet : nullptr);
  }
  e.raters.clear();
  for (SLOT_RATER& rater : tables.raters) e.raters.push_back(&rater);
  assign(e, slots, result, tables.bench);
  --running;
  return 1;
}
