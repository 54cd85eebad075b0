#pragma once
// The pieces of a team selection rating, shared by the files that build it: what one rating knows
// (RATING_INPUT), the running sums of the ability estimate, and the arithmetic helpers.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "code/database/db_tables.h"
#include "code/selection/team_selection.h"
#include "platform/memory.h"

struct NON_PLAYER;
struct STAFF_CONTRACT;
class STAFF_VIEWER;

namespace team_selection_detail {

// Everything one rating reads. `at_position` marks a rating at a bare position, which leaves
// out the match context and differs in a few components.
struct RATING_INPUT {
  // Every field starts at zero (null, false), the threshold at -1 (none); the fields have no
  // starting values of their own, which would be stored one by one (a team pick builds thousands
  // of inputs).
  RATING_INPUT() {
    platform::clear_record(this, sizeof(*this));
    threshold = -1;
  }

  const STAFF* person;
  const PLAYER* player;
  const MATCH_PLAYER* match_player;
  SELECTION_SLOT slot;
  int32_t options;
  const CLUB* club;
  const MATCH_MANAGER* side;
  const STAFF* judge;
  const STAFF* selector;
  const STAFF_VIEWER* selector_view;  // the selector's side kept by the caller, or null
  int32_t threshold;
  const TEAM_SHEET_ENTRY* team_sheet;
  bool at_position;

  bool has(int32_t bit) const { return (options & bit) != 0; }
  // A player of the database, not a temporary one made for a match.
  bool database_player() const { return person->id < db_staff_count; }
  // The low 32 bits of the slot's instruction word, which the role tests read.
  uint32_t instruction_bits() const { return static_cast<uint32_t>(slot.instructions); }
  // The slot asks for the role whose condition counts squared.
  bool role_condition() const;

  // What the rating looks up about the person, each looked up at its first use and kept for the
  // rest of the input's life: the ratings of one player for several slots read the same records
  // (a rating writes nothing), so they look them up once. A kept answer is read inline.
  const STAFF_CONTRACT* contract() const {  // with the rating club; null for a temporary player
    return known(CONTRACT) ? contract_ : look_up_contract();
  }
  const STAFF_CONTRACT* own_club_contract() const {  // with the club he is at
    return known(OWN_CONTRACT) ? own_contract_ : look_up_own_club_contract();
  }
  POSITION_FLAGS positions() const { return known(POSITIONS) ? positions_ : look_up_positions(); }
  // The positions he can play, looked up by the caller for an earlier rating of him.
  void know_positions(POSITION_FLAGS can) const {
    positions_ = can;
    learn(POSITIONS);
  }
  bool injury(int* recovery, int* length) const {
    if (!known(INJURY)) look_up_injury();
    *recovery = recovery_;
    *length = length_;
    return injured_;
  }
  int32_t fitness_level() const { return known(FITNESS) ? fitness_level_ : look_up_fitness_level(); }
  int32_t day_condition() const { return known(CONDITION) ? day_condition_ : look_up_day_condition(); }
  int retirement_state() const { return known(RETIREMENT) ? retirement_state_ : look_up_retirement_state(); }
  int language_skill(int language) const {
    return known(LANGUAGE) ? language_skill_ : look_up_language_skill(language);
  }
  // Whether he joined the rating club within the last 365 days after the judge did (the days go
  // to *days): the ability estimate asks up to four times.
  bool signing_days(int32_t* days) const {
    if (!known(SIGNING)) look_up_signing();
    *days = signing_days_;
    return signing_;
  }

