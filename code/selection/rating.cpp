// The rating of a player for a slot or a position: the ability estimate and its adjustments
// (code/selection/ability.cpp, code/selection/adjust.cpp), then the side's captain and
// stars, squad status, caps and division, and the final combination with the position
// suitability and the human manager's team sheet.
#include <algorithm>

#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/game/hooks.h"
#include "code/match/match_services.h"
#include "code/match_day/match_manager.h"
#include "code/contracts/staff_contract.h"
#include "code/selection/internal.h"
#include "code/selection/suitability.h"
#include "framework/prefetch_lines.h"

using namespace team_selection_detail;

namespace {

constexpr int STATUS_KEY = 1;
constexpr int STATUS_FIRST_TEAM = 2;
constexpr int STATUS_ROTATION = 3;
constexpr int STATUS_BACKUP = 4;
constexpr int STATUS_PROSPECT = 5;
constexpr int STATUS_NOT_NEEDED = 7;

bool regular(int status) {
  return status == STATUS_KEY || status == STATUS_FIRST_TEAM || status == STATUS_ROTATION;
}

// The share (0..100, a signed byte) of his games a player under a work permit has played; false
// when his permit does not count (no permit record, the rule does not apply, or the caller said
// not to look). `none` tells that he has neither played nor missed a game.
bool permit_share(const RATING_INPUT& in, int* share, bool* none) {
  if (in.has(SELECT_NO_WORK_PERMIT) || !game_services.work_permit_games ||
      !game_services.needs_work_permit || !game_services.main_contract_club) {
    return false;
  }
  int played = 0, missed = 0;
  if (!game_services.work_permit_games(in.person, &played, &missed)) return false;
  int32_t id = game_services.main_contract_club(in.person);
  if (id < 0 || id >= db_club_count) return false;
  if (!game_services.needs_work_permit(in.person, &db_clubs[id], true)) return false;
  *none = played == 0 && missed == 0;
  *share = *none ? 0 : static_cast<int8_t>(played * 100 / (played + missed));
  return true;
}

// A squad status term fades as the match goes on, and counts a quarter beside a team sheet.
int32_t scale_for_match(const RATING_INPUT& in, int32_t value) {
  if (in.at_position) return value;
  if (in.side && in.side->engine) value = trunc32((1 - match_clock(in.side) * (1 / 1200.0)) * value);
  if (in.team_sheet) value /= 4;
  return value;
}

int32_t squad_status_term(const RATING_INPUT& in, const STAFF_CONTRACT& contract) {
  int mood = contract.satisfaction;
  uint32_t grievances = static_cast<uint32_t>(contract.grievances);
  int32_t o = (grievances & 0x2808) ? std::min(mood * 2 / 3, -25)
              : grievances          ? std::min(trunc32(mood * 0.4), -5)
                                    : 0;
  int status = contract.squad_status();
  bool no_permit = in.has(SELECT_NO_WORK_PERMIT);
  if (status == STATUS_KEY) o += 25;
  if (status == STATUS_FIRST_TEAM) o += 15;
  if (status == STATUS_ROTATION) {
    // Byte 62 counts the games he has missed in a row, byte 63 those he has played.
    o += no_permit ? 10
                   : trunc32((contract.run_out_of_team - contract.run_in_team) * 5 +
                             base_condition(in) / 100 * 2.5 - 225);
  }
  if (status == STATUS_NOT_NEEDED) o -= 20;
  int share = 0;
  bool none = false;
  if (regular(status) && permit_share(in, &share, &none)) {
    if (none) {
      o += 50;
    } else if (share < 70) {
      o += 50 - share / 2;
    }
  }
  return scale_for_match(in, o);
}

int32_t fringe_status_term(const RATING_INPUT& in, const STAFF_CONTRACT& contract) {
  int status = contract.squad_status();
  int32_t t = 0;
  int share = 0;
  bool none = false;
  if (regular(status)) {
    t = -25;
    if (permit_share(in, &share, &none)) {
      if (none) {
        t -= 75;
      } else if (share < 70) {
        t += share / 2 - 75;
      }
    }
  } else if (status == STATUS_BACKUP || status == STATUS_PROSPECT || status == 8) {
    t = 25;
  }
  return scale_for_match(in, t);
}

void fitness_term(const RATING_INPUT& in, int32_t& r) {
  int32_t f = in.fitness_level();
  if (f < -1000) {
    r -= trunc32(f * 0.0125 + 12.5);
  } else if (f > 500) {
    r += trunc32(25 - f * 0.05);
  }
}

bool foreign_to_club(const STAFF& person, const CLUB& club) {
  return person.nation != club.nation && person.second_nation != club.nation;
}

void contract_terms(const RATING_INPUT& in, int32_t& r) {
  if (!in.has(SELECT_SQUAD_STATUS | SELECT_FRINGE_STATUS)) return;
  const STAFF_CONTRACT* contract = in.contract();
  if (!contract) return;
  if (in.has(SELECT_SQUAD_STATUS)) {
    r += squad_status_term(in, *contract);
  } else if (in.has(SELECT_FRINGE_STATUS)) {
    r += fringe_status_term(in, *contract);
    if (!in.has(SELECT_NO_CONDITION)) fitness_term(in, r);
  }
}

void caps_or_division(const RATING_INPUT& in, int32_t& r) {
  if (in.has(SELECT_CAPS_PENALTY)) {
    r -= std::min(in.person->caps * 5, 50);
  } else if (in.has(SELECT_INTERNATIONAL_RATING) && in.database_player()) {
    const CLUB* own = in.person->club;
    if (!own) {
      if (in.player->home_reputation < 5000) r -= 30;
    } else if (own->division) {
      r += (own->division->reputation - 16) * 5;
    }
  }
}

}  // namespace

