// The comparison's position scores, stars and foot codes.
#include "code/screens/staff/compare_rules.h"

#include "code/database/db_people_records.h"

namespace {
// One rating: 15 or more beats 15 or less (the first player takes a tie at 15), two ratings of 16
// or more count twice their difference, two of 14 or less do not apply.
int single(int a, int b, bool* applies) {
  *applies = true;
  if (a >= 15 && b <= 15) return 35;
  if (a <= 15 && b >= 15) return -35;
  if (a >= 16 && b >= 16) return 2 * (a - b);
  *applies = false;
  return 0;
}

bool has_side(const PLAYER& p) { return p.right_side >= 15 || p.left_side >= 15; }

int full_back(const PLAYER& a, const PLAYER& b, bool* applies) {
  const bool a_defends = a.defender >= 15, b_defends = b.defender >= 15;
  *applies = (a_defends || b_defends) && (has_side(a) || has_side(b));
  if (!*applies) return 0;
  if (a_defends && has_side(a) && !b_defends && !has_side(b)) return 35;
  if (b_defends && has_side(b) && !a_defends && !has_side(a)) return -35;
  return 2 * (a.defender - b.defender);
}

bool winger(const PLAYER& p) { return (p.midfielder >= 15 || p.attacking_midfielder >= 15) && has_side(p); }

int wing(const PLAYER& a, const PLAYER& b, bool* applies) {
  *applies = winger(a) || winger(b);
  if (winger(a) && winger(b)) return 2 * (a.attacking_midfielder - b.attacking_midfielder);
  if (winger(a)) return 35;
  return winger(b) ? -35 : 0;
}

// The attribute codes each line counts once and twice, and its group term.
enum GROUP : uint8_t { NO_GROUP, DEFENSIVE, OUTFIELD };
struct LINE_TERMS {
  uint8_t once[10];
  uint8_t twice[6];
  GROUP group;
};
constexpr LINE_TERMS TERMS[COMPARE_LINES] = {
    {{1, 3, 17, 21, 22, 23, 24, 27}, {14}, NO_GROUP},                      // goalkeeper
    {{}, {19, 22, 28}, DEFENSIVE},                                         // sweeper
    {{}, {19, 28}, DEFENSIVE},                                             // centre back
    {{}, {1, 19, 22}, DEFENSIVE},                                          // full back
    {{}, {1, 8, 22}, DEFENSIVE},                                           // wing back
    {{}, {19, 22, 28}, OUTFIELD},                                          // defensive midfielder
    {{}, {11, 22, 26, 30}, OUTFIELD},                                      // midfielder
    {{}, {7, 11, 18, 20, 22}, OUTFIELD},                                   // attacking midfielder
    {{}, {7, 8, 11, 21}, OUTFIELD},                                        // winger
    {{7, 8, 11, 13, 15, 17, 20, 22, 25}, {12, 18, 21}, NO_GROUP},          // striker
};
constexpr uint8_t DEFENSIVE_TERM[] = {15, 17, 21, 23, 26, 27};
constexpr uint8_t OUTFIELD_TERM[] = {1, 10, 15, 17, 21, 26, 27, 29};
}  // namespace

COMPARE_SCORES compare_base_scores(const PLAYER& a, const PLAYER& b) {
  COMPARE_SCORES s;
  const struct {
    COMPARE_LINE line;
    uint8_t PLAYER::*rating;
  } singles[] = {{COMPARE_GOALKEEPER, &PLAYER::goalkeeper}, {COMPARE_SWEEPER, &PLAYER::sweeper},
                 {COMPARE_CENTRE_BACK, &PLAYER::defender},  {COMPARE_DEF_MID, &PLAYER::defensive_midfielder},
                 {COMPARE_MIDFIELDER, &PLAYER::midfielder}, {COMPARE_ATT_MID, &PLAYER::attacking_midfielder},
                 {COMPARE_STRIKER, &PLAYER::attacker},      {COMPARE_WING_BACK, &PLAYER::wing_back}};
  for (const auto& one : singles) {
    const int ra = a.*one.rating, rb = b.*one.rating;
    s.score[one.line] = static_cast<int16_t>(single(ra, rb, &s.applies[one.line]));
  }
  s.score[COMPARE_FULL_BACK] = static_cast<int16_t>(full_back(a, b, &s.applies[COMPARE_FULL_BACK]));
  s.score[COMPARE_WINGER] = static_cast<int16_t>(wing(a, b, &s.applies[COMPARE_WINGER]));
  s.both_goalkeepers = a.goalkeeper >= 16 && b.goalkeeper >= 16;
  return s;
}

void compare_add_attributes(const int delta[COMPARE_ATTRIBUTES], const bool masked[COMPARE_ATTRIBUTES],
                            COMPARE_SCORES* scores) {
  auto d = [&](int code) { return code >= 1 && code <= COMPARE_ATTRIBUTES && !masked[code - 1] ? delta[code - 1] : 0; };
  int defensive = 0, outfield = 0;
  for (uint8_t code : DEFENSIVE_TERM) defensive += d(code);
  for (uint8_t code : OUTFIELD_TERM) outfield += d(code);
  for (int line = 0; line < COMPARE_LINES; ++line) {
    const LINE_TERMS& t = TERMS[line];
    int sum = scores->score[line];
    for (uint8_t code : t.once) sum += d(code);
    for (uint8_t code : t.twice) sum += 2 * d(code);
    if (t.group == DEFENSIVE) sum += defensive;
    if (t.group == OUTFIELD) sum += outfield;
    scores->score[line] = static_cast<int16_t>(sum);
  }
}

const char* compare_stars(int s, int* better) {
  *better = s >= 6 ? 1 : s <= -7 ? -1 : 0;
  const int size = s < 0 ? -s : s;
  if (*better == 0) return "  -";
  // The steps are not quite even on the two sides: -6 is still equal, 6 already a star.
  const int steps = s > 0 ? (s >= 36 ? 5 : s >= 27 ? 4 : s >= 19 ? 3 : s >= 12 ? 2 : 1)
                          : (size >= 37 ? 5 : size >= 28 ? 4 : size >= 20 ? 3 : size >= 13 ? 2 : 1);
  static const char* const stars[] = {"  *", "  **", "  ***", "  ****", "  *****"};
  return stars[steps - 1];
}

const char* compare_foot_template(int left, int right) {
  if (left >= 15) {
    if (right >= 14) return "B<%s - COMMENT - can use both feet>";
    if (right >= 8) return "L<%s - COMMENT - prefers left foot>";
    return "LO<%s - COMMENT - can use left foot Only>";
  }
  if (left >= 8) return "R<%s - COMMENT - prefers right foot>";
  return "RO<%s - COMMENT - can use right foot only>";
}
