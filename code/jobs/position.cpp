// The daily order of the job market, a board deciding whether to act against its manager (a
// reprieve, an ultimatum, a resignation, a vote of confidence or the sack), the reason given for a
// departure, and the departures carried out.
#include <algorithm>

#include "code/comp/comp_stats.h"
#include "code/comp/key_nation.h"
#include "code/comp/league.h"
#include "code/database/club_questions.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/jobs/job_market.h"
#include "code/jobs/news.h"
#include "code/jobs/util.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

namespace {

constexpr uint32_t LOST_CONFIDENCE = 0x10000000;
uint8_t last_month_seen = 0;
bool month_uninitialised = true;

// Whether every counted result of the last five is a win (at least one counted).
bool all_recent_wins(const COMP_CLUB_STATS& s) {
  int counted = 0;
  for (int8_t code : s.form) {
    const auto c = static_cast<uint8_t>(code);
    if (c == 1 || c == 2 || c == 253) return false;
    if (c == 3) ++counted;
  }
  return counted > 0;
}

// Step 4's chance that the board acts, or -1 when the table or the form stops it.
int chance_to_act(const CLUB* club, int conf, int p, bool has_chairman) {
  int c = conf > 3500 ? 10 : conf > 3000 ? 200 : 500;
  const COMP_CLUB_STATS* s = jobs::division_stats(club);
  LEAGUE* league = jobs::division_league(club);
  if (!s || !league) return c;
  const int half = has_chairman ? p / 2 : 5;
  if (league->playoff_up_places != 0 && s->progress[1] <= league->playoff_up_places && s->games > 30 - half) return -1;
  if (league->has_promotion() && s->progress[1] <= league->promoted_places) return -1;
  if (all_recent_wins(*s)) return -1;
  const RECORD_RUN_ENTRY won = s->won_run, unbeaten = s->unbeaten_run, winless = s->winless_run, lost = s->lost_run;
  if (won.length > 1) {
    if (c == 10 || won.length > 2) return -1;
    if (c == 200) c = 50;
  } else if (unbeaten.length > 1) {
    if (c == 10 || unbeaten.length > 3) return -1;
    if (c == 200) c = 100;
  } else if (winless.length > 1) {
    c = static_cast<int>(c * 1.5);
  } else if (lost.length > 1) {
    if (c == 10) c = 200;
    else if (c == 200) c = 300;
  }
  return c;
}

int squad_lost_confidence(const CLUB* club) {
  if (!game_services.club_contract_grievance) return 0;
  int n = 0;
  for (STAFF* p : club->squad)
    if (p && p->player && (game_services.club_contract_grievance(p, club) & LOST_CONFIDENCE)) ++n;
  return n;
}

bool relegation_trouble(const CLUB* club) {
  const COMP_CLUB_STATS* s = jobs::division_stats(club);
  LEAGUE* league = jobs::division_league(club);
  if (!s || !league || !(club->nation && (club->nation->flags & 0x3))) return false;
  const RECORD_RUN_ENTRY winless = s->winless_run;
  const int line = league->team_count - league->relegated_places;
  return s->games > 25 && winless.length > 1 && league->has_relegation() && s->progress[0] > line &&
         s->progress[2] <= line;
}

}  // namespace

void jobs_reset_month() { month_uninitialised = true; }

void MANAGER_MANAGER::queue_departure(CLUB* club, uint8_t kind, int reason) {
  MANAGER_CLUB_RECORD* r = record(club);
  if (!r) return;
  departures.push_back(PENDING_DEPARTURE{kind, static_cast<uint8_t>(reason), club->id});
  r->flags |= BOARD_DEPARTURE_DECIDED;
}

void MANAGER_MANAGER::process_day() {
  const DATE half_year_ago = current_date.subtract_days(180);
  const auto month = static_cast<uint8_t>(current_date.month());
  if (month_uninitialised) {
    last_month_seen = month;
    month_uninitialised = false;
  } else if (month != last_month_seen) {
    last_month_seen = month;
    for (int32_t i = 0; i < db_club_count; ++i) {
      CLUB* club = &db_clubs[i];
      if (club_is_national_side(club) && (!club->nation || !club->nation->continent)) continue;
      jobs_post_confidence_update(club);
    }
    list_non_players();
    fix_missing_jobs();
  }
  for (int h = 0; h < 16; ++h) {
    STAFF* m = human_manager_record(h);
    if (!jobs::available_human(m) || !m->club) continue;
    if (m->club_joined < half_year_ago)
      if (MANAGER_CLUB_RECORD* r = record(m->club)) r->flags &= static_cast<uint8_t>(~BOARD_NEW_MANAGER);
  }
  if (current_date.day % 7 == 0) weekly_review();
  process_appeals();
  process_departures();
  process_pending_moves();
}

