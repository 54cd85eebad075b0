// A computer club's offer of a contract: what the person wants from it, scaled by the caller's
// factor, kept within the club's wage limit, shortened for older players, with a release-fee floor
// when he wants one, and stored for his answer. Beside it the small questions of the contract
// screens: the wage floor, the role he would take, the club's season month, whether he will talk
// about new terms, and negotiated terms put back.
#include <algorithm>
#include <cmath>

#include "code/comp/key_nation.h"
#include "code/contracts/club_money.h"
#include "code/contracts/manager.h"
#include "code/contracts/module.h"
#include "code/contracts/people_terms.h"
#include "code/contracts/shortlist_view.h"
#include "code/database/attributes.h"
#include "code/database/club_questions.h"
#include "code/database/club_staff.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/staff_runtime.h"
#include "code/game/loop.h"
#include "code/transfers/manager.h"

namespace {

int retirement_state(const STAFF* person) {
  if (!db_staff_runtime || person->id < 0 || person->id >= db_staff_runtime_count) return 0;
  return (db_staff_runtime[person->id].level_flags >> 4) & 0x3;
}

// The fee floor a player who wants a minimum-fee clause asks against the deal's worth.
double fee_floor(const TRANSFER_OFFER* offer, int32_t fee) {
  if (!offer) return fee >= 50000 ? 0 : 50000;
  const double v = offer->get_weighted_value(false, false, false, true, true);
  if (v <= 50000) return fee >= 100000 ? 0 : 100000;
  if (v <= 1000000) return 100000 + 2.5 * (v - 50000);
  if (v <= 5000000) return 2425000 + 1.5 * (v - 1000000);
  return 8425000 + 1.25 * (v - 5000000);
}

void scale_bonuses(STAFF_CONTRACT& terms, double factor) {
  for (int kind = BONUS_GOAL; kind <= BONUS_CLEAN_SHEET; ++kind)
    if (terms.bonus(kind) >= 0) terms.set_bonus(kind, static_cast<int32_t>(terms.bonus(kind) * factor));
}

int32_t clamp_money(double amount) { return static_cast<int32_t>(std::clamp(amount, -2147483648.0, 2147483647.0)); }

// Shortens the contract to end in `latest` at the latest; a wage raised by a tenth when cut.
void end_by(STAFF_CONTRACT& terms, int latest) {
  if (terms.end_date.year <= latest) return;
  const DATE end = terms.end_date;
  terms.end_date = DATE::from_day_of_year(std::min<int16_t>(end.day, 364), latest);
  terms.wage = clamp_money(terms.wage * 1.1);
}

// An older player gets a shorter contract with better bonuses; a well-paid one in his thirties may
// have his wage held to what his standing could still earn over the contract.
void ageing_terms(const STAFF* person, const CLUB* club, const STAFF_CONTRACT* present, STAFF_CONTRACT& terms,
                  double& limit) {
  const PLAYER* p = person->player;
  if (!p) return;
  const double years = current_date.days_since(person->birth_date) * 0.0027397260;
  const double v = natural_goalkeeper(p)
                       ? years - 2
                       : years - ((p->stamina + p->natural_fitness + person->professionalism) / 3 - 15) * 0.4;
  const int year = current_date.year;
  if (v > 34 || (present && present->squad_status() == 6)) {
    end_by(terms, year + 1);
    scale_bonuses(terms, 1.25);
  } else if (v > 31) {
    end_by(terms, year + 2);
    scale_bonuses(terms, 1.3);
  } else if (v > 29 && club->reputation > 1.2 * p->world_reputation) {
    end_by(terms, year - static_cast<int>(std::lround(v)) + 34);
    scale_bonuses(terms, 1.5);
  }
  if (terms.wage <= 10000 || v <= 30) return;
  int64_t n = std::max<int32_t>(days_until(terms.end_date) / 7, 1);
  double c = static_cast<double>(n) * terms.wage;
  const double rep = p->current_reputation;
  const double d = std::min(8000.0, rep * rep * 0.00013333333);
  double e = (v - 30) * (v - 30);
  if (e <= 1) e = 1;
  const double g = std::trunc(d * d / e);
  if (1.5 * g >= c) return;
  while (n > 104 && g < c) {
    terms.wage = clamp_money(terms.wage * 1.1);
    n -= 52;
    c = static_cast<double>(n) * terms.wage;
  }
  if (g < c) limit = std::min(limit, g / static_cast<double>(n));
}

}  // namespace