namespace team_selection_detail {

void late_sum(const RATING_INPUT& in, int32_t& r) {
  if (in.has(SELECT_CAPTAIN_BONUS) && !in.at_position && in.side && in.side->captain == in.person) r += 100;
  if (in.has(SELECT_FOREIGN_PENALTY) && in.club && foreign_to_club(*in.person, *in.club)) r -= 50;
  if (in.has(SELECT_STAR_BONUS) && !in.at_position && in.side) {
    for (int i = 0; i < 3; ++i) {
      if (in.side->star_players[i] == in.person) r += 30 - 10 * i;
    }
  }
  contract_terms(in, r);
  caps_or_division(in, r);
  if (!in.database_player()) {
    if (in.at_position) {
      r -= 30;
    } else if (temporary_at_flagged_nation(in)) {
      r -= 70;
    }
  }
}

}  // namespace team_selection_detail

namespace {

// The entry of the team sheet that names the person, or -1.
int sheet_entry(const TEAM_SHEET_ENTRY* sheet, const STAFF* person) {
  for (int i = 0; i < TEAM_SHEET_ENTRIES; ++i) {
    if (sheet[i].staff_id == person->id) return i;
  }
  return -1;
}

bool uses_current_tactics(const CLUB* club) {
  STAFF* manager = club ? club_manager(club) : nullptr;
  return manager && game_hooks.human_get_holiday_option &&
         game_hooks.human_get_holiday_option(2, manager);
}

// The team sheet's weight: a player the human manager named in his eleven comes first.
int64_t team_sheet_bonus(const RATING_INPUT& in, int32_t m, int32_t condition, int64_t& rating) {
  int i = sheet_entry(in.team_sheet, in.person);
  if (i < 0) return 0;
  int64_t bonus;
  int32_t wanted = in.team_sheet[i].position;
  if (i < 11 && (!uses_current_tactics(in.club) || wanted == in.slot.position || wanted == -1)) {
    bonus = std::max<int64_t>(200 * int64_t{m}, 10000) + 40000;
    if (rating < 0) rating = 0;
  } else {
    bonus = std::max<int64_t>(200 * int64_t{m}, 0);
    if (rating < 0) rating /= 2;
  }
  if (!in.has(SELECT_NO_CONDITION)) {
    double c = condition;
    double x = condition >= 9500 ? c : condition >= 8750 ? c * c * 0.0001 : c * c * c * 0.00000001;
    bonus = static_cast<int64_t>((x * 0.0002 - 1) * static_cast<double>(bonus));
  }
  return bonus > 0 ? bonus : 0;
}

}  // namespace

