// The job market's object and its board records: the new game's records, the vacancy reset, the
// fresh record of a new manager, the confidence bands.
#include "code/jobs/job_market.h"

#include <algorithm>

#include "code/club/finance_manager.h"
#include "code/database/club_questions.h"
#include "code/database/club_reputation.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/jobs/util.h"
#include "code/database/nationality.h"
#include "framework/game_entry.h"
#include "framework/utils.h"

MANAGER_MANAGER* current_manager_manager = nullptr;
void (*job_market_observer)(const JOB_EVENT& event) = nullptr;

DATE jobs_no_ultimatum_date() { return DATE::from_day_month_year(23, 6, 1971); }
DATE jobs_no_application_date() { return DATE::from_day_month_year(23, 7, 1971); }
bool jobs_after(const DATE& today, const DATE& date) {
  return today.year > date.year || (today.year == date.year && today.day > date.day);
}

MANAGER_MANAGER::MANAGER_MANAGER(const char* archive) {
  records.assign(db_club_count > 0 ? static_cast<size_t>(db_club_count) : 0, BOARD_SLOT{});
  if (archive) {
    const int read = load_from_disk(archive);
    if (read > 0) return;
    if (read < 0) {
      load_failed = true;
      return;
    }
  }
  initialise_state();
}

MANAGER_CLUB_RECORD* MANAGER_MANAGER::record(const CLUB* club) {
  if (!club || club->id < 0 || club->id >= count()) return nullptr;
  return &records[static_cast<size_t>(club->id)].record;
}

int MANAGER_MANAGER::get_club_confidence(const CLUB* club) {
  const MANAGER_CLUB_RECORD* r = record(club);
  return r ? r->board_confidence : 0;
}

namespace {

// A national job as the new game's staff pass leaves it.
void settle_national_job(STAFF* p) {
  CLUB* side = p->national_side;
  switch (p->national_job) {
    case JOB_MANAGER:
    case JOB_PLAYER_MANAGER:
      side->manager = p;
      return;
    case JOB_PLAYER:
      return;
    case JOB_PLAYER_ASSISTANT_MANAGER:
    case JOB_PLAYER_COACH:
      if (p->player) {
        p->national_job = JOB_PLAYER;
      } else {
        p->national_job = JOB_COACH;
        p->national_side = nullptr;
      }
      break;
    default:
      p->national_side = nullptr;
      break;
  }
  if (!p->club && p->club_job == JOB_NONE) p->club_job = p->national_job;
  if (p->national_job != JOB_PLAYER) p->national_job = JOB_NONE;
  staff_club_standing_changed(p);
}

void clear_places(CLUB* side) {
  side->chairman = side->manager = side->assistant_manager = nullptr;
  std::fill(std::begin(side->directors), std::end(side->directors), nullptr);
  std::fill(std::begin(side->coaches), std::end(side->coaches), nullptr);
  std::fill(std::begin(side->scouts), std::end(side->scouts), nullptr);
  std::fill(std::begin(side->physios), std::end(side->physios), nullptr);
}

void clear_season_fields(MANAGER_CLUB_RECORD& r) {
  r.finance_mood = r.results_mood = r.transfer_mood = r.supporter_mood = 0;
  r.flags = 0;
  r.request_flags &= static_cast<uint8_t>(~0x1F);
  r.board_request_count = 0;
  r.extra_transfer_funds = 0;
  r.wage_raise_percent = 0;
  r.appeal_count = 0;
}

// A value drawn about `base` and kept within a floor (with its own draw) and a ceiling.
int16_t drawn(double base, int up, int down, int floor, int floor_draw, int ceiling) {
  const int32_t rise = utils_random(up);
  int v = static_cast<int>(base + rise - utils_random(down));
  if (v < floor) v = floor + utils_random(floor_draw);
  if (v > ceiling) v = ceiling;
  return static_cast<int16_t>(v);
}

}  // namespace

