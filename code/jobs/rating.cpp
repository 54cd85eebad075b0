// Candidates for a job: a person's score for a staff job at a club, whether he would take a
// club's or a national side's manager's job at all, and the best score a board could get instead
// of its manager. They read the database and change nothing.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>

#include "code/contracts/manager.h"
#include "code/database/attributes.h"
#include "code/database/club_questions.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/nationality.h"
#include "code/database/preferences.h"
#include "code/jobs/job_market.h"
#include "code/jobs/match_factors.h"
#include "code/jobs/util.h"
#include "framework/game_entry.h"
#include "platform/cpu_clones.h"

static_assert(offsetof(NON_PLAYER, attacking) == 14 && offsetof(NON_PLAYER, youngsters) == 34,
              "the attribute bytes 14-34 lie at their offsets");

namespace {

constexpr int UNSUITABLE = -10000;

// The rating's steps below are marked always_inline: they are built into each build of the rating
// (see rate_for_job) in place of being called out of line in the plain one.

bool manager_job(int job) { return job == JOB_MANAGER || job == JOB_PLAYER_MANAGER; }
bool playing_job(int job) {
  return job == JOB_PLAYER || job == JOB_PLAYER_MANAGER || job == JOB_PLAYER_ASSISTANT_MANAGER ||
         job == JOB_PLAYER_COACH;
}

// Whether attribute byte k (14-34) holds an intrinsic value (else the rating itself).
constexpr bool intrinsic_byte(int k) {
  return k == 16 || k == 17 || k == 23 || k == 24 || k == 25 || k == 27 || k == 30 || k == 33;
}

// Intrinsic attribute byte k (14-34) of the record as a 1-20 rating.
[[gnu::always_inline]] inline
int intrinsic_attribute(const NON_PLAYER* np, int k) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(np);
  return whole_intrinsic_to_rating(np->current_ability, static_cast<int8_t>(bytes[k]));
}

// One row of the attribute table: the chairman match's divisors and the candidate's boosts.
struct BOOST {
  int k;
  double w;
};
struct JOB_ROW {
  double d[9];  // for the bytes 14, 18, 19, 20, 21, 26, 28, 31, 34; 0: no match
  BOOST boosts[7];
  int boost_count;
  double staff_weight;  // STAFF bytes 89 and 88
  double m;
};
constexpr int MATCH_BYTES[9] = {14, 18, 19, 20, 21, 26, 28, 31, 34};

static_assert(!intrinsic_byte(14) && !intrinsic_byte(18) && !intrinsic_byte(19) && !intrinsic_byte(20) &&
                  !intrinsic_byte(21) && !intrinsic_byte(26) && !intrinsic_byte(28) && !intrinsic_byte(31) &&
                  !intrinsic_byte(34),
              "the chairman match compares the stored ratings");

// The compared ratings' bytes in the three words of a record from byte 14 on (bytes 14-21, 22-29
// and 30-37), each byte's bits `bits`; in little-endian order, the first byte of a word is its lowest.
static_assert(std::endian::native == std::endian::little, "the words' bytes in little-endian order");
constexpr uint64_t byte_bits(std::initializer_list<int> places, uint64_t bits) {
  uint64_t all = 0;
  for (const int at : places) all |= bits << (8 * at);
  return all;
}
constexpr uint64_t match_words(int w, uint64_t bits) {
  return w == 0 ? byte_bits({0, 4, 5, 6, 7}, bits) : w == 1 ? byte_bits({4, 6}, bits) : byte_bits({1, 4}, bits);
}
constexpr uint64_t MATCH_TOP_BITS[3] = {match_words(0, 0x80), match_words(1, 0x80), match_words(2, 0x80)};
constexpr uint64_t MATCH_BYTE_MASKS[3] = {match_words(0, 0xFF), match_words(1, 0xFF), match_words(2, 0xFF)};
static_assert(sizeof(NON_PLAYER) >= 38, "the three words from byte 14 lie in the record");
constexpr bool masks_hold_match_bytes() {
  int held = 0;
  for (int w = 0; w < 3; ++w)
    for (int b = 0; b < 8; ++b)
      if ((MATCH_BYTE_MASKS[w] >> (8 * b) & 0xFF) != 0) {
        bool listed = false;
        for (const int k : MATCH_BYTES) listed = listed || k == 14 + 8 * w + b;
        if (!listed) return false;
        ++held;
      }
  return held == 9;
}
static_assert(masks_hold_match_bytes(), "the masks hold the nine compared bytes and no other");

