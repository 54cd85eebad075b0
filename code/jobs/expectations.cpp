// The season's expectations of a board or an association: the expected league place and the
// expectation bits, the season's fresh start of the record, and a long-serving manager without
// the board's confidence shown the door.
#include <algorithm>

#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/league.h"
#include "code/comp/league_services.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/fines/fine_manager.h"
#include "code/jobs/job_market.h"
#include "code/jobs/news.h"
#include "code/jobs/util.h"
#include "code/transfers/market_services.h"
#include "framework/utils.h"

namespace {

// The expected place p moved by the club's money, its promotion or relegation and the manager's
// years at the club.
int adjusted_place(const CLUB* club, int p, int years_days) {
  const int state = jobs::financial_state(club);
  const int32_t budget = market_services.transfer_budget ? market_services.transfer_budget(club, nullptr) : 0;
  switch (state) {
    case -2: p += 1; break;
    case -1: if (p < 5) p += 1; break;
    case 0: if (p > 5 && budget > 250 * club->reputation) p -= 1; break;
    case 1: p -= p > 5 ? 2 : 1; break;
    default: p -= p > 5 ? 3 : 2; break;
  }
  const int now = jobs::division_reputation(club);
  const int before = club->last_division ? club->last_division->reputation : now;
  if (club->last_division && club->last_division != club->division && now > before) {
    p += p > 10 ? 3 : p > 5 ? 2 : 4;
  } else if (club->last_division && club->last_division != club->division) {
    p -= p > 10 ? 7 : p > 5 ? 3 : p >= 3 ? 2 : 0;
  } else if (years_days < 365) {
    p += 1;
  } else if (years_days > 1825) {
    if (p > 10) p -= 2;
    if (p > 5) p -= 1;
  } else if (years_days > 1095 && p > 10) {
    p -= 1;
  }
  return p;
}

uint16_t expectation_bits(const CLUB* club, LEAGUE* league, int p) {
  int e1 = 0, e2 = 0;
  if (league_services.nation_places) league_services.nation_places(club->nation, &e1, &e2);
  const bool promotion = league->has_promotion();
  const bool relegation = league->has_relegation();
  const int teams = league->team_count;
  if (!promotion && p <= e1) return EXPECT_TITLE;
  if (club->nation->id != named_index::AUSTRALIA && !promotion && p <= e1 + e2) return EXPECT_CONTINENTAL;
  if (promotion && p <= league->promoted_places) return EXPECT_PROMOTION;
  if (league->playoff_up_places > 0 && p <= league->playoff_up_places) return EXPECT_PLAY_OFFS;
  if (p <= teams / 2) return EXPECT_RESPECTABLE;
  if (relegation && p >= teams - league->relegated_places) return EXPECT_RELEGATION_BATTLE;
  return relegation ? EXPECT_AVOID_RELEGATION : 0;
}

// The extra ambitions of a board of a top division, and great continental success.
void ambitions(const CLUB* club, LEAGUE* league, MANAGER_CLUB_RECORD& r) {
  const int p = jobs::patience(club);
  if (!(r.flags & BOARD_NEW_MANAGER) && !league->has_promotion() && jobs::chairman(club)) {
    const int k = p + 5 * r.expected_position;
    if (utils_random(50) > k)
      r.expectations |= EXPECT_AMBITION_1;
    else if (utils_random(75) > k)
      r.expectations |= EXPECT_CUP;
    else if (utils_random(100) > k)
      r.expectations |= EXPECT_AMBITION_3;
  }
  if (!jobs::in_continental(club, true)) return;
  CLUB_COMP* record = club->continental_comp < db_comp_count ? &db_club_comps[club->continental_comp] : nullptr;
  COMP* comp = record ? comp_table_of(record) : nullptr;
  COMP_STATS* stats = comp ? comp_stats_of(comp) : nullptr;
  const COMP_CLUB_STATS* s = stats ? stats->find_club_id(club->id) : nullptr;
  if (!s || s->progress[1] > 1) return;
  const int t = (29 - p) / 5;
  if (s->final_position <= t) {
    r.expectations |= EXPECT_GLORY;
  } else if (s->final_position <= t + 4) {
    r.expectations ^= EXPECT_AMBITION_1 | EXPECT_AMBITION_3;
    r.expectations |= EXPECT_CUP;
  }
}

void season_confidence(MANAGER_CLUB_RECORD& r) {
  if (r.board_confidence >= 6500) return;
  r.board_confidence = static_cast<int16_t>((5 * r.board_confidence + 27500) * 0.1);
  r.board_target = static_cast<int16_t>((5 * r.board_target + 25000) * 0.1);
  r.staff_confidence = static_cast<int16_t>((5 * r.staff_confidence + 25000) * 0.1);
  r.long_term_confidence = static_cast<int16_t>((5 * r.long_term_confidence + 25000) * 0.1);
}

// The manager's reputation pulled toward the club's.
void pull_reputation(const CLUB* club) {
  STAFF* m = club_manager(club);
  if (!m || !m->non_player) return;
  NON_PLAYER* np = m->non_player;
  const int c = club->reputation;
  if (np->current_reputation < c) {
    np->current_reputation = static_cast<int16_t>(std::min(10000, np->current_reputation + static_cast<int>(0.1 * (c - np->current_reputation))));
    np->world_reputation = static_cast<int16_t>(std::min(10000, np->world_reputation + static_cast<int>(0.05 * (c - np->world_reputation))));
    if (np->current_reputation < c)
      np->current_reputation = static_cast<int16_t>(np->current_reputation + static_cast<int>(0.1 * (c - np->current_reputation)));
  }
  if (jobs::is_human(m) && m->loyalty < 20) ++m->loyalty;
}

void season_counters(MANAGER_CLUB_RECORD& r) {
  r.flags &= static_cast<uint8_t>(~(BOARD_NEW_MANAGER | BOARD_REQUEST_MARK));
  r.board_request_count = 0;
  r.request_flags &= static_cast<uint8_t>(~0x1F);
  r.extra_transfer_funds = 0;
  r.wage_raise_percent = 0;
  r.appeal_count = 0;
  r.results_mood = r.transfer_mood = r.supporter_mood = 0;
}

}  // namespace

