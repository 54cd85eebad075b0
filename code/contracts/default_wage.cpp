// The default weekly wage a person would expect from a club: from his job and the club's level,
// his reputation and ability, his nation and the club's, his present contract and the club's
// standing. The starting point of desired contracts and the wage of a contract not yet fixed.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "code/comp/comp.h"
#include "code/contracts/club_money.h"
#include "code/contracts/manager.h"
#include "code/contracts/wage_random.h"
#include "code/database/club_questions.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/game/loop.h"
#include "framework/game_entry.h"

namespace {

constexpr double PROHIBITIVE = 150000;

double soft_cap(double v, double x, double share) { return v > x ? x + (v - x) * share : v; }


struct WAGE_INPUT {
  const STAFF* person;
  const CLUB* club;  // C, may be null
  const CLUB* his_club;
  const STAFF_CONTRACT* contract;
  int d;
  int job;
  int status;
  int offered_job;
  int kind;
  int age;
  bool older;  // the older variant's bases, caps and rules
};

int club_level(const CLUB* c) { return c->reputation / 500 + 1; }

// Step 3: the staff jobs.
double staff_wage(const WAGE_INPUT& in) {
  const STAFF& p = *in.person;
  int e = in.d;
  if (in.his_club && club_level(in.his_club) > e) e = club_level(in.his_club);
  else if (p.non_player && p.national_side && p.national_job != JOB_PLAYER && club_level(p.national_side) > e)
    e = club_level(p.national_side);
  const double q = static_cast<double>(p.id) / std::max(db_staff_count, 1);
  const double l5 = 4 * q + 1;
  struct ROW {
    double factor, fallback, minimum;
  };
  ROW row;
  switch (in.job) {
    case JOB_MANAGER: row = {2.5e-8, 2.5 * l5, 750}; break;
    case JOB_ASSISTANT_MANAGER:
    case JOB_RESERVE_MANAGER: row = {1e-8, l5, 500}; break;
    case JOB_COACH: row = {5e-9, 0.5 * l5, 275}; break;
    case JOB_SCOUT: row = {1e-9, 0.1 * l5, 250}; break;
    case JOB_PHYSIO: row = {1e-9, 0.1 * l5, 200}; break;
    default: return 1000;
  }
  double x_factor = row.fallback;
  if (p.non_player) {
    const double rep = p.non_player->current_reputation;
    x_factor = rep * rep * rep * row.factor;
  }
  double m = std::max(x_factor * e * 0.25, row.minimum);
  const bool elsewhere = in.his_club && in.his_club != in.club;
  const int his_top = in.his_club ? club_level(in.his_club) - 1 + 4 : 0;
  const bool offered_same = in.offered_job == JOB_ASSISTANT_MANAGER || in.offered_job == JOB_PLAYER;
  switch (in.job) {
    case JOB_MANAGER:
      if (m > 25000) m = PROHIBITIVE;
      break;
    case JOB_ASSISTANT_MANAGER:
    case JOB_RESERVE_MANAGER:
      if (elsewhere && (in.job == JOB_RESERVE_MANAGER ? e < his_top : !(offered_same && e >= his_top))) {
        m = PROHIBITIVE;
      } else if (elsewhere) {
        if (m < 2500) m *= 1.35;
      } else if (m > 25000 && !offered_same) {
        m = PROHIBITIVE;
      }
      break;
    case JOB_COACH:
      m = std::min(m, 5000.0);
      if (elsewhere && !offered_same && e < his_top) m = PROHIBITIVE;
      break;
    default:
      m = std::min(m, 1000.0);
  }
  return m;
}

int derived_status(const WAGE_INPUT& in, const PLAYER& pl) {
  const int r = pl.current_reputation, c = in.club->reputation, age = in.age;
  if (r > c && age >= 24 && age <= 33) return 1;
  if (r > 0.75 * c && age >= 21) return 2;
  if ((r > 0.5 * c && age >= 17) || age >= 25) return 4;
  return 50 * pl.potential_ability > 0.75 * c ? 5 : 6;
}

// The older variant's bases: no raised kinds, lower figures, no age limits.
double older_player_base(const WAGE_INPUT& in, const PLAYER& pl) {
  const int r = pl.current_reputation, p89 = in.person->loyalty;
  if ((in.job == JOB_PLAYER_ASSISTANT_MANAGER || in.job == JOB_PLAYER_COACH) && in.age > 35) return 10000;
  if ((in.status == 5 || in.status == 6) && r < 2500) return 8500;
  if ((in.status == 5 || in.status == 6) && r < 6250) return 10000;
  if (pl.attacker >= 15) return r > 6750 ? (p89 < 15 ? 65000 : 55000) : 50000;
  if (pl.defensive_midfielder < 15 && pl.midfielder < 15 && pl.attacking_midfielder < 15) {
    if (pl.goalkeeper == 20) return pl.world_reputation > 7750 && p89 < 3 ? 25000 : 20000;
    return (pl.sweeper >= 15 || pl.defender != 0) && r > 7500 && p89 < 6 ? 30000 : 25000;
  }
  return r > 7250 ? (p89 < 14 ? 52500 : 45000) : 40000;
}

double player_base(const WAGE_INPUT& in, const PLAYER& pl) {
  if (in.older) return older_player_base(in, pl);
  const STAFF& p = *in.person;
  const int r = pl.current_reputation, age = in.age, p89 = p.loyalty;
  switch (in.kind) {
    case 3: return 85000;
    case 1: return p89 < 15 && p.pressure > 15 ? 92500 : 75000;
    case 2: return age >= 23 && age <= 31 ? 75000 : 82500;
    default: break;
  }
  if ((in.job == JOB_PLAYER_ASSISTANT_MANAGER || in.job == JOB_PLAYER_COACH) && age > 35) return 10000;
  if ((in.status == 5 || in.status == 6) && r < 2500) return 9350;
  if ((in.status == 5 || in.status == 6) && r < 6250) return 11000;
  if (pl.attacker >= 15) return r > 6750 && age < 31 ? (p89 < 15 ? 82500 : 70000) : 55000;
  if (pl.defensive_midfielder < 15 && pl.midfielder < 15 && pl.attacking_midfielder < 15) {
    if (pl.goalkeeper == 20) return pl.world_reputation > 7250 && p89 < 3 && age < 34 ? 37500 : 22000;
    return (pl.sweeper >= 15 || pl.defender >= 15) && r > 7500 && p89 < 6 && age < 33 ? 50000 : 27500;
  }
  return r > 7250 && age < 31 ? (p89 < 14 ? 67750 : 60000) : 44000;
}

// The most a player's position lets him ask, before the soft cap.
double position_cap(const PLAYER& pl, bool older) {
  if (older) {
    return pl.attacker == 20 ? 85000
           : (pl.attacking_midfielder == 20 || pl.midfielder == 20) ? 75000
           : pl.defensive_midfielder == 20 ? 65000
           : pl.defender == 20 ? 50000 : 40000;
  }
  return pl.attacker == 20 ? 150000
         : (pl.attacking_midfielder == 20 || pl.midfielder == 20 || pl.defensive_midfielder == 20) ? 125000
         : pl.defender == 20 ? 100000 : 80000;
}

double player_wage(const WAGE_INPUT& in) {
  const STAFF& p = *in.person;
  if (!p.player) return 550.0 * (4 * contract_wage_draw() / 32768);
  const PLAYER& pl = *p.player;
  const int age = in.age, r = pl.current_reputation, w = pl.world_reputation, h = pl.home_reputation;
  const CLUB* c = in.club;
  double t = player_base(in, pl);
  // Wanted abroad (not in the older variant).
  const bool b = !in.older && (!c || !c->nation || (c->reputation > 5749 && c->nation->standing > 11) ||
                 (c != in.his_club && (!in.his_club || in.his_club->nation != c->nation)));
  if (b && age > 18 && age < 32 && w > 25 * p.loyalty - 10 * p.ambition + 5750) {
    if (pl.goalkeeper == 20) t = std::max(t, 75000.0);
    else if (t == 92500) t = 105000;
    else if (t == 75000) t = w <= 7250 ? 92500 : 105000;
    else t = std::max(t, w <= 7250 ? 75000.0 : 92500.0);
  }
  const bool major = c && club_in_major_nation(c);
  if (transfer_system_change_in_force && t > 11000 && major) {
    if (r > 6750) t *= p.loyalty == 1 ? 1.15 : p.loyalty < 6 ? 1.125 : 1.1;
    else if (r > 4250) t *= 1.025;
  }
  double q = std::max({r, h, w});
  if (!in.older) {
    if (w < 1750 && q > 3250) q = 3250 + std::trunc((q - 3250) * 0.2);
    if (in.kind == 1 || t == 75000 || t == 92500 || t == 105000) q = std::max(q, 7250.0);
    if (in.kind == 2) q = std::max(q, 6750.0);
  }
  const double qid = static_cast<double>(p.id) / std::max(db_staff_count, 1);
  double a = (r + h + 4 * q + 50 * (pl.potential_ability + pl.current_ability) + w) / 9 + std::trunc(8 * qid - 4);
  if (c && c->nation && p.nation && p.nation->national_character != c->nation->national_character &&
      (!in.his_club || !in.his_club->nation || in.his_club->nation->national_character != c->nation->national_character))
    a = a > 1499 ? std::trunc(1.05 * a) : 1500;
  if (a < 2) a = 1;
  double m = std::max(t * a * a * 1e-8, 175.0);
  const NATION* band_nation = in.his_club ? in.his_club->nation : p.nation;
  int band = band_nation ? band_nation->field_126 : 3;
  if (!in.his_club && w >= 4251 && !in.older) band = 1;
  if (band == 2) m *= 0.75;
  else if (band >= 3) m *= 0.5;
  if (c && c->reputation) {
    const double x = c->reputation > 2499 ? w / (in.d * 500.0) : w * 0.0004;
    m *= std::clamp(x, 0.85, 1.15);
  }
  const int d = in.d;
  if (d <= 9) m = std::min(m, 2500.0 * d);
  else if (d <= 14) m = std::min(m, 2750.0 * d);
  else if (c && nation_is(c->nation, {named_index::ENGLAND, named_index::ITALY, named_index::SPAIN}))
    m = soft_cap(m, (in.older ? (c->public_company ? 3250.0 : 5000.0) : (c->public_company ? 5250.0 : 7500.0)) * d, 0.1);
  else if (in.older) m = std::min(m, 3250.0 * d);
  else m = soft_cap(m, 3250.0 * d, 0.1);
  double cap = position_cap(pl, in.older);
  if (transfer_system_change_in_force && major && r > 7250) cap *= 1.1;
  m = soft_cap(m, cap, 0.2);
  if (!in.his_club && !(age > 32 && p.caps > 0 && pl.work_rate + p.determination <= 30 && p.id % 15 != 0 && c &&
                        c->reputation < 4501)) {
    const DATE joined = p.club_joined;
    const int days = std::max(current_date.days_since(joined), 0);
    double n = in.older ? days : std::min(days, 250);
    if (c && club_key_nation(c) >= 0) n += 60;
    const double n2 = in.older || n <= 30 ? n : 30 + (n - 30) * 0.2;
    m *= std::max(1.375 - n2 * 0.0125, 0.2);
  }
  return m;
}

// The share of the club's standing a player's ability wage starts from, by its reputation and
// status. A wage bill asks it for every unfixed wage of one club in turn: the last answer is kept.
double club_standing_share(int reputation, int professional_status) {
  static int last_reputation = -1;
  static int last_status = -1;
  static double last_share = 0;
  if (reputation != last_reputation || professional_status != last_status) {
    const double a = reputation * (professional_status == 1 ? 0.00017 : reputation <= 2250 ? 0.0001 : 0.00012);
    last_share = std::min(std::pow(a, 6), 1.0);
    last_reputation = reputation;
    last_status = professional_status;
  }
  return last_share;
}

// Step 5: the club's view of the player's standing.
double ability_wage(const WAGE_INPUT& in, double m) {
  const CLUB& c = *in.club;
  const double v = club_standing_share(c.reputation, c.professional_status);
  double u = 3 * c.reputation * v;
  const bool young = in.age < 24, major = club_in_major_nation(&c), adult = in.age > 19;
  const double by_kind = young ? 0 : major ? 1 : 0;
  switch (in.status) {
    case 1: u *= adult ? (by_kind ? 1.5 : 1.25) : 0.6; break;
    case 2: u *= adult ? (by_kind ? 1.0 : 0.6) : 0.3; break;
    case 3:
      if (!adult && m < 0.25 * u) m = (m + 0.25 * u) / 2;
      u *= by_kind ? 0.6 : 0.3;
      break;
    case 4: u *= adult ? (by_kind ? 0.3 : 0.15) : 0.1; break;
    case 5: u *= 0.05; break;
    case 6: u *= 0.02; break;
    default: return m;
  }
  if (u > m) m = (u + m) / 2;
  if (in.contract && (static_cast<uint32_t>(in.contract->grievances) & 0x10u)) {
    static constexpr double FACTORS[7] = {1, 0.67, 0.67, 0.85, 2.5, 3.5, 7.5};
    m *= FACTORS[in.status];
  }
  return m;
}

// Step 6: the rules of the club's nation.
double nation_rules(const WAGE_INPUT& in, double m) {
  const CLUB& c = *in.club;
  const NATION* n = c.nation;
  const bool pro = c.professional_status == 1;
  const double k = c.reputation / 50.0;
  const double s = std::max<int>(n->standing, 1);
  const auto f = [&](double base) { return k > 10 * n->standing ? std::min(k / s * 0.1 * base, 1.0) : base; };
  using namespace named_index;
  // The nation is asked about many times over: its id against the lists, inline.
  const int32_t id = n->id;
  const auto one_of = [id](std::initializer_list<int32_t> indexes) {
    if (id < 0) return false;
    for (const int32_t index : indexes)
      if (index == id) return true;
    return false;
  };
  if (one_of({JAPAN})) return soft_cap(std::max(m, 10.0 * in.d * in.d), 7500, 0.25);
  if (one_of({ENGLAND, ITALY, SPAIN})) return m;
  if (one_of({UNITED_STATES})) {
    m *= 0.75;
    const int w = in.person->player ? in.person->player->world_reputation : 0;
    if (AMERICAN_A_LEAGUE >= 0 && c.division == &db_club_comps[AMERICAN_A_LEAGUE]) return soft_cap(m, 250, 0.15);
    if (in.person->nation == n)
      return in.age > 31 || (in.age < 24 && w < 3750) ? soft_cap(m, 1250, 0.2) : soft_cap(m, 2750, 0.2);
    return soft_cap(m, 3250, 0.25);
  }
  if (one_of({SCOTLAND})) {
    if (in.older) return soft_cap(m * f(0.35), 10000, 0.25);
    m *= f(0.25);
    if (k > 10 * n->standing) return soft_cap(m, 10000, 0.25);
    if (!in.person->player) return soft_cap(m, 7250, 0.25);
    const int w = in.person->player->world_reputation;
    if (w <= 1249) return soft_cap(m, 1250, 0.25);
    return soft_cap(m, (in.age > 19 && in.age < 33) || w > 2749 ? 7250 : 3250, 0.25);
  }
  if (one_of({GERMANY, FRANCE, HOLLAND})) return soft_cap(m * f(0.75), 20000, 0.25);
  if (one_of({SWEDEN})) return soft_cap(m * f(0.25), pro ? 500 : 150, 0.2);
  if (one_of({WALES, FINLAND, REPUBLIC_OF_IRELAND, NORTHERN_IRELAND, AUSTRALIA}))
    return soft_cap(m, pro ? 200 : 100, 0.15);
  if (one_of({DENMARK, NORWAY})) return soft_cap(m * f(0.5), pro ? 350 : 250, 0.1);
  if (one_of({BELGIUM})) return soft_cap(m * f(0.45), pro ? 500 : 250, 0.2);
  if (one_of({PORTUGAL, CROATIA, POLAND})) return soft_cap(m * f(0.5), pro ? 500 : 250, 0.2);
  if (one_of({BRAZIL, ARGENTINA})) return soft_cap(m * f(0.45), 25000, 0.25);
  return soft_cap(m * 0.3, 15000, 0.25);
}

// A star who knows his worth: an attacking midfielder asks more whatever the club can pay, a
// midfielder or striker only while the club's limit leaves room. In the older variant each asks
// only while the limit leaves room, and the most loyal no more than the others.
double star_demand(const STAFF& p, const PLAYER& pl, double m, bool has_limit, double limit, bool older) {
  if (older) {
    if (!has_limit || !(1.25 * m < limit)) return m;
    if (pl.attacking_midfielder == 20) return m * 1.1;
    if (pl.midfielder == 20) return m * 1.05;
    return pl.attacker == 20 ? m * 1.15 : m;
  }
  const bool most_loyal = p.loyalty == 1;
  if (pl.attacking_midfielder == 20) return m * (most_loyal ? 1.15 : 1.1);
  if (!has_limit || !(1.25 * m < limit)) return m;
  if (pl.midfielder == 20) return m * (most_loyal ? 1.1 : 1.05);
  if (pl.attacker == 20) return m * (most_loyal ? 1.2 : 1.15);
  return m;
}

int job_of(const STAFF& p, const CLUB* his_club) {
  if (his_club && p.club_job) return p.club_job;
  if (p.national_side && p.national_job) return p.national_job;
  if (p.club_job) return p.club_job;
  if (p.player) return JOB_PLAYER;
  return p.national_job ? static_cast<int>(p.national_job) : static_cast<int>(JOB_SCOUT);
}

// Both variants of the default wage.
double default_wage(const STAFF* person, const CLUB* club, int finance_check, int status, int offered_job, int kind,
                    bool older);

}  // namespace

