// How much weekly wage a club can pay: its own ceiling, the most it offers one person by his
// standing, squad status and the club's country, money, board and chairman, and the standard wage
// of a non-playing job. A fixed heuristic: every constant is part of the behaviour.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "code/club/finance_record.h"
#include "code/club/finance_services.h"
#include "code/club/finance_util.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/database/preferences.h"

namespace {

using finance::club_in;
using finance::club_in_any;
using finance::trunc;

constexpr int TABLE_ENTRIES = 22;
using WAGE_TABLE = int64_t[TABLE_ENTRIES];
constexpr WAGE_TABLE T0 = {4000,  5000,  6000,   7000,   8000,   10000,  14000,  18000,  25000,  30000,  45000,
                           60000, 75000, 100000, 125000, 150000, 200000, 250000, 300000, 350000, 400000, 475000};
constexpr WAGE_TABLE T1 = {4000,   5000,   6000,   7000,   8000,   10000,  14000,  18000,  30000,  60000,  90000,
                           125000, 150000, 175000, 200000, 250000, 300000, 350000, 400000, 450000, 500000, 575000};
constexpr WAGE_TABLE T2 = {5000,   6000,   7000,   8000,   10000,  14000,  18000,  30000,  60000,  90000,  125000,
                           160000, 210000, 275000, 350000, 400000, 475000, 550000, 650000, 750000, 875000, 950000};
constexpr WAGE_TABLE T3 = {5000,   6000,   7000,   8000,   10000,  14000,  18000,  30000,  75000,   100000,  140000,
                           180000, 250000, 350000, 400000, 525000, 650000, 750000, 850000, 1000000, 1255000, 1500000};
constexpr WAGE_TABLE F = {250,  250,   300,   450,   600,   700,   800,   1000,  1500,  2500,  5000,
                          8000, 12000, 15000, 18000, 21000, 24500, 28000, 31500, 35000, 40000, 45000};
constexpr WAGE_TABLE F3 = {250,  250,   300,   450,   600,   700,   800,   1000,  1500,  2500,  5000,
                           8000, 13250, 18000, 21000, 25000, 30000, 35000, 42500, 50000, 60000, 70000};

constexpr int MOST_STANDING = 210;
constexpr int MOST_J = 10000;

// The heuristic's inputs for one club.
struct WAGE_CLUB {
  const CLUB_FINANCE& record;
  const CLUB* club;
  int r;
  int fs;
  bool national;
  bool plc;
  bool computer;
  const int64_t* table;
  bool t3;
  // The club's part of a person's market factor: 0 outside the leading nations.
  double market;

  WAGE_CLUB(const CLUB_FINANCE& rec, const CLUB* c)
      : record(rec),
        club(c),
        r(c->reputation),
        fs(rec.get_financial_state()),
        national(club_is_national_side(c)),
        plc(c->public_company != 0),
        computer(!human_controls_club(c, 0, 1)),
        table(choose_table()),
        t3(table == T3),
        market(club_market()) {}

  double club_market() const {
    using namespace named_index;
    if (!club_in_any(club, {ITALY, ENGLAND, GERMANY, FRANCE, SPAIN})) return 0;
    double f = club_is_basque(club) ? 1.05 : 1;
    if (const int32_t rating = finance_services.club_target_rating(club); rating > 0)
      f *= std::clamp(static_cast<double>(rating) / std::max(r, 1000), 1.0, 1.2);
    return f;
  }

  const int64_t* choose_table() const {
    using namespace named_index;
    if (!club->nation || club_in_any(club, {WALES, REPUBLIC_OF_IRELAND, NORTHERN_IRELAND, AUSTRALIA})) return T0;
    if (club_in_any(club, {JAPAN, SWEDEN, CROATIA, POLAND, NORWAY, UNITED_STATES, PORTUGAL, DENMARK, FINLAND, SCOTLAND,
                           GERMANY}))
      return T1;
    if (club_in(club, FRANCE)) return T2;
    return plc && fs != 1 && fs != 2 ? T2 : T3;
  }

