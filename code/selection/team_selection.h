#pragma once
// Team selection: every computer choice of who plays where. A player's rating for a formation
// slot (in a match or for a squad), his rating at a bare position, his ability as a member of
// staff sees it, the best assignment of candidates to the slots of a formation and its bench, the
// repair of a match squad that breaks a nationality or age rule, and a player's standing at his
// club. The functions keep no state between calls and draw no random numbers: the same inputs
// give the same picks.
//
// Ratings are signed 32-bit values, larger is better; RATING_NEVER_PICK and RATING_MISSING mean
// that the player is not to be picked.
#include <cstdint>

#include "code/database/position_flags.h"

class MATCH_MANAGER;
class MATCH_PLAYER;
class STAFF_VIEWER;
struct CLUB;
struct PLAYER;
struct STAFF;

constexpr int32_t RATING_NEVER_PICK = -1000000;
constexpr int32_t RATING_MISSING = -10000;

// Option bits of the rating functions and the best eleven: each switches one component on.
constexpr int32_t SELECT_MATCH_PERFORMANCE = 0x1;       // in-match performance (match only)
constexpr int32_t SELECT_AVERAGE_RATING = 0x2;          // match ratings, friendlies, points
constexpr int32_t SELECT_INTERNATIONAL_RATING = 0x4;    // international rating, division
constexpr int32_t SELECT_HIDDEN_ATTRIBUTE = 0x8;        // PLAYER byte 69
constexpr int32_t SELECT_HOME_REPUTATION = 0x10;        // scaled by the nation's reputation
constexpr int32_t SELECT_WORLD_REPUTATION = 0x20;
constexpr int32_t SELECT_CURRENT_REPUTATION = 0x40;     // new signings boosted
constexpr int32_t SELECT_PERCEIVED_ABILITY = 0x80;      // current ability as the judge sees it
constexpr int32_t SELECT_PERCEIVED_POTENTIAL = 0x100;   // potential as the judge sees it
constexpr int32_t SELECT_NO_SIDE = 0x200;               // side suitability counts as +100
constexpr int32_t SELECT_NO_POSITION = 0x400;           // position suitability counts as +100
constexpr int32_t SELECT_NO_CONDITION = 0x800;          // condition, fitness, injury not rated
constexpr int32_t SELECT_MANAGER_FIT = 0x1000;          // the selector's style, likes, dislikes
constexpr int32_t SELECT_CAPTAIN_BONUS = 0x2000;        // +100 for the side's captain
constexpr int32_t SELECT_AGE_AND_LANGUAGE = 0x4000;     // age, injury, versatility, language
constexpr int32_t SELECT_ROLE_ATTRIBUTES = 0x8000;      // what the slot's instructions ask for
constexpr int32_t SELECT_SQUAD_STATUS = 0x10000;        // squad status, grievances, permits
constexpr int32_t SELECT_FRINGE_STATUS = 0x20000;       // squad status reversed
constexpr int32_t SELECT_FORM = 0x40000;                // last five match ratings
constexpr int32_t SELECT_STAR_BONUS = 0x80000;          // the side's three star players
constexpr int32_t SELECT_CAPS_PENALTY = 0x100000;       // five per cap, at most 50
constexpr int32_t SELECT_CONDITION_BALANCE = 0x200000;  // rest the fully fit regulars
constexpr int32_t SELECT_TEAM_SHEET = 0x400000;         // best eleven: the human's team sheet
constexpr int32_t SELECT_NO_WORK_PERMIT = 0x800000;     // work permit games not considered
constexpr int32_t SELECT_FOREIGN_PENALTY = 0x1000000;   // -50 for neither of the club's nations
constexpr int32_t SELECT_COMMITMENT = 0x2000000;        // satisfaction, age and caps

// Kinds of perceived ability.
constexpr int PERCEIVED_CURRENT = 2;
constexpr int PERCEIVED_POTENTIAL = 1;
// A perceived ability reads the reputation it is given only in steps of this size (a reputation
// not negative: two in the same step give the same ability).
constexpr int32_t PERCEIVED_REPUTATION_STEP = 50;

