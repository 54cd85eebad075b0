// One player's ratings for a set of slots: his ability estimate once, and for options under which
// every term of his own only adds to the rating, those terms summed once with each slot adding its
// own (the position suitability, the role attributes and the role's squared condition), each of
// those worked out once for the slots that share what it reads.
#include <algorithm>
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

}  // namespace

bool selection_check_switch() { return platform::env_switch_on("KZ_CHECK_SELECTION"); }

void selection_check_failed(const char* file, int line, const char* what) {
  error_report_detail(file, line, what);
  fatal_exit();
}

// Room for a slot's suitability and role term: on the stack for a set of up to FIXED slots.
struct SLOT_RATER::SLOT_TERMS {
  static constexpr int FIXED = 32;
  explicit SLOT_TERMS(int count) : spill(count > FIXED ? 2 * static_cast<size_t>(count) : 0) {
    int32_t* base = spill.empty() ? fixed : spill.data();
    suitability = base;
    role = base + std::max(count, FIXED);
  }
  int32_t fixed[2 * FIXED];
  std::vector<int32_t> spill;
  int32_t* suitability;
  int32_t* role;
};

SLOT_RATER::SLOT_RATER(const STAFF* person, const PLAYER* player, const MATCH_PLAYER* match_player,
                       int32_t options, const CLUB* club, const MATCH_MANAGER* side, const STAFF* judge,
                       int32_t threshold, const TEAM_SHEET_ENTRY* team_sheet)
    : in(player_input(person, player, match_player, options, club, side, judge, threshold, team_sheet)) {
  estimated_ = person && player && ability_estimate(in, &estimate_, &components_);
  by_parts_ = !in.has(SCALING_TERMS);
}

// Inlined into rate, whose loop runs it for every slot of the set.
[[gnu::always_inline]] inline int32_t SLOT_RATER::rate_slot(const SLOT_SET& set, int j, SLOT_TERMS& terms) {
  if (!by_parts_) return rate_from_estimate(in, estimate_, components_);
  const int32_t rating = rate_by_parts(set, j, terms);
  if (selection_check_mode() && rating != rate_from_estimate(in, estimate_, components_))
    selection_check_failed(__FILE__, __LINE__, "a rating by parts differs from the full rating");
  return rating;
}

void SLOT_RATER::rate(const SLOT_SET& set, int32_t* ratings) {
  SLOT_TERMS terms(set.count());
  for (int j = 0; j < set.count(); ++j) {
    const int alike = set.first_alike[static_cast<size_t>(j)];
    if (alike != j) {
      ratings[j] = ratings[alike];
      continue;
    }
    in.slot = set.slots[static_cast<size_t>(j)];
    ratings[j] = estimated_ ? rate_slot(set, j, terms) : RATING_MISSING;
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

int32_t SLOT_RATER::role_term() const {
  int32_t r = 0;
  if (in.has(SELECT_ROLE_ATTRIBUTES)) role_attributes(in, r);
  if (!in.has(SELECT_NO_CONDITION)) r += in.role_condition() ? part_.role : part_.plain;
  return r;
}

int32_t SLOT_RATER::rate_by_parts(const SLOT_SET& set, int j, SLOT_TERMS& terms) {
  const int place = set.first_same_place[static_cast<size_t>(j)];
  if (place == j) terms.suitability[j] = position_suitability(in);
  const int32_t k = terms.suitability[place];
  if (!part_known_) learn_part();
  const int role = set.first_same_role[static_cast<size_t>(j)];
  if (role == j) terms.role[j] = role_term();
  int32_t r = estimate_;
  int32_t condition = 10000;
  if (!in.has(SELECT_NO_CONDITION)) {
    if (part_.never_pick) return RATING_NEVER_PICK;
    condition = part_.condition;
    if (condition_decides(in, condition, k, r)) return r;
  }
  r += terms.role[role] + part_.added;
  const int32_t m = k + part_.suitability_shift;
  if (part_.own_club) r = own_club_rating(r);
  return final_rating(in, m, r, condition);
}

}  // namespace team_selection_detail
