// One player's ratings for a set of slots: his ability estimate once, and for options under which
// every term of his own only adds to the rating, those terms summed once with each slot adding its
// own (the position suitability, the role attributes and the role's squared condition): the role
// terms worked out once for the slots that share a role, the suitability read from his line and
// side values, worked out once for every kind of line and side.
#include <algorithm>
#include <utility>
#include <vector>

#include "code/selection/internal.h"
#include "code/selection/suitability.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "platform/system.h"

namespace team_selection_detail {

namespace {

// The terms that scale the rating so far, after which a slot's terms no longer only add.
constexpr int32_t SCALING_TERMS = SELECT_COMMITMENT | SELECT_AGE_AND_LANGUAGE | SELECT_MANAGER_FIT;

// The values of a set rated without line or side suitability: 100 for every kind.
struct ALL_100_TABLE {
  constexpr ALL_100_TABLE() : value() {
    for (int32_t& v : value) v = 100;
  }
  int32_t value[std::max<int>(LINE_KINDS, SIDE_KINDS)];
};
constexpr ALL_100_TABLE ALL_100;

// A player's line value for every kind of line and side value for every kind of side, each kind
// written out as its own formula.
template <class VALUES, size_t... LINE, size_t... SIDE>
void fill_places(const PLAYER& pl, POSITION_FLAGS can, VALUES& values, std::index_sequence<LINE...>,
                 std::index_sequence<SIDE...>) {
  ((values.line[LINE] = suitability_parts::line_kind_value(pl, static_cast<LINE_KIND>(LINE), can)), ...);
  ((values.side[SIDE] = suitability_parts::side_kind_value(pl, static_cast<SIDE_KIND>(SIDE))), ...);
}

}  // namespace

bool selection_check_switch() { return platform::env_switch_on("KZ_CHECK_SELECTION"); }

void selection_check_failed(const char* file, int line, const char* what) {
  error_report_detail(file, line, what);
  fatal_exit();
}

// Room for the role terms of a set: on the stack for a set of up to FIXED slots.
struct SLOT_RATER::ROLE_TERMS {
  static constexpr int FIXED = 32;
  explicit ROLE_TERMS(int count) : spill(count > FIXED ? static_cast<size_t>(count) : 0) {
    role = spill.empty() ? fixed : spill.data();
  }
  int32_t fixed[FIXED];
  std::vector<int32_t> spill;
  int32_t* role;
};

SLOT_RATER::SLOT_RATER(const STAFF* person, const PLAYER* player, const MATCH_PLAYER* match_player,
                       int32_t options, const CLUB* club, const MATCH_MANAGER* side, const STAFF* judge,
                       int32_t threshold, const TEAM_SHEET_ENTRY* team_sheet)
    : SLOT_RATER(player_input(person, player, match_player, options, club, side, judge, threshold, team_sheet)) {}

// A rating at a bare position leaves the role attributes out, which the rating by parts adds with
// each role's term: such a rater rates every slot the full way.
SLOT_RATER::SLOT_RATER(const RATING_INPUT& input) : in(input) {
  estimated_ = in.person && in.player && ability_estimate(in, &estimate_, &components_);
  by_parts_ = !in.has(SCALING_TERMS) && !(in.at_position && in.has(SELECT_ROLE_ATTRIBUTES));
}

// Inline: every slot of such a set reads it. Without the fit every slot is of one class.
[[gnu::always_inline]] inline int32_t SLOT_RATER::FIT_SUMS::rate(const RATING_INPUT& in, int32_t k, int32_t estimate,
                                                                 int32_t components) {
  const int c = in.has(SELECT_MANAGER_FIT) ? manager_fit_class(in, k) : 0;
  const uint64_t bit = uint64_t{1} << c;
  if (!(known & bit)) {
    known |= bit;
    sum[c] = estimate;
    condition[c] = 10000;
    whole[c] = rating_sum(in, k, components, sum[c], condition[c]);
  }
  return whole[c] ? final_rating(in, suitability_used(in, k), sum[c], condition[c]) : sum[c];
}

void SLOT_RATER::rate(const SLOT_SET& set, int32_t* ratings) {
  if (!estimated_) {
    std::fill(ratings, ratings + set.count(), RATING_MISSING);
    return;
  }
  if (by_parts_) {
    rate_by_parts(set, ratings);
    return;
  }
  const int count = set.count();
  if (count == 0) return;
  if (!places_known_) learn_places();
  const int32_t* line = in.has(SELECT_NO_POSITION) ? ALL_100.value : places_.line;
  const int32_t* side = in.has(SELECT_NO_SIDE) ? ALL_100.value : places_.side;
  // When no term but the suitability and the fit to the selector's style reads the slot, the sum
  // is worked out once for each class of slot the fit tells apart.
  const bool by_fit = sum_reads_only_fit();
  FIT_SUMS sums;
  for (int j = 0; j < count; ++j) {
    const size_t at = static_cast<size_t>(j);
    const int alike = set.first_alike[at];
    if (alike != j) {
      ratings[j] = ratings[alike];
      continue;
    }
    in.slot = set.slots[at];
    const int32_t k = suitability(set.places[at], line, side, places_.unplaced);
    if (selection_check_mode() && k != position_suitability(in))
      selection_check_failed(__FILE__, __LINE__, "a suitability from the kept line and side values differs");
    ratings[j] = by_fit ? sums.rate(in, k, estimate_, components_) : rate_from_suitability(in, k, estimate_, components_);
    if (by_fit && selection_check_mode() && ratings[j] != rate_from_suitability(in, k, estimate_, components_))
      selection_check_failed(__FILE__, __LINE__, "a rating from the set's kept sum differs from the full rating");
  }
}

// The slot is read by the role attributes, the age terms, the manager's fit, the condition's
// decision (through the suitability) and the team sheet: with none but the fit the sum reads the
// slot only through the fit's class.
bool SLOT_RATER::sum_reads_only_fit() const {
  return !in.has(SELECT_ROLE_ATTRIBUTES | SELECT_AGE_AND_LANGUAGE) && in.has(SELECT_NO_CONDITION) && !in.team_sheet;
}


void SLOT_RATER::rate_by_parts(const SLOT_SET& set, int32_t* ratings) {
  const int count = set.count();
  if (count == 0) return;
  if (!places_known_) learn_places();
  if (!part_known_) learn_part();
  const int32_t* line = in.has(SELECT_NO_POSITION) ? ALL_100.value : places_.line;
  const int32_t* side = in.has(SELECT_NO_SIDE) ? ALL_100.value : places_.side;
  const SET_TERMS kept{part_, estimate_, in.options, places_.unplaced, in.team_sheet != nullptr};
  if (reads_role_and_suitability(kept)) {
    rate_slots<true>(set, kept, line, side, ratings);
  } else {
    rate_slots<false>(set, kept, line, side, ratings);
  }
  if (selection_check_mode()) check_by_parts(set, ratings);
}

// Each role's term is worked out at its first slot, then every slot rated afresh reads its role's
// term, and the slots alike to an earlier one copy its rating. With `SUMS` a role keeps the whole
// sum its slots' ratings read (the condition does not decide them and no team sheet counts), so a
// slot adds only its suitability.
template <bool SUMS>
void SLOT_RATER::rate_slots(const SLOT_SET& set, const SET_TERMS& kept, const int32_t* line, const int32_t* side,
                            int32_t* ratings) {
  ROLE_TERMS terms(set.count());
  for (const int role : set.roles) {
    in.slot = set.slots[static_cast<size_t>(role)];
    terms.role[role] = SUMS ? role_sum(kept, role_term()) : role_term();
  }
  for (const SLOT_SET::OWN_SLOT& own : set.own) {
    // Past the role term only the team sheet's bonus reads the slot.
    if (!SUMS && kept.team_sheet) in.slot = set.slots[static_cast<size_t>(own.slot)];
    const int32_t k = suitability(own.place, line, side, kept.unplaced);
    ratings[own.slot] = SUMS ? final_rating_under(in, kept.options, false, k + kept.part.suitability_shift,
                                                  terms.role[own.role], 10000)
                             : rate_slot(kept, k, terms.role[own.role]);
  }
  for (const SLOT_SET::COPIED_SLOT& copy : set.copies) ratings[copy.slot] = ratings[copy.from];
}

void SLOT_RATER::check_by_parts(const SLOT_SET& set, const int32_t* ratings) {
  for (int j = 0; j < set.count(); ++j) {
    in.slot = set.slots[static_cast<size_t>(j)];
    if (ratings[j] != rate_from_estimate(in, estimate_, components_))
      selection_check_failed(__FILE__, __LINE__, "a rating by parts differs from the full rating");
  }
}

void SLOT_RATER::learn_part() {
  part_known_ = true;
  PLAYER_PART& p = part_;
  p.suitability_shift = suitability_used(in, 0);
  p.own_club = in.club && in.person->club == in.club;
  int32_t added = 0;
  if (in.has(SELECT_HIDDEN_ATTRIBUTE) && in.database_player()) hidden_attribute(in, added);
  if (!in.has(SELECT_NO_CONDITION)) {
    if (injured_in_match(in)) {
      p.never_pick = true;
      return;
    }
    p.condition = rated_condition(in);
    if (condition_too_low(in, p.condition)) {
      p.too_low = true;
      return;
    }
    const int32_t injury = injury_penalty(in);
    p.plain = condition_level_term(p.condition) - injury;
    p.role = condition_level_term(squared_condition(p.condition)) - injury;
  }
  if (in.has(SELECT_CONDITION_BALANCE)) condition_balance(in, added);
  late_sum(in, added);
  p.added = added;
}

void SLOT_RATER::learn_places() {
  places_known_ = true;
  const POSITION_FLAGS can = in.positions();
  places_.unplaced = can == 0 ? -100 : 0;
  fill_places(*in.player, can, places_, std::make_index_sequence<LINE_KINDS>(),
              std::make_index_sequence<SIDE_KINDS>());
}

int32_t SLOT_RATER::role_term() const {
  int32_t r = 0;
  if (in.has(SELECT_ROLE_ATTRIBUTES)) role_attributes(in, r);
  if (!in.has(SELECT_NO_CONDITION)) r += in.role_condition() ? part_.role : part_.plain;
  return r;
}

// Inline: every slot of a set rated by parts reads both.
[[gnu::always_inline]] inline int32_t SLOT_RATER::suitability(const SLOT_PLACE& place, const int32_t* line,
                                                             const int32_t* side, int32_t unplaced) {
  const int32_t u = unplaced + line[place.line] + side[place.side];
  if (!place.second) return u;
  const int32_t v = line[place.second_line] + side[place.second_side];
  return (v + 2 * u) / 3;
}

// Whether every slot's rating reads only its suitability and its role's sum: the condition
// decides none of them and no team sheet counts.
bool SLOT_RATER::reads_role_and_suitability(const SET_TERMS& terms) {
  const bool condition_decides_none =
      (terms.options & SELECT_NO_CONDITION) || (!terms.part.never_pick && !terms.part.too_low);
  return condition_decides_none && !terms.team_sheet;
}

// The sum a slot's rating reads for its role: the estimate, the role term and the player's own
// terms, with the own club's share.
[[gnu::always_inline]] inline int32_t SLOT_RATER::role_sum(const SET_TERMS& terms, int32_t role) {
  int32_t r = terms.estimate;
  r += role + terms.part.added;
  return terms.part.own_club ? own_club_rating(r) : r;
}

// The condition's decision is read from the part, which tested the same condition.
[[gnu::always_inline]] inline int32_t SLOT_RATER::rate_slot(const SET_TERMS& terms, int32_t k, int32_t role) const {
  const PLAYER_PART& part = terms.part;
  int32_t r = terms.estimate;
  int32_t condition = 10000;
  if (!(terms.options & SELECT_NO_CONDITION)) {
    if (part.never_pick) return RATING_NEVER_PICK;
    condition = part.condition;
    if (part.too_low && condition_decides(in, condition, k, r)) return r;
  }
  return final_rating_under(in, terms.options, terms.team_sheet, k + part.suitability_shift, role_sum(terms, role),
                            condition);
}

}  // namespace team_selection_detail

bool team_selection_check_mode() { return team_selection_detail::selection_check_mode(); }

void team_selection_check_failed(const char* file, int line, const char* what) {
  team_selection_detail::selection_check_failed(file, line, what);
}
