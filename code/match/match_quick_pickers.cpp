// The quick simulation's weighted pickers: the tackler, the player caught offside, the offender,
// the scorer and the assister of an outcome. Each looks at the side's players on the pitch in squad
// order and takes the first with the highest score; QUICK_NOBODY when nobody qualifies. The weights
// that stand until the sides change are kept between calls while play runs.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "code/match/match_check_mode.h"
#include "code/match/match_eng.h"
#include "code/match/match_quick.h"
#include "framework/random_draw.h"
#include "framework/utils.h"

namespace {

// Weights by position class (GK, SW, D, DM, M, AM, F); a forward's weight is given for a central
// and a wide one, a midfielder's (defensive or not) for a central and a wide one.
struct CLASS_WEIGHTS {
  float by_class[QUICK_CLASSES];
  float wide_forward;
  float wide_dm;
  float wide_m;
};

float class_weight(const MATCH_PLAYER& p, const CLASS_WEIGHTS& w) {
  QUICK_CLASS c = quick_class(p);
  if (c == QUICK_NO_CLASS) return 0.0f;
  if (c == QUICK_F && !quick_central_forward(p)) return w.wide_forward;
  if (c == QUICK_DM && quick_wide_midfielder(p)) return w.wide_dm;
  if (c == QUICK_M && quick_wide_midfielder(p)) return w.wide_m;
  return w.by_class[c];
}

// The share of current ability: 1.4 above 140, 0.6 below 60, else ability / 100.
float ability_factor(const PLAYER& r) {
  if (r.current_ability > 140) return 1.4f;
  if (r.current_ability < 60) return 0.6f;
  return static_cast<float>(r.current_ability) / 100.0f;
}

// A picker's draws, each the number utils_random gives for its bound: taken straight from the table
// while the bounds are small (1..255; a bound of 0 draws nothing) and the run, sized for the most
// draws the pick may take, stays before the table's end, their remainders without a division;
// from the first other bound on, one by one.
class PICK_DRAWS {
 public:
  explicit PICK_DRAWS(int most) : running_(random_run_begin(most, run_)) {}
  ~PICK_DRAWS() {
    if (running_) random_run_end(run_);
  }
  PICK_DRAWS(const PICK_DRAWS&) = delete;
  PICK_DRAWS& operator=(const PICK_DRAWS&) = delete;
  int32_t operator()(int32_t n) {
    if (running_ && n >= 1 && n < random_detail::SMALL_BOUNDS) return run_.draw_small(n);
    if (n == 0) return 0;
    if (running_) random_run_end(run_);
    running_ = false;
    return utils_random(n);
  }