 private:
  enum LOOKUP : uint16_t {
    CONTRACT = 1, OWN_CONTRACT = 2, POSITIONS = 4, INJURY = 8, FITNESS = 16, CONDITION = 32, RETIREMENT = 64,
    LANGUAGE = 128, SIGNING = 256
  };
  bool known(LOOKUP what) const { return (looked_up_ & what) != 0; }
  void learn(LOOKUP what) const { looked_up_ = static_cast<uint16_t>(looked_up_ | what); }
  // The first look-ups, which keep their answers.
  const STAFF_CONTRACT* look_up_contract() const;
  const STAFF_CONTRACT* look_up_own_club_contract() const;
  POSITION_FLAGS look_up_positions() const;
  void look_up_injury() const;
  int32_t look_up_fitness_level() const;
  int32_t look_up_day_condition() const;
  int look_up_retirement_state() const;
  int look_up_language_skill(int language) const;
  void look_up_signing() const;
  mutable uint16_t looked_up_;
  mutable const STAFF_CONTRACT* contract_;
  mutable const STAFF_CONTRACT* own_contract_;
  mutable POSITION_FLAGS positions_;
  mutable bool injured_;
  mutable int recovery_, length_;
  mutable int32_t fitness_level_, day_condition_;
  mutable int retirement_state_, language_skill_;
  mutable bool signing_;
  mutable int32_t signing_days_;
};

// The ability estimate: component sum p, count n, the last reputation estimate r and the
// perceived current ability a (-1 when not asked).
struct ABILITY_SUM {
  int32_t p = 0;
  int32_t n = 0;
  int32_t r = 0;
  int32_t perceived = -1;
};

// The positions the player can play (his ratings of 10 and more).
POSITION_FLAGS player_positions(const PLAYER& player);
// The error of a judge of quality 0..20 for hash h: -1..0 at quality 20, -21..20 at 0.
int32_t judging_error(int quality, int64_t h);

// The base rating B and the number of components n; false with RATING_MISSING when the
// threshold cannot be reached. `reach`, when given, takes the highest threshold the estimate
// would have reached (INT32_MAX when no test reads it): one above it cuts the estimate short.
bool ability_estimate(const RATING_INPUT& in, int32_t* base, int32_t* count, int32_t* reach = nullptr);

// The adjustments of the rating in their order up to the fit to the selector's style (those may
// decide the rating at once: then false with *rating the final value). `condition` receives the
// condition value the team sheet bonus uses (10000 when not rated).
bool adjust_rating(const RATING_INPUT& in, int32_t k, int32_t n, int32_t* rating,
                   int32_t* condition);

// What the fit to the selector's style reads of the slot at suitability k, as a number below
// MANAGER_FIT_CLASSES: 0 when the fit is not added, else the slot's goalkeeper bit, the line the
// style is weighed by, whether the slot is central and whether it is a forward's. Two slots of
// one class get the same fit.
constexpr int MANAGER_FIT_CLASSES = 64;
int manager_fit_class(const RATING_INPUT& in, int32_t k);

// Whether his nation's main language is not the rating club's nation's: the language term then
// weighs his skill in it. A rating reads that skill from his records only with the age and
// language term and for a player of the database.
bool other_language(const RATING_INPUT& in);
bool reads_language(const RATING_INPUT& in);
// A rating at a position is asked for one player at a time, and the records of his it reads lie
// far apart in memory: those found from him alone (his playing record, statistics record, fitness
// record, the languages index's part) are asked for at its start, and those found through them
// (his statistics rows and language entries) later, before the first read of them, so that they
// come in together rather than one miss after another. Hints only: nothing changes.
void read_records_ahead(const RATING_INPUT& in);
void read_rows_ahead(const RATING_INPUT& in);
// The contract of the person with the club (also through its linked club), or null.
const STAFF_CONTRACT* club_contract(const STAFF* person, const CLUB* club);
// Days since the person joined his club, counted as 365 x year difference + day difference.
int32_t days_at_club(const STAFF* person);
// Whether the person joined the rating club within the last 365 days after the judge did
// (the days go to *days).
bool new_signing(const RATING_INPUT& in, int32_t* days);
// The clock of the match the side plays (0 outside a match) and whether it is before half time.
int32_t match_clock(const MATCH_MANAGER* side);
bool before_half_time(const MATCH_MANAGER* side);
// The person's condition 0..10000: in a match his in-match condition, else his day condition.
int32_t base_condition(const RATING_INPUT& in);

// The terms of a rating that only add to it, each added to r (none reads r). The slot's role
// attributes read the slot; the rest read only the player and the match.
void hidden_attribute(const RATING_INPUT& in, int32_t& r);
void role_attributes(const RATING_INPUT& in, int32_t& r);
void condition_balance(const RATING_INPUT& in, int32_t& r);
// The condition term in its steps: a player injured in the match is never picked; the condition
// rated (in a match his condition with his pending recovery, else his day condition, less a
// fitness overload); a condition too low (whatever the slot) decides the rating at once from the
// position suitability k (true, with *r); else the term added: the level term of the condition,
// squared first in a match slot whose role asks for it, less the injury's penalty.
bool injured_in_match(const RATING_INPUT& in);
int32_t rated_condition(const RATING_INPUT& in);
inline bool condition_too_low(const RATING_INPUT& in, int32_t c);
inline bool condition_decides(const RATING_INPUT& in, int32_t c, int32_t k, int32_t& r);
int32_t squared_condition(int32_t c);
int32_t condition_level_term(int32_t c);
int32_t injury_penalty(const RATING_INPUT& in);
int32_t condition_term(const RATING_INPUT& in, int32_t c);
// The late terms that only add (captain, foreign player, stars, contract, caps or division, a
// temporary player), the position suitability the final rating uses, the own club's share and the
// final combination with the team sheet.
// The ones a slot's rating runs every time are inline, below.
void late_sum(const RATING_INPUT& in, int32_t& r);
inline int32_t suitability_used(const RATING_INPUT& in, int32_t k);
inline void own_club_share(const RATING_INPUT& in, int32_t& r);
inline int32_t final_rating(const RATING_INPUT& in, int32_t m, int32_t r, int32_t condition);
// The rating with the human manager's team sheet's bonus.
int64_t with_team_sheet(const RATING_INPUT& in, int32_t m, int32_t condition, int64_t rating);
// The rating from the ability estimate B over n components and the slot's position suitability
// k, every term in its order (rate_from_estimate, code/selection/suitability.h, works k out).
int32_t rate_from_suitability(const RATING_INPUT& in, int32_t k, int32_t r, int32_t n);
// The rating's sum r from the estimate in r over n components up to the final combination, every
// term but the suitability's, and the condition that combination reads; false when a term decides
// the rating at once (*r then holds it). Inline: every full rating of a slot runs it.
inline bool rating_sum(const RATING_INPUT& in, int32_t k, int32_t n, int32_t& r, int32_t& condition);
// The input of a player's rating in a match or for a squad (the slot left empty).
RATING_INPUT player_input(const STAFF* person, const PLAYER* player, const MATCH_PLAYER* match_player,
                          int32_t options, const CLUB* club, const MATCH_MANAGER* side, const STAFF* judge,
                          int32_t threshold, const TEAM_SHEET_ENTRY* team_sheet);
// The input of a rating at a bare position (at_position): no match, slot instructions or team sheet;
// the judge (and selector) defaults to the club's manager.
RATING_INPUT position_input(const STAFF* person, POSITION_FLAGS position, int32_t options, const CLUB* club,
                            int32_t threshold, const STAFF* judge, const STAFF_VIEWER* judge_view = nullptr);

// Slot j of a set of slots (null arrays read as zero).
SELECTION_SLOT selection_slot(const SELECTION_SLOTS& slots, int j);

// The line a position is rated on and the side it is rated at: each reads its own ratings of the
// player, so the values of one player can be worked out once for each kind and read by every slot.
enum LINE_KIND : uint8_t {
  LINE_GOALKEEPER, LINE_SWEEPER, LINE_DEFENDER, LINE_HOLDING, LINE_WING_BACK, LINE_DEFENSIVE_CENTRE,
  LINE_MIDFIELD_INSIDE, LINE_MIDFIELD_WIDE, LINE_MIDFIELD_ANY, LINE_ATTACKING_WIDE, LINE_ATTACKING_CENTRE,
  LINE_FORWARD, LINE_NONE, LINE_KINDS
};
enum SIDE_KIND : uint8_t {
  SIDE_FREE, SIDE_LEFT, SIDE_LEFT_CENTRE, SIDE_CENTRE, SIDE_RIGHT_CENTRE, SIDE_RIGHT, SIDE_NONE, SIDE_KINDS
};

// A slot's position and second position as the lines and sides they are rated on.
struct SLOT_PLACE {
  LINE_KIND line = LINE_NONE, second_line = LINE_NONE;
  SIDE_KIND side = SIDE_NONE, second_side = SIDE_NONE;
  bool second = false;  // the second position counts: it is set and not the position itself
};

// A set of slots read out once for all the players rated for it. A rating reads the slot only
// through its fields, so a player rates the same for two slots alike in every field: each slot
// names the first slot of the set alike to it (itself when none comes before), and the first with
// the same role (the role attributes and the role's condition read only the instruction bits, the
// marking and the team instructions). Each slot's place is read as its lines and sides.
struct SLOT_SET {
  SLOT_SET() = default;
  explicit SLOT_SET(const SELECTION_SLOTS& slots);
  // Reads the set out afresh, keeping what the tables have grown to.
  void read(const SELECTION_SLOTS& slots);
  int count() const { return static_cast<int>(slots.size()); }