void MANAGER_MANAGER::start_confidence(CLUB* club, MANAGER_CLUB_RECORD& r) {
  const int rep = club->reputation;
  STAFF* manager = club_manager(club);
  NON_PLAYER* np = manager ? manager->non_player : nullptr;
  double w;
  bool skip_small = false;
  if (human_controls_club(club, 0, 1)) {
    if (club->manager && club->manager->non_player) {
      w = club->manager->non_player->current_reputation;
    } else {
      w = 4500;
      skip_small = true;
    }
  } else if (np) {
    w = np->current_reputation;
    const int raised = static_cast<int>(0.75 * rep);
    if (np->current_reputation < raised) np->current_reputation = static_cast<int16_t>(raised);
  } else {
    w = rep;
  }
  if (!skip_small) {
    if (w == 0)
      w = rep ? 0.75 * rep : 5000;
    else if (w < 500)
      w = 500 + utils_random(1000);
  }
  double x = 0.5 * rep + 2500;
  if (x < 500) x = 250 + utils_random(750);
  const double ratio = w / x * 7500;
  const int32_t rise = utils_random(500);
  int conf = static_cast<int>(ratio + rise - utils_random(500));
  if (conf < 5750) conf = 5750 + utils_random(750);
  if (conf > 9500) conf = 10000 - utils_random(500);
  r.board_confidence = static_cast<int16_t>(conf);
  r.board_target = drawn(ratio, 500, 500, 5750, 500, 10000);
  r.staff_confidence = drawn(ratio, 1750, 500, 5500, 250, 10000);
  r.long_term_confidence = drawn(ratio, 2500, 500, 5500, 250, 10000);
}

void MANAGER_MANAGER::initialise_state() {
  for (int32_t i = 0; i < db_staff_count; ++i) {
    STAFF* p = &db_staff[i];
    if (p->national_side) settle_national_job(p);
  }
  for (int32_t i = 0; i < db_club_count; ++i) {
    CLUB* club = &db_clubs[i];
    MANAGER_CLUB_RECORD& r = records[static_cast<size_t>(i)].record;
    const bool national = club_is_national_side(club);
    if (national && (!club->nation || !club->nation->continent)) continue;
    if (club_is_second_national_side(club)) {
      const int cap = 200 * (club->nation->reputation_level & 0xFF);
      if (club->reputation > cap) club_set_reputation(*club, static_cast<int16_t>(cap));
      clear_places(club);
    }
    r.last_ultimatum = jobs_no_ultimatum_date();
    r.expectations = 0;
    r.expected_position = 0;
    r.position_considered = current_date;
    r.fa_request_count = 0;
    r.spending_allowance = static_cast<double>(club->reputation) * club->reputation * 0.25;
    r.net_spending = 0;
    if (club_manager(club)) {
      r.last_application = jobs_no_application_date();
      start_confidence(club, r);
      clear_season_fields(r);
      set_expectations(club, true);
      continue;
    }
    int is_main = 0;
    if (club_linked_club(club, &is_main, true) && is_main == 1) continue;
    r.board_confidence = r.board_target = r.staff_confidence = r.long_term_confidence = 5000;
    r.expectations = EXPECT_AVOID_RELEGATION;
    clear_season_fields(r);
    const bool wanted = club_is_active(club) || (!national && jobs::nation_runs_division(club));
    if (wanted) {
      set_expectations(club, true);
      add_job_vacancy(club, nullptr);
    }
  }
}

void MANAGER_MANAGER::reset_club_record(CLUB* club) {
  MANAGER_CLUB_RECORD* r = record(club);
  if (!r) return;
  r->board_confidence = r->board_target = r->staff_confidence = r->long_term_confidence = 5000;
  r->fa_request_count = 0;
  r->expectations = EXPECT_AVOID_RELEGATION;
  r->finance_mood = r->results_mood = r->transfer_mood = r->supporter_mood = 0;
  r->flags = 0;
  r->board_request_count = 0;
  r->request_flags &= static_cast<uint8_t>(~0x1F);
  r->extra_transfer_funds = 0;
  r->wage_raise_percent = 0;
  r->appeal_count &= 0x07;
}