 private:
  RANDOM_RUN run_{};
  bool running_;
};

// Draws read straight from the table at a run's place, for a pick whose every bound is 0 (no
// draw) or 1..255.
struct TABLE_DRAWS {
  RANDOM_RUN run;
  int32_t operator()(int32_t n) { return n == 0 ? 0 : run.draw_small(n); }
};

// An inconsistent player's weight may fall.
template <typename DRAWS>
float consistency_factor(const PLAYER& r, float factor, DRAWS& draws) {
  int a = draws(r.consistency);
  return a < draws(20) ? factor : 1.0f;
}

// x 1.1 above 15, x 0.95 below 5 (with `above_10`, x 1.05 at 11..15).
float rating_factor(int byte, bool above_10) {
  if (byte > 15) return 1.1f;
  if (above_10 && byte > 10) return 1.05f;
  if (byte < 5) return 0.95f;
  return 1.0f;
}

// x 1.1 above 15, x 0.8 below 6, x 0.95 at 6..9.
float skill_factor(int byte) {
  if (byte > 15) return 1.1f;
  if (byte < 6) return 0.8f;
  if (byte <= 9) return 0.95f;
  return 1.0f;
}

template <typename DRAWS>
float draw(float limit, DRAWS& draws) {
  return static_cast<float>(draws(static_cast<int>(limit)));
}

// Whether a player is weighed by a pick: he has a playing record (no person behind him, none),
// and he is no goalkeeper unless the pick weighs them.
bool weighed_by_pick(const QUICK_PICK_ENTRY& entry, bool with_keepers) {
  return entry.has_record && (with_keepers || entry.position_class != QUICK_GK);
}

// The first of the entries with the highest score among the players the pick weighs.
template <typename DRAWS, typename SCORE>
uint8_t first_of_highest(const KZ3_MATCH_ENGINE& e, int side, const QUICK_PICK_ENTRY* entries, int count,
                         bool with_keepers, DRAWS& draws, SCORE score) {
  uint8_t chosen = QUICK_NOBODY;
  float best = 0.0f;
  for (int k = 0; k < count; ++k) {
    const QUICK_PICK_ENTRY& entry = entries[k];
    if (!weighed_by_pick(entry, with_keepers)) continue;
    // The choice is taken without a branch on the drawn score.
    const float s = score(entry, e.players[side][entry.index], draws);
    const int take = (chosen == QUICK_NOBODY) | (s > best);
    const auto keep = static_cast<uint8_t>(take - 1);  // 0xFF keeps the choice, 0 takes the entry
    chosen = static_cast<uint8_t>((chosen & keep) | (entry.index & ~keep));
    const float lanes[2] = {best, s};
    best = lanes[take];
  }
  return chosen;
}

// The first place with the highest score among the side's players on the pitch with a playing
// record (goalkeepers only with `with_keepers`); a player without one (no person behind him)
// cannot be weighed. A player's score takes at most `most_draws` draws.
template <typename SCORE>
uint8_t pick(KZ3_MATCH_ENGINE& e, int side, bool with_keepers, int most_draws, SCORE score) {
  int count = 0;
  const QUICK_PICK_ENTRY* entries = e.quick_pick_entries(side, &count);
  PICK_DRAWS draws(most_draws * count);
  return first_of_highest(e, side, entries, count, with_keepers, draws, score);
}

constexpr CLASS_WEIGHTS TACKLER{{0.0f, 1.2f, 1.2f, 0.65f, 0.5f, 0.35f, 0.25f}, 0.15f, 0.65f, 0.5f};
constexpr CLASS_WEIGHTS OFFSIDE{{0.0f, 0.1f, 0.1f, 0.2f, 0.5f, 0.75f, 1.05f}, 1.0f, 0.2f, 0.5f};
constexpr CLASS_WEIGHTS SCORER{{0.0f, 0.4f, 0.45f, 0.5f, 0.75f, 0.85f, 1.1f}, 1.0f, 0.5f, 0.75f};
constexpr CLASS_WEIGHTS ASSISTER{{0.0f, 0.15f, 0.2f, 0.3f, 0.8f, 1.05f, 0.95f}, 0.85f, 0.5f, 0.65f};

// An open-play assister's weight by his quickness.
float quickness_factor(const PLAYER& r) {
  int quickness = r.technique + r.pace + r.dribbling + r.acceleration;
  if (quickness > 75) return 1.25f;
  if (quickness > 60) return 1.05f;
  if (quickness < 25) return 0.75f;
  if (quickness < 40) return 0.95f;
  return 1.0f;
}

// The credit tables' factors by position class (GK, SW, D, DM, M, AM, F); 0 gives the class
// nothing.
constexpr float CREDIT_FACTORS[QUICK_CREDIT_TABLES][QUICK_CLASSES] = {
    {0.0f, 0.2f, 0.15f, 0.255f, 0.75f, 1.2f, 1.02f},   // attackers
    {0.16f, 1.05f, 1.0f, 0.85f, 0.4f, 0.15f, 0.05f},   // open-play defenders
    {0.16f, 0.5f, 0.5f, 0.5f, 0.5f, 0.35f, 0.2f},      // set-piece defenders
    {0.0f, 0.1f, 0.1f, 0.235f, 0.68f, 0.95f, 1.5f},    // open-play shooters
    {0.0f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 1.5f},   // set-piece shooters
    {2.0f, 0.25f, 0.2f, 0.15f, 0.05f, 0.02f, 0.02f},   // savers
};

// The player's weights for each picker, before any draw, and his credit factors (0 without a
// class).
QUICK_PICK_ENTRY pick_entry(const MATCH_PLAYER& p, int index) {
  QUICK_PICK_ENTRY entry{};
  entry.index = static_cast<uint8_t>(index);
  const QUICK_CLASS c = quick_class(p);
  entry.position_class = static_cast<int8_t>(c);
  if (c != QUICK_NO_CLASS)
    for (int table = 0; table < QUICK_CREDIT_TABLES; ++table) entry.credit[table] = CREDIT_FACTORS[table][c];
  entry.has_record = p.player != nullptr;
  if (!p.player) return entry;
  const PLAYER& r = *p.player;
  entry.tackler = class_weight(p, TACKLER) * rating_factor(r.work_rate, true) * rating_factor(r.positioning, false) *
                  rating_factor(r.tackling, false);
  entry.offside = class_weight(p, OFFSIDE);
  entry.scorer = class_weight(p, SCORER) * ability_factor(r);
  entry.assister_set = class_weight(p, ASSISTER) * ability_factor(r) * skill_factor(r.passing) * skill_factor(r.creativity);
  // Times 1 changes nothing: the weight is the same as when the factor is left out.
  entry.assister_open = entry.assister_set * quickness_factor(r);
  return entry;
}

}  // namespace