int CONTRACT_MANAGER::offer_contract(STAFF* person, CLUB* club, STAFF_CONTRACT* out_terms, int32_t offer_id, double factor,
                                     int mode) {
  if (!person) return 0;
  STAFF_CONTRACT terms = STAFF_CONTRACT::empty();
  const STAFF_CONTRACT* main = get_contract(person);
  if (!club && main) club = contracts_club_by_id(main->club_id);
  if (!club || club_is_national_side(club) || retirement_state(person) != 0) return 0;
  if (!job_is_playing(person->club_job) && person->club == club && !club->manager && club_is_active(club)) return 0;
  if (human_controls_club(club, 0, 1) || staff_has_agreed_future_transfer(person)) return 0;
  const TRANSFER_OFFER* offer = offer_id != -1 && current_transfer_manager ? current_transfer_manager->get_offer_slot(offer_id) : nullptr;
  int role = 4, job = person->club_job;
  shortlist_view.role_and_job(club, person, &role, &job);
  if (role == 3 && player_reputation(person) > 5250) role = 2;
  if (terms.set_to_desired_contract(person, club, offer_id, role, job, nullptr, nullptr) == 0) return 0;
  terms.signing_fee = clamp_money(terms.signing_fee * factor);
  terms.wage = clamp_money(terms.wage * factor);
  if (terms.release_clause[CLAUSE_MINIMUM_FEE]) {
    terms.release_fee = clamp_money(std::max<double>(terms.release_fee, fee_floor(offer, terms.release_fee)));
  } else if ((terms.release_clause[CLAUSE_RELEGATION] || terms.release_clause[CLAUSE_NON_PROMOTION]) &&
             terms.release_fee < 50000) {
    terms.release_fee = 50000;
  }
  double limit = 0;
  if (job == JOB_PLAYER) {
    if (contract_club_max_wage(club, person, terms.squad_status(), &limit)) limit *= (factor + 1) * 0.5;
  } else {
    limit = contract_club_staff_amount(club, job);
  }
  const STAFF_CONTRACT* present = get_club_contract(person, club);
  ageing_terms(person, club, present, terms, limit);
  if (present) {
    if (present->end_date.year >= terms.end_date.year) return 0;
    int recovery = 0, length = 0;
    if (game_services.current_injury && game_services.current_injury(person, &recovery, &length) && recovery > 70) return 0;
  }
  if (transfer_system_change_in_force && terms.end_date.year > current_date.year + 5) {
    const DATE end = terms.end_date;
    terms.end_date = DATE::from_day_of_year(std::min<int16_t>(end.day, 364), current_date.year + 5);
  }
  if (terms.wage > 1.4 * limit) return 0;
  if (terms.wage > limit) {
    const double r = terms.wage / std::max(limit, 1.0);
    terms.signing_fee = clamp_money(terms.signing_fee * r);
    scale_bonuses(terms, r);
    terms.wage = clamp_money(limit);
  }
  terms.clear_grievances(false);
  if (out_terms) {
    *out_terms = terms;
    return 1;
  }
  const bool store = mode == 2 || (mode == 1 && present && marks[MARK_365].add_days(150) < present->end_date);
  if (store) set_contract_offer(terms, offer_id, -1, job, 1, 0);
  return 1;
}

int32_t CONTRACT_MANAGER::get_wage_floor(const STAFF* person, const CLUB* club) {
  STAFF_CONTRACT key = STAFF_CONTRACT::empty(), first = STAFF_CONTRACT::empty();
  key.set_to_desired_contract(person, club, -1, 1, JOB_PLAYER, nullptr, nullptr);
  first.set_to_desired_contract(person, club, -1, 2, JOB_PLAYER, nullptr, nullptr);
  return std::min(std::min(key.wage, 10000000), first.wage);
}