int32_t STAFF_CONTRACT::standard_wage(const STAFF* person) {
  if (!person) return 0;
  const STAFF_CONTRACT* main = current_contract_manager ? current_contract_manager->get_contract(person) : nullptr;
  const CLUB* club = main && main->club_id >= 0 && main->club_id < db_club_count ? &db_clubs[main->club_id] : person->club;
  const double m = std::trunc(default_staff_contract_at(person, club, 1, -1, JOB_PLAYER, 0));
  return std::max(static_cast<int32_t>(std::clamp(m, 0.0, 2147483647.0)), int32_t{55});
}

double STAFF_CONTRACT::default_staff_contract_at(const STAFF* person, const CLUB* club, int finance_check, int status,
                                                 int offered_job, int kind) {
  return default_wage(person, club, finance_check, status, offered_job, kind, false);
}

double STAFF_CONTRACT::default_staff_contract(const STAFF* person, const CLUB* club, int finance_check, int status,
                                              int offered_job, int /*kind*/) {
  return default_wage(person, club, finance_check, status, offered_job, 0, true);
}

namespace {

double default_wage(const STAFF* person, const CLUB* club, int finance_check, int status, int offered_job, int kind,
                    bool older) {
  if (!person) return 0;
  const STAFF_CONTRACT* contract = current_contract_manager ? current_contract_manager->get_contract(person) : nullptr;
  const CLUB* his_club = contract && contract->contract_type() != CONTRACT_TRIAL && contract->club_id >= 0 &&
                                 contract->club_id < db_club_count
                             ? &db_clubs[contract->club_id]
                             : nullptr;
  WAGE_INPUT in{person, club, his_club, contract, 1, 0, status, offered_job, kind, person->age, older};
  if (club) {
    in.d = club_level(club);
    if (his_club && club->professional_status == 2) in.d = std::clamp(club->reputation / 500, 1, 4);
  } else {
    const int world = person->player ? person->player->world_reputation
                                     : person->non_player ? person->non_player->world_reputation : 0;
    in.d = std::max(world / 500, 1);
  }
  in.job = job_of(*person, his_club);
  const bool playing = in.job == JOB_PLAYER || in.job == JOB_PLAYER_MANAGER || in.job == JOB_PLAYER_ASSISTANT_MANAGER ||
                       in.job == JOB_PLAYER_COACH;
  if (!playing) {
    double m = staff_wage(in);
    if (club && club->nation) m = nation_rules(in, m);
    return m;
  }
  if (person->player && in.status == -1 && club) in.status = derived_status(in, *person->player);
  double m = player_wage(in);
  if (!club) return m;
  if (person->player) m = ability_wage(in, m);
  const bool home_rule = club->nation && ((his_club && his_club->nation == club->nation &&
                                           (club->nation == person->nation || person->loyalty > 3 || person->ambition < 15)) ||
                                          (!his_club && club->nation == person->nation));
  if (home_rule) m = nation_rules(in, m);
  if (!person->player) return m;
  if (his_club && his_club != club && contract && contract->squad_status() >= 7) m = std::min<double>(m, contract->wage);
  const PLAYER& pl = *person->player;
  // The club's limit is read only where it counts: as the wage's cap, or for a star who knows it.
  const bool capped = finance_check || (!his_club && pl.current_reputation < 2250);
  const bool star_position = pl.attacker == 20 || pl.attacking_midfielder == 20 || pl.midfielder == 20;
  const bool star = !finance_check && his_club && person->ambition > 10 && person->loyalty < 6 &&
                    pl.current_reputation > 6750 && in.age > 20 && star_position;
  double limit = 0;
  const bool has_limit = (capped || star) && contract_club_max_wage(club, person, in.status, &limit);
  if (has_limit && capped) m = std::min(m, limit);
  if (star) m = star_demand(*person, pl, m, has_limit, limit, older);
  if (club->professional_status == 1) m = std::max(m, in.age >= 20 || m >= 75 ? 100.0 : 75.0);
  else m = std::max(m, club->reputation > 2250 ? 75.0 : 50.0);
  return m;
}

}  // namespace