// The chairman's nine compared ratings as the match's factors keep them apart.
[[gnu::always_inline]] inline
MATCH_KEY match_key(const NON_PLAYER* chairman) {
  MATCH_KEY key;
  const auto* from = reinterpret_cast<const char*>(chairman) + 14;
  for (int w = 0; w < 3; ++w) {
    std::memcpy(&key.words[w], from + 8 * w, sizeof key.words[w]);
    key.words[w] &= MATCH_BYTE_MASKS[w];
  }
  return key;
}

// The job's row of the table (one set of the match's divisors a row): 0 a manager's, 1 a coach's,
// 2 a scout's, 3 a physio's, 4 another's.
[[gnu::always_inline]] inline
int row_kind(int t) {
  if (manager_job(t)) return 0;
  if (t == JOB_COACH || t == JOB_PLAYER_COACH) return 1;
  if (t == JOB_SCOUT) return 2;
  return t == JOB_PHYSIO ? 3 : 4;
}

// The rows, worked out at compile time: a manager's three (by the club's reputation: the weight
// of byte 33), a coach's, a scout's, a physio's and another's.
constexpr JOB_ROW manager_row(double b33) {
  return {{100, 250, 100, 150, 150, 300, 300, 200, 150},
          {{17, 1 / 1200.0}, {16, 1 / 1200.0}, {23, 0.002}, {24, 0.002}, {25, 0.002}, {27, 0.002}, {33, b33}},
          7, 0.005, 0.005};
}
constexpr JOB_ROW JOB_ROWS[7] = {
    manager_row(0.002),
    manager_row(0.004),
    manager_row(0.008),
    {{150, 100, 100, 225, 150, 100, 100, 150, 250},
     {{17, 0.005}, {16, 0.005}, {23, 1 / 750.0}, {24, 1 / 750.0}, {25, 1 / 750.0}, {27, 1 / 1200.0}, {33, 0.004}},
     7, 0.02, 0.02},
    {{500, 500, 500, 500, 500, 500, 500, 500, 500}, {{23, 0.005}, {24, 0.005}}, 2, 0.002, 0.002},
    {{0}, {{30, 0.01}}, 1, 0.02, 0.02},
    {{150, 150, 100, 225, 150, 100, 100, 150, 250},
     {{17, 0.002}, {16, 0.002}, {23, 1 / 750.0}, {24, 1 / 750.0}, {25, 1 / 1500.0}, {27, 1 / 750.0}, {33, 0.002}},
     7, 0.005, 0.005}};

// The job's place in the rows.
constexpr int SCOUT_PLACE = 4, PHYSIO_PLACE = 5;
[[gnu::always_inline]] inline
int row_place(int t, int club_rep) {
  if (manager_job(t)) return club_rep < 5751 ? 0 : club_rep < 7251 ? 1 : 2;
  if (t == JOB_COACH || t == JOB_PLAYER_COACH) return 3;
  if (t == JOB_SCOUT) return SCOUT_PLACE;
  return t == JOB_PHYSIO ? PHYSIO_PLACE : 6;
}

// Every row's boosts read intrinsic attributes, so each boost's factor 1 + w * rating has one of
// twenty values: the rows' factors by rating (1-20; 0 unused), worked out when the program is built.
constexpr bool boosts_intrinsic() {
  for (const JOB_ROW& row : JOB_ROWS)
    for (int i = 0; i < row.boost_count; ++i)
      if (!intrinsic_byte(row.boosts[i].k)) return false;
  return true;
}
static_assert(boosts_intrinsic(), "every boost reads an intrinsic attribute");
struct BOOST_FACTORS {
  double by_rating[7][7][21];
};
constexpr BOOST_FACTORS make_boost_factors() {
  BOOST_FACTORS f{};
  for (int place = 0; place < 7; ++place)
    for (int i = 0; i < JOB_ROWS[place].boost_count; ++i)
      for (int a = 1; a <= 20; ++a) f.by_rating[place][i][a] = 1 + a * JOB_ROWS[place].boosts[i].w;
  return f;
}
constexpr BOOST_FACTORS BOOST_FACTOR_TABLE = make_boost_factors();


