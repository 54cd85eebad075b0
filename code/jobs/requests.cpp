// A human manager's requests: to his board (a bigger stadium, youth investment, transfer funds, a
// higher wage ceiling, time to rebuild) and to his association (a referee complaint, a match
// postponement), each decided at once and answered by news.
#include <algorithm>
#include <cstdint>

#include "code/club/finance_manager.h"
#include "code/comp/comp_stats.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/key_nation.h"
#include "code/contracts/manager.h"
#include "code/contracts/staff_contract.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/staff_runtime.h"
#include "code/jobs/job_market.h"
#include "code/jobs/requests.h"
#include "code/jobs/util.h"
#include "code/officials/officials_manager.h"
#include "code/transfers/market_services.h"
#include "framework/game_entry.h"
#include "framework/utils.h"

namespace {

constexpr int FA_REFEREE = 1;
constexpr int FA_POSTPONEMENT = 2;
constexpr int FA_GRANTED = 0;
constexpr int FA_REFUSED = 1;
constexpr int FA_ALLOWANCE_REACHED = 3;
constexpr int FA_ALLOWANCE_EXCEEDED = 5;
constexpr int FA_NOT_POSSIBLE = 6;
constexpr int32_t COMPLAINT_FINE = 25000;
constexpr int SQUAD_STATUS_COUNTED = 20;

int16_t clamp_confidence(int value) { return static_cast<int16_t>(std::clamp(value, 1, 10000)); }

// Today lies strictly inside the season of the club's nation (entry 0 without a nation).
bool in_season(const CLUB* club) {
  const int entry = club->nation ? key_nation_find_entry(club->nation) : 0;
  if (entry < 0 || entry >= KEY_NATION_COUNT) return false;
  const KEY_NATION& e = key_nation_table[entry];
  return e.season_start < current_date && current_date < e.season_end;
}

// The in-season factor of the league place against the expected one (1.5 well behind, 0.25 at or
// above it), 0.75 out of season.
double position_factor(const CLUB* club, const MANAGER_CLUB_RECORD& r, const COMP_CLUB_STATS& s) {
  if (!in_season(club)) return 0.75;
  const int gap = r.expected_position - s.progress[0];
  return gap > 4 ? 1.5 : gap <= 0 ? 0.25 : 1.0;
}

int64_t funds_target(int C) {
  if (C > 7500) return 5000LL * C - 25000000;
  if (C > 5250) return 1000LL * C - 2250000;
  return 100LL * C - 450000;
}

int64_t funds_amount(int C) {
  if (C > 7500) return 5000LL * C - 32500000;
  if (C > 4250) return 1000LL * C - 2250000;
  return 100LL * C + 50000;
}

int stadium_request(CLUB* club, MANAGER_CLUB_RECORD& r, const CLUB_FINANCE& money, int R) {
  const int C = club->reputation;
  if (R < 5000 || R < C - 1500) return REQUEST_LOW_REPUTATION;
  if (r.flags & BOARD_PROMISED_STADIUM) return REQUEST_ALREADY;
  if (!club->stadium || !club->owns_stadium) return REQUEST_NOT_OWNER;
  const int32_t capacity = club->stadium->capacity;
  if (capacity > 75000) return REQUEST_NOT_WILLING;
  const int64_t needed = capacity > 25000 ? 7500000 : capacity > 15000 ? 5000000 : 2500000;
  if (money.balance < needed) return REQUEST_NO_MONEY;
  if (club->attendance <= 0.85 * capacity) return REQUEST_NOT_WILLING;
  const STAFF* chair = club->chairman;
  if ((chair ? utils_random(chair->ambition) : utils_random(5)) == 0) return REQUEST_NOT_WILLING;
  r.flags |= BOARD_PROMISED_STADIUM;
  return REQUEST_GRANTED;
}

int youth_request(CLUB* club, MANAGER_CLUB_RECORD& r, const CLUB_FINANCE& money, int R) {
  const int C = club->reputation, L = club->training_facilities;
  if (R < 4250 || R < C - 1500) return REQUEST_LOW_REPUTATION;
  if (r.flags & BOARD_APPROVED_TRAINING) return REQUEST_ALREADY;
  if (money.balance < (L + 2) * 125000LL) return REQUEST_NO_MONEY;
  const bool granted = (C > 7250 && L < 20) || (C > 4750 && L < 15) || (C > 3250 && L < 10) ||
                       (money.balance > 1250000 && L < 6);
  const STAFF* chair = club->chairman;
  if (!granted && (chair ? chair->ambition - L + 10 : 20 - L) < utils_random(20)) return REQUEST_NOT_WILLING;
  r.flags |= BOARD_APPROVED_TRAINING;
  return REQUEST_GRANTED;
}

int funds_request(CLUB* club, MANAGER_CLUB_RECORD& r, const CLUB_FINANCE& money, const COMP_CLUB_STATS& s, int R) {
  const int C = club->reputation;
  if (R < 5000 || R < C - 1500) return REQUEST_LOW_REPUTATION;
  if (r.extra_transfer_funds != 0) return REQUEST_ALREADY;
  if (money.balance < 2500000) return REQUEST_NO_MONEY;
  if (r.net_spending > r.spending_allowance) return REQUEST_OVERSPENT;
  const STAFF* chair = club->chairman;
  if ((chair ? utils_random(chair->ambition) : utils_random(5)) == 0) return REQUEST_NOT_WILLING;
  const int64_t budget = market_services.transfer_budget ? market_services.transfer_budget(club, nullptr) : 0;
  const int64_t resources = budget + static_cast<int64_t>(r.net_spending);
  const auto target = static_cast<int64_t>(static_cast<double>(funds_target(C)) * position_factor(club, r, s));
  if (resources > target) return REQUEST_NOT_WILLING;
  const int64_t amount = funds_amount(C);
  const STAFF* chair_np = jobs::chairman(club);
  if (amount > money.balance && utils_random(chair_np ? chair_np->non_player->business_acumen : 10) != 0)
    return REQUEST_NO_MONEY;
  r.extra_transfer_funds = static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX));
  return REQUEST_GRANTED;
}

