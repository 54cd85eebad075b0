// A club's periodic look at its own squad and staff: three selections (first team, backups,
// prospects) write squad statuses and standings, release or list the players it no longer needs,
// move players between it and its linked club, and rewrite its 40 shortlist entries as needs.
#include <algorithm>
#include <array>

#include "code/comp/comp_table.h"
#include "code/contracts/manager.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/nationality.h"
#include "code/game/game.h"
#include "code/selection/team_selection.h"
#include "code/tactics/formation.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/planning.h"
#include "code/transfers/rating_parts.h"
#include "code/transfers/shortlists.h"
#include "framework/game_entry.h"
#include "framework/inplace_list.h"
#include "framework/random_draw.h"
#include "framework/random_margin.h"

using planning::club_contract;

namespace {

constexpr int SQUAD_WITH_LINKED = 100;
constexpr int32_t HUMAN_OPTIONS = 0x800;
constexpr int32_t COMPUTER_OPTIONS = 0x1802;
constexpr int32_t FIRST_TEAM = 0xC0;
constexpr int32_t FIRST_TEAM_HUMAN = 0xC100C0;
constexpr int32_t FIRST_TEAM_STANDING_HUMAN = 0x8100C0;
constexpr int32_t BACKUPS = 0x1C0;
constexpr int32_t PROSPECTS = 0x100;
constexpr int32_t BEST_POSITION = 0x6C0;
constexpr int32_t RATING_LOW = -10000;
constexpr int32_t RATING_HIGH = 60000;
constexpr int LINKED_REPUTATION = 5000;
constexpr int HOLD_AFTER_JOINING = 120;
constexpr int RUN_IN_DAYS = 200;

// The working lists of an assessment, held in place: the squad with the linked club's (at most
// SQUAD_WITH_LINKED players), the players chosen for a role group's entries, and both together.
constexpr size_t STAFF_LIST_BOUND = SQUAD_WITH_LINKED + SHORTLIST_ENTRIES;
using ENTRY_LIST = INPLACE_LIST<int, SHORTLIST_ENTRIES>;
using SQUAD_LIST = INPLACE_LIST<STAFF*, SQUAD_WITH_LINKED>;
using CHOSEN_LIST = INPLACE_LIST<STAFF*, SHORTLIST_ENTRIES>;
using STAFF_LIST = INPLACE_LIST<STAFF*, STAFF_LIST_BOUND>;
// The posts a club fills beside its manager: its assistant, coaches, physios and scouts.
constexpr size_t STAFF_POSTS = 1 + (sizeof(CLUB::coaches) + sizeof(CLUB::physios) + sizeof(CLUB::scouts)) / sizeof(STAFF*);

struct ASSESSMENT {
  SHORTLIST_MANAGER* lists;
  CLUB* club;
  CLUB* linked;
  SHORTLIST_ENTRY* e;
  bool human01;  // a present human manager decides
  bool human11;  // a human manager decides, counting absent ones
  STAFF* judge;
  bool holiday;
  bool full;
  bool strong = false;
  bool confirm_staff = false;
  int32_t u = 0;
  int32_t x = 0;
  int32_t base = 0;
  // The entries of each role group (2-3, 4, 5) cleared for the selection, in entry order.
  ENTRY_LIST groups[3] = {};
};

int group_of(int role) { return role <= 3 ? 0 : role == 4 ? 1 : role == 5 ? 2 : -1; }

bool is_goalkeeper(const STAFF* p) { return p->player && p->player->goalkeeper >= 20; }
int goalkeeper_rating(const STAFF* p) { return p->player ? p->player->goalkeeper : 0; }
int world_reputation(const STAFF* p) { return p->player ? p->player->world_reputation : 0; }
int current_reputation(const STAFF* p) { return p->player ? p->player->current_reputation : 0; }

int32_t clamp_rating(int32_t r) { return std::clamp(r, RATING_LOW, RATING_HIGH); }

int32_t rate(const ASSESSMENT& a, const STAFF* p, int positions, int32_t options) {
  const STAFF* judge = a.judge ? a.judge : a.club->manager;
  return team_selection_rate_at_position(p, static_cast<POSITION_FLAGS>(positions), options, a.club, -1, judge);
}

void promote(const ASSESSMENT& a, STAFF* p) {
  if (current_contract_manager && a.linked) current_contract_manager->promote_from_linked_squad(p, a.club);
}
// The move down for codes 2/4; with a linked club only for a player of world reputation below 5000.
void demote(const ASSESSMENT& a, STAFF* p, bool always) {
  if (!current_contract_manager || !a.linked) return;
  if (always || world_reputation(p) < LINKED_REPUTATION) current_contract_manager->demote_to_linked_squad(p, a.club);
}

// The standing (the playing-time balance) and the two run counters after it.
void set_standing(STAFF_CONTRACT* c, int standing, int in_team) {
  c->playing_time = static_cast<int8_t>(std::clamp(standing, -100, 100));
  c->run_out_of_team = 0;
  c->run_in_team = static_cast<uint8_t>(std::clamp(in_team, 0, 100));
}
int standing_of(const STAFF_CONTRACT* c) { return c ? int{c->playing_time} : 0; }

// 1-4: eligibility and the pending work; false when the club is not assessed.
bool prepare(ASSESSMENT& a, SHORTLIST_CLUB_STATE& state, bool skip_human) {
  CLUB* c = a.club;
  state.replan_days = 0;
  int main_flag = 0;
  a.linked = c->nation ? club_linked_club(c, &main_flag, false) : nullptr;
  if (club_is_national_side(c) || !c->nation || (a.human01 && skip_human) || c->professional_status == 3 ||
      (c->linked_club_flag && !a.linked)) {
    state.state = 0;
    return false;
  }
  if (a.lists->count_open_bids(c, -1) > 0) {
    if (state.state == 2) return false;
  } else {
    if (state.state == 2) {
      state.state = 1;
      a.full = true;
      a.confirm_staff = !a.human11;
    }
    const bool busy = c->nation->flags != 0 && comp_table_of(c->division);
    if (!busy && c->reputation < 4000 && utils_random_margin(c->reputation + 1000, 5000) < 0) {
      state.state = 0;
      return false;
    }
  }
  state.state = 1;
  const bool continental = rating::continental_comp(*c, true) != rating::NO_COMP;
  a.u = planning::search_rating(c, &a.x);
  a.lists->update_recorded_reputation(c);
  a.judge = planning::human_judge(c);
  a.holiday = planning::on_holiday(c);
  a.base = a.human01 ? HUMAN_OPTIONS : COMPUTER_OPTIONS;
  if (!a.e) return false;
  if (a.e[0].index == 255) a.full = true;
  if (!a.full) {
    shortlist_sort_entries(a.e);
    a.strong = a.linked || (!a.human01 && ((a.x > 5999 && continental) || a.x > 8499)) || (a.human01 && a.x >= 6000);
    return true;
  }
  const STAFF* manager = c->manager;
  int formation = manager && manager->non_player ? manager->non_player->preferred_formation : 3;
  if (a.human01 || !manager || (manager->non_player && formation == 0) || (a.holiday && planning::holiday_option(c, 2)))
    formation = 0;
  state.formation = static_cast<uint8_t>(formation > 9 ? 0 : formation);
  for (int i = 0; i < SHORTLIST_ENTRIES; ++i) a.e[i] = SHORTLIST_ENTRY{};
  SHORTLIST_MANAGER::build_needs_template(state, a.e);
  // Roles by the club's strength: entries 1-10, 11-18, 19 and 20-39.
  int row[4] = {2, 4, 4, 5};
  if (a.linked) row[0] = 3, row[1] = 3, row[2] = 4, row[3] = 4;
  else if (!a.human01 && ((a.x > 5999 && continental) || a.x > 8499)) row[0] = 3, row[1] = 3, row[2] = 3, row[3] = 5;
  else if (a.human01 && a.x >= 6000) row[0] = 3, row[1] = 3, row[2] = 5, row[3] = 5;
  a.strong = row[0] == 3;
  for (int i = 0; i < SHORTLIST_ENTRIES; ++i) {
    a.e[i].index = static_cast<uint8_t>(i);
    a.e[i].retry_date = DATE::from_day_of_year(1, 1997);
    int role = i <= 10 ? row[0] : i <= 18 ? row[1] : i == 19 ? row[2] : row[3];
    if (i == 0) role = 2;
    else if (i <= 23 && a.e[i].positions == POSITION_GOALKEEPER) role = 4;
    a.e[i].set_role(role);
  }
  return true;
}

// 5. Entries that keep their target stay out of the selection; the rest are cleared.
void sweep_entries(ASSESSMENT& a) {
  for (int i = 0; i < SHORTLIST_ENTRIES; ++i) {
    SHORTLIST_ENTRY& e = a.e[i];
    const STAFF* target = market::staff_of(e.target);
    if (target && (e.offer >= 0 || (!(e.retry_date < current_date) && target->club_job != JOB_RETIRED))) continue;
    if (target && a.lists->has_target(target, a.club))
      a.lists->update_entry(target, a.club, ENTRY_ACTION_DROPPED, e.is_player() ? 0 : 1);
    e.target = e.holder = -1;
    e.budget = 0;
    const int g = e.is_player() ? group_of(e.role()) : -1;
    if (g >= 0) a.groups[g].push_back(i);
  }
}

struct SQUAD_LISTS {
  SQUAD_LIST main;
  SQUAD_LIST loaned_out;
};

// 6. The squad: statuses reset, the long injured and the retiring left out, the rest candidates.
void gather_squad(ASSESSMENT& a, SQUAD_LISTS& lists) {
  STAFF* squad[SQUAD_WITH_LINKED] = {};
  club_squad_with_linked(a.club, squad, true);
  CONTRACT_MANAGER* cm = current_contract_manager;
  for (STAFF* p : squad) {
    if (!p || !p->player || p->club_job == JOB_RETIRED || a.lists->find_entry(a.club, p, 0, false)) continue;
    STAFF_CONTRACT* c = club_contract(p, a.club);
    if (!c || c->leaving || staff_has_agreed_future_transfer(p)) continue;
    if (!a.holiday) {
      c->listing &= static_cast<uint8_t>(~(LISTED_BY_CLUB | LISTED_FOR_LOAN));
      c->set_squad_status(p->age >= 20 ? (a.human01 ? 0 : ROLE_NOT_NEEDED) : 6);
      promote(a, p);
    } else if (a.full && !a.human11) {
      c->set_squad_status(p->age >= 20 ? 0 : 6);
    }
    int limit = 150;
    const int injured = planning::injury_days(p);
    if (utils_random(market_services.recurring_injury_count(p) + 1) != 0) {
      limit = 30;
    } else if (injured > 0) {
      const int32_t r = rate(a, p, formation_player_positions(p->player), a.base | BEST_POSITION);
      if (r >= a.u) limit = 400;
      else if (r >= 0.75 * a.u) limit = 300;
    }
    if ((injured > 0 && injured >= limit) || market_services.on_retirement_list(p)) {
      if (!a.linked || injured > 300) demote(a, p, true);
      if (a.human01) c->set_squad_status(0);
      continue;
    }
    const bool lent_out = cm && cm->get_loan_contract(p) && p->club != a.club && p->club != a.linked;
    (lent_out ? lists.loaned_out : lists.main).push_back(p);
    if (a.full) c->playing_time = 0;
  }
}

// One best-eleven pick of the group's positions from the main list; the chosen leave it.
void pick(ASSESSMENT& a, int group, SQUAD_LIST& pool, int32_t options, CHOSEN_LIST& chosen) {
  const ENTRY_LIST& entries = a.groups[group];
  for (size_t i = 0; i < entries.size(); ++i) chosen.push_back(nullptr);
  if (entries.empty() || pool.empty()) return;
  INPLACE_LIST<POSITION_FLAGS, SHORTLIST_ENTRIES> positions;
  for (int i : entries) positions.push_back(static_cast<POSITION_FLAGS>(a.e[i].positions));
  SELECTION_SLOTS slots;
  slots.positions = positions.data();
  slots.slot_count = static_cast<int>(positions.size());
  const STAFF* judge = a.judge ? a.judge : a.club->manager;
  team_selection_best_eleven(pool.data(), static_cast<int>(pool.size()), slots, chosen.data(), options, a.club, nullptr,
                             judge, SQUAD_WITH_LINKED);
  for (STAFF* p : chosen)
    if (p) pool.remove(p);
}

// 8. A player at the club that it does not want: released, listed or moved down.
void unwanted_at_club(ASSESSMENT& a, STAFF* p, STAFF_CONTRACT* c, int squad_count) {
  const PLAYER* pl = p->player;
  const STAFF* judge = a.judge ? a.judge : a.club->manager;
  const int32_t q = static_cast<int32_t>(0.25 * pl->current_reputation + 12.5 * pl->potential_ability +
                                         12.5 * pl->current_ability + 0.25 * a.club->reputation);
  const double b = (0.13 * p->age - 1.98) * a.x * 0.02;
  const bool computer = !a.human01;
  if (p->club_job == JOB_PLAYER && team_selection_perceived_ability(judge, p, a.club, PERCEIVED_POTENTIAL, q) < b) {
    const int32_t left = c->time_left();
    const bool fixed = c->contract_type() == CONTRACT_FIXED;
    const int32_t joined = current_date.days_since(p->club_joined);
    const int64_t wage_left = static_cast<int64_t>(left) * std::max(c->wage, 0) / 30;
    const bool keep = (fixed && (joined <= 450 + p->professionalism + p->pressure || left > 449)) ||
                      p->value >= 50 * a.club->reputation || p->value >= wage_left;
    TRANSFER_MANAGER* market = current_transfer_manager;
    const bool free_to_go = market && market->get_person_offers(p->id, nullptr, false) == 0 &&
                            market->get_offers_from_club(p, nullptr) == 0;
    if (!keep && computer && !a.full && free_to_go) {
      if (squad_count > a.club->reputation / 500 + 25) market->add_free_transfer_staff(p, 255, 0);
    } else if (squad_count > a.club->reputation / 500 + 20) {
      if (a.full) set_standing(c, -100, 0);
      if (computer && team_selection_perceived_ability(judge, p, a.club, PERCEIVED_CURRENT, q) < a.x / 68 - 35 &&
          (p->age > goalkeeper_rating(p) / 5 + 21 || pl->current_reputation > a.club->reputation / 2))
        a.lists->list_for_transfer(p, !a.full);
    }
    demote(a, p, false);
    return;
  }
  if (a.holiday) return;
  if (a.full) set_standing(c, -50, 0);
  demote(a, p, !a.linked);
  if (a.linked || a.human01) {
    const bool young = is_goalkeeper(p) ? p->age < 27 : p->age < 23;
    if (young)
      c->set_squad_status(b + 20 < team_selection_perceived_ability(judge, p, a.club, PERCEIVED_POTENTIAL,
                                                                    static_cast<int32_t>(0.75 * q))
                              ? 5
                              : 6);
    return;
  }
  const int standing = c->playing_time;
  if (standing >= 0 || p->club_job != JOB_PLAYER) return;
  const double mark = p->age * 50.0 / 3.0;
  if ((!is_goalkeeper(p) && p->age > 17 && standing <= mark - 400) || (is_goalkeeper(p) && p->age > 19 && standing <= mark - 433)) {
    c->listing |= LISTED_FOR_LOAN;
    if (p->age < 24) c->set_squad_status(6);
  }
}

void unwanted(ASSESSMENT& a, const SQUAD_LIST& left) {
  CONTRACT_MANAGER* cm = current_contract_manager;
  TRANSFER_MANAGER* market = current_transfer_manager;
  const int squad_count = club_count_squad(a.club, 0, false);
  for (STAFF* p : left) {
    STAFF_CONTRACT* loan = cm ? cm->get_loan_contract(p) : nullptr;
    if (loan && p->club != a.club) {
      demote(a, p, !a.linked);
      continue;
    }
    if (loan || p->club != a.club) continue;
    STAFF_CONTRACT* c = cm ? cm->get_contract(p) : nullptr;
    if (!c || c->club_id != a.club->id) continue;
    if (market && market->is_on_free_transfer_list(p)) {
      if (a.full) c->playing_time = -100;
      continue;
    }
    unwanted_at_club(a, p, c, squad_count);
  }
}

// 9. A first-team player's standing by how far he is ahead of the next best at his position.
void first_team_standing(ASSESSMENT& a, const CHOSEN_LIST& first, const STAFF_LIST& everyone) {
  if (a.holiday) return;
  const int32_t options = a.base | (a.human01 ? FIRST_TEAM_STANDING_HUMAN : FIRST_TEAM);
  // Everyone is rated at every first-team entry's positions at once, a row a player (the first team
  // leads everyone: first[i] is everyone[i]). With these options no rating reads a squad status,
  // standing or run of games, the only writes on the way, so the rows hold to the last player.
  INPLACE_LIST<POSITION_FLAGS, SHORTLIST_ENTRIES> positions;
  for (size_t i = 0; i < first.size(); ++i) positions.push_back(static_cast<POSITION_FLAGS>(a.e[a.groups[0][i]].positions));
  const size_t width = positions.size();
  std::array<int32_t, STAFF_LIST_BOUND * SHORTLIST_ENTRIES> ratings;
  const STAFF* judge = a.judge ? a.judge : a.club->manager;
  team_selection_rate_squad_at_positions(everyone.data(), static_cast<int>(everyone.size()), positions.data(),
                                         static_cast<int>(width), options, a.club, -1, judge, ratings.data());
  auto rating = [&](size_t k, size_t i) {
    const int32_t r = ratings[k * width + i];
    if (team_selection_check_mode() &&
        r != team_selection_rate_at_position(everyone[k], positions[i], options, a.club, -1, judge))
      team_selection_check_failed(__FILE__, __LINE__, "a squad's rating at a position moved while standings were written");
    return r;
  };
  for (size_t i = 0; i < first.size(); ++i) {
    STAFF* p = first[i];
    STAFF_CONTRACT* c = p ? club_contract(p, a.club) : nullptr;
    if (!c || c->club_id != a.club->id) continue;
    const int32_t r = rating(i, i);
    int32_t s = RATING_LOW;
    for (size_t k = 0; k < everyone.size(); ++k)
      if (everyone[k] && everyone[k] != p) s = std::max(s, rating(k, i));
    s = std::min(s, r);
    int k = static_cast<int>((100.0 - 100.0 * s / std::max(r, 1)) * 0.5);
    k = k + 20 - k / 5;
    if (a.full) set_standing(c, standing_of(c) + k, k / 10);
    if (k > 20) c->set_squad_status(k > 29 && a.u < r ? 1 : 2);
  }
}

// 10. The chosen players become the holders of their entries.
void write_holders(ASSESSMENT& a, int group, const CHOSEN_LIST& chosen) {
  const STAFF* manager = a.club->manager;
  for (size_t i = 0; i < chosen.size(); ++i) {
    SHORTLIST_ENTRY& e = a.e[a.groups[group][i]];
    STAFF* h = chosen[i];
    e.holder = h ? h->id : -1;
    e.target = -1;
    if (!h) continue;
    STAFF_CONTRACT* c = club_contract(h, a.club);
    if (c && !a.holiday && (group > 0 || (c->squad_status() != 1 && c->squad_status() != 2))) c->set_squad_status(e.role());
    if (a.full && manager && manager->club_joined < h->club_joined)
      e.retry_date = h->club_joined.add_days(HOLD_AFTER_JOINING);
    if (group == 1) {
      if ((a.linked || a.human01) && a.groups[1][i] == 24 && h != manager && !a.strong) demote(a, h, true);
      if (c && staff_fitness_level(h->id) < -1000 && current_reputation(h) < 4500 && c->playing_time < -50)
        c->listing |= LISTED_FOR_LOAN;
    } else if (group == 2) {
      if (!a.linked && h != manager) demote(a, h, true);
      if (c && staff_fitness_level(h->id) < -(500 + utils_random(300)) && c->playing_time < 0) c->listing |= LISTED_FOR_LOAN;
    }
  }
}

double role_weight(int role) { return role == 1 ? 2.5 : role == 2 ? 2.0 : 1.8; }

// 11. Each player entry's need: the rating a replacement must reach and how badly it is wanted.
void player_needs(ASSESSMENT& a) {
  const int32_t run_in = current_date.days_since(game_start_date);
  for (int i = 0; i < SHORTLIST_PLAYER_ENTRIES; ++i) {
    SHORTLIST_ENTRY& e = a.e[i];
    if (!e.is_player() || e.target != -1) continue;
    const int role = e.role();
    const bool keeper = e.positions & POSITION_GOALKEEPER;
    STAFF* h = market::staff_of(e.holder);
    double d = std::min<int32_t>(a.u, 36000);
    if (!h) {
      if (keeper) d *= 0.75;
      e.required_rating = static_cast<int32_t>(d);
      e.budget = 0;
      double need = role <= 3 ? d * role_weight(role) + a.club->reputation : role <= 5 ? 0.8 * d : 0.5 * d;
      if (keeper) need *= 3;
      e.need_value = static_cast<int32_t>(need);
      continue;
    }
    STAFF_CONTRACT* c = club_contract(h, a.club);
    int32_t r;
    if (role == 4) {
      promote(a, h);
      r = rate(a, h, e.positions, a.base | BACKUPS);
    } else if (role == 5) {
      if (h != a.club->manager) demote(a, h, !a.linked);
      r = rate(a, h, e.positions, a.base | PROSPECTS);
    } else {
      if (a.full && c) set_standing(c, std::min(standing_of(c) + 50, 100), 10);
      promote(a, h);
      r = rate(a, h, e.positions, a.base | (a.human01 ? FIRST_TEAM_STANDING_HUMAN : FIRST_TEAM));
      if (run_in < RUN_IN_DAYS) r = static_cast<int32_t>((1.25 - 0.00125 * run_in) * r);
    }
    r = clamp_rating(r);
    const int32_t g = c ? c->grievances : 0;
    const bool unsettled = g != 0 && ((g & 0x100) || (g & 0x1) || c->time_left() < 365);
    if (r >= d && !unsettled) {
      e.target = h->id;
      continue;
    }
    if (c && a.full) set_standing(c, standing_of(c) + static_cast<int>((1.0 - r / d) * -100), c->run_in_team);
    if (c && a.full && role <= 3 && c->playing_time < 25) c->playing_time = 25;
    if (c && a.full && role > 3 && c->playing_time < 0) c->playing_time = 0;
    if (c && role == 5 && !a.holiday) c->set_squad_status(6);
    e.target = -1;
    e.required_rating = static_cast<int32_t>(d);
    e.budget = 0;
    const double u = std::clamp(1.25 - r / std::max(d, 1000.0), 0.5, 1.0);
    const double gap = d - r;
    e.need_value = static_cast<int32_t>(role <= 3 ? u * a.club->reputation + role_weight(role) * gap
                                                  : role <= 5 ? 0.8 * gap : 0.5 * gap);
  }
}

bool fits_job(int kind, int job) {
  switch (kind) {
    case 6: return job == JOB_ASSISTANT_MANAGER || job == JOB_PLAYER_ASSISTANT_MANAGER;
    case 7: return job == JOB_RESERVE_MANAGER || job == 14;
    case 8: return job == JOB_COACH || job == JOB_PLAYER_COACH;
    case 9: return job == JOB_SCOUT;
    case 10: return job == JOB_PHYSIO;
    default: return false;
  }
}

// 12. The staff posts: each post's holder is judged for his job.
void staff_needs(ASSESSMENT& a) {
  INPLACE_LIST<STAFF*, STAFF_POSTS> staff;
  auto collect = [&](STAFF* p) {
    if (p && !a.lists->find_entry(a.club, p, 1, false)) staff.push_back(p);
  };
  collect(a.club->assistant_manager);
  for (STAFF* p : a.club->coaches) collect(p);
  for (STAFF* p : a.club->physios) collect(p);
  for (STAFF* p : a.club->scouts) collect(p);
  const int32_t d = std::min(a.u / 5, 5000);
  const STAFF* judge = a.human11 ? a.judge : a.club->manager;
  for (int i = 0; i < SHORTLIST_ENTRIES; ++i) {
    SHORTLIST_ENTRY& e = a.e[i];
    if (e.is_player()) continue;
    e.flags &= static_cast<uint8_t>(~0x01);
    e.budget = 0;
    e.need_value = static_cast<int32_t>(2.5 * d);
    if (e.offer != -1) continue;
    e.required_rating = d;
    auto it = std::find_if(staff.begin(), staff.end(), [&](const STAFF* p) { return fits_job(e.kind, p->club_job); });
    if (it == staff.end()) continue;
    STAFF* h = *it;
    staff.erase(it);
    e.holder = h->id;
    const int t = market_services.rate_for_job(h, a.club, judge, e.kind, NOTHING_BEATEN);
    if (t >= d) {
      e.target = h->id;
      e.need_value = 0;
    } else if (a.confirm_staff && current_contract_manager &&
               !current_contract_manager->find_contract_offer(h->id, a.club->id)) {
      e.holder = e.target = -1;
      market_services.dismiss_staff(h, a.club);
    } else {
      e.target = -1;
      e.need_value = static_cast<int32_t>(2.5 * (d - t));
    }
  }
}

}  // namespace

