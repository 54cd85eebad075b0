// The ability estimate of a rating: reputations, in-match performance, international rating,
// perceived ability and potential, form and match ratings, averaged into the base rating.
#include <algorithm>

#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/nationality.h"
#include "code/match/match_eng.h"
#include "code/match/match_pl.h"
#include "code/match/match_services.h"
#include "code/match_day/match_manager.h"
#include "code/selection/internal.h"
#include "framework/game_entry.h"

namespace team_selection_detail {

int32_t days_at_club(const STAFF* person) {
  return 365 * (current_date.year - person->club_joined.year) +
         (current_date.day - person->club_joined.day);
}

bool new_signing(const RATING_INPUT& in, int32_t* days) {
  int32_t since = 0;
  if (!in.signing_days(&since)) return false;
  *days = since;
  return true;
}

void RATING_INPUT::look_up_signing() const {
  learn(SIGNING);
  signing_ = false;
  if (!club || person->club != club || !judge) return;
  if (judge->club_joined.days_since(person->club_joined) >= 0) return;
  signing_days_ = days_at_club(person);
  signing_ = signing_days_ >= 0 && signing_days_ < 365;
}

int32_t match_clock(const MATCH_MANAGER* side) {
  return side && side->engine ? side->engine->clock : 0;
}

bool before_half_time(const MATCH_MANAGER* side) {
  return side && side->engine && side->engine->period_end == 495;
}

}  // namespace team_selection_detail

using namespace team_selection_detail;