void MANAGER_MANAGER::start_manager_record(CLUB* club) {
  MANAGER_CLUB_RECORD* r = record(club);
  STAFF* manager = club ? club->manager : nullptr;
  if (!r) return;
  r->flags |= BOARD_NEW_MANAGER;
  set_expectations(club, true);
  r->flags |= BOARD_NEW_MANAGER;
  const int rep = club->reputation;
  int c = 0;
  if (manager && manager->non_player) {
    NON_PLAYER* np = manager->non_player;
    if (manager->nation == club->nation) {
      np->current_reputation = static_cast<int16_t>(np->current_reputation + static_cast<int>(0.1 * (rep - np->current_reputation)));
      np->home_reputation = static_cast<int16_t>(np->home_reputation + static_cast<int>(0.1 * (rep - np->home_reputation)));
    } else {
      np->current_reputation = static_cast<int16_t>(np->current_reputation + static_cast<int>(0.1 * (rep - np->world_reputation)));
    }
    c = np->current_reputation;
  }
  if (c == 0)
    c = rep ? rep / 2 : 5000;
  else if (c < 500)
    c = 500 + utils_random(1000);
  int d = rep;
  if (d == 0) d = c;
  if (d < 500) d = 250 + utils_random(750);
  const double f = std::clamp(static_cast<double>(c) / d * 7500, 6500.0, 10000.0);
  const int32_t rise = utils_random(500);
  int conf = static_cast<int>(f + rise - utils_random(500));
  if (conf < 6250) conf = 6250 + utils_random(1250);
  if (conf > 9500) conf = 10000 - utils_random(500);
  r->board_confidence = static_cast<int16_t>(conf);
  r->board_target = drawn(conf, 500, 500, 6250, 1250, 10000);
  r->staff_confidence = drawn(f, 500, 500, 5250, 250, 10000);
  r->long_term_confidence = drawn(f, 500, 500, 5750, 250, 10000);
  r->finance_mood = r->results_mood = r->transfer_mood = r->supporter_mood = 0;
  r->flags &= static_cast<uint8_t>(~(BOARD_POSITION_DROP | BOARD_POSITION_LIFT | BOARD_DEPARTURE_DECIDED | BOARD_REQUEST_MARK));
  r->net_spending = 0;
  r->board_request_count = 0;
  r->request_flags &= static_cast<uint8_t>(~0x1F);
  r->extra_transfer_funds = 0;
  r->wage_raise_percent = 0;
  r->appeal_count &= 0x07;
  r->financial_state = static_cast<int8_t>(jobs::financial_state(club));
}

int MANAGER_MANAGER::confidence_band(const CLUB* club) {
  const MANAGER_CLUB_RECORD* r = record(club);
  if (!r) return 3;
  static constexpr int limits[] = {3000, 3500, 4275, 6500, 8500, 9500};
  int band = 0;
  while (band < 6 && r->board_confidence >= limits[band]) ++band;
  return band;
}

int MANAGER_MANAGER::trend_band(const CLUB* club) {
  const MANAGER_CLUB_RECORD* r = record(club);
  if (!r) return 3;
  static constexpr int limits[] = {-2000, -1000, -500, 500, 1000, 2000};
  int band = 0;
  while (band < 6 && r->results_mood >= limits[band]) ++band;
  return band;
}

void MANAGER_MANAGER::set_confidence(CLUB* club, int value) {
  if (MANAGER_CLUB_RECORD* r = record(club)) {
    const auto v = static_cast<int16_t>(std::clamp(value, 0, 10000));
    r->board_confidence = r->board_target = r->staff_confidence = r->long_term_confidence = v;
  }
}

bool MANAGER_MANAGER::board_losing_patience(const CLUB* club) {
  const MANAGER_CLUB_RECORD* r = record(club);
  if (!r || !club_is_active(club) || club_is_national_side(club) || r->board_target >= 3000) return false;
  const CLUB_FINANCE* money = current_finance_manager ? current_finance_manager->get_club_finance(club) : nullptr;
  return money && money->balance < 0;
}

void MANAGER_MANAGER::list_non_players() {
  non_player_ids_.clear();
  non_player_marks_.assign(db_staff_count > 0 ? static_cast<size_t>(db_staff_count) : 0, 0);
  for (int32_t i = 0; i < db_staff_count; ++i) {
    if (!db_staff[i].non_player) continue;
    non_player_ids_.push_back(i);
    non_player_marks_[static_cast<size_t>(i)] = 1;
  }
}

void MANAGER_MANAGER::mark_pending() {
  if (non_player_marks_.size() != static_cast<size_t>(db_staff_count > 0 ? db_staff_count : 0)) list_non_players();
  pending_marks_.assign(db_staff_count > 0 ? static_cast<size_t>(db_staff_count) : 0, 0);
  for (const PENDING_MOVE& m : pending_moves)
    if (m.staff >= 0 && static_cast<size_t>(m.staff) < pending_marks_.size()) pending_marks_[static_cast<size_t>(m.staff)] = 1;
}

bool MANAGER_MANAGER::pending(const STAFF* person) const {
  return person->id >= 0 && static_cast<size_t>(person->id) < pending_marks_.size() &&
         pending_marks_[static_cast<size_t>(person->id)];
}

bool MANAGER_MANAGER::has_pending_move(const STAFF* person) const {
  if (!person) return false;
  return std::any_of(pending_moves.begin(), pending_moves.end(),
                     [&](const PENDING_MOVE& m) { return m.staff == person->id; });
}
