// How much a club wants a person for a non-playing job (manager, assistant, coach, scout, physio,
// director ...), whether he would come included: the staff twin of the player rating, 3.5 for the
// club's own man and 1.5 (2.25 for a manager's job) for another club's as the start.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "code/club/finance_manager.h"
#include "code/comp/comp_util.h"
#include "code/contracts/club_money.h"
#include "code/contracts/manager.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/database/preferences.h"
#include "code/database/preferences_prefetch.h"
#include "code/game/game.h"
#include "code/transfers/manager.h"
#include "code/transfers/rating_parts.h"
#include "code/transfers/shortlists.h"
#include "code/transfers/staff_appeal.h"
#include "framework/game_entry.h"
#include "framework/prefetch_lines.h"

namespace {

using namespace rating;

bool manager_job(int job) { return job == JOB_MANAGER || job == JOB_PLAYER_MANAGER; }
bool director_job(int job) { return job >= 2 && job <= 4; }

struct STAFF_RATING {
  const STAFF& p;
  const CLUB& c;
  int job;
  uint32_t reasons = 0;
  const CLUB* h = nullptr;
  int h_job = 0;
  STAFF_CONTRACT* k = nullptr;
  uint32_t g = 0;
  float wa = 0, wb = 0, wc = 0, tm = 1;
  double r = 0, tf = 1.0;
  bool c_comp = false, h_comp = false;
  int32_t c_division = 0, h_division = 0;

  STAFF_RATING(const STAFF& person, const CLUB& club, int wanted) : p(person), c(club), job(wanted) {}
  bool own() const { return h == &c; }
  bool leaving() const { return k && k->leaving; }
  void times(double x, uint32_t bit = 0, bool when = true) {
    r *= x;
    if (bit && when) reasons |= bit;
  }
};

}  // namespace

CLUB_APPEAL club_appeal(const CLUB& club, bool current, bool manager_wanted) {
  CLUB_APPEAL a;
  a.club = &club;
  a.current = current;
  a.manager_wanted = manager_wanted;
  a.division = division_term(club);
  const int32_t comp = continental_comp(club, current);
  a.in_comp = comp != NO_COMP;
  a.comp = a.in_comp ? 600.0 * comp_reputation(comp) : std::min<int32_t>(static_cast<int32_t>(0.8 * a.division), 7000);
  int16_t board[3];
  a.board_adjust = !manager_wanted && board_values(club, board);
  a.board = a.board_adjust ? static_cast<int32_t>(0.67 * board[0] + 0.33 * board[1]) : 0;
  const STAFF* manager = club.manager;
  if (manager && manager->non_player) {
    a.seen_manager = manager;
    if (current) {
      a.manager = manager->non_player->current_reputation;
      if (a.board_adjust) a.manager = board_adjusted(a.manager, a.board);
    }
  } else if (current) {
    a.manager = static_cast<int32_t>(0.75 * a.division);
  }
  a.national = club_is_national_side(&club);
  a.second = club_is_second_national_side(&club);
  double rep = club.reputation;
  if (!a.national) {
    switch (financial_state(club)) {
      case 1: rep = std::max<double>(static_cast<int32_t>(1.25 * rep), current ? 4750 : 4250); break;
      case 2: rep = std::max<double>(static_cast<int32_t>(1.5 * rep), 5750); break;
      case -2: rep = static_cast<int32_t>((current ? 0.75 : 0.7) * rep); break;
      case -1: rep = static_cast<int32_t>((current ? 0.9 : 0.85) * rep); break;
      default: break;
    }
  }
  const bool main_side = a.national && !a.second;
  a.standing = main_side && !current ? static_cast<int32_t>(1.45 * rep)
                                     : static_cast<int32_t>(0.4 * recorded_reputation(club) + 0.6 * rep);
  a.city = city_term(club);
  return a;
}