namespace {

// The threshold test after a component: false when the sum cannot reach the threshold. With
// `reach`, the highest threshold every test so far would pass is brought down to this one's.
bool reaches(const RATING_INPUT& in, const ABILITY_SUM& s, int64_t* reach) {
  const int32_t threshold = in.team_sheet ? 0 : in.threshold;
  if ((threshold < 0 && !reach) || s.n == 0) return true;
  const int64_t scale = int64_t{s.p} * 200 / s.n;
  if (reach) *reach = std::min(*reach, scale);
  return threshold < 0 || scale >= threshold;
}

bool ask(bool (*entry)(int), int h) { return entry && entry(h); }

// After half time only a side run by an active human manager (at his first team, a national
// side, or a reserve side he runs) keeps the starters' handicap.
bool human_side_handicap(const MATCH_MANAGER* side) {
  int h = staff_human_index(side->manager);
  if (h < 0 || ask(game_services.manager_locked_out, h)) return false;
  if (!ask(game_services.manager_on_holiday, h) && !side->reserve_side) return true;
  return (side->club && club_is_national_side(side->club)) ||
         ask(game_services.manager_controls_reserve_team, h);
}

// The in-match performance term: starters carry a handicap in the first half, fresh substitutes
// and players who came on late are judged by what time they have had.
void add_match_performance(const RATING_INPUT& in, ABILITY_SUM& s) {
  const MATCH_PLAYER& mp = *in.match_player;
  int32_t d = 0;
  if ((before_half_time(in.side) || human_side_handicap(in.side)) && mp.squad_index < 11) d = -2000;
  int32_t minute = match_clock(in.side) / 11;
  int32_t g = d;
  if (mp.formation_slot == SLOT_BENCH) {
    g = d + std::min((60 - minute) * 150, 3000);
    if (in.player->goalkeeper > 1) {
      g += 3500;
    } else {
      g = std::max(g, -2000);
    }
  } else if (mp.formation_slot >= 0) {
    int entry = mp.minute_on == MINUTE_NONE ? -1 : mp.minute_on;
    int32_t x = minute - entry;
    if (static_cast<int8_t>(x) < 60) g = d + (x - 60) * 40;
  }
  s.n += 1;
  s.p += (mp.performance - g) / 50;
}

void add_current_reputation(const RATING_INPUT& in, ABILITY_SUM& s) {
  s.n = 1;
  s.p = in.player->current_reputation / 50;
  int32_t days = 0;
  if (new_signing(in, &days)) s.p = trunc32((1.375 - days * 0.001) * s.p);
}

void add_home_reputation(const RATING_INPUT& in, ABILITY_SUM& s) {
  s.n += 1;
  int nation_reputation = in.person->nation ? in.person->nation->reputation_level : 0;
  double divisor = ((in.at_position ? 1.8 : 2.0) - nation_reputation * 0.0001) * 50;
  // A nation reputation that makes the divisor 0 adds nothing.
  if (divisor != 0) s.p += trunc32(in.player->home_reputation / divisor);
}

void add_international_rating(const RATING_INPUT& in, ABILITY_SUM& s) {
  int32_t v = trunc32(20 * match_services.stat_value(in.player, 5, 18, 6.5f));
  if (v != 0) {
    s.n += 1;
    s.p += v;
  }
}

// The player's reputation as the selector (else the club's manager) sees it, through the
// selector's kept side when the caller gave it.
int32_t seen_reputation(const RATING_INPUT& in) {
  const STAFF* viewer = in.selector ? in.selector : manager_of(in.club);
  if (!in.selector_view || in.selector_view->person() != viewer)
    return staff_reputation_seen_by(in.person, viewer, false);
  const int32_t seen = staff_reputation_seen_by(in.person, *in.selector_view, false);
  if (selection_check_mode() && seen != staff_reputation_seen_by(in.person, viewer, false))
    selection_check_failed(__FILE__, __LINE__, "a reputation seen through a kept side differs from the records' answer");
  return seen;
}

void add_perceived_ability(const RATING_INPUT& in, ABILITY_SUM& s) {
  s.r = s.n > 0 ? s.p * 50 / s.n : seen_reputation(in);
  s.perceived = team_selection_perceived_ability(in.selector, in.person, in.club, PERCEIVED_CURRENT, s.r);
  s.n += 1;
  s.p += s.perceived;
}

void add_perceived_potential(const RATING_INPUT& in, ABILITY_SUM& s) {
  if (s.n > 0) {
    bool own = game_services.main_contract_club && in.club &&
               game_services.main_contract_club(in.person) == in.club->id;
    s.r = own ? 25 * s.p / s.n + 25 * in.player->potential_ability : 50 * s.p / s.n;
  } else {
    s.r = seen_reputation(in);
  }
  int32_t b = team_selection_perceived_ability(in.selector, in.person, in.club, PERCEIVED_POTENTIAL, s.r);
  if (s.perceived >= 0 && b < s.perceived) b = s.perceived;
  const PLAYER& pl = *in.player;
  b -= pl.acceleration < 6 ? 10 : pl.acceleration < 10 ? 5 : 0;
  b -= pl.pace < 6 ? 15 : pl.pace < 10 ? 10 : 0;
  s.n += 1;
  s.p += b;
}

// A recent signing is judged half on trust: his figure moves towards 7.5 the newer he is.
double settle_in(const RATING_INPUT& in, double value) {
  int32_t days = 0;
  if (!new_signing(in, &days)) return value;
  return ((365 - days) * 7.5 + days * value) / 365;
}

void add_form(const RATING_INPUT& in, ABILITY_SUM& s) {
  int form = game_services.player_form ? game_services.player_form(in.player) : 0;
  float f = static_cast<float>(form * 0.2f);
  f = static_cast<float>(settle_in(in, f));
  if (f > 6.8) {
    s.p += saturate_byte((f * 3.125 - 21) * s.n);
  } else if (f > 0) {
    s.p += saturate_byte((f * 6.25 - 42) * s.n);
  }
}

// The default the club rating regresses towards: better players are expected to rate higher.
float expected_rating(const ABILITY_SUM& s) {
  if (s.n > 0 && s.p / s.n > 150) return static_cast<float>(std::min(6.8 + (s.p / s.n - 150) * 0.05, 7.3));
  int16_t r = static_cast<int16_t>(s.r);
  if (r > 150) return static_cast<float>(std::min(6.8 + (r - 150) * 0.05, 7.3));
  return 6.8f;
}

void add_friendlies_and_points(const RATING_INPUT& in, ABILITY_SUM& s, double a) {
  const CLUB* own = in.person->club;
  if (in.club && own && (in.club == own || in.club->nation == own->nation)) {
    double b = match_services.stat_value(in.player, 1, 18, static_cast<float>(0.9 * a));
    if (b > 6.8) {
      s.p += saturate_byte((b * 6.25 - 43) * s.n);
    } else if (a > 0 && b < 0.9 * a) {
      s.p += saturate_byte((b * 85 / (0.9 * a) - 85) * s.n);
    }
  }
  float fallback = in.at_position ? 1.425f : 1.35f;
  double q = match_services.stat_value(in.player, 6, 20, fallback);
  s.p += trunc32((q * 40 - 60) * s.n);
}

void add_average_rating(const RATING_INPUT& in, ABILITY_SUM& s) {
  double a = match_services.stat_value(in.player, 6, 18, expected_rating(s));
  double mean = match_services.average_rating();
  int age = in.person->age;
  if (age > 33) a = std::min(a, mean + 0.125);
  int32_t days = 0;
  if (new_signing(in, &days)) {
    a = settle_in(in, a);
    if (age > 34 + in.player->goalkeeper / 10 && a > mean) a = (a + mean) / 2;
  }
  if (a > 8) {
    s.p += saturate_byte((a * 25 - 170) * s.n);
  } else if (a > 6.8) {
    s.p += saturate_byte((a * 12.5 - 85) * s.n);
  } else if (a > 0) {
    s.p += saturate_byte((a * 25 - 170) * s.n);
  }
  add_friendlies_and_points(in, s, a);
}

}  // namespace