namespace {

// The side's players on the pitch as the pickers weigh them, into `entries`; their count and the
// mean current ability of those with a playing record (0 for none).
int take_quick_picks(const KZ3_MATCH_ENGINE& e, int side, QUICK_PICK_ENTRY* entries, float& ability) {
  int count = 0;
  int total = 0;
  int counted = 0;
  for (int i = 0; i < MATCH_SQUAD; ++i) {
    const MATCH_PLAYER& p = e.players[side][i];
    if (!p.on_pitch()) continue;
    entries[count++] = pick_entry(p, i);
    if (!p.staff || !p.staff->player || !p.player) continue;
    total += p.player->current_ability;
    ++counted;
  }
  ability = counted > 0 ? static_cast<float>(total) / static_cast<float>(counted) : 0.0f;
  return count;
}

// The entries a weighed pick draws for, with their weights.
void take_weighed(const QUICK_PICK_ENTRY* entries, int count, QUICK_WEIGHED& weighed) {
  weighed = QUICK_WEIGHED{};
  for (int k = 0; k < count; ++k) {
    const QUICK_PICK_ENTRY& entry = entries[k];
    if (!entry.has_record || entry.position_class == QUICK_GK) continue;
    weighed.tackler[weighed.count] = entry.tackler;
    weighed.offside[weighed.count] = entry.offside;
    weighed.index[weighed.count++] = entry.index;
  }
}

// The squad indexes of the entries as a mask, bit i for the player at index i.
static_assert(MATCH_SQUAD <= 32);
uint32_t on_pitch_mask(const QUICK_PICK_ENTRY* entries, int count) {
  uint32_t mask = 0;
  for (int k = 0; k < count; ++k) mask |= 1u << entries[k].index;
  return mask;
}

bool same_weighed(const QUICK_WEIGHED& a, const QUICK_WEIGHED& b) {
  return a.count == b.count && std::equal(a.index, a.index + a.count, b.index) &&
         std::equal(std::begin(a.tackler), std::end(a.tackler), b.tackler) &&
         std::equal(std::begin(a.offside), std::end(a.offside), b.offside);
}

bool same_entry(const QUICK_PICK_ENTRY& a, const QUICK_PICK_ENTRY& b) {
  return a.index == b.index && a.position_class == b.position_class && a.has_record == b.has_record &&
         a.tackler == b.tackler && a.offside == b.offside && a.scorer == b.scorer &&
         a.assister_set == b.assister_set && a.assister_open == b.assister_open &&
         std::equal(std::begin(a.credit), std::end(a.credit), b.credit);
}

}  // namespace

void KZ3_MATCH_ENGINE::keep_quick_picks(int side) const {
  // What the side owes is owed to the players credited so far.
  quick_pay_credits(side);
  if (quick_picks_stale) {
    quick_picks_taken[0] = quick_picks_taken[1] = 0;
    quick_side[0].stands = quick_side[1].stands = 0;
    quick_picks_stale = 0;
  }
  quick_side[side].stands = 0;
  float ability = 0.0f;
  quick_picks_count[side] = static_cast<uint8_t>(take_quick_picks(*this, side, quick_picks[side], ability));
  quick_picks_ability[side] = ability;
  take_weighed(quick_picks[side], quick_picks_count[side], quick_weighed[side]);
  quick_on_pitch[side] = on_pitch_mask(quick_picks[side], quick_picks_count[side]);
  take_credit_rows(side);
  quick_picks_taken[side] = places_kept;
}

