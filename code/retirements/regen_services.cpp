// The defaults of the services the retirements and new players ask of their neighbours.
#include "code/retirements/regen_services.h"

#include "code/database/db_people_records.h"

REGEN_SERVICES regen_services;

void regen_services_reset() {
  REGEN_SERVICES& s = regen_services;
  s.in_transfer_talks = [](const STAFF*) { return false; };
  s.move_allowed = [](const STAFF*, const CLUB*) { return true; };
  s.news_clubs = [](const STAFF* person, CLUB** out, int most) {
    if (!person || !person->club || most < 1) return 0;
    out[0] = person->club;
    return 1;
  };
  s.remove_club_offers = [](CLUB*) {};
  s.add_preset_future_transfer = [](STAFF*, CLUB*, const DATE&, int32_t, int32_t, int) {};
  s.add_preset_loan = [](STAFF*, CLUB*, const DATE&, const DATE&) {};
  s.remove_person_offers = s.remove_status_offers = [](STAFF*) {};
  s.remove_from_national_squads = [](STAFF*) {};
  s.is_wanted = [](const STAFF*) { return false; };
  s.drop_from_shortlists = [](STAFF*, CLUB*) {};
  s.clear_staff_history = s.clear_manager_stats = [](STAFF*) {};
}

namespace {
// The table holds its defaults before anything runs.
struct SERVICES_AT_START {
  SERVICES_AT_START() { regen_services_reset(); }
} services_at_start;
}  // namespace