// The rows' boosts: the scout's row and the physio's boost their own bytes, every other row
// those of the first (a manager's), in the same order.
constexpr bool boosts_bytes_of(const JOB_ROW& row, const JOB_ROW& other) {
  if (row.boost_count != other.boost_count) return false;
  for (int i = 0; i < row.boost_count; ++i)
    if (row.boosts[i].k != other.boosts[i].k) return false;
  return true;
}
constexpr bool boosts_bytes_of_first(int place) {
  return place == SCOUT_PLACE || place == PHYSIO_PLACE || boosts_bytes_of(JOB_ROWS[place], JOB_ROWS[0]);
}
static_assert(boosts_bytes_of_first(1) && boosts_bytes_of_first(2) && boosts_bytes_of_first(3) &&
                  boosts_bytes_of_first(6),
              "every row but the scout's and the physio's boosts the first row's bytes");

// The personal weights' factors 1 + (v - 10) * w, by the row and the value (a byte, 0-255), worked
// out when the program is built: the same doubles as worked out on the spot. Every row weighs the
// four alike.
constexpr bool personal_weights_alike() {
  for (const JOB_ROW& row : JOB_ROWS)
    if (row.staff_weight != row.m) return false;
  return true;
}
static_assert(personal_weights_alike(), "a row weighs loyalty, determination, pressure and professionalism alike");
struct PERSONAL_FACTORS {
  double by_value[7][256];
};
constexpr PERSONAL_FACTORS make_personal_factors() {
  PERSONAL_FACTORS f{};
  for (int place = 0; place < 7; ++place)
    for (int v = 0; v < 256; ++v) f.by_value[place][v] = 1 + (v - 10) * JOB_ROWS[place].staff_weight;
  return f;
}
constexpr PERSONAL_FACTORS PERSONAL_FACTOR_TABLE = make_personal_factors();

// The most a row's boosts can multiply a score by: every boosted attribute is a 1-20 rating.
constexpr double most_boost(const JOB_ROW& row) {
  double f = 1;
  for (int i = 0; i < row.boost_count; ++i) f *= 1 + 20 * row.boosts[i].w;
  return f;
}
constexpr double MOST_BOOST[7] = {most_boost(JOB_ROWS[0]), most_boost(JOB_ROWS[1]), most_boost(JOB_ROWS[2]),
                                  most_boost(JOB_ROWS[3]), most_boost(JOB_ROWS[4]), most_boost(JOB_ROWS[5]),
                                  most_boost(JOB_ROWS[6])};

// e multiplied and truncated.
[[gnu::always_inline]] inline
void times(double& e, double f) { e = std::trunc(e * f); }

// The score multiplied by the factor of each of the row's boosted bytes in turn, truncated after
// each, from the factors by rating of a row that boosts the bytes of row PLACE (the bytes known
// when the program is built, the reads need no table of them).
template <int PLACE, size_t... I>
[[gnu::always_inline]] inline void boost(double& e, const NON_PLAYER* np, const double (&factors)[7][21],
                                         std::index_sequence<I...>) {
  (times(e, factors[I][intrinsic_attribute(np, JOB_ROWS[PLACE].boosts[I].k)]), ...);
}
template <int PLACE>
[[gnu::always_inline]] inline void boost(double& e, const NON_PLAYER* np, const double (&factors)[7][21]) {
  boost<PLACE>(e, np, factors, std::make_index_sequence<static_cast<size_t>(JOB_ROWS[PLACE].boost_count)>{});
}

