// A player's value as a club sees him: a base by his best position, an age curve, a few
// attributes, his standing as the club's manager sees it, the club's and league's strength and, in
// the market mode, the time left on his contract. A non-player is worth the compensation his club
// would ask.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/contracts/manager.h"
#include "code/contracts/time_left_divisor.h"
#include "code/database/attributes.h"
#include "code/database/club_questions.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/screens/setup/start_menu.h"
#include "code/selection/team_selection.h"
#include "code/transfers/market_services.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

namespace {

constexpr int AGE_TABLE[20] = {10, 15, 20, 35, 50, 70, 80, 90, 95, 100, 100, 98, 96, 92, 88, 84, 79, 75, 70, 65};

struct BASE {
  double amount;
  int peak;
};

BASE base_of(const PLAYER& p) {
  if (p.attacker >= 15) return {13000000.0, 28};
  if (p.attacking_midfielder >= 15) return {11000000.0, 29};
  if (p.midfielder >= 15) return {10000000.0, 29};
  if (p.defensive_midfielder >= 15) return {9000000.0, 29};
  if (p.goalkeeper == 20) return {6000000.0, 33};
  return {8000000.0, 29};
}

bool is_nation(const NATION* nation, int32_t index) { return nation && index >= 0 && nation == &db_nations[index]; }

// The quality factor from the age factor and a few attributes, held at the home-reputation cap.
double quality_factor(const PLAYER& p, double m) {
  const auto a = [&p](int offset) { return static_cast<int>(reinterpret_cast<const int8_t*>(&p)[offset]); };
  const double age_factor = 1.0 + m * std::abs(std::trunc(m)) * 0.33333334 * 0.083333333;
  double q = age_factor;
  if (p.goalkeeper < 15) {
    q = age_factor * (1 + (a(40) - 15) * 0.013333333) * (1 + a(39) * 0.005) * (1 + a(67) * 0.0033333333) *
        (1 + (a(54) - 15) * 0.013333333) * (1 + (a(47) - 15) * 0.013333333);
  }
  const auto quality = static_cast<float>(q * (1.33 - a(45) * a(45) * 0.05 * 0.034));
  const double h = std::max(p.home_reputation * 0.00033333333 + 0.17, 1.1);
  return quality < 0.01f ? 0.01 : std::min(static_cast<double>(quality), h);
}

// The standing as the judging club's manager sees him (`w` his reputation to the manager, `judged`
// the manager's view of his potential); without a club his current reputation.
double standing_score(const PLAYER& p, const CLUB* club, int w, int judged, double r, int age, int peak) {
  double e;
  if (club) {
    const int a = std::max(0, 50 * static_cast<int16_t>(judged));
    e = std::trunc((w + a + std::min(w, 5000) * r) * 0.33333334);
    e = std::clamp(e, 1.0, 12000.0);
  } else {
    e = p.current_reputation;
  }
  const int world = p.world_reputation;
  if (world > 5000 && age < peak + 4) e = std::max(e, std::floor(e / 2) + world - 2500);
  if (world > 8000 && age <= peak) e = std::trunc(std::max(e, std::floor(e / 2) + 2.25 * world - 12500));
  return e;
}

// The club and league strength; without a club a draw of 1-3 (see the caller).
double club_strength(const CLUB* club, int no_club_h) {
  if (!club) return no_club_h;
  const NATION* nation = club->nation;
  if (!nation) return 1;
  int d = nation->field_126;
  if (d < 1 || d > 3) d = 3;
  const double level = club->professional_status == 2 ? 2.0 : club->professional_status == 3 ? 7.5 : 1.0;
  if (club->division) {
    const double f = (d + 1) * 0.5 * level;
    const double rep = club->division->reputation;
    return (rep * rep * 25 + club->reputation) / (f * 1000);
  }
  const double standing = nation->standing;
  return (standing * standing * 25 + club->reputation) / (d * level * 1000);
}

// The judging club's share of a value: its strength h and the factor g it gives, and its nation's
// rules.
CLUB_VALUE_TERMS terms_of(const CLUB* club) {
  CLUB_VALUE_TERMS t;
  t.strength = club_strength(club, 2);
  t.factor = std::clamp(1 - (20 - t.strength) * (20 - t.strength) * 0.2 * 0.02, 0.1, 1.1);
  t.soft_from = 65000 * t.strength * t.strength;
  t.soft_base = 32500 * t.strength * t.strength;
  t.floor = 5000 * t.strength;
  const NATION* nation = club ? club->nation : nullptr;
  t.portugal = is_nation(nation, named_index::PORTUGAL);
  t.france = is_nation(nation, named_index::FRANCE);
  t.permit_free = club && nation_work_permit_free(nation);
  t.known = true;
  return t;
}

// What the value before his contract counts is worked out from, beside his playing record.
struct JUDGED {
  const CLUB* club;
  int w;
  int judged;
  int age;
  int effective_age;
};

// The value the judging club sees before his contract and its strength count: a base by his best
// position, the age curve (his caps counting as experience), a few attributes and his standing with
// the club's manager.
double unweighted_value(const PLAYER& p, const BASE& base, const JUDGED& j) {
  double m = base.peak - j.age;
  if (m > 5) m = 8 - 0.5 * m;
  const double r = quality_factor(p, m);
  const double e = standing_score(p, j.club, j.w, j.judged, r, j.age, base.peak);
  const double v = e * e * base.amount * 1e-8;
  return v * AGE_TABLE[std::clamp(base.peak - j.effective_age + 10, 0, 19)] * 0.01;
}

// The judging club's strength brought to that value: its factor, a softer rise above a bound and a
// floor, both by its strength.
double weighted_value(double v, const CLUB_VALUE_TERMS& terms) {
  v *= terms.factor;
  if (v > terms.soft_from) v = 0.25 * v + terms.soft_base;
  return std::max(v, terms.floor);
}

// The value before his contract and the judging club's strength count, his age counted up by his
// caps (as experience, up to his peak), `judged` the manager's view of his potential.
double value_before_strength(const STAFF& person, const CLUB* club, int w, int judged) {
  const PLAYER& p = *person.player;
  const BASE base = base_of(p);
  const int age = person.age;
  int effective_age = age;
  if (person.caps && person.nation) {
    const auto c = static_cast<int16_t>(person.caps * person.nation->reputation_level / 18);
    const int room = base.peak - age;
    effective_age += room < 0 ? 0 : std::clamp<int>(c, 0, room);
  }
  return unweighted_value(p, base, JUDGED{club, w, judged, age, effective_age});
}

// A mask of the bytes at these places of a word of eight (a byte's place as memcpy lays it).
constexpr uint64_t bytes_mask(std::initializer_list<int> places) {
  std::array<uint8_t, 8> bytes{};
  for (const int at : places) bytes[static_cast<size_t>(at)] = 0xff;
  return std::bit_cast<uint64_t>(bytes);
}

// The words of the playing record the value reads, and of each the bytes it reads: potential, home
// reputation and world reputation (bytes 7-10 and 13-14; his current reputation comes as his
// reputation to the manager); the goalkeeper, defensive midfielder, midfielder, attacking
// midfielder and attacker ratings (15 and 18-21); attributes 39, 40 and 45; and 47 and 54.
constexpr int RECORD_WORD_AT[4] = {7, 15, 39, 47};
constexpr uint64_t RECORD_WORD_MASK[4] = {bytes_mask({0, 1, 2, 3, 6, 7}), bytes_mask({0, 3, 4, 5, 6}),
                                          bytes_mask({0, 1, 6}), bytes_mask({0, 7})};

// The i-th word of the playing record the value reads, only its read bytes kept.
[[gnu::always_inline]] inline uint64_t record_word(const uint8_t* bytes, size_t i) {
  uint64_t word;
  std::memcpy(&word, bytes + RECORD_WORD_AT[i], sizeof word);
  return word & RECORD_WORD_MASK[i];
}

// His nation's reputation level as the figures hold it (when he has caps and a nation, else 0),
// and the figures' mark of what they were taken with.
struct FIGURE_MARKS {
  int16_t level;
  uint8_t known;
};
[[gnu::always_inline]] inline FIGURE_MARKS marks_of(const STAFF& person, const CLUB_JUDGE& judge) {
  const bool levelled = person.caps && person.nation;
  return {levelled ? person.nation->reputation_level : int16_t{0},
          static_cast<uint8_t>((judge.has_eye ? 1 : 2) | (levelled ? 4 : 0))};
}

// Every figure value_before_strength and the manager's view read with a judging club, as the
// records hold them (`w` his reputation to the manager).
VALUE_FIGURES figures_of(const STAFF& person, const CLUB_JUDGE& judge, int w) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(person.player);
  VALUE_FIGURES f{};
  for (size_t i = 0; i < std::size(f.record); ++i) f.record[i] = record_word(bytes, i);
  const FIGURE_MARKS marks = marks_of(person, judge);
  f.judge = judge.judge_id;
  f.seed = game_seed_value;
  f.w = static_cast<int16_t>(w);
  f.age = person.age;
  f.caps = person.caps;
  f.level = marks.level;
  f.eye = judge.eye;
  f.byte_67 = static_cast<int8_t>(bytes[67]);
  f.known = marks.known;
  return f;
}