void MANAGER_MANAGER::consider_position(CLUB* club, bool lost) {
  MANAGER_CLUB_RECORD* r = record(club);
  STAFF* manager = club ? club->manager : nullptr;
  if (!r || !manager || jobs::before_start() || (r->flags & BOARD_DEPARTURE_DECIDED)) return;
  // A defeat under the board's ultimatum settles it.
  if (lost && ultimatum_follow_up(club)) return;
  if (r->board_confidence > 4275 || jobs::days_in_post(manager, club) < 150) return;
  const bool has_chairman = jobs::chairman(club) != nullptr;
  const int p = jobs::patience(club);
  NON_PLAYER* np = manager->non_player;
  if (np && np->current_reputation > 5000 && np->current_reputation > club->reputation - 750 &&
      jobs::days_in_post(manager, club) < 400 && utils_random(p) != 0) {
    r->board_confidence = 4275;
    return;
  }
  int c = chance_to_act(club, r->board_confidence, p, has_chairman);
  if (c < 0) return;
  if (jobs::retiring(manager)) c /= 4;
  if (utils_random(has_chairman ? 50 * p : 500) > c) return;
  if (utils_random(has_chairman ? p + 1 : 11) == 0 && issue_board_ultimatum(club)) return;
  if (!jobs::is_human(manager) && !jobs::retiring(manager) && utils_random(manager->pressure) == 0 &&
      utils_random(4) == 0) {
    queue_departure(club, DEPARTURE_RESIGNS, departure_reason(club));
    return;
  }
  const bool judged = club_is_national_side(club) || club->division;
  const int32_t since_considered = current_date.days_since(r->position_considered);
  bool compare;
  if (has_chairman) {
    compare = judged && utils_random(p) < 5 && utils_random(20) != 0;
    if (!compare) {
      if (since_considered > 14) jobs_post_position_considered(club, true);
      return;
    }
  } else {
    compare = judged && utils_random(3) == 0;
  }
  if (compare) {
    const int s = np ? rate_candidate(manager, club, nullptr, JOB_MANAGER) : 0;
    if (s > best_alternative_score(club, manager) + 450) {
      r->board_confidence = static_cast<int16_t>(std::max(1, static_cast<int>(r->board_confidence * 0.9)));
      if (since_considered > 30) jobs_post_position_considered(club, false);
      return;
    }
  }
  if (np) np->current_reputation = static_cast<int16_t>(std::max(has_chairman ? 1500 : 1, np->current_reputation - 250));
  queue_departure(club, DEPARTURE_SACKED, departure_reason(club));
}

int MANAGER_MANAGER::departure_reason(const CLUB* club) {
  const MANAGER_CLUB_RECORD* r = record(club);
  if (!r || club_is_national_side(club)) return 0;
  const bool key_nation = club->nation && key_nation_find_entry(club->nation) >= 0;
  const COMP_CLUB_STATS* s = jobs::division_stats(club);
  if (squad_lost_confidence(club) > 2) return 9;
  if (key_nation && relegation_trouble(club)) return 11;
  if (key_nation && r->spending_allowance < r->net_spending && r->results_mood < -300) return 10;
  if (r->results_mood < -750 && !(s && s->won_run.length > 0) && utils_random(3) == 0) return 2;
  if (key_nation && (r->flags & BOARD_POSITION_DROP)) return 7;
  if (r->finance_mood < -350) return 3;
  if (r->transfer_mood < -750) return 5;
  if (r->staff_confidence < r->board_confidence &&
      utils_random_margin(r->board_confidence, r->staff_confidence) > 0)
    return 8;
  if (r->supporter_mood < -750 && utils_random(3) != 0) return 4;
  if (club->manager && jobs::days_in_post(club->manager, club) > utils_random(2000) + 1000) return 6;
  return 0;
}

void MANAGER_MANAGER::process_departures() {
  // Every departure queued when the walk starts is carried out today; any queued meanwhile wait.
  const size_t due = departures.size();
  std::vector<PENDING_DEPARTURE> today(departures.begin(), departures.begin() + static_cast<std::ptrdiff_t>(due));
  departures.erase(departures.begin(), departures.begin() + static_cast<std::ptrdiff_t>(due));
  for (const PENDING_DEPARTURE& d : today) {
    if (d.club < 0 || d.club >= db_club_count) continue;
    CLUB* club = &db_clubs[d.club];
    STAFF* previous = club->manager;
    if (!previous) continue;
    remove_manager(club, d.kind, d.reason, false);
    if (club_is_active(club)) add_job_vacancy(club, previous);
  }
}
