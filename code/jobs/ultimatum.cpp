// Ultimatums both ways: a board tying its manager's fate to the next match (and settling it after
// a defeat), and a human manager's ultimatum to his board with the board's answer and what
// follows from it.
#include <algorithm>

#include "code/club/finance_manager.h"
#include "code/comp/comp_stats.h"
#include "code/comp/fixture.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/preferences.h"
#include "code/database/staff_runtime.h"
#include "code/game/game.h"
#include "code/jobs/job_market.h"
#include "code/jobs/ultimatum_news.h"
#include "code/jobs/util.h"
#include "code/transfers/market_services.h"
#include "framework/game_entry.h"
#include "framework/utils.h"

namespace {

constexpr int RESULT_GIVES_IN = 1;
constexpr int RESULT_DISMISSED = 2;
constexpr int RESULT_EXCUSED = 3;
constexpr int RESULT_INEXPERIENCED = 4;

bool amateur(const CLUB* club) { return club->professional_status == 3; }

int64_t stadium_target(int C, int N, bool halved) {
  int64_t t = N > 18 ? 7LL * C + 5000 : N >= 16 ? 5LL * C + 2500 : N >= 12 ? 3LL * C + 10000 : N >= 9 ? 2LL * C + 2500
                                                                                                   : 2LL * C + 1250;
  return halved ? t / 2 : t;
}

int facilities_target(int C, int N, bool halved) {
  int t;
  if (N > 14) t = C > 6250 ? 20 : C > 4250 ? 15 : C > 3250 ? 10 : 7;
  else if (N >= 9) t = C > 6250 ? 15 : C > 4250 ? 10 : 4;
  else t = C > 6250 ? 10 : C > 4250 ? 7 : 2;
  return halved ? t / 2 : t;
}

// The rules a refused demand ends with: whether the board dismisses (2) or excuses (3) him.
int refusal(double S, double A, int F, bool weak) {
  if (S <= A) return RESULT_DISMISSED;
  if (F > 2) return RESULT_EXCUSED;
  return weak ? RESULT_DISMISSED : RESULT_EXCUSED;
}

}  // namespace

bool MANAGER_MANAGER::issue_board_ultimatum(CLUB* club) {
  if (!club || !club->manager || !club->division || !record(club)) return false;
  FIXTURE next;
  if (!jobs::next_fixture(club, &next)) return false;
  CLUB* opponent = next.home == club ? next.away : next.home;
  jobs_post_board_ultimatum(club, opponent, next.comp_id);
  ultimatum_clubs.push_back(club->id);
  return true;
}

bool MANAGER_MANAGER::ultimatum_follow_up(CLUB* club) {
  if (!club) return false;
  for (auto it = ultimatum_clubs.begin(); it != ultimatum_clubs.end(); ++it) {
    if (*it != club->id) continue;
    ultimatum_clubs.erase(it);
    if (!club->manager || jobs::days_in_post(club->manager, club) <= 100) return false;
    const COMP_CLUB_STATS* s = jobs::division_stats(club);
    const RECORD_RUN_ENTRY winless = s ? s->winless_run : RECORD_RUN_ENTRY{};
    queue_departure(club, DEPARTURE_SACKED, !s || winless.length < 1 ? 7 : 2);
    return true;
  }
  return false;
}

