// What a played match does to the contracts of both sides' players: the goal, assist and
// clean-sheet bonuses paid, the standing and satisfaction of those who played and of those left
// out, their runs in and out of the team, and the grievances that playing too little brings.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <type_traits>

#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/contracts/manager.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/database/staff_runtime.h"
#include "code/match/match_services.h"
#include "code/match_stats/match_record.h"
#include "code/people/people_services.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "framework/game_entry.h"
#include "framework/utils.h"

namespace {

constexpr int FULL_MATCH = 90;
constexpr int POSITION_GOALKEEPER_BIT = 0x01;

int clamp100(int v) { return std::clamp(v, -100, 100); }

// Whether a short spell on the pitch drops him from his run in the team: a draw below 30 and 45 less
// a third of his satisfaction, less a second draw below 30, above his minutes (the first draw first).
bool short_spell_drops(int satisfaction, int minutes) {
  const int first = utils_random(30);
  return first + (45 - 0.30303030 * satisfaction) - utils_random(30) > minutes;
}

bool is_second_of_pair(const CLUB* club) {
  int main_out = 1;
  return club_linked_club(club, &main_out, true) && main_out == 0;
}

// A side facing an opponent not clearly stronger is passed over in a fixture of kind 1.
bool side_skipped(const FIXTURE& f, const CLUB* side, const CLUB* opponent) {
  if (!side || is_second_of_pair(side)) return true;
  if (f.type != 1 || !opponent) return false;
  return std::max(1.25 * side->reputation, side->reputation + 1500.0) > opponent->reputation;
}

// +1 the home side won, -1 the away side, 0 neither.
int result_of(const FIXTURE& f) {
  const auto he = static_cast<int8_t>(f.home_extra_time), ae = static_cast<int8_t>(f.away_extra_time);
  if (he >= 0 && ae >= 0) return he > ae ? 1 : he < ae ? -1 : 0;
  return f.home_goals > f.away_goals ? 1 : f.home_goals < f.away_goals ? -1 : 0;
}

bool bonuses_paid(const FIXTURE& f) {
  return !FRIENDLY::is_friendly_comp(f.comp) && !(f.comp && named_index::RESERVE >= 0 && f.comp->id == named_index::RESERVE);
}

void pay(CLUB* club, int64_t amount) {
  if (amount > 0 && market_services.pay_bonus) market_services.pay_bonus(club, static_cast<int32_t>(std::min<int64_t>(amount, INT32_MAX)));
}

int minutes_played(const MATCH_RECORD_PLAYER& e, int index) {
  if (index < MATCH_RECORD_STARTERS) {
    const auto m = static_cast<int8_t>(e.substituted_minute);
    return m < 0 ? FULL_MATCH : m;
  }
  if (e.came_on_minute == MATCH_RECORD_NO_MINUTE || e.came_on_minute >= FULL_MATCH) return 0;
  return FULL_MATCH - e.came_on_minute;
}

void drop_standing(STAFF_CONTRACT& c, int by) {
  const int s = c.playing_time;
  c.playing_time = static_cast<int8_t>(s >= 100 + by ? 100 : s < -100 + by ? -100 : s - by);
}

bool in_window(const CLUB* club) {
  const TRANSFER_MANAGER* market = current_transfer_manager;
  const TRANSFER_RULES* rules = market && club ? market->rules_for_nation(club->nation) : nullptr;
  return rules && rules->find_window(current_date, nullptr);
}

int days_at_club(const STAFF* person) { return std::clamp(current_date.days_since(person->club_joined), 0, 400); }

constexpr int SQUAD_PLACES = 50;
static_assert(std::extent_v<decltype(CLUB::squad)> == SQUAD_PLACES);

// Inline, as the two below: a call made of prefetches and plain loads alone would be taken for one
// without effects and left out.
[[gnu::always_inline]] inline const STAFF_RUNTIME* squad_runtime(const STAFF* person) {
  return person && db_staff_runtime && person->id >= 0 && person->id < db_staff_runtime_count
             ? &db_staff_runtime[person->id]
             : nullptr;
}
[[gnu::always_inline]] inline void prefetch_contract(const STAFF_CONTRACT* contracts, size_t count, int32_t slot) {
  if (slot < 0 || static_cast<size_t>(slot) >= count) return;
  const char* bytes = reinterpret_cast<const char*>(&contracts[slot]);
  __builtin_prefetch(bytes);
  __builtin_prefetch(bytes + sizeof(STAFF_CONTRACT) - 1);
}
// Both squads' run-time records, then their main and loan contracts (both ends of each), are
// fetched before the walk, which reads them one person at a time, each a miss of its own otherwise.
[[gnu::always_inline]] inline void prefetch_squad_contracts(STAFF* const (&squads)[2][SQUAD_PLACES],
                                                            const STAFF_CONTRACT* contracts, size_t count) {
  for (const auto& squad : squads)
    for (const STAFF* person : squad)
      if (const STAFF_RUNTIME* r = squad_runtime(person)) __builtin_prefetch(r);
  for (const auto& squad : squads)
    for (const STAFF* person : squad)
      if (const STAFF_RUNTIME* r = squad_runtime(person)) {
        prefetch_contract(contracts, count, r->main_contract);
        prefetch_contract(contracts, count, r->loan_contract);
      }
}

// The players of one side that the walk over the match record handled: the walk over the squad
// after it passes them over. A bit of 64 for each, from where his record lies, answers most squad
// members who are none of them without the search.
struct HANDLED {
  const STAFF* players[MATCH_RECORD_PLAYERS];
  int count = 0;
  uint64_t bits = 0;