// The raise of the wage ceiling in percent when the board grants one.
int wage_raise(const CLUB* club) {
  const STAFF* chair = jobs::chairman(club);
  return chair ? std::max(5, chair->ambition - 5) : 5 + utils_random(10);
}

int wage_request(CLUB* club, MANAGER_CLUB_RECORD& r, CLUB_FINANCE& money, const COMP_CLUB_STATS& s, int R) {
  const int C = club->reputation;
  if (R < 5000 || R < C - 1500) return REQUEST_LOW_REPUTATION;
  if (r.wage_raise_percent != 0) return REQUEST_ALREADY;
  if (money.wage_ceiling > 60000) return REQUEST_NOT_WILLING;
  const STAFF* chair = jobs::chairman(club);
  int o = (chair ? 10 - chair->non_player->business_acumen : 0) + jobs::state_willingness(money.get_financial_state());
  o = static_cast<int>(o * position_factor(club, r, s));
  const int willing = utils_random(o);
  if (willing <= utils_random(100)) return REQUEST_NOT_WILLING;
  const int raise = wage_raise(club);
  r.wage_raise_percent = static_cast<uint8_t>(raise);
  money.scale_max_wage(static_cast<int8_t>(raise));
  return REQUEST_GRANTED;
}

int time_request(CLUB* club, MANAGER_CLUB_RECORD& r) {
  if (r.request_flags & REQUEST_TIME_GRANTED) return REQUEST_ALREADY;
  if (r.board_confidence > 4275) return REQUEST_NOT_WILLING;
  const STAFF* chair = jobs::chairman(club);
  const int t = jobs::days_in_post(club->manager, club) - (chair ? 10 * chair->non_player->patience : 100);
  if (t >= 180) return REQUEST_TIME_ENOUGH;
  r.request_flags |= REQUEST_TIME_GRANTED;
  r.board_confidence = clamp_confidence(std::max(r.board_confidence + 1250, 4275));
  return REQUEST_GRANTED;
}

bool can_make_requests(const CLUB* club) {
  return club && club->division && club->manager && club->manager->non_player && !club_is_national_side(club);
}

// The squad players away with a national squad on the date, and the injured ones who matter.
void count_missing(const CLUB* club, const DATE& date, int* away, int* injured) {
  *away = *injured = 0;
  for (STAFF* p : club->squad) {
    if (!p) continue;
    if (game_services.away_with_national_squad && game_services.away_with_national_squad(p, date, club)) ++*away;
    const STAFF_CONTRACT* k =
        current_contract_manager ? current_contract_manager->get_club_contract(p, club) : nullptr;
    if (k && k->language_status > SQUAD_STATUS_COUNTED && staff_injury_state(p) == 2) ++*injured;
  }
}

// Too late in the season of the club's nation to move a match.
bool late_season(const CLUB* club) {
  const int entry = club->nation ? key_nation_find_entry(club->nation) : 0;
  if (entry < 0 || entry >= KEY_NATION_COUNT) return false;
  const DATE end = key_nation_table[entry].season_end;
  if (end.year != current_date.year) return false;
  return end.day > 60 ? current_date.day > end.day - 60 : current_date.day > 340;
}

}  // namespace

bool MANAGER_MANAGER::board_request_available(const CLUB* club, int kind) {
  return !(kind == BOARD_REQUEST_YOUTH && club && club->training_facilities >= 20);
}