HOME_APPEAL_FIGURES home_appeal_figures(const CLUB& club) {
  HOME_APPEAL_FIGURES f;
  f.reputation = club.reputation;
  f.recorded_reputation = recorded_reputation(club);
  f.attendance = club.attendance;
  f.balance = contract_club_balance(&club);
  f.manager = club.manager;
  f.manager_reputation = club.manager && club.manager->non_player ? club.manager->non_player->current_reputation : 0;
  return f;
}

size_t HOME_CLUB_APPEALS::place_of(const CLUB& club, bool manager_wanted) {
  return db_clubs && &club >= db_clubs && &club < db_clubs + db_club_count
             ? static_cast<size_t>(&club - db_clubs) * 2 + (manager_wanted ? 1 : 0)
             : SIZE_MAX;
}

void HOME_CLUB_APPEALS::prefetch(const CLUB& club, bool manager_wanted) const {
  const size_t place = place_of(club, manager_wanted);
  if (place < kept_.size()) prefetch_whole(&kept_[place]);
}

const CLUB_APPEAL& HOME_CLUB_APPEALS::of(const CLUB& club, bool manager_wanted, bool checking) {
  const size_t place = place_of(club, manager_wanted);
  if (place == SIZE_MAX) return loose_ = club_appeal(club, true, manager_wanted);
  if (kept_.size() != static_cast<size_t>(db_club_count) * 2) kept_.assign(static_cast<size_t>(db_club_count) * 2, KEPT{});
  KEPT& k = kept_[place];
  const HOME_APPEAL_FIGURES now = home_appeal_figures(club);
  if (k.stamp != stamp_ || !(k.figures == now)) {
    k = KEPT{stamp_, now, club_appeal(club, true, manager_wanted)};
  } else if (checking && !(k.appeal == club_appeal(club, true, manager_wanted))) {
    std::fprintf(stderr, "club %d's figures as a person's own club kept in the window differ from its figures now\n", club.id);
    std::abort();
  }
  return k.appeal;
}