// One entry of a human manager's team sheet: the person and the position he was picked for
// (-1 any). Entries 0-10 are the starting eleven, 11-15 the substitutes.
struct TEAM_SHEET_ENTRY {
  int32_t staff_id;
  int32_t position;
};
constexpr int TEAM_SHEET_ENTRIES = 16;

// What a rating knows of the formation slot: its position, the position its player actually
// takes (0 none), its player instruction word and marking byte, and the formation's team
// instructions (low 16 bits).
struct SELECTION_SLOT {
  POSITION_FLAGS position = 0;
  POSITION_FLAGS second_position = 0;
  uint64_t instructions = 0;
  uint8_t marking = 0;
  uint16_t team_instructions = 0;
};

// The rating of a player (his STAFF and PLAYER records; either missing gives RATING_MISSING) for
// a slot. `match_player` is his in-match record or null; `side` the club's in-match manager or
// null; `judge` whose eyes are used (the selector is the side's manager, else the judge, else the
// club's manager); `threshold` the least acceptable ability scale value (-1 none); `team_sheet`
// the club's human manager's 16 entries or null.
int32_t team_selection_rate_player(const STAFF* person, const PLAYER* player,
                                   const MATCH_PLAYER* match_player, const SELECTION_SLOT& slot,
                                   int32_t options, const CLUB* club, const MATCH_MANAGER* side,
                                   const STAFF* judge, int32_t threshold,
                                   const TEAM_SHEET_ENTRY* team_sheet);
// The rating at a bare position, without match, slot instructions or team sheet; the judge
// defaults to the club's manager. `judge_view`, when given, is the judge's side read from his
// records once (a search keeps it for many ratings): the player's reputation as the judge sees it
// is read through it when it is the judge's. `reach`, when given, takes for a rating not cut short
// the highest threshold that would have left it whole (any above it gives RATING_MISSING).
int32_t team_selection_rate_at_position(const STAFF* person, POSITION_FLAGS position,
                                        int32_t options, const CLUB* club, int32_t threshold,
                                        const STAFF* judge, const STAFF_VIEWER* judge_view = nullptr,
                                        int32_t* reach = nullptr);
// The ratings of several players (null ones rate RATING_MISSING) at the same bare positions, each
// what team_selection_rate_at_position gives: `position_count` ratings a player into `ratings`, one
// player after another. Each player's ability estimate is worked out once and his ratings read his
// line and side values, kept for all the positions (SLOT_RATER's rating of a set of slots), so a
// squad's players rate at many positions at the cost of few ratings. KZ_CHECK_SELECTION=1 rates
// each the plain way as well and ends the run with an error when the two differ.
void team_selection_rate_squad_at_positions(const STAFF* const* people, int people_count,
                                            const POSITION_FLAGS* positions, int position_count, int32_t options,
                                            const CLUB* club, int32_t threshold, const STAFF* judge,
                                            int32_t* ratings);
// One player's ratings at several bare positions, each what team_selection_rate_at_position
// gives. His ability estimate and the positions he can play read no position: they are worked
// out at the first rating and kept, so what they read (reputations, form, match ratings, the
// judge's eye, his line and side ratings) must not change between the ratings. KZ_CHECK_SELECTION=1 rates each the plain way as well and ends the run with an
// error when the two differ.
class TEAM_SELECTION_AT_POSITIONS {
 public:
  TEAM_SELECTION_AT_POSITIONS(const STAFF* person, int32_t options, const CLUB* club, int32_t threshold,
                              const STAFF* judge);
  int32_t rate(POSITION_FLAGS position);

 private:
  const STAFF* person_;
  int32_t options_;
  const CLUB* club_;
  int32_t threshold_;
  const STAFF* judge_;
  bool estimated_ = false, reached_ = false;
  int32_t estimate_ = 0, components_ = 0;
  bool positions_known_ = false;
  POSITION_FLAGS positions_ = 0;
};
// The player's current ability (kind PERCEIVED_CURRENT) or potential as the judge (or nobody)
// sees it. A negative `reputation` asks for the player's reputation as the judge (else the
// club's manager) sees it. The judge's error comes from the ids and the game's seed, so it is
// the same every time he looks.
int16_t team_selection_perceived_ability(const STAFF* judge, const STAFF* person,
                                         const CLUB* club, int kind, int32_t reputation);