namespace team_selection_detail {

int64_t with_team_sheet(const RATING_INPUT& in, int32_t m, int32_t condition, int64_t rating) {
  bool keeper_slot = (in.slot.position & POSITION_GOALKEEPER) != 0;
  bool keeper = (in.positions() & POSITION_GOALKEEPER) != 0;
  if (!(keeper_slot && !keeper)) rating += team_sheet_bonus(in, m, condition, rating);
  return rating;
}

int32_t rate_from_suitability(const RATING_INPUT& in, int32_t k, int32_t r, int32_t n) {
  int32_t condition = 10000;
  if (!rating_sum(in, k, n, r, condition)) return r;
  return final_rating(in, suitability_used(in, k), r, condition);
}

RATING_INPUT player_input(const STAFF* person, const PLAYER* player, const MATCH_PLAYER* match_player,
                          int32_t options, const CLUB* club, const MATCH_MANAGER* side, const STAFF* judge,
                          int32_t threshold, const TEAM_SHEET_ENTRY* team_sheet) {
  RATING_INPUT in;
  in.person = person;
  in.player = player;
  in.match_player = match_player;
  in.options = options;
  in.club = club;
  in.side = side;
  in.judge = judge;
  in.selector = side && side->manager ? side->manager : judge ? judge : manager_of(club);
  in.threshold = threshold;
  in.team_sheet = team_sheet;
  return in;
}

}  // namespace team_selection_detail

namespace team_selection_detail {

void read_records_ahead(const RATING_INPUT& in) {
  if (!in.database_player()) return;
  prefetch_whole(in.player);
  if (in.player && in.has(SELECT_AVERAGE_RATING | SELECT_INTERNATIONAL_RATING) && match_services.prefetch_stats)
    match_services.prefetch_stats(in.player->id, false);
  if ((in.has(SELECT_AGE_AND_LANGUAGE) || !in.has(SELECT_NO_CONDITION)) && game_services.prefetch_fitness)
    game_services.prefetch_fitness(in.person->id);
  if (reads_language(in) && match_services.prefetch_languages) match_services.prefetch_languages(in.person, false);
}

void read_rows_ahead(const RATING_INPUT& in) {
  if (in.player && match_services.prefetch_stats) match_services.prefetch_stats(in.player->id, true);
  if (reads_language(in) && match_services.prefetch_languages) match_services.prefetch_languages(in.person, true);
}

}  // namespace team_selection_detail

namespace {

int32_t rate(const RATING_INPUT& in, int32_t* reach = nullptr) {
  if (!in.person || !in.player) return RATING_MISSING;
  read_records_ahead(in);
  int32_t r = 0, n = 0;
  if (!ability_estimate(in, &r, &n, reach)) return RATING_MISSING;
  return rate_from_estimate(in, r, n);
}

}  // namespace

int32_t team_selection_rate_player(const STAFF* person, const PLAYER* player,
                                   const MATCH_PLAYER* match_player, const SELECTION_SLOT& slot,
                                   int32_t options, const CLUB* club, const MATCH_MANAGER* side,
                                   const STAFF* judge, int32_t threshold,
                                   const TEAM_SHEET_ENTRY* team_sheet) {
  RATING_INPUT in = player_input(person, player, match_player, options, club, side, judge, threshold, team_sheet);
  in.slot = slot;
  return rate(in);
}

