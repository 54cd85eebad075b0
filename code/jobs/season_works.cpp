// The boards' work on their grounds at the end of a season: buying the ground, safety work,
// better training facilities, under-soil heating, a roof, a bigger ground or seats, the promises
// made to human managers, the dividends; and the works a league's ground criteria ask for.
#include <algorithm>
#include <cstdint>

#include "code/club/finance_manager.h"
#include "code/club/finance_news.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_text_names.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/jobs/job_market.h"
#include "code/jobs/util.h"
#include "framework/utils.h"

void (*season_works_observer)(const CLUB* club, int kind, int64_t amount, int64_t value) = nullptr;

namespace {

constexpr int64_t GROUND_PRICE = 20000000;
constexpr int64_t SAFETY_PER_POINT = 10000;
constexpr int LARGEST_GROUND = 125000;
constexpr int LARGEST_TESTED_GROUND = 120000;

int32_t clamp32(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, 0, INT32_MAX)); }

void tell(const CLUB* club, int kind, int64_t amount, int64_t value) {
  if (season_works_observer) season_works_observer(club, kind, amount, value);
}

void maintenance(CLUB* club, CLUB_FINANCE& money, int64_t amount, int kind, int64_t value) {
  money.book(FIN_GROUND_MAINTENANCE, amount);
  if (current_manager_manager) current_manager_manager->works_paid += amount;
  tell(club, kind, amount, value);
}

// The other club that owns the stadium, or null.
CLUB* stadium_owner(const CLUB* club) {
  for (int32_t i = 0; i < db_club_count; ++i) {
    CLUB* other = &db_clubs[i];
    if (other != club && other->owns_stadium && other->stadium == club->stadium) return other;
  }
  return nullptr;
}

void buy_ground(CLUB* club, CLUB_FINANCE& money) {
  CLUB* owner = stadium_owner(club);
  CLUB_FINANCE* seller = owner && current_finance_manager ? current_finance_manager->get_club_finance(owner) : nullptr;
  if (owner && !(seller && (seller->crisis_state == CRISIS_RECEIVERS || seller->crisis_state == CRISIS_BANKERS_WARNING)))
    return;
  club->owns_stadium = 1;
  maintenance(club, money, GROUND_PRICE, SEASON_WORKS_PURCHASE, club->stadium->id);
  finance_post_stadium_change(club, club->stadium->id, STADIUM_CHANGE_PURCHASE);
  if (!owner) return;
  owner->owns_stadium = 0;
  if (seller) seller->book(FIN_INVESTMENTS, GROUND_PRICE);
  finance_post_stadium_change(owner, club->stadium->id, STADIUM_CHANGE_SALE);
}

// Step 4: a board that no human answers to improves the training ground on its own.
void board_improvements(CLUB* club, CLUB_FINANCE& money, int64_t B) {
  const int r = club->reputation;
  const STAFF* manager = club->manager;
  int f = club->training_facilities;
  if (!manager || !manager->non_player || jobs::is_human(manager) || r == 0 || f >= 20 || f <= r / 500 + 8 ||
      B <= 2250000 || utils_random(40) >= manager->non_player->youngsters)
    return;
  maintenance(club, money, f * 50000LL + 75000, SEASON_WORKS_TRAINING, f + 1);
  ++f;
  if (f < 20) {
    if (r > 8250 || money.balance > 15000000) {
      maintenance(club, money, std::max<int64_t>(1000000, 4500000 - 200000LL * f), SEASON_WORKS_TRAINING, 20);
      f = 20;
    } else if ((f < 16 && r > 5250) || (f < 20 && r > 7250)) {
      maintenance(club, money, f * 50000LL + 75000, SEASON_WORKS_TRAINING, f + 1);
      ++f;
    }
  }
  club->training_facilities = static_cast<uint8_t>(f);
}

// The ground's size after a refused or impossible enlargement: the site may take more next time.
void enlargement_refused(CLUB* club, bool pending) {
  STADIUM* s = club->stadium;
  if (s->capacity < 30000) s->expansion_capacity = clamp32(static_cast<int64_t>(s->expansion_capacity) + 1500);
  if (pending) finance_post_plans_cancelled(club, 2, PLANS_REFUSED_PERMISSION);
}

// The enlargement in places, a multiple of 500, held to what the site allows.
int64_t enlargement(int64_t v, const STADIUM& s) {
  v = v / 500 * 500;
  const int64_t C = s.capacity, L = s.expansion_capacity;
  if (C + v > L) v = std::max<int64_t>(L - C, 0);
  return std::min<int64_t>(v, std::max<int64_t>(L / 3, 5000));
}

