// Vacancies: the board's choice for a vacant post (the best candidate, else a fall-back), the
// bigger name linked with it, the dates of the rumour and the appointment, the daily walk that
// carries the appointments out, human managers' applications, and the monthly repair.
#include <algorithm>

#include "code/contracts/manager.h"
#include "code/database/club_questions.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/nationality.h"
#include "code/database/preferences.h"
#include "code/game/game.h"
#include "code/jobs/job_market.h"
#include "code/jobs/news.h"
#include "code/jobs/util.h"
#include "code/managers/human_manager.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/random_discard.h"
#include "framework/random_draw.h"
#include "framework/utils.h"


namespace {

constexpr int NO_SCORE = -1000000;
// Where the fall-back cycle over the computer staff goes on from (it walks down and wraps).
int32_t fallback_cursor = -1;
// Opening a vacancy may open others (and a holiday application opens one): kept from looping.
int vacancy_depth = 0;

bool vacancy_allowed(const CLUB* club) {
  if (!club_is_national_side(club)) return club->division || club->reputation >= 5000;
  const int32_t value = club->nation ? club->nation->player_count : 0;
  return club_is_second_national_side(club) ? value > 1000 : value > 100;
}

// The rumour's day: a day of the year above 364 moves into the next year as day random(5).
DATE rumour_day(const DATE& from, int days) {
  const int day = from.day + days;
  if (day > 364) return DATE::from_day_of_year(static_cast<int16_t>(utils_random(5)), from.year + 1);
  return DATE::from_day_of_year(static_cast<int16_t>(day), from.year);
}

// The appointment's day, with its rare extra delay; above 364 it becomes day random(5) + 4 of
// the next year.
DATE due_day(const DATE& from, int days, int rare) {
  int day = from.day + days;
  if (utils_random(rare) == 0) day += utils_random(20);
  if (day > 364) return DATE::from_day_of_year(static_cast<int16_t>(utils_random(5) + 4), from.year + 1);
  return DATE::from_day_of_year(static_cast<int16_t>(day), from.year);
}

// A computer person the fall-back may take.
bool fallback_fits(const STAFF& p, const CLUB* club, const STAFF* previous, const MANAGER_MANAGER& jobs_market) {
  if (&p == previous || !p.non_player || jobs::retiring(&p) || jobs::on_loan(&p)) return false;
  switch (p.club_job) {
    case JOB_NONE: case JOB_MANAGER: case JOB_ASSISTANT_MANAGER: case JOB_RESERVE_MANAGER:
    case JOB_COACH: case JOB_PLAYER: case JOB_PLAYER_MANAGER: case JOB_PLAYER_COACH: break;
    default: return false;
  }
  if (p.national_side && p.national_job == JOB_MANAGER) return false;
  if (!club_is_national_side(club) && p.club_job == JOB_MANAGER && p.club &&
      ((p.club->nation && p.club->nation->flags && jobs::division_league(p.club)) || p.club->reputation > 6500))
    return false;
  return !jobs_market.pending(&p);
}

void clear_application(MANAGER_CLUB_RECORD* r) {
  if (r) r->last_application = jobs_no_application_date();
}

}  // namespace

bool MANAGER_MANAGER::choose_fallback(CLUB* club, PENDING_MOVE& move) {
  for (STAFF* p : {club->assistant_manager, club->coaches[0]}) {
    if (p && p->non_player && p->id != move.previous_manager) {
      move.staff = p->id;
      move.score = 100;
      return true;
    }
  }
  const int32_t computers = db_staff_count - 16;
  if (computers <= 0) return false;
  if (fallback_cursor < 0 || fallback_cursor >= computers) fallback_cursor = computers - 1;
  const STAFF* previous = move.previous_manager >= 0 ? &db_staff[move.previous_manager] : nullptr;
  for (int32_t n = 0; n < computers; ++n) {
    const int32_t i = fallback_cursor;
    fallback_cursor = fallback_cursor > 0 ? fallback_cursor - 1 : computers - 1;
    if (fallback_fits(db_staff[i], club, previous, *this)) {
      move.staff = i;
      move.score = 100;
      return true;
    }
  }
  return false;
}

