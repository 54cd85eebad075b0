// How much a club may spend on transfers now: its balance projected over the board's planning
// horizon (wages, ground and facility costs, expected income), less commitments and heavy
// spending, with a share held in reserve, the board's grants, the country's limits and, for a
// human manager buying a player he knows little about, the board's caution.
#include <algorithm>
#include <cstdint>

#include "code/club/finance_record.h"
#include "code/club/finance_services.h"
#include "code/club/finance_util.h"
#include "code/comp/comp_table.h"
#include "code/database/club_questions.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/managers/fog_of_war.h"

namespace {

using finance::club_in;
using finance::club_in_any;
using finance::trunc;

// What the projection carries from step to step.
struct PROJECTION {
  const CLUB_FINANCE& record;
  const CLUB* club;
  int64_t r;
  int64_t d;      // the division's reputation
  int64_t n = 0;  // the horizon in weeks
  int64_t b;      // the running result
  int64_t commitments = 0;
  int64_t extra_wages = 0;
  int64_t heavy = 0;  // heavy spending of the season
};

int64_t listed_players(const CLUB* club) {
  int64_t total = 0;
  for (const STAFF* person : club->squad)
    if (person && person->id >= 0 && person->id < db_staff_count && staff_transfer_listed_by_club(person, club))
      total += person->value;
  return total;
}

int64_t horizon(const CLUB* club) {
  int64_t n = 16;
  if (const NON_PLAYER* chairman = finance::chairman_record(club)) {
    n = chairman->business_acumen + 6;
    const int ambition = club->chairman->ambition;
    if (ambition > 15) n -= ambition - 15;
  }
  if (club_in(club, named_index::GERMANY)) n += 5;
  return n;
}

void costs(PROJECTION& p) {
  const CLUB* c = p.club;
  const double n = static_cast<double>(p.n);
  p.b -= trunc((static_cast<double>(int64_t{p.record.wage_bill} + p.extra_wages) -
                static_cast<double>(p.record.wage_offset) * 2.0 / 3.0) *
               n);
  if (!c->stadium) {
    p.b -= 2500 * p.n;
  } else if (c->owns_stadium) {
    const double k = p.r > 5750 ? 1.25 : p.r > 4250 ? 1.15 : p.r > 1250 && finance::professional(c) ? 1.05 : 1;
    p.b -= trunc(static_cast<double>(c->stadium->capacity) * n * k);
  } else {
    p.b -= 2 * int64_t{c->stadium->capacity} * p.n;
  }
  const int64_t f = c->training_facilities;
  const int64_t cost = f < 6 ? f * p.n * 200 : f < 16 ? (f - 2) * p.n * 500 : (f - 12) * p.n * 2000;
  p.b -= trunc(0.25 * static_cast<double>(cost));
  p.b -= p.r * p.n;
}

double continental_scale(const CLUB* c) {
  using namespace named_index;
  if (!c->nation) return 0;
  if (club_in_any(c, {ENGLAND, GERMANY, ITALY, FRANCE, SCOTLAND, SPAIN})) return 1;
  if (club_in_any(c, {HOLLAND, SWEDEN, BELGIUM, PORTUGAL, TURKEY})) return 0.65;
  if (club_in_any(c, {DENMARK, NORWAY})) return 0.35;
  return 0.5;
}

void income(PROJECTION& p) {
  using namespace named_index;
  const CLUB* c = p.club;
  const double n = static_cast<double>(p.n);
  const double r = static_cast<double>(p.r);
  p.b += trunc(r * c->attendance * n * (p.r >= 4000 ? 0.001 : 0.0005));
  if (c->nation) {
    const int64_t tv = club_in_any(c, {ENGLAND, ITALY, SPAIN}) ? 5000 : club_in_any(c, {GERMANY, FRANCE}) ? 2500 : 750;
    p.b += tv * p.d * p.d;
  }
  p.b += trunc(r * r * n * (c->owns_stadium ? 0.001 : 0.0005));
  if (c->continental_comp != -1 && finance::professional(c)) p.b += trunc(300 * r * continental_scale(c));
}

void heavy_spending(PROJECTION& p) {
  const int64_t s = std::max<int64_t>(p.record.this_season.players_bought - p.record.this_season.players_sold, 0);
  p.heavy = std::max<int64_t>(s - 8000000, 0);
  p.b -= std::max<int64_t>(p.commitments, 0) + p.heavy;
}

void reserve(PROJECTION& p) {
  if (p.b <= 0) return;
  using namespace named_index;
  const CLUB* c = p.club;
  const int64_t balance = p.record.balance;
  const double share = 0.1 * static_cast<double>(balance);
  if (static_cast<double>(p.b) < share) {
    p.b = std::min<int64_t>(trunc(share), 2500000);
    return;
  }
  int64_t kept = trunc(0.5 * static_cast<double>(p.b));
  const NON_PLAYER* manager = finance::manager_record(c);
  if (manager && p.r != 0) {
    double ratio = static_cast<double>(manager->current_reputation) / static_cast<double>(p.r);
    if (ratio < 1) ratio = std::max(ratio, 0.5);
    kept = trunc(static_cast<double>(kept) * ratio * ratio);
  }
  const bool german_or_none = !c->nation || club_in(c, GERMANY);
  kept = std::max(kept, balance - (german_or_none ? 15000000 : 10000000));
  if (c->public_company ||
      club_in_any(c, {SWEDEN, NORWAY, UNITED_STATES, PORTUGAL, DENMARK, FINLAND, SCOTLAND, TURKEY}) || german_or_none)
    kept = std::min(kept, (german_or_none ? 35000000 : 40000000) - (std::max<int64_t>(p.commitments, 0) + p.heavy));
  kept = std::max<int64_t>(kept, 50000);
  if (p.b > kept) p.b = kept + trunc(0.1 * static_cast<double>(p.b - kept));
}

// Keeps only a share of what exceeds the threshold.
int64_t share_above(int64_t b, int64_t threshold, double share) {
  return b > threshold ? threshold + trunc(static_cast<double>(b - threshold) * share) : b;
}

void standing_limits(PROJECTION& p) {
  using namespace named_index;
  const CLUB* c = p.club;
  if (p.r > 5000) {
    const int64_t least = trunc(static_cast<double>(200 * p.r - 1000000) * static_cast<double>(p.d) / 17);
    if (p.b < least) p.b = std::max<int64_t>(least, 50000);
  }
  if (p.r < 3500) p.b = std::min(p.b, (finance::professional(c) ? 500 : 250) * p.r);
  p.b = std::max<int64_t>(p.b, 0);
  if (club_in_any(c, {SWEDEN, NORWAY, DENMARK, WALES, UNITED_STATES, FINLAND, REPUBLIC_OF_IRELAND, NORTHERN_IRELAND,
                      ARGENTINA}))
    p.b = share_above(p.b / 2, 2500000, 0.1);
  else if (club_in_any(c, {BELGIUM, PORTUGAL}))
    p.b = share_above(p.b, 15000000, 0.25);
  else if (club_in(c, BRAZIL))
    p.b = share_above(p.b, 2500000, 0.25);
  else if (club_in_any(c, {GERMANY, FRANCE, SCOTLAND, HOLLAND}))
    p.b = share_above(p.b, 17500000, 0.25);
}

// The knowledge factor of r x r by the level at which the manager knows the person.
double knowledge_factor(int level, bool poor_small) {
  if (level == 2) return 0.04;
  if (level == 1) return poor_small ? 0.01 : 0.02;
  return poor_small ? 0.005 : 0.01;
}

bool knowledge_limit(PROJECTION& p, const STAFF* person) {
  const CLUB* c = p.club;
  if (!attribute_masking || !fog_of_war_table || !human_controls_club(c, 0, 1)) return false;
  const STAFF* manager = club_manager(c);
  const FOG_OF_WAR* fog = manager ? fog_of_war_table->for_manager(manager) : nullptr;
  const int level = fog ? fog->knowledge_of(person) : 0;
  if (level >= KNOWLEDGE_FULL) return false;
  const int wealth = finance::nation_wealth(c->nation);
  const double r = static_cast<double>(p.r);
  int64_t least = trunc(r * r * knowledge_factor(level, wealth < 9 && p.r < 4250));
  const NON_PLAYER* record = finance::manager_record(c);
  if (record && p.r != 0)
    least = trunc(static_cast<double>(least) * std::clamp(record->current_reputation / r, 0.1, 1.0));
  if (c->division) least = trunc(static_cast<double>(least) * std::clamp(wealth * 0.05, 0.25, 1.0));
  if (p.record.balance < 0) {
    const double part =
        person->player && p.r != 0 ? std::clamp(person->player->current_reputation / r, 0.15, 0.85) * 0.65 : 0.65;
    least = trunc(static_cast<double>(least) * part);
  }
  if (p.b <= least) return false;
  p.b = least + trunc(static_cast<double>(p.b - least) * 0.125);
  if (p.b > 125000) p.b = std::min(p.b, trunc(1.75 * static_cast<double>(least)));
  return true;
}

}  // namespace

int64_t CLUB_FINANCE::get_transfer_budget(const STAFF* person, bool include_listed, int8_t* limited, bool knowledge,
                                          bool pending_deals) const {
  if (limited) *limited = 0;
  const CLUB* c = club();
  if (!c) return balance;
  PROJECTION p{*this, c, c->reputation, finance::division_reputation(c), 0, balance};
  if (include_listed) p.b += listed_players(c);
  if (pending_deals && human_controls_club(c, 0, 1))
    finance_services.pending_deals(c, person, &p.commitments, &p.extra_wages);
  if (!c->division || !comp_table_of(c->division)) return p.b;
  p.n = horizon(c);
  costs(p);
  income(p);
  heavy_spending(p);
  reserve(p);
  p.b += finance_services.extra_transfer_funds(c);
  standing_limits(p);
  if (person && knowledge && knowledge_limit(p, person) && limited) *limited = 1;
  return p.b;
}