  std::vector<SELECTION_SLOT> slots;
  std::vector<int> first_alike;
  std::vector<int> first_same_role;
  std::vector<SLOT_PLACE> places;
  // The same read out as lists for a rating by parts: the slots rated afresh (each the first slot
  // alike to it) with their places and their roles' first slots, in slot order; the first slot of
  // each role; and the slots that copy the rating of the first slot alike to them.
  struct OWN_SLOT {
    SLOT_PLACE place;
    int slot = 0;
    int role = 0;
  };
  struct COPIED_SLOT {
    int slot = 0;
    int from = 0;
  };
  std::vector<OWN_SLOT> own;
  std::vector<int> roles;
  std::vector<COPIED_SLOT> copies;
};

// One player's ratings for sets of slots: his rating input, with what it has looked up about him,
// and his ability estimate are kept from one set to the next (neither reads the slot, and a rating
// writes nothing). Only the side suitability option may change between the sets: neither the
// estimate nor the player's part below reads it.
//
// Without commitment, age and language or the manager's fit (which scale the sum so far), every
// term but the position suitability, the role attributes and the role's squared condition only
// adds a value of the player's to the rating until the own club's share: those values are summed
// once, in the player's part, and each slot adds its own terms to them. His line and side values
// are worked out once for every kind of line and side, and a slot's position suitability is read
// from them whichever way he is rated. KZ_CHECK_SELECTION=1 rates every slot the full way as well and ends the run with an
// error when the two differ.
class SLOT_RATER {
 public:
  SLOT_RATER(const STAFF* person, const PLAYER* player, const MATCH_PLAYER* match_player, int32_t options,
             const CLUB* club, const MATCH_MANAGER* side, const STAFF* judge, int32_t threshold,
             const TEAM_SHEET_ENTRY* team_sheet);
  // The rater of the input's player (a match player's or one at bare positions, whose slots then
  // read only their positions); the input's slot is not read.
  explicit SLOT_RATER(const RATING_INPUT& input);
  // His rating for each slot 0..count-1 of the set, as team_selection_rate_player gives it.
  void rate(const SLOT_SET& set, int32_t* ratings);
  // Sets an option bit for the sets still to come (the side suitability's).
  void add_option(int32_t bit) { in.options |= bit; }