namespace {

// The appeal of a club for the job (the quotient of step 10), from its figures `a`.
double staff_appeal(STAFF_RATING& x, const CLUB_APPEAL& a) {
  (a.current ? x.h_division : x.c_division) = a.division;
  (a.current ? x.h_comp : x.c_comp) = a.in_comp;
  int32_t m = a.manager;
  if (!a.current && a.seen_manager) {
    m = staff_reputation_seen_by(a.seen_manager, &x.p, true);
    if (a.board_adjust) m = board_adjusted(m, a.board);
  }
  double d = x.wa + x.wb + x.wc + x.tm + 1;
  if (d <= 0) d = 0.5;
  double w = static_cast<int32_t>((a.comp * x.wa + a.division * x.wb + m * x.tm + a.city * x.wc + a.standing) / d);
  const CLUB& club = *a.club;
  if (!a.current && a.national && club.nation == x.p.nation) w = static_cast<int32_t>(w * 1.45);
  if (!a.national && !a.second && club.professional_status != 1) {
    w = std::min(w / 2, w - 5.0 * x.p.caps * x.p.caps - 2000);
    if (club.professional_status == 3) w = std::min(w / 2, w - 2000);
  }
  return w;
}

int32_t appeal_value(double w) { return static_cast<int32_t>(1.5 * w - 5000); }

double staff_language(const STAFF& p, const CLUB& club, int32_t o) {
  const double x = o + 5000.0;
  const double a = x * x / 15000;
  const int s = p.player ? language_skill(p, club) : 10;
  return std::max(0.1 * s, a / (12000 - 200 * s)) + 0.2;
}

// Step 9: the job he has now against the job wanted.
void present_job(STAFF_RATING& x, int h) {
  const double u = x.r;
  double f = 1;
  const bool wants_manager = manager_job(x.job);
  switch (x.h_job) {
    case 1: f = 0.01; break;
    case 2:
    case 3:
    case 4: f = wants_manager && x.c.reputation > 5999 ? 0.5 : 0.01; break;
    case 5:
    case 12:
      if (x.h) x.reasons |= 0x4000000;
      f = x.h ? 0.45 : 0.65;
      break;
    case 6:
    case 13:
      f = 1.5;
      if (wants_manager) x.reasons |= 0x8000000;
      break;
    case 7:
    case 14:
      f = 2.2;
      if (wants_manager) x.reasons |= 0x8000000;
      break;
    case 8:
    case 15:
      f = 0.8 + 0.05 * x.p.ambition;
      if (wants_manager) x.reasons |= 0x8000000;
      break;
    case 9:
    case 10:
      if ((x.job >= 5 && x.job <= 8) || (x.job >= 12 && x.job <= 15)) x.reasons |= 0x8000000;
      break;
    case 16: f = x.p.ambition < 2 ? 10 : 10.0 / x.p.ambition; break;
    default:
      f = 10;
      x.reasons |= 0x8000000;
      break;
  }
  const double uu = u * f;
  const bool was_manager = manager_job(h);
  switch (x.job) {
    case 0: x.r = 0; return;
    case 1: x.r = 10 * uu; break;
    case 2:
    case 3:
    case 4: x.r = 20.0 / 17 * uu; break;
    case 5:
    case 12:
      x.r = 20.0 / 9 * uu;
      if (was_manager) x.r *= 1.5;
      break;
    case 6:
    case 13: x.r = 0.5 * uu; break;
    case 9:
    case 10:
      x.r = (h == 9 || h == 10 ? 0.4 : 0.25) * uu;
      if (x.p.player) x.r *= 0.25;
      break;
    default: x.r = (x.job == 11 || x.job >= 16) ? 0.1 * uu : 0.4 * uu; break;
  }
  if (!((x.job >= 1 && x.job <= 5) || x.job == 12) && was_manager) x.r *= 0.4;
  int16_t board[3];
  if (x.h && was_manager && board_values(*x.h, board) &&
      board[1] + board[0] + 500 * (x.p.loyalty + x.p.determination) < 8000)
    x.r *= 1.4;
}

void foreign_or_unemployed(STAFF_RATING& x) {
  const int j = x.job;
  const STAFF* cm = x.c.manager;
  if (!manager_job(j) && cm && cm->nation && !foreign_to(x.p, cm->nation)) {
    x.times(director_job(j) ? 0.85 : (j == 6 || j == 13) ? 0.75 : (j == 7 || j == 8 || j == 14 || j == 15) ? 0.65
            : (j == 9 || j == 10) ? 0.5 : 0.01);
  } else {
    x.times(director_job(j) ? 0.25 : manager_job(j) ? 0.3 : (j == 6 || j == 13) ? 0.225
            : ((j >= 7 && j <= 10) || j == 14 || j == 15) ? 0.2 : 0.001);
  }
}

void staff_move(STAFF_RATING& x, int32_t o, int32_t t, int nh, int h) {
  const NON_PLAYER& np = *x.p.non_player;
  if (!x.c.division || x.c.division->id == named_index::A_LOWER_DIVISION) x.times(0.1);
  const int32_t mean = (np.home_reputation + np.current_reputation + np.world_reputation) / 3;
  const double rf = 1 + 0.000125 * (x.c.reputation - mean);
  const bool wants_manager = manager_job(x.job);
  double y = o - t;
  if (o > t) {
    y *= 0.75 + 5.0 * x.p.ambition / 57;
  } else if (wants_manager) {
    if (x.r > 10) y *= std::clamp(1.1 - 0.01 * x.r, 0.1, 1.0);
  } else {
    y *= 1.5;
  }
  if (y > 0 && x.tf < 1) {
    const double d1 = std::min(0.02 * y, 100.0);
    const double f = (d1 + x.tf * (150 - d1)) / 150;
    x.times(f, 0x100000, f < 0.6);
  }
  if (y < 0 && wants_manager && !manager_job(h))
    y *= (h == 6 || h == 8 || h == 15) ? std::max(1 - 0.04 * x.r, 0.4) : std::max(1 - 0.1 * x.r, 0.2);
  const double mv = std::max(1 + y / 4500, 0.001);
  double v = x.r * mv;
  if (mv >= 0.6) {
    if (mv > 1.5 && x.wa > 1.2f && !x.h_comp && x.c_comp && wants_manager && !x.leaving()) x.reasons |= 0x200000;
  } else if (x.wa > 1.2f && x.h_comp && !x.c_comp && v > 1.25 && manager_job(h) && !x.leaving()) {
    x.reasons |= 0x400000;
  } else {
    x.reasons |= 0x800000;
  }
  if (x.h) {
    const int nc = nation_size(x.c.nation);
    if (nh == nc) {
      if (x.p.nation && x.p.nation->continent && x.p.nation->continent->id == named_index::EUROPE && x.c.nation &&
          !(x.c.nation->continent && x.c.nation->continent->id == named_index::EUROPE) &&
          !same_continent(x.c.nation, x.h->nation)) {
        v *= 0.4;
        x.reasons |= 0x2000000;
      }
    } else {
      const double q = std::clamp(static_cast<double>(nh) * x.c_division / (std::max(x.h_division, 500) * static_cast<double>(nc)), 0.01, 10.0);
      v *= q;
      if (!same_continent(x.c.nation, x.h->nation) && q < 1) {
        v *= 0.2;
        x.reasons |= 0x2000000;
      }
    }
  }
  x.r = v * rf;
  if (rf < 0.6) x.reasons |= 0x800000;
}

double staff_wage(STAFF_RATING& x) {
  if (!has_finance(x.c)) return 0;
  const double f = std::max(3.5 / std::max(x.r, 0.1), 0.9);
  double wage = f * STAFF_CONTRACT::default_staff_contract_at(&x.p, &x.c, 0, -1, x.job, 0);
  const double amount = contract_club_staff_amount(&x.c, x.job);
  if (wage > amount && wage > 0) {
    x.r *= amount / wage;
    wage = amount;
  }
  if (!x.k) return x.r;
  const int32_t paid = x.k->wage;
  const double q = wage / std::max(paid, 10);
  if (q > 10) return x.r * 10 / f;
  if (q >= 1) return x.r * q / f;
  return x.r;
}

// Asks for what the rating reads further on of records apart from his own, each a miss of its own
// in a search that rates many people: his likes and dislikes and those of his club's manager, his
// club's money record and its figures kept as his own club's, so that they come in while his
// contract is looked up. Only the speed depends on it.
[[gnu::always_inline]] inline void prefetch_rating_records(const STAFF& p, const CLUB* h, bool manager_wanted,
                                                           const HOME_CLUB_APPEALS* homes) {
  prefetch_preferences(p);
  if (!h) return;
  if (h->manager) prefetch_preferences(*h->manager);
  if (homes) homes->prefetch(*h, manager_wanted);
  FINANCE_MANAGER* finances = current_finance_manager;
  if (finances && db_clubs && h >= db_clubs && h < db_clubs + db_club_count)
    if (const CLUB_FINANCE* money = finances->record(static_cast<int32_t>(h - db_clubs))) __builtin_prefetch(money);
}

// The figures of the club that wants him: those kept (worked out first when they are not the
// club's for the job kind); a checking run works them out again and ends the run if they differ.
CLUB_APPEAL wanting_club_appeal(const CLUB& club, bool manager_wanted, CLUB_APPEAL* kept, bool checking) {
  if (!kept) return club_appeal(club, false, manager_wanted);
  if (kept->club != &club || kept->manager_wanted != manager_wanted || kept->current) {
    *kept = club_appeal(club, false, manager_wanted);
  } else if (checking && !(*kept == club_appeal(club, false, manager_wanted))) {
    std::fprintf(stderr, "the appeal kept for club %d's staff search differs from its figures now\n", club.id);
    std::abort();
  }
  return *kept;
}

double rate(const STAFF* person, const CLUB* club, int wage_check, int job_wanted, int32_t* reasons,
            CLUB_APPEAL* kept, HOME_CLUB_APPEALS* homes, bool checking) {
  if (reasons) *reasons = 0;
  if (!person || !club || !person->non_player || !club->nation || !person->nation) return 0;
  const STAFF& p = *person;
  const int job = job_wanted & 0xFF;
  if (p.club_job == JOB_PUNDIT || p.national_job == JOB_PUNDIT || (job != JOB_MANAGER && staff_is_human_manager(person)) ||
      (p.national_side && p.national_job == JOB_MANAGER))
    return 0;
  const NON_PLAYER& np = *p.non_player;
  const bool manages = manager_job(p.club_job) || manager_job(p.national_job);
  if (job != 0) {
    if (job != JOB_MANAGER && manages && (np.current_reputation > 4250 || np.current_ability > 100)) return 0;
    if (job == JOB_PHYSIO && p.club_job != JOB_PHYSIO && p.club_job != JOB_NONE) return 0;
    if (job != 5 && job != 12 && job != 15 && p.player && p.club_job == JOB_PLAYER && p.club && p.club != club) return 0;
    if (job != JOB_PHYSIO && p.club_job == JOB_PHYSIO) return 0;
  }
  if (job != JOB_MANAGER && manages && p.club &&
      ((club->division && p.club->division && p.club->division->reputation >= club->division->reputation) ||
       club->reputation - 750 < p.club->reputation))
    return 0;
  if (club->reputation < 2750 && ((p.club && p.club->nation == club->nation) || foreign_to(p, club->nation))) return 0;
  STAFF_RATING x(p, *club, job);
  x.h = p.club;
  x.h_job = p.club_job;
  if ((!p.club || club_is_national_side(club)) && p.national_side && p.national_job != JOB_PLAYER) {
    x.h = p.national_side;
    x.h_job = p.national_job;
  }
  prefetch_rating_records(p, x.h, manager_job(job), homes);
  CONTRACT_MANAGER* contracts = current_contract_manager;
  x.k = x.h && contracts ? contracts->get_club_contract(person, x.h) : nullptr;
  x.g = x.k ? static_cast<uint32_t>(x.k->grievances) : 0;
  const int a = p.ambition;
  x.wa = 0.5f + 0.05f * a;
  x.wb = 0.8f + 0.02f * a;
  x.wc = 1.4f - 0.025f * a - 0.025f * p.professionalism;
  x.tm = manager_job(job) ? 0.0f : 1.0f;
  auto done = [&](double value) {
    if (reasons) *reasons = static_cast<int32_t>(x.reasons);
    return value;
  };
  if (x.h && !x.h->nation) return done(3.5);
  if (x.own()) {
    x.r = 3.5;
  } else {
    if (x.k && club->nation->main_language == x.h->nation->main_language && (x.g & 0x20)) return done(0);
    x.r = manager_job(job) ? 2.25 : 1.5;
    if (!x.h && !(current_date < game_start_date)) {
      const DATE d0 = game_start_date < p.club_joined ? p.club_joined : game_start_date;
      const double days = std::min(days_since(d0), 500);
      x.r += std::min(days * days / (np.current_reputation + 900), 12.0);
    }
  }
  if (staff_dislikes_club(&p, club)) x.times(0.33, 0x2);
  if (x.h && staff_dislikes_club(&p, x.h)) x.times(2, 0x4);
  if (x.h && staff_favours_club(&p, x.h)) {
    x.times(x.h->professional_status != 1 && club->professional_status == 1 ? 0.85 : 0.5);
    if (x.k && !x.leaving()) x.reasons |= 0x8;
  }
  if (staff_favours_club(&p, club)) x.times(3, 0x10);
  if (x.h) {
    using namespace named_index;
    const bool rival = club_is_rival(x.h, club);
    if (x.own() || (!rival && comp_clubs_meeting_level(club, x.h) == 0)) {
      if (nation_is(club->nation, {YUGOSLAVIA}) && nation_is(x.h->nation, {CROATIA}) && nation_is(p.nation, {CROATIA}))
        x.times(0.05, 0x2);
      else if (nation_is(club->nation, {CROATIA}) && nation_is(x.h->nation, {YUGOSLAVIA}) && nation_is(p.nation, {YUGOSLAVIA}))
        x.times(0.1, 0x2);
    } else {
      const bool glasgow = (club->id == GLASGOW_CELTIC && x.h->id == GLASGOW_RANGERS) ||
                           (club->id == GLASGOW_RANGERS && x.h->id == GLASGOW_CELTIC);
      double w, v;
      if (glasgow && club->id >= 0) { w = 0.5; v = 0.025; }
      else if (nation_is(club->nation, {ITALY})) { w = 1.0; v = 1.0 / 60; }
      else if (!rival || club->division != x.h->division) { w = 0.85; v = 0.025; }
      else if (std::abs(club->reputation - x.h->reputation) > 1249) { w = 0.8; v = 1.0 / 60; }
      else { w = 0.75; v = 0.025; }
      const double f = w - v * p.loyalty;
      x.times(f, 0x20, f < 0.7);
    }
  }
  if (!manager_job(job)) {
    if (club->manager && staff_favours_staff(club->manager, &p)) x.times(2, 0x40);
    if (club->manager && staff_dislikes_staff(club->manager, &p)) x.times(0.33, 0x80);
  }
  const STAFF* hm = x.h ? x.h->manager : nullptr;
  if (hm && staff_dislikes_staff(hm, &p)) x.times(2, 0x100);
  if (hm && staff_favours_staff(hm, &p)) x.times(0.5, 0x200);
  if (p.player && current_transfer_manager && current_transfer_manager->has_agreed_future_transfer(person, nullptr)) {
    x.reasons |= 0x10000000;
    return done(0);
  }
  if (x.k) x.times(x.own() ? 1 + 0.0025 * x.k->satisfaction : 1 - 0.0025 * x.k->satisfaction);
  const int h = x.own() ? job : x.h_job;
  int32_t o = 0;
  if (!x.own()) {
    present_job(x, h);
    if (job == 0) return done(0);
    o = appeal_value(staff_appeal(x, wanting_club_appeal(*club, manager_job(job), kept, checking)));
    if (club->nation) {
      const double f = staff_language(p, *club, o);
      x.times(f, 0x10000, f < 0.6);
    }
  }
  if (!x.h || ((!club->nation || foreign_to(p, club->nation)) && x.h->nation != club->nation)) foreign_or_unemployed(x);
  int nh;
  int32_t t;
  if (!x.h) {
    x.times(2.5);
    nh = nation_size(p.nation);
    t = static_cast<int32_t>(1.5 * ((np.home_reputation + np.current_reputation + np.world_reputation) / 3) - 5000);
  } else {
    // A club's own man is not judged by how long he has been there.
    if (!x.own()) {
      const int32_t days = days_since(p.club_joined);
      if (days < 15 * (p.loyalty + 8)) return done(0);
      const double at = static_cast<int64_t>(static_cast<double>(days) * days / 20) / static_cast<double>(std::max(p.loyalty + 6, 1));
      if (at <= 0) return done(0);
      x.tf = 0.0025 * std::min(at, 400.0);
    }
    nh = nation_size(x.h->nation);
    t = appeal_value(staff_appeal(x, homes ? homes->of(*x.h, manager_job(job), checking)
                                           : club_appeal(*x.h, true, manager_job(job))));
    if (!x.own()) x.r /= staff_language(p, *x.h, t);
  }
  if (!x.own()) staff_move(x, o, t, nh, h);
  if (wage_check && x.r >= 1.75) return done(staff_wage(x));
  return done(x.r);
}

}  // namespace

double SHORTLIST_MANAGER::rate_staff(const STAFF* person, const CLUB* club, int wage_check, int job, int32_t* reasons) {
  return rate(person, club, wage_check, job, reasons, nullptr, window_depth_ > 0 ? &home_appeals_ : nullptr,
              checking_facts());
}

double SHORTLIST_MANAGER::rate_staff(const STAFF* person, const CLUB* club, int wage_check, int job, int32_t* reasons,
                                     CLUB_APPEAL& kept) {
  return rate(person, club, wage_check, job, reasons, &kept, window_depth_ > 0 ? &home_appeals_ : nullptr,
              checking_facts());
}