// The credit rows and their players from the side's picks. The players are the engine's own, which
// the credits write: the view is kept by the const look-ups that take the picks.
void KZ3_MATCH_ENGINE::take_credit_rows(int side) const {
  const int count = quick_picks_count[side];
  for (int table = 0; table < QUICK_CREDIT_TABLES; ++table) {
    float* row = quick_credit_rows[side][table];
    for (int k = 0; k < MATCH_SQUAD; ++k) row[k] = k < count ? quick_picks[side][k].credit[table] : 0.0f;
  }
  for (int k = 0; k < count; ++k)
    quick_credited[side][k] = const_cast<MATCH_PLAYER*>(&players[side][quick_picks[side][k].index]);
}

// The kept credit rows and players are the ones the side's kept picks give.
bool KZ3_MATCH_ENGINE::kept_credit_rows_hold(int side) const {
  for (int k = 0; k < quick_picks_count[side]; ++k) {
    const QUICK_PICK_ENTRY& entry = quick_picks[side][k];
    if (quick_credited[side][k] != &players[side][entry.index]) return false;
    for (int table = 0; table < QUICK_CREDIT_TABLES; ++table)
      if (quick_credit_rows[side][table][k] != entry.credit[table]) return false;
  }
  return true;
}

bool KZ3_MATCH_ENGINE::kept_quick_picks_hold() const {
  if (!places_kept || quick_picks_stale) return true;
  for (int side = 0; side < MATCH_SIDES; ++side) {
    if (!quick_picks_taken[side]) continue;
    QUICK_PICK_ENTRY fresh[MATCH_SQUAD];
    float ability = 0.0f;
    const int count = take_quick_picks(*this, side, fresh, ability);
    if (count != quick_picks_count[side] || ability != quick_picks_ability[side] ||
        on_pitch_mask(fresh, count) != quick_on_pitch[side])
      return false;
    for (int k = 0; k < count; ++k)
      if (!same_entry(fresh[k], quick_picks[side][k])) return false;
    QUICK_WEIGHED weighed;
    take_weighed(fresh, count, weighed);
    if (!same_weighed(weighed, quick_weighed[side]) || !kept_credit_rows_hold(side)) return false;
  }
  return true;
}

namespace {

// The weighed pick: each player drawn for scores one draw below 25 times his weight, and the first
// with the highest score is taken. The draws are taken four at a time straight from the table when
// the sequence's next MATCH_SQUAD entries lie before its end, else one by one: the same numbers,
// in the same order.
typedef float FOUR_SCORES __attribute__((vector_size(16)));
typedef int32_t FOUR_INTS __attribute__((vector_size(16)));
constexpr int WEIGHED_BOUND = 25;
static_assert(MATCH_SQUAD % 4 == 0);

// The scores of the first `count` players into `scores`, and up to the next multiple of four the
// scores of the weights past them, which weigh 0.
void weighed_scores(int count, const float* weights, float* scores) {
  RANDOM_RUN run;
  if (!random_run_begin(MATCH_SQUAD, run)) {
    for (int k = 0; k < count; ++k) scores[k] = static_cast<float>(utils_random(WEIGHED_BOUND)) * weights[k];
    for (int k = count; k % 4 != 0; ++k) scores[k] = 0.0f;
    return;
  }
  // A mixer and a table entry are each at most 65535 and not below 0: their sum's remainder is
  // the one the draw takes, a whole number in a float lane.
  constexpr auto BOUND = static_cast<float>(WEIGHED_BOUND);
  constexpr float RECIPROCAL = remainder_reciprocal(BOUND);
  for (int k = 0; k < count; k += 4) {
    FOUR_INTS entries;
    std::memcpy(&entries, run.next + k, sizeof entries);
    FOUR_SCORES weight;
    std::memcpy(&weight, weights + k, sizeof weight);
    const FOUR_SCORES score = four_remainders_by_reciprocal(entries + run.mixer, FOUR_SCORES{BOUND, BOUND, BOUND, BOUND},
                                                            FOUR_SCORES{RECIPROCAL, RECIPROCAL, RECIPROCAL, RECIPROCAL}) *
                              weight;
    std::memcpy(scores + k, &score, sizeof score);
  }
  run.next += count;
  random_run_end(run);
}

// The highest of the scores, four lanes at a time up to the multiple of four past `count`.
float highest_score(int count, const float* scores) {
  FOUR_SCORES best;
  std::memcpy(&best, scores, sizeof best);
  for (int k = 4; k < count; k += 4) {
    FOUR_SCORES next;
    std::memcpy(&next, scores + k, sizeof next);
    best = next > best ? next : best;
  }
  const FOUR_SCORES swapped = __builtin_shuffle(best, FOUR_INTS{2, 3, 0, 1});
  best = swapped > best ? swapped : best;
  const FOUR_SCORES neighbour = __builtin_shuffle(best, FOUR_INTS{1, 0, 3, 2});
  best = neighbour > best ? neighbour : best;
  return best[0];
}

// The first place that holds the score `best`, one of the first `count`: the places that hold it,
// four lanes at a time up to the multiple of four past `count`, as the bits of one mask (bit k for
// place k), whose lowest bit is the first; no branch on where it lies.
int first_holding(int count, const float* scores, float best) {
  const FOUR_SCORES top{best, best, best, best};
  constexpr FOUR_INTS BITS{1, 2, 4, 8};
  FOUR_INTS mask{};
  for (int k = 0; k < count; k += 4) {
    FOUR_SCORES next;
    std::memcpy(&next, scores + k, sizeof next);
    mask |= ((next == top) & BITS) << k;
  }
  mask |= __builtin_shuffle(mask, FOUR_INTS{2, 3, 0, 1});
  mask |= __builtin_shuffle(mask, FOUR_INTS{1, 0, 3, 2});
  return std::countr_zero(static_cast<uint32_t>(mask[0]));
}

// No score is below 0 (a draw times a weight of 0 or more), so the scores past the count, 0, never
// rise above the highest of those drawn, and the first place that holds the highest is one of
// them.
uint8_t pick_weighed(const QUICK_WEIGHED& w, const float* weights) {
  const int count = w.count;
  if (count == 0) return QUICK_NOBODY;
  alignas(16) float scores[MATCH_SQUAD];
  weighed_scores(count, weights, scores);
  return w.index[first_holding(count, scores, highest_score(count, scores))];
}

}  // namespace