void MANAGER_MANAGER::set_expectations(CLUB* club, bool announce) {
  MANAGER_CLUB_RECORD* rp = record(club);
  if (!rp) return;
  MANAGER_CLUB_RECORD& r = *rp;
  r.expectations = 0;
  r.expected_position = 0;
  r.spending_allowance = static_cast<double>(club->reputation) * club->reputation * 0.25;
  r.net_spending *= 0.25;
  r.fa_request_count = 0;
  STAFF* manager = club_manager(club);
  const bool national = club_is_national_side(club);
  if (!(r.flags & BOARD_NEW_MANAGER) && manager && !national) {
    const int32_t y = jobs::days_in_post(manager, club);
    const int limit = jobs::chairman(club) ? jobs::patience(club) : 10;
    if ((y > 3650 && r.board_confidence < 3500 && utils_random(30) > limit) ||
        (y > 1825 && y <= 3650 && r.board_confidence < 3000 && utils_random(20) > limit))
      queue_departure(club, DEPARTURE_SACKED, 6);
  }
  if (national) {
    // No national side has a current competition yet: the association speaks of friendlies.
    r.expected_position = club_is_second_national_side(club) ? 0 : -1;
    if (announce) jobs_post_fa_expectations(club, 0, -1);
  } else if (manager) {
    LEAGUE* league = jobs::division_league(club);
    if (!league || !club->nation || !(club->nation->flags & 0x3)) {
      r.expectations = EXPECT_AVOID_RELEGATION;
    } else {
      const COMP_CLUB_STATS* s = jobs::division_stats(club);
      if (!s || s->final_position == 0) {
        r.expected_position = 8;
        r.expectations |= EXPECT_RESPECTABLE;
        jobs_post_board_expectations(club, r.expectations);
        return;
      }
      int p = s->final_position;
      if (p == league->team_count) --p;
      p = adjusted_place(club, p, jobs::days_in_post(manager, club));
      p = std::clamp(p, 1, std::max(1, league->team_count - 1));
      r.expected_position = static_cast<int8_t>(p);
      if ((r.flags & BOARD_NEW_MANAGER) && s->progress[1] && s->progress[2]) {
        p = static_cast<int>((p + s->progress[0]) * 0.5);
        p = std::clamp(p, static_cast<int>(s->progress[1]), static_cast<int>(s->progress[2]));
        r.expected_position = p;
      }
      r.expectations = expectation_bits(club, league, r.expected_position);
      ambitions(club, league, r);
    }
    if (announce) jobs_post_board_expectations(club, r.expectations);
  }
  season_confidence(r);
  r.financial_state = static_cast<int8_t>(jobs::financial_state(club));
  pull_reputation(club);
  season_counters(r);
  if (current_fine_manager) current_fine_manager->halve_fine_count(club);
}

void MANAGER_MANAGER::assess_national_manager(CLUB* side, int32_t competition, int grade) {
  MANAGER_CLUB_RECORD* r = record(side);
  STAFF* manager = side ? club_manager(side) : nullptr;
  if (!r || !manager) return;
  const int32_t y = jobs::days_in_post(manager, side);
  const int c = side->reputation;
  int b = r->board_confidence;
  if (y < 365) b = std::max(b, 6500);
  // The verdict's news, then the board's decision on the manager (kind 1, reason 6 or 0).
  auto verdict = [&](int value) {
    r->board_confidence = static_cast<int16_t>(value);
    jobs_post_fa_assessment(side, competition, grade);
  };
  switch (grade) {
    case 3:
      verdict(std::max(std::min(b + 1250, 10000), 8500));
      return;
    case 2:
      verdict(std::max(std::min(b + 750, 10000), 6500));
      if (!jobs::is_human(manager) && y > 3650 && c > 3750 + utils_random(15000))
        queue_departure(side, DEPARTURE_SACKED, 6);
      return;
    case 1:
      r->board_confidence = static_cast<int16_t>(b);
      return;
    case 0:
      r->board_confidence = static_cast<int16_t>(b - 250);
      if (static_cast<int16_t>(r->expectations) != -3) return;
      verdict(3500);
      if (y > 3650)
        queue_departure(side, DEPARTURE_SACKED, 6);
      else if (c > 6750 && y > 1460 && utils_random(15000) < c)
        queue_departure(side, DEPARTURE_SACKED, 6);
      else if (c > 6750 && y > 1460)
        consider_position(side, false);
      return;
    case -1:
      verdict(std::clamp(b - 750, 1, 3500));
      if (y > 1460)
        queue_departure(side, DEPARTURE_SACKED, 6);
      else if (y > 730 && utils_random(20000) < c)
        queue_departure(side, DEPARTURE_SACKED, 0);
      else if (y > 730)
        consider_position(side, false);
      return;
    case -2:
      verdict(std::clamp(b - 1250, 1, 3000));
      if (y > 730 || 1250 + utils_random(15000) < c)
        queue_departure(side, DEPARTURE_SACKED, 0);
      else
        consider_position(side, false);
      return;
    case -3:
      verdict(std::clamp(b - 1750, 1, 3000));
      queue_departure(side, DEPARTURE_SACKED, 0);
      return;
    default:  // not a grade: the association says nothing
      return;
  }
}
