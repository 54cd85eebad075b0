// The defaults of the services the absences and disputes ask of their neighbours.
#include "code/absences/absence_services.h"

ABSENCE_SERVICES absence_services;

void absence_services_reset() {
  ABSENCE_SERVICES& s = absence_services;
  s.fine_player = [](STAFF*, CLUB*, int, int) {};
  s.add_free_transfer_staff = [](STAFF*, int32_t, int) {};
}

namespace {
// The table holds its defaults before anything runs.
struct SERVICES_AT_START {
  SERVICES_AT_START() { absence_services_reset(); }
} services_at_start;
}  // namespace