void MANAGER_MANAGER::find_rumour(CLUB* club, const STAFF* previous, PENDING_MOVE& move) {
  move.has_rumour = 0;
  move.rumour_staff = -1;
  if (!club_is_national_side(club) && !(club->reputation > 4500 && club->reputation > 4500 + utils_random(2000))) return;
  // Nobody would take the job: the draws are made all the same.
  if (!job_open_to_anyone(club)) {
    utils_random_discard(db_staff_count, db_staff_count);
    return;
  }
  // The draws first, each person kept at his first draw (a later one cannot beat the score he
  // had); then the people drawn are weighed in table order, one record after the other, the
  // earliest draw winning a tie, which is whom weighing them in draw order would choose.
  // The table is wider than 65,535 in a full world: the draws take the inline wide draw, which
  // gives what the general one would.
  rumour_first_draw_.assign(non_player_marks_.size(), -1);
  for (int32_t n = 0; n < db_staff_count; ++n) {
    const auto at = static_cast<size_t>(utils_random_any(db_staff_count));
    if (non_player_marks_[at] && rumour_first_draw_[at] < 0) rumour_first_draw_[at] = n;
  }
  int best = NO_SCORE;
  int32_t best_draw = -1;
  for (const int32_t i : non_player_ids_) {
    const int32_t draw = rumour_first_draw_[static_cast<size_t>(i)];
    if (draw < 0) continue;
    const STAFF* q = &db_staff[i];
    if (!q->non_player || q == previous || (jobs::is_human(q) && !jobs::available_human(q))) continue;
    if (pending(q) || jobs::retiring(q) || !jobs::in_post_at_least(q, q->club ? q->club : q->national_side, 150) ||
        !would_take_job(q, club, 3.15))
      continue;
    // A score below the best cannot win (it may be answered early); an equal one needs an earlier
    // draw.
    const int score = rate_candidate(q, club, nullptr, JOB_MANAGER, best - 1);
    if (score > best || (score == best && draw < best_draw)) {
      best = score;
      best_draw = draw;
      move.has_rumour = 1;
      move.rumour_staff = q->id;
    }
  }
}

void MANAGER_MANAGER::set_move_dates(CLUB* club, const STAFF* previous, PENDING_MOVE& move) {
  if (jobs::before_start() && !club_is_second_national_side(club)) {
    move.rumour_date = rumour_day(game_start_date, utils_random(7) + 1);
    move.due = due_day(move.rumour_date, utils_random(7) + 1, 200);
    return;
  }
  move.rumour_date = rumour_day(current_date, utils_random(3) + 1);
  STAFF* chosen = move.staff >= 0 ? &db_staff[move.staff] : nullptr;
  if (chosen && chosen->club && chosen->club_job != JOB_MANAGER && chosen->club_job != JOB_PLAYER_MANAGER &&
      human_controls_club(chosen->club, 0, 1))
    jobs_post_job_offer(chosen, club);
  move.due = due_day(move.rumour_date, utils_random(5) + (jobs::is_human(previous) ? 7 : 4), 500);
}

void MANAGER_MANAGER::add_job_vacancy(CLUB* club, STAFF* previous) {
  if (!club || !record(club) || !vacancy_allowed(club) || vacancy_depth > 8) return;
  ++vacancy_depth;
  ++vacancies_opened;
  reset_club_record(club);
  PENDING_MOVE move{};
  move.previous_manager = previous ? previous->id : -1;
  move.club = club->id;
  move.staff = -1;
  mark_pending();
  int best = NO_SCORE;
  const size_t looked_at = job_open_to_anyone(club) ? non_player_ids_.size() : 0;
  for (size_t n = 0; n < looked_at; ++n) {
    const STAFF* p = &db_staff[non_player_ids_[n]];
    if (!is_candidate(p, club, previous, true)) continue;
    const int score = rate_candidate(p, club, nullptr, JOB_MANAGER, best);
    if (score > best) {
      best = score;
      move.staff = p->id;
      move.score = score;
    }
  }
  if (move.staff < 0 && !choose_fallback(club, move)) {
    --vacancy_depth;
    return;  // nobody free: the monthly repair tries again
  }
  find_rumour(club, previous, move);
  STAFF* chosen = &db_staff[move.staff];
  if (jobs::is_human(chosen) && previous && !jobs::is_human(previous)) staff_add_disliked_club(previous, club, true);
  set_move_dates(club, previous, move);
  pending_moves.push_back(move);
  holiday_applications(club);
  --vacancy_depth;
}

void MANAGER_MANAGER::holiday_applications(CLUB* club) {
  if (club_manager(club) || !club_is_active(club) || club_is_national_side(club) || !human_manager_table) return;
  for (int h = 0; h < 16; ++h) {
    STAFF* m = human_manager_record(h);
    if (!jobs::available_human(m) || !human_manager_table->is_on_holiday(m) ||
        !human_manager_table->get_holiday_option(HOLIDAY_APPLY_FOR_BETTER_JOBS, m))
      continue;
    if (!m->club || m->club->reputation < club->reputation) apply_for_job(club, m);
  }
}

void MANAGER_MANAGER::process_pending_moves() {
  // Carrying out a move may open vacancies, which append to the list: the walk goes by index
  // and reads each item afresh.
  for (size_t i = 0; i < pending_moves.size();) {
    PENDING_MOVE& item = pending_moves[i];
    if (jobs_after(current_date, item.due)) {
      const PENDING_MOVE move = item;
      pending_moves.erase(pending_moves.begin() + static_cast<std::ptrdiff_t>(i));
      carry_out_move(i, move);
      continue;
    }
    if (item.has_rumour && !item.rumour_done && jobs_after(current_date, item.rumour_date)) {
      item.rumour_done = 1;
      CLUB* club = &db_clubs[item.club];
      if (item.rumour_staff >= 0 && !club->manager) jobs_post_linked_with_job(&db_staff[item.rumour_staff], club);
    }
    ++i;
  }
}