  // The standing index before it is held to 210.
  int standing() const {
    int i = r / 50;
    if (fs == 2) i = r <= 4750 ? i + 10 : t3 ? (r - 4750) / 25 + 95 : i + 15;
    if (fs == 1) i = r <= 5250 ? i + 5 : t3 ? (r - 5250) / 25 + 105 : i + 10;
    if (fs == 0 && r > 5750) i = t3 ? (r - 6250) / 25 + 115 : i + 5;
    return i;
  }

  bool big_three() const {
    using namespace named_index;
    return club_in_any(club, {ENGLAND, ITALY, SPAIN});
  }

  // The guaranteed level of the big three's leading clubs.
  int64_t guaranteed(int64_t j) const {
    if (!big_three() || r <= 4750 || fs < 0) return 0;
    const bool high = j >= 5750;
    if (plc) return high && fs == 1 ? 8 * j - 10000 : high && fs == 2 ? 10 * j - 12500 : 6 * j - 7500;
    return high && fs == 1 ? 8 * j - 6000 : high && fs == 2 ? 10 * j - 7500 : 6 * j - 4500;
  }
};

// The nation factor u of a class-1 nation.
double class_one_factor(const WAGE_CLUB& w, int i, int wealth) {
  using namespace named_index;
  const CLUB* c = w.club;
  if (club_in_any(c, {ENGLAND, ITALY, SPAIN, JAPAN})) return 1;
  if (club_in(c, UNITED_STATES)) return 0.75;
  double base = 0.3;
  double most = 1;
  if (club_in_any(c, {GERMANY, FRANCE, SCOTLAND, HOLLAND}))
    base = 0.65;
  else if (club_in_any(c, {BRAZIL, ARGENTINA, SWEDEN, BELGIUM, PORTUGAL}))
    base = 0.55;
  else if (club_in_any(c, {DENMARK, NORWAY, FINLAND}))
    base = 0.35, most = 0.75;
  if (i <= 10 * wealth) return base;
  return std::min(most, static_cast<double>(i) / std::max(wealth, 1) * 0.1 * base);
}

double club_wealth_factor(const WAGE_CLUB& w, int i) {
  const NATION* nation = w.club->nation;
  if (!nation) return 0.25;
  const int wealth = finance::nation_wealth(nation);
  const int k = finance::nation_class(nation);
  double v = static_cast<double>(wealth) / (20.0 * k);
  if (k == 1) v *= class_one_factor(w, i, wealth);
  return v;
}

int64_t floor_of(const WAGE_CLUB& w, double v) {
  if (!w.club->division) return 100;
  const double d = w.club->division->reputation;
  const double e = finance::last_division_reputation(w.club);
  int64_t floor = trunc(2.5 * v * d * d * d);
  if (e > d) floor = trunc(1.25 * v * e * e * e) + trunc(1.25 * v * d * d * d);
  return std::max<int64_t>(floor, 200);
}

// The club's own ceiling t from the tables (no person).
int64_t table_ceiling(const WAGE_CLUB& w, int i, double v) {
  const int64_t x = trunc(static_cast<double>(int64_t{i} * i * i) * v / std::max(1, (200 - i) / 10));
  const int64_t k = w.record.wage_bill - (trunc(1.3 * static_cast<double>(w.record.balance)) + x) / 52;
  const int row = i / 10;
  const double p = static_cast<double>(w.table[row] - k) * v;
  const double q = static_cast<double>((w.t3 ? F3 : F)[row]) * v;
  double t = std::max(p, q);
  if (w.national) return trunc(t);
  if (w.fs == 1) t *= 1.05;
  if (w.fs == 2) t *= 1.1;
  if (w.r > 7750 && (club_in(w.club, named_index::ITALY) || club_in(w.club, named_index::SPAIN))) {
    t *= 1.05;
    if (!w.plc) t *= 1.05;
  }
  if (w.r > 7750 && club_in(w.club, named_index::ENGLAND)) t *= 1.025;
  return trunc(t);
}

// The club's own wage level l (no person).
double club_level(const WAGE_CLUB& w, int64_t j, double v, int64_t h) {
  double l = static_cast<double>(trunc(static_cast<double>(j * j) * v * 0.0001 + w.record.highest_wage));
  if (l < static_cast<double>(h)) l = static_cast<double>(trunc(0.75 * l + 0.25 * static_cast<double>(h)));
  if (w.national) return l;
  using namespace named_index;
  if (club_in(w.club, GERMANY) || club_in(w.club, FRANCE)) {
    if (w.fs == 1) l *= 1.05;
    if (w.fs == 2) l *= 1.1;
  } else if (w.big_three()) {
    if (w.fs == 0 && w.r > 4250) l *= 1.025;
    if (w.fs == 1) l *= 1.05;
    if (w.fs == 2) l *= 1.1;
  }
  return l;
}

int32_t job_limit(int job) {
  switch (job) {
    case JOB_MANAGER:
    case JOB_ASSISTANT_MANAGER:
    case JOB_RESERVE_MANAGER:
      return 35000;
    case JOB_COACH:
      return 20000;
    case JOB_SCOUT:
      return 1500;
    case JOB_PHYSIO:
      return 1000;
    default:
      return 750;
  }
}

// The person's part: who he is, as the heuristic reads him.
struct WAGE_PERSON {
  const STAFF* person;
  const PLAYER* player;
  int status;
  int cr;
  int wr;
  int ability;
  int age;
  int32_t contract_days;  // -1 without a contract remembered from the club's own question
};

// A human-controlled club's cap by the player's standing.
int64_t human_cap(const WAGE_PERSON& p) {
  const int s = p.status;
  const bool loose = s == 0 || s >= 4;  // undefined, backup or below
  const bool international = p.person->caps > 0;
  if (p.cr < 3750) {
    if (p.ability < 60) return p.age <= 23 ? 5000 : 7500;
    if (p.ability < 100) return loose && p.age < 24 ? 10000 : 15000;
    return 25000;
  }
  if (p.cr < 5250) return p.ability >= 100 ? 30000 : 25000;
  if (p.cr < 7250) {
    if (p.age > 34 && p.ability < 120) return s != 0 && s < 4 ? 37500 : 32500;
    if (p.ability < 140 && p.wr < 3750) return international ? 45000 : 40000;
    if (loose) return 45000;
    if (international) return 57500;
    return p.ability >= 140 ? 80000 : 65000;
  }
  if (p.wr < 6750) return international ? 125000 : 100000;
  return 175000;
}

// Step 9.1 and 9.2: the ceiling t of an important young player and a human club's cap.
int64_t person_ceiling(const WAGE_CLUB& w, const WAGE_PERSON& p, int64_t t, int64_t h) {
  if (p.player && p.cr > 5250 && p.status >= 1 && p.status <= 3 && p.age < 32) {
    int64_t raise = h;
    if (p.status == 3) raise = trunc((w.computer && p.cr > 7250 ? 0.9 : 0.8) * static_cast<double>(h));
    if (p.status == 2) raise = w.computer && p.cr > 7750 ? h : trunc(0.9 * static_cast<double>(h));
    t = std::max(t, raise);
  }
  if (p.player && !w.computer) {
    const int64_t m = human_cap(p);
    if (t > m) t = m + trunc(static_cast<double>(t - m) * 0.1);
  }
  return t;
}

// Step 9.3: the leading nations' market.
double market_factor(const WAGE_CLUB& w, const WAGE_PERSON& p) {
  if (w.market == 0) return 1;
  const double f = w.market;
  const bool recent = p.contract_days >= 0 && p.contract_days < 200;
  const bool regular = p.status == 1 || p.status == 2 || (p.status == 3 && p.cr > 5250);
  if (w.r > 6250) {
    if (recent) return f * (p.wr > 5250 ? 1.2 : p.cr > 7250 ? 1.1 : regular ? 1.05 : 1);
    return f * (p.wr > 5250 ? 1.1 : p.cr > 6750 ? 1.05 : 1);
  }
  if (w.r > 4250) {
    if (recent) return f * (p.cr > 6750 ? 1.05 : regular ? 1.02 : 1);
    return f * (p.cr > 7750 ? 1.02 : 1);
  }
  return f;
}

// Step 9.4: the chairman's influence.
double chairman_factor(const WAGE_CLUB& w, const WAGE_PERSON& p) {
  const STAFF* chairman = w.club->chairman;
  const NON_PLAYER* record = finance::chairman_record(w.club);
  if (!record || w.r >= p.cr + 1250) return 1;
  const double a = chairman->ambition;
  double f = 0.9 + a / 100;
  if (staff_favours_staff(chairman, p.person) || club_is_favoured_staff(w.club, p.person)) f *= 1 + a / 100;
  const STAFF* manager = club_manager(w.club);
  const int manager_reputation = manager && manager->non_player ? manager->non_player->current_reputation : 0;
  if (record->business_acumen < 6)
    f *= manager && manager->ambition > 15 && manager_reputation > 7250 ? 1.1 : 1.05;
  else if (record->business_acumen > 15)
    f *= 0.95;
  if (!w.plc && record->resources > 15 && chairman->ambition > 15) {
    if (p.cr >= 7250 && w.r >= 5750)
      f *= 1.125;
    else if (p.cr >= 7250 && w.r >= 2750)
      f *= 1.1;
    else
      f *= 1.05;
  }
  return f;
}

// Step 9.5: the squad status.
double status_level(const WAGE_CLUB& w, const WAGE_PERSON& p, double l) {
  const bool star = w.computer && p.cr > 6750;
  switch (p.status) {
    case 1:
      return l * 1.25;
    case 2:
      return star ? l * 1.25 : l > 85000 ? 85000 + 0.2 * (l - 85000) : l;
    case 3:
      return star ? l * 1.25 : std::min(l * 0.95, 55000.0);
    case 4:
      return std::min(star ? l * 0.95 : l * 0.75, 37500.0);
    case 5:
      return std::min(l <= 3200 ? l * 0.6 : 1920 + 0.3 * (l - 3200), 12500.0);
    case 6:
      return std::min(l <= 3200 ? l * 0.5 : 1600 + 0.15 * (l - 3200), 8250.0);
    default:
      return l;
  }
}

// Step 10: by professional status.
double status_of_club(const CLUB* club, double l) {
  const int r = club->reputation;
  if (club->professional_status == finance::PROFESSIONAL) {
    if (r < 2250 && l > 2100) l = 2100 + 0.2 * (l - 2100);
    return std::max(l, 250.0);
  }
  l = static_cast<double>(trunc(0.75 * l));
  if (r < 2750 && l > 1200) l = 1200 + 0.2 * (l - 1200);
  return std::max(l, 150.0);
}

WAGE_PERSON person_of(const WAGE_CLUB& w, const STAFF* person, uint8_t squad_status) {
  WAGE_PERSON p{person, person->player, squad_status, 0, 0, 0, person->age, -1};
  if (p.player) {
    p.cr = p.player->current_reputation;
    p.wr = p.player->world_reputation;
    p.ability = p.player->current_ability;
  }
  if (!w.computer && squad_status == SQUAD_STATUS_FROM_CONTRACT) {
    const int last = game_services.club_contract_last_byte ? game_services.club_contract_last_byte(person, w.club) : -1;
    if (last >= 0) {
      p.status = last >> 4;
      p.contract_days = finance_services.club_contract_days(person, w.club);
    }
  }
  return p;
}

// While a wage bill is worked out neither the club nor its record changes, so the club's part of
// the heuristic is worked out once for the bill rather than again for every person in it.
const CLUB_FINANCE* bill_record = nullptr;
std::optional<WAGE_CLUB> bill_club;

}  // namespace