  static uint64_t bit(const STAFF* person) {
    return uint64_t{1} << (reinterpret_cast<uintptr_t>(person) / sizeof(STAFF) % 64);
  }
  void add(const STAFF* person) {
    players[count++] = person;
    bits |= bit(person);
  }
  bool holds(const STAFF* person) const {
    return (bits & bit(person)) && std::find(players, players + count, person) != players + count;
  }
};

}  // namespace

void CONTRACT_MANAGER::pay_match_bonuses(FIXTURE* fixture, const MATCH_RECORD* match) {
  if (!fixture || !match || fixture_unplayed(*fixture) || fixture->home_goals >= 253 || !fixture->home || !fixture->away)
    return;
  const FIXTURE& f = *fixture;
  const int result = result_of(f);
  const bool paid = bonuses_paid(f);
  const bool friendly = FRIENDLY::is_friendly_comp(f.comp);
  CLUB* sides[2] = {f.home, f.away};
  STAFF* squads[2][SQUAD_PLACES];
  for (int s = 0; s < 2; ++s) std::copy(std::begin(sides[s]->squad), std::end(sides[s]->squad), squads[s]);
  prefetch_squad_contracts(squads, contracts.data(), contracts.size());
  HANDLED handled[2];
  for (int s = 0; s < 2; ++s) {
    CLUB* club = sides[s];
    CLUB* opponent = sides[1 - s];
    if (side_skipped(f, club, opponent)) continue;
    const bool national = club_is_national_side(club);
    const bool computer = !human_controls_club(club, 0, 1);
    const int won = s == 0 ? result : -result;
    const MATCH_RECORD_TEAM& team = match->teams[s];
    for (int i = 0; i < MATCH_RECORD_PLAYERS; ++i) {
      const MATCH_RECORD_PLAYER e = team.players[i];
      if (e.staff_id < 0 || e.staff_id >= db_staff_count || e.player_id == -1) continue;
      STAFF* person = &db_staff[e.staff_id];
      STAFF_CONTRACT* c = national ? nullptr : get_club_contract(person, club);
      if (!national && !c) continue;
      const int slot = e.formation_slot;
      const bool keeper = slot >= 0 && slot < MATCH_RECORD_SLOTS && (team.positions[slot] & POSITION_GOALKEEPER_BIT);
      if (c && paid && c->contract_type() != CONTRACT_TRIAL && c->contract_type() != CONTRACT_LOAN) {
        if (c->goal_bonus > 0) pay(club, int64_t{e.goals} * c->goal_bonus);
        if (c->assist_bonus > 0) pay(club, int64_t{e.assists} * c->assist_bonus);
        const int clean_sheet = keeper && e.goals_conceded == 0 ? 1 : 0;
        if (c->clean_sheet_bonus > 0) pay(club, int64_t{clean_sheet} * c->clean_sheet_bonus);
      }
      const int t = minutes_played(e, i);
      if (i < MATCH_RECORD_STARTERS || e.came_on_minute != MATCH_RECORD_NO_MINUTE) {
        const int u = t * 10 / 90;
        if (national) {
          if (db_staff_runtime && person->id < db_staff_runtime_count) {
            uint8_t& standing = db_staff_runtime[person->id].field_9;
            standing = static_cast<uint8_t>(std::min(standing + u, 100));
          }
        } else {
          const int before = c->playing_time;
          const int after = before + u;
          c->playing_time = static_cast<int8_t>(std::max(std::min(after, before <= 50 ? 50 : 100), -100));
        }
      }
      if (c && !friendly) {
        const bool substitute = i >= MATCH_RECORD_STARTERS;
        const bool short_spell = substitute || (t <= 30 && e.injured == 0 && e.condition > 69);
        if (short_spell && short_spell_drops(c->satisfaction, t)) {
          c->run_in_team = 0;
          c->run_out_of_team = static_cast<uint8_t>(std::min(c->run_out_of_team + 1, 100));
          drop_standing(*c, 4);
          after_match_missed(person, club, c);
        } else {
          c->run_out_of_team = 0;
          c->run_in_team = static_cast<uint8_t>(std::min(c->run_in_team + 1, 100));
          if (c->run_in_team >= 5 && computer) staff_set_flags(person, 1);
          after_match_played(person, club, c);
        }
      }
      if (c && won != 0 && utils_random(21 - person->ambition) < 4)
        c->satisfaction = static_cast<int8_t>(clamp100(std::max<int>(c->satisfaction, -100) + (won > 0 ? 3 : -3)));
      handled[s].add(person);
    }
  }
  // The squad members who did not play.
  const float left_out_rating = match_services.average_rating() - 0.05f;
  for (int s = 0; s < 2; ++s) {
    CLUB* club = sides[s];
    if (side_skipped(f, club, sides[1 - s]) || club_is_national_side(club)) continue;
    const bool computer_club = !human_controls_club(club, 0, 1);
    for (STAFF* person : squads[s]) {
      if (!person || handled[s].holds(person) || !person->player) continue;
      // His loan and his contract with the club from one reading of his contracts.
      const CLUB_CONTRACTS k = club_contracts(person, club);
      if (k.loan) continue;
      STAFF_CONTRACT* c = k.at_club;
      if (!c) continue;
      if (game_services.injury_state && game_services.injury_state(person) != 0) continue;
      if (f.comp_id != -2 && game_services.is_suspended && game_services.is_suspended(person, f.comp_id)) continue;
      if (people_services.on_international_duty && people_services.on_international_duty(person, club)) continue;
      match_services.rate_non_playing(person, club, sides[1 - s], fixture, left_out_rating);
      c->run_in_team = 0;
      c->run_out_of_team = static_cast<uint8_t>(std::min(c->run_out_of_team + 1, 100));
      // Long out of a computer club's first team, he goes down to its other squad.
      bool moved = false;
      if (computer_club && !club_linked_club(club, nullptr, true) && c->run_out_of_team >= 8) {
        const int position = linked_squad_position(person, club);
        if (position == 2 || position == 4) {
          move_to_linked_club(person, club, nullptr);
          moved = true;
          c = get_club_contract(person, club);
          if (!c) continue;
        }
      }
      drop_standing(*c, 8);
      // Found fit and without a loan above; a move to the linked squad has both asked again.
      after_match_missed(person, club, c, !moved);
    }
  }
}