// The manager job's weights by the person's present job and his age.
[[gnu::always_inline]] inline
bool manager_weights(double& e, const STAFF* p, const CLUB* c, int r, const STAFF* chairman) {
  const int cr = c->reputation;
  const bool at_c = p->club == c || p->national_side == c;
  switch (r) {
    case JOB_MANAGER: break;
    case JOB_ASSISTANT_MANAGER: case JOB_PLAYER_ASSISTANT_MANAGER:
      if (at_c) times(e, 0.75); else if (times(e, 0.6), cr > 5750) return false;
      break;
    case JOB_RESERVE_MANAGER: if (at_c) times(e, 0.5); else if (times(e, 0.3), cr >= 5251) return false; break;
    case JOB_COACH: if (at_c) times(e, 0.6); else if (times(e, 0.475), cr >= 5251) return false; break;
    case JOB_SCOUT: if (times(e, 0.2), cr >= 3251) return false; break;
    case JOB_PLAYER: if (at_c) times(e, 0.95); else if (times(e, 0.75), cr >= 5251) return false; break;
    case JOB_PLAYER_MANAGER: times(e, 0.95); break;
    case JOB_PLAYER_COACH: if (at_c) times(e, 0.6); else if (times(e, 0.4), cr > 5750) return false; break;
    case JOB_RETIRED: if (times(e, 0.75), !at_c && cr >= 5751) return false; break;
    default: if (times(e, 0.001), cr > 5750) return false; break;
  }
  const int a = p->age;
  const int world = p->non_player->world_reputation;
  if (a >= 60)
    times(e, club_is_national_side(c) && cr > 7000 ? 0.875 : cr < 7251 ? 0.95 : 0.9);
  else if (a <= 37 && world <= 4249)
    times(e, 0.05 * a - 0.95);
  if (a < 45 && cr < 7000) {
    const int gap = std::min(p->non_player->potential_ability - p->non_player->current_ability, 50);
    const int patience = chairman ? jobs::patience(c) : 10;
    e = std::trunc(e + 0.1 * gap * gap * patience);
  }
  return true;
}

[[gnu::always_inline]] inline
void attribute_weights(double& e, const STAFF* p, const STAFF* chairman, int t, int club_rep) {
  const int place = row_place(t, club_rep);
  const JOB_ROW& row = JOB_ROWS[place];
  const NON_PLAYER* np = p->non_player;
  if (chairman && row.d[0] > 0) {
    const NON_PLAYER* cn = chairman->non_player;
    const double v = manager_job(t) ? 1.25 - 0.025 * cn->interference : 1.0;
    const auto* chairman_bytes = reinterpret_cast<const uint8_t*>(cn);
    const auto* bytes = reinterpret_cast<const uint8_t*>(np);
    MATCH_FACTORS& factors = match_factors();
    const int kind = row_kind(t);
    double u = std::trunc(1.5 * e);
    const double* by_rating = factors.by_rating(kind, v, row.d, match_key(cn), chairman_bytes, MATCH_BYTES);
#pragma GCC unroll 9
    for (int i = 0; i < 9; ++i) {
      const int b = bytes[MATCH_BYTES[i]];
      times(u, b < MATCH_FACTORS::KEPT ? by_rating[i * MATCH_FACTORS::KEPT + b]
                                       : factors.factor(kind, v, row.d, i, std::abs(chairman_bytes[MATCH_BYTES[i]] - b)));
    }
    e = u;
  }
  const auto& boost_factors = BOOST_FACTOR_TABLE.by_rating[place];
  if (place == SCOUT_PLACE) boost<SCOUT_PLACE>(e, np, boost_factors);
  else if (place == PHYSIO_PLACE) boost<PHYSIO_PLACE>(e, np, boost_factors);
  else boost<0>(e, np, boost_factors);
  const double* personal = PERSONAL_FACTOR_TABLE.by_value[place];
  times(e, personal[p->loyalty]);
  times(e, personal[p->determination]);
  times(e, personal[p->pressure]);
  times(e, personal[p->professionalism]);
}

bool foreign_to(const STAFF* p, const NATION* nation) { return nation && staff_is_foreign(p, nation, true); }