 private:
  // The terms of his rating that read no slot. The decision by condition does not read it either.
  struct PLAYER_PART {
    bool never_pick = false;   // injured in the match
    bool too_low = false;      // the condition decides the rating
    int32_t condition = 10000;
    int32_t plain = 0, role = 0;  // the condition term for a slot without and with the role's squaring
    int32_t added = 0;            // the hidden attribute, the condition balance and the late sum
    int32_t suitability_shift = 0;  // what the final rating takes off the suitability
    bool own_club = false;          // at the rating club: the own club's share
  };
  // His line value for every kind of line and his side value for every kind of side, and what a
  // player who can play no position loses.
  struct PLACE_VALUES {
    int32_t line[LINE_KINDS];
    int32_t side[SIDE_KINDS];
    int32_t unplaced = 0;
  };
  // Room for the role terms of a set's slots, kept for the later slots with the same role.
  struct ROLE_TERMS;
  // A set's rating sums by the fit's class of slot, each worked out at the class's first slot; a
  // sum that a term decided (whole false) is the rating itself.
  struct FIT_SUMS {
    int32_t rate(const RATING_INPUT& in, int32_t k, int32_t estimate, int32_t components);
    uint64_t known = 0;
    int32_t sum[MANAGER_FIT_CLASSES];
    int32_t condition[MANAGER_FIT_CLASSES];
    bool whole[MANAGER_FIT_CLASSES];
  };
  // What every slot's rating by parts reads of the rater, copied for a set: the ratings the
  // slots write could alias the rater's own fields, and a copy cannot be aliased.
  struct SET_TERMS {
    PLAYER_PART part;
    int32_t estimate = 0;
    int32_t options = 0;
    int32_t unplaced = 0;
    bool team_sheet = false;
  };
  void rate_by_parts(const SLOT_SET& set, int32_t* ratings);
  // The set's slots rated from the copied terms; with SUMS (when reads_role_and_suitability) a slot
  // adds its suitability to its role's sum alone.
  template <bool SUMS>
  void rate_slots(const SLOT_SET& set, const SET_TERMS& kept, const int32_t* line, const int32_t* side,
                  int32_t* ratings);
  // Whether the full rating's sum reads no slot but through the fit to the selector's style (the
  // suitability then differs between slots, and the sum only between the fit's classes).
  bool sum_reads_only_fit() const;
  // Whether the condition decides no slot's rating and no team sheet counts.
  static bool reads_role_and_suitability(const SET_TERMS& terms);
  // The estimate, a role term and the player's own terms, with the own club's share.
  static int32_t role_sum(const SET_TERMS& terms, int32_t role);
  // The ratings by parts against the full ratings (KZ_CHECK_SELECTION=1).
  void check_by_parts(const SLOT_SET& set, const int32_t* ratings);
  // A slot's rating from his part, its position suitability k and its role term.
  int32_t rate_slot(const SET_TERMS& terms, int32_t k, int32_t role) const;
  // A slot's position suitability from his line and side values (less `unplaced` for a player who
  // can play no position).
  static int32_t suitability(const SLOT_PLACE& place, const int32_t* line, const int32_t* side, int32_t unplaced);
  // The slot's role attributes and its condition term.
  int32_t role_term() const;
  // Worked out at the first set, looking his records up in the order the full rating does: his
  // positions (which the suitability reads first), then his part.
  void learn_places();
  void learn_part();