FINANCE_WAGE_BILL_TERMS::FINANCE_WAGE_BILL_TERMS(const CLUB_FINANCE& record) {
  bill_record = &record;
  bill_club.reset();
}

FINANCE_WAGE_BILL_TERMS::~FINANCE_WAGE_BILL_TERMS() {
  bill_record = nullptr;
  bill_club.reset();
}

int32_t CLUB_FINANCE::get_max_wage(const STAFF* person, uint8_t squad_status) const {
  const CLUB* c = club();
  if (!c || c->professional_status == finance::AMATEUR) return 0;
  std::optional<WAGE_CLUB> own;
  if (bill_record == this && !bill_club) bill_club.emplace(*this, c);
  const WAGE_CLUB& w = bill_record == this ? *bill_club : own.emplace(*this, c);
  int i = w.standing();
  const int64_t j = std::min<int64_t>(MOST_J, trunc(i * 47.6));
  i = std::clamp(i, 0, MOST_STANDING);
  const int64_t h = w.guaranteed(j);
  int64_t t;
  int64_t floor;
  double l;
  if (person) {
    const WAGE_PERSON p = person_of(w, person, squad_status);
    t = person->club == c ? std::min<int64_t>(person->wage, 2 * int64_t{wage_ceiling}) : 0;
    t = std::max<int64_t>(t, wage_ceiling);
    if (person->non_player && !person->player) t = std::min<int64_t>(t, job_limit(person->club_job));
    floor = 100;
    l = static_cast<double>(std::max<int64_t>(person->wage, trunc(w.r * w.r * 0.25 * 0.0001 + highest_wage)));
    t = person_ceiling(w, p, t, h);
    if (p.player) {
      l *= market_factor(w, p) * chairman_factor(w, p);
      if (p.status >= 1 && p.status <= 6) l = status_level(w, p, l);
    }
  } else {
    const double v = club_wealth_factor(w, i);
    floor = floor_of(w, v);
    t = table_ceiling(w, i, v);
    l = club_level(w, j, v, h);
  }
  l = status_of_club(c, l);
  const int64_t level = std::max(trunc(l), floor + 100);
  return finance::clamp32(t < floor ? floor : std::min(level, t));
}