// Step 8 for a national side (`foreign`: the person is foreign to its nation).
[[gnu::always_inline]] inline
void national_side_weights(double& e, const STAFF* p, const CLUB* c, int r, const STAFF_VIEWER& chairman, bool foreign) {
  const double W = p->non_player->world_reputation;
  if (p->nation == c->nation)
    e = std::trunc(std::max(1.2 * e, e + 2000));
  else if (foreign)
    times(e, 0.35);
  else
    times(e, 0.75 - 0.000025 * c->reputation);
  if (c->reputation > 6250) {
    if (manager_job(r))
      times(e, foreign ? 0.00005 * W + 0.5 : 0.000025 * W + 0.75);
    else
      times(e, 0.000025 * W + 0.5);
  }
  if (jobs::is_human(p)) {
    const int seen = staff_reputation_seen_by(p, chairman, true);
    if (seen < 4250) e = 0;
    else if (seen < 6750) times(e, 0.75);
    if (seen <= 7249 && current_date < DATE::from_day_month_year(23, 6, 2003)) times(e, 0.75);
  }
}

// Whether the club is a big one: one whose pull weighs in a candidate's score.
[[gnu::always_inline]] inline
bool big_club(const CLUB* c) { return c->reputation > 7250 && c->division && c->nation && c->nation->standing > 10; }

// Step 8 for a club (`foreign`: the person is foreign to its nation), for a person the big club's
// rule (big_club_asks) has not answered unsuitable.
[[gnu::always_inline]] inline
void club_weights(double& e, const STAFF* p, const CLUB* c, int r, int t, bool foreign) {
  const double W = p->non_player->world_reputation;
  if (big_club(c)) {
    e = std::trunc(e + 0.15 * ((p->club ? p->club->reputation : W) - c->reputation));
    if (t != JOB_SCOUT) {
      if (manager_job(r) && !foreign) times(e, 0.000025 * W + 0.75);
      else if (foreign) times(e, 0.00005 * W + 0.5);
      else times(e, 0.000025 * W + 0.5);
    }
  } else if (foreign && t != JOB_SCOUT) {
    times(e, 0.00005 * W + 0.5);
  }
}

constexpr double NONE = std::numeric_limits<double>::infinity();

// The most a big club's pull adds to a score in club_weights (0 for any other club).
[[gnu::always_inline]] inline
double most_pull(const STAFF* p, const CLUB* c) {
  if (!big_club(c)) return 0;
  const int W = p->non_player->world_reputation;
  return std::max(0.0, 0.15 * ((p->club ? p->club->reputation : W) - c->reputation));
}

// The most the same score can come to from the score `e` (0 or more) after the attribute weights:
// the nation's standing answers such a candidate unsuitable or leaves the score as it is, a big
// club's pull adds to it and every later step multiplies by a factor of 0 to 1 or truncates. None
// (infinity) where those steps could raise it more than this counts.
[[gnu::always_inline]] inline
double most_after_attributes(double e, const STAFF* p, const CLUB* c, int t, bool national) {
  const int W = p->non_player->world_reputation;
  if (e < 0 || manager_job(t) || W < 0 || W > 10000 || national) return NONE;
  return e + most_pull(p, c);
}

// The most a club's score of a candidate for a job other than a manager's can come to at the step
// where a beaten score is answered early, from the score `e` (0 or more) before the attribute
// weights; none (infinity) for a national side or where a weight could raise it more than this
// counts. Each later step multiplies by a factor of 0 to 1 or truncates, but for the chairman's
// match (1.5 and nine factors each at most 1 in size), the boosts (at most MOST_BOOST), the four
// personal weights (counted as they are) and a big club's pull (added).
[[gnu::always_inline]] inline
double most_after_weights(double e, const STAFF* p, const CLUB* c, const STAFF* chairman, int t, bool national) {
  const NON_PLAYER* np = p->non_player;
  const int W = np->world_reputation;
  if (e < 0 || manager_job(t) || W < 0 || W > 10000 || national) return NONE;
  const int place = row_place(t, c->reputation);
  const JOB_ROW& row = JOB_ROWS[place];
  const bool match = chairman && row.d[0] > 0;
  double most = (match ? 1.5 : 1.0) * e * MOST_BOOST[place];
  const double* personal = PERSONAL_FACTOR_TABLE.by_value[place];
  most *= personal[p->loyalty] * personal[p->determination];
  most *= personal[p->pressure] * personal[p->professionalism];
  most += most_pull(p, c);
  return most * (1 + 1e-9) + 1;
}