void SHORTLIST_MANAGER::assess_club(SHORTLIST_CLUB_STATE& state, CLUB* club, bool skip_human, bool full) {
  if (!club) return;
  ASSESSMENT a{this, club, nullptr, club_entries(club), planning::human_run(club), planning::human_run_absent_too(club),
               nullptr, false, full};
  if (!prepare(a, state, skip_human)) return;
  sweep_entries(a);
  SQUAD_LISTS lists;
  gather_squad(a, lists);
  CHOSEN_LIST first, backups, prospects;
  pick(a, 0, lists.main, a.base | (a.human01 ? FIRST_TEAM_HUMAN : FIRST_TEAM), first);
  pick(a, 1, lists.main, a.base | BACKUPS, backups);
  lists.main.append(lists.loaned_out);
  SQUAD_LIST aside;
  for (STAFF* p : lists.main)
    if (p->age > 22 + goalkeeper_rating(p) / 5) aside.push_back(p);
  SQUAD_LIST young;
  for (STAFF* p : lists.main)
    if (p->age <= 22 + goalkeeper_rating(p) / 5) young.push_back(p);
  pick(a, 2, young, a.base | PROSPECTS, prospects);
  young.append(aside);
  unwanted(a, young);
  STAFF_LIST everyone;
  for (const CHOSEN_LIST* chosen : {&first, &backups, &prospects}) everyone.append(*chosen);
  everyone.append(young);
  first_team_standing(a, first, everyone);
  write_holders(a, 0, first);
  write_holders(a, 1, backups);
  write_holders(a, 2, prospects);
  player_needs(a);
  staff_needs(a);
}
