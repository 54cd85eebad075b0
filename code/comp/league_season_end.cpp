// A league's season end: the placings into the competition history, each club's final position,
// the exchange of clubs down a pyramid of divisions, the prize and television money and the club
// targets that national classes set.
#include <cstdlib>

#include "code/comp/comp_news.h"
#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/league.h"
#include "code/comp/league_services.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/db_world_records.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

namespace {
constexpr int32_t PRIZE_NEWS_ABOVE = 1000;
constexpr int PRIZE_REASON_POSITION = -2;
constexpr int TARGET_NONE = -3;

bool moves_up(uint8_t fate) { return fate == FATE_PROMOTED || fate == FATE_CHAMPIONS; }

// The host nation's side of the season: with two hosts the one of the higher-ranked nation.
CLUB* season_host(LEAGUE& league) {
  if (!league.has_host_nation() || !league_services.hosts_for_season) return nullptr;
  int32_t host = -1, co_host = -1;
  const int hosts = league_services.hosts_for_season(league.comp_id(), league.season, &host, &co_host);
  const auto nation_of = [](int32_t id) { return id >= 0 && id < db_nation_count ? &db_nations[id] : nullptr; };
  NATION* first = nation_of(host);
  NATION* second = nation_of(co_host);
  if (hosts == 2 && first && second && second->ratings[5] > first->ratings[5]) first = second;
  return hosts >= 1 && first ? nation_national_side(first) : nullptr;
}
}  // namespace

void LEAGUE::record_final_placings() {
  if (!table || team_count <= 0) return;
  CLUB* winner = table[0].club;
  CLUB* runner_up = team_count > 1 ? table[1].club : nullptr;
  CLUB* third = team_count > 2 ? table[2].club : nullptr;
  if (winner && winner->division == comp_record) {
    for (int32_t i = 0; i < db_club_count; ++i)
      if (db_clubs[i].last_division == comp_record) db_clubs[i].last_division = nullptr;
  }
  comp_history_add(this, winner, runner_up, third, season_host(*this));
}

void LEAGUE::store_final_positions() {
  for (int i = 0; table && i < team_count; ++i) {
    CLUB* club = table[i].club;
    if (!club || club->division != comp_record) continue;
    club->last_division = comp_record;
    club->last_position = static_cast<uint8_t>(i + 1);
  }
}

void LEAGUE::promote_and_relegate(int mode) {
  if (comp_above != -1) return;
  store_final_positions();
  LEAGUE* upper = this;
  for (int steps = 0; upper->comp_below != -1 && steps < comp_table_count(); ++steps) {
    LEAGUE* lower = league_of(upper->comp_below);
    if (!lower) break;
    lower->store_final_positions();
    move_clubs_between(upper, lower, 1, mode, -1, -1);
    upper = lower;
  }
}

void LEAGUE::move_clubs_between(LEAGUE* upper, LEAGUE* lower, int notify, int mode, int expected_up,
                                int expected_down) {
  if (!upper || !lower || !upper->table || !lower->table) return;
  if (notify && league_services.activate_release_clauses) {
    for (int i = 0; i < lower->team_count; ++i) {
      LEAGUE_TABLE_ROW& row = lower->table[i];
      if (row.club && !moves_up(row.fate)) league_services.activate_release_clauses(row.club, lower->comp_record);
    }
  }
  int up = 0, down = 0;
  if (mode == 0) {
    for (int i = 0; i < upper->team_count; ++i) {
      LEAGUE_TABLE_ROW& row = upper->table[i];
      if (!row.club || row.fate != FATE_RELEGATED) continue;
      move_club_out(row.club, lower->comp_record);
      row.fate = FATE_NONE;
      ++down;
    }
    for (int i = 0; i < lower->team_count; ++i) {
      LEAGUE_TABLE_ROW& row = lower->table[i];
      if (!row.club || !moves_up(row.fate)) continue;
      move_club_in(row.club, upper->comp_record, 0);
      row.fate = FATE_NONE;
      ++up;
    }
  } else {
    int next = 0;
    for (int i = 0; i < upper->team_count; ++i) {
      LEAGUE_TABLE_ROW& row = upper->table[i];
      if (!row.club || row.fate != FATE_RELEGATED) continue;
      while (next < lower->team_count && !(lower->table[next].club && moves_up(lower->table[next].fate))) ++next;
      if (next >= lower->team_count) continue;  // no partner: the club stays
      LEAGUE_TABLE_ROW& partner = lower->table[next++];
      move_club_in(partner.club, upper->comp_record, 0);
      move_club_out(row.club, lower->comp_record);
      partner.fate = row.fate = FATE_NONE;
      ++up;
      ++down;
    }
  }
  if ((expected_up != -1 && up != expected_up) || (expected_down != -1 && down != expected_down)) ERROR_REPORT();
}