// Whether every factor of the chairman's match is at most 1 in size: so when no compared rating of
// either man is 128 or more (a difference of at most 127, below twice the least divisor, 100, of a
// job's row, with the weight v 1 for every job but a manager's). Read a word at a time; in
// little-endian order, the first byte of a word is its lowest.
bool match_factors_within_one(const STAFF* p, const STAFF* chairman) {
  if (!chairman) return true;
  const auto* a = reinterpret_cast<const char*>(chairman->non_player) + 14;
  const auto* b = reinterpret_cast<const char*>(p->non_player) + 14;
  uint64_t high = 0;
  for (int w = 0; w < 3; ++w) {
    uint64_t x, y;
    std::memcpy(&x, a + 8 * w, sizeof x);
    std::memcpy(&y, b + 8 * w, sizeof y);
    high |= (x | y) & MATCH_TOP_BITS[w];
  }
  return high == 0;
}

// The nation's standing rule: at a club of more than 4,750, a person foreign to the club's nation,
// from a nation of a lower standing than the club's (his club's nation's, if higher, counting) and
// not at a club of its nation nor at one of more than 6,749, is unsuitable unless he is a manager
// now, whose score it scales down.
struct STANDING {
  bool below = false;
  int gap = 0;  // his standing less the club nation's
};

[[gnu::always_inline]] inline
STANDING standing_of(const STAFF* p, const CLUB* c) {
  if (!(c->reputation > 4750 && c->nation && p->nation) ||
      (p->club && (p->club->nation == c->nation || p->club->reputation > 6749)))
    return {};
  const int s = std::max<int>(p->nation->standing, p->club && p->club->nation ? p->club->nation->standing : -128);
  return {s < c->nation->standing, s - c->nation->standing};
}

// A big club of more than 8,250 (not a national side) takes on nobody of a world reputation below
// 4,250 who is foreign to its nation, has no club or comes from a club of a lesser division: whether
// the club and his reputation put the question.
[[gnu::always_inline]] inline
bool big_club_asks(const STAFF* p, const CLUB* c, bool national) {
  return !national && c->reputation > 8250 && big_club(c) && p->non_player->world_reputation < 4250;
}