void enlarge(CLUB* club, CLUB_FINANCE& money, int64_t B, bool pending) {
  STADIUM* s = club->stadium;
  const bool professional = club->professional_status == 1;
  const int64_t v = professional ? enlargement(B > 20000000 ? 16000 : static_cast<int64_t>(B * 0.1) / 125, *s)
                                 : enlargement(B > 20000000 ? 21000 : static_cast<int64_t>(B * 0.2) / 50, *s);
  if (v < 1000) {
    enlargement_refused(club, pending);
    return;
  }
  s->capacity = clamp32(s->capacity + v);
  if (professional) {
    s->seated_capacity = clamp32(s->seated_capacity + v);
    maintenance(club, money, (v / 1000 + 1) * 750000 + 125 * v, SEASON_WORKS_ENLARGED, v);
    finance_post_stadium_change(club, clamp32(v), STADIUM_CHANGE_ENLARGE_SEATS);
  } else {
    maintenance(club, money, (v / 1000 + 1) * 50000 + 50 * v, SEASON_WORKS_STANDING, v);
    finance_post_stadium_change(club, clamp32(v), STADIUM_CHANGE_STANDING);
  }
}

// Standing places turned into seats: the seats grow, the ground keeps its size.
void install_seats(CLUB* club, CLUB_FINANCE& money, int64_t B) {
  STADIUM* s = club->stadium;
  const int64_t standing = static_cast<int64_t>(s->capacity) - s->seated_capacity;
  if (utils_random(20) + 5 >= jobs::division_reputation(club) || standing <= 0) return;
  const int64_t v = std::min<int64_t>(static_cast<int64_t>(B * 0.2) / 75 / 500 * 500, standing);
  if (v >= 500) {
    s->seated_capacity = clamp32(s->seated_capacity + v);
    maintenance(club, money, (v / 1000 + 1) * 50000 + 75 * v, SEASON_WORKS_SEATS, v);
    finance_post_stadium_change(club, clamp32(v), STADIUM_CHANGE_INSTALL_SEATS);
  } else if (s->capacity < 30000) {
    s->expansion_capacity = clamp32(static_cast<int64_t>(s->expansion_capacity) + 1500);
    finance_post_plans_cancelled(club, 2, PLANS_REFUSED_PERMISSION);
  }
}

// Step 6: at most one work on the ground a season.
void ground_works(CLUB* club, CLUB_FINANCE& money, int64_t B, bool pending) {
  STADIUM* s = club->stadium;
  const int r = club->reputation;
  const int64_t C = s->capacity;
  if (B > 17500000 && r > 7500 && C > 25000 && !s->undersoil_heating) {
    s->undersoil_heating = 1;
    maintenance(club, money, 1500000, SEASON_WORKS_HEATING, 0);
    finance_post_stadium_change(club, s->id, STADIUM_CHANGE_HEATING);
    return;
  }
  if (B > 75000000 && r > 9250 && C > 57500 && club->training_facilities == 20 && !s->retractable_roof) {
    s->retractable_roof = 1;
    maintenance(club, money, 7500000, SEASON_WORKS_ROOF, 0);
    return;
  }
  if (!(B > 5250000 || (jobs::is_human(club->manager) && B + 1000LL * r > 5250000))) {
    if (pending) finance_post_plans_cancelled(club, 2, -1);
    return;
  }
  const COMP_CLUB_STATS* stats = jobs::division_stats(club);
  const double A = stats && stats->home_games > 0 ? static_cast<double>(stats->home_attendance) / stats->home_games : 0;
  if (C > LARGEST_GROUND) return;
  if (pending || A > 0.92 * C || (2LL * r > C && r > 4250)) enlarge(club, money, B, pending);
  else install_seats(club, money, B);
}

void pay_dividend(CLUB* club, CLUB_FINANCE& money, int64_t B) {
  const int64_t r = club->reputation;
  const int64_t T = std::max<int64_t>(8000 * r, 500000);
  int64_t d = 0;
  if (club->public_company && B > T) {
    d = r < 4000 ? std::max<int64_t>(50000, r * (utils_random(501) + 1500)) : r * (utils_random(501) + 2000);
  } else {
    const STAFF* chair = jobs::chairman(club);
    const int64_t b = chair ? std::max<int64_t>(500, r + 105 - 15 * chair->loyalty - 5 * chair->non_player->resources) : r;
    if (B > 6000 * b) d = r * (utils_random(501) + (r < 4000 ? 1000 : 1500));
    else if (B > 3000 * b) d = r < 4000 ? 500 * r : 750 * r;
  }
  if (d <= 0) return;
  money.book(FIN_DIVIDENDS, d);
  if (current_manager_manager) current_manager_manager->dividends_paid += d;
  tell(club, SEASON_WORKS_DIVIDEND, d, 0);
  finance_post_dividend(club, d);
}

}  // namespace