void MANAGER_MANAGER::carry_out_move(size_t /*index*/, PENDING_MOVE move) {
  CLUB* club = &db_clubs[move.club];
  MANAGER_CLUB_RECORD* r = record(club);
  if (move.staff < 0) return;
  STAFF* p = &db_staff[move.staff];
  clear_application(r);
  if (jobs::is_human(p)) {
    if (!jobs::available_human(p) || (p->club && jobs::days_in_post(p, p->club) < 90)) {
      add_job_vacancy(club, p);
      return;
    }
    jobs_offer_job_to_human(club, p);
    add_job_vacancy(club, p);
    return;
  }
  if (!p->non_player) {
    add_job_vacancy(club, p);
    return;
  }
  if (jobs::on_loan(p) || (jobs::retiring(p) && !p->player)) {
    add_job_vacancy(club, nullptr);
    return;
  }
  if (club_manager(club)) return;
  const bool national = club_is_national_side(club);
  CLUB* old = nullptr;
  if (national && p->national_side && p->national_job != JOB_NONE && p->national_job != JOB_PLAYER)
    old = p->national_side;
  else if (!national)
    old = p->club;
  else if (!club_is_second_national_side(club) && club->reputation > 6000)
    old = p->club;
  if (old && old != club && old->manager == p && club_is_active(old)) {
    set_expectations(old, true);
    add_job_vacancy(old, p);
  }
  leave_old_post(p, old, club, true);
  take_post(p, club, true);
  start_manager_record(club);
  if (job_market_observer) job_market_observer(JOB_EVENT{JOB_APPOINTED, club->id, p->id, 0});
}

void MANAGER_MANAGER::apply_for_job(CLUB* club, STAFF* h) {
  if (!club || !h || !record(club)) return;
  if (h->club && !club_is_national_side(club) && utils_random(4) != 0) {
    MANAGER_CLUB_RECORD* own = record(h->club);
    bool memo;
    if (jobs::days_in_post(h, h->club) < 180) {
      h->loyalty = static_cast<uint8_t>(std::max(1, h->loyalty - 1));
      memo = utils_random(h->loyalty / 3) == 0;
    } else {
      memo = utils_random(h->loyalty + 5) == 0;
    }
    if (memo) jobs_post_board_memo(h, club);
    if (own) {
      const bool bigger = h->club->reputation > club->reputation;
      own->board_confidence = static_cast<int16_t>(own->board_confidence * (bigger ? 0.9 : 0.975));
      own->board_target = static_cast<int16_t>(own->board_target * (bigger ? 0.75 : 0.95));
      own->staff_confidence = static_cast<int16_t>(own->staff_confidence * (bigger ? 0.9 : 0.975));
      own->long_term_confidence = static_cast<int16_t>(own->long_term_confidence * (bigger ? 0.9 : 0.975));
      own->last_application = current_date;
    }
  }
  if (NON_PLAYER* np = h->non_player) {
    np->home_reputation = std::max<int16_t>(np->home_reputation, 1500);
    np->current_reputation = std::max<int16_t>(np->current_reputation, 1250);
    np->world_reputation = std::max<int16_t>(np->world_reputation, 250);
  }
  const int score = h->non_player ? rate_candidate(h, club, nullptr, JOB_MANAGER) : -250000;
  auto find = [&] {
    return std::find_if(pending_moves.begin(), pending_moves.end(),
                        [&](const PENDING_MOVE& m) { return m.club == club->id; });
  };
  auto it = find();
  if (it == pending_moves.end()) {
    add_job_vacancy(club, nullptr);
    it = find();
    if (it == pending_moves.end()) return;  // nobody could be chosen: no vacancy to apply to
  }
  // A history of spells would dismiss a manager who left the club within 180 days: none is kept yet.
  jobs_post_application_answer(h, club, 0);
  if (score > it->score && it->staff != h->id) {
    PENDING_MOVE move = *it;
    pending_moves.erase(it);
    move.staff = h->id;
    move.score = score;
    pending_moves.push_back(move);
  }
}

void MANAGER_MANAGER::fix_missing_jobs() {
  for (int32_t i = 0; i < db_club_count; ++i) {
    CLUB* club = &db_clubs[i];
    if (club_manager(club) || !club_is_active(club)) continue;
    int is_main = 1;
    if (club_linked_club(club, &is_main, true) && is_main == 0) continue;
    const bool pending = std::any_of(pending_moves.begin(), pending_moves.end(),
                                     [&](const PENDING_MOVE& m) { return m.club == club->id; });
    if (!pending) add_job_vacancy(club, nullptr);
  }
}
