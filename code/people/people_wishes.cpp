// A visited player's form stories and his contract wishes: his squad status, a better contract,
// a renewal and a move to a bigger club.
#include <algorithm>
#include <cmath>

#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/preferences.h"
#include "code/people/people.h"
#include "code/people/people_day.h"
#include "code/people/people_services.h"
#include "code/database/staff_runtime.h"
#include "code/contracts/staff_contract.h"
#include "framework/game_entry.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

namespace {
constexpr int STATUS_UNDEFINED = 0;
constexpr int STATUS_NOT_NEEDED = 7;
constexpr int ROLLING = 1;
constexpr float SEASON_UNRATED = 6.5f;

int rnd(int n) { return utils_random(n); }

float stat(const STAFF& p, int kind, float fallback) {
  return game_services.player_stat_value ? game_services.player_stat_value(p.player, 6, kind, fallback) : fallback;
}

bool listed_or_free(const PERSON_DAY& d) {
  return d.contract->transfer_listed() || people_services.on_free_transfer_list(d.person);
}

// Praise for a player in fine form at a modest club.
void form_praise(PERSON_DAY& d) {
  STAFF& p = *d.person;
  if ((d.day + 5 + p.id) % 14 != 9 || !d.club || !d.club->manager || !d.club->nation || !(d.club->nation->flags & 0x03))
    return;
  if (injury_state(d) != 0) return;
  if (contract_standing(d.contract) <= rnd(40) - 20 || d.club->reputation > 6000 + rnd(2000)) return;
  const float league = player_stats_average_rating();
  const float form = (game_services.player_form ? game_services.player_form(p.player) : 0) * 0.2f;
  const CLUB_RUNTIME* runtime = club_runtime_of(d.club->id);
  // The last rating is asked before the career's appearances, which read the history file.
  if (people_services.last_rating(p.player) >= 7.0f && people_services.club_appearances(&p, d.club) < 100 &&
      stat(p, 1, 0.0f) > rnd(5) + 3 && form > league + 0.7f && stat(p, 17, SEASON_UNRATED) > league + rnd(6) / 10.0f &&
      (!runtime || runtime->performance >= -1))
    people_services.praise_story(&p, d.club, 43);
}

// Praise for a star of a national side in a major tournament.
void tournament_praise(PERSON_DAY& d) {
  STAFF& p = *d.person;
  if ((d.day + 5 + p.id) % 30 != 13 || !p.national_side || !people_services.in_major_tournament(p.national_side)) return;
  if (p.player->current_reputation <= 5000 + rnd(3500)) return;
  if (people_services.international_average(p.player) > player_stats_average_rating() + 0.5f + rnd(6) / 10.0f)
    people_services.praise_story(&p, d.club, 51);
}

int club_performance(const PERSON_DAY& d) {
  const CLUB_RUNTIME* runtime = club_runtime_of(d.club->id);
  return runtime ? runtime->performance : 0;
}

// A regular's form against the league's: a clear margin either way makes a story. The club's
// results lend him up to 0.2 of a rating point either way.
void form_comparison(PERSON_DAY& d) {
  STAFF& p = *d.person;
  if ((d.day + p.id) % 5 != 3 || contract_standing(d.contract) <= 45 || out_injured(d) ||
      contract_games_missed(d.contract) <= 1 || !d.club->nation || !(d.club->nation->flags & 0x03))
    return;
  if (rnd(p.professionalism / 2) != 0 && !people_services.story_running(&p)) return;
  const float league = player_stats_average_rating();
  const float lift = std::clamp(club_performance(d) * 0.025f, -0.2f, 0.2f);
  const float average = stat(p, 17, SEASON_UNRATED) + lift;
  const float form = (game_services.player_form ? game_services.player_form(p.player) : 0) * 0.2f + lift;
  const float last = people_services.last_rating(p.player) + lift;
  if (average > league + 0.3f && form > league + 0.3f && last > league) {
    STAFF* manager = d.club->manager;
    if (manager && staff_favours_staff(&p, manager) && rnd((25 - p.loyalty) * 4) == 0)
      people_services.manager_praise_story(&p, d.club);
    else
      people_services.praise_story(&p, d.club, 43);
  } else if (average < league - 0.3f && form < league - 0.3f) {
    int kind = 0;
    if (agreed_move(&p) && average < league) kind = 12;
    else if (current_date.days_since(d.contract->start_date) < 180 - p.pressure && rnd(10) != 0) kind = 2;
    else if (utils_random_margin(staff_unrest(&p) + 20, 50) > 0) kind = 13;
    people_services.complaint_story(&p, d.club, kind);
  }
}

// The press writes about his form: praise, a tournament star, or a comparison with the league.
void form_stories(PERSON_DAY& d) {
  if (contract_grievances(d.contract) & 0x40000) return;
  form_praise(d);
  tournament_praise(d);
  form_comparison(d);
}

bool natural_somewhere(const PLAYER& r) {
  for (uint8_t rating : {r.goalkeeper, r.sweeper, r.defender, r.defensive_midfielder, r.midfielder,
                         r.attacking_midfielder, r.attacker})
    if (rating == 20) return true;
  return false;
}

// He turns against the club (1 in 10) or its manager.
void turn_against(PERSON_DAY& d) {
  if (chance_in(10)) staff_add_disliked_club(d.person, d.club, false);
  else if (d.club->manager) staff_add_disliked_staff(d.person, d.club->manager, false);
}

void squad_status_wishes(PERSON_DAY& d) {
  STAFF& p = *d.person;
  const int status = d.contract->squad_status();
  if (status == STATUS_UNDEFINED && d.club->manager && !listed_or_free(d)) {
    const double ratio = static_cast<double>(d.club->reputation) / std::max(1, int{p.player->current_reputation});
    const int wait = static_cast<int>(p.id % 33 + std::min(10 + 50 * std::min(std::pow(ratio, 6), 6.0), 120.0));
    if (current_date.days_since(d.club->manager->club_joined) >= wait) {
      contract_add_happiness(d.contract, -20);
      if (human_club(d.club)) people_services.post_squad_status_news(&p, d.club);
    }
  }
  const uint32_t g = contract_grievances(d.contract);
  if (status == STATUS_NOT_NEEDED && !(g & 0x14) && p.age > 21 && natural_somewhere(*p.player) && chance_in(20)) {
    contract_add_happiness(d.contract, -50);
    contract_add_grievance(d.contract, 0x10);
    const bool calm = p.player->world_reputation > 5250 && p.ambition >= 6 && p.temperament <= 14 &&
                      p.field_92 <= 14 && p.professionalism <= 9;
    if (!(calm && rnd(4) != 0)) turn_against(d);
  }
}

// What he believes he is worth after `days` at the club.
int worth(const STAFF& p, int days) {
  int v = p.player->current_reputation + 2 * (days - 25 * (p.player->morale + 22 + 2 * p.loyalty));
  if (p.age > 31) v -= 150 * (p.age - 31);
  return std::min(v, 9000);
}

// His days under contract (at most 650) and his club's rating of him are worked out only once a
// rule has passed its draw: both only read, and most days no rule gets that far.
void better_contract(PERSON_DAY& d) {
  STAFF& p = *d.person;
  const auto days_signed = [&d] { return std::min(current_date.days_since(d.contract->start_date), 650); };
  const auto rated = [&d, &p] { return people_services.club_rates_player(d.club, &p); };
  if (!(contract_grievances(d.contract) & 0x1)) {
    const bool international = p.national_side != nullptr;
    if (!chance_in(50) || !(d.contract->satisfaction + (p.player->morale - 10) * 10 < 25 || international)) return;
    int days = days_signed();
    if (days < 120) return;
    if (international && p.caps > 0 && d.club->reputation < 5500) days += (p.caps + 20) * 10;
    if (days <= 249) return;
    const int v = worth(p, days);
    if (d.club->reputation < v && rated() < v && p.age < 31) {
      contract_add_happiness(d.contract, -50);
      contract_add_grievance(d.contract, 0x1);
      contract_remove_grievance(d.contract, 0x2);
    }
  } else if (chance_in(50) || p.age > 31) {
    if (200 + rnd(400) + worth(p, days_signed()) < rated()) {
      contract_add_happiness(d.contract, 50);
      contract_remove_grievance(d.contract, 0x1);
    }
  }
}

// The days left on his contract, counted where a renewal rule reads them: most contracts are
// neither asked about a renewal nor rolling.
int32_t contract_days_left(const PERSON_DAY& d) { return d.contract->end_date.days_since(current_date); }

void edgy_star(PERSON_DAY& d) {
  const STAFF& p = *d.person;
  if (p.id % 8 != 0 || contract_grievances(d.contract) != 0x2 || p.player->current_reputation <= 5250) return;
  if (p.ambition > 5 && p.temperament < 15 && p.field_92 < 15 && p.professionalism < 10 && chance_in(14)) {
    contract_add_happiness(d.contract, -10);
    turn_against(d);
  }
}

void renewal(PERSON_DAY& d) {
  STAFF& p = *d.person;
  if (contract_grievances(d.contract) & 0x2) {
    if (contract_days_left(d) < 60) {
      contract_remove_grievance(d.contract, 0x2);
    } else if (people_services.compare_to_desired(d.contract, &p) == 2) {
      contract_add_happiness(d.contract, 10);
      contract_remove_grievance(d.contract, 0x2);
    } else if (human_club(d.club)) {
      if (!people_services.offer_contract(&p, d.club, true)) contract_add_grievance(d.contract, 0x2);
    } else if ((d.day + p.id) % 45 == 0 && people_services.offer_contract(&p, d.club, false)) {
      contract_add_happiness(d.contract, 15);
    }
    edgy_star(d);
    return;
  }
  if ((d.contract->type & 0x3F) != ROLLING || people_services.has_contract_offer(&p) ||
      (game_services.has_loan_contract && game_services.has_loan_contract(&p)) || people_services.on_free_transfer_list(&p))
    return;
  const int draw = rnd(100);
  const int32_t days_left = contract_days_left(d);
  if (days_left < draw) {
    contract_add_grievance(d.contract, 0x2);
    contract_add_happiness(d.contract, -(draw - days_left));
  }
}

// A foreign star who wants a bigger club.
void bigger_club(PERSON_DAY& d) {
  const STAFF& p = *d.person;
  const PLAYER& r = *p.player;
  if (d.club->nation == p.nation || p.loyalty >= 17 || p.age <= 25 || r.world_reputation <= 4250) return;
  if (r.current_reputation <= d.club->reputation / 2 + rnd(2000) || r.world_reputation <= d.club->reputation / 4 + rnd(1000))
    return;
  if (chance_in(50) && current_date.days_since(d.contract->start_date) > 180) {
    contract_add_happiness(d.contract, -20);
    contract_add_grievance(d.contract, 0x100);
  }
}

bool staff_job(int job) {
  return job == JOB_PLAYER_MANAGER || job == JOB_COACH || job == JOB_ASSISTANT_MANAGER || job == JOB_SCOUT ||
         job == JOB_PLAYER_ASSISTANT_MANAGER || job == JOB_PLAYER_COACH;
}
}  // namespace

void people_contract_wishes(PERSON_DAY& d) {
  if (!d.contract || !d.club) return;
  form_stories(d);
  STAFF& p = *d.person;
  if (people_services.has_contract_offer(&p) || staff_retirement_state(&p) != 0 || staff_job(p.club_job) ||
      injured_for(d, 15))
    return;
  squad_status_wishes(d);
  better_contract(d);
  renewal(d);
  bigger_club(d);
}