void CONTRACT_MANAGER::after_match_played(const STAFF* person, const CLUB* club, STAFF_CONTRACT* c) {
  if (!person || !club || !c) return;
  const int rep = person->player ? person->player->current_reputation : 0;
  const double a = rep - club->reputation + 417.0 * person->age - 11680;
  const double b = std::clamp(a >= 0 ? 1 + a * 0.000066666667 : 1 + a * 0.000066, 0.01, 2.0);
  const int gain = std::min(static_cast<int>((c->run_in_team + 5) / b), 10);
  const uint32_t g = static_cast<uint32_t>(c->grievances);
  int ceiling = (g & 0x2) ? 50 : 100;
  for (uint32_t bit : {0x1u, 0x8u, 0x20u, 0x40u, 0x80u, 0x100u}) {
    if (ceiling < -50) break;
    if (g & bit) ceiling -= 50;
  }
  c->satisfaction = static_cast<int8_t>(std::min(clamp100(c->satisfaction + gain), ceiling));
  if (!c->leaving && ((gain > 5 && gain + c->satisfaction > 0) || c->playing_time >= 75 - gain)) {
    const uint32_t before = static_cast<uint32_t>(c->grievances);
    if (before & 0x4) c->remove_grievance(0x4);
    if (before & 0x10) c->remove_grievance(0x10);
  }
  c->review_transfer_request(0);
}