uint8_t KZ3_MATCH_ENGINE::quick_pick_tackler(int side) {
  const QUICK_WEIGHED& weighed = quick_weighed_picks(side);
  return pick_weighed(weighed, weighed.tackler);
}

uint8_t KZ3_MATCH_ENGINE::quick_pick_offside_player(int side) {
  const QUICK_WEIGHED& weighed = quick_weighed_picks(side);
  return pick_weighed(weighed, weighed.offside);
}

namespace {

bool offside_bounds_plain_afresh(const KZ3_MATCH_ENGINE& e, int side, const QUICK_WEIGHED& weighed) {
  for (int k = 0; k < weighed.count; ++k) {
    const int bound = quick_offside_bound(e.players[side][weighed.index[k]]);
    if (bound < 1 || bound > 65535) return false;
  }
  return true;
}

// Whether every player the side's offside pick may take has a bound of 1..65535: kept with the
// weighed picks while play runs and no player's effective attributes are written.
bool offside_bounds_plain(const KZ3_MATCH_ENGINE& e, int side, QUICK_WEIGHED& weighed) {
  if (e.places_kept && weighed.offside_kept && weighed.offside_writes == e.effective_writes) {
    if (match_check_kept() && offside_bounds_plain_afresh(e, side, weighed) != (weighed.offside_plain != 0))
      match_check_failed("the offside pick's kept bounds");
    return weighed.offside_plain != 0;
  }
  weighed.offside_plain = offside_bounds_plain_afresh(e, side, weighed) ? 1 : 0;
  weighed.offside_kept = e.places_kept;
  weighed.offside_writes = e.effective_writes;
  return weighed.offside_plain != 0;
}

}  // namespace

bool KZ3_MATCH_ENGINE::quick_offside_passed_over(int side) {
  quick_weighed_picks(side);
  QUICK_WEIGHED& weighed = quick_weighed[side];
  const int count = weighed.count;
  RANDOM_RUN run;
  // The pick's draws, the player's and the last one, straight from the table.
  if (count == 0 || !random_run_begin(count + 2, run)) return false;
  if (unsigned_remainder(run.mixer + run.next[count + 1], 2) != 0 || !offside_bounds_plain(*this, side, weighed))
    return false;
  if (match_check_kept()) {
    // The three steps taken in full from the same place catch nobody and leave the sequence where
    // passing them over leaves it.
    const uint8_t index = quick_pick_offside_player(side);
    const int chance = utils_random(quick_offside_bound(players[side][index]));
    if (chance < utils_random(2) || random_detail::cursor != static_cast<int32_t>(run.next - random_table) + count + 1)
      match_check_failed("an offside passed over");
  }
  run.next += count + 2;
  random_run_end(run);
  return true;
}