// Whether the figures figures_of would take now differ from the kept ones: each read from the
// records and compared with its kept field at that field's width, without building the figures
// first (most of the time they hold, and are then never needed).
[[gnu::always_inline]] inline bool figures_differ(const STAFF& person, const CLUB_JUDGE& judge, int w,
                                                  const VALUE_FIGURES& kept) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(person.player);
  uint64_t differ = 0;
  for (size_t i = 0; i < std::size(kept.record); ++i) differ |= record_word(bytes, i) ^ kept.record[i];
  const FIGURE_MARKS marks = marks_of(person, judge);
  differ |= static_cast<uint32_t>(judge.judge_id ^ kept.judge) | static_cast<uint32_t>(game_seed_value ^ kept.seed);
  differ |= static_cast<uint16_t>(static_cast<int16_t>(w) ^ kept.w) | static_cast<uint16_t>(person.age ^ kept.age) |
            static_cast<uint16_t>(marks.level ^ kept.level);
  differ |= static_cast<uint8_t>(person.caps ^ kept.caps) | static_cast<uint8_t>(judge.eye ^ kept.eye) |
            static_cast<uint8_t>(static_cast<int8_t>(bytes[67]) ^ kept.byte_67) | static_cast<uint8_t>(marks.known ^ kept.known);
  return differ != 0;
}