int MANAGER_MANAGER::board_request(CLUB* club, int kind) {
  MANAGER_CLUB_RECORD* r = record(club);
  if (!r || !can_make_requests(club) || kind < BOARD_REQUEST_STADIUM || kind > BOARD_REQUEST_TIME) return -1;
  const int n = r->board_request_count = static_cast<uint8_t>(std::min(255, r->board_request_count + 1));
  const STAFF* chair = jobs::chairman(club);
  const int a = chair ? chair->non_player->patience / 5 + 2 : 3;
  int outcome = -1;
  if (kind != BOARD_REQUEST_TIME) {
    if (n == a) {
      outcome = REQUEST_ALLOWANCE_USED;
    } else if (n > a) {
      outcome = REQUEST_ALLOWANCE_EXCEEDED;
      r->board_confidence = clamp_confidence(r->board_confidence - 250);
    } else if (r->board_confidence < 3500) {
      outcome = REQUEST_LOW_CONFIDENCE;
    }
  }
  if (outcome < 0) {
    r->request_flags = static_cast<uint8_t>((r->request_flags & ~0x1E) | ((kind & 0xF) << 1));
    CLUB_FINANCE* money = current_finance_manager ? current_finance_manager->get_club_finance(club) : nullptr;
    const COMP_CLUB_STATS* s = jobs::division_stats(club);
    if (!money || !s) return -1;
    const int R = club->manager->non_player->current_reputation;
    switch (kind) {
      case BOARD_REQUEST_STADIUM: outcome = stadium_request(club, *r, *money, R); break;
      case BOARD_REQUEST_YOUTH: outcome = youth_request(club, *r, *money, R); break;
      case BOARD_REQUEST_TRANSFER_FUNDS: outcome = funds_request(club, *r, *money, *s, R); break;
      case BOARD_REQUEST_WAGES: outcome = wage_request(club, *r, *money, *s, R); break;
      default: outcome = time_request(club, *r); break;
    }
  }
  jobs_post_board_request_reply(club, kind, outcome);
  return outcome;
}

int MANAGER_MANAGER::fa_request(CLUB* club, int kind) {
  MANAGER_CLUB_RECORD* r = record(club);
  if (!r || !can_make_requests(club) || (kind != FA_REFEREE && kind != FA_POSTPONEMENT)) return -1;
  const int n = r->fa_request_count = static_cast<uint8_t>(std::min(255, r->fa_request_count + 1));
  const int C = club->reputation;
  const int a = C > 7750 ? 7 : C > 5250 ? 4 : C > 3250 ? 3 : 2;
  const bool human = human_controls_club(club, 0, 1);
  if (kind == FA_REFEREE) {
    // The press's reactions have no story of their own yet: only the board and the money move.
    if (n == a && jobs::expectation_form(club) < -1) return -1;
    if ((n > a && human) || n == a + 1) {
      utils_random(3);
      if (CLUB_FINANCE* money = current_finance_manager ? current_finance_manager->get_club_finance(club) : nullptr)
        money->pay_league_fine(COMPLAINT_FINE);
      r->board_confidence = clamp_confidence(r->board_confidence + (jobs::expectation_form(club) >= 0 ? 250 : 250 * a - n));
      consider_position(club, false);
      return -1;
    }
  }
  if (n == a) {
    jobs_post_fa_request_reply(club, kind, FA_ALLOWANCE_REACHED, 0);
    return FA_ALLOWANCE_REACHED;
  }
  if (n > a) {
    r->board_confidence = clamp_confidence(r->board_confidence - 100);
    jobs_post_fa_request_reply(club, kind, FA_ALLOWANCE_EXCEEDED, 0);
    return FA_ALLOWANCE_EXCEEDED;
  }
  if (!human) return -1;
  FIXTURE f;
  if (kind == FA_REFEREE) {
    if (!jobs::last_played_fixture(club, &f)) return -1;
    OFFICIAL* ref = f.referee >= 0 && f.referee < db_official_count ? &db_officials[f.referee] : nullptr;
    const float average = ref && officials_manager_data ? officials_manager_data->get_average_rating(ref) : 6.0f;
    const int last = ref && officials_manager_data ? officials_manager_data->get_last_rating(ref) : 6;
    if (!ref || average >= 5.5f || last >= 7 || utils_random(200) != 0) {
      jobs_post_fa_request_reply(club, kind, FA_REFUSED, last);
      return FA_REFUSED;
    }
    const int32_t old_surname = ref->second_name ? ref->second_name->id : -1;
    if (officials_manager_data) officials_manager_data->dismiss_official(*ref);
    jobs_post_referee_dismissed(club, old_surname, ref->second_name ? ref->second_name->id : -1);
    return FA_GRANTED;
  }
  if (!jobs::next_fixture(club, &f)) return -1;
  int away = 0, injured = 0;
  count_missing(club, fixture_date(f), &away, &injured);
  int outcome;
  if (f.comp != club->division || late_season(club)) {
    outcome = FA_NOT_POSSIBLE;
  } else if (away > 2 || ((away > 1 || injured > 4) && C > 4750 + utils_random(1250))) {
    outcome = FA_GRANTED;
    if (fixture_calendar && fixture_calendar->remove_fixture(f)) {
      fixture_calendar->redate_fixture(f);
      fixture_calendar->add_fixture(f, 1);
    }
  } else {
    outcome = FA_REFUSED;
  }
  jobs_post_fa_request_reply(club, kind, outcome, 0);
  if (outcome == FA_GRANTED) jobs_post_match_rescheduled(f, club, away);
  return outcome;
}
