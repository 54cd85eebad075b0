#pragma once
// Player attributes (codes 1-31) and staff attributes (codes 1-12) on the 1-20 scale: their
// names, the conversion of intrinsic values with a person's current ability, the fog of war that
// hides some of them from a human manager, and the small random step of a player's morale.
#include <cstdint>

struct STAFF;
struct PLAYER;
struct NON_PLAYER;

constexpr int PLAYER_ATTRIBUTE_COUNT = 31;
constexpr int STAFF_ATTRIBUTE_COUNT = 12;
// The value of an attribute that the viewer does not know.
constexpr uint8_t ATTRIBUTE_MASKED = 249;

// Player attribute codes.
enum PLAYER_ATTRIBUTE : int8_t {
  ATTRIBUTE_ACCELERATION = 1,
  ATTRIBUTE_AGGRESSION,
  ATTRIBUTE_AGILITY,
  ATTRIBUTE_ANTICIPATION,
  ATTRIBUTE_BALANCE,
  ATTRIBUTE_BRAVERY,
  ATTRIBUTE_CREATIVITY,
  ATTRIBUTE_CROSSING,
  ATTRIBUTE_DECISIONS,
  ATTRIBUTE_DETERMINATION,
  ATTRIBUTE_DRIBBLING,
  ATTRIBUTE_FINISHING,
  ATTRIBUTE_FLAIR,
  ATTRIBUTE_HANDLING,
  ATTRIBUTE_HEADING,
  ATTRIBUTE_INFLUENCE,
  ATTRIBUTE_JUMPING,
  ATTRIBUTE_LONG_SHOTS,
  ATTRIBUTE_MARKING,
  ATTRIBUTE_OFF_THE_BALL,
  ATTRIBUTE_PACE,
  ATTRIBUTE_PASSING,
  ATTRIBUTE_POSITIONING,
  ATTRIBUTE_REFLEXES,
  ATTRIBUTE_SET_PIECES,
  ATTRIBUTE_STAMINA,
  ATTRIBUTE_STRENGTH,
  ATTRIBUTE_TACKLING,
  ATTRIBUTE_TEAMWORK,
  ATTRIBUTE_TECHNIQUE,
  ATTRIBUTE_WORK_RATE,
};

// Staff attribute codes.
enum STAFF_ATTRIBUTE : int8_t {
  STAFF_ADAPTABILITY = 1,
  STAFF_COACHING_GOALKEEPERS,
  STAFF_COACHING_OUTFIELD,
  STAFF_DETERMINATION,
  STAFF_JUDGING_ABILITY,
  STAFF_JUDGING_POTENTIAL,
  STAFF_DISCIPLINE,
  STAFF_MAN_MANAGEMENT,
  STAFF_MOTIVATING,
  STAFF_PHYSIOTHERAPY,
  STAFF_TACTICAL_KNOWLEDGE,
  STAFF_YOUNGSTERS,
};

// The full or short translated name of an attribute into `out` (length at least 100). 1, or 0 with
// the error report for an unknown code, no output or a short length.
int player_attribute_name(int8_t code, char* out, int16_t length, int short_name);
int staff_attribute_name(int8_t code, char* out, int16_t length, int short_name);

// The 1-20 value of a player attribute: stored values as they are, intrinsic ones converted with
// the player's current ability. 255 with the error report for no person, an unknown code or no
// playing data. The STAFF record is read for Determination only.
uint8_t player_attribute(const STAFF* person, const PLAYER* player, int8_t code);
uint8_t staff_player_attribute(const STAFF* person, int8_t code);

// Whether the viewer may see that attribute of the subject under the fog of war.
bool fog_attribute_known(const STAFF* viewer, const STAFF* subject, int8_t code);
// The attribute as the viewer sees it: ATTRIBUTE_MASKED when hidden by the fog of war.
uint8_t staff_player_attribute_seen(const STAFF* viewer, const STAFF* subject, int8_t code);

// The 1-20 value of a staff attribute; 255 with the error report for no person, an unknown code or
// no non-playing data.
uint8_t non_player_attribute(const STAFF* person, const NON_PLAYER* non_player, int8_t code);
uint8_t staff_attribute(const STAFF* person, int8_t code);

// Intrinsic values on the 1-20 scale with the record's current ability; the reduced conversion
// counts a tenth of the ability.
uint8_t attribute_from_intrinsic(const NON_PLAYER* non_player, int8_t value);
uint8_t player_attribute_from_intrinsic(const PLAYER* player, int8_t value);
uint8_t player_attribute_from_intrinsic_reduced(const PLAYER* player, int8_t value);
// The conversion itself: an intrinsic value with a current ability (inline: the ratings of job
// candidates ask it of several attributes of everyone a search rates).
constexpr uint8_t intrinsic_to_rating(double ability, int value) {
  const double b = (ability + 2.0 * value) * 0.05 + 10.0;
  const double r = (b + 0.1 * b * b) / 3.0 + 0.5;
  if (r <= 1.0) return 1;
  if (r >= 20.0) return 20;
  return static_cast<uint8_t>(r);
}

// For a whole-number ability the conversion reads only the sum ability + 2 * value, so the sums
// the records hold (an ability of 0-200 and a value of -128 to 127: -256 to 454, with room either
// side) are converted once, when the program is built, into a table; a sum outside it is worked
// out. The same answers as intrinsic_to_rating, in a few instructions where a search rates many.
struct INTRINSIC_RATINGS {
  static constexpr int LOWEST = -512;
  static constexpr int SIZE = 1024;
  uint8_t by_sum[SIZE];
};
constexpr INTRINSIC_RATINGS make_intrinsic_ratings() {
  INTRINSIC_RATINGS t{};
  for (int i = 0; i < INTRINSIC_RATINGS::SIZE; ++i) t.by_sum[i] = intrinsic_to_rating(i + INTRINSIC_RATINGS::LOWEST, 0);
  return t;
}
inline constexpr INTRINSIC_RATINGS INTRINSIC_RATING_TABLE = make_intrinsic_ratings();
inline uint8_t whole_intrinsic_to_rating(int ability, int value) {
  const auto at = static_cast<unsigned>(ability + 2 * value - INTRINSIC_RATINGS::LOWEST);
  return at < unsigned{INTRINSIC_RATINGS::SIZE} ? INTRINSIC_RATING_TABLE.by_sum[at] : intrinsic_to_rating(ability, value);
}

// Moves the player's morale by about `step` (high morale resists rises, low morale resists falls
// in strong characters), within 1-20; with stop_rises a player with a grievance gains nothing.
// 1 when the morale changed. The person must have playing data.
int player_nudge_rating(STAFF* person, int8_t step, int stop_rises);
