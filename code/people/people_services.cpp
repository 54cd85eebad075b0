// The one set of services the people steps ask of their neighbours, with the defaults that answer
// as a game without those modules.
#include "code/people/people_services.h"

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/contracts/staff_contract.h"

PEOPLE_SERVICES people_services;

void people_services_reset() {
  PEOPLE_SERVICES& s = people_services;
  s.main_contract = [](const STAFF*) -> STAFF_CONTRACT* { return nullptr; };
  s.club_contract = [](const STAFF*, const CLUB*) -> STAFF_CONTRACT* { return nullptr; };
  s.contract_at_main_club = [](const STAFF* person, CLUB** club) {
    return people_contract_at_main_club(person, people_services.main_contract(person), club);
  };
  s.has_contract_offer = [](const STAFF*) { return false; };
  s.contract_unhappy = [](const STAFF_CONTRACT*) { return false; };
  s.compare_to_desired = [](const STAFF_CONTRACT*, const STAFF*) { return 2; };
  s.offer_contract = [](STAFF*, CLUB*, bool) { return false; };
  s.post_squad_status_news = [](STAFF*, CLUB*) {};
  s.rate_squad_status = [](const STAFF*, const STAFF_CONTRACT*) { return 0; };
  s.on_free_transfer_list = [](const STAFF*) { return false; };
  s.club_rates_player = [](const CLUB*, const STAFF* person) {
    return person && person->player ? int{person->player->current_reputation} : 0;
  };
  s.count_interested_clubs = [](STAFF*, int) {};
  s.manager_confidence = [](const CLUB*) -> int16_t* { return nullptr; };
  s.highest_wage = [](const CLUB*) -> int32_t { return 0; };
  s.dispute_club = [](const STAFF*) -> int32_t { return -1; };
  s.remove_dispute = [](STAFF*) {};
  s.dispute_withdrawn = [](STAFF*, CLUB*) {};
  s.on_international_duty = [](const STAFF*, const CLUB*) { return false; };
  s.lower_fitness = [](int32_t, int32_t) {};
  s.fitness_level_decay = [](int32_t) {};
  s.is_awol = [](const STAFF*) { return false; };
  s.send_awol = s.consider_awol = [](STAFF*) {};
  s.add_absence = [](STAFF*, CLUB*) {};
  s.is_suspended = [](const STAFF*) { return false; };
  s.training_schedule = [](const STAFF*, PLAYER_TRAINING_VIEW*) { return false; };
  s.fit_training_schedule = [](const STAFF* person, PLAYER_TRAINING_VIEW* out) { return people_services.training_schedule(person, out); };
  s.has_heavy_schedule = [](const STAFF*) { return false; };
  s.last_rating = [](const PLAYER*) { return 0.0f; };
  s.club_appearances = [](const STAFF*, const CLUB*) -> int32_t { return 0; };
  s.learn_language = [](STAFF*, int, bool) {};
  s.story_running = [](const STAFF*) { return false; };
  s.complaint_story = s.praise_story = [](STAFF*, CLUB*, int) {};
  s.wants_games_story = s.manager_praise_story = [](STAFF*, CLUB*) {};
  s.in_major_tournament = [](const CLUB*) { return false; };
  s.international_average = [](const PLAYER*) { return 0.0f; };
  s.club_rating = [](const CLUB*) { return 0.0f; };
  s.rating_at_positions = [](const STAFF*, const CLUB*, const STAFF*) { return 0.0f; };
}

namespace {
// The table holds its defaults before anything runs.
struct SERVICES_AT_START {
  SERVICES_AT_START() { people_services_reset(); }
} services_at_start;
}  // namespace

STAFF_CONTRACT* people_contract_at_main_club(const STAFF* person, STAFF_CONTRACT* main, CLUB** club) {
  *club = nullptr;
  if (!main || main->club_id < 0 || main->club_id >= db_club_count) return nullptr;
  CLUB* at = &db_clubs[main->club_id];
  STAFF_CONTRACT* contract = people_services.club_contract(person, at);
  if (contract) *club = at;
  return contract;
}