// Built for processors that truncate in one instruction as well: a rating is some thirty
// multiplications in a row, each truncated before the next. The builds are local to this file: the
// class declares a plain member, which asks this.
KZ_TRUNCATION_CLONES
int rate_for_job(const STAFF* p, const CLUB* c, const STAFF* ch, int t, int beaten, const STAFF_VIEWER* seen) {
  if (!p || !c || !p->non_player || t < JOB_MANAGER || t > 15 || t == JOB_PLAYER) return UNSUITABLE;
  const STAFF* chairman = ch && ch->non_player ? ch : jobs::chairman(c);
  const int r = p->club_job ? int{p->club_job} : p->national_job ? int{p->national_job} : int{JOB_PLAYER};
  // The foreign test, the dearest of the records' tests, asked once and only where needed.
  int foreign_asked = -1;
  const auto foreign_to_club = [&] {
    if (foreign_asked < 0) foreign_asked = foreign_to(p, c->nation) ? 1 : 0;
    return foreign_asked == 1;
  };
  // The rules that answer a person unsuitable whatever his score are asked first: nothing before
  // them in the score answers otherwise but an early answer, which stands for a score they would
  // have answered unsuitable as well.
  const bool national = club_is_national_side(c);
  const STANDING standing = standing_of(p, c);
  if (standing.below && !manager_job(r) && foreign_to_club()) return UNSUITABLE;
  if (big_club_asks(p, c, national) &&
      (!p->club || jobs::division_reputation(p->club) < jobs::division_reputation(c) || foreign_to_club()))
    return UNSUITABLE;
  // The judge's side of how he sees the person, kept by the caller when it is his (else read now).
  std::optional<STAFF_VIEWER> own;
  const STAFF_VIEWER& judge = seen && seen->person() == chairman ? *seen : own.emplace(chairman);
  double e = staff_reputation_seen_by(p, judge, true);
  const NON_PLAYER* np = p->non_player;
  if (manager_job(r) && c->reputation > 4250) {
    e += 25.0 * np->current_ability;
    if (np->world_reputation > 3250) e += 5.0 * np->potential_ability;
  }
  if (p->club == c) e += jobs::is_human(p) ? 100 : p->loyalty * p->loyalty;
  if (set_holds(c->favoured_staff, p)) e = std::trunc(std::max(1.1 * e, e + 2000));
  else if (set_holds(c->disliked_staff, p)) times(e, 0.25);
  const STAFF_PREFERENCES* likes = chairman ? chairman->preferences : nullptr;
  if (likes && set_holds(likes->favoured_staff, p)) e = std::trunc(std::max(1.1 * e, e + 2000));
  else if (likes && set_holds(likes->disliked_staff, p)) times(e, 0.25);
  // A score that cannot rise above a beaten one is answered with the most it could come to.
  if (e >= 0 && beaten >= 0) {
    if (const double most = most_after_weights(e, p, c, chairman, t, national);
        most <= beaten && match_factors_within_one(p, chairman))
      return static_cast<int>(most);
  }
  if (!(manager_job(t) && jobs::is_human(p))) {
    if (manager_job(t) && !manager_weights(e, p, c, r, chairman)) return UNSUITABLE;
    attribute_weights(e, p, chairman, t, c->reputation);
  }
  if (e >= 0 && beaten >= 0) {
    if (const double most = most_after_attributes(e, p, c, t, national); most <= beaten) return static_cast<int>(most);
  }
  const bool in_c_nation = (p->club && p->club->nation == c->nation) || (p->national_side && p->national_side->nation == c->nation);
  const NATION* n = in_c_nation ? c->nation : p->nation;
  const bool foreign = foreign_to_club();
  // (A person the standing rule holds back here is a manager: any other was answered unsuitable.)
  if (standing.below && foreign) times(e, std::max(0.75, 1 + 0.025 * standing.gap));
  if (national) national_side_weights(e, p, c, r, judge, foreign);
  else club_weights(e, p, c, r, t, foreign);
  // The language and the class only scale a score down: one already beaten stays beaten.
  if (e >= 0 && e <= beaten) return static_cast<int>(e);
  if (c->nation) {
    const int language = game_services.language_skill ? game_services.language_skill(p, c, c->nation->main_language) : 10;
    times(e, 0.05 * language + 0.5);
  }
  const int kc = c->nation ? c->nation->field_126 : 0;
  if (!n) times(e, 0.25);
  else if (n->field_126 == 2 && kc == 1) times(e, 0.75);
  else if (n->field_126 == 3 && (kc == 1 || kc == 2)) times(e, 0.25);
  else if (n->field_126 != 1 && n->field_126 != 2 && n->field_126 != 3) times(e, 0.05);
  return static_cast<int>(std::clamp(e, -2.0e9, 2.0e9));
}

}  // namespace

int MANAGER_MANAGER::rate_candidate(const STAFF* p, const CLUB* c, const STAFF* ch, int t, int beaten,
                                    const STAFF_VIEWER* seen) {
  return rate_for_job(p, c, ch, t, beaten, seen);
}

namespace {

// Rule 4: a well-known player at a smaller club stays where he is playing.
bool player_stays(const STAFF* p, const CLUB* c) {
  STAFF_CONTRACT* k = current_contract_manager ? current_contract_manager->get_contract(p) : nullptr;
  if (!k) return false;
  if (k->language_status >= 16 && k->language_status <= 63) return true;
  return current_date.days_since(k->start_date) < 180 || k->run_in_team > 1 || k->run_out_of_team == 0 ||
         (p->age < 35 && k->playing_time > 0) || (p->nation != c->nation && c->reputation < 7250 && p->club != c);
}

// Rule 10: the pull of a big club against his own.
double club_pull(const CLUB* club) {
  if (!club) return 0;
  const double r = club->reputation;
  double f = club->nation ? 0.05 * club->nation->standing * r : 0.65 * r;
  if (f > 8250) f = 8250 + 1.1 * (f - 8250);
  return f;
}

}  // namespace

