// The weekly board review: every board's confidence drifts to its target, moves with the club's
// recent run and its league place against last season's, is kept within the board's likes and
// the club's continental standing, and moves the manager's reputations and the money's mood.
#include <algorithm>
#include <cmath>

#include "code/comp/comp_stats.h"
#include "code/comp/league.h"
#include "code/database/club_staff.h"
#include "code/database/club_questions.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/database/preferences.h"
#include "code/jobs/job_market.h"
#include "code/jobs/util.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

namespace {

// The review's view of one club: its record, its confidence as it moves, and what it reads.
struct REVIEW {
  CLUB* club;
  MANAGER_CLUB_RECORD& r;
  STAFF* manager;
  double conf;
  int rep;
  int division_rep;
  int patience;
  bool has_chairman;
  bool national;
  const COMP_CLUB_STATS* stats;
  LEAGUE* league;
};

// A factor by the board's patience: `one` at 1, `twenty` at 20, else (21 - p) x 0.1 in 0.5-2.
double patience_factor(int p, double one, double twenty, double low) {
  if (p == 1) return one;
  if (p == 20) return twenty;
  return std::clamp((21 - p) * 0.1, low, 2.0);
}

bool recent(const RECORD_RUN_ENTRY& run, int minimum) {
  return run.length >= minimum && current_date.days_since(run.latest) <= 6;
}

// The recent run's weight times its length's weight (0 without a recent run).
double run_effect(const COMP_CLUB_STATS& s) {
  const RECORD_RUN_ENTRY won = s.won_run, lost = s.lost_run, winless = s.winless_run, unbeaten = s.unbeaten_run;
  int weight = 0, length = 0;
  if (recent(won, 2)) {
    weight = 25, length = won.length;
  } else if (recent(lost, 2)) {
    weight = -30, length = lost.length;
  } else if (recent(winless, 3)) {
    weight = -5, length = winless.length;
  } else if (recent(unbeaten, 3)) {
    weight = 5, length = unbeaten.length;
  } else {
    return 0;
  }
  const double g = length <= 3 ? length * length : 0.2 * std::pow(std::min(length, 5), 2) + 9;
  return weight * g;
}

bool overspent(const MANAGER_CLUB_RECORD& r) { return r.net_spending > r.spending_allowance; }
double overspend_ratio(const MANAGER_CLUB_RECORD& r, double cap) {
  return r.spending_allowance > 0 ? std::min(r.net_spending / r.spending_allowance, cap) : cap;
}

// Steps 3-4: the run's delta, scaled by the division, the places and the board.
double run_delta(REVIEW& v) {
  if (!v.stats) return 0;
  const COMP_CLUB_STATS& s = *v.stats;
  double delta = run_effect(s);
  if (delta < 0) {
    delta *= std::clamp(v.division_rep * 0.1, 0.25, 2.0);
    if (!v.national && overspent(v.r)) {
      v.r.transfer_mood = static_cast<int16_t>(v.r.transfer_mood - 150);
      delta *= overspend_ratio(v.r, 2.5);
    }
  }
  const int d = v.division_rep;
  if (d == 0 || v.rep == 0) return delta;
  if (d > 7) {
    const double ratio = std::clamp((500.0 * d + 500) / v.rep, 0.25, 1.25);
    delta = delta > 0 ? delta * ratio : delta / ratio;
  }
  if (delta < 0 && v.club->professional_status != 1) delta *= 0.75;
  const int cur = s.progress[0], fin = s.final_position;
  if (s.progress[1] != s.progress[2]) {
    if (delta < 0 && cur < fin) delta *= 0.05;
    if (delta < 0 && cur == fin) delta *= 0.1;
    if (delta > 0 && fin < cur) delta *= 0.25;
  }
  if (delta < 0) delta *= patience_factor(v.patience, 4, 0.25, 0.5);
  if (delta < 0 && (v.r.flags & BOARD_NEW_MANAGER))
    delta *= jobs::days_in_post(v.manager, v.club) > 179 ? 0.75 : 0.2;
  return delta;
}

double place_weight(const REVIEW& v) {
  double w = v.league && v.league->team_count >= 1 ? 22.0 / v.league->team_count : 1.0;
  const int d = v.division_rep;
  if (d > 9 && v.rep > 500 * d) w *= ((v.rep - 500.0 * d) + (v.rep - 5000.0)) * 0.0002 + 1;
  return std::pow(w, 1.5);
}

// Step 8 for a club below last season's place: f from how far below, the board's floors.
double below_last_place(REVIEW& v, double w, int B, int F, int g) {
  const int p = v.patience;
  const bool ch = v.has_chairman;
  const int playoffs = v.league ? v.league->playoff_up_places : 0;
  int n = static_cast<int>(w * F - w * B);
  n = std::max(n, 2 * (2 - g));
  if ((v.r.expectations & (EXPECT_TITLE | EXPECT_PROMOTION)) && playoffs >= B) n = 0;
  if ((v.r.expectations & EXPECT_PLAY_OFFS) && playoffs >= B) {
    v.conf = std::max(v.conf, 6500.0);
    n = 0;
  }
  if (n >= -2) {
    if (v.conf > 9500 && ch && g >= p / 2 + 2 * n + 10) return v.conf = 9500, 0;
    if (v.conf < 4275 && utils_random(p) != 0) return v.conf = 4275, 0;
    return -5;
  }
  if (n >= -4) {
    if (v.conf > 6500 && ch && g >= p / 2 + n + 12) return v.conf = 6500, 0;
    if (v.conf < 3500 && utils_random(p) != 0) return v.conf = 3500, 0;
    return 10 * n - 25;
  }
  if (v.conf > 6500 && ch && g >= p / 2 + 10) return v.conf = 6500, 0;
  if (v.conf > 4275 && ch && g >= p / 2 + 15) return v.conf = 4275, 0;
  if (n >= -9) {
    if (v.conf < 3000 && utils_random(p) != 0) return v.conf = 3000, 0;
    return 25 * n + 60;
  }
  if (v.conf < 3500) {
    const bool draw = ch ? utils_random_margin(30, p) < -1 : utils_random(5) == 0;
    if (draw) return v.conf = 3500, 0;
  }
  return 30 * n + 105;
}

// Step 8: f from this season's place against last season's.
double place_judgement(REVIEW& v, double w) {
  const COMP_CLUB_STATS& s = *v.stats;
  const int B = s.progress[0], F = s.final_position, g = s.games;
  if (B < F) {
    const int k = F - B;
    const double floor = k < 5 ? 4275 : 6500;
    if (v.conf < floor) return v.conf = floor, 0;
    return k < 5 ? 10 * k : 15 * k + 40;
  }
  if (B == F) {
    if (v.conf >= 4275) return 5;
    if (utils_random(v.patience) != 0) return v.conf = 4275, 0;
    return 5;
  }
  return below_last_place(v, w, B, F, g);
}

// Step 7: the position review's f (the first lift or drop past last season's place, early games,
// else the place judgement).
double position_review(REVIEW& v, double w) {
  const COMP_CLUB_STATS& s = *v.stats;
  const int F = s.final_position;
  if (s.progress[2] < F) {
    if (!(v.r.flags & BOARD_POSITION_LIFT)) return v.r.flags |= BOARD_POSITION_LIFT, 750;
    if (v.conf <= 3999) v.conf += 750;
    return 0;
  }
  if (F < s.progress[1]) {
    if (!(v.r.flags & BOARD_POSITION_DROP)) return v.r.flags |= BOARD_POSITION_DROP, -750;
    if (v.conf >= 6501) v.conf -= 750;
    return 0;
  }
  if (s.games < 5) return s.progress[0] < F ? 5 : s.progress[0] == F ? 1 : -5;
  return place_judgement(v, w);
}

bool home_nations_club(const CLUB* club) {
  const int32_t id = club->nation ? club->nation->id : -1;
  return id >= 0 && (id == named_index::WALES || id == named_index::REPUBLIC_OF_IRELAND ||
                     id == named_index::NORTHERN_IRELAND);
}

// Step 9: f scaled and applied.
void apply_place(REVIEW& v, double f, double w) {
  const COMP_CLUB_STATS& s = *v.stats;
  const int F = s.final_position, B = s.progress[0], g = s.games, d = v.division_rep;
  double h = std::trunc(std::clamp(d * 0.1, 0.5, 2.0) * f);
  const double x = w * F - w * B;
  if (v.rep > 5000 && 400 * d < v.rep && x < -4 && F < 5 / w && h < 0) h = std::min(2 * h, g * x * 1.5);
  if (v.has_chairman && h < 0) h *= patience_factor(v.patience, 3, 0.25, 0.5);
  if (!v.national) {
    if (overspent(v.r)) {
      v.r.transfer_mood = static_cast<int16_t>(v.r.transfer_mood - 75);
      if (h < 0) h *= overspend_ratio(v.r, 3);
    } else {
      if (h > 0) h *= 1.05;
      v.r.transfer_mood = static_cast<int16_t>(v.r.transfer_mood + 5);
    }
  }
  if (h < 0 && v.club->professional_status != 1) h *= 0.75;
  if (h < 0 && home_nations_club(v.club)) h *= 0.75;
  if (!jobs::in_continental(v.club, false) || h >= 0) {
    v.conf += std::trunc(h);
    v.r.board_target = jobs::clamp16(v.r.board_target + std::trunc(1.05 * h));
  } else {
    const double loss = std::trunc(0.25 * std::fabs(h));
    v.conf -= loss;
    v.r.board_target = jobs::clamp16(v.r.board_target - loss);
  }
}

// Step 12: the limits and the board's and club's likes.
void limits(REVIEW& v) {
  v.conf = std::clamp(std::trunc(v.conf), 0.0, 10000.0);
  STAFF* ch = jobs::chairman(v.club);
  if (ch && staff_dislikes_staff(v.manager, ch))
    v.conf = std::min(v.conf, 5250.0);
  else if (ch && staff_favours_staff(v.manager, ch))
    v.conf = std::max(v.conf, 4250.0);
  int target = std::clamp(static_cast<int>(v.r.board_target), 0, 10000);
  if (club_is_disliked_staff(v.club, v.manager))
    target = std::min(target, 3000);
  else if (club_is_favoured_staff(v.club, v.manager))
    target = std::max(target, 7000);
  v.r.board_target = static_cast<int16_t>(target);
}

// Step 13: the manager's three reputations move with the week's confidence change.
void reputation_drift(const REVIEW& v, int change) {
  NON_PLAYER* np = v.manager->non_player;
  const int r = v.rep;
  if (change < 0) change = r <= 5000 ? static_cast<int>(change * 0.5) : static_cast<int>(change * 2500.0 / r);
  const int H = np->home_reputation, C = np->current_reputation, W = np->world_reputation;
  const int tc = std::clamp(C + change, r <= 3000 ? 1 : r - 3000, r > 7000 ? 10000 : r + 3000);
  const int th = std::clamp(H + change, r <= 3000 ? 1 : r - 3000, r > 7000 ? 10000 : r + 3000);
  const int tw = std::clamp(W + change, r <= 5000 ? 1 : r - 5000, r > 9000 ? 10000 : r + 1000);
  auto weight = [](int value) { return value / 1000 > 5 ? value / 1000 + 16 : 22; };
  const bool home = v.national || v.manager->nation == v.club->nation;
  const int kc = std::max(weight(C), 1);
  const int kh = std::max(home ? weight(H) - 19 : 23 - r / 500, 1);
  const int ks = std::max(v.national ? weight(W) - 19 : 23 - r / 500, 1);
  double c2 = (C * (kc - 20) + tc) / std::max(kc - 19, 1);
  double h2 = (H * (kh - 1) + th) / kh;
  double w2 = (W * (ks - 1) + tw) / ks;
  const double a = 2 - 0.0001 * C, b = 2 - 0.0001 * H, c = 2 - 0.0001 * W;
  c2 = std::clamp(c2, C - 250 * a, C + 300 * a);
  h2 = std::clamp(h2, H - 250 * b, H + 375 * b);
  w2 = std::clamp(w2, W - 500 * c, W + 500 * c);
  int m = r;
  if (v.club->division) m = std::max(m, 50 * v.division_rep);
  const double m_cap = std::clamp(m, 5000, 10000);
  h2 = std::min(h2, std::max(m_cap, static_cast<double>(H)));
  c2 = std::max(std::min(c2, std::max(m_cap, static_cast<double>(C))), 1.0);
  w2 = std::min(w2, std::max(std::clamp(2.0 / 3 * m, 3000.0, 10000.0), static_cast<double>(W)));
  np->current_reputation = static_cast<int16_t>(static_cast<int>(c2) / 2 + C / 2);
  np->home_reputation = static_cast<int16_t>(H / 2 + std::max(static_cast<int>(h2), 1) / 2);
  np->world_reputation = static_cast<int16_t>(std::max(static_cast<int>(w2), 1) / 2 + W / 2);
}

// Step 14: the club's money now against when the manager came.
void money_mood(REVIEW& v) {
  const int fs = jobs::financial_state(v.club), prev = v.r.financial_state;
  const bool plc = v.club->public_company != 0;
  int l = 0, conf = 0, mood = 0;
  switch (fs) {
    case 0: l = prev < 0 ? (v.rep <= 3499 ? 25 : 5) : prev > 0 ? -5 : 0; break;
    case 1: l = prev < 1 ? 10 + (v.rep < 3500 ? 20 : 0) : 0; break;
    case 2: l = prev < 2 ? 15 + (v.rep < 3500 ? 20 : 0) : 0; break;
    case -1:
      if (prev < 0) l = 5;
      else conf = plc ? -50 : -25, mood = plc ? -125 : -50;
      break;
    case -2:
      if (prev == -2) l = 5;
      else conf = plc ? -75 : -50, mood = plc ? -175 : -75;
      break;
    default: ERROR_REPORT(); break;
  }
  v.conf += l + conf;
  v.r.finance_mood = jobs::clamp16(v.r.finance_mood + l + mood);
  v.conf = std::clamp(v.conf, 0.0, 10000.0);
}

}  // namespace