// Whether the kept figures still hold. The manager's check mode works the value out the plain way
// (the manager's view asked afresh) for figures that hold, against the kept one; a difference is
// reported and the value worked out again.
bool figures_hold(CONTRACT_MANAGER& m, const VALUE_FIGURES& kept, double kept_value, const STAFF& person,
                  const CLUB_JUDGE& judge, const CLUB* club, int w) {
  if (figures_differ(person, judge, w, kept)) return false;
  if (!m.check_index) return true;
  const int view = team_selection_perceived_ability(judge.judge, &person, club, 1, w);
  if (std::bit_cast<uint64_t>(value_before_strength(person, club, w, view)) == std::bit_cast<uint64_t>(kept_value))
    return true;
  ++m.index_mismatches;
  error_report_detail(__FILE__, __LINE__, "contract pass: a kept value differs from the value worked out afresh");
  return false;
}

// A value kept at the minimum release fee while a release clause is in force.
int32_t capped_value(int32_t value, const STAFF_CONTRACT& c) {
  return c.release_fee_applies() && value > c.release_fee ? c.release_fee : value;
}

// His reputation as the judging club's manager sees it: a manager sees his own club's players'
// current reputation (the first rule of staff_reputation_seen_by, asked here without the call).
int reputation_to(const STAFF* person, const CLUB_JUDGE& judge) {
  if (judge.judge && person->club && judge.judge_club == person->club) return person->player->current_reputation;
  return staff_reputation_seen_by(person, judge.judge, false);
}