int32_t CLUB_FINANCE::get_staff_wage(uint8_t job) const {
  const CLUB* c = club();
  if (!c || c->professional_status == finance::AMATEUR) return 0;
  const int32_t base = job_limit(job);
  if (club_is_national_side(c)) return base;
  double e;
  const NATION* nation = c->nation;
  const int r = c->reputation;
  if (nation) {
    const int wealth = finance::nation_wealth(nation);
    const int k = finance::nation_class(nation);
    e = static_cast<double>(trunc(static_cast<double>(wealth) / (20.0 * k) * base));
    if (k == 1) {
      using namespace named_index;
      // Above the threshold only a share of the excess counts.
      auto share_above = [&](double threshold, double share) {
        if (e > threshold) e = threshold + share * (e - threshold);
      };
      const double by_wealth = 10.0 * wealth >= r / 50 ? 1 : (r / 50) / static_cast<double>(std::max(wealth, 1)) * 0.1;
      if (club_in_any(c, {ENGLAND, ITALY, SPAIN})) {
        if (r > 7250) e *= 1.05;
      } else if (club_in(c, JAPAN)) {
      } else if (club_in(c, UNITED_STATES)) {
        share_above(1750, 0.75);
      } else if (club_in_any(c, {GERMANY, FRANCE, SCOTLAND, HOLLAND})) {
        share_above(2500, std::min(1.0, by_wealth * 0.75));
      } else if (club_in_any(c, {SWEDEN, DENMARK, BELGIUM, PORTUGAL})) {
        share_above(1250, std::min(1.0, by_wealth * 0.75));
      } else {
        share_above(750, std::min(1.0, by_wealth * 0.3));
      }
    }
    if (c->division) e = static_cast<double>(trunc(c->division->reputation * e * 0.2));
  } else {
    e = static_cast<double>(trunc(0.25 * base));
  }
  const int fs = get_financial_state();
  e *= fs == 1 ? 1.5 : fs == 2 ? 2 : fs == -1 ? 0.95 : fs == -2 ? 0.75 : 1;
  int64_t wage = std::min<int64_t>(trunc(e), wage_ceiling);
  switch (job) {
    case JOB_MANAGER:
      wage = std::clamp<int64_t>(wage, 1750, 35000);
      break;
    case JOB_ASSISTANT_MANAGER:
    case JOB_RESERVE_MANAGER:
      wage = std::clamp<int64_t>(wage, 500, 20000);
      break;
    case JOB_COACH:
      wage = std::clamp<int64_t>(wage, 250, 7500);
      break;
    case JOB_SCOUT:
      wage = std::min<int64_t>(wage, 2000);
      break;
    case JOB_PHYSIO:
      wage = std::min<int64_t>(wage, 1500);
      break;
    default:
      wage = std::min<int64_t>(wage, 1000);
      break;
  }
  return static_cast<int32_t>(std::clamp<int64_t>(wage, 125, 250000));
}