void team_selection_rate_player_for_slots(const STAFF* person, const PLAYER* player,
                                         const MATCH_PLAYER* match_player, const SELECTION_SLOTS& slots,
                                         int32_t options, const CLUB* club, const MATCH_MANAGER* side,
                                         const STAFF* judge, int32_t threshold,
                                         const TEAM_SHEET_ENTRY* team_sheet, int32_t* ratings) {
  SLOT_RATER(person, player, match_player, options, club, side, judge, threshold, team_sheet)
      .rate(SLOT_SET(slots), ratings);
}

namespace team_selection_detail {

RATING_INPUT position_input(const STAFF* person, POSITION_FLAGS position, int32_t options, const CLUB* club,
                            int32_t threshold, const STAFF* judge, const STAFF_VIEWER* judge_view) {
  RATING_INPUT in;
  in.person = person;
  in.player = person ? person->player : nullptr;
  in.slot.position = position;
  in.options = options;
  in.club = club;
  in.judge = judge ? judge : manager_of(club);
  in.selector = in.judge;
  in.selector_view = judge_view;
  in.threshold = threshold;
  in.at_position = true;
  return in;
}

}  // namespace team_selection_detail

int32_t team_selection_rate_at_position(const STAFF* person, POSITION_FLAGS position,
                                        int32_t options, const CLUB* club, int32_t threshold,
                                        const STAFF* judge, const STAFF_VIEWER* judge_view, int32_t* reach) {
  return rate(position_input(person, position, options, club, threshold, judge, judge_view), reach);
}

TEAM_SELECTION_AT_POSITIONS::TEAM_SELECTION_AT_POSITIONS(const STAFF* person, int32_t options, const CLUB* club,
                                                         int32_t threshold, const STAFF* judge)
    : person_(person), options_(options), club_(club), threshold_(threshold), judge_(judge) {}

int32_t TEAM_SELECTION_AT_POSITIONS::rate(POSITION_FLAGS position) {
  const RATING_INPUT in = position_input(person_, position, options_, club_, threshold_, judge_);
  if (!in.person || !in.player) return RATING_MISSING;
  if (positions_known_) in.know_positions(positions_);
  if (!estimated_) {
    estimated_ = true;
    reached_ = ability_estimate(in, &estimate_, &components_);
  }
  const int32_t rating = reached_ ? rate_from_estimate(in, estimate_, components_) : RATING_MISSING;
  if (reached_) {
    positions_known_ = true;
    positions_ = in.positions();  // looked up by the suitability
  }
  if (selection_check_mode() &&
      rating != team_selection_rate_at_position(person_, position, options_, club_, threshold_, judge_))
    selection_check_failed(__FILE__, __LINE__, "a rating with the kept estimate differs from the plain rating");
  return rating;
}

void team_selection_rate_squad_at_positions(const STAFF* const* people, int people_count,
                                            const POSITION_FLAGS* positions, int position_count, int32_t options,
                                            const CLUB* club, int32_t threshold, const STAFF* judge,
                                            int32_t* ratings) {
  SELECTION_SLOTS slots;
  slots.positions = positions;
  slots.slot_count = position_count;
  thread_local SLOT_SET set;
  set.read(slots);
  for (int i = 0; i < people_count; ++i) {
    int32_t* row = ratings + static_cast<size_t>(i) * static_cast<size_t>(position_count);
    const STAFF* person = people[i];
    if (!person) {
      std::fill(row, row + position_count, RATING_MISSING);
      continue;
    }
    SLOT_RATER(position_input(person, 0, options, club, threshold, judge)).rate(set, row);
    if (!selection_check_mode()) continue;
    for (int j = 0; j < position_count; ++j)
      if (row[j] != team_selection_rate_at_position(person, positions[j], options, club, threshold, judge))
        selection_check_failed(__FILE__, __LINE__, "a squad's rating at a position differs from the plain rating");
  }
}