void MANAGER_MANAGER::weekly_review() {
  for (int32_t i = 0; i < db_club_count; ++i) review_club(&db_clubs[i]);
}

void MANAGER_MANAGER::review_club(CLUB* club) {
  MANAGER_CLUB_RECORD* r = record(club);
  const bool national = club_is_national_side(club);
  if (!r || (national && (!club->nation || !club->nation->continent))) return;
  if (!club->manager || !club->manager->non_player || !club_is_active(club)) return;
  REVIEW v{club, *r, club->manager, static_cast<double>(r->board_confidence), club->reputation,
           jobs::division_reputation(club), jobs::patience(club), jobs::chairman(club) != nullptr, national,
           jobs::division_stats(club), jobs::division_league(club)};
  const int conf0 = r->board_confidence;
  r->board_target = static_cast<int16_t>(std::clamp<int>(r->board_target, conf0 / 2, 2 * conf0));
  v.conf += std::trunc(0.1 * (r->board_target - conf0));
  r->supporter_mood = jobs::clamp16(r->supporter_mood + (static_cast<int>(v.conf) - conf0));
  const double delta = run_delta(v);
  const int16_t d16 = jobs::clamp16(delta);
  v.conf += d16;
  r->board_target = jobs::clamp16(r->board_target + d16);
  r->supporter_mood = jobs::clamp16(r->supporter_mood + std::trunc(1.25 * delta));
  r->results_mood = jobs::clamp16(r->results_mood + d16);
  const double w = place_weight(v);
  if (v.stats && v.stats->progress[1] != v.stats->progress[2] && !(r->flags & BOARD_NEW_MANAGER))
    apply_place(v, position_review(v, w), w);
  if (jobs::in_continental(club, true))
    v.conf = std::max(v.conf, (r->expectations & EXPECT_GLORY) && (r->flags & BOARD_POSITION_DROP) ? 4275.0 : 6500.0);
  const int change = static_cast<int>(v.conf) - conf0;
  limits(v);
  if (!(r->flags & (BOARD_NEW_MANAGER | BOARD_POSITION_LIFT | BOARD_POSITION_DROP))) reputation_drift(v, change);
  if (!national) money_mood(v);
  r->board_confidence = static_cast<int16_t>(v.conf);
}