// The slots of a best eleven: `slot_count` starting slots followed by `extra_count` bench slots.
// Null arrays count as all zero.
struct SELECTION_SLOTS {
  const POSITION_FLAGS* positions = nullptr;
  const POSITION_FLAGS* second_positions = nullptr;
  const uint64_t* instructions = nullptr;
  const uint8_t* markings = nullptr;
  uint16_t team_instructions = 0;
  int slot_count = 0;
  int extra_count = 0;
};
// The ratings of one player for the starting slots 0..slot_count-1 of `slots`, each what
// team_selection_rate_player gives for that slot: his ability estimate and the records looked up
// about him (contract, injury, condition, fitness) read nothing of the slot, so they are worked out
// once for them all.
void team_selection_rate_player_for_slots(const STAFF* person, const PLAYER* player,
                                         const MATCH_PLAYER* match_player, const SELECTION_SLOTS& slots,
                                         int32_t options, const CLUB* club, const MATCH_MANAGER* side,
                                         const STAFF* judge, int32_t threshold,
                                         const TEAM_SHEET_ENTRY* team_sheet, int32_t* ratings);
constexpr int SELECTION_MAX_CANDIDATES = 50;
// Assigns the candidates (null entries skipped, at most `most` looked at: 50 for a club's squad,
// a national squad's pools are larger) to the slots so that the summed rating is highest;
// `result` gets slot_count + extra_count entries, null for a slot left empty. 1 when it ran, 0
// when there was no candidate (all slots empty).
uint8_t team_selection_best_eleven(STAFF* const* candidates, int candidate_count,
                                   const SELECTION_SLOTS& slots, STAFF** result, int32_t options,
                                   const CLUB* club, const MATCH_MANAGER* side,
                                   const STAFF* judge, int most = SELECTION_MAX_CANDIDATES);

// A competition's limit on the players of a match squad: kind 1 non-EU players, 2 foreign
// players, 3 players over `age_limit`; the counts of restricted players among the starters, the
// substitutes and in all, and the number allowed.
#pragma pack(push, 1)
struct SQUAD_RULE {
  uint8_t kind;
  uint8_t age_limit;
  uint8_t restricted_starters;
  uint8_t restricted_substitutes;
  uint8_t restricted_total;
  uint8_t allowed;
};
#pragma pack(pop)
static_assert(sizeof(SQUAD_RULE) == 6, "a squad rule is 6 bytes");

// A picked match squad: `squad` holds the starters (the slots' first `slot_count` entries) and
// then the substitutes (the bench slots); `reserves` the players left out (null entries allowed).
struct MATCH_SQUAD_PICK {
  STAFF** squad = nullptr;
  STAFF** reserves = nullptr;
  int reserve_count = 0;
  SELECTION_SLOTS slots;
};
// Whether the person counts against the rule at the club.
bool team_selection_is_restricted(const STAFF* person, const CLUB* club, const SQUAD_RULE& rule);
// Repairs the squad so that it obeys the rule: restricted starters beyond the number allowed are
// replaced by the best of the bench and the reserves, then restricted substitutes go until the
// squad is within the limit. Returns the number of removals it could not make (0 when the rule
// is met or has no kind; the restricted total when it was never broken).
int team_selection_enforce_squad_rule(const CLUB* club, const STAFF* judge, const SQUAD_RULE& rule,
                                      int32_t options, MATCH_SQUAD_PICK& pick,
                                      const MATCH_MANAGER* side);

// The player's standing at the club (the match player's person when one is given), by which
// captains are chosen and squads ordered; RATING_MISSING without a player.
int16_t team_selection_score(const STAFF* person, const MATCH_PLAYER* match_player,
                             const CLUB* club);
// A value no standing of the player (he must have a playing record) at the club can exceed,
// worked out without his contract: the terms the contract gives are taken at their highest.
double team_selection_score_bound(const STAFF* person, const CLUB* club);

// Whether KZ_CHECK_SELECTION=1 asks for every kept answer about a selection to be worked out
// again, and the end of a run whose check found a difference (an error box).
bool team_selection_check_mode();
[[noreturn]] void team_selection_check_failed(const char* file, int line, const char* what);