int MANAGER_MANAGER::judge_ultimatum(int kind, CLUB* club, STAFF* manager) {
  MANAGER_CLUB_RECORD* r = record(club);
  if (!r || !manager || !manager->non_player) return RESULT_INEXPERIENCED;
  const int d = current_date.days_since(r->last_ultimatum);
  r->last_ultimatum = current_date;
  const int j = jobs::days_in_post(manager, club);
  int m = j < 30 ? -500 : j < 180 ? -250 : 250;
  if (d < 15) m += 750;
  else if (d < 30) m += 500;
  else if (d < 180) m -= 250;
  if (const STAFF* chair = jobs::chairman(club)) {
    const int P = chair->non_player->patience;
    if (P == 1) m -= 500;
    else if (P < 6) m -= 250;
    else if (P > 15) m += 250;
  }
  const int R = manager->non_player->current_reputation;
  if (d > 180 || (d > 90 && j < 90))
    return R < 5250 || current_date.days_since(game_start_date) < 180 ? RESULT_INEXPERIENCED : RESULT_EXCUSED;
  const int C = club->reputation, B = r->board_confidence, F = jobs::expectation_form(club);
  const int N = club->nation ? club->nation->standing : 0;
  const double S = r->net_spending, A = r->spending_allowance;
  const STAFF* chair = club->chairman;
  const STAFF* chair_np = jobs::chairman(club);
  switch (kind) {
    case 1: {
      if (R < 4250) return RESULT_DISMISSED;
      if (B < 4250 && R < C + m + 750) return RESULT_DISMISSED;
      const int64_t capacity = club->stadium ? club->stadium->capacity : 0;
      if (capacity < stadium_target(C, N, amateur(club)) && C > 5750 && F >= 0 && B > 7250) return RESULT_GIVES_IN;
      if (F <= 2 && (R <= 5250 || R <= C + m + 750)) return RESULT_DISMISSED;
      return B > 2500 + utils_random(7500) ? RESULT_EXCUSED : RESULT_DISMISSED;
    }
    case 2: {
      if (R < 4250 - m) return RESULT_DISMISSED;
      if (B < 4250 - m && R < C - m + 750) return RESULT_DISMISSED;
      if (club->training_facilities < facilities_target(C, N, amateur(club)) && C > 5750 && F >= 0 && B > 7250 - m)
        return RESULT_GIVES_IN;
      if (F <= 2 && (R <= 5250 - m || R <= C - m - 750)) return RESULT_DISMISSED;
      return B > 2500 + utils_random(5250) ? RESULT_EXCUSED : RESULT_DISMISSED;
    }
    case 3: {
      const int64_t budget = market_services.transfer_budget ? market_services.transfer_budget(club, nullptr) : 0;
      const int64_t resources = budget + static_cast<int64_t>(S);
      int64_t target = C > 7500 ? 5000LL * C - 25000000 : C > 5250 ? 1000LL * C - 2250000 : 100LL * C - 450000;
      target = static_cast<int64_t>(static_cast<double>(target) * (F > 4 ? 1.5 : F >= 0 ? 0.75 : 0.25));
      if (R < 4250 - m) return RESULT_DISMISSED;
      if (B < 4250 - m && R < C - m + 750) return RESULT_DISMISSED;
      if (resources > target) {
        if (S <= A) return RESULT_DISMISSED;
        if (F > 2) return RESULT_EXCUSED;
        return R > 5750 && R > C - m - 750 ? RESULT_EXCUSED : RESULT_DISMISSED;
      }
      if ((chair ? utils_random(chair->ambition) : utils_random(5)) == 0) return RESULT_EXCUSED;
      const int64_t amount = C > 7500 ? 5000LL * C - 32500000 : C > 4250 ? 1000LL * C - 2250000 : 100LL * C + 50000;
      const CLUB_FINANCE* money = current_finance_manager ? current_finance_manager->get_club_finance(club) : nullptr;
      if (money && amount > money->balance) {
        if (chair_np ? utils_random(chair_np->non_player->business_acumen) > 1 : utils_random(5) != 0)
          return RESULT_EXCUSED;
      }
      r->extra_transfer_funds = static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX));
      return RESULT_GIVES_IN;
    }
    default: {
      CLUB_FINANCE* money = current_finance_manager ? current_finance_manager->get_club_finance(club) : nullptr;
      int o = (chair_np ? 10 - chair_np->non_player->business_acumen : 0) +
              jobs::state_willingness(money ? money->get_financial_state() : 0);
      o = static_cast<int>(o * (F > 4 ? 1.5 : F > 0 ? 0.75 : 0.25));
      if (R < 5000 || R < C - m - 1500) return RESULT_DISMISSED;
      if (r->wage_raise_percent != 0) return refusal(S, A, F, R <= 5750 || R <= C - m - 1250);
      const bool weak = R <= 5750 - m || R <= C - m - 1250;
      if (money && money->wage_ceiling > 90000) return refusal(S, A, F, weak);
      const int willing = utils_random(o);
      if (money && willing > utils_random(50)) {
        const int raise = chair_np ? std::max(5, chair_np->ambition - 5) : 5 + utils_random(10);
        r->wage_raise_percent = static_cast<uint8_t>(raise);
        money->scale_max_wage(static_cast<int8_t>(raise));
        return RESULT_GIVES_IN;
      }
      return refusal(S, A, F, weak);
    }
  }
}

void MANAGER_MANAGER::manager_ultimatum(STAFF* manager, CLUB* club, int kind) {
  MANAGER_CLUB_RECORD* r = record(club);
  if (!r || !manager || !manager->non_player || !club->division || !club->stadium) return;
  const int R = manager->non_player->current_reputation;
  const int days = jobs::days_in_post(manager, club);
  const bool leaked = R > 6750 || R > 2000 + utils_random(6750);
  if (leaked) {
    const bool backed = jobs::expectation_form(club) > 0 || (r->board_target > 5250 && days > 1000) || r->board_target > 6250 ||
                        (days < 180 && R > 6500);
    jobs_post_private_meeting(manager, club, kind, 1, backed ? 2 : 1, false);
  }
  const int result = judge_ultimatum(kind, club, manager);
  jobs_post_private_meeting(manager, club, kind, 3, result, leaked);
  if (result == RESULT_DISMISSED) {
    int reason;
    if (R > 5250 && (R > 7250 || R > club->reputation - 750)) reason = 12;
    else if (days < 240) reason = 13;
    else reason = leaked ? 14 : 15;
    queue_departure(club, DEPARTURE_SACKED, reason);
    STAFF* chair = jobs::chairman(club);
    if (chair && chair->preferences) {
      const int grudge = utils_random(chair->non_player->patience);
      if (grudge < utils_random(21)) staff_add_disliked_staff(chair, manager, true);
    }
  } else if (result == RESULT_EXCUSED || result == RESULT_INEXPERIENCED) {
    r->board_confidence = static_cast<int16_t>(
        std::clamp(r->board_confidence - (result == RESULT_EXCUSED ? 1250 : 500), 1, 10000));
  }
}