// The judging club's manager as the records hold him now.
CLUB_JUDGE judge_of(const CLUB* club) {
  CLUB_JUDGE j;
  j.known = true;
  j.club_id = club ? club->id : -1;
  j.judge = club ? club->manager : nullptr;
  if (!j.judge) return j;
  j.judge_club = j.judge->club;
  j.judge_id = j.judge->id;
  // The view of a player's potential reads the manager's record only for this rating.
  if (const NON_PLAYER* eye = j.judge->non_player) {
    j.has_eye = true;
    j.eye = intrinsic_to_rating(eye->current_ability, eye->judging_potential);
  }
  return j;
}

double portugal_rule(double v) { return v < 6000000 ? std::max(v * (v * 1.6666667e-7 * 0.6 + 0.3), 5000.0) : v * 0.9; }

// An amount held in the int32 range, truncated toward zero. Inside the range the conversion
// truncates as std::trunc does, so the clamp is only asked outside it (and for a NaN).
[[gnu::always_inline]] inline int32_t to_amount(double v) {
  if (v > -2147483649.0 && v < 2147483648.0) return static_cast<int32_t>(v);
  return static_cast<int32_t>(std::clamp(std::trunc(v), double{INT32_MIN}, double{INT32_MAX}));
}

// The value (the judging club's strength brought to it) through the contract `k` of his current
// club: where players move freely there, by the days left on it (and, judged by his own club, his
// satisfaction), then the judging club's nation's rules and a release fee in force.
[[gnu::always_inline]] inline int32_t through_contract(double v, const CLUB_VALUE_TERMS& terms, bool moves_freely,
                                                      bool own_club, const STAFF_CONTRACT& k) {
  if (moves_freely) {
    const DATE end = k.end_date;
    int days = (end.year - current_date.year) * 365 + end.day - current_date.day;
    if (days < 1) return 0;
    if (own_club && k.satisfaction > 0) {
      if (k.contract_type() == CONTRACT_FIXED) days += 7 * k.satisfaction + 200;
      else v /= 2;
    }
    if (days < contract_time_left::FIRST_DAY) v = v * days * 0.0014285714;
    else if (days < contract_time_left::ONE_FROM) v /= contract_time_left::divisor(days);
  }
  if (v != 0 && terms.portugal) v = portugal_rule(v);
  else if (terms.france) v *= 0.8;
  if (k.release_fee_applies()) v = std::min<double>(v, k.release_fee);
  return to_amount(v);
}

// A club's place in the club table, by which the pass keeps its answers: found from the pointer,
// without reading the club's record. Outside the table: past every kept answer.
inline size_t club_place(const CLUB* club) {
  if (!club || !db_clubs || club < db_clubs || club >= db_clubs + db_club_count) return SIZE_MAX;
  return static_cast<size_t>(club - db_clubs);
}

// Whether a player of `club` may be valued from his kept value before his contract and the club's
// strength count, and his contract `c`, alone: he plays for that club, the pass has taken its
// manager (`judge`, none for a club without one) and terms, and his reputation to the manager
// (into `w`) is not negative (a negative one is never kept).
bool valued_from_kept(const STAFF& person, const STAFF_CONTRACT& c, const CLUB* club, const CLUB_JUDGE& judge,
                      const CLUB_VALUE_TERMS& terms, int& w) {
  if (!judge.known || !terms.known || !person.player || person.club != club || c.club_id != judge.club_id) return false;
  w = reputation_to(&person, judge);
  return w >= 0;
}

}  // namespace