void MANAGER_MANAGER::season_club_step(CLUB* club, CLUB_FINANCE& money) {
  if (!club || club_is_national_side(club)) return;
  MANAGER_CLUB_RECORD* r = record(club);
  int64_t B = money.balance;
  if (club->stadium) {
    if (!club->owns_stadium) {
      if (club->division && B > 35000000) buy_ground(club, money);
    } else if (club->division) {
      const int n = money.neglect_points;
      if (B > 750000 && n > 10) {
        // Safety work of about 10,000 a neglect point puts half of the neglect right.
        const int64_t cost = SAFETY_PER_POINT * n;
        maintenance(club, money, cost, SEASON_WORKS_SAFETY, n);
        money.neglect_points = static_cast<int8_t>(n / 2);
        B -= cost;
      }
      board_improvements(club, money, B);
      const bool pending = r && (r->flags & BOARD_PROMISED_STADIUM) && jobs::is_human(club->manager);
      if (pending) r->flags = static_cast<uint8_t>(r->flags & ~BOARD_PROMISED_STADIUM);
      ground_works(club, money, B, pending);
    }
  }
  if (r && (r->flags & BOARD_APPROVED_TRAINING)) {
    if (B > 250000 - 500LL * club->reputation) {
      upgrade_training_facilities(club, money);
      finance_post_stadium_change(club, -1, STADIUM_CHANGE_TRAINING);
    } else {
      finance_post_plans_cancelled(club, STADIUM_CHANGE_TRAINING, -1);
    }
    r->flags = static_cast<uint8_t>(r->flags & ~BOARD_APPROVED_TRAINING);
  }
  pay_dividend(club, money, B);
}

void MANAGER_MANAGER::upgrade_training_facilities(CLUB* club, CLUB_FINANCE& money) {
  if (!club) return;
  const int r = club->reputation;
  int f = club->training_facilities;
  maintenance(club, money, f * 50000LL + 75000, SEASON_WORKS_TRAINING, f);
  f += f < 19 ? 2 : 1;
  if (f < 20 && r > 8250) {
    maintenance(club, money, std::max<int64_t>(2000000, (22 - f) * 250000LL), SEASON_WORKS_TRAINING, 20);
    f = 20;
  } else if (f < 14 && r > 5250) {
    maintenance(club, money, std::max<int64_t>(1000000, 3500000 - 150000LL * f), SEASON_WORKS_TRAINING, f);
    f = std::max(f + 4, 16);
  } else if ((f < 16 && r > 4250) || (f < 20 && r > 7250)) {
    f = r > 7250 ? 20 : std::max(f + 2, 12);
    maintenance(club, money, f * 50000LL + 75000, SEASON_WORKS_TRAINING, f);
  }
  club->training_facilities = static_cast<uint8_t>(std::min(f, 20));
}

bool MANAGER_MANAGER::expand_stadium(CLUB* club, int seats, int capacity, int32_t comp_id, bool test) {
  if (!club || club_is_national_side(club) || !club->stadium) return false;
  CLUB_FINANCE* money = current_finance_manager ? current_finance_manager->get_club_finance(club) : nullptr;
  if (!money) return false;
  STADIUM* s = club->stadium;
  const int64_t a = seats, q = capacity, F = s->seated_capacity, C = s->capacity;
  const bool all_seated = a == q;
  int64_t g = std::max<int64_t>(a - F, 0), e = 0;
  if (all_seated && C > a) g += std::max<int64_t>(C - F, 0);
  else e = std::max<int64_t>(q - C - g, 0);
  if (g == 0 && e == 0) return true;
  const int64_t m = g > F && C > F ? std::min(g - F, C - F) : 0;
  const int64_t t = (g / 1000 + 1) * 750000 + 125 * g + 75 * m + 50 * e;
  const STAFF* chair = jobs::chairman(club);
  const int64_t B = money->balance;
  if (test) {
    if (C > LARGEST_TESTED_GROUND) return false;
    s->expansion_capacity = clamp32(std::max<int64_t>(s->expansion_capacity, C + e + g));
    if (chair) {
      const int h = chair->non_player->resources;
      if (t >= B && t >= 500000LL * h) {
        chair->non_player->resources = static_cast<uint8_t>(std::min(h + 1, 20));
        return false;
      }
      if (utils_random(h) == 0 && t > B && t < 500000LL * h) money->book(FIN_INVESTMENTS, t);
    } else if (t >= B && t >= 1000000 && utils_random(5) != 0) {
      return false;
    }
  } else {
    s->expansion_capacity = clamp32(std::max<int64_t>(s->expansion_capacity, C + e + g));
  }
  if (all_seated) {
    // Standing places turned into seats add no places: the ground grows only to the places asked.
    s->capacity = clamp32(std::max(C, q) + e);
    s->seated_capacity = s->capacity;
  } else {
    s->capacity = clamp32(C + e + g);
    s->seated_capacity = clamp32(std::min<int64_t>(F + g + m, static_cast<int64_t>(s->capacity)));
  }
  maintenance(club, *money, t, SEASON_WORKS_GROUND_CRITERIA, s->capacity);
  finance_post_ground_expansion(club, comp_text_comp(comp_id), m != 0 && e == 0 ? 0 : 1);
  return true;
}