uint8_t KZ3_MATCH_ENGINE::quick_pick_offender(int side, int card) {
  const int extra = card == 2 ? 25 : 5;
  return pick(*this, side, true, 1, [extra](const QUICK_PICK_ENTRY& entry, const MATCH_PLAYER& p, PICK_DRAWS& draws) {
    float keeper = entry.position_class == QUICK_GK ? 0.2f : 1.0f;
    return static_cast<float>(draws(p.foul_tendency(nullptr) + extra)) * keeper;
  });
}

// Two consistency draws, a draw of the kind of chance and one of its score, a draw off a high score.
constexpr int SCORER_DRAWS = 6;

uint8_t KZ3_MATCH_ENGINE::quick_pick_scorer(int side, bool penalty) {
  return pick(*this, side, false, SCORER_DRAWS,
              [penalty](const QUICK_PICK_ENTRY& entry, const MATCH_PLAYER& p, PICK_DRAWS& draws) {
                const PLAYER& r = *p.player;
                const MATCH_ATTRIBUTES& a = p.effective;
                float w = entry.scorer;
                w *= consistency_factor(r, 0.7f, draws);
                float score;
                if (penalty) {
                  score = draw(a.byte56, draws);
                } else if (draws(7) == 0) {
                  score = draw(a.set_pieces + 15.0f, draws);
                } else if (draws(3) != 0) {
                  float x = 0.1f * a.flair + 0.45f * a.dribbling + 0.35f * a.long_shots + 0.35f * a.anticipation +
                            a.finishing + 18.0f;
                  score = w * draw(x, draws);
                } else {
                  score = w * draw(0.25f * a.strength + 0.75f * a.jumping + a.heading + 10.0f, draws);
                }
                if (score > 25.0f) score -= static_cast<float>(draws(5));
                return score;
              });
}

namespace {

// Two consistency draws, a draw of the kind of pass and one of its score.
constexpr int ASSISTER_DRAWS = 4;

// The bounds of an assister's score: a set piece's delivery, a pass's, a header's.
float set_piece_assist_limit(const MATCH_ATTRIBUTES& a) { return a.set_pieces - a.finishing - a.jumping + 50.0f; }
float pass_assist_limit(const MATCH_ATTRIBUTES& a) { return a.vision + a.passing + a.crossing + 5.0f; }
float header_assist_limit(const MATCH_ATTRIBUTES& a) { return a.heading + 5.0f; }

struct ASSISTER_SCORE {
  bool set_piece;
  template <typename DRAWS>
  float operator()(const QUICK_PICK_ENTRY& entry, const MATCH_PLAYER& p, DRAWS& draws) const {
    const PLAYER& r = *p.player;
    const MATCH_ATTRIBUTES& a = p.effective;
    float w = set_piece ? entry.assister_set : entry.assister_open;
    w *= consistency_factor(r, 0.75f, draws);
    if (set_piece) return draw(set_piece_assist_limit(a), draws);
    if (draws(5) != 0) return w * draw(pass_assist_limit(a), draws);
    return w * draw(header_assist_limit(a), draws);
  }
};

// A bound the table's run draws for (1..255) or one that draws nothing (0).
bool small_or_none(int bound) { return bound >= 0 && bound < random_detail::SMALL_BOUNDS; }

// The draws the assister's pick takes when every bound it may draw for is 1..255 or 0 (which
// draws nothing): in open play a draw of the kind of pass and one of its score, whichever kind
// it is. -1 when some bound is another.
int assister_draw_count(const KZ3_MATCH_ENGINE& e, int side, const QUICK_PICK_ENTRY* entries, int count,
                        bool set_piece) {
  int draws = 0;
  for (int k = 0; k < count; ++k) {
    if (!weighed_by_pick(entries[k], false)) continue;
    const MATCH_PLAYER& p = e.players[side][entries[k].index];
    const int consistency = p.player->consistency;
    if (!small_or_none(consistency)) return -1;
    draws += (consistency != 0) + 1;
    if (set_piece) {
      const int limit = static_cast<int>(set_piece_assist_limit(p.effective));
      if (!small_or_none(limit)) return -1;
      draws += limit != 0;
      continue;
    }
    const int pass = static_cast<int>(pass_assist_limit(p.effective));
    const int header = static_cast<int>(header_assist_limit(p.effective));
    if (pass == 0 || header == 0 || !small_or_none(pass) || !small_or_none(header)) return -1;
    draws += 2;
  }
  return draws;
}

// The pick's last draw leaves one assist in five to nobody.
template <typename DRAWS>
uint8_t assister_or_nobody(uint8_t chosen, DRAWS& draws) {
  return draws(5) == 0 ? QUICK_NOBODY : chosen;
}

}  // namespace