void LEAGUE::move_club_in(CLUB* club, CLUB_COMP* division, int vacancy) {
  if (!club) return;
  const bool numbered_before = league_services.uses_squad_numbers && league_services.uses_squad_numbers(club->division);
  club->last_division = club->division;
  club->division = division;
  const bool numbered_now = league_services.uses_squad_numbers && league_services.uses_squad_numbers(division);
  if (league_services.squad_numbers_on_entry) league_services.squad_numbers_on_entry(club, !numbered_before && numbered_now);
  if (vacancy && !club->manager && league_services.add_job_vacancy) league_services.add_job_vacancy(club);
  LEAGUE* league = league_cast(comp_table_of(division));
  if (league && league->ground_min_capacity != -1 && club->stadium && league_services.expand_stadium)
    league_services.expand_stadium(club, league->ground_min_seats, league->ground_min_capacity, league->comp_id(), 0);
  if (comp_table_of(division) && club->professional_status == 3) club->professional_status = 2;
}

bool league_stadium_meets(CLUB* club, int seats, int capacity, int32_t comp_id) {
  if (!club) return false;
  if (league_services.expand_stadium) return league_services.expand_stadium(club, seats, capacity, comp_id, 1);
  const STADIUM* ground = club->stadium;
  return ground && ground->capacity >= capacity && ground->seated_capacity >= seats;
}

void LEAGUE::move_club_out(CLUB* club, CLUB_COMP* division) {
  if (!club) return;
  club->last_division = club->division;
  club->division = division;
  if (league_services.check_release_clauses) league_services.check_release_clauses(club, division);
  if (!comp_table_of(division) && human_controls_club(club, 1, 1) && league_services.remove_manager)
    league_services.remove_manager(club, 1, 7, 0);
}

// ---- Money ----

void LEAGUE::pay_prize_money() {
  if (prize_mode == PRIZE_NONE) return;
  if (prize_mode == PRIZE_BY_MAIN) {
    COMP* main = comp_table_get(comp_id());
    if (!main) {
      ERROR_REPORT();
      return;
    }
    main->pay_stage_prizes();
    return;
  }
  const int n = team_count;
  if (!table || n <= 0) return;
  const int32_t shares = n * (n + 1) / 2;
  const int32_t share = prize_pool / shares;
  for (int i = 0; i < n; ++i) {
    CLUB* club = table[i].club;
    const int32_t amount = (n - i) * share;
    if (!club) continue;
    if (league_services.add_competition_income) league_services.add_competition_income(club, amount);
    if (amount > PRIZE_NEWS_ABOVE)
      comp_prize_news(this, club, amount, static_cast<uint8_t>(i + 1), 0, nullptr, static_cast<uint8_t>(PRIZE_REASON_POSITION));
  }
}

int32_t LEAGUE::prize_pool_for(int32_t step) {
  if (team_count <= 0) {
    ERROR_REPORT();
    return 0;
  }
  return step * (team_count * (team_count + 1) / 2);
}

void LEAGUE::pay_clubs(int32_t amount, const CLUB_COMP* division) {
  if (!league_services.finance_exists || !league_services.finance_exists() || !table) return;
  for (int i = 0; i < team_count; ++i) {
    CLUB* club = table[i].club;
    if (!club || (division && club->last_division != division)) continue;
    if (league_services.add_tv_income) league_services.add_tv_income(club, amount);
    comp_tv_money_news(this, club, amount);
  }
}

void LEAGUE::set_club_targets(int value, int excluded_fate, int included_fate, int direction) {
  for (int i = 0; table && i < team_count; ++i) {
    LEAGUE_TABLE_ROW& row = table[i];
    if (!row.club) continue;
    const bool chosen = (excluded_fate != TARGET_NONE && row.fate != excluded_fate) ||
                        (included_fate != TARGET_NONE && row.fate == included_fate);
    if (!chosen) continue;
    uint8_t& status = row.club->professional_status;
    if ((direction == 1 && status > value) || (direction == 0 && status < value)) status = static_cast<uint8_t>(value);
  }
}

void LEAGUE::notify_managers() {
  if (!league_services.set_expectations) return;
  for (int i = 0; table && i < team_count; ++i)
    if (table[i].club) league_services.set_expectations(table[i].club, 1);
}
