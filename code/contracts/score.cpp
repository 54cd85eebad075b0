// How a person judges a contract: one score from the wage, the bonuses his position can earn, the
// signing-on fee spread over the time left, the release clauses and the length against the one he
// wants; and his present contract against the one he would want now.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "code/contracts/manager.h"
#include "code/contracts/module.h"
#include "code/contracts/people_terms.h"
#include "code/tactics/formation.h"

namespace {

struct POSITION_GROUP {
  POSITION_FLAGS bits;
  double goal, assist, clean_sheet;
  int preferred_age;
};
constexpr POSITION_GROUP GROUPS[] = {
    {0x01, 0, 0, 0.8, 33},
    {0x06, 0.3, 0.2, 0, 31},
    {0x38, 0.4, 0.7, 0, 29},
    {0x40, 0.8, 0.5, 0, 28},
};

double weighted(int32_t bonus, double weight) { return bonus > 0 && weight > 0 ? bonus * weight : 0; }

// The factor of one release clause in the contract; f the desired fee, g the contract's.
double clause_factor(int kind, const STAFF_CONTRACT& t, int32_t f, int32_t g, int age) {
  const auto under = [f, g](int32_t x) { return f < x && g < x; };
  const bool higher = f >= g;
  const auto pair = [higher](double a, double b) { return higher ? a : b; };
  switch (kind) {
    case CLAUSE_NON_PROMOTION:
      if (!t.release_clause[CLAUSE_MINIMUM_FEE]) return 1.2;
      if (under(1000000)) return pair(1.75, 1.7);
      if (under(7500000)) return pair(1.5, 1.45);
      return pair(1.2, 1.15);
    case CLAUSE_MINIMUM_FEE:
      if (!t.release_clause[CLAUSE_MINIMUM_FEE]) return under(1000000) ? 1.2 : under(5000000) ? 1.05 : 1.01;
      if (age > 28) return under(1000000) ? 1.1 : 1.05;
      if (age < 24) return under(1000000) ? pair(2.0, 1.95) : under(5000000) ? pair(1.5, 1.45) : 1.25;
      return under(1000000) ? pair(1.75, 1.7) : under(5000000) ? pair(1.5, 1.45) : pair(1.2, 1.15);
    case CLAUSE_NON_PLAYING: return under(5000000) ? 1.8 : 1.2;
    case CLAUSE_RELEGATION:
      if (!t.release_clause[CLAUSE_RELEGATION]) return 1.1;
      return under(1000000) ? pair(1.75, 1.7) : under(5000000) ? pair(1.5, 1.45) : pair(1.2, 1.15);
    default: return 1.25;
  }
}

}  // namespace

int32_t STAFF_CONTRACT::score(const STAFF* person, const STAFF_CONTRACT* desired) const {
  if (!person) return 0;
  STAFF_CONTRACT computed;
  if (!desired) {
    computed = *this;
    computed.set_to_desired_contract(person, contracts_club_by_id(club_id), -1, -1, JOB_PLAYER, nullptr, nullptr);
    desired = &computed;
  }
  const STAFF_CONTRACT& t = *desired;
  const int32_t d = days_until(end_date);
  if (d < 7) return 0;
  double s = wage;
  const int age = person->age;
  int preferred = -1;
  if (person->player) {
    const POSITION_FLAGS positions = formation_player_positions(person->player);
    for (const POSITION_GROUP& group : GROUPS) {
      if (!(positions & group.bits)) continue;
      s += weighted(goal_bonus, group.goal) + weighted(assist_bonus, group.assist) +
           weighted(clean_sheet_bonus, group.clean_sheet);
      preferred = group.preferred_age;
    }
  }
  s += signing_fee / (d * 0.2222222);
  if (person->player && person->player->world_reputation > 4000) {
    const double rep = person->player->world_reputation;
    if (0.01 * rep * rep > signing_fee) s /= 2;
  }
  for (int kind = 0; kind < CLAUSE_KINDS; ++kind)
    if (release_clause[kind] > 0) s *= clause_factor(kind, t, t.release_fee, release_fee, age);
  const int y = end_date.year - t.end_date.year;
  const int a = std::clamp(preferred >= 0 ? preferred - age : age, -5, 5);
  double k = 1.0;
  if (t.release_clause[CLAUSE_MINIMUM_FEE]) k = 0.75;
  else if (a > 0 && (t.release_clause[CLAUSE_RELEGATION] || t.release_clause[CLAUSE_NON_PROMOTION])) k = 0.875;
  if (a < 0 && person->player) k *= 1 - 0.01 * a;
  const double f = std::clamp(std::pow(k, std::abs(y)), 0.5, 2.0);
  s = y < 0 ? s / f : s * f;
  return static_cast<int32_t>(std::clamp(s, -2147483648.0, 2147483647.0));
}

int STAFF_CONTRACT::compare_to_desired(const STAFF* person) const {
  if (!person) return 1;
  const int r = CONTRACT_MANAGER::rate_squad_status(person, this);
  const int c = squad_status();
  const int status = r < c && r != 0 && r != 7 ? r : c;
  STAFF_CONTRACT wanted = *this;
  wanted.set_to_desired_contract(person, contracts_club_by_id(club_id), -1, status, JOB_PLAYER, nullptr, nullptr);
  const int64_t a = score(person, &wanted), b = wanted.score(person, &wanted);
  int64_t x = b == 0 ? 0 : a * 100 / b;
  const int n = std::clamp((current_date.year - start_date.year) * 365 + current_date.day - start_date.day, 0, 500);
  const int p89 = person->loyalty;
  if (n < p89 * 15 + 100) x = static_cast<int64_t>(x + 50 + p89 * 7.5 - n / 2);
  return x < 50 ? 1 : x < 80 ? 3 : 2;
}