// The value before his contract counts as last worked out in a pass, with its figures; null
// outside the pass or for a person beyond the kept ones.
inline CONTRACT_MANAGER::KEPT_VALUE* CONTRACT_MANAGER::kept_value_of(const STAFF* person) {
  const size_t at = static_cast<size_t>(person->id);
  return !club_terms_.empty() && person->id >= 0 && at < kept_values_.size() ? &kept_values_[at] : nullptr;
}

// Inside an Evening pass each club's manager is read once (until a change of clubs during it has
// the pass forget him; the check mode compares him with the records at every use); elsewhere
// every time. The kept one is given here, the rest out of line (only this file asks).
inline const CLUB_JUDGE& CONTRACT_MANAGER::club_judge(const CLUB* club) {
  if (const size_t at = club_place(club); at < club_judges_.size() && club_judges_[at].known && !check_index)
    return club_judges_[at];
  return take_club_judge(club);
}

// Inside an Evening pass each club's terms are worked out once (nothing the pass does changes a
// club's strength or nation); elsewhere every time. The kept terms are given here.
inline const CLUB_VALUE_TERMS& CONTRACT_MANAGER::value_terms(const CLUB* club) {
  if (const size_t at = club_place(club); at < club_terms_.size() && club_terms_[at].known) return club_terms_[at];
  return take_value_terms(club);
}

int32_t CONTRACT_MANAGER::get_player_value(const STAFF* person, const CLUB* club, int asking_mode, int judged, int) {
  return player_value(person, club, asking_mode, judged, nullptr);
}

// `own`, when given, is the person's contract with his current club, already looked up.
int32_t CONTRACT_MANAGER::player_value(const STAFF* person, const CLUB* club, int asking_mode, int judged,
                                       const STAFF_CONTRACT* own) {
  // The compensation a club asks for its staff comes with the staff valuations.
  if (!person || !person->player) return 0;
  return value_judged_by(person, club, club_judge(club), asking_mode, judged, own);
}

// The market value the pass stores, judged by the club of the main contract `c`: while he plays
// for that club, `c` is his contract with his current club, no need to look it up again.
int32_t CONTRACT_MANAGER::pass_player_value(const STAFF* person, const CLUB* club, const STAFF_CONTRACT& c) {
  if (!person->player) return 0;
  const CLUB_JUDGE& judge = club_judge(club);
  const CLUB* his = person->club;
  const bool at_his_club = his && c.club_id == (his == club ? judge.club_id : his->id);
  return value_judged_by(person, club, judge, 0, -1, at_his_club ? &c : nullptr);
}

int32_t CONTRACT_MANAGER::capped_pass_value(const STAFF* person, const CLUB* club, const STAFF_CONTRACT& c) {
  return capped_value(pass_player_value(person, club, c), c);
}

// An odd day's value of a computer club's player (`club` his contract's club, in the club table or
// null). Stored only when they change: most Evenings they do not, and the records stay clean. Where
// valued_from_kept allows, from the kept value (worked out again first when its figures have
// changed, as the full way does) and his contract, without the full way's lookups and calls; the
// check mode works each of those out in full as well.
void CONTRACT_MANAGER::refresh_computer_club_value(STAFF* person, STAFF_CONTRACT& c, const CLUB* club) {
  refresh_computer_club_value_at(person, c, club, club_place(club));
}

// The same with `at` the club's place in the club table (SIZE_MAX outside it), as the walk has it.
void CONTRACT_MANAGER::refresh_computer_club_value_at(STAFF* person, STAFF_CONTRACT& c, const CLUB* club, size_t at) {
  refresh_value_with(person, c, club, at,
                     at < club_judges_.size() && at < club_terms_.size() ? kept_value_of(person) : nullptr);
}