void CONTRACT_MANAGER::after_match_missed(const STAFF* person, const CLUB* club, STAFF_CONTRACT* c, bool fit_without_loan) {
  if (!person || !club || !c || !person->player || person->club_job != JOB_PLAYER) return;
  if (club->manager == person || club->assistant_manager == person) return;
  const PLAYER& p = *person->player;
  const int age = person->age, p87 = person->ambition, p89 = person->loyalty;
  double f = p.current_reputation - club->reputation + 50.0 * days_at_club(person) + 417.0 * age - 31680;
  const int nation_level = person->nation ? person->nation->reputation_level : 0;
  if (person->caps != 0 && nation_level > 3500 && age < 32) {
    f = std::min(f + 250.0 * p87 + 25.0 * person->caps + 2500, 15000.0);
  } else {
    switch (c->squad_status()) {
      case 1: f = std::min(f + 250.0 * p87 + 5000, 15000.0); break;
      case 2: f = std::min(f + 125.0 * p87 + 2500, 15000.0); break;
      case 3: f = std::min(f + 1000.0 * c->playing_time, 15000.0); break;
      default: f = std::min(f, 15000.0); break;
    }
  }
  const double g = std::clamp(f >= 0 ? 1 - f * 0.00006 : 1 - f * 0.00066666667, 0.1, 10.0);
  const int m = static_cast<int>((c->run_out_of_team + 4) / g + 0.5);
  const bool injured = !fit_without_loan && game_services.injury_state && game_services.injury_state(person) != 0;
  const bool retiring = market_services.on_retirement_list && market_services.on_retirement_list(person);
  const uint32_t grievances = static_cast<uint32_t>(c->grievances);
  const auto drop = [c, grievances](uint32_t bit) {
    if (grievances & bit) c->remove_grievance(bit);
  };
  const auto afresh = [c](uint32_t bit) {
    c->remove_grievance(bit);
    c->add_grievance(bit);
  };
  if (injured || (!fit_without_loan && get_loan_contract(person)) || retiring || age < 18 || c->leaving) {
    drop(0x4);
    drop(0x10);
  } else if (m > 5 && c->satisfaction - m < -p89 - 30) {
    const int position = linked_squad_position(person, club);
    if (age > 21) {
      if (club->reputation < p.current_reputation && p.current_reputation > 2250 && in_window(club)) {
        afresh(0x4);
      } else if (position != 1 || p.current_reputation <= 1250 || age < 24 || utils_random(p89 + 5) != 0) {
        if (p.world_reputation > club->reputation - 1500 && p.world_reputation > 500 && utils_random(p87) != 0 &&
            c->playing_time < 0 && in_window(club))
          afresh(0x4);
      } else {
        c->remove_grievance(0x4);
        c->add_grievance(0x10);
      }
    } else if (position == 1 && utils_random(p87) > 5 && p.current_reputation > club->reputation && p.current_reputation > 1250) {
      c->remove_grievance(0x4);
      c->add_grievance(0x10);
    }
  }
  c->satisfaction = static_cast<int8_t>(clamp100(c->satisfaction - m));
}