bool MANAGER_MANAGER::would_take_job(const STAFF* p, const CLUB* c, double /*threshold*/) {
  if (!p || !c || !p->non_player) return false;
  const NON_PLAYER* np = p->non_player;
  const bool same_nation = p->nation == c->nation;
  const bool national = club_is_national_side(c);
  if (np->world_reputation > 4250 && !same_nation && c->nation && c->nation->standing < 10) return false;
  if (np->home_reputation >= 6251 && !same_nation && p->club_job == JOB_MANAGER && c->reputation <= 5749) return false;
  if (national && staff_dislikes_club(p, c)) return false;
  if (p->club_job == JOB_PLAYER && p->player && p->player->current_reputation > 4750 && c->reputation < 6750 &&
      player_stays(p, c))
    return false;
  const CLUB* own = p->club;
  if (p->club_job == JOB_MANAGER && own && own->division && c->division) {
    const int cd = jobs::division_reputation(c), od = jobs::division_reputation(own);
    if (cd < od || (c->division == own->division && c->reputation - 1250 < own->reputation) ||
        c->reputation < own->reputation)
      return false;
    if (own->reputation > 5250 && !jobs::in_post_at_least(p, own, 10 * p->loyalty + 210)) return false;
  }
  if (p->national_side && p->national_job == JOB_MANAGER) return false;
  if (np->current_reputation >= 4751 && c->reputation <= 2249) return false;
  if (p->caps >= 76 && c->reputation <= 3249) return false;
  if (!p->player && jobs::retiring(p)) return false;
  if (c->reputation <= 2499 && same_nation && np->home_reputation <= 1499 && !own && !p->national_side) return true;
  if (national && same_nation) {
    if (np->current_reputation < 6750 || !own) return true;
    if (own->reputation < 7750 && own->reputation + 750 < c->reputation &&
        jobs::in_post_at_least(p, own, 10 * p->loyalty + 211))
      return true;
  }
  if (c->reputation > 7750) return 25.0 * p->loyalty + club_pull(own) + 250 < club_pull(c);
  // The shortlists' valuation of him as the club's manager decides the rest; until the
  // shortlists value anyone, nobody else would take the job (job_open_to_anyone relies on it).
  return false;
}

bool MANAGER_MANAGER::job_open_to_anyone(const CLUB* c) {
  return c && (club_is_national_side(c) || c->reputation <= 2499 || c->reputation > 7750);
}

bool MANAGER_MANAGER::is_candidate(const STAFF* p, const CLUB* c, const STAFF* excluded, bool for_vacancy) {
  if (!p->non_player || p == excluded) return false;
  const bool human = jobs::is_human(p);
  if (human && !jobs::available_human(p)) return false;
  const bool national = club_is_national_side(c);
  if (for_vacancy) {
    if (national && p->club_job != JOB_MANAGER) return false;
    if (human && national && p->nation != c->nation && p->non_player->world_reputation < 4000) return false;
    if (human && !club_is_active(c)) return false;
  }
  if (!c->nation || !p->nation) return false;
  if (p->nation != c->nation && p->non_player->current_reputation < 3750) return false;
  if (p->nation->field_117 != c->nation->field_117 &&
      (p->non_player->world_reputation < 4250 || c->reputation < 4750))
    return false;
  if (!would_take_job(p, c, 3.5) || pending(p) || jobs::retiring(p) || jobs::on_loan(p)) return false;
  if (p->player && p->club && playing_job(p->club_job) && current_contract_manager) {
    const STAFF_CONTRACT* k = for_vacancy ? current_contract_manager->get_contract(p)
                                          : current_contract_manager->get_club_contract(p, c);
    if (k && (k->leaving || (for_vacancy && k->release_clause[4] == 0))) return false;
  }
  return true;
}

int MANAGER_MANAGER::best_alternative_score(const CLUB* c, const STAFF* manager) {
  int best = UNSUITABLE;
  if (!job_open_to_anyone(c)) return best;
  mark_pending();
  for (const int32_t i : non_player_ids_) {
    const STAFF* p = &db_staff[i];
    if (is_candidate(p, c, manager, false)) best = std::max(best, rate_for_job(p, c, nullptr, JOB_MANAGER, best, nullptr));
  }
  return best;
}