void CONTRACT_MANAGER::refresh_value_with(STAFF* person, STAFF_CONTRACT& c, const CLUB* club, size_t at,
                                          KEPT_VALUE* kept) {
  if (!(c.listing & LISTING_VALUE_REVIEW)) c.listing = static_cast<uint8_t>(c.listing | LISTING_VALUE_REVIEW);
  int w = 0;
  if (!kept || !valued_from_kept(*person, c, club, club_judges_[at], club_terms_[at], w)) {
    if (const int32_t value = capped_pass_value(person, club, c); value != person->value) person->value = value;
    return;
  }
  const CLUB_JUDGE& judge = club_judges_[at];
  const CLUB_VALUE_TERMS& terms = club_terms_[at];
  if (figures_differ(*person, judge, w, kept->figures)) renew_kept_value(*kept, person, judge, club, w);
  // Through his own contract the value is already held at a release fee in force.
  const int32_t value = through_contract(weighted_value(kept->value, terms), terms, terms.permit_free, true, c);
  if (check_index && value != capped_pass_value(person, club, c)) {
    ++index_mismatches;
    error_report_detail(__FILE__, __LINE__, "contract pass: a value from the kept one differs from the value in full");
  }
  if (value != person->value) person->value = value;
}

// The value before his contract and the judging club's strength count worked out afresh (the
// manager's view of him through the kept views), kept with the figures it comes from.
double CONTRACT_MANAGER::renew_kept_value(KEPT_VALUE& kept, const STAFF* person, const CLUB_JUDGE& judge,
                                           const CLUB* club, int w) {
  const double v = value_before_strength(*person, club, w, kept_view(judge, person, club, w));
  kept = {figures_of(*person, judge, w), v};
  return v;
}

// The player's value with `judge` the judging club's manager as the value reads him.
int32_t CONTRACT_MANAGER::value_judged_by(const STAFF* person, const CLUB* club, const CLUB_JUDGE& judge, int asking_mode,
                                          int judged, const STAFF_CONTRACT* own) {
  const int w = club ? reputation_to(person, judge) : 0;
  // Without a judging club the strength is 2: a draw here would move the game's sequence from a
  // screen's query.
  const CLUB_VALUE_TERMS terms = value_terms(club);
  // Within a pass the value is kept with its figures (a negative reputation, never met, is not
  // kept: the view then looks the reputation up itself).
  const bool view_kept = club && judged == -1;
  KEPT_VALUE* kept = view_kept && w >= 0 ? kept_value_of(person) : nullptr;
  double v;
  if (!kept) {
    v = value_before_strength(*person, club, w, view_kept ? kept_view(judge, person, club, w) : judged);
  } else if (figures_hold(*this, kept->figures, kept->value, *person, judge, club, w)) {
    v = kept->value;
  } else {
    v = renew_kept_value(*kept, person, judge, club, w);
  }
  v = weighted_value(v, terms);

  if (asking_mode) {
    if (terms.portugal) v = portugal_rule(v);
    const STAFF_CONTRACT* own = get_club_contract(person, person->club);
    if (own && own->release_fee_applies()) v = std::min<double>(v, own->release_fee);
    return to_amount(v);
  }
  const STAFF_CONTRACT* k = own ? own : get_club_contract(person, person->club);
  if (!k) return 0;
  const bool moves_freely =
      person->club && (person->club == club ? terms.permit_free : value_terms(person->club).permit_free);
  return through_contract(v, terms, moves_freely, club == person->club, *k);
}

size_t CONTRACT_MANAGER::pass_club_place(const CLUB* club) { return club_place(club); }

const CLUB_JUDGE& CONTRACT_MANAGER::take_club_judge(const CLUB* club) {
  const size_t at = pass_club_place(club);
  if (at < club_judges_.size()) {
    CLUB_JUDGE& kept = club_judges_[at];
    if (!kept.known) {
      kept = judge_of(club);
    } else if (check_index && !(kept == judge_of(club))) {
      ++index_mismatches;
      error_report_detail(__FILE__, __LINE__, "contract pass: a club's manager changed unseen");
      kept = judge_of(club);
    }
    return kept;
  }
  return window_judge(club, at);
}

