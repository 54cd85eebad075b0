// The defaults of the services fitness, injuries and bans ask of their neighbours.
#include "code/fitness/fitness_services.h"

FITNESS_SERVICES fitness_services;

void fitness_services_reset() {
  FITNESS_SERVICES& s = fitness_services;
  s.squad_until = [](const STAFF*, DATE*) { return false; };
  s.player_injured = [](STAFF*, int) {};
  s.is_awol = [](const STAFF*) { return false; };
  s.send_awol = nullptr;  // no absences module
  s.add_injury_retirement = [](STAFF*, int) {};
  s.main_contract_type = [](const STAFF*) { return -1; };
  s.post_ban_news = [](STAFF*, const BAN_RECORD&, const FIXTURE*) {};
  s.apply_appeal_result = nullptr;  // no appeals side of the bans
  s.raise_shortlist_review = [](CLUB*, int) {};
  s.review_interested_clubs = [](STAFF*, int) {};
  s.ban_appeal = nullptr;  // no board to hear an appeal
}

namespace {
// The table holds its defaults before anything runs.
struct SERVICES_AT_START {
  SERVICES_AT_START() { fitness_services_reset(); }
} services_at_start;
}  // namespace