int CONTRACT_MANAGER::suggest_role(const STAFF* person) {
  if (!person) return JOB_SCOUT;
  const NON_PLAYER* np = person->non_player;
  const auto coaching = [np](int least) {
    return np && (attribute_from_intrinsic(np, np->coaching_outfield) >= least ||
                  attribute_from_intrinsic(np, np->coaching_goalkeepers) >= least);
  };
  if (person->player) return np && coaching(10) ? JOB_PLAYER_COACH : JOB_PLAYER;
  if (!np) return JOB_SCOUT;
  const int club_job = person->club_job, national_job = person->national_job;
  if (club_job == JOB_MANAGER || club_job == JOB_ASSISTANT_MANAGER || national_job == JOB_MANAGER ||
      national_job == JOB_ASSISTANT_MANAGER)
    return JOB_ASSISTANT_MANAGER;
  if (person->club && qualifies_for_role(club_job, person)) return club_job;
  if (person->national_side && qualifies_for_role(national_job, person)) return national_job;
  if (qualifies_for_role(club_job, person)) return club_job;
  return coaching(15) ? JOB_COACH : JOB_SCOUT;
}

int CONTRACT_MANAGER::get_nation_season(const CLUB* club) { return season_month_of_group(key_nation_season_group(club)); }

int CONTRACT_MANAGER::season_month_of_group(int group) {
  if (group < 0) return 6;
  const DATE start = key_nation_table[group].season_start;
  const int month = start.add_days(10).month();
  return month < 0 ? 0 : month;
}

int CONTRACT_MANAGER::will_discuss_new_contract(const STAFF_CONTRACT& terms) {
  const STAFF* person = terms.staff_id >= 0 && terms.staff_id < db_staff_count ? &db_staff[terms.staff_id] : nullptr;
  if (!person) return 0;
  const STAFF_CONTRACT* c = get_contract(person);
  if (!c || (c->grievances & 0x2) || terms.club_id != c->club_id || (person->non_player && !person->player)) return 1;
  if (terms.contract_type() == 0 || c->leaving || c->transfer_listed() || c->squad_status() >= 7) return 0;
  const bool nobody_interested =
      !db_staff_runtime || person->id >= db_staff_runtime_count || (db_staff_runtime[person->id].level_flags & 0x0F) == 0;
  const uint32_t g = static_cast<uint32_t>(c->grievances);
  if (person->age < 25 && nobody_interested && (g & ~0x2u) == 0 && !(g & 0x100)) return 1;
  if (c->is_unhappy() || (c->flags & CONTRACT_FLAG_WANTS_TO_LEAVE)) return 0;
  if (person->age <= 23 || c->run_in_team >= 3 || c->playing_time >= -50) return 1;
  const CLUB* club = contracts_club_by_id(c->club_id);
  const STAFF* manager = club ? club->manager : nullptr;
  return !manager || current_date.days_since(manager->club_joined) < 150 ? 1 : 0;
}

void CONTRACT_MANAGER::restore_negotiated_terms(STAFF_CONTRACT& terms) {
  const STAFF* person = terms.staff_id >= 0 && terms.staff_id < db_staff_count ? &db_staff[terms.staff_id] : nullptr;
  const CONTRACT_OFFER_RECORD* kept = person ? find_contract_offer(person->id, terms.club_id) : nullptr;
  if (!kept || kept->answer != 3) return;
  STAFF_CONTRACT desired = terms;
  desired.set_to_desired_contract(person, contracts_club_by_id(terms.club_id), -1, -1, JOB_PLAYER, nullptr, nullptr);
  const double before = terms.score(person, &desired);
  for (int kind = BONUS_GOAL; kind <= BONUS_CLEAN_SHEET; ++kind) terms.set_bonus(kind, kept->terms.bonus(kind));
  // The five clause bytes; the fee beside them is the offer's own.
  std::copy(std::begin(kept->terms.release_clause), std::end(kept->terms.release_clause), std::begin(terms.release_clause));
  terms.end_date = kept->terms.end_date;
  for (int round = 0; round < 50 && before > 0; ++round) {
    const double now = terms.score(person, &desired);
    if (now >= 0.97 * before && now <= 1.03 * before) break;
    const double step = (before - now) / 2;
    if (std::fabs(step) <= 10) break;
    terms.wage = clamp_money(terms.wage + step);
  }
}