void CONTRACT_MANAGER::hold_window_judges(bool checking) {
  window_judges_.hold(static_cast<size_t>(std::max(db_club_count, 0)), checking);
}

// Outside a pass: the judge the window keeps for the club, else read from the records (and kept
// while a window is open).
const CLUB_JUDGE& CONTRACT_MANAGER::window_judge(const CLUB* club, size_t at) {
  if (const CLUB_JUDGE* kept = window_judges_.recall(at)) {
    if (!window_judges_.checking() || *kept == judge_of(club)) return *kept;
    std::fprintf(stderr, "club %d's manager kept in the window differs from the one its records hold\n", club->id);
    std::abort();
  }
  loose_judge_ = judge_of(club);
  window_judges_.keep(at, loose_judge_);
  return loose_judge_;
}

const CLUB_VALUE_TERMS& CONTRACT_MANAGER::take_value_terms(const CLUB* club) {
  if (const size_t at = club_place(club); at < club_terms_.size()) {
    CLUB_VALUE_TERMS& kept = club_terms_[at];
    if (!kept.known) kept = terms_of(club);
    return kept;
  }
  loose_terms_ = terms_of(club);
  return loose_terms_;
}

// The manager's view of the player's potential, kept for each player with every figure it is
// worked out from (the judge, the judging rating of his eye for potential, the player's reputation
// to him in steps of 50, potential, age and whether he keeps goal, the game's seed): asked again
// with the same figures, as each value refresh does, the kept view is given back. A reputation that
// moves within its step of 50 leaves the view as it was, so the value worked out again for the new
// reputation takes the kept view.
int16_t CONTRACT_MANAGER::kept_view(const CLUB_JUDGE& judge, const STAFF* person, const CLUB* club, int reputation) {
  const PLAYER* p = person->player;
  const size_t at = static_cast<size_t>(person->id);
  if (!judge.has_eye || reputation < 0 || reputation > INT16_MAX || person->id < 0 || at >= kept_views_.size())
    return team_selection_perceived_ability(judge.judge, person, club, 1, reputation);
  if (kept_views_seed_ != game_seed_value) {
    std::fill(kept_views_.begin(), kept_views_.end(), KEPT_VIEW{});
    kept_views_seed_ = game_seed_value;
  }
  const KEPT_VIEW now{judge.judge_id,
                      static_cast<int16_t>(reputation / PERCEIVED_REPUTATION_STEP),
                      p->potential_ability,
                      judge.eye,
                      static_cast<uint8_t>(p->goalkeeper == 20),
                      person->age,
                      0};
  KEPT_VIEW& kept = kept_views_[at];
  if (kept.judge == now.judge && kept.reputation_step == now.reputation_step && kept.potential == now.potential &&
      kept.eye == now.eye && kept.age == now.age && kept.keeper == now.keeper) {
    if (!check_index || kept.view == team_selection_perceived_ability(judge.judge, person, club, 1, reputation))
      return kept.view;
    ++index_mismatches;
    error_report_detail(__FILE__, __LINE__, "contract pass: a kept view differs from the view asked afresh");
  }
  kept = now;
  kept.view = team_selection_perceived_ability(judge.judge, person, club, 1, reputation);
  return kept.view;
}

// The kept views and values cover every person of the staff table (new people start with none).
void CONTRACT_MANAGER::size_kept_views() {
  if (db_staff_count < 0) return;
  if (kept_views_.size() != static_cast<size_t>(db_staff_count)) kept_views_.resize(static_cast<size_t>(db_staff_count));
  if (kept_values_.size() != static_cast<size_t>(db_staff_count)) kept_values_.resize(static_cast<size_t>(db_staff_count));
}