uint8_t KZ3_MATCH_ENGINE::quick_pick_assister(int side, bool set_piece) {
  const uint8_t chosen = pick(*this, side, false, ASSISTER_DRAWS, ASSISTER_SCORE{set_piece});
  auto draw_one = [](int32_t n) { return utils_random(n); };
  return assister_or_nobody(chosen, draw_one);
}

QUICK_ASSIST KZ3_MATCH_ENGINE::quick_defer_assister(int side, bool set_piece) {
  QUICK_ASSIST assist;
  assist.side = static_cast<uint8_t>(side);
  assist.set_piece = set_piece ? 1 : 0;
  int count = 0;
  const QUICK_PICK_ENTRY* entries = quick_pick_entries(side, &count);
  const int draws = assister_draw_count(*this, side, entries, count, set_piece);
  RANDOM_RUN run;
  if (draws < 0 || !random_run_begin(draws + 1, run)) {
    assist.chosen = quick_pick_assister(side, set_piece);
    return assist;
  }
  if (match_check_kept()) {
    // The pick made at once, from the same place, must leave the sequence where passing its
    // draws over leaves it; its player is compared when the assist is asked for.
    assist.chosen = quick_pick_assister(side, set_piece);
    if (random_detail::cursor != static_cast<int32_t>(run.next - random_table) + draws)
      match_check_failed("a put-off assister's draws");
  }
  assist.next = run.next;
  assist.mixer = run.mixer;
  run.next += draws + 1;
  random_run_end(run);
  return assist;
}

uint8_t KZ3_MATCH_ENGINE::quick_assister_of(const QUICK_ASSIST& assist) const {
  if (!assist.next) return assist.chosen;
  int count = 0;
  const QUICK_PICK_ENTRY* entries = quick_pick_entries(assist.side, &count);
  TABLE_DRAWS draws{RANDOM_RUN{assist.next, assist.mixer}};
  const uint8_t chosen = assister_or_nobody(
      first_of_highest(*this, assist.side, entries, count, false, draws, ASSISTER_SCORE{assist.set_piece != 0}), draws);
  if (match_check_kept() && chosen != assist.chosen) match_check_failed("a put-off assister");
  return chosen;
}

// A random player of the side on the pitch: squad places are drawn until one on the pitch is hit,
// at most ON_PITCH_DRAWS of them. When the sequence's next ON_PITCH_DRAWS entries lie before the
// table's end the draws are taken straight from the table, each tested against the side's kept
// mask of players on the pitch, and the sequence moves on past the draws up to the hit; else they
// are drawn one by one. The same numbers either way. About half the squad is on the pitch, so the
// first draw or the second mostly hits.
namespace {
constexpr int ON_PITCH_DRAWS = 120;
static_assert(MATCH_SQUAD <= 32);
}  // namespace

MATCH_PLAYER* KZ3_MATCH_ENGINE::quick_random_on_pitch(int side) {
  RANDOM_RUN run;
  if (!random_run_begin(ON_PITCH_DRAWS, run)) {
    for (int n = 0; n < ON_PITCH_DRAWS; ++n) {
      MATCH_PLAYER& p = players[side][utils_random(MATCH_SQUAD)];
      if (p.on_pitch()) return &p;
    }
    return nullptr;
  }
  const uint32_t on_pitch = quick_on_pitch_mask(side);
  for (int n = 0; n < ON_PITCH_DRAWS; ++n) {
    const int32_t place = run.draw_small(MATCH_SQUAD);
    if (on_pitch >> place & 1) {
      random_run_end(run);
      return &players[side][place];
    }
  }
  random_run_end(run);
  return nullptr;
}