namespace team_selection_detail {

bool ability_estimate(const RATING_INPUT& in, int32_t* base, int32_t* count, int32_t* reach) {
  ABILITY_SUM s;
  int64_t least = INT32_MAX;
  int64_t* const tested = reach ? &least : nullptr;
  bool database = in.database_player();
  *base = RATING_MISSING;
  if (in.has(SELECT_CURRENT_REPUTATION)) {
    add_current_reputation(in, s);
    if (!reaches(in, s, tested)) return false;
  }
  if (in.has(SELECT_HOME_REPUTATION)) {
    add_home_reputation(in, s);
    if (!reaches(in, s, tested)) return false;
  }
  if (in.has(SELECT_WORLD_REPUTATION)) {
    s.n += 1;
    s.p += in.player->world_reputation / 50;
    if (!reaches(in, s, tested)) return false;
  }
  if (in.has(SELECT_MATCH_PERFORMANCE) && !in.at_position && in.match_player && in.side &&
      !(player_positions(*in.player) & POSITION_GOALKEEPER)) {
    add_match_performance(in, s);
  }
  if (in.has(SELECT_INTERNATIONAL_RATING) && database) add_international_rating(in, s);
  if (in.has(SELECT_PERCEIVED_ABILITY)) {
    add_perceived_ability(in, s);
    if (!reaches(in, s, tested)) return false;
  }
  if (in.has(SELECT_PERCEIVED_POTENTIAL)) {
    add_perceived_potential(in, s);
    if (!reaches(in, s, tested)) return false;
  }
  if (in.has(SELECT_FORM) && database) add_form(in, s);
  if (in.has(SELECT_AVERAGE_RATING) && database) {
    // A rating at a position asked for his records at its start; the rows read from here on are
    // found through them.
    if (in.at_position) read_rows_ahead(in);
    add_average_rating(in, s);
  }
  int32_t b = s.n ? s.p / s.n : 0;
  if (b > 150) b = trunc32((b - 150) * 1.5 + 150);
  *base = b;
  *count = s.n;
  if (reach) *reach = static_cast<int32_t>(std::max<int64_t>(least, INT32_MIN));
  return true;
}

}  // namespace team_selection_detail