  RATING_INPUT in;
  int32_t estimate_ = 0, components_ = 0;
  bool estimated_ = false;
  bool by_parts_ = false;
  bool part_known_ = false;
  bool places_known_ = false;
  PLAYER_PART part_;
  PLACE_VALUES places_;
};

// Whether KZ_CHECK_SELECTION=1 asks every kept or by-parts rating to be worked out the plain way too:
// the switch is read at the first ask. Inline, as every slot's rating asks it.
bool selection_check_switch();
inline bool selection_check_mode() {
  static const bool on = selection_check_switch();
  return on;
}
// A failed check: the error box and the end of the run.
[[noreturn]] void selection_check_failed(const char* file, int line, const char* what);

// The club's manager; null without a club.
const STAFF* manager_of(const CLUB* club);

// Truncation of a real towards zero, kept in 32 bits (saturating; not a number gives the lowest).
// These run many times in every rating, so they are inline.
inline int32_t trunc32(double value) {
  if (!(value > INT32_MIN)) return INT32_MIN;
  if (value >= INT32_MAX) return INT32_MAX;
  return static_cast<int32_t>(value);
}
// A value kept in a signed byte, saturating at its ends: a better rating never gives a smaller
// bonus through a wrap.
inline int32_t saturate_byte(double value) {
  const int32_t v = trunc32(value);
  return v < -128 ? -128 : v > 127 ? 127 : v;
}
// A non-negative remainder of a 64-bit value.
inline int32_t modulo(int64_t value, int32_t divisor) {
  const int64_t r = value % divisor;
  return static_cast<int32_t>(r < 0 ? r + divisor : r);
}
inline int32_t clamp32(int64_t value) {
  return value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : static_cast<int32_t>(value);
}

inline bool condition_too_low(const RATING_INPUT& in, int32_t c) { return c < (in.at_position ? 5000 : 5750); }

inline bool condition_decides(const RATING_INPUT& in, int32_t c, int32_t k, int32_t& r) {
  if (!condition_too_low(in, c)) return false;
  r = in.at_position ? clamp32(int64_t{c} + 100 * int64_t{k} - 200000)
                     : clamp32(int64_t{c} + 100 * int64_t{k} - 25000 - (c < 3500 ? 500000 : 0));
  return true;
}

// A temporary player at a side of a nation whose flags are set plays at a lower suitability.
inline bool temporary_at_flagged_nation(const RATING_INPUT& in) {
  return !in.database_player() && !in.at_position && in.club && in.club->nation && in.club->nation->flags;
}

inline int32_t suitability_used(const RATING_INPUT& in, int32_t k) {
  return temporary_at_flagged_nation(in) ? k - 120 : k;
}

// The share a player at the rating club adds to his rating: the larger of 5 and 5 %, truncated
// (5 % is the larger from 100 on), in whole numbers.
inline int32_t own_club_rating(int32_t r) { return r < 100 ? r + 5 : clamp32(int64_t{r} + r / 20); }

inline void own_club_share(const RATING_INPUT& in, int32_t& r) {
  if (in.club && in.person->club == in.club) r = own_club_rating(r);
}

// The final combination under the input's options and team sheet as the caller gives them (a
// caller rating many slots keeps its own copy of both).
inline int32_t final_rating_under(const RATING_INPUT& in, int32_t options, bool team_sheet, int32_t m, int32_t r,
                                  int32_t condition) {
  if (options == SELECT_NO_CONDITION) return m;
  // An unsuitable player stays negative however good he is (500 - R would turn a rating above
  // 500 into a large positive one).
  int64_t rating = m < 0   ? std::max<int64_t>(500 - int64_t{r}, 1) * m
                   : r < 1 ? int64_t{r} + m
                           : int64_t{m} * r;
  if (team_sheet) rating = with_team_sheet(in, m, condition, rating);
  return clamp32(rating);
}

inline int32_t final_rating(const RATING_INPUT& in, int32_t m, int32_t r, int32_t condition) {
  return final_rating_under(in, in.options, in.team_sheet != nullptr, m, r, condition);
}

inline bool rating_sum(const RATING_INPUT& in, int32_t k, int32_t n, int32_t& r, int32_t& condition) {
  condition = 10000;
  if (!adjust_rating(in, k, n, &r, &condition)) return false;
  late_sum(in, r);
  own_club_share(in, r);
  return true;
}

}  // namespace team_selection_detail
